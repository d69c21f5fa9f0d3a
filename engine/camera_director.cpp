// The shot director and the batting views. First steps (of a play state, a
// special kind, a ball phase) are found by comparing with what the director
// saw in its previous step, so a shot starts once however the game's changed
// words fall within the step.
#include "engine/api/camera_director.h"

#include <cmath>

#include "ai/fielder.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/target.h"
#include "core/task_ids.h"
#include "engine/api/camera.h"
#include "engine/camera_replay.h"
#include "engine/camera_script_rig.h"
#include "engine/camscript.h"

// Shared by every shot below. CameraDirector_Step compares it with the game to find first steps,
// and the shots keep their progress in it between steps.
CameraDirectorState g_CamDirector;
CameraPreset g_CamHalfInningPresets[CAM_HALF_INNING_PRESETS];
CameraPreset g_CamPreGamePresets[CAM_PRE_GAME_PRESETS];

// Each row holds x, y, z, pitch, yaw and field of view, the order Camera_SaveBattingView also
// uses. The row is picked by the batting team's camera setting.
const BattingView kCamDefaultBattingViews[CAM_BATTING_CHOICES] = {
    {-10.25f, 3.0f, -10.25f, 88.0f, 45.0f, 40.0f},
    {-9.6f, 7.0f, -9.6f, 102.0f, 45.0f, 50.0f},
    {64.64f, 9.03f, 54.62f, 99.5f, 232.97f, 35.2f},
    {-60.0f, 60.0f, -60.0f, 110.0f, 45.0f, 50.0f},
};

// Each row holds height, pitch and field of view. The views climb from 9 to 63 while the pitch
// grows and the field of view narrows.
const float kCamFieldingViews[CAM_FIELDING_VIEWS][3] = {
    {9.0f, 102.0f, 75.0f}, {18.0f, 108.0f, 70.0f}, {36.0f, 114.0f, 65.0f}, {54.0f, 120.0f, 60.0f}, {63.0f, 126.0f, 55.0f},
};

// Indexed by stadium index; Landmark falls back to row 0 for an index outside the table.
const Vec3 kCamLandmarks[CAM_LANDMARK_PARKS] = {
    {237.4f, 51, 389},        {281, 30, 86},           {321.1f, 51, 367.1f},     {291.4f, 106, 303.7f},
    {83.4f, 104.9f, 365},     {338.5f, 75, 350.5f},    {422.9f, 176, 182.7f},    {385.6f, 143, 361.3f},
    {367.4f, 121, 317.4f},    {219, 83, 330.8f},       {220, 75, 375},           {-24.1f, 11.1f, 288.2f},
    {496.6f, 111, 116.3f},    {372.4f, 119.4f, 385.2f}, {387.2f, 115, 372.8f},   {334.5f, 28, 111},
    {305, 48, 274},           {149, 79, 331},          {398, 145, 474},          {335.7f, 62, 328.6f},
    {329, 126, 331},          {451, 136, -17.4f},      {326.9f, 80, 326.9f},     {246.2f, 147.5f, 237},
    {246.1f, 96.9f, 246.1f},  {292.7f, 90.2f, 66.1f},  {398.8f, 111, 159.3f},    {190.4f, 73.6f, 408.2f},
    {157.9f, 93.4f, 232},     {414, 56, 246.4f},       {342.7f, 73, 312.5f},     {-13.6f, 58.6f, -32},
    {151.4f, 76, 398.9f},     {265.7f, 65.1f, 266.7f}, {402.4f, 34.1f, 154.4f},  {356.8f, 91.1f, 353.6f},
    {302, 112.2f, 332.8f},    {302, 112.2f, 332.8f},
};

