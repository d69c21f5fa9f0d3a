// What the fake module tables of the seam tests receive: every fake entry
// records its name and arguments in one log, so a test can tell which calls
// were forwarded to the module and which stayed with the stand-in. Also the
// checks a table of calls is put through, and what keeps the flow's globals
// and the log as every test found them, whatever order the tests run in.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/flow.h"

struct SeamCall {
  std::string name;
  std::vector<double> args = {};
  std::vector<std::string> texts = {};  // the string arguments, in order
  bool operator==(const SeamCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SeamCall& call);

// The calls recorded since the log was last cleared.
std::vector<SeamCall>& SeamCalls();
void SeamCalls_Record(const char* name, std::vector<double> args = {}, std::vector<std::string> texts = {});

// One call the game makes through a seam and what the module's entry must
// receive for it.
struct SeamRow {
  const char* name;
  void (*call)();
  std::vector<double> args;
  std::vector<std::string> texts = {};
};

// Runs every row's call with the log cleared first; the log then holds what
// reached the fake table.
void SeamRows_CallAll(const std::vector<SeamRow>& rows);
// Each row's call, made alone, reaches its own entry once with its
// arguments; and the rows name distinct entries.
void SeamRows_ExpectForwarded(const std::vector<SeamRow>& rows);
// Headless no row's call reaches an entry; in a shown game each reaches its
// own (SeamRows_ExpectForwarded). Leaves the game shown.
void SeamRows_ExpectHeardOnlyWhenShown(const std::vector<SeamRow>& rows);

// Saves the flow's globals (the headless flag above all) and empties the
// call log when it is made; puts both back when it goes. SeamTest holds one;
// a fixture that derives from another fixture holds its own as a member.
class SeamStateSaved {
 public:
  SeamStateSaved();
  ~SeamStateSaved();
  SeamStateSaved(const SeamStateSaved&) = delete;
  SeamStateSaved& operator=(const SeamStateSaved&) = delete;

 private:
  FlowGlobals savedFlow_;
};

// The fixture of a seam test; a test of a module uninstalls its table in
// its own TearDown.
class SeamTest : public ::testing::Test {
 protected:
  // headless 1: the game runs alone; 0: it is shown.
  static void SetHeadless(int headless);

 private:
  SeamStateSaved saved_;
};
