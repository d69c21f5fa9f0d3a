// Every frame of a ball in play (fly balls and ground balls, jumps and
// dives), the catch and the pick-up, a ball that gets loose again, the
// human's switch of the chase, and the roll of wild pitches and passed balls.
#include <cmath>

#include "ai/fielder.h"
#include "ai/fielder_internal.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "announcer/api/game_sound.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "league/player.h"

using namespace fielder;

namespace {

// The pitcher carries a one-second handicap, so he wins FastestToAim only when he beats the others
// by more than that. The same handicap applies when he is the carrier being compared with a
// quicker man.
float TimeToAim(int f) {
  float t = Actor_TimeToReach(f, g_FielderAi.aimX, g_FielderAi.aimZ);
  if (f == ACTOR_PITCHER) t += 1.0f;
  return t;
}

// The strict comparison gives a tie to the lower index. The time includes the pitcher's extra
// second, and Fielder_UpdateFlyBall relies on it to decide whether the catch is still on.
int FastestToAim(float* time) {
  int fastest = -1;
  float best = 1e30f;
  for (int f = 0; f < FIELDER_COUNT; f++) {
    float t = TimeToAim(f);
    if (t < best) {
      best = t;
      fastest = f;
    }
  }
  if (time) *time = best;
  return fastest;
}

// Each axis is tested by itself, so this is a square of tolerance, not a circle. Callers use it to
// leave an assignment alone while its point drifts by a foot or less.
int Off(const FielderAssignment& a, float x, float z, float tol) {
  return std::fabs(a.x - x) > tol || std::fabs(a.z - z) > tol;
}

// Fielders who are not ready keep their heading, since turning a man in mid-run would spoil his
// run.
void FaceCarrierIfReady(int carrier) {
  if (!ValidFielder(carrier)) return;
  Vec3 cp = Pos(carrier);
  for (int f = 0; f < FIELDER_COUNT; f++)
    if (f != carrier && Fielder_IsReady(f)) Fielder_Face(f, Heading(Pos(f), cp));
}

float FallTime() {
  float y = g_Ball.position.y, vy = g_Ball.velocity.y;
  float arg = 64.4f * y + vy * vy;
  if (arg < 0.0f) arg = 0.0f;
  return (std::sqrt(arg) + vy) * 0.0310559f;
}

// The carrier's jump or dive at a fly ball.
void TryFlyBallLeap(int c, float fall) {
  const BallState& b = g_Ball;
  float R = CatchRadius();
  Vec3 cp = Pos(c);
  float speed = BallGroundSpeed();
  // The time to the closest approach divides by this speed, so a ball moving straight up or down
  // ends the attempt here.
  if (!(speed > 0.001f)) return;
  float velHeading = Math_HeadingDeg(Vec3{0.0f, 0.0f, 0.0f}, Vec3{b.velocity.x, 0.0f, b.velocity.z});
  // Angle between the ball's direction of travel and the line from ball to carrier. Its sine gives
  // how far the ball passes to his side, its cosine how far it still has to travel; once the ball
  // is past him the cosine turns negative, and so does tau.
  float a = HeadingDiff(Heading(b.position, cp), velHeading) * kDegToRad;
  float D = Dist(b.position, cp);
  float lateral = std::fabs(std::sin(a)) * D;
  float tau = std::cos(a) * D / speed;
  // Height of the ball when it is level with him. With D = 20, a = 0 and speed 50, tau is 0.4; a
  // ball at 15 ft falling at 10 ft/s is then at 15 - 4 - 2.576, about 8.4 ft, which is in the
  // jump's band of 6 to 10.
  float hp = -16.1f * tau * tau + b.velocity.y * tau + b.position.y;
  float toAim = DistXZ(cp.x, cp.z, g_FielderAi.aimX, g_FielderAi.aimZ);
  // A jump is for a ball passing over him on its way to a far landing point. Within two catch
  // radii of the aim point he stays on his feet and waits for it.
  if (lateral <= R + 1.0f && tau >= 0.2f && tau <= 0.6f && hp > 6.0f && hp <= 10.0f && toAim > 2.0f * R) {
    Fielder_Face(c, Heading(cp, b.position));
    Actor_StartTask(c, TASK_JUMP, cp.x, cp.z, FACING_NONE, 0.0f);
    return;
  }
  float t = TimeToAim(c);
  float toTarget = Fielder_DistanceToTarget(c);
  // A dive needs him to be late on foot, but by less than a second, with the aim point beyond his
  // catch radius and at most 15 ft off.
  if (t > fall && t < fall + 1.0f && hp <= 6.0f && c != ACTOR_PITCHER && toTarget > R && toTarget <= 15.0f) {
    float heading = Actor_GetHeading(c);
    float ax = g_FielderAi.aimX, az = g_FielderAi.aimZ;
    int task = TASK_DIVE;
    // Headings from 180 to 270 point toward smaller x and z, so he is running in. The draw comes
    // after the heading test and short-circuits with it; moving it would change how many numbers
    // are taken from the game stream.
    if (heading >= 180.0f && heading <= 270.0f && U() < 0.6f && Actor_GetTask(c) == TASK_FIELDER_RUN &&
        Ballpark_WallAhead(ax, 0.0f, az, heading) == 1)
      task = TASK_DIVE_FORWARD;
    Fielder_Face(c, Heading(cp, Ground(ax, az)));
    Actor_StartTask(c, task, ax, az, FACING_NONE, 0.0f);
  }
}

}  // namespace

