#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/actor.h"
#include "core/task_ids.h"
#include "engine/api/scene.h"
#include "core/actor_tasks.h"
#include "core/game_state.h"
#include "core/umpire.h"
#include "core/animation.h"
#include "platform/debug.h"

namespace {

void CollectTrace(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

// Two sides with distinct clubs and players: the fielding side's line-up puts
// its players in another order than their positions, the batting side's
// batter is a switch-hitter. Every actor has a model and the art tables hold
// distinct texture numbers, so that each choice of texture can be seen.
class ActorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Math_InitTrigTables();
    saved_ = g_Game;
    std::memset(&game_, 0, sizeof(game_));
    g_Game = &game_;
    game_.teams[0].teamIndex = 3;
    game_.teams[1].teamIndex = 20;
    game_.fieldingTeam = &game_.teams[0];
    game_.battingTeam = &game_.teams[1];
    for (int t = 0; t < 2; ++t) {
      for (int s = 0; s < TEAM_ROSTER; ++s) {
        PlayerRecord& p = game_.teams[t].roster[s];
        p.playerId = static_cast<int16_t>(100 * (t + 1) + s);
        p.teamIndex = static_cast<int8_t>(game_.teams[t].teamIndex);
        p.throws = 1;
        p.bats = 1;
        p.complexion = 2;
      }
    }
    TeamGame& f = game_.teams[0];
    for (int i = 0; i < 9; ++i) {
      f.lineup[i].player = &f.roster[i];
      f.lineup[i].position = 9 - i;  // slot 0 plays right field ... slot 8 pitches
      f.roster[i].throws = i % 2;
      f.roster[i].complexion = static_cast<uint8_t>(1 + i % 3);
      f.roster[i].playedFlag = PLAYED_IN_GAME;
    }
    f.roster[0].complexion = 255;
    f.currentPitcher = &f.roster[8];  // throws 0 (left)
    TeamGame& b = game_.teams[1];
    for (int i = 0; i < 9; ++i) {
      b.lineup[i].player = &b.roster[i];
      b.lineup[i].position = i + 1;
    }
    b.roster[4].bats = 2;
    b.battingSlot = 4;

    Actor_ClearAll();
    for (int i = 0; i < ACTOR_COUNT; ++i) {
      g_Actors[i].model = 500 + i;
      g_Actors[i].numberTex = -1;
      g_Actors[i].skinApplied = 2;
      g_Actors[i].faceApplied = 0;
      g_Actors[i].extraTexApplied = 2;
    }
    std::memset(&g_ActorArt, 0, sizeof(g_ActorArt));
    for (int s = 0; s < ACTOR_ART_NUMBER_SLOTS; ++s) g_ActorArt.numberTex[s] = 1000 + s;
    for (int i = 0; i < ACTOR_ART_FACES; ++i) g_ActorArt.face[i] = 2000 + i;
    GfxOptions_SetDefaults();
    for (int u = 0; u < UMPIRE_COUNT; ++u) Umpire_SetLook(u, 1);
  }
  void TearDown() override {
    Actor_ClearAll();
    GfxOptions_SetDefaults();
    Debug_SetSink(nullptr, nullptr);
    g_Game = saved_;
  }

  GameState* saved_ = nullptr;
  static GameState game_;
};
GameState ActorTest::game_;

// ---------------------------------------------------------------------------
// Accessors.

TEST(ActorAccessors, HeadingWrapsWithExactly360Kept) {
  const struct { float in, out; } cases[] = {
      {-30.0f, 330.0f}, {720.0f, 360.0f}, {360.5f, 0.5f}, {360.0f, 360.0f}, {0.0f, 0.0f},
      {-360.0f, 0.0f},  {-90.0f, 270.0f}, {725.0f, 5.0f},
      // Far out the answer is still the stepping's.
      {3960.0f, 360.0f}, {3965.0f, 5.0f}, {-3970.0f, 350.0f},
  };
  for (const auto& c : cases) {
    Actor_SetHeading(3, c.in);
    EXPECT_NEAR(Actor_GetHeading(3), c.out, 1e-3f) << c.in;
  }
  Actor_SetHeading(3, 1e30f);
  float huge = Actor_GetHeading(3);
  EXPECT_TRUE(huge >= 0.0f && huge <= 360.0f) << huge;
  Actor_SetHeading(3, 45.0f);
  Actor_SetHeading(3, std::numeric_limits<float>::quiet_NaN());
  Actor_SetHeading(3, std::numeric_limits<float>::infinity());
  EXPECT_EQ(Actor_GetHeading(3), 45.0f);
}

