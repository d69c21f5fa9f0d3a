// Folders and files of the data kit's output tree: paths joined under the
// output folder and missing folders made. Files are written whole with
// File_WriteWhole (platform/fs.h), so no reader ever sees half a file.
#pragma once
#include <cstddef>

enum { KIT_PATH_CHARS = 4096 };

// out = outDir + "/" + relative: 1, or 0 when it does not fit or an
// argument is missing (out is then empty).
int KitFiles_JoinPath(char* out, size_t size, const char* outDir, const char* relative);
// Makes outDir/relative and every missing folder above it: 1, or 0.
int KitFiles_MakeFolders(const char* outDir, const char* relative);
// Writes an empty file at path unless one exists already: 1, or 0.
int KitFiles_EnsureEmptyFile(const char* path);
