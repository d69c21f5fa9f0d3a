/*
 * Runs the credits as a loop of two phases, one frame at a time through Credits_Frame. During the
 * parade two actor records step through four timed states and add to one shared paradeCount; at
 * 24, ChooseScript switches the actors off, sets the camera path and lets the text scroll through
 * textPhase. When the scroll passes its last line, RestartLoop puts the counters back for the next
 * parade. Credits_Begin has to come first, since it clears g_Credits and makes the panel and
 * labels; Credits_End frees them before the scene is unloaded.
 */
#include "app/credits.h"

#include <cstdio>
#include <cstring>

#include "app/engine_frame.h"
#include "app/game_app.h"
#include "app/prefs.h"
#include "app/shell.h"
#include "audio/audio_device.h"
#include "audio/audio_module.h"
#include "audio/sound_tables.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/input.h"
#include "engine/api/camera.h"
#include "engine/ballpark_frame.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/camera_rig.h"
#include "engine/camera_script_rig.h"
#include "engine/camscript.h"
#include "hud/hud_groups.h"
#include "hud/hud_label.h"
#include "league/season.h"
#include "league/sim.h"
#include "league/team_game.h"
#include "platform/window.h"

CreditsActor g_CreditsActors[2];
CreditsWords g_Credits;

const Vec3 CREDITS_PATH[CREDITS_PATH_POINTS] = {
    {140, 20, 110}, {230, 40, 120}, {290, 60, 30}, {225, 60, -30}, {90, 80, -30},  {-40, 80, 60}, {-40, 60, 180},
    {20, 40, 270},  {135, 80, 270}, {240, 100, 165}, {250, 80, 25}, {180, 60, -50}, {90, 40, 0},
};

namespace {
const float kWalkSpeed = 10.0f;       // ft/s toward -x and +z
const float kScrollStep = 1.0f / 30.0f;
const int kLabelChars = 48;
const Vec3 kBesideThePlate = {20.0f, 0.0f, -20.0f};
const Vec3 kHomePlate = {0.0f, 0.0f, 0.0f};
const float kFadeTop[5] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f};
const float kFadeBottom[5] = {0.99f, 0.8f, 0.6f, 0.4f, 0.2f};

// The credit text in two parts. The first pass starts at line 0 and shows
// both; later passes start at line 69, so that only the second part scrolls
// in. Each part begins after a screenful of blank lines, so the text always
// rises in from the bottom of the panel.
const char* const kPartOne[] = {
    "*vrnl",
    "A game of baseball",
    "",
    "*The vrnl team",
    "",
    "*Game engine",
    "The scene and render team",
    "",
    "*Baseball simulation",
    "The at-bat and fielding team",
    "",
    "*League and statistics",
    "The season team",
    "",
    "*Front end",
    "The screens team",
    "",
    "*Sound",
    "Effects synthesised by the data kit",
    "",
    "*Art made by the data kit",
    "Stadiums, skies and uniforms",
    "Players, faces and bats",
    "Overlays and fonts",
};
const char* const kPartTwo[] = {
    "*Camera work",
    "The camera rig and its scripts",
    "The shot director",
    "",
    "*Instant replay",
    "The replay ring and its controls",
    "",
    "*Players",
    "Invented clubs of the demo rosters",
    "Every name made up by the data kit",
    "",
    "*Network play",
    "The session and lobby team",
    "",
    "*Platform",
    "Window, sound and input layer",
    "Two graphics back-ends",
    "",
    "*Testing",
    "Seeded games played headless",
    "Pictures looked at frame by frame",
    "",
    "*Built with",
    "C++, CMake and Ninja",
    "",
    "*Thanks",
    "Everyone who played the test builds",
    "",
    "",
    "*vrnl",
    "Thank you for playing",
};
enum { kPartTwoStart = CREDITS_RESTART_FIRST_LINE + CREDITS_VISIBLE_LINES };
// One screenful past the last first line, so every visible line exists.
enum { kLineCount = CREDITS_LAST_FIRST_LINE + 1 + CREDITS_VISIBLE_LINES };
static_assert(CREDITS_VISIBLE_LINES + sizeof(kPartOne) / sizeof(kPartOne[0]) <= CREDITS_RESTART_FIRST_LINE,
              "the first part ends before the second pass begins");
