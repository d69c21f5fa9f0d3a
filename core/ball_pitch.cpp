// The pitch from the hand to the plate and what happens when it gets there
// without bat contact. See ball_pitch.h.
#include "core/ball_pitch.h"

#include <cmath>
#include <cstdlib>

#include "ai/defense.h"
#include "ai/fielder.h"
#include "ai/runner.h"
#include "announcer/api/announcer.h"
#include "audio/api/sound.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/batter.h"
#include "core/derby.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/history.h"
#include "core/pitch_select.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "core/tuning.h"
#include "core/umpire.h"
#include "engine/api/camera.h"
#include "engine/api/object.h"
#include "core/play_events.h"
#include "hud/api/hud.h"
#include "core/input.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/player.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "net/api/net.h"
#include "platform/debug.h"

// Shared by the functions below: release, path, break and arrival read the pitch from here, and
// Ball_ReleasePitch clears the swing and contact flags for each new pitch. The matching ball state
// (curve, progress, plate time) lives in g_Ball.
PitchInput g_PitchInput;

namespace {

// The angles in this file are kept in degrees and turned into radians only where a sine, a cosine
// or an object rotation needs them.
const float kDegToRad = 0.017453292f;

// Release offsets of a right-hander: [delivery][stretch] = x, height, z.
const float kReleaseOffset[4][2][3] = {
    {{-3.0f, 7.5f, -3.75f}, {-3.9f, 7.5f, -5.8f}},
    {{-2.3f, 6.9f, -5.0f}, {-1.0f, 6.7f, -4.0f}},
    {{-0.1f, 4.1f, -4.45f}, {1.3f, 4.8f, -4.4f}},
    {{0.3f, 2.75f, -3.85f}, {-0.2f, 1.65f, -4.7f}},
};

// Degrees by delivery. The same angle tilts the spin in Ball_PitchSpin and turns the break in
// Ball_ApplyPitchBreak, so changing an entry alters both the look and the flight of the pitch.
const float kArmAngle[4] = {10.0f, 35.0f, 65.0f, 75.0f};

// Break templates by pitch type (index 0 unused): first lateral, vertical,
// second lateral, vertical.
const float kBreakTemplate[10][4] = {
    {0, 0, 0, 0},
    {0.0f, -0.5f, 0.0f, -0.75f},     // fastball
    {0.4f, 1.7f, 0.5f, 2.55f},       // curve
    {0.95f, 0.9f, 1.85f, 1.33f},     // slider
    {0.0f, -0.25f, 0.0f, -0.38f},    // change up
    {0.0f, 0.0f, 0.0f, 0.0f},        // knuckleball
    {0.0f, 0.5f, 0.0f, 0.88f},       // split finger
    {0.0f, 0.95f, 0.0f, 1.4f},       // sinker
    {0.0f, 0.5f, 0.0f, 0.9f},        // forkball
    {-0.95f, 0.9f, -1.85f, 1.33f},   // screwball
};

// How far along the straight line from release to target the two inner control points of the pitch
// curve sit.
const float kBreakFraction[2] = {0.363f, 0.682f};

float Uniform() { return (float)Random_Uniform(0); }

// Keeps the index inside the four-row delivery tables; a delivery outside 0 to 3 is thrown as
// delivery 0.
int ValidDelivery(int delivery) { return (delivery >= 0 && delivery <= 3) ? delivery : 0; }

// The result indexes kBreakTemplate and the tuning's speed ratios, so a type outside the known
// range is replaced by a fastball before it can reach either table.
int CurrentPitchType() {
  int type = g_PitchInput.pitchType;
  return (type >= PITCH_FASTBALL && type <= PITCH_SCREWBALL) ? type : PITCH_FASTBALL;
}

float Step() { return g_Clock.frameStep; }

int NetworkGame() { return g_Game != nullptr && g_Game->networkGame != 0; }

int DerbyGame() { return g_Game != nullptr && Game_IsDerby(g_Game); }
// The batting side is computer-run, or the computer bats for it.
int ComputerBats() {
  // With no game or no batting team the answer is 1, so a pitch released then still gets a
  // computer swing plan.
  if (g_Game == nullptr || g_Game->battingTeam == nullptr) return 1;
  const TeamGame* bat = g_Game->battingTeam;
  return bat->humanControl == 0 || bat->controlSettings[CTRL_CPU_BATS] != 0;
}

int IsNormalGame() { return g_Game == nullptr || g_Game->gameType == GAME_TYPE_BASEBALL; }

void SetNextPlayState(int state) {
  if (g_Game != nullptr) g_Game->nextPlayState = state;
}

// The post-pitch hand-off, through the synch state in a network game.
void EndPitchPlay(const char* trace) {
  // A network game goes to the synch state first and finds PS_POST_PITCH in stateAfterSynch;
  // otherwise the post-pitch state is set directly. NetworkGame is 0 without a game, so g_Game is
  // valid inside this branch.
  if (NetworkGame()) {
    SetNextPlayState(PS_SYNCH);
    g_Game->stateAfterSynch = PS_POST_PITCH;
    Debug_Print("%s", trace);
    NetSync_EndSyncPoint(SYNC_POST_PITCH);
  } else {
    SetNextPlayState(PS_POST_PITCH);
  }
}

void ClearStealing() {
  for (int i = 0; i < 4 && i < RUNNER_SLOTS; i++) g_Runners[i].stealing = 0;
}

int RunnersOnBase() {
  if (g_Game == nullptr) return 0;
  return (g_Game->runnerOn1 != nullptr) + (g_Game->runnerOn2 != nullptr) +
         (g_Game->runnerOn3 != nullptr);
}

// A rough fielding-side index into g_Tuning: the side that does not bat.
int FieldingSide() {
  if (g_Game == nullptr) return 0;
  return g_Game->battingSide == 0 ? 1 : 0;
}

// Rotates a (lateral, vertical) pair by the arm angle, keeping its length.
void TurnByArmAngle(float* lateral, float* vertical, float armDeg) {
  // The angle is measured from the vertical axis toward lateral, hence atan2 with lateral first. A
  // purely vertical break (0, 1) at 10 degrees becomes about (0.17, 0.98): an arm angle gives
  // sideways movement to a pitch that had none.
  float length = std::sqrt(*lateral * *lateral + *vertical * *vertical);
  float angle = std::atan2(*lateral, *vertical) + armDeg * kDegToRad;
  *lateral = length * std::sin(angle);
  *vertical = length * std::cos(angle);
}

// Decides whether the batter must dodge, from the target's sideways place x and height h in feet.
// It needs g_Ball.plateTime, so it runs after the path is set up. With the batter on the
// first-base side, x = -1.5 and h = 3 count as close: task 44, starting 0.3 s before the ball
// arrives.
void ChooseAvoidTask(float x, float h) {
  // A time of -1 stands for no dodge; it remains when the pitch is neither at the batter nor close
  // to him.
  g_Ball.avoidTime = -1.0f;
  int atHim, close;
  if (g_PitchInput.batterOnFirstSide) {
    atHim = x < -2.1f;
    close = x >= -2.1f && x < -1.1f;
  } else {
    atHim = x > 2.1f;
    close = x > 1.1f && x <= 2.1f;
  }
  if (atHim) {
    g_Ball.avoidTime = g_Ball.plateTime - 0.1f;
    // Three tasks by height: below 2 ft the first, from 2 up to 4 ft the second, from 4 ft the
    // third. Ball_HitBatter tests for these same three values.
    g_Ball.avoidTask = h < 2.0f ? TASK_AVOID_AT_HIM : (h >= 4.0f ? TASK_AVOID_AT_HIM + 2 : TASK_AVOID_AT_HIM + 1);
  } else if (close) {
    if (h < 2.0f) {
      g_Ball.avoidTask = 43;
      g_Ball.avoidTime = g_Ball.plateTime - 0.15f;
    } else if (h >= 4.0f) {
      g_Ball.avoidTask = 45;
      g_Ball.avoidTime = g_Ball.plateTime - 0.333f;
    } else {
      g_Ball.avoidTask = 44;
      g_Ball.avoidTime = g_Ball.plateTime - 0.3f;
    }
  }
}

void PlayAtPlateUmpire(int sample) {
  Audio_Play(SOUND_TABLE_UMPIRE_CALLS, sample, 0, Actor_GetPos(13), 0.0f);
}

}  // namespace

