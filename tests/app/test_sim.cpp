// Whole headless games from the data kit's roster set, played by the real
// game core: the statistics the game booked must add up the way a box score
// does (batting against the other side's pitching, the line score, outs per
// inning, one win and one loss), agree with the game's event log, repeat
// exactly for the same seed, and leave the game's three files.
#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ai/runner.h"
#include "app/engine_frame.h"
#include "app/game_app.h"
#include "app/shell.h"
#include "core/actor.h"
#include "core/ball.h"
#include "hud/api/atbat.h"
#include "hud/atbat_controller.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/input.h"
#include "core/timer.h"
#include "frontend/screens/game_screens.h"
#include "platform/clock.h"
#include "platform/drivers.h"
#include "platform/events.h"
#include "league/sim.h"
#include "core/game_state.h"
#include "hud/hud_module.h"
#include "core/mathlib.h"
#include "core/park_table.h"
#include "core/random.h"
#include "datakit/anim_kit.h"
#include "datakit/roster_kit.h"
#include "datakit/schedule_kit.h"
#include "datakit/task_kit.h"
#include "datakit/tune_writer.h"
#include "core/play_events.h"
#include "league/game_log.h"
#include "league/season.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "platform/path.h"
#include "tests/support/game_kit.h"
#include "tests/support/tempdir.h"

namespace {

// The year a played game's lines are moved to once read, so that the next
// game starts from empty game lines.
constexpr int kPlayedYear = 9000;

long Count(float v) { return static_cast<long>(v + 0.5f); }

// What one team's players booked in the game, summed over its roster.
struct TeamFacts {
  BattingTotals bat{};
  PitchingTotals pit{};
  FieldingTotals fld{};
  long outfieldAssistsByOutfielders = 0;  // fielding assists of players now in left, centre, right
  long dpPlayers = 0;                     // players with a double play credited
  long pitchersWithMoreEarnedThanRuns = 0;
  int lineRuns = 0, lineHits = 0, lineErrors = 0, leftOnBase = 0, inningRuns = 0;
};

// What the event log says of one batting side.
struct LogFacts {
  long hits = 0, homeRuns = 0, doubles = 0, triples = 0, walks = 0, runsScored = 0;
  long sacrificeFlies = 0, sacrifices = 0, doublePlays = 0, triplePlays = 0, errorsAgainst = 0;
  long outfieldAssists = 0, badAssistBases = 0;
};

struct GameFacts {
  SimGameReport report{};
  int innings = 0, endBattingSide = 0, endOuts = 0, runs[2] = {0, 0};
  int onBaseAtEnd = 0;  // runners on base when the game ended (a walk-off)
  int events = 0;
  TeamFacts team[2];
  LogFacts log[2];  // by batting side
};

void AddTeam(TeamFacts* t, TeamGame& team) {
  t->lineRuns = team.lineRuns;
  t->lineHits = team.lineHits;
  t->lineErrors = team.lineErrors;
  t->leftOnBase = team.leftOnBase;
  for (int i = 0; i < TEAM_INNINGS; ++i) t->inningRuns += team.runsByInning[i];
  for (PlayerRecord& p : team.roster) {
    if (p.playerId < 0) continue;
    BattingTotals b{};
    PitchingTotals pi{};
    FieldingTotals f{};
    StatsDB_SumBatting(&b, p.playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
    StatsDB_SumPitching(&pi, p.playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
    StatsDB_SumFielding(&f, p.playerId, STATS_PLAYERS, STATS_YEAR_GAME, STATS_POSITION_ANY, 0);
    BattingTotals_Add(&t->bat, &b);
    PitchingTotals_Add(&t->pit, &pi);
    for (int k = 0; k < FIELDING_TOTALS; ++k) t->fld.v[k] += f.v[k];
    if (pi.v[PIT_ER] > pi.v[PIT_R]) t->pitchersWithMoreEarnedThanRuns++;
    if (f.v[FLD_DP] > 0.0f) t->dpPlayers++;
    if (p.gamePosition >= POS_LF && p.gamePosition <= POS_RF) t->outfieldAssistsByOutfielders += Count(f.v[FLD_A]);
    StatsDB_PostGame(p.playerId, team.teamIndex, kPlayedYear);
  }
}

void ReadLog(GameFacts* out) {
  int count = 0;
  ASSERT_EQ(GameLog_GetCount(&count), 0);
  out->events = count;
  for (int i = 0; i < count; ++i) {
    const GameEvent* e = nullptr;
    ASSERT_EQ(GameLog_GetEventPtr(i, &e), 0);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->battingSide == 0 || e->battingSide == 1) << "event " << i;
    LogFacts& l = out->log[e->battingSide];
    switch (e->kind) {
      case EV_SINGLE: l.hits++; break;
      case EV_DOUBLE: l.hits++; l.doubles++; break;
      case EV_TRIPLE: l.hits++; l.triples++; break;
      case EV_HOME_RUN: case EV_INSIDE_PARK_HOME_RUN: l.hits++; l.homeRuns++; l.runsScored++; break;
      case EV_RUN_SCORED: l.runsScored++; break;
      // An intentional walk is logged as a walk and then noted as intentional.
      case EV_WALK: l.walks++; break;
      case EV_SACRIFICE_FLY: l.sacrificeFlies++; break;
      case EV_SACRIFICE: l.sacrifices++; break;
      case EV_DOUBLE_PLAY: l.doublePlays++; break;
      case EV_TRIPLE_PLAY: l.triplePlays++; break;
      case EV_CATCHING_ERROR: case EV_THROWING_ERROR: l.errorsAgainst++; break;
      case EV_OUTFIELD_ASSIST:
        l.outfieldAssists++;
        if (e->argument < 1 || e->argument > 4) l.badAssistBases++;
        break;
      default: break;
    }
  }
}

// Home team 0, visitors 1.
int PitchingOuts(const GameFacts& f, int team) { return static_cast<int>(Count(f.team[team].pit.v[PIT_OUTS])); }

class SimGames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    kit_ = new TempDir();
    const char* dir = kit_->path().c_str();
    ASSERT_EQ(GameKit_Write(dir), 1);
    ASSERT_NE(getcwd(savedCwd_, sizeof savedCwd_), nullptr);
    ASSERT_TRUE(Path_SetCurrentDir(dir));
    Math_InitTrigTables();
    season_ = new Season{};
    ASSERT_EQ(Season_LoadSlot(season_, "Stats/Rom/Demo"), 1);
    ASSERT_GE(season_->numTeams, 2);
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  }

