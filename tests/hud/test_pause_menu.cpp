// The pause menus run on the overlay fixture's scene: the game's menu and
// its ways out, the sub-menus with their levels and options, the quit, the
// network leave and the stadium view's free camera.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/api/sound.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/input.h"
#include "engine/api/gfx_options.h"
#include "engine/api/replay_unit.h"
#include "hud/api/hud.h"
#include "hud/api/pause.h"
#include "ai/defense.h"
#include "hud/manage_menu.h"
#include "hud/hud_groups.h"
#include "engine/api/ballpark_scene.h"
#include "engine/scene_handles.h"
#include "engine/scene_tree.h"
#include "hud/pause_menu.h"
#include "hud/pause_options.h"
#include "audio/api/audio_engine.h"
#include "hud/pause_view.h"
#include "hud_fixture.h"
#include "net/api/net.h"
#include "platform/clock.h"

namespace {

// One recorded play call. RecordPlay keeps only the table and the sample and drops the other three
// arguments, so the tests can't check those.
struct Played {
  int table, sample;
};
// Global because kSound takes a plain function pointer, which can't carry a test object. It grows
// until cleared, so a test clears it right before the step whose sounds it counts.
std::vector<Played> g_played;
void RecordPlay(int table, int sample, int, const Vec3*, float) { g_played.push_back({table, sample}); }
const SoundOps kSound = {RecordPlay, nullptr, nullptr, nullptr};

// A handle that doesn't resolve to a node gives -1, so a missing node fails a check for shown (1)
// as well as one for hidden (0).
int Visible(EngineHandle h) {
  ObjectNode* n = static_cast<ObjectNode*>(Handle_Get(h, HANDLE_KIND_NODE));
  return n != nullptr ? n->visible : -1;
}

// Each comparison adds 0 or 1, so the result is how often this exact table and sample pair played
// since the last clear.
int Count(int table, int sample) {
  int n = 0;
  for (const Played& p : g_played) n += p.table == table && p.sample == sample;
  return n;
}

class PauseMenuTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    g_Flow = FlowGlobals{};
    Input_Reset();
    MousePtr_ResetState();
    GfxOpts_SetDefaults(&g_GfxOptionWords);
    g_Pause = PauseState{0, 0, 0, 0, -1, nullptr};
    Pause_InstallModule();
    Sound_Install(&kSound);
    g_played.clear();
    PauseMenu_MakeArt();
    // The starting values that later tests count from: pace 1 reads "Game Pace: Normal", and
    // volume 5 leaves room to step both ways within 0 to 9.
    g_Game->gamePace = 1;
    Replay_SetAutoMode(REPLAY_AUTO_FEW);
    for (int& v : g_Game->volumeLevels) v = 5;
  }
  void TearDown() override {
    // The art goes before HudTest::TearDown, while the fixture it was made on still stands.
    PauseArt_Free();
    Pause_Install(nullptr);
    Sound_Install(nullptr);
    MousePtr_ResetState();
    HudTest::TearDown();
  }
  // The first step of the Pause state from Menus.
  void EnterPause() {
    g_Game->playState = PS_PAUSE;
    // The state the game resumes to: a plain leave sets nextPlayState back to this PS_MENUS.
    g_Game->prevPlayState = PS_MENUS;
    g_Game->nextPlayState = PS_PAUSE;
    // Marks the tick as the first of the state, the one that opens the menu. It is cleared after
    // the tick so that a later Pause_Tick counts as a continuing step.
    g_Game->stateChanged = 1;
    ASSERT_EQ(Pause_Tick(), 0);
    g_Game->stateChanged = 0;
    // A failed ASSERT here returns from this helper only; the calling test goes on.
    ASSERT_EQ(g_Pause.open, &g_PauseMenu);
  }
  // Steps down only, so a lower item is reached by wrapping past the end. A menu must be open and
  // the item must be one its cursor can reach, or the loop doesn't end.
  void CursorTo(int item) {
    while (g_Pause.open->cursor != item) PauseMenu_Run(PAUSE_CMD_DOWN);
  }
  void Choose(int item) {
    CursorTo(item);
    PauseMenu_Run(PAUSE_CMD_SELECT);
  }
  // Both halves are needed: the menu is closed and the umpire's call is up. The call text outlasts
  // a leave, so tests that leave more than once reset it to HUD_CALL_NONE before checking again.
  static bool Left() { return g_Pause.open == nullptr && g_Hud.callText.index == CALL_PLAY_BALL; }
  static bool FileExists(const char* name) {
    FILE* f = std::fopen(name, "rb");
    if (f != nullptr) std::fclose(f);
    return f != nullptr;
  }
};

