// The calls of the play on small fixtures of a game: what each call says
// at the edges of its rules, with stream 1 seeded where a draw decides.
#include <cmath>
#include <vector>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "announcer/api/game_sound.h"
#include "announcer/calls_summary.h"
#include "announcer/play_calls.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/ballpark.h"
#include "core/batter.h"
#include "core/flow.h"
#include "core/mathlib.h"
#include "core/park_table.h"
#include "core/pitch_bat.h"
#include "core/pitch_select.h"
#include "core/sound_ids.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/stats.h"
#include "tests/announcer/announcer_fixture.h"

namespace {

const int kPhrases = SOUND_TABLE_ANNOUNCER_GENERIC, kTeams = SOUND_TABLE_ANNOUNCER_TEAM_NAMES;

class PlayCallsTest : public AnnouncerTest {
 protected:
  void SetUp() override {
    AnnouncerTest::SetUp();
    MakeLineups();
    LoadNameTables();
    savedPark_ = g_Park;
    Math_InitTrigTables();
    ASSERT_EQ(Ballpark_BuildWalls(ParkTable_Get(0)->wallList), 1);
    g_Ball = BallState{};
    g_Ball.holder = -1;
    for (RunnerRecord& r : g_Runners) r = RunnerRecord{};
    for (int s = 0; s < RUNNER_SLOTS; ++s) g_Runners[s].actor = ACTOR_BATTER + s;
    g_PitchModel = PitchModelState{};
    g_PitchInput = PitchInput{};
    g_Batter = BatterState{};
    g_PBSwing = PBSwingWords{};
    g_PBSwing.guessedPitchType = PB_NO_PITCH_GUESS;
    g_FielderAi.ballCarrier = -1;
    GameLog_Init(&game_);
    // The fielders at their places, the batter in the box on the +x side.
    const Vec3 places[9] = {{42, 0, 42},  {-3, 0, -3},  {10, 0, 110}, {70, 0, 130},
                            {110, 0, 10}, {130, 0, 70}, {280, 0, 90}, {230, 0, 230}, {90, 0, 280}};
    for (int a = 0; a < 9; ++a) {
      PlayerRecord* p = a == 0 ? Player(0, 9) : Player(0, a - 1);
      Actor_Place(a, p, &places[a], 0.0f, 0);
      Actor_SetAnchorPos(a, &places[a]);
    }
    const Vec3 box = {2.0f, 0.0f, -1.0f};
    Actor_Place(ACTOR_BATTER, Player(1, 0), &box, 0.0f, 0);
    Actor_SetAnchorPos(ACTOR_BATTER, &box);
    g_Announcer.pitchNote = 1.0f;  // neither on nor off target
  }
  void TearDown() override {
    GameLog_Discard();
    g_Park = savedPark_;
    g_Ball = BallState{};
    for (RunnerRecord& r : g_Runners) r = RunnerRecord{};
    g_PitchModel = PitchModelState{};
    g_PitchInput = PitchInput{};
    g_Batter = BatterState{};
    g_PBSwing = PBSwingWords{};
    g_FielderAi.ballCarrier = -1;
    AnnouncerTest::TearDown();
  }
  // The phrases of every queued call, each call's pieces in order.
  std::vector<Call> Calls() { return Queued(); }
  // A runner of the batting side (visitors) on the base (1-3).
  void RunnerOn(int base) {
    PlayerRecord* p = Player(1, base);
    if (base == 1) game_.runnerOn1 = p;
    if (base == 2) game_.runnerOn2 = p;
    if (base == 3) game_.runnerOn3 = p;
    g_Runners[base].active = 1;
    g_Runners[base].base = base;
    g_Runners[base].startBase = base;
    Actor_Place(ACTOR_BATTER + base, p, &kBag[base], 0.0f, 0);
    g_Announcer.onBase[base - 1] = 1;
  }
  // A batted ball landing at the bearing and distance, as the ball code
  // predicts it.
  void Landing(float bearing, float distance, float hang, float vy) {
    const float r = bearing * 3.14159265f / 180.0f;
    g_Ball.landingWind = Vec3{distance * std::sin(r), 0.0f, distance * std::cos(r)};
    g_Ball.landing = g_Ball.landingWind;
    g_Ball.hangTime = hang;
    g_Ball.position = Vec3{0.0f, 3.0f, 1.0f};
    g_Ball.velocity = Vec3{10.0f * std::sin(r), vy, 10.0f * std::cos(r)};
  }
  const Vec3 kBag[4] = {{0, 0, 0}, {0, 0, 90}, {90, 0, 90}, {90, 0, 0}};
  BallparkGeometry savedPark_ = {};
};

// The only piece of the only call, or (-1, -1).
Piece Only(const std::vector<Call>& calls) {
  if (calls.size() != 1 || calls[0].size() != 1) return {-1, -1};
  return calls[0][0];
}

int s_crowdAnswers = 0;

// A grounder past every infielder, still fast: the call through the infield
// is made once, and the crowd answers it once; a slow ball gets neither.
TEST_F(PlayCallsTest, TheCrowdAnswersTheCallThroughTheInfieldOnce) {
  const int savedHeadless = g_Flow.headless;
  g_Flow.headless = 0;
  GameSoundOps crowd = {};
  crowd.AnnouncerCrowd = [] { s_crowdAnswers++; };
  GameSound_Install(&crowd);
  struct Case {
    float speed;
    int calls, answers;
  } cases[] = {{80.0f, 1, 1}, {30.0f, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    Announcer_ResetQueue();
    Announcer_NewPitch();
    g_PlayCalls.throughInfieldDone = 0;
    g_PlayCalls.grounder = 1;
    s_crowdAnswers = 0;
    g_Ball.phase = BALL_LOOSE;
    g_Ball.position = Vec3{150.0f, 0.0f, 150.0f};
    g_Ball.velocity = Vec3{c.speed, 0.0f, 0.0f};
    Announcer_LooseBallRemark();
    Announcer_LooseBallRemark();
    EXPECT_EQ(static_cast<int>(Calls().size()), c.calls);
    EXPECT_EQ(s_crowdAnswers, c.answers);
  }
  GameSound_Install(nullptr);
  g_Flow.headless = savedHeadless;
}

TEST_F(PlayCallsTest, ABasesLoadedHitBatterGivesTheHitBatterRemarkAlone) {
  struct Case {
    double low, high;
    int phrase;
  } cases[] = {{0.0, 0.49, 494}, {0.51, 1.0, 495}};
  for (const Case& c : cases) {
    Announcer_ResetQueue();
    Announcer_ClearState();
    for (int b = 1; b <= 3; ++b) RunnerOn(b);
    Announcer_NewPitch();
    SeedFirstDraw(c.low, c.high);
    Announcer_HitByPitchRemark();
    // The forced run: the runner from third scores and the run is booked.
    game_.runs[1] += 1;
    AnnouncerOp_RunScored(3);
    Announcer_RunTallyRemark();
    AnnouncerOp_ScoringPlay(3, 4);
    g_Clock.gameTime += 1.0f;
    AnnouncerOp_RunRemark();
    EXPECT_EQ(Only(Calls()), Piece(kPhrases, c.phrase));
  }
}

TEST_F(PlayCallsTest, ABalkOnAThrowOverIsCalledOnceAndItsRunIsNotAnnounced) {
  RunnerOn(3);
  Announcer_NewPitch();
  AnnouncerOp_PickoffOnce();
  game_.runs[1] += 1;
  AnnouncerOp_RunScored(3);
  AnnouncerOp_PickoffOnce();
  g_Clock.gameTime += 1.0f;
  AnnouncerOp_RunRemark();
  EXPECT_EQ(Only(Calls()), Piece(kPhrases, 1302));
  EXPECT_EQ(g_Announcer.runPending, 0);
}

// The remark that counts the throws comes with the fifth throw to first;
// the throws to second keep a count of their own.
TEST_F(PlayCallsTest, TheFifthThrowToFirstIsCountedAndSecondKeepsItsOwnCount) {
  RunnerOn(1);
  RunnerOn(2);
  std::vector<int> heard;
  for (int throwNo = 1; throwNo <= 6; ++throwNo) {
    Announcer_ResetQueue();
    SeedFirstDraw(0.7, 1.0);  // no variant of the draw
    AnnouncerOp_PickoffRemark(1);
    const Piece p = Only(Calls());
    heard.push_back(p.second);
    EXPECT_EQ(g_Announcer.pickoffNoted, 1);
  }
  const std::vector<int> expected = {630, 630, 630, 630, 629, 630};
  EXPECT_EQ(heard, expected);
  Announcer_ResetQueue();
  SeedFirstDraw(0.0, 0.2);
  AnnouncerOp_PickoffRemark(2);
  EXPECT_EQ(Only(Calls()), Piece(kPhrases, 631));  // the first throw there
  // No runner on third: nothing said, the throw still noted.
  Announcer_ResetQueue();
  g_Announcer.pickoffNoted = 0;
  AnnouncerOp_PickoffRemark(3);
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(g_Announcer.pickoffNoted, 1);
}

TEST_F(PlayCallsTest, ALeadoffDoubleNamesTheBatter) {
  Name(Player(1, 0), 25);
  Announcer_NewBatter();
  Announcer_NewPitch();
  g_HalfInning.hits = 1;
  g_Runners[0].active = 1;
  g_Runners[0].base = 2;
  Announcer_HitRemark(1);
  const std::vector<Call> calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (Call{{SOUND_TABLE_SHORT_DEMO_NAMES, 25}, {kPhrases, 1287}}));
  // Without a recorded name he is named by the word for his place.
  Announcer_ResetQueue();
  Player(1, 0)->nameSample1 = 255;
  Actor_SetTask(ACTOR_BATTER, 150);  // running the bases
  Announcer_HitRemark(1);
  const std::vector<Call> unnamed = Calls();
  ASSERT_EQ(unnamed.size(), 1u);
  EXPECT_EQ(unnamed[0], (Call{{kPhrases, SOUND_PHRASE_RUNNER}, {kPhrases, 1287}}));
  // Not the first hit of the half inning: no leadoff call.
  Announcer_ResetQueue();
  g_HalfInning.hits = 2;
  SeedFirstDraw(0.0, 0.3);
  Announcer_HitRemark(1);
  EXPECT_EQ(Only(Calls()), Piece(kPhrases, 336));
}

TEST_F(PlayCallsTest, ASingleThatScoresTwoNamesTheBattingClubsCity) {
  struct Case {
    int runs, phrase;
  } cases[] = {{2, 450}, {1, 449}};
  for (const Case& c : cases) {
    Announcer_ResetQueue();
    Announcer_NewPitch();
    g_Runners[0].active = 1;
    g_Runners[0].base = 1;
    game_.runs[1] += c.runs;
    Announcer_HitRemark(1);
    const std::vector<Call> calls = Calls();
    ASSERT_EQ(calls.size(), 1u) << c.runs;
    EXPECT_EQ(calls[0], (Call{{kPhrases, c.phrase}, {kTeams, 2 * 2 + 1}})) << c.runs;
  }
}

TEST_F(PlayCallsTest, ThreeStraightBallsOnlyWhenThreeBallsComeBeforeAnyStrike) {
  struct Case {
    std::vector<int> events;
    int expected;
  } cases[] = {
      {{EV_NEW_BATTER, EV_BALL, EV_BALL, EV_BALL}, 1},
      {{EV_NEW_BATTER, EV_BALL, EV_BALL, EV_CALLED_STRIKE, EV_BALL}, 0},
      {{EV_NEW_BATTER, EV_BALL, EV_BALL, EV_BALL, EV_FOUL_STRIKE}, 1},
      {{EV_NEW_BATTER, EV_BALL, EV_BALL, EV_BALL, EV_BALL}, 0},
      {{EV_NEW_BATTER, EV_SWINGING_STRIKE, EV_BALL, EV_BALL, EV_BALL}, 0},
      {{EV_BALL, EV_BALL, EV_BALL}, 0},  // no plate appearance begun
  };
  for (const Case& c : cases) {
    GameLog_Init(&game_);
    for (int kind : c.events) GameLog_AddEvent(kind, 0, kind == EV_NEW_BATTER ? Player(1, 0) : nullptr);
    EXPECT_EQ(Announcer_ThreeStraightBalls(), c.expected) << c.events.size();
  }
}

// A ball called inside the zone has no call of its own; it still counts in
// the pitcher's tally, and a take on the zone's edge is a close take.
TEST_F(PlayCallsTest, ABallCalledInsideTheZoneIsNotCalledButTalliedAndJudgedClose) {
  struct Case {
    float x, y;
    int closeTake;
  } cases[] = {{0.70f, 3.0f, 1}, {0.0f, 3.0f, 0}, {-0.70f, 3.0f, 1}, {0.0f, 2.05f, 1}, {0.0f, 3.95f, 1}};
  for (const Case& c : cases) {
    Announcer_ResetQueue();
    g_Announcer.pitchTally[0] = PitchTally{};
    g_Announcer.pitchNote = 0.2f;  // on target
    g_PlayCalls.facts.close_take = 1 - c.closeTake;
    g_PitchModel.x = c.x;
    g_PitchModel.height = c.y;
    SeedFirstDraw(0.5, 0.6);
    Announcer_PitchResultCall(1, 1, 90.0f);
    EXPECT_TRUE(Calls().empty()) << c.x << "," << c.y;
    EXPECT_EQ(g_Announcer.pitchTally[0].onTarget, 1);
    EXPECT_EQ(Announcer_GetCloseTake(), 0) << "the crowd reads nothing while the record is not installed";
    EXPECT_EQ(g_PlayCalls.facts.close_take, c.closeTake) << c.x << "," << c.y;
  }
  // A ball just outside is called (alone: the batter guessed a pitch).
  Announcer_ResetQueue();
  g_PBSwing.guessedPitchType = 1;
  g_PitchModel.x = -0.80f;
  g_PitchModel.height = 3.0f;
  SeedFirstDraw(0.5, 0.6);
  Announcer_PitchResultCall(1, 1, 90.0f);
  EXPECT_EQ(Only(Calls()), Piece(kPhrases, 604));
}

TEST_F(PlayCallsTest, TheTwentyStrikeoutFlagIsSetWithoutANameToSayItWith) {
  PitchingTotals t = {};
  t.v[PIT_K] = 20;
  StatsDB_AddPitching(&t, Player(0, 9)->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  SeedFirstDraw(0.9, 1.0);
  Announcer_StrikeoutCall();
  EXPECT_TRUE(Calls().empty());
  EXPECT_EQ(g_PlayCalls.strikeoutFlags[0][2], 1);
  // The next strikeout gets an ordinary call, never the twenty.
  SeedFirstDraw(0.9, 1.0);
  Announcer_StrikeoutCall();
  EXPECT_EQ(Only(Calls()), Piece(kPhrases, 639));
  // With a name the twenty is said once, with his full name.
  Announcer_ResetQueue();
  g_PlayCalls.strikeoutFlags[0][2] = 0;
  Name(Player(0, 9), 9);
  SeedFirstDraw(0.9, 1.0);
  Announcer_StrikeoutCall();
  const std::vector<Call> calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], (Call{{kPhrases, 781}, {SOUND_TABLE_LONG_DEMO_NAMES, 9}}));
}

