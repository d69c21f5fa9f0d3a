// Shared by the defence's source files: task numbers, the field's fixed
// points and small helpers over the game record and the random stream.
#pragma once
#include "ai/defense.h"
#include "core/mathlib.h"

struct GameState;
struct PlayerRecord;
struct TeamGame;

namespace defense {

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
