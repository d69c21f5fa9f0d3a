/*
 * Keeps one log of the calls that fake module entries receive and runs tables of calls against it.
 * A check clears the log, makes a row's call and compares what arrived with what the row promises.
 * The log and g_Flow are shared by all tests, so a saved state object brackets each use.
 */
#include "seam_calls.h"

#include <set>
#include <utility>

std::ostream& operator<<(std::ostream& out, const SeamCall& call) {
  out << call.name << "(";
  for (size_t i = 0; i < call.args.size(); ++i) out << (i > 0 ? ", " : "") << call.args[i];
  for (size_t i = 0; i < call.texts.size(); ++i) {
    // A text needs a comma if an argument or another text precedes it: one argument 1 and one text
    // a print as (1, "a").
    out << (i > 0 || !call.args.empty() ? ", " : "") << '"' << call.texts[i] << '"';
  }
  return out << ")";
}

std::vector<SeamCall>& SeamCalls() {
  static std::vector<SeamCall> calls;
  return calls;
}

void SeamCalls_Record(const char* name, std::vector<double> args, std::vector<std::string> texts) {
  SeamCalls().push_back({name, std::move(args), std::move(texts)});
}

void SeamRows_CallAll(const std::vector<SeamRow>& rows) {
  SeamCalls().clear();
  for (const SeamRow& row : rows) row.call();
}

void SeamRows_ExpectForwarded(const std::vector<SeamRow>& rows) {
  std::set<std::string> names;
  for (const SeamRow& row : rows) {
    SeamCalls().clear();
    row.call();
    // Comparing the whole log catches a missing call, a doubled one and one sent to the wrong
    // entry.
    const std::vector<SeamCall> expected = {{row.name, row.args, row.texts}};
    EXPECT_EQ(SeamCalls(), expected) << row.name;
    EXPECT_TRUE(names.insert(row.name).second) << row.name << " has two rows";
  }
}

void SeamRows_ExpectHeardOnlyWhenShown(const std::vector<SeamRow>& rows) {
  g_Flow.headless = 1;
  for (const SeamRow& row : rows) {
    SeamCalls().clear();
    row.call();
    EXPECT_TRUE(SeamCalls().empty()) << row.name << " headless";
  }
  g_Flow.headless = 0;
  SeamRows_ExpectForwarded(rows);
}

SeamStateSaved::SeamStateSaved() : savedFlow_(g_Flow) { SeamCalls().clear(); }

SeamStateSaved::~SeamStateSaved() {
  g_Flow = savedFlow_;
  SeamCalls().clear();
}

void SeamTest::SetHeadless(int headless) { g_Flow.headless = headless; }
