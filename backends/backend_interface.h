// The graphics back-end interface: the contract between the program and the
// two back-end libraries ("qp_kern_sw.dll", "qp_kern_d3d.dll"), shared by
// both sides. A back-end exports 54 functions under decorated names (a
// leading underscore, the name, "@" and the byte count of the arguments,
// every argument counting 4 bytes: "_GFX_InitDevice@8"); the program loads
// the library and binds 53 of them by those exact strings (MOVIE_Update is
// run by the back-end's own GFX_Flip and is not bound).
//
// Every export returns int32: 0 success, 1 failure, unless said otherwise
// below (GFX_GetLastErrorString and RAST_GetRenderTargetDesc return
// pointers). No export throws. Everything that crosses the boundary is
// plain data owned by the caller and used only during the call, except the
// textures and the render-target description, which the back-end owns.
//
// The calling convention is the platform's one C convention (the names keep
// their decorations, which are the binding contract, not a convention).
//
// States of a back-end library; an export outside its state is not called:
//   1 loaded:      GFX_QueryDeviceInfo, GFX_InitDevice;
//   2 initialised: the display-device and display-mode queries,
//                  GFX_SetPickedDisplayMode, GFX_ChangeDevice, GFX_SetMode,
//                  GFX_ExitDevice;
//   3 mode set:    the drawing state, texture and movie exports, the pixel
//                  format queries, GFX_Flip, the back-buffer copies,
//                  GFX_ActivateGraphics, GFX_RestoreMode (back to 2),
//                  GFX_ChangeDevice and GFX_ExitDevice (both leave the mode);
//   4 per frame:   RAST_BeginScene, state changes and draws, RAST_EndScene,
//                  GFX_Flip. The copies and GFX_BlitToBackBuffer are called
//                  outside the RAST_BeginScene/RAST_EndScene bracket.
// Setting the mode twice without GFX_RestoreMode fails. Textures do not
// survive GFX_RestoreMode. After RAST_Init the drawing state is: depth test
// off, blending off, counter-clockwise culling, ground flag off.
#pragma once
#include <cstdint>

// The pre-transformed vertex, 32 bytes, passed in arrays.
struct TLVertex {
  float x;           // screen column in pixels, 0 at the left edge
  float y;           // screen row in pixels, 0 at the top, growing downward
  float z;           // depth, 0 near to below 1 far
  float rhw;         // 1/w, for perspective-correct texturing
  uint32_t colour;   // 0xAARRGGBB
  uint32_t specular; // carried, not used
  float u, v;        // texture coordinates, 0..1 spans the texture once
};
static_assert(sizeof(TLVertex) == 32, "TLVertex is 32 bytes");

// Flags of BackEndDeviceInfo.
enum : uint32_t {
  BACKEND_FLAG_16BIT = 0x02,         // 16-bit colour; always set
  BACKEND_FLAG_SQUARE = 0x10,        // textures must be square
  BACKEND_FLAG_POW2 = 0x20,          // texture sides must be powers of two
  BACKEND_FLAG_HARDWARE = 0x40,      // "qp_kern_d3d"
  BACKEND_FLAG_SOFTWARE = 0x80,      // "qp_kern_sw"
};

enum { BACKEND_NAME_CHARS = 64, BACKEND_VERSION_CHARS = 32 };

// The back-end's self-description, 100 bytes, filled by GFX_QueryDeviceInfo.
struct BackEndDeviceInfo {
  char name[BACKEND_NAME_CHARS];        // "Software Renderer", NUL-terminated
  char version[BACKEND_VERSION_CHARS];  // "2.0.0"
  uint32_t flags;                       // BACKEND_FLAG_*
};
static_assert(sizeof(BackEndDeviceInfo) == 100, "BackEndDeviceInfo is 100 bytes");

// Owned by the back-end, filled by RAST_Init.
struct RenderTargetDesc {
  int32_t width;   // pixels of the display mode in use
  int32_t height;
  float one;       // always 1.0
  int32_t order;   // always 1; the render walk chooses its draw order by it
};

// A texture: one of the back-end's 512 slots. TRAM_NONE draws flat colour.
typedef int32_t TramHandle;
enum : int32_t { TRAM_NONE = -1, TRAM_SLOTS = 512 };

// One palette entry of a TramImage.
struct TramPaletteEntry {
  uint8_t blue, green, red, unused;
};

// An 8-bit palettised picture handed to TRAM_SetLoadBuffer_FromImage.
struct TramImage {
  int32_t width, height;                 // already squared and rounded
  int32_t unroundedWidth, unroundedHeight;  // not read by the back-ends
  int32_t bitsPerPixel;                  // the back-ends accept only 8
  TramPaletteEntry palette[256];
  int32_t transparentIndex;              // palette index of magenta, -1 none
  const uint8_t* pixels;                 // width x height indexes, rows from the top, no gap
};