// The table holds a right-hander's offsets. The line from the plate to the mound runs along the x
// = z diagonal, so swapping x and z mirrors the hand across it: (-3, 7.5, -3.75) becomes (-3.75,
// 7.5, -3) for a left-hander.
Vec3 Ball_ReleaseOffset(int delivery, int fromStretch, int left) {
  const float* o = kReleaseOffset[ValidDelivery(delivery)][fromStretch ? 1 : 0];
  Vec3 v;
  v.x = left ? o[2] : o[0];
  v.y = o[1];
  v.z = left ? o[0] : o[2];
  return v;
}

float Ball_ArmAngle(int delivery) { return kArmAngle[ValidDelivery(delivery)]; }

void Ball_PlaceInPitcherHand() {
  Vec3 off = Ball_ReleaseOffset(g_PitchInput.delivery, g_PitchInput.fromStretch,
                                g_PitchInput.pitcherLeft);
  // Without an anchor the hand is placed relative to the field's origin. The anchor's own height
  // is not used; y comes from the release offset alone.
  Vec3 anchor = {0.0f, 0.0f, 0.0f};
  Vec3* a = Actor_GetAnchorPos(0);
  if (a != nullptr) anchor = *a;
  g_Ball.position.x = anchor.x + off.x;
  g_Ball.position.y = off.y;
  g_Ball.position.z = anchor.z + off.z;
}