  static void TearDownTestSuite() {
    Game_FreeRecord();
    StatsDB_FreeAll();
    if (season_ != nullptr) Season_Free(season_);
    delete season_;
    season_ = nullptr;
    if (savedCwd_[0] != '\0') Path_SetCurrentDir(savedCwd_);
    delete kit_;
    kit_ = nullptr;
  }

  // Plays game n of a run from seed as vrnl-sim does and reads what it booked
  // before the log is written (writeFiles 1) or dropped.
  static void ReloadSeason() {
    Season_Free(season_);
    *season_ = Season{};
    ASSERT_EQ(Season_LoadSlot(season_, "Stats/Rom/Demo"), 1);
  }

  static GameFacts Play(long seed, int n, int writeFiles) {
    GameFacts f;
    Random_SetSeed(RANDOM_GAME, static_cast<int32_t>(seed));
    Random_SetSeed(RANDOM_SOUND, static_cast<int32_t>(seed) + 1);
    EXPECT_EQ(Sim_SetupExhibition(season_, (2 * n + 1) % season_->numTeams, (2 * n) % season_->numTeams), 1);
    Sim_RunGame(writeFiles, &f.report);
    f.innings = g_Game->inning;
    f.endBattingSide = g_Game->battingSide;
    f.endOuts = g_Game->outs;
    f.runs[0] = g_Game->runs[0];
    f.runs[1] = g_Game->runs[1];
    // From the runners themselves: a walk-off ends the game inside its play,
    // before the game record's bases are written from them, so a winning run
    // that scored on a pitch that got away still stands on third there.
    f.onBaseAtEnd = 0;
    for (const RunnerRecord& r : g_Runners) f.onBaseAtEnd += r.active && r.base >= 1 && r.base <= 3;
    ReadLog(&f);
    for (int t = 0; t < 2; ++t) AddTeam(&f.team[t], g_Game->teams[t]);
    Sim_EndGame(writeFiles);
    return f;
  }

  static TempDir* kit_;
  static Season* season_;
  static char savedCwd_[4096];
};

TempDir* SimGames::kit_ = nullptr;
Season* SimGames::season_ = nullptr;
char SimGames::savedCwd_[4096] = "";

