// The end of a play and of a game: misplays and charged errors, hits,
// sacrifices and at-bats, runs batted in, double plays and assists, and the
// pitching decisions.
#include <cstdint>
#include <cstring>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/play_events.h"
#include "league/earned.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/game_stats_internal.h"
#include "league/stats.h"
#include "platform/debug.h"

namespace {

// The bases the play result should have given every runner.
int ExpectedAdvance(int playResult) {
  switch (playResult) {
    case 3: case 10: case 13: return 1;
    case 4: case 11: return 2;
    case 5: case 12: return 3;
    case 6: return 4;
    default: return 0;
  }
}

void ChargeError(const MisplayRecord& m) {
  GameState* g = g_Game;
  if (g->fieldingTeam != nullptr) g->fieldingTeam->lineErrors += 1;
  Stats_BookFielding(m.fielder, FLD_E, 0);
  // Reaching on an error is an at-bat only when the batter put the ball in
  // play; a wild pickoff or steal throw is not his at-bat.
  if (g_Ball.battedBall) g_PlayStats.countsAsAtBat = 1;
  g_PlayStats.errorOnPlay = 1;
  if (g_Ball.errorEvent == EV_THROWING_ERROR) {
    PlayerRecord* thrower = Actor_GetPlayer(g_Ball.errorActor);
    GameLog_AddEvent(EV_THROWING_ERROR, 0, thrower != nullptr ? thrower : m.fielder);
  } else {
    GameLog_AddEvent(EV_CATCHING_ERROR, g_Ball.errorCategory, m.fielder);
  }
  if (m.fielder != nullptr)
    Debug_Print("\n\tError: %s %s (%d)", m.fielder->firstName, m.fielder->lastName, m.fielder->gamePosition);
}

// A bunt that moved a runner up for exactly one out, the batter retired.
bool IsSacrifice(int outsInPlay) {
  GameState* g = g_Game;
  int kind = g_PlayStats.outKind[0];
  if (!Stats_BatterBunted() || (kind != OUT_KIND_TAGGED && kind != OUT_KIND_FORCED)) return false;
  if (g_Runners[0].base != 0 || g->runnersOn <= 0 || outsInPlay != 1 || g->outs >= 3) return false;
  for (int s = 1; s < RUNNER_SLOTS; ++s) {
    const RunnerRecord& r = g_Runners[s];
    if (r.startBase >= 1 && r.startBase <= 3 && r.base > r.startBase) return true;
  }
  return false;
}

void CreditRunsBattedIn(int outsInPlay) {
  PlayStatsState& st = g_PlayStats;
  int waiting = st.rbiWaiting;
  st.rbiWaiting = 0;
  if (outsInPlay >= 2) return;
  for (int i = 0; i < waiting; ++i) {
    Stats_BookBatting(st.batter, BAT_RBI, -1);
    GameLog_AddEvent(EV_RUN_BATTED_IN, g_Flow.outsAtPitch);
  }
}

// The bases occupied at the end of the play, batter-runner included, as the
// sum of their numbers.
int BaseSumAfterPlay() {
  int occupied[4] = {0, 0, 0, 0};
  for (int s = 0; s < RUNNER_SLOTS; ++s) {
    const RunnerRecord& r = g_Runners[s];
    if (r.active && r.base >= 1 && r.base <= 3) occupied[r.base] = 1;
  }
  return occupied[1] * 1 + occupied[2] * 2 + occupied[3] * 3;
}

// The batter-runner reached a base in this play: he stands on one (or was
// left on it by the third out), or he was put out only after he had
// reached one. A misplay that should have retired him gave him that base
// even when an out further on brings the play back to the outs and bases it
// would have had.
bool BatterReachedBase() {
  const PlayStatsState& st = g_PlayStats;
  const RunnerRecord& b = g_Runners[0];
  return st.batterOutOnBases != 0 || (st.outKind[0] == 0 && b.base >= 1 && b.base <= 3);
}

bool IsThrowEvent(int type) { return type == PLAY_EVENT_THROW || type == PLAY_EVENT_PIVOT_THROW; }

// A runner tagged or forced out (the tag-out call does not count here).
bool IsRunnerOut(int type) { return type == PLAY_EVENT_TAGGED_OUT || type == PLAY_EVENT_FORCED_OUT; }

}  // namespace

