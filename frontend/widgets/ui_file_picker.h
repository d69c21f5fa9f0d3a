// The file-open picker: a dialog listing the files of one kind found in a
// folder and the folders directly inside it (frontend/widgets/file_picker_model.h),
// one of which the user opens (a double click, or Open with one selected).
// Only a listed file can be chosen; nothing the user types becomes a path.
//
// Tests and headless runs either drive the dialog with the toolkit's
// script (frontend/widgets/ui_script.h), or install an answer beforehand:
// the name of a listed entry (its place below the folder or its label),
// or none for Cancel; a name that is not listed cancels.
#pragma once
#include <string>

#include "frontend/widgets/file_picker_model.h"
#include "frontend/widgets/ui_dialog.h"
#include "frontend/widgets/ui_list_box.h"
#include "frontend/widgets/ui_static.h"

enum { UI_FILE_PICKER_LIST = 1101, UI_FILE_PICKER_NOTICE = 1102, UI_FILE_PICKER_FOLDER = 1103 };

// Installs the answer every picker gives from now on without being shown
// (null name: Cancel); FilePicker_ClearScriptedAnswer shows them again.
void FilePicker_SetScriptedAnswer(const char* name);
void FilePicker_ClearScriptedAnswer();
// A look at each picker as it opens, before it is answered (tests).
void FilePicker_SetObserver(void (*observe)(const FilePickerModel* model, void* user), void* user);

class CUiFilePicker : public CUiDialog {
 public:
  CUiFilePicker(const char* title, const char* folder, const char* pattern, CUiWnd* parent);
  // Runs the picker: FILE_PICKER_OK with GetPathName, or FILE_PICKER_CANCEL.
  int Run();
  const char* GetPathName() const { return model_.answer == FILE_PICKER_OK ? model_.chosen.c_str() : ""; }
  FilePickerModel* Model() { return &model_; }

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  int OnCommand(int id, int code, CUiWnd* from) override;

 private:
  FilePickerModel model_;
  CUiListBox list_;
  CUiStatic notice_;
  CUiStatic folder_;
};
