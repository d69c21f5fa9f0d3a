// The kit's fonts and lettering sheets, read back by the engine's readers.
#include <unistd.h>

#include <string>

#include "datakit/font_kit.h"
#include "engine/lettering.h"
#include "engine/scene_font.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Writes the kit's fonts into the test's temporary folder, then loads them through the engine by
// bare file name. That works only from the folder that holds them, so each test calls Enter first.
class FontKitTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BindFakeSoftware();
    ASSERT_TRUE(Datakit_WriteFonts(dir_.path().c_str()));
  }
  void TearDown() override {
    FONT_ReleaseSpriteFonts();
    // Enter left the process in a subfolder; the base teardown should run from the temporary root
    // again.
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    EngineTest::TearDown();
  }
  void Enter(const char* folder) { ASSERT_EQ(chdir((dir_ / folder).c_str()), 0); }
};

TEST_F(FontKitTest, TheInGameFontLoadsWithAGlyphForEveryCharacter) {
  Enter("Art/Overlays");
  Font* font = nullptr;
  ASSERT_EQ(Font_Load("ingamefont.dsc", &font), 0);
  EXPECT_EQ(font->mapped, 0);
  EXPECT_EQ(font->glyphCount, 96);
  EXPECT_EQ(font->glyphWidth, 16);
  EXPECT_EQ(font->glyphHeight, 16);
  EXPECT_FLOAT_EQ(font->uExtent, 1.0f);
  // Six rows of sixteen 16-pixel glyphs take 96 of the 128 rows.
  EXPECT_FLOAT_EQ(font->vExtent, 96.0f / 128.0f);
  // Letters are wider than a space's one-pixel gap and fit their cells.
  for (char c : std::string("AMWaz09")) {
    SCOPED_TRACE(c);
    // Widths are indexed from the space, code 32, so 'A' (65) is entry 33.
    EXPECT_GT(font->widths[c - 32], 3);
    EXPECT_LE(font->widths[c - 32], 17);
  }
  EXPECT_GT(font->widths['M' - 32], font->widths['I' - 32]);
  Font_Release(font);
}

TEST_F(FontKitTest, TheUmpireFontMapsItsCallsAndShowsTheLastGlyphForTheRest) {
  Enter("Art/Overlays");
  Font* font = nullptr;
  ASSERT_EQ(Font_Load("umpirefont.dsc", &font), 0);
  EXPECT_EQ(font->mapped, 1);
  EXPECT_EQ(font->glyphCount, 32);
  struct Case {
    char c;
    int glyph;
  } cases[] = {{' ', 0}, {'A', 1}, {'S', 19}, {'Z', 26}, {'!', 27}, {'.', 30}, {'?', 31}, {'%', 31}, {'7', 31}};
  // Letters follow the space in order, so 'S' is 18 past 'A' and gives 19. '%' and '7' have no
  // glyph and fall back to 31, the one '?' uses.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.c);
    EXPECT_EQ(Font_Glyph(font, k.c), k.glyph);
  }
  Font_Release(font);
}

TEST_F(FontKitTest, TheLetteringSheetsLoadAndLetterABack) {
  Enter("Art/Animations/Uniforms");
  FONT_CreateSpriteFonts();
  EXPECT_EQ(FONT_LetteringSheetLoaded(0), 1);
  EXPECT_EQ(FONT_LetteringSheetLoaded(1), 1);
  TextureSlot* slot = nullptr;
  ASSERT_EQ(TEXTURE_CreateBlank(128, 128, nullptr, -1, TEXFLAGS_TEXLIST, nullptr, nullptr, &slot), 0);
  TextureSlot* list[1] = {slot};
  TextureSet set = {"h-T.tex", list, 1};
  ASSERT_EQ(TEXSET_DrawUniformNumber(&set, 0, 23, "HERON", 2), 0);
  // The fake backend's texel reader is looked up by name; it gives the raw 16-bit value, so the
  // expected colours are packed by hand as 5-6-5 bits.
  auto texel = reinterpret_cast<int (*)(TramHandle, int, int)>(
      Drivers_Get()->gfx->FindEntry(g_BackEnd.module, "FakeBackend_Texel"));
  // Entry 2 letters in red, numbers outlined in navy, on a black back: the
  // digits' box holds fill and outline, the name row red, nothing else.
  const int red = (197 >> 3) << 11 | (43 >> 2) << 5 | (51 >> 3), navy = (0 >> 3) << 11 | (42 >> 2) << 5 | (76 >> 3);
  int fill = 0, outline = 0, name = 0, stray = 0;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const int t = texel(slot->handle, x, y);
      if (t == 0) continue;
      // The two 32-pixel digit cells start at x 42 and 66 and so end at 98. Navy outside this box
      // counts as stray, since only numbers have an outline.
      if (y >= 60 && y < 100 && x >= 42 && x < 98 && (t == red || t == navy))
        ++(t == red ? fill : outline);
      else if (y >= 32 && y < 48 && t == red)
        ++name;
      else
        ++stray;
    }
  EXPECT_GT(fill, 200);
  EXPECT_GT(outline, 100);
  EXPECT_GT(name, 40);
  EXPECT_EQ(stray, 0);
  TEXTURE_Release(slot);
}

}  // namespace
