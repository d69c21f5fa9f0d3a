// A small graphics back-end for the engine's tests, built into several
// libraries that differ by the definitions below:
//   FAKE_NAME, FAKE_FLAGS    what GFX_QueryDeviceInfo says;
//   FAKE_QUERY_RESULT        its result (non-zero: not usable);
//   FAKE_INIT_RESULT         GFX_InitDevice's result;
//   FAKE_NO_PART_OF_IMAGE    leaves TRAM_SetLoadBuffer_FromPartOfImage out.
// Textures are kept in memory as RGB565 texels, one load buffer each, so
// the texture table's loads and copies can be checked through
// FakeBackend_Texel. FakeBackend_SetFlags changes the reported flags.
//
// The linkers read an "@" in a symbol as a version, so the exports carry
// the decorated names in the spelling the gfx driver also looks for, with
// "$" in its place (platform/gfx_driver.h).
#include <cstring>
#include <vector>

#include "backends/backend_interface.h"

// Gives a function its C name and keeps it visible in a library built with hidden visibility. The
// FakeBackend_ helpers carry no asm label, so they export plain names.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))
// The asm label sets the symbol's real name on this first declaration, and the definitions further
// down take linkage, visibility and label from it, so they repeat none of them. The number after
// the $ is four bytes per parameter: two here give 8, and the six of TRAM_Create give 24. Adding
// or removing a parameter changes the name, which must then match what the loader asks for.
FAKE_EXPORT int32_t GFX_InitDevice(void* window, void* instance) __asm__("\"_GFX_InitDevice$8\"");
FAKE_EXPORT int32_t GFX_ExitDevice() __asm__("\"_GFX_ExitDevice$0\"");
FAKE_EXPORT int32_t GFX_ChangeDevice(int32_t device) __asm__("\"_GFX_ChangeDevice$4\"");
FAKE_EXPORT int32_t GFX_GetNumberOfDisplayDevices(int32_t* count) __asm__("\"_GFX_GetNumberOfDisplayDevices$4\"");
FAKE_EXPORT int32_t GFX_GetDisplayDeviceInfo(int32_t device, char* text) __asm__("\"_GFX_GetDisplayDeviceInfo$8\"");
FAKE_EXPORT int32_t GFX_SetPickedDisplayMode(int32_t device, int32_t mode) __asm__("\"_GFX_SetPickedDisplayMode$8\"");
FAKE_EXPORT int32_t GFX_GetPickedDisplayMode(int32_t device, int32_t* mode) __asm__("\"_GFX_GetPickedDisplayMode$8\"");
FAKE_EXPORT int32_t GFX_GetNumberOfDisplayModes(int32_t device, int32_t* count) __asm__("\"_GFX_GetNumberOfDisplayModes$8\"");
FAKE_EXPORT int32_t GFX_GetDisplayModeInfo(int32_t device, int32_t mode, int32_t* width, int32_t* height) __asm__("\"_GFX_GetDisplayModeInfo$16\"");
FAKE_EXPORT int32_t GFX_QueryDisplayMode(int32_t* width, int32_t* height, int32_t* bitsPerPixel) __asm__("\"_GFX_QueryDisplayMode$12\"");
FAKE_EXPORT int32_t GFX_SetMode(int32_t bitsPerPixel, int32_t fullScreen) __asm__("\"_GFX_SetMode$8\"");
FAKE_EXPORT int32_t GFX_RestoreMode() __asm__("\"_GFX_RestoreMode$0\"");
FAKE_EXPORT int32_t GFX_GetPixelFormat(int32_t* code) __asm__("\"_GFX_GetPixelFormat$4\"");
FAKE_EXPORT int32_t GFX_GetBackBufPixelFormat(int32_t* code) __asm__("\"_GFX_GetBackBufPixelFormat$4\"");
FAKE_EXPORT int32_t GFX_Flip() __asm__("\"_GFX_Flip$0\"");
FAKE_EXPORT const char* GFX_GetLastErrorString(int32_t ignored) __asm__("\"_GFX_GetLastErrorString$4\"");
FAKE_EXPORT int32_t GFX_QueryDeviceInfo(BackEndDeviceInfo* info) __asm__("\"_GFX_QueryDeviceInfo$4\"");
FAKE_EXPORT int32_t GFX_ActivateGraphics(int32_t active) __asm__("\"_GFX_ActivateGraphics$4\"");
FAKE_EXPORT int32_t GFX_CopyBackBuffer() __asm__("\"_GFX_CopyBackBuffer$0\"");
FAKE_EXPORT int32_t GFX_BlitCopiedBuffer() __asm__("\"_GFX_BlitCopiedBuffer$0\"");
FAKE_EXPORT int32_t GFX_BlitToBackBuffer(const LoadBufferInfo* source, int32_t x, int32_t y, int32_t width, int32_t height) __asm__("\"_GFX_BlitToBackBuffer$20\"");
FAKE_EXPORT int32_t MOVIE_Play(const char* fileName, int32_t openMode) __asm__("\"_MOVIE_Play$8\"");
FAKE_EXPORT int32_t MOVIE_Stop() __asm__("\"_MOVIE_Stop$0\"");
FAKE_EXPORT int32_t MOVIE_IsPlaying(int32_t* playing) __asm__("\"_MOVIE_IsPlaying$4\"");
FAKE_EXPORT int32_t RAST_Init() __asm__("\"_RAST_Init$0\"");
FAKE_EXPORT int32_t RAST_Exit() __asm__("\"_RAST_Exit$0\"");
FAKE_EXPORT int32_t RAST_BeginScene() __asm__("\"_RAST_BeginScene$0\"");
FAKE_EXPORT int32_t RAST_EndScene() __asm__("\"_RAST_EndScene$0\"");
FAKE_EXPORT int32_t RAST_DrawLine(TLVertex* twoVertices, uint32_t colour) __asm__("\"_RAST_DrawLine$8\"");
FAKE_EXPORT int32_t RAST_DrawLineStrip(TLVertex* vertices, uint32_t colour, int32_t count) __asm__("\"_RAST_DrawLineStrip$12\"");
FAKE_EXPORT int32_t RAST_DrawTriangle(TLVertex* threeVertices, TramHandle texture, uint32_t colour) __asm__("\"_RAST_DrawTriangle$12\"");
FAKE_EXPORT int32_t RAST_DrawTriangles(TLVertex* vertices, TramHandle texture, int32_t count) __asm__("\"_RAST_DrawTriangles$12\"");
FAKE_EXPORT int32_t RAST_DrawQuad(TLVertex* fourVertices, TramHandle texture, uint32_t colour) __asm__("\"_RAST_DrawQuad$12\"");
FAKE_EXPORT int32_t RAST_DrawPolygon(TLVertex* vertices, TramHandle texture, int32_t count) __asm__("\"_RAST_DrawPolygon$12\"");
FAKE_EXPORT RenderTargetDesc* RAST_GetRenderTargetDesc() __asm__("\"_RAST_GetRenderTargetDesc$0\"");
FAKE_EXPORT int32_t RAST_EnableZNormalMode() __asm__("\"_RAST_EnableZNormalMode$0\"");
FAKE_EXPORT int32_t RAST_EnableZFillMode() __asm__("\"_RAST_EnableZFillMode$0\"");
FAKE_EXPORT int32_t RAST_DisableZBuffer() __asm__("\"_RAST_DisableZBuffer$0\"");
FAKE_EXPORT int32_t RAST_EnableAlpha(float red, float green, float blue, float alpha) __asm__("\"_RAST_EnableAlpha$16\"");
FAKE_EXPORT int32_t RAST_DisableAlpha() __asm__("\"_RAST_DisableAlpha$0\"");
FAKE_EXPORT int32_t RAST_SetCullCCW() __asm__("\"_RAST_SetCullCCW$0\"");
FAKE_EXPORT int32_t RAST_SetCullCW() __asm__("\"_RAST_SetCullCW$0\"");
FAKE_EXPORT int32_t RAST_DrawingGround(int32_t on) __asm__("\"_RAST_DrawingGround$4\"");
FAKE_EXPORT int32_t TRAM_Init() __asm__("\"_TRAM_Init$0\"");
FAKE_EXPORT int32_t TRAM_Exit() __asm__("\"_TRAM_Exit$0\"");
FAKE_EXPORT int32_t TRAM_Create(int32_t width, int32_t height, const void* palette, int32_t key, int32_t frames, TramHandle* out) __asm__("\"_TRAM_Create$24\"");
FAKE_EXPORT int32_t TRAM_Destroy(TramHandle texture) __asm__("\"_TRAM_Destroy$4\"");
FAKE_EXPORT int32_t TRAM_Load(TramHandle texture, int32_t frame) __asm__("\"_TRAM_Load$8\"");
FAKE_EXPORT int32_t TRAM_CreateLoadBuffer(TramHandle texture, int32_t frame) __asm__("\"_TRAM_CreateLoadBuffer$8\"");
FAKE_EXPORT int32_t TRAM_DestroyLoadBuffer(TramHandle texture, int32_t frame) __asm__("\"_TRAM_DestroyLoadBuffer$8\"");
FAKE_EXPORT int32_t TRAM_SetLoadBuffer(TramHandle texture, int32_t frame, void* context, LoadBufferFill fill) __asm__("\"_TRAM_SetLoadBuffer$16\"");
FAKE_EXPORT int32_t TRAM_SetLoadBuffer_FromImage(TramHandle texture, int32_t frame, const TramImage* image) __asm__("\"_TRAM_SetLoadBuffer_FromImage$12\"");
// Stays declared even when the definition is left out: a function that is neither defined nor
// called here puts no symbol in the library.
FAKE_EXPORT int32_t TRAM_SetLoadBuffer_FromPartOfImage(TramHandle texture, int32_t frame, const TramImage* image, const ImagePart* part) __asm__("\"_TRAM_SetLoadBuffer_FromPartOfImage$16\"");
FAKE_EXPORT int32_t MOVIE_Update() __asm__("\"_MOVIE_Update$0\"");

