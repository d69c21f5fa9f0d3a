// What the player lists' tests read back: the texts of one kind's column,
// row by row.
#pragma once
#include <string>
#include <vector>

#include "frontend/lists/player_list.h"

inline std::vector<std::string> ListColumnTexts(const CPlayerListCtrl& list, int kind) {
  std::vector<std::string> out;
  char t[64];
  for (int i = 0; i < list.GetItemCount(); i++) {
    list.GetItemText(i, list.ColumnOfKind(kind), t, sizeof t);
    out.push_back(t);
  }
  return out;
}
