// vrnl-pace-pairs: plays the same seeded exhibition games twice, once with
// the headless pace cut (the waits that only pace the picture end at once)
// and once without, and prints what the cut changes: per game, the mean of
// each total with and without it, the mean paired difference, its standard
// error and z, and the steps the cut saves.
//
//   vrnl-pace-pairs [--data DIR] [--roster FOLDER] [--seed N] [--games N]
//
// Game n of a run is set up as vrnl-sim sets its n-th game up (the pairing
// of the seed and n) with both random streams seeded from the seed and n,
// and both games of a pair start from that one set-up: the same record and
// the same streams. A cut
// that carries no play shows every pair equal; a |z| beyond 2 says the cut
// moves that total. Failures are one line on standard error and a non-zero
// exit: 2 for the options, 1 for the rest.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "tools/option_number.h"
#include "app/sim_totals.h"
#include "core/game_state.h"
#include "core/load_error.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "league/season.h"
#include "league/sim.h"
#include "platform/drivers.h"
#include "platform/path.h"

namespace {

struct Options {
  const char* data = nullptr;
  const char* roster = "Stats/Rom/Demo";
  long seed = 1;
  long games = 1600;
};

// The totals compared, as the run reports them.
enum { TOTAL_RUNS, TOTAL_HITS, TOTAL_HOME_RUNS, TOTAL_WALKS, TOTAL_STRIKEOUTS, TOTAL_STEALS,
       TOTAL_CAUGHT_STEALING, TOTAL_ERRORS, TOTAL_PITCHES, TOTAL_STEPS, TOTAL_COUNT };

const char* const kTotalNames[TOTAL_COUNT] = {"runs", "hits", "home runs", "walks", "strikeouts", "steals",
                                              "caught stealing", "errors", "pitches", "steps"};

// Sums over the pairs: with the cut, without it, the differences and their
// squares.
struct PairSums {
  double with[TOTAL_COUNT];
  double without[TOTAL_COUNT];
  double diff[TOTAL_COUNT];
  double diffSquared[TOTAL_COUNT];
  long pairs;
  long equalPairs;  // every total but the steps the same
  double seconds[2];  // processor time of the games with and without the cut
};

int ParseArgs(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    if (a == "--help" || a == "-h") {
      std::printf("usage: vrnl-pace-pairs [--data DIR] [--roster FOLDER] [--seed N] [--games N]\n");
      std::exit(0);
    }
    if (next == nullptr) {
      std::fprintf(stderr, "vrnl-pace-pairs: %s: unknown option or no value\n", argv[i]);
      return 0;
    }
    ++i;
    if (a == "--data") {
      o->data = next;
    } else if (a == "--roster") {
      o->roster = next;
    } else if (a == "--seed") {
      if (!OptionNumber_Parse(next, 1, 2147483646L, &o->seed)) {
        std::fprintf(stderr, "vrnl-pace-pairs: --seed '%s' is not a whole number from 1 to 2147483646\n", next);
        return 0;
      }
    } else if (a == "--games") {
      if (!OptionNumber_Parse(next, 1, 100000L, &o->games)) {
        std::fprintf(stderr, "vrnl-pace-pairs: --games '%s' is not a whole number from 1 to 100000\n", next);
        return 0;
      }
    } else {
      std::fprintf(stderr, "vrnl-pace-pairs: unknown option '%s'\n", a.c_str());
      return 0;
    }
  }
  return 1;
}

// Plays the game set up in g_Game with the cut on or off: 1 with its
// totals, 0 when it did not end.
int PlayOne(int cut, double out[TOTAL_COUNT], double* seconds) {
  Sim_SetPaceWaitsCut(cut);
  SimGameReport report{};
  std::clock_t started = std::clock();
  int ended = Sim_RunGame(0, &report);
  *seconds += static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
  SimTotals t{};
  // The game's lines leave the game year: the next game starts from none.
  SimTotals_AddGame(&t, g_Game);
  Sim_EndGame(0);
  const long values[TOTAL_COUNT] = {t.r, t.h, t.hr, t.bb, t.k, t.sb, t.cs, t.e, t.pitches, report.steps};
  for (int k = 0; k < TOTAL_COUNT; ++k) out[k] = static_cast<double>(values[k]);
  return ended;
}

