#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "league/club_names.h"
#include "league/season_context.h"
#include "league/box_score.h"
#include "league/box_score_internal.h"
#include "league/season.h"
#include "tests/league/test_game_stats_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

class BoxScoreTest : public ScoredGame {
 protected:
  void SetUp() override {
    ScoredGame::SetUp();
    mode = LEAGUE_MODE_EXHIBITION;
  }
  int mode = LEAGUE_MODE_EXHIBITION;  // the kind of game the box score is written for
  std::string Written() {
    BoxScore_Write(g, mode);
    std::string raw = TempDir::ReadFile(dir / "BoxScore.txt");
    std::string text;
    for (char c : raw)
      if (c != '\r') text += c;
    if (std::getenv("VRNL_DUMP_BOX")) std::fprintf(stderr, "%s", text.c_str());
    return text;
  }
  // Three strikeouts for the side at bat, then the half inning ends.
  void QuietHalf() {
    StrikeOut();
    StrikeOut();
    StrikeOut();
    HalfInningOver();
  }
};

TEST_F(BoxScoreTest, WalkOffWithOneOutIsFinalAndSaysSo) {
  for (int half = 0; half < 17; ++half) QuietHalf();
  // Bottom of the ninth: one out, then a home run wins it.
  StrikeOut();
  PlayerRecord* hero = Batter();
  Hit(4);
  ASSERT_EQ(1, Game_IsOver());
  GameStats_EndGame();
  std::string box = Written();
  EXPECT_EQ(0u, box.find("FINAL             "));
  EXPECT_NE(std::string::npos, box.find("\nOne out when winning run scored.\n\n\n"));
  // Innings in groups of three, then runs, hits and errors.
  EXPECT_NE(std::string::npos, box.find(" 1 2 3  4 5 6  7 8 9     R  H  E\n\n"));
  char home[128];
  std::snprintf(home, sizeof home, "%-18s 0 0 0  0 0 0  0 0 1     1  1  0\n", g_ClubNameTable[3]);
  EXPECT_NE(std::string::npos, box.find(home));
  EXPECT_NE(std::string::npos, box.find(std::string("HR: ") + hero->lastName + " (9th inning off Away0, 0 on, 1 out).  "));
  // The home starter struck out all 27.
  EXPECT_NE(std::string::npos, box.find("Varnel Baseball Player of the Game:  Hal Home0\n"));
  EXPECT_NE(std::string::npos, box.find("Umpires:  HP: "));
  EXPECT_EQ(std::string::npos, box.find("END\n"));  // not in the exhibition set-up
}

TEST_F(BoxScoreTest, ExtraInningsTitleAndTheVisitorsX) {
  for (int half = 0; half < 20; ++half) QuietHalf();
  // Top of the eleventh: the visitors score, the home side goes down.
  Hit(4);
  StrikeOut();
  StrikeOut();
  StrikeOut();
  HalfInningOver();
  StrikeOut();
  StrikeOut();
  StrikeOut();
  GameStats_EndGame();
  ASSERT_EQ(1, Game_IsOver());
  std::string box = Written();
  EXPECT_EQ(0u, box.find("FINAL IN 11       "));
  // Two-digit innings get a column of three, so their headers stay apart.
  EXPECT_NE(std::string::npos, box.find(" 1 2 3  4 5 6  7 8 9  10 11    R  H  E\n\n"));
  char visitors[80];
  std::snprintf(visitors, sizeof visitors, "%-18s 0 0 0  0 0 0  0 0 0   0  1    1  1  0\n", g_ClubNameTable[7]);
  EXPECT_NE(std::string::npos, box.find(visitors));
  EXPECT_EQ(std::string::npos, box.find("winning run scored"));
}

TEST_F(BoxScoreTest, HomeLeadAfterTheTopOfTheNinthShowsX) {
  for (int half = 0; half < 16; ++half) {
    if (half == 1) Hit(4);
    QuietHalf();
  }
  QuietHalf();  // top of the ninth
  g->battingSide = 1;
  g->inning = 9;
  g->outs = 3;
  Flow_SetTeamPointers();
  ASSERT_EQ(1, Game_IsOver());
  std::string box = Written();
  char home[128];
  std::snprintf(home, sizeof home, "%-18s 1 0 0  0 0 0  0 0 X     1  1  0\n", g_ClubNameTable[3]);
  EXPECT_NE(std::string::npos, box.find(home));
}