// Picks a rate and a tilt by type, varies the rate a little and adds the arm angle to the tilt.
// With draws from 0 to 1 the default 26.18 ends between about 24.9 and 27.5. Either output pointer
// may be null. The tilt is for a right-hander; Ball_ReleasePitch negates it for a left-hander.
void Ball_PitchSpin(int pitchType, float* rate, float* tilt) {
  float r = 26.18f, t = 0.0f;
  switch (pitchType) {
    case PITCH_CURVE: r = -23.56f; break;
    case PITCH_SLIDER: r = 23.56f; t = -15.0f; break;
    case PITCH_CHANGE_UP:
    case PITCH_SPLIT_FINGER:
    case PITCH_SINKER:
    case PITCH_FORKBALL: r = 20.94f; break;
    case PITCH_KNUCKLEBALL: r = 7.33f; t = Uniform() * 360.0f; break;
    case PITCH_SCREWBALL: r = -23.56f; t = 10.0f; break;
    default: break;
  }
  r *= 0.95f + 0.1f * Uniform();
  t += Ball_ArmAngle(g_PitchInput.delivery);
  if (rate != nullptr) *rate = r;
  if (tilt != nullptr) *tilt = t;
}

void Ball_ReleasePitch() {
  // Smallest size, no animation: scale 1.5, shadow 2.5.
  Ball_SetSizeLevel(BALL_SIZE_SMALL);
  g_Ball.holder = -1;
  g_Ball.released = 1;
  g_Ball.visible = 1;
  g_PitchInput.swingFlag = 0;
  g_PitchInput.contactFlag = 0;
  g_Ball.swingTested = 0;
  g_Ball.arrivalTested = 0;
  g_Ball.plateReached = 0;

  // Must come before the path is set up: plateRatio, the flight time and the curve's first point
  // are measured from g_Ball.position.
  Ball_PlaceInPitcherHand();

  Vec3 forward = {0.0f, 1.0f, 0.0f};
  Vec3 up = {-0.5f, 0.0f, -0.5f};
  OBJ_SetOrientation(Ball_GetModel(), &forward, &up);
  float rate = 0.0f, tilt = 0.0f;
  Ball_PitchSpin(CurrentPitchType(), &rate, &tilt);
  if (g_PitchInput.pitcherLeft) tilt = -tilt;
  OBJ_SetRotation(Ball_GetModel(), 0.0f, 0.0f, tilt * kDegToRad);
  g_Ball.spin.x = rate;
  g_Ball.spin.y = 0.0f;
  g_Ball.spin.z = 0.0f;

  float now = g_Clock.gameTime;
  g_Ball.releaseClock = now;

  float x = g_PitchInput.targetX, h = g_PitchInput.targetHeight;
  // Turns the sideways target into field coordinates. The plate's width lies along the other
  // diagonal, so x = 1 becomes (0.707, h, -0.707), one foot off the centre line.
  Vec3 target = {0.7071068f * x, h, -0.7071068f * x};
  float dx = target.x - g_Ball.position.x, dz = target.z - g_Ball.position.z;
  float d = std::sqrt(dx * dx + dz * dz);
  // A target right under the hand would divide by zero; treat it as a hair away.
  if (d < 0.01f) d = 0.01f;
  // Lets the ball fly 15 ft past the target before Ball_PitchStep reports the end. For d = 55 the
  // ratio is 70 / 55, about 1.27, so the pitch ends at 1.27 times its flight time.
  g_Ball.plateRatio = (d + 15.0f) / d;

  float ratio = g_Tuning[FieldingSide()].pitchSpeedRatio[CurrentPitchType()];
  float T = Ball_SetupPitchPath(target.x, target.y, target.z, g_PitchInput.speed * ratio);
  g_Ball.plateTime = now + T;
  // One step longer than the flight: Ball_PitchStep places the ball before it advances the time,
  // so its first call still shows the release point. The computer's swing plan below works from
  // this value.
  g_PitchInput.timeToPlate = T + Step();

  Event_LogActor(0, PLAY_EVENT_PITCH_RELEASE);
  ChooseAvoidTask(x, h);
  if (ComputerBats()) Batter_CpuSwingPlan(g_PitchInput.timeToPlate);
}

