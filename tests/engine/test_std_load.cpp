// Stadium files: the revision rule, the chain of groups sharing one texture
// list, meshes and trees read back from the kit, and damaged files refused
// whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "datakit/model_kit.h"
#include "engine/model_object.h"
#include "engine/model_std.h"
#include "engine/model_texture.h"
#include "platform/debug.h"
#include "platform/fs.h"
#include "tests/support/tempdir.h"

namespace {

// Debug_SetSink passes the fixture's string as user. Text is appended, so messages pile up until a
// test clears it.
void Collect(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

// One triangle on three vertices, so 2 is the highest valid index. Its texture 1 needs a list of
// at least two names, which both park.tex and bad.tex give.
KitStdGroup SmallMesh(const char* name) {
  KitStdGroup g;
  g.name = name;
  g.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  KitPolygon p{};
  p.index[0] = 0, p.index[1] = 1, p.index[2] = 2;
  p.texture = 1;
  g.polygons.push_back(p);
  return g;
}

// The fixture owns the chain in model_. A test that destroys model_ itself must set it to null, or
// TearDown destroys it a second time.
class StadiumFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    Debug_SetSink(Collect, &trace_);
    ASSERT_EQ(ModelKit_WriteTexList("park.tex", {"seats", "grass", "wall"}), 1);
  }
  void TearDown() override {
    // The sink goes first, so that nothing is appended to trace_ during the destroy or after the
    // string is gone.
    Debug_SetSink(nullptr, nullptr);
    if (model_ != nullptr) MODEL_Destroy(model_);
  }
  CAPI_RESULT Load(const KitStadium& s) {
    // EXPECT and not ASSERT, because ASSERT returns without a value and can't stand in a function
    // with a result. Each call overwrites park.std and model_, so an earlier chain has to be
    // destroyed before the next load.
    EXPECT_EQ(ModelKit_WriteStd("park.std", s), 1);
    return MODEL_Create("park.std", nullptr, 1, &model_);
  }

  TempDir dir_;
  std::string trace_;
  ModelObject* model_ = nullptr;
};

// Either condition is enough: 1,7 passes by its first word and 3,0 by its second, while 2,1 meets
// neither.
TEST_F(StadiumFileTest, RevisionsAreAcceptedWhenTheFirstWordIsOneOrTheSecondZero) {
  struct Case {
    uint16_t w1, w2;
    CAPI_RESULT status;
  } cases[] = {{1, 7, 0}, {3, 0, 0}, {1, 0, 0}, {2, 1, CAPI_RESULT_GENERAL}};
  for (const Case& c : cases) {
    KitStadium s;
    s.revision1 = c.w1, s.revision2 = c.w2;
    s.groups.push_back(SmallMesh("stand"));
    trace_.clear();
    EXPECT_EQ(Load(s), c.status) << c.w1 << "," << c.w2;
    EXPECT_EQ(trace_, c.status == 0 ? "" : "STD file is wrong revision.\n");
    if (model_ != nullptr) MODEL_Destroy(model_);
    model_ = nullptr;
  }
}

TEST_F(StadiumFileTest, AWrongMagicOrGroupTypeIsNamedInTheTrace) {
  KitStadium s;
  s.groups.push_back(SmallMesh("stand"));
  // The magic is damaged in the finished bytes and written directly, because Load would build them
  // afresh from the KitStadium.
  std::vector<uint8_t> bytes = ModelKit_StdBytes(s);
  bytes[3] = 'X';
  ASSERT_EQ(File_WriteWhole("park.std", bytes.data(), bytes.size()), 1);
  ModelObject* out = nullptr;
  EXPECT_EQ(MODEL_Create("park.std", nullptr, 1, &out), CAPI_RESULT_GENERAL);
  EXPECT_EQ(trace_, "Invalid STD file.\n");
  trace_.clear();
  s.groups[0].type = 2;
  EXPECT_EQ(Load(s), CAPI_RESULT_GENERAL);
  EXPECT_EQ(trace_, "Unknown Group Type in STD.\n");
}

