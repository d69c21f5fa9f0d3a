/*
 * Runs the defence once per game step and decides where the nine fielders stand. The alignment
 * word is decoded into spots kept in g_Defense, Defense_GetSpot hands them out, and the placing
 * and returning functions turn them into actor positions and tasks. A change of the word moves
 * nobody until the two spot setters have run again. In a step, entering Menus puts the fielders
 * back first; then, while the ball allows it, the fielder AI runs, followed by the human's pad,
 * the moves between pitches and the ground markers. The small helpers in namespace defense are
 * shared with the catcher and human control code.
 */
#include "ai/defense.h"

#include <cmath>

#include "ai/defense_internal.h"
#include "ai/fielder.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/task_ids.h"
#include "hud/api/hud.h"
#include "core/input.h"

int32_t g_DefenseAlignment = DEFENSE_ALIGNMENT_INITIAL;

// Start values until the alignment is set: the outfielders' spots are home plate itself, and the
// return word already holds the outfield fields of the initial word.
DefenseState g_Defense = {
    {{8.0f, 95.0f}, {70.0f, 110.0f}, {95.0f, 15.0f}, {110.0f, 70.0f}},
    {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    DEFENSE_ALIGNMENT_INITIAL & (ALIGN_OF_SPREAD | ALIGN_OF_DEPTH | ALIGN_OF_SHIFT),
    CATCHER_STEP_NONE,
    0,
    0.0f,
    0.0f,
    -1,
};

HumanFieldingState g_HumanFielding = {-1, 0.0f, 0.0f, 0};

void Defense_ResetHumanFielding() { g_HumanFielding = HumanFieldingState{-1, 0.0f, 0.0f, 0}; }

void Defense_ResetAlignmentWord() { g_DefenseAlignment = DEFENSE_ALIGNMENT_INITIAL; }

namespace defense {

GameState* Game() { return g_Game; }

TeamGame* FieldingTeam() { return g_Game != nullptr ? g_Game->fieldingTeam : nullptr; }

int CurrentState() { return g_Game != nullptr ? g_Game->playState : PS_NONE; }

int FirstFrameOf(int state) { return g_Game != nullptr && g_Game->playState == state && g_Game->stateChanged != 0; }

float Now() { return g_Clock.gameTime; }

// Takes the next draw of the RANDOM_GAME stream, so adding, dropping or reordering calls changes
// what later callers of that stream get.
float Uniform() { return static_cast<float>(Random_Uniform(RANDOM_GAME)); }

Vec3 Ground(float x, float z) { return Vec3{x, 0.0f, z}; }

// The sine goes to x because bearings start at the z axis. Bearing 45 at radius 100 gives about
// (70.7, 70.7), straight up the middle.
DefenseSpot SpotAt(float bearing, float radius) {
  float a = bearing * kDegToRad;
  return DefenseSpot{radius * Math_SinT(a), radius * Math_CosT(a)};
}

// Takes a position number, which is the actor slot plus one. Entries without a player are passed
// over, so a later entry for the same position can still match; null means that nobody plays it or
// that there is no fielding team.
PlayerRecord* LineupPlayer(int position) {
  TeamGame* t = FieldingTeam();
  if (t == nullptr) return nullptr;
  for (const LineupEntry& e : t->lineup) {
    if (e.position == position && e.player != nullptr) return e.player;
  }
  return nullptr;
}

int IsFielder(int fielder) { return fielder >= SLOT_PITCHER && fielder <= SLOT_LAST_FIELDER; }

void SetCatcherStep(int step) {
  // The step word lives in two places. Change it through this function, or Defense_GetCatcherStep
  // and the pitch inputs disagree.
  g_Defense.catcherStep = step;
  // The pitch's catch code reads the step-out words from the pitch inputs.
  g_PitchInput.catcherStepOut = step;
}

}  // namespace defense

using namespace defense;

namespace {

constexpr uint32_t kOutfieldFields = ALIGN_OF_SPREAD | ALIGN_OF_DEPTH | ALIGN_OF_SHIFT;

// The choice index of a field: the position of its lowest set bit within
// the field, or the fallback when the field is empty.
int Choice(uint32_t word, int firstBit, int bits, int fallback) {
  // For the initial word 0x122222 and the infield depth field (first bit 15, three bits), bits 15
  // and 16 are clear and bit 17 is set, so the answer is 2.
  for (int i = 0; i < bits; ++i) {
    if (word & (1u << (firstBit + i))) return i;
  }
  return fallback;
}

// Infield: first baseman, second baseman, third baseman, shortstop.
const float kInfieldBearings[3][DEFENSE_INFIELDERS] = {
    {5.08f, 36.03f, 80.54f, 53.97f},  // double play
    {5.08f, 33.03f, 80.54f, 56.97f},  // normal
    {2.08f, 33.03f, 83.54f, 56.97f},  // guard lines
};
// Degrees added to the bearing, from far left to far right. Bearings grow toward third base, so a
// shift to the left is positive.
const float kInfieldShift[5] = {4.0f, 2.0f, 0.0f, -2.0f, -4.0f};
// Radius from home plate: a row for each infielder, with columns shallow, normal and back.
const float kInfieldDepth[DEFENSE_INFIELDERS][3] = {
    {80.4f, 90.35f, 95.34f},
    {105.5f, 119.25f, 130.38f},
    {81.4f, 91.35f, 96.17f},
    {105.5f, 119.25f, 130.38f},
};
enum { INFIELD_GUARD_LINES = 2 };

// Outfield: left, centre, right fielder.
const float kOutfieldBearings[3][DEFENSE_OUTFIELDERS] = {
    {66.0f, 45.0f, 24.0f},  // bunched
    {70.0f, 45.0f, 20.0f},  // normal
    {74.0f, 45.0f, 16.0f},  // guard lines
};
const float kOutfieldShift[5] = {7.0f, 3.5f, 0.0f, -3.5f, -7.0f};
// Fractions of the fence distance by depth choice. Entry 0 is not used as a factor, since close in
// has its own fixed radius.
const float kOutfieldDepth[4] = {0.0f, 0.71f, 0.77f, 0.83f};  // 0: close in
constexpr float kCloseInRadius = 235.0f;

DefenseSpot InfieldSpotFor(uint32_t word, int i) {
  // With the initial word the first baseman gets kind 1, shift 2 and depth 2: bearing 5.08 at
  // radius 95.34, which is about (8.4, 95.0).
  int kind = Choice(word, 12, 3, 1);
  int shift = Choice(word, 18, 5, 2);
  int depth = Choice(word, 15, 3, 1);
  float bearing = kInfieldBearings[kind][i];
  // Guarding the lines keeps the corner men on the lines whatever the shift.
  int corner = i == 0 || i == 2;
  // With lines guarded and the shift far left, the first baseman stays at 2.08 degrees while the
  // second baseman moves from 33.03 to 37.03.
  if (!(kind == INFIELD_GUARD_LINES && corner)) bearing += kInfieldShift[shift];
  return SpotAt(bearing, kInfieldDepth[i][depth]);
}

DefenseSpot OutfieldSpotFor(uint32_t word, int i) {
  int spread = Choice(word, 0, 3, 1);
  int depth = Choice(word, 3, 4, 2);
  int shift = Choice(word, 7, 5, 2);
  float bearing = kOutfieldBearings[spread][i] + kOutfieldShift[shift];
  // The fence is measured along the shifted bearing, so the shift has to be added first. A normal
  // left fielder shifted far left stands at 70 + 7 = 77 degrees; if the fence there is 300 away,
  // normal depth puts him at 300 * 0.77 = 231.
  float radius = depth == 0 ? kCloseInRadius : Ballpark_FenceDistance(bearing) * kOutfieldDepth[depth];
  return SpotAt(bearing, radius);
}

// Target, position and anchor get the same point, so the fielder is moved there at once and has no
// run left over. PlaceAtAnchor later relies on that anchor.
void SetSpot(int actor, DefenseSpot s) {
  Vec3 p = Ground(s.x, s.z);
  Actor_SetTargetPos(actor, &p);
  Actor_SetPos(actor, &p);
  Actor_SetAnchorPos(actor, &p);
}

int EvenStance() { return Uniform() < 0.5f ? TASK_READY : TASK_RELAXED; }

void PlaceAtAnchor(int slot, PlayerRecord* player, int task) {
  // Copied out, so that the point handed to Actor_Place is not the actor's own anchor storage.
  Vec3 anchor = *Actor_GetAnchorPos(slot);
  Actor_Place(slot, player, &anchor, Actor_GetHeading(slot), task);
}

void ClearFielderMarkers() {
  for (int m = 2; m <= 3; ++m) g_GroundMarkers[m] = GroundMarker{0, 0, 0.0f, 0.0f, 0.0f};
}

void ShowMarker(int m, int actor) {
  g_GroundMarkers[m].shown = 1;
  g_GroundMarkers[m].actor = actor;
}

void UpdateFielderMarkers(const GameState* game) {
  // Both are hidden first, so at most one of the two shows after a step: 2 while the ball is to be
  // chased, 3 while it is held or thrown.
  g_GroundMarkers[2].shown = 0;
  g_GroundMarkers[3].shown = 0;
  if (game->playState != PS_PITCH || game->outs >= 3) return;
  int c = Fielder_GetBallCarrier();
  if (!IsFielder(c)) return;
  int phase = g_Ball.phase;
  int dead = phase == BALL_DEAD;
  // A foul that was not yet one at contact keeps the chase marker although the ball is dead.
  int liveFoul = dead && g_Ball.deadReason == BALL_DEAD_FOUL && g_Ball.foulAtContact == 0;
  int balk = dead && g_Ball.deadReason == BALL_DEAD_BALK;
  if (phase == BALL_IN_FLIGHT || phase == BALL_LOOSE || liveFoul || balk) {
    ShowMarker(2, c);
  } else if (phase == BALL_HELD || phase == BALL_THROWN) {
    if (!(g_Ball.pickoffInProgress && c == SLOT_PITCHER)) ShowMarker(3, c);
  }
}

// A human fielding side steers or throws with its pad while the ball is live.
void HumanFielding(GameState* game) {
  TeamGame* t = game->fieldingTeam;
  if (t == nullptr || t->humanControl == 0) return;
  // Guards the index into g_Pads below.
  if (t->padIndex < 0 || t->padIndex >= INPUT_PADS) return;
  g_Defense.activePad = t->padIndex;
  VirtualPad* pad = &g_Pads[t->padIndex];
  // Until the ball is fielded the pad steers the chase; afterwards it throws, unless the play is a
  // pickoff or a foul. The two automatic settings switch these halves off separately.
  if (g_Ball.fielded == 0) {
    if (t->controlSettings[CTRL_AUTO_FIELDING] == 0) Defense_HumanChaseControl(pad);
  } else if (t->controlSettings[CTRL_AUTO_THROWING] == 0 && g_Ball.pickoffInProgress == 0 &&
             g_Ball.foulBall == 0) {
    Defense_HumanThrowControl(pad);
  }
}

int Near(const Vec3* p, float x, float z) { return std::fabs(p->x - x) < 0.01f && std::fabs(p->z - z) < 0.01f; }

}  // namespace

// ---------------------------------------------------------------------------
// Per step.

void Defense_Update(GameState* game) {
  if (game == nullptr) return;
  // True for one step per visit to Menus. The mode is reset as well, so a run to a base or a chase
  // left from the last play does not carry over.
  if (game->playState == PS_MENUS && game->stateChanged != 0) {
    Defense_StartPositions();
    Fielder_ResetForPitch(game);
    Defense_SetHumanFielderMode(HUMAN_FIELDER_STEERING);
  }
  // Cleared each step and set again in HumanFielding, so it stays -1 on steps where no human pad
  // is in charge.
  g_Defense.activePad = -1;
  if (g_Ball.foulAtContact == 0 && game->outs < 3 && game->playState == PS_PITCH) {
    int phase = g_Ball.phase;
    if (phase == BALL_IN_FLIGHT || phase == BALL_LOOSE || phase == BALL_HELD || phase == BALL_THROWN) {
      // The AI goes before the pad, so the human's orders act on the ball carrier as the AI left
      // him in this step.
      Fielder_Update(game);
    }
    // When the batter or the runners are simply awarded bases there is nothing to field, so the
    // pad is ignored.
    int award = phase == BALL_DEAD && (g_Ball.deadReason == BALL_DEAD_HIT_BATTER ||
                                       g_Ball.deadReason == BALL_DEAD_WALK || g_Ball.deadReason == BALL_DEAD_BALK);
    if (phase != BALL_PITCHED && !award) HumanFielding(game);
  }
  // Outside the condition above because it also has work before the pitch; it tests the play state
  // and ball phase itself.
  Defense_PrePitchMoves();
  UpdateFielderMarkers(game);
}

int Defense_GetHumanFielderMode() { return g_CarrierRunning; }

void Defense_SetHumanFielderMode(int mode) { g_CarrierRunning = mode; }

// ---------------------------------------------------------------------------
// Alignment.

void Defense_ResetAlignment() {
  Defense_SetHumanFielderMode(HUMAN_FIELDER_STEERING);
  ClearFielderMarkers();
  Defense_SetOutfieldAlignment();
  Defense_SetInfieldAlignment();
  // Frozen here: later changes of the word move the pitch spots but not the return spots until the
  // next reset.
  g_Defense.returnWord = static_cast<uint32_t>(g_DefenseAlignment) & kOutfieldFields;
}

void Defense_ClearFlag() {
  SetCatcherStep(CATCHER_STEP_NONE);
  // The clock starts again with each game: times kept from the last one
  // would hold the catcher's signs and the fidgets back.
  g_Defense.pitchPassed = 0;
  g_Defense.signTimer = 0.0f;
  g_Defense.nextFidget = 0.0f;
  g_Defense.activePad = -1;
}

void Defense_SetInfieldAlignment() {
  uint32_t word = static_cast<uint32_t>(g_DefenseAlignment);
  for (int i = 0; i < DEFENSE_INFIELDERS; ++i) g_Defense.infield[i] = InfieldSpotFor(word, i);
}

// The radii depend on the fences, so these spots fit the park in play at the time of the call and
// must be set again when the park changes.
void Defense_SetOutfieldAlignment() {
  uint32_t word = static_cast<uint32_t>(g_DefenseAlignment);
  for (int i = 0; i < DEFENSE_OUTFIELDERS; ++i) g_Defense.outfield[i] = OutfieldSpotFor(word, i);
}

void Defense_GetOutfieldReturnSpot(int outfielder, float* x, float* z) {
  if (outfielder < 0 || outfielder >= DEFENSE_OUTFIELDERS) outfielder = 1;
  // Worked out on each call from the kept word, so it follows the current park and may differ from
  // g_Defense.outfield.
  DefenseSpot s = OutfieldSpotFor(g_Defense.returnWord, outfielder);
  if (x != nullptr) *x = s.x;
  if (z != nullptr) *z = s.z;
}

DefenseSpot Defense_GetSpot(int fielder) {
  if (fielder == SLOT_PITCHER) return DefenseSpot{kRubber, kRubber};
  if (fielder == SLOT_CATCHER) return DefenseSpot{kCatcherSpot, kCatcherSpot};
  // Relies on the slots from first baseman to shortstop running in the order of the infield array;
  // the outfield line below does the same.
  if (fielder >= SLOT_FIRST_BASEMAN && fielder <= SLOT_SHORTSTOP) return g_Defense.infield[fielder - SLOT_FIRST_BASEMAN];
  if (fielder >= SLOT_LEFT_FIELDER && fielder <= SLOT_LAST_FIELDER) return g_Defense.outfield[fielder - SLOT_LEFT_FIELDER];
  return DefenseSpot{0.0f, 0.0f};
}

// ---------------------------------------------------------------------------
// Positions.

void Defense_StartPositions() {
  for (int slot = SLOT_PITCHER; slot <= SLOT_LAST_FIELDER; ++slot) SetSpot(slot, Defense_GetSpot(slot));
  int state = CurrentState();
  for (int slot = SLOT_PITCHER; slot <= SLOT_LAST_FIELDER; ++slot) {
    // Cleared before the new task is set further down, so that nothing left from the last play
    // follows it.
    Actor_ClearPendingTask(slot);
    Actor_GetTargetPos(slot)->y = 0.0f;
    Actor_GetPos(slot)->y = 0.0f;
    Actor_GetAnchorPos(slot)->y = 0.0f;
    Actor_FaceHomePlate(slot);
    if (slot == SLOT_PITCHER) {
      // Between pitches the pitch sequence runs the pitcher's own tasks.
      if (state != PS_MENUS) Actor_SetNextTask(slot, TASK_PITCHER_IDLE, 0.0f);
    } else if (slot == SLOT_CATCHER) {
      SetSpot(slot, DefenseSpot{kCatcherSpot, kCatcherSpot});
      SetCatcherStep(CATCHER_STEP_NONE);
      // Both tasks are ones from which CatcherMenus starts the squat; another task here would keep
      // him from going on to his signs.
      Actor_SetNextTask(slot, state == PS_PRE_AT_BAT ? TASK_CATCHER_STAND : TASK_CATCHER_REST, 0.0f);
    } else {
      Actor_SetNextTask(slot, EvenStance(), 0.0f);
    }
  }
  // Heading 45 looks from the plate up the middle, the way the rubber lies.
  Actor_SetHeading(ACTOR_PLATE_UMPIRE, 45.0f);
}

void Defense_PlaceFielders() {
  GameState* g = Game();
  TeamGame* t = FieldingTeam();
  if (g == nullptr || t == nullptr) return;
  // The pitcher comes from the team's current pitcher and not from the line-up; without one, the
  // player already in the slot stays.
  PlayerRecord* pitcher = t->currentPitcher != nullptr ? t->currentPitcher : Actor_GetPlayer(SLOT_PITCHER);
  if (Game_IsDerby(g)) {
    PlaceAtAnchor(SLOT_PITCHER, pitcher, TASK_PITCHER_IDLE);
    SetSpot(SLOT_CATCHER, DefenseSpot{kCatcherSpot, kCatcherSpot});
    Vec3 park = Ground(kCatcherSpot, kCatcherSpot);
    Actor_Place(SLOT_CATCHER, Actor_GetPlayer(SLOT_CATCHER), &park, 45.0f, TASK_PITCHER_IDLE);
    return;
  }
  int paused = g->playState == PS_PAUSE || g->playState == PS_REMOTE_PAUSE;
  // In a pause the pitcher stands idle and no random draw is made for him, while the other
  // fielders still draw their stances.
  PlaceAtAnchor(SLOT_PITCHER, pitcher, paused ? TASK_PITCHER_IDLE : EvenStance());
  for (int slot = SLOT_CATCHER; slot <= SLOT_LAST_FIELDER; ++slot) {
    PlayerRecord* p = LineupPlayer(slot + 1);
    // A line-up without the position keeps the slot's present player.
    if (p == nullptr) p = Actor_GetPlayer(slot);
    PlaceAtAnchor(slot, p, EvenStance());
  }
}

void Defense_ReturnToPositions(int walk) {
  GameState* g = Game();
  // A pitcher whose anchor is already on the rubber gets no new task.
  if (!Near(Actor_GetAnchorPos(SLOT_PITCHER), kRubber, kRubber)) {
    int task = TASK_FIELDER_RUN;
    float d = 0.0f;
    if (walk == 0) {
      d = 1.3f * Uniform();
      task = Uniform() < 0.5f ? TASK_JOG : TASK_WALK;
    }
    Actor_StartTask(SLOT_PITCHER, task, kRubber, kRubber, FACING_HOME, d);
  }
  if (g == nullptr || Game_IsDerby(g)) return;
  // With a non-zero walk the catcher gets no order here.
  if (walk == 0) {
    float d = 1.3f * Uniform();
    int task = Uniform() < 0.25f ? TASK_JOG : TASK_WALK;
    Actor_StartTask(SLOT_CATCHER, task, kCatcherSpot, kCatcherSpot, FACING_HOME, d);
  }
  for (int slot = SLOT_FIRST_BASEMAN; slot <= SLOT_LAST_FIELDER; ++slot) {
    DefenseSpot s = Defense_GetSpot(slot);
    int task = TASK_FIELDER_RUN;
    float d = 0.0f;
    if (walk == 0) {
      d = 1.3f * Uniform();
      int infielder = slot <= SLOT_SHORTSTOP;
      // True for about 15 draws in 100. It swaps the usual gait, and the delay is drawn separately
      // just before.
      int rare = Uniform() >= 0.85f;
      // Infielders mostly jog back, outfielders mostly run.
      if (infielder) task = rare ? TASK_FIELDER_RUN : TASK_JOG;
      else task = rare ? TASK_JOG : TASK_FIELDER_RUN;
    }
    Actor_StartTask(slot, task, s.x, s.z, FACING_HOME, d);
  }
}

void Defense_RebindFielder(float x, float z) {
  PlayerRecord* p = LineupPlayer(POS_C);
  if (p == nullptr) p = Actor_GetPlayer(SLOT_CATCHER);
  Vec3 at = Ground(x, z);
  Actor_Place(SLOT_CATCHER, p, &at, 45.0f, TASK_CROUCH);
}

int Defense_NearestBase(const Vec3* point, float* distance) {
  if (point == nullptr) {
    if (distance != nullptr) *distance = 0.0f;
    return 0;
  }
  int best = 0;
  float bestSq = 0.0f;
  // Home is tested as base 0, so base 4 is left out. Squared distances sort the same way, and the
  // root is taken once at the end.
  for (int b = 0; b <= 3; ++b) {
    float sq = Math_GroundDistanceSq(*point, Actor_BasePoint(b));
    if (b == 0 || sq < bestSq) {
      best = b;
      bestSq = sq;
    }
  }
  if (distance != nullptr) *distance = std::sqrt(bestSq);
  return best;
}

int Defense_GetCatcherStep() { return g_Defense.catcherStep; }
