// The exports of a graphics back-end as C functions, for the back-ends'
// own sources and for code linked with a back-end's objects directly (the
// tests and benchmarks of the software back-end). The program never
// includes it: it binds the exports of a loaded library through the
// function types of backends/backend_interface.h.
//
// Each function carries its export name as its symbol. The assembler and
// the linkers read an "@" in a symbol as a version, so the objects carry a
// "." in its place ("_GFX_Flip.0"), and a built library gets the decorated
// names ("_GFX_Flip@0") written into it afterwards
// (backends/export_names.cpp).
#pragma once

#include "backends/backend_interface.h"

// Default visibility keeps the symbol exported even when the library is built with hidden
// visibility. The asm label on each declaration replaces the symbol name, so a source defining one
// of these functions must see the declaration first; otherwise the definition gets its plain C
// name. Once "." has become "@", each label must equal its entry in kBackEndExportNames, since
// binding is by exact string.
#define BACKEND_EXPORT extern "C" __attribute__((visibility("default")))
// The suffix is four times the number of arguments, whatever their real size: two pointers give 8
// even where a pointer takes eight bytes. Changing a parameter list therefore means changing the
// label, the name table and the function type together.
BACKEND_EXPORT int32_t GFX_InitDevice(void* window, void* instance) __asm__("_GFX_InitDevice.8");
BACKEND_EXPORT int32_t GFX_ExitDevice() __asm__("_GFX_ExitDevice.0");
BACKEND_EXPORT int32_t GFX_ChangeDevice(int32_t device) __asm__("_GFX_ChangeDevice.4");
BACKEND_EXPORT int32_t GFX_GetNumberOfDisplayDevices(int32_t* count) __asm__("_GFX_GetNumberOfDisplayDevices.4");
BACKEND_EXPORT int32_t GFX_GetDisplayDeviceInfo(int32_t device, char* text) __asm__("_GFX_GetDisplayDeviceInfo.8");
BACKEND_EXPORT int32_t GFX_SetPickedDisplayMode(int32_t device, int32_t mode) __asm__("_GFX_SetPickedDisplayMode.8");
BACKEND_EXPORT int32_t GFX_GetPickedDisplayMode(int32_t device, int32_t* mode) __asm__("_GFX_GetPickedDisplayMode.8");
BACKEND_EXPORT int32_t GFX_GetNumberOfDisplayModes(int32_t device, int32_t* count) __asm__("_GFX_GetNumberOfDisplayModes.8");
BACKEND_EXPORT int32_t GFX_GetDisplayModeInfo(int32_t device, int32_t mode, int32_t* width, int32_t* height) __asm__("_GFX_GetDisplayModeInfo.16");
BACKEND_EXPORT int32_t GFX_QueryDisplayMode(int32_t* width, int32_t* height, int32_t* bitsPerPixel) __asm__("_GFX_QueryDisplayMode.12");
BACKEND_EXPORT int32_t GFX_SetMode(int32_t bitsPerPixel, int32_t fullScreen) __asm__("_GFX_SetMode.8");
BACKEND_EXPORT int32_t GFX_RestoreMode() __asm__("_GFX_RestoreMode.0");
// This and GFX_GetPixelFormat have the same signature, and their codes agree for 565 and 1555
// layouts (1 and 2), so a mix-up compiles and can go unnoticed. They stand here in the opposite
// order to the binding table, which does no harm because names, not positions, are matched.
BACKEND_EXPORT int32_t GFX_GetBackBufPixelFormat(int32_t* code) __asm__("_GFX_GetBackBufPixelFormat.4");
BACKEND_EXPORT int32_t GFX_GetPixelFormat(int32_t* code) __asm__("_GFX_GetPixelFormat.4");
BACKEND_EXPORT int32_t GFX_Flip() __asm__("_GFX_Flip.0");
// The unused argument still counts, hence the suffix 4. The result is a string pointer, so the
// usual test for 0 as success does not apply.
BACKEND_EXPORT const char* GFX_GetLastErrorString(int32_t ignored) __asm__("_GFX_GetLastErrorString.4");
BACKEND_EXPORT int32_t GFX_QueryDeviceInfo(BackEndDeviceInfo* info) __asm__("_GFX_QueryDeviceInfo.4");
BACKEND_EXPORT int32_t GFX_ActivateGraphics(int32_t active) __asm__("_GFX_ActivateGraphics.4");
BACKEND_EXPORT int32_t GFX_CopyBackBuffer() __asm__("_GFX_CopyBackBuffer.0");
BACKEND_EXPORT int32_t GFX_BlitCopiedBuffer() __asm__("_GFX_BlitCopiedBuffer.0");
// One pointer and four integers make 20. Since pitch is not read from source, setting it cannot
// describe rows with padding.
BACKEND_EXPORT int32_t GFX_BlitToBackBuffer(const LoadBufferInfo* source, int32_t x, int32_t y, int32_t width, int32_t height) __asm__("_GFX_BlitToBackBuffer.20");

BACKEND_EXPORT int32_t MOVIE_Play(const char* fileName, int32_t openMode) __asm__("_MOVIE_Play.8");
BACKEND_EXPORT int32_t MOVIE_Stop() __asm__("_MOVIE_Stop.0");
BACKEND_EXPORT int32_t MOVIE_IsPlaying(int32_t* playing) __asm__("_MOVIE_IsPlaying.4");
// Its name is entry 54, after the 53 that are bound, so the program reaches it only through
// GFX_Flip.
BACKEND_EXPORT int32_t MOVIE_Update() __asm__("_MOVIE_Update.0");

