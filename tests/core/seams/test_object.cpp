#include "engine/api/object.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/animation.h"
#include "core/flow.h"
#include "seam_calls.h"

namespace {

// The fake scene: every entry records its call and answers status 2; the
// queries write values no figure model gives.
int Heard(const char* name, std::vector<double> args) {
  SeamCalls_Record(name, std::move(args));
  return 2;
}

const ObjectOps kFakeScene = {
    [](EngineHandle h, int shown) { return Heard("Show", {double(h), double(shown)}); },
    [](EngineHandle h, const Vec3* p) { return Heard("SetPosition", {double(h), p->x}); },
    [](EngineHandle h, const Vec3* f, const Vec3* u) { return Heard("SetOrientation", {double(h), f->y + u->z}); },
    [](EngineHandle h, float a, float b, float c) { return Heard("SetRotation", {double(h), a + b + c}); },
    [](EngineHandle h, float scale) { return Heard("SetScale", {double(h), scale}); },
    [](EngineHandle h, TextureSet* set) { return Heard("ApplyTextureSet", {double(h), double(set != nullptr)}); },
    [](EngineHandle h, int from, int to) {
      return Heard("ReplaceModelTexture", {double(h), double(from), double(to)});
    },
    [](EngineHandle h, int level) { return Heard("SetModelDetail", {double(h), double(level)}); },
    [](EngineHandle h, int mirrored) { return Heard("SetModelMirrored", {double(h), double(mirrored)}); },
    [](EngineHandle h, uint32_t anim, int slot, int off) {
      return Heard("SetModelAnim", {double(h), double(anim != 0), double(slot), double(off)});
    },
    [](EngineHandle h, int32_t frame) { return Heard("SetModelFrame", {double(h), double(frame)}); },
    [](EngineHandle h, int32_t* out) {
      *out = 999;
      return Heard("GetModelAnimLength", {double(h)});
    },
    [](EngineHandle h, Vec3* out) {
      *out = Vec3{9.0f, 9.0f, 9.0f};
      return Heard("GetModelAnimPos", {double(h)});
    },
    [](EngineHandle h, float r, float g, float b, float a) {
      return Heard("SetLineColour", {double(h), r + g + b + a});
    },
    [](QueueEntry* record) { return Heard("DestroyHandle", {double(record != nullptr)}) - 2; },
};

// A figure model of the game's own and a registered three-key animation
// (frames 0, 53, 106) whose root moves from (0, 0, 0) to (10, 20, 40) to
// (30, 50, 100).
class ObjectSeamTest : public SeamTest {
 protected:
  // Builds the animation from the inside out: each key points at its rotation, and anim_ points at
  // the keys. These arrays are fixture members because the registered animation refers to them for
  // the whole test.
  void SetUp() override {
    g_Flow = FlowGlobals{};
    const float roots[3][3] = {{0, 0, 0}, {10, 20, 40}, {30, 50, 100}};
    for (int k = 0; k < 3; ++k) {
      parts_[k] = PartRotation{0, 0, 0, 1};
      keys_[k] = AnimationKey{ANIM_FRAMES_PER_KEY * k, roots[k][0], roots[k][1], roots[k][2], &parts_[k]};
    }
    anim_ = Animation{3, 1, keys_};
    animHandle_ = ANIM_RegisterHandle(&anim_);
    ASSERT_NE(animHandle_, 0u);
    model_ = Anim_CreateModel();
    ASSERT_NE(model_, ENGINE_HANDLE_NONE);
  }
  // The table is uninstalled first, so the cleanup no longer runs with the fake scene in place.
  // The model goes before the animation handle it may still be playing.
  void TearDown() override {
    Object_Install(nullptr);
    Anim_DestroyAllModels();
    ANIM_ReleaseHandle(animHandle_);
  }

  // The length and the root offset the game reads back to time and move an
  // actor, after it set the animation and the frame.
  struct Read {
    int32_t length;
    Vec3 offset;
  };
  // Sets the animation, frame and mirroring before reading, and the shown-game test expects the
  // scene to hear the five calls in exactly this order. The result starts at -1 in each field, so
  // a query that writes nothing cannot pass for one that answered 0.
  Read PlayAndRead(int32_t frame, int mirrored) const {
    OBJ_SetModelAnim(model_, animHandle_, 0, 0);
    OBJ_SetModelFrame(model_, frame);
    OBJ_SetModelMirrored(model_, mirrored);
    Read r{-1, {-1, -1, -1}};
    OBJ_GetModelAnimLength(model_, &r.length);
    OBJ_GetModelAnimPos(model_, &r.offset);
    return r;
  }

