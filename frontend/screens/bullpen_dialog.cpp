/*
 * Lets a team's pitchers be dragged between the mound, the three staff lists and the warm-up list,
 * and writes the result back into the TeamGame. OnInitDialog fills the lists and sets the drop
 * targets the state of the game allows; OnMouseNotice adjusts them as drags start and end. Rows
 * hold text, so a row is led back to its PlayerRecord by name. The mound is committed at OK, while
 * the warm-up slots can be stored after a drop already. If the running game asked for this screen
 * (screenReason 1 or 2), leaving it resumes the game.
 */
#include "frontend/screens/bullpen_dialog.h"

#include <cstdio>
#include <cstring>

#include "ai/pitcher_wear.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/frame/main_frame.h"
#include "frontend/host.h"
#include "frontend/kit/kit_dialog.h"
#include "frontend/kit/kit_window.h"
#include "frontend/kit/list_ops.h"
#include "frontend/kit/list_text.h"
#include "frontend/kit/player_roles.h"
#include "frontend/kit/team_tables.h"
#include "frontend/kit/year_caption.h"
#include "frontend/lists/player_rows.h"
#include "frontend/screens/double_switch_dialog.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/lineup_rows.h"
#include "frontend/screens/lineup_rules.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_painter.h"
#include "league/stats.h"
#include "platform/debug.h"
#include "platform/msgbox.h"

// Indexed by a bar level from 0 to 10. Levels 0 and 1 share picture 152, 5 pixels wide, and each
// further level is 6 pixels wider: level 5 is picture 141 with 29 pixels, level 10 is picture 136
// with 59.
const int RatingBarBitmaps[11] = {152, 152, 138, 139, 140, 141, 142, 144, 147, 135, 136};
// Indexed by pitch type, which starts at 1, so entry 0 is a filler. Type 4, for example, has its
// bar at x 445 and y 197.
const int BullpenPitchBarX[BULLPEN_PITCH_TYPES + 1] = {0, 445, 537, 353, 445, 527, 527, 363, 445, 363};
const int BullpenPitchBarY[BULLPEN_PITCH_TYPES + 1] = {0, 262, 262, 262, 197, 212, 312, 312, 327, 212};
// Points into the team's roster and owns nothing; null means that the panel shows no pitcher.
// ShowPitcherInfo sets it and PanelLevels reads it.
PlayerRecord* BullpenInfoPitcher = nullptr;

namespace {

constexpr uint32_t kStop = UI_WS_TABSTOP;
#define LIST(id, x, y, w, h) {UI_KIND_REPORT_LIST, id, nullptr, x, y, w, h, kStop, 0}

const UiDialogItem kItems[] = {
    LIST(BULLPEN_ID_MOUND, 13, 37, 191, 33),
    LIST(BULLPEN_ID_STARTERS, 13, 86, 191, 64),
    LIST(BULLPEN_ID_RELIEVERS, 13, 164, 191, 70),
    LIST(BULLPEN_ID_CLOSER, 13, 250, 191, 32),
    LIST(BULLPEN_ID_WARM_UP, 216, 21, 139, 44),
    {UI_KIND_STATIC, BULLPEN_ID_INFO_NAME, "PITCHING INFO", 270, 73, 149, 12, 0, 0},
    {UI_KIND_BITMAP_BUTTON, BULLPEN_ID_DOUBLE_SWITCH, "Double Switch", 235, 268, 97, 14, kStop | UI_WS_DISABLED, 0},
    {UI_KIND_BITMAP_BUTTON, IDOK, "OK", 340, 268, 57, 14, kStop | UI_BS_DEFPUSHBUTTON, 0},
};

const UiRect kNameRect = {406, 120, 627, 137};

// A null pitcher counts as removed, so callers need no null test of their own.
bool Out(const PlayerRecord* p) { return p == nullptr || p->playedFlag == PLAYED_REMOVED; }

bool InWarmUp(const TeamGame& t, const PlayerRecord* p) { return t.warmUpSlots[0] == p || t.warmUpSlots[1] == p; }

// Gives the name in the form used for Team_FindPlayerByName: the text of the player column without
// the human mark.
void ReadName(const CPlayerListCtrl& list, int row, char* out, size_t size) {
  char raw[LIST_NAME_CHARS + 8] = "";
  list.GetItemText(row, list.ColumnOfKind(PLK_PLAYER), raw, sizeof raw);
  Ui_StripHumanMark(raw, out, size);
}

void Refuse(const char* text) { MsgBox_Show(text, "Varnel 2000", MSGBOX_OK); }

}  // namespace

