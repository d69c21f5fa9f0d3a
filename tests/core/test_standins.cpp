/*
 * Checks the notice ring, the ball's reset and dead states, the binding of actors to line-up
 * players, the derby reset and the starting of actor tasks. The tests work directly on globals
 * such as g_Notices, g_Ball, g_Game and g_Actors, so their starting state matters. Notices are
 * posted into the ring and counted down by Notice_ShowStep, which passes them to the message box.
 * Actor tests build a small game first, because binding reads the line-ups through g_Game.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/actor.h"
#include "core/ball.h"
#include "core/derby.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/task_ids.h"
#include "hud/api/hud.h"

namespace {

class NoticeQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Notice_Reset();
    savedStep_ = g_Clock.frameStep;
    // Half a unit per step is exact in binary, so a notice of 1.0 is spent in exactly two steps.
    // The clock is global, hence the saved value that TearDown puts back.
    g_Clock.frameStep = 0.5f;
  }
  void TearDown() override {
    Notice_Reset();
    g_Clock.frameStep = savedStep_;
  }
  static int Post(const char* title, float time = 1.0f) { return Notice_Post(title, "a", "b", "c", time, 1); }
  static const Notice& Current() { return g_Notices.entries[g_Notices.readIndex]; }

  float savedStep_ = 0.0f;
};

TEST_F(NoticeQueueTest, EmptyRingAnswersDoneAtOnce) {
  EXPECT_EQ(Notice_ShowStep(), 1);
  EXPECT_EQ(g_Notices.readIndex, 0);
}

TEST_F(NoticeQueueTest, TenFitTheEleventhIsDropped) {
  for (int i = 0; i < NOTICE_COUNT; ++i) EXPECT_EQ(Post(std::to_string(i).c_str()), 1) << i;
  EXPECT_EQ(Post("eleven"), 0);
  // The ten pending notices are untouched by the refused one.
  for (int i = 0; i < NOTICE_COUNT; ++i) EXPECT_STREQ(g_Notices.entries[i].title, std::to_string(i).c_str());
  // With the read index also at 0, a full ring has the same indices as an empty one. What tells
  // them apart is the time left in the entries.
  EXPECT_EQ(g_Notices.writeIndex, 0);  // wrapped after the tenth
}

TEST_F(NoticeQueueTest, ShowsInOrderEachForItsTimeByFrameStep) {
  Post("first", 1.0f);   // 0.5, spent: two steps
  Post("second", 1.2f);  // 0.7, 0.2, spent: three steps
  std::string shownPerStep;
  int steps = 0;
  // The letter is taken after each step: 1.0 falls to 0.5 (F), then is spent and the index moves
  // (S); 1.2 falls to 0.7 and 0.2 (S, S), then is spent (-). That last step still answers 0, and
  // the next call reports done.
  while (Notice_ShowStep() == 0) {
    shownPerStep += g_Notices.readIndex == 0 ? 'F' : (g_Notices.readIndex == 1 ? 'S' : '-');
    ASSERT_LT(++steps, 20);
  }
  // The read index has moved on in the step each notice expired.
  EXPECT_EQ(shownPerStep, "FSSS-");
  // The time ends at exactly zero even when the last step overshoots, as with 0.2 less 0.5 for the
  // second notice.
  EXPECT_EQ(g_Notices.entries[0].time, 0.0f);
  EXPECT_EQ(g_Notices.entries[1].time, 0.0f);
}

TEST_F(NoticeQueueTest, ShowStepHandsEachNoticeToTheMessageBoxOnce) {
  Post("first", 1.0f);
  Post("second", 1.0f);
  EXPECT_EQ(Notice_ShowStep(), 0);
  EXPECT_EQ(g_Hud.message.shown, 1);
  EXPECT_STREQ(g_Hud.message.title, "first");
  EXPECT_EQ(g_Notices.entries[0].shown, 1);
  EXPECT_FLOAT_EQ(g_Notices.entries[0].time, 0.5f);
  EXPECT_EQ(Notice_ShowStep(), 0);  // first expires: read moves on, box hidden
  EXPECT_EQ(g_Notices.readIndex, 1);
  EXPECT_EQ(g_Hud.message.shown, 0);
  // The step that ended the first notice didn't open the second; that takes this further step, so
  // the box is hidden for one step between them.
  EXPECT_EQ(Notice_ShowStep(), 0);
  EXPECT_STREQ(g_Hud.message.title, "second");
}

TEST_F(NoticeQueueTest, ExpiredEntriesAreReusedAroundTheRing) {
  for (int i = 0; i < NOTICE_COUNT; ++i) Post("x");
  EXPECT_EQ(Notice_ShowStep(), 0);
  EXPECT_EQ(Notice_ShowStep(), 0);  // entry 0 spent
  EXPECT_EQ(Post("again"), 1);
  EXPECT_STREQ(g_Notices.entries[0].title, "again");
  EXPECT_EQ(g_Notices.writeIndex, 1);
  // Entry 1 still has time left, so the write index has caught up with a pending notice and the
  // post is refused.
  EXPECT_EQ(Post("full"), 0);
}

TEST_F(NoticeQueueTest, TextsAreCutAt33AndNullIsEmpty) {
  const char* longText = "0123456789012345678901234567890123456789";
  // The 40-character text is cut to its first 33 characters, and a null line is stored as an empty
  // string.
  ASSERT_EQ(Notice_Post(longText, nullptr, longText, "", 5.0f, 7), 1);
  const Notice& n = g_Notices.entries[0];
  EXPECT_EQ(std::strlen(n.title), 33u);
  EXPECT_EQ(std::strncmp(n.title, longText, 33), 0);
  EXPECT_STREQ(n.line1, "");
  EXPECT_EQ(std::strlen(n.line2), 33u);
  EXPECT_EQ(n.kind, 7);
  EXPECT_FLOAT_EQ(n.time, 5.0f);
  EXPECT_EQ(n.shown, 0);
}

TEST_F(NoticeQueueTest, NoticeWithoutTimeIsRefusedAndHoldsNothingBack) {
  EXPECT_EQ(Post("zero", 0.0f), 0);
  EXPECT_EQ(Post("negative", -1.0f), 0);
  // Lands in entry 0, which shows that the refused posts didn't move the write index. A spent
  // entry also has time 0, so a stored notice without time would look like a free one.
  EXPECT_EQ(Post("real", 1.0f), 1);
  EXPECT_EQ(Notice_ShowStep(), 0);
  EXPECT_STREQ(g_Notices.entries[0].title, "real");
}

TEST_F(NoticeQueueTest, EndCurrentSkipsToTheNext) {
  Post("first", 5.0f);
  Post("second", 5.0f);
  EXPECT_EQ(Notice_ShowStep(), 0);
  Notice_EndCurrent();
  EXPECT_EQ(g_Notices.readIndex, 1);
  EXPECT_EQ(g_Notices.entries[0].time, 0.0f);
  Notice_EndCurrent();
  EXPECT_EQ(Notice_ShowStep(), 1);
}

TEST_F(NoticeQueueTest, EndCurrentOnEmptyRingKeepsTheReadIndex) {
  Notice_EndCurrent();
  EXPECT_EQ(g_Notices.readIndex, 0);
  // This post goes to entry 0. Had the call above moved the read index to 1, the notice wouldn't
  // be found there.
  Post("later");
  EXPECT_EQ(Notice_ShowStep(), 0);
  EXPECT_STREQ(g_Hud.message.title, "later");
}

TEST_F(NoticeQueueTest, ResetFreesEveryEntry) {
  // Kind 9 differs from the 1 that a reset restores, and the step below marks the first entry
  // shown, so the reset has something to clear in each field checked.
  for (int i = 0; i < 4; ++i) Notice_Post("t", "", "", "", 3.0f, 9);
  Notice_ShowStep();
  Notice_Reset();
  for (const Notice& n : g_Notices.entries) {
    EXPECT_EQ(n.time, 0.0f);
    EXPECT_EQ(n.shown, 0);
    EXPECT_EQ(n.kind, 1);
  }
  EXPECT_EQ(g_Notices.writeIndex, 0);
  EXPECT_EQ(g_Notices.readIndex, 0);
  EXPECT_EQ(Notice_ShowStep(), 1);
}

TEST(BallStandIn, InitPutsTheBallInThePitchersHandAndClearsTheRest) {
  // Fills the ball with nonzero bytes first; a freshly zeroed global would pass the zero checks
  // even if Ball_Init wrote nothing.
  std::memset(&g_Ball, 0x5A, sizeof(g_Ball));
  Ball_Init();
  EXPECT_EQ(g_Ball.phase, BALL_HELD);
  EXPECT_EQ(g_Ball.holder, 0);
  EXPECT_EQ(g_Ball.deadReason, 0);
  EXPECT_EQ(g_Ball.battedBall, 0);
  EXPECT_EQ(g_Ball.position.x, 0.0f);
  EXPECT_EQ(g_Ball.breakPoints[1].z, 0.0f);
}

TEST(BallStandIn, SetDeadKeepsTheReason) {
  for (int reason : {BALL_DEAD_FOUL, BALL_DEAD_HOME_RUN, BALL_DEAD_HIT_BATTER, BALL_DEAD_BALK}) {
    Ball_Init();
    Ball_SetDead(reason);
    EXPECT_EQ(g_Ball.phase, BALL_DEAD);
    EXPECT_EQ(g_Ball.deadReason, reason);
    EXPECT_EQ(g_Ball.holder, 0);
  }
}

// Fielders are found by position code in the fielding line-up, the batter
// by the batting slot; a switch-hitter bats opposite the pitcher's hand.
class ActorBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_Game;
    Actor_ClearAll();
    // game_ is one static object shared by the tests of this fixture, so whatever the previous
    // test left has to be cleared.
    std::memset(&game_, 0, sizeof(game_));
    g_Game = &game_;
    game_.fieldingTeam = &game_.teams[0];
    game_.battingTeam = &game_.teams[1];
    TeamGame& f = game_.teams[0];
    for (int i = 0; i < 9; ++i) {
      // Line-up order differs from position order on purpose.
      f.lineup[i].player = &f.roster[i];
      f.lineup[i].position = 9 - i;  // slot 0 plays right field ... slot 8 pitches
      f.roster[i].throws = i % 2;
      f.roster[i].complexion = static_cast<uint8_t>(1 + i % 3);
    }
    // 255 means no complexion given; binding then uses 2, the same value that unbound actors get.
    f.roster[0].complexion = 255;
    f.currentPitcher = &f.roster[8];  // throws 0 (left)
    TeamGame& b = game_.teams[1];
    b.lineup[4].player = &b.roster[4];
    b.roster[4].bats = 2;
    b.battingSlot = 4;
  }
  void TearDown() override {
    // Bound actors point into the rosters of game_, so they are released before g_Game goes back
    // to the saved game.
    Actor_ClearAll();
    g_Game = saved_;
  }

  GameState* saved_ = nullptr;
  static GameState game_;
};
GameState ActorBindingTest::game_;

TEST_F(ActorBindingTest, BindsPitcherFieldersAndBatter) {
  // Made active beforehand so that the loop over the unbound actors proves that binding switches
  // them off.
  g_Actors[12].active = 1;
  Actor_InitFromLineups(0);
  TeamGame& f = game_.teams[0];
  EXPECT_EQ(Actor_GetPlayer(ACTOR_PITCHER), &f.roster[8]);
  // Actor 2 has position code 3, which slot 6 holds (9 - 6), so it must get roster[6]. Binding by
  // slot number would give roster[2] instead.
  for (int actor = 1; actor <= 8; ++actor) {
    // Position code actor + 1 sits in slot 9 - (actor + 1).
    EXPECT_EQ(Actor_GetPlayer(actor), &f.roster[8 - actor]) << actor;
  }
  EXPECT_EQ(g_Actors[8].complexion, 2);  // right fielder has none (255)
  // roster[6] has complexion 1 and hand 0, both different from the defaults 2 and 1, so these
  // checks hold only if the values were really copied.
  EXPECT_EQ(g_Actors[2].complexion, f.roster[6].complexion);
  EXPECT_EQ(g_Actors[2].hand, f.roster[6].throws);
  EXPECT_EQ(Actor_GetPlayer(ACTOR_BATTER), &game_.teams[1].roster[4]);
  EXPECT_EQ(g_Actors[ACTOR_BATTER].hand, 1);  // switch-hitter against a left-hander
  for (int actor = 10; actor < ACTOR_COUNT; ++actor) {
    EXPECT_EQ(Actor_GetPlayer(actor), nullptr);
    EXPECT_EQ(Actor_GetActive(actor), 0);
    EXPECT_EQ(g_Actors[actor].hand, 1);
    EXPECT_EQ(g_Actors[actor].complexion, 2);
  }
}

TEST_F(ActorBindingTest, DerbyResetClearsScoresButKeepsTheContestants) {
  for (int i = 0; i < DERBY_CONTESTANTS; ++i) {
    game_.derbyContestants[i] = {i + 3, 100 + i, 900, 4, 420, {}};
  }
  game_.derbyTopThree[0] = 450;
  game_.derbyTopThree[2] = 401;
  g_Derby = {2, 7, 388.0f, DERBY_HOME_RUN};
  // Clears both g_Derby and the derby fields of the current game, which is why this test needs the
  // fixture's game_.
  Derby_Reset();
  EXPECT_EQ(g_Derby.currentContestant, 0);
  EXPECT_EQ(g_Derby.currentPitch, 0);
  EXPECT_EQ(g_Derby.derbyDistance, 0.0f);
  for (int d : game_.derbyTopThree) EXPECT_EQ(d, 0);
  for (int i = 0; i < DERBY_CONTESTANTS; ++i) {
    const DerbyContestant& c = game_.derbyContestants[i];
    EXPECT_EQ(c.score + c.homeRuns + c.longest, 0) << i;
    EXPECT_EQ(c.teamIndex, i + 3);
    EXPECT_EQ(c.playerId, 100 + i);
  }
}

TEST(ActorStandIn, HeadingWrapsIntoZeroTo360AndBadActorsAreIgnored) {
  // Whole turns are added or taken off: -90 + 360 is 270 and 725 - 720 is 5. Exactly 360 is kept
  // and not turned into 0.
  const struct { float in, out; } cases[] = {{-90.0f, 270.0f}, {360.0f, 360.0f}, {725.0f, 5.0f}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    Actor_SetHeading(3, c.in);
    EXPECT_FLOAT_EQ(Actor_GetHeading(3), c.out) << c.in;
  }
  Actor_SetHeading(17, 10.0f);
  Actor_SetActive(-1, 1);
  EXPECT_EQ(Actor_GetActive(-1), 0);
  EXPECT_EQ(Actor_GetPlayer(99), nullptr);
}

TEST(ActorStandIn, StartTaskQueuesAtOnceOrWaitsForItsDelay) {
  Actor_ClearAll();
  Actor_InitFromLineups(0);
  // Given a height so that the reset to 0 by Actor_StartTask can be seen.
  g_Actors[4].anchor.y = 3.0f;
  EXPECT_EQ(Actor_StartTask(4, 111, 10.0f, 20.0f, FACING_HOME, 0.0f), 1);
  EXPECT_EQ(Actor_GetNextTask(4), TASK_FIELDER_RUN);
  EXPECT_EQ(g_Actors[4].target.x, 10.0f);
  EXPECT_EQ(g_Actors[4].target.z, 20.0f);
  EXPECT_EQ(g_Actors[4].facing, FACING_HOME);
  EXPECT_EQ(g_Actors[4].anchor.y, 0.0f);
  EXPECT_EQ(g_Actors[4].pendingStart, 0);

  // A delay above zero returns 0 and queues nothing; the delay is kept in param with pendingStart
  // set until the task starts or is cleared.
  EXPECT_EQ(Actor_StartTask(5, 195, 1.0f, 2.0f, FACING_RUBBER, 0.4f), 0);
  EXPECT_EQ(Actor_GetNextTask(5), TASK_NONE);  // not queued yet
  EXPECT_EQ(g_Actors[5].pendingStart, 1);
  EXPECT_FLOAT_EQ(g_Actors[5].param, 0.4f);
  Actor_ClearPendingTask(5);
  EXPECT_EQ(g_Actors[5].pendingStart, 0);
  EXPECT_EQ(g_Actors[5].param, 0.0f);
  // A bad actor also returns 0, so the result alone doesn't tell a refused task from one that is
  // waiting.
  EXPECT_EQ(Actor_StartTask(ACTOR_COUNT, 111, 0.0f, 0.0f, 0, 0.0f), 0);
  Actor_ClearAll();  // the undrawn models it was given go back to the pool
}

}  // namespace
