// The box-score writer: the output file, the document in order, the line
// score, the game information and the player of the game; the word wrap;
// the per-player notes kept during the game.
#include "league/box_score.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "core/file.h"
#include "core/flow.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "frontend/api/screens.h"
#include "league/season_context.h"
#include "league/box_score_internal.h"
#include "league/game_log_internal.h"
#include "league/game_stats.h"
#include "league/season.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/fs.h"

// BoxScore_Write makes the given game current, resets g_Box and has OpenOutput choose the target
// before WriteDocument emits the parts in print order. Tables and headings go straight to the file
// through Box_Write, while notes and game information collect in the line buffer of g_Box, where
// WrapChar breaks them. A paragraph must therefore be ended before direct output follows, or its
// last words would land behind that output. The functions at the end run during play instead and
// store their notes and counts in g_Conditions.
BoxScoreWriter g_Box;

// Invented names; no one of them names a real person.
const char* const g_UmpireNames[BOX_SCORE_UMPIRE_NAMES] = {
    "Orvel Quenby",   "Tamsin Brackle", "Dade Wimberhol", "Lucan Ferriday", "Bram Oxtoby",
    "Hollis Vantreece", "Ezra Pellquist", "Corvin Dashleigh", "Milo Thrandmoor", "Aldous Greaveny",
    "Rufus Kettleby", "Silas Marwenton", "Jory Plaskett",  "Wendel Haverock", "Osric Tumbleby",
    "Garnet Yorlish", "Barnaby Quill",  "Thane Holloway-Reece", "Elric Mossgrove", "Percival Dunkery",
    "Cyrus Abernook", "Linus Fothergale", "Merritt Crowlan", "Anson Tiverly", "Ivo Strathbeck",
    "Dorian Pimsley", "Casimir Loughran", "Fenwick Arbery", "Rowan Sallowfield", "Quentin Marbury",
};

// ---- output ----

void Box_Write(const char* text) {
  // Text is dropped silently while no file is open.
  if (g_Box.file == nullptr || text == nullptr) return;
  GameLog_WriteText(g_Box.file, text, static_cast<int>(std::strlen(text)));
}

void Box_Printf(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Box_Write(text);
}

namespace {

// Writes the first length characters and leaves the buffer as it is; the caller resets or shifts
// it. length may be at most BOX_LINE_CHARS, since out has just two places more, for the line feed
// and the terminator.
void FlushLine(int length) {
  char out[BOX_LINE_CHARS + 2];
  std::memcpy(out, g_Box.line, static_cast<size_t>(length));
  out[length] = '\n';
  out[length + 1] = '\0';
  Box_Write(out);
}

// Only the first 80 positions count, the same limit under which WrapChar records a space, so a
// break at lastSpace gives a line of at most 79 characters.
void FindLastSpace() {
  g_Box.lastSpace = -1;
  for (int i = 0; i < g_Box.lineLength && i < BOX_SCORE_WIDTH; ++i)
    if (g_Box.line[i] == ' ') g_Box.lastSpace = i;
}

// A long line is broken only when a space arrives, because the last word is complete only then.
// With 82 characters held and the last space at 76, the next space writes out 76, moves the 5
// characters behind the break to the front and is itself stored at position 5.
void WrapChar(char ch) {
  if (ch == '\n') {
    FlushLine(g_Box.lineLength);
    g_Box.lineLength = 0;
    g_Box.lastSpace = -1;
    return;
  }
  if (ch == ' ' && g_Box.lineLength >= BOX_SCORE_WIDTH) {
    // With no space in the first 80 positions, everything held goes out as one line.
    int cut = g_Box.lastSpace >= 0 ? g_Box.lastSpace : g_Box.lineLength;
    FlushLine(cut);
    int from = cut + 1;
    while (from < g_Box.lineLength && g_Box.line[from] == ' ') ++from;
    int rest = from < g_Box.lineLength ? g_Box.lineLength - from : 0;
    std::memmove(g_Box.line, g_Box.line + from, static_cast<size_t>(rest));
    g_Box.lineLength = rest;
    // The recorded position belonged to the text before the shift, so it is looked up again.
    FindLastSpace();
    if (rest == 0) return;  // the arriving space made the break
  }
  // A word longer than the line buffer is broken where the buffer ends.
  if (g_Box.lineLength >= BOX_LINE_CHARS - 1) {
    FlushLine(g_Box.lineLength);
    g_Box.lineLength = 0;
    g_Box.lastSpace = -1;
    if (ch == ' ') return;
  }
  if (ch == ' ' && g_Box.lineLength < BOX_SCORE_WIDTH) g_Box.lastSpace = g_Box.lineLength;
  g_Box.line[g_Box.lineLength++] = ch;
}

}  // namespace

