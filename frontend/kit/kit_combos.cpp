/*
 * Fills, sets and reads combo boxes whose item position is itself the value. The team fill adds
 * one string per index below Ui_TeamComboCount, and the park fill turns positions into park names
 * through Stadium_MapListIndex. Selecting and reading both fall back to position 0.
 */
#include "frontend/kit/kit_combos.h"

#include "frontend/kit/park_tables.h"
#include "frontend/kit/team_tables.h"
#include "frontend/widgets/ui_list_box.h"

void Ui_FillTeamCombo(CUiComboBox* combo) {
  const int count = Ui_TeamComboCount();
  for (int alpha = 0; alpha < count; ++alpha) {
    char name[TEAM_COMBO_TEXT_CHARS], item[TEAM_COMBO_TEXT_CHARS];
    Team_ComboName(alpha, name);
    Ui_MarkHumanTeam(name, alpha, item);
    combo->AddString(item);
  }
}

void Ui_FillStadiumCombo(CUiComboBox* combo) {
  for (int choice = 0; choice < PARK_CHOICES; ++choice)
    combo->AddString(ParkNameTable[Stadium_MapListIndex(choice, STADIUM_MAP_TO_PARK)]);
}

void Ui_AddComboItems(CUiComboBox* combo, const char* const* items, int count) {
  for (int i = 0; i < count; ++i) combo->AddString(items[i]);
}

void Ui_SelectComboItem(CUiComboBox* combo, int value) {
  // The range is the item count at the time of the call, so fill the combo first. In a three-item
  // park combo, PARK_CHOICE_NONE (3) would select item 0.
  combo->SetCurSel(value >= 0 && value < combo->GetCount() ? value : 0);
}

int Ui_ComboSelection(const CUiComboBox& combo) { return combo.GetCurSel() < 0 ? 0 : combo.GetCurSel(); }
