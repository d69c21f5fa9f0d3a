/*
 * Runs the dialog that sorts columns into a free and a shown list, with the two list boxes
 * themselves as the only record of the current choice. OnInitDialog fills them from the caller's
 * arrays, and OnCommand turns clicks, double clicks and selection changes into moves or button
 * updates. Each move carries an entry's text and its data word together, then re-enables the
 * buttons that the new state allows.
 */
#include "frontend/lists/customize_header.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {
// The toolkit draws no mnemonic underlines, so the labels carry no '&'.
const UiDialogItem kItems[] = {
    {UI_KIND_STATIC, UI_ID_STATIC, "Free columns:", 7, 7, 90, 8, 0, 0},
    {UI_KIND_CUSTOM, IDC_HEADER_FREE, nullptr, 7, 18, 90, 110, UI_WS_TABSTOP | UI_LBS_EXTENDEDSEL, 0},
    {UI_KIND_BUTTON, IDC_HEADER_ADD, "Add ->", 104, 30, 56, 14, UI_WS_TABSTOP, 0},
    {UI_KIND_BUTTON, IDC_HEADER_REMOVE, "<- Remove", 104, 50, 56, 14, UI_WS_TABSTOP, 0},
    {UI_KIND_STATIC, UI_ID_STATIC, "Shown columns and order:", 167, 7, 110, 8, 0, 0},
    {UI_KIND_CUSTOM, IDC_HEADER_SHOWN, nullptr, 167, 18, 90, 110, UI_WS_TABSTOP | UI_LBS_EXTENDEDSEL, 0},
    {UI_KIND_BUTTON, IDC_HEADER_UP, "Move Up", 264, 30, 56, 14, UI_WS_TABSTOP, 0},
    {UI_KIND_BUTTON, IDC_HEADER_DOWN, "Move Down", 264, 50, 56, 14, UI_WS_TABSTOP, 0},
    {UI_KIND_BUTTON, IDC_HEADER_RESET, "Reset", 264, 80, 56, 14, UI_WS_TABSTOP, 0},
    {UI_KIND_BUTTON, IDOK, "OK", 150, 136, 56, 14, UI_WS_TABSTOP | UI_BS_DEFPUSHBUTTON, 0},
    {UI_KIND_BUTTON, IDCANCEL, "Cancel", 212, 136, 56, 14, UI_WS_TABSTOP, 0},
};
const UiDialogTemplate kTemplate = {IDD_CUSTOMIZE_HEADER, "customize header 161", 0, 0, 328, 158, "MS Sans Serif", 8,
                                    UI_DS_CENTER, "Customize Header", kItems, (int)(sizeof kItems / sizeof *kItems)};
}  // namespace

// Keeps only the pointers to columns and values, so both arrays must stay valid until OnInitDialog
// has read them.
CCustomizeHeader_Dialog::CCustomizeHeader_Dialog(const char* const* columns, const intptr_t* values, int count,
                                                 int shownCount, CUiWnd* parent)
    : CUiDialog(&kTemplate, parent), columns_(columns), values_(values), count_(count), shownCount_(shownCount) {
  Bind(IDC_HEADER_FREE, &freeList);
  Bind(IDC_HEADER_SHOWN, &shownList);
}

bool CCustomizeHeader_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  for (int i = 0; i < count_; i++) {
    CUiListBox* list = i < shownCount_ ? &shownList : &freeList;
    const int at = list->AddString(columns_[i]);
    // at is the position in the receiving list, not i: with two columns shown, column 2 becomes
    // the first free entry. Without values, each entry carries 0.
    list->SetItemData(at, values_ != nullptr ? values_[i] : 0);
  }
  UpdateAddButton();
  UpdateShownButtons();
  Enable(IDOK, shownList.GetCount() > 0);
  return true;
}

int CCustomizeHeader_Dialog::OnCommand(int id, int code, CUiWnd* from) {
  if (code == UI_BN_CLICKED) {
    switch (id) {
      case IDC_HEADER_ADD: OnAdd(); return 1;
      case IDC_HEADER_REMOVE: OnRemove(); return 1;
      case IDC_HEADER_UP: OnMoveUp(); return 1;
      case IDC_HEADER_DOWN: OnMoveDown(); return 1;
      case IDC_HEADER_RESET: return 1;
      default: break;
    }
  }
  if (id == IDC_HEADER_SHOWN && code == UI_CBN_SELCHANGE) return UpdateShownButtons(), 1;
  if (id == IDC_HEADER_FREE && code == UI_CBN_SELCHANGE) return UpdateAddButton(), 1;
  if (id == IDC_HEADER_SHOWN && code == UI_CBN_DBLCLK) return OnRemove(), 1;
  if (id == IDC_HEADER_FREE && code == UI_CBN_DBLCLK) return OnAdd(), 1;
  // Whatever isn't handled above, OK and Cancel included, goes to the base dialog.
  return CUiDialog::OnCommand(id, code, from);
}

