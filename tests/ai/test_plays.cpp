// Whole plays on a real field: a game is set up from the data kit's roster
// set and stepped on the 33 ms game step with every module live (the ball,
// runners, fielders, defence, flow). For each trial the situation (outs,
// runners) is written before an at-bat, and the first pitch is turned into a
// batted ball of a planned result through the real targeting; the play runs
// until the flow moves on, and the outcome is read from the game record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ai/fielder.h"
#include "ai/manager.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/ball_flight.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_reset.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/pitch_model.h"
#include "core/random.h"
#include "core/target.h"
#include "core/timer.h"
#include "core/tuning.h"
#include "datakit/roster_kit.h"
#include "datakit/schedule_kit.h"
#include "datakit/task_kit.h"
#include "datakit/anim_kit.h"
#include "datakit/tune_writer.h"
#include "league/game_log.h"
#include "league/season.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "platform/clock.h"
#include "platform/path.h"
#include "tests/support/game_kit.h"
#include "tests/support/tempdir.h"

namespace {

constexpr int kStepMs = 33;
constexpr int kMaxStepsPerTrial = 12000;  // one at-bat's wait plus the play
constexpr int kMaxPlaySteps = 2400;       // 79 s of play after contact

struct Situation {
  int outs;
  int on[4];  // on[1..3]: 1 when a runner stands there
};

struct PlayOutcome {
  int played = 0;       // the planned ball was launched, stayed fair and the play ended
  int outsDelta = 0;    // outs made on the play (3 - before when the side was retired)
  int runsDelta = 0;
  int sideRetired = 0;
  int on[4] = {0, 0, 0, 0};  // bases occupied afterwards (side not retired)
  int firstHolder = -1;      // actor first holding the batted ball
  int caughtInAir = 0;       // first held straight out of the flight
  int endPhase = -1;         // ball phase on the last step of the play
  int twoOnOneBase = 0;      // two settled runners on one base at the end
  int outsWentDown = 0;      // the out count fell during the play
  float landing = 0.0f;      // planned landing distance from home, ft
  int bouncedOut = 0;        // the ball bounced out of play (two bases)
  std::string fault;
};

class Plays : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    kit_ = new TempDir();
    const char* dir = kit_->path().c_str();
    ASSERT_EQ(GameKit_Write(dir), 1);
    ASSERT_TRUE(Path_SetCurrentDir(dir));
    Math_InitTrigTables();
    season_ = new Season{};
    ASSERT_EQ(Season_LoadSlot(season_, "Stats/Rom/Demo"), 1);
  }

  static void TearDownTestSuite() {
    StatsDB_FreeAll();
    if (season_ != nullptr) Season_Free(season_);
    delete season_;
    season_ = nullptr;
    delete kit_;
    kit_ = nullptr;
  }

  // Every test plays its own game from the first pitch on the same seeds,
  // so that its rates do not hang on the tests run before it.
  void SetUp() override {
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    GameReset_All();
    Random_SetSeed(RANDOM_GAME, 11);
    Random_SetSeed(RANDOM_SOUND, 12);
    int teams[2] = {1, 0};
    ASSERT_EQ(Season_SetupGame(g_Game, season_, teams, GAME_KIND_EXHIBITION), 1);
    // An exhibition takes its level from the settings screen, which this
    // harness skips; left at 0 it would be played at the rookie level, whose
    // computer runners are the slowest and misread the ball by up to 1.5 s.
    // The plays are judged at the level the kit's seasons and the demo play.
    for (TeamGame& t : g_Game->teams) t.controlSettings[CTRL_DIFFICULTY] = TUNING_PRO;
    Clock_UseManual(1000);
    Timer_InitAll();
    Timer_Create(TIMER_COUNTUP, 0, nullptr, "SYSTIME");
    g_Flow.headless = 1;
    g_Flow.noGameFiles = 1;
    Ballpark_Setup(g_Game);
    Game_Start();
    mode_ = LOGIC_NEW_GAME;
  }

  void TearDown() override {
    g_Flow.headless = 0;
    g_Flow.noGameFiles = 0;
    GameLog_Discard();
    Timer_ClearAll();
    Clock_UseReal();
    Game_FreeRecord();
  }

  // One game step; 0 when the game stopped.
  static int Tick() {
    Clock_AdvanceMs(kStepMs);
    Timer_UpdateAll();
    int result = Flow_GameTick(mode_);
    if (result == FLOW_GAME_OVER || result == FLOW_QUIT) {
      std::fprintf(stderr, "game stopped: %d state %d inning %d\n", result, g_Game->playState, g_Game->inning);
      return 0;
    }
    mode_ = result == FLOW_SUBSTITUTION ? LOGIC_AFTER_SCREEN : LOGIC_NORMAL;
    if (result == FLOW_SUBSTITUTION) g_Flow.leaveForScreen = 0;
    return 1;
  }

  // Runners of the batting side for the bases, never the batter due up.
  static void PlaceRunners(const Situation& s) {
    GameState* g = g_Game;
    TeamGame* bat = g->battingTeam;
    PlayerRecord** bases[4] = {nullptr, &g->runnerOn1, &g->runnerOn2, &g->runnerOn3};
    int pick = bat->battingSlot + 1;
    for (int b = 1; b <= 3; ++b) {
      *bases[b] = nullptr;
      if (!s.on[b]) continue;
      *bases[b] = bat->lineup[pick % 9].player;
      ++pick;
    }
    g->runnersOn = s.on[1] + s.on[2] + s.on[3];
    g->outs = s.outs;
    // Early in the game: no late-inning rule and no end of the game.
    g->inning = 1;
  }

  static int OccupiedAfter(int base) {
    const GameState* g = g_Game;
    const PlayerRecord* on[4] = {nullptr, g->runnerOn1, g->runnerOn2, g->runnerOn3};
    return on[base] != nullptr;
  }

  // Steps to the start of the next at-bat and writes the situation s; 0,
  // with the fault in out, when no at-bat came.
  static int StartAtBat(const Situation& s, int* steps, PlayOutcome* out) {
    GameState* g = g_Game;
    while (!(g->playState == PS_PRE_AT_BAT && g->stateChanged == 1)) {
      if (!Tick() || ++*steps > kMaxStepsPerTrial) {
        out->fault = "no new at-bat";
        return 0;
      }
    }
    PlaceRunners(s);
    return 1;
  }

  // Waits for the next at-bat, writes the situation, and turns its first
  // pitch into the planned batted ball. played stays 0 when the at-bat did
  // not come to that pitch as set (an intentional walk, a pickoff).
  static PlayOutcome Play(const Situation& s, int result, float heading, int air) {
    PlayOutcome out;
    GameState* g = g_Game;
    int steps = 0;
    if (!StartAtBat(s, &steps, &out)) return out;
    const int side = g->battingSide;
    const int runsBefore = g->runs[side];
    // Up to the release of the first pitch.
    for (;;) {
      if (!Tick() || ++steps > kMaxStepsPerTrial) {
        out.fault = "no pitch";
        return out;
      }
      if (g->battingSide != side || g->outs != s.outs) return out;
      if (g->playState == PS_PITCH && g->stateChanged == 1) break;
    }
    if (g_Ball.phase != BALL_PITCHED || g_Flow.pitchResult == PR_PICKOFF || g->balls != 0 ||
        g->strikes != 0)
      return out;
    for (int b = 1; b <= 3; ++b)
      if (g_Runners[b].active != s.on[b] || (s.on[b] && g_Runners[b].base != b)) return out;
    // The computer batter swings at it for the planned result; nobody runs
    // on the pitch.
    PB_SetContactPlan(heading, result, air);
    g_Flow.pitchResult = result;
    g_PBSwing.cpuSwingDecision = 1;
    g_PBSwing.cpuWillSwing = 1;
    g_PitchSeq.hitBatterPitch = 0;
    g_Manager.OffensePlayCall = 0;
    for (int i = 0; i < RUNNER_SLOTS; ++i) g_RunnerAi[i].stealFlag = 0;

    int contact = 0, landed = 0, playSteps = 0;
    int lowestOuts = g->outs;
    while (g->playState == PS_PITCH) {
      if (!Tick()) {
        out.fault = "game stopped in the play";
        return out;
      }
      if (g_Ball.battedBall && !contact) {
        contact = 1;
        float lx = 0.0f, lz = 0.0f;
        Target_GetLaunch(nullptr, &lx, &lz);
        out.landing = std::sqrt(lx * lx + lz * lz);
      }
      if (contact) {
        if (g_Ball.phase == BALL_LOOSE) landed = 1;
        if (g_Ball.phase == BALL_DEAD && g_Ball.deadReason == BALL_DEAD_BOUNCED_OUT) out.bouncedOut = 1;
        if (out.firstHolder < 0 && g_Ball.phase == BALL_HELD) {
          out.firstHolder = g_Ball.holder;
          out.caughtInAir = !landed;
        }
      }
      if (g->battingSide == side && g->outs < lowestOuts) out.outsWentDown = 1;
      if (g->battingSide == side && g->outs > lowestOuts) lowestOuts = g->outs;
      if (g->playState == PS_PITCH) out.endPhase = g_Ball.phase;
      if (Trace() >= 2 && playSteps % 5 == 0) {
        std::fprintf(stderr, "%d st %d o%d ph%d holder %d ball (%.0f,%.1f,%.0f) carrier %d fs %d res %d |", playSteps,
                     g->playState, g->outs, g_Ball.phase, g_Ball.holder, g_Ball.position.x, g_Ball.position.y,
                     g_Ball.position.z, Fielder_GetBallCarrier(), Fielder_GetState(), Fielder_GetPlayResult());
        for (int i = 0; i < RUNNER_SLOTS; ++i)
          std::fprintf(stderr, " [a%d b%d d%d n%d t%d]", g_Runners[i].active, g_Runners[i].base, g_Runners[i].destBase,
                       g_Runners[i].nextBase, g_Runners[i].task);
        int c = Fielder_GetBallCarrier();
        if (c >= 0) {
          const Vec3* cp = Actor_GetPos(c);
          std::fprintf(stderr, " car (%.0f,%.0f) task %d", cp->x, cp->z, Actor_GetTask(c));
        }
        std::fprintf(stderr, " unset %d\n", Runner_AnyUnsettled());
      }
      if (Trace() >= 4) TraceRunnerFromSecond();
      if (++playSteps > kMaxPlaySteps) {
        out.fault = "the play never ended";
        return out;
      }
    }
    if (!contact) return out;
    // A ball that went foul (a pop-up carried into the stands) is no play:
    // the at-bat goes on, and what follows is not this ball's outcome.
    if (g_Ball.foulBall) return out;
    // Settled runners on one base, as the play left them.
    for (int a = 0; a < RUNNER_SLOTS; ++a)
      for (int b = a + 1; b < RUNNER_SLOTS; ++b) {
        const RunnerRecord& ra = g_Runners[a];
        const RunnerRecord& rb = g_Runners[b];
        if (ra.active && rb.active && ra.base == rb.base && ra.base >= 1 && ra.base <= 3)
          out.twoOnOneBase = 1;
      }
    // The outcome is read when the next batter comes up (or the side changes).
    while (!(g->playState == PS_PRE_AT_BAT && g->stateChanged == 1)) {
      if (g->battingSide != side) break;
      if (Trace() >= 3)
        std::fprintf(stderr, "after: st %d o%d on %d%d%d slot2 a%d b%d t%d\n", g->playState, g->outs,
                     g->runnerOn1 != nullptr, g->runnerOn2 != nullptr, g->runnerOn3 != nullptr, g_Runners[2].active,
                     g_Runners[2].base, g_Runners[2].task);
      if (!Tick() || ++steps > kMaxStepsPerTrial + kMaxPlaySteps) {
        out.fault = "no at-bat after the play";
        return out;
      }
    }
    out.played = 1;
    out.runsDelta = g->runs[side] - runsBefore;
    if (g->battingSide != side) {
      out.sideRetired = 1;
      out.outsDelta = 3 - s.outs;
    } else {
      out.outsDelta = g->outs - s.outs;
      for (int b = 1; b <= 3; ++b) out.on[b] = OccupiedAfter(b);
    }
    if (Trace() >= 1)
      std::fprintf(stderr, "play result %d heading %.0f air %d outs %d+%d runs %d on %d%d%d holder %d air %d end %d\n",
                   result, heading, air, s.outs, out.outsDelta, out.runsDelta, out.on[1], out.on[2], out.on[3],
                   out.firstHolder, out.caughtInAir, out.endPhase);
    return out;
  }

  // Waits for the next at-bat with the runners of s and makes its first pitch
  // a take with the offensive call (a steal); no pickoff or pitchout is
  // called. played stays 0 when that pitch did not come as set or was hit.
  static PlayOutcome StealPlay(const Situation& s, int call) {
    PlayOutcome out;
    GameState* g = g_Game;
    int steps = 0;
    if (!StartAtBat(s, &steps, &out)) return out;
    const int side = g->battingSide;
    for (;;) {
      if (g->playState == PS_PRE_PITCH) {
        g_Manager.OffensePlayCall = call;
        g_Manager.DefensePlayCall = PLAY_NONE;
      }
      if (!Tick() || ++steps > kMaxStepsPerTrial) {
        out.fault = "no pitch";
        return out;
      }
      if (g->battingSide != side || g->outs != s.outs) return out;
      if (g->playState == PS_PITCH && g->stateChanged == 1) break;
    }
    if (g_Ball.phase != BALL_PITCHED || g_Flow.pitchResult == PR_PICKOFF || g->balls != 0 || g->strikes != 0)
      return out;
    g_PBSwing.cpuSwingDecision = 0;
    g_PBSwing.cpuWillSwing = 0;
    int playSteps = 0, batted = 0;
    while (g->playState == PS_PITCH) {
      if (!Tick()) {
        out.fault = "game stopped in the play";
        return out;
      }
      batted |= g_Ball.battedBall;
      if (++playSteps > kMaxPlaySteps) {
        out.fault = "the play never ended";
        return out;
      }
    }
    if (batted) return out;
    out.played = 1;
    out.outsDelta = g->battingSide != side ? 3 - s.outs : g->outs - s.outs;
    if (g->battingSide == side)
      for (int b = 1; b <= 3; ++b) out.on[b] = OccupiedAfter(b);
    if (Trace() >= 1)
      std::fprintf(stderr, "steal call %d outs %d+%d on %d%d%d\n", call, s.outs, out.outsDelta, out.on[1], out.on[2],
                   out.on[3]);
    return out;
  }

  // Every step of the play: where the runner from second is, what he runs
  // for and how fast, and where the ball and its carrier are; the times are
  // seconds since contact.
  static void TraceRunnerFromSecond() {
    const RunnerRecord& r = g_Runners[2];
    const int a = r.actor > 0 ? r.actor : ACTOR_BATTER + 2;
    const Vec3* p = Actor_GetPos(a);
    const Vec3* v = Actor_GetVelocity(a);
    const int c = Fielder_GetBallCarrier();
    const Vec3* cp = c >= 0 ? Actor_GetPos(c) : p;
    std::fprintf(stderr,
                 "t %.2f ph%d holder %d ball (%.0f,%.0f,%.0f) arrives %.2f | runner a%d b%d d%d n%d t%d task %d "
                 "(%.1f,%.1f) %.1f ft/s of %.1f | carrier %d (%.0f,%.0f) task %d\n",
                 g_Clock.gameTime - g_Ball.contactTime, g_Ball.phase, g_Ball.holder, g_Ball.position.x,
                 g_Ball.position.y, g_Ball.position.z, g_Ball.throwArrival - g_Ball.contactTime, r.active, r.base,
                 r.destBase, r.nextBase, r.task, Actor_GetTask(a), p->x, p->z, std::sqrt(v->x * v->x + v->z * v->z),
                 Actor_GetRunSpeed(a), c, cp->x, cp->z, c >= 0 ? Actor_GetTask(c) : -1);
  }

  static int Trace() {
    const char* t = std::getenv("VRNL_PLAYS_TRACE");
    return t != nullptr ? std::atoi(t) : 0;
  }

  // Every play must end in a legal state; the runner count must balance.
  static void ExpectLegal(const Situation& s, const PlayOutcome& o, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(o.fault, "");
    EXPECT_FALSE(o.twoOnOneBase);
    EXPECT_FALSE(o.outsWentDown);
    EXPECT_TRUE(o.endPhase == BALL_HELD || o.endPhase == BALL_DEAD) << "phase " << o.endPhase;
    EXPECT_GE(o.outsDelta, 0);
    EXPECT_LE(o.outsDelta, 3 - s.outs);
    EXPECT_GE(o.runsDelta, 0);
    if (!o.sideRetired) {
      int before = 1 + s.on[1] + s.on[2] + s.on[3];  // the batter too
      int after = o.on[1] + o.on[2] + o.on[3] + o.outsDelta + o.runsDelta;
      EXPECT_EQ(before, after) << "outs " << o.outsDelta << " runs " << o.runsDelta << " on " << o.on[1]
                               << o.on[2] << o.on[3];
    }
  }

  static TempDir* kit_;
  static Season* season_;
  static int mode_;
};

