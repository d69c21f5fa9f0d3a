#include "datakit/anim_kit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/actor_tasks.h"
#include "core/file.h"
#include "core/task_ids.h"
#include "datakit/skeleton_kit.h"
#include "datakit/task_kit.h"
#include "core/anim_db.h"
#include "core/animation.h"
#include "tests/support/tempdir.h"

namespace {

constexpr float kFeet = SKELETON_FEET_PER_UNIT;

std::vector<AnimKitKey> Keys(int index) {
  std::vector<AnimKitKey> keys(ANIMKIT_MAX_KEYS);
  int n = AnimKit_BuildKeys(index, keys.data(), (int)keys.size());
  keys.resize(n > 0 ? n : 0);
  return keys;
}

int AnimOf(int task) {
  const TaskFileRow* row = TaskKit_Row(task);
  return row != nullptr ? AnimKit_Find(row->animName) : -1;
}

// A joint's position in feet at time t (s at rate 1) of an animation,
// between the two keys around it.
void JointAt(const std::vector<AnimKitKey>& keys, int part, double t, float out[3]) {
  double f = t / ANIMKIT_SECONDS_PER_KEY;
  int k = (int)std::floor(f);
  if (k < 0) k = 0;
  if (k >= (int)keys.size() - 1) k = (int)keys.size() - 2;
  double s = f - k;
  float a[SKEL_PART_COUNT][3], b[SKEL_PART_COUNT][3];
  AnimKit_JointPositions(&keys[k], a);
  AnimKit_JointPositions(&keys[k + 1], b);
  for (int i = 0; i < 3; ++i) out[i] = (float)((a[part][i] * (1 - s) + b[part][i] * s) * kFeet);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// Table lines of a kit text file (comments and empty lines skipped, up to
// the '*' line).
std::vector<std::vector<std::string>> TableLines(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : SplitLines(text)) {
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '*') break;
    rows.push_back(Words(line));
  }
  return rows;
}

// ---------------------------------------------------------------- skeleton

TEST(SkeletonKit, PartsFormOneTreeTheEngineCanPose) {
  ASSERT_LE((int)SKEL_PART_COUNT, 39);
  std::set<std::string> names;
  int children[SKEL_PART_COUNT] = {};
  for (int p = 0; p < SKEL_PART_COUNT; ++p) {
    const SkeletonPartInfo* info = Skeleton_GetPart(p);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(names.insert(info->name).second) << info->name;
    EXPECT_EQ(Skeleton_FindPart(info->name), p);
    if (p == 0) {
      EXPECT_EQ(info->parent, -1);
    } else {
      // Parents come first, so the parent chain always ends at the root.
      EXPECT_GE(info->parent, 0) << info->name;
      EXPECT_LT(info->parent, p) << info->name;
      ++children[info->parent];
    }
  }
  for (int p = 0; p < SKEL_PART_COUNT; ++p) EXPECT_LE(children[p], ANIM_MAX_CHILDREN) << p;
  EXPECT_EQ(Skeleton_GetPart(-1), nullptr);
  EXPECT_EQ(Skeleton_GetPart(SKEL_PART_COUNT), nullptr);
  EXPECT_EQ(Skeleton_FindPart("tail"), -1);

  AnimSkeleton engine;
  Skeleton_FillAnimSkeleton(&engine);
  ASSERT_EQ(engine.partCount, (int)SKEL_PART_COUNT);
  for (int p = 1; p < SKEL_PART_COUNT; ++p) {
    int parent = engine.parent[p];
    bool listed = false;
    for (int c = 0; c < ANIM_MAX_CHILDREN; ++c) listed = listed || engine.children[parent][c] == p;
    EXPECT_TRUE(listed) << "part " << p << " missing from its parent's children";
  }
}

