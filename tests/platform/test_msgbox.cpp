#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <string>

namespace {
int Record(const char* text, const char* caption, int flags, void* user) {
  *static_cast<std::string*>(user) = std::string(caption) + "|" + text + "|" + std::to_string(flags);
  return MSGBOX_ANSWER_NO;
}
}  // namespace

TEST(MsgBox, PresenterSeesTheBoxAndHeadlessRunsLogIt) {
  std::string seen;
  MsgBox_SetPresenter(Record, &seen);
  EXPECT_EQ(MsgBox_Show("Remote player disconnected.", "Varnel 2000", MSGBOX_YESNO), MSGBOX_ANSWER_NO);
  EXPECT_EQ(seen, "Varnel 2000|Remote player disconnected.|4");
  MsgBox_SetPresenter(nullptr, nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(MsgBox_Show("CoInitialize Failed.", "Varnel 2000", MSGBOX_OK), MSGBOX_ANSWER_OK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Varnel 2000] CoInitialize Failed.\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(MsgBox_Show("Quit?", "Varnel 2000", MSGBOX_YESNO), MSGBOX_ANSWER_YES);
  EXPECT_EQ(MsgBox_Show("Replace it?", "Varnel 2000", MSGBOX_YESNOCANCEL), MSGBOX_ANSWER_YES);
  testing::internal::GetCapturedStderr();
}