TempDir* Plays::kit_ = nullptr;
Season* Plays::season_ = nullptr;
int Plays::mode_ = LOGIC_NEW_GAME;

constexpr int kTrials = 12;

// Planned ground outs to the shortstop's glove side: he has to run a few
// steps to the ball's path rather than dive at it from where he stands.
TEST_F(Plays, GroundBallToShortIsAnOutAtFirst) {
  const Situation empty{0, {0, 0, 0, 0}};
  int played = 0, outs = 0, atFirst = 0;
  for (int t = 0; t < kTrials * 2 && played < kTrials; ++t) {
    PlayOutcome o = Play(empty, TARGET_RESULT_GROUND_OUT, 62.0f + (t % 3) * 2.0f, 0);
    if (!o.played) {
      ASSERT_EQ(o.fault, "");
      continue;
    }
    ++played;
    ExpectLegal(empty, o, "ground ball to short");
    outs += o.outsDelta == 1 && !o.on[1];
    atFirst += o.on[1];
  }
  ASSERT_GE(played, kTrials / 2);
  // A routine grounder to the shortstop is an out nearly every time.
  EXPECT_GE(outs, played - 2) << "safe at first " << atFirst << " of " << played;
}

TEST_F(Plays, FlyBallsAreCaughtByOutfielders) {
  const Situation empty{1, {0, 0, 0, 0}};
  int played = 0, caught = 0, byCatcher = 0;
  const float headings[4] = {15.0f, 35.0f, 55.0f, 75.0f};
  for (int t = 0; t < kTrials * 2 && played < kTrials; ++t) {
    PlayOutcome o = Play(empty, TARGET_RESULT_FLY_OUT, headings[t % 4], 1);
    if (!o.played) {
      ASSERT_EQ(o.fault, "");
      continue;
    }
    ++played;
    ExpectLegal(empty, o, "fly out");
    if (o.caughtInAir && o.outsDelta == 1) ++caught;
    // The catcher takes only what comes down near the plate.
    if (o.firstHolder == 1 && o.landing > 60.0f) ++byCatcher;
    EXPECT_TRUE(o.firstHolder >= 0 && o.firstHolder <= 8) << "holder " << o.firstHolder;
  }
  ASSERT_GE(played, kTrials / 2);
  EXPECT_GE(caught, played - 1);
  EXPECT_EQ(byCatcher, 0);
}

