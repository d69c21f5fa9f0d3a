/*
 * Gathers what both sides decide before a pitch and raises bOffenseMenusDone and bDefenseMenusDone
 * once they have. AtBatController_MenusTick is the entry point, reached through the table
 * AtBatController_Install hands over. In Menus it runs MenusState, which ticks the offence, the
 * defence, the manage menu and then the hot keys; AfterStep reacts to a flag that rose in that
 * step. The waits in g_AtBat are shared: a side's tick fills them on entry, CountDown drains them,
 * and open boxes or menus hold them up. g_BetweenPitch carries open boxes and requests from step
 * to step.
 */
#include "hud/atbat_controller.h"

#include "ai/between_pitch.h"
#include "ai/defense.h"
#include "ai/manager.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/lineup_flow.h"
#include "core/markers.h"
#include "core/pitch_bat.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "audio/api/sound.h"
#include "engine/api/camera.h"
#include "engine/api/camera_director.h"
#include "hud/api/atbat.h"
#include "hud/api/hud.h"
#include "hud/hud_module.h"
#include "hud/hud_stats.h"
#include "hud/manage_menu.h"
#include "hud/api/mouse_ptr.h"
#include "net/api/net.h"

BetweenPitchState g_BetweenPitch = {};

namespace {

// Rows follow BetweenPitchAction and must stay in its order; columns are the button layouts. A 0
// means the layout has no button for the action, since Pressed then masks everything away. Actions
// may share a button: in column 0 both alignment rows hold 0x20, so one press sets infield and
// outfield together.
const uint32_t kButtons[BPA_ACTIONS][LAYOUT_COUNT] = {
    {0x10, 0x40, 0x20, 0x20, 0x40, 0x40, 0x40, 0x40},
    {0x20, 0x10, 0x200000, 0x200000, 0x200000, 0x200000, 0x200000, 0x200000},
    {0x20, 0x20, 0x100000, 0x100000, 0x100000, 0x100000, 0x100000, 0x100000},
    {0, 0x80, 0xC00040, 0xC00400, 0x100, 0x100, 0x20, 0x100},
    {0, 0x10, 0xC00010, 0xC00400, 0x100, 0x100, 0x10, 0x100},
    {0x20, 0x80, 0x40, 0x40, 0x20, 0x20, 0x80, 0x20},
    {0, 0, 0x300000, 0x10, 0x10, 0x10, 0x300000, 0x10},
    {0x10, 0x40, 0x20, 0x120, 0x40, 0x40, 0x40, 0x40},
};

const float kManageWait[3] = {3.0f, 1.8f, 0.9f};
// Rows are up, neutral and down; columns are left, neutral and right. kDirectionPitch in
// hud_bullpen.cpp lists the same directions clockwise, so a change here needs the same change
// there or the arrows no longer match the pad.
const int kPitchGrid[3][3] = {{9, 4, 5}, {3, 1, 2}, {7, 8, 6}};
constexpr int kNetDecision = 2;

bool Pressed(const VirtualPad* pad, int action) {
  return pad != nullptr && (pad->pressed & AtBat_Button(action, pad->layout)) != 0;
}

VirtualPad* PadOf(const TeamGame* t) {
  if (t == nullptr || t->padIndex < 0 || t->padIndex >= INPUT_PADS) return nullptr;
  return &g_Pads[t->padIndex];
}

bool Human(const TeamGame* t) { return t != nullptr && t->humanControl != 0; }
bool Local(const TeamGame* t) { return t != nullptr && t->remoteSide == 0; }
bool ManageOnly(const TeamGame* t) { return Human(t) && t->manageOnly != 0; }
// A human side counts as computer-batted when it only manages or has handed the batting over. A
// null side does too, because Human answers false for it.
bool CpuBats(const TeamGame* t) { return !Human(t) || t->controlSettings[CTRL_CPU_BATS] != 0 || t->manageOnly != 0; }
bool CpuPitches(const TeamGame* t) {
  return !Human(t) || t->controlSettings[CTRL_CPU_PITCHES] != 0 || t->manageOnly != 0;
}
bool Network(const GameState* g) { return g->networkGame != 0; }
bool OneHuman(const GameState* g) { return g->humanSides == 1; }

// Does nothing outside network games. The first number tells the kind: 0 defence done, 1 offence
// done, 2 pitch, 3 guess, 4 infield and 5 outfield alignment. The second carries the value, or 0
// for the done actions.
void Send(int a, int b) {
  if (g_Game != nullptr && Network(g_Game)) NetSync_SendAction(kNetDecision, a, b);
}

// Some box other than the one being closed still covers the field.
bool OtherBoxShown() {
  const BetweenPitchState& s = g_BetweenPitch;
  return s.bullpenShown || s.dueUpShown || s.cardsShown || s.runnersShown;
}

// With one human who bats, a box shown freezes the pitcher's countdown; the
// last one hidden lets it resume from 0.8 of the tuning time.
void FreezeForBox(bool shown) {
  GameState* g = g_Game;
  if (!OneHuman(g) || !Human(g->battingTeam)) return;
  // Callers must change their box's flag first, because OtherBoxShown reads it. With due-up and
  // cards both open, closing due-up leaves the wait frozen as cardsShown is still set; closing the
  // cards after that sets 0.8 of the tuning time.
  if (shown) g_AtBat.defenseWait = kAtBatFreezeWait;
  else if (!OtherBoxShown()) g_AtBat.defenseWait = AtBat_TuningWait() * kAtBatResumeFactor;
}

void SetDone(int32_t* flag, int action) {
  // Sent only on the change from 0 to 1, so calls in later steps do not repeat the message.
  if (*flag == 0) Send(action, 0);
  *flag = 1;
}

// A side the controller counts down itself (a manage-only side).
void CountDown(float* wait, int32_t* flag, int action, bool local) {
  // The step that takes the wait to zero or below still returns, and the flag rises on the next
  // call. A wait already at 0 ends at once.
  if (*wait > 0.0f) {
    *wait -= g_Clock.frameStep;
    return;
  }
  // A remote side's wait runs down here as well, but its flag is not raised by this countdown.
  if (local) SetDone(flag, action);
}

// The first step of the Menus state for this side.
bool Entering(int side) {
  // AtBatController_MenusTick clears entered in every other state, so a side whose tick first runs
  // some steps after the state change still gets its entry step.
  bool first = g_Game->stateChanged != 0 || g_BetweenPitch.entered[side] == 0;
  g_BetweenPitch.entered[side] = 1;
  return first;
}

// The keyboard's bullpen key is the same for both sides, and with the
// hot-key pad on the keyboard a fielding player's press is read twice in
// one step (as his own and as the batting side's); it toggles once.
int s_bullpenToggled = 0;

void ToggleBullpen(const VirtualPad* pad) {
  GameState* g = g_Game;
  BetweenPitchState& s = g_BetweenPitch;
  // The key is dead while a manage menu is requested. s_bullpenToggled is cleared at the start of
  // each AtBatController_MenusTick.
  if (s.manageRequest != 0 || s_bullpenToggled) return;
  s_bullpenToggled = 1;
  if (s.bullpenShown) {
    // With two humans the panel can be closed only from the pad that opened it.
    if (g->humanSides == 2 && s.bullpenOwner != pad) return;
    s.bullpenShown = 0;
    HUD_BullpenHide();
  } else {
    s.bullpenShown = 1;
    s.bullpenOwner = pad;
    HUD_BullpenShow();
  }
  // A human pitcher decides with his own button, so the waits are touched only when the computer
  // pitches. Opening sets both to 100000, far more than the countdown uses up in normal play;
  // closing gives both 0.8 of the tuning time unless another box is still up.
  if (!CpuPitches(g->fieldingTeam)) return;
  if (s.bullpenShown) {
    g_AtBat.offenseWait = g_AtBat.defenseWait = kAtBatFreezeWait;
  } else if (!s.cardsShown && !s.dueUpShown && !s.runnersShown) {
    g_AtBat.offenseWait = g_AtBat.defenseWait = AtBat_TuningWait() * kAtBatResumeFactor;
  }
}

void BullpenKeyBatting(const VirtualPad* pad) {
  if (Pressed(pad, BPA_BULLPEN_BATTING) && !Game_IsDerby(g_Game)) ToggleBullpen(pad);
}

void BullpenKeyFielding(const VirtualPad* pad) {
  if (Pressed(pad, BPA_BULLPEN_FIELDING)) ToggleBullpen(pad);
}

void Guess(const VirtualPad* pad) {
  GameState* g = g_Game;
  if (g->menuOption == 0) return;
  if (Pressed(pad, BPA_GUESS)) {
    // The guess is the direction held in the step the button goes down. It must be a pitch the
    // current pitcher throws; otherwise pitchGuess keeps its earlier value and the refusal sound
    // plays.
    int pitch = AtBat_PitchFromPad(pad);
    if (AtBat_InRepertoire(pitch)) {
      g_AtBat.pitchGuess = pitch;
      Audio_Play(SOUND_TABLE_GAME_SFX, SOUND_GAME_GUESS_ACCEPTED, 0, nullptr, 0.0f);
      Send(3, pitch);
    } else {
      Menu_PlaySound(SOUND_MENU_REFUSE);
    }
  } else if (g->humanSides == 2 && !Network(g) && Pressed(pad, BPA_DECOY_GUESS)) {
    // The decoy makes the same sound as an accepted guess but changes and sends nothing. It
    // answers only with two humans and no network.
    Audio_Play(SOUND_TABLE_GAME_SFX, SOUND_GAME_GUESS_ACCEPTED, 0, nullptr, 0.0f);
  }
}

void OffenseTick() {
  GameState* g = g_Game;
  TeamGame* bat = g->battingTeam;
  if (!Human(bat)) {
    Manager_DecideBetweenPitches(ATBAT_OFFENSE);
    return;
  }
  if (Entering(ATBAT_OFFENSE)) {
    g_AtBat.pitchGuess = PITCH_GUESS_NONE;
    // A human who bats himself needs no countdown: MenusState raises his flag once the defence is
    // done. The other two cases are drained by CountDown below.
    if (ManageOnly(bat)) g_AtBat.offenseWait = AtBat_ManageWait();
    else if (!CpuBats(bat)) g_AtBat.offenseWait = 0.0f;
    else g_AtBat.offenseWait = AtBat_TuningWait();
    // Replaces the empty guess set above, so a human side with a computer batter still has a
    // guess.
    if (CpuBats(bat)) g_AtBat.pitchGuess = History_PredictPitch(g);
  }
  VirtualPad* pad = PadOf(bat);
  if (Local(bat)) {
    if (ManageOnly(bat)) {
      if (g_BetweenPitch.manageRequest == 0 && Pressed(pad, BPA_OPEN_MANAGE))
        g_BetweenPitch.manageRequest = MANAGE_OFFENSE;
    } else {
      Guess(pad);
    }
  }
  BullpenKeyBatting(pad);
  // A manage request stops this side's countdown, already in the step that made it, because
  // manageRequest is set above.
  if (CpuBats(bat) && !(ManageOnly(bat) && g_BetweenPitch.manageRequest != 0))
    CountDown(&g_AtBat.offenseWait, &g->bOffenseMenusDone, 1, Local(bat));
}

void ComputerAlignment() {
  GameState* g = g_Game;
  // Skipped on the step of the state change, so the computer's fielders are normally placed from
  // the second step on. cpuAlignDone then keeps it to once per Menus state.
  if (g->stateChanged != 0 || g_BetweenPitch.cpuAlignDone != 0) return;
  g_BetweenPitch.cpuAlignDone = 1;
  Manager_DefensivePrePitch(g);
  Defense_ReturnToPositions(TASK_FIELDER_RUN);
}

void DefenseTick() {
  GameState* g = g_Game;
  TeamGame* field = g->fieldingTeam;
  bool entering = false;
  if (!Human(field)) {
    // Read before the manager's turn, so nothing that call changes can alter the answer for this
    // step.
    entering = g->stateChanged != 0 || g_AtBat.menusArmed[ATBAT_DEFENSE] == 0;
    Manager_DecideBetweenPitches(ATBAT_DEFENSE);
    if (entering) {
      g_BetweenPitch.cpuAlignDone = 0;
      // Done after the manager's turn so that the derby's fixed wait and lowered flag are what
      // remains of the entry step.
      if (Game_IsDerby(g)) {
        g_AtBat.defenseWait = kAtBatDerbyWait;
        g->bDefenseMenusDone = 0;
      }
    }
    if (!Game_IsDerby(g)) ComputerAlignment();
    return;
  }
  if (Entering(ATBAT_DEFENSE)) {
    if (Game_IsDerby(g)) g_AtBat.defenseWait = kAtBatDerbyWait;
    else if (ManageOnly(field)) g_AtBat.defenseWait = AtBat_ManageWait();
    else if (!CpuPitches(field)) g_AtBat.defenseWait = 0.0f;
    else g_AtBat.defenseWait = AtBat_TuningWait();
    // Cleared on each entry, as in the computer's branch, so the alignment is due again.
    g_BetweenPitch.cpuAlignDone = 0;
  }
  VirtualPad* pad = PadOf(field);
  if (Local(field)) {
    if (!ManageOnly(field)) AtBat_QuickAlignment(pad);
    if (ManageOnly(field) && g_BetweenPitch.manageRequest == 0 && Pressed(pad, BPA_OPEN_MANAGE))
      g_BetweenPitch.manageRequest = MANAGE_DEFENSE;
    // A human pitcher gets no countdown; AtBat_ChoosePitch raises the defence flag itself when he
    // picks a valid pitch.
    if (!CpuPitches(field)) AtBat_ChoosePitch(pad);
    BullpenKeyFielding(pad);
  }
  bool counts = CpuPitches(field) && !(ManageOnly(field) && g_BetweenPitch.manageRequest != 0);
  // A pause that is about to begin also holds the countdown, so the pitch is not released into it.
  if (counts && g->nextPlayState != PS_PAUSE) CountDown(&g_AtBat.defenseWait, &g->bDefenseMenusDone, 0, Local(field));
}

void RunManageMenu() {
  GameState* g = g_Game;
  bool batManage = ManageOnly(g->battingTeam) && Local(g->battingTeam);
  bool fieldManage = ManageOnly(g->fieldingTeam) && Local(g->fieldingTeam);
  // The menu belongs to a manage-only side on this machine; a game without one never runs it.
  if (!batManage && !fieldManage) return;
  BetweenPitchState& s = g_BetweenPitch;
  int request = s.manageRequest;
  const TeamGame* owner = request == MANAGE_OFFENSE ? g->battingTeam : g->fieldingTeam;
  VirtualPad* pad = PadOf(owner);
  int padIndex = owner != nullptr ? owner->padIndex : 0;
  // Refilled on every step with a request, so neither side's wait can run out behind the menu.
  if (request != 0) g_AtBat.offenseWait = g_AtBat.defenseWait = AtBat_ManageWait();
  // Runs with request 0 too, and then gets the fielding side's pad because the owner test only
  // looks for MANAGE_OFFENSE. The answer is dropped below in that case.
  int finished = ManageMenu_Run(request, pad, padIndex, 0);
  // The mouse's finish is taken and cleared before the return below, so a click left over from a
  // step without a request cannot close the next menu.
  if (g_ManageMenuClickFinished) {
    finished = 1;
    g_ManageMenuClickFinished = 0;
  }
  if (request == 0 || !finished) return;
  s.manageRequest = 0;
  // With one human, closing the menu ends the waiting: at 0 the next CountDown raises the flag.
  // With two, both waits start again in full.
  if (OneHuman(g)) g_AtBat.offenseWait = g_AtBat.defenseWait = 0.0f;
  else g_AtBat.offenseWait = g_AtBat.defenseWait = AtBat_ManageWait();
}

void CameraKeys(const VirtualPad* pad) {
  GameState* g = g_Game;
  if (pad == nullptr || Network(g)) return;
  TeamGame* bat = g->battingTeam;
  if (bat != nullptr && (pad->pressed & PAD_F2)) {
    int& view = bat->controlSettings[CTRL_CAMERA_VIEW];
    // The view is stored in the batting side's settings, whichever side holds the hot-key pad. It
    // steps 0, 1, 2, 3 and back to 0.
    view = (view + 1) % 4;
    Camera_RestoreBattingView();
    Camera_EaseToBattingView(0.6f);
  }
  // Only the free view (1) is the player's own to keep.
  if (bat != nullptr && (pad->pressed & PAD_F3) && bat->controlSettings[CTRL_CAMERA_VIEW] == 1)
    Camera_SaveBattingView();
}

// A new split or period: every box showing statistics is filled again.
void RefillCards() {
  const BetweenPitchState& s = g_BetweenPitch;
  HudSet_StatsChoiceChanged();
  HUD_PitcherBoxFill();
  if (s.statsShown) HUD_PlayerStatsShow();
}

void OverlayKeys(const VirtualPad* pad) {
  GameState* g = g_Game;
  if (pad == nullptr || Game_IsDerby(g)) return;
  BetweenPitchState& s = g_BetweenPitch;
  if (pad->pressed & PAD_F4) {
    s.dueUpShown = !s.dueUpShown;
    if (s.dueUpShown) HUD_DueUpShow(1);
    else HUD_DueUpHide();
    FreezeForBox(s.dueUpShown != 0);
  }
  if (pad->pressed & PAD_F5) {
    s.cardsShown = !s.cardsShown;
    // Kept equal to cardsShown here, so RefillCards brings the statistics box up to date only
    // while it is up.
    s.statsShown = s.cardsShown;
    if (s.cardsShown) {
      HUD_PlayerStatsShow();
      HUD_BatterCardShow();
      HUD_PitcherCardShow();
    } else {
      HUD_PlayerStatsHide();
      HUD_BatterCardHide();
      HUD_PitcherCardHide();
    }
    FreezeForBox(s.cardsShown != 0);
  }
}

void MenusState(bool offDoneAtStart) {
  GameState* g = g_Game;
  (void)offDoneAtStart;
  // A side whose flag is up is no longer ticked, but a computer side's manager still gets its turn
  // each step.
  if (g->bOffenseMenusDone == 0) OffenseTick();
  else if (!Human(g->battingTeam)) Manager_DecideBetweenPitches(ATBAT_OFFENSE);
  if (g->bDefenseMenusDone == 0) DefenseTick();
  else if (!Human(g->fieldingTeam)) Manager_DecideBetweenPitches(ATBAT_DEFENSE);
  RunManageMenu();
  const VirtualPad* hot = (g_AtBat.hotKeyPad >= 0 && g_AtBat.hotKeyPad < INPUT_PADS) ? &g_Pads[g_AtBat.hotKeyPad] : nullptr;
  // The hot-key pad may belong to neither side, as with no humans, and then no side's tick reads
  // its bullpen key. Where a tick has read it already, s_bullpenToggled stops a second toggle.
  if (g->humanSides == 0 || g_AtBat.hotKeyPad == 2) BullpenKeyBatting(hot);
  CameraKeys(hot);
  OverlayKeys(hot);
  AtBat_HotKeys();
  if (g->bDefenseMenusDone != 0) {
    TeamGame* bat = g->battingTeam;
    // The pitch decision closes the batter's time. Without a network the offence flag simply
    // follows. In a network game only a local human batter's flag is raised here, through SetDone
    // so that the other machine is told; other sides finish by their own route.
    if (!Network(g)) g->bOffenseMenusDone = 1;
    else if (Local(bat) && !CpuBats(bat)) SetDone(&g->bOffenseMenusDone, 1);
  }
}

// Acts only on a flag that rose during this step, judged against the values taken at its start.
// Clearing the human pad's presses keeps the deciding press from being read again by later code in
// the step.
void AfterStep(bool offDone0, bool defDone0) {
  GameState* g = g_Game;
  if (g->bOffenseMenusDone && !offDone0) {
    if (Human(g->battingTeam)) {
      VirtualPad* p = PadOf(g->battingTeam);
      if (p != nullptr) p->pressed = 0;
    }
    // The offence is ready, so what is left of the computer pitcher's wait is dropped.
    if (!g->bDefenseMenusDone && !Human(g->fieldingTeam)) g_AtBat.defenseWait = 0.0f;
  }
  if (g->bDefenseMenusDone && !defDone0) {
    if (Human(g->fieldingTeam)) {
      VirtualPad* p = PadOf(g->fieldingTeam);
      if (p != nullptr) p->pressed = 0;
    }
    // Reached only in network games, since otherwise MenusState has already raised the offence
    // flag along with the defence flag.
    if (!Human(g->battingTeam) && !g->bOffenseMenusDone) g_AtBat.offenseWait = 0.0f;
  }
}

// Has static storage, so the table stays valid for as long as it is installed.
const AtBatOps kOps = {
    .MenusTick = AtBatController_MenusTick,
    .ManageMenuOpen = AtBatController_ManageMenuOpen,
    .Reset = AtBatController_Reset,
    .ApplyOffenseOrders = ManageMenu_ApplyOffenseOrders,
    .ApplyDefenseOrders = ManageMenu_ApplyDefenseOrders,
    .MousePtrReset = MousePtr_ResetState,
};

}  // namespace

