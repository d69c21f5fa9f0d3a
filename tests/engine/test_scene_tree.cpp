// The scene tree, handles, views and projection through the object calls.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene_camera.h"
#include "engine/scene_handles.h"
#include "engine/api/scene_objects.h"
#include "engine/scene_render.h"
#include "engine/scene_tree.h"
#include "scene_fakes.h"

namespace {
// Builds a scene with one camera at the origin. Distances in the tree are squared, so a leaf at x
// has the distance x * x. The tests change objects through handles, call SCENE_Update to refresh
// distances and clear dirty flags, and then read the nodes directly.
class SceneTree : public ::testing::Test {
 protected:
  void SetUp() override {
    Math_InitTrigTables();
    SceneFakes_Start();
    Vec3 f = {0, 0, 1}, u = {0, 1, 0};
    ASSERT_EQ(SCENE_Create(&f, &u, 0, &scene), 0);
    ASSERT_EQ(CAMERA_Create(scene, 1.5f, 1.2f, 1.0f, 1e6f, 0, &camera), 0);
  }
  void TearDown() override {
    EXPECT_EQ(SCENE_Destroy(scene), 0);
    EXPECT_EQ(Handle_Count(), 0);
    SceneFakes_Stop();
  }
  ObjectNode* Node(EngineHandle h) { return static_cast<ObjectNode*>(Handle_Get(h, HANDLE_KIND_NODE)); }
  // A single point is enough for a leaf that can be sorted and moved.
  EngineHandle Leaf(EngineHandle parent, int priority, float x) {
    static const float point[3] = {0, 0, 0};
    EngineHandle h = -1;
    EXPECT_EQ(OBJ_CreateLines(point, 1, nullptr, 1, parent, priority, 1, &h), 0);
    Vec3 at = {x, 0, 0};
    EXPECT_EQ(Scene_ObjectOps()->SetPosition(h, &at), 0);
    return h;
  }
  EngineHandle scene = -1, camera = -1;
};

TEST_F(SceneTree, SortedGroupDrawsByPriorityThenFarthestFirst) {
  EngineHandle group = -1;
  ASSERT_EQ(OBJ_CreateGroup(scene, -1, 0, 1, 0, 1, &group), 0);
  // Squared, the distances are 10, 5 and 30. Priority 2 goes before priority 0, and the farther
  // goes first within it: c, a, b.
  EngineHandle a = Leaf(group, 2, std::sqrt(10.0f));
  EngineHandle b = Leaf(group, 0, std::sqrt(5.0f));
  EngineHandle c = Leaf(group, 2, std::sqrt(30.0f));
  ASSERT_EQ(SCENE_Update(scene), 0);
  ObjectNode* g = Node(group);
  std::vector<ObjectNode*> order;
  // The walk keeps flags in the nodes, so this loop runs to the null end before another walk of
  // the group begins.
  for (ObjectNode* n = NODE_FirstChild(g); n != nullptr; n = NODE_NextChild(g, n)) order.push_back(n);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], Node(c));
  EXPECT_EQ(order[1], Node(a));
  EXPECT_EQ(order[2], Node(b));
  EXPECT_NEAR(order[0]->distance, 30.0f, 1e-4);
  // A group's distance is the mean over its children: (10 + 5 + 30) / 3 = 15.
  EXPECT_NEAR(g->distance, 15.0f, 1e-4);
  // A second walk gives the same order (the walk flags are cleared).
  EXPECT_EQ(NODE_FirstChild(g), Node(c));
}

TEST_F(SceneTree, EqualsInsertedLaterDrawLastAndEmptyGroupIsNotANumber) {
  EngineHandle group = -1, empty = -1;
  ASSERT_EQ(OBJ_CreateGroup(scene, -1, 0, 1, 0, 1, &group), 0);
  EngineHandle first = Leaf(group, 1, 3.0f);
  EngineHandle second = Leaf(group, 1, 3.0f);
  // With no children there is no mean to take. The group shares priority 1 with the leaves, and
  // since order comparisons with NaN are false, distance cannot rank it; it must still come out
  // once, at the end.
  ASSERT_EQ(OBJ_CreateGroup(scene, group, 1, 0, 0, 1, &empty), 0);
  ASSERT_EQ(SCENE_Update(scene), 0);
  EXPECT_TRUE(std::isnan(Node(empty)->distance));
  ObjectNode* g = Node(group);
  std::vector<ObjectNode*> order;
  for (ObjectNode* n = NODE_FirstChild(g); n != nullptr; n = NODE_NextChild(g, n)) order.push_back(n);
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], Node(first));
  EXPECT_EQ(order[1], Node(second));
  EXPECT_EQ(order[2], Node(empty));
}

