// Every file name of the system passes through this resolver before it
// reaches the operating system. The game spells its names the way its
// original platform did: backslashes, doubled separators ("Stats//Rom//Demo"),
// drive prefixes and a careless mix of cases ("Stats" and "STATS").
//   - "\" becomes "/", and runs of separators collapse to one;
//   - a drive prefix such as "C:\" maps to the run directory;
//   - each path component that does not exist under its exact name is matched
//     case-insensitively against its folder (the first match in folder order
//     wins); a component with no match is kept as written, so a new file can
//     still be created under it.
#pragma once
#include <cstddef>

// Resolves name into out (outSize bytes). Returns 1, or 0 when the result
// does not fit (out then holds an empty string).
int Path_Resolve(const char* name, char* out, size_t outSize);

// The folder that drive prefixes map to. Until set, the current directory at
// the first call that needs it.
void Path_SetRunDir(const char* dir);
const char* Path_GetRunDir();

// Makes the folder of the resolved name and every missing folder above it:
// 1 when it exists as a folder afterwards, else 0 (errno tells why).
int Path_MakeDirs(const char* name);
// Path_MakeDirs for the folder part of the resolved name: 1 when it exists
// as a folder afterwards or the name has no folder part, else 0.
int Path_MakeParentDirs(const char* name);

// The process's current directory into buffer (size bytes): the length of
// the path, 0 on failure (buffer then empty).
int Path_GetCurrentDir(char* buffer, size_t size);
// Changes the current directory to the resolved path: non-zero on success.
int Path_SetCurrentDir(const char* path);

// The media drive (1 = A) from which the sound streams may also be read.
// Nothing sets it: always 0.
int App_GetMediaDrive();
// Writes the root of a drive, "%c:\" with the letter of code 64 + drive
// (1 gives "A:\", which the resolver maps to the run directory), into
// buffer (at least 4 bytes).
void Path_FormatDriveRoot(int drive, char* buffer);
