/*
 * Runs the offensive and defensive order menus and the alignment sub-menu. ManageMenu_Run opens a
 * menu on its first step, then passes commands to the item handlers and returns 1 once the menu is
 * finished; mouse clicks enter through the two OnClick functions. Handlers change the order word
 * or the alignment word, redraw, and in a network game send the change, which
 * Menu_ApplyRemoteOrder takes in on the other side. The Apply functions later turn the order word
 * into plays for the manager. In g_ManageMenu, openKind is the order menu being run, activeKind
 * the menu in control and lastCloseKind the one left last.
 */
#include "hud/manage_menu.h"

#include "hud/api/hud.h"
#include "hud/manage_art.h"

#include <cstdint>
#include <cstdio>

#include "ai/defense.h"
#include "ai/manager.h"
#include "core/game_state.h"
#include "core/task_ids.h"
#include "hud/api/atbat.h"
#include "hud/api/hud.h"
#include "hud/manage_art.h"
#include "hud/api/mouse_ptr.h"
#include "net/api/net.h"

// The last eight values repeat kAlignIndexStart; keep the two alike.
ManageMenuState g_ManageMenu = {0, 0, 0, 0, 0, 0, {1, 2, 2, 1, 2, 2, 0, 0}};
// Set to 1 when a click, not a pad press, finished the menu, because a click callback cannot hand
// back ManageMenu_Run's result.
int32_t g_ManageMenuClickFinished = 0;

namespace {

// Needed after a reset because zeroed indexes would mean the first label of each field, such as
// "Bunched".
const int32_t kAlignIndexStart[ALIGN_FIELDS] = {1, 2, 2, 1, 2, 2, 0, 0};

// The six one-hot fields of the alignment word.
struct AlignField {
  // shift is the field's lowest bit; count is both its number of bits and its number of labels,
  // with bit i standing for label i.
  int shift;
  int count;
  const char* labels[5];
};
// The fields lie end to end: 3 + 4 + 5 + 3 + 3 + 5 = 23 bits, which is the 0x7FFFFF mask used on
// the saved alignment. A change of width moves every later shift and that mask.
const AlignField kFields[6] = {
    {0, 3, {"Bunched", "Normal", "Guard Lines"}},
    {3, 4, {"Close In", "Shallow", "Normal", "Deep"}},
    {7, 5, {"Far Left", "Left", "Normal", "Right", "Far Right"}},
    {12, 3, {"Double Play", "Normal", "Guard Lines"}},
    {15, 3, {"Shallow", "Normal", "Back"}},
    {18, 5, {"Far Left", "Left", "Normal", "Right", "Far Right"}},
};
// "Done" has no %s; the label passed along with it is then simply ignored by snprintf.
const char* const kAlignFormats[9] = {"OF Spread: %s", "OF Depth: %s",       "OF Shift: %s",
                                      "IF Defense: %s", "IF Depth: %s",      "IF Shift: %s",
                                      "IF Hold Runner: %s", "IF Bunt Defense: %s", "Done"};

// Text order is item order: offence item i uses kOrders[i], defence item i up to 7 uses kOrders[9
// + i]. The first five texts fill the left column.
const char* const kOffenseTexts[10] = {"Take Pitch", "Swing",       "Sacrifice Bunt", "Squeeze",     "Hit And Run",
                                       "Steal 2nd",  "Steal 3rd",   "Steal Home",     "Butcher Boy", "Done"};
const char* const kDefenseTexts[10] = {"Intentional Walk", "Pitch Around", "Pitch Out",   "Bean Ball",
                                       "Pipe It",          "Pickoff 1st",  "Pickoff 2nd", "Pickoff 3rd",
                                       "Defensive Alignment", "Done"};

// Offsets from the screen centre. FillRects repeats these positions and the 21-pixel row step as
// plain numbers, so move both together or clicks will miss the items.
const int kColumnX[2] = {-186, -2};
const int kRowY[5] = {-50, -29, -8, 13, 34};

ClickRect s_OrderRects[10];
ClickRect s_AlignRects[9];

bool OnBase(int base) {
  const GameState* g = g_Game;
  if (g == nullptr) return false;
  if (base == 1) return g->runnerOn1 != nullptr;
  if (base == 2) return g->runnerOn2 != nullptr;
  // Any base number other than 1 or 2 is read as third.
  return g->runnerOn3 != nullptr;
}

bool OnePitchMode() { return g_Game != nullptr && g_Game->onePitchMode != 0; }
bool NetworkGame() { return g_Game != nullptr && g_Game->networkGame != 0; }

void Send(int item, uint32_t value) {
  // Sends nothing outside a network game, so handlers can call it without asking.
  if (NetworkGame()) NetSync_SendAction(0, item, static_cast<int>(value));
}

void BuildOrderMenu(const char* title, const char* const* texts, int kind) {
  MenuDescriptor* m = kind == MANAGE_OFFENSE ? &g_OffenseManageMenu : &g_DefenseManageMenu;
  Menu_HideAll(&g_ManageArt);
  int cx = Menu_CentreX(), cy = Menu_CentreY();
  Menu_DrawTitle(title, cx - 180, cy - 65, 1);
  uint32_t orders = Menu_GetOrders();
  // In item order, so offence item i has bit 1 << i and defence item i has 0x200 << i. The
  // alignment item and "Done" have none.
  static const uint32_t kOffBits[9] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80, 0x100};
  static const uint32_t kDefBits[8] = {0x200, 0x400, 0x800, 0x1000, 0x2000, 0x4000, 0x8000, 0x10000};
  for (int i = 0; i < 10; ++i) {
    bool cursor = m->currentItem == i;
    uint32_t bit = 0;
    if (kind == MANAGE_OFFENSE && i < 9) bit = kOffBits[i];
    if (kind == MANAGE_DEFENSE && i < 8) bit = kDefBits[i];
    // An order item is selected while its bit is on, wherever the cursor stands; an item without a
    // bit is selected while the cursor is on it.
    int selected = bit != 0 ? (orders & bit) != 0 : cursor;
    bool enabled = true;
    if (bit != 0 && (g_ManageMenu.disabled & bit)) enabled = false;
    // These are the same items that kOrders marks notOnePitch, so what is drawn grey is also what
    // ToggleOrder refuses. Change both together.
    if (OnePitchMode()) {
      if (kind == MANAGE_OFFENSE && (i == 0 || i == 1 || i == 8)) enabled = false;
      if (kind == MANAGE_DEFENSE && i >= 2 && i <= 7) enabled = false;
    }
    Menu_DrawItem(i, texts[i], cx + kColumnX[i / 5], cy + kRowY[i % 5], cursor, selected, enabled);
  }
}

