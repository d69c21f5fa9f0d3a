#include "datakit/logo_kit.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "datakit/bmp_writer.h"
#include "datakit/kit_files.h"
#include "datakit/kit_text.h"
#include "league/club_colours.h"
#include "league/club_names.h"

namespace {

enum {
  KEY = 0,
  RIM = 1,
  WHITE = 2,
  MARK = 3,
  FIELD = 16,  // primary, 16 shades dark to light
  FIELD_STEPS = 16,
  BAND = 32,  // secondary, 8 shades
  LINE = 40,  // trim, 8 shades
  STEPS = 8,
  INK_RAMP = 48,  // monogram ink over the field
  EDGE_RAMP = 56,  // monogram outline over the field
  PLATE = 64,      // the large plate's ground
  PLATE_INK = 72,  // the nickname over the plate's band
};

enum Shape { DISC, SHIELD, DIAMOND, HEXAGON, ROUNDED, OCTAGON, SHAPE_COUNT };
enum BandStyle { BAND_PLAIN, BAND_TRIM, BAND_STITCHED, BAND_STYLES };

KitColour Mix(ClubRgb a, KitColour b, float t) {
  return KitColour{(uint8_t)std::lround(a.r + (b.r - a.r) * t), (uint8_t)std::lround(a.g + (b.g - a.g) * t),
                   (uint8_t)std::lround(a.b + (b.b - a.b) * t)};
}

KitColour Rgb(ClubRgb c) { return KitColour{c.r, c.g, c.b}; }

float Luma(ClubRgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// The monogram's ink: of the trim and the secondary colour the one that
// stands out more from the field, or white or black when neither does.
ClubRgb InkFor(const ClubColours& k) {
  const float field = Luma(k.primary);
  const float trim = std::fabs(Luma(k.trim) - field), second = std::fabs(Luma(k.secondary) - field);
  const ClubRgb best = trim >= second ? k.trim : k.secondary;
  if (std::fabs(Luma(best) - field) >= 70.0f) return best;
  return field < 128.0f ? ClubRgb{255, 255, 255} : ClubRgb{16, 16, 16};
}

void SetPalette(KitCanvas* c, const ClubColours& k) {
  KitCanvas_SetColour(c, KEY, KitColour{255, 0, 255});
  KitCanvas_SetColour(c, RIM, KitColour{12, 12, 16});
  KitCanvas_SetColour(c, WHITE, KitColour{255, 255, 255});
  KitCanvas_SetColour(c, MARK, KitColour{255, 0, 254});
  const KitColour black = {0, 0, 0}, white = {255, 255, 255};
  KitCanvas_SetRamp(c, FIELD, FIELD_STEPS, Mix(k.primary, black, 0.45f), Mix(k.primary, white, 0.30f));
  KitCanvas_SetRamp(c, BAND, STEPS, Mix(k.secondary, black, 0.35f), Mix(k.secondary, white, 0.25f));
  KitCanvas_SetRamp(c, LINE, STEPS, Mix(k.trim, black, 0.30f), Mix(k.trim, white, 0.20f));
  const KitColour paper = Mix(k.primary, white, 0.05f);
  KitText_SetRamp(c, INK_RAMP, STEPS, paper, Rgb(InkFor(k)));
  KitText_SetRamp(c, EDGE_RAMP, STEPS, paper, Mix(k.primary, black, 0.75f));
}

// Whether (u, v), the picture's centre at 0 and its edges at -1 and 1, lies
// in the shape grown by the factor.
int Inside(int shape, float u, float v, float grow) {
  u = std::fabs(u / grow);
  const float y = v / grow;
  v = std::fabs(y);
  switch (shape) {
    case DISC: return u * u + v * v <= 0.94f;
    case SHIELD:
      if (y < -0.90f || u > 0.86f) return 0;
      if (y <= 0.05f) return u <= 0.86f - (y < -0.78f ? (y + 0.78f) * -1.0f : 0.0f);
      return u <= 0.86f * std::sqrt(std::fmax(0.0f, 1.0f - ((y - 0.05f) / 0.93f) * ((y - 0.05f) / 0.93f)));
    case DIAMOND: return u + v <= 1.0f;
    case HEXAGON: return u <= 0.84f && v + u * 0.577f <= 0.98f;
    case ROUNDED: return u * u * u * u + v * v * v * v <= 0.62f;
    default: return u <= 0.90f && v <= 0.90f && u + v <= 1.28f;
  }
}

// The emblem: a dark rim, the band in the secondary (or trim) colour, and
// the field in the primary colour shaded from a lighter top.
void PaintEmblem(KitCanvas* c, int shape, int style, float rim, float band) {
  const int n = c->width;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float u = (x + 0.5f) * 2.0f / n - 1.0f, v = (y + 0.5f) * 2.0f / n - 1.0f;
      if (!Inside(shape, u, v, 1.0f)) continue;
      uint8_t p;
      if (!Inside(shape, u, v, 1.0f - rim)) {
        p = RIM;
      } else if (!Inside(shape, u, v, 1.0f - rim - band)) {
        const int shade = STEPS - 2 - (y * (STEPS - 3)) / n;
        p = (uint8_t)((style == BAND_TRIM ? LINE : BAND) + shade);
      } else {
        p = (uint8_t)(FIELD + FIELD_STEPS - 3 - (y * (FIELD_STEPS - 6)) / n);
      }
      KitCanvas_SetPixel(c, x, y, p);
    }
}

// A thin ring just inside the band: trim on a plain band, secondary on a
// trim band; a stitched band gets short dashes around its middle instead.
void PaintBandDetail(KitCanvas* c, int shape, int style, float rim, float band) {
  const int n = c->width;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const float u = (x + 0.5f) * 2.0f / n - 1.0f, v = (y + 0.5f) * 2.0f / n - 1.0f;
      const float inner = 1.0f - rim - band;
      if (style == BAND_STITCHED) {
        const float mid = 1.0f - rim - band * 0.5f;
        if (Inside(shape, u, v, mid + 0.02f) && !Inside(shape, u, v, mid - 0.02f)) {
          const float a = std::atan2(v, u);
          if (std::fmod(a + 7.0f * 3.14159265f, 3.14159265f / 8.0f) < 0.12f) KitCanvas_SetPixel(c, x, y, WHITE);
        }
      } else if (Inside(shape, u, v, inner) && !Inside(shape, u, v, inner - 0.045f)) {
        KitCanvas_SetPixel(c, x, y, (uint8_t)(style == BAND_TRIM ? BAND + STEPS - 2 : LINE + STEPS - 2));
      }
    }
}