namespace {
// Base corner points (x, z) per fielding view, bases home, first, second, third.
const float kBaseCorners[CAM_FIELDING_VIEWS][4][2] = {
    {{5, 5}, {5, 85}, {85, 85}, {85, 5}},
    {{10, 10}, {10, 80}, {80, 80}, {80, 10}},
    {{20, 20}, {20, 70}, {70, 70}, {70, 20}},
    {{30, 30}, {30, 60}, {60, 60}, {60, 30}},
    {{35, 35}, {35, 55}, {55, 55}, {55, 35}},
};
// x and z of home, first, second and third. Home is the origin and second lies at (90, 90), so yaw
// 45 looks from the plate over second base.
const float kBases[4][2] = {{0, 0}, {0, 90}, {90, 90}, {90, 0}};
// How fast the held-ball camera closes on its place for the holder while a
// turn it did not start swings the view (as fast as the fielding shot).
const float kHeldTurnFollowSeconds = 0.25f;
// Indexed by the result of DirectionCode: a ball to centre, code 2, turns the camera to 45
// degrees.
const float kContactYaw[4] = {0.0f, 20.0f, 45.0f, 65.0f};
// Seconds for the turn toward the batted ball, one entry per batting choice; Camera_FieldingShot
// adds A and B.
const float kYawLeadA[CAM_BATTING_CHOICES] = {0.5f, 0.5f, 0.5f, 0.0f};
const float kYawLeadB[CAM_BATTING_CHOICES] = {0.5f, 0.5f, 0.5f, 0.0f};
// Each of the two rows adds up to 1. A weight of 0 keeps a preset out of the draw: preset 5 can
// come up only after a strikeout, and presets 1, 2, 4, 6 and 7 only otherwise.
const float kWeightsStrikeout[CAM_HALF_INNING_PRESETS] = {0.2f, 0, 0, 0.2f, 0, 0.3f, 0, 0, 0.2f, 0.1f};
const float kWeights[CAM_HALF_INNING_PRESETS] = {0.12f, 0.11f, 0.11f, 0.11f, 0.11f, 0, 0.11f, 0.11f, 0.11f, 0.11f};

// 42.78 along both axes is 60.5 from home in a straight line.
const Vec3 kRubber = {42.78f, 0.0f, 42.78f};
const Vec3 kHomePlate = {0.0f, 0.0f, 0.0f};

constexpr float SCREEN_W = 640.0f;
constexpr float SCREEN_H = 480.0f;

CameraPreset s_brawl;
CameraPreset s_gameOver[2];
// Presets store the address of their look point, so this must outlive the function that fills
// them.
Vec3 s_landmark;
Vec3 s_landmarkAim;  // the landmark less 0.1 in x and z
Vec3 s_landing;

float Now() { return g_Clock.gameTime; }
float Dt() { return g_Clock.frameStep; }
// The callers scale this as a number from 0 to 1.
float R() { return static_cast<float>(Random_Uniform(0)); }
float SinDeg(float d) { return Math_SinT(Camera_WrapAngle(d) / MATH_DEG_PER_RAD); }
float CosDeg(float d) { return Math_CosT(Camera_WrapAngle(d) / MATH_DEG_PER_RAD); }

CameraPresetMove On(float target, float seconds) { return CameraPresetMove{1, target, seconds}; }
constexpr CameraPresetMove kOff = {0, 0.0f, 0.0f};

// A missing game or team, or a setting outside the table, gives 0, so the result can index the
// tables of four without another check.
int BattingChoice() {
  if (g_Game == nullptr || g_Game->battingTeam == nullptr) return 0;
  int c = g_Game->battingTeam->controlSettings[CTRL_CAMERA_VIEW];
  return c >= 0 && c < CAM_BATTING_CHOICES ? c : 0;
}
// Returned unchecked; Camera_SelectFieldView does the range check and handles the random setting.
int FieldingChoice() {
  if (g_Game == nullptr || g_Game->fieldingTeam == nullptr) return 0;
  return g_Game->fieldingTeam->controlSettings[7];
}
int BattingSide() { return g_Game != nullptr && g_Game->battingSide == 1 ? 1 : 0; }

Vec3 Landmark() {
  int park = g_Game != nullptr ? g_Game->park.stadiumIndex : 0;
  if (park < 0 || park >= CAM_LANDMARK_PARKS) park = 0;
  return kCamLandmarks[park];
}

// A random point above the outfield stands.
Vec3 RandomPoint(float yBase, float ySpan) {
  Vec3 p;
  p.y = yBase + ySpan * R();
  // The two branches together cover an L-shaped area. In the first z is at least 100 and in the
  // second x is, so the point does not fall in the square from 0 to 100 that holds the infield.
  if (R() < 0.667f) {
    p.x = 275.0f * R();
    p.z = 100.0f + 175.0f * R();
  } else {
    p.x = 100.0f + 175.0f * R();
    p.z = 100.0f * R();
  }
  return p;
}

// The rig set at once to the values of batting choice 1; only while the
// batting choice is 2 (the view from behind the pitcher).
void BehindThePlateJump() {
  if (BattingChoice() != 2) return;
  Camera_StopMoves();
  Camera_SetFov(50.0f);
  Camera_SetX(-9.6f);
  Camera_SetY(7.0f);
  Camera_SetZ(-9.6f);
  Camera_SetPitch(102.0f);
  Camera_SetYaw(45.0f);
}

// Brings the yaw back into one turn, for instance 405 to 45. Shots may turn past 360, and a later
// move to a plain angle would otherwise start from that larger number.
void SetYawWrapped() { Camera_SetYaw(Camera_WrapAngle(CameraRig_GetYaw())); }

// shorterWay matters for the yaw only; the other five values move straight to their targets.
void MoveToBattingView(float seconds, int shorterWay) {
  const BattingView& v = g_CamDirector.current;
  Camera_MoveX(v.x, seconds);
  Camera_MoveY(v.y, seconds);
  Camera_MoveZ(v.z, seconds);
  Camera_MovePitch(v.pitch, seconds);
  Camera_MoveFov(v.fov, seconds);
  Camera_MoveYaw(v.yaw, seconds, shorterWay);
}

void TakeFieldViewTable() {
  CameraDirectorState& d = g_CamDirector;
  // A view outside the table leaves height, pitch and field of view as they were.
  if (d.fieldView < 0 || d.fieldView >= CAM_FIELDING_VIEWS) return;
  d.fieldHeight = kCamFieldingViews[d.fieldView][0];
  d.fieldPitch = kCamFieldingViews[d.fieldView][1];
  d.fieldFov = kCamFieldingViews[d.fieldView][2];
}

void MoveToFieldHeight(float seconds) {
  Camera_MoveY(g_CamDirector.fieldHeight, seconds);
  Camera_MovePitch(g_CamDirector.fieldPitch, seconds);
  Camera_MoveFov(g_CamDirector.fieldFov, seconds);
}

// Gives the x and z to aim at for a base, a point inside the diamond rather than the base itself.
// Second base in view 4 gives (55, 55) instead of (90, 90). An invalid view or base falls back to
// view 0 or home.
const float* BaseCorner(int base) {
  int view = g_CamDirector.fieldView;
  if (view < 0 || view >= CAM_FIELDING_VIEWS) view = 0;
  if (base < 0 || base > 3) base = 0;
  return kBaseCorners[view][base];
}

// The preset is filled: every part set, wait on x unless said otherwise.
CameraPreset Preset(CameraPresetMove x, CameraPresetMove y, CameraPresetMove z, CameraPresetMove yaw,
                    CameraPresetMove pitch, CameraPresetMove fov, int wait, int shorterWay, const Vec3* look) {
  return CameraPreset{x, y, z, yaw, pitch, fov, wait, shorterWay, look != nullptr ? 1 : 0, look};
}

// Must run before the brawl and game-over shots load these presets; CameraDirector_ResetGame calls
// it.
void BuildFixedPresets() {
  s_brawl = Preset(On(-90, 4), On(50, 4), On(5, 4), On(75, 4), On(110, 4), kOff, CAM_MOVE_PITCH, 1, nullptr);
  s_gameOver[0] = Preset(On(200, 4), On(50, 4), On(200, 4), kOff, kOff, kOff, CAM_MOVE_X, 0, &kHomePlate);
  s_gameOver[1] = Preset(On(300, 5), On(60, 5), On(300, 5), kOff, kOff, kOff, CAM_MOVE_X, 0, &kHomePlate);
}

// The direction code of the batted ball from its launch heading: toward the
// first-base line 0, then 1, 2 (centre) and 3 toward third.
int DirectionCode(float heading) {
  float h = Camera_WrapAngle(heading);
  // Headings run from 0 along the first-base line to 90 along the third-base line. Those from 180
  // up lie behind the plate or in foul ground and go to the nearer side: 300 gives 0 and 200 gives
  // 3. In fair ground, 50 falls between 33.75 and 56.25 and gives 2.
  if (h >= 180.0f) return h >= 270.0f ? 0 : 3;
  if (h < 11.25f) return 0;
  if (h < 33.75f) return 1;
  if (h < 56.25f) return 2;
  return 3;
}

float HeadingFromHome(float x, float z) { return Math_HeadingDeg(kHomePlate, Vec3{x, 0.0f, z}); }

// ---------------------------------------------------------------------------
// Step dispatch.

void PrePitchStart() {
  // The fielding view is chosen here, before the pitch, so its height, pitch and field of view are
  // ready when the ball is hit.
  CameraRig_LookAtOff();
  MoveToBattingView(0.0f, 0);
  Camera_SelectFieldView();
}

void PanFromHome() {
  const Vec3& b = g_Ball.position;
  // A ball near the infield or behind the plate keeps the view centred. Farther out, one of only
  // three yaws is used, so the camera does not track each small movement.
  if (b.x < 100.0f && b.z < 100.0f) {
    Camera_MoveYaw(45.0f, 0.25f, 1);
    return;
  }
  float a = std::atan2(b.x, b.z) * MATH_DEG_PER_RAD;
  // atan2 gives negative angles for negative x. A ball at (-20, 200) gives about -6, which becomes
  // 354 and so selects yaw 22.
  if (b.x < 0.0f && b.z > 0.0f) a += 360.0f;
  float yaw = 45.0f;
  if (a < 22.5f || a > 270.0f) yaw = 22.0f;
  else if (a > 67.5f && a < 180.0f) yaw = 68.0f;
  Camera_MoveYaw(yaw, 0.25f, 1);
}

// Covers the contact step only. Height 40, pitch 107 and field of view 70 stand in for the chosen
// fielding view until the next step of flight, when Camera_FieldingShot reads the table again.
void ContactShot() {
  CameraDirectorState& d = g_CamDirector;
  BehindThePlateJump();
  d.contactShotDone = 1;
  Camera_MoveYaw(kContactYaw[DirectionCode(g_Launch.heading)], 0.4f, 1);
  d.fieldHeight = 40.0f;
  d.fieldPitch = 107.0f;
  d.fieldFov = 70.0f;
  MoveToFieldHeight(1.0f);
}

void PitchStep(int phaseChanged) {
  CameraDirectorState& d = g_CamDirector;
  // Batting choice 3 has its own simple pan and takes none of the shots below.
  if (BattingChoice() == 3) {
    PanFromHome();
    return;
  }
  // After the third out the camera is left to whatever moves are already running.
  if (g_Game->outs >= 3) return;
  int phase = g_Ball.phase;
  // The step of contact belongs to the live pitch: the ball has just left
  // the bat.
  int contact = phaseChanged && d.lastPhase == BALL_PITCHED && (phase == BALL_IN_FLIGHT || phase == BALL_LOOSE);
  if (phase == BALL_PITCHED || contact) {
    // Cleared before it is tested, so each contact gets its shot. Other steps of a live pitch
    // leave the camera alone.
    if (phaseChanged) d.contactShotDone = 0;
    if (d.contactShotDone) return;
    if (contact) ContactShot();
    return;
  }
  switch (phase) {
    case BALL_IN_FLIGHT:
    case BALL_LOOSE: Camera_FieldingShot(); break;
    case BALL_HELD: Camera_HeldBallShot(); break;
    case BALL_THROWN: Camera_ThrowShot(); break;
    case BALL_DEAD:
      // A dead ball is still followed when the dead reason is 0 and it landed no more than 5
      // beyond the fence; otherwise the camera gets no new orders.
      if (g_Ball.deadReason == 0 && g_Ball.landingBeyondFence <= 5.0f) Camera_FieldingShot();
      break;
    default: break;
  }
}

void GameOverShots(int first) {
  CameraDirectorState& d = g_CamDirector;
  if (first) {
    d.gameOverIndex = 0;
    d.gameOverDone = 0;
    Camera_LoadPreset(&s_gameOver[0]);
    return;
  }
  // The done flag has to be tested first: after the second preset the index is 2, outside
  // s_gameOver.
  if (d.gameOverDone || !Camera_PresetDone(&s_gameOver[d.gameOverIndex])) return;
  // The yaw is wrapped between presets, so the next one starts from an angle within one turn.
  SetYawWrapped();
  d.gameOverIndex++;
  if (d.gameOverIndex >= 2) {
    d.gameOverDone = 1;
    return;
  }
  Camera_LoadPreset(&s_gameOver[1]);
}

void BrawlShots(int first) {
  if (first) {
    Camera_LoadPreset(&s_brawl);
  } else if (Camera_PresetDone(&s_brawl)) {
    SetYawWrapped();
  }
}

// Pre-game and half-inning shots find their own start from an index of -1, so only the other two
// kinds need to be told that this is the first step.
void SpecialStep(int first) {
  switch (g_Game->specialKind) {
    case SK_PRE_GAME: Camera_PreGameShots(); break;
    case SK_HALF_INNING_OVER: Camera_HalfInningShots(); break;
    case SK_GAME_OVER: GameOverShots(first); break;
    case SK_BRAWL: BrawlShots(first); break;
    default: break;
  }
}
}  // namespace

