#include "datakit/art_dialogs.h"

#include "datakit/art_palette.h"
#include "datakit/art_parts.h"
#include "datakit/kit_text.h"
#include "frontend/resource_art.h"

namespace {

// What a piece of a background is.
enum Kind {
  PANEL,    // a raised navy panel with a gold rim
  FRAME,    // a sunk dark frame round a control, a logo or a picture
  LABEL,    // a caption in white capitals, left-aligned in its box
  HEADING,  // a gold heading centred in its box
  NOTE,     // a line of grey help text, centred
  STRIP,    // a dark strip the screen draws its own text on
  CARD,     // a cream card with a gold rim, for dark text on a light page
};

struct Piece {
  int kind;
  int x, y, w, h;
  const char* text;
};

struct Background {
  int id;
  const char* title;
  const Piece* pieces;
  int count;
  int plainGrey = 0;  // 1: a property page's flat grey under its own pieces
};

#define PIECES(name) name, (int)(sizeof(name) / sizeof(name[0]))

// The rows of one game-settings column, x0 its left edge.
#define SETTINGS_COLUMN(x0)                                                                                      \
  {PANEL, x0 - 5, 30, 310, 334, nullptr}, {STRIP, x0, 32, 300, 18, nullptr},                                     \
      {FRAME, x0 + 212, 59, 81, 94, nullptr}, {LABEL, x0 + 6, 60, 94, 20, "TEAM"},                               \
      {LABEL, x0 + 6, 84, 94, 20, "CONTROLLER"}, {LABEL, x0 + 6, 108, 94, 20, "INPUT DEVICE"},                   \
      {LABEL, x0 + 6, 132, 94, 20, "SKILL LEVEL"}, {LABEL, x0 + 6, 160, 130, 20, "BATTING CAMERA"},              \
      {LABEL, x0 + 6, 184, 130, 20, "PITCHING CAMERA"}, {LABEL, x0 + 24, 212, 270, 18, "BATTING"},               \
      {LABEL, x0 + 24, 230, 270, 18, "PITCHING"}, {LABEL, x0 + 24, 248, 270, 18, "BASE RUNNING"},                \
      {LABEL, x0 + 24, 266, 270, 18, "THROWING"}, {LABEL, x0 + 24, 284, 270, 18, "FIELDING"},                    \
      {LABEL, x0 + 24, 302, 270, 18, "DEFENSIVE ALIGNMENT"}, {LABEL, x0 + 24, 320, 270, 18, "MANAGE ONLY MODE"}, \
      {LABEL, x0 + 24, 338, 270, 18, "ALTERNATE THROWING CONTROLS"}

const Piece kGameSettings[] = {
    SETTINGS_COLUMN(13), SETTINGS_COLUMN(326),
    {PANEL, 6, 368, 628, 106, nullptr}, {FRAME, 13, 373, 137, 94, nullptr},
    {LABEL, 162, 378, 120, 20, "STADIUM"},
};

// The set-up's labels sit left of its combos (x 178) and right of its 12x13
// boxes (x 18); ROSTERS heads the panel of the roster combo and the three
// buttons (x 187 on).
const Piece kGameSetup[] = {
    {PANEL, 6, 30, 281, 108, nullptr},
    {LABEL, 14, 31, 160, 20, "INNINGS"}, {LABEL, 14, 57, 160, 20, "DESIGNATED HITTER"},
    {LABEL, 14, 84, 160, 20, "AUTO REPLAYS"}, {LABEL, 14, 110, 160, 20, "GAME PACE"},
    {PANEL, 6, 140, 172, 180, nullptr},
    {LABEL, 36, 143, 140, 18, "ERRORS"}, {LABEL, 36, 172, 140, 18, "GUESS PITCH"},
    {LABEL, 36, 202, 140, 18, "WIND"}, {LABEL, 36, 231, 140, 18, "PITCHER WARMUP"},
    {LABEL, 36, 259, 140, 18, "ONE-PITCH MODE"}, {LABEL, 36, 288, 140, 18, "VARIABLE UMPIRE"},
    {PANEL, 182, 140, 105, 180, "ROSTERS"},
    {FRAME, 18, 327, 257, 23, nullptr},
};

const Piece kBoxScore[] = {
    {PANEL, 12, 36, 616, 400, nullptr}, {FRAME, 20, 44, 600, 384, nullptr},
};

const Piece kPlayerPicker[] = {
    {PANEL, 6, 34, 299, 340, nullptr}, {LABEL, 14, 40, 120, 18, "TEAM"}, {FRAME, 13, 59, 285, 24, nullptr},
    {LABEL, 14, 92, 120, 18, "PLAYERS"}, {FRAME, 13, 111, 285, 256, nullptr},
};

const Piece kHomeStadiums[] = {
    {PANEL, 20, 60, 290, 300, "CLUB"}, {PANEL, 330, 60, 290, 300, "HOME PARK"},
    {LABEL, 34, 108, 120, 20, "TEAM"}, {FRAME, 33, 130, 264, 24, nullptr}, {FRAME, 125, 180, 81, 94, nullptr},
    {LABEL, 344, 108, 120, 20, "STADIUM"}, {FRAME, 343, 130, 264, 24, nullptr},
    {FRAME, 406, 180, 137, 94, nullptr},
    {NOTE, 20, 372, 600, 20, "Choose the park each club calls home"},
};

// The derby set-up (template 1089, 292 x 399): its controls sit at the
// template's dialog units x 1.5, y 1.625; each label left of (or beside)
// its control, each player row's box at x 22 with its label after it and a
// plate round its select-player button.
#define DERBY_ROW(y, text) {LABEL, 38, y - 4, 70, 18, text}, {FRAME, 108, y - 7, 166, 30, nullptr}
const Piece kDerbySetup[] = {
    {PANEL, 6, 30, 280, 118, nullptr},
    {LABEL, 14, 36, 98, 18, "PITCHES"}, {LABEL, 200, 36, 60, 18, "WIND"},
    {LABEL, 14, 62, 98, 18, "INPUT"}, {LABEL, 14, 98, 98, 18, "STADIUM"},
    {PANEL, 6, 152, 280, 196, nullptr},
    DERBY_ROW(184, "PLAYER 1"), DERBY_ROW(226, "PLAYER 2"), DERBY_ROW(270, "PLAYER 3"), DERBY_ROW(314, "PLAYER 4"),
    {FRAME, 54, 353, 91, 29, nullptr}, {FRAME, 147, 353, 91, 29, nullptr},
};
#undef DERBY_ROW

// The player editor's pages (603 x 362, templates of 402 x 223 dialog
// units): each box's caption ends just left of the box, placed from the
// box's dialog units; headings over the sections.
#define ED(text, xdu, ydu) \
  {LABEL, (xdu) * 3 / 2 - (int)(sizeof(text) - 1) * 8 - 4, (ydu) * 13 / 8 - 3, (int)(sizeof(text) - 1) * 8 + 2, 18, text}
#define EDH(text, x, y, w) {HEADING, x, y, w, 16, text}
const Piece kEditorGeneral[] = {
    {PANEL, 4, 26, 290, 300, nullptr}, {PANEL, 300, 26, 298, 300, nullptr},
    ED("FIRST NAME", 101, 19), ED("LAST NAME", 101, 35), ED("AGE (18-44)", 101, 51), ED("THROWS", 101, 67),
    ED("ARM STRENGTH", 101, 83), ED("COMPLEXION", 101, 99), ED("FACIAL HAIR", 101, 115),
    ED("BATTING STANCE", 101, 131), ED("BATTING", 101, 148), ED("BASERUNNING SPEED", 101, 163),
    ED("MAIN POSITION", 101, 179),
    ED("OUTFIELD RANGE", 305, 18), ED("INFIELD RANGE", 305, 34), ED("FIELDING %", 305, 50),
    ED("FIRST BASE", 305, 66), ED("SECOND BASE", 305, 82), ED("THIRD BASE", 305, 98), ED("SHORTSTOP", 305, 113),
    ED("LEFT FIELD", 305, 130), ED("CENTER FIELD", 305, 146), ED("RIGHT FIELD", 305, 163), ED("CATCHER", 305, 179),
    {FRAME, 257, 331, 89, 27, nullptr},
};
const Piece kEditorBatting[] = {
    EDH("PERFORMANCE STATS", 4, 2, 290), EDH("ACTUAL (DISPLAYED) STATS", 310, 2, 290),
    ED("AB", 27, 16), ED("H", 27, 33), ED("HR", 76, 16), ED("W", 76, 33), ED("2B", 124, 16), ED("K", 124, 33),
    ED("3B", 172, 16),
    ED("AB", 232, 16), ED("H", 232, 33), ED("HR", 281, 16), ED("W", 281, 33), ED("2B", 329, 16), ED("K", 329, 33),
    ED("3B", 378, 16),
    EDH("VS. LEFT", 4, 84, 290), EDH("VS. RIGHT", 4, 146, 290), EDH("VS. LEFT", 310, 84, 290),
    EDH("VS. RIGHT", 310, 146, 290),
    ED("AVG", 43, 67), ED("OBP", 106, 67), ED("SLG", 168, 67), ED("AVG", 43, 105), ED("OBP", 106, 105),
    ED("SLG", 168, 105),
    ED("AVG", 249, 67), ED("OBP", 311, 67), ED("SLG", 373, 67), ED("AVG", 249, 105), ED("OBP", 311, 105),
    ED("SLG", 373, 105),
    EDH("GENERAL", 4, 222, 594), ED("GROUND BALL %", 101, 149), ED("STOLEN BASES", 233, 149),
    ED("CAUGHT STEALING", 366, 149), ED("RUNS", 101, 165), ED("RBIs", 233, 165),
    EDH("SWING (FIELD VALUES MUST TOTAL 100%)", 4, 310, 594), ED("PULL", 101, 206), ED("MIDDLE", 234, 206),
    ED("OPPOSITE FIELD", 366, 206),
};
const Piece kEditorPitching[] = {
    EDH("PERFORMANCE STATS", 4, 2, 290), EDH("ACTUAL (DISPLAYED) STATS", 310, 2, 290),
    ED("AB", 28, 16), ED("H", 28, 31), ED("HR", 77, 16), ED("W", 77, 31), ED("2B", 125, 16), ED("K", 125, 31),
    ED("3B", 175, 16),
    ED("AB", 232, 16), ED("H", 232, 31), ED("HR", 281, 16), ED("W", 281, 31), ED("2B", 330, 16), ED("K", 330, 31),
    ED("3B", 377, 16),
    ED("VS. LEFT  AVG", 73, 50), ED("OBP", 122, 50), ED("SLG", 172, 50), ED("VS. RIGHT  AVG", 73, 71),
    ED("OBP", 122, 71), ED("SLG", 172, 71),
    ED("AVG", 277, 50), ED("OBP", 326, 50), ED("SLG", 376, 50), ED("AVG", 277, 71), ED("OBP", 326, 71),
    ED("SLG", 376, 71),
    ED("OUTS PITCHED", 70, 96), ED("GAMES", 70, 111), ED("PICKOFF", 70, 127), ED("GAMES STARTED", 70, 143),
    ED("CG", 160, 96), ED("SHUTOUTS", 160, 111), ED("WINS", 160, 127), ED("LOSSES", 160, 143),
    ED("SAVES", 251, 96), ED("EARNED RUNS", 251, 111), ED("RUNS", 251, 127), ED("ERA", 251, 143),
    ED("ROLE", 345, 96), ED("STYLE", 345, 111), ED("GROUND BALL %", 345, 127), ED("ENDURANCE", 345, 143),
    EDH("PITCHES (MUST ADD UP TO 100)", 4, 266, 594),
    ED("PITCH 1", 63, 176), ED("PITCH 2", 63, 192), ED("PITCH 3", 63, 208), ED("PITCH 4", 262, 176),
    ED("PITCH 5", 262, 192), ED("PITCH 6", 262, 208), ED("QUALITY", 175, 176), ED("QUALITY", 175, 192),
    ED("QUALITY", 175, 208), ED("QUALITY", 374, 176), ED("QUALITY", 374, 192), ED("QUALITY", 374, 208),
};
#undef ED
#undef EDH

const Piece kStadiumInfo[] = {
    {PANEL, 20, 50, 380, 330, "THE PARK"}, {FRAME, 32, 92, 356, 276, nullptr},
    {PANEL, 420, 50, 200, 330, nullptr}, {FRAME, 479, 69, 81, 94, nullptr}, {FRAME, 451, 189, 137, 94, nullptr},
};

const Piece kScoutingReport[] = {
    {FRAME, 12, 36, 277, 26, nullptr},
    {PANEL, 8, 72, 285, 100, "BATTING"}, {LABEL, 20, 112, 150, 18, "CONTACT"},
    {LABEL, 20, 130, 150, 18, "POWER"}, {LABEL, 20, 148, 150, 18, "EYE"},
    {PANEL, 8, 180, 285, 118, "PITCHING"}, {LABEL, 20, 220, 150, 18, "ARM"},
    {LABEL, 20, 238, 150, 18, "CONTROL"}, {LABEL, 20, 256, 150, 18, "STAMINA"},
    {LABEL, 20, 274, 150, 18, "HIT PREVENTION"},
    {PANEL, 8, 306, 285, 100, "FIELDING AND RUNNING"}, {LABEL, 20, 346, 150, 18, "DEFENSE"},
    {LABEL, 20, 364, 150, 18, "SPEED"}, {LABEL, 20, 382, 150, 18, "ARM"},
};

// Two rows of four pairings; each club list has its manager list beneath.
#define CLUB_SLOT(x, y) {LABEL, x, y - 15, 105, 15, "CLUB"}, {LABEL, x, y + 33, 105, 15, "MANAGER"}
#define PAIRING(x, n) {PANEL, x - 7, 38, 119, 260, nullptr}, {HEADING, x - 7, 40, 119, 18, n}, \
                      CLUB_SLOT(x, 80), CLUB_SLOT(x, 206)
const Piece kClubChoice[] = {
    PAIRING(21, "PAIRING 1"), PAIRING(151, "PAIRING 2"), PAIRING(282, "PAIRING 3"), PAIRING(414, "PAIRING 4"),
};

const Piece kHumanClubs[] = {
    {HEADING, 8, 34, 591, 20, "AMERICAN LEAGUE"}, {FRAME, 10, 56, 192, 160, nullptr},
    {FRAME, 207, 56, 192, 160, nullptr}, {FRAME, 404, 56, 192, 160, nullptr},
    {HEADING, 8, 222, 591, 20, "NATIONAL LEAGUE"}, {FRAME, 10, 244, 192, 160, nullptr},
    {FRAME, 207, 244, 192, 160, nullptr}, {FRAME, 404, 244, 192, 160, nullptr},
    {NOTE, 8, 432, 591, 18, "Tick every club a person will manage"},
};

#define VOLUME(y, text) {LABEL, 40, y, 200, 22, text}, {FRAME, 250, y - 2, 330, 28, nullptr}
const Piece kAudioPage[] = {
    {PANEL, 20, 44, 580, 350, "VOLUME LEVELS"},
    VOLUME(92, "Music volume"), VOLUME(136, "Sfx volume"), VOLUME(180, "Crowd volume"),
    VOLUME(224, "Announcer volume"), VOLUME(268, "Umpire volume"), VOLUME(312, "Vendors & Hecklers"),
    VOLUME(356, "Stadium Announcer"),
};

// The page shows in the sheet's 612-pixel frame: everything stays left of
// x 600. The processor's text is drawn in the frame at (195, 163).
const Piece kVideoPage[] = {
    {PANEL, 12, 40, 310, 108, "DISPLAY"}, {LABEL, 22, 74, 110, 18, "RENDERER"},
    {LABEL, 22, 96, 110, 18, "DEVICE"}, {LABEL, 22, 118, 110, 18, "RESOLUTION"},
    {PANEL, 12, 154, 314, 96, nullptr}, {LABEL, 22, 194, 160, 18, "PROCESSOR"},
    {FRAME, 195, 163, 128, 72, nullptr},
    {PANEL, 332, 40, 268, 210, "DETAIL"}, {LABEL, 342, 74, 118, 18, "PLAYER MODELS"},
    {LABEL, 342, 96, 118, 18, "SHADOWS"}, {LABEL, 342, 118, 118, 18, "SKY"},
    {LABEL, 342, 140, 118, 18, "LIGHTING"}, {LABEL, 342, 162, 118, 18, "VIEWPORT SIZE"},
    {LABEL, 362, 186, 230, 18, "PLAYER NAME & NUMBER"}, {LABEL, 362, 206, 230, 18, "UMPIRES"},
    {LABEL, 362, 226, 230, 18, "LOW QUALITY TEXTURES"},
    {PANEL, 12, 258, 588, 80, nullptr}, {LABEL, 40, 272, 200, 18, "ATTRACT MODE"},
    {LABEL, 22, 302, 110, 18, "MINUTES"},
};

// The Detail Screen's pages: the player's card behind the biography and
// ratings rows (the page writes them in dark text) on the page's own face,
// which the year table and the rest of the page continue.
const Piece kDetailBatting[] = {{CARD, 3, 2, 597, 76, nullptr}};
const Piece kDetailPitching[] = {{CARD, 3, 2, 597, 85, nullptr}};
const Piece kDetailFielding[] = {{CARD, 3, 2, 597, 102, nullptr}};

// The line-up (156): two columns of three lists (template 102 in pixels,
// 1.25 a unit); the screen draws the column titles on the strips at the
// top, the slot labels 1-9 left of each batting order.
#define LINEUP_COLUMN(x0, order, list)                                                                    \
  {PANEL, x0, 36, 308, 354, nullptr}, {STRIP, x0 + 6, 15 - 0, 300, 16, nullptr},                          \
      {HEADING, x0 + 6, 41, 296, 14, "BATTING ORDER"}, {FRAME, order - 1, 56, 258, 163, nullptr},         \
      {HEADING, x0 + 6, 226, 296, 14, "PITCHER"}, {FRAME, list - 1, 242, 290, 51, nullptr},              \
      {HEADING, x0 + 6, 300, 296, 14, "BENCH"}, {FRAME, list - 1, 316, 290, 72, nullptr}
const Piece kLineUp[] = {
    LINEUP_COLUMN(9, 51, 20), LINEUP_COLUMN(323, 364, 331),
    {LABEL, 246, 400, 72, 20, "STATS"},
};

// The bullpen (125): PITCHING STAFF's four lists down the left (template
// 1104 in pixels, 1.5 x 1.625 a unit), WARMING UP at the top (the screen
// draws its header over it when pitchers may warm up), the logo box, the
// PLAYER name bar, the PITCHING KEY's nine boxes and PITCHING INFO.
#define PITCH_BOX(x, y, name) {FRAME, x - 4, y - 17, 67, 32, nullptr}, {NOTE, x - 4, y - 16, 67, 14, name}
const Piece kBullpen[] = {
    {PANEL, 8, 28, 306, 440, nullptr}, {HEADING, 14, 30, 294, 14, "PITCHING STAFF"},
    {LABEL, 20, 44, 200, 16, "ON THE MOUND"}, {FRAME, 18, 59, 288, 56, nullptr},
    {LABEL, 20, 123, 200, 16, "STARTING PITCHERS"}, {FRAME, 18, 139, 288, 106, nullptr},
    {LABEL, 20, 249, 200, 16, "RELIEF PITCHERS"}, {FRAME, 18, 265, 288, 116, nullptr},
    {LABEL, 20, 389, 200, 16, "CLOSER"}, {FRAME, 18, 405, 288, 54, nullptr},
    {PANEL, 318, 30, 222, 80, nullptr}, {LABEL, 326, 13 + 20, 200, 16, "WARMING UP"},
    {NOTE, 324, 60, 210, 20, "Not Available"},
    {FRAME, 546, 14, 81, 94, nullptr},
    {LABEL, 340, 119, 64, 18, "PLAYER"}, {STRIP, 405, 119, 223, 19, nullptr},
    {PANEL, 336, 146, 296, 210, "PITCHING KEY"},
    PITCH_BOX(445, 262, "Fastball"), PITCH_BOX(537, 262, "Curve"), PITCH_BOX(353, 262, "Slider"),
    PITCH_BOX(445, 197, "Change Up"), PITCH_BOX(527, 212, "Knuckleball"), PITCH_BOX(527, 312, "Split Finger"),
    PITCH_BOX(363, 312, "Sinker"), PITCH_BOX(445, 327, "Forkball"), PITCH_BOX(363, 212, "Screwball"),
    {PANEL, 336, 358, 296, 60, nullptr}, {HEADING, 338, 360, 292, 14, "PITCHING INFO"},
    {LABEL, 408, 376, 100, 16, "ENDURANCE"}, {LABEL, 556, 376, 70, 16, "FATIGUE"},
};

// The double switch (460, 446x358): the frames of the pitcher list, the
// batting order with its slot labels and the buttons (template 1115 in
// pixels).
const Piece kDoubleSwitch[] = {
    {FRAME, 15, 31, 416, 60, nullptr}, {FRAME, 14, 106, 418, 190, nullptr},
    {FRAME, 132, 310, 188, 32, nullptr},
};

const Background kBackgrounds[] = {
    {120, "GAME SETTINGS", PIECES(kGameSettings)},
    {171, "GAME OPTIONS", PIECES(kGameSetup)},
    {241, "BOX SCORE", PIECES(kBoxScore)},
    {242, "SELECT A PLAYER", PIECES(kPlayerPicker)},
    {245, "HOME STADIUMS", PIECES(kHomeStadiums)},
    {250, "STADIUM INFO", PIECES(kStadiumInfo)},
    {342, "HOME RUN DERBY OPTIONS", PIECES(kDerbySetup)},
    {474, nullptr, PIECES(kEditorGeneral)},
    {475, nullptr, PIECES(kEditorBatting)},
    {476, nullptr, PIECES(kEditorPitching)},
    {350, "SCOUTING REPORT", PIECES(kScoutingReport)},
    {351, "PLAYOFF CLUBS", PIECES(kClubChoice)},
    {249, "HUMAN-CONTROLLED CLUBS", PIECES(kHumanClubs)},
    {480, "AUDIO", PIECES(kAudioPage)},
    {482, "VIDEO", PIECES(kVideoPage)},
    // Light pages without a title band (the sheet's tabs name them).
    {423, nullptr, PIECES(kDetailBatting), 1},
    {424, nullptr, PIECES(kDetailPitching), 1},
    {425, nullptr, PIECES(kDetailFielding), 1},
    {156, "", PIECES(kLineUp)},
    {125, "", PIECES(kBullpen)},
    {460, "DRAG YOUR PITCHER TO A NEW SPOT IN THE BATTING ORDER", PIECES(kDoubleSwitch)},
};
const int kBackgroundCount = (int)(sizeof(kBackgrounds) / sizeof(kBackgrounds[0]));

enum { TITLE_H = 28 };

void Title(KitCanvas* c, const char* title) {
  KitCanvas_FillRect(c, 0, 0, c->width, TITLE_H, ART_BAND);
  KitCanvas_FillRect(c, 0, TITLE_H - 3, c->width, 2, ART_GOLD + 10);
  // The year caption of the season screens sits in the right 120 pixels of
  // a full-width band.
  const int room = c->width >= 600 ? c->width - 136 : c->width - 16;
  ArtParts_Text(c, KIT_FONT_SERIF_BOLD, 20, ART_T_GOLD_ON_NAVY, 8, 1, room, TITLE_H - 4, title);
}

void Band(KitCanvas* c) {
  KitCanvas_FillRect(c, 0, 0, c->width, TITLE_H, ART_BAND);
  KitCanvas_FillRect(c, 0, TITLE_H - 3, c->width, 2, ART_GOLD + 10);
}

void LeftText(KitCanvas* c, int ramp, int x, int y, int w, int h, const char* text) {
  KitTextStyle s = {KIT_FONT_SANS_BOLD, 12, ramp, ART_TEXT_RAMP};
  int up = 0, down = 0;
  while (s.pixelSize > 8 && KitText_Measure(&s, text, &up, &down) > w) --s.pixelSize;
  KitText_Measure(&s, text, &up, &down);
  KitText_Draw(c, &s, x, y + (h + up - down) / 2, text);
}

void Paint(KitCanvas* c, const Piece& p) {
  switch (p.kind) {
    case PANEL:
      KitCanvas_FillRoundRect(c, p.x + 3, p.y + 3, p.w, p.h, 8, ART_NAVY + 0);
      KitCanvas_FillRoundRect(c, p.x, p.y, p.w, p.h, 8, ART_GOLD + 6);
      KitCanvas_FillRoundRect(c, p.x + 2, p.y + 2, p.w - 4, p.h - 4, 6, ART_PANEL_FILL);
      if (p.text != nullptr) {
        KitCanvas_FillRect(c, p.x + 2, p.y + 8, p.w - 4, 24, ART_BAND);
        KitCanvas_FillRect(c, p.x + 2, p.y + 32, p.w - 4, 1, ART_GOLD + 10);
        ArtParts_Text(c, KIT_FONT_SANS_BOLD, 15, ART_T_GOLD_ON_NAVY, p.x + 6, p.y + 8, p.w - 12, 24, p.text);
      }
      return;
    case FRAME:
      KitCanvas_FillRect(c, p.x, p.y, p.w, p.h, ART_NAVY + 1);
      KitCanvas_FrameRect(c, p.x, p.y, p.w, p.h, 1, ART_GOLD + 4);
      return;
    case LABEL: LeftText(c, ART_T_WHITE_ON_PANEL, p.x, p.y, p.w, p.h, p.text); return;
    case HEADING:
      KitCanvas_FillRect(c, p.x, p.y, p.w, p.h, ART_BAND);
      ArtParts_Text(c, KIT_FONT_SANS_BOLD, 14, ART_T_GOLD_ON_NAVY, p.x, p.y, p.w, p.h, p.text);
      return;
    case NOTE: ArtParts_Text(c, KIT_FONT_SANS, 13, ART_T_GREY_ON_NAVY, p.x, p.y, p.w, p.h, p.text); return;
    case CARD:
      KitCanvas_FillRoundRect(c, p.x + 2, p.y + 2, p.w, p.h, 6, ART_GREY + 8);
      KitCanvas_FillRoundRect(c, p.x, p.y, p.w, p.h, 6, ART_GOLD + 8);
      KitCanvas_FillRoundRect(c, p.x + 2, p.y + 2, p.w - 4, p.h - 4, 5, ART_CREAM);
      return;
    default:
      KitCanvas_FillRect(c, p.x, p.y, p.w, p.h, ART_BAND);
      KitCanvas_FillRect(c, p.x, p.y + p.h - 1, p.w, 1, ART_GOLD + 8);
      return;
  }
}

}  // namespace

int ArtDialogs_Count() { return kBackgroundCount; }

int ArtDialogs_Id(int index) { return index >= 0 && index < kBackgroundCount ? kBackgrounds[index].id : 0; }

int ArtDialogs_Paint(int id, KitCanvas* c) {
  for (const Background& b : kBackgrounds) {
    if (b.id != id) continue;
    int w, h;
    ResourceArt_Size(id, &w, &h);
    if (!KitCanvas_Init(c, w, h, b.plainGrey ? ART_GREY + 12 : ART_NAVY)) return 0;
    ArtPalette_Set(c);
    if (!b.plainGrey) ArtParts_Backdrop(c);
    // The line-up and the bullpen name their clubs in the band themselves.
    if (b.title != nullptr && b.title[0] != '\0') Title(c, b.title);
    else if (b.title != nullptr) Band(c);
    for (int i = 0; i < b.count; ++i) Paint(c, b.pieces[i]);
    return 1;
  }
  return 0;
}
