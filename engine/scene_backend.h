// What the scene engine draws through and reads from the render system:
// the bound back-end's entry points, whether graphics are active, the size
// of the render target and the black frame around a reduced viewport. The
// render system fills these when it binds a back-end and sets a display
// mode; tests put a recording back-end or the software one in their place.
#pragma once
#include <cstdint>

#include "backends/backend_interface.h"

struct GfxBackend;

// The bound back-end's entry points (null entries are never called).
struct BackEndTable {
  GfxBackend* module;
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

// The table the scene draws through; never null (an empty table when none
// is bound).
const BackEndTable* Engine_BackEnd();
// Binds a table (null: the empty one). The table must outlive its binding.
void Engine_SetBackEnd(const BackEndTable* table);

// While 0 the scene neither updates nor draws (no back-end call at all).
int Engine_GraphicsActive();
void Engine_SetGraphicsActive(int active);

// The render target's width and height (640 x 480 without a back-end), and
// its draw-order word (1 without a back-end).
void Engine_ScreenSize(int32_t* width, int32_t* height);
int32_t Engine_DrawOrder();

// The black frame around a reduced viewport: outer top-left, top-right,
// bottom-right, bottom-left, then the inner corners likewise. The frame is
// drawn while borderOn is set and overSavedBackground is 0 (a frame drawn
// over a restored background already holds the frame).
struct SceneFrameBorder {
  float corners[8][3];
  int32_t borderOn;
  int32_t overSavedBackground;
};
SceneFrameBorder* Engine_FrameBorder();

// 0xAARRGGBB from components 0 to 1, each truncate(value x 255).
uint32_t Engine_PackColour(float red, float green, float blue, float alpha);