TEST(ActorAccessors, BadActorNumbersReadEmptyAndWritesGoNowhere) {
  for (int bad : {-1, 17, 1000}) {
    Actor_SetActive(bad, 1);
    Actor_SetTask(bad, TASK_ENTER_BOX + 4);
    Actor_SetHeading(bad, 10.0f);
    EXPECT_EQ(Actor_GetActive(bad), 0);
    EXPECT_EQ(Actor_GetTask(bad), TASK_NONE);
    EXPECT_EQ(Actor_GetPlayer(bad), nullptr);
    EXPECT_EQ(Actor_GetHand(bad), 1);
    // A write through the scratch record does not outlive the next read.
    Actor_GetPos(bad)->x = 9.0f;
    EXPECT_EQ(Actor_GetPos(bad)->x, 0.0f);
    EXPECT_EQ(Actor_GetModelDetail(bad), -1);
  }
}

TEST(ActorAccessors, PositionsAreTheRecordsOwnVectors) {
  Vec3 p = {1.0f, 2.0f, 3.0f};
  Actor_SetAnchorPos(5, &p);
  Actor_ResetPosToAnchor(5);
  EXPECT_EQ(Actor_GetPos(5)->z, 3.0f);
  Actor_GetPos(5)->x = 7.0f;  // callers write through the pointer
  Actor_SetAnchorToPos(5);
  EXPECT_EQ(Actor_GetAnchorPos(5)->x, 7.0f);
  Actor_GetVelocity(5)->z = 4.0f;
  EXPECT_EQ(g_Actors[5].velocity.z, 4.0f);
  Actor_SetPos(5, nullptr);  // ignored
  EXPECT_EQ(g_Actors[5].pos.x, 7.0f);
}

// ---------------------------------------------------------------------------
// Binding.

TEST_F(ActorTest, InitBindsPitcherFieldersAndBatterAndKeepsTheScene) {
  g_Actors[12].active = 1;
  g_Actors[4].task = TASK_STEP_OUT + 4;
  g_Actors[4].heading = 33.0f;
  g_Actors[11].player = &game_.teams[1].roster[3];
  Actor_InitFromLineups(0);
  TeamGame& f = game_.teams[0];
  EXPECT_EQ(Actor_GetPlayer(ACTOR_PITCHER), &f.roster[8]);
  for (int actor = 1; actor <= 8; ++actor) {
    // Position code actor + 1 sits in slot 9 - (actor + 1).
    EXPECT_EQ(Actor_GetPlayer(actor), &f.roster[8 - actor]) << actor;
    EXPECT_EQ(g_Actors[actor].hand, f.roster[8 - actor].throws) << actor;
  }
  EXPECT_EQ(Actor_GetComplexion(8), 2);  // right fielder has none (255)
  EXPECT_EQ(Actor_GetComplexion(2), f.roster[6].complexion);
  EXPECT_EQ(Actor_GetPlayer(ACTOR_BATTER), &game_.teams[1].roster[4]);
  EXPECT_EQ(Actor_GetThrowHand(ACTOR_BATTER), 1);  // switch-hitter against a left-hander
  EXPECT_EQ(Actor_GetHand(ACTOR_BATTER), 2);        // the bats byte itself
  EXPECT_EQ(Actor_GetTask(4), TASK_NONE);
  EXPECT_EQ(Actor_GetHeading(4), 0.0f);
  for (int actor = 10; actor < ACTOR_COUNT; ++actor) {
    EXPECT_EQ(Actor_GetPlayer(actor), nullptr) << actor;
    EXPECT_EQ(Actor_GetActive(actor), 0) << actor;
    EXPECT_EQ(g_Actors[actor].hand, 1) << actor;
    EXPECT_EQ(g_Actors[actor].complexion, 2) << actor;
  }
  // What the scene put on the models stays.
  for (int actor = 0; actor < ACTOR_COUNT; ++actor) EXPECT_EQ(g_Actors[actor].model, 500 + actor);
}

