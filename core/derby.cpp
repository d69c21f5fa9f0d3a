/*
 * Scores a home run derby pitch by pitch and keeps its best tables. Derby_ScorePitch turns the
 * distance and swing result in g_Derby into points for the current contestant; Derby_NextPitch
 * then moves to the next pitch or contestant, or ends the derby, by setting the next play state.
 * The position lives in g_Derby, the scores and tables in g_Game. Bonuses are added at the end,
 * before the final scores enter their table.
 */
#include "core/derby.h"

#include <cmath>

#include "core/ballpark.h"
#include "core/bytes.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "engine/api/camera.h"
#include "engine/api/replay.h"
#include "platform/debug.h"

DerbyState g_Derby;

namespace {

const int32_t kHomeRunPoints = 500;
const int32_t kBonusPoints = 500;
// Far beyond any batted ball; keeps a wild distance from overflowing a score.
const float kMaxDistance = 100000.0f;
const int kTopThree = 3;
const int kLineupSlots = 9;

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The distance of the pitch in whole feet (half a foot rounds up).
int32_t RoundedDistance(float feet) {
  if (!(feet >= 0.0f)) return 0;  // also NaN
  if (feet > kMaxDistance) feet = kMaxDistance;
  // 399.5 feet becomes 400 and 399.4 becomes 399; the cap above keeps the conversion within
  // int32_t.
  return static_cast<int32_t>(feet + 0.5f);
}

// A long ball is worth showing again.
void RequestReplay() {
  g_Flow.replayRequested = 1;
  Replay_SetController(Replay_IsAvailable());
  Camera_Unfreeze();
}

// The derby's three longest home runs, longest first; an equal distance goes
// below the one it equals, so it cannot push the third out.
void EnterTopThree(int32_t d) {
  int32_t* top = g_Game->derbyTopThree;
  int i = kTopThree - 1;
  while (i >= 0 && d > top[i]) --i;
  int place = i + 1;
  if (place >= kTopThree) return;
  RequestReplay();
  // Shifts from the bottom up so that no entry is overwritten before it is copied. With 450, 430,
  // 410 and a new 430, place is 2: the 410 drops out and nothing shifts.
  for (int k = kTopThree - 1; k > place; --k) top[k] = top[k - 1];
  top[place] = d;
}

// A personal best and a place in the top three are judged separately, so either asks for a replay.
// A null entry (pitch index outside the table) still counts as a home run.
void ScoreHomeRun(DerbyContestant* c, DerbyPitch* entry, int32_t d) {
  c->homeRuns += 1;
  if (entry != nullptr) entry->isHomeRun = 1;
  if (d > c->longest) {
    RequestReplay();
    c->longest = d;
  }
  EnterTopThree(d);
}

// The next contestant steps in: his club on both sides and on the derby
// pitcher, the next batting slot.
void NextContestantUp(GameState* g, const DerbyContestant& c) {
  TeamGame* batting = g->battingTeam;
  if (batting != nullptr) {
    int slot = batting->battingSlot;
    batting->battingSlot = (slot >= 0 && slot < kLineupSlots) ? (slot + 1) % kLineupSlots : 0;
  }
  g->teams[0].teamIndex = c.teamIndex;
  g->teams[1].teamIndex = c.teamIndex;
  PlayerRecord* pitcher = g->teams[1].currentPitcher;
  if (pitcher != nullptr) pitcher->teamIndex = static_cast<int8_t>(c.teamIndex & 0xFF);
  g->nextPlayState = PS_PRE_AT_BAT;
}

void EndDerby(GameState* g) {
  // Bonuses must come first, as they change the scores entered in the table below, and each call
  // adds them again. On equal scores the lower contestant index ranks higher.
  Derby_AwardBonuses();
  int count = Derby_ContestantCount();
  for (int c = 0; c < count; ++c) Derby_InsertBest(g->derbyContestants[c].score, g->derbyScoreTable, c);
  // The trace says how each contestant's pitches went.
  for (int c = 0; c < count; ++c) {
    const DerbyContestant& who = g->derbyContestants[c];
    int swings = 0;
    for (int p = 0; p < Derby_PitchesPerContestant(); ++p) swings += who.pitches[p].result != DERBY_TAKEN;
    Debug_Print("Derby over: contestant %d: %d points, %d home runs, %d of %d pitches swung at\n", c + 1, who.score,
                who.homeRuns, swings, Derby_PitchesPerContestant());
  }
  g->nextPlayState = PS_SPECIAL;
  g->nextSpecialKind = SK_GAME_OVER;
}

}  // namespace

int Derby_ContestantCount() {
  if (g_Game == nullptr) return 0;
  return Clamp(g_Game->derbyContestantCount, 1, DERBY_CONTESTANTS);
}

int Derby_PitchesPerContestant() {
  if (g_Game == nullptr) return 0;
  return Clamp(g_Game->derbyPitchesPerContestant, 1, DERBY_PITCHES);
}

void Derby_Reset() {
  g_Derby.currentContestant = 0;
  g_Derby.currentPitch = 0;
  g_Derby.derbyDistance = 0.0f;
  GameState* g = g_Game;
  if (!g) return;
  for (int32_t& d : g->derbyTopThree) d = 0;
  for (DerbyContestant& c : g->derbyContestants) {
    c.score = 0;
    c.homeRuns = 0;
    c.longest = 0;
  }
}

void Derby_ClearDistance() { g_Derby.derbyDistance = 0.0f; }

