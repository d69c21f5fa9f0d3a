/*
 * Slots are fixed records in one array, and callers hold pointers straight into it. A load first
 * looks for a slot to share, then takes the first free one, reads the image and passes it through
 * Finish and LoadIntoSlot to the back-end. A slot counts as taken only once its reference count is
 * set, the last step of each creation, so a failed load just clears it. TEXTURE_Init has to run
 * before any load can find a slot.
 */
#include "engine/texture.h"

#include <cstring>

#include "core/capi.h"
#include "engine/backend_table.h"
#include "engine/image.h"

// The used field equals the number of slots with a reference count above 0. The array is not moved
// or grown while in use, because callers keep pointers into it.
TextureTable g_Textures = {};

namespace {

void ClearSlot(TextureSlot* s) {
  memset(s, 0, sizeof(*s));
  s->handle = -1;
}

// Both name and flags must match: "a.bmp" loaded with flags 1 is not shared with a request for
// "a.bmp" with flags 0x100.
TextureSlot* FindShared(const char* name, uint32_t flags) {
  if (flags == 0 || g_Textures.slots == nullptr) return nullptr;
  for (int32_t i = 0; i < g_Textures.capacity; ++i) {
    TextureSlot* s = &g_Textures.slots[i];
    if (s->refCount > 0 && s->flags == flags && strcmp(s->name, name) == 0) return s;
  }
  return nullptr;
}

// The used count answers for a full table without a scan.
TextureSlot* FirstFree() {
  if (g_Textures.slots == nullptr || g_Textures.used >= g_Textures.capacity) return nullptr;
  for (int32_t i = 0; i < g_Textures.capacity; ++i)
    if (g_Textures.slots[i].refCount == 0) return &g_Textures.slots[i];
  return nullptr;
}

int BackEndBound() { return g_BackEnd.TRAM_Create != nullptr; }

void DestroyTexture(TextureSlot* s) {
  g_BackEnd.TRAM_Destroy(s->handle);
  s->handle = -1;
}

// The ordinary load of an image into the free slot s: create, load buffer,
// fill from the image, load.
int LoadIntoSlot(TextureSlot* s, const TramImage* image) {
  int32_t format = 1;
  g_BackEnd.GFX_GetPixelFormat(&format);
  // Both values are preset, so they hold even if the calls below leave them unwritten.
  int32_t key = -1;
  IMAGE_KeyColour(image, format, &key);
  int status = g_BackEnd.TRAM_Create(image->width, image->height, image->palette, key, 1, &s->handle);
  if (status == 0) status = g_BackEnd.TRAM_CreateLoadBuffer(s->handle, 0);
  if (status == 0) status = g_BackEnd.TRAM_SetLoadBuffer_FromImage(s->handle, 0, image);
  if (status == 0) status = g_BackEnd.TRAM_Load(s->handle, 0);
  if (status != 0) DestroyTexture(s);
  return status;
}

int Finish(TextureSlot* s, const TramImage* image, const char* name, uint32_t flags, TextureSlot** out) {
  s->width = image->width;
  s->height = image->height;
  s->unroundedWidth = image->unroundedWidth;
  s->unroundedHeight = image->unroundedHeight;
  int status = LoadIntoSlot(s, image);
  if (status != 0) {
    // Sizes were already written, so the whole slot is wiped to leave it free.
    ClearSlot(s);
    return status;
  }
  s->flags = flags;
  snprintf(s->name, sizeof(s->name), "%s", name);
  s->refCount = 1;
  ++g_Textures.used;
  *out = s;
  return 0;
}

}  // namespace

int TEXTURE_Init(int32_t count) {
  if (count < 1) return 1;
  // A display started again takes a fresh table.
  if (g_Textures.slots != nullptr) TEXTURE_Exit();
  void* block = nullptr;
  if (Mem_Alloc(sizeof(TextureSlot) * (size_t)count, &block) != 0) return CAPI_RESULT_GENERAL;
  g_Textures.slots = static_cast<TextureSlot*>(block);
  g_Textures.capacity = count;
  g_Textures.used = 0;
  for (int32_t i = 0; i < count; ++i) ClearSlot(&g_Textures.slots[i]);
  return 0;
}