uint32_t AtBat_Button(int action, int layout) {
  if (action < 0 || action >= BPA_ACTIONS) return 0;
  // An unknown layout uses column 0; an unknown action gave 0 above, which Pressed reads as not
  // pressed.
  return kButtons[action][layout >= 0 && layout < LAYOUT_COUNT ? layout : 0];
}

int AtBat_PitchFromPad(const VirtualPad* pad) {
  if (pad == nullptr) return kPitchGrid[1][1];
  uint32_t h = pad->held;
  // Up and left held together give row 0, column 0, which is pitch 9. Nothing held gives the
  // middle, pitch 1, the same as a null pad.
  int column = (h & PAD_LEFT) ? 0 : ((h & PAD_RIGHT) ? 2 : 1);
  int row = (h & PAD_UP) ? 0 : ((h & PAD_DOWN) ? 2 : 1);
  return kPitchGrid[row][column];
}

int AtBat_InRepertoire(int pitchType) {
  const GameState* g = g_Game;
  if (pitchType < PITCH_TYPE_MIN || pitchType > PITCH_TYPE_MAX || g == nullptr || g->fieldingTeam == nullptr) return 0;
  const PlayerRecord* p = g->fieldingTeam->currentPitcher;
  if (p == nullptr) return 0;
  int count = p->pitchTypeCount;
  // Capped so that a larger count cannot read past the slots; a negative count finds nothing.
  if (count > PLAYER_PITCH_SLOTS) count = PLAYER_PITCH_SLOTS;
  for (int i = 0; i < count; ++i)
    if (p->pitchSlots[i].pitchType == pitchType) return 1;
  return 0;
}

