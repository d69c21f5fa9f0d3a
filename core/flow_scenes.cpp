// The short scenes the flow plays between pitches, the replay hot key and
// the network pad masks.
#include <cmath>
#include <cstring>

#include "ai/defense.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "engine/api/camera.h"
#include "engine/api/replay.h"
#include "core/input.h"
#include "league/player.h"

// Invented names: any two players of a roster set with these names get
// their own home-run celebration.
const char* const g_NamedCelebrants[2][2] = {{"Rafe", "Dunmore"}, {"Tobiah", "Quell"}};

namespace {

constexpr uint32_t kNetPlayLocalMask = 0x180F8000u;

// Flow_HomeRunScene fills this record once, and Flow_HomeRunTrot reads it on its later calls. The
// choices made by random draw are stored here so that they stay the same for the whole
// celebration.
struct HomeRunScene {
  int celebrationSide;
  int scorers;
  int firstScorerActor;
  int soloVariant;
  int namedA, namedB;
  int greetingVariant;
  int circleShot;
  int trotStarted;
  int placed[3];  // actors of the further scorers placed on the greeting line
  int placedCount;
};

HomeRunScene s_Scene;
// Set by Flow_PreGameScene and read by Flow_HomeRunScene to pick the celebration side. It stays 0
// until the pre-game scene has run.
int s_FirstBaseDugoutAlongLine;

// Each call takes the next value of the RANDOM_GAME stream, so adding, dropping or reordering a
// draw changes what later draws return.
float U() { return (float)Random_Uniform(RANDOM_GAME); }

int NameIs(const PlayerRecord* p, int named) {
  if (p == nullptr) return 0;
  return std::strncmp(p->firstName, g_NamedCelebrants[named][0], 16) == 0 &&
         std::strncmp(p->lastName, g_NamedCelebrants[named][1], 16) == 0;
}

// The runner actor (10-12) on a base 1-3, or -1.
int RunnerActorOn(int base) {
  // The base must be 1 to 3, since it indexes this array unchecked. A runner on third gives actor
  // 12.
  PlayerRecord* on[3] = {g_Game->runnerOn1, g_Game->runnerOn2, g_Game->runnerOn3};
  return on[base - 1] != nullptr ? ACTOR_RUNNER_FIRST + base - 1 : -1;
}

// Position and anchor are set to the same ground point, so the actor starts out standing on its
// anchor.
void PlaceScorer(int actor, float x, float z, float heading) {
  Vec3 at = {x, 0.0f, z};
  Actor_SetPos(actor, &at);
  Actor_SetAnchorPos(actor, &at);
  Actor_SetHeading(actor, heading);
  Actor_SetNextTask(actor, TASK_ON_BASE, 0.0f);
}

int SlotOf(int actor) { return actor - ACTOR_BATTER; }

}  // namespace

int Flow_FirstBaseDugoutAlongLine() { return s_FirstBaseDugoutAlongLine; }

void Flow_PreGameScene() {
  const ParkPoint& a = g_Park.firstBaseDugout[0];
  const ParkPoint& b = g_Park.firstBaseDugout[PARK_DUGOUT_POINTS - 1];
  // Compares the midpoint of the dugout's two end points; the halves cancel, so sums are enough.
  // Ends at x -20, z 10 and x -20, z 60 give 70 >= -40, hence 1. A tie also gives 1.
  s_FirstBaseDugoutAlongLine = a.z + b.z >= a.x + b.x ? 1 : 0;
  float p = 10.0f;
  for (int actor = 0; actor < 9; actor++, p += 3.0f) {
    Vec3 anchor;
    float heading;
    if (s_FirstBaseDugoutAlongLine) {
      // The braces fix the order of the two draws, x before z. The row runs from p = 10 for actor
      // 0 to p = 34 for actor 8, with up to 2 units of scatter on each axis.
      anchor = Vec3{2.0f * U() - 30.0f, 0.0f, 2.0f * U() + p};
      heading = 90.0f;
    } else {
      anchor = Vec3{2.0f * U() + p, 0.0f, 2.0f * U() - 30.0f};
      heading = 0.0f;
    }
    Actor_SetAnchorPos(actor, &anchor);
    Actor_SetHeading(actor, heading);
  }
  Flow_SetTeamPointers();
  Defense_PlaceFielders();
}