const UiDialogTemplate kBullpenTemplate = {
    BULLPEN_TEMPLATE, "bullpen 1104", 0, 0, 426, 296, "MS Sans Serif", 8, UI_DS_FULLSCREEN, nullptr,
    kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

CBullpen_Dialog::CBullpen_Dialog(CUiWnd* parent, TeamGame* team) : CUiDialog(&kBullpenTemplate, parent), m_team(team) {
  // When the game asked for the screen, its screenSide decides the team and the argument is
  // overridden; a value other than 1 means teams[0].
  if (g_Game != nullptr && (g_Game->screenReason == 1 || g_Game->screenReason == 2))
    m_team = &g_Game->teams[g_Game->screenSide == 1 ? 1 : 0];
  Bind(BULLPEN_ID_DOUBLE_SWITCH, &doubleSwitch);
  Bind(IDOK, &ok);
  Bind(BULLPEN_ID_WARM_UP, &warmUp);
  Bind(BULLPEN_ID_CLOSER, &closer);
  Bind(BULLPEN_ID_RELIEVERS, &relievers);
  Bind(BULLPEN_ID_STARTERS, &starters);
  Bind(BULLPEN_ID_MOUND, &mound);
}

// Decided by address: a null team, or one that is not the game's teams[1], counts as side 0.
int CBullpen_Dialog::Side() const { return g_Game != nullptr && m_team == &g_Game->teams[1] ? 1 : 0; }

bool CBullpen_Dialog::TeamBats() const {
  return g_Game != nullptr && Lineup_GameRunning() && g_Game->battingSide == Side();
}

CPlayerListCtrl* CBullpen_Dialog::StaffLists(int i) {
  CPlayerListCtrl* lists[3] = {&starters, &relievers, &closer};
  return lists[i];
}

// warmUpEntry_ is the place of the warm-up list among the drop targets of each staff list: 1
// behind the mound, 0 when the mound is no target. Opening also blanks the entry after it, so with
// 1 the warm-up list goes to entry 1 and entry 2 is emptied.
void CBullpen_Dialog::SetWarmUpEntry(bool open) {
  for (int i = 0; i < 3; ++i)
    if (warmUpEntry_ >= 0) {
      StaffLists(i)->SetDropTarget(warmUpEntry_, open ? &warmUp : nullptr, open ? DropInsert : -1);
      if (open) StaffLists(i)->SetDropTarget(warmUpEntry_ + 1, nullptr, -1);
    }
}

bool CBullpen_Dialog::OnInitDialog() {
  CUiWaitCursor wait;
  Dialog_TakeFrontEndTimer(this);
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CBullpen_Dialog");
  SetBackgroundBitmap(BULLPEN_BACKGROUND);
  GameState* g = g_Game;
  const int mode = Frontend_GetMode();
  // Must be set before FillAll, since Fill hands the year to each pitching row.
  m_statsYear = Lineup_StatsYear();
  // The name field's static holds the text; the panel draws it itself.
  if (CUiWnd* name = GetDlgItem(BULLPEN_ID_INFO_NAME)) name->ShowWindow(false);
  FillAll();
  for (CPlayerListCtrl* l : {&mound, &starters, &relievers, &closer, &warmUp}) {
    l->SetOwnerDraw(true);
    l->AutoSizeColumns(-1);
    l->m_role = 2;
    l->m_side = Side();
    l->EnableDrag(true);
  }
  // These are the targets before a game: the mound trades places with the staff lists. The blocks
  // below narrow them step by step, so a later block may overwrite what an earlier one set.
  mound.SetDropTarget(0, &starters, DropSwap);
  mound.SetDropTarget(1, &relievers, DropSwap);
  mound.SetDropTarget(2, &closer, DropSwap);
  mound.SetDropTarget(3, nullptr, -1);
  for (int i = 0; i < 3; ++i) {
    StaffLists(i)->SetDropTarget(0, &mound, DropSwap);
    StaffLists(i)->SetDropTarget(1, &warmUp, DropInsert);
    StaffLists(i)->SetDropTarget(2, nullptr, -1);
  }
  warmUp.SetDropTarget(0, nullptr, -1);
  warmUpEntry_ = 1;
  ResetPitchingInfo();
  const int running = Lineup_GameRunning();
  const int request = g != nullptr ? g->screenReason : 0;
  if (m_team != nullptr && m_team->remoteSide) {
    for (CPlayerListCtrl* l : {&mound, &starters, &relievers, &closer, &warmUp}) {
      l->EnableDrag(false);
      l->SetBackground(Ui_Rgb(192, 192, 192));
    }
  }
  const bool warmUpOn = g != nullptr && g->pitcherWarmUpOn == 1;
  if (!warmUpOn) {
    warmUp.ShowWindow(false);
    SetWarmUpEntry(false);
  }
  // Once the game runs or has asked for a pitcher, the man on the mound can no longer be dragged
  // off, and a pitcher dropped there replaces him instead of trading places.
  if (running || request == 1 || request == 2) {
    mound.EnableDrag(false);
    mound.SetDropTarget(0, nullptr, -1);
    for (int i = 0; i < 3; ++i) StaffLists(i)->SetDropTarget(0, &mound, DropReplace);
  }
  // If the pitcher is out and the lineup's pitching place holds a player whose own position is
  // another, that player is marked removed as well. Only the first such entry is treated.
  if (request == 1 && m_team != nullptr && Out(m_team->currentPitcher)) {
    for (LineupEntry& e : m_team->lineup)
      if (e.position == POS_P && e.player != nullptr && e.player->position != POS_P) {
        e.player->playedFlag = PLAYED_REMOVED;
        break;
      }
  }
  // In the set-up before a game both teams may be arranged; otherwise a team without human control
  // can be looked at but not dragged.
  if (!(mode == FRONTEND_MODE_SETUP && !running) && m_team != nullptr) {
    if (!m_team->humanControl)
      for (CPlayerListCtrl* l : {&mound, &starters, &relievers, &closer, &warmUp}) l->EnableDrag(false);
    // While the side bats and the game has asked for nothing, the mound is closed and a staff
    // pitcher can only be sent to warm up. That target moves from entry 1 to entry 0, which
    // warmUpEntry_ must follow.
    if (running && TeamBats() && request == 0) {
      mound.EnableDrag(false);
      for (int i = 0; i < 3; ++i) {
        StaffLists(i)->SetDropTarget(0, warmUpOn ? &warmUp : nullptr, warmUpOn ? DropInsert : -1);
        StaffLists(i)->SetDropTarget(1, nullptr, -1);
      }
      warmUpEntry_ = 0;
    }
  }
  // The team has two warm-up slots, so a full list takes no more. This has to come after the block
  // above, because SetWarmUpEntry acts on the final value of warmUpEntry_.
  if (warmUp.GetItemCount() >= 2 || (!running && warmUpOn)) SetWarmUpEntry(false);
  Ui_SkinButton(&ok, 0);
  Ui_SkinButton(&doubleSwitch, 16);
  ShowPitcherInfo(&mound, 0);
  FrontendHost_PumpMessages();
  return true;
}

void CBullpen_Dialog::FillAll() {
  for (CPlayerListCtrl* l : {&mound, &starters, &relievers, &closer, &warmUp}) {
    l->SetPitchingColumns();
    Fill(l);
  }
}

void CBullpen_Dialog::Fill(CPlayerListCtrl* list) {
  list->DeleteAllItems();
  if (m_team == nullptr) return;
  TeamGame& t = *m_team;
  const PlayerRecord* current = t.currentPitcher;
  std::vector<const PlayerRecord*> rows;  // in the order they are added (each goes on top)
  if (list == &mound) {
    if (Out(current)) {
      list->InsertRow(0, LineupRows_Empty(0, ""));
      return;
    }
    rows.push_back(current);
  } else if (list == &starters) {
    // Walked from the last place to the first because each row is inserted on top: rotation[0]
    // ends as the top row.
    for (int i = 4; i >= 0; --i) {
      const PlayerRecord* p = Team_FindPlayerById(&t, t.rotation[i]);
      if (p == nullptr || p->playedFlag == PLAYED_REMOVED || (current != nullptr && p->playerId == current->playerId))
        continue;
      rows.push_back(p);
    }
  } else if (list == &relievers || list == &closer) {
    // The first available closer belongs to the closer list and any further ones join the
    // relievers. With closers A and B in roster order, A is the closer and B a reliever; if A is
    // warming up or removed, he is skipped and B becomes the closer.
    bool closerSeen = false;
    for (const PlayerRecord& p : t.roster) {
      if (InWarmUp(t, &p) || p.playedFlag == PLAYED_REMOVED || &p == current || p.position != POS_P) continue;
      if (list == &closer) {
        if (p.role == ROLE_CLOSER) {
          rows.push_back(&p);
          break;
        }
        continue;
      }
      if (p.role == ROLE_RELIEVER || (p.role == ROLE_CLOSER && closerSeen)) rows.push_back(&p);
      // Set after the test above; the other way round, the first closer would appear among the
      // relievers too.
      if (p.role == ROLE_CLOSER) closerSeen = true;
    }
  } else if (list == &warmUp) {
    for (const PlayerRecord* p : t.warmUpSlots)
      if (p != nullptr && p->playedFlag != PLAYED_REMOVED) rows.push_back(p);
  }
  const bool ownPosition = list == &relievers || list == &closer || list == &warmUp;
  for (const PlayerRecord* p : rows)
    list->InsertRow(0, LineupRows_Pitching(p, 0, ownPosition ? PlayerRows_PositionCode(p->position) : "",
                                           STATS_SPLIT_ANY, m_statsYear));
}

void CBullpen_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }

