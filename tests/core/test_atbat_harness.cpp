// Computer at-bats played whole on the game step: real games between two
// computer sides of the data kit's roster set, stepped on the manual clock.
// Every plate appearance of such a game is drawn before its first pitch;
// the pitch model, the computer batter and the ball must then carry that
// plan out pitch by pitch, and the plans themselves must follow the matchup
// odds of the players who met. The games are played once for the suite and
// each test reads what was recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/manager.h"
#include "core/game_reset.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/pitch_bat.h"
#include "core/pitch_model.h"
#include "core/pitch_select.h"
#include "core/random.h"
#include "core/target.h"
#include "core/game_clock.h"
#include "core/timer.h"
#include "datakit/anim_kit.h"
#include "datakit/roster_kit.h"
#include "datakit/schedule_kit.h"
#include "datakit/task_kit.h"
#include "datakit/tune_writer.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/player.h"
#include "league/season.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "platform/clock.h"
#include "platform/path.h"
#include "tests/support/game_kit.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int kGames = 4;
constexpr long kSeed = 3;
constexpr int kStepMs = 33;
constexpr int kMaxSteps = 200000;  // far beyond any game (about 40,000 steps); a stuck game stops here

// What a pitch the plan decided came to.
enum PitchEnd { END_NONE, END_BALL, END_CALLED_STRIKE, END_SWINGING_STRIKE, END_FOUL, END_IN_PLAY, END_HIT_BATTER };

struct PitchRecord {
  int planned = -1;      // PlanOutcome, -1 when the plan did not decide it
  int planResult = 0;    // the at-bat's planned result
  int launched = -1;     // contact plan's result when the ball was batted
  int end = END_NONE;
  int caughtFoul = 0;    // a batted ball caught in the air over foul ground
  int balls = 0, strikes = 0;
};

// Whole plate appearances: 0 strikeout, 1 walk, 19 hit by pitch, 3-6 a hit,
// 7 an out in play.
enum { KIND_K, KIND_WALK, KIND_HBP, KIND_SINGLE, KIND_XBH, KIND_HR, KIND_OUT, KINDS };
const char* const kKindNames[KINDS] = {"K", "BB", "HBP", "1B", "2B/3B", "HR", "out"};

int KindOfPlan(int result) {
  switch (result) {
    case 0: return KIND_K;
    case 1: return KIND_WALK;
    case PR_HIT_BY_PITCH: return KIND_HBP;
    case PR_SINGLE: return KIND_SINGLE;
    case PR_DOUBLE: case PR_TRIPLE: return KIND_XBH;
    case PR_HOME_RUN: return KIND_HR;
    default: return KIND_OUT;
  }
}

// The kind of a finished plate appearance from what it booked; -1 when it
// booked none (the inning ended with a runner caught on the bases).
int KindOfLine(const BattingTotals& d) {
  if (d.v[BAT_K] > 0.5f) return KIND_K;
  if (d.v[BAT_BB] > 0.5f) return KIND_WALK;
  if (d.v[BAT_HBP] > 0.5f) return KIND_HBP;
  if (d.v[BAT_HR] > 0.5f) return KIND_HR;
  if (d.v[BAT_2B] > 0.5f || d.v[BAT_3B] > 0.5f) return KIND_XBH;
  if (d.v[BAT_H] > 0.5f) return KIND_SINGLE;
  if (d.v[BAT_AB] > 0.5f) return KIND_OUT;
  return -1;
}

struct PlateAppearance {
  int planned = -1;  // kind of the plan in force at its last pitch
  int actual = -1;
  int playCall = 0;  // an offensive play call overrode the plan on some pitch
  int foulNotFoul = 0;  // a planned foul was launched but ended fair or caught
  int lastPlanned = 0;  // the plan decided the appearance's last pitch
  // The last batted ball of the plate appearance: the planned result code,
  // its air flag and planned landing, and when and where a fielder first
  // had it (seconds after contact; -1 when no fielder did).
  int result = -1, air = 0;
  float landX = 0, landZ = 0, hang = 0;
  float fieldTime = -1, fieldX = 0, fieldZ = 0;
  int fielder = -1;
  // The matchup odds of the batter and pitcher per plate appearance.
  float expectK = 0, expectWalk = 0, expectHits = 0, expectHr = 0;
};