TEST_F(PlayCallsTest, AFoulPopUpGetsThePopUpCallNotTheFoulCall) {
  struct Case {
    float hang;
    Vec3 contact;
    int phrase;
  } cases[] = {{3.5f, {0, 3, 1}, 360}, {6.5f, {0.5f, 3, 1}, 361}, {6.5f, {-0.5f, 3, 1}, 360}};
  for (const Case& c : cases) {
    Announcer_ResetQueue();
    Announcer_NewPitch();
    Landing(300.0f, 60.0f, c.hang, 60.0f);  // behind the first-base line
    g_Ball.position = c.contact;
    Announcer_ContactCall();
    EXPECT_EQ(Only(Calls()), Piece(kPhrases, c.phrase)) << c.hang;
    EXPECT_EQ(g_PlayCalls.popup, 1);
    EXPECT_EQ(g_PlayCalls.foulCalled, 0);
    EXPECT_EQ(g_PlayCalls.foulCount, 0);
  }
}

TEST_F(PlayCallsTest, ABallHitDownwardIsAGrounderUpTo140Feet) {
  struct Case {
    float distance, hang;
    int grounder;
  } cases[] = {{140.0f, 2.5f, 1}, {140.1f, 2.5f, 0}, {140.1f, 0.5f, 0}, {139.0f, 2.5f, 1}};
  for (const Case& c : cases) {
    Announcer_NewPitch();
    Landing(0.0f, c.distance, c.hang, -10.0f);
    Announcer_ContactCall();
    EXPECT_EQ(g_PlayCalls.grounder, c.grounder) << c.distance;
    EXPECT_EQ(g_PlayCalls.flyBall, 1 - c.grounder) << c.distance;
    EXPECT_FLOAT_EQ(g_PlayCalls.facts.batted_ball.land_distance, c.distance);
  }
}