// Back-end textures are not destroyed here, and slot pointers still held by callers dangle
// afterwards, so texture sets have to be released first.
int TEXTURE_Exit() {
  Mem_Free(g_Textures.slots);
  g_Textures = TextureTable{};
  return 0;
}

int TEXTURE_LoadImage(const char* name, uint32_t flags, int halve, TextureSlot** out) {
  if (name == nullptr || out == nullptr) return 1;
  // Sharing is tried before a free slot is sought, so a full table can still serve a picture it
  // already holds.
  if (TextureSlot* shared = FindShared(name, flags)) return TEXTURE_AddRef(shared, out);
  TextureSlot* s = FirstFree();
  if (s == nullptr || !BackEndBound()) return 1;
  TramImage* image = nullptr;
  int status = BMP_Load(name, 0, halve, &image);
  if (status != 0) return status;
  status = Finish(s, image, name, flags, out);
  IMAGE_Free(image);
  return status;
}

int TEXTURE_LoadFromTexFile(FILE* file, const char* key, uint32_t flags, int halve, TextureSlot** out) {
  if (file == nullptr || key == nullptr || out == nullptr) return 1;
  if (TextureSlot* shared = FindShared(key, flags)) {
    // The file must still move past this image, or the next call would read it under the wrong
    // key.
    int status = TEX_SkipImage(file);
    return status != 0 ? status : TEXTURE_AddRef(shared, out);
  }
  TextureSlot* s = FirstFree();
  if (s == nullptr || !BackEndBound()) return 1;
  TramImage* image = nullptr;
  int status = TEX_ReadImage(file, 0, halve, &image);
  if (status != 0) return status;
  status = Finish(s, image, key, flags, out);
  IMAGE_Free(image);
  return status;
}

int TEXTURE_CreateBlank(int32_t width, int32_t height, const void* palette, int32_t key, uint32_t flags,
                        LoadBufferFill fill, void* context, TextureSlot** out) {
  if (out == nullptr) return 1;
  TextureSlot* s = FirstFree();
  if (s == nullptr || !BackEndBound()) return 1;
  int status = g_BackEnd.TRAM_Create(width, height, palette, key, 1, &s->handle);
  if (status == 0) status = g_BackEnd.TRAM_CreateLoadBuffer(s->handle, 0);
  // The reference count stays 0 until the end, so a fill that runs meanwhile must not create
  // textures: FirstFree would hand out this same slot.
  s->flags = flags;
  s->name[0] = '\0';
  s->width = s->unroundedWidth = width;
  s->height = s->unroundedHeight = height;
  if (status == 0 && fill != nullptr) {
    status = g_BackEnd.TRAM_SetLoadBuffer(s->handle, 0, context, fill);
    if (status == 0) status = g_BackEnd.TRAM_Load(s->handle, 0);
  }
  if (status != 0) {
    DestroyTexture(s);
    ClearSlot(s);
    return status;
  }
  s->refCount = 1;
  ++g_Textures.used;
  *out = s;
  return 0;
}

int TEXTURE_AddRef(TextureSlot* slot, TextureSlot** out) {
  if (slot == nullptr || slot->refCount <= 0) return 1;
  ++slot->refCount;
  if (out != nullptr) *out = slot;
  return 0;
}

int TEXTURE_Release(TextureSlot* slot) {
  if (slot == nullptr || slot->refCount <= 0) return 1;
  // With two holders the first release leaves 1 and returns; the second reaches 0 and goes on to
  // free the slot.
  if (--slot->refCount > 0) return 0;
  int status = g_BackEnd.TRAM_Destroy != nullptr ? g_BackEnd.TRAM_Destroy(slot->handle) : 0;
  // The slot is freed even when the back-end reports a failure, which is only passed on.
  ClearSlot(slot);
  --g_Textures.used;
  return status;
}

int TEXTURE_GetImageRect(const TextureSlot* slot, TextureRect* out) {
  if (slot == nullptr || out == nullptr) return 1;
  *out = TextureRect{0, 0, slot->unroundedWidth, slot->unroundedHeight};
  return 0;
}