const BattingView* CameraDirector_CurrentBattingView() { return &g_CamDirector.current; }

void CameraDirector_Step() {
  if (g_Game == nullptr) return;
  CameraDirectorState& d = g_CamDirector;
  int state = g_Game->playState;
  int firstOfState = state != d.lastPlayState;
  // Entering the special state counts as a first step, and so does a change of kind while already
  // in it.
  int firstOfKind = firstOfState || (state == PS_SPECIAL && g_Game->specialKind != d.lastSpecialKind);
  int phaseChanged = g_Ball.phase != d.lastPhase;
  // 0 on the step a phase is first seen, 1 on the next. Camera_FieldingShot, Camera_HeldBallShot
  // and Camera_ThrowShot start from these numbers.
  d.phaseSteps = phaseChanged ? 0 : d.phaseSteps + 1;
  // A negative index makes Camera_HalfInningShots draw a new preset.
  if (firstOfKind && state == PS_SPECIAL && g_Game->specialKind == SK_HALF_INNING_OVER) d.halfInningIndex = -1;
  switch (state) {
    case PS_PRE_AT_BAT:
    case PS_MENUS:
      if (firstOfState) PrePitchStart();
      break;
    case PS_PITCH: PitchStep(phaseChanged); break;
    case PS_SPECIAL: SpecialStep(firstOfKind); break;
    default: break;
  }
  // Stored only after the dispatch, because PitchStep compares the old lastPhase with the new
  // phase to recognise contact.
  d.lastPlayState = state;
  d.lastSpecialKind = g_Game->specialKind;
  d.lastPhase = g_Ball.phase;
}

void CameraDirector_ResetGame() {
  CameraDirectorState& d = g_CamDirector;
  BuildFixedPresets();
  d.preGameDone = 0;
  d.preGameIndex = -1;
  d.gameOverDone = 0;
  d.fieldingShotFlag = 0;
  d.heldMode = 0;
  d.halfInningLast = -1;
  d.halfInningIndex = -1;
  // None of these counts as a seen state, kind or phase, so the next step is treated as a first
  // step.
  d.lastPlayState = PS_NONE;
  d.lastSpecialKind = -1;
  d.lastPhase = -1;
  d.baseShotOn = 0;
  CameraDirector_RestoreBattingView();
  d.savedFlag[0] = 0;
  d.savedFlag[1] = 0;
}

// Only changes the stored view. The rig itself goes there through
// CameraDirector_EaseToBattingView, PrePitchStart or the last pre-game preset.
void CameraDirector_RestoreBattingView() {
  CameraDirectorState& d = g_CamDirector;
  int side = BattingSide();
  d.current = d.savedFlag[side] ? d.saved[side] : kCamDefaultBattingViews[BattingChoice()];
}

void Camera_SaveBattingView() {
  // Without a running move in y nothing is saved, and the running moves are not stopped either.
  if (!Camera_IsMoving(CAM_MOVE_Y)) return;
  CameraDirectorState& d = g_CamDirector;
  // Stopped before the six values are read, so the saved view is the place where the rig comes to
  // rest.
  Camera_StopMoves();
  // The batting side's own flag, in a network game too: the view is stored
  // in that side's slot, so that slot is the one marked.
  int side = BattingSide();
  d.savedFlag[side] = 1;
  BattingView v = {CameraRig_GetX(), CameraRig_GetY(), CameraRig_GetZ(), CameraRig_GetPitch(), CameraRig_GetYaw(),
                   CameraRig_GetFov()};
  d.current = v;
  d.saved[side] = v;
}

// The view in use stays until CameraDirector_RestoreBattingView is called; only then does the
// default of the batting choice return.
void Camera_ClearBattingView() { g_CamDirector.savedFlag[BattingSide()] = 0; }

void CameraDirector_EaseToBattingView(float seconds) { MoveToBattingView(seconds, 0); }

void Camera_SelectFieldView() {
  CameraDirectorState& d = g_CamDirector;
  int choice = FieldingChoice();
  if (choice == CAM_FIELD_VIEW_RANDOM) {
    // Gives 0 to 3, so the fifth and highest view comes only from a direct choice.
    choice = static_cast<int>(R() * 3.99999f);
  } else if (choice < 0 || choice > CAM_FIELD_VIEW_NONE) {
    choice = 0;
  }
  d.fieldView = choice;
  // The height, pitch and field of view are left as they were here, since the fielding shots do
  // not run for this batting choice.
  if (BattingChoice() == 3) {
    d.fieldView = CAM_FIELD_VIEW_NONE;
    return;
  }
  if (d.fieldView != CAM_FIELD_VIEW_NONE) TakeFieldViewTable();
}