TEST_F(ActorTest, SwitchHitterBatsOppositeThePitcher) {
  game_.teams[0].roster[8].throws = 1;  // right-handed pitcher
  Actor_InitFromLineups(0);
  EXPECT_EQ(Actor_GetThrowHand(ACTOR_BATTER), 0);  // bats left
  Actor_PushPose(ACTOR_BATTER);
  EXPECT_EQ(Actor_GetModelMirrored(ACTOR_BATTER), 0);

  game_.teams[0].roster[8].throws = 0;  // left-hander
  Actor_InitFromLineups(0);
  EXPECT_EQ(Actor_GetThrowHand(ACTOR_BATTER), 1);  // bats right
  Actor_PushPose(ACTOR_BATTER);
  EXPECT_EQ(Actor_GetModelMirrored(ACTOR_BATTER), 1);
}

TEST_F(ActorTest, MissingPositionGetsABenchPlayerAndTheTrace) {
  std::string trace;
  Debug_SetSink(CollectTrace, &trace);
  game_.teams[0].lineup[0].position = 10;  // right field now unfilled: slot 0 is the DH
  Actor_InitFromLineups(0);
  EXPECT_NE(trace.find("Error - no match for position.\n"), std::string::npos);
  // Roster 0-8 are in the line-up; 9 is the first who has not played.
  EXPECT_EQ(Actor_GetPlayer(8), &game_.teams[0].roster[9]);
  EXPECT_EQ(Actor_GetHand(8), game_.teams[0].roster[9].throws);
}

TEST_F(ActorTest, StandInPrefersUnplayedThenFreeThenAnyone) {
  TeamGame& f = game_.teams[0];
  f.lineup[0].position = 10;  // right field missing
  f.lineup[1].position = 10;  // centre field missing too
  f.roster[9].playedFlag = PLAYED_REMOVED;
  Actor_InitFromLineups(0);
  // Two different stand-ins, neither the removed player.
  EXPECT_EQ(Actor_GetPlayer(7), &f.roster[10]);
  EXPECT_EQ(Actor_GetPlayer(8), &f.roster[11]);

  // Everyone has played: the first one not on the field.
  for (PlayerRecord& p : f.roster) p.playedFlag = PLAYED_IN_GAME;
  f.lineup[1].position = 8;
  Actor_InitFromLineups(0);
  EXPECT_EQ(Actor_GetPlayer(8), &f.roster[9]);

  // Only the nine in the line-up are real players: one of them is doubled
  // rather than leaving a fielder without a player.
  for (int s = 9; s < TEAM_ROSTER; ++s) f.roster[s].playerId = -1;
  Actor_InitFromLineups(0);
  EXPECT_EQ(Actor_GetPlayer(8), &f.roster[0]);
}

TEST_F(ActorTest, EmptyRosterOrMissingPitcherNeverLeavesANullToFollow) {
  TeamGame& f = game_.teams[0];
  f.currentPitcher = nullptr;
  Actor_InitFromLineups(0);
  EXPECT_EQ(Actor_GetPlayer(ACTOR_PITCHER), &f.roster[9]);

  for (PlayerRecord& p : f.roster) p.playerId = -1;
  for (LineupEntry& e : f.lineup) e.player = nullptr;
  Actor_InitFromLineups(0);
  for (int actor = 0; actor <= 8; ++actor) {
    EXPECT_EQ(Actor_GetPlayer(actor), nullptr);
    EXPECT_EQ(Actor_GetHand(actor), 1);
  }
  EXPECT_EQ(Actor_ChooseStandInFielder(nullptr), nullptr);
  g_Game = nullptr;
  Actor_InitFromLineups(0);  // no game record: every actor empty
  EXPECT_EQ(Actor_GetPlayer(ACTOR_BATTER), nullptr);
}