// A five-pointed star of trim with a dark edge, centred at (cx, cy).
void PaintStar(KitCanvas* c, float cx, float cy, float r) {
  float xy[20];
  for (int i = 0; i < 10; ++i) {
    const float a = -3.14159265f / 2.0f + i * 3.14159265f / 5.0f;
    const float rr = i % 2 == 0 ? r : r * 0.42f;
    xy[2 * i] = cx + rr * std::cos(a);
    xy[2 * i + 1] = cy + rr * std::sin(a);
  }
  KitCanvas_FillPolygon(c, xy, 10, RIM);
  for (int i = 0; i < 10; ++i) {
    xy[2 * i] = cx + (xy[2 * i] - cx) * 0.72f;
    xy[2 * i + 1] = cy + (xy[2 * i + 1] - cy) * 0.72f;
  }
  KitCanvas_FillPolygon(c, xy, 10, LINE + STEPS - 1);
}

// The club's initials: the city's first letter, then the nickname's, or
// the city's alone for the all-star sides and when asked for one letter.
int Initials(int teamId, int single, char out[3]) {
  const char* name = g_ClubNameTable[teamId];
  const char* nick = strrchr(name, ' ');
  out[0] = name[0];
  out[1] = 0;
  out[2] = 0;
  const int allStars = nick != nullptr && strncmp(nick + 1, "All", 3) == 0;
  if (!single && !allStars && nick != nullptr) out[1] = nick[1];
  return allStars;
}

// Draws text in the ink ramp over a one-pixel outline in the edge ramp,
// centred in the box.
void Monogram(KitCanvas* c, int font, int size, int x, int y, int w, int h, const char* text, int outline) {
  if (outline) {
    const KitTextStyle edge = {font, size, EDGE_RAMP, STEPS};
    const int offsets[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1}};
    int used = size;
    for (const auto& o : offsets) used = KitText_DrawCentred(c, &edge, x + o[0], y + o[1], w, h, text);
    const KitTextStyle ink = {font, used, INK_RAMP, STEPS};
    KitText_DrawCentred(c, &ink, x, y, w, h, text);
  } else {
    const KitTextStyle ink = {font, size, INK_RAMP, STEPS};
    KitText_DrawCentred(c, &ink, x, y, w, h, text);
  }
}

// The large emblem at side n: shape, band, detail and the monogram (the
// all-star sides their initial between two stars), laid out on the 44-pixel
// emblem's grid scaled to n.
int PaintLargeEmblem(int teamId, const ClubColours& k, int n, KitCanvas* e) {
  if (!KitCanvas_Init(e, n, n, KEY)) return 0;
  SetPalette(e, k);
  const int shape = teamId % SHAPE_COUNT;
  const int style = (teamId / SHAPE_COUNT + teamId) % BAND_STYLES;
  char initials[3];
  const int allStars = Initials(teamId, 0, initials);
  PaintEmblem(e, shape, style, 0.06f, 0.14f);
  PaintBandDetail(e, shape, style, 0.06f, 0.14f);
  const float f = n / (float)LOGO_EMBLEM;
  auto at = [n](int v) { return v * n / LOGO_EMBLEM; };
  if (allStars) {
    PaintStar(e, 11.0f * f, 22.0f * f, 5.0f * f);
    PaintStar(e, 33.0f * f, 22.0f * f, 5.0f * f);
    Monogram(e, KIT_FONT_SERIF_BOLD, at(21), at(14), at(9), at(16), at(26), initials, 1);
  } else {
    const int font = teamId % 2 == 0 ? KIT_FONT_SANS_BOLD : KIT_FONT_SERIF_BOLD;
    Monogram(e, font, at(19), at(8), at(10), at(28), at(24), initials, 1);
  }
  return 1;
}

