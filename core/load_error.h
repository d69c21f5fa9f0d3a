// The load error: what the last failed reading of the game's outside data
// was, as one line naming the file (or option) and what is wrong with it,
// e.g. "Art/Animations/ActorTasks.vr: the file is empty". Every reader of
// data files records its failure here as well as answering it, so that the
// runner can print the text and the program can show it in its message box.
//
// The first failure since the last LoadError_Clear is kept: a later failure
// is most often a consequence of the first (a task file whose animations
// could not be found because the animation list was not read).
#pragma once
#include <cstddef>

enum { LOAD_ERROR_CHARS = 512 };

// The recorded line is escaped (LoadError_EscapeLine), as it often holds
// names read from the damaged file itself.
//
// Copies in to out as one printable line: control bytes (a line end
// among them) and bytes that are not UTF-8 become "\xNN"; a line longer
// than out ends in "...".
void LoadError_EscapeLine(const char* in, char* out, size_t size);
// Forgets the recorded failure.
void LoadError_Clear();
// Records "file: reason" (reason formatted as printf does) unless a failure
// is already recorded (the reader traces its own diagnostics). A null or
// empty file records the reason alone. The file is named with "/" between
// its folders, one at a time, whatever separators the game spelt it with.
void LoadError_Set(const char* file, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Readers that work in a folder entered for them (the scene loader changes
// the current directory) name their files without it: the folder set here
// (relative to the game's root, "" none) is put before every relative name
// recorded from now on, so the line names the file from the root.
void LoadError_SetFolder(const char* folder);
// 1 when a failure is recorded.
int LoadError_IsSet();
// The recorded line, "" when there is none.
const char* LoadError_Text();
