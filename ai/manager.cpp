/*
 * Holds the manager's play-call state and the small helpers through which the other manager code
 * reads and changes a game record. Sides are reduced to index 0 or 1, and lead, fielding, batting
 * and line-up lookups all build on that index. Player checks fetch a rating pair and compare it
 * with the range table below. The odds helpers feed a pitcher and batter matchup into one array
 * that is then reduced to a single rate. Most queries accept a null player and answer with zero,
 * while many of the Mgr_ helpers need a valid game record.
 */
#include "ai/manager.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "ai/defense_ratings.h"
#include "ai/manager_internal.h"
#include "core/game_copy.h"
#include "core/pitch_bat.h"
#include "core/random.h"
#include "core/tuning.h"
#include "league/earned.h"
#include "league/game_stats.h"

ManagerState g_Manager = {-1, 0, 0, 0};
int32_t g_ManagerGameWord;

// Indexed by position code. Mgr_CanPlay must exceed the entry, while the two AtLeast checks also
// accept a range equal to it.
const float g_MinRangeByPosition[11] = {0.0f, 1.0f, 1.0f, 1.0f, 4.0f, 3.5f, 5.0f, 3.5f, 5.0f, 3.5f, 1.0f};

// ---------------------------------------------------------------------------
// Play calls

int Manager_GetOffensePlay() { return g_Manager.OffensePlayCall; }

int Manager_GetDefensePlay() { return g_Manager.DefensePlayCall; }

void Manager_SetOffensePlay(int code) { g_Manager.OffensePlayCall = code; }

void Manager_SetDefensePlay(int code) { g_Manager.DefensePlayCall = code; }

int16_t Manager_AddPitches(int16_t counter, int added) {
  // The sum is formed in int, so it cannot wrap before the cap: 32766 + 3 gives 32769 and is
  // stored as 32767.
  int sum = counter + added;
  return static_cast<int16_t>(sum > INT16_MAX ? INT16_MAX : sum);
}

void Manager_IntentionalWalkCount(GameState* g) {
  if (g == nullptr || g->onePitchMode != 0 || g->balls >= 3) return;
  int added = 3 - g->balls;
  // The count changes before the pitcher is looked up, so it stands even when there is no pitcher
  // to charge. From one ball, two are added to both of his counters.
  g->balls = 3;
  PlayerRecord* p = g->fieldingTeam != nullptr ? g->fieldingTeam->currentPitcher : nullptr;
  if (p == nullptr) return;
  p->pitchCount = Manager_AddPitches(p->pitchCount, added);
  p->ballCount = Manager_AddPitches(p->ballCount, added);
}

void Manager_SetPickoffPlay(int base) {
  // Relies on the three pickoff codes being consecutive in base order: base 3 gives 11 + 3 - 1 =
  // 13.
  if (base >= 1 && base <= 3) g_Manager.DefensePlayCall = PLAY_PICKOFF_FIRST + base - 1;
}

void Manager_ResetForGame() {
  g_ManagerGameWord = 0;
  g_Manager = ManagerState{-1, 0, 0, 0};
}

void Manager_ResetHalfInning() {
  g_Manager.lastDecisionOuts = -1;
  g_Manager.bullpenChanged = 0;
  Earned_Reset();
  g_Manager.DefensePlayCall = PLAY_NONE;
  g_Manager.OffensePlayCall = PLAY_NONE;
  // The hit batters of the half inning stay.
  Manager_ClearHalfInningCounts();
  PB_ResetForBatter();
}

PitchingTotals Manager_HalfInningTotals() {
  // Starts from zero so that entries with no half-inning counterpart read as 0.
  PitchingTotals t = {};
  t.v[PIT_OUTS] = g_HalfInning.outs;
  t.v[PIT_H] = g_HalfInning.hits;
  t.v[PIT_2B] = g_HalfInning.doubles;
  t.v[PIT_3B] = g_HalfInning.triples;
  t.v[PIT_HR] = g_HalfInning.homeRuns;
  t.v[PIT_BB] = g_HalfInning.walks;
  t.v[PIT_K] = g_HalfInning.strikeouts;
  t.v[PIT_R] = g_HalfInning.runs;
  t.v[PIT_HBP] = g_HalfInning.hitBatters;
  return t;
}

void Manager_ClearHalfInningCounts() {
  HalfInningCounts& c = g_HalfInning;
  c.outs = c.hits = c.doubles = c.triples = c.homeRuns = c.walks = c.strikeouts = c.runs = 0.0f;
}