void GameStats_NoteMisplay(PlayerRecord* fielder) {
  GameState* g = g_Game;
  if (g == nullptr) return;
  PlayStatsState& st = g_PlayStats;
  if (st.misplayCount >= 0 && st.misplayCount < STATS_MAX_MISPLAYS) {
    int result = Fielder_GetPlayResult();
    MisplayRecord& m = st.misplay[st.misplayCount];
    m.fielder = fielder;
    m.runs = g->runs[g->battingSide == 0 ? 0 : 1];
    int outResult = result == 7 || result == 8 || result == 9;
    m.outs = g->outs + (outResult ? 1 : 0);
    m.batterOut = outResult && g_Ball.battedBall != 0;
    int a = ExpectedAdvance(result);
    int occupied[4] = {0, 0, 0, 0};
    // The batter-runner of a batted ball is one of the runners the misplay
    // can move: without him a wild throw that sends him on to second would
    // give nothing away.
    int first = g_Ball.battedBall != 0 && g_Runners[0].active ? 0 : 1;
    for (int s = first; s < RUNNER_SLOTS; ++s) {
      if (!g_Runners[s].active) continue;
      int reach = g_Runners[s].startBase + a;
      if (reach >= 4) m.runs += 1;
      else if (reach >= 1) occupied[reach] = 1;
    }
    m.baseSum = occupied[1] * 1 + occupied[2] * 2 + occupied[3] * 3;
    if (st.misplayCount == 0 && a >= 1 && a <= 3) st.hitValue = a;
    st.misplayCount += 1;
  }
  Earned_OnMisplay();
}

int GameStats_BatterReachedOnMisplay() {
  const PlayStatsState& st = g_PlayStats;
  for (int i = 0; i < st.misplayCount && i < STATS_MAX_MISPLAYS; ++i)
    if (st.misplay[i].batterOut) return 1;
  return 0;
}

void GameStats_NoteThrowToBase(int base) {
  PlayStatsState& st = g_PlayStats;
  const RunnerRecord& b = g_Runners[0];
  if (st.hitEarnedBase >= 0 || g_Ball.battedBall == 0 || b.active == 0) return;
  // Where he stands or is already bound for: a runner going for two when the
  // ball is thrown elsewhere has his double whatever the throw does, and a
  // throw to the base he is bound for is a play on him, not on another.
  int bound = b.destBase > b.base ? b.destBase : b.base;
  if (base == bound) return;
  st.hitEarnedBase = bound;
}

void GameStats_EndPlay() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  PlayStatsState& st = g_PlayStats;
  int bat = g->battingSide == 0 ? 0 : 1;

  // Win value: the play's change of the batting side's chances.
  float after = Stats_WinExpectancy();
  float change = after - st.winValueBefore;
  if (st.batter != nullptr) st.batter->winValue += change;
  if (st.pitcher != nullptr) st.pitcher->winValue -= change;
  st.winValueBefore = after;

  // The game record still holds the bases the play started from (they are
  // written back after the play is scored); what the misplays gave away is
  // read from where the runners stand now.
  int baseSum = BaseSumAfterPlay();
  for (int i = 0; i < st.misplayCount && i < STATS_MAX_MISPLAYS; ++i) {
    const MisplayRecord& m = st.misplay[i];
    int runs = g->runs[bat];
    bool charged = runs > m.runs || (runs == m.runs && g->outs < m.outs) ||
                   (runs == m.runs && g->outs == m.outs && baseSum > m.baseSum) ||
                   (m.batterOut && BatterReachedBase());
    if (charged) ChargeError(m);
  }

  // Only a batted ball makes a hit: on a pitch that got away the batter
  // record still holds the last batter-runner's base.
  if (st.outKind[0] == 0 && st.hitPossible == 1 && g_Ball.battedBall != 0) {
    if (st.errorOnPlay == 0) {
      st.hitValue = g_Runners[0].base;
      // Taking a base on a throw to another is scored as the hit he had and
      // an advance on the throw.
      if (st.hitEarnedBase >= 1 && st.hitValue > st.hitEarnedBase) st.hitValue = st.hitEarnedBase;
    }
    if (st.hitValue >= 1 && st.hitValue <= 3) {
      Stats_BookHit(st.hitValue);
      st.countsAsAtBat = 1;
      // A misplayed ball has already been played in the reconstruction with
      // the result the fielder should have given it.
      if (Earned_IsSettled() == 0) {
        if (st.hitValue == 1) Earned_OnSingle();
        else if (st.hitValue == 2) Earned_OnDouble();
        else Earned_OnTriple();
      }
      GameLog_AddEvent(EV_SINGLE + st.hitValue - 1, 1);
    }
  }

  int outsInPlay = g->outs - g_Flow.outsAtPitch;
  bool sacrifice = IsSacrifice(outsInPlay);
  if (sacrifice) {
    GameLog_AddEvent(EV_SACRIFICE);
    st.countsAsAtBat = 0;
  }

  if (!(st.forceFlag == 1 && g->outs >= 3)) {
    for (int s = STATS_RUNNER_SLOTS - 1; s >= 0; --s) {
      if (st.pendingRun[s]) {
        st.pendingRun[s] = 0;
        GameStats_ScoreRun(s);
      }
    }
  }
  // The runs let in just now can still make the at-bat (the batter's home
  // run) or take it away (a sacrifice fly), so it is booked after them.
  if (!sacrifice && st.countsAsAtBat == 1 && st.atBatBooked == 0) {
    Stats_BookBatting(st.batter, BAT_AB, -1);
    st.atBatBooked = 1;
  }
  CreditRunsBattedIn(g->outs - g_Flow.outsAtPitch);

  GameStats_CreditAssists();
  Announcer_ErrorRemark(st.hitPossible);
  Earned_SyncBases();
  // A play is credited once, even when its end is reached a second time.
  Stats_MarkPlayStart();
}

