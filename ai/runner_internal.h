// Helpers shared by the runner module's source files (ai/runner*.cpp).
#pragma once
#include "ai/runner.h"
#include "core/mathlib.h"
#include "core/sound_ids.h"

struct TeamGame;

namespace runner {


enum { FIRST_FIELDER = 0, LAST_FIELDER = 8 };

const float kBlocked = 100000.0f;

int ValidSlot(int slot);
RunnerRecord* Rec(int slot);
int ActorOf(int slot);
int StateNow();
int FirstStep();  // the first step of the current play state
float Now();
float Step();
float Uniform();
int Outs();
TeamGame* BattingTeam();
int BattingSide();  // 0 or 1
// The batting side runs its bases by the computer (or automatic running).
int ComputerRuns();
// The ball is held by one of the fielders 0-8.
int HeldByFielder();
int BallDead();
// The actor of the slot stands on base (0 and 4 are both home plate).
int StandsOn(int slot, int base);
// The actor stands on any base.
int OnAnyBase(int slot);
Vec3 BasePoint(int base);
Vec3 ActorPos(int actor);
float DistTo(int actor, Vec3 p);    // ground distance
float DistSqTo(int actor, Vec3 p);  // squared ground distance
// d / v; a speed that is not positive arrives at once, as the locomotion
// has it.
float TimeAt(float distance, float speed);
float CatchRadius();  // the fielding side's tuning
// The next base counts as blocked for this runner (a runner ahead runs to
// it, or it is home and the first runner ahead is not heading home).
int NextBaseBlocked(int slot, int next);
// The forced bases as Runner_ComputeForces finds them, into out (may be
// null); ballInFlightRule 0 ignores the batted-ball exception.
int Forces(int out[RUNNER_SLOTS], int ballInFlightRule);
// Where the ball in the air will come down (a throw's target), ground point.
Vec3 ThrowTargetPoint();
// The batter-runner has not yet reached first base.
int BatterShortOfFirst();
// Slot 0 becomes the batter-runner on home plate (contact or an award).
void StartBatterRunner();

}  // namespace runner
