/*
 * Turns game numbers into the short texts the overlays print. The formatters write into the
 * caller's buffer and let snprintf cut what does not fit its size. The batting line alone is built
 * in steps, through the Append helpers, with a width budget that drops later items when earlier
 * ones have taken the room.
 */
#include "hud/hud_format.h"

#include <cstdio>
#include <cstring>

namespace {

// Appends to out (size bytes in all), keeping it ended and in bounds.
void Append(char* out, size_t size, const char* text) {
  const size_t used = std::strlen(out);
  if (used + 1 >= size) return;
  std::snprintf(out + used, size - used, "%s", text);
}

// One item of the day line: without its number for a count of 1.
void AppendCount(char* out, size_t size, int32_t count, const char* name) {
  char item[24];
  if (count == 1)
    std::snprintf(item, sizeof item, "%s, ", name);
  else
    std::snprintf(item, sizeof item, "%d %s, ", count, name);
  Append(out, size, item);
}

// The line keeps to a width budget: an item is written while the budget is
// at most its limit (a lower one for the longer form with the number).
void AppendBudgeted(char* out, size_t size, int32_t* budget, int32_t count, const char* name, int32_t limitOne,
                    int32_t addOne, int32_t limitMore, int32_t addMore) {
  if (count <= 0) return;
  const int one = count == 1;
  if (*budget > (one ? limitOne : limitMore)) return;
  AppendCount(out, size, count, name);
  *budget += one ? addOne : addMore;
}

}  // namespace

// 0.6818182 is 3600 / 5280, feet per second to miles per hour; the added half rounds positive
// speeds, so 132 gives 90.
int Hud_PitchMph(float feetPerSecond) { return static_cast<int>(feetPerSecond * 0.6818182f + 0.5f); }

void Hud_FormatMph(char* out, size_t size, float feetPerSecond) {
  std::snprintf(out, size, " %3d MPH", Hud_PitchMph(feetPerSecond));
}

void Hud_FormatAverage(char* out, size_t size, int32_t hits, int32_t atBats) {
  const double average = atBats > 0 ? static_cast<double>(hits) / atBats : 0.0;
  std::snprintf(out, size, "%1.3f", average);
  // A leading 0 becomes a blank to keep the width: 1 for 3 gives " .333", while 3 for 3 stays
  // "1.000".
  if (size > 1 && out[0] != '1') out[0] = ' ';
}

void Hud_FormatEra(char* out, size_t size, int32_t outs, int32_t earnedRuns) {
  // With no outs there is nothing to divide by, so a fixed text is used. Otherwise the rate is per
  // 27 outs, nine innings: 2 earned runs in 18 outs give 3.00.
  if (outs <= 0)
    std::snprintf(out, size, "%s", earnedRuns == 0 ? "-.--" : "99.99");
  else
    std::snprintf(out, size, "%.2f", earnedRuns * 27.0 / outs);
}

void Hud_FormatOba(char* out, size_t size, int32_t outs, int32_t hits) {
  const int32_t faced = outs + hits;
  const double oba = faced > 0 ? static_cast<double>(hits) / faced : 0.0;
  char value[32];
  std::snprintf(value, sizeof value, "%1.3f", oba);
  // Drops the 0 instead of blanking it, so 2 hits and 6 outs give ".250".
  std::snprintf(out, size, "%s", value[0] == '0' ? value + 1 : value);
}

const char* Hud_OrdinalSuffix(int32_t n) {
  // Catches 11, 12 and 13 before the last digit decides; 21 goes on to give "st".
  if (n >= 4 && n <= 20) return "th";
  switch (n % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

void Hud_FormatDerbyScore(char* out, size_t size, int32_t score) {
  if (score > 1000)
    std::snprintf(out, size, "SCORE %d,%03d", score / 1000, score % 1000);
  else
    std::snprintf(out, size, "SCORE %d", score);
}

void Hud_FormatBattingDay(char* out, size_t size, const HudBattingDay* d) {
  if (size == 0) return;
  // Built whole, then copied: the final cut must see the whole line.
  char line[128];
  const size_t n = sizeof line;
  line[0] = 0;
  if (d->atBats != 0 || d->hits != 0) {
    std::snprintf(line, n, "%d for %d - ", d->hits, d->atBats);
    int32_t budget = 0;
    const struct {
      int32_t count;
      const char* name;
    } extraBases[] = {{d->doubles, "2B"}, {d->triples, "3B"}, {d->homeRuns, "HR"}};
    for (const auto& e : extraBases) {
      if (e.count <= 0) continue;
      AppendCount(line, n, e.count, e.name);
      budget += e.count == 1 ? 4 : 6;
    }
    // After one double the budget is 4. Then 2 RBI fit (limit 13) and make it 11, one walk makes
    // it 15, and 2 strikeouts still fit at their limit of 15 and make it 20, so runs and stolen
    // bases are left out.
    AppendBudgeted(line, n, &budget, d->rbi, "RBI", 15, 5, 13, 7);
    AppendBudgeted(line, n, &budget, d->walks, "BB", 16, 4, 14, 6);
    AppendBudgeted(line, n, &budget, d->strikeouts, "K", 17, 3, 15, 5);
    AppendBudgeted(line, n, &budget, d->runs, "R", 17, 4, 15, 6);
    AppendBudgeted(line, n, &budget, d->stolenBases, "SB", 16, 0, 14, 0);
    const size_t length = std::strlen(line);
    // Takes off the last two characters: the comma and blank after the last item, or the dash and
    // blank when no item was written.
    if (length >= 2) line[length - 2] = 0;
  }
  std::snprintf(out, size, "%s", line);
}

void Hud_FormatPitchingDay(char* out, size_t size, const HudPitchingDay* d) {
  std::snprintf(out, size, "R:%d ER:%d H:%d K:%d BB:%d", d->runs, d->earnedRuns, d->hits, d->strikeouts, d->walks);
}
