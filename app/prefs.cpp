/*
 * Moves the settings between one file of fixed size and three places in memory: the game record
 * and the playoff and season option records. Saving lays all blocks out in a buffer and writes it
 * in one go; loading takes the blocks back in the same order, so a change to one side needs the
 * same change on the other. A short file is read over the defaults, as far as its blocks are
 * whole. Without a game record none of the three entry points does anything.
 */
#include "app/prefs.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/derby_best.h"
#include "core/bytes.h"
#include "core/game_state.h"
#include "frontend/season/option_records.h"
#include "league/team_game.h"
#include "platform/fs.h"

namespace {
const int32_t kPlainDemoLengthMs = 120000;
// Indexes into the game record's attractWords. The words go to the file in index order, so
// renumbering them changes what an existing file means.
enum { ATTRACT_SWITCH = 0, ATTRACT_IDLE_MS = 1, ATTRACT_DEMO_MS = 2, ATTRACT_ARMED = 3, ATTRACT_RUNNING = 4 };

// The preference block's last word has no field of the game record yet; it
// goes back to the file as it came.
int32_t s_lastPreferenceWord = 0;

// The preference block's words in file order.
void PreferenceWords(GameState* g, int32_t* words[PREFS_PREFERENCE_WORDS]) {
  // Pointers, so that one list serves both saving and loading; a word's place here is its place in
  // the file. The list must come to exactly PREFS_PREFERENCE_WORDS entries: with fewer, the
  // callers would follow unset pointers, and with more this would write past their array.
  int n = 0;
  words[n++] = &g->scheduledInnings;
  words[n++] = &g->optionAfterInnings;
  words[n++] = &g->dhRule;
  words[n++] = &g->dhOption;
  words[n++] = &g->windOption;
  for (int32_t& v : g->volumeLevels) words[n++] = &v;
  words[n++] = &g->simulatedGame;
  words[n++] = &g->injuriesOn;
  words[n++] = &g->menuOption;
  words[n++] = &g->errorsOn;
  words[n++] = &g->gamePace;
  words[n++] = &g->replayMirror;
  words[n++] = &g->pitcherWarmUpOn;
  words[n++] = &g->onePitchMode;
  words[n++] = &g->zoneVariationOn;
  for (int32_t& v : g->attractWords) words[n++] = &v;
  words[n++] = &s_lastPreferenceWord;
}

void WriteWords(ByteWriter* w, const int32_t* words, int count) {
  for (int i = 0; i < count; ++i) Bytes_WriteI32(w, words[i]);
}

void ReadWords(ByteReader* r, int32_t* words, int count) {
  for (int i = 0; i < count; ++i) words[i] = Bytes_ReadI32(r);
}

void WriteBestTable(ByteWriter* w, const DerbyBestEntry* table) {
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) DerbyBest_WriteEntry(w, table[i]);
}

void ReadBestTable(ByteReader* r, DerbyBestEntry* table) {
  for (int i = 0; i < DERBY_TABLE_ENTRIES; ++i) DerbyBest_ReadEntry(r, &table[i]);
}

// Field for field the mirror of ReadDerbyBlock. Its length must equal PREFS_DERBY_BLOCK_BYTES,
// which the load checks before it reads the block.
void WriteDerbyBlock(ByteWriter* w, const GameState* g) {
  Bytes_WriteI32(w, g->derbyContestantCount);
  Bytes_WriteI32(w, g->derbyPitchesPerContestant);
  for (const DerbyContestant& c : g->derbyContestants) {
    Bytes_WriteI32(w, c.teamIndex);
    Bytes_WriteI32(w, c.playerId);
    Bytes_WriteI32(w, c.score);
    Bytes_WriteI32(w, c.homeRuns);
    Bytes_WriteI32(w, c.longest);
    for (const DerbyPitch& p : c.pitches) {
      Bytes_WriteI32(w, p.result);
      Bytes_WriteI32(w, p.isHomeRun);
      Bytes_WriteI32(w, p.points);
      Bytes_WriteI32(w, p.distance);
    }
  }
  WriteWords(w, g->derbyTopThree, 3);
  WriteBestTable(w, g->derbyLongestTable);
  WriteBestTable(w, g->derbyScoreTable);
}

void ReadDerbyBlock(ByteReader* r, GameState* g) {
  g->derbyContestantCount = Bytes_ReadI32(r);
  g->derbyPitchesPerContestant = Bytes_ReadI32(r);
  for (DerbyContestant& c : g->derbyContestants) {
    c.teamIndex = Bytes_ReadI32(r);
    c.playerId = Bytes_ReadI32(r);
    c.score = Bytes_ReadI32(r);
    c.homeRuns = Bytes_ReadI32(r);
    c.longest = Bytes_ReadI32(r);
    for (DerbyPitch& p : c.pitches) {
      p.result = Bytes_ReadI32(r);
      p.isHomeRun = Bytes_ReadI32(r);
      p.points = Bytes_ReadI32(r);
      p.distance = Bytes_ReadI32(r);
    }
  }
  ReadWords(r, g->derbyTopThree, 3);
  ReadBestTable(r, g->derbyLongestTable);
  ReadBestTable(r, g->derbyScoreTable);
}

