/*
 * Tests the game log, where one GameLog_AddEvent call stores a record and may also append text to
 * a running summary. The tests set up the shared game state first, because events and their text
 * are drawn from it, then read back the records, the summary or the files. GameLog_WriteSummary
 * writes both files and releases the log, so tests that call it finish with GameLog_Init.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "league/club_names.h"
#include "tests/league/test_game_stats_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using GameLogTest = ScoredGame;

// Has to match the log's own separator character for character, because the header test compares
// the whole summary.
const char kRule[] = "=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+=+";

// A pitch has no text of its own here, yet as the first event it still brings out the club header
// and the inning heading, and it is counted as a stored event.
TEST_F(GameLogTest, FirstEventWritesTheHeaderEvenWithoutALine) {
  GameLog_AddEvent(EV_PITCH);
  std::string sides = std::string("\n\t") + g_ClubNameTable[3] + " vs. " + g_ClubNameTable[7];
  std::string expected = std::string(kRule) + "\n" + kRule + sides + "\n" + kRule + "\n" + kRule + "\n\n" + kRule +
                         "\n\tTop of the 1st inning.\n" + kRule;
  EXPECT_EQ(expected, Summary());
  int count = 0;
  GameLog_GetCount(&count);
  EXPECT_EQ(1, count);
}

TEST_F(GameLogTest, PitchesToLineIsNotRepeatedForTheSameMatchup) {
  GameLog_AddEvent(EV_NEW_BATTER);
  GameLog_AddEvent(EV_NEW_BATTER);
  std::string line = "\n\n\nHal Home0 pitches to Vic Away0.";
  std::string s = Summary();
  EXPECT_NE(std::string::npos, s.find(line));
  // Equal first and last positions mean the line occurs exactly once, although the event was
  // logged twice.
  EXPECT_EQ(s.find(line), s.rfind(line));
  NextBatter();
  GameLog_AddEvent(EV_NEW_BATTER);
  EXPECT_NE(std::string::npos, Summary().find("\n\n\nHal Home0 pitches to Vic Away1."));
}

// Each row logs one event and checks the text it adds. Null players are filled in from the current
// matchup, which is why rows without players still name Hal Home0 and Vic Away0.
TEST_F(GameLogTest, EventTextsByKind) {
  struct Case {
    int kind, arg, strikes;
    PlayerRecord *p, *q, *r;
    const char* text;
  };
  PlayerRecord* away8 = &g->teams[1].roster[8];
  PlayerRecord* cf = Fielder(POS_CF);
  const Case cases[] = {
      {EV_CALLED_STRIKE, 0, 3, nullptr, nullptr, nullptr, "\n\tStrike 3 (called)\nVic Away0 struck out looking."},
      {EV_FOUL_STRIKE, 0, 2, nullptr, nullptr, nullptr, "\n\tStrike 2 (foul)"},
      {EV_BUNT_FOUL_STRIKE_OUT, 0, 3, nullptr, nullptr, nullptr,
       "\n\tBunted foul (strike three)\nVic Away0 struck out swinging."},
      {EV_BALK, 0, 0, nullptr, nullptr, nullptr, "\nHal Home0 balked."},
      {EV_PICKOFF_THROW, 3, 0, nullptr, nullptr, nullptr, "\n\tPickoff to third"},
      {EV_FLY_OUT, 0, 0, nullptr, nullptr, cf, "\nVic Away0 flied out to Hal Home7 (CF)."},
      {EV_STOLEN_BASE, 4, 0, away8, nullptr, nullptr, "\nVic Away8 stole home."},
      {EV_RUNNER_ADVANCED, 4, 0, away8, nullptr, nullptr, "\n\tVic Away8 advanced to home."},
      {EV_CAUGHT_STEALING, 4, 0, away8, nullptr, nullptr, "\nVic Away8 caught stealing at the plate (Home0, Home1)."},
      {EV_PICKED_OFF, 2, 0, Fielder(POS_SS), away8, nullptr, "\nVic Away8 picked off at second."},
      {EV_TAG_OUT, 0, 0, Fielder(POS_3B), away8, nullptr, "\nVic Away8 tagged out by Hal Home4 (3B)."},
      {EV_THROWING_ERROR, 0, 0, Fielder(POS_1B), nullptr, nullptr, "\nHal Home2 (1B) made a throwing error."},
      {EV_PINCH_HITTER, 0, 0, &g->teams[1].roster[12], &g->teams[1].roster[0], nullptr,
       "\n\nVic Away12 is pinch hitting for Vic Away0 (P)."},
      {EV_NEW_PITCHER, 0, 0, &g->teams[0].roster[9], &g->teams[0].roster[0], nullptr,
       "\n\nHal Home9 is coming in to pitch for Hal Home0."},
      {EV_POSITION_CHANGE, 8, 0, away8, nullptr, nullptr, "\n\nVic Away8 is now the pitcher center fielder."},
      {EV_POSITION_CHANGE, 6, 0, away8, nullptr, nullptr, "\n\nVic Away8 is now the short stop."},
      {EV_INTENTIONAL_WALK, 0, 0, nullptr, nullptr, nullptr, "\nHal Home0 intentionally walked Vic Away0."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The strike count is read from the game and not passed in, so it must be set before the
    // event; at three, the called strike also brings the strikeout line.
    g->strikes = c.strikes;
    GameLog_AddEvent(c.kind, c.arg, c.p, c.q, c.r);
    std::string s = Summary();
    // Stops the test before the subtraction below can wrap around and make substr throw.
    ASSERT_GE(s.size(), std::strlen(c.text));
    // The summary keeps growing from row to row, so just its tail belongs to this event.
    EXPECT_EQ(c.text, s.substr(s.size() - std::strlen(c.text)));
  }
  // Kinds and arguments without a line add nothing.
  size_t before = Summary().size();
  GameLog_AddEvent(EV_PICKOFF_THROW, 4);
  GameLog_AddEvent(EV_POSITION_CHANGE, 11);
  GameLog_AddEvent(EV_PASSED_BALL);
  GameLog_AddEvent(60, 0, away8);
  EXPECT_EQ(before, Summary().size());
}

// The wording depends on who last took the ball. When the shortstop took it and the second baseman
// makes the out, it is a throw with a cover; when the first baseman did both, it is unassisted.
TEST_F(GameLogTest, ForceOutNamesTheThrowerOrIsUnassisted) {
  PlayerRecord* runner = &g->teams[1].roster[8];
  GameLog_AddEvent(EV_PITCH);
  GameLog_AddEvent(EV_FIELDER_TAKES_BALL, 0, Fielder(POS_SS));
  GameLog_AddEvent(EV_FORCE_OR_THROW_OUT, 2, Fielder(POS_2B), runner);
  EXPECT_NE(std::string::npos,
            Summary().find("\nHal Home5 (SS) throws out Vic Away8 at second, Hal Home3 (2B) covering."));
  GameLog_AddEvent(EV_PITCH);
  GameLog_AddEvent(EV_FIELDER_TAKES_BALL, 0, Fielder(POS_1B));
  GameLog_AddEvent(EV_FORCE_OR_THROW_OUT, 1, Fielder(POS_1B), runner);
  EXPECT_NE(std::string::npos, Summary().find("\nHal Home2 (1B) forces out Vic Away8 at first (unassisted)."));
  GameEvent e{};
  int n = 0;
  GameLog_GetCount(&n);
  ASSERT_EQ(0, GameLog_GetEvent(n - 1, &e));
  // The fielder was passed as the first player but is stored in playerC, so the record's slots
  // don't follow the argument order.
  EXPECT_EQ(Fielder(POS_1B)->playerId, e.playerC);
}

// A walk-off leaves the ball in play while the field empties: a fielder who
// picks it up after the end of the game logs nothing more.
TEST_F(GameLogTest, NothingIsLoggedAfterTheEndOfTheGame) {
  GameLog_AddEvent(EV_PITCH);
  GameLog_AddEvent(EV_SINGLE, 1);
  GameLog_AddEvent(EV_END_OF_GAME);
  int n = 0;
  GameLog_GetCount(&n);
  // Both the event count and the text length are taken after the final event, so a late pickup
  // that changed either one would show.
  size_t summary = Summary().size();
  GameLog_AddEvent(EV_FIELDER_TAKES_BALL, 0, Fielder(POS_LF));
  int after = 0;
  GameLog_GetCount(&after);
  EXPECT_EQ(n, after);
  EXPECT_EQ(summary, Summary().size());
  GameEvent e{};
  ASSERT_EQ(0, GameLog_GetEvent(after - 1, &e));
  EXPECT_EQ(EV_END_OF_GAME, e.kind);
}

TEST_F(GameLogTest, EventsFreezeTheSituationAndLookupsFindThem) {
  // The situation is set before logging, since each record takes its outs, runs and runners from
  // the game at that moment.
  g->outs = 2;
  g->runs[1] = 3;
  g->runnerOn2 = &g->teams[1].roster[8];
  g->runnersOn = 1;
  GameLog_AddEvent(EV_NEW_BATTER);
  GameLog_AddEvent(EV_BALL);
  GameLog_AddEvent(EV_NEW_BATTER);
  GameEvent e{};
  ASSERT_EQ(0, GameLog_GetEvent(1, &e));
  EXPECT_EQ(1, e.sequence);
  EXPECT_EQ(EV_BALL, e.kind);
  EXPECT_EQ(Pitcher()->playerId, e.playerA);
  EXPECT_EQ(Batter()->playerId, e.playerB);
  EXPECT_EQ(Fielder(POS_C)->playerId, e.playerC);
  EXPECT_EQ(2, e.outs);
  EXPECT_EQ(3, e.runs1);
  EXPECT_EQ(1, e.runnersOn);
  // runnerIds is indexed by base minus one: first base is empty and holds -1, while index 1 holds
  // the runner on second.
  EXPECT_EQ(-1, e.runnerIds[0]);
  EXPECT_EQ(g->teams[1].roster[8].playerId, e.runnerIds[1]);
  int index = 0;
  GameLog_FindNext(1, &index, EV_NEW_BATTER);
  EXPECT_EQ(2, index);
  // Three events occupy indexes 0 to 2, so a search starting at 3 finds nothing and reports -1.
  GameLog_FindNext(3, &index, EV_NEW_BATTER);
  EXPECT_EQ(-1, index);
  GameLog_FindPrev(1, &index, EV_NEW_BATTER);
  EXPECT_EQ(0, index);
  GameLog_FindPrevMatch(2, &index, EV_BALL, Fielder(POS_C)->playerId, 1);
  EXPECT_EQ(1, index);
  // Just the last argument differs from the search above, and it alone turns the match into a
  // miss.
  GameLog_FindPrevMatch(2, &index, EV_BALL, Fielder(POS_C)->playerId, 0);
  EXPECT_EQ(-1, index);
  EXPECT_NE(0, GameLog_GetEvent(3, &e));
  EXPECT_NE(0, GameLog_GetEvent(-1, &e));
}

TEST_F(GameLogTest, NoLogMeansNothingStoredAndNoCrash) {
  GameLog_WriteSummary();  // releases the fixture's log
  g->simulatedGame = 1;
  GameLog_AddEvent(EV_FLY_OUT, 0, nullptr, nullptr, Fielder(POS_CF));
  GameLog_AddEvent(EV_FORCE_OR_THROW_OUT, 2, Fielder(POS_SS));
  // Nonzero starting values prove that the calls write their outputs even when there is no log.
  int n = 5, index = 7;
  GameLog_GetCount(&n);
  EXPECT_EQ(0, n);
  GameLog_FindNext(0, &index, EV_FLY_OUT);
  EXPECT_EQ(-1, index);
  EXPECT_EQ(std::string(), Summary());
  GameLog_WriteSummary();
  EXPECT_EQ(std::string(), TempDir::ReadFile(dir / "EventLog"));
  GameLog_Init(g);
}

TEST_F(GameLogTest, SimulatedGameDefaultsToTheFieldingSidesPitcherAndCatcher) {
  g->simulatedGame = 1;
  // With no players left on the actors, the names can come just from the teams, so the defaults
  // below must be the fielding side's pitcher and catcher.
  for (ActorRecord& a : g_Actors) a.player = nullptr;
  GameLog_AddEvent(EV_FLY_OUT, 0, nullptr, nullptr, Fielder(POS_LF));
  GameEvent e{};
  ASSERT_EQ(0, GameLog_GetEvent(0, &e));
  EXPECT_EQ(Pitcher()->playerId, e.playerA);
  EXPECT_EQ(Fielder(POS_LF)->playerId, e.playerC);
  // No fielder is passed this time, so playerC falls back to the catcher instead of the left
  // fielder.
  GameLog_AddEvent(EV_BALL);
  ASSERT_EQ(0, GameLog_GetEvent(1, &e));
  EXPECT_EQ(Fielder(POS_C)->playerId, e.playerC);
}

TEST_F(GameLogTest, FullLogDropsEventsAndTracesOnce) {
  std::string trace;
  Debug_SetSink([](const char* t, void* u) { static_cast<std::string*>(u)->append(t); }, &trace);
  for (int i = 0; i < GAME_LOG_MAX_EVENTS + 2; ++i) GameLog_AddEvent(EV_BALL);
  // The sink holds a pointer to the local trace string, so it is removed before that string goes
  // out of scope.
  Debug_SetSink(nullptr, nullptr);
  int n = 0;
  GameLog_GetCount(&n);
  EXPECT_EQ(GAME_LOG_MAX_EVENTS, n);
  EXPECT_NE(std::string::npos, trace.find("Max num game events exceeded.\n"));
  // Leaves one byte of the summary buffer for the terminator, even after more events than the log
  // can hold.
  EXPECT_LE(GameLog_SummaryLength(), GAME_LOG_SUMMARY_BYTES - 1);
}

TEST_F(GameLogTest, FilesHoldSeventyTwoBytesPerEventAndTextLines) {
  GameLog_AddEvent(EV_NEW_BATTER);
  GameLog_AddEvent(EV_BALL);
  GameLog_AddEvent(EV_WALK);
  // Copied before writing, because GameLog_WriteSummary empties the log and its text.
  std::string summary = Summary();
  GameLog_WriteSummary();
  std::string log = TempDir::ReadFile(dir / "EventLog");
  ASSERT_EQ(3u * 72u, log.size());
  // Word 1 of the third record is its kind, little-endian.
  EXPECT_EQ(EV_WALK, static_cast<unsigned char>(log[2 * 72 + 4]));
  // The record starts with its sequence number, so the third one, at byte 144, begins with 2.
  EXPECT_EQ(2, static_cast<unsigned char>(log[2 * 72]));
  std::string text = TempDir::ReadFile(dir / "GameSummary.txt");
  std::string crlf;
  // The file ends its lines with a carriage return and newline, while the summary in memory has
  // the newline alone.
  for (char c : summary) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  EXPECT_EQ(crlf, text);
  int n = 1;
  GameLog_GetCount(&n);
  EXPECT_EQ(0, n);
  GameLog_Init(g);
}

// Numbers ending in 11, 12 or 13 take "th" despite their last digit, unlike 21 and 23.
TEST_F(GameLogTest, HalfInningHeadingsAndOrdinals) {
  EXPECT_STREQ("st", GameLog_Ordinal(21));
  EXPECT_STREQ("th", GameLog_Ordinal(11));
  EXPECT_STREQ("nd", GameLog_Ordinal(2));
  EXPECT_STREQ("th", GameLog_Ordinal(12));
  EXPECT_STREQ("rd", GameLog_Ordinal(23));
  EXPECT_STREQ("th", GameLog_Ordinal(13));
  char heading[64];
  g->battingSide = 1;
  g->inning = 3;
  GameLog_SummaryHeading(heading, sizeof heading);
  EXPECT_STREQ("\n\tBottom of the 3rd inning.", heading);
  // With side 0 batting the heading names the inning after g->inning, so 3 reads as the top of the
  // 4th; with side 1 it names 3 itself.
  g->battingSide = 0;
  GameLog_SummaryHeading(heading, sizeof heading);
  EXPECT_STREQ("\n\tTop of the 4th inning.", heading);
}

// A write cut short (killed, a full disk) leaves the last game's files as
// they were, not torn, and no temporary file behind.
TEST_F(GameLogTest, AWriteCutShortLeavesTheLastGamesFilesWhole) {
  dir.WriteFile("EventLog", "last game's log");
  dir.WriteFile("GameSummary.txt", "last game's summary");
  for (int i = 0; i < 20; ++i) GameLog_AddEvent(EV_BALL);
  {
    // Twenty records of 72 bytes make 1440, far beyond this limit, so the write can't complete.
    FileSizeLimit cut(32);
    GameLog_WriteSummary();
  }
  EXPECT_EQ("last game's log", TempDir::ReadFile(dir / "EventLog"));
  EXPECT_EQ("last game's summary", TempDir::ReadFile(dir / "GameSummary.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "EventLog.tmp"));
  EXPECT_FALSE(std::filesystem::exists(dir / "GameSummary.txt.tmp"));
  GameLog_Init(g);
}

}  // namespace
