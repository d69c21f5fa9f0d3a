/*
 * Checks how the engine finds, chooses and binds a graphics back-end. Tests copy fake libraries
 * into the fixture's scratch folder as qp_kern_*.dll, then call GFX_Init or single steps such as
 * GFX_FindDlls and GFX_LinkDll, and look at the result, the recorded message boxes, the chooser's
 * run count and the flags. Files, saved option word and scripted answers have to be in place
 * before GFX_Init, since it works from them.
 */
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/api/render_system.h"
#include "platform/presenter.h"
#include "platform/text.h"
#include "tests/support/ppm_file.h"

#include "tests/engine/engine_fixture.h"

namespace {

using Boxes = std::vector<std::string>;
const char kNoFiles[] = "VRNL GFX_Init|Can't find any qp_kern_*.dll files!";
// Boxes are recorded as caption|text, so this one has an empty caption.
const char kInitFailed[] = "|GFX_InitDevice() failed!";
const char kLinkFailed[] = "Varnel 2000|Failed to link to chosen dll!";

class BackEndChoiceTest : public EngineTest {
 protected:
  void InstallText(const std::string& name, const std::string& text) { dir_.WriteFile(name, text); }
  // Keeps the first 200 bytes, so the file starts like a library but can't be loaded as one.
  void InstallTruncated(const char* built, const std::string& name) {
    std::ifstream in(built, std::ios::binary);
    std::string head(200, '\0');
    in.read(&head[0], (std::streamsize)head.size());
    dir_.WriteFile(name, head);
  }
  std::string Description(int index) {
    char text[BACKEND_DESCRIPTION_TEXT_CHARS];
    // 99 is not a value the tests expect, so flags left unwritten would show in the returned text.
    uint32_t flags = 99;
    EXPECT_EQ(GFX_GetDllDescription(index, text, &flags), 0);
    return std::string(text) + "|" + std::to_string(flags);
  }
};

TEST_F(BackEndChoiceTest, NoFileIsAFailureWithItsBox) {
  EXPECT_EQ(GFX_Init(nullptr), 1);
  EXPECT_EQ(boxes_, Boxes{kNoFiles});
  EXPECT_EQ(g_BackEnd.module, nullptr);
}

TEST_F(BackEndChoiceTest, OneUsableBackEndIsBoundSilentlyWithEveryEntry) {
  Install(VRNL_fake_sw, "qp_kern_sw.dll");
  ASSERT_EQ(GFX_Init(nullptr), 0);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(Chooser_RunCount(), 0);
  const void* const* entries = reinterpret_cast<const void* const*>(&g_BackEnd);
  // The table is read as an array of pointers. The loop goes one past the function count to take
  // in the module pointer as well, so the table may hold nothing but pointers.
  for (int i = 0; i <= BACKEND_BOUND_COUNT; ++i) EXPECT_NE(entries[i], nullptr) << "entry " << i;
  EXPECT_EQ(GFX_GetChosenFlags(), 0x82u);
  EXPECT_EQ(GFX_Exit(), 0);
  for (int i = 0; i <= BACKEND_BOUND_COUNT; ++i) EXPECT_EQ(entries[i], nullptr) << "entry " << i;
}

TEST_F(BackEndChoiceTest, TheBindingOrderIsTheInterfacesAndLeavesMovieUpdateOut) {
  ASSERT_EQ(BackEndTable_EntryCount(), BACKEND_BOUND_COUNT);
  for (int i = 0; i < BACKEND_BOUND_COUNT; ++i) EXPECT_STREQ(BackEndTable_EntryName(i), kBackEndExportNames[i]);
  EXPECT_EQ(BackEndTable_EntryName(BACKEND_BOUND_COUNT), nullptr);
}

TEST_F(BackEndChoiceTest, TheSoftwareBackEndIsListedFirst) {
  // The stand-ins and the two libraries the build makes.
  const struct {
    const char* sw;
    const char* hw;
  } sets[] = {{VRNL_fake_sw, VRNL_fake_hw}, {VRNL_BUILT_SW, VRNL_BUILT_GL}};
  // Installed in the opposite order, and with d3d before sw by name, so first place must come from
  // the back-end itself. The second round overwrites the first round's files.
  for (const auto& set : sets) {
    Install(set.hw, "qp_kern_d3d.dll");
    Install(set.sw, "qp_kern_sw.dll");
    ASSERT_EQ(GFX_FindDlls(), 0);
    ASSERT_EQ(g_BackEndList.usableCount, 2);
    EXPECT_STREQ(g_BackEndList.usableFiles[0], "qp_kern_sw.dll");
    EXPECT_STREQ(g_BackEndList.usableFiles[1], "qp_kern_d3d.dll");
    // 66 is 0x42, and the 130 below is 0x82.
    EXPECT_EQ(Description(1), "Direct3D Hardware Renderer Version 2.0.0|66");
  }
  EXPECT_EQ(Description(0), "Software Renderer Version 2.0.0|130");
}

// One start with two usable back-ends. An answer of 0 means that nothing is scripted and the
// chooser must not run; word9 and chosenFlags are compared only when result is 0.
struct ChooserCase {
  const char* what;
  int32_t saved;
  int answer, row;
  int result;
  int32_t word9;
  uint32_t chosenFlags;
};

TEST_F(BackEndChoiceTest, TwoUsableBackEndsAskTheChooserUnlessTheSavedChoiceNamesOne) {
  const ChooserCase cases[] = {
      {"saved 1", 1, 0, 0, 0, 1, 0x42},
      {"chooser picks 1", -1, CHOOSER_OK, 1, 0, 1, 0x42},
      {"any negative word asks", -7, CHOOSER_OK, 0, 0, 0, 0x82},
      {"saved 3 is past the list", 3, CHOOSER_OK, 1, 0, 1, 0x42},
      {"cancel", -1, CHOOSER_CANCEL, 0, 1, -1, 0},
      {"OK with no row", -1, CHOOSER_OK, -1, 1, -1, 0},
  };
  Install(VRNL_fake_hw, "qp_kern_d3d.dll");
  Install(VRNL_fake_sw, "qp_kern_sw.dll");
  for (const ChooserCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Unbinds the back-end of the case before, as the cases share one folder and one set of
    // globals.
    GFX_Exit();
    Chooser_ClearScript();
    if (c.answer != 0) Chooser_ScriptAnswer(c.answer, c.row);
    g_GfxOptionWords.words[GFXOPT_BACKEND] = c.saved;
    EXPECT_EQ(GFX_Init(nullptr), c.result);
    EXPECT_EQ(Chooser_RunCount(), c.answer != 0 ? 1 : 0);
    if (c.result == 0) {
      EXPECT_EQ(g_GfxOptionWords.words[GFXOPT_BACKEND], c.word9);
      EXPECT_EQ(GFX_GetChosenFlags(), c.chosenFlags);
    }
  }
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(BackEndChoiceTest, AFailingDeviceIsReportedOnceOrTwiceWithASavedChoice) {
  Install(VRNL_fake_init_fails, "qp_kern_sw.dll");
  InstallText("qp_kern_zz.dll", "not a library");
  g_GfxOptionWords.words[GFXOPT_BACKEND] = -1;
  EXPECT_EQ(GFX_Init(nullptr), 1);
  EXPECT_EQ(boxes_, Boxes{kInitFailed});
  boxes_.clear();
  // With a saved choice, the failed attempt is followed by a second one, and each shows its box.
  g_GfxOptionWords.words[GFXOPT_BACKEND] = 0;
  EXPECT_EQ(GFX_Init(nullptr), 1);
  EXPECT_EQ(boxes_, (Boxes{kInitFailed, kInitFailed}));
  EXPECT_EQ(g_BackEnd.module, nullptr);
}

TEST_F(BackEndChoiceTest, ALibraryMissingAnExportIsNotBound) {
  Install(VRNL_fake_missing_export, "qp_kern_sw.dll");
  EXPECT_EQ(GFX_LinkDll("qp_kern_sw.dll"), 1);
  EXPECT_NE(g_BackEnd.GFX_InitDevice, nullptr);  // bound up to the missing one
  // The failed link leaves the entries it got to, so unlinking is what clears them.
  GFX_UnlinkDll();
  EXPECT_EQ(g_BackEnd.GFX_InitDevice, nullptr);
  // The saved attempt is silent, the retry says so.
  EXPECT_EQ(GFX_Init(nullptr), 1);
  EXPECT_EQ(boxes_, Boxes{kLinkFailed});
}

TEST_F(BackEndChoiceTest, FilesThatAreNoBackEndGetUnknownRowsAndTheOthersGoOn) {
  Install(VRNL_fake_sw, "qp_kern_sw.dll");
  InstallText("qp_kern_text.dll", "plain words");
  Install(VRNL_fake_not_backend, "qp_kern_other.dll");
  InstallTruncated(VRNL_fake_hw, "qp_kern_cut.dll");
  Install(VRNL_fake_query_fails, "qp_kern_query.dll");
  ASSERT_EQ(GFX_FindDlls(), 0);
  int32_t count = 0;
  GFX_GetNumDlls(&count);
  EXPECT_EQ(count, 5);
  EXPECT_EQ(g_BackEndList.usableCount, 1);
  EXPECT_EQ(Description(0), "Software Renderer Version 2.0.0|130");
  // Rows 5 to 7 lie past the five files found and answer the same as a file that is no back-end.
  for (int i = 1; i < 8; ++i) EXPECT_EQ(Description(i), "Unknown Version 0.0.0|0") << i;
  ChooserScreen screen;
  GFX_FillChooserList(&screen);
  ASSERT_EQ(screen.rowCount, 5);
  // Row 4 is a file that is no back-end, with flags 0; row 0 is the software one, with flags 130.
  EXPECT_STREQ(screen.rows[4].colour, "8 Bit");
  EXPECT_STREQ(screen.rows[0].colour, "16 Bit");
  EXPECT_EQ(GFX_Init(nullptr), 0);
  EXPECT_TRUE(boxes_.empty());
}

// The chooser writes each back-end's name, version and colour depth in its
// row, the column names over them and the buttons' labels: two back-ends no
// longer look the same.
TEST_F(BackEndChoiceTest, TheChooserShowsEachBackEndsNameVersionAndColour) {
  ASSERT_TRUE(Text_IsAvailable());
  Install(VRNL_fake_sw, "qp_kern_sw.dll");
  Install(VRNL_fake_hw, "qp_kern_d3d.dll");
  ASSERT_EQ(GFX_FindDlls(), 0);
  ChooserScreen screen;
  GFX_FillChooserList(&screen);
  ASSERT_EQ(screen.rowCount, 2);
  screen.selected = 1;
  Chooser_Draw(&screen);
  const Picture* p = Display_FrontPicture();
  if (const char* dir = std::getenv("VRNL_SHOTS")) {
    std::string path = std::string(dir) + "/chooser.ppm";
    PpmFile_Write(path.c_str(), p->pixels, PICTURE_WIDTH, PICTURE_HEIGHT);
  }
  // Text pixels in the box: dark ones on a light ground, or light ones on
  // the picked row's dark blue.
  auto level = [p](int x, int y) {
    // The mean of the three channels, 0 to 255: white gives 255 and pure blue 85.
    const uint32_t c = p->pixels[y * PICTURE_WIDTH + x];
    return ((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF)) / 3;
  };
  // Light text counts above 160 and dark text below 90; levels between the two count as neither.
  auto ink = [&](int x0, int y0, int w, int h, bool light) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) n += light ? level(x, y) > 160 : level(x, y) < 90;
    return n;
  };
  // These positions follow the chooser's layout: the header at y 210, row 0 at 226 and row 1 at
  // 242.
  const int listX = 170, rowH = 16, headerY = 210, row0 = headerY + rowH, row1 = row0 + rowH;
  for (int column : {0, 150, 222}) {
    EXPECT_GT(ink(listX + column, headerY, 72, rowH, false), 10) << "header " << column;
    EXPECT_GT(ink(listX + column, row0, 72, rowH, false), 10) << "row 0 " << column;
    EXPECT_GT(ink(listX + column, row1, 72, rowH, true), 10) << "the picked row " << column;
  }
  // The two device names differ, and so do their written cells.
  ASSERT_STRNE(screen.rows[0].device, screen.rows[1].device);
  int differing = 0;
  // Each row is reduced to text or ground with its own threshold first, because row 1 is picked
  // and has light text on dark. Comparing raw pixels would count the ground as different too.
  for (int y = 0; y < rowH; ++y)
    for (int x = 0; x < 150; ++x) differing += (level(listX + x, row0 + y) < 90) != (level(listX + x, row1 + y) > 160);
  EXPECT_GT(differing, 50);
  EXPECT_GT(ink(202, 374, 96, 24, false), 10) << "OK";
  EXPECT_GT(ink(342, 374, 96, 24, false), 10) << "Cancel";
}

