/*
 * Runs the ball's part of each game step as a state machine on g_Ball.phase, the record that the
 * phase modules called from here also read and change. Ball_Update moves the ball and settles what
 * it meets, such as the plate, the catcher or the wall; Ball_Display then turns the result into
 * the shown flag, spin and model placement, so it has to come second. The pitch timing also lives
 * in g_PitchInput, and the fly's catch point in g_CatchPoint. Ball_Init must run before the first
 * step. The model handles and the size animation are kept outside the record.
 */
#include "core/ball.h"

#include <cmath>
#include <cstring>

#include "core/mathlib.h"
#include "ai/fielder.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball_contact.h"
#include "core/ball_flight.h"
#include "core/ball_pitch.h"
#include "core/ball_throw.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/target.h"
#include "core/task_ids.h"
#include "engine/api/object.h"
#include "hud/api/hud.h"
#include "core/play_events.h"
#include "hud/api/hud.h"

BallState g_Ball;
int g_BallShown;

namespace {

constexpr float kDegToRad = MATH_PI / 180.0f;

const float kLevelScale[3] = {1.5f, 2.0f, 2.75f};
// Rounded partners of kLevelScale. ShadowFor gives 3.333 for scale 2.0 where this table has 3.33,
// so a finished size animation snaps to the table value.
const float kLevelShadow[3] = {2.5f, 3.33f, 4.58f};
const float kSurfaceBounce[3] = {0.52f, 0.50f, 0.48f};
const float kSurfaceFriction[3] = {0.70f, 0.74f, 0.76f};

// Batter actor, and the tasks of his swing and bunt (he is never told to
// avoid a pitch while in one of them).
constexpr int kBatterActor = 9;
constexpr int kSwingTaskFirst = TASK_SWING_N;
constexpr int kSwingTaskLast = TASK_BUNT + TASK_SWING_KINDS - 1;

// The size animation beside the record.
struct BallSizeAnim {
  float targetScale;
  float targetShadow;
  int running;
  int direction;  // 1 growing, 2 shrinking
};
BallSizeAnim s_Anim;

EngineHandle s_BallModel = ENGINE_HANDLE_NONE;
EngineHandle s_ShadowModel = ENGINE_HANDLE_NONE;

int ClampLevel(int level) {
  if (level < 0) return 0;
  if (level > 2) return 2;
  return level;
}

float Now() { return g_Clock.gameTime; }
float Step() { return g_Clock.frameStep; }

float ShadowFor(float scale) { return scale * 2.5f / 1.5f; }

// Pitched phase. A pitch not yet released, and a hit batter, end the pitch
// step early.
void UpdatePitched() {
  // Release falls on the step that comes within one frame of releaseTime: with releaseTime 10.00
  // and a step of 0.02, a clock of 9.99 releases and 9.97 still waits. The same call then runs the
  // first pitch step.
  if (!g_Ball.released) {
    if (g_Ball.releaseTime - Step() > Now()) return;
    Ball_ReleasePitch();
  }
  int pastPlate = Ball_PitchStep();
  if (g_PitchInput.timeToPlate > 0.0f) g_PitchInput.timeToPlate -= Step();

  // -1 means no avoidance is pending. The order is given once and then cleared, but if the
  // batter's next task lies in the swing-to-bunt range avoidTime stays set, so the test repeats on
  // later steps. The range test relies on those task ids being contiguous.
  if (g_Ball.avoidTime != -1.0f && Now() >= g_Ball.avoidTime && !g_PitchInput.swingFlag) {
    int next = Actor_GetNextTask(kBatterActor);
    if (next < kSwingTaskFirst || next > kSwingTaskLast) {
      Actor_SetNextTask(kBatterActor, g_Ball.avoidTask, 0.0f);
      g_Ball.avoidTime = -1.0f;
    }
  }

  // plateReached latches, so the hit-batter test runs once per pitch, on the step when the
  // countdown runs out. The side decides the sign: a target x of 2.5 hits a batter who is not on
  // the first-base side, while one who is there needs x below -2.1. A hit returns before the swing
  // test, so the same pitch cannot also be batted or caught.
  if (g_PitchInput.timeToPlate <= 0.0f && !g_Ball.plateReached) {
    g_Ball.plateReached = 1;
    float x = g_PitchInput.targetX;
    int onFirstSide = g_PitchInput.batterOnFirstSide;
    if ((!onFirstSide && x > BALL_HIT_BATTER_OFFSET) ||
        (onFirstSide && x < -BALL_HIT_BATTER_OFFSET)) {
      Ball_HitBatter();
      return;
    }
  }

  if (Ball_SwingTest() == 1) {
    Ball_LaunchBattedBall();
  } else if (pastPlate && g_Ball.plateReached && g_Ball.arrivalTested) {
    Ball_PitchReachesCatcher();
    Event_LogActor(1, PLAY_EVENT_BALL_TAKEN);
  }
}

}  // namespace