// The box-score identities of one finished game, for each team t (0 home,
// 1 visitors) batting against the other's pitching.
void ExpectBoxScoreAddsUp(const GameFacts& f, const std::string& game, bool checkTurns = false) {
  SCOPED_TRACE(game);
  ASSERT_EQ(f.report.ended, 1) << "the game did not reach its end";
  ASSERT_NE(f.runs[0], f.runs[1]) << "a finished game has a winner";
  int winner = f.runs[0] > f.runs[1] ? 0 : 1;
  long wins = 0, losses = 0, saves = 0;
  for (int t = 0; t < 2; ++t) {
    SCOPED_TRACE(t == 0 ? "home batting" : "visitors batting");
    const TeamFacts& bat = f.team[t];
    const TeamFacts& opp = f.team[1 - t];
    const LogFacts& log = f.log[t];
    long runs = Count(bat.bat.v[BAT_R]);
    EXPECT_EQ(runs, f.runs[t]);
    EXPECT_EQ(runs, bat.lineRuns);
    EXPECT_EQ(runs, bat.inningRuns);
    EXPECT_EQ(runs, Count(opp.pit.v[PIT_R]));
    EXPECT_EQ(runs, log.runsScored);
    EXPECT_LE(Count(opp.pit.v[PIT_ER]), Count(opp.pit.v[PIT_R]));
    EXPECT_EQ(opp.pitchersWithMoreEarnedThanRuns, 0);

    long hits = Count(bat.bat.v[BAT_H]);
    EXPECT_EQ(hits, Count(opp.pit.v[PIT_H]));
    EXPECT_EQ(hits, bat.lineHits);
    EXPECT_EQ(hits, log.hits) << "every hit booked is a hit in the log";
    EXPECT_EQ(Count(bat.bat.v[BAT_2B]), Count(opp.pit.v[PIT_2B]));
    EXPECT_EQ(Count(bat.bat.v[BAT_2B]), log.doubles);
    EXPECT_EQ(Count(bat.bat.v[BAT_3B]), Count(opp.pit.v[PIT_3B]));
    EXPECT_EQ(Count(bat.bat.v[BAT_HR]), Count(opp.pit.v[PIT_HR]));
    EXPECT_EQ(Count(bat.bat.v[BAT_HR]), log.homeRuns);
    EXPECT_EQ(Count(bat.bat.v[BAT_BB]), Count(opp.pit.v[PIT_BB]));
    EXPECT_EQ(Count(bat.bat.v[BAT_BB]), log.walks);
    EXPECT_EQ(Count(bat.bat.v[BAT_K]), Count(opp.pit.v[PIT_K]));
    EXPECT_EQ(Count(bat.bat.v[BAT_HBP]), Count(opp.pit.v[PIT_HBP]));
    EXPECT_EQ(Count(bat.bat.v[BAT_SB]), Count(opp.pit.v[PIT_SB]));
    EXPECT_EQ(Count(bat.bat.v[BAT_CS]), Count(opp.pit.v[PIT_CS]));
    EXPECT_LE(Count(bat.bat.v[BAT_RBI]), runs);

    // Every batter who finished his turn was put out, scored or was left on
    // base (or stood on base when the winning run ended the game).
    int outs = PitchingOuts(f, 1 - t);
    long onBaseAtEnd = (f.endBattingSide == t && f.endOuts < 3) ? f.onBaseAtEnd : 0;
    long finished = outs + runs + bat.leftOnBase + onBaseAtEnd;
    long ab = Count(bat.bat.v[BAT_AB]);
    long pa = ab + Count(bat.bat.v[BAT_BB]) + Count(bat.bat.v[BAT_HBP]) + log.sacrifices + log.sacrificeFlies;
    if (checkTurns) {
      EXPECT_EQ(pa, finished) << "at-bats " << ab << ", walks " << Count(bat.bat.v[BAT_BB]) << ", hit batters "
                            << Count(bat.bat.v[BAT_HBP]) << ", sacrifices " << log.sacrifices << " and "
                            << log.sacrificeFlies << "; outs " << outs << ", runs " << runs << ", left "
                            << bat.leftOnBase << " and " << onBaseAtEnd;
    }
    EXPECT_LE(hits, ab);

    // The fielding side's errors: its line score, its players and the log.
    EXPECT_EQ(opp.lineErrors, Count(opp.fld.v[FLD_E]));
    EXPECT_EQ(opp.lineErrors, log.errorsAgainst);
    // Each out has at most one putout.
    EXPECT_LE(Count(opp.fld.v[FLD_PO]), outs);
    // A double play is credited to two fielders or more of the side that
    // turned it, never to the side at bat.
    long dps = log.doublePlays;
    if (dps == 0 && log.triplePlays == 0) {
      EXPECT_EQ(opp.dpPlayers, 0);
    }
    EXPECT_LE(Count(opp.fld.v[FLD_DP]), 4 * (dps + log.triplePlays)) << "four fielders at most in one";
    // An outfield assist is an outfielder's throw that put a runner out: one
    // out at most each, at a real base, and booked as his assist.
    EXPECT_EQ(log.badAssistBases, 0);
    EXPECT_LE(log.outfieldAssists, outs);
    EXPECT_LE(log.outfieldAssists, opp.outfieldAssistsByOutfielders);
    EXPECT_LE(Count(opp.fld.v[FLD_A]), 2 * outs);

    wins += Count(bat.pit.v[PIT_W]);
    losses += Count(bat.pit.v[PIT_L]);
    saves += Count(bat.pit.v[PIT_SV]);
  }
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(Count(f.team[winner].pit.v[PIT_W]), 1);
  EXPECT_EQ(Count(f.team[1 - winner].pit.v[PIT_L]), 1);
  EXPECT_LE(saves, 1);
  EXPECT_EQ(Count(f.team[1 - winner].pit.v[PIT_SV]), 0);
  EXPECT_EQ(Count(f.team[0].pit.v[PIT_GS]), 1);
  EXPECT_EQ(Count(f.team[1].pit.v[PIT_GS]), 1);

  // Three outs in each half inning played; the home side's last turn may be
  // cut short by the winning run or not needed at all.
  ASSERT_GE(f.innings, 1);
  EXPECT_EQ(PitchingOuts(f, 0), 3 * f.innings) << "the visitors bat in every inning";
  int homeBatting = PitchingOuts(f, 1);
  EXPECT_GE(homeBatting, 3 * (f.innings - 1));
  EXPECT_LE(homeBatting, 3 * f.innings);
  if (homeBatting < 3 * f.innings) {
    EXPECT_EQ(winner, 0) << "only a home win leaves its last turn short";
  } else {
    EXPECT_EQ(winner, 1) << "a home side that made three outs in its last turn lost";
  }
}