// ---------------------------------------------------------------------------
// The fielding camera.

namespace {
// The point 10 ft in front of a fielder along the camera yaw, 4 ft up, is
// on screen (and whether it lies inside the middle of it).
int FielderOnScreen(int actor, int* middle) {
  const Vec3* p = Actor_GetPos(actor);
  float yaw = CameraRig_GetYaw();
  // Subtracting the yaw direction moves the point toward the camera. The fixed height of 4 ignores
  // the actor's own y.
  Vec3 q = {p->x - 10.0f * SinDeg(yaw), 4.0f, p->z - 10.0f * CosDeg(yaw)};
  float s[2];
  *middle = 0;
  if (!CameraRig_ProjectPoint(&q, SCREEN_W, SCREEN_H, s)) return 0;
  if (s[0] < 0 || s[0] >= SCREEN_W || s[1] < 0 || s[1] >= SCREEN_H) return 0;
  const float fw = 128.0f, fh = 96.0f;  // a fifth of each side
  *middle = s[0] > fw && s[0] < SCREEN_W - fw && s[1] > fh && s[1] < SCREEN_H - fh;
  return 1;
}

int HumanFieldsItself() {
  const TeamGame* t = g_Game->fieldingTeam;
  return t != nullptr && t->humanControl && !t->controlSettings[CTRL_AUTO_FIELDING];
}

// Keeps the fielder the human steers in the picture: climb while he is off
// screen, sink while he is well inside.
void KeepFielderInPicture(int nearest) {
  CameraDirectorState& d = g_CamDirector;
  int middle = 0;
  int carrier = Fielder_GetBallCarrier();
  // While a fielder, actor 0 to 8, carries the ball and is visible, height and lead stay as they
  // are.
  if (carrier >= 0 && carrier <= 8 && FielderOnScreen(carrier, &middle)) return;
  // On screen but near the edge, neither branch runs. This band keeps the camera from climbing and
  // sinking in turn from one step to the next.
  if (!FielderOnScreen(nearest, &middle)) {
    Camera_MoveY(CameraRig_GetY() + 30.0f * Dt(), 0.2f);
    // The lead grows by 0.8 a second up to 0.5 and shrinks by 1 a second down to 0. Like the
    // height, it is scaled by the step length, so the speed does not depend on the frame rate.
    d.leadFactor = std::fmin(d.leadFactor + 0.8f * Dt(), 0.5f);
  } else if (middle) {
    // The camera sinks no lower than the height of the chosen view.
    Camera_MoveY(std::fmax(CameraRig_GetY() - 30.0f * Dt(), d.fieldHeight), 0.2f);
    d.leadFactor = std::fmax(d.leadFactor - Dt(), 0.0f);
  }
}
}  // namespace

// Follows the ball in the air or loose. The yaw turns to the launch heading, while x and z are
// recomputed every step so that the aim point stays in view at the current height, pitch and yaw.
void Camera_FieldingShot() {
  CameraDirectorState& d = g_CamDirector;
  int choice = BattingChoice();
  // Step 1 and not 0, because step 0 is the contact step, which PitchStep gives to ContactShot.
  if (g_Ball.phase == BALL_IN_FLIGHT && d.phaseSteps == 1) {
    // First step after the ball left the bat.
    d.fieldingShotFlag = 0;
    TakeFieldViewTable();
    MoveToFieldHeight(1.8f);
    d.easeEnd = Now() + 5.5f;
    BehindThePlateJump();
    d.leadFactor = 0.0f;
  }
  if (d.fieldView == CAM_FIELD_VIEW_NONE) return;
  float a = kYawLeadA[choice], b = kYawLeadB[choice];
  // Once the ball has been fielded or thrown, the launch heading no longer says where it is going,
  // so the turn is not renewed.
  if (!g_Ball.fielded && !g_Ball.thrown) {
    float h = Camera_WrapAngle(g_Launch.heading);
    // The turn takes longest toward fair ground and is shorter for balls behind the plate. With a
    // and b at 0.5, a heading of 45 takes 1 second, 180 about 0.67 and 225 only 0.5. Both formulas
    // give b at 90, so there is no jump.
    float extra = h <= 90.0f ? b : std::fabs(225.0f - h) / 135.0f * b;
    Camera_MoveYaw(h, a + extra, 1);
  }
  // A ball leaving the park is followed by the turn alone; x and z get no new targets.
  if (g_Ball.pastWallLine && !g_Ball.landsInPark) return;
  Vec3 t = g_Ball.position;
  if (!Game_IsDerby(g_Game)) {
    float distance = 0.0f;
    int nearest = Field_NearestFielder(g_Ball.position.x, g_Ball.position.z, &distance);
    if (nearest >= 0 && nearest <= 8) {
      // With a and b at 0.5 this begins 2 seconds after contact, when the opening turn has had
      // time to finish.
      if (HumanFieldsItself() && g_Ball.contactTime + b + a + 1.0f < Now() && g_Ball.phase != BALL_DEAD) {
        KeepFielderInPicture(nearest);
      }
      float g = Math_HeadingDeg(*Actor_GetPos(nearest), g_Ball.position);
      // The aim point shifts along the line through fielder and ball by part of their distance: 60
      // apart with a lead of 0.5 moves it by 30. A lead of 0 aims at the ball itself.
      float reach = distance * d.leadFactor;
      t.x += SinDeg(g) * reach;
      t.z += CosDeg(g) * reach;
    }
  }
  Vec3 out = {0, 0, 0};
  // The pitch is taken as at least 105 even while the real one is still easing toward it. Only x
  // and z of the result are used, since the height has its own move.
  Camera_PlaceForView(&t, &out, CameraRig_GetY(), std::fmax(CameraRig_GetPitch(), 105.0f), CameraRig_GetYaw());
  // The follow time starts at 0.5 seconds and shrinks evenly over the ease: with 2.75 seconds left
  // it is 0.25. After the ease it stays at 0.25.
  float seconds = Now() > d.easeEnd ? 0.25f : (d.easeEnd - Now()) / 5.5f * 0.5f;
  Camera_MoveX(out.x, seconds);
  Camera_MoveZ(out.z, seconds);
}

