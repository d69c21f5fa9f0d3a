// The recorder's state, its bookings, and what happens during a pitch:
// pitches and balls, outs, walks and hit batters, steals and runs.
#include "league/game_stats.h"

#include <cstring>

#include "ai/fielder.h"
#include "ai/manager.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "announcer/api/game_sound.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/batter.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/umpire.h"
#include "hud/api/hud.h"
#include "league/earned.h"
#include "league/game_log.h"
#include "league/game_stats_internal.h"
#include "league/stats.h"

// Books the statistics of a game as its plays unfold. The calls that begin a plate appearance and
// a pitch set up g_PlayStats; outs, walks, steals and runs then read and change its flags, add
// single figures to the statistics database, keep the team's line score and inform the log, the
// announcer and the earned-run module. Because the flags carry from call to call, the order in
// which outs and runs are reported decides who is credited with what. A run that a force out could
// still wipe out waits in pendingRun until GameStats_RecordOut settles it. g_HalfInning holds the
// running counts of the half inning.
PlayStatsState g_PlayStats;
HalfInningCounts g_HalfInning;

// ---- shared helpers ----

PlayerRecord* Stats_CurrentBatter() {
  GameState* g = g_Game;
  if (g == nullptr || g->battingTeam == nullptr) return nullptr;
  int slot = g->battingTeam->battingSlot;
  // The batting order has slots 0 to 8; any other value gives no batter instead of a read past the
  // lineup.
  if (slot < 0 || slot >= 9) return nullptr;
  return g->battingTeam->lineup[slot].player;
}

PlayerRecord* Stats_CurrentPitcher() {
  GameState* g = g_Game;
  if (g == nullptr || g->fieldingTeam == nullptr) return nullptr;
  return g->fieldingTeam->currentPitcher;
}

// The split for pitching figures is the side the batter hits from. bats 0 or 1 is taken as it is;
// any other value puts him opposite the pitcher's hand, so against throws 0 he counts as 1, and
// otherwise, or with no pitcher known, as 0.
int Stats_HandSplit(const PlayerRecord* batter, const PlayerRecord* pitcher) {
  if (batter == nullptr) return 1;
  if (batter->bats == 0 || batter->bats == 1) return batter->bats;
  return pitcher != nullptr && pitcher->throws == 0 ? 1 : 0;
}

// Batting figures are split the other way round, by the pitcher's hand. The pitcher noted for the
// play goes before the current one, and 1 is the answer when there is neither.
int Stats_BattingSplit() {
  const PlayerRecord* p = g_PlayStats.pitcher != nullptr ? g_PlayStats.pitcher : Stats_CurrentPitcher();
  if (p == nullptr) return 1;
  return p->throws == 0 ? 0 : 1;
}

// Adds one to a single figure by passing the database a record that is zero everywhere else. A
// negative split means the pitcher's hand of the moment; a null player or a bad index books
// nothing.
void Stats_BookBatting(PlayerRecord* player, int index, int split) {
  if (player == nullptr || index < 0 || index >= BATTING_TOTALS) return;
  BattingTotals d{};
  d.v[index] = 1.0f;
  StatsDB_AddBatting(&d, player->playerId, STATS_PLAYERS, split < 0 ? Stats_BattingSplit() : split,
                     STATS_YEAR_GAME, 0);
}

// Books two figures in one addition, such as a hit that is also a double. The entries are set, not
// summed, so passing the same index twice would still add one.
void Stats_BookBatting2(PlayerRecord* player, int a, int b, int split) {
  if (player == nullptr || a < 0 || a >= BATTING_TOTALS || b < 0 || b >= BATTING_TOTALS) return;
  BattingTotals d{};
  d.v[a] = 1.0f;
  d.v[b] = 1.0f;
  StatsDB_AddBatting(&d, player->playerId, STATS_PLAYERS, split < 0 ? Stats_BattingSplit() : split,
                     STATS_YEAR_GAME, 0);
}

