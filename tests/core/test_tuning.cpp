/*
 * Checks how a tuning record is filled: the defaults of a difficulty level come first, then the
 * keyword and value lines of tune.txt are laid over them. The tests go from single pieces (field
 * numbers, default tables, the keyword reader, the value reader) to whole files read through the
 * TuningFile fixture. Most whole-file tests build the expected record from the defaults plus the
 * few fields the file should change, and compare it byte for byte, so a stray write to another
 * field fails too. The debug sink, the search directories and the load error are global state, so
 * tests set or clear them before a read and the fixture restores the first two.
 */
#include "core/tuning.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/load_error.h"
#include "platform/debug.h"
#include "tests/support/tempdir.h"

namespace {

// The user pointer is the string given to Debug_SetSink. Texts are appended, so a comparison with
// == covers everything traced since the string was last cleared, not just the latest message.
void CaptureTrace(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

std::string WithCrlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The record starts uninitialised, so the byte comparisons hold only if Tuning_SetDefaults fills
// all of it.
TuningRecord Defaults(int difficulty) {
  TuningRecord record;
  Tuning_SetDefaults(&record, difficulty);
  return record;
}

// Compares bytes, not numbers: 0.0f and -0.0f count as different, and any padding would count as
// well.
bool SameRecord(const TuningRecord& a, const TuningRecord& b) { return memcmp(&a, &b, sizeof a) == 0; }

// Each test reads "tune.txt" from a fresh scratch folder made current, with
// no search directories, and captures the trace.
class TuningFile : public ::testing::Test {
 protected:
  // The directory list is global and is copied before it is cleared, so that TearDown can give
  // later tests the list they would have had.
  void SetUp() override {
    savedDirs_ = g_SearchDirs;
    FILE_ClearSearchDirs();
    scratch_.Enter();
    dir_ = scratch_.path();
    Debug_SetSink(CaptureTrace, &trace_);
  }

  void TearDown() override {
    // The sink holds a pointer to trace_, which dies with the fixture, so it must be taken out
    // here.
    Debug_SetSink(nullptr, nullptr);
    g_SearchDirs = savedDirs_;
  }

  void Write(const std::string& text) { scratch_.WriteFile("tune.txt", text); }

  // Starts from garbage so that a reader which skipped the defaults shows.
  TuningRecord Read(int difficulty) {
    TuningRecord record;
    memset(&record, 0xAB, sizeof record);
    Tuning_ReadFile(&record, difficulty);
    return record;
  }

  std::string trace_;
  std::string dir_;

 private:
  TempDir scratch_;
  SearchDirList savedDirs_;
};

// This text ends in a line end and the two value texts below do not. Tests compare whole traces
// with the value texts, so the difference matters.
const char kKeywordLimitTrace[] = "ERROR: Tuning_ReadKeyword hit count limit\n";
const char kValueLimitTrace[] = "ERROR: Tuning_ReadValue hit count limit";
const char kNoValueTrace[] = "ERROR: Tuning_ReadValue unable to find value";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

// Fields are addressed by number, and arrays take consecutive numbers: 25 to 34 are
// pitchSpeedRatio[0] to [9], so 34 must arrive in the last element. Renumbering or reordering
// members breaks this mapping.
TEST(TuningRecordLayout, FieldsByNumberReachTheNamedMembers) {
  TuningRecord record = {};
  Tuning_SetFloat(&record, 17, 4.25f);
  Tuning_SetFloat(&record, 25, 0.5f);
  Tuning_SetFloat(&record, 34, 0.25f);
  Tuning_SetFloat(&record, 47, 0.125f);
  Tuning_SetFloat(&record, 53, 81.0f);
  Tuning_SetInt(&record, TUNING_FIELD_AUTOSUB, 1);
  EXPECT_EQ(record.catchRadius, 4.25f);
  EXPECT_EQ(record.pitchSpeedRatio[0], 0.5f);
  EXPECT_EQ(record.pitchSpeedRatio[9], 0.25f);
  EXPECT_EQ(record.gamePaceCcPitcherTime[2], 0.125f);
  EXPECT_EQ(record.relayManMinDistThrowToRelay, 81.0f);
  EXPECT_EQ(record.autosub, 1);

  // Wrong kinds and numbers out of range write nothing and read 0.
  TuningRecord before = record;
  Tuning_SetFloat(&record, TUNING_FIELD_DEBUG_TEXT, 3.0f);
  Tuning_SetInt(&record, 17, 3);
  Tuning_SetFloat(&record, -1, 3.0f);
  Tuning_SetFloat(&record, TUNING_FIELD_COUNT, 3.0f);
  EXPECT_TRUE(SameRecord(record, before));
  EXPECT_EQ(Tuning_GetFloat(&record, TUNING_FIELD_COUNT), 0.0f);
  EXPECT_EQ(Tuning_GetInt(&record, 17), 0);
}

// The values are compared exactly, without a tolerance. The third pitch speed ratio differs for
// MVP (0.69 against 0.6), while the first is 0.7 at every level.
TEST(TuningDefaults, AnchorValuesOfEachLevel) {
  struct Case {
    int difficulty;
    float catchRadius, baseContact, computerFastestRunner, fuzzyLow, pitchCurve;
  };
  const Case cases[] = {
      {TUNING_ROOKIE, 6.0f, 1.0f, 25.0f, -1.5f, 0.6f},
      {TUNING_PRO, 5.0f, 0.65f, 26.0f, -1.0f, 0.6f},
      {TUNING_ALLSTAR, 5.0f, 0.45f, 26.0f, -0.75f, 0.6f},
      {TUNING_MVP, 4.0f, 0.15f, 27.0f, 0.0f, 0.69f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    TuningRecord r = Defaults(c.difficulty);
    EXPECT_EQ(r.catchRadius, c.catchRadius);
    EXPECT_EQ(r.baseContact, c.baseContact);
    EXPECT_EQ(r.computerFastestRunnerSpeed, c.computerFastestRunner);
    EXPECT_EQ(r.computerRunnerFuzzyTimeLow, c.fuzzyLow);
    EXPECT_EQ(r.pitchSpeedRatio[2], c.pitchCurve);
    EXPECT_EQ(r.pitchSpeedRatio[0], 0.7f);
    EXPECT_EQ(r.debugText, 0);
    EXPECT_EQ(r.autosub, 0);
    EXPECT_EQ(r.relayManMinDistToTarget, 250.0f);
    // The bit pattern is compared instead of a decimal literal, so a default that is off in its
    // last bit is noticed.
    uint32_t bits;
    memcpy(&bits, &r.balksOnPickoffPercent, 4);
    EXPECT_EQ(bits, 0x3A8D6B74u);
  }
  // Any other difficulty gets the pro defaults.
  EXPECT_TRUE(SameRecord(Defaults(-1), Defaults(TUNING_PRO)));
  EXPECT_TRUE(SameRecord(Defaults(4), Defaults(TUNING_PRO)));
  // Guards the two checks above: they would prove nothing if all levels shared one set of
  // defaults.
  EXPECT_FALSE(SameRecord(Defaults(TUNING_ROOKIE), Defaults(TUNING_PRO)));
}

TEST(TuningKeywords, TableCoversEveryFieldButPitchTypeZero) {
  ASSERT_EQ(Tuning_KeywordCount(), TUNING_FIELD_COUNT - 1);
  // Counting the hits per field finds both a field without a keyword and one named twice, which
  // the keyword count alone would not tell apart.
  std::vector<int> seen(TUNING_FIELD_COUNT, 0);
  for (int i = 0; i < Tuning_KeywordCount(); ++i) {
    int field = Tuning_KeywordField(i);
    ASSERT_GE(field, 0);
    ASSERT_LT(field, TUNING_FIELD_COUNT);
    seen[field]++;
    EXPECT_EQ(Tuning_FindKeyword(Tuning_KeywordText(i)), field);
  }
  // Field 25 is pitchSpeedRatio[0]. No keyword names it, so a file cannot change it and it keeps
  // its default of 0.7.
  for (int field = 0; field < TUNING_FIELD_COUNT; ++field) EXPECT_EQ(seen[field], field == 25 ? 0 : 1) << field;
  EXPECT_EQ(Tuning_KeywordText(-1), nullptr);
  EXPECT_EQ(Tuning_KeywordField(Tuning_KeywordCount()), -1);
  EXPECT_EQ(Tuning_FindKeyword("Catch Radius"), -1);  // the reader lower-cases first
}

// A keyword ends at a colon, a line feed or a carriage return with line feed, and just one such
// terminator is consumed. That is why "mvp:\r\nx" leaves the carriage return as the next character
// while "mvp\r\nx" leaves the x. The longest keyword has 98 characters; the 99th makes the read
// fail, even when a line end would follow it.
TEST(TuningReadKeyword, TerminatorsCaseAndTrimming) {
  struct Case {
    std::string input;
    int result;
    std::string keyword;
    int nextChar;  // what the file holds after the keyword
  };
  const Case cases[] = {
      {"Catch Radius:5", 1, "catch radius", '5'},
      {"catch radius \t :5", 1, "catch radius", '5'},
      {"catch radius  \n7", 1, "catch radius", '7'},
      {"mvp\r\nx", 1, "mvp", 'x'},
      {"mvp:\r\nx", 1, "mvp", '\r'},
      {"   \nx", 1, "", 'x'},
      {"\nx", 1, "", 'x'},
      {":x", 1, "", 'x'},
      {"a\rb\n", 1, "a\rb", EOF},  // a lone carriage return is an ordinary character
      {"catch radius", 0, "", EOF},  // the end of the file before a terminator
      {"", 0, "", EOF},
      {std::string(98, 'k') + "\n", 1, std::string(98, 'k'), EOF},
      {std::string(98, 'k') + "\r\n", 1, std::string(98, 'k'), EOF},
      {std::string(98, 'k') + ":", 1, std::string(98, 'k'), EOF},
      {std::string(99, 'k') + "\n", 0, "", 'k'},
      {std::string(500, 'k'), 0, "", 'k'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    FILE* file = tmpfile();
    ASSERT_NE(file, nullptr);
    fwrite(c.input.data(), 1, c.input.size(), file);
    // Switching a stream from writing to reading needs a repositioning call in between; it also
    // puts the reader at the start.
    rewind(file);
    // A heap buffer of exactly the documented size, so an overrun shows under the sanitizer.
    char* buffer = new char[TUNING_KEYWORD_CHARS];
    std::string trace;
    Debug_SetSink(CaptureTrace, &trace);
    int result = Tuning_ReadKeyword(file, buffer);
    Debug_SetSink(nullptr, nullptr);
    EXPECT_EQ(result, c.result);
    // After a failed read the buffer contents are not part of the contract, so they are not looked
    // at.
    if (c.result == 1) {
      EXPECT_EQ(std::string(buffer), c.keyword);
    }
    // The limit trace belongs to overlong input only. "catch radius" without a terminator also
    // returns 0, but has 12 characters and must stay silent; 98 characters plus a CRLF make 100,
    // but succeed, so no trace is expected there either.
    EXPECT_EQ(Contains(trace, kKeywordLimitTrace), c.input.size() > 99 && c.result == 0);
    // A 'k' in the table means that the position is not checked: where the reader stops inside an
    // overlong keyword is left open.
    if (c.nextChar != 'k') {
      EXPECT_EQ(fgetc(file), c.nextChar);
    }
    delete[] buffer;
    fclose(file);
  }
}

// The whole line is taken as the value, so text after a blank is ignored ("-2E1 feet" gives -20),
// but text glued to the number refuses it. A line without a number is still consumed, so the next
// character is the x. An overlong line is not: with 999 characters before it, the line feed is
// still unread.
TEST(TuningReadValue, LineEndsNumbersAndLimit) {
  struct Case {
    std::string input;
    int result;
    float value;
    int nextChar;
  };
  const Case cases[] = {
      {" 4.5\nx", 1, 4.5f, 'x'},
      {"4.5\r\nx", 1, 4.5f, 'x'},
      {"\t -2E1 feet\nx", 1, -20.0f, 'x'},
      {".5", 1, 0.5f, EOF},  // the end of the file ends the line
      {"7" + std::string(997, ' ') + "\nx", 1, 7.0f, 'x'},        // 998 characters
      {"7" + std::string(997, ' ') + "\r\nx", 1, 7.0f, 'x'},      // the line end is not counted
      {"7" + std::string(998, ' ') + "\nx", 0, 0.0f, '\n'},        // 999 characters
      {"abc\nx", 0, 0.0f, 'x'},
      {"6abc\nx", 0, 0.0f, 'x'},   // a number must end at a blank or the line end
      {"6.5.1\nx", 0, 0.0f, 'x'},
      {"6\tabc\nx", 1, 6.0f, 'x'},
      {"\nx", 0, 0.0f, 'x'},
      {"", 0, 0.0f, EOF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 20));
    FILE* file = tmpfile();
    ASSERT_NE(file, nullptr);
    fwrite(c.input.data(), 1, c.input.size(), file);
    rewind(file);
    char* buffer = new char[TUNING_VALUE_CHARS];
    // No case expects -99, so a reader that reports success without storing a value is caught.
    float value = -99.0f;
    std::string trace;
    Debug_SetSink(CaptureTrace, &trace);
    int result = Tuning_ReadValue(file, buffer, &value);
    Debug_SetSink(nullptr, nullptr);
    EXPECT_EQ(result, c.result);
    if (c.result == 1) {
      EXPECT_EQ(value, c.value);
      EXPECT_EQ(trace, "");
    } else {
      // A failure must give exactly one of the two messages and nothing else, since the whole
      // captured text is compared.
      EXPECT_TRUE(trace == kValueLimitTrace || trace == kNoValueTrace) << trace;
    }
    EXPECT_EQ(fgetc(file), c.nextChar);
    delete[] buffer;
    fclose(file);
  }
}

// Lines before the first header apply to every level, those after a header to that level alone.
// MVP therefore reads 5 and then 4.5, while the other three levels keep 5.
TEST_F(TuningFile, GlobalValueThenMvpSection) {
  Write("catch radius: 5\nmvp\nCatch Radius: 4.5\nrookie\npro\nallstar\n");
  for (int d = TUNING_ROOKIE; d <= TUNING_MVP; ++d) {
    SCOPED_TRACE(d);
    TuningRecord expected = Defaults(d);
    expected.catchRadius = d == TUNING_MVP ? 4.5f : 5.0f;
    EXPECT_TRUE(SameRecord(Read(d), expected));
  }
  EXPECT_EQ(trace_, "");
}

// A section may come twice: rookie first gets 10 and later 20, and the later value stands. The
// sections are out of level order on purpose, so their position in the file cannot be what selects
// them.
TEST_F(TuningFile, EachHeaderSelectsItsLevelAndTheLastAssignmentWins) {
  Write(
      "park effects: 1\n"
      "allstar\ncatch radius: 12\n"
      "rookie\ncatch radius: 10\n"
      "mvp\ncatch radius: 13\n"
      "pro\ncatch radius: 11\n"
      "rookie\ncatch radius: 20\nbase contact: 0.125\n");
  // Indexed by difficulty, which relies on the level constants running from 0 to 3 as rookie, pro,
  // allstar, mvp.
  const float radius[4] = {20.0f, 11.0f, 12.0f, 13.0f};
  for (int d = TUNING_ROOKIE; d <= TUNING_MVP; ++d) {
    SCOPED_TRACE(d);
    TuningRecord expected = Defaults(d);
    expected.parkEffects = 1.0f;
    expected.catchRadius = radius[d];
    if (d == TUNING_ROOKIE) expected.baseContact = 0.125f;
    EXPECT_TRUE(SameRecord(Read(d), expected));
  }
}

TEST_F(TuningFile, KeywordsReachTheirFields) {
  // Each value lies inside its field's range and differs from every default.
  struct Case {
    const char* keyword;
    float TuningRecord::*member;
    float value;
  };
  const Case cases[] = {
      {"human slowest runner speed", &TuningRecord::humanSlowestRunnerSpeed, 30.5f},
      {"human fastest runner speed", &TuningRecord::humanFastestRunnerSpeed, 32.0f},  // spans stay sound
      {"bat max height zones", &TuningRecord::batMaxHeightZones, 4.75f},
      {"computer fastest fielder speed", &TuningRecord::computerFastestFielderSpeed, 31.0f},
      {"computer max throw velocity", &TuningRecord::computerMaxThrowVelocity, 92.0f},
      {"bat max good height zones", &TuningRecord::batMaxGoodHeightZones, 4.5f},
      {"delay out of batters box", &TuningRecord::delayOutOfBattersBox, 2.25f},
      {"computer runner fuzzy time low", &TuningRecord::computerRunnerFuzzyTimeLow, -2.5f},
      {"passed ball percent", &TuningRecord::passedBallPercent, 0.375f},
      {"balks on pickoff percent", &TuningRecord::balksOnPickoffPercent, 0.0625f},
      {"relay man min dist throw to relay", &TuningRecord::relayManMinDistThrowToRelay, 120.0f},
  };
  std::string text;
  for (const Case& c : cases) {
    char line[96];
    // %g prints six significant digits. The values in the table are short enough to survive that
    // unchanged, so the exact comparison after the read is sound; a value with more digits could
    // fail there.
    std::snprintf(line, sizeof line, "%s: %g\n", c.keyword, (double)c.value);
    text += line;
  }
  text += "pitch speed ratio fastball: 0.25\npitch speed ratio screwball: 0.5\n";
  text += "game pace cc pitcher time slow: 3\ngame pace cc pitcher time fast: 0.25\n";
  Write(text);
  TuningRecord r = Read(TUNING_PRO);
  for (const Case& c : cases) EXPECT_EQ(r.*c.member, c.value) << c.keyword;
  EXPECT_EQ(r.pitchSpeedRatio[0], 0.7f);
  EXPECT_EQ(r.pitchSpeedRatio[1], 0.25f);
  EXPECT_EQ(r.pitchSpeedRatio[9], 0.5f);
  EXPECT_EQ(r.gamePaceCcPitcherTime[0], 3.0f);
  // The file names just the slow and the fast entry, so the middle one must still hold its
  // default.
  EXPECT_EQ(r.gamePaceCcPitcherTime[1], 1.0f);
  EXPECT_EQ(r.gamePaceCcPitcherTime[2], 0.25f);
}

// The test is against zero, not a conversion to an integer, which would turn 0.5 into 0. Negative
// zero equals zero and switches off, and the last case shows that a later 0 clears an earlier 1.
TEST_F(TuningFile, SwitchesStoreOneForAnyValueButZero) {
  struct Case {
    const char* text;
    int32_t debugText, autosub;
  };
  const Case cases[] = {
      {"autosub: 0.5\ndebug text: 0\n", 0, 1},
      {"autosub: -3\ndebug text: 2\n", 1, 1},
      {"autosub: 1\nautosub: 0\ndebug text: -0.0\n", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Write(c.text);
    TuningRecord r = Read(TUNING_ROOKIE);
    EXPECT_EQ(r.debugText, c.debugText);
    EXPECT_EQ(r.autosub, c.autosub);
  }
}

TEST_F(TuningFile, HeaderWithColonTakesTheNextLineAsAValue) {
  // "mvp:" leaves its line end unread: an empty keyword follows, whose value
  // is the next line.
  Write("mvp:\n7\ncatch radius: 3\nrookie\npro\nallstar\n");
  TuningRecord expected = Defaults(TUNING_MVP);
  expected.catchRadius = 3.0f;
  EXPECT_TRUE(SameRecord(Read(TUNING_MVP), expected));
  EXPECT_TRUE(Contains(trace_, "\nTuning_ReadFile encountered unknown keyword \n"));

  // When that line is not a number the reading stops, keeping what was read.
  trace_.clear();
  // The line end left by "mvp:" is an empty keyword, and "catch radius: 3" is taken as its value.
  // That is no number, so reading ends there: 9 from the global part stays, and base contact is
  // never reached.
  Write("catch radius: 9\nmvp:\ncatch radius: 3\nbase contact: 0.1\nrookie\npro\nallstar\n");
  expected = Defaults(TUNING_MVP);
  expected.catchRadius = 9.0f;
  EXPECT_TRUE(SameRecord(Read(TUNING_MVP), expected));
  EXPECT_EQ(trace_, kNoValueTrace);
}

TEST_F(TuningFile, EmptyLineIsAnEmptyKeyword) {
  // After the 9 comes an empty line, read as an empty keyword with the value 2. It is reported as
  // unknown and skipped as a pair, so base contact is read normally.
  Write("catch radius: 9\n\n2\nbase contact: 0.5\n");
  TuningRecord expected = Defaults(TUNING_PRO);
  expected.catchRadius = 9.0f;
  expected.baseContact = 0.5f;
  EXPECT_TRUE(SameRecord(Read(TUNING_PRO), expected));
  EXPECT_EQ(trace_, "\nTuning_ReadFile encountered unknown keyword \n");

  // Two empty lines: the second is the value of the first, and holds no number.
  trace_.clear();
  Write("catch radius: 9\n\n\nbase contact: 0.5\n");
  // Reading now stops before base contact, so that field returns to its default while catch radius
  // keeps the 9.
  expected.baseContact = Defaults(TUNING_PRO).baseContact;
  EXPECT_TRUE(SameRecord(Read(TUNING_PRO), expected));
  EXPECT_EQ(trace_, kNoValueTrace);
}

TEST_F(TuningFile, UnknownKeywordsAreSkippedOnlyWhereTheSectionApplies) {
  Write("no such thing: 1\nrookie\nneither this: 2\ncatch radius: 8\npro\nallstar\nmvp\n");
  TuningRecord expected = Defaults(TUNING_PRO);
  EXPECT_TRUE(SameRecord(Read(TUNING_PRO), expected));
  // An exact match: "neither this" stands in the rookie section and must not be mentioned when the
  // pro level is read.
  EXPECT_EQ(trace_, "\nTuning_ReadFile encountered unknown keyword no such thing\n");
  trace_.clear();
  expected = Defaults(TUNING_ROOKIE);
  expected.catchRadius = 8.0f;
  EXPECT_TRUE(SameRecord(Read(TUNING_ROOKIE), expected));
  EXPECT_TRUE(Contains(trace_, "keyword neither this\n"));
}

TEST_F(TuningFile, KeywordOf99CharactersStopsTheReading) {
  struct Case {
    int length;
    bool readOn;
  };
  const Case cases[] = {{98, true}, {99, false}, {150, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    trace_.clear();
    // The long keyword is unknown in any case. With 98 characters it is skipped and catch radius
    // becomes 2; with 99 the reading ends, and only the park effects value before it is kept.
    Write("park effects: 1\n" + std::string(c.length, 'x') + ": 1\ncatch radius: 2\n");
    TuningRecord expected = Defaults(TUNING_ALLSTAR);
    expected.parkEffects = 1.0f;
    if (c.readOn) expected.catchRadius = 2.0f;
    EXPECT_TRUE(SameRecord(Read(TUNING_ALLSTAR), expected));
    EXPECT_EQ(Contains(trace_, kKeywordLimitTrace), !c.readOn);
  }
}

TEST_F(TuningFile, OverlongValueLineStopsTheReading) {
  struct Case {
    int length;  // characters after the colon
    bool readOn;
  };
  const Case cases[] = {{998, true}, {999, false}, {5000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    trace_.clear();
    // The length counts the blanks and the digit together: 998 means 997 blanks and the 3. The
    // base contact line after it shows whether reading went on.
    Write("park effects: 1\ncatch radius:" + std::string(c.length - 1, ' ') + "3\nbase contact: 0.5\n");
    TuningRecord expected = Defaults(TUNING_MVP);
    expected.parkEffects = 1.0f;
    if (c.readOn) {
      expected.catchRadius = 3.0f;
      expected.baseContact = 0.5f;
    }
    EXPECT_TRUE(SameRecord(Read(TUNING_MVP), expected));
    EXPECT_EQ(trace_, c.readOn ? "" : kValueLimitTrace);
  }
}

TEST_F(TuningFile, ValueAfterKeywordAtEndOfLineAndMissingLastLineEnd) {
  // A line end serves as a terminator just like a colon, so the number may stand on the next line,
  // and the end of the file closes the last value.
  Write("catch radius\n4.5\nbase contact:0.25");
  TuningRecord expected = Defaults(TUNING_ROOKIE);
  expected.catchRadius = 4.5f;
  expected.baseContact = 0.25f;
  EXPECT_TRUE(SameRecord(Read(TUNING_ROOKIE), expected));
  EXPECT_EQ(trace_, "");

  // A keyword cut off by the end of the file: the file was cut short, and
  // none of it is taken.
  Write("catch radius: 4.5\nbase contact");
  LoadError_Clear();
  // Unlike a bad value or an overlong line, which keep what was read before them, a file cut off
  // within a keyword is dropped whole: even the complete 4.5 is not applied.
  EXPECT_TRUE(SameRecord(Read(TUNING_ROOKIE), Defaults(TUNING_ROOKIE)));
  // rfind with position 0 can match only at the start of the text, so a result of 0 means "begins
  // with". The wording after that prefix is left free.
  EXPECT_EQ(std::string(LoadError_Text()).rfind("tune.txt: the last line \"base contact\" is cut off", 0), 0u)
      << LoadError_Text();
}

TEST_F(TuningFile, CrlfReadsLikeLf) {
  // The lines with 98 and 998 characters sit exactly at the limits. If the carriage return were
  // counted, the CRLF copy would exceed them and stop early, while the LF copy would read on.
  const std::string text =
      "catch radius: 5\n"
      "Base Contact  \n0.3\n"
      "mvp:\n6\n"                                   // empty keyword, value 6
      "\n7\n"                                       // empty keyword, value 7
      + std::string(98, 'q') + "\n1\n"              // 98 characters ending at the line end
      "autosub:" + std::string(997, ' ') + "1\n"    // 998 characters of value
      "allstar\n"
      "catch radius: 4\n"
      "rookie\n"
      "debug text: 1\n"
      "bat max length: x\n"                         // stops here
      "bat side diff: 2\n"
      "pro\n";
  std::vector<TuningRecord> lf, crlf;
  std::string lfTrace, crlfTrace;
  Write(text);
  for (int d = TUNING_ROOKIE; d <= TUNING_MVP; ++d) lf.push_back(Read(d));
  lfTrace = trace_;
  // The second round needs an empty trace, or the LF messages would be part of the CRLF text and
  // the comparison below would fail.
  trace_.clear();
  Write(WithCrlf(text));
  for (int d = TUNING_ROOKIE; d <= TUNING_MVP; ++d) crlf.push_back(Read(d));
  crlfTrace = trace_;

  for (int d = TUNING_ROOKIE; d <= TUNING_MVP; ++d) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(SameRecord(lf[d], crlf[d]));
  }
  EXPECT_EQ(lfTrace, crlfTrace);
  // And the LF file itself read as intended.
  EXPECT_EQ(lf[TUNING_MVP].autosub, 1);
  EXPECT_EQ(lf[TUNING_MVP].baseContact, 0.3f);
  EXPECT_EQ(lf[TUNING_ALLSTAR].catchRadius, 4.0f);
  EXPECT_EQ(lf[TUNING_ROOKIE].debugText, 1);
  // "bat max length: x" ends the reading in the rookie section, so the line after it must have no
  // effect.
  EXPECT_EQ(lf[TUNING_ROOKIE].batSideDiff, Defaults(TUNING_ROOKIE).batSideDiff);
  EXPECT_EQ(lf[TUNING_PRO].catchRadius, 5.0f);
  // The autosub line follows "mvp:", so a 0 for pro shows that a header written with a colon still
  // opens its section.
  EXPECT_EQ(lf[TUNING_PRO].autosub, 0);
  EXPECT_FALSE(Contains(lfTrace, kKeywordLimitTrace));
  EXPECT_FALSE(Contains(lfTrace, kValueLimitTrace));
}

TEST_F(TuningFile, MissingFileGivesTheDefaults) {
  for (int d = TUNING_ROOKIE; d <= TUNING_MVP; ++d) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(SameRecord(Read(d), Defaults(d)));
  }
  EXPECT_EQ(trace_, "");
}

TEST_F(TuningFile, FoundThroughTheSearchDirectories) {
  // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/vrnl-tuning-search-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string other = pattern;
  FILE* file = fopen((other + "/tune.txt").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  fputs("catch radius: 2.5\n", file);
  fclose(file);
  ASSERT_EQ(FILE_AddSearchDir(other.c_str()), CAPI_RESULT_OK);
  // The current folder holds no tune.txt here, so 2.5 can come only from the added directory.
  // TearDown drops that directory from the list again.
  EXPECT_EQ(Read(TUNING_PRO).catchRadius, 2.5f);
  // rmdir removes only an empty directory, so the file has to go first.
  remove((other + "/tune.txt").c_str());
  rmdir(other.c_str());
}

// Falling back to the pro defaults does not make the level pro: the pro section is skipped, so
// catch radius stays at 5, and only the global base contact is applied. Reading as TUNING_PRO at
// the end gives 1 and shows the difference.
TEST_F(TuningFile, DifficultyOutOfRangeGetsProDefaultsAndOnlyGlobalValues) {
  Write("base contact: 0.5\npro\ncatch radius: 1\nrookie\nallstar\nmvp\n");
  TuningRecord expected = Defaults(TUNING_PRO);
  expected.baseContact = 0.5f;
  for (int d : {-1, 4, 1000}) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(SameRecord(Read(d), expected));
  }
  expected.catchRadius = 1.0f;
  EXPECT_TRUE(SameRecord(Read(TUNING_PRO), expected));
}

TEST(TuningNullArguments, AreRefused) {
  char buffer[TUNING_VALUE_CHARS];
  float value;
  EXPECT_EQ(Tuning_ReadKeyword(nullptr, buffer), 0);
  EXPECT_EQ(Tuning_ReadValue(nullptr, buffer, &value), 0);
  // These two calls return nothing to compare; the test passes them if they come back without
  // touching the null record.
  Tuning_ReadFile(nullptr, 0);
  Tuning_SetDefaults(nullptr, 0);
  EXPECT_EQ(Tuning_GetFloat(nullptr, 0), 0.0f);
}

// A refused value falls back to its default, so a default outside its own range would bring in
// just what the range is meant to keep out. Changing a range or a default must keep this true for
// all four levels.
TEST(TuningRanges, EveryDefaultLiesInsideItsRange) {
  for (int field = 0; field < TUNING_FIELD_COUNT; ++field) {
    TuningRange range = Tuning_GetRange(field);
    EXPECT_LT(range.low, range.high) << field;
    for (int level = TUNING_ROOKIE; level <= TUNING_MVP; ++level)
      EXPECT_TRUE(Tuning_IsInRange(field, Tuning_GetDefault(field, level))) << field << " level " << level;
  }
}

TEST_F(TuningFile, ValuesOutsideTheirRangesKeepTheDefaultWithATraceAndALoadError) {
  // All of these pass as numbers, including nan and inf, and are then refused by the range. That
  // matters for the flow: a refused number costs one item, whereas text that is no number ends the
  // reading.
  const char* values[] = {"0", "-4", "nan", "inf", "-inf", "1e30"};
  for (const char* v : values) {
    SCOPED_TRACE(v);
    trace_.clear();
    LoadError_Clear();
    Write(std::string("catch radius: ") + v + "\nbase contact: 0.5\n");
    TuningRecord expected = Defaults(TUNING_PRO);
    expected.baseContact = 0.5f;  // the items after a refused one are read on
    EXPECT_TRUE(SameRecord(Read(TUNING_PRO), expected));
    EXPECT_TRUE(Contains(trace_, "catch radius")) << trace_;
    EXPECT_EQ(std::string(LoadError_Text()).rfind("tune.txt: catch radius", 0), 0u) << LoadError_Text();
  }
  // NaN, infinities and 1e30 are outside every field's range.
  for (int field = 0; field < TUNING_FIELD_COUNT; ++field)
    for (float v : {NAN, INFINITY, -INFINITY, 1e30f, -1e30f}) EXPECT_FALSE(Tuning_IsInRange(field, v)) << field;
}

// Each end of a span lies in its range, but the low end above the high one
// is refused: both go back to their defaults, and the load error names the
// two keywords; the file's other values stand.
TEST_F(TuningFile, ALowEndAboveItsHighEndIsRefused) {
  // An end the file does not set is compared at its default: a minimum of 100 is refused against
  // the default maximum of 65. When the file sets both, as with 3 above 2, the two values are
  // compared with each other.
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"human min throw velocity: 100\n", "tune.txt: human min throw velocity 100 is above human max throw velocity 65"},
      {"computer slowest runner speed: 30\n", "tune.txt: computer slowest runner speed 30 is above computer fastest"},
      {"bat max good length: 3\nbat max length: 2\n", "tune.txt: bat max good length 3 is above bat max length 2"},
      {"wild pitch zone y low: 4.5\n", "tune.txt: wild pitch zone y low 4.5 is above wild pitch zone y high 4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    LoadError_Clear();
    Write(std::string(c.text) + "catch radius: 4.5\n");
    TuningRecord expected = Defaults(TUNING_PRO);
    expected.catchRadius = 4.5f;
    // In the bat length case both ends came from the file, and both must be back at their
    // defaults, including the 2 that was acceptable by itself.
    EXPECT_TRUE(SameRecord(Read(TUNING_PRO), expected));
    EXPECT_EQ(std::string(LoadError_Text()).rfind(c.error, 0), 0u) << LoadError_Text();
  }
  // Equal ends are a span of one value.
  LoadError_Clear();
  // 65 is also the default maximum, so this checks that the comparison refuses only a low end
  // strictly above the high one.
  Write("human min throw velocity: 65\n");
  EXPECT_EQ(Read(TUNING_PRO).humanMinThrowVelocity, 65.0f);
  EXPECT_FALSE(LoadError_IsSet()) << LoadError_Text();
}

TEST_F(TuningFile, AValueThatIsNoNumberIsNamedAsSuch) {
  LoadError_Clear();
  Write("catch radius: 6abc\n");
  EXPECT_TRUE(SameRecord(Read(TUNING_PRO), Defaults(TUNING_PRO)));
  // The message quotes the value as it stands in the file. The leading 6 must not be taken as the
  // number, so the record compared above holds only defaults.
  EXPECT_STREQ(LoadError_Text(), "tune.txt: \"catch radius\" has no number (\"6abc\")");
}

TEST_F(TuningFile, AMissingFileGivesTheDefaultsAndNoError) {
  std::remove("tune.txt");
  // The load error outlives a single read, so without clearing it an older message could make the
  // last check fail.
  LoadError_Clear();
  EXPECT_TRUE(SameRecord(Read(TUNING_ALLSTAR), Defaults(TUNING_ALLSTAR)));
  EXPECT_FALSE(LoadError_IsSet());
}
