// The between-pitch controller: while the play state is Menus each side
// decides what to do before the pitch and then reports itself done
// (g_Game->bOffenseMenusDone, bDefenseMenusDone), which lets the play-state
// machine move on to PrePitch. Also the manage-only order word and the
// defensive alignment word the menus set, and the pointer reset.
//
// The controller installs its menus with AtBat_Install when it starts; until
// then, and in every headless game, the game's stand-ins answer
// (core/seams/atbat.cpp): every side is decided by the computer manager
// (Manager_DecideBetweenPitches, ai/between_pitch.h) -- the batting side
// guesses the pitch, and both sides are done after the computer's time
// between pitches in a shown game and at once in a headless one; no manage-only menu is ever open, the orders change no pitch code and
// there is no pointer to reset.
//
// The contract of an installed MenusTick: it is called every step (also
// outside Menus) and must get both sides done, as the stand-in does -- a
// human side through its menus, and for a computer side by calling
// Manager_DecideBetweenPitches(side) every step, which arms the side's wait
// on entering Menus, counts it down and marks the side done.
//
// g_AtBat is game state, kept by the game whichever controller runs (it is
// defined in core/seams/atbat.cpp and reset by AtBat_Reset): the pitch guess
// the pitch/bat sequence reads, the sides' waits and the order word, which
// the menus write with Menu_SetOrders and the game reads back with
// Menu_GetOrders. The alignment accessors work on the one word the fielders
// read (g_DefenseAlignment, ai/defense.h). The wait clears and the order/alignment accessors
// therefore have no entry in the controller's table.
#pragma once
#include <cstdint>

enum { PITCH_GUESS_NONE = 13 };

// The two sides of the between-pitch decisions.
enum AtBatSide { ATBAT_OFFENSE = 0, ATBAT_DEFENSE = 1 };

// Manage-only order bits read by the game code.
enum OrderWord : uint32_t {
  ORDER_TAKE = 0x1,
  ORDER_SWING = 0x2,
  ORDER_BUTCHER_BOY = 0x100,
  ORDER_KEEP_BETWEEN_PITCHES = 0x604,  // the bits that survive into the next pitch
};

struct AtBatGlobals {
  // The batting side's guessed pitch type, PITCH_GUESS_NONE for no guess;
  // a computer batting side stores History_PredictPitch's answer on entering
  // Menus. Read by the pitch/bat sequence.
  int32_t pitchGuess;
  float defenseWait;    // seconds left before the fielding side is done
  float offenseWait;    // seconds left before the batting side is done
  // Per AtBatSide: 1 once the side's wait of the current Menus state was set.
  int32_t menusArmed[2];
  int32_t hotKeyPad;    // the pad whose hot keys the controller reads
  int32_t manageMenuOpen;
  uint32_t orders;      // OrderWord of a manage-only side
};

extern AtBatGlobals g_AtBat;

// Per step; between pitches (in Menus) gets the sides decided, outside Menus
// it only forgets the last Menus state.
void AtBat_MenusTick();
// 1 while a manage-only menu is open (none yet: 0).
int AtBat_ManageMenuOpen();
// Per-game reset: no guess, no waits, no orders, the initial alignment (the
// game's record is reset whichever controller runs; the controller then
// resets its menus).
void AtBat_Reset();
// Turn the manage-only order bits into pitch-sequence codes of the batting
// and of the fielding side. They come with the manage-only menus; until then
// they change nothing.
void AtBat_ApplyOffenseOrders();
void AtBat_ApplyDefenseOrders();
// Set the offence or the defence waiting time to 0 (the peer's manage-only
// choices arrived): the side is done at its next decision.
void AtBat_ClearOffenseWait();
void AtBat_ClearDefenseWait();

// The manage-only order word and the defensive alignment word (the
// fielders' own g_DefenseAlignment).
void Menu_SetOrders(uint32_t word);
uint32_t Menu_GetOrders();
void Menu_SetAlignment(uint32_t word);
uint32_t Menu_GetAlignment();

// Pointer reset at game start. There is no pointer sprite yet; nothing to do.
void MousePtr_Reset();

// The controller's implementations. An entry left null keeps the stand-in.
struct AtBatOps {
  void (*MenusTick)();
  int (*ManageMenuOpen)();
  void (*Reset)();  // called after the game reset g_AtBat
  void (*ApplyOffenseOrders)();
  void (*ApplyDefenseOrders)();
  void (*MousePtrReset)();
};

// Installs the controller's table (null puts the stand-ins back). The table
// must outlive its installation.
void AtBat_Install(const AtBatOps* ops);
