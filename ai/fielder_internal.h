// Helpers shared by the fielder AI's source files.
#pragma once

#include <cstdint>

#include "ai/fielder.h"

struct PlayerRecord;
struct TeamGame;

namespace fielder {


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
// SinClean and CosClean of h, kept in *memo for the last h it was asked of
// (bit for bit): the intercept asks of the ball's heading, which holds over
// a flight, on every fielder's every step.
struct HeadingTrig {
  uint32_t bits;
  bool valid;
  float s, c;
};
void SinCosClean(HeadingTrig* memo, float h, float* s, float* c);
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
