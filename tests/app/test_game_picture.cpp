// A seeded game rendered headless through the software back-end, as
// vrnl-sim --shots draws it: at a step between pitches the frame shows the
// pitcher on the mound and the batter at the plate where the game core
// placed them, in their uniforms' colours, the plate umpire behind them in
// his dark suit, grass and dirt where the field is, and the centre-field
// fence where the park's table puts it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sim_shots.h"
#include "core/actor.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "datakit/uniform_kit.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/render_system.h"
#include "engine/scene_frame.h"
#include "engine/scene_handles.h"
#include "engine/api/scene_objects.h"
#include "engine/scene_camera.h"
#include "league/season.h"
#include "league/sim.h"
#include "league/stats.h"
#include "platform/drivers.h"
#include "platform/path.h"
#include "platform/presenter.h"
#include "tests/support/ppm_file.h"
#include "tests/support/run_data_link.h"
#include "tests/support/tempdir.h"

namespace {

struct Shot {
  int taken = 0;
  int step = 0;
  std::vector<uint32_t> full, noPitcher, noBatter, noUmpire, noPlayers;
  Vec3 pitcher{}, batter{}, umpire{}, mound{}, grass{}, fenceFoot{}, fenceFront{};
  std::vector<KitColour> homeColours, awayColours, umpireColours, playerColours;
};

// The pixel of a picture, and the projected point's.
uint32_t At(const std::vector<uint32_t>& p, int x, int y) {
  if (x < 0 || y < 0 || x >= PICTURE_WIDTH || y >= PICTURE_HEIGHT) return 0;
  return p[static_cast<size_t>(y) * PICTURE_WIDTH + x];
}
uint32_t At(const std::vector<uint32_t>& p, const Vec3& s) {
  return At(p, static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)));
}
int R(uint32_t c) { return (c >> 16) & 0xFF; }
int G(uint32_t c) { return (c >> 8) & 0xFF; }
int B(uint32_t c) { return c & 0xFF; }

std::vector<uint32_t> Frame() {
  const Picture* p = SimShots_Render();
  return p != nullptr ? std::vector<uint32_t>(p->pixels, p->pixels + PICTURE_WIDTH * PICTURE_HEIGHT)
                      : std::vector<uint32_t>();
}

// The frame with one object hidden (the players posed first, as a shot is).
std::vector<uint32_t> FrameHiding(EngineHandle hidden) {
  const ObjectOps* ops = Scene_ObjectOps();
  SimShots_PoseActors();
  ops->Show(hidden, 0);
  Scene_RenderFrame(g_Ballpark.scene);
  GFX_FlipPage();
  ops->Show(hidden, 1);
  const Picture* p = Presenter_CapturedFrame();
  return p != nullptr ? std::vector<uint32_t>(p->pixels, p->pixels + PICTURE_WIDTH * PICTURE_HEIGHT)
                      : std::vector<uint32_t>();
}

// A point of the field frame (the scene's world) on the screen, through the
// scene's camera and main view as they drew the last frame.
Vec3 Project(Vec3 field) {
  const auto* camera = static_cast<EngineCamera*>(Handle_Get(g_Ballpark.camera, HANDLE_KIND_CAMERA));
  const auto* view = static_cast<EngineView*>(Handle_Get(g_Ballpark.view, HANDLE_KIND_VIEW));
  if (camera == nullptr || view == nullptr) return Vec3{-1, -1, -1};
  Mat4 m;
  Mat4_MultiplyGeneral(&camera->viewProjection, &view->viewport, &m);
  float c[4];
  Mat4_TransformPoint(&m, &field, c);
  return Vec3{c[0] / c[3] * view->sx + view->ox, c[1] / c[3] * view->sy + view->oy, c[2] / c[3]};
}

// The colour each picture of a set is mostly painted in (the pictures
// the other set also names left out): the cloth of a jersey, the pants,
// the socks, the cap, the helmet, and the skins, shoes, glove and bat that
// every club's set shares.
std::vector<KitColour> MainColours(const std::vector<TexEntry>& set, const std::vector<TexEntry>& leftOut = {}) {
  std::vector<KitColour> colours;
  for (const TexEntry& e : set) {
    if (std::any_of(leftOut.begin(), leftOut.end(), [&](const TexEntry& o) { return o.name == e.name; })) continue;
    std::vector<int> used(KIT_PALETTE_COLOURS, 0);
    for (uint8_t i : e.picture.pixels) used[i]++;
    colours.push_back(e.picture.palette[std::max_element(used.begin(), used.end()) - used.begin()]);
  }
  return colours;
}
std::vector<KitColour> SetColours(int teamId, int away) { return MainColours(UniformKit_TeamSet(teamId, away)); }

