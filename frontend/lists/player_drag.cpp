// The player lists' drag and drop: the press and drag notices, and the
// drop's moves by the target's mode.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio/api/audio_engine.h"
#include "audio/api/sound.h"
#include "core/game_state.h"
#include "frontend/kit/list_text.h"
#include "frontend/kit/player_roles.h"
#include "frontend/lists/player_list.h"
#include "frontend/widgets/ui_message_box.h"
#include "league/team_game.h"
#include "net/api/net.h"

// These variables describe the one drag under way and are shared by all lists. OnDrop and
// ApplyDrop set them before PerformDrop reads them.
CPlayerListCtrl* DragSourceList = nullptr;
int DragItemIndex = -1;
// Reset to null when a drop is refused, so non-null after a drop means that it was carried out.
CUiWnd* DropTargetWnd = nullptr;
// Nonzero once the game has started: drops are then no longer sent to the peer, and the pitcher's
// row in a line-up opens to the side at bat.
int g_PlayerDropGameStarted = 0;

namespace {
enum { NET_CHOICE_DROP = 0, DEFAULT_PITCHER_ROW = 8 };

// The name text that marks an unfilled spot; it is compared exactly.
const char* const kEmpty = "EMPTY";

// The name in the list may carry the human mark, which is stripped so that the line-up gets the
// plain name.
void MarkUsed(const std::string& listName) {
  char name[LIST_NAME_CHARS * 2];
  Ui_StripHumanMark(listName.c_str(), name, sizeof name);
  Lineup_MarkPlayerUsed(name);
}

void SelectRow(CPlayerListCtrl* list, int row) {
  // Row -1 addresses all rows, so the old selection is cleared before the new one is set.
  list->SetItemState(-1, 0, REPORT_SELECTED | REPORT_FOCUSED);
  list->SetItemState(row, REPORT_SELECTED | REPORT_FOCUSED, REPORT_SELECTED | REPORT_FOCUSED);
}

// Whether the side of a list is at bat in the game under way.
bool SideAtBat(int side) {
  if (g_Game == nullptr || side < 0 || side > 1) return false;
  // Compares team indexes rather than side numbers; the mask keeps the subscript at 0 or 1.
  return g_Game->teams[g_Game->battingSide & 1].teamIndex == g_Game->teams[side].teamIndex;
}
}  // namespace

// Finds the row whose position is "P ", with its trailing space, and falls back to row 8, the
// ninth, when there is none.
int CPlayerListCtrl::FindPitcherRow() const {
  char pos[8];
  for (int i = 0; i < GetItemCount(); i++) {
    GetItemText(i, ColumnOfKind(PLK_POS), pos, sizeof pos);
    if (std::strcmp(pos, "P ") == 0) return i;
  }
  return DEFAULT_PITCHER_ROW;
}

// Fills every kind, leaving blank those the list has no column for, so the texts can be indexed by
// kind without checks.
void CPlayerListCtrl::ReadTexts(int item, std::string out[PLAYER_LIST_KINDS]) const {
  char text[260];
  for (int k = 0; k < PLAYER_LIST_KINDS; k++) {
    out[k].clear();
    if (ColumnOfKind(k) >= 0 && GetItemText(item, ColumnOfKind(k), text, sizeof text) >= 0) out[k] = text;
  }
}

// Leaves the position out, so it stays with the row unless the caller moves it too, as the swap
// does within a line-up.
void CPlayerListCtrl::WriteTexts(int item, const std::string texts[PLAYER_LIST_KINDS]) {
  for (int k = 0; k < PLAYER_LIST_KINDS; k++)
    if (k != PLK_POS && ColumnOfKind(k) >= 0) SetItemText(item, ColumnOfKind(k), texts[k].c_str());
}

bool CPlayerListCtrl::SameColumnsAs(const CPlayerListCtrl* other) const {
  return std::memcmp(columnOfKind_, other->columnOfKind_, sizeof columnOfKind_) == 0;
}

void CPlayerListCtrl::OnLButtonDown(int flags, UiPoint p) {
  Audio_ServiceStreams();
  CSortListCtrl::OnLButtonDown(flags, p);
  DragSourceList = this;
  if (GetParent() != nullptr) Ui_PostMouseNotice(GetParent(), UI_WM_LBUTTONDOWN);
}

