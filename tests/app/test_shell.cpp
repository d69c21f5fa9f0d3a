// The shell's start-up words, engine frame and files, headless on the
// manual clock.
#include <unistd.h>

#include <gtest/gtest.h>

#include "hud/hud_scoreboard.h"
#include "hud/pause_art.h"
#include "hud/pause_menu.h"
#include "core/ball.h"
#include "core/actor.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/audio_levels.h"
#include "app/engine_frame.h"
#include "app/frontend_host.h"
#include "app/logic.h"
#include "app/options.h"
#include "app/prefs.h"
#include "app/shell.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/timer.h"
#include "core/tuning.h"
#include "league/team_game.h"
#include "engine/api/render_system.h"
#include "frontend/frame/frame_menu.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/frame/main_frame.h"
#include "frontend/host.h"
#include "frontend/screens/game_screens.h"
#include "frontend/widgets/ui_art.h"
#include "frontend/season/option_records.h"
#include "hud/hud_debug.h"
#include "hud/hud_label.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/tempdir.h"

namespace {

TEST(ShellOptions, FoundBySubstringAndNoMoviesWins) {
  struct Case {
    const char* line;
    int config, movies, lobby, rateLog;
  } cases[] = {
      {"", 0, 0, 0, 0},
      {"-movies", 0, 1, 0, 0},
      {"-nomovies", 0, 0, 0, 0},
      {"-movies -nomovies", 0, 0, 0, 0},
      {"-nomovies -movies", 0, 0, 0, 0},
      {"x-lobbyist", 0, 0, 1, 0},
      {"-config", 1, 0, 0, 0},
      {"-Movies -CONFIG", 0, 0, 0, 0},
      {"a-configb -moviesz", 1, 1, 0, 0},
      {"-ratelog", 0, 0, 0, 1},
      {"-nomovies -RateLog", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Shell_Reset();
    Options_Parse(c.line);
    EXPECT_EQ(g_Shell.configSwitch, c.config) << c.line;
    EXPECT_EQ(g_Shell.movieSwitch, c.movies) << c.line;
    EXPECT_EQ(g_Shell.lobbySwitch, c.lobby) << c.line;
    EXPECT_EQ(g_Shell.rateLogSwitch, c.rateLog) << c.line;
  }
  Shell_Reset();
}

TEST(ShellOptions, JoinsTheArgumentsAfterTheName) {
  char a0[] = "vrnl", a1[] = "-no", a2[] = "movies";
  char* argv[] = {a0, a1, a2};
  EXPECT_EQ(Options_JoinCommandLine(3, argv), "-no movies");
}

class ShellFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    // The display starts for real: the software back-end, its dust and the
    // graphics options of the run directory.
    for (const char* name : {"Art", "qp_kern_sw.dll", "gfxopts.bin"}) {
      std::string from = std::string(VRNL_TEST_RUN_DIR) + "/" + name;
      ASSERT_EQ(symlink(from.c_str(), (dir_ / name).c_str()), 0) << name;
    }
    Clock_UseManual(1000);
    Shell_Reset();
    g_Flow = FlowGlobals{};
    // No actor is left bound to a game record another test freed.
    Actor_ClearAll();
    Frontend_Reset();
    Timer_InitAll();
    ASSERT_EQ(Engine_StartUp(), 1);
  }
  void TearDown() override {
    Engine_ShutDown();
    FrontendHost_Install(nullptr);
    Frontend_Reset();
    Frame_ReleaseArt();
    // The screens' pictures (the box score viewer's after a game).
    Ui_ReleaseArt();
    Timer_ClearAll();
    Clock_UseReal();
    Shell_Reset();
    g_Flow = FlowGlobals{};
  }
  // A game standing in its game-over wait (every step continues).
  void StartWaitingGame() {
    g_Game->gameType = 0;
    g_Game->playState = g_Game->nextPlayState = PS_SPECIAL;
    g_Game->specialKind = g_Game->nextSpecialKind = SK_GAME_OVER;
    g_Game->countdown = 1000.0f;
    g_Shell.appState = APP_STATE_GAME;
    g_Shell.gameSceneBuilt = 1;
  }
  TempDir dir_;
};

TEST_F(ShellFrame, StartGoesToTheFrontEndWhateverTheMovieSwitch) {
  for (int movies : {0, 1}) {
    g_Shell.appState = APP_STATE_START;
    g_Shell.movieSwitch = movies;
    EXPECT_EQ(Engine_Frame(), 0);
    EXPECT_EQ(g_Shell.appState, APP_STATE_FRONTEND) << movies;
  }
}

