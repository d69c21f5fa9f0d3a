// Fielder AI: each fielder's state for the play, the play result, and the
// assignments of who chases, covers and backs up.
//
// Until the fielder AI is built, the per-pitch reset does nothing.
#pragma once

struct GameState;

// Before each pitch (and at game start). Does nothing until built.
void Fielder_ResetForPitch(GameState* game);

// The fielder who has the ball or goes for it, -1 none. Until the fielder AI
// is built nobody does.
int Fielder_GetBallCarrier();
// The play result the fielder AI is playing for (a pitch result code: 7 fly
// out, 9 the other air out...). Until the fielder AI is built it answers
// what was last set (0, no play, at start).
int Fielder_GetPlayResult();
void Fielder_SetPlayResult(int result);
// The human fielding control's flag that its ball carrier is running; the
// locomotion clears it when the carrier arrives.
extern int g_CarrierRunning;

struct Vec3;

// The throw plan's view of the fielder AI. Until the fielder AI is built the
// cover fielder and the throw receiver are only kept (-1 none at start), the
// relay point is kept, and the throw timer and the loose-ball chase do
// nothing.
int Fielder_GetCoverFielder();
void Fielder_SetCoverFielder(int actor);
int Fielder_GetThrowReceiver();
void Fielder_SetThrowReceiver(int actor);
Vec3 Fielder_GetRelayPoint();
void Fielder_SetRelayPoint(const Vec3* point);
// Starts the timer that releases the planned throw after the task's delay.
void Fielder_StartThrowTimer(int task);
// Once per step while the ball is held: releases a planned throw when its
// delay has run out. Does nothing until built.
void Fielder_UpdateThrowTimer();
// The receiver of a wild throw goes after the loose ball.
void Fielder_StartLooseBallChase(int actor);

// Calls of the ball's flight and catch code. Until the fielder AI is built:
// the ball target is ignored, every play timer has run out, every fielder
// was assigned just now (0 s), and the pick-up, catch and tag do nothing.
void Fielder_SetBallTarget(float x, float z);
int Fielder_PlayTimerPast(int fielder, float seconds);
float Fielder_TimeSinceAssign(int fielder);
void Fielder_PickUp(int fielder);
void Fielder_CatchAttempt(int fielder);
void Fielder_TagRunner(int fielder, int runnerActor);
