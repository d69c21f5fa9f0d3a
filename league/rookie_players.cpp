// A rookie position player and a rookie pitcher: target quality, skills,
// handedness and the statistical model scaled from a model row.
#include <cmath>
#include <cstring>

#include "core/ball_pitch.h"
#include "core/random.h"
#include "league/player.h"
#include "league/rookie_internal.h"

namespace {

// Both helpers draw from the RANDOM_GAME stream, so adding, dropping or reordering a call changes
// which numbers the later draws receive.
double U() { return Random_Uniform(RANDOM_GAME); }
double N() { return Random_Gaussian(RANDOM_GAME); }

// The spread is multiplied by the absolute value of a normal draw, so target is the lowest quality
// possible. A shortstop with n = 1 gets 0.165 + 0.042 = 0.207, and his arm lies between 4 and 9.
struct BatterShape {
  float target;      // target quality x = target + spread |n|
  float spread;
  float armBase;     // armStrength = armBase + armSpread U
  float armSpread;
  float rightOdds;   // chance he throws right-handed
};

// Indexed by position code 2..9; anything else plays as a first baseman.
const BatterShape kShapes[10] = {
    {0.2f, 0.05f, 1.0f, 6.0f, 0.71f},     // 0: as first base
    {0.2f, 0.05f, 1.0f, 6.0f, 0.71f},     // 1: as first base
    {0.188f, 0.035f, 3.0f, 6.0f, 1.0f},   // C
    {0.2f, 0.05f, 1.0f, 6.0f, 0.71f},     // 1B
    {0.178f, 0.04f, 4.0f, 5.0f, 1.0f},    // 2B
    {0.188f, 0.042f, 5.0f, 4.0f, 1.0f},   // 3B
    {0.165f, 0.042f, 4.0f, 5.0f, 1.0f},   // SS
    {0.2f, 0.045f, 2.0f, 5.0f, 0.77f},    // LF
    {0.195f, 0.045f, 4.0f, 4.0f, 0.77f},  // CF
    {0.195f, 0.045f, 4.0f, 5.0f, 0.77f},  // RF
};

float Clamp(float v, float lo, float hi) {
  // Written in the negative so that NaN comes out as lo.
  if (!(v >= lo)) return lo;
  return v > hi ? hi : v;
}

// Throws right with chance rightOdds; then bats on the throwing side below
// same, on the other side below other, else both sides (cumulative draws).
void DrawHands(PlayerRecord* p, double rightOdds, double rightSame, double rightOther, double leftSame,
               double leftOther) {
  // In throws and bats 1 means right and 0 left; bats may also be 2, for both sides.
  int right = U() < rightOdds;
  p->throws = right ? 1 : 0;
  double b = U();
  double same = right ? rightSame : leftSame, other = right ? rightOther : leftOther;
  int sameSide = right ? 1 : 0;
  p->bats = b < same ? sameSide : (b < other ? 1 - sameSide : 2);
}

// Of the right-handed throwers 73% bat right, 13% left and 14% both ways; of the left-handed ones
// 86% bat left, 12% right and 2% both ways.
void DrawBatterHands(PlayerRecord* p, float rightOdds) { DrawHands(p, rightOdds, 0.73, 0.86, 0.86, 0.98); }

void DrawPitcherHands(PlayerRecord* p) { DrawHands(p, 0.79, 0.91, 0.98, 0.72, 0.96); }

// Passes through the pitch types until one yields two to six pitches; the
// shares are then brought to a sum of 1.
void DrawPitchMix(PlayerRecord* p) {
  PitchSlot mix[PLAYER_PITCH_SLOTS];
  int count = 0;
  float total = 0.0f;
  bool done = false;
  for (int pass = 0; pass < ROOKIE_REDRAW_LIMIT && !done; ++pass) {
    std::memset(mix, 0, sizeof mix);
    count = 0;
    total = 0.0f;
    bool tooMany = false;
    for (int code = 0; code < 10; ++code) {
      if (!(U() < kRookiePitchOdds[code])) continue;
      // One pitch too many voids the whole pass. Cutting the list off instead would favour the low
      // codes, which are tried first.
      if (count == PLAYER_PITCH_SLOTS) {
        tooMany = true;
        break;
      }
      // Likelier pitches tend to get a larger share: code 1 starts from about 0.63 before the
      // uniform part is added, code 5 from about 0.003.
      float share = kRookiePitchOdds[code] * 0.6666667f + static_cast<float>(U());
      mix[count].pitchType = static_cast<uint8_t>(code);
      mix[count].share = share;
      total += share;
      count++;
    }
    done = !tooMany && count >= 2;
  }
  if (!done) {
    // Only a broken random stream gets here: a fastball alone.
    std::memset(mix, 0, sizeof mix);
    mix[0].pitchType = PITCH_FASTBALL;
    mix[0].share = 1.0f;
    count = 1;
    total = 1.0f;
  }
  for (int s = 0; s < PLAYER_PITCH_SLOTS; ++s) {
    p->pitchSlots[s] = s < count ? mix[s] : PitchSlot{};
    // Raw shares of 1.2 and 0.8 become 0.6 and 0.4. The total is above 0 because a pitch can only
    // be drawn if its odds are.
    if (s < count) p->pitchSlots[s].share = mix[s].share / total;
  }
  p->pitchTypeCount = static_cast<int8_t>(count);
}

}  // namespace

