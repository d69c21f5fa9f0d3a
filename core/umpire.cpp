/*
 * Directs the four umpire actors: other code calls in with a play, and the umpire concerned gets a
 * signal task, usually with a sound and a timer that later brings him back to his base task.
 * Umpire_Update does the rest: it reacts to a new play state, turns the base umpires to a live
 * pitch, then fires the timers that are due. All times are absolute game-clock seconds, so timers
 * and the plate reset have to be cleared when a game starts, which Umpire_ResetAll does.
 */
#include "core/umpire.h"

#include "ai/runner.h"
#include "announcer/api/game_sound.h"
#include "announcer/api/announcer.h"
#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/markers.h"
#include "core/random.h"
#include "core/play_events.h"
#include "core/task_ids.h"
#include "hud/api/hud.h"

namespace {

// The four actor numbers are consecutive, plate first. The loops from kFirst to kThird and every
// actor - kPlate index into the arrays below depend on that order.
constexpr int kPlate = ACTOR_PLATE_UMPIRE;
constexpr int kFirst = kPlate + 1;
constexpr int kSecond = kPlate + 2;
constexpr int kThird = kPlate + 3;



// One timer per umpire, so a new signal replaces the return time of the one before it.
struct ReturnTimer {
  int pending;
  float due;
  int mode;  // 0 the base task at once, 1 the current animation backwards first
};

struct StartPlace {
  Vec3 pos;
  float heading;
  int task;
};

// Indexed by umpire number. Home plate is the origin, first base lies along z and third along x,
// and each heading looks in toward the infield.
const StartPlace kStart[UMPIRE_COUNT] = {
    {{-8.0f, 0.0f, -8.0f}, 45.0f, TASK_UMP_PLATE},
    {{8.0f, 0.0f, 115.0f}, 180.0f, TASK_UMP_BASE},
    {{110.0f, 0.0f, 100.0f}, 225.0f, TASK_UMP_BASE},
    {{115.0f, 0.0f, 8.0f}, 270.0f, TASK_UMP_BASE},
};

int s_Looks[UMPIRE_COUNT];
ReturnTimer s_Return[UMPIRE_COUNT];
// Far enough in the past that a safe call at game time 0 still passes the two-second test in
// Umpire_CallSafe.
float s_LastSafeCall = -1000.0f;
// -1 means no reset is scheduled.
float s_PlateResetTime = -1.0f;

float Now() { return g_Clock.gameTime; }
float U() { return (float)Random_Uniform(RANDOM_GAME); }

int BaseTaskOf(int actor) { return actor == kPlate ? TASK_UMP_PLATE : TASK_UMP_BASE; }

// The actor must be one of the four umpires, as his number is turned into an array index
// unchecked.
void ReturnDue(int actor, float seconds, int mode) {
  ReturnTimer& r = s_Return[actor - kPlate];
  r.pending = 1;
  r.due = Now() + seconds;
  r.mode = mode;
}

void PlaceAtStart(int umpire) {
  const StartPlace& s = kStart[umpire];
  Actor_Place(kPlate + umpire, nullptr, &s.pos, s.heading, s.task);
}

void FacePoint(int actor, Vec3 point) {
  const Vec3* p = Actor_GetPos(actor);
  if (p == nullptr) return;
  Actor_SetHeading(actor, Math_HeadingDeg(*p, point));
}

void PlayAt(int actor, int sample) {
  Audio_Play(SOUND_TABLE_UMPIRE_CALLS, sample, SOUND_FLAG_PAN, Actor_GetPos(actor), 0.0f);
}

int TaskFinished(int actor, int task) {
  // The done flag alone does not say which animation ended, so the current task is checked with
  // it.
  return Actor_GetTask(actor) == task && Actor_GetAnimDone(actor);
}

// The heading of the ball seen from home plate.
float BallHeading() {
  return Math_HeadingDeg(Vec3{0.0f, 0.0f, 0.0f}, g_Ball.position);
}

void OnStateEntered(int state) {
  switch (state) {
    case PS_PRE_AT_BAT: {
      for (int a = kFirst; a <= kThird; a++) FacePoint(a, Vec3{0.0f, 0.0f, 0.0f});
      int batsLeft = Actor_GetThrowHand(ACTOR_BATTER) == 0;
      // The inning test comes before U(), so earlier innings take no number from the game's random
      // stream. In a stretch the umpire gets the hand opposite to the batter's.
      if (g_Game != nullptr && g_Game->inning >= 3 && U() < 0.1f) {
        Actor_SetThrowHand(kPlate, batsLeft ? 1 : 0);
        Actor_SetNextTask(kPlate, TASK_UMP_STRETCH, 0.0f);
      } else {
        Actor_SetThrowHand(kPlate, 1);
        Actor_SetNextTask(kPlate, TASK_UMP_PLATE, 0.0f);
      }
      if (g_Markers.zoneSwitch) Marker_ComputeStrikeZone();
      break;
    }
    case PS_MENUS: {
      Actor_SetNextTask(kPlate, TASK_UMP_PLATE, 1.0f);
      s_PlateResetTime = -1.0f;
      // Drops returns still waiting from the last play; the base umpires are sent to their base
      // task below, so none is left holding a signal.
      for (ReturnTimer& r : s_Return) r = ReturnTimer{0, 0.0f, 0};
      if (TaskFinished(kPlate, TASK_UMP_STRETCH)) {
        Actor_SetThrowHand(kPlate, 1);
        Actor_SetNextTask(kPlate, TASK_UMP_PLATE, 0.0f);
      }
      int secondEmpty = g_Game == nullptr || g_Game->runnerOn2 == nullptr;
      // With a runner on second the umpire there moves to the mirrored spot across the line from
      // home through second. No game counts as an empty base.
      Vec3 anchor = secondEmpty ? Vec3{110.0f, 0.0f, 100.0f} : Vec3{100.0f, 0.0f, 110.0f};
      Actor_SetAnchorPos(kSecond, &anchor);
      for (int a = kFirst; a <= kThird; a++) Actor_SetNextTask(a, TASK_UMP_BASE, 0.0f);
      if (TaskFinished(kPlate, TASK_UMP_STRIKE)) Actor_SetNextTask(kPlate, TASK_UMP_PLATE, 0.0f);
      break;
    }
    case PS_PRE_PITCH:
      Actor_SetNextTask(kPlate, TASK_UMP_PLATE_READY, 0.2f);
      break;
    case PS_PITCH:
      if (g_Ball.phase == BALL_DEAD && TaskFinished(kPlate, TASK_UMP_PITCH_CALL)) {
        Actor_SetHeading(kPlate, 45.0f);
        Actor_SetNextTask(kPlate, TASK_UMP_PLATE, 0.2f);
      }
      break;
    case PS_POST_PITCH:
      if (g_Ball.nearMissSwing) Actor_SetNextTask(kPlate, TASK_UMP_APPEAL, 0.0f);
      break;
    case PS_SPECIAL:
      if (!Game_IsDerby(g_Game) && g_Game != nullptr && g_Game->specialKind == SK_PRE_GAME) {
        PlaceAtStart(0);
        s_PlateResetTime = -1.0f;
      }
      break;
    default:
      break;
  }
}

// While the pitch is live the base umpires follow the ball, except one busy
// with a sign.
void WatchTheBall() {
  for (int a = kFirst; a <= kThird; a++) {
    int task = Actor_GetTask(a);
    // A fair or foul sign is ended by its return timer alone, while a wall-ball sign below also
    // ends as soon as its animation is done.
    if (task == TASK_UMP_FAIR_FOUL) continue;
    if (task == TASK_UMP_WALL_BALL) {
      if (Actor_GetAnimDone(a)) Actor_SetNextTask(a, TASK_UMP_BASE, 0.0f);
      continue;
    }
    FacePoint(a, g_Ball.position);
  }
}

void RunReturnTimers() {
  for (int u = 0; u < UMPIRE_COUNT; u++) {
    ReturnTimer& r = s_Return[u];
    if (!r.pending || Now() < r.due) continue;
    r.pending = 0;
    int actor = kPlate + u;
    // Only a balk arms mode 1.
    if (r.mode == 1) {
      Actor_SetAnimReverse(actor, 1);
      Actor_SetAnimDone(actor, 0);
    }
    Actor_SetNextTask(actor, BaseTaskOf(actor), 0.0f);
  }
}

// The active umpire nearest the ball on the ground; -1 when none is on the
// field (the derby).
int NearestUmpire() {
  int best = -1;
  float bestDist = 0.0f;
  for (int a = kPlate; a <= kThird; a++) {
    const Vec3* p = Actor_GetPos(a);
    if (!Actor_GetActive(a) || p == nullptr) continue;
    // Squared distances are enough for comparing. On a tie the lower actor number stays, so the
    // plate umpire comes first.
    float d = Math_GroundDistanceSq(*p, g_Ball.position);
    if (best < 0 || d < bestDist) {
      best = a;
      bestDist = d;
    }
  }
  return best;
}

int BaseUmpire(int base) {
  switch (base) {
    case 1: return kFirst;
    case 2: return kSecond;
    case 3: return kThird;
    // Base 4 is home and belongs to the plate umpire.
    default: return kPlate;
  }
}

Vec3 BasePoint(int base) {
  switch (base) {
    case 1: return Vec3{0.0f, 0.0f, 90.0f};
    case 2: return Vec3{90.0f, 0.0f, 90.0f};
    case 3: return Vec3{90.0f, 0.0f, 0.0f};
    default: return Vec3{0.0f, 0.0f, 0.0f};
  }
}

// The signal of a play at a base, from how long before the call the runner
// got there (d < 0: still on his way).
int SafeSignal(int base, float d) {
  // Exactly 0 also comes from a slot without a runner, where the caller uses the current time. The
  // ball then decides: within 5 feet of the base the call is emphatic.
  if (d == 0.0f)
    return Math_GroundDistance(g_Ball.position, BasePoint(base)) < 5.0f ? TASK_UMP_SAFE_EMPHATIC : TASK_UMP_SAFE;
  if (d < 0.0f) return TASK_UMP_SAFE_EMPHATIC;
  // The chance of the emphatic sign falls as the runner's lead grows: at 0.3 seconds it is 0.95,
  // at 0.75 it is 0.5, and from 1.25 on the plain sign is used.
  if (d > 0.25f && d < 1.25f) return U() < 1.25f - d ? TASK_UMP_SAFE_EMPHATIC : TASK_UMP_SAFE;
  return TASK_UMP_SAFE;
}

}  // namespace