// A single to the outfield with a runner on second, in every direction and
// with every count of outs: he reads the ball from his lead, runs through
// third when the throw cannot beat him there and is sent home when it cannot
// beat him home. A ball hit straight at an outfielder comes back in time to
// hold him; one in a gap, or with two outs and the runner off at contact,
// lets him score. So the run comes often, never every time.
TEST_F(Plays, SingleScoresTheRunnerFromSecondOftenNotAlways) {
  const float headings[6] = {10.0f, 25.0f, 35.0f, 55.0f, 65.0f, 80.0f};
  int played = 0, scored = 0;
  for (int t = 0; t < 320 && played < 192; ++t) {
    const Situation second{t % 3, {0, 0, 1, 0}};
    PlayOutcome o = Play(second, TARGET_RESULT_SINGLE, headings[(t / 3) % 6], (t / 2) % 2);
    if (!o.played) {
      ASSERT_EQ(o.fault, "");
      continue;
    }
    ++played;
    ExpectLegal(second, o, "single, runner on second");
    scored += o.runsDelta >= 1;
  }
  // The share is about a quarter here (the runner's lead and turn, the
  // outfielders' speed and release): judged over enough plays that the floor
  // holds by more than two spreads, not by the luck of one seed.
  ASSERT_GE(played, 96);
  EXPECT_GE(scored, played / 6) << scored << " of " << played;
  EXPECT_LT(scored, played * 3 / 4) << scored << " of " << played;
}

