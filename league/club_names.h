// The names of the league's clubs, indexed by club index: the 30 clubs, then
// the two all-star teams at 30 and 31. Roster messages, box scores and the
// screens print them; the data kit builds its roster sets around them.
#pragma once

enum { CLUB_NAME_COUNT = 32, CLUB_NAME_CHARS = 32 };

// "City Nickname", zero-terminated; every nickname is one word.
extern const char g_ClubNameTable[CLUB_NAME_COUNT][CLUB_NAME_CHARS];
