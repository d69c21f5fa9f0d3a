// vrnl-screens [--data RUNDIR] DIR: opens each front-end screen headless on
// the data kit's files (the run directory, default the current one), in its
// first state and after a short scripted action of its own, and writes each
// picture as DIR/<screen>-<step>.bmp (24-bit). Every screen is one line of
// the table below: its name, how to open it, and its action's steps.
#include <stdlib.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/cpu.h"
#include "core/game_state.h"
#include "datakit/bmp_writer.h"
#include "datakit/roster_kit.h"
#include "frontend/kit/year_caption.h"
#include "frontend/lists/detail_screen.h"
#include "frontend/lists/player_list_demo.h"
#include "frontend/lists/player_rows.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"
#include "frontend/screens/bullpen_dialog.h"
#include "frontend/screens/double_switch_dialog.h"
#include "frontend/screens/game_screens.h"
#include "frontend/screens/game_settings.h"
#include "frontend/screens/lineup_dialog.h"
#include "frontend/screens/lineup_rules.h"
#include "league/season.h"
#include "frontend/screens/game_setup.h"
#include "frontend/screens/prefs_sheet.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/kit/print_dialog.h"
#include "frontend/screens/box_score_viewer.h"
#include "frontend/screens/home_stadiums.h"
#include "frontend/screens/hr_results.h"
#include "frontend/screens/hr_setup.h"
#include "frontend/screens/player_editor.h"
#include "frontend/screens/player_picker.h"
#include "frontend/screens/scouting_report.h"
#include "frontend/screens/stadium_info.h"
#include "engine/backend_choice.h"
#include "engine/backend_table.h"
#include "league/season.h"
#include "league/season_context.h"
#include "frontend/widgets/ui_gallery.h"
#include "frontend/widgets/ui_list_demos.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_message_box.h"
#include "frontend/widgets/ui_property_sheet.h"
#include "frontend/widgets/ui_script.h"
#include "platform/clock.h"
#include "platform/drivers.h"
#include "platform/events.h"
#include "platform/input_devices.h"
#include "platform/path.h"
#include "platform/presenter.h"
#include "league/club_names.h"
#include "league/player_tree.h"
#include "league/stats.h"