void CBullpen_Dialog::ClearOthers(const CPlayerListCtrl* keep) {
  for (CPlayerListCtrl* l : {&mound, &starters, &relievers, &closer, &warmUp})
    if (l != keep) List_ClearSelection(l);
}

int64_t CBullpen_Dialog::OnNotify(int id, UiNotify* notify) {
  if (notify != nullptr && notify->code == UI_NM_CLICK) {
    for (CPlayerListCtrl* l : {&mound, &starters, &relievers, &closer, &warmUp})
      if (l->GetDlgCtrlID() == id) {
        ShowPitcherInfo(l, notify->item);
        ClearOthers(l);
        return 0;
      }
  }
  return CUiDialog::OnNotify(id, notify);
}

void CBullpen_Dialog::OnMouseNotice(int message) {
  GameState* g = g_Game;
  if (message == UI_WM_LBUTTONDOWN) {
    if (DragSourceList != &warmUp || DragItemIndex < 0 || m_team == nullptr) return;
    // The targets of the warm-up list depend on the pitcher being dragged, so they are cleared and
    // built anew when the button goes down. If no home list is found for him, they stay empty and
    // he can be dropped nowhere.
    for (int i = 0; i < 3; ++i) warmUp.SetDropTarget(i, nullptr, -1);
    char name[LIST_NAME_CHARS + 8];
    ReadName(warmUp, DragItemIndex, name, sizeof name);
    const int index = Team_FindPlayerByName(m_team, name);
    CPlayerListCtrl* home = nullptr;
    if (index >= 0) {
      const int role = m_team->roster[index].role;
      // A pitcher goes back to the list of his role, not to the list he was dragged from.
      home = role == ROLE_STARTER ? &starters : role == ROLE_RELIEVER ? &relievers : role == ROLE_CLOSER ? &closer : nullptr;
    }
    if (home == nullptr) return;
    warmUp.SetDropTarget(0, home, DropInsert);
    const int running = Lineup_GameRunning();
    // The mound becomes a second target, except while the side bats in a running game that has not
    // asked for a change.
    if (!(running && TeamBats() && (g == nullptr || g->screenReason == 0)))
      warmUp.SetDropTarget(1, &mound, running ? DropReplace : DropSwap);
    return;
  }
  if (message != UI_WM_LBUTTONUP) return;
  // With no drop target the cast gives null, which matches no list, so all five selections are
  // cleared.
  ClearOthers(dynamic_cast<CPlayerListCtrl*>(DropTargetWnd));
  if (g != nullptr && g->pitcherWarmUpOn == 1) {
    // Tested again after each release, as the drop may have filled the second place or freed one.
    SetWarmUpEntry(warmUp.GetItemCount() < 2 && Lineup_GameRunning());
    warmUp.AutoSizeColumns(-1);
    // Stored at once rather than at OK: PanelLevels looks in the team's warm-up slots to decide
    // whether a pitcher gets a warm-up bar.
    CommitWarmUps();
  }
  if (DropTargetWnd == &mound) {
    char name[LIST_NAME_CHARS + 8] = "";
    if (mound.GetItemCount() > 0) ReadName(mound, 0, name, sizeof name);
    Debug_Print("Bullpen: %s dropped on the mound\n", name);
    // The double switch is offered only after a drop on the mound, in a running game without the
    // designated hitter, where the pitcher has a place in the batting order.
    if (Lineup_GameRunning() && g != nullptr && g->dhRule == 0) doubleSwitch.EnableWindow(true);
    mound.AutoSizeColumns(-1);
    ShowPitcherInfo(&mound, 0);
  }
  Invalidate();
}

