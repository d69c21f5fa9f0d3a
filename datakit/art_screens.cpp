/*
 * Paints the front end's pictures onto canvases the caller supplies. A background is a base
 * picture, chosen by id in PaintBase, with the unlit buttons of its hot spots on top; a hover
 * picture is a stretched piece of that same base under one lit button. Both take rectangles and
 * wording from kHotSpots, so a change to a row reaches both kinds of picture. Badges do not use
 * the table and share only the palette and drawing helpers.
 */
#include "datakit/art_screens.h"

#include <cmath>

#include "datakit/art_palette.h"
#include "datakit/art_parts.h"
#include "datakit/kit_text.h"

namespace {

// Each hover id appears once, and PaintHover takes the first row that matches. The playoff hub,
// 112, has no rows because it borrows those of 151.
const ArtHotSpot kHotSpots[] = {
    {124, 150, 31, 103, 287, 112, "NEW GAME", "Play Ball!"},
    {151, 224, 31, 134, 287, 104, "STANDINGS", "Division races, games back"},
    {151, 231, 31, 242, 287, 104, "TEAM ROSTERS", "Line-ups, benches, bullpens"},
    {151, 232, 31, 350, 287, 104, "SAVE SEASON", "Keep the season so far"},
    {151, 228, 322, 134, 287, 104, "LEAGUE LEADERS", "The best bats and arms"},
    {151, 233, 322, 242, 287, 104, "SCHEDULE", "Every game, every date"},
    {151, 226, 322, 350, 287, 104, "MAIN MENU", "Leave the season for now"},
};
const int kHotSpotCount = (int)(sizeof(kHotSpots) / sizeof(kHotSpots[0]));

// Works from the outside in: a shadow 3 pixels off, a 2-pixel navy rim, then the cream face. A
// null heading leaves the cream bare for the caller to write on.
void Panel(KitCanvas* c, int x, int y, int w, int h, const char* heading) {
  KitCanvas_FillRoundRect(c, x + 3, y + 3, w, h, 10, ART_NAVY + 0);
  KitCanvas_FillRoundRect(c, x, y, w, h, 10, ART_NAVY + 9);
  KitCanvas_FillRoundRect(c, x + 2, y + 2, w - 4, h - 4, 8, ART_CREAM);
  if (heading) {
    KitCanvas_FillRoundRect(c, x + 2, y + 2, w - 4, 34, 8, ART_BAND);
    // Squares off the lower corners of the heading band, whose rounded shape ends at y + 36, so it
    // meets the gold rule in a straight edge.
    KitCanvas_FillRect(c, x + 2, y + 26, w - 4, 10, ART_BAND);
    KitCanvas_FillRect(c, x + 2, y + 36, w - 4, 2, ART_GOLD + 10);
    ArtParts_Text(c, KIT_FONT_SANS_BOLD, 18, ART_T_GOLD_ON_NAVY, x + 8, y + 4, w - 16, 30, heading);
  }
}

void Line(KitCanvas* c, int font, int size, int x, int y, const char* text) {
  KitTextStyle s = {font, size, ART_T_NAVY_ON_CREAM, ART_TEXT_RAMP};
  KitText_Draw(c, &s, x, y, text);
}

// Fills rows 462 to 479, the last 18 of a 480-row canvas, so a picture must end its own content
// above 462.
void Footer(KitCanvas* c, const char* text) {
  KitCanvas_FillRect(c, 0, 462, c->width, 18, ART_BAND);
  KitCanvas_FillRect(c, 0, 462, c->width, 1, ART_GOLD + 6);
  ArtParts_Text(c, KIT_FONT_SANS, 12, ART_T_GREY_ON_NAVY, 0, 464, c->width, 15, text);
}

void PaintMainBase(KitCanvas* c) {
  ArtParts_Backdrop(c);
  ArtParts_TitleBand(c, 92, 578, "VARNEL BASEBALL 2000", "Exhibition games, whole seasons and the playoffs");
  // The ballpark from above, in a frame on the right.
  KitCanvas_FillRoundRect(c, 341, 107, 272, 346, 12, ART_NAVY + 0);
  KitCanvas_FillRoundRect(c, 338, 104, 272, 346, 12, ART_GOLD + 5);
  KitCanvas_FillRoundRect(c, 341, 107, 266, 340, 10, ART_NAVY + 4);
  ArtParts_FieldFromAbove(c, 343, 109, 262, 336, 474, 430, 0.74f);
  Panel(c, 31, 236, 287, 214, "TODAY AT THE PARK");
  Line(c, KIT_FONT_SANS_BOLD, 15, 46, 300, "Pick two clubs and a ballpark,");
  Line(c, KIT_FONT_SANS_BOLD, 15, 46, 322, "then take the field.");
  Line(c, KIT_FONT_SANS, 14, 46, 356, "One game, a full season with");
  Line(c, KIT_FONT_SANS, 14, 46, 376, "standings and leaders, or the");
  Line(c, KIT_FONT_SANS, 14, 46, 396, "playoffs straight away.");
  Line(c, KIT_FONT_SERIF_BOLD, 15, 46, 432, "Click NEW GAME to begin.");
  Footer(c, "Varnel Baseball 2000  \xC2\xA9 2000 Quillon");
}

void PaintSetUp(KitCanvas* c) {
  ArtParts_Backdrop(c);
  ArtParts_TitleBand(c, 92, 578, "GAME SET-UP", "Pick the clubs, the ballpark and the rules");
  Panel(c, 31, 112, 262, 276, "VISITORS");
  Panel(c, 347, 112, 262, 276, "HOME");
  KitCanvas_FillCircle(c, 320, 250, 27, ART_GOLD + 8);
  KitCanvas_FillCircle(c, 320, 250, 24, ART_RED + 9);
  ArtParts_Text(c, KIT_FONT_SANS_BOLD, 22, ART_T_WHITE_ON_RED, 294, 226, 52, 48, "VS");
  Panel(c, 31, 400, 578, 54, nullptr);
  ArtParts_Text(c, KIT_FONT_SANS_BOLD, 16, ART_T_NAVY_ON_CREAM, 31, 400, 578, 54, "GAME OPTIONS");
  Footer(c, "Varnel Baseball 2000");
}

// The title keeps to the left 280 pixels because a stage badge takes x 322 onward in the same
// band, rows 26 to 105.
void PaintHubBase(KitCanvas* c, const char* title, const char* subtitle) {
  ArtParts_Backdrop(c);
  ArtParts_TitleBand(c, 118, 280, title, subtitle);
  Footer(c, "Choose where to go next");
}

void PaintSpare(KitCanvas* c) {
  ArtParts_Backdrop(c);
  KitCanvas_FillRect(c, 0, 0, c->width, 40, ART_BAND);
  KitCanvas_FillRect(c, 0, 37, c->width, 3, ART_GOLD + 10);
  ArtParts_Text(c, KIT_FONT_SERIF_BOLD, 22, ART_T_GOLD_ON_NAVY, 0, 2, c->width, 34, "VARNEL BASEBALL 2000");
  Panel(c, 31, 60, 578, 390, nullptr);
  Footer(c, "Varnel Baseball 2000");
}

// The background without its buttons: what a hover picture's edges show.
int PaintBase(int id, KitCanvas* c) {
  // The canvas is already navy and full size when an unknown id reaches the default case, so a 0
  // result does not mean it was left untouched.
  if (!KitCanvas_Init(c, 640, 480, ART_NAVY)) return 0;
  ArtPalette_Set(c);
  switch (id) {
    case 124: PaintMainBase(c); return 1;
    case 108: PaintSetUp(c); return 1;
    case 151: PaintHubBase(c, "SEASON", "The long road to the pennant"); return 1;
    case 112: PaintHubBase(c, "PLAYOFFS", "Win the series, win it all"); return 1;
    case 223: PaintSpare(c); return 1;
    default: return 0;
  }
}

}  // namespace