void BuildOffense() { BuildOrderMenu("Offensive Manage Only Menu", kOffenseTexts, MANAGE_OFFENSE); }
void BuildDefense() { BuildOrderMenu("Defensive Manage Only Menu", kDefenseTexts, MANAGE_DEFENSE); }
void CloseAll() { Menu_HideAll(&g_ManageArt); }

void RedrawOpen() {
  if (g_CurrentMenu != nullptr && g_CurrentMenu->build != nullptr) g_CurrentMenu->build();
}

// The common part of an order toggle: refusal, sound, change, redraw, send.
// quietDecoy: the decoy plays nothing at all.
bool AcceptOrder(bool enabled, bool quietDecoy) {
  // Refusal comes before the decoy test, so a decoy press on a disabled item gives the refusal
  // sound as well.
  if (!enabled) {
    Menu_PlaySound(SOUND_MENU_REFUSE);
    return false;
  }
  if (quietDecoy && g_ManageMenu.decoy) return false;
  Menu_PlaySound(SOUND_MENU_SELECT);
  // A decoy press sounds like a real one but returns false, so the caller changes and sends
  // nothing.
  return g_ManageMenu.decoy == 0;
}

bool Enabled(uint32_t bit) { return (g_ManageMenu.disabled & bit) == 0; }

void Commit(uint32_t orders, int item, uint32_t sent) {
  // Stored before the redraw, since the build reads the orders back to decide which items are
  // selected.
  Menu_SetOrders(orders);
  RedrawOpen();
  Send(item, sent);
}

// An order item: the bit it toggles, the bits it clears, the bits sent to
// the other side, and when it is refused. A steal also toggles the steals
// of the runners ahead, from base stealsAhead on while each is occupied.
struct OrderRule {
  uint32_t bit;
  uint32_t clears;
  uint32_t sent;
  int needsFree;    // refused while the bit is disabled
  int notOnePitch;  // refused in one-pitch mode
  int quietDecoy;   // the decoy plays nothing at all
  int stealsAhead;  // 0 none
};