namespace {
std::string g_dir;
int g_written = 0, g_failed = 0;

int WriteShot(void* user, const Picture* picture, char* why, int size) {
  // The step's name rides in the check's text: the loop hands us the step.
  const std::string* name = static_cast<const std::string*>(user);
  const std::string path = g_dir + "/" + *name + ".bmp";
  if (!Bmp_Write24(PICTURE_WIDTH, PICTURE_HEIGHT, picture->pixels, path.c_str())) {
    std::snprintf(why, (size_t)size, "cannot write %s", path.c_str());
    g_failed++;
    return 0;
  }
  std::printf("%s\n", path.c_str());
  g_written++;
  return 1;
}

// The picture names of one run, kept alive while its script runs.
std::vector<std::string> g_names;

UiScriptStep ShotStep(const std::string& screen, const char* step) {
  g_names.push_back(screen + "-" + step);
  return {UI_STEP_CHECK, 0, 0, step, 0, nullptr};
}

// Runs a screen with: a picture of its first state, the action, a picture
// named after the action. run opens it modally.
void RunScreen(const std::string& screen, const char* actionName, const std::vector<UiScriptStep>& action,
               int (*run)(void* arg), void* arg) {
  g_names.clear();
  g_names.reserve(2);
  std::vector<UiScriptStep> steps;
  steps.push_back(ShotStep(screen, "first"));
  for (const UiScriptStep& s : action) steps.push_back(s);
  steps.push_back(ShotStep(screen, actionName));
  // Each shot step gets its own name through a check of its own.
  struct Writer {
    static int First(void*, const Picture* p, char* why, int size) { return WriteShot(&g_names[0], p, why, size); }
    static int Second(void*, const Picture* p, char* why, int size) { return WriteShot(&g_names[1], p, why, size); }
  };
  steps.front().check = Writer::First;
  steps.back().check = Writer::Second;
  UiScript_Install(steps.data(), (int)steps.size(), nullptr);
  run(arg);
  if (UiScript_Report()->failures > 0) {
    std::fprintf(stderr, "%s: %s\n", screen.c_str(), UiScript_Report()->firstFailure);
    g_failed++;
  }
  UiLoop_Reset();
}

int RunGallery(void* page) {
  CUiGallery gallery(*static_cast<int*>(page));
  return gallery.DoModal();
}

int RunMessageBox(void*) {
  return Ui_MessageBox(nullptr, "Roster files don't match those of opponent. Play on with your own files?",
                       "Varnel 2000", UI_MB_YESNO | UI_MB_ICONINFORMATION);
}

UiScriptStep Key(const char* name) { return {UI_STEP_KEY, 0, 0, name, 0, nullptr}; }
UiScriptStep ClickId(int id) { return {UI_STEP_CLICK_ID, id, 0, nullptr, 0, nullptr}; }

int RunSettings(void*) {
  CGameSettings_Dialog settings;
  return settings.DoModal();
}

int RunStadiumInfo(void*) {
  CStadiumInfo_Dialog facts(nullptr, 23);
  return facts.DoModal();
}

int RunDerbySetup(void*) {
  CHR_Setup_Dialog setup;
  return setup.DoModal();
}

int RunPlayerPicker(void*) {
  PickerTarget = PickerTargetRecord{nullptr, 0, "", 0};
  CPlayerPicker_Dialog picker;
  return picker.DoModal();
}

int RunHallOfFame(void*) { return HallOfFame_Show(nullptr); }

// A step that turns the open sheet to page n (as a click on its tab).
template <int n>
int ShowPage(void*, const Picture*, char*, int) {
  auto* sheet = dynamic_cast<CUiPropertySheet*>(UiLoop_ModalDialog());
  return sheet != nullptr && sheet->ShowPage(n) ? 1 : 0;
}
UiScriptStep ShowPageStep(int n) {
  return {UI_STEP_CHECK, 0, 0, "page", 0, n == 1 ? ShowPage<1> : ShowPage<2>};
}

int RunBoxScore(void*) { return BoxScore_Show(nullptr); }

// The printer dialog of a box score's Print (the machine's default printer
// named, or that there is none).
int RunPrintDialog(void*) {
  PrintInfo info;
  return PrintDialog_Run(&info, BOX_SCORE_PRINT_TITLE);
}

// The player editor on the Demo set's first club's first pitcher found (a
// position player's pages show the same boxes).
int RunPlayerEditor(void*) {
  PlayerRecord* shown = nullptr;
  const SeasonTeam& team = g_SeasonMode.teams[0];
  for (int s = 0; s < SEASON_TEAM_SLOTS && shown == nullptr; ++s)
    if (team.slots[s] != nullptr && team.slots[s]->position == 1) shown = team.slots[s];
  return shown != nullptr ? PlayerEditor_Open(nullptr, shown) : 0;
}

// A derby of two just played, for the hall of fame's pictures: the Demo
// set's first two clubs' first players, their pitches, and best tables
// with a row each.
void FakeDerby() {
  GameState* g = g_Game;
  if (g == nullptr || g_SeasonMode.numTeams < 2) return;
  g->derbyContestantCount = 2;
  g->derbyPitchesPerContestant = 10;
  static PlayerRecord players[2];
  for (int c = 0; c < 2; ++c) {
    const SeasonTeam& team = g_SeasonMode.teams[c];
    int slot = 0;
    while (slot < SEASON_TEAM_SLOTS - 1 && team.slots[slot] == nullptr) ++slot;
    if (team.slots[slot] != nullptr) players[c] = *team.slots[slot];
    g->teams[0].lineup[c].player = &players[c];
    DerbyContestant& who = g->derbyContestants[c];
    who = DerbyContestant{};
    who.teamIndex = c;
    who.playerId = slot;
    for (int k = 0; k < 10; ++k) {
      const int distance = (k * 37 + c * 53) % 5 == 0 ? 0 : 280 + (k * 41 + c * 29) % 170;
      const int homeRun = distance > 400;
      who.pitches[k] = DerbyPitch{homeRun ? 4 : distance > 0 ? 3 : 1, homeRun, distance + (homeRun ? 500 : 0), distance};
      who.score += who.pitches[k].points;
      who.homeRuns += homeRun;
      if (distance > who.longest) who.longest = distance;
    }
    g->derbyScoreTable[c] = DerbyBestEntry{who.score, c, slot, 28, 0, 0, 0};
    g->derbyLongestTable[c] = DerbyBestEntry{who.longest, c, slot, 2, 0, 0, 0};
  }
}

int RunPrefs(void* page) {
  CPrefsSheet sheet;
  sheet.SetActivePage(*static_cast<int*>(page));
  return sheet.DoModal();
}

int RunHomeStadiums(void*) {
  CHomeStadiums_Dialog stadiums;
  return stadiums.DoModal();
}

// The report of a slot of the Demo set's first club: a position player and
// a pitcher.
int RunScouting(void* slot) {
  CScoutingReport_Dialog report(nullptr, 0, *static_cast<int*>(slot));
  return report.DoModal();
}

// The first slot of club 0 whose player is (pitcher 1) or is not (0) a
// pitcher; 0 when none.
int SlotOf(int pitcher) {
  const SeasonTeam& t = g_SeasonMode.teams[0];
  for (int i = 0; i < SEASON_TEAM_SLOTS; ++i)
    if (t.slots[i] != nullptr && (t.slots[i]->position == 1) == (pitcher == 1)) return i;
  return 0;
}

int RunSetup(void*) {
  CGameSetup_Dialog setup;
  return setup.DoModal();
}

// The first club of the kit's demonstration set, its rows made while the
// set's statistics are at hand: the batting order against right-handers,
// the other major-league position players, the pitchers.
int TakeClubRows(const Season* season, void* context) {
  PlayerListDemoRows* rows = static_cast<PlayerListDemoRows*>(context);
  Season* s = const_cast<Season*>(season);
  const SeasonTeam& team = season->teams[0];
  rows->club = g_ClubNameTable[team.clubIndex >= 0 && team.clubIndex < CLUB_NAME_COUNT ? team.clubIndex : 0];
  std::vector<int> starters;
  for (int i = 0; i < 9; i++) {
    // The pitcher's line holds no id: the first starter of the rotation bats there.
    PlayerRecord* p = Season_FindPlayer(s, team.lineups[1][i].id);
    if (p == nullptr) p = Season_FindPlayer(s, team.rotation[0]);
    if (p == nullptr) continue;
    PlayerListRow* row = PlayerRows_Batting(p, i, STATS_YEAR_ANY, STATS_SITUATION_ANY);
    row->SetText(PLK_POS, PlayerRows_PositionCode(team.lineups[1][i].position));
    rows->lineup.push_back(row);
    starters.push_back(p->playerId);
  }
  for (PlayerRecord* p : team.slots) {
    if (p == nullptr || p->level != 0) continue;
    if (p->position == POS_P) {
      rows->pitchers.push_back(PlayerRows_Pitching(p, (int)rows->pitchers.size(), STATS_YEAR_ANY, STATS_SITUATION_ANY));
    } else if (std::find(starters.begin(), starters.end(), p->playerId) == starters.end()) {
      rows->bench.push_back(PlayerRows_Batting(p, (int)rows->bench.size(), STATS_YEAR_ANY, STATS_SITUATION_ANY));
    }
  }
  return rows->lineup.empty() ? 0 : 1;
}

// The Detail Screen of the club's lead-off man and of its first starter,
// while the set's statistics are at hand.
int ShowDetails(const Season* season, void*) {
  Season* s = const_cast<Season*>(season);
  DetailScreen_SetSeason(s);
  const int saved = SeasonYear;
  SeasonYear = season->iYear;
  int batter = season->teams[0].lineups[1][0].id, pitcher = season->teams[0].rotation[0];
  RunScreen("detail", "fielding", PlayerListDemo_TabSteps(2), PlayerListDemo_RunDetail, &batter);
  RunScreen("detail2", "batting", PlayerListDemo_TabSteps(0), PlayerListDemo_RunDetail, &pitcher);
  SeasonYear = saved;
  DetailScreen_SetSeason(nullptr);
  return 1;
}

void RunPlayerLists(const char* name, const char* step, const std::vector<UiScriptStep>& action) {
  PlayerListDemoRows rows;
  if (!RosterKit_WithSet("Stats/Rom/Demo", TakeClubRows, &rows)) {
    std::fprintf(stderr, "%s: the kit's demonstration club could not be made\n", name);
    g_failed++;
    return;
  }
  RunScreen(name, step, action, PlayerListDemo_Run, &rows);
  for (auto* list : {&rows.lineup, &rows.bench, &rows.pitchers})
    for (PlayerListRow* row : *list) delete row;
}
// The line-up, the bullpen and the double switch over a game of the kit's
// demonstration set: the exhibition's clubs set up as NEW GAME sets them
// up, then the same game stood in the middle of its third inning (the
// visitors at bat, a runner on second, their starter tiring), as the pause
// menu's Team Options leaves it for the screens.
int s_gameRunning = 0;
int GameRunning() { return s_gameRunning; }
FrontendHost s_host = {};

// A row dragged from one list onto a row of another and dropped.
CPlayerListCtrl *s_from = nullptr, *s_to = nullptr;
int s_fromRow = 0, s_toRow = 0;
int DragRow(void*, const Picture*, char*, int) {
  if (s_from == nullptr || s_to == nullptr) return 0;
  const UiPoint from = s_from->RowPoint(s_fromRow, 40), to = s_to->RowPoint(s_toRow, 60);
  UiListDemo_Mouse(EVENT_MOUSE_DOWN, EVENT_BUTTON_LEFT, from);
  UiListDemo_Mouse(EVENT_MOUSE_MOVE, 0, {from.x + 20, from.y + 8});
  UiListDemo_Mouse(EVENT_MOUSE_MOVE, 0, to);
  UiListDemo_Mouse(EVENT_MOUSE_UP, EVENT_BUTTON_LEFT, to);
  return 1;
}
UiScriptStep DragStep() { return {UI_STEP_CHECK, 0, 0, "drag a row", 0, DragRow}; }
UiScriptStep WaitStep() { return {UI_STEP_WAIT, 20, 0, nullptr, 0, nullptr}; }

// Runs a screen whose drag step moves row fromRow of one list onto row
// toRow of another.
int RunWithDrag(CUiDialog* screen, CPlayerListCtrl* from, int fromRow, CPlayerListCtrl* to, int toRow) {
  s_from = from;
  s_to = to;
  s_fromRow = fromRow;
  s_toRow = toRow;
  const int answer = screen->DoModal();
  s_from = s_to = nullptr;
  return answer;
}

int RunLineUp(void*) {
  CLineUp_Dialog lineup(nullptr);
  return RunWithDrag(&lineup, &lineup.bench[0], 0, &lineup.order[0], 3);
}

int RunBullpen(void*) {
  CBullpen_Dialog bullpen(nullptr, &g_Game->teams[0]);
  return RunWithDrag(&bullpen, &bullpen.relievers, 0, &bullpen.mound, 0);
}

int RunDoubleSwitch(void*) {
  TeamGame& home = g_Game->teams[0];
  char name[64] = "";
  for (PlayerRecord& p : home.roster)
    if (p.position == POS_P && &p != home.currentPitcher && p.role == ROLE_RELIEVER) {
      std::snprintf(name, sizeof name, "%s, %s", p.lastName, p.firstName);
      break;
    }
  CDoubleSwitch_Dialog dialog(nullptr, &home, 0, name);
  return RunWithDrag(&dialog, &dialog.pitcherList, 0, &dialog.orderList, 5);
}

void RunGameScreens() {
  if (g_Game == nullptr || Season_LoadSlot(&g_SeasonMode, "Stats//Rom//Demo") != 1) {
    std::fprintf(stderr, "lineup: the kit's demonstration set could not be loaded\n");
    g_failed++;
    return;
  }
  s_host.GameRunning = GameRunning;
  FrontendHost_Install(&s_host);
  Frontend_SetMode(FRONTEND_MODE_SETUP);
  g_Game->pitcherWarmUpOn = 1;
  if (!GameSetup_PrepareExhibition(0)) {
    g_failed++;
    FrontendHost_Install(nullptr);
    return;
  }
  RunScreen("lineup", "swapped", {DragStep(), WaitStep()}, RunLineUp, nullptr);
  RunScreen("doubleswitch", "placed", {DragStep(), WaitStep()}, RunDoubleSwitch, nullptr);
  // The middle of the third inning.
  s_gameRunning = 1;
  GameState* g = g_Game;
  g->inning = 3;
  g->battingSide = 1;
  g->outs = 1;
  g->runs[0] = 2;
  g->runs[1] = 1;
  g->screenReason = 0;
  TeamGame& visitors = g->teams[1];
  visitors.battingSlot = 4;
  g->runnerOn2 = visitors.lineup[3].player;
  TeamGame& home = g->teams[0];
  home.humanControl = 1;  // the player's club: its bullpen is his to change
  for (TeamGame* t : {&home, &visitors}) {
    // Nobody has left the game yet (the double switch above was shown, not
    // played).
    for (PlayerRecord& p : t->roster) {
      p.warmUpLevel = 0.0f;
      p.playedFlag = PLAYED_NOT_YET;
    }
    Lineup_MarkInGame(t);
  }
  home.currentPitcher->pitchCount = 48;
  for (PlayerRecord& p : home.roster)
    if (p.position == POS_P && &p != home.currentPitcher && p.role == ROLE_RELIEVER) {
      home.warmUpSlots[0] = &p;
      p.playedFlag = PLAYED_WARMING_UP;
      p.warmUpLevel = 0.6f;
      break;
    }
  RunScreen("lineup2", "split", {ClickId(LINEUP_ID_SPLIT), Key("Home"), Key("Return")}, RunLineUp, nullptr);
  RunScreen("bullpen", "replaced", {DragStep(), WaitStep()}, RunBullpen, nullptr);
  s_gameRunning = 0;
  FrontendHost_Install(nullptr);
  Season_Free(&g_SeasonMode);
  g_SeasonMode = Season{};
  Frontend_SetMode(FRONTEND_MODE_MAIN);
}
}  // namespace