int ArtScreens_HotSpotCount() { return kHotSpotCount; }

const ArtHotSpot* ArtScreens_HotSpot(int index) {
  return index >= 0 && index < kHotSpotCount ? &kHotSpots[index] : nullptr;
}

int ArtScreens_PaintBackground(int id, KitCanvas* c) {
  if (!PaintBase(id, c)) return 0;
  // The playoff hub offers the season hub's commands.
  int owner = id == 112 ? 151 : id;
  // Ids 108 and 223 match no row and so get no buttons.
  for (const ArtHotSpot& s : kHotSpots)
    if (s.picture == owner) ArtParts_Button(c, s.x, s.y, s.w, s.h, s.label, s.caption, 0);
  return 1;
}

int ArtScreens_PaintHover(int id, KitCanvas* c) {
  for (const ArtHotSpot& s : kHotSpots) {
    if (s.hover != id) continue;
    KitCanvas base;
    // The base is the season hub's even when the playoff hub shows the picture. That works because
    // the two differ only in the wording of their title band, which ends at row 118, while the
    // spots start at 134.
    if (!PaintBase(s.picture, &base) || !KitCanvas_Init(c, ART_HOVER_W, ART_HOVER_H, ART_NAVY)) return 0;
    // The background under the spot, stretched as the front end will
    // squeeze it back, then the lit button drawn at the picture's own size.
    KitCanvas_CopyScaled(c, &base, s.x, s.y, s.w, s.h);
    ArtParts_Button(c, 0, 0, ART_HOVER_W, ART_HOVER_H, s.label, s.caption, 1);
    return 1;
  }
  return 0;
}

