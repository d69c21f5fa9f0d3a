/*
 * Builds a mock frame in three stages: a painted field goes into the caller's pixels, is copied
 * into the software back buffer, and comes back out once the overlays are blended over it. The
 * layout functions place sprites and text through one quad routine, so later calls cover earlier
 * ones. A shared Screen carries the loaded pictures, the font and a success flag between them. The
 * font has to load before the layout runs, or the text is left out.
 */
#include "tools/overlay_mock.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "backends/sw/quad.h"
#include "backends/sw/sw_buffers.h"
#include "backends/sw/tram.h"
#include "engine/scene_font.h"
#include "engine/texture.h"

namespace {

// Repeats each channel's top bits in its low ones, so full scale stays full: red 31 gives 248 | 7
// = 255, where a plain shift would stop at 248.
uint32_t Unpack565(uint16_t p) {
  const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

struct Tint {
  float r, g, b, a;
};

const Tint kFull = {1.0f, 1.0f, 1.0f, 0.8f};    // a faded-in card
const Tint kHalf = {0.5f, 0.5f, 0.5f, 0.8f};    // the small boxes, the radar
const Tint kMenu = {1.0f, 1.0f, 1.0f, 0.9f};    // the menus' group colour
const Tint kGrey = {0.9f, 0.9f, 0.9f, 1.0f};    // label colours
const Tint kYellow = {0.96f, 0.8f, 0.0f, 1.0f};
const Tint kWhite = {1.0f, 1.0f, 1.0f, 1.0f};

// State of one paint call. rgb belongs to the caller; ok drops to 0 at the first failure and stays
// there.
struct Screen {
  std::vector<uint32_t>* rgb;
  std::map<std::string, TextureSlot*> pictures;
  TextureSlot* font = nullptr;
  FontDesc desc = {};
  int ok = 1;
};

// Loads a picture on first use. The name alone is the key, so flags matter only on the first
// request.
TextureSlot* Picture(Screen* s, const std::string& name, uint32_t flags = TEXFLAGS_SPRITE) {
  auto found = s->pictures.find(name);
  if (found != s->pictures.end()) return found->second;
  TextureSlot* slot = nullptr;
  if (TEXTURE_LoadImage(("Art/Overlays/" + name).c_str(), flags, 0, &slot) != 0) {
    fprintf(stderr, "vrnl-contact-sheet: cannot load Art/Overlays/%s.bmp\n", name.c_str());
    s->ok = 0;
    slot = nullptr;
  }
  // A failed load is remembered too, as null, so a picture used many times is reported once and
  // not tried again.
  s->pictures[name] = slot;
  return slot;
}

uint32_t Argb(const Tint& t) {
  auto channel = [](float v) { return (uint32_t)(std::min(1.0f, std::max(0.0f, v)) * 255.0f + 0.5f); };
  return channel(t.a) << 24 | channel(t.r) << 16 | channel(t.g) << 8 | channel(t.b);
}

// One textured rectangle through the software back-end's own quad code.
// That code blends by the alpha and masks each texel with the colour; the
// engine hands it white for sprites (their group colour's red, green and
// blue tint only where a back-end multiplies) and the text colour for
// glyphs, as here.
void Quad(TextureSlot* slot, float x, float y, float w, float h, float u0, float v0, float u1, float v1,
          const Tint& t, int sprite) {
  // For a sprite only the tint's alpha survives: kFull and kHalf both become 0xCCFFFFFF here. A
  // glyph keeps all four channels, which is how one font picture yields yellow and grey text.
  const uint32_t colour = sprite ? (Argb(t) & 0xFF000000u) | 0xFFFFFFu : Argb(t);
  TLVertex v[4] = {{x, y, 0.0f, 1.0f, colour, 0, u0, v0},
                   {x + w, y, 0.0f, 1.0f, colour, 0, u1, v0},
                   {x + w, y + h, 0.0f, 1.0f, colour, 0, u1, v1},
                   {x, y + h, 0.0f, 1.0f, colour, 0, u0, v1}};
  const TramSlot* tram = Tram_Slot(slot->handle);
  if (tram != nullptr) Quad_Draw(v, tram, Sw_PackColour(colour & 0xFFFFFF), (int)(colour >> 24));
}

// A sprite at (x, y), stretched to w x h when they are given, tinted.
void Sprite(Screen* s, const std::string& name, int x, int y, const Tint& t, int w = 0, int h = 0) {
  TextureSlot* slot = Picture(s, name);
  if (slot == nullptr) return;
  if (w <= 0) w = slot->unroundedWidth;
  if (h <= 0) h = slot->unroundedHeight;
  Quad(slot, (float)x, (float)y, (float)w, (float)h, 0.0f, 0.0f, 1.0f, 1.0f, t, 1);
}

// Text in the in-game font, each glyph a quad of its cell advancing by its
// width - 1, as the engine's text objects draw it.
int Text(Screen* s, int x, int y, const char* text, const Tint& t) {
  if (s->font == nullptr) return 0;
  const int w = s->desc.glyphWidth, h = s->desc.glyphHeight;
  const float pw = (float)s->font->unroundedWidth, ph = (float)s->font->unroundedHeight;
  int pen = x;
  for (const char* c = text; *c != 0; ++c) {
    // The font starts at the space, so 'A' (65) is glyph 33. Characters outside the table are
    // passed over without moving the pen.
    const int g = *c - 32;
    if (g < 0 || g >= FONT_GLYPHS) continue;
    // Cells run row by row below desc.top: with 16 columns, glyph 33 would be column 1 of row 2.
    const int cx = g % s->desc.columns * w, cy = s->desc.top + g / s->desc.columns * h;
    Quad(s->font, (float)pen, (float)y, (float)w, (float)h, cx / pw, cy / ph, (cx + w) / pw, (cy + h) / ph, t, 0);
    pen += s->desc.widths[g] - 1;
  }
  return pen - x;
}

// Parses the glyph layout first and loads the picture second, so s->font is set only once desc is
// filled; until then Text draws nothing.
int LoadFont(Screen* s) {
  std::string text;
  FILE* f = fopen("Art/Overlays/ingamefont.dsc", "rb");
  if (f != nullptr) {
    char buffer[4096];
    const size_t got = fread(buffer, 1, sizeof buffer, f);
    text.assign(buffer, got);
    fclose(f);
  }
  if (text.empty()) {
    fprintf(stderr, "vrnl-contact-sheet: cannot read Art/Overlays/ingamefont.dsc\n");
    return 0;
  }
  const char* why = nullptr;
  if (DSC_Parse(text.data(), text.size(), &s->desc, &why) != 0) return 0;
  s->font = Picture(s, "ingamefont", TEXFLAGS_FONT);
  return s->font != nullptr;
}

// A summer afternoon: sky, the stands' shadow, the outfield grass.
void Field(Screen* s) {
  for (int y = 0; y < MOCK_H; ++y) {
    uint32_t c;
    if (y < 150) {
      c = (uint32_t)(110 + y / 3) << 16 | (uint32_t)(160 + y / 4) << 8 | 225;
    } else if (y < 190) {
      c = 0x40464E;
    } else {
      // Stripes are 24 rows deep, counted from the top of the picture and not of the grass: rows
      // 190 and 191 end a light stripe (190 / 24 = 7, odd) and row 192 starts a dark one.
      const int k = (y / 24) % 2 == 0 ? 0 : 10;
      c = (uint32_t)(46 + k) << 16 | (uint32_t)(112 + k) << 8 | (uint32_t)(44 + k);
    }
    std::fill_n(s->rgb->begin() + (size_t)y * MOCK_W, MOCK_W, c);
  }
}

// Offsets count from the panel's corner at (524, 8). The base goes first because the text and
// blips blend over it.
void Radar(Screen* s) {
  const int rx = MOCK_W - 116, ry = 8;
  Sprite(s, "radarbase", rx, ry, kHalf);
  Text(s, rx + 18, ry + 19, "TOP", kYellow);
  Text(s, rx + 54, ry + 19, "7th", kGrey);
  Text(s, rx + 18, ry + 36, "BAY", kGrey);
  Text(s, rx + 64, ry + 36, "4", kGrey);
  Text(s, rx + 18, ry + 53, "COL", kGrey);
  Text(s, rx + 64, ry + 53, "3", kGrey);
  Text(s, rx + 18, ry + 70, "2-1", kYellow);
  Text(s, rx + 45, ry + 70, "1 OUT", kGrey);
  Sprite(s, "runnerblip", rx + 91, ry + 45, kWhite);
  Sprite(s, "runnerblip", rx - 1, ry + 45, kWhite);
}

void Wind(Screen* s) {
  const int wx = MOCK_W - 84, wy = MOCK_H / 3;
  Sprite(s, "windradar", wx, wy, Tint{0.5f, 0.5f, 0.5f, 0.7f});
  Sprite(s, "windarrow", wx + 40, wy + 6, kWhite);
  Text(s, wx + 12, wy + 2, "12", kYellow);
  Text(s, wx + 2, wy + 14, "MPH", Tint{0.8f, 0.8f, 0.8f, 1.0f});
}

// A card: logo, four middle pieces and the right end from x + 48.
void CardBase(Screen* s, int x, int y, const char* logo) {
  // The middles step by 64 from x + 48 to x + 240, so the right end at x + 304 continues the row.
  for (int i = 0; i < 4; ++i) Sprite(s, "statbar_middle", x + 48 + 64 * i, y, kFull);
  Sprite(s, "statbar_right", x + 304, y, kFull);
  Sprite(s, std::string("teamlogos/") + logo + "64", x + 4, y, kFull);
}

// Two cards share the left edge 134, at y = 402 and y = 32, with yellow labels and grey values.
// The x offsets are fixed for these sample strings, so a longer text can run into its neighbour.
void Cards(Screen* s) {
  const int bx = MOCK_W / 2 - 186, by = MOCK_H - 78;
  CardBase(s, bx, by, "orioles");
  Text(s, bx + 50, by + 6, "3 Tom Halvorsen - CF", kGrey);
  Text(s, bx + 50, by + 26, "2 for 3 - 2B, RBI", kGrey);
  Text(s, bx + 244, by + 6, "AVG", kYellow);
  Text(s, bx + 272, by + 6, ".287", kGrey);
  Text(s, bx + 308, by + 6, "BATS", kYellow);
  Text(s, bx + 350, by + 6, "L", kGrey);
  Text(s, bx + 234, by + 26, "HR", kYellow);
  Text(s, bx + 254, by + 26, "14", kGrey);
  Text(s, bx + 274, by + 26, "RBI", kYellow);
  Text(s, bx + 298, by + 26, "61", kGrey);
  Text(s, bx + 324, by + 26, "SB", kYellow);
  Text(s, bx + 344, by + 26, "9", kGrey);
  const int px = MOCK_W / 2 - 186, py = 32;
  CardBase(s, px, py, "redsox");
  Text(s, px + 50, py + 6, "Ray Okafor - RHP", kGrey);
  Text(s, px + 50, py + 26, "R:3 ER:2 H:6 K:5 BB:1", kGrey);
  Text(s, px + 240, py + 6, "ERA", kYellow);
  Text(s, px + 270, py + 6, "3.41", kGrey);
  Text(s, px + 305, py + 6, "OBA", kYellow);
  Text(s, px + 335, py + 6, ".244", kGrey);
  Text(s, px + 260, py + 26, "W", kYellow);
  Text(s, px + 274, py + 26, "9", kGrey);
  Text(s, px + 300, py + 26, "L", kYellow);
  Text(s, px + 308, py + 26, "6", kGrey);
  Text(s, px + 328, py + 26, "SV", kYellow);
  Text(s, px + 346, py + 26, "0", kGrey);
}

void SmallBoxes(Screen* s) {
  const int sx = MOCK_W - 136, sy = MOCK_H - 52;
  Sprite(s, "statbar_left", sx, sy, kHalf);
  Sprite(s, "statbar_right", sx + 64, sy, kHalf);
  Text(s, sx + 4, sy + 6, "3 Halvorsen", kGrey);
  Text(s, sx + 4, sy + 26, "AVG", kYellow);
  Text(s, sx + 34, sy + 26, ".287", kGrey);
  Text(s, sx + 78, sy + 26, "HR", kYellow);
  Text(s, sx + 100, sy + 26, "14", kGrey);
  Sprite(s, "statbar_left", 4, MOCK_H - 52, kHalf);
  Sprite(s, "statbar_right", 68, MOCK_H - 52, kHalf);
  Text(s, 8, MOCK_H - 46, "Okafor", kGrey);
  Text(s, 36, MOCK_H - 26, "  91 MPH", Tint{0.8f, 0.8f, 0.2f, 1.0f});
}

void AtBat(Screen* s) {
  Radar(s);
  Wind(s);
  Cards(s);
  SmallBoxes(s);
  // Drawn last so the pointer lies on top; taking off 3 puts pixel (3, 3) of its picture on (300,
  // 240).
  Sprite(s, "MousePtr", 300 - 3, 240 - 3, kWhite);
}

// Rows are 21 apart: the title at y = 117, then items from 138 to 348. Item 1 is the selected one,
// and the highlight, the white text and the pointer's extra 21 each encode that separately, so
// change them together.
void PauseMenu(Screen* s) {
  const int x = MOCK_W / 2 - 92, titleY = MOCK_H / 2 - 123;
  const char* items[11] = {"Resume Game",   "Team Options",  "Defensive Alignment", "View Stadium",
                           "Instant Replay", "Game Pace: Normal", "Auto Replays: Few", "Camera: Auto",
                           "Audio Options", "Graphics Options", "Quit Game"};
  Sprite(s, "pause_dueup_blue", x - 6, titleY - 4, kMenu);
  Text(s, x + 20, titleY, "Pause Menu", Tint{0.0f, 1.0f, 1.0f, 1.0f});
  for (int i = 0; i < 11; ++i) {
    const int y = MOCK_H / 2 - 102 + 21 * i;
    Sprite(s, "pause_dueup_black", x - 6, y - 4, kMenu);
    if (i == 1) Sprite(s, "pause_dueup_highlight", x - 6, y - 6, kMenu);
    Text(s, x, y, items[i], i == 1 ? kWhite : (i == 3 ? Tint{0.4f, 0.4f, 0.4f, 1.0f} : Tint{0.7f, 0.7f, 0.7f, 1.0f}));
  }
  Sprite(s, "MousePtr", x + 60 - 3, MOCK_H / 2 - 102 + 21 + 6 - 3, kWhite);
}

// Thirteen columns 20 pixels apart follow the left end: innings 1 to 9, a blank one, then runs,
// hits and errors. The sample innings add up to the run totals shown, 4 and 5, so keep them in
// step.
void LineScore(Screen* s) {
  const int lx = MOCK_W / 2 - 140, ly = 56;
  const Tint box = {0.5f, 0.5f, 0.5f, 0.7f};
  Sprite(s, "linescoreleftend", lx, ly, box);
  Sprite(s, "teamlogos/redsox16", lx + 2, ly + 22, kWhite);
  Sprite(s, "teamlogos/orioles16", lx + 2, ly + 42, kWhite);
  const char* top[13] = {"0", "1", "0", "0", "2", "0", "1", "0", "0", "", "4", "9", "1"};
  const char* bottom[13] = {"1", "0", "0", "2", "0", "0", "0", "2", "X", "", "5", "8", "0"};
  for (int c = 1; c <= 13; ++c) {
    Sprite(s, "linescorebox", lx + 20 * c, ly, box);
    char header[8];
    snprintf(header, sizeof header, "%d", c);
    const char* heads[4] = {"", "R", "H", "E"};
    // heads is read only from column 10 on, so c - 10 stays within 0..3: column 11 gives "R".
    Text(s, lx + 20 * c + 6, ly + 4, c <= 9 ? header : heads[c - 10], kGrey);
    Text(s, lx + 20 * c + 6, ly + 24, top[c - 1], kYellow);
    Text(s, lx + 20 * c + 6, ly + 44, bottom[c - 1], kYellow);
  }
}

void Pitcher(Screen* s) {
  const int X = MOCK_W / 2 - 93, Y = 24;
  const Tint body = {0.5f, 0.5f, 0.5f, 0.5f};
  Sprite(s, "pause_dueup_blue", X, Y + 5, kFull);
  Sprite(s, "small_black_box", X, Y + 28, body, 185, 114);
  Text(s, X + 24, Y + 12, "Ray Okafor", kGrey);
  // Offsets of eight arrows, clockwise from the top one (87, 42) through the right one (125, 68);
  // the index is also the digit in the file name.
  const int ax[8] = {87, 106, 125, 106, 87, 68, 48, 68}, ay[8] = {42, 53, 68, 83, 98, 83, 68, 53};
  const int has[8] = {1, 0, 1, 0, 0, 1, 1, 0};
  for (int d = 0; d < 8; ++d) {
    char name[16];
    snprintf(name, sizeof name, "%carrow%d", has[d] ? 'G' : 'Y', d);
    Sprite(s, name, X + ax[d], Y + ay[d], kFull);
  }
  const char* pitches[9] = {"Fastball", "Curve", "Slider", "Changeup", "Knuckle", "Split", "Sinker", "Forkball",
                            "Screwball"};
  // pitches, px, py and code run in parallel, nine entries each; a 0 in code dims that name.
  const int px[9] = {66, 140, 4, 62, 122, 122, 24, 64, 4}, py[9] = {40, 40, 40, 0, 14, 66, 66, 82, 14};
  const int code[9] = {1, 1, 1, 1, 0, 0, 1, 0, 0};
  for (int i = 0; i < 9; ++i)
    Text(s, X + px[i], Y + 29 + py[i], pitches[i], code[i] ? kGrey : Tint{0.3f, 0.3f, 0.3f, 1.0f});
  Sprite(s, "statusbar00", X + 59, Y + 128, kFull);
  Sprite(s, "statusbar01", X + 62, Y + 131, kFull, 40, 7);
}

// A header and three rows 21 apart; the names sit 4 below their bars, hence 25, 46 and 67.
void DueUp(Screen* s) {
  const int dx = MOCK_W / 2 - 93, dy = MOCK_H - 140;
  const Tint t = {0.5f, 0.5f, 0.5f, 0.5f};
  Sprite(s, "pause_dueup_blue", dx, dy, t);
  for (int r = 1; r <= 3; ++r) Sprite(s, "pause_dueup_black", dx, dy + 21 * r, t);
  Sprite(s, "teamlogos/orioles16", dx, dy + 2, kWhite);
  Text(s, dx + 24, dy + 4, "DUE UP", kYellow);
  Text(s, dx + 4, dy + 25, "4  Sam Whitcombe", kGrey);
  Text(s, dx + 4, dy + 46, "5  Luis Marchetti", kGrey);
  Text(s, dx + 4, dy + 67, "6  Dale Pruitt", kGrey);
}

void Runners(Screen* s) {
  // 280 x 134 is the whole panel, a 44-high title strip above a 90-high box, centred and then
  // lowered by 20, which gives (180, 193).
  const int rx = (MOCK_W - 280) / 2, ry = (MOCK_H - 134) / 2 + 20;
  const Tint t = {0.5f, 0.5f, 0.5f, 0.5f};
  Sprite(s, "statbar_blue", rx, ry, t, 280, 44);
  Sprite(s, "small_black_box", rx, ry + 44, t, 280, 90);
  Text(s, rx + 10, ry + 5, "Current Baserunners", kYellow);
  Text(s, rx + 155, ry + 30, "Speed", kYellow);
  Text(s, rx + 210, ry + 30, "SB", kYellow);
  Text(s, rx + 245, ry + 30, "CS", kYellow);
  const char* bases[3] = {"1B:", "2B:", "3B:"};
  const char* names[3] = {"Halvorsen", "Unoccupied", "Pruitt"};
  for (int i = 0; i < 3; ++i) {
    Text(s, rx + 10, ry + 50 + 20 * i, bases[i], kYellow);
    Text(s, rx + 40, ry + 50 + 20 * i, names[i], kGrey);
  }
}

// The upper panels stand on fixed rows while the lower ones are measured up from MOCK_H, so a
// change of height moves only the latter.
void Derby(Screen* s) {
  Sprite(s, "statbar_blue_short", 6, 218, kFull);
  Sprite(s, "statbar_black_short", 6, 241, kFull);
  Text(s, 22, 223, "DISTANCE", kYellow);
  Text(s, 30, 244, "412 feet", kGrey);
  Sprite(s, "statbar_blue_short", 6, 277, kFull);
  Text(s, 34, 283, "BEST 3", kYellow);
  const char* best[3] = {"448 feet", "431 feet", "412 feet"};
  for (int i = 0; i < 3; ++i) {
    Sprite(s, "statbar_black_short", 6, 300 + 20 * i, kFull);
    Text(s, 30, 303 + 20 * i, best[i], kGrey);
  }
  Sprite(s, "statbar_blue", 6, MOCK_H - 54, kFull);
  Sprite(s, "statbar_black", 6, MOCK_H - 31, kFull);
  Text(s, 14, MOCK_H - 49, "PITCHES  7 of 10", kYellow);
  Text(s, 18, MOCK_H - 27, "HOME RUNS  4", kGrey);
  Sprite(s, "statbar_blue_short", MOCK_W - 116, MOCK_H - 54, kFull);
  Sprite(s, "statbar_black_short", MOCK_W - 116, MOCK_H - 31, kFull);
  Text(s, MOCK_W - 100, MOCK_H - 50, "PLAYER 2", kYellow);
  Text(s, MOCK_W - 106, MOCK_H - 27, "SCORE 1,250", kGrey);
}

}  // namespace

// Rejects an unknown screen before touching rgb. If the back buffer is too small it returns 0 with
// just the bare field in rgb.
int OverlayMock_Paint(int screen, std::vector<uint32_t>* rgb) {
  if (screen < 0 || screen >= MOCK_SCREENS) return 0;
  rgb->assign((size_t)MOCK_W * MOCK_H, 0);
  Screen s;
  s.rgb = rgb;
  Field(&s);
  const SwBuffers* b = Sw_Buffers();
  if (b->width < MOCK_W || b->height < MOCK_H) return 0;
  // The field has to be in the buffer before any quad, since quads blend with what is there. The
  // buffer may be wider than the picture, so its rows step by pitchPixels and not by MOCK_W.
  for (int y = 0; y < MOCK_H; ++y)
    for (int x = 0; x < MOCK_W; ++x) b->colour[y * b->pitchPixels + x] = Sw_PackColour((*rgb)[(size_t)y * MOCK_W + x]);
  // A missing font isn't fatal: the pictures are still drawn and the result is 0.
  if (!LoadFont(&s)) s.ok = 0;
  if (screen == 0) {
    AtBat(&s);
  } else if (screen == 1) {
    LineScore(&s);
    PauseMenu(&s);
    Sprite(&s, "Replay", 20, MOCK_H - 60, kWhite);
  } else {
    Pitcher(&s);
    Runners(&s);
    DueUp(&s);
    Derby(&s);
  }
  for (int y = 0; y < MOCK_H; ++y)
    for (int x = 0; x < MOCK_W; ++x) (*rgb)[(size_t)y * MOCK_W + x] = Unpack565(b->colour[y * b->pitchPixels + x]);
  // Drawing looks textures up by the slots' handles, so release waits until it is over. The font
  // is in this map as well; null entries are failed loads.
  for (auto& p : s.pictures)
    if (p.second != nullptr) TEXTURE_Release(p.second);
  return s.ok;
}
