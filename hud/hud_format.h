// The overlays' number formats, as plain functions over counts: pitch speed,
// batting average, earned-run average, opponents' batting average, innings
// with their ordinal suffix, the derby score and the batter's and pitcher's
// lines of the day. Each writes at most size bytes (text cut, always ended).
#pragma once
#include <cstddef>
#include <cstdint>

// Feet per second to whole miles per hour, rounded.
int Hud_PitchMph(float feetPerSecond);
// " %3d MPH".
void Hud_FormatMph(char* out, size_t size, float feetPerSecond);
// "%1.3f" of hits / at-bats (0 without at-bats) with a blank for a leading 0.
void Hud_FormatAverage(char* out, size_t size, int32_t hits, int32_t atBats);
// "-.--" without outs or earned runs, "99.99" with runs but no outs, else
// earned runs x 27 / outs in "%.2f".
void Hud_FormatEra(char* out, size_t size, int32_t outs, int32_t earnedRuns);
// hits / (outs + hits) in "%1.3f", a value below 1 without its leading 0.
void Hud_FormatOba(char* out, size_t size, int32_t outs, int32_t hits);
// "st", "nd", "rd" or "th"; 4 to 20 always "th".
const char* Hud_OrdinalSuffix(int32_t n);
// "SCORE %d", with a thousands comma above 1000.
void Hud_FormatDerbyScore(char* out, size_t size, int32_t score);

struct HudBattingDay {
  int32_t atBats, hits, doubles, triples, homeRuns, rbi, walks, strikeouts, runs, stolenBases;
};
// "2 for 4 - 2B, RBI" or empty without at-bats and hits.
void Hud_FormatBattingDay(char* out, size_t size, const HudBattingDay* day);

struct HudPitchingDay {
  int32_t runs, earnedRuns, hits, strikeouts, walks;
};
// "R:%d ER:%d H:%d K:%d BB:%d".
void Hud_FormatPitchingDay(char* out, size_t size, const HudPitchingDay* day);
