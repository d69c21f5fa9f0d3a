/*
 * Moves the batted, loose or thrown ball one step at a time and rules on what happens to it:
 * catch, bounce, roll, wall, foul, home run or two bases. Ball_PredictLanding must run before
 * Ball_SetupCurve, which bends the path around the predicted landing. Ball_Fly then moves the
 * ball, offers it to the fielders and only afterwards treats the ground, so a catch beats a bounce
 * on the same step. The code shares g_Ball, whose phase goes from in flight to loose, held or dead
 * and decides which rulings still apply.
 */
#include "core/ball_flight.h"

#include <cmath>

#include "ai/defense.h"
#include "ai/fielder.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "announcer/api/game_sound.h"
#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/ball_contact.h"
#include "core/ballpark.h"
#include "core/derby.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "core/umpire.h"
#include "engine/api/object.h"
#include "core/play_events.h"
#include "engine/api/replay.h"
#include "hud/api/hud.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/player.h"
#include "platform/debug.h"

// The predicted meeting point is stored without wind; drift is added only for the fielder's
// target. insideWalls drops to 0 once the ball bounces, meets the wall or is caught.
BallCatchPoint g_CatchPoint;

namespace {

constexpr float kDegToRad = MATH_PI / 180.0f;


int IsNormalGame() { return g_Game == nullptr || g_Game->gameType == GAME_TYPE_BASEBALL; }

float HorizontalSpeed() {
  return std::sqrt(g_Ball.velocity.x * g_Ball.velocity.x + g_Ball.velocity.z * g_Ball.velocity.z);
}

// Time to fall from height y with upward speed vy to height 0; -1 when the
// ball never gets down there (cannot happen above ground) or never got up.
float FallTime(float y, float vy) {
  // Solves y + vy * t - g * t * t / 2 = 0 for the later root. From height 0 with vy equal to g,
  // that is 2 s. A start below the target height with too little upward speed makes d negative.
  float d = 2.0f * BALL_GRAVITY * y + vy * vy;
  if (d < 0.0f) return -1.0f;
  return (std::sqrt(d) + vy) / BALL_GRAVITY;
}

void HideAndStop() {
  g_Ball.visible = 0;
  g_Ball.velocity = Vec3{0.0f, 0.0f, 0.0f};
}

void PlayAtBall(int sample) { Audio_Play(SOUND_TABLE_GAME_SFX, sample, 0, &g_Ball.position, 0.0f); }

// A foul ball may not roll into fair ground.
void FoulRollGuard() {
  Vec3& p = g_Ball.position;
  Vec3& v = g_Ball.velocity;
  // Fair ground is where x and z are both positive. A foul ball at x 50, z -2 moving toward +z
  // would cross the line, so that part of its speed is dropped.
  if (v.z > 0.0f && p.x > 0.0f) v.z = 0.0f;
  if (v.x > 0.0f && p.z > 0.0f) v.x = 0.0f;
}

// A fair ball may not roll foul inside the infield lines.
void FairRollGuard() {
  Vec3& p = g_Ball.position;
  Vec3& v = g_Ball.velocity;
  // Works anywhere with x below 90, not just near the line: a ball at x 60, z 5 loses all its
  // speed toward smaller z.
  if (v.z < 0.0f && p.x < 90.0f) v.z = 0.0f;
  if (v.x < 0.0f && p.z < 90.0f) v.x = 0.0f;
}

void FoulLanding() {
  Ball_CallFoul();
  FoulRollGuard();
  Umpire_SignalBattedBall();
  PlayAtBall(SOUND_GAME_LANDING);
}

void FairInPlay() {
  Umpire_SignalWallBall();
  Runner_ComputeForces();
  // Ball_LaunchBattedBall sets this flag; it is cleared before the runners are told that the ball
  // is in play.
  g_Ball.holdRunnerAtThird = 0;
  Runner_OnEvent(7);
}

// Turns the model to face the ball's horizontal travel, so the ground spin
// rolls it the right way.
void FaceTravel() {
  float vx = g_Ball.velocity.x, vz = g_Ball.velocity.z;
  // The heading is taken from z toward x, like the other headings here. A ball with no horizontal
  // speed gets 0.
  float a = (vx == 0.0f && vz == 0.0f) ? 0.0f : std::atan2(vx, vz);
  Vec3 forward = {0.0f, 1.0f, 0.0f}, up = {0.0f, 0.0f, 1.0f};
  OBJ_SetOrientation(Ball_GetModel(), &forward, &up);
  OBJ_SetRotation(Ball_GetModel(), 0.0f, a, 0.0f);
}

void SetGroundSpin() { g_Ball.spin = Vec3{0.8f * HorizontalSpeed(), 0.0f, 0.0f}; }

int IsAnyOf(int task, const int* list, int n) {
  for (int k = 0; k < n; k++)
    if (list[k] == task) return 1;
  return 0;
}

int FieldingSide() {
  if (g_Game == nullptr) return 0;
  return g_Game->battingSide == 0 ? 1 : 0;
}

float CatchRadius() { return g_Tuning[FieldingSide()].catchRadius; }

// A negative step, or one that is not a number, becomes 0, so the ball stays where it is.
float StepOr(float dt) { return dt > 0.0f ? dt : 0.0f; }

}  // namespace