BACKEND_EXPORT int32_t RAST_Init() __asm__("_RAST_Init.0");
BACKEND_EXPORT int32_t RAST_Exit() __asm__("_RAST_Exit.0");
// Depth testing is off after RAST_Init, so one of the two enabling calls must come before draws
// that rely on z.
BACKEND_EXPORT int32_t RAST_EnableZNormalMode() __asm__("_RAST_EnableZNormalMode.0");
BACKEND_EXPORT int32_t RAST_EnableZFillMode() __asm__("_RAST_EnableZFillMode.0");
BACKEND_EXPORT int32_t RAST_DisableZBuffer() __asm__("_RAST_DisableZBuffer.0");
BACKEND_EXPORT int32_t RAST_DrawingGround(int32_t on) __asm__("_RAST_DrawingGround.4");
// Four floats of 4 bytes each give the suffix 16.
BACKEND_EXPORT int32_t RAST_EnableAlpha(float red, float green, float blue, float alpha) __asm__("_RAST_EnableAlpha.16");
BACKEND_EXPORT int32_t RAST_DisableAlpha() __asm__("_RAST_DisableAlpha.0");
BACKEND_EXPORT int32_t RAST_SetCullCCW() __asm__("_RAST_SetCullCCW.0");
BACKEND_EXPORT int32_t RAST_SetCullCW() __asm__("_RAST_SetCullCW.0");
BACKEND_EXPORT int32_t RAST_BeginScene() __asm__("_RAST_BeginScene.0");
BACKEND_EXPORT int32_t RAST_EndScene() __asm__("_RAST_EndScene.0");
BACKEND_EXPORT int32_t RAST_DrawLine(TLVertex* twoVertices, uint32_t colour) __asm__("_RAST_DrawLine.8");
BACKEND_EXPORT int32_t RAST_DrawLineStrip(TLVertex* vertices, uint32_t colour, int32_t count) __asm__("_RAST_DrawLineStrip.12");
// The third argument is a colour here and in RAST_DrawQuad, but a count in RAST_DrawTriangles and
// RAST_DrawPolygon. Both are 32-bit integers, so passing one for the other converts silently.
BACKEND_EXPORT int32_t RAST_DrawTriangle(TLVertex* threeVertices, TramHandle texture, uint32_t colour) __asm__("_RAST_DrawTriangle.12");
BACKEND_EXPORT int32_t RAST_DrawTriangles(TLVertex* vertices, TramHandle texture, int32_t count) __asm__("_RAST_DrawTriangles.12");
BACKEND_EXPORT int32_t RAST_DrawQuad(TLVertex* fourVertices, TramHandle texture, uint32_t colour) __asm__("_RAST_DrawQuad.12");
BACKEND_EXPORT int32_t RAST_DrawPolygon(TLVertex* vertices, TramHandle texture, int32_t count) __asm__("_RAST_DrawPolygon.12");
// The description belongs to the back-end and is filled by RAST_Init, so callers read it after
// that call and do not free it.
BACKEND_EXPORT RenderTargetDesc* RAST_GetRenderTargetDesc() __asm__("_RAST_GetRenderTargetDesc.0");

BACKEND_EXPORT int32_t TRAM_Init() __asm__("_TRAM_Init.0");
BACKEND_EXPORT int32_t TRAM_Exit() __asm__("_TRAM_Exit.0");
// The return value is only the status; the handle arrives through out. Six arguments give 24.
BACKEND_EXPORT int32_t TRAM_Create(int32_t width, int32_t height, const void* palette, int32_t key, int32_t frames, TramHandle* out) __asm__("_TRAM_Create.24");
BACKEND_EXPORT int32_t TRAM_Destroy(TramHandle texture) __asm__("_TRAM_Destroy.4");
BACKEND_EXPORT int32_t TRAM_Load(TramHandle texture, int32_t frame) __asm__("_TRAM_Load.8");
BACKEND_EXPORT int32_t TRAM_CreateLoadBuffer(TramHandle texture, int32_t frame) __asm__("_TRAM_CreateLoadBuffer.8");
BACKEND_EXPORT int32_t TRAM_DestroyLoadBuffer(TramHandle texture, int32_t frame) __asm__("_TRAM_DestroyLoadBuffer.8");
// The fill runs before this call returns, so context may point to a local variable of the caller.
// A failure returned by fill becomes the failure of this call.
BACKEND_EXPORT int32_t TRAM_SetLoadBuffer(TramHandle texture, int32_t frame, void* context, LoadBufferFill fill) __asm__("_TRAM_SetLoadBuffer.16");
BACKEND_EXPORT int32_t TRAM_SetLoadBuffer_FromImage(TramHandle texture, int32_t frame, const TramImage* image) __asm__("_TRAM_SetLoadBuffer_FromImage.12");
// The image is used only during the call, so the caller may release its pixels afterwards.
BACKEND_EXPORT int32_t TRAM_SetLoadBuffer_FromPartOfImage(TramHandle texture, int32_t frame, const TramImage* image, const ImagePart* part) __asm__("_TRAM_SetLoadBuffer_FromPartOfImage.16");