void CBullpen_Dialog::OnDoubleSwitch() {
  GameState* g = g_Game;
  if (g == nullptr || m_team == nullptr) return;
  if (g->dhRule != 0) return Refuse(BULLPEN_DH_SWITCH_TEXT);
  if (m_team->currentPitcher == nullptr) return Refuse(BULLPEN_SWITCH_NO_PITCHER_TEXT);
  if (Lineup_CollectBench(Side(), BENCH_POSITION_PLAYERS) < 1) return Refuse(BULLPEN_EMPTY_BENCH_TEXT);
  char name[LIST_NAME_CHARS + 8];
  // The name comes from the mound's row and not from currentPitcher, because a pitcher just
  // dropped there is not committed before OK.
  ReadName(mound, 0, name, sizeof name);
  CDoubleSwitch_Dialog dialog(this, m_team, g->screenReason == 1 ? 1 : 0, name);
  dialog.SetLabelSet(m_firstSide);
  dialog.DoModal();
  Invalidate();
}

int CBullpen_Dialog::OnCommand(int id, int code, CUiWnd* from) {
  if (id == BULLPEN_ID_DOUBLE_SWITCH) {
    OnDoubleSwitch();
    return 1;
  }
  return CUiDialog::OnCommand(id, code, from);
}

// Returns 1 when the dialog may close and 0 when it must stay open. g_Game and m_team must not be
// null, which OnOK has checked.
int CBullpen_Dialog::CommitMound() {
  GameState* g = g_Game;
  TeamGame& t = *m_team;
  // The pitcher's place in the batting order, looked up before Lineup_PlacePlayer is called. It
  // stays -1 with the designated hitter or when no entry has that position.
  int pitcherSlot = -1;
  if (g->dhRule == 0)
    for (int i = 0; i < 9 && pitcherSlot < 0; ++i)
      if (t.lineup[i].position == POS_P) pitcherSlot = i;
  char name[LIST_NAME_CHARS + 8] = "";
  if (mound.GetItemCount() > 0) ReadName(mound, 0, name, sizeof name);
  const int index = Team_FindPlayerByName(&t, name);
  if (index < 0) {
    // A mound without a known player is accepted unless the game asked for a pitcher; then a
    // message is shown and the dialog stays open.
    if (g->screenReason == 0) return 1;
    Refuse(BULLPEN_NO_PITCHER_TEXT);
    return 0;
  }
  PlayerRecord* p = &t.roster[index];
  const int running = Lineup_GameRunning();
  if (t.currentPitcher == nullptr || t.currentPitcher->playerId != p->playerId) {
    Debug_Print("Bullpen: %s, %s to the mound for side %d\n", p->lastName, p->firstName, Side());
    StatsDB_SetSaveFlags(Side(), p);
    p->playedFlag = PLAYED_IN_GAME;
    Lineup_PlacePlayer(p, POS_P);
    if (t.currentPitcher == nullptr ||
        (t.currentPitcher->playedFlag == PLAYED_REMOVED && (g->screenReason == 1 || g->screenReason == 2)))
      t.currentPitcher = p;
    // While the side bats in a running game, the present pitcher normally stays current although
    // the new one is already placed. In the field, or before the game, the new one takes over at
    // once.
    if (!TeamBats() || !running) {
      t.currentPitcher = p;
      p->playedFlag = PLAYED_IN_GAME;
    }
    if (running && t.currentPitcher->warmUpLevel < 1.0f && g->pitcherWarmUpOn == 1) Pitcher_ApplyWear(p);
  }
  // Done even if the pitcher has not changed, so that the batting order names the man on the
  // mound.
  if (g->dhRule == 0 && pitcherSlot >= 0) t.lineup[pitcherSlot].player = p;
  return 1;
}