#ifndef FAKE_NO_PART_OF_IMAGE
#define FAKE_NO_PART_OF_IMAGE 0
#endif

namespace {

// One slot of texture memory. A value-initialised FakeTexture is a free slot with no texels, so
// assigning FakeTexture{} both frees the memory and marks the slot empty.
struct FakeTexture {
  int live;
  int32_t width, height;
  std::vector<uint16_t> texels;
};

// This state lives as long as the loaded library: GFX_ExitDevice resets the textures but leaves
// the flags and both counters as they are.
uint32_t s_flags = FAKE_FLAGS;
int s_copies = 0, s_blits = 0;
// A TramHandle is the index into this array.
FakeTexture s_textures[TRAM_SLOTS];
RenderTargetDesc s_target = {640, 480, 1.0f, 1};

// Turns a handle into its slot, or null when it is out of range or the slot is free. The range
// test must stay in front, because && then keeps a bad handle from indexing the array.
FakeTexture* Find(TramHandle h) { return h >= 0 && h < TRAM_SLOTS && s_textures[h].live ? &s_textures[h] : nullptr; }

}  // namespace

FAKE_EXPORT void FakeBackend_SetFlags(uint32_t flags) { s_flags = flags; }
// Back-buffer saves and restores since the library was loaded.
FAKE_EXPORT int FakeBackend_Copies() { return s_copies; }
FAKE_EXPORT int FakeBackend_Blits() { return s_blits; }
FAKE_EXPORT int FakeBackend_LiveTextures() {
  int n = 0;
  for (const FakeTexture& t : s_textures) n += t.live;
  return n;
}
// Gives the RGB565 value, or -1 for a dead handle or a point outside the texture. Texels run from
// 0 to 65535, so -1 can't be mistaken for one. In a texture 4 wide, (1, 2) reads element 2 * 4 + 1
// = 9.
FAKE_EXPORT int FakeBackend_Texel(TramHandle h, int x, int y) {
  FakeTexture* t = Find(h);
  return t != nullptr && x >= 0 && y >= 0 && x < t->width && y < t->height ? t->texels[(size_t)y * t->width + x] : -1;
}

