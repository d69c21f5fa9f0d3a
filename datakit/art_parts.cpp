#include "datakit/art_parts.h"

#include <cmath>

#include "datakit/art_palette.h"
#include "datakit/kit_text.h"

namespace {

const float kBaseFeet = 63.64f;  // 90 feet along each side, in the field's axes
const float kMoundY = 60.5f;

// A small deterministic hash for the crowd and the grass grain.
uint32_t Hash(uint32_t x, uint32_t y) {
  uint32_t h = x * 374761393u + y * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// The fence's distance from home plate in feet along a direction u, u 0 at
// centre field to 1 along a foul line.
float FenceFeet(float u) { return 400.0f - 75.0f * u * u; }

// The colour of the field at (x, y) feet (home plate at the origin, centre
// field along +y); line is the width of a chalk line in feet. -1 beyond the
// fence.
int FieldColour(float x, float y, float line) {
  float ax = std::fabs(x);
  float r = std::sqrt(x * x + y * y);
  float u = r > 0 ? std::fabs(std::atan2(x, y)) / 0.7854f : 0;
  int fair = y >= ax;
  float fence = FenceFeet(u > 1 ? 1 : u);
  if (y > -60 && r > fence) return -1;
  if (y > 0 && r > fence - 14) return ART_DIRT + 7;  // the warning track
  if (y > -60 && r > fence - 16) return ART_GRASS + 4;
  // Bases, plate and rubber first: they sit on the dirt.
  float b = line * 2.5f > 1.5f ? line * 2.5f : 1.5f;
  if (std::fabs(x - kBaseFeet) < b && std::fabs(y - kBaseFeet) < b) return ART_WHITE;
  if (std::fabs(x + kBaseFeet) < b && std::fabs(y - kBaseFeet) < b) return ART_WHITE;
  if (ax < b && std::fabs(y - 2 * kBaseFeet) < b) return ART_WHITE;
  if (ax < b && y > -b && y < b) return ART_WHITE;
  if (ax < b && std::fabs(y - kMoundY) < line * 0.6f + 0.3f) return ART_WHITE;
  float mound = std::sqrt(x * x + (y - kMoundY) * (y - kMoundY));
  if (mound < 9) return ART_DIRT + 9;
  if (r < 13) return ART_DIRT + 8;
  // The foul lines.
  if (std::fabs(y - ax) < line * 1.41f && y > 0) return ART_CHALK;
  float fromRubber = std::sqrt(x * x + (y - kMoundY) * (y - kMoundY));
  int stripe = ((int)std::floor((x + y) / 26.0f) + (int)std::floor((x - y) / 26.0f)) & 1;
  int grass = fair ? (stripe ? ART_GRASS + 10 : ART_GRASS + 8) : ART_GRASS + 6;
  if (fromRubber < 95 && y > ax - 6) {
    float square = ax + std::fabs(y - kBaseFeet);
    if (square < kBaseFeet - 4 && r > 13) return grass;  // the infield grass
    return ART_DIRT + 8;
  }
  // The base paths beyond the infield dirt's arc stay grass.
  return grass;
}

void StitchArc(KitCanvas* c, int cx, int cy, int r, int side) {
  float R = r * 0.9f, ox = cx + side * r * 1.3f;
  int seam = r / 40 + 1, tick = r / 7 + 1;
  for (int i = -6; i <= 6; ++i) {
    float t0 = i * 0.11f, t1 = (i + 1) * 0.11f;
    float x0 = ox - side * R * std::cos(t0), y0 = cy + R * std::sin(t0);
    if (i < 6) KitCanvas_Line(c, (int)x0, (int)y0, (int)(ox - side * R * std::cos(t1)), (int)(cy + R * std::sin(t1)), seam, ART_STITCH);
    // The stitches cross the seam leaning toward the ball's middle.
    float nx = -side * std::cos(t0), ny = std::sin(t0);
    KitCanvas_Line(c, (int)(x0 - nx * tick * 0.6f - ny * tick * 0.4f), (int)(y0 - ny * tick * 0.6f + nx * tick * 0.4f),
                   (int)(x0 + nx * tick * 0.6f - ny * tick * 0.4f), (int)(y0 + ny * tick * 0.6f + nx * tick * 0.4f), seam,
                   ART_STITCH);
  }
}

}  // namespace

void ArtParts_Text(KitCanvas* c, int font, int size, int ramp, int x, int y, int w, int h, const char* text) {
  KitTextStyle s = {font, size, ramp, ART_TEXT_RAMP};
  KitText_DrawCentred(c, &s, x, y, w, h, text);
}

void ArtParts_Backdrop(KitCanvas* c) {
  KitCanvas_VerticalRamp(c, 0, 0, c->width, c->height, ART_NAVY + 2, 5);
  for (int x = 12; x < c->width; x += 24)
    for (int y = 0; y < c->height; y += 2) KitCanvas_SetPixel(c, x, y, ART_NAVY + 5);
}

void ArtParts_TitleBand(KitCanvas* c, int h, int w, const char* title, const char* subtitle) {
  KitCanvas_FillRect(c, 0, 0, c->width, h, ART_BAND);
  KitCanvas_FillRect(c, 0, h - 5, c->width, 3, ART_GOLD + 10);
  KitCanvas_FillRect(c, 0, h - 2, c->width, 2, ART_NAVY + 0);
  // The program draws its menu bar over the band's top rows.
  int top = ART_MENU_BAR_HEIGHT;
  int titleH = subtitle ? (h - top) * 62 / 100 : h - top - 6;
  ArtParts_Text(c, KIT_FONT_SERIF_BOLD, 40, ART_T_SHADOW_ON_NAVY, 33, top + 2, w, titleH, title);
  ArtParts_Text(c, KIT_FONT_SERIF_BOLD, 40, ART_T_GOLD_ON_NAVY, 31, top, w, titleH, title);
  if (subtitle)
    ArtParts_Text(c, KIT_FONT_SANS, 16, ART_T_GREY_ON_NAVY, 31, top + titleH, w, h - 8 - top - titleH, subtitle);
}

void ArtParts_Baseball(KitCanvas* c, int cx, int cy, int r) {
  KitCanvas_FillCircle(c, cx, cy, r + 1, ART_GREY + 6);
  KitCanvas_FillCircle(c, cx, cy, r, ART_CHALK);
  KitCanvas_FillCircle(c, cx - r / 10, cy - r / 10, r * 8 / 10, ART_WHITE);
  StitchArc(c, cx, cy, r, -1);
  StitchArc(c, cx, cy, r, 1);
}

void ArtParts_Button(KitCanvas* c, int x, int y, int w, int h, const char* label, const char* caption, int lit) {
  int radius = h / 6;
  if (!lit) KitCanvas_FillRoundRect(c, x + 3, y + 3, w, h, radius, ART_NAVY + 0);
  KitCanvas_FillRoundRect(c, x, y, w, h, radius, lit ? ART_WHITE : ART_GOLD + 5);
  int rim = lit ? 4 : 3;
  KitCanvas_FillRoundRect(c, x + rim, y + rim, w - 2 * rim, h - 2 * rim, radius - rim, lit ? ART_LIT_FILL : ART_BUTTON_FILL);
  if (lit) KitCanvas_FrameRoundRect(c, x + rim + 3, y + rim + 3, w - 2 * rim - 6, h - 2 * rim - 6, radius - rim, 2, ART_GOLD + 9);

  int ball = h / 5;
  ArtParts_Baseball(c, x + rim + 12 + ball, y + h / 2, ball);
  int textX = x + rim + 2 * ball + 24, textW = x + w - rim - 12 - textX;
  int labelH = caption ? h * 56 / 100 : h;
  int labelTop = caption ? y + h * 12 / 100 : y;
  ArtParts_Text(c, KIT_FONT_SANS_BOLD, h / 4 + 2, lit ? ART_T_NAVY_ON_LIT : ART_T_WHITE_ON_BUTTON, textX, labelTop,
                textW, labelH, label);
  if (caption)
    ArtParts_Text(c, KIT_FONT_SANS, h / 7 + 1, lit ? ART_T_BLUE_ON_LIT : ART_T_SKY_ON_BUTTON, textX,
                  labelTop + labelH - 4, textW, h / 5, caption);
}

void ArtParts_FieldFromAbove(KitCanvas* c, int x, int y, int w, int h, int homeX, int homeY, float pxPerFoot) {
  float line = 1.0f / pxPerFoot;
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) {
      float fx = (px + 0.5f - homeX) / pxPerFoot, fy = (homeY - py - 0.5f) / pxPerFoot;
      int colour = FieldColour(fx, fy, line);
      if (colour >= 0) KitCanvas_SetPixel(c, px, py, (uint8_t)colour);
    }
}