void CPlayerListCtrl::OnBeginDrag(int item, UiPoint p) {
  if (!IsDragEnabled()) return;
  ActivePlayerList = nullptr;
  DragItemIndex = item;
  m_dropItem = -1;
  DragSourceList = this;
  DropTargetWnd = this;
  CSortListCtrl::OnBeginDrag(item, p);
}

void CPlayerListCtrl::OnDrop(CUiReportList* target, int, int dragRow, int dropRow) {
  // Gives null when the target is another kind of list, and the drop ends there.
  CPlayerListCtrl* list = dynamic_cast<CPlayerListCtrl*>(target);
  DragSourceList = this;
  DragItemIndex = dragRow;
  DropTargetWnd = list;
  if (list == nullptr) return;
  m_dropItem = dropRow;
  if (!PerformDrop()) {
    DropTargetWnd = nullptr;
    return;
  }
  if (list->GetParent() != nullptr) Ui_PostMouseNotice(list->GetParent(), UI_WM_LBUTTONUP);
  // A line-up's drop before the game reaches the peer, who replays it.
  if (g_Game != nullptr && g_Game->networkGame && m_sendsNetworkDrops && !g_PlayerDropGameStarted &&
      DropTargetWnd != nullptr && m_dropItem != -1)
    NetSync_SendChoice(NET_CHOICE_DROP, GetDlgCtrlID(), DragItemIndex, list->GetDlgCtrlID(), m_dropItem);
}

// Makes the same move as OnDrop from given row numbers, but sends nothing to the peer, so a drop
// replayed through it is not sent back.
int CPlayerListCtrl::ApplyDrop(int dragRow, CPlayerListCtrl* target, int dropRow) {
  m_dropItem = dropRow;
  DragItemIndex = dragRow;
  DragSourceList = this;
  DropTargetWnd = target;
  if (target == nullptr || !PerformDrop()) {
    DropTargetWnd = nullptr;
    return 0;
  }
  if (target->GetParent() != nullptr) Ui_PostMouseNotice(target->GetParent(), UI_WM_LBUTTONUP);
  return 1;
}

