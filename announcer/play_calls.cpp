/*
 * Holds the play calls' state, resets it by scope, and gives the calls shared helpers for looking
 * up players, reading this game's totals and queueing short calls. The four resets overlap on
 * purpose: a field is cleared in each scope at which it must not carry over. Some of them also
 * clear fields of g_Announcer, which other remarks read. The lookups accept a missing game, team
 * or player and return null or 0.
 */
#include "announcer/play_calls.h"

#include <cstring>

#include "announcer/announcer_state.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/sound_ids.h"
#include "league/stats.h"
#include "ai/runner.h"

PlayCallState g_PlayCalls;

void PlayCalls_Clear() {
  std::memset(&g_PlayCalls, 0, sizeof g_PlayCalls);
  // Zero would count as a real start time and hold calls back until 0.1, so "no opening" needs a
  // negative value.
  g_PlayCalls.openingStart = -1.0f;
}

void PlayCalls_NoteOpening(float start) { g_PlayCalls.openingStart = start; }

int PlayCalls_OpeningWaits() {
  // Its first piece starts once the delay has run and the delay's queue
  // step has taken it (one game step later).
  return g_PlayCalls.openingStart >= 0.0f && g_Clock.gameTime <= g_PlayCalls.openingStart + 0.1f;
}

void PlayCalls_ResetGame() {
  PlayCallState& c = g_PlayCalls;
  c.fullCountCalled = c.intentionalNoted = c.walkRemarkMade = 0;
  std::memset(c.strikeoutFlags, 0, sizeof c.strikeoutFlags);
  std::memset(c.runRemarkDone, 0, sizeof c.runRemarkDone);
  c.grounder = c.flyBall = c.popup = c.gapHit = c.buntCalled = 0;
  c.flightCalled = c.homeRunCalled = c.leadoffHomerDone = 0;
  g_Announcer.homerStreak = c.homerLastBatter = g_Announcer.grandSlamNote = 0;
  c.throughInfieldDone = 0;
  g_Announcer.pickoffNoted = 0;
  g_Announcer.pickoffOnceDone = 0;
}

void PlayCalls_ResetHalfInning() {
  PlayCallState& c = g_PlayCalls;
  c.fullCountCalled = c.walkRemarkMade = 0;
  c.popup = c.gapHit = c.buntCalled = c.flightCalled = c.homeRunCalled = 0;
  g_Announcer.homerStreak = c.homerLastBatter = g_Announcer.grandSlamNote = 0;
  g_Announcer.leftOnBase = 0;
}

void PlayCalls_ResetBatter() {
  PlayCallState& c = g_PlayCalls;
  c.fullCountCalled = c.intentionalNoted = c.intentionalCalled = 0;
  c.countSaid = 0;
  c.facts.intentional_pitches = 0;
  c.foulCount = c.longFoulCount = 0;
  // A streak of home runs lives on while each batter homers.
  if (c.homerLastBatter) {
    // The flag is used up here: unless it is set again during the next plate appearance, the
    // following batter reset ends the streak.
    c.homerLastBatter = 0;
  } else {
    g_Announcer.homerStreak = 0;
    g_Announcer.grandSlamNote = 0;
  }
}

void PlayCalls_ResetPitch() {
  PlayCallState& c = g_PlayCalls;
  c.walkRemarkMade = 0;
  std::memset(c.runRemarkDone, 0, sizeof c.runRemarkDone);
  c.ballInPlay = c.grounder = c.flyBall = c.popup = c.gapHit = c.buntCalled = 0;
  c.foulCalled = c.flightCalled = c.homeRunCalled = 0;
  c.throughInfieldDone = c.afterPitchDone = 0;
  c.tagUpPending = 0;
  // Later code can compare the current outs with this to tell what the pitch itself brought.
  c.outsAtPitch = g_Game != nullptr ? g_Game->outs : 0;
  g_Announcer.pickoffNoted = 0;
}

int Play_BattingSide() { return g_Game != nullptr && g_Game->battingSide == 1 ? 1 : 0; }

PlayerRecord* Play_Batter() {
  const TeamGame* t = g_Game != nullptr ? g_Game->battingTeam : nullptr;
  // The slot indexes the nine lineup places, so a value outside 0-8 yields no batter instead of a
  // read past them.
  if (t == nullptr || t->battingSlot < 0 || t->battingSlot > 8) return nullptr;
  return t->lineup[t->battingSlot].player;
}

PlayerRecord* Play_Pitcher() {
  const TeamGame* t = g_Game != nullptr ? g_Game->fieldingTeam : nullptr;
  return t != nullptr ? t->currentPitcher : nullptr;
}

int Play_HasShortName(const PlayerRecord* p) { return p != nullptr && p->nameSample1 != 255; }

int Play_RunnersOn() {
  int n = 0;
  // Counting starts at 1, so slot 0 is never included.
  for (int s = 1; s < RUNNER_SLOTS; ++s) n += g_Runners[s].active != 0;
  return n;
}

float Play_PitchingTotal(const PlayerRecord* p, int index) {
  if (p == nullptr) return 0.0f;
  PitchingTotals t = {};
  // A failed query gives the same 0 as a true zero, so callers cannot tell them apart. The index
  // must lie within t.v.
  if (StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0) != CAPI_RESULT_OK)
    return 0.0f;
  return t.v[index];
}

float Play_BattingTotal(const PlayerRecord* p, int index) {
  if (p == nullptr) return 0.0f;
  BattingTotals t = {};
  if (StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0) != CAPI_RESULT_OK)
    return 0.0f;
  return t.v[index];
}

void Play_NameThenPhrase(const PlayerRecord* p, int phrase, float wait, float delay) {
  AnnouncerCall call;
  Call_Clear(&call);
  // A player without a recorded name is named by the word for his place
  // (the runner, the batter), so the phrase still has its subject.
  if (p != nullptr) Call_AddName(&call, p, ANNOUNCER_NAME_SHORT);
  Call_AddPhrase(&call, phrase);
  Call_Queue(&call, wait, delay);
}

void Play_PhraseThenTeam(int phrase, int form, float wait, float delay) {
  AnnouncerCall call;
  Call_Clear(&call);
  Call_AddPhrase(&call, phrase);
  // Each form takes two neighbouring slots, one per side: form 3 with batting side 1 gives slot 7.
  Call_Add(&call, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, 2 * form + Play_BattingSide());
  Call_Queue(&call, wait, delay);
}
