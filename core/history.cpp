// Pitch history, pitch prediction and the hit-batter record. See history.h.
#include "core/history.h"

#include <cmath>
#include <cstring>

#include "announcer/api/announcer.h"
#include "core/game_state.h"
#include "core/pitch_select.h"
#include "core/random.h"
#include "core/tuning.h"
#include "league/player.h"
#include "league/team_game.h"

HitBatterRecord g_HitBatters[2];

namespace {

// The pitches each side's batters have seen, newest first.
struct PitchList {
  PitchRecord records[HISTORY_MAX_RECORDS];
  int count;
};

// Indexed by the batting side. The pitcher addresses stored in the records are compared in this
// module, not followed.
PitchList s_Lists[2];

int BattingSide(const GameState* game) { return game->battingSide == 1 ? 1 : 0; }

int FieldingSide(const GameState* game) { return game->battingSide == 1 ? 0 : 1; }

const PlayerRecord* CurrentPitcher(const GameState* game) {
  return game->fieldingTeam != nullptr ? game->fieldingTeam->currentPitcher : nullptr;
}

const PitchList* BattingList(const GameState* game) { return &s_Lists[BattingSide(game)]; }

// Window sizes: n + 0..spread newest records, at most the list's length.
int Window(const PitchList* list, int n, int spread) {
  // Truncates spread times the draw: a draw of 0.5 with spread 30 adds 15, so ShortWindow asks for
  // 20 records, and a list of 12 gives 12. The draw comes before the length check, so a short list
  // still uses one.
  int k = -(int)(-(float)spread * (float)Random_Uniform(0));
  int size = n + k;
  return size < list->count ? size : list->count;
}

int ShortWindow(const PitchList* list) { return Window(list, 5, 30); }

int LongWindow(const PitchList* list) { return Window(list, 50, 50); }

// A count shared among the matching records, or among 3 when fewer matched.
float Share(int count, int matched) { return (float)count / (float)(matched < 3 ? 3 : matched); }

int SameCount(const PitchRecord& r, const GameState* game) {
  return r.balls == game->balls && r.strikes == game->strikes;
}

void AddTypeShares(const PitchList* list, int size, const GameState* game, int sameCount,
                   float threshold, float* acc) {
  const PlayerRecord* pitcher = CurrentPitcher(game);
  int byType[PITCH_TYPE_COUNT] = {};
  int matched = 0;
  for (int i = 0; i < size; ++i) {
    const PitchRecord& r = list->records[i];
    if (r.pitcher != pitcher) continue;
    if (sameCount && !SameCount(r, game)) continue;
    // A type outside the table still counts as matched and so lowers the share of the others.
    ++matched;
    if (r.pitchType >= 0 && r.pitchType < PITCH_TYPE_COUNT) ++byType[r.pitchType];
  }
  for (int t = 0; t < PITCH_TYPE_COUNT; ++t) {
    // Share divides by at least 3, so a single matching pitch counts 0.33 instead of 1, and no
    // match gives 0 without a division by zero.
    float s = Share(byType[t], matched);
    // With a threshold of 0.5, 6 of 10 matches add 0.6 and 5 of 10 add nothing.
    if (s > threshold) acc[t] += s;
  }
}

// In-zone minus out-of-zone share of a window's records.
float ZoneDifference(const PitchList* list, int size, const GameState* game, int sameCount) {
  // Unlike AddTypeShares, this counts the pitches of every pitcher. Two matches, both in the zone,
  // give 2/3 - 0; no match gives 0.
  int matched = 0, inZone = 0;
  for (int i = 0; i < size; ++i) {
    const PitchRecord& r = list->records[i];
    if (sameCount && !SameCount(r, game)) continue;
    ++matched;
    inZone += r.inZone != 0;
  }
  return Share(inZone, matched) - Share(matched - inZone, matched);
}

int RosterPitchersUnused(const TeamGame* team) {
  int n = 0;
  for (int i = 0; i < TEAM_ROSTER; ++i)
    if (team->roster[i].position == POS_P && team->roster[i].playedFlag == PLAYED_NOT_YET) ++n;
  return n;
}

}  // namespace

void History_Init() {
  History_Free();
  for (HitBatterRecord& h : g_HitBatters) {
    h.pitcherId = -1;
    // Has to lie far below the first inning: in inning 1 History_EjectionDue looks back to inning
    // -2, so a 0 here would pass for a recent hit batter.
    h.inning = -100;
    h.flag = 0;
    h.count = 0;
  }
}

void History_Free() {
  // The storage is static, so emptying a list means resetting its count; History_Get refuses
  // whatever lies beyond it.
  for (PitchList& list : s_Lists) list.count = 0;
}

void History_Record(GameState* game, int pitchType, int swung) {
  if (game == nullptr) return;
  PitchList& list = s_Lists[BattingSide(game)];
  // A full list keeps its 99 newest records, and the shift by one overwrites the oldest, so count
  // stays at 100. The ranges overlap, hence memmove.
  int keep = list.count < HISTORY_MAX_RECORDS ? list.count : HISTORY_MAX_RECORDS - 1;
  std::memmove(&list.records[1], &list.records[0], sizeof(PitchRecord) * (size_t)keep);
  PitchRecord& r = list.records[0];
  r.pitchType = pitchType;
  r.pitcher = CurrentPitcher(game);
  // The count is read from the game now, so this call has to come before the pitch changes balls
  // or strikes.
  r.balls = game->balls;
  r.strikes = game->strikes;
  r.inZone = PB_IsStrike();
  r.swung = swung != 0;
  list.count = keep + 1;
}

