// The rookie generator's model files in "STATS": "Batter Max Ability.csv"
// and "Pitcher Max Ability.csv" (a row count, then one model line per row:
// ten numbers for position players, eight for pitchers) and "Names.txt"
// (the weighted given and family names). The model lines are invented
// season lines spread from fringe players to stars; each carries its key
// rate, the quality the generator matches against a rookie's target.
#pragma once

enum { ROOKIE_KIT_BATTER_ROWS = 120, ROOKIE_KIT_PITCHER_ROWS = 100 };

// One model line: at-bats, hits, doubles, triples, home runs, walks,
// strikeouts, the fixed term of the key rate (position players), an unused
// column and the key rate.
struct RookieKitRow {
  float v[10];
};

// The key rate of a line: (fixed term + 2 hits + extra bases + walks) /
// (3 (at-bats + 2/3 walks)). With a rookie target equal to the key (and no
// steals) the generator gives back the row's own line.
float RookieKit_KeyRate(const RookieKitRow* row);
// The model tables (rows of ROOKIE_KIT_BATTER_ROWS / ROOKIE_KIT_PITCHER_ROWS):
// position players in ascending key order, pitchers in descending order.
// Deterministic.
void RookieKit_BuildBatterRows(RookieKitRow* rows);
void RookieKit_BuildPitcherRows(RookieKitRow* rows);

// Writes the three files into outDir/"STATS": 1, or 0 on failure.
int Datakit_WriteRookieModels(const char* outDir);
