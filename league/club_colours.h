// The clubs' colours, indexed by team id: the 30 clubs (club_names.h), the
// two all-star teams at 30 and 31, and at 32 the spare side the uniform
// folders end with. Each side has a primary colour (caps, jerseys'
// lettering at home), a secondary one (piping, the outline of home
// numbers) and a trim (the lettering of road greys). The uniforms, the
// team logos and the lettering on jersey backs all read this one table.
#pragma once
#include <cstdint>

enum { CLUB_COLOUR_COUNT = 33 };

struct ClubRgb {
  int32_t red, green, blue;
};

struct ClubColours {
  ClubRgb primary, secondary, trim;
};

extern const ClubColours g_ClubColours[CLUB_COLOUR_COUNT];
