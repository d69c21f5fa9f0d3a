// What happens to a season after one of its games: the post-game that writes
// the score, the standings, the rotations, the news of exceptional games and
// career milestones, the players' statistics, fatigue and injuries back into
// the season; the playoff series (laying out a series, closing a decided one
// and opening the series it feeds); the standings pick used for seeding; and
// the queries that tell the announcer and the box score where the current
// game stands in its series.
//
// Season_QuickSimAll plays a whole season without a screen: every remaining
// scheduled game, then the playoffs, the games side by side.
#pragma once
#include <cstdint>

#include "league/season.h"

struct GameState;

// Kinds of news item (word 0). Trades, injuries, signings and cuts come from
// the modules that make them; the post-game adds the others.
enum {
  NEWS_KIND_TRADE = 0,
  NEWS_KIND_SIGNING = 2,
  NEWS_KIND_CUT = 3,
  NEWS_KIND_THREE_HOME_RUNS = 6,
  NEWS_KIND_CYCLE = 7,
  NEWS_KIND_FIFTEEN_STRIKEOUTS = 11,
  NEWS_KIND_FIVE_HITS = 12,
  NEWS_KIND_HOME_RUN_MILESTONE = 13,
  NEWS_KIND_HITS_MILESTONE = 14,
  NEWS_KIND_WINS_MILESTONE = 15,
  NEWS_KIND_STOLEN_BASE_MILESTONE = 16,
};

// Words of a news item.
enum { NEWS_WORD_KIND = 0, NEWS_WORD_DAY = 1, NEWS_WORD_CLUB = 2, NEWS_WORD_CLUB2 = 3, NEWS_WORD_PLAYER = 4,
       NEWS_WORD_VALUE = 10 };

// A news item of the kind with every other word -1 and the value 0.0.
NewsItem News_Make(int kind, int day, int club, int player, float value);
// The value word of an item as the float it holds.
float News_Value(const NewsItem* item);

// Posts a finished game of g into the season. game is the schedule (or
// playoff series) slot the game was played for; it may be null, and then
// only the score is not written. playoff is 1 for a playoff game (no wins and
// losses; statistics go to the playoff year), 0 for a season game. The sides
// are g->teams[0] (home) and [1] with their season club in teamIndex.
// A tie counts as a win of the visitors.
void Season_PostGame(GameState* g, Season* season, ScheduleGame* game, int playoff);

// Closes season->series[curSeries] when one club has won more than half of
// its scheduled games, and opens every waiting series it feeds whose other
// feeder series is finished too (on curDay + 2).
void Season_AdvancePlayoffs(Season* season);
// Lays out the ten days of series i between clubs h and a by the series'
// home-and-away pattern (0 and 1 five games, 2 seven games). Bad indexes
// change nothing.
void Season_SetupSeries(Season* season, int i, int h, int a);
// The club with the n-th most wins among the clubs of league (2 any) and
// division (3 any); among equal wins the last human-managed club, else the
// lowest index. -1 when n is below 1 or fewer than n clubs match.
int Season_PickTeamByStanding(Season* season, int n, int league, int division);
// The slot 0..119 of the club that holds the player with that id, or -1.
int Season_IndexOfPlayer(const SeasonTeam* team, int playerId);

// Where the current game of that LeagueMode stands (read from the season
// screens' words): 0 exhibition or a single regular-season game, 1 a
// regular-season series, 2 an unknown playoff round, 3 division series,
// 4 league championship, 5 the final, 6 stand-alone playoffs.
int Season_GetGameContext(int mode);
// Length of the current series and the games already played in it: 1 when
// the game belongs to a series, else 0. Null outputs are allowed.
int Season_GetSeriesInfo(int mode, int* length, int* played);
// For today's game of the season-mode season (its curDay and curGame): the
// length of the run of consecutive days on which the same two clubs meet and
// this game's number in it; 1 when that run is longer than one game.
int Season_RegularSeriesInfo(int* length, int* number);

// Puts the eight playoff clubs of a finished regular season into the
// bracket: in each league the three division winners and the best other
// club (the wild card); series 0, 1 take league 0, series 2, 3 league 1
// (five games, the better record named first), series 4 is fed by 0 and 1,
// 5 by 2 and 3, the final 6 by 4 and 5 (seven games). The first round
// starts two days after startDay. 1, or 0 when a division has no club.
int Season_SeedPlayoffs(Season* season, int startDay);

// A day of the season passes for every player of the league: an injured
// player is a day nearer his return (injuryDays down by one, never below 0)
// and everyone's fatigue wears off by SEASON_DAILY_RECOVERY of what is left
// (below SEASON_FATIGUE_GONE it is gone). The games only ever add fatigue
// and injury days; without this a season's players grow ever more tired and
// the injured never come back. Half a day lets a starter on four days' rest
// begin his turn with a sixteenth of his last start's fatigue, under what
// the managers take as fit to start, while a reliever used day after day
// still carries his; at a fifth a day he began it a third as tired as he
// left, and the rates a tired arm allows were the league's every day.
// Nothing happens without a season.
constexpr float SEASON_DAILY_RECOVERY = 0.5f;
constexpr float SEASON_FATIGUE_GONE = 0.0001f;
void Season_PassDay(Season* season);
// The day passing for one player as Season_PassDay passes it for all.
void Season_PassPlayerDay(PlayerRecord* player);

// QuickSIMs what is left of the season: every scheduled game still unplayed
// from curDay on (curDay follows the days), then, when that was not
// stopped, the playoffs: the bracket is seeded (Season_SeedPlayoffs) when
// series 0 has no clubs yet, and every open series is played game by game
// with Season_AdvancePlayoffs after each game, until the final has a
// winner. The games run side by side on the worker processes when a pool
// is started (league/sim_pool.h), each club's games in order and each
// game's random streams seeded from the streams' state at the call and
// the game's slot, so the season is the same with any number of workers.
// A day passes (Season_PassDay; for a club whose next game starts before
// the day is over, its players first) after each day of the regular
// season and for each day the playoffs move on. progress, when not null,
// is called after each day of the regular season and after each playoff
// day with the day; a result other than 0 stops the run there. g_Game
// must exist. A game the step limit stops is no result (counted by
// Sim_StoppedGames, its slot left unplayed, its lines dropped) and the
// season goes on without it; a stopped playoff game is not tried again in
// the run. Answers the number of games posted, or -1 without a season or
// game record.
int Season_QuickSimAll(Season* season, int (*progress)(int day, void* ctx), void* ctx);
