// Lines, sprites and dust clouds.
#include "engine/scene_sprites.h"

#include <cstdlib>

#include "engine/backend_table.h"
#include "engine/scene_backend.h"
#include "engine/scene_models.h"
#include "engine/scene_textures.h"
#include "engine/scene_tree.h"

namespace {
// Builds, updates and draws the flat drawables. Each create call fills a zeroed record and only
// then sets the owner's kind and object, so a failed create leaves the drawable as it was. The
// position lives in the owner's transform, which every record reaches through its owner pointer; a
// sprite keeps a copy that Sprite_Update refreshes. Drawing goes through g_BackEnd or the model
// calls, and a missing draw entry counts as nothing to draw and answers 0. The destroy calls free
// the record and what it holds, never the drawable itself.
enum : uint32_t { SPRITE_TEXTURE_FLAGS = 1 };
constexpr float DEG_TO_RAD = 0.017453292f;

// rhw 1 and z 0 mark a point already in screen coordinates, with no perspective to apply.
TLVertex ScreenVertex(float x, float y, float u, float v, uint32_t colour) {
  TLVertex t = {};
  t.x = x;
  t.y = y;
  t.rhw = 1.0f;
  t.colour = colour;
  t.u = u;
  t.v = v;
  return t;
}
}  // namespace

int Lines_Create(Drawable* owner, const float* points, int32_t count, const Vec3* position, int32_t mode) {
  LineSet* lines = static_cast<LineSet*>(calloc(1, sizeof(LineSet)));
  if (lines == nullptr) return 7;
  lines->owner = owner;
  lines->mode = mode;
  // Only the pointer is kept, so the caller's points must outlive the line set; changes to them
  // show at the next draw.
  lines->points = points;
  lines->count = count;
  for (int i = 0; i < 4; ++i) lines->colour[i] = 1.0f;
  owner->kind = DRAWABLE_LINES;
  owner->object = lines;
  if (position != nullptr) DRAWABLE_SetPosition(owner, position);
  return 0;
}

void Lines_SetColour(LineSet* lines, float red, float green, float blue, float alpha) {
  lines->colour[0] = red;
  lines->colour[1] = green;
  lines->colour[2] = blue;
  lines->colour[3] = alpha;
}

// Joins consecutive points: three points give two segments, one point gives none. World points
// ignore the owner's position; screen points are offsets from it and their third value is not
// read.
int Lines_Draw(const LineSet* lines) {
  const BackEndTable* be = &g_BackEnd;
  if (be->RAST_DrawLine == nullptr || lines->points == nullptr) return 0;
  uint32_t colour = Engine_PackColour(lines->colour[0], lines->colour[1], lines->colour[2], lines->colour[3]);
  const Vec3 at = lines->owner->transform->position;
  TLVertex ends[2] = {};
  for (int32_t i = 0; i < lines->count; ++i) {
    const float* p = lines->points + 3 * i;
    TLVertex v = {};
    if (lines->mode == 0) {
      Vec3 world = {p[0], p[1], p[2]};
      // One point that cannot be projected ends the whole set, still with answer 0; segments
      // already drawn stay.
      if (SceneModel_ProjectVertex(&world, &v) != 0) return 0;
    } else {
      v = ScreenVertex(at.x + p[0], at.y + p[1], 0.0f, 0.0f, 0);
    }
    // Set after both branches, because the projection fills the vertex itself and the screen
    // branch passes 0.
    v.colour = colour;
    ends[0] = ends[1];
    ends[1] = v;
    // The first point only fills ends[1]; a segment needs the one before it as well.
    if (i == 0) continue;
    // A segment is dropped only when both ends have a negative depth; with one such end it is
    // still sent.
    if (lines->mode == 0 && ends[0].z < 0.0f && ends[1].z < 0.0f) continue;
    // The back-end gets a copy, so ends[1] stays intact as the start of the next segment.
    TLVertex segment[2] = {ends[0], ends[1]};
    be->RAST_DrawLine(segment, colour);
  }
  return 0;
}

