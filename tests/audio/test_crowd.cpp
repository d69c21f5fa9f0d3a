// The crowd's direction and its reactions on the fake device, with game-state
// fixtures and a seeded sound stream.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "announcer/api/announcer_facts.h"
#include "audio/crowd.h"
#include "audio/crowd_reactions.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/random.h"
#include "core/sound_chants.h"
#include "engine/api/camera.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/stats.h"
#include "tests/audio/audio_fixture.h"

namespace {

constexpr uint32_t kRate = 4000;

class CrowdTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    std::memset(&game_, 0, sizeof game_);
    game_.gameType = 2;  // the events alone, unless a test plays a normal game
    game_.inning = 1;
    game_.scheduledInnings = 9;
    for (int32_t& level : game_.volumeLevels) level = 9;
    g_Game = &game_;
    savedBall_ = g_Ball;
    std::memcpy(savedRunners_, g_Runners, sizeof g_Runners);
    std::memset(&g_Ball, 0, sizeof g_Ball);
    g_Ball.phase = BALL_HELD;
    std::memset(g_Runners, 0, sizeof g_Runners);
    savedSeeds_[0] = Random_GetSeed(0);
    savedSeeds_[1] = Random_GetSeed(1);
    Random_SetSeed(RANDOM_SOUND, 4242);
    savedPitch_ = g_PitchInput;
    std::memset(&g_PitchInput, 0, sizeof g_PitchInput);
    facts_ = AnnouncerCrowdFacts{};
    Announcer_InstallCrowdFacts(&facts_);
    Crowd_Reset();
    // Reactions 25 s long, so each ends by its event length; short shouts.
    std::vector<TestSample> general, beds, shouts, organ;
    for (int i = 0; i < 34; i++) general.push_back(TestConstant(kRate, 25 * kRate, static_cast<int16_t>(100 + i)));
    for (int i = 0; i < 8; i++) beds.push_back(TestConstant(kRate, 2 * kRate, static_cast<int16_t>(200 + i)));
    for (int i = 0; i < 147; i++) shouts.push_back(TestConstant(kRate, kRate / 2, static_cast<int16_t>(300 + i)));
    for (int i = 0; i < 9; i++) organ.push_back(TestConstant(kRate, 4 * kRate, static_cast<int16_t>(500 + i)));
    Load(SOUND_TABLE_CROWD_GENERAL, general);
    Load(SOUND_TABLE_CROWD_AMBIENT, beds);
    Load(SOUND_TABLE_CROWD_HECKLERS, shouts);
    Load(SOUND_TABLE_CROWD_ORGAN, organ);
  }
  void TearDown() override {
    Crowd_Reset();
    Announcer_InstallCrowdFacts(nullptr);
    g_PitchInput = savedPitch_;
    g_Ball = savedBall_;
    std::memcpy(g_Runners, savedRunners_, sizeof g_Runners);
    Random_SetSeed(0, savedSeeds_[0]);
    Random_SetSeed(1, savedSeeds_[1]);
    AudioTest::TearDown();
  }
  // Steps of dt while the device plays on.
  void Play(float seconds, float dt = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) {
      SoundFake_AdvanceAllMs(static_cast<uint32_t>(dt * 1000));
      Step(dt);
    }
  }
  int SlotOf(int table, int sample) {
    for (int i = 0; i < CROWD_EVENT_SLOTS; i++)
      if (g_CrowdEvents[i].active && g_CrowdEvents[i].table == table && g_CrowdEvents[i].sample == sample) return i;
    return -1;
  }
  int BedSlots() {
    int n = 0;
    for (const CrowdEvent& e : g_CrowdEvents) n += e.active && e.table == SOUND_TABLE_CROWD_AMBIENT ? 1 : 0;
    return n;
  }
  // The hecklers' samples that play now.
  std::vector<int> Heckles() {
    std::vector<int> out;
    for (int s = 0; s < 147; s++)
      if (Audio_IsPlaying(SOUND_TABLE_CROWD_HECKLERS, s)) out.push_back(s);
    return out;
  }
  void LoadBases() {
    for (int slot = 1; slot <= 3; slot++) g_Runners[slot].active = 1;
  }

  // A fresh crowd between the cases of a table: no events, no delays or
  // ramps, no heckler sounding.
  void Fresh() {
    Crowd_Reset();
    Audio_ResetControllers();
    for (int h = 0; h < 147; h++) AudioEngine_Stop(SOUND_TABLE_CROWD_HECKLERS, h);
  }
  // The heckler waiting or sounding is one of from..to (none when from < 0).
  void ExpectHeckle(int from, int to) {
    const int heckle = PendingHeckle();
    if (from < 0) {
      EXPECT_EQ(heckle, -1);
    } else {
      EXPECT_GE(heckle, from);
      EXPECT_LE(heckle, to);
    }
  }
  // The heckler waiting to sound (a delayed start or one playing), or -1.
  int PendingHeckle() {
    for (const DelaySlot& d : g_Delays.slots)
      if (d.active && d.table == SOUND_TABLE_CROWD_HECKLERS) return d.sample;
    const std::vector<int> heard = Heckles();
    return heard.empty() ? -1 : heard[0];
  }
  // The batter of the batting side: a position player of that value.
  PlayerRecord& SetBatter(float value) {
    TeamGame& t = game_.teams[game_.battingSide];
    game_.battingTeam = &t;
    t.battingSlot = 0;
    PlayerRecord& p = t.roster[0];
    p.position = 7;
    p.currentValue = value;
    t.lineup[0].player = &p;
    return p;
  }
  // The samples of CrowdGeneral that have events, in slot order.
  std::vector<int> Reactions() {
    std::vector<int> out;
    for (const CrowdEvent& e : g_CrowdEvents)
      if (e.active && e.table == SOUND_TABLE_CROWD_GENERAL) out.push_back(e.sample);
    return out;
  }
  // Only the sample of CrowdGeneral that has an event, or -1 (-2 for several).
  int OnlyReaction() {
    int found = -1;
    for (const CrowdEvent& e : g_CrowdEvents)
      if (e.active && e.table == SOUND_TABLE_CROWD_GENERAL) found = found == -1 ? e.sample : -2;
    return found;
  }

  GameState game_;
  AnnouncerCrowdFacts facts_;
  PitchInput savedPitch_;
  BallState savedBall_;
  RunnerRecord savedRunners_[RUNNER_SLOTS];
  int32_t savedSeeds_[2];
};

