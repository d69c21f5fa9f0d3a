/*
 * Checks Player_DefenseRatings, which turns a player's record and a position into range, fielding
 * and familiarity. Each case builds a record with one known position and compares the three
 * outputs with worked values. The cases cover unfamiliar positions, left-handed throwers, lower
 * limits and positions that get no rating.
 */
#include "ai/defense_ratings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "league/player.h"

namespace {
PlayerRecord Fielder(int knownPosition, int throws) {
  PlayerRecord p;
  std::memset(&p, 0, sizeof p);
  p.infieldRange = 6.0f;
  p.outfieldRange = 5.0f;
  p.fieldingSkill = 0.98f;
  p.throws = static_cast<uint8_t>(throws);
  // Positions count from 1 but the skill array from 0. After the memset the other positions stay
  // at familiarity 0.
  if (knownPosition > 0) p.positionSkill[knownPosition - 1] = 1.0f;
  return p;
}
}  // namespace

TEST(DefenseRatings, TableOfPositions) {
  struct Case {
    int known, throws, rated;
    float range, fielding, familiarity;
  } cases[] = {
      {POS_C, 1, POS_C, 6.0f, 0.98f, 1.0f},                     // at home: unchanged
      {POS_SS, 1, POS_C, 2.0f, 0.88f, 0.0f},                    // only a catcher catches
      {POS_SS, 0, POS_SS, 4.5f, 0.85f, 1.0f},                   // left-handed: -0.15, x0.75 (floored)
      {POS_LF, 1, POS_RF, 5.0f - 0.15f * 3, 0.98f - 0.15f * 0.05f, 0.85f},
      {POS_SS, 1, POS_2B, 6.0f - 0.33f * 4, 0.98f - 0.33f * 0.05f, 0.67f},
  };
  for (const Case& c : cases) {
    PlayerRecord p = Fielder(c.known, c.throws);
    float range, fielding, familiarity;
    Player_DefenseRatings(&p, c.rated, &range, &fielding, &familiarity);
    EXPECT_NEAR(range, c.range, 1e-5) << c.known << "->" << c.rated;
    EXPECT_NEAR(fielding, c.fielding, 1e-5) << c.known << "->" << c.rated;
    EXPECT_NEAR(familiarity, c.familiarity, 1e-6) << c.known << "->" << c.rated;
  }
}

TEST(DefenseRatings, FloorsAndPositionsWithoutAGlove) {
  PlayerRecord p = Fielder(POS_P, 0);
  p.infieldRange = 1.5f;
  p.fieldingSkill = 0.9f;
  float range, fielding, familiarity;
  Player_DefenseRatings(&p, POS_SS, &range, &fielding, &familiarity);
  EXPECT_EQ(range, 1.0f);
  EXPECT_EQ(fielding, 0.85f);
  // On the first pass the outputs still hold shortstop's nonzero ratings, so a call that left them
  // unwritten would fail.
  for (int position : {0, static_cast<int>(POS_DH), 11, -3}) {
    Player_DefenseRatings(&p, position, &range, &fielding, &familiarity);
    EXPECT_EQ(range + fielding + familiarity, 0.0f) << position;
  }
}