// The looks are not touched, so they carry over a reset. In the derby the umpires are switched off
// instead of placed.
void Umpire_ResetAll() {
  for (ReturnTimer& r : s_Return) r = ReturnTimer{0, 0.0f, 0};
  s_LastSafeCall = -1000.0f;
  s_PlateResetTime = -1.0f;
  if (Game_IsDerby(g_Game)) {
    for (int a = kPlate; a <= kThird; a++) Actor_SetActive(a, 0);
    return;
  }
  for (int u = 0; u < UMPIRE_COUNT; u++) PlaceAtStart(u);
}

void Umpire_Update() {
  if (g_Game == nullptr) return;
  // State entry runs before the timers, so returns cancelled on entering the menus cannot fire in
  // the same update.
  if (g_Game->stateChanged == 1) OnStateEntered(g_Game->playState);
  if (g_Game->playState == PS_PITCH) WatchTheBall();
  // Completes a third strike that Umpire_StrikeCall passed over because the appeal was still
  // playing.
  if (g_Game->playState == PS_POST_PITCH && g_Game->strikes >= 3 &&
      TaskFinished(kPlate, TASK_UMP_APPEAL))
    Actor_SetNextTask(kPlate, TASK_UMP_STRIKE_THREE, 0.0f);
  RunReturnTimers();
  // Without the -1 test the unscheduled value would count as already due.
  if (s_PlateResetTime != -1.0f && s_PlateResetTime <= Now()) {
    s_PlateResetTime = -1.0f;
    PlaceAtStart(0);
  }
}