struct Recording {
  std::vector<PitchRecord> pitches;
  std::vector<PlateAppearance> appearances;
  int gamesEnded = 0;
};

BattingTotals GameLine(const PlayerRecord* p) {
  BattingTotals t{};
  if (p != nullptr) StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  return t;
}

// Steps one game and records its pitches and plate appearances.
class GameRecorder {
 public:
  explicit GameRecorder(Recording* out) : out_(out) {}

  // Before a step: the plan as it stands before the pitch is released.
  void BeforeStep(const GameState* g) {
    if (g->playState != PS_PRE_PITCH || g->nextPlayState == PS_PITCH) return;
    plan_ = g_AtBatPlan;
    planActive_ = PB_PlanActive();
    offense_ = Manager_GetOffensePlay();
    balls_ = g->balls;
    strikes_ = g->strikes;
  }

  void AfterStep(GameState* g, int finished) {
    int entered = g->stateChanged == 1;
    if (entered && g->prevPlayState == PS_PITCH && inPitch_) ClosePitch();
    if (entered && g->playState == PS_PITCH) OpenPitch();
    if (inPitch_) WatchPitch();
    if (entered && g->playState == PS_PRE_AT_BAT) {
      CloseAppearance();
      OpenAppearance(g);
    }
    if (finished) CloseAppearance();
  }

 private:
  void OpenAppearance(GameState* g) {
    batter_ = Game_GetCurrentBatter(g);
    before_ = GameLine(batter_);
    pa_ = PlateAppearance{};
    PlayerRecord* pitcher = Game_GetFieldingPitcher(g);
    if (batter_ != nullptr && pitcher != nullptr) {
      float park[PARK_FACTORS];
      float odds[PB_RATES];
      PB_GameParkFactors(g, park);
      PB_MatchupOdds(pitcher, batter_, park, odds);
      pa_.expectK = odds[PB_RATE_K] / 600.0f;
      pa_.expectWalk = odds[PB_RATE_W] / 600.0f;
      pa_.expectHits = odds[PB_RATE_H] / 600.0f;
      pa_.expectHr = odds[PB_RATE_HR] / 600.0f;
    }
  }

  void CloseAppearance() {
    if (batter_ == nullptr) return;
    BattingTotals after = GameLine(batter_);
    BattingTotals d{};
    for (int i = 0; i < BATTING_TOTALS; ++i) d.v[i] = after.v[i] - before_.v[i];
    pa_.actual = KindOfLine(d);
    if (pa_.actual >= 0 && pa_.planned >= 0) out_->appearances.push_back(pa_);
    batter_ = nullptr;
  }

  void OpenPitch() {
    inPitch_ = 0;
    // A pickoff throw is no pitch; the plan waits for the next one.
    if (g_Flow.pitchResult == PR_PICKOFF) return;
    inPitch_ = 1;
    pitch_ = PitchRecord{};
    pitch_.balls = balls_;
    pitch_.strikes = strikes_;
    int code = PB_GetLocationCode();
    int waste = code == 0 || code == 1;  // a pitchout cancels the plan
    int followed = offense_ == 0 || offense_ == 14;
    if (!followed) pa_.playCall = 1;
    if (planActive_ && followed && !waste) {
      pitch_.planned = plan_.outcomes[plan_.currentPitch];
      pitch_.planResult = plan_.result;
    }
    if (planActive_ && !waste) pa_.planned = KindOfPlan(plan_.result);
    pa_.lastPlanned = planActive_ && followed && !waste;
  }