void Box_Wrap(const char* text) {
  if (text == nullptr) return;
  for (const char* c = text; *c != '\0'; ++c) WrapChar(*c);
  if (*text != '\0') g_Box.wroteAny = 1;
}

void Box_WrapPrintf(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Box_Wrap(text);
}

// Writes the pending line even when it is empty, which gives a bare line feed; Box_EndSection
// tests headingWritten first to avoid that.
void Box_EndParagraph() {
  FlushLine(g_Box.lineLength);
  g_Box.lineLength = 0;
  g_Box.lastSpace = -1;
}

// Only the pointer is stored, so the heading string must live until the section ends. Nothing is
// printed yet, which keeps a section without notes out of the document.
void Box_BeginSection(const char* heading) {
  g_Box.heading = heading;
  g_Box.headingWritten = 0;
  g_Box.wroteAny = 0;
}

// Must come before the first wrapped text of a section, as Box_Wrap does not write the heading.
// Later calls in the same section do nothing.
void Box_SectionNote() {
  if (g_Box.headingWritten) return;
  g_Box.headingWritten = 1;
  if (g_Box.heading != nullptr && g_Box.heading[0] != '\0') {
    Box_Write(g_Box.heading);
    Box_Write("\n");
  }
}

void Box_EndSection() {
  if (!g_Box.headingWritten) return;
  Box_EndParagraph();
  if (g_Box.heading != nullptr && g_Box.heading[0] != '\0') Box_Write("\n\n");
  g_Box.headingWritten = 0;
}

// ---- line score ----

void Box_LineScore(GameState* g) {
  // With 9 innings scheduled, a game in its 5th inning still gets 9 columns and one in its 11th
  // gets 11.
  int n = g->scheduledInnings > g->inning ? g->scheduledInnings : g->inning;
  // Innings past the last stored slot are kept in that slot.
  int columns = n > TEAM_INNINGS ? TEAM_INNINGS : n;
  if (columns < 1) columns = 1;
  char title[32];
  if (g_Box.gameOver && g->inning > g->scheduledInnings) std::snprintf(title, sizeof title, "FINAL IN %i", n);
  else std::snprintf(title, sizeof title, "%s", g_Box.gameOver ? "FINAL" : "IN PROGRESS");
  Box_Printf("%-18s", title);
  // From the tenth inning on a column is three wide, so that two-digit
  // headers stay apart.
  for (int i = 1; i <= columns; ++i) {
    Box_Printf(i >= 10 ? "%3i" : "%2i", i);
    if (i % 3 == 0) Box_Write(" ");
  }
  Box_Write("    R  H  E\n\n");
  for (int side = 1; side >= 0; --side) {
    const TeamGame& t = g->teams[side];
    Box_Printf("%-18s", GameLog_ClubName(g, side));
    for (int i = 1; i <= columns; ++i) {
      int runs = t.runsByInning[i - 1];
      bool shown;
      if (g_Box.gameOver) {
        shown = i < g->inning || side == 1 || g->battingSide == 0 || runs > 0;
      } else {
        // The current inning is shown for side 0 only once that side bats or has scored in it;
        // until then its cell stays blank, since a 0 would stand for a half not yet begun.
        shown = i < g->inning || runs > 0 || (i == g->inning && (side == 1 || g->battingSide == 0));
      }
      // X marks a last scheduled half that side 0 did not need: with 9 innings scheduled, three
      // out in the top of the 9th and side 0 ahead 4 to 2, its ninth cell gets the X.
      bool unplayedLast = g_Box.gameOver && side == 0 && i == g->scheduledInnings && g->inning == i &&
                          g->battingSide == 1 && g->outs >= 3 && g->runs[0] > g->runs[1];
      // With the two characters that follow, this fills the three places of the wider header.
      if (i >= 10) Box_Write(" ");
      if (unplayedLast) Box_Write(" X");
      else if (shown) Box_Printf("%2i", runs);
      else Box_Write("  ");
      if (i % 3 == 0) Box_Write(" ");
    }
    // Two blanks and three fields of three put the last digits under R, H and E.
    Box_Printf("  %3i%3i%3i\n", t.lineRuns, t.lineHits, t.lineErrors);
  }
  Box_Write("\n\n");
}

