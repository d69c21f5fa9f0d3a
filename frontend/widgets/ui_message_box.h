// The toolkit's message box: the text (wrapped), an information mark when
// asked, and OK, OK and Cancel, or Yes and No, centred in the picture over
// the screen that asked, run in the modal loop. Return presses the first
// button; Escape answers Cancel, or OK for a box with only OK, and does
// nothing for Yes and No. Headless (no window) and without a script the box
// is the platform's (platform/msgbox.h): logged and answered with its
// default button; with a script the script's keys and clicks answer it.
#pragma once
#include <string>

#include "frontend/widgets/ui_dialog.h"

enum {
  UI_MB_OK = 0x0000,
  UI_MB_OKCANCEL = 0x0001,
  UI_MB_YESNO = 0x0004,
  UI_MB_ICONINFORMATION = 0x0040,
};

// The box's buttons' ids.
enum { UI_MB_ID_FIRST = IDOK };

class CUiMessageBox : public CUiDialog {
 public:
  CUiMessageBox(const char* text, const char* caption, int flags, CUiWnd* parent);
  bool OnInitDialog() override;
  void OnPaint(CUiPainter& painter) override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  bool HasIcon() const { return (flags_ & UI_MB_ICONINFORMATION) != 0; }
  // The rectangle the text wraps in (the client's).
  UiRect TextRect() const { return textRect_; }
  const char* Text() const { return text_.c_str(); }

 private:
  void Layout();
  std::string text_, caption_;
  int flags_;
  UiDialogItem items_[2];
  UiDialogTemplate template_;
  UiRect textRect_ = {0, 0, 0, 0};
};

// Shows the box and answers IDOK, IDCANCEL, IDYES or IDNO.
int Ui_MessageBox(CUiWnd* parent, const char* text, const char* caption, int flags);
