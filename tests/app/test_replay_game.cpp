// Whole seeded games on screen (not headless) with the instant replay
// installed, stepped by the LOGIC callback as the program steps them: the
// automatic replays are recorded, played back and left, and the game must
// end exactly as the same seed ends with no replay at all. The automatic
// level is "HRs Only", which asks for no random draw of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/logic.h"
#include "app/shell.h"
#include "core/actor.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_reset.h"
#include "core/game_start.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/timer.h"
#include "engine/api/replay.h"
#include "engine/api/replay_unit.h"
#include "hud/api/pause.h"
#include "hud/pause_menu.h"
#include "core/input.h"
#include "platform/input_devices.h"
#include "league/game_log.h"
#include "league/season.h"
#include "platform/clock.h"
#include "tests/support/game_kit.h"

namespace {

constexpr int kStepLimit = 200000;

struct GameEnd {
  int ended = 0;
  int runs[2] = {0, 0};
  std::string box;
  int replays = 0;      // playbacks entered
  int exitsChecked = 0;  // exits whose placement was checked
  std::string misplaced;  // the first actor Replay_Exit left elsewhere
};

GameEnd* s_end = nullptr;

// The keyboard of a player watching the game, pressed by a step script.
uint8_t s_keys[INPUT_DRIVER_KEYS];
int KeysOpen() { return 1; }
void KeysClose() {}
int NoJoysticks() { return 0; }
int NoJoystickName(int, char*, int) { return 0; }
int NoJoystickCaps(int, JoystickCaps* out) {
  *out = JoystickCaps{};
  return 0;
}
int ReadKeys(uint8_t keys[INPUT_DRIVER_KEYS]) {
  std::memcpy(keys, s_keys, INPUT_DRIVER_KEYS);
  return 1;
}
int NoJoystick(int, JoystickState* out) {
  *out = JoystickState{};
  return 0;
}
const InputDriver kKeyboardOnly = {"keys", KeysOpen, KeysClose, NoJoysticks, NoJoystickName,
                                   NoJoystickCaps, ReadKeys, NoJoystick};

// What the player did and saw, step by step.
struct PauseScript {
  int phase = 0;
  int wait = 0;  // steps left before the next key
  int paused = 0, menuShown = 0, replayed = 0, resumed = 0;
  int stepsAfter = 0;  // game steps in the pause after the select
};
PauseScript s_script;

// One key down for one step, then up for one: a press each second step.
void Tap(int key) {
  std::memset(s_keys, 0, sizeof s_keys);
  if (s_script.wait > 0) {
    s_script.wait--;
    return;
  }
  s_keys[key] = 1;
  s_script.wait = 3;
}

// Esc in the third inning, down to "Instant Replay", select; after the
// playback Esc leaves the pause for play if it still stands.
void PauseForReplay() {
  PauseScript& p = s_script;
  const GameState* g = g_Game;
  switch (p.phase) {
    case 0:
      std::memset(s_keys, 0, sizeof s_keys);
      if (g->inning >= 3 && g->playState == PS_MENUS) {
        Tap(KEY_ESCAPE);
        p.phase = 1;
      }
      break;
    case 1:
      std::memset(s_keys, 0, sizeof s_keys);
      if (g->playState == PS_PAUSE && g_Pause.open == &g_PauseMenu) {
        p.paused = 1;
        p.menuShown = g_PauseMenu.cursor == 0;
        p.phase = 2;
      }
      break;
    case 2:
      if (g_Pause.open == &g_PauseMenu && g_PauseMenu.cursor == 4) {
        p.wait = 0;
        Tap(KEY_RETURN);
        p.phase = 3;
      } else {
        Tap(KEY_DOWN);
      }
      break;
    case 3:
      // The playback's ticks are no game steps: counting only the others
      // keeps the pause as long in game steps with or without a recording.
      std::memset(s_keys, 0, sizeof s_keys);
      if (g->replayPlaying) {
        p.replayed = 1;
        break;
      }
      if (++p.stepsAfter >= 8) p.phase = 4;
      break;
    case 4:
      if (g->playState != PS_PAUSE) {
        std::memset(s_keys, 0, sizeof s_keys);
        p.resumed = 1;
        p.phase = 5;
      } else {
        Tap(KEY_ESCAPE);
      }
      break;
    default:
      std::memset(s_keys, 0, sizeof s_keys);
  }
}

// The module's own exit, then a look at where it left actors 0-12.
void WatchedExit() {
  ReplayUnit_Exit();
  if (s_end == nullptr) return;
  s_end->exitsChecked++;
  for (int a = 0; a < REPLAY_SAVED_ACTORS; a++) {
    const ReplayActorSave& s = g_Replay.saved[a];
    if (!s.active || !s_end->misplaced.empty()) continue;
    const Vec3* anchor = Actor_GetAnchorPos(a);
    bool same = std::fabs(anchor->x - s.anchor.x) < 1e-4f && std::fabs(anchor->z - s.anchor.z) < 1e-4f &&
                std::fabs(Actor_GetHeading(a) - s.heading) < 1e-4f && Actor_GetTask(a) == s.task &&
                Actor_GetActive(a) == 1 && Actor_GetPlayer(a) == s.player;
    if (!same) s_end->misplaced = "actor " + std::to_string(a);
  }
}

const ReplayOps kWatchedOps = {
    ReplayUnit_RecordFrame, ReplayUnit_StopRecording, ReplayUnit_SnapshotPlayStart, ReplayUnit_IsEmpty,
    ReplayUnit_ResetForGame, ReplayUnit_IsWorthAuto, ReplayUnit_ChooseAuto, ReplayUnit_PickControlPad,
    ReplayUnit_SetController, ReplayUnit_SetPlayFlag, ReplayUnit_GetFrame, ReplayUnit_SetFrame,
    ReplayUnit_GetBallPosition, ReplayUnit_GetBallOrientation, ReplayUnit_Enter, ReplayUnit_Tick, WatchedExit,
};

std::string ReadFile(const char* name) {
  std::ifstream in(name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ReplayGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char here[4096] = "";
    if (getcwd(here, sizeof here) != nullptr) home_ = here;
    kit_ = new TempDir();
    ASSERT_EQ(GameKit_Write(kit_->path().c_str()), 1);
    ASSERT_TRUE(Path_SetCurrentDir(kit_->path().c_str()));
    Math_InitTrigTables();
    season_ = new Season{};
    ASSERT_EQ(Season_LoadSlot(season_, "Stats/Rom/Demo"), 1);
  }
  static void TearDownTestSuite() {
    StatsDB_FreeAll();
    if (season_ != nullptr) Season_Free(season_);
    delete season_;
    season_ = nullptr;
    delete kit_;
    kit_ = nullptr;
    if (!home_.empty()) Path_SetCurrentDir(home_.c_str());
  }
  void SetUp() override { ASSERT_TRUE(Path_SetCurrentDir(kit_->path().c_str())); }
  void TearDown() override {
    Replay_Install(nullptr);
    s_end = nullptr;
    g_Flow = FlowGlobals{};
    Shell_Reset();
  }

  // One game of the seed on screen, with or without the replay at
  // the given automatic level, stepped by the LOGIC callback to its end.

 public:
  enum Recorder { NO_REPLAY, REPLAY_MODULE, WATCHED_MODULE };
  static GameEnd Play(long seed, Recorder recorder, int autoLevel, void (*script)() = nullptr) {
    GameEnd end;
    s_end = &end;
    if (recorder == REPLAY_MODULE)
      Replay_InstallModule();
    else
      Replay_Install(recorder == WATCHED_MODULE ? &kWatchedOps : nullptr);
    std::remove("BoxScore.txt");
    EXPECT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    GameReset_All();
    Random_SetSeed(RANDOM_GAME, seed);
    Random_SetSeed(RANDOM_SOUND, seed + 1);
    int teams[2] = {1, 0};
    EXPECT_EQ(Season_SetupGame(g_Game, season_, teams, GAME_KIND_EXHIBITION), 1);
    g_Game->replayMirror = autoLevel;
    Clock_UseManual(1000);
    Timer_InitAll();
    Engine_CreateLogicTimers();
    g_Flow.headless = 0;
    g_Flow.noGameFiles = 0;
    Ballpark_Setup(g_Game);
    Game_Start();
    if (script != nullptr) {
      std::memset(s_keys, 0, sizeof s_keys);
      s_script = PauseScript{};
      Input_Reset();
      InputDevices_UseDriver(&kKeyboardOnly);
      Input_OpenDevices();
      Input_RecognisePads();
      Pause_InstallModule();
    }
    g_Shell.appState = APP_STATE_GAME;
    g_Shell.logicCommand = LOGIC_NEW_GAME;
    g_Shell.logicStepResult = FLOW_CONTINUE;
    int wasPlaying = 0;
    for (int step = 0; step < kStepLimit && g_Shell.appState == APP_STATE_GAME; step++) {
      Clock_AdvanceMs(33);
      if (script != nullptr) script();
      Timer_UpdateAll();
      if (g_Game->replayPlaying && !wasPlaying) end.replays++;
      wasPlaying = g_Game->replayPlaying;
    }
    end.ended = g_Shell.endReason == END_REASON_GAME_OVER ? 1 : 0;
    end.runs[0] = g_Game->runs[0];
    end.runs[1] = g_Game->runs[1];
    end.box = ReadFile("BoxScore.txt");
    GameLog_Discard();
    if (script != nullptr) {
      Pause_Install(nullptr);
      Input_Shutdown();
      Input_Reset();
      InputDevices_UseDriver(nullptr);
    }
    Timer_ClearAll();
    Clock_UseReal();
    // The actors point into the game record's rosters: they go with it.
    Actor_ClearAll();
    Game_FreeRecord();
    g_Flow = FlowGlobals{};
    Shell_Reset();
    s_end = nullptr;
    return end;
  }

  static TempDir* kit_;
  static Season* season_;
  static std::string home_;
};

TempDir* ReplayGame::kit_ = nullptr;
Season* ReplayGame::season_ = nullptr;
std::string ReplayGame::home_;

// Seeds whose games hold home runs, so that replays happen.
const long kSeeds[] = {17, 11, 23, 29};
// Seeds whose games hold replays an hour or more into the game, where the
// game time's rounding and the models' root motion after a replay used to
// set them apart from their twins innings later.
const long kLateSeeds[] = {5, 8, 40};

void ExpectSameEnds(const long* seeds, int n) {
  int replays = 0;
  for (int i = 0; i < n; i++) {
    long seed = seeds[i];
    SCOPED_TRACE(seed);
    GameEnd plain = ReplayGame::Play(seed, ReplayGame::NO_REPLAY, REPLAY_AUTO_HRS_ONLY);
    GameEnd shown = ReplayGame::Play(seed, ReplayGame::REPLAY_MODULE, REPLAY_AUTO_HRS_ONLY);
    ASSERT_EQ(plain.ended, 1);
    ASSERT_EQ(shown.ended, 1);
    EXPECT_EQ(plain.replays, 0);
    EXPECT_EQ(shown.runs[0], plain.runs[0]);
    EXPECT_EQ(shown.runs[1], plain.runs[1]);
    EXPECT_FALSE(plain.box.empty());
    EXPECT_EQ(shown.box, plain.box);
    replays += shown.replays;
  }
  EXPECT_GT(replays, 0);
}

TEST_F(ReplayGame, HomeRunReplaysLeaveTheGameToTheSameEnd) { ExpectSameEnds(kSeeds, 4); }

TEST_F(ReplayGame, EveryGameReachesTheSameEndAfterItsReplays) { ExpectSameEnds(kLateSeeds, 3); }

TEST_F(ReplayGame, LeavingAReplayPutsTheFieldBackWhereItStood) {
  // The first of the seeds whose game holds a home run (which seeds do
  // moves with the play).
  GameEnd shown;
  for (long seed : kSeeds) {
    shown = Play(seed, WATCHED_MODULE, REPLAY_AUTO_HRS_ONLY);
    ASSERT_EQ(shown.ended, 1);
    if (shown.replays > 0) break;
  }
  ASSERT_GT(shown.replays, 0);
  EXPECT_EQ(shown.exitsChecked, shown.replays);
  EXPECT_EQ(shown.misplaced, "");
}

// A player pauses the game, watches the last play again from the pause
// menu and goes back to play: the menu opens on "Return To Game", the
// playback runs, the game leaves the pause after it and plays to its end,
// and the same keys give the same game again. (A pause cannot leave the
// game as it would have been: the field lives on while the menu is up.)
TEST_F(ReplayGame, AnInstantReplayFromThePauseReturnsToPlayAndTheGameEnds) {
  const long seed = kSeeds[0];
  GameEnd first = Play(seed, REPLAY_MODULE, REPLAY_AUTO_NONE, PauseForReplay);
  ASSERT_EQ(first.ended, 1);
  EXPECT_EQ(s_script.paused, 1);
  EXPECT_EQ(s_script.menuShown, 1);
  EXPECT_EQ(s_script.replayed, 1);
  EXPECT_EQ(s_script.resumed, 1);
  EXPECT_EQ(first.replays, 1);
  EXPECT_FALSE(first.box.empty());
  GameEnd again = Play(seed, REPLAY_MODULE, REPLAY_AUTO_NONE, PauseForReplay);
  EXPECT_EQ(again.replays, 1);
  EXPECT_EQ(again.box, first.box);
}

}  // namespace