// ---- game information ----

void Box_GameInformation(GameState* g) {
  static const char* const kUmpirePost[4] = {"HP", "1B", "2B", "3B"};
  static const char* const kSky[4] = {"clear", "clear", "partly cloudy", "cloudy"};
  static const char* const kWind[16] = {
      "out to right", "out to right-center", "out to center", "out to left-center", "out to left",
      "across, right to left and slightly out", "across, right to left", "across, right to left and slightly in",
      "in from right", "in from right-center", "in from center", "in from left-center", "in from left",
      "across, left to right and slightly in", "across, left to right", "across, left to right and slightly out"};
  Box_Wrap("Umpires:  ");
  for (int u = 0; u < 4; ++u) {
    int k = g_Conditions.umpireCrew[u];
    Box_WrapPrintf("%s: %s.  ", kUmpirePost[u], k >= 0 && k < BOX_SCORE_UMPIRE_NAMES ? g_UmpireNames[k] : "");
  }
  float minutes = g_Box.plateAppearances * g_Conditions.minutesPerPlateAppearance;
  // The range test comes before the cast because converting an out-of-range float to int is
  // undefined; a NaN fails both comparisons and gives 0. 125.9 minutes become 125 and print as
  // 2:05.
  int total = minutes > 0.0f && minutes < 1.0e6f ? static_cast<int>(minutes) : 0;
  Box_WrapPrintf("T: %i:%02i", total / 60, total % 60);
  Box_Wrap(".  ");
  int att = g->park.attendance < 0 ? 0 : g->park.attendance;
  Box_WrapPrintf("Att: %i,%03i.  ", att / 1000, att % 1000);
  int sky = g_Conditions.skyKind >= 0 && g_Conditions.skyKind < 4 ? g_Conditions.skyKind : 0;
  Box_WrapPrintf("Weather: %i degrees, %s.  ", g_Conditions.temperature, kSky[sky]);
  Box_Wrap("Wind: ");
  if (g->park.roof == 1) {
    Box_Wrap("Domed stadium.  ");
  } else if (g->windOption == 0) {
    Box_Wrap("None.  ");
  } else {
    float raw = g->park.windSpeed * 5280.0f / 3600.0f + 0.5f;
    // A value that is not finite or too large for the cast counts as 0 and takes the branch for no
    // speed.
    int speed = std::isfinite(raw) && raw < 1.0e6f && raw > -1.0e6f ? static_cast<int>(raw) : 0;
    if (speed <= 0) {
      Box_Wrap("0 mph");
      Box_Wrap(".  ");
    } else {
      float d = g->park.windDirection;
      // Sectors are 22.5 degrees wide and centred on multiples of 22.5: 90 gives 101.25 / 22.5 =
      // 4.5, floor 4, entry 3. The two tests below keep the index inside the table.
      int i = std::isfinite(d) ? static_cast<int>(std::floor((d + 11.25f) / 22.5f)) - 1 : 0;
      if (i < 0) i = 0;
      if (i > 15) i = 15;
      Box_WrapPrintf("%i mph, ", speed);
      Box_Wrap(kWind[i]);
      Box_Wrap(".  ");
    }
  }
  Box_EndParagraph();
}