// Builds the cubic curve from the ball's present position to (x, y, z) and returns the flight time
// in seconds. The time is the straight distance over the speed, so break does not slow a pitch: 55
// ft at 132 ft/s takes about 0.417 s.
float Ball_SetupPitchPath(float x, float y, float z, float speed) {
  Vec3 p0 = g_Ball.position;
  float dx = x - p0.x, dy = y - p0.y, dz = z - p0.z;
  // A pitch with no speed (or a bad one) would never arrive; give it a crawl.
  if (!(speed >= 1.0f)) speed = 1.0f;
  float T = std::sqrt(dx * dx + dy * dy + dz * dz) / speed;
  if (!(T > 0.0f)) T = 0.001f;

  int type = CurrentPitchType();
  // The template is copied afresh for each pitch because Ball_ApplyPitchBreak mostly adds to or
  // scales these values; without the reset one pitch's break would carry into the next.
  for (int i = 0; i < 2; i++) {
    g_Ball.breakPoints[i].fraction = kBreakFraction[i];
    g_Ball.breakPoints[i].lateral = kBreakTemplate[type][i * 2];
    g_Ball.breakPoints[i].vertical = kBreakTemplate[type][i * 2 + 1];
  }
  // Break first, then placement: the control points are computed from the finished lateral and
  // vertical offsets.
  Ball_ApplyPitchBreak();
  Ball_PlacePitchControlPoint(0, x, y, z);
  Ball_PlacePitchControlPoint(1, x, y, z);

  // Laid out by axis: entries 0-3 hold x of the four control points, 4-7 y, 8-11 z, and 12 the
  // flight time. Ball_PitchPosition and Ball_PitchStep rely on this order.
  float* c = g_Ball.pitchCurve;
  c[0] = p0.x; c[4] = p0.y; c[8] = p0.z;
  c[1] = g_Ball.breakPoints[0].x; c[5] = g_Ball.breakPoints[0].y; c[9] = g_Ball.breakPoints[0].z;
  c[2] = g_Ball.breakPoints[1].x; c[6] = g_Ball.breakPoints[1].y; c[10] = g_Ball.breakPoints[1].z;
  c[3] = x; c[7] = y; c[11] = z;
  c[12] = T;
  g_Ball.pitchProgress = 0.0f;
  g_Ball.pitchElapsed = 0.0f;
  return T;
}

// Turns the template into this pitch's break: variation by type and quality, then the arm angle,
// then a fixed lift, and last the mirroring for a left-hander. The lift follows the turn so that
// it stays vertical whatever the delivery. A higher second point means a steeper drop into the
// target.
void Ball_ApplyPitchBreak() {
  BallBreakPoint* b = g_Ball.breakPoints;
  float q = (float)g_PitchInput.quality * 0.1f;
  float e = PB_GetPitchEffect();
  int type = CurrentPitchType();
  switch (type) {
    case PITCH_FASTBALL:
    case PITCH_CHANGE_UP: {
      float u = Uniform();
      // Fastball and change up replace these two template values instead of adding to them; the
      // first vertical and the second lateral value stay as the template gave them.
      b[0].lateral = (u - 0.5f) * 0.75f;
      b[1].vertical = u - 0.5f;
      break;
    }
    case PITCH_CURVE:
    case PITCH_SLIDER:
    case PITCH_SCREWBALL: {
      float a = type == PITCH_CURVE ? 5.0f : (type == PITCH_SLIDER ? 50.0f : -50.0f);
      float u = Uniform();
      float m = (type == PITCH_CURVE ? 0.5f + 0.6f * u : 0.8f + 0.3f * u) * 1.3f;
      if (e > 0.0f) m = (1.0f - e) * m;
      // Quality 3 leaves the template as it is, and less than 3 shrinks the break. A curve of
      // quality 9 with u = 0.5 and e = 0 has m = 1.04 and amount 0.62, which lifts its first
      // vertical value from 1.7 to about 2.32.
      float amount = (q - 0.3f) * m;
      float s = std::sin(a * kDegToRad), c = std::cos(a * kDegToRad);
      b[0].lateral += s * amount;
      b[0].vertical += c * amount;
      b[1].lateral += s * 2.0f * amount;
      b[1].vertical += c * 2.0f * amount;
      break;
    }
    case PITCH_KNUCKLEBALL: {
      b[0].lateral += 0.65f - 1.3f * Uniform();
      float v = 0.4f + 0.4f * Uniform();
      b[0].vertical += v;
      b[1].vertical += 1.4f * v;
      // Better quality widens the late sideways move: q = 0.5 gives 2.45. About one time in three
      // the next line sends it the other way.
      b[1].lateral += 1.9f * q + 1.5f;
      if (Uniform() < 0.3333f) b[1].lateral = -b[1].lateral;
      break;
    }
    default: {  // split finger, sinker, forkball
      // A positive pitch effect e weakens the gain from quality. With q = 1 the factor is 1.3 at e
      // = 0 but 1.1 at e = 0.5, so a split finger's 0.5 becomes 0.65 or 0.55.
      float m = e <= 0.0f ? 0.4f : (1.0f - e) * 0.4f;
      b[0].vertical *= m * q + 0.9f;
      b[1].vertical *= m * q + 0.9f;
      break;
    }
  }
  float arm = Ball_ArmAngle(g_PitchInput.delivery);
  TurnByArmAngle(&b[0].lateral, &b[0].vertical, arm);
  TurnByArmAngle(&b[1].lateral, &b[1].vertical, arm);
  b[0].vertical += 2.0f;
  b[1].vertical += 2.67f;
  if (g_PitchInput.pitcherLeft) {
    b[0].lateral = -b[0].lateral;
    b[1].lateral = -b[1].lateral;
  }
}

