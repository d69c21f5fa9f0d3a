// vrnl-sim: plays computer-against-computer games from a roster set with the
// real game core on the fixed 33 ms step, with no window and no sound.
//
//   vrnl-sim [--data DIR] [--roster FOLDER] [--seed N] [--games N]
//            [--home CLUB] [--visitors CLUB] [--season] [--jobs N] [--json] [--quiet]
//            [--compare] [--shots DIR [--every N] [--record FILE]] [--calls FILE]
//
// One line per game (visitors, runs, home, runs, innings); the last game's
// "BoxScore.txt", "GameSummary.txt" and "EventLog" are left in the run
// directory; --season plays a season's games side by side on --jobs worker
// processes, forked by the pool server it starts first; --json prints the league totals of the games played as the
// only text on standard output (the game lines then go to standard error).
// Every failure (a bad option, a damaged data file, an output that could
// not be written) is one line on standard error naming the option or the
// file, and a non-zero exit: 2 for the options, 1 for the rest. --compare
// prints the roster set's own league (its major leaguers' profiles weighted
// by the plate appearances the games gave them) beside the measured totals.
// --shots renders every Nth game step (--every, default 300) through the
// software back-end into memory, no window, and writes each frame into DIR
// as "gGG_sSSSSSS.bmp" (game and step numbers); the games are the same with
// or without it. --calls plays the games with the sound engine on a
// recording device and writes every announcer call (game clock, pieces,
// texts) into FILE; the games are the same with or without it.
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

#include "app/sim_calls.h"
#include "tools/option_number.h"
#include "league/sim.h"
#include "app/sim_compare.h"
#include "app/sim_shots.h"
#include "datakit/bmp_writer.h"
#include "app/sim_totals.h"
#include "datakit/roster_kit.h"
#include "core/game_state.h"
#include "core/load_error.h"
#include "core/random.h"
#include "league/club_names.h"
#include "league/season.h"
#include "league/season_post.h"
#include "league/season_context.h"
#include "league/sim_pool.h"
#include "league/quicksim.h"
#include "league/rookie.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "platform/clock.h"
#include "platform/drivers.h"
#include "platform/fs.h"
#include "platform/msgbox.h"
#include "platform/path.h"
#include "platform/presenter.h"
#include "platform/process.h"

namespace {

// The message boxes of a headless run, one line each on standard error.
// While the run checks its inputs a box is held back: a check that fails
// says what is wrong in its own one line (the load error, which the box
// repeated), and the held boxes are dropped; one that passes lets them out.
struct HeldBoxes {
  bool holding;
  std::vector<std::string> lines;
};
HeldBoxes s_Boxes = {false, {}};

int ShowBoxAsLine(const char* text, const char* caption, int flags, void*) {
  std::string whole = std::string(caption != nullptr && caption[0] != '\0' ? caption : "message") + ": ";
  // The box's own line breaks become spaces; anything else unprintable is
  // escaped.
  for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
    if (*p == '\n' || *p == '\r') {
      if (!whole.empty() && whole.back() != ' ') whole.push_back(' ');
    } else {
      whole.push_back(*p);
    }
  }
  char line[LOAD_ERROR_CHARS];
  LoadError_EscapeLine(whole.c_str(), line, sizeof line);
  if (s_Boxes.holding)
    s_Boxes.lines.push_back(line);
  else
    std::fprintf(stderr, "vrnl-sim: %s\n", line);
  const int buttons = flags & 0xF;
  return buttons == MSGBOX_YESNO || buttons == MSGBOX_YESNOCANCEL ? MSGBOX_ANSWER_YES : MSGBOX_ANSWER_OK;
}

void HoldBoxes() { s_Boxes.holding = true; }

// Ends the holding: the held boxes are printed when the check passed.
void ReleaseBoxes(bool passed) {
  if (passed)
    for (const std::string& line : s_Boxes.lines) std::fprintf(stderr, "vrnl-sim: %s\n", line.c_str());
  s_Boxes.lines.clear();
  s_Boxes.holding = false;
}

