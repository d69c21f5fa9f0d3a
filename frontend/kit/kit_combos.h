// The team and park combo boxes of the game screens (the toolkit's
// drop-down lists, frontend/widgets/ui_list_box.h). A team combo's item
// positions are alphabetical team indexes (frontend/kit/team_tables.h); a
// park combo's are the park choice's list positions (park_tables.h).
#pragma once

class CUiComboBox;

// Adds the clubs in alphabetical order of their city, each through
// Ui_MarkHumanTeam, then, unless the front end is in season or playoff
// mode, "AL All Stars" and "NL All Stars": 30 or 32 items.
void Ui_FillTeamCombo(CUiComboBox* combo);
// Adds the names of parks 28, 2 and 25, in that order.
void Ui_FillStadiumCombo(CUiComboBox* combo);
// Adds count items in order.
void Ui_AddComboItems(CUiComboBox* combo, const char* const* items, int count);
// Selects item value, or the first item when value is not one of them (a
// damaged record word shows the first choice).
void Ui_SelectComboItem(CUiComboBox* combo, int value);
// The selected position, 0 when none is selected.
int Ui_ComboSelection(const CUiComboBox& combo);