// ---- player of the game ----

PlayerRecord* Box_PlayerOfTheGame(GameState* g) {
  // Stays null when no score exceeds -100, so the caller has to check. The comparison is strict,
  // so on a tie the player met first stays: side 0 before side 1, then roster order.
  PlayerRecord* best = nullptr;
  float bestScore = -100.0f;
  for (int side = 0; side < 2; ++side) {
    bool leads = g->runs[side] > g->runs[1 - side];
    for (PlayerRecord& p : g->teams[side].roster) {
      BattingTotals b = Box_GameBatting(&p);
      PitchingTotals t = Box_GamePitching(&p);
      float score = 10.0f * p.winValue + (leads ? 2.0f : 0.0f) + (b.v[BAT_R] + b.v[BAT_RBI]) * 0.5f + b.v[BAT_H] +
                    b.v[BAT_HR];
      // Without outs the pitching part is skipped, as it divides by them. Its last term gives 1.5
      // for each run below a rate of four per 27 outs: 27 outs, 2 runs and 9 strikeouts make 2.7 +
      // 2.5 + 3.0 = 8.2.
      float outs = t.v[PIT_OUTS];
      if (outs > 0.0f)
        score += t.v[PIT_K] * 0.3f + (outs * 0.33333334f - 4.0f) * 0.5f +
                 (0.14814815f - t.v[PIT_R] / outs) * outs * 1.5f;
      if (score > bestScore) {
        bestScore = score;
        best = &p;
      }
    }
  }
  return best;
}

// ---- the document ----

Season* BoxScore_ArchiveSeason(int mode) {
  // An exhibition would get the playoff season here, so it has to be sorted out before the call.
  return mode == LEAGUE_MODE_SEASON ? &g_SeasonMode : &g_PlayoffSeason;
}

