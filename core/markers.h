// Field markers: the trail of small objects that shows the ball's path during
// the instant replay, the landing-spot markers of a fly ball, and the outline
// of the strike zone above home plate. The scene loader creates the marker
// objects with the ballpark scene and puts their handles into g_Markers; this
// module decides when they are shown, their colours, where the trail objects
// stand and the corner points of the strike-zone outline. The landing spot
// and the strike zone are switched by the player from the in-game menus; the
// replay and the camera scripts show and hide the trail and the landing spot.
#pragma once
#include <cstdint>

#include "core/mathlib.h"
#include "engine/api/object.h"

enum {
  MARKER_TRAIL_COUNT = 30,
  MARKER_LANDING_COUNT = 5,
  MARKER_ZONE_LINES = 5,
  MARKER_ZONE_POINTS = 20,  // 4 per line, each line one face of the zone's prism
};

// One trail object as last placed.
struct MarkerTrailMark {
  Vec3 pos;
  Vec3 forward;
  Vec3 up;
  int32_t shown;
};

struct MarkerState {
  // Objects of the scene; -1 none.
  EngineHandle trail[MARKER_TRAIL_COUNT];
  EngineHandle landing[MARKER_LANDING_COUNT];
  EngineHandle zoneLines[MARKER_ZONE_LINES];
  // Trail (replay frame numbers, -1 none).
  MarkerTrailMark marks[MARKER_TRAIL_COUNT];
  int32_t trailStart;
  int32_t trailEnd;
  int32_t lastMarked;
  int32_t shownCount;  // 0-30
  int32_t currentFrame;
  int32_t trailActive;
  // Landing spot.
  int32_t landingSwitch;  // the player's switch, kept for the whole run
  int32_t landingHold;    // set by the replay and the camera scripts while they show it
  int32_t landingShown;
  // Strike zone.
  int32_t zoneSwitch;     // the player's switch, kept for the whole run
  int32_t zoneShown;
  Vec3 zonePoints[MARKER_ZONE_POINTS];  // the line objects draw from these
  // The zone the strike call uses, as the pitch model hands it over: the
  // allowance and the horizontal and height jitters, in feet.
  float zoneAllowance;
  float zoneJitterX;
  float zoneJitterY;
};
extern MarkerState g_Markers;

// Marker colours (red, green, blue, alpha).
constexpr float MARKER_LANDING_COLOUR[4] = {0.6f, 0.6f, 1.0f, 0.8f};
constexpr float MARKER_ZONE_COLOUR[4] = {1.0f, 0.6f, 0.6f, 0.8f};

// The strike-zone outline before any allowance or jitter: five faces of four
// points, 2 ft to 4 ft above the plate's pentagon.
extern const Vec3 g_StrikeZoneTemplate[MARKER_ZONE_POINTS];

// The scene went away (or is about to be built): every handle -1, the trail
// inactive and empty, nothing shown. The player's switches are kept.
void Marker_ForgetObjects();

// Start of a replay: hides the trail, clears the count, last frame marked and
// current frame -1, trail active, and finds the trail's frames in the play
// log: the frame of the first pitch release starts it, that of the first
// later contact or pitch past the catcher ends it (-1 when there is none).
void Marker_ResetTrail();
// Trail inactive; the 30 trail objects hidden.
void Marker_HideTrail();
// Once per replay frame while the trail is active: marks the frame shown
// when it is past the last one marked and not past the end (at most 30
// markers), and takes markers back while the replay went back.
void Marker_UpdateTrail();

// Colours and shows the landing markers whatever the switch.
void Marker_ShowLanding();
// Hides the landing markers unless the player's switch is on.
void Marker_HideLanding();
// The player's switch: on shows them; off hides them unless the replay or a
// camera script holds them.
void Marker_ToggleLanding();
// The hold flag of the replay and the camera scripts.
void Marker_SetLandingHold(int hold);
int Marker_GetLandingHold();

// The player's switch: on recomputes the outline for the current batter,
// colours and shows the lines; off hides them.
void Marker_ToggleStrikeZone();
// Recomputes the 20 corner points from the template, the current batter's
// side and the zone kept in g_Markers.
void Marker_ComputeStrikeZone();
// Hands over the zone the strike call uses (allowance, horizontal and height
// jitter, feet); used at the next Marker_ComputeStrikeZone.
void Marker_SetZoneShape(float allowance, float jitterX, float jitterY);
