// The glyph-cached faces: what is measured is what is drawn, drawing stays
// inside its clip and the picture, broken UTF-8 draws as '?', the three
// faces differ, and a missing font folder falls back to the system's.
#include "platform/glyph_text.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/presenter.h"

namespace {

class GlyphText : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, so no test meets the null picture.
    if (!Glyph_FaceAvailable(GLYPH_FACE_SANS)) GTEST_SKIP() << "no DejaVu Sans";
    picture = std::make_unique<Picture>();
    Picture_Fill(picture.get(), 0);
  }
  // Counts the pixels that are not 0, either inside r or outside it. The right and bottom edges
  // are exclusive, so an empty rectangle with inside false counts the whole picture.
  int Lit(const GlyphClip& r, bool inside) const {
    int n = 0;
    for (int y = 0; y < PICTURE_HEIGHT; y++)
      for (int x = 0; x < PICTURE_WIDTH; x++) {
        const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        if (in == inside) n += picture->pixels[y * PICTURE_WIDTH + x] != 0;
      }
    return n;
  }
  std::unique_ptr<Picture> picture;
};

TEST_F(GlyphText, TheAdvanceDrawnIsTheAdvanceMeasured) {
  for (int face = 0; face < GLYPH_FACES; face++) {
    const char* text = "Lattimore, J  .221";
    // A length of -1 takes the text up to its terminator; the check with 4 below shows that a
    // positive length counts from the start.
    const int measured = Glyph_Measure(face, 12, text, -1);
    EXPECT_GT(measured, 0) << face;
    EXPECT_EQ(Glyph_Draw(picture.get(), face, 12, 10, 10, text, -1, 0xFFFFFF, nullptr), measured) << face;
    EXPECT_EQ(Glyph_Measure(face, 12, text, 4), Glyph_Measure(face, 12, "Latt", -1)) << face;
  }
  // The mono face's characters all advance alike; the sans face's do not.
  EXPECT_EQ(Glyph_Measure(GLYPH_FACE_MONO, 12, "iiii", -1), Glyph_Measure(GLYPH_FACE_MONO, 12, "WWWW", -1));
  EXPECT_LT(Glyph_Measure(GLYPH_FACE_SANS, 12, "iiii", -1), Glyph_Measure(GLYPH_FACE_SANS, 12, "WWWW", -1));
  EXPECT_GT(Glyph_LineHeight(GLYPH_FACE_SERIF, 8), 0);
  EXPECT_GT(Glyph_LineHeight(GLYPH_FACE_SANS, 20), Glyph_LineHeight(GLYPH_FACE_SANS, 10));
}

TEST_F(GlyphText, DrawingStaysInsideItsClipAndThePicture) {
  // 40 by 10 pixels. The text starts 5 to the left and 2 above it and is long enough to run out on
  // the right, so each of those edges has something to cut.
  const GlyphClip clip = {100, 100, 140, 110};
  Glyph_Draw(picture.get(), GLYPH_FACE_SANS, 16, 95, 98, "WWWWWWWWWW", -1, 0xFFFFFF, &clip);
  EXPECT_GT(Lit(clip, true), 20);
  EXPECT_EQ(Lit(clip, false), 0);
  // Blanks the picture so that the last count sees only what the edge cases draw.
  Picture_Fill(picture.get(), 0);
  // At the picture's edges and beyond: nothing written outside, no crash.
  Glyph_Draw(picture.get(), GLYPH_FACE_SANS, 16, -30, -8, "Edge", -1, 0xFFFFFF, nullptr);
  Glyph_Draw(picture.get(), GLYPH_FACE_SANS, 16, 630, 472, "Edge", -1, 0xFFFFFF, nullptr);
  Glyph_Draw(picture.get(), GLYPH_FACE_SANS, 16, 5000, -5000, "Far", -1, 0xFFFFFF, nullptr);
  const GlyphClip outside = {-100, -100, -50, -50};
  Glyph_Draw(picture.get(), GLYPH_FACE_SANS, 16, 10, 10, "Clipped away", -1, 0xFFFFFF, &outside);
  EXPECT_EQ(Lit({0, 0, 0, 0}, true), 0);
  // The empty rectangle makes this a count over the whole picture: some part of an "Edge" must
  // still show.
  EXPECT_GT(Lit({0, 0, 0, 0}, false), 0);
}

TEST_F(GlyphText, BrokenUtf8DrawsAsQuestionMarks) {
  EXPECT_EQ(Glyph_Measure(GLYPH_FACE_SANS, 12, "\xC3", -1), Glyph_Measure(GLYPH_FACE_SANS, 12, "?", -1));
  // E2 82 begins a three-byte character that the z cuts short. Each of the two stray bytes becomes
  // its own '?', and the z survives.
  EXPECT_EQ(Glyph_Measure(GLYPH_FACE_SANS, 12, "a\xE2\x82z", -1), Glyph_Measure(GLYPH_FACE_SANS, 12, "a??z", -1));
  EXPECT_EQ(Glyph_CharBytes("\xC3\xA9x"), 2);
  // A lead byte without its continuation counts as one byte, so a caller stepping through broken
  // text still moves on and does not swallow the x.
  EXPECT_EQ(Glyph_CharBytes("\xC3x"), 1);
  EXPECT_EQ(Glyph_CharBytes(""), 0);
  EXPECT_EQ(Glyph_CharBytes(nullptr), 0);
  EXPECT_EQ(Glyph_Draw(nullptr, GLYPH_FACE_SANS, 12, 0, 0, "x", -1, 0, nullptr), 0);
  EXPECT_EQ(Glyph_Measure(GLYPH_FACE_SANS, 12, nullptr, -1), 0);
}

TEST(GlyphFaces, AFontFolderWithoutTheFacesFallsBackToTheSystemsOnes) {
  // Reset on both sides of the changed variable, so that neither answer rests on faces loaded
  // under the other setting.
  Glyph_Reset();
  setenv("VRNL_FONT_DIR", "/nonexistent-font-folder", 1);
  const int available = Glyph_FaceAvailable(GLYPH_FACE_SERIF);
  unsetenv("VRNL_FONT_DIR");
  Glyph_Reset();
  // Compares two answers and does not demand 1, so the test also holds on a system without a serif
  // face.
  EXPECT_EQ(available, Glyph_FaceAvailable(GLYPH_FACE_SERIF));
}

}  // namespace