struct Options {
  const char* data = nullptr;
  const char* roster = "Stats/Rom/Demo";
  long seed = 1;
  int games = 1;
  const char* home = nullptr;
  const char* visitors = nullptr;
  int season = 0;
  int json = 0;
  int quiet = 0;
  int compare = 0;
  int gamesGiven = 0;
  int jobs = 0;  // 0: one worker per processor
  const char* shots = nullptr;  // the folder of the frames, null for none
  const char* record = nullptr;  // the recorded frame's file, null for none
  long every = 300;  // ten seconds of game time: a game gives some tens of frames
  int everyGiven = 0;
  const char* calls = nullptr;  // the record of calls, null for none
};

const long kMaxSeed = 2147483646L;
const long kMaxGames = 100000;
const long kMaxJobs = SIM_POOL_MAX_WORKERS;
const long kMaxEvery = 1000000;

void Usage(FILE* out) {
  std::fprintf(out,
               "usage: vrnl-sim [--data DIR] [--roster FOLDER] [--seed N] [--games N]\n"
               "                [--home CLUB] [--visitors CLUB] [--season] [--jobs N] [--json] [--quiet]\n"
               "                [--compare] [--shots DIR [--every N] [--record FILE]] [--calls FILE]\n"
               "\n"
               "Plays computer-against-computer games with the game core, headless.\n"
               "\n"
               "  --data DIR         the data folder to run in (default: the current directory;\n"
               "                     the data kit writes one at build/run/)\n"
               "  --roster FOLDER    the roster set, under the data folder (default Stats/Rom/Demo)\n"
               "  --seed N           the game seed, 1 to %ld (default 1)\n"
               "  --games N          exhibition games to play, 1 to %ld (default 1)\n"
               "  --home CLUB        the home club of every game: a team index (0 to the clubs\n"
               "                     of the roster set less one) or a club name (default: a new\n"
               "                     pairing each game)\n"
               "  --visitors CLUB    the visiting club, as --home; not the same club as --home\n"
               "  --season           plays the roster set's whole season and playoffs instead\n"
               "                     (with --seed, --data, --roster, --jobs, --json, --quiet and\n"
               "                     --compare only)\n"
               "  --jobs N           worker processes playing a season's games side by side,\n"
               "                     1 to %ld (default: one per processor, here %d); 1 plays\n"
               "                     every game in this process; the season is the same for any N\n"
               "  --json             prints the totals as a JSON object, the only text on\n"
               "                     standard output; the game lines go to standard error\n"
               "  --quiet            no game lines (and no season progress)\n"
               "  --compare          prints the league the roster set's profiles describe (each\n"
               "                     major leaguer weighted by the plate appearances the games\n"
               "                     gave him) beside the measured totals, with each tolerance\n"
               "  --shots DIR        renders the games' frames through the software back-end\n"
               "                     (qp_kern_sw.dll of the data folder) into memory, with no\n"
               "                     window, and writes them into DIR (made when missing) as\n"
               "                     gGG_sSSSSSS.bmp by game and step; the games are unchanged\n"
               "  --every N          with --shots: every Nth game step, 1 to %ld (default 300,\n"
               "                     ten seconds of game time)\n"
               "  --record FILE      with --shots: the first game's frame at step N (the --every\n"
               "                     step, the second frame) as the calls it made of the\n"
               "                     back-end, textures included, written to FILE for replaying\n"
               "  --calls FILE       plays the games with the sound engine on a recording device\n"
               "                     (nothing reaches a speaker) and writes every announcer call\n"
               "                     into FILE: the game clock, the word announcer, the (table,\n"
               "                     sample) pieces and their words; the games are unchanged\n"
               "  --help, -h         this text\n"
               "\n"
               "A run loads the roster set as a season load does: its \"Retired.vr\" and\n"
               "\"BoxScores.txt\" are copied into \"Stats/Saves/\" under the data folder.\n",
               kMaxSeed, kMaxGames, kMaxJobs, Process_CountCores(), kMaxEvery);
}