TEST(SkeletonKit, RestPoseStandsOnTheGround) {
  float ankle[3], toes[3], head[3], hand[3];
  ASSERT_TRUE(Skeleton_RestPosition(SKEL_R_FOOT, ankle));
  ASSERT_TRUE(Skeleton_RestPosition(SKEL_L_TOES, toes));
  ASSERT_TRUE(Skeleton_RestPosition(SKEL_HEAD, head));
  ASSERT_TRUE(Skeleton_RestPosition(SKEL_R_HAND, hand));
  EXPECT_NEAR(ankle[2] * kFeet, 0.10, 0.01);  // ankle just over the ground
  EXPECT_NEAR(toes[2] * kFeet, 0.03, 0.02);
  EXPECT_GT(head[2] * kFeet, 5.0);
  EXPECT_GT(hand[0], 0);  // the right hand on the right (+x)
  float root[3];
  ASSERT_TRUE(Skeleton_RestPosition(SKEL_PELVIS, root));
  EXPECT_NEAR(root[2], SKELETON_ROOT_HEIGHT_UNITS, 1e-3);
  EXPECT_EQ(Skeleton_RestPosition(99, root), 0);
}

// ---------------------------------------------------------------- generated keys

TEST(AnimKit, EveryAnimationIsSoundInEveryKey) {
  ASSERT_GT(AnimKit_Count(), 0);
  ASSERT_LE(AnimKit_Count(), ANIM_DB_MAX_ENTRIES);
  std::set<std::string> names;
  for (int i = 0; i < AnimKit_Count(); ++i) {
    const char* name = AnimKit_Name(i);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
    EXPECT_LT(strlen(name), (size_t)ANIM_DB_NAME_CHARS);
    std::vector<AnimKitKey> keys = Keys(i);
    ASSERT_EQ((int)keys.size(), AnimKit_KeyCount(i)) << name;
    ASSERT_GE(keys.size(), 2u) << name;
    for (size_t k = 0; k < keys.size(); ++k) {
      for (int p = 0; p < SKEL_PART_COUNT; ++p) {
        const float* q = keys[k].rot[p];
        double len = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]);
        ASSERT_NEAR(len, 1.0, 1e-4) << name << " key " << k << " part " << p;
      }
      float joints[SKEL_PART_COUNT][3];
      AnimKit_JointPositions(&keys[k], joints);
      for (int p = 0; p < SKEL_PART_COUNT; ++p) {
        for (int c = 0; c < 3; ++c) ASSERT_TRUE(std::isfinite(joints[p][c])) << name;
        if (p == SKEL_BAT) continue;  // a bat's grip may dip to the ground
        // Nobody sinks into the ground or floats off into the stands.
        EXPECT_GT(joints[p][2] * kFeet, -0.15) << name << " key " << k << " part " << Skeleton_GetPart(p)->name;
        EXPECT_LT(std::fabs(joints[p][0] * kFeet), 20.0) << name;
        EXPECT_LT(std::fabs(joints[p][1] * kFeet), 20.0) << name;
      }
    }
    // A planted foot stays where it is put.
    EXPECT_LT(AnimKit_PlantedFootError(i), 0.25) << name;
  }
  EXPECT_EQ(AnimKit_Name(-1), nullptr);
  EXPECT_EQ(AnimKit_KeyCount(AnimKit_Count()), 0);
  EXPECT_EQ(AnimKit_Find("NoSuchAnimation"), -1);
  AnimKitKey one;
  EXPECT_EQ(AnimKit_BuildKeys(0, &one, 1), 0);  // too little room
}

TEST(AnimKit, BuildingTwiceGivesTheSameKeys) {
  for (int i = 0; i < AnimKit_Count(); i += 7) {
    std::vector<AnimKitKey> a = Keys(i), b = Keys(i);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(memcmp(a.data(), b.data(), a.size() * sizeof(AnimKitKey)), 0) << AnimKit_Name(i);
  }
}

TEST(AnimKit, CyclesCloseOnThemselves) {
  int cycles = 0;
  for (int i = 0; i < AnimKit_Count(); ++i) {
    if (!AnimKit_IsCycle(i)) continue;
    ++cycles;
    std::vector<AnimKitKey> keys = Keys(i);
    const AnimKitKey& first = keys.front();
    const AnimKitKey& last = keys.back();
    EXPECT_NEAR(first.root[2], last.root[2], 0.01) << AnimKit_Name(i);
    for (int p = 0; p < SKEL_PART_COUNT; ++p) {
      double dot = 0;
      for (int c = 0; c < 4; ++c) dot += first.rot[p][c] * last.rot[p][c];
      EXPECT_GT(std::fabs(dot), 0.9999) << AnimKit_Name(i) << " part " << p;
    }
  }
  EXPECT_GE(cycles, 10);
}

