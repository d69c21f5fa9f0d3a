// Free agents the general manager signs and the trades it accepts.
#include <cmath>
#include <vector>

#include "core/random.h"
#include "league/gm_values.h"
#include "league/player.h"
#include "league/roster_gm.h"
#include "league/roster_gm_internal.h"
#include "league/season.h"

namespace {

const int kFullLevel = 25;

int FirstEmptySlot(const SeasonTeam* team) {
  for (int i = 0; i < SEASON_TEAM_SLOTS; ++i)
    if (team->slots[i] == nullptr) return i;
  return -1;
}

// Mode 2 manages the major league alone, mode 1 levels 0 and 1, and other values all four levels.
int LastManagedLevel(const Season* season) {
  int mode = season->options.words[OPT_ORGANISATION_MODE];
  return mode == 2 ? 0 : mode == 1 ? 1 : 3;
}

// This is the club's own mode, not the season option. It indexes the weight tables, so a value
// outside 0 to 2 falls back to 0.
int ClubMode(const SeasonTeam* team) {
  int mode = team->organisationMode;
  return mode >= 0 && mode <= 2 ? mode : 0;
}

struct Weights {
  float current;
  float potential;
};

// What the club's mode makes of a player's current and potential value,
// for players coming in and going out, now and in the future.
const Weights kCurrentIn[3] = {{0.3f, 0.0f}, {0.0f, 0.3f}, {0.2f, 0.1f}};
// Each weight is at least as large as its incoming counterpart, so for equal positive ratings
// giving a player up weighs no less than receiving him.
const Weights kCurrentOut[3] = {{0.4f, 0.1f}, {0.1f, 0.4f}, {0.3f, 0.1f}};
const Weights kFutureIn[3] = {{0.0f, 0.1f}, {0.0f, 0.5f}, {0.1f, 0.2f}};
const Weights kFutureOut[3] = {{0.2f, 0.2f}, {0.0f, 0.5f}, {0.1f, 0.3f}};

// A young player's best value grows with the years he has ahead of him.
float FutureTerm(const PlayerRecord* p, float v) {
  // Age 30 gives y = 6. From age 39 on y stays at 1, so further years change nothing.
  float y = 24.0f - 0.6f * static_cast<float>(p->age);
  if (y < 1.0f) y = 1.0f;
  // With y = 6 and v = 4 this is 144 / 13 + 7 * 4 * 4 / 190, about 11.7. The sign of v is put back
  // at the end, so a negative value stays a loss.
  float z = y * y * v / 13.0f + (y + 1.0f) * v * (v - y) * (v - y) / 190.0f;
  z = std::fabs(z);
  return v < 0.0f ? -z : z;
}

struct Side {
  PlayerRecord* players[3];
  int count;
};

// Sums what the incoming players bring and subtracts what the outgoing ones cost. A poor arrival
// counts as 0, never as a loss, while each departure costs at least 0.5: getting a player worth -2
// for one worth 0.2 yields -0.5.
float Gain(Season* season, int club, const Side& in, const Side& out, bool future) {
  int mode = ClubMode(&season->teams[club]);
  float sum = 0.0f;
  for (int i = 0; i < in.count; ++i) {
    PlayerRecord* p = in.players[i];
    float v = Roster_BestSlotValue(season, club, p, 0);
    const Weights& w = future ? kFutureIn[mode] : kCurrentIn[mode];
    float x = (future ? FutureTerm(p, v) : v) + w.current * p->currentValue + w.potential * p->potentialValue;
    sum += x > 0.0f ? x : 0.0f;
  }
  for (int i = 0; i < out.count; ++i) {
    PlayerRecord* p = out.players[i];
    Roster_ComputeSlotValues(season, p);
    float v = Roster_BestSlotValue(season, club, p, 0);
    const Weights& w = future ? kFutureOut[mode] : kCurrentOut[mode];
    float x = (future ? FutureTerm(p, v) : v) + w.current * p->currentValue + w.potential * p->potentialValue;
    sum -= x > 0.5f ? x : 0.5f;
  }
  // The future terms grow much larger than plain values, so their sum is divided by 15 before the
  // two gains are mixed.
  return future ? sum * 0.06666667f : sum;
}

// Skips unused slots and packs the players together. A slot out of range or without a player makes
// the whole proposal invalid.
bool CollectSide(const SeasonTeam* team, const int32_t slots[3], Side* side) {
  side->count = 0;
  for (int k = 0; k < 3; ++k) {
    if (slots[k] < 0) continue;
    if (slots[k] >= SEASON_TEAM_SLOTS || team->slots[slots[k]] == nullptr) return false;
    side->players[side->count++] = team->slots[slots[k]];
  }
  return true;
}

// The club's strength after a fresh major-league placement.
float StrengthAfterPlacement(Season* season, int club) {
  // The placement rewrites the club and its players, so a caller who only wants the number must
  // save and restore both.
  RosterGm_AssignLevel(season, club, 0, 0.0f);
  return Roster_TeamStrength(season, club);
}

}  // namespace

