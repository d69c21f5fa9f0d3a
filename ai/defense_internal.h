// Shared by the defence's source files: task numbers, the field's fixed
// points and small helpers over the game record and the random stream.
#pragma once
#include "ai/defense.h"
#include "core/mathlib.h"

struct GameState;
struct PlayerRecord;
struct TeamGame;

namespace defense {

// Animation tasks the defence gives by number.
enum {
  TASK_READY = 102,
  TASK_CROUCH = 103,
  TASK_RELAXED = 105,
  TASK_MIDDLE_CROUCH = 108,
  TASK_FIDGET = 110,
  TASK_RUN = 111,
  TASK_FORWARD_DIVE = 120,
  TASK_DIVE = 136,
  TASK_JUMP = 139,
  TASK_CATCHER_PRE_AT_BAT = 143,
  TASK_CATCHER_SQUAT = 144,
  TASK_CATCHER_SIGN_START = 145,
  TASK_CATCHER_SIGN = 146,
  TASK_CATCHER_SET = 147,
  TASK_CATCHER_SHIFT_RIGHT = 148,
  TASK_CATCHER_SHIFT_LEFT = 149,
  TASK_CATCHER_TURN = 150,
  TASK_CATCHER_OUT_VS_LEFT = 151,
  TASK_CATCHER_OUT_VS_RIGHT = 152,
  TASK_PITCHER_START = 154,
  TASK_WALK = 216,
  TASK_JOG = 217,
};

enum {
  SLOT_PITCHER = 0,
  SLOT_CATCHER = 1,
  SLOT_FIRST_BASEMAN = 2,
  SLOT_SECOND_BASEMAN = 3,
  SLOT_THIRD_BASEMAN = 4,
  SLOT_SHORTSTOP = 5,
  SLOT_LEFT_FIELDER = 6,
  SLOT_LAST_FIELDER = 8,
  RUNNER_RUNS = 1,
};

constexpr float kRubber = 42.77996f;
constexpr float kCatcherSpot = -5.0f;
constexpr float kDegToRad = 0.017453292f;

// The game record and its fielding team (null when there is none).
GameState* Game();
TeamGame* FieldingTeam();
int CurrentState();
int FirstFrameOf(int state);
float Now();
float Uniform();
Vec3 Ground(float x, float z);
// The spot at a bearing (degrees) and a radius, by the table sine and cosine.
DefenseSpot SpotAt(float bearing, float radius);
// The line-up player of a position in the fielding team, null when missing.
PlayerRecord* LineupPlayer(int position);
// 1 for a fielder slot 0-8.
int IsFielder(int fielder);
// The catcher's step word, kept where the pitch's catch code reads it too.
void SetCatcherStep(int step);

}  // namespace defense
