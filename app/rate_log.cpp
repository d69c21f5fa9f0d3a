#include "app/rate_log.h"

#include <cstdio>

#include "app/shell.h"
#include "engine/ballpark_frame.h"
#include "platform/clock.h"

namespace {
struct RateLog {
  int on;
  double start;       // when the log began
  double secondEnd;   // when the current second ends
  int steps;
  int frames;
  int sceneLogged;  // the memory line of the game's scene is written
};
RateLog s_log;
}  // namespace

void RateLog_Begin() {
  s_log = RateLog{};
  if (g_Shell.rateLogSwitch == 0) return;
  s_log.on = 1;
  s_log.start = Clock_GetSeconds();
  s_log.secondEnd = s_log.start + 1.0;
}

void RateLog_CountStep() {
  if (s_log.on) ++s_log.steps;
}

void RateLog_CountFrame() {
  if (s_log.on) ++s_log.frames;
}

namespace {
// In the first pass of the game state (a game's start, its return from a
// front-end screen): the memory the scene holds.
void LogSceneMemory() {
  const int inGame = g_Shell.appState == APP_STATE_GAME;
  if (inGame && !s_log.sceneLogged) {
    const BallparkMemory m = Ballpark_CountMemory();
    std::fprintf(stderr,
                 "vrnl-rate: scene memory %lld bytes: textures %lld (%lld), models %lld (%lld), stadium %lld, "
                 "animation %lld\n",
                 (long long)m.totalBytes, (long long)m.textureBytes, (long long)m.textureCount,
                 (long long)m.modelBytes, (long long)m.modelCount, (long long)m.stadiumBytes,
                 (long long)m.animationBytes);
  }
  s_log.sceneLogged = inGame;
}
}  // namespace

void RateLog_Tick() {
  if (!s_log.on) return;
  LogSceneMemory();
  const double now = Clock_GetSeconds();
  if (now < s_log.secondEnd) return;
  std::fprintf(stderr, "vrnl-rate: t=%.3f state=%d steps=%d frames=%d\n", s_log.secondEnd - s_log.start,
               static_cast<int>(g_Shell.appState), s_log.steps, s_log.frames);
  std::fflush(stderr);
  s_log.steps = 0;
  s_log.frames = 0;
  // A pass longer than a second (a scene load) counts into the second it
  // ends in; the seconds stay on the log's own grid.
  while (s_log.secondEnd <= now) s_log.secondEnd += 1.0;
}
