// The texture lists of models and stadiums: the companion ".tex" file of a
// model or stadium (4 bytes unused, a signed 32-bit count, count 32-byte
// NUL-terminated names, then the images) read into a list of texture slots.
//
// The images are read by the texture layer's loader from the same open
// file, one after another, under a key; two loads under one key share one
// slot. Until the texture layer installs its loader, a stand-in keeps a
// table of keys and hands out the table position as the slot's TramHandle
// (reading no image data), so lists, sharing and release can be exercised.
#pragma once
#include <cstdint>
#include <cstdio>

#include "backends/backend_interface.h"
#include "core/capi.h"

struct TextureSlot;

enum { TEXLIST_NAME_CHARS = 32, TEXLIST_KEY_CHARS = 256, TEXLIST_MAX_COUNT = 4096 };

struct TextureLoaderOps {
  // Loads the next image of the open file under key: 0 and *out, or a status.
  CAPI_RESULT (*load)(const char* key, FILE* file, int loadOption, TextureSlot** out);
  // Gives back one reference to a slot.
  void (*release)(TextureSlot* slot);
};

// Installs the texture layer's loader (null puts the stand-in back).
void TexList_InstallLoader(const TextureLoaderOps* ops);
// The back-end texture of a slot: its first word; -1 for null.
TramHandle TexList_Handle(const TextureSlot* slot);
// Records as the load error that the (readable) list of the model file
// fileName holds no texture while the model's polygons name some.
void TexList_FailEmpty(const char* fileName);
// Reads the list of fileName with its last three characters replaced by
// "tex"; texture i is loaded under keyPrefix (may be null) followed by name
// i, cut to 255 characters. 0 with *list and *count set; 7 when the file is
// missing, short or announces a count outside 0..TEXLIST_MAX_COUNT; the
// loader's status when an image fails. On failure nothing stays loaded.
CAPI_RESULT TexList_Read(const char* fileName, const char* keyPrefix, int loadOption,
                         TextureSlot*** list, int32_t* count);
// Releases every slot of a list and frees it (null allowed).
void TexList_Free(TextureSlot** list, int32_t count);
// The stand-in's live slots (tests).
int TexList_StandInLiveCount();