float AtBat_ManageWait() {
  int pace = g_Game != nullptr ? g_Game->gamePace : 1;
  // A pace outside 0 to 2, like a missing game, uses the middle wait of 1.8.
  return kManageWait[pace >= 0 && pace < 3 ? pace : 1];
}

float AtBat_TuningWait() { return Manager_TuningWait(g_Game); }

void AtBat_ChoosePitch(const VirtualPad* pad) {
  GameState* g = g_Game;
  if (!Pressed(pad, BPA_PITCH_SELECT) || g->nextPlayState == PS_PAUSE) return;
  const BetweenPitchState& s = g_BetweenPitch;
  // With two humans, the other player's bullpen panel blocks the choice, while the pitcher's own
  // does not. The boxes tested next block it whoever opened them.
  if (g->humanSides == 2 && s.bullpenShown && s.bullpenOwner != pad) return;
  if (g->humanSides == 2 && (s.cardsShown || s.runnersShown || s.dueUpShown)) return;
  int pitch = AtBat_PitchFromPad(pad);
  if (!AtBat_InRepertoire(pitch)) {
    // A pitch he does not throw makes the pitcher shake it off. The defence flag stays down, so
    // the player can choose again.
    Actor_SetNextTask(ACTOR_PITCHER, g_PitchSeq.fromStretch ? TASK_SHAKE_OFF_STRETCH : TASK_SHAKE_OFF, 0.0f);
    return;
  }
  g_BetweenPitch.humanPitch = pitch;
  g_PitchSeq.pitchType = pitch;
  Send(2, pitch);
  // Raised directly instead of through SetDone, so a network game gets action 2 with the pitch and
  // no separate done action.
  g->bDefenseMenusDone = 1;
}

