// The animation database: the animation list "RawAnimDB.vr" and the
// animations it names, loaded with the ballpark scene.
//
// List format (text, lines end with CR LF): an empty line or one starting
// with '#' is skipped; a line starting with '*' ends the list; any other
// line holds up to four tokens separated by blanks, tabs or line feeds:
//   name  file-name  [start-key  [end-key]]
// (decimal integers; a missing key is -1: from the first / to the last key).
// Tokens after the fourth are ignored. At most 256 entries are read; later
// lines are ignored.
//
// A list that cannot be read as such fails cleanly: a line longer than 255
// characters, a name or file name of ANIM_DB_NAME_CHARS characters or more,
// a name without a file name, or a key that is not a decimal integer.
//
// The actor tasks name their animations by index in g_AnimDB and hand an
// entry's handle to OBJ_SetModelAnim.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/capi.h"
#include "core/animation.h"

enum {
  ANIM_DB_MAX_ENTRIES = 256,
  ANIM_DB_NAME_CHARS = 72,  // names and file names, terminator included
  ANIM_LIST_LINE_CHARS = 255,
};

// One line of the list, as read.
struct AnimListEntry {
  Animation* animation;  // null until created
  char name[ANIM_DB_NAME_CHARS];
  char fileName[ANIM_DB_NAME_CHARS];
  int32_t startKey;  // -1: from the first key
  int32_t endKey;    // -1: to the last key
};

struct AnimList {
  int32_t count;
  AnimListEntry entries[ANIM_DB_MAX_ENTRIES];
};

struct AnimDBEntry {
  uint32_t handle;  // animation handle for OBJ_SetModelAnim
  char name[ANIM_DB_NAME_CHARS];  // zero-terminated
};

struct AnimationDatabase {
  int32_t count;
  AnimDBEntry entries[ANIM_DB_MAX_ENTRIES];
};

extern AnimationDatabase g_AnimDB;
// The list behind g_AnimDB (same order, same count): file names, keys and
// the animations themselves.
extern AnimList g_AnimList;

// Fills entry from one line (no line end): 1, or 0 when the line is
// malformed (entry then cleared). Skipped lines ('#', empty) are not
// passed here.
int AnimList_ParseLine(const char* line, AnimListEntry* entry);
// Parses length bytes of list text into list: 0, or 7 when malformed
// (list then empty). The text need not be zero-terminated. A line starting
// with '*' ends the list; anything after it but blanks and line ends makes
// the list malformed.
CAPI_RESULT AnimList_Parse(const char* text, size_t length, AnimList* list);

// The root normalisation an animation name asks for: 0 for names starting
// "PBTMND" or "PDSGST", 1 for "BSTPUP", -1 for none.
int AnimDB_NormaliseModeForName(const char* name);

// Reads folder/"RawAnimDB.vr" (folder null or empty: the bare name, through
// the search directories; a name ending in ".vr" is taken as the list file
// itself and its folder as the folder), creates every animation it names
// from folder/file-name, normalises by name, registers the handles and
// fills g_AnimDB. Any earlier database is freed first. 0, or 7 on any
// failure (missing, malformed or empty list, a failed animation) with nothing
// left loaded and the load error (core/load_error.h) naming the list or the
// keyframe file.
CAPI_RESULT AnimDB_Load(const char* where);
// Frees every animation of the database and empties it.
void AnimDB_Free();
// The index of the first entry named exactly name, or -1.
int AnimDB_Find(const char* name);
