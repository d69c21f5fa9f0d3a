/*
 * Shows and hides the ball trail, the landing markers and the strike-zone lines, and keeps their
 * state in the one global g_Markers. For the trail, Marker_ResetTrail first reads the frame range
 * from the play log, then Marker_UpdateTrail adds or takes back markers as the replay frame moves.
 * The landing markers answer both to the player's switch and to a hold flag. The zone outline is
 * worked out from a fixed template, the batter's side and the shape last stored by
 * Marker_SetZoneShape.
 */
#include "core/markers.h"

#include "core/game_state.h"
#include "core/play_events.h"
#include "engine/api/replay.h"
#include "league/player.h"
#include "league/team_game.h"

namespace {

constexpr float kZoneDiagonal = 0.35355f;  // half of the square root of 1/2
constexpr float kZoneCentreXZ = 0.75f;     // the prism's centre is (0.75, 3, 0.75)
constexpr float kZoneCentreY = 3.0f;

// Zeroes everything first, then sets the fields whose empty value is not 0: handles become
// ENGINE_HANDLE_NONE, which Show and Colour test for, and frame numbers become -1, so that frame 0
// still counts as later than the last one marked.
MarkerState InitialState() {
  MarkerState m = {};
  for (EngineHandle& h : m.trail) h = ENGINE_HANDLE_NONE;
  for (EngineHandle& h : m.landing) h = ENGINE_HANDLE_NONE;
  for (EngineHandle& h : m.zoneLines) h = ENGINE_HANDLE_NONE;
  m.trailStart = m.trailEnd = m.lastMarked = m.currentFrame = -1;
  for (int i = 0; i < MARKER_ZONE_POINTS; ++i) m.zonePoints[i] = g_StrikeZoneTemplate[i];
  return m;
}

void Show(EngineHandle h, int shown) {
  if (h != ENGINE_HANDLE_NONE) OBJ_Show(h, shown);
}

void Colour(EngineHandle h, const float rgba[4]) {
  if (h != ENGINE_HANDLE_NONE) OBJ_SetLineColour(h, rgba[0], rgba[1], rgba[2], rgba[3]);
}

// Leaves shownCount and the frame numbers alone; Marker_ResetTrail clears those itself.
void HideTrailObjects() {
  for (int i = 0; i < MARKER_TRAIL_COUNT; ++i) {
    Show(g_Markers.trail[i], 0);
    g_Markers.marks[i].shown = 0;
  }
}

void ShowLandingObjects(int shown) {
  for (EngineHandle h : g_Markers.landing) {
    // The colour is set only on the way to being shown; hiding leaves it as it was.
    if (shown) Colour(h, MARKER_LANDING_COLOUR);
    Show(h, shown);
  }
  g_Markers.landingShown = shown;
}

void ShowZoneLines(int shown) {
  for (EngineHandle h : g_Markers.zoneLines) {
    if (shown) Colour(h, MARKER_ZONE_COLOUR);
    Show(h, shown);
  }
  g_Markers.zoneShown = shown;
}

// The caller must have checked that shownCount is below MARKER_TRAIL_COUNT, as it is the index of
// the slot filled here. The mark is recorded even when the slot has no scene object.
void MarkFrame(int frame) {
  MarkerState& m = g_Markers;
  m.lastMarked = frame;
  MarkerTrailMark& mark = m.marks[m.shownCount];
  Replay_GetBallPosition(&mark.pos);
  Replay_GetBallOrientation(&mark.forward, &mark.up);
  mark.shown = 1;
  EngineHandle h = m.trail[m.shownCount];
  if (h != ENGINE_HANDLE_NONE) {
    OBJ_SetPosition(h, &mark.pos);
    OBJ_SetOrientation(h, &mark.forward, &mark.up);
    OBJ_Show(h, 1);
  }
  m.shownCount += 1;
}

// Needs shownCount above 0. Markers come off in the reverse of the order they were placed, so
// slots 0 to shownCount - 1 stay the ones in use.
void UnmarkLast() {
  MarkerState& m = g_Markers;
  m.shownCount -= 1;
  m.marks[m.shownCount].shown = 0;
  Show(m.trail[m.shownCount], 0);
}

// -1 for a batter on the right-hand side of the plate, else 1.
float BatterSide() {
  GameState* g = g_Game;
  if (!g || !g->battingTeam) return 1.0f;
  const TeamGame* b = g->battingTeam;
  int slot = b->battingSlot;
  const PlayerRecord* batter = slot >= 0 && slot < 9 ? b->lineup[slot].player : nullptr;
  if (!batter) return 1.0f;
  const PlayerRecord* pitcher = g->fieldingTeam ? g->fieldingTeam->currentPitcher : nullptr;
  bool pitcherLeft = pitcher && pitcher->throws == 0;
  // A batter with bats 2 takes the side opposite the pitcher's arm, so he counts as right-handed
  // only against a pitcher whose throws is 0. With no pitcher known he counts as left-handed.
  bool batsRight = batter->bats == 1 || (batter->bats == 2 && pitcherLeft);
  return batsRight ? -1.0f : 1.0f;
}

}  // namespace

// Each row is one face, in the order top, top, bottom, bottom, so its four points run round the
// face. The second top point of a row is the first of the next, and the last row closes back to
// the first.
const Vec3 g_StrikeZoneTemplate[MARKER_ZONE_POINTS] = {
    {0.5f, 4.0f, 1.5f}, {0.0f, 4.0f, 1.0f}, {0.0f, 2.0f, 1.0f}, {0.5f, 2.0f, 1.5f},
    {0.0f, 4.0f, 1.0f}, {0.0f, 4.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 1.0f},
    {0.0f, 4.0f, 0.0f}, {1.0f, 4.0f, 0.0f}, {1.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 0.0f},
    {1.0f, 4.0f, 0.0f}, {1.5f, 4.0f, 0.5f}, {1.5f, 2.0f, 0.5f}, {1.0f, 2.0f, 0.0f},
    {1.5f, 4.0f, 0.5f}, {0.5f, 4.0f, 1.5f}, {0.5f, 2.0f, 1.5f}, {1.5f, 2.0f, 0.5f},
};

