// The year caption of the season screens: "Year: %d" of the running
// season, at the top right of a screen, only in season mode.
#pragma once
#include <cstdint>

#include "frontend/kit/placement.h"

enum { YEAR_CAPTION_CHARS = 24 };

// The year of the running season, set by the season screens.
extern int32_t SeasonYear;

// The caption's text into out (YEAR_CAPTION_CHARS): 1 in season mode, else
// 0 with out empty (nothing is drawn).
int Frontend_YearCaptionText(char* out);
// The caption's rectangle in a client area clientRight pixels wide: from
// (clientRight - 120, 2) to (clientRight - 5, 18).
KitRect Frontend_YearCaptionRect(int clientRight);
