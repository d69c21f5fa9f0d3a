// What the game plays today, pinned: seeded headless games (the whole box
// score of one, the line scores and a fingerprint of a run of them) and the
// standings of a short QuickSIMmed season. A change that should leave play
// alone (moving code between libraries, a tidy-up) must keep every pin; a
// change that alters play on purpose re-pins in the same commit.
//
// The games are seeded and played exactly as vrnl-sim plays them, so the
// pinned box score is the "BoxScore.txt" of `vrnl-sim --games 1 --seed 7`
// and the run is `vrnl-sim --games 5 --seed 7`.
//
// Re-pinning: run the test program with VRNL_REPIN=1, e.g.
//   VRNL_REPIN=1 build/tests/test_app --gtest_filter='Regression.*'
// Instead of comparing, the box-score test then writes its fixture
// (tests/app/fixtures/regression_box_seed7.txt) and the table tests print
// their new rows, ready to paste over the kPinned... tables below; all of
// them report themselves skipped. Check the changes with git diff.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "league/sim.h"
#include "app/sim_totals.h"
#include "core/actor.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/random.h"
#include "core/animation.h"
#include "engine/api/object.h"
#include "core/play_events.h"
#include "league/club_names.h"
#include "league/season_context.h"
#include "league/quicksim.h"
#include "league/game_log.h"
#include "league/season.h"
#include "league/season_post.h"
#include "tests/support/game_kit.h"
#include "tests/support/season_ptr.h"
#include "tests/support/tempdir.h"

#ifndef VRNL_APP_FIXTURES_DIR
#error "VRNL_APP_FIXTURES_DIR must name tests/app/fixtures"
#endif

namespace {

constexpr long kSeed = 7;
const char kBoxFixture[] = VRNL_APP_FIXTURES_DIR "/regression_box_seed7.txt";

bool Repinning() {
  const char* v = std::getenv("VRNL_REPIN");
  return v != nullptr && std::strcmp(v, "1") == 0;
}

std::string ClubName(int club) {
  if (club < 0 || club >= CLUB_NAME_COUNT) return "?";
  return std::string(g_ClubNameTable[club], strnlen(g_ClubNameTable[club], CLUB_NAME_CHARS));
}

// FNV-1a, over bytes.
uint32_t Hash(uint32_t h, const void* data, size_t size) {
  const unsigned char* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

// Every event of the open game log and the summary text written so far: two
// games that differ anywhere in what happened differ here.
uint32_t GameFingerprint() {
  uint32_t h = 2166136261u;
  int count = 0;
  if (GameLog_GetCount(&count) != 0) return 0;
  for (int i = 0; i < count; ++i) {
    const GameEvent* e = nullptr;
    if (GameLog_GetEventPtr(i, &e) != 0 || e == nullptr) return 0;
    h = Hash(h, e, sizeof *e);
  }
  return Hash(h, GameLog_SummaryText(), static_cast<size_t>(GameLog_SummaryLength()));
}

// Seeds both random streams as vrnl-sim --seed does.
void SeedAsTheSim(long seed) {
  Random_SetSeed(RANDOM_GAME, static_cast<int32_t>(seed));
  Random_SetSeed(RANDOM_SOUND, static_cast<int32_t>(seed % 2147483646L) + 1);
}

// The global state these tests change, put back as it was found.
struct SavedGlobals {
  int32_t seeds[2] = {0, 0};
  int32_t calendarDay = 0;
};

SavedGlobals SaveGlobals() {
  return {{Random_GetSeed(RANDOM_GAME), Random_GetSeed(RANDOM_SOUND)}, g_CalendarDay};
}

void RestoreGlobals(const SavedGlobals& s) {
  Random_SetSeed(RANDOM_GAME, s.seeds[0]);
  Random_SetSeed(RANDOM_SOUND, s.seeds[1]);
  g_CalendarDay = s.calendarDay;
}

// The actors as the program starts them: no figure models, so that the next
// game makes new ones, and nothing left of an earlier game's tasks and
// animations (a model keeps its animation, frame and mirroring from one game
// to the next).
void ResetActors() {
  Anim_DestroyAllModels();
  for (ActorRecord& a : g_Actors) {
    a = ActorRecord{};
    a.model = ENGINE_HANDLE_NONE;
    a.complexion = 2;
    a.hand = 1;
  }
}

// The data kit's folder for the suite; every test loads the Demo roster set
// afresh (which also replaces the statistics store) and empties the
// play-event log, so it starts where a fresh vrnl-sim process starts.
class Regression : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(GameKit_Enter(&folder_), 1); }
  static void TearDownTestSuite() {
    // Nothing is left pointing into the game record GameKit_Leave frees: the
    // line-up snapshot and the actors hold players of its rosters.
    if (g_Game != nullptr) {
      Game_ClearRecord();
      Flow_SnapshotLineups(g_Game);
    }
    ResetActors();
    GameKit_Leave(&folder_);
  }