// With the bases empty a planned triple ends with the batter on third and a
// planned double with him on second: the triple's liner rattles around the
// right-field corner long enough for him to take third, and a double (off
// the wall, or down a line but not into the corner) is played in time to
// hold him at second. Judged over spray headings on both sides, in the air
// and on the ground.
TEST_F(Plays, PlannedTriplesAndDoublesEndWithTheBatterThereWithTheBasesEmpty) {
  const float headings[4] = {5.0f, 30.0f, 60.0f, 85.0f};
  const struct {
    int result;
    int base;       // where the batter should end
    double least;   // the share that must end there
  } kCases[] = {{TARGET_RESULT_TRIPLE, 3, 0.75}, {TARGET_RESULT_DOUBLE, 2, 0.8}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "result " << c.result);
    int played = 0, there = 0;
    for (int t = 0; t < 64 && played < 40; ++t) {
      const Situation s{t % 2, {0, 0, 0, 0}};
      PlayOutcome o = Play(s, c.result, headings[t % 4], (t / 4) % 2);
      if (!o.played) {
        ASSERT_EQ(o.fault, "");
        continue;
      }
      ++played;
      ExpectLegal(s, o, "extra-base hit, bases empty");
      int only = o.outsDelta == 0 && o.runsDelta == 0;
      for (int b = 1; b <= 3; ++b) only = only && o.on[b] == (b == c.base);
      there += only;
    }
    ASSERT_GE(played, 32);
    EXPECT_GE(there, c.least * played) << there << " of " << played;
  }
}