int Ball_InfieldFlySituation() {
  const GameState* g = g_Game;
  if (g == nullptr || g->outs >= 2) return 0;
  int on = (g->runnerOn1 != nullptr) + (g->runnerOn2 != nullptr) + (g->runnerOn3 != nullptr);
  // Two runners with third empty can only be first and second.
  return (on == 2 && g->runnerOn3 == nullptr) || on == 3;
}

namespace {

void UpdateInfieldFly() {
  // The delay crosses zero once, so the call is judged on a single step. If either condition fails
  // then, it is not tried again for this delay.
  if (g_Ball.infieldFlyDelay <= 0.0f) return;
  g_Ball.infieldFlyDelay -= Step();
  if (g_Ball.infieldFlyDelay > 0.0f) return;
  if (!Ball_InfieldFlySituation() || !Target_IsInfieldFly()) return;
  g_Ball.infieldFlyCalled = 1;
  Runner_Out(0, 7);
  Runner_ForceTagUp();
  Runner_OnEvent(5);
  HUD_CallTextShow(CALL_INFIELD_FLY, 5.0f);
}

void UpdateWindDrift() {
  float dx = g_Park.driftX * Step();
  float dz = g_Park.driftZ * Step();
  g_Ball.position.x += dx;
  g_Ball.position.z += dz;
  // The catch point drifts by the same amount as the ball, which keeps the predicted landing in
  // line with the flight. Since it can cross the wall either way, insideWalls is refreshed every
  // step; setting it also needs a non-negative hang time and no derby, clearing it does not.
  g_CatchPoint.x += dx;
  g_CatchPoint.z += dz;
  int inside = Ballpark_WallIntersect(g_CatchPoint.x, g_CatchPoint.y, g_CatchPoint.z);
  if (!g_CatchPoint.insideWalls) {
    int derby = g_Game != nullptr && Game_IsDerby(g_Game);
    if (inside && g_Ball.hangTime >= 0.0f && !derby) g_CatchPoint.insideWalls = 1;
  } else if (!inside) {
    g_CatchPoint.insideWalls = 0;
  }
}

void UpdateInFlight() {
  // The horizontal velocity is rebuilt from heading and speed each step, so a change made to
  // velocity.x or velocity.z elsewhere lasts only once deflected is set. Heading 0 points along +z
  // and 90 along +x; velocity.y is not touched here.
  if (!g_Ball.deflected) {
    g_Ball.curveHeading += g_Ball.curveRate * Step();
    if (g_Ball.curveHeading < 0.0f) g_Ball.curveHeading += 360.0f;
    float a = g_Ball.curveHeading * kDegToRad;
    g_Ball.velocity.x = Math_SinT(a) * g_Ball.curveSpeed;
    g_Ball.velocity.z = Math_CosT(a) * g_Ball.curveSpeed;
  }
  g_Ball.hangTimeLeft -= Step();
  UpdateInfieldFly();
  UpdateWindDrift();
}

// The wall test of the ball's last step.
void CheckWall() {
  if (g_Ball.phase == BALL_DEAD && g_Ball.deadReason == BALL_DEAD_HOME_RUN) return;
  // Once over the wall, the ball is not tested against it again, so a ball thrown back onto the
  // field does not strike it from behind.
  if (g_Ball.pastWallLine) return;
  if (Ballpark_WallCross(g_Ball.position.x, g_Ball.position.y, g_Ball.position.z) == 1) return;
  float height = 0.0f;
  int notOver = Ballpark_BallOverWall(&height);
  g_Ball.wallPoint.y = height;
  // The crossing point is kept for a hit as well, so the logged wall event
  // shows where the ball struck.
  g_Ball.wallPoint.x = g_Park.lastCrossing.x;
  g_Ball.wallPoint.z = g_Park.lastCrossing.z;
  if (notOver == 0) {
    g_Ball.pastWallLine = 1;
    return;
  }
  g_Ball.hitWall = 1;
  Event_LogPoint(PLAY_EVENT_WALL, &g_Ball.wallPoint);
  Ball_HitWall();
}

void FlightStep() {
  // A dead ball normally keeps flying and bouncing, as after a foul or home run. It stops for a
  // walk, a balk, or once it has been fielded.
  if (g_Ball.phase == BALL_DEAD &&
      (g_Ball.deadReason == BALL_DEAD_WALK || g_Ball.deadReason == BALL_DEAD_BALK || g_Ball.fielded))
    return;
  Ball_Fly(Step());
  CheckWall();
}

void UpdateHeld() {
  // Only the ground position follows the holder; the height keeps its last value. During the
  // windup the position is left alone.
  if (!g_Ball.inWindup && g_Ball.holder >= 0 && g_Ball.holder <= 16) {
    const Vec3* p = Actor_GetPos(g_Ball.holder);
    g_Ball.position.x = p->x;
    g_Ball.position.z = p->z;
  }
  Ball_CheckPutOut();
  Fielder_UpdateThrowTimer();
  // Taking hold of a ball cancels a pending throw-back.
  g_Ball.throwBackTimer = 0.0f;
}

void UpdateThrown() {
  if (!g_Ball.released) return;
  Ball_Fly(Step());
  if (Now() > g_Ball.throwArrival) Ball_ThrowArrival();
}

}  // namespace