void Fielder_UpdateFlyBall() {
  FielderAiState& s = g_FielderAi;
  const BallState& b = g_Ball;
  // The aim point is refreshed late, once the ball is coming down below 75 ft. Until then everyone
  // runs to the point set earlier.
  if (b.position.y < 75.0f && b.velocity.y < 0.0f) {
    s.aimX = s.ballTarget.x;
    s.aimZ = s.ballTarget.z;
  }

  static MathHeadingMemo landingMemo{};
  float landingBearing = Math_HeadingDegKept(&landingMemo, Vec3{0.0f, 0.0f, 0.0f}, b.landingWind);
  for (int f = 0; f < FIELDER_COUNT; f++) {
    const FielderAssignment& a = s.assignments[f];
    if (a.kind == FIELDER_KIND_FIELD || a.kind == FIELDER_KIND_BACKUP) {
      if (Off(a, s.aimX, s.aimZ, 1.0f)) Fielder_Assign(f, s.aimX, s.aimZ, a.kind);
    } else if (a.kind == FIELDER_KIND_DEEP_BACKUP) {
      // The deep backup stands a fifth farther from home on the same line: an aim point of (200,
      // 250) puts him at (240, 300).
      float px = 1.2f * s.aimX, pz = 1.2f * s.aimZ;
      float ix = 0.0f, iz = 0.0f;
      Fielder_InterceptPoint(f, &ix, &iz, nullptr, nullptr);
      float bearing = Math_HeadingDeg(Vec3{0.0f, 0.0f, 0.0f}, Pos(f));
      // His own intercept replaces that spot when it lies beyond it on either axis and he is at
      // least 2 degrees (0.0349 rad) off the landing point's bearing as seen from home.
      if ((ix > px || iz > pz) && std::fabs(HeadingDiff(bearing, landingBearing)) * kDegToRad >= 0.034906585f) {
        px = ix;
        pz = iz;
      }
      if (Off(a, px, pz, 1.0f)) Fielder_Assign(f, px, pz, FIELDER_KIND_DEEP_BACKUP);
    }
  }
  Fielder_SetCutoff(s.coverFielder);

  int c = s.ballCarrier;
  float fastestTime = 0.0f;
  int fastest = FastestToAim(&fastestTime);
  // A man more than half a second quicker joins as a backup while the carrier keeps the ball.
  // After a human switch this is skipped.
  if (ValidFielder(c) && fastest >= 0 && fastest != c && fastestTime < TimeToAim(c) - 0.5f && !s.humanSwitched &&
      Fielder_IsFree(c))
    Fielder_Assign(fastest, s.aimX, s.aimZ, FIELDER_KIND_BACKUP);

  float fall = FallTime();
  // How late the quickest man may be before the catch is given up. With 2 s of fall left, a
  // computer side gives up at 2.5 s and a human side at 3.5 s.
  float limit = fall + (s.computerFields ? 0.5f : 1.5f);
  if (fastestTime >= limit || b.touchedGround) {
    s.playResult = 3;
    // The old carrier is made a backup before the carrier is cleared and the chase starts afresh.
    // The return matters because c still holds the old carrier's index.
    if (ValidFielder(c)) Fielder_Assign(c, s.aimX, s.aimZ, FIELDER_KIND_BACKUP);
    s.ballCarrier = -1;
    Fielder_StartOutfieldChase();
    return;
  }
  if (!ValidFielder(c)) return;

  FaceCarrierIfReady(c);
  float R = CatchRadius();
  Vec3 cp = Pos(c);
  // The carrier is set under the ball. Men with no role, backups and returning men whose targets
  // crowd him are moved off by two catch radii on both axes; those with other roles keep their
  // places.
  if (Fielder_IsReady(c) && Fielder_DistanceToTarget(c) <= R - 1.0f && Fielder_IsFree(c)) {
    for (int f = 0; f < FIELDER_COUNT; f++) {
      if (f == c) continue;
      const FielderAssignment& a = s.assignments[f];
      if (a.kind != FIELDER_KIND_NONE && a.kind != FIELDER_KIND_BACKUP && a.kind != FIELDER_KIND_DEEP_BACKUP &&
          a.kind != FIELDER_KIND_RETURN)
        continue;
      if (DistXZ(a.x, a.z, cp.x, cp.z) <= 2.0f * R)
        Fielder_Assign(f, a.x + 2.0f * R, a.z + 2.0f * R, FIELDER_KIND_DEEP_BACKUP);
    }
    if (Dist(cp, b.position) > 50.0f) {
      Fielder_Face(c, Heading(cp, Ground(0.0f, 0.0f)));
    } else {
      Fielder_Face(c, Heading(cp, b.position));
      // The stance is queued once; the check keeps later frames from queuing it again while it is
      // still pending.
      if (Actor_GetNextTask(c) != TASK_PREP_HIGH) Actor_SetNextTask(c, TASK_PREP_HIGH, 0.0f);
    }
  }
  // The 0.6 s wait equals the reaction time that ReactionExtra charges everyone but the catcher.
  if (s.computerFields && Fielder_IsFree(c) && s.playTimer > 0.6f) TryFlyBallLeap(c, fall);
}

