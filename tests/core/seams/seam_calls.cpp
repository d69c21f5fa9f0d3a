#include "seam_calls.h"

#include <set>

std::ostream& operator<<(std::ostream& out, const SeamCall& call) {
  out << call.name << "(";
  for (size_t i = 0; i < call.args.size(); ++i) out << (i > 0 ? ", " : "") << call.args[i];
  return out << ")";
}

std::vector<SeamCall>& SeamCalls() {
  static std::vector<SeamCall> calls;
  return calls;
}

void SeamCalls_Record(const char* name, std::vector<double> args) { SeamCalls().push_back({name, std::move(args)}); }

void SeamRows_CallAll(const std::vector<SeamRow>& rows) {
  SeamCalls().clear();
  for (const SeamRow& row : rows) row.call();
}

void SeamRows_ExpectForwarded(const std::vector<SeamRow>& rows) {
  std::set<std::string> names;
  for (const SeamRow& row : rows) {
    SeamCalls().clear();
    row.call();
    const std::vector<SeamCall> expected = {{row.name, row.args}};
    EXPECT_EQ(SeamCalls(), expected) << row.name;
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " has two rows";
  }
}

void SeamTest::SetUp() {
  savedFlow_ = g_Flow;
  SeamCalls().clear();
}

void SeamTest::TearDown() {
  g_Flow = savedFlow_;
  SeamCalls().clear();
}

void SeamTest::SetHeadless(int headless) { g_Flow.headless = headless; }