namespace {

// Where this play's events begin in the play-event log. The log is emptied
// when the recording of a play starts; should it not have been, the
// recorder still reads only the events logged since the play began. The two
// entries just before the play are kept (a contact marker alone could match
// a later one): when they are no longer there, the log was emptied since
// and the play's events start at the top.
struct PlayEventMark {
  int start;
  PlayEvent before[2];  // entries start - 1 and start - 2, as far as they exist
};

PlayEventMark s_playMark = {0, {PlayEvent{}, PlayEvent{}}};

int MarkedEntries(int start) { return start < 2 ? start : 2; }

bool IsFielderActor(int actor) { return actor >= ACTOR_PITCHER && actor < ACTOR_BATTER; }

// A fielder with the ball: a catch or pick-up or a throw.
bool IsHandlingEvent(int type) {
  return type == PLAY_EVENT_BALL_TAKEN || type == PLAY_EVENT_FLY_CAUGHT || type == PLAY_EVENT_LEAPING_CATCH ||
         type == PLAY_EVENT_DIVING_STOP || IsThrowEvent(type);
}

// The umpire's out calls, logged for the actor of the runner put out; a tag
// is called twice (tagged out, then the tag-out call) for one runner.
bool IsOutCall(int type) { return type >= PLAY_EVENT_STRIKEOUT && type <= PLAY_EVENT_TAG_OUT_CALL; }

}  // namespace

void Stats_MarkPlayStart() {
  s_playMark.start = Event_Count();
  for (int k = 0; k < 2; ++k) {
    const PlayEvent* e = k < MarkedEntries(s_playMark.start) ? Event_Get(s_playMark.start - 1 - k) : nullptr;
    s_playMark.before[k] = e != nullptr ? *e : PlayEvent{};
  }
}

int Stats_PlayEventStart() {
  int start = s_playMark.start;
  if (start <= 0 || start > Event_Count()) return 0;
  for (int k = 0; k < MarkedEntries(start); ++k) {
    const PlayEvent* e = Event_Get(start - 1 - k);
    if (e == nullptr || std::memcmp(e, &s_playMark.before[k], sizeof(PlayEvent)) != 0) return 0;
  }
  return start;
}

// Every fielder who handled the ball up to the second out of the play is
// credited once. A caught fly is one out; the out calls are one out for
// each runner called out. Runners are never credited.
void GameStats_CreditDoublePlay() {
  bool credited[ACTOR_COUNT] = {};
  bool calledOut[ACTOR_COUNT] = {};
  int outs = 0;
  for (int i = Stats_PlayEventStart(); i < Event_Count() && outs < 2; ++i) {
    const PlayEvent* e = Event_Get(i);
    if (e == nullptr) break;
    bool call = IsOutCall(e->type);
    if (!call && !IsHandlingEvent(e->type)) continue;
    if (e->actor < 0 || e->actor >= ACTOR_COUNT) continue;
    if (IsFielderActor(e->actor) && !credited[e->actor]) {
      credited[e->actor] = true;
      Stats_BookFielding(Actor_GetPlayer(e->actor), FLD_DP, 0);
    }
    if (e->type == PLAY_EVENT_FLY_CAUGHT) {
      ++outs;
    } else if (call && !calledOut[e->actor]) {
      calledOut[e->actor] = true;
      ++outs;
    }
  }
}