void CBullpen_Dialog::CommitWarmUps() {
  if (m_team == nullptr) return;
  const int n = warmUp.GetItemCount();
  for (int k = 0; k < 2; ++k) {
    // Each slot is emptied before its row is looked at, so a short list or an unknown name leaves
    // null. With one row, slot 0 gets the pitcher and slot 1 stays null.
    m_team->warmUpSlots[k] = nullptr;
    if (k >= n) continue;
    char name[LIST_NAME_CHARS + 8];
    ReadName(warmUp, k, name, sizeof name);
    const int index = Team_FindPlayerByName(m_team, name);
    if (index < 0) continue;
    m_team->warmUpSlots[k] = &m_team->roster[index];
    m_team->roster[index].playedFlag = PLAYED_WARMING_UP;
  }
}

void CBullpen_Dialog::OnOK() {
  GameState* g = g_Game;
  if (g == nullptr || m_team == nullptr) return;
  // Read once and kept, so the choice to resume after EndDialog rests on the same state as the
  // commits.
  const int running = Lineup_GameRunning();
  // For a side without human control in a running game nothing is taken over from the lists; the
  // steps after this block still run.
  if (m_team->humanControl || !running) {
    // Roles change only before the game. The pitcher on the mound is stored as a starter, like
    // those in the rotation list.
    if (!running) {
      List_SetRowsRole(&mound, ROLE_STARTER, m_team, TEAM_KIND_GAME);
      List_SetRowsRole(&starters, ROLE_STARTER, m_team, TEAM_KIND_GAME);
      List_SetRowsRole(&relievers, ROLE_RELIEVER, m_team, TEAM_KIND_GAME);
      List_SetRowsRole(&closer, ROLE_CLOSER, m_team, TEAM_KIND_GAME);
    }
    // A refusal leaves here, before the warm-ups are stored, the lineup changes are sent or the
    // timer is stopped, so the user can choose again.
    if (!CommitMound()) return;
    CommitWarmUps();
  }
  Lineup_MarkInGame(&g->teams[0]);
  Lineup_MarkInGame(&g->teams[1]);
  Lineup_ApplyDefense();
  Flow_SendLineupChanges(g);
  Dialog_KillFrontEndTimer(this);
  EndDialog(IDOK);
  if (running && (g->screenReason == 1 || g->screenReason == 2))
    Resume();
  else
    g_LineupRefreshPending = 1;
}

