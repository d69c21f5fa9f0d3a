#include "audio/crowd_reactions.h"

#include <cmath>
#include <cstdlib>

#include "ai/fielder.h"
#include "ai/runner.h"
#include "announcer/api/announcer_facts.h"
#include "audio/audio_device.h"
#include "audio/crowd.h"
#include "core/actor.h"
#include "engine/api/camera.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "core/sound_chants.h"
#include "core/sound_ids.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/stats.h"

namespace {

enum { HECKLERS = SOUND_TABLE_CROWD_HECKLERS, ORGAN = SOUND_TABLE_CROWD_ORGAN };

float R() { return static_cast<float>(Random_Uniform(RANDOM_SOUND)); }
int X() { return static_cast<int>(std::trunc(R() * 100.0f)); }
float Now() { return g_Clock.gameTime; }
int HomeBats() { return g_Game->battingSide == 0; }
float Exc() { return g_Crowd.excitement; }
float Lev() { return g_Crowd.leverage; }

// A pick by r0 from the thresholds: the sample of the first bound above it.
int PickBelow(float r0, const float* bounds, const int* samples, int n) {
  for (int i = 0; i < n; i++)
    if (r0 < bounds[i]) return samples[i];
  return samples[n];
}

const PlayerRecord* Batter() {
  const TeamGame* t = g_Game->battingTeam;
  if (t == nullptr || t->battingSlot < 0 || t->battingSlot > 8) return nullptr;
  return t->lineup[t->battingSlot].player;
}

// The player's value, 0 for a pitcher or nobody.
float ValueOf(const PlayerRecord* p) { return p == nullptr || p->position == 1 ? 0.0f : p->currentValue; }

int RunnersOnBase() {
  int n = 0;
  for (int slot = 1; slot < RUNNER_SLOTS; slot++) n += g_Runners[slot].active ? 1 : 0;
  return n;
}

// Home runs less visitors runs.
int HomeMargin() { return g_Game->runs[0] - g_Game->runs[1]; }

// A heckle that plays at once outside the heckle time, at its table's level.
void AnswerHeckle(int sample) {
  if (!Crowd_TableAudible(HECKLERS)) return;
  Audio_SetPan(HECKLERS, sample, Crowd_RandomPan());
  Crowd_Play(HECKLERS, sample, 0, 0.0f, CROWD_VOLUME_KEPT, "heckle");
}

// A just-reached base: home bats 0 for first and second, 1 beyond;
// visitors 11. Of several runners the last in record order.
int ArrivalReaction() {
  int base = 0;
  for (const RunnerRecord& r : g_Runners)
    if (r.active && r.reachTime == Now() && r.base > r.startBase && r.base != r.destBase) base = r.base;
  if (base == 0) return 0;
  const int s = HomeBats() ? (base <= 2 ? 0 : 1) : 11;
  Crowd_Reaction(s, Crowd_V(1000), 1, 0);
  return 1;
}

void BattedBallReaction() {
  const int result = g_Crowd.lastPlayResult;
  const float landing = CrowdInputs_FlightDistance();
  const int home = HomeBats();
  int s = -1;
  if (result == 8)
    s = Lev() < 4 ? (home ? 17 : 16) : Lev() < 9 ? (home ? 12 : 2) : (home ? 13 : 3);
  else if (result == 7 || result == 9)
    s = landing < 140 ? (home ? 17 : 23) : landing < 250 ? (home ? 11 : 1) : (home ? 29 : 28);
  else if (result == 3 || result == 4)
    s = home ? 20 : 18;
  else if (result == 5 || result == 6)
    s = home ? 33 : 19;
  if (s >= 0) Crowd_Reaction(s, Crowd_V(1500), 1, CROWD_END_HELD);
}

// The ground distance of the fielder nearest the ball (the nine fielders
// are actors 0-8); far away when none stands anywhere.
float NearestFielder() {
  float best = 1.0e9f;
  for (int actor = 0; actor < 9; actor++) {
    const Vec3* p = Actor_GetPos(actor);
    if (p != nullptr) best = std::fmin(best, std::sqrt(Math_GroundDistanceSq(*p, g_Ball.position)));
  }
  return best;
}

// A ball loose on the ground beyond 160 ft: by how near a fielder is and
// how far out it lies; a ball deep in the gap for the home side brings a
// heckler in.
void LooseBallReaction() {
  const float out = std::sqrt(Math_GroundDistanceSq(g_Ball.position, Actor_BasePoint(0)));
  if (out <= 160.0f) return;
  const float d = NearestFielder();
  const int32_t v = Crowd_V(1000);
  if (!HomeBats()) {
    Crowd_Reaction(d < 20 ? 13 : (d < 40 || out > 180.0f) ? 12 : 11, v, 2, 0);
    return;
  }
  if (d < 20 || d < 40 || out <= 250.0f) {
    Crowd_Reaction(d < 20 ? 4 : d < 40 ? 5 : out <= 180.0f ? 1 : 2, v, 2, 0);
    return;
  }
  Crowd_Reaction(3, v, 2, 0);
  const float r0 = R();
  static const float kBounds[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
  static const int kSamples[] = {138, 6, 7, 119, 120, 121, -1};
  const int heckle = PickBelow(r0, kBounds, kSamples, 6);
  if (heckle >= 0) GameSound_Heckle(heckle, 2.5f);
}

}  // namespace

void GameSound_LiveBallCrowd() {
  if (!Crowd_Active() || g_Game->playState != 3) return;
  if (g_Crowd.skipLiveBallOnce) {
    g_Crowd.skipLiveBallOnce = 0;
    return;
  }
  const int phase = g_Ball.phase;
  // The flight's reaction reads the announcer's note of the flight and the
  // fielders' choice of play, and neither is there in the step the ball
  // leaves the bat: the fielders choose a step later, and the announcer
  // notes the flight in the step the game marks the ball's phase as
  // changed, after this step's sound. The reaction waits for both, once per
  // batted ball, while the ball is still in the air.
  if (phase == BALL_IN_FLIGHT && phase != g_Crowd.seenBallPhase) {
    g_Crowd.flightUnread = 1;
    return;
  }
  if (phase == BALL_IN_FLIGHT && g_Crowd.flightUnread && !g_Ball.phaseChanged && Fielder_GetPlayResult() != 0) {
    g_Crowd.flightUnread = 0;
    g_Crowd.lastPlayResult = Fielder_GetPlayResult();
    BattedBallReaction();
    return;
  }
  if (phase != BALL_IN_FLIGHT) g_Crowd.flightUnread = 0;
  if (phase == g_Crowd.seenBallPhase) {
    ArrivalReaction();
    return;
  }
  if (phase == BALL_LOOSE && g_Game->gameType == 0) {
    LooseBallReaction();
  } else if (phase == BALL_DEAD && g_Ball.deadReason == BALL_DEAD_HOME_RUN) {
    GameSound_HomeRunCrowd();
  }
}

void GameSound_HomeRunCrowd() {
  const int32_t v = Crowd_Vf(1500, 1.1f);
  if (!HomeBats()) {
    const float r0 = R();
    static const float kBounds[] = {0.2f, 0.4f, 0.6f};
    static const int kSamples[] = {2, 3, 4, 5};
    const int lateLead = g_Game->inning > 7 && HomeMargin() < 0;
    AnswerHeckle(lateLead ? 0 : PickBelow(r0, kBounds, kSamples, 3));
    Crowd_Reaction(30, v, 2, CROWD_END_PITCHED);
    return;
  }
  Crowd_Reaction(32, v, 2, CROWD_END_PITCHED);
  int pair[2];
  Crowd_StadiumPair(g_Game->park.stadiumIndex, pair);
  if (pair[0] && Crowd_TableAudible(SOUND_TABLE_CROWD_STADIUM)) {
    Crowd_Play(SOUND_TABLE_CROWD_STADIUM, 0, 0, 0.0f, v, "stadium");
  }
}

// A high pop the fielder waits under, about to come down: a heckler near
// where it lands shouts at the batter, heard from there.
void GameSound_PopUpHeckle() {
  if (g_Crowd.popUpHeckled || !HomeBats()) return;
  const float y = g_Ball.position.y, vy = g_Ball.velocity.y;
  const float toLand = (vy + std::sqrt(std::fmax(0.0f, vy * vy + 64.4f * y))) / 32.2f;
  if (g_Ball.hangTime <= 4.0f || toLand >= 2.0f) return;
  const int carrier = Fielder_GetBallCarrier();
  if (carrier < 0) return;
  const Vec3 landing = g_Ball.landing;
  if (Math_GroundDistanceSq(*Actor_GetPos(carrier), landing) >= 15.0f * 15.0f) return;
  g_Crowd.popUpHeckled = 1;
  const float point[3] = {landing.x, landing.y, landing.z};
  const float dx = landing.x - Camera_GetX(), dz = landing.z - Camera_GetZ();
  const int32_t volume = static_cast<int32_t>(std::trunc(-4.0f * std::sqrt(dx * dx + dz * dz)));
  Crowd_HeckleFrom(115 + X() % 3, 0.8f, Audio_PanFromPoint(point), volume);
}

namespace {
// The home pitcher has been hit hard all half inning: he has allowed at
// least four hits more than the outs he got, he is the one who began it,
// and he has pitched in this game before now (a pitch of his in the log).
int HomePitcherShelled() {
  const PlayerRecord* pitcher = g_Game->teams[0].currentPitcher;
  if (pitcher == nullptr || pitcher != Announcer_GetInningPitcher()) return 0;
  if (g_HalfInning.hits - g_HalfInning.outs < 4.0f) return 0;
  int count = 0, at = -1;
  GameLog_GetCount(&count);
  GameLog_FindPrevMatch(count - 1, &at, EV_PITCH, pitcher->playerId, g_Game->battingSide);
  return at >= 0 ? 1 : 0;
}
}  // namespace

void GameSound_AtBatCrowd() {
  const PlayerRecord* batter = Batter();
  const float value = ValueOf(batter);
  int32_t v = Crowd_V(1500);
  if (value < 8.0f)
    v -= 500;
  else if (value == 12.0f)
    v -= 250;
  const int home = HomeBats();
  const int deficit = home ? -HomeMargin() : HomeMargin();
  const float lev = Lev();
  if (g_Game->inning >= g_Game->scheduledInnings && deficit > 0 && g_Game->outs == 2) {
    if (deficit > RunnersOnBase() && deficit > 3) return;
    const int heckle = !home ? 111 + X() % 3 : deficit > RunnersOnBase() ? 45 + X() % 10 : 28 + X() % 16;
    GameSound_Heckle(heckle, 4.0f * R());
    Crowd_Reaction(home ? 6 : 3, v, 2, CROWD_END_PITCHED);
    return;
  }
  const float r0 = R();
  if (!home && HomePitcherShelled()) {
    GameSound_Heckle(100 + X() % 10, r0 + 3.0f);
    return;
  }
  if (!home) {
    if (lev > 15 || (value > 8 && lev > 10) || (value >= 12 && lev > 5)) Crowd_Reaction(8, v, 2, CROWD_END_PITCHED);
    if (r0 < 0.1f) GameSound_Heckle(r0 < 0.05f ? 73 : 74, r0 + 3.0f);
    return;
  }
  if (value > 12 && lev > 10) {
    Crowd_Reaction(4, v, 2, CROWD_END_PITCHED);
    GameSound_Heckle(r0 < 0.5f ? 136 : 137, r0 + 2.5f);
  } else if (lev > 15 || (value > 8 && lev > 10) || (value > 12 && lev > 5)) {
    Crowd_Reaction(3, v, 2, CROWD_END_PITCHED);
    GameSound_Heckle(r0 < 0.5f ? 122 : 123, r0 + 1.0f);
  } else if (g_Runners[3].active && g_Game->runs[0] - 3 < g_Game->runs[1]) {
    GameSound_Heckle(r0 < 0.1f ? 136 : r0 < 0.2f ? 137 : r0 < 0.65f ? 13 : 14, 1.0f);
  } else if (R() < 0.2f && batter != nullptr) {
    const int k = GameSound_FirstNameChant(batter->firstName);
    if (k >= 0 && Crowd_TableAudible(SOUND_TABLE_CROWD_FN_POSITIVE)) {
      Crowd_PlayPanned(SOUND_TABLE_CROWD_FN_POSITIVE, k, -300, 2.0f, Crowd_RandomPan(), "chant");
    }
  }
}

int GameSound_FirstNameChant(const char* firstName) { return SoundChant_SampleForName(firstName); }

void Crowd_PitchCrowd() {
  if (!Crowd_Active()) return;
  const int32_t v = Crowd_V(500);
  const float r0 = R();
  const int home = HomeBats();
  const int loaded = RunnersOnBase() == 3;
  const int close = HomeMargin() == 0 || HomeMargin() == 1;
  if (g_Game->balls == 4) {
    if (home && loaded) {
      Crowd_Reaction(5, v, 2, 0);
      if (close) GameSound_Heckle(28 + X() % 16, 0.0f);
    } else if (home && Announcer_GetIntentionalPitches() == 4 && ValueOf(Batter()) >= 10.0f) {
      // The star walked on purpose: the crowd boos the pitcher.
      Crowd_Reaction(9, v, 2, 0);
      GameSound_Heckle(r0 < 0.3f ? 17 : r0 < 0.6f ? 18 : 19, 0.0f);
    } else if (home) {
      Crowd_Reaction(2, v, 2, 0);
    } else if (!loaded) {
      // The more this pitcher has walked in the inning, the louder the jeers.
      Crowd_Reaction(std::min(15, 11 + static_cast<int>(std::trunc(0.5f * g_HalfInning.walks))), v, 2, 0);
    } else if (close) {
      GameSound_Heckle(100 + X() % 10, 0.0f);
    }
    return;
  }
  if (Announcer_GetIntentionalPitches() > 0) {
    // A pitch of an intentional walk: the home crowd groans at it.
    if (home) Crowd_Reaction(8, v, 2, 0);
  } else if (Lev() > 5) {
    Crowd_Reaction(home ? 2 : 11, v, 1, CROWD_END_PITCHED);
  } else if (!home) {
    GameSound_Heckle(111 + X() % 3, 0.0f);
  } else if (HomeMargin() <= 0) {
    GameSound_Heckle(r0 < 0.3f ? 97 : r0 < 0.6f ? 98 : 99, 3.0f);
  }
}

void Crowd_CrowdReaction() {
  if (!Crowd_Active()) return;
  if (g_Ball.phase == BALL_DEAD && g_Ball.deadReason == BALL_DEAD_FOUL) return;
  const int32_t v = Crowd_V(500);
  const float r0 = R();
  const float lev = Lev();
  if (lev <= 5) {
    Crowd_Reaction(HomeBats() ? 11 : 0, v, 1, CROWD_END_PITCHED);
  } else if (HomeBats() && lev < 10) {
    Crowd_Reaction(11, v, 1, CROWD_END_PITCHED);
  } else if (HomeBats()) {
    Crowd_Reaction(12, v, 1, CROWD_END_PITCHED);
    // A close pitch taken brings a shout at the umpire; a batter who never
    // moved the bat, one at the batter.
    const PitchInput& p = g_PitchInput;
    if (Announcer_GetCloseTake() == 1)
      GameSound_Heckle(20 + X() % 7, 1.2f);
    else if (!p.swingFlag && !p.swinging && !p.humanBunt)
      GameSound_Heckle(r0 < 0.3f ? 133 : r0 < 0.6f ? 134 : 135, 1.2f);
  } else {
    Crowd_Reaction(lev <= 10 ? 2 : 4, v, 1, CROWD_END_PITCHED);
    const PitchInput& p = g_PitchInput;
    if ((p.swingFlag || (p.swinging && !p.checkSwing)) && r0 != 1.0f) GameSound_Heckle(11, 1.2f);
  }
}

void GameSound_CloseCallCrowd(int runnerSlot) {
  if (!Crowd_Active() || runnerSlot < 0 || runnerSlot >= RUNNER_SLOTS) return;
  const RunnerRecord& r = g_Runners[runnerSlot];
  const Vec3* pos = Actor_GetPos(r.actor);
  if (pos == nullptr) return;
  const Vec3 base = Actor_BasePoint(r.nextBase);
  const float gap = std::sqrt(Math_GroundDistanceSq(*pos, base)) - 1.5f;
  if (std::fabs(gap) > 0.5f || Exc() <= 0.7f) return;
  if (!HomeBats()) {
    Crowd_Reaction(Exc() > 0.85f ? 6 : 5, Crowd_V(1000), 2, 0);
  } else {
    Crowd_Reaction(Exc() > 0.85f ? 9 : 8, Crowd_V(1000), 2, 0);
    GameSound_Heckle(20 + X() % 7, 1.0f);
  }
}

namespace {
// A steal that repeats one of the batter's: he is on the record as a
// position-1 player and the game's log holds an earlier event 9 of his from
// before the inning before this one.
int RepeatSteal() {
  const PlayerRecord* batter = Batter();
  if (batter == nullptr || batter->position != 1) return 0;
  int count = 0, at = -1;
  GameLog_GetCount(&count);
  GameLog_FindPrevMatch(count - 1, &at, 9, batter->playerId, g_Game->battingSide);
  const GameEvent* e = nullptr;
  return at >= 0 && GameLog_GetEventPtr(at, &e) == 0 && e != nullptr && e->inning + 1 <= g_Game->inning ? 1 : 0;
}
}  // namespace

void Crowd_StealCrowd() {
  if (!Crowd_Active()) return;
  const int32_t v = Crowd_Vf(1000, 1.05f);
  const int s = g_Game->park.stadiumIndex;
  const int heckleWorthy = (s == 10 || (s >= 27 && s <= 30)) && R() < 0.1f;
  const int home = HomeBats();
  if (RepeatSteal()) {
    const float r0 = R();
    GameSound_Heckle(home ? (r0 < 0.5f ? 9 : 10) : 1, 1.2f);
    Crowd_Reaction(home ? 10 : 12, v, 2, 0);
    return;
  }
  if (!heckleWorthy) return;
  GameSound_Heckle(144, 1.2f);
  if (ValueOf(Batter()) > 10) Crowd_Reaction(home ? 10 : 12, v, 2, 0);
}

namespace {
// The last event booked in the game log is a triple: the runners it drove
// in are cheered as the play's runs.
int TripleJustBooked() {
  int count = 0;
  const GameEvent* e = nullptr;
  GameLog_GetCount(&count);
  return count > 0 && GameLog_GetEventPtr(count - 1, &e) == 0 && e != nullptr && e->kind == EV_TRIPLE ? 1 : 0;
}
}  // namespace

void Crowd_AdvanceCrowd(int base, int runnerSlot) {
  if (!Crowd_Active() || runnerSlot < 0 || runnerSlot >= RUNNER_SLOTS || base < 1 || base > 4) return;
  if (TripleJustBooked()) {
    GameSound_RunsCrowd();
    return;
  }
  if (Now() - g_Runners[runnerSlot].reachTime > 1.0f) return;
  const float lev = Lev();
  if (HomeBats()) {
    Crowd_Reaction(lev <= 4 ? 2 : 3, Crowd_V(1000), 2, 0);
  } else if (lev <= 4) {
    Crowd_Reaction(11, Crowd_V(1000), 2, 0);
  } else {
    Crowd_Reaction(13, Crowd_V(1000), 2, 0);
    // A bang-bang play: the fielder with the ball on the bag as the visitor
    // touched it.
    const int holder = g_Ball.holder;
    const Vec3 bag = Actor_BasePoint(base % 4);
    const float touched = g_BaseTouchLog.time[base];
    if (holder >= 0 && Math_GroundDistanceSq(*Actor_GetPos(holder), bag) < 3.0f * 3.0f && touched > 0.0f &&
        Now() - touched < 0.15f)
      GameSound_Heckle(20 + X() % 7, 1.2f);
  }
}

void GameSound_RunsCrowd() {
  if (!Crowd_Active()) return;
  const int n = CrowdInputs_PlayRuns();
  const int32_t v = 5 * n - static_cast<int32_t>(std::trunc(500.0f * (1.0f - Exc())));
  const int end = CROWD_END_PITCHED;
  if (!HomeBats()) {
    if (n > 4) Crowd_Reaction(8, v, 2, end);
  } else if (n >= 2 && n <= 4) {
    Crowd_Reaction(8, v, 2, end);
  } else if (n > 4) {
    Crowd_Reaction(10, v, 2, end);
  }
}

void Crowd_FielderCrowd() {
  if (!Crowd_Active()) return;
  const float r0 = R();
  const float lev = Lev();
  const int32_t v = Crowd_V(1000);
  if (HomeBats()) {
    Crowd_Reaction(lev <= 4 ? 3 : 5, v, 2, 0);
    return;
  }
  Crowd_Reaction(lev <= 4 ? 14 : 13, v, 2, 0);
  if (g_Ball.phase == BALL_IN_FLIGHT && lev > 4) GameSound_Heckle(r0 < 0.5f ? 15 : 16, 1.2f);
}

void Crowd_AnnouncerCrowd() {
  if (!Crowd_Active()) return;
  const int eight = g_Crowd.lastPlayResult == 8;
  Crowd_Reaction(HomeBats() ? (eight ? 5 : 2) : (eight ? 13 : 12), Crowd_V(1000), 2, 0);
}

void GameSound_RunScoredCrowd() {
  if (!Crowd_Active()) return;
  const int close = std::abs(HomeMargin()) <= 1;
  const int32_t v = Crowd_V(1000);
  if (HomeBats()) {
    Crowd_Reaction(close ? 4 : 1, v, 2, 0);
    if (close) GameSound_Heckle(28 + X() % 16, 2.5f);
  } else {
    Crowd_Reaction(close ? 9 : 11, v, 2, 0);
    if (close) GameSound_Heckle(126 + X() % 6, 2.5f);
  }
}

namespace {

int32_t Capped(float floor, float k, float f) {
  const float v = std::trunc(-k * (1.0f - std::fmin(1.0f, f * Exc())));
  return static_cast<int32_t>(std::fmax(floor, v));
}

// The fielder holding the ball got it diving or leaping (his tasks 120,
// 121, 136 or 139 before, 136 or 139 now).
int SpectacularCatch() {
  const int holder = Fielder_GetBallCarrier();
  if (holder < 0) return 0;
  const int before = Actor_GetPrevTask(holder), now = Actor_GetTask(holder);
  return before == 139 || before == 136 || before == 120 || before == 121 || now == 139 || now == 136 ? 1 : 0;
}

// A caught fly or line drive (call 7): by the fence and landing distances;
// a visitor robbed by a spectacular catch adds the cheer 4 (*second).
int CatchReaction(int* second) {
  const float landing = CrowdInputs_FlightDistance();
  const float toFence = CrowdInputs_FenceDistance() - landing;
  const int home = HomeBats();
  const int result = g_Crowd.lastPlayResult;
  if (toFence < 10.0f && landing > 300.0f) return home ? 12 : 6;
  if (result != 7 && result != 9) {
    if (home) return 11;
    if (!SpectacularCatch()) return 2;
    *second = 4;
    return 6;
  }
  if (toFence < 140.0f) return home ? 11 : 24;
  if (toFence >= 250.0f) return home ? 29 : 28;
  return home ? 12 : 1;
}

// The home pitcher's outs of this game, by fours: the deeper he has gone,
// the more the crowd is with him on a strikeout.
int HomePitcherQuarters() {
  const PlayerRecord* p = g_Game->teams[0].currentPitcher;
  PitchingTotals t = {};
  if (p == nullptr || StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0) !=
                          CAPI_RESULT_OK)
    return 0;
  return static_cast<int>(std::trunc(t.v[PIT_OUTS] / 4.0f));
}

// A visitor called out on strikes (call 17).
void VisitorStruckOut() {
  const int q = HomePitcherQuarters();
  if (q < 2)
    Crowd_Reaction(3, Crowd_V(1000), 2, 0);
  else if (q == 2)
    Crowd_Reaction(4, Crowd_V(1000), 2, 0);
  else
    Crowd_Reaction(5, Capped(-200.0f, 1500.0f, 0.8f + 0.1f * static_cast<float>(q)), 2, CROWD_END_PRE_AT_BAT | CROWD_END_PITCHED);
  const float lev = Lev();
  if (lev > 10 || (lev > 4 && ValueOf(Batter()) >= 10)) {
    Crowd_Reaction(6, Crowd_V(1000), 2, 0);
    GameSound_Heckle(80 + X() % 16, 1.0f);
  }
}

}  // namespace