TEST_F(BoxScoreTest, LineScoreStopsAtTheLastStoredInning) {
  g->inning = 40;
  g->teams[1].runsByInning[TEAM_INNINGS - 1] = 2;
  std::string box = Written();
  EXPECT_EQ(0u, box.find("IN PROGRESS       "));
  EXPECT_NE(std::string::npos, box.find(" 31 32 33  34 35 36     R  H  E"));
  EXPECT_EQ(std::string::npos, box.find(" 37"));
}

TEST_F(BoxScoreTest, BattingAndPitchingTablesAndNotes) {
  g->runnerOn1 = nullptr;
  Hit(2);       // Away0 doubles
  Hit(2);       // Away1 doubles, Away0 scores
  g->fieldingTeam->currentPitcher = &g->fieldingTeam->roster[9];
  g->fieldingTeam->roster[0].playedFlag = PLAYED_REMOVED;
  g->fieldingTeam->roster[9].playedFlag = PLAYED_IN_GAME;
  g->fieldingTeam->roster[9].substitutionOrder = 30;
  BindFielders();
  g_Actors[0].player = &g->fieldingTeam->roster[9];
  StrikeOut();
  StrikeOut();
  GroundOut();
  std::string box = Written();
  char head[80];
  std::snprintf(head, sizeof head, "%-26s AB  R  H BI BB SO LO   AVG\n\n", g_ClubNameTable[7]);
  EXPECT_NE(std::string::npos, box.find(head));
  EXPECT_NE(std::string::npos, box.find("Away0 p                     1  1  1  0  0  0  0 1.000\n"));
  EXPECT_NE(std::string::npos, box.find("Away2 1b                    1  0  0  0  0  1  1  .000\n"));
  char row[128];
  std::snprintf(row, sizeof row, "%-26s  5  1  2  1  0  2  3\n\n\n", "TOTALS:");
  EXPECT_NE(std::string::npos, box.find(row));
  EXPECT_NE(std::string::npos, box.find("BATTING\n2B: Away0 (Home0); Away1 (Home0).  RBI: Away1.  "));
  // The starter left without an out: no earned run average to speak of.
  std::snprintf(row, sizeof row, "%-26s%-6s  2  1  1  0  0  0 99.99\n", "Home0", "0");
  EXPECT_NE(std::string::npos, box.find(row));
  std::snprintf(row, sizeof row, "%-26s%-6s  0  0  0  0  2  0  0.00\n", "Home9", "1");
  EXPECT_NE(std::string::npos, box.find(row));
  EXPECT_NE(std::string::npos, box.find("Home0 pitched to 2 batters in the 1st.  "));
  EXPECT_NE(std::string::npos, box.find("Pitches-Strikes:  Home0 2-2; Home9 3-3; Away0 0-0.  "));
}

// Two pitchers of one surname are told apart by the initial of the given
// name, in the table and in the notes; a surname of his own prints alone.
TEST_F(BoxScoreTest, PitchersOfOneSurnameGetTheirInitials) {
  PlayerRecord* starter = &g->fieldingTeam->roster[0];
  PlayerRecord* reliever = &g->fieldingTeam->roster[9];
  std::snprintf(starter->lastName, sizeof starter->lastName, "%s", "Moreau");
  std::snprintf(starter->firstName, sizeof starter->firstName, "%s", "Jules");
  std::snprintf(reliever->lastName, sizeof reliever->lastName, "%s", "Moreau");
  std::snprintf(reliever->firstName, sizeof reliever->firstName, "%s", "Paul");
  g->runnerOn1 = nullptr;
  Hit(2);
  Hit(2);
  g->fieldingTeam->currentPitcher = reliever;
  starter->playedFlag = PLAYED_REMOVED;
  reliever->playedFlag = PLAYED_IN_GAME;
  reliever->substitutionOrder = 30;
  BindFielders();
  g_Actors[0].player = reliever;
  StrikeOut();
  std::string box = Written();
  char row[128];
  std::snprintf(row, sizeof row, "\n%-26s%-6s  2  1  1  0  0  0 99.99\n", "Moreau, J", "0");
  EXPECT_NE(std::string::npos, box.find(row)) << box;
  std::snprintf(row, sizeof row, "\n%-26s%-6s  0  0  0  0  1  0  0.00\n", "Moreau, P", "  1/3");
  EXPECT_NE(std::string::npos, box.find(row)) << box;
  EXPECT_NE(std::string::npos, box.find("Moreau, J pitched to 2 batters in the 1st.  ")) << box;
  EXPECT_NE(std::string::npos, box.find("Pitches-Strikes:  Moreau, J 2-2; Moreau, P 1-1; Away0 0-0.  ")) << box;
  EXPECT_NE(std::string::npos, box.find("\nAway0 ")) << "the other side's pitcher keeps his plain surname";
}