TEST_F(SimGames, BoxScoreAddsUpOverSeveralGames) {
  for (int n = 0; n < 4; ++n) {
    GameFacts f = Play(3 + n, n, 0);
    ExpectBoxScoreAddsUp(f, "game " + std::to_string(n));
  }
}

// Every finished turn at bat ends as an out, a run or a runner left on base
// (a runner who crossed the plate on a play ended by a force out is left on).
TEST_F(SimGames, EveryTurnAtBatEndsAsAnOutARunOrARunnerLeftOn) {
  for (int n = 0; n < 4; ++n) {
    GameFacts f = Play(3 + n, n, 0);
    ExpectBoxScoreAddsUp(f, "game " + std::to_string(n), true);
  }
}

// Waits for headless games to empty the play-event log at the start of every
// play: until then it fills within a few innings, and the double plays of the
// later innings have no catches or throws left to credit.
TEST_F(SimGames, EveryDoublePlayIsCreditedToTwoFieldersOrMore) {
  for (int n = 0; n < 4; ++n) {
    GameFacts f = Play(3 + n, n, 0);
    SCOPED_TRACE("game " + std::to_string(n));
    for (int t = 0; t < 2; ++t) {
      if (f.log[t].doublePlays > 0) {
        EXPECT_GE(f.team[1 - t].dpPlayers, 2) << "batting side " << t;
      }
    }
  }
}

// Waits for the same: while the play-event log is left full from one play to
// the next, the first game of a run does not repeat in the games after it.
// The season moves on with every game (the clubs' rotations turn), so the
// same game is the same seed from the same season.
TEST_F(SimGames, TheSameSeedPlaysTheSameGame) {
  ReloadSeason();
  GameFacts a = Play(17, 1, 0);
  ReloadSeason();
  GameFacts b = Play(17, 1, 0);
  ASSERT_EQ(a.report.ended, 1);
  EXPECT_EQ(a.runs[0], b.runs[0]);
  EXPECT_EQ(a.runs[1], b.runs[1]);
  EXPECT_EQ(a.events, b.events);
  EXPECT_EQ(a.report.steps, b.report.steps);
  EXPECT_EQ(a.innings, b.innings);
  EXPECT_EQ(Count(a.team[0].bat.v[BAT_H]), Count(b.team[0].bat.v[BAT_H]));
  EXPECT_EQ(Count(a.team[1].pit.v[PIT_OUTS]), Count(b.team[1].pit.v[PIT_OUTS]));
}