int ArtScreens_PaintBadge(int id, KitCanvas* c) {
  if (id != 534 && id != 535) return 0;
  if (!KitCanvas_Init(c, ART_BADGE_W, ART_BADGE_H, ART_BAND)) return 0;
  ArtPalette_Set(c);
  int champions = id == 535;
  KitCanvas_FillRoundRect(c, 0, 0, ART_BADGE_W, ART_BADGE_H, 14, ART_GOLD + 12);
  KitCanvas_FillRoundRect(c, 4, 4, ART_BADGE_W - 8, ART_BADGE_H - 8, 10, champions ? ART_BAND : ART_RED + 9);
  KitCanvas_FrameRoundRect(c, 8, 8, ART_BADGE_W - 16, ART_BADGE_H - 16, 7, 1, ART_GOLD + 8);
  int ramp = champions ? ART_T_GOLD_ON_NAVY : ART_T_WHITE_ON_RED;
  // Stars either side of the title.
  for (int side = 0; side < 2; ++side) {
    int cx = side ? ART_BADGE_W - 30 : 30, cy = 40;
    float star[20];
    for (int k = 0; k < 10; ++k) {
      // Ten points alternate between the outer radius 15 and the inner 6, one every 36 degrees,
      // starting straight up because rows grow downward. For the left star, k 0 gives (30, 25) and
      // k 5 gives (30, 46).
      float a = -1.5708f + k * 0.6283f, r = (k & 1) ? 6.0f : 15.0f;
      star[2 * k] = cx + r * std::cos(a);
      star[2 * k + 1] = cy + r * std::sin(a);
    }
    KitCanvas_FillPolygon(c, star, 10, ART_GOLD + 14);
  }
  ArtParts_Text(c, KIT_FONT_SERIF_BOLD, 30, ramp, 50, 10, ART_BADGE_W - 100, 40, champions ? "CHAMPIONS" : "PLAYOFFS");
  ArtParts_Text(c, KIT_FONT_SANS_BOLD, 13, ramp, 50, 50, ART_BADGE_W - 100, 20,
                champions ? "THE TITLE IS WON" : "THE SEASON IS OVER");
  return 1;
}