  void WatchPitch() {
    if (pitch_.end == END_IN_PLAY && pa_.fieldTime < 0.0f && g_Ball.holder >= 0 && g_Ball.holder <= 8) {
      pa_.fieldTime = g_Clock.gameTime - g_Ball.contactTime;
      pa_.fieldX = g_Ball.position.x;
      pa_.fieldZ = g_Ball.position.z;
      pa_.fielder = g_Ball.holder;
    }
    if (pitch_.end != END_NONE) return;
    if (g_Ball.battedBall == 1) {
      int result = 0, air = 0;
      PB_GetContactPlan(nullptr, &result, &air);
      pitch_.launched = result;
      pitch_.end = END_IN_PLAY;
      pa_.result = result;
      pa_.air = air;
      Target_GetLaunch(&pa_.hang, &pa_.landX, &pa_.landZ);
      pa_.fieldTime = -1.0f;
      pa_.fielder = -1;
    } else if (g_Ball.reachedCatcher == 1) {
      int swung = g_PitchInput.swingFlag == 1 || (g_PitchInput.swinging && !g_PitchInput.checkSwing);
      int ball = g_Flow.pitchResult == PITCH_RESULT_BALL;
      pitch_.end = ball ? END_BALL : (swung ? END_SWINGING_STRIKE : END_CALLED_STRIKE);
    } else if (g_Flow.pitchResult == PITCH_RESULT_HIT_BATTER) {
      pitch_.end = END_HIT_BATTER;
    }
  }

  void ClosePitch() {
    inPitch_ = 0;
    if (pitch_.end == END_IN_PLAY && g_Ball.foulBall == 1) pitch_.end = END_FOUL;
    const Vec3& land = g_Ball.landingWind;
    pitch_.caughtFoul = pitch_.end == END_IN_PLAY && g_Ball.phase == BALL_HELD && !g_Ball.touchedGround &&
                        (land.x < 0.0f || land.z < 0.0f);
    if (pitch_.planned == PLAN_FOUL && pitch_.end != END_FOUL) pa_.foulNotFoul = 1;
    out_->pitches.push_back(pitch_);
  }

  Recording* out_;
  AtBatPlan plan_{};
  int planActive_ = 0, offense_ = 0, balls_ = 0, strikes_ = 0;
  int inPitch_ = 0;
  PitchRecord pitch_;
  PlayerRecord* batter_ = nullptr;
  BattingTotals before_{};
  PlateAppearance pa_;
};

// The data kit's roster set, loaded once per suite, and whole games played
// on it from a seed of their own.
class HarnessWorld : public ::testing::Test {
 protected:
  static void OpenWorld() {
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

  static void CloseWorld() {
    // Nothing may keep pointing into the players of the record freed here.
    GameStats_ResetGameWords();
    PB_ModelResetForBatter(nullptr);
    PB_PlanCancel();
    Game_FreeRecord();
    GameReset_All();
    StatsDB_FreeAll();
    if (season_ != nullptr) Season_Free(season_);
    delete season_;
    season_ = nullptr;
    if (savedCwd_[0] != '\0') Path_SetCurrentDir(savedCwd_);
    delete kit_;
    kit_ = nullptr;
  }

  // Games played as a fresh program plays them from the seed, whatever ran
  // before; game n pairs clubs 2n and 2n + 1.
  static void PlayGames(long seed, int games, int firstGame, Recording* rec) {
    GameReset_All();
    Random_SetSeed(RANDOM_GAME, static_cast<int32_t>(seed));
    Random_SetSeed(RANDOM_SOUND, static_cast<int32_t>(seed) + 1);
    for (int n = 0; n < games; ++n) PlayGame(firstGame + n, rec);
  }

  static void PlayGame(int n, Recording* rec) {
    int h = (2 * n + 1) % season_->numTeams;
    int v = (2 * n) % season_->numTeams;
    int teams[2] = {h, v};
    ASSERT_EQ(Season_SetupGame(g_Game, season_, teams, GAME_KIND_EXHIBITION), 1);
    GameState* g = g_Game;
    Clock_UseManual(1000);
    Timer_InitAll();
    Timer_Create(TIMER_COUNTUP, 0, nullptr, "SYSTIME");
    g_Flow.headless = 1;
    g_Flow.noGameFiles = 1;
    Ballpark_Setup(g);
    Game_Start();
    GameRecorder recorder(rec);
    int mode = LOGIC_NEW_GAME;
    for (int step = 0; step < kMaxSteps; ++step) {
      Clock_AdvanceMs(kStepMs);
      Timer_UpdateAll();
      recorder.BeforeStep(g);
      int r = Flow_GameTick(mode);
      int over = r == FLOW_GAME_OVER || r == FLOW_QUIT;
      recorder.AfterStep(g, over);
      if (over) {
        rec->gamesEnded += r == FLOW_GAME_OVER;
        break;
      }
      mode = r == FLOW_SUBSTITUTION ? LOGIC_AFTER_SCREEN : LOGIC_NORMAL;
      if (r == FLOW_SUBSTITUTION) g_Flow.leaveForScreen = 0;
    }
    g_Flow.headless = 0;
    g_Flow.noGameFiles = 0;
    GameLog_Discard();
    Timer_ClearAll();
    Clock_UseReal();
    // The next game starts from empty game lines.
    for (TeamGame& t : g->teams)
      for (PlayerRecord& p : t.roster)
        if (p.playerId >= 0) StatsDB_PostGame(p.playerId, t.teamIndex, 9000);
  }

  static TempDir* kit_;
  static Season* season_;
  static char savedCwd_[4096];
};

TempDir* HarnessWorld::kit_ = nullptr;
Season* HarnessWorld::season_ = nullptr;
char HarnessWorld::savedCwd_[4096] = "";

class AtBatHarness : public HarnessWorld {
 protected:
  static void SetUpTestSuite() {
    OpenWorld();
    rec_ = new Recording();
    PlayGames(kSeed, kGames, 0, rec_);
  }