// The groups share one list of three textures, so the live count goes up by 3 and not by 9.
// Destroying the head takes the whole chain with it and brings the count back to exactly where it
// began.
TEST_F(StadiumFileTest, GroupsFormAChainSharingOneTextureListReleasedOnce) {
  int before = TexList_StandInLiveCount();
  KitStadium s;
  s.groups = {SmallMesh("grass"), ModelKit_LayeredTree("stand"), SmallMesh("wall")};
  ASSERT_EQ(Load(s), 0);
  int count = 0;
  for (ModelObject* g = model_; g != nullptr; g = g->next, ++count) {
    EXPECT_EQ(g->textures, model_->textures);
    EXPECT_EQ(g->textureCount, 3);
  }
  EXPECT_EQ(count, 3);
  EXPECT_EQ(std::memcmp(model_->next->name, "stand", 5), 0);
  EXPECT_EQ(model_->next->groupType, MODEL_GROUP_TREE);
  EXPECT_EQ(TexList_StandInLiveCount(), before + 3);
  MODEL_Destroy(model_);
  model_ = nullptr;
  EXPECT_EQ(TexList_StandInLiveCount(), before);
}

TEST_F(StadiumFileTest, MeshesReadGreyWithTheirCornersReversed) {
  KitStadium s;
  KitStdGroup g = SmallMesh("grass123");  // eight characters, no NUL
  // The reader turns corners 0, 1, 2 into 2, 1, 0, so the colour given to corner 0 is looked up at
  // corner 2 below, where 0xFFF0F0F0 shows that the file's colour was not used.
  g.polygons[0].colour[0] = 0xFF123456u;
  g.polygons.push_back(g.polygons[0]);
  // The copy still names texture 1; flag 2 alone must make it read as -1.
  g.polygons[1].flags = 2;
  s.groups.push_back(g);
  ASSERT_EQ(Load(s), 0);
  const ModelDetailLevel& l = model_->levels[0];
  ASSERT_EQ(l.polygonCount, 2);
  EXPECT_EQ(l.polygons[0].index[0], 2);
  EXPECT_EQ(l.polygons[0].index[2], 0);
  EXPECT_EQ(l.polygons[0].tmpl->corner[2].colour, 0xFFF0F0F0u);
  EXPECT_EQ(l.polygons[0].texture, 1);
  EXPECT_EQ(l.polygons[1].texture, -1);
  EXPECT_EQ(std::memcmp(model_->name, "grass123", 8), 0);
  EXPECT_EQ(l.vertices[1][3], 1.0f);
}

// The file's links become pointers into the level's own node and face arrays. Root 0 has node 1 in
// front and node 2 behind, node 2's list starts at face 2, and a missing child or next face reads
// as null.
TEST_F(StadiumFileTest, TreeOffsetsBecomeReferences) {
  KitStadium s;
  s.groups.push_back(ModelKit_LayeredTree("stand"));
  ASSERT_EQ(Load(s), 0);
  const ModelDetailLevel& l = model_->levels[0];
  ASSERT_EQ(l.nodeCount, 3);
  ASSERT_EQ(l.polygonCount, 3);
  EXPECT_EQ(l.nodes[0].front, &l.nodes[1]);
  EXPECT_EQ(l.nodes[0].back, &l.nodes[2]);
  EXPECT_EQ(l.nodes[2].faces, &l.faces[2]);
  EXPECT_EQ(l.nodes[1].front, nullptr);
  EXPECT_EQ(l.faces[0].next, nullptr);
  EXPECT_EQ(l.faces[1].colour[0], 0xFFF0F0F0u);
  EXPECT_EQ(l.nodes[1].plane[3], -1.0f);
}

TEST_F(StadiumFileTest, TheFixtureStadiumReadsBack) {
  KitStadium kit = ModelKit_Stadium();
  ASSERT_EQ(Load(kit), 0);
  int polygons = 0, groups = 0;
  for (ModelObject* g = model_; g != nullptr; g = g->next, ++groups) {
    const KitStdGroup& k = kit.groups[groups];
    EXPECT_EQ(g->groupType, k.type);
    EXPECT_EQ(g->levels[0].vertexCount, int32_t(k.vertices.size()));
    EXPECT_LE(g->levels[0].vertexCount, 2048);
    if (k.type == 1) {
      EXPECT_EQ(g->levels[0].nodeCount, int32_t(k.nodes.size()));
    }
    polygons += g->levels[0].polygonCount;
  }
  EXPECT_EQ(groups, int(kit.groups.size()));
  EXPECT_EQ(polygons, MODEL_KIT_STADIUM_POLYGONS);
  EXPECT_EQ(model_->name[0], 'g');
}

// ---- Damaged files ----

