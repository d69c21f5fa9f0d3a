// The option records of the season and playoff screens: what the player
// chose for a new season and for stand-alone playoffs, kept between runs in
// the preference file. Each word's meaning belongs to the screen that edits
// it; the season record's words are those of league/season.h.
#pragma once
#include <cstdint>

#include "league/season.h"

enum { PLAYOFF_OPTION_WORDS = 45 };

struct PlayoffOptionRecord {
  int32_t words[PLAYOFF_OPTION_WORDS];
};

extern PlayoffOptionRecord g_PlayoffOptionRecord;
extern SeasonOptions g_SeasonOptionRecord;