void Crowd_RunnerCrowd(int runnerSlot, int callCode) {
  if (!Crowd_Active()) return;
  g_Crowd.skipLiveBallOnce = 1;
  const int outs = g_Game->outs - g_Crowd.outsBeforePitch;
  const int home = HomeBats();
  const float r0 = R();
  if (outs >= 3 && !home) {
    const int32_t v = Capped(-200.0f, 1500.0f, 1.2f);
    if (Crowd_TableAudible(ORGAN)) {
      Crowd_Play(ORGAN, 4, 0, 0.0f, v, "organ");
    }
    Crowd_Reaction(7, v, 2, 0);
    return;
  }
  if (outs == 2 && !home) {
    Crowd_Reaction(5, Capped(-400.0f, 1000.0f, 1.1f), 2, 0);
    GameSound_Heckle(r0 < 0.3f ? 119 : r0 < 0.6f ? 120 : 121, 1.0f);
    return;
  }
  const int32_t v = Crowd_V(1000);
  const float lev = Lev();
  int s = -1, second = -1;
  if (callCode == 7) {
    s = CatchReaction(&second);
  } else if (callCode == 15) {
    s = home ? 12 : 1;
  } else if (callCode == 16) {
    const RunnerRecord* r = runnerSlot >= 0 && runnerSlot < RUNNER_SLOTS ? &g_Runners[runnerSlot] : nullptr;
    const Vec3* pos = r != nullptr ? Actor_GetPos(r->actor) : nullptr;
    float gap = 100.0f;
    if (pos != nullptr) {
      const Vec3 base = Actor_BasePoint(r->nextBase);
      gap = std::sqrt(Math_GroundDistanceSq(*pos, base));
    }
    if (gap >= 0.5f && gap <= 20.0f)
      s = home ? 9 : 4;
    else
      s = home ? (lev > 4 ? 12 : 11) : (lev > 4 ? 3 : 2);
  } else if (callCode == 17 && home) {
    s = lev >= 4 ? 12 : 11;
  } else if (callCode == 17) {
    VisitorStruckOut();
    return;
  }
  if (s >= 0) Crowd_Reaction(s, v, 2, 0);
  if (second >= 0) Crowd_Reaction(second, v, 2, 0);
}

