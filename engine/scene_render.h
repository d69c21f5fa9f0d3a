// One frame of a scene: the changed parts brought up to date, the game's
// timers run, the back-end's scene opened, the black frame around a reduced
// viewport, every visible leaf drawn with its own alpha and depth settings,
// the scene closed. The timers run once, before anything is drawn, so a
// game step that moves, re-parents or destroys objects never runs between
// two nodes of the walk; objects destroyed while the walk runs anyway are
// freed after it.
#pragma once
#include <cstdint>

struct Drawable;
struct EngineScene;
struct ObjectNode;

// Updates and draws: 0 or the first failure. Nothing at all while graphics
// are not active.
int Scene_RenderRecord(EngineScene* scene);
// The update steps only (first camera, first view, the tree).
int Scene_UpdateRecord(EngineScene* scene);
int NODE_Draw(ObjectNode* node);
int DRAWABLE_Draw(Drawable* drawable);

// The depth mode of the last back-end depth call (-1 before any); kept
// across drawables, frames and scenes. The reset is for tests.
int32_t Scene_RememberedZMode();
void Scene_ForgetZMode();