  void SetUp() override {
    saved_ = SaveGlobals();
    season_ = NewSeason();
    ASSERT_NE(season_, nullptr);
    ASSERT_EQ(Season_LoadSlot(season_.get(), "Stats/Rom/Demo"), 1);
    ASSERT_GE(season_->numTeams, 2);
    // The game record as vrnl-sim allocates it: an earlier game leaves its
    // park, options and flags in it.
    ASSERT_NE(g_Game, nullptr);
    Game_ClearRecord();
    ResetActors();
    Event_Reset();
  }
  void TearDown() override {
    season_.reset();
    RestoreGlobals(saved_);
  }

  SeasonPtr season_;
  SavedGlobals saved_;
  static GameKitFolder folder_;
};

GameKitFolder Regression::folder_;

// ---------------------------------------------------------------------------
// Seeded games

// One game of a run by vrnl-sim's rule: game n has team 2n + 1 at home to
// team 2n.
struct GamePlayed {
  SimGameReport report{};
  int club[2] = {0, 0};  // home, visitors
  int hits[2] = {0, 0};
  int errors[2] = {0, 0};
  uint32_t fingerprint = 0;
};

GamePlayed PlayRunGame(Season* season, int n, int writeFiles, SimTotals* totals) {
  GamePlayed p;
  int home = (2 * n + 1) % season->numTeams, visitors = (2 * n) % season->numTeams;
  if (home == visitors) visitors = (visitors + 1) % season->numTeams;
  EXPECT_EQ(Sim_SetupExhibition(season, home, visitors), 1) << "game " << n;
  Sim_RunGame(writeFiles, &p.report);
  for (int t = 0; t < 2; ++t) {
    p.club[t] = g_Game->teams[t].teamIndex;
    p.hits[t] = g_Game->teams[t].lineHits;
    p.errors[t] = g_Game->teams[t].lineErrors;
  }
  p.fingerprint = GameFingerprint();
  SimTotals_AddGame(totals, g_Game);
  Sim_EndGame(writeFiles);
  return p;
}

TEST_F(Regression, TheSeededGameWritesThePinnedBoxScore) {
  std::remove("BoxScore.txt");
  SeedAsTheSim(kSeed);
  SimTotals totals{};
  GamePlayed game = PlayRunGame(season_.get(), 0, 1, &totals);
  ASSERT_EQ(game.report.ended, 1);
  std::string box = TempDir::ReadFile("BoxScore.txt");
  ASSERT_NE(box.find("FINAL"), std::string::npos) << "no box score was written";
  if (Repinning()) {
    FILE* f = std::fopen(kBoxFixture, "wb");
    ASSERT_NE(f, nullptr) << kBoxFixture;
    EXPECT_EQ(std::fwrite(box.data(), 1, box.size(), f), box.size());
    EXPECT_EQ(std::fclose(f), 0);
    GTEST_SKIP() << "re-pinned " << kBoxFixture;
  }
  std::string pinned = TempDir::ReadFile(kBoxFixture);
  ASSERT_FALSE(pinned.empty()) << "cannot read " << kBoxFixture;
  EXPECT_EQ(box, pinned);
}

// One game's line as pinned: the line score of both clubs, the innings and
// steps played and the fingerprint of its log.
struct GamePin {
  const char* visitors;
  int visitorsRuns, visitorsHits, visitorsErrors;
  const char* home;
  int homeRuns, homeHits, homeErrors;
  int innings, steps;
  uint32_t fingerprint;
};

std::string Row(const GamePin& p) {
  char text[256];
  std::snprintf(text, sizeof text, "{\"%s\", %d, %d, %d, \"%s\", %d, %d, %d, %d, %d, 0x%08xu},", p.visitors,
                p.visitorsRuns, p.visitorsHits, p.visitorsErrors, p.home, p.homeRuns, p.homeHits, p.homeErrors,
                p.innings, p.steps, p.fingerprint);
  return text;
}

