// The program's check of the files every game reads, before a game starts:
// a damaged one is refused with the same "file: reason" line the runner
// prints, shown in a message box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine_frame.h"
#include "core/actor_task_file.h"
#include "core/anim_db.h"
#include "platform/msgbox.h"
#include "tests/support/game_kit.h"

namespace {

// Lets the plain function Record reach the running test's boxes_; it is set only between SetUp and
// TearDown.
std::vector<std::string>* s_boxes = nullptr;

// Stands in for the message box: keeps the text and answers OK at once, so no test waits for a
// user.
int Record(const char* text, const char*, int, void*) {
  s_boxes->push_back(text);
  return MSGBOX_ANSWER_OK;
}

class GameFiles : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GameKit_Enter(&kit_), 1);
    AnimDB_Free();
    s_boxes = &boxes_;
    MsgBox_SetPresenter(Record, nullptr);
  }
  void TearDown() override {
    // The presenter goes first, because Record would write through s_boxes, which is cleared next.
    MsgBox_SetPresenter(nullptr, nullptr);
    s_boxes = nullptr;
    AnimDB_Free();
    ActorTask_ResetTable();
    GameKit_Leave(&kit_);
  }
  GameKitFolder kit_;
  std::vector<std::string> boxes_;
};

TEST_F(GameFiles, SoundFilesShowNothing) {
  EXPECT_EQ(Engine_CheckGameFiles(), 1);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(GameFiles, ADamagedFileIsShownAndRefused) {
  struct Case {
    const char* file;
    const char* text;
    // Only the start of the expected message; the last case leaves the reason after the colon
    // open.
    const char* shown;
  } cases[] = {
      {ACTOR_TASK_FILE, "", "Art/Animations/ActorTasks.vr: the file is empty"},
      {ACTOR_TASK_FILE, "Stand Cycle - 1\n", "Art/Animations/ActorTasks.vr: the file holds 1 of the 236 tasks"},
      {ACTOR_TASK_FILE, "Stand Cycle - 2\x01\n", "Art/Animations/ActorTasks.vr: line 1: bad rate \"2\\x01\""},  // shown escaped
      {"tune.txt", "rookie\nhuman slowest runner speed: nan\npro\nallstar\nmvp\n", "tune.txt: human slowest runner speed nan is outside"},
      {"Art/Animations/RawAnimDB.vr", "", "Art/Animations/RawAnimDB.vr: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const std::string path = kit_.kit->path() + "/" + c.file;
    // Kept to be written back at the end of the case, so that just one file is damaged at a time.
    const std::string good = TempDir::ReadFile(path);
    kit_.kit->WriteFile(c.file, c.text);
    AnimDB_Free();
    boxes_.clear();
    EXPECT_EQ(Engine_CheckGameFiles(), 0);
    // Exactly one box per refusal; the assertion also guards the boxes_[0] below.
    ASSERT_EQ(boxes_.size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(boxes_[0].rfind(c.shown, 0), 0u) << boxes_[0];
    kit_.kit->WriteFile(c.file, good);
  }
  // With every file restored the check must pass again, so a refusal may not leave anything behind
  // that spoils a later check.
  AnimDB_Free();
  boxes_.clear();
  EXPECT_EQ(Engine_CheckGameFiles(), 1);
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace
