// The bound graphics back-end: the loaded library and its 53 entry points,
// through which every drawing call of the engine passes. The library is
// loaded by file name through the platform's gfx driver (the one Drivers_Get
// names) and each entry point is looked up by its decorated name
// ("_GFX_InitDevice@8"), never linked.
//
// Until GFX_LinkDll succeeds, and after GFX_UnlinkDll, every entry is null;
// callers test what they call when nothing may be bound.
#pragma once
#include "backends/backend_interface.h"

struct GfxBackend;

struct BackEndTable {
  GfxBackend* module;  // null when nothing is loaded
  GFX_QueryDeviceInfo_Fn GFX_QueryDeviceInfo;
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
  GFX_CopyBackBuffer_Fn GFX_CopyBackBuffer;
  GFX_BlitCopiedBuffer_Fn GFX_BlitCopiedBuffer;
  GFX_BlitToBackBuffer_Fn GFX_BlitToBackBuffer;
  GFX_GetLastErrorString_Fn GFX_GetLastErrorString;
  GFX_ActivateGraphics_Fn GFX_ActivateGraphics;
  MOVIE_Play_Fn MOVIE_Play;
  MOVIE_Stop_Fn MOVIE_Stop;
  MOVIE_IsPlaying_Fn MOVIE_IsPlaying;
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
};

extern BackEndTable g_BackEnd;

// Loads the library and binds the 53 entry points in the binding order:
// 0 when all were found; 1 when the library does not load (module null) or
// at the first missing entry point (what was bound so far, and the library,
// stay until GFX_UnlinkDll).
int GFX_LinkDll(const char* fileName);
// Frees the library and clears the module and every entry.
void GFX_UnlinkDll();
// The number of entries bound by GFX_LinkDll, and the decorated name of the
// index-th in the order they are bound (null outside 0..count-1).
int BackEndTable_EntryCount();
const char* BackEndTable_EntryName(int index);
// Where in a BackEndTable the index-th bound entry lies, in bytes from the
// table's start (0 outside 0..count-1, where the module lies).
int BackEndTable_EntryOffset(int index);