TEST_F(ShellFrame, FrontEndStepAnswersMoveTheState) {
  struct Case {
    int answer;
    int startState;
    int frame, state, command, reason;
  } cases[] = {
      {FRONTEND_STEP_QUIT, APP_STATE_FRONTEND, 1, APP_STATE_FRONTEND, 9, END_REASON_STARTUP},
      {FRONTEND_STEP_STAY, APP_STATE_FRONTEND, 0, APP_STATE_FRONTEND, 9, END_REASON_FRONTEND},
      {FRONTEND_STEP_START_GAME, APP_STATE_FRONTEND, 0, APP_STATE_GAME, LOGIC_NEW_GAME, END_REASON_STARTUP},
      {FRONTEND_STEP_RESUME_GAME, APP_STATE_FRONTEND, 0, APP_STATE_GAME, LOGIC_AFTER_SCREEN, END_REASON_STARTUP},
      {7, APP_STATE_FRONTEND, 0, APP_STATE_FRONTEND, 9, END_REASON_STARTUP},
  };
  for (const Case& c : cases) {
    g_Shell.appState = c.startState;
    g_Shell.endReason = END_REASON_STARTUP;
    g_Shell.logicCommand = 9;
    EXPECT_EQ(Engine_AfterFrontendStep(c.answer), c.frame) << c.answer;
    EXPECT_EQ(g_Shell.appState, c.state) << c.answer;
    EXPECT_EQ(g_Shell.logicCommand, c.command) << c.answer;
    EXPECT_EQ(g_Shell.endReason, c.reason) << c.answer;
    EXPECT_EQ(g_Shell.frontendStepResult, c.answer);
  }
}

TEST_F(ShellFrame, StepResultsMoveTheShellWords) {
  struct Case {
    int result;
    int state, reason, pending, command;
  } cases[] = {
      {FLOW_CONTINUE, APP_STATE_GAME, -1, 0, LOGIC_NORMAL},
      {FLOW_GAME_OVER, APP_STATE_FRONTEND, END_REASON_GAME_OVER, 1, -1},
      {FLOW_QUIT, APP_STATE_FRONTEND, END_REASON_QUIT, 1, -1},
      {FLOW_SUBSTITUTION, APP_STATE_FRONTEND, END_REASON_SUSPENDED, 1, -1},
      {FLOW_NET_WAITING, APP_STATE_GAME, -1, 0, -1},
      {FLOW_NET_BEGINS, APP_STATE_GAME, -1, 0, LOGIC_NEW_GAME},
  };
  for (const Case& c : cases) {
    g_Shell.appState = APP_STATE_GAME;
    g_Shell.endReason = -1;
    g_Shell.gameEndPending = 0;
    g_Shell.logicCommand = -1;
    Logic_ApplyResult(c.result);
    EXPECT_EQ(g_Shell.appState, c.state) << c.result;
    EXPECT_EQ(g_Shell.endReason, c.reason) << c.result;
    EXPECT_EQ(g_Shell.gameEndPending, c.pending) << c.result;
    EXPECT_EQ(g_Shell.logicCommand, c.command) << c.result;
  }
}

TEST_F(ShellFrame, AtMostOneStepPerTimerUpdateAndOvershootIsDropped) {
  StartWaitingGame();
  Clock_AdvanceMs(500);  // a very slow pass
  Timer_UpdateAll();
  EXPECT_EQ(g_Flow.netFrameNumber, 1);
  Timer_UpdateAll();  // no time passed: no second step
  EXPECT_EQ(g_Flow.netFrameNumber, 1);
  Clock_AdvanceMs(32);
  Timer_UpdateAll();
  EXPECT_EQ(g_Flow.netFrameNumber, 1);
  Clock_AdvanceMs(1);
  Timer_UpdateAll();
  EXPECT_EQ(g_Flow.netFrameNumber, 2);
}

TEST_F(ShellFrame, DeactivationStopsFramesAndTheFirstFrameAfterPresentsNothing) {
  StartWaitingGame();
  g_Shell.appSuspended = 1;
  g_Shell.appResumePending = 1;
  int flips = Display_FlipCount();
  Clock_AdvanceMs(100);
  EXPECT_EQ(App_CheckResume(), 1);
  EXPECT_EQ(Display_FlipCount(), flips);
  g_Shell.appSuspended = 0;  // reactivated
  EXPECT_EQ(Engine_Frame(), 0);
  EXPECT_EQ(Display_FlipCount(), flips);  // the first frame presents nothing
  EXPECT_EQ(g_Shell.appResumePending, 0);
  EXPECT_EQ(Engine_Frame(), 0);
  EXPECT_EQ(Display_FlipCount(), flips + 1);
}