int OptionError(const char* format, const char* option, const char* value) {
  std::fprintf(stderr, "vrnl-sim: ");
  std::fprintf(stderr, format, option, value);
  std::fprintf(stderr, "\nvrnl-sim: see vrnl-sim --help\n");
  return 0;
}

int ParseArgs(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    bool takesValue = a == "--data" || a == "--roster" || a == "--seed" || a == "--games" || a == "--home" ||
                      a == "--visitors" || a == "--jobs" || a == "--shots" || a == "--every" ||
                      a == "--record" || a == "--calls";
    if (takesValue && next == nullptr) return OptionError("%s needs a value%s", argv[i], "");
    long v = 0;
    if (a == "--data") {
      o->data = argv[++i];
    } else if (a == "--roster") {
      o->roster = argv[++i];
    } else if (a == "--seed") {
      if (!OptionNumber_Parse(next, 1, kMaxSeed, &v))
        return OptionError("%s '%s' is not a whole number from 1 to 2147483646", "--seed", next);
      o->seed = v;
      ++i;
    } else if (a == "--games") {
      if (!OptionNumber_Parse(next, 1, kMaxGames, &v))
        return OptionError("%s '%s' is not a whole number from 1 to 100000", "--games", next);
      o->games = (int)v;
      o->gamesGiven = 1;
      ++i;
    } else if (a == "--jobs") {
      if (!OptionNumber_Parse(next, 1, kMaxJobs, &v))
        return OptionError("%s '%s' is not a whole number from 1 to 64", "--jobs", next);
      o->jobs = (int)v;
      ++i;
    } else if (a == "--every") {
      if (!OptionNumber_Parse(next, 1, kMaxEvery, &v))
        return OptionError("%s '%s' is not a whole number from 1 to 1000000", "--every", next);
      o->every = v;
      o->everyGiven = 1;
      ++i;
    } else if (a == "--shots") {
      if (*next == '\0') return OptionError("%s '%s' is not a folder name", "--shots", next);
      o->shots = argv[++i];
    } else if (a == "--record") {
      if (*next == '\0') return OptionError("%s '%s' is not a file name", "--record", next);
      o->record = argv[++i];
    } else if (a == "--calls") {
      if (*next == '\0') return OptionError("%s '%s' is not a file name", "--calls", next);
      o->calls = argv[++i];
    } else if (a == "--home") {
      o->home = argv[++i];
    } else if (a == "--visitors") {
      o->visitors = argv[++i];
    } else if (a == "--season") {
      o->season = 1;
    } else if (a == "--json") {
      o->json = 1;
    } else if (a == "--quiet") {
      o->quiet = 1;
    } else if (a == "--compare") {
      o->compare = 1;
    } else if (a == "--help" || a == "-h") {
      Usage(stdout);
      std::exit(0);
    } else {
      return OptionError("unknown option '%s'%s", argv[i], "");
    }
  }
  if (o->jobs > 0 && !o->season)
    return OptionError("%s sets the workers of a season: use it with --season%s", "--jobs", "");
  if (o->everyGiven && o->shots == nullptr)
    return OptionError("%s sets the steps of --shots: use it with --shots DIR%s", "--every", "");
  if (o->record != nullptr && o->shots == nullptr)
    return OptionError("%s records a frame of --shots: use it with --shots DIR%s", "--record", "");
  if (o->shots != nullptr && o->season)
    return OptionError("%s is not used by --season (a season's games are not rendered)%s", "--shots", "");
  if (o->calls != nullptr && o->season)
    return OptionError("%s is not used by --season (a season's games are not heard)%s", "--calls", "");
  if (o->season) {
    const char* unused = o->gamesGiven ? "--games" : o->home ? "--home" : o->visitors ? "--visitors" : nullptr;
    if (unused != nullptr)
      return OptionError("%s is not used by --season (a season plays its own schedule)%s", unused, "");
  }
  return 1;
}