namespace {
// Stores holder and camera together, since their difference is the offset that Camera_HeldBallShot
// keeps. Updating one pair without the other would make the camera jump.
void RememberHolder(const Vec3* p) {
  CameraDirectorState& d = g_CamDirector;
  d.holderX = p->x;
  d.holderZ = p->z;
  d.targetX = CameraRig_GetX();
  d.targetZ = CameraRig_GetZ();
}

// Turns the camera round when the holder goes behind the plate. Mode 0 looks outward, mode 2 looks
// back, and mode 1 is the turn between them, with heldNextMode saying where it leads.
void HeldBallTurn(const Vec3* p) {
  CameraDirectorState& d = g_CamDirector;
  float fromHome = HeadingFromHome(p->x, p->z);
  if (d.heldMode == 0) {
    // The turn back needs both coordinates above -5, while this one needs either below -20. A
    // holder at -10 therefore changes nothing and the camera does not swing to and fro.
    if (p->x < -20.0f || p->z < -20.0f) {
      d.heldMode = 1;
      d.heldNextMode = 2;
      // 225 is exactly half a turn from 45, so neither way is shorter. The extra 0.01 makes the
      // way down through 0 the shorter one for a holder on that side.
      Camera_MoveYaw(fromHome > 225.0f ? 225.01f : 225.0f, 1.4f, 1);
    }
  } else if (d.heldMode == 2) {
    if (p->x > -5.0f && p->z > -5.0f) {
      d.heldMode = 1;
      d.heldNextMode = 0;
      if (CameraRig_GetYaw() == 225.0f) {
        Camera_MoveYaw(45.0f, 1.4f, 1);
      } else if (fromHome > 225.0f) {
        // 405 is 45 one turn later; with the shorter way switched off the camera goes up through
        // 360.
        Camera_MoveYaw(405.0f, 1.4f, 0);
      } else {
        Camera_MoveYaw(45.01f, 1.4f, 1);
      }
    }
  } else if (!Camera_IsMoving(CAM_MOVE_YAW)) {
    // The turn has moved the camera, so the offset is taken afresh before normal following
    // resumes.
    RememberHolder(p);
    d.heldMode = d.heldNextMode;
  }
}
}  // namespace

void Camera_HeldBallShot() {
  CameraDirectorState& d = g_CamDirector;
  int holder = g_Ball.holder;
  // Only actors 0 to 16 are followed as holders; for others the camera keeps its running moves.
  if (holder < 0 || holder > 16) return;
  const Vec3* p = Actor_GetPos(holder);
  // When the scheduled base shot falls due, the hold is set up again as on its first step, because
  // the camera now stands somewhere else.
  int baseShotDropped = d.baseShotOn && Now() >= d.baseShotDue;
  if (baseShotDropped) d.baseShotOn = 0;
  if (d.phaseSteps == 0 || baseShotDropped) {
    RememberHolder(p);
    d.heldMode = 0;
    MoveToFieldHeight(1.0f);
  }
  if (d.baseShotOn) {
    // The remaining time is used for the move, so the camera reaches the base view when the shot
    // falls due, however many steps it takes.
    float left = std::fmax(d.baseShotDue - Now(), 0.0f);
    Vec3 target = {d.baseShotX, 0.0f, d.baseShotZ};
    Vec3 out = {0, 0, 0};
    Camera_PlaceForView(&target, &out, CameraRig_GetY(), CameraRig_GetPitch(), CameraRig_GetYaw());
    Camera_MoveX(out.x, left);
    Camera_MoveZ(out.z, left);
    Camera_MoveYaw(45.0f, left, 1);
    return;
  }
  // Set by CameraShot_EndOfPlayView. Following waits until that view's height move is over and
  // then starts from the offset at that moment.
  if (d.fieldingShotFlag) {
    if (!Camera_IsMoving(CAM_MOVE_Y)) {
      d.fieldingShotFlag = 0;
      RememberHolder(p);
    }
    return;
  }
  HeldBallTurn(p);
  Vec3 out = {0, 0, 0};
  // During a turn the position is set outright for each step's yaw. A timed move would lag behind
  // the turn and let the holder drift out of the picture.
  if (d.heldMode == 1) {
    Camera_PlaceForView(p, &out, CameraRig_GetY(), CameraRig_GetPitch(), CameraRig_GetYaw());
    Camera_SetX(out.x);
    Camera_SetZ(out.z);
    return;
  }
  // The camera follows the holder at the offset it had when he took the
  // ball, which frames him only at the yaw it had then. A turn still under
  // way that this shot did not start (the fielding shot's follow of the
  // launch heading, the turn to a wild throw's ball) would swing the view
  // off him: while it lasts the camera is placed for him at each step's
  // yaw, and follows him from there once it ends.
  if (Camera_IsMoving(CAM_MOVE_YAW)) {
    Camera_PlaceForView(p, &out, CameraRig_GetY(), CameraRig_GetPitch(), CameraRig_GetYaw());
    d.targetX = out.x;
    d.targetZ = out.z;
    d.holderX = p->x;
    d.holderZ = p->z;
    Camera_MoveX(d.targetX, kHeldTurnFollowSeconds);
    Camera_MoveZ(d.targetZ, kHeldTurnFollowSeconds);
    return;
  }
  // The target moves by as much as the holder did since the last step, so the offset is kept
  // without working out the view again.
  d.targetX += p->x - d.holderX;
  d.targetZ += p->z - d.holderZ;
  d.holderX = p->x;
  d.holderZ = p->z;
  Camera_MoveX(d.targetX, 0.5f);
  Camera_MoveZ(d.targetZ, 0.5f);
}

void Camera_ThrowShot() {
  CameraDirectorState& d = g_CamDirector;
  if (d.phaseSteps == 0) {
    // The release: aim at the base the defence throws to, else at the
    // throw's own target.
    d.throwShotFlag = 1;
    d.throwX = g_Ball.throwTarget.x;
    d.throwZ = g_Ball.throwTarget.z;
    float toX = d.throwX, toZ = d.throwZ;
    for (int base = 0; base < 4; ++base) {
      float dx = toX - kBases[base][0];
      float dz = toZ - kBases[base][1];
      // Within 20 of a base, as 400 is 20 squared. A throw to (85, 88) is 29 squared units from
      // second and aims at (70, 70) in view 2. The bases are 90 apart, so at most one can match.
      if (dx * dx + dz * dz < 400.0f) {
        d.throwX = BaseCorner(base)[0];
        d.throwZ = BaseCorner(base)[1];
        break;
      }
    }
  }
  if (!d.throwShotFlag || d.fieldView == CAM_FIELD_VIEW_NONE) return;
  // Counts down to the arrival, so the camera gets there with the ball. Later steps use 0.
  float time = std::fmax(g_Ball.throwArrival - Now(), 0.0f);
  // The catcher's throw: the camera is already looking out from behind the
  // plate and cuts to the base at once.
  if (g_Ball.thrower == ACTOR_CATCHER) {
    Camera_SetYaw(45.0f);
    time = 0.0f;
  }
  Vec3 aim = {d.throwX, 0.0f, d.throwZ};
  Vec3 out = {0, 0, 0};
  Camera_PlaceForView(&aim, &out, CameraRig_GetY(), CameraRig_GetPitch(), CameraRig_GetYaw());
  Camera_MoveX(out.x, time);
  Camera_MoveZ(out.z, time);
  Camera_MoveYaw(45.0f, time, 1);
  // True after ContactShot, which put 40 into the height; the chosen view is then taken up again
  // during the throw. The index relies on the return above for the view that has no row.
  if (!d.fieldingShotFlag && d.fieldHeight != kCamFieldingViews[d.fieldView][0]) {
    TakeFieldViewTable();
    MoveToFieldHeight(time);
  }
}

// Only records the base view and its time. Camera_HeldBallShot carries it out while the ball is
// held and drops it when it falls due.
void CameraShot_SchedulePreset(float delay, int base) {
  CameraDirectorState& d = g_CamDirector;
  d.baseShotOn = 1;
  d.baseShotDue = Now() + delay;
  d.baseShotX = BaseCorner(base)[0];
  d.baseShotZ = BaseCorner(base)[1];
}

