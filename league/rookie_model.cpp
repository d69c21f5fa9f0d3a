// The rookie generator's fixed tables, the choice of a model row for a
// target quality and the arithmetic that scales a model line to the target.
#include <cmath>

#include "core/random.h"
#include "league/rookie_internal.h"

// Row 0 is the top of the scale, reached only by the rarest draws.
const float kRookieSpeedTable[ROOKIE_TABLE_ROWS][ROOKIE_GROUPS] = {
    {6.93f, 7.51f, 10.0f, 7.02f, 10.0f, 10.0f}, {4.45f, 5.6f, 7.13f, 5.87f, 6.89f, 7.81f},
    {4.1f, 5.06f, 6.62f, 5.44f, 6.27f, 7.23f},  {3.72f, 4.63f, 6.27f, 4.98f, 5.96f, 6.75f},
    {3.41f, 4.42f, 6.07f, 4.68f, 5.58f, 6.42f}, {3.23f, 4.16f, 5.74f, 4.4f, 5.43f, 6.12f},
    {3.15f, 3.93f, 5.47f, 4.19f, 5.21f, 5.86f}, {3.05f, 3.77f, 5.16f, 4.08f, 4.94f, 5.67f},
    {2.96f, 3.65f, 4.99f, 3.99f, 4.73f, 5.41f}, {2.84f, 3.49f, 4.78f, 3.93f, 4.58f, 5.19f},
    {2.71f, 3.39f, 4.48f, 3.77f, 4.33f, 4.88f}, {2.6f, 3.21f, 4.32f, 3.61f, 4.14f, 4.59f},
    {2.37f, 3.07f, 4.17f, 3.48f, 3.92f, 4.39f}, {2.28f, 2.97f, 4.0f, 3.38f, 3.78f, 4.16f},
    {2.1f, 2.82f, 3.87f, 3.14f, 3.6f, 3.92f},   {2.02f, 2.72f, 3.6f, 2.95f, 3.4f, 3.68f},
    {1.89f, 2.64f, 3.49f, 2.8f, 3.21f, 3.42f},  {1.71f, 2.35f, 3.28f, 2.64f, 3.08f, 3.23f},
    {1.58f, 2.1f, 3.05f, 2.43f, 2.78f, 2.94f},  {1.39f, 1.81f, 2.74f, 1.95f, 2.55f, 2.47f},
    {1.0f, 1.0f, 2.0f, 1.5f, 2.0f, 1.5f},
};

// Columns follow the ROOKIE_GROUPS order. Both tables fall from row 0 to row 20 in each column, so
// a fraction near 0 gives a high rating and a fraction near 1 a low one.
const float kRookieRangeTable[ROOKIE_TABLE_ROWS][ROOKIE_GROUPS] = {
    {5.5f, 6.5f, 10.0f, 8.0f, 10.0f, 10.0f}, {3.9f, 5.5f, 8.2f, 6.8f, 8.5f, 8.1f}, {3.5f, 5.0f, 7.8f, 6.3f, 8.2f, 7.3f},
    {3.2f, 4.3f, 7.6f, 6.0f, 7.9f, 6.9f},    {3.0f, 3.9f, 7.3f, 5.8f, 7.7f, 6.6f}, {2.8f, 3.7f, 7.1f, 5.6f, 7.5f, 6.3f},
    {2.6f, 3.6f, 7.0f, 5.4f, 7.4f, 5.9f},    {2.5f, 3.4f, 6.9f, 5.2f, 7.2f, 5.7f}, {2.4f, 3.2f, 6.7f, 5.0f, 7.1f, 5.3f},
    {2.3f, 3.0f, 6.6f, 4.9f, 6.9f, 5.2f},    {2.1f, 2.8f, 6.4f, 4.7f, 6.8f, 5.0f}, {2.0f, 2.6f, 6.3f, 4.6f, 6.7f, 4.8f},
    {1.9f, 2.4f, 6.1f, 4.4f, 6.5f, 4.6f},    {1.8f, 2.3f, 6.0f, 4.2f, 6.4f, 4.4f}, {1.6f, 2.1f, 5.9f, 4.0f, 6.2f, 4.3f},
    {1.5f, 1.9f, 5.7f, 3.8f, 6.1f, 4.0f},    {1.4f, 1.7f, 5.5f, 3.6f, 5.9f, 3.8f}, {1.3f, 1.5f, 5.3f, 3.4f, 5.6f, 3.5f},
    {1.2f, 1.2f, 5.0f, 3.1f, 5.4f, 3.2f},    {1.1f, 1.1f, 4.6f, 2.6f, 4.9f, 2.8f}, {1.0f, 1.0f, 4.0f, 2.0f, 4.0f, 2.0f},
};