void AtBat_QuickAlignment(const VirtualPad* pad) {
  if (pad == nullptr) return;
  int zone = AtBat_PadZone(pad);
  // The zone counts row by row from 0 to 8; zone 5 is row 1, column 2. Anything outside that range
  // would index past the three-entry tables below.
  int column = zone % 3, row = zone / 3;
  bool moved = false;
  uint32_t word = ManageMenu_Alignment();
  if (Pressed(pad, BPA_OUTFIELD_ALIGN)) {
    static const uint32_t kDepth[3] = {0x40, 0x20, 0x8};
    static const uint32_t kShift[3] = {0x100, 0x200, 0x400};
    // Replaces the low 12 bits and keeps the rest. Zone 5 gives 0x2, 0x20 and 0x400, so those bits
    // become 0x422.
    word = (word & ~0xFFFu) | 0x2u | kDepth[row] | kShift[column];
    ManageMenu_StoreAlignment(word);
    Defense_SetOutfieldAlignment();
    Send(5, static_cast<int>(word));
    moved = true;
  }
  if (Pressed(pad, BPA_INFIELD_ALIGN)) {
    static const uint32_t kDepth[3] = {0x20000, 0x10000, 0x8000};
    static const uint32_t kShift[3] = {0x80000, 0x100000, 0x200000};
    // Works on bits 12 to 22 only, and on the word as the outfield step left it, so one press that
    // does both keeps both. Zone 5 gives 0x212000.
    word = (word & ~0x7FF000u) | 0x2000u | kDepth[row] | kShift[column];
    ManageMenu_StoreAlignment(word);
    Defense_SetInfieldAlignment();
    Send(4, static_cast<int>(word));
    moved = true;
  }
  // One run to the new positions serves both changes.
  if (moved) Defense_ReturnToPositions(TASK_FIELDER_RUN);
}