int Sprite_Create(Drawable* owner, const char* imageName, int32_t rect[4]) {
  Sprite* sprite = static_cast<Sprite*>(calloc(1, sizeof(Sprite)));
  if (sprite == nullptr) return 7;
  // Loaded before the owner is touched; on failure only the record has to be freed.
  int status = SceneTex_Load(imageName, SPRITE_TEXTURE_FLAGS, 0, &sprite->texture);
  if (status != 0) {
    free(sprite);
    return status;
  }
  int32_t width;
  int32_t height;
  // The size in the file, not the rounded texture size, so the picture is drawn at its own
  // proportions.
  SceneTex_ImageSize(sprite->texture, &width, &height);
  rect[0] = 0;
  rect[1] = 0;
  rect[2] = width;
  rect[3] = height;
  sprite->width = static_cast<float>(width);
  sprite->height = static_cast<float>(height);
  sprite->owner = owner;
  owner->kind = DRAWABLE_SPRITE;
  owner->object = sprite;
  Vec3 origin = {0.0f, 0.0f, 0.0f};
  DRAWABLE_SetPosition(owner, &origin);
  return 0;
}

int Sprite_Clone(const Sprite* from, Drawable* owner, Sprite** out) {
  Sprite* sprite = static_cast<Sprite*>(malloc(sizeof(Sprite)));
  if (sprite == nullptr) return 7;
  *sprite = *from;
  // The struct copy duplicated the texture pointer without a reference. Taking one here lets both
  // sprites release the texture on their own.
  int status = SceneTex_AddRef(from->texture, &sprite->texture);
  if (status != 0) {
    free(sprite);
    return status;
  }
  sprite->owner = owner;
  *out = sprite;
  return 0;
}

int Sprite_Destroy(Sprite* sprite) {
  SceneTex_Release(sprite->texture);
  free(sprite);
  return 0;
}

void Sprite_SetRect(Sprite* sprite, const int32_t rect[4]) {
  sprite->x = static_cast<float>(rect[0]);
  sprite->y = static_cast<float>(rect[1]);
  sprite->width = static_cast<float>(rect[2]);
  sprite->height = static_cast<float>(rect[3]);
  // The transform must get the new corner too: Sprite_Update copies x and y back from it before
  // each draw and would otherwise undo the move.
  Vec3 at = {sprite->x, sprite->y, 0.0f};
  DRAWABLE_SetPosition(sprite->owner, &at);
}

// Into [0, 2 pi): a whole turn (which the wrap leaves at 2 pi) draws unrotated.
void Sprite_SetRotation(Sprite* sprite, float degrees) {
  float angle = Math_WrapAngle(degrees * DEG_TO_RAD);
  // Sprite_Draw compares with exactly 0 to pick the plain quad, so 360 degrees has to be stored as
  // 0.
  sprite->rotation = angle >= MATH_TWO_PI ? 0.0f : angle;
}

int Sprite_Update(Sprite* sprite) {
  sprite->x = sprite->owner->transform->position.x;
  sprite->y = sprite->owner->transform->position.y;
  return 0;
}