// ---------------------------------------------------------------------------
// Record queries

PlayerRecord* Game_GetFieldingPitcher(const GameState* game) {
  if (game == nullptr) return nullptr;
  return Mgr_TeamC(game, Mgr_FieldSide(game))->currentPitcher;
}

PlayerRecord* Game_GetCurrentBatter(const GameState* game) {
  if (game == nullptr) return nullptr;
  return Mgr_Upcoming(Mgr_TeamC(game, Mgr_BatSide(game)), 0);
}

int Game_InningsLeft(const GameState* game) {
  if (game == nullptr) return 0;
  int left = game->scheduledInnings - game->inning;
  return left > 0 ? left : 0;
}

int Manager_IsComputerSide(const GameState* game, int side) {
  // Any other side is refused here because it would index outside the team and tuning arrays.
  if (game == nullptr || (side != 0 && side != 1)) return 0;
  return game->teams[side].humanControl == 0 || g_Tuning[side].autosub == 1;
}

// ---------------------------------------------------------------------------
// Helpers shared by the manager's files

int Mgr_BatSide(const GameState* g) { return g->battingSide == 0 ? 0 : 1; }

int Mgr_FieldSide(const GameState* g) { return 1 - Mgr_BatSide(g); }

TeamGame* Mgr_Team(GameState* g, int side) { return &g->teams[side == 0 ? 0 : 1]; }

const TeamGame* Mgr_TeamC(const GameState* g, int side) { return &g->teams[side == 0 ? 0 : 1]; }

TeamGame* Mgr_Batting(GameState* g) { return Mgr_Team(g, Mgr_BatSide(g)); }

TeamGame* Mgr_Fielding(GameState* g) { return Mgr_Team(g, Mgr_FieldSide(g)); }

int Mgr_Lead(const GameState* g, int side) {
  // The result is signed from the given side's view: with runs 5 and 3, side 0 leads by 2 and side
  // 1 by -2.
  int s = side == 0 ? 0 : 1;
  return g->runs[s] - g->runs[1 - s];
}

int Mgr_ScoreDiff(const GameState* g) { return std::abs(g->runs[0] - g->runs[1]); }

int Mgr_RunnersOn(const GameState* g) {
  return (g->runnerOn1 != nullptr) + (g->runnerOn2 != nullptr) + (g->runnerOn3 != nullptr);
}

int Mgr_Scheduled(const GameState* g) { return g->scheduledInnings >= 1 ? g->scheduledInnings : 9; }

// Each call advances the shared game stream, so adding, dropping or reordering draws changes the
// decisions that follow.
float Mgr_Draw() { return static_cast<float>(Random_Uniform(RANDOM_GAME)); }

int Mgr_Simulated(const GameState* g) { return g->simulatedGame != 0; }

int Mgr_SimOrOnePitch(const GameState* g) { return g->simulatedGame != 0 || g->onePitchMode != 0; }

void Mgr_Ratings(const PlayerRecord* p, int position, float* range, float* fielding) {
  *range = 0.0f;
  *fielding = 0.0f;
  if (p == nullptr) return;
  Player_DefenseRatings(p, position, range, fielding, nullptr);
}

static float Mgr_MinRange(int position) {
  // An unknown position gets a bound too high for a real rating, so the range test fails for it.
  return position >= 0 && position <= 10 ? g_MinRangeByPosition[position] : 1.0e9f;
}

// Both limits are strict. At position 5 a range of exactly 3.5 fails here but passes in the two
// AtLeast variants, which differ from each other only when fielding is exactly 0.9.
int Mgr_CanPlay(const PlayerRecord* p, int position) {
  float range, fielding;
  Mgr_Ratings(p, position, &range, &fielding);
  return range > Mgr_MinRange(position) && fielding > 0.9f;
}

int Mgr_CanPlayAtLeast(const PlayerRecord* p, int position) {
  float range, fielding;
  Mgr_Ratings(p, position, &range, &fielding);
  return range >= Mgr_MinRange(position) && fielding >= 0.9f;
}

int Mgr_CanPlayRangeAtLeast(const PlayerRecord* p, int position) {
  float range, fielding;
  Mgr_Ratings(p, position, &range, &fielding);
  return range >= Mgr_MinRange(position) && fielding > 0.9f;
}