TEST_F(PlayCallsTest, TheFifthFoulIntoTheSeatsIsCounted) {
  BattedBallNote& n = g_PlayCalls.facts.batted_ball;
  n.bearing = 150.0f;
  n.fence_distance = 60.0f;
  n.land_distance = 120.0f;
  n.hang_time = 4.0f;
  g_PlayCalls.clearsFence = 1;
  std::vector<int> heard;
  for (int foul = 1; foul <= 6; ++foul) {
    Announcer_ResetQueue();
    SeedFirstDraw(0.5, 1.0);
    Announcer_FoulCall();
    heard.push_back(Only(Calls()).second);
  }
  EXPECT_EQ(heard, (std::vector<int>{387, 387, 387, 387, 391, 387}));
  EXPECT_EQ(g_PlayCalls.foulCalled, 1);
  // A new batter starts the count afresh.
  Announcer_NewBatter();
  EXPECT_EQ(g_PlayCalls.longFoulCount, 0);
  EXPECT_EQ(g_PlayCalls.foulCount, 0);
}

// Home runs by consecutive batters: the second is back-to-back, the third
// is not called so; a batter without one ends the streak.
TEST_F(PlayCallsTest, BackToBackHomeRunsNameTheBattingClub) {
  game_.inning = 3;
  BattedBallNote& n = g_PlayCalls.facts.batted_ball;
  n.bearing = 45.0f;
  n.land_distance = 420.0f;
  n.fence_distance = 400.0f;
  std::vector<bool> backToBack;
  for (int batter = 0; batter < 4; ++batter) {
    Announcer_NewBatter();
    Announcer_NewPitch();
    Announcer_ResetQueue();
    if (batter == 3) Announcer_NewBatter();  // a batter who made an out
    SeedFirstDraw(0.0, 0.1);
    AnnouncerOp_FlightCall(1, 0);
    const std::vector<Call> calls = Calls();
    ASSERT_FALSE(calls.empty());
    backToBack.push_back(calls[0] == (Call{{kPhrases, 452}, {kTeams, 2 * 2 + 1}}));
  }
  EXPECT_EQ(backToBack, (std::vector<bool>{false, true, false, false}));
  // The repeated call of the same ball is silent.
  Announcer_ResetQueue();
  AnnouncerOp_FlightCall(1, 1);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(PlayCallsTest, AGrandSlamLateInACloseGameHasItsOwnCall) {
  struct Case {
    int inning, home, visitors, phrase;
  } cases[] = {{7, 3, 1, 447}, {6, 3, 1, 446}, {9, 4, 1, 446}, {8, 0, 2, 447}};
  for (const Case& c : cases) {
    Announcer_ClearState();
    Announcer_ResetQueue();
    for (int b = 1; b <= 3; ++b) RunnerOn(b);
    game_.inning = c.inning;
    game_.runs[0] = c.home;
    game_.runs[1] = c.visitors;
    g_PlayCalls.facts.batted_ball.land_distance = 410.0f;
    g_PlayCalls.facts.batted_ball.fence_distance = 400.0f;
    AnnouncerOp_FlightCall(1, 0);
    const std::vector<Call> calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0][0], Piece(kPhrases, c.phrase)) << c.inning;
    EXPECT_EQ(g_Announcer.grandSlamNote, 1);
  }
}

