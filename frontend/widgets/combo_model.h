// The model of a drop-down-list combo box (a closed box showing the chosen
// item, and a list dropped below it to choose from), apart from any window.
// Its items live in the dropped list's model (frontend/widgets/list_box_model.h,
// single selection); the choice is that list's selection, and while the
// list is dropped its caret is the item under the mouse or the arrow keys.
//
// Closed: Up/Down/Home/End/Page keys and letters (the next item starting
// with the letter) change the choice at once; F4 or Alt+Down drop the list.
// Dropped: the keys move the caret; Return (or a click on an item) chooses
// it and closes, Escape (or a click outside) closes with the choice kept.
// Every call that can change the choice answers 1 when it did (the screen
// then hears of a selection change), else 0.
#pragma once
#include <cstdint>

#include "frontend/widgets/list_box_model.h"

enum { COMBO_ERR = LISTBOX_ERR, COMBO_DROPPED_ROWS = 8 };
// Keys the combo understands beyond the list's (ListBoxKey).
// (the toolkit's key codes; Alt+Down is the Down key's code with 0x1000).
enum { COMBO_KEY_RETURN = 0x0D, COMBO_KEY_ESCAPE = 0x1B, COMBO_KEY_F4 = 0x73, COMBO_KEY_ALT_DOWN = 0x1028 };

struct ComboModel {
  ListBoxModel list;  // the items and the choice
  int dropped = 0;    // 1 while the list is shown
};

// droppedRows: items the dropped list shows at once before it scrolls.
void Combo_Init(ComboModel* m, int sorted, int droppedRows);

int Combo_AddString(ComboModel* m, const char* text);
int Combo_InsertString(ComboModel* m, int index, const char* text);
int Combo_DeleteString(ComboModel* m, int index);
void Combo_ResetContent(ComboModel* m);
int Combo_GetCount(const ComboModel* m);
int Combo_GetLBText(const ComboModel* m, int index, char* out, int size);
int Combo_SetItemData(ComboModel* m, int index, intptr_t data);
intptr_t Combo_GetItemData(const ComboModel* m, int index);
int Combo_FindStringExact(const ComboModel* m, int start, const char* text);
// The choice: -1 none. SetCurSel with a bad index clears it (COMBO_ERR).
int Combo_SetCurSel(ComboModel* m, int index);
int Combo_GetCurSel(const ComboModel* m);
// The chosen item's text (empty with none).
const char* Combo_Text(const ComboModel* m);

// Drops or closes the list; dropping puts the caret on the choice.
void Combo_ShowDropDown(ComboModel* m, int on);
// A click on the closed box toggles the list.
void Combo_ClickBox(ComboModel* m);
// A click on item index of the dropped list (COMBO_ERR: outside it).
int Combo_ClickList(ComboModel* m, int index);
// The item under the mouse in the dropped list.
void Combo_Hover(ComboModel* m, int index);
// A key (ListBoxKey or COMBO_KEY_*), or a typed letter (letter non-zero).
int Combo_Key(ComboModel* m, int key, char letter);
