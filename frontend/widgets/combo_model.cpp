/*
 * Runs a combo box's choice and drop state on top of a ListBoxModel. Item calls pass straight to
 * the list; key and mouse calls either move the list's caret while it is dropped or go through
 * Choose, which sets the selection and reports a change. Combo_Init puts the list in
 * single-selection mode, without which ListBox_SetCurSel refuses every index.
 */
#include "frontend/widgets/combo_model.h"

#include <algorithm>

namespace {
// Chooses index (a valid item): 1 when the choice changed.
int Choose(ComboModel* m, int index) {
  // The old choice is read before it is overwritten, so picking the chosen item again answers 0.
  int before = ListBox_GetCurSel(&m->list);
  ListBox_SetCurSel(&m->list, index);
  return before != index ? 1 : 0;
}

// The item a closed box's key moves the choice to, from the choice.
int KeyTarget(const ComboModel* m, int key, int from) {
  int n = ListBox_GetCount(&m->list);
  // A page keeps one row in common with the last: 8 rows shown move 7 items, and a single row
  // still moves 1.
  int page = std::max(1, m->list.rowsShown - 1);
  int start = from < 0 ? 0 : from;
  switch (key) {
    case LISTBOX_KEY_UP: return from < 0 ? 0 : std::max(0, from - 1);
    case LISTBOX_KEY_DOWN: return from < 0 ? 0 : std::min(n - 1, from + 1);
    case LISTBOX_KEY_PAGE_UP: return std::max(0, start - page);
    case LISTBOX_KEY_PAGE_DOWN: return std::min(n - 1, start + page);
    case LISTBOX_KEY_HOME: return 0;
    case LISTBOX_KEY_END: return n - 1;
    default: return COMBO_ERR;
  }
}
}  // namespace

void Combo_Init(ComboModel* m, int sorted, int droppedRows) {
  *m = ComboModel{};
  ListBox_Init(&m->list, LISTBOX_SINGLE, sorted, droppedRows > 0 ? droppedRows : COMBO_DROPPED_ROWS);
}

int Combo_AddString(ComboModel* m, const char* text) { return ListBox_AddString(&m->list, text); }
int Combo_InsertString(ComboModel* m, int index, const char* text) { return ListBox_InsertString(&m->list, index, text); }
int Combo_DeleteString(ComboModel* m, int index) { return ListBox_DeleteString(&m->list, index); }
void Combo_ResetContent(ComboModel* m) {
  ListBox_ResetContent(&m->list);
  m->dropped = 0;
}
int Combo_GetCount(const ComboModel* m) { return ListBox_GetCount(&m->list); }
int Combo_GetLBText(const ComboModel* m, int index, char* out, int size) {
  return ListBox_GetText(&m->list, index, out, size);
}
int Combo_SetItemData(ComboModel* m, int index, intptr_t data) { return ListBox_SetItemData(&m->list, index, data); }
intptr_t Combo_GetItemData(const ComboModel* m, int index) { return ListBox_GetItemData(&m->list, index); }
int Combo_FindStringExact(const ComboModel* m, int start, const char* text) {
  return ListBox_FindStringExact(&m->list, start, text);
}

int Combo_SetCurSel(ComboModel* m, int index) {
  int result = ListBox_SetCurSel(&m->list, index);
  // For a bad index ListBox_SetCurSel clears the selection but leaves the caret, so that is reset
  // here.
  if (result == COMBO_ERR) m->list.caret = COMBO_ERR;
  return result;
}

int Combo_GetCurSel(const ComboModel* m) { return ListBox_GetCurSel(&m->list); }

const char* Combo_Text(const ComboModel* m) {
  int choice = Combo_GetCurSel(m);
  return choice >= 0 ? m->list.items[choice].text.c_str() : "";
}

void Combo_ShowDropDown(ComboModel* m, int on) {
  m->dropped = on != 0 && Combo_GetCount(m) > 0 ? 1 : 0;
  if (!m->dropped) return;
  // Drops the caret an earlier hover or arrow key left behind. With no choice it becomes -1, which
  // ListBox_ShowCaret ignores.
  m->list.caret = Combo_GetCurSel(m);
  ListBox_ShowCaret(&m->list);
}

void Combo_ClickBox(ComboModel* m) { Combo_ShowDropDown(m, !m->dropped); }

int Combo_ClickList(ComboModel* m, int index) {
  if (!m->dropped) return 0;
  // Closing comes before the index test, so a click outside still closes the list.
  m->dropped = 0;
  if (index < 0 || index >= Combo_GetCount(m)) return 0;
  return Choose(m, index);
}

void Combo_Hover(ComboModel* m, int index) {
  if (m->dropped && index >= 0 && index < Combo_GetCount(m)) m->list.caret = index;
}

int Combo_Key(ComboModel* m, int key, char letter) {
  int n = Combo_GetCount(m);
  if (n == 0) return 0;
  if (letter != 0) {
    char prefix[2] = {letter, '\0'};
    // The search starts after this item and wraps, so repeating a letter steps through its items:
    // with Ash, Cub and Cow, C goes from 1 to 2 and then back to 1.
    int from = m->dropped ? m->list.caret : Combo_GetCurSel(m);
    int hit = ListBox_FindString(&m->list, from, prefix);
    if (hit < 0) return 0;
    if (!m->dropped) return Choose(m, hit);
    Combo_Hover(m, hit);
    ListBox_ShowCaret(&m->list);
    return 0;
  }
  if (key == COMBO_KEY_F4 || key == COMBO_KEY_ALT_DOWN) {
    // F4 on an open list takes the caret's item as Return does; Alt+Down there only puts the caret
    // back on the choice.
    if (m->dropped && key == COMBO_KEY_F4) return Combo_ClickList(m, m->list.caret);
    Combo_ShowDropDown(m, 1);
    return 0;
  }
  if (key == COMBO_KEY_RETURN) return m->dropped ? Combo_ClickList(m, m->list.caret) : 0;
  if (key == COMBO_KEY_ESCAPE) {
    m->dropped = 0;
    return 0;
  }
  if (!m->dropped) {
    int to = KeyTarget(m, key, Combo_GetCurSel(m));
    // A key KeyTarget doesn't know gives a negative target and changes nothing.
    return to >= 0 ? Choose(m, to) : 0;
  }
  int to = KeyTarget(m, key, m->list.caret);
  if (to >= 0) {
    m->list.caret = to;
    ListBox_ShowCaret(&m->list);
  }
  return 0;
}
