/*
 * Checks the text helpers for list rows against exact strings. Two formatters build "Last, First"
 * from a player record, one adding the tired mark and the other the days out. The other two
 * helpers work on plain text, one taking the mark out again and one padding to a column width.
 * Each group also tries its limits, such as names without a terminator or an output buffer that is
 * too small.
 */
#include "frontend/kit/list_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "league/player.h"

namespace {

PlayerRecord Named(const char* last, const char* first, float fatigue) {
  // Zeroing the record gives names shorter than 16 bytes their terminator, since the copies below
  // bring none.
  PlayerRecord p = {};
  // Up to the field's 16 bytes, with no terminator when the name fills them.
  std::memcpy(p.lastName, last, std::min(sizeof p.lastName, std::strlen(last)));
  std::memcpy(p.firstName, first, std::min(sizeof p.firstName, std::strlen(first)));
  p.fatigue = fatigue;
  return p;
}

TEST(ListText, PlayerNameCarriesTheTiredMarkFromOneHundredth) {
  const struct {
    float fatigue;
    const char* text;
  } cases[] = {{0.0f, "Abbott, Cal"}, {0.0099f, "Abbott, Cal"}, {0.01f, "Abbott, Cal *"}, {0.8f, "Abbott, Cal *"}};
  for (const auto& c : cases) {
    char out[LIST_NAME_CHARS];
    const PlayerRecord p = Named("Abbott", "Cal", c.fatigue);
    List_FormatPlayerName(&p, out);
    EXPECT_STREQ(out, c.text) << c.fatigue;
  }
  // Names that fill their 16 bytes without a terminator stay within them.
  char out[LIST_NAME_CHARS];
  // Both names have 17 letters, so Named drops the last of each. The result is 16 + 2 + 16 + 2 =
  // 36 characters, and the buffer needs 37.
  const PlayerRecord full = Named("Abcdefghijklmnopq", "Rstuvwxyzabcdefgh", 1.0f);
  List_FormatPlayerName(&full, out);
  EXPECT_STREQ(out, "Abcdefghijklmnop, Rstuvwxyzabcdefg *");
}

TEST(ListText, AnInjuredPlayerCarriesHisDaysOutFromOneDay) {
  struct Case {
    int days;
    const char* shown;
  } cases[] = {{0, "Ashby, Lou"}, {-3, "Ashby, Lou"}, {1, "Ashby, Lou (1d)"}, {15, "Ashby, Lou (15d)"}};
  for (const Case& c : cases) {
    // A fatigue of 0.5 would earn the mark from List_FormatPlayerName; the injury text must not
    // show it.
    PlayerRecord p = Named("Ashby", "Lou", 0.5f);
    p.injuryDays = (int16_t)c.days;
    char out[LIST_NAME_CHARS];
    List_FormatPlayerInjury(&p, out);
    EXPECT_STREQ(out, c.shown) << c.days;
  }
  // Full 16-byte names with no terminator still fit.
  PlayerRecord p = Named("Abcdefghijklmnop", "Qrstuvwxyzabcdef", 0);
  // Three digits make the longest text here: 16 + 2 + 16 + 7 = 41 characters and a terminator.
  p.injuryDays = 120;
  char out[LIST_NAME_CHARS];
  List_FormatPlayerInjury(&p, out);
  EXPECT_STREQ(out, "Abcdefghijklmnop, Qrstuvwxyzabcdef (120d)");
}

TEST(ListText, StripTakesOutTheFirstMarkOnly) {
  // The mark is the blank and the star together, so "*Cal" stays whole.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"Abbott, Cal *", "Abbott, Cal"}, {"Abbott, Cal", "Abbott, Cal"}, {"A * B *", "A B *"},
               {" *", ""}, {"", ""}, {"*Cal", "*Cal"}};
  for (const auto& c : cases) {
    char out[LIST_NAME_CHARS];
    Ui_StripHumanMark(c.in, out, sizeof out);
    EXPECT_STREQ(out, c.out) << c.in;
  }
  char tiny[4];
  Ui_StripHumanMark("Abbott *", tiny, sizeof tiny);
  EXPECT_STREQ(tiny, "Abb");
}

TEST(ListText, PadAppendsBlanksUpToTheWidthOnly) {
  const struct {
    const char* start;
    int width;
    const char* result;
  } cases[] = {{"AB", 5, "AB   CD"}, {"ABCDE", 5, "ABCDECD"}, {"ABCDEFG", 3, "ABCDEFGCD"}, {"", 2, "  CD"},
               {"AB", 0, "ABCD"}, {"AB", -4, "ABCD"}};
  for (const auto& c : cases) {
    char buffer[32];
    std::strcpy(buffer, c.start);
    Text_PadAndAppend(buffer, sizeof buffer, c.width, "CD");
    EXPECT_STREQ(buffer, c.result) << c.start << " " << c.width;
  }
  // A buffer too small for the result keeps what fits, terminated.
  char small[6] = "AB";
  // Three blanks fill the five usable characters, so nothing of "CD" gets in.
  Text_PadAndAppend(small, sizeof small, 20, "CD");
  EXPECT_STREQ(small, "AB   ");
}

}  // namespace
