/*
 * Drives the announcer's play calls through 40000 random but repeatable game situations and runs
 * the caller's hook after each step, so that the caller can look at what the step queued. For each
 * situation the generator is reseeded, the global game, ball, runner, pitch, statistics and log
 * records are filled, and the calls are made in a fixed order. The calls work on shared globals,
 * so flags are redrawn or cleared between them and the order matters. All random choices come from
 * one generator: adding, removing or moving a draw changes everything drawn after it in that
 * situation. The game record and tuning are put back at the end.
 */
#include "tests/announcer/play_calls_walk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "announcer/announcer_state.h"
#include "announcer/play_calls.h"
#include "audio/api/announcer_sound.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/ballpark.h"
#include "core/batter.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/park_table.h"
#include "core/pitch_bat.h"
#include "core/pitch_select.h"
#include "core/random.h"
#include "core/tuning.h"
#include "league/earned.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/stats.h"

namespace {

// Where the fielders stand: pitcher, catcher, first, second, third, short,
// left, centre and right field (x toward third, z toward first).
const Vec3 kStations[9] = {{42, 0, 42},  {-3, 0, -3},  {10, 0, 110}, {70, 0, 130},
                           {110, 0, 10}, {130, 0, 70}, {280, 0, 90}, {230, 0, 230}, {90, 0, 280}};

// The random source of one situation. In yields values from lo up to hi, while Pick includes both
// ends. The standard fixes the output of mt19937 but not of the distributions, so another standard
// library may give other situations for the same seed.
struct Walk {
  std::mt19937 rng;
  float U() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng); }
  float In(float lo, float hi) { return lo + (hi - lo) * U(); }
  int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  bool Chance(float p) { return U() < p; }
};

PlayerRecord* RosterPlayer(int side, int i) { return &g_Game->teams[side].roster[i]; }

// Needs the batting side, batting team, batting slot, line-up and current pitcher already set, so
// Situation calls it after choosing them. It works from the global game, not from arguments.
void PlaceActors(Walk& w) {
  const int fs = 1 - g_Game->battingSide, bs = g_Game->battingSide;
  for (int a = 0; a < 9; ++a) {
    Vec3 p = kStations[a];
    p.x += w.In(-15, 15);
    p.z += w.In(-15, 15);
    // Roster index a - 1 matches the fixture's line-up: actor 1, the catcher, is roster player 0,
    // who plays position 2.
    PlayerRecord* player = a == 0 ? g_Game->teams[fs].currentPitcher : RosterPlayer(fs, a - 1);
    Actor_Place(a, player, &p, 0.0f, 0);
    Actor_SetAnchorPos(a, &p);
  }
  Vec3 box = {w.Chance(0.5f) ? 2.0f : -2.0f, 0.0f, -1.0f};
  Actor_Place(ACTOR_BATTER, g_Game->battingTeam->lineup[g_Game->battingTeam->battingSlot].player, &box, 0.0f, 0);
  Actor_SetAnchorPos(ACTOR_BATTER, &box);
  // All three runner actors are placed, even for empty bases. They are the same roster players 1
  // to 3 that Situation puts on base.
  for (int s = 1; s <= 3; ++s) {
    const Vec3 bag = s == 1 ? Vec3{0, 0, 90} : (s == 2 ? Vec3{90, 0, 90} : Vec3{90, 0, 0});
    Actor_Place(ACTOR_RUNNER_FIRST + s - 1, RosterPlayer(bs, s), &bag, 0.0f, 0);
  }
  const int tasks[] = {0, 5, 43, 44, 45, 55, 136, 139};
  // The batter draws from the first six tasks; the last two are for the fielders, who otherwise
  // get task 0.
  Actor_SetTask(ACTOR_BATTER, tasks[w.Pick(0, 5)]);
  for (int a = 0; a < 9; ++a) Actor_SetTask(a, w.Chance(0.3f) ? tasks[w.Pick(6, 7)] : 0);
  for (int a = 0; a < 9; ++a) Actor_SetFrame(a, w.Chance(0.5f) ? 1600 : 0);
}