// Stolen bases and times caught, from the fastest runner down.
const int kRookieStealTable[ROOKIE_STEAL_ROWS][2] = {
    {88, 3}, {82, 4}, {74, 5}, {70, 5}, {68, 7}, {62, 7}, {61, 8}, {58, 8}, {50, 8}, {48, 8}, {43, 8}, {40, 7}, {37, 8},
    {33, 7}, {30, 7}, {27, 7}, {25, 6}, {23, 6}, {20, 6}, {18, 6}, {16, 5}, {15, 5}, {13, 5}, {12, 4}, {10, 4}, {9, 3},
    {8, 3},  {7, 3},  {6, 2},  {5, 2},  {4, 2},  {3, 1},  {3, 2},  {2, 1},  {1, 0},  {1, 1},  {0, 1},
};

// The chance of each pitch type code in a rookie pitcher's mix.
const float kRookiePitchOdds[10] = {0.0f, 0.949f, 0.703f, 0.666f, 0.78f, 0.005f, 0.125f, 0.236f, 0.098f, 0.007f};

// A NaN denominator fails the comparison as well and gives 0.
float Rookie_Ratio(float num, float den) { return den > 0.0f ? num / den : 0.0f; }

// Picks at random among rows whose key v[9] lies close to x. Example, ascending keys 0.18, 0.205,
// 0.215, 0.225, 0.235, 0.26 with x = 0.22: lo is row 1, the first key past 0.26 - 0.02 = 0.24 is
// row 5, so hi is 4, and the draw gives row 1, 2 or 3. The rows must already be sorted in the
// direction that descending states, because only the first row past each bound is remembered.
int Rookie_ChooseRow(float x, int count, const RookieModelRow* rows, int descending) {
  if (count <= 1 || rows == nullptr) return 0;
  // Ascending rows: lo is the first row above x - 0.02, hi one before the
  // first row above x + 0.02. Descending rows turn the comparisons round.
  int firstPastLow = -1;
  int firstPastHigh = -1;
  for (int r = 0; r < count; ++r) {
    float key = rows[r].v[9];
    bool pastLow = descending ? key < x + 0.02f : key > x - 0.02f;
    bool pastHigh = descending ? key < x - 0.02f : key > x + 0.02f;
    if (pastLow && firstPastLow < 0) firstPastLow = r;
    if (pastHigh && firstPastHigh < 0) firstPastHigh = r;
  }
  // A bound that no row passes leaves its marker at -1; lo then falls back to the first row and hi
  // to the last.
  int lo = firstPastLow >= 0 ? firstPastLow : 0;
  int hi = firstPastHigh >= 0 ? firstPastHigh - 1 : count - 1;
  // This also covers a target in a gap between keys. With ascending keys 0.20 and 0.30 and x =
  // 0.25, lo is 1 and hi is 0, so row 1 is returned. No random number is used up on this path.
  if (hi <= lo) return lo;
  // Taking 0.00001 off keeps the truncated offset below hi - lo even for a draw of exactly 1.
  int pick = lo + static_cast<int>(std::trunc(Random_Uniform(RANDOM_GAME) * (hi - lo - 0.00001)));
  if (pick < lo) pick = lo;
  if (pick > count - 1) pick = count - 1;
  return pick;
}

