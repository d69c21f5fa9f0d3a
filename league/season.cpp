// The season in memory and its folder on disk.
//
// A season folder holds (names joined to the folder with "//"):
//   "SeasonFile.vr"  u32 checksum; char[16] version "2.0.17"; the game
//                    record's playoffGame, seasonGame and worldSeriesGame;
//                    43 option words; num_leagues; num_divisions;
//                    char[64] schedule_file; iYear; cur_day; cur_game;
//                    cur_series; playoff_style; num_playoff_series;
//                    num_teams N (304 bytes so far); then N times a 1,508-byte
//                    club record, its trade count and that many 64-byte
//                    trade items; then the league's trade count and items;
//                    then the news count and that many 76-byte news items.
//   "Players.vr"     u32 checksum; player count P; P 676-byte player records.
//   "Stats.vr"       the statistics store's file.
//   "Scores.vr"      two i32 run values for each scheduled game (both clubs
//                    set) of the schedule, day-major; nothing else.
//   "Playoffs.vr"    seven 184-byte series: status, start_day,
//                    home_away_pattern, winner_idx, feeder[HOME],
//                    feeder[AWAY], ten 16-byte games.
//   "Retired.vr"     204-byte records, copied to the working folder on load.
//   "BoxScores.txt"  the season's box scores, copied to "Stats/Saves" on load.
// The schedule file itself (200 days x 15 games x 16 bytes) is named by
// schedule_file and found through the search directories.
//
// Option words: 0 DH rule, 1 games per season (16, 81, 162), 2 difficulty,
// 3 aging, 4 organisation mode, 5 and 6 the caller's, 7 one for 32 clubs,
// 8..34 the game options copied into the game record, 35 and 36 the
// caller's, 37..42 the interruption switches of the season calendar.
//
// Loading reads everything into a scratch season and scratch statistics
// trees first. Only when every file was read do they replace the season and
// the statistics store, so a damaged folder leaves the season in memory as
// it was.
#include "league/season.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "audio/api/music.h"
#include "core/bytes.h"
#include "core/capi.h"
#include "core/file.h"
#include "core/game_state.h"
#include "core/load_error.h"
#include "core/random.h"
#include "league/gm_values.h"
#include "league/player.h"
#include "league/player_tree.h"
#include "league/ratings.h"
#include "league/roster_gm.h"
#include "league/stats.h"
#include "platform/debug.h"
#include "platform/fs.h"
#include "platform/msgbox.h"
#include "platform/path.h"

Season g_SeasonMode;
Season g_PlayoffSeason;

