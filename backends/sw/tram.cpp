/*
 * Keeps a fixed table of texture slots and turns palettised pictures into 16-bit texels inside
 * them. A texture is created after TRAM_Init has made the table, and its handle is simply an index
 * into that table, checked by Live on each use. Frame 0 names the texels themselves, so a fill of
 * frame 0 takes effect at once. A later frame needs TRAM_CreateLoadBuffer first, then a fill, then
 * TRAM_Load to copy it over the texels. The int32_t functions return 0 for success, and a caller's
 * fill callback supplies its own result.
 */
#include "backends/sw/tram.h"

#include "backends/backend_exports.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "backends/common/texels.h"
#include "backends/sw/sw_buffers.h"
#include "platform/msgbox.h"

namespace {
TramSlot* g_slots = nullptr;  // TRAM_SLOTS of them while initialised
enum { kMaxFrames = 1024 };

void Box(const char* text) { MsgBox_Show(text, "qp_tram", MSGBOX_OK); }

// A handle carries no generation count: once a slot is freed and reused, an old handle with the
// same index reaches the new texture.
TramSlot* Live(TramHandle texture) {
  if (g_slots == nullptr || texture < 0 || texture >= TRAM_SLOTS) return nullptr;
  return g_slots[texture].inUse ? &g_slots[texture] : nullptr;
}

// Clearing the whole slot resets inUse as well as the pointers, which makes the index available to
// TRAM_Create again. Load buffers that were not created are null, which free accepts.
void FreeSlot(TramSlot* slot) {
  for (int32_t i = 0; i < slot->loadBufferCount; ++i) std::free(slot->loadBuffers[i]);
  std::free(slot->loadBuffers);
  std::free(slot->texels);
  std::memset(slot, 0, sizeof *slot);
}

// Rounds down to a power of two: 64 gives 6, and 100 also gives 6 because 100 >> 7 is 0. Expects a
// positive width.
int32_t ShiftOf(int32_t width) {
  int32_t shift = 0;
  while ((width >> (shift + 1)) > 0) ++shift;
  return shift;
}

// The buffer a fill writes: frame 0 the texels, f >= 1 load buffer f; null
// when there is none.
uint16_t* SelectBuffer(TramSlot* slot, int32_t frame) {
  if (slot == nullptr || frame < 0) return nullptr;
  if (frame == 0) return slot->texels;
  if (slot->loadBuffers == nullptr || frame > slot->loadBufferCount) return nullptr;
  return slot->loadBuffers[frame - 1];
}

// The table has an entry for each possible byte, so the fills can index it with a pixel without a
// range check.
void ConvertPalette(const TramImage* image, int32_t format, uint16_t table[256]) {
  for (int i = 0; i < 256; ++i) {
    const TramPaletteEntry& e = image->palette[i];
    table[i] = Tram_PaletteTexel(format, e.red, e.green, e.blue);
  }
}

int ImageUsable(const TramImage* image) {
  return image != nullptr && image->bitsPerPixel == 8 && image->pixels != nullptr && image->width > 0 && image->height > 0;
}
}  // namespace

const TramSlot* Tram_Slot(TramHandle texture) { return Live(texture); }

uint16_t Tram_PaletteTexel(int32_t format, uint8_t red, uint8_t green, uint8_t blue) {
  return Texel_FromPalette(format, red, green, blue);
}

// Full red and full blue with no green; the two formats with alpha also have their alpha bits set.
uint16_t Tram_KeyTexel(int32_t format) {
  if (format == TEXFORMAT_ARGB1555) return 0xFC1F;
  if (format == TEXFORMAT_ARGB4444) return 0xFF0F;
  return 0xF81F;
}

int32_t TRAM_Init() {
  // A second call succeeds and keeps the existing textures.
  if (g_slots != nullptr) return 0;
  g_slots = static_cast<TramSlot*>(std::calloc(TRAM_SLOTS, sizeof(TramSlot)));
  return g_slots == nullptr ? 1 : 0;
}

