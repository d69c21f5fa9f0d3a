// The shot director: once per game step it decides what the camera rig
// does. It holds the batting view between pitches, follows batted, loose,
// held and thrown balls with the fielding camera, plays the randomised shot
// runs before the game, after the third out of a half inning, at the end of
// the game and in a brawl, and frames home runs. It also keeps each side's
// batting view (the club's angle or one the player saved) and fills the
// game's camera table (engine/api/camera.h) with the rig and itself.
//
// Every random draw is Random_Uniform of stream 0. The director only runs in
// a shown game; headless games keep the game's stand-ins.
//
// The other rooms (the in-game interface, the front end, the shell) call
// these directly and link the engine; the game does not, as they have no
// stand-in in core/seams/.
#pragma once
#include <cstdint>

#include "core/mathlib.h"
#include "engine/api/camera_rig.h"

struct BattingView {
  float x, y, z;
  float pitch, yaw, fov;
};

enum {
  CAM_BATTING_CHOICES = 4,
  CAM_FIELDING_VIEWS = 5,    // view 5: no fielding camera
  CAM_FIELD_VIEW_NONE = 5,
  CAM_FIELD_VIEW_RANDOM = 6,
  CAM_HALF_INNING_PRESETS = 10,
  CAM_PRE_GAME_PRESETS = 8,
  CAM_LANDMARK_PARKS = 38,
};

// The tables the shots are built from.
extern const BattingView kCamDefaultBattingViews[CAM_BATTING_CHOICES];
extern const float kCamFieldingViews[CAM_FIELDING_VIEWS][3];  // height, pitch, fov
extern const Vec3 kCamLandmarks[CAM_LANDMARK_PARKS];

struct CameraDirectorState {
  BattingView current;
  BattingView saved[2];  // 0 home, 1 visitors
  int32_t savedFlag[2];
  int32_t fieldView;
  float fieldHeight, fieldPitch, fieldFov;
  int32_t fieldingShotFlag;
  float easeEnd;
  float leadFactor;
  int32_t contactShotDone;
  int32_t heldMode, heldNextMode;
  float holderX, holderZ, targetX, targetZ;
  float baseShotDue, baseShotX, baseShotZ;
  int32_t baseShotOn;
  int32_t throwShotFlag;
  float throwX, throwZ;
  Vec3 playerShotPoint;
  Vec3 batterFocus;
  int32_t preGameIndex;
  int32_t preGameDone;
  float preGameStart;
  int32_t halfInningIndex;
  int32_t halfInningLast;
  int32_t gameOverIndex;
  int32_t gameOverDone;
  // What the director saw in its last step, to find first steps.
  int32_t lastPlayState, lastSpecialKind, lastPhase;
  int32_t phaseSteps;  // director steps in the current ball phase
  int32_t lastHalfInning;
  Vec3 aim;            // fixed look-at points of the shots
};

extern CameraDirectorState g_CamDirector;
// The preset tables, filled again by each run of their sequence.
extern CameraPreset g_CamHalfInningPresets[CAM_HALF_INNING_PRESETS];
extern CameraPreset g_CamPreGamePresets[CAM_PRE_GAME_PRESETS];

// The batting view the rig's at-batting-view flag compares with.
const BattingView* CameraDirector_CurrentBattingView();

// Fills the game's camera table with the rig, the director and the camera
// scripts and installs it; the replay gets the rig's frozen flag and the
// replay camera, and the scripts drive this rig. The program calls it once
// at start-up.
void Camera_InstallRig();
// Takes all three out again (the game's stand-ins, no replay camera, no
// script rig).
void Camera_UninstallRig();

// Per-step dispatch on the play state.
void CameraDirector_Step();
// Game start, before the defaults.
void CameraDirector_ResetGame();
void CameraDirector_RestoreBattingView();
void Camera_SaveBattingView();
void Camera_ClearBattingView();
void CameraDirector_EaseToBattingView(float seconds);
void Camera_SelectFieldView();
// The half-inning preset draw by the weights, never the last one again.
int Camera_DrawHalfInningPreset();

// Shots.
void Camera_FieldingShot();
void Camera_HeldBallShot();
void Camera_ThrowShot();
void CameraShot_EndOfPlayView();
void CameraShot_BallInPlayView();
void CameraShot_TurnToBall();
void CameraShot_FlyBall();
void CameraShot_HomeRun(int side);
void CameraShot_FocusBatter();
void CameraShot_Circle(int actor);
void CameraShot_BatterCloseUp();
void CameraShot_Player(int actor);
void CameraShot_SchedulePreset(float delay, int base);
void Camera_PreGameShots();
void Camera_HalfInningShots();