// Fills the globals for one moment of play. Many fields are drawn independently, so combinations
// that a real game would not reach also occur. The clock is set early because the runner, ball and
// swing times below are measured back from it.
void Situation(Walk& w) {
  GameState* g = g_Game;
  g->battingSide = w.Pick(0, 1);
  g->battingTeam = &g->teams[g->battingSide];
  g->fieldingTeam = &g->teams[1 - g->battingSide];
  g->battingTeam->battingSlot = w.Pick(0, 8);
  g->fieldingTeam->humanControl = w.Pick(0, 1);
  g->inning = w.Pick(1, 10);
  g->outs = w.Pick(0, 3);
  g->balls = w.Pick(0, 3);
  g->strikes = w.Pick(0, 3);
  g->runs[0] = w.Pick(0, 9);
  g->runs[1] = w.Pick(0, 9);
  // One bit per base: 5 is binary 101, so first and third are occupied, second is empty and
  // runnersOn is 1 + 0 + 1 = 2. The runner slots below read the same bits.
  const int bases = w.Pick(0, 7);
  g->runnerOn1 = bases & 1 ? RosterPlayer(g->battingSide, 1) : nullptr;
  g->runnerOn2 = bases & 2 ? RosterPlayer(g->battingSide, 2) : nullptr;
  g->runnerOn3 = bases & 4 ? RosterPlayer(g->battingSide, 3) : nullptr;
  g->runnersOn = (bases & 1) + ((bases >> 1) & 1) + ((bases >> 2) & 1);
  // The nested draws give index 0 or 1 in 30% of situations, 19 in 21% and 5 in the remaining 49%.
  g->park.stadiumIndex = w.Chance(0.3f) ? w.Pick(0, 1) : (w.Chance(0.3f) ? 19 : 5);
  g->park.windSpeed = w.Chance(0.5f) ? 15.0f : 0.0f;
  g->park.windDirection = w.In(0, 90);
  g->park.roof = 0;
  g->windOption = 1;
  g->playState = w.Chance(0.3f) ? PS_PITCH : PS_MENUS;
  g_Clock.gameTime = 100.0f + w.In(0, 50);
  g_Clock.frameStep = 0.033f;
  PlaceActors(w);

  AnnouncerState& a = g_Announcer;
  for (int i = 0; i < 3; ++i) a.onBase[i] = w.Chance(0.5f);
  // The score at the start trails the present one by 0 to 3 runs, so it can be negative: 0 runs
  // less 3 gives -3.
  a.startScore[0] = g->runs[0] - w.Pick(0, 3);
  a.startScore[1] = g->runs[1] - w.Pick(0, 3);
  a.runPending = w.Pick(0, 1);
  a.hbpNoted = w.Chance(0.1f);
  a.pickoffOnceDone = w.Chance(0.05f);
  a.pickoffNoted = w.Chance(0.2f);
  for (int i = 0; i < 15; ++i) a.runnerMarks[i] = w.Chance(0.15f) ? w.Pick(1, 6) : 0;
  a.runnerMarks[0] = w.Pick(0, 5);
  a.greetingForm = w.Pick(0, 1);
  PitchTally& t = a.pitchTally[1 - g->battingSide];
  const int ons[] = {18, 28, 38, 48, 58, 19, 0};
  t.onTarget = ons[w.Pick(0, 6)];
  t.offTarget = w.Chance(0.5f) ? ons[w.Pick(0, 6)] : w.Pick(0, 4);
  t.firstStrikes = w.Pick(8, 12);
  t.twoStrikeCounts = w.Pick(5, 8);
  t.fullCounts = w.Chance(0.1f) ? 7 : 0;
  t.hardFastballs = w.Chance(0.1f) ? w.Pick(8, 9) : 0;
  a.pitchNote = w.Chance(0.5f) ? 0.0f : w.In(0.6f, 2.0f);
  g_PlayStats.winningPitcher = w.Chance(0.5f) ? g->fieldingTeam->currentPitcher : nullptr;

  for (int s = 0; s < RUNNER_SLOTS; ++s) {
    RunnerRecord& r = g_Runners[s];
    r = RunnerRecord{};
    // Slot 0 is the batter-runner, active in 70% of situations; slots 1 to 3 are active exactly
    // when their base bit is set.
    r.active = s == 0 ? w.Chance(0.7f) : ((bases >> (s - 1)) & 1) != 0;
    r.actor = ACTOR_BATTER + s;
    r.startBase = s;
    r.base = w.Pick(0, 3);
    r.destBase = w.Pick(1, 4);
    r.nextBase = w.Pick(1, 4);
    r.reachTime = g_Clock.gameTime - w.In(0.0f, 6.0f);
    // Where his move began: near the base he is bound for, or far from it.
    const Vec3 bags[5] = {{0, 0, 0}, {0, 0, 90}, {90, 0, 90}, {90, 0, 0}, {0, 0, 0}};
    const float off = w.Chance(0.5f) ? w.In(0, 7) : w.In(5, 60);
    // (0.6, 0.8) has length 1, so he starts exactly off feet from the bag: off = 10 moves him 6 in
    // x and 8 in z.
    Vec3 from = {bags[r.destBase].x + off * 0.6f, 0.0f, bags[r.destBase].z + off * 0.8f};
    Actor_SetAnchorPos(r.actor, &from);
  }
  g_Earned.settled = w.Chance(0.3f);
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < TEAM_ROSTER; ++i) {
      PlayerRecord* p = RosterPlayer(side, i);
      p->age = static_cast<int8_t>(w.Chance(0.3f) ? 36 : 27);
      p->runSpeed = w.In(1, 10);
      p->gameDefense[0] = w.In(1, 10);
      p->throws = static_cast<uint8_t>(w.Pick(0, 1));
      // Some players have no recorded short name.
      p->nameSample1 = w.Chance(0.5f) ? 255 : static_cast<uint8_t>(25 * side + i);
    }

  BallState& b = g_Ball;
  b.phase = w.Pick(0, 5);
  b.previousPhase = w.Pick(0, 5);
  b.errorKind = w.Chance(0.5f) ? 0 : w.Pick(1, 5);
  b.holder = w.Pick(0, 8);
  b.battedBall = w.Chance(0.7f);
  b.infieldFlyCalled = w.Chance(0.1f);
  b.released = w.Chance(0.2f);
  b.reachedCatcher = 1;
  b.deadReason = w.Pick(0, 5);
  // Degrees from the first base line (the z axis) toward the third base line (the x axis), so fair
  // ground is 0 to 90. Four in five fall within 2 degrees of that range, which brings up balls
  // just foul; the rest are well foul.
  const float bearing = w.Chance(0.8f) ? w.In(-2, 92) : w.In(92, 358);
  const float rad = bearing * 3.14159265f / 180.0f;
  const float dist = w.Chance(0.35f) ? w.In(0, 150) : w.In(140, 600);
  // Sine gives x and cosine z: 200 ft at 45 degrees lands near x = 141, z = 141.
  b.landingWind = Vec3{dist * std::sin(rad), 0.0f, dist * std::cos(rad)};
  // For a short ball this can fall below zero: 10 - 40 = -30 puts the windless landing point on
  // the opposite side of the plate.
  const float noWind = dist + w.In(-40, 40);
  b.landing = Vec3{noWind * std::sin(rad), 0.0f, noWind * std::cos(rad)};
  b.hangTime = w.Chance(0.3f) ? w.In(0, 1.5f) : w.In(0, 7.5f);
  const float speed = w.Chance(0.5f) ? w.In(40, 240) : w.In(95, 125);
  // The horizontal speed is 0.8 of the drawn speed whatever the bearing, so 100 gives 80. The
  // vertical part is drawn separately.
  b.velocity = Vec3{speed * std::sin(rad) * 0.8f, w.In(-40, 90), speed * std::cos(rad) * 0.8f};
  b.position = Vec3{w.In(-3, 3), w.In(1, 4), w.In(-3, 3)};
  // The next line can replace this again, so the ball ends at the far spot there in 10% of
  // situations, here in 18% and near the plate in 72%.
  if (w.Chance(0.2f)) b.position = Vec3{w.In(150, 200), w.In(0, 30), w.In(330, 360)};
  if (w.Chance(0.1f)) b.position = Vec3{w.In(280, 320), w.In(10, 40), w.In(50, 120)};
  b.wallPoint = Vec3{w.In(-20, 20), 0.0f, w.In(-20, 300)};
  b.throwArrival = g_Clock.gameTime - w.In(0, 2.5f);
  b.plateTime = g_Clock.gameTime;

  g_PitchModel.x = w.In(-1.6f, 1.6f);
  g_PitchModel.height = w.In(0.8f, 5.2f);
  g_PitchModel.allowance = w.Chance(0.5f) ? 0.0f : w.In(0, 0.2f);
  g_PitchModel.pitchType = w.Pick(1, 9);
  g_PitchModel.locationCode = w.Pick(0, 5);
  g_PitchModel.pitchEffect = w.U();
  g_PBSwing.guessedPitchType = w.Chance(0.5f) ? PB_NO_PITCH_GUESS : w.Pick(1, 9);
  g_PitchInput.swingFlag = w.Chance(0.4f);
  g_PitchInput.swinging = w.Chance(0.3f);
  g_PitchInput.checkSwing = w.Chance(0.3f);
  g_PitchInput.catcherStepOut = w.Chance(0.08f) ? 4 : 0;
  // The plate time is the present time, so a swing's start plus the lead falls within 0.2 s of the
  // ball's arrival, early or late.
  g_PitchInput.swingStartTime = g_Clock.gameTime - BATTER_SWING_LEAD + w.In(-0.2f, 0.2f);
  g_Batter.bunting = w.Chance(0.15f);
  g_Batter.noOffer = w.Chance(0.3f);
  g_Batter.swingRow = w.Pick(0, 2);
  g_Batter.swingDirection = w.Pick(0, 2);
  g_FielderAi.ballCarrier = w.Pick(0, 8);

  g_HalfInning = HalfInningCounts{};
  g_HalfInning.hits = static_cast<float>(w.Pick(0, 1));
  g_HalfInning.outs = static_cast<float>(w.Chance(0.5f) ? 0 : g->outs);

  // Dropped first, so that totals from the situation before do not mix with the ones added here.
  StatsDB_FreeAll();
  PitchingTotals pt = {};
  const float ks[] = {3, 10, 15, 20};
  pt.v[PIT_K] = ks[w.Pick(0, 3)];
  const float walks[] = {1, 3, 6, 8};
  pt.v[PIT_BB] = walks[w.Pick(0, 3)];
  pt.v[PIT_OUTS] = static_cast<float>(w.Pick(0, 40));
  pt.v[PIT_H] = static_cast<float>(w.Pick(0, 4));
  StatsDB_AddPitching(&pt, g->fieldingTeam->currentPitcher->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME,
                      0);
  BattingTotals bt = {};
  bt.v[BAT_K] = static_cast<float>(w.Pick(0, 3));
  bt.v[BAT_AB] = 10;
  bt.v[BAT_H] = static_cast<float>(w.Pick(0, 4));
  bt.v[BAT_HR] = static_cast<float>(w.Pick(0, 2));
  PlayerRecord* batter = g->battingTeam->lineup[g->battingTeam->battingSlot].player;
  StatsDB_AddBatting(&bt, batter->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  // The same totals are stored a second time under the any-year key, so lookups for the game and
  // for any year both find this batter.
  StatsDB_AddBatting(&bt, batter->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_ANY, 0);

  // The game log of the plate appearance: balls, and a double play's
  // fielders.
  GameLog_Init(g);
  GameLog_AddEvent(EV_NEW_BATTER, 0, batter);
  // Drawn apart from the count in the game record, so the log and that count can differ.
  const int balls = w.Pick(0, 4);
  for (int i = 0; i < balls; ++i) GameLog_AddEvent(EV_BALL);
  if (w.Chance(0.3f)) GameLog_AddEvent(EV_CALLED_STRIKE);
  // Actor numbers, one less than the scoring positions: {5, 3, 2} is short to second to first, {2,
  // 5, 2} first to short and back, and {6, 4, 2} starts in left field.
  static const int kTurns[5][3] = {{5, 3, 2}, {4, 3, 2}, {2, 5, 2}, {3, 5, 2}, {6, 4, 2}};
  const int* turn = kTurns[w.Pick(0, 4)];
  if (w.Chance(0.8f)) GameLog_AddEvent(EV_FIELDER_TAKES_BALL, 0, Actor_GetPlayer(turn[0]));
  GameLog_AddEvent(EV_FORCE_OR_THROW_OUT, 2, Actor_GetPlayer(turn[1]));
  // The second out is logged once it is booked: the fielder holding the
  // ball makes it.
  if (w.Chance(0.5f))
    GameLog_AddEvent(EV_FORCE_OR_THROW_OUT, 1, Actor_GetPlayer(turn[2]));
  else
    b.holder = turn[2];
  GameLog_AddEvent(EV_PITCH);
}