MarkerState g_Markers = InitialState();

// Starts from a fresh state and copies back only the player's two switches and the zone shape.
// Everything else is lost, including the landing hold, and the outline points return to the bare
// template. No engine call is made on the old handles.
void Marker_ForgetObjects() {
  MarkerState fresh = InitialState();
  fresh.landingSwitch = g_Markers.landingSwitch;
  fresh.zoneSwitch = g_Markers.zoneSwitch;
  fresh.zoneAllowance = g_Markers.zoneAllowance;
  fresh.zoneJitterX = g_Markers.zoneJitterX;
  fresh.zoneJitterY = g_Markers.zoneJitterY;
  g_Markers = fresh;
}

void Marker_ResetTrail() {
  MarkerState& m = g_Markers;
  HideTrailObjects();
  m.shownCount = 0;
  m.lastMarked = -1;
  m.currentFrame = -1;
  m.trailActive = 1;
  // Both ends are cleared before the search, so an early return leaves no range from an earlier
  // play. While trailEnd is -1, Marker_UpdateTrail marks no frame from 0 up.
  m.trailStart = -1;
  m.trailEnd = -1;
  int n = Event_Count();
  int i = 0;
  while (i < n && Event_Get(i)->type != PLAY_EVENT_PITCH_RELEASE) ++i;
  if (i >= n) return;
  m.trailStart = Event_Get(i)->frame;
  // The search goes on after the release, so a contact logged before it is ignored. With a release
  // at frame 120 and contact at 150, the trail covers 120 to 150, but the 30 markers run out at
  // frame 149.
  for (++i; i < n; ++i) {
    int type = Event_Get(i)->type;
    // The trail ends at the contact or where the pitch got past the catcher
    // (the contact marker has that type too).
    if (type == PLAY_EVENT_PITCH_PAST || type == PLAY_EVENT_CONTACT) {
      m.trailEnd = Event_Get(i)->frame;
      return;
    }
  }
}

void Marker_HideTrail() {
  g_Markers.trailActive = 0;
  HideTrailObjects();
}

void Marker_UpdateTrail() {
  MarkerState& m = g_Markers;
  if (!m.trailActive) return;
  int f = Replay_GetFrame();
  m.currentFrame = f;
  if (f < m.trailStart) return;
  // Asking for a frame past lastMarked keeps a paused replay from marking the same frame twice.
  if (f > m.lastMarked && f <= m.trailEnd && m.shownCount < MARKER_TRAIL_COUNT) MarkFrame(f);
  // The replay went back: take back one marker per frame.
  while (f < m.lastMarked) {
    m.lastMarked -= 1;
    if (m.shownCount > 0) UnmarkLast();
  }
}

void Marker_ShowLanding() { ShowLandingObjects(1); }

void Marker_HideLanding() {
  // Only the player's switch is looked at here, not the hold flag.
  if (g_Markers.landingSwitch) return;
  ShowLandingObjects(0);
}

void Marker_ToggleLanding() {
  MarkerState& m = g_Markers;
  if (!m.landingSwitch) {
    m.landingSwitch = 1;
    ShowLandingObjects(1);
    return;
  }
  m.landingSwitch = 0;
  if (!m.landingHold) ShowLandingObjects(0);
}

void Marker_SetLandingHold(int hold) { g_Markers.landingHold = hold; }

int Marker_GetLandingHold() { return g_Markers.landingHold; }

void Marker_ToggleStrikeZone() {
  MarkerState& m = g_Markers;
  if (!m.zoneSwitch) {
    m.zoneSwitch = 1;
    // The points are computed before the lines are shown, because the line objects draw from
    // zonePoints.
    Marker_ComputeStrikeZone();
    ShowZoneLines(1);
    return;
  }
  m.zoneSwitch = 0;
  ShowZoneLines(0);
}

// Starts from the template each time, so repeated calls do not add up. With an allowance of 1 and
// no jitter, a is 0.35355 and the first point (0.5, 4, 1.5) becomes (0.14645, 4.35355, 1.85355).
void Marker_ComputeStrikeZone() {
  MarkerState& m = g_Markers;
  float s = BatterSide();
  float a = kZoneDiagonal * m.zoneAllowance;
  float b = s * kZoneDiagonal * m.zoneJitterX;
  float c = 0.5f * m.zoneJitterY;
  // Each point moves away from the prism's centre by a, and the whole
  // outline shifts with the jitters.
  for (int i = 0; i < MARKER_ZONE_POINTS; ++i) {
    const Vec3& t = g_StrikeZoneTemplate[i];
    // The sideways shift b is added to x and taken from z, which moves the outline along the
    // plate's front edge. Its length is half of zoneJitterX, matching the half taken of
    // zoneJitterY for the height.
    m.zonePoints[i].x = t.x + (t.x < kZoneCentreXZ ? -a : a) + b;
    m.zonePoints[i].y = t.y + (t.y > kZoneCentreY ? a : -a) + c;
    m.zonePoints[i].z = t.z + (t.z > kZoneCentreXZ ? a : -a) - b;
  }
}

void Marker_SetZoneShape(float allowance, float jitterX, float jitterY) {
  g_Markers.zoneAllowance = allowance;
  g_Markers.zoneJitterX = jitterX;
  g_Markers.zoneJitterY = jitterY;
}
