// Helpers shared by the fielder AI's source files.
#pragma once

#include "ai/fielder.h"

struct PlayerRecord;
struct TeamGame;

namespace fielder {

// Task numbers the fielder AI relies on.
enum {
  TASK_READY_102 = 102,
  TASK_READY_CROUCH = 103,
  TASK_READY_HOLD = 104,
  TASK_READY_RELAXED = 105,
  TASK_READY_107 = 107,
  TASK_RUN = 111,
  TASK_PREP_GROUND = 112,
  TASK_PREP_MID = 114,
  TASK_PREP_FLY = 116,
  TASK_PREP_STRETCH = 118,
  TASK_FORWARD_DIVE = 120,
  TASK_FORWARD_DIVE_UP = 121,
  TASK_THROW_FIRST = 122,
  TASK_THROW_LAST = 134,
  TASK_DIVE = 136,
  TASK_GET_UP = 137,
  TASK_STAY_DOWN = 138,
  TASK_JUMP = 139,
  TASK_TAG_OPEN = 140,
  TASK_TAG_BASE = 141,
  TASK_PICK_UP = 142,
  TASK_TAG_HOME = 153,
  TASK_WALK = 216,
  TASK_JOG = 217,
  TASK_RUNNER_TAGGED = 209,
};

constexpr float kMoundXZ = 42.78f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kNoCandidate = 10000.0f;

float Now();
float Step();
float U();  // uniform draw of the game stream
int ValidFielder(int f);
int FieldingSide();
TeamGame* FieldingTeam();
float CatchRadius();
PlayerRecord* Player(int f);
Vec3 Pos(int f);
Vec3 Ground(float x, float z);
Vec3 BasePoint(int base);
float SinDeg(float h);
float CosDeg(float h);
// Sine or cosine with magnitudes below 0.001 taken as 0.
float SinClean(float h);
float CosClean(float h);
float Dist(Vec3 a, Vec3 b);
float DistXZ(float ax, float az, float bx, float bz);
float Heading(Vec3 from, Vec3 to);
float BallGroundSpeed();
int HoldsBall(int f);
int IsOutfielder(int f);
int AnyRunnerActive();
int RunnerOnBase();
int Kind(int f);
FielderAssignment& Asg(int f);
// Sets a new ball carrier (or -1) with the 0.3 s decision wait.
void SetCarrier(int f);
// Stops fielder f where he stands (kind 0 at his position).
void StopAt(int f);
int TaskIn(int task, const int* list, int n);
// The ground heading difference a - b brought into [-180, 180).
float HeadingDiff(float a, float b);

}  // namespace fielder