TEST_F(SceneTree, DestroyingASortedChildKeepsTheOthersInOrder) {
  EngineHandle group = -1;
  ASSERT_EQ(OBJ_CreateGroup(scene, -1, 0, 1, 0, 1, &group), 0);
  EngineHandle h[5];
  // x runs 1, 4, 2, 5, 3, so the squared distances 1, 16, 4, 25, 9 arrive in mixed order.
  for (int i = 0; i < 5; ++i) h[i] = Leaf(group, 0, static_cast<float>((i * 3) % 5 + 1));
  ASSERT_EQ(SCENE_Update(scene), 0);
  ASSERT_EQ(OBJ_Destroy(h[1]), 0);  // distance 16, an inner node
  ObjectNode* g = Node(group);
  std::vector<float> d;
  for (ObjectNode* n = NODE_FirstChild(g); n != nullptr; n = NODE_NextChild(g, n)) d.push_back(n->distance);
  // No update runs between the destroy and the walk: the removal itself has to keep the order.
  // Small whole numbers are exact in a float, so no tolerance is needed.
  EXPECT_EQ(d, (std::vector<float>{25, 9, 4, 1}));
}

TEST_F(SceneTree, MovingALeafMarksOnlyItsAncestorsAndTheCameraMarksAll) {
  EngineHandle g1 = -1, g2 = -1;
  ASSERT_EQ(OBJ_CreateGroup(scene, -1, 0, 0, 0, 1, &g1), 0);
  ASSERT_EQ(OBJ_CreateGroup(scene, -1, 0, 0, 0, 1, &g2), 0);
  EngineHandle a = Leaf(g1, 0, 1), b = Leaf(g1, 0, 2), c = Leaf(g2, 0, 3);
  // Clears the flags left by creation, so that what is dirty below comes from the move alone.
  ASSERT_EQ(SCENE_Update(scene), 0);
  Vec3 to = {5, 0, 0};
  Scene_ObjectOps()->SetPosition(a, &to);
  EXPECT_EQ(Node(a)->dirty, 1);
  EXPECT_EQ(Node(g1)->dirty, 1);
  EXPECT_EQ(Node(a)->scene->root->dirty, 1);
  EXPECT_EQ(Node(b)->dirty, 0);
  EXPECT_EQ(Node(g2)->dirty, 0);
  EXPECT_EQ(Node(c)->dirty, 0);
  ASSERT_EQ(SCENE_Update(scene), 0);
  EXPECT_NEAR(Node(a)->distance, 25.0f, 1e-4);
  Vec3 eye = {0, 0, 1};
  // Distances are measured from the camera, so moving it puts them out of date. For c the new one
  // is 3 * 3 + 1 * 1 = 10.
  ASSERT_EQ(CAMERA_SetPosition(camera, &eye), 0);
  for (EngineHandle h : {a, b, c, g1, g2}) EXPECT_EQ(Node(h)->dirty, 1);
  ASSERT_EQ(SCENE_Update(scene), 0);
  EXPECT_NEAR(Node(c)->distance, 10.0f, 1e-4);
}

TEST_F(SceneTree, StaleForeignAndMadeUpHandlesAnswerFailureAndChangeNothing) {
  static const float point[3] = {0, 0, 0};
  // An output handle is written on success alone, so 55 must survive. For a group, by contrast, -1
  // as the parent is accepted and puts it below the root.
  EngineHandle leaf = 55;
  EXPECT_EQ(OBJ_CreateLines(point, 1, nullptr, 1, -1, 0, 1, &leaf), 1);  // a leaf needs a parent
  EXPECT_EQ(leaf, 55);
  EngineHandle root = -1;
  ASSERT_EQ(SCENE_GetRoot(scene, &root), 0);
  EngineHandle a = Leaf(root, 0, 1);
  ASSERT_EQ(OBJ_Destroy(a), 0);
  const ObjectOps* ops = Scene_ObjectOps();
  Vec3 p = {1, 2, 3};
  // The list holds a destroyed leaf, two live records of another kind, a made-up number and the
  // edge values -1 and 0.
  for (EngineHandle bad : {a, camera, scene, EngineHandle{12345}, EngineHandle{-1}, EngineHandle{0}}) {
    EXPECT_EQ(ops->Show(bad, 0), 1) << bad;
    EXPECT_EQ(ops->SetPosition(bad, &p), 1) << bad;
    EXPECT_EQ(ops->SetLineColour(bad, 1, 1, 1, 1), 1) << bad;
    EXPECT_EQ(OBJ_Destroy(bad), 1) << bad;
    EXPECT_EQ(OBJ_SetText(bad, "x"), 1) << bad;
  }
  EXPECT_EQ(CAMERA_SetPosition(root, &p), 1);
  EXPECT_EQ(OBJ_Destroy(root), 1);  // the root goes only with its scene
  EngineHandle kept = 77;
  // The stale leaf handle is passed where a scene is wanted.
  EXPECT_EQ(OBJ_CreateGroup(a, -1, 0, 0, 0, 1, &kept), 1);
  EXPECT_EQ(kept, 77);
}