// The stadium view and a requested replay keep the pointer hidden; it shows
// again with the menu.
TEST_F(PauseMenuTest, ThePointerStaysHiddenDuringTheStadiumViewAndAReplayRequest) {
  EnterPause();
  Choose(3);  // View Stadium
  ASSERT_EQ(g_Pause.viewActive, 1);
  // One region over a full 640 by 480 screen with an empty handler, so every pointer position used
  // below lies inside a region. The test pushes it itself and therefore pops it at the end.
  static const ClickRect kAll[1] = {{0, 0, 639, 479}};
  ClickRegion_Push(1, kAll, [](int, int) {});
  MousePtr_Move(MousePtr_Pack(100, 100));
  EXPECT_FALSE(MousePtr_IsVisible()) << "stadium view";
  // Dropped by hand so that the replay request is the only reason left for hiding the pointer.
  g_Pause.viewActive = 0;
  g_Flow.replayRequested = 1;
  PauseMenu_Tick();
  MousePtr_Move(MousePtr_Pack(110, 100));
  EXPECT_FALSE(MousePtr_IsVisible()) << "replay requested";
  g_Flow.replayRequested = 0;
  PauseMenu_Tick();
  MousePtr_Move(MousePtr_Pack(120, 100));
  EXPECT_TRUE(MousePtr_IsVisible());
  ClickRegion_Pop();
}

TEST_F(PauseMenuTest, ReturnToGameResumesWhereThePlayWasAndCallsPlayBallForTwoSeconds) {
  struct Case {
    int lineupChanged, next;
  };
  // With an unchanged lineup the game returns to the state before the pause; with a changed one it
  // goes to PS_PRE_AT_BAT instead, and the hidden message box must show again.
  for (Case c : {Case{0, PS_MENUS}, Case{1, PS_PRE_AT_BAT}}) {
    SCOPED_TRACE(c.lineupChanged);
    g_Flow.lineupChanged = c.lineupChanged;
    EnterPause();
    EXPECT_NE(ClickRegion_Top(), nullptr);
    EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[0]), "Return To Game");
    EXPECT_STREQ(HUD_LabelText(g_PauseArt.title), "Pause Menu");
    g_played.clear();
    HudArt_Show(Hud_Group(HUDG_MESSAGE_BOX), 0);  // as the messages stood hidden
    // No cursor move comes first: the menu opens on item 0, "Return To Game".
    EXPECT_EQ(PauseMenu_Run(PAUSE_CMD_SELECT), 0);
    EXPECT_EQ(g_Game->nextPlayState, c.next);
    EXPECT_EQ(Visible(Hud_Group(HUDG_MESSAGE_BOX)), c.next == PS_PRE_AT_BAT ? 1 : 0);
    EXPECT_EQ(g_Hud.callText.index, CALL_PLAY_BALL);
    EXPECT_FLOAT_EQ(g_Hud.callText.secondsLeft, 2.0f);
    EXPECT_EQ(Count(SOUND_TABLE_UMPIRE_CALLS, 0), 1);
    EXPECT_EQ(Count(0, SOUND_MENU_SELECT), 1);
    EXPECT_EQ(ClickRegion_Top(), nullptr);
    EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[0]), "");
  }
}