// Sets point i at its fraction of the line from the ball to the target, moved sideways by lateral
// and raised by vertical. It reads g_Ball.position, so the ball must still be at the release
// point. An index other than 0 or 1 is ignored.
void Ball_PlacePitchControlPoint(int i, float x, float y, float z) {
  if (i < 0 || i > 1) return;
  BallBreakPoint* b = &g_Ball.breakPoints[i];
  Vec3 p0 = {g_Ball.position.x, g_Ball.position.y, g_Ball.position.z};
  Vec3 target = {x, y, z};
  float f = b->fraction;
  float h = Math_HeadingDeg(p0, target);
  b->x = p0.x + (x - p0.x) * f + std::sin((h - 90.0f) * kDegToRad) * b->lateral;
  b->y = p0.y + (y - p0.y) * f + b->vertical;
  b->z = p0.z + (z - p0.z) * f + std::sin((h + 90.0f) * kDegToRad) * b->lateral;
}

// Evaluates the cubic Bezier curve at t seconds after release. The curve passes through the
// release point and the target but is only pulled toward the inner points; halfway the weights are
// 0.125, 0.375, 0.375 and 0.125. Past T, u exceeds 1 and the same formula carries the ball on
// beyond the plate.
void Ball_PitchPosition(float t, Vec3* out) {
  if (out == nullptr) return;
  const float* c = g_Ball.pitchCurve;
  float T = c[12];
  float u = T > 0.0f ? t / T : 1.0f;
  float v = 1.0f - u;
  float w0 = v * v * v, w1 = 3.0f * u * v * v, w2 = 3.0f * u * u * v, w3 = u * u * u;
  out->x = w0 * c[0] + w1 * c[1] + w2 * c[2] + w3 * c[3];
  out->y = w0 * c[4] + w1 * c[5] + w2 * c[6] + w3 * c[7];
  out->z = w0 * c[8] + w1 * c[9] + w2 * c[10] + w3 * c[11];
}

// Moves the ball one frame along the curve and returns 1 once it is past plateRatio. The position
// uses the time before this step and the progress the time after it. The old position is saved
// because Ball_HitBatter and Ball_GetsAway need it.
int Ball_PitchStep() {
  g_Ball.previousPosition = g_Ball.position;
  Ball_PitchPosition(g_Ball.pitchElapsed, &g_Ball.position);
  g_Ball.pitchElapsed += Step();
  float T = g_Ball.pitchCurve[12];
  // With no flight time the progress is put beyond plateRatio, so the pitch ends at once instead
  // of dividing by zero.
  g_Ball.pitchProgress = T > 0.0f ? g_Ball.pitchElapsed / T : 1.0f + g_Ball.plateRatio;
  // A pitch in the dirt is turned upward at half the depth. The curve itself keeps falling and is
  // evaluated anew next step, so the deeper it runs the higher the ball shows: with radius r, a
  // height of 0 becomes 2r and a height of -r becomes 2.5r.
  if (g_Ball.position.y <= g_Ball.radius)
    g_Ball.position.y = 2.0f * g_Ball.radius - 0.5f * g_Ball.position.y;
  return g_Ball.pitchProgress > g_Ball.plateRatio ? 1 : 0;
}