// The headless pace cut ends the waits between half innings and after the
// last out at once: the same seeded game takes fewer steps and is the same
// game, box score and event log alike.
TEST_F(SimGames, ThePaceCutSavesStepsAndLeavesTheGameAsItWas) {
  const long seeds[] = {3, 11, 29};
  for (long seed : seeds) {
    SCOPED_TRACE(seed);
    GameFacts f[2];
    std::string box[2], log[2];
    for (int cut = 0; cut < 2; ++cut) {
      ReloadSeason();
      Sim_SetPaceWaitsCut(cut);
      f[cut] = Play(seed, 1, 1);
      box[cut] = TempDir::ReadFile("BoxScore.txt");
      log[cut] = TempDir::ReadFile("EventLog");
    }
    Sim_SetPaceWaitsCut(1);
    ASSERT_EQ(f[0].report.ended, 1);
    ASSERT_EQ(f[1].report.ended, 1);
    // At least the game over's wait and one step of every half inning's.
    EXPECT_LT(f[1].report.steps, f[0].report.steps - 100 - 2 * f[0].innings);
    ASSERT_NE(box[0].find("FINAL"), std::string::npos);
    EXPECT_TRUE(box[0] == box[1]) << "the box score changed";
    EXPECT_FALSE(log[0].empty());
    EXPECT_TRUE(log[0] == log[1]) << "the event log changed";
    EXPECT_EQ(f[0].runs[0], f[1].runs[0]);
    EXPECT_EQ(f[0].runs[1], f[1].runs[1]);
  }
}

TEST_F(SimGames, AGameWithFilesLeavesItsThreeFiles) {
  std::remove("BoxScore.txt");
  std::remove("GameSummary.txt");
  std::remove("EventLog");
  GameFacts f = Play(5, 2, 1);
  ASSERT_EQ(f.report.ended, 1);
  ExpectBoxScoreAddsUp(f, "game with files");

  struct stat st {};
  ASSERT_EQ(stat("EventLog", &st), 0);
  EXPECT_EQ(static_cast<long>(st.st_size), static_cast<long>(f.events) * GAME_EVENT_BYTES);
  std::string summary = TempDir::ReadFile("GameSummary.txt");
  EXPECT_NE(summary.find("End of game."), std::string::npos);
  std::string box = TempDir::ReadFile("BoxScore.txt");
  ASSERT_NE(box.find("FINAL"), std::string::npos);
  // The line score's totals: runs, hits and errors of both clubs.
  for (int t = 1; t >= 0; --t) {
    char totals[32];
    std::snprintf(totals, sizeof totals, "  %3i%3i%3i\r\n", f.team[t].lineRuns, f.team[t].lineHits,
                  f.team[t].lineErrors);
    EXPECT_NE(box.find(totals), std::string::npos) << "line score of team " << t << ": " << totals;
  }
  EXPECT_NE(box.find("Player of the Game"), std::string::npos);
}

}  // namespace

// An exhibition is played in the home club's own park, as its season games
// are, whatever park the game before was played in: a run of exhibitions
// plays in the parks of its pairings, not in one.
TEST_F(SimGames, AnExhibitionIsPlayedInTheHomeClubsPark) {
  std::set<int> parks;
  for (int home = 0; home < season_->numTeams; ++home) {
    SCOPED_TRACE(testing::Message() << "home " << home);
    g_Game->park.stadiumIndex = STADIUM_COUNT - 1;
    ASSERT_EQ(Sim_SetupExhibition(season_, home, (home + 1) % season_->numTeams), 1);
    int club = season_->teams[home].clubIndex;
    ASSERT_GE(club, 0);
    ASSERT_LT(club, PARK_HOME_PARKS);
    EXPECT_EQ(g_Game->park.stadiumIndex, club);
    parks.insert(g_Game->park.stadiumIndex);
  }
  EXPECT_EQ(static_cast<int>(parks.size()), season_->numTeams);
}