void CameraShot_EndOfPlayView() {
  CameraDirectorState& d = g_CamDirector;
  BehindThePlateJump();
  // May draw another view when the setting is random, so the view can differ from that of the play
  // just ended.
  Camera_SelectFieldView();
  if (d.fieldView != CAM_FIELD_VIEW_NONE) {
    MoveToFieldHeight(0.4f);
    Camera_MoveX(-40.0f, 0.4f);
    Camera_MoveZ(-40.0f, 0.4f);
  }
  // Makes Camera_HeldBallShot wait for the height move instead of pulling the camera back to the
  // holder at once.
  d.fieldingShotFlag = 1;
}

void CameraShot_BallInPlayView() {
  CameraDirectorState& d = g_CamDirector;
  d.fieldingShotFlag = 0;
  Camera_SelectFieldView();
  if (d.fieldView == CAM_FIELD_VIEW_NONE) return;
  // A cut rather than a move. Height and pitch are set first because the placing below reads them
  // back from the rig.
  Camera_SetY(d.fieldHeight);
  Camera_SetPitch(d.fieldPitch);
  Camera_SetFov(d.fieldFov);
  // Starts the slow follow anew, so Camera_FieldingShot eases from this cut as it does after
  // contact.
  d.easeEnd = Now() + 5.5f;
  d.leadFactor = 0.0f;
  Camera_SetYaw(225.0f);
  Vec3 out = {0, 0, 0};
  Camera_PlaceForView(&g_Ball.position, &out, CameraRig_GetY(), CameraRig_GetPitch(), 225.0f);
  Camera_SetX(out.x);
  Camera_SetZ(out.z);
}

void CameraShot_TurnToBall() {
  g_CamDirector.fieldingShotFlag = 0;
  // The last step's movement of the ball gives the direction to turn to.
  Camera_MoveYaw(Math_HeadingDeg(g_Ball.previousPosition, g_Ball.position), 0.5f, 1);
}

// Draws one of four shots. Shots 1 and 2, which look back at the rubber or the batter, come up
// only outside the derby, for a ball past the wall line that did not go off the pole.
void CameraShot_FlyBall() {
  int shot = 3;
  if (!Game_IsDerby(g_Game) && g_Ball.pastWallLine) {
    float r = R();
    if (g_Ball.homeRunOffPole != 0) {
      shot = r < 0.5f ? 0 : 3;
    } else {
      shot = r < 0.25f ? 0 : r < 0.5f ? 1 : r < 0.75f ? 2 : 3;
    }
  } else {
    shot = R() < 0.33f ? 0 : 3;
  }
  // A fresh draw for the duration, independent of the one that chose the shot.
  float r = R();
  if (shot == 0) {
    float s = 2.0f + 15.0f * r;
    Camera_MoveTo(0.0f, 50.0f, 0.0f, s);
    // The tilt ends after a third of the flight, so the picture settles while the camera is still
    // moving.
    Camera_MovePitch(110.0f, s / 3.0f);
  } else if (shot == 1 || shot == 2) {
    Camera_LookAt(shot == 1 ? &kRubber : Actor_GetAnchorPos(ACTOR_BATTER));
    float s = shot == 1 ? 1.0f + 20.0f * r : 1.0f + 14.0f * r;
    float depth = shot == 1 ? 300.0f : 150.0f;
    Camera_MoveY(20.0f + 80.0f * R(), s);
    float q = R();
    // One coordinate goes to between 190 and 230 and the other anywhere up to depth, so the camera
    // ends beyond either the x or the z side of the field.
    if (q < 0.5f) {
      Camera_MoveX(190.0f + 40.0f * R(), s);
      Camera_MoveZ(depth * R(), s);
    } else {
      Camera_MoveX(depth * R(), s);
      Camera_MoveZ(190.0f + 40.0f * R(), s);
    }
  } else {
    // Copied with y at 0 into a file variable, because the look call takes an address and a local
    // would be gone on return.
    s_landing = Vec3{g_Ball.landing.x, 0.0f, g_Ball.landing.z};
    Camera_LookAt(&s_landing);
    float s = 2.0f + 5.0f * r;
    Camera_MoveY(20.0f + 50.0f * R(), s);
    Camera_MoveX(200.0f * R(), s);
    Camera_MoveZ(200.0f * R(), s);
  }
}

void CameraShot_HomeRun(int side) {
  CameraDirectorState& d = g_CamDirector;
  Camera_StopMoves();
  // Looks at the point stored by CameraShot_FocusBatter, which therefore has to be called before
  // this.
  Camera_LookAt(&d.batterFocus);
  Camera_SetFov(50.0f);
  Camera_SetY(1.0f + 9.0f * R());
  Camera_MoveY(1.0f + 9.0f * R(), 5.0f);
  // The two sides mirror each other: the camera stands at -8 on one axis and slides along the
  // other from 30 to 40 down to 0 to 10 in 5 seconds.
  if (side == 1) {
    Camera_SetX(-8.0f);
    Camera_SetZ(30.0f + 10.0f * R());
    Camera_MoveZ(10.0f * R(), 5.0f);
  } else {
    Camera_SetX(30.0f + 10.0f * R());
    Camera_SetZ(-8.0f);
    Camera_MoveX(10.0f * R(), 5.0f);
  }
}

void CameraShot_FocusBatter() {
  const Vec3* a = Actor_GetAnchorPos(ACTOR_BATTER);
  // A copy at a fixed height of 5, so the focus stays put when the batter moves away.
  g_CamDirector.batterFocus = Vec3{a->x, 5.0f, a->z};
}

namespace {
// Sets only the position. CameraShot_Circle therefore sets yaw and pitch before calling this.
void CloseUpOn(int actor) {
  const Vec3* a = Actor_GetAnchorPos(actor);
  Vec3 target = {a->x, 4.0f, a->z};
  Vec3 out;
  Camera_FollowPoint(&target, 25.0f, &out);
  Camera_SetX(out.x);
  Camera_SetY(out.y);
  Camera_SetZ(out.z);
}
}  // namespace

void CameraShot_Circle(int actor) {
  // An actor out of range becomes the batter here, whereas CameraShot_Player does nothing.
  if (actor < 0 || actor > ACTOR_LAST_UMPIRE) actor = ACTOR_BATTER;
  Camera_StopMoves();
  Camera_SetFov(70.0f);
  float yaw = 360.0f * R();
  Camera_SetYaw(yaw);
  Camera_SetPitch(82.0f);
  // Three full turns in 40 seconds, 27 degrees a second. The shorter way must be off, since yaw +
  // 1080 is the same direction as yaw.
  Camera_MoveYaw(yaw + 1080.0f, 40.0f, 0);
  CloseUpOn(actor);
}

void CameraShot_BatterCloseUp() { CloseUpOn(ACTOR_BATTER); }

void CameraShot_Player(int actor) {
  if (actor < 0 || actor > ACTOR_LAST_UMPIRE) return;
  CameraDirectorState& d = g_CamDirector;
  Camera_StopMoves();
  Camera_MoveFov(30.0f, 5.0f);
  Camera_LookAt(Actor_GetAnchorPos(actor));
  d.playerShotPoint = RandomPoint(10.0f, 40.0f);
  Camera_MoveTo(d.playerShotPoint.x, d.playerShotPoint.y, d.playerShotPoint.z, 5.0f);
}

// ---------------------------------------------------------------------------
// The pre-game and half-inning runs.