TEST_F(ShellFrame, AGameOverPresentsItsFrameThenTearsDown) {
  StartWaitingGame();
  g_Game->countdown = 0.0f;  // the next step ends the game
  int flips = Display_FlipCount();
  Clock_AdvanceMs(33);
  EXPECT_EQ(Engine_Frame(), 0);
  EXPECT_EQ(Display_FlipCount(), flips + 1);
  EXPECT_EQ(g_Shell.endReason, END_REASON_GAME_OVER);
  EXPECT_EQ(g_Shell.gameSceneBuilt, 0);  // torn down after the present
  EXPECT_EQ(g_Shell.gameEndPending, 0);
  EXPECT_EQ(g_Shell.appState, APP_STATE_FRONTEND);
  EXPECT_NE(g_Game, nullptr);
  // The front end's step has the game-over reason: the box score opens.
  FrontendScreen_ResetLog();
  EXPECT_EQ(Engine_Frame(), 0);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CBoxScore_Dialog");
  EXPECT_EQ(g_Shell.endReason, END_REASON_FRONTEND);
}

// A game's pause art and overlays go with its scene, at the game's end and
// at a suspension alike, not when the next game makes its own.
TEST_F(ShellFrame, TheGamesArtAndOverlaysGoWhenTheGameEnds) {
  for (int result : {FLOW_GAME_OVER, FLOW_SUBSTITUTION}) {
    StartWaitingGame();
    PauseArt_Free();  // every handle -1
    g_PauseArt.created = 1;
    HudScoreboard_Forget();
    g_HudScoreboard.base = 77;  // as a made scoreboard holds its piece
    Logic_ApplyResult(result);
    Engine_Frame();
    EXPECT_EQ(g_PauseArt.created, 0) << result;
    EXPECT_EQ(g_HudScoreboard.base, ENGINE_HANDLE_NONE) << result;
    g_Shell.gameSceneSuspended = 0;
    g_Shell.gameEndPending = 0;
  }
}

TEST_F(ShellFrame, ASuspensionKeepsTheRecordAndRestartNeedsOne) {
  StartWaitingGame();
  GameEngineRestartFromPause();  // nothing suspended: nothing
  EXPECT_EQ(g_Shell.gameSceneSuspended, 0);
  Logic_ApplyResult(FLOW_SUBSTITUTION);
  EXPECT_EQ(Engine_Frame(), 0);
  EXPECT_EQ(g_Shell.gameSceneSuspended, 1);
  EXPECT_EQ(g_Shell.gameSceneBuilt, 1);
  GameEngineRestartFromPause();
  EXPECT_EQ(g_Shell.gameSceneSuspended, 0);
}

// Back from the screens, the game goes on by the screen it was suspended
// for: Team Options (0) comes back to the pause menu drawn again, the
// bullpen the game asked for (1) leaves the next state alone, the line-up
// (2, 3) goes on to the next at-bat; each clears the request, the team
// options and the ball's shown size.
TEST_F(ShellFrame, TheRestartResumesByTheScreenThePausePhaseNames) {
  const struct {
    int phase, next, reason;
  } cases[] = {{0, PS_SPECIAL, 0}, {1, PS_SPECIAL, 0}, {2, PS_PRE_AT_BAT, 0}, {3, PS_PRE_AT_BAT, 0}};
  for (const auto& c : cases) {
    StartWaitingGame();
    g_Game->screenReason = c.phase;
    g_Game->outs = 1;
    Logic_ApplyResult(FLOW_SUBSTITUTION);
    ASSERT_EQ(Engine_Frame(), 0);
    ASSERT_EQ(g_Shell.gameSceneSuspended, 1) << c.phase;
    g_Pause.teamOptions = 1;
    g_Ball.sizeLevelShown = 2;
    g_Game->nextPlayState = PS_SPECIAL;
    GameEngineRestartFromPause();
    EXPECT_EQ(g_Game->nextPlayState, c.next) << c.phase;
    EXPECT_EQ(g_Game->screenReason, c.reason) << c.phase;
    EXPECT_EQ(g_Pause.teamOptions, 0) << c.phase;
    EXPECT_EQ(g_Ball.sizeLevelShown, -1) << c.phase;
    g_Shell.gameEndPending = 0;
  }
  g_Pause = PauseState{};
}