// A delay of zero or less resets at once and cancels a scheduled reset; a positive one replaces
// it.
void Umpire_SchedulePlateReset(float delay) {
  if (delay <= 0.0f) {
    PlaceAtStart(0);
    s_PlateResetTime = -1.0f;
    return;
  }
  s_PlateResetTime = Now() + delay;
}

float Umpire_GetPlateResetTime() { return s_PlateResetTime; }

void Umpire_SetLook(int umpire, int look) {
  if (umpire >= 0 && umpire < UMPIRE_COUNT) s_Looks[umpire] = look;
}

int Umpire_GetLook(int umpire) {
  return umpire >= 0 && umpire < UMPIRE_COUNT ? s_Looks[umpire] : 0;
}

Vec3* Umpire_GetPlatePos() { return Actor_GetPos(ACTOR_PLATE_UMPIRE); }

void Umpire_SignalWallBall() {
  int actor;
  if (BallHeading() < 45.0f) {
    actor = kFirst;
    Actor_SetThrowHand(actor, 1);
    Actor_SetHeading(actor, 180.0f);
  } else {
    actor = kThird;
    Actor_SetThrowHand(actor, 0);
    Actor_SetHeading(actor, 270.0f);
  }
  Actor_SetNextTask(actor, TASK_UMP_WALL_BALL, 0.0f);
  ReturnDue(actor, 2.0f + 2.0f * U(), 0);
  // The foul lines are the x and z axes, so a ball at x 200, z 0.5 gets the foul call and one at x
  // 200, z 40 does not.
  if (g_Ball.position.x < 1.0f || g_Ball.position.z < 1.0f) PlayAt(actor, SOUND_UMPIRE_FOUL);
}

