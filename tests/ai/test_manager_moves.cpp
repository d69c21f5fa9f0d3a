/*
 * Checks the manager's substitutions: pulling a pitcher, pinch-hitting, pinch-running, defensive
 * changes and repairing the lineup. Each test starts from the fixture's tied game, bends the
 * score, inning, fatigue or flags until one decision is due, calls the manager and then reads the
 * result. A substitution shows in several places that must agree: the lineup slot, the played
 * flags, gamePosition and, where it applies, currentPitcher or the runner on base.
 * Manager_NewBatter also depends on state kept in g_Manager between calls, chiefly
 * lastDecisionOuts, which it compares with the outs in the game.
 */
#include <gtest/gtest.h>

#include "ai/manager.h"
#include "core/tuning.h"
#include "test_manager_fixture.h"

namespace {

using Moves = mgrtest::ManagerGame;

TEST_F(Moves, HumanSideIsLeftAloneUnlessAutosubIsOn) {
  TeamGame* h = Home();  // fields in the top half
  h->humanControl = 1;
  PlayerRecord* starter = h->currentPitcher;
  starter->fatigue = 0.3f;  // he would be pulled at once
  for (int i = 0; i < 5; ++i) {
    // Set again before every call, so that each of the five rounds meets the manager with the same
    // pending bullpen change.
    g_Manager.bullpenChanged = 1;
    Manager_NewBatter(g);
    EXPECT_EQ(h->currentPitcher, starter);
  }
  // humanControl stays 1, so the tuning switch alone makes the difference between this call and
  // the five before it.
  g_Tuning[0].autosub = 1;
  g_Manager.bullpenChanged = 1;
  Manager_NewBatter(g);
  EXPECT_NE(h->currentPitcher, starter);
  EXPECT_EQ(starter->playedFlag, PLAYED_REMOVED);
  EXPECT_EQ(g_Manager.bullpenChanged, 0);
}

TEST_F(Moves, PullClearsTheHalfInningCountsAndTheStreak) {
  TeamGame* h = Home();
  h->currentPitcher->fatigue = 0.3f;
  // Every count starts at 2 so that a cleared one can be told from one that was never touched.
  g_HalfInning = {2, 2, 2, 2, 2, 2, 2, 2, 2};
  g_Manager.lastDecisionOuts = 0;  // nobody out since the last pitch: he reached
  h->currentPitcher->reachedStreak = 4;
  Manager_NewBatter(g);
  ASSERT_NE(h->currentPitcher, &h->roster[8]);
  EXPECT_EQ(h->currentPitcher->reachedStreak, 0);
  PitchingTotals t = Manager_HalfInningTotals();
  for (int i : {PIT_OUTS, PIT_H, PIT_2B, PIT_3B, PIT_HR, PIT_BB, PIT_K, PIT_R}) EXPECT_EQ(t.v[i], 0.0f);
  // Hit batsmen are the exception: the pull clears the eight counts above and leaves this one at
  // 2.
  EXPECT_EQ(t.v[PIT_HBP], 2.0f);
}

TEST_F(Moves, ReachedStreakCountsBattersWithoutAnOut) {
  TeamGame* h = Home();
  PlayerRecord* p = h->currentPitcher;
  // The stored outs equal the outs in the game, so each of the next two calls takes it that the
  // last batter reached, and the streak goes 0, 1, 2. Raising the outs to 2 breaks the match and
  // the third call sets it back to 0.
  g_Manager.lastDecisionOuts = 1;
  g->outs = 1;
  Manager_NewBatter(g);
  Manager_NewBatter(g);
  EXPECT_EQ(p->reachedStreak, 2);
  g->outs = 2;
  Manager_NewBatter(g);
  EXPECT_EQ(p->reachedStreak, 0);
}

TEST_F(Moves, PinchHitForThePitcherAtTheEndOfTheLine) {
  g->inning = 9;
  g->runs[0] = 3;
  g->runs[1] = 1;  // visitors bat in the top of the ninth, home ahead
  TeamGame* v = Visitors();
  v->battingSlot = 8;
  PlayerRecord* batter = v->lineup[8].player;
  PlayerRecord* pitcher = v->currentPitcher;
  ASSERT_EQ(batter->gamePosition, POS_P);
  // The batter is passed by address: on success the function puts the pinch hitter into the
  // caller's pointer as well as into the lineup.
  EXPECT_EQ(Manager_PinchHitForPitcher(g, &batter), 1);
  EXPECT_NE(batter, pitcher);
  EXPECT_EQ(v->lineup[8].player, batter);
  // The slot still says pitcher while the man in it has gamePosition 0. That mismatch is the
  // normal state until the side takes the field and Manager_RepairLineup settles it.
  EXPECT_EQ(v->lineup[8].position, POS_P);
  EXPECT_EQ(batter->playedFlag, PLAYED_PINCH_HITTER);
  EXPECT_EQ(batter->gamePosition, 0);
  EXPECT_EQ(pitcher->playedFlag, PLAYED_REMOVED);
}

// The pitcher who is pinch-hit for leaves the game: with warm-ups on, a
// reliever starts warming at once, so that one can be ready when the side
// takes the field.
TEST_F(Moves, PinchHittingForThePitcherGetsTheBullpenWarming) {
  g->inning = 9;
  g->runs[0] = 3;
  g->runs[1] = 1;
  g->pitcherWarmUpOn = 1;
  TeamGame* v = Visitors();
  v->battingSlot = 8;
  v->warmUpSlots[0] = v->warmUpSlots[1] = nullptr;
  PlayerRecord* batter = v->lineup[8].player;
  ASSERT_EQ(Manager_PinchHitForPitcher(g, &batter), 1);
  // Either warm-up slot may hold the reliever; the test does not fix which.
  PlayerRecord* warming = v->warmUpSlots[0] != nullptr ? v->warmUpSlots[0] : v->warmUpSlots[1];
  ASSERT_NE(warming, nullptr);
  EXPECT_EQ(warming->position, POS_P);
  EXPECT_EQ(warming->playedFlag, PLAYED_WARMING_UP);
}

TEST_F(Moves, NoPinchHitterForAFreshStarterEarly) {
  g->inning = 2;
  TeamGame* v = Visitors();
  PlayerRecord* batter = v->lineup[8].player;
  // Asked ten times, because one refusal could be the luck of a single draw.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Manager_PinchHitForPitcher(g, &batter), 0);
  EXPECT_EQ(batter, v->currentPitcher);
  EXPECT_EQ(v->lineup[8].player, v->currentPitcher);
  // Nobody left on the bench: nobody pinch-hits even at the end.
  g->inning = 9;
  g->runs[0] = 3;
  // The loop goes by flag and not by role, so unused relievers are taken out along with the bench
  // and nobody is left to send up.
  for (PlayerRecord& p : v->roster) {
    if (p.playedFlag == PLAYED_NOT_YET) p.playedFlag = PLAYED_REMOVED;
  }
  EXPECT_EQ(Manager_PinchHitForPitcher(g, &batter), 0);
}

TEST_F(Moves, FastRunnerForTheTyingRunLate) {
  g->inning = 9;
  g->runs[0] = 3;
  g->runs[1] = 2;
  TeamGame* v = Visitors();
  PlayerRecord* slow = v->lineup[3].player;  // first baseman
  slow->runSpeed = 2.0f;
  slow->currentValue = 5.0f;
  // Visitors trail 3-2, so the man on second is the tying run.
  g->runnerOn2 = slow;
  PlayerRecord* fast = &v->roster[14];  // a first baseman on the bench
  fast->runSpeed = 9.5f;
  EXPECT_EQ(Manager_ConsiderPinchRunner(g), 1);
  EXPECT_EQ(g->runnerOn2, fast);
  // The base and the batting order must name the same man; changing one alone would leave a
  // removed player running or batting.
  EXPECT_EQ(v->lineup[3].player, fast);
  EXPECT_EQ(slow->playedFlag, PLAYED_REMOVED);
  EXPECT_EQ(fast->playedFlag, PLAYED_IN_GAME);
  EXPECT_EQ(fast->gamePosition, POS_1B);
}

TEST_F(Moves, NoPinchRunnerWithoutAReachedBatter) {
  g->inning = 9;
  g->runs[0] = 3;
  g->runs[1] = 2;
  TeamGame* v = Visitors();
  PlayerRecord* slow = v->lineup[3].player;
  slow->runSpeed = 2.0f;
  g->runnerOn2 = slow;
  v->roster[14].runSpeed = 9.5f;
  // Stored outs 0 against 1 in the game means that the last batter made an out, so
  // Manager_NewBatter must not look for a runner, although the score and the slow man on second
  // would suit one.
  g_Manager.lastDecisionOuts = 0;
  g->outs = 1;  // an out since the last pitch decision
  Manager_NewBatter(g);
  EXPECT_EQ(g->runnerOn2, slow);
  // The winning run far ahead of him: no runner either.
  g->runs[0] = 5;
  // Makes the out counts equal again, so the out can no longer explain a refusal. What remains is
  // the score, 5-2, where the man on second is not the tying run.
  g_Manager.lastDecisionOuts = g->outs;
  EXPECT_EQ(Manager_ConsiderPinchRunner(g), 0);
}

TEST_F(Moves, RepairLineupFillsPinchHittersSlots) {
  // Home bats in the bottom half later; here home takes the field (top).
  TeamGame* h = Home();
  PlayerRecord* ph = &h->roster[10];
  PlayerRecord* replaced = h->lineup[2].player;  // shortstop slot
  replaced->playedFlag = PLAYED_REMOVED;
  // Only the player changes; the slot keeps its position, shortstop, and that tells the repair
  // which fielder it needs.
  h->lineup[2].player = ph;
  ph->playedFlag = PLAYED_PINCH_HITTER;
  ph->gamePosition = 0;
  PlayerRecord* waiting = &h->roster[11];
  // This flag together with gamePosition marks a substitute already chosen for shortstop, and the
  // repair must use him rather than pick another.
  waiting->playedFlag = PLAYED_DEF_REPLACEMENT;
  waiting->gamePosition = POS_SS;
  PlayerRecord* pitcherPh = &h->roster[12];
  h->lineup[8].player = pitcherPh;
  h->roster[8].playedFlag = PLAYED_REMOVED;
  pitcherPh->playedFlag = PLAYED_PINCH_HITTER;
  pitcherPh->gamePosition = 0;
  // currentPitcher still points at the removed starter here. The repair has to bring in a reliever
  // and update the team, the ninth slot and this local pointer together.
  PlayerRecord* pitcher = h->currentPitcher;
  Manager_RepairLineup(g, &pitcher);
  EXPECT_EQ(h->lineup[2].player, waiting);
  EXPECT_EQ(waiting->playedFlag, PLAYED_IN_GAME);
  EXPECT_EQ(ph->playedFlag, PLAYED_REMOVED);
  EXPECT_EQ(pitcherPh->playedFlag, PLAYED_REMOVED);
  EXPECT_NE(h->currentPitcher, &h->roster[8]);
  EXPECT_EQ(h->lineup[8].player, h->currentPitcher);
  EXPECT_EQ(h->currentPitcher->gamePosition, POS_P);
  EXPECT_EQ(pitcher, h->currentPitcher);
}

TEST_F(Moves, LateDefensiveReplacementsSpareThePitcherAndFirstBaseman) {
  g->inning = 9;
  g->runs[0] = 6;
  g->runs[1] = 1;
  TeamGame* h = Home();
  PlayerRecord* before[9];
  for (int i = 0; i < 9; ++i) {
    PlayerRecord* p = h->lineup[i].player;
    p->currentValue = 5.0f;
    p->gameDefense[0] = 1.0f;
    p->gameDefense[1] = 0.5f;
    before[i] = p;
  }
  for (int k = 9; k < 15; ++k) {
    PlayerRecord* q = &h->roster[k];
    q->infieldRange = q->outfieldRange = 9.0f;
    q->fieldingSkill = 1.0f;
    // Skill 1 at every position lets any bench player fill any slot, so a starter who stays was
    // not kept for want of a substitute.
    for (float& s : q->positionSkill) s = 1.0f;
  }
  Manager_DefensiveReplacements(g);
  int changed = 0;
  for (int i = 0; i < 9; ++i) {
    int position = h->lineup[i].position;
    if (position == POS_P || position == POS_1B) {
      EXPECT_EQ(h->lineup[i].player, before[i]) << position;
    } else if (h->lineup[i].player != before[i]) {
      ++changed;
      EXPECT_EQ(before[i]->playedFlag, PLAYED_REMOVED);
      EXPECT_EQ(h->lineup[i].player->gamePosition, position);
    }
  }
  // Asks for at least one change and leaves open how many and at which positions.
  EXPECT_GT(changed, 0);
}

TEST_F(Moves, BlowoutSparesRestedLowValuePlayers) {
  g->inning = 7;
  g->runs[0] = 10;
  g->runs[1] = 0;
  TeamGame* h = Home();
  for (const LineupEntry& e : h->lineup) {
    e.player->fatigue = 0.0f;
    e.player->currentValue = 10.0f;  // 0.2 - 1 < 0: no draw can pick him
  }
  // Twenty calls, so that a lucky draw cannot pass for the rule.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Manager_BlowoutSubstitutions(g), 0);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(h->lineup[i].player, &h->roster[i]);
  g->runs[0] = 5;  // no blowout
  for (const LineupEntry& e : h->lineup) e.player->fatigue = 0.01f;
  EXPECT_EQ(Manager_BlowoutSubstitutions(g), 0);
}

TEST_F(Moves, ReplacePlayerFillsTheSlotAndTheRunnerWord) {
  g->battingSide = 0;  // home bats: its injured runner is replaced
  TeamGame* h = Home();
  PlayerRecord* hurt = h->lineup[2].player;  // shortstop
  hurt->playedFlag = PLAYED_INJURED;
  g->runnerOn1 = hurt;
  // The arguments are the side and the batting slot, not a roster index or a position.
  Manager_ReplacePlayer(g, 0, 2);
  PlayerRecord* n = h->lineup[2].player;
  ASSERT_NE(n, hurt);
  EXPECT_EQ(g->runnerOn1, n);
  EXPECT_EQ(n->playedFlag, PLAYED_IN_GAME);
  EXPECT_EQ(n->gamePosition, POS_SS);
  EXPECT_NE(n->position, POS_P);
  // An injured man keeps his own flag, whereas the other moves mark the man who leaves as
  // PLAYED_REMOVED.
  EXPECT_EQ(hurt->playedFlag, PLAYED_INJURED);
  // The pitcher's replacement comes from the bullpen.
  Manager_ReplacePlayer(g, 0, 8);
  EXPECT_NE(h->currentPitcher, &h->roster[8]);
  EXPECT_EQ(h->lineup[8].player, h->currentPitcher);
  // Slot 99 and side 7 lie outside the arrays. Nothing is compared afterwards; the calls only have
  // to return without harm.
  Manager_ReplacePlayer(g, 0, 99);
  Manager_ReplacePlayer(g, 7, 0);
}

}  // namespace