TEST_F(PlayCallsTest, AGrounderThroughTheRightSideHoleByItsSpeed) {
  // Between the first baseman (bearing about 5) and the second baseman
  // (about 28).
  const float h1 = Math_HeadingDeg(Vec3{}, *Actor_GetAnchorPos(2));
  const float h2 = Math_HeadingDeg(Vec3{}, *Actor_GetAnchorPos(3));
  ASSERT_LT(h1 + 7.5f, h2 - 7.5f);
  struct Case {
    float speed;
    int phrase;
  } cases[] = {{120.0f, 404}, {119.9f, 405}, {150.0f, 404}};
  for (const Case& c : cases) {
    Announcer_ResetQueue();
    BattedBallNote& n = g_PlayCalls.facts.batted_ball;
    n.bearing = (h1 + h2) / 2;
    n.launch_speed = c.speed;
    SeedFirstDraw(0.3, 1.0);
    Announcer_GrounderCall();
    EXPECT_EQ(Only(Calls()), Piece(kPhrases, c.phrase)) << c.speed;
  }
}

// The double play's call by who fielded it, who took the throw at second
// and who made the last out at first; the last out may or may not be in
// the game log yet when it is booked.
TEST_F(PlayCallsTest, DoublePlaysAreCalledByTheirFielders) {
  struct Case {
    int assist, first, phrase;
  } cases[] = {{5, 3, 1133}, {4, 3, 1134}, {2, 5, 1135}, {3, 5, 0}, {7, 3, 652}};
  for (const Case& c : cases)
    for (int logged = 0; logged < 2; ++logged) {
      Announcer_ResetQueue();
      GameLog_Init(&game_);
      GameLog_AddEvent(EV_NEW_BATTER, 0, Player(1, 0));
      GameLog_AddEvent(EV_FIELDER_TAKES_BALL, 0, Actor_GetPlayer(c.assist));
      GameLog_AddEvent(EV_FIELDER_TAKES_BALL, 0, Actor_GetPlayer(c.first));
      GameLog_AddEvent(EV_FORCE_OR_THROW_OUT, 2, Actor_GetPlayer(c.first), Player(1, 1));
      GameLog_AddEvent(EV_FIELDER_TAKES_BALL, 0, Actor_GetPlayer(2));
      if (logged) GameLog_AddEvent(EV_FORCE_OR_THROW_OUT, 1, Actor_GetPlayer(2), Player(1, 0));
      g_Ball.holder = 2;
      g_PlayCalls.outsAtPitch = 0;
      game_.outs = 2;
      Actor_Place(ACTOR_BATTER, Player(1, 0), &kBag[0], 0.0f, 0);
      SeedFirstDraw(0.5, 1.0);
      Announcer_OutCall(0, 16);
      const std::vector<Call> calls = Calls();
      if (c.phrase == 0) {
        EXPECT_TRUE(calls.empty()) << c.assist << " logged " << logged;
      } else {
        EXPECT_EQ(Only(calls), Piece(kPhrases, c.phrase)) << c.assist << " logged " << logged;
      }
    }
}

