// vrnl-sim: plays computer-against-computer games from a roster set with the
// real game core on the fixed 33 ms step, with no window and no sound.
//
//   vrnl-sim [--data DIR] [--roster FOLDER] [--seed N] [--games N]
//            [--home CLUB] [--visitors CLUB] [--season] [--json]
//
// One line per game (visitors, runs, home, runs, innings); the last game's
// "BoxScore.txt", "GameSummary.txt" and "EventLog" are left in the run
// directory; --json ends with the league totals of the games played.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>

#include "league/sim.h"
#include "app/sim_totals.h"
#include "core/game_state.h"
#include "core/load_error.h"
#include "core/random.h"
#include "league/club_names.h"
#include "league/season.h"
#include "league/season_post.h"
#include "league/season_context.h"
#include "league/quicksim.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "platform/clock.h"
#include "platform/drivers.h"
#include "platform/path.h"

namespace {

struct Options {
  const char* data = nullptr;
  const char* roster = "Stats/Rom/Demo";
  long seed = 1;
  int games = 1;
  const char* home = nullptr;
  const char* visitors = nullptr;
  int season = 0;
  int json = 0;
};

void Usage() {
  std::fprintf(stderr,
               "usage: vrnl-sim [--data DIR] [--roster FOLDER] [--seed N] [--games N]\n"
               "                [--home CLUB] [--visitors CLUB] [--season] [--json]\n");
}

// A whole number in [lo, hi]; 0 when the text is not one.
int ParseLong(const char* text, long lo, long hi, long* out) {
  if (text == nullptr || *text == '\0') return 0;
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (*end != '\0' || v < lo || v > hi) return 0;
  *out = v;
  return 1;
}

int ParseArgs(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    long v = 0;
    if (a == "--data" && next) {
      o->data = argv[++i];
    } else if (a == "--roster" && next) {
      o->roster = argv[++i];
    } else if (a == "--seed" && ParseLong(next, 1, 2147483646L, &v)) {
      o->seed = v;
      ++i;
    } else if (a == "--games" && ParseLong(next, 1, 100000, &v)) {
      o->games = (int)v;
      ++i;
    } else if (a == "--home" && next) {
      o->home = argv[++i];
    } else if (a == "--visitors" && next) {
      o->visitors = argv[++i];
    } else if (a == "--season") {
      o->season = 1;
    } else if (a == "--json") {
      o->json = 1;
    } else if (a == "--help" || a == "-h") {
      Usage();
      std::exit(0);
    } else {
      std::fprintf(stderr, "vrnl-sim: bad argument '%s'\n", argv[i]);
      return 0;
    }
  }
  return 1;
}

std::string ClubName(int club) {
  if (club < 0 || club >= CLUB_NAME_COUNT) return "?";
  return std::string(g_ClubNameTable[club], strnlen(g_ClubNameTable[club], CLUB_NAME_CHARS));
}

// A club of the season by its team index or its name; -1 none.
int FindTeam(const Season* s, const char* text) {
  long v = 0;
  if (ParseLong(text, 0, s->numTeams - 1, &v)) return (int)v;
  for (int t = 0; t < s->numTeams; ++t)
    if (strcasecmp(ClubName(s->teams[t].clubIndex).c_str(), text) == 0) return t;
  return -1;
}

struct SeasonProgress {
  int lastDay;
};

int ReportDay(int day, void* ctx) {
  SeasonProgress* p = static_cast<SeasonProgress*>(ctx);
  if (day / 20 != p->lastDay / 20) std::fprintf(stderr, "vrnl-sim: day %d\n", day);
  p->lastDay = day;
  return 0;
}

// The final standings, league by league and division by division, best
// record first.
void PrintStandings(const Season* s) {
  for (int league = 0; league < s->numLeagues || (league == 0 && s->numLeagues == 0); ++league) {
    for (int division = 0; division < (s->numDivisions > 0 ? s->numDivisions : 1); ++division) {
      int order[SEASON_MAX_TEAMS];
      int n = 0;
      for (int t = 0; t < s->numTeams; ++t)
        if (s->teams[t].league == league && s->teams[t].division == division) order[n++] = t;
      if (n == 0) continue;
      for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && s->teams[order[j]].wins > s->teams[order[j - 1]].wins; --j) {
          int x = order[j];
          order[j] = order[j - 1];
          order[j - 1] = x;
        }
      std::printf("League %d, division %d\n", league + 1, division + 1);
      for (int i = 0; i < n; ++i) {
        const SeasonTeam& t = s->teams[order[i]];
        std::printf("  %-32s %3d %3d\n", ClubName(t.clubIndex).c_str(), t.wins, t.losses);
      }
    }
  }
}

