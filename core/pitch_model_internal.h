// Shared pieces of the at-bat outcome model's files.
#pragma once

struct PlayerRecord;

// a / b, or fallback when the quotient has no value (b of 0 or less).
float PM_Ratio(float a, float b, float fallback);
// Both rates of a matchup: the batter's against the pitcher's throwing hand,
// the pitcher's over his mix against the batter's hand index.
void PM_MatchupRates(const PlayerRecord* pitcher, const PlayerRecord* batter, float* bat,
                     float* pit);
// Entry i of a PitchRates record per plate appearance (at-bats + walks).
float PM_PerPa(const float* r, int i, float league);
// The log5 ground-ball chance of the matchup.
float PM_GroundChance(const PlayerRecord* batter, const PlayerRecord* pitcher);
