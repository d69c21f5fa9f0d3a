/*
 * Applies the line-up, bench, pitching-change and input-pad rules directly to the two team records
 * of g_Game. Players are passed about as pointers into a team's roster, so batting order, bench
 * list and current pitcher refer to the same records, and while a game runs a record's played flag
 * decides whether he may still come in. List rows are matched back to records by formatted name.
 * Reading an order back sets the entries only; Lineup_ApplyDefense then carries their positions
 * and ratings into the player records.
 */
#include "frontend/screens/lineup_rules.h"

#include <cstdio>
#include <cstring>

#include "ai/defense_ratings.h"
#include "ai/pitcher_wear.h"
#include "core/game_state.h"
#include "core/input.h"
#include "frontend/api/screens.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/host.h"
#include "frontend/kit/list_text.h"
#include "frontend/lists/player_list.h"
#include "frontend/screens/game_settings.h"
#include "frontend/kit/year_caption.h"
#include "frontend/widgets/ui_static.h"
#include "frontend/widgets/ui_wnd.h"
#include "league/season.h"
#include "league/stats.h"
#include "platform/input_devices.h"

// Pointers into g_Game's rosters, not copies. A walk adds a roster record at most once, so the
// array has room for a whole team.
PlayerRecord* g_BenchList[TEAM_ROSTER];
int32_t g_BenchCount = 0;
int32_t g_DoubleSwitchMode = DOUBLE_SWITCH_NONE;
int32_t g_LineupRefreshPending = 0;
int32_t g_UserSlot = 0;
int32_t g_SlotTeams[8];

namespace {

// Compares the whole formatted text, so a mark left on the name makes it fail. Where two players
// share a name, the walks below take the first.
bool SameName(const PlayerRecord* p, const char* name) {
  char own[LIST_NAME_CHARS];
  List_FormatRecordName(p, own);
  return std::strcmp(own, name) == 0;
}

bool InBattingOrder(const TeamGame& t, const PlayerRecord* p) {
  for (const LineupEntry& e : t.lineup)
    if (e.player == p) return true;
  return false;
}

bool KindMatches(const PlayerRecord& p, int kind) {
  if (kind == BENCH_PITCHERS) return p.position == POS_P;
  return p.position == POS_NONE || (p.position >= POS_C && p.position <= POS_DH);
}

}  // namespace

void Lineup_PlacePlayer(PlayerRecord* p, int position) {
  float range = 0, fielding = 0, familiarity = 0;
  Player_DefenseRatings(p, position, &range, &fielding, &familiarity);
  p->gamePosition = (uint8_t)position;
  p->gameDefense[0] = range;
  p->gameDefense[1] = fielding;
}

namespace {

int SideOf(const TeamGame* team) { return g_Game != nullptr && team == &g_Game->teams[1] ? 1 : 0; }

// The bench walk of the read-back: the first player of the kind named name.
PlayerRecord* FromBench(int side, int kind, const char* name) {
  // Refills the shared g_BenchList, so a list collected earlier is gone after this call; the
  // player returned stays valid because he lives in the roster.
  const int n = Lineup_CollectBench(side, kind);
  for (int i = 0; i < n; ++i) {
    if (g_BenchList[i]->playerId == -1) break;
    if (SameName(g_BenchList[i], name)) return g_BenchList[i];
  }
  return nullptr;
}

// The game's seam, answered by the rules.
void SeamBringIn(int rosterIndex, int team) {
  if (g_Game == nullptr || team < 0 || team > 1 || rosterIndex < 0 || rosterIndex >= TEAM_ROSTER) return;
  Bullpen_BringInPitcher(rosterIndex, &g_Game->teams[team]);
}
// The answer is left in g_BenchList and g_BenchCount; the List argument is not used.
void SeamCollectBench(int side, List*) { Lineup_CollectBench(side, BENCH_POSITION_PLAYERS); }
void SeamMarkInGame(int team) {
  if (g_Game != nullptr && (team == 0 || team == 1)) Lineup_MarkInGame(&g_Game->teams[team]);
}
// Filled by position, so the entries must keep the member order of ScreensOps.
const ScreensOps kScreensOps = {SeamBringIn, SeamCollectBench, SeamMarkInGame, nullptr, nullptr};

}  // namespace

int Lineup_GameRunning() { return FrontendHost_GameRunning(); }

int Lineup_StatsYear() {
  // With a season year of 1998, the two hub modes give 1998 and every other mode 1997.
  const int season = SeasonYear != 0 ? SeasonYear : g_SeasonMode.iYear;
  const int mode = Frontend_GetMode();
  return mode == FRONTEND_MODE_SEASON_HUB || mode == FRONTEND_MODE_PLAYOFF_HUB ? season : season - 1;
}