// The carrier's point is settled first, because the backups, the handover to an outfielder and the
// dive all depend on whether he can reach the ball.
void Fielder_UpdateGroundBall() {
  FielderAiState& s = g_FielderAi;
  const BallState& b = g_Ball;
  int c = s.ballCarrier;
  int carrierReach = 0;
  if (ValidFielder(c)) Fielder_InterceptPoint(c, nullptr, nullptr, nullptr, &carrierReach);

  if (b.badThrow) {
    // A bad throw is chased a quarter second ahead: a ball at x = 100 moving at 40 ft/s sends him
    // to x = 110.
    if (ValidFielder(c))
      Fielder_Assign(c, b.position.x + 0.25f * b.velocity.x, b.position.z + 0.25f * b.velocity.z,
                     FIELDER_KIND_FIELD);
  } else {
    float px = 0.0f, pz = 0.0f, pt = 0.0f;
    // The stored path point is offered for keeping when it belongs to this same carrier. Falling
    // back to the four-line solver clears pathFielder, so an old point is not taken up again
    // later.
    if (ValidFielder(c) && IsOutfielder(c) &&
        Fielder_PathIntercept(c, s.pathFielder == c, s.pathX, s.pathZ, &px, &pz, &pt)) {
      // An outfielder who gets in front of the ball keeps to his point
      // while it still does: picked again each frame from the four lines,
      // he would give up a point ahead for one behind the ball and chase it.
      s.pathFielder = c;
      s.pathX = px;
      s.pathZ = pz;
      // Fielder_PathIntercept succeeds only for a point he reaches before the ball, so success
      // itself counts as reach.
      carrierReach = 1;
      if (Off(s.assignments[c], px, pz, 1.0f)) Fielder_Assign(c, px, pz, FIELDER_KIND_FIELD);
    } else if (ValidFielder(c)) {
      s.pathFielder = -1;
      Fielder_InterceptPoint(c, &px, &pz, &pt, &carrierReach);
      const FielderAssignment& a = s.assignments[c];
      if (Off(a, px, pz, 1.0f)) {
        Vec3 cp = Pos(c);
        float ballFromHome = DistXZ(b.position.x, b.position.z, 0.0f, 0.0f);
        // The ball is about to get by him or already has: he is at most 10 ft farther from home
        // than it is. At 300 ft with the ball at 295 he turns and runs to the fence on the ball's
        // bearing.
        if (IsOutfielder(c) && !carrierReach && DistXZ(cp.x, cp.z, 0.0f, 0.0f) <= ballFromHome + 10.0f) {
          float h = Math_HeadingDeg(Vec3{0.0f, 0.0f, 0.0f}, b.position);
          float d = Ballpark_FenceDistance(h);
          if (!std::isfinite(d)) d = 0.0f;
          Fielder_Assign(c, d * SinDeg(h), d * CosDeg(h), FIELDER_KIND_FIELD);
        } else {
          float sh = SinClean(b.curveEndHeading), ch = CosClean(b.curveEndHeading);
          // A negative product means the intercept lies short of the aim point along the ball's
          // heading on that axis. The clean sine and cosine turn a tiny component into 0, so an
          // axis the ball hardly moves along cannot trigger this. While the ball is in the air he
          // then goes to the aim point.
          int behindAim = (px - s.aimX) * sh < 0.0f || (pz - s.aimZ) * ch < 0.0f;
          if (!b.touchedGround && behindAim) Fielder_Assign(c, s.aimX, s.aimZ, FIELDER_KIND_FIELD);
          else Fielder_Assign(c, px, pz, FIELDER_KIND_FIELD);
        }
      }
    }
    Fielder_SetCutoff(s.coverFielder);
  }

  float R = CatchRadius();
  // A carrier standing ready short of the point he was sent to goes there
  // again: his run can end where the ball was to pass, or give way to a
  // stance, while the ball comes to rest elsewhere, and a ball at rest never
  // moves his point again.
  if (ValidFielder(c) && !b.badThrow && Fielder_IsReady(c) && Fielder_IsFree(c) &&
      Fielder_DistanceToTarget(c) > R) {
    const FielderAssignment a = s.assignments[c];
    Fielder_Assign(c, a.x, a.z, FIELDER_KIND_FIELD);
  }
  Vec3 cp = ValidFielder(c) ? Pos(c) : Vec3{0.0f, 0.0f, 0.0f};
  float ballFromHome = DistXZ(b.position.x, b.position.z, 0.0f, 0.0f);
  int cutoffMade = 0;
  for (int i = 0; i < FIELDER_COUNT; i++) {
    if (i == c) continue;
    const FielderAssignment& a = s.assignments[i];
    // A man close to a target that falls within the carrier's catch radius stops, so that two
    // fielders do not end up on one spot.
    if (ValidFielder(c) && Fielder_DistanceToTarget(i) <= 25.0f && DistXZ(a.x, a.z, cp.x, cp.z) <= R) {
      StopAt(i);
      continue;
    }
    if (a.kind != FIELDER_KIND_BACKUP && a.kind != FIELDER_KIND_DEEP_BACKUP) continue;
    float ix = 0.0f, iz = 0.0f, it = 0.0f;
    int ir = 0;
    Fielder_InterceptPoint(i, &ix, &iz, &it, &ir);
    if (b.badThrow) {
      Fielder_Assign(i, ix, iz, FIELDER_KIND_BACKUP);
      continue;
    }
    Vec3 ip = Pos(i);
    // This backup can no longer help: the carrier makes the play, he does not, and the ball is
    // over 20 ft farther from home than he is. Fielder 3 or 5 may become the cutoff instead, at
    // most one of them per frame and not while the other holds that role.
    if (carrierReach && !ir && a.kind == FIELDER_KIND_BACKUP &&
        ballFromHome > DistXZ(ip.x, ip.z, 0.0f, 0.0f) + 20.0f) {
      int madeCutoff = 0;
      if ((i == 3 || i == 5) && !cutoffMade) {
        int other = i == 3 ? 5 : 3;
        if (Kind(other) != FIELDER_KIND_CUTOFF) {
          Fielder_SetCutoff(i);
          cutoffMade = madeCutoff = 1;
        }
      }
      Fielder_AssignCovers();
      if (!madeCutoff) StopAt(i);
      continue;
    }
    if (!Off(a, ix, iz, 1.0f)) continue;
    // Before the ball lands, a point more than a foot short of the aim point on either axis is
    // replaced by the aim point.
    if (!b.touchedGround && (ix + 1.0f < s.aimX || iz + 1.0f < s.aimZ))
      Fielder_Assign(i, s.aimX, s.aimZ, a.kind);
    else
      Fielder_Assign(i, ix, iz, a.kind);
  }

  // An infielder or pitcher who cannot reach a ball that has gone deep hands it over to one of
  // fielders 6 to 8.
  if (!b.badThrow && ValidFielder(c) && !carrierReach) {
    int infielder = c >= 1 && c <= 5 && (b.position.x > 160.0f || b.position.z > 160.0f);
    int pitcher = c == ACTOR_PITCHER && (b.position.x > 100.0f || b.position.z > 100.0f);
    if (infielder || pitcher) {
      float ct = 0.0f;
      int cr = 0;
      Fielder_InterceptPoint(c, nullptr, nullptr, &ct, &cr);
      int pick = -1;
      // The search starts from the carrier's own time and reach, so the ball changes hands only
      // for a better intercept. Reach outranks time: 4 s with reach beats 2 s without.
      float px = 0.0f, pz = 0.0f, pt = ct;
      int pr = cr;
      for (int f = 6; f <= 8; f++) {
        float x = 0.0f, z = 0.0f, t = 0.0f;
        int r = 0;
        Fielder_InterceptPoint(f, &x, &z, &t, &r);
        if (Fielder_BetterIntercept(t, r, pt, pr)) {
          pick = f;
          px = x;
          pz = z;
          pt = t;
          pr = r;
        }
      }
      if (pick >= 0) {
        int old = c;
        SetCarrier(pick);
        Fielder_Assign(pick, px, pz, FIELDER_KIND_FIELD);
        Fielder_Assign(old, s.assignments[old].x, s.assignments[old].z, FIELDER_KIND_BACKUP);
        // The local carrier, position and reach follow the handover, since the facing, stance and
        // dive steps below use them.
        c = pick;
        cp = Pos(c);
        carrierReach = pr;
      }
    }
  }

  if (!ValidFielder(c)) return;
  FaceCarrierIfReady(c);
  // Covers stop once the carrier is on his target, but the throw's receiver is left to finish his
  // run.
  if (Fielder_DistanceToTarget(c) == 0.0f) {
    for (int f = 0; f < FIELDER_COUNT; f++)
      if (f != c && f != s.throwReceiver && Kind(f) == FIELDER_KIND_COVER) StopAt(f);
  }
  if (b.badThrow) return;
  if (Fielder_IsReady(c) && Fielder_DistanceToTarget(c) <= R) {
    Fielder_Face(c, Heading(cp, Ground(0.0f, 0.0f)));
    if (Dist(cp, b.position) <= 10.0f && Fielder_IsFree(c)) {
      Fielder_Face(c, Heading(cp, b.position));
      if (Actor_GetNextTask(c) != TASK_PREP_LOW) Actor_SetNextTask(c, TASK_PREP_LOW, 0.0f);
    }
  }
  // Fielders 6 to 8 do not dive at ground balls here.
  if (s.computerFields && c <= 5) Fielder_TryDive(carrierReach);
}