void Crowd_StartGame() {
  g_Crowd.runsBeforePitch[0] = g_Game->runs[0];
  g_Crowd.runsBeforePitch[1] = g_Game->runs[1];
  if (!Crowd_Active() || g_Game->gameType == 1) return;
  if (!HomeBats())
    GameSound_Heckle(56 + X() % 16, 0.0f);
  else if (HomeMargin() <= 0)
    GameSound_Heckle(45 + X() % 10, 0.0f);
}

// The announcer's note of the last batted ball. Before any ball is noted
// (a note of zeros: the announcer not yet keeping one) the ball's own
// landing point stands in for the flight.
float CrowdInputs_FlightDistance() {
  const BattedBallNote* note = Announcer_GetBattedBall();
  if (note->land_distance > 0.0f || note->hang_time > 0.0f) return note->land_distance;
  const Vec3 plate = Actor_BasePoint(0);
  return std::sqrt(Math_GroundDistanceSq(g_Ball.landing, plate));
}
float CrowdInputs_FenceDistance() { return Announcer_GetBattedBall()->fence_distance; }
int CrowdInputs_PlayRuns() {
  const int side = g_Game->battingSide == 0 ? 0 : 1;
  const int n = g_Game->runs[side] - g_Crowd.runsBeforePitch[side];
  return n > 0 ? n : 0;
}
