// The models the game scene places on the field and over it, with the
// files the scene load opens:
//   Art/Animations/models/<kind><n>.mdl   the players and umpires at their
//                                         detail levels (datakit/figure_kit.h)
//   Art/Misc/ball.mdl, ball.tex           the ball, stitched
//   Art/Misc/m1.mdl .. m4.mdl, .tex       the ball's shadow disc and the three
//                                         landing and target rings
//   Art/Misc/<sky folder>/sky.mdl, .tex   the seven skies, domes painted from
//                                         clear noon blue to dusk and smog
// Model files are z up, feet for the ball, markers and skies (a sky dome is
// drawn scaled by 5). Everything is deterministic.
#pragma once
#include <vector>

#include "datakit/model_kit.h"
#include "datakit/tex_writer.h"

enum {
  FIELD_SKY_COUNT = 7,
  FIELD_MARKER_COUNT = 4,
  FIELD_TEXTURE_MAX_SIDE = 256,  // the largest texture any model may carry
};

extern const char* const g_FieldSkyFolders[FIELD_SKY_COUNT];

KitModel FieldArt_Ball();
std::vector<TexEntry> FieldArt_BallTextures();
// Marker 0 to 3 ("m1" to "m4").
KitModel FieldArt_Marker(int marker);
std::vector<TexEntry> FieldArt_MarkerTextures(int marker);
// Sky 0 to 6, in the order of g_FieldSkyFolders.
KitModel FieldArt_Sky(int sky);
std::vector<TexEntry> FieldArt_SkyTextures(int sky);

// Writes every file above into outDir: 1, or 0.
int Datakit_WriteFieldArt(const char* outDir);