// A game whose scene cannot be built (the in-game font is gone) is not
// played and does not end the program: one box names the file, and the
// front end comes back as after a quit game.
TEST_F(ShellFrame, AGameWhoseSceneCannotBeBuiltGoesBackToTheFrontEnd) {
  namespace fs = std::filesystem;
  const fs::path run = VRNL_TEST_RUN_DIR;
  // A copy of the art (a folder entered through a link would be left by
  // "..", into the run directory), without the in-game font.
  fs::remove(dir_ / "Art");
  fs::copy(run / "Art", dir_ / "Art", fs::copy_options::recursive);
  fs::remove(dir_ / "Art/Overlays/ingamefont.dsc");
  fs::current_path(dir_.path());
  std::vector<std::string> boxes;
  MsgBox_SetPresenter(
      [](const char* text, const char*, int, void* user) -> int {
        static_cast<std::vector<std::string>*>(user)->push_back(text);
        return MSGBOX_ANSWER_OK;
      },
      &boxes);
  g_Shell.appState = APP_STATE_FRONTEND;
  g_Game->simulatedGame = 0;
  EXPECT_EQ(GameEngineStart(), 0);
  MsgBox_SetPresenter(nullptr, nullptr);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].rfind("PLOVAGameEngineCreateAll failed!\n\nArt/Overlays/ingamefont.dsc: ", 0), 0u) << boxes[0];
  EXPECT_EQ(g_Shell.gameSceneBuilt, 0);
  EXPECT_EQ(g_Shell.appState, APP_STATE_FRONTEND);
  EventRecord e;
  while (Events_Poll(&e) == 1) EXPECT_NE(e.kind, EVENT_QUIT);  // nothing asks the program to end
  // The next frame is the front end's, told the game was quit: it takes
  // the reason and opens no box score.
  EXPECT_EQ(g_Shell.endReason, END_REASON_QUIT);
  FrontendScreen_ResetLog();
  EXPECT_EQ(Engine_Frame(), 0);
  EXPECT_EQ(g_Shell.gameEndPending, 0);
  EXPECT_EQ(Engine_Frame(), 0);  // the failed build's return is settled
  EXPECT_EQ(g_Shell.endReason, END_REASON_FRONTEND);
  EXPECT_STREQ(FrontendScreen_LastOpened(), "");
  EXPECT_EQ(g_Shell.appState, APP_STATE_FRONTEND);
}

TEST_F(ShellFrame, ShutDownRunsOnceAndACloseDuringTheStepEndsTheProgram) {
  App_InstallFrontendHost();
  g_Shell.appState = APP_STATE_FRONTEND;
  // The step after a game pumps events (before the box score), and a close
  // is among them.
  g_Shell.endReason = END_REASON_GAME_OVER;
  EventRecord close{};
  close.kind = EVENT_CLOSE;
  Events_Inject(&close);
  EXPECT_EQ(Engine_Frame(), 1);
  EXPECT_EQ(g_Game, nullptr);
  EXPECT_EQ(g_Shell.frontendStepResult, FRONTEND_STEP_QUIT) << "the front end left for good";
  // A second shutdown does not make the front end leave again.
  FrameMenu_Set(109);
  Engine_ShutDown();
  EXPECT_EQ(FrameMenu_Current(), 109);
  FrameMenu_Set(0);
  FrontendHost_Install(nullptr);
}

TEST_F(ShellFrame, AFrameRateAverageOfZeroShows999) {
  g_Game->battingSide = 0;
  g_Tuning[0].debugText = 1;
  for (int i = 0; i < 30; ++i) Engine_MeterFrame();
  EXPECT_EQ(g_Shell.meterRate, 999);
  for (int i = 0; i < 30; ++i) {
    Clock_AdvanceMs(2);
    Timer_UpdateAll();
    Engine_MeterFrame();
  }
  EXPECT_EQ(g_Shell.meterRate, 500);
  g_Tuning[0].debugText = 0;
}