  static void TearDownTestSuite() {
    delete rec_;
    rec_ = nullptr;
    CloseWorld();
  }

  // Pitches the plan decided, by planned outcome: how many, and how many
  // ended as planned.
  static void PitchFidelity(int planned, int* total, int* kept) {
    *total = *kept = 0;
    for (const PitchRecord& p : rec_->pitches) {
      if (p.planned != planned) continue;
      ++*total;
      int ok = 0;
      switch (planned) {
        case PLAN_BALL: ok = p.end == END_BALL; break;
        case PLAN_CALLED_STRIKE: ok = p.end == END_CALLED_STRIKE; break;
        case PLAN_SWINGING_STRIKE: ok = p.end == END_SWINGING_STRIKE; break;
        // What the ball makes of the foul it is handed is judged apart.
        case PLAN_FOUL: ok = (p.end == END_FOUL || p.end == END_IN_PLAY) && p.launched == PR_FOUL; break;
        case PLAN_IN_PLAY:
          ok = p.planResult == PR_HIT_BY_PITCH ? p.end == END_HIT_BATTER
                                               : (p.end == END_IN_PLAY || p.end == END_FOUL) &&
                                                     p.launched == p.planResult;
          break;
        default: break;
      }
      *kept += ok;
    }
  }

  static Recording* rec_;
};

Recording* AtBatHarness::rec_ = nullptr;

TEST_F(AtBatHarness, SeveralHundredPlateAppearancesArePlayed) {
  EXPECT_GE(rec_->appearances.size(), 200u);
  EXPECT_GE(rec_->pitches.size(), 3 * rec_->appearances.size());
}

// Every game reaches its end, none stopped at the step limit.
TEST_F(AtBatHarness, AllGamesRunToTheirEnd) { EXPECT_EQ(rec_->gamesEnded, kGames); }

// Each planned pitch outcome is what happens on the field: the call, the
// swing and the batted ball the contact plan hands to the ball.
TEST_F(AtBatHarness, EveryPlannedPitchEndsAsPlanned) {
  const struct {
    int planned;
    const char* name;
  } kCases[] = {{PLAN_BALL, "ball"},
                {PLAN_CALLED_STRIKE, "called strike"},
                {PLAN_SWINGING_STRIKE, "swinging strike"},
                {PLAN_FOUL, "foul"},
                {PLAN_IN_PLAY, "ball in play"}};
  for (const auto& c : kCases) {
    int total = 0, kept = 0;
    PitchFidelity(c.planned, &total, &kept);
    SCOPED_TRACE(c.name);
    EXPECT_GE(total, 20) << "too few pitches to judge";
    // A pitch may still get away from the plan in rare play situations;
    // one in a hundred is the most that is let pass.
    EXPECT_GE(kept, total - total / 100 - 1) << kept << " of " << total << " as planned";
  }
}

// Whole plate appearances: planned strikeouts and walks end as such, and
// planned balls in play are put in play.
TEST_F(AtBatHarness, PlannedStrikeoutsWalksAndBallsInPlayHappen) {
  int plannedK = 0, keptK = 0, plannedWalk = 0, keptWalk = 0, plannedInPlay = 0, keptInPlay = 0;
  long table[KINDS][KINDS] = {};
  for (const PlateAppearance& pa : rec_->appearances) {
    table[pa.planned][pa.actual]++;
    // A play call lets the batter act on his own. A foul the ball turned
    // into something else is judged on its own below.
    if (pa.playCall || pa.foulNotFoul) continue;
    int inPlay = pa.actual >= KIND_SINGLE;
    if (pa.planned == KIND_K) {
      ++plannedK;
      keptK += pa.actual == KIND_K;
    } else if (pa.planned == KIND_WALK || pa.planned == KIND_HBP) {
      ++plannedWalk;
      keptWalk += pa.actual == KIND_WALK || pa.actual == KIND_HBP;
    } else {
      ++plannedInPlay;
      keptInPlay += inPlay;
    }
  }
  // What became of each planned kind, for the record: a ball in play's
  // outcome also rests on its landing point and on the fielders.
  std::string text = "planned \\ booked";
  for (const char* n : kKindNames) text += std::string("\t") + n;
  for (int i = 0; i < KINDS; ++i) {
    text += std::string("\n") + kKindNames[i];
    for (int j = 0; j < KINDS; ++j) text += "\t" + std::to_string(table[i][j]);
  }
  std::printf("%s\n", text.c_str());
  ASSERT_GE(plannedK, 20);
  ASSERT_GE(plannedWalk, 5);
  EXPECT_GE(keptK, plannedK - plannedK / 50 - 1) << keptK << " of " << plannedK << " strikeouts";
  EXPECT_GE(keptWalk, plannedWalk - plannedWalk / 50 - 1) << keptWalk << " of " << plannedWalk << " walks";
  EXPECT_GE(keptInPlay, plannedInPlay - plannedInPlay / 50 - 1)
      << keptInPlay << " of " << plannedInPlay << " balls in play";
}

// A planned foul, handed to the ball as a foul, must stay one: it must not
// come down fair, nor leave the park over fair ground as a home run. A foul
// fly caught in the air is a foul too, and an out.
TEST_F(AtBatHarness, PlannedFoulsStayFoul) {
  int total = 0, kept = 0;
  for (const PitchRecord& p : rec_->pitches) {
    if (p.planned != PLAN_FOUL || p.launched != PR_FOUL) continue;
    ++total;
    kept += p.end == END_FOUL || p.caughtFoul;
  }
  ASSERT_GE(total, 20);
  EXPECT_EQ(kept, total);
}

// The plans follow the players' matchup odds: over all plate appearances
// the planned strikeouts, walks (with hit batters), hits and home runs stay
// within four standard deviations of what the odds expect.
TEST_F(AtBatHarness, PlansFollowTheMatchupOdds) {
  double expect[4] = {0, 0, 0, 0}, var[4] = {0, 0, 0, 0};
  long planned[4] = {0, 0, 0, 0};
  for (const PlateAppearance& pa : rec_->appearances) {
    const float p[4] = {pa.expectK, pa.expectWalk, pa.expectHits, pa.expectHr};
    for (int i = 0; i < 4; ++i) {
      expect[i] += p[i];
      var[i] += p[i] * (1.0 - p[i]);
    }
    planned[0] += pa.planned == KIND_K;
    planned[1] += pa.planned == KIND_WALK || pa.planned == KIND_HBP;
    planned[2] += pa.planned == KIND_SINGLE || pa.planned == KIND_XBH || pa.planned == KIND_HR;
    planned[3] += pa.planned == KIND_HR;
  }
  const char* names[4] = {"strikeouts", "walks", "hits", "home runs"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_GT(expect[i], 1.0);
    EXPECT_LE(std::fabs(planned[i] - expect[i]), 4.0 * std::sqrt(var[i]) + 1.0)
        << planned[i] << " planned, " << expect[i] << " expected";
  }
}

// What the field makes of each planned result, over games from several
// seeds: the booked kind of every plate appearance against its plan.
class AtBatResultMatrix : public HarnessWorld {
 protected:
  static constexpr long kSeeds[] = {5, 17, 29, 41};
  static constexpr int kGamesPerSeed = 10;

