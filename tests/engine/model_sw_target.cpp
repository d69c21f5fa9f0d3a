#include "tests/engine/model_sw_target.h"

#include <algorithm>

#include "backends/backend_exports.h"
#include "backends/sw/sw_buffers.h"
#include "engine/backend_table.h"
#include "engine/model_render.h"
#include "engine/texture.h"
#include "platform/msgbox.h"

namespace {

int Quiet(const char*, const char*, int, void*) { return MSGBOX_ANSWER_OK; }

const ModelRastCalls kSwCalls = {RAST_DrawingGround, RAST_SetCullCW, RAST_SetCullCCW, RAST_DrawTriangles,
                                 RAST_DrawPolygon};

bool s_deviceUp = false;

void BindExports() {
  BackEndTable t = {};
  t.GFX_QueryDeviceInfo = GFX_QueryDeviceInfo;
  t.GFX_InitDevice = GFX_InitDevice;
  t.GFX_ExitDevice = GFX_ExitDevice;
  t.GFX_ChangeDevice = GFX_ChangeDevice;
  t.GFX_GetNumberOfDisplayDevices = GFX_GetNumberOfDisplayDevices;
  t.GFX_GetDisplayDeviceInfo = GFX_GetDisplayDeviceInfo;
  t.GFX_SetPickedDisplayMode = GFX_SetPickedDisplayMode;
  t.GFX_GetPickedDisplayMode = GFX_GetPickedDisplayMode;
  t.GFX_GetNumberOfDisplayModes = GFX_GetNumberOfDisplayModes;
  t.GFX_GetDisplayModeInfo = GFX_GetDisplayModeInfo;
  t.GFX_QueryDisplayMode = GFX_QueryDisplayMode;
  t.GFX_SetMode = GFX_SetMode;
  t.GFX_RestoreMode = GFX_RestoreMode;
  t.GFX_GetPixelFormat = GFX_GetPixelFormat;
  t.GFX_GetBackBufPixelFormat = GFX_GetBackBufPixelFormat;
  t.GFX_Flip = GFX_Flip;
  t.GFX_CopyBackBuffer = GFX_CopyBackBuffer;
  t.GFX_BlitCopiedBuffer = GFX_BlitCopiedBuffer;
  t.GFX_BlitToBackBuffer = GFX_BlitToBackBuffer;
  t.GFX_GetLastErrorString = GFX_GetLastErrorString;
  t.GFX_ActivateGraphics = GFX_ActivateGraphics;
  t.MOVIE_Play = MOVIE_Play;
  t.MOVIE_Stop = MOVIE_Stop;
  t.MOVIE_IsPlaying = MOVIE_IsPlaying;
  t.TRAM_Init = TRAM_Init;
  t.TRAM_Exit = TRAM_Exit;
  t.TRAM_Create = TRAM_Create;
  t.TRAM_Destroy = TRAM_Destroy;
  t.TRAM_Load = TRAM_Load;
  t.TRAM_CreateLoadBuffer = TRAM_CreateLoadBuffer;
  t.TRAM_DestroyLoadBuffer = TRAM_DestroyLoadBuffer;
  t.TRAM_SetLoadBuffer = TRAM_SetLoadBuffer;
  t.TRAM_SetLoadBuffer_FromImage = TRAM_SetLoadBuffer_FromImage;
  t.TRAM_SetLoadBuffer_FromPartOfImage = TRAM_SetLoadBuffer_FromPartOfImage;
  t.RAST_Init = RAST_Init;
  t.RAST_Exit = RAST_Exit;
  t.RAST_BeginScene = RAST_BeginScene;
  t.RAST_EndScene = RAST_EndScene;
  t.RAST_DrawLine = RAST_DrawLine;
  t.RAST_DrawLineStrip = RAST_DrawLineStrip;
  t.RAST_DrawTriangle = RAST_DrawTriangle;
  t.RAST_DrawTriangles = RAST_DrawTriangles;
  t.RAST_DrawQuad = RAST_DrawQuad;
  t.RAST_DrawPolygon = RAST_DrawPolygon;
  t.RAST_GetRenderTargetDesc = RAST_GetRenderTargetDesc;
  t.RAST_EnableZNormalMode = RAST_EnableZNormalMode;
  t.RAST_EnableZFillMode = RAST_EnableZFillMode;
  t.RAST_DisableZBuffer = RAST_DisableZBuffer;
  t.RAST_EnableAlpha = RAST_EnableAlpha;
  t.RAST_DisableAlpha = RAST_DisableAlpha;
  t.RAST_SetCullCCW = RAST_SetCullCCW;
  t.RAST_SetCullCW = RAST_SetCullCW;
  t.RAST_DrawingGround = RAST_DrawingGround;
  g_BackEnd = t;
}

}  // namespace

int ModelSw_Start() {
  MsgBox_SetPresenter(Quiet, nullptr);
  if (GFX_InitDevice(nullptr, nullptr) != 0) return 1;
  if (GFX_SetMode(16, 0) != 0) {
    GFX_ExitDevice();
    return 1;
  }
  RAST_BeginScene();
  MODEL_SetRastCalls(&kSwCalls);
  ModelSw_Clear();
  return 0;
}

void ModelSw_Stop() {
  MODEL_SetRastCalls(nullptr);
  RAST_EndScene();
  GFX_ExitDevice();
  MsgBox_SetPresenter(nullptr, nullptr);
}

void ModelSw_Clear() {
  const SwBuffers* b = Sw_Buffers();
  for (int y = 0; y < b->height; ++y) std::fill_n(&b->colour[y * b->pitchPixels], b->width, uint16_t{0});
}

int ModelSw_Covered(int x0, int y0, int x1, int y1) {
  const SwBuffers* b = Sw_Buffers();
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(b->height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(b->width, x1); ++x) n += b->colour[y * b->pitchPixels + x] != 0;
  return n;
}

int ModelSw_CountPixel(int x0, int y0, int x1, int y1, uint16_t pixel) {
  const SwBuffers* b = Sw_Buffers();
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(b->height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(b->width, x1); ++x) n += b->colour[y * b->pitchPixels + x] == pixel;
  return n;
}

uint16_t ModelSw_Pixel(int x, int y) {
  const SwBuffers* b = Sw_Buffers();
  if (x < 0 || y < 0 || x >= b->width || y >= b->height) return 0;
  return b->colour[y * b->pitchPixels + x];
}

uint16_t ModelSw_Pack(uint32_t rgb) { return Sw_PackColour(rgb); }

int ModelSw_StartBound() {
  MsgBox_SetPresenter(Quiet, nullptr);
  BindExports();
  s_deviceUp = GFX_InitDevice(nullptr, nullptr) == 0;
  if (!s_deviceUp || GFX_SetMode(16, 0) != 0 || TEXTURE_Init(TEXTURE_SLOTS) != 0) {
    ModelSw_StopBound();
    return 1;
  }
  ModelSw_Clear();
  return 0;
}

void ModelSw_StopBound() {
  TEXTURE_Exit();
  if (s_deviceUp) GFX_ExitDevice();
  s_deviceUp = false;
  g_BackEnd = BackEndTable{};
  MsgBox_SetPresenter(nullptr, nullptr);
}
