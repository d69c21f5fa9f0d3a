// The defence around the fielder AI: the per-step driver (fielders reset
// before each pitch, the fielder AI while the ball is live, the human
// fielder's pad control, the fielders' ground markers), the defensive
// alignment word and the spots it gives the seven fielders behind the
// battery, placing the fielding team's players in the nine fielder actor
// slots and walking them back to their spots, the catcher's work around
// each pitch, the infielders' moves between pitches and the bunt charge,
// and the human fielder control (steering, jump, dive, throw, run to a base,
// chase a runner).
//
// Fielders are actor slots 0-8 (position number minus one). Bases are 0
// home, 1 first, 2 second, 3 third, 4 home again. A bearing is measured from
// home plate in degrees from the +z axis (first-base line) toward +x
// (third-base line); a spot at bearing a and radius r is (r sin a, r cos a).
#pragma once
#include <cstdint>

struct GameState;
struct Vec3;
struct VirtualPad;

// ---------------------------------------------------------------------------
// The alignment word: one-hot fields shared with the alignment menus, the
// computer manager and the network exchange. Each field holds one bit; the
// choice is the bit's position within the field.

enum DefenseAlignment : uint32_t {
  ALIGN_OF_SPREAD = 0x7,         // 0x1 bunched, 0x2 normal, 0x4 guard lines
  ALIGN_OF_DEPTH = 0x78,         // 0x8 close in, 0x10 shallow, 0x20 normal, 0x40 deep
  ALIGN_OF_SHIFT = 0xF80,        // 0x80 far left .. 0x200 normal .. 0x800 far right
  ALIGN_IF_DEFENSE = 0x7000,     // 0x1000 double play, 0x2000 normal, 0x4000 guard lines
  ALIGN_IF_DEPTH = 0x38000,      // 0x8000 shallow, 0x10000 normal, 0x20000 back
  ALIGN_IF_SHIFT = 0x7C0000,     // 0x40000 far left .. 0x100000 normal .. 0x400000 far right
  ALIGN_HOLD_RUNNER = 0x800000,  // shown and set by the menus; moves nobody
  ALIGN_BUNT_DEFENSE = 0x1000000,  // the corner infielders charge at the pitch
  DEFENSE_ALIGNMENT_INITIAL = 0x122222,  // all "Normal", infield depth "Back"
};

extern int32_t g_DefenseAlignment;

// ---------------------------------------------------------------------------
// The defence's state.

enum { DEFENSE_INFIELDERS = 4, DEFENSE_OUTFIELDERS = 3 };

// Catcher step words: where the catcher set up for the pitch.
enum CatcherStep {
  CATCHER_STEP_NONE = 0,
  CATCHER_STEP_RIGHT = 1,   // shifted for a pitch wide to third-base side
  CATCHER_STEP_LEFT = 2,    // shifted for a pitch wide to first-base side
  CATCHER_STEP_OUT_VS_LEFT = 3,   // stepped out: waste pitch to a left-handed batter
  CATCHER_STEP_OUT_VS_RIGHT = 4,  // stepped out: waste pitch to a right-handed batter
};

struct DefenseSpot {
  float x, z;
};

struct DefenseState {
  DefenseSpot infield[DEFENSE_INFIELDERS];    // first baseman, second, third, shortstop
  DefenseSpot outfield[DEFENSE_OUTFIELDERS];  // left, centre, right fielder
  // The outfield fields of the word at the last alignment reset: the return
  // spots are those fields' spots on the park in play.
  uint32_t returnWord;
  int32_t catcherStep;  // CatcherStep
  int32_t pitchPassed;  // the catcher has turned after the pitch went by
  float signTimer;      // game time of the catcher's last sign
  float nextFidget;     // game time of the next middle-infielder fidget
  int32_t activePad;    // the fielding human's virtual pad this step, -1 none
};

extern DefenseState g_Defense;

// What the human fielder is doing with the ball carrier.
enum HumanFielderMode {
  HUMAN_FIELDER_STEERING = 0,
  HUMAN_FIELDER_TO_BASE = 1,      // running to a base with the ball
  HUMAN_FIELDER_CHASE_RUNNER = 2,
};

struct HumanFieldingState {
  int32_t chasedRunner;  // runner actor chased in mode 2
  float steerX, steerZ;  // steering target of this step
  uint32_t prevHeld;     // the pad's held mask in the previous step
};

extern HumanFieldingState g_HumanFielding;

// The mode word is the one the locomotion knows as the carrier-running flag
// (g_CarrierRunning): when the ball carrier arrives at the end of his run it
// clears the word, which puts the human back to steering.
int Defense_GetHumanFielderMode();
void Defense_SetHumanFielderMode(int mode);