int Fielder_TryDive(int reachable) {
  FielderAiState& s = g_FielderAi;
  int c = s.ballCarrier;
  if (!s.computerFields || reachable || !ValidFielder(c) || !Fielder_IsFree(c)) return 0;
  if (!(s.playTimer > 0.6f) || !(BallGroundSpeed() > 35.0f)) return 0;
  const Vec3& bp = g_Ball.position;
  const Vec3& bv = g_Ball.velocity;
  // Ball and carrier are both projected 0.6 s ahead on the ground. A ball at (50, 60) moving (50,
  // 40) will be at (80, 84); a man standing at (86, 76) is then 10 ft away and dives if the catch
  // radius is smaller than that.
  Vec3 B = Ground(bp.x + 0.6f * bv.x, bp.z + 0.6f * bv.z);
  Vec3 cp = Pos(c);
  const Vec3* cv = Actor_GetVelocity(c);
  Vec3 P = Ground(cp.x + 0.6f * (cv ? cv->x : 0.0f), cp.z + 0.6f * (cv ? cv->z : 0.0f));
  float gap = Dist(B, P);
  float R = CatchRadius();
  if (!(gap > R && gap < 16.5f)) return 0;
  // If he will be farther from home than the ball, it is still in front of him and he keeps to his
  // feet.
  if (!(DistXZ(P.x, P.z, 0.0f, 0.0f) <= DistXZ(B.x, B.z, 0.0f, 0.0f))) return 0;
  Fielder_Face(c, Heading(cp, B));
  Actor_StartTask(c, TASK_DIVE, B.x, B.z, FACING_NONE, 0.0f);
  return 1;
}