// The run's stride: one cycle carries the root as far as a runner at the
// stride speed goes in that time, so the feet keep pace with the actor the
// task machine moves (24.5 ft/s x 0.530 s = 12.985 ft; 90 ft in 6.93
// cycles). The jog and the walk likewise at the tasks' fixed 12 and 6 ft/s.
TEST(AnimKit, LocomotionStrideMatchesTheSpeedTheActorMoves) {
  struct Case {
    int task;
    float speed;
  };
  const Case cases[] = {{195, ANIMKIT_RUNNER_SPEED}, {111, ANIMKIT_FIELDER_SPEED}, {217, 12.0f}, {216, 6.0f}};
  for (const Case& c : cases) {
    const TaskFileRow* row = TaskKit_Row(c.task);
    int anim = AnimKit_Find(row->animName);
    ASSERT_GE(anim, 0) << c.task;
    EXPECT_EQ(row->noRootMotion, 1) << "the task machine moves the actor in task " << c.task;
    std::vector<AnimKitKey> keys = Keys(anim);
    double cycleSeconds = (keys.size() - 1) * ANIMKIT_SECONDS_PER_KEY / row->rate;
    double stride = (keys.back().root[1] - keys.front().root[1]) * kFeet;
    EXPECT_NEAR(stride / cycleSeconds, c.speed, 0.01) << "task " << c.task;
    EXPECT_NEAR((keys.back().root[0] - keys.front().root[0]) * kFeet, 0.0, 1e-3);
    EXPECT_LT(AnimKit_PlantedFootError(anim), 0.05) << "task " << c.task;
  }
  int run = AnimKit_Find("Run");
  std::vector<AnimKitKey> keys = Keys(run);
  double stride = (keys.back().root[1] - keys.front().root[1]) * kFeet;
  EXPECT_NEAR(stride, 12.985, 0.001);
  EXPECT_NEAR(90.0 / stride, 6.93, 0.01);
  // Both feet are planted once per cycle: the lowest ankle over a cycle
  // touches the ground.
  for (int part : {SKEL_R_FOOT, SKEL_L_FOOT}) {
    double lowest = 1e9;
    for (const AnimKitKey& k : keys) {
      float joints[SKEL_PART_COUNT][3];
      AnimKit_JointPositions(&k, joints);
      lowest = std::fmin(lowest, joints[part][2] * kFeet);
    }
    EXPECT_NEAR(lowest, 0.10, 0.03);
  }
}