  static void SetUpTestSuite() {
    OpenWorld();
    rec_ = new Recording();
    int first = 0;
    for (long seed : kSeeds) {
      PlayGames(seed, kGamesPerSeed, first, rec_);
      first += kGamesPerSeed;
    }
    // A play call lets the batter act on his own, and a pitch after a
    // pitchout (which cancels the plan) is his own too: outside the plan.
    for (const PlateAppearance& pa : rec_->appearances)
      if (!pa.playCall && pa.lastPlanned) table_[pa.planned][pa.actual]++;
    std::string text = "planned \\ booked";
    for (const char* n : kKindNames) text += std::string("\t") + n;
    for (int i = 0; i < KINDS; ++i) {
      text += std::string("\n") + kKindNames[i];
      for (int j = 0; j < KINDS; ++j) text += "\t" + std::to_string(table_[i][j]);
    }
    std::printf("%s\n", text.c_str());
    if (std::getenv("VRNL_ATBAT_DETAIL") != nullptr) PrintDetail();
  }

  static void TearDownTestSuite() {
    delete rec_;
    rec_ = nullptr;
    CloseWorld();
  }

  static void PrintDetail() {
    for (const PlateAppearance& pa : rec_->appearances) {
      if (pa.planned < KIND_SINGLE || pa.result < 0) continue;
      std::printf("D %s>%s res %d air %d land %.0f %.0f hang %.2f field %.2f at %.0f %.0f by %d\n",
                  kKindNames[pa.planned], kKindNames[pa.actual], pa.result, pa.air, pa.landX, pa.landZ, pa.hang,
                  pa.fieldTime, pa.fieldX, pa.fieldZ, pa.fielder);
    }
  }