// Here a negative split means the stored handSplit, so a change of batter or pitcher must have
// been noted before anything is booked.
void Stats_BookPitching(PlayerRecord* player, int index, int split) {
  if (player == nullptr || index < 0 || index >= PITCHING_TOTALS) return;
  PitchingTotals d{};
  d.v[index] = 1.0f;
  StatsDB_AddPitching(&d, player->playerId, STATS_PLAYERS, split < 0 ? g_PlayStats.handSplit : split,
                      STATS_YEAR_GAME, 0);
}

void Stats_BookPitching2(PlayerRecord* player, int a, int b, int split) {
  if (player == nullptr || a < 0 || a >= PITCHING_TOTALS || b < 0 || b >= PITCHING_TOTALS) return;
  PitchingTotals d{};
  d.v[a] = 1.0f;
  d.v[b] = 1.0f;
  StatsDB_AddPitching(&d, player->playerId, STATS_PLAYERS, split < 0 ? g_PlayStats.handSplit : split,
                      STATS_YEAR_GAME, 0);
}

// A position of 0 or less falls back on the player's own gamePosition.
void Stats_BookFielding(PlayerRecord* player, int index, int position) {
  if (player == nullptr || index < 0 || index >= FIELDING_TOTALS) return;
  FieldingTotals d{};
  d.v[index] = 1.0f;
  StatsDB_AddFielding(&d, player->playerId, STATS_PLAYERS, STATS_YEAR_GAME,
                      position > 0 ? position : player->gamePosition, 0);
}

float Stats_WinExpectancy() {
  if (g_Game == nullptr) return 0.5f;
  WinSituation s = Manager_SituationOf(g_Game);
  return Manager_WinExpectancy(&s);
}

void Stats_BookHit(int bases) {
  PlayerRecord* batter = g_PlayStats.batter;
  PlayerRecord* pitcher = g_PlayStats.pitcher;
  switch (bases) {
    case 1:
      Stats_BookPitching(pitcher, PIT_H, -1);
      Stats_BookBatting(batter, BAT_H, -1);
      break;
    case 2:
      Stats_BookPitching2(pitcher, PIT_H, PIT_2B, -1);
      Stats_BookBatting2(batter, BAT_H, BAT_2B, -1);
      g_HalfInning.doubles += 1.0f;
      break;
    case 3:
      Stats_BookPitching2(pitcher, PIT_H, PIT_3B, -1);
      Stats_BookBatting2(batter, BAT_H, BAT_3B, -1);
      g_HalfInning.triples += 1.0f;
      break;
    // Home runs do not come through here: GameStats_ScoreRun books them together with the batter's
    // run. Returning early keeps the hit counts below untouched.
    default:
      return;
  }
  g_HalfInning.hits += 1.0f;
  if (g_Game != nullptr && g_Game->battingTeam != nullptr) g_Game->battingTeam->lineHits += 1;
}

PlayerRecord* Stats_RunnerOnBase(int base) {
  GameState* g = g_Game;
  if (g == nullptr) return nullptr;
  switch (base) {
    case 1: return g->runnerOn1;
    case 2: return g->runnerOn2;
    case 3: return g->runnerOn3;
    default: return nullptr;
  }
}

// The pitcher charged with a runner is kept beside the runner's base, so a run can go to a man who
// has since left the mound.
PlayerRecord* Stats_ResponsibleOnBase(int base) {
  GameState* g = g_Game;
  if (g == nullptr) return nullptr;
  switch (base) {
    case 1: return g->respPitcher1;
    case 2: return g->respPitcher2;
    case 3: return g->respPitcher3;
    default: return nullptr;
  }
}

// On these three, an advance is not marked as a steal attempt and a run is not batted in.
int Stats_BallGotAway() {
  return g_Ball.errorKind == BALL_ERROR_WILD_PITCH || g_Ball.errorKind == BALL_ERROR_PASSED_BALL ||
         g_Ball.errorKind == BALL_ERROR_BALK;
}

int Stats_BatterBunted() { return g_PitchInput.humanBunt != 0 || Batter_LastSwingWasBunt() != 0; }

