// The ballpark scene's load, players and unload on the software back-end,
// over the art the data kit wrote into the run directory (copied into a
// scratch folder, so that a test can take a file away).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/actor.h"
#include "platform/msgbox.h"
#include "core/anim_db.h"
#include "core/game_state.h"
#include "core/load_error.h"
#include "core/mathlib.h"
#include "engine/api/scene.h"
#include "engine/backend_table.h"
#include "engine/dust.h"
#include "engine/ballpark_actors.h"
#include "engine/ballpark_frame.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/gfx_options.h"
#include "engine/model_render.h"
#include "engine/model_scene.h"
#include "engine/api/render_system.h"
#include "engine/scene_frame.h"
#include "engine/scene_handles.h"
#include "engine/scene_frame.h"
#include "engine/api/scene_objects.h"
#include "engine/scene_tree.h"
#include "engine/scene_transform.h"
#include "core/ballpark.h"
#include "core/game_clock.h"
#include "engine/texture.h"
#include "engine/texture_set.h"
#include "tests/engine/model_sw_target.h"
#include "tests/support/tempdir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRun = VRNL_TEST_RUN_DIR;

void CopyInto(const fs::path& to, const std::string& relative) {
  fs::create_directories((to / relative).parent_path());
  fs::copy(kRun / relative, to / relative, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

class BallparkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    for (const char* part : {"Art/Misc", "Art/Overlays", "Art/Stadiums/BALTIMORE.std", "Art/Stadiums/BALTIMORE.tex",
                             "Art/Animations/models"})
      CopyInto(Dir(), part);
    for (const auto& e : fs::directory_iterator(kRun / "Art/Animations"))
      if (e.is_regular_file()) CopyInto(Dir(), "Art/Animations/" + e.path().filename().string());
    for (const auto& e : fs::directory_iterator(kRun / "Art/Animations/Uniforms"))
      if (e.is_regular_file()) CopyInto(Dir(), "Art/Animations/Uniforms/" + e.path().filename().string());
    for (const char* team : {"Home/Baltimore", "Home/h-Baltimore.tex", "Away/Boston", "Away/a-Boston.tex",
                             "Home/AllStars-N", "Home/h-AllStars-N.tex", "Away/AllStars-A", "Away/a-AllStars-A.tex"})
      CopyInto(Dir(), std::string("Art/Animations/Uniforms/") + team);
    Math_InitTrigTables();
    GfxOpts_SetDefaults(&g_GfxOptionWords);
    ASSERT_EQ(ModelSw_StartBound(), 0);
    // The software back-end's code is linked in: the render system takes a
    // non-null module for a bound back-end.
    static GfxBackend* const linkedIn = reinterpret_cast<GfxBackend*>(&g_BackEnd);
    g_BackEnd.module = linkedIn;
    Scene_InstallObjectOps();
    if (g_Game == nullptr) {
      ASSERT_EQ(Game_AllocRecord(), 0);
    }
    std::memset(static_cast<void*>(g_Game), 0, sizeof(GameState));
    g_Game->teams[0].teamIndex = 0;  // Baltimore at home
    g_Game->teams[1].teamIndex = 1;  // Boston
    g_Game->park.stadiumIndex = 0;
    g_Game->park.sky = 0;
    for (int t = 0; t < 2; ++t)
      for (int s = 0; s < 25; ++s) {
        g_Game->teams[t].roster[s].uniformNumber = static_cast<uint8_t>(s + 1);
        std::snprintf(g_Game->teams[t].roster[s].lastName, 16, "PLAYER");
      }
  }
  void TearDown() override {
    Ballpark_Unload();
    // The mode set of the unload loaded the dust textures again.
    DUST_Exit();
    Object_Install(nullptr);
    Model_RemoveSceneOps();
    ModelSw_StopBound();
    GfxOpts_SetDefaults(&g_GfxOptionWords);
    AnimDB_Free();
  }
  fs::path Dir() const { return fs::path(dir_.path()); }
  void Remove(const std::string& relative) { fs::remove_all(Dir() / relative); }
  static int ChildCount(EngineHandle group) {
    const ObjectNode* node = static_cast<const ObjectNode*>(Handle_Get(group, HANDLE_KIND_NODE));
    if (node == nullptr || node->children == nullptr) return -1;
    int n = 0;
    for (const QueueEntry* e = node->children->queue.head; e != nullptr; e = e->next) ++n;
    return n;
  }
  TempDir dir_;
};