TEST_F(ActorTest, PlaceQueuesTheFirstTaskAndBindsThePlayer) {
  Vec3 at = {10.0f, 0.0f, 20.0f};
  PlayerRecord* p = &game_.teams[1].roster[2];
  p->throws = 0;
  p->complexion = 3;
  g_Actors[10].task = TASK_SWING_X + 6;
  g_Actors[10].animReverse = 1;
  Actor_Place(10, p, &at, -30.0f, TASK_ON_BASE);
  EXPECT_EQ(Actor_GetActive(10), 1);
  EXPECT_EQ(Actor_GetPlayer(10), p);
  EXPECT_EQ(Actor_GetNextTask(10), TASK_ON_BASE);
  EXPECT_EQ(Actor_GetTask(10), TASK_NONE);
  EXPECT_EQ(Actor_GetPrevTask(10), 0);
  EXPECT_EQ(Actor_GetAnimReverse(10), 0);
  EXPECT_EQ(Actor_GetPos(10)->z, 20.0f);
  EXPECT_EQ(Actor_GetHeading(10), 330.0f);
  EXPECT_EQ(Actor_GetComplexion(10), 3);
  EXPECT_EQ(Actor_GetThrowHand(10), 0);

  Actor_Place(11, nullptr, &at, 0.0f, 189);
  EXPECT_EQ(Actor_GetThrowHand(11), 1);
  EXPECT_EQ(Actor_GetComplexion(11), 2);
  Actor_Place(-3, p, &at, 0.0f, 189);  // ignored
}

// ---------------------------------------------------------------------------
// Appearance.

TEST_F(ActorTest, AppearanceSetsNumberSkinFaceAndExtraSkin) {
  PlayerRecord* p = &game_.teams[1].roster[6];  // visitors' slot 6
  p->complexion = 3;
  p->facialHair = 1;
  Actor_Place(ACTOR_BATTER, p, nullptr, 0.0f, 1);
  const ActorRecord& a = g_Actors[ACTOR_BATTER];
  EXPECT_EQ(Actor_GetUniform(ACTOR_BATTER), ACTOR_UNIFORM_VISITORS);
  EXPECT_EQ(a.numberTex, g_ActorArt.numberTex[6]);
  EXPECT_EQ(a.skinApplied, 3);
  EXPECT_EQ(a.faceApplied, 3 * 1 + 3);
  EXPECT_EQ(a.extraTexApplied, 3);

  // With names and numbers off the number texture stays.
  g_GfxOptions.namesAndNumbers = 0;
  Actor_Place(ACTOR_BATTER, &game_.teams[0].roster[12], nullptr, 0.0f, 1);
  EXPECT_EQ(a.numberTex, g_ActorArt.numberTex[6]);
  EXPECT_EQ(Actor_GetUniform(ACTOR_BATTER), ACTOR_UNIFORM_HOME);
  EXPECT_EQ(a.skinApplied, 2);
  EXPECT_EQ(a.faceApplied, 2);
}

TEST_F(ActorTest, UniformByTeamRecordByAddressInAnIntraSquadGame) {
  // The same club on both sides: both copies carry the same ids.
  game_.teams[1].teamIndex = game_.teams[0].teamIndex;
  for (int s = 0; s < TEAM_ROSTER; ++s) game_.teams[1].roster[s].playerId = game_.teams[0].roster[s].playerId;
  Actor_Place(10, &game_.teams[1].roster[5], nullptr, 0.0f, 189);
  EXPECT_EQ(Actor_GetUniform(10), ACTOR_UNIFORM_VISITORS);
  Actor_Place(11, &game_.teams[0].roster[5], nullptr, 0.0f, 189);
  EXPECT_EQ(Actor_GetUniform(11), ACTOR_UNIFORM_HOME);

  // Clubs differ: found by id, so a copy outside the team records counts too.
  game_.teams[1].teamIndex = 20;
  for (int s = 0; s < TEAM_ROSTER; ++s) game_.teams[1].roster[s].playerId = static_cast<int16_t>(200 + s);
  PlayerRecord outside = game_.teams[1].roster[7];
  Actor_Place(12, &outside, nullptr, 0.0f, 189);
  EXPECT_EQ(Actor_GetUniform(12), ACTOR_UNIFORM_VISITORS);
  // Found nowhere: the model keeps its set.
  outside.playerId = 999;
  Actor_Place(11, &outside, nullptr, 0.0f, 189);
  EXPECT_EQ(Actor_GetUniform(11), ACTOR_UNIFORM_HOME);
}