int32_t TRAM_Exit() {
  // Textures still alive go with the table, so leaving a mode leaks nothing.
  if (g_slots != nullptr) {
    for (int i = 0; i < TRAM_SLOTS; ++i)
      if (g_slots[i].inUse) FreeSlot(&g_slots[i]);
  }
  std::free(g_slots);
  g_slots = nullptr;
  return 0;
}

int32_t TRAM_Create(int32_t width, int32_t height, const void*, int32_t key, int32_t frames, TramHandle* out) {
  // Set before any check, so a failed creation leaves the caller with TRAM_NONE.
  if (out != nullptr) *out = TRAM_NONE;
  if (g_slots == nullptr || out == nullptr) return 1;
  if (width <= 0 || height <= 0 || width > TRAM_MAX_SIDE || height > TRAM_MAX_SIDE) {
    char text[80];
    std::snprintf(text, sizeof text, "bad texture size %dx%d", width, height);
    Box(text);
    return 1;
  }
  int32_t index = 0;
  while (index < TRAM_SLOTS && g_slots[index].inUse) ++index;
  if (index == TRAM_SLOTS) {
    Box("failed to find tram slot");
    return 1;
  }
  // Built in a local and copied to the table only once the allocations have succeeded, so a
  // failure leaves the table unchanged.
  TramSlot slot = {};
  // A 64 x 16 texture gets 64 rows, 4097 texels with the extra one. The rows past height start as
  // zero.
  slot.rows = height > width ? height : width;
  // One texel more than the texture: the span renderer reads texels in pairs.
  slot.texels = static_cast<uint16_t*>(std::calloc(static_cast<size_t>(width) * slot.rows + 1, 2));
  if (slot.texels == nullptr) {
    Box("failed to alloc buffer memory");
    return 1;
  }
  if (frames > 1) {
    // Only the pointer array is made here; TRAM_CreateLoadBuffer allocates each buffer. More than
    // kMaxFrames frames takes the same failure path as a lack of memory.
    slot.loadBuffers = frames <= kMaxFrames ? static_cast<uint16_t**>(std::calloc(frames - 1, sizeof(uint16_t*))) : nullptr;
    if (slot.loadBuffers == nullptr) {
      Box("failed to alloc loadbuffer memory");
      std::free(slot.texels);
      return 1;
    }
    slot.loadBufferCount = frames - 1;
  }
  // Only -1 is told apart; any other key value becomes 0, the texel that
  // TRAM_SetLoadBuffer_FromPartOfImage writes for transparent pixels.
  slot.key = key != -1 ? 0 : 0xFFFF;
  // Counts height, not rows. With sides up to 4096 it is at most 33554432, well within int32_t.
  slot.texelBytes = width * height * 2;
  slot.pitch = width * 2;
  slot.width = width;
  slot.height = height;
  slot.widthMask = width > 1 ? width - 1 : 1;
  slot.widthShift = ShiftOf(width);
  slot.inUse = 1;
  g_slots[index] = slot;
  *out = index;
  return 0;
}

int32_t TRAM_Destroy(TramHandle texture) {
  TramSlot* slot = Live(texture);
  if (slot != nullptr) FreeSlot(slot);
  return 0;
}

int32_t TRAM_CreateLoadBuffer(TramHandle texture, int32_t frame) {
  TramSlot* slot = Live(texture);
  if (slot == nullptr || frame < 0) return 1;
  if (frame == 0) return 0;
  if (slot->loadBuffers == nullptr || frame > slot->loadBufferCount) return 1;
  // An existing buffer is kept with its contents, so repeating the call is harmless.
  if (slot->loadBuffers[frame - 1] == nullptr) {
    slot->loadBuffers[frame - 1] = static_cast<uint16_t*>(std::calloc(1, slot->texelBytes));
    if (slot->loadBuffers[frame - 1] == nullptr) return 1;
  }
  return 0;
}

