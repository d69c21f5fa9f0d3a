#include "app/sim_totals.h"

#include "core/game_state.h"
#include "league/game_log.h"
#include "league/player.h"
#include "league/player_tree.h"
#include "league/season.h"
#include "league/stats.h"
#include "league/team_game.h"

namespace {

constexpr int kCountedYear = SIM_TOTALS_COUNTED_YEAR;

long Count(float v) { return (long)(v + 0.5f); }

// Adds one player's major-league lines of a year (the game's or a
// season's). Double plays are not taken from here: the fielding lines
// credit one to every fielder who took part.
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
  t->po += Count(f.v[FLD_PO]);
  t->a += Count(f.v[FLD_A]);
}

bool IsCounted(const int* ids, int n, int id) {
  for (int i = 0; i < n; ++i)
    if (ids[i] == id) return true;
  return false;
}

void UpdatePlateAppearances(SimTotals* t) { t->pa = t->ab + t->bb + t->hbp + t->sf + t->sh; }

// The event log has one entry per sacrifice and per double play.
void AddLogCounts(SimTotals* t) {
  int count = 0;
  if (GameLog_GetCount(&count) != 0) return;
  for (int i = 0; i < count; ++i) {
    const GameEvent* e = nullptr;
    if (GameLog_GetEventPtr(i, &e) != 0 || e == nullptr) continue;
    if (e->kind == EV_SACRIFICE_FLY) t->sf++;
    if (e->kind == EV_SACRIFICE) t->sh++;
    if (e->kind == EV_DOUBLE_PLAY) t->dp++;
  }
}

void AddParkFactors(SimTotals* t, const GameState* game) {
  const StadiumRecord& p = game->park;
  t->parkGames++;
  t->park[SIM_PARK_H] += p.hitsFactor;
  t->park[SIM_PARK_2B] += p.hitsFactor * p.doublesFactor;
  t->park[SIM_PARK_3B] += p.hitsFactor * p.triplesFactor;
  t->park[SIM_PARK_HR] += p.hitsFactor * p.homeRunsFactor;
  t->park[SIM_PARK_BB] += p.walksFactor;
  t->park[SIM_PARK_K] += p.strikeoutsFactor;
}

// The starters' outs are in their lines of the game year until its post-game.
void AddStarters(SimTotals* t, const GameState* game) {
  for (const TeamGame& team : game->teams) {
    const PlayerRecord* s = team.startingPitcher;
    if (s == nullptr || s->playerId < 0) continue;
    PitchingTotals pi{};
    StatsDB_SumPitching(&pi, s->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
    t->starts++;
    t->starterOuts += Count(pi.v[PIT_OUTS]);
    t->starterPitches += s->pitchCount > 0 ? s->pitchCount : 0;
  }
}

}  // namespace

void SimTotals_AddGameEvents(SimTotals* t, GameState* game) {
  if (t == nullptr || game == nullptr) return;
  AddParkFactors(t, game);
  for (TeamGame& team : game->teams) {
    for (PlayerRecord& p : team.roster) {
      if (p.playerId >= 0 && p.pitchCount > 0) t->pitches += p.pitchCount;
    }
  }
  AddStarters(t, game);
  AddLogCounts(t);
  UpdatePlateAppearances(t);
}

void SimTotals_AddPlayedGame(SimTotals* t, GameState* game) {
  if (t == nullptr || game == nullptr) return;
  t->games++;
  // The lines are kept by id: a player on both sides' rosters booked into
  // one set of lines, to be counted once.
  int counted[2 * TEAM_ROSTER];
  int n = 0;
  for (TeamGame& team : game->teams) {
    for (PlayerRecord& p : team.roster) {
      if (p.playerId < 0 || IsCounted(counted, n, p.playerId)) continue;
      counted[n++] = p.playerId;
      AddLines(t, p.playerId, STATS_YEAR_GAME);
    }
  }
  SimTotals_AddGameEvents(t, game);
}

void SimTotals_AddGame(SimTotals* t, GameState* game) {
  if (t == nullptr || game == nullptr) return;
  SimTotals_AddPlayedGame(t, game);
  for (TeamGame& team : game->teams) {
    for (PlayerRecord& p : team.roster) {
      if (p.playerId >= 0) StatsDB_PostGame(p.playerId, team.teamIndex, kCountedYear);
    }
  }
}

void SimTotals_WatchSeasonGame(GameState* game, void* ctx) {
  if (game == nullptr || game->playoffGame != 0) return;
  SimTotals_AddGameEvents(static_cast<SimTotals*>(ctx), game);
}

void SimTotals_AddSeason(SimTotals* t, Season* season) {
  if (t == nullptr || season == nullptr) return;
  // The tree holds every player of the league once, whatever club or level
  // he ended the season at; the clubs' own lines would repeat his, and the
  // minor levels, the playoffs and other years are kept apart by the keys.
  for (PlayerRecord* p = Season_FirstPlayer(season); p != nullptr; p = Season_NextPlayer(season))
    AddLines(t, p->playerId, season->iYear);
  // Every posted season game gives one win and one loss; starts would miss
  // a game whose side had no starter to credit.
  long clubGames = 0;
  for (int c = 0; c < season->numTeams && c < SEASON_MAX_TEAMS; ++c)
    clubGames += season->teams[c].wins + season->teams[c].losses;
  t->games += clubGames / 2;
  UpdatePlateAppearances(t);
}

void SimTotals_PrintJson(const SimTotals* t, FILE* out) {
  std::fprintf(out,
               "{\"games\": %ld, \"pa\": %ld, \"ab\": %ld, \"h\": %ld, \"2b\": %ld, \"3b\": %ld, \"hr\": %ld, "
               "\"bb\": %ld, \"hbp\": %ld, \"k\": %ld, \"r\": %ld, \"rbi\": %ld, \"sb\": %ld, \"cs\": %ld, "
               "\"e\": %ld, \"dp\": %ld, \"sf\": %ld, \"sh\": %ld, \"ip_outs\": %ld, \"pitches\": %ld, "
               "\"complete_games\": %ld, \"po\": %ld, \"a\": %ld, \"starts\": %ld, \"starter_outs\": %ld, "
               "\"starter_pitches\": %ld, \"wall_seconds\": %.3f}\n",
               t->games, t->pa, t->ab, t->h, t->doubles, t->triples, t->hr, t->bb, t->hbp, t->k, t->r, t->rbi,
               t->sb, t->cs, t->e, t->dp, t->sf, t->sh, t->ipOuts, t->pitches, t->completeGames, t->po, t->a,
               t->starts, t->starterOuts, t->starterPitches, t->wallSeconds);
}
