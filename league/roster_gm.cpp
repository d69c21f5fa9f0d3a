/*
 * Distributes a club's players over its levels, with 0 at the top, and ranks the slots where the
 * club needs help. For a level, the healthy candidates are listed, a template of slots is filled
 * from them, and the chosen players receive level, position and role before lineups and rotation
 * are stored. Those passed over are marked with level 4, which keeps them eligible for the levels
 * still to come. The levels must therefore run from 0 upwards, and the marked players may be
 * released only after the last one.
 */
#include "league/roster_gm.h"

#include <cstring>

#include "league/gm_values.h"
#include "league/player.h"
#include "league/roster_gm_internal.h"
#include "league/season.h"

namespace {

// A club with this many candidates or fewer at a level keeps the level as it is.
const int kFewestToOrganise = 14;

// These rows are copied in order behind the first nine template entries; a slot may appear several
// times with different priorities.
struct TemplateRow {
  int slot;
  int priority;
};

// Entries 10 onwards of every level's template; the first nine are the
// eight fielders and the DH (or backup DH).
const TemplateRow kLaterRows[] = {
    {SLOT_STARTER, 1},      {SLOT_STARTER, 2},      {SLOT_STARTER, 3},       {SLOT_CLOSER, 4},
    {SLOT_STARTER, 4},      {SLOT_STARTER, 5},      {SLOT_SETUP, 6},         {SLOT_LEFT_RELIEF, 7},
    {SLOT_RIGHT_RELIEF, 7}, {SLOT_LONG_RELIEF, 7},  {SLOT_LEFT_RELIEF, 11},  {SLOT_RIGHT_RELIEF, 11},
    {SLOT_LONG_RELIEF, 10}, {SLOT_LONG_RELIEF, 15}, {SLOT_LONG_RELIEF, 20},  {SLOT_LONG_RELIEF, 25},
    {10, 11},               {11, 11},               {12, 11},                {13, 11},
    {14, 11},               {15, 11},               {16, 11},                {17, 11},
    {SLOT_PINCH_LEFT, 20},  {SLOT_PINCH_RIGHT, 20}, {10, 25},                {SLOT_PINCH_LEFT, 25},
    {SLOT_PINCH_RIGHT, 25}, {SLOT_PINCH_RUNNER, 35},
};

bool IsBenchSlot(int s) { return (s >= 9 && s <= 17) || (s >= SLOT_PINCH_LEFT && s <= SLOT_PINCH_RUNNER); }
bool IsSideReliefSlot(int s) { return s == SLOT_LEFT_RELIEF || s == SLOT_RIGHT_RELIEF; }

// Whether a held slot lets its holder take slot s as well.
bool HeldAllows(int held, int s) {
  // A holder of bench slot 12 may also pinch-hit, and a left-handed reliever may also do long
  // relief but not take the right-handed slot.
  if (IsBenchSlot(held)) return IsBenchSlot(s);
  if (IsSideReliefSlot(held)) return s == SLOT_LONG_RELIEF;
  if (held == SLOT_LONG_RELIEF) return IsSideReliefSlot(s);
  return false;  // starters, platoon starters, starting pitchers, closer, set-up man
}

void SetRole(Season* season, PlayerRecord* p, int level, int mainSlot) {
  // The old level has to be read before it is overwritten. A player already at level 0 keeps his
  // earlier date.
  if (p->level != 0) p->levelChangeDay = static_cast<int16_t>(season->curDay);
  p->level = static_cast<int8_t>(level);
  int position = RosterSlot_Position(mainSlot);
  // A slot without a position of its own leaves the player's position alone, and the pitcher test
  // below relies on the result.
  if (position != POS_NONE) p->position = static_cast<int8_t>(position);
  if (p->position == POS_P) {
    p->role = mainSlot == SLOT_STARTER ? ROLE_STARTER : mainSlot == SLOT_CLOSER ? ROLE_CLOSER : ROLE_RELIEVER;
  } else {
    bool starts = (mainSlot >= 0 && mainSlot <= 8) || (mainSlot >= SLOT_PLATOON_DH && mainSlot <= 26);
    p->role = starts ? ROLE_STARTER : ROLE_BENCH;
  }
}

// Needed because a level that was too thin to organise keeps its old lineup and rotation, which
// may still name the player. An id of -1 marks an empty place.
void ClearFromMinorLevels(SeasonTeam* team, int id) {
  for (auto& lineup : team->minorLineups)
    for (auto& e : lineup)
      if (e.id == id) e.id = -1;
  for (auto& rotation : team->minorRotations)
    for (int32_t& r : rotation)
      if (r == id) r = -1;
  for (int32_t& r : team->rotation)
    if (r == id) r = -1;
}

void ReleaseMarkedPlayers(Season* season, int club) {
  SeasonTeam* team = &season->teams[club];
  // The reference lets the loop empty the club's slot itself. News and clean-up come first because
  // they still need the player; his record is detached here, not freed.
  for (PlayerRecord*& p : team->slots) {
    if (p == nullptr || p->level != 4) continue;
    RosterGm_AddNews(season, NEWS_KIND_RELEASE, club, p);
    ClearFromMinorLevels(team, p->playerId);
    p->teamIndex = -1;
    p = nullptr;
  }
}

}  // namespace

