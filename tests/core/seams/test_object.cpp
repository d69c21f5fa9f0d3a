#include "engine/api/object.h"

#include <gtest/gtest.h>

#include <string>

#include "core/animation.h"
#include "core/flow.h"

namespace {

// The fake scene: every entry notes its call and answers status 2; the
// queries write values no figure model gives.
std::string s_calls;

int Note(const std::string& call) {
  s_calls += call + ";";
  return 2;
}

std::string Num(int v) { return std::to_string(v); }
std::string Num(float v) { return std::to_string(static_cast<int>(v)); }

const ObjectOps kFakeScene = {
    [](EngineHandle h, int shown) { return Note("Show " + Num(h) + " " + Num(shown)); },
    [](EngineHandle h, const Vec3* p) { return Note("SetPosition " + Num(h) + " " + Num(p->x)); },
    [](EngineHandle h, const Vec3* f, const Vec3* u) { return Note("SetOrientation " + Num(h) + " " + Num(f->y + u->z)); },
    [](EngineHandle h, float a, float b, float c) { return Note("SetRotation " + Num(h) + " " + Num(a + b + c)); },
    [](EngineHandle h, float scale) { return Note("SetScale " + Num(h) + " " + Num(scale)); },
    [](EngineHandle h, TextureSet* set) { return Note("ApplyTextureSet " + Num(h) + (set ? " set" : " none")); },
    [](EngineHandle h, int from, int to) { return Note("ReplaceModelTexture " + Num(h) + " " + Num(from) + " " + Num(to)); },
    [](EngineHandle h, int level) { return Note("SetModelDetail " + Num(h) + " " + Num(level)); },
    [](EngineHandle h, int mirrored) { return Note("SetModelMirrored " + Num(h) + " " + Num(mirrored)); },
    [](EngineHandle h, uint32_t anim, int slot, int off) {
      return Note("SetModelAnim " + Num(h) + " " + Num(anim != 0) + " " + Num(slot) + " " + Num(off));
    },
    [](EngineHandle h, int32_t frame) { return Note("SetModelFrame " + Num(h) + " " + Num(frame)); },
    [](EngineHandle h, int32_t* out) {
      *out = 999;
      return Note("GetModelAnimLength " + Num(h));
    },
    [](EngineHandle h, Vec3* out) {
      *out = Vec3{9.0f, 9.0f, 9.0f};
      return Note("GetModelAnimPos " + Num(h));
    },
    [](EngineHandle h, float r, float g, float b, float a) { return Note("SetLineColour " + Num(h) + " " + Num(r + g + b + a)); },
    [](QueueEntry* record) { return Note(std::string("DestroyHandle") + (record ? " record" : " none")) - 2; },
};

// A figure model of the game's own and a registered three-key animation
// (frames 0, 53, 106) whose root moves from (0, 0, 0) to (10, 20, 40) to
// (30, 50, 100).
class ObjectSeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_Flow = FlowGlobals{};
    s_calls.clear();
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
  void TearDown() override {
    Object_Install(nullptr);
    Anim_DestroyAllModels();
    ANIM_ReleaseHandle(animHandle_);
    g_Flow = FlowGlobals{};
    s_calls.clear();
  }