TEST_F(BallparkTest, TheGameSceneHoldsItsGroupsPlayersAndCamera) {
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  EXPECT_TRUE(fs::equivalent(fs::current_path(), Dir()));
  EXPECT_NE(g_Ballpark.stadiumModel, ENGINE_HANDLE_NONE);
  EXPECT_EQ(ChildCount(g_Ballpark.skyGroup), 1);
  // The ball, its 30 trail balls and the 17 actors.
  EXPECT_EQ(ChildCount(g_Ballpark.playersGroup), 1 + 30 + 17);
  EXPECT_EQ(ChildCount(g_Ballpark.markersGroup), 4);
  EXPECT_EQ(ChildCount(g_Ballpark.dustGroup), 10);
  EXPECT_EQ(ChildCount(g_HudGroups.root), HUD_GROUP_COUNT);
  EXPECT_EQ(ChildCount(g_HudGroups.groups[HUD_GROUP_PLATE_LINES]), 10);
  EXPECT_NE(g_HudGroups.inGameFont, ENGINE_HANDLE_NONE);
  EXPECT_NE(g_HudGroups.umpireFont, ENGINE_HANDLE_NONE);
  for (int a = 0; a < BALLPARK_ACTORS; ++a) EXPECT_EQ(g_Actors[a].model, g_BallparkActors.models[a]) << a;
  EXPECT_EQ(g_ActorArt.homeUniforms, g_BallparkActors.homeSet);
  EXPECT_GT(g_AnimDB.count, 0);
  // The memory the scene holds stays within 64 MB.
  const BallparkMemory m = Ballpark_CountMemory();
  EXPECT_GT(m.textureBytes, 0);
  EXPECT_LT(m.totalBytes, 64ll << 20);
  EXPECT_EQ(m.totalBytes, m.textureBytes + m.modelBytes + m.stadiumBytes + m.animationBytes);
  // The geometry is counted: every model of the tree (the ball, its trail,
  // the figures, the markers and the sky), and at least the bytes each was
  // read from, since the loaded records are wider than the file's.
  EXPECT_EQ(m.modelCount, 1 + 30 + 17 + 4 + 1);
  EXPECT_GE(m.stadiumBytes, (int64_t)fs::file_size(Dir() / "Art/Stadiums/BALTIMORE.std"));
  int64_t smallestFigure = INT64_MAX;
  for (const auto& e : fs::directory_iterator(Dir() / "Art/Animations/models"))
    smallestFigure = std::min(smallestFigure, (int64_t)e.file_size());
  EXPECT_GE(m.modelBytes, 31 * (int64_t)fs::file_size(Dir() / "Art/Misc/ball.mdl") + 17 * smallestFigure);
  std::printf("scene memory: %lld texture bytes in %lld textures, %lld model bytes in %lld models, "
              "%lld stadium bytes, %lld animation bytes, %lld in all\n",
              (long long)m.textureBytes, (long long)m.textureCount, (long long)m.modelBytes, (long long)m.modelCount,
              (long long)m.stadiumBytes, (long long)m.animationBytes, (long long)m.totalBytes);
}

TEST_F(BallparkTest, UnloadLeavesNothingAndTheGraphicsInactive) {
  const int handles = Handle_Count();
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  EXPECT_EQ(Ballpark_Unload(), 0);
  EXPECT_EQ(Handle_Count(), handles);
  EXPECT_EQ(g_GraphicsActive, 0);
  EXPECT_EQ(g_Ballpark.scene, ENGINE_HANDLE_NONE);
  EXPECT_EQ(g_HudGroups.inGameFont, ENGINE_HANDLE_NONE);
  EXPECT_EQ(g_ActorArt.homeUniforms, nullptr);
  for (int a = 0; a < BALLPARK_ACTORS; ++a) EXPECT_EQ(g_BallparkActors.models[a], ENGINE_HANDLE_NONE);
  // A second build reads everything again.
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  EXPECT_EQ(ChildCount(g_Ballpark.playersGroup), 48);
}

TEST_F(BallparkTest, NoSkyIndexGivesAnEmptySkyGroup) {
  g_Game->park.sky = -1;
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  EXPECT_EQ(ChildCount(g_Ballpark.skyGroup), 0);
  EXPECT_EQ(g_Ballpark.skyModel, ENGINE_HANDLE_NONE);
  EXPECT_EQ(Ballpark_Unload(), 0);
  EXPECT_EQ(g_Ballpark.skyGroup, ENGINE_HANDLE_NONE);
}