int History_Count(int side) { return (side == 0 || side == 1) ? s_Lists[side].count : 0; }

const PitchRecord* History_Get(int side, int i) {
  if (side != 0 && side != 1) return nullptr;
  if (i < 0 || i >= s_Lists[side].count) return nullptr;
  return &s_Lists[side].records[i];
}

int History_PredictPitch(GameState* game) {
  if (game == nullptr) return HISTORY_NO_GUESS;
  const PitchList* list = BattingList(game);
  if (list->count == 0) return HISTORY_NO_GUESS;
  const TuningRecord& tune = g_Tuning[BattingSide(game)];
  float penalty = std::fabs(tune.guessPitchPenalty);
  float bonus = std::fabs(tune.guessPitchBonus);
  // Without a bonus or a penalty a guess changes nothing: make none.
  if (!(penalty + bonus > 0.0f)) return HISTORY_NO_GUESS;
  // The share at which the expected bonus equals the expected penalty: penalty 1 and bonus 3 give
  // 0.25, because a guess right one time in four then gains 3 and loses 3.
  float threshold = penalty / (penalty + bonus);

  float acc[PITCH_TYPE_COUNT] = {};
  AddTypeShares(list, ShortWindow(list), game, 0, threshold, acc);
  AddTypeShares(list, LongWindow(list), game, 1, threshold, acc);
  // On a tie the lowest pitch type wins, since a later one must be strictly greater.
  int best = 0;
  for (int t = 1; t < PITCH_TYPE_COUNT; ++t)
    if (acc[t] > acc[best]) best = t;
  // Each share added was above the threshold, so this fails just when neither window added
  // anything.
  return acc[best] > threshold ? best : HISTORY_NO_GUESS;
}

float History_StrikeTendency(GameState* game) {
  if (game == nullptr) return 0.0f;
  const PitchList* list = BattingList(game);
  if (list->count == 0) return 0.0f;
  float shortDiff = ZoneDifference(list, ShortWindow(list), game, 0);
  // The same-count window weighs double: a short difference of 0.4 and a long one of 0.1 give (0.4
  // + 0.2) / 3 = 0.2.
  float longDiff = ZoneDifference(list, LongWindow(list), game, 1);
  // (S + 2 S') / 3 - (B + 2 B') / 3
  return (shortDiff + 2.0f * longDiff) / 3.0f;
}

float History_TakeBias(GameState* game) {
  if (game == nullptr) return 0.0f;
  const PitchList* list = BattingList(game);
  if (list->count == 0) return 0.0f;
  const PlayerRecord* pitcher = CurrentPitcher(game);
  int size = ShortWindow(list);
  int matched = 0, swings = 0;
  for (int i = 0; i < size; ++i) {
    const PitchRecord& r = list->records[i];
    if (r.pitcher != pitcher) continue;
    ++matched;
    swings += r.swung != 0;
  }
  // Works on shares, so the result stays within -0.25 to 0.25: 6 takes in 8 pitches give (0.75 -
  // 0.25) / 4 = 0.125.
  return (Share(matched - swings, matched) - Share(swings, matched)) / 4.0f;
}

// Has to run before History_NoteHitBatter, which writes the current inning into the same record
// and would make the inning test below succeed every time.
int History_EjectionDue(GameState* game) {
  if (game == nullptr || game->fieldingTeam == nullptr) return 0;
  const HitBatterRecord& mine = g_HitBatters[FieldingSide(game)];
  const HitBatterRecord& theirs = g_HitBatters[BattingSide(game)];
  const PlayerRecord* pitcher = CurrentPitcher(game);
  int id = pitcher != nullptr ? pitcher->playerId : -1;
  // The null test matters: without a pitcher id is -1, which equals the record's mark for no hit
  // batter.
  int same = pitcher != nullptr && mine.pitcherId == id;
  // The umpire warns a pitcher who has hit one batter already.
  if (same && mine.count == 1) Announcer_EjectionCall(0);
  // Nobody is ejected with fewer than two unused pitchers on the roster, though the warning above
  // has been given by then.
  if (RosterPitchersUnused(game->fieldingTeam) < 2) return 0;
  int inning = game->inning;
  // Holds for any pitcher of this side, not just the one who hit the earlier batter.
  if (mine.inning == inning) return 1;
  if (same && mine.count >= 2) return 1;
  // Retaliation window: in inning 5, a batter hit by the other side in inning 2 or later is
  // enough.
  if (theirs.inning >= inning - 3) return 1;
  return 0;
}

void History_NoteHitBatter(GameState* game) {
  if (game == nullptr) return;
  HitBatterRecord& mine = g_HitBatters[FieldingSide(game)];
  const PlayerRecord* pitcher = CurrentPitcher(game);
  int id = pitcher != nullptr ? pitcher->playerId : -1;
  mine.inning = game->inning;
  mine.flag = 1;
  // Only the latest pitcher's count is kept. If another pitcher hits a batter in between, the
  // first one starts again at 1.
  if (pitcher != nullptr && mine.pitcherId == id) {
    ++mine.count;
  } else {
    mine.pitcherId = id;
    mine.count = 1;
  }
}