static_assert(kPartTwoStart + sizeof(kPartTwo) / sizeof(kPartTwo[0]) <= kLineCount, "the text fits");

const char* s_lines[kLineCount];

void BuildLines() {
  // The first entry doubles as the built flag: it is null only before the first call. Every entry
  // then gets "", so ShowLine can read text[0] of any line.
  if (s_lines[0] != nullptr) return;
  for (const char*& line : s_lines) line = "";
  int at = CREDITS_VISIBLE_LINES;
  for (const char* line : kPartOne) s_lines[at++] = line;
  at = kPartTwoStart;
  for (const char* line : kPartTwo) s_lines[at++] = line;
}

PlayerRecord* RosterPlayer(int team, int index) {
  if (g_Game == nullptr || team < 0 || team > 1 || index < 0 || index >= TEAM_ROSTER) return nullptr;
  return &g_Game->teams[team].roster[index];
}

void PlaceBesideThePlate(const CreditsActor& r) {
  Actor_PlaceCreditsPlayer(r.actor, RosterPlayer(r.team, r.rosterIndex), &kBesideThePlate, 315.0f,
                           CREDITS_TASK_AT_PLACE);
}

// The walk on or off: a jog, or, for the visitors' fifth player after a
// click, a walk facing the other way.
void StartWalk(const CreditsActor& r) {
  // Any other walk that starts clears the click, so it counts only when it came after the last of
  // them. It stays set here, so the walk out can match the walk in.
  if (r.actor == 2 && r.rosterIndex == 4 && g_Credits.clicked != 0) {
    Actor_SetHeading(r.actor, 135.0f);
    Actor_SetNextTaskLocked(r.actor, CREDITS_TASK_WALK, 0.0f);
    return;
  }
  Actor_SetHeading(r.actor, 315.0f);
  Actor_SetNextTaskLocked(r.actor, CREDITS_TASK_JOG, 0.0f);
  g_Credits.clicked = 0;
}

// Both axes move at 10 ft/s, so two seconds cover 20 ft of each: from (20, -20) to the plate, and
// later on to (-20, 20).
void Walk(const CreditsActor& r, float dt) {
  Vec3 pos = *Actor_GetPos(r.actor);
  pos.x -= kWalkSpeed * dt;
  pos.z += kWalkSpeed * dt;
  Actor_SetPos(r.actor, &pos);
  Actor_SetAnchorPos(r.actor, &pos);
}

void NextState(CreditsActor& r) {
  switch (r.state) {
    case CREDITS_WAITING:
      // At 23 the other record is already on the 24th walk-out; without this test a 25th would
      // start and be cut off. The timer stays at 0, so the test repeats each frame.
      if (g_Credits.paradeCount + 1 >= CREDITS_WALKOUTS) return;
      r.state = CREDITS_WALKING_IN;
      r.timer = 2.0f;
      StartWalk(r);
      Actor_SetActive(r.actor, 1);
      return;
    case CREDITS_WALKING_IN:
      r.state = CREDITS_AT_PLATE;
      r.timer = 3.0f;
      Actor_SetHeading(r.actor, 225.0f);
      // The timer runs out on a frame boundary, a little off the plate; setting the exact position
      // keeps that error out of the walk back.
      Actor_SetPos(r.actor, &kHomePlate);
      Actor_SetAnchorPos(r.actor, &kHomePlate);
      Actor_SetNextTaskLocked(r.actor, CREDITS_TASK_BOW, 0.0f);
      // The announcer's name samples are not in the sound tables yet: the
      // credits table's call for the team plays alone.
      AudioEngine_Play(SOUND_TABLE_CREDITS_AUDIO, SOUND_CREDITS_TEAM_CHEER + r.team, 0, nullptr, 0.0f);
      return;
    case CREDITS_AT_PLATE:
      r.state = CREDITS_WALKING_OUT;
      r.timer = 2.0f;
      StartWalk(r);
      return;
    // CREDITS_WALKING_OUT comes here. The roster index moves on before the placing, so the actor
    // already is the next player when the wait ends.
    default:
      r.state = CREDITS_WAITING;
      r.timer = 4.0f;
      // A roster has 25 places: past the last the parade shows the first again.
      r.rosterIndex = (r.rosterIndex + 1) % TEAM_ROSTER;
      Actor_SetHeading(r.actor, 225.0f);
      PlaceBesideThePlate(r);
      Actor_SetActive(r.actor, 0);
      g_Credits.paradeCount++;
      return;
  }
}

