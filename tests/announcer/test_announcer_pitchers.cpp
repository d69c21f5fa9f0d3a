// Pitchers and line-up changes: fatigue, the change call with its verdict,
// warm-ups, warnings, ejections, injuries and the pitch tallies.
#include "tests/announcer/announcer_fixture.h"

#include <cstring>

#include "announcer/announcer_names.h"
#include "announcer/announcer_pitchers.h"
#include "audio/api/announcer_sound.h"
#include "core/lineup_flow.h"
#include "core/sound_ids.h"
#include "league/game_stats.h"
#include "league/stats.h"

namespace {

// A change is found by comparing the line-ups with the last snapshot, so these tests take a
// snapshot, alter the game record and then run AnnouncerOp_PitchingChange. Relieve and Outs
// prepare the new pitcher and the old one's line, and OnlyCall checks that a single call was
// queued and hands it back. A test that makes a second change empties the queue first and takes a
// new snapshot, so that the first change is not found again. Fatigue, ejections, warm-ups and
// pitch tallies are tried by calling their own operations.
const int kLong = SOUND_TABLE_LONG_DEMO_NAMES;

class PitcherTest : public AnnouncerTest {
 protected:
  // The snapshot comes last because it must hold the finished line-ups; taken before MakeLineups,
  // it would make every slot look changed.
  void SetUp() override {
    AnnouncerTest::SetUp();
    MakeLineups();
    LoadNameTables();
    Flow_SnapshotLineups(&game_);
  }
  // The home side's pitcher leaves for roster player 20.
  PlayerRecord* Relieve(float warmUp) {
    // Only currentPitcher moves and the batting order stays as it is, so the comparison finds this
    // one change. Roster player 9 is the pitcher he replaces.
    PlayerRecord* r = Player(0, 20);
    r->position = 1;
    r->role = 3;
    r->warmUpLevel = warmUp;
    game_.teams[0].currentPitcher = r;
    return r;
  }
  // The line is added to the totals of the present game, so a second call for the same pitcher
  // would add to the first rather than replace it.
  void Outs(PlayerRecord* p, float outs, float hits, float walks) {
    PitchingTotals t = {};
    t.v[PIT_OUTS] = outs;
    t.v[PIT_H] = hits;
    t.v[PIT_BB] = walks;
    ASSERT_EQ(StatsDB_AddPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0),
              CAPI_RESULT_OK);
  }
  // The function returns a value, so it cannot use ASSERT. With an empty queue it records the
  // failure and returns an empty call instead of indexing into nothing.
  Call OnlyCall() {
    std::vector<Call> calls = Queued();
    EXPECT_EQ(calls.size(), 1u);
    return calls.empty() ? Call{} : calls[0];
  }
};

TEST_F(PitcherTest, FatigueFirstSeenAtSevenHundredthsIsKindTwo) {
  PlayerRecord* p = Player(0, 9);
  // His count has to be above the one he began the half inning with, or the remark is held back.
  p->pitchCount = 40;
  p->fatigue = 0.07f;
  AnnouncerOp_BullpenRemark();
  EXPECT_EQ(OnlyCall(), (Call{{18, SOUND_PHRASE_PITCHER}, {18, 643}}));
  // The same fatigue at the next look is not remarked on again.
  Announcer_ResetQueue();
  AnnouncerOp_BullpenRemark();
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
}

// Each look is compared with the one before: 0.02 is below the marks, 0.04 crosses the first
// (642), 0.10 crosses two and says the lower of them (643), and 0.12 crosses none.
TEST_F(PitcherTest, FatigueCrossingAMarkByHisShortName) {
  PlayerRecord* p = Player(0, 9);
  Name(p, 9);
  p->pitchCount = 40;
  p->fatigue = 0.02f;
  AnnouncerOp_BullpenRemark();
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
  p->fatigue = 0.04f;
  AnnouncerOp_BullpenRemark();
  EXPECT_EQ(OnlyCall(), (Call{{SOUND_TABLE_SHORT_DEMO_NAMES, 9}, {18, 642}}));
  Announcer_ResetQueue();
  p->fatigue = 0.10f;  // past two marks at once: the first one crossed is said
  AnnouncerOp_BullpenRemark();
  EXPECT_EQ(OnlyCall(), (Call{{SOUND_TABLE_SHORT_DEMO_NAMES, 9}, {18, 643}}));
  Announcer_ResetQueue();
  p->fatigue = 0.12f;  // already past the top mark
  AnnouncerOp_BullpenRemark();
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
}