namespace {

// Opens the output: 1 with g_Box.file set, 0 when nothing is to be written;
// *result receives what BoxScore_Write returns.
// The single game's box score replaces the last one whole: it is written
// under a temporary name and renamed once complete, so a kill never leaves
// it torn. (The archive grows by appending and is not replaced.)
FileTemp s_WholeBox;
// Tells BoxScore_Write how to finish: the temporary file is committed, an archive file is just
// closed.
bool s_WritingWhole = false;

// A failed open leaves *result at 0, the same value as after a written box score.
int OpenOutput(int* result) {
  *result = 0;
  FILE* f = nullptr;
  if (g_Box.mode == LEAGUE_MODE_EXHIBITION || !g_Box.gameOver) {
    if (!FileTemp_Open(&s_WholeBox, "BoxScore.txt")) return 0;
    s_WritingWhole = true;
    g_Box.file = s_WholeBox.file;
    return 1;
  }
  Season* season = BoxScore_ArchiveSeason(g_Box.mode);
  if (season->options.words[BOX_SCORE_ARCHIVE_OPTION] == 0) {
    *result = 1;
    return 0;
  }
  char dir[256] = "";
  FILE_GetCurrentDir(dir);
  char path[512];
  std::snprintf(path, sizeof path, "%s\\Stats\\Saves\\BoxScores.txt", dir);
  // Opening for reading tests whether the archive exists. When appending to it then fails, the
  // function gives up, because falling back to "wb" would empty the archive.
  if (FILE_OpenMode(path, "rb", &f) == CAPI_RESULT_OK) {
    FILE_Close(f);
    f = nullptr;
    if (FILE_OpenMode(path, "ab", &f) != CAPI_RESULT_OK) return 0;
  } else if (FILE_OpenMode(path, "wb", &f) != CAPI_RESULT_OK) {
    return 0;
  }
  // Set before the key is printed, since Box_Write needs it.
  g_Box.file = f;
  char key[SAVES_GAME_NAME_CHARS];
  Saves_FormatGameName(key);
  Box_Printf("\n%s\n\n", key);
  return 1;
}

void WriteHead(GameState* g) {
  if (g->seasonGame == 1 && g->playoffGame == 0) {
    char date[128] = "";
    Ui_FormatDate(3, 3, 0, g_CalendarDay, date, sizeof date);
    Box_Printf("Date of game:  %s, %d", date, BoxScore_ArchiveSeason(g_Box.mode)->iYear);
    Box_Write("\n\n");
  } else if (g->playoffGame == 1) {
    Box_Write(PlayoffGameTitle());
    Box_Write("\n\n");
  }
}

void WriteTeamNotes(GameState* g, int side) {
  static const int kBatting[] = {0, 1, 2, 21, 19, 14, 15, 18, 10, 11};
  static const int kRunning[] = {3, 4, 9};
  static const int kFielding[] = {6, 8, 12, 13, 20};
  Box_BeginSection("BATTING");
  for (int row : kBatting) Box_NoteRow(row, side);
  const TeamGame& t = g->teams[side];
  // A finished game states the count even at 0, while a game in progress leaves a 0 out.
  if (t.leftOnBase > 0 || g_Box.gameOver) {
    Box_SectionNote();
    Box_WrapPrintf("Team LOB: %i.  ", t.leftOnBase);
  }
  Box_EndSection();
  Box_BeginSection("BASERUNNING");
  for (int row : kRunning) Box_NoteRow(row, side);
  Box_EndSection();
  Box_BeginSection("FIELDING");
  // Collect selects events by the side at bat, so this side's fielding is found in the other
  // side's turns.
  for (int row : kFielding) Box_NoteRow(row, 1 - side);
  Box_EndSection();
}

void WriteDocument(GameState* g) {
  WriteHead(g);
  Box_LineScore(g);
  if (g_Box.gameOver && g->outs < 3) {
    static const char* const kOuts[3] = {"No outs", "One out", "Two outs"};
    Box_Printf("%s when winning run scored.\n", kOuts[g->outs < 0 ? 0 : g->outs]);
    Box_Write("\n\n");
  }
  for (int side = 1; side >= 0; --side) {
    Box_BattingTable(g, side);
    WriteTeamNotes(g, side);
  }
  Box_PitchingTable(g, 1);
  Box_PitchingTable(g, 0);
  Box_PitchedToNotes(g);

  g_Box.wroteAny = 0;
  static const int kPitcherRows[] = {5, 17, 16, 7};
  Box_BeginSection("");
  for (int row : kPitcherRows) Box_NoteRow(row, -1);
  Box_PitcherNoteLines(g);
  // The paragraph end below writes a line feed in either case; the wider spacing follows only when
  // some text was wrapped.
  bool any = g_Box.wroteAny != 0;
  Box_EndParagraph();
  if (any) Box_Write("\n\n");

  Box_GameInformation(g);
  if (g_Box.gameOver) {
    PlayerRecord* star = Box_PlayerOfTheGame(g);
    if (star != nullptr)
      Box_Printf("\n\nVarnel Baseball Player of the Game:  %s %s\n\n", star->firstName, star->lastName);
  }
  // Closes the archive entry that OpenOutput began with its key. Only the mode is tested, so an
  // unfinished season game in BoxScore.txt ends with it too.
  if (g_Box.mode != LEAGUE_MODE_EXHIBITION) Box_Write("END\n");
}

}  // namespace

