// The pitch in flight: the release from the pitcher's hand by delivery, the
// cubic curve to the aimed spot with its random break by pitch type, the
// per-step movement (with the bounce of a pitch in the dirt), the batter's
// avoid reaction, the pitch that hits the batter, and the arrival at the
// catcher without contact: ball or strike, the count, walk and strikeout, a
// wild pitch or passed ball, and the play that goes on with the catcher
// holding the ball while runners are loose.
//
// All of it runs inside Ball_Update's pitched phase.
#pragma once
#include <cstdint>

#include "core/mathlib.h"

enum PitchType {
  PITCH_FASTBALL = 1,
  PITCH_CURVE = 2,
  PITCH_SLIDER = 3,
  PITCH_CHANGE_UP = 4,
  PITCH_KNUCKLEBALL = 5,
  PITCH_SPLIT_FINGER = 6,
  PITCH_SINKER = 7,
  PITCH_FORKBALL = 8,
  PITCH_SCREWBALL = 9,
};

// The pitch results this module writes into g_Flow.pitchResult.
enum {
  PITCH_RESULT_STRIKE = 0,
  PITCH_RESULT_BALL = 1,
  PITCH_RESULT_LIVE = 18,        // the catcher holds the ball, runners loose
  PITCH_RESULT_HIT_BATTER = 19,
};

// The per-pitch inputs handed over by the pitch/bat sequence and the batter
// before the release. Plain data: the sequence writes, this module reads
// (timeToPlate and swingFlag/contactFlag are also written here).
struct PitchInput {
  int32_t pitchType;      // PitchType 1-9; anything else pitches a fastball
  float targetX;          // lateral offset at the plate, ft, + toward third
  float targetHeight;     // ft
  float speed;            // ft/s
  int32_t quality;        // 1-10
  int32_t fromStretch;
  int32_t pitcherLeft;    // the pitcher throws left
  int32_t delivery;       // 0 overhand, 1 three quarters, 2 sidearm, 3 submariner
  float timeToPlate;      // count-down run by the ball update
  int32_t contactFlag;    // the sequence's contact flag (cleared at release)
  int32_t swingFlag;      // the batter swung
  float swingStartTime;
  int32_t swinging;       // the batter is in a swing
  int32_t checkSwing;     // the swing was held back
  int32_t batterOnFirstSide;  // the batter stands on the first-base side
  int32_t batterStance;   // the batter's batting stance
  int32_t humanBunt;      // a human batter attempts a bunt
  int32_t cpuBats;        // the batting side is computer-run
  int32_t humanPitches;   // a human fielding side pitches itself
  int32_t humanBatter;    // the batter is human-controlled
  int32_t catcherStepOut; // defence word: 3 pitchout, 4 intentional ball
  int32_t derbySwung;     // derby: the play result class word (1 swung)
  int32_t lastHitSample;  // last sample of the hit-batter cry
  int32_t runnersUnsettled;  // a runner is known to be loose (added to the runner query)
};

extern PitchInput g_PitchInput;

// Release offset (x, height, z) of a right-handed pitcher; a left-hander's
// swaps x and z. Bad delivery values use overhand.
Vec3 Ball_ReleaseOffset(int delivery, int fromStretch, int left);
// Arm angle in degrees by delivery.
float Ball_ArmAngle(int delivery);

// The pitch leaves the hand now.
void Ball_ReleasePitch();
// Puts the ball at the release point of the pitcher (actor 0).
void Ball_PlaceInPitcherHand();
// Builds the curve from the ball's position to the target; returns the
// flight time T.
float Ball_SetupPitchPath(float x, float y, float z, float speed);
// Bends the two break records of the current pitch.
void Ball_ApplyPitchBreak();
// Turns break record i (0 or 1) into a control point toward the target.
void Ball_PlacePitchControlPoint(int i, float x, float y, float z);
// One step of the pitch; 1 once the pitch is past the plate, else 0.
int Ball_PitchStep();
// The curve at t seconds since release.
void Ball_PitchPosition(float t, Vec3* out);
// Display spin rate (rad/s) and axis tilt (degrees) of a pitch type.
void Ball_PitchSpin(int pitchType, float* rate, float* tilt);
// The pitch hits the batter.
void Ball_HitBatter();
// The pitch reaches the catcher without contact.
void Ball_PitchReachesCatcher();
// The pitch gets past the catcher (wild pitch or passed ball).
void Ball_GetsAway();
// A human fielding side that pitches itself gets its input device back on
// its pad once the pitch is over (it was taken for the pitch).
void Ball_ReturnPitcherDevice();
