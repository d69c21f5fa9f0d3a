// Model files (".mdl"): one detail level of a model object.
//
// Three layouts, told apart by an optional magic: none (plain triangles,
// 56-byte polygon records), "AMDL" (adds corner normals, the vertex groups
// and the part hierarchy; 92-byte records) and "BMDL" ("AMDL" plus material
// names a texture set resolves later). Little-endian:
//   [magic] group count, vertex count, polygon count, ["BMDL": material count]
//   vertex count x (x, y, z f32, group index i32)
//   polygon batches until polygon count records: n i32, 8 unused bytes, n records
//   "AMDL"/"BMDL": group count x (parent, child 0..2 as i8), group count x 12 f32
//   "BMDL": material count x 32-byte names
// Polygon record: vertex indices of file corners 0..2 (i32), ["AMDL"/"BMDL":
// 3 x normal xyz f32], 3 colours 0xAARRGGBB, 3 x (u, v) f32, texture i32,
// flags i32 (bit 1 untextured). File corner j is corner 2 - j in memory.
//
// The whole file is checked before anything is kept: counts that do not fit
// the file, vertex indices outside the level, group indices and hierarchy
// links outside the groups, texture indices outside the model's list (or
// materials), batches that run past the polygon count and bytes missing at
// the end are refused with 7 and leave the level empty.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/capi.h"

struct ModelObject;
struct ByteReader;

enum {
  MDL_PLAIN_RECORD = 56,
  MDL_NORMAL_RECORD = 92,
  MDL_MAX_GROUPS = 127,  // hierarchy links are signed bytes
  MDL_MAX_FILE_BYTES = 64 << 20,
};

// Fills detail level `level` (0..3) of model. With loadTextures 1 (not for
// "BMDL") the companion ".tex" list becomes the model's texture list, each
// texture keyed by the model's file name followed by its own name. 0; 7 for
// a missing, short or invalid file or no memory; the texture loader's
// status when a texture fails.
CAPI_RESULT MDL_Load(const char* fileName, ModelObject* model, int loadTextures, int level);

// The whole of a file found through the search directories into a new heap
// block (Mem_Free it): 0, or 7 when it is missing, empty of reason or larger
// than MDL_MAX_FILE_BYTES.
CAPI_RESULT ModelFile_ReadAll(const char* fileName, uint8_t** data, size_t* size);
// count (at least one) zeroed elements of size bytes into *out: false when
// the heap has none.
bool ModelFile_AllocZeroed(void** out, size_t size, int64_t count);
// true when count records of recordBytes lie between the reader's position
// and the end (a negative count never does).
bool ModelFile_Fits(const ByteReader* r, int64_t count, int64_t recordBytes);
