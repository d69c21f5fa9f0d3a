/*
 * Works on player lists through column kinds, so the code does not depend on the order in which a
 * list shows its columns. The position command swaps codes between two rows of the list text, the
 * rate is computed from the text of two cells, and the role pass hands names read from the rows to
 * Team_SetPlayerRoleByName.
 */
#include "frontend/kit/list_ops.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/kit/list_text.h"
#include "frontend/kit/player_roles.h"
#include "frontend/lists/player_list.h"

void List_ClearSelection(CPlayerListCtrl* list) {
  if (list == nullptr) return;
  // A search from -1 starts at the first row. One row is cleared per call, so further selected
  // rows would stay selected.
  const int row = list->GetNextItem(-1, REPORT_NEXT_SELECTED);
  if (row >= 0) list->SetItemState(row, 0, REPORT_SELECTED | REPORT_FOCUSED);
}

void List_AssignPosition(CPlayerListCtrl* list, const char* position, int* selectedRow, int* otherRow, char* out,
                         int outSize) {
  *selectedRow = -1;
  *otherRow = -1;
  // The outputs are reset before the checks, so an early return leaves both rows at -1 and the
  // text empty.
  if (outSize > 0) out[0] = '\0';
  if (list == nullptr || position == nullptr) return;
  const int selected = list->GetNextItem(-1, REPORT_NEXT_SELECTED);
  if (selected < 0) return;
  *selectedRow = selected;
  const int posColumn = list->ColumnOfKind(PLK_POS);
  char text[64];
  // The search runs before anything is written; afterwards the selected row would also match the
  // position. The comparison is exact, so the blank in "C " counts.
  for (int i = 0; i < list->GetItemCount(); i++) {
    list->GetItemText(i, posColumn, text, sizeof text);
    if (std::strcmp(text, position) == 0) {
      *otherRow = i;
      break;
    }
  }
  char former[64];
  list->GetItemText(selected, posColumn, former, sizeof former);
  list->SetItemText(selected, posColumn, position);
  // Completes the swap: if the selected row held "2B" and takes "SS", the row that held "SS" now
  // gets "2B". When the selected row is itself the first holder, both writes put back the same
  // code.
  if (*otherRow >= 0) list->SetItemText(*otherRow, posColumn, former);
  if (outSize > 0) std::snprintf(out, (size_t)outSize, "%s", former);
}

void List_GetSelectedPlayer(const char* position, int* selectedRow, int* otherRow, char* out, int outSize) {
  List_AssignPosition(ActivePlayerList, position, selectedRow, otherRow, out, outSize);
}

void List_FormatPerInningRate(const CPlayerListCtrl* list, int row, char* out, int outSize) {
  if (outSize <= 0) return;
  out[0] = '\0';
  if (list == nullptr || row < 0 || row >= list->GetItemCount()) return;
  const int rColumn = list->ColumnOfKind(PLK_R), outsColumn = list->ColumnOfKind(PLK_OUTS);
  // One missing column is enough to leave the text empty.
  if (rColumn < 0 || outsColumn < 0) return;
  char r[64], outs[64];
  list->GetItemText(row, rColumn, r, sizeof r);
  list->GetItemText(row, outsColumn, outs, sizeof outs);
  const double runs = std::atof(r);
  // The small divisor avoids dividing by zero. R 6 with Outs 27 gives 27 / 2 = "13.500"; R 0 with
  // Outs 27 gives 27 * 30000 = "810000.000". Text that is not a number reads as 0.
  const double divisor = runs <= 0.0 ? 1.0 / 30000.0 : runs / 3.0;
  std::snprintf(out, (size_t)outSize, "%.3f", std::atof(outs) / divisor);
}

void List_ReadBattingRows(const CPlayerListCtrl* list, int role, void* team, int teamKind) {
  if (list == nullptr) return;
  const int nameColumn = list->ColumnOfKind(PLK_PLAYER);
  char text[LIST_NAME_CHARS * 2], name[LIST_NAME_CHARS * 2];
  for (int i = 0; i < list->GetItemCount(); i++) {
    list->GetItemText(i, nameColumn, text, sizeof text);
    // The role lookup compares whole names, so a tired player would not be found with the mark
    // still on.
    Ui_StripHumanMark(text, name, sizeof name);
    Team_SetPlayerRoleByName(name, role, team, teamKind);
  }
}

void List_SetRowsRole(const CPlayerListCtrl* list, int role, void* team, int teamKind) {
  List_ReadBattingRows(list, role, team, teamKind);
}
