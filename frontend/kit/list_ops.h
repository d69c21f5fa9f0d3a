// The player lists' shared operations that address a list's columns by
// kind (frontend/widgets/player_list.h): clearing the selection, the
// position commands of the line-up screens, the per-inning rate of the
// print-outs, and handing every listed player a role.
#pragma once

class CPlayerListCtrl;

// Clears the selected and focused state of the first selected row, if any.
void List_ClearSelection(CPlayerListCtrl* list);
// The position command on the active player list (ActivePlayerList): the
// selected row takes position (a two-letter code such as "C ", "1B"), the
// first row that held it (the other row, -1 when none) takes the selected
// row's former code. Returns that former code into out (outSize bytes);
// with no active list or no selected row the text is empty, both rows -1
// and the list unchanged.
void List_GetSelectedPlayer(const char* position, int* selectedRow, int* otherRow, char* out, int outSize);
// The same on a given list (what List_GetSelectedPlayer runs).
void List_AssignPosition(CPlayerListCtrl* list, const char* position, int* selectedRow, int* otherRow, char* out,
                         int outSize);
// A "%.3f" text into out: the row's Outs divided by a third of its R (by
// 1/30000 when R is 0 or less). Empty for a bad row or a list showing
// neither column.
void List_FormatPerInningRate(const CPlayerListCtrl* list, int row, char* out, int outSize);
// Gives every listed player (by his Player text, tired mark taken off) the
// role on the team (Team_SetPlayerRoleByName of frontend/kit/player_roles.h).
void List_ReadBattingRows(const CPlayerListCtrl* list, int role, void* team, int teamKind);
// The same, by its other name.
void List_SetRowsRole(const CPlayerListCtrl* list, int role, void* team, int teamKind);
