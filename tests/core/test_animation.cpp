#include "core/animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/file.h"
#include "engine/api/object.h"
#include "platform/msgbox.h"
#include "tests/support/tempdir.h"

namespace {

// File key i has root (i, 100 + i, 200 + i) and part p the rotation
// (i, p, 0, 1) (not normalised: the loader copies what the file says).
std::string KeyframeBytes(int keys, int parts, int declaredKeys = -1) {
  std::vector<uint8_t> bytes(8 + static_cast<size_t>(keys) * (20 + 16 * parts));
  ByteWriter w;
  Bytes_InitWriter(&w, bytes.data(), bytes.size());
  Bytes_WriteU16(&w, 0xBEEF);
  Bytes_WriteU8(&w, static_cast<uint8_t>(declaredKeys < 0 ? keys : declaredKeys));
  Bytes_WriteU8(&w, static_cast<uint8_t>(parts));
  Bytes_WriteU32(&w, 0xDEADBEEF);
  for (int k = 0; k < keys; ++k) {
    Bytes_WriteU32(&w, 0x11111111);
    Bytes_WriteU32(&w, 0x22222222);
    Bytes_WriteF32(&w, static_cast<float>(k));
    Bytes_WriteF32(&w, 100.0f + k);
    Bytes_WriteF32(&w, 200.0f + k);
    // Each rotation tells its key and part apart, exactly in a float, and
    // stays near unit length as the reader asks of a rotation.
    for (int p = 0; p < parts; ++p) {
      Bytes_WriteF32(&w, static_cast<float>(k) / 16.0f);
      Bytes_WriteF32(&w, static_cast<float>(p) / 64.0f);
      Bytes_WriteF32(&w, 0.0f);
      Bytes_WriteF32(&w, 1.0f);
    }
  }
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

struct ShownBox {
  int count = 0;
  std::string text, caption;
  int flags = -1;
};

int RecordBox(const char* text, const char* caption, int flags, void* user) {
  ShownBox* box = static_cast<ShownBox*>(user);
  box->count++;
  box->text = text;
  box->caption = caption;
  box->flags = flags;
  return MSGBOX_ANSWER_OK;
}

class AnimFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDirs_ = g_SearchDirs;
    FILE_ClearSearchDirs();
    MsgBox_SetPresenter(RecordBox, &box_);
  }
  void TearDown() override {
    MsgBox_SetPresenter(nullptr, nullptr);
    g_SearchDirs = savedDirs_;
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    dir_.WriteFile(name, bytes);
    return dir_ / name;
  }

  TempDir dir_;
  ShownBox box_;
  SearchDirList savedDirs_;
};

TEST_F(AnimFiles, KeyRangesFollowTheSkipRule) {
  std::string path = Write("ten.anm", KeyframeBytes(10, 2));
  struct Case {
    int start, end;
    int keys, firstFileKey;
    int message;
  } cases[] = {
      {-1, -1, 10, 0, 0}, {0, 10, 10, 0, 0}, {1, 5, 4, 0, 0},   {2, 10, 8, 1, 0},
      {3, 8, 5, 2, 0},    {0, 11, 10, 0, 1}, {11, -1, 10, 0, 1}, {-1, 3, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "start " << c.start << " end " << c.end);
    box_ = ShownBox{};
    Animation* anim = nullptr;
    ASSERT_EQ(ANIM_Create(path.c_str(), &anim, c.start, c.end), 0);
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(box_.count, c.message);
    EXPECT_EQ(anim->keyCount, c.keys);
    EXPECT_EQ(anim->partCount, 2);
    for (int k = 0; k < anim->keyCount; ++k) {
      const AnimationKey& key = anim->keys[k];
      int fileKey = c.firstFileKey + k;
      EXPECT_EQ(key.frame, 53 * k);
      EXPECT_EQ(key.x, static_cast<float>(fileKey));
      EXPECT_EQ(key.y, 100.0f + fileKey);
      EXPECT_EQ(key.z, 200.0f + fileKey);
      EXPECT_EQ(key.parts[0].x, static_cast<float>(fileKey) / 16.0f);
      EXPECT_EQ(key.parts[1].y, 1.0f / 64.0f);
      EXPECT_EQ(key.parts[1].w, 1.0f);
    }
    EXPECT_EQ(ANIM_GetLength(anim), 53 * (c.keys - 1));
    ANIM_Free(anim);
  }
}