TEST_F(PitcherTest, NoFatigueRemarkBeforeHisFirstPitchOfTheHalfInning) {
  PlayerRecord* p = Player(0, 9);
  p->pitchCount = 30;
  // Equal counts, 30 and 30, mean that he has not thrown in this half inning, so a fatigue of 0.08
  // goes unsaid.
  g_Announcer.inningPitchCount = 30;
  p->fatigue = 0.08f;
  AnnouncerOp_BullpenRemark();
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
}

TEST_F(PitcherTest, AnUnwarmedRelieverIsSaidSoWhateverHisName) {
  PlayerRecord* r = Relieve(0.0f);
  Name(r, 20);
  AnnouncerOp_PitchingChange();
  Call c = OnlyCall();
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c[0], Piece(18, 1262));
  // changeCount is compared with the number of pieces in the queued call.
  EXPECT_EQ(g_Announcer.changeCount, static_cast<int>(c.size()));
}

TEST_F(PitcherTest, NothingChangedNothingSaid) {
  AnnouncerOp_PitchingChange();
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
}

TEST_F(PitcherTest, ElevenChangesOrMoreAreOnePhrase) {
  // All nine slots get a new man, at positions from 10 down to 2, and the reliever comes on top of
  // that.
  for (int i = 0; i < 9; ++i) game_.teams[0].lineup[i] = LineupEntry{Player(0, 10 + i), 10 - i};
  Relieve(1.0f);
  AnnouncerOp_PitchingChange();
  Call c = OnlyCall();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_TRUE(c[0].second >= 840 && c[0].second <= 842);
}

TEST_F(PitcherTest, ANewHandNamedByItsPhraseAndARelieverByName) {
  PlayerRecord* r = Relieve(1.0f);
  r->throws = 0;
  AnnouncerOp_PitchingChange();
  EXPECT_EQ(OnlyCall(), (Call{{18, 847}}));
  Announcer_ResetQueue();
  // Makes the first reliever the one to compare against, so the next call sees only the change
  // from him to player 21.
  Flow_SnapshotLineups(&game_);
  PlayerRecord* next = Player(0, 21);
  next->throws = 0;
  next->warmUpLevel = 1.0f;
  Name(next, 21);
  game_.teams[0].currentPitcher = next;
  AnnouncerOp_PitchingChange();
  EXPECT_EQ(OnlyCall(), (Call{{kLong, 21}, {18, 849}}));
}

TEST_F(PitcherTest, TheCloserByHisRowInTheLastInnings) {
  PlayerRecord* r = Relieve(1.0f);
  r->role = 4;
  const char* full = kCloserTable[3].name;
  // The record keeps first and last name apart, so the table's name is cut at its first blank;
  // whatever follows, further blanks included, is the last name.
  const char* blank = std::strchr(full, ' ');
  std::snprintf(r->firstName, sizeof r->firstName, "%.*s", static_cast<int>(blank - full), full);
  std::snprintf(r->lastName, sizeof r->lastName, "%s", blank + 1);
  game_.inning = 8;
  AnnouncerOp_PitchingChange();  // outside the season: always his row
  // 1277 is the sample of row 3, the row his name was copied from.
  EXPECT_EQ(OnlyCall(), (Call{{18, 1277}}));
  Announcer_ResetQueue();
  Flow_SnapshotLineups(&game_);
  game_.teams[0].currentPitcher = Player(0, 9);
  game_.inning = 6;
  // Player 9 has the closer's role as well, but in the sixth inning he gets phrase 1267, which
  // belongs to no row of the closer table.
  Player(0, 9)->role = 4;
  Player(0, 9)->warmUpLevel = 1.0f;
  AnnouncerOp_PitchingChange();
  EXPECT_EQ(OnlyCall(), (Call{{18, 1267}}));
}

TEST_F(PitcherTest, APinchHitterBetweenTwoNames) {
  PlayerRecord* was = Player(1, 0);
  PlayerRecord* now = Player(1, 15);
  Name(was, 25);
  Name(now, 40);
  // Only the player in the slot changes. The man coming in is named first and the man he replaces
  // last.
  game_.teams[1].lineup[0].player = now;
  AnnouncerOp_PitchingChange();
  Call c = OnlyCall();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0], Piece(kLong, 40));
  EXPECT_TRUE(c[1].second >= 836 && c[1].second <= 838);
  EXPECT_EQ(c[2], Piece(kLong, 25));
}