// The flags a play's calls leave for the later ones.
void PlayFlags(Walk& w) {
  // Moment calls this again before many of its steps, because the calls share these flags and may
  // have changed them. Those cleared to 0 mark things already said or done; the random ones stand
  // for what earlier calls left behind.
  PlayCallState& c = g_PlayCalls;
  c.foulCalled = w.Chance(0.15f);
  c.buntCalled = w.Chance(0.15f);
  c.popup = w.Chance(0.15f);
  c.gapHit = w.Chance(0.2f);
  c.flyBall = w.Chance(0.7f);
  // Kept the opposite of flyBall, so exactly one of the two is set.
  c.grounder = !c.flyBall;
  c.homeRunCalled = 0;
  c.flightCalled = 0;
  c.afterPitchDone = 0;
  c.throughInfieldDone = 0;
  c.ballInPlay = w.Chance(0.5f);
  c.walkRemarkMade = w.Chance(0.1f);
  g_Announcer.homerStreak = w.Pick(0, 2);
  c.leadoffHomerDone = w.Chance(0.5f);
  c.foulCount = w.Pick(0, 6);
  c.longFoulCount = w.Pick(0, 5);
  c.fullCountCalled = w.Chance(0.5f);
  c.intentionalNoted = w.Chance(0.5f);
  c.intentionalCalled = w.Chance(0.5f);
  c.facts.intentional_pitches = w.Pick(0, 4);
  std::memset(c.strikeoutFlags, 0, sizeof c.strikeoutFlags);
  std::memset(c.runRemarkDone, 0, sizeof c.runRemarkDone);
  c.tagUpPending = 1;
  g_Announcer.pickoffNoted = w.Chance(0.2f);
  // Up to three outs fewer than now, to cover plays that made outs; with no outs now it can be
  // negative.
  c.outsAtPitch = g_Game->outs - w.Pick(0, 3);
  c.nearestFielder = w.Pick(0, 8);
  c.nearestFielderDistance = w.Chance(0.5f) ? w.In(0, 60) : w.In(40, 150);
  // In the other 70% the value already there stays, so it depends on the steps before.
  if (w.Chance(0.3f)) c.clearsFence = 1;
}

