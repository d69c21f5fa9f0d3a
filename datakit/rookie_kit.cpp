/*
 * Builds two tables of invented season lines and a weighted name list, and writes them as three
 * text files. Each table reseeds the game random stream, draws one quality per row from evenly
 * spaced slices, turns it into whole-number counts and computes the key rate from those counts.
 * The rows are then sorted by that key and printed. The builders save the shared generator's state
 * and put it back, so a caller's own draws are unaffected.
 */
#include "datakit/rookie_kit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/random.h"
#include "datakit/kit_files.h"
#include "datakit/names_kit.h"
#include "platform/fs.h"

namespace {

const int kRookieSeed = 52711;

// League rates per plate appearance of the at-bat model.
const double kWalkRate = 0.0883333;
const double kStrikeoutRate = 0.1716667;
const double kHitRate = 0.245;
const double kDoubleRate = 0.0466667;
const double kTripleRate = 0.0033333;
const double kHomeRunRate = 0.0283333;

// A season line of a player of quality q (about -2.6 fringe to 2.8 star, as
// a hitter; a pitcher's line is that of the hitters he faces, so a good
// pitcher draws a low q). Counts are whole numbers, as a season line is.
void RookieKit_DrawLine(RookieKitRow* row, double q, double atBats, int withFixedTerm) {
  double walk = kWalkRate * exp(0.25 * q + 0.15 * Random_Gaussian(RANDOM_GAME));
  double hit = kHitRate * exp(0.09 * q + 0.04 * Random_Gaussian(RANDOM_GAME));
  double power = 0.45 * q + 0.3 * Random_Gaussian(RANDOM_GAME);
  double homeRun = kHomeRunRate * exp(power);
  double twoBase = kDoubleRate * exp(0.15 * q + 0.12 * Random_Gaussian(RANDOM_GAME));
  double threeBase = kTripleRate * exp(0.4 * Random_Gaussian(RANDOM_GAME));
  double strikeout = kStrikeoutRate * exp(0.15 * Random_Gaussian(RANDOM_GAME) + 0.1 * power);
  // The walk rate is a share of plate appearances and at-bats are the rest: 500 at-bats at
  // 0.0883333 give about 548.4 appearances, so 48 walks.
  double pa = atBats / (1.0 - walk);
  double h = floor(hit * pa + 0.5);
  double d = floor(twoBase * pa + 0.5);
  double t = floor(threeBase * pa + 0.5);
  double hr = floor(homeRun * pa + 0.5);
  // Only home runs give way to leave room for a single, and not below zero: 100 hits with 30
  // doubles, 2 triples and 70 home runs keep 67.
  if (d + t + hr > h - 1) hr = fmax(0.0, h - 1 - d - t);
  // The key rate at the end reads these slots, so they must be filled first.
  row->v[0] = (float)atBats;
  row->v[1] = (float)h;
  row->v[2] = (float)d;
  row->v[3] = (float)t;
  row->v[4] = (float)hr;
  row->v[5] = (float)floor(walk * pa + 0.5);
  row->v[6] = (float)floor(strikeout * pa + 0.5);
  row->v[7] = withFixedTerm ? (float)floor(2.0 + 14.0 * Random_Uniform(RANDOM_GAME)) : 0.0f;
  row->v[8] = 0.0f;
  // Kept to the five decimals the file shows, so the order read back is the
  // order written.
  row->v[9] = (float)(floor(RookieKit_KeyRate(row) * 100000.0 + 0.5) / 100000.0);
}

// Insertion sort with strict comparisons, so rows with equal keys keep the order they were drawn
// in.
void RookieKit_SortRows(RookieKitRow* rows, int count, int ascending) {
  for (int i = 1; i < count; ++i) {
    RookieKitRow item = rows[i];
    int j = i;
    while (j > 0 && (ascending ? rows[j - 1].v[9] > item.v[9] : rows[j - 1].v[9] < item.v[9])) {
      rows[j] = rows[j - 1];
      j--;
    }
    rows[j] = item;
  }
}

void RookieKit_AppendF(std::string* text, const char* format, double value) {
  char item[64];
  snprintf(item, sizeof(item), format, value);
  text->append(item);
}

std::string RookieKit_ModelText(const RookieKitRow* rows, int count, int pitchers) {
  std::string text = std::to_string(count) + "\n";
  for (int r = 0; r < count; ++r) {
    const float* v = rows[r].v;
    for (int c = 0; c < 7; ++c) RookieKit_AppendF(&text, c == 0 ? "%.0f" : ", %.0f", v[c]);
    // Pitchers' lines skip slots 7 and 8, so the key rate is their eighth number but the position
    // players' tenth.
    if (!pitchers) {
      RookieKit_AppendF(&text, ", %.0f", v[7]);
      RookieKit_AppendF(&text, ", %.0f", v[8]);
    }
    RookieKit_AppendF(&text, ", %.5f", v[9]);
    text.append("\n");
  }
  return text;
}

// Weights go by list position alone, so given name i and family name i get the same weight.
void RookieKit_AppendNames(std::string* text, int count, const char* (*name)(int)) {
  *text += std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) *text += std::string(name(i)) + " " + std::to_string(NamesKit_Weight(i)) + "\n";
}