float Ball_PredictLanding() {
  Vec3 p = g_Ball.position;
  Vec3 v = g_Ball.velocity;
  float t = FallTime(p.y, v.y);
  // A ball with no fall time lands where it is, with a hang time of 0.
  if (t < 0.0f) t = 0.0f;
  float wx = g_Park.driftX, wz = g_Park.driftZ;
  g_Ball.landing = Vec3{p.x + v.x * t, 0.0f, p.z + v.z * t};
  // Wind is a plain drift speed over the hang time: 3 ft/s for 4 s moves the landing 12 ft. Fair
  // and foul rulings at the first bounce use this point.
  g_Ball.landingWind = Vec3{g_Ball.landing.x + t * wx, 0.0f, g_Ball.landing.z + t * wz};

  float tc = t;
  g_CatchPoint.x = g_Ball.landing.x;
  g_CatchPoint.y = 0.0f;
  g_CatchPoint.z = g_Ball.landing.z;
  // A ball down within 1.5 s and 80 ft on both axes is met where it lands rather than at 4 ft.
  int shortBall = g_Ball.landingWind.x < 80.0f && g_Ball.landingWind.z < 80.0f && t < 1.5f;
  if (!shortBall) {
    // Where the ball comes down through 4 ft; a ball that never rises to
    // 4 ft is met where it lands.
    float t4 = FallTime(p.y - 4.0f, v.y);
    if (t4 >= 0.0f) {
      tc = t4;
      g_CatchPoint.x = p.x + v.x * t4;
      g_CatchPoint.y = 4.0f;
      g_CatchPoint.z = p.z + v.z * t4;
    }
  }
  // Drift is taken over the time to the catch point, which is shorter than the hang time when the
  // ball is met at 4 ft.
  Fielder_SetBallTarget(g_CatchPoint.x + tc * wx, g_CatchPoint.z + tc * wz);
  g_Ball.hangTime = t;
  g_CatchPoint.insideWalls =
      (t > 0.0f && !Game_IsDerby(g_Game) && Ballpark_WallIntersect(g_CatchPoint.x, 0.0f, g_CatchPoint.z)) ? 1 : 0;
  return t;
}

float Ball_CurveBend(float heading, float hang) {
  float d = 45.0f - heading;
  // Brings the difference to the short way round: heading 350 gives -305, which becomes 55.
  if (d < -180.0f) d += 360.0f;
  if (d < -60.0f) d = -60.0f;
  if (d > 60.0f) d = 60.0f;
  // Full bend needs 2 s in the air and is at most 0.3 * 60 = 18 degrees. Heading 15 with 1 s of
  // hang time bends 0.3 * 0.5 * 30 = 4.5.
  return 0.3f * std::fmin(1.0f, hang / 2.0f) * d;
}

