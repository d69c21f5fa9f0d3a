/*
 * Checks that the crowd and announcer calls reach an installed GameSoundOps table with their
 * arguments in a shown game, and do nothing when the game is headless, has no table or meets a
 * null entry. One set of rows drives the tests: each row makes a public call and names what the
 * fake entry must write to SeamCalls.
 */
#include "announcer/api/game_sound.h"

#include <gtest/gtest.h>

#include <vector>

#include "seam_calls.h"

namespace {

// The crowd's seam: every call of the game, its fake entry and the arguments
// the entry must receive.
const GameSoundOps kFakeCrowd = {
    .StartAmbience = [] { SeamCalls_Record("StartAmbience"); },
    .StartGame = [] { SeamCalls_Record("StartGame"); },
    .PitchCrowd = [] { SeamCalls_Record("PitchCrowd"); },
    .CrowdReaction = [] { SeamCalls_Record("CrowdReaction"); },
    .RunScored = [] { SeamCalls_Record("RunScored"); },
    .StealCrowd = [] { SeamCalls_Record("StealCrowd"); },
    .RunnerCrowd = [](int runnerSlot, int kind) {
      SeamCalls_Record("RunnerCrowd", {double(runnerSlot), double(kind)});
    },
    .AdvanceCrowd = [](int base, int runnerSlot) {
      SeamCalls_Record("AdvanceCrowd", {double(base), double(runnerSlot)});
    },
    .OutReaction = [](int fielderActor, int runnerSlot) {
      SeamCalls_Record("OutReaction", {double(fielderActor), double(runnerSlot)});
    },
    .FielderCrowd = [] { SeamCalls_Record("FielderCrowd"); },
    .AnnouncerCrowd = [] { SeamCalls_Record("AnnouncerCrowd"); },
};

// The calls with two arguments use two different numbers, so swapped arguments show up:
// RunnerCrowd(2, 5) must be heard as {2, 5}, not {5, 2}.
const std::vector<SeamRow> kCrowdRows = {
    {"StartAmbience", [] { GameSound_StartAmbience(); }, {}},
    {"StartGame", [] { GameSound_StartGame(); }, {}},
    {"PitchCrowd", [] { GameSound_PitchCrowd(); }, {}},
    {"CrowdReaction", [] { GameSound_CrowdReaction(); }, {}},
    {"RunScored", [] { GameSound_RunScored(); }, {}},
    {"StealCrowd", [] { GameSound_StealCrowd(); }, {}},
    {"RunnerCrowd", [] { GameSound_RunnerCrowd(2, 5); }, {2, 5}},
    {"AdvanceCrowd", [] { GameSound_AdvanceCrowd(3, 1); }, {3, 1}},
    {"OutReaction", [] { GameSound_OutReaction(6, 0); }, {6, 0}},
    {"FielderCrowd", [] { GameSound_FielderCrowd(); }, {}},
    {"AnnouncerCrowd", [] { GameSound_AnnouncerCrowd(); }, {}},
};

class GameSoundSeamTest : public SeamTest {
 protected:
  void TearDown() override {
    // Takes away a table that may be a local of the finished test.
    GameSound_Install(nullptr);
  }
};

// Size of the table over size of one function pointer gives the number of entries, 11 to match the
// rows; a new entry needs a row here.
TEST_F(GameSoundSeamTest, EveryEntryHasARow) {
  EXPECT_EQ(kCrowdRows.size(), sizeof(GameSoundOps) / sizeof(void (*)()));
}

TEST_F(GameSoundSeamTest, ShownGameForwardsEveryCall) {
  SetHeadless(0);
  GameSound_Install(&kFakeCrowd);
  SeamRows_ExpectForwarded(kCrowdRows);
}

// Headless, with no table and with empty entries the crowd is silent.
TEST_F(GameSoundSeamTest, StandInsAreSilent) {
  const GameSoundOps empty = {};
  struct Case {
    int headless;
    const GameSoundOps* ops;
  };
  // The first case has a full table, so its silence comes from headless alone; the other two are
  // shown games with nothing to call.
  const Case cases[] = {{1, &kFakeCrowd}, {0, nullptr}, {0, &empty}};
  for (const Case& c : cases) {
    SetHeadless(c.headless);
    GameSound_Install(c.ops);
    SeamRows_CallAll(kCrowdRows);
    EXPECT_TRUE(SeamCalls().empty()) << "headless " << c.headless;
  }
}

// One entry filled: that call goes to it, every other keeps its stand-in.
TEST_F(GameSoundSeamTest, NullEntriesKeepTheStandIn) {
  GameSoundOps one = {};
  one.AdvanceCrowd = kFakeCrowd.AdvanceCrowd;
  SetHeadless(0);
  GameSound_Install(&one);
  SeamRows_CallAll(kCrowdRows);
  // All 11 rows are called, but one entry is filled, so a single call is heard.
  const std::vector<SeamCall> expected = {{"AdvanceCrowd", {3, 1}}};
  EXPECT_EQ(SeamCalls(), expected);
}

}  // namespace
