// The lettering on jersey backs: a player's number and name drawn straight
// into a copy of the jersey-back texture from two glyph sheets read from
// the current directory, "number_font" and "name_font" (8-bit bitmaps,
// magenta the transparent colour), in the colours of one entry of the
// lettering colour table.
//
// Number sheet: digit d in the cell at ((d mod 4) x 32, (d / 4) x 40), 32
// wide and 40 tall; black texels draw in the outline colour, any other
// texel in the fill colour. Name sheet: glyph g (0..63) in the 16 x 16
// cell at ((g mod 8) x 16, (g / 8) x 16), of which the left 8 columns are
// drawn; glyphs 0..31 are the regular letters, 32..63 the narrow ones,
// indexed by the upper-case character code less 65 (A is 0; the six codes
// after Z are 26..31). With low-quality textures (graphics option word 5)
// the sheets are read halved and every position and size is halved.
//
// A sheet larger than its buffer (128 x 128 texels, 64 x 64 with low
// quality) or not of 8 bits a pixel is refused and draws nothing; the
// lettering never writes outside the target texture, whatever its size.
#pragma once
#include <cstdint>

#include "engine/texture_set.h"
#include "league/club_colours.h"

enum {
  LETTERING_COLOUR_ENTRIES = 66,
  LETTERING_SHEET_SIDE = 128,
  LETTERING_SHEET_SIDE_LOW = 64,
  LETTERING_MAX_NUMBER = 99,
  LETTERING_NAME_GLYPHS = 32,  // letters of each size
};

// One entry of the lettering colour table.
struct LetteringColours {
  ClubRgb name, fill, outline;
};

// The LetteringColourTable: entry 2 x team id is the team's home look,
// 2 x team id + 1 its road look, as the club colours give them
// (ClubColours_Lettering of league/club_colours.h; entries 0-4 fixed).
const LetteringColours* LetteringColourTable();

// Reads both sheets and converts them to the bound back-end's texture pixel
// format, and packs the colour table; a sheet that cannot be had is left
// out (with a message on standard error when it is refused). Always 0.
int FONT_CreateSpriteFonts();
// Frees both sheets: 0.
int FONT_ReleaseSpriteFonts();
// 1 when the sheet (0 number, 1 name) was read and accepted.
int FONT_LetteringSheetLoaded(int sheet);

// Draws number (0..99) and name in colour entry (0..65) over entry index of
// the set, through the back-end's load buffer of the texture: 0; 1 for a
// number or entry out of range, no such texture or no back-end (nothing is
// drawn). A null name is the empty name.
int TEXSET_DrawUniformNumber(TextureSet* set, int32_t index, int32_t number, const char* name, int32_t entry);

// The pen advance widths of the name letters (full quality) and the width
// of a name as the centring measures it (spaces 4 regular, 2 narrow;
// apostrophes and characters without a glyph nothing).
int32_t Lettering_LetterWidth(char c, int narrow);
int32_t Lettering_NameWidth(const char* name, int narrow);