// 1 when the current directory holds the data the games need.
int IsDataFolder() { return File_IsFolder("Art/Animations") && File_IsFolder("Stats/Rom") ? 1 : 0; }

// 1 when the file was written since started (a regular file, not a folder).
int WrittenSince(const char* name, long long started) {
  return File_Kind(name) == FILE_KIND_REGULAR && File_ModifiedSeconds(name) >= started ? 1 : 0;
}

std::string ClubName(int club) {
  if (club < 0 || club >= CLUB_NAME_COUNT) return "?";
  return std::string(g_ClubNameTable[club], strnlen(g_ClubNameTable[club], CLUB_NAME_CHARS));
}

// A club of the season by its team index or its name; -1 none.
int FindTeam(const Season* s, const char* text) {
  long v = 0;
  if (OptionNumber_Parse(text, 0, s->numTeams - 1, &v)) return (int)v;
  for (int t = 0; t < s->numTeams; ++t)
    if (strcasecmp(ClubName(s->teams[t].clubIndex).c_str(), text) == 0) return t;
  return -1;
}

struct SeasonProgress {
  int lastDay;
  int quiet;
};

int ReportDay(int day, void* ctx) {
  SeasonProgress* p = static_cast<SeasonProgress*>(ctx);
  if (!p->quiet && day / 20 != p->lastDay / 20) std::fprintf(stderr, "vrnl-sim: day %d\n", day);
  p->lastDay = day;
  return 0;
}

// The final standings, league by league and division by division, best
// record first.
void PrintStandings(FILE* out, const Season* s) {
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
      std::fprintf(out, "League %d, division %d\n", league + 1, division + 1);
      for (int i = 0; i < n; ++i) {
        const SeasonTeam& t = s->teams[order[i]];
        std::fprintf(out, "  %-32s %3d %3d\n", ClubName(t.clubIndex).c_str(), t.wins, t.losses);
      }
    }
  }
}

// The comparison of --compare, on the run's text stream.
void PrintComparison(Season* season, int year, const SimTotals& totals, FILE* out) {
  const double sacrifices[2] = {kRosterKitLeagueRates[KIT_RATE_SACRIFICE_HIT],
                                kRosterKitLeagueRates[KIT_RATE_SACRIFICE_FLY]};
  SimTargets targets{};
  SimCompare_AddPlayers(&targets, season, year, sacrifices, RosterKit_FieldingPercentage);
  int within = SimCompare_Print(&targets, &totals, out);
  std::fprintf(out, "%s\n", within ? "every count within its tolerance" : "some counts outside their tolerance");
  // The league against real baseball of the roster set's years.
  int outside = SimCompare_PrintPerTeamGame(&totals, out);
  std::fprintf(out, "%d of the per-team-game rows outside the majors' range\n", outside);
}

