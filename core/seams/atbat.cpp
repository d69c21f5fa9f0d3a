// The between-pitch controller as the game sees it, and its stand-ins.
//
// What the game waits on here is both sides done in Menus. Headless, or
// with no MenusTick installed, the stand-in gets them done by the computer
// manager's decision for both sides. An installed MenusTick takes that over
// whole (the contract in hud/api/atbat.h): it decides the human sides itself
// and calls Manager_DecideBetweenPitches for the computer sides, so a
// computer side decides the same way with or without the menus.
//
// g_AtBat is the game's record of the between-pitch state and is kept here
// whichever controller runs: the reset, the wait clears and the order and
// alignment words are game state and never forwarded.
#include "hud/api/atbat.h"

#include "ai/between_pitch.h"
#include "ai/defense.h"
#include "core/seams/seam.h"

AtBatGlobals g_AtBat = {PITCH_GUESS_NONE, 0.0f, 0.0f, {0, 0}, 0, 0, 0};

namespace {
const AtBatOps* s_ops = nullptr;

// The one place that decides between the controller and the stand-in.
const AtBatOps* Live() { return Seam_GameShown() ? s_ops : nullptr; }
}  // namespace

void AtBat_Install(const AtBatOps* ops) { s_ops = ops; }

void AtBat_MenusTick() {
  const AtBatOps* o = Live();
  if (o != nullptr && o->MenusTick != nullptr) return o->MenusTick();
  Manager_DecideBetweenPitches(ATBAT_OFFENSE);
  Manager_DecideBetweenPitches(ATBAT_DEFENSE);
}

int AtBat_ManageMenuOpen() {
  const AtBatOps* o = Live();
  if (o != nullptr && o->ManageMenuOpen != nullptr) return o->ManageMenuOpen();
  return g_AtBat.manageMenuOpen;
}

void AtBat_Reset() {
  g_AtBat.pitchGuess = PITCH_GUESS_NONE;
  g_AtBat.offenseWait = 0.0f;
  g_AtBat.defenseWait = 0.0f;
  g_AtBat.menusArmed[ATBAT_OFFENSE] = 0;
  g_AtBat.menusArmed[ATBAT_DEFENSE] = 0;
  g_AtBat.manageMenuOpen = 0;
  g_AtBat.orders = 0;
  Defense_ResetAlignmentWord();
  const AtBatOps* o = Live();
  if (o != nullptr && o->Reset != nullptr) o->Reset();
}

// Without the manage-only menus the orders change no pitch code.
void AtBat_ApplyOffenseOrders() {
  const AtBatOps* o = Live();
  if (o != nullptr && o->ApplyOffenseOrders != nullptr) o->ApplyOffenseOrders();
}

void AtBat_ApplyDefenseOrders() {
  const AtBatOps* o = Live();
  if (o != nullptr && o->ApplyDefenseOrders != nullptr) o->ApplyDefenseOrders();
}

void AtBat_ClearOffenseWait() { g_AtBat.offenseWait = 0.0f; }

void AtBat_ClearDefenseWait() { g_AtBat.defenseWait = 0.0f; }

void Menu_SetOrders(uint32_t word) { g_AtBat.orders = word; }

uint32_t Menu_GetOrders() { return g_AtBat.orders; }

void Menu_SetAlignment(uint32_t word) { g_DefenseAlignment = static_cast<int32_t>(word); }

uint32_t Menu_GetAlignment() { return static_cast<uint32_t>(g_DefenseAlignment); }

// There is no pointer sprite without the controller.
void MousePtr_Reset() {
  const AtBatOps* o = Live();
  if (o != nullptr && o->MousePtrReset != nullptr) o->MousePtrReset();
}
