// What every fuzz harness shares: a scratch folder that is the current
// directory for the whole run (removed at exit), copies of the data kit's
// files to read beside the input, and a quiet game (no trace, message boxes
// answered with their default button without a word).
//
// A harness is one LLVMFuzzerTestOneInput per reader: it writes the input
// where the reader looks (Fuzz_WriteFile), calls the reader, and frees or
// resets everything the reader filled, so each input starts from the same
// state.
#pragma once
#include <cstddef>
#include <cstdint>

// Makes the scratch folder under $TMPDIR (once), enters it and quiets the
// game. Every other function here calls it first.
void Fuzz_Begin();
// Copies a file or folder of the data kit's tree (the fuzz build writes one)
// into the scratch folder under the same relative name.
void Fuzz_CopyFromKit(const char* relative);
// Replaces the file at relative (below the scratch folder) with the input.
void Fuzz_WriteFile(const char* relative, const uint8_t* data, size_t size);

// The season folder harnesses: the roster set "Stats/Rom/Demo" and the
// schedules are copied once; the named file of the folder (or, for a name
// starting "Stats/", that file of the tree) is replaced by the input, the
// folder is loaded with Season_LoadSlot and everything it built is freed.
void FuzzSeason_Load(const char* replaced, const uint8_t* data, size_t size);
