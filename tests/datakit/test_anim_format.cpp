/*
 * Writes animation files and animation lists with the datakit functions and loads them back
 * through the engine's own readers, so the two sides must agree on the layout. Sample makes key
 * data whose values reveal their key and part, which exposes any shifted or swapped read. The
 * fixture gives each test an empty search list, a temporary directory and a counter in place of
 * message boxes. Refusal tests cover input that the formats cannot hold.
 */
#include "datakit/anim_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/anim_db.h"
#include "core/animation.h"
#include "platform/msgbox.h"
#include "tests/support/tempdir.h"

namespace {

// Stands in for the real message box: it answers at once, so a test never waits, and adds one to
// the counter passed as user.
int CountBoxes(const char*, const char*, int, void* user) {
  ++*static_cast<int*>(user);
  return MSGBOX_ANSWER_OK;
}

// keys x parts of data where every value tells where it came from.
struct Sample {
  // Roots hold three floats per key; rotations hold four per part, all parts of one key together.
  // Key 2 has the root (3, -4.5, 102). data points into these vectors, so it is valid only while
  // this Sample lives unchanged.
  std::vector<float> roots, rotations;
  AnimFileData data;
  Sample(int keys, int parts) {
    for (int k = 0; k < keys; ++k) {
      roots.insert(roots.end(), {1.5f * k, -2.25f * k, 100.0f + k});
      for (int p = 0; p < parts; ++p) rotations.insert(rotations.end(), {0.1f * k, 0.01f * p, -0.5f, 0.75f});
    }
    // Taken after the loops because insert may move the vectors' storage.
    data = AnimFileData{keys, parts, roots.data(), rotations.data()};
  }
};

class AnimFormat : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDirs_ = g_SearchDirs;
    FILE_ClearSearchDirs();
    MsgBox_SetPresenter(CountBoxes, &boxes_);
  }
  void TearDown() override {
    AnimDB_Free();
    // The presenter holds the address of boxes_, so it must be removed before the fixture is
    // destroyed.
    MsgBox_SetPresenter(nullptr, nullptr);
    g_SearchDirs = savedDirs_;
  }
  TempDir dir_;
  SearchDirList savedDirs_;
  int boxes_ = 0;
};

TEST_F(AnimFormat, KeyframeFileRoundTrip) {
  for (int parts : {1, 17, 39}) {
    SCOPED_TRACE(parts);
    Sample s(12, parts);
    std::string path = dir_ / "sample.anm";
    ASSERT_EQ(Datakit_WriteAnimationFile(path.c_str(), &s.data), 1);
    std::string bytes = TempDir::ReadFile(path);
    // An 8-byte header, then for each key 20 bytes plus 16 per part, which is four floats. With 17
    // parts that makes 8 + 12 * 292 = 3512 bytes.
    ASSERT_EQ(bytes.size(), 8u + 12u * (20u + 16u * parts));
    // Both counts are single bytes, which is why the writer has to refuse 256.
    EXPECT_EQ(bytes[2], 12);
    EXPECT_EQ(bytes[3], parts);

    Animation* anim = nullptr;
    // -1 for both bounds loads every key.
    ASSERT_EQ(ANIM_Create(path.c_str(), &anim, -1, -1), 0);
    ASSERT_EQ(anim->keyCount, 12);
    ASSERT_EQ(anim->partCount, parts);
    for (int k = 0; k < 12; ++k) {
      EXPECT_EQ(anim->keys[k].x, s.roots[k * 3]);
      EXPECT_EQ(anim->keys[k].y, s.roots[k * 3 + 1]);
      EXPECT_EQ(anim->keys[k].z, s.roots[k * 3 + 2]);
      for (int p = 0; p < parts; ++p) {
        // For key 2, part 5 of 17 the offset is (2 * 17 + 5) * 4 = 156.
        const float* want = &s.rotations[(static_cast<size_t>(k) * parts + p) * 4];
        const PartRotation& got = anim->keys[k].parts[p];
        EXPECT_EQ(got.x, want[0]);
        EXPECT_EQ(got.y, want[1]);
        EXPECT_EQ(got.z, want[2]);
        EXPECT_EQ(got.w, want[3]);
      }
    }
    ANIM_Free(anim);
  }
  EXPECT_EQ(boxes_, 0);
}

TEST_F(AnimFormat, WriterRefusesWhatTheFormatCannotHold) {
  Sample s(2, 2);
  // The arrays hold just two keys of two parts, so the oversized counts must be refused before any
  // data is read.
  AnimFileData cases[] = {
      {256, 2, s.roots.data(), s.rotations.data()},
      {2, 256, s.roots.data(), s.rotations.data()},
      {-1, 2, s.roots.data(), s.rotations.data()},
      {2, 2, nullptr, s.rotations.data()},
      {2, 2, s.roots.data(), nullptr},
  };
  std::string path = dir_ / "bad.anm";
  for (const AnimFileData& c : cases) {
    EXPECT_EQ(AnimFormat_FormatFile(&c, nullptr, 0), 0u);
    EXPECT_EQ(Datakit_WriteAnimationFile(path.c_str(), &c), 0);
  }
  EXPECT_TRUE(TempDir::ReadFile(path).empty());
  char small[20];
  // Two keys of two parts need 8 + 2 * 52 = 112 bytes; a buffer that is too small gives 0, not a
  // partial result.
  EXPECT_EQ(AnimFormat_FormatFile(&s.data, small, sizeof small), 0u);
}

