// Texture sets: the texture lists of models and uniforms, read from
// texture-list files (".tex") and grown by added pictures, copies and
// mirrored copies. Each entry is a reference to a texture slot (texture.h)
// named by the set's file name followed by the picture's name, so that
// "h-<T>.tex" holding "jersy_f.bmp" names its entry "h-<T>.texjersy_f.bmp".
//
// ".tex" file (little-endian): 4 bytes not used, the count n, n names of 32
// bytes (NUL-terminated within them), then n images in the order of the
// names (engine/image.h). A count below 0 or whose names run past the file
// is refused.
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"
#include "engine/texture.h"

enum { TEXSET_NAME_CHARS = 32 };

struct TextureSet {
  char fileName[TEXSET_NAME_CHARS];
  TextureSlot** list;
  int32_t count;
};

// Reads the set: 0 with *out, 1 on any failure (nothing kept).
int TEXSET_Load(const char* fileName, int halve, TextureSet** out);
// Releases every entry and frees the set: 0.
int TEXSET_Release(TextureSet* set);
// The first entry whose name starts with the key ((the set's file name
// when prefix is 1, then) name, then ".bmp", less its last character): 0
// with *outIndex, 1 when none matches.
int TEXSET_FindTexture(const TextureSet* set, const char* name, int prefix, int32_t* outIndex);
// Appends the bitmap (flags 0x100); with prefix 1 its slot is renamed to
// the set's file name followed by its name. 1 on failure, nothing added.
int TEXSET_AddTexture(TextureSet* set, const char* imageName, int prefix, int halve);
// Appends a slot the caller made (its reference passes to the set): 0, or
// 1 when the list cannot grow (the slot stays the caller's).
int TEXSET_AppendSlot(TextureSet* set, TextureSlot* slot);
// Appends a copy of entry index, named as the source with the suffix put
// before the name's last dot ("h-T.texjersy_f.bmp" + "-flip" gives
// "h-T.texjersy_f-flip.bmp"). 1 on failure, nothing added.
int TEXSET_AddCopy(TextureSet* set, int32_t index, const char* suffix);
// Mirrors entry index left to right in the back-end: 0, 1 for no entry.
int TEXSET_FlipTexture(TextureSet* set, int32_t index);
// The load-buffer fill of the copies: context "GET" saves the texture's
// texels, "SET" writes the saved texels into it (refused, 1, when the
// texture is not the saved size), "FLIP" reverses every row; by first
// letter; anything else does nothing. The texture's size is the one the
// set's call is handling.
int32_t TEXSET_LoadBufferOp(void* context, LoadBufferInfo* info);
// The size TEXSET_LoadBufferOp works on (the set's calls set it).
void TEXSET_SetOpSize(int32_t width, int32_t height);
