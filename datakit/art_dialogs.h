// The backgrounds of the front end's dialog screens, each the size of its
// dialog (the size frontend/resource_art.h gives the id), with the labels their templates leave to the picture painted in:
//   120 game settings   640x480  two columns (HOME / VISITOR captions drawn
//                                 by the screen at (13, 32)-(313, 50) and
//                                 (326, 32)-(626, 50)): TEAM, CONTROLLER,
//                                 INPUT DEVICE, SKILL LEVEL, BATTING CAMERA,
//                                 PITCHING CAMERA and the eight skill boxes'
//                                 captions; logo frames at (226, 60) and
//                                 (539, 60), the park picture's at (14, 374),
//                                 STADIUM beside it
//   171 game set-up     293x369  INNINGS, DESIGNATED HITTER, AUTO REPLAYS,
//                                 GAME PACE left of the combos; the six
//                                 boxes' captions from x 36; the ROSTERS
//                                 panel; the status line's frame
//   241 box score       640x480  the frame of the box score's text
//   242 player picker   311x420  TEAM and PLAYERS over their controls
//   245 home stadiums   640x480  TEAM and STADIUM, the logo and park frames
//   250 stadium info    640x480  the facts' frame, the logo and park frames
//   342 derby set-up    292x399  PITCHES, WIND, INPUT, STADIUM; PLAYER 1-4,
//                                 each with a plate round its button
//   474-476 player editor 603x362 the General, Batting and Pitching pages:
//                                 captions left of their boxes, no title
//   350 scouting report 301x476  the labels of the ten numbers, by section
//   351 club choice     544x351  CLUB and MANAGER over the eight rows' lists,
//                                 the four pairings' headings
//   249 human clubs     607x456  the two leagues' headings, six frames
//   480 audio page      640x480  the seven volume categories
//   482 video page      640x480  the display and detail settings, the frame
//                                 of the processor text at (196, 164)
// Every label's place is listed in art_dialogs.cpp with its screen, so a
// template can be laid out to match. The same bytes every run.
#pragma once
#include "datakit/kit_canvas.h"

int ArtDialogs_Count();
// The index-th background's id; 0 outside the table.
int ArtDialogs_Id(int index);
// Paints background id into c: 1, or 0 for an id that is not a dialog's.
int ArtDialogs_Paint(int id, KitCanvas* c);