bool RosterGm_AssignLevel(Season* season, int club, int level, float b) {
  SeasonTeam* team = &season->teams[club];
  RosterCandidate c[ROSTER_MAX_CANDIDATES];
  int n = Roster_ListCandidates(season, club, c, level);
  // Too few players to fill a level: marking them all for release would
  // empty the level, so it is left alone.
  if (n <= kFewestToOrganise) return false;
  RosterTemplate t;
  Roster_InitTemplate(&t, team->usesDH, level);
  Roster_FillTemplate(season, club, level, &t, c, n, b);

  // Places that find no starter stay at -1. The ids go in candidate order.
  int32_t chosen[5] = {-1, -1, -1, -1, -1};
  int nChosen = 0;
  for (int i = 0; i < n; ++i) {
    PlayerRecord* p = c[i].player;
    int main = c[i].slots[0];
    // The first slot is a player's main one, and -1 there means the template did not use him.
    // Level 7 is exempt from the mark and so from release.
    if (main < 0) {
      if (p->level != 7) p->level = 4;
      continue;
    }
    SetRole(season, p, level, main);
    if (main == SLOT_STARTER && nChosen < 5) chosen[nChosen++] = p->playerId;
  }
  if (level == 0) {
    // Four lineups are stored at hand + 2 * dh, so index 2 is the one with dh 1 and hand 0.
    for (int dh = 0; dh < 2; ++dh)
      for (int hand = 0; hand < 2; ++hand)
        Roster_BuildLineup(season, club, c, n, team->lineups[hand + 2 * dh], 0, dh, hand);
    Roster_SetRotation(season, club, chosen);
  } else {
    // Level 1 is element 0 of the minor arrays, hence the shift by one.
    Roster_BuildLineup(season, club, c, n, team->minorLineups[level - 1], level, 1, 1);
    std::memcpy(team->minorRotations[level - 1], chosen, sizeof chosen);
  }
  return true;
}

SeasonTeam* RosterGm_Team(Season* season, int club) {
  if (season == nullptr || club < 0 || club >= SEASON_MAX_TEAMS) return nullptr;
  return &season->teams[club];
}

int RosterGm_Id(const PlayerRecord* p) { return p != nullptr ? p->playerId : -1; }

void RosterGm_AddNews(Season* season, int kind, int club, const PlayerRecord* p) {
  NewsItem item;
  for (int32_t& w : item.words) w = -1;
  item.words[0] = kind;
  item.words[1] = season->curDay;
  item.words[2] = club;
  item.words[4] = RosterGm_Id(p);
  float value = 0.0f;
  // Stores the bit pattern of a float in an integer word, so word 10 reads as 0.0 instead of the
  // -1 filler.
  std::memcpy(&item.words[10], &value, sizeof value);
  Season_AddNews(season, &item);
}

// Filled picks come before empty ones, then higher values first. Two empty picks compare as equal,
// which a sort needs for a consistent order.
bool RosterCandidate_Compare(const RosterPick& a, const RosterPick& b) {
  bool aEmpty = a.player == nullptr || a.slot < 0;
  bool bEmpty = b.player == nullptr || b.slot < 0;
  if (aEmpty != bEmpty) return bEmpty;
  if (aEmpty) return false;
  return a.value > b.value;
}

bool LineupValue_Compare(const LineupValue& a, const LineupValue& b) { return a.overall > b.overall; }

void Roster_InitTemplate(RosterTemplate* t, int usesDH, int level) {
  if (t == nullptr) return;
  t->level = level;
  for (RosterTemplateEntry& e : t->entries) e = RosterTemplateEntry{-1, 0, nullptr, 0.0f, 0.0f, -1};
  for (int i = 0; i < 8; ++i) t->entries[i].slot = i + 1;
  // Levels below the top use a DH whatever the club's own setting is.
  bool dh = usesDH != 0 || level > 0;
  t->entries[8].slot = dh ? SLOT_DH : SLOT_BACKUP_DH;
  t->entries[8].priority = dh ? 0 : 5;
  // The array must have room for these 9 entries plus the 30 later rows; nothing here checks the
  // bound when a row is added.
  int i = 9;
  for (const TemplateRow& row : kLaterRows) {
    t->entries[i].slot = row.slot;
    t->entries[i].priority = row.priority;
    ++i;
  }
}