void Mgr_PutAtPosition(PlayerRecord* p, int position) {
  if (p == nullptr) return;
  float range, fielding;
  Mgr_Ratings(p, position, &range, &fielding);
  // The ratings for the new position are stored with the player, so position and ratings must
  // change together.
  p->gameDefense[0] = range;
  p->gameDefense[1] = fielding;
  p->gamePosition = static_cast<uint8_t>(position >= 0 && position <= 10 ? position : 0);
}

int Mgr_SlotOf(const TeamGame* t, const PlayerRecord* p) {
  if (p == nullptr) return -1;
  for (int i = 0; i < 9; ++i) {
    if (t->lineup[i].player == p) return i;
  }
  return -1;
}

int Mgr_RosterIndex(const TeamGame* t, const PlayerRecord* p) {
  // Membership is judged by address, so a null pointer or a player from another game record gives
  // -1 even if the same person is on this roster.
  if (p < &t->roster[0] || p >= &t->roster[0] + TEAM_ROSTER) return -1;
  return static_cast<int>(p - &t->roster[0]);
}

PlayerRecord* Mgr_Upcoming(const TeamGame* t, int k) {
  // The second modulo keeps a negative k in range: slot 0 with k = -1 gives -1, then 8.
  int slot = ((t->battingSlot + k) % 9 + 9) % 9;
  return t->lineup[slot].player;
}

void Mgr_Odds(const GameState* g, const PlayerRecord* pitcher, const PlayerRecord* batter, float* out) {
  // Zeroed first, so a missing player leaves odds that Mgr_RunsPerPA turns into 0 rather than a
  // division by zero.
  std::memset(out, 0, sizeof(float) * PB_RATES);
  if (pitcher == nullptr || batter == nullptr) return;
  float park[PARK_FACTORS];
  PB_GameParkFactors(g, park);
  PB_MatchupOdds(pitcher, batter, park, out);
}

float Mgr_RunsPerPA(const float* odds) {
  float pa = odds[PB_RATE_AB] + odds[PB_RATE_W];
  return pa > 0.0f ? odds[PB_RATE_RC] / pa : 0.0f;
}

void Mgr_GameTotals(const PlayerRecord* p, PitchingTotals* out) {
  std::memset(out, 0, sizeof *out);
  if (p == nullptr) return;
  // A failed query may leave partial sums, so the totals are cleared again.
  if (StatsDB_SumPitching(out, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0) != CAPI_RESULT_OK)
    std::memset(out, 0, sizeof *out);
}

float Mgr_StrikeoutRate(const float* profile) {
  return profile[BAT_AB] > 0.0f ? profile[BAT_K] / profile[BAT_AB] : 0.0f;
}

float Mgr_SlugVs(const PlayerRecord* batter, const PlayerRecord* pitcher) {
  if (batter == nullptr) return 0.0f;
  // A missing pitcher is treated like one whose throws is not 0.
  int hand = pitcher != nullptr && pitcher->throws == 0 ? 0 : 1;
  return batter->slgVsHand[hand];
}

void Mgr_SwapSides(GameState* g) {
  // Only the side flips; a caller who wants the next inning must advance it as well.
  g->battingSide = Mgr_FieldSide(g);
  Game_PointTeamsBySide(g);
}

// Moves only forced runners, from the lead base back so that none is overwritten. With men on
// first and third, the man on third stays and no run scores. Each responsible pitcher travels with
// his runner.
void Mgr_ApplyWalk(GameState* g, PlayerRecord* batter) {
  PlayerRecord* pitcher = Game_GetFieldingPitcher(g);
  if (g->runnerOn1 != nullptr) {
    if (g->runnerOn2 != nullptr) {
      if (g->runnerOn3 != nullptr) g->runs[Mgr_BatSide(g)] += 1;
      g->runnerOn3 = g->runnerOn2;
      g->respPitcher3 = g->respPitcher2;
    }
    g->runnerOn2 = g->runnerOn1;
    g->respPitcher2 = g->respPitcher1;
  }
  g->runnerOn1 = batter;
  g->respPitcher1 = pitcher;
}

void Mgr_SendDown(GameState* g, TeamGame* t, int slot) {
  PlayerRecord* p = t->warmUpSlots[slot];
  t->warmUpSlots[slot] = nullptr;
  if (p == nullptr) return;
  // Nearly all warm-up is lost here, whereas Bullpen_SitDown leaves the level at 1.0 and applies
  // wear.
  if (g->pitcherWarmUpOn != 0) p->warmUpLevel = 0.2f * Mgr_Draw();
  p->playedFlag = PLAYED_NOT_YET;
}
