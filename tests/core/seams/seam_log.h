// What the seam tests share: the log that a fake module's entries write
// their calls to, the checks that a table of entries is only heard in a
// shown game and that null entries are never heard, and a fixture member
// that leaves the headless switch and the log as it found them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow.h"

namespace seamtest {

// The calls the fake entries received, oldest first.
inline std::vector<std::string> calls;

inline void Log(const std::string& call) { calls.push_back(call); }

// One public function of a module and the name its fake entry logs.
struct Entry {
  const char* name;
  void (*call)();
};

// With the fake table installed: each function called headless reaches no
// entry, called in a shown game it reaches its own entry exactly once.
inline void ExpectHeardOnlyWhenShown(const Entry* entries, size_t count) {
  for (size_t i = 0; i < count; i++) {
    const Entry& e = entries[i];
    g_Flow.headless = 1;
    calls.clear();
    e.call();
    EXPECT_TRUE(calls.empty()) << e.name << " headless";
    g_Flow.headless = 0;
    e.call();
    EXPECT_EQ(calls, std::vector<std::string>{e.name}) << e.name << " shown";
  }
}

// With a table of null entries installed: no function reaches an entry.
inline void ExpectNullEntriesUnheard(const Entry* entries, size_t count) {
  g_Flow.headless = 0;
  calls.clear();
  for (size_t i = 0; i < count; i++) entries[i].call();
  EXPECT_TRUE(calls.empty());
}

// A fixture member: saves the headless switch and empties the log, and
// puts both back when the test is over, whatever order the tests run in.
class HeadlessSaved {
 public:
  HeadlessSaved() : saved_(g_Flow.headless) { calls.clear(); }
  ~HeadlessSaved() {
    g_Flow.headless = saved_;
    calls.clear();
  }
  HeadlessSaved(const HeadlessSaved&) = delete;
  HeadlessSaved& operator=(const HeadlessSaved&) = delete;

 private:
  int saved_;
};

}  // namespace seamtest