TEST_F(CrowdTest, TheBedFollowsTheExcitementAtItsLevel) {
  struct Case {
    float excitement;
    int left;
    int32_t level;
  } cases[] = {{0.30f, 0, -350}, {0.62f, 1, -190}, {0.66f, 2, -170}, {0.84f, 5, -80}, {0.95f, 6, -25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.excitement);
    Crowd_Reset();
    g_Crowd.excitement = c.excitement;
    GameSound_UpdateCrowdEvents();
    const int left = SlotOf(SOUND_TABLE_CROWD_AMBIENT, c.left), right = SlotOf(SOUND_TABLE_CROWD_AMBIENT, c.left + 1);
    ASSERT_GE(left, 0);
    ASSERT_GE(right, 0);
    EXPECT_NEAR(g_CrowdEvents[left].endAttenuation, c.level, 1);
    EXPECT_NEAR(g_CrowdEvents[right].endAttenuation, c.level, 1);
    EXPECT_EQ(g_CrowdEvents[left].startAttenuation, -2500);
    EXPECT_EQ(BedSlots(), 2);
    for (int i = 0; i < CROWD_EVENT_SLOTS; i++) GameSound_ClearCrowdEvent(i);
  }
}

TEST_F(CrowdTest, AReactionDucksTheBedAndFadesOutOverTheTimeLeft) {
  g_Crowd.excitement = 0.62f;
  Play(1.0f);
  ASSERT_TRUE(Audio_IsPlaying(SOUND_TABLE_CROWD_AMBIENT, 1));
  g_Clock.gameTime = 100.0f;
  const int slot = Crowd_Reaction(11, -200, 2, 0);
  ASSERT_GE(slot, 0);
  EXPECT_NEAR(g_CrowdEvents[slot].length, 9.208f, 1e-4f);
  Play(0.1f);
  EXPECT_TRUE(Audio_IsPlaying(SOUND_TABLE_CROWD_GENERAL, 11));
  EXPECT_EQ(BedSlots(), 0) << "the bed is ducked within the step";
  while (g_Clock.gameTime < 106.1f) Play(0.1f);
  EXPECT_EQ(g_CrowdEvents[slot].active, 1);
  EXPECT_EQ(BedSlots(), 0);
  Play(0.2f);  // past 106.208 s: under 3 s left
  EXPECT_EQ(g_CrowdEvents[slot].active, 0);
  bool fading = false;
  for (const RampSlot& r : g_Ramps.slots)
    if (r.active && r.table == SOUND_TABLE_CROWD_GENERAL && r.sample == 11) {
      fading = r.endFlags == RAMP_END_STOP && r.targetValue < -2000 && r.duration > 2.5 && r.duration < 3.0;
    }
  EXPECT_TRUE(fading) << "fades out over the time left";
  Play(0.2f);
  EXPECT_EQ(BedSlots(), 2) << "the bed comes back";
}

TEST_F(CrowdTest, ASecondReactionOfTheSameSampleIsRefused) {
  ASSERT_GE(Crowd_Reaction(11, -200, 2, 0), 0);
  EXPECT_EQ(Crowd_Reaction(11, -100, 1, 0x800), -1);
  bool said = false;
  for (const std::string& line : trace) said = said || line == "Ignoring 9 11\n";
  EXPECT_TRUE(said);
}

TEST_F(CrowdTest, AnEventEndsByItsMask) {
  const int slot = Crowd_Reaction(29, -300, 1, CROWD_END_HELD);
  g_Ball.phase = BALL_IN_FLIGHT;
  Play(0.5f);
  EXPECT_EQ(g_CrowdEvents[slot].active, 1);
  g_Ball.phase = BALL_HELD;
  Play(0.1f);
  EXPECT_EQ(g_CrowdEvents[slot].active, 0);
  struct Mask {
    int state, special, phase;
    uint32_t mask;
    int ends;
  } masks[] = {{0, 0, 3, 0x1, 1},    {2, 0, 3, 0x4, 1},   {2, 0, 3, 0x8, 0},     {5, 2, 3, 0x80, 1},
               {5, 2, 0, 0x800, 0},  {6, 0, 3, 0x400, 1}, {3, 0, 0, 0x800, 1},   {0, 0, 3, 0, 0}};
  for (const Mask& m : masks) {
    game_.playState = m.state;
    game_.specialKind = m.special;
    g_Ball.phase = m.phase;
    EXPECT_EQ(GameSound_EventEnded(m.mask), m.ends) << m.state << " " << m.mask;
  }
}

TEST_F(CrowdTest, AHeckleWaitsForTheHeckleTime) {
  g_Crowd.heckleTime = 130.0f;
  g_Crowd.vendorTime = 140.0f;
  g_Clock.gameTime = 120.0f;
  EXPECT_EQ(GameSound_Heckle(40, 0.0f), 0);
  EXPECT_TRUE(Heckles().empty());
  g_Clock.gameTime = 131.0f;
  EXPECT_EQ(GameSound_Heckle(40, 0.0f), 1);
  EXPECT_EQ(Heckles(), std::vector<int>{40});
  EXPECT_GE(g_Crowd.heckleTime, 156.0f);
  EXPECT_LE(g_Crowd.heckleTime, 181.0f);
  EXPECT_FLOAT_EQ(g_Crowd.vendorTime, 147.0f);
  const int32_t buffer = Stream(SOUND_TABLE_CROWD_HECKLERS, 40).buffer;
  const int32_t pan = Audio_Driver()->GetPan(buffer);
  EXPECT_GE(std::abs(pan), 300);
  EXPECT_LE(std::abs(pan), 5300);
  EXPECT_EQ(Audio_Driver()->GetVolume(buffer) - g_SoundTables[SOUND_TABLE_CROWD_HECKLERS].baseAttenuation,
            -300 - std::abs(pan) / 5);
}

TEST_F(CrowdTest, HecklersAreNeverHeardInTheMiddle) {
  int left = 0, right = 0;
  for (int i = 0; i < 4000; i++) {
    const int32_t pan = Crowd_RandomPan();
    ASSERT_TRUE((pan >= -5300 && pan <= -300) || (pan >= 301 && pan <= 5300)) << pan;
    (pan < 0 ? left : right)++;
  }
  EXPECT_GT(left, 1500);
  EXPECT_GT(right, 1500);
}