// g_Game is lent to this record so that calls without a record argument, such as Game_IsOver, work
// on it; the former pointer is put back before returning.
int BoxScore_Write(GameState* game, int mode) {
  if (game == nullptr) return 0;
  uint32_t started = Clock_GetMs();
  GameState* previous = g_Game;
  g_Game = game;
  g_Box = BoxScoreWriter{};
  // Zeroing alone would claim a space at position 0.
  g_Box.lastSpace = -1;
  g_Box.mode = mode;
  g_Box.gameOver = Game_IsOver() ? 1 : 0;
  g_Box.exhibition = game->seasonGame == 0 && game->playoffGame == 0 ? 1 : 0;
  GameLog_GetCount(&g_Box.eventCount);
  if (g_Box.exhibition) g_Box.seasonYear = STATS_YEAR_GAME;
  else if (game->playoffGame) g_Box.seasonYear = STATS_YEAR_PLAYOFFS;
  else g_Box.seasonYear = BoxScore_ArchiveSeason(g_Box.mode)->iYear;

  int result = 0;
  if (OpenOutput(&result)) {
    WriteDocument(game);
    if (s_WritingWhole)
      FileTemp_Commit(&s_WholeBox);
    else
      FILE_Close(g_Box.file);
    // Reset for the next call, which may write to the archive and must then close its file instead
    // of committing.
    s_WritingWhole = false;
    g_Box.file = nullptr;
    Debug_Print("Box score generated in %.3f seconds\n", (Clock_GetMs() - started) * 0.001);
  }
  g_Game = previous;
  return result;
}

// ---- notes kept during the game ----

namespace {

// Looks for the same object first, then for the same playerId, so a separate copy of a record is
// found too. A null player matches nothing in the first loop and returns before it would be
// dereferenced.
int RosterIndex(const TeamGame& t, const PlayerRecord* p) {
  for (int i = 0; i < TEAM_ROSTER; ++i)
    if (&t.roster[i] == p) return i;
  if (p == nullptr) return -1;
  for (int i = 0; i < TEAM_ROSTER; ++i)
    if (t.roster[i].playerId == p->playerId) return i;
  return -1;
}

}  // namespace

// positionNotes runs parallel to the roster, so one index serves both. A player who is not on that
// team's roster is ignored.
void BoxScore_AddPlayerNote(int team, PlayerRecord* player, const char* note) {
  GameState* g = g_Game;
  if (g == nullptr || (team != 0 && team != 1) || note == nullptr) return;
  int r = RosterIndex(g->teams[team], player);
  if (r < 0) return;
  Game_AppendPositionNote(g_Conditions.positionNotes[team][r], note);
}

// Can run before each pitch and still add just one position: the note must be exactly " ph" or "
// pr", and the appended text ends that match.
void BoxScore_NoteDefence() {
  GameState* g = g_Game;
  if (g == nullptr || g->fieldingTeam == nullptr) return;
  int side = g->fieldingTeam == &g->teams[0] ? 0 : 1;
  TeamGame& t = g->teams[side];
  for (const LineupEntry& e : t.lineup) {
    int r = RosterIndex(t, e.player);
    if (r < 0) continue;
    char* note = g_Conditions.positionNotes[side][r];
    if (std::strcmp(note, " ph") == 0 || std::strcmp(note, " pr") == 0)
      Game_AppendPositionNote(note, Game_PositionAbbrev(e.position));
  }
}

// Must run before the batting team or slot moves on, since they name the batter to charge. Two
// runners on, outs up from 1 to 2 and no run add 2 to his count.
void BoxScore_AddLeftOnBase(GameState* game, int runnersOn, int outsAtPitch, int runsAtPitch) {
  if (game == nullptr || game->battingTeam == nullptr || runnersOn <= 0) return;
  int side = game->battingTeam == &game->teams[0] ? 0 : 1;
  if (game->outs <= outsAtPitch || game->runs[side] > runsAtPitch) return;
  TeamGame& t = game->teams[side];
  if (t.battingSlot < 0 || t.battingSlot >= 9) return;
  int r = RosterIndex(t, t.lineup[t.battingSlot].player);
  if (r >= 0) g_Conditions.batterLeftOnBase[side][r] += runnersOn;
}
