/*
 * Drives the front end through Frontend_SetMode, Frontend_Step and Frontend_Leave and checks the
 * mode, picture, hot spots, timer and screens that result. Time moves only when a test advances
 * the manual clock, and what the front end asks of its host is read from g_FakeHost. FrontendModes
 * uses the shared fixture as it is; Milestones adds two small seasons for the season and playoff
 * announcements. The seasons are globals outside the game record that the fixture renews, so tests
 * that write to them put them back.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include <fstream>

#include "engine/api/gfx_options.h"
#include "frontend/frame/frame_menu.h"
#include "audio/api/music.h"
#include "league/season.h"
#include "league/season_context.h"
#include "tests/frontend/frame/frontend_fixture.h"
#include "audio/sound_stream.h"

namespace {

class FrontendModes : public FrontendTest {};

// Modes 11 and 99 are not in the table and must behave as mode 1 in every respect: the mode
// reported, background 124, one row and command 150.
TEST_F(FrontendModes, TheModeTableGivesBackgroundsMenusAndHotSpots) {
  struct Case {
    int mode, background, rows, firstCommand;
  } cases[] = {
      {1, 124, 1, 150}, {2, 108, 0, 0}, {3, 151, 6, 224}, {4, 124, 0, 0}, {5, 112, 0, 0}, {6, 223, 0, 0},
      {7, 523, 0, 0},   {8, 520, 0, 0}, {9, 521, 0, 0},   {10, 522, 0, 0}, {11, 124, 1, 150}, {99, 124, 1, 150},
  };
  for (const Case& c : cases) {
    Frontend_SetMode(c.mode);
    EXPECT_EQ(Frontend_GetMode(), c.mode > 10 ? 1 : c.mode);
    EXPECT_EQ(Frontend_ModeInfo(c.mode)->background, c.background) << c.mode;
    int rows = 0;
    // All rows are counted, not just the expected ones, so a row left enabled by the mode before
    // is caught: mode 3 enables six and mode 4, next in the list, must show none.
    for (int row = 0; row < FRAME_HOT_SPOTS; ++row) rows += Frontend_HotSpot(row)->enabled;
    EXPECT_EQ(rows, c.rows) << c.mode;
    EXPECT_EQ(Frontend_HotSpot(0)->command, c.firstCommand) << c.mode;
  }
  Frontend_SetMode(3);
  // Each entry is command, left, top. Rows 0 to 2 form the left column at 31 and rows 3 to 5 the
  // right one at 322, both with tops 108 apart: 134, 242, 350.
  const int want[6][3] = {{224, 31, 134}, {231, 31, 242}, {232, 31, 350}, {228, 322, 134}, {233, 322, 242}, {226, 322, 350}};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(Frontend_HotSpot(row)->command, want[row][0]);
    EXPECT_EQ(Frontend_HotSpot(row)->left, want[row][1]);
    EXPECT_EQ(Frontend_HotSpot(row)->top, want[row][2]);
  }
}

// The fixture's Frontend_Reset is what makes the first answer FRONTEND_MODE_NONE.
TEST_F(FrontendModes, TheModeWordKeepsTheCurrentAndThePreviousMode) {
  EXPECT_EQ(Frontend_GetMode(), FRONTEND_MODE_NONE);
  Frontend_SetMode(FRONTEND_MODE_SETUP);
  Frontend_SetMode(FRONTEND_MODE_SEASON_HUB);
  EXPECT_EQ(Frontend_GetMode(), FRONTEND_MODE_SEASON_HUB);
  EXPECT_EQ(Frontend_GetPreviousMode(), FRONTEND_MODE_SETUP);
}

TEST_F(FrontendModes, TheMainScreenLoadsPreferencesOnceOrTakesTheDefaults) {
  // All three flags start at 1 so that the sum of 0 below shows that entering the main screen
  // cleared them.
  g_Game->seasonGame = g_Game->playoffGame = g_Game->worldSeriesGame = 1;
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  EXPECT_EQ(g_FakeHost.prefsLoad, 1);
  EXPECT_EQ(g_FakeHost.prefsSetDefaults, 1);  // the fake cannot read the file
  EXPECT_EQ(g_FakeHost.attractArm, 1);
  EXPECT_EQ(g_Game->seasonGame + g_Game->playoffGame + g_Game->worldSeriesGame, 0);
  // The fake's SetDefaultPrefs only counts and fills nothing in, so the test writes the innings
  // itself; with 9 there, the second visit must not load again.
  g_Game->scheduledInnings = 9;  // the block is loaded now
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  EXPECT_EQ(g_FakeHost.prefsLoad, 1);
  // Set by hand because the fake's AttractArm leaves it at 0; only then does leaving the main
  // screen have something to disarm.
  g_FakeHost.attractArmed = 1;
  Frontend_SetMode(FRONTEND_MODE_SETUP);
  EXPECT_EQ(g_FakeHost.attractDisarm, 1);
}

TEST_F(FrontendModes, AMissingBackgroundGivesAPlaceholderPicture) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);  // no Art folder here
  const Picture* p = Frame_Picture();
  // The index is row times width plus column, so this is row 240, column 320, and the next check
  // looks at row 479 in the same column.
  EXPECT_EQ(p->pixels[240 * PICTURE_WIDTH + 320], 0x202830u);  // the panel
  EXPECT_EQ(p->pixels[479 * PICTURE_WIDTH + 320], 0x8090A0u);  // its frame
  // A file that is no bitmap is refused the same way.
  dir_.MakeDir("Art/Frontend");
  // 151 is the season hub's background number, so this is the file that mode asks for. It opens
  // with the two letters of a bitmap's signature, so a check of those alone would let it through.
  dir_.WriteFile("Art/Frontend/151.bmp", "BM not really");
  Frontend_SetMode(FRONTEND_MODE_SEASON_HUB);
  EXPECT_EQ(Frame_Picture()->pixels[240 * PICTURE_WIDTH + 320], 0x202830u);
}

// The start-up pictures run on the clock; the window answers in between.
TEST_F(FrontendModes, StartUpPicturesRunIntoTheMainScreenOnTheClock) {
  struct Stage {
    int mode;
    uint32_t ms;
  } stages[] = {{7, 3000}, {8, 3000}, {9, 3000}, {10, 5000}};
  // Only the first step is given the start-up reason, which brings up mode 7. The later steps must
  // pass the ordinary one, or they would ask for the start again.
  int reason = END_REASON_STARTUP;
  EXPECT_EQ(Frontend_Step(reason), FRONTEND_STEP_STAY);
  reason = END_REASON_FRONTEND;
  for (const Stage& s : stages) {
    ASSERT_EQ(Frontend_GetMode(), s.mode);
    EXPECT_EQ(FrameMenu_Current(), 0);
    // Until its time is over the picture stays, and events are handled.
    for (uint32_t t = 0; t + 100 < s.ms; t += 100) {
      Clock_AdvanceMs(100);
      // The pointer rests where the main screen has its NEW GAME row, and the picture must still
      // not be cut short.
      Send(EVENT_MOUSE_MOVE, 100, 150);
      EXPECT_EQ(Frontend_Step(reason), FRONTEND_STEP_STAY);
      ASSERT_EQ(Frontend_GetMode(), s.mode) << "after " << t + 100 << " ms";
    }
    // The loop runs while t + 100 < s.ms, so a 3000 ms picture has had 29 steps, or 2900 ms, by
    // now. This step reaches 3000 exactly, and the next Frontend_Step must move on to the
    // following mode.
    Clock_AdvanceMs(100);
    Frontend_Step(reason);
  }
  EXPECT_EQ(Frontend_GetMode(), FRONTEND_MODE_MAIN);
  EXPECT_EQ(FrameMenu_Current(), FRAME_MENU_MAIN);
  EXPECT_EQ(g_NoSeasonLoaded, -1);  // no Demo season in this folder
  EXPECT_STREQ(Frontend_SeasonPath(), "");
  // A close during a picture is answered at once.
  EventRecord close{};
  close.kind = EVENT_CLOSE;
  EXPECT_EQ(Frame_WindowProc(&close), 1);
}

// The failed load must leave no season behind: the function answers 0, g_NoSeasonLoaded is -1 and
// the path is empty, whichever way the file is bad.
TEST_F(FrontendModes, ADefaultSeasonThatCannotBeLoadedIsShownInAMessageBox) {
  struct Case {
    const char* seasonFile;  // null: no roster set folder at all
    const char* shown;
  } cases[] = {
      {nullptr, "Stats/Rom/Demo/SeasonFile.vr: the file is missing or cannot be opened (is this a roster set "
                "folder?)"},
      {"abc", "Stats/Rom/Demo/SeasonFile.vr: the file is too short to hold its checksum"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Both passes share one scratch folder, so the case without a folder has to come first; what
    // the second pass creates stays there.
    if (c.seasonFile != nullptr) dir_.MakeDir("Stats/Rom/Demo");
    if (c.seasonFile != nullptr) dir_.WriteFile("Stats/Rom/Demo/SeasonFile.vr", c.seasonFile);
    // Cleared for each pass, so the size of 1 below means one box for this load alone.
    boxes_.texts.clear();
    EXPECT_EQ(Frontend_LoadDefaultSeason(), 0);
    EXPECT_EQ(g_NoSeasonLoaded, -1);
    EXPECT_STREQ(Frontend_SeasonPath(), "");
    ASSERT_EQ(boxes_.texts.size(), 1u);
    EXPECT_EQ(boxes_.texts[0], c.shown);
  }
}

TEST_F(FrontendModes, TheFrontEndTimerServicesTheMusicEvery300Ms) {
  // Ten seconds of music at 8000 Hz: its buffer is 4 segments of 16000 bytes.
  ASSERT_EQ(TestWriteTableId(SOUND_TABLE_MENU_MUSIC, {TestConstant(8000, 80000, 9)}), 1);
  Audio_LoadTable(SOUND_TABLE_MENU_MUSIC, nullptr, nullptr, 0);
  Audio_SetTableVolume(SOUND_TABLE_MENU_MUSIC, 0);
  // Entering a mode is what gets the timer running; the assertion guards the rest of the test
  // against a timer that never fires.
  Frontend_SetMode(FRONTEND_MODE_SETUP);
  ASSERT_TRUE(Frontend_TimerRunning());
  AudioEngine_Play(SOUND_TABLE_MENU_MUSIC, 0, AUDIO_PLAY_LOOP, nullptr, 0.0f);
  // A reference, not a copy, so the readPos compared at the end is the live one.
  const SoundStream& music = g_SoundTables[SOUND_TABLE_MENU_MUSIC].streams[0];
  // Taken after the play call, so what that call itself read is not counted as a refill.
  const uint32_t start = music.readPos;
  // Each 100 ms the music passes a segment end: the timer refills one every 300 ms.
  for (int i = 0; i < 10; ++i) {
    SoundFake_Advance(music.buffer, 16000);
    Clock_AdvanceMs(100);
    Frontend_ServiceTimer();
  }
  // Ten steps make 1000 ms, so the timer comes due at 300, 600 and 900 ms: three refills of one
  // 16000-byte segment each, 48000 bytes in all.
  EXPECT_EQ(music.readPos - start, 3u * 16000u);
}

// Up and down, then left and right, each refused within 200 ms of the other.
TEST_F(FrontendModes, PadNavigationKeepsTheVerticalsAndHorizontalsApart) {
  // Added up, DOWN is accepted at 0 ms, RIGHT is refused at 100 and 200 and accepted at 251. UP is
  // then refused at 351, 100 ms after RIGHT, and accepted at 501. A refused press does not restart
  // the wait: RIGHT succeeds 51 ms after its last refusal. The steps holding 0 release the pad
  // between presses.
  struct Step {
    uint32_t advanceMs;
    uint32_t held;
    int want;
  } steps[] = {
      {0, PAD_DOWN, PAD_NAV_DOWN}, {50, 0, PAD_NAV_NONE},       {50, PAD_RIGHT, PAD_NAV_NONE},
      {50, 0, PAD_NAV_NONE},       {50, PAD_RIGHT, PAD_NAV_NONE},  // 200 ms: not more than 200
      {50, 0, PAD_NAV_NONE},       {1, PAD_RIGHT, PAD_NAV_RIGHT},  {50, 0, PAD_NAV_NONE},
      {50, PAD_UP, PAD_NAV_NONE},  {50, 0, PAD_NAV_NONE},         {100, PAD_UP, PAD_NAV_UP},
      {10, 0, PAD_NAV_NONE},       {10, PAD_DOWN, PAD_NAV_DOWN},  // the same axis is not held back
  };
  int i = 0;
  for (const Step& s : steps) {
    Clock_AdvanceMs(s.advanceMs);
    // The clock is advanced before the pad is set and read, so advanceMs is the time since the
    // step before.
    Input_ScriptHold(0, s.held);
    EXPECT_EQ(Frontend_ReadPadNav(), s.want) << "step " << i;
    ++i;
  }
}

TEST_F(FrontendModes, AnAcceptedPadMoveMovesTheCursorTenPixelsOnTheMainScreen) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  Send(EVENT_MOUSE_MOVE, 300, 300);
  Input_ScriptHold(0, PAD_LEFT);
  Frontend_Step(END_REASON_FRONTEND);
  // Hands the events left waiting by the step to the window procedure, so that the cursor is read
  // after they have taken effect.
  Pump();
  int x, y;
  Frame_GetCursor(&x, &y);
  EXPECT_EQ(x, 290);
  EXPECT_EQ(y, 300);
}

// The season hub's hot spots are steered by the pad as the main screen's.
TEST_F(FrontendModes, ThePadSteersThePointerOnEveryHotSpotScreen) {
  Frontend_SetMode(FRONTEND_MODE_SEASON_HUB);
  Send(EVENT_MOUSE_MOVE, 300, 300);
  // Screen coordinates grow downwards, so DOWN takes y from 300 to 310 and leaves x alone.
  Input_ScriptHold(0, PAD_DOWN);
  Frontend_Step(END_REASON_FRONTEND);
  Pump();
  int x, y;
  Frame_GetCursor(&x, &y);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 310);
}

// The program's start reads the graphics options again from their file.
TEST_F(FrontendModes, TheStartReadsTheGraphicsOptionsAgain) {
  // The scratch folder holds no options file, so the defaults set here are also what reading again
  // must give.
  GfxOpts_SetDefaults(&g_GfxOptionWords);
  const int chosen = g_GfxOptionWords.words[GFXOPT_BACKEND];
  g_GfxOptionWords.words[GFXOPT_BACKEND] = chosen + 3;  // not what the (absent) file says
  Frontend_Step(END_REASON_STARTUP);
  EXPECT_EQ(g_GfxOptionWords.words[GFXOPT_BACKEND], chosen);
}

// The season flag decides which season is posted to, and the playoff flag whether the entry comes
// from a series or the day's schedule. With both set, it is a series of g_SeasonMode, not of
// g_PlayoffSeason.
TEST_F(FrontendModes, FinishedGamesArePostedWhereTheyBelong) {
  struct Case {
    int seasonGame, playoffGame;
    int posts;
    Season* season;
    int playoff;
  } cases[] = {
      {0, 0, 0, nullptr, 0},
      {1, 0, 1, &g_SeasonMode, 0},
      {1, 1, 1, &g_SeasonMode, 1},
      {0, 1, 1, &g_PlayoffSeason, 1},
  };
  // The positions all differ, so an index taken from the wrong field leads to a different entry
  // and fails the comparison.
  g_SeasonMode.curDay = 4;
  g_SeasonMode.curGame = 3;
  g_SeasonMode.curSeries = 2;
  g_PlayoffSeason.curSeries = 5;
  g_PlayoffProgress.dayInSeries = 1;
  for (const Case& c : cases) {
    g_Game->seasonGame = c.seasonGame;
    g_Game->playoffGame = c.playoffGame;
    Season* season;
    ScheduleGame* entry;
    int playoff;
    EXPECT_EQ(Game_ResultTarget(g_Game, &season, &entry, &playoff), c.posts);
    EXPECT_EQ(season, c.season);
    EXPECT_EQ(playoff, c.playoff);
    if (c.season == nullptr) continue;
    // The game within a series comes from g_PlayoffProgress.dayInSeries, here 1, for both seasons:
    // series[2].games[1] for g_SeasonMode and series[5].games[1] for g_PlayoffSeason.
    ScheduleGame* want = c.playoff ? &c.season->series[c.season->curSeries].games[1] : &c.season->schedule[4][3];
    EXPECT_EQ(entry, want);
  }
  // SEASON_DAYS is one past the last day. The answer is still 1, so a caller cannot take it as
  // proof of an entry and has to test the pointer.
  g_SeasonMode.curDay = SEASON_DAYS;  // a day that is not there posts no score
  g_Game->seasonGame = 1;
  g_Game->playoffGame = 0;
  Season* season;
  ScheduleGame* entry;
  int playoff;
  EXPECT_EQ(Game_ResultTarget(g_Game, &season, &entry, &playoff), 1);
  EXPECT_EQ(entry, nullptr);
  g_SeasonMode.curDay = g_SeasonMode.curGame = g_SeasonMode.curSeries = 0;
  g_PlayoffSeason.curSeries = 0;
  g_PlayoffProgress = PlayoffProgress{};
}

// Gives each of the two seasons four clubs, 0 and 1 in division 0 and 2 and 3 in division 1, with
// 16 games to a season. Club 0 meets club 1 and is the one played by a human, on which the
// expected codes depend.
class Milestones : public FrontendTest {
 protected:
  void SetUp() override {
    FrontendTest::SetUp();
    Season_Free(&g_SeasonMode);
    Season_Free(&g_PlayoffSeason);
    for (Season* s : {&g_SeasonMode, &g_PlayoffSeason}) {
      s->numTeams = 4;
      s->options.words[OPT_GAMES_PER_SEASON] = 16;
      for (int i = 0; i < 4; ++i) {
        s->teams[i] = SeasonTeam{};
        s->teams[i].clubIndex = i;
        s->teams[i].division = i / 2;
      }
      for (PlayoffSeries& ps : s->series) ps = PlayoffSeries{};
    }
    g_Game->teams[0].teamIndex = 0;
    g_Game->teams[1].teamIndex = 1;
    g_Game->teams[0].humanControl = 1;
  }
  // The seasons outlive the test, so clubs and series are emptied before the base class frees the
  // game record.
  void TearDown() override {
    for (Season* s : {&g_SeasonMode, &g_PlayoffSeason}) {
      s->numTeams = 0;
      s->curSeries = 0;
      for (int i = 0; i < 4; ++i) s->teams[i] = SeasonTeam{};
      for (PlayoffSeries& ps : s->series) ps = PlayoffSeries{};
    }
    FrontendTest::TearDown();
  }
  // Series round between clubs 0 and 1 with club `winner` taking three games.
  static void WonSeries(Season* s, int round, int winner) {
    PlayoffSeries& ps = s->series[round];
    ps.status = 1;
    // The winner is left open at -1, so Season_GetMilestoneCode has to work it out from the
    // scores; the playoff test then checks that it was stored.
    ps.winnerIdx = -1;
    for (ScheduleGame& g : ps.games) g = ScheduleGame{-1, -1, 0, 0};
    for (int k = 0; k < 3; ++k) {
      // With winner 0 each game reads 5 to 1 for club 0, with winner 1 it reads 1 to 5. Three such
      // games decide the series.
      ps.games[k] = ScheduleGame{0, 1, winner == 0 ? 5 : 1, winner == 0 ? 1 : 5};
    }
    // Games four and five have their clubs but stand at 0 to 0, as games not played.
    for (int k = 3; k < 5; ++k) ps.games[k] = ScheduleGame{0, 1, 0, 0};
  }
};

TEST_F(Milestones, NoMilestoneOutsideSeasonsAndPlayoffs) { EXPECT_EQ(Season_GetMilestoneCode(), -1); }

TEST_F(Milestones, AClinchedDivisionIsToldOnceAtTheEndOfTheSeason) {
  g_Game->seasonGame = 1;
  g_SeasonMode.teams[0].wins = 15;
  g_SeasonMode.teams[0].losses = 0;
  // With 15 losses in 16 games club 1 can win one at most, so club 0 is already out of reach at 15
  // wins. The -1 below therefore shows that the code waits for club 0's last game, and the loss
  // added next brings it to 15 + 1 = 16.
  g_SeasonMode.teams[1].losses = 15;
  EXPECT_EQ(Season_GetMilestoneCode(), -1);  // a game left to play
  g_SeasonMode.teams[0].losses = 1;
  EXPECT_EQ(Season_MagicNumber(&g_SeasonMode, 0), 0);
  EXPECT_EQ(Season_GetMilestoneCode(), 5);
  EXPECT_EQ(Season_GetMilestoneCode(), -1);  // once per club
}

// Rounds 2 and 5 answer 7 and 8 once and then -1, while round 6 answers 9 each time. Round 3 is
// won by club 1, which no human plays, and gives -1.
TEST_F(Milestones, PlayoffRoundsGiveTheirCodesOncePerHumanWinner) {
  struct Case {
    int round, winner, want, again;
  } cases[] = {{2, 0, 7, -1}, {5, 0, 8, -1}, {6, 0, 9, 9}, {3, 1, -1, -1}};
  for (const Case& c : cases) {
    g_Game->playoffGame = 1;
    // Emptied for each case, because club 0 wins three of them and what one round leaves in these
    // words must not silence the next.
    for (int i = 0; i < 4; ++i) std::fill(std::begin(g_PlayoffSeason.teams[i].reserved1492), std::end(g_PlayoffSeason.teams[i].reserved1492), 0);
    WonSeries(&g_PlayoffSeason, c.round, c.winner);
    EXPECT_EQ(Season_GetMilestoneCode(), c.want) << "round " << c.round;
    EXPECT_EQ(g_PlayoffSeason.series[c.round].winnerIdx, c.winner);
    // The same series is set up afresh but the clubs' words are kept, so a different second answer
    // comes from what the first call noted for the club.
    WonSeries(&g_PlayoffSeason, c.round, c.winner);
    EXPECT_EQ(Season_GetMilestoneCode(), c.again) << "round " << c.round << " again";
    g_PlayoffSeason.series[c.round] = PlayoffSeries{};
  }
}

TEST_F(FrontendModes, AfterGamesTheRightScreenComesBack) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  g_Game->attractReturnWord = 1;  // an attract demo: no box score
  Frontend_Step(END_REASON_GAME_OVER);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "");
  // The word is used up by one return, which is why the same step right after it does open the box
  // score.
  EXPECT_EQ(g_Game->attractReturnWord, 0);
  Frontend_Step(END_REASON_GAME_OVER);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CBoxScore_Dialog");
  g_Game->gameType = 1;
  Frontend_Step(END_REASON_GAME_OVER);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CHR_HallOfFame");
  g_Game->gameType = 0;
  // A game suspended into the line-up or bullpen screen resumes.
  struct Case {
    int phase;
    const char* screen;
  } cases[] = {{0, "CLineUp_Dialog"}, {1, "CBullpen_Dialog"}, {2, "CBullpen_Dialog"}, {3, "CLineUp_Dialog"}};
  for (const Case& c : cases) {
    // Resetting in each pass lets restartFromPause be compared with 1 rather than with a running
    // total.
    FakeHost_Reset();
    g_FakeHost.pausePhase = c.phase;
    g_FakeHost.gameRunning = 1;
    // The game sent the side to the bullpen (or the player chose the
    // line-up): the screen's own way out goes back to the game.
    g_Game->screenReason = c.phase;
    // Both sides need real players for these screens: roster entries 0 to 8 fill the line-up,
    // numbered 1 to 9, and entry 9 is the pitcher.
    for (TeamGame& t : g_Game->teams) {
      for (int i = 0; i < 10; ++i) std::snprintf(t.roster[i].lastName, sizeof t.roster[i].lastName, "Player%d", i);
      for (int i = 0; i < 9; ++i) t.lineup[i] = LineupEntry{&t.roster[i], i + 1};
      t.currentPitcher = &t.roster[9];
    }
    static const UiScriptStep kPlayBall[] = {{UI_STEP_CLICK_ID, LINEUP_ID_PLAY_BALL, 0, nullptr, 0, nullptr}};
    static const UiScriptStep kEscape[] = {{UI_STEP_KEY, 0, 0, "Escape", 0, nullptr}};
    // Installed before the step because the screen opens and closes within it. Phases 0 and 3 show
    // the line-up, left by its button; 1 and 2 show the bullpen, left by Escape.
    UiScript_Install(c.phase == 0 || c.phase == 3 ? kPlayBall : kEscape, 1, nullptr);
    EXPECT_EQ(Frontend_Step(END_REASON_SUSPENDED), FRONTEND_STEP_RESUME_GAME) << c.phase;
    EXPECT_STREQ(FrontendScreen_LastOpened(), c.screen);
    EXPECT_EQ(g_FakeHost.restartFromPause, 1);
  }
}

// The pump before the box score is checked as every pump is: when the
// program is ending no screen opens.
TEST_F(FrontendModes, NoBoxScoreOpensWhenThePumpEndsTheProgram) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  FrontendScreen_ResetLog();
  // Set only after the mode change, so it is the game-over step that meets the ending pump.
  g_FakeHost.pumpEnds = 1;
  Frontend_Step(END_REASON_GAME_OVER);
  // One pump and no more: the step must stop at the first answer that the program ends.
  EXPECT_EQ(g_FakeHost.pumps, 1);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "");
  g_FakeHost.pumpEnds = 0;
}

TEST_F(FrontendModes, LeavingForGoodReleasesAndSaves) {
  Frontend_SetMode(FRONTEND_MODE_MAIN);
  Frontend_Leave(FRONTEND_LEAVE_SHUTDOWN);
  EXPECT_EQ(Frontend_StepResult(), FRONTEND_STEP_QUIT);
  EXPECT_EQ(g_FakeHost.prefsSave, 1);
  EXPECT_EQ(FrameMenu_Current(), 0);
  // Leaving for a game replaces the quit result. It is a start and not a resume, so
  // restartFromPause stays at 0.
  Frontend_Leave(FRONTEND_LEAVE_GAME);
  EXPECT_EQ(Frontend_StepResult(), FRONTEND_STEP_START_GAME);
  EXPECT_EQ(g_FakeHost.restartFromPause, 0);
}

}  // namespace