// The throws before the last out of the play are its assists, one for each
// fielder however often he threw (a pivot is logged as a throw twice).
void GameStats_CreditAssists() {
  int first = Stats_PlayEventStart();
  int last = -1;
  for (int i = Event_Count() - 1; i >= first; --i) {
    const PlayEvent* e = Event_Get(i);
    if (e == nullptr) continue;
    if (IsRunnerOut(e->type) || e->type == PLAY_EVENT_FLY_CAUGHT || e->type == PLAY_EVENT_LEAPING_CATCH) {
      last = i;
      break;
    }
  }
  if (last < 0) return;
  const PlayEvent* outEvent = Event_Get(last);
  PlayerRecord* outMaker = nullptr;
  if (IsRunnerOut(outEvent->type) && outEvent->actor >= 0 && outEvent->actor < ACTOR_COUNT)
    outMaker = Actor_GetPlayer(outEvent->actor);
  bool credited[ACTOR_COUNT] = {};
  for (int i = first; i < last; ++i) {
    const PlayEvent* e = Event_Get(i);
    if (e == nullptr || !IsThrowEvent(e->type) || e->actor < 0 || e->actor >= ACTOR_COUNT) continue;
    if (credited[e->actor]) continue;
    credited[e->actor] = true;
    PlayerRecord* thrower = Actor_GetPlayer(e->actor);
    Stats_BookFielding(thrower, FLD_A, 0);
    if (e->actor < 6 || e->actor > 8) continue;
    int nearest = 0;
    float best = 1000000.0f;
    for (int b = 0; b < 4; ++b) {
      Vec3 p = Actor_BasePoint(b);
      float dx = p.x - outEvent->x, dz = p.z - outEvent->z;
      float d2 = dx * dx + dz * dz;
      if (d2 < best) {
        best = d2;
        nearest = b;
      }
    }
    GameLog_AddEvent(EV_OUTFIELD_ASSIST, nearest == 0 ? 4 : nearest, thrower, outMaker);
  }
}

// ---- decisions ----

namespace {

PitchingTotals GamePitching(const PlayerRecord* p) {
  PitchingTotals t{};
  if (p != nullptr) StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  return t;
}

bool Pitched(const PlayerRecord* p) {
  PitchingTotals t = GamePitching(p);
  return t.v[PIT_OUTS] + t.v[PIT_H] + t.v[PIT_BB] > 0.0f;
}

bool Appeared(const PlayerRecord& p) { return p.playedFlag != PLAYED_NOT_YET && p.playedFlag != PLAYED_WARMING_UP; }

}  // namespace

void GameStats_Decisions() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  PlayStatsState& st = g_PlayStats;
  int w = g->runs[1] >= g->runs[0] ? 1 : 0;
  TeamGame& winners = g->teams[w];

  if (st.winningPitcher != nullptr) {
    float needed = static_cast<float>(g->scheduledInnings) * 0.11111111f * 15.0f;
    if (st.winningPitcher == winners.startingPitcher && GamePitching(st.winningPitcher).v[PIT_OUTS] < needed) {
      PlayerRecord* best = nullptr;
      float bestValue = -100.0f;
      for (PlayerRecord& p : winners.roster) {
        if (!Appeared(p) || &p == winners.startingPitcher || !Pitched(&p)) continue;
        if (p.winValue > bestValue) {
          bestValue = p.winValue;
          best = &p;
        }
      }
      if (best != nullptr) st.winningPitcher = best;
    }
    Stats_BookPitching(st.winningPitcher, PIT_W, STATS_SPLIT_ANY);
  }
  if (st.losingPitcher != nullptr) Stats_BookPitching(st.losingPitcher, PIT_L, STATS_SPLIT_ANY);

  for (int t = 0; t < 2; ++t) {
    TeamGame& team = g->teams[t];
    if (team.currentPitcher == nullptr || team.currentPitcher != team.startingPitcher) continue;
    Stats_BookPitching(team.currentPitcher, PIT_CG, STATS_SPLIT_ANY);
    if (t == w && GamePitching(team.currentPitcher).v[PIT_R] == 0.0f)
      Stats_BookPitching(team.currentPitcher, PIT_SHO, STATS_SPLIT_ANY);
  }

  st.savePitcher = nullptr;
  PlayerRecord* closer = winners.currentPitcher;
  if (closer != nullptr && closer != st.winningPitcher) {
    float outs = GamePitching(closer).v[PIT_OUTS];
    if (closer->tyingRunFlag == 1 || (closer->saveSituation == 1 && outs >= 3.0f) || outs >= 9.0f) {
      st.savePitcher = closer;
      Stats_BookPitching(closer, PIT_SV, STATS_SPLIT_ANY);
    }
  }

  for (TeamGame& team : g->teams) Stats_BookPitching(team.startingPitcher, PIT_GS, STATS_SPLIT_ANY);

  for (TeamGame& team : g->teams) {
    for (PlayerRecord& p : team.roster) {
      if (!Appeared(p)) continue;
      if (Pitched(&p)) Stats_BookPitching(&p, PIT_G, STATS_SPLIT_ANY);
      if (!(g->dhRule == 1 && p.position == POS_P)) Stats_BookBatting(&p, BAT_G, STATS_SPLIT_ANY);
      if (p.gamePosition != POS_NONE && p.gamePosition != POS_DH) Stats_BookFielding(&p, FLD_G, p.gamePosition);
    }
  }
}