TEST_F(CrowdTest, ExcitementByTheGame) {
  game_.gameType = 0;
  struct Case {
    const char* what;
    int inning, side, home, visitors, loaded;
    float excitement;
  } cases[] = {
      {"first inning, level", 1, 0, 0, 0, 0, 0.70f},
      {"late and close, home bats", 9, 0, 3, 3, 0, 0.85f},
      {"a rout", 5, 1, 0, 9, 0, 0.50f},
      {"bases loaded, one-run game, second inning", 2, 1, 1, 0, 1, 0.85f},
      {"bases loaded in a rout", 2, 1, 10, 0, 1, 0.49f + 0.10f + 0.09f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.inning = c.inning;
    game_.battingSide = c.side;
    game_.runs[0] = c.home;
    game_.runs[1] = c.visitors;
    std::memset(g_Runners, 0, sizeof g_Runners);
    if (c.loaded) LoadBases();
    g_Crowd.leverage = 0.0f;
    GameSound_UpdateExcitement();
    EXPECT_NEAR(g_Crowd.excitement, c.excitement, 1e-4f);
  }
}

TEST_F(CrowdTest, TheVolumeRule) {
  g_Crowd.excitement = 0.5f;
  EXPECT_EQ(Crowd_V(500), -250);
  EXPECT_EQ(Crowd_V(1500), -750);
  EXPECT_EQ(Crowd_Vf(1000, 1.5f), -250);
  g_Crowd.excitement = 0.75f;
  EXPECT_EQ(Crowd_V(1000), -250);
  g_Crowd.excitement = 1.0f;
  EXPECT_EQ(Crowd_V(1000), 0);
}

TEST_F(CrowdTest, AirplanesOnlyWhereTheAirportTableIsLoaded) {
  game_.gameType = 0;
  g_Crowd.airplaneTime = 0.0f;
  GameSound_Airplane();
  EXPECT_EQ(g_Crowd.airplaneTime, 0.0f) << "no airport, no airplane";
  std::vector<TestSample> planes;
  for (int i = 0; i < 4; i++) planes.push_back(TestConstant(kRate, kRate, static_cast<int16_t>(700 + i)));
  Load(SOUND_TABLE_NEAR_AIRPORT, planes);
  g_Clock.gameTime = 200.0f;
  g_Crowd.airplaneTime = 200.0f;
  int heard = 0;
  for (int i = 0; i < 6; i++) {
    const float due = g_Crowd.airplaneTime;
    g_Clock.gameTime = due;
    GameSound_Airplane();
    EXPECT_GE(g_Crowd.airplaneTime - due, 90.0f);
    EXPECT_LE(g_Crowd.airplaneTime - due, 180.0f);
    for (int s = 0; s < 4; s++) heard += g_Delays.slots[0].active && g_Delays.slots[0].sample == s ? 1 : 0;
    Audio_ResetControllers();
  }
  EXPECT_EQ(heard, 6) << "each after 1.2 s";
}

TEST_F(CrowdTest, ACaughtDeepFlyWithTheHomeSideBatting) {
  game_.gameType = 0;
  game_.playState = 3;
  g_Crowd.excitement = 0.5f;
  g_Crowd.seenBallPhase = BALL_PITCHED;
  g_Ball.phase = BALL_IN_FLIGHT;
  Vec3 landing = Actor_BasePoint(0);
  landing.z += 260.0f;
  g_Ball.landing = landing;
  Fielder_SetPlayResult(9);
  GameSound_LiveBallCrowd();  // the ball leaves the bat
  g_Crowd.seenBallPhase = BALL_IN_FLIGHT;
  GameSound_LiveBallCrowd();  // the flight is noted and the play chosen
  const int slot = SlotOf(SOUND_TABLE_CROWD_GENERAL, 29);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(g_CrowdEvents[slot].startAttenuation, -750);
  EXPECT_EQ(g_CrowdEvents[slot].priority, 1);
  EXPECT_EQ(g_CrowdEvents[slot].endMask, 0x4000u);
  Fielder_SetPlayResult(0);
}

TEST_F(CrowdTest, ATriplePlayAgainstTheVisitors) {
  game_.gameType = 0;
  game_.battingSide = 1;
  game_.outs = 3;
  g_Crowd.outsBeforePitch = 0;
  for (float exc : {0.2f, 0.5f, 0.9f}) {
    SCOPED_TRACE(exc);
    Crowd_Reset();
    AudioEngine_Stop(SOUND_TABLE_CROWD_ORGAN, 4);
    g_Crowd.excitement = exc;
    Crowd_RunnerCrowd(1, 16);
    EXPECT_TRUE(Audio_IsPlaying(SOUND_TABLE_CROWD_ORGAN, 4));
    const int slot = SlotOf(SOUND_TABLE_CROWD_GENERAL, 7);
    ASSERT_GE(slot, 0);
    EXPECT_GE(g_CrowdEvents[slot].startAttenuation, -200);
    EXPECT_EQ(g_Crowd.skipLiveBallOnce, 1);
  }
}

TEST_F(CrowdTest, ABasesLoadedWalkThatPutsTheHomeSideAhead) {
  game_.gameType = 0;
  game_.battingSide = 0;
  game_.balls = 4;
  game_.runs[0] = 3;
  game_.runs[1] = 2;
  LoadBases();
  Crowd_PitchCrowd();
  EXPECT_GE(SlotOf(SOUND_TABLE_CROWD_GENERAL, 5), 0);
  const std::vector<int> heard = Heckles();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_GE(heard[0], 28);
  EXPECT_LE(heard[0], 43);
}

// The crowd's sounds as the record hears them.
std::vector<CrowdSound> g_heard;
void Hear(const CrowdSound* s) { g_heard.push_back(*s); }

// A pop-up about to come down into the fielder's glove: heckled once per
// batted ball, only while the home side bats and only when the fielder
// stands under it, heard from where it lands (the further from the camera,
// the quieter).
TEST_F(CrowdTest, ThePopUpHeckleOnceAndNeverForTheVisitors) {
  game_.gameType = 0;
  g_Ball.phase = BALL_IN_FLIGHT;
  g_Ball.hangTime = 5.0f;
  g_Ball.position.y = 10.0f;
  g_Ball.velocity.y = -20.0f;
  Vec3 landing = Actor_BasePoint(0);
  landing.z += 120.0f;
  g_Ball.landing = landing;
  const Vec3 savedPos = *Actor_GetPos(6);
  const int savedCarrier = g_FielderAi.ballCarrier;
  g_FielderAi.ballCarrier = 6;
  Vec3 under = landing;
  under.x += 40.0f;
  Actor_SetPos(6, &under);
  auto delayedHeckles = [] {
    int n = 0;
    for (const DelaySlot& d : g_Delays.slots)
      n += d.active && d.table == SOUND_TABLE_CROWD_HECKLERS && d.sample >= 115 && d.sample <= 117 ? 1 : 0;
    return n;
  };
  g_heard.clear();
  Crowd_SetListener(Hear);
  game_.battingSide = 0;
  GameSound_PopUpHeckle();
  EXPECT_EQ(delayedHeckles(), 0) << "the fielder is 40 ft away";
  EXPECT_EQ(g_Crowd.popUpHeckled, 0);
  under.x = landing.x + 10.0f;
  Actor_SetPos(6, &under);
  game_.battingSide = 1;
  GameSound_PopUpHeckle();
  EXPECT_EQ(delayedHeckles(), 0) << "the visitors bat";
  game_.battingSide = 0;
  GameSound_PopUpHeckle();
  EXPECT_EQ(delayedHeckles(), 1);
  ASSERT_EQ(g_heard.size(), 1u);
  const float dx = landing.x - Camera_GetX(), dz = landing.z - Camera_GetZ();
  EXPECT_EQ(g_heard[0].volume, static_cast<int32_t>(std::trunc(-4.0f * std::sqrt(dx * dx + dz * dz))));
  EXPECT_FLOAT_EQ(g_heard[0].delay, 0.8f);
  g_Crowd.heckleTime = 0.0f;
  GameSound_PopUpHeckle();
  EXPECT_EQ(delayedHeckles(), 1) << "once per batted ball";
  Crowd_SetListener(nullptr);
  g_FielderAi.ballCarrier = savedCarrier;
  Actor_SetPos(6, &savedPos);
}

TEST_F(CrowdTest, TheCrowdDrawsOnlyTheSoundStream) {
  game_.gameType = 0;
  game_.playState = 0;
  const int32_t game = Random_GetSeed(RANDOM_GAME);
  const int32_t sound = Random_GetSeed(RANDOM_SOUND);
  Crowd_StartAmbience();
  Play(30.0f);
  game_.balls = 4;
  Crowd_PitchCrowd();
  Crowd_CrowdReaction();
  Crowd_RunnerCrowd(0, 17);
  GameSound_RunScoredCrowd();
  Crowd_StartGame();
  EXPECT_EQ(Random_GetSeed(RANDOM_GAME), game);
  EXPECT_NE(Random_GetSeed(RANDOM_SOUND), sound);
}

TEST_F(CrowdTest, TheGameStartOpensOnTheMiddleBedsAndTheOrgan) {
  game_.gameType = 0;
  Crowd_StartAmbience();
  EXPECT_GE(SlotOf(SOUND_TABLE_CROWD_AMBIENT, 3), 0);
  EXPECT_GE(SlotOf(SOUND_TABLE_CROWD_AMBIENT, 4), 0);
  EXPECT_TRUE(Audio_IsPlaying(SOUND_TABLE_CROWD_ORGAN, 7));
  EXPECT_GE(g_Crowd.vendorTime, 120.0f);
  EXPECT_LE(g_Crowd.vendorTime, 140.0f);
  EXPECT_LE(g_Crowd.heckleTime, 125.0f);
  Play(0.2f);
  EXPECT_TRUE(Audio_IsPlaying(SOUND_TABLE_CROWD_AMBIENT, 3));
  EXPECT_EQ(Audio_Driver()->GetPan(Stream(SOUND_TABLE_CROWD_AMBIENT, 3).buffer), -7000);
}

TEST_F(CrowdTest, NothingInASimulatedGame) {
  game_.gameType = 0;
  game_.simulatedGame = 1;
  const int32_t sound = Random_GetSeed(RANDOM_SOUND);
  Crowd_StartAmbience();
  Play(1.0f);
  Crowd_PitchCrowd();
  EXPECT_EQ(BedSlots(), 0);
  EXPECT_EQ(Random_GetSeed(RANDOM_SOUND), sound);
}

TEST_F(CrowdTest, AFirstNameIsChantedOneTimeInFiveOnlyWhenTheListHasIt) {
  std::vector<TestSample> chants;
  for (int i = 0; i < 22; i++) chants.push_back(TestConstant(kRate, kRate, static_cast<int16_t>(800 + i)));
  Load(SOUND_TABLE_CROWD_FN_POSITIVE, chants);
  game_.gameType = 0;
  game_.battingSide = 0;
  game_.battingTeam = &game_.teams[0];
  game_.teams[0].battingSlot = 0;
  PlayerRecord& batter = game_.teams[0].roster[0];
  game_.teams[0].lineup[0].player = &batter;
  g_Crowd.heckleTime = 1e9f;  // no heckle may sound; the chant does not wait for it
  auto chanted = [&](const char* name) {
    std::snprintf(batter.firstName, sizeof batter.firstName, "%s", name);
    int n = 0;
    for (int i = 0; i < 2000; i++) {
      GameSound_AtBatCrowd();
      for (const DelaySlot& d : g_Delays.slots) n += d.active && d.table == SOUND_TABLE_CROWD_FN_POSITIVE ? 1 : 0;
      Audio_ResetControllers();
    }
    return n;
  };
  EXPECT_EQ(chanted("Zebulon"), 0);
  std::string lower = SoundChant_Name(0);
  lower[0] = static_cast<char>(lower[0] + ('a' - 'A'));
  EXPECT_EQ(chanted(lower.c_str()), 0) << "the case counts";
  const int n = chanted(SoundChant_Name(0));
  EXPECT_GT(n, 320);
  EXPECT_LT(n, 480);
}

TEST_F(CrowdTest, ARunScoredByCloseness) {
  struct Case {
    int side, home, visitors, reaction, heckleFrom, heckleTo;
  } cases[] = {{0, 3, 3, 4, 28, 43}, {0, 6, 2, 1, -1, -1}, {1, 2, 3, 9, 126, 131}, {1, 0, 5, 11, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reaction);
    Crowd_Reset();
    Audio_ResetControllers();
    game_.battingSide = c.side;
    game_.runs[0] = c.home;
    game_.runs[1] = c.visitors;
    GameSound_RunScoredCrowd();
    EXPECT_GE(SlotOf(SOUND_TABLE_CROWD_GENERAL, c.reaction), 0);
    int heckle = -1;
    for (const DelaySlot& d : g_Delays.slots)
      if (d.active && d.table == SOUND_TABLE_CROWD_HECKLERS) heckle = d.sample;
    if (c.heckleFrom < 0) {
      EXPECT_EQ(heckle, -1);
    } else {
      EXPECT_GE(heckle, c.heckleFrom);
      EXPECT_LE(heckle, c.heckleTo);
    }
  }
}

TEST_F(CrowdTest, AHomeRunRoarsForTheHomeSideAndIsHeckledForTheVisitors) {
  game_.gameType = 0;
  game_.playState = 3;
  game_.inning = 4;
  g_Crowd.excitement = 0.5f;
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    Crowd_Reset();
    g_Crowd.excitement = 0.5f;
    game_.battingSide = side;
    g_Crowd.seenBallPhase = BALL_IN_FLIGHT;
    g_Ball.phase = BALL_DEAD;
    g_Ball.deadReason = BALL_DEAD_HOME_RUN;
    GameSound_LiveBallCrowd();
    const int slot = SlotOf(SOUND_TABLE_CROWD_GENERAL, side == 0 ? 32 : 30);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(g_CrowdEvents[slot].startAttenuation, -675);  // -1500 x (1 - 1.1 x 0.5)
    EXPECT_EQ(g_CrowdEvents[slot].priority, 2);
    EXPECT_EQ(g_CrowdEvents[slot].endMask, 0x800u);
    const std::vector<int> heard = Heckles();
    if (side == 0) {
      EXPECT_TRUE(heard.empty());
    } else {
      ASSERT_EQ(heard.size(), 1u);
      EXPECT_GE(heard[0], 2);
      EXPECT_LE(heard[0], 5);
      AudioEngine_Stop(SOUND_TABLE_CROWD_HECKLERS, heard[0]);
    }
  }
}