// By item number as sent: the offence's nine, then the defence's eight
// (each clears every other defence bit).
const OrderRule kOrders[17] = {
    {ORD_TAKE, ORD_SWING | ORD_BUNT | ORD_SQUEEZE | ORD_HIT_AND_RUN, ORD_TAKE, 0, 1, 0, 0},
    {ORD_SWING, ORD_TAKE | ORD_BUNT | ORD_SQUEEZE | ORD_HIT_AND_RUN, ORD_SWING, 0, 1, 0, 0},
    {ORD_BUNT, ORD_OFFENSE_BITS & ~ORD_BUNT, ORD_BUNT, 1, 0, 0, 0},
    {ORD_SQUEEZE, ORD_OFFENSE_BITS & ~ORD_SQUEEZE, ORD_SQUEEZE, 1, 0, 1, 0},
    {ORD_HIT_AND_RUN, 0xFu | 0xE0u, ORD_HIT_AND_RUN, 1, 0, 0, 0},
    {ORD_STEAL_2ND, ORD_HIT_AND_RUN, 0xE0, 1, 0, 0, 2},
    {ORD_STEAL_3RD, ORD_HIT_AND_RUN, 0xC0, 1, 0, 0, 3},
    {ORD_STEAL_HOME, ORD_HIT_AND_RUN, 0x80, 1, 0, 0, 0},
    {ORD_BUTCHER_BOY, ORD_BUNT | ORD_SQUEEZE | ORD_HIT_AND_RUN, ORD_BUTCHER_BOY, 0, 1, 0, 0},
    {ORD_WALK, ORD_DEFENSE_BITS & ~ORD_WALK, ORD_WALK, 0, 0, 0, 0},
    {ORD_PITCH_AROUND, ORD_DEFENSE_BITS & ~ORD_PITCH_AROUND, ORD_PITCH_AROUND, 0, 0, 0, 0},
    {ORD_PITCH_OUT, ORD_DEFENSE_BITS & ~ORD_PITCH_OUT, ORD_PITCH_OUT, 0, 1, 0, 0},
    {ORD_BEAN_BALL, ORD_DEFENSE_BITS & ~ORD_BEAN_BALL, ORD_BEAN_BALL, 0, 1, 0, 0},
    {ORD_PIPE_IT, ORD_DEFENSE_BITS & ~ORD_PIPE_IT, ORD_PIPE_IT, 0, 1, 0, 0},
    {ORD_PICKOFF_1ST, ORD_DEFENSE_BITS & ~ORD_PICKOFF_1ST, ORD_PICKOFF_1ST, 1, 1, 0, 0},
    {ORD_PICKOFF_2ND, ORD_DEFENSE_BITS & ~ORD_PICKOFF_2ND, ORD_PICKOFF_2ND, 1, 1, 0, 0},
    {ORD_PICKOFF_3RD, ORD_DEFENSE_BITS & ~ORD_PICKOFF_3RD, ORD_PICKOFF_3RD, 1, 1, 0, 0},
};

// Example with runners on first and second and no orders: stealing 2nd (item 5) sets 0x20, the
// loop adds 0x40 for the runner on second and stops at the empty third. Orders become 0x60, hit
// and run is cleared, and 0x60 is sent.
void ToggleOrder(int item) {
  const OrderRule& r = kOrders[item];
  const bool enabled = (!r.needsFree || Enabled(r.bit)) && (!r.notOnePitch || !OnePitchMode());
  if (!AcceptOrder(enabled, r.quietDecoy != 0)) return;
  // Exclusive or makes a second press take the order back.
  uint32_t o = Menu_GetOrders() ^ r.bit;
  // The steal of 3rd is ORD_STEAL_2ND << 1, of home << 2.
  for (int base = r.stealsAhead; base >= 2 && base <= 3 && OnBase(base); ++base) o ^= ORD_STEAL_2ND << (base - 1);
  // The clear mask leaves out the order's own bit, so the toggle above survives it.
  o &= ~r.clears;
  // What is sent is the new state of the masked bits, so an order taken back goes out as 0 and the
  // other side drops it too.
  Commit(o, item, o & r.sent);
}
void OffTake() { ToggleOrder(0); }
void OffSwing() { ToggleOrder(1); }
void OffBunt() { ToggleOrder(2); }
void OffSqueeze() { ToggleOrder(3); }
void OffHitAndRun() { ToggleOrder(4); }
void OffSteal2nd() { ToggleOrder(5); }
void OffSteal3rd() { ToggleOrder(6); }
void OffStealHome() { ToggleOrder(7); }
void OffButcherBoy() { ToggleOrder(8); }
void DefWalk() { ToggleOrder(9); }
void DefAround() { ToggleOrder(10); }
void DefPitchOut() { ToggleOrder(11); }
void DefBeanBall() { ToggleOrder(12); }
void DefPipeIt() { ToggleOrder(13); }
void DefPick1() { ToggleOrder(14); }
void DefPick2() { ToggleOrder(15); }
void DefPick3() { ToggleOrder(16); }

// Closing an order menu: the devices go back to play.
void CloseForPlay() {
  // Saved before activeKind is cleared; ManageMenu_Run reads it to tell a closed order menu from a
  // closed alignment menu.
  g_ManageMenu.lastCloseKind = g_ManageMenu.activeKind;
  g_ManageMenu.activeKind = MANAGE_NONE;
  g_ManageMenu.openKind = MANAGE_NONE;
  // The close function is reached through g_CurrentMenu, so it must run before that pointer is
  // cleared.
  if (g_CurrentMenu != nullptr && g_CurrentMenu->close != nullptr) g_CurrentMenu->close();
  g_CurrentMenu = nullptr;
  Input_AttachDevices();
  Input_SetKeyboardMap(INPUT_KEYMAP_PLAY);
}