int RunSeason(Season* season, const Options& o) {
  double started = Clock_GetSeconds();
  SeasonProgress progress{-1, o.quiet};
  // With --json the object is the only text on standard output.
  FILE* lines = o.json ? stderr : stdout;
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
  if (!o.quiet) {
    std::fprintf(lines, "%d games played\n", posted);
    PrintStandings(lines, season);
  }
  const PlayoffSeries& final = season->series[SEASON_SERIES - 1];
  int champion = final.winnerIdx >= 0 && final.winnerIdx < season->numTeams;
  if (champion && !o.quiet)
    std::fprintf(lines, "Champion: %s\n", ClubName(season->teams[final.winnerIdx].clubIndex).c_str());
  else if (!champion)
    std::fprintf(stderr, "vrnl-sim: no champion: the playoffs were not finished\n");
  // The totals are the finished season's; then the next one begins with
  // its rookies.
  SimTotals_AddSeason(&totals, season);
  if (o.compare) PrintComparison(season, season->iYear, totals, lines);
  int before = season->playerCount;
  LoadError_Clear();
  int rookies = Season_EndFlow(season);
  int failed = !champion;
  // A game the step limit stopped is a failure of the run, however the
  // season went on.
  if (Sim_StoppedGames() > 0) {
    std::fprintf(stderr, "vrnl-sim: %d game%s stopped by the step limit (not posted)\n", Sim_StoppedGames(),
                 Sim_StoppedGames() == 1 ? " was" : "s were");
    for (int i = 0; i < Sim_StoppedGames() && i < SIM_STOPPED_KEPT; ++i)
      std::fprintf(stderr, "vrnl-sim:   %s\n", Sim_StoppedGameWhere(i));
    failed = 1;
  }
  if (rookies == 0 && !LoadError_IsSet()) {
    if (!o.quiet)
      std::fprintf(lines, "Next season %d: %d rookies joined the clubs\n", season->iYear,
                   season->playerCount - before);
  } else {
    std::fprintf(stderr, "vrnl-sim: no rookies for the next season (%d)%s%s\n", rookies,
                 LoadError_IsSet() ? ": " : "", LoadError_Text());
    failed = 1;
  }
  if (o.json) {
    totals.wallSeconds = Clock_GetSeconds() - started;
    SimTotals_PrintJson(&totals, stdout);
  }
  return failed;
}

// The frames of --shots: the folder, the step interval, the game being
// played and the first failure (0 none).
struct ShotRun {
  std::string folder;
  long every;
  int game;
  int written;
  int failed;
  std::string record;  // the recorded frame's file, empty for none
  int recorded;
};

// Each step of a game of --calls, and of --shots when both are asked for.
struct StepRun {
  ShotRun* shots;  // null without --shots
  int calls;
};

void TakeShot(const GameState*, int step, void* ctx);

void WatchStep(const GameState* game, int step, void* ctx) {
  StepRun* run = static_cast<StepRun*>(ctx);
  if (run->calls) SimCalls_Step();
  if (run->shots != nullptr) TakeShot(game, step, run->shots);
}

void WatchStart(const GameState*, int, void*) { SimCalls_BeginGame(); }

void TakeShot(const GameState*, int step, void* ctx) {
  ShotRun* run = static_cast<ShotRun*>(ctx);
  if (run->failed) return;
  if (step == 0 && !SimShots_BeginGame()) {
    std::fprintf(stderr, "vrnl-sim: --shots: game %d: %s\n", run->game, SimShots_Error());
    run->failed = 1;
    return;
  }
  if (step % run->every != 0) return;
  const Picture* frame = SimShots_Render();
  char name[64];
  std::snprintf(name, sizeof name, "g%02d_s%06d.bmp", run->game, step);
  const std::string path = run->folder + "/" + name;
  if (frame == nullptr || !Bmp_Write24(PICTURE_WIDTH, PICTURE_HEIGHT, frame->pixels, path.c_str())) {
    std::fprintf(stderr, "vrnl-sim: --shots '%s': %s could not be %s\n", run->folder.c_str(), name,
                 frame == nullptr ? "rendered" : "written");
    run->failed = 1;
    return;
  }
  run->written++;
  if (!run->record.empty() && !run->recorded && run->game == 1 && step == run->every) {
    if (!SimShots_SaveRecording(run->record.c_str())) {
      std::fprintf(stderr, "vrnl-sim: --record '%s': %s\n", run->record.c_str(), SimShots_Error());
      run->failed = 1;
      return;
    }
    run->recorded = 1;
  }
}