// The call of a pitch: by the leverage and the side, with a heckler for a
// close pitch the home batter took (at the umpire), for one he never moved
// the bat at (at the batter), and for a visitor who swung (not one who
// checked his swing).
TEST_F(CrowdTest, AReactionToTheCallOfAPitchAndWhoIsHeckledForIt) {
  game_.gameType = 0;
  g_Ball.phase = BALL_HELD;
  struct Case {
    const char* name;
    int side;
    float lev;
    int closeTake, swung, swinging, checked;
    int reaction, heckleFrom, heckleTo;
  } cases[] = {
      {"quiet game, home bats", 0, 3.0f, 1, 0, 0, 0, 11, -1, -1},
      {"quiet game, visitors bat", 1, 3.0f, 0, 1, 0, 0, 0, -1, -1},
      {"home, middling leverage", 0, 7.0f, 1, 0, 0, 0, 11, -1, -1},
      {"home, close take", 0, 12.0f, 1, 0, 0, 0, 12, 20, 26},
      {"home, no motion", 0, 12.0f, 0, 0, 0, 0, 12, 133, 135},
      {"home, swung", 0, 12.0f, 0, 1, 0, 0, 12, -1, -1},
      {"visitors swung", 1, 8.0f, 0, 1, 0, 0, 2, 11, 11},
      {"visitors in a swing", 1, 12.0f, 0, 0, 1, 0, 4, 11, 11},
      {"visitors checked", 1, 12.0f, 0, 0, 1, 1, 4, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    game_.battingSide = c.side;
    g_Crowd.leverage = c.lev;
    g_Crowd.excitement = 0.5f;
    facts_.close_take = c.closeTake;
    g_PitchInput.swingFlag = c.swung;
    g_PitchInput.swinging = c.swinging;
    g_PitchInput.checkSwing = c.checked;
    Crowd_CrowdReaction();
    EXPECT_EQ(OnlyReaction(), c.reaction);
    ExpectHeckle(c.heckleFrom, c.heckleTo);
  }
  // A foul ball draws no reaction.
  Crowd_Reset();
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = BALL_DEAD_FOUL;
  Crowd_CrowdReaction();
  EXPECT_EQ(OnlyReaction(), -1);
}

// Ball four and the pitches of an intentional walk, as the announcer counts
// them: the home crowd boos a star walked on purpose and groans at each
// pitch of it; the visitors' intentional pitches draw nothing.
TEST_F(CrowdTest, TheIntentionalWalkAsTheAnnouncerCountsIt) {
  game_.gameType = 0;
  struct Case {
    const char* name;
    int side, balls, intentional;
    float value;
    int reaction, heckleFrom, heckleTo;
  } cases[] = {
      {"a star walked on purpose", 0, 4, 4, 10.0f, 9, 17, 19},
      {"a lesser batter walked on purpose", 0, 4, 4, 9.0f, 2, -1, -1},
      {"a plain walk", 0, 4, 0, 12.0f, 2, -1, -1},
      {"a home pitch of an intentional walk", 0, 2, 2, 12.0f, 8, -1, -1},
      {"a visitors' pitch of an intentional walk", 1, 2, 2, 12.0f, -1, -1, -1},
      {"a plain pitch to the visitors", 1, 2, 0, 12.0f, 11, -1, -1},
  };
  const HalfInningCounts savedCounts = g_HalfInning;
  g_HalfInning = HalfInningCounts{};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    g_Crowd.leverage = 8.0f;
    game_.battingSide = c.side;
    game_.balls = c.balls;
    facts_.intentional_pitches = c.intentional;
    SetBatter(c.value);
    Crowd_PitchCrowd();
    EXPECT_EQ(OnlyReaction(), c.reaction);
    ExpectHeckle(c.heckleFrom, c.heckleTo);
  }
  // A walk of the visitors: the more the pitcher has walked in the inning,
  // the stronger the reaction, up to 15.
  game_.battingSide = 1;
  game_.balls = 4;
  facts_.intentional_pitches = 0;
  for (const auto& [walks, reaction] : {std::pair<float, int>{0, 11}, {1, 11}, {4, 13}, {7, 14}, {12, 15}}) {
    SCOPED_TRACE(walks);
    Crowd_Reset();
    g_HalfInning.walks = walks;
    Crowd_PitchCrowd();
    EXPECT_EQ(OnlyReaction(), reaction);
  }
  g_HalfInning = savedCounts;
}