int ColourDistance(uint32_t a, const KitColour& k) {
  return std::abs(R(a) - k.r) + std::abs(G(a) - k.g) + std::abs(B(a) - k.b);
}

// The colours of one set that the other set has nothing near: what tells
// the two uniforms apart (the skins, bats and helmet shells they share
// drop out).
std::vector<KitColour> OwnColours(const std::vector<KitColour>& own, const std::vector<KitColour>& other) {
  std::vector<KitColour> kept;
  for (const KitColour& k : own) {
    bool shared = false;
    for (const KitColour& o : other) shared = shared || std::abs(k.r - o.r) + std::abs(k.g - o.g) + std::abs(k.b - o.b) <= 40;
    if (!shared) kept.push_back(k);
  }
  return kept;
}

Shot s_shot;

// With VRNL_SHOTS set, the park from above its four sides, each frame
// written there ("corner0.ppm" ...) to be looked at: the stands nearest the
// camera must cover the ones behind them. The rig puts the camera back at
// the next step.
void KeepCorners() {
  const char* dir = std::getenv("VRNL_SHOTS");
  if (dir == nullptr) return;
  const Vec3 middle{150.0f, 0.0f, 150.0f};
  const Vec3 eyes[4] = {{570, 140, 150}, {150, 140, 570}, {-270, 140, 150}, {150, 140, -270}};
  for (int i = 0; i < 4; ++i) {
    CAMERA_SetPosition(g_Ballpark.camera, &eyes[i]);
    CAMERA_LookAt(g_Ballpark.camera, &middle);
    SimShots_PoseActors();
    Scene_RenderFrame(g_Ballpark.scene);
    GFX_FlipPage();
    const Picture* p = Presenter_CapturedFrame();
    if (p == nullptr) continue;
    const std::string path = std::string(dir) + "/corner" + std::to_string(i) + ".ppm";
    PpmFile_Write(path.c_str(), p->pixels, PICTURE_WIDTH, PICTURE_HEIGHT);
  }
}

float Distance(const Vec3& a, float x, float z) { return std::hypot(a.x - x, a.z - z); }

// The first step of the top of an inning, after the first few minutes,
// with the pitcher standing on the rubber and the batter beside the plate.
void Watch(const GameState* g, int step, void*) {
  if (s_shot.taken || step < 900 || g->playState != PS_MENUS || g->battingSide != 1) return;
  const ActorRecord& pitcher = g_Actors[ACTOR_PITCHER];
  const ActorRecord& batter = g_Actors[ACTOR_BATTER];
  const ActorRecord& umpire = g_Actors[ACTOR_PLATE_UMPIRE];
  if (Distance(pitcher.pos, 42.8f, 42.8f) > 4.0f || Distance(batter.pos, 0, 0) > 5.0f) return;
  s_shot.taken = 1;
  s_shot.step = step;
  s_shot.full = Frame();
  // Projected through the view the frame was drawn from: chest height of
  // the two figures, the ground of the infield and outfield, the fence.
  s_shot.pitcher = Project(Vec3{pitcher.pos.x, 4.0f, pitcher.pos.z});
  s_shot.batter = Project(Vec3{batter.pos.x, 3.5f, batter.pos.z});
  s_shot.umpire = Project(Vec3{umpire.pos.x, 3.5f, umpire.pos.z});
  // The mound in front of the rubber (60 to 60.5 ft out), which lies flat on it.
  s_shot.mound = Project(Vec3{41.0f, 0.0f, 41.0f});
  s_shot.grass = Project(Vec3{150.0f, 0.0f, 150.0f});
  Vec3 fence{};
  Ballpark_FencePoint(45.0f, &fence);
  s_shot.fenceFoot = Project(Vec3{fence.x, 3.0f, fence.z});
  s_shot.fenceFront = Project(Vec3{fence.x * 0.85f, 0.0f, fence.z * 0.85f});
  s_shot.noPitcher = FrameHiding(g_BallparkActors.models[ACTOR_PITCHER]);
  s_shot.noBatter = FrameHiding(g_BallparkActors.models[ACTOR_BATTER]);
  s_shot.noUmpire = FrameHiding(g_BallparkActors.models[ACTOR_PLATE_UMPIRE]);
  s_shot.noPlayers = FrameHiding(g_Ballpark.playersGroup);
  const std::vector<KitColour> home = SetColours(g->teams[0].teamIndex, 0), away = SetColours(g->teams[1].teamIndex, 1);
  s_shot.homeColours = OwnColours(home, away);
  s_shot.awayColours = OwnColours(away, home);
  // The umpires' own suit against the players' own uniforms: the pictures
  // one list names and the other does not (the skins and catcher's gear
  // they share left out).
  const std::vector<TexEntry> umpires = UniformKit_UmpireSet();
  std::vector<KitColour> players;
  for (int side = 0; side < 2; ++side) {
    const std::vector<KitColour> own = MainColours(UniformKit_TeamSet(g->teams[side].teamIndex, side), umpires);
    players.insert(players.end(), own.begin(), own.end());
  }
  const std::vector<KitColour> suit = MainColours(umpires, UniformKit_TeamSet(g->teams[0].teamIndex, 0));
  s_shot.umpireColours = OwnColours(suit, players);
  s_shot.playerColours = OwnColours(players, suit);
  KeepCorners();
}

