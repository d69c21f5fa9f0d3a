/*
 * Draws numbers and names on a blank uniform back and checks exactly which texels change.
 * WriteSheets makes sheets with a mark or two per cell, FONT_CreateSpriteFonts loads them, and
 * MakeBack creates the texture that TEXSET_DrawUniformNumber letters. The order matters: the
 * sheets must be on disk before they are loaded, and the back must exist before a texel is read.
 * Since a mark sits at a known place in its cell, its position in the texture tells where the cell
 * was put.
 */
#include <cstring>
#include <set>
#include <utility>

#include "datakit/bmp_writer.h"
#include "engine/image.h"
#include "engine/lettering.h"
#include "tests/engine/engine_fixture.h"

namespace {

// Not plain black, because entry 0 letters in black and its marks have to stand out from the back.
const uint16_t kBackground = 0x0841;

// Fills the whole texture (the fake's load buffer is the texture, row for row).
int32_t FillBackground(void* context, LoadBufferInfo* info) {
  const int side = *static_cast<const int*>(context);
  // The pitch is in bytes and a texel takes two, so half the pitch is the step from row to row.
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) info->pixels[y * (info->pitch / 2) + x] = kBackground;
  return 0;
}

uint16_t Pack(ClubRgb c) {
  uint16_t t;
  COLOUR_Pack16(1, c.r, c.g, c.b, &t);
  return t;
}

// Sheets whose cells each hold one mark, so that where a cell lands shows
// in the texture: digit d has a fill texel at (0, 2d + 1) and a black one
// at (2, 2d + 1) of its cell; every regular letter has a texel at (0, 1) of
// its cell, every narrow letter one at (0, 3). Columns are even and rows
// odd so that a halved sheet keeps them (at half, rounded down).
class LetteringTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BindFakeSoftware();
  }
  void TearDown() override {
    // The sheets and the texture go before the engine that made them is torn down. A test that
    // never calls MakeBack leaves slot_ null.
    FONT_ReleaseSpriteFonts();
    if (slot_ != nullptr) TEXTURE_Release(slot_);
    EngineTest::TearDown();
  }
  // Colour 0 is the sheet's empty ground and leaves the back as it was, 1 is drawn in the outline
  // colour and 2 in the fill or name colour.
  static void Palette(KitCanvas* c) {
    KitCanvas_SetColour(c, 0, KitColour{255, 0, 255});
    KitCanvas_SetColour(c, 1, KitColour{0, 0, 0});
    KitCanvas_SetColour(c, 2, KitColour{255, 255, 255});
  }
  void WriteSheets(int numberW = 128, int numberH = 128) {
    KitCanvas n;
    ASSERT_TRUE(KitCanvas_Init(&n, numberW, numberH, 0));
    Palette(&n);
    // Cells are 32 by 40, four to a row. Digit 7 is in column 3 of row 1, so its fill mark is at
    // (96, 40 + 15).
    for (int d = 0; d < 10; ++d) {
      KitCanvas_SetPixel(&n, (d % 4) * 32, (d / 4) * 40 + 2 * d + 1, 2);
      KitCanvas_SetPixel(&n, (d % 4) * 32 + 2, (d / 4) * 40 + 2 * d + 1, 1);
    }
    ASSERT_TRUE(Bmp_Write(&n, (dir_ / "number_font.bmp").c_str()));
    KitCanvas a;
    ASSERT_TRUE(KitCanvas_Init(&a, 128, 128, 0));
    Palette(&a);
    // Cells are 16 by 16, eight to a row: the first 32 are the regular letters, the last 32 the
    // narrow ones.
    for (int g = 0; g < 64; ++g) KitCanvas_SetPixel(&a, (g % 8) * 16, (g / 8) * 16 + (g < 32 ? 1 : 3), 2);
    ASSERT_TRUE(Bmp_Write(&a, (dir_ / "name_font.bmp").c_str()));
  }
  // The fill callback gets the address of side_, which is a member so that Clear can pass it
  // again. Call this once in a test: a second call would overwrite slot_, and TearDown releases
  // only the last texture.
  void MakeBack(int side) {
    side_ = side;
    ASSERT_EQ(TEXTURE_CreateBlank(side, side, nullptr, -1, TEXFLAGS_TEXLIST, FillBackground, &side_, &slot_), 0);
    list_[0] = slot_;
    set_ = TextureSet{"h-T.tex", list_, 1};
  }
  void* Fake(const char* name) { return Drivers_Get()->gfx->FindEntry(g_BackEnd.module, name); }
  int Texel(int x, int y) {
    return reinterpret_cast<int (*)(TramHandle, int, int)>(Fake("FakeBackend_Texel"))(slot_->handle, x, y);
  }
  // Refills the back through its load buffer, so that one case's lettering doesn't show up in the
  // next.
  void Clear() { g_BackEnd.TRAM_SetLoadBuffer(slot_->handle, 0, &side_, FillBackground); }
  // Every texel no longer the background, as (x, y).
  std::set<std::pair<int, int>> Changed() {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < side_; ++y)
      for (int x = 0; x < side_; ++x)
        if (Texel(x, y) != kBackground) out.insert({x, y});
    return out;
  }
  // The x of every changed texel of row y.
  std::vector<int> Row(int y) {
    std::vector<int> xs;
    for (int x = 0; x < side_; ++x)
      if (Texel(x, y) != kBackground) xs.push_back(x);
    return xs;
  }
  TextureSlot* slot_ = nullptr;
  TextureSlot* list_[1] = {};
  TextureSet set_ = {};
  int side_ = 0;
};

