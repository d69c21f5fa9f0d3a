/*
 * Checks that the year caption has text in season mode alone, and where its box lies.
 */
#include "frontend/kit/year_caption.h"

#include "kit_fixture.h"

namespace {

class YearCaption : public KitModeTest {
 protected:
  void TearDown() override {
    // The year is a global, so it is cleared for later tests.
    SeasonYear = 0;
    KitModeTest::TearDown();
  }
};

TEST_F(YearCaption, OnlySeasonModeShowsTheYear) {
  SeasonYear = 2001;
  char text[YEAR_CAPTION_CHARS];
  for (int mode : {0, 1, 2, 4, 5}) {
    SetSeason(mode, 30);
    EXPECT_EQ(Frontend_YearCaptionText(text), 0) << mode;
    EXPECT_STREQ(text, "");
  }
  SetSeason(3, 30);
  EXPECT_EQ(Frontend_YearCaptionText(text), 1);
  EXPECT_STREQ(text, "Year: 2001");
  // The box ends 5 short of the given width: 640 - 5 = 635.
  const KitRect r = Frontend_YearCaptionRect(640);
  EXPECT_EQ(r.left, 520);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.right, 635);
  EXPECT_EQ(r.bottom, 18);
}

}  // namespace