TEST_F(ActorTest, DerbyUniformsGoByClubNumber) {
  game_.gameType = 1;
  PlayerRecord p = game_.teams[0].roster[1];
  const struct { int teamIndex, uniform; } cases[] = {
      {0, ACTOR_UNIFORM_VISITORS}, {14, ACTOR_UNIFORM_VISITORS}, {15, ACTOR_UNIFORM_HOME}, {31, ACTOR_UNIFORM_HOME}};
  for (const auto& c : cases) {
    p.teamIndex = static_cast<int8_t>(c.teamIndex);
    Actor_Place(ACTOR_BATTER, &p, nullptr, 0.0f, 1);
    EXPECT_EQ(Actor_GetUniform(ACTOR_BATTER), c.uniform) << c.teamIndex;
  }
}

TEST_F(ActorTest, UmpiresWearTheirLookAndActorsWithoutModelsAreLeftAlone) {
  Umpire_SetLook(2, 3);
  Actor_Place(15, nullptr, nullptr, 0.0f, 219);
  EXPECT_EQ(Actor_GetUniform(15), ACTOR_UNIFORM_UMPIRES);
  EXPECT_EQ(g_Actors[15].skinApplied, 3);
  EXPECT_EQ(g_Actors[15].faceApplied, 0);  // no player textures

  g_Actors[10].model = ENGINE_HANDLE_NONE;
  g_Actors[10].skinApplied = 2;
  PlayerRecord* p = &game_.teams[1].roster[1];
  p->complexion = 1;
  Actor_Place(10, p, nullptr, 0.0f, 189);
  EXPECT_EQ(g_Actors[10].skinApplied, 2);
  EXPECT_EQ(g_Actors[10].complexion, 1);
}

TEST_F(ActorTest, CreditsPlayerTakesHisSlotAmongFiftyWhateverTheOption) {
  g_GfxOptions.namesAndNumbers = 0;
  PlayerRecord* p = &game_.teams[1].roster[3];  // slot 25 + 3
  p->complexion = 1;
  Actor_PlaceCreditsPlayer(2, p, nullptr, 0.0f, 154);
  const ActorRecord& a = g_Actors[2];
  EXPECT_EQ(Actor_GetUniform(2), ACTOR_UNIFORM_HOME);
  EXPECT_EQ(a.numberTex, g_ActorArt.numberTex[28]);
  EXPECT_EQ(a.skinApplied, 1);
  EXPECT_EQ(a.faceApplied, 1);
  EXPECT_EQ(a.extraTexApplied, 2);  // the credits set no extra skin texture

  // Same complexion again: the face is not touched.
  g_Actors[2].faceApplied = 9;
  Actor_PlaceCreditsPlayer(2, p, nullptr, 0.0f, 154);
  EXPECT_EQ(a.faceApplied, 9);

  g_Actors[1].player = nullptr;
  Actor_PlaceCreditsPlayer(1, p, nullptr, 0.0f, 154);  // only actors 0 and 2
  EXPECT_EQ(Actor_GetPlayer(1), nullptr);
  EXPECT_EQ(Actor_GetActive(1), 0);
}

TEST_F(ActorTest, ApplyAllReDerivesFromThePlayers) {
  Actor_InitFromLineups(0);
  game_.teams[0].roster[8].throws = 1;  // the pitcher turns out right-handed
  game_.teams[0].roster[7].complexion = 3;
  Actor_ApplyAllAppearances();
  EXPECT_EQ(Actor_GetThrowHand(ACTOR_PITCHER), 1);
  EXPECT_EQ(Actor_GetThrowHand(ACTOR_BATTER), 0);  // switch-hitter follows the pitcher
  EXPECT_EQ(Actor_GetComplexion(1), 3);
  EXPECT_EQ(g_Actors[1].skinApplied, 3);
}