// ---------------------------------------------------------------------------

void Fielder_CatchAttempt(int f) {
  if (!ValidFielder(f)) return;
  FielderAiState& s = g_FielderAi;
  s.state = FIELDER_STATE_FIELDED;
  if (f != s.ballCarrier) {
    int old = s.ballCarrier;
    SetCarrier(f);
    // The kind is set directly, without Fielder_Assign, so the new carrier is not sent to another
    // point in the middle of his catch.
    s.assignments[f].kind = FIELDER_KIND_FIELD;
    if (ValidFielder(old)) StopAt(old);
  }
  for (int i = 0; i < FIELDER_COUNT; i++) {
    int k = Kind(i);
    if (i != f && (k == FIELDER_KIND_BACKUP || k == FIELDER_KIND_DEEP_BACKUP)) StopAt(i);
  }
  s.throwReceiver = -1;

  int task = Actor_GetTask(f);
  int leaping = task == TASK_DIVE_FORWARD || task == TASK_DIVE_FORWARD_UP || task == TASK_DIVE ||
                task == TASK_DIVE_UP || task == TASK_JUMP;
  int base = Actor_BaseAt(f);
  // On a base with a fair ball he may go straight into a tag. A leaping fielder is left to finish
  // his move.
  if (!g_Ball.foulBall && base > 0 && !leaping) {
    int tagged = 0;
    for (int slot = 0; slot < RUNNER_SLOTS; slot++) {
      const RunnerRecord& r = g_Runners[slot];
      // A forced runner is put out by the base alone, so the tag is for unforced runners diving or
      // sliding into this base.
      if (!r.active || r.forcedBase != 0 || r.nextBase != base) continue;
      int rt = Actor_GetTask(r.actor);
      if (rt != TASK_DIVE_BACK && rt != TASK_SLIDE_FEET && rt != TASK_SLIDE_HEAD && rt != TASK_UP_FROM_HEAD_SLIDE)
        continue;
      Actor_SetHeading(f, Heading(Pos(f), *Actor_GetPos(r.actor)));
      Actor_SetNextTask(f, TASK_TAG_BASE, 0.0f);
      tagged = 1;
    }
    // Returning here keeps the step below from replacing the queued tag.
    if (tagged) return;
  }
  if (task == TASK_PREP_LOW || task == TASK_PREP_CHEST || task == TASK_PREP_HIGH || task == TASK_PREP_BASE)
    Actor_SetNextTask(f, task + 1, 0.0f);
}