TEST_F(PauseMenuTest, EscInsideAnyPauseMenuLeavesAtOnceAndBackReturnsToThePauseMenu) {
  // The leave plays the refusal sample; the graphics menu's own close plays
  // it too, the audio and quit menus' closes the select sample.
  struct Case {
    int item;
    PauseMenuDesc* menu;
    const char* title;
    int refusals, selects;
  };
  const Case cases[] = {{8, &g_AudioMenu, "Audio Options", 1, 1},
                        {9, &g_GraphicsMenu, "Graphics Options", 2, 0},
                        {10, &g_QuitMenu, "Are You Sure?", 1, 1},
                        {0, &g_PauseMenu, "Pause Menu", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EnterPause();
    // The last case has no sub-menu to enter, so its Esc is pressed in the pause menu itself.
    if (c.menu != &g_PauseMenu) {
      Choose(c.item);
      ASSERT_EQ(g_Pause.open, c.menu);
      EXPECT_STREQ(HUD_LabelText(g_PauseArt.title), c.title);
      EXPECT_EQ(c.menu->cursor, c.menu->initial);
      PauseMenu_Run(PAUSE_CMD_BACK);
      ASSERT_EQ(g_Pause.open, &g_PauseMenu);
      EXPECT_EQ(g_PauseMenu.cursor, c.item) << "the pause menu comes back with its cursor where it was";
      // Back has just closed the sub-menu, so it is opened again for Esc to be pressed inside it.
      Choose(c.item);
    }
    // Without this reset, the call left by the previous case would satisfy half of Left() before
    // anything happened.
    g_Hud.callText.index = HUD_CALL_NONE;
    g_played.clear();
    // Esc on the keyboard, through pad 0.
    Input_ScriptPress(0, PAD_PAUSE);
    // The update turns the scripted press into pad state, so it has to run between the script call
    // and the tick that reads it.
    Input_Update();
    EXPECT_EQ(Pause_Tick(), 0);
    EXPECT_TRUE(Left());
    EXPECT_EQ(g_Game->nextPlayState, PS_MENUS);
    EXPECT_EQ(Count(0, SOUND_MENU_REFUSE), c.refusals);
    EXPECT_EQ(Count(0, SOUND_MENU_SELECT), c.selects);
    EXPECT_EQ(ClickRegion_Top(), nullptr) << "every region list of the pause is popped";
  }
}

TEST_F(PauseMenuTest, ChangedGraphicsOptionsAreAppliedAndSavedOnceWhicheverWayThePauseEnds) {
  for (int viaEsc : {1, 0}) {
    SCOPED_TRACE(viaEsc);
    std::remove("gfxopts.bin");
    GfxOpts_SetDefaults(&g_GfxOptionWords);
    GfxOpts_Save();
    EnterPause();
    Choose(9);
    CursorTo(3);  // "Umpires: On"
    EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[3]), "Umpires: On");
    PauseMenu_Run(PAUSE_CMD_RIGHT);
    EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[3]), "Umpires: Off");
    // Removes the file again after the option has changed, so a file found from here on was
    // written by the pause closing.
    std::remove("gfxopts.bin");
    if (viaEsc) {
      PauseMenu_Run(PAUSE_CMD_CLOSE);
    } else {
      PauseMenu_Run(PAUSE_CMD_BACK);
      ASSERT_TRUE(FileExists("gfxopts.bin"));
      std::remove("gfxopts.bin");
      // Leaves through "Return To Game". The save happened when Back closed the sub-menu, so this
      // leave must not write again.
      Choose(0);
      EXPECT_FALSE(FileExists("gfxopts.bin")) << "already saved when the sub-menu closed";
      continue;
    }
    ASSERT_TRUE(Left());
    ASSERT_TRUE(FileExists("gfxopts.bin"));
    // Puts Umpires back to On in memory, so the 0 expected below can come only from the loaded
    // file.
    GfxOpts_SetDefaults(&g_GfxOptionWords);
    GfxOpts_Load();
    EXPECT_EQ(g_GfxOptionWords.words[GFXOPT_UMPIRES], 0);
    std::remove("gfxopts.bin");
    // A second leave with no change since the save must not write the file.
    PauseMenu_Leave();
    EXPECT_FALSE(FileExists("gfxopts.bin")) << "written once";
  }
}

TEST_F(PauseMenuTest, GraphicsValuesWrapAndTheViewportGoesFrom100To25) {
  struct Case {
    // item is the menu row and word the index of the option it edits; the two differ. Only the
    // sign of by matters, as it picks RIGHT or LEFT.
    int item, word, start, by, expected;
    const char* text;
  };
  // The viewport steps by 1 within 25 to 100, so 60 becomes 61 and 100 wraps to 25. The other rows
  // wrap from 0 back to 2, from 3 to 0 and from 1 to 0.
  const Case cases[] = {
      {5, GFXOPT_VIEWPORT, 100, 1, 25, "View Port Size: 25"},
      {5, GFXOPT_VIEWPORT, 25, -1, 100, "View Port Size: 100"},
      {5, GFXOPT_VIEWPORT, 60, 1, 61, "View Port Size: 61"},
      {0, GFXOPT_PLAYER_DETAIL, 0, -1, 2, "Player Quality: High"},
      {1, GFXOPT_SHADOWS, 3, 1, 0, "Shadow Quality: Off"},
      {4, GFXOPT_DETAIL, 1, 1, 0, "Sky Quality: Low"},
  };
  EnterPause();
  Choose(9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    g_GfxOptionWords.words[c.word] = c.start;
    CursorTo(c.item);
    // Cleared for each case, so the flag checked below must have been set by this step and not by
    // an earlier one.
    g_Pause.gfxChanged = 0;
    PauseMenu_Run(c.by > 0 ? PAUSE_CMD_RIGHT : PAUSE_CMD_LEFT);
    EXPECT_EQ(g_GfxOptionWords.words[c.word], c.expected);
    EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[c.item]), c.text);
    EXPECT_EQ(g_Pause.gfxChanged, 1);
  }
}