TEST_F(AnimFiles, RangeBeyondTheFileShowsTheMessage) {
  std::string path = Write("ten.anm", KeyframeBytes(10, 1));
  Animation* anim = nullptr;
  ASSERT_EQ(ANIM_Create(path.c_str(), &anim, 0, 11), 0);
  EXPECT_EQ(box_.count, 1);
  EXPECT_EQ(box_.caption, "_LoadAnimation");
  EXPECT_EQ(box_.flags, MSGBOX_OK);
  EXPECT_EQ(box_.text, "ERROR: Specified start or end key greater then number of keyframes in file " + path +
                           "\n Start:0 End:11\n Num Keyframes in file:10\nSpecified values being ignored!!");
  EXPECT_EQ(anim->keyCount, 10);
  ANIM_Free(anim);
}

TEST_F(AnimFiles, BrokenFilesCreateNothing) {
  std::string good = KeyframeBytes(4, 3);
  struct Case {
    const char* what;
    std::string bytes;
    int start, end;
  } cases[] = {
      {"short header", good.substr(0, 5), -1, -1},
      {"cut inside a key record", good.substr(0, 8 + 68 + 10), -1, -1},
      {"cut inside the part records", good.substr(0, 8 + 68 * 3 + 30), -1, -1},
      {"key count larger than the data", KeyframeBytes(3, 3, 4), -1, -1},
      {"no keys", KeyframeBytes(0, 3), -1, -1},
      {"empty range", good, 2, 2},
      {"end before start", good, 3, 1},
      {"start below -1", good, -2, 3},
      {"40 parts", KeyframeBytes(2, 40), -1, -1},
      {"255 parts", KeyframeBytes(1, 255), -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string path = Write("bad.anm", c.bytes);
    Animation* anim = reinterpret_cast<Animation*>(&box_);  // must be overwritten
    EXPECT_EQ(ANIM_Create(path.c_str(), &anim, c.start, c.end), 1);
    EXPECT_EQ(anim, nullptr);
    Animation record{99, 99, nullptr};
    EXPECT_EQ(ANIM_LoadFile(path.c_str(), &record, c.start, c.end), CAPI_RESULT_GENERAL);
    EXPECT_EQ(record.keyCount, 0);
    EXPECT_EQ(record.keys, nullptr);
  }
  Animation* anim = nullptr;
  EXPECT_EQ(ANIM_Create((dir_ / "missing.anm").c_str(), &anim, -1, -1), 1);
  EXPECT_EQ(ANIM_Create(nullptr, &anim, -1, -1), 1);
}

TEST_F(AnimFiles, ThirtyNinePartsStillFit) {
  std::string path = Write("wide.anm", KeyframeBytes(2, 39));
  Animation* anim = nullptr;
  ASSERT_EQ(ANIM_Create(path.c_str(), &anim, -1, -1), 0);
  EXPECT_EQ(anim->partCount, 39);
  EXPECT_EQ(anim->keys[1].parts[38].y, 38.0f / 64.0f);
  ANIM_Free(anim);
}

TEST_F(AnimFiles, OutOfMemoryFreesWhatWasMade) {
  std::string path = Write("four.anm", KeyframeBytes(4, 3));
  Animation* anim = nullptr;
  Mem_FailNextAllocs(1);  // the record
  EXPECT_EQ(ANIM_Create(path.c_str(), &anim, -1, -1), 1);
  EXPECT_EQ(anim, nullptr);
  Animation record{0, 0, nullptr};
  Mem_FailNextAllocs(1);  // the key array
  EXPECT_EQ(ANIM_LoadFile(path.c_str(), &record, -1, -1), CAPI_RESULT_GENERAL);
  EXPECT_EQ(record.keys, nullptr);
  Mem_FailNextAllocs(0);
}

// ---- Algorithms on records built in memory ----

// Three keys (frames 0, 53, 106) with the roots given, one part each.
struct ThreeKeys {
  PartRotation parts[3][3];
  AnimationKey keys[3];
  Animation anim;
  ThreeKeys(const float roots[3][3], int partCount = 1) {
    for (int k = 0; k < 3; ++k) {
      for (int p = 0; p < 3; ++p) parts[k][p] = PartRotation{0, 0, 0, 1};
      keys[k] = AnimationKey{53 * k, roots[k][0], roots[k][1], roots[k][2], parts[k]};
    }
    anim = Animation{3, partCount, keys};
  }
};

TEST(AnimNormalise, ModesMoveTheEndToTheOrigin) {
  const float roots[3][3] = {{2, 3, 4}, {5, 7, 9}, {12, 20, 30}};
  struct Case {
    int mode;
    float dy;
  } cases[] = {{1, 0.0f}, {0, 20.0f}, {2, 20.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ThreeKeys t(roots);
    ANIM_NormaliseRoot(&t.anim, c.mode);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(t.keys[k].x, roots[k][0] - 12.0f);
      EXPECT_EQ(t.keys[k].y, roots[k][1] - c.dy);
      EXPECT_EQ(t.keys[k].z, roots[k][2]);
    }
  }
  EXPECT_EQ(ANIM_NormaliseRoot(nullptr, 0), CAPI_RESULT_OK);
}

TEST(Quat, BlendTakesTheShorterArc) {
  const PartRotation q{0.5f, 0.5f, 0.5f, 0.5f};
  const PartRotation minusQ{-0.5f, -0.5f, -0.5f, -0.5f};
  for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
    PartRotation r;
    QUAT_Blend(&q, &minusQ, t, &r);
    EXPECT_NEAR(r.x, 0.5f, 1e-6f) << t;
    EXPECT_NEAR(r.w, 0.5f, 1e-6f) << t;
  }
}