// The flight as the announcer noted it decides the batted-ball reaction and
// the caught fly's call, not where the ball itself is: a deep fly, a short
// one, and a catch at the wall.
TEST_F(CrowdTest, TheAnnouncersFlightNoteDecidesTheFlyBallReactions) {
  game_.gameType = 0;
  game_.playState = 3;
  g_Crowd.excitement = 0.5f;
  g_Ball.landing = Actor_BasePoint(0);  // the ball's own point says nothing
  struct Case {
    int side;
    float land, fence;
    int flight, caught;
  } cases[] = {
      {0, 260.0f, 400.0f, 29, 12}, {1, 260.0f, 400.0f, 28, 1}, {0, 60.0f, 330.0f, 17, 29},
      {1, 200.0f, 330.0f, 1, 24},  {0, 300.0f, 420.0f, 29, 11}, {0, 395.0f, 400.0f, 29, 12},
      {1, 395.0f, 400.0f, 28, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.land));
    Crowd_Reset();
    game_.battingSide = c.side;
    // The note still holds the ball before (a grounder) as this one leaves
    // the bat and as the game marks its flight; the announcer notes the
    // flight after the sound of that step.
    facts_.batted_ball = BattedBallNote{};
    facts_.batted_ball.land_distance = 500.0f - c.land;
    facts_.batted_ball.fence_distance = c.fence;
    facts_.batted_ball.hang_time = 1.0f;
    g_Crowd.seenBallPhase = BALL_PITCHED;
    g_Ball.phase = BALL_IN_FLIGHT;
    Fielder_SetPlayResult(9);
    GameSound_LiveBallCrowd();
    g_Crowd.seenBallPhase = BALL_IN_FLIGHT;
    g_Ball.phaseChanged = 1;
    GameSound_LiveBallCrowd();
    EXPECT_EQ(OnlyReaction(), -1) << "read before the announcer noted this flight";
    facts_.batted_ball.land_distance = c.land;
    facts_.batted_ball.hang_time = 3.0f;
    g_Ball.phaseChanged = 0;
    GameSound_LiveBallCrowd();
    EXPECT_EQ(OnlyReaction(), c.flight);
    Crowd_Reset();
    g_Crowd.lastPlayResult = 9;
    Crowd_RunnerCrowd(0, 7);
    EXPECT_EQ(OnlyReaction(), c.caught);
  }
  Fielder_SetPlayResult(0);
}