void AtBat_HotKeys() {
  GameState* g = g_Game;
  if (g == nullptr || Game_IsDerby(g)) return;
  if (g_AtBat.hotKeyPad < 0 || g_AtBat.hotKeyPad >= INPUT_PADS) return;
  const VirtualPad* pad = &g_Pads[g_AtBat.hotKeyPad];
  BetweenPitchState& s = g_BetweenPitch;
  if (pad->pressed & PAD_F7) {
    HudStats_NextSplit();
    RefillCards();
  }
  if (pad->pressed & PAD_F6) {
    int mode = g->leagueMode;
    int& period = g_HudStats.period;
    // Modes 3 and 5 step through the periods. Mode 2 swaps career and last season but leaves the
    // season period alone. In other modes the period stays and the boxes are merely filled again.
    if (mode == 3 || mode == 5) HudStats_NextPeriod();
    else if (mode == 2 && period != HUD_PERIOD_SEASON)
      period = period == HUD_PERIOD_CAREER ? HUD_PERIOD_LAST_SEASON : HUD_PERIOD_CAREER;
    RefillCards();
  }
  if (pad->pressed & PAD_F8) {
    // The box can be closed in any state that reads the hot keys, but opened only in PreAtBat and
    // Menus. The flag changes before FreezeForBox reads it.
    if (s.runnersShown) {
      s.runnersShown = 0;
      HUD_RunnersBoxHide();
      FreezeForBox(false);
    } else if (g->playState == PS_PRE_AT_BAT || g->playState == PS_MENUS) {
      s.runnersShown = 1;
      HUD_RunnersBoxShow();
      FreezeForBox(true);
    }
  }
  if (pad->pressed & PAD_F9) Flow_StartInstantReplay();
  if (pad->pressed & PAD_F10) Marker_ToggleLanding();
  if (pad->pressed & PAD_F11) Marker_ToggleStrikeZone();
}