// The key moments fall where the game expects them: the pitch leaves the
// hand 1.367 s into a delivery from the windup and 0.833 s from the
// stretch; pickoffs and throws at their release delays.
TEST(AnimKit, ReleasesFallAtTheGamesDelays) {
  struct Case {
    int task;
    float delay;
  };
  const Case cases[] = {
      {155, 1.367f}, {156, 0.833f}, {157, 1.367f}, {158, 0.833f}, {159, 1.367f}, {160, 0.833f},
      {161, 1.367f}, {162, 0.833f}, {122, 0.333f}, {123, 0.8f},   {124, 0.467f}, {125, 0.467f},
      {126, 1.011f}, {127, 0.333f}, {128, 1.0f},   {129, 1.0f},   {130, 1.0f},   {131, 1.0f},
      {132, 0.333f}, {133, 0.333f}, {134, 0.267f}, {174, 0.63333f}, {175, 0.66667f}, {176, 0.66667f},
  };
  for (const Case& c : cases) {
    int anim = AnimOf(c.task);
    ASSERT_GE(anim, 0) << c.task;
    const TaskFileRow* row = TaskKit_Row(c.task);
    EXPECT_NEAR(AnimKit_EventTime(anim) / row->rate, c.delay, 1e-4) << "task " << c.task;
    // The animation goes on past its release.
    EXPECT_GT((AnimKit_KeyCount(anim) - 1) * ANIMKIT_SECONDS_PER_KEY, c.delay + 0.3) << "task " << c.task;
    // The throwing hand moves fastest toward the target (relative to the
    // body) around the release.
    std::vector<AnimKitKey> keys = Keys(anim);
    double best = -1, bestT = 0;
    for (double t = 0.02; t < (keys.size() - 1) * ANIMKIT_SECONDS_PER_KEY - 0.02; t += 0.01) {
      float a[3], b[3], ra[3], rb[3], rel[3];
      JointAt(keys, SKEL_R_HAND, t - 0.01, a);
      JointAt(keys, SKEL_R_HAND, t + 0.01, b);
      JointAt(keys, SKEL_PELVIS, t - 0.01, ra);
      JointAt(keys, SKEL_PELVIS, t + 0.01, rb);
      JointAt(keys, SKEL_R_HAND, c.delay, rel);
      // Toward the target: ahead for throws and pitches, toward the base
      // (the side the release lies on) for pickoffs.
      double dx = c.task >= 174 ? rel[0] : 0, dy = c.task >= 174 ? rel[1] : 1;
      double len = std::hypot(dx, dy);
      double v = (((b[0] - a[0]) - (rb[0] - ra[0])) * dx + ((b[1] - a[1]) - (rb[1] - ra[1])) * dy) / len;
      if (v > best) best = v, bestT = t;
    }
    EXPECT_NEAR(bestT, c.delay, 0.1) << "task " << c.task;
  }
  // A swing's hands are at their fastest as the bat meets the ball.
  for (int task = 16; task <= 42; task += 4) {
    int anim = AnimOf(task);
    EXPECT_NEAR(AnimKit_EventTime(anim), 0.18333, 1e-4);
    std::vector<AnimKitKey> keys = Keys(anim);
    double best = -1, bestT = 0;
    for (double t = 0.02; t < 0.6; t += 0.01) {
      float a[3], b[3];
      JointAt(keys, SKEL_R_HAND, t - 0.01, a);
      JointAt(keys, SKEL_R_HAND, t + 0.01, b);
      double v = std::hypot(b[0] - a[0], b[1] - a[1]);
      if (v > best) best = v, bestT = t;
    }
    EXPECT_NEAR(bestT, 0.18333, 0.08) << "task " << task;
  }
}

// Where the ball leaves the hand, from the thrower's start point with the
// throw (the pitch) straight ahead: ahead, right, height, ft.
struct Spot {
  double ahead, right, height;
};

// A throw type's release distance d at angle a (radians added to the
// throw's heading, headings growing to the left) and height.
Spot ThrowSpot(double d, double a, double h) { return {d * std::cos(a), -d * std::sin(a), h}; }

// An offset (x, height, z) from the pitcher's anchor on the rubber, where he
// faces heading 225, seen from his own frame.
Spot RubberSpot(double x, double h, double z) {
  const double r = std::sqrt(0.5);
  return {-r * (x + z), r * (x - z), h};
}