void Ball_SetupCurve() {
  float h0 = Math_HeadingDeg(g_Ball.position, g_Ball.landing);
  float hang = g_Ball.hangTime;
  float c = Ball_CurveBend(h0, hang);
  // The bend starts toward centre field: a ball that comes down foul would
  // cross the wall line over fair ground and become a home run. It flies
  // straight to its foul landing instead.
  const Vec3& lw = g_Ball.landingWind;
  if (lw.x < 0.0f || lw.z < 0.0f) c = 0.0f;

  g_Ball.curveSpeed = HorizontalSpeed();
  // The path leaves c degrees toward centre and comes back to c degrees on the other side of h0.
  // With h0 15 and 3 s of hang time, c is 9: it starts at 24, turns at -6 degrees per second and
  // ends at 6.
  float heading = h0 + c;
  if (heading >= 360.0f) heading -= 360.0f;
  if (heading < 0.0f) heading += 360.0f;
  g_Ball.curveHeading = heading;
  // A ball with no hang time has nothing to bend along.
  g_Ball.curveRate = hang > 0.0f ? -2.0f * c / hang : 0.0f;
  // Only the direction changes; the horizontal speed stays as launched.
  g_Ball.velocity.x = std::sin(heading * kDegToRad) * g_Ball.curveSpeed;
  g_Ball.velocity.z = std::cos(heading * kDegToRad) * g_Ball.curveSpeed;

  float end = h0 - c;
  while (end < 0.0f) end += 360.0f;
  while (end >= 360.0f) end -= 360.0f;
  // Keeps the final heading of a ball landing in the first 90 ft along a line from crossing that
  // line. With h0 3 and 2 s of hang time, the end would be 350.4; for a fair landing it becomes 0.
  // The other line does the same at 90.
  if (h0 <= 45.0f || h0 >= 225.0f) {
    if (lw.z > 0.0f && lw.z < 90.0f) {
      if ((lw.x < 0.0f && end > 0.0f) || (lw.x > 0.0f && end > 270.0f)) end = 0.0f;
    }
  } else if (lw.x > 0.0f && lw.x < 90.0f) {
    if ((lw.z < 0.0f && end < 90.0f) || (lw.z > 0.0f && end > 90.0f)) end = 90.0f;
  }
  g_Ball.curveEndHeading = end;
}

void Ball_AwardHomeRun(int offPole) {
  // Saved first, as the spot where the ball was ruled a home run; Ball_Fly may hide and stop the
  // ball afterwards.
  g_Ball.homeRunPoint = g_Ball.position;
  g_Ball.homeRunOffPole = offPole ? 1 : 0;
  g_Ball.holdRunnerAtThird = 0;
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = BALL_DEAD_HOME_RUN;
  g_Flow.pitchResult = 6;
  g_Derby.derbySwingResult = DERBY_HOME_RUN;
  int normal = IsNormalGame();
  Flow_SetPlayEndDelay(normal ? 1 : 0);
  if (normal) HUD_ShowHomeRunDistance();
  Runner_OnEvent(8);
  Announcer_FlightCall(1, 0);
  int slam = g_Game != nullptr && g_Game->runnersOn >= 3;
  HUD_CallTextShow(slam ? CALL_GRAND_SLAM : CALL_HOME_RUN, 3.5f);
  // The ball may be thrown back only when batting side 1 homers in a normal game without hitting
  // the pole. The chance is one in five, except in the park with index 19, where it is 1.
  if (!offPole && normal && g_Game != nullptr && g_Game->battingSide == 1) {
    float chance = g_Game->park.stadiumIndex == 19 ? 1.0f : 0.2f;
    if (Random_Uniform(0) < chance) g_Ball.throwBackTimer = 1.0f;
  }
  Event_LogPoint(PLAY_EVENT_HOME_RUN, &g_Ball.position);
}

void Ball_AwardTwoBases() {
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = BALL_DEAD_BOUNCED_OUT;
  int normal = IsNormalGame();
  Flow_SetPlayEndDelay(normal ? 1 : 0);
  Runner_OnEvent(9);
  Announcer_OutOfPlayRemark();
  if (normal) HUD_CallTextShow(CALL_GROUND_RULE_DOUBLE, 4.5f);
}