namespace {

enum {
  HEADER_BYTES = 304,
  GAME_BYTES = 16,
  DAY_BYTES = SEASON_GAMES_PER_DAY * GAME_BYTES,
  SCORE_BYTES = 8,
  SERIES_DAYS = 10,
  SERIES_BYTES = 24 + SERIES_DAYS * GAME_BYTES,
  CLUB_NEEDS = 36,
  NAME_CHARS = FILE_JOINED_PATH_CHARS,
  VERSION_CHARS = 16,
  COPY_CHUNK = 4096,
};

const char kWorkFolder[] = "Stats//Saves//Save0";
const char kRomFolder[] = "Stats//Rom//";
const char kBoxScoresFolder[] = "Stats//Saves//";
const float kAdjustmentDecay = 0.699999988f;

// ---------------------------------------------------------------------------
// Names

bool Name_Join(char* out, size_t size, const char* folder, const char* separator, const char* name) {
  int n = std::snprintf(out, size, "%s%s%s", folder, separator, name);
  return n >= 0 && static_cast<size_t>(n) < size;
}

// ---------------------------------------------------------------------------
// Record codecs

int32_t Read_I32(const uint8_t* bytes) {
  ByteReader r;
  Bytes_InitReader(&r, bytes, 4);
  return Bytes_ReadI32(&r);
}

uint32_t Read_U32(const uint8_t* bytes) {
  ByteReader r;
  Bytes_InitReader(&r, bytes, 4);
  return Bytes_ReadU32(&r);
}

void Game_Decode(ByteReader* r, ScheduleGame* g) {
  g->home = Bytes_ReadI32(r);
  g->visitors = Bytes_ReadI32(r);
  g->homeRuns = Bytes_ReadI32(r);
  g->visitorRuns = Bytes_ReadI32(r);
}

void Game_Encode(ByteWriter* w, const ScheduleGame* g) {
  Bytes_WriteI32(w, g->home);
  Bytes_WriteI32(w, g->visitors);
  Bytes_WriteI32(w, g->homeRuns);
  Bytes_WriteI32(w, g->visitorRuns);
}

bool Game_IsScheduled(const ScheduleGame* g) { return g->home != -1 && g->visitors != -1; }

bool Club_IsValid(int32_t club) { return club >= -1 && club < SEASON_MAX_TEAMS; }

void Lineup_Decode(ByteReader* r, LineupSlotId* slots, int n) {
  for (int i = 0; i < n; i++) {
    slots[i].id = Bytes_ReadI32(r);
    slots[i].position = Bytes_ReadI32(r);
  }
}

void Lineup_Encode(ByteWriter* w, const LineupSlotId* slots, int n) {
  for (int i = 0; i < n; i++) {
    Bytes_WriteI32(w, slots[i].id);
    Bytes_WriteI32(w, slots[i].position);
  }
}

// One 1,508-byte club record. Slot ids become the owner's records (null for
// -1 and for ids without a player); the stored trade-list word is not used.
void Team_Decode(ByteReader* r, Season* owner, SeasonTeam* t) {
  t->clubIndex = Bytes_ReadI32(r);
  Bytes_ReadRaw(r, t->reserved4, sizeof t->reserved4);
  for (auto& slot : t->slots) {
    int32_t id = Bytes_ReadI32(r);
    slot = id >= 0 ? Season_FindPlayer(owner, id) : nullptr;
  }
  for (auto& set : t->lineups) Lineup_Decode(r, set, 9);
  for (auto& set : t->minorLineups) Lineup_Decode(r, set, 9);
  for (auto& id : t->rotation) id = Bytes_ReadI32(r);
  for (auto& rotation : t->minorRotations)
    for (auto& id : rotation) id = Bytes_ReadI32(r);
  t->rotationIndex = Bytes_ReadI32(r);
  t->userFlag = Bytes_ReadI32(r);
  t->usesDH = Bytes_ReadI32(r);
  t->league = Bytes_ReadI32(r);
  t->division = Bytes_ReadI32(r);
  t->wins = Bytes_ReadI32(r);
  t->losses = Bytes_ReadI32(r);
  t->seasonCounter = Bytes_ReadI32(r);
  t->carriedRate = Bytes_ReadF32(r);
  t->organisationMode = Bytes_ReadI32(r);
  t->gmWord1140 = Bytes_ReadI32(r);
  t->tradeThreshold = Bytes_ReadF32(r);
  t->gmWords1148[0] = Bytes_ReadI32(r);
  t->gmWords1148[1] = Bytes_ReadI32(r);
  for (auto& need : t->needs) {
    need.slot = Bytes_ReadI32(r);
    need.need = Bytes_ReadF32(r);
  }
  Bytes_Skip(r, 4);
  t->trades = nullptr;
  for (auto& word : t->controlSettings) word = Bytes_ReadI32(r);
  t->clubIndex1488 = Bytes_ReadI32(r);
  Bytes_ReadRaw(r, t->reserved1492, sizeof t->reserved1492);
}

void Team_Encode(ByteWriter* w, const SeasonTeam* t) {
  Bytes_WriteI32(w, t->clubIndex);
  Bytes_WriteRaw(w, t->reserved4, sizeof t->reserved4);
  for (const PlayerRecord* slot : t->slots) Bytes_WriteI32(w, slot != nullptr ? slot->playerId : -1);
  for (const auto& set : t->lineups) Lineup_Encode(w, set, 9);
  for (const auto& set : t->minorLineups) Lineup_Encode(w, set, 9);
  for (int32_t id : t->rotation) Bytes_WriteI32(w, id);
  for (const auto& rotation : t->minorRotations)
    for (int32_t id : rotation) Bytes_WriteI32(w, id);
  Bytes_WriteI32(w, t->rotationIndex);
  Bytes_WriteI32(w, t->userFlag);
  Bytes_WriteI32(w, t->usesDH);
  Bytes_WriteI32(w, t->league);
  Bytes_WriteI32(w, t->division);
  Bytes_WriteI32(w, t->wins);
  Bytes_WriteI32(w, t->losses);
  Bytes_WriteI32(w, t->seasonCounter);
  Bytes_WriteF32(w, t->carriedRate);
  Bytes_WriteI32(w, t->organisationMode);
  Bytes_WriteI32(w, t->gmWord1140);
  Bytes_WriteF32(w, t->tradeThreshold);
  Bytes_WriteI32(w, t->gmWords1148[0]);
  Bytes_WriteI32(w, t->gmWords1148[1]);
  for (const auto& need : t->needs) {
    Bytes_WriteI32(w, need.slot);
    Bytes_WriteF32(w, need.need);
  }
  Bytes_WriteZeros(w, 4);  // the trade list is a reference: never stored
  for (int32_t word : t->controlSettings) Bytes_WriteI32(w, word);
  Bytes_WriteI32(w, t->clubIndex1488);
  Bytes_WriteRaw(w, t->reserved1492, sizeof t->reserved1492);
}

// Status, start_day, home_away_pattern, winner_idx, feeders, ten games.
void Series_Decode(ByteReader* r, PlayoffSeries* s) {
  s->status = Bytes_ReadI32(r);
  s->startDay = Bytes_ReadI32(r);
  s->homeAwayPattern = Bytes_ReadI32(r);
  s->winnerIdx = Bytes_ReadI32(r);
  s->feeder[0] = Bytes_ReadI32(r);
  s->feeder[1] = Bytes_ReadI32(r);
  for (auto& game : s->games) Game_Decode(r, &game);
}

void Series_Encode(ByteWriter* w, const PlayoffSeries* s) {
  Bytes_WriteI32(w, s->status);
  Bytes_WriteI32(w, s->startDay);
  Bytes_WriteI32(w, s->homeAwayPattern);
  Bytes_WriteI32(w, s->winnerIdx);
  Bytes_WriteI32(w, s->feeder[0]);
  Bytes_WriteI32(w, s->feeder[1]);
  for (const auto& game : s->games) Game_Encode(w, &game);
}

// FNV-1a over the bytes after the checksum word.
uint32_t Checksum_Bytes(const uint8_t* data, size_t size) { return Bytes_Fnv1a(BYTES_FNV1A_START, data, size); }

void List_FreeItems(List** list) {
  LIST_Destroy(*list, 1);
  *list = nullptr;
}

// ---------------------------------------------------------------------------
// Reading

// An open file with its length and the position reached, so that counts can
// be checked against what the rest of the file can hold.
struct Source {
  FILE* file;
  long length;
  long pos;
};

void Source_Begin(Source* s, FILE* file) {
  s->file = file;
  s->pos = 0;
  long length = 0;
  s->length = FILE_Length(file, &length) == CAPI_RESULT_OK ? length : 0;
}

size_t Source_Read(Source* s, void* buffer, size_t n) {
  size_t got = FILE_ReadCount(s->file, buffer, n);
  s->pos += static_cast<long>(got);
  return got;
}

bool Source_ReadAll(Source* s, void* buffer, size_t n) { return Source_Read(s, buffer, n) == n; }

bool Source_ReadI32(Source* s, int32_t* out) {
  uint8_t bytes[4];
  if (!Source_ReadAll(s, bytes, 4)) return false;
  *out = Read_I32(bytes);
  return true;
}

// True when count items of itemBytes fit in what is left of the file.
bool Source_Holds(const Source* s, int32_t count, size_t itemBytes) {
  if (count < 0) return false;
  long left = s->length - s->pos;
  if (left < 0) return false;
  return static_cast<unsigned long>(count) <= static_cast<unsigned long>(left) / itemBytes;
}

// The message of the first field a short read left incomplete.
struct FieldEnd {
  size_t end;
  const char* message;
};

const FieldEnd kHeaderFields[] = {
    {4, "Season_LoadSlot error reading season checksum\n"},
    {20, "Season_LoadSlot error reading achVersion\n"},
    {24, "Season_LoadSlot error reading game state: playoff\n"},
    {28, "Season_LoadSlot error reading game state: season\n"},
    {32, "Season_LoadSlot error reading game state: world series\n"},
    {204, "Season_LoadSlot error reading options\n"},
    {208, "Season_LoadSlot error reading num_leagues\n"},
    {212, "Season_LoadSlot error reading num_divisions\n"},
    {276, "Season_LoadSlot error reading schedule_file\n"},
    {280, "Season_LoadSlot error reading iYear\n"},
    {284, "Season_LoadSlot error reading cur_day\n"},
    {288, "Season_LoadSlot error reading cur_game\n"},
    {292, "Season_LoadSlot error reading cur_series\n"},
    {296, "Season_LoadSlot error reading playoff_style\n"},
    {300, "Season_LoadSlot error reading num_playoff_series\n"},
    {304, "Season_LoadSlot error reading num_teams\n"},
};

const FieldEnd kSeriesFields[] = {
    {4, "Season_LoadSlot error reading status\n"},
    {8, "Season_LoadSlot error reading start_day\n"},
    {12, "Season_LoadSlot error reading home_away_pattern\n"},
    {16, "Season_LoadSlot error reading winner_idx\n"},
    {20, "Season_LoadSlot error reading feeder[HOME]\n"},
    {24, "Season_LoadSlot error reading feeder[AWAY]\n"},
    {SERIES_BYTES, "Season_LoadSlot error reading series days\n"},
};

void Print_ShortField(const FieldEnd* fields, size_t count, size_t got) {
  for (size_t i = 0; i < count; i++) {
    if (got < fields[i].end) {
      Debug_Print("%s", fields[i].message);
      return;
    }
  }
}

// What a load builds before it replaces the season.
struct SlotLoad {
  Season* scratch;
  StatsTrees trees;
  int32_t gameWords[3];  // playoffGame, seasonGame, worldSeriesGame
};

// The file a load is reading, as the load error names it: the folder and
// the file's name.
char s_LoadPath[NAME_CHARS];

void Load_SetPath(const char* folder, const char* name) {
  if (folder == nullptr || folder[0] == '\0')
    std::snprintf(s_LoadPath, sizeof s_LoadPath, "%s", name);
  else
    std::snprintf(s_LoadPath, sizeof s_LoadPath, "%s/%s", folder, name);
}

// What is wrong with the file being read, for the load error.
void Load_Fail(const char* reason) { LoadError_Set(s_LoadPath, "%s", reason); }

// Opens a file of the folder; prints message when it cannot be opened.
FILE* Load_Open(const char* folder, const char* separator, const char* name, const char* message) {
  char path[NAME_CHARS];
  FILE* file = nullptr;
  Load_SetPath(folder, name);
  if (!Name_Join(path, sizeof path, folder, separator, name) || FILE_Open(path, &file) != CAPI_RESULT_OK) {
    if (message != nullptr) Debug_Print("%s", message);
    return nullptr;
  }
  return file;
}

// True when the first word of the file is the FNV-1a hash of the rest of it,
// as the writer seals it; the position is put back at the start.
bool Load_ChecksumMatches(FILE* file) {
  if (FILE_Seek(file, 0, 0) != CAPI_RESULT_OK) return false;
  uint8_t word[4];
  if (FILE_ReadCount(file, word, 4) != 4) return false;
  uint32_t hash = BYTES_FNV1A_START;
  uint8_t chunk[COPY_CHUNK];
  for (;;) {
    size_t got = FILE_ReadCount(file, chunk, sizeof chunk);
    hash = Bytes_Fnv1a(hash, chunk, got);
    if (got < sizeof chunk) break;
  }
  bool same = hash == Read_U32(word);
  return FILE_Seek(file, 0, 0) == CAPI_RESULT_OK && same;
}

// Opens a file of the folder the load cannot do without: null, with the
// load error said, when it is missing.
FILE* Load_OpenRequired(const char* folder, const char* name, const char* message) {
  FILE* file = Load_Open(folder, "//", name, message);
  if (file == nullptr) Load_Fail("the file is missing or cannot be opened");
  return file;
}

// The last check of a file that carries a checksum, once its records were
// read as sound: the word must match the contents.
bool Load_CheckSeal(FILE* file, const char* name) {
  if (Load_ChecksumMatches(file)) return true;
  Debug_Print("Season_LoadSlot bad checksum in %s\n", name);
  Load_Fail("the checksum does not match the contents (the file is damaged)");
  return false;
}

// True when the whole file was read; a file with bytes after its records is
// refused.
bool Load_AtEnd(const Source* s) {
  if (s->pos == s->length) return true;
  Debug_Print("Season_LoadSlot %ld bytes after the last record\n", s->length - s->pos);
  char reason[96];
  std::snprintf(reason, sizeof reason, "%ld unexpected bytes after the last record", s->length - s->pos);
  Load_Fail(reason);
  return false;
}

bool Load_Close(FILE* file, const char* message) {
  if (FILE_Close(file) == CAPI_RESULT_OK) return true;
  Debug_Print("%s", message);
  return false;
}

// Step 1: the version text, checked before anything is changed.
bool Load_CheckVersion(const char* folder) {
  FILE* file = Load_Open(folder, "//", "SeasonFile.vr", nullptr);
  if (file == nullptr) {
    Load_Fail("the file is missing or cannot be opened (is this a roster set folder?)");
    return false;
  }
  uint8_t checksum[4];
  char version[VERSION_CHARS + 1] = {};
  if (FILE_ReadCount(file, checksum, 4) != 4) {
    Debug_Print("Season_LoadSlot error reading season checksum\n");
    Load_Fail("the file is too short to hold its checksum");
    FILE_Close(file);
    return false;
  }
  if (FILE_ReadCount(file, version, VERSION_CHARS) != VERSION_CHARS) {
    Debug_Print("Season_LoadSlot error reading achVersion\n");
    Load_Fail("the file is too short to hold its version");
    FILE_Close(file);
    return false;
  }
  if (!Load_Close(file, "Season_LoadSlot error closing slot season_file\n")) return false;
  if (std::strcmp(version, SEASON_VERSION) != 0) {
    Load_Fail("the version is not " SEASON_VERSION "; " SEASON_INCOMPATIBLE_TEXT);
    MsgBox_Show(SEASON_INCOMPATIBLE_TEXT, SEASON_MESSAGE_CAPTION, MSGBOX_OK | MSGBOX_SYSTEM_MODAL);
    return false;
  }
  return true;
}

bool Load_PlayerRecords(Source* s, Season* scratch) {
  uint8_t bytes[PLAYER_RECORD_BYTES];
  int32_t count = 0;
  if (!Source_ReadAll(s, bytes, 4)) {
    Debug_Print("Season_LoadSlot error reading season checksum\n");
    return false;
  }
  if (!Source_ReadI32(s, &count)) {
    Debug_Print("Season_LoadSlot error reading num players\n");
    return false;
  }
  if (!Source_Holds(s, count, PLAYER_RECORD_BYTES)) {
    Debug_Print("Season_LoadSlot bad num players %d\n", count);
    char reason[96];
    std::snprintf(reason, sizeof reason, "the player count %d does not fit the file", count);
    Load_Fail(reason);
    return false;
  }
  for (int32_t i = 0; i < count; i++) {
    Audio_ServiceMusic();
    void* block = nullptr;
    if (Mem_Alloc(sizeof(PlayerRecord), &block) != CAPI_RESULT_OK) {
      Debug_Print("Season_LoadSlot out of memory\n");
      return false;
    }
    PlayerRecord* record = static_cast<PlayerRecord*>(block);
    std::memset(record, 0, sizeof *record);
    if (!Source_ReadAll(s, bytes, sizeof bytes)) {
      Debug_Print("Season_LoadSlot error reading player\n");
      Mem_Free(record);
      return false;
    }
    ByteReader r;
    Bytes_InitReader(&r, bytes, sizeof bytes);
    Player_Read(&r, record);
    int id = record->playerId;
    if (id < 0) {
      Debug_Print("Season_LoadSlot bad player id %d\n", id);
      Load_Fail("a player record has a negative id");
      Mem_Free(record);
      return false;
    }
    if (Season_AddPlayer(scratch, record) != CAPI_RESULT_OK) {
      // A roster set with two records under one id is corrupt.
      if (Season_FindPlayer(scratch, id) != nullptr) {
        Debug_Print("Season_LoadSlot duplicate player id %d\n", id);
        Load_Fail("two player records have the same id");
      }
      else
        Debug_Print("Season_LoadSlot error adding player %d\n", id);
      Mem_Free(record);
      return false;
    }
  }
  scratch->playerCount = count;
  return Load_AtEnd(s);
}

// Step 2: "Players.vr" into the scratch season's new tree.
bool Load_Players(SlotLoad* load, const char* folder) {
  FILE* file = Load_OpenRequired(folder, "Players.vr", "Unable to open slot player file in Season_LoadSlot\n");
  if (file == nullptr) return false;
  Source s;
  Source_Begin(&s, file);
  if (!Load_PlayerRecords(&s, load->scratch) || !Load_CheckSeal(file, "Players.vr")) {
    FILE_Close(file);
    return false;
  }
  return Load_Close(file, "Season_LoadSlot error closing slot player file\n");
}

// Step 3: "Stats.vr" into new statistics trees.
bool Load_Stats(SlotLoad* load, const char* folder) {
  FILE* file = Load_OpenRequired(folder, "Stats.vr", "Season_LoadSlot unable to open file\n");
  if (file == nullptr) return false;
  if (StatsDB_ReadTrees(file, &load->trees) != CAPI_RESULT_OK) {
    Debug_Print("Season_LoadSlot error reading stats\n");
    Load_Fail("the statistics cannot be read (a count or record out of its range, or the file cut short)");
    FILE_Close(file);
    return false;
  }
  long at = -1, length = -1;
  if (FILE_Tell(file, &at) != CAPI_RESULT_OK || FILE_Length(file, &length) != CAPI_RESULT_OK || at != length) {
    Debug_Print("Season_LoadSlot bytes after the statistics\n");
    Load_Fail("unexpected bytes after the statistics");
    FILE_Close(file);
    return false;
  }
  if (!Load_CheckSeal(file, "Stats.vr")) {
    FILE_Close(file);
    return false;
  }
  return Load_Close(file, "Season_LoadSlot error closing slot player file\n");
}

// count 64- or 76-byte items appended to list; message is printed on a short read.
bool Load_Items(Source* s, List* list, int32_t count, size_t itemBytes, const char* message) {
  for (int32_t i = 0; i < count; i++) {
    void* item = nullptr;
    if (Mem_Alloc(itemBytes, &item) != CAPI_RESULT_OK) {
      Debug_Print("Season_LoadSlot out of memory\n");
      return false;
    }
    if (!Source_ReadAll(s, item, itemBytes)) {
      Debug_Print("%s", message);
      Mem_Free(item);
      return false;
    }
    if (LIST_InsertToTail(list, item) != CAPI_RESULT_OK) {
      Debug_Print("Season_LoadSlot out of memory\n");
      Mem_Free(item);
      return false;
    }
  }
  return true;
}

// A count word followed by that many items, into a new list.
bool Load_ItemList(Source* s, List** out, size_t itemBytes, const char* countMessage, const char* itemMessage,
                   const char* what) {
  int32_t count = 0;
  if (!Source_ReadI32(s, &count)) {
    Debug_Print("%s", countMessage);
    return false;
  }
  if (!Source_Holds(s, count, itemBytes)) {
    Debug_Print("Season_LoadSlot bad %s %d\n", what, count);
    char reason[96];
    std::snprintf(reason, sizeof reason, "the %s %d does not fit the file", what, count);
    Load_Fail(reason);
    return false;
  }
  *out = LIST_Create();
  if (*out == nullptr) {
    Debug_Print("Season_LoadSlot out of memory\n");
    return false;
  }
  return Load_Items(s, *out, count, itemBytes, itemMessage);
}

bool Load_Team(Source* s, Season* scratch, int club) {
  uint8_t bytes[SEASON_TEAM_BYTES];
  char message[96];
  Audio_ServiceMusic();
  if (!Source_ReadAll(s, bytes, sizeof bytes)) {
    Debug_Print("Season_LoadSlot error reading team\n");
    return false;
  }
  ByteReader r;
  Bytes_InitReader(&r, bytes, sizeof bytes);
  SeasonTeam* team = &scratch->teams[club];
  Team_Decode(&r, scratch, team);
  int32_t count = 0;
  if (!Source_ReadI32(s, &count)) {
    Debug_Print("Season_LoadSlot error reading num_trades for team %d\n", club);
    return false;
  }
  if (!Source_Holds(s, count, SEASON_TRADE_ITEM_BYTES)) {
    Debug_Print("Season_LoadSlot bad num_trades %d for team %d\n", count, club);
    char reason[96];
    std::snprintf(reason, sizeof reason, "the trade count %d of club %d does not fit the file", count, club);
    Load_Fail(reason);
    return false;
  }
  if (count == 0) return true;
  team->trades = LIST_Create();
  if (team->trades == nullptr) {
    Debug_Print("Season_LoadSlot out of memory\n");
    return false;
  }
  std::snprintf(message, sizeof message, "Season_LoadSlot error reading trade for team %d\n", club);
  return Load_Items(s, team->trades, count, SEASON_TRADE_ITEM_BYTES, message);
}

// The words other modules use as indexes must lie in their ranges (one past
// the end allowed, as a finished season or playoff leaves them).
bool Header_Check(const Season* s) {
  struct Range {
    const char* name;
    int32_t value, low, high;
  };
  const Range ranges[] = {
      {"num_teams", s->numTeams, 1, SEASON_MAX_TEAMS},
      {"cur_day", s->curDay, 0, SEASON_DAYS},
      {"cur_game", s->curGame, 0, SEASON_GAMES_PER_DAY},
      {"cur_series", s->curSeries, 0, SEASON_SERIES},
      {"num_playoff_series", s->numPlayoffSeries, 0, SEASON_SERIES},
  };
  for (const Range& range : ranges) {
    if (range.value < range.low || range.value > range.high) {
      Debug_Print("Season_LoadSlot bad %s %d\n", range.name, range.value);
      char reason[96];
      std::snprintf(reason, sizeof reason, "%s %d is outside %d to %d", range.name, range.value, range.low,
                    range.high);
      Load_Fail(reason);
      return false;
    }
  }
  return true;
}

bool Load_SeasonRecords(Source* s, SlotLoad* load) {
  Season* season = load->scratch;
  uint8_t header[HEADER_BYTES];
  size_t got = Source_Read(s, header, sizeof header);
  if (got != sizeof header) {
    Print_ShortField(kHeaderFields, sizeof kHeaderFields / sizeof kHeaderFields[0], got);
    return false;
  }
  ByteReader r;
  Bytes_InitReader(&r, header, sizeof header);
  Bytes_Skip(&r, 4);  // checked when the file was opened
  Bytes_ReadRaw(&r, season->achVersion, sizeof season->achVersion);
  season->achVersion[sizeof season->achVersion - 1] = '\0';
  for (auto& word : load->gameWords) word = Bytes_ReadI32(&r);
  for (auto& word : season->options.words) word = Bytes_ReadI32(&r);
  season->numLeagues = Bytes_ReadI32(&r);
  season->numDivisions = Bytes_ReadI32(&r);
  Bytes_ReadRaw(&r, season->scheduleFile, sizeof season->scheduleFile);
  season->scheduleFile[sizeof season->scheduleFile - 1] = '\0';
  season->iYear = Bytes_ReadI32(&r);
  season->curDay = Bytes_ReadI32(&r);
  season->curGame = Bytes_ReadI32(&r);
  season->curSeries = Bytes_ReadI32(&r);
  season->playoffStyle = Bytes_ReadI32(&r);
  season->numPlayoffSeries = Bytes_ReadI32(&r);
  season->numTeams = Bytes_ReadI32(&r);
  if (!Header_Check(season)) return false;

  for (int club = 0; club < season->numTeams; club++)
    if (!Load_Team(s, season, club)) return false;
  if (!Load_ItemList(s, &season->trades, SEASON_TRADE_ITEM_BYTES, "Season_LoadSlot error reading num_trades\n",
                     "Season_LoadSlot error reading trade\n", "num_trades"))
    return false;
  return Load_ItemList(s, &season->news, SEASON_NEWS_ITEM_BYTES, "Season_LoadSlot error reading num_trades\n",
                       "Season_LoadSlot error reading news\n", "news count") &&
         Load_AtEnd(s);
}

// Step 4: "SeasonFile.vr" whole.
bool Load_SeasonFile(SlotLoad* load, const char* folder) {
  FILE* file = Load_OpenRequired(folder, "SeasonFile.vr", "Season_LoadSlot unable to open file\n");
  if (file == nullptr) return false;
  Source s;
  Source_Begin(&s, file);
  if (!Load_SeasonRecords(&s, load) || !Load_CheckSeal(file, "SeasonFile.vr")) {
    FILE_Close(file);
    return false;
  }
  return Load_Close(file, "Season_LoadSlot error closing file\n");
}

struct ScheduleMessages {
  const char* open;
  const char* read;
  const char* close;
  const char* badClub;
};

const ScheduleMessages kLoadScheduleMessages = {
    "Season_LoadSlot unable to open base schedule file\n",
    "Season_LoadSlot error reading base schedule\n",
    "Season_LoadSlot error closing schedule file\n",
    "Season_LoadSlot bad club in base schedule\n",
};

const ScheduleMessages kInitScheduleMessages = {
    "Season_Init unable to open base schedule file\n",
    "Season_Init error reading base schedule\n",
    "Season_Init error closing schedule file\n",
    "Season_Init bad club in base schedule\n",
};

// What cannot be in a schedule's game slot, null when it is sound: a slot
// is empty (both clubs -1) or two different clubs. (A zero-filled file
// would otherwise be a season of club 0 against itself.)
const char* Schedule_GameFault(const ScheduleGame& game) {
  if (!Club_IsValid(game.home) || !Club_IsValid(game.visitors)) return "names a club outside -1 to 31";
  if ((game.home == -1) != (game.visitors == -1)) return "has a game with one club only";
  if (game.home != -1 && game.home == game.visitors) return "has a club playing itself";
  return nullptr;
}

// A schedule file into out (200 x 15 games), found through the search
// directories. Clubs outside -1..31 make the file unusable.
bool Schedule_Read(const char* name, ScheduleGame (*out)[SEASON_GAMES_PER_DAY], const ScheduleMessages* messages,
                   bool serviceMusic) {
  FILE* file = nullptr;
  if (FILE_Open(name, &file) != CAPI_RESULT_OK) {
    Debug_Print("%s", messages->open);
    LoadError_Set(name, "the schedule is missing or cannot be opened");
    return false;
  }
  std::memset(out, 0xFF, sizeof(ScheduleGame) * SEASON_DAYS * SEASON_GAMES_PER_DAY);
  uint8_t bytes[DAY_BYTES];
  for (int day = 0; day < SEASON_DAYS; day++) {
    if (serviceMusic) Audio_ServiceMusic();
    if (FILE_ReadCount(file, bytes, sizeof bytes) != sizeof bytes) {
      Debug_Print("%s", messages->read);
      LoadError_Set(name, "the schedule is cut short at day %d of %d", day + 1, SEASON_DAYS);
      FILE_Close(file);
      return false;
    }
    ByteReader r;
    Bytes_InitReader(&r, bytes, sizeof bytes);
    for (auto& game : out[day]) {
      Game_Decode(&r, &game);
      const char* fault = Schedule_GameFault(game);
      if (fault != nullptr) {
        Debug_Print("%s", messages->badClub);
        LoadError_Set(name, "day %d %s", day + 1, fault);
        FILE_Close(file);
        return false;
      }
    }
  }
  uint8_t extra;
  if (FILE_ReadCount(file, &extra, 1) != 0) {
    Debug_Print("%s", messages->read);
    LoadError_Set(name, "unexpected bytes after day %d", SEASON_DAYS);
    FILE_Close(file);
    return false;
  }
  if (FILE_Close(file) != CAPI_RESULT_OK) {
    Debug_Print("%s", messages->close);
    return false;
  }
  return true;
}

// A game not yet played holds -1 for both clubs; a played one the runs of
// each.
bool Score_IsSound(int32_t home, int32_t visitors) {
  if (home == -1 && visitors == -1) return true;
  return home >= 0 && home <= SEASON_MAX_RUNS && visitors >= 0 && visitors <= SEASON_MAX_RUNS;
}

// Step 6: the runs of every scheduled game.
bool Load_ScoreRecords(Source* s, Season* season) {
  uint8_t bytes[SCORE_BYTES];
  for (auto& day : season->schedule) {
    Audio_ServiceMusic();
    for (auto& game : day) {
      if (!Game_IsScheduled(&game)) continue;
      if (!Source_ReadAll(s, bytes, sizeof bytes)) {
        Debug_Print("Season_LoadSlot error reading scores\n");
        return false;
      }
      game.homeRuns = Read_I32(bytes);
      game.visitorRuns = Read_I32(bytes + 4);
      if (!Score_IsSound(game.homeRuns, game.visitorRuns)) {
        Debug_Print("Season_LoadSlot bad score %d-%d\n", game.homeRuns, game.visitorRuns);
        char reason[128];
        std::snprintf(reason, sizeof reason,
                      "a game's score (home %d, visitors %d) is neither -1 and -1 (not played) nor two "
                      "runs from 0 to %d",
                      game.homeRuns, game.visitorRuns, SEASON_MAX_RUNS);
        Load_Fail(reason);
        return false;
      }
    }
  }
  return Load_AtEnd(s);
}

bool Load_Scores(SlotLoad* load, const char* folder) {
  FILE* file = Load_Open(folder, "\\", "Scores.vr", "Season_LoadSlot unable to open scores file\n");
  if (file == nullptr) {
    Load_Fail("the file is missing or cannot be opened");
    return false;
  }
  Source s;
  Source_Begin(&s, file);
  if (!Load_ScoreRecords(&s, load->scratch)) {
    FILE_Close(file);
    return false;
  }
  return Load_Close(file, "Season_LoadSlot error closing scores file\n");
}

// What cannot be in a playoff series of a season of numTeams clubs, by what
// each field means; null when the series is sound.
const char* Series_Fault(const PlayoffSeries* s, int index, int numTeams) {
  auto club = [numTeams](int32_t c) { return c >= -1 && c < numTeams; };
  if (s->status < 0 || s->status > 2) return "its status is not 0 (finished), 1 (playing) or 2 (waiting)";
  if (s->homeAwayPattern < 0 || s->homeAwayPattern > 2) return "its home and away pattern is not 0, 1 or 2";
  // A series starts two days after the day that opened it.
  if (s->startDay < 0 || s->startDay > SEASON_DAYS + 1) return "its first day is outside the season";
  if (!club(s->winnerIdx)) return "its winner is not a club of the season";
  for (int32_t feeder : s->feeder)
    if (feeder < -1 || feeder >= SEASON_SERIES) return "a feeder series is not one of the seven";
  // A series fed by two others is fed by earlier rounds; a first-round
  // series names one series (or none) twice.
  if (s->feeder[0] != s->feeder[1] && (s->feeder[0] < 0 || s->feeder[0] >= index || s->feeder[1] < 0 ||
                                       s->feeder[1] >= index))
    return "it is fed by a series that is not an earlier one";
  const int length = s->homeAwayPattern == 2 ? 7 : 5;
  int clubs[2] = {-1, -1}, wins[2] = {0, 0}, games = 0;
  for (const ScheduleGame& game : s->games) {
    if (!club(game.home) || !club(game.visitors)) return "a game names a club that is not one of the season";
    if (!Score_IsSound(game.homeRuns, game.visitorRuns)) return "a game's score is out of range";
    if ((game.home == -1) != (game.visitors == -1)) return "a game names one club only";
    if (game.home == -1) continue;
    if (game.home == game.visitors) return "a club plays itself";
    if (games++ == 0) {
      clubs[0] = game.home;
      clubs[1] = game.visitors;
    }
    const bool samePair = (game.home == clubs[0] && game.visitors == clubs[1]) ||
                          (game.home == clubs[1] && game.visitors == clubs[0]);
    if (!samePair) return "its games are not all between the same two clubs";
    if (game.homeRuns == game.visitorRuns) continue;
    const int winner = game.homeRuns > game.visitorRuns ? game.home : game.visitors;
    ++wins[winner == clubs[0] ? 0 : 1];
  }
  if (games > length) return "it holds more games than its pattern plays";
  if (2 * wins[0] > length + 2 || 2 * wins[1] > length + 2) return "a club has more wins than the series needs";
  if (s->status == 0 && (games == 0 || (s->winnerIdx != clubs[0] && s->winnerIdx != clubs[1])))
    return "it is finished, but its winner is not one of its two clubs";
  return nullptr;
}

bool Series_Check(const PlayoffSeries* s, int index, int numTeams) {
  const char* fault = Series_Fault(s, index, numTeams);
  if (fault == nullptr) return true;
  Debug_Print("Season_LoadSlot bad series %d\n", index);
  char reason[128];
  std::snprintf(reason, sizeof reason, "series %d: %s", index + 1, fault);
  Load_Fail(reason);
  return false;
}

// Step 7: the seven playoff series.
bool Load_SeriesRecords(Source* s, Season* season) {
  uint8_t bytes[SERIES_BYTES];
  for (int i = 0; i < SEASON_SERIES; i++) {
    Audio_ServiceMusic();
    size_t got = Source_Read(s, bytes, sizeof bytes);
    if (got != sizeof bytes) {
      Print_ShortField(kSeriesFields, sizeof kSeriesFields / sizeof kSeriesFields[0], got);
      return false;
    }
    ByteReader r;
    Bytes_InitReader(&r, bytes, sizeof bytes);
    Series_Decode(&r, &season->series[i]);
    if (!Series_Check(&season->series[i], i, season->numTeams)) return false;
  }
  return Load_AtEnd(s);
}

bool Load_Playoffs(SlotLoad* load, const char* folder) {
  FILE* file = Load_Open(folder, "//", "Playoffs.vr", "Unable to open playoff file in Season_LoadSlot\n");
  if (file == nullptr) {
    Load_Fail("the file is missing or cannot be opened");
    return false;
  }
  Source s;
  Source_Begin(&s, file);
  if (!Load_SeriesRecords(&s, load->scratch)) {
    FILE_Close(file);
    return false;
  }
  return Load_Close(file, "Season_LoadSlot error closing playoff file\n");
}

void Load_Discard(SlotLoad* load) {
  if (load->scratch != nullptr) {
    Season_Free(load->scratch);
    Mem_Free(load->scratch);
    load->scratch = nullptr;
  }
  if (load->trees.players != nullptr || load->trees.clubs != nullptr) StatsDB_FreeTrees(&load->trees);
}

// The loaded season and statistics replace the old ones.
void Load_Install(Season* season, SlotLoad* load) {
  Season_Free(season);
  std::memcpy(season, load->scratch, sizeof *season);
  Mem_Free(load->scratch);
  load->scratch = nullptr;
  StatsDB_InstallTrees(&load->trees);
  g_PlayerCursor = nullptr;
  if (g_Game != nullptr) {
    g_Game->playoffGame = load->gameWords[0];
    g_Game->seasonGame = load->gameWords[1];
    g_Game->worldSeriesGame = load->gameWords[2];
  }
}

// Copies an open file to the named target through a temporary file, in
// whole records of recordBytes (1 for a byte stream). A source that is the
// target itself is left alone: copying a file onto itself would empty it.
bool Copy_OpenFile(FILE* in, const char* target, size_t recordBytes) {
  if (File_IsSame(in, target)) return true;
  if (!Path_MakeParentDirs(target)) return false;
  FileTemp t;
  if (!FileTemp_Open(&t, target)) return false;
  uint8_t chunk[COPY_CHUNK];
  size_t want = recordBytes > 1 ? recordBytes : sizeof chunk;
  for (;;) {
    size_t got = FILE_ReadCount(in, chunk, want);
    if (recordBytes > 1 && got < recordBytes) break;  // a partial record is dropped
    if (got == 0) break;
    if (FILE_Write(t.file, got, chunk) != CAPI_RESULT_OK) {
      FileTemp_Abandon(&t);
      return false;
    }
  }
  return FileTemp_Commit(&t);
}

void Load_CopyFile(const char* folder, const char* name, const char* target, size_t recordBytes,
                   const char* message) {
  FILE* in = Load_Open(folder, "//", name, nullptr);
  if (in == nullptr) {
    Debug_Print("%s", message);
    return;
  }
  bool ok = Copy_OpenFile(in, target, recordBytes);
  FILE_Close(in);
  if (!ok) Debug_Print("%s", message);
}

// True when the open file is a regular file; else it is closed and the load
// fails (a folder in a file's place opens but reads as nothing).
bool Load_IsFile(FILE* in) {
  if (File_IsRegularOpen(in)) return true;
  FILE_Close(in);
  Load_Fail("not a file (a folder or a device stands in its place)");
  return false;
}

// The optional files copied on load are checked before anything is
// installed: a missing one is no fault, a damaged one fails the load (so
// that its garbage is never copied). "Retired.vr" holds whole 204-byte
// records; "BoxScores.txt" is text, with no control character but tab, line
// ends and form feed.
bool Load_CheckExtras(const char* folder) {
  FILE* in = Load_Open(folder, "//", "Retired.vr", nullptr);
  if (in != nullptr && !Load_IsFile(in)) return false;
  if (in != nullptr) {
    long length = -1;
    bool ok = FILE_Length(in, &length) == CAPI_RESULT_OK && length % SEASON_RETIRED_RECORD_BYTES == 0;
    FILE_Close(in);
    if (!ok) {
      Load_Fail("the file is not a whole number of 204-byte retired player records");
      return false;
    }
  }
  in = Load_Open(folder, "//", "BoxScores.txt", nullptr);
  if (in == nullptr) return true;
  if (!Load_IsFile(in)) return false;
  uint8_t chunk[COPY_CHUNK];
  bool text = true;
  for (;;) {
    size_t got = FILE_ReadCount(in, chunk, sizeof chunk);
    for (size_t i = 0; i < got && text; i++) {
      uint8_t c = chunk[i];
      text = c >= 0x20 || c == '\t' || c == '\r' || c == '\n' || c == '\f';
    }
    if (!text || got < sizeof chunk) break;
  }
  FILE_Close(in);
  if (!text) Load_Fail("the file holds bytes that are not text");
  return text;
}

// Steps 8 and 9: the retired players to the working folder, the box scores
// to "Stats/Saves" under the current directory.
void Load_CopyExtras(const char* folder) {
  char target[NAME_CHARS];
  const char* retiredMessage = "Season_LoadSlot error copying the Retired file file\n";
  const char* boxMessage = "Season_LoadSlot error copying the BoxScores file file\n";
  if (Name_Join(target, sizeof target, kWorkFolder, "//", "Retired.vr"))
    Load_CopyFile(folder, "Retired.vr", target, SEASON_RETIRED_RECORD_BYTES, retiredMessage);
  else
    Debug_Print("%s", retiredMessage);

  char cwd[FILE_SEARCH_DIR_CHARS];
  char prefix[NAME_CHARS];
  if (FILE_GetCurrentDir(cwd) > 0 && Name_Join(prefix, sizeof prefix, cwd, "\\", kBoxScoresFolder) &&
      Name_Join(target, sizeof target, prefix, "", "BoxScores.txt"))
    Load_CopyFile(folder, "BoxScores.txt", target, 1, boxMessage);
  else
    Debug_Print("%s", boxMessage);
}

// ---------------------------------------------------------------------------
// Writing

void Tree_Collect(const PlayerTreeNode* node, const PlayerRecord** out, int* n) {
  if (node == nullptr) return;
  Tree_Collect(node->left, out, n);
  if (out != nullptr) out[*n] = node->record;
  (*n)++;
  Tree_Collect(node->right, out, n);
}

struct Buffer {
  uint8_t* data;
  size_t size;
};

bool Buffer_Alloc(Buffer* b, size_t size) {
  void* block = nullptr;
  b->data = nullptr;
  b->size = size;
  if (Mem_Alloc(size > 0 ? size : 1, &block) != CAPI_RESULT_OK) return false;
  b->data = static_cast<uint8_t*>(block);
  std::memset(b->data, 0, size);
  return true;
}

void Buffer_Free(Buffer* b) {
  Mem_Free(b->data);
  b->data = nullptr;
}

void Buffer_SealChecksum(Buffer* b) {
  ByteWriter w;
  Bytes_InitWriter(&w, b->data, 4);
  Bytes_WriteU32(&w, Checksum_Bytes(b->data + 4, b->size - 4));
}

bool Write_ItemList(ByteWriter* w, const List* list, size_t itemBytes) {
  Bytes_WriteI32(w, LIST_Count(list));
  for (const ListNode* node = list != nullptr ? list->first : nullptr; node != nullptr; node = node->next) {
    if (node->payload != nullptr)
      Bytes_WriteRaw(w, node->payload, itemBytes);
    else
      Bytes_WriteZeros(w, itemBytes);
  }
  return !w->failed;
}

size_t Items_Bytes(const List* list, size_t itemBytes) {
  return 4 + static_cast<size_t>(LIST_Count(list)) * itemBytes;
}

bool Build_PlayersFile(const Season* season, Buffer* out) {
  int count = 0;
  Tree_Collect(season->players.root, nullptr, &count);
  void* block = nullptr;
  if (Mem_Alloc(sizeof(PlayerRecord*) * (count > 0 ? count : 1), &block) != CAPI_RESULT_OK) return false;
  const PlayerRecord** records = static_cast<const PlayerRecord**>(block);
  int n = 0;
  Tree_Collect(season->players.root, records, &n);
  bool ok = Buffer_Alloc(out, 8 + static_cast<size_t>(count) * PLAYER_RECORD_BYTES);
  if (ok) {
    ByteWriter w;
    Bytes_InitWriter(&w, out->data, out->size);
    Bytes_WriteU32(&w, 0);
    Bytes_WriteI32(&w, count);
    for (int i = 0; i < count && ok; i++) ok = Player_Write(&w, records[i]) == 1;
    ok = ok && !w.failed;
    if (ok) Buffer_SealChecksum(out);
  }
  Mem_Free(records);
  return ok;
}

bool Build_SeasonFile(const Season* season, Buffer* out) {
  size_t size = HEADER_BYTES + Items_Bytes(season->trades, SEASON_TRADE_ITEM_BYTES) +
                Items_Bytes(season->news, SEASON_NEWS_ITEM_BYTES);
  for (int club = 0; club < season->numTeams; club++)
    size += SEASON_TEAM_BYTES + Items_Bytes(season->teams[club].trades, SEASON_TRADE_ITEM_BYTES);
  if (!Buffer_Alloc(out, size)) return false;
  ByteWriter w;
  Bytes_InitWriter(&w, out->data, out->size);
  Bytes_WriteU32(&w, 0);
  Bytes_WriteRaw(&w, season->achVersion, sizeof season->achVersion);
  Bytes_WriteI32(&w, g_Game != nullptr ? g_Game->playoffGame : 0);
  Bytes_WriteI32(&w, g_Game != nullptr ? g_Game->seasonGame : 0);
  Bytes_WriteI32(&w, g_Game != nullptr ? g_Game->worldSeriesGame : 0);
  for (int32_t word : season->options.words) Bytes_WriteI32(&w, word);
  Bytes_WriteI32(&w, season->numLeagues);
  Bytes_WriteI32(&w, season->numDivisions);
  Bytes_WriteRaw(&w, season->scheduleFile, sizeof season->scheduleFile);
  Bytes_WriteI32(&w, season->iYear);
  Bytes_WriteI32(&w, season->curDay);
  Bytes_WriteI32(&w, season->curGame);
  Bytes_WriteI32(&w, season->curSeries);
  Bytes_WriteI32(&w, season->playoffStyle);
  Bytes_WriteI32(&w, season->numPlayoffSeries);
  Bytes_WriteI32(&w, season->numTeams);
  for (int club = 0; club < season->numTeams; club++) {
    Team_Encode(&w, &season->teams[club]);
    Write_ItemList(&w, season->teams[club].trades, SEASON_TRADE_ITEM_BYTES);
  }
  Write_ItemList(&w, season->trades, SEASON_TRADE_ITEM_BYTES);
  Write_ItemList(&w, season->news, SEASON_NEWS_ITEM_BYTES);
  if (w.failed || w.pos != out->size) return false;
  Buffer_SealChecksum(out);
  return true;
}

bool Build_ScoresFile(const Season* season, Buffer* out) {
  size_t games = 0;
  for (const auto& day : season->schedule)
    for (const auto& game : day) games += Game_IsScheduled(&game) ? 1 : 0;
  if (!Buffer_Alloc(out, games * SCORE_BYTES)) return false;
  ByteWriter w;
  Bytes_InitWriter(&w, out->data, out->size);
  for (const auto& day : season->schedule) {
    for (const auto& game : day) {
      if (!Game_IsScheduled(&game)) continue;
      Bytes_WriteI32(&w, game.homeRuns);
      Bytes_WriteI32(&w, game.visitorRuns);
    }
  }
  return !w.failed;
}

bool Build_PlayoffsFile(const Season* season, Buffer* out) {
  if (!Buffer_Alloc(out, static_cast<size_t>(SEASON_SERIES) * SERIES_BYTES)) return false;
  ByteWriter w;
  Bytes_InitWriter(&w, out->data, out->size);
  for (const auto& series : season->series) Series_Encode(&w, &series);
  return !w.failed;
}

bool Build_ScheduleFile(const Season* season, Buffer* out) {
  if (!Buffer_Alloc(out, SEASON_SCHEDULE_BYTES)) return false;
  ByteWriter w;
  Bytes_InitWriter(&w, out->data, out->size);
  for (const auto& day : season->schedule)
    for (const auto& game : day) Game_Encode(&w, &game);
  return !w.failed;
}

enum { WRITE_SEASON, WRITE_PLAYERS, WRITE_SCORES, WRITE_PLAYOFFS, WRITE_STATS, WRITE_FILES };

const char* const kWriteNames[WRITE_FILES] = {"SeasonFile.vr", "Players.vr", "Scores.vr", "Playoffs.vr", "Stats.vr"};
const char* const kWriteSeparators[WRITE_FILES] = {"//", "//", "\\", "//", "//"};

// Writes every file of the slot under a temporary name; the caller renames.
bool Write_Temps(const Season* season, const char* folder, FileTemp* temps) {
  bool (*const builders[])(const Season*, Buffer*) = {Build_SeasonFile, Build_PlayersFile, Build_ScoresFile,
                                                      Build_PlayoffsFile};
  char path[NAME_CHARS];
  for (int i = 0; i < WRITE_FILES; i++) {
    if (!Name_Join(path, sizeof path, folder, kWriteSeparators[i], kWriteNames[i]) || !FileTemp_Open(&temps[i], path)) {
      Debug_Print("Season_WriteSlot unable to open %s\n", kWriteNames[i]);
      return false;
    }
    bool ok;
    if (i == WRITE_STATS) {
      ok = StatsDB_Save(temps[i].file) == CAPI_RESULT_OK;
    } else {
      Buffer b = {nullptr, 0};
      ok = builders[i](season, &b) && FILE_Write(temps[i].file, b.size, b.data) == CAPI_RESULT_OK;
      Buffer_Free(&b);
    }
    if (!ok || !FileTemp_Finish(&temps[i])) {
      Debug_Print("Season_WriteSlot error writing %s\n", kWriteNames[i]);
      return false;
    }
  }
  return true;
}

// The retired players and the box-score archive travel with the season: the
// loader copies them out of the folder into the working places, so a save
// copies the working files back. Without a working file the folder keeps its
// own, or gets an empty one.
enum { EXTRA_RETIRED, EXTRA_BOX_SCORES, WRITE_EXTRAS };
constexpr int kWriteAll = static_cast<int>(WRITE_FILES) + static_cast<int>(WRITE_EXTRAS);

const char* const kExtraNames[WRITE_EXTRAS] = {"Retired.vr", "BoxScores.txt"};

// Where the loader puts each of them.
bool Extra_WorkingName(int which, char* out, size_t size) {
  if (which == EXTRA_RETIRED) return Name_Join(out, size, kWorkFolder, "//", kExtraNames[which]);
  char cwd[FILE_SEARCH_DIR_CHARS];
  char prefix[NAME_CHARS];
  return FILE_GetCurrentDir(cwd) > 0 && Name_Join(prefix, sizeof prefix, cwd, "\\", kBoxScoresFolder) &&
         Name_Join(out, size, prefix, "", kExtraNames[which]);
}

FILE* Extra_OpenWorking(int which) {
  char name[NAME_CHARS];
  char path[PATH_MAX];
  if (!Extra_WorkingName(which, name, sizeof name)) return nullptr;
  if (!Path_Resolve(name, path, sizeof path) || path[0] == '\0') return nullptr;
  return std::fopen(path, "rb");
}

bool Extra_CopyInto(FILE* in, FILE* out) {
  uint8_t chunk[COPY_CHUNK];
  for (;;) {
    size_t got = FILE_ReadCount(in, chunk, sizeof chunk);
    if (got == 0) return std::ferror(in) == 0;
    if (FILE_Write(out, got, chunk) != CAPI_RESULT_OK) return false;
  }
}

// The temporary file of one extra, or none (temp left empty) when the
// folder's own file stays as it is.
bool Write_Extra(const char* folder, int which, FileTemp* t) {
  char target[NAME_CHARS];
  t->file = nullptr;
  t->temp[0] = '\0';
  if (!Name_Join(target, sizeof target, folder, "//", kExtraNames[which])) return false;
  FILE* in = Extra_OpenWorking(which);
  if (in != nullptr && File_IsSame(in, target)) {
    // Saving into the working folder: its file is already the season's.
    FILE_Close(in);
    return true;
  }
  if (in == nullptr && File_Exists(target)) return true;
  bool ok = FileTemp_Open(t, target);
  if (ok && in != nullptr) ok = Extra_CopyInto(in, t->file);
  if (in != nullptr) FILE_Close(in);
  if (!ok) {
    FileTemp_Abandon(t);
    return false;
  }
  return FileTemp_Finish(t);
}

// ---------------------------------------------------------------------------
// New season

const char* Schedule_Pattern(int gamesPerSeason) {
  switch (gamesPerSeason) {
    case 16: return "%sSched16.vr";
    case 81: return "%sSched81.vr";
    case 162: return "%sSched162.vr";
    default: return nullptr;
  }
}

// League and division of each club: 0-4, 5-9, 10-13 the divisions of
// league 1; 14-18, 19-24, 25-29 those of league 0; 30 and 31 join league 0
// division 0.
void Init_AssignDivisions(Season* season) {
  struct Group {
    int first, last, league, division;
  };
  const Group groups[] = {{0, 4, 1, 0},   {5, 9, 1, 1},   {10, 13, 1, 2}, {14, 18, 0, 0},
                          {19, 24, 0, 1}, {25, 29, 0, 2}, {30, 31, 0, 0}};
  for (const Group& g : groups) {
    for (int club = g.first; club <= g.last && club < season->numTeams; club++) {
      season->teams[club].league = g.league;
      season->teams[club].division = g.division;
    }
  }
}

void Init_ResetSeries(Season* season) {
  for (auto& s : season->series) {
    s.status = 2;
    s.homeAwayPattern = 0;
    s.startDay = 0;
    s.feeder[0] = s.feeder[1] = 0;
    s.winnerIdx = 0;
    for (auto& game : s.games) game = ScheduleGame{-1, -1, 0, 0};
  }
}

// Takes a player out of the season: no club slot may keep his record, then
// his statistics and his record go.
void Init_RemovePlayer(Season* season, PlayerRecord* p) {
  int id = p->playerId;
  for (auto& team : season->teams)
    for (auto& slot : team.slots)
      if (slot == p) slot = nullptr;
  StatsDB_RemoveKey(id, STATS_PLAYERS);
  Season_RemovePlayer(season, id);
  season->playerCount--;
}

void Init_ResetPlayer(Season* season, PlayerRecord* p) {
  p->injuryDays = 0;
  p->injuryDaysAtInjury = 0;
  p->reservedSeason = 0;
  p->levelChangeDay = 0;
  p->ageTableShift = 0;
  p->injuryInning = 0;
  p->fatigue = 0.0f;
  p->playedFlag = 0;
  p->winValue = 0.0f;
  p->pitchCount = 0;
  p->ballCount = 0;
  p->warmUpLevel = 0.0f;
  p->expectedRunRate = 0.0f;
  p->reachedStreak = 0;
  p->saveSituation = 0;
  p->tyingRunFlag = 0;
  p->gamePosition = 0;
  p->gameDefense[0] = p->gameDefense[1] = 0.0f;
  std::memset(p->ratingAdjust, 0, sizeof p->ratingAdjust);
  StatsDB_ClearFromYear(p->playerId, STATS_PLAYERS, season->iYear);
  Ratings_DrawAdjustments(p);
  Season_ScaleAdjustments(p);
  p->currentValue = Player_CurrentValue(season, p);
  p->potentialValue = Player_PotentialValue(season, p);
  Roster_ComputeSlotValues(season, p);
}

void Init_Players(Season* season) {
  for (PlayerRecord* p = Season_FirstPlayer(season); p != nullptr; p = Season_NextPlayer(season)) {
    // Removal leaves the cursor before the removed node, so the walk goes on
    // with the next player.
    if (p->teamIndex == -1 || p->level != 0)
      Init_RemovePlayer(season, p);
    else
      Init_ResetPlayer(season, p);
  }
  g_PlayerCursor = nullptr;
}

void Init_Clubs(Season* season) {
  int dhRule = season->options.words[OPT_DH_RULE];
  for (int club = 0; club < season->numTeams; club++) {
    SeasonTeam* t = &season->teams[club];
    t->wins = t->losses = 0;
    t->rotationIndex = 0;
    t->userFlag = 0;
    t->seasonCounter = 0;
    t->gmWord1140 = 0;
    t->gmWords1148[0] = t->gmWords1148[1] = 0;
    for (int i = 1; i <= 6; i++) t->controlSettings[i] = 0;
    t->controlSettings[7] = 2;
    t->controlSettings[8] = 1;
    t->tradeThreshold = 1.0f;
    t->clubIndex1488 = club;
    List_FreeItems(&t->trades);
    t->organisationMode = t->carriedRate < 0.5555556f ? 2 : 0;
    Roster_RebuildNeeds(season, club);
    switch (dhRule) {
      case 0: t->usesDH = t->league == 1 ? 1 : 0; break;
      case 1: t->usesDH = t->league == 0 ? 1 : 0; break;
      case 2: t->usesDH = 1; break;
      case 3: t->usesDH = 0; break;
      default: break;
    }
    StatsDB_ClearFromYear(club, STATS_CLUBS, season->iYear);
  }
}

}  // namespace