  // The length and the root offset the game reads back to time and move an
  // actor, after it set the animation and the frame.
  struct Read {
    int32_t length;
    Vec3 offset;
  };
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

// Every call on handle 5 (not a figure model) with fixed arguments; its
// status word.
struct ObjectCall {
  int (*call)();
  const char* noted;
  int standInAnswer;
};

const Vec3 kAt{3.0f, 4.0f, 5.0f};
const Vec3 kUp{0.0f, 0.0f, 1.0f};
QueueEntry s_record;

const ObjectCall kObjectCalls[] = {
    {[] { return OBJ_Show(5, 1); }, "Show 5 1;", 0},
    {[] { return OBJ_SetPosition(5, &kAt); }, "SetPosition 5 3;", 0},
    {[] { return OBJ_SetOrientation(5, &kAt, &kUp); }, "SetOrientation 5 5;", 0},
    {[] { return OBJ_SetRotation(5, 1.0f, 2.0f, 3.0f); }, "SetRotation 5 6;", 0},
    {[] { return OBJ_SetScale(5, 8.0f); }, "SetScale 5 8;", 0},
    {[] { return TEXSET_ApplyToModel(5, nullptr); }, "ApplyTextureSet 5 none;", 0},
    {[] { return OBJ_ReplaceModelTexture(5, 11, 12); }, "ReplaceModelTexture 5 11 12;", 0},
    {[] { return OBJ_SetModelDetail(5, 2); }, "SetModelDetail 5 2;", 0},
    {[] { return OBJ_SetModelMirrored(5, 1); }, "SetModelMirrored 5 1;", 0},
    {[] { return OBJ_SetModelAnim(5, 1, 1, 1); }, "SetModelAnim 5 1 1 1;", 0},
    {[] { return OBJ_SetModelFrame(5, 60); }, "SetModelFrame 5 60;", 0},
    {[] {
       int32_t length = -1;
       int status = OBJ_GetModelAnimLength(5, &length);
       return status * 10000 + length;
     },
     "GetModelAnimLength 5;", 0},
    {[] {
       Vec3 pos{-1, -1, -1};
       int status = OBJ_GetModelAnimPos(5, &pos);
       return status * 10000 + static_cast<int>(pos.x + pos.y + pos.z);
     },
     "GetModelAnimPos 5;", 0},
    {[] { return OBJ_SetLineColour(5, 0.5f, 0.5f, 1.0f, 1.0f); }, "SetLineColour 5 3;", 0},
    {[] { return OBJ_DestroyHandle(&s_record); }, "DestroyHandle record;", 1},
};

int FakeAnswer(const ObjectCall& c) {
  std::string noted = c.noted;
  if (noted.rfind("GetModelAnimLength", 0) == 0) return 2 * 10000 + 999;
  if (noted.rfind("GetModelAnimPos", 0) == 0) return 2 * 10000 + 27;
  if (noted.rfind("DestroyHandle", 0) == 0) return 0;
  return 2;
}

TEST_F(ObjectSeamTest, HeadlessGamesUseTheStandInsAndShownGamesTheScene) {
  Object_Install(&kFakeScene);
  for (const ObjectCall& c : kObjectCalls) {
    SCOPED_TRACE(c.noted);
    g_Flow.headless = 1;
    s_calls.clear();
    EXPECT_EQ(c.call(), c.standInAnswer);
    EXPECT_EQ(s_calls, "");
    g_Flow.headless = 0;
    EXPECT_EQ(c.call(), FakeAnswer(c));
    EXPECT_EQ(s_calls, c.noted);
  }
}

TEST_F(ObjectSeamTest, NullEntriesAndNoTableKeepTheStandIns) {
  const ObjectOps empty = {};
  const ObjectOps* tables[] = {nullptr, &empty};
  for (const ObjectOps* table : tables) {
    Object_Install(table);
    for (const ObjectCall& c : kObjectCalls) {
      SCOPED_TRACE(c.noted);
      EXPECT_EQ(c.call(), c.standInAnswer);
    }
    Read r = PlayAndRead(53, 0);
    EXPECT_EQ(r.length, 106);
    EXPECT_NEAR(r.offset.x, -0.9f, 1e-5f);
  }
  EXPECT_EQ(s_calls, "");
}

// What times and moves the actors: headless the figure model answers even
// with a scene installed; shown, the scene's entries are handed the model
// and answer.
TEST_F(ObjectSeamTest, ModelAnswersComeFromTheFigureModelHeadlessAndFromTheSceneShown) {
  Object_Install(&kFakeScene);
  g_Flow.headless = 1;
  Read r = PlayAndRead(53, 1);
  EXPECT_EQ(r.length, 106);
  EXPECT_NEAR(r.offset.x, 0.9f, 1e-5f);  // mirrored
  EXPECT_NEAR(r.offset.y, 3.6f, 1e-5f);
  EXPECT_NEAR(r.offset.z, 1.8f, 1e-5f);
  EXPECT_EQ(s_calls, "");

  g_Flow.headless = 0;
  r = PlayAndRead(80, 0);
  EXPECT_EQ(r.length, 999);
  EXPECT_EQ(r.offset.x, 9.0f);
  const std::string m = std::to_string(model_);
  EXPECT_EQ(s_calls, "SetModelAnim " + m + " 1 0 0;SetModelFrame " + m + " 80;SetModelMirrored " + m +
                         " 0;GetModelAnimLength " + m + ";GetModelAnimPos " + m + ";");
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
  uint32_t again = ANIM_RegisterHandle(&anim_);
  EXPECT_NE(again, animHandle_);
  OBJ_SetModelAnim(model_, animHandle_, 0, 0);
  OBJ_GetModelAnimLength(model_, &length);
  EXPECT_EQ(length, 0);
  ANIM_ReleaseHandle(again);
  animHandle_ = 0;
}

}  // namespace
