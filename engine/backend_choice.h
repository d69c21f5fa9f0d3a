// Finding and choosing the graphics back-end. The back-ends are the files
// "qp_kern_*.dll" of the working directory (at most 7 are considered); each
// is loaded once to ask whether it is usable ("_GFX_QueryDeviceInfo@4"
// answering 0) and unloaded again. The choice is the saved one (word 9 of
// the graphics options, when it names a usable back-end), the only usable
// one, or the user's pick on the chooser screen when there are more.
//
// The software back-end, "qp_kern_sw.dll", is listed first and the others
// after it by name, so a saved choice of 0 names the software renderer
// wherever it is installed.
#pragma once
#include <cstdint>

enum {
  BACKEND_LIST_ENTRIES = 8,
  BACKEND_LIST_MAX_FILES = 7,
  BACKEND_FILE_CHARS = 32,
  BACKEND_DESCRIPTION_CHARS = 64,
  BACKEND_LIST_VERSION_CHARS = 32,
  // GFX_GetDllDescription's text: description, " Version ", version.
  BACKEND_DESCRIPTION_TEXT_CHARS = 104,
};

struct BackEndList {
  int32_t filesFound;
  int32_t usableCount;
  char foundFiles[BACKEND_LIST_ENTRIES][BACKEND_FILE_CHARS];
  char usableFiles[BACKEND_LIST_ENTRIES][BACKEND_FILE_CHARS];
  char usableDescriptions[BACKEND_LIST_ENTRIES][BACKEND_DESCRIPTION_CHARS];
  char usableVersions[BACKEND_LIST_ENTRIES][BACKEND_LIST_VERSION_CHARS];
  uint32_t usableFlags[BACKEND_LIST_ENTRIES];
};

extern BackEndList g_BackEndList;

// Searches and queries: 0, or 1 with "Can't find any qp_kern_*.dll files!"
// when no file matches (0 also when none is usable).
int GFX_FindDlls();
// Chooses, binds and initialises a back-end for the window: 0, or 1 (the
// boxes have said why).
int GFX_Init(void* window);
// Exits the device, frees the library and clears the binding: 0.
int GFX_Exit();
// The number of files found (not of usable ones): 0.
int GFX_GetNumDlls(int32_t* count);
// "<description> Version <version>" of entry index (text of at least
// BACKEND_DESCRIPTION_TEXT_CHARS) and its flags: 0, 1 outside 0..7.
int GFX_GetDllDescription(int32_t index, char* text, uint32_t* flags);
// The flags of the back-end the saved choice names (0 for none).
uint32_t GFX_GetChosenFlags();
