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

const Piece kVideoPage[] = {
    {PANEL, 12, 40, 300, 100, "DISPLAY"}, {LABEL, 22, 78, 110, 18, "RENDERER"},
    {LABEL, 22, 96, 110, 18, "DEVICE"}, {LABEL, 22, 114, 110, 18, "RESOLUTION"},
    {PANEL, 12, 148, 314, 100, nullptr}, {LABEL, 22, 190, 160, 18, "PROCESSOR"},
    {FRAME, 195, 163, 128, 72, nullptr},
    {PANEL, 328, 40, 300, 208, "DETAIL"}, {LABEL, 338, 78, 130, 18, "PLAYER MODELS"},
    {LABEL, 338, 102, 130, 18, "SHADOWS"}, {LABEL, 338, 126, 130, 18, "SKY"},
    {LABEL, 338, 150, 130, 18, "LIGHTING"}, {LABEL, 338, 174, 130, 18, "VIEWPORT SIZE"},
    {PANEL, 12, 258, 616, 80, "ATTRACT MODE"}, {LABEL, 22, 298, 110, 18, "MINUTES"},
};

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
    {350, "SCOUTING REPORT", PIECES(kScoutingReport)},
    {351, "PLAYOFF CLUBS", PIECES(kClubChoice)},
    {249, "HUMAN-CONTROLLED CLUBS", PIECES(kHumanClubs)},
    {480, "AUDIO", PIECES(kAudioPage)},
    {482, "VIDEO", PIECES(kVideoPage)},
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
    if (!KitCanvas_Init(c, w, h, ART_NAVY)) return 0;
    ArtPalette_Set(c);
    ArtParts_Backdrop(c);
    // The line-up and the bullpen name their clubs in the band themselves.
    if (b.title[0] != '\0') Title(c, b.title);
    else Band(c);
    for (int i = 0; i < b.count; ++i) Paint(c, b.pieces[i]);
    return 1;
  }
  return 0;
}