TEST_F(ActorTest, BadArtIndicesRecordedByTheSceneDoNotReachOutsideTheTables) {
  g_Actors[9].skinApplied = 77;
  g_Actors[9].faceApplied = -5;
  g_Actors[9].extraTexApplied = 1000;
  PlayerRecord* p = &game_.teams[1].roster[1];
  p->complexion = 200;  // no such row: read as 2
  Actor_Place(ACTOR_BATTER, p, nullptr, 0.0f, 1);
  EXPECT_EQ(g_Actors[9].skinApplied, 2);
  EXPECT_EQ(g_Actors[9].faceApplied, 2);
  EXPECT_EQ(g_Actors[9].extraTexApplied, 2);
  Actor_ReplaceFace(9, 31);  // outside the face table: ignored
  EXPECT_EQ(g_Actors[9].faceApplied, 2);
}

// ---------------------------------------------------------------------------
// Level of detail and visibility.

TEST(ActorDetail, RuleTable) {
  const struct { float d; int quality, level; } cases[] = {
      {0.0f, 2, 0},    {29.9f, 2, 0},   {30.0f, 2, 1},   {59.9f, 2, 1},  {60.0f, 2, 2},
      {169.9f, 2, 2},  {170.0f, 2, 3},  {0.0f, 1, 1},    {59.9f, 1, 1},  {60.0f, 1, 2},
      {0.0f, 0, 2},    {169.9f, 0, 2},  {170.0f, 0, 3},  {5000.0f, 2, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Actor_DetailForDistance(c.d, c.quality), c.level) << c.d << " q" << c.quality;
  }
}

class ActorViewTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    ActorTask_ResetTable();
    for (int i = 0; i < ACTOR_COUNT; ++i) {
      Vec3 at = {0.0f, 0.0f, 100.0f};
      Actor_Place(i, nullptr, &at, 0.0f, 0);
    }
  }
  static void Put(int actor, float z) {
    Vec3 at = {0.0f, 0.0f, z};
    Actor_SetAnchorPos(actor, &at);
    Actor_SetPos(actor, &at);
  }
  Vec3 camera_ = {0.0f, 0.0f, 0.0f};
};

TEST_F(ActorViewTest, CatcherAndPlateUmpireHideInFrontOfTheCamera) {
  Put(ACTOR_CATCHER, 7.9f);
  Put(ACTOR_PLATE_UMPIRE, 8.0f);
  Put(3, 7.9f);  // anyone else is shown however close
  Actor_UpdateModelsFromView(&camera_, 70.0f);
  EXPECT_EQ(Actor_GetModelShown(ACTOR_CATCHER), 0);
  EXPECT_EQ(Actor_GetModelShown(ACTOR_PLATE_UMPIRE), 1);
  EXPECT_EQ(Actor_GetModelDetail(ACTOR_PLATE_UMPIRE), 0);
  EXPECT_EQ(Actor_GetModelShown(3), 1);

  // The replay measures to pos and hides at exactly 8 too.
  Put(ACTOR_CATCHER, 8.0f);
  Put(ACTOR_PLATE_UMPIRE, 8.1f);
  Actor_UpdateModelsAllFromView(&camera_, 70.0f);
  EXPECT_EQ(Actor_GetModelShown(ACTOR_CATCHER), 0);
  EXPECT_EQ(Actor_GetModelShown(ACTOR_PLATE_UMPIRE), 1);

  // The field of view scales the distance: at 35 degrees 15 ft counts as 7.5.
  Put(ACTOR_CATCHER, 15.0f);
  Actor_UpdateModelsFromView(&camera_, 35.0f);
  EXPECT_EQ(Actor_GetModelShown(ACTOR_CATCHER), 0);
}

TEST_F(ActorViewTest, QualityOptionSetsTheLevelsOfEveryShownActor) {
  Put(2, 50.0f);
  Put(3, 169.0f);
  Put(4, 171.0f);
  const struct { int quality, at50, at169, at171; } cases[] = {{0, 2, 2, 3}, {1, 1, 2, 3}, {2, 1, 2, 3}};
  for (const auto& c : cases) {
    g_GfxOptions.playerQuality = c.quality;
    Actor_UpdateModelsFromView(&camera_, 70.0f);
    EXPECT_EQ(Actor_GetModelDetail(2), c.at50) << c.quality;
    EXPECT_EQ(Actor_GetModelDetail(3), c.at169) << c.quality;
    EXPECT_EQ(Actor_GetModelDetail(4), c.at171) << c.quality;
  }
}