void Ball_Fly(float dt) {
  dt = StepOr(dt);
  Vec3& p = g_Ball.position;
  Vec3& v = g_Ball.velocity;
  // Kept before the move, because the catch test, the bounce angle and the catch sound all need
  // the path of this step.
  g_Ball.previousPosition = p;
  if (!g_Ball.rolling) {
    float vy0 = v.y;
    v.y -= BALL_GRAVITY * dt;
    // Uses the upward speed from before gravity was applied, which makes the height exact for
    // constant gravity at any step length.
    p.y += vy0 * dt - 0.5f * BALL_GRAVITY * dt * dt;
  }
  p.x += v.x * dt;
  p.z += v.z * dt;

  Ball_CheckCatches();
  // A held ball skips friction and bounces, but the catch may have put out runners, so that is
  // checked on this same step.
  if (g_Ball.phase == BALL_HELD) {
    if (!g_Ball.foulBall) Ball_CheckPutOut();
    return;
  }

  if (g_Ball.thrownBack) {
    // Compares along the larger axis only: the ball shows again once it is nearer than the wall
    // point on that axis.
    int inside = p.x > p.z ? p.x < g_Ball.wallPoint.x : p.z < g_Ball.wallPoint.z;
    if (inside) g_BallShown = 1;
  }

  int infield = p.x > -3.0f && p.x < 140.0f && p.z > -3.0f && p.z < 140.0f;
  float e = infield ? g_Ball.infieldBounce : g_Ball.outfieldBounce;
  float f = infield ? g_Ball.infieldFriction : g_Ball.outfieldFriction;

  if (g_Ball.rolling) {
    // A rolling throw keeps its speed. Other balls lose dt * ff of it each step, so 0.02 s at
    // friction 0.5 leaves 99 percent; the floor at 0 stops a long step from reversing the ball.
    if (g_Ball.phase != BALL_THROWN) {
      float ff = g_Ball.badThrow ? f * BALL_BAD_THROW_FRICTION : f;
      float k = std::fmax(0.0f, 1.0f - dt * ff);
      v.x *= k;
      v.z *= k;
      if (v.x * v.x + v.z * v.z < BALL_STOP_SPEED_SQ) {
        v.x = 0.0f;
        v.z = 0.0f;
      }
    }
    return;
  }

  if (Game_IsDerby(g_Game) && g_Ball.phase == BALL_IN_FLIGHT)
    g_Derby.derbyDistance = std::sqrt(p.x * p.x + p.z * p.z);

  if (p.y > g_Ball.radius) {
    int watched = g_Ball.phase == BALL_IN_FLIGHT || g_Ball.phase == BALL_LOOSE ||
                  (g_Ball.phase == BALL_DEAD && g_Ball.deadReason == BALL_DEAD_FOUL);
    if (g_Ball.pastWallLine && g_Ball.visible && watched) {
      float gd = Math_GroundDistance(g_Ball.wallPoint, p);
      // The hidden area rises half a foot for each foot past the wall: 20 ft beyond a wall point 8
      // ft high, the ball vanishes below 18 ft.
      if (p.y < g_Ball.wallPoint.y + 0.5f * gd) {
        // Dropped out of sight behind the wall.
        HideAndStop();
        // A ball already dead just disappears. Otherwise a ball in flight past a fair wall point
        // is a home run, one that has bounced gives two bases, and the rest are foul.
        if (g_Ball.phase != BALL_DEAD) {
          GameStats_BallInPlayRemark();
          if (g_Ball.wallPoint.x > 0.0f && g_Ball.wallPoint.z > 0.0f && g_Ball.phase == BALL_IN_FLIGHT)
            Ball_AwardHomeRun(0);
          else if (g_Ball.phase == BALL_LOOSE)
            Ball_AwardTwoBases();
          else
            Ball_CallFoul();
        }
      }
    }
    return;
  }

  // Ground contact.
  g_Ball.touchedGround = 1;
  if (!g_Ball.rolling) FaceTravel();
  SetGroundSpin();
  Event_LogPoint(PLAY_EVENT_GROUND, &p);

  // First touch of the ground by a batted ball, the one place in this function where a bounce
  // decides fair or foul.
  if (g_Ball.phase == BALL_IN_FLIGHT) {
    // Loose is set before the ruling, since a foul or a home run then replaces it with dead.
    g_Ball.phase = BALL_LOOSE;
    // Judged by the landing predicted at contact, not where it came down.
    if (g_Ball.landingWind.x < 0.0f || g_Ball.landingWind.z < 0.0f) {
      Ball_CallFoul();
      if (g_Ball.pastWallLine) {
        HideAndStop();
      } else {
        FoulRollGuard();
        Umpire_SignalBattedBall();
        PlayAtBall(SOUND_GAME_LANDING);
      }
    } else {
      FairRollGuard();
      FairInPlay();
      if (g_Ball.pastWallLine) {
        Ball_AwardHomeRun(0);
        HideAndStop();
      } else {
        PlayAtBall(SOUND_GAME_LANDING);
        g_Derby.derbySwingResult = DERBY_IN_PARK;
      }
    }
    GameStats_BallInPlayRemark();
    if (Game_IsDerby(g_Game)) Flow_SetPlayEndDelay(0);
  } else if (g_Ball.phase == BALL_LOOSE && Ballpark_IsFair(p.x, p.y, p.z) && g_Ball.pastWallLine) {
    // The ball had already bounced or struck the wall and now comes down fair beyond the wall
    // line.
    Ball_AwardTwoBases();
    HideAndStop();
  }
  if (g_Ball.badThrow) e *= BALL_BAD_THROW_BOUNCE;

  // Bounce.
  float r = g_Ball.radius;
  // Mirrors the depth below the resting height upward: radius 0.12 and height 0.02 give 0.22.
  p.y = r - (p.y - r);
  Vec3 prev = g_Ball.previousPosition;
  float dx = p.x - prev.x, dy = p.y - prev.y, dz = p.z - prev.z;
  // Angle of the step from straight up: 90 is level and 180 is straight down. A level ball keeps
  // its full rebound, 135 keeps three quarters and a straight drop half.
  float a = std::atan2(std::sqrt(dx * dx + dz * dz), dy) / kDegToRad;
  float up = -v.y * e;
  v.y = up - (a - 90.0f) / 90.0f * 0.5f * up;
  // The speed that would carry the ball just to BALL_MAX_BOUNCE_HEIGHT from here, so a bounce
  // cannot rise higher. Above that height the cap is 0.
  float capSq = (BALL_MAX_BOUNCE_HEIGHT - p.y) * 2.0f * BALL_GRAVITY;
  float cap = capSq > 0.0f ? std::sqrt(capSq) : 0.0f;
  if (v.y > cap) v.y = cap;
  if (g_Ball.phase != BALL_THROWN) {
    v.x *= 1.0f - 0.05f * f;
    v.z *= 1.0f - 0.05f * f;
  }
  g_CatchPoint.insideWalls = 0;
  // A slow, low bounce turns into rolling, which ends vertical motion and sets the ball at its
  // resting height.
  if (v.y < 3.0f && p.y < v.y * dt + r + 4.0f) {
    g_Ball.rolling = 1;
    p.y = r;
    v.y = 0.0f;
  }
}