TEST_F(AnimFormat, ListRoundTripPlaysTheWantedKeys) {
  // One file of 8 keys; entries that want keys 0-3, 2-6 and all of them.
  Sample s(8, 1);
  ASSERT_EQ(Datakit_WriteAnimationFile((dir_ / "eight.anm").c_str(), &s.data), 1);
  struct Want {
    const char* name;
    int first, last;
  } wants[] = {{"Opening", 0, 3}, {"PBTMNDmiddle", 2, 6}, {"BSTPUPlate", 1, 6}};
  std::vector<AnimListRow> rows;
  for (const Want& w : wants) {
    // first and last are inclusive; the helpers turn them into the bounds the list stores.
    rows.push_back(AnimListRow{w.name, "eight.anm", AnimFormat_StartKeyFor(w.first),
                               AnimFormat_EndKeyFor(w.first, w.last)});
  }
  rows.push_back(AnimListRow{"Whole", "eight.anm", -1, -1});
  ASSERT_EQ(Datakit_WriteAnimList((dir_ / "RawAnimDB.vr").c_str(), rows.data(), static_cast<int>(rows.size())), 1);
  std::string text = TempDir::ReadFile(dir_ / "RawAnimDB.vr");
  EXPECT_NE(text.find("Whole eight.anm -1 -1\r\n"), std::string::npos);

  ASSERT_EQ(AnimDB_Load(dir_.path().c_str()), CAPI_RESULT_OK);
  ASSERT_EQ(g_AnimDB.count, 4);
  EXPECT_EQ(boxes_, 0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(wants[i].name);
    const Animation* anim = ANIM_FromHandle(g_AnimDB.entries[AnimDB_Find(wants[i].name)].handle);
    ASSERT_NE(anim, nullptr);
    // Keys 2 to 6 give five keys, and the first must have z = 102.
    ASSERT_EQ(anim->keyCount, wants[i].last - wants[i].first + 1);
    // z is never normalised: it names the file key read.
    for (int k = 0; k < anim->keyCount; ++k) EXPECT_EQ(anim->keys[k].z, 100.0f + wants[i].first + k);
  }
  // Entries keep the order of the rows, so index 3 is the row with -1 for both bounds.
  EXPECT_EQ(ANIM_FromHandle(g_AnimDB.entries[3].handle)->keyCount, 8);
}

TEST_F(AnimFormat, ListWriterRefusesWordsTheReaderWouldSplitOrSkip) {
  // The cases keep raw pointers into these strings, so both must outlive the table. 71 characters
  // is the longest name accepted.
  const std::string longName(72, 'n');
  const std::string longest(71, 'n');
  struct Case {
    const char* name;
    const char* file;
    int ok;
  } cases[] = {
      {longest.c_str(), "f.anm", 1}, {longName.c_str(), "f.anm", 0}, {"two words", "f.anm", 0},
      {"tab\tname", "f.anm", 0},     {"#comment", "f.anm", 0},       {"*end", "f.anm", 0},
      {"", "f.anm", 0},              {"n", "", 0},                   {"n", nullptr, 0},
      {"n", "line\r\nbreak", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnimListRow row{c.name, c.file, 0, 1};
    std::string path = dir_ / "list.vr";
    // An accepted case leaves a file behind, which would make a later refusal look like a
    // successful write.
    std::remove(path.c_str());
    EXPECT_EQ(Datakit_WriteAnimList(path.c_str(), &row, 1), c.ok);
    std::string text = TempDir::ReadFile(path);
    EXPECT_EQ(text.empty(), !c.ok);
    if (c.ok) {
      AnimList list;
      ASSERT_EQ(AnimList_Parse(text.data(), text.size(), &list), CAPI_RESULT_OK);
      ASSERT_EQ(list.count, 1);
      EXPECT_STREQ(list.entries[0].name, c.name);
    }
  }
  // A list holds at most 256 rows. With a null buffer the formatter only returns the size needed,
  // and 0 still means refusal.
  std::vector<AnimListRow> many(257, AnimListRow{"n", "f.anm", 0, 1});
  EXPECT_EQ(AnimFormat_FormatList(many.data(), 257, nullptr, 0), 0u);
  EXPECT_GT(AnimFormat_FormatList(many.data(), 256, nullptr, 0), 0u);
}

}  // namespace