// The exhibitions of a run without named clubs: the pairings follow the seed
// (the same seed the same pairings, another seed others), cover the league
// and never set a club against itself.
TEST(SimPairings, FollowTheSeedAndVary) {
  const int teams = 30, games = 60;
  struct Case {
    long seedA, seedB;
  };
  const Case cases[] = {{1, 2}, {7, 8}, {2147483646L, 12345}};
  for (const Case& c : cases) {
    std::set<std::pair<int, int>> pairs;
    std::set<int> clubs;
    int same = 0;
    for (int n = 0; n < games; ++n) {
      int h = -1, v = -1, h2 = -1, v2 = -1, hb = -1, vb = -1;
      Sim_ExhibitionPairing(c.seedA, n, teams, &h, &v);
      Sim_ExhibitionPairing(c.seedA, n, teams, &h2, &v2);
      Sim_ExhibitionPairing(c.seedB, n, teams, &hb, &vb);
      EXPECT_EQ(h, h2);
      EXPECT_EQ(v, v2);
      ASSERT_GE(h, 0);
      ASSERT_LT(h, teams);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, teams);
      EXPECT_NE(h, v);
      pairs.insert({h, v});
      clubs.insert(h);
      clubs.insert(v);
      same += h == hb && v == vb ? 1 : 0;
    }
    EXPECT_GE(pairs.size(), 50u) << "seed " << c.seedA;
    EXPECT_GE(clubs.size(), 25u) << "seed " << c.seedA;
    EXPECT_LE(same, 3) << "seeds " << c.seedA << " and " << c.seedB;
  }
  int h = 5, v = 5;
  Sim_ExhibitionPairing(3, 0, 1, &h, &v);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(v, 0);
}

namespace {

// Keys by their place on the keyboard (SDL scan codes).
enum {
  SCAN_RETURN = 40,
  SCAN_DELETE = 76,
  SCAN_RIGHT = 79,
  SCAN_LEFT = 80,
  SCAN_DOWN = 81,
  SCAN_UP = 82,
  SCAN_KP_MINUS = 86,
  SCAN_KP_PLUS = 87,
  SCAN_KP_0 = 98,
};

void InjectKey(int scanCode, bool down) {
  EventRecord e = {};
  e.kind = down ? EVENT_KEY_DOWN : EVENT_KEY_UP;
  e.scanCode = scanCode;
  Events_Inject(&e);
}

// A key pressed now and let go a few steps later.
struct Tap {
  int scanCode = 0;
  int upAt = -1;
};

// What the scripted player did, as the game took it.
struct PlayerTally {
  int pitchesChosen = 0;
  std::set<int> pitchTypes;
  int bunts = 0;
  int manageOpened = 0;
  int throws = 0;
  uint32_t held = 0;
};

// The player at the keyboard, who plays the home side. Between pitches he
// holds a direction for the pitch and presses Return; during a pitch he aims
// it with a direction; at bat he swings with Return and now and then bunts
// with keypad +; in the field he throws with Return toward the held base;
// his runners go with keypad 0. Once, in the fourth inning, he manages a
// batter from the menu and leaves it with its back key.
class KeyboardPlayer {
 public:
  void Step(int step) {
    GameState* g = g_Game;
    Release(step);
    TeamGame* me = &g->teams[0];
    bool fielding = g->fieldingTeam == me, menus = g->playState == PS_MENUS;
    bool pitchBegins = g->playState == PS_PITCH && lastState_ != PS_PITCH;
    lastState_ = g->playState;
    if (managing_) {
      Manage(step);
      return;
    }
    // He hands his side to the manager before the pitch's decisions begin,
    // so that the manager's waiting time gives him the moment to open it.
    bool beforeMenus = g->playState == PS_PRE_AT_BAT || g->playState == PS_POST_PITCH;
    if (beforeMenus && !fielding && g->inning == 4 && tally.manageOpened == 0) {
      BecomeManager(me, 1);
      managing_ = true;
      seenMenus_ = false;
      return;
    }
    if (menus && fielding && g->bDefenseMenusDone == 0) {
      if (step % 8 == 0) {
        Hold(kPitchKeys[choice_++ % 4]);
        Press(SCAN_RETURN, step);
      }
      return;
    }
    // The pitch and the swing are aimed; his fielders run to the ball alone.
    bool inPlay = fielding && g_Ball.battedBall != 0;
    if (!menus && !inPlay) Hold(step / 200 % 2 == 0 ? SCAN_LEFT : SCAN_UP);
    if (inPlay && !thrown_ && g_Ball.fielded == 0) Hold(0);
    if (!fielding && pitchBegins) {
      // Every seventh pitch a bunt, the others a swing a little later.
      bool bunt = ++pitchesSeen_ % 7 == 3;
      Press(bunt ? SCAN_KP_PLUS : SCAN_RETURN, step + (bunt ? 2 : 14));
      if (bunt) tally.bunts++;
    }
    // He delivers with Return, aimed by the held direction.
    if (fielding && g->playState == PS_PRE_PITCH && step % 12 == 0) Press(SCAN_RETURN, step);
    // One throw a play, to first base, once his fielder has the ball.
    if (pitchBegins) thrown_ = false;
    if (fielding && !menus && g_Ball.fielded != 0 && !thrown_) {
      Hold(SCAN_RIGHT);
      Press(SCAN_RETURN, step + 2);
      thrown_ = true;
      tally.throws++;
    }
    if (step % 90 == 30 && !fielding) Press(SCAN_KP_0, step);
  }