// Fills in the whole answer even when FAKE_QUERY_RESULT says the back-end is not usable, so a
// caller must go by the result and not by the name it finds.
int32_t GFX_QueryDeviceInfo(BackEndDeviceInfo* info) {
  memset(info, 0, sizeof(*info));
  strcpy(info->name, FAKE_NAME);
  strcpy(info->version, "2.0.0");
  info->flags = s_flags;
  return FAKE_QUERY_RESULT;
}
int32_t GFX_InitDevice(void*, void*) { return FAKE_INIT_RESULT; }
// Frees the textures that are still alive, after which Find rejects their handles.
int32_t GFX_ExitDevice() {
  for (FakeTexture& t : s_textures) t = FakeTexture{};
  return 0;
}
int32_t GFX_ChangeDevice(int32_t) { return 0; }
// The display answers agree with each other: one device, with one mode of 640x480 at 16 bits.
// Device and mode arguments are ignored, so an index out of range gets the same answer.
int32_t GFX_GetNumberOfDisplayDevices(int32_t* count) { *count = 1; return 0; }
int32_t GFX_GetDisplayDeviceInfo(int32_t, char* text) { strcpy(text, "Fake display"); return 0; }
int32_t GFX_SetPickedDisplayMode(int32_t, int32_t) { return 0; }
int32_t GFX_GetPickedDisplayMode(int32_t, int32_t* mode) { *mode = 0; return 0; }
int32_t GFX_GetNumberOfDisplayModes(int32_t, int32_t* count) { *count = 1; return 0; }
int32_t GFX_GetDisplayModeInfo(int32_t, int32_t, int32_t* w, int32_t* h) { *w = 640; *h = 480; return 0; }
int32_t GFX_QueryDisplayMode(int32_t* w, int32_t* h, int32_t* bpp) { *w = 640; *h = 480; *bpp = 16; return 0; }
int32_t GFX_SetMode(int32_t, int32_t) { return 0; }
int32_t GFX_RestoreMode() { return 0; }
int32_t GFX_GetBackBufPixelFormat(int32_t* code) { *code = 1; return 0; }
int32_t GFX_GetPixelFormat(int32_t* code) { *code = 1; return 0; }
int32_t GFX_Flip() { return 0; }
const char* GFX_GetLastErrorString(int32_t) { return nullptr; }
int32_t GFX_ActivateGraphics(int32_t) { return 0; }
// No pixels are saved. The call is just counted, and GFX_BlitCopiedBuffer counts its own calls
// whether or not a copy came first.
int32_t GFX_CopyBackBuffer() {
  ++s_copies;
  return 0;
}
int32_t GFX_BlitCopiedBuffer() {
  ++s_blits;
  return 0;
}
int32_t GFX_BlitToBackBuffer(const LoadBufferInfo*, int32_t, int32_t, int32_t, int32_t) { return 0; }

