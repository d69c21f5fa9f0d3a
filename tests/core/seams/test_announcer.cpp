#include "announcer/api/announcer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "league/player.h"
#include "league/stats.h"

namespace {

TEST(AnnouncerPlayerQuality, SluggingOfTheBattingProfile) {
  struct Case {
    float atBats, hits, doubles, triples, homeRuns;
    float quality;
  };
  const Case cases[] = {
      {500, 150, 30, 5, 20, (150 + 30 + 10 + 60) / 500.0f},
      {4, 1, 0, 0, 1, 1.0f},        // one home run in four: 4 bases
      {3, 1, 0, 1, 0, 1.0f},        // a triple counts three bases
      {10, 0, 0, 0, 0, 0.0f},
      {0, 0, 0, 0, 0, 0.0f},        // no at-bats
      {0, 3, 1, 0, 0, 0.0f},        // hits without at-bats still 0
      {-5, 3, 1, 0, 0, 0.0f},       // a damaged count gives no quality
      {NAN, 3, 1, 0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    PlayerRecord p = {};
    p.battingProfile[BAT_G] = 99;  // games are not at-bats
    p.battingProfile[BAT_AB] = c.atBats;
    p.battingProfile[BAT_H] = c.hits;
    p.battingProfile[BAT_2B] = c.doubles;
    p.battingProfile[BAT_3B] = c.triples;
    p.battingProfile[BAT_HR] = c.homeRuns;
    p.battingProfile[BAT_BB] = 40;  // walks add nothing
    p.batVsHand[0] = p.batVsHand[1] = 0.4f;  // nor the split averages
    EXPECT_FLOAT_EQ(Announcer_PlayerQuality(&p), c.quality) << "at-bats " << c.atBats;
  }
  EXPECT_EQ(Announcer_PlayerQuality(nullptr), 0.0f);
}

}  // namespace