// Blocks of a short file: each block is taken only when the file holds all
// of it, so a block is never half-read into a record.
int BlockFits(const ByteReader* r, size_t bytes) { return r->pos + bytes <= r->size ? 1 : 0; }

// A team that does not fit is left as it was, and the position moves to the end of the data. That
// makes every later block fail the check too; otherwise a smaller one could be read from the
// middle of this team's bytes.
void ReadTeam(ByteReader* r, TeamGame* t) {
  if (!BlockFits(r, TEAM_GAME_BYTES)) {
    r->pos = r->size;
    return;
  }
  TeamGame_Read(r, t);
}

// The rule of ReadTeam for the other blocks. The size given must be what the read function
// consumes, since only the size is checked beforehand.
template <typename Fn>
void ReadBlock(ByteReader* r, size_t bytes, Fn read) {
  if (!BlockFits(r, bytes)) {
    r->pos = r->size;
    return;
  }
  read();
}
}  // namespace

void Prefs_Save() {
  if (g_Game == nullptr) return;
  std::vector<uint8_t> bytes(PREFS_FILE_BYTES);
  ByteWriter w;
  Bytes_InitWriter(&w, bytes.data(), bytes.size());
  TeamGame_Write(&w, &g_Game->teams[0]);
  TeamGame_Write(&w, &g_Game->teams[1]);
  // The playoff words are written here and again at the end of the file. On loading the second
  // copy overwrites the first, which counts only when the file breaks off before the second.
  WriteWords(&w, g_PlayoffOptionRecord.words, PLAYOFF_OPTION_WORDS);
  int32_t* words[PREFS_PREFERENCE_WORDS];
  PreferenceWords(g_Game, words);
  for (int32_t* v : words) Bytes_WriteI32(&w, *v);
  WriteDerbyBlock(&w, g_Game);
  WriteWords(&w, g_SeasonOptionRecord.words, SEASON_OPTION_WORDS);
  WriteWords(&w, g_PlayoffOptionRecord.words, PLAYOFF_OPTION_WORDS);
  // Blocks that do not fill the buffer exactly mean that the layout and PREFS_FILE_BYTES disagree;
  // nothing is written then and the old file stays.
  if (w.failed != 0 || w.pos != bytes.size()) return;
  // Whole or not at all: a kill mid-write leaves the old file.
  File_WriteWhole(PREFS_FILE_NAME, bytes.data(), bytes.size());
}

// Returns 0 with all settings unchanged when there is no game record, no file or a read error. A
// short file, even an empty one, still returns 1.
int Prefs_Load(int keepAttract) {
  if (g_Game == nullptr) return 0;
  int32_t kept[5];
  // Copied before the preference block is read, because that block overwrites the attract words.
  std::memcpy(kept, g_Game->attractWords, sizeof kept);
  FILE* f = std::fopen(PREFS_FILE_NAME, "rb");
  if (f == nullptr) return 0;
  std::vector<uint8_t> bytes(PREFS_FILE_BYTES);
  size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  int unreadable = std::ferror(f);  // a folder of that name opens but cannot be read
  std::fclose(f);
  if (unreadable != 0) return 0;

  // A file cut short (a write that was killed, a full disk) is read as far
  // as it goes over the defaults, and said to be.
  if (got < bytes.size()) {
    std::fprintf(stderr, "vrnl: \"%s\" is cut short (%zu of %d bytes); the settings it does not hold are the "
                 "defaults\n", PREFS_FILE_NAME, got, PREFS_FILE_BYTES);
    // The defaults must go in before the blocks are read. A file that ends inside the derby block,
    // for example, gives the teams, the first playoff copy and the preferences, while the season
    // words keep their defaults.
    Prefs_SetDefaults();
  }
  ByteReader r;
  // Bounded by the bytes read, not by the buffer, so the zeros after a short file's end are not
  // taken for settings.
  Bytes_InitReader(&r, bytes.data(), got);
  GameState* g = g_Game;
  ReadTeam(&r, &g->teams[0]);
  ReadTeam(&r, &g->teams[1]);
  ReadBlock(&r, PLAYOFF_OPTION_WORDS * 4, [&] { ReadWords(&r, g_PlayoffOptionRecord.words, PLAYOFF_OPTION_WORDS); });
  ReadBlock(&r, PREFS_PREFERENCE_WORDS * 4, [&] {
    int32_t* words[PREFS_PREFERENCE_WORDS];
    PreferenceWords(g, words);
    for (int32_t* v : words) *v = Bytes_ReadI32(&r);
  });
  ReadBlock(&r, PREFS_DERBY_BLOCK_BYTES, [&] { ReadDerbyBlock(&r, g); });
  ReadBlock(&r, SEASON_OPTION_WORDS * 4, [&] { ReadWords(&r, g_SeasonOptionRecord.words, SEASON_OPTION_WORDS); });
  ReadBlock(&r, PLAYOFF_OPTION_WORDS * 4, [&] { ReadWords(&r, g_PlayoffOptionRecord.words, PLAYOFF_OPTION_WORDS); });

  if (keepAttract == 1) {
    std::memcpy(g->attractWords, kept, sizeof kept);
  } else {
    // These three words never come from the file on this path; the other two stay as read.
    g->attractWords[ATTRACT_ARMED] = 0;
    g->attractWords[ATTRACT_DEMO_MS] = kPlainDemoLengthMs;
    g->attractWords[ATTRACT_SWITCH] = 0;
  }
  return 1;
}

