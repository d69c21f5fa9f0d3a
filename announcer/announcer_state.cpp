/*
 * Keeps the announcer's shared state, g_Announcer, and turns pieces of speech into queued calls.
 * AnnouncerOp_Update pumps the queue each step, then looks at changes of play state and ball phase
 * to start remarks; the resets for game, half inning, batter and pitch each clear or re-record
 * their own part of that state. A call is built in an AnnouncerCall with Call_Clear, then the Add
 * functions, then Call_Queue, which links the samples and queues the first. Announcer_GetName
 * supplies the piece for a player, falling back from recorded name to position word.
 */
#include "announcer/announcer_state.h"

#include <cstring>

#include "ai/manager.h"
#include "announcer/announcer_batter.h"
#include "announcer/call_log.h"
#include "announcer/play_calls.h"
#include "announcer/calls_situation.h"
#include "announcer/calls_talk.h"
#include "audio/api/announcer_sound.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "core/sound_ids.h"
#include "league/stats.h"
#include "platform/debug.h"

AnnouncerState g_Announcer;

const float kRunExpectancy[24] = {
    0.49f, 0.88f, 1.13f, 1.50f, 1.37f, 1.75f, 1.98f, 2.37f,  //
    0.26f, 0.52f, 0.69f, 0.92f, 0.96f, 1.17f, 1.40f, 1.57f,  //
    0.10f, 0.23f, 0.33f, 0.44f, 0.38f, 0.50f, 0.61f, 0.76f,
};

