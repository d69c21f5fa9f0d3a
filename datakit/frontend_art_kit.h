// The data kit's front-end pictures, one 8-bit BMP a resource id, written
// as "Art/Frontend/<id>.bmp" (the program loads resource N from there):
//   backgrounds, 640x480   124 main screen, 108 game set-up, 151 season
//                          hub, 112 playoff hub, 223 spare;
//   badges, 287x80         534, 535 (season-end stages, shown at (322, 26));
//   hover pictures,        150 New Game, 224 Standings, 226 Main Menu,
//   287x112                228 League Leaders, 231 Team Rosters,
//                          232 Save Season, 233 Schedule;
//   start-up cards,        520 studio, 521 title, 522 legal and credits,
//   640x480                523 "Play Ball!";
//   dialog backgrounds     120, 241, 242, 245, 250, 350, 351, 249, 480, 482
//                          (datakit/art_dialogs.h);
//   button skins           every bitmap of the 25 styles (art_skins.h);
//   team logos, 79x92      the ids of TeamLogoBitmaps (logo_kit.h's plates);
//   park pictures, 135x92  the ids of ParkPictureBitmaps (art_parks.h).
// Each is written at the size frontend/resource_art.h gives its id.
// The same kit writes the same bytes every run.
#pragma once
#include "datakit/kit_canvas.h"

struct FrontendArtResource {
  int id;
  int width, height;
};

int FrontendArt_Count();
// The index-th resource of the table; null outside it.
const FrontendArtResource* FrontendArt_Resource(int index);
// Paints resource id into c (fonts opened as needed): 1, or 0 for an id
// that is not in the table or fonts that cannot be loaded.
int FrontendArt_Paint(int id, KitCanvas* c);
// Writes every picture into outDir/Art/Frontend/: 1, or 0.
int Datakit_WriteFrontendArt(const char* outDir);