// "Done": the menu closes and the other side hears of it (item 19 the
// offence's, 18 the defence's).
void OrdersDone(int item) {
  // A decoy press on "Done" is silent and leaves the menu open.
  if (g_ManageMenu.decoy) return;
  Menu_PlaySound(SOUND_MENU_SELECT);
  CloseForPlay();
  Send(item, 0);
}
void OffDone() { OrdersDone(19); }
void DefDone() { OrdersDone(18); }
// Backing out closes like "Done", but without the sound and without a message to the other side.
// Orders already given stay.
void ManageBack() { CloseForPlay(); }

void SwitchColumn() {
  MenuDescriptor* m = g_CurrentMenu;
  if (m == nullptr) return;
  Menu_PlaySound(SOUND_MENU_MOVE);
  // Keeps the row and changes the column, so item 2 goes to 7 and 7 back to 2; left and right can
  // therefore share this handler.
  m->currentItem = (m->currentItem + 5) % 10;
  if (m->build != nullptr) m->build();
}

// Built from the current screen centre at each opening. The index of a rectangle is the item
// number that the click callbacks receive as region: 0 to 4 on the left, 5 to 9 on the right, and
// the alignment items in one column of nine.
void FillRects() {
  int cx = Menu_CentreX(), cy = Menu_CentreY();
  for (int r = 0; r < 5; ++r) {
    s_OrderRects[r] = ClickRect{cx - 186, cy - 50 + 21 * r, cx - 2, cy - 29 + 21 * r};
    s_OrderRects[5 + r] = ClickRect{cx - 2, cy - 50 + 21 * r, cx + 182, cy - 29 + 21 * r};
  }
  for (int i = 0; i < 9; ++i) s_AlignRects[i] = ClickRect{cx - 186, cy - 50 + 21 * i, cx - 2, cy - 29 + 21 * i};
}

// ---------------------------------------------------------------------------
// The alignment sub-menu.

int FieldIndex(uint32_t word, int field) {
  const AlignField& f = kFields[field];
  // Brings the field down to bit 0. For the word 0x20 and field 1, (0x20 >> 3) & 0xF is 4, which
  // is index 2, "Normal".
  uint32_t bits = (word >> f.shift) & ((1u << f.count) - 1u);
  for (int i = 0; i < f.count; ++i)
    if (bits == (1u << i)) return i;
  // No bit or several bits set: the field has no valid choice, and callers fall back on the index
  // they hold.
  return -1;
}

void BuildAlign() {
  Menu_HideAll(&g_ManageArt);
  int cx = Menu_CentreX(), cy = Menu_CentreY();
  Menu_DrawTitle("Defensive Alignments", cx - 180, cy - 65, 0);
  // Must come before the texts, which are made from alignIndex and not from the word; this also
  // shows a word that arrived from the other side.
  AlignMenu_ReadWord(ManageMenu_Alignment());
  for (int i = 0; i < 9; ++i) {
    char text[MENU_TEXT_CHARS];
    AlignMenu_ItemText(i, text, sizeof text);
    int cursor = g_AlignManageMenu.currentItem == i ? 1 : 0;
    Menu_DrawItem(i, text, cx - 186, cy - 50 + 21 * i, cursor, cursor, 1);
  }
}

// Used both as the menu's close function and by AlignDone.
void CloseAlign() {
  Menu_PlaySound(SOUND_MENU_SELECT);
  Menu_HideAll(&g_ManageArt);
}

void AlignStep(int step) {
  // Changes the word first, then rebuilds, which reads the word again.
  AlignMenu_ChangeItem(g_AlignManageMenu.currentItem, step);
  RedrawOpen();
}
void AlignNext() { AlignStep(1); }
void AlignPrevious() { AlignStep(-1); }

// Leaves the sub-menu and hands control back to the order menu below it. Each step was already
// stored and sent when it was made, so nothing is sent here.
void AlignDone() {
  CloseAlign();
  // Takes off the regions AlignOpen pushed, leaving those of the order menu.
  ClickRegion_Pop();
  if (g_ManageMenu.activeKind == MANAGE_ALIGNMENT) AlignMenu_PlaceIfChanged();
  // Leaves MANAGE_ALIGNMENT here, by which ManageMenu_Run knows that the order menu goes on.
  g_ManageMenu.lastCloseKind = g_ManageMenu.activeKind;
  int open = g_ManageMenu.openKind;
  if (open != MANAGE_OFFENSE && open != MANAGE_DEFENSE) return;
  g_ManageMenu.activeKind = open;
  g_CurrentMenu = open == MANAGE_OFFENSE ? &g_OffenseManageMenu : &g_DefenseManageMenu;
  // Built directly rather than through Menu_Open, which would put the cursor back on the first
  // item; it stays on the alignment item.
  g_CurrentMenu->build();
  Input_SetKeyboardMap(INPUT_KEYMAP_MENU);
}