namespace {

// The earned-run module's base of a runner slot: the runners who were on
// first, second, third are 0 to 2, the batter 3.
const int kEarnedBase[STATS_RUNNER_SLOTS] = {3, 0, 1, 2};

bool ValidSlot(int slot) { return slot >= 0 && slot < STATS_RUNNER_SLOTS; }

// Goes from the runner who was on third down to the batter, so the lead run is booked first. This
// matters in a tie: at 3-3 the first run sets the pitchers of record, and the next one finds 4-3
// and leaves them alone.
void ScorePendingRuns() {
  for (int s = STATS_RUNNER_SLOTS - 1; s >= 0; --s) {
    if (g_PlayStats.pendingRun[s]) {
      g_PlayStats.pendingRun[s] = 0;
      GameStats_ScoreRun(s);
    }
  }
}

// The base a runner was heading for: his next base, or one more when he
// stands on it.
int TargetBase(int slot) {
  const RunnerRecord& r = g_Runners[slot];
  // A runner at base 1 with next base 2 was heading for 2; standing on 2 with next base still 2,
  // he was heading for 3.
  return r.nextBase == r.base ? r.nextBase + 1 : r.nextBase;
}

// A runner still on base at the third out is left on, and so is one who
// crossed the plate on a play that ends with a force out: his run does not
// count.
bool LeftOn(int slot, int outSlot) {
  if (slot == outSlot) return false;
  if (g_Runners[slot].active) return true;
  return slot < STATS_RUNNER_SLOTS && g_PlayStats.pendingRun[slot] && g_PlayStats.forceFlag == 1;
}

void LeaveRunnersOnBase(int outSlot) {
  GameState* g = g_Game;
  // Counted in a pass of its own, before the loop below clears the active flags that LeftOn reads.
  // Slots 2 and 3 are the runners who began on second and third.
  int scoring = 0;
  for (int s = 2; s <= 3; ++s)
    if (LeftOn(s, outSlot)) ++scoring;
  if (scoring > 0) GameLog_AddEvent(EV_LEFT_IN_SCORING_POSITION, scoring);
  for (int s = 0; s < RUNNER_SLOTS; ++s) {
    if (!LeftOn(s, outSlot)) continue;
    if (g->battingTeam != nullptr) g->battingTeam->leftOnBase += 1;
    g_Runners[s].active = 0;
  }
  Actor_ScheduleLeaveField();
}

}  // namespace

// ---- per game, per plate appearance, per pitch ----

void GameStats_ResetGameWords() {
  std::memset(&g_PlayStats, 0, sizeof g_PlayStats);
  // Has to follow the clearing, which would otherwise leave the split at 0.
  g_PlayStats.handSplit = 1;
  Stats_MarkPlayStart();
  GameStats_ResetHalfInning();
}

void GameStats_ResetHalfInning() { std::memset(&g_HalfInning, 0, sizeof g_HalfInning); }

void GameStats_BeginPlateAppearance() {
  PlayStatsState& st = g_PlayStats;
  // Starts at 1 and can only be taken away during the appearance: by a walk, a hit batter, or a
  // runner's out on a batted ball at the base next to his own.
  st.hitPossible = 1;
  st.countsAsAtBat = 0;
  st.batter = Stats_CurrentBatter();
  st.pitcher = Stats_CurrentPitcher();
  st.handSplit = Stats_HandSplit(st.batter, st.pitcher);
  st.winValueBefore = Stats_WinExpectancy();
  // 1 means that no unforced out has happened yet, so a run may still be undone by a force at the
  // third out. GameStats_RecordOut drops it to 0.
  st.forceFlag = 1;
  st.rbiWaiting = 0;
  st.atBatBooked = 0;
  for (int s = 0; s < STATS_RUNNER_SLOTS; ++s) st.pendingRun[s] = 0;
  Announcer_StartHalfInning();
  Earned_BeginPlateAppearance();
}

void GameStats_BeginPitch() {
  PlayStatsState& st = g_PlayStats;
  st.misplayCount = 0;
  st.hitValue = 0;
  st.hitEarnedBase = -1;
  st.errorOnPlay = 0;
  st.rbiWaiting = 0;
  for (int s = 0; s < STATS_RUNNER_SLOTS; ++s) {
    st.stealAttempt[s] = 0;
    st.stoleHome[s] = 0;
    st.outKind[s] = 0;
    g_Runners[s].stealing = 0;
  }
  // Must come after the loop, which sets the batter's entry to 0. GameStats_MarkBatterNoHit writes
  // the same 1, and GameStats_ClearPlayFlags puts it back to 0.
  st.outKind[0] = 1;
  st.batterOutOnBases = 0;
  Stats_MarkPlayStart();
  Announcer_StartGame();
  GameSound_StartGame();
}

