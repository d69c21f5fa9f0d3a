/*
 * Runs a modal list of files over a FilePickerModel, which holds the entries, the selection, the
 * notice and the answer. The constructor fills the model, Run answers from the installed script or
 * through DoModal, and the dialog's steps pass the selected row to the model. Outcomes other than
 * an accepted file end in FilePicker_Cancel, so the caller reads one answer from the model.
 */
#include "frontend/widgets/ui_file_picker.h"

#include "frontend/widgets/ui_button.h"

namespace {
bool g_scripted = false;
bool g_scriptCancels = false;
std::string g_scriptName;
void (*g_observe)(const FilePickerModel*, void*) = nullptr;
void* g_observeUser = nullptr;

const UiDialogItem kItems[] = {
    {UI_KIND_STATIC, UI_FILE_PICKER_FOLDER, "", 7, 6, 272, 10, UI_SS_ENDELLIPSIS, 0},
    {UI_KIND_LISTBOX, UI_FILE_PICKER_LIST, nullptr, 7, 18, 272, 128, UI_WS_TABSTOP, 0},
    {UI_KIND_STATIC, UI_FILE_PICKER_NOTICE, "", 7, 152, 150, 10, UI_SS_ENDELLIPSIS, 0},
    {UI_KIND_BUTTON, IDOK, "Open", 172, 150, 50, 14, UI_WS_TABSTOP | UI_BS_DEFPUSHBUTTON, 0},
    {UI_KIND_BUTTON, IDCANCEL, "Cancel", 229, 150, 50, 14, UI_WS_TABSTOP, 0},
};
const UiDialogTemplate kTemplate = {1100, "file-open picker", 0, 0, 286, 170, "MS Sans Serif", 8, UI_DS_CENTER, "",
                                    kItems, 5};
}  // namespace

void FilePicker_SetScriptedAnswer(const char* name) {
  g_scripted = true;
  g_scriptCancels = name == nullptr;
  g_scriptName = name != nullptr ? name : "";
}

void FilePicker_ClearScriptedAnswer() {
  // g_scriptCancels may keep its old value: Run reads it only while g_scripted is set, and the
  // setter writes both.
  g_scripted = false;
  g_scriptName.clear();
}

void FilePicker_SetObserver(void (*observe)(const FilePickerModel*, void*), void* user) {
  g_observe = observe;
  g_observeUser = user;
}

CUiFilePicker::CUiFilePicker(const char* title, const char* folder, const char* pattern, CUiWnd* parent)
    : CUiDialog(&kTemplate, parent) {
  // The model is filled before any window exists, so the observer and a scripted answer can work
  // without one.
  FilePicker_Open(&model_, title, folder, pattern);
  Bind(UI_FILE_PICKER_LIST, &list_);
  Bind(UI_FILE_PICKER_NOTICE, &notice_);
  Bind(UI_FILE_PICKER_FOLDER, &folder_);
}

int CUiFilePicker::Run() {
  if (g_observe != nullptr) g_observe(&model_, g_observeUser);
  if (g_scripted) {
    if (g_scriptCancels || FilePicker_Choose(&model_, g_scriptName.c_str()) != FILE_PICKER_OK) FilePicker_Cancel(&model_);
    return model_.answer;
  }
  // A damaged template makes DoModal answer -1, which ends as Cancel too.
  if (DoModal() != IDOK || model_.answer != FILE_PICKER_OK) FilePicker_Cancel(&model_);
  return model_.answer;
}

bool CUiFilePicker::OnInitDialog() {
  SetWindowText(model_.title.c_str());
  const std::string heading = model_.title + ":  " + model_.folder;
  folder_.SetWindowText(heading.c_str());
  // Rows go in by the order of model_.entries, because OnOK hands the row number back to the model
  // as the selection.
  for (const FilePickerEntry& e : model_.entries) list_.AddString(e.relative.c_str());
  if (!model_.entries.empty()) list_.SetCurSel(0);
  notice_.SetTextColour(Ui_Rgb(128, 0, 0));
  list_.SetFocus();
  // The list has the focus already; true would have the dialog choose the focus itself.
  return false;
}

void CUiFilePicker::OnOK() {
  FilePicker_Select(&model_, list_.GetCurSel());
  if (FilePicker_Accept(&model_) == FILE_PICKER_OK) {
    EndDialog(IDOK);
    return;
  }
  // A refused selection leaves the dialog open with the model's reason shown.
  notice_.SetWindowText(model_.notice.c_str());
}

void CUiFilePicker::OnCancel() {
  FilePicker_Cancel(&model_);
  EndDialog(IDCANCEL);
}

int CUiFilePicker::OnCommand(int id, int code, CUiWnd* from) {
  if (id == UI_FILE_PICKER_LIST && code == UI_CBN_DBLCLK) {
    OnOK();
    return 1;
  }
  return CUiDialog::OnCommand(id, code, from);
}