void PrepareFlyOver() {
  Camera_SetPath(CREDITS_PATH, CREDITS_PATH_POINTS);
  Camera_SetPathTurnRate(3.0f);
  Camera_SetPathHeading(45.0f);
  Camera_SetPathClimb(90.0f);
  Camera_SetPathArrivalRadius(10.0f);
  Camera_SetDollySpeed(60.0f);
  Camera_SetPathMode(1);
}

// The parade script ends in a pause that holds its camera: a paused script
// no longer runs, so the next parade or the fly-over can take over.
int ScriptRuns() { return g_CamScript.running != 0 && g_CamScript.ended == 0 && g_CamScript.paused == 0; }

void ChooseScript() {
  if (g_Credits.paradeCount >= CREDITS_WALKOUTS) {
    Actor_SetActive(0, 0);
    Actor_SetActive(2, 0);
    // This function runs again whenever the fly-over's script has stopped; the flag keeps the path
    // to one setting per loop.
    if (g_Credits.pathPrepared == 0) {
      PrepareFlyOver();
      g_Credits.pathPrepared = 1;
    }
    CamScript_Start(CamScript_Get(CAMSCRIPT_K));
    g_Credits.textPhase = 1;
  }
  // At exactly 23 neither branch applies: the last walk-out finishes without a new parade script.
  if (g_Credits.paradeCount < CREDITS_WALKOUTS - 1) {
    CamScript_Start(CamScript_Get(CAMSCRIPT_L));
    g_Credits.textPhase = 0;
  }
}

void BlankText() {
  HudArt_Show(g_Credits.background, 0);
  for (HudLabel* label : g_Credits.labels) {
    HUD_LabelClear(label);
    HUD_LabelRefresh(label);
  }
}

void ShowLine(int i) {
  float alpha = Credits_BaseAlpha(i);
  if (alpha < 1.0f) {
    float lift = float(g_Credits.subLineOffset + 6) / 100.0f;
    alpha += i < CREDITS_VISIBLE_LINES / 2 ? lift : -lift;
    alpha = alpha < 0.0f ? 0.0f : alpha > 1.0f ? 1.0f : alpha;
  }
  const char* text = Credits_Line(g_Credits.firstLine + i);
  const int header = text[0] == '*';
  const float y = g_Credits.textTop + float(CREDITS_LINE_PITCH * i + g_Credits.subLineOffset + 8);
  g_Credits.lineAlpha[i] = alpha;
  g_Credits.lineY[i] = y;
  HudLabel* label = g_Credits.labels[i];
  if (label == nullptr) return;
  HUD_LabelSetText(label, header ? text + 1 : text);
  HUD_LabelSetColourAlpha(label, 1.0f, 1.0f, header ? 0.0f : 1.0f, alpha);
  int32_t width = 0;
  HUD_LabelGetWidth(label, &width);
  HUD_LabelSetPosition(label, g_Credits.textCentreX - float(width) / 2.0f, y);
  HUD_LabelRefresh(label);
}

// Called from inside the scroll loop: clearing textPhase ends that loop, and the stopped script
// makes the next frame choose the parade again.
void RestartLoop() {
  g_Credits.paradeCount = 0;
  g_Credits.pathPrepared = 0;
  g_Credits.firstLine = CREDITS_RESTART_FIRST_LINE;
  g_Credits.textPhase = 0;
  CamScript_Stop();
  Camera_SetPathMode(0);
  Credits_ResetActors(1);
}