TEST(Quat, BlendNormalisesAndKeepsAWhenTheBlendVanishes) {
  const PartRotation identity{0, 0, 0, 1};
  const PartRotation quarterZ{0, 0, std::sqrt(0.5f), std::sqrt(0.5f)};
  PartRotation r = identity;
  QUAT_Blend(&r, &quarterZ, 0.5f, &r);  // out may be an input
  float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  EXPECT_NEAR(len, 1.0f, 1e-6f);
  EXPECT_NEAR(r.z / r.w, std::tan(3.14159265f / 8.0f), 1e-5f);  // the linear blend bisects here

  const PartRotation zero{0, 0, 0, 0};
  QUAT_Blend(&zero, &identity, 0.0f, &r);
  EXPECT_EQ(r.x, 0.0f);
  EXPECT_EQ(r.w, 0.0f);
  EXPECT_FALSE(std::isnan(r.w));
}

TEST(Quat, ToMatrixOfKnownRotations) {
  const float h = std::sqrt(0.5f);
  struct Case {
    PartRotation q;
    float rows[9];
  } cases[] = {
      {{0, 0, h, h}, {0, -1, 0, 1, 0, 0, 0, 0, 1}},  // a quarter turn about z
      {{h, 0, 0, h}, {1, 0, 0, 0, 0, -1, 0, 1, 0}},  // a quarter turn about x
      {{0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    Mat4 m;
    for (float& e : m.m) e = 7.0f;
    m.m[12] = 1.0f;
    m.m[13] = 2.0f;
    m.m[14] = 3.0f;
    QUAT_ToMatrix(&c.q, &m);
    for (int r = 0; r < 3; ++r) {
      for (int col = 0; col < 3; ++col) EXPECT_NEAR(m.m[r * 4 + col], c.rows[r * 3 + col], 1e-6f);
      EXPECT_EQ(m.m[r * 4 + 3], 0.0f);
    }
    EXPECT_EQ(m.m[12], 1.0f);
    EXPECT_EQ(m.m[13], 2.0f);
    EXPECT_EQ(m.m[14], 3.0f);
    EXPECT_EQ(m.m[15], 1.0f);
  }
}

// ---- Models ----

class AnimModels : public ::testing::Test {
 protected:
  void SetUp() override {
    handle_ = Anim_CreateModel();
    ASSERT_NE(handle_, -1);
    model_ = Anim_GetModel(handle_);
    ASSERT_NE(model_, nullptr);
  }
  void TearDown() override { Anim_DestroyAllModels(); }

  int32_t handle_ = -1;
  AnimModel* model_ = nullptr;
};

TEST_F(AnimModels, RootPositionAcrossTheFrames) {
  const float roots[3][3] = {{0, 0, 0}, {10, 20, 40}, {30, 50, 100}};
  ThreeKeys t(roots);
  MODEL_SetAnimation(model_, &t.anim, 0, 0);
  const float w = 27.0f / 53.0f;
  struct Case {
    int frame;
    float px, py, pz;
  } cases[] = {
      {0, 0, 0, 0},
      {26, 10 * 26.0f / 53, 20 * 26.0f / 53, 40 * 26.0f / 53},
      {1, 10 / 53.0f, 20 / 53.0f, 40 / 53.0f},
      {53, 10, 20, 40},
      {54, 10 + 20 / 53.0f, 20 + 30 / 53.0f, 40 + 60 / 53.0f},  // just past a key: the next segment
      {80, 10 + 20 * w, 20 + 30 * w, 40 + 60 * w},
      {105, 10 + 20 * 52 / 53.0f, 20 + 30 * 52 / 53.0f, 40 + 60 * 52 / 53.0f},
      {106, 30, 50, 100},
      {107, 30, 50, 100},
      {5000, 30, 50, 100},  // beyond the last key: the last key holds
      {INT32_MAX, 30, 50, 100},
      {-7, 0, 0, 0},        // before the first key: the first key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    MODEL_SetFrame(model_, c.frame);
    for (int mirrored = 0; mirrored < 2; ++mirrored) {
      MODEL_SetMirrored(model_, mirrored);
      float out[3] = {-1, -1, -1};
      EXPECT_EQ(MODEL_GetRootPosition(model_, out), 0);
      EXPECT_NEAR(out[0], (mirrored ? 0.09f : -0.09f) * c.px, 1e-4f);
      EXPECT_NEAR(out[1], 0.09f * c.pz, 1e-4f);
      EXPECT_NEAR(out[2], 0.09f * c.py, 1e-4f);
    }
    EXPECT_EQ(model_->currentFrame, c.frame);  // reading the root never moves the frame
  }

  MODEL_SetAnimation(model_, &t.anim, 0, 1);
  MODEL_SetFrame(model_, 80);
  float out[3] = {-1, -1, -1};
  MODEL_GetRootPosition(model_, out);
  EXPECT_EQ(out[0], 0.0f);
  EXPECT_EQ(out[1], 0.0f);
  EXPECT_EQ(out[2], 0.0f);

  MODEL_SetAnimation(model_, nullptr, 0, 0);
  out[0] = 5.0f;
  MODEL_GetRootPosition(model_, out);
  EXPECT_EQ(out[0], 5.0f);  // no animation: left as it was
}

// Between two keys the later one weighs (frame - its key's frame) / span,
// the very quotient, whether the keys are the usual 53 frames apart or not
// (a key file read whole spaces its keys evenly; a record built by hand need
// not).
TEST_F(AnimModels, EveryFrameBlendsByItsShareOfTheSpan) {
  const float roots[3][3] = {{1.5f, -2.25f, 3.0f}, {10.1f, 20.3f, 40.7f}, {30.9f, 50.2f, 100.6f}};
  for (int lastFrame : {106, 53 + 40, 53 + 61}) {
    SCOPED_TRACE(lastFrame);
    ThreeKeys t(roots);
    t.keys[2].frame = lastFrame;
    MODEL_SetAnimation(model_, &t.anim, 0, 0);
    for (int frame = 0; frame <= lastFrame; ++frame) {
      int seg = frame <= 53 ? 0 : 1;
      int from = t.keys[seg].frame, span = t.keys[seg + 1].frame - from;
      // The keys are found by index (53 frames a key): past frame 106 the
      // last key holds, wherever it sits.
      float w = frame > 106 ? 1.0f : static_cast<float>(frame - from) / static_cast<float>(span);
      float s = 1.0f - w;
      const AnimationKey& k0 = t.keys[seg];
      const AnimationKey& k1 = t.keys[seg + 1];
      float px = w * k1.x + s * k0.x, py = w * k1.y + s * k0.y, pz = w * k1.z + s * k0.z;
      MODEL_SetFrame(model_, frame);
      float out[3] = {-1, -1, -1};
      MODEL_GetRootPosition(model_, out);
      EXPECT_EQ(out[0], -0.09f * px) << frame;
      EXPECT_EQ(out[1], 0.09f * pz) << frame;
      EXPECT_EQ(out[2], 0.09f * py) << frame;
    }
  }
}

// The headless actor update reads the root offset with the length: the
// very numbers MODEL_GetRootPosition works out, on the first reading of a
// frame and on every later one, and they follow the keys when the root is
// moved.
TEST_F(AnimModels, RootTableReadsWhatTheKeysGive) {
  const float roots[3][3] = {{1.5f, -2.25f, 3.0f}, {10.1f, 20.3f, 40.7f}, {30.9f, 50.2f, 100.6f}};
  ThreeKeys t(roots);
  uint32_t handle = ANIM_RegisterHandle(&t.anim);
  MODEL_SetAnimation(model_, &t.anim, 0, 0);
  auto expectSameAtEveryFrame = [&](const char* when) {
    SCOPED_TRACE(when);
    for (int pass = 0; pass < 2; ++pass) {
      for (int frame : {-7, 0, 1, 26, 52, 53, 54, 80, 105, 106, 107, 5000}) {
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
          MODEL_SetFrame(model_, frame);
          MODEL_SetMirrored(model_, mirrored);
          float direct[3] = {-1, -1, -1}, table[3] = {-2, -2, -2};
          MODEL_GetRootPosition(model_, direct);
          EXPECT_EQ(MODEL_GetRootAndLength(model_, table), 106);
          for (int i = 0; i < 3; ++i) EXPECT_EQ(table[i], direct[i]) << frame << " " << mirrored << " " << i;
        }
      }
    }
  };
  expectSameAtEveryFrame("as loaded");
  ANIM_NormaliseRoot(&t.anim, 0);
  expectSameAtEveryFrame("root moved");
  MODEL_SetAnimation(model_, &t.anim, 0, 1);
  float off[3] = {-1, -1, -1};
  MODEL_GetRootAndLength(model_, off);
  EXPECT_EQ(off[0], 0.0f);
  EXPECT_EQ(off[2], 0.0f);
  MODEL_SetAnimation(model_, nullptr, 0, 0);
  EXPECT_EQ(MODEL_GetRootAndLength(model_, off), 0);  // no animation: no length
  ANIM_ReleaseHandle(handle);
}

TEST_F(AnimModels, OneKeyAnimationShowsItsKey) {
  PartRotation part{0, 0, 0, 1};
  AnimationKey key{0, 4, 5, 6, &part};
  Animation anim{1, 1, &key};
  MODEL_SetAnimation(model_, &anim, 0, 0);
  for (int frame : {0, 40, -3}) {
    MODEL_SetFrame(model_, frame);
    float out[3];
    MODEL_GetRootPosition(model_, out);
    EXPECT_NEAR(out[0], -0.36f, 1e-6f);
    MODEL_EvaluatePose(model_);
    EXPECT_EQ(model_->bones[0].m[12], 4.0f);
    EXPECT_EQ(model_->bones[0].m[14], 6.0f);
  }
}

// A three-part chain: part 0 the root, part 1 a child of 0 with its pivot
// 10 up, part 2 a child of 1 with its pivot 5 along x. Key 1 turns part 1
// a quarter about z; the others stay unturned.
class PoseChain : public AnimModels {
 protected:
  void SetUp() override {
    AnimModels::SetUp();
    const float roots[3][3] = {{0, 0, 0}, {53, 106, 20}, {106, 212, 0}};
    chain_ = new ThreeKeys(roots, 3);
    const float h = std::sqrt(0.5f);
    chain_->parts[1][1] = PartRotation{0, 0, h, h};
    chain_->parts[2][1] = PartRotation{0, 0, h, h};
    AnimSkeleton sk;
    std::memset(&sk, 0xFF, sizeof sk);  // every child -1
    sk.partCount = 3;
    sk.parent[0] = -1;
    sk.parent[1] = 0;
    sk.parent[2] = 1;
    sk.children[0][0] = 1;
    sk.children[1][0] = 2;
    sk.pivot[1] = Vec3{0, 0, 10};
    sk.pivot[2] = Vec3{5, 0, 0};
    MODEL_SetSkeleton(model_, &sk);
    MODEL_SetAnimation(model_, &chain_->anim, 0, 0);
  }
  void TearDown() override {
    delete chain_;
    AnimModels::TearDown();
  }
  ThreeKeys* chain_ = nullptr;
};

TEST_F(PoseChain, BetweenKeysTheChainComposesParentLast) {
  MODEL_SetFrame(model_, 20);
  for (float& e : model_->bones[3].m) e = 9.0f;
  MODEL_EvaluatePose(model_);
  const float t = 20.0f / 53.0f;
  // The normalised linear blend of identity and the quarter turn: angle
  // 2 atan(z / w) with z / w = t / (1 - t) scaled by sin/cos 45.
  const float h = std::sqrt(0.5f);
  const float angle = 2.0f * std::atan2(t * h, (1 - t) + t * h);
  const float c = std::cos(angle), s = std::sin(angle);
  const Mat4* b = model_->bones;
  // Root: the interpolated root position, no rotation.
  EXPECT_NEAR(b[0].m[12], 53 * t, 1e-4f);
  EXPECT_NEAR(b[0].m[13], 106 * t, 1e-4f);
  EXPECT_NEAR(b[0].m[14], 20 * t, 1e-4f);
  EXPECT_NEAR(b[0].m[0], 1.0f, 1e-6f);
  // Part 1: its own rotation, placed at root + pivot.
  EXPECT_NEAR(b[1].m[0], c, 1e-5f);
  EXPECT_NEAR(b[1].m[1], -s, 1e-5f);
  EXPECT_NEAR(b[1].m[4], s, 1e-5f);
  EXPECT_NEAR(b[1].m[12], 53 * t, 1e-4f);
  EXPECT_NEAR(b[1].m[14], 20 * t + 10, 1e-4f);
  // Part 2: its pivot turned by part 1 (row vectors: (5, 0, 0) x R1).
  EXPECT_NEAR(b[2].m[12], 53 * t + 5 * c, 1e-4f);
  EXPECT_NEAR(b[2].m[13], 106 * t - 5 * s, 1e-4f);
  EXPECT_NEAR(b[2].m[14], 20 * t + 10, 1e-4f);
  EXPECT_NEAR(b[2].m[1], -s, 1e-5f);  // and it inherits the turn
  for (float e : b[3].m) EXPECT_EQ(e, 0.0f);  // the matrix after the last part
}

TEST_F(PoseChain, RootMotionOffKeepsOnlyTheVerticalMotion) {
  MODEL_SetAnimation(model_, &chain_->anim, 0, 1);
  MODEL_SetFrame(model_, 53);
  MODEL_EvaluatePose(model_);
  EXPECT_EQ(model_->bones[0].m[12], 0.0f);
  EXPECT_EQ(model_->bones[0].m[13], 0.0f);
  EXPECT_NEAR(model_->bones[0].m[14], 20.0f, 1e-5f);
}

TEST_F(PoseChain, EvaluatesOncePerSlotOrFrameChange) {
  MODEL_SetFrame(model_, 30);
  MODEL_EvaluatePose(model_);
  model_->bones[0].m[12] = 1234.0f;
  MODEL_EvaluatePose(model_);
  EXPECT_EQ(model_->bones[0].m[12], 1234.0f);  // the cached pose stands
  MODEL_SetFrame(model_, 31);
  MODEL_EvaluatePose(model_);
  EXPECT_NE(model_->bones[0].m[12], 1234.0f);
  model_->bones[0].m[12] = 1234.0f;
  MODEL_SetAnimation(model_, &chain_->anim, 0, 0);  // setting an animation forces it
  MODEL_EvaluatePose(model_);
  EXPECT_NE(model_->bones[0].m[12], 1234.0f);
}

TEST_F(PoseChain, FramesOutsideTheKeys) {
  MODEL_SetFrame(model_, -20);
  MODEL_EvaluatePose(model_);
  EXPECT_EQ(model_->currentFrame, 0);  // snapped back to the first key
  EXPECT_EQ(model_->bones[0].m[12], 0.0f);
  MODEL_SetFrame(model_, 999);
  MODEL_EvaluatePose(model_);
  EXPECT_EQ(model_->currentFrame, 999);
  EXPECT_NEAR(model_->bones[0].m[12], 106.0f, 1e-5f);
  EXPECT_NEAR(model_->bones[0].m[13], 212.0f, 1e-5f);
}

TEST_F(PoseChain, BadHierarchiesAndMissingDataAreSurvived) {
  AnimSkeleton sk = model_->skeleton;
  sk.children[2][0] = 1;  // a loop back up the chain
  sk.children[1][1] = 77;
  sk.parent[2] = 50;
  MODEL_SetSkeleton(model_, &sk);
  MODEL_SetFrame(model_, 10);
  MODEL_EvaluatePose(model_);  // terminates, stays in bounds
  EXPECT_NEAR(model_->bones[2].m[12], 5.0f, 1e-5f);  // no valid parent: its own pivot

  MODEL_SetSkeleton(model_, nullptr);  // no skeleton: pivots at 0, no composition
  MODEL_SetFrame(model_, 11);
  MODEL_EvaluatePose(model_);
  EXPECT_EQ(model_->bones[2].m[12], 0.0f);

  Animation empty{0, 3, nullptr};
  MODEL_SetAnimation(model_, &empty, 0, 0);
  MODEL_EvaluatePose(model_);  // no keys: nothing to evaluate
  EXPECT_EQ(MODEL_SetAnimation(model_, &empty, 2, 0), 1);
}

// ---- Handles ----

TEST_F(AnimFiles, FreeingAnAnimationEmptiesTheModelsThatHoldIt) {
  std::string path = Write("four.anm", KeyframeBytes(4, 2));
  Animation* anim = nullptr;
  ASSERT_EQ(ANIM_Create(path.c_str(), &anim, -1, -1), 0);
  uint32_t handle = ANIM_RegisterHandle(anim);
  int32_t model = Anim_CreateModel();
  OBJ_SetModelAnim(model, handle, 0, 0);
  OBJ_SetModelFrame(model, 60);
  ANIM_Free(anim);
  EXPECT_EQ(ANIM_FromHandle(handle), nullptr);
  EXPECT_EQ(Anim_GetModel(model)->slots[0], nullptr);
  MODEL_EvaluatePose(Anim_GetModel(model));  // nothing dangling to read
  Anim_DestroyModel(model);
  EXPECT_EQ(Anim_GetModel(model), nullptr);
}

TEST(AnimModelPool, FullPoolAnswersNone) {
  Anim_DestroyAllModels();  // the pool as a fresh program has it, whatever ran before
  std::vector<int32_t> made;
  for (int i = 0; i < ANIM_MAX_MODELS; ++i) made.push_back(Anim_CreateModel());
  for (int32_t h : made) EXPECT_NE(h, -1);
  EXPECT_EQ(Anim_CreateModel(), -1);
  Anim_DestroyModel(made[3]);
  EXPECT_EQ(Anim_CreateModel(), made[3]);
  Anim_DestroyAllModels();
  EXPECT_EQ(Anim_GetModel(made[0]), nullptr);
}

}  // namespace
