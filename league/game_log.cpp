// The event array and the summary buffer, appending, lookups and the two
// files written when the game is torn down.
#include "league/game_log.h"

#include <cstdio>
#include <cstring>

#include "core/actor.h"
#include "core/bytes.h"
#include "core/file.h"
#include "core/game_state.h"
#include "league/game_log_internal.h"
#include "platform/debug.h"
#include "platform/fs.h"

namespace {

// Both buffers belong to this file and exist from GameLog_Init to Release. A null pointer means
// that no log is open, and the functions below test for it.
GameEvent* s_Events = nullptr;
int s_Count = 0;
char* s_Summary = nullptr;
int s_SummaryLength = 0;
// Borrowed, not owned. While it is null, event recording and player lookup fall back on g_Game.
GameState* s_Game = nullptr;

// Frees both buffers and clears all the state, so a second call does nothing harmful and the
// lookups then report no log.
void Release() {
  delete[] s_Events;
  delete[] s_Summary;
  s_Events = nullptr;
  s_Summary = nullptr;
  s_Count = 0;
  s_SummaryLength = 0;
  s_Game = nullptr;
}

// Events store ids instead of pointers, with -1 for no player.
int IdOf(const PlayerRecord* p) { return p != nullptr ? p->playerId : -1; }

// The players every event starts from: pitcher, batter and catcher.
void DefaultPlayers(GameState* g, PlayerRecord** a, PlayerRecord** b, PlayerRecord** c) {
  *a = *b = *c = nullptr;
  if (g == nullptr) return;
  TeamGame* bat = g->battingTeam;
  TeamGame* field = g->fieldingTeam;
  // The slot is checked against the nine lineup places before use; outside them the batter stays
  // null.
  if (bat != nullptr && bat->battingSlot >= 0 && bat->battingSlot < 9) *b = bat->lineup[bat->battingSlot].player;
  // A simulated game takes its pitcher and catcher from the fielding team's records; a played one
  // asks the actors on the field.
  if (g->simulatedGame) {
    if (field != nullptr) {
      *a = field->currentPitcher;
      for (const LineupEntry& e : field->lineup)
        if (e.position == POS_C && e.player != nullptr) {
          *c = e.player;
          break;
        }
    }
  } else {
    *a = Actor_GetPlayer(ACTOR_PITCHER);
    *c = Actor_GetPlayer(ACTOR_CATCHER);
  }
}

// The thrower of a force or throw-out event: the fielder who last handled
// the ball before the fielder making the out, within this pitch.
PlayerRecord* FindThrower(PlayerRecord* outMaker) {
  int thrower = IdOf(outMaker);
  // Walks back from the newest event; the out being recorded is not in the log yet.
  for (int i = s_Count - 1; i >= 0; --i) {
    const GameEvent& e = s_Events[i];
    if (e.kind == EV_PITCH) break;
    if (e.kind == EV_FIELDER_TAKES_BALL && e.playerA != IdOf(outMaker)) {
      thrower = e.playerA;
      break;
    }
    // An earlier out on the same pitch also names the thrower. On a double play from second to
    // first, the man who made the out at second is the one who threw to first.
    if (e.kind == EV_FORCE_OR_THROW_OUT) {
      thrower = e.playerA;
      break;
    }
  }
  if (thrower == IdOf(outMaker)) return outMaker;
  PlayerRecord* found = GameLog_FindPlayer(thrower);
  // An id found on neither roster falls back to the fielder who made the out.
  return found != nullptr ? found : outMaker;
}

// On entry out holds the default pitcher, batter and catcher; on return it holds the three players
// in the order this kind of event stores them. Readers depend on that order: Box_BattersFaced
// takes playerA of EV_NEW_BATTER as the pitcher and playerB as the batter.
void SelectPlayers(int kind, PlayerRecord* p, PlayerRecord* q, PlayerRecord* r, EventPlayers* out) {
  PlayerRecord* pitcher = out->a;
  PlayerRecord* batter = out->b;
  PlayerRecord* catcher = out->c;
  switch (kind) {
    case EV_NEW_BATTER: case EV_PITCH: case EV_HIT_BY_PITCH: case EV_BALK: case EV_WALK:
    case EV_WILD_PITCH: case EV_SINGLE: case EV_DOUBLE: case EV_TRIPLE: case EV_HOME_RUN:
    case EV_INSIDE_PARK_HOME_RUN: case EV_INTENTIONAL_WALK:
      *out = {pitcher, batter, nullptr};
      break;
    case EV_BALL: case EV_CALLED_STRIKE: case EV_SWINGING_STRIKE: case EV_PITCH_NO_TEXT:
    case EV_FOUL_STRIKE: case EV_FOUL: case EV_BUNT_FOUL_STRIKE_OUT:
      *out = {pitcher, batter, catcher};
      break;
    case EV_PICKOFF_THROW:
      *out = {pitcher, nullptr, nullptr};
      break;
    case EV_PASSED_BALL:
      *out = {catcher, batter, pitcher};
      break;
    case EV_FLY_OUT:
      // The catcher of the fly is the third player; a caller naming only one
      // player names the fielder.
      *out = {pitcher, batter, r != nullptr ? r : p};
      break;
    case EV_STOLEN_BASE: case EV_CAUGHT_STEALING:
      *out = {p, pitcher, catcher};
      break;
    case EV_PICKED_OFF:
      *out = {p, q, pitcher};
      break;
    case EV_FORCE_OR_THROW_OUT:
      *out = {p, q, FindThrower(p)};
      break;
    case EV_DOUBLE_PLAY: case EV_TRIPLE_PLAY: case EV_RUN_BATTED_IN: case EV_LEFT_IN_SCORING_POSITION:
    case EV_SACRIFICE_FLY: case EV_SACRIFICE:
      *out = {batter, pitcher, nullptr};
      break;
    case EV_OUTFIELD_ASSIST:
      *out = {p, q, nullptr};
      break;
    default:
      *out = {p, q, r};
      break;
  }
}

void AppendSummary(const char* text) {
  if (s_Summary == nullptr || text == nullptr) return;
  int n = static_cast<int>(std::strlen(text));
  if (n == 0) return;
  // A text goes in whole or not at all. The extra byte is for the terminator, which is copied
  // along, so the summary stays a valid string after each append.
  if (s_SummaryLength + n + 1 > GAME_LOG_SUMMARY_BYTES) return;
  std::memcpy(s_Summary + s_SummaryLength, text, static_cast<size_t>(n) + 1);
  s_SummaryLength += n;
}

void WriteHeader(GameState* g) {
  static const char kRule[] = "=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+";
  char sides[256];
  GameLog_SidesLine(g, sides, sizeof sides);
  char buf[1024];
  std::snprintf(buf, sizeof buf, "%s\n%s%s\n%s\n%s\n\n%s\n\tTop of the 1st inning.\n%s", kRule, kRule, sides,
                kRule, kRule, kRule, kRule);
  AppendSummary(buf);
}

}  // namespace

