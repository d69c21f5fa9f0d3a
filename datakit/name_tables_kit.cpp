#include "datakit/name_tables_kit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "datakit/roster_kit.h"
#include "league/season.h"

const char kNameTablesRosterFolder[] = "Stats/Rom/Demo";
const int kNameTableCloserSamples[NAME_TABLE_CLOSERS] = {1273, 1274, 1275, 1277, 1278, 1279, 1280, 1281, 1282};

namespace {

const SeasonTeam* ClubTeam(const Season* season, int club) {
  for (int t = 0; t < season->numTeams && t < SEASON_MAX_TEAMS; ++t)
    if (season->teams[t].clubIndex == club) return &season->teams[t];
  return nullptr;
}

int Known(const NameTableRows* rows, int filled, const char* full) {
  for (int r = 1; r < filled; ++r)
    if (strcmp(rows->longNames[r], full) == 0) return 1;
  return 0;
}

// Adds the player's row unless he has one or lacks a name: 1 when added.
int AddRow(const PlayerRecord* p, NameTableRows* rows, int* filled) {
  if (*filled >= NAME_TABLE_ROWS || p == nullptr || p->firstName[0] == '\0' || p->lastName[0] == '\0') return 0;
  char full[NAME_TABLE_TEXT];
  snprintf(full, sizeof full, "%.15s %.15s", p->firstName, p->lastName);
  if (Known(rows, *filled, full)) return 0;
  snprintf(rows->longNames[*filled], NAME_TABLE_TEXT, "%s", full);
  snprintf(rows->shortNames[*filled], NAME_TABLE_TEXT, "%.15s", p->lastName);
  ++*filled;
  return 1;
}

// The k-th player of the club's slots on (majors 1) or off the major-league
// roster, null past the last.
const PlayerRecord* NthPlayer(const SeasonTeam* team, int majors, int k) {
  for (int s = 0; s < SEASON_TEAM_SLOTS; ++s) {
    const PlayerRecord* p = team->slots[s];
    if (p == nullptr || (p->level == 0) != (majors == 1)) continue;
    if (k-- == 0) return p;
  }
  return nullptr;
}

// The two clubs' major leaguers first, taken by turns so that both sides
// of their games are named, then the rest of their players.
int FillRows(const Season* season, NameTableRows* rows) {
  int filled = 1;
  const SeasonTeam* clubs[2] = {ClubTeam(season, NAME_TABLE_FIRST_CLUB), ClubTeam(season, NAME_TABLE_SECOND_CLUB)};
  if (clubs[0] == nullptr || clubs[1] == nullptr) return 0;
  for (int majors = 1; majors >= 0; --majors)
    for (int k = 0; k < SEASON_TEAM_SLOTS && filled < NAME_TABLE_ROWS; ++k) {
      const PlayerRecord* a = NthPlayer(clubs[0], majors, k);
      const PlayerRecord* b = NthPlayer(clubs[1], majors, k);
      if (a == nullptr && b == nullptr) break;
      AddRow(a, rows, &filled);
      AddRow(b, rows, &filled);
    }
  return filled == NAME_TABLE_ROWS;
}

// The first closer of the club with a full name, "" when it has none.
void CloserOf(const SeasonTeam* team, char* out) {
  out[0] = '\0';
  for (int s = 0; team != nullptr && s < SEASON_TEAM_SLOTS; ++s) {
    const PlayerRecord* p = team->slots[s];
    if (p == nullptr || p->role != ROLE_CLOSER || p->firstName[0] == '\0' || p->lastName[0] == '\0') continue;
    snprintf(out, NAME_TABLE_TEXT, "%.15s %.15s", p->firstName, p->lastName);
    return;
  }
}

int FillClosers(const Season* season, NameTableRows* rows) {
  int filled = 0;
  CloserOf(ClubTeam(season, NAME_TABLE_FIRST_CLUB), rows->closers[filled]);
  if (rows->closers[filled][0] != '\0') ++filled;
  CloserOf(ClubTeam(season, NAME_TABLE_SECOND_CLUB), rows->closers[filled]);
  if (rows->closers[filled][0] != '\0') ++filled;
  for (int club = 0; club < 32 && filled < NAME_TABLE_CLOSERS; ++club) {
    if (club == NAME_TABLE_FIRST_CLUB || club == NAME_TABLE_SECOND_CLUB) continue;
    CloserOf(ClubTeam(season, club), rows->closers[filled]);
    if (rows->closers[filled][0] != '\0') ++filled;
  }
  return filled == NAME_TABLE_CLOSERS;
}

// The rows and the closers, from the roster set built for them.
int Fill(const Season* season, void* context) {
  NameTableRows* rows = (NameTableRows*)context;
  return FillRows(season, rows) && FillClosers(season, rows);
}

}  // namespace

int NameTablesKit_Build(NameTableRows* rows) {
  memset(rows, 0, sizeof *rows);
  int ok = RosterKit_WithSet(kNameTablesRosterFolder, Fill, rows);
  if (!ok) memset(rows, 0, sizeof *rows);
  return ok;
}
