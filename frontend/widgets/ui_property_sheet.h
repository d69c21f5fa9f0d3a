// A property sheet: pages (dialogs of their own templates) under a row of
// tabs, one shown at a time, with OK and Cancel and no Apply. A page's
// window is made, and its OnInitDialog run, the first time the page is
// shown (the start page when the sheet opens); switching pages hides and
// shows them. OK gives every page that was shown its OnOK, then ends the
// sheet with IDOK; Cancel likewise with OnCancel and IDCANCEL.
#pragma once
#include <vector>

#include "frontend/widgets/property_sheet_model.h"
#include "frontend/widgets/ui_dialog.h"

class CUiPropertyPage : public CUiDialog {
 public:
  // tmpl's caption is the tab's text.
  explicit CUiPropertyPage(const UiDialogTemplate* tmpl) : CUiDialog(tmpl, nullptr) {}
  // The sheet owns its pages' lives: a page never deletes itself.
  void PostNcDestroy() override {}
  // The sheet's OK and Cancel reach the shown pages: the page's window
  // stays for the sheet to close.
  void OnOK() override {}
  void OnCancel() override {}
};

enum { UI_SHEET_TAB_H = 22, UI_SHEET_MARGIN = 6, UI_SHEET_BUTTON_W = 84, UI_SHEET_BUTTON_H = 23 };

class CUiPropertySheet : public CUiDialog {
 public:
  CUiPropertySheet(const char* caption, CUiWnd* parent);
  // Pages in tab order (they must outlive the sheet's run).
  void AddPage(CUiPropertyPage* page);
  // The page the sheet opens on.
  void SetActivePage(int index);
  int GetActiveIndex() const { return model_.active; }
  CUiPropertyPage* GetPage(int index) const;
  int GetPageCount() const { return static_cast<int>(pages_.size()); }
  // Runs the sheet: IDOK or IDCANCEL (-1 with no page).
  int DoModal();
  // Shows a page (making it the first time): false for a bad index.
  bool ShowPage(int index);
  PropertySheetModel* Model() { return &model_; }
  // The tab row's and the pages' rectangles in the client.
  UiRect TabRect(int index) const;
  UiRect PageRect() const;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnPaint(CUiPainter& painter) override;
  void OnLButtonDown(int flags, UiPoint p) override;

 private:
  std::vector<CUiPropertyPage*> pages_;
  PropertySheetModel model_;
  std::string caption_;
  UiDialogItem buttons_[2];
  UiDialogTemplate tmpl_sheet_;
  int startPage_ = 0;
};