  // What reached the game this step.
  void Tally() {
    GameState* g = g_Game;
    tally.held |= g_Pads[g->teams[0].padIndex].held;
    if (g_BetweenPitch.humanPitch != 0) {
      tally.pitchesChosen++;
      tally.pitchTypes.insert(g_BetweenPitch.humanPitch);
      g_BetweenPitch.humanPitch = 0;
    }
  }

  void LetGo() {
    for (const Tap& t : taps_)
      if (t.down) InjectKey(t.scanCode, false);
    taps_.clear();
    Hold(0);
  }

  PlayerTally tally;

 private:
  struct Tap {
    int scanCode;
    int at;  // the step it goes down; up four steps later
    bool down;
  };
  static constexpr int kPitchKeys[4] = {0, SCAN_RIGHT, SCAN_LEFT, SCAN_DOWN};

  void Press(int scanCode, int at) { taps_.push_back({scanCode, at, false}); }
  void Hold(int scanCode) {
    if (held_ == scanCode) return;
    if (held_ != 0) InjectKey(held_, false);
    held_ = scanCode;
    if (held_ != 0) InjectKey(held_, true);
  }
  void Release(int step) {
    std::vector<Tap> left;
    for (Tap t : taps_) {
      if (!t.down && step >= t.at) {
        InjectKey(t.scanCode, true);
        t.down = true;
      } else if (t.down && step >= t.at + 4) {
        InjectKey(t.scanCode, false);
        continue;
      }
      left.push_back(t);
    }
    taps_ = left;
  }
  // The menu opens on Return (button 2 of a manager), stays a while and is
  // left with the back key: Delete in the menu keys, keypad + in play.
  void Manage(int step) {
    GameState* g = g_Game;
    if (AtBat_ManageMenuOpen()) {
      if (++openSteps_ == 1) tally.manageOpened++;
      if (openSteps_ % 20 == 19) Press(openSteps_ % 40 == 19 ? SCAN_DELETE : SCAN_KP_PLUS, step);
      return;
    }
    if (openSteps_ > 0 || (g->playState != PS_MENUS && seenMenus_)) {
      BecomeManager(&g->teams[0], 0);
      managing_ = false;
      return;
    }
    if (g->playState == PS_MENUS) seenMenus_ = true;
    if (seenMenus_ && step % 10 == 0) Press(SCAN_RETURN, step);
  }
  // A manager's side has every computer switch on; his own come back after.
  void BecomeManager(TeamGame* t, int on) {
    t->manageOnly = on;
    for (int c = CTRL_CPU_PITCHES; c <= CTRL_AUTO_RUNNING; c++) {
      if (on) ownSwitches_[c] = t->controlSettings[c];
      t->controlSettings[c] = on ? 1 : ownSwitches_[c];
    }
  }

  std::vector<Tap> taps_;
  int held_ = 0;
  int choice_ = 0;
  int pitchesSeen_ = 0;
  int lastState_ = PS_NONE;
  int openSteps_ = 0;
  bool managing_ = false;
  bool seenMenus_ = false;
  bool thrown_ = false;
  int32_t ownSwitches_[CTRL_AUTO_RUNNING + 1] = {};
};

// The run directory's art, the software back-end and its options beside the
// suite's roster sets: the engine starts as the program starts it.
// The suite's own animations and tasks stay: the other art folders join them.
// The run's models and uniforms join the suite's animations too: the
// program stays in its own folder while it loads them (it used to be left
// in the run directory after the dust textures, whose folder here is a
// link, and found them there).
void LinkRunData() {
  std::vector<std::string> names = {"Art/Frontend", "Art/Misc", "Art/Overlays", "Art/Stadiums", "qp_kern_sw.dll",
                                    "gfxopts.bin"};
  std::filesystem::create_directories("Art/Animations");
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(VRNL_TEST_RUN_DIR) + "/Art/Animations"))
    names.push_back("Art/Animations/" + entry.path().filename().string());
  for (const std::string& name : names) {
    if (access(name.c_str(), F_OK) == 0) continue;
    std::string from = std::string(VRNL_TEST_RUN_DIR) + "/" + name;
    ASSERT_EQ(symlink(from.c_str(), name.c_str()), 0) << name;
  }
}

}  // namespace