namespace {
// Draws the whole run once, so its later presets do not change while earlier ones play. A preset
// of 0 seconds is a cut: 0 cuts to a corner, 1 rests there for a second and 2 sweeps to the
// mirrored corner.
void FillPreGame() {
  CameraPreset* p = g_CamPreGamePresets;
  float d = !Game_IsDerby(g_Game) ? 7.0f : 4.0f;
  int swap = R() < 0.5f ? 0 : 1;
  float nearX = swap ? 320.0f : 20.0f, nearZ = swap ? 20.0f : 320.0f;
  float f = 30.0f + 40.0f * R();
  // The second field of view comes from the other half of the range, so the sweep zooms visibly:
  // 60 is followed by a value from 30 to 50.
  float f2 = f > 50.0f ? 30.0f + 20.0f * R() : 50.0f + 20.0f * R();
  p[0] = Preset(On(nearX, 0), On(40, 0), On(nearZ, 0), kOff, kOff, On(f, 0), CAM_MOVE_X, 0, &kRubber);
  p[1] = Preset(On(nearX, 1), On(40, 1), On(nearZ, 1), kOff, kOff, On(f, 0), CAM_MOVE_X, 0, &kRubber);
  p[2] = Preset(On(nearZ, d), On(40, d), On(nearX, d), kOff, kOff, On(f2, d), CAM_MOVE_X, 0, &kRubber);
  int flip = R() < 0.5f ? 0 : 1;
  float ax = flip ? 30.0f : -20.0f, az = flip ? -20.0f : 30.0f;
  // The cast cuts toward zero, so this gives 6, 7 or 8: a draw of 0.5 gives 6 + 1 = 7.
  int outfielder = 6 - static_cast<int>(R() * -2.99999f);
  const Vec3* look = Actor_GetPos(outfielder);
  float g = 10.0f + 50.0f * R();
  float g2 = g > 35.0f ? 10.0f + 25.0f * R() : 35.0f + 25.0f * R();
  p[3] = Preset(On(ax, 0), On(60, 0), On(az, 0), kOff, kOff, On(g, 0), CAM_MOVE_X, 0, look);
  p[4] = Preset(On(az, 5), On(20, 5), On(ax, 5), kOff, kOff, On(g2, 3.5f), CAM_MOVE_X, 0, look);
  s_landmark = Landmark();
  // Preset 5 may put the camera here while it looks at the landmark. At the landmark itself there
  // would be no direction to look in; the small offset gives a heading of 45.
  s_landmarkAim = Vec3{s_landmark.x - 0.1f, s_landmark.y, s_landmark.z - 0.1f};
  Vec3 q5 = R() < 0.5f ? s_landmarkAim : RandomPoint(10.0f, 50.0f);
  p[5] = Preset(On(q5.x, 0), On(q5.y, 0), On(q5.z, 0), kOff, kOff, On(50, 0), CAM_MOVE_X, 0, &s_landmark);
  Vec3 q6 = RandomPoint(10.0f, 50.0f);
  p[6] = Preset(On(q6.x, 4), On(q6.y, 4), On(q6.z, 4), kOff, kOff, kOff, CAM_MOVE_X, 0, &s_landmark);
  const BattingView& v = g_CamDirector.current;
  // Ends on the batting view as it stands now, at the time of filling; a view restored later is
  // not picked up.
  p[7] = Preset(On(v.x, 0.5f), On(v.y, 0.5f), On(v.z, 0.5f), On(v.yaw, 0.5f), On(v.pitch, 0.5f), On(v.fov, 0.5f),
                CAM_MOVE_YAW, 1, nullptr);
}

void EndPreGame() {
  // The first flag stops this run and the second tells the game flow that it is over.
  g_CamDirector.preGameDone = 1;
  g_Flow.preGameDone = 1;
}
}  // namespace

void Camera_PreGameShots() {
  CameraDirectorState& d = g_CamDirector;
  if (d.preGameDone) return;
  // First step of the run: CameraDirector_ResetGame left the index at -1.
  if (d.preGameIndex < 0) {
    FillPreGame();
    d.preGameIndex = 0;
    d.preGameStart = Now();
    Camera_LoadPreset(&g_CamPreGamePresets[0]);
    return;
  }
  CameraPreset* p = g_CamPreGamePresets;
  if (Camera_PresetDone(&p[d.preGameIndex])) {
    // The next preset is the run to the batting view, so the pitcher is put on the rubber with his
    // idle task before he comes into that picture.
    if (d.preGameIndex == 6) {
      Vec3* anchor = Actor_GetAnchorPos(ACTOR_PITCHER);
      anchor->x = 42.78f;
      anchor->z = 42.78f;
      Actor_SetTask(ACTOR_PITCHER, TASK_PITCHER_IDLE);
    }
    d.preGameStart = Now();
    SetYawWrapped();
    d.preGameIndex++;
    // Tested before the next load, as the index is now one past the table.
    if (d.preGameIndex >= CAM_PRE_GAME_PRESETS) {
      EndPreGame();
      return;
    }
    // The derby skips presets 3 and 4, which look at an outfielder.
    if (Game_IsDerby(g_Game) && d.preGameIndex == 3) d.preGameIndex = 5;
    Camera_LoadPreset(&p[d.preGameIndex]);
    return;
  }
  if (d.preGameIndex == 7 && Now() - d.preGameStart > 4.0f) {
    // The batting view was not reached: a shorter run at it again.
    CameraPreset& last = p[7];
    last.x.seconds = last.y.seconds = last.z.seconds = last.yaw.seconds = last.pitch.seconds = 0.5f;
    // The clock starts again with the retry, so another follows every 4 seconds for as long as the
    // preset is not done.
    d.preGameStart = Now();
    Camera_LoadPreset(&last);
  }
}

// Draws by weight and starts over when the result is a repeat or cannot be shown now. The preset
// is only chosen here; FillHalfInning gives it its values.
int Camera_DrawHalfInningPreset() {
  CameraDirectorState& d = g_CamDirector;
  int strikeout = g_Game != nullptr && g_Game->strikes == 3;
  const float* w = strikeout ? kWeightsStrikeout : kWeights;
  for (int tries = 0; tries < 1000; ++tries) {
    float r = R();
    int i = 0;
    // Takes weights off the draw until nothing is left. With kWeights, 0.25 becomes 0.13, then
    // 0.02, then -0.09, so preset 2 is chosen.
    for (; i < CAM_HALF_INNING_PRESETS - 1; ++i) {
      r -= w[i];
      if (r <= 0.0f) break;
    }
    if (w[i] == 0.0f) continue;  // rounding left the rest on a preset of no weight
    if (i == d.halfInningLast) continue;
    // Preset 1 is used only from a camera already standing at 50 or more in both x and z.
    if (i == 1 && (CameraRig_GetX() < 50.0f || CameraRig_GetZ() < 50.0f)) continue;
    // Preset 4 looks at the ball's holder, so he must be an active fielder; FillHalfInning relies
    // on this check.
    if (i == 4 && (g_Ball.holder < 0 || g_Ball.holder > 8 || !Actor_GetActive(g_Ball.holder))) continue;
    if (i == 6 && strikeout && g_Game->runnersOn == 0) continue;
    return i;
  }
  // Reached only after 1000 rejected draws. Choosing between 8 and 9 still avoids showing the same
  // preset twice running.
  return d.halfInningLast == 8 ? 9 : 8;  // a preset with no condition
}