namespace {

// Beyond the reach of normal game time, so the filler's test stays false until a change of play
// state sets a real deadline.
const float kNoDeadline = 99999.9f;
const float kFillerIdleSeconds = 600.0f;

// The fielders' actors 0-8 and the words for their positions.
const int kFielderWords[9] = {
    SOUND_PHRASE_PITCHER,     SOUND_PHRASE_CATCHER,      SOUND_PHRASE_FIRST_BASEMAN,
    SOUND_PHRASE_SECOND_BASEMAN, SOUND_PHRASE_THIRD_BASEMAN, SOUND_PHRASE_SHORTSTOP,
    SOUND_PHRASE_LEFT_FIELDER, SOUND_PHRASE_CENTER_FIELDER, SOUND_PHRASE_RIGHT_FIELDER,
};
// A batter's own tasks are 1-101; after them he runs.
enum { BATTER_TASK_LAST = 101 };

// A name slot byte of the player record: 255 is none.
int Slot(uint8_t byte) { return byte == 255 ? -1 : static_cast<int>(byte); }

// Null without a team or with a slot outside 0-8, so the line-up is never read out of bounds;
// callers must accept null.
PlayerRecord* CurrentBatterOf(const TeamGame* t) {
  if (t == nullptr || t->battingSlot < 0 || t->battingSlot > 8) return nullptr;
  return t->lineup[t->battingSlot].player;
}

// An idle remark, at most once until fillerDone is cleared. Each change of play state pushes the
// deadline 600 seconds ahead before it is tested, so a step with a change cannot speak. A change
// at 100 s lets it speak after 700 s, and only in one of the three waiting states.
void Filler() {
  if (g_Announcer.fillerDone) return;
  const float now = g_Clock.gameTime;
  if (g_Game->stateChanged == 1) g_Announcer.fillerDeadline = now + kFillerIdleSeconds;
  const int s = g_Game->playState;
  if (!(g_Announcer.fillerDeadline < now) || (s != PS_PRE_AT_BAT && s != PS_MENUS && s != PS_PRE_PITCH)) return;
  g_Announcer.fillerDone = 1;
  // The draw comes after every test, so a silent step leaves the random stream alone. 0.29 gives
  // phrase 117, 0.3 gives 118 and 0.6 gives 119.
  const float r = Announcer_Draw();
  Announcer_QueuePhrase(r < 0.3f ? 117 : (r >= 0.6f ? 119 : 118), 1.0f, 0.0f);
}

// The batter up trigger: a new plate appearance begins.
void BatterUpWhenDue() {
  const GameState* g = g_Game;
  const int side = g->battingSide == 1 ? 1 : 0;
  // Coming out of a pause, the man in the batting slot is compared with the snapshot's entry for
  // that slot. A different man gets his call whatever the marks say; the same man falls through to
  // the test below.
  if (g->prevPlayState == PS_PAUSE) {
    const PlayerRecord* now = CurrentBatterOf(g->battingTeam);
    const int slot = g->battingTeam != nullptr ? g->battingTeam->battingSlot : 0;
    if (now != Flow_SnapshotEntry(side, slot).player) {
      Announcer_BatterUp();
      return;
    }
  }
  // Any nonzero mark among the first three holds the call back. Announcer_NewBatter zeroes them,
  // so a return to this state within one plate appearance can be told from a new batter.
  if (g_Announcer.runnerMarks[0] + g_Announcer.runnerMarks[1] + g_Announcer.runnerMarks[2] == 0) Announcer_BatterUp();
}

void GameStep() {
  GameState* g = g_Game;
  if (g->stateChanged == 1 && g->playState == PS_PRE_AT_BAT)
    BatterUpWhenDue();
  else if (g->stateChanged == 1 && g->playState == PS_PRE_PITCH)
    Announcer_PrePitchSituation();
  else if (g->stateChanged == 1 && g->playState == PS_POST_PITCH)
    CallsTalk_FirstPitchThrown();
  // phaseChanged limits this to the step in which the ball enters flight; the phase alone would
  // repeat the contact call on every step of the flight.
  if (g_Ball.phaseChanged && g_Ball.phase == BALL_IN_FLIGHT) {
    Announcer_ContactCall();
    // The next ball in play cuts a pitching-change call short.
    for (int i = 0; i < g_Announcer.changeCount; ++i)
      AudioEngine_Stop(g_Announcer.changeCall[i].table, g_Announcer.changeCall[i].sample);
    // Forgets the pieces once stopped, so later contacts do not stop these samples again.
    g_Announcer.changeCount = 0;
  }
  if (g_Ball.phase == BALL_LOOSE && g_PlayCalls.grounder) Announcer_LooseBallRemark();
  if (g_Announcer.runPending == 1) AnnouncerOp_RunRemark();
  Filler();
}

}  // namespace

// Works from this game's totals in the stats store; a null player or a failed query counts as no
// cycle. The strict comparison demands a single as well: one each of double, triple and homer
// needs 4 hits, since 3 > 3 fails.
int Announcer_HasCycle(const PlayerRecord* p) {
  if (p == nullptr) return 0;
  BattingTotals t = {};
  if (StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0) != CAPI_RESULT_OK)
    return 0;
  const float d = t.v[BAT_2B], tr = t.v[BAT_3B], hr = t.v[BAT_HR];
  return d >= 1 && tr >= 1 && hr >= 1 && t.v[BAT_H] > d + tr + hr;
}

int Announcer_Active() { return Audio_Enabled() && g_Game != nullptr && g_Game->simulatedGame != 1; }

float Announcer_Draw() { return static_cast<float>(Random_Uniform(RANDOM_SOUND)); }

float Announcer_RunExpectancy(int outs, int first, int second, int third) {
  if (outs < 0) outs = 0;
  if (outs > 2) outs = 2;
  // Outs are clamped to 0-2 and each runner flag reduced to 0 or 1, so the index stays within
  // 0-23. One out with runners on first and third gives 8 + 4 + 1 = 13, which is 1.17 runs.
  return kRunExpectancy[8 * outs + 4 * (third != 0) + 2 * (second != 0) + (first != 0)];
}

