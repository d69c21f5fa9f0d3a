// The defence around the fielder AI: the per-step driver, the catcher's
// per-step update, the defensive alignment word and the fielders' spots, and
// placing the fielding team's players at their positions.
//
// Until the defence is built, the alignment word is kept (Defense_ResetAlignment
// sets its initial value) and every other call does nothing.
#pragma once
#include <cstdint>

struct GameState;

// The one-hot alignment word shared with the alignment menus, the manager
// and the network exchange.
enum {
  DEFENSE_ALIGNMENT_INITIAL = 0x122222,  // all "Normal", infield depth "Back"
};

extern int32_t g_DefenseAlignment;

// Once per game step, after the runners. Does nothing until built.
void Defense_Update(GameState* game);
// Once per game step: the catcher. Does nothing until built.
void Defense_CatcherUpdate();
// Places the fielding team's players at their positions. Does nothing until
// built.
void Defense_PlaceFielders();
// Sends the fielders to their spots for the pitch. Does nothing until built.
void Defense_StartPositions();
// Sends every fielder back to his spot with the actor task. Does nothing
// until built.
void Defense_ReturnToPositions(int task);
// Game start: the alignment word to its initial value (the spots follow
// once built).
void Defense_ResetAlignment();
// Game start: clears the catcher's step word.
void Defense_ClearFlag();
// Recompute the infield and outfield spots from the word. Do nothing until
// built.
void Defense_SetInfieldAlignment();
void Defense_SetOutfieldAlignment();
// The outfield return spot of an outfielder (0 left, 1 centre, 2 right
// fielder), the spot copied at the last alignment reset; read by the
// batted-ball targeting. Until the alignment is built: the "Normal" spots,
// bearings 70, 45 and 20 at 0.77 times the fence distance on the bearing. A
// bad index answers the centre fielder. Either pointer may be null.
void Defense_GetOutfieldReturnSpot(int outfielder, float* x, float* z);

// The base (1-4, 4 home plate) nearest the ground point. Until the defence is
// built: 0.
int Defense_NearestBase(const struct Vec3* point);