TEST_F(BallparkTest, AMissingStadiumFailsTheBuildAndKeepsTheFonts) {
  const int handles = Handle_Count();
  Remove("Art/Stadiums/BALTIMORE.std");
  EXPECT_EQ(PLOVAGameEngineCreateAll(), 1);
  EXPECT_TRUE(fs::equivalent(fs::current_path(), Dir()));
  EXPECT_EQ(g_Ballpark.scene, ENGINE_HANDLE_NONE);
  EXPECT_EQ(g_Ballpark.stadiumGroup, ENGINE_HANDLE_NONE);
  EXPECT_NE(g_HudGroups.inGameFont, ENGINE_HANDLE_NONE);
  EXPECT_NE(g_HudGroups.umpireFont, ENGINE_HANDLE_NONE);
  // Only the two fonts are left.
  EXPECT_EQ(Handle_Count(), handles + 2);
}

// Files whose loss fails the game's build, each leaving no scene behind.
TEST_F(BallparkTest, AMissingUniformListOrFigureFailsTheBuildCleanly) {
  for (const char* file : {"Art/Animations/Uniforms/Away/a-Boston.tex", "Art/Animations/Uniforms/umpire.tex",
                           "Art/Animations/models/hump1.mdl", "Art/Misc/m3.mdl"}) {
    SCOPED_TRACE(file);
    const fs::path saved = Dir() / "saved";
    fs::copy_file(Dir() / file, saved, fs::copy_options::overwrite_existing);
    Remove(file);
    EXPECT_EQ(PLOVAGameEngineCreateAll(), 1);
    EXPECT_EQ(g_Ballpark.scene, ENGINE_HANDLE_NONE);
    EXPECT_EQ(g_BallparkActors.homeSet, nullptr);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), Dir()));
    Ballpark_Unload();
    fs::copy_file(saved, Dir() / file);
  }
}

TEST_F(BallparkTest, TheStadiumViewHasNoPlayers) {
  ASSERT_EQ(Ballpark_Load(), 0);
  EXPECT_NE(g_Ballpark.stadiumModel, ENGINE_HANDLE_NONE);
  EXPECT_EQ(ChildCount(g_Ballpark.playersGroup), 0);
  // Its memory: the stadium and the sky, no figure.
  const BallparkMemory m = Ballpark_CountMemory();
  EXPECT_EQ(m.modelCount, 1);
  EXPECT_GE(m.stadiumBytes, (int64_t)fs::file_size(Dir() / "Art/Stadiums/BALTIMORE.std"));
  EXPECT_EQ(g_BallparkActors.homeSet, nullptr);
  EXPECT_EQ(g_BallparkActors.ball, ENGINE_HANDLE_NONE);
  EXPECT_EQ(Ballpark_UnloadView(), 0);
  EXPECT_EQ(g_Ballpark.scene, ENGINE_HANDLE_NONE);
}

TEST_F(BallparkTest, LetteringOffLeavesTheBackPairsUnmatched) {
  g_GfxOptionWords.words[GFXOPT_UNIFORM_NAMES] = 0;
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  for (int p = 3; p < MODEL_MIRROR_PAIRS; ++p) {
    EXPECT_EQ(MirrorTexturePairs[p][0], MODEL_NO_MIRROR_TEXTURE) << p;
    EXPECT_EQ(MirrorTexturePairs[p][1], MODEL_NO_MIRROR_TEXTURE) << p;
  }
  EXPECT_GE(MirrorTexturePairs[0][0], 0);
}

// Both team sets are built by the same steps: every index of the home
// set's tables names the same texture in the away set, and the backs lie
// two apart, each followed by its mirrored copy.
TEST_F(BallparkTest, TheTeamSetsShareTheirIndexes) {
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  const TextureSet* home = g_BallparkActors.homeSet;
  const TextureSet* away = g_BallparkActors.awaySet;
  EXPECT_EQ(home->count, away->count);
  const int32_t b = MirrorTexturePairs[3][0];
  for (int s = 0; s < BALLPARK_ROSTER_BACKS; ++s) {
    EXPECT_EQ(MirrorTexturePairs[3 + s][0], b + 2 * s);
    EXPECT_EQ(MirrorTexturePairs[3 + s][1], b + 2 * s + 1);
  }
  const int32_t w = g_BallparkTextures.skin[4][1];  // "W_hand_K", shared by name
  ASSERT_GE(w, 0);
  EXPECT_STREQ(home->list[w]->name, away->list[w]->name);
  EXPECT_EQ(home->list[w], away->list[w]);
  EXPECT_NE(std::string(home->list[MirrorTexturePairs[0][1]]->name).find("jersy_f-flip"), std::string::npos);
}

