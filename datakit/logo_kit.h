// The data kit's club logos: one emblem for each of the 32 team ids (the 30
// clubs and the two all-star sides), drawn twice, not scaled, so that both
// sizes are crisp:
//   Art/Overlays/teamlogos/<name>64.bmp   64 x 64, the cards' logo: the
//                                         club's emblem shape with a rim and
//                                         band, and its monogram (city and
//                                         nickname initials; the all-star
//                                         sides their initial between stars),
//                                         44 x 44 in the top-left corner: the
//                                         cards place the logo 4 pixels left
//                                         of their 44-pixel bar's start and
//                                         their name line 2 pixels past it,
//                                         so the emblem stands beside the bar
//                                         and covers no text
//   Art/Overlays/teamlogos/<name>16.bmp   16 x 16, the line score's and the
//                                         due-up's logo: the same shape and
//                                         colours with the city's initial
// and, for the front end's screens, one plate a team id:
//   LogoKit_PaintPlate                    79 x 92, the emblem 68 pixels wide
//                                         on a light plate, the club's
//                                         nickname on a band of its primary
//                                         colour beneath; opaque (the screens
//                                         copy it as it is)
// <name> runs over g_ClubLogoNames by team id (league/club_names.h). The shape (disc, shield, diamond,
// hexagon, rounded square, octagon) and the band's style vary from club to
// club; the colours are the club colour table's (league/club_colours.h) and
// the initials come from the club names (league/club_names.h). 8-bit
// bitmaps, palette entry 0 magenta (keyed out) outside the emblem. The same
// bytes every run.
#pragma once
#include "datakit/kit_canvas.h"

enum { LOGO_COUNT = 32, LOGO_LARGE = 64, LOGO_SMALL = 16, LOGO_EMBLEM = 44 };
enum { LOGO_PLATE_W = 79, LOGO_PLATE_H = 92, LOGO_PLATE_EMBLEM = 68 };

// Paints team id's logo at side LOGO_LARGE or LOGO_SMALL into c: 1, or 0
// for another id or side, or when the text faces cannot be opened.
int LogoKit_Paint(int teamId, int side, KitCanvas* c);
// Paints team id's plate (LOGO_PLATE_W x LOGO_PLATE_H) into c: 1, or 0 for
// another id or when the text faces cannot be opened.
int LogoKit_PaintPlate(int teamId, KitCanvas* c);
// Writes the 64 logo files into outDir: 1, or 0.
int Datakit_WriteLogos(const char* outDir);
