// The post-game of a season or playoff game, the news items it makes, and the
// small season look-ups (standings pick, a player's slot).
#include "league/season_post.h"

#include <cstring>

#include "core/game_state.h"
#include "core/random.h"
#include "league/season_context.h"
#include "league/player_tree.h"
#include "league/stats.h"
#include "league/team_game.h"

namespace {

// One player's totals for this game beside those of all years, summed once in Post_Player and then
// shared by the news, milestone and fatigue steps.
struct GameSums {
  BattingTotals gameBat;
  BattingTotals allBat;
  PitchingTotals gamePit;
  PitchingTotals allPit;
};

// index picks the entry of the pitching or batting totals. The threshold has to be a multiple of
// step, or reaching the threshold itself would make no news: 500 with step 100 reports 500, 600,
// 700.
struct Milestone {
  int pitching;   // 1 pitching totals, 0 batting totals
  int index;
  int threshold;
  int step;
  int kind;
};

const Milestone kMilestones[4] = {
    {1, PIT_W, 200, 100, NEWS_KIND_WINS_MILESTONE},
    {0, BAT_H, 3000, 1000, NEWS_KIND_HITS_MILESTONE},
    {0, BAT_HR, 500, 100, NEWS_KIND_HOME_RUN_MILESTONE},
    {0, BAT_SB, 500, 100, NEWS_KIND_STOLEN_BASE_MILESTONE},
};

// Tests the array size as well as numTeams, so a count above 32 still cannot index past teams.
bool Post_ValidClub(const Season* season, int club) {
  return club >= 0 && club < SEASON_MAX_TEAMS && club < season->numTeams;
}

void Post_SumPlayer(int id, GameSums* s) {
  StatsDB_SumPitching(&s->gamePit, id, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  StatsDB_SumPitching(&s->allPit, id, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_ANY, 0);
  StatsDB_SumBatting(&s->gameBat, id, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  StatsDB_SumBatting(&s->allBat, id, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_ANY, 0);
}

// The item's club word takes the opponent, not the player's own club.
void Post_AddNews(Season* season, int kind, int opponent, int id, float value) {
  NewsItem item = News_Make(kind, season->curDay, opponent, id, value);
  Season_AddNews(season, &item);
}

// The exceptional games: three home runs, five hits, the cycle, fifteen
// strikeouts.
void Post_GameNews(Season* season, const GameSums& s, int opponent, int id) {
  float hr = s.gameBat.v[BAT_HR];
  float hits = s.gameBat.v[BAT_H];
  float doubles = s.gameBat.v[BAT_2B];
  float triples = s.gameBat.v[BAT_3B];
  // The cycle needs a true single, so extra-base hits come off first: 4 hits with one double, one
  // triple and one home run leave 1.
  float singles = hits - doubles - triples - hr;
  // The tests are independent, so one game can make several items: five hits with three home runs
  // make two.
  if (hr >= 3.0f) Post_AddNews(season, NEWS_KIND_THREE_HOME_RUNS, opponent, id, hr);
  if (hits >= 5.0f) Post_AddNews(season, NEWS_KIND_FIVE_HITS, opponent, id, hits);
  if (hr >= 1.0f && triples >= 1.0f && doubles >= 1.0f && singles >= 1.0f)
    Post_AddNews(season, NEWS_KIND_CYCLE, opponent, id, 0.0f);
  float k = s.gamePit.v[PIT_K];
  if (k >= 15.0f) Post_AddNews(season, NEWS_KIND_FIFTEEN_STRIKEOUTS, opponent, id, k);
}

// A career milestone is passed when the game took the all-years total across
// a multiple of the step at or beyond the threshold. The all-years sum
// already holds the game, so the total before the game is that sum less the
// game's count.
void Post_MilestoneNews(Season* season, const GameSums& s, int opponent, int id) {
  for (const Milestone& m : kMilestones) {
    float game = m.pitching ? s.gamePit.v[m.index] : s.gameBat.v[m.index];
    float total = m.pitching ? s.allPit.v[m.index] : s.allBat.v[m.index];
    if (game <= 0.0f || total < static_cast<float>(m.threshold)) continue;
    long after = static_cast<long>(total);
    long before = static_cast<long>(total - game);
    // The remainder drops only when a multiple was crossed: 3 hits to reach 3001 give 1 against
    // 998, which is news, while 1 hit to reach 3002 gives 2 against 1, which is not. This relies
    // on a game adding less than one step.
    if (after % m.step < before % m.step)
      Post_AddNews(season, m.kind, opponent, id, total);
  }
}

// Reads the game's copy c and writes the season's record p. A pitcher tires by outs, hits and
// walks: 18 + 6 + 2 adds 0.026.
void Post_Fatigue(const PlayerRecord* c, PlayerRecord* p, const GameSums& s) {
  if (c->position == POS_P) {
    float faced = s.gamePit.v[PIT_OUTS] + s.gamePit.v[PIT_H] + s.gamePit.v[PIT_BB];
    if (faced > 0.0f) {
      p->playedFlag = PLAYED_IN_GAME;
      p->fatigue += 0.001f * faced;
      return;
    }
  } else if (s.gameBat.v[BAT_AB] + s.gameBat.v[BAT_BB] > 1.0f) {
    // Drawn only for batters with at least two at-bats and walks together, so changing that
    // condition shifts every later number of the game stream.
    float u = static_cast<float>(Random_Uniform(RANDOM_GAME));
    p->playedFlag = PLAYED_IN_GAME;
    p->fatigue += 0.0002f * u + (c->gamePosition == POS_C ? 0.0007f : 0.0004f);
    return;
  }
  // Reached by pitchers who faced nobody and batters below the limit; their fatigue stays as it
  // was.
  p->playedFlag = PLAYED_NOT_YET;
}

// An injured player leaves the rotation (his turn stays empty) and the
// stored line-ups until the general manager fills them again.
void Post_RemoveInjured(SeasonTeam* team, int id) {
  for (int32_t& r : team->rotation) {
    if (r == id) r = -1;
  }
  for (auto& set : team->lineups) {
    for (LineupSlotId& e : set) {
      if (e.id == id) e.id = -1;
    }
  }
}

void Post_Injury(SeasonTeam* team, const PlayerRecord* c, PlayerRecord* p) {
  if (c->injuryDays <= 0) return;
  if (p != nullptr) {
    p->injuryDays = c->injuryDays;
    // The notice must name the player after this game's copies are reused
    // for the next game, so it points at the season's own record.
    if (team->userFlag == 1) g_InjuryNoticePlayer = p;
  }
  // Done even when the season has no record of the player, because the rotation and line-ups hold
  // ids rather than pointers.
  Post_RemoveInjured(team, c->playerId);
}

// The sums must come before StatsDB_PostGame, while the game's lines are still read under
// STATS_YEAR_GAME. A player missing from the season's tree still gets news and statistics, but no
// fatigue.
void Post_Player(Season* season, PlayerRecord* c, int club, int opponent, int playoff) {
  if (c->injuryDays == 0 && c->injuryDaysAtInjury != 0) c->injuryDaysAtInjury = 0;
  int id = c->playerId;
  GameSums s;
  Post_SumPlayer(id, &s);
  Post_GameNews(season, s, opponent, id);
  Post_MilestoneNews(season, s, opponent, id);
  StatsDB_PostGame(id, club, playoff ? STATS_YEAR_PLAYOFFS : season->iYear);
  PlayerRecord* p = Season_FindPlayer(season, id);
  if (p != nullptr) Post_Fatigue(c, p, s);
  Post_Injury(&season->teams[club], c, p);
}

}  // namespace

NewsItem News_Make(int kind, int day, int club, int player, float value) {
  NewsItem item;
  for (int32_t& w : item.words) w = -1;
  item.words[NEWS_WORD_KIND] = kind;
  item.words[NEWS_WORD_DAY] = day;
  item.words[NEWS_WORD_CLUB] = club;
  item.words[NEWS_WORD_PLAYER] = player;
  // Copies the float's bits, not its number: 3.0 is stored as 1077936128, and News_Value reverses
  // this.
  std::memcpy(&item.words[NEWS_WORD_VALUE], &value, sizeof value);
  return item;
}

float News_Value(const NewsItem* item) {
  float v = 0.0f;
  if (item != nullptr) std::memcpy(&v, &item->words[NEWS_WORD_VALUE], sizeof v);
  return v;
}

// Both clubs are checked before the first write, so a bad index leaves the season untouched. Call
// it once per game: a second call would add the win, the loss and the fatigue again.
void Season_PostGame(GameState* g, Season* season, ScheduleGame* game, int playoff) {
  if (g == nullptr || season == nullptr) return;
  int club[2] = {g->teams[0].teamIndex, g->teams[1].teamIndex};
  if (!Post_ValidClub(season, club[0]) || !Post_ValidClub(season, club[1])) return;
  if (game != nullptr) {
    game->homeRuns = g->runs[0];
    game->visitorRuns = g->runs[1];
  }
  if (playoff == 0) {
    int winner = g->runs[0] > g->runs[1] ? 0 : 1;
    season->teams[club[winner]].wins += 1;
    season->teams[club[1 - winner]].losses += 1;
  }
  for (int side = 0; side < 2; side++) {
    SeasonTeam* t = &season->teams[club[side]];
    // Moves to the next of five turns, in playoff games too. Adding 6 rather than 1 keeps a
    // negative index in range: 2 becomes 3, 4 becomes 0 and -1 becomes 0.
    t->rotationIndex = ((t->rotationIndex % 5) + 6) % 5;
  }
  for (int side = 0; side < 2; side++) {
    // Taken by reference, since Post_Player may clear a field of the game's own copy.
    for (PlayerRecord& c : g->teams[side].roster) {
      if (c.playerId < 0) continue;
      Post_Player(season, &c, club[side], club[1 - side], playoff);
    }
  }
}

// Takes the best remaining club n times; the last one taken is the answer. With wins 90, 95, 95
// and a human managing the third club, n = 1 gives index 2, n = 2 index 1 and n = 3 index 0.
int Season_PickTeamByStanding(Season* season, int n, int league, int division) {
  if (season == nullptr || n < 1) return -1;
  int count = season->numTeams < SEASON_MAX_TEAMS ? season->numTeams : SEASON_MAX_TEAMS;
  int wins[SEASON_MAX_TEAMS];
  for (int i = 0; i < SEASON_MAX_TEAMS; i++) {
    const SeasonTeam& t = season->teams[i];
    bool in = i < count && (league == 2 || t.league == league) && (division == 3 || t.division == division);
    // -1 marks a club that does not match or is already taken, so a negative win count is raised
    // to 0 to stay eligible.
    wins[i] = in ? (t.wins < 0 ? 0 : t.wins) : -1;
  }
  int choice = -1;
  for (int k = 0; k < n; k++) {
    choice = -1;
    for (int i = 0; i < count; i++) {
      if (wins[i] < 0) continue;
      if (choice < 0 || wins[i] > wins[choice] || (wins[i] == wins[choice] && season->teams[i].userFlag != 0))
        choice = i;
    }
    // Fewer matching clubs than asked for: no n-th club.
    if (choice < 0) return -1;
    wins[choice] = -1;
  }
  return choice;
}

// Empty slots are skipped, and the lowest slot wins if an id appears twice.
int Season_IndexOfPlayer(const SeasonTeam* team, int playerId) {
  if (team == nullptr) return -1;
  for (int i = 0; i < SEASON_TEAM_SLOTS; i++) {
    if (team->slots[i] != nullptr && team->slots[i]->playerId == playerId) return i;
  }
  return -1;
}

void Season_PassDay(Season* season) {
  if (season == nullptr) return;
  // Season_NextPlayer is given only the season, so the walk's position is kept outside this loop;
  // starting another walk in the body could disturb it.
  for (PlayerRecord* p = Season_FirstPlayer(season); p != nullptr; p = Season_NextPlayer(season))
    Season_PassPlayerDay(p);
}

void Season_PassPlayerDay(PlayerRecord* p) {
  if (p == nullptr) return;
  if (p->injuryDays > 0) p->injuryDays = static_cast<int16_t>(p->injuryDays - 1);
  if (p->injuryDays < 0) p->injuryDays = 0;
  float f = p->fatigue * (1.0f - SEASON_DAILY_RECOVERY);
  // Halving alone would leave a trace for a very long time, so the cut-off ends it: 0.026 is about
  // 0.0016 after four days and becomes 0 on the ninth.
  p->fatigue = f > SEASON_FATIGUE_GONE ? f : 0.0f;
}