int main(int argc, char** argv) {
  const char* data = ".";
  const char* out = nullptr;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) data = argv[++i];
    else if (std::strcmp(argv[i], "--help") == 0) {
      std::printf("usage: vrnl-screens [--data RUNDIR] DIR\n");
      return 0;
    } else if (out == nullptr && argv[i][0] != '-') out = argv[i];
    else {
      std::fprintf(stderr, "vrnl-screens: unknown option %s (usage: vrnl-screens [--data RUNDIR] DIR)\n", argv[i]);
      return 2;
    }
  }
  if (out == nullptr) {
    std::fprintf(stderr, "vrnl-screens: no output folder (usage: vrnl-screens [--data RUNDIR] DIR)\n");
    return 2;
  }
  char cwd[4096];
  Path_GetCurrentDir(cwd, sizeof cwd);
  g_dir = out[0] == '/' ? std::string(out) : std::string(cwd) + "/" + out;
  if (!Path_MakeDirs(g_dir.c_str())) {
    std::fprintf(stderr, "vrnl-screens: cannot make the folder %s\n", g_dir.c_str());
    return 1;
  }
  if (!Path_SetCurrentDir(data)) {
    std::fprintf(stderr, "vrnl-screens: no data folder %s\n", data);
    return 1;
  }
  Path_SetRunDir(".");
  Clock_UseManual(1000);

  const int pages = CUiGallery::PageCount();
  for (int page = 0; page < pages; page++) {
    char name[32];
    std::snprintf(name, sizeof name, "gallery%d", page + 1);
    std::vector<UiScriptStep> action;
    if (page == 0) {
      // Type into the number edit, tick the check box, move the slider, and
      // hold the mouse down on the first push button.
      action = {{UI_STEP_CLICK_ID, CUiGallery::ID_TYPE_HERE, 0, nullptr, 0, nullptr},
                {UI_STEP_TEXT, 0, 0, "4x5", 0, nullptr},
                {UI_STEP_CLICK_ID, CUiGallery::ID_TOGGLE, 0, nullptr, 0, nullptr},
                {UI_STEP_CLICK_ID, CUiGallery::ID_SLIDE, 0, nullptr, 0, nullptr},
                Key("End"),
                {UI_STEP_PRESS_ID, CUiGallery::ID_PRESS_ME, 0, nullptr, 0, nullptr}};
    }
    RunScreen(name, page == 0 ? "typed" : "tab", page == 0 ? action : std::vector<UiScriptStep>{Key("Tab")}, RunGallery, &page);
  }
  // The game screens over a fresh game record (the preferences' defaults
  // are the shell's, so every option starts at 0).
  if (Game_AllocRecord() == CAPI_RESULT_OK) {
    *g_Game = GameState{};
    g_Game->teams[0].teamIndex = 2;  // the exhibition's default clubs
    g_Game->teams[1].teamIndex = 28;
  }
  // The set-up: GUESS PITCH ticked, the DH list dropped and walked.
  RunScreen("setup", "chosen", {ClickId(SETUP_ID_GUESS_PITCH), ClickId(SETUP_ID_DH), Key("Down")}, RunSetup, nullptr);
  // The settings with the keyboard and one pad: the visitors' column made
  // the player's, then the blimp chosen for its batting camera.
  Input_ClearDevices();
  Input_AddDevice(INPUT_KIND_KEYBOARD, 0, 0, "PC Keyboard");
  Input_AddDevice(INPUT_KIND_JOYSTICK, 0, 10, "Game pad");
  RunScreen("settings", "human",
            {ClickId(kSettingsColumns[1].controller), Key("Up"), Key("Return"), ClickId(kSettingsColumns[1].batCamera),
             Key("End"), Key("Up"), Key("Return")},
            RunSettings, nullptr);
  // The preferences: the music slider taken and moved to its top.
  for (int k = 0; k < PREFS_VOLUME_CATEGORIES; ++k) g_Game->volumeLevels[k] = 3 + k;
  // The video page lists the back-ends of the run folder; the software one
  // is bound for its devices and modes.
  CPU_Detect();
  Drivers_SelectOffscreen();
  GFX_FindDlls();
  const bool bound = g_BackEndList.usableCount > 0 && GFX_LinkDll(g_BackEndList.usableFiles[0]) == 0;
  int video = 0, audio = 1;
  RunScreen("prefs", "shadows", {ClickId(VIDEO_ID_SHADOWS), Key("Up"), Key("Return")}, RunPrefs, &video);
  if (bound) GFX_UnlinkDll();
  Drivers_Select(1);
  RunScreen("prefsaudio", "music", {ClickId(kPrefsSliderIds[0]), Key("End")}, RunPrefs, &audio);
  RunScreen("stadiuminfo", "tab", {Key("Tab")}, RunStadiumInfo, nullptr);
  // The season screens on the Demo set: the home stadiums with the second
  // park chosen for the first club, the scouting reports of a position
  // player and a pitcher.
  if (Season_LoadSlot(&g_SeasonMode, "Stats//Rom//Demo") > 0) {
    RunScreen("homestadiums", "park", {ClickId(HOME_STADIUMS_ID_PARK), Key("Down"), Key("Return")}, RunHomeStadiums,
              nullptr);
    int batter = SlotOf(0), pitcher = SlotOf(1);
    RunScreen("scouting", "tab", {Key("Tab")}, RunScouting, &batter);
    RunScreen("scoutingpitcher", "tab", {Key("Tab")}, RunScouting, &pitcher);
    Season_Free(&g_SeasonMode);
  } else {
    std::fprintf(stderr, "vrnl-screens: the Demo roster set did not load\n");
    g_failed++;
  }
  // The derby's screens over the Demo roster set: the set-up with two places
  // ticked by hand (their pickers cancelled, so they clear again is not
  // shown: only the ticks), the picker on its first club, the hall of fame
  // of a made-up derby of two on each of its pages, and the box score of
  // the game set-up ("BoxScore.txt" of the data folder, or the message).
  Season_LoadSlot(&g_SeasonMode, "Stats//Rom//Demo");
  g_Game->derbyPitchesPerContestant = 15;
  RunScreen("derbysetup", "wind", {ClickId(HR_ID_WIND), Key("Tab")}, RunDerbySetup, nullptr);
  RunScreen("playerpicker", "club", {ClickId(PICKER_ID_TEAM), Key("Down"), Key("Return")}, RunPlayerPicker, nullptr);
  FakeDerby();
  RunScreen("halloffame", "distances", {ShowPageStep(1)}, RunHallOfFame, nullptr);
  RunScreen("halloffame2", "scores", {ShowPageStep(2)}, RunHallOfFame, nullptr);
  RunScreen("halloffame3", "sideways", {ShowPageStep(1), ClickId(HR_ID_DISTANCES_TEXT), Key("Right"), Key("Right"),
                                        Key("Right"), Key("Right"), Key("Right")}, RunHallOfFame, nullptr);
  RunScreen("editor", "batting", {ShowPageStep(1)}, RunPlayerEditor, nullptr);
  RunScreen("editor2", "pitching", {ShowPageStep(2)}, RunPlayerEditor, nullptr);
  Frontend_SetMode(FRONTEND_MODE_SETUP);
  RunScreen("boxscore", "down", {Key("Page Down")}, RunBoxScore, nullptr);
  RunScreen("print", "tab", {Key("Tab")}, RunPrintDialog, nullptr);
  Frontend_SetMode(FRONTEND_MODE_NONE);
  RunGameScreens();
  RunScreen("msgbox", "tab", {Key("Tab")}, RunMessageBox, nullptr);
  RunScreen("lists", "dragged", UiListDemo_DragSteps(), UiListDemo_RunLists, nullptr);
  RunPlayerLists("players", "dragging", PlayerListDemo_DragSteps());
  RunPlayerLists("players2", "dropped", PlayerListDemo_DropSteps());
  RosterKit_WithSet("Stats/Rom/Demo", ShowDetails, nullptr);
  RunScreen("header", "added", PlayerListDemo_HeaderSteps(), PlayerListDemo_RunHeader, nullptr);
  RunScreen("menu", "open", UiListDemo_MenuSteps(), UiListDemo_RunMenu, nullptr);
  RunScreen("sheet", "tab2", UiListDemo_SheetSteps(), UiListDemo_RunSheet, nullptr);
  // The picker over a saves folder of the tool's own, made for the picture
  // and removed after it: three seasons, one marker saved at the top.
  char scratch[] = "/tmp/vrnl-screens-XXXXXX";
  const bool made = mkdtemp(scratch) != nullptr;
  const std::string saves = made ? std::string(scratch) + "/Saves" : g_dir + "/picker-saves";
  for (const char* marker : {"Spring 1998/Spring 1998.ssn", "Summer/Summer.ssn", "Test run/Test run.ssn", "Loose.ssn"}) {
    const std::string path = saves + "/" + marker;
    Path_MakeParentDirs(path.c_str());
    if (FILE* f = std::fopen(path.c_str(), "w")) std::fclose(f);
  }
  RunScreen("picker", "moved", UiListDemo_PickerSteps(), UiListDemo_RunPicker, const_cast<char*>(saves.c_str()));
  std::error_code ignored;
  if (made) std::filesystem::remove_all(scratch, ignored);
  std::printf("%d pictures written\n", g_written);
  return g_failed > 0 ? 1 : 0;
}