int RunSeason(Season* season, const Options& o) {
  double started = Clock_GetSeconds();
  SeasonProgress progress{-1};
  // The store keeps the season's lines; the pitches, sacrifices and double
  // plays are taken from each game as it is played.
  SimTotals totals{};
  Sim_SetGameWatcher(SimTotals_WatchSeasonGame, &totals);
  int posted = Season_QuickSimAll(season, ReportDay, &progress);
  Sim_SetGameWatcher(nullptr, nullptr);
  if (posted < 0) {
    std::fprintf(stderr, "vrnl-sim: the season could not be played\n");
    return 1;
  }
  std::printf("%d games played\n", posted);
  PrintStandings(season);
  const PlayoffSeries& final = season->series[SEASON_SERIES - 1];
  if (final.winnerIdx >= 0 && final.winnerIdx < season->numTeams)
    std::printf("Champion: %s\n", ClubName(season->teams[final.winnerIdx].clubIndex).c_str());
  else
    std::printf("No champion: the playoffs were not finished\n");
  // The totals are the finished season's; then the next one begins with
  // its rookies.
  SimTotals_AddSeason(&totals, season);
  int before = season->playerCount;
  int rookies = Season_EndFlow(season);
  if (rookies == 0)
    std::printf("Next season %d: %d rookies joined the clubs\n", season->iYear, season->playerCount - before);
  else
    std::fprintf(stderr, "vrnl-sim: no rookies for the next season (%d)\n", rookies);
  if (o.json) {
    totals.wallSeconds = Clock_GetSeconds() - started;
    SimTotals_PrintJson(&totals, stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(argc, argv, &o)) {
    Usage();
    return 2;
  }
  Drivers_Select(1);
  if (o.data != nullptr && !Path_SetCurrentDir(o.data)) {
    std::fprintf(stderr, "vrnl-sim: cannot enter the data directory %s\n", o.data);
    return 1;
  }
  Math_InitTrigTables();
  static Season season;
  if (!Season_LoadSlot(&season, o.roster)) {
    std::fprintf(stderr, "vrnl-sim: cannot load the roster set %s: %s\n", o.roster,
                 LoadError_IsSet() ? LoadError_Text() : "unknown failure");
    return 1;
  }
  if (season.numTeams < 2) {
    std::fprintf(stderr, "vrnl-sim: the roster set %s has fewer than two clubs\n", o.roster);
    return 1;
  }
  int home = o.home ? FindTeam(&season, o.home) : -1;
  int visitors = o.visitors ? FindTeam(&season, o.visitors) : -1;
  if ((o.home && home < 0) || (o.visitors && visitors < 0)) {
    std::fprintf(stderr, "vrnl-sim: no such club in %s\n", o.roster);
    return 1;
  }
  if (!Sim_CheckGameFiles()) {
    std::fprintf(stderr, "vrnl-sim: %s\n", LoadError_Text());
    return 1;
  }
  if (Game_AllocRecord() != CAPI_RESULT_OK) {
    std::fprintf(stderr, "vrnl-sim: out of memory\n");
    return 1;
  }
  Random_SetSeed(RANDOM_GAME, (int32_t)o.seed);
  Random_SetSeed(RANDOM_SOUND, (int32_t)(o.seed % 2147483646L) + 1);

  if (o.season) return RunSeason(&season, o);

  SimTotals totals{};
  double started = Clock_GetSeconds();
  int failed = 0;
  for (int n = 0; n < o.games; ++n) {
    int h = home >= 0 ? home : (2 * n + 1) % season.numTeams;
    int v = visitors >= 0 ? visitors : (2 * n) % season.numTeams;
    if (h == v) v = (v + 1) % season.numTeams;
    if (!Sim_SetupExhibition(&season, h, v)) {
      std::fprintf(stderr, "vrnl-sim: game %d could not be set up\n", n + 1);
      return 1;
    }
    SimGameReport report{};
    int last = n + 1 == o.games;
    int ended = Sim_RunGame(last, &report);
    SimTotals_AddGame(&totals, g_Game);
    Sim_EndGame(last);
    std::printf("%s %d, %s %d, %d innings%s\n", ClubName(g_Game->teams[1].teamIndex).c_str(), report.runs[1],
                ClubName(g_Game->teams[0].teamIndex).c_str(), report.runs[0], report.innings,
                ended ? "" : " (stopped)");
    if (!ended) failed = 1;
  }
  totals.wallSeconds =
      Clock_GetSeconds() - started;
  if (o.json) SimTotals_PrintJson(&totals, stdout);
  return failed ? 1 : 0;
}