void Fielder_PickUp(int f) {
  FielderAiState& s = g_FielderAi;
  s.playResult = 10;
  int valid = ValidFielder(f);
  if (valid) {
    int task = Actor_GetTask(f);
    // A dive or jump under way is left to run its course without a pick-up queued behind it.
    if (task != TASK_DIVE && task != TASK_JUMP) Actor_SetNextTask(f, TASK_PICK_UP, 0.0f);
  }
  for (int i = 0; i < FIELDER_COUNT; i++)
    if (Kind(i) == FIELDER_KIND_COVER) StopAt(i);

  const Vec3& bp = g_Ball.position;
  const Vec3& bv = g_Ball.velocity;
  // A slow ball, or one moving back on either axis, goes to whoever is quickest. A velocity of
  // (50, 20) sums to 70 and restarts a regular chase below; (80, -5) stays in this branch.
  if (bv.x + bv.z < 60.0f || bv.x < 0.0f || bv.z < 0.0f) {
    int fastest = -1;
    float best = 1e30f;
    float times[FIELDER_COUNT];
    for (int i = 0; i < FIELDER_COUNT; i++) {
      // The man at the ball is charged a second for recovering, so a teammate nearly as close can
      // take over.
      times[i] = Actor_TimeToReach(i, bp.x, bp.z) + (i == f ? 1.0f : 0.0f);
      if (times[i] < best) {
        best = times[i];
        fastest = i;
      }
    }
    SetCarrier(fastest);
    Fielder_Assign(fastest, bp.x, bp.z, FIELDER_KIND_FIELD);
    for (int i = 0; i < FIELDER_COUNT; i++) {
      if (i == fastest) continue;
      int k = Kind(i);
      // Anyone within a second of the quickest also comes: with a best time of 1.5 s, all up to
      // 2.5 s.
      if (times[i] <= best + 1.0f || k == FIELDER_KIND_BACKUP || k == FIELDER_KIND_DEEP_BACKUP || i == f)
        Fielder_Assign(i, bp.x, bp.z, FIELDER_KIND_BACKUP);
    }
    Fielder_AssignCovers();
  } else if (bp.x >= 90.0f || bp.z >= 90.0f) {
    Fielder_StartOutfieldChase();
  } else {
    Fielder_StartInfieldGrounder();
  }
  if (valid) {
    // This has to follow the chase setup, which may have changed the carrier; f's role depends on
    // whether he is still the one.
    Fielder_Assign(f, bp.x, bp.z, f == s.ballCarrier ? FIELDER_KIND_FIELD : FIELDER_KIND_BACKUP);
    Announcer_FielderRemark();
    GameSound_FielderCrowd();
  }
}