int Ball_HitWall() {
  PlayAtBall(SOUND_GAME_WALL);
  g_CatchPoint.insideWalls = 0;
  g_Ball.hitWall = 1;
  // Only a ball still in flight can win a home run off the pole; once it has bounced it is treated
  // as a wall hit.
  if (g_Ball.phase == BALL_IN_FLIGHT && Ballpark_PoleCheck()) {
    Ballpark_WallBounce(PARK_BOUNCE_SQUARE);
    Ball_AwardHomeRun(1);
    Umpire_SignalWallBall();
    Announcer_FlightCall(1, 1);
  } else {
    // Fair or foul is where the ball met the wall, judged on the step that
    // carried it there: the bounce sets it back inside square off the wall,
    // which beside a foul line can put a ball that struck the wall in foul
    // ground on the fair side of the line.
    const Vec3 struck = g_Ball.position;
    Ballpark_WallBounce(PARK_BOUNCE_WALL);
    GameStats_EndPitch();
    if (g_Ball.phase == BALL_IN_FLIGHT) {
      // A ball that was already loose skips this ruling and simply bounces off, since fair or foul
      // is settled.
      g_Ball.phase = BALL_LOOSE;
      if (!Ballpark_IsFair(struck.x, struck.y, struck.z)) {
        FoulLanding();
      } else {
        FairInPlay();
        g_Derby.derbySwingResult = DERBY_IN_PARK;
        if (Game_IsDerby(g_Game)) Flow_SetPlayEndDelay(0);
      }
    }
  }
  SetGroundSpin();
  return g_Ball.rolling;
}

void Ball_CheckCatches() {
  if (g_Ball.position.y >= 40.0f) return;
  if (g_Ball.phase == BALL_HELD || g_Ball.phase == BALL_THROWN) return;
  if (g_Ball.phase == BALL_DEAD && !g_Ball.foulBall) return;
  // Fielders are tried in index order and the first who reaches the ball ends the search, even
  // with a bobble, which may have changed the ball's speed.
  for (int i = 0; i < 9; i++) {
    int result = Ball_CatchTest(i);
    if (result == BALL_CATCH_MISSED) continue;
    if (result == BALL_CATCH_BOBBLED) {
      Replay_SetHighlight(3);
      HUD_CallTextShow(CALL_BOBBLE, 2.5f);
      return;
    }
    g_Ball.holder = i;
    int task = Actor_GetTask(i);
    if (g_Ball.phase == BALL_IN_FLIGHT) {
      // Slot 0 is out on a caught fly, unless an infield fly was called, so the same batter is not
      // put out twice.
      if (!g_Ball.infieldFlyCalled) Runner_Out(0, 7);
      static const int kLeaps[] = {TASK_JUMP, TASK_DIVE_FORWARD, TASK_DIVE};
      if (IsAnyOf(task, kLeaps, 3)) {
        Replay_SetHighlight(1);
        Event_LogActor(i, PLAY_EVENT_LEAPING_CATCH);
      }
      const Vec3& p = g_Ball.position;
      float dist = std::sqrt(p.x * p.x + p.z * p.z);
      float heading = Math_HeadingDeg(Vec3{0.0f, 0.0f, 0.0f}, p);
      // A catch more than 200 ft out and within 50 ft of the fence is marked as a highlight.
      if (dist > 200.0f && Ballpark_FenceDistance(heading) - dist < 50.0f) Replay_SetHighlight(0);
      // Read after the out above; with three outs there is no reason to make runners tag up.
      if (g_Game == nullptr || g_Game->outs < 3) {
        Runner_ForceTagUp();
        Runner_OnEvent(4);
      }
    } else if (!g_Ball.foulBall) {
      static const int kGroundPlays[] = {TASK_JUMP, TASK_DIVE_FORWARD, TASK_DIVE_FORWARD_UP,
                                         TASK_DIVE, TASK_DIVE_UP, TASK_STAY_DOWN};
      if (IsAnyOf(task, kGroundPlays, 6)) {
        Replay_SetHighlight(2);
        Event_LogActor(i, PLAY_EVENT_DIVING_STOP);
      }
    }
    // Comes last because it changes the phase, which the branches above use to tell a caught fly
    // from a ground ball.
    Ball_Catch(i);
    return;
  }
}