TEST_F(PauseMenuTest, VolumesStayWithin0To9AndOnlyAChangeSoundsAndSetsTheTables) {
  struct Case {
    int category, start, command, expected, sounds;
    int table;
  };
  // Volumes stop at their ends instead of wrapping: RIGHT at 9 and LEFT at 0 change nothing and
  // expect no sound. The last column is the sound table checked for the category, for example
  // table 26 for category 2.
  const Case cases[] = {
      {0, 9, PAUSE_CMD_RIGHT, 9, 0, 1}, {0, 0, PAUSE_CMD_LEFT, 0, 0, 1}, {0, 5, PAUSE_CMD_RIGHT, 6, 1, 1},
      {2, 1, PAUSE_CMD_LEFT, 0, 1, 26}, {6, 8, PAUSE_CMD_RIGHT, 9, 1, 25},
  };
  EnterPause();
  Choose(8);
  for (const Case& c : cases) {
    // Category and start level in one number: category 2 starting at 1 traces as 201, category 6
    // starting at 8 as 608.
    SCOPED_TRACE(c.category * 100 + c.start);
    g_Game->volumeLevels[c.category] = c.start;
    CursorTo(c.category);
    // Cleared after the cursor has moved, so only the volume command's own sounds are counted.
    g_played.clear();
    PauseMenu_Run(c.command);
    EXPECT_EQ(g_Game->volumeLevels[c.category], c.expected);
    EXPECT_EQ(Count(0, SOUND_MENU_MOVE), c.sounds);
    // Checked in the cases without a change too: after LEFT at 0, table 1 must stand at -10000.
    EXPECT_EQ(g_SoundTableVolume[c.table], Audio_LevelAttenuation(c.expected));
    char text[64];
    std::snprintf(text, sizeof text, "%s = %d", AudioMenu_CategoryName(c.category), c.expected);
    EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[c.category]), text);
  }
  EXPECT_EQ(Audio_LevelAttenuation(0), -10000);
  EXPECT_EQ(Audio_LevelAttenuation(9), 0);
  // The rows used above are 0 to 6; an index past them gives a fixed text instead of reading
  // beyond the names.
  EXPECT_STREQ(AudioMenu_CategoryName(7), "Error");
}

TEST_F(PauseMenuTest, YesQuitGameEndsTheGameOfTheRunningKindAndNoGoesBack) {
  for (int derby : {0, 1}) {
    SCOPED_TRACE(derby);
    g_Game->gameType = derby;
    // Entered by hand because EnterPause insists on g_PauseMenu, while game type 1 opens the derby
    // menu.
    g_Game->playState = PS_PAUSE;
    g_Game->stateChanged = 1;
    Pause_Tick();
    g_Game->stateChanged = 0;
    ASSERT_EQ(g_Pause.open, derby ? &g_DerbyPauseMenu : &g_PauseMenu);
    // Quit is the last row of both menus, so count - 1 finds it: 10 in the game's menu, 4 in the
    // derby's.
    Choose(g_Pause.open->count - 1);
    ASSERT_EQ(g_Pause.open, &g_QuitMenu);
    EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[1]), "No, Don't Quit");
    PauseMenu_Run(PAUSE_CMD_SELECT);  // the cursor starts on "No"
    ASSERT_EQ(g_Pause.open, derby ? &g_DerbyPauseMenu : &g_PauseMenu);
    Choose(g_Pause.open->count - 1);
    PauseMenu_Run(PAUSE_CMD_UP);
    // The return value tells the caller that the game ends: 1 here, against 0 when "Return To
    // Game" resumes play.
    EXPECT_EQ(PauseMenu_Run(PAUSE_CMD_SELECT), 1);
    EXPECT_EQ(derby ? g_Flow.derbyQuitRequested : g_Flow.quitRequested, 1);
    EXPECT_EQ(ClickRegion_Top(), nullptr);
    // Both requests and the open menu are reset by hand so that the derby round starts clean.
    g_Flow.quitRequested = g_Flow.derbyQuitRequested = 0;
    g_Pause.open = nullptr;
  }
}

