// The writers of the two animation formats the game reads
// (engine/animation.h, engine/anim_db.h): keyframe files and the animation
// list "RawAnimDB.vr".
//
// Keyframe file (little-endian): 2 bytes 0, key count (u8), part count (u8),
// 4 bytes 0; per key a 20-byte key record (8 bytes 0, root x, y, z f32),
// then part count rotations (x, y, z, w f32).
//
// Note for list writers: the game's reader treats a start key s of 2 or more
// as "skip s - 1 keys", so the entry (s, e) plays the file's keys s - 1 to
// e - 2 (counted from 0); a start of 0 or 1 (or -1) plays keys 0 to e - s - 1.
// AnimFormat_StartKeyFor / AnimFormat_EndKeyFor give the keys of an entry
// that plays the file's keys first to last. Since the end key may not pass
// the file's key count, an entry starting at key 1 or later cannot reach the
// file's last key: such a file needs one spare key at its end.
#pragma once
#include <cstddef>
#include <cstdint>

enum {
  ANIM_FORMAT_MAX_KEYS = 255,   // the key count is one byte
  ANIM_FORMAT_MAX_PARTS = 255,  // the part count is one byte (the game plays at most 39)
  ANIM_FORMAT_HEADER_BYTES = 8,
  ANIM_FORMAT_KEY_BYTES = 20,
  ANIM_FORMAT_PART_BYTES = 16,
  ANIM_FORMAT_NAME_CHARS = 71,  // longest name or file name in the list
  ANIM_FORMAT_LIST_ENTRIES = 256,
};

// roots: keyCount * 3 floats (x, y, z per key, model units, z up);
// rotations: keyCount * partCount * 4 floats (x, y, z, w per part, key by key).
struct AnimFileData {
  int32_t keyCount;   // 0 to 255
  int32_t partCount;  // 0 to 255
  const float* roots;
  const float* rotations;
};

// The byte size of a keyframe file with these counts.
size_t AnimFormat_FileSize(int32_t keyCount, int32_t partCount);
// The file bytes into out (size bytes): the length written, or 0 when the
// counts are out of range, an array is missing, or it does not fit. out may
// be null to learn the length (size then ignored).
size_t AnimFormat_FormatFile(const AnimFileData* data, void* out, size_t size);
// Writes the keyframe file as the whole file at path (temporary file then
// rename; the folders must exist): 1, or 0 with nothing written.
int Datakit_WriteAnimationFile(const char* path, const AnimFileData* data);

// One line of the list. name and fileName are one word each (no blanks,
// tabs or line breaks), 1 to 71 characters; name must not begin with '#'
// or '*'. A key of -1 means first / last key (written all the same).
struct AnimListRow {
  const char* name;
  const char* fileName;
  int32_t startKey;
  int32_t endKey;
};

// The start key of a list entry that plays from file key `first` (0-based),
// given the reader's skip rule: 0 for first 0, else first + 1.
int32_t AnimFormat_StartKeyFor(int32_t first);
// The end key of that entry playing keys first to last (last >= first):
// start + (last - first + 1). It must not exceed the file's key count.
int32_t AnimFormat_EndKeyFor(int32_t first, int32_t last);

// The list text (a comment header, one "name file start end" line per row,
// CR LF line ends, then "*") into out (size bytes, zero-terminated): the
// length without the terminator, or 0 when a row is invalid, count is
// outside 0 to 256, or it does not fit. out may be null to learn the length.
size_t AnimFormat_FormatList(const AnimListRow* rows, int count, char* out, size_t size);
// Writes the list as the whole file at path: 1, or 0 with nothing written.
int Datakit_WriteAnimList(const char* path, const AnimListRow* rows, int count);