TEST_F(BallparkTest, TheDerbyDressesBothSidesAsAllStars) {
  g_Game->gameType = 1;
  Remove("Art/Animations/Uniforms/Home/h-Baltimore.tex");
  Remove("Art/Animations/Uniforms/Away/a-Boston.tex");
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  EXPECT_STREQ(g_BallparkActors.homeSet->fileName, "h-AllStars-N.tex");
  EXPECT_STREQ(g_BallparkActors.awaySet->fileName, "a-AllStars-A.tex");
}

// A missing picture of a set keeps every later texture at its index: a
// grey placeholder of the same name takes its place.
TEST_F(BallparkTest, AMissingHelmetPictureLeavesAPlaceholderInItsPlace) {
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  const int32_t count = g_BallparkActors.homeSet->count;
  const int32_t back = MirrorTexturePairs[3][0];
  Ballpark_Unload();
  Remove("Art/Animations/Uniforms/Home/Baltimore");  // the team's helmet folder
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  const TextureSet* home = g_BallparkActors.homeSet;
  EXPECT_EQ(home->count, count);
  EXPECT_EQ(MirrorTexturePairs[3][0], back);
  const int32_t helmet = g_BallparkTextures.skin[12][1];
  ASSERT_GE(helmet, 0);
  EXPECT_NE(std::string(home->list[helmet]->name).find("W_helm_B"), std::string::npos);
  EXPECT_EQ(home->list[helmet]->width, 8);
}