TEST_F(BackEndChoiceTest, PickingAnUnknownRowFailsToLinkAndAsksAgain) {
  Install(VRNL_fake_sw, "qp_kern_sw.dll");
  Install(VRNL_fake_hw, "qp_kern_d3d.dll");
  Install(VRNL_fake_query_fails, "qp_kern_q.dll");
  g_GfxOptionWords.words[GFXOPT_BACKEND] = -1;
  // Answers are used in the order given: row 2, the file whose query fails, does not link, so the
  // chooser runs again and gets row 0.
  Chooser_ScriptAnswer(CHOOSER_OK, 2);
  Chooser_ScriptAnswer(CHOOSER_OK, 0);
  EXPECT_EQ(GFX_Init(nullptr), 0);
  EXPECT_EQ(Chooser_RunCount(), 2);
  EXPECT_EQ(boxes_, Boxes{kLinkFailed});
  EXPECT_EQ(GFX_GetChosenFlags(), 0x82u);
}

TEST_F(BackEndChoiceTest, OnlyTheFirstSevenFilesAreConsidered) {
  // Nine files, so the last two, 7 and 8, must be left out.
  for (int i = 0; i < 9; ++i) Install(VRNL_fake_hw, "qp_kern_" + std::to_string(i) + ".dll");
  ASSERT_EQ(GFX_FindDlls(), 0);
  EXPECT_EQ(g_BackEndList.filesFound, 7);
  EXPECT_EQ(g_BackEndList.usableCount, 7);
  EXPECT_STREQ(g_BackEndList.foundFiles[6], "qp_kern_6.dll");
}

}  // namespace
