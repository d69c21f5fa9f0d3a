// "Customize Header": which columns a table shows and in which order. Entries
// (a column's name with a word of the caller's) move between the free
// columns and the shown columns, several at a time ("Add ->", "<- Remove",
// or a double click), and one shown column at a time moves up or down. OK
// is enabled after each change and disabled when nothing is left shown.
// No game screen opens it; the caller fills both lists before it runs and
// reads the shown list's order after OK.
#pragma once
#include <cstdint>

#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_list_box.h"

enum {
  IDD_CUSTOMIZE_HEADER = 161,
  IDC_HEADER_FREE = 1014, IDC_HEADER_SHOWN = 1009, IDC_HEADER_ADD = 1010, IDC_HEADER_REMOVE = 1011,
  IDC_HEADER_UP = 1012, IDC_HEADER_DOWN = 1013, IDC_HEADER_RESET = 3,
};

class CCustomizeHeader_Dialog : public CUiDialog {
 public:
  // What the lists start with: columns[i] with values[i], the first
  // shownCount shown, the rest free.
  CCustomizeHeader_Dialog(const char* const* columns, const intptr_t* values, int count, int shownCount,
                          CUiWnd* parent);
  bool OnInitDialog() override;
  int OnCommand(int id, int code, CUiWnd* from) override;

  void OnAdd();
  void OnRemove();
  void OnMoveUp();
  void OnMoveDown();
  void UpdateShownButtons();
  void UpdateAddButton();

  CUiListBox freeList, shownList;

 private:
  // Moves the selected entries of from to the end of to, the last first.
  static bool MoveSelected(CUiListBox* from, CUiListBox* to);
  void Move(int step);
  void Enable(int id, bool on);
  const char* const* columns_;
  const intptr_t* values_;
  int count_, shownCount_;
};