void AlignOpen() {
  if (g_ManageMenu.decoy) return;
  Menu_PlaySound(SOUND_MENU_SELECT);
  // Taken before any step, so that AlignMenu_PlaceIfChanged can tell on leaving whether the fields
  // differ.
  g_ManageMenu.savedAlignment = ManageMenu_Alignment() & 0x7FFFFFu;
  g_ManageMenu.lastCloseKind = g_ManageMenu.activeKind;
  g_ManageMenu.activeKind = MANAGE_ALIGNMENT;
  Menu_Open(&g_AlignManageMenu);
  Input_SetKeyboardMap(INPUT_KEYMAP_MENU);
  // Pushed on top of the order menu's regions, which stay in place for the return.
  ClickRegion_Push(9, s_AlignRects, AlignMenu_OnClick);
}

// The alignment menu's own "Done" is left out on purpose of the test: it ends the sub-menu, not
// the run.
bool IsDone(MenuHandler h) { return h == OffDone || h == DefDone; }

// An order menu's item: its select, and for every item the same way back
// and the same change of column.
constexpr MenuItemHandlers OrderItem(MenuHandler select) { return {select, ManageBack, SwitchColumn, SwitchColumn}; }
// An alignment item: select and right step it on, left steps it back.
constexpr MenuItemHandlers kAlignItem = {AlignNext, AlignDone, AlignPrevious, AlignNext};

}  // namespace

// Items stand in the order of kOffenseTexts and kOrders. The flag after CloseAll asks for two
// columns, which needs exactly ten items.
MenuDescriptor g_OffenseManageMenu = {
    "Offensive Manage Only Menu", 10, 0, 0, BuildOffense, CloseAll, 1,
    {OrderItem(OffTake), OrderItem(OffSwing), OrderItem(OffBunt), OrderItem(OffSqueeze), OrderItem(OffHitAndRun),
     OrderItem(OffSteal2nd), OrderItem(OffSteal3rd), OrderItem(OffStealHome), OrderItem(OffButcherBoy),
     OrderItem(OffDone)}};

MenuDescriptor g_DefenseManageMenu = {
    "Defensive Manage Only Menu", 10, 0, 0, BuildDefense, CloseAll, 1,
    {OrderItem(DefWalk), OrderItem(DefAround), OrderItem(DefPitchOut), OrderItem(DefBeanBall), OrderItem(DefPipeIt),
     OrderItem(DefPick1), OrderItem(DefPick2), OrderItem(DefPick3), OrderItem(AlignOpen), OrderItem(DefDone)}};

// The eight settings share one handler set and find their field by the cursor. "Done" has no left
// or right handler, so those commands do nothing there.
MenuDescriptor g_AlignManageMenu = {
    "Defensive Alignments", 9, 0, 0, BuildAlign, CloseAlign, 0,
    {kAlignItem, kAlignItem, kAlignItem, kAlignItem, kAlignItem, kAlignItem, kAlignItem, kAlignItem,
     {AlignDone, AlignDone, nullptr, nullptr}}};

void ManageMenu_Reset() {
  g_ManageMenu = ManageMenuState{};
  for (int i = 0; i < ALIGN_FIELDS; ++i) g_ManageMenu.alignIndex[i] = kAlignIndexStart[i];
  g_ManageMenuClickFinished = 0;
  // A menu of another family that happens to be current is left alone.
  if (g_CurrentMenu == &g_OffenseManageMenu || g_CurrentMenu == &g_DefenseManageMenu ||
      g_CurrentMenu == &g_AlignManageMenu)
    g_CurrentMenu = nullptr;
  Menu_HideAll(&g_ManageArt);
}

const char* ManageMenu_ItemText(int kind, int item) {
  if (item < 0 || item >= 10) return "";
  // Any kind other than defence gives the offence's text; an item out of range gives an empty
  // string.
  return kind == MANAGE_DEFENSE ? kDefenseTexts[item] : kOffenseTexts[item];
}

uint32_t ManageMenu_Alignment() { return Menu_GetAlignment(); }

void ManageMenu_StoreAlignment(uint32_t word) { Menu_SetAlignment(word); }