// ---------------------------------------------------------------------------

namespace {

// Finishes the last save of the folder that its process did not live to
// finish. Its journal may name only the files a save places there; any other
// journal is refused and left as it is.
int Slot_Recover(const char* folder, const char* caller) {
  const char* names[kWriteAll];
  for (int i = 0; i < WRITE_FILES; i++) names[i] = kWriteNames[i];
  for (int i = 0; i < WRITE_EXTRAS; i++) names[WRITE_FILES + i] = kExtraNames[i];
  int done = FileTemp_Recover(folder, names, kWriteAll);
  if (done == FILE_RECOVER_FAILED) Debug_Print("%s unable to finish the last save of %s\n", caller, folder);
  if (done == FILE_RECOVER_REFUSED) Debug_Print("%s refused the journal %s/%s\n", caller, folder, FILE_TEMP_JOURNAL);
  return done;
}

}  // namespace

int Season_LoadSlot(Season* season, const char* folder) {
  if (season == nullptr || folder == nullptr) return 0;
  LoadError_Clear();
  // A save the process did not live to finish is finished first.
  if (Slot_Recover(folder, "Season_LoadSlot") == FILE_RECOVER_REFUSED) {
    Load_SetPath(folder, FILE_TEMP_JOURNAL);
    Load_Fail("the journal of an unfinished save names files that are not this roster set's own; it was not "
              "replayed and nothing was moved (remove it to load the set)");
    return 0;
  }
  if (!Load_CheckVersion(folder)) return 0;

  SlotLoad load = {};
  void* block = nullptr;
  if (Mem_Alloc(sizeof(Season), &block) != CAPI_RESULT_OK) {
    Debug_Print("Season_LoadSlot out of memory\n");
    return 0;
  }
  load.scratch = static_cast<Season*>(block);
  std::memset(load.scratch, 0, sizeof *load.scratch);

  bool ok = Load_Players(&load, folder) && Load_Stats(&load, folder) && Load_SeasonFile(&load, folder) &&
            Schedule_Read(load.scratch->scheduleFile, load.scratch->schedule, &kLoadScheduleMessages, true) &&
            Load_Scores(&load, folder) && Load_Playoffs(&load, folder) && Load_CheckExtras(folder);
  if (!ok) {
    // Every failure above names its file; one that did not say why is a
    // file cut short.
    if (!LoadError_IsSet()) Load_Fail("the file cannot be read, or is cut short or damaged");
    Load_Discard(&load);
    return 0;
  }
  Load_Install(season, &load);
  Load_CopyExtras(folder);
  return 1;
}