TEST_F(PlayCallsTest, AThrowIsCalledOnlyWithin54Point77FeetOfABase) {
  g_Runners[0].active = 1;
  g_Runners[0].base = 1;
  g_Runners[0].reachTime = g_Clock.gameTime - 1.0f;
  struct Case {
    float x, z;
    bool called;
  } cases[] = {{90.0f + 54.7f, 90.0f, true}, {90.0f + 54.8f, 90.0f, false}, {90.0f, 90.0f + 54.7f, true}};
  for (const Case& c : cases) {
    Announcer_ResetQueue();
    SeedFirstDraw(0.0, 0.5);
    AnnouncerOp_Throw(0, c.x, 0.0f, c.z);
    const std::vector<Call> calls = Calls();
    if (c.called)
      EXPECT_EQ(Only(calls), Piece(kPhrases, 667)) << c.x << "," << c.z;
    else
      EXPECT_TRUE(calls.empty()) << c.x << "," << c.z;
  }
  // Nobody reached a base in the last five seconds: no call at all.
  Announcer_ResetQueue();
  g_Runners[0].reachTime = g_Clock.gameTime - 6.0f;
  AnnouncerOp_Throw(0, 90.0f, 0.0f, 90.0f);
  AnnouncerOp_Throw(1, 90.0f, 0.0f, 90.0f);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(PlayCallsTest, TheThirdOutLeavesTheRunnersOnBase) {
  struct Case {
    int code, left;
    bool called;
  } cases[] = {{17, 2, false}, {18, 0, true}, {20, 0, true}, {16, 2, true}};
  for (const Case& c : cases) {
    Announcer_ClearState();
    Announcer_ResetQueue();
    for (RunnerRecord& r : g_Runners) r.active = 0;
    RunnerOn(1);
    RunnerOn(2);
    g_Announcer.pickoffNoted = c.code == 18;
    g_PlayCalls.outsAtPitch = 2;
    game_.outs = 3;
    SeedFirstDraw(0.5, 1.0);
    Announcer_OutCall(c.code == 17 ? 0 : 1, c.code);
    EXPECT_EQ(g_Announcer.leftOnBase, c.left) << c.code;
    EXPECT_EQ(!Calls().empty(), c.called) << c.code;
  }
  // The next half inning starts the count afresh.
  Announcer_NewHalfInning();
  EXPECT_EQ(g_Announcer.leftOnBase, 0);
}

// A batter who bails out of the way is named: by his name, or when he
// has none, for the jump away, by the word for the batter.
TEST_F(PlayCallsTest, ABatterGettingOutOfTheWayIsNamed) {
  struct Case {
    int task, named;
    Call expected;
  } cases[] = {
      {43, 1, {{SOUND_TABLE_SHORT_DEMO_NAMES, 25}, {kPhrases, 496}}},
      {44, 1, {{SOUND_TABLE_SHORT_DEMO_NAMES, 25}, {kPhrases, 496}}},
      {45, 1, {{SOUND_TABLE_SHORT_DEMO_NAMES, 25}, {kPhrases, 497}}},
      {45, 0, {{kPhrases, SOUND_PHRASE_BATTER}, {kPhrases, 497}}},
  };
  for (const Case& c : cases) {
    Announcer_ResetQueue();
    Player(1, 0)->nameSample1 = c.named ? 25 : 255;
    Actor_SetTask(ACTOR_BATTER, c.task);
    g_PitchModel.height = 3.0f;
    Announcer_PitchResultCall(1, 1, 90.0f);
    const std::vector<Call> calls = Calls();
    ASSERT_EQ(calls.size(), 1u) << c.task;
    EXPECT_EQ(calls[0], c.expected) << c.task;
  }
  // Without a name the duck away is not remarked: the pitch is called
  // (far inside to this batter, who stands on the +x side).
  Announcer_ResetQueue();
  Player(1, 0)->nameSample1 = 255;
  Actor_SetTask(ACTOR_BATTER, 43);
  g_PBSwing.guessedPitchType = 1;
  g_PitchModel.x = 1.2f;
  SeedFirstDraw(0.5, 0.6);
  Announcer_PitchResultCall(1, 1, 90.0f);
  EXPECT_EQ(Only(Calls()), Piece(kPhrases, 606));
}

// In the derby a fly that meets the wall is called by how high it met it.
TEST_F(PlayCallsTest, TheDerbysBallOffTheWallByItsHeight) {
  game_.gameType = GAME_TYPE_DERBY;
  Vec3 fence = {};
  Ballpark_FencePoint(45.0f, &fence);
  struct Case {
    float belowTop;
    int sample;
  } cases[] = {{-1.0f, 86}, {4.0f, 86}, {10.0f, 87}, {29.0f, 87}, {40.0f, 85}};
  for (const Case& c : cases) {
    Announcer_ResetQueue();
    Announcer_NewPitch();
    g_Ball.battedBall = 1;
    g_PlayCalls.flyBall = 1;
    g_PlayCalls.facts.batted_ball.bearing = 45.0f;
    g_PlayCalls.facts.batted_ball.fair_quadrant = 1;
    g_Ball.position = Vec3{fence.x, fence.y - c.belowTop, fence.z};
    AnnouncerOp_AfterPitch();
    EXPECT_EQ(Only(Calls()), Piece(SOUND_TABLE_ANNOUNCER_HRC, c.sample)) << c.belowTop;
  }
  game_.gameType = 0;
}

// The count before a pitch in one of its two forms, said once for the
// count however often the pitch's states are entered.
TEST_F(PlayCallsTest, TheCountIsSaidOncePerPitch) {
  struct Case {
    int balls, strikes;
    double low, high;  // the second draw
    int phrase;
  } cases[] = {{0, 1, 0.0, 0.5, 299}, {0, 1, 0.5, 1.0, 310}, {2, 1, 0.0, 0.5, 305},
               {3, 1, 0.5, 1.0, 319}, {1, 2, 0.0, 0.5, 303}, {0, 0, 0.0, 1.0, 0}};
  for (const Case& c : cases) {
    Announcer_NewBatter();
    Announcer_ResetQueue();
    game_.balls = c.balls;
    game_.strikes = c.strikes;
    game_.stateChanged = 1;
    // A first draw below 0.6 lets the count be said; the second picks the form.
    int32_t seed = 1;
    for (; seed < 200000; ++seed) {
      Random_SetSeed(RANDOM_SOUND, seed);
      const double r1 = Random_Uniform(RANDOM_SOUND), r2 = Random_Uniform(RANDOM_SOUND);
      if (r1 < 0.6 && r2 >= c.low && r2 < c.high) break;
    }
    Random_SetSeed(RANDOM_SOUND, seed);
    AnnouncerOp_PrePitchRemark();
    AnnouncerOp_PrePitchRemark();  // the next state's entry at the same count
    if (c.phrase == 0)
      EXPECT_TRUE(Calls().empty());
    else
      EXPECT_EQ(Only(Calls()), Piece(kPhrases, c.phrase)) << c.balls << "-" << c.strikes;
  }
  // Not on a step after the state's entry, nor after a throw to a base.
  Announcer_NewBatter();
  Announcer_ResetQueue();
  game_.balls = 1;
  game_.strikes = 0;
  game_.stateChanged = 0;
  SeedFirstDraw(0.0, 0.1);
  AnnouncerOp_PrePitchRemark();
  game_.stateChanged = 1;
  g_Announcer.pickoffNoted = 1;
  AnnouncerOp_PrePitchRemark();
  EXPECT_TRUE(Calls().empty());
}

// The home-run call of a batter's first home run is followed by the
// milestone's call.
TEST_F(PlayCallsTest, AFirstCareerHomeRunGetsItsMilestone) {
  const FlowGlobals savedFlow = g_Flow;
  game_.inning = 3;
  Announcer_SnapshotCareerStats();
  g_PlayCalls.facts.batted_ball.land_distance = 410.0f;
  g_PlayCalls.facts.batted_ball.fence_distance = 400.0f;
  AnnouncerOp_FlightCall(1, 0);
  bool milestone = false;
  for (const Call& c : Calls())
    if (c == Call{{kPhrases, 1252}}) milestone = true;
  EXPECT_TRUE(milestone);
  g_Flow = savedFlow;
}

// The zone widens by half the break across and by the whole break up and
// down; the thirds run from -x (3) to +x (1) and from the bottom (8) up (6).
TEST(PitchClasses, TheZoneItsThirdsAndItsEdges) {
  struct Case {
    float x, y, b;
    int hx, vy, edge;
  } cases[] = {
      {0.0f, 3.0f, 0.0f, 2, 7, 0},    {0.75f, 3.0f, 0.0f, 0, 7, 0},  {0.75f, 3.0f, 0.2f, 1, 7, 1},
      {-0.75f, 3.0f, 0.0f, 4, 7, 0},  {-0.6f, 3.0f, 0.0f, 3, 7, 0},  {-0.69f, 3.0f, 0.0f, 3, 7, 1},
      {0.0f, 1.9f, 0.0f, 2, 9, 0},    {0.0f, 1.9f, 0.2f, 2, 8, 1},   {0.0f, 4.1f, 0.0f, 2, 5, 0},
      {0.0f, 3.95f, 0.0f, 2, 6, 1},   {0.0f, 2.05f, 0.0f, 2, 8, 1},  {0.0f, 2.5f, 0.0f, 2, 8, 0},
  };
  for (const Case& c : cases) {
    const PitchClasses k = Announcer_ClassifyPitch(c.x, c.y, c.b);
    EXPECT_EQ(k.hx, c.hx) << c.x << "," << c.y << "," << c.b;
    EXPECT_EQ(k.vy, c.vy) << c.x << "," << c.y << "," << c.b;
    EXPECT_EQ(k.edge, c.edge) << c.x << "," << c.y << "," << c.b;
  }
  const PitchClasses far = Announcer_ClassifyPitch(1.0f, 4.5f, 0.0f);
  EXPECT_NEAR(far.beyondX, 1.0f - 0.708333f, 1e-5f);
  EXPECT_NEAR(far.above, 0.5f, 1e-5f);
}

}  // namespace