int RookieKit_WriteText(const char* outDir, const char* relative, const std::string& text) {
  char path[KIT_PATH_CHARS];
  return KitFiles_JoinPath(path, sizeof(path), outDir, relative) && File_WriteWhole(path, text.data(), text.size());
}

}  // namespace

float RookieKit_KeyRate(const RookieKitRow* row) {
  const float* m = row->v;
  double extraBases = m[2] + 2.0 * m[3] + 3.0 * m[4];
  // 500 at-bats, 130 hits, 25 doubles, 2 triples, 15 home runs, 50 walks and a fixed term of 10
  // give 394 / 1600 = 0.24625. An all-zero line would divide by zero, hence the test below.
  double denominator = 3.0 * (m[0] + (2.0 / 3.0) * m[5]);
  if (denominator <= 0.0) return 0.0f;
  return (float)((m[7] + 2.0 * m[1] + extraBases + m[5]) / denominator);
}

void RookieKit_BuildBatterRows(RookieKitRow* rows) {
  RandomStreams saved = g_Random;
  Random_SetSeed(RANDOM_GAME, kRookieSeed);
  for (int r = 0; r < ROOKIE_KIT_BATTER_ROWS; ++r) {
    // Qualities spread evenly over the range, one per stratum.
    double q = -2.6 + 5.4 * (r + Random_Uniform(RANDOM_GAME)) / (double)ROOKIE_KIT_BATTER_ROWS;
    double atBats = floor(380.0 + 240.0 * Random_Uniform(RANDOM_GAME));
    RookieKit_DrawLine(&rows[r], q, atBats, 1);
  }
  g_Random = saved;
  RookieKit_SortRows(rows, ROOKIE_KIT_BATTER_ROWS, 1);
}

void RookieKit_BuildPitcherRows(RookieKitRow* rows) {
  RandomStreams saved = g_Random;
  // Its own seed keeps this table independent of how many draws the batters' table used.
  Random_SetSeed(RANDOM_GAME, kRookieSeed + 1);
  for (int r = 0; r < ROOKIE_KIT_PITCHER_ROWS; ++r) {
    double q = -2.6 + 5.0 * (r + Random_Uniform(RANDOM_GAME)) / (double)ROOKIE_KIT_PITCHER_ROWS;
    double atBats = floor(300.0 + 600.0 * Random_Uniform(RANDOM_GAME));
    RookieKit_DrawLine(&rows[r], q, atBats, 0);
  }
  g_Random = saved;
  RookieKit_SortRows(rows, ROOKIE_KIT_PITCHER_ROWS, 0);
}

int Datakit_WriteRookieModels(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Stats")) return 0;
  RookieKitRow batters[ROOKIE_KIT_BATTER_ROWS];
  RookieKitRow pitchers[ROOKIE_KIT_PITCHER_ROWS];
  RookieKit_BuildBatterRows(batters);
  RookieKit_BuildPitcherRows(pitchers);
  std::string names;
  RookieKit_AppendNames(&names, NamesKit_GivenCount(), NamesKit_GivenName);
  RookieKit_AppendNames(&names, NamesKit_FamilyCount(), NamesKit_FamilyName);
  // The first failed write stops the rest; files already written stay.
  return RookieKit_WriteText(outDir, "Stats/Batter Max Ability.csv",
                             RookieKit_ModelText(batters, ROOKIE_KIT_BATTER_ROWS, 0)) &&
         RookieKit_WriteText(outDir, "Stats/Pitcher Max Ability.csv",
                             RookieKit_ModelText(pitchers, ROOKIE_KIT_PITCHER_ROWS, 1)) &&
         RookieKit_WriteText(outDir, "Stats/Names.txt", names);
}
