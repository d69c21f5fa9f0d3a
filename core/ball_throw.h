// Throws: every fielder's throw and every pickoff throw of the pitcher is
// planned here (throw type, speed, release point, relay man, launch angle,
// time to arrival, and whether it goes astray). The same planner answers how
// long a throw would take without making it. The arrival of a thrown ball
// (the catch by the receiver, a balk award, safe calls, a wild throw) is
// handled here too; the flight itself is the ball flight step's.
#pragma once

#include "core/mathlib.h"

struct PlayerRecord;

// Throw types: which animation the thrower plays and how the ball leaves
// his hand.
enum ThrowType {
  THROW_NORMAL = 0,
  THROW_LONG = 1,         // over 200 ft
  THROW_TOSS = 2,         // under 15 ft
  THROW_SHORT = 3,        // 15 to 30 ft
  THROW_PIVOT = 4,        // the double-play pivot at second base
  THROW_EASY = 5,         // no runner is active
  THROW_SPIN = 6,         // infielder, target behind him
  THROW_DIVE_BEHIND = 7,
  THROW_DIVE_FRONT = 8,
  THROW_DIVE_GLOVE = 9,
  THROW_DIVE_HAND = 10,
  THROW_FRONT = 11,       // infielder, target in front
  THROW_GLOVE_SIDE = 12,  // infielder, target on his glove side
  THROW_TYPE_COUNT = 13,
};

struct ThrowTypeInfo {
  int task;                // actor task the thrower plays
  float maxElevation;      // rad
  float maxElevationCover; // rad, the cover fielder throwing over 100 ft
  float releaseDistance;   // ft
  float releaseAngle;      // rad, added to the throw direction
  float releaseHeight;     // ft
};

// The row of a throw type; a type outside 0-12 gets the row of type 0.
const ThrowTypeInfo* Ball_ThrowTypeInfo(int type);

// Plans a throw from start to target by thrower (actor 0-8). With planOnly 1
// nothing changes; with 0 the throw is made (ball state, thrower's task,
// throw timer). timeFirst: seconds until the first receiver (the relay man
// on a relay) has the ball; timeTarget: seconds until the ball reaches the
// target. Either pointer may be null. Returns 1 when a relay man takes the
// throw, else 0.
int Ball_PlanThrow(Vec3 start, Vec3 target, int thrower, int planOnly,
                   float* timeFirst, float* timeTarget);
// The holder throws to the target from where he stands; throwArrival is set
// to the arrival at the first receiver. Returns the relay answer.
int Ball_ThrowTo(Vec3 target);
// Seconds the holder's throw to the target would take.
float Ball_ThrowTime(Vec3 target);
// Seconds a throw by thrower from start to target would take.
float Ball_ThrowTimeFrom(Vec3 start, Vec3 target, int thrower);
// Seconds from the start of an actor task's animation to the release.
float Ball_TaskReleaseTime(int task);
// Throw speed in ft/s for the type and thrower.
float Ball_ThrowSpeed(int type, int thrower);
// Moves point to the release point of a throw of the type toward target by
// the player (null counts as right-handed).
void Ball_ThrowReleasePoint(Vec3* point, Vec3 target, int type, const PlayerRecord* player);
// The pitcher's release point of a pickoff task (174-176) with the pitcher's
// left-handed flag. Any other task releases toward the base nearest the
// target.
Vec3 Ball_PickoffReleasePoint(int task, int leftHanded, Vec3 target);
// Display spin and model rotation of the thrown ball from its velocity.
void Ball_ThrowSpin(int type);
// Rotation angles Ball_ThrowSpin last gave the ball model (rad).
Vec3 Ball_ThrowModelRotation();
// The chance that a throw by a fielder of this throwing rating (0-1) goes
// astray: 1 - sqrt(r), the rating kept inside 0-1.
float Ball_ThrowErrorChance(float rating);

// Run by the ball step in the thrown phase while the ball is released:
// once the game time is past throwArrival the throw arrives. Returns 1 when
// it arrived.
int Ball_ThrowArrival();
