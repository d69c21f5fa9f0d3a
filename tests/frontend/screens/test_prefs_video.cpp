// The preferences' video page over a fake back-end list and a fake bound
// back-end: which combos are offered and locked for one or two back-ends
// and devices, the model colours a software back-end forces, the
// resolution chosen when none is saved, the processor's text, what OK
// writes, and a back-end that cannot start.
#include "frontend/screens/prefs_video.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/api/gfx_options.h"
#include "engine/backend_choice.h"
#include "engine/backend_table.h"
#include "frontend/screens/prefs_sheet.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "tests/frontend/screens/screen_fixture.h"
#include "tests/support/tempdir.h"

namespace {

int s_devices = 1;
int32_t FakeDeviceCount(int32_t* n) {
  *n = s_devices;
  return 0;
}
int32_t FakeDeviceInfo(int32_t device, char* text) {
  std::snprintf(text, 128, "%s", device == 0 ? "Desktop" : "Accelerator");
  return 0;
}
const int kModes[][2] = {{512, 384}, {640, 480}, {800, 600}};
int32_t FakeModeCount(int32_t, int32_t* n) {
  *n = 3;
  return 0;
}
int32_t FakeModeInfo(int32_t, int32_t mode, int32_t* w, int32_t* h) {
  if (mode < 0 || mode > 2) return 1;
  *w = kModes[mode][0];
  *h = kModes[mode][1];
  return 0;
}

// What a check step saw of the page.
struct Seen {
  int backEnds = 0, devices = 0, mode = -1, colours = -1;
  bool backEndEnabled = false, deviceEnabled = false, coloursEnabled = false;
  std::string modeText;
};
Seen s_seen;
CPrefsVideo* Page() {
  CUiPropertySheet* sheet = dynamic_cast<CUiPropertySheet*>(UiLoop_ModalDialog());
  return sheet != nullptr ? &static_cast<CPrefsSheet*>(sheet)->video : nullptr;
}
int Look(void*, const Picture*, char*, int) {
  CPrefsVideo* p = Page();
  if (p == nullptr) return 0;
  s_seen.backEnds = p->backEnd.GetCount();
  s_seen.devices = p->device.GetCount();
  s_seen.mode = p->mode.GetCurSel();
  char text[32] = {};
  if (s_seen.mode >= 0) p->mode.GetLBText(s_seen.mode, text, sizeof text);
  s_seen.modeText = text;
  s_seen.colours = p->colours.GetCurSel();
  s_seen.backEndEnabled = p->backEnd.IsWindowEnabled();
  s_seen.deviceEnabled = p->device.IsWindowEnabled();
  s_seen.coloursEnabled = p->colours.IsWindowEnabled();
  return 1;
}

class PrefsVideo : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    savedWords_ = g_GfxOptionWords;
    GfxOpts_SetDefaults(&g_GfxOptionWords);
    g_BackEndList = BackEndList{};
    g_BackEnd = BackEndTable{};
    g_BackEnd.GFX_GetNumberOfDisplayDevices = FakeDeviceCount;
    g_BackEnd.GFX_GetDisplayDeviceInfo = FakeDeviceInfo;
    g_BackEnd.GFX_GetNumberOfDisplayModes = FakeModeCount;
    g_BackEnd.GFX_GetDisplayModeInfo = FakeModeInfo;
    s_seen = Seen{};
    closes = 0;
    host_ = FrontendHost{};
    host_.SavePrefs = [] { ++saves; };
    host_.Close = [] { ++closes; };
    FrontendHost_Install(&host_);
  }
  void TearDown() override {
    g_BackEnd = BackEndTable{};
    g_BackEndList = BackEndList{};
    g_GfxOptionWords = savedWords_;
    ScreenTest::TearDown();
  }
  // Software first, then the hardware one, as the search lists them.
  void BackEnds(int n) {
    g_BackEndList.usableCount = n;
    std::snprintf(g_BackEndList.usableDescriptions[0], BACKEND_DESCRIPTION_CHARS, "%s", "Software Renderer");
    g_BackEndList.usableFlags[0] = BACKEND_FLAG_SOFTWARE | BACKEND_FLAG_16BIT;
    std::snprintf(g_BackEndList.usableDescriptions[1], BACKEND_DESCRIPTION_CHARS, "%s", "OpenGL Renderer");
    g_BackEndList.usableFlags[1] = BACKEND_FLAG_HARDWARE | BACKEND_FLAG_16BIT;
  }
  int Run(std::vector<UiScriptStep> steps) {
    UiScript_Install(steps.data(), (int)steps.size(), nullptr);
    CPrefsSheet sheet;
    return sheet.DoModal();
  }
  GfxOptionWords savedWords_;
  FrontendHost host_;
  static inline int closes = 0;
};