// Where the right-field corner's wall is lower than a hard liner's first
// hop off the grass can rise, the triple's liner still meets the wall and
// stays in play: it does not bounce over it for two bases.
TEST_F(Plays, PlannedTriplesStayInPlayWhereTheCornerWallIsLow) {
  const float headings[4] = {5.0f, 30.0f, 60.0f, 85.0f};
  for (int park : {4, 26}) {
    SCOPED_TRACE(testing::Message() << "park " << park);
    g_Game->park.stadiumIndex = park;
    Ballpark_Setup(g_Game);
    ASSERT_EQ(g_Game->park.stadiumIndex, park);
    Vec3 corner = {};
    Ballpark_FencePoint(-1.0f, &corner);
    ASSERT_LT(corner.y, BALL_MAX_BOUNCE_HEIGHT);  // a hop can clear this wall
    int played = 0, bounced = 0;
    for (int t = 0; t < 48 && played < 30; ++t) {
      const Situation s{t % 2, {0, 0, 0, 0}};
      PlayOutcome o = Play(s, TARGET_RESULT_TRIPLE, headings[t % 4], (t / 4) % 2);
      if (!o.played) {
        ASSERT_EQ(o.fault, "");
        continue;
      }
      ++played;
      ExpectLegal(s, o, "triple, bases empty");
      bounced += o.bouncedOut;
    }
    ASSERT_GE(played, 24);
    EXPECT_LE(bounced, played / 10) << bounced << " of " << played << " bounced out";
  }
}

