/*
 * Paints a ballpark from above by laying opaque layers over each other: stands over the whole
 * canvas, the walled area in dirt, the playing field inset from it, the infield, then the name
 * band. Positions are worked out in feet from home plate and turned into pixels through one shared
 * View, so walls, bases and lines stay in register. The paint order matters, since each layer
 * hides what it covers.
 */
#include "datakit/art_parks.h"

#include <cmath>
#include <vector>

#include "core/park_table.h"
#include "datakit/art_palette.h"
#include "datakit/art_parts.h"
#include "datakit/kit_text.h"
#include "frontend/kit/park_tables.h"

namespace {

const int kNameBandH = 15;
// A fence 400 feet out stands 60 pixels from home plate.
const float kPxPerFoot = 0.15f;
const float kTrackFeet = 16.0f;
// The axes run 45 degrees off the foul lines, so a 90-foot side spans about 63.64 feet on each
// axis.
const float kBaseFeet = 90.0f * 0.70710677f;  // a base's distance along each axis

struct View {
  float homeX, homeY;
};

// The park frame's (a, b) into picture pixels: b toward centre field (up),
// a toward right field (right).
void ToPicture(const View& v, float a, float b, float* x, float* y) {
  *x = v.homeX + a * kPxPerFoot;
  *y = v.homeY - b * kPxPerFoot;
}

// The wall loop as a polygon, every corner pulled toward home plate by
// inset feet.
std::vector<float> WallPolygon(const View& v, const WallVertex* list, float inset) {
  std::vector<float> xy;
  // Stops at the end marker, or at WALL_MAX_VERTICES corners if none comes; the limit is doubled
  // because each corner adds two floats.
  for (const WallVertex* w = list; w->height != WALL_END_HEIGHT && xy.size() < 2 * WALL_MAX_VERTICES; ++w) {
    const float r = std::sqrt(w->a * w->a + w->b * w->b);
    // Scales the corner along its line to home: with an inset of 16, one 320 feet out gets k = 304
    // / 320 = 0.95. A corner nearer than the inset lands on home plate instead of crossing to the
    // far side.
    const float k = r > inset ? (r - inset) / r : 0.0f;
    float x, y;
    ToPicture(v, w->a * k, w->b * k, &x, &y);
    xy.push_back(x);
    xy.push_back(y);
  }
  return xy;
}

// Depends on the coordinates alone and wraps in unsigned arithmetic, so the crowd is the same on
// every run.
uint32_t Hash(uint32_t x, uint32_t y) {
  uint32_t h = x * 374761393u + y * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

void PaintStands(KitCanvas* c, int covered) {
  KitCanvas_FillRect(c, 0, 0, c->width, c->height, ART_NAVY + 3);
  static const uint8_t kCrowd[] = {ART_RED + 10, ART_WHITE, ART_GOLD + 12, ART_SKY + 10, ART_GREY + 9, ART_DIRT + 12};
  for (int y = 0; y < c->height; ++y)
    for (int x = 0; x < c->width; ++x) {
      const uint32_t h = Hash((uint32_t)x, (uint32_t)y);
      // About one pixel in eight becomes a spectator. The colour comes from higher bits, as the
      // low three are all zero here.
      if ((h & 7) == 0) KitCanvas_SetPixel(c, x, y, kCrowd[(h >> 8) % 6]);
    }
  if (covered) {
    KitCanvas_FrameRect(c, 0, 0, c->width, c->height, 5, ART_GREY + 11);
    KitCanvas_FrameRect(c, 5, 5, c->width - 10, c->height - 10, 1, ART_GREY + 7);
  }
}

// The infield at home plate: the dirt arc round the rubber out past the
// bases (fair side only), the circle round the plate, the infield grass,
// the foul lines out to the wall and the bases.
void PaintInfield(KitCanvas* c, const View& v, uint8_t grass) {
  for (int y = 0; y < c->height; ++y)
    for (int x = 0; x < c->width; ++x) {
      // The inverse of ToPicture, taken at the pixel's centre; a change to one must be made in the
      // other.
      const float a = (x + 0.5f - v.homeX) / kPxPerFoot, b = (v.homeY - y - 0.5f) / kPxPerFoot;
      const float rubber = std::sqrt(a * a + (b - 60.5f) * (b - 60.5f)), home = std::sqrt(a * a + b * b);
      if ((rubber < 95.0f && b > std::fabs(a) - 12.0f) || home < 13.0f) KitCanvas_SetPixel(c, x, y, ART_DIRT + 8);
    }
  float diamond[8];
  const float inner = kBaseFeet - 6.0f;
  // The grass corners lie 6 feet short of the bases along the axes, leaving dirt under the base
  // paths: the right corner is at 57.64 against the base's 63.64.
  const float corners[4][2] = {{0, kBaseFeet - inner}, {inner, kBaseFeet}, {0, kBaseFeet + inner}, {-inner, kBaseFeet}};
  for (int i = 0; i < 4; ++i) ToPicture(v, corners[i][0], corners[i][1], &diamond[2 * i], &diamond[2 * i + 1]);
  KitCanvas_FillPolygon(c, diamond, 4, grass);
  float x, y, hx, hy, rx, ry, lx, ly;
  ToPicture(v, 0.0f, 60.5f, &x, &y);  // the rubber
  KitCanvas_SetPixel(c, (int)x, (int)y, ART_DIRT + 10);
  ToPicture(v, 0.0f, 0.0f, &hx, &hy);
  // Equal a and b follow the 45-degree foul line, ending about 339 feet out whatever the park's
  // wall.
  ToPicture(v, 240.0f, 240.0f, &rx, &ry);
  ToPicture(v, -240.0f, 240.0f, &lx, &ly);
  KitCanvas_Line(c, (int)hx, (int)hy, (int)rx, (int)ry, 1, ART_CHALK);
  KitCanvas_Line(c, (int)hx, (int)hy, (int)lx, (int)ly, 1, ART_CHALK);
  const float bases[4][2] = {{0, 0}, {kBaseFeet, kBaseFeet}, {0, 2 * kBaseFeet}, {-kBaseFeet, kBaseFeet}};
  for (const auto& base : bases) {
    ToPicture(v, base[0], base[1], &x, &y);
    KitCanvas_SetPixel(c, (int)x, (int)y, ART_WHITE);
  }
}

}  // namespace

int ArtParks_Paint(int id, KitCanvas* c) {
  int position = -1;
  for (int p = 0; p < PARK_COUNT; ++p)
    if (ParkPictureBitmaps[p] == id) position = p;
  const ParkRecord* park = ParkTable_Get(Park_OfListPosition(position));
  // An unknown park returns before the canvas is initialised.
  if (park == nullptr || !KitCanvas_Init(c, PARK_PICTURE_W, PARK_PICTURE_H, ART_NAVY)) return 0;
  ArtPalette_Set(c);
  const View v = {(float)PARK_PICTURE_W / 2.0f, (float)(PARK_PICTURE_H - kNameBandH) - 10.0f};
  PaintStands(c, park->roof == 1);
  // Turf is a darker, even green; grass is mown in stripes.
  const int turf = park->outfieldSurface != 2;
  std::vector<float> wall = WallPolygon(v, park->wallList, 0.0f);
  KitCanvas_FillPolygon(c, wall.data(), (int)wall.size() / 2, ART_DIRT + 6);
  std::vector<float> field = WallPolygon(v, park->wallList, kTrackFeet);
  // The field is filled into a scratch canvas first because a polygon fill takes a single colour,
  // while the mowing needs a choice at each pixel.
  KitCanvas mask;
  KitCanvas_Init(&mask, PARK_PICTURE_W, PARK_PICTURE_H, 0);
  KitCanvas_FillPolygon(&mask, field.data(), (int)field.size() / 2, 1);
  for (int y = 0; y < c->height; ++y)
    for (int x = 0; x < c->width; ++x) {
      if (!KitCanvas_GetPixel(&mask, x, y)) continue;
      // Diagonal bands five pixels wide along a row: x + y from 0 to 4 gives 0, from 5 to 9 gives
      // 1.
      const int stripe = ((x + y) / 5) & 1;
      KitCanvas_SetPixel(c, x, y, (uint8_t)(turf ? ART_GRASS + 5 : stripe ? ART_GRASS + 10 : ART_GRASS + 8));
    }
  // Infield grass takes the shade between the two stripes; turf matches the outfield.
  PaintInfield(c, v, (uint8_t)(turf ? ART_GRASS + 5 : ART_GRASS + 9));
  KitCanvas_FillRect(c, 0, PARK_PICTURE_H - kNameBandH, PARK_PICTURE_W, kNameBandH, ART_BAND);
  KitCanvas_FillRect(c, 0, PARK_PICTURE_H - kNameBandH, PARK_PICTURE_W, 1, ART_GOLD + 10);
  ArtParts_Text(c, KIT_FONT_SANS_BOLD, 11, ART_T_WHITE_ON_NAVY, 2, PARK_PICTURE_H - kNameBandH + 1, PARK_PICTURE_W - 4,
                kNameBandH - 1, ParkListTable[position]);
  return 1;
}
