// The announcer's core: the guard, the idle filler, naming a player, the
// resets and the getters.
#include "tests/announcer/announcer_fixture.h"

#include "announcer/announcer_pitchers.h"
#include "announcer/announcer_state.h"
#include "audio/api/announcer_sound.h"
#include "core/actor.h"
#include "core/flow.h"
#include "core/sound_ids.h"

namespace {

// Each test sets the announcer's inputs by hand (game record, clock, audio device, actor table),
// makes the calls under test and then reads back the queue and the g_Announcer state. Where a rule
// depends on chance, SeedFirstDraw pins the first draw to a range so that the phrase is known
// beforehand. The filler tests rely on the order of state change, clock and update; the reset
// tests run half inning, batter and pitch in turn, from the widest scope to the narrowest.
TEST_F(AnnouncerTest, GuardSoundOffNeitherPumpsNorMovesTheFillerDeadline) {
  Announcer_QueueSample(SOUND_TABLE_ANNOUNCER_GENERIC, 117, 5.0f, 0.0f);
  ASSERT_EQ(g_AnnouncerQueue.count, 1);
  // The deadline of 1234 is long past at 5000 and a state change is pending, so an update that got
  // by the guard would have to move the deadline or speak the filler.
  g_Announcer.fillerDeadline = 1234.0f;
  g_AudioDevice.enabled = 0;
  game_.stateChanged = 1;
  game_.playState = PS_MENUS;
  g_Clock.gameTime = 5000.0f;
  AnnouncerOp_Update();
  // The device flag is a global that outlives the test body, so it is put back here.
  g_AudioDevice.enabled = 1;
  EXPECT_EQ(g_AnnouncerQueue.count, 1);
  EXPECT_EQ(g_Announcer.fillerDeadline, 1234.0f);
  EXPECT_EQ(g_Announcer.fillerDone, 0);
}

TEST_F(AnnouncerTest, GuardSimulatedGameSpeaksNothingAndResetsNothing) {
  game_.simulatedGame = 1;
  // A count of 3 shows two things at once: the reset did not touch it, and the ejection remark did
  // not count one more.
  g_Announcer.ejectionCount = 3;
  Announcer_ResetGame();
  Announcer_EjectionRemark(1);
  Announcer_InjuryRemark();
  EXPECT_EQ(g_Announcer.ejectionCount, 3);
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
}

// Menus for just over 600 s: one filler; a second long pause gets none.
TEST_F(AnnouncerTest, OneFillerPerGameAfterTenIdleMinutes) {
  game_.playState = PS_MENUS;
  game_.stateChanged = 1;
  AnnouncerOp_Update();
  // The state change sets the deadline 600 s ahead, so 700 means the clock stood at 100.
  EXPECT_FLOAT_EQ(g_Announcer.fillerDeadline, 700.0f);
  // The flag has to drop, or the next update would start the wait over instead of letting it run
  // out.
  game_.stateChanged = 0;
  g_Clock.gameTime = 699.9f;
  AnnouncerOp_Update();
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
  g_Clock.gameTime = 700.1f;
  AnnouncerOp_Update();
  std::vector<Call> calls = Queued();
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_EQ(calls[0].size(), 1u);
  EXPECT_EQ(calls[0][0].first, SOUND_TABLE_ANNOUNCER_GENERIC);
  EXPECT_TRUE(calls[0][0].second >= 117 && calls[0][0].second <= 119);
  EXPECT_EQ(g_Announcer.fillerDone, 1);
  // The first filler is taken out, so the empty queue at the end can only mean that no second one
  // came.
  Announcer_ResetQueue();
  game_.stateChanged = 1;
  AnnouncerOp_Update();
  game_.stateChanged = 0;
  // A second pause begun at 700.1 would run out at 1300.1, so by 2000 only fillerDone can hold the
  // filler back.
  g_Clock.gameTime = 2000.0f;
  AnnouncerOp_Update();
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
}

TEST_F(AnnouncerTest, FillerDrawPicksByThirds) {
  // The draw's bounds are 0.3 and 0.6. The ranges keep 0.01 away from them, so no seed found can
  // sit on a border.
  const struct { double low, high; int phrase; } kCases[] = {{0.0, 0.29, 117}, {0.31, 0.59, 118}, {0.61, 1.0, 119}};
  for (const auto& c : kCases) {
    // The filler comes once a game; without a cleared state the second and third cases would find
    // it already spent.
    Announcer_ClearState();
    Announcer_ResetQueue();
    game_.playState = PS_PRE_AT_BAT;
    g_Announcer.fillerDeadline = 1.0f;
    SeedFirstDraw(c.low, c.high);
    AnnouncerOp_Update();
    std::vector<Call> calls = Queued();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0][0].second, c.phrase);
  }
}