// Draws first and moves afterwards, so offsets 13 down to 0 give 14 steps a line. The first pass
// starts at 14 and takes 192 * 14 + 1 = 2,689 steps, about 90 seconds; later ones take 123 * 14 =
// 1,722, about 57 seconds.
void ScrollStep() {
  HudArt_Show(g_Credits.background, 1);
  for (int i = 0; i < CREDITS_VISIBLE_LINES; ++i) ShowLine(i);
  g_Credits.scrollSteps++;
  if (--g_Credits.subLineOffset >= 0) return;
  // One pixel below the line pitch, so the next line takes the very next
  // pixel: the text never stands still for a step as it changes lines.
  g_Credits.subLineOffset = CREDITS_LINE_PITCH - 1;
  if (++g_Credits.firstLine > CREDITS_LAST_FIRST_LINE) RestartLoop();
}

void CreateTextObjects() {
  Hud_UseBallparkGroups();
  const EngineHandle parent = Hud_Group(HUDG_ROOT);
  const int width = Hud_Width() > 0 ? Hud_Width() : 640;
  const int height = Hud_Height() > 0 ? Hud_Height() : 480;
  // The panel picture is 320 x 300, centred.
  g_Credits.textCentreX = float(width) / 2.0f;
  g_Credits.textTop = float(height - 300) / 2.0f;
  g_Credits.background = ENGINE_HANDLE_NONE;
  for (HudLabel*& label : g_Credits.labels) label = nullptr;
  // Without an overlay group the labels stay null and the sequence still runs: ShowLine records
  // positions and alphas but draws no text.
  if (parent == ENGINE_HANDLE_NONE) return;
  BallparkScene_EnterFolder("Art/Overlays");
  HudArt_Sprite("credits_back", parent, 0, float(width - 320) / 2.0f, g_Credits.textTop, &g_Credits.background);
  BallparkScene_EnterFolder("");
  const EngineHandle font = Hud_Groups()->inGameFont;
  for (int i = 0; i < CREDITS_VISIBLE_LINES; ++i) {
    if (HUD_LabelCreate(font, parent, kLabelChars, g_Credits.textCentreX, g_Credits.textTop, 1.0f, 1.0f, 1.0f,
                        &g_Credits.labels[i]) != 0)
      g_Credits.labels[i] = nullptr;
  }
}

void DestroyTextObjects() {
  HudArt_Free(&g_Credits.background);
  for (HudLabel*& label : g_Credits.labels) HUD_LabelFree(&label);
}
}  // namespace

const char* Credits_Line(int i) {
  BuildLines();
  return i >= 0 && i < kLineCount ? s_lines[i] : "";
}

int Credits_LineCount() { return kLineCount; }

float Credits_BaseAlpha(int i) {
  if (i >= 0 && i < 5) return kFadeTop[i];
  const int fromEnd = i - (CREDITS_VISIBLE_LINES - 5);
  if (fromEnd >= 0 && fromEnd < 5) return kFadeBottom[fromEnd];
  return 1.0f;
}

void Credits_ResetActors(int variant) {
  // The records start five seconds apart and a walk-out lasts 2 + 3 + 2 = 7 seconds, so one player
  // comes on while the other goes off.
  const float timers[2][2] = {{5.0f, 10.0f}, {0.0f, 5.0f}};
  const float* t = timers[variant == 1 ? 1 : 0];
  for (int team = 0; team < 2; ++team) {
    CreditsActor& r = g_CreditsActors[team];
    r.state = CREDITS_WAITING;
    r.timer = t[team];
    r.team = team;
    r.rosterIndex = 0;
    r.actor = team == 0 ? 0 : 2;
    PlaceBesideThePlate(r);
  }
  Actor_SetActive(2, 0);
}

