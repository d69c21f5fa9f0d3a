// The 3-D game's scene as the shell builds, draws and takes it down: the
// ballpark load (the game's scene with its players, or the stadium view's
// without them), the frame drawn every pass of a game, and the unloads that
// give the window back to the front end.
//
// The load switches to the game's display device and mode, shows the
// loading picture, loads the overlay fonts and the uniform lettering,
// creates the scene with its groups (engine/ballpark_scene.h), the stadium
// "<NAME>.std" of the game's park, its sky, the players
// (engine/ballpark_actors.h), the camera and the view.
#pragma once
#include <cstdint>

// The colour a frame is cleared to before anything is drawn (0xAARRGGBB).
enum : uint32_t { BALLPARK_CLEAR_COLOUR = 0xFF0A1430 };

// The pose the camera keeps until a camera rig moves it: behind home plate,
// a little above the batter, looking at the mound.
extern const float BALLPARK_FIXED_CAMERA_POS[3];
extern const float BALLPARK_FIXED_CAMERA_TARGET[3];

// Places the stadium model in the field frame the players, the ball and the
// camera are placed in: model x, y, z land on the field's x, z, y.
void Ballpark_SquareStadium(int32_t stadium);

// Builds the 3-D game of the prepared game record: 0 success, 1 failure
// (what the build made is released again; the graphics stay active, the
// game's display mode set and the overlay fonts loaded).
int PLOVAGameEngineCreateAll();
// The same build for the stadium view: no players, ball or markers. 0 or 1.
int Ballpark_Load();
// The display mode of the device whose size is 640x480, the size the
// overlays are laid out for; -1 when the device offers none.
int Ballpark_Find640x480Mode(int device);
// The game scene's device and mode: the options' words when they name a
// mode the device has, else device 0 and its 640x480 mode.
void Ballpark_GameDisplay(int* device, int* mode);
// The frame drawn every pass is Scene_RenderFrame's (engine/scene_frame.h).
// Takes the game's scene down and gives the window back to the front end;
// safe to call with no scene built. Always 0.
int Ballpark_Unload();
// The same for the stadium view's scene. Always 0.
int Ballpark_UnloadView();

// The markers, players and dust groups under the scene root, then the HUD
// root and its overlay groups: 0, or 1 at the first failure (the groups
// made so far stay).
int Scene_CreateGroups();
// Destroys the groups Scene_CreateGroups made (everything below them goes
// with them); each handle becomes -1.
void Scene_DestroyGroups();
// The scene's camera: 50 degrees across, near 1, far 1e6. 0 or 1.
int Scene_CreateCamera();
// Puts the camera at the fixed pose above. 0 or 1.
int Ballpark_PlaceFixedCamera();

// The memory the loaded scene holds, as the engine counts it: the bytes of
// the textures in the back-end's texture store (two a texel), the geometry
// of every model in the scene's tree (the players, the ball and its trail,
// the markers, the sky; each loaded copy with all its detail levels), the
// stadium's geometry and the animation data.
struct BallparkMemory {
  int64_t textureBytes;
  int64_t textureCount;
  int64_t modelBytes;
  int64_t modelCount;
  int64_t stadiumBytes;
  int64_t animationBytes;
  int64_t totalBytes;
};
BallparkMemory Ballpark_CountMemory();
