#include "core/load_error.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The load error is shown as one line in a terminal or a box: the names a
// damaged file gives it are escaped, and the file is named plainly.
TEST(LoadErrorLine, NamesAreEscapedAndPathsHaveOneSeparator) {
  struct Case {
    const char* file;
    const char* reason;
    const char* line;
  } cases[] = {
      {"Stats//Rom//Sched162.vr", "cut short", "Stats/Rom/Sched162.vr: cut short"},
      {"STATS\\Names.txt", "missing", "STATS/Names.txt: missing"},
      {"Art/Animations/\x1b]0;x\x07.anm", "missing", "Art/Animations/\\x1B]0;x\\x07.anm: missing"},
      {"", "two\nlines", "two\\x0Alines"},
      {"a.vr", "name \xff\xfe here", "a.vr: name \\xFF\\xFE here"},
      {"Joueurs/Équipe.vr", "UTF-8 stays", "Joueurs/Équipe.vr: UTF-8 stays"},
      {"a.vr", "cut \xc3", "a.vr: cut \\xC3"},  // a sequence cut short is not UTF-8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LoadError_Clear();
    LoadError_Set(c.file, "%s", c.reason);
    EXPECT_STREQ(LoadError_Text(), c.line);
  }
  LoadError_Clear();
}

TEST(LoadErrorLine, ALongLineEndsInAnEllipsisWithinItsBuffer) {
  const std::string name(1000, '\x01');
  char out[64];
  LoadError_EscapeLine(name.c_str(), out, sizeof out);
  const std::string line = out;
  EXPECT_LT(line.size(), sizeof out);
  EXPECT_EQ(line.substr(line.size() - 3), "...");
  EXPECT_EQ(line.rfind("\\x01\\x01", 0), 0u);
  LoadError_Clear();
  LoadError_Set(name.c_str(), "x");
  EXPECT_LT(std::string(LoadError_Text()).size(), static_cast<size_t>(LOAD_ERROR_CHARS));
  LoadError_Clear();
}

}  // namespace