// A sub-rectangle of a TramImage.
struct ImagePart {
  int32_t x, y, width, height;
};

// What a load-buffer fill receives, and the source of GFX_BlitToBackBuffer
// (of which only pixels is read).
struct LoadBufferInfo {
  int32_t pitch;     // bytes from one row to the next
  uint16_t* pixels;  // first texel of the top row, in the texture pixel format
};

// The fill callback of TRAM_SetLoadBuffer: called once, synchronously,
// on the caller's thread; its result is TRAM_SetLoadBuffer's.
typedef int32_t (*LoadBufferFill)(void* context, LoadBufferInfo* info);

// GFX_GetPixelFormat's codes (the texture pixel format).
enum {
  TEXFORMAT_RGB565 = 1,
  TEXFORMAT_ARGB1555 = 2,
  TEXFORMAT_ARGB4444 = 3,  // any other 16-bit format
  TEXFORMAT_32BIT = 7,
};

// GFX_GetBackBufPixelFormat's codes, from the back buffer's green mask.
enum {
  BACKBUF_GREEN_07E0 = 1,
  BACKBUF_GREEN_03E0 = 2,
  BACKBUF_GREEN_OTHER = 3,
};

enum {
  BACKEND_MAX_DEVICES = 8,
  BACKEND_MAX_MODES = 256,
  BACKEND_WINDOWED_MODE = 255,  // the picked mode after a windowed mode set
  BACKEND_DEVICE_TEXT_CHARS = 128,
};

// ---------------------------------------------------------------------------
// The 54 exports, as function types (what the program binds) and with their
// decorated names. Argument notes name what the program passes.

// GFX_ family (21).
typedef int32_t (*GFX_InitDevice_Fn)(void* window, void* instance);
typedef int32_t (*GFX_ExitDevice_Fn)();
typedef int32_t (*GFX_ChangeDevice_Fn)(int32_t device);
typedef int32_t (*GFX_GetNumberOfDisplayDevices_Fn)(int32_t* count);
typedef int32_t (*GFX_GetDisplayDeviceInfo_Fn)(int32_t device, char* text);  // text of >= 128 chars
typedef int32_t (*GFX_SetPickedDisplayMode_Fn)(int32_t device, int32_t mode);
typedef int32_t (*GFX_GetPickedDisplayMode_Fn)(int32_t device, int32_t* mode);
typedef int32_t (*GFX_GetNumberOfDisplayModes_Fn)(int32_t device, int32_t* count);
typedef int32_t (*GFX_GetDisplayModeInfo_Fn)(int32_t device, int32_t mode, int32_t* width, int32_t* height);
typedef int32_t (*GFX_QueryDisplayMode_Fn)(int32_t* width, int32_t* height, int32_t* bitsPerPixel);
typedef int32_t (*GFX_SetMode_Fn)(int32_t bitsPerPixel, int32_t fullScreen);
typedef int32_t (*GFX_RestoreMode_Fn)();
typedef int32_t (*GFX_GetBackBufPixelFormat_Fn)(int32_t* code);
typedef int32_t (*GFX_GetPixelFormat_Fn)(int32_t* code);
typedef int32_t (*GFX_Flip_Fn)();
typedef const char* (*GFX_GetLastErrorString_Fn)(int32_t ignored);
typedef int32_t (*GFX_QueryDeviceInfo_Fn)(BackEndDeviceInfo* info);
typedef int32_t (*GFX_ActivateGraphics_Fn)(int32_t active);
typedef int32_t (*GFX_CopyBackBuffer_Fn)();
typedef int32_t (*GFX_BlitCopiedBuffer_Fn)();
typedef int32_t (*GFX_BlitToBackBuffer_Fn)(const LoadBufferInfo* source, int32_t x, int32_t y, int32_t width, int32_t height);

// MOVIE_ family (4).
typedef int32_t (*MOVIE_Play_Fn)(const char* fileName, int32_t openMode);
typedef int32_t (*MOVIE_Stop_Fn)();
typedef int32_t (*MOVIE_IsPlaying_Fn)(int32_t* playing);
typedef int32_t (*MOVIE_Update_Fn)();

