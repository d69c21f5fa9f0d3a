// The players' side of the game scene: the ball with its shadow marker and
// a 30-ball trail, three more ground markers, the three uniform texture
// sets (home, visitors, umpires) with the uniform backs lettered with each
// roster player's number and name, the texture index tables with which the
// actor code re-dresses the models by team, skin tone and face, the 17
// actor models at four levels of detail, ten dust clouds and the two sets
// of line loops over home plate. The game core's actor, ball and marker
// code places, poses, shows and re-dresses everything every step.
#pragma once
#include <cstdint>

struct TextureSet;

// Loads everything above into the groups of the ballpark scene
// (engine/ballpark_scene.h) from the run directory, which must be the
// current directory; it is again on return. 0 on success; 1 on failure
// (what was made so far stays for Ballpark_UnloadActors).
int Ballpark_LoadActors();
// Releases everything Ballpark_LoadActors made, whatever it got to; the
// actors get their own undrawn models back.
void Ballpark_UnloadActors();

// Appends the bitmap to the set (prefix 1: named after the set's file);
// when it cannot be read, a neutral grey placeholder of the same name takes
// its place (with a message on standard error), so that the later textures
// keep their indexes: 0, or 1 when not even the placeholder could be made.
int Ballpark_AddSetTexture(TextureSet* set, const char* imageName, int prefix, int halve);

// The team ids whose uniform backs carry the number only, at home and on
// the road.
int Ballpark_NumberOnlyBack(int teamId, int away);