// The non-zero result says the movie did not start, in line with MOVIE_IsPlaying, which says that
// nothing plays.
int32_t MOVIE_Play(const char*, int32_t) { return 1; }
int32_t MOVIE_Stop() { return 0; }
int32_t MOVIE_IsPlaying(int32_t* playing) { *playing = 0; return 0; }
int32_t MOVIE_Update() { return 0; }

int32_t RAST_Init() { return 0; }
int32_t RAST_Exit() { return 0; }
int32_t RAST_EnableZNormalMode() { return 0; }
int32_t RAST_EnableZFillMode() { return 0; }
int32_t RAST_DisableZBuffer() { return 0; }
int32_t RAST_DrawingGround(int32_t) { return 0; }
int32_t RAST_EnableAlpha(float, float, float, float) { return 0; }
int32_t RAST_DisableAlpha() { return 0; }
int32_t RAST_SetCullCCW() { return 0; }
int32_t RAST_SetCullCW() { return 0; }
int32_t RAST_BeginScene() { return 0; }
int32_t RAST_EndScene() { return 0; }
int32_t RAST_DrawLine(TLVertex*, uint32_t) { return 0; }
int32_t RAST_DrawLineStrip(TLVertex*, uint32_t, int32_t) { return 0; }
int32_t RAST_DrawTriangle(TLVertex*, TramHandle, uint32_t) { return 0; }
int32_t RAST_DrawTriangles(TLVertex*, TramHandle, int32_t) { return 0; }
int32_t RAST_DrawQuad(TLVertex*, TramHandle, uint32_t) { return 0; }
int32_t RAST_DrawPolygon(TLVertex*, TramHandle, int32_t) { return 0; }
RenderTargetDesc* RAST_GetRenderTargetDesc() { return &s_target; }