int32_t TRAM_DestroyLoadBuffer(TramHandle texture, int32_t frame) {
  TramSlot* slot = Live(texture);
  if (slot == nullptr || frame < 0) return 1;
  // Frame 0 is the texture's own storage, which lasts until TRAM_Destroy or TRAM_Exit.
  if (frame == 0) return 0;
  uint16_t* buffer = SelectBuffer(slot, frame);
  if (buffer == nullptr) return 1;
  std::free(buffer);
  slot->loadBuffers[frame - 1] = nullptr;
  return 0;
}

int32_t TRAM_Load(TramHandle texture, int32_t frame) {
  TramSlot* slot = Live(texture);
  if (slot == nullptr) return 1;
  if (frame <= 0) return 0;
  const uint16_t* buffer = SelectBuffer(slot, frame);
  if (buffer == nullptr) return 1;
  // Load buffers hold exactly texelBytes, so the padding rows and the extra texel are left alone.
  std::memcpy(slot->texels, buffer, slot->texelBytes);
  return 0;
}

int32_t TRAM_SetLoadBuffer(TramHandle texture, int32_t frame, void* context, LoadBufferFill fill) {
  // SelectBuffer accepts the null that Live gives for a bad handle, so a non-null buffer also
  // proves the slot is live.
  uint16_t* buffer = SelectBuffer(Live(texture), frame);
  if (buffer == nullptr || fill == nullptr) return 1;
  LoadBufferInfo info = {Live(texture)->pitch, buffer};
  return fill(context, &info);
}

int32_t TRAM_SetLoadBuffer_FromImage(TramHandle texture, int32_t frame, const TramImage* image) {
  TramSlot* slot = Live(texture);
  uint16_t* buffer = SelectBuffer(slot, frame);
  if (buffer == nullptr) return 1;
  const int32_t format = Sw_TextureFormat();
  slot->key = Tram_KeyTexel(format);
  if (!ImageUsable(image)) return 1;
  // A picture larger than its texture would write past the texels.
  if (image->width > slot->width || image->height > slot->height) return 1;
  uint16_t table[256];
  ConvertPalette(image, format, table);
  for (int32_t y = 0; y < image->height; ++y) {
    // Source rows are image->width apart and target rows slot->width apart; a smaller picture
    // fills the top left corner and leaves the other texels as they were.
    const uint8_t* src = image->pixels + static_cast<size_t>(y) * image->width;
    uint16_t* dst = buffer + static_cast<size_t>(y) * slot->width;
    for (int32_t x = 0; x < image->width; ++x) dst[x] = table[src[x]];
  }
  return 0;
}

int32_t TRAM_SetLoadBuffer_FromPartOfImage(TramHandle texture, int32_t frame, const TramImage* image,
                                           const ImagePart* part) {
  TramSlot* slot = Live(texture);
  uint16_t* buffer = SelectBuffer(slot, frame);
  if (buffer == nullptr || !ImageUsable(image) || part == nullptr) return 1;
  // Only the size is limited, since it bounds the writes. The position may lie anywhere, even at
  // negative coordinates.
  if (part->width < 0 || part->height < 0 || part->width > slot->width || part->height > slot->height) return 1;
  uint16_t table[256];
  ConvertPalette(image, Sw_TextureFormat(), table);
  // Changed in the local table, so the image's palette stays intact.
  if (image->transparentIndex >= 0 && image->transparentIndex < 256) table[image->transparentIndex] = 0;
  for (int32_t r = 0; r < part->height; ++r) {
    uint16_t* dst = buffer + static_cast<size_t>(r) * slot->width;
    // Widened to 64 bits so that a large part position plus the offset cannot overflow.
    const int64_t sy = static_cast<int64_t>(part->y) + r;
    for (int32_t c = 0; c < part->width; ++c) {
      const int64_t sx = static_cast<int64_t>(part->x) + c;
      const int inside = sy >= 0 && sy < image->height && sx >= 0 && sx < image->width;
      // Pixels outside the picture become 0. With part->x = -2 and a width of 4, columns 0 and 1
      // are 0, and columns 2 and 3 take picture columns 0 and 1.
      dst[c] = inside ? table[image->pixels[sy * image->width + sx]] : 0;
    }
  }
  return 0;
}