// The league totals of the run, as vrnl-sim --json counts them.
std::string Row(const SimTotals& t) {
  char text[256];
  std::snprintf(text, sizeof text,
                "games %ld pa %ld ab %ld h %ld 2b %ld 3b %ld hr %ld bb %ld hbp %ld k %ld r %ld rbi %ld sb %ld "
                "cs %ld e %ld dp %ld sf %ld sh %ld ip_outs %ld pitches %ld complete_games %ld",
                t.games, t.pa, t.ab, t.h, t.doubles, t.triples, t.hr, t.bb, t.hbp, t.k, t.r, t.rbi, t.sb, t.cs, t.e,
                t.dp, t.sf, t.sh, t.ipOuts, t.pitches, t.completeGames);
  return text;
}

// `vrnl-sim --games 5 --seed 7`, game by game.
constexpr int kRunGames = 5;
const GamePin kPinnedRun[] = {
    {"Bayport Herons", 5, 11, 1, "Cold Harbor Anchors", 4, 9, 1, 9, 40166, 0x52282404u},
    {"Millbrook Foxes", 4, 11, 3, "Northgate Lumberjacks", 8, 13, 0, 9, 41104, 0x8b1225cbu},
    {"Silver Lake Comets", 3, 7, 0, "Iron Falls Forge", 5, 10, 0, 9, 38759, 0xcaacef26u},
    {"Prairie City Bison", 3, 12, 0, "Ridgemont Owls", 5, 12, 1, 9, 44254, 0x8784dbbeu},
    {"Stonebridge Masons", 6, 9, 1, "Tall Pines Timberwolves", 8, 11, 1, 9, 46467, 0xfa2787a4u},
};
const char kPinnedRunTotals[] =
    "games 5 pa 395 ab 345 h 105 2b 17 3b 1 hr 9 bb 37 hbp 8 k 69 r 51 rbi 44 sb 9 cs 1 e 8 dp 8 sf 5 sh 0 ip_outs 258 pitches 1279 complete_games 0";

TEST_F(Regression, ARunOfSeededGamesPlaysThePinnedGames) {
  SeedAsTheSim(kSeed);
  SimTotals totals{};
  std::vector<std::string> rows;
  for (int n = 0; n < kRunGames; ++n) {
    // Only the last game of a vrnl-sim run writes its files.
    GamePlayed g = PlayRunGame(season_.get(), n, 0, &totals);
    ASSERT_EQ(g.report.ended, 1) << "game " << n;
    std::string visitors = ClubName(g.club[1]), home = ClubName(g.club[0]);
    GamePin played{visitors.c_str(), g.report.runs[1], g.hits[1], g.errors[1], home.c_str(), g.report.runs[0],
                   g.hits[0], g.errors[0], g.report.innings, g.report.steps, g.fingerprint};
    rows.push_back(Row(played));
  }
  if (Repinning()) {
    std::printf("const GamePin kPinnedRun[] = {\n");
    for (const std::string& r : rows) std::printf("    %s\n", r.c_str());
    std::printf("};\nconst char kPinnedRunTotals[] =\n    \"%s\";\n", Row(totals).c_str());
    GTEST_SKIP() << "re-pinned: paste the rows printed above";
  }
  ASSERT_EQ(std::size(kPinnedRun), static_cast<size_t>(kRunGames));
  for (int n = 0; n < kRunGames; ++n) EXPECT_EQ(rows[n], Row(kPinnedRun[n])) << "game " << n;
  EXPECT_EQ(Row(totals), kPinnedRunTotals);
}

// ---------------------------------------------------------------------------
// A short season

