// The between-pitch controller: while the play state is Menus each side
// decides what to do before the pitch and then reports itself done
// (g_Game->bOffenseMenusDone, bDefenseMenusDone), which lets the play-state
// machine move on to PrePitch. Also the manage-only order word and the
// defensive alignment word the menus set, and the pointer reset.
//
// Until the human between-pitch menus exist every side decides by itself:
// the batting side is done at once, the fielding side after the computer
// pitcher's time between pitches (its tuning gamePaceCcPitcherTime by the
// game pace), counted down by the clock's frame step from the step Menus was
// entered. The hot keys (landing spot, strike zone, camera view) come with
// the human menus.
#pragma once
#include <cstdint>

enum { PITCH_GUESS_NONE = 13 };

// Manage-only order bits read by the game code.
enum OrderWord : uint32_t {
  ORDER_TAKE = 0x1,
  ORDER_SWING = 0x2,
  ORDER_BUTCHER_BOY = 0x100,
  ORDER_KEEP_BETWEEN_PITCHES = 0x604,  // the bits that survive into the next pitch
};

// The defensive alignment word set at every new batter: infield and outfield
// at their defaults.
enum { ALIGNMENT_DEFAULT = 0x122222 };

struct AtBatGlobals {
  // The batting side's guessed pitch type, PITCH_GUESS_NONE for no guess;
  // a computer batting side stores History_PredictPitch's answer on entering
  // Menus. Read by the pitch/bat sequence.
  int32_t pitchGuess;
  float defenseWait;    // seconds left before the fielding side is done
  float offenseWait;    // seconds left before the batting side is done
  int32_t menusArmed;   // 1 once the waits of the current Menus state were set
  int32_t hotKeyPad;    // the pad whose hot keys the controller reads
  int32_t manageMenuOpen;
  uint32_t orders;      // OrderWord of a manage-only side
  uint32_t alignment;   // DefenseAlignment word
};

extern AtBatGlobals g_AtBat;

// Per step between pitches; does nothing outside Menus.
void AtBat_MenusTick();
// 1 while a manage-only menu is open (none yet: 0).
int AtBat_ManageMenuOpen();
// Per-game reset: no guess, no waits, no orders, default alignment.
void AtBat_Reset();
// Turn the manage-only order bits into pitch-sequence codes of the batting
// and of the fielding side. They come with the manage-only menus; until then
// they change nothing.
void AtBat_ApplyOffenseOrders();
void AtBat_ApplyDefenseOrders();
// Set the offence or the defence waiting time to 0 (the peer's manage-only
// choices arrived).
void AtBat_ClearOffenseWait();
void AtBat_ClearDefenseWait();

// The manage-only order word and the defensive alignment word.
void Menu_SetOrders(uint32_t word);
uint32_t Menu_GetOrders();
void Menu_SetAlignment(uint32_t word);
uint32_t Menu_GetAlignment();

// Pointer reset at game start. There is no pointer sprite yet; nothing to do.
void MousePtr_Reset();
