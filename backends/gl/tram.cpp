// The OpenGL back-end's texture memory: 512 slots, each a GL texture of
// ARGB1555 texels with load buffers in memory beside it; TRAM_Load uploads
// a load buffer into the texture. Pictures are converted with the
// transparent palette entry made 0 (transparent black, alpha 0), which the
// rasteriser drops.
#include <cstdlib>
#include <cstring>

#include "backends/backend_exports.h"
#include "backends/common/texels.h"
#include "backends/gl/gl_backend.h"
#include "platform/msgbox.h"

namespace {
// Holds one texture and its load buffers. A slot of all zero bytes is a free one, which is why the
// array comes from calloc and FreeSlot ends with a memset.
struct GlSlot {
  int32_t inUse;
  GLuint texture;
  int32_t width, height;
  int32_t key;            // kept, not read
  uint16_t** loadBuffers; // frames of them, each width x height texels or null
  int32_t frames;
};
GlSlot* g_slots = nullptr;
// The side limit also bounds a load buffer: 4096 x 4096 texels of 2 bytes are 32 MB.
enum { kMaxFrames = 1024, kMaxSide = 4096 };

void Box(const char* caption, uint32_t code) { MsgBox_Show(D3D_ErrorText(code), caption, MSGBOX_OK); }

// Handles are plain slot indices, so a stale one names whatever texture took over its slot; only
// free slots and numbers out of range give null.
GlSlot* Live(TramHandle texture) {
  if (g_slots == nullptr || texture < 0 || texture >= TRAM_SLOTS) return nullptr;
  return g_slots[texture].inUse ? &g_slots[texture] : nullptr;
}

// Null for a dead slot, a frame out of range or a frame whose buffer was not created, so callers
// need one test for all three.
uint16_t* Buffer(GlSlot* slot, int32_t frame) {
  if (slot == nullptr || frame < 0 || frame >= slot->frames) return nullptr;
  return slot->loadBuffers[frame];
}

void FreeSlot(GlSlot* slot) {
  for (int32_t i = 0; i < slot->frames; ++i) std::free(slot->loadBuffers[i]);
  std::free(slot->loadBuffers);
  if (slot->texture != 0) {
    glDeleteTextures(1, &slot->texture);
    // Deleting a bound texture unbinds it in the GL. Without this, a new texture in the same slot
    // would have the handle the rasteriser remembers, and Bind would skip it.
    Gl_ForgetBoundTexture();
  }
  // Clears inUse too, which frees the slot, and leaves no pointer to release twice.
  std::memset(slot, 0, sizeof *slot);
}

void ConvertPalette(const TramImage* image, uint16_t table[256]) {
  for (int i = 0; i < 256; ++i) {
    const TramPaletteEntry& e = image->palette[i];
    table[i] = Texel_FromPalette(TEXFORMAT_ARGB1555, e.red, e.green, e.blue);
  }
  // An index outside 0 to 255, such as -1, leaves the picture without a transparent entry.
  if (image->transparentIndex >= 0 && image->transparentIndex < 256) table[image->transparentIndex] = 0;
}

int ImageUsable(const TramImage* image) {
  return image != nullptr && image->bitsPerPixel == 8 && image->pixels != nullptr && image->width > 0 && image->height > 0;
}

// Writes the part of the image into the buffer, texels outside the image 0.
void FillFromPart(uint16_t* buffer, int32_t pitchTexels, const TramImage* image, const ImagePart& part) {
  uint16_t table[256];
  ConvertPalette(image, table);
  for (int32_t r = 0; r < part.height; ++r) {
    uint16_t* dst = buffer + static_cast<size_t>(r) * pitchTexels;
    // Widened to 64 bits so that a part placed near the int32 limits cannot overflow.
    const int64_t sy = static_cast<int64_t>(part.y) + r;
    for (int32_t c = 0; c < part.width; ++c) {
      const int64_t sx = static_cast<int64_t>(part.x) + c;
      const int inside = sy >= 0 && sy < image->height && sx >= 0 && sx < image->width;
      // With part.x = -2, columns 0 and 1 become 0 and column 2 takes the image's column 0. Image
      // rows are read as packed, width pixels apart.
      dst[c] = inside ? table[image->pixels[sy * image->width + sx]] : 0;
    }
  }
}
}  // namespace

GLuint Gl_TextureOf(TramHandle texture) {
  const GlSlot* slot = Live(texture);
  return slot != nullptr ? slot->texture : 0;
}

int32_t TRAM_Init() {
  // A repeated call keeps the existing slots and their textures.
  if (g_slots == nullptr) g_slots = static_cast<GlSlot*>(std::calloc(TRAM_SLOTS, sizeof(GlSlot)));
  return g_slots == nullptr;
}

int32_t TRAM_Exit() {
  if (g_slots == nullptr) return 0;
  // FreeSlot makes GL calls, so the context must still be current here.
  for (int32_t i = 0; i < TRAM_SLOTS; ++i)
    if (g_slots[i].inUse) FreeSlot(&g_slots[i]);
  std::free(g_slots);
  g_slots = nullptr;
  return 0;
}