TEST_F(PauseMenuTest, TheDerbyMenuHasFiveItemsAndBackOnItsEndsLeaves) {
  g_Game->gameType = 1;
  g_Game->playState = PS_PAUSE;
  g_Game->stateChanged = 1;
  Pause_Tick();
  g_Game->stateChanged = 0;
  ASSERT_EQ(g_Pause.open, &g_DerbyPauseMenu);
  EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[4]), "Quit Game");
  EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[5]), "");
  // One step up from the first item wraps to the last, index 4.
  PauseMenu_Run(PAUSE_CMD_UP);
  EXPECT_EQ(g_DerbyPauseMenu.cursor, 4);
  PauseMenu_Run(PAUSE_CMD_BACK);
  EXPECT_TRUE(Left());
}

TEST_F(PauseMenuTest, AutoReplaysAndGamePaceStepAndWrapFromTheMenuAndTheMouse) {
  EnterPause();
  CursorTo(7);
  EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[7]), "Game Pace: Normal");
  // The pace has three values, so two steps right from 1 go through 2 and wrap to 0. The left
  // click below then wraps from 0 back to 2.
  PauseMenu_Run(PAUSE_CMD_RIGHT);
  PauseMenu_Run(PAUSE_CMD_RIGHT);
  EXPECT_EQ(g_Game->gamePace, 0);
  EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[7]), "Game Pace: Slow");
  PauseMenu_Click(7, CLICK_LEFT);  // left button: previous
  EXPECT_EQ(g_Game->gamePace, 2);
  // One step forward and two back: a net step back from the REPLAY_AUTO_FEW set in SetUp.
  PauseMenu_Click(6, CLICK_RIGHT);
  PauseMenu_Click(6, CLICK_LEFT);
  PauseMenu_Click(6, CLICK_LEFT);
  EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[6]), "Auto Replays: HRs Only");
  // A network slave neither steps the pace nor plays a sound.
  g_Game->networkGame = 1;
  g_played.clear();
  PauseMenu_Click(7, CLICK_RIGHT);
  EXPECT_EQ(g_Game->gamePace, 2);
  EXPECT_TRUE(g_played.empty());
}

TEST_F(PauseMenuTest, ANetworkLeaveGoesThroughTheHandshake) {
  struct Case {
    int master, source, next, source2;
  };
  // A slave stays in PS_PAUSE. A master whose pause came from source 4 goes to PS_REMOTE_PAUSE,
  // and the source becomes 1. A master paused from source 0 starts the synch at once.
  const Case cases[] = {{0, 0, PS_PAUSE, 0}, {1, 4, PS_REMOTE_PAUSE, 1}, {1, 0, PS_SYNCH, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.master * 10 + c.source);
    g_Game->networkGame = 1;
    g_Game->networkMaster = c.master;
    g_Game->pauseSource = c.source;
    EnterPause();
    g_Hud.callText.index = HUD_CALL_NONE;
    PauseMenu_Run(PAUSE_CMD_SELECT);
    EXPECT_EQ(g_Game->nextPlayState, c.next);
    EXPECT_EQ(g_Game->pauseSource, c.source2);
    EXPECT_NE(g_Hud.callText.index, CALL_PLAY_BALL) << "play resumes when the handshake completes";
    if (c.next == PS_SYNCH) {
      // The synch takes the place of the next state, so the state to resume is kept here until
      // both sides have met.
      EXPECT_EQ(g_Game->stateAfterSynch, PS_MENUS);
      EXPECT_EQ(g_Net.syncPoint, SYNC_PAUSE_END);
    }
    // Closes the pause without the handshake, so the next case can enter it afresh.
    PauseMenu_LeaveShort();
  }
}

