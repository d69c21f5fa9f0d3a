/*
 * Asks where a print job should go and returns the answer in the caller's PrintInfo. Opening the
 * dialog looks up the default printer and proposes a path; Print, Save PDF and OK all end in
 * Accept, which fills in the path and the target and closes with IDOK. Cancelling leaves those two
 * fields alone, though the printer lookup has already been given the printer field to fill.
 */
#include "frontend/kit/print_dialog.h"

#include <cstdio>

#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_edit.h"
#include "platform/print_cups.h"

namespace {

constexpr uint32_t kStop = UI_WS_TABSTOP;
// The three buttons are 60 wide at 8, 80 and 152, which leaves gaps of 12 and a right margin of 8
// in the 220 wide template.
const UiDialogItem kItems[] = {
    {UI_KIND_STATIC, PRINT_DIALOG_ID_PRINTER, "", 8, 8, 204, 20, 0, 0},
    {UI_KIND_STATIC, -1, "Save the pages as:", 8, 32, 204, 9, 0, 0},
    {UI_KIND_EDIT, PRINT_DIALOG_ID_PATH, nullptr, 8, 43, 204, 12, kStop, 0},
    {UI_KIND_BUTTON, IDOK, "Print", 8, 64, 60, 14, kStop | UI_BS_DEFPUSHBUTTON, 0},
    {UI_KIND_BUTTON, PRINT_DIALOG_ID_SAVE, "Save PDF", 80, 64, 60, 14, kStop, 0},
    {UI_KIND_BUTTON, IDCANCEL, "Cancel", 152, 64, 60, 14, kStop, 0},
};
// The item count is taken from the array, so a new row in kItems is counted without further
// change.
const UiDialogTemplate kTemplate = {PRINT_DIALOG_TEMPLATE, "print 9205", 0, 0, 220, 86, "MS Sans Serif", 8,
                                    UI_DS_CENTER, "Print", kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

// Keeps the info and title pointers it is given, so both must stay valid until the modal loop
// ends.
class CPrintDialog : public CUiDialog {
 public:
  CPrintDialog(PrintInfo* info, const char* title) : CUiDialog(&kTemplate, nullptr), info_(info), title_(title) {}

  bool OnInitDialog() override {
    CUiDialog::OnInitDialog();
    hasPrinter_ = PrintCups_DefaultPrinter(info_->printer, sizeof info_->printer);
    char line[256];
    if (hasPrinter_)
      std::snprintf(line, sizeof line, "Printer: %s", info_->printer);
    else
      std::snprintf(line, sizeof line, "No printer is set up: the pages can be saved as a PDF.");
    if (CUiWnd* w = GetDlgItem(PRINT_DIALOG_ID_PRINTER)) w->SetWindowText(line);
    if (CUiWnd* w = GetDlgItem(PRINT_DIALOG_ID_PATH)) w->SetWindowText(PrintJob_DefaultPath(title_).c_str());
    // Without a printer, Print is disabled and saving remains possible.
    if (CUiWnd* w = GetDlgItem(IDOK)) w->EnableWindow(hasPrinter_ != 0);
    return true;
  }
  int OnCommand(int id, int code, CUiWnd* from) override {
    // Both clicks are handled here because the base class knows nothing of the save button; other
    // commands, Cancel among them, go on to it.
    if (code == UI_BN_CLICKED && (id == IDOK || id == PRINT_DIALOG_ID_SAVE)) {
      Accept(id == IDOK && hasPrinter_);
      return 1;
    }
    return CUiDialog::OnCommand(id, code, from);
  }
  // An OK that does not come through the click handler prints if there is a printer and otherwise
  // saves.
  void OnOK() override { Accept(hasPrinter_ != 0); }

 private:
  void Accept(bool toPrinter) {
    CUiWnd* path = GetDlgItem(PRINT_DIALOG_ID_PATH);
    // The path is filled in for printing as well as for saving, and an emptied edit field falls
    // back to the default path.
    info_->path = path != nullptr && *path->GetWindowText() != 0 ? path->GetWindowText() : PrintJob_DefaultPath(title_);
    info_->toPrinter = toPrinter ? 1 : 0;
    EndDialog(IDOK);
  }
  PrintInfo* info_;
  const char* title_;
  int hasPrinter_ = 0;
};

}  // namespace

int PrintDialog_Run(PrintInfo* info, const char* title) {
  CPrintDialog dialog(info, title);
  return dialog.DoModal() == IDOK ? 1 : 0;
}