// Wipes the whole record, including the set-up lists and the derby picks that the smaller resets
// leave alone. The two fields whose starting value is not zero must be set after the memset.
void Announcer_ClearState() {
  std::memset(&g_Announcer, 0, sizeof g_Announcer);
  g_Announcer.fillerDeadline = kNoDeadline;
  g_Announcer.inningBestExpectancy = kRunExpectancy[0];
  PlayCalls_Clear();
  CallsTalk_ClearDerbyPicks();
}

void Call_Clear(AnnouncerCall* call) { call->count = 0; }

void Call_Add(AnnouncerCall* call, int table, int sample) {
  if (call->count >= ANNOUNCER_CALL_PIECES) return;
  call->pieces[call->count++] = SampleRef{table, sample};
}

void Call_AddPhrase(AnnouncerCall* call, int phrase) { Call_Add(call, SOUND_TABLE_ANNOUNCER_GENERIC, phrase); }

void Call_AddName(AnnouncerCall* call, const PlayerRecord* player, int form) {
  int table = -1, sample = -1;
  Announcer_GetName(player, &table, &sample, form);
  Call_Add(call, table, sample);
}

// Drops the call when it is empty or while PlayCalls_OpeningWaits answers yes. For pieces A, B, C
// it links A to B and B to C, clears C's link and queues only A. Links belong to the samples and
// not to the call, so they outlast it.
void Call_Queue(const AnnouncerCall* call, float wait, float delay) {
  if (call->count <= 0 || PlayCalls_OpeningWaits()) return;
  for (int i = 0; i + 1 < call->count; ++i)
    Audio_SetChain(call->pieces[i].table, call->pieces[i].sample, call->pieces[i + 1].table,
                   call->pieces[i + 1].sample);
  // The last piece ends the call: a link left on it by an earlier call would
  // go on into that call's words.
  const SampleRef& last = call->pieces[call->count - 1];
  Audio_ClearChain(last.table, last.sample);
  Announcer_QueueSample(call->pieces[0].table, call->pieces[0].sample, wait, delay);
}

void Announcer_QueuePhrase(int phrase, float wait, float delay) {
  AnnouncerCall call;
  // The local call starts with an indeterminate count, so it must be cleared before a piece is
  // added.
  Call_Clear(&call);
  Call_AddPhrase(&call, phrase);
  Call_Queue(&call, wait, delay);
}

// Searches fielders, then runners, then the batter, and the first match wins. The sample is set to
// -1 beforehand, so a player no actor holds leaves -1 and a debug line.
void Announcer_LookupPosition(const PlayerRecord* player, int* sample) {
  *sample = -1;
  for (int a = 0; a < 9; ++a)
    if (Actor_GetPlayer(a) == player) {
      *sample = kFielderWords[a];
      return;
    }
  for (int a = ACTOR_RUNNER_FIRST; a <= ACTOR_RUNNER_THIRD; ++a)
    if (Actor_GetPlayer(a) == player) {
      *sample = SOUND_PHRASE_RUNNER;
      return;
    }
  if (Actor_GetPlayer(ACTOR_BATTER) == player) {
    // The batter's actor keeps the player after he starts to run, so his task decides the word:
    // task 101 still says batter, 102 says runner.
    const int task = Actor_GetTask(ACTOR_BATTER);
    *sample = task >= 1 && task <= BATTER_TASK_LAST ? SOUND_PHRASE_BATTER : SOUND_PHRASE_RUNNER;
    return;
  }
  Debug_Print("Couldn't find match in Announcer_LookupPosition()\n");
}

