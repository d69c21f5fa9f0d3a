// The front end's game screens as the main screen and the after-game
// dispatch open them, each a modal screen whose DoModal answers the button
// that closed it. Until their pages are drawn they are the least that keeps
// the program going:
//   GameSetup_PrepareExhibition, what the game settings screen's OK does
//                       (frontend/screens/game_settings.h) before the
//                       line-up opens: the two clubs of the loaded roster
//                       set (those of "exPrefs.bin" as loaded into the game
//                       record, else home club 2 against visitors 28) set
//                       up in the game record, the computer's unless a side
//                       was the player's; GameSetup_StartExhibition adds
//                       "PLAY BALL!" at once (the benchmark's game);
// The line-up and bullpen screens are frontend/screens/lineup_dialog.h and
// bullpen_dialog.h, the box score viewer frontend/screens/box_score_viewer.h,
// the derby's screens frontend/screens/hr_setup.h and hr_results.h.
// Every screen notes its name as the last one opened (the log and the
// tests read it) and counts as open while it runs.
#pragma once
#include <cstdint>

#include "frontend/screens/stadium_view.h"

// Button codes a screen answers.
enum { SCREEN_ANSWER_OK = 1, SCREEN_ANSWER_CANCEL = 2, SCREEN_ANSWER_PLAY_BALL = SCREEN_ANSWER_OK };

// The clubs of an exhibition when the preference file named none.
enum { SETUP_DEFAULT_HOME_CLUB = 2, SETUP_DEFAULT_VISITOR_CLUB = 28 };

// 1 while a modal front-end screen runs.
extern int32_t g_FrontendScreenOpen;

// The class name of the screen opened last, "" before any.
const char* FrontendScreen_LastOpened();
// Notes a screen's name as the last one opened.
void FrontendScreen_NoteOpened(const char* name);
// Forgets it (tests).
void FrontendScreen_ResetLog();
// What a screen with nothing to show yet does: notes its name and answers
// SCREEN_ANSWER_CANCEL.
int FrontendScreen_CloseAtOnce(const char* name);

// After the clubs are set up: each side asked for is played by a person
// (pad 0 and the preferred device for the first, pad 1 and the next device
// for a second), with the control settings the record holds for it; the
// other sides stay the computer's.
void GameSetup_GiveHumanSides(int home, int visitors);

// The stand-in above: SCREEN_ANSWER_PLAY_BALL when the game was started,
// else SCREEN_ANSWER_CANCEL after saying why (the main screen comes back).
// keepSides 1 keeps who plays each side and how, and the park, as the game
// settings screen wrote them into the record.
int GameSetup_StartExhibition(int keepSides);
// The same without the start: 1 when the game record holds the two clubs
// ready for the line-up, else 0 after saying why.
int GameSetup_PrepareExhibition(int keepSides);