// Plays one situation through the calls. State left by one call carries into the next unless a
// line here resets it, so moving a step changes what the later ones see. The hook runs after each
// call that may have queued something, which keeps their output apart.
void Moment(Walk& w, const std::function<void()>& take) {
  Situation(w);
  // Seeds the announcer's own random stream from the walk, so that its choice of phrases repeats
  // along with the situation.
  Random_SetSeed(RANDOM_SOUND, static_cast<int32_t>(w.Pick(1, 2000000)));
  // Runs before the contact call with no hook between, so whatever the two queue is taken
  // together.
  AnnouncerOp_RecordContact();
  Announcer_ContactCall();
  take();
  PlayFlags(w);
  for (int kind = 0; kind < 2; ++kind) {
    // Cleared for each kind, so that the first flight call does not affect the second through
    // these flags.
    g_PlayCalls.homeRunCalled = g_PlayCalls.flightCalled = 0;
    AnnouncerOp_FlightCall(kind, 0);
    take();
  }
  PlayFlags(w);
  Announcer_BuntCall();
  take();
  Announcer_FoulCall();
  take();
  Announcer_HitToOutfield();
  take();
  Announcer_GrounderCall();
  take();
  AnnouncerOp_InsideParkHomeRun();
  take();
  // Puts the ball on the outfield side of the bases and moving level, for the loose ball remark.
  // It stays there for later steps unless one moves it.
  g_Ball.position = Vec3{w.In(100, 200), 1, w.In(100, 200)};
  g_Ball.velocity = Vec3{w.In(40, 80), 0, w.In(0, 40)};
  PlayFlags(w);
  Announcer_LooseBallRemark();
  take();
  Announcer_GroundRuleDouble();
  take();
  PlayFlags(w);
  AnnouncerOp_BallInPlayResult();
  take();
  PlayFlags(w);
  if (w.Chance(0.3f)) g_Ball.position = Vec3{w.In(280, 320), w.In(10, 40), w.In(50, 120)};
  g_PlayCalls.facts.batted_ball.fair_quadrant = 1;
  AnnouncerOp_AfterPitch();
  take();

  PlayFlags(w);
  AnnouncerOp_PitchRemark();
  take();
  // Marks the first step of a play state. The walk does not set it back until the saved game
  // record is restored.
  g_Game->stateChanged = 1;
  g_PlayCalls.countSaid = 0;
  AnnouncerOp_PrePitchRemark();
  take();
  PlayFlags(w);
  g_Announcer.runPending = 0;
  // Three pitches in ten are at 99 to 103, the rest at 70 to 99.
  Announcer_PitchResultCall(w.Pick(0, 1), g_PitchModel.pitchType, (w.Chance(0.3f) ? w.In(99, 103) : w.In(70, 99)));
  take();
  Announcer_StrikeoutCall();
  take();
  AnnouncerOp_BallGetsAwayCall();
  take();
  AnnouncerOp_WalkRemark();
  take();
  Announcer_RunTallyRemark();
  take();

  PlayFlags(w);
  g_Announcer.runPending = w.Pick(0, 1);
  for (int hit = 0; hit < 2; ++hit) {
    Announcer_HitRemark(hit);
    take();
  }
  Announcer_SingleRemark();
  take();
  Announcer_DoubleRemark();
  take();
  Announcer_TripleRemark();
  take();
  Announcer_HitByPitchRemark();
  take();
  g_Announcer.pickoffOnceDone = 0;
  AnnouncerOp_PickoffOnce();
  take();
  AnnouncerOp_PickoffRemark(w.Pick(1, 3));
  take();
  // Entry 0 is 0 either way; entry s from 1 to 3 holds s in 40% of cases and otherwise 0, no
  // runner.
  for (int s = 0; s < 4; ++s) g_Announcer.scoredRunner[s] = w.Chance(0.4f) ? s : 0;
  g_Announcer.scoredTime = g_Clock.gameTime - 1.0f;
  // These flags are set by hand because the draws and calls before may have left them otherwise,
  // and the run remark should start from the same state in each situation.
  g_Announcer.hbpNoted = 0;
  g_Announcer.pickoffOnceDone = 0;
  g_Announcer.runPending = 1;
  AnnouncerOp_RunRemark();
  take();
  AnnouncerOp_RunnerAdvanceCall(w.Pick(0, 3));
  take();
  g_PlayCalls.ballInPlay = 0;
  g_PlayCalls.walkRemarkMade = 0;
  g_Announcer.hbpNoted = 0;
  AnnouncerOp_ScoringPlay(w.Pick(1, 3), w.Pick(2, 4));
  take();
  AnnouncerOp_SlideCall(w.Chance(0.5f) ? 201 : 202);
  take();
  AnnouncerOp_FielderRemark();
  take();
  AnnouncerOp_FielderRemark2();
  take();
  // Replaces the drawn error kind, and holds for the steps after this one too.
  g_Ball.errorKind = BALL_ERROR_THROWING;
  AnnouncerOp_HangTimeRemark();
  take();
  AnnouncerOp_QueueBallPhrase();
  take();
  Announcer_HomeRunRemark();
  take();

  PlayFlags(w);
  const int codes[] = {7, 15, 16, 17, 18, 20};
  {
    // Drawn into variables first, because C++ does not fix the order in which arguments are
    // evaluated, and the order of draws decides the values.
    const int sl = w.Pick(0, 3), cd = codes[w.Pick(0, 5)];
    Announcer_OutCall(sl, cd);
  }
  take();
  const int base = w.Pick(0, 4);
  // Home, first, second, third, and a point in the outfield that is no base. The throw below lands
  // within 5 ft of the chosen one along each axis.
  const Vec3 bags[5] = {{0, 0, 0}, {0, 0, 90}, {90, 0, 90}, {90, 0, 0}, {200, 0, 200}};
  AnnouncerOp_Throw(w.Chance(0.8f) ? 0 : 1, bags[base].x + w.In(-5, 5), 0.0f, bags[base].z + w.In(-5, 5));
  take();
  AnnouncerOp_RunnerRemark(w.Pick(1, 3));
  take();
  g_Announcer.pickoffNoted = 0;
  g_Announcer.runPending = 0;
  // Sets the clock to just after runner 1 reached his base, which can turn it back: at time 120
  // with a reach time of 116, a draw of 0.2 gives 116.2. It is done last because the other times
  // were measured from the old clock.
  g_Clock.gameTime = g_Runners[1].reachTime + (w.Chance(0.5f) ? w.In(0, 0.35f) : w.In(0.3f, 1.4f));
  AnnouncerOp_BaseRunningRemark(w.Pick(1, 4), 1);
  take();
}

}  // namespace