int Season_LoadChecksums(uint32_t out[3], const char* folder) {
  if (out == nullptr) return 0;
  out[0] = out[1] = out[2] = 0;
  if (folder == nullptr) return 0;
  struct Head {
    const char* name;
    int index;
    const char* open;
    const char* read;
    const char* close;
  };
  const Head heads[] = {
      {"Players.vr", 0, "Unable to open slot player file in Season_LoadSlot\n",
       "Season_LoadChecksums error reading players cehcksum\n", "Season_LoadChecksums error closing slot player file\n"},
      {"Stats.vr", 2, "Season_LoadChecksums unable to open file\n", "Season_LoadChecksums error reading stats checksum\n",
       "Season_LoadChecksums error closing stats file\n"},
      {"SeasonFile.vr", 1, "Season_LoadChecksums unable to open file\n",
       "Season_LoadChecksums error reading season checksum\n", "Season_LoadChecksums error closing season file\n"},
  };
  for (const Head& head : heads) {
    FILE* file = Load_Open(folder, "//", head.name, head.open);
    if (file == nullptr) return 0;
    uint8_t bytes[4];
    if (FILE_ReadCount(file, bytes, 4) != 4) {
      Debug_Print("%s", head.read);
      FILE_Close(file);
      return 0;
    }
    out[head.index] = Read_U32(bytes);
    if (!Load_Close(file, head.close)) return 0;
  }
  return 1;
}

