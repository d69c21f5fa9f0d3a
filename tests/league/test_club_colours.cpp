/*
 * Checks the club colour table and the lettering derived from it. Teams are looked up by id, and
 * lettering by entry number, with success reported as 1 and a bad entry or null output as 0.
 * Colours are compared as packed integers, so they can be stored in a std::set.
 */
#include "league/club_colours.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

// Gives each colour one integer as long as components stay within 0 to 255: {229, 119, 46} becomes
// 0xE5772E.
int Key(ClubRgb c) { return (c.r << 16) | (c.g << 8) | c.b; }

// Sums the channel differences: {197, 43, 51} against {0, 42, 76} gives 197 + 1 + 25 = 223.
int Distance(ClubRgb a, ClubRgb b) { return abs(a.r - b.r) + abs(a.g - b.g) + abs(a.b - b.b); }

}  // namespace

TEST(ClubColours, EveryTeamIdHasItsOwnDistinctPairOfColours) {
  std::set<std::pair<int, int>> pairs;
  for (int t = 0; t < CLUB_COLOUR_TEAMS; ++t) {
    const ClubColours* c = ClubColours_Get(t);
    ASSERT_NE(c, nullptr) << t;
    // The pair is ordered, so two clubs with the same colours swapped still count as distinct.
    EXPECT_TRUE(pairs.insert({Key(c->primary), Key(c->secondary)}).second) << "club " << t << " copies another";
    EXPECT_GT(Distance(c->primary, c->secondary), 90) << "club " << t << "'s colours cannot be told apart";
    EXPECT_GE(c->homeStyle, CLUB_HOME_WHITE);
    EXPECT_LE(c->homeStyle, CLUB_HOME_COLOURED);
    EXPECT_TRUE(c->capLetter >= 'A' && c->capLetter <= 'Z') << t;
  }
  EXPECT_EQ(ClubColours_Get(-1), nullptr);
  EXPECT_EQ(ClubColours_Get(CLUB_COLOUR_TEAMS), nullptr);
}

TEST(ClubColours, TheFirstLetteringEntriesKeepTheirFixedColours) {
  const struct {
    int entry;
    ClubRgb letters, outline;
  } cases[] = {
      {0, {0, 0, 0}, {229, 119, 46}},     {1, {229, 119, 46}, {0, 0, 0}}, {2, {197, 43, 51}, {0, 42, 76}},
      {3, {197, 43, 51}, {0, 42, 76}}, {4, {0, 64, 126}, {240, 240, 240}},
  };
  for (const auto& c : cases) {
    ClubLettering l{};
    ASSERT_EQ(ClubColours_Lettering(c.entry, &l), 1);
    EXPECT_EQ(Key(l.nameLetters), Key(c.letters)) << c.entry;
    EXPECT_EQ(Key(l.numberFill), Key(c.letters)) << c.entry;
    EXPECT_EQ(Key(l.numberOutline), Key(c.outline)) << c.entry;
  }
}

TEST(ClubColours, LaterEntriesLetterEachTeamInItsOwnColoursHomeAndAway) {
  for (int entry = CLUB_COLOUR_FIXED_LETTERING; entry < CLUB_COLOUR_LETTERING_ENTRIES; ++entry) {
    // Two consecutive entries share a team, since integer division sends both 20 and 21 to team
    // 10.
    const ClubColours* c = ClubColours_Get(entry / 2);
    ClubLettering l{};
    ASSERT_EQ(ClubColours_Lettering(entry, &l), 1);
    const std::set<int> own = {Key(c->primary), Key(c->secondary)};
    EXPECT_TRUE(own.count(Key(l.nameLetters))) << entry;
    EXPECT_TRUE(own.count(Key(l.numberOutline))) << entry;
    // Equal fill and outline would both pass the membership checks, yet leave the number without a
    // visible edge.
    EXPECT_NE(Key(l.numberFill), Key(l.numberOutline)) << entry;
  }
  ClubLettering l{};
  EXPECT_EQ(ClubColours_Lettering(-1, &l), 0);
  EXPECT_EQ(ClubColours_Lettering(CLUB_COLOUR_LETTERING_ENTRIES, &l), 0);
  EXPECT_EQ(ClubColours_Lettering(6, nullptr), 0);
}