int32_t TRAM_Init() { return 0; }
// Leaves the textures alone: those not destroyed by now still show in FakeBackend_LiveTextures
// until GFX_ExitDevice.
int32_t TRAM_Exit() { return 0; }
// Takes the lowest free slot, so a destroyed texture's handle is given out again by the next
// create that finds no lower one free. Palette, key and frame count are ignored. Returns 0, or 1
// with TRAM_NONE in out when all TRAM_SLOTS are taken.
int32_t TRAM_Create(int32_t width, int32_t height, const void*, int32_t, int32_t, TramHandle* out) {
  for (int i = 0; i < TRAM_SLOTS; ++i) {
    if (s_textures[i].live) continue;
    // The cast makes the product a size_t, which keeps it from overflowing int32_t. Texels start
    // at 0, so one that was never loaded reads as 0.
    s_textures[i] = FakeTexture{1, width, height, std::vector<uint16_t>((size_t)width * height, 0)};
    *out = i;
    return 0;
  }
  *out = TRAM_NONE;
  return 1;
}
int32_t TRAM_Destroy(TramHandle h) {
  if (FakeTexture* t = Find(h)) *t = FakeTexture{};
  return 0;
}
// Nothing has to be moved: the load buffer functions write straight into the texels, so these show
// through FakeBackend_Texel even before TRAM_Load is called.
int32_t TRAM_Load(TramHandle h, int32_t) { return Find(h) != nullptr ? 0 : 1; }
int32_t TRAM_CreateLoadBuffer(TramHandle h, int32_t) { return Find(h) != nullptr ? 0 : 1; }
int32_t TRAM_DestroyLoadBuffer(TramHandle h, int32_t) { return Find(h) != nullptr ? 0 : 1; }
// Lets fill write into the texture's own texels and passes its result on. The first value in info
// is the row length in bytes, two per texel, so 64 for a texture 32 wide. The frame is ignored:
// frames share one buffer and a later fill overwrites an earlier one.
int32_t TRAM_SetLoadBuffer(TramHandle h, int32_t, void* context, LoadBufferFill fill) {
  FakeTexture* t = Find(h);
  if (t == nullptr) return 1;
  LoadBufferInfo info = {t->width * 2, t->texels.data()};
  return fill(context, &info);
}
// Converts an 8-bit palette image into the top left corner of the texture. Another depth, or an
// image larger than the texture in either direction, gives 1 with no texel changed. Texels beyond
// a smaller image keep what they held.
int32_t TRAM_SetLoadBuffer_FromImage(TramHandle h, int32_t, const TramImage* image) {
  FakeTexture* t = Find(h);
  if (t == nullptr || image->bitsPerPixel != 8 || image->width > t->width || image->height > t->height) return 1;
  for (int32_t y = 0; y < image->height; ++y)
    for (int32_t x = 0; x < image->width; ++x) {
      // Image and texture have their own row lengths. With an image 3 wide in a texture 4 wide,
      // pixel (0, 1) is read from element 3 and written to element 4.
      const TramPaletteEntry& e = image->palette[image->pixels[(size_t)y * image->width + x]];
      // Packs 8-bit channels into 5, 6 and 5 bits by dropping the low ones. Red 255, green 128,
      // blue 8 become 31, 32 and 1, which gives 0xF800 | 0x0400 | 0x0001 = 0xFC01.
      t->texels[(size_t)y * t->width + x] = (uint16_t)((e.red >> 3) << 11 | (e.green >> 2) << 5 | (e.blue >> 3));
    }
  return 0;
}
#if !FAKE_NO_PART_OF_IMAGE
// Answers success but copies nothing, so the texels stay as they were.
int32_t TRAM_SetLoadBuffer_FromPartOfImage(TramHandle, int32_t, const TramImage*, const ImagePart*) { return 0; }
#endif