TEST_F(PitcherTest, AStarterOfFifteenOutsIsPraisedAndAnEjectedOneIsNotJudged) {
  PlayerRecord* starter = Player(0, 9);
  Name(starter, 9);
  // 21 outs are seven innings; with four hits, a walk and one run this earns phrase 797 after his
  // name.
  Outs(starter, 21, 4, 1);
  g_PlayStats.winningPitcher = starter;
  game_.runs[1] = 1;  // one run in seven innings
  Relieve(1.0f);
  AnnouncerOp_PitchingChange();
  Call c = OnlyCall();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[1], Piece(kLong, 9));
  EXPECT_EQ(c[2], Piece(18, 797));
  // The change notes the visitors' runs at this moment as the new pitcher's starting point.
  EXPECT_EQ(g_Announcer.pitcherEntryRuns[0], 1);
  // The same line, but he was ejected: no verdict.
  Announcer_ResetQueue();
  // The starter goes back to the mound before the snapshot, so that Relieve makes a change again.
  game_.teams[0].currentPitcher = starter;
  Flow_SnapshotLineups(&game_);
  // The first change moved this to 1; at 0 the starter leaves for the second time with the same
  // numbers as before.
  g_Announcer.pitcherEntryRuns[0] = 0;
  Announcer_EjectionRemark(1);
  // The ejection remark has queued a call of its own, which would spoil OnlyCall.
  Announcer_ResetQueue();
  Relieve(1.0f);
  AnnouncerOp_PitchingChange();
  EXPECT_EQ(OnlyCall(), (Call{{18, 848}}));
  // The change uses up the mark, so the next pitcher of this side does not inherit it.
  EXPECT_EQ(g_Announcer.pitcherEjected[0], 0);
}

TEST_F(PitcherTest, AnEjectedPitcherWithARoughLineGetsNoVerdictEither) {
  PlayerRecord* starter = Player(0, 9);
  Name(starter, 9);
  Outs(starter, 9, 6, 2);  // three innings, eight runners
  game_.runs[1] = 2;
  Announcer_EjectionRemark(1);
  Announcer_ResetQueue();
  Relieve(1.0f);
  AnnouncerOp_PitchingChange();
  EXPECT_EQ(OnlyCall(), (Call{{18, 848}}));
}

TEST_F(PitcherTest, EjectionsCountFromTheWarning) {
  Announcer_EjectionRemark(0);
  std::vector<int> said;
  for (int i = 0; i < 6; ++i) Announcer_EjectionRemark(1);
  for (const Call& c : Queued()) said.push_back(c[0].second);
  // The warning gives 790 and the first ejection 791. The second to fourth give 792, the fifth
  // alone 793, and the sixth is back at 792.
  EXPECT_EQ(said, (std::vector<int>{790, 791, 792, 792, 792, 793, 792}));
  EXPECT_EQ(g_Announcer.pitcherEjected[0], 1);
}

TEST_F(PitcherTest, WarmUpRemarksForNewArmsInTheBullpen) {
  game_.pitcherWarmUpOn = 1;
  PlayerRecord* arm = Player(1, 18);
  Name(arm, 43);
  // The snapshot has to come before the arm takes his slot; taken after, he would count as already
  // known.
  Announcer_StaffSnapshot();
  game_.teams[1].warmUpSlots[0] = arm;
  AnnouncerOp_PitchingChange();
  Call c = OnlyCall();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_TRUE(c[0] == Piece(kLong, 43) || c[1] == Piece(kLong, 43));
  Announcer_ResetQueue();
  AnnouncerOp_PitchingChange();  // already noted
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
}

TEST_F(PitcherTest, TalliesClearForAFreshReliever) {
  // These five belong to the pitcher before. The reliever is at his first pitch, so the tally
  // starts over and ends at 1, not 6.
  g_Announcer.pitchTally[0].firstStrikes = 5;
  PlayerRecord* r = Relieve(1.0f);
  r->pitchCount = 1;
  game_.strikes = 1;
  // The two calls go together for one pitch: the note comes first, then the tally that counts it.
  AnnouncerOp_NotePitch(0.2f);
  Announcer_TallyPitch(0, 1, 96.0f);
  EXPECT_EQ(g_Announcer.pitchTally[0].firstStrikes, 1);
  EXPECT_EQ(g_Announcer.pitchTally[0].hardFastballs, 1);
  EXPECT_EQ(g_Announcer.pitchTally[0].onTarget, 1);
}

}  // namespace