TEST_F(ShellFrame, TheFrameRateLabelShowsTheLastMeasuredRateEveryFrame) {
  char text[32] = "";
  HudLabel label = {text, sizeof text, ENGINE_HANDLE_NONE};
  g_HudDebug.frameRate = &label;
  g_Game->battingSide = 0;
  g_Tuning[0].debugText = 1;
  for (int i = 0; i < 30; ++i) {
    Clock_AdvanceMs(4);
    Timer_UpdateAll();
    Engine_MeterFrame();
  }
  EXPECT_STREQ(text, "250");
  text[0] = 0;
  Engine_MeterFrame();  // between measurements the label keeps the rate
  EXPECT_STREQ(text, "250");
  g_Tuning[0].debugText = 0;
  text[0] = 0;
  Engine_MeterFrame();  // the switch off: no meter, the label untouched
  EXPECT_STREQ(text, "");
  g_HudDebug.frameRate = nullptr;
}

void WriteFile(const char* name, const std::vector<uint8_t>& bytes) {
  std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<uint8_t> Words(std::initializer_list<int32_t> words) {
  std::vector<uint8_t> out;
  for (int32_t w : words) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(w) >> (8 * i)));
  }
  return out;
}

TEST(ShellAudioLevels, MissingShortAndOutOfRange) {
  TempDir dir;
  dir.Enter();
  int32_t levels[AUDIO_LEVELS];
  EXPECT_EQ(AudioLevels_Load(levels), 0);
  for (int32_t v : levels) EXPECT_EQ(v, 5);
  WriteFile(AUDIO_LEVELS_FILE_NAME, Words({3, -4, 12, 9, 0, 7, 1}));
  EXPECT_EQ(AudioLevels_Load(levels), 1);
  const int32_t want[] = {3, 0, 9, 9, 0, 7, 1};
  for (int i = 0; i < AUDIO_LEVELS; ++i) EXPECT_EQ(levels[i], want[i]) << i;
  std::vector<uint8_t> shortFile = Words({2, 8});
  shortFile.push_back(1);  // half a word
  WriteFile(AUDIO_LEVELS_FILE_NAME, shortFile);
  EXPECT_EQ(AudioLevels_Load(levels), 1);
  const int32_t wantShort[] = {2, 8, 5, 5, 5, 5, 5};
  for (int i = 0; i < AUDIO_LEVELS; ++i) EXPECT_EQ(levels[i], wantShort[i]) << i;
}

class ShellPrefs : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  }
  void TearDown() override {
    Game_FreeRecord();
    g_PlayoffOptionRecord = {};
    g_SeasonOptionRecord = {};
  }
  static long FileSize() {
    FILE* f = std::fopen(PREFS_FILE_NAME, "rb");
    if (f == nullptr) return -1;
    std::fseek(f, 0, SEEK_END);
    long n = std::ftell(f);
    std::fclose(f);
    return n;
  }
  TempDir dir_;
};

TEST_F(ShellPrefs, AFirstRunGetsDefaultsAndWritesTheWholeFile) {
  EXPECT_EQ(Prefs_Load(0), 0);
  Prefs_SetDefaults();
  EXPECT_EQ(g_Game->scheduledInnings, 9);
  EXPECT_EQ(g_Game->teams[1].teamIndex, 28);
  EXPECT_EQ(g_Game->derbyScoreTable[19].stadiumIndex, 21);
  EXPECT_EQ(g_SeasonOptionRecord.words[1], 162);
  EXPECT_EQ(g_PlayoffOptionRecord.words[44], 2);
  Prefs_Save();
  EXPECT_EQ(FileSize(), PREFS_FILE_BYTES);
}

// A new player's side pitches and bats by hand while the computer fields,
// throws and runs the bases: nobody fields a ball left to a beginner.
TEST_F(ShellPrefs, ANewPlayerPitchesAndBatsAndTheComputerDoesTheRest) {
  for (TeamGame& t : g_Game->teams)
    for (int32_t& c : t.controlSettings) c = 9;
  Prefs_SetDefaults();
  for (const TeamGame& t : g_Game->teams) {
    EXPECT_EQ(t.controlSettings[CTRL_DIFFICULTY], 0);
    EXPECT_EQ(t.controlSettings[CTRL_CPU_PITCHES], 0);
    EXPECT_EQ(t.controlSettings[CTRL_CPU_BATS], 0);
    EXPECT_EQ(t.controlSettings[CTRL_AUTO_FIELDING], 1);
    EXPECT_EQ(t.controlSettings[CTRL_AUTO_THROWING], 1);
    EXPECT_EQ(t.controlSettings[CTRL_AUTO_RUNNING], 1);
  }
  EXPECT_EQ(g_Game->teams[0].humanControl, 1);
}