void AlignMenu_ItemText(int item, char* out, int size) {
  if (out == nullptr || size <= 0) return;
  // An item out of range is shown as "Done". For item 8 the index read below is that of field 0,
  // but AlignMenu_Label returns an empty string for it.
  if (item < 0 || item > 8) item = 8;
  std::snprintf(out, static_cast<size_t>(size), kAlignFormats[item],
                AlignMenu_Label(item, g_ManageMenu.alignIndex[item < 8 ? item : 0]));
}

void AlignMenu_PlaceIfChanged() {
  // Compares results, not presses: a field stepped away and back again gives the same bits, and
  // the fielders are not sent anywhere.
  if ((ManageMenu_Alignment() & 0x7FFFFFu) == g_ManageMenu.savedAlignment) return;
  Defense_SetInfieldAlignment();
  Defense_SetOutfieldAlignment();
  // Comes after both alignments are set, so the fielders go to the new positions.
  Defense_ReturnToPositions(TASK_FIELDER_RUN);
}

// Items 0 to 5 step a one-hot field and 6 and 7 flip a flag. Any other item returns before the
// store, the sound and the send.
void AlignMenu_ChangeItem(int item, int step) {
  uint32_t word = ManageMenu_Alignment();
  if (item >= 0 && item < 6)
    word = AlignMenu_Step(word, item, step);
  else if (item == 6)
    word ^= ALIGN_HOLD_RUNNER;
  else if (item == 7)
    word ^= ALIGN_BUNT_DEFENSE;
  else
    return;
  ManageMenu_StoreAlignment(word);
  Menu_PlaySound(SOUND_MENU_MOVE);
  // The whole word goes out, not the changed field, and the other side stores it as it comes.
  Send(17, word);
}

void AlignMenu_ReadWord(uint32_t word) {
  for (int f = 0; f < 6; ++f) {
    int i = FieldIndex(word, f);
    // A field without a valid choice keeps its former index, so its label stays readable.
    if (i >= 0) g_ManageMenu.alignIndex[f] = i;
  }
  g_ManageMenu.alignIndex[6] = (word & ALIGN_HOLD_RUNNER) ? 1 : 0;
  g_ManageMenu.alignIndex[7] = (word & ALIGN_BUNT_DEFENSE) ? 1 : 0;
}

const char* AlignMenu_Label(int field, int index) {
  if (field == 6 || field == 7) return index == 1 ? "On" : "Off";
  if (field < 0 || field >= 6) return "";
  const AlignField& f = kFields[field];
  // An index without a label gives an empty string, so the result can go to a %s as it is.
  if (index < 0 || index >= f.count) return "";
  return f.labels[index];
}

uint32_t AlignMenu_Step(uint32_t word, int field, int step) {
  if (field < 0 || field >= 6) return word;
  const AlignField& f = kFields[field];
  int i = FieldIndex(word, field);
  // A field without a valid choice steps on from the index last shown, reduced to the field's
  // range.
  if (i < 0) i = g_ManageMenu.alignIndex[field] % f.count;
  // Adding count keeps a step of -1 from going negative. Field 2 at "Far Left" (0x80) stepped back
  // gives (0 - 1 + 5) % 5 = 4, "Far Right" (0x800).
  i = (i + step + f.count) % f.count;
  uint32_t mask = ((1u << f.count) - 1u) << f.shift;
  // Clears the whole field before setting one bit, which keeps it one-hot whatever it held before.
  return (word & ~mask) | (1u << (f.shift + i));
}

void ManageMenu_UpdateDisabled() {
  uint32_t d = 0;
  uint32_t o = Menu_GetOrders();
  bool on1 = OnBase(1), on2 = OnBase(2), on3 = OnBase(3);
  // A steal needs a runner on the base before it and a pickoff one on the base itself, so an empty
  // first rules out both the steal of 2nd and the pickoff at 1st.
  if (!on1) d |= ORD_STEAL_2ND | ORD_PICKOFF_1ST;
  if (!on2) d |= ORD_STEAL_3RD | ORD_PICKOFF_2ND;
  if (!on3) d |= ORD_STEAL_HOME | ORD_PICKOFF_3RD;
  // Stands before the next three tests, so the orders withdrawn here are the steals and pickoffs
  // of empty bases.
  o &= ~d;
  if (!on1 && !on2 && !on3) d |= ORD_HIT_AND_RUN;
  if (!on3) d |= ORD_SQUEEZE;
  if (!on1 && !on2) d |= ORD_BUNT;
  g_ManageMenu.disabled = d;
  Menu_SetOrders(o);
}