// The turn takes the fielders' real catch and throw times: a routine
// grounder is often a double play, yet never a sure one. The runner on first
// is whoever bats next, so the share swings with the course of the game
// (from about three in five to four in five); it is taken over 48 grounders.
TEST_F(Plays, GroundBallsWithARunnerOnFirstMakeSomeDoublePlays) {
  const float headings[4] = {30.0f, 45.0f, 62.0f, 75.0f};
  int played = 0, doubles = 0;
  for (int t = 0; t < 120 && played < 48; ++t) {
    const Situation first{t % 2, {0, 1, 0, 0}};
    PlayOutcome o = Play(first, TARGET_RESULT_GROUND_OUT, headings[t % 4], 0);
    if (!o.played) {
      ASSERT_EQ(o.fault, "");
      continue;
    }
    ++played;
    ExpectLegal(first, o, "ground ball, runner on first");
    doubles += o.outsDelta == 2;
  }
  ASSERT_GE(played, 24);
  // Double plays are common, yet a grounder is no sure double play.
  EXPECT_GE(doubles, played / 4) << doubles << " of " << played;
  EXPECT_LE(doubles, played * 7 / 8) << doubles << " of " << played;
}

// A runner on first reads a catchable fly: he goes only as far off as he can
// get back from, or tags up, and is not doubled off after the catch.
TEST_F(Plays, FlyOutsWithARunnerOnFirstRarelyDoubleHimOff) {
  const float headings[4] = {15.0f, 35.0f, 55.0f, 75.0f};
  int played = 0, caught = 0, doubledOff = 0;
  for (int t = 0; t < 60 && played < 24; ++t) {
    const Situation first{t % 2, {0, 1, 0, 0}};
    PlayOutcome o = Play(first, t % 3 == 2 ? TARGET_RESULT_POP_OUT : TARGET_RESULT_FLY_OUT, headings[t % 4], 1);
    if (!o.played) {
      ASSERT_EQ(o.fault, "");
      continue;
    }
    ++played;
    ExpectLegal(first, o, "fly out, runner on first");
    if (!o.caughtInAir || o.outsDelta < 1) continue;
    ++caught;
    doubledOff += o.outsDelta == 2;
  }
  ASSERT_GE(played, 12);
  ASSERT_GE(caught, played / 2);
  EXPECT_LE(doubledOff, 1) << doubledOff << " of " << caught << " caught";
}

