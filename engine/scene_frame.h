// The ballpark scene's frame, drawn once per pass of the main loop in the
// game and stadium-view states (the caller presents it).
//
// With the software back-end the static part of the picture (sky, stadium
// and the black frame of a reduced viewport) is drawn and saved once while
// the camera holds the batting view; the following frames put the saved
// picture back with one block copy and draw only the moving groups
// (markers, players, dust, HUD) over it. The state lives in g_Ballpark:
//   backgroundCacheState     1 while the saved back buffer holds the
//                            current background and the sky and stadium
//                            groups are hidden; 0 otherwise;
//   backgroundRebuildRequest 1 makes the next frame draw and save the
//                            background again (a change of batting view).
// While the game step that resumed the game after the clock was stopped is
// the last one run, every frame rebuilds. The hardware back-end draws the
// whole scene every frame and never touches the cache.
#pragma once
#include <cstdint>

#include "engine/api/object.h"

// The groups the cache shows and hides.
struct SceneFrameGroups {
  EngineHandle sky, stadium, markers, players, hudRoot;
};

// Draws the scene (the callers pass the ballpark scene's handle): 1 when
// the frame was drawn, 0 when a call failed (the callers ignore it).
// Nothing is drawn, and nothing changes, while graphics are inactive.
int Scene_RenderFrame(EngineHandle scene);
// The same with the cache's groups given (the ballpark scene's are
// g_Ballpark's and g_HudGroups.root).
int SceneFrame_Render(EngineHandle scene, const SceneFrameGroups* groups);
// The cache step alone: 0 when the back buffer is ready for the scene's own
// draw, 1 when a show, a draw or a back-end copy failed (the groups keep
// the visibility they had at that moment; the cache state is unchanged).
int SceneFrame_CacheStep(EngineHandle scene, const SceneFrameGroups* groups);
// Forgets the saved background: the cache state to 0, with the sky and
// stadium shown again when the cache had hidden them.
void SceneFrame_DropCache();
// The ballpark scene's groups.
SceneFrameGroups SceneFrame_BallparkGroups();