// Returns 1 in the step the menu finishes and 0 in the others. A command other than MENU_CMD_NONE
// is used in place of the pad, which may then be null.
int ManageMenu_Run(int kind, VirtualPad* pad, int padIndex, int command) {
  if (kind == MANAGE_NONE) {
    g_ManageMenu.openKind = MANAGE_NONE;
    return 0;
  }
  // The opening step. It runs again after a close because CloseForPlay sets openKind back to
  // MANAGE_NONE.
  if (g_ManageMenu.openKind == MANAGE_NONE) {
    // Runs before Menu_Open, whose build greys items by the disabled bits. It is not repeated
    // while the menu is open.
    ManageMenu_UpdateDisabled();
    if (kind == MANAGE_OFFENSE || kind == MANAGE_DEFENSE) {
      g_ManageMenu.openKind = kind;
      g_ManageMenu.activeKind = kind;
      g_ManageMenu.lastCloseKind = MANAGE_NONE;
      Menu_Open(kind == MANAGE_OFFENSE ? &g_OffenseManageMenu : &g_DefenseManageMenu);
      ManageArt_FadeIn();
      Input_SetKeyboardMap(INPUT_KEYMAP_MENU);
      // The rectangles must be filled before they are pushed.
      FillRects();
      ClickRegion_Push(10, s_OrderRects, ManageMenu_OnClick);
      Input_SetLocalMask(0, PAD_ALL_BITS);
      Input_SetLocalMask(2, PAD_ALL_BITS);
    }
    // The umpire's call would show through the menu.
    HUD_CallTextShow(-1, 0.0f);
    Input_SetContinuousMask(padIndex, 0);
    Input_SetRepeatMask(padIndex, PAD_DIRECTIONS);
    Input_Update();
    Input_Update();
  }
  if (command == MENU_CMD_NONE) command = Menu_CommandFromPad(pad);
  MenuDescriptor* m = g_CurrentMenu;
  if (m == nullptr) return 0;
  switch (command) {
    case MENU_CMD_UP:
    case MENU_CMD_DOWN:
      Menu_MoveCursor(m, command);
      return 0;
    case MENU_CMD_LEFT:
    case MENU_CMD_RIGHT:
      Menu_CallHandler(m, command);
      return 0;
    case MENU_CMD_SELECT: {
      MenuHandler h = Menu_CallHandler(m, command);
      // The handler has already run, and a real "Done" has closed the menu; what remains is to
      // take off the click regions pushed at opening. Every other item keeps the menu open.
      if (!IsDone(h) || g_ManageMenu.decoy) return 0;
      ClickRegion_Pop();
      return 1;
    }
    case MENU_CMD_BACK_BUTTON:
      // With two human sides this button presses the item as a decoy: the sounds play but no order
      // changes. Otherwise it does nothing, even though Menu_CallHandler would map the command to
      // back.
      if (g_Game == nullptr || g_Game->humanSides != 2) return 0;
      g_ManageMenu.decoy = 1;
      Menu_CallHandler(m, MENU_CMD_SELECT);
      g_ManageMenu.decoy = 0;
      return 0;
    case MENU_CMD_CLOSE:
    case MENU_CMD_BACK:
      Menu_CallHandler(m, command);
      // The back handler closed just the sub-menu, so the order menu keeps its regions and the run
      // goes on.
      if (g_ManageMenu.lastCloseKind == MANAGE_ALIGNMENT) return 0;
      ClickRegion_Pop();
      return 1;
    default:
      return 0;
  }
}

void ManageMenu_OnClick(int region, int kind) {
  MenuDescriptor* m = g_CurrentMenu;
  if (m == nullptr || region < 0 || region >= m->itemCount) return;
  // Moving the mouse onto an item moves the cursor there, without the move sound of the pad.
  if (kind == CLICK_ENTERED) {
    m->currentItem = region;
    RedrawOpen();
    return;
  }
  if (kind == CLICK_LEFT) {
    m->currentItem = region;
    // Passing openKind back in keeps the run on the menu already open, and the explicit select
    // means that the null pad is not read.
    if (ManageMenu_Run(g_ManageMenu.openKind, nullptr, 0, MENU_CMD_SELECT) == 1) g_ManageMenuClickFinished = 1;
    return;
  }
  if (kind == CLICK_RIGHT) {
    // A right click is the mouse's decoy press on the item under the cursor; the flag is taken
    // back at once so that the next press counts.
    g_ManageMenu.decoy = 1;
    Menu_CallHandler(m, MENU_CMD_SELECT);
    g_ManageMenu.decoy = 0;
  }
}

void AlignMenu_OnClick(int region, int kind) {
  MenuDescriptor* m = &g_AlignManageMenu;
  if (region < 0 || region >= m->itemCount) return;
  m->currentItem = region;
  if (kind == CLICK_ENTERED) {
    RedrawOpen();
    return;
  }
  // Left click steps a setting back and the other button steps it on. On "Done" a left click
  // closes the sub-menu, while a right click finds no handler.
  int command = MENU_CMD_RIGHT;
  if (kind == CLICK_LEFT) command = region == 8 ? MENU_CMD_SELECT : MENU_CMD_LEFT;
  Menu_CallHandler(m, command);
}