// Starts an empty log for the game, first freeing the one before it. The event array is allocated
// at full size, so it never moves while events are added.
void GameLog_Init(GameState* game) {
  Release();
  s_Events = new GameEvent[GAME_LOG_MAX_EVENTS];
  s_Summary = new char[GAME_LOG_SUMMARY_BYTES];
  s_Summary[0] = '\0';
  s_Game = game;
}

// Rebuilds a log from saved data, cutting both parts to what the buffers hold. The sources must
// not be the log's own buffers, because GameLog_Init frees those before the copy.
void GameLog_Restore(GameState* game, const GameEvent* events, int count, const char* summary, int length) {
  GameLog_Init(game);
  if (count < 0 || events == nullptr) count = 0;
  if (count > GAME_LOG_MAX_EVENTS) count = GAME_LOG_MAX_EVENTS;
  if (count > 0) std::memcpy(s_Events, events, sizeof(GameEvent) * static_cast<size_t>(count));
  s_Count = count;
  if (length < 0 || summary == nullptr) length = 0;
  // Keeps one byte back for the terminator written below, since the saved text is copied without
  // one.
  if (length > GAME_LOG_SUMMARY_BYTES - 1) length = GAME_LOG_SUMMARY_BYTES - 1;
  if (length > 0) std::memcpy(s_Summary, summary, static_cast<size_t>(length));
  s_Summary[length] = '\0';
  s_SummaryLength = length;
}

