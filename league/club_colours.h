// The clubs' colours: primary, secondary and trim of every team id the
// uniforms know (the 30 clubs, the two all-star sides at 30 and 31 and the
// exhibition side at 32), and the lettering colours of the uniform backs,
// two entries a team id (home 2 x id, away 2 x id + 1). The data kit paints
// the uniforms, caps and logos from this table and the engine letters the
// backs from it, so a club looks the same on every surface.
#pragma once
#include <cstdint>

enum {
  CLUB_COLOUR_TEAMS = 33,
  CLUB_COLOUR_LETTERING_ENTRIES = 2 * CLUB_COLOUR_TEAMS,  // 66
  CLUB_COLOUR_FIXED_LETTERING = 5,                        // entries 0-4 are fixed
};

struct ClubRgb {
  uint8_t r, g, b;
};

// How a club wears its home uniform.
enum ClubHomeStyle {
  CLUB_HOME_WHITE = 0,      // white with primary trim
  CLUB_HOME_PINSTRIPE = 1,  // white with primary pinstripes
  CLUB_HOME_COLOURED = 2,   // the primary colour itself
};

struct ClubColours {
  ClubRgb primary;    // cap crown, lettering, sleeves
  ClubRgb secondary;  // cap bill, outline of the lettering, stripes
  ClubRgb trim;       // piping, socks' band, the letter on the cap
  int32_t homeStyle;  // ClubHomeStyle
  char capLetter;     // the letter on the cap's front
};

// The three colours a uniform back's lettering is drawn with.
struct ClubLettering {
  ClubRgb nameLetters;
  ClubRgb numberFill;
  ClubRgb numberOutline;
};

// The record of a team id, or null outside 0 .. CLUB_COLOUR_TEAMS - 1.
const ClubColours* ClubColours_Get(int teamId);
// The lettering of entry 0 .. 65 (home 2 x id, away 2 x id + 1): 1, or 0
// for an entry out of range (out untouched).
int ClubColours_Lettering(int entry, ClubLettering* out);