// The throwing wrist is where the ball leaves the hand when it does: within
// a foot of the spot on the ground, and as high as the arm reaches toward
// it (the figure's reach ends about 6 ft up).
TEST(AnimKit, ThrowingHandIsAtTheReleaseSpotAtRelease) {
  struct Case {
    int task;
    Spot spot;
  };
  const Case cases[] = {
      {122, ThrowSpot(3.8, 0.07, 7.15)},   {123, ThrowSpot(10.0, 6.25, 6.95)}, {124, ThrowSpot(8.0, 6.25, 3.0)},
      {125, ThrowSpot(5.0, 0.0, 4.9)},     {126, ThrowSpot(5.25, 6.0, 7.6)},   {127, ThrowSpot(3.0, 5.9, 7.75)},
      {128, ThrowSpot(2.67, 5.91, 4.5)},   {129, ThrowSpot(1.4, 5.66, 4.4)},   {130, ThrowSpot(0.9, 5.85, 3.9)},
      {131, ThrowSpot(2.5, 5.0, 4.5)},     {132, ThrowSpot(6.0, 6.3, 5.3)},    {133, ThrowSpot(4.6, 5.8, 5.5)},
      {134, ThrowSpot(5.5, 6.18, 6.0)},
      {155, RubberSpot(-3.0, 7.5, -3.75)}, {156, RubberSpot(-3.9, 7.5, -5.8)}, {157, RubberSpot(-2.3, 6.9, -5.0)},
      {158, RubberSpot(-1.0, 6.7, -4.0)},  {159, RubberSpot(-0.1, 4.1, -4.45)}, {160, RubberSpot(1.3, 4.8, -4.4)},
      {161, RubberSpot(0.3, 2.75, -3.85)}, {162, RubberSpot(-0.2, 1.65, -4.7)},
      // Pickoffs (3 ft from the rubber toward the base, 6.8 ft up).
      {174, RubberSpot(-3.0, 6.8, 3.0)},   {175, RubberSpot(1.0, 6.8, 3.0)},   {176, RubberSpot(3.0, 6.8, -3.0)},
  };
  for (const Case& c : cases) {
    int anim = AnimOf(c.task);
    ASSERT_GE(anim, 0);
    std::vector<AnimKitKey> keys = Keys(anim);
    float wrist[3];
    JointAt(keys, SKEL_R_HAND, AnimKit_EventTime(anim), wrist);
    double off = std::hypot(wrist[0] - c.spot.right, wrist[1] - c.spot.ahead);
    EXPECT_LT(off, 1.0) << "task " << c.task << " wrist " << wrist[0] << " " << wrist[1];
    EXPECT_NEAR(wrist[2], std::fmin(c.spot.height, 6.0), 0.75) << "task " << c.task;
  }
}

// ---------------------------------------------------------------- the written files

// The kit's animation folder written once for the file tests.
class AnimKitFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    ok_ = Datakit_WriteAnimations(dir_->path().c_str()) && Datakit_WriteActorTasks(dir_->path().c_str());
  }
  static void TearDownTestSuite() {
    AnimDB_Free();
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(ok_);
    saved_ = g_SearchDirs;
  }
  void TearDown() override {
    AnimDB_Free();
    g_SearchDirs = saved_;
  }

  static std::string Folder() { return dir_->path() + "/Art/Animations"; }
  static std::string Read(const std::string& name) { return TempDir::ReadFile(Folder() + "/" + name); }

  static TempDir* dir_;
  static bool ok_;
  SearchDirList saved_;
};

TempDir* AnimKitFiles::dir_ = nullptr;
bool AnimKitFiles::ok_ = false;

TEST_F(AnimKitFiles, EveryListEntryLoadsWithTheEngineReaderAsGenerated) {
  std::vector<std::vector<std::string>> list = TableLines(Read("RawAnimDB.vr"));
  ASSERT_EQ((int)list.size(), AnimKit_Count());
  std::map<std::string, int> fileKeys;
  for (int i = 0; i < (int)list.size(); ++i) {
    const std::vector<std::string>& e = list[i];
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0], AnimKit_Name(i));
    int start = std::stoi(e[2]), end = std::stoi(e[3]);
    std::string path = Folder() + "/" + e[1];
    if (!fileKeys.count(e[1])) {
      std::string bytes = TempDir::ReadFile(path);
      ASSERT_GE(bytes.size(), 8u) << e[1];
      fileKeys[e[1]] = (unsigned char)bytes[2];
      EXPECT_EQ((unsigned char)bytes[3], (unsigned)SKEL_PART_COUNT) << e[1];
    }
    // The range fits the file, so the reader takes it as written.
    EXPECT_GE(start, 0) << e[0];
    EXPECT_LE(end, fileKeys[e[1]]) << e[0];
    EXPECT_LT(start, end) << e[0];
    Animation* anim = nullptr;
    ASSERT_EQ(ANIM_Create(path.c_str(), &anim, start, end), 0) << e[0];
    ASSERT_NE(anim, nullptr);
    std::vector<AnimKitKey> keys = Keys(i);
    ASSERT_EQ(anim->keyCount, (int)keys.size()) << e[0];
    ASSERT_EQ(anim->partCount, (int)SKEL_PART_COUNT);
    for (int k = 0; k < anim->keyCount; ++k) {
      const AnimationKey& got = anim->keys[k];
      EXPECT_EQ(got.frame, 53 * k);
      ASSERT_EQ(got.x, keys[k].root[0]) << e[0] << " key " << k;
      ASSERT_EQ(got.y, keys[k].root[1]) << e[0] << " key " << k;
      ASSERT_EQ(got.z, keys[k].root[2]) << e[0] << " key " << k;
      for (int p = 0; p < SKEL_PART_COUNT; ++p) {
        ASSERT_EQ(got.parts[p].x, keys[k].rot[p][0]) << e[0] << " key " << k;
        ASSERT_EQ(got.parts[p].w, keys[k].rot[p][3]) << e[0] << " key " << k;
      }
    }
    ANIM_Free(anim);
  }
}