TEST_F(BoxScoreTest, InningsPitchedColumn) {
  PlayerRecord* starter = Pitcher();
  PitchingTotals d{};
  d.v[PIT_OUTS] = 20;
  StatsDB_AddPitching(&d, starter->playerId, STATS_PLAYERS, 1, STATS_YEAR_GAME, 0);
  PlayerRecord* reliever = &g->fieldingTeam->roster[9];
  reliever->playedFlag = PLAYED_IN_GAME;
  d.v[PIT_OUTS] = 2;
  StatsDB_AddPitching(&d, reliever->playerId, STATS_PLAYERS, 1, STATS_YEAR_GAME, 0);
  std::string box = Written();
  EXPECT_NE(std::string::npos, box.find("Home0                     6 2/3 "));
  EXPECT_NE(std::string::npos, box.find("Home9                       2/3 "));
}

TEST_F(BoxScoreTest, DoublesByOneBatterMergeWithSeasonTotalInASeasonGame) {
  g->seasonGame = 1;
  g_SeasonMode.iYear = 1999;
  g_SeasonMode.options.words[BOX_SCORE_ARCHIVE_OPTION] = 1;
  mode = LEAGUE_MODE_SEASON;
  BattingTotals season{};
  season.v[BAT_2B] = 4;
  season.v[BAT_AB] = 10;
  season.v[BAT_H] = 3;
  StatsDB_AddBatting(&season, g->teams[1].roster[0].playerId, STATS_PLAYERS, 1, 1999, 0);
  Hit(2);
  g->fieldingTeam->currentPitcher = &g->fieldingTeam->roster[9];
  g_Actors[0].player = &g->fieldingTeam->roster[9];
  g->battingTeam->battingSlot = 0;
  Hit(2);
  std::string box = Written();  // a game in progress: "BoxScore.txt" even in season mode
  EXPECT_NE(std::string::npos, box.find("2B: Away0 2 (6, Home0, Home9).  "));
  EXPECT_NE(std::string::npos, box.find("END\n"));
  EXPECT_NE(std::string::npos, box.find("RBI: Away0 (1).  "));
  // (3 + 2) hits in (10 + 2) at-bats: .41667, rounded.
  EXPECT_NE(std::string::npos, box.find("  2  1  2  1  0  0  0  .417\n"));
  g_SeasonMode.options.words[BOX_SCORE_ARCHIVE_OPTION] = 0;
  mode = LEAGUE_MODE_EXHIBITION;
}

TEST_F(BoxScoreTest, FinishedSeasonGameWithArchiveOffWritesNothing) {
  g->seasonGame = 1;
  g->inning = 9;
  g->battingSide = 0;
  g->runs[0] = 2;
  mode = LEAGUE_MODE_SEASON;
  g_SeasonMode.options.words[BOX_SCORE_ARCHIVE_OPTION] = 0;
  EXPECT_EQ(1, BoxScore_Write(g, mode));
  EXPECT_EQ(std::string(), TempDir::ReadFile(dir / "BoxScore.txt"));
  EXPECT_EQ(std::string(), TempDir::ReadFile(dir / "Stats/Saves/BoxScores.txt"));
  // With the switch on the game is appended under its key.
  dir.MakeDir("Stats/Saves");
  g_SeasonMode.options.words[BOX_SCORE_ARCHIVE_OPTION] = 1;
  EXPECT_EQ(0, BoxScore_Write(g, mode));
  EXPECT_EQ(0, BoxScore_Write(g, mode));
  std::string archive = TempDir::ReadFile(dir / "Stats/Saves/BoxScores.txt");
  EXPECT_EQ(0u, archive.find("\r\nTeam7 vs Team3 (Day 1)\r\n\r\nDate of game:  "));
  EXPECT_NE(archive.find("END\r\n"), archive.rfind("END\r\n"));
  g_SeasonMode.options.words[BOX_SCORE_ARCHIVE_OPTION] = 0;
  mode = LEAGUE_MODE_EXHIBITION;
}