void Lineup_WhiteLabels(CUiWnd* screen, int first) {
  for (int i = 0; i < 9; ++i)
    if (CUiStatic* label = dynamic_cast<CUiStatic*>(screen->GetDlgItem(first + i)))
      label->SetTextColour(Ui_Rgb(255, 255, 255));
}

PlayerRecord* Team_FindPlayerById(TeamGame* team, int id) {
  if (team == nullptr || id == -1) return nullptr;
  for (PlayerRecord& p : team->roster)
    if (p.playerId == id) return &p;
  return nullptr;
}

int Team_FindPlayerByName(const TeamGame* team, const char* name) {
  if (team == nullptr || name == nullptr) return -1;
  for (int i = 0; i < TEAM_ROSTER; ++i)
    if (SameName(&team->roster[i], name)) return i;
  return -1;
}

void Lineup_MarkInGame(TeamGame* team) {
  if (team == nullptr) return;
  // The reset must come first: a man no longer in the order falls back to 0 and can be collected
  // for the bench again, while those still in it are set anew below.
  for (PlayerRecord& p : team->roster)
    if (p.playedFlag == PLAYED_IN_GAME) p.playedFlag = PLAYED_NOT_YET;
  for (LineupEntry& e : team->lineup)
    if (e.player != nullptr && e.player->playedFlag == PLAYED_NOT_YET) e.player->playedFlag = PLAYED_IN_GAME;
  PlayerRecord* pitcher = team->currentPitcher;
  if (pitcher != nullptr && pitcher->playedFlag == PLAYED_NOT_YET) pitcher->playedFlag = PLAYED_IN_GAME;
}

int Lineup_CollectBench(int side, int kind) {
  g_BenchCount = 0;
  if (g_Game == nullptr || (side != 0 && side != 1)) return 0;
  TeamGame& t = g_Game->teams[side];
  const int running = Lineup_GameRunning();
  for (PlayerRecord& p : t.roster) {
    if (InBattingOrder(t, &p)) continue;
    // With the DH rule off, a current pitcher outside the order is not held back here and may be
    // collected among the pitchers if he passes the tests below.
    if (g_Game->dhRule != 0 && t.currentPitcher == &p) continue;
    if (!KindMatches(p, kind) || p.injuryDays != 0) continue;
    // Before a game the flags are ignored, so a player marked as in the game but not in the order
    // still counts as bench.
    if (running && p.playedFlag != PLAYED_NOT_YET) continue;
    g_BenchList[g_BenchCount++] = &p;
  }
  return g_BenchCount;
}

