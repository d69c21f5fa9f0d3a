#include "core/ball.h"

#include <cstring>

BallState g_Ball;

void Ball_Init() {
  std::memset(&g_Ball, 0, sizeof(g_Ball));
  g_Ball.phase = BALL_HELD;
  g_Ball.holder = 0;
}

void Ball_Update() {}

void Ball_Display() {}

void Ball_SetDead(int reason) {
  g_Ball.phase = BALL_DEAD;
  g_Ball.deadReason = reason;
}