void ArtParts_BallparkView(KitCanvas* c, int horizon) {
  const float focal = 520.0f, eye = 60.0f;  // feet above the field
  const float back = eye * focal / (c->height - 62 - horizon);  // home plate 62 rows from the bottom
  int standsTop = horizon - 78;
  KitCanvas_VerticalRamp(c, 0, 0, c->width, standsTop, ART_SKY + 2, 12);
  // The stands: tiers of navy with a crowd of coloured dots, a roof edge.
  KitCanvas_FillRect(c, 0, standsTop, c->width, horizon - standsTop, ART_NAVY + 3);
  for (int yy = standsTop + 6; yy < horizon - 14; ++yy)
    for (int xx = 0; xx < c->width; ++xx) {
      uint32_t h = Hash((uint32_t)xx / 3, (uint32_t)yy / 3);
      if ((h & 7) < 2 && (xx % 3) != 2 && (yy % 3) != 2) {
        static const uint8_t kCrowd[] = {ART_RED + 10, ART_WHITE, ART_GOLD + 12, ART_SKY + 10, ART_GREY + 9, ART_DIRT + 12};
        KitCanvas_SetPixel(c, xx, yy, kCrowd[(h >> 8) % 6]);
      }
    }
  for (int yy = standsTop + 18; yy < horizon - 14; yy += 12) KitCanvas_FillRect(c, 0, yy, c->width, 1, ART_NAVY + 1);
  KitCanvas_FillRect(c, 0, standsTop, c->width, 5, ART_GREY + 12);
  // The outfield wall with its yellow top line.
  KitCanvas_FillRect(c, 0, horizon - 14, c->width, 14, ART_GRASS + 1);
  KitCanvas_FillRect(c, 0, horizon - 14, c->width, 2, ART_GOLD + 13);
  int wallFoot = horizon + (int)(eye * focal / (FenceFeet(0) + back));
  for (int py = horizon; py < c->height; ++py) {
    float depth = eye * focal / (py + 0.5f - horizon);
    float fy = depth - back;
    float line = depth / focal * 1.2f;
    for (int px = 0; px < c->width; ++px) {
      float fx = (px + 0.5f - c->width / 2) * depth / focal;
      int colour = FieldColour(fx, fy, line);
      int wall = (px % 64) == 0 ? ART_GRASS + 0 : ART_GRASS + 2;  // the wall's padding seams
      KitCanvas_SetPixel(c, px, py, (uint8_t)(colour >= 0 ? colour : wall));
    }
  }
  KitTextStyle mark = {KIT_FONT_SANS_BOLD, 20, ART_T_WHITE_ON_GRASS, ART_TEXT_RAMP};
  int w = KitText_Measure(&mark, "400", nullptr, nullptr);
  KitText_Draw(c, &mark, (c->width - w) / 2, (horizon + wallFoot) / 2 + 4, "400");
}