TEST_F(AnimKitFiles, EveryTaskNamesAnAnimationOfTheList) {
  std::set<std::string> listed;
  for (const std::vector<std::string>& e : TableLines(Read("RawAnimDB.vr"))) listed.insert(e[0]);
  std::vector<std::vector<std::string>> tasks = TableLines(Read("ActorTasks.vr"));
  ASSERT_EQ((int)tasks.size(), ACTOR_TASK_COUNT);
  for (int id = 0; id < ACTOR_TASK_COUNT; ++id) {
    ASSERT_EQ(tasks[id].size(), 5u) << "task " << id;
    EXPECT_TRUE(listed.count(tasks[id][2])) << "task " << id << " names " << tasks[id][2];
  }

  // The game's own readers: the database, then the task table resolving
  // the names against it.
  ASSERT_EQ(AnimDB_Load(Folder().c_str()), CAPI_RESULT_OK);
  ASSERT_EQ(g_AnimDB.count, AnimKit_Count());
  FILE_ClearSearchDirs();
  ASSERT_EQ(FILE_AddSearchDir(dir_->path().c_str()), CAPI_RESULT_OK);
  ActorTask_ResetTable();
  ASSERT_EQ(ActorTask_ReadFile(), ACTOR_TASK_COUNT);
  for (int id = 0; id < ACTOR_TASK_COUNT; ++id) {
    const TaskFileRow* row = TaskKit_Row(id);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(g_ActorTasks[id].anim, AnimDB_Find(row->animName)) << "task " << id;
    EXPECT_EQ(g_ActorTasks[id].endMode, row->endMode) << "task " << id;
    EXPECT_FLOAT_EQ(g_ActorTasks[id].rate, row->rate) << "task " << id;
    EXPECT_EQ(g_ActorTasks[id].noRootMotion, row->noRootMotion) << "task " << id;
  }
}

// The game orders tasks by the names of core/task_ids.h; the file the kit
// writes must hold each of them, read back by the game's reader, as the
// task the name says (a block's later tasks at their offsets).
TEST_F(AnimKitFiles, TheGamesTaskNamesFindTheirTasksInTheFile) {
  FILE_ClearSearchDirs();
  ASSERT_EQ(FILE_AddSearchDir(dir_->path().c_str()), CAPI_RESULT_OK);
  ActorTask_ResetTable();
  ASSERT_EQ(ActorTask_ReadFile(), ACTOR_TASK_COUNT);
  struct Case {
    int task;
    const char* name;
  };
  const Case cases[] = {
      {TASK_NONE, "None"},
      {TASK_ENTER_BOX, "EnterBox0"},
      {TASK_BAT_READY + TASK_STANCE_KINDS - 1, "Ready4"},
      {TASK_BAT_TAKE + 1, "Take1"},
      {TASK_SWING_N, "SwingN0"},
      {TASK_SWING_X + TASK_SWING_KINDS - 1, "SwingX8"},
      {TASK_AVOID_AT_HIM + TASK_AVOID_KINDS - 1, "AvoidAtHim2"},
      {TASK_BUNT + TASK_SWING_KINDS - 1, "Bunt8"},
      {TASK_RITUAL_B, "RitualB0"},
      {TASK_TAP_PLATE + 4, "TapPlate4"},
      {TASK_STRIKEOUT_SPIT, "StrikeoutSpit"},
      {TASK_WALK_OFF, "WalkOff0"},
      {TASK_HURT_BATTER, "HurtBatter"},
      {TASK_READY, "Ready"},
      {TASK_FIELDER_RUN, "Run"},
      {TASK_THROW_PIVOT, "ThrowPivot"},
      {TASK_JUMP, "Jump"},
      {TASK_TAG_HOME, "TagHome"},
      {TASK_CATCHER_SQUAT, "CatcherSquat"},
      {TASK_PITCHER_IDLE, "PitcherIdle"},
      {TASK_SET_WINDUP + 1, "SetStretch"},
      {TASK_PICKOFF_THIRD, "PickoffThird"},
      {TASK_PITCHER_FIDGET + TASK_PITCHER_FIDGETS - 1, "PitcherFidget9"},
      {TASK_ON_BASE, "OnBase"},
      {TASK_RUNNER_RUN, "RunBases"},
      {TASK_SLIDE_HEAD, "SlideHead"},
      {TASK_JOG, "Jog"},
      {TASK_CIRCLE_CHEER, "CircleCheer"},
      {TASK_UMP_BASE, "UmpBase"},
      {TASK_UMP_PITCH_CALL, "UmpPitchCall"},
  };
  for (const Case& c : cases) EXPECT_STREQ(g_ActorTasks[c.task].name, c.name) << "task " << c.task;
  // The last name is the last row of the table.
  EXPECT_EQ(TASK_UMP_PITCH_CALL, ACTOR_TASK_COUNT - 1);
}