TEST_F(BoxScoreTest, WrappedLinesStayWithinTheWidthAndLongWordsAreBroken) {
  // A pitcher's note line is wrapped; a club name in the info is not long,
  // so make the last names long enough to need several lines.
  for (int i = 0; i < 10; ++i) {
    std::snprintf(g->teams[0].roster[i].lastName, sizeof g->teams[0].roster[i].lastName, "Longname%07d", i);
    g->teams[0].roster[i].position = POS_P;
    g->teams[0].roster[i].playedFlag = PLAYED_IN_GAME;
  }
  std::string box = Written();
  size_t start = box.find("Pitches-Strikes:");
  ASSERT_NE(std::string::npos, start);
  size_t end = box.find("Umpires:");
  std::string paragraph = box.substr(start, end - start);
  size_t from = 0;
  int lines = 0;
  while (from < paragraph.size()) {
    size_t nl = paragraph.find('\n', from);
    if (nl == std::string::npos) nl = paragraph.size();
    EXPECT_LE(nl - from, 100u);
    from = nl + 1;
    ++lines;
  }
  EXPECT_GT(lines, 2);
  // A note without a single space for hundreds of characters is broken
  // where the line buffer ends instead of running past it.
  g_Box = BoxScoreWriter{};
  g_Box.lastSpace = -1;
  g_Box.file = std::fopen((dir / "wrap.txt").c_str(), "wb");
  ASSERT_NE(nullptr, g_Box.file);
  std::string word(700, 'x');
  Box_Wrap("short words first ");
  Box_Wrap(word.c_str());
  Box_Wrap(" tail");
  Box_EndParagraph();
  std::fclose(g_Box.file);
  g_Box.file = nullptr;
  std::string wrapped = TempDir::ReadFile(dir / "wrap.txt");
  size_t xs = 0;
  for (char c : wrapped) xs += c == 'x';
  EXPECT_EQ(700u, xs);
  EXPECT_NE(std::string::npos, wrapped.find("tail\r\n"));
  size_t longest = 0, run = 0;
  for (char c : wrapped) {
    run = c == '\n' ? 0 : run + 1;
    longest = run > longest ? run : longest;
  }
  EXPECT_LE(longest, static_cast<size_t>(BOX_LINE_CHARS));
}

TEST_F(BoxScoreTest, PlayerNotesAndLeftOnBase) {
  std::strcpy(g_Conditions.positionNotes[1][12], "");
  PlayerRecord* ph = &g->teams[1].roster[12];
  BoxScore_AddPlayerNote(1, ph, "ph");
  EXPECT_STREQ(" ph", g_Conditions.positionNotes[1][12]);
  // He stays in the game at second base.
  g->teams[1].lineup[3] = {ph, POS_2B};
  g->battingSide = 0;
  Flow_SetTeamPointers();
  BoxScore_NoteDefence();
  EXPECT_STREQ(" ph-2b", g_Conditions.positionNotes[1][12]);
  BoxScore_NoteDefence();
  EXPECT_STREQ(" ph-2b", g_Conditions.positionNotes[1][12]);
  for (int i = 0; i < 20; ++i) BoxScore_AddPlayerNote(1, ph, "cf");
  EXPECT_LE(std::strlen(g_Conditions.positionNotes[1][12]), 29u);
  BoxScore_AddPlayerNote(2, ph, "x");
  BoxScore_AddPlayerNote(0, nullptr, "x");

  g->battingSide = 1;
  Flow_SetTeamPointers();
  g->outs = 1;
  BoxScore_AddLeftOnBase(g, 2, 0, 0);
  EXPECT_EQ(2, g_Conditions.batterLeftOnBase[1][0]);
  BoxScore_AddLeftOnBase(g, 2, 1, 0);  // no out in the play
  g->runs[1] = 1;
  g->outs = 2;
  BoxScore_AddLeftOnBase(g, 2, 1, 0);  // a run scored
  EXPECT_EQ(2, g_Conditions.batterLeftOnBase[1][0]);
}

// The game's box score replaces the last one whole: a write cut short
// leaves the last one, not half of the new one.
TEST_F(BoxScoreTest, AWriteCutShortLeavesTheLastBoxScoreWhole) {
  for (int half = 0; half < 3; ++half) QuietHalf();
  dir.WriteFile("BoxScore.txt", "last game's box score");
  {
    FileSizeLimit cut(64);
    BoxScore_Write(g, mode);
  }
  EXPECT_EQ("last game's box score", TempDir::ReadFile(dir / "BoxScore.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "BoxScore.txt.tmp"));
  const std::string whole = Written();  // and a whole write replaces it
  EXPECT_NE(std::string::npos, whole.find("Umpires:  HP: ")) << whole;
}

}  // namespace
