// Files through a list of search directories. A name is tried as given, then
// under each search directory in order; every name passes through the
// platform path resolver, so "Art\\Misc" and "art/misc" find the same folder.
// Every failure is CAPI_RESULT 7, with no message: callers decide what to show.
#pragma once
#include <cstdio>

#include "core/capi.h"

enum { FILE_MAX_SEARCH_DIRS = 8, FILE_SEARCH_DIR_CHARS = 256, FILE_JOINED_PATH_CHARS = 512 };

struct SearchDirList {
  int count;  // only the first count entries are searched
  char entries[FILE_MAX_SEARCH_DIRS][FILE_SEARCH_DIR_CHARS];  // no trailing separator
};

extern SearchDirList g_SearchDirs;

CAPI_RESULT FILE_ClearSearchDirs();
// Appends a directory to the list: 0, or 7 when the list is full or the
// directory does not fit an entry. A trailing separator is dropped.
CAPI_RESULT FILE_AddSearchDir(const char* dir);

CAPI_RESULT FILE_OpenMode(const char* name, const char* mode, FILE** out);
CAPI_RESULT FILE_Open(const char* name, FILE** out);       // mode "rb"
CAPI_RESULT FILE_OpenWrite(const char* name, FILE** out);  // mode "wb"
CAPI_RESULT FILE_Close(FILE* file);

// Note the argument orders: Read and Write take (file, count, buffer),
// ReadCount takes (file, buffer, count).
// 0 when all count bytes were read, else 7 (what was read stays in buffer).
CAPI_RESULT FILE_Read(FILE* file, size_t count, void* buffer);
// The number of bytes read, 0 to count; the caller judges it.
size_t FILE_ReadCount(FILE* file, void* buffer, size_t count);
CAPI_RESULT FILE_Write(FILE* file, size_t count, const void* buffer);

// origin 0 start, 1 current, 2 end.
CAPI_RESULT FILE_Seek(FILE* file, int origin, long offset);
// 0 and the position; 7 with *out set to -1.
CAPI_RESULT FILE_Tell(FILE* file, long* out);
// 0 and the length in bytes; the position is left where it was.
CAPI_RESULT FILE_Length(FILE* file, long* out);

// The current directory into a buffer of 256 characters: the length, 0 on failure.
int FILE_GetCurrentDir(char* buffer);
// Non-zero on success.
int FILE_SetCurrentDir(const char* path);
// The same, answering 0 always.
CAPI_RESULT FILE_GetCurrentDirStatus(char* buffer);
CAPI_RESULT FILE_SetCurrentDirStatus(const char* path);
