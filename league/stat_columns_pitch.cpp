// The stat columns of a pitcher's pitch mix, and its normaliser.
#include "ai/pitcher_wear.h"
#include "league/player.h"
#include "league/stat_columns.h"
#include "league/stat_columns_internal.h"

using statcol::PutFloat;

namespace {

enum { MIX_AVG = 0, MIX_OBP = 1, MIX_SLG = 2 };

float StatCol_SlotRate(const PitchSlot& slot, int rate, int hand) {
  switch (rate) {
    case MIX_AVG: return slot.avgAllowed[hand];
    case MIX_OBP: return slot.obpAllowed[hand];
    default: return slot.slgAllowed[hand];
  }
}

// Sums over all six slots, used or not, in slot order.
void StatCol_MixRate(const PlayerRecord* p, void* cell, int rate, int hand) {
  if (p == nullptr || cell == nullptr) return;
  float sum = 0.0f;
  for (const PitchSlot& slot : p->pitchSlots) sum += slot.share * StatCol_SlotRate(slot, rate, hand);
  PutFloat(cell, sum);
}

}  // namespace

void StatCol_PitchMixRating1(const PlayerRecord* p, void* cell) { StatCol_MixRate(p, cell, MIX_AVG, 0); }
void StatCol_PitchMixRating2(const PlayerRecord* p, void* cell) { StatCol_MixRate(p, cell, MIX_AVG, 1); }
void StatCol_PitchMixRating3(const PlayerRecord* p, void* cell) { StatCol_MixRate(p, cell, MIX_OBP, 0); }
void StatCol_PitchMixRating4(const PlayerRecord* p, void* cell) { StatCol_MixRate(p, cell, MIX_OBP, 1); }
void StatCol_PitchMixRating5(const PlayerRecord* p, void* cell) { StatCol_MixRate(p, cell, MIX_SLG, 0); }
void StatCol_PitchMixRating6(const PlayerRecord* p, void* cell) { StatCol_MixRate(p, cell, MIX_SLG, 1); }

void StatCol_PitchMixSlugging(const PlayerRecord* p, void* cell) {
  if (p == nullptr || cell == nullptr) return;
  float sum = 0.0f;
  for (const PitchSlot& slot : p->pitchSlots) sum += slot.share * (slot.slgAllowed[0] + slot.slgAllowed[1]) * 0.5f;
  PutFloat(cell, sum);
}

void StatCol_NormalisePitchMix(PlayerRecord* p) {
  if (p == nullptr) return;
  float total = 0.0f;
  for (const PitchSlot& slot : p->pitchSlots) total += slot.share;
  // No mix to rescale by (every share 0, or nonsense): the pitcher keeps his
  // shares and rates as they are.
  if (!(total > 0.0f)) return;
  float kept[PLAYER_PITCH_SLOTS];
  for (int i = 0; i < PLAYER_PITCH_SLOTS; i++) {
    p->pitchSlots[i].share /= total;
    kept[i] = p->pitchSlots[i].share;
  }
  // The rates follow the new mix; the shares stay normalised whatever the
  // rest step does to them.
  Pitcher_Rest(p->pitchSlots, p->pitchTypeCount);
  for (int i = 0; i < PLAYER_PITCH_SLOTS; i++) p->pitchSlots[i].share = kept[i];
}