// Needs the global game to hold filled rosters, line-ups and current pitchers for both sides,
// since the situations dereference those players. The hook is called many times per situation.
void PlayCallsWalk(const std::function<void()>& take) {
  // The record holds pointers into itself, such as battingTeam. They stay valid because the copy
  // is put back into the same object it came from.
  static GameState saved;
  saved = *g_Game;
  const TuningRecord tuning[2] = {g_Tuning[0], g_Tuning[1]};
  for (TuningRecord& t : g_Tuning) {
    // Computer and human fielders get the same limits, 18 to 28, so the drawn humanControl does
    // not change them.
    t.computerSlowestFielderSpeed = t.humanSlowestFielderSpeed = 18.0f;
    t.computerFastestFielderSpeed = t.humanFastestFielderSpeed = 28.0f;
  }
  Math_InitTrigTables();
  // The walls are those of park 0 for the whole walk; drawing another stadium index does not
  // rebuild them.
  ASSERT_EQ(Ballpark_BuildWalls(ParkTable_Get(0)->wallList), 1);
  Walk w;
  for (int i = 0; i < 40000; ++i) {
    // Reseeding by index keeps the draws of situation i independent of those before it. The
    // arithmetic wraps at 32 bits: i = 0 gives 7, i = 1 gives 2654435768 and i = 2 gives
    // 1013904233. The multiplier is odd, so different indices give different seeds.
    w.rng.seed(static_cast<unsigned>(i) * 2654435761u + 7u);
    Moment(w, take);
  }
  GameLog_Discard();
  Earned_Reset();
  StatsDB_FreeAll();
  g_Park = BallparkGeometry{};
  g_Ball = BallState{};
  for (RunnerRecord& r : g_Runners) r = RunnerRecord{};
  Actor_ClearAll();
  PlayCalls_Clear();
  *g_Game = saved;
  g_Tuning[0] = tuning[0];
  g_Tuning[1] = tuning[1];
}
