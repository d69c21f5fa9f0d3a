// The model of the file-open picker, apart from any window: the files of
// one kind ("*.ssn", the saved seasons' markers) found in one folder (the
// saves folder) and in the folders directly inside it, one of which the
// user picks.
//
// Only what the picker itself listed can be chosen, and every listed file
// lies inside the folder: entries are plain files and folders (no links),
// named without separators, control characters or a leading dot, whose
// real place is below the folder. A name the user (or a script) gives is
// only compared with the listed entries, never made into a path.
#pragma once
#include <string>
#include <vector>

enum FilePickerAnswer { FILE_PICKER_PENDING = 0, FILE_PICKER_OK = 1, FILE_PICKER_CANCEL = 2 };
enum { FILE_PICKER_MAX_ENTRIES = 512, FILE_PICKER_NAME_CHARS = 256 };

struct FilePickerEntry {
  std::string label;     // the file's name less its ending ("Summer")
  std::string relative;  // its place below the folder ("Summer/Summer.ssn")
};

struct FilePickerModel {
  std::string title;
  std::string folder;   // the folder, absolute, "/" between components
  std::string pattern;  // e.g. "*.ssn"
  std::vector<FilePickerEntry> entries;  // by label without regard to case
  int selected = -1;
  int answer = FILE_PICKER_PENDING;
  std::string chosen;  // with FILE_PICKER_OK: the full path of the file
  std::string notice;  // why the last Choose did not close the picker
};

// Lists the folder: 1, or 0 (no entries) when it cannot be read.
int FilePicker_Open(FilePickerModel* m, const char* title, const char* folder, const char* pattern);
void FilePicker_Select(FilePickerModel* m, int index);  // -1 none; out of range: nothing
void FilePicker_MoveSelection(FilePickerModel* m, int delta);
// Open with the selected entry: the answer (pending while none is selected).
int FilePicker_Accept(FilePickerModel* m);
// Picks the entry whose place or label equals name (letters without
// regard to case) and accepts it; any other name leaves the picker open with
// a notice. The answer.
int FilePicker_Choose(FilePickerModel* m, const char* name);
void FilePicker_Cancel(FilePickerModel* m);