void GameStats_NotePitch() {
  PlayStatsState& st = g_PlayStats;
  PlayerRecord* pitcher = Stats_CurrentPitcher();
  // A pitcher replaced in the middle of an appearance changes the split, and the win expectancy is
  // taken anew at his first pitch. The batter is compared afterwards, so when both have changed
  // the final split uses both new men.
  if (pitcher != st.pitcher) {
    st.pitcher = pitcher;
    st.handSplit = Stats_HandSplit(st.batter, st.pitcher);
    st.winValueBefore = Stats_WinExpectancy();
  }
  PlayerRecord* batter = Stats_CurrentBatter();
  if (batter != st.batter) {
    st.batter = batter;
    st.handSplit = Stats_HandSplit(st.batter, st.pitcher);
    st.winValueBefore = Stats_WinExpectancy();
  }
  // The count stops at INT16_MAX instead of wrapping round.
  if (st.pitcher != nullptr && st.pitcher->pitchCount < INT16_MAX) st.pitcher->pitchCount += 1;
}

void GameStats_CountBall() {
  PlayerRecord* p = g_PlayStats.pitcher;
  if (p != nullptr && p->ballCount < INT16_MAX) p->ballCount += 1;
  GameSound_PitchCrowd();
}

void GameStats_ClearPlayFlags() {
  g_PlayStats.outKind[0] = 0;
  // From here on a runner's advance is no stolen base and his out is not caught stealing, since
  // both need the attempt to be 1.
  for (int s = 0; s < STATS_RUNNER_SLOTS; ++s) g_PlayStats.stealAttempt[s] = 0;
}

void GameStats_MarkBatterNoHit() { g_PlayStats.outKind[0] = 1; }

// ---- outs ----