float Ball_ThrowBackHeading(float landingHeading, float u) {
  // Aims back the way the ball came, spread 30 degrees to either side. The two limits below keep
  // the throw off the wrong headings: landing at 100 with u = 0 gives 250, raised to 270; landing
  // at 10 with u = 0.5 gives 190, replaced by 165.
  float h = landingHeading + 180.0f - 30.0f + 60.0f * u;
  if (h > 360.0f) h -= 360.0f;
  if (landingHeading > 70.0f && landingHeading < 225.0f && h < 270.0f) h = 270.0f + 30.0f * u;
  if ((landingHeading < 20.0f || landingHeading > 225.0f) && h > 180.0f) h = 180.0f - 30.0f * u;
  return h;
}

void Ball_UpdateThrowBack() {
  // Zero means no throw-back is pending, so the launch below happens once, on the step when the
  // countdown runs out.
  if (g_Ball.throwBackTimer <= 0.0f) return;
  g_Ball.throwBackTimer -= Step();
  if (g_Ball.throwBackTimer > 0.0f) return;
  g_Ball.position = g_Ball.homeRunPoint;
  if (g_Ball.position.y < BALL_THROW_BACK_MIN_HEIGHT) g_Ball.position.y = BALL_THROW_BACK_MIN_HEIGHT;
  g_Ball.throwBackTimer = 0.0f;
  g_Ball.thrownBack = 1;
  g_Ball.visible = 1;
  float u = static_cast<float>(Random_Uniform(0));
  float h = Ball_ThrowBackHeading(g_Ball.landingHeading, u) * kDegToRad;
  g_Ball.velocity.x = BALL_THROW_BACK_SPEED * Math_SinT(h);
  // The upward speed equals the ground speed, a 45 degree launch at about 42 ft/s in total.
  g_Ball.velocity.y = BALL_THROW_BACK_SPEED;
  g_Ball.velocity.z = BALL_THROW_BACK_SPEED * Math_CosT(h);
  g_Ball.position.x += g_Ball.velocity.x * Step();
  g_Ball.position.y += g_Ball.velocity.y * Step();
  g_Ball.position.z += g_Ball.velocity.z * Step();
  Announcer_QueueBallPhrase();
}

float Ball_LevelScale(int level) { return kLevelScale[ClampLevel(level)]; }
float Ball_LevelShadowScale(int level) { return kLevelShadow[ClampLevel(level)]; }
float Ball_SurfaceBounce(int kind) { return kSurfaceBounce[ClampLevel(kind)]; }
float Ball_SurfaceFriction(int kind) { return kSurfaceFriction[ClampLevel(kind)]; }

int32_t Ball_GetModel() { return s_BallModel; }

void Ball_SetModels(int32_t ball, int32_t shadow) {
  s_BallModel = ball;
  s_ShadowModel = shadow;
}

int Ball_SizeAnimating() { return s_Anim.running; }

// Set g_Game first, or both surfaces fall back to kind 0 and the wind is left alone. The wind is
// restored from its base before the gust, so variations do not build up from game to game.
// avoidTime must be -1 because a zero would count as already due.
void Ball_Init() {
  std::memset(&g_Ball, 0, sizeof(g_Ball));
  g_PitchInput = PitchInput{};
  std::memset(&s_Anim, 0, sizeof(s_Anim));
  int infield = 0;
  int outfield = 0;
  if (g_Game != nullptr) {
    infield = g_Game->park.infieldSurface;
    outfield = g_Game->park.outfieldSurface;
  }
  g_Ball.infieldBounce = Ball_SurfaceBounce(infield);
  g_Ball.infieldFriction = Ball_SurfaceFriction(infield);
  g_Ball.outfieldBounce = Ball_SurfaceBounce(outfield);
  g_Ball.outfieldFriction = Ball_SurfaceFriction(outfield);
  if (g_Game != nullptr) {
    g_Game->park.windDirection = g_Game->park.baseWindDirection;
    g_Game->park.windSpeed = g_Game->park.baseWindSpeed;
    Ballpark_WindGust();
  }
  g_Ball.holder = 0;
  g_Ball.phase = BALL_HELD;
  g_Ball.avoidTime = -1.0f;
  g_Ball.sizeLevelShown = -1;
  g_Ball.scale = kLevelScale[0];
  g_Ball.shadowScale = ShadowFor(g_Ball.scale);
  g_Ball.radius = g_Ball.scale * BALL_RADIUS_PER_SCALE;
}

