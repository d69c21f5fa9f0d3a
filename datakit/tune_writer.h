// The data kit's "tune.txt": every keyword of the tuning file with its
// built-in default, in the four difficulty sections.
#pragma once

// Writes outDir/"tune.txt" (through a temporary file renamed into place):
// 1 on success, 0 on failure (no file is left half written).
int Datakit_WriteTuning(const char* outDir);
