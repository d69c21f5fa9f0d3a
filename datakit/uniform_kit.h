// The uniforms and skins the player and umpire models are dressed in, under
// Art/Animations/Uniforms (the game's names match folders case-blind):
//   Home/h-<T>.tex, Away/a-<T>.tex   each club's set: every texture of
//                                    FigureKit_TeamTextureNames, "jersy_b"
//                                    128 x 128 for the lettering, the rest
//                                    smaller; home whites, pinstripes or the
//                                    club's colour, road greys, caps and
//                                    helmets with the club's letter
//   Home/<T>/, Away/<T>/             the nine helmets by skin tone
//                                    ("W_helm_B.bmp" .. "B_helmRS.bmp")
//   <X>_arm_B.bmp ... Bat03.bmp      the 66 skin, face and bat bitmaps
//                                    shared by every set (X the tone W, H, B)
//   umpire.tex                       the umpires' dark suit and the skin
//                                    placeholders
// and Art/Misc/loading.bmp, the picture shown while a park loads. <T> runs
// over g_UniformFolderNames (by team id). Colours come from the club colour
// table (league/club_colours.h). Every picture is at most 256 x 256.
#pragma once
#include <string>
#include <vector>

#include "datakit/tex_writer.h"

enum {
  UNIFORM_TEAMS = 33,
  UNIFORM_BACK_SIDE = 128,  // "jersy_b", the picture the lettering writes on
  UNIFORM_TONES = 3,
};

extern const char* const g_UniformFolderNames[UNIFORM_TEAMS];

// The textures of team id's home (away 0) or road (away 1) set, named
// "<name>.bmp".
std::vector<TexEntry> UniformKit_TeamSet(int teamId, int away);
std::vector<TexEntry> UniformKit_UmpireSet();
// The shared bitmaps' file names ("W_arm_B.bmp", ...) in the order the set
// loads them, and the helmets' ("W_helm_B.bmp", ...).
std::vector<std::string> UniformKit_SharedNames();
std::vector<std::string> UniformKit_HelmetNames();
// One shared bitmap by file name, one helmet of a team (its home and road
// folders hold the same nine): 1, or 0 for a name not in its list.
int UniformKit_Shared(const std::string& name, KitCanvas* out);
int UniformKit_Helmet(int teamId, const std::string& name, KitCanvas* out);

// Writes every file above into outDir: 1, or 0.
int Datakit_WriteUniforms(const char* outDir);