int32_t ReadI32(const unsigned char* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// The first days of the 16-game schedule as the whole regular season, every
// game unplayed, the standings at nothing and the bracket waiting for the
// clubs the standings will seed. 1 when the schedule could be read.
int StartShortSeason(Season* season, int days) {
  std::string sched = TempDir::ReadFile("Stats/Rom/Sched16.vr");
  if (sched.size() != static_cast<size_t>(SEASON_SCHEDULE_BYTES)) return 0;
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(sched.data());
  for (int d = 0; d < SEASON_DAYS; d++) {
    for (int g = 0; g < SEASON_GAMES_PER_DAY; g++) {
      const unsigned char* p = &bytes[(d * SEASON_GAMES_PER_DAY + g) * 16];
      season->schedule[d][g] = d < days ? ScheduleGame{ReadI32(p), ReadI32(p + 4), -1, -1}
                                        : ScheduleGame{-1, -1, -1, -1};
    }
  }
  for (int c = 0; c < season->numTeams; c++) season->teams[c].wins = season->teams[c].losses = 0;
  for (PlayoffSeries& s : season->series) {
    s.status = 2;
    s.winnerIdx = -1;
    for (ScheduleGame& g : s.games) g = {-1, -1, 0, 0};
  }
  season->curDay = 0;
  season->curGame = 0;
  return 1;
}

// Every score of the schedule and of the playoff series, in order.
uint32_t ScoresFingerprint(const Season* season) {
  uint32_t h = 2166136261u;
  for (const auto& day : season->schedule)
    for (const ScheduleGame& g : day) h = Hash(h, &g, sizeof g);
  for (const PlayoffSeries& s : season->series) h = Hash(h, s.games, sizeof s.games);
  return h;
}

struct StandingPin {
  const char* club;
  int wins, losses;
};

std::string Row(const StandingPin& p) {
  char text[128];
  std::snprintf(text, sizeof text, "{\"%s\", %d, %d},", p.club, p.wins, p.losses);
  return text;
}

// The Demo roster set from seed 7 over a season of the first two days of the
// 16-game schedule (the whole schedule takes half a minute, several under
// the sanitizers), then its playoffs; the clubs in team order.
constexpr int kSeasonDays = 2;
const StandingPin kPinnedStandings[] = {
    {"Bayport Herons", 1, 1},
    {"Cold Harbor Anchors", 1, 1},
    {"Millbrook Foxes", 2, 0},
    {"Northgate Lumberjacks", 2, 0},
    {"Silver Lake Comets", 0, 2},
    {"Iron Falls Forge", 2, 0},
    {"Prairie City Bison", 1, 1},
    {"Ridgemont Owls", 2, 0},
    {"Stonebridge Masons", 0, 2},
    {"Tall Pines Timberwolves", 1, 1},
    {"Cedar Bluff Hawks", 0, 2},
    {"Dustwater Drovers", 1, 1},
    {"Granite Peak Goats", 1, 1},
    {"Redwood Valley Sequoias", 0, 2},
    {"Eastport Clippers", 1, 1},
    {"Fairhaven Sailors", 2, 0},
    {"Kingsbridge Monarchs", 1, 1},
    {"Lantern Bay Keepers", 1, 1},
    {"Oakmont Acorns", 0, 1},
    {"River Bend Paddlers", 0, 2},
    {"Maple Grove Sawyers", 1, 1},
    {"Copper Hill Miners", 2, 0},
    {"Sandy Hollow Badgers", 2, 0},
    {"Westfield Wagoners", 1, 1},
    {"Thunder Ridge Storm", 1, 1},
    {"Desert Springs Scorpions", 1, 1},
    {"Blue Mesa Coyotes", 1, 0},
    {"Golden Shore Pelicans", 1, 1},
    {"Sierra Vista Condors", 0, 2},
    {"Sunset Harbor Seals", 0, 2},
};
const char kPinnedChampion[] = "Sandy Hollow Badgers";
constexpr int kPinnedGamesPosted = 63;
constexpr uint32_t kPinnedScores = 0x15024a02u;

TEST_F(Regression, AShortSeasonEndsInThePinnedStandingsAndChampion) {
  ASSERT_EQ(StartShortSeason(season_.get(), kSeasonDays), 1);
  SeedAsTheSim(kSeed);
  Season* s = season_.get();
  int posted = Season_QuickSimAll(s, nullptr, nullptr);
  std::vector<std::string> rows;
  for (int t = 0; t < s->numTeams; t++) {
    std::string name = ClubName(s->teams[t].clubIndex);
    rows.push_back(Row(StandingPin{name.c_str(), s->teams[t].wins, s->teams[t].losses}));
  }
  int winner = s->series[SEASON_SERIES - 1].winnerIdx;
  std::string champion = winner >= 0 && winner < s->numTeams ? ClubName(s->teams[winner].clubIndex) : "none";
  uint32_t scores = ScoresFingerprint(s);
  if (Repinning()) {
    std::printf("const StandingPin kPinnedStandings[] = {\n");
    for (const std::string& r : rows) std::printf("    %s\n", r.c_str());
    std::printf("};\nconst char kPinnedChampion[] = \"%s\";\nconstexpr int kPinnedGamesPosted = %d;\n"
                "constexpr uint32_t kPinnedScores = 0x%08xu;\n",
                champion.c_str(), posted, scores);
    GTEST_SKIP() << "re-pinned: paste the rows printed above";
  }
  ASSERT_EQ(rows.size(), std::size(kPinnedStandings));
  for (size_t t = 0; t < rows.size(); t++) EXPECT_EQ(rows[t], Row(kPinnedStandings[t])) << "team " << t;
  EXPECT_EQ(champion, kPinnedChampion);
  EXPECT_EQ(posted, kPinnedGamesPosted);
  EXPECT_EQ(scores, kPinnedScores) << "a score of the season or its playoffs changed";
}

}  // namespace