class GamePicture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    RunData_Link(VRNL_TEST_RUN_DIR, dir_->path());
    ASSERT_NE(getcwd(savedCwd_, sizeof savedCwd_), nullptr);
    ASSERT_TRUE(Path_SetCurrentDir(dir_->path().c_str()));
    Math_InitTrigTables();
    season_ = new Season{};
    ASSERT_EQ(Season_LoadSlot(season_, "Stats/Rom/Demo"), 1);
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    ASSERT_EQ(SimShots_Start(), 1) << SimShots_Error();
    Random_SetSeed(RANDOM_GAME, 3);
    ASSERT_EQ(Sim_SetupExhibition(season_, 0, 1), 1);
    s_shot = Shot{};
    Sim_SetStepWatcher(
        [](const GameState* g, int step, void* ctx) {
          if (step == 0) *static_cast<int*>(ctx) = SimShots_BeginGame();
          Watch(g, step, nullptr);
        },
        &built_);
    Sim_SetStepLimit(12000);
    SimGameReport report{};
    Sim_RunGame(0, &report);
    Sim_SetStepWatcher(nullptr, nullptr);
    SimShots_EndGame();
    Sim_EndGame(0);
  }
  static void TearDownTestSuite() {
    SimShots_Stop();
    Sim_SetStepLimit(SIM_MAX_STEPS);
    Drivers_Select(1);
    Game_FreeRecord();
    StatsDB_FreeAll();
    if (season_ != nullptr) Season_Free(season_);
    delete season_;
    season_ = nullptr;
    if (savedCwd_[0] != '\0') Path_SetCurrentDir(savedCwd_);
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(built_, 1) << SimShots_Error();
    ASSERT_EQ(s_shot.taken, 1) << "no step between pitches with the pitcher on the rubber";
    ASSERT_EQ(s_shot.full.size(), static_cast<size_t>(PICTURE_WIDTH * PICTURE_HEIGHT));
    ASSERT_EQ(s_shot.noPlayers.size(), s_shot.full.size());
  }

  static TempDir* dir_;
  static char savedCwd_[4096];
  static Season* season_;
  static int built_;
};
TempDir* GamePicture::dir_ = nullptr;
char GamePicture::savedCwd_[4096] = "";
Season* GamePicture::season_ = nullptr;
int GamePicture::built_ = 0;

struct Changed {
  int inside = 0, outside = 0, inOwn = 0, inOther = 0;
};

int NearAny(uint32_t pixel, const std::vector<KitColour>& colours) {
  for (const KitColour& k : colours)
    if (ColourDistance(pixel, k) <= 36) return 1;
  return 0;
}

// The pixels that differ between the two frames, inside a box of the given
// half sides around the point and outside it, and how many of those inside
// come near a colour only the figure's own uniform has, or only the other
// one (the lighting darkens or brightens them a little).
Changed Difference(const std::vector<uint32_t>& with, const std::vector<uint32_t>& without, const Vec3& at, int halfW,
                   int halfH, const std::vector<KitColour>& own, const std::vector<KitColour>& other) {
  Changed c;
  for (int y = 0; y < PICTURE_HEIGHT; ++y)
    for (int x = 0; x < PICTURE_WIDTH; ++x) {
      const uint32_t a = At(with, x, y);
      if (a == At(without, x, y)) continue;
      const bool in = std::abs(x - at.x) <= halfW && std::abs(y - at.y) <= halfH;
      (in ? c.inside : c.outside)++;
      if (!in) continue;
      c.inOwn += NearAny(a, own);
      c.inOther += NearAny(a, other);
    }
  return c;
}