void GameStats_RecordOut(int slot, int kind) {
  GameState* g = g_Game;
  if (g == nullptr || !ValidSlot(slot)) return;
  PlayStatsState& st = g_PlayStats;
  const RunnerRecord& runner = g_Runners[slot];

  // Counted first, because the test for the third out, the pending runs and the runners left on
  // base below all read the new number.
  g->outs += 1;
  g_HalfInning.outs += 1.0f;
  Stats_BookPitching(Stats_CurrentPitcher(), PIT_OUTS, -1);

  // A strikeout's putout goes to the catcher whoever has the ball. Any other goes to the man
  // holding it, and to nobody when the ball is loose.
  if (kind == OUT_KIND_STRIKEOUT) {
    Stats_BookFielding(Actor_GetPlayer(ACTOR_CATCHER), FLD_PO, POS_C);
  } else if (g_Ball.holder >= 0 && g_Ball.holder < ACTOR_COUNT) {
    Stats_BookFielding(Actor_GetPlayer(g_Ball.holder), FLD_PO, 0);
  }

  // Stored before the tests below, which read the batter's entry, and before any pending run is
  // scored, since GameStats_ScoreRun looks there for a caught fly.
  st.outKind[slot] = kind;

  if (slot == 0 || kind == OUT_KIND_STRIKEOUT) st.countsAsAtBat = 1;
  if (kind == OUT_KIND_STRIKEOUT) {
    Stats_BookPitching(st.pitcher, PIT_K, -1);
    Stats_BookBatting(st.batter, BAT_K, -1);
    g_HalfInning.strikeouts += 1.0f;
  }

  // Compared with slot + 1 below to tell whether the batter keeps his hit. The runner from first
  // put out at second has target 2, not above 1 + 1, and the hit is lost; put out on the way to
  // third he has target 3, and it stands.
  int target = TargetBase(slot);
  if (slot >= 1 && kind != OUT_KIND_STRIKEOUT) {
    if (st.stealAttempt[slot] == 0) {
      // A runner put out on a batted ball is the batter's at-bat (a
      // fielder's choice); a pickoff or a runner thrown out on a pitch that
      // was not hit is not.
      // After a caught fly the batter's own out decided it, and a sacrifice
      // fly stays one when a runner is doubled off after the run.
      if (g_Ball.battedBall && st.outKind[0] != OUT_KIND_CAUGHT_FLY) st.countsAsAtBat = 1;
      if (!g_Ball.battedBall && !Stats_BallGotAway()) Stats_BookBatting(st.batter, BAT_PUT_OUT_UNBATTED, -1);
      // A forced runner's out on a batted ball takes the batter's hit away;
      // a runner picked off earlier in the at-bat leaves his later hit alone.
      if (g_Ball.battedBall && target <= slot + 1) st.hitPossible = 0;
    }
  }

  // The base the batter-runner had reached. A batter who struck out reached
  // none, whatever his runner record still holds from the play before.
  int batterBase = slot == 0 && kind != OUT_KIND_STRIKEOUT ? runner.base : 0;
  // The batter retired before reaching a base counts like a forced runner: as a third out, either
  // can cancel runs.
  bool forceLike = (slot == 0 && batterBase == 0) || kind == OUT_KIND_FORCED;
  if (forceLike) {
    // If all the outs were force-like, the runs stay pending and never count: with two out, a
    // runner crosses the plate and the batter is thrown out at first. An earlier unforced out in
    // the appearance lets them score.
    if (g->outs >= 3 && st.forceFlag == 0) ScorePendingRuns();
  } else {
    // A tag or other unforced out cancels nothing, so the waiting runs score at once, even when it
    // is the third.
    st.forceFlag = 0;
    ScorePendingRuns();
  }

  // His hit stands, and the log tells it like any other hit; but a base he
  // reached on a misplay that should have retired him is no hit (the error
  // is charged at the end of the play).
  if (slot == 0 && batterBase >= 1 && batterBase <= 3) st.batterOutOnBases = 1;
  // A batter put out while stretching keeps the base he had made: out after reaching first,
  // batterBase is 1, and a single is booked and logged. The event number relies on EV_SINGLE,
  // EV_DOUBLE and EV_TRIPLE being consecutive.
  if (batterBase >= 1 && batterBase <= 3 && st.hitPossible == 1 && kind != OUT_KIND_CAUGHT_FLY &&
      !GameStats_BatterReachedOnMisplay()) {
    Stats_BookHit(batterBase);
    GameLog_AddEvent(EV_SINGLE + batterBase - 1, 1);
  }

  if (slot == 0) Earned_OnBatterOut();
  else Earned_OnOut(kEarnedBase[slot]);

  // Settled only now, because the at-bat tests above need to see the attempt. The changed kind
  // goes to the announcer and the umpire; outKind keeps the one passed in.
  if (st.stealAttempt[slot] == 1) {
    st.stealAttempt[slot] = 0;
    Stats_BookPitching(st.pitcher, PIT_CS, STATS_SPLIT_ANY);
    PlayerRecord* runnerPlayer = Runner_GetPlayer(slot);
    Stats_BookBatting(runnerPlayer, BAT_CS, STATS_SPLIT_ANY);
    Stats_BookFielding(Actor_GetPlayer(ACTOR_CATCHER), FLD_CS, POS_C);
    GameLog_AddEvent(EV_CAUGHT_STEALING, target, runnerPlayer);
    kind = OUT_KIND_CAUGHT_STEALING;
  }

  Announcer_DoublePlay(slot, kind);
  if (!(kind == OUT_KIND_STRIKEOUT && g->strikes == 3)) HUD_CallTextShow(CALL_OUT, 1.25f);
  Umpire_CallPlay(slot, kind);
  // An out can lift the force from other runners, and GameStats_RunnerReachedHome counts the
  // forced ones.
  Runner_ComputeForces();

  // Last, because it clears the active flags. Testing for exactly 3 makes it happen once, even if
  // a further out is recorded.
  if (g->outs == 3) LeaveRunnersOnBase(slot);
}

// ---- walks and hit batters ----

void GameStats_RecordWalk() {
  Stats_BookPitching(g_PlayStats.pitcher, PIT_BB, -1);
  Stats_BookBatting(g_PlayStats.batter, BAT_BB, -1);
  g_HalfInning.walks += 1.0f;
  // Keeps a later out on the bases from booking a hit for a batter who walked.
  g_PlayStats.hitPossible = 0;
  Earned_OnWalk();
}