// ---------------------------------------------------------------------------
// Per step.

// Once per game step, after the runners.
void Defense_Update(GameState* game);
// Once per game step (also in the derby): the catcher around each pitch.
void Defense_CatcherUpdate();
// The infielders between pitches and the bunt charge at the pitch; called
// by Defense_Update.
void Defense_PrePitchMoves();

// ---------------------------------------------------------------------------
// Alignment and positions.

// Game start: human fielding mode 0, the fielder markers cleared, both spot
// sets from the word, and the return spots taken from the outfield spots.
void Defense_ResetAlignment();
// Game start: clears the catcher's step word.
void Defense_ClearFlag();
// The human fielder's steering back to its start: no runner chased, no
// steering spot, no direction held.
void Defense_ResetHumanFielding();
// The alignment word back to its value at program start. A game start
// leaves the word as the last game left it and only sets the spots from it.
void Defense_ResetAlignmentWord();
// Recompute the infield and outfield spots from the word. A field with no
// bit set counts as its "Normal" choice (the infield depth as "Normal" too).
void Defense_SetInfieldAlignment();
void Defense_SetOutfieldAlignment();
// The outfield return spot of an outfielder (0 left, 1 centre, 2 right
// fielder): his spot for the alignment of the last reset (before any reset,
// the initial word's), on the park in play. A bad index answers the centre
// fielder. Either pointer may be null.
void Defense_GetOutfieldReturnSpot(int outfielder, float* x, float* z);
// A fielder's spot for the pitch: the rubber, the catcher's place, the
// infield and outfield spots. A bad slot answers home plate.
DefenseSpot Defense_GetSpot(int fielder);

// Binds the fielding team's players to the nine fielder slots where they
// stand (the derby: the pitcher and the parked catcher only).
void Defense_PlaceFielders();
// Every fielder to his spot for the pitch, facing home, with his stance.
void Defense_StartPositions();
// Sends every fielder back to his spot. walk non-zero (the callers pass the
// run task 111): everyone at once with the run task; 0: walks and jogs
// with small random delays.
void Defense_ReturnToPositions(int walk);
// Places the catcher with the line-up's catcher at (x, 0, z).
void Defense_RebindFielder(float x, float z);
// The base 0-3 nearest to the ground point (ties keep the lower base); its
// distance goes to *distance (may be null). A null point answers home at 0.
int Defense_NearestBase(const Vec3* point, float* distance = nullptr);
// The catcher's step word of the current pitch (CatcherStep).
int Defense_GetCatcherStep();

// ---------------------------------------------------------------------------
// Human fielder control by pad.

// Before the ball is fielded: steer the ball carrier, jump, dive, switch.
void Defense_HumanChaseControl(VirtualPad* pad);
// After it is fielded: steer, throw, run to a base, chase a runner.
void Defense_HumanThrowControl(VirtualPad* pad);
// Steers fielder f by the pad's direction relative to the camera.
void Defense_HumanSteer(int fielder, VirtualPad* pad);
// The base a throw with no direction goes to (0-4): first on a batted ball,
// else ahead of or back behind a runner caught off his base, else the base
// nearest the fielder.
int Defense_AutoThrowBase(int fielder);
// The base of a stick zone (0-8 as AtBat_PadZone gives it): up second, left
// third, right first, down home (0). A diagonal names two bases and answers
// the one the runners make likelier, *diagonal = 1 and the other base in
// *other (home of a diagonal pair is 4). Zone 4 and bad zones answer -1.
// Either pointer may be null.
int Defense_PadBase(int zone, int* diagonal, int* other);

// The pad button masks of each action by button layout (0 = no button).
enum DefensePadAction {
  PAD_ACTION_JUMP_DIVE = 0,
  PAD_ACTION_SWITCH = 1,
  PAD_ACTION_THROW = 2,           // direction scheme
  PAD_ACTION_RUN_TO_BASE = 3,     // direction scheme
  PAD_ACTION_CHASE_RUNNER = 4,    // direction scheme
  PAD_ACTION_THROW_FIRST = 5,     // base scheme
  PAD_ACTION_THROW_SECOND = 6,
  PAD_ACTION_THROW_THIRD = 7,
  PAD_ACTION_THROW_HOME = 8,
  PAD_ACTION_BASE_RUN_TO_BASE = 9,
  PAD_ACTION_BASE_CHASE_RUNNER = 10,
  PAD_ACTION_COUNT = 11,
};
// The mask of an action on a layout; 0 for a bad action or layout.
uint32_t Defense_PadMask(int action, int layout);