void CCustomizeHeader_Dialog::Enable(int id, bool on) {
  CUiWnd* button = GetDlgItem(id);
  // Calls EnableWindow only on a real change; an id without a control is ignored.
  if (button != nullptr && button->IsWindowEnabled() != on) button->EnableWindow(on);
}

bool CCustomizeHeader_Dialog::MoveSelected(CUiListBox* from, CUiListBox* to) {
  const int n = from->GetSelCount();
  if (n <= 0) return false;
  std::vector<int> selected((size_t)n);
  const int got = from->GetSelItems(selected.data(), n);
  selected.resize((size_t)std::max(0, got));
  // Works from the highest index down, because each deletion shifts the entries after it and would
  // make later indexes wrong. As a result, entries 1 and 3 arrive at the other list as 3, then 1.
  std::sort(selected.begin(), selected.end(), std::greater<int>());
  char text[256];
  for (int index : selected) {
    from->GetText(index, text, sizeof text);
    // Text and data have to be read before the deletion, after which the index names another entry
    // or none.
    const intptr_t value = from->GetItemData(index);
    from->DeleteString(index);
    const int at = to->AddString(text);
    to->SetItemData(at, value);
  }
  return true;
}

void CCustomizeHeader_Dialog::OnAdd() {
  // With nothing selected, no entry moves and the buttons stay as they are.
  if (!MoveSelected(&freeList, &shownList)) return;
  Enable(IDOK, true);
  Enable(IDC_HEADER_ADD, freeList.GetSelCount() > 0 && freeList.GetCount() > 0);
}

void CCustomizeHeader_Dialog::OnRemove() {
  if (!MoveSelected(&shownList, &freeList)) return;
  Enable(IDOK, true);
  UpdateShownButtons();
  // Overrides the enabling above once the last shown column is gone, so OK can't confirm an empty
  // table.
  if (shownList.GetCount() == 0) Enable(IDOK, false);
}

void CCustomizeHeader_Dialog::Move(int step) {
  // Moving needs exactly one selected entry; the position itself is taken from the caret.
  if (shownList.GetSelCount() != 1) return;
  Enable(IDOK, true);
  const int from = shownList.GetCaretIndex(), to = from + step;
  // An entry at either end stays where it is.
  if (from < 0 || to < 0 || to >= shownList.GetCount()) return;
  char text[256];
  shownList.GetText(from, text, sizeof text);
  const intptr_t value = shownList.GetItemData(from);
  shownList.DeleteString(from);
  // to fits both directions although the entry is already deleted: moving B down in A B C D leaves
  // A C D, and inserting at 2 gives A C B D.
  shownList.InsertString(to, text);
  shownList.SetItemData(to, value);
  // Clears the selection, then selects the moved entry and puts the caret on it, so that repeated
  // clicks keep moving the same column.
  shownList.SetSel(-1, 0);
  shownList.SetSel(to, 1);
  shownList.SetCaretIndex(to);
  UpdateShownButtons();
}

void CCustomizeHeader_Dialog::OnMoveUp() { Move(-1); }
void CCustomizeHeader_Dialog::OnMoveDown() { Move(1); }

// Remove accepts several selected entries, while the move buttons need a single one with room in
// their direction. In a list of three, caret 0 allows only Down and caret 2 only Up.
void CCustomizeHeader_Dialog::UpdateShownButtons() {
  const int count = shownList.GetCount(), selected = shownList.GetSelCount(), caret = shownList.GetCaretIndex();
  const bool any = count > 0 && selected > 0;
  Enable(IDC_HEADER_REMOVE, any);
  Enable(IDC_HEADER_DOWN, any && selected == 1 && caret < count - 1);
  Enable(IDC_HEADER_UP, any && selected == 1 && caret > 0);
}

void CCustomizeHeader_Dialog::UpdateAddButton() {
  Enable(IDC_HEADER_ADD, freeList.GetSelCount() > 0 && freeList.GetCount() > 0);
}