// One back-end or one device: its combo is locked and its word 0. With two
// devices a hardware back-end takes its own device (1), a software one the
// desktop (0). The software back-end shows the model colours as "None",
// locked, and its word 0; the hardware one shows the word, free.
TEST_F(PrefsVideo, TheCombosFollowWhatTheBackEndsOffer) {
  struct Case {
    int backEnds, chosen, devices, shading;
    bool backEndFree, deviceFree;
    int deviceWord, colours;
    bool coloursFree;
  };
  const Case cases[] = {
      {1, 0, 1, 2, false, false, 0, 0, false}, {1, 0, 2, 2, false, true, 0, 0, false},
      {2, 0, 1, 1, true, false, 0, 0, false},  {2, 1, 1, 1, true, false, 0, 1, true},
      {2, 1, 2, 2, true, true, 1, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.backEnds) + " back-ends, " + std::to_string(c.devices) + " devices, chosen " +
                 std::to_string(c.chosen));
    BackEnds(c.backEnds);
    s_devices = c.devices;
    g_GfxOptionWords.words[GFXOPT_BACKEND] = c.backEnds == 1 ? 5 : c.chosen;  // a stale word for one back-end
    g_GfxOptionWords.words[GFXOPT_SHADING] = c.shading;
    g_GfxOptionWords.words[GFXOPT_DISPLAY_DEVICE] = 3;
    EXPECT_EQ(Run({ScreenCheck(Look), ScreenKey("Escape")}), IDCANCEL);
    EXPECT_EQ(s_seen.backEnds, c.backEnds);
    EXPECT_EQ(s_seen.backEndEnabled, c.backEndFree);
    if (c.backEnds == 1) {
      EXPECT_EQ(g_GfxOptionWords.words[GFXOPT_BACKEND], 0);
    }
    EXPECT_EQ(s_seen.devices, c.devices);
    EXPECT_EQ(s_seen.deviceEnabled, c.deviceFree);
    EXPECT_EQ(g_GfxOptionWords.words[GFXOPT_DISPLAY_DEVICE], c.deviceWord);
    EXPECT_EQ(s_seen.colours, c.colours);
    EXPECT_EQ(s_seen.coloursEnabled, c.coloursFree);
    if (!c.coloursFree) {
      EXPECT_EQ(g_GfxOptionWords.words[GFXOPT_SHADING], 0);
    }
  }
}

// No resolution saved: the software back-end offers "512 x 384", the
// hardware one "640 x 480"; a saved one is shown as it is.
TEST_F(PrefsVideo, TheResolutionWithoutASavedOne) {
  struct Case {
    int chosen, word;
    const char* shown;
  };
  BackEnds(2);
  for (const Case c : {Case{0, -1, "512 x 384"}, Case{1, -1, "640 x 480"}, Case{1, 2, "800 x 600"}}) {
    SCOPED_TRACE(c.shown);
    g_GfxOptionWords.words[GFXOPT_BACKEND] = c.chosen;
    g_GfxOptionWords.words[GFXOPT_DISPLAY_MODE] = c.word;
    Run({ScreenCheck(Look), ScreenKey("Escape")});
    EXPECT_EQ(s_seen.modeText, c.shown);
  }
}

// The processor's text by the extensions it reports.
TEST(PrefsVideoText, TheProcessorTextNamesItsExtensions) {
  struct Case {
    int mmx, amd;
    const char* text;
  };
  for (const Case c : {Case{1, 1, "Chip\n3DNow! and\nMMX detected"}, Case{0, 1, "Chip\n3DNow!\ndetected"},
                       Case{1, 0, "Chip\nMMX detected"}, Case{0, 0, "Chip\n"}}) {
    char out[96];
    PrefsVideo_ProcessorText("Chip", c.mmx, c.amd, out, sizeof out);
    EXPECT_STREQ(out, c.text);
  }
}

// OK writes the detail words and both files; the viewport stays within
// 25-100. Without a resolution it says so (and still closes).
TEST_F(PrefsVideo, OkWritesTheWordsAndBothFiles) {
  BackEnds(2);
  g_GfxOptionWords.words[GFXOPT_BACKEND] = 1;
  TempDir dir;
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  static auto setViewport = [](void*, const Picture*, char*, int) {
    Page()->viewport.SetWindowText("140");
    return 1;
  };
  EXPECT_EQ(Run({ScreenClick(VIDEO_ID_SHADOWS), ScreenKey("Home"), ScreenKey("Return"),
                 ScreenClick(VIDEO_ID_UMPIRES), ScreenCheck(setViewport), ScreenClick(IDOK)}),
            IDOK);
  EXPECT_EQ(g_GfxOptionWords.words[GFXOPT_SHADOWS], 0);
  EXPECT_EQ(g_GfxOptionWords.words[GFXOPT_UMPIRES], 0);  // ticked by default, clicked off
  EXPECT_EQ(g_GfxOptionWords.words[GFXOPT_VIEWPORT], GFXOPT_VIEWPORT_MAX);
  EXPECT_EQ(g_GfxOptionWords.words[GFXOPT_DISPLAY_MODE], 1);  // "640 x 480"
  EXPECT_EQ(saves, 1);
  const std::string file = TempDir::ReadFile(dir / "gfxopts.bin");
  ASSERT_EQ(file.size(), (size_t)GFXOPT_FILE_BYTES);
  EXPECT_EQ((uint8_t)file[4 * GFXOPT_SHADOWS], 0);
  EXPECT_EQ((uint8_t)file[4 * GFXOPT_VIEWPORT], 100);
  EXPECT_TRUE(boxes.empty());
  // A back-end with no modes leaves no resolution to choose.
  g_BackEnd.GFX_GetNumberOfDisplayModes = nullptr;
  Run({ScreenClick(IDOK)});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], PREFS_VIDEO_NO_MODE_TEXT);
}

// A change of back-end restarts the display on the new one; when it cannot
// start, the program ends in order (here: the host is asked to close).
TEST_F(PrefsVideo, ABackEndThatCannotStartEndsTheProgram) {
  BackEnds(2);
  g_GfxOptionWords.words[GFXOPT_BACKEND] = 0;
  Run({ScreenClick(VIDEO_ID_BACKEND), ScreenKey("End"), ScreenKey("Return"), ScreenKey("Escape")});
  // The display said why it could not start; the program is to end.
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0], "Failed to link to chosen dll!");
  EXPECT_EQ(closes, 1);
}

}  // namespace