void CBullpen_Dialog::Resume() {
  Frame_RedrawBackground();
  Game_ResumeFromScreens();
}

// Escape drops the changes; a game that sent the side here goes on, as it
// does after OK (else it would stay suspended with no screen to leave by).
void CBullpen_Dialog::OnCancel() {
  Dialog_KillFrontEndTimer(this);
  EndDialog(IDCANCEL);
  GameState* g = g_Game;
  if (g != nullptr && Lineup_GameRunning() && (g->screenReason == 1 || g->screenReason == 2)) Resume();
}

int64_t CBullpen_Dialog::WindowProc(int message, int64_t wParam, int64_t lParam) {
  const int code = message - UI_WM_USER;
  if (code == 1128) {
    // Closes without committing the mound, then resumes a waiting game under the same condition as
    // OnCancel.
    Dialog_KillFrontEndTimer(this);
    EndDialog(BULLPEN_ANSWER_PEER_LOST);
    GameState* g = g_Game;
    if (g != nullptr && Lineup_GameRunning() && (g->screenReason == 1 || g->screenReason == 2)) Resume();
    return 1;
  }
  if (code == 1131) return 1;
  return CUiDialog::WindowProc(message, wParam, lParam);
}

void CBullpen_Dialog::ResetPitchingInfo() {
  BullpenInfoPitcher = nullptr;
  std::snprintf(m_infoName, sizeof m_infoName, "< pitcher >");
  if (CUiWnd* w = GetDlgItem(BULLPEN_ID_INFO_NAME)) w->SetWindowText(m_infoName);
  Invalidate();
}

