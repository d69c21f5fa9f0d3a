/*
 * Both entry points change the allowed rates through one helper that treats the two batter hands
 * alike: Pitcher_ApplyWear raises every slot at once, while Pitcher_Rest raises one slot and takes
 * from the earlier ones.
 */
#include "ai/pitcher_wear.h"

#include "announcer/api/announcer.h"
#include "core/random.h"
#include "league/player.h"

namespace {

void Wear_AddToRates(PitchSlot* slot, float avg, float obp, float slg) {
  for (int hand = 0; hand < 2; ++hand) {
    slot->avgAllowed[hand] += avg;
    slot->obpAllowed[hand] += obp;
    slot->slgAllowed[hand] += slg;
  }
}

}  // namespace

void Pitcher_ApplyWear(PlayerRecord* pitcher) {
  if (pitcher == nullptr) return;
  float w = 0.004f * static_cast<float>(Random_Uniform(RANDOM_GAME));
  pitcher->fatigue += w;
  for (PitchSlot& slot : pitcher->pitchSlots) Wear_AddToRates(&slot, w, 1.2f * w, 1.5f * w);
  Announcer_BullpenRemark();
}

void Pitcher_Rest(PitchSlot* slots, int count) {
  if (slots == nullptr || count <= 0) return;
  int n = count < PLAYER_PITCH_SLOTS ? count : PLAYER_PITCH_SLOTS;
  int last = n == 1 ? 0 : 1;
  for (int s = n - 1; s >= last; --s) {
    float share = slots[s].share;
    if (share > 0.0f) {
      float up = 0.005f / share;
      Wear_AddToRates(&slots[s], up, up, up);
    }
    float rest = 1.0f - share;
    if (s == 0 || !(rest > 0.0f)) continue;
    // Shares of 0.5 and 0.2 at s = 1 give rest 0.8: slot 0's share becomes 0.625 and its rates
    // drop 0.00625, while slot 1's rates rise 0.025.
    float down = 0.005f / rest;
    for (int k = 0; k < s; ++k) {
      slots[k].share /= rest;
      Wear_AddToRates(&slots[k], -down, -down, -down);
    }
  }
}