// Tries the recorded name of the asked form only; a missing long name does not fall back to the
// short one but to the position word. An unknown form leaves both outputs untouched, so callers
// preset them, as Call_AddName does with -1.
void Announcer_GetName(const PlayerRecord* player, int* table, int* sample, int form) {
  if (player == nullptr) {
    Debug_Print("Error - NULL player pointer in Announcer_GetName\n");
    *table = SOUND_TABLE_ANNOUNCER_GENERIC;
    *sample = SOUND_PHRASE_FIRST_BASEMAN;
    return;
  }
  if (form != ANNOUNCER_NAME_LONG && form != ANNOUNCER_NAME_SHORT) {
    Debug_Print("Missed a case in Announcer_GetName\n");
    return;
  }
  const int slot = Slot(form == ANNOUNCER_NAME_LONG ? player->nameSample2 : player->nameSample1);
  if (slot >= 0) {
    *table = form == ANNOUNCER_NAME_LONG ? SOUND_TABLE_LONG_DEMO_NAMES : SOUND_TABLE_SHORT_DEMO_NAMES;
    *sample = slot;
    return;
  }
  int word = -1;
  Announcer_LookupPosition(player, &word);
  *table = SOUND_TABLE_ANNOUNCER_GENERIC;
  if (word < 0) {
    Debug_Print("Error - Unable to match position in Announcer_GetName\n");
    word = SOUND_PHRASE_FIRST_BASEMAN;
  }
  *sample = word;
}

// Clears field by field because the record also holds the opening call, the sample lists and the
// career rows, which a wipe of the whole struct would lose. An inactive announcer returns before
// the draw below, so the random stream does not move.
void Announcer_ResetGame() {
  if (!Announcer_Active()) return;
  AnnouncerState& a = g_Announcer;
  a.fillerDone = 0;
  std::memset(a.recordRemarkDone, 0, sizeof a.recordRemarkDone);
  a.ejectionCount = 0;
  std::memset(a.chanceRemarkDone, 0, sizeof a.chanceRemarkDone);
  std::memset(a.pitchTally, 0, sizeof a.pitchTally);
  std::memset(a.staffSnapshot, 0, sizeof a.staffSnapshot);
  std::memset(a.pitcherEntryRuns, 0, sizeof a.pitcherEntryRuns);
  std::memset(a.pitcherEjected, 0, sizeof a.pitcherEjected);
  std::memset(a.lateRemarksDone, 0, sizeof a.lateRemarksDone);
  std::memset(a.scoringChanceSaid, 0, sizeof a.scoringChanceSaid);
  a.bestWinChance[0] = a.bestWinChance[1] = 0.0f;
  Announcer_ClearQueue();
  const Vec3 home = {0.0f, 0.0f, 0.0f};
  Vec3 right = {}, left = {};
  // Measures just inside each foul line, at 0.001 and 89.99 degrees, and keeps the ground
  // distances from home plate for the whole game.
  Ballpark_FencePoint(0.001f, &right);
  Ballpark_FencePoint(89.99f, &left);
  a.fenceRightLine = Math_GroundDistance(home, right);
  a.fenceLeftLine = Math_GroundDistance(home, left);
  // Truncation gives 0 to 4, and 5 only for a draw of exactly 1; a draw of 0.5 gives 2.
  a.pitchRemarkCountdown = static_cast<int32_t>(5.0f * Announcer_Draw());
  PlayCalls_ResetGame();
  CallsTalk_ResetGame();
}

// Records where the half inning starts: batting slot, score, pitcher and his pitch count, so later
// remarks can measure against them. The teams and their sides must already be switched when this
// runs. Without a fielding team the pitcher is null and the count 0.
void Announcer_NewHalfInning() {
  if (!Announcer_Active()) return;
  AnnouncerState& a = g_Announcer;
  const GameState* g = g_Game;
  std::memset(a.scoringChanceSaid, 0, sizeof a.scoringChanceSaid);
  a.inningStartSlot = g->battingTeam != nullptr ? g->battingTeam->battingSlot : 0;
  a.inningStartScore[0] = g->runs[0];
  a.inningStartScore[1] = g->runs[1];
  a.inningBestExpectancy = kRunExpectancy[0];
  a.inningPitcher = g->fieldingTeam != nullptr ? g->fieldingTeam->currentPitcher : nullptr;
  a.inningPitchCount = a.inningPitcher != nullptr ? a.inningPitcher->pitchCount : 0;
  PlayCalls_ResetHalfInning();
  CallsTalk_NewHalfInning();
}