int Sprite_Draw(Sprite* sprite) {
  // Picks up a position set on the drawable since the last tree update.
  Sprite_Update(sprite);
  const BackEndTable* be = &g_BackEnd;
  const float x = sprite->x;
  const float y = sprite->y;
  const float w = sprite->width;
  const float h = sprite->height;
  TLVertex v[4] = {
      ScreenVertex(x, y, 0.0f, 0.0f, 0xFFFFFFFFu),
      ScreenVertex(x + w, y, 1.0f, 0.0f, 0xFFFFFFFFu),
      ScreenVertex(x + w, y + h, 1.0f, 1.0f, 0xFFFFFFFFu),
      ScreenVertex(x, y + h, 0.0f, 1.0f, 0xFFFFFFFFu),
  };
  TramHandle texture = SceneTex_Handle(sprite->texture);
  if (sprite->rotation == 0.0f) {
    return be->RAST_DrawQuad != nullptr ? be->RAST_DrawQuad(v, texture, 0xFFFFFFFFu) : 0;
  }
  // Turns the corners about the sprite's centre: centre to the origin, rotate, and back. With row
  // vectors the first step is the leftmost matrix. For x 10, y 20, size 40 by 20, the centre is
  // (30, 30); a half turn takes corner (10, 20) to (-20, -10), (20, 10) and then (50, 40).
  Vec3 toCentre = {-(x + w * 0.5f), -(y + h * 0.5f), 0.0f};
  Vec3 back = {x + w * 0.5f, y + h * 0.5f, 0.0f};
  Mat4 there;
  Mat4 turn;
  Mat4 home;
  Mat4 partial;
  Mat4 full;
  Mat4_Translation(&there, &toCentre);
  Mat4_RotationZ(&turn, sprite->rotation);
  Mat4_Translation(&home, &back);
  Mat4_MultiplyGeneral(&there, &turn, &partial);
  Mat4_MultiplyGeneral(&partial, &home, &full);
  for (TLVertex& corner : v) {
    Vec3 p = {corner.x, corner.y, 0.0f};
    float out[4];
    Mat4_TransformPoint(&full, &p, out);
    corner.x = out[0];
    corner.y = out[1];
  }
  return be->RAST_DrawPolygon != nullptr ? be->RAST_DrawPolygon(v, texture, 4) : 0;
}

int Dust_Create(Drawable* owner, const float corners[16], const Vec3* position) {
  const SceneModelOps* models = SceneModel_Ops();
  if (models->CreateQuad == nullptr) return 1;
  DustCloud* dust = static_cast<DustCloud*>(calloc(1, sizeof(DustCloud)));
  if (dust == nullptr) return 7;
  dust->owner = owner;
  for (int i = 0; i < 16; ++i) dust->corners[i] = corners[i];
  // The same colour as DUST_COLOUR packs: 0.75 of 255 is 191 or 0xBF, 0.6 of 255 is 153 or 0x99.
  dust->colour[0] = dust->colour[1] = dust->colour[2] = 0.75f;
  dust->alpha = 0.6f;
  TextureSlot* textures[DUST_FRAMES];
  // An entry is null while its dust texture is not loaded, and is passed on as such.
  for (int i = 0; i < DUST_FRAMES; ++i) textures[i] = SceneTex_DustTexture(i);
  int status = models->CreateQuad(corners, DUST_COLOUR, textures, DUST_FRAMES, owner, &dust->model);
  if (status != 0) {
    free(dust);
    return status;
  }
  owner->kind = DRAWABLE_DUST;
  owner->object = dust;
  if (position != nullptr) DRAWABLE_SetPosition(owner, position);
  return 0;
}

int Dust_Destroy(DustCloud* dust) {
  const SceneModelOps* models = SceneModel_Ops();
  // The model goes first, since its pointer is in the record freed next.
  if (models->Destroy != nullptr) models->Destroy(dust->model);
  free(dust);
  return 0;
}

// Updates 1 to 5 only count; the 6th shows frame 1, and the 24th wraps from frame 3 back to 0.
int Dust_Update(DustCloud* dust) {
  ++dust->counter;
  if (dust->counter < DUST_UPDATES_PER_FRAME) return 0;
  dust->frame = (dust->frame + 1) % DUST_FRAMES;
  dust->counter = 0;
  const SceneModelOps* models = SceneModel_Ops();
  if (models->SetQuadTexture != nullptr) models->SetQuadTexture(dust->model, dust->frame);
  return 0;
}

int Dust_Draw(const DustCloud* dust) {
  const SceneModelOps* models = SceneModel_Ops();
  if (models->Draw == nullptr) return 0;
  return models->Draw(dust->model, dust->owner);
}