void Ball_Update() {
  switch (g_Ball.phase) {
    case BALL_PITCHED:
      UpdatePitched();
      break;
    case BALL_IN_FLIGHT:
      UpdateInFlight();
      FlightStep();
      break;
    case BALL_LOOSE:
    case BALL_DEAD:
      FlightStep();
      break;
    case BALL_HELD:
      UpdateHeld();
      return;
    case BALL_THROWN:
      UpdateThrown();
      break;
    default:
      break;
  }
  Ball_UpdateThrowBack();
}

void Ball_SetSizeLevel(int level) {
  level = ClampLevel(level);
  g_Ball.sizeLevel = level;
  g_Ball.sizeLevelShown = level;
  s_Anim.running = 0;
  g_Ball.scale = kLevelScale[level];
  g_Ball.shadowScale = ShadowFor(g_Ball.scale);
  g_Ball.radius = g_Ball.scale * BALL_RADIUS_PER_SCALE;
}

void Ball_DrawModel() {
  int replay = g_Game != nullptr && g_Game->replayPlaying;
  // The raw level is remembered, so an out-of-range one does not restart the animation each frame.
  // After Ball_Init the shown level is -1, so the first draw animates even at level 0: 1.5 is not
  // below 1.5, the direction is shrinking, 1.45 passes the target, and the scale snaps back to 1.5
  // and reaches both models.
  if (g_Ball.sizeLevel != g_Ball.sizeLevelShown) {
    int level = ClampLevel(g_Ball.sizeLevel);
    s_Anim.targetScale = kLevelScale[level];
    s_Anim.targetShadow = kLevelShadow[level];
    g_Ball.sizeLevelShown = g_Ball.sizeLevel;
    s_Anim.running = 1;
    s_Anim.direction = g_Ball.scale < s_Anim.targetScale ? 1 : 2;
  }
  // A replay holds the animation without losing it; stepping resumes afterwards. From 1.5 to 2.0
  // takes about ten frames.
  if (s_Anim.running && !replay) {
    if (s_Anim.direction == 1) {
      g_Ball.scale += BALL_SIZE_ANIM_STEP;
    } else {
      g_Ball.scale -= BALL_SIZE_ANIM_STEP;
    }
    g_Ball.shadowScale = ShadowFor(g_Ball.scale);
    int done = s_Anim.direction == 1 ? g_Ball.scale >= s_Anim.targetScale
                                     : g_Ball.scale <= s_Anim.targetScale;
    if (done) {
      g_Ball.scale = s_Anim.targetScale;
      g_Ball.shadowScale = s_Anim.targetShadow;
      s_Anim.running = 0;
    }
    OBJ_SetScale(s_BallModel, g_Ball.scale);
    OBJ_SetScale(s_ShadowModel, g_Ball.shadowScale);
    g_Ball.radius = g_Ball.scale * BALL_RADIUS_PER_SCALE;
  }
  if (g_Ball.visible) {
    if (!replay) OBJ_SetRotation(s_BallModel, g_Ball.spinStep.x, g_Ball.spinStep.y, g_Ball.spinStep.z);
    OBJ_SetPosition(s_BallModel, &g_Ball.position);
  }
  OBJ_Show(s_BallModel, g_Ball.visible ? 1 : 0);
}

void Ball_Display() {
  int shown = g_Ball.visible;
  if (g_Game != nullptr && g_Game->playState == PS_PITCH && g_Ball.pastWallLine && !g_Ball.thrownBack)
    shown = 0;
  g_BallShown = shown;
  // The ball's shadow is the ground marker that follows it.
  g_GroundMarkers[HUD_MARKER_BALL].shown = shown;
  // On the ground, roll replaces whatever spin the flight had and follows ground speed: velocity
  // 30 and 40 gives speed 50 and spin 40.
  if (g_Ball.touchedGround || g_Ball.rolling) {
    float vx = g_Ball.velocity.x;
    float vz = g_Ball.velocity.z;
    g_Ball.spin.x = 0.8f * std::sqrt(vx * vx + vz * vz);
    g_Ball.spin.y = 0.0f;
    g_Ball.spin.z = 0.0f;
  }
  g_Ball.spinStep.x = g_Ball.spin.x * Step();
  g_Ball.spinStep.y = g_Ball.spin.y * Step();
  g_Ball.spinStep.z = g_Ball.spin.z * Step();
  Ball_DrawModel();
}

// Leaves velocity and position alone, so FlightStep decides whether the ball moves on.
void Ball_SetDead(int reason) {
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = reason;
}
