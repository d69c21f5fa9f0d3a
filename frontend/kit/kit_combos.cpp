#include "frontend/kit/kit_combos.h"

#include "frontend/kit/park_tables.h"
#include "frontend/kit/team_tables.h"
#include "frontend/widgets/combo_model.h"

void Ui_FillTeamCombo(ComboModel* combo) {
  const int count = Ui_TeamComboCount();
  for (int alpha = 0; alpha < count; ++alpha) {
    char name[TEAM_COMBO_TEXT_CHARS], item[TEAM_COMBO_TEXT_CHARS];
    Team_ComboName(alpha, name);
    Ui_MarkHumanTeam(name, alpha, item);
    Combo_AddString(combo, item);
  }
}

void Ui_FillStadiumCombo(ComboModel* combo) {
  for (int choice = 0; choice < PARK_CHOICES; ++choice)
    Combo_AddString(combo, ParkNameTable[Stadium_MapListIndex(choice, STADIUM_MAP_TO_PARK)]);
}
