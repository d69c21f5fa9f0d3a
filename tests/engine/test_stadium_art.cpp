// The kit's 38 ballparks read back through the stadium reader: within the
// polygon budget, ground groups named as ground, walls standing exactly on
// the park's row of the ballpark table, trees that partition their faces.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "core/park_table.h"
#include "datakit/stadium_kit.h"
#include "engine/model_object.h"
#include "tests/support/tempdir.h"

namespace {

struct Loaded {
  ModelObject* chain = nullptr;
  ~Loaded() {
    if (chain != nullptr) MODEL_Destroy(chain);
  }
};

std::string GroupName(const ModelObject* m) { return std::string(m->name, strnlen(m->name, MODEL_NAME_CHARS)); }

TEST(StadiumArt, EveryParkLoadsWithinItsBudgetWithItsGroundWallsAndStands) {
  TempDir dir;
  dir.Enter();
  for (int park = 0; park < STADIUM_COUNT; ++park) {
    SCOPED_TRACE(g_StadiumFileNames[park]);
    const std::string name = std::string(g_StadiumFileNames[park]) + ".std";
    ASSERT_EQ(ModelKit_WriteStd(name.c_str(), StadiumKit_Build(park)), 1);
    ASSERT_EQ(Tex_Write(StadiumKit_Textures(park), (std::string(g_StadiumFileNames[park]) + ".tex").c_str()), 1);
    Loaded l;
    ASSERT_EQ(MODEL_Create(name.c_str(), nullptr, 1, &l.chain), 0);
    int polygons = 0;
    std::set<std::string> groups;
    for (const ModelObject* m = l.chain; m != nullptr; m = m->next) {
      polygons += m->levels[0].polygonCount;
      groups.insert(GroupName(m));
      if (m->groupType == MODEL_GROUP_TREE) {
        EXPECT_GT(m->levels[0].nodeCount, 8) << GroupName(m) << ": a tree of one leaf";
      }
    }
    EXPECT_LE(polygons, STADIUM_KIT_MAX_POLYGONS);
    EXPECT_GE(polygons, 400) << "a park of a few boards";
    for (const char* g : {"ggrass", "gdirt", "gtrack", "gchalk", "wall", "poles", "stands", "board", "dugouts"})
      EXPECT_EQ(groups.count(g), 1u) << g;
    for (const TexEntry& t : StadiumKit_Textures(park)) {
      EXPECT_LE(t.picture.width, 256);
      EXPECT_LE(t.picture.height, 256);
    }
  }
}

// Every corner of the wall group stands on a vertex of the park's wall list,
// at the ground or at that vertex's height, and every list vertex is used.
TEST(StadiumArt, TheWallDrawnIsTheWallInTheBallparkTable) {
  for (int park = 0; park < STADIUM_COUNT; ++park) {
    SCOPED_TRACE(g_StadiumFileNames[park]);
    KitStadium s = StadiumKit_Build(park);
    const KitStdGroup* wall = nullptr;
    for (const KitStdGroup& g : s.groups)
      if (g.name == "wall") wall = &g;
    ASSERT_NE(wall, nullptr);
    const ParkRecord* rec = ParkTable_Get(park);
    std::vector<bool> used;
    int count = 0;
    for (const WallVertex* v = rec->wallList; v->height != WALL_END_HEIGHT; ++v) ++count;
    used.assign(count, false);
    for (const auto& corner : wall->vertices) {
      bool on = false;
      for (int i = 0; i < count; ++i) {
        float x, z;
        ParkTable_ToField(&rec->wallList[i], &x, &z);
        if (std::hypot(corner[0] - x, corner[1] - z) <= 0.5f &&
            (std::fabs(corner[2]) <= 0.5f || std::fabs(corner[2] - rec->wallList[i].height) <= 0.5f)) {
          on = true;
          if (std::fabs(corner[2]) > 0.5f || rec->wallList[i].height <= 0.5f) used[i] = true;
        }
      }
      EXPECT_TRUE(on) << corner[0] << " " << corner[1] << " " << corner[2];
    }
    for (int i = 0; i < count; ++i) EXPECT_TRUE(used[i]) << "list vertex " << i << " has no wall";
  }
}

TEST(StadiumArt, ParksDifferAsTheirTablesSay) {
  // Parks whose wall lists differ are built differently.
  std::set<const WallVertex*> lists;
  std::set<std::string> files;
  for (int park = 0; park < STADIUM_COUNT; ++park) {
    lists.insert(ParkTable_Get(park)->wallList);
    std::vector<uint8_t> bytes = ModelKit_StdBytes(StadiumKit_Build(park));
    files.insert(std::string(bytes.begin(), bytes.end()));
  }
  EXPECT_GE(files.size(), lists.size()) << "two parks built alike";
  EXPECT_EQ(ModelKit_StdBytes(StadiumKit_Build(5)), ModelKit_StdBytes(StadiumKit_Build(5))) << "not deterministic";
  EXPECT_TRUE(StadiumKit_Build(-1).groups.empty());
}

}  // namespace

namespace {
// Twice the signed area of a ground polygon seen from above (the kit's
// model frame has its height in z): every ground face is wound the one way.
float UpwardArea(const KitStdGroup& g, const KitPolygon& p) {
  const auto& a = g.vertices[p.index[0]];
  const auto& b = g.vertices[p.index[1]];
  const auto& c = g.vertices[p.index[2]];
  return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}
}  // namespace

// The ground pieces are drawn in order without a depth test, but a
// back-end that culls by winding and keeps their depth (as the hardware
// one does) must neither cull one of them nor hide a player's foot or
// shadow, which stand on the plane of height 0, under it.
TEST(StadiumArt, EveryGroundFaceLooksUpAndLiesBelowThePlayersPlane) {
  for (int park = 0; park < STADIUM_COUNT; ++park) {
    SCOPED_TRACE(g_StadiumFileNames[park]);
    const KitStadium s = StadiumKit_Build(park);
    int faces = 0;
    for (const KitStdGroup& g : s.groups) {
      if (g.name.empty() || g.name[0] != 'g') continue;
      for (const KitPolygon& p : g.polygons) {
        const float area = UpwardArea(g, p);
        if (std::fabs(area) < 1e-4f) continue;  // a sliver has no side
        EXPECT_LT(area, 0.0f) << g.name << " face " << faces << " is wound the other way";
        for (int k = 0; k < 3; ++k) EXPECT_LT(g.vertices[p.index[k]][2], 0.0f) << g.name;
        ++faces;
      }
    }
    EXPECT_GT(faces, 50);
  }
}