void Credits_ActorsStep() {
  const float dt = g_Clock.frameStep;
  for (CreditsActor& r : g_CreditsActors) {
    // Tested for each record: if the home record finishes the 24th walk-out, the visitors' does
    // not move on in the same frame.
    if (g_Credits.paradeCount >= CREDITS_WALKOUTS) return;
    if (r.state == CREDITS_WALKING_IN || r.state == CREDITS_WALKING_OUT) Walk(r, dt);
    r.timer -= dt;
    if (r.timer > 0.0f) continue;
    r.timer = 0.0f;
    NextState(r);
  }
}

void Credits_TextStep() {
  if (g_Credits.textPhase == 0) {
    BlankText();
    return;
  }
  g_Credits.scrollAccum += g_Clock.frameStep;
  // A long frame is caught up in several steps: 0.11 s gives three and leaves 0.01 s. textPhase is
  // tested again each time because a step can restart the loop.
  while (g_Credits.textPhase != 0 && g_Credits.scrollAccum >= kScrollStep) {
    g_Credits.scrollAccum -= kScrollStep;
    ScrollStep();
  }
}

// The clock tick comes first because the actors and the text use its step length; the actors move
// before the script choice, which reads their count.
int Credits_Frame() {
  GameClock_Tick();
  Input_Update();
  Credits_ActorsStep();
  if (ScriptRuns())
    CamScript_Step();
  else
    ChooseScript();
  Actor_UpdateModels();
  Camera_Update();
  AudioModule_Update();
  Credits_TextStep();
  // Credits_End unloads the scene, so the frame returns before Engine_FrameTickNoEnd would render
  // it.
  if (g_Pads[0].pressed != 0) {
    Credits_End();
    return 0;
  }
  Engine_FrameTickNoEnd();
  return 0;
}

void Credits_Begin() {
  std::memset(static_cast<void*>(&g_Credits), 0, sizeof g_Credits);
  g_Credits.subLineOffset = CREDITS_LINE_PITCH;
  g_Credits.visibleCount = CREDITS_VISIBLE_LINES;
  CreateTextObjects();
  CamScript_SetRig(CameraScriptRig_Ops());
  CamScript_Stop();
  g_CamScript.creditsMode = 1;
  Camera_SetPathMode(0);
  Credits_ResetActors(0);
  Input_ClearPad(0);
  // The LOGIC callback applies the stored step result in every state.
  g_Shell.logicStepResult = FLOW_CONTINUE;
  g_Shell.appState = APP_STATE_CREDITS;
  Window_SetCursorVisible(0);
}

void Credits_End() {
  DestroyTextObjects();
  CamScript_Stop();
  g_CamScript.creditsMode = 0;
  Camera_SetPathMode(0);
  Audio_UnloadCredits();
  // Back as a game hands over to the front end after a quit: its main screen.
  g_Shell.appState = APP_STATE_FRONTEND;
  g_Shell.logicCommand = LOGIC_AFTER_REPLAY;
  g_Shell.endReason = END_REASON_QUIT;
  Input_Update();
  Input_Update();
  Ballpark_Unload();
  Prefs_Load(1);
  App_PumpMessages();
  Window_SetCursorVisible(1);
}

int Credits_StartForTest() {
  static Season* season = nullptr;
  if (g_Game == nullptr) {
    std::fprintf(stderr, "vrnl: the credits need the game record\n");
    return 0;
  }
  if (season == nullptr) season = new Season{};
  if (Season_LoadSlot(season, "Stats/Rom/Demo") != 1 || Sim_SetupExhibition(season, 0, 1) != 1) {
    std::fprintf(stderr, "vrnl: the credits' clubs could not be set up from \"Stats/Rom/Demo\"\n");
    return 0;
  }
  Ballpark_Setup(g_Game);
  // Any result but 0 is a failure; the application state has not changed yet, so the front end
  // goes on.
  if (PLOVAGameEngineCreateAll() != 0) {
    std::fprintf(stderr, "vrnl: the credits' ballpark could not be built\n");
    return 0;
  }
  Credits_Begin();
  return 1;
}

void Credits_NoteClick() {
  if (g_Shell.appState == APP_STATE_CREDITS) g_Credits.clicked = 1;
}