// A wild pitch goes on the pitcher's line, a passed ball on the catcher's.
void BookWildPitch() {
  PlayerRecord* pitcher = Actor_GetPlayer(0);
  if (pitcher == nullptr) return;
  PitchingTotals d{};
  d.v[21] = 1.0f;
  StatsDB_AddPitching(&d, pitcher->playerId, STATS_PLAYERS, g_PlayStats.handSplit, STATS_YEAR_GAME, 0);
}

void BookPassedBall() {
  PlayerRecord* catcher = Actor_GetPlayer(1);
  if (catcher == nullptr) return;
  FieldingTotals d{};
  d.v[7] = 1.0f;
  StatsDB_AddFielding(&d, catcher->playerId, STATS_PLAYERS, STATS_YEAR_GAME, catcher->gamePosition, 0);
}

// Gives the pad back only to a human fielding team that pitches for itself; a team whose pitching
// is left to the computer is skipped.
void Ball_ReturnPitcherDevice() {
  if (g_Game == nullptr || g_Game->fieldingTeam == nullptr) return;
  TeamGame* field = g_Game->fieldingTeam;
  if (field->humanControl != 0 && field->controlSettings[CTRL_CPU_PITCHES] == 0)
    Input_AssignDevice(field->padIndex, field->inputDevice);
}

void Ball_HitBatter() {
  Ball_ReturnPitcherDevice();
  Audio_Play(SOUND_TABLE_GAME_SFX, SOUND_GAME_HIT_BATTER, 0, nullptr, 0.0f);
  int n = SOUND_GAME_HIT_BATTER_CRY + ((int)(100.0f * Uniform()) % 9);
  // Avoids playing the same cry twice in a row by moving on to the next sample.
  if (n == g_PitchInput.lastHitSample) n = n + 1;
  g_PitchInput.lastHitSample = n;
  Audio_Play(SOUND_TABLE_GAME_SFX, n, 0, nullptr, 0.2f);
  int battingSide = g_Game != nullptr ? g_Game->battingSide : 0;
  Audio_Play(SOUND_TABLE_CROWD_GENERAL, battingSide == 0 ? SOUND_CROWD_ROAR : SOUND_CROWD_GASP, 0, nullptr,
             0.7f);

  g_Flow.pitchResult = PITCH_RESULT_HIT_BATTER;
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = BALL_DEAD_HIT_BATTER;
  EndPitchPlay("Ball Hit player, Starting Post Pitch\n");

  GameStats_NotePitch();
  if (g_Game != nullptr) History_Record(g_Game, CurrentPitchType(), 0);
  GameStats_ClearPlayFlags();
  ClearStealing();
  GameStats_RecordHitByPitch();
  HUD_CallTextShow(CALL_HIT_BY_PITCH, 3.75f);

  // Steps back to where the ball was before it met the batter, then lets it drop away with a
  // random velocity. The vertical speed runs from 5 down to -25 ft/s, so the ball mostly falls.
  g_Ball.position = g_Ball.previousPosition;
  g_Ball.velocity.x = 3.0f + 10.0f * Uniform();
  g_Ball.velocity.y = 5.0f - 30.0f * Uniform();
  g_Ball.velocity.z = 3.0f + 10.0f * Uniform();

  // A batter who already has one of the at-him dodges queued keeps it; otherwise the dodge chosen
  // at release is queued now.
  int next = Actor_GetNextTask(9);
  if (next != TASK_AVOID_AT_HIM && next != TASK_AVOID_AT_HIM + 1 && next != TASK_AVOID_AT_HIM + 2)
    Actor_SetNextTask(9, g_Ball.avoidTask, 0.0f);

  if (g_Game != nullptr && History_EjectionDue(g_Game) == 1) {
    Actor_SetHeading(13, g_PitchInput.batterOnFirstSide ? 90.0f : 0.0f);
    Actor_SetNextTask(13, TASK_UMP_PITCH_CALL, 2.0f);
  }
}

// Frees a ball that Ball_PitchReachesCatcher has just given to the catcher, so it must run after
// that function has set the holder and the phase.
void Ball_GetsAway() {
  g_Ball.visible = 1;
  g_Ball.phase = BALL_LOOSE;
  g_Ball.holder = -1;
  g_Ball.reachedCatcher = 0;
  g_Ball.sizeLevel = 2;
  g_Ball.landsInPark = 1;
  g_Ball.landingHeading = 180.0f;
  g_Ball.badThrow = 1;
  float step = Step();
  g_Ball.velocity.y =
      step > 0.0f ? 0.2f * (g_Ball.position.y - g_Ball.previousPosition.y) / step : 0.0f;
  float s = 35.0f + 45.0f * Uniform();
  // A heading from 180 to 270 degrees makes both x and z speeds zero or negative, so the ball
  // rolls behind the plate, at 35 to 80 ft/s.
  float h = (180.0f + 90.0f * Uniform()) * kDegToRad;
  g_Ball.velocity.x = s * std::sin(h);
  g_Ball.velocity.z = s * std::cos(h);
  Umpire_SchedulePlateReset(0.0f);
  HUD_LineScoreHide();
  HUD_BatterBoxHide();
  HUD_PitcherBoxHide();
  HUD_WindRadarHide();
  Camera_BallInPlayView();
}