// RAST_ family (19).
typedef int32_t (*RAST_Init_Fn)();
typedef int32_t (*RAST_Exit_Fn)();
typedef int32_t (*RAST_EnableZNormalMode_Fn)();
typedef int32_t (*RAST_EnableZFillMode_Fn)();
typedef int32_t (*RAST_DisableZBuffer_Fn)();
typedef int32_t (*RAST_DrawingGround_Fn)(int32_t on);
typedef int32_t (*RAST_EnableAlpha_Fn)(float red, float green, float blue, float alpha);
typedef int32_t (*RAST_DisableAlpha_Fn)();
typedef int32_t (*RAST_SetCullCCW_Fn)();
typedef int32_t (*RAST_SetCullCW_Fn)();
typedef int32_t (*RAST_BeginScene_Fn)();
typedef int32_t (*RAST_EndScene_Fn)();
typedef int32_t (*RAST_DrawLine_Fn)(TLVertex* twoVertices, uint32_t colour);
typedef int32_t (*RAST_DrawLineStrip_Fn)(TLVertex* vertices, uint32_t colour, int32_t count);
typedef int32_t (*RAST_DrawTriangle_Fn)(TLVertex* threeVertices, TramHandle texture, uint32_t colour);
typedef int32_t (*RAST_DrawTriangles_Fn)(TLVertex* vertices, TramHandle texture, int32_t count);
typedef int32_t (*RAST_DrawQuad_Fn)(TLVertex* fourVertices, TramHandle texture, uint32_t colour);
typedef int32_t (*RAST_DrawPolygon_Fn)(TLVertex* vertices, TramHandle texture, int32_t count);
typedef RenderTargetDesc* (*RAST_GetRenderTargetDesc_Fn)();

// TRAM_ family (10).
typedef int32_t (*TRAM_Init_Fn)();
typedef int32_t (*TRAM_Exit_Fn)();
typedef int32_t (*TRAM_Create_Fn)(int32_t width, int32_t height, const void* palette, int32_t key, int32_t frames, TramHandle* out);
typedef int32_t (*TRAM_Destroy_Fn)(TramHandle texture);
typedef int32_t (*TRAM_Load_Fn)(TramHandle texture, int32_t frame);
typedef int32_t (*TRAM_CreateLoadBuffer_Fn)(TramHandle texture, int32_t frame);
typedef int32_t (*TRAM_DestroyLoadBuffer_Fn)(TramHandle texture, int32_t frame);
typedef int32_t (*TRAM_SetLoadBuffer_Fn)(TramHandle texture, int32_t frame, void* context, LoadBufferFill fill);
typedef int32_t (*TRAM_SetLoadBuffer_FromImage_Fn)(TramHandle texture, int32_t frame, const TramImage* image);
typedef int32_t (*TRAM_SetLoadBuffer_FromPartOfImage_Fn)(TramHandle texture, int32_t frame, const TramImage* image, const ImagePart* part);

// The decorated names of all 54 exports: the first 53 in the order the
// program binds them (the first missing one rejects the library), then
// MOVIE_Update, which the program does not bind.
enum { BACKEND_EXPORT_COUNT = 54, BACKEND_BOUND_COUNT = 53 };
inline constexpr const char* kBackEndExportNames[BACKEND_EXPORT_COUNT] = {
    "_GFX_InitDevice@8",
    "_GFX_ExitDevice@0",
    "_GFX_ChangeDevice@4",
    "_GFX_GetNumberOfDisplayDevices@4",
    "_GFX_GetDisplayDeviceInfo@8",
    "_GFX_SetPickedDisplayMode@8",
    "_GFX_GetPickedDisplayMode@8",
    "_GFX_GetNumberOfDisplayModes@8",
    "_GFX_GetDisplayModeInfo@16",
    "_GFX_QueryDisplayMode@12",
    "_GFX_SetMode@8",
    "_GFX_RestoreMode@0",
    "_GFX_GetPixelFormat@4",
    "_GFX_GetBackBufPixelFormat@4",
    "_GFX_Flip@0",
    "_GFX_GetLastErrorString@4",
    "_GFX_QueryDeviceInfo@4",
    "_GFX_ActivateGraphics@4",
    "_GFX_CopyBackBuffer@0",
    "_GFX_BlitCopiedBuffer@0",
    "_GFX_BlitToBackBuffer@20",
    "_MOVIE_Play@8",
    "_MOVIE_Stop@0",
    "_MOVIE_IsPlaying@4",
    "_RAST_Init@0",
    "_RAST_Exit@0",
    "_RAST_BeginScene@0",
    "_RAST_EndScene@0",
    "_RAST_DrawLine@8",
    "_RAST_DrawLineStrip@12",
    "_RAST_DrawTriangle@12",
    "_RAST_DrawTriangles@12",
    "_RAST_DrawQuad@12",
    "_RAST_DrawPolygon@12",
    "_RAST_GetRenderTargetDesc@0",
    "_RAST_EnableZNormalMode@0",
    "_RAST_EnableZFillMode@0",
    "_RAST_DisableZBuffer@0",
    "_RAST_EnableAlpha@16",
    "_RAST_DisableAlpha@0",
    "_RAST_SetCullCCW@0",
    "_RAST_SetCullCW@0",
    "_RAST_DrawingGround@4",
    "_TRAM_Init@0",
    "_TRAM_Exit@0",
    "_TRAM_Create@24",
    "_TRAM_Destroy@4",
    "_TRAM_Load@8",
    "_TRAM_CreateLoadBuffer@8",
    "_TRAM_DestroyLoadBuffer@8",
    "_TRAM_SetLoadBuffer@16",
    "_TRAM_SetLoadBuffer_FromImage@12",
    "_TRAM_SetLoadBuffer_FromPartOfImage@16",
    "_MOVIE_Update@0",
};

