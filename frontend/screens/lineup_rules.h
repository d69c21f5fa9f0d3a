// The line-up rules the line-up, bullpen and double switch screens share
// with the computer manager and the game's start: which roster players are
// in the game and which sit on the bench, the position codes, a batting
// order read back from a line-up list, the fielders' positions and
// ratings, the player slots' pads and devices, the "DUE UP" texts, the
// pitching change, and the way back into a game suspended for the screens.
// Everything works on the two team records of the game record g_Game (0
// home, 1 visitors) and does nothing without one.
//
// Several of these are known by two names in the set-up and line-up code;
// each is one function here under the first name:
//   Lineup_ReadFromList     also Lineup_ReadOrderList
//   Lineup_ApplyDefense     also Lineup_UpdateFieldPositions
//   Lineup_FormatDueUp      also Lineup_ShowBattingStatus
//   Game_AssignPads         also Game_AssignInputDevices
//   Game_ResumeFromScreens  also Frontend_ResumeGame
//   Team_FindPlayerByName   also Team_FindRosterIndexByName
// The save situation of a pitcher who comes in (Pitcher_NoteSaveSituation)
// is StatsDB_SetSaveFlags of league/stats.h, and a position's two-letter
// text (PositionAbbrev) is PlayerRows_PositionCode of
// frontend/lists/player_rows.h.
#pragma once
#include <cstdint>

#include "league/team_game.h"

class CPlayerListCtrl;
class CUiWnd;

enum {
  BENCH_POSITION_PLAYERS = 0,
  BENCH_PITCHERS = 1,
  // The slot labels of the two columns: 1310-1318 and 1319-1327.
  DUE_UP_FIRST_LABEL = 1310,
  DUE_UP_SECOND_LABEL = 1319,
  // DoubleSwitchMode: none, confirmed before a game, confirmed in a game.
  DOUBLE_SWITCH_NONE = 0,
  DOUBLE_SWITCH_BEFORE_GAME = 1,
  DOUBLE_SWITCH_IN_GAME = 2,
};

// The players Lineup_CollectBench kept, g_BenchCount of them (no end mark:
// every reader walks the count).
extern PlayerRecord* g_BenchList[TEAM_ROSTER];
extern int32_t g_BenchCount;
// Set by the double switch screen's OK, read by Lineup_ReadFromList and
// cleared by the bullpen when it closes after the switch.
extern int32_t g_DoubleSwitchMode;
// Set by the bullpen's OK when the line-up screen it came from must refill
// its batting orders and pitcher lists at its next paint.
extern int32_t g_LineupRefreshPending;
// The player slot of the local user (-1 none) and the club of each slot.
extern int32_t g_UserSlot;
extern int32_t g_SlotTeams[8];

// The season year whose statistics the line-up screens show: in season
// and playoff mode the season's year, otherwise the year before it (an
// exhibition shows the last completed season). The season's year is
// SeasonYear, or the loaded roster set's while nothing has set it.
int Lineup_StatsYear();
// The slot labels of a screen (first of nine, on) in white, readable on
// the screens' dark pictures.
void Lineup_WhiteLabels(CUiWnd* screen, int first);

// 1 while a game's scene stands (a suspended game waits in the front end).
int Lineup_GameRunning();

// The roster record of team with that id; null for id -1 or none.
PlayerRecord* Team_FindPlayerById(TeamGame* team, int id);
// The roster index (0-24) of the first record whose "Last, First" equals
// name exactly, -1 when none (or a null name).
int Team_FindPlayerByName(const TeamGame* team, const char* name);

// The in-game flags of a team: every 1 becomes 0, then the nine of the
// batting order and the current pitcher whose flag is 0 become 1. A player
// taken out (5) or warming up (6) keeps his flag.
void Lineup_MarkInGame(TeamGame* team);
// Fills g_BenchList with the side's roster players who are not in its
// batting order (nor the current pitcher while the DH rule is on), of the
// kind (BENCH_PITCHERS position 1, else positions 0 and 2-10), healthy and,
// while a game runs, not yet used (flag 0): their count.
int Lineup_CollectBench(int side, int kind);

