/*
 * Checks how wear and rest change a pitcher's per-pitch shares and allowed rates. Wear is tested
 * against a random amount predicted by replaying the seed, and rest against hand-worked shares on
 * small slot arrays. Degenerate shares, oversized counts and null pointers are covered too.
 */
#include "ai/pitcher_wear.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/random.h"
#include "league/player.h"

namespace {

void SetRates(PitchSlot* s, float share, float rate) {
  s->share = share;
  for (int h = 0; h < 2; ++h) s->avgAllowed[h] = s->obpAllowed[h] = s->slgAllowed[h] = rate;
}

TEST(PitcherWear, WearRaisesFatigueAndEveryAllowedRate) {
  PlayerRecord p;
  std::memset(&p, 0, sizeof p);
  for (PitchSlot& s : p.pitchSlots) SetRates(&s, 0.2f, 0.3f);
  p.fatigue = 0.01f;
  Random_SetSeed(RANDOM_GAME, 99);
  // Reseeding with 99 makes Pitcher_ApplyWear see this same draw. The expectations hold only if
  // its first draw from RANDOM_GAME sets one amount shared by the fatigue and every slot.
  double w = 0.004 * Random_Uniform(RANDOM_GAME);
  Random_SetSeed(RANDOM_GAME, 99);
  Pitcher_ApplyWear(&p);
  EXPECT_NEAR(p.fatigue, 0.01 + w, 1e-7);
  for (const PitchSlot& s : p.pitchSlots) {
    for (int h = 0; h < 2; ++h) {
      EXPECT_NEAR(s.avgAllowed[h], 0.3 + w, 1e-6);
      EXPECT_NEAR(s.obpAllowed[h], 0.3 + 1.2 * w, 1e-6);
      EXPECT_NEAR(s.slgAllowed[h], 0.3 + 1.5 * w, 1e-6);
    }
  }
  Pitcher_ApplyWear(nullptr);
}

TEST(PitcherRest, OneSlotOnlyWorsensThatSlotByItsShare) {
  PitchSlot slots[PLAYER_PITCH_SLOTS] = {};
  SetRates(&slots[0], 0.5f, 0.25f);
  SetRates(&slots[1], 0.5f, 0.25f);
  Pitcher_Rest(slots, 1);
  // The penalty is divided by the slot's share: 0.005 / 0.5 = 0.01.
  EXPECT_NEAR(slots[0].avgAllowed[0], 0.25f + 0.01f, 1e-6f);
  EXPECT_NEAR(slots[0].slgAllowed[1], 0.25f + 0.01f, 1e-6f);
  EXPECT_EQ(slots[0].share, 0.5f);
  EXPECT_EQ(slots[1].avgAllowed[0], 0.25f);
  // A count of zero changes nothing, so the rate stays at 0.26 from the call before.
  Pitcher_Rest(slots, 0);
  EXPECT_NEAR(slots[0].avgAllowed[0], 0.26f, 1e-6f);
}

TEST(PitcherRest, LaterSlotsRenormaliseTheEarlierShares) {
  PitchSlot slots[PLAYER_PITCH_SLOTS] = {};
  SetRates(&slots[0], 0.6f, 0.25f);
  SetRates(&slots[1], 0.4f, 0.25f);
  Pitcher_Rest(slots, 2);
  // s = 1 only: slot 1 worse by 0.005/0.4, slot 0's share / 0.6 and its
  // rates better by 0.005/0.6.
  EXPECT_NEAR(slots[1].obpAllowed[0], 0.25f + 0.0125f, 1e-6f);
  // Slot 1 holds 0.4, which leaves 0.6 for the rest: 0.6 / 0.6 = 1.
  EXPECT_NEAR(slots[0].share, 1.0f, 1e-6f);
  EXPECT_NEAR(slots[0].avgAllowed[1], 0.25f - 0.005f / 0.6f, 1e-6f);
}

TEST(PitcherRest, EmptyAndWholeSharesDivideByNothing) {
  PitchSlot slots[PLAYER_PITCH_SLOTS] = {};
  SetRates(&slots[0], 1.0f, 0.25f);
  SetRates(&slots[1], 0.0f, 0.25f);  // an unused pitch
  SetRates(&slots[2], 1.0f, 0.25f);  // a share of one leaves nothing to spread
  Pitcher_Rest(slots, 3);
  Pitcher_Rest(slots, 99);  // more slots than a record holds
  for (const PitchSlot& s : slots) {
    // Dividing by a share of 0, or by 1 - 1, would show up here as infinity or NaN.
    EXPECT_TRUE(std::isfinite(s.share));
    for (int h = 0; h < 2; ++h) {
      EXPECT_TRUE(std::isfinite(s.avgAllowed[h]));
      EXPECT_TRUE(std::isfinite(s.obpAllowed[h]));
      EXPECT_TRUE(std::isfinite(s.slgAllowed[h]));
    }
  }
  Pitcher_Rest(nullptr, 3);
}

}  // namespace
