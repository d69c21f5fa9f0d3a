/*
 * Builds the caption from SeasonYear as it stands at each call and places it relative to the
 * client area's right edge.
 */
#include "frontend/kit/year_caption.h"

#include <cstdio>

#include "frontend/frame/frontend_modes.h"

int32_t SeasonYear = 0;

int Frontend_YearCaptionText(char* out) {
  out[0] = 0;
  if (Frontend_GetMode() != FRONTEND_MODE_SEASON_HUB) return 0;
  std::snprintf(out, YEAR_CAPTION_CHARS, "Year: %d", (int)SeasonYear);
  return 1;
}

KitRect Frontend_YearCaptionRect(int clientRight) { return KitRect{clientRight - 120, 2, clientRight - 5, 18}; }