TEST_F(ShellPrefs, RoundTripsAndTheAttractWordsByMode) {
  Prefs_SetDefaults();
  g_Game->gamePace = 2;
  g_Game->derbyLongestTable[3].windSpeed = 7.5f;
  g_SeasonOptionRecord.words[40] = 123;
  for (int i = 0; i < 5; ++i) g_Game->attractWords[i] = 10 + i;
  Prefs_Save();
  g_Game->gamePace = 0;
  g_Game->derbyLongestTable[3].windSpeed = 0;
  g_SeasonOptionRecord.words[40] = 0;
  for (int i = 0; i < 5; ++i) g_Game->attractWords[i] = 50 + i;
  ASSERT_EQ(Prefs_Load(1), 1);
  EXPECT_EQ(g_Game->gamePace, 2);
  EXPECT_EQ(g_Game->derbyLongestTable[3].windSpeed, 7.5f);
  EXPECT_EQ(g_SeasonOptionRecord.words[40], 123);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g_Game->attractWords[i], 50 + i);  // kept
  ASSERT_EQ(Prefs_Load(0), 1);
  EXPECT_EQ(g_Game->attractWords[0], 0);       // switch
  EXPECT_EQ(g_Game->attractWords[2], 120000);  // demo length
  EXPECT_EQ(g_Game->attractWords[3], 0);       // armed
  EXPECT_EQ(g_Game->attractWords[1], 11);      // the idle delay comes from the file
}

TEST_F(ShellPrefs, ShortAndLongFilesAreReadAsFarAsTheyGo) {
  Prefs_SetDefaults();
  g_Game->teams[1].wins = 77;
  g_Game->gamePace = 2;
  Prefs_Save();
  std::ifstream in(PREFS_FILE_NAME, std::ios::binary);
  std::vector<uint8_t> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(whole.size(), static_cast<size_t>(PREFS_FILE_BYTES));
  // Cut inside the playoff options: both teams are read, the rest stays.
  WriteFile(PREFS_FILE_NAME, std::vector<uint8_t>(whole.begin(), whole.begin() + 34900));
  g_Game->teams[1].wins = 0;
  g_Game->gamePace = 1;
  ASSERT_EQ(Prefs_Load(1), 1);
  EXPECT_EQ(g_Game->teams[1].wins, 77);
  EXPECT_EQ(g_Game->gamePace, 1);
  // Bytes past the end are ignored.
  std::vector<uint8_t> longer = whole;
  longer.resize(whole.size() + 500, 0xEE);
  WriteFile(PREFS_FILE_NAME, longer);
  ASSERT_EQ(Prefs_Load(1), 1);
  EXPECT_EQ(g_Game->gamePace, 2);
}

TEST_F(ShellPrefs, AWriteCutShortLeavesTheLastFileWhole) {
  Prefs_SetDefaults();
  g_Game->gamePace = 2;
  Prefs_Save();
  g_Game->gamePace = 0;
  {
    FileSizeLimit cut(4096);
    Prefs_Save();
  }
  EXPECT_EQ(FileSize(), PREFS_FILE_BYTES);
  EXPECT_EQ(access("exPrefs.bin.tmp", F_OK), -1);
  ASSERT_EQ(Prefs_Load(1), 1);
  EXPECT_EQ(g_Game->gamePace, 2);
}

TEST_F(ShellPrefs, ATornFileIsReportedAndTheDefaultsAreUsed) {
  for (size_t bytes : {size_t{0}, size_t{100}}) {
    SCOPED_TRACE(bytes);
    WriteFile(PREFS_FILE_NAME, std::vector<uint8_t>(bytes, 0));
    g_Game->scheduledInnings = 0;
    g_SeasonOptionRecord.words[1] = 0;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Prefs_Load(0), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("\"exPrefs.bin\" is cut short (" + std::to_string(bytes) + " of 38004 bytes)"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;  // one line
    EXPECT_EQ(g_Game->scheduledInnings, 9);
    EXPECT_EQ(g_SeasonOptionRecord.words[1], 162);
  }
}

TEST_F(ShellPrefs, AnUnwritableFolderGivesTheDefaults) {
  Prefs_SetDefaults();
  std::remove(PREFS_FILE_NAME);
  ASSERT_EQ(std::system("mkdir -p exPrefs.bin"), 0);  // a folder where the file would go
  Prefs_Save();
  EXPECT_EQ(Prefs_Load(0), 0);
}

}  // namespace