int32_t TRAM_Create(int32_t width, int32_t height, const void*, int32_t key, int32_t frames, TramHandle* out) {
  if (out != nullptr) *out = TRAM_NONE;
  if (g_slots == nullptr || out == nullptr) return 1;
  int32_t free = 0;
  while (free < TRAM_SLOTS && g_slots[free].inUse) ++free;
  // A full memory fails without a message box, unlike a bad size.
  if (free == TRAM_SLOTS) return 1;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || frames > kMaxFrames) {
    Box("qptram", 0x80070057u);
    return 1;
  }
  GlSlot* slot = &g_slots[free];
  // Zero or negative frames is allowed: the slot then has a texture but no frame to load from.
  if (frames > 0) {
    slot->loadBuffers = static_cast<uint16_t**>(std::calloc(static_cast<size_t>(frames), sizeof(uint16_t*)));
    if (slot->loadBuffers == nullptr) {
      Box("qptram", 0x8007000Eu);
      return 1;
    }
    // Set only once the array exists, since FreeSlot walks this many entries.
    slot->frames = frames;
  }
  slot->width = width;
  slot->height = height;
  slot->key = key;
  glGenTextures(1, &slot->texture);
  glBindTexture(GL_TEXTURE_2D, slot->texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB5_A1, width, height, 0, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, nullptr);
  // Only level 0 has storage; with the range closed there, the texture is complete under a
  // mipmapping filter as well.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  if (glGetError() != GL_NO_ERROR) {
    Box("qptram", 0x8876017Cu);
    FreeSlot(slot);
    return 1;
  }
  // Marked last, so a creation that failed earlier leaves the slot free.
  slot->inUse = 1;
  *out = free;
  return 0;
}

int32_t TRAM_Destroy(TramHandle texture) {
  GlSlot* slot = Live(texture);
  if (slot != nullptr) FreeSlot(slot);
  return 0;
}

int32_t TRAM_CreateLoadBuffer(TramHandle texture, int32_t frame) {
  GlSlot* slot = Live(texture);
  if (slot == nullptr || frame < 0 || frame >= slot->frames) return 1;
  // An existing buffer is kept with its texels, and the call counts as a success.
  if (slot->loadBuffers[frame] != nullptr) return 0;
  // Zeroed memory is a fully transparent picture.
  slot->loadBuffers[frame] = static_cast<uint16_t*>(std::calloc(static_cast<size_t>(slot->width) * slot->height, 2));
  if (slot->loadBuffers[frame] != nullptr) return 0;
  Box("qptram", 0x8007000Eu);
  return 1;
}

int32_t TRAM_DestroyLoadBuffer(TramHandle texture, int32_t frame) {
  GlSlot* slot = Live(texture);
  if (slot == nullptr || frame < 0 || frame >= slot->frames) return 1;
  // Freeing null does nothing, so destroying an absent buffer succeeds.
  std::free(slot->loadBuffers[frame]);
  slot->loadBuffers[frame] = nullptr;
  return 0;
}

int32_t TRAM_Load(TramHandle texture, int32_t frame) {
  GlSlot* slot = Live(texture);
  const uint16_t* buffer = Buffer(slot, frame);
  if (buffer == nullptr) return 1;
  glBindTexture(GL_TEXTURE_2D, slot->texture);
  // Rows are packed 2-byte texels. A width of 3 gives 6-byte rows, which the GL's default
  // alignment of 4 would read as 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, slot->width, slot->height, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, buffer);
  glBindTexture(GL_TEXTURE_2D, 0);
  return glGetError() != GL_NO_ERROR;
}

int32_t TRAM_SetLoadBuffer(TramHandle texture, int32_t frame, void* context, LoadBufferFill fill) {
  GlSlot* slot = Live(texture);
  uint16_t* buffer = Buffer(slot, frame);
  if (buffer == nullptr || fill == nullptr) return 1;
  // The first value is the row length in bytes: 128 for a width of 64.
  LoadBufferInfo info = {slot->width * 2, buffer};
  return fill(context, &info);
}

int32_t TRAM_SetLoadBuffer_FromImage(TramHandle texture, int32_t frame, const TramImage* image) {
  GlSlot* slot = Live(texture);
  uint16_t* buffer = Buffer(slot, frame);
  if (buffer == nullptr || !ImageUsable(image)) return 1;
  // A picture larger than its texture would write past the load buffer.
  if (image->width > slot->width || image->height > slot->height) return 1;
  // A smaller picture fills the top left corner; the other texels keep what they held.
  FillFromPart(buffer, slot->width, image, ImagePart{0, 0, image->width, image->height});
  return 0;
}

int32_t TRAM_SetLoadBuffer_FromPartOfImage(TramHandle texture, int32_t frame, const TramImage* image,
                                           const ImagePart* part) {
  GlSlot* slot = Live(texture);
  uint16_t* buffer = Buffer(slot, frame);
  if (buffer == nullptr || !ImageUsable(image) || part == nullptr) return 1;
  // Only the size is checked, as it bounds the writes; a position outside the image just yields 0
  // texels. An empty part writes nothing and succeeds.
  if (part->width < 0 || part->height < 0 || part->width > slot->width || part->height > slot->height) return 1;
  FillFromPart(buffer, slot->width, image, *part);
  return 0;
}
