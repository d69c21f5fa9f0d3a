// What a file screen knows, apart from any window: the folder it shows,
// its entries (sub-folders first, then the files that match the pattern in
// force, each group in alphabetical order without regard to case), the
// selected entry, the edit line with the file name, the filters the user
// can pick from, and the answer once the user is done. The screen's view
// (frontend/file_screen.h) draws this record and turns keys and clicks into
// the calls below; tests drive it directly.
//
// Names: the folder is held resolved (platform/path.h) with "/" between
// components; a name typed into the edit line may be a bare file name, a
// path below the folder, an absolute path, or spelled the old way with
// backslashes and a drive prefix.
#pragma once

enum FileScreenKind { FILE_SCREEN_OPEN = 0, FILE_SCREEN_SAVE = 1 };

enum FileScreenAnswer {
  FILE_SCREEN_PENDING = 0,  // still open
  FILE_SCREEN_ANSWER_OK = 1,
  FILE_SCREEN_ANSWER_CANCEL = 2,
};

enum {
  FILE_SCREEN_PATH_CHARS = 4096,
  FILE_SCREEN_NAME_CHARS = 260,  // the edit line, with its zero
  FILE_SCREEN_LABEL_CHARS = 64,
  FILE_SCREEN_FILTERS_MAX = 4,
  FILE_SCREEN_ENTRIES_MAX = 512,  // further entries of a folder are not shown
  FILE_SCREEN_NOTICE_CHARS = FILE_SCREEN_NAME_CHARS + 96,
};

// One choice of "Files of type": its label and its patterns ("*.ssn", or
// several joined by ";"). "*" matches any run of characters, "?" any one;
// letters match without regard to case.
struct FileScreenFilter {
  char label[FILE_SCREEN_LABEL_CHARS];
  char pattern[FILE_SCREEN_LABEL_CHARS];
};

struct FileScreenEntry {
  char name[256];
  int isFolder;  // 1 for a folder (".." is the folder above)
};

struct FileScreenModel {
  int kind;       // FileScreenKind
  int mustExist;  // 1: OK takes only a file that is there
  char title[FILE_SCREEN_LABEL_CHARS];
  FileScreenFilter filters[FILE_SCREEN_FILTERS_MAX];
  int filterCount;
  int filter;  // the chosen filter, -1 when a pattern was typed instead
  char pattern[FILE_SCREEN_LABEL_CHARS];  // the pattern in force
  char folder[FILE_SCREEN_PATH_CHARS];
  FileScreenEntry entries[FILE_SCREEN_ENTRIES_MAX];
  int entryCount;
  int selected;  // -1: none
  char name[FILE_SCREEN_NAME_CHARS];
  char notice[FILE_SCREEN_NOTICE_CHARS];  // why the last OK did not close the screen
  int answer;                             // FileScreenAnswer
  char chosen[FILE_SCREEN_PATH_CHARS];    // with ANSWER_OK: the full path of the file
};

// Sets the screen up: up to FILE_SCREEN_FILTERS_MAX filters (the first in
// force), the start folder (null or unreadable: the current directory) and
// the file name of the edit line (a name with "*" or "?" becomes the pattern
// in force instead and stays in the edit line).
void FileScreen_Init(FileScreenModel* m, int kind, const char* title, const FileScreenFilter* filters, int filterCount,
                     const char* folder, const char* fileName, int mustExist);
// 1 when the text matches one of the patterns.
int FileScreen_MatchPattern(const char* patterns, const char* name);
// Shows another folder: 1, or 0 with the screen as it was when it cannot be
// read. The selection is cleared.
int FileScreen_SetFolder(FileScreenModel* m, const char* folder);
// Lists the folder again.
void FileScreen_Refresh(FileScreenModel* m);
// Puts filter index in force (out of range: nothing).
void FileScreen_SetFilter(FileScreenModel* m, int index);
// Selects an entry (-1 none; out of range: nothing). Selecting a file puts
// its name in the edit line.
void FileScreen_Select(FileScreenModel* m, int index);
// Moves the selection by delta entries, held inside the list (from none, a
// move down takes the first entry and a move up the last).
void FileScreen_MoveSelection(FileScreenModel* m, int delta);
// The edit line: replaced, typed into (characters that would not fit are
// dropped) and shortened by its last character.
void FileScreen_SetName(FileScreenModel* m, const char* name);
void FileScreen_TypeText(FileScreenModel* m, const char* utf8);
void FileScreen_Backspace(FileScreenModel* m);
// OK: the edit line names a file to answer with, a folder to go into or a
// pattern to list by; an empty line with a folder selected goes into it. A
// file that must exist and is not there, a save into a folder that is not
// there, or an empty line, keep the screen open with a notice. The answer.
int FileScreen_Accept(FileScreenModel* m);
// A double click or Return on an entry: a folder is entered, a file is
// selected and accepted. The answer.
int FileScreen_Activate(FileScreenModel* m, int index);
void FileScreen_Cancel(FileScreenModel* m);