// A ball loose on the ground beyond 160 ft: by the nearest fielder's
// distance and how deep it lies; nothing nearer home.
TEST_F(CrowdTest, ALooseBallByTheNearestFielderAndItsDepth) {
  game_.gameType = 0;
  game_.playState = 3;
  g_Crowd.excitement = 0.5f;
  g_Crowd.heckleTime = 1e9f;
  struct Case {
    int side;
    float depth, fielder;
    int reaction;
  } cases[] = {
      {1, 150.0f, 5.0f, -1}, {1, 170.0f, 10.0f, 13}, {1, 170.0f, 30.0f, 12}, {1, 200.0f, 60.0f, 12},
      {1, 170.0f, 60.0f, 11}, {0, 150.0f, 5.0f, -1}, {0, 170.0f, 10.0f, 4},  {0, 300.0f, 30.0f, 5},
      {0, 170.0f, 60.0f, 1},  {0, 220.0f, 60.0f, 2}, {0, 300.0f, 60.0f, 3},
  };
  Vec3 saved[9];
  for (int actor = 0; actor < 9; actor++) saved[actor] = *Actor_GetPos(actor);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " " + std::to_string(c.depth) + " " + std::to_string(c.fielder));
    Crowd_Reset();
    game_.battingSide = c.side;
    Vec3 ball = Actor_BasePoint(0);
    ball.z += c.depth;
    g_Ball.position = ball;
    for (int actor = 0; actor < 9; actor++) {
      Vec3 at = ball;
      at.x += c.fielder + 10.0f * actor;
      Actor_SetPos(actor, &at);
    }
    g_Crowd.seenBallPhase = BALL_IN_FLIGHT;
    g_Ball.phase = BALL_LOOSE;
    GameSound_LiveBallCrowd();
    EXPECT_EQ(OnlyReaction(), c.reaction);
  }
  for (int actor = 0; actor < 9; actor++) Actor_SetPos(actor, &saved[actor]);
}