void Umpire_SignalBattedBall() {
  if (Game_IsDerby(g_Game)) return;
  float h = BallHeading();
  Actor_SetNextTask(kPlate, TASK_UMP_POINT, 0.0f);
  ReturnDue(kPlate, 2.0f + U(), 0);
  if (g_Ball.pastWallLine) return;
  int actor = -1;
  // First base's side wraps through 0: heading 330 goes to first, 100 to third, and 200, behind
  // the plate, to neither.
  if (h < 45.0f || h > 315.0f) {
    actor = kFirst;
    Actor_SetHeading(actor, 180.0f);
    Actor_SetThrowHand(actor, 1);
  } else if (h > 45.0f && h < 135.0f) {
    actor = kThird;
    Actor_SetHeading(actor, 270.0f);
    Actor_SetThrowHand(actor, 0);
  }
  if (actor < 0) return;
  Actor_SetNextTask(actor, TASK_UMP_FAIR_FOUL, 0.0f);
  ReturnDue(actor, 2.0f + 2.0f * U(), 0);
}

// The kind picks the sign, sound and logged events. A strikeout (17) gets only its event and the
// crowd here, since its sign comes from Umpire_StrikeCall.
void Umpire_CallPlay(int slot, int kind) {
  int actor = NearestUmpire();
  int signal = TASK_UMP_OUT;
  int sample = -1;
  switch (kind) {
    case 7:
      sample = g_Ball.infieldFlyCalled ? SOUND_UMPIRE_INFIELD_FLY_OUT : SOUND_UMPIRE_OUT;
      break;
    case 16: {
      Event_LogActor(slot + ACTOR_BATTER, PLAY_EVENT_FORCED_OUT);
      float off = 0.0f;
      if (slot >= 0 && slot < RUNNER_SLOTS) {
        const Vec3* p = Actor_GetPos(slot + ACTOR_BATTER);
        if (p != nullptr) off = Math_GroundDistance(*p, BasePoint(g_Runners[slot].base));
      }
      // A runner 3 feet from the base is a close play and gets the emphatic sign; at 12 feet he
      // gets the plain one.
      signal = off >= 8.0f ? TASK_UMP_OUT : TASK_UMP_OUT_EMPHATIC;
      break;
    }
    case 15:
    case 20: {
      if (kind == 15) Event_LogActor(slot + ACTOR_BATTER, PLAY_EVENT_TAGGED_OUT);
      Event_LogActor(slot + ACTOR_BATTER, PLAY_EVENT_TAG_OUT_CALL);
      float chance = actor == kPlate ? 0.8f : 0.4f;
      signal = U() < chance ? TASK_UMP_OUT_EMPHATIC : TASK_UMP_OUT;
      break;
    }
    case 17:
      Event_LogActor(ACTOR_BATTER, PLAY_EVENT_STRIKEOUT);
      signal = -1;
      break;
    default:
      break;
  }
  if (kind != 7 && kind != 17)
    sample = signal == TASK_UMP_OUT_EMPHATIC ? SOUND_UMPIRE_OUT_EMPHATIC : (U() < 0.5f ? SOUND_UMPIRE_OUT : SOUND_UMPIRE_OUT_B);
  if (sample >= 0 && actor >= 0) PlayAt(actor, sample);
  // Runs even when no umpire is on the field.
  GameSound_RunnerCrowd(slot, kind);
  if (signal >= 0 && actor >= 0) {
    Actor_SetNextTask(actor, signal, 0.0f);
    ReturnDue(actor, 1.5f + U(), 0);
  }
}