void Fielder_StartLooseBallChase(int f) {
  FielderAiState& s = g_FielderAi;
  s.state = FIELDER_STATE_IN_PLAY;
  s.playResult = 10;
  if (ValidFielder(f)) Actor_SetNextTask(f, TASK_CROUCH, 0.0f);
  const Vec3& bp = g_Ball.position;
  // The nearest man is judged by where the ball would be in two seconds at its present velocity,
  // though he is first sent to where it is now.
  float px = bp.x + 2.0f * g_Ball.velocity.x, pz = bp.z + 2.0f * g_Ball.velocity.z;
  int nearest = Field_NearestFielder(px, pz, nullptr);
  // Old chasers lose their role before the new carrier is named, which leaves one man fielding and
  // lets the former ones be picked as backups.
  for (int i = 0; i < FIELDER_COUNT; i++)
    if (s.assignments[i].kind == FIELDER_KIND_FIELD) s.assignments[i].kind = FIELDER_KIND_NONE;
  SetCarrier(nearest);
  Fielder_Assign(nearest, bp.x, bp.z, FIELDER_KIND_FIELD);

  int picked[2] = {-1, -1};
  // Takes the two closest remaining men in turn. In the first pass picked[0] is -1 and excludes
  // nobody; in the second it keeps the same man from being chosen twice.
  for (int n = 0; n < 2; n++) {
    float best = 1e30f;
    for (int i = 0; i < FIELDER_COUNT; i++) {
      int k = Kind(i);
      if (k == FIELDER_KIND_COVER || k == FIELDER_KIND_FIELD || i == picked[0]) continue;
      Vec3 p = Pos(i);
      float d = (p.x - px) * (p.x - px) + (p.z - pz) * (p.z - pz);
      if (d < best) {
        best = d;
        picked[n] = i;
      }
    }
    if (picked[n] >= 0) Fielder_Assign(picked[n], bp.x, bp.z, FIELDER_KIND_BACKUP);
  }
}