// The 53 entry points the program binds, in the order it binds them (the
// first 53 of kBackEndExportNames): the program's table of the bound
// back-end (engine/backend_table.h) and the recording back-end's table
// (backends/record/record.h) both hold them.
struct BackEndEntries {
  GFX_InitDevice_Fn GFX_InitDevice;
  GFX_ExitDevice_Fn GFX_ExitDevice;
  GFX_ChangeDevice_Fn GFX_ChangeDevice;
  GFX_GetNumberOfDisplayDevices_Fn GFX_GetNumberOfDisplayDevices;
  GFX_GetDisplayDeviceInfo_Fn GFX_GetDisplayDeviceInfo;
  GFX_SetPickedDisplayMode_Fn GFX_SetPickedDisplayMode;
  GFX_GetPickedDisplayMode_Fn GFX_GetPickedDisplayMode;
  GFX_GetNumberOfDisplayModes_Fn GFX_GetNumberOfDisplayModes;
  GFX_GetDisplayModeInfo_Fn GFX_GetDisplayModeInfo;
  GFX_QueryDisplayMode_Fn GFX_QueryDisplayMode;
  GFX_SetMode_Fn GFX_SetMode;
  GFX_RestoreMode_Fn GFX_RestoreMode;
  GFX_GetPixelFormat_Fn GFX_GetPixelFormat;
  GFX_GetBackBufPixelFormat_Fn GFX_GetBackBufPixelFormat;
  GFX_Flip_Fn GFX_Flip;
  GFX_GetLastErrorString_Fn GFX_GetLastErrorString;
  GFX_QueryDeviceInfo_Fn GFX_QueryDeviceInfo;
  GFX_ActivateGraphics_Fn GFX_ActivateGraphics;
  GFX_CopyBackBuffer_Fn GFX_CopyBackBuffer;
  GFX_BlitCopiedBuffer_Fn GFX_BlitCopiedBuffer;
  GFX_BlitToBackBuffer_Fn GFX_BlitToBackBuffer;
  MOVIE_Play_Fn MOVIE_Play;
  MOVIE_Stop_Fn MOVIE_Stop;
  MOVIE_IsPlaying_Fn MOVIE_IsPlaying;
  RAST_Init_Fn RAST_Init;
  RAST_Exit_Fn RAST_Exit;
  RAST_BeginScene_Fn RAST_BeginScene;
  RAST_EndScene_Fn RAST_EndScene;
  RAST_DrawLine_Fn RAST_DrawLine;
  RAST_DrawLineStrip_Fn RAST_DrawLineStrip;
  RAST_DrawTriangle_Fn RAST_DrawTriangle;
  RAST_DrawTriangles_Fn RAST_DrawTriangles;
  RAST_DrawQuad_Fn RAST_DrawQuad;
  RAST_DrawPolygon_Fn RAST_DrawPolygon;
  RAST_GetRenderTargetDesc_Fn RAST_GetRenderTargetDesc;
  RAST_EnableZNormalMode_Fn RAST_EnableZNormalMode;
  RAST_EnableZFillMode_Fn RAST_EnableZFillMode;
  RAST_DisableZBuffer_Fn RAST_DisableZBuffer;
  RAST_EnableAlpha_Fn RAST_EnableAlpha;
  RAST_DisableAlpha_Fn RAST_DisableAlpha;
  RAST_SetCullCCW_Fn RAST_SetCullCCW;
  RAST_SetCullCW_Fn RAST_SetCullCW;
  RAST_DrawingGround_Fn RAST_DrawingGround;
  TRAM_Init_Fn TRAM_Init;
  TRAM_Exit_Fn TRAM_Exit;
  TRAM_Create_Fn TRAM_Create;
  TRAM_Destroy_Fn TRAM_Destroy;
  TRAM_Load_Fn TRAM_Load;
  TRAM_CreateLoadBuffer_Fn TRAM_CreateLoadBuffer;
  TRAM_DestroyLoadBuffer_Fn TRAM_DestroyLoadBuffer;
  TRAM_SetLoadBuffer_Fn TRAM_SetLoadBuffer;
  TRAM_SetLoadBuffer_FromImage_Fn TRAM_SetLoadBuffer_FromImage;
  TRAM_SetLoadBuffer_FromPartOfImage_Fn TRAM_SetLoadBuffer_FromPartOfImage;
};
