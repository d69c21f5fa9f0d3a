/*
 * Finds the graphics back-end files, keeps those that answer a device query, and binds one of them
 * for a window. A scan fills g_BackEndList, first with the files found and then with the usable
 * ones; the saved back-end word is an index into the usable rows, so it has meaning only after a
 * scan. Start-up tries the saved index once, then falls back to the sole usable entry or the
 * chooser until a device starts or the choice is given up. The remaining calls read the same list
 * and word, or shut the bound device down.
 */
#include "engine/backend_choice.h"

#include <cstdio>
#include <cstring>

#include "engine/backend_chooser.h"
#include "engine/backend_table.h"
#include "engine/api/gfx_options.h"
#include "platform/drivers.h"
#include "platform/fs.h"
#include "platform/msgbox.h"

BackEndList g_BackEndList = {};

namespace {

const char kPattern[] = "qp_kern_*.dll";
const char kSoftware[] = "qp_kern_sw.dll";

void Copy(char* out, size_t size, const char* text) { snprintf(out, size, "%s", text); }

// The matching names, the software back-end first: 0 when there are none.
int ListCandidates(FileNameList* names) {
  if (File_ListMatching("", kPattern, names) <= 0) return 0;
  // The search starts at 1 because a software file already at 0 needs no move. Otherwise the names
  // before it shift down one place and keep their order: a, b, software becomes software, a, b.
  for (int i = 1; i < names->count; ++i) {
    if (strcmp(names->names[i], kSoftware) != 0) continue;
    char software[FILE_LIST_NAME_CHARS];
    memcpy(software, names->names[i], sizeof(software));
    memmove(names->names[1], names->names[0], sizeof(names->names[0]) * (size_t)i);
    memcpy(names->names[0], software, sizeof(software));
  }
  return names->count;
}

// Loads the file, asks it to describe itself and unloads it: 1 when usable.
int Query(const char* fileName, BackEndDeviceInfo* info) {
  const GfxDriver* driver = Drivers_Get()->gfx;
  GfxBackend* backend = driver->Load(fileName);
  if (backend == nullptr) return 0;
  int usable = 0;
  void* entry = driver->FindEntry(backend, "_GFX_QueryDeviceInfo@4");
  if (entry != nullptr) {
    GFX_QueryDeviceInfo_Fn query;
    // The bytes are copied because standard C++ does not guarantee a cast from an object pointer
    // to a function pointer.
    memcpy(&query, &entry, sizeof(query));
    memset(info, 0, sizeof(*info));
    usable = query(info) == 0;
    // The strings are terminated here, since the driver filled them and they are later copied as
    // text.
    info->name[sizeof(info->name) - 1] = '\0';
    info->version[sizeof(info->version) - 1] = '\0';
  }
  driver->Unload(backend);
  return usable;
}

// Binds the usable file of the choice and starts its device: 0, else 1
// (boxes shown as the choice's origin asks).
int LinkAndInit(int choice, int fromSaved, void* window) {
  const char* fileName = choice >= 0 && choice < BACKEND_LIST_ENTRIES ? g_BackEndList.usableFiles[choice] : "";
  if (GFX_LinkDll(fileName) != 0) {
    GFX_UnlinkDll();
    if (!fromSaved) MsgBox_Show("Failed to link to chosen dll!", "Varnel 2000", MSGBOX_OK);
    return 1;
  }
  if (g_BackEnd.GFX_InitDevice(window, nullptr) == 0) return 0;
  // Unlike a link failure, this one is reported for a saved choice too.
  MsgBox_Show("GFX_InitDevice() failed!", "", MSGBOX_OK);
  GFX_UnlinkDll();
  return 1;
}

}  // namespace

