// The ballpark scene record and the fixed tables of its load.
#include "engine/ballpark_scene.h"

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

const float SkyHeightTable[BALLPARK_STADIUMS] = {
    -200, -200, -200, 600,  -200, -200, -200, 400,  -200, -200, 100,  0,    -200, 400,  200,  100,  -200, -200, 400,
    -200, 450,  -200, -200, 500,  500,  -200, -200, -200, 350,  450,  -500, -200, -200, -200, -200, -200, -200, -200};

const char* const SkyFolderNames[BALLPARK_SKIES] = {"S1blue",    "S2brtblu", "S3sftblu", "S4blusnst",
                                                    "S5drksnst", "S6LAsmg",  "S7snst"};

const char* const UniformFolderNames[BALLPARK_UNIFORM_FOLDERS] = {
    "Baltimore",  "Boston",    "NewYork-A",  "Toronto",   "TampaBay",     "Chicago-A",  "Cleveland",
    "Detroit",    "KansasCity", "Minnesota", "Anaheim",   "Oakland",      "Seattle",    "Texas",
    "Atlanta",    "Florida",   "Montreal",   "NewYork-N", "Philadelphia", "Chicago-N",  "Cincinnati",
    "Houston",    "Milwaukee", "Pittsburgh", "StLouis",   "Arizona",      "Colorado",   "LosAngeles",
    "SanDiego",   "SanFrancisco", "AllStars-N", "AllStars-A", "Quillon"};

namespace {
void ResetHandles(EngineHandle* handles, int count) {
  for (int i = 0; i < count; i++) handles[i] = ENGINE_HANDLE_NONE;
}
}  // namespace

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
  ResetHandles(&a.plateLines[0][0], BALLPARK_PLATE_SETS * BALLPARK_PLATE_QUADS);
  ResetHandles(a.figureModels, BALLPARK_ACTORS);
  a.homeSet = a.awaySet = a.umpireSet = nullptr;
  a.loaded = 0;
  g_BallparkTextures = BallparkTextureTables{};
}
