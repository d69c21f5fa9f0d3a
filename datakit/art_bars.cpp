/*
 * Paints the bullpen's rating bars, the empty well, the red bar and the warm-up header, each on a
 * canvas sized by the resource table. Callers can walk the ids by index and paint each by id; a
 * level bar's place in its table also sets its brightness.
 */
#include "datakit/art_bars.h"

#include "datakit/art_palette.h"
#include "datakit/art_parts.h"
#include "datakit/kit_text.h"
#include "frontend/resource_art.h"

namespace {
// The level bars, longest last, and the other three.
const int kLevels[] = {152, 138, 139, 140, 141, 142, 144, 147, 135, 136};
const int kOthers[] = {157, 155, 464};
enum { LEVELS = sizeof(kLevels) / sizeof(kLevels[0]), OTHERS = sizeof(kOthers) / sizeof(kOthers[0]) };

void Well(KitCanvas* c, int x, int y) {
  KitCanvas_FillRect(c, x, y, 59, 11, ART_BLACK);
  KitCanvas_FrameRect(c, x, y, 59, 11, 1, ART_GREY + 6);
}

// A level bar: a green block with a light top edge and a dark bottom one.
void LevelBar(KitCanvas* c, int level) {
  // The first bar gets shade 6 and the tenth 6 + 9 = 15, the brightest used here; the cap holds
  // any further bar at 15.
  const int shade = 6 + level;  // longer bars brighter
  KitCanvas_FillRect(c, 0, 0, c->width, c->height, ART_GRASS + (shade > 15 ? 15 : shade));
  KitCanvas_FillRect(c, 0, 0, c->width, 2, ART_GRASS + 15);
  KitCanvas_FillRect(c, 0, c->height - 2, c->width, 2, ART_GRASS + 3);
}
}  // namespace

int ArtBars_Count() { return LEVELS + OTHERS; }

int ArtBars_Id(int index) {
  if (index >= 0 && index < LEVELS) return kLevels[index];
  // The second table follows the first: index 10 gives 157 and index 12 gives 464.
  if (index >= LEVELS && index < LEVELS + OTHERS) return kOthers[index - LEVELS];
  return 0;
}

int ArtBars_Paint(int id, KitCanvas* c) {
  int level = -1;
  for (int i = 0; i < LEVELS; ++i)
    if (kLevels[i] == id) level = i;
  // A new id in kOthers must also be added here and given its own branch below, since the last
  // else paints the header.
  if (level < 0 && id != 157 && id != 155 && id != 464) return 0;
  int w, h;
  ResourceArt_Size(id, &w, &h);
  if (!KitCanvas_Init(c, w, h, ART_BLACK)) return 0;
  ArtPalette_Set(c);
  if (level >= 0) {
    LevelBar(c, level);
  } else if (id == 157) {
    Well(c, 0, 0);
  } else if (id == 155) {
    KitCanvas_FillRect(c, 0, 0, w, h, ART_RED + 9);
    KitCanvas_FrameRect(c, 0, 0, w, h, 1, ART_RED + 3);
  } else {
    KitCanvas_FillRect(c, 0, 0, w, h, ART_NAVY + 2);
    KitCanvas_FillRect(c, 0, h - 2, w, 2, ART_GOLD + 10);
    // The text box ends at x 144, six pixels short of the well.
    ArtParts_Text(c, KIT_FONT_SANS_BOLD, 13, ART_T_GOLD_ON_NAVY, 4, 1, 140, h - 3, "WARMING UP");
    Well(c, 150, 5);
  }
  return 1;
}