int Ball_CatchTest(int i) {
  if (i < 0 || i >= ACTOR_COUNT) return BALL_CATCH_MISSED;
  // Keeps the fielder who last held the ball from catching it again at once.
  if (g_Ball.holder == i) return BALL_CATCH_MISSED;
  if (!Fielder_PlayTimerPast(i, 0.6f) && !g_Ball.foulBall) return BALL_CATCH_MISSED;

  int task = Actor_GetTask(i);
  int dive = task == TASK_DIVE_FORWARD || task == TASK_DIVE;
  float radius = CatchRadius();
  // The glove is ahead of the body along the fielder's heading: 1.5 ft in a dive, otherwise half
  // the catch radius.
  float r = dive ? 1.5f : 0.5f * radius;
  const Vec3* fp = Actor_GetPos(i);
  if (fp == nullptr) return BALL_CATCH_MISSED;
  float h = Actor_GetHeading(i) * kDegToRad;
  Vec3 g{fp->x + r * std::sin(h), fp->y, fp->z + r * std::cos(h)};

  // The point of this step's path nearest the glove, on the ground.
  Vec3 prev = g_Ball.previousPosition;
  Vec3 cur = g_Ball.position;
  Vec3 b = cur;
  float sx = cur.x - prev.x, sz = cur.z - prev.z;
  float len = std::sqrt(sx * sx + sz * sz);
  // A fast ball can pass the glove between two steps, so the path is searched, not just its end.
  // Moving from x 0 to 4 past a glove at x 3 gives s 3 and u 0.75, and the height is taken three
  // quarters of the way along. Moves under 1 ft use the end point.
  if (len >= 1.0f) {
    float s = ((g.x - prev.x) * sx + (g.z - prev.z) * sz) / len;
    if (s <= 0.0f) {
      b = prev;
    } else if (s < len) {
      float u = s / len;
      b = Vec3{prev.x + sx * u, prev.y + (cur.y - prev.y) * u, prev.z + sz * u};
    }
  }

  float reach = radius;
  if (dive) {
    if (b.y > 3.5f) return BALL_CATCH_MISSED;
  } else if (task == TASK_JUMP) {
    float above = b.y - g.y;
    float d = std::sqrt((b.x - g.x) * (b.x - g.x) + (b.z - g.z) * (b.z - g.z));
    Debug_Print("player base %f, ball %f, distance %f, radius %f\n", g.y, b.y, d, radius);
    // A jump reaches only balls 3 to 7 ft above the fielder's feet, and within half the usual
    // radius.
    if (above < 3.0f || above > 7.0f) return BALL_CATCH_MISSED;
    reach = 0.5f * radius;
  } else if (b.y > 7.0f) {
    return BALL_CATCH_MISSED;
  }
  float dx = b.x - g.x, dz = b.z - g.z;
  if (dx * dx + dz * dz > reach * reach) return BALL_CATCH_MISSED;
  // Asked only once the ball is in reach, because the test takes random numbers and can knock the
  // ball away.
  return Ball_FieldingErrorTest(i) == 1 ? BALL_CATCH_BOBBLED : BALL_CATCH_CAUGHT;
}