void AtBatController_MenusTick() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  // The flags as they stood before anyone decided; AfterStep needs them to see which one rose.
  bool offDone0 = g->bOffenseMenusDone != 0, defDone0 = g->bDefenseMenusDone != 0;
  int state = g->playState;
  s_bullpenToggled = 0;
  BetweenPitchState& s = g_BetweenPitch;
  // Boxes and a manage request left from the previous state are dropped before any side is ticked,
  // so they cannot hold up the new state's waits.
  if (g->stateChanged != 0 &&
      (state == PS_MENUS || state == PS_PRE_PITCH || state == PS_PAUSE || state == PS_REMOTE_PAUSE)) {
    if (s.bullpenShown) HUD_BullpenHide();
    s.bullpenShown = s.dueUpShown = s.cardsShown = 0;
    s.manageRequest = 0;
  }
  // Clearing entered makes the next Menus state start with an entry step for both sides. The
  // manager gets its turn in these states as well; in Menus the side ticks call it.
  if (state != PS_MENUS) {
    s.entered[0] = s.entered[1] = 0;
    Manager_DecideBetweenPitches(ATBAT_OFFENSE);
    Manager_DecideBetweenPitches(ATBAT_DEFENSE);
  }
  const VirtualPad* hot = (g_AtBat.hotKeyPad >= 0 && g_AtBat.hotKeyPad < INPUT_PADS) ? &g_Pads[g_AtBat.hotKeyPad] : nullptr;
  switch (state) {
    case PS_PRE_AT_BAT:
    case PS_PRE_PITCH:
      CameraKeys(hot);
      AtBat_HotKeys();
      break;
    case PS_MENUS:
      MenusState(offDone0);
      break;
    case PS_POST_PITCH:
      AtBat_HotKeys();
      break;
    default:
      break;
  }
  if (state == PS_MENUS) AfterStep(offDone0, defDone0);
}

int AtBatController_ManageMenuOpen() { return g_BetweenPitch.manageRequest != 0 ? 1 : 0; }

// bullpenOwner can keep an old pad, because it is read only while bullpenShown is set and
// ToggleBullpen writes it on opening.
void AtBatController_Reset() {
  BetweenPitchState& s = g_BetweenPitch;
  s.manageRequest = 0;
  s.bullpenShown = s.dueUpShown = s.cardsShown = 0;
  HudStats_ResetForGame();
  s.entered[0] = s.entered[1] = 0;
  s.humanPitch = 0;
  ManageMenu_Reset();
  MousePtr_ResetState();
}

void AtBatController_Install() { AtBat_Install(&kOps); }