void Umpire_CallSafe(int base, int slot) {
  int threeOuts = g_Game != nullptr && g_Game->outs >= 3;
  // The two seconds are shared by all bases: after a call at 10.0, a runner safe at 11.5 gets no
  // sign, sound or text, but his event is still logged below.
  if (!threeOuts && Now() - s_LastSafeCall >= 2.0f && base >= 1 && base <= 4) {
    s_LastSafeCall = Now();
    float reached = slot >= 0 && slot < RUNNER_SLOTS ? g_Runners[slot].reachTime : Now();
    int signal = SafeSignal(base, Now() - reached);
    int actor = BaseUmpire(base);
    Actor_SetNextTask(actor, signal, 0.0f);
    ReturnDue(actor, 1.2f + U(), 0);
    HUD_CallTextShow(CALL_SAFE, 2.0f);
    PlayAt(actor, signal == TASK_UMP_SAFE_EMPHATIC ? SOUND_UMPIRE_SAFE_CLOSE : (U() < 0.5f ? SOUND_UMPIRE_SAFE : SOUND_UMPIRE_SAFE_B));
    Announcer_BaseRunningRemark(base, slot);
    GameSound_AdvanceCrowd(base, slot);
  }
  // Logged for the runner's actor, like every other runner event.
  Event_LogActor(slot + ACTOR_BATTER, PLAY_EVENT_SAFE_CALL);
}

void Umpire_CallBalk() {
  int actor = NearestUmpire();
  if (actor < 0) return;
  Actor_SetNextTask(actor, TASK_UMP_POINT, 0.0f);
  ReturnDue(actor, 1.5f + 1.5f * U(), 1);
}

void Umpire_StrikeCall(int swung) {
  // A running appeal is not cut short; Umpire_Update gives the third-strike sign once it ends.
  if (Actor_GetTask(kPlate) == TASK_UMP_APPEAL && !Actor_GetAnimDone(kPlate)) return;
  int three = g_Game != nullptr && g_Game->strikes >= 3;
  int task;
  // A swinging strike has one fixed sign, while any other strike takes the called version about
  // one time in three.
  if (three)
    task = swung == 1 ? TASK_UMP_STRIKE_THREE
                      : (U() < 0.33f ? TASK_UMP_STRIKE_THREE_CALLED : TASK_UMP_STRIKE_THREE);
  else
    task = swung == 1 ? TASK_UMP_STRIKE : (U() < 0.33f ? TASK_UMP_STRIKE_CALLED : TASK_UMP_STRIKE);
  Actor_SetNextTask(kPlate, task, 0.0f);
}

int Umpire_ReturnPending(int umpire) {
  return umpire >= 0 && umpire < UMPIRE_COUNT ? s_Return[umpire].pending : 0;
}
