/*
 * Sets up the software renderer as the engine's back-end for each overlay test and reads the
 * finished picture back from memory. HudTest::SetUp builds the device, back-end table, textures,
 * search folders, game record, scene and overlay groups in that order, and TearDown takes them
 * down. Render clears the Sw_Buffers picture and draws into it; Pixel decodes single points of it,
 * and CountNear and WriteFrame are built on Pixel, so call Render first. The engine globals are
 * shared by the whole process, which is why TearDown resets them.
 */
#include "hud_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "backends/backend_exports.h"
#include "backends/sw/sw_buffers.h"
#include "core/file.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "datakit/bmp_writer.h"
#include "datakit/kit_canvas.h"
#include "engine/backend_table.h"
#include "engine/api/render_system.h"
#include "engine/api/scene_objects.h"
#include "engine/texture.h"
#include "hud/hud_module.h"
#include "platform/clock.h"
#include "platform/msgbox.h"

namespace {

int Quiet(const char*, const char*, int, void*) { return MSGBOX_ANSWER_OK; }

// Starts from an empty table, so nothing of an earlier binding survives and the members not
// assigned here keep their defaults.
void BindSoftware() {
  BackEndTable& t = g_BackEnd;
  t = BackEndTable{};
  t.GFX_QueryDeviceInfo = GFX_QueryDeviceInfo;
  t.GFX_GetPixelFormat = GFX_GetPixelFormat;
  t.TRAM_Create = TRAM_Create;
  t.TRAM_Destroy = TRAM_Destroy;
  t.TRAM_Load = TRAM_Load;
  t.TRAM_CreateLoadBuffer = TRAM_CreateLoadBuffer;
  t.TRAM_DestroyLoadBuffer = TRAM_DestroyLoadBuffer;
  t.TRAM_SetLoadBuffer = TRAM_SetLoadBuffer;
  t.TRAM_SetLoadBuffer_FromImage = TRAM_SetLoadBuffer_FromImage;
  t.TRAM_SetLoadBuffer_FromPartOfImage = TRAM_SetLoadBuffer_FromPartOfImage;
  t.RAST_BeginScene = RAST_BeginScene;
  t.RAST_EndScene = RAST_EndScene;
  t.RAST_DrawLine = RAST_DrawLine;
  t.RAST_DrawQuad = RAST_DrawQuad;
  t.RAST_DrawPolygon = RAST_DrawPolygon;
  t.RAST_GetRenderTargetDesc = RAST_GetRenderTargetDesc;
  t.RAST_EnableZNormalMode = RAST_EnableZNormalMode;
  t.RAST_EnableZFillMode = RAST_EnableZFillMode;
  t.RAST_DisableZBuffer = RAST_DisableZBuffer;
  t.RAST_EnableAlpha = RAST_EnableAlpha;
  t.RAST_DisableAlpha = RAST_DisableAlpha;
}

// A flat panel with a one-pixel lighter rim, as a stand-in for a piece of art.
void Panel(const std::string& path, int w, int h, KitColour fill, KitColour rim) {
  KitCanvas c;
  KitCanvas_Init(&c, w, h, 1);
  KitCanvas_SetColour(&c, 1, fill);
  KitCanvas_SetColour(&c, 2, rim);
  // The strips overlap at the corners and use entry 2; the far ones sit at h - 1 and w - 1, row 89
  // and column 107 for the 108 by 90 radar panel.
  KitCanvas_FillRect(&c, 0, 0, w, 1, 2);
  KitCanvas_FillRect(&c, 0, h - 1, w, 1, 2);
  KitCanvas_FillRect(&c, 0, 0, 1, h, 2);
  KitCanvas_FillRect(&c, w - 1, 0, 1, h, 2);
  Bmp_Write(&c, path.c_str());
}

void WritePanels(const TempDir& dir) {
  const KitColour navy = {20, 40, 110}, rim = {150, 170, 220}, black = {10, 10, 14}, grey = {90, 90, 96};
  Panel(dir / "radarbase.bmp", 108, 90, navy, rim);
  Panel(dir / "runnerblip.bmp", 6, 6, KitColour{250, 210, 40}, KitColour{250, 250, 250});
  Panel(dir / "linescoreleftend.bmp", 20, 64, black, grey);
  Panel(dir / "linescorebox.bmp", 20, 64, black, grey);
  Panel(dir / "windradar.bmp", 64, 64, navy, rim);
  Panel(dir / "windarrow.bmp", 8, 24, KitColour{250, 210, 40}, KitColour{250, 250, 250});
  Panel(dir / "pause_dueup_blue.bmp", 186, 24, navy, rim);
  Panel(dir / "small_black_box.bmp", 16, 16, black, black);
  Panel(dir / "Replay.bmp", 80, 24, KitColour{160, 20, 20}, KitColour{250, 250, 250});
  Panel(dir / "statbar_blue_short.bmp", 110, 22, navy, rim);
  Panel(dir / "statbar_black_short.bmp", 110, 22, black, grey);
}

}  // namespace

