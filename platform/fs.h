// Small questions and answers about files, asked of the operating system in
// one place. Every name passes through the path resolver first.
#pragma once

// 1 when the file exists (the name passes through the path resolver), else
// 0. An empty name counts as present; a null name does not.
int File_Exists(const char* path);