// Speed is settled before the batting line because it fixes the steals, and those enter the line's
// arithmetic. With no rows or no record the function returns without touching anything.
void Rookie_MakeBatter(PlayerRecord* p, int position, int rowCount, const RookieModelRow* rows) {
  if (p == nullptr || rowCount <= 0 || rows == nullptr) return;
  // A pitcher or an unknown code becomes a first baseman. The designated hitter keeps his code but
  // borrows the first baseman's shape, table column and familiar position.
  if (position < 0 || position > POS_DH || position == POS_P) position = POS_1B;
  const BatterShape& shape = kShapes[position == POS_DH ? 0 : position];
  int group = Rookie_GroupOfPosition(position);
  int familiar = (position >= POS_C && position <= POS_RF) ? position : POS_1B;
  for (float& skill : p->positionSkill) skill = 0.0f;
  // Position codes start at 1 and the skill array at 0, hence the shift.
  p->positionSkill[familiar - 1] = 1.0f;

  float x = 0.0f;
  for (int draw = 0; draw < ROOKIE_BATTER_ATTEMPTS; ++draw) {
    x = shape.target + shape.spread * static_cast<float>(std::fabs(N()));
    p->armStrength = shape.armBase + shape.armSpread * static_cast<float>(U());
    // Redraws targets above 0.4, and the arm with them. If the last attempt is still too high, its
    // value stands.
    if (!(x > 0.4f)) break;
  }

  // Common draws land near 1, the slow end of the table. n = 1 gives 0.615, between rows 12 and
  // 13; only |n| of about 2.6 or more reaches row 0.
  float s = 1.0f - static_cast<float>(std::fabs(0.385 * N()));
  if (s < 0.0f) s = 0.0f;
  float speed = Rookie_TableLookup(kRookieSpeedTable, s, group);
  if (speed > 10.0f) speed = 10.0f;
  // Range follows speed loosely: the fraction moves by at most 0.2 either way before it is looked
  // up.
  float r = Clamp(s + 0.4f * static_cast<float>(U() - 0.5), 0.0f, 1.0f);
  float range = Rookie_TableLookup(kRookieRangeTable, r, group);
  float lesser = (0.65f + 0.2f * static_cast<float>(U())) * range;
  if (position >= POS_LF && position <= POS_RF) {
    p->outfieldRange = range;
    p->infieldRange = lesser;
  } else {
    p->infieldRange = range;
    p->outfieldRange = lesser;
  }
  p->fieldingSkill = 0.999f - 0.02f * static_cast<float>(std::fabs(N()));
  if (p->fieldingSkill < 0.96f) p->fieldingSkill = 0.96f;

  // Each quarter point of speed is one row. Speed 1 gives row 36, speed 5.5 gives row 18 (20
  // steals, 6 times caught) and speed 10 gives row 0.
  int stealRow = 36 - static_cast<int>(std::trunc(4.0f * (speed - 1.0f)));
  stealRow = stealRow < 0 ? 0 : (stealRow > ROOKIE_STEAL_ROWS - 1 ? ROOKIE_STEAL_ROWS - 1 : stealRow);
  float sb = static_cast<float>(kRookieStealTable[stealRow][0]);
  float cs = static_cast<float>(kRookieStealTable[stealRow][1]);

  float line[14];
  // Only the row changes between attempts; target and steals stay. If none passes, the last line
  // is used, even one cleared down to its at-bats.
  for (int attempt = 0; attempt < ROOKIE_BATTER_ATTEMPTS; ++attempt) {
    const RookieModelRow* m = &rows[Rookie_ChooseRow(x, rowCount, rows, 0)];
    if (Rookie_BatterLine(m, x, sb, cs, line)) break;
  }
  float h = line[2], d2 = line[3], d3 = line[4], hr = line[5], bb = line[6];
  for (int k = 0; k < 14; ++k) p->battingProfile[k] = 0.0f;
  p->battingProfile[1] = line[1];
  p->battingProfile[2] = h;
  p->battingProfile[3] = d2;
  p->battingProfile[4] = d3;
  p->battingProfile[5] = hr;
  p->battingProfile[6] = bb;
  p->battingProfile[7] = line[7];
  // Entries 8 and 11 are estimated from the finished line. Hits already include the extra-base
  // hits, so a home run counts 1 + 7 = 8 here. 150 hits with 30 doubles, 5 triples and 20 home
  // runs give 0.24 * 330 = 79.2.
  p->battingProfile[8] = 0.24f * (h + d2 + 2.0f * d3 + 7.0f * hr);
  p->battingProfile[9] = sb;
  p->battingProfile[10] = cs;
  p->battingProfile[11] = 0.26f * (h + d2 + 2.0f * d3 + 3.0f * hr + bb + sb - cs);
  p->runSpeed = speed;

  DrawBatterHands(p, shape.rightOdds);

  p->position = static_cast<int8_t>(position);
  p->stamina = 1.0f + 2.0f * static_cast<float>(U());
  p->holdRunners = 1.0f + 3.0f * static_cast<float>(U());
  p->pitchTypeCount = 1;
  for (PitchSlot& slot : p->pitchSlots) slot = PitchSlot{};
  p->pitchSlots[0].pitchType = PITCH_FASTBALL;
  p->pitchSlots[0].share = 1.0f;
  // A position player pitches, if ever, to this modest line.
  const int profileIndex[9] = {1, 2, 3, 4, 5, 6, 7, 9, 10};
  const float profileValue[9] = {84, 30, 8, 1, 5, 30, 6, 10, 1};
  for (int k = 0; k < 9; ++k) p->pitchingProfile[profileIndex[k]] = profileValue[k];
  Rookie_Finish(p);
}

