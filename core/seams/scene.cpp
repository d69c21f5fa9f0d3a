// The scene's hand-over to the actors and the values it starts with. The
// scene loader of a shown game fills these; a headless game keeps them as
// they start. They are data, so there is nothing to forward.
#include "engine/api/scene.h"

ActorArtTables g_ActorArt;
GfxOptions g_GfxOptions = {2, 1, 0, 0, 1};
ActorSlideDust g_ActorDust[4] = {
    {{ENGINE_HANDLE_NONE, ENGINE_HANDLE_NONE}, 0, {0, 0, 0}, {0, 0}},
    {{ENGINE_HANDLE_NONE, ENGINE_HANDLE_NONE}, 0, {0, 0, 0}, {0, 0}},
    {{ENGINE_HANDLE_NONE, ENGINE_HANDLE_NONE}, 0, {0, 0, 0}, {0, 0}},
    {{ENGINE_HANDLE_NONE, ENGINE_HANDLE_NONE}, 0, {0, 0, 0}, {0, 0}},
};

void GfxOptions_SetDefaults() { g_GfxOptions = {2, 1, 0, 0, 1}; }