void GameStats_RecordHitByPitch() {
  PlayerRecord* p = g_PlayStats.pitcher;
  Stats_BookPitching(p, PIT_HBP, -1);
  Stats_BookBatting(g_PlayStats.batter, BAT_HBP, -1);
  // The pitch that hit him also counts among the pitcher's balls.
  if (p != nullptr && p->ballCount < INT16_MAX) p->ballCount += 1;
  g_HalfInning.hitBatters += 1.0f;
  Earned_OnWalk();
  Announcer_StealRemark();
  GameSound_StealCrowd();
  g_PlayStats.hitPossible = 0;
}

// ---- steals ----

void GameStats_NoteStealAttempt(int slot, int targetBase) {
  if (!ValidSlot(slot)) return;
  // A slot's number is the base the runner started from: slot 1 going to base 2 is an attempt,
  // going back to base 1 is not. One already marked is not announced again.
  if (slot < targetBase && g_PlayStats.stealAttempt[slot] == 0) {
    Announcer_RunScored(slot);
    if (!Stats_BallGotAway()) g_PlayStats.stealAttempt[slot] = 1;
  }
}

void GameStats_RecordStolenBase(int slot, int base) {
  if (!ValidSlot(slot)) return;
  PlayStatsState& st = g_PlayStats;
  if (st.stealAttempt[slot] != 1) return;
  const RunnerRecord& r = g_Runners[slot];
  // He must have left his starting base to be credited. The attempt is cleared either way, so a
  // later out on the play is not caught stealing.
  if (r.base != r.startBase) {
    Earned_OnStolenBase(base);
    Stats_BookPitching(st.pitcher, PIT_SB, STATS_SPLIT_ANY);
    Stats_BookBatting(Runner_GetPlayer(slot), BAT_SB, STATS_SPLIT_ANY);
    Stats_BookFielding(Actor_GetPlayer(ACTOR_CATCHER), FLD_SB, POS_C);
    Announcer_ScoringPlay(slot, base);
    // Remembers the steal after the attempt is cleared, so that GameStats_ScoreRun credits no run
    // batted in.
    if (base == 4) st.stoleHome[slot] = 1;
  }
  st.stealAttempt[slot] = 0;
}

// ---- runs ----

void GameStats_RunnerReachedHome(int slot) {
  GameState* g = g_Game;
  if (g == nullptr || !ValidSlot(slot) || g->outs >= 3) return;
  int forced = 0;
  for (int s = 0; s < RUNNER_SLOTS; ++s)
    if (g_Runners[s].active && g_Runners[s].forcedBase) ++forced;
  // The run waits if outs on the runners still forced could end the inning. With one out and two
  // forced, 1 + 2 is above 2 and it is held; with none out and one forced, it scores now.
  if (g_PlayStats.forceFlag == 1 && g->outs + forced > 2) {
    g_PlayStats.pendingRun[slot] = 1;
  } else {
    GameStats_ScoreRun(slot);
  }
}