TEST_F(PauseMenuTest, TheMenuIsDrawnInOneColumnWithTheCursorItemHighlighted) {
  EnterPause();
  CursorTo(2);
  Clock_AdvanceMs(600);  // past the half-second fade-in
  Pause_Tick();
  Render();
  // Optional picture for looking at by eye; with the variable unset nothing is written, and the
  // checks are the same either way.
  if (const char* out = std::getenv("HUD_FRAME_DIR")) WriteFrame(std::string(out) + "/pause_menu.bmp");
  // Measured from the screen's centre: at 640 by 480, x is 228 and title is 117. The area counted
  // below holds 180 x 20 = 3600 pixels, of which more than 500 must be near navy, leaving room for
  // the title's letters.
  const int x = Hud_Width() / 2 - 92, title = Hud_Height() / 2 - 123;
  // The stand-in title panel is navy; the highlighted item is white, the
  // others grey, the disabled alignment item darker.
  EXPECT_GT(CountNear(x - 6, title - 4, 180, 20, 0x14286E, 24), 500);
  EXPECT_EQ(g_PauseMenu.cursor, 2);
  // The cursor rests on item 2 although it is disabled, so disabled rows are not skipped.
  EXPECT_EQ(PauseMenu_ItemEnabled(2), 0);
  // A network game disables the stadium view and the pace; being the master gives the pace back.
  g_Game->networkGame = 1;
  EXPECT_EQ(PauseMenu_ItemEnabled(3), 0);
  EXPECT_EQ(PauseMenu_ItemEnabled(7), 0);
  g_Game->networkMaster = 1;
  EXPECT_EQ(PauseMenu_ItemEnabled(7), 1);
}

TEST(PauseView, TheFreeCameraStaysAtMost200FeetUpAndInsideTheWall) {
  // Keyboard layout: forward 0x20, slide 0x40, widen 0x100000.
  PauseViewCamera cam = {0.0f, 199.0f, 0.0f, 0.0f, 90.0f, 40.0f};
  PauseViewInput up = {0x40 | PAD_UP, LAYOUT_KEYBOARD, 1.0f, nullptr};
  PauseView_Step(&up, &cam);
  EXPECT_FLOAT_EQ(cam.y, 200.0f);
  EXPECT_FLOAT_EQ(cam.pitch, 90.0f) << "sliding does not turn";
  // Twenty seconds of sliding down would go far below the field; the height stops at 1 foot.
  PauseViewInput down = {0x40 | PAD_DOWN, LAYOUT_KEYBOARD, 20.0f, nullptr};
  PauseView_Step(&down, &cam);
  EXPECT_FLOAT_EQ(cam.y, 1.0f);

  // The wall of this test stands at x = 50: a move across it is refused,
  // while turning and zooming still apply.
  auto wall = [](float x, float, float) { return x < 50.0f ? 1 : 0; };
  PauseViewCamera near = {45.0f, 10.0f, 0.0f, 90.0f, 90.0f, 40.0f};
  // Half a second forward at heading 90 is 10 feet, from x = 45 to about 55 and so across the
  // wall. The turn still adds 15 degrees (30 a second) and the zoom 4 (8 a second).
  PauseViewInput push = {0x20 | 0x100000 | PAD_LEFT, LAYOUT_KEYBOARD, 0.5f, wall};
  PauseView_Step(&push, &near);
  EXPECT_FLOAT_EQ(near.x, 45.0f);
  EXPECT_FLOAT_EQ(near.yaw, 105.0f);
  EXPECT_FLOAT_EQ(near.fov, 44.0f);
  // Forward along the heading inside the wall moves 20 ft/s; fast is x4.
  PauseViewCamera open = {0.0f, 10.0f, 0.0f, 0.0f, 90.0f, 40.0f};
  // 0x10 is the fast button: 20 ft/s x 4 x 0.5 s = 40 feet, all along z at heading 0.
  PauseViewInput fwd = {0x20 | 0x10, LAYOUT_KEYBOARD, 0.5f, wall};
  PauseView_Step(&fwd, &open);
  EXPECT_NEAR(open.z, 40.0f, 1e-3);
  EXPECT_NEAR(open.y, 10.0f, 1e-3);
  EXPECT_EQ(PauseView_ExitButton(LAYOUT_GRIP), 0x80u);
}

}  // namespace