// The computer catcher's throw takes about two seconds from his glove to
// second base, so a called steal of second often works, even with whoever
// bats next as the runner, yet not always.
TEST_F(Plays, CalledStealsOfSecondOftenSucceed) {
  const Situation first{0, {0, 1, 0, 0}};
  int played = 0, stole = 0, caught = 0;
  for (int t = 0; t < 80 && played < 24; ++t) {
    PlayOutcome o = StealPlay(first, PLAY_STEAL_SECOND);
    if (!o.played) {
      ASSERT_EQ(o.fault, "");
      continue;
    }
    ++played;
    stole += o.outsDelta == 0 && o.on[2] && !o.on[1];
    caught += o.outsDelta == 1 && !o.on[1] && !o.on[2];
  }
  ASSERT_GE(played, 12);
  EXPECT_GE(stole, played / 3) << stole << " stolen, " << caught << " caught of " << played;
  EXPECT_GE(caught, 1) << stole << " stolen of " << played;
}

TEST_F(Plays, MixedPlaysAlwaysEndLegally) {
  const int results[6] = {TARGET_RESULT_SINGLE, TARGET_RESULT_DOUBLE, TARGET_RESULT_GROUND_OUT,
                          TARGET_RESULT_FLY_OUT, TARGET_RESULT_POP_OUT, TARGET_RESULT_TRIPLE};
  int played = 0;
  for (int t = 0; t < 48 && played < 30; ++t) {
    Situation s{t % 3, {0, (t / 2) % 2, (t / 3) % 2, (t / 5) % 2}};
    PlayOutcome o = Play(s, results[t % 6], 5.0f + (t * 17) % 80, t % 2);
    if (!o.played) {
      ASSERT_EQ(o.fault, "");
      continue;
    }
    ++played;
    char what[64];
    std::snprintf(what, sizeof what, "trial %d result %d outs %d", t, results[t % 6], s.outs);
    ExpectLegal(s, o, what);
  }
  EXPECT_GE(played, 15);
}

// A runner on third tags up on a fly caught in the outfield and runs home
// once it is caught: from deep he scores, from shallow he holds or is thrown
// out, so the run comes often but not every time.
TEST_F(Plays, RunnerOnThirdTagsAndScoresOnCaughtFlies) {
  const float headings[5] = {20.0f, 35.0f, 45.0f, 55.0f, 70.0f};
  int caught = 0, scored = 0, deep = 0, deepScored = 0;
  for (int t = 0; t < 60 && caught < 24; ++t) {
    const Situation third{t % 2, {0, 0, 0, 1}};
    PlayOutcome o = Play(third, TARGET_RESULT_FLY_OUT, headings[t % 5], 1);
    if (!o.played) {
      ASSERT_EQ(o.fault, "");
      continue;
    }
    ExpectLegal(third, o, "fly out, runner on third");
    if (!o.caughtInAir || o.firstHolder < 6 || o.firstHolder > 8) continue;
    ++caught;
    int run = o.runsDelta == 1 && o.outsDelta == 1 && !o.on[3];
    scored += run;
    if (o.landing >= 300.0f) {
      ++deep;
      deepScored += run;
    }
  }
  ASSERT_GE(caught, 12);
  EXPECT_GE(scored, caught / 3) << scored << " of " << caught;
  EXPECT_LT(scored, caught) << scored << " of " << caught;
  // From the warning track the throw home hardly ever beats him.
  EXPECT_GE(deepScored * 4, deep * 3) << deepScored << " of " << deep << " from 300 ft or more";
}

}  // namespace
