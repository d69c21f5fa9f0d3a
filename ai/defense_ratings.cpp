#include "ai/defense_ratings.h"

#include "league/player.h"

namespace {
// Familiarity carried over from one position to another: row = the position
// rated, column = the position the player knows (both 1..9).
const float kTransfer[9][9] = {
    {1, 0.1f, 0.33f, 0.5f, 0.5f, 0.5f, 0.33f, 0.33f, 0.33f},
    {0, 1, 0, 0, 0, 0, 0, 0, 0},
    {0.5f, 0.5f, 1, 0.67f, 0.67f, 0.67f, 0.5f, 0.5f, 0.5f},
    {0.25f, 0.25f, 0.33f, 1, 0.5f, 0.67f, 0.25f, 0.25f, 0.25f},
    {0.25f, 0.25f, 0.33f, 0.5f, 1, 0.67f, 0.25f, 0.25f, 0.25f},
    {0.25f, 0.25f, 0.33f, 0.67f, 0.5f, 1, 0.25f, 0.25f, 0.25f},
    {0.25f, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 1, 0.7f, 0.85f},
    {0.25f, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 0.7f, 1, 0.7f},
    {0.25f, 0.33f, 0.33f, 0.33f, 0.33f, 0.33f, 0.85f, 0.7f, 1},
};

// How much an unfamiliar position costs in fielding and in range.
const float kFieldingPenalty[9] = {0.05f, 0.1f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f};
const float kRangePenalty[9] = {2, 4, 2, 4, 3, 4, 3, 3, 3};
}  // namespace

void Player_DefenseRatings(const PlayerRecord* p, int position, float* range, float* fielding, float* familiarity) {
  float r = 0, f = 0, m = 0;
  if (p != nullptr && position >= POS_P && position <= POS_RF) {
    int row = position - 1;
    for (int j = 0; j < 9; j++) {
      float v = kTransfer[row][j] * p->positionSkill[j];
      if (v > m) m = v;
    }
    r = position >= POS_LF ? p->outfieldRange : p->infieldRange;
    f = p->fieldingSkill;
    if (m < 1.0f) {
      f -= (1.0f - m) * kFieldingPenalty[row];
      r -= (1.0f - m) * kRangePenalty[row];
    }
    // A left-handed thrower is slow to turn and throw on the infield's left side.
    bool leftSide = position == POS_2B || position == POS_3B || position == POS_SS;
    if (p->throws == 0 && leftSide) {
      f -= 0.15f;
      r *= 0.75f;
    }
    if (f < 0.85f) f = 0.85f;
    if (r < 1.0f) r = 1.0f;
  }
  if (range != nullptr) *range = r;
  if (fielding != nullptr) *fielding = f;
  if (familiarity != nullptr) *familiarity = m;
}