// Works on squared distances and takes the root once at the end. Ties go to the lower index.
int Field_NearestFielder(float x, float z, float* distance) {
  int best = 0;
  float bestSq = 1e30f;
  for (int f = 0; f < FIELDER_COUNT; f++) {
    Vec3 p = Pos(f);
    float d = (p.x - x) * (p.x - x) + (p.z - z) * (p.z - z);
    if (d < bestSq) {
      bestSq = d;
      best = f;
    }
  }
  if (distance) *distance = std::sqrt(bestSq);
  return best;
}

int Fielder_SwitchToNearest() {
  FielderAiState& s = g_FielderAi;
  TeamGame* t = FieldingTeam();
  if (t == nullptr || t->humanControl == 0 || t->controlSettings[CTRL_AUTO_FIELDING] != 0) return 0;
  if (g_Ball.fielded) return 0;
  // The landing spot the marker shows while the ball flies, else the ball.
  Vec3 point = g_Ball.rolling ? g_Ball.position : g_Ball.landingWind;
  int pick = -1;
  float best = 100000.0f;
  for (int f = 0; f < FIELDER_COUNT; f++) {
    // Skipping the present carrier makes each successful call move control to another man.
    if (f == s.ballCarrier) continue;
    float d = Math_GroundDistanceSq(Pos(f), point);
    if (d < best) {
      best = d;
      pick = f;
    }
  }
  if (pick < 0) return 0;
  int old = s.ballCarrier;
  SetCarrier(pick);
  Fielder_Assign(pick, point.x, point.z, FIELDER_KIND_FIELD);
  if (ValidFielder(old)) Fielder_Assign(old, s.assignments[old].x, s.assignments[old].z, FIELDER_KIND_BACKUP);
  // Stops Fielder_UpdateFlyBall from sending a quicker man in as backup over the human's choice.
  s.humanSwitched = 1;
  return 1;
}

int Fielder_RollPassedBall() {
  const GameState* g = g_Game;
  if (g == nullptr || g->gameType != GAME_TYPE_BASEBALL || g->errorsOn != 1) return 0;
  if (g_Ball.errorKind != BALL_ERROR_NONE) return 0;
  // No roll is made on a count that has already ended the at-bat or with the bases empty.
  if (g->balls >= 4 || g->strikes >= 3 || g->runnersOn <= 0) return 0;
  int location = PB_GetLocationCode();
  if (location == 0 || location == 1) return 0;
  const TuningRecord& tune = g_Tuning[FieldingSide()];
  float x = g_PBSwing.locationX, y = g_PBSwing.locationY;
  // Two nested zones around the plate decide the case: inside the inner one nothing happens,
  // between the two a passed ball is possible, and outside both a wild pitch. Widths are halved
  // because x is measured from the centre.
  if (std::fabs(x) <= tune.passedBallZoneWidth / 2.0f && y >= tune.passedBallZoneYLow &&
      y <= tune.passedBallZoneYHigh)
    return 0;
  if (std::fabs(x) <= tune.wildPitchZoneWidth / 2.0f && y >= tune.wildPitchZoneYLow && y <= tune.wildPitchZoneYHigh) {
    // At most one number is drawn per call, and none when an earlier test returns.
    if (U() < tune.passedBallPercent) {
      g_Ball.errorKind = BALL_ERROR_PASSED_BALL;
      return 1;
    }
    return 0;
  }
  if (U() < tune.wildPitchPercent) {
    g_Ball.errorKind = BALL_ERROR_WILD_PITCH;
    return 1;
  }
  return 0;
}