// Interpolates linearly between two rows that stand 0.05 apart. For f = 0.33, 20 f is 6.6, so i is
// 6, j is 7 and t is 0.6; the catcher's speed is then 3.15 + (3.05 - 3.15) * 0.6 = 3.09.
float Rookie_TableLookup(const float table[ROOKIE_TABLE_ROWS][ROOKIE_GROUPS], float f, int column) {
  if (column < 0 || column >= ROOKIE_GROUPS) column = 1;
  if (!(f >= 0.0f)) f = 0.0f;  // also catches NaN
  if (f > 1.0f) f = 1.0f;
  int i = static_cast<int>(std::trunc(20.0f * f));
  if (i < 0) i = 0;
  if (i > ROOKIE_TABLE_ROWS - 1) i = ROOKIE_TABLE_ROWS - 1;
  // On the last row j equals i, so the difference is 0 and t has no effect at f = 1.
  int j = i + 1 > ROOKIE_TABLE_ROWS - 1 ? ROOKIE_TABLE_ROWS - 1 : i + 1;
  float t = static_cast<float>(std::fmod(f, 0.05f) * 20.0f);
  return table[i][column] + (table[j][column] - table[i][column]) * t;
}

int Rookie_GroupOfPosition(int position) {
  switch (position) {
    case 2: return 0;
    case 4: return 2;
    case 5: return 3;
    case 6: return 4;
    case 7:
    case 8:
    case 9: return 5;
    default: return 1;  // first base, and codes 0 and 10
  }
}

namespace {

// Checks entries 1 to 7 only. Negative values must be refused too, since the scaling can produce
// them, for instance when total bases come out below hits.
bool Usable(const float* line) {
  for (int k = 1; k <= 7; ++k) {
    if (!std::isfinite(line[k]) || line[k] < 0.0f) return false;
  }
  return true;
}

// A line the arithmetic could not make (a degenerate model row): only the
// at-bats stand, so nothing downstream divides by a broken count.
void ClearLine(float line[14]) {
  for (int k = 2; k <= 7; ++k) line[k] = 0.0f;
}

// The at-bats, hits, the extra-base hits as their share of the model's
// doubles, triples and home runs, walks and strikeouts, in line order.
void WriteLine(float line[14], double ab, double h, double share, double doubles, double triples, double hr,
               double bb, double so) {
  line[1] = static_cast<float>(ab);
  line[2] = static_cast<float>(h);
  line[3] = static_cast<float>(share * doubles);
  line[4] = static_cast<float>(share * triples);
  line[5] = static_cast<float>(share * hr);
  line[6] = static_cast<float>(bb);
  line[7] = static_cast<float>(so);
}

}  // namespace

// Keeps the model's at-bats and re-solves the other counts so that the rates of hits, total bases
// and walks, plus the fixed term, add up to x. The model row supplies the proportions, the target
// the level. Steals count in the denominator, so sb and cs must be settled before the call.
int Rookie_BatterLine(const RookieModelRow* m, float x, float sb, float cs, float line[14]) {
  const float* v = m->v;
  for (int k = 0; k < 14; ++k) line[k] = 0.0f;
  double m0 = v[0], m1 = v[1], m2 = v[2], m3 = v[3], m4 = v[4], m5 = v[5], m6 = v[6], m7 = v[7], m9 = v[9];
  double d = 3.0 * (m0 + (2.0 / 3.0) * m5 + sb / 3.0 + cs);
  double t = m7 / d;
  double e = m9 - t;
  // What is left of the target once the fixed term is taken off. If x equals t, g is 0 and k below
  // becomes NaN, which Usable then rejects.
  double g = x - t;
  double xb = m2 + 2.0 * m3 + 3.0 * m4;
  double s1 = m1 / d / e * g;
  double s2 = (m1 + xb) / d / e * g;
  double s5 = m5 / d / e * g;
  // Tilts better hitters towards power and walks. The rescaling by k restores the sum, so the
  // hits' share shrinks in return.
  if (x > 0.27f) {
    s2 *= 1.05;
    s5 *= 1.05;
  }
  // Dividing by k makes q1 + q2 + q5 equal g, whatever the 1.05 factors did to the sum.
  double k = (s1 + s2 + s5) / g;
  double q1 = s1 / k, q2 = s2 / k, q5 = s5 / k;
  // Walks appear in their own denominator, so bb = 3 q5 (base + 2/3 bb) is solved for bb. With q5
  // = 0.05 and a base of 500, bb is 75 / 0.9 = 83.3. The solution breaks down once 2 q5 reaches 1,
  // which is tested below.
  double bb = 3.0 * q5 * (sb / 3.0 + m0 + cs) / (1.0 - 2.0 * q5);
  double p = (2.0 / 3.0) * bb + sb / 3.0 + m0 + cs;
  double h = 3.0 * q1 * p;
  double tb = 3.0 * q2 * p;
  double extra = tb - h;
  // Keeps the model's strikeouts per out. 74 strikeouts in 500 at-bats with 130 hits is 0.2 per
  // out, so 150 hits leave 350 outs and 70 strikeouts.
  double so = m6 / (m0 - m1) * (m0 - h);
  // One factor scales all three kinds of extra-base hit. 30 doubles, 5 triples and 20 home runs
  // weigh 30 + 10 + 60 = 100; if 120 extra bases are wanted the share is 1.2, giving 36, 6 and 24.
  double share = xb > 0.0 ? extra / xb : 0.0;
  WriteLine(line, m0, h, share, m2, m3, m4, bb, so);
  if (!(d > 0.0) || !(1.0 - 2.0 * q5 > 0.0) || !Usable(line)) {
    ClearLine(line);
    return 0;
  }
  // A line that fails only these limits stays filled in, so a caller that runs out of attempts
  // still holds a complete line. With 0 at-bats the quotient is not a number and the attempt
  // fails.
  return h / m0 < 0.4 && line[3] < 80.0f && line[4] < 25.0f && line[5] < 65.0f && bb < 170.0;
}