void Season_ScaleAdjustments(PlayerRecord* p) {
  if (p == nullptr) return;
  // The product is taken at double precision: in single precision 50 x 0.7
  // rounds up to 35 and the truncation would keep it.
  const double decay = static_cast<double>(kAdjustmentDecay);
  for (int year = 18; year < p->age; year++)
    for (auto& b : p->ratingAdjust) b = static_cast<int8_t>(static_cast<int>(static_cast<double>(b) * decay));
}

int Season_Init(Season* season, const SeasonOptions* options, const char* folder) {
  if (season == nullptr || options == nullptr || folder == nullptr) return 0;
  void* block = nullptr;
  if (Mem_Alloc(sizeof season->schedule, &block) != CAPI_RESULT_OK) return 0;
  auto* schedule = static_cast<ScheduleGame(*)[SEASON_GAMES_PER_DAY]>(block);

  // The base schedule is read first and the base folder loaded next, so a
  // missing schedule or a damaged folder leaves the season as it was.
  char name[sizeof season->scheduleFile] = {};
  const char* pattern = Schedule_Pattern(options->words[OPT_GAMES_PER_SEASON]);
  if (pattern != nullptr) {
    std::snprintf(name, sizeof name, pattern, kRomFolder);
    if (!Schedule_Read(name, schedule, &kInitScheduleMessages, false)) {
      Mem_Free(block);
      return 0;
    }
  }
  if (!Season_LoadSlot(season, folder)) {
    Mem_Free(block);
    return 0;
  }
  if (pattern == nullptr) {
    std::memcpy(name, season->scheduleFile, sizeof name);
    name[sizeof name - 1] = '\0';
    if (!Schedule_Read(name, schedule, &kInitScheduleMessages, false)) {
      Mem_Free(block);
      return 0;
    }
  }

  std::memset(season->achVersion, 0, sizeof season->achVersion);
  std::memcpy(season->achVersion, SEASON_VERSION, sizeof SEASON_VERSION);
  season->curDay = season->curGame = season->curSeries = 0;
  season->numPlayoffSeries = 0;
  season->newSeasonWord = 0;
  List_FreeItems(&season->trades);
  List_FreeItems(&season->news);
  season->trades = LIST_Create();
  season->news = LIST_Create();

  for (int i = 0; i < SEASON_OPTION_WORDS; i++)
    season->options.words[i] = i < OPT_INTERRUPTIONS ? options->words[i] : 0;
  season->numLeagues = 2;
  season->numDivisions = 3;
  season->playoffStyle = 0;
  season->numTeams = season->options.words[OPT_32_TEAMS] == 1 ? 32 : 30;
  Init_AssignDivisions(season);

  std::memcpy(season->scheduleFile, name, sizeof season->scheduleFile);
  std::memcpy(season->schedule, schedule, sizeof season->schedule);
  Mem_Free(block);
  Init_ResetSeries(season);
  Init_Players(season);
  Init_Clubs(season);
  if (season->options.words[OPT_ORGANISATION_MODE] != 2)
    for (int club = 0; club < season->numTeams; club++) Roster_AssignLevelsQuick(season, club, 1.0f);

  char retired[NAME_CHARS];
  if (!Path_MakeDirs(kWorkFolder) || !Name_Join(retired, sizeof retired, kWorkFolder, "//", "Retired.vr") ||
      !File_WriteWhole(retired, "", 0))
    Debug_Print("Season_Init error creating the Retired file\n");
  return 1;
}

