// The credits sequence: on the ballpark scene, in its own application state,
// two actors parade the players of both teams from beside the plate to home
// plate and back, 24 walk-outs in all; then the camera flies a path over the
// park while the credit lines scroll up a panel at 30 pixels a second, with
// fades at its top and bottom; then the parade again. Any button of the
// first virtual pad ends it and the front end comes back.
//
// Nothing in the program's menus enters the sequence: Credits_StartForTest
// builds its scene and enters it (the program's "-creditstest" switch, for
// tests, calls it once the front end stands at its main screen).
#pragma once
#include <cstdint>

#include "core/mathlib.h"
#include "core/sound_ids.h"
#include "engine/api/object.h"

struct HudLabel;

enum {
  CREDITS_WALKOUTS = 24,
  CREDITS_VISIBLE_LINES = 20,
  CREDITS_PATH_POINTS = 13,
  CREDITS_LINE_PITCH = 14,        // pixels from one text line to the next
  CREDITS_LAST_FIRST_LINE = 191,  // the first visible line beyond it restarts the loop
  CREDITS_RESTART_FIRST_LINE = 69,
  CREDITS_TASK_AT_PLACE = 189,
  CREDITS_TASK_BOW = 215,
  CREDITS_TASK_WALK = 216,
  CREDITS_TASK_JOG = 217,
};

enum CreditsActorState { CREDITS_WAITING = 0, CREDITS_WALKING_IN = 1, CREDITS_AT_PLATE = 2, CREDITS_WALKING_OUT = 3 };

struct CreditsActor {
  int32_t state;        // CreditsActorState
  float timer;          // seconds left in the state
  int32_t team;         // 0 home, 1 visitors
  int32_t rosterIndex;  // the player of that team's roster being shown
  int32_t actor;        // 0 for the home team's record, 2 for the visitors'
};

struct CreditsWords {
  int32_t paradeCount;   // walk-outs finished, 0 to 24, both records together
  int32_t textPhase;
  int32_t pathPrepared;
  float scrollAccum;     // seconds toward the next scroll step
  int32_t subLineOffset; // 0 to 14, starts at 14
  int32_t firstLine;     // credit line shown on the top visible line
  int32_t visibleCount;  // 20
  int32_t clicked;       // a mouse button came up in the main window
  EngineHandle background;
  HudLabel* labels[CREDITS_VISIBLE_LINES];
  float textTop;         // y of the text panel
  float textCentreX;     // lines are centred on it
  // What the last scroll step gave each visible line (also without labels).
  float lineY[CREDITS_VISIBLE_LINES];
  float lineAlpha[CREDITS_VISIBLE_LINES];
  int32_t scrollSteps;   // scroll steps since the sequence began
};

extern CreditsActor g_CreditsActors[2];
extern CreditsWords g_Credits;
// The fly-over path, feet.
extern const Vec3 CREDITS_PATH[CREDITS_PATH_POINTS];

// Credit line i ("" past the end); a line starting with "*" is a header.
const char* Credits_Line(int i);
int Credits_LineCount();
// The fade of visible line i before the sub-line offset brightens it.
float Credits_BaseAlpha(int i);

// Both parade records back to their start (variant 0: timers 5 s and 10 s,
// variant 1: 0 s and 5 s), each team's first player placed beside the plate,
// actor 2 off.
void Credits_ResetActors(int variant);
// The parade step of both records (nothing once 24 walk-outs are done).
void Credits_ActorsStep();
// The scroll step of the text (blank outside the fly-over).
void Credits_TextStep();
// One frame of the sequence: 0; the last one ends it and hands over to the
// front end.
int Credits_Frame();

// The sequence's words, its panel and text labels on the scene built (the
// labels and the panel are left out when the scene has no overlay groups),
// the actors reset, the camera scripts on the rig, and the credits state.
void Credits_Begin();
// Everything the sequence made goes, the scene is taken down and the front
// end comes back to its main screen.
void Credits_End();
// Builds the ballpark scene with the first two clubs of the demo roster set
// and begins the sequence: 1, or 0 (reason on standard error, nothing
// entered) when the roster set or the scene cannot be built.
int Credits_StartForTest();
// A mouse button release in the main window: noted while the credits run.
void Credits_NoteClick();
