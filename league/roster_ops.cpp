/*
 * Moves players between clubs of g_SeasonMode by rewriting references to records that the season's
 * player tree holds; no record is created or freed here. The swap and the inactive-list move first
 * check clubs and slots and look up the players, returning before any change if a check fails.
 * They then clear the player's id from the old club's line-ups and rotations, update the record,
 * and finally redirect the slot pointers. Line-ups and rotations hold ids while slots hold
 * pointers, so both kinds of reference must be kept in step.
 */
#include "league/roster_ops.h"

#include <cstdio>

#include "league/club_names.h"
#include "league/season.h"
#include "platform/msgbox.h"

namespace {

// The bound is the capacity of the teams array, not the season's numTeams, so a club number the
// season doesn't use can still pass.
SeasonTeam* Roster_Team(int club) {
  if (club < 0 || club >= SEASON_MAX_TEAMS) return nullptr;
  return &g_SeasonMode.teams[club];
}

bool Roster_SlotInRange(int slot) { return slot >= 0 && slot < SEASON_TEAM_SLOTS; }

const char* Roster_ClubName(int club) {
  if (club < 0 || club >= CLUB_NAME_COUNT) return "";
  return g_ClubNameTable[club];
}

// The scan doesn't stop at the first match, so duplicates are cleared too. The entry's position
// stays; only its id is freed.
void Roster_ClearLineup(LineupSlotId lineup[9], int id) {
  for (int i = 0; i < 9; i++)
    if (lineup[i].id == id) lineup[i].id = -1;
}

// A club's players leave only its four major-league line-ups when they
// change clubs; the minor-level line-ups are rebuilt by the general manager.
void Roster_ClearMajorLineups(SeasonTeam* team, int id) {
  for (auto& lineup : team->lineups) Roster_ClearLineup(lineup, id);
}

void Roster_Show(const char* text) { MsgBox_Show(text, SEASON_MESSAGE_CAPTION, MSGBOX_OK); }

int Roster_FirstEmptySlot(const SeasonTeam* team) {
  for (int i = 0; i < SEASON_TEAM_SLOTS; i++)
    if (team->slots[i] == nullptr) return i;
  return -1;
}

uint8_t Roster_ReserveRole(const PlayerRecord* p) { return p->position == POS_P ? ROLE_RELIEVER : ROLE_BENCH; }

}  // namespace

void Roster_RemoveFromRotation(int rotation[ROSTER_ROTATION_SIZE], int id) {
  if (rotation == nullptr) return;
  int found = -1;
  for (int i = 0; i < ROSTER_ROTATION_SIZE && found < 0; i++)
    if (rotation[i] == id) found = i;
  if (found < 0) return;
  // Removing 4 from {7, 4, 9, 2, 5} shifts to {7, 9, 2, 5, 5}, and the last place then becomes -1.
  // When the id is in the last place, nothing shifts.
  for (int i = found; i + 1 < ROSTER_ROTATION_SIZE; i++) rotation[i] = rotation[i + 1];
  // The last place is freed rather than the one before the first -1: for a
  // list filled from the front it is the same, and an id found behind a gap
  // cannot wipe out a starter in front of it.
  rotation[ROSTER_ROTATION_SIZE - 1] = -1;
}

void removePlayerInTeamsLineup_Season(int id, int club) {
  SeasonTeam* team = Roster_Team(club);
  if (team == nullptr) return;
  Roster_ClearMajorLineups(team, id);
  for (auto& lineup : team->minorLineups) Roster_ClearLineup(lineup, id);
}

void removePlayerInLevelRotation(int id, int club, int level) {
  SeasonTeam* team = Roster_Team(club);
  if (team == nullptr || level < 1 || level > 3) return;
  Roster_RemoveFromRotation(team->minorRotations[level - 1], id);
}

void removePlayerInSeasonTeamsRotation(int id, int club) {
  SeasonTeam* team = Roster_Team(club);
  if (team == nullptr) return;
  Roster_RemoveFromRotation(team->rotation, id);
  for (int level = 1; level <= 3; level++) removePlayerInLevelRotation(id, club, level);
}

void Roster_SwapPlayers(int idA, int slotA, int clubA, int idB, int slotB, int clubB, int report) {
  SeasonTeam* teamA = Roster_Team(clubA);
  SeasonTeam* teamB = Roster_Team(clubB);
  if (teamA == nullptr || teamB == nullptr || !Roster_SlotInRange(slotA) || !Roster_SlotInRange(slotB)) return;
  PlayerRecord* a = Season_FindPlayer(&g_SeasonMode, idA);
  PlayerRecord* b = Season_FindPlayer(&g_SeasonMode, idB);
  if (a == nullptr || b == nullptr) return;

  Roster_ClearMajorLineups(teamA, idA);
  Roster_ClearMajorLineups(teamB, idB);
  removePlayerInSeasonTeamsRotation(idA, clubA);
  removePlayerInSeasonTeamsRotation(idB, clubB);

  // Levels stay with the places: if a was at level 0 and b at level 2, b ends at 0 and a at 2.
  int8_t level = a->level;
  a->level = b->level;
  b->level = level;
  a->role = Roster_ReserveRole(a);
  b->role = Roster_ReserveRole(b);
  a->teamIndex = static_cast<int8_t>(clubB);
  b->teamIndex = static_cast<int8_t>(clubA);
  // The slots are overwritten without being read, so the caller must pass the ones that hold the
  // two players.
  teamA->slots[slotA] = b;
  teamB->slots[slotB] = a;

  if (report != 1) return;
  char text[256];
  // The precisions cap the names at 128 characters; with 36 of fixed text the message fits the
  // buffer.
  std::snprintf(text, sizeof text, "Swapped player %.16s %.16s from %.32s with %.16s %.16s from %.32s.", a->firstName,
                a->lastName, Roster_ClubName(clubA), b->firstName, b->lastName, Roster_ClubName(clubB));
  Roster_Show(text);
}

void Roster_MoveToInactive(int id, int slot, int fromClub, int toClub) {
  SeasonTeam* from = Roster_Team(fromClub);
  SeasonTeam* to = Roster_Team(toClub);
  if (from == nullptr || to == nullptr || !Roster_SlotInRange(slot)) return;
  PlayerRecord* p = Season_FindPlayer(&g_SeasonMode, id);
  if (p == nullptr) return;
  // Found before anything changes. Within one club the player's own slot still counts as taken, so
  // a full club refuses even that move.
  int target = Roster_FirstEmptySlot(to);
  if (target < 0) {
    Roster_Show("No room left to move player.");
    return;
  }

  Roster_ClearMajorLineups(from, id);
  removePlayerInSeasonTeamsRotation(id, fromClub);
  p->level = ROSTER_INACTIVE_LEVEL;
  p->teamIndex = static_cast<int8_t>(toClub);
  to->slots[target] = p;
  // A move within one club into the very slot given (it was empty) must
  // not empty that slot again.
  if (!(from == to && slot == target)) from->slots[slot] = nullptr;

  char text[256];
  std::snprintf(text, sizeof text, "Moved player %.16s %.16s from %.32s to %.32s's Inactive list.", p->firstName,
                p->lastName, Roster_ClubName(fromClub), Roster_ClubName(toClub));
  Roster_Show(text);
}