struct Damage {
  const char* what;
  void (*apply)(KitStadium* s);
};

// Each row breaks a single field. The tree has nodes 0 to 2, faces 0 to 2 and vertices 0 to 8, so
// 3 or 9 is the first index beyond. Links within range can break it too: face 0 followed by face 2
// runs into node 2's list, and node 1 with front 2 reaches the root's back child again.
const Damage kKitDamage[] = {
    {"face vertex beyond the group", [](KitStadium* s) { s->groups[0].faces[1].index[2] = 9; }},
    {"next face beyond the block", [](KitStadium* s) { s->groups[0].faces[0].next = 3; }},
    {"face list looping on itself", [](KitStadium* s) { s->groups[0].faces[1].next = 1; }},
    {"two lists sharing a face", [](KitStadium* s) { s->groups[0].faces[0].next = 2; }},
    {"child node beyond the block", [](KitStadium* s) { s->groups[0].nodes[1].front = 3; }},
    {"child linking back to the root", [](KitStadium* s) { s->groups[0].nodes[2].back = 0; }},
    {"node reached twice", [](KitStadium* s) { s->groups[0].nodes[1].front = 2; }},
    {"node face list beyond the block", [](KitStadium* s) { s->groups[0].nodes[0].faces = 5; }},
    {"mesh vertex beyond the group", [](KitStadium* s) { s->groups[1].polygons[0].index[0] = 3; }},
    {"mesh texture below -1", [](KitStadium* s) { s->groups[1].polygons[0].texture = -4; }},
};

TEST_F(StadiumFileTest, DamagedTreesAndMeshesAreRefusedWhole) {
  for (const Damage& d : kKitDamage) {
    // Built anew for each row, so that damages don't add up. The table's indexes expect the tree
    // as group 0 and the mesh as group 1.
    KitStadium s;
    s.groups = {ModelKit_LayeredTree("stand"), SmallMesh("wall")};
    d.apply(&s);
    ModelObject* out = nullptr;
    ASSERT_EQ(ModelKit_WriteStd("bad.std", s), 1);
    ASSERT_EQ(ModelKit_WriteTexList("bad.tex", {"a", "b"}), 1);
    int before = TexList_StandInLiveCount();
    EXPECT_EQ(MODEL_Create("bad.std", nullptr, 1, &out), CAPI_RESULT_GENERAL) << d.what;
    EXPECT_EQ(out, nullptr) << d.what;
    EXPECT_EQ(TexList_StandInLiveCount(), before) << d.what;
  }
}

TEST_F(StadiumFileTest, OffsetsThatAreNotRecordsOrLieBeyondTheFileAreRefused) {
  KitStadium s;
  s.groups = {ModelKit_LayeredTree("stand")};
  std::vector<uint8_t> good = ModelKit_StdBytes(s);
  // The last node's record closes the file: front child, back child, faces.
  struct Patch {
    const char* what;
    // Distance from the end of the file to the four-byte word to change; 0 marks the row that
    // patches the group count at byte 8 instead.
    size_t fromEnd;
    int32_t value;
  } patches[] = {
      {"front child between records", 32, 16},
      {"faces between records", 24, 8},
      {"negative offset", 28, -64},
      {"group count beyond the file", 0, 0},
  };
  for (const Patch& p : patches) {
    std::vector<uint8_t> bytes = good;
    if (p.fromEnd > 0) {
      std::memcpy(bytes.data() + bytes.size() - p.fromEnd, &p.value, 4);
    } else {
      int32_t huge = 1 << 30;
      std::memcpy(bytes.data() + 8, &huge, 4);
    }
    ASSERT_EQ(File_WriteWhole("bad.std", bytes.data(), bytes.size()), 1);
    ModelObject* out = nullptr;
    EXPECT_EQ(MODEL_Create("bad.std", nullptr, 0, &out), CAPI_RESULT_GENERAL) << p.what;
  }
  // Bytes taken off the end. The last cut leaves twelve bytes, which end with the group count, so
  // the header promises a group that isn't there.
  for (size_t cut : {size_t(1), size_t(33), good.size() - 12}) {
    ASSERT_EQ(File_WriteWhole("bad.std", good.data(), good.size() - cut), 1);
    ModelObject* out = nullptr;
    EXPECT_EQ(MODEL_Create("bad.std", nullptr, 0, &out), CAPI_RESULT_GENERAL) << "cut " << cut;
  }
}

}  // namespace