int Position_FromText(const char* text) {
  static const char* const kTexts[] = {"P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  // The index plus one is the code: "SS" at index 5 gives 6. The one-letter texts need their
  // trailing blank; "P" alone matches nothing and gives 3.
  if (text != nullptr)
    for (int i = 0; i < 10; ++i)
      if (std::strcmp(text, kTexts[i]) == 0) return i + 1;
  return POS_1B;
}

void Lineup_ApplyDefense() {
  if (g_Game == nullptr) return;
  for (TeamGame& t : g_Game->teams) {
    for (LineupEntry& e : t.lineup)
      if (e.player != nullptr) Lineup_PlacePlayer(e.player, e.position);
    // Done after the order, so a man who both bats and pitches ends with the pitcher's position
    // and ratings, whatever his entry says.
    if (t.currentPitcher != nullptr) Lineup_PlacePlayer(t.currentPitcher, Position_FromText("P "));
  }
}

void Lineup_ReadFromList(const CPlayerListCtrl* list, int side) {
  if (g_Game == nullptr || list == nullptr || (side != 0 && side != 1)) return;
  TeamGame& t = g_Game->teams[side];
  const int nameColumn = list->ColumnOfKind(PLK_PLAYER), posColumn = list->ColumnOfKind(PLK_POS);
  // Gathered apart because the matching below still reads the old order. If rows 0 and 1 were
  // swapped and row 0 were written at once, the man from slot 0 would be overwritten before row 1
  // looked for him.
  LineupEntry order[9];
  for (int r = 0; r < 9; ++r) {
    char raw[LIST_NAME_CHARS + 8] = "", name[LIST_NAME_CHARS + 8] = "", pos[8] = "";
    if (r < list->GetItemCount()) {
      list->GetItemText(r, nameColumn, raw, sizeof raw);
      list->GetItemText(r, posColumn, pos, sizeof pos);
    }
    // SameName compares with the unmarked record name, so a mark shown in the list has to go
    // first.
    Ui_StripHumanMark(raw, name, sizeof name);
    const int position = Position_FromText(pos);
    order[r] = LineupEntry{nullptr, position};
    bool done = false;
    for (int j = 0; j < 9 && !done; ++j) {
      const PlayerRecord* p = t.lineup[j].player;
      if (p == nullptr) continue;
      if (SameName(p, name)) {
        order[r].player = t.lineup[j].player;
        done = true;
      } else if (std::strcmp(name, "EMPTY") == 0 && g_DoubleSwitchMode == DOUBLE_SWITCH_BEFORE_GAME) {
        // Takes the old man of slot r, not of the entry j being compared, with the position shown
        // in the row. This holds only for a switch confirmed before a game.
        order[r].player = t.lineup[r].player;
        done = true;
      }
    }
    if (done) continue;
    // A newcomer: from the bench, else from the pitchers still available;
    // a double switch brings him in as the pitcher.
    PlayerRecord* p = FromBench(side, BENCH_POSITION_PLAYERS, name);
    // Second choice only: a position player of the same name wins over a pitcher.
    if (p == nullptr) p = FromBench(side, BENCH_PITCHERS, name);
    // While either double switch mode is set, the position read from the row is dropped for a
    // newcomer.
    if (p != nullptr) order[r] = LineupEntry{p, g_DoubleSwitchMode == DOUBLE_SWITCH_NONE ? position : POS_P};
  }
  for (int r = 0; r < 9; ++r) t.lineup[r] = order[r];
}

void Lineup_DueUpTexts(int side, char out[9][16]) {
  for (int i = 0; i < 9; ++i) out[i][0] = '\0';
  const GameState* g = g_Game;
  if (g == nullptr || (side != 0 && side != 1) || !Lineup_GameRunning()) return;
  const TeamGame& t = g->teams[side];
  const PlayerRecord* bases[3] = {g->runnerOn1, g->runnerOn2, g->runnerOn3};
  for (int i = 0; i < 9; ++i) {
    const PlayerRecord* p = t.lineup[i].player;
    for (int b = 0; b < 3; ++b)
      if (p != nullptr && bases[b] == p) {
        std::snprintf(out[i], 16, "%dB", b + 1);
        break;
      }
    // Appended to the base text, so a runner on first who is also next reads "1B DUE UP", nine
    // characters that fit the sixteen. After the third out the batting side's slot also changes
    // from " AB" to " DUE UP".
    if (i == t.battingSlot) std::strcat(out[i], g->battingSide != side || g->outs >= 3 ? " DUE UP" : " AB");
  }
}

void Lineup_FormatDueUp(CUiWnd* screen, int side, int columnSet) {
  if (screen == nullptr || !Lineup_GameRunning()) return;
  char texts[9][16];
  Lineup_DueUpTexts(side, texts);
  const int first = columnSet == 0 ? DUE_UP_FIRST_LABEL : DUE_UP_SECOND_LABEL;
  for (int i = 0; i < 9; ++i)
    if (CUiWnd* label = screen->GetDlgItem(first + i)) label->SetWindowText(texts[i]);
}

void Game_FindLocalSlot() {
  g_UserSlot = 0;
  if (g_Game == nullptr) return;
  for (int s = 0; s < 4; ++s)
    if (g_PlayerSlots[s].side == g_Game->screenSide) {
      g_UserSlot = s;
      return;
    }
}

void Game_SetupMode() {
  g_UserSlot = 0;
  const GameState* g = g_Game;
  if (g == nullptr) return;
  if (Lineup_GameRunning()) {
    // The slot must be found before the next line stores the club under it.
    Game_FindLocalSlot();
    g_SlotTeams[g_UserSlot] = g->teams[g->screenSide == 1 ? 1 : 0].teamIndex;
  } else if (g->gameType == GAME_TYPE_DERBY) {
    // Only a derby looks at the slots here, and -1 means neither of the first two plays side 0;
    // other game types keep slot 0.
    g_UserSlot = g_PlayerSlots[0].side == 0 ? 0 : g_PlayerSlots[1].side == 0 ? 1 : -1;
  }
}

void Game_AssignMenuPads() {
  const PlayerSlot* s = g_PlayerSlots;
  // With no person in either slot, the pads keep the devices they have.
  if (!s[0].human && !s[1].human) return;
  Input_ClearPad(0);
  Input_ClearPad(1);
  // A person alone in slot 0 gets whichever of the first two devices are in use, without regard to
  // the device his slot names.
  if (s[0].human && !s[1].human) {
    for (int d = 0; d < 2; ++d)
      if (g_InputDevices[d].inUse) Input_AssignDevice(0, d);
    return;
  }
  if (s[0].device != -1) Input_AssignDevice(0, s[0].device);
  // Adds the first keyboard in use for pad 0, passing over the one slot 1 plays with.
  for (int d = 0; d < INPUT_MAX_DEVICES; ++d)
    if (g_InputDevices[d].inUse && g_InputDevices[d].kind == INPUT_KIND_KEYBOARD && d != s[1].device) {
      Input_AssignDevice(0, d);
      break;
    }
}

void Game_AssignPads() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  TeamGame& home = g->teams[0];
  TeamGame& visitors = g->teams[1];
  // With slot 0 on side 1, k is 0 and the home team reads slot 1. With neither slot on side 1, k
  // is -1 and home reads slot 0.
  const int k = g_PlayerSlots[0].side == 1 ? 0 : g_PlayerSlots[1].side == 1 ? 1 : -1;
  const int o = k == 0 ? 1 : 0;
  const int visitorDevice = k >= 0 ? g_PlayerSlots[k].device : -1;
  const int homeDevice = g_PlayerSlots[o].device;
  if ((visitorDevice == -1 && visitors.humanControl) || (homeDevice == -1 && home.humanControl)) {
    home.inputDevice = visitors.inputDevice = 0;
  } else {
    visitors.inputDevice = visitorDevice;
    home.inputDevice = homeDevice;
  }
  visitors.padIndex = visitors.humanControl == 1 ? 1 : -1;
  home.padIndex = home.humanControl == 1 ? 0 : -1;
  // A network game overrides the pads set above: the remote side gets pad 1 and no device, the
  // local side pad 0, whichever team it is.
  if (!g->networkGame) return;
  for (TeamGame* t : {&home, &visitors}) {
    if (t->remoteSide) {
      t->padIndex = 1;
      t->inputDevice = -1;
    } else {
      t->padIndex = 0;
    }
  }
}