// Game n of the run, with and without the cut, from the same set-up: the
// set-up moves the season on (the clubs' rotations turn), so it is made
// once and the record and the streams as it left them are put back for
// the second game. The record's references point into itself or into the
// season, which neither game changes.
int PlayPair(Season* season, const Options& o, int n, double with[TOTAL_COUNT], double without[TOTAL_COUNT],
             double seconds[2]) {
  int home = 0, visitors = 0;
  Sim_ExhibitionPairing(o.seed, n, season->numTeams, &home, &visitors);
  Random_SeedGame(static_cast<int32_t>(o.seed), n);
  if (!Sim_SetupExhibition(season, home, visitors)) return 0;
  static GameState record;
  std::memcpy(&record, g_Game, sizeof record);
  const RandomStreams streams = g_Random;
  // Every other pair plays the game without the cut first, so that what
  // the first game of a pair pays for (the caches) falls on both alike.
  const int first = n % 2 == 0 ? 1 : 0;
  double* out[2] = {without, with};
  if (!PlayOne(first, out[first], &seconds[1 - first])) return 0;
  std::memcpy(g_Game, &record, sizeof record);
  g_Random = streams;
  return PlayOne(1 - first, out[1 - first], &seconds[first]);
}

void AddPair(PairSums* s, const double with[TOTAL_COUNT], const double without[TOTAL_COUNT]) {
  int equal = 1;
  for (int k = 0; k < TOTAL_COUNT; ++k) {
    double d = with[k] - without[k];
    s->with[k] += with[k];
    s->without[k] += without[k];
    s->diff[k] += d;
    s->diffSquared[k] += d * d;
    if (k != TOTAL_STEPS && d != 0.0) equal = 0;
  }
  s->pairs++;
  s->equalPairs += equal;
}

void PrintTable(const PairSums& s) {
  const double n = static_cast<double>(s.pairs);
  std::printf("%ld pairs, %ld with every total equal\n\n", s.pairs, s.equalPairs);
  std::printf("%-16s %12s %12s %12s %10s %8s\n", "per game", "with cut", "without", "mean diff", "s.e.", "z");
  for (int k = 0; k < TOTAL_COUNT; ++k) {
    double mean = s.diff[k] / n;
    double variance = n > 1 ? (s.diffSquared[k] - n * mean * mean) / (n - 1) : 0.0;
    double se = variance > 0.0 ? std::sqrt(variance / n) : 0.0;
    char z[16] = "0";
    if (se > 0.0) std::snprintf(z, sizeof z, "%.2f", mean / se);
    std::printf("%-16s %12.4f %12.4f %12.4f %10.4f %8s\n", kTotalNames[k], s.with[k] / n, s.without[k] / n, mean,
                se, z);
  }
  std::printf("\nsteps saved a game: %.1f (%.2f%%)\n", -s.diff[TOTAL_STEPS] / n,
              s.without[TOTAL_STEPS] > 0.0 ? -100.0 * s.diff[TOTAL_STEPS] / s.without[TOTAL_STEPS] : 0.0);
  // The two games of a pair run one after the other, so a busy machine
  // slows both alike.
  std::printf("processor time a game: %.2f ms with the cut, %.2f ms without\n", 1000.0 * s.seconds[0] / n,
              1000.0 * s.seconds[1] / n);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(argc, argv, &o)) return 2;
  Drivers_Select(1);
  if (o.data != nullptr && !Path_SetCurrentDir(o.data)) {
    std::fprintf(stderr, "vrnl-pace-pairs: --data '%s': cannot enter that folder\n", o.data);
    return 2;
  }
  Math_InitTrigTables();
  static Season season;
  if (!Season_LoadSlot(&season, o.roster) || season.numTeams < 2) {
    std::fprintf(stderr, "vrnl-pace-pairs: cannot load the roster set %s: %s\n", o.roster,
                 LoadError_IsSet() ? LoadError_Text() : "fewer than two clubs");
    return 1;
  }
  if (!Sim_CheckGameFiles()) {
    std::fprintf(stderr, "vrnl-pace-pairs: %s\n", LoadError_Text());
    return 1;
  }
  if (Game_AllocRecord() != CAPI_RESULT_OK) {
    std::fprintf(stderr, "vrnl-pace-pairs: out of memory\n");
    return 1;
  }
  PairSums sums{};
  for (int n = 0; n < o.games; ++n) {
    double with[TOTAL_COUNT], without[TOTAL_COUNT];
    if (!PlayPair(&season, o, n, with, without, sums.seconds)) {
      std::fprintf(stderr, "vrnl-pace-pairs: game %d could not be played to its end\n", n + 1);
      return 1;
    }
    AddPair(&sums, with, without);
    if ((n + 1) % 200 == 0) std::fprintf(stderr, "vrnl-pace-pairs: %d pairs\n", n + 1);
  }
  Sim_SetPaceWaitsCut(1);
  PrintTable(sums);
  return 0;
}