// A steal that repeats one of the batter's (he is on the record with
// position 1 and the log holds his event 9 from an inning before the last)
// is heckled and reacted to in any park; otherwise only the heckle-worthy
// parks' draw can bring a heckler, and a plain park stays quiet.
TEST_F(CrowdTest, ARepeatedStealIsHeardInAnyPark) {
  game_.gameType = 0;
  game_.park.stadiumIndex = 1;
  g_Crowd.excitement = 0.5f;
  struct Case {
    const char* name;
    int side, position, loggedSide, loggedInning, inning;
    int reaction, heckleFrom, heckleTo;
  } cases[] = {
      {"home, repeated", 0, 1, 0, 1, 2, 10, 9, 10},
      {"visitors, repeated", 1, 1, 1, 2, 5, 12, 1, 1},
      {"the same inning", 0, 1, 0, 3, 3, -1, -1, -1},
      {"the other side's event", 0, 1, 1, 1, 4, -1, -1, -1},
      {"not position 1", 0, 7, 0, 1, 4, -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Crowd_Reset();
    Audio_ResetControllers();
    g_Crowd.excitement = 0.5f;
    game_.battingSide = c.side;
    game_.inning = c.inning;
    PlayerRecord& batter = SetBatter(5.0f);
    batter.position = c.position;
    batter.playerId = 77;
    GameEvent logged = {};
    logged.kind = 9;
    logged.playerA = 77;
    logged.playerB = logged.playerC = -1;
    logged.battingSide = c.loggedSide;
    logged.inning = c.loggedInning;
    GameLog_Restore(&game_, &logged, 1, "", 0);
    Crowd_StealCrowd();
    GameLog_Discard();
    EXPECT_EQ(OnlyReaction(), c.reaction);
    ExpectHeckle(c.heckleFrom, c.heckleTo);
  }
}

// A ball caught on a play other than a fly (call 7 after a line drive):
// the home crowd groans; a visitor robbed by a diving or leaping catch
// brings the cheers 6 and 4, a plain catch only 2.
TEST_F(CrowdTest, ASpectacularCatchRobbingAVisitor) {
  game_.gameType = 0;
  g_Crowd.excitement = 0.5f;
  const int savedCarrier = g_FielderAi.ballCarrier;
  const int savedTask = Actor_GetTask(6);
  g_FielderAi.ballCarrier = 6;
  struct Case {
    int side, task;
    std::vector<int> reactions;
  } cases[] = {{0, 136, {11}}, {1, 136, {6, 4}}, {1, 139, {6, 4}}, {1, 12, {2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " task " + std::to_string(c.task));
    Crowd_Reset();
    g_Crowd.lastPlayResult = 8;
    game_.battingSide = c.side;
    Actor_SetTask(6, c.task);
    Crowd_RunnerCrowd(0, 7);
    EXPECT_EQ(Reactions(), c.reactions);
  }
  Actor_SetTask(6, savedTask);
  g_FielderAi.ballCarrier = savedCarrier;
}

// A runner reaching a base: by the side and the leverage; a visitor safe
// on a bang-bang play (the fielder with the ball on the bag as he touched
// it) brings a shout at the umpire.
TEST_F(CrowdTest, ARunnerReachingABase) {
  game_.gameType = 0;
  const Vec3 savedPos = *Actor_GetPos(3);
  const BaseTouchLog savedTouches = g_BaseTouchLog;
  const int savedHolder = g_Ball.holder;
  struct Case {
    const char* name;
    int side;
    float lev, touchedAgo, fielderOff;
    int reaction, heckle;
  } cases[] = {
      {"home, quiet", 0, 3.0f, 0.05f, 0.0f, 2, 0},      {"home, tense", 0, 8.0f, 0.05f, 0.0f, 3, 0},
      {"visitors, quiet", 1, 3.0f, 0.05f, 0.0f, 11, 0}, {"visitors, bang-bang", 1, 8.0f, 0.05f, 1.0f, 13, 1},
      {"visitors, late tag", 1, 8.0f, 0.5f, 1.0f, 13, 0}, {"visitors, off the bag", 1, 8.0f, 0.05f, 10.0f, 13, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    game_.battingSide = c.side;
    g_Crowd.leverage = c.lev;
    g_Clock.gameTime = 50.0f;
    g_Runners[1].active = 1;
    g_Runners[1].reachTime = 49.5f;
    g_BaseTouchLog.time[2] = 50.0f - c.touchedAgo;
    Vec3 at = Actor_BasePoint(2);
    at.x += c.fielderOff;
    Actor_SetPos(3, &at);
    g_Ball.holder = 3;
    Crowd_AdvanceCrowd(2, 1);
    EXPECT_EQ(OnlyReaction(), c.reaction);
    const int heckle = PendingHeckle();
    EXPECT_EQ(heckle >= 20 && heckle <= 26, c.heckle == 1) << heckle;
  }
  g_Ball.holder = savedHolder;
  g_BaseTouchLog = savedTouches;
  Actor_SetPos(3, &savedPos);
}

// The fielders choose their play a step after the ball leaves the bat: the
// flight's reaction comes in the step the choice is known, once, and not
// at all for a ball that lands before it is.
TEST_F(CrowdTest, TheFlightsReactionWaitsForTheFieldersChoice) {
  game_.gameType = 0;
  game_.playState = 3;
  game_.battingSide = 0;
  g_Crowd.excitement = 0.5f;
  facts_.batted_ball.land_distance = 300.0f;
  facts_.batted_ball.hang_time = 4.0f;
  auto step = [] {
    GameSound_LiveBallCrowd();
    g_Crowd.seenBallPhase = g_Ball.phase;
  };
  g_Crowd.seenBallPhase = BALL_PITCHED;
  g_Ball.phase = BALL_IN_FLIGHT;
  Fielder_SetPlayResult(0);
  step();
  EXPECT_EQ(OnlyReaction(), -1) << "no choice yet";
  step();
  EXPECT_EQ(OnlyReaction(), -1);
  Fielder_SetPlayResult(9);
  step();
  EXPECT_EQ(OnlyReaction(), 29);
  Crowd_Reset();
  g_Crowd.seenBallPhase = BALL_IN_FLIGHT;
  step();
  EXPECT_EQ(OnlyReaction(), -1) << "once per batted ball";
  // A ball whose play is chosen only after it came down draws none.
  Crowd_Reset();
  g_Crowd.seenBallPhase = BALL_PITCHED;
  Fielder_SetPlayResult(0);
  step();
  g_Ball.phase = BALL_HELD;
  step();
  Fielder_SetPlayResult(9);
  step();
  EXPECT_EQ(OnlyReaction(), -1);
  Fielder_SetPlayResult(0);
}

// A visitor called out on strikes: the crowd is with a home pitcher the
// more, the deeper he has gone in the game (his outs by fours); a big one,
// or a good batter's in a tense game, brings the cheer 6 and a heckler.
TEST_F(CrowdTest, AVisitorCalledOutOnStrikes) {
  game_.gameType = 0;
  game_.battingSide = 1;
  PlayerRecord& pitcher = game_.teams[0].roster[5];
  pitcher.playerId = 9901;
  pitcher.position = 1;
  game_.teams[0].currentPitcher = &pitcher;
  struct Case {
    float outs, lev, value;
    std::vector<int> reactions;
    int heckled;
  } cases[] = {
      {3, 2.0f, 5.0f, {3}, 0},  {7, 2.0f, 5.0f, {3}, 0},     {8, 2.0f, 5.0f, {4}, 0},
      {12, 2.0f, 5.0f, {5}, 0}, {12, 12.0f, 5.0f, {5, 6}, 1}, {3, 6.0f, 10.0f, {3, 6}, 1},
  };
  float booked = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outs) + " outs, lev " + std::to_string(c.lev));
    Fresh();
    g_Crowd.excitement = 0.6f;
    g_Crowd.leverage = c.lev;
    SetBatter(c.value);
    PitchingTotals t = {};
    t.v[PIT_OUTS] = c.outs - booked;
    booked = c.outs;
    ASSERT_EQ(StatsDB_AddPitching(&t, pitcher.playerId, STATS_PLAYERS, 1, STATS_YEAR_GAME, 0), CAPI_RESULT_OK);
    Crowd_RunnerCrowd(0, 17);
    EXPECT_EQ(Reactions(), c.reactions);
    const int slot = SlotOf(SOUND_TABLE_CROWD_GENERAL, 5);
    if (slot >= 0) {
      // -1500 x (1 - min(1, (0.8 + 0.1 x 3) x 0.6)) = -510, raised to the
      // floor of -200; ended at the next at-bat or pitch.
      EXPECT_EQ(g_CrowdEvents[slot].startAttenuation, -200);
      EXPECT_EQ(g_CrowdEvents[slot].endMask, 0x801u);
    }
    const int heckle = PendingHeckle();
    EXPECT_EQ(heckle >= 80 && heckle <= 95, c.heckled == 1) << heckle;
  }
  StatsDB_RemoveKey(pitcher.playerId, STATS_PLAYERS);
}

}  // namespace