// Only the batter's steps into the box and the runner's dive back are named
// for the loader's root normalisation; after it the step-in ends at the
// anchor sideways (it starts out beside the box) and the dive ends on the
// base (it starts 8 ft off it).
TEST_F(AnimKitFiles, LoaderNormalisesOnlyTheAnimationsMeantForIt) {
  std::vector<std::string> normalised;
  for (int i = 0; i < AnimKit_Count(); ++i) {
    std::string name = AnimKit_Name(i);
    EXPECT_NE(name.rfind("PBTMND", 0), 0u) << name;
    if (name.rfind("BSTPUP", 0) == 0 || name.rfind("PDSGST", 0) == 0) normalised.push_back(name);
  }
  EXPECT_EQ(normalised.size(), 6u);
  ASSERT_EQ(AnimDB_Load(Folder().c_str()), CAPI_RESULT_OK);
  for (const std::string& name : normalised) {
    int index = AnimDB_Find(name.c_str());
    ASSERT_GE(index, 0);
    const Animation* anim = ANIM_FromHandle(g_AnimDB.entries[index].handle);
    ASSERT_NE(anim, nullptr);
    const AnimationKey& first = anim->keys[0];
    const AnimationKey& last = anim->keys[anim->keyCount - 1];
    EXPECT_FLOAT_EQ(last.x, 0.0f) << name;
    if (name.rfind("BSTPUP", 0) == 0) {
      EXPECT_GT(first.x * kFeet, 1.5) << name;  // from outside the box, away from the plate
      EXPECT_NEAR(last.y * kFeet, 0.0, 0.01) << name;
    } else {
      EXPECT_FLOAT_EQ(last.y, 0.0f);
      EXPECT_NEAR(first.y * kFeet, -8.0, 0.1);
    }
  }
}

TEST_F(AnimKitFiles, WritingAgainGivesTheSameFiles) {
  TempDir again;
  ASSERT_TRUE(Datakit_WriteAnimations(again.path().c_str()));
  ASSERT_TRUE(Datakit_WriteActorTasks(again.path().c_str()));
  std::set<std::string> files = {"RawAnimDB.vr", "ActorTasks.vr"};
  for (const std::vector<std::string>& e : TableLines(Read("RawAnimDB.vr"))) files.insert(e[1]);
  for (const std::string& f : files) {
    std::string a = Read(f);
    std::string b = TempDir::ReadFile(again.path() + "/Art/Animations/" + f);
    EXPECT_FALSE(a.empty()) << f;
    EXPECT_TRUE(a == b) << f << " differs between two runs";
  }
}

TEST_F(AnimKitFiles, WriterFailsCleanlyWithoutAFolder) {
  EXPECT_EQ(Datakit_WriteAnimations(""), 0);
  EXPECT_EQ(Datakit_WriteActorTasks(nullptr), 0);
  EXPECT_EQ(Datakit_WriteAnimations("/proc/no/such/place"), 0);
}