namespace {

// The alignment editor from the pause: only for a player who fields and
// controls his side; it edits the same word as the manage menus' editor
// and goes back to the pause menu where its cursor was.
TEST_F(PauseMenuTest, DefensiveAlignmentEditsTheFieldersWordAndGoesBackToThePauseMenu) {
  struct Case {
    int human, padSide, opens;
  } cases[] = {{0, 1, 0}, {1, 0, 0}, {1, 1, 1}};
  // Side 0 bats, so team 1 fields. The editor opens only when team 1 is under human control and
  // pad 0, the pad that paused, is on side 1.
  for (Case c : cases) {
    SCOPED_TRACE(std::to_string(c.human) + "/" + std::to_string(c.padSide));
    g_Game->battingSide = 0;
    g_Game->teams[1].humanControl = c.human;
    g_Game->pauseSource = 0;
    g_Pads[0].side = c.padSide;
    // Starts from a zero word, so any non-zero value after the step right comes from the editor.
    ManageMenu_StoreAlignment(0);
    EnterPause();
    g_played.clear();
    Choose(2);
    if (!c.opens) {
      EXPECT_EQ(g_Pause.open, &g_PauseMenu);
      EXPECT_EQ(Count(0, SOUND_MENU_REFUSE), 1);
      PauseMenu_Run(PAUSE_CMD_CLOSE);
      continue;
    }
    ASSERT_EQ(g_Pause.open, &g_AlignPauseMenu);
    EXPECT_STREQ(HUD_LabelText(g_PauseArt.title), "Defensive Alignments");
    EXPECT_EQ(g_AlignPauseMenu.cursor, 0);
    // Copied because the step changes the label, and the old text is needed for the comparison.
    char before[64];
    std::snprintf(before, sizeof before, "%s", HUD_LabelText(g_PauseArt.items[0]));
    PauseMenu_Run(PAUSE_CMD_RIGHT);
    EXPECT_NE(ManageMenu_Alignment(), 0u);
    EXPECT_STRNE(HUD_LabelText(g_PauseArt.items[0]), before);
    const uint32_t word = ManageMenu_Alignment();
    CursorTo(6);
    PauseMenu_Run(PAUSE_CMD_SELECT);  // the hold-runner toggle
    // The exclusive or demands that the toggle flips only the hold-runner bits and keeps the
    // alignment chosen a moment ago.
    EXPECT_EQ(ManageMenu_Alignment(), word ^ ALIGN_HOLD_RUNNER);
    EXPECT_STREQ(HUD_LabelText(g_PauseArt.items[8]), "Done");
    PauseMenu_Run(PAUSE_CMD_BACK);
    EXPECT_EQ(g_Pause.open, &g_PauseMenu);
    EXPECT_EQ(g_PauseMenu.cursor, 2);
    PauseMenu_Run(PAUSE_CMD_CLOSE);
    EXPECT_TRUE(Left());
  }
  ManageMenu_StoreAlignment(0);
}

}  // namespace

namespace {

// The game's start makes the pause art before the overlay set takes the
// ballpark load's groups and fonts: the art takes them itself.
TEST_F(PauseMenuTest, TheArtIsMadeOnTheBallparkLoadsGroupsBeforeTheOverlaysTakeThem) {
  // Copies, not references: both global sets are overwritten below and restored from these.
  const HudOverlayGroups fixture = *Hud_Groups();
  const HudGroupTable saved = g_HudGroups;
  // Frees the art SetUp made while its own groups are still in place.
  PauseArt_Free();
  g_HudGroups.root = fixture.group[HUDG_ROOT];
  // Only the root, the pause menu group and the in-game font stay valid, so the art can't lean on
  // any other group of the load.
  for (EngineHandle& h : g_HudGroups.groups) h = ENGINE_HANDLE_NONE;
  g_HudGroups.groups[HUD_GROUP_PAUSE_MENU] = fixture.group[HUDG_PAUSE_MENU];
  g_HudGroups.inGameFont = fixture.inGameFont;
  HudOverlayGroups none = fixture;
  for (EngineHandle& h : none.group) h = ENGINE_HANDLE_NONE;
  none.inGameFont = none.umpireFont = ENGINE_HANDLE_NONE;
  Hud_UseGroups(&none);
  PauseMenu_MakeArt();
  EXPECT_EQ(g_PauseArt.created, 1);
  EXPECT_NE(g_PauseArt.title, nullptr);
  PauseArt_Free();
  g_HudGroups = saved;
  Hud_UseGroups(&fixture);
  // Makes the art again on the restored groups, so TearDown finds the same state as after any
  // other test.
  PauseMenu_MakeArt();
}

}  // namespace