int Ball_FieldingErrorTest(int i) {
  PlayerRecord* player = Actor_GetPlayer(i);
  float now = g_Clock.gameTime;
  // A fielder still recovering from a bobble fails again without changing the ball's path.
  if (player != nullptr && player->busyUntil > now) return 1;

  float rating = player != nullptr ? player->gameDefense[1] : 1.0f;
  if (!(rating >= 0.0f)) rating = 0.0f;  // also a NaN rating
  if (rating > 1.0f) rating = 1.0f;
  float factor = g_Game != nullptr ? g_Game->errorFactor : 0.0f;
  float draw = (float)Random_Uniform(0);
  const Vec3& v = g_Ball.velocity;
  int errorsOn = g_Game != nullptr && g_Game->errorsOn;
  // A rating of 1 makes no errors. With rating 0.81 and factor 0.5 the chance is (1 - 0.9) * 0.5 =
  // 0.05. Without a game the factor is 0.
  if (!(draw < (1.0f - std::sqrt(rating)) * factor)) return 0;
  // From here on, each test spares the fielder: 0.8 s or more since he was assigned, a ball
  // already fielded or misplayed, a slow ball, errors switched off, or a foul.
  if (!(Fielder_TimeSinceAssign(i) < 0.8f)) return 0;
  if (g_Ball.fielded || g_Ball.errorKind != BALL_ERROR_NONE) return 0;
  if (std::fabs(v.x) + std::fabs(v.z) < 10.0f) return 0;
  if (!errorsOn || g_Ball.foulBall) return 0;

  // The bobble: the ball squirts off at a random heading.
  g_Ball.deflected = 1;
  if (player != nullptr) player->busyUntil = now + BALL_BOBBLE_BUSY;
  float speed = HorizontalSpeed();
  float heading = 360.0f * (float)Random_Uniform(0) * kDegToRad;
  // Between 5 and 30 percent of the old speed: 60 ft/s becomes 3 to 18. The speed is read before
  // the velocity is overwritten, and the vertical part is left alone.
  float off = (0.05f + 0.25f * (float)Random_Uniform(0)) * speed;
  g_Ball.velocity.x = std::sin(heading) * off;
  g_Ball.velocity.z = std::cos(heading) * off;

  int task = Actor_GetTask(i);
  // A ball dropped while jumping or diving still squirts off but is not charged as an error.
  if (task != TASK_JUMP && task != TASK_DIVE && task != TASK_DIVE_FORWARD) {
    GameStats_NoteMisplay(player);
    g_Ball.errorKind = BALL_ERROR_FIELDING;
    const Vec3& p = g_Ball.position;
    if (g_Ball.phase == BALL_IN_FLIGHT)
      g_Ball.errorCategory = (p.x < 0.0f || p.z < 0.0f) ? 3 : 0;
    else
      g_Ball.errorCategory = (i >= 6 && i <= 8) ? 1 : 2;
    g_Ball.errorEvent = 30;
    g_Ball.errorActor = i;
  }
  Fielder_PickUp(i);
  return 1;
}

void Ball_Catch(int i) {
  if (i < 0 || i >= ACTOR_COUNT) return;
  // Read before the phase is overwritten; the pose, the log and the play event below depend on it.
  int inFlight = g_Ball.phase == BALL_IN_FLIGHT;
  // A foul ball keeps its phase, so a caught foul is not treated as a ball in play.
  if (!g_Ball.foulBall) g_Ball.phase = BALL_HELD;
  g_Ball.visible = 0;
  g_Ball.sizeLevel = 1;
  g_Ball.released = 0;
  g_Ball.fielded = 1;
  g_Ball.holder = i;
  g_CatchPoint.insideWalls = 0;
  if (g_Ball.pickoffInProgress) Actor_SetActive(ACTOR_BATTER, 0);
  g_Ball.pickoffInProgress = 0;
  if (!g_Ball.foulBall) Flow_SetPlayEndDelay(0);

  static const int kCatching[] = {TASK_CATCH_LOW, TASK_CATCH_CHEST, TASK_CATCH_HIGH, TASK_PREP_BASE,
                                  TASK_CATCH_BASE, TASK_DIVE_FORWARD, TASK_DIVE_FORWARD_UP, TASK_DIVE,
                                  TASK_DIVE_UP, TASK_JUMP};
  // A fielder already in a catching, diving or jumping task keeps it. Otherwise the height before
  // this step picks the pose: 2 ft is low, 4 ft chest and 6 ft high.
  if (!IsAnyOf(Actor_GetTask(i), kCatching, 10)) {
    float y = g_Ball.previousPosition.y;
    int task = y < 2.5f ? TASK_CATCH_LOW : (y < 6.0f ? TASK_CATCH_CHEST : TASK_CATCH_HIGH);
    Actor_SetNextTask(i, task, 0.0f);
    if (inFlight) Actor_FaceHomePlate(i);
  }
  Fielder_CatchAttempt(i);

  PlayerRecord* player = Actor_GetPlayer(i);
  if (inFlight) {
    GameLog_AddEvent(EV_FLY_OUT, 0, player);
    Event_LogActor(i, PLAY_EVENT_FLY_CAUGHT);
  } else {
    GameLog_AddEvent(EV_FIELDER_TAKES_BALL, 0, player);
    Event_LogActor(i, PLAY_EVENT_BALL_TAKEN);
  }
  if (g_Ball.badThrow) Announcer_HangTimeRemark();

  float dt = g_Clock.frameStep;
  // Distance over the step gives ft/s, and 0.6818182 turns that into miles per hour. A zero step
  // gives 0 and so no sound.
  float s = dt > 0.0f ? Vec3_Distance(&g_Ball.previousPosition, &g_Ball.position) / dt * 0.6818182f : 0.0f;
  // Each mile per hour below 100 lowers the volume by 10: 40 gives -600. It applies to the soft
  // sound, played above 5 and below 60; from 60 up the hard one is used.
  int volume = s > 100.0f ? 0 : (int)(-10.0f * (100.0f - s));
  Audio_SetVolume(SOUND_TABLE_GAME_SFX, SOUND_GAME_CATCH_SOFT, volume);
  if (s > 5.0f && s < 60.0f)
    PlayAtBall(SOUND_GAME_CATCH_SOFT);
  else if (s >= 60.0f)
    PlayAtBall(SOUND_GAME_CATCH_HARD);
}

