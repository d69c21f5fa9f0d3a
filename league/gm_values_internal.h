// Shared helpers of the general manager's value files.
#pragma once

struct Season;

// Year keys below this one name the game in progress, any year or the
// playoffs, never a season.
const int GM_FIRST_SEASON_YEAR_KEY = 3;

// 162 / the season's games per season (1 when the option is unset).
float GmValues_GamesScale(const Season* season);
// The season's day, never below 0.
float GmValues_SeasonDay(const Season* season);
// The divisor that brings a part season's weighted totals to a season's pace.
float GmValues_SeasonShare(const Season* season);
