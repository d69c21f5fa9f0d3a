/*
 * Checks what the game can ask of the announcer module: the quality figure of a player, the
 * forwarding of calls through an installable table of entries, and the facts and pitcher note that
 * others read from it. For the forwarding, a fake table records each call in the shared log, and a
 * table of rows makes every call and states what its entry must receive. The same rows are run
 * with the game shown, headless, heard while headless, and with entries or the whole table absent.
 * Installed tables and records are global, so each test must take its own away again.
 */
#include "announcer/api/announcer.h"
#include "announcer/api/announcer_facts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/random.h"
#include "core/seams/seam.h"
#include "league/player.h"
#include "league/stats.h"
#include "seam_calls.h"

namespace {

// Hits already include the extra-base hits, so a double adds 1 more base, a triple 2 and a home
// run 3. The first case gives 150 + 30 + 2 * 5 + 3 * 20 = 250 bases in 500 at-bats, which is 0.5.
TEST(AnnouncerPlayerQuality, SluggingOfTheBattingProfile) {
  struct Case {
    float atBats, hits, doubles, triples, homeRuns;
    float quality;
  };
  const Case cases[] = {
      {500, 150, 30, 5, 20, (150 + 30 + 10 + 60) / 500.0f},
      {4, 1, 0, 0, 1, 1.0f},        // one home run in four: 4 bases
      {3, 1, 0, 1, 0, 1.0f},        // a triple counts three bases
      {10, 0, 0, 0, 0, 0.0f},
      {0, 0, 0, 0, 0, 0.0f},        // no at-bats
      {0, 3, 1, 0, 0, 0.0f},        // hits without at-bats still 0
      {-5, 3, 1, 0, 0, 0.0f},       // a damaged count gives no quality
      {NAN, 3, 1, 0, 0, 0.0f},
  };
  // The NaN case matters because every ordered comparison with NaN is false: a guard that only
  // refuses at-bats <= 0 would let it through and the quality would become NaN.
  for (const Case& c : cases) {
    // The fields that must not count are filled with nonzero values, so reading one of them by
    // mistake changes the result.
    PlayerRecord p = {};
    p.battingProfile[BAT_G] = 99;  // games are not at-bats
    p.battingProfile[BAT_AB] = c.atBats;
    p.battingProfile[BAT_H] = c.hits;
    p.battingProfile[BAT_2B] = c.doubles;
    p.battingProfile[BAT_3B] = c.triples;
    p.battingProfile[BAT_HR] = c.homeRuns;
    p.battingProfile[BAT_BB] = 40;  // walks add nothing
    p.batVsHand[0] = p.batVsHand[1] = 0.4f;  // nor the split averages
    EXPECT_FLOAT_EQ(Announcer_PlayerQuality(&p), c.quality) << "at-bats " << c.atBats;
  }
  // A missing player has quality 0, the same as one without at-bats.
  EXPECT_EQ(Announcer_PlayerQuality(nullptr), 0.0f);
}

// The announcer's seam: every call of the game, its fake entry and the
// arguments the entry must receive.
const AnnouncerOps kFakeAnnouncer = {
    .Update = [] { SeamCalls_Record("Update"); },
    .BeginGame = [] { SeamCalls_Record("BeginGame"); },
    .DerbyUpdate = [] { SeamCalls_Record("DerbyUpdate"); },
    .StartGame = [] { SeamCalls_Record("StartGame"); },
    .ResetForPitch = [] { SeamCalls_Record("ResetForPitch"); },
    .StartHalfInning = [] { SeamCalls_Record("StartHalfInning"); },
    .PrePitchRemark = [] { SeamCalls_Record("PrePitchRemark"); },
    .NextBatter = [] { SeamCalls_Record("NextBatter"); },
    .StartAtBat = [] { SeamCalls_Record("StartAtBat"); },
    .PitchingChange = [] { SeamCalls_Record("PitchingChange"); },
    .WalkRemark = [] { SeamCalls_Record("WalkRemark"); },
    .DeadBallRemark = [] { SeamCalls_Record("DeadBallRemark"); },
    .Interrupt = [] { SeamCalls_Record("Interrupt"); },
    .EjectionCall = [](int which) { SeamCalls_Record("EjectionCall", {double(which)}); },
    .PitchRemark = [] { SeamCalls_Record("PitchRemark"); },
    .NotePitch = [](float errorRadius) { SeamCalls_Record("NotePitch", {errorRadius}); },
    .PickoffRemark = [](int base) { SeamCalls_Record("PickoffRemark", {double(base)}); },
    .PickoffOnce = [] { SeamCalls_Record("PickoffOnce"); },
    .PlayResultCall = [](int pitchResult, int pitchType, float speedMph) {
      // The log keeps every argument as a double. An int needs the explicit conversion, since a
      // braced list does not allow narrowing from int to double, while a float widens without one.
      SeamCalls_Record("PlayResultCall", {double(pitchResult), double(pitchType), speedMph});
    },
    .BallGetsAwayCall = [] { SeamCalls_Record("BallGetsAwayCall"); },
    .AfterPitch = [] { SeamCalls_Record("AfterPitch"); },
    .FlagContact = [] { SeamCalls_Record("FlagContact"); },
    .RecordContact = [] { SeamCalls_Record("RecordContact"); },
    .FlightCall = [](int a, int b) { SeamCalls_Record("FlightCall", {double(a), double(b)}); },
    .InsideParkHomeRun = [] { SeamCalls_Record("InsideParkHomeRun"); },
    .OutOfPlayRemark = [] { SeamCalls_Record("OutOfPlayRemark"); },
    .QueueBallPhrase = [] { SeamCalls_Record("QueueBallPhrase"); },
    .HangTimeRemark = [] { SeamCalls_Record("HangTimeRemark"); },
    .Throw = [](int relayAnswer, float targetX, float targetY, float targetZ) {
      SeamCalls_Record("Throw", {double(relayAnswer), targetX, targetY, targetZ});
    },
    .FielderRemark = [] { SeamCalls_Record("FielderRemark"); },
    .FielderRemark2 = [] { SeamCalls_Record("FielderRemark2"); },
    .BallInPlayResult = [] { SeamCalls_Record("BallInPlayResult"); },
    .AtBatResult = [] { SeamCalls_Record("AtBatResult"); },
    .DoublePlay = [](int runnerSlot, int outKind) {
      SeamCalls_Record("DoublePlay", {double(runnerSlot), double(outKind)});
    },
    .ErrorRemark = [](int hitPossible) { SeamCalls_Record("ErrorRemark", {double(hitPossible)}); },
    .StealRemark = [] { SeamCalls_Record("StealRemark"); },
    .RunScored = [](int runnerSlot) { SeamCalls_Record("RunScored", {double(runnerSlot)}); },
    .ScoringPlay = [](int runnerSlot, int baseReached) {
      SeamCalls_Record("ScoringPlay", {double(runnerSlot), double(baseReached)});
    },
    .RunRemark = [] { SeamCalls_Record("RunRemark"); },
    .RunnerRemark = [](int runnerSlot) { SeamCalls_Record("RunnerRemark", {double(runnerSlot)}); },
    .RunnerAdvanceCall = [](int runnerSlot) { SeamCalls_Record("RunnerAdvanceCall", {double(runnerSlot)}); },
    .SlideCall = [](int slideTask) { SeamCalls_Record("SlideCall", {double(slideTask)}); },
    .BaseRunningRemark = [](int base, int runnerSlot) {
      SeamCalls_Record("BaseRunningRemark", {double(base), double(runnerSlot)});
    },
    .BullpenRemark = [] { SeamCalls_Record("BullpenRemark"); },
    .DerbySwingRemark = [](int noSwing) { SeamCalls_Record("DerbySwingRemark", {double(noSwing)}); },
    .GameOver = [] { SeamCalls_Record("GameOver"); },
};

// A row's name must equal the string its fake entry records, because the log is compared by name.
// Where a call takes several arguments their values differ, so swapped ones are noticed:
// DoublePlay(2, 15) cannot pass as (15, 2). The fractions, such as 91.5 and 0.75, are exact in
// binary, so a float widened to double still compares equal.
const std::vector<SeamRow> kAnnouncerRows = {
      {"Update", [] { Announcer_Update(); }, {}},
      {"BeginGame", [] { Announcer_BeginGame(); }, {}},
      {"DerbyUpdate", [] { Announcer_DerbyUpdate(); }, {}},
      {"StartGame", [] { Announcer_StartGame(); }, {}},
      {"ResetForPitch", [] { Announcer_ResetForPitch(); }, {}},
      {"StartHalfInning", [] { Announcer_StartHalfInning(); }, {}},
      {"PrePitchRemark", [] { Announcer_PrePitchRemark(); }, {}},
      {"NextBatter", [] { Announcer_NextBatter(); }, {}},
      {"StartAtBat", [] { Announcer_StartAtBat(); }, {}},
      {"PitchingChange", [] { Announcer_PitchingChange(); }, {}},
      {"WalkRemark", [] { Announcer_WalkRemark(); }, {}},
      {"DeadBallRemark", [] { Announcer_DeadBallRemark(); }, {}},
      {"Interrupt", [] { Announcer_Interrupt(); }, {}},
      {"EjectionCall", [] { Announcer_EjectionCall(1); }, {1}},
      {"PitchRemark", [] { Announcer_PitchRemark(); }, {}},
      {"NotePitch", [] { Announcer_NotePitch(1.5f); }, {1.5}},
      {"PickoffRemark", [] { Announcer_PickoffRemark(2); }, {2}},
      {"PickoffOnce", [] { Announcer_PickoffOnce(); }, {}},
      {"PlayResultCall", [] { Announcer_PlayResultCall(3, 2, 91.5f); }, {3, 2, 91.5}},
      {"BallGetsAwayCall", [] { Announcer_BallGetsAwayCall(); }, {}},
      {"AfterPitch", [] { Announcer_AfterPitch(); }, {}},
      {"FlagContact", [] { Announcer_FlagContact(); }, {}},
      {"RecordContact", [] { Announcer_RecordContact(); }, {}},
      {"FlightCall", [] { Announcer_FlightCall(1, 0); }, {1, 0}},
      {"InsideParkHomeRun", [] { Announcer_InsideParkHomeRun(); }, {}},
      {"OutOfPlayRemark", [] { Announcer_OutOfPlayRemark(); }, {}},
      {"QueueBallPhrase", [] { Announcer_QueueBallPhrase(); }, {}},
      {"HangTimeRemark", [] { Announcer_HangTimeRemark(); }, {}},
      {"Throw", [] { Announcer_Throw(1, 0.75f, 42.5f, 1.5f); }, {1, 0.75, 42.5, 1.5}},
      {"FielderRemark", [] { Announcer_FielderRemark(); }, {}},
      {"FielderRemark2", [] { Announcer_FielderRemark2(); }, {}},
      {"BallInPlayResult", [] { Announcer_BallInPlayResult(); }, {}},
      {"AtBatResult", [] { Announcer_AtBatResult(); }, {}},
      {"DoublePlay", [] { Announcer_DoublePlay(2, 15); }, {2, 15}},
      {"ErrorRemark", [] { Announcer_ErrorRemark(1); }, {1}},
      {"StealRemark", [] { Announcer_StealRemark(); }, {}},
      {"RunScored", [] { Announcer_RunScored(3); }, {3}},
      {"ScoringPlay", [] { Announcer_ScoringPlay(2, 4); }, {2, 4}},
      {"RunRemark", [] { Announcer_RunRemark(); }, {}},
      {"RunnerRemark", [] { Announcer_RunnerRemark(1); }, {1}},
      {"RunnerAdvanceCall", [] { Announcer_RunnerAdvanceCall(2); }, {2}},
      {"SlideCall", [] { Announcer_SlideCall(202); }, {202}},
      {"BaseRunningRemark", [] { Announcer_BaseRunningRemark(3, 1); }, {3, 1}},
      {"BullpenRemark", [] { Announcer_BullpenRemark(); }, {}},
      {"DerbySwingRemark", [] { Announcer_DerbySwingRemark(1); }, {1}},
      {"GameOver", [] { Announcer_GameOver(); }, {}},
};

class AnnouncerSeamTest : public SeamTest {
 protected:
  // Runs after the test body even when an assertion ended it early, so the next test does not find
  // this one's table installed. The base fixture's saved state is put back later, when the fixture
  // is destroyed.
  void TearDown() override {
    Announcer_Install(nullptr);
  }
};

// Every entry of the table has its row.
TEST_F(AnnouncerSeamTest, EveryEntryHasARow) {
  // The division counts the entries, which works as long as the table holds nothing but function
  // pointers of one size. A new entry without a row makes the counts differ. A row that is listed
  // twice could hide a missing one here, but SeamRows_ExpectForwarded reports repeated names.
  EXPECT_EQ(kAnnouncerRows.size(), sizeof(AnnouncerOps) / sizeof(void (*)()));
}

TEST_F(AnnouncerSeamTest, ShownGameForwardsEveryCall) {
  SetHeadless(0);
  Announcer_Install(&kFakeAnnouncer);
  SeamRows_ExpectForwarded(kAnnouncerRows);
}

// Headless, with no table and with empty entries the stand-ins run: nothing
// is said and neither random stream moves.
TEST_F(AnnouncerSeamTest, StandInsSayAndDrawNothing) {
  // Value initialization leaves every entry null, which is a different case from having no table
  // at all.
  const AnnouncerOps empty = {};
  struct Case {
    int headless;
    const AnnouncerOps* ops;
  };
  // Each case has a single reason for silence: the first has a full table but is headless, the
  // other two are shown but have nothing to call.
  const Case cases[] = {{1, &kFakeAnnouncer}, {0, nullptr}, {0, &empty}};
  const RandomStreams saved = g_Random;
  // Known seeds make a draw visible, as the checks below compare each stream's seed with the one
  // set here. They are set once, before the loop, so a draw in one case also fails the cases after
  // it.
  Random_SetSeed(RANDOM_GAME, 12345);
  Random_SetSeed(RANDOM_SOUND, 67890);
  for (const Case& c : cases) {
    SetHeadless(c.headless);
    Announcer_Install(c.ops);
    SeamRows_CallAll(kAnnouncerRows);
    EXPECT_TRUE(SeamCalls().empty()) << "headless " << c.headless;
    EXPECT_EQ(Random_GetSeed(RANDOM_GAME), 12345);
    EXPECT_EQ(Random_GetSeed(RANDOM_SOUND), 67890);
  }
  // The streams are global, so the state from before the test is put back for whichever test runs
  // next. The checks above do not return early, so this line is reached even when they fail.
  g_Random = saved;
}

// A heard headless game (the runner's record of calls) reaches the
// announcer too, but the skip a headless game makes at once of its
// pre-game does not cut the opening call short.
TEST_F(AnnouncerSeamTest, HeardHeadlessGameForwardsAllButTheSkip) {
  SetHeadless(1);
  // The heard switch is not part of the state the fixture saves, so the test has to turn it off
  // itself.
  Seam_SetHeard(1);
  Announcer_Install(&kFakeAnnouncer);
  SeamRows_CallAll(kAnnouncerRows);
  // A copy, because the second run of the rows clears the log.
  const std::vector<SeamCall> calls = SeamCalls();
  Seam_SetHeard(0);
  // The count and the loop work together: one call is missing, and as no recorded call is named
  // Interrupt, that is the missing one.
  EXPECT_EQ(calls.size(), kAnnouncerRows.size() - 1);
  for (const SeamCall& c : calls) EXPECT_NE(c.name, "Interrupt");
  // With the switch off again the same table hears nothing, so it was the switch that let the
  // calls through.
  SeamRows_CallAll(kAnnouncerRows);
  EXPECT_TRUE(SeamCalls().empty());
}

// One entry filled: that call goes to it, every other keeps its stand-in.
TEST_F(AnnouncerSeamTest, NullEntriesKeepTheStandIn) {
  AnnouncerOps one = {};
  one.ScoringPlay = kFakeAnnouncer.ScoringPlay;
  SetHeadless(0);
  Announcer_Install(&one);
  SeamRows_CallAll(kAnnouncerRows);
  // All rows are run, yet the log must hold one call. Its arguments 2 and 4 are those the
  // ScoringPlay row passes, and anything else in the log would mean a null entry was not skipped.
  const std::vector<SeamCall> expected = {{"ScoringPlay", {2, 4}}};
  EXPECT_EQ(SeamCalls(), expected);
}

}  // namespace