void Flow_InjuryScene(int actor) {
  if (actor < 0 || actor >= ACTOR_COUNT) return;
  Actor_SetNextTask(actor, actor < 9 ? 135 : 101, 0.0f);
  Camera_PlayerShot(actor);
  const Vec3* hurt = Actor_GetAnchorPos(actor);
  if (hurt == nullptr) return;
  // The cast cuts toward zero, so this gives 3 to 5 helpers: a draw of 0.2 gives 3, 0.5 gives 3 +
  // 1 = 4, and 0.9 gives 3 + 2 = 5.
  int helpers = 3 - (int)(U() * -2.99999f);
  int chosen[ACTOR_COUNT] = {0};
  // Marks the hurt actor as taken, or it would be found as its own nearest helper at distance 0.
  chosen[actor] = 1;
  for (int n = 0; n < helpers; n++) {
    int best = -1;
    float bestD = 0.0f;
    for (int a = 0; a <= ACTOR_RUNNER_THIRD; a++) {
      if (chosen[a] || !Actor_GetActive(a) || Actor_GetPos(a) == nullptr) continue;
      float d = Math_GroundDistance(*Actor_GetPos(a), *hurt);
      if (best < 0 || d < bestD) {
        best = a;
        bestD = d;
      }
    }
    // Fewer usable actors than helpers wanted: those already sent keep jogging.
    if (best < 0) return;
    chosen[best] = 1;
    const Vec3* from = Actor_GetPos(best);
    // Each helper stops 5 to 10 units from the hurt player, on the side he comes from. With the
    // hurt player at 0, 0, a helper at 30, 40 and r = 5, the target is 3, 4.
    float r = 5.0f + 5.0f * U();
    float dx = from->x - hurt->x, dz = from->z - hurt->z;
    float len = std::sqrt(dx * dx + dz * dz);
    if (len > 0.0f) {
      dx /= len;
      dz /= len;
    } else {
      // A helper on the very same spot has no direction, and dividing by len would be a division
      // by zero, so he steps out along x.
      dx = 1.0f;
      dz = 0.0f;
    }
    Actor_StartTask(best, TASK_JOG, hurt->x + dx * r, hurt->z + dz * r, 0, 0.0f);
  }
}

void Flow_HomeRunScene() {
  if (g_Game == nullptr) return;
  HomeRunScene& s = s_Scene;
  s = HomeRunScene{};
  int homeBats = g_Game->battingSide == 0;
  // True when the two flags agree: dugout along the line with the home team batting, or neither.
  s.celebrationSide = (s_FirstBaseDugoutAlongLine && homeBats) || (!s_FirstBaseDugoutAlongLine && !homeBats);

  int kind = Flow_GetHomeRunCallKind();
  if (g_Flow.homeRunCall && (kind == 1 || kind == 2)) {
    s.circleShot = 1;
    Camera_CircleShot(ACTOR_BATTER);
    g_Flow.homeRunShotEnd = g_Clock.gameTime + 12.0f;
  } else {
    Camera_HomeRunShot(s.celebrationSide);
  }

  Vec3 home = {0.0f, 0.0f, 0.0f};
  for (int a = 0; a < 9; a++) {
    float u = U();
    int task = u < 0.25f ? 102 : (u < 0.5f ? 105 : (u < 0.75f ? 106 : 107));
    Actor_SetNextTask(a, task, 0.0f);
    if (Actor_GetPos(a) != nullptr) Actor_SetHeading(a, Math_HeadingDeg(*Actor_GetPos(a), home));
  }
  Actor_SetNextTask(ACTOR_PLATE_UMPIRE, TASK_READY, 0.0f);

  int occupied = 0;
  for (int b = 1; b <= 3; b++) occupied += RunnerActorOn(b) >= 0;
  s.scorers = 1 + occupied;
  s.firstScorerActor = -1;
  // Searches from third base down, so the lead runner greets the batter first. With runners on
  // first and third it stops at actor 12.
  for (int b = 3; b >= 1 && s.firstScorerActor < 0; b--) s.firstScorerActor = RunnerActorOn(b);

  // The draw happens only for a solo home run without the circle shot, so circleShot must be
  // settled before this line.
  s.soloVariant = s.scorers == 1 && !s.circleShot && U() < 0.33f;
  PlayerRecord* batter = Actor_GetPlayer(ACTOR_BATTER);
  if (NameIs(batter, 0)) {
    s.namedA = 1;
    // Flow_HomeRunTrot tests soloVariant before namedA, so it has to be cleared for the named
    // celebration to be reached.
    s.soloVariant = 0;
  } else if (NameIs(batter, 1)) {
    s.namedB = 1;
  }
  s.greetingVariant = U() < 0.5f;

  int side1 = s.celebrationSide;
  Vec3 start = side1 ? Vec3{-10.0f, 0.0f, 5.0f} : Vec3{5.0f, 0.0f, -10.0f};
  Vec3 greet;
  if (s.greetingVariant)
    greet = side1 ? Vec3{-15.1f, 0.0f, 7.2f} : Vec3{7.2f, 0.0f, -15.1f};
  else
    greet = side1 ? Vec3{-15.6f, 0.0f, 7.5f} : Vec3{7.7f, 0.0f, -15.4f};

  Actor_StartTask(ACTOR_BATTER, TASK_JOG, start.x, start.z, s.soloVariant ? 3 : 0, 0.0f);
  for (RunnerRecord& r : g_Runners) r.frameTask = 0;
  Actor_SetThrowHand(ACTOR_BATTER, 1);

  if (s.scorers < 2) return;
  float heading = side1 ? 110.0f : 335.0f;
  PlaceScorer(s.firstScorerActor, greet.x, greet.z, heading);
  // The remaining scorers queue beyond the first one: 5 units off, then 4 apart along x. With side
  // 1 and greet.x -15.1 they stand at x -20.1 and -24.1.
  float x = side1 ? greet.x - 5.0f : greet.x;
  float z = side1 ? greet.z : greet.z - 5.0f;
  for (int b = 3; b >= 1; b--) {
    int actor = RunnerActorOn(b);
    if (actor < 0 || actor == s.firstScorerActor) continue;
    PlaceScorer(actor, x, z, heading);
    s.placed[s.placedCount++] = actor;
    x += side1 ? -4.0f : 4.0f;
  }
}