TEST_F(SceneTree, ViewOfTheWholeScreen) {
  const int32_t rect[4] = {0, 0, 640, 480};
  EngineHandle view = -1;
  ASSERT_EQ(VIEW_Create(scene, rect, &view), 0);
  ASSERT_EQ(SCENE_Update(scene), 0);
  EngineView* v = static_cast<EngineView*>(Handle_Get(view, HANDLE_KIND_VIEW));
  // A range of 0 to 1 maps to pixels as offset + scale * t. Since y runs down the screen, t = 0
  // gives 480 and t = 1 gives 480 - 480 = 0.
  EXPECT_FLOAT_EQ(v->sx, 640);
  EXPECT_FLOAT_EQ(v->ox, 0);
  EXPECT_FLOAT_EQ(v->sy, -480);
  EXPECT_FLOAT_EQ(v->oy, 480);
  // Entries 0 and 12 take x from -1..1 to 0..1: -0.5 + 0.5 = 0 and 0.5 + 0.5 = 1. Entries 5 and 13
  // do the same for y.
  EXPECT_FLOAT_EQ(v->viewport.m[0], 0.5f);
  EXPECT_FLOAT_EQ(v->viewport.m[12], 0.5f);
  EXPECT_FLOAT_EQ(v->viewport.m[5], 0.5f);
  EXPECT_FLOAT_EQ(v->viewport.m[13], 0.5f);
  // The rectangle runs from -100 to -100 + 840 = 740 and is cut to the screen's 0 to 640.
  const int32_t wide[4] = {-100, 0, 840, 480};
  ASSERT_EQ(VIEW_SetRect(view, wide), 0);
  ASSERT_EQ(SCENE_Update(scene), 0);
  EXPECT_FLOAT_EQ(v->sx, 640);
  EXPECT_FLOAT_EQ(v->ox, 0);
}

TEST_F(SceneTree, ProjectionDepthRunsFromNearToFar) {
  ASSERT_EQ(SCENE_Update(scene), 0);
  EngineCamera* c = static_cast<EngineCamera*>(Handle_Get(camera, HANDLE_KIND_CAMERA));
  // With near 1 and far 1e6, depth d gives far / (far - near) * (1 - near / d). At 2 that is
  // 1.000001 * 0.5 = 0.5000005, so half the range is spent between 1 and 2.
  const struct { float depth, zw; } cases[] = {{1.0f, 0.0f}, {2.0f, 0.5000005f}, {1e6f, 1.0f}};
  for (const auto& k : cases) {
    Vec3 p = {0, 0, k.depth};
    float clip[4];
    Mat4_TransformPoint(&c->viewProjection, &p, clip);
    // The allowed error grows with depth, because floats near 1e6 are 0.0625 apart.
    EXPECT_NEAR(clip[3], k.depth, k.depth * 1e-6);
    EXPECT_NEAR(clip[2] / clip[3], k.zw, 1e-6) << k.depth;
  }
}

TEST_F(SceneTree, RotationsAddAndTheCameraCannotRoll) {
  EngineHandle root = -1;
  ASSERT_EQ(SCENE_GetRoot(scene, &root), 0);
  EngineHandle a = Leaf(root, 0, 0);
  // SetRotation turns the leaf further from where it stands, despite its name: two calls of 0.3
  // leave it at 0.6.
  ASSERT_EQ(Scene_ObjectOps()->SetRotation(a, 0, 0, 0.3f), 0);
  ASSERT_EQ(Scene_ObjectOps()->SetRotation(a, 0, 0, 0.3f), 0);
  Vec3 f, u;
  ASSERT_EQ(OBJ_GetOrientation(a, &f, &u), 0);
  EXPECT_NEAR(std::atan2(f.x, f.z), 0.6f, 1e-3);  // 2c about up
  EXPECT_NEAR(u.y, 1.0f, 1e-5);
  Vec3 fwd = {0, 0, 1}, side = {1, 0, 0};
  // The up vector passed in lies along x, a quarter roll. The camera does not take it over and
  // keeps its own up near y.
  ASSERT_EQ(CAMERA_SetOrientation(camera, &fwd, &side), 0);
  EngineCamera* c = static_cast<EngineCamera*>(Handle_Get(camera, HANDLE_KIND_CAMERA));
  EXPECT_NEAR(c->transform.up.y, 1.0f, 1e-5);
  EXPECT_NEAR(c->transform.up.x * c->transform.forward.x + c->transform.up.z * c->transform.forward.z, 0.0f, 1e-5);
}
}  // namespace
