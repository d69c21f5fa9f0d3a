// One league: options, clubs with their organisations, line-ups and
// rotations, the 200-day schedule with results, the playoff series, the news
// and trade lists and the tree of its players; and the season folder on disk
// ("SeasonFile.vr", "Players.vr", "Stats.vr", the schedule, "Scores.vr",
// "Playoffs.vr", "Retired.vr", "BoxScores.txt").
//
// Loading never damages the season in memory: a folder is read whole into new
// structures, and only a load that succeeded replaces the old season.
#pragma once
#include <cstdint>

#include "core/list.h"
#include "league/player_tree.h"

enum {
  SEASON_MAX_TEAMS = 32,
  SEASON_TEAM_SLOTS = 120,
  SEASON_DAYS = 200,
  SEASON_GAMES_PER_DAY = 15,
  SEASON_SERIES = 7,
  SEASON_OPTION_WORDS = 43,
  SEASON_TEAM_BYTES = 1508,
  SEASON_TRADE_ITEM_BYTES = 64,
  SEASON_NEWS_ITEM_BYTES = 76,
  SEASON_RETIRED_RECORD_BYTES = 204,
  SEASON_SCHEDULE_BYTES = SEASON_DAYS * SEASON_GAMES_PER_DAY * 16,
  SEASON_MAX_RUNS = 999,  // the most runs a club's score in "Scores.vr" may hold
};

#define SEASON_VERSION "2.0.17"
#define SEASON_INCOMPATIBLE_TEXT "This file is incompatible with this version of Varnel Baseball."
#define SEASON_MESSAGE_CAPTION "Varnel 2000"

// Option words (see the season folder documentation in season.cpp).
enum {
  OPT_DH_RULE = 0,          // 0 league 1 only, 1 league 0 only, 2 both, 3 neither
  OPT_GAMES_PER_SEASON = 1, // 16, 81 or 162
  OPT_DIFFICULTY = 2,
  OPT_AGING = 3,
  OPT_ORGANISATION_MODE = 4,
  OPT_32_TEAMS = 7,
  OPT_GAME_OPTIONS = 8,     // 27 words copied into the game record from scheduledInnings on
  OPT_INTERRUPTIONS = 37,   // six interruption switches
};

struct SeasonOptions {
  int32_t words[SEASON_OPTION_WORDS];
};

struct LineupSlotId {
  int32_t id;        // -1 empty
  int32_t position;
};

struct SeasonTeam {
  int32_t clubIndex;
  uint8_t reserved4[32];
  PlayerRecord* slots[SEASON_TEAM_SLOTS];  // ids in the file, -1 / null empty
  LineupSlotId lineups[4][9];      // vs left / right without DH, vs left / right with DH
  LineupSlotId minorLineups[3][9]; // levels 1..3
  int32_t rotation[5];             // ids, -1 empty, filled from the front
  int32_t minorRotations[3][5];
  int32_t rotationIndex;
  int32_t userFlag;
  int32_t usesDH;
  int32_t league;
  int32_t division;
  int32_t wins;
  int32_t losses;
  int32_t seasonCounter;
  float carriedRate;
  int32_t organisationMode;
  int32_t gmWord1140;
  float tradeThreshold;
  int32_t gmWords1148[2];
  struct { int32_t slot; float need; } needs[36];
  List* trades;                    // the club's 64-byte trade items, null when none
  int32_t controlSettings[10];
  int32_t clubIndex1488;
  uint8_t reserved1492[16];
};

struct ScheduleGame {
  int32_t home;      // -1 empty slot
  int32_t visitors;
  int32_t homeRuns;
  int32_t visitorRuns;  // equal to homeRuns while unplayed
};

struct PlayoffSeries {
  int32_t status;  // 2 waiting for teams, 1 in progress, 0 finished
  int32_t homeAwayPattern;
  ScheduleGame games[10];
  int32_t startDay;
  int32_t feeder[2];  // [HOME], [AWAY]
  int32_t winnerIdx;  // -1 while open
};

struct Season {
  char achVersion[16];
  SeasonOptions options;
  SeasonTeam teams[SEASON_MAX_TEAMS];
  int32_t numTeams;
  int32_t numLeagues;
  int32_t numDivisions;
  char scheduleFile[64];
  ScheduleGame schedule[SEASON_DAYS][SEASON_GAMES_PER_DAY];
  int32_t iYear;
  int32_t curDay;
  int32_t curGame;
  int32_t curSeries;
  int32_t playoffStyle;
  int32_t numPlayoffSeries;
  int32_t playerCount;
  int32_t newSeasonWord;
  PlayoffSeries series[SEASON_SERIES];
  PlayerTree players;
  List* trades;  // 64-byte items
  List* news;    // 76-byte news items
};

// The two instances of the run: season mode and the stand-alone playoffs.
extern Season g_SeasonMode;
extern Season g_PlayoffSeason;

// 1 when every file of the folder was read (the season then holds it), else 0
// with the season as it was, nothing copied, and the load error
// (core/load_error.h) naming the file and what is wrong with it. A file is
// refused when it is missing (but for the optional "Retired.vr" and
// "BoxScores.txt"), when its checksum does not match ("Players.vr",
// "SeasonFile.vr", "Stats.vr"), when a count, index or score is outside its
// range, when it is cut short or when bytes follow its last record.
int Season_LoadSlot(Season* season, const char* folder);
// out = {players, season file, stats} checksum words: 1, or 0 on failure.
int Season_LoadChecksums(uint32_t out[3], const char* folder);
// Builds a new season from a base folder: 1, or 0 on failure.
int Season_Init(Season* season, const SeasonOptions* options, const char* folder);
void Season_Free(Season* season);
void Season_ShuffleSchedule(Season* season);
// Writes the season into folder in the formats the loader reads: 1, or 0.
int Season_WriteSlot(const Season* season, const char* folder);
// Writes the season's 200 x 15 schedule as a 48,000-byte schedule file: 1, or 0.
int Season_WriteSchedule(const Season* season, const char* path);
// One 76-byte news item: nineteen 32-bit words, -1 unless set; word 0 the
// kind (1 injury), 1 the day, 2 the club, 4 the player, 10 the value as the
// bits of a float.
enum { NEWS_ITEM_WORDS = 19, NEWS_KIND_INJURY = 1 };
struct NewsItem {
  int32_t words[NEWS_ITEM_WORDS];
};
// Appends a copy of the item to the season's news list (created when
// missing); nothing happens when either is null.
void Season_AddNews(Season* season, const NewsItem* item);
// The days of an injury, drawn from random stream 0: one day (15 in
// 100), 2 to 10 days (65 in 100), 10 to 39 days (18 in 100) or 30 to 429
// days (2 in 100).
int Season_RandomInjuryDays();

// The new-season ageing of the nine hidden adjustment bytes: scaled by 0.7
// and truncated toward zero once for every year of age from 18 to age - 1.
void Season_ScaleAdjustments(PlayerRecord* p);