PlayerRecord* Roster_FindBestFree(Season* season, RosterTemplate* t, int clubSlot, int club) {
  SeasonTeam* team = RosterGm_Team(season, club);
  if (team == nullptr || t == nullptr || clubSlot < 0 || clubSlot >= SEASON_TEAM_SLOTS) return nullptr;
  // An occupied slot would lose its player.
  if (team->slots[clubSlot] != nullptr) return nullptr;
  // Only the open entries sharing the smallest priority number compete; without an open entry
  // nobody is signed.
  int urgent = -1;
  for (const RosterTemplateEntry& e : t->entries)
    if (e.slot >= 0 && e.slot < SLOT_COUNT && e.player == nullptr && (urgent < 0 || e.priority < urgent)) urgent = e.priority;
  if (urgent < 0) return nullptr;

  PlayerRecord* best = nullptr;
  RosterTemplateEntry* bestEntry = nullptr;
  float bestScore = 0.0f;
  for (PlayerRecord* p = Season_FirstPlayer(season); p != nullptr; p = Season_NextPlayer(season)) {
    if (p->teamIndex != -1) continue;
    // One draw per free agent, shared by all entries: it can change which player wins, but not
    // which entry suits a given player best.
    float u = static_cast<float>(Random_Uniform(0));
    for (RosterTemplateEntry& e : t->entries) {
      if (e.slot < 0 || e.slot >= SLOT_COUNT || e.player != nullptr || e.priority != urgent) continue;
      float score = Roster_SlotValue(season, club, p, e.slot, 0.0f, t->level) + u;
      if (best == nullptr || score > bestScore) {
        best = p;
        bestEntry = &e;
        bestScore = score;
      }
    }
  }
  if (best == nullptr) return nullptr;
  // teamIndex -1 is what marks a free agent, so it must change together with the club's slot or he
  // could be signed again.
  best->teamIndex = static_cast<int8_t>(club);
  team->slots[clubSlot] = best;
  bestEntry->player = best;
  // The stored value includes the random share of the score.
  bestEntry->value = bestScore;
  return best;
}

void Roster_SignFreeAgents(Season* season, int club) {
  SeasonTeam* team = RosterGm_Team(season, club);
  if (team == nullptr) return;
  int counts[4] = {};
  for (const PlayerRecord* p : team->slots)
    if (p != nullptr && p->level >= 0 && p->level <= 3) ++counts[p->level];
  int last = LastManagedLevel(season);
  // Levels are filled from the major league down, so when slots or free agents run out, it is the
  // lower levels that stay short.
  for (int level = 0; level <= last; ++level) {
    while (counts[level] < kFullLevel) {
      int slot = FirstEmptySlot(team);
      // Without an empty slot no level can take anyone, so the whole signing ends.
      if (slot < 0) return;
      PlayerRecord* best = nullptr;
      float bestValue = 0.0f;
      // The pool is walked again for every signing, because values depend on the level and the
      // last player signed is no longer free.
      for (PlayerRecord* p = Season_FirstPlayer(season); p != nullptr; p = Season_NextPlayer(season)) {
        if (p->teamIndex != -1) continue;
        float v = Roster_BestSlotValue(season, club, p, level);
        if (best == nullptr || v > bestValue) {
          best = p;
          bestValue = v;
        }
      }
      if (best == nullptr) break;
      best->teamIndex = static_cast<int8_t>(club);
      best->level = static_cast<int8_t>(level);
      team->slots[slot] = best;
      RosterGm_AddNews(season, NEWS_KIND_SIGNING, club, best);
      ++counts[level];
    }
  }
}

