// The overlays' number formats.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hud/hud_format.h"

namespace {

// The speed goes in as feet per second: 132 x 3600 / 5280 = 90. 146 comes to 99.5 and a little
// more, so it shows that the result is rounded to 100 and not cut to 99.
TEST(HudFormat, PitchSpeedRoundsToWholeMilesPerHourInItsFixedWidth) {
  char text[16];
  Hud_FormatMph(text, sizeof text, 132.0f);
  EXPECT_STREQ(text, "  90 MPH");  // " %3d": the blank of the format and the pad of the field
  EXPECT_EQ(Hud_PitchMph(146.0f), 100);
  EXPECT_EQ(Hud_PitchMph(0.0f), 0);
}

TEST(HudFormat, EarnedRunAverageAndOpponentsAverage) {
  struct Case {
    int outs, runs;
    // Runs x 27 / outs: 1 x 27 / 20 = 1.35. Without outs the formula cannot be used, so no runs
    // gives dashes and some runs give 99.99.
    const char* era;
  } eras[] = {{0, 0, "-.--"}, {0, 2, "99.99"}, {27, 3, "3.00"}, {20, 1, "1.35"}};
  char text[16];
  for (const Case& c : eras) {
    Hud_FormatEra(text, sizeof text, c.outs, c.runs);
    EXPECT_STREQ(text, c.era) << c.outs << " outs " << c.runs << " runs";
  }
  struct ObaCase {
    int outs, hits;
    const char* oba;
  } obas[] = {{0, 0, ".000"}, {0, 1, "1.000"}, {3, 1, ".250"}, {2, 1, ".333"}};
  for (const ObaCase& c : obas) {
    Hud_FormatOba(text, sizeof text, c.outs, c.hits);
    EXPECT_STREQ(text, c.oba) << c.outs << " outs " << c.hits << " hits";
  }
}

// The arguments are hits, then at-bats. The blank in place of the zero keeps " .333" as wide as
// "1.000"; no at-bats counts as zero.
TEST(HudFormat, BattingAverageBlanksItsLeadingZero) {
  char text[16];
  Hud_FormatAverage(text, sizeof text, 1, 3);
  EXPECT_STREQ(text, " .333");
  Hud_FormatAverage(text, sizeof text, 2, 2);
  EXPECT_STREQ(text, "1.000");
  Hud_FormatAverage(text, sizeof text, 0, 0);
  EXPECT_STREQ(text, " .000");
}

TEST(HudFormat, OrdinalSuffixes) {
  struct Case {
    int n;
    // 11, 12 and 13 break the rule of the last digit, which 21, 22 and 23 follow again.
    const char* suffix;
  } cases[] = {{1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {12, "th"}, {13, "th"},
               {20, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}, {30, "th"}};
  for (const Case& c : cases) EXPECT_STREQ(Hud_OrdinalSuffix(c.n), c.suffix) << c.n;
}

TEST(HudFormat, DerbyScoreTakesACommaOnlyAboveAThousand) {
  struct Case {
    int score;
    // 1000 itself stays without a comma. 12005 checks that the last group keeps its zeros, "005"
    // and not "5".
    const char* text;
  } cases[] = {{0, "SCORE 0"}, {999, "SCORE 999"}, {1000, "SCORE 1000"}, {1250, "SCORE 1,250"},
               {12005, "SCORE 12,005"}};
  char text[24];
  for (const Case& c : cases) {
    Hud_FormatDerbyScore(text, sizeof text, c.score);
    EXPECT_STREQ(text, c.text);
  }
}

TEST(HudFormat, BattingDayListsItsItemsWithinItsBudget) {
  struct Case {
    // The values are positional: at-bats, hits, doubles, triples, home runs and runs batted in
    // come first, strikeouts eighth and runs ninth. A count of one prints without its number, as
    // in "HR".
    HudBattingDay day;
    const char* text;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, ""},
      {{1, 1, 0, 0, 1, 2, 0, 0, 1, 0}, "1 for 1 - HR, 2 RBI, R"},
      {{1, 1, 0, 0, 1, 2, 0, 0, 0, 0}, "1 for 1 - HR, 2 RBI"},
      {{4, 0, 0, 0, 0, 0, 0, 3, 0, 0}, "0 for 4 - 3 K"},
      {{3, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "0 for 3 "},  // the cut takes "- " and leaves a blank
      // Two of each extra-base hit (18) leave no room for what follows.
      {{6, 6, 2, 2, 2, 4, 1, 0, 3, 1}, "6 for 6 - 2 2B, 2 3B, 2 HR"},
      // One of each (12): runs batted in and a walk fit, the rest does not.
      {{5, 3, 1, 1, 1, 3, 1, 1, 2, 1}, "3 for 5 - 2B, 3B, HR, 3 RBI"},
  };
  char text[96];
  for (const Case& c : cases) {
    Hud_FormatBattingDay(text, sizeof text, &c.day);
    EXPECT_STREQ(text, c.text);
  }
}

TEST(HudFormat, FormatsStayInsideSmallBuffers) {
  char text[6];
  // The fill makes a missing terminator show up in the comparison. Six bytes leave room for five
  // characters, "4 for" and "SCORE".
  std::memset(text, 'x', sizeof text);
  const HudBattingDay day = {4, 4, 1, 1, 2, 5, 0, 0, 0, 0};
  Hud_FormatBattingDay(text, sizeof text, &day);
  EXPECT_STREQ(text, "4 for");
  Hud_FormatDerbyScore(text, sizeof text, 12005);
  EXPECT_STREQ(text, "SCORE");
  const HudPitchingDay p = {1, 1, 4, 7, 2};
  char line[40];
  Hud_FormatPitchingDay(line, sizeof line, &p);
  EXPECT_STREQ(line, "R:1 ER:1 H:4 K:7 BB:2");
}

}  // namespace