TEST_F(ActorViewTest, InactiveActorsAndUmpiresWithTheOptionOffAreHidden) {
  g_GfxOptions.umpiresShown = 0;
  Actor_SetActive(5, 0);
  g_ActorDust[0].shown = 1;
  Actor_SetActive(ACTOR_BATTER, 0);
  Actor_UpdateModelsFromView(&camera_, 70.0f);
  for (int u = 13; u <= 16; ++u) EXPECT_EQ(Actor_GetModelShown(u), 0) << u;
  EXPECT_EQ(Actor_GetModelShown(5), 0);
  EXPECT_EQ(g_ActorDust[0].shown, 0);
  EXPECT_EQ(Actor_GetModelShown(6), 1);

  // The replay wants active exactly 1.
  g_GfxOptions.umpiresShown = 1;
  Actor_SetActive(6, 2);
  Actor_UpdateModelsAllFromView(&camera_, 70.0f);
  EXPECT_EQ(Actor_GetModelShown(6), 0);
  EXPECT_EQ(Actor_GetModelShown(14), 1);
}

TEST_F(ActorViewTest, UpdateCommitsTheQueuedTask) {
  Actor_Place(6, nullptr, nullptr, 0.0f, TASK_READY);
  Actor_UpdateModelsFromView(&camera_, 70.0f);
  EXPECT_EQ(Actor_GetTask(6), TASK_READY);
  // The replay's update poses what it restored and commits nothing.
  Actor_Place(7, nullptr, nullptr, 0.0f, TASK_READY);
  Actor_UpdateModelsAllFromView(&camera_, 70.0f);
  EXPECT_EQ(Actor_GetTask(7), TASK_NONE);
}

// ---------------------------------------------------------------------------
// Pose.

TEST_F(ActorViewTest, MirroringByHandInPlayAndInTheReplay) {
  const struct { int actor, hand, play, replay; } cases[] = {
      {0, 0, 1, 1},  {0, 1, 0, 0},  {4, 0, 1, 1},  {14, 0, 1, 1},
      {9, 1, 1, 1},  {9, 0, 0, 0},
      {10, 0, 0, 1},  // runners are never mirrored in play, but are in the replay
      {12, 1, 0, 0},
  };
  for (const auto& c : cases) {
    Actor_SetThrowHand(c.actor, c.hand);
    Actor_PushPose(c.actor);
    EXPECT_EQ(Actor_GetModelMirrored(c.actor), c.play) << c.actor << " hand " << c.hand;
    Actor_UpdateModelsAllFromView(&camera_, 70.0f);
    EXPECT_EQ(Actor_GetModelMirrored(c.actor), c.replay) << c.actor << " hand " << c.hand;
  }
}

TEST_F(ActorViewTest, SlideDustAppearsLateInTheSlideTasks) {
  g_ActorDust[1].object[0] = 900;
  g_ActorDust[1].object[1] = 901;
  Vec3 at = {30.0f, 0.0f, 80.0f};
  Actor_SetPos(10, &at);
  Actor_SetHeading(10, 40.0f);
  const struct { int task, frame, shown; } cases[] = {
      {201, 201, 1}, {202, 500, 1}, {197, 201, 1}, {201, 200, 0}, {199, 500, 0}, {195, 500, 0}};
  for (const auto& c : cases) {
    Actor_SetTask(10, c.task);
    Actor_SetFrame(10, c.frame);
    Actor_PushPose(10);
    EXPECT_EQ(g_ActorDust[1].shown, c.shown) << c.task << " " << c.frame;
  }
  Actor_SetTask(10, TASK_SLIDE_FEET);
  Actor_SetFrame(10, 300);
  Actor_PushPose(10);
  EXPECT_EQ(g_ActorDust[1].pos.x, 29.0f);
  EXPECT_EQ(g_ActorDust[1].pos.y, 0.0f);
  EXPECT_EQ(g_ActorDust[1].pos.z, 79.0f);
  EXPECT_EQ(g_ActorDust[1].heading[0], 130.0f);
  EXPECT_EQ(g_ActorDust[1].heading[1], -50.0f);
  g_ActorDust[1].object[0] = g_ActorDust[1].object[1] = ENGINE_HANDLE_NONE;
}