// Needs the outs, runners and batting slot of the new plate appearance in place, since it records
// them. Both bests here only rise: the run expectancy within the half inning, the win chance
// within the game.
void Announcer_NewBatter() {
  if (!Announcer_Active()) return;
  AnnouncerState& a = g_Announcer;
  const GameState* g = g_Game;
  a.onBase[0] = g->runnerOn1 != nullptr;
  a.onBase[1] = g->runnerOn2 != nullptr;
  a.onBase[2] = g->runnerOn3 != nullptr;
  const float e = Announcer_RunExpectancy(g->outs, a.onBase[0], a.onBase[1], a.onBase[2]);
  if (e > a.inningBestExpectancy) a.inningBestExpectancy = e;
  const WinSituation w = {g->inning, g->scheduledInnings, g->outs, g->runs[0], g->runs[1], g->battingSide,
                          a.onBase[0], a.onBase[1], a.onBase[2]};
  const float chance = Manager_WinExpectancy(&w);
  // The chance is the batting side's, and the other side gets the remainder: 0.7 for the batters
  // is entered as 0.3 for the fielders.
  const int side = g->battingSide == 1 ? 1 : 0;
  if (chance > a.bestWinChance[side]) a.bestWinChance[side] = chance;
  if (1.0f - chance > a.bestWinChance[1 - side]) a.bestWinChance[1 - side] = 1.0f - chance;
  // Reversed flag: 0 when the batter already has the cycle, 1 otherwise, including when there is
  // no current batter.
  a.batterLineBlocked = Announcer_HasCycle(CurrentBatterOf(g->battingTeam)) ? 0 : 1;
  a.runnerMarks[0] = a.runnerMarks[1] = a.runnerMarks[2] = 0;
  a.pickoffNoted = 0;
  PlayCalls_ResetBatter();
  CallsTalk_NewBatter();
}

// Takes the score before the pitch and drops any run remark still pending from the last one.
// Runner marks 3-14 are cleared here, while 0-2 must last the whole plate appearance because the
// batter-up test reads them.
void Announcer_NewPitch() {
  if (!Announcer_Active()) return;
  AnnouncerState& a = g_Announcer;
  a.startScore[0] = g_Game->runs[0];
  a.startScore[1] = g_Game->runs[1];
  a.runPending = 0;
  std::memset(a.scoredRunner, 0, sizeof a.scoredRunner);
  a.scoredTime = 0.0f;
  a.pickoffOnceDone = 0;
  a.hbpNoted = 0;
  for (int w = 3; w < 15; ++w) a.runnerMarks[w] = 0;
  PlayCalls_ResetPitch();
}

void AnnouncerOp_Update() {
  if (!Announcer_Active()) return;
  // Runs ahead of this step's triggers, so calls they queue are not part of this pass.
  CallLog_PumpQueue();
  if (g_Game->gameType == GAME_TYPE_BASEBALL)
    GameStep();
  else if (g_Game->gameType == GAME_TYPE_DERBY) {
    if (g_Ball.phaseChanged && g_Ball.phase == BALL_IN_FLIGHT) Announcer_ContactCall();
    CallsTalk_DerbyStep();
  }
}

// Gives the score at the start of the half inning, not the pitch's startScore.
void Announcer_GetStartScore(int side, int* runs) {
  if (side != 0 && side != 1) {
    Debug_Print("Invalid team index in Announcer_GetStartScore\n");
    *runs = -1;
    return;
  }
  *runs = g_Announcer.inningStartScore[side];
}

void Announcer_GetFlightDistance(float* value) { *value = g_Announcer.flightDistance; }
void Announcer_GetFenceDistance(float* value) { *value = g_Announcer.fenceDistance; }