// ---------------------------------------------------------------- the task table

// End modes chosen for what the game does with each task: it waits for
// these to finish (the animation done flag only a held animation sets), it
// leaves actors in these until it gives another task (cycles), it moves the
// actor itself in these (root motion off), and these hand on through the
// default transitions.
TEST(TaskKit, EndModesDoWhatTheGameNeeds) {
  auto range = [](int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
  };
  struct Rule {
    const char* why;
    std::vector<int> ids;
    int endMode;
  };
  const Rule rules[] = {
      {"the batter waits for the ready pose and the swing to finish", range(6, 42), END_MODE_HOLD},
      {"the game waits for these to finish",
       {136, 145, 169, 170, 225, 229, 230, 234, 235},
       END_MODE_HOLD},
      {"held until the runner code moves on", {196, 199, 201, 202}, END_MODE_HOLD},
      {"stances kept until another task", {102, 103, 104, 105, 106, 107, 108, 109, 143, 144, 154, 165, 166, 189, 190, 219, 226},
       END_MODE_CYCLE},
      {"locomotion cycles", {111, 195, 216, 217}, END_MODE_CYCLE},
      {"chained by the default transitions",
       {1, 2, 3, 4, 5, 43, 44, 45, 49, 50, 51, 52, 53, 93, 94, 95, 96, 97, 98, 110, 113, 115, 117, 119, 121, 122,
        123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 137, 139, 140, 141, 163, 164, 167, 168, 174,
        175, 176, 177, 178, 179, 188, 191, 192, 193, 194, 197, 198, 200, 203, 204, 205, 206, 207, 208, 209, 210,
        211, 212, 213, 214},
       END_MODE_DEFAULT},
      {"the catcher's tag stops into his ready stance", {153}, END_MODE_STOP},
  };
  for (const Rule& r : rules) {
    for (int id : r.ids) EXPECT_EQ(TaskKit_Row(id)->endMode, r.endMode) << "task " << id << ": " << r.why;
  }
  for (int id : {111, 191, 192, 193, 194, 195, 196, 198, 201, 202, 216, 217}) {
    EXPECT_EQ(TaskKit_Row(id)->noRootMotion, 1) << "the task machine moves the actor in task " << id;
  }
  // Tasks that keep where their animation ended carry their own travel.
  for (int id : {121, 122, 137, 197, 209}) EXPECT_EQ(TaskKit_Row(id)->noRootMotion, 0) << id;
  EXPECT_NEAR(TaskKit_Row(111)->rate, 26.0 / 24.5, 1e-6);
  EXPECT_EQ(TaskKit_Row(-1), nullptr);
  EXPECT_EQ(TaskKit_Row(236), nullptr);
}

// A task that goes on from where its predecessor ended starts where that
// animation stopped: the get-ups after the dives, the get-up after being
// tagged at the plate, the after-pitch walk after a delivery.
TEST(TaskKit, FollowUpsStartWhereTheirPredecessorsEnd) {
  struct Pair {
    int before, after;
    bool anchorMoves;  // the default transition moves the anchor to the position in between
  };
  const Pair pairs[] = {{120, 121, false}, {136, 137, false}, {209, 204, true}, {201, 204, false},
                        {202, 203, false}, {155, 177, false}, {156, 178, false}, {49, 61, false}};
  for (const Pair& p : pairs) {
    std::vector<AnimKitKey> a = Keys(AnimOf(p.before)), b = Keys(AnimOf(p.after));
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    const AnimKitKey& end = a.back();
    const AnimKitKey& start = b.front();
    bool nrm = TaskKit_Row(p.before)->noRootMotion == 1;
    for (int c = 0; c < 2; ++c) {
      double expect = (p.anchorMoves || nrm) ? 0.0 : end.root[c] * kFeet;
      EXPECT_NEAR(start.root[c] * kFeet, expect, 0.15) << p.before << " -> " << p.after;
    }
    EXPECT_NEAR(start.root[2] * kFeet, end.root[2] * kFeet, 0.15) << p.before << " -> " << p.after;
  }
}

}  // namespace
