// Small questions and answers about files, asked of the operating system in
// one place, and the one way a file is replaced whole. Every name passes
// through the path resolver first.
//
// Replacing a file whole: the new contents are written to "<target>.tmp"
// beside the target (the target being the resolved name), and only once
// that file is complete is it renamed over the target. A write that fails
// at any point removes the temporary file and leaves the old target as it
// was, so no reader ever sees half a file.
//   FileTemp_Open    makes the temporary file, open for writing in t->file;
//   FileTemp_Finish  flushes and closes it (it stays, waiting to be placed);
//   FileTemp_Place   renames it over its target;
//   FileTemp_Commit  Finish, then Place;
//   FileTemp_Abandon closes and removes it, the target untouched.
// FileTemp_PlaceAll places a group of finished files as one change, and
// File_WriteWhole does all of it for bytes held in memory.
#pragma once
#include <cstddef>
#include <cstdio>

enum {
  FILE_PATH_CHARS = 4096,  // a resolved name, with its terminating zero
  FILE_TEMP_GROUP_MAX = 16,  // files FileTemp_PlaceAll places at once
};

// The names in a folder that match a shell pattern ("qp_kern_*.dll"), the
// exact case of the pattern, sorted by byte value: the same folder always
// lists in the same order. Names that do not fit an entry are left out.
enum { FILE_LIST_MAX = 64, FILE_LIST_NAME_CHARS = 256 };
struct FileNameList {
  int count;
  char names[FILE_LIST_MAX][FILE_LIST_NAME_CHARS];
};
// Fills out (at most FILE_LIST_MAX names, the first in sorted order): the
// count, or -1 when the folder (through the path resolver; "" is the
// current directory) cannot be read.
int File_ListMatching(const char* folder, const char* pattern, FileNameList* out);

// 1 when the file exists (the name passes through the path resolver), else
// 0. An empty name counts as present; a null name does not.
int File_Exists(const char* path);

// What stands at a name: nothing (or a name that does not resolve), a
// regular file, or something else (a folder, a device, ...).
enum { FILE_KIND_NONE = 0, FILE_KIND_REGULAR = 1, FILE_KIND_OTHER = 2 };
int File_Kind(const char* path);
// 1 when a folder stands at the name, else 0.
int File_IsFolder(const char* path);
// When the file was last written, in seconds of the calendar clock
// (Clock_GetCalendarSeconds); -1 when nothing stands at the name.
long long File_ModifiedSeconds(const char* path);

// 1 when the open file and the named file are one file on disk, else 0
// (also when either cannot be examined).
int File_IsSame(FILE* open, const char* path);
// 1 when the open file is a regular file, 0 when it is a folder, a device or
// cannot be examined (a folder opens for reading but gives no bytes).
int File_IsRegularOpen(FILE* open);

// A file being replaced whole. temp is empty while there is no temporary
// file (before Open, after a failed Open, once placed or removed).
struct FileTemp {
  FILE* file;  // open for writing between Open and Finish, else null
  char target[FILE_PATH_CHARS];
  char temp[FILE_PATH_CHARS + 8];
};

// 1 with the temporary file open in t->file; 0 when the name does not
// resolve or the file cannot be made (nothing is left behind).
int FileTemp_Open(FileTemp* t, const char* name);
// Closes the temporary file: 1 when everything written reached it, else 0
// with the temporary file removed.
int FileTemp_Finish(FileTemp* t);
// Renames the finished temporary file over its target: 1, or 0 with the
// temporary file removed and the target as it was.
int FileTemp_Place(FileTemp* t);
// FileTemp_Finish, then FileTemp_Place.
int FileTemp_Commit(FileTemp* t);
// Closes the file if it is open and removes the temporary file if there is
// one; the target is not touched. Safe to call at any time.
void FileTemp_Abandon(FileTemp* t);

// Puts every finished temporary file of the group (those with an empty temp
// are skipped) in place of its target as one change. First a journal naming
// every pair is written whole into the folder of the first target
// (FILE_TEMP_JOURNAL); then each old target keeps a second name
// "<target>.old" and the temporary file is renamed over it, so no target is
// ever missing. When a step fails all old targets are brought back; when the
// process dies after the journal stands, FileTemp_Recover on that folder
// places the rest. Either way the targets end up all new or all old. A target
// that is a folder or other non-file is never moved: the group fails. Every
// temporary file is gone afterwards; 1 when all were placed, else 0 (also
// for more than FILE_TEMP_GROUP_MAX files).
int FileTemp_PlaceAll(FileTemp* temps, int count);

// Finishes a group of FileTemp_PlaceAll that a dead process left in the
// folder: every temporary file its journal names is placed, the backups
// and the journal removed. Readers of such a folder call it before reading.
// The journal is a file like any other in the folder, so it is trusted only
// as far as the folder's own writer could have written it: every pair must
// be "<folder>/<name>.tmp" and "<folder>/<name>" with name one of the count
// names given (the files that writer places there; case is not minded, as
// the resolver does not mind it). A journal naming anything else (another
// folder, "..", a name not in the list), one larger than
// FILE_TEMP_JOURNAL_MAX_BYTES or one that is not a regular file is refused
// whole: nothing is renamed or removed, the journal stays for the caller to
// report. FILE_RECOVER_DONE when nothing was left or all was placed,
// FILE_RECOVER_FAILED when a rename failed, FILE_RECOVER_REFUSED.
#define FILE_TEMP_JOURNAL ".placing"
enum {
  FILE_RECOVER_REFUSED = -1,
  FILE_RECOVER_FAILED = 0,
  FILE_RECOVER_DONE = 1,
  FILE_TEMP_JOURNAL_MAX_BYTES = 65536,
};
int FileTemp_Recover(const char* folder, const char* const* names, int count);

// Replaces the named file with size bytes of data: 1, or 0 with the old
// file (or its absence) intact.
int File_WriteWhole(const char* name, const void* data, size_t size);