// Records one event and its line of text. The default players are found first, then arranged for
// the kind, then handed to the formatter, and the same three ids go into the event.
void GameLog_AddEvent(int kind, int value, PlayerRecord* playerP, PlayerRecord* playerQ, PlayerRecord* playerR) {
  GameState* g = s_Game != nullptr ? s_Game : g_Game;
  EventPlayers players{};
  DefaultPlayers(g, &players.a, &players.b, &players.c);
  if (s_Events == nullptr) return;
  // The log of a game ends with its end: a ball still rolling after the
  // winning run, picked up while the field empties, is no part of it (and a
  // game whose closing wait is cut short must log the same game).
  if (s_Count > 0 && s_Events[s_Count - 1].kind == EV_END_OF_GAME) return;
  // When the array is full the event is dropped together with its summary line.
  if (s_Count >= GAME_LOG_MAX_EVENTS) {
    Debug_Print("Max num game events exceeded.\n");
    return;
  }
  SelectPlayers(kind, playerP, playerQ, playerR, &players);

  char line[GAME_LOG_LINE_CHARS];
  line[0] = '\0';
  // Formatted before the new event is stored, so the last entry in the array is still the previous
  // event, which the formatter is given.
  GameLog_FormatLine(g, kind, value, &players, s_Count > 0 ? &s_Events[s_Count - 1] : nullptr, line, sizeof line);

  GameEvent& e = s_Events[s_Count];
  e = GameEvent{};
  // The sequence number equals the event's index in the array.
  e.sequence = s_Count;
  e.kind = kind;
  e.argument = value;
  e.playerA = IdOf(players.a);
  e.playerB = IdOf(players.b);
  e.playerC = IdOf(players.c);
  if (g != nullptr) {
    e.battingSide = g->battingSide;
    e.inning = g->inning;
    e.outs = g->outs;
    e.balls = g->balls;
    e.strikes = g->strikes;
    e.eventWord = g->eventWord;
    e.runs0 = g->runs[0];
    e.runs1 = g->runs[1];
    PlayerRecord* on[3] = {g->runnerOn1, g->runnerOn2, g->runnerOn3};
    int occupied = 0;
    for (int b = 0; b < 3; ++b) {
      e.runnerIds[b] = IdOf(on[b]);
      if (on[b] != nullptr) ++occupied;
    }
    // A simulated game has its runners counted from the three bases; otherwise the game's own
    // runnersOn value is stored.
    e.runnersOn = g->simulatedGame ? occupied : g->runnersOn;
  } else {
    for (int b = 0; b < 3; ++b) e.runnerIds[b] = -1;
  }

  // An empty summary means this is the first text, so the header goes in ahead of it. Later lines
  // stop at GAME_LOG_SUMMARY_LIMIT, while events go on being recorded.
  if (s_SummaryLength == 0) {
    WriteHeader(g);
    AppendSummary(line);
  } else if (line[0] != '\0' && s_SummaryLength < GAME_LOG_SUMMARY_LIMIT) {
    AppendSummary(line);
  }
  s_Count += 1;
}

// Drops the log without writing either file.
void GameLog_Discard() { Release(); }

void GameLog_WriteSummary() {
  if (s_Events != nullptr) {
    // Both files replace the last game's whole: a kill mid-write leaves
    // the old ones.
    FileTemp log;
    if (FileTemp_Open(&log, "EventLog")) {
      FILE* f = log.file;
      uint8_t record[GAME_EVENT_BYTES];
      for (int i = 0; i < s_Count; ++i) {
        ByteWriter w;
        Bytes_InitWriter(&w, record, sizeof record);
        const GameEvent& e = s_Events[i];
        // The order of these words is the file's record layout: eighteen 32-bit values, 72 bytes.
        // Writing them one by one keeps struct padding out of the file.
        const int32_t words[18] = {e.sequence, e.kind, e.argument, e.playerA, e.playerB, e.playerC,
                                   e.battingSide, e.inning, e.outs, e.balls, e.strikes, e.eventWord,
                                   e.runs0, e.runs1, e.runnersOn, e.runnerIds[0], e.runnerIds[1],
                                   e.runnerIds[2]};
        for (int32_t v : words) Bytes_WriteI32(&w, v);
        FILE_Write(f, sizeof record, record);
      }
      FileTemp_Commit(&log);
    }
  }
  if (s_Summary != nullptr) {
    FileTemp summary;
    if (FileTemp_Open(&summary, "GameSummary.txt")) {
      GameLog_WriteText(summary.file, s_Summary, s_SummaryLength);
      FileTemp_Commit(&summary);
    }
  }
  // The log is closed even if a file could not be opened, so anything that reads events or summary
  // must run before this function.
  Release();
}

