// The ballpark scene record: every handle of the 3-D scene of a game (or
// of the stadium view) that the load creates and the per-frame render, the
// overlays, the camera code and the unload use. One ballpark scene exists
// at a time; every handle is -1 while there is none.
//
// Draw order: the scene root is unsorted, so its groups draw in the order
// the load creates them: sky, stadium, markers, players, dust, HUD root.
// The markers, players and dust groups are sorted (back to front); the HUD
// root and its overlay groups are unsorted, later groups over earlier ones.
//
// The other rooms (the in-game interface, the front end, the shell) call
// these directly and link the engine; the game does not, as they have no
// stand-in in core/seams/.
#pragma once
#include <cstdint>

#include "engine/api/object.h"

struct TextureSet;
struct AnimListEntry;

enum {
  BALLPARK_STADIUMS = 38,
  BALLPARK_SKIES = 7,
  BALLPARK_TRAIL_BALLS = 30,
  BALLPARK_MARKERS = 4,
  BALLPARK_ACTORS = 17,
  BALLPARK_DUST_CLOUDS = 10,
  BALLPARK_PLATE_QUADS = 5,
  BALLPARK_PLATE_SETS = 2,
  BALLPARK_ROSTER_BACKS = 25,
  BALLPARK_SKIN_GROUPS = 15,
  BALLPARK_FACES = 31,
  BALLPARK_BATS = 4,
  BALLPARK_UMPIRE_SKIN_GROUPS = 10,
  BALLPARK_UNIFORM_FOLDERS = 33,
};

// The overlay groups under the HUD root, in creation order.
enum HudGroup : int32_t {
  HUD_GROUP_PLATE_LINES = 0,
  HUD_GROUP_RADAR,
  HUD_GROUP_WIND,
  HUD_GROUP_SPARE,
  HUD_GROUP_LINE_SCORE,
  HUD_GROUP_DUE_UP,
  HUD_GROUP_BULLPEN,
  HUD_GROUP_BATTER_BOX,
  HUD_GROUP_PITCHER_BOX,
  HUD_GROUP_BATTER_CARD,
  HUD_GROUP_PITCHER_CARD,
  HUD_GROUP_PLAYER_STATS,
  HUD_GROUP_RUNNERS_BOX,
  HUD_GROUP_DERBY_BOARD,
  HUD_GROUP_MESSAGE_BOX,
  HUD_GROUP_NET_CHAT,
  HUD_GROUP_NET_WAITING,
  HUD_GROUP_PAUSE_MENU,
  HUD_GROUP_MANAGE_MENU,
  HUD_GROUP_DISTANCE_BOX,
  HUD_GROUP_COUNT
};

// The HUD root, its overlay groups and the two text fonts of the overlays.
struct HudGroupTable {
  EngineHandle root;
  EngineHandle groups[HUD_GROUP_COUNT];
  EngineHandle inGameFont;  // "ingamefont.dsc", -1 when not loaded
  EngineHandle umpireFont;  // "umpirefont.dsc", -1 when not loaded
};

// The players' objects of a game scene (the stadium view has none).
struct BallparkActors {
  EngineHandle ball;
  EngineHandle trail[BALLPARK_TRAIL_BALLS];
  EngineHandle markers[BALLPARK_MARKERS];
  EngineHandle models[BALLPARK_ACTORS];
  EngineHandle dust[BALLPARK_DUST_CLOUDS];
  EngineHandle plateLines[BALLPARK_PLATE_SETS][BALLPARK_PLATE_QUADS];
  TextureSet* homeSet;
  TextureSet* awaySet;
  TextureSet* umpireSet;
  // The game's own undrawn figure models the actors held before the scene
  // gave them theirs; handed back at the unload.
  EngineHandle figureModels[BALLPARK_ACTORS];
  int32_t loaded;  // 1 while the objects above exist
};

// Texture indexes of the home set (valid in the away set too: both are
// built by the same steps) and of the umpire set.
struct BallparkTextureTables {
  int32_t skin[BALLPARK_SKIN_GROUPS][4];  // placeholder, then tones W, H, B
  int32_t face[BALLPARK_FACES];           // 0 placeholder, 3 f + t
  int32_t bat[BALLPARK_BATS];             // 0 placeholder, then Bat01-03
  int32_t jerseyBack;                     // the "jersy_b" placeholder
  int32_t umpireSkin[BALLPARK_UMPIRE_SKIN_GROUPS][4];
};

struct BallparkScene {
  EngineHandle scene;
  EngineHandle skyGroup;
  EngineHandle stadiumGroup;
  EngineHandle markersGroup;
  EngineHandle playersGroup;
  EngineHandle dustGroup;
  EngineHandle skyModel;
  EngineHandle stadiumModel;
  EngineHandle camera;
  EngineHandle view;
  int32_t savedDisplayMode;  // the game device's mode before the build
  int32_t gameScene;         // 1 for a game's scene, 0 for the stadium view
  // The software path's cached background: 0 none; the load clears both.
  int32_t backgroundCacheState;
  int32_t backgroundRebuildRequest;
};

extern BallparkScene g_Ballpark;
extern HudGroupTable g_HudGroups;
extern BallparkActors g_BallparkActors;
extern BallparkTextureTables g_BallparkTextures;

// The tables the load reads, indexed by stadium, sky and team id.
extern const char* const StadiumFileNames[BALLPARK_STADIUMS];
extern const float SkyHeightTable[BALLPARK_STADIUMS];
extern const char* const SkyFolderNames[BALLPARK_SKIES];
extern const char* const UniformFolderNames[BALLPARK_UNIFORM_FOLDERS];

// The load's folders: the current directory when the build starts is the
// run directory (the root); each group of files is read from a folder
// below it, reached from the root each time, so that a missing folder
// never leaves the next step in the wrong place. Root saves the current
// directory as the root; EnterFolder changes to root/path (path "" the
// root itself): 1, or 0 when the folder does not exist (the current
// directory is then the root).
void BallparkScene_SaveRoot();
int BallparkScene_EnterFolder(const char* path);

// Every handle of the record and the tables back to none (-1), the fonts
// included; the texture sets are forgotten, not released.
void BallparkScene_Reset();