// Scores a pitch that met no bat. A derby pitch only notes swing or take. Otherwise the pitch is
// called and counted, may then get past the catcher, and at last either ends the play or, with
// runners still moving, leaves it live with the ball in the catcher's hands.
void Ball_PitchReachesCatcher() {
  g_Ball.nearMissSwing = 0;
  Ball_ReturnPitcherDevice();
  GameStats_NotePitch();
  g_Ball.visible = 0;
  g_Ball.phase = BALL_HELD;
  g_Ball.holder = 1;
  g_Ball.reachedCatcher = 1;

  int swung = g_PitchInput.swingFlag == 1 || (g_PitchInput.swinging && !g_PitchInput.checkSwing);
  int derby = DerbyGame();
  int result = PITCH_RESULT_STRIKE;
  int strikeThree = 0, ballFour = 0, thirdOut = 0;

  if (derby) {
    g_PitchInput.derbySwung = swung;
    // The pitch reached the mitt: no contact, so the last pitch's result
    // (a home run, say) must not be scored again for this one.
    g_Derby.derbySwingResult = swung ? DERBY_MISSED : DERBY_TAKEN;
    Announcer_DerbySwingRemark(swung);
    SetNextPlayState(PS_POST_PITCH);
  } else {
    // Stays 1 for a swing or a bunt attempt and becomes 0 for a taken pitch. It goes into the
    // history and does not mean that the bat met the ball.
    int contact = 1;
    if (swung) {
      // The swing is taken to meet the ball 0.18333 s after it starts. Started at 10.20 for a
      // plate time of 10.40, it misses by about 0.017 s and is within the 0.1 s limit; the 15
      // percent draw is made only for such close swings.
      if (std::fabs(g_Ball.plateTime - (g_PitchInput.swingStartTime + 0.18333f)) < 0.1f &&
          Uniform() < 0.15f)
        g_Ball.nearMissSwing = 1;
    } else if (g_PitchInput.humanBunt && Actor_GetTask(9) >= TASK_BUNT && Actor_GetTask(9) <= TASK_BUNT + 8) {
      // A human batter who offers a bunt and misses gets a strike wherever the pitch was; the
      // umpire's judgement is not asked.
      result = PITCH_RESULT_STRIKE;
    } else {
      result = PB_CallPitch() == PITCH_RESULT_BALL ? PITCH_RESULT_BALL : PITCH_RESULT_STRIKE;
      contact = 0;
    }
    if (g_Game != nullptr) History_Record(g_Game, CurrentPitchType(), contact);
    g_Flow.pitchResult = result;

    if (result == PITCH_RESULT_BALL) {
      if (g_Game != nullptr) g_Game->balls++;
      GameStats_CountBall();
      GameLog_AddEvent(EV_BALL);
      PlayAtPlateUmpire(SOUND_UMPIRE_BALL);
      ballFour = g_Game != nullptr && g_Game->balls == 4;
      if (ballFour) {
        int stance = g_PitchInput.batterStance;
        // The walk task depends on the stance, and the next number up serves a batter on the other
        // side: stance 4 gives 97, or 98 when he is not on the first-base side.
        int task = stance == 2 ? 95 : (stance == 4 ? 97 : 93);
        if (!g_PitchInput.batterOnFirstSide) {
          task++;
          Actor_SetThrowHand(9, 0);
        }
        Actor_SetNextTask(9, task, 0.0f);
        GameStats_ClearPlayFlags();
        ClearStealing();
      }
    } else {
      // Taken before GameStats_RecordOut runs, so thirdOut depends on the outs that stood when the
      // pitch arrived.
      int outsBefore = g_Game != nullptr ? g_Game->outs : 0;
      if (g_Game != nullptr) g_Game->strikes++;
      Umpire_StrikeCall(swung && g_PitchInput.humanBatter ? 1 : 0);
      GameStats_CrowdReaction();
      GameLog_AddEvent(swung ? 4 : 3);
      strikeThree = g_Game != nullptr && g_Game->strikes == 3;
      if (strikeThree) {
        thirdOut = outsBefore >= 2;
        GameStats_RecordOut(0, 17);
        PlayAtPlateUmpire(Uniform() < 0.33f ? SOUND_UMPIRE_STRIKE_THREE : SOUND_UMPIRE_OUT_EMPHATIC);
      } else {
        PlayAtPlateUmpire(Uniform() < 0.8f ? SOUND_UMPIRE_STRIKE : SOUND_UMPIRE_STRIKE_EMPHATIC);
      }
    }

    // Rolled after the count is updated, so a ball that gets away still counts as a ball or
    // strike. The branch returns before the mitt sound and the end-of-pitch hand-off, leaving the
    // loose ball in play.
    if (IsNormalGame() && Fielder_RollPassedBall() == 1) {
      int away = g_Ball.errorKind;
      Ball_GetsAway();
      if (away == BALL_ERROR_WILD_PITCH) {
        HUD_CallTextShow(CALL_WILD_PITCH, 2.0f);
        GameLog_AddEvent(EV_WILD_PITCH);
        Runner_HoldBehind();
        BookWildPitch();
      } else {
        HUD_CallTextShow(CALL_PASSED_BALL, 2.0f);
        GameLog_AddEvent(EV_PASSED_BALL);
        Runner_HoldBehind();
        BookPassedBall();
      }
      Announcer_BallGetsAwayCall();
      GameStats_ClearPlayFlags();
      ClearStealing();
      return;
    }
  }

  // Feet per second to miles per hour: 125 ft/s is about 85 and gets the middle mitt sound. This
  // is the speed before the pitch type's ratio from g_Tuning, which only the flight uses.
  float mph = g_PitchInput.speed * 0.6818182f;
  int mitt = mph > 90.0f ? SOUND_GAME_MITT_HARD : (mph > 80.0f ? SOUND_GAME_MITT : SOUND_GAME_MITT_SOFT);
  Audio_Play(SOUND_TABLE_GAME_SFX, mitt, 0, nullptr, 0.0f);
  if (derby) return;

  Announcer_PlayResultCall(result, CurrentPitchType(), mph);
  HUD_PitcherBoxFill();

  int unsettled = (Runner_AnyUnsettled() || g_PitchInput.runnersUnsettled) ? 1 : 0;
  // A near miss is dropped while runners are moving, so the text below shows a strike and not a
  // foul tip.
  if (unsettled) g_Ball.nearMissSwing = 0;

  if (result == PITCH_RESULT_BALL) HUD_CallTextShow(CALL_BALL, 1.0f);
  else if (strikeThree) HUD_CallTextShow(CALL_STRIKEOUT, 1.75f);
  else HUD_CallTextShow(g_Ball.nearMissSwing ? CALL_FOUL_TIP : CALL_STRIKE, 1.0f);

  // Settled runners end the pitch. With runners moving it still ends on a strikeout for the third
  // out or on ball four; a third strike with fewer than two outs stays live, so the catcher can
  // throw.
  int ends = !unsettled;
  if (unsettled && strikeThree && thirdOut) {
    g_Ball.holdRunnerAtThird = 1;
    ends = 1;
  } else if (unsettled && ballFour) {
    // With all three bases taken the walk forces the runner on third home, so he is not held.
    if (RunnersOnBase() < 3) g_Ball.holdRunnerAtThird = 1;
    ends = 1;
  }
  if (ends) {
    // The bases are written before the hand-off, so the post-pitch state finds them up to date.
    Runner_WriteBases();
    EndPitchPlay("End Ball in Play, Starting Post Pitch\n");
    return;
  }

  // Runners are loose: the catcher keeps the ball and may throw.
  Actor_SetActive(9, 0);
  int word = g_PitchInput.catcherStepOut;
  if (word == 3 || word == 4) {
    Vec3 spot = word == 3 ? Vec3{-3.5f, 0.0f, -7.0f} : Vec3{-7.0f, 0.0f, -2.0f};
    Defense_RebindFielder(spot.x, spot.z);
    Actor_SetHeading(1, 45.0f);
    Actor_SetNextTask(1, TASK_CROUCH, 0.0f);
  }
  if (!derby) Umpire_SchedulePlateReset(0.5f);
  g_Ball.sizeLevel = 1;
  g_Ball.released = 0;
  g_Ball.fielded = 1;
  g_Ball.pickoffInProgress = 0;
  Flow_SetPlayEndDelay(1);
  // Replaces the ball or strike stored above: the count has already been updated, and the play now
  // goes on as a live one.
  g_Flow.pitchResult = PITCH_RESULT_LIVE;
  Fielder_StartPickoffPlay(1);
  Camera_EndOfPlayView();
}