void CBullpen_Dialog::ShowPitcherInfo(CPlayerListCtrl* list, int row) {
  // Resetting first means that each early return below, such as for a row out of range or an
  // unknown name, leaves the panel blank with "< pitcher >".
  ResetPitchingInfo();
  if (list == nullptr || row < 0 || row >= list->GetItemCount() || m_team == nullptr) return;
  char name[LIST_NAME_CHARS + 8];
  ReadName(*list, row, name, sizeof name);
  const int index = Team_FindPlayerByName(m_team, name);
  if (index < 0) return;
  std::snprintf(m_infoName, sizeof m_infoName, "%s", name);
  if (CUiWnd* w = GetDlgItem(BULLPEN_ID_INFO_NAME)) w->SetWindowText(m_infoName);
  BullpenInfoPitcher = &m_team->roster[index];
  Invalidate();
}

CBullpen_Dialog::Panel CBullpen_Dialog::PanelLevels() const {
  Panel panel = {-1, -1, -1, {}};
  // The initializer leaves zeros here, and 0 is a level with a bar of its own; -1 is what marks a
  // pitch the pitcher does not have.
  for (int& v : panel.pitch) v = -1;
  const PlayerRecord* p = BullpenInfoPitcher;
  if (p == nullptr) return panel;
  panel.endurance = Bullpen_BarLevel(Bullpen_Endurance(p));
  PitchingTotals t = {};
  StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, STATS_SITUATION_ANY);
  // Estimates the pitches from the game's totals, 3.4 for each out, hit and walk: 21 outs, 6 hits
  // and 3 walks make 30, or 102 pitches. The counted pitches replace the estimate when they are
  // higher, so a count of 110 would be used instead.
  float pitches = 3.4f * (t.v[PIT_OUTS] + t.v[PIT_H] + t.v[PIT_BB]);
  if ((float)p->pitchCount > pitches) pitches = (float)p->pitchCount;
  panel.fatigue = Bullpen_BarLevel(Bullpen_Freshness(p, pitches));
  if (g_Game != nullptr && g_Game->pitcherWarmUpOn == 1 && m_team != nullptr && InWarmUp(*m_team, p))
    panel.warmUp = Bullpen_BarLevel(p->warmUpLevel);
  // Held to the size of pitchSlots, so a larger count cannot lead the loop past the array.
  const int used = p->pitchTypeCount < (int)PLAYER_PITCH_SLOTS ? (int)p->pitchTypeCount : (int)PLAYER_PITCH_SLOTS;
  for (int c = 1; c <= BULLPEN_PITCH_TYPES; ++c)
    for (int s = 0; s < used; ++s)
      if (p->pitchSlots[s].pitchType == c) {
        panel.pitch[c] = Bullpen_BarLevel(Bullpen_PitchShare(&p->pitchSlots[s]));
        break;
      }
  return panel;
}

