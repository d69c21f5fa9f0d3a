// What the fake module tables of the seam tests receive: every fake entry
// records its name and arguments in one log, so a test can tell which calls
// were forwarded to the module and which stayed with the stand-in.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/flow.h"

struct SeamCall {
  std::string name;
  std::vector<double> args;
  bool operator==(const SeamCall&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SeamCall& call);

// The calls recorded since the log was last cleared.
std::vector<SeamCall>& SeamCalls();
void SeamCalls_Record(const char* name, std::vector<double> args = {});

// One call the game makes through a seam and what the module's entry must
// receive for it.
struct SeamRow {
  const char* name;
  void (*call)();
  std::vector<double> args;
};

// Runs every row's call with the log cleared first; the log then holds what
// reached the fake table.
void SeamRows_CallAll(const std::vector<SeamRow>& rows);
// Each row's call, made alone, reaches its own entry once with its
// arguments; and the rows name distinct entries.
void SeamRows_ExpectForwarded(const std::vector<SeamRow>& rows);

// Keeps the flow's globals (the headless flag above all) and the call log as
// every test found them; a test of a module uninstalls its table in its own
// TearDown.
class SeamTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // headless 1: the game runs alone; 0: it is shown.
  static void SetHeadless(int headless);

 private:
  FlowGlobals savedFlow_ = {};
};