  static long Planned(int kind) {
    long n = 0;
    for (int j = 0; j < KINDS; ++j) n += table_[kind][j];
    return n;
  }

  static Recording* rec_;
  static long table_[KINDS][KINDS];
};

constexpr long AtBatResultMatrix::kSeeds[];
Recording* AtBatResultMatrix::rec_ = nullptr;
long AtBatResultMatrix::table_[KINDS][KINDS] = {};

TEST_F(AtBatResultMatrix, AllGamesRunToTheirEnd) {
  EXPECT_EQ(rec_->gamesEnded, static_cast<int>(sizeof kSeeds / sizeof kSeeds[0]) * kGamesPerSeed);
}

// Each planned result in play is booked as that result: the aim, the
// fielders and the runners carry the plan out. The shares are the least
// let pass for each kind over these games; a planned strikeout never
// becomes a hit.
TEST_F(AtBatResultMatrix, PlannedResultsAreBookedAsPlanned) {
  const struct {
    int kind;
    double least;
    long fewest;
  } kCases[] = {{KIND_OUT, 0.97, 1000}, {KIND_SINGLE, 0.95, 300}, {KIND_XBH, 0.90, 80}, {KIND_HR, 0.98, 50}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(kKindNames[c.kind]);
    long planned = Planned(c.kind);
    ASSERT_GE(planned, c.fewest) << "too few to judge";
    long kept = table_[c.kind][c.kind];
    EXPECT_GE(static_cast<double>(kept), c.least * static_cast<double>(planned))
        << kept << " of " << planned << " booked as planned";
  }
}

TEST_F(AtBatResultMatrix, NoPlannedStrikeoutBecomesAHit) {
  ASSERT_GE(Planned(KIND_K), 50);
  EXPECT_EQ(table_[KIND_K][KIND_SINGLE] + table_[KIND_K][KIND_XBH] + table_[KIND_K][KIND_HR], 0);
}

}  // namespace