// The club's nickname in capitals ("HERONS"; "ALL-STARS" for the all-star
// sides).
void Nickname(int teamId, char out[CLUB_NAME_CHARS]) {
  const char* name = g_ClubNameTable[teamId];
  const char* nick = strrchr(name, ' ');
  snprintf(out, CLUB_NAME_CHARS, "%s", nick != nullptr ? nick + 1 : name);
  for (char* p = out; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = (char)(*p - 'a' + 'A');
}

}  // namespace

int LogoKit_Paint(int teamId, int side, KitCanvas* c) {
  const ClubColours* k = ClubColours_Get(teamId);
  if (k == nullptr || teamId >= LOGO_COUNT || (side != LOGO_LARGE && side != LOGO_SMALL)) return 0;
  if (!KitText_Open() || !KitCanvas_Init(c, side, side, KEY)) return 0;
  SetPalette(c, *k);
  const int shape = teamId % SHAPE_COUNT;
  const int style = (teamId / SHAPE_COUNT + teamId) % BAND_STYLES;
  char initials[3];
  if (side == LOGO_SMALL) {
    Initials(teamId, 1, initials);
    PaintEmblem(c, shape, style, 0.13f, 0.14f);
    Monogram(c, KIT_FONT_SANS_BOLD, 11, 3, 3, 10, 10, initials, 0);
    return 1;
  }
  // The large picture's emblem is drawn at its own size in the top-left
  // corner, as tall as the cards' bar it stands beside.
  KitCanvas e;
  if (!PaintLargeEmblem(teamId, *k, LOGO_EMBLEM, &e)) return 0;
  KitCanvas_Paste(c, &e, 0, 0);
  return 1;
}

int LogoKit_PaintPlate(int teamId, KitCanvas* c) {
  const ClubColours* k = ClubColours_Get(teamId);
  if (k == nullptr || teamId >= LOGO_COUNT) return 0;
  if (!KitText_Open() || !KitCanvas_Init(c, LOGO_PLATE_W, LOGO_PLATE_H, PLATE)) return 0;
  SetPalette(c, *k);
  KitCanvas_SetColour(c, PLATE, KitColour{236, 232, 220});
  // The nickname in white or black, whichever stands out from the band.
  const KitColour band = c->palette[FIELD + FIELD_STEPS / 2];
  const float bandLuma = 0.299f * band.r + 0.587f * band.g + 0.114f * band.b;
  KitText_SetRamp(c, PLATE_INK, STEPS, band, bandLuma < 150.0f ? KitColour{255, 255, 255} : KitColour{16, 16, 16});
  KitCanvas e;
  if (!PaintLargeEmblem(teamId, *k, LOGO_PLATE_EMBLEM, &e)) return 0;
  // The emblem's corners show the plate, not the key colour.
  for (uint8_t& p : e.pixels)
    if (p == KEY) p = PLATE;
  KitCanvas_FrameRect(c, 0, 0, LOGO_PLATE_W, LOGO_PLATE_H, 1, RIM);
  KitCanvas_Paste(c, &e, (LOGO_PLATE_W - LOGO_PLATE_EMBLEM) / 2, 3);
  // The nickname on a band of the club's primary colour.
  const int bandY = LOGO_PLATE_EMBLEM + 5;
  KitCanvas_FillRect(c, 1, bandY, LOGO_PLATE_W - 2, LOGO_PLATE_H - 1 - bandY, FIELD + FIELD_STEPS / 2);
  KitCanvas_FillRect(c, 1, bandY, LOGO_PLATE_W - 2, 1, LINE + STEPS - 2);
  char nick[CLUB_NAME_CHARS];
  Nickname(teamId, nick);
  const KitTextStyle ink = {KIT_FONT_SANS_BOLD, 11, PLATE_INK, STEPS};
  KitText_DrawCentred(c, &ink, 2, bandY + 1, LOGO_PLATE_W - 4, LOGO_PLATE_H - 2 - bandY, nick);
  return 1;
}

int Datakit_WriteLogos(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Art/Overlays/teamlogos")) return 0;
  for (int id = 0; id < LOGO_COUNT; ++id)
    for (int side : {LOGO_LARGE, LOGO_SMALL}) {
      KitCanvas c;
      char relative[256];
      char path[KIT_PATH_CHARS];
      snprintf(relative, sizeof(relative), "Art/Overlays/teamlogos/%s%d.bmp", g_ClubLogoNames[id], side);
      if (!LogoKit_Paint(id, side, &c) || !KitFiles_JoinPath(path, sizeof(path), outDir, relative) ||
          !Bmp_Write(&c, path)) {
        fprintf(stderr, "vrnl-datakit: cannot write %s\n", relative);
        return 0;
      }
    }
  return 1;
}