TEST_F(BallparkTest, NumberOnlyBacks) {
  struct Case {
    int team, away, numberOnly;
  };
  const Case cases[] = {{2, 0, 1}, {2, 1, 1}, {9, 0, 1}, {9, 1, 1}, {5, 0, 1}, {5, 1, 0}, {0, 0, 0}, {30, 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(Ballpark_NumberOnlyBack(c.team, c.away), c.numberOnly) << c.team << c.away;
}

TEST_F(BallparkTest, TheCameraLooksFromBehindThePlateAtTheMound) {
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  Scene_RenderFrame(g_Ballpark.scene);
  const ViewportRect view = g_MainViewRect;
  ASSERT_GT(view.width, 0);
  // The mound straight ahead, a little below the middle; the plate below
  // it, nearer the bottom; second base above it.
  const Vec3 mound = {42.8f, 0.0f, 42.8f}, plate = {0.0f, 0.0f, 0.0f}, second = {90.0f * 0.7071068f, 0.0f, 90.0f * 0.7071068f};
  Vec3 m = {}, p = {}, s = {};
  ASSERT_EQ(OBJ_ProjectPoint(&mound, &m), 0);
  ASSERT_EQ(OBJ_ProjectPoint(&plate, &p), 0);
  ASSERT_EQ(OBJ_ProjectPoint(&second, &s), 0);
  const float middleX = view.x + view.width / 2.0f, middleY = view.y + view.height / 2.0f;
  for (const Vec3& v : {m, p, s}) EXPECT_NEAR(v.x, middleX, 2.0f);
  EXPECT_GT(m.y, middleY);
  EXPECT_GT(p.y, m.y);
  EXPECT_LT(s.y, m.y);
  EXPECT_LT(p.y, view.y + view.height);
}

}  // namespace

namespace {

enum Ground { GROUND_OTHER, GROUND_GRASS, GROUND_DIRT };

Ground GroundAt(const Vec3& field) {
  Vec3 s = {};
  if (OBJ_ProjectPoint(&field, &s) != 0) return GROUND_OTHER;
  const uint16_t c = ModelSw_Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  const int r = (c >> 11) << 3, g = ((c >> 5) & 63) << 2, b = (c & 31) << 3;
  if (g > r + 30 && g > b + 30) return GROUND_GRASS;
  if (r > g && g > b && r > 100) return GROUND_DIRT;
  return GROUND_OTHER;
}

// The stadium lies square to the field frame of the game: the infield
// dirt, the mound and the grass where the game's park puts them.
TEST_F(BallparkTest, TheFieldLiesWhereTheGamePlaysOnIt) {
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  ModelSw_Clear();
  Scene_RenderFrame(g_Ballpark.scene);
  struct Case {
    const char* what;
    Vec3 at;
    Ground ground;
  };
  const Case cases[] = {
      // In front of the rubber (60 to 60.5 ft out), which lies flat on it.
      {"the mound", {41.0f, 0.0f, 41.0f}, GROUND_DIRT},
      {"infield grass before the mound", {28.0f, 0.0f, 28.0f}, GROUND_GRASS},
      {"the dirt behind second base", {88.0f, 0.0f, 88.0f}, GROUND_DIRT},
      {"the dirt round the plate", {3.0f, 0.0f, 3.0f}, GROUND_DIRT},
      {"centre field grass", {140.0f, 0.0f, 140.0f}, GROUND_GRASS},
  };
  for (const Case& c : cases) EXPECT_EQ(GroundAt(c.at), c.ground) << c.what;
}

}  // namespace

namespace {

// The figures stand upright facing the heading the game gives them: model
// z up, model +y forward.
TEST_F(BallparkTest, ActorModelsStandUprightAlongTheirHeading) {
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  const struct {
    Vec3 forward;
  } headings[] = {{{0.0f, 0.0f, 1.0f}}, {{1.0f, 0.0f, 0.0f}}, {{0.7071068f, 0.0f, 0.7071068f}}};
  const Vec3 up = {0.0f, 1.0f, 0.0f};
  for (const auto& h : headings) {
    const EngineHandle model = g_BallparkActors.models[0];
    ASSERT_EQ(Scene_ObjectOps()->SetOrientation(model, &h.forward, &up), 0);
    SCENE_Update(g_Ballpark.scene);
    const ObjectNode* node = static_cast<const ObjectNode*>(Handle_Get(model, HANDLE_KIND_NODE));
    const Mat4& w = node->drawable->world;
    // Row vectors: row 1 is where model y goes, row 2 model z; scaled 0.09.
    EXPECT_NEAR(w.m[4] / 0.09f, h.forward.x, 1e-4);
    EXPECT_NEAR(w.m[6] / 0.09f, h.forward.z, 1e-4);
    EXPECT_NEAR(w.m[9] / 0.09f, 1.0f, 1e-4);
  }
}

}  // namespace

namespace {

// The game scene's mode from the options' words: a mode the device has is
// kept; none chosen, or one it lacks, gives the 640x480 the overlays are
// laid out for.
TEST_F(BallparkTest, TheGameSceneRunsInTheChosenModeOr640x480) {
  const struct {
    int device, mode, width, height;
  } cases[] = {{-1, -1, 640, 480}, {0, -1, 640, 480}, {0, 99, 640, 480}, {0, 0, 512, 384},
               {0, GFXOPT_MODE_640X480, 640, 480}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.device << "/" << c.mode);
    g_GfxOptionWords.words[GFXOPT_DISPLAY_DEVICE] = c.device;
    g_GfxOptionWords.words[GFXOPT_DISPLAY_MODE] = c.mode;
    ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
    int32_t w = 0, h = 0, bits = 0;
    ASSERT_EQ(g_BackEnd.GFX_QueryDisplayMode(&w, &h, &bits), 0);
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
    Ballpark_Unload();
    DUST_Exit();
  }
}

}  // namespace