TEST_F(LetteringTest, TheFirstColourEntriesAreTheFixedOnes) {
  const int expect[5][3][3] = {
      {{0, 0, 0}, {0, 0, 0}, {229, 119, 46}},
      {{229, 119, 46}, {229, 119, 46}, {0, 0, 0}},
      {{197, 43, 51}, {197, 43, 51}, {0, 42, 76}},
      {{197, 43, 51}, {197, 43, 51}, {0, 42, 76}},
      {{0, 64, 126}, {0, 64, 126}, {240, 240, 240}},
  };
  const LetteringColours* table = LetteringColourTable();
  for (int e = 0; e < 5; ++e) {
    const ClubRgb got[3] = {table[e].name, table[e].fill, table[e].outline};
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE("entry " + std::to_string(e) + " colour " + std::to_string(k));
      EXPECT_EQ(got[k].r, expect[e][k][0]);
      EXPECT_EQ(got[k].g, expect[e][k][1]);
      EXPECT_EQ(got[k].b, expect[e][k][2]);
    }
  }
}

TEST_F(LetteringTest, DigitsLandWhereTheNumberSays) {
  WriteSheets();
  FONT_CreateSpriteFonts();
  MakeBack(128);
  const LetteringColours& c = LetteringColourTable()[2];
  struct Case {
    int number;
    std::set<std::pair<int, int>> fill, outline;
  } cases[] = {
      {7, {{52, 60 + 15}}, {{54, 60 + 15}}},
      {23, {{42, 60 + 5}, {66, 60 + 7}}, {{44, 60 + 5}, {68, 60 + 7}}},
      {0, {{52, 60 + 1}}, {{54, 60 + 1}}},
  };
  // A lone digit's cell starts at x 52, a pair's at 42 and 66, all at y 60. For 23 the fill marks
  // are at rows 60 + 5 and 60 + 7, since digit d is marked at row 2d + 1.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.number);
    Clear();
    ASSERT_EQ(TEXSET_DrawUniformNumber(&set_, 0, k.number, "", 2), 0);
    std::set<std::pair<int, int>> all = k.fill;
    all.insert(k.outline.begin(), k.outline.end());
    EXPECT_EQ(Changed(), all);
    for (auto [x, y] : k.fill) EXPECT_EQ(Texel(x, y), Pack(c.fill));
    for (auto [x, y] : k.outline) EXPECT_EQ(Texel(x, y), Pack(c.outline));
  }
}

TEST_F(LetteringTest, NamesAreCentredByTheirLetterWidths) {
  WriteSheets();
  FONT_CreateSpriteFonts();
  MakeBack(128);
  struct Case {
    const char* name;
    int row;  // 33 regular letters, 35 narrow
    std::vector<int> xs;
  } cases[] = {
      {"AB", 33, {57, 64}},
      {"ab", 33, {57, 64}},
      // measured without the apostrophe, drawn with a gap of 2
      {"O'NEIL", 33, {49, 58, 66, 72, 75}},
      {"ABCDEFGHIJ", 33, {32, 39, 46, 53, 60, 66, 72, 79, 86, 89}},
      {"ABCDEFGHIJK", 35, {32, 38, 44, 50, 56, 62, 68, 74, 80, 83, 89}},
      {"DE LA CRUZ", 33, {33, 40, 50, 56, 67, 74, 81, 88}},
      // starts at -9: the letters wait for the spaces to bring the pen on
      {"WWWWWWWWWWWWWWW   A", 35, {3}},
  };
  // Marks sit in a cell's first column, so each x is the pen's place for that letter. In O'NEIL, N
  // is 9 past O: 7 for the O and 2 for the apostrophe, which leaves no mark. Ten letters from A to
  // J still use the regular alphabet; adding K moves the whole name to the narrow one.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Clear();
    ASSERT_EQ(TEXSET_DrawUniformNumber(&set_, 0, 5, k.name, 4), 0);
    EXPECT_EQ(Row(k.row), k.xs);
    EXPECT_EQ(Row(k.row == 33 ? 35 : 33), std::vector<int>{});
    EXPECT_EQ(Texel(k.xs.at(0), k.row), Pack(LetteringColourTable()[4].name));
  }
}