namespace {

// The crowd reads the announcer's facts: zeros until a record is installed,
// the record itself while it is, zeros again once it is taken away.
TEST(AnnouncerCrowdFacts, ZerosUntilTheAnnouncerInstallsItsRecord) {
  // Starts from no record, whatever an earlier test left installed.
  Announcer_InstallCrowdFacts(nullptr);
  EXPECT_EQ(Announcer_GetCloseTake(), 0);
  EXPECT_EQ(Announcer_GetIntentionalPitches(), 0);
  // The result is used without a null check, so even with no record there must be a batted ball to
  // point at, with its fields zero.
  EXPECT_EQ(Announcer_GetBattedBall()->land_distance, 0.0f);
  AnnouncerCrowdFacts mine = {};
  mine.close_take = 1;
  mine.intentional_pitches = 3;
  mine.batted_ball.land_distance = 402.5f;
  mine.batted_ball.fence_distance = 400.0f;
  Announcer_InstallCrowdFacts(&mine);
  // Compares addresses: callers get the installed record itself, which is why the later change to
  // it shows at once.
  EXPECT_EQ(Announcer_GetCrowdFacts(), &mine);
  EXPECT_EQ(Announcer_GetCloseTake(), 1);
  EXPECT_EQ(Announcer_GetIntentionalPitches(), 3);
  mine.intentional_pitches = 4;  // read live, not copied
  EXPECT_EQ(Announcer_GetIntentionalPitches(), 4);
  EXPECT_EQ(Announcer_GetBattedBall()->fence_distance, 400.0f);
  // The record is a local of this test, so it is taken away before it goes out of scope.
  Announcer_InstallCrowdFacts(nullptr);
  EXPECT_EQ(Announcer_GetCloseTake(), 0);
  EXPECT_EQ(Announcer_GetBattedBall()->fence_distance, 0.0f);
}

// The half inning's pitcher is read through the announcer's own field: who
// it names now, not who it named when installed.
TEST(AnnouncerCrowdFacts, TheInningPitcherIsReadLiveFromTheAnnouncersNote) {
  Announcer_InstallInningPitcher(nullptr);
  EXPECT_EQ(Announcer_GetInningPitcher(), nullptr);
  PlayerRecord starter = {}, reliever = {};
  // What is installed is the address of this pointer, not a player. Each read follows it afresh,
  // so assigning to the note is enough to change the answer.
  PlayerRecord* note = nullptr;
  Announcer_InstallInningPitcher(&note);
  // A note that names nobody reads as null, just like having no note installed.
  EXPECT_EQ(Announcer_GetInningPitcher(), nullptr);
  note = &starter;
  EXPECT_EQ(Announcer_GetInningPitcher(), &starter);
  note = &reliever;
  EXPECT_EQ(Announcer_GetInningPitcher(), &reliever);
  // Removed while the note still exists, since it too is a local. The null answer now comes from
  // the absent note, as the note itself still names the reliever.
  Announcer_InstallInningPitcher(nullptr);
  EXPECT_EQ(Announcer_GetInningPitcher(), nullptr);
}

}  // namespace