namespace {

// A fielder picking up the ball: the home crowd by the leverage; the
// visitors' fans too, and a shout at a tense ball still in the air.
TEST_F(CrowdTest, AFielderPicksUpTheBall) {
  game_.gameType = 0;
  struct Case {
    const char* name;
    int side;
    float lev;
    int phase, reaction, heckleFrom, heckleTo;
  } cases[] = {
      {"home, quiet", 0, 4.0f, BALL_HELD, 3, -1, -1},
      {"home, tense, in the air", 0, 8.0f, BALL_IN_FLIGHT, 5, -1, -1},
      {"visitors, quiet, in the air", 1, 4.0f, BALL_IN_FLIGHT, 14, -1, -1},
      {"visitors, tense, on the ground", 1, 8.0f, BALL_LOOSE, 13, -1, -1},
      {"visitors, tense, in the air", 1, 8.0f, BALL_IN_FLIGHT, 13, 15, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    g_Crowd.excitement = 0.5f;
    g_Crowd.leverage = c.lev;
    game_.battingSide = c.side;
    g_Ball.phase = c.phase;
    Crowd_FielderCrowd();
    EXPECT_EQ(OnlyReaction(), c.reaction);
    ExpectHeckle(c.heckleFrom, c.heckleTo);
  }
}

// The announcer's call of a ball through the infield: the crowd answers by
// the side at bat and the fielders' play on the ball.
TEST_F(CrowdTest, TheCrowdAnswersTheCallThroughTheInfield) {
  game_.gameType = 0;
  struct Case {
    int side, result, reaction;
  } cases[] = {{0, 8, 5}, {0, 3, 2}, {1, 8, 13}, {1, 9, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.side) + " result " + std::to_string(c.result));
    Fresh();
    g_Crowd.excitement = 0.5f;
    game_.battingSide = c.side;
    g_Crowd.lastPlayResult = c.result;
    Crowd_AnnouncerCrowd();
    EXPECT_EQ(OnlyReaction(), c.reaction);
    const int slot = SlotOf(SOUND_TABLE_CROWD_GENERAL, c.reaction);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(g_CrowdEvents[slot].endMask, 0u);
  }
}

// A runner reaching a base right after a triple is booked: the play's runs
// (those scored since the pitch began) are cheered instead of the runner,
// louder with each run; without the triple the runner's own cheer.
TEST_F(CrowdTest, ATriplesRunsAreCheered) {
  game_.gameType = 0;
  const float savedTime = g_Clock.gameTime;
  struct Case {
    const char* name;
    int side, runsBefore, runsNow, lastEvent, reaction;
  } cases[] = {
      {"home, one run", 0, 2, 3, EV_TRIPLE, -1},
      {"home, two runs", 0, 2, 4, EV_TRIPLE, 8},
      {"home, bases cleared", 0, 0, 3, EV_TRIPLE, 8},
      {"visitors, bases cleared", 1, 1, 4, EV_TRIPLE, -1},
      {"home, no triple", 0, 0, 3, EV_TRIPLE - 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    g_Crowd.excitement = 0.5f;
    g_Crowd.leverage = 3.0f;
    game_.battingSide = c.side;
    game_.runs[c.side] = c.runsBefore;
    game_.runs[1 - c.side] = 5;
    Crowd_StartGame();  // the pitch begins: the crowd notes the score
    game_.runs[c.side] = c.runsNow;
    game_.runs[1 - c.side] = 0;
    EXPECT_EQ(CrowdInputs_PlayRuns(), c.runsNow - c.runsBefore);
    g_Clock.gameTime = 50.0f;
    g_Runners[0].active = 1;
    g_Runners[0].reachTime = 49.8f;
    GameEvent logged = {};
    logged.kind = c.lastEvent;
    logged.playerA = logged.playerB = logged.playerC = -1;
    GameLog_Restore(&game_, &logged, 1, "", 0);
    Crowd_AdvanceCrowd(3, 0);
    GameLog_Discard();
    EXPECT_EQ(OnlyReaction(), c.reaction);
    if (c.reaction == 8) {
      const int slot = SlotOf(SOUND_TABLE_CROWD_GENERAL, 8);
      ASSERT_GE(slot, 0);
      EXPECT_EQ(g_CrowdEvents[slot].startAttenuation, 5 * (c.runsNow - c.runsBefore) - 250);
      EXPECT_EQ(g_CrowdEvents[slot].endMask, static_cast<uint32_t>(CROWD_END_PITCHED));
    }
  }
  g_Clock.gameTime = savedTime;
}

// A home pitcher shelled all half inning: when the visitors come up again
// with him still on the mound, a heckler calls for his removal, 3-4 s on,
// and the crowd starts no reaction. Each part of the rule is needed.
TEST_F(CrowdTest, AHomePitcherShelledAllHalfInningIsHeckled) {
  game_.gameType = 0;
  game_.inning = 4;
  g_Crowd.excitement = 0.5f;
  g_Crowd.leverage = 2.0f;
  struct Case {
    const char* name;
    int side;
    float hits, outs;
    int installed;      // the announcer's note of the half inning's pitcher
    int sameStarter;    // the note names the pitcher on the mound now
    int loggedPitcher;  // roster index of the pitcher of the logged pitch, -1 none
    int shelled;
  } cases[] = {
      {"five hits, one out", 1, 5, 1, 1, 1, 0, 1},
      {"four hits, no out", 1, 4, 0, 1, 1, 0, 1},
      {"three more hits than outs", 1, 4, 1, 1, 1, 0, 0},
      {"a reliever on the mound", 1, 5, 0, 1, 0, 0, 0},
      {"no pitch of his in the log", 1, 5, 0, 1, 1, -1, 0},
      {"only the other pitcher's pitch", 1, 5, 0, 1, 1, 1, 0},
      {"no announcer's note", 1, 5, 0, 0, 1, 0, 0},
      {"the home side bats", 0, 5, 0, 1, 1, 0, 0},
  };
  TeamGame& home = game_.teams[0];
  PlayerRecord* starter = &home.roster[0];
  PlayerRecord* reliever = &home.roster[1];
  starter->position = reliever->position = 1;
  starter->playerId = 31;
  reliever->playerId = 32;
  PlayerRecord* note = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Random_SetSeed(RANDOM_SOUND, 4242);
    game_.battingSide = c.side;
    SetBatter(5.0f);
    home.currentPitcher = c.sameStarter ? starter : reliever;
    note = starter;
    Announcer_InstallInningPitcher(c.installed ? &note : nullptr);
    GameStats_ResetHalfInning();
    g_HalfInning.hits = c.hits;
    g_HalfInning.outs = c.outs;
    GameEvent logged = {};
    logged.kind = c.loggedPitcher >= 0 ? EV_PITCH : EV_NEW_BATTER;
    logged.playerA = c.loggedPitcher >= 0 ? home.roster[c.loggedPitcher].playerId : -1;
    logged.playerB = logged.playerC = -1;
    logged.battingSide = 1;
    GameLog_Restore(&game_, &logged, 1, "", 0);
    GameSound_AtBatCrowd();
    GameLog_Discard();
    Announcer_InstallInningPitcher(nullptr);
    GameStats_ResetHalfInning();
    const int heckle = PendingHeckle();
    if (c.shelled) {
      EXPECT_GE(heckle, 100);
      EXPECT_LE(heckle, 109);
      EXPECT_EQ(OnlyReaction(), -1);
      float delay = -1;
      for (const DelaySlot& d : g_Delays.slots)
        if (d.active && d.table == SOUND_TABLE_CROWD_HECKLERS) delay = d.delay;
      EXPECT_GE(delay, 3.0f);
      EXPECT_LE(delay, 4.0f);
    } else {
      EXPECT_FALSE(heckle >= 100 && heckle <= 109) << heckle;
    }
  }
}

}  // namespace
