// The game event log: every event of a game in order, each freezing the game
// situation, with a play-by-play line for the game summary; written to
// "EventLog" and "GameSummary.txt" when the game is torn down. The announcer
// and the box score search it.
//
// A simulated game starts no log: then events are not stored and every
// lookup finds nothing.
#pragma once
#include <cstdint>

struct GameState;
struct PlayerRecord;

enum {
  GAME_LOG_MAX_EVENTS = 5000,
  GAME_LOG_SUMMARY_BYTES = 102400,  // the summary buffer
  GAME_LOG_SUMMARY_LIMIT = 102300,  // no line is appended from this length on
  GAME_EVENT_BYTES = 72,
};

enum GameEventKind {
  EV_NEW_BATTER = 0,
  EV_PITCH = 1,
  EV_BALL = 2,
  EV_CALLED_STRIKE = 3,
  EV_SWINGING_STRIKE = 4,
  EV_PITCH_NO_TEXT = 5,
  EV_FOUL_STRIKE = 6,
  EV_FOUL = 7,
  EV_BUNT_FOUL_STRIKE_OUT = 8,
  EV_HIT_BY_PITCH = 9,
  EV_BALK = 10,
  EV_WALK = 11,
  EV_PICKOFF_THROW = 12,
  EV_WILD_PITCH = 13,
  EV_PASSED_BALL = 14,
  EV_FLY_OUT = 15,
  EV_SINGLE = 16,
  EV_DOUBLE = 17,
  EV_TRIPLE = 18,
  EV_HOME_RUN = 19,
  EV_INSIDE_PARK_HOME_RUN = 20,
  EV_RUN_SCORED = 21,
  EV_STOLEN_BASE = 22,
  EV_RUNNER_ADVANCED = 23,
  EV_CAUGHT_STEALING = 24,
  EV_PICKED_OFF = 25,
  EV_NO_TEXT = 26,
  EV_FIELDER_TAKES_BALL = 27,
  EV_FORCE_OR_THROW_OUT = 28,
  EV_TAG_OUT = 29,
  EV_CATCHING_ERROR = 30,
  EV_THROWING_ERROR = 31,
  EV_PINCH_HITTER = 32,
  EV_PINCH_RUNNER = 33,
  EV_NEW_PITCHER = 34,
  EV_DEFENSIVE_REPLACEMENT = 35,
  EV_POSITION_CHANGE = 36,
  EV_END_OF_HALF_INNING = 37,
  EV_END_OF_GAME = 38,
  EV_DOUBLE_PLAY = 39,
  EV_TRIPLE_PLAY = 40,
  EV_RUN_BATTED_IN = 41,
  EV_INTENTIONAL_WALK = 42,
  EV_LEFT_IN_SCORING_POSITION = 43,
  EV_SACRIFICE_FLY = 44,
  EV_OUTFIELD_ASSIST = 45,
  EV_SACRIFICE = 46,
};

// One entry; also the 72-byte record of "EventLog" (18 little-endian words).
struct GameEvent {
  int32_t sequence;
  int32_t kind;
  int32_t argument;
  int32_t playerA, playerB, playerC;  // player ids, -1 none
  int32_t battingSide;
  int32_t inning;
  int32_t outs;
  int32_t balls;
  int32_t strikes;
  int32_t eventWord;
  int32_t runs0, runs1;
  int32_t runnersOn;
  int32_t runnerIds[3];  // first, second, third; -1 empty
};

// Starts the log of a game: allocates the event array and the summary,
// forgetting any earlier game's, and keeps the game record.
void GameLog_Init(GameState* game);
// Appends an event: its kind, an argument (a base, a position, a count) and
// up to three players (null when none).
void GameLog_AddEvent(int kind, int value = 0, PlayerRecord* playerP = nullptr,
                      PlayerRecord* playerQ = nullptr, PlayerRecord* playerR = nullptr);
// Writes "EventLog" and "GameSummary.txt" and releases the log.
void GameLog_WriteSummary();
// Releases the log without writing anything (a game that keeps no files).
void GameLog_Discard();
// Starts the log of a game played elsewhere (another process) with the
// events and summary it logged: the lookups then answer as after that game.
// The events beyond the log's room and the summary beyond its buffer are
// dropped.
void GameLog_Restore(GameState* game, const GameEvent* events, int count, const char* summary, int length);

// Lookups; each answers 0, or 6 for a bad argument or index. The finds put
// -1 into *index when nothing matches.
int GameLog_GetCount(int* count);
int GameLog_GetEvent(int index, GameEvent* out);
int GameLog_GetEventPtr(int index, const GameEvent** out);
int GameLog_FindNext(int start, int* index, int kind);
int GameLog_FindPrev(int start, int* index, int kind);
int GameLog_FindPrevMatch(int start, int* index, int kind, int playerId, int side);

// The summary text so far (empty without a log) and its length.
const char* GameLog_SummaryText();
int GameLog_SummaryLength();
// " (P)", " (C)", ... " (RF)" or "" for a player (see game_log.cpp).
const char* GameLog_PositionSuffix(const PlayerRecord* player);
// "\n\tTop of the 3rd inning." style heading of the half inning after the
// current one, into out (at least 64 characters).
void GameLog_SummaryHeading(char* out, int size);
// "st", "nd", "rd" or "th" for a number.
const char* GameLog_Ordinal(int n);
// The player of an id among both rosters (team 0 first), else null.
PlayerRecord* GameLog_FindPlayer(int id);
