// A small game for the recorder, event-log and box-score tests: two clubs of
// 25 players, nine starters each (roster 0 the pitcher, roster k at position
// k + 1, batting k + 1), a reliever at roster 9, and helpers that make the
// calls the game makes during plays.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/play_events.h"
#include "league/box_score.h"
#include "league/earned.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/stats.h"
#include "platform/debug.h"
#include "core/game_reset.h"
#include "league/season_context.h"
#include "tests/support/tempdir.h"

class ScoredGame : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Enter();
    ASSERT_EQ(CAPI_RESULT_OK, Game_AllocRecord());
    g = g_Game;
    std::memset(g, 0, sizeof(GameState));
    StatsDB_FreeAll();
    GameReset_All();
    SeasonContext_Reset();
    for (int side = 0; side < 2; ++side) MakeTeam(side);
    g->scheduledInnings = 9;
    g->inning = 1;
    g->battingSide = 1;
    g->windOption = 1;
    Flow_SetTeamPointers();
    for (int u = 0; u < 4; ++u) g_Conditions.umpireCrew[u] = u;
    g_Conditions.minutesPerPlateAppearance = 2.16f;
    g_Conditions.temperature = 72;
    g_Ball.holder = -1;  // nobody holds the ball
    BindFielders();
  }

  void TearDown() override {
    GameLog_WriteSummary();
    StatsDB_FreeAll();
    Game_FreeRecord();
    GameReset_All();
  }

  void MakeTeam(int side) {
    TeamGame& t = g->teams[side];
    t.teamIndex = side == 0 ? 3 : 7;
    for (int i = 0; i < TEAM_ROSTER; ++i) {
      PlayerRecord& p = t.roster[i];
      p.playerId = static_cast<int16_t>(side * 100 + i + 1);
      std::snprintf(p.firstName, sizeof p.firstName, "%s", side == 0 ? "Hal" : "Vic");
      std::snprintf(p.lastName, sizeof p.lastName, "%s%d", side == 0 ? "Home" : "Away", i);
      p.throws = 1;
      p.bats = 1;
      p.position = static_cast<int8_t>(i < 9 ? i + 1 : (i == 9 ? POS_P : POS_NONE));
      p.gamePosition = static_cast<uint8_t>(i < 9 ? i + 1 : 0);
      p.battingOrderKey = i < 9 ? static_cast<float>(i + 1) : 100.0f + i;
      p.playedFlag = i < 9 ? PLAYED_IN_GAME : PLAYED_NOT_YET;
      p.substitutionOrder = static_cast<uint8_t>(i);
    }
    for (int k = 0; k < 9; ++k) t.lineup[k] = {&t.roster[k], k + 1};
    for (int k = 0; k < 9; ++k) Game_AppendPositionNote(g_Conditions.positionNotes[side][k], Game_PositionAbbrev(k + 1));
    t.currentPitcher = &t.roster[0];
    t.startingPitcher = &t.roster[0];
  }

  // The fielding side's players take actors 0-8.
  void BindFielders() {
    for (int i = 0; i < 9; ++i) g_Actors[i].player = &g->fieldingTeam->roster[i];
  }

  PlayerRecord* Batter() { return g->battingTeam->lineup[g->battingTeam->battingSlot].player; }
  PlayerRecord* Pitcher() { return g->fieldingTeam->currentPitcher; }
  PlayerRecord* Fielder(int position) { return &g->fieldingTeam->roster[position - 1]; }

  void NewBatter() {
    plateAppearances[g->battingSide] += 1;
    GameStats_BeginPlateAppearance();
    GameLog_AddEvent(EV_NEW_BATTER);
  }

  // The start of a pitch: the runners take their bases (slot n on base n).
  void Pitch() {
    g_Flow.outsAtPitch = g->outs;
    g_Flow.runsAtPitch = g->runs[g->battingSide];
    PlayerRecord* on[4] = {nullptr, g->runnerOn1, g->runnerOn2, g->runnerOn3};
    for (int s = 0; s < 4; ++s) {
      RunnerRecord& r = g_Runners[s];
      r = RunnerRecord{};
      r.actor = s + 9;
      r.active = s > 0 && on[s] != nullptr;
      r.base = r.startBase = r.nextBase = s;
      g_Actors[s + 9].player = s == 0 ? Batter() : on[s];
    }
    g_Ball.battedBall = 0;
    g_Ball.errorKind = 0;
    g_Ball.holder = -1;
    g_Ball.phase = BALL_PITCHED;
    Event_Reset();
    GameStats_BeginPitch();
    GameLog_AddEvent(EV_PITCH);
    GameStats_NotePitch();
  }

  void Contact() {
    g_Ball.battedBall = 1;
    g_Ball.phase = BALL_IN_FLIGHT;
    GameStats_ClearPlayFlags();
    g_Runners[0].active = 1;
  }

  // A new batter puts the ball in play and the fielder AI plays it for
  // playResult; with an error event (misplay not 0) the shortstop misplays it.
  void BatBall(int playResult, int misplay) {
    NewBatter();
    Pitch();
    Contact();
    Fielder_SetPlayResult(playResult);
    if (misplay == 0) return;
    g_Ball.errorEvent = misplay;
    g_Ball.errorActor = POS_SS - 1;  // the shortstop's actor
    GameStats_NoteMisplay(Fielder(POS_SS));
  }

  // A runner of a slot reaches a base (4 scores).
  void Reach(int slot, int base) {
    g_Runners[slot].base = base;
    g_Runners[slot].nextBase = base;
    if (base == 4) {
      GameStats_RunnerReachedHome(slot);
      g_Runners[slot].active = 0;
    }
  }

  // A fielder (actor) holds the ball and puts the runner of a slot out.
  void Out(int slot, int kind, int holderActor) {
    g_Ball.holder = holderActor;
    int type = kind == OUT_KIND_CAUGHT_FLY ? PLAY_EVENT_FLY_CAUGHT : PLAY_EVENT_TAGGED_OUT;
    if (holderActor >= 0) Event_LogActor(holderActor, type);
    GameStats_RecordOut(slot, kind);
    g_Runners[slot].active = 0;
  }

  // The end of a play as the play close makes it: statistics, then the
  // bases written back from the runners still on base, then the earned-run
  // reconstruction brought up to them.
  void EndPlay() {
    GameStats_EndPlay();
    BoxScore_AddLeftOnBase(g, g->runnersOn, g_Flow.outsAtPitch, g_Flow.runsAtPitch);
    PlayerRecord* on[4] = {nullptr, nullptr, nullptr, nullptr};
    PlayerRecord* resp[4] = {nullptr, nullptr, nullptr, nullptr};
    PlayerRecord* oldResp[4] = {Pitcher(), g->respPitcher1, g->respPitcher2, g->respPitcher3};
    for (int s = 0; s < 4; ++s) {
      const RunnerRecord& r = g_Runners[s];
      if (r.active && r.base >= 1 && r.base <= 3) {
        on[r.base] = g_Actors[s + 9].player;
        resp[r.base] = oldResp[s] != nullptr ? oldResp[s] : Pitcher();
      }
    }
    g->runnerOn1 = on[1];
    g->runnerOn2 = on[2];
    g->runnerOn3 = on[3];
    g->respPitcher1 = resp[1];
    g->respPitcher2 = resp[2];
    g->respPitcher3 = resp[3];
    g->runnersOn = (on[1] != nullptr) + (on[2] != nullptr) + (on[3] != nullptr);
    g->balls = g->strikes = 0;
    Earned_SyncBases();
  }

  void NextBatter() {
    TeamGame* t = g->battingTeam;
    t->battingSlot = (t->battingSlot + 1) % 9;
  }

  // Plate appearances that the tests script often.
  void StrikeOut() {
    NewBatter();
    Pitch();
    g->strikes = 3;
    GameLog_AddEvent(EV_SWINGING_STRIKE);
    GameStats_RecordOut(0, OUT_KIND_STRIKEOUT);
    EndPlay();
    NextBatter();
  }

  // A hit of n bases; every runner moves up n bases.
  void Hit(int bases) {
    NewBatter();
    Pitch();
    Contact();
    for (int s = 3; s >= 1; --s)
      if (g_Runners[s].active) Reach(s, s + bases > 4 ? 4 : s + bases);
    if (bases >= 4) {
      g_Ball.phase = BALL_DEAD;
      Reach(0, 4);
      g_Runners[0].active = 0;
    } else {
      Reach(0, bases);
    }
    EndPlay();
    NextBatter();
  }

  void Walk() {
    NewBatter();
    Pitch();
    g->balls = 4;
    GameStats_RecordWalk();
    GameLog_AddEvent(EV_WALK);
    g_Runners[0].active = 1;
    // The forced runners move up one base.
    int lead = 0;
    while (lead < 3 && g_Runners[lead + 1].active) ++lead;
    for (int s = lead; s >= 1; --s) Reach(s, s + 1);
    Reach(0, 1);
    EndPlay();
    NextBatter();
  }

  // A ground ball to the shortstop; the batter is thrown out at first.
  void GroundOut() {
    NewBatter();
    Pitch();
    Contact();
    Event_LogActor(5, PLAY_EVENT_THROW);
    Out(0, OUT_KIND_FORCED, 2);
    EndPlay();
    NextBatter();
  }

  void HalfInningOver() {
    GameLog_AddEvent(EV_END_OF_HALF_INNING);
    if (g->battingSide == 1) {
      g->battingSide = 0;
    } else {
      g->battingSide = 1;
      g->inning += 1;
    }
    g->outs = 0;
    g->runnerOn1 = g->runnerOn2 = g->runnerOn3 = nullptr;
    g->respPitcher1 = g->respPitcher2 = g->respPitcher3 = nullptr;
    g->runnersOn = 0;
    Flow_SetTeamPointers();
    BindFielders();
    Earned_Reset();
    GameStats_ResetHalfInning();
  }

  BattingTotals GameBatting(const PlayerRecord* p) {
    BattingTotals t{};
    StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
    return t;
  }
  PitchingTotals GamePitching(const PlayerRecord* p) {
    PitchingTotals t{};
    StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
    return t;
  }
  FieldingTotals GameFielding(const PlayerRecord* p, int position) {
    FieldingTotals t{};
    StatsDB_SumFielding(&t, p->playerId, STATS_PLAYERS, STATS_YEAR_GAME, position, 0);
    return t;
  }
  BattingTotals TeamBatting(int side) {
    BattingTotals sum{};
    for (const PlayerRecord& p : g->teams[side].roster) {
      BattingTotals t = GameBatting(&p);
      BattingTotals_Add(&sum, &t);
    }
    return sum;
  }
  PitchingTotals TeamPitching(int side) {
    PitchingTotals sum{};
    for (const PlayerRecord& p : g->teams[side].roster) {
      PitchingTotals t = GamePitching(&p);
      PitchingTotals_Add(&sum, &t);
    }
    return sum;
  }

  int CountEvents(int kind) {
    int n = 0, count = 0;
    GameLog_GetCount(&n);
    for (int i = 0; i < n; ++i) {
      GameEvent e{};
      GameLog_GetEvent(i, &e);
      if (e.kind == kind) ++count;
    }
    return count;
  }

  std::string Summary() { return GameLog_SummaryText(); }

  int plateAppearances[2] = {0, 0};  // by team
  TempDir dir;  // every file the game writes goes here
  GameState* g = nullptr;
};