void Season_Free(Season* season) {
  if (season == nullptr) return;
  PlayerTree_Destroy(season);
  List_FreeItems(&season->trades);
  List_FreeItems(&season->news);
  for (auto& team : season->teams) {
    List_FreeItems(&team.trades);
    // The records the slots named are gone with the tree.
    for (auto& slot : team.slots) slot = nullptr;
  }
}

void Season_ShuffleSchedule(Season* season) {
  if (season == nullptr) return;
  int teams = season->numTeams < 0 ? 0 : season->numTeams > SEASON_MAX_TEAMS ? SEASON_MAX_TEAMS : season->numTeams;
  int leagues = season->numLeagues;
  int divisions = season->numDivisions;
  bool groupsUsable = leagues > 0 && divisions > 0 && leagues * divisions <= SEASON_MAX_TEAMS;
  List* groups[SEASON_MAX_TEAMS] = {};
  int clubs[SEASON_MAX_TEAMS];
  int map[SEASON_MAX_TEAMS];

  // A club whose league or division lies outside the season's keeps its
  // own slots.
  auto groupOf = [&](int club) {
    const SeasonTeam* t = &season->teams[club];
    if (!groupsUsable || t->league < 0 || t->league >= leagues || t->division < 0 || t->division >= divisions)
      return -1;
    return t->league * divisions + t->division;
  };
  for (int i = 0; i < SEASON_MAX_TEAMS; i++) {
    clubs[i] = i;
    map[i] = -1;
  }
  for (int i = 0; i < teams; i++) {
    int g = groupOf(i);
    if (g < 0) continue;
    if (groups[g] == nullptr) groups[g] = LIST_Create();
    if (groups[g] == nullptr || LIST_InsertToHead(groups[g], &clubs[i]) != CAPI_RESULT_OK) map[i] = i;
  }
  for (int i = 0; i < teams; i++) {
    int g = groupOf(i);
    if (g < 0 || map[i] != -1) {
      map[i] = i;
      continue;
    }
    List* list = groups[g];
    int n = LIST_Count(list);
    int k = static_cast<int>(Random_Uniform(RANDOM_GAME) * (static_cast<double>(n) + 1.0 - 0.00001));
    int* entry = static_cast<int*>(LIST_First(list));
    for (int j = 1; j < k && entry != nullptr; j++) {
      int* next = static_cast<int*>(LIST_Next(list));
      if (next == nullptr) break;
      entry = next;
    }
    if (entry == nullptr) {
      map[i] = i;
      continue;
    }
    map[i] = *entry;
    LIST_Remove(list, entry);
  }
  for (auto* list : groups) LIST_Destroy(list, 0);

  for (auto& day : season->schedule) {
    for (auto& game : day) {
      if (!Game_IsScheduled(&game)) continue;
      if (game.home >= 0 && game.home < SEASON_MAX_TEAMS && map[game.home] >= 0) game.home = map[game.home];
      if (game.visitors >= 0 && game.visitors < SEASON_MAX_TEAMS && map[game.visitors] >= 0)
        game.visitors = map[game.visitors];
      game.homeRuns = -1;
      game.visitorRuns = -1;
    }
  }
}

