// The ball's hops and roll ahead of time, with the flight step's own rules:
// gravity between bounces, the bounce's share of the fall under the bounce
// cap, the friction each bounce and each rolling step takes off, and the
// stop of a slow roll.
#include "core/ball_path.h"

#include <cmath>

#include "core/ball.h"
#include "core/ball_flight.h"
#include "core/ballpark.h"

namespace {

constexpr float kRadPerDeg = 0.017453292f;

// The bounce of a ball that has just gone below the ground: reflected, the
// vertical speed the surface gives back (less for a ball that comes in
// flat), the bounce cap, and the friction on its ground speed. 1 when it
// rolls from here on.
int Bounce(Vec3* p, Vec3* v, Vec3 prev, float e, float f) {
  float r = g_Ball.radius;
  p->y = r - (p->y - r);
  float dx = p->x - prev.x, dy = p->y - prev.y, dz = p->z - prev.z;
  float a = std::atan2(std::sqrt(dx * dx + dz * dz), dy) / kRadPerDeg;
  float up = -v->y * e;
  v->y = up - (a - 90.0f) / 90.0f * 0.5f * up;
  float capSq = (BALL_MAX_BOUNCE_HEIGHT - p->y) * 2.0f * BALL_GRAVITY;
  float cap = capSq > 0.0f ? std::sqrt(capSq) : 0.0f;
  if (v->y > cap) v->y = cap;
  v->x *= 1.0f - 0.05f * f;
  v->z *= 1.0f - 0.05f * f;
  if (v->y < 3.0f) {
    p->y = r;
    v->y = 0.0f;
    return 1;
  }
  return 0;
}

}  // namespace

Vec3 BallPath_LandingVelocity(float heading, float across, float fall) {
  float h = heading * kRadPerDeg;
  return Vec3{std::sin(h) * across, fall, std::cos(h) * across};
}

int BallPath_Predict(Vec3 p, Vec3 v, float t, float e, float f, float dt, BallPathPoint* out, int max) {
  if (out == nullptr || max <= 0 || !(dt > 0.0f)) return 0;
  int rolling = !(p.y > g_Ball.radius + 0.01f) && std::fabs(v.y) < 0.01f;
  int n = 0;
  out[n++] = BallPathPoint{p.x, p.z, p.y, t};
  while (n < max) {
    Vec3 prev = p;
    if (!rolling) {
      float vy0 = v.y;
      v.y -= BALL_GRAVITY * dt;
      p.y += vy0 * dt - 0.5f * BALL_GRAVITY * dt * dt;
    }
    p.x += v.x * dt;
    p.z += v.z * dt;
    t += dt;
    if (Ballpark_WallIntersect(p.x, 0.0f, p.z) == 0) break;
    if (rolling) {
      float k = std::fmax(0.0f, 1.0f - dt * f);
      v.x *= k;
      v.z *= k;
      if (v.x * v.x + v.z * v.z < BALL_STOP_SPEED_SQ) break;
    } else if (!(p.y > g_Ball.radius)) {
      rolling = Bounce(&p, &v, prev, e, f);
    }
    out[n++] = BallPathPoint{p.x, p.z, p.y, t};
  }
  return n;
}