void Derby_ScorePitch() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  int c = g_Derby.currentContestant;
  int p = g_Derby.currentPitch;
  int32_t d = RoundedDistance(g_Derby.derbyDistance);
  int32_t r = g_Derby.derbySwingResult;
  int homeRun = r == DERBY_HOME_RUN;

  // A contestant or pitch index that lies outside the tables scores nothing
  // but still moves the derby on.
  if (c >= 0 && c < DERBY_CONTESTANTS) {
    DerbyContestant* contestant = &g->derbyContestants[c];
    DerbyPitch* entry = (p >= 0 && p < DERBY_PITCHES) ? &contestant->pitches[p] : nullptr;
    int32_t points = 0;
    // A 412-foot home run earns 412 + 500 = 912 points, a 250-foot ball in the park 250, and any
    // other result 0, although its distance is still recorded.
    if (r == DERBY_IN_PARK || homeRun) points = d + (homeRun ? kHomeRunPoints : 0);
    contestant->score += points;
    if (homeRun) {
      ScoreHomeRun(contestant, entry, d);
    } else if (entry != nullptr) {
      entry->isHomeRun = 0;
    }
    if (entry != nullptr) {
      entry->result = r;
      entry->points = points;
      entry->distance = d;
    }
    if (homeRun) Derby_InsertBest(d, g->derbyLongestTable, c);
  }
  Derby_NextPitch();
  // Comes after the best tables have copied the park's wind, so a change made here cannot reach
  // this pitch's entry.
  Ballpark_WindGust();
}

// Returns the 0-based rank, or -1 when the value does not enter. The table must already run from
// highest to lowest, since the search climbs from the bottom and stops at the first value not
// beaten; an equal value therefore goes below.
int Derby_InsertBest(int32_t value, DerbyBestEntry* table, int c) {
  GameState* g = g_Game;
  if (g == nullptr || table == nullptr || c < 0 || c >= DERBY_CONTESTANTS) return -1;
  int i = DERBY_TABLE_ENTRIES - 1;
  while (i >= 0 && value > table[i].value) --i;
  int rank = i + 1;
  if (rank >= DERBY_TABLE_ENTRIES) return -1;
  for (int k = DERBY_TABLE_ENTRIES - 1; k > rank; --k) table[k] = table[k - 1];
  const DerbyContestant& who = g->derbyContestants[c];
  DerbyBestEntry& e = table[rank];
  e.value = value;
  e.teamIndex = who.teamIndex;
  e.playerId = who.playerId;
  e.stadiumIndex = g->park.stadiumIndex;
  e.windDirection = g->park.windDirection;
  e.windSpeed = g->park.windSpeed;
  e.windShown = g->park.windShown;
  return rank;
}

void Derby_NextPitch() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  // The pitch count is kept within the 20 pitch entries a contestant holds.
  g_Derby.currentPitch += 1;
  if (g_Derby.currentPitch >= 0 && g_Derby.currentPitch < Derby_PitchesPerContestant()) {
    g->nextPlayState = PS_MENUS;
    return;
  }
  // With 10 pitches each, index 9 steps to 10, fails the test above and hands over to the next
  // contestant at pitch 0.
  g_Derby.currentPitch = 0;
  g_Derby.currentContestant += 1;
  int next = g_Derby.currentContestant;
  if (next >= 0 && next < Derby_ContestantCount()) {
    NextContestantUp(g, g->derbyContestants[next]);
    return;
  }
  EndDerby(g);
}

// Takes two passes, since the best figures must be known before points are added. Ties each get
// the full bonus: home runs 5, 5, 3 with longest 440, 430, 440 earn 1000, 500 and 500. Without a
// home run both maxima stay 0 and no bonus is given.
void Derby_AwardBonuses() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  int count = Derby_ContestantCount();
  int32_t mostHomeRuns = 0;
  int32_t longest = 0;
  for (int c = 0; c < count; ++c) {
    const DerbyContestant& who = g->derbyContestants[c];
    if (who.homeRuns > mostHomeRuns) mostHomeRuns = who.homeRuns;
    if (who.longest > longest) longest = who.longest;
  }
  for (int c = 0; c < count; ++c) {
    DerbyContestant& who = g->derbyContestants[c];
    if (mostHomeRuns > 0 && who.homeRuns == mostHomeRuns) who.score += kBonusPoints;
    if (longest > 0 && who.longest == longest) who.score += kBonusPoints;
  }
}

// Writes seven 4-byte fields, 28 bytes in all; DerbyBest_ReadEntry must take them in the same
// order.
void DerbyBest_WriteEntry(ByteWriter* w, const DerbyBestEntry& e) {
  Bytes_WriteI32(w, e.value);
  Bytes_WriteI32(w, e.teamIndex);
  Bytes_WriteI32(w, e.playerId);
  Bytes_WriteI32(w, e.stadiumIndex);
  Bytes_WriteF32(w, e.windDirection);
  Bytes_WriteF32(w, e.windSpeed);
  Bytes_WriteI32(w, e.windShown);
}

// Fields past the reader's end come back as 0 and set r->failed, which the caller can test once
// after the last entry.
void DerbyBest_ReadEntry(ByteReader* r, DerbyBestEntry* e) {
  e->value = Bytes_ReadI32(r);
  e->teamIndex = Bytes_ReadI32(r);
  e->playerId = Bytes_ReadI32(r);
  e->stadiumIndex = Bytes_ReadI32(r);
  e->windDirection = Bytes_ReadF32(r);
  e->windSpeed = Bytes_ReadF32(r);
  e->windShown = Bytes_ReadI32(r);
}