// A player without a recorded name is named by what he is doing.
TEST_F(AnnouncerTest, NamelessPlayerNamedByHisPositionWord) {
  PlayerRecord* p = Player(0, 3);
  // Actor 9 answers by his task: 5 makes him the batter, 150 a runner. The other actors listed go
  // by their number alone, with task 0.
  struct { int actor, task, word; } kCases[] = {
      {8, 0, SOUND_PHRASE_RIGHT_FIELDER}, {10, 0, SOUND_PHRASE_RUNNER}, {11, 0, SOUND_PHRASE_RUNNER},
      {9, 5, SOUND_PHRASE_BATTER},        {9, 150, SOUND_PHRASE_RUNNER}, {0, 0, SOUND_PHRASE_PITCHER},
      {5, 0, SOUND_PHRASE_SHORTSTOP},
  };
  for (const auto& c : kCases) {
    // The player must stand in one slot only, or the search for him could stop at the actor of the
    // case before.
    Actor_ClearAll();
    g_Actors[c.actor].player = p;
    Actor_SetTask(c.actor, c.task);
    // Both forms must give the same word, since it comes from the generic table and not from the
    // long or short names.
    for (int form : {ANNOUNCER_NAME_LONG, ANNOUNCER_NAME_SHORT}) {
      int table = -1, sample = -1;
      Announcer_GetName(p, &table, &sample, form);
      EXPECT_EQ(table, SOUND_TABLE_ANNOUNCER_GENERIC) << c.actor;
      EXPECT_EQ(sample, c.word) << "actor " << c.actor << " task " << c.task;
    }
  }
}

TEST_F(AnnouncerTest, NullOrUnplacedPlayerIsTheGenericWord) {
  int table = -1, sample = -1;
  Announcer_GetName(nullptr, &table, &sample, ANNOUNCER_NAME_LONG);
  EXPECT_EQ(table, 18);
  EXPECT_EQ(sample, 2);
  Actor_ClearAll();
  // Back to -1, so the second lookup cannot pass on the answer the first one left.
  table = sample = -1;
  Announcer_GetName(Player(1, 4), &table, &sample, ANNOUNCER_NAME_SHORT);
  EXPECT_EQ(table, 18);
  EXPECT_EQ(sample, 2);
}

// The long form reads nameSample2 and the short form nameSample1. The two samples differ (27 and
// 26), so mixing up the fields would show.
TEST_F(AnnouncerTest, RecordedNamesAndAnUnknownFormLeaveTheOutputs) {
  PlayerRecord* p = Player(1, 2);
  p->nameSample2 = 27;
  p->nameSample1 = 26;
  int table = -1, sample = -1;
  Announcer_GetName(p, &table, &sample, ANNOUNCER_NAME_LONG);
  EXPECT_EQ(table, SOUND_TABLE_LONG_DEMO_NAMES);
  EXPECT_EQ(sample, 27);
  Announcer_GetName(p, &table, &sample, ANNOUNCER_NAME_SHORT);
  EXPECT_EQ(table, SOUND_TABLE_SHORT_DEMO_NAMES);
  EXPECT_EQ(sample, 26);
  // 77 is neither a table nor a sample asked for above, so finding it again proves that form 2
  // wrote nothing.
  table = sample = 77;
  Announcer_GetName(p, &table, &sample, 2);
  EXPECT_EQ(table, 77);
  EXPECT_EQ(sample, 77);
}