int Roster_ListCandidates(const Season* season, int club, RosterCandidate* out, int level) {
  if (season == nullptr || out == nullptr || club < 0 || club >= SEASON_MAX_TEAMS) return 0;
  int n = 0;
  for (PlayerRecord* p : season->teams[club].slots) {
    // Players at this level or a higher number qualify, including those marked 4 by an earlier
    // pass. Injured players are left out and so keep the level they have.
    if (p == nullptr || p->level < level || p->injuryDays > 0) continue;
    if (level == 3 && p->rookieFlag != 1) continue;
    if (n >= ROSTER_MAX_CANDIDATES) break;
    out[n].player = p;
    for (int32_t& s : out[n].slots) s = -1;
    ++n;
  }
  return n;
}

int Roster_CanAddSlot(const int32_t held[ROSTER_CANDIDATE_SLOTS], int s) {
  if (held == nullptr || s < 0 || s >= SLOT_COUNT) return 0;
  // The held list ends at its first negative entry, and each slot in it must agree. Someone
  // holding left and long relief is refused right relief because the left slot objects. An empty
  // list accepts any valid slot.
  for (int i = 0; i < ROSTER_CANDIDATE_SLOTS && held[i] >= 0; ++i) {
    if (held[i] == s || !HeldAllows(held[i], s)) return 0;
  }
  return 1;
}

void Roster_AssignLevels(Season* season, int club, float b) {
  if (RosterGm_Team(season, club) == nullptr) return;
  // In mode 0 players passed over at one level get a chance at the next, down to 3; in other modes
  // only level 0 is organised before the release.
  int lastLevel = season->options.words[OPT_ORGANISATION_MODE] == 0 ? 3 : 0;
  for (int level = 0; level <= lastLevel; ++level) RosterGm_AssignLevel(season, club, level, b);
  ReleaseMarkedPlayers(season, club);
  // Comes after the release so that the needs are worked out from the players who remain.
  Roster_RebuildNeeds(season, club);
}

// Leaves level 0 as it is, since its players do not qualify for levels 1 to 3, and releases
// nobody.
void Roster_AssignLevelsQuick(Season* season, int club, float b) {
  if (RosterGm_Team(season, club) == nullptr) return;
  if (season->options.words[OPT_ORGANISATION_MODE] == 2) return;
  for (int level = 1; level <= 3; ++level) RosterGm_AssignLevel(season, club, level, b);
}

void Roster_RebuildNeeds(Season* season, int club) {
  SeasonTeam* team = RosterGm_Team(season, club);
  if (team == nullptr) return;
  RosterCandidate c[ROSTER_MAX_CANDIDATES];
  int n = Roster_ListCandidates(season, club, c, 0);
  RosterTemplate t;
  Roster_InitTemplate(&t, team->usesDH, 0);
  Roster_FillTemplate(season, club, 0, &t, c, n, 0.0f);

  for (int s = 0; s < SLOT_COUNT; ++s) {
    team->needs[s].slot = s;
    team->needs[s].need = SLOT_VALUE_UNUSABLE;
  }
  for (const RosterTemplateEntry& e : t.entries) {
    if (e.slot < 0 || e.slot >= SLOT_COUNT || e.player == nullptr) continue;
    bool core = e.slot <= 8 || e.slot == SLOT_STARTER || e.slot == SLOT_CLOSER;
    // A core slot filled at value 9 has a need of 5, one at 12 a need of 2. Other filled slots get
    // -1.
    float need = core ? 14.0f - e.value : -1.0f;
    // A slot with several entries keeps its largest need, so the weakest player decides: starters
    // at 11, 9 and 6 give 3, 5 and 8, and 8 is stored.
    if (need > team->needs[e.slot].need) team->needs[e.slot].need = need;
  }
  // Largest need first; a simple stable insertion sort of 36 pairs.
  for (int i = 1; i < SLOT_COUNT; ++i) {
    auto pair = team->needs[i];
    int j = i - 1;
    // The strict comparison keeps equal needs in slot order. After the sort an index no longer
    // equals its slot, so readers must use the slot field.
    while (j >= 0 && team->needs[j].need < pair.need) {
      team->needs[j + 1] = team->needs[j];
      --j;
    }
    team->needs[j + 1] = pair;
  }
}
