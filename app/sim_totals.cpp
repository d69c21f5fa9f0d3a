#include "app/sim_totals.h"

#include "core/game_state.h"
#include "league/game_log.h"
#include "league/player.h"
#include "league/season.h"
#include "league/stats.h"
#include "league/team_game.h"

namespace {

// The year the played games' lines are moved to once counted.
constexpr int kCountedYear = 9000;

long Count(float v) { return (long)(v + 0.5f); }

// Adds one player's lines of a year (the game's or a season's).
void AddLines(SimTotals* t, int key, int year) {
  BattingTotals b{};
  PitchingTotals pi{};
  FieldingTotals f{};
  StatsDB_SumBatting(&b, key, STATS_PLAYERS, STATS_SPLIT_ANY, year, 0);
  StatsDB_SumPitching(&pi, key, STATS_PLAYERS, STATS_SPLIT_ANY, year, 0);
  StatsDB_SumFielding(&f, key, STATS_PLAYERS, year, STATS_POSITION_ANY, 0);
  t->ab += Count(b.v[BAT_AB]);
  t->h += Count(b.v[BAT_H]);
  t->doubles += Count(b.v[BAT_2B]);
  t->triples += Count(b.v[BAT_3B]);
  t->hr += Count(b.v[BAT_HR]);
  t->bb += Count(b.v[BAT_BB]);
  t->hbp += Count(b.v[BAT_HBP]);
  t->k += Count(b.v[BAT_K]);
  t->r += Count(b.v[BAT_R]);
  t->rbi += Count(b.v[BAT_RBI]);
  t->sb += Count(b.v[BAT_SB]);
  t->cs += Count(b.v[BAT_CS]);
  t->ipOuts += Count(pi.v[PIT_OUTS]);
  t->completeGames += Count(pi.v[PIT_CG]);
  t->e += Count(f.v[FLD_E]);
  t->dp += Count(f.v[FLD_DP]);
  t->games += Count(pi.v[PIT_GS]);  // two starters a game: halved by the caller
}

void AddPlayer(SimTotals* t, PlayerRecord* p, int club) {
  long games = t->games;
  AddLines(t, p->playerId, STATS_YEAR_GAME);
  t->games = games;  // a game is counted once by SimTotals_AddGame
  t->pitches += p->pitchCount > 0 ? p->pitchCount : 0;
  StatsDB_PostGame(p->playerId, club, kCountedYear);
}

// Double plays are booked for every fielder who took part; the event log
// has one entry per double play.
void AddLogCounts(SimTotals* t, long* doublePlays) {
  int count = 0;
  if (GameLog_GetCount(&count) != 0) return;
  for (int i = 0; i < count; ++i) {
    const GameEvent* e = nullptr;
    if (GameLog_GetEventPtr(i, &e) != 0 || e == nullptr) continue;
    if (e->kind == EV_SACRIFICE_FLY) t->sf++;
    if (e->kind == EV_SACRIFICE) t->sh++;
    if (e->kind == EV_DOUBLE_PLAY) (*doublePlays)++;
  }
}

}  // namespace

void SimTotals_AddGame(SimTotals* totals, GameState* game) {
  if (totals == nullptr || game == nullptr) return;
  totals->games++;
  long dpFielders = totals->dp;
  for (int side = 0; side < 2; ++side) {
    TeamGame& team = game->teams[side];
    for (int i = 0; i < TEAM_ROSTER; ++i) {
      PlayerRecord* p = &team.roster[i];
      if (p->playerId < 0) continue;
      AddPlayer(totals, p, team.teamIndex);
    }
  }
  long doublePlays = 0;
  AddLogCounts(totals, &doublePlays);
  // Count double plays, not the fielders who took part in them.
  totals->dp = dpFielders + doublePlays;
  totals->pa = totals->ab + totals->bb + totals->hbp + totals->sf + totals->sh;
}

void SimTotals_AddSeason(SimTotals* t, Season* season) {
  if (t == nullptr || season == nullptr) return;
  for (int c = 0; c < season->numTeams && c < SEASON_MAX_TEAMS; ++c) {
    for (PlayerRecord* p : season->teams[c].slots)
      if (p != nullptr) AddLines(t, p->playerId, season->iYear);
  }
  t->games /= 2;  // two starters a game
  t->pa = t->ab + t->bb + t->hbp + t->sf + t->sh;
}

void SimTotals_PrintJson(const SimTotals* t, FILE* out) {
  std::fprintf(out,
               "{\"games\": %ld, \"pa\": %ld, \"ab\": %ld, \"h\": %ld, \"2b\": %ld, \"3b\": %ld, \"hr\": %ld, "
               "\"bb\": %ld, \"hbp\": %ld, \"k\": %ld, \"r\": %ld, \"rbi\": %ld, \"sb\": %ld, \"cs\": %ld, "
               "\"e\": %ld, \"dp\": %ld, \"sf\": %ld, \"sh\": %ld, \"ip_outs\": %ld, \"pitches\": %ld, "
               "\"complete_games\": %ld, \"wall_seconds\": %.3f}\n",
               t->games, t->pa, t->ab, t->h, t->doubles, t->triples, t->hr, t->bb, t->hbp, t->k, t->r, t->rbi,
               t->sb, t->cs, t->e, t->dp, t->sf, t->sh, t->ipOuts, t->pitches, t->completeGames, t->wallSeconds);
}
