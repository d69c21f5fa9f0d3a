// Line sets, sprites and dust clouds: the flat kinds of drawables. A line
// set is a polyline of the caller's points (world positions, or screen
// offsets from the object's position); a sprite a flat picture drawn as one
// quad, or as a polygon when rotated; a dust cloud a two-triangle model
// cycling through the four shared dust textures, one frame every six
// updates.
#pragma once
#include <cstdint>

#include "core/mathlib.h"

struct Drawable;
struct ModelObject;
struct TextureSlot;

struct LineSet {
  Drawable* owner;
  int32_t mode;          // 0 world points, non-zero screen offsets
  const float* points;   // count x (x, y, z), the caller's
  int32_t count;
  float colour[4];
};

struct Sprite {
  float x, y, width, height;
  TextureSlot* texture;
  Drawable* owner;
  float rotation;  // radians in [0, 2 pi)
};

enum { DUST_FRAMES = 4, DUST_UPDATES_PER_FRAME = 6 };
constexpr uint32_t DUST_COLOUR = 0x99BFBFBFu;

struct DustCloud {
  Drawable* owner;
  ModelObject* model;
  int32_t frame;
  int32_t counter;
  float corners[16];
  float colour[3];
  float alpha;
};

int Lines_Create(Drawable* owner, const float* points, int32_t count, const Vec3* position, int32_t mode);
void Lines_SetColour(LineSet* lines, float red, float green, float blue, float alpha);
int Lines_Draw(const LineSet* lines);

// A sprite of the bitmap: 0 with rect {0, 0, width, height} as in the file.
int Sprite_Create(Drawable* owner, const char* imageName, int32_t rect[4]);
int Sprite_Clone(const Sprite* from, Drawable* owner, Sprite** out);
int Sprite_Destroy(Sprite* sprite);
void Sprite_SetRect(Sprite* sprite, const int32_t rect[4]);
void Sprite_SetRotation(Sprite* sprite, float degrees);
int Sprite_Update(Sprite* sprite);
int Sprite_Draw(Sprite* sprite);

// A dust cloud of the 16-value corner block: 0, 1 without a model module,
// 7 without memory.
int Dust_Create(Drawable* owner, const float corners[16], const Vec3* position);
int Dust_Destroy(DustCloud* dust);
int Dust_Update(DustCloud* dust);
int Dust_Draw(const DustCloud* dust);
