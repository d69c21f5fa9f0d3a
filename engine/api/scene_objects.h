// The scene's object interface: the flat calls through which the game, the
// overlays and the camera code make and change scene records by handle.
// Every call answers 0 for success; a handle that names no live record of
// the kind the call needs (a stale handle, one of another kind, a made-up
// number) answers 1 and changes nothing. Creation calls write their handle
// only on success. -1 is no record: a group's parent -1 is the scene's root.
//
// The calls the game itself makes (show, place, turn, scale, dress and pose
// models, colour lines, destroy) reach the scene through the game's seam
// (engine/api/object.h); Scene_InstallObjectOps puts this scene's table in.
//
// The other rooms (the in-game interface, the front end, the shell) call
// these directly and link the engine; the game does not, as they have no
// stand-in in core/seams/.
#pragma once
#include <cstdint>

#include "core/mathlib.h"
#include "engine/api/object.h"

struct TextureSet;

// Installs the scene's table into the game's seam, and the model module as
// the scene's model side (the program calls it at start-up; headless runs
// never do).
void Scene_InstallObjectOps();
// The table itself.
const ObjectOps* Scene_ObjectOps();

// Scenes.
int SCENE_Create(const Vec3* forward, const Vec3* up, int handedness, EngineHandle* out);
int SCENE_Destroy(EngineHandle scene);
int SCENE_Update(EngineHandle scene);
int SCENE_Render(EngineHandle scene);
// The scene's root group.
int SCENE_GetRoot(EngineHandle scene, EngineHandle* out);

// Groups and objects.
int OBJ_CreateGroup(EngineHandle scene, EngineHandle parent, int priority, int sorted, int reserved, int visible,
                    EngineHandle* out);
int OBJ_CreateModel(const char* fileName, int loadTextures, EngineHandle parent, int priority, int visible,
                    EngineHandle* out);
int OBJ_CreateText(const char* string, float x, float y, EngineHandle font, EngineHandle parent, int priority,
                   int visible, EngineHandle* out);
int OBJ_CreateLines(const float* points, int32_t count, const Vec3* position, int32_t mode, EngineHandle parent,
                    int priority, int visible, EngineHandle* out);
int OBJ_CreateDust(const float corners[16], const Vec3* position, EngineHandle parent, int priority, int visible,
                   EngineHandle* out);
int OBJ_CreateSprite(const char* imageName, EngineHandle parent, int priority, int visible, int32_t rect[4],
                     EngineHandle* out);
int OBJ_Clone(EngineHandle sprite, EngineHandle* out);
int OBJ_SetParent(EngineHandle object, EngineHandle parent);
int OBJ_Destroy(EngineHandle object);
// Destroys a camera, object or view by handle.
int OBJ_DestroyAny(EngineHandle handle);

// Placing.
int OBJ_GetPosition(EngineHandle object, Vec3* out);
int OBJ_SetScreenPos(EngineHandle object, float x, float y);
int OBJ_GetOrientation(EngineHandle object, Vec3* forward, Vec3* up);

// Appearance.
int OBJ_EnableAlpha(EngineHandle object, int on);
int OBJ_SetAlphaColour(EngineHandle object, float red, float green, float blue, float alpha);
int OBJ_GroupEnableAlpha(EngineHandle object, int on);
int OBJ_GroupSetAlphaColour(EngineHandle object, float red, float green, float blue, float alpha);
int OBJ_SetZMode(EngineHandle object, int mode);

// Texts and sprites.
int OBJ_SetText(EngineHandle text, const char* string);
int OBJ_SetTextColour(EngineHandle text, float red, float green, float blue, float alpha);
int OBJ_GetTextRect(EngineHandle text, float out[4]);
int OBJ_SetSpriteRect(EngineHandle sprite, const int32_t rect[4]);
int OBJ_SetSpriteRotation(EngineHandle sprite, float degrees);

// Models.
int OBJ_LoadModelDetail(EngineHandle model, const char* fileName, int level);
int OBJ_SetModelShadow(EngineHandle model, int on);
int OBJ_ClearModelTextures(EngineHandle model);
int OBJ_ProjectPoint(const Vec3* point, Vec3* out);

// Cameras and views.
int CAMERA_Create(EngineHandle scene, float horizontalFov, float verticalFov, float nearDistance, float farDistance,
                  int rollFree, EngineHandle* out);
int CAMERA_Destroy(EngineHandle camera);
int CAMERA_SetPosition(EngineHandle camera, const Vec3* position);
int CAMERA_SetFov(EngineHandle camera, float horizontal, float vertical);
int CAMERA_SetOrientation(EngineHandle camera, const Vec3* forward, const Vec3* up);
int CAMERA_LookAt(EngineHandle camera, const Vec3* point);
int VIEW_Create(EngineHandle scene, const int32_t rect[4], EngineHandle* out);
int VIEW_Destroy(EngineHandle view);
int VIEW_SetRect(EngineHandle view, const int32_t rect[4]);

// Fonts: on failure *out becomes -1.
int FONT_Load(const char* fileName, EngineHandle* out);
int FONT_Release(EngineHandle font);
