// What the scene hands the actors to dress and place them: the texture
// tables of the player and umpire models, the graphics options the actors
// read, and the slide-dust objects. These are plain records, not calls, so
// the scene has no table to install: its loader fills them when it builds
// the ballpark, and the actor code reads them all the same whether it did or
// not. Until then, and in every headless game, they keep the values they
// start with (core/seams/scene.cpp): no texture sets and texture number 0
// everywhere, the default options, and no dust objects (the actors still
// note where the dust would lie).
#pragma once
#include <cstdint>

#include "core/mathlib.h"
#include "engine/api/object.h"

enum {
  ACTOR_ART_NUMBER_SLOTS = 50,  // team record 0's 25 roster slots, then team record 1's
  ACTOR_ART_SKIN_COLUMNS = 15,
  ACTOR_ART_SKIN_ROWS = 4,      // complexion 0-3
  ACTOR_ART_SKIN_RUNNER_FROM = 12,  // batters and runners wear column 12 where column 6 was
  ACTOR_ART_SKIN_RUNNER_TO = 6,
  ACTOR_ART_SKIN_SKIPPED = 8,   // column 8 is not part of the skin set
  ACTOR_ART_FACES = 31,         // index 3 x row + complexion
  ACTOR_ART_EXTRA_SKINS = 4,    // one per complexion
  ACTOR_ART_UMPIRE_COLUMNS = 10,
  ACTOR_ART_UMPIRE_LOOKS = 4,
};

// The texture tables the scene loader fills when it builds the player and
// umpire models. Texture entries are the engine's texture numbers as
// OBJ_ReplaceModelTexture takes them.
struct ActorArtTables {
  TextureSet* homeUniforms;
  TextureSet* visitorUniforms;
  TextureSet* umpireUniforms;
  int32_t numberTex[ACTOR_ART_NUMBER_SLOTS];
  int32_t skin[ACTOR_ART_SKIN_COLUMNS][ACTOR_ART_SKIN_ROWS];
  int32_t face[ACTOR_ART_FACES];
  int32_t extraSkin[ACTOR_ART_EXTRA_SKINS];
  int32_t umpire[ACTOR_ART_UMPIRE_COLUMNS][ACTOR_ART_UMPIRE_LOOKS];
};
extern ActorArtTables g_ActorArt;

// The graphics options the actor layer reads (words 0, 1 and 4 of the
// options record; 2 and 3 belong to other parts of the scene).
struct GfxOptions {
  int32_t playerQuality;    // 0-2, default 2
  int32_t namesAndNumbers;  // 0 or 1, default 1
  int32_t word2;
  int32_t word3;
  int32_t umpiresShown;     // 0 or 1, default 1
};
extern GfxOptions g_GfxOptions;
// Back to the defaults (2, 1, 0, 0, 1).
void GfxOptions_SetDefaults();

// The two slide-dust objects of each of the actors 9-12 (index actor - 9),
// created by the scene loader (-1 none), and where Actor_PushPose last put
// them.
struct ActorSlideDust {
  EngineHandle object[2];
  int32_t shown;
  Vec3 pos;
  float heading[2];
};
extern ActorSlideDust g_ActorDust[4];
