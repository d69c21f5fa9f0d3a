// The ballpark scene record and the fixed tables of its load.
#include "engine/api/ballpark_scene.h"

#include <cstdio>

#include "core/file.h"

// The first eleven fields start at -1 and the last three at 0. BallparkScene_Reset spells out the
// same list, so a change to the struct's fields has to be carried into both.
BallparkScene g_Ballpark = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0};
HudGroupTable g_HudGroups = {-1, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                             -1, -1};
BallparkActors g_BallparkActors;
BallparkTextureTables g_BallparkTextures;

const char* const StadiumFileNames[BALLPARK_STADIUMS] = {
    "BALTIMORE",  "BOSTON",       "NEWYORKAL",       "TORONTO",     "TAMPABAY",   "CHICAGOAL",  "CLEVELAND",
    "DETROIT",    "KANSASCITY",   "MINNESOTA",       "ANAHEIM",     "OAKLAND",    "SEATTLE",    "TEXAS",
    "ATLANTA",    "FLORIDA",      "MONTREAL",        "NEWYORKNL",   "PHILADELPHIA", "CHICAGONL", "CINCINNATI",
    "HOUSTON",    "MILWAUKEE",    "PITTSBURGH",      "STLOUIS",     "ARIZONA",    "COLORADO",   "LOSANGELES",
    "SANDIEGO",   "SANFRANCISCO", "SANFRANCISCONEW", "BrooklynOLD", "HoustonNEW", "MilwaukeeNEW", "Modesto",
    "NewYorkOLD", "SeattleNEW",   "Nashville"};

// Indexed like StadiumFileNames: entry 3 gives TORONTO 600 and entry 30 gives SANFRANCISCONEW
// -500.
const float SkyHeightTable[BALLPARK_STADIUMS] = {
    -200, -200, -200, 600,  -200, -200, -200, 400,  -200, -200, 100,  0,    -200, 400,  200,  100,  -200, -200, 400,
    -200, 450,  -200, -200, 500,  500,  -200, -200, -200, 350,  450,  -500, -200, -200, -200, -200, -200, -200, -200};

const char* const SkyFolderNames[BALLPARK_SKIES] = {"S1blue",    "S2brtblu", "S3sftblu", "S4blusnst",
                                                    "S5drksnst", "S6LAsmg",  "S7snst"};

// Entries 0 to 29 follow the order of StadiumFileNames, but from 30 on the two lists part: 30 is
// AllStars-N here and SANFRANCISCONEW there.
const char* const UniformFolderNames[BALLPARK_UNIFORM_FOLDERS] = {
    "Baltimore",  "Boston",    "NewYork-A",  "Toronto",   "TampaBay",     "Chicago-A",  "Cleveland",
    "Detroit",    "KansasCity", "Minnesota", "Anaheim",   "Oakland",      "Seattle",    "Texas",
    "Atlanta",    "Florida",   "Montreal",   "NewYork-N", "Philadelphia", "Chicago-N",  "Cincinnati",
    "Houston",    "Milwaukee", "Pittsburgh", "StLouis",   "Arizona",      "Colorado",   "LosAngeles",
    "SanDiego",   "SanFrancisco", "AllStars-N", "AllStars-A", "Quillon"};

namespace {
char s_root[FILE_SEARCH_DIR_CHARS] = "";

void ResetHandles(EngineHandle* handles, int count) {
  for (int i = 0; i < count; i++) handles[i] = ENGINE_HANDLE_NONE;
}
}  // namespace

// Only overwrites the records. No call here frees what the handles refer to, so that has to happen
// before the reset.
void BallparkScene_Reset() {
  g_Ballpark = BallparkScene{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0};
  g_HudGroups.root = ENGINE_HANDLE_NONE;
  ResetHandles(g_HudGroups.groups, HUD_GROUP_COUNT);
  g_HudGroups.inGameFont = ENGINE_HANDLE_NONE;
  g_HudGroups.umpireFont = ENGINE_HANDLE_NONE;
  BallparkActors& a = g_BallparkActors;
  a.ball = ENGINE_HANDLE_NONE;
  ResetHandles(a.trail, BALLPARK_TRAIL_BALLS);
  ResetHandles(a.markers, BALLPARK_MARKERS);
  ResetHandles(a.models, BALLPARK_ACTORS);
  ResetHandles(a.dust, BALLPARK_DUST_CLOUDS);
  // The two-dimensional array lies in one block, so it is cleared as a single run of sets times
  // quads.
  ResetHandles(&a.plateLines[0][0], BALLPARK_PLATE_SETS * BALLPARK_PLATE_QUADS);
  ResetHandles(a.figureModels, BALLPARK_ACTORS);
  a.homeSet = a.awaySet = a.umpireSet = nullptr;
  a.loaded = 0;
  g_BallparkTextures = BallparkTextureTables{};
}

void BallparkScene_SaveRoot() { FILE_GetCurrentDir(s_root); }

// Paths are taken from the saved root, not from the folder entered last: "A" and then "B" ends in
// B under the root. Returns 0 only when the folder could not be entered.
int BallparkScene_EnterFolder(const char* path) {
  if (s_root[0] != '\0') FILE_SetCurrentDir(s_root);
  // A null or empty path means the root itself and counts as success.
  if (path == nullptr || path[0] == '\0') return 1;
  if (FILE_SetCurrentDir(path) == 1) return 1;
  if (s_root[0] != '\0') FILE_SetCurrentDir(s_root);
  return 0;
}

namespace {
// Every handle starts as none.
struct StartUp {
  // Runs during static initialisation. The globals it fills are defined earlier in this same file,
  // so they are initialised before it.
  StartUp() { BallparkScene_Reset(); }
} s_startUp;
}  // namespace