void Menu_ApplyRemoteOrder(int k, uint32_t value) {
  uint32_t o = Menu_GetOrders();
  // Each mask joins the order's own bit, the bits its kOrders rule clears and the bits it sends.
  // Item 5, for example, has 0x10 for hit and run and 0xE0 for the steals, together 0xF0. A
  // changed rule needs its mask here changed too, or the two sides drift apart.
  uint32_t clear = 0;
  if (k == 0 || k == 1) clear = 0x1F;
  else if (k == 2 || k == 3) clear = 0x1FF;
  else if (k == 4) clear = 0xFF;
  else if (k == 5) clear = 0xF0;
  else if (k == 6) clear = 0xD0;
  else if (k == 7) clear = 0x90;
  else if (k == 8) clear = 0x11C;
  else if (k >= 9 && k <= 16) clear = ORD_DEFENSE_BITS;
  else if (k == 17) return ManageMenu_StoreAlignment(value);
  else if (k == 18) return AtBat_ClearDefenseWait();
  else if (k == 19) return AtBat_ClearOffenseWait();
  else return;
  // Bits outside the mask are kept, so an offence order leaves the defence's orders as they were.
  Menu_SetOrders((o & ~clear) | value);
}

int ManageMenu_OffenseCode(uint32_t o, int on1, int on2, int on3) {
  if (o & ORD_BUNT) return OC_BUNT;
  if (o & ORD_SQUEEZE) return OC_SQUEEZE;
  if (o & ORD_HIT_AND_RUN) return OC_HIT_AND_RUN;
  // -1 means no bunt, squeeze, hit and run or steal was ordered, and the caller then leaves the
  // play alone; OC_NONE is a steal order that the bases do not allow.
  if ((o & 0xE0) == 0) return -1;
  bool s2 = (o & ORD_STEAL_2ND) != 0, s3 = (o & ORD_STEAL_3RD) != 0, sh = (o & ORD_STEAL_HOME) != 0;
  if (on3 && (on2 || !on1)) return sh ? OC_STEAL_HOME : OC_NONE;  // third with second, or third alone
  // Second is empty here, since the line above took third with second. Orders 0xA0 give the double
  // steal with home; 0x80 alone gives the steal of home.
  if (on1 && on3) return sh && s2 ? OC_DOUBLE_STEAL_HOME : (sh ? OC_STEAL_HOME : (s2 ? OC_STEAL_2ND : OC_NONE));
  // Third is empty here. With first and second occupied, a steal of 2nd without one of 3rd gives
  // OC_NONE, as the base ahead is taken.
  if (on1 && on2) return s3 && s2 ? OC_DOUBLE_STEAL : (s3 ? OC_STEAL_3RD : OC_NONE);
  if (on2) return s3 ? OC_STEAL_3RD : OC_NONE;
  if (on1) return s2 ? OC_STEAL_2ND : OC_NONE;
  return OC_NONE;
}

// The menu keeps at most one defence order on; should several bits be set, the first test that
// matches decides.
int ManageMenu_DefenseCode(uint32_t o) {
  if (o & ORD_WALK) return OC_WALK;
  if (o & ORD_PITCH_OUT) return OC_PITCH_OUT;
  if (o & ORD_PICKOFF_1ST) return OC_PICKOFF_1ST;
  if (o & ORD_PICKOFF_2ND) return OC_PICKOFF_2ND;
  if (o & ORD_PICKOFF_3RD) return OC_PICKOFF_3RD;
  if (o & ORD_PITCH_AROUND) return OC_PITCH_AROUND;
  if (o & ORD_BEAN_BALL) return OC_BEAN_BALL;
  if (o & ORD_PIPE_IT) return OC_PIPE_IT;
  return OC_NONE;
}

void ManageMenu_ApplyOffenseOrders() {
  int code = ManageMenu_OffenseCode(Menu_GetOrders(), OnBase(1), OnBase(2), OnBase(3));
  // With no play ordered the manager's own offensive choice stands.
  if (code >= 0) Manager_SetOffensePlay(code);
}

void ManageMenu_ApplyDefenseOrders() {
  GameState* g = g_Game;
  int code = ManageMenu_DefenseCode(Menu_GetOrders());
  // The walk changes the count before the play is set, and the pitcher's box is refilled to follow
  // it.
  if (code == OC_WALK && g != nullptr) {
    Manager_IntentionalWalkCount(g);
    HUD_PitcherBoxFill();
  }
  // Unlike the offence, the defence sets a play in every case, OC_NONE when no order was given.
  Manager_SetDefensePlay(code);
}