namespace {

// Damaged art fails the build with the load error naming the file that is
// damaged (not the model whose list it is) and what is wrong with it; a
// zero-filled model or list is refused rather than drawn empty or grey.
TEST_F(BallparkTest, DamagedArtNamesTheDamagedFile) {
  struct Case {
    const char* file;
    size_t keep;  // bytes kept; the rest of the file's length is zero-filled
    const char* said;
  } cases[] = {
      {"Art/Stadiums/BALTIMORE.tex", 6, "art/stadiums/baltimore.tex: "},
      {"Art/Stadiums/BALTIMORE.std", 0, "art/stadiums/baltimore.std: "},
      {"Art/Misc/S1blue/sky.tex", 12, "art/misc/s1blue/sky.tex: "},
      {"Art/Misc/ball.mdl", 0, "art/misc/ball.mdl: the model holds no vertex or no polygon"},
      {"Art/Misc/ball.tex", 0, "art/misc/ball.tex: the list holds no texture"},
      {"Art/Animations/models/hump1.mdl", 0, "art/animations/models/hump1.mdl: the model holds no vertex"},
      {"Art/Animations/models/bat1.mdl", 60, "art/animations/models/bat1.mdl: "},
      {"Art/Animations/Uniforms/Away/a-Boston.tex", 0, "art/animations/uniforms/away/a-boston.tex: the list holds no "
                                                       "picture"},
      {"Art/Animations/Uniforms/umpire.tex", 0, "art/animations/uniforms/umpire.tex: the list holds no picture"},
      {"Art/Overlays/ingamefont.dsc", 0, "art/overlays/ingamefont.dsc: the font is damaged: "},
      {"Art/Overlays/ingamefont.bmp", 0, "art/overlays/ingamefont.dsc: the in-game font"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = (Dir() / c.file).string();
    const std::string good = TempDir::ReadFile(path);
    ASSERT_GT(good.size(), c.keep);
    std::string bad = good.substr(0, c.keep) + std::string(good.size() - c.keep, '\0');
    dir_.WriteFile(c.file, bad);
    EXPECT_EQ(PLOVAGameEngineCreateAll(), 1);
    std::string said = LoadError_Text();
    std::transform(said.begin(), said.end(), said.begin(), [](unsigned char ch) { return std::tolower(ch); });
    EXPECT_EQ(said.rfind(c.said, 0), 0u) << LoadError_Text();
    EXPECT_EQ(g_Ballpark.scene, ENGINE_HANDLE_NONE);
    EXPECT_TRUE(fs::equivalent(fs::current_path(), Dir()));
    Ballpark_Unload();
    dir_.WriteFile(c.file, good);
  }
  EXPECT_EQ(PLOVAGameEngineCreateAll(), 0) << LoadError_Text();
}

}  // namespace

// A cross wind drifts the clouds round the park for a whole game: the dome
// turns about its upright axis and never tips its dark zenith over the
// stands.
TEST_F(BallparkTest, TheSkyDriftsRoundWithoutTipping) {
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  auto world = [](EngineHandle h) {
    const ObjectNode* node = static_cast<const ObjectNode*>(Handle_Get(h, HANDLE_KIND_NODE));
    Mat4 m;
    Transform_WorldMatrix(node->drawable->transform, &m);
    return m;
  };
  const Mat4 before = world(g_Ballpark.skyModel);
  g_Game->park.windDirection = 135.0f;
  g_Game->park.windSpeed = 20.0f;
  g_Clock.frameStep = 1.0f / 30.0f;
  for (int step = 0; step < 30 * 60 * 30; ++step) Ballpark_SkyDrift();  // half an hour
  const Mat4 after = world(g_Ballpark.skyModel);
  for (int k = 8; k < 11; ++k) EXPECT_NEAR(after.m[k], before.m[k], 1e-3f) << "the dome's axis, element " << k;
  EXPECT_GT(std::fabs(after.m[0] - before.m[0]), 0.5f) << "the clouds have drifted";
  EXPECT_NEAR(after.m[13], before.m[13], 1e-3f);
}

namespace {
std::vector<std::string>* s_boxes = nullptr;
int CollectBox(const char* text, const char*, int, void*) {
  if (s_boxes != nullptr) s_boxes->push_back(text);
  return MSGBOX_ANSWER_OK;
}

// Grey placeholders are told on screen once a load, naming the first.
TEST_F(BallparkTest, PlaceholderUniformsAreToldInOneBox) {
  std::vector<std::string> boxes;
  s_boxes = &boxes;
  MsgBox_SetPresenter(CollectBox, nullptr);
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  EXPECT_TRUE(boxes.empty()) << "a whole set needs no word: " << (boxes.empty() ? "" : boxes[0]);
  Ballpark_Unload();
  Remove("Art/Animations/Uniforms/Home/Baltimore");  // the team's helmet folder
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("helm"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("h-Baltimore.tex"), std::string::npos) << boxes[0];
  EXPECT_NE(boxes[0].find("grey"), std::string::npos) << boxes[0];
  // The next game's load tells it again, once.
  Ballpark_Unload();
  ASSERT_EQ(PLOVAGameEngineCreateAll(), 0);
  EXPECT_EQ(boxes.size(), 2u);
  MsgBox_SetPresenter(nullptr, nullptr);
  s_boxes = nullptr;
}
}  // namespace
