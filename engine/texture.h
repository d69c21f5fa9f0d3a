// The engine's table of textures: every picture loaded into the back-end's
// texture memory has a slot here, shared by name and flags word and
// counted by reference, so that a picture used by several objects is
// loaded once. Flags words in use: 0 texture-list images (never shared),
// 1 sprites, 0x100 pictures of texture sets, models and stadiums, 0x101
// dust, 0x12a font pictures. The table lives from the render system's start
// to its stop; back-end textures do not survive a display-mode change.
#pragma once
#include <cstdint>
#include <cstdio>

#include "backends/backend_interface.h"

enum { TEXTURE_NAME_CHARS = 260, TEXTURE_SLOTS = 512 };
enum : uint32_t {
  TEXFLAGS_TEXLIST = 0,
  TEXFLAGS_SPRITE = 1,
  TEXFLAGS_SET = 0x100,
  TEXFLAGS_DUST = 0x101,
  TEXFLAGS_FONT = 0x12a,
};

struct TextureSlot {
  TramHandle handle;  // -1 when free
  uint32_t flags;     // the share key, with the name
  int32_t width, height;                    // as loaded
  int32_t unroundedWidth, unroundedHeight;  // as in the file
  int32_t refCount;                         // 0 free
  char name[TEXTURE_NAME_CHARS];
};

struct TextureTable {
  TextureSlot* slots;  // null before TEXTURE_Init
  int32_t capacity;
  int32_t used;
};

extern TextureTable g_Textures;

struct TextureRect {
  int32_t x, y, width, height;
};

// Allocates count free slots: 0, 7 when the memory cannot be had, 1 for a
// count below 1.
int TEXTURE_Init(int32_t count);
// Forgets every slot and frees the table: 0.
int TEXTURE_Exit();
// A bitmap by name: a used slot of the same name and flags word gains a
// reference (flags 0 never shares); else the first free slot gets it,
// loaded through the bound back-end. 0 with *out; 1 for a full table, the
// reader's or the back-end's code otherwise (nothing kept).
int TEXTURE_LoadImage(const char* name, uint32_t flags, int halve, TextureSlot** out);
// The same for the next image of an open ".tex" file under key; a shared
// slot skips the image's bytes.
int TEXTURE_LoadFromTexFile(FILE* file, const char* key, uint32_t flags, int halve, TextureSlot** out);
// A texture of width x height made in the back-end, empty name; fill (when
// not null) writes its texels through the load buffer.
int TEXTURE_CreateBlank(int32_t width, int32_t height, const void* palette, int32_t key, uint32_t flags,
                        LoadBufferFill fill, void* context, TextureSlot** out);
// One more reference to a used slot: 0, 1 for a free slot or none.
int TEXTURE_AddRef(TextureSlot* slot, TextureSlot** out);
// One reference less; at 0 the back-end texture is destroyed and the slot
// freed (the back-end's result). 1 for a free slot or none.
int TEXTURE_Release(TextureSlot* slot);
// {0, 0, unrounded width, unrounded height}: 0, 1 for none.
int TEXTURE_GetImageRect(const TextureSlot* slot, TextureRect* out);