// A failed ASSERT leaves SetUp at once; GoogleTest then skips the test body but still calls
// TearDown, which may therefore run with scene_ still ENGINE_HANDLE_NONE.
void HudTest::SetUp() {
  dir_.Enter();
  Math_InitTrigTables();
  MsgBox_SetPresenter(Quiet, nullptr);
  Clock_UseManual(5000);
  ASSERT_EQ(GFX_InitDevice(nullptr, nullptr), 0);
  ASSERT_EQ(GFX_SetMode(16, 0), 0);
  BindSoftware();
  ASSERT_EQ(TEXTURE_Init(TEXTURE_SLOTS), 0);
  g_GraphicsActive = 1;
  if (std::getenv("HUD_REAL_ART") == nullptr) WritePanels(dir_);
  // The stand-in pictures (in the working folder, found first), so that what
  // a test checks does not follow the art; with HUD_REAL_ART set they are
  // not written and the frames show the data kit's art.
  const std::string kit = std::string(VRNL_TEST_RUN_DIR) + "/Art/Overlays";
  FILE_ClearSearchDirs();
  FILE_AddSearchDir(dir_.path().c_str());
  FILE_AddSearchDir(kit.c_str());
  ASSERT_EQ(Game_AllocRecord(), 0);
  Game_ClearRecord();
  g_Clock = GameClock{};
  g_Clock.frameStep = 0.033f;
  Vec3 f = {0, 0, 1}, u = {0, 1, 0};
  ASSERT_EQ(SCENE_Create(&f, &u, 0, &scene_), 0);
  ASSERT_EQ(Hud_BuildGroups(scene_, &groups_), 0);
  ASSERT_NE(groups_.inGameFont, ENGINE_HANDLE_NONE) << "the data kit's in-game font";
  Hud_UseGroups(&groups_);
  Hud_SetDisplaySize(640, 480);
}

// Overlays go before the groups they use, and the back-end table is emptied only after
// TEXTURE_Exit, whose releases may still call through it.
void HudTest::TearDown() {
  HudSet_DestroyAll();
  Hud_UseGroups(nullptr);
  Hud_FreeGroups(&groups_);
  SCENE_Destroy(scene_);
  Game_ClearRecord();
  FILE_ClearSearchDirs();
  TEXTURE_Exit();
  g_BackEnd = BackEndTable{};
  GFX_ExitDevice();
  g_GraphicsActive = 0;
  Clock_UseReal();
  MsgBox_SetPresenter(nullptr, nullptr);
}

void HudTest::Render(uint32_t clearRgb) {
  const SwBuffers* b = Sw_Buffers();
  const uint16_t pixel = Sw_PackColour(clearRgb);
  for (int y = 0; y < b->height; ++y) {
    // Colour rows are pitchPixels apart, depth rows exactly width; where the two differ, using one
    // for the other would misplace every row after the first.
    std::fill_n(&b->colour[y * b->pitchPixels], b->width, pixel);
    std::fill_n(&b->depth[y * b->width], b->width, uint16_t{0xFFFF});
  }
  ASSERT_EQ(SCENE_Update(scene_), 0);
  ASSERT_EQ(SCENE_Render(scene_), 0);
}

// Neither coordinate is checked, so callers must stay inside the frame.
uint32_t HudTest::Pixel(int x, int y) const {
  const SwBuffers* b = Sw_Buffers();
  const uint16_t p = b->colour[y * b->pitchPixels + x];
  uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, bl = p & 31;
  // Widens 5-6-5 bits to eight by repeating the top bits below: 31 becomes 248 + 7 = 255 and 16
  // becomes 128 + 4 = 132, so black and full white both come out exact.
  return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (bl << 3 | bl >> 2);
}

int HudTest::CountNear(int x, int y, int w, int h, uint32_t rgb, int tolerance) const {
  int n = 0;
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) {
      const uint32_t p = Pixel(i, j);
      int near = 1;
      // Visits blue, green and red in turn; one channel out of range clears near for good. A
      // difference equal to tolerance still counts.
      for (int s = 0; s < 24; s += 8) near &= std::abs(int((p >> s) & 255) - int((rgb >> s) & 255)) <= tolerance;
      n += near;
    }
  return n;
}

void HudTest::WriteFrame(const std::string& path) const {
  const SwBuffers* b = Sw_Buffers();
  KitCanvas c;
  KitCanvas_Init(&c, b->width, b->height, 0);
  // 6 x 7 x 6 levels of red, green and blue fit the 256-entry palette.
  for (int i = 0; i < 252; ++i)
    KitCanvas_SetColour(&c, i, KitColour{uint8_t(i / 42 * 51), uint8_t(i / 6 % 7 * 42), uint8_t(i % 6 * 51)});
  for (int y = 0; y < b->height; ++y)
    for (int x = 0; x < b->width; ++x) {
      const uint32_t p = Pixel(x, y);
      // Rounds each channel down to its level and then inverts the palette formula above: white
      // gives 5, 6 and 5, so 210 + 36 + 5 = 251, the last entry used.
      const int r = ((p >> 16) & 255) * 5 / 255, g = ((p >> 8) & 255) * 6 / 255, bl = (p & 255) * 5 / 255;
      KitCanvas_SetPixel(&c, x, y, uint8_t(r * 42 + g * 6 + bl));
    }
  Bmp_Write(&c, path.c_str());
}
