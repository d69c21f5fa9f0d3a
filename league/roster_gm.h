// The computer general manager's organisation work on a season's clubs:
// placing each club's players on its four levels through a roster template
// of prioritised slots, giving them positions and roles, building the stored
// line-ups and rotations, resting tired regulars before a game, signing free
// agents, releasing the players who found no place, the needs table and the
// judgement of trade proposals.
#pragma once
#include <cstdint>

struct Season;
struct TeamGame;
struct PlayerRecord;
struct LineupSlotId;

enum { ROSTER_TEMPLATE_ENTRIES = 50, ROSTER_MAX_CANDIDATES = 120, ROSTER_CANDIDATE_SLOTS = 8 };

// One role to fill: the slot (-1 unused), its priority (smaller first), the
// player placed there with his value, a second value and his index among
// the candidates (-1 none).
struct RosterTemplateEntry {
  int32_t slot;
  int32_t priority;
  PlayerRecord* player;
  float value;
  float value2;
  int32_t candidate;
};

struct RosterTemplate {
  int32_t level;
  RosterTemplateEntry entries[ROSTER_TEMPLATE_ENTRIES];
};

// A player considered for a level and the slots he was given (-1 unused;
// the first is his main role).
struct RosterCandidate {
  PlayerRecord* player;
  int32_t slots[ROSTER_CANDIDATE_SLOTS];
};

// One candidate in an entry's list, as the comparators sort them.
struct RosterPick {
  PlayerRecord* player;
  int32_t slot;
  float value;
  int32_t index;
};

// One batter as the line-up builder orders them.
struct LineupValue {
  PlayerRecord* player;
  int32_t position;
  float overall;
  float power;
  float leadOff;
};

// A proposal: club A gives the players in its slots slotsA to club B for
// the players in B's slots slotsB (-1 unused). Club B decides.
struct TradeProposal {
  int32_t clubA;
  int32_t clubB;
  int32_t slotsA[3];
  int32_t slotsB[3];
};

// True when a sorts before b: entries without player or slot last, else by
// value, largest first.
bool RosterCandidate_Compare(const RosterPick& a, const RosterPick& b);
// True when a's overall value is the larger.
bool LineupValue_Compare(const LineupValue& a, const LineupValue& b);

void Roster_InitTemplate(RosterTemplate* t, int usesDH, int level);
// The club's healthy players at the level or a larger level number (rookies
// only at level 3); returns their number.
int Roster_ListCandidates(const Season* season, int club, RosterCandidate* out, int level);
// Places up to 25 of the candidates into the template's entries; nothing
// happens with 14 candidates or fewer.
void Roster_FillTemplate(const Season* season, int club, int level, RosterTemplate* t, RosterCandidate* c, int count,
                         float b);
// 1 when a candidate holding `held` may also take slot s.
int Roster_CanAddSlot(const int32_t held[ROSTER_CANDIDATE_SLOTS], int s);

// Reorganises the club: the major league and, when the season's
// organisation mode is 0, the minor levels; line-ups, rotations, releases
// and the needs table.
void Roster_AssignLevels(Season* season, int club, float b);
// The same for the minor levels only (unless the organisation mode is 2),
// without releases or needs.
void Roster_AssignLevelsQuick(Season* season, int club, float b);
// Nine {id, position} entries of the candidates placed at the level; without
// the DH the ninth is {-1, 1}, the pitcher's spot.
void Roster_BuildLineup(const Season* season, int club, const RosterCandidate* c, int count, LineupSlotId* out,
                        int level, int dh, int hand);
// Keeps the chosen starters already in the major-league rotation and fills
// its empty turns with the freshest of the others.
void Roster_SetRotation(Season* season, int club, const int32_t chosen[5]);
// Rests tired regulars of a computer club's game line-up against a starter
// throwing with `hand`.
void Roster_SetGameLineup(Season* season, int club, TeamGame* t, int hand);

// Signs the best free agent for the template's most urgent open entries
// into the club's slot `clubSlot`; the player, or null.
PlayerRecord* Roster_FindBestFree(Season* season, RosterTemplate* t, int clubSlot, int club);
// Fills each managed level of the club to 25 players from the free agents.
void Roster_SignFreeAgents(Season* season, int club);
// Puts each major-leaguer of the club into the template entry that suits him best.
void Roster_PlaceMajorLeaguers(Season* season, RosterTemplate* t, int club);
void Roster_RebuildNeeds(Season* season, int club);

// 1 when club B accepts the proposal; the score (or the early refusal's
// combined gain) goes to *score when given.
int Trade_IsAcceptable(Season* season, const TradeProposal* trade, float* score);