// For a pitcher the scale runs downwards: the target starts at 0.325 and a rarer draw lowers it.
// His model rows are therefore searched in descending key order.
void Rookie_MakePitcher(PlayerRecord* p, int rowCount, const RookieModelRow* rows) {
  if (p == nullptr || rowCount <= 0 || rows == nullptr) return;
  float x = 0.18f;
  for (int draw = 0; draw < ROOKIE_REDRAW_LIMIT; ++draw) {
    x = 0.325f - 0.043f * static_cast<float>(std::fabs(N()));
    // Falling below 0.18 takes |n| above about 3.4. The clamp after the loop covers the case where
    // the redraws run out.
    if (!(x < 0.18f)) break;
  }
  if (x < 0.18f) x = 0.18f;
  // A lower target brings more stamina: with a zero draw, x = 0.26 gives 5.5 and x = 0.21 gives
  // 6.5.
  p->stamina = Clamp((0.26f - x) * 20.0f + 0.5f * static_cast<float>(N()) + 5.5f, 3.0f, 8.0f);

  float line[14];
  for (int attempt = 0; attempt < ROOKIE_PITCHER_ATTEMPTS; ++attempt) {
    const RookieModelRow* m = &rows[Rookie_ChooseRow(x, rowCount, rows, 1)];
    // Each attempt draws both a row and a new strikeout shift, so the same row may pass on a later
    // try.
    if (Rookie_PitcherLine(m, x, static_cast<float>(N()), line)) break;
  }
  for (int k = 0; k < 14; ++k) p->pitchingProfile[k] = k <= 7 ? line[k] : 0.0f;
  p->pitchingProfile[0] = 0.0f;

  DrawPitcherHands(p);
  p->position = POS_P;
  // Reads the pitching line just stored, so it has to follow that copy.
  p->armStrength = Rookie_PitcherArm(p->pitchingProfile, static_cast<float>(N()));
  p->runSpeed = 1.0f + 3.0f * static_cast<float>(U());
  float* b = p->battingProfile;
  b[1] = 100.0f;
  // Truncating a product kept just under 5 gives 0 to 4, so 13 to 17 hits; the lines below work
  // the same way, down to strikeouts of 20 to 45.
  b[2] = 13.0f + std::trunc(4.99999f * static_cast<float>(U()));
  b[3] = 2.0f + std::trunc(2.99999f * static_cast<float>(U()));
  b[4] = std::trunc(1.99999f * static_cast<float>(U()));
  b[5] = std::trunc(1.99999f * static_cast<float>(U()));
  b[6] = 3.0f + std::trunc(3.99999f * static_cast<float>(U()));
  b[7] = 20.0f + std::trunc(25.99999f * static_cast<float>(U()));
  b[9] = 1.0f;
  b[10] = 1.0f;

  p->outfieldRange = 2.0f + 2.0f * static_cast<float>(U());
  p->infieldRange = 2.0f + 3.0f * static_cast<float>(U());
  p->fieldingSkill = 0.999f - 0.005f * static_cast<float>(std::fabs(N()));
  if (p->fieldingSkill < 0.96f) p->fieldingSkill = 0.96f;
  for (float& skill : p->positionSkill) skill = 0.0f;
  p->positionSkill[0] = 1.0f;

  float hold = 10.0f;
  for (int draw = 0; draw < ROOKIE_REDRAW_LIMIT; ++draw) {
    // A value above 10 needs |n| over about 2.86 and is drawn again rather than cut, which avoids
    // a cluster at 10.
    hold = 2.0f + 2.8f * static_cast<float>(std::fabs(N()));
    if (!(hold > 10.0f)) break;
  }
  p->holdRunners = hold > 10.0f ? 10.0f : hold;

  DrawPitchMix(p);
  Rookie_Finish(p);
}