int Ball_CheckPutOut() {
  if (g_Game == nullptr || g_Game->playState != PS_PITCH) return 0;
  int holder = g_Ball.holder;
  if (holder < 0 || holder >= ACTOR_COUNT) return 0;
  int outs = 0;
  int b = Actor_BaseAt(holder);
  PlayerRecord* holderPlayer = Actor_GetPlayer(holder);

  if (b > 0) {
    for (int slot = 0; slot < RUNNER_SLOTS; slot++) {
      RunnerRecord& r = g_Runners[slot];
      int actor = slot + ACTOR_BATTER;
      // A force needs the runner to be due at this very base and not there yet.
      if (!r.active || r.forcedBase != b || Actor_BaseAt(actor) == b) continue;
      Runner_Out(slot, 16);
      Flow_SetPlayEndDelay(0);
      GameSound_OutReaction(holder, slot);
      GameLog_AddEvent(EV_FORCE_OR_THROW_OUT, b, holderPlayer, Runner_GetPlayer(slot));
      outs++;
    }
  }

  const Vec3* hp = Actor_GetPos(holder);
  // Tags are tried after forces, and neither loop stops at the first out, so one catch can retire
  // several runners.
  for (int slot = 0; slot < RUNNER_SLOTS && hp != nullptr; slot++) {
    RunnerRecord& r = g_Runners[slot];
    int actor = slot + ACTOR_BATTER;
    if (!r.active || Actor_BaseAt(actor) != 0) continue;
    const Vec3* rp = Actor_GetPos(actor);
    if (rp == nullptr) continue;
    int task = Actor_GetTask(actor);
    // A sliding runner can be tagged from 7.2 ft, others from 3 ft; a runner on a base is skipped
    // above.
    float reach = (task == TASK_SLIDE_FEET || task == TASK_SLIDE_HEAD) ? 7.2f : 3.0f;
    if (Math_GroundDistanceSq(*hp, *rp) > reach * reach) continue;
    Fielder_TagRunner(holder, actor);
    Runner_Out(slot, 15);
    Actor_SetAnchorToPos(actor);
    Flow_SetPlayEndDelay(0);
    GameSound_OutReaction(holder, slot);
    // With no batted ball, a pitch that has not reached the catcher and no wild pitch or passed
    // ball, the tag is logged as a pick-off at the base nearest the holder.
    int duringPlay = !g_Ball.battedBall && !g_Ball.reachedCatcher &&
                     g_Ball.errorKind != BALL_ERROR_WILD_PITCH && g_Ball.errorKind != BALL_ERROR_PASSED_BALL;
    if (duringPlay)
      GameLog_AddEvent(EV_PICKED_OFF, Defense_NearestBase(hp), holderPlayer, Runner_GetPlayer(slot));
    else
      GameLog_AddEvent(EV_TAG_OUT, 0, holderPlayer, Runner_GetPlayer(slot));
    outs++;
  }
  return outs > 0 ? 1 : 0;
}