// Answers 1 only when no file name matches; files that all fail the query still give 0, with
// usableCount 0.
int GFX_FindDlls() {
  BackEndList& list = g_BackEndList;
  list.filesFound = 0;
  FileNameList names;
  if (ListCandidates(&names) == 0) {
    MsgBox_Show("Can't find any qp_kern_*.dll files!", "VRNL GFX_Init", MSGBOX_OK);
    return 1;
  }
  for (int i = 0; i < names.count && list.filesFound < BACKEND_LIST_MAX_FILES; ++i) {
    if (strlen(names.names[i]) >= BACKEND_FILE_CHARS) continue;  // would not load under a cut name
    const int k = list.filesFound++;
    Copy(list.foundFiles[k], BACKEND_FILE_CHARS, names.names[i]);
    Copy(list.usableDescriptions[k], BACKEND_DESCRIPTION_CHARS, "Unknown");
    Copy(list.usableVersions[k], BACKEND_LIST_VERSION_CHARS, "0.0.0");
    list.usableFlags[k] = 0;
  }
  list.usableCount = 0;
  for (int i = 0; i < list.filesFound; ++i) {
    BackEndDeviceInfo info;
    if (!Query(list.foundFiles[i], &info)) continue;
    // k never passes i, so packing the usable rows to the front overwrites no found file still to
    // be queried.
    const int k = list.usableCount++;
    Copy(list.usableFiles[k], BACKEND_FILE_CHARS, list.foundFiles[i]);
    Copy(list.usableDescriptions[k], BACKEND_DESCRIPTION_CHARS, info.name);
    Copy(list.usableVersions[k], BACKEND_LIST_VERSION_CHARS, info.version);
    list.usableFlags[k] = info.flags;
  }
  // Rows past the usable ones describe no back-end.
  for (int k = list.usableCount; k < BACKEND_LIST_ENTRIES; ++k) list.usableFiles[k][0] = '\0';
  return 0;
}

int GFX_Init(void* window) {
  int fromSaved = 0;
  int choice = -1;
  const int32_t saved = g_GfxOptionWords.words[GFXOPT_BACKEND];
  // Any negative word asks for the chooser, not only -1.
  if (saved >= 0) {
    if (GFX_FindDlls() != 0) return 1;
    // A saved index of 3 with two usable back-ends is not tried; the loop below chooses afresh.
    if (saved < g_BackEndList.usableCount) {
      choice = saved;
      fromSaved = 1;
    }
  }
  for (;;) {
    if (!fromSaved) {
      if (GFX_FindDlls() != 0) return 1;
      choice = 0;
      if (g_BackEndList.usableCount > 1) {
        int pick = -1;
        if (GFX_RunChooser(&pick) != CHOOSER_OK || pick < 0) return 1;
        choice = pick;
      }
      g_GfxOptionWords.words[GFXOPT_BACKEND] = choice;
    }
    if (LinkAndInit(choice, fromSaved, window) == 0) return 0;
    // With several usable back-ends a failed pick brings the chooser back; a failed saved choice
    // always gets one fresh pass.
    if (g_BackEndList.usableCount <= 1 && !fromSaved) return 1;
    fromSaved = 0;
  }
}

int GFX_Exit() {
  // The device must stop before the unlink, while the back-end's code is still loaded.
  if (g_BackEnd.GFX_ExitDevice != nullptr) g_BackEnd.GFX_ExitDevice();
  GFX_UnlinkDll();
  return 0;
}

int GFX_GetNumDlls(int32_t* count) {
  *count = g_BackEndList.filesFound;
  return 0;
}

int GFX_GetDllDescription(int32_t index, char* text, uint32_t* flags) {
  // The bound is the table size, not the usable count, so an index past the usable rows is still
  // answered.
  if (index < 0 || index >= BACKEND_LIST_ENTRIES) return 1;
  const BackEndList& list = g_BackEndList;
  const char* description = list.usableDescriptions[index][0] != '\0' ? list.usableDescriptions[index] : "Unknown";
  const char* version = list.usableVersions[index][0] != '\0' ? list.usableVersions[index] : "0.0.0";
  snprintf(text, BACKEND_DESCRIPTION_TEXT_CHARS, "%s Version %s", description, version);
  *flags = list.usableFlags[index];
  return 0;
}

uint32_t GFX_GetChosenFlags() {
  const int32_t saved = g_GfxOptionWords.words[GFXOPT_BACKEND];
  return saved >= 0 && saved < BACKEND_LIST_ENTRIES ? g_BackEndList.usableFlags[saved] : 0;
}
