/*
 * Checks who answers a message box and how its text is broken into lines. With a presenter set,
 * the box goes to that callback and its return value is the answer. Without one, these boxes are
 * logged to stderr as "[caption] text" and answered by default: OK, or Yes where the box offers
 * it.
 */
#include "platform/msgbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Answers No because the default for a yes/no box is Yes, so a No can only come from here. user
// must point to a live string.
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
  // The presenter was given the address of the local string, so it is taken away before that
  // string ends.
  MsgBox_SetPresenter(nullptr, nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(MsgBox_Show("CoInitialize Failed.", "Varnel 2000", MSGBOX_OK), MSGBOX_ANSWER_OK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Varnel 2000] CoInitialize Failed.\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(MsgBox_Show("Quit?", "Varnel 2000", MSGBOX_YESNO), MSGBOX_ANSWER_YES);
  EXPECT_EQ(MsgBox_Show("Replace it?", "Varnel 2000", MSGBOX_YESNOCANCEL), MSGBOX_ANSWER_YES);
  testing::internal::GetCapturedStderr();
}

namespace {

// Lines longer than the window are broken: at blanks, after a separator of
// a long path, or where the line is full; nothing of the text is lost.
TEST(MsgBoxWrap, LinesFitTheColumnsAndKeepEveryCharacter) {
  const std::string cases[] = {
      "PLOVAGameEngineCreateAll failed!\n\nArt/Animations/models/pit1.mdl: the model holds no vertex or no polygon "
      "(an empty or zero-filled file)",
      "Stats/Rom/Demo/" + std::string(40, 'x') + "/" + std::string(40, 'y') + "/SeasonFile.vr: cut short",
      std::string(150, 'z'),
      "short",
      "",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    // Twice the length plus the terminator leaves room for a break after every character.
    std::vector<char> out(text.size() * 2 + 1);
    MsgBox_Wrap(text.c_str(), 30, out.data(), out.size());
    const std::string wrapped = out.data();
    size_t start = 0;
    for (size_t end; (end = wrapped.find('\n', start)) != std::string::npos; start = end + 1)
      EXPECT_LE(end - start, 30u) << wrapped;
    // The last line has no newline to end it, so the loop above does not measure it.
    EXPECT_LE(wrapped.size() - start, 30u) << wrapped;
    // Wrapping may turn a blank into a newline, so both are left out of the comparison; everything
    // else must match in order.
    std::string kept, given;
    for (char c : wrapped)
      if (c != '\n' && c != ' ') kept += c;
    for (char c : text)
      if (c != '\n' && c != ' ') given += c;
    EXPECT_EQ(kept, given);
  }
  char out[64];
  // "three four" is 10 characters, one over the limit of 9, so it is split.
  MsgBox_Wrap("one two three four", 9, out, sizeof out);
  EXPECT_STREQ(out, "one two\nthree\nfour");
  // The whole path is 28 characters; the break comes after the last slash that fits, and the slash
  // stays on the 15-character first line.
  MsgBox_Wrap("Stats/Rom/Demo/SeasonFile.vr", 20, out, sizeof out);
  EXPECT_STREQ(out, "Stats/Rom/Demo/\nSeasonFile.vr");
}

}  // namespace