  PartRotation parts_[3];
  AnimationKey keys_[3];
  Animation anim_{};
  uint32_t animHandle_ = 0;
  EngineHandle model_ = ENGINE_HANDLE_NONE;
};

// Every call on handle 5 (not a figure model) with fixed arguments, what
// the scene hears of it, and its status word from the stand-in and from the
// fake scene (the queries fold what they wrote into it).
struct ObjectCall {
  // The name and folded arguments the fake scene must record. The name also labels the row in
  // failure messages.
  SeamCall heard;
  int (*call)();
  int standInAnswer;
  int sceneAnswer;
};

const Vec3 kAt{3.0f, 4.0f, 5.0f};
const Vec3 kUp{0.0f, 0.0f, 1.0f};
QueueEntry s_record;

const ObjectCall kObjectCalls[] = {
    {{"Show", {5, 1}}, [] { return OBJ_Show(5, 1); }, 0, 2},
    {{"SetPosition", {5, 3}}, [] { return OBJ_SetPosition(5, &kAt); }, 0, 2},
    {{"SetOrientation", {5, 5}}, [] { return OBJ_SetOrientation(5, &kAt, &kUp); }, 0, 2},
    {{"SetRotation", {5, 6}}, [] { return OBJ_SetRotation(5, 1.0f, 2.0f, 3.0f); }, 0, 2},
    {{"SetScale", {5, 8}}, [] { return OBJ_SetScale(5, 8.0f); }, 0, 2},
    {{"ApplyTextureSet", {5, 0}}, [] { return TEXSET_ApplyToModel(5, nullptr); }, 0, 2},
    {{"ReplaceModelTexture", {5, 11, 12}}, [] { return OBJ_ReplaceModelTexture(5, 11, 12); }, 0, 2},
    {{"SetModelDetail", {5, 2}}, [] { return OBJ_SetModelDetail(5, 2); }, 0, 2},
    {{"SetModelMirrored", {5, 1}}, [] { return OBJ_SetModelMirrored(5, 1); }, 0, 2},
    {{"SetModelAnim", {5, 1, 1, 1}}, [] { return OBJ_SetModelAnim(5, 1, 1, 1); }, 0, 2},
    {{"SetModelFrame", {5, 60}}, [] { return OBJ_SetModelFrame(5, 60); }, 0, 2},
    {{"GetModelAnimLength", {5}},
     [] {
       int32_t length = -1;
       int status = OBJ_GetModelAnimLength(5, &length);
       return status * 10000 + length;
     },
     0, 2 * 10000 + 999},
    {{"GetModelAnimPos", {5}},
     [] {
       Vec3 pos{-1, -1, -1};
       int status = OBJ_GetModelAnimPos(5, &pos);
       return status * 10000 + static_cast<int>(pos.x + pos.y + pos.z);
     },
     0, 2 * 10000 + 27},
    {{"SetLineColour", {5, 3}}, [] { return OBJ_SetLineColour(5, 0.5f, 0.5f, 1.0f, 1.0f); }, 0, 2},
    {{"DestroyHandle", {1}}, [] { return OBJ_DestroyHandle(&s_record); }, 1, 0},
};

TEST_F(ObjectSeamTest, HeadlessGamesUseTheStandInsAndShownGamesTheScene) {
  Object_Install(&kFakeScene);
  // The table stays installed throughout and only the headless flag changes, so each call has to
  // consult the flag when it is made, not when the table is installed.
  for (const ObjectCall& c : kObjectCalls) {
    SCOPED_TRACE(c.heard.name);
    SetHeadless(1);
    SeamCalls().clear();
    EXPECT_EQ(c.call(), c.standInAnswer);
    EXPECT_TRUE(SeamCalls().empty());
    SetHeadless(0);
    EXPECT_EQ(c.call(), c.sceneAnswer);
    EXPECT_EQ(SeamCalls(), std::vector<SeamCall>{c.heard});
  }
}

TEST_F(ObjectSeamTest, NullEntriesAndNoTableKeepTheStandIns) {
  const ObjectOps empty = {};
  const ObjectOps* tables[] = {nullptr, &empty};
  for (const ObjectOps* table : tables) {
    Object_Install(table);
    for (const ObjectCall& c : kObjectCalls) {
      SCOPED_TRACE(c.heard.name);
      EXPECT_EQ(c.call(), c.standInAnswer);
    }
    // Frame 53 falls exactly on the second key, so no blending between keys enters the expected
    // numbers. The length is the last key's frame, 2 * 53 = 106.
    Read r = PlayAndRead(53, 0);
    EXPECT_EQ(r.length, 106);
    EXPECT_NEAR(r.offset.x, -0.9f, 1e-5f);
  }
  EXPECT_TRUE(SeamCalls().empty());
}

// What times and moves the actors: headless the figure model answers even
// with a scene installed; shown, the scene's entries are handed the model
// and answer.
TEST_F(ObjectSeamTest, ModelAnswersComeFromTheFigureModelHeadlessAndFromTheSceneShown) {
  Object_Install(&kFakeScene);
  SetHeadless(1);
  Read r = PlayAndRead(53, 1);
  EXPECT_EQ(r.length, 106);
  // The expected offset is the second key's root (10, 20, 40) times 0.09 with y and z exchanged:
  // 40 gives 3.6 and 20 gives 1.8. The x part, 0.9, is negative unless the model is mirrored.
  EXPECT_NEAR(r.offset.x, 0.9f, 1e-5f);  // mirrored
  EXPECT_NEAR(r.offset.y, 3.6f, 1e-5f);
  EXPECT_NEAR(r.offset.z, 1.8f, 1e-5f);
  EXPECT_TRUE(SeamCalls().empty());

  SetHeadless(0);
  // Frame 80 and the unmirrored flag differ from what the headless pass left in the model, so a
  // call that leaked through to it would show in the currentFrame check below, which still expects
  // 53.
  r = PlayAndRead(80, 0);
  EXPECT_EQ(r.length, 999);
  EXPECT_EQ(r.offset.x, 9.0f);
  const double m = model_;
  const std::vector<SeamCall> heard = {{"SetModelAnim", {m, 1, 0, 0}},
                                       {"SetModelFrame", {m, 80}},
                                       {"SetModelMirrored", {m, 0}},
                                       {"GetModelAnimLength", {m}},
                                       {"GetModelAnimPos", {m}}};
  EXPECT_EQ(SeamCalls(), heard);
  EXPECT_EQ(Anim_GetModel(model_)->currentFrame, ANIM_FRAMES_PER_KEY);  // the scene's calls left it alone
}

TEST_F(ObjectSeamTest, StandInModelCallsAnswerFromTheFigureModel) {
  EXPECT_EQ(ANIM_FromHandle(animHandle_), &anim_);
  int32_t length = -1;
  OBJ_GetModelAnimLength(model_, &length);
  EXPECT_EQ(length, 0);  // nothing set yet
  OBJ_SetModelAnim(model_, animHandle_, 0, 0);
  OBJ_SetModelFrame(model_, 53);
  OBJ_GetModelAnimLength(model_, &length);
  EXPECT_EQ(length, 106);
  Vec3 pos{};
  OBJ_GetModelAnimPos(model_, &pos);
  EXPECT_NEAR(pos.x, -0.9f, 1e-5f);
  EXPECT_NEAR(pos.y, 3.6f, 1e-5f);
  EXPECT_NEAR(pos.z, 1.8f, 1e-5f);
  OBJ_SetModelMirrored(model_, 1);
  OBJ_GetModelAnimPos(model_, &pos);
  EXPECT_NEAR(pos.x, 0.9f, 1e-5f);
  OBJ_SetModelAnim(model_, animHandle_, 0, 1);
  OBJ_GetModelAnimPos(model_, &pos);
  EXPECT_EQ(pos.x, 0.0f);
  EXPECT_EQ(pos.y, 0.0f);

  // Handles that are not models answer the neutral values.
  const EngineHandle others[] = {ENGINE_HANDLE_NONE, 0, 5, model_ + 1};
  for (EngineHandle other : others) {
    // Both outputs start at values that are not neutral, so the zeros below must have been written
    // by the calls.
    length = -1;
    pos = Vec3{7, 7, 7};
    EXPECT_EQ(OBJ_SetModelAnim(other, animHandle_, 0, 0), 0);
    OBJ_GetModelAnimLength(other, &length);
    OBJ_GetModelAnimPos(other, &pos);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(pos.x, 0.0f);
    EXPECT_EQ(pos.z, 0.0f);
  }

  // A released handle finds nothing, and setting it empties the slot.
  ANIM_ReleaseHandle(animHandle_);
  EXPECT_EQ(ANIM_FromHandle(animHandle_), nullptr);
  // Registering the same animation again must give a new handle; otherwise the stale one would
  // come back to life and the empty-slot check below would fail.
  uint32_t again = ANIM_RegisterHandle(&anim_);
  EXPECT_NE(again, animHandle_);
  OBJ_SetModelAnim(model_, animHandle_, 0, 0);
  OBJ_GetModelAnimLength(model_, &length);
  EXPECT_EQ(length, 0);
  ANIM_ReleaseHandle(again);
  // The original handle is already released, so it is zeroed to keep TearDown from releasing it a
  // second time.
  animHandle_ = 0;
}

}  // namespace
