// The camera rig and its shots. The game asks for shots (the pre-game
// sequence, home-run and injury shots, the batting view, the instant-replay
// scripts) and reads the camera's position, field of view and yaw; the rig
// itself belongs to the scene engine, which installs its entry points with
// Camera_Install when it starts.
//
// Until then, and in every headless game, the game's stand-ins answer
// (core/seams/camera.cpp): the rig stands still at the origin with a field of
// view of 0 and a yaw of 0, every shot request is accepted and ignored, and
// the director only ends the pre-game sequence (see Camera_Director).
#pragma once

// The camera position in feet.
float Camera_GetX();
float Camera_GetY();
float Camera_GetZ();
// The horizontal field of view in degrees.
float Camera_GetFov();
// The yaw in degrees; the human fielder steering adds its direction to it.
float Camera_GetYaw();

// Per-step shot selection. It sets the flow's preGameDone when the pre-game
// shot sequence has ended; the game stays in its pre-game state until then.
// The stand-in has no shots to wait for: the sequence counts as over as soon
// as the game stands in the pre-game special state with the fielders sent
// out. An installed director takes this duty over: it must set
// g_Flow.preGameDone itself when its pre-game shots end, and those shots
// must end on their own (a fixed run of shots, whatever the controllers do),
// or a game nobody skips would wait for ever.
void Camera_Director();
// Per-step rig update.
void Camera_Update();
// Per-game reset: the game clears preGameDone, then the rig resets.
void Camera_ResetGame();
void Camera_SetDefaults();

// Timed move back to the batting view; 0 seconds = at once.
void Camera_EaseToBattingView(float seconds);
// Makes the batting side's batting view current.
void Camera_RestoreBattingView();
// Rig switches.
void Camera_PitchLimitOff();
void Camera_LookAtOff();
void Camera_Freeze();
void Camera_Unfreeze();

// Fly-ball tracking shot (home run).
void Camera_FlyBallShot();
// Home-run greeting shot; side 1 or 0 picks the side of the field.
void Camera_HomeRunShot(int side);
// Circling shot around an actor.
void Camera_CircleShot(int actor);
// Look-at target on the batter; a close-up 25 ft from him.
void Camera_FocusBatter();
void Camera_BatterCloseUp();
// A random shot on an actor (injury scene).
void Camera_PlayerShot(int actor);
// The end-of-play view (pickoff play after a caught pitch).
void Camera_EndOfPlayView();
// Follows a live ball (a pitch got away from the catcher).
void Camera_BallInPlayView();
// Turns the yaw, the shorter way, to the heading of the ball's last movement.
void Camera_TurnToBall();
// The next preset shot at now + seconds, with the preset row of that base.
void Camera_SchedulePresetShot(float seconds, int base);
// The two instant-replay scripts, made for a right- and a left-handed batter.
enum { CAMSCRIPT_REPLAY_RIGHT = 0, CAMSCRIPT_REPLAY_LEFT = 1 };
// Starts a camera script (also the two replay scripts).
void CamScript_Start(int script);
// One step of the running camera script (after each replay frame).
void CamScript_Tick();

// The scene engine's implementations. An entry left null keeps the
// stand-in. ResetGame runs after the game has cleared preGameDone; Director
// must set preGameDone when its pre-game shots end (see Camera_Director).
struct CameraOps {
  float (*GetX)();
  float (*GetY)();
  float (*GetZ)();
  float (*GetFov)();
  float (*GetYaw)();
  void (*Director)();
  void (*Update)();
  void (*ResetGame)();
  void (*SetDefaults)();
  void (*EaseToBattingView)(float seconds);
  void (*RestoreBattingView)();
  void (*PitchLimitOff)();
  void (*LookAtOff)();
  void (*Freeze)();
  void (*Unfreeze)();
  void (*FlyBallShot)();
  void (*HomeRunShot)(int side);
  void (*CircleShot)(int actor);
  void (*FocusBatter)();
  void (*BatterCloseUp)();
  void (*PlayerShot)(int actor);
  void (*EndOfPlayView)();
  void (*BallInPlayView)();
  void (*TurnToBall)();
  void (*SchedulePresetShot)(float seconds, int base);
  void (*ScriptStart)(int script);
  void (*ScriptTick)();
};

// Installs the scene engine's table (null puts the stand-ins back). The
// table must outlive its installation.
void Camera_Install(const CameraOps* ops);