void GameStats_ScoreRun(int slot) {
  GameState* g = g_Game;
  if (g == nullptr || !ValidSlot(slot)) return;
  PlayStatsState& st = g_PlayStats;
  int bat = g->battingSide == 0 ? 0 : 1;

  g_HalfInning.runs += 1.0f;
  // A run that scores on a wild pitch, a passed ball, a balk or a steal is
  // not batted in; the others wait for the end of the play, where a double
  // play credits none.
  bool stealing = st.stealAttempt[slot] != 0 || st.stoleHome[slot] != 0;
  if (!Stats_BallGotAway() && !stealing) st.rbiWaiting += 1;

  // With the batter out on a caught fly, a run by the man from third is a sacrifice fly, and the
  // at-bat charged by GameStats_RecordOut is taken back.
  if (st.outKind[0] == OUT_KIND_CAUGHT_FLY && slot == 3) {
    GameLog_AddEvent(EV_SACRIFICE_FLY);
    st.countsAsAtBat = 0;
  }

  PlayerRecord* responsible = slot == 0 ? st.pitcher : Stats_ResponsibleOnBase(slot);
  if (responsible == nullptr) responsible = st.pitcher;
  PlayerRecord* scorer = slot == 0 ? st.batter : Stats_RunnerOnBase(slot);
  if (scorer == nullptr && slot > 0) scorer = Runner_GetPlayer(slot);
  Stats_BookPitching(responsible, PIT_R, -1);
  Stats_BookBatting(scorer, BAT_R, -1);
  // While the earned-run module is not active the run is earned at once; otherwise just the run
  // itself is booked here.
  if (Earned_IsActive() == 0) {
    Stats_BookPitching(responsible, PIT_ER, -1);
    Earned_OnRunBeforeMisplay(kEarnedBase[slot]);
  }

  // Must be tested before the run is added: at 3-3 this run gives the lead, so the pitcher charged
  // with it stands to lose and the batting side's pitcher to win. A new tie lets a later run
  // replace both.
  if (g->runs[0] == g->runs[1]) {
    st.losingPitcher = responsible;
    st.winningPitcher = g->battingTeam != nullptr ? g->battingTeam->currentPitcher : nullptr;
  }

  g->runs[bat] += 1;

  PlayerRecord* p = st.pitcher;
  // Checked after the run is added, so a tie is enough to blow the save. From the last scheduled
  // inning on it applies only with nobody out. Clearing both flags keeps it from being booked
  // twice.
  if (p != nullptr && (p->saveSituation || p->tyingRunFlag) &&
      (g->inning < g->scheduledInnings || g->outs == 0) && g->runs[bat] >= g->runs[1 - bat]) {
    p->saveSituation = 0;
    p->tyingRunFlag = 0;
    Stats_BookPitching(p, PIT_BS, STATS_SPLIT_ANY);
  }

  if (g->battingTeam != nullptr) {
    g->battingTeam->lineRuns += 1;
    // Extra innings beyond the table all add to its last column.
    int inning = g->inning < 1 ? 1 : g->inning;
    if (inning > TEAM_INNINGS) inning = TEAM_INNINGS;
    g->battingTeam->runsByInning[inning - 1] += 1;
  }

  if (slot == 0) {
    // The batter's own run is a home run unless the earned-run module reports his play as settled;
    // then it is logged as a plain run, with no hit booked here.
    if (Earned_IsSettled() == 0) {
      st.countsAsAtBat = 1;
      Stats_BookPitching2(st.pitcher, PIT_H, PIT_HR, -1);
      Stats_BookBatting2(st.batter, BAT_H, BAT_HR, -1);
      g_HalfInning.hits += 1.0f;
      g_HalfInning.homeRuns += 1.0f;
      if (g->battingTeam != nullptr) g->battingTeam->lineHits += 1;
      Earned_OnHomeRun();
      // A dead ball means it left the park; one still in play makes it an inside the park home
      // run.
      if (g_Ball.phase == BALL_DEAD) {
        GameLog_AddEvent(EV_HOME_RUN, 0);
      } else {
        Announcer_InsideParkHomeRun();
        GameLog_AddEvent(EV_INSIDE_PARK_HOME_RUN, 0);
      }
    } else {
      GameLog_AddEvent(EV_RUN_SCORED, 0, st.batter);
    }
  } else {
    GameLog_AddEvent(EV_RUN_SCORED, 0, scorer);
  }

  Announcer_RunRemark();
  GameSound_RunScored();
  if (g->playState == PS_PITCH) {
    HUD_LineScoreShow();
    g_Flow.lineScoreHideDelay = 2.0f;
  }
}

// ---- forwarding calls ----

void GameStats_CrowdReaction() { GameSound_CrowdReaction(); }

void GameStats_BallInPlayRemark() { Announcer_BallInPlayResult(); }

void GameStats_EndPitch() {
  Announcer_AfterPitch();
  Fielder_SetThrowDone();
}

void GameStats_EndAtBat() { Announcer_AtBatResult(); }

void GameStats_EndGame() {
  // A derby ends without pitching decisions or a closing announcement.
  if (g_Game != nullptr && Game_IsDerby(g_Game)) return;
  // The decisions first: the announcer's close speaks of the win just
  // booked (a pitcher's milestone win).
  GameStats_Decisions();
  Announcer_GameOver();
}
