// Batter control: the batter actor (actor 9) in his box. Places him by his
// batting stance, keeps his ready pose, rituals, idle habits and strikeout
// reactions, turns a pad into swings, checked swings and bunts, and for a
// computer batter presses a synthetic pad on a plan made when the pitch
// leaves the hand, so that the outcome decided at the release shows on the
// field.
//
// The swing words the ball reads live in g_PitchInput (core/ball_pitch.h)
// and are written here directly: swingFlag (the swing is committed),
// swingStartTime (0 after a checked swing), swinging, checkSwing,
// batterOnFirstSide, batterStance and humanBunt. The swing row and
// direction are copied into g_PBSwing for the contact code.
//
// Batter_Update runs once per game step after the catcher update;
// Batter_CpuSwingPlan is called by the pitch launch for a computer-batting
// side.
#pragma once
#include <cstdint>

#include "core/mathlib.h"
#include "core/input.h"

enum {
  BATTER_STANCES = 5,  // 0 normal, 1 open, 2 crouched, 3 wide, 4 closed
  BATTER_ROW_TOP = 0,
  BATTER_ROW_MIDDLE = 1,
  BATTER_ROW_BOTTOM = 2,
  BATTER_DIRECTION_STRAIGHT = 2,  // 0 and 1 are the two sides
};

// Times of a swing, in seconds from its start.
constexpr float BATTER_COMMIT_TIME = 0.25833f;    // held longer: no check swing
constexpr float BATTER_CHECK_HOLD_TIME = 0.15f;   // a planned check swing lets go here
constexpr float BATTER_SWING_LEAD = 0.18333f;     // swing start before the plate
constexpr float BATTER_HEADING = 45.0f;

// Module state; plain data. Flags are 0 or 1.
struct BatterState {
  int32_t stance;          // 0-4, from the batter's batting stance byte
  int32_t hasRitual;
  int32_t ritualKind;      // 0 or 1
  int32_t leftHanded;      // bats left this at-bat: stands on the first-base side
  int32_t swingStopped;    // the swing was let go in time
  int32_t swingRow;        // 0 top, 1 middle, 2 bottom
  int32_t swingDirection;  // 0, 1 the two sides, 2 straight
  int32_t bunting;         // squared around
  int32_t lastSwingWasBunt;
  int32_t noOffer;         // no swing or bunt offered at this pitch yet
  float fidgetTimer[2];
  int32_t strikeoutReactionDone;
  int32_t replace;         // re-place the batter at his box
  int32_t replaceDone;     // the pending re-place has been made
  // The computer batter.
  VirtualPad cpuPad;       // synthetic pad, 10-button layout
  int32_t cpuBuntShown;
  int32_t cpuButcherStage; // 0 not shown, 1 bunt shown, 2 pull-back time set
  float cpuButcherTime;    // game time of the butcher boy's pull-back
  int32_t cpuSwingPressed; // the swing button has been pressed for this pitch
  float cpuSwingTime;      // game time at which the swing button is pressed
  int32_t cpuCheckSwing;   // a swing is planned and checked
};

extern BatterState g_Batter;
// 1 once the batter-runner has started for first; set by the runners,
// cleared when the batter is placed.
extern int32_t g_BatterStarted;

// Once per game step, after the catcher update.
void Batter_Update();
// Game-start reset: the computer pad's layout 10-button, no swing, no
// re-place request, the batter-runner not started.
void Batter_ResetForGame();
// 1 when the batter's last offer was a bunt (he squared around and has not
// swung since).
int Batter_LastSwingWasBunt();
// The ball has been bunted: the offer is a bunt from here on, however the
// batter stood when it was made, so the play is judged and scored as one.
void Batter_NoteBunted();
// The batter is to be placed again at his box (a new batter or a new
// pitcher during the at-bat); kept until the next PrePitch entry.
void Batter_RequestReplace();
int Batter_ReplacePending();
// 1 while the batter has offered nothing at this pitch.
int Batter_NoOffer();

// The synthetic pad of the computer batter for this step.
VirtualPad* Batter_CpuPad();
// Swing and checked swing from the pad (null: nothing).
void Batter_Swing(const VirtualPad* pad);
// The swing task offset 0-8 for the pad: row + 6 (direction 0), row
// (direction 1), row + 3 (straight).
int Batter_SwingZone(const VirtualPad* pad);
// Squaring around, bunt positions and pulling back from the pad.
void Batter_Bunt(const VirtualPad* pad);
// Placement, stance, ritual, idle habits and strikeout reactions.
void Batter_Stance();
// Plans the computer batter's swing: time, row and direction, or the
// checked swing of a take. timeToPlate in seconds.
void Batter_CpuSwingPlan(float timeToPlate);

// The box position of a stance (brought into 0-4) for a left-handed batter
// (first-base side) or a right-handed one.
Vec3 Batter_BoxPosition(int stance, int leftHanded);
// The swing and bunt buttons (PadButton masks) of a button layout; 0 for
// none or a bad layout. The two-button pad has no bunt button in Menus.
uint32_t Batter_SwingButton(int layout);
uint32_t Batter_BuntButton(int layout, int playState);