// Carries out the drop described by the shared variables. Every refusal comes before the first
// change, so a result of 0 leaves both lists as they were.
int CPlayerListCtrl::PerformDrop() {
  CPlayerListCtrl* source = DragSourceList;
  CPlayerListCtrl* target = dynamic_cast<CPlayerListCtrl*>(DropTargetWnd);
  const int s = DragItemIndex;
  if (s < 0 || source == nullptr || target == nullptr || s >= source->GetItemCount()) return 0;
  int mode = -1;
  // Only lists registered as targets of this one accept a drop, and the entry found decides the
  // mode.
  if (DropTargets_Find(DropTargets(), target, &mode) < 0) return 0;
  // Texts move by column: lists of other columns would put them under
  // other headings. A pitcher switched into a batting order (the double
  // switch's pitcher list shows pitching columns) moves his name alone.
  const bool pitcherSwitch = mode == DropPitcherSwitch || mode == DropPitcherSwitchInGame;
  if (!pitcherSwitch && !source->SameColumnsAs(target)) return 0;
  // A negative row means the drop hit no row. Only the insert mode can use that, by appending.
  const int t = m_dropItem;
  if (t >= target->GetItemCount()) return 0;
  std::string from[PLAYER_LIST_KINDS], to[PLAYER_LIST_KINDS];
  source->ReadTexts(s, from);
  if (t >= 0) target->ReadTexts(t, to);
  else
    for (std::string& text : to) text.clear();
  // The pitcher's row of a line-up takes no drop, except during the game while that side is at
  // bat.
  if (target->m_role == PLAYER_ROLE_LINEUP && to[PLK_POS] == "P " &&
      (!g_PlayerDropGameStarted || !SideAtBat(m_side))) {
    g_PlayerListRefusals++;
    Audio_Play(0, 3, 0, nullptr, 0.0f);
    return 0;
  }
  if (mode == DropEmptyOnly) {
    if (to[PLK_PLAYER] != kEmpty) {
      Ui_MessageBox(this, "You can only move a player to an EMPTY spot.", "", UI_MB_OK);
      return 0;
    }
    mode = DropReplace;
  }
  // Swapping with an EMPTY row would carry the EMPTY back to the source list, so the player
  // replaces it and his old row goes away.
  if (to[PLK_PLAYER] == kEmpty && source != target && from[PLK_PLAYER] != "PITCHER SLOT") mode = DropReplace;
  switch (mode) {
    case DropPitcherSwitch:
    case DropPitcherSwitchInGame: {
      if (t < 0) return 0;
      DragSourceList = target;
      // Looked up before "P " is written to the drop row, which the search could otherwise find
      // first. With the pitcher in row 8 and a drop on the left fielder in row 2, row 2 gets the
      // new name and "P ", and row 8 gets the left fielder's position.
      DragItemIndex = target->FindPitcherRow();
      const int posColumn = target->ColumnOfKind(PLK_POS);
      target->SetItemText(t, target->ColumnOfKind(PLK_PLAYER), from[PLK_PLAYER].c_str());
      target->SetItemText(DragItemIndex, posColumn, to[PLK_POS].c_str());
      target->SetItemText(t, posColumn, "P ");
      MarkUsed(to[PLK_PLAYER]);
      return 1;
    }
    case DropSwap: {
      if (t < 0) return 0;
      // Both rows were read beforehand, so the first write loses nothing that the second needs.
      source->WriteTexts(s, to);
      target->WriteTexts(t, from);
      const int posColumn = ColumnOfKind(PLK_POS);
      // Within one line-up the positions follow the players, so only the batting order changes.
      if (source == target && (source->m_role == PLAYER_ROLE_LINEUP || source->m_role == PLAYER_ROLE_SWAP)) {
        source->SetItemText(s, posColumn, to[PLK_POS].c_str());
        target->SetItemText(t, posColumn, from[PLK_POS].c_str());
      } else if (source != target && source->m_role == PLAYER_ROLE_LINEUP) {
        // A player leaving the line-up takes his position along, while the row he left keeps its
        // own position for the man who replaces him.
        target->SetItemText(t, posColumn, from[PLK_POS].c_str());
      }
      SelectRow(target, t);
      return 1;
    }
    case DropInsert: {
      int row = t;
      // The source row is deleted before the insert, so in the same list the end moves up by one:
      // with 5 rows the moved one goes in at 4.
      if (row < 0) row = target->GetItemCount() == 0 ? 0 : target->GetItemCount() - (source == target ? 1 : 0);
      source->DeleteItem(s);
      PlayerListRow* moved = new PlayerListRow(row, from[PLK_PLAYER].c_str(), from[PLK_POS].c_str());
      for (int k = 0; k < PLAYER_LIST_KINDS; k++) {
        if (PlayerList_IsTextKind(k)) {
          if (k != PLK_PLAYER && k != PLK_POS) moved->SetText(k, from[k].c_str());
        } else if (source->ColumnOfKind(k) >= 0) {
          // The row is rebuilt from the texts read earlier, so numbers are parsed back: " .300"
          // becomes 0.3.
          moved->SetValue(k, k == PLK_ID ? (float)std::atoi(from[k].c_str()) : (float)std::atof(from[k].c_str()));
        }
      }
      const int item = target->InsertRow(row, moved);
      if (item >= 0) SelectRow(target, item);
      return 1;
    }
    case DropReplace: {
      // Replacing a row by itself would delete it, so that is refused, as is a drop on no row.
      if (t < 0 || (source == target && s == t)) return 0;
      source->DeleteItem(s);
      if (to[PLK_PLAYER] != kEmpty) MarkUsed(to[PLK_PLAYER]);
      // A row above the drop row in the same list moved it up by one.
      const int row = source == target && s < t ? t - 1 : t;
      target->WriteTexts(row, from);
      SelectRow(target, row);
      return 1;
    }
    default:
      // Other modes move nothing here but count as accepted, so the caller still posts its notice
      // to the target's parent.
      return 1;
  }
}