// Most of what a figure adds to the picture is the cloth of its uniform,
// hardly anything the other side's: each material shows its own picture.
TEST_F(GamePicture, ThePitcherStandsOnTheMoundInTheHomeUniform) {
  SCOPED_TRACE(s_shot.step);
  ASSERT_GT(s_shot.pitcher.x, 0);
  ASSERT_LT(s_shot.pitcher.x, PICTURE_WIDTH);
  const Changed c =
      Difference(s_shot.full, s_shot.noPitcher, s_shot.pitcher, 40, 60, s_shot.homeColours, s_shot.awayColours);
  EXPECT_GE(c.inside, 30);
  EXPECT_EQ(c.outside, 0);
  EXPECT_GE(c.inOwn * 5, c.inside * 2) << c.inOwn << " of " << c.inside;
  EXPECT_GT(c.inOwn, 10 * c.inOther) << c.inOwn << " own, " << c.inOther << " of the other uniform";
}

TEST_F(GamePicture, TheBatterStandsAtThePlateInTheRoadUniform) {
  SCOPED_TRACE(s_shot.step);
  ASSERT_GT(s_shot.batter.x, 0);
  ASSERT_LT(s_shot.batter.x, PICTURE_WIDTH);
  const Changed c =
      Difference(s_shot.full, s_shot.noBatter, s_shot.batter, 120, 160, s_shot.awayColours, s_shot.homeColours);
  EXPECT_GE(c.inside, 100);
  EXPECT_EQ(c.outside, 0);
  EXPECT_GE(c.inOwn * 5, c.inside * 2) << c.inOwn << " of " << c.inside;
  EXPECT_GT(c.inOwn, 10 * c.inOther) << c.inOwn << " own, " << c.inOther << " of the other uniform";
}

// The plate umpire crouches behind the catcher in his dark suit, nothing
// of it in a player's colours.
TEST_F(GamePicture, ThePlateUmpireStandsBehindThePlateInHisDarkSuit) {
  SCOPED_TRACE(s_shot.step);
  ASSERT_GT(s_shot.umpire.x, 0);
  ASSERT_LT(s_shot.umpire.x, PICTURE_WIDTH);
  const Changed c =
      Difference(s_shot.full, s_shot.noUmpire, s_shot.umpire, 120, 200, s_shot.umpireColours, s_shot.playerColours);
  EXPECT_GE(c.inside, 100);
  EXPECT_EQ(c.outside, 0);
  EXPECT_GE(c.inOwn * 5, c.inside * 2) << c.inOwn << " of " << c.inside;
  EXPECT_GT(c.inOwn, 10 * c.inOther) << c.inOwn << " own, " << c.inOther << " of the players' uniforms";
}

// The rows and columns that change when the figure is hidden: a standing
// figure is much taller on the screen than it is wide.
TEST_F(GamePicture, ThePitcherStandsUpright) {
  int top = PICTURE_HEIGHT, bottom = -1, left = PICTURE_WIDTH, right = -1;
  for (int y = 0; y < PICTURE_HEIGHT; ++y)
    for (int x = 0; x < PICTURE_WIDTH; ++x) {
      if (At(s_shot.full, x, y) == At(s_shot.noPitcher, x, y)) continue;
      top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
    }
  ASSERT_GE(bottom, top);
  EXPECT_GT(bottom - top, 2 * (right - left)) << left << "," << top << " to " << right << "," << bottom;
}

TEST_F(GamePicture, GrassAndDirtLieWhereTheFieldIs) {
  const uint32_t dirt = At(s_shot.noPlayers, s_shot.mound), grass = At(s_shot.noPlayers, s_shot.grass);
  EXPECT_GT(R(dirt), G(dirt)) << std::hex << dirt;
  EXPECT_GT(G(dirt), B(dirt)) << std::hex << dirt;
  EXPECT_GT(G(grass), R(grass)) << std::hex << grass;
  EXPECT_GT(G(grass), B(grass)) << std::hex << grass;
}

TEST_F(GamePicture, TheFenceStandsWhereTheParkTablePutsIt) {
  // Short of the centre-field fence the ground is grass; at the fence, a
  // yard up, the wall stands in front of it, darker than the grass.
  const uint32_t front = At(s_shot.noPlayers, s_shot.fenceFront), wall = At(s_shot.noPlayers, s_shot.fenceFoot);
  EXPECT_GT(G(front), R(front)) << std::hex << front;
  EXPECT_GT(G(front), B(front)) << std::hex << front;
  EXPECT_GE(R(front) + G(front) + B(front) - (R(wall) + G(wall) + B(wall)), 40) << std::hex << wall;
  EXPECT_LT(s_shot.fenceFoot.y, s_shot.fenceFront.y);
}

}  // namespace