// Root motion: the offset the model reports is turned by the heading.
class ActorRootMotionTest : public ActorViewTest {
 protected:
  void SetUp() override {
    ActorViewTest::SetUp();
    // Two keys: the root goes from the origin to 100 model units along the
    // model's y (world z after the model frame), 0.09 ft per unit.
    keys_[0] = {0, 0.0f, 0.0f, 0.0f, nullptr};
    keys_[1] = {ANIM_FRAMES_PER_KEY, 0.0f, 100.0f, 50.0f, nullptr};
    anim_ = {2, 0, keys_};
    handle_ = ANIM_RegisterHandle(&anim_);
    model_ = Anim_CreateModel();
    ASSERT_NE(model_, ENGINE_HANDLE_NONE);
    g_Actors[3].model = model_;
    OBJ_SetModelAnim(model_, handle_, 0, 0);
    OBJ_SetModelFrame(model_, ANIM_FRAMES_PER_KEY);
  }
  void TearDown() override {
    g_Actors[3].model = ENGINE_HANDLE_NONE;
    Anim_DestroyModel(model_);
    ANIM_ReleaseHandle(handle_);
    ActorViewTest::TearDown();
  }
  AnimationKey keys_[2];
  Animation anim_;
  uint32_t handle_ = 0;
  EngineHandle model_ = ENGINE_HANDLE_NONE;
};

TEST_F(ActorRootMotionTest, OffsetIsTurnedByTheHeading) {
  Vec3 offset;
  OBJ_GetModelAnimPos(model_, &offset);
  ASSERT_NEAR(offset.z, 9.0f, 1e-4f);  // 100 units forward
  Vec3 anchor = {10.0f, 1.0f, 20.0f};
  const struct { float heading, dx, dz; } cases[] = {{0.0f, 0.0f, 9.0f}, {90.0f, 9.0f, 0.0f}, {180.0f, 0.0f, -9.0f}};
  for (const auto& c : cases) {
    Actor_SetAnchorPos(3, &anchor);
    Actor_SetHeading(3, c.heading);
    Actor_SetTask(3, TASK_READY);
    Actor_ApplyRootMotion(3);
    EXPECT_NEAR(Actor_GetPos(3)->x, 10.0f + c.dx, 0.01f) << c.heading;
    EXPECT_NEAR(Actor_GetPos(3)->z, 20.0f + c.dz, 0.01f) << c.heading;
    EXPECT_EQ(Actor_GetPos(3)->y, 1.0f);  // only the jump moves up and down
  }
  Actor_SetTask(3, TASK_JUMP);
  Actor_ApplyRootMotion(3);
  EXPECT_NEAR(Actor_GetPos(3)->y, 1.0f + offset.y - 2.719755f, 1e-4f);
}

TEST_F(ActorViewTest, NoModelMeansNoRootMotion) {
  Vec3 anchor = {4.0f, 0.5f, 6.0f};
  g_Actors[5].model = ENGINE_HANDLE_NONE;
  Actor_SetAnchorPos(5, &anchor);
  Actor_GetPos(5)->x = 99.0f;
  Actor_SetTask(5, TASK_JUMP);
  Actor_ApplyRootMotion(5);
  EXPECT_EQ(Actor_GetPos(5)->x, 4.0f);
  EXPECT_NEAR(Actor_GetPos(5)->y, 0.5f - 2.719755f, 1e-5f);
}

}  // namespace

// A freed game record takes its roster copies with it: an actor placed with
// one of them must not keep naming him (the next scene build reads him).
TEST(ActorRecordLifetime, FreeingTheGameRecordForgetsThePlayersInIt) {
  GameState* saved = g_Game;
  g_Game = nullptr;
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  PlayerRecord outside{};
  Actor_Place(ACTOR_BATTER, &g_Game->teams[1].roster[4], nullptr, 0.0f, 1);
  Actor_Place(10, &outside, nullptr, 0.0f, 189);
  Game_FreeRecord();
  EXPECT_EQ(Actor_GetPlayer(ACTOR_BATTER), nullptr);
  EXPECT_EQ(Actor_GetPlayer(10), &outside);
  Actor_ClearAll();
  g_Game = saved;
}