// The folder of --shots as an absolute path, made when missing: 1, or 0
// after the error line.
int PrepareShotFolder(const char* given, std::string* out) {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(given, ec);
  if (!ec) std::filesystem::create_directories(path, ec);
  if (ec || !std::filesystem::is_directory(path)) {
    std::fprintf(stderr, "vrnl-sim: --shots '%s': cannot make that folder\n", given);
    return 0;
  }
  *out = path.string();
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseArgs(argc, argv, &o)) return 2;
  Drivers_Select(1);
  ShotRun shots{"", o.every, 0, 0, 0, "", 0};
  if (o.record != nullptr) {
    std::error_code ec;
    shots.record = std::filesystem::absolute(o.record, ec).string();
  }
  if (o.shots != nullptr && !PrepareShotFolder(o.shots, &shots.folder)) return 2;
  if (o.data != nullptr && !Path_SetCurrentDir(o.data)) {
    std::fprintf(stderr, "vrnl-sim: --data '%s': cannot enter that folder\n", o.data);
    return 2;
  }
  if (!IsDataFolder()) {
    std::fprintf(stderr,
                 "vrnl-sim: %s%s is not a data folder (no Art/Animations and Stats/Rom): pass --data DIR or "
                 "run from build/run/\n",
                 o.data != nullptr ? "--data " : "the current directory", o.data != nullptr ? o.data : "");
    return o.data != nullptr ? 2 : 1;
  }
  // The pool server is forked first, as a program with a window forks it
  // before its drivers start: its workers then hold no more than the data
  // folder entered, and take every game from their pipes.
  MsgBox_SetPresenter(ShowBoxAsLine, nullptr);
  Process_EndChildrenWithParent();
  if (o.season) SimPool_StartServer();
  Math_InitTrigTables();
  static Season season;
  HoldBoxes();
  if (!Season_LoadSlot(&season, o.roster)) {
    ReleaseBoxes(false);
    std::fprintf(stderr, "vrnl-sim: cannot load the roster set %s: %s\n", o.roster,
                 LoadError_IsSet() ? LoadError_Text() : "unknown failure");
    return 1;
  }
  ReleaseBoxes(true);
  if (season.numTeams < 2) {
    std::fprintf(stderr, "vrnl-sim: the roster set %s has fewer than two clubs\n", o.roster);
    return 1;
  }
  int home = o.home ? FindTeam(&season, o.home) : -1;
  int visitors = o.visitors ? FindTeam(&season, o.visitors) : -1;
  if (o.home && home < 0) {
    std::fprintf(stderr, "vrnl-sim: --home '%s': no such club in %s (a team index 0 to %d or a club name)\n",
                 o.home, o.roster, season.numTeams - 1);
    return 2;
  }
  if (o.visitors && visitors < 0) {
    std::fprintf(stderr, "vrnl-sim: --visitors '%s': no such club in %s (a team index 0 to %d or a club name)\n",
                 o.visitors, o.roster, season.numTeams - 1);
    return 2;
  }
  if (home >= 0 && home == visitors) {
    std::fprintf(stderr, "vrnl-sim: --home '%s' and --visitors '%s' are the same club\n", o.home, o.visitors);
    return 2;
  }
  // Every input the run will read is checked before its first game: the
  // art and tuning of a game, and for a season the rookies' files too.
  HoldBoxes();
  const bool sound = Sim_CheckGameFiles() && (!o.season || Rookie_CheckFiles());
  ReleaseBoxes(sound);
  if (!sound) {
    std::fprintf(stderr, "vrnl-sim: %s; no game is played\n", LoadError_Text());
    return 1;
  }
  if (Game_AllocRecord() != CAPI_RESULT_OK) {
    std::fprintf(stderr, "vrnl-sim: out of memory\n");
    return 1;
  }
  Random_SetSeed(RANDOM_GAME, (int32_t)o.seed);
  Random_SetSeed(RANDOM_SOUND, (int32_t)(o.seed % 2147483646L) + 1);

  if (o.season) {
    SimPool_Start(o.jobs > 0 ? o.jobs : Process_CountCores());
    int failed = RunSeason(&season, o);
    SimPool_StopServer();
    return failed;
  }

  if (o.shots != nullptr) {
    if (!SimShots_Start()) {
      std::fprintf(stderr, "vrnl-sim: --shots: %s\n", SimShots_Error());
      return 1;
    }
    if (o.record != nullptr) SimShots_StartRecording();
  }
  StepRun stepRun{o.shots != nullptr ? &shots : nullptr, o.calls != nullptr};
  if (o.calls != nullptr) {
    if (!SimCalls_Start(o.calls)) {
      std::fprintf(stderr, "vrnl-sim: --calls '%s': %s\n", o.calls, SimCalls_Error());
      return 1;
    }
    Sim_SetStartWatcher(WatchStart, nullptr);
  }
  if (o.shots != nullptr || o.calls != nullptr) Sim_SetStepWatcher(WatchStep, &stepRun);
  SimTotals totals{};
  double started = Clock_GetSeconds();
  int failed = 0;
  FILE* lines = o.json ? stderr : stdout;
  long long lastStarted = 0;
  for (int n = 0; n < o.games; ++n) {
    int h = home, v = visitors;
    if (h < 0 && v < 0) {
      Sim_ExhibitionPairing(o.seed, n, season.numTeams, &h, &v);
    } else if (h < 0 || v < 0) {
      // One club named: the other is one of the drawn pair that is not it.
      int a = 0, b = 0;
      Sim_ExhibitionPairing(o.seed, n, season.numTeams, &a, &b);
      int named = h >= 0 ? h : v;
      int other = a != named ? a : b;
      if (h < 0) h = other;
      else v = other;
    }
    if (!Sim_SetupExhibition(&season, h, v)) {
      std::fprintf(stderr, "vrnl-sim: game %d could not be set up\n", n + 1);
      return 1;
    }
    SimGameReport report{};
    shots.game = n + 1;
    int last = n + 1 == o.games;
    if (last) lastStarted = Clock_GetCalendarSeconds();
    int ended = Sim_RunGame(last, &report);
    if (o.shots != nullptr) SimShots_EndGame();
    if (o.calls != nullptr) SimCalls_EndGame();
    SimTotals_AddGame(&totals, g_Game);
    Sim_EndGame(last);
    if (!o.quiet)
      std::fprintf(lines, "%s %d, %s %d, %d innings%s\n", ClubName(g_Game->teams[1].teamIndex).c_str(), report.runs[1],
                ClubName(g_Game->teams[0].teamIndex).c_str(), report.runs[0], report.innings,
                ended ? "" : " (stopped)");
    if (!ended) {
      std::fprintf(stderr, "vrnl-sim: game %d %s\n", n + 1, report.where);
      failed = 1;
    }
  }
  // The last game's files are the run's output: one not written (a
  // read-only folder, a folder in the file's place) fails the run.
  for (const char* name : {"BoxScore.txt", "GameSummary.txt", "EventLog"}) {
    if (!WrittenSince(name, lastStarted)) {
      std::fprintf(stderr, "vrnl-sim: %s: the output could not be written in the data folder\n", name);
      failed = 1;
    }
  }
  if (o.calls != nullptr) {
    Sim_SetStartWatcher(nullptr, nullptr);
    SimCalls_Stop();
  }
  Sim_SetStepWatcher(nullptr, nullptr);
  if (o.shots != nullptr) {
    SimShots_Stop();
    if (!shots.record.empty() && !shots.recorded && !shots.failed) {
      std::fprintf(stderr, "vrnl-sim: --record '%s': the first game ended before step %ld\n", shots.record.c_str(),
                   shots.every);
      shots.failed = 1;
    }
    if (shots.failed) failed = 1;
    else if (!o.quiet) std::fprintf(stderr, "vrnl-sim: %d frames written into %s\n", shots.written, shots.folder.c_str());
  }
  if (o.compare) PrintComparison(&season, SIM_TOTALS_COUNTED_YEAR, totals, lines);
  totals.wallSeconds = Clock_GetSeconds() - started;
  if (o.json) SimTotals_PrintJson(&totals, stdout);
  return failed ? 1 : 0;
}