// The home side is played by a person at the keyboard: the program's engine
// is started with its modules, his keys go in as the window system's key
// events drained by the program's event loop, the keyboard device reads them
// and the pads carry them into the shown game, stepped by the LOGIC timer,
// which the computer plays against him to its end.
TEST_F(SimGames, AKeyboardPlayerPlaysAWholeGameAgainstTheComputer) {
  LinkRunData();
  // The engine makes its own game record and frees it, with the statistics,
  // at its shutdown; the suite's are made again after.
  Game_FreeRecord();
  Shell_Reset();
  g_Flow = FlowGlobals{};
  Actor_ClearAll();
  Clock_UseManual(1000);
  Timer_InitAll();
  ASSERT_EQ(Engine_StartUp(), 1);
  Random_SetSeed(RANDOM_GAME, 4242);
  Random_SetSeed(RANDOM_SOUND, 4243);
  int teams[2] = {1, 0};
  ASSERT_EQ(Season_SetupGame(g_Game, season_, teams, GAME_KIND_EXHIBITION), 1);
  GameSetup_GiveHumanSides(1, 0);
  ASSERT_EQ(g_Game->teams[0].humanControl, 1);
  ASSERT_GE(g_Game->teams[0].inputDevice, 0) << "the keyboard is a device";
  // A script cannot steer a fielder to the ball: the computer runs him
  // there, and the throw is the player's.
  g_Game->teams[0].controlSettings[CTRL_AUTO_FIELDING] = 1;
  g_Flow.headless = 0;
  g_Flow.noGameFiles = 1;
  GameEngineStart();
  ASSERT_EQ(g_Shell.gameSceneBuilt, 1);
  g_Shell.appState = APP_STATE_GAME;
  g_Shell.logicCommand = LOGIC_NEW_GAME;
  g_Shell.logicStepResult = FLOW_CONTINUE;
  KeyboardPlayer player;
  int steps = 0;
  for (; steps < Sim_StepLimit() && g_Shell.appState == APP_STATE_GAME; ++steps) {
    player.Step(steps);
    App_PumpMessages();
    Clock_AdvanceMs(SIM_STEP_MS);
    Timer_UpdateAll();
    player.Tally();
  }
  player.LetGo();
  App_PumpMessages();
  GameFacts f;
  f.report.ended = g_Shell.endReason == END_REASON_GAME_OVER ? 1 : 0;
  f.innings = g_Game->inning;
  f.endBattingSide = g_Game->battingSide;
  f.endOuts = g_Game->outs;
  f.runs[0] = g_Game->runs[0];
  f.runs[1] = g_Game->runs[1];
  f.onBaseAtEnd = 0;
  for (const RunnerRecord& r : g_Runners) f.onBaseAtEnd += r.active && r.base >= 1 && r.base <= 3;
  ReadLog(&f);
  for (int t = 0; t < 2; ++t) AddTeam(&f.team[t], g_Game->teams[t]);
  SCOPED_TRACE("steps " + std::to_string(steps) + " inning " + std::to_string(f.innings) + " state " +
               std::to_string(g_Game->playState));
  GameLog_Discard();
  // The game has just ended and the front end has not had its pass: the
  // shut-down itself tears the game down, overlays and all (the sanitizer's
  // leak check of a shuffled run sees any it leaves).
  Engine_ShutDown();
  Timer_ClearAll();
  Clock_UseReal();
  Shell_Reset();
  g_Flow = FlowGlobals{};
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  ReloadSeason();

  const PlayerTally& t = player.tally;
  EXPECT_EQ(f.report.ended, 1);
  EXPECT_GE(t.pitchesChosen, 60) << "he pitched his side's innings";
  EXPECT_GE(t.pitchTypes.size(), 2u) << "and chose among his pitches";
  EXPECT_GT(t.bunts, 0);
  EXPECT_GT(t.throws, 0);
  EXPECT_EQ(t.manageOpened, 1);
  EXPECT_NE(t.held & PAD_BUTTON2, 0u);
  EXPECT_NE(t.held & PAD_BUTTON3, 0u);
  EXPECT_NE(t.held & PAD_BUTTON4, 0u);
  EXPECT_NE(t.held & (PAD_LEFT | PAD_UP), 0u);
  ExpectBoxScoreAddsUp(f, "keyboard player");
}