// Works in two stages, both triggered by the batter being in TASK_ON_BASE: the first time starts
// the celebration, and later times send him and the first scorer off. The camera call at the end
// runs on every call, whatever the batter's task.
void Flow_HomeRunTrot() {
  HomeRunScene& s = s_Scene;
  if (Actor_GetTask(ACTOR_BATTER) == TASK_ON_BASE) {
    int others = s.scorers > 1 && s.firstScorerActor >= 0;
    if (!s.trotStarted) {
      s.trotStarted = 1;
      if (others) {
        int batterTask = s.namedB ? TASK_CHEER_HANDSHAKE : (s.greetingVariant ? TASK_CHEER_FIST : TASK_CHEER_HIGH_FIVE);
        int runnerTask = s.namedB ? TASK_CHEER_HIGH_FIVE : (s.greetingVariant ? TASK_CHEER_FIST : TASK_CHEER_HIGH_FIVE);
        Actor_SetNextTask(ACTOR_BATTER, batterTask, 0.0f);
        Actor_SetNextTask(s.firstScorerActor, runnerTask, 0.0f);
        for (int k = 0; k < s.placedCount; k++) Runner_SetTask(SlotOf(s.placed[k]), 2, 1, 0.0f);
      } else if (s.soloVariant) {
        Actor_SetNextTask(ACTOR_BATTER, U() < 0.3f ? 214 : 210, 0.0f);
      } else if (s.namedA) {
        Actor_SetNextTask(ACTOR_BATTER, TASK_CHEER_POINT_SKY, 0.0f);
      } else if (s.circleShot) {
        Actor_SetNextTask(ACTOR_BATTER, TASK_CIRCLE_CHEER, 0.0f);
      } else {
        Runner_SetTask(0, 2, 0, 9999.0f);
      }
    } else {
      if (others) Runner_SetTask(SlotOf(s.firstScorerActor), 2, 0, 9999.0f);
      if (s.circleShot)
        Actor_SetNextTask(ACTOR_BATTER, TASK_CIRCLE_CHEER, 0.0f);
      else
        Runner_SetTask(0, 2, 0, 9999.0f);
    }
  }
  if (s.circleShot)
    Camera_BatterCloseUp();
  else
    Camera_FocusBatter();
}

void Flow_StartInstantReplay() {
  if (g_Game != nullptr && g_Game->networkGame) return;
  if (Replay_IsEmpty()) return;
  // Only raises the request; Flow_GameTick and Flow_DerbyTick see it after recording a frame and
  // return FLOW_REPLAY.
  g_Flow.replayRequested = 1;
  Camera_Unfreeze();
  const PlayerRecord* batter = Actor_GetPlayer(ACTOR_BATTER);
  const PlayerRecord* pitcher = Actor_GetPlayer(0);
  int bats = batter != nullptr ? batter->bats : 1;
  // A batter with bats 2 gets his side from the pitcher: throws 0 puts him on the right, anything
  // else or no pitcher on the left. A missing batter counts as bats 1.
  int right = bats == 1 || (bats == 2 && pitcher != nullptr && pitcher->throws == 0);
  CamScript_Start(right ? CAMSCRIPT_REPLAY_RIGHT : CAMSCRIPT_REPLAY_LEFT);
}

void Flow_SetPadsForState() {
  if (g_Game == nullptr || !g_Game->networkGame) return;
  int state = g_Game->playState;
  // Menus and the remote pause let every bit through; all other states of a network game use the
  // narrower play mask.
  uint32_t mask = state == PS_MENUS || state == PS_REMOTE_PAUSE ? 0xFFFFFFFFu : kNetPlayLocalMask;
  Input_SetLocalMask(0, mask);
  Input_SetLocalMask(2, mask);
}