// "P " 1, "C " 2, "1B" 3 ... "DH" 10, compared exactly; any other text
// (the empty one too) is first base, 3.
int Position_FromText(const char* text);

// The player's game position and the two fielding ratings of it.
void Lineup_PlacePlayer(PlayerRecord* p, int position);
// Every batting-order player of both teams gets his entry's position as
// his game position with the two fielding ratings of it, and the current
// pitcher position 1.
void Lineup_ApplyDefense();

// Writes the nine rows of a batting-order list (Player and POS columns)
// into the batting order of the side. A row's name is looked for among the
// order's players (it keeps that player with the row's position), then on
// the bench, then among the pitchers still available; while
// g_DoubleSwitchMode is set an "EMPTY" row keeps that slot's player and a
// newcomer from the bench enters as the pitcher. A row matching nobody
// leaves its slot empty.
void Lineup_ReadFromList(const CPlayerListCtrl* list, int side);

// While a game runs: the nine slot labels of a column (columnSet 0:
// 1310-1318, else 1319-1327) of screen say which base each slot's player
// stands on ("1B".."3B") and, for the slot of the side's next batter, " AB"
// when the side bats with fewer than three outs, else " DUE UP".
void Lineup_FormatDueUp(CUiWnd* screen, int side, int columnSet);
// The texts Lineup_FormatDueUp writes, into out[9] (16 characters each).
void Lineup_DueUpTexts(int side, char out[9][16]);

// Before a game: the user slot from the player slots (the first of slots
// 0 and 1 playing the home side); with a suspended game, the slot of the
// side the screens were opened for.
void Game_SetupMode();
// The user slot becomes the first player slot (of four) playing the running
// game's local side (0 when none does).
void Game_FindLocalSlot();
// Virtual pads 0 and 1 for the front end from player slots 0 and 1.
void Game_AssignMenuPads();
// Devices and pads of both team records from player slots 0 and 1: the
// slot of side 1 is the visitors', the other the home team's. A human side
// whose slot has no device gives device 0 to both records. Without a slot
// of side 1 the visitors have no slot: they take no device (so a human
// visitor takes device 0 with the home team).
void Game_AssignPads();

// PLAY BALL!'s pads: Game_AssignPads; then a side played alone by a
// person keeps pad 0, the pad its settings gave it, whichever side it is.
void Game_AssignPlayBallPads();

// Back from the screens into the suspended game: the menu music stops, the
// front end leaves with its resume result and the game's scene is rebuilt.
void Game_ResumeFromScreens();

// The pitching change of a roster record (0-24) of team: the save flags of
// his entry, flag 1, position 1 with its ratings, the team's current
// pitcher, and wear when he comes in before he is warmed up (with the
// warm-up option on). The batting order, the warm-up slots and the
// outgoing pitcher's flag stay.
void Bullpen_BringInPitcher(int rosterIndex, TeamGame* team);

// The level 0-10 of a rating bar for x: the integer part of 10.5 x, held
// to 0..10.
int Bullpen_BarLevel(float x);
// The ENDURANCE share (stamina / 9, at most 1) and the FATIGUE share
// (1 - F) of a pitcher who threw `pitches` this game (the larger of the
// estimate from his game line and his pitch count is the caller's).
float Bullpen_Endurance(const PlayerRecord* p);
float Bullpen_Freshness(const PlayerRecord* p, float pitches);
// The share of a pitch slot's bar: 1.0 for the best pitch, 0 for the worst.
float Bullpen_PitchShare(const PitchSlot* slot);

// The game's seam (frontend/api/screens.h) answered by these rules.
void LineupRules_InstallScreens();