// Sets only what is named here: the attract words, the derby contestants and their top three, and
// option words missing from the tables below keep their values.
void Prefs_SetDefaults() {
  if (g_Game == nullptr) return;
  GameState* g = g_Game;
  g->teams[0].humanControl = 1;
  g->teams[1].humanControl = 0;
  g->teams[0].teamIndex = 2;
  g->teams[1].teamIndex = 28;
  g->gameType = GAME_TYPE_BASEBALL;
  g->scheduledInnings = 9;
  g->optionAfterInnings = 255;
  g->dhRule = 0;
  g->dhOption = 0;
  g->windOption = 1;
  for (int i = 0; i < 5; ++i) g->volumeLevels[i] = 5;
  g->simulatedGame = 0;
  g->injuriesOn = 1;
  g->menuOption = 1;
  g->errorsOn = 1;
  g->gamePace = 1;
  g->replayMirror = 3;
  g->pitcherWarmUpOn = 0;
  g->onePitchMode = 0;
  g->zoneVariationOn = 1;
  g->derbyContestantCount = 4;
  g->derbyPitchesPerContestant = 20;
  // Both tables get the same rows: row 0 has team 0, player 1 and stadium 2, row 1 has 1, 2 and 3.
  for (int r = 0; r < DERBY_TABLE_ENTRIES; ++r) {
    for (DerbyBestEntry* table : {g->derbyLongestTable, g->derbyScoreTable}) {
      table[r].value = 0;
      table[r].teamIndex = r;
      table[r].playerId = r + 1;
      table[r].stadiumIndex = r + 2;
    }
  }

  // Option words by index; -1, -2, ... stand for the game record's words
  // of the table below.
  const int32_t fromGame[] = {g->dhRule, g->injuriesOn, g->scheduledInnings, g->windOption, g->menuOption,
                              g->errorsOn};
  struct Word {
    int index;
    int32_t value;
  };
  const Word playoff[] = {{0, -1}, {2, 1}, {5, 1},   {6, 1},   {7, 0},   {8, 9},   {12, 1},  {21, -2}, {22, 1},
                          {23, 1}, {25, 3}, {26, 0}, {27, 0}, {28, 1}, {34, 1}, {43, 1}, {44, 2}};
  const Word season[] = {{0, -1},  {1, 162}, {2, 1},   {5, 1},   {6, 1},   {7, 0},   {8, -3},
                         {12, -4}, {21, -2}, {22, -5}, {23, -6}, {25, 3}, {26, 0}, {27, 0},
                         {28, 1},  {34, 1},  {35, 1},  {36, 0}};
  // A negative value v picks fromGame[-v - 1]: the season's word 8 holds -3, so it takes entry 2,
  // the scheduled innings, which is 9. The game record's defaults must therefore be set first, and
  // a table cannot hold a negative number as a plain value.
  for (const Word& w : playoff) g_PlayoffOptionRecord.words[w.index] = w.value < 0 ? fromGame[-w.value - 1] : w.value;
  for (const Word& w : season) g_SeasonOptionRecord.words[w.index] = w.value < 0 ? fromGame[-w.value - 1] : w.value;

  for (int side = 0; side < 2; ++side) {
    TeamGame* t = &g->teams[side];
    t->remoteSide = 0;
    t->manageOnly = 0;
    t->inputDevice = -1;
    // A new player pitches and bats by hand; the computer fields, throws
    // and runs the bases for him until the settings screen lets him choose.
    for (int i = 0; i < 6; ++i) t->controlSettings[i] = 0;
    // Set after the loop above, which would otherwise clear any of these that lie in the first six
    // settings.
    t->controlSettings[CTRL_AUTO_FIELDING] = 1;
    t->controlSettings[CTRL_AUTO_THROWING] = 1;
    t->controlSettings[CTRL_AUTO_RUNNING] = 1;
    t->controlSettings[6] = 1;
    t->controlSettings[7] = side == 0 ? 2 : 6;
    t->controlSettings[8] = 0;
  }
}