// Works like the batter's line but without fixed term or steals, so each rate is simply multiplied
// by w, the target over the row's key.
int Rookie_PitcherLine(const RookieModelRow* m, float x, float n, float line[14]) {
  const float* v = m->v;
  for (int k = 0; k < 14; ++k) line[k] = 0.0f;
  double m0 = v[0], m1 = v[1], m2 = v[2], m3 = v[3], m4 = v[4], m5 = v[5], m6 = v[6], m9 = v[9];
  double d = 3.0 * (m0 + (2.0 / 3.0) * m5);
  double xb = m2 + 2.0 * m3 + 3.0 * m4;
  double w = x / m9;
  double q5 = m5 / d * w;
  double bb = 3.0 * q5 * m0 / (1.0 - 2.0 * q5);
  double p = m0 + (2.0 / 3.0) * bb;
  double h = 3.0 * (m1 / d) * w * p;
  double tb = 3.0 * ((m1 + xb) / d) * w * p;
  double extra = tb - h;
  double so = m6 / (m0 - m1) * (m0 - h) + 20.0 * n;
  // These limits also turn an infinite count into 50 or 310, which would look valid. That is why
  // the strikeout rate itself is tested for being finite further down.
  if (so < 50.0) so = 50.0;
  if (so > 310.0) so = 310.0;
  double share = xb > 0.0 ? extra / xb : 0.0;
  WriteLine(line, m0, h, share, m2, m3, m4, bb, so);
  if (!(d > 0.0) || !(1.0 - 2.0 * q5 > 0.0) || !std::isfinite(so) || !std::isfinite(m6 / (m0 - m1)) ||
      !Usable(line)) {
    ClearLine(line);
    return 0;
  }
  // The limits are lower bounds here: they turn away lines too good to be believed.
  return h / m0 > 0.15 && line[5] > 1.0f && bb > 15.0;
}

// Strikeouts per batter raise the arm and hits per at-bat lower it. With 150 strikeouts, 60 walks,
// 690 at-bats and a hit rate of 0.25 it comes to about 8.82, and each unit of n moves it by 0.26.
float Rookie_PitcherArm(const float profile[14], float n) {
  float ab = profile[1], h = profile[2], bb = profile[6], so = profile[7];
  float arm = ((Rookie_Ratio(so, bb + ab) * 3.1f + 8.25f) * 0.546f + (9.56f - 3.22f * Rookie_Ratio(h, ab)) * 0.387f) *
                  1.0718114f +
              0.26f * n;
  // The negated test sends NaN to 8 as well.
  if (!(arm >= 8.0f)) arm = 8.0f;
  if (arm > 10.0f) arm = 10.0f;
  return arm;
}