void Game_AssignPlayBallPads() {
  Game_AssignPads();
  GameState* g = g_Game;
  if (g == nullptr || g->networkGame) return;
  TeamGame* humans[2] = {nullptr, nullptr};
  int n = 0;
  for (TeamGame& t : g->teams)
    if (t.humanControl) humans[n++] = &t;
  // Has to follow Game_AssignPads, which gives a human visitor pad 1. With two people n is 2 and
  // they keep pads 0 and 1.
  if (n == 1) humans[0]->padIndex = 0;
}

void Game_ResumeFromScreens() { Frontend_Leave(FRONTEND_LEAVE_RESUME); }

void Bullpen_BringInPitcher(int rosterIndex, TeamGame* team) {
  if (g_Game == nullptr || team == nullptr || rosterIndex < 0 || rosterIndex >= TEAM_ROSTER) return;
  PlayerRecord* p = &team->roster[rosterIndex];
  // Called while team->currentPitcher is still the outgoing man; the change follows below.
  StatsDB_SetSaveFlags(SideOf(team), p);
  p->playedFlag = PLAYED_IN_GAME;
  Lineup_PlacePlayer(p, POS_P);
  team->currentPitcher = p;
  if (p->warmUpLevel < 1.0f && g_Game->pitcherWarmUpOn == 1) Pitcher_ApplyWear(p);
}

int Bullpen_BarLevel(float x) {
  // The extra half lets the top level come a little before 1.0: 0.5 gives 5.25, so 5, and 0.96
  // gives 10.08, so 10.
  const int level = (int)(10.5f * x);
  return level < 0 ? 0 : level > 10 ? 10 : level;
}

float Bullpen_Endurance(const PlayerRecord* p) {
  const float e = p->stamina * 0.11111111f;
  return e > 1.0f ? 1.0f : e;
}

float Bullpen_Freshness(const PlayerRecord* p, float pitches) {
  const float limit = 14.0f * p->stamina;
  // The pitch count adds at most 0.4. Stamina 5 makes the limit 70, so 35 pitches give 0.2; with
  // fatigue 0.05 adding 0.6, tired is 0.8 and the result 0.2. With stamina 0 and no pitches the
  // test fails, which avoids dividing by zero.
  const float f = pitches < limit ? 0.4f * pitches / limit : 0.4f;
  float tired = f + 12.0f * p->fatigue;
  if (tired > 1.0f) tired = 1.0f;
  return 1.0f - tired;
}

float Bullpen_PitchShare(const PitchSlot* slot) {
  // The mean of two on-base plus slugging sums, where lower is better for the pitcher. On-base
  // .300 and slugging .400 in both entries give 0.7, and (1.1 - 0.7) x 1.6666666 is about 0.67.
  float v = 0.5f * (slot->obpAllowed[0] + slot->obpAllowed[1] + slot->slgAllowed[0] + slot->slgAllowed[1]);
  if (v < 0.5f) v = 0.5f;
  if (v > 1.1f) v = 1.1f;
  const float r = (1.1f - v) * 1.6666666f;
  return r > 1.0f ? 1.0f : r;
}

void LineupRules_InstallScreens() { Screens_Install(&kScreensOps); }