int Season_WriteSlot(const Season* season, const char* folder) {
  if (season == nullptr || folder == nullptr) return 0;
  // The loader refuses any other club count, so none is written.
  if (season->numTeams < 1 || season->numTeams > SEASON_MAX_TEAMS) {
    Debug_Print("Season_WriteSlot bad num_teams %d\n", season->numTeams);
    return 0;
  }
  if (!Path_MakeDirs(folder)) {
    Debug_Print("Season_WriteSlot unable to make folder %s\n", folder);
    return 0;
  }
  // A refused journal is left to this save: its own journal replaces it.
  Slot_Recover(folder, "Season_WriteSlot");
  FileTemp temps[kWriteAll] = {};
  bool written = Write_Temps(season, folder, temps);
  for (int i = 0; i < WRITE_EXTRAS && written; i++) {
    written = Write_Extra(folder, i, &temps[WRITE_FILES + i]);
    if (!written) Debug_Print("Season_WriteSlot error writing %s\n", kExtraNames[i]);
  }
  if (!written) {
    for (auto& t : temps) FileTemp_Abandon(&t);
    return 0;
  }
  // Every file was written whole; only now do they replace the old ones.
  if (!FileTemp_PlaceAll(temps, kWriteAll)) {
    Debug_Print("Season_WriteSlot error replacing the folder's files\n");
    return 0;
  }
  return 1;
}