// Like the other lookups it returns 0 for success and 6 for a bad argument. A closed log is no
// error here: the count is simply 0.
int GameLog_GetCount(int* count) {
  if (count == nullptr) return 6;
  *count = s_Events != nullptr ? s_Count : 0;
  return 0;
}

int GameLog_GetEvent(int index, GameEvent* out) {
  if (out == nullptr || s_Events == nullptr || index < 0 || index >= s_Count) return 6;
  *out = s_Events[index];
  return 0;
}

// Gives a pointer into the log instead of a copy. It stays valid while events are added, but not
// after the log is released or started anew.
int GameLog_GetEventPtr(int index, const GameEvent** out) {
  if (out == nullptr || s_Events == nullptr || index < 0 || index >= s_Count) return 6;
  *out = &s_Events[index];
  return 0;
}

// The search includes start, so to go on from a hit pass its index plus 1. Finding nothing still
// returns 0, with the index at -1.
int GameLog_FindNext(int start, int* index, int kind) {
  if (index == nullptr) return 6;
  *index = -1;
  if (s_Events == nullptr) return 0;
  for (int i = start < 0 ? 0 : start; i < s_Count; ++i)
    if (s_Events[i].kind == kind) {
      *index = i;
      break;
    }
  return 0;
}

int GameLog_FindPrev(int start, int* index, int kind) {
  if (index == nullptr) return 6;
  *index = -1;
  if (s_Events == nullptr) return 0;
  // A start past the end is pulled back to the last event; a negative one finds nothing.
  for (int i = start >= s_Count ? s_Count - 1 : start; i >= 0; --i)
    if (s_Events[i].kind == kind) {
      *index = i;
      break;
    }
  return 0;
}

int GameLog_FindPrevMatch(int start, int* index, int kind, int playerId, int side) {
  if (index == nullptr) return 6;
  *index = -1;
  if (s_Events == nullptr) return 0;
  for (int i = start >= s_Count ? s_Count - 1 : start; i >= 0; --i) {
    const GameEvent& e = s_Events[i];
    // The player may stand in any of the three places, since their meaning changes with the kind
    // of event.
    bool involved = e.playerA == playerId || e.playerB == playerId || e.playerC == playerId;
    if (e.kind == kind && involved && e.battingSide == side) {
      *index = i;
      break;
    }
  }
  return 0;
}

const char* GameLog_SummaryText() { return s_Summary != nullptr ? s_Summary : ""; }

int GameLog_SummaryLength() { return s_Summary != nullptr ? s_SummaryLength : 0; }

// Searches both rosters. Negative ids are refused at once because -1 means no player.
PlayerRecord* GameLog_FindPlayer(int id) {
  GameState* g = s_Game != nullptr ? s_Game : g_Game;
  if (g == nullptr || id < 0) return nullptr;
  for (TeamGame& t : g->teams)
    for (PlayerRecord& p : t.roster)
      if (p.playerId == id) return &p;
  return nullptr;
}

// Writes text with each newline turned into carriage return and newline, so "a\nb" takes 4 bytes.
// It stops at length or at a terminator, whichever comes first.
void GameLog_WriteText(FILE* file, const char* text, int length) {
  if (file == nullptr || text == nullptr) return;
  char chunk[1024];
  int used = 0;
  for (int i = 0; i < length && text[i] != '\0'; ++i) {
    // One character can become two bytes, so the chunk is written out unless two places are free.
    if (used + 2 > static_cast<int>(sizeof chunk)) {
      FILE_Write(file, static_cast<size_t>(used), chunk);
      used = 0;
    }
    if (text[i] == '\n') chunk[used++] = '\r';
    chunk[used++] = text[i];
  }
  if (used > 0) FILE_Write(file, static_cast<size_t>(used), chunk);
}