namespace {
void FillHalfInning(int i) {
  CameraPreset& p = g_CamHalfInningPresets[i];
  int side = BattingSide();
  switch (i) {
    case 0:
      p = Preset(On(side == 0 ? -50.0f : -25.0f, 5), On(6, 5), On(side == 0 ? -25.0f : -50.0f, 5),
                 On(side == 0 ? 70.0f : 20.0f, 5), On(85, 5), kOff, CAM_MOVE_PITCH, 1, nullptr);
      break;
    case 1: {
      Vec3 q = RandomPoint(10.0f, 70.0f);
      p = Preset(On(q.x, 8), On(q.y, 8), On(q.z, 8), kOff, kOff, kOff, CAM_MOVE_X, 1, &kHomePlate);
      break;
    }
    case 2:
    case 3: {
      Vec3 q = i == 2 ? RandomPoint(10.0f, 70.0f) : RandomPoint(10.0f, 50.0f);
      s_landmark = Landmark();
      Vec3 to = i == 2 ? kHomePlate : s_landmark;
      // Heading and elevation are worked out from the end point and take the same 4 seconds as the
      // move, so the aim is right on arrival.
      p = Preset(On(q.x, 4), On(q.y, 4), On(q.z, 4), On(Math_HeadingDeg(q, to), 4), On(Math_ElevationDeg(q, to), 4),
                 kOff, CAM_MOVE_X, 1, nullptr);
      break;
    }
    case 4: {
      Vec3 q = RandomPoint(10.0f, 70.0f);
      p = Preset(On(q.x, 3), On(q.y, 3), On(q.z, 3), kOff, kOff, kOff, CAM_MOVE_X, 0, Actor_GetPos(g_Ball.holder));
      Camera_SetPitchLimit(170.0f);
      break;
    }
    case 5: {
      // This changes the ball record and not just the camera: after a strikeout the pitcher
      // becomes the holder.
      if (g_Game->strikes == 3) g_Ball.holder = ACTOR_PITCHER;
      float y = 15.0f + 15.0f * R();
      p = Preset(On(side == 0 ? -20.0f : 80.0f, 3), On(y, 3), On(side == 0 ? 80.0f : -20.0f, 3), kOff, kOff, kOff,
                 CAM_MOVE_X, 0, Actor_GetPos(ACTOR_PITCHER));
      Camera_SetPitchLimit(170.0f);
      break;
    }
    case 6: {
      Vec3 q = RandomPoint(10.0f, 70.0f);
      int actor = ACTOR_BATTER;
      // Picks among the batter and the three actors after him, skipping inactive ones. After 100
      // misses the batter is used, active or not.
      for (int tries = 0; tries < 100; ++tries) {
        actor = ACTOR_BATTER + static_cast<int>(R() * 3.99999f);
        if (Actor_GetActive(actor)) break;
        actor = ACTOR_BATTER;
      }
      p = Preset(On(q.x, 3), On(q.y, 3), On(q.z, 3), kOff, kOff, kOff, CAM_MOVE_X, 0, Actor_GetPos(actor));
      Camera_SetPitchLimit(170.0f);
      break;
    }
    // With every part off, this preset leaves the camera where it is.
    case 7: p = Preset(kOff, kOff, kOff, kOff, kOff, kOff, CAM_MOVE_X, 0, nullptr); break;
    case 8: p = Preset(On(-50, 3), On(40, 3), On(-50, 3), On(45, 3), On(103, 3), kOff, CAM_MOVE_X, 1, nullptr); break;
    default: {
      // One of eight yaws, 0 to 315 in steps of 45. The camera climbs over (45, 45), the middle of
      // the diamond.
      float yaw = 45.0f * static_cast<int>(R() * 7.99999f);
      p = Preset(On(45, 2), On(275, 3.5f), On(45, 2), On(yaw, 2), On(179.99f, 2), kOff, CAM_MOVE_X, 1, nullptr);
      break;
    }
  }
}
}  // namespace

void Camera_HalfInningShots() {
  CameraDirectorState& d = g_CamDirector;
  if (d.halfInningIndex < 0) {
    SetYawWrapped();
    const BattingView& v2 = kCamDefaultBattingViews[2];
    // Exact comparison works because the rig still holds the very numbers it was set to; after any
    // shift from the default view there is no jump.
    if (BattingChoice() == 2 && CameraRig_GetX() == v2.x && CameraRig_GetY() == v2.y && CameraRig_GetZ() == v2.z) {
      BehindThePlateJump();
    }
    int i = Camera_DrawHalfInningPreset();
    FillHalfInning(i);
    d.halfInningIndex = i;
    // Kept after the half inning ends, while the index goes back to -1, so the next draw can avoid
    // this preset.
    d.halfInningLast = i;
    Camera_LoadPreset(&g_CamHalfInningPresets[i]);
    return;
  }
  // One preset serves the whole break. When it is done only the yaw is wrapped, and nothing else
  // is loaded.
  if (Camera_PresetDone(&g_CamHalfInningPresets[d.halfInningIndex])) SetYawWrapped();
}

// ---------------------------------------------------------------------------
// The game's table.

namespace {
void ResetGame() { CameraDirector_ResetGame(); }
void CircleShot(int actor) { CameraShot_Circle(actor); }

// The designated initialisers must stay in the order in which CameraOps declares its members. The
// table is static because Camera_Install receives its address.
const CameraOps kOps = {
    .GetX = CameraRig_GetX,
    .GetY = CameraRig_GetY,
    .GetZ = CameraRig_GetZ,
    .GetFov = CameraRig_GetFov,
    .GetYaw = CameraRig_GetYaw,
    .Director = CameraDirector_Step,
    .Update = CameraRig_Update,
    .ResetGame = ResetGame,
    .SetDefaults = CameraRig_SetDefaults,
    .EaseToBattingView = CameraDirector_EaseToBattingView,
    .RestoreBattingView = CameraDirector_RestoreBattingView,
    .PitchLimitOff = CameraRig_PitchLimitOff,
    .LookAtOff = CameraRig_LookAtOff,
    .Freeze = CameraRig_Freeze,
    .Unfreeze = CameraRig_Unfreeze,
    .FlyBallShot = CameraShot_FlyBall,
    .HomeRunShot = CameraShot_HomeRun,
    .CircleShot = CircleShot,
    .FocusBatter = CameraShot_FocusBatter,
    .BatterCloseUp = CameraShot_BatterCloseUp,
    .PlayerShot = CameraShot_Player,
    .EndOfPlayView = CameraShot_EndOfPlayView,
    .BallInPlayView = CameraShot_BallInPlayView,
    .TurnToBall = CameraShot_TurnToBall,
    .SchedulePresetShot = CameraShot_SchedulePreset,
    .ScriptStart = CamScript_StartById,
    .ScriptTick = CamScript_Step,
};
}  // namespace

// Connects the game's camera table, the replay camera and the script rig. Camera_UninstallRig
// undoes the same three, so an addition here needs its counterpart there.
void Camera_InstallRig() {
  Camera_Install(&kOps);
  CameraReplay_Install(1);
  CamScript_SetRig(CameraScriptRig_Ops());
}

void Camera_UninstallRig() {
  Camera_Install(nullptr);
  CameraReplay_Install(0);
  CamScript_SetRig(nullptr);
}