void CBullpen_Dialog::OnPaint(CUiPainter& painter) {
  CUiDialog::OnPaint(painter);
  const bool warmUpOn = g_Game != nullptr && g_Game->pitcherWarmUpOn == 1;
  if (warmUpOn) Ui_DrawBitmapAt(this, BULLPEN_WARM_UP_HEADER, 322, 13);
  if (m_team != nullptr) {
    const int alpha = Team_MapIndex(m_team->teamIndex, 0);
    // The mapped index is checked against the table's size before use; a team outside it simply
    // gets no logo.
    if (alpha >= 0 && alpha < TEAM_INDEX_COUNT) Ui_DrawBitmapAt(this, TeamLogoBitmaps[alpha], 547, 15);
  }
  painter.DrawText(m_infoName, kNameRect, GetFont(), Ui_Rgb(255, 255, 255),
                   UI_DT_CENTER | UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_NOPREFIX | UI_DT_END_ELLIPSIS);
  char caption[64] = "Bullpen for ";
  if (m_team != nullptr) {
    char city[TEAM_COMBO_TEXT_CHARS] = "";
    Team_ComboName(Team_MapIndex(m_team->teamIndex, 0), city);
    // The limit leaves room for the closing zero: "Bullpen for " takes 12 of the 64 characters, so
    // at most 51 of the name are added.
    std::strncat(caption, city, sizeof caption - std::strlen(caption) - 1);
  }
  painter.DrawText(caption, UiRect{16, 6, 320, 24}, GetFont(), Ui_Rgb(255, 220, 120),
                   UI_DT_LEFT | UI_DT_VCENTER | UI_DT_SINGLELINE | UI_DT_END_ELLIPSIS);
  const Panel panel = PanelLevels();
  // Endurance stays -1 when no pitcher is chosen, so it answers for fatigue too, which is set
  // along with it. The wells are drawn before the bars, or they would cover them.
  if (panel.endurance >= 0) {
    Ui_DrawBitmapAt(this, BULLPEN_BAR_WELL, 408, 393);
    Ui_DrawBitmapAt(this, BULLPEN_BAR_WELL, 556, 393);
    if (warmUpOn) Ui_DrawBitmapAt(this, BULLPEN_BAR_WELL, 472, 18);
    if (panel.warmUp >= 0) Ui_DrawBitmapAt(this, RatingBarBitmaps[panel.warmUp], 472, 18);
    Ui_DrawBitmapAt(this, RatingBarBitmaps[panel.endurance], 408, 393);
    Ui_DrawBitmapAt(this, RatingBarBitmaps[panel.fatigue], 556, 393);
  }
  for (int c = 1; c <= BULLPEN_PITCH_TYPES; ++c) {
    // A pitch type the pitcher lacks gets the red bar; with no pitcher chosen, all types do.
    if (panel.pitch[c] < 0) {
      Ui_DrawBitmapAt(this, BULLPEN_RED_BAR, BullpenPitchBarX[c], BullpenPitchBarY[c]);
      continue;
    }
    Ui_DrawBitmapAt(this, BULLPEN_BAR_WELL, BullpenPitchBarX[c], BullpenPitchBarY[c]);
    Ui_DrawBitmapAt(this, RatingBarBitmaps[panel.pitch[c]], BullpenPitchBarX[c], BullpenPitchBarY[c]);
  }
  // A double switch mode still set at painting time closes this dialog as if OK were pressed. The
  // mode is reset first so that the next paint does not ask again, and the command is posted, not
  // run here, so painting ends before OnOK starts.
  if (g_DoubleSwitchMode != DOUBLE_SWITCH_NONE) {
    g_DoubleSwitchMode = DOUBLE_SWITCH_NONE;
    PostMessage(UI_WM_COMMAND, Ui_MakeCommand(IDOK, 0), 0);
  }
}