TEST_F(LetteringTest, LowQualityHalvesTheLayout) {
  g_GfxOptionWords.words[GFXOPT_LOW_TEXTURES] = 1;
  WriteSheets();
  FONT_CreateSpriteFonts();
  MakeBack(64);
  ASSERT_EQ(TEXSET_DrawUniformNumber(&set_, 0, 23, "AB", 0), 0);
  // The digits are at half their full-size places, 42 and 66 giving 21 and 33, and rows 5 and 7
  // round down to 2 and 3. The name isn't simply halved: 57 and 64 would give 28 and 32, not 29
  // and 33.
  const std::set<std::pair<int, int>> expect = {{21, 30 + 2}, {22, 30 + 2}, {33, 30 + 3}, {34, 30 + 3},
                                                 {29, 16}, {33, 16}};
  EXPECT_EQ(Changed(), expect);
}

TEST_F(LetteringTest, RequestsOutOfRangeAreRefusedAndDrawNothing) {
  WriteSheets();
  FONT_CreateSpriteFonts();
  MakeBack(128);
  struct Case {
    int32_t index, number, entry;
  } cases[] = {{0, 100, 0}, {0, -1, 0}, {0, 1000, 0}, {0, 5, 66}, {0, 5, -1}, {1, 5, 0}, {-1, 5, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.index) + " " + std::to_string(k.number) + " " + std::to_string(k.entry));
    EXPECT_EQ(TEXSET_DrawUniformNumber(&set_, k.index, k.number, "AB", k.entry), 1);
  }
  EXPECT_EQ(TEXSET_DrawUniformNumber(nullptr, 0, 5, "AB", 0), 1);
  // The back isn't cleared between the cases, so this one check covers every refused call.
  EXPECT_TRUE(Changed().empty());
}

TEST_F(LetteringTest, ASheetLargerThanItsBufferIsRefused) {
  WriteSheets(256, 128);
  FONT_CreateSpriteFonts();
  EXPECT_EQ(FONT_LetteringSheetLoaded(0), 0);
  EXPECT_EQ(FONT_LetteringSheetLoaded(1), 1);
  MakeBack(128);
  ASSERT_EQ(TEXSET_DrawUniformNumber(&set_, 0, 23, "AB", 0), 0);
  // The sheets load independently: without the number sheet the call still succeeds and draws the
  // name alone.
  EXPECT_EQ(Changed(), (std::set<std::pair<int, int>>{{57, 33}, {64, 33}}));
}

TEST_F(LetteringTest, ASmallTextureIsNeverWrittenPast) {
  WriteSheets();
  FONT_CreateSpriteFonts();
  MakeBack(64);
  // Full-quality lettering on a 64 x 64 back: only what falls inside stays.
  ASSERT_EQ(TEXSET_DrawUniformNumber(&set_, 0, 10, "AB", 0), 0);
  // The 1 has its marks on row 60 + 3 = 63, the last one. The 0 starts at x 66 and B at 64, both
  // past the last column, so they are dropped.
  EXPECT_EQ(Changed(), (std::set<std::pair<int, int>>{{42, 63}, {44, 63}, {57, 33}}));
}

TEST_F(LetteringTest, MissingSheetsDrawNothing) {
  FONT_CreateSpriteFonts();
  EXPECT_EQ(FONT_LetteringSheetLoaded(0), 0);
  EXPECT_EQ(FONT_LetteringSheetLoaded(1), 0);
  MakeBack(128);
  // A missing sheet isn't an error: the call returns 0, unlike the 1 of a refused request.
  EXPECT_EQ(TEXSET_DrawUniformNumber(&set_, 0, 23, "AB", 0), 0);
  EXPECT_TRUE(Changed().empty());
}

}  // namespace