void Roster_PlaceMajorLeaguers(Season* season, RosterTemplate* t, int club) {
  SeasonTeam* team = RosterGm_Team(season, club);
  if (team == nullptr || t == nullptr) return;
  // Players choose in slot order and a filled entry is closed to the rest, so an earlier slot has
  // first choice. One who finds no usable open entry is left out of the template.
  for (PlayerRecord* p : team->slots) {
    if (p == nullptr || p->level != 0) continue;
    RosterTemplateEntry* best = nullptr;
    float bestScore = 0.0f, bestValue = 0.0f;
    for (RosterTemplateEntry& e : t->entries) {
      if (e.slot < 0 || e.slot >= SLOT_COUNT || e.player != nullptr) continue;
      float v = Roster_SlotValue(season, club, p, e.slot, 0.0f, 0);
      if (!(v > SLOT_VALUE_UNUSABLE)) continue;
      // Urgent entries win over better fits: value 6 at priority 0 scores 6, value 9 at priority 2
      // only 3. The entry later stores the undivided value.
      float score = v / static_cast<float>(e.priority + 1);
      if (best == nullptr || score > bestScore) {
        best = &e;
        bestScore = score;
        bestValue = v;
      }
    }
    if (best == nullptr) continue;
    best->player = p;
    best->value = bestValue;
  }
}

int Trade_IsAcceptable(Season* season, const TradeProposal* trade, float* score) {
  if (season == nullptr || trade == nullptr) return 0;
  int a = trade->clubA, b = trade->clubB;
  SeasonTeam* teamA = RosterGm_Team(season, a);
  SeasonTeam* teamB = RosterGm_Team(season, b);
  if (teamA == nullptr || teamB == nullptr || a == b) return 0;
  Side in, out;
  if (!CollectSide(teamA, trade->slotsA, &in) || !CollectSide(teamB, trade->slotsB, &out)) return 0;
  if (in.count + out.count == 0) return 0;

  int mode = ClubMode(teamB);
  float c = Gain(season, b, in, out, false);
  float f = Gain(season, b, in, out, true);
  // 0.7518797 is 1 / 1.33, which makes the weights add up to 1. For c = 2 and f = -4, mode 0 gives
  // about 0.51, mode 1 about -2.51 and mode 2 gives -1.
  float k = mode == 0 ? (c + 0.33f * f) * 0.7518797f : mode == 1 ? (0.33f * c + f) * 0.7518797f : 0.5f * c + 0.5f * f;
  // A clearly bad deal is refused here, before the costly trial placements.
  if (k < -3.0f) {
    if (score != nullptr) *score = k;
    return 0;
  }

  // Try the trade on club B and put everything back afterwards.
  std::vector<SeasonTeam> savedTeam(1, *teamB);
  std::vector<PlayerRecord*> touched;
  for (PlayerRecord* p : teamB->slots)
    if (p != nullptr) touched.push_back(p);
  for (int i = 0; i < in.count; ++i) touched.push_back(in.players[i]);
  std::vector<PlayerRecord> savedPlayers;
  // Whole records are copied, in the order of `touched`, so that the restore can pair them by
  // index. The outgoing players are covered as members of club B's slots.
  for (PlayerRecord* p : touched) savedPlayers.push_back(*p);

  // The club is placed afresh before the trade too, so that the difference shows the trade and not
  // the gain from merely reorganising.
  float before = StrengthAfterPlacement(season, b);
  // The outgoing players leave first, so a full club has slots for the arrivals. An arrival who
  // finds none is left out of the trial.
  for (int i = 0; i < out.count; ++i) {
    for (PlayerRecord*& slot : teamB->slots)
      if (slot == out.players[i]) slot = nullptr;
  }
  for (int i = 0; i < in.count; ++i) {
    int slot = FirstEmptySlot(teamB);
    if (slot >= 0) teamB->slots[slot] = in.players[i];
  }
  float after = StrengthAfterPlacement(season, b);
  *teamB = savedTeam[0];
  for (size_t i = 0; i < touched.size(); ++i) *touched[i] = savedPlayers[i];

  float delta = after - before;
  // The measured change in strength takes the place of the current gain. With delta = 0.9 and f =
  // -1.5, mode 0 gives about 0.1, mode 1 about -0.7 and mode 2 gives -0.3.
  float s = mode == 0 ? 0.6667f * delta + 0.3333f * f : mode == 1 ? 0.3333f * delta + 0.6667f * f : 0.5f * delta + 0.5f * f;
  if (score != nullptr) *score = s;
  // The score must exceed the club's threshold; an equal score is refused.
  return s > teamB->tradeThreshold ? 1 : 0;
}