int Season_WriteSchedule(const Season* season, const char* path) {
  if (season == nullptr || path == nullptr) return 0;
  Buffer b = {nullptr, 0};
  bool ok = Path_MakeParentDirs(path) && Build_ScheduleFile(season, &b);
  if (ok) ok = File_WriteWhole(path, b.data, b.size) == 1;
  Buffer_Free(&b);
  if (!ok) Debug_Print("Season_WriteSchedule error writing %s\n", path);
  return ok ? 1 : 0;
}

void Season_AddNews(Season* season, const NewsItem* item) {
  if (season == nullptr || item == nullptr) return;
  if (season->news == nullptr) season->news = LIST_Create();
  if (season->news == nullptr) return;
  void* copy = nullptr;
  if (Mem_Alloc(SEASON_NEWS_ITEM_BYTES, &copy) != CAPI_RESULT_OK) return;
  std::memcpy(copy, item->words, SEASON_NEWS_ITEM_BYTES);
  if (LIST_InsertToTail(season->news, copy) != CAPI_RESULT_OK) Mem_Free(copy);
}

int Season_RandomInjuryDays() {
  double u = Random_Uniform(RANDOM_GAME);
  if (u <= 0.02) {
    // The draw can be exactly 1.0; the longest injury stays 429 days.
    int days = 30 + static_cast<int>(400.0 * Random_Uniform(RANDOM_GAME));
    return days > 429 ? 429 : days;
  }
  if (u <= 0.2) return 10 + static_cast<int>(29.99999 * Random_Uniform(RANDOM_GAME));
  if (u <= 0.35) return 1;
  return 2 + static_cast<int>(8.99999 * Random_Uniform(RANDOM_GAME));
}