TEST_F(AnnouncerTest, ResetsTakeTheirScopes) {
  MakeLineups();
  game_.runs[0] = 3;
  game_.runs[1] = 5;
  game_.teams[1].battingSlot = 4;
  Player(0, 9)->pitchCount = 61;
  Announcer_NewHalfInning();
  EXPECT_EQ(g_Announcer.inningStartSlot, 4);
  EXPECT_EQ(g_Announcer.inningStartScore[1], 5);
  EXPECT_EQ(g_Announcer.inningPitcher, Player(0, 9));
  EXPECT_EQ(g_Announcer.inningPitchCount, 61);
  EXPECT_FLOAT_EQ(g_Announcer.inningBestExpectancy, 0.49f);
  // One out with runners on second and third lifts the best expectancy of the half inning from
  // 0.49 to 1.40. onBase counts from first base, so entries 1 and 2 are set.
  game_.outs = 1;
  game_.runnerOn2 = Player(1, 1);
  game_.runnerOn3 = Player(1, 2);
  Announcer_NewBatter();
  EXPECT_EQ(g_Announcer.onBase[0], 0);
  EXPECT_EQ(g_Announcer.onBase[1], 1);
  EXPECT_EQ(g_Announcer.onBase[2], 1);
  EXPECT_FLOAT_EQ(g_Announcer.inningBestExpectancy, 1.40f);
  EXPECT_GT(g_Announcer.bestWinChance[0] + g_Announcer.bestWinChance[1], 0.99f);
  g_Announcer.runPending = 1;
  g_Announcer.runnerMarks[7] = 1;
  g_Announcer.runnerMarks[1] = 1;
  Announcer_NewPitch();
  EXPECT_EQ(g_Announcer.runPending, 0);
  EXPECT_EQ(g_Announcer.runnerMarks[7], 0);
  EXPECT_EQ(g_Announcer.runnerMarks[1], 1);  // the batter's pickoff count stays
  EXPECT_EQ(g_Announcer.startScore[0], 3);
}

// The first draw of the sound stream decides the countdown: one between 0.61 and 0.79 gives 3. The
// idle deadline is kept although the filler itself becomes available again.
TEST_F(AnnouncerTest, ResetGameDrawsTheCountdownAndKeepsTheFillerDeadline) {
  g_Announcer.fillerDeadline = 55.0f;
  g_Announcer.fillerDone = 1;
  SeedFirstDraw(0.61, 0.79);
  Announcer_ResetGame();
  EXPECT_EQ(g_Announcer.pitchRemarkCountdown, 3);
  EXPECT_EQ(g_Announcer.fillerDone, 0);
  EXPECT_EQ(g_Announcer.fillerDeadline, 55.0f);
}

TEST_F(AnnouncerTest, StartScoreGetterRefusesAnotherSide) {
  g_Announcer.inningStartScore[1] = 4;
  int runs = 0;
  Announcer_GetStartScore(1, &runs);
  EXPECT_EQ(runs, 4);
  Announcer_GetStartScore(2, &runs);
  // A side other than 0 or 1 overwrites the 4 from the call before with -1, and the refusal is
  // also written to the trace.
  EXPECT_EQ(runs, -1);
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), "Invalid team index in Announcer_GetStartScore\n");
}

TEST_F(AnnouncerTest, ACallQueuesItsFirstPieceAndChainsTheRest) {
  AnnouncerCall call;
  Call_Clear(&call);
  Call_AddPhrase(&call, 493);
  Call_Add(&call, SOUND_TABLE_ANNOUNCER_GENERIC, 5);
  Call_AddPhrase(&call, 178);
  Call_Queue(&call, 2.0f, 0.5f);
  std::vector<Call> calls = Queued();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (Call{{18, 493}, {18, 5}, {18, 178}}));
  // The clock's 100 plus both times passed to Call_Queue: 100 + 2.0 + 0.5 = 102.5.
  EXPECT_FLOAT_EQ(g_AnnouncerQueue.entries[0].deadline, 102.5f);
}

}  // namespace
