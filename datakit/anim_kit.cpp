#include "datakit/anim_kit.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "datakit/anim_format.h"
#include "datakit/kit_files.h"

// How the animations are made. A pose (KitPose) is described the way an
// animator thinks of it: where the pelvis is and how it is turned, how the
// spine, chest and head bend, where the hands and ankles are (solved by
// two-bone inverse kinematics) and which way the bat points. An animation is
// a generator: a function of time returning a pose, mostly a smooth curve
// through designed beats. The rig turns a pose into one rotation per part;
// keys sample the generator every 53 ms.
//
// Handedness: fielders, pitchers and umpires are authored right-handed, the
// batter left-handed (he stands on the first-base side, his chest toward the
// plate at -x, his right shoulder toward the pitcher); the game mirrors the
// model for the other hand.

namespace {

// ---------------------------------------------------------------- math

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

struct V3 {
  double x, y, z;
};

V3 Add(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 Sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 Scale(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(V3 a) { return std::sqrt(Dot(a, a)); }
V3 Normalize(V3 a, V3 fallback) {
  double len = Length(a);
  if (len < 1e-9) return fallback;
  return Scale(a, 1.0 / len);
}

// Rotation matrix: v_parent = M v_local; the columns are the local axes.
struct M3 {
  double m[3][3];
};

M3 Mul(const M3& a, const M3& b) {
  M3 r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    }
  }
  return r;
}

M3 Transpose(const M3& a) {
  M3 r;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[j][i];
  }
  return r;
}

V3 Apply(const M3& a, V3 v) {
  return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z,
          a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
          a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

M3 FromAxes(V3 x, V3 y, V3 z) {
  return {{{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}}};
}

// Turns about the model axes by degrees: x tips +y toward +z, y tips +z
// toward +x, z turns +y toward -x (a turn to the left).
M3 RotX(double deg) {
  double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
  return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}
M3 RotY(double deg) {
  double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
  return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}
M3 RotZ(double deg) {
  double c = std::cos(deg * kDeg), s = std::sin(deg * kDeg);
  return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

struct Q4 {
  double x, y, z, w;
};

Q4 QuatFromMatrix(const M3& a) {
  const double (*m)[3] = a.m;
  double trace = m[0][0] + m[1][1] + m[2][2];
  Q4 q;
  if (trace > 0) {
    double s = std::sqrt(trace + 1.0) * 2;
    q = {(m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25 * s};
  } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
    double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2;
    q = {0.25 * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s};
  } else if (m[1][1] > m[2][2]) {
    double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2;
    q = {(m[0][1] + m[1][0]) / s, 0.25 * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s};
  } else {
    double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2;
    q = {(m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25 * s, (m[1][0] - m[0][1]) / s};
  }
  double len = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (len < 1e-12) return {0, 0, 0, 1};
  return {q.x / len, q.y / len, q.z / len, q.w / len};
}

double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
double Smooth(double s) {
  s = Clamp(s, 0, 1);
  return s * s * (3 - 2 * s);
}
double Frac(double v) { return v - std::floor(v); }
double Lerp(double a, double b, double s) { return a + (b - a) * s; }

// ---------------------------------------------------------------- poses

// A limb is either solved (ik 1: the wrist or ankle reaches its target, the
// elbow or knee bends toward the hint) or set by angles (degrees).
struct KitArm {
  float ik;      // 1 solved, 0 by angles
  float frame;   // solved target in 0 model space, 1 the body frame (the
                 // root's ground point turned by the pelvis yaw)
  float hx, hy, hz;  // wrist target, ft
  float ex, ey, ez;  // the way the elbow points (same frame)
  float flex, abduct, twist, elbow;  // angle mode: forward raise, sideways
                                     // raise, twist, elbow bend
  float wristFlex, wristTwist;
};

struct KitLeg {
  float ik;          // 1 solved, 0 by angles
  float ax, ay, az;  // ankle target, model space, ft (0.1 is flat on the ground)
  float footYaw, footPitch;  // foot turned in model space (yaw as the body's)
  float kx, ky, kz;  // knee hint, model space; zero: along the foot
  float flex, abduct, twist, knee, ankle;  // angle mode
  float toe;
};

struct KitPose {
  float rootX, rootY, rootZ;  // pelvis, ft, model space
  float yaw, lean, tilt;      // pelvis: turn left, bend forward, lean right
  float spineBend, spineSide, spineTwist;
  float chestBend, chestSide, chestTwist;
  float neckBend, headBend, headTurn, headTilt;
  KitArm arm[2];  // 0 right, 1 left
  KitLeg leg[2];
  float batOn;              // 1: the bat's barrel points along bat (model)
  float batX, batY, batZ;
  float leftOnBat;          // 1: the left wrist grips 0.3 ft up the bat
};

constexpr int kPoseFloats = (int)(sizeof(KitPose) / sizeof(float));
static_assert(sizeof(KitPose) == kPoseFloats * sizeof(float), "a pose is a run of floats");

enum { RIGHT = 0, LEFT = 1 };

// Side sign: +1 right, -1 left.
double Side(int side) { return side == RIGHT ? 1.0 : -1.0; }

void Pose_Init(KitPose* p) {
  memset(p, 0, sizeof(*p));
  p->rootZ = SKELETON_ROOT_HEIGHT_FT - 0.03f;
  for (int s = 0; s < 2; ++s) {
    float sg = (float)Side(s);
    KitArm& a = p->arm[s];
    a.ik = 1;
    a.frame = 1;
    a.hx = 0.80f * sg;
    a.hy = 0.08f;
    a.hz = 2.80f;
    a.ex = 0.4f * sg;
    a.ey = -1;
    a.ez = -0.3f;
    KitLeg& l = p->leg[s];
    l.ik = 1;
    l.ax = 0.38f * sg;
    l.ay = 0;
    l.az = 0.10f;
    l.footYaw = -6 * sg;
  }
}

void SetHand(KitPose* p, int side, int frame, double x, double y, double z, double ex, double ey,
             double ez) {
  KitArm& a = p->arm[side];
  a.ik = 1;
  a.frame = (float)frame;
  a.hx = (float)x;
  a.hy = (float)y;
  a.hz = (float)z;
  a.ex = (float)ex;
  a.ey = (float)ey;
  a.ez = (float)ez;
}

void SetArmAngles(KitPose* p, int side, double flex, double abduct, double twist, double elbow) {
  KitArm& a = p->arm[side];
  a.ik = 0;
  a.flex = (float)flex;
  a.abduct = (float)abduct;
  a.twist = (float)twist;
  a.elbow = (float)elbow;
}

void SetFoot(KitPose* p, int side, double x, double y, double z, double yaw, double pitch) {
  KitLeg& l = p->leg[side];
  l.ik = 1;
  l.ax = (float)x;
  l.ay = (float)y;
  l.az = (float)z;
  l.footYaw = (float)yaw;
  l.footPitch = (float)pitch;
}

void SetLegAngles(KitPose* p, int side, double flex, double abduct, double knee, double ankle) {
  KitLeg& l = p->leg[side];
  l.ik = 0;
  l.flex = (float)flex;
  l.abduct = (float)abduct;
  l.twist = 0;
  l.knee = (float)knee;
  l.ankle = (float)ankle;
}

void SetBat(KitPose* p, double x, double y, double z) {
  V3 d = Normalize({x, y, z}, {0, 0, 1});
  p->batOn = 1;
  p->batX = (float)d.x;
  p->batY = (float)d.y;
  p->batZ = (float)d.z;
}

void Pose_Lerp(const KitPose& a, const KitPose& b, double s, KitPose* out) {
  float fa[kPoseFloats], fb[kPoseFloats], fo[kPoseFloats];
  memcpy(fa, &a, sizeof(a));
  memcpy(fb, &b, sizeof(b));
  for (int i = 0; i < kPoseFloats; ++i) fo[i] = (float)Lerp(fa[i], fb[i], s);
  memcpy(out, fo, sizeof(*out));
  const KitPose& flags = s < 0.5 ? a : b;
  for (int k = 0; k < 2; ++k) {
    out->arm[k].ik = flags.arm[k].ik;
    out->arm[k].frame = flags.arm[k].frame;
    out->leg[k].ik = flags.leg[k].ik;
  }
  out->batOn = flags.batOn;
  out->leftOnBat = flags.leftOnBat;
}

// Turns a whole pose about the vertical through the model origin (for an
// animation that starts facing another way than it ends).
void Pose_Rotate(KitPose* p, double deg) {
  M3 r = RotZ(deg);
  V3 root = Apply(r, {p->rootX, p->rootY, p->rootZ});
  p->rootX = (float)root.x;
  p->rootY = (float)root.y;
  p->yaw += (float)deg;
  for (int s = 0; s < 2; ++s) {
    KitArm& a = p->arm[s];
    if (a.frame == 0) {
      V3 h = Apply(r, {a.hx, a.hy, a.hz});
      V3 e = Apply(r, {a.ex, a.ey, a.ez});
      a.hx = (float)h.x, a.hy = (float)h.y, a.hz = (float)h.z;
      a.ex = (float)e.x, a.ey = (float)e.y, a.ez = (float)e.z;
    }
    KitLeg& l = p->leg[s];
    V3 an = Apply(r, {l.ax, l.ay, l.az});
    V3 k = Apply(r, {l.kx, l.ky, l.kz});
    l.ax = (float)an.x, l.ay = (float)an.y;
    l.kx = (float)k.x, l.ky = (float)k.y, l.kz = (float)k.z;
    l.footYaw += (float)deg;
  }
  if (p->batOn != 0) {
    V3 b = Apply(r, {p->batX, p->batY, p->batZ});
    p->batX = (float)b.x, p->batY = (float)b.y, p->batZ = (float)b.z;
  }
}

// Moves a pose along the ground (root, model-space targets and feet).
void Pose_Shift(KitPose* p, double dx, double dy) {
  p->rootX += (float)dx;
  p->rootY += (float)dy;
  for (int s = 0; s < 2; ++s) {
    if (p->arm[s].frame == 0) {
      p->arm[s].hx += (float)dx;
      p->arm[s].hy += (float)dy;
    }
    p->leg[s].ax += (float)dx;
    p->leg[s].ay += (float)dy;
  }
}

// Puts a pose's root over (x, y), its feet and model-space targets along.
void Pose_MoveTo(KitPose* p, double x, double y) { Pose_Shift(p, x - p->rootX, y - p->rootY); }

// Beats: poses at times, joined by cubic curves. A smooth beat is passed
// through with the slope of its neighbours; a release beat also, except
// that the throwing hand leaves it at twice the speed it came in with, so
// the hand is at its fastest as the ball goes (a whip, not a push); any
// other beat is a stop.
enum { BEAT_STOP = 0, BEAT_SMOOTH = 1, BEAT_RELEASE = 2 };
struct KitBeat {
  double t;
  KitPose pose;
  int smooth;
};

enum { MAX_BEATS = 16 };

struct BeatList {
  KitBeat b[MAX_BEATS];
  int n = 0;
};

void Pose_Normalize(KitPose* p);

// Adds a beat; its pose is normalised so that every beat blends alike.
void Beat_Add(BeatList* list, double t, const KitPose& pose, int smooth = 0) {
  if (list->n >= MAX_BEATS) return;
  list->b[list->n].t = t;
  list->b[list->n].pose = pose;
  Pose_Normalize(&list->b[list->n].pose);
  list->b[list->n].smooth = smooth;
  ++list->n;
}

void Beats_Eval(const BeatList& list, double t, KitPose* out) {
  int n = list.n;
  if (n <= 0) {
    Pose_Init(out);
    return;
  }
  if (n == 1 || t <= list.b[0].t) {
    *out = list.b[0].pose;
    return;
  }
  if (t >= list.b[n - 1].t) {
    *out = list.b[n - 1].pose;
    return;
  }
  int i = 0;
  while (i < n - 2 && t > list.b[i + 1].t) ++i;
  const KitBeat& b0 = list.b[i];
  const KitBeat& b1 = list.b[i + 1];
  double dt = b1.t - b0.t;
  double s = dt > 1e-9 ? (t - b0.t) / dt : 1.0;
  float f0[kPoseFloats], f1[kPoseFloats], fp[kPoseFloats], fn[kPoseFloats], fo[kPoseFloats];
  memcpy(f0, &b0.pose, sizeof(KitPose));
  memcpy(f1, &b1.pose, sizeof(KitPose));
  const KitBeat* prev = i > 0 ? &list.b[i - 1] : nullptr;
  const KitBeat* next = i + 2 < n ? &list.b[i + 2] : nullptr;
  if (prev) memcpy(fp, &prev->pose, sizeof(KitPose));
  if (next) memcpy(fn, &next->pose, sizeof(KitPose));
  double h00 = 2 * s * s * s - 3 * s * s + 1, h10 = s * s * s - 2 * s * s + s;
  double h01 = -2 * s * s * s + 3 * s * s, h11 = s * s * s - s * s;
  const int handFirst = (int)(offsetof(KitPose, arm[RIGHT].hx) / sizeof(float));
  for (int k = 0; k < kPoseFloats; ++k) {
    bool hand = k >= handFirst && k < handFirst + 3;
    double m0 = 0, m1 = 0;
    if (b0.smooth == BEAT_RELEASE && hand && prev) {
      m0 = 2 * (f0[k] - fp[k]) / (b0.t - prev->t);
    } else if (b0.smooth && prev) {
      m0 = (f1[k] - fp[k]) / (b1.t - prev->t);
    }
    if (b1.smooth == BEAT_RELEASE && hand) {
      m1 = 2 * (f1[k] - f0[k]) / dt;
    } else if (b1.smooth && next) {
      m1 = (fn[k] - f0[k]) / (next->t - b0.t);
    }
    fo[k] = (float)(h00 * f0[k] + h10 * dt * m0 + h01 * f1[k] + h11 * dt * m1);
  }
  memcpy(out, fo, sizeof(KitPose));
  const KitPose& flags = s < 1.0 ? b0.pose : b1.pose;
  for (int k = 0; k < 2; ++k) {
    out->arm[k].ik = flags.arm[k].ik;
    out->arm[k].frame = flags.arm[k].frame;
    out->leg[k].ik = flags.leg[k].ik;
  }
  out->batOn = flags.batOn;
  out->leftOnBat = flags.leftOnBat;
}

// ---------------------------------------------------------------- rig

struct RigOut {
  V3 root;  // ft
  M3 local[SKEL_PART_COUNT];
  M3 world[SKEL_PART_COUNT];
  V3 pos[SKEL_PART_COUNT];  // joints, ft, model space
  float footError;          // how far a planted ankle misses its target, ft
};

V3 PivotFeet(int part) {
  const SkeletonPartInfo* info = Skeleton_GetPart(part);
  return {info->pivot[0] * SKELETON_FEET_PER_UNIT, info->pivot[1] * SKELETON_FEET_PER_UNIT,
          info->pivot[2] * SKELETON_FEET_PER_UNIT};
}

double BoneLength(int part) { return Length(PivotFeet(part)); }

// Two-bone chain from s toward target t with segment lengths a and b, the
// middle joint bending toward hint. Writes the two bone directions and the
// bend direction (from the chain's axis toward the middle joint).
void SolveTwoBone(V3 s, V3 t, double a, double b, V3 hint, V3* upper, V3* lower, V3* bend, double floor) {
  V3 d = Sub(t, s);
  double dist = Length(d);
  V3 u = Normalize(d, {0, 0, -1});
  dist = Clamp(dist, std::fabs(a - b) + 1e-4, a + b - 1e-4);
  double x = (a * a - b * b + dist * dist) / (2 * dist);
  double h = std::sqrt(std::fmax(0.0, a * a - x * x));
  V3 w = Sub(hint, Scale(u, Dot(hint, u)));
  if (Length(w) < 1e-6) w = Cross(u, std::fabs(u.x) < 0.9 ? V3{1, 0, 0} : V3{0, 1, 0});
  w = Normalize(w, {0, 1, 0});
  V3 mid = Add(s, Scale(u, x));
  V3 j = Add(mid, Scale(w, h));
  if (j.z < floor) {
    // The middle joint would go into the ground: swing the bend about the
    // chain's axis, the least way that keeps it above.
    V3 v = Cross(u, w);
    for (int step = 1; step <= 18; ++step) {
      double best = -1e9;
      V3 bestW = w;
      for (int sign = -1; sign <= 1; sign += 2) {
        double a2 = sign * step * 10 * kDeg;
        V3 w2 = Add(Scale(w, std::cos(a2)), Scale(v, std::sin(a2)));
        double z = mid.z + h * w2.z;
        if (z > best) best = z, bestW = w2;
      }
      if (best >= floor || step == 18) {
        w = bestW;
        break;
      }
    }
    j = Add(mid, Scale(w, h));
  }
  V3 end = Add(s, Scale(u, dist));
  *upper = Normalize(Sub(j, s), u);
  *lower = Normalize(Sub(end, j), u);
  *bend = w;
}

// Frames of a solved limb. The bend direction maps to the part's +y for a
// leg (the knee goes forward) and to -y for an arm (the elbow goes back);
// the lower bone keeps the upper bone's x axis (a hinge).
void LimbFrames(V3 upper, V3 lower, V3 bend, double bendSign, M3* upperW, M3* lowerW) {
  V3 z = Scale(upper, -1);
  V3 y = Sub(bend, Scale(z, Dot(bend, z)));
  y = Scale(Normalize(y, {0, 1, 0}), bendSign);
  V3 x = Cross(y, z);
  *upperW = FromAxes(x, y, z);
  V3 z2 = Scale(lower, -1);
  V3 x2 = Normalize(Sub(x, Scale(z2, Dot(x, z2))), x);
  V3 y2 = Cross(z2, x2);
  *lowerW = FromAxes(x2, y2, z2);
}

M3 TwistBendSide(double twist, double bend, double side) {
  return Mul(RotZ(twist), Mul(RotX(-bend), RotY(side)));
}

void Rig_Solve(const KitPose& p, RigOut* out) {
  M3* w = out->world;
  V3* pos = out->pos;
  out->footError = 0;
  auto place = [&](int part) {
    int parent = Skeleton_GetPart(part)->parent;
    pos[part] = Add(pos[parent], Apply(w[parent], PivotFeet(part)));
  };
  out->root = {p.rootX, p.rootY, p.rootZ};
  pos[SKEL_PELVIS] = out->root;
  w[SKEL_PELVIS] = TwistBendSide(p.yaw, p.lean, p.tilt);
  w[SKEL_SPINE] = Mul(w[SKEL_PELVIS], TwistBendSide(p.spineTwist, p.spineBend, p.spineSide));
  place(SKEL_SPINE);
  w[SKEL_CHEST] = Mul(w[SKEL_SPINE], TwistBendSide(p.chestTwist, p.chestBend, p.chestSide));
  place(SKEL_CHEST);
  w[SKEL_NECK] = Mul(w[SKEL_CHEST], RotX(-p.neckBend));
  place(SKEL_NECK);
  w[SKEL_HEAD] = Mul(w[SKEL_NECK], TwistBendSide(p.headTurn, p.headBend, p.headTilt));
  place(SKEL_HEAD);

  M3 body = RotZ(p.yaw);
  V3 ground = {p.rootX, p.rootY, 0};
  auto toModel = [&](const KitArm& a, V3 v, int isPoint) {
    if (a.frame == 0) return v;
    V3 r = Apply(body, v);
    return isPoint ? Add(ground, r) : r;
  };

  const int clav[2] = {SKEL_R_CLAVICLE, SKEL_L_CLAVICLE};
  const int upperArm[2] = {SKEL_R_UPPERARM, SKEL_L_UPPERARM};
  const int fore[2] = {SKEL_R_FOREARM, SKEL_L_FOREARM};
  const int hand[2] = {SKEL_R_HAND, SKEL_L_HAND};
  V3 batDir = Normalize({p.batX, p.batY, p.batZ}, {0, 0, -1});
  V3 rightWrist = {0, 0, 0};
  for (int s = 0; s < 2; ++s) {
    const KitArm& a = p.arm[s];
    double sg = Side(s);
    w[clav[s]] = w[SKEL_CHEST];
    place(clav[s]);
    place(upperArm[s]);
    if (a.ik != 0 || (s == LEFT && p.leftOnBat != 0)) {
      V3 target = toModel(a, {a.hx, a.hy, a.hz}, 1);
      V3 hint = toModel(a, {a.ex, a.ey, a.ez}, 0);
      if (s == LEFT && p.leftOnBat != 0 && p.batOn != 0) target = Add(rightWrist, Scale(batDir, 0.3));
      V3 up, lo, bend;
      SolveTwoBone(pos[upperArm[s]], target, BoneLength(fore[s]), BoneLength(hand[s]), hint, &up, &lo,
                   &bend, 0.15);
      LimbFrames(up, lo, bend, -1.0, &w[upperArm[s]], &w[fore[s]]);
    } else {
      w[upperArm[s]] = Mul(w[clav[s]], Mul(RotY(-sg * a.abduct), Mul(RotX(a.flex), RotZ(sg * a.twist))));
      w[fore[s]] = Mul(w[upperArm[s]], RotX(a.elbow));
    }
    place(fore[s]);
    w[hand[s]] = Mul(w[fore[s]], Mul(RotX(a.wristFlex), RotZ(a.wristTwist)));
    place(hand[s]);
    if (s == RIGHT) rightWrist = pos[hand[s]];
  }
  if (p.batOn != 0) {
    V3 z = Scale(batDir, -1);
    V3 ref = Apply(w[SKEL_R_HAND], {1, 0, 0});
    V3 x = Normalize(Sub(ref, Scale(z, Dot(ref, z))), Cross({0, 1, 0}, z));
    w[SKEL_BAT] = FromAxes(x, Cross(z, x), z);
  } else {
    // Stowed: the barrel laid back along the forearm.
    w[SKEL_BAT] = Mul(w[SKEL_R_HAND], RotX(180));
  }

  const int thigh[2] = {SKEL_R_THIGH, SKEL_L_THIGH};
  const int shin[2] = {SKEL_R_SHIN, SKEL_L_SHIN};
  const int foot[2] = {SKEL_R_FOOT, SKEL_L_FOOT};
  const int toes[2] = {SKEL_R_TOES, SKEL_L_TOES};
  for (int s = 0; s < 2; ++s) {
    const KitLeg& l = p.leg[s];
    double sg = Side(s);
    place(thigh[s]);
    if (l.ik != 0) {
      V3 hint = {l.kx, l.ky, l.kz};
      if (Length(hint) < 1e-6) {
        double yawR = l.footYaw * kDeg;
        hint = {-std::sin(yawR) + 0.15 * sg, std::cos(yawR), 0};
      }
      V3 up, lo, bend;
      SolveTwoBone(pos[thigh[s]], {l.ax, l.ay, l.az}, BoneLength(shin[s]), BoneLength(foot[s]), hint, &up,
                   &lo, &bend, 0.12);
      LimbFrames(up, lo, bend, 1.0, &w[thigh[s]], &w[shin[s]]);
      // A foot pitched toes-down never digs its toes into the ground.
      double pitch = l.footPitch;
      if (pitch < 0) pitch = std::fmax(pitch, -std::asin(Clamp((l.az - 0.10) / 0.62, 0, 1)) / kDeg);
      w[foot[s]] = Mul(RotZ(l.footYaw), RotX(pitch));
      if (l.az <= 0.12f) {
        V3 ankle = Add(Add(pos[thigh[s]], Scale(up, BoneLength(shin[s]))), Scale(lo, BoneLength(foot[s])));
        double miss = Length(Sub(ankle, {l.ax, l.ay, l.az}));
        if (miss > out->footError) out->footError = (float)miss;
      }
    } else {
      w[thigh[s]] = Mul(w[SKEL_PELVIS], Mul(RotY(-sg * l.abduct), Mul(RotX(l.flex), RotZ(sg * l.twist))));
      w[shin[s]] = Mul(w[thigh[s]], RotX(-l.knee));
      w[foot[s]] = Mul(w[shin[s]], RotX(l.ankle));
    }
    place(shin[s]);
    place(foot[s]);
    w[toes[s]] = Mul(w[foot[s]], RotX(l.toe));
    place(toes[s]);
  }
  place(SKEL_BAT);
  // The pieces that ride on a part turn with it.
  const int riders[][2] = {{SKEL_CAP, SKEL_HEAD}, {SKEL_GLOVE, SKEL_L_HAND}, {SKEL_BELT, SKEL_SPINE}};
  for (const auto& r : riders) {
    w[r[0]] = w[r[1]];
    place(r[0]);
  }

  for (int part = 0; part < SKEL_PART_COUNT; ++part) {
    int parent = Skeleton_GetPart(part)->parent;
    out->local[part] = parent < 0 ? w[part] : Mul(Transpose(w[parent]), w[part]);
  }
}

// Turns a pose into a key: root in model units, each rotation stored as the
// engine's row-vector matrix wants it (the inverse of the local rotation),
// with its sign kept close to the previous key's.
void Rig_ToKey(const KitPose& pose, const AnimKitKey* previous, AnimKitKey* key) {
  RigOut rig;
  Rig_Solve(pose, &rig);
  key->root[0] = (float)(rig.root.x / SKELETON_FEET_PER_UNIT);
  key->root[1] = (float)(rig.root.y / SKELETON_FEET_PER_UNIT);
  key->root[2] = (float)(rig.root.z / SKELETON_FEET_PER_UNIT);
  for (int part = 0; part < SKEL_PART_COUNT; ++part) {
    Q4 q = QuatFromMatrix(rig.local[part]);
    q = {-q.x, -q.y, -q.z, q.w};
    if (previous != nullptr) {
      const float* pq = previous->rot[part];
      if (pq[0] * q.x + pq[1] * q.y + pq[2] * q.z + pq[3] * q.w < 0) q = {-q.x, -q.y, -q.z, -q.w};
    } else if (q.w < 0) {
      q = {-q.x, -q.y, -q.z, -q.w};
    }
    key->rot[part][0] = (float)q.x;
    key->rot[part][1] = (float)q.y;
    key->rot[part][2] = (float)q.z;
    key->rot[part][3] = (float)q.w;
  }
}

// Puts every limb of a pose into the one form poses are blended in: solved
// toward targets in model space. Limbs set by angles become targets where
// the angles put them (the elbow or knee bending the same way), body-frame
// targets become model-space ones and the left hand's grip on the bat
// becomes an explicit target 0.3 ft up the bat.
void Pose_Normalize(KitPose* p) {
  RigOut r;
  Rig_Solve(*p, &r);
  const int upperArm[2] = {SKEL_R_UPPERARM, SKEL_L_UPPERARM};
  const int fore[2] = {SKEL_R_FOREARM, SKEL_L_FOREARM};
  const int hand[2] = {SKEL_R_HAND, SKEL_L_HAND};
  const int thigh[2] = {SKEL_R_THIGH, SKEL_L_THIGH};
  const int shin[2] = {SKEL_R_SHIN, SKEL_L_SHIN};
  const int foot[2] = {SKEL_R_FOOT, SKEL_L_FOOT};
  M3 body = RotZ(p->yaw);
  auto bendOf = [&](int s0, int j0, int t0, V3 fallback) {
    V3 axis = Normalize(Sub(r.pos[t0], r.pos[s0]), {0, 0, -1});
    V3 off = Sub(r.pos[j0], r.pos[s0]);
    return Normalize(Sub(off, Scale(axis, Dot(off, axis))), fallback);
  };
  for (int s = 0; s < 2; ++s) {
    KitArm& a = p->arm[s];
    if (a.ik == 0 || (s == LEFT && p->leftOnBat != 0)) {
      V3 t = r.pos[hand[s]];
      V3 hint = bendOf(upperArm[s], fore[s], hand[s], Apply(r.world[SKEL_CHEST], {0, -1, 0}));
      SetHand(p, s, 0, t.x, t.y, t.z, hint.x, hint.y, hint.z);
    } else if (a.frame != 0) {
      V3 t = Add({p->rootX, p->rootY, 0}, Apply(body, {a.hx, a.hy, a.hz}));
      V3 hint = Apply(body, {a.ex, a.ey, a.ez});
      SetHand(p, s, 0, t.x, t.y, t.z, hint.x, hint.y, hint.z);
    }
    KitLeg& l = p->leg[s];
    if (l.ik == 0) {
      V3 t = r.pos[foot[s]];
      V3 hint = bendOf(thigh[s], shin[s], foot[s], Apply(r.world[SKEL_PELVIS], {0, 1, 0}));
      V3 f = Apply(r.world[foot[s]], {0, 1, 0});
      double yaw = std::atan2(-f.x, f.y) / kDeg;
      double pitch = std::atan2(f.z, std::sqrt(f.x * f.x + f.y * f.y)) / kDeg;
      float toe = l.toe;
      SetFoot(p, s, t.x, t.y, t.z, yaw, pitch);
      l.kx = (float)hint.x, l.ky = (float)hint.y, l.kz = (float)hint.z;
      l.toe = toe;
    } else if (l.kx == 0 && l.ky == 0 && l.kz == 0) {
      // The knee's own way (along the foot), made explicit so that it
      // blends with a knee pointing elsewhere.
      double yawR = l.footYaw * kDeg;
      l.kx = (float)(-std::sin(yawR) + 0.15 * Side(s));
      l.ky = (float)std::cos(yawR);
    }
  }
  p->leftOnBat = 0;
}

// ---------------------------------------------------------------- base poses

// A fielder's ready stance; crouch 0 standing ready, 1 low and set.
KitPose P_Ready(double crouch) {
  KitPose p;
  Pose_Init(&p);
  p.rootZ = (float)(2.52 - 0.42 * crouch);
  p.lean = (float)(10 + 22 * crouch);
  p.spineBend = (float)(4 + 6 * crouch);
  p.headBend = (float)(-10 - 15 * crouch);
  SetFoot(&p, RIGHT, 0.78, 0.05, 0.10, -14, 0);
  SetFoot(&p, LEFT, -0.78, 0.15, 0.10, 14, 0);
  SetHand(&p, RIGHT, 1, 0.50, 1.05, 2.75 - 0.55 * crouch, 0.6, -0.6, -0.5);
  SetHand(&p, LEFT, 1, -0.45, 1.20, 2.80 - 0.60 * crouch, -0.6, -0.6, -0.5);
  return p;
}

KitPose P_Stand() {
  KitPose p;
  Pose_Init(&p);
  return p;
}

// Standing with the hands on the hips.
KitPose P_HandsOnHips() {
  KitPose p = P_Stand();
  SetHand(&p, RIGHT, 1, 0.70, 0.05, 2.95, 1.0, -0.4, 0.1);
  SetHand(&p, LEFT, 1, -0.70, 0.05, 2.95, -1.0, -0.4, 0.1);
  return p;
}

KitPose P_HandsOnKnees() {
  KitPose p = P_Ready(0.4);
  p.lean = 38;
  p.spineBend = 8;
  p.headBend = -30;
  SetHand(&p, RIGHT, 1, 0.55, 0.70, 1.75, 1.0, -0.2, 0.3);
  SetHand(&p, LEFT, 1, -0.55, 0.75, 1.75, -1.0, -0.2, 0.3);
  return p;
}

KitPose P_ArmsCrossed() {
  KitPose p = P_Stand();
  SetHand(&p, RIGHT, 1, -0.30, 0.50, 3.85, 1.0, -0.3, -0.3);
  SetHand(&p, LEFT, 1, 0.30, 0.42, 3.75, -1.0, -0.3, -0.3);
  p.headTurn = 8;
  return p;
}

// Ready with the ball in the throwing hand, both hands at the chest.
KitPose P_HoldBall() {
  KitPose p = P_Ready(0.2);
  SetHand(&p, RIGHT, 1, 0.12, 0.85, 3.85, 1.0, -0.5, -0.6);
  SetHand(&p, LEFT, 1, -0.12, 0.90, 3.90, -1.0, -0.5, -0.6);
  return p;
}

// The batter's stance by kind (0 normal, 1 open, 2 crouched, 3 wide, 4
// closed), left-handed: the body turned 90 degrees left so the chest faces
// the plate (-x), the front (right) foot toward the pitcher (+y), the bat
// held up behind the back shoulder.
KitPose P_BatStance(int kind) {
  KitPose p;
  Pose_Init(&p);
  double half = kind == 3 ? 1.45 : 1.15;
  double frontX = kind == 1 ? 0.45 : (kind == 4 ? -0.35 : 0.0);
  double frontYaw = kind == 1 ? 55 : (kind == 4 ? 105 : 85);
  p.yaw = kind == 1 ? 75 : (kind == 4 ? 98 : 90);
  p.rootZ = (float)(kind == 2 ? 2.05 : (kind == 3 ? 2.30 : 2.42));
  p.lean = (float)(kind == 2 ? 28 : 16);
  p.spineBend = 4;
  p.headTurn = (float)(12 - p.yaw);  // eyes toward the pitcher
  SetFoot(&p, RIGHT, frontX, half, 0.10, frontYaw, 0);
  SetFoot(&p, LEFT, 0.05, -half, 0.10, 95, 0);
  double handZ = kind == 2 ? 3.95 : 4.35;
  SetHand(&p, RIGHT, 0, -0.45, -0.45, handZ, 0.2, 0.3, -1.0);
  SetHand(&p, LEFT, 0, -0.45, -0.45, handZ + 0.3, 0.4, -1.0, -0.1);
  p.leftOnBat = 1;
  SetBat(&p, 0.20, -0.45, 0.87);
  return p;
}

// The pitcher standing on the rubber facing the plate, glove at his side.
KitPose P_PitchIdle() {
  KitPose p = P_Stand();
  SetFoot(&p, RIGHT, 0.42, 0.0, 0.10, -8, 0);
  SetFoot(&p, LEFT, -0.42, 0.05, 0.10, 8, 0);
  SetHand(&p, LEFT, 1, -0.70, 0.30, 2.95, -0.6, -1.0, -0.3);
  return p;
}

// Leaning in for the sign, ball hidden behind the hip.
KitPose P_PitchSign() {
  KitPose p = P_PitchIdle();
  p.lean = 16;
  p.headBend = -14;
  SetHand(&p, RIGHT, 1, 0.55, -0.35, 2.75, 0.6, -1.0, -0.2);
  SetHand(&p, LEFT, 1, -0.55, 0.55, 2.75, -0.8, -0.5, -0.3);
  return p;
}

// Windup set: both feet on the rubber, hands together at the chest.
KitPose P_WindupSet() {
  KitPose p = P_PitchIdle();
  SetFoot(&p, RIGHT, 0.32, 0.0, 0.10, -4, 0);
  SetFoot(&p, LEFT, -0.32, 0.0, 0.10, 4, 0);
  SetHand(&p, RIGHT, 1, 0.08, 0.70, 4.05, 1.0, -0.4, -0.8);
  SetHand(&p, LEFT, 1, -0.08, 0.72, 4.10, -1.0, -0.4, -0.8);
  p.headBend = -6;
  return p;
}

// Stretch: side on with the left shoulder to the plate, the right foot
// along the rubber; set = hands together at the belt.
KitPose P_StretchIdle() {
  KitPose p = P_Stand();
  p.yaw = -90;
  p.headTurn = 80;
  p.rootZ = 2.58f;
  SetFoot(&p, RIGHT, 0.0, -0.15, 0.10, -90, 0);
  SetFoot(&p, LEFT, -0.10, 1.15, 0.10, -70, 0);
  SetHand(&p, LEFT, 1, -0.72, 0.25, 2.95, -0.6, -1.0, -0.3);
  return p;
}

KitPose P_StretchSet() {
  KitPose p = P_StretchIdle();
  p.rootZ = 2.60f;
  SetHand(&p, RIGHT, 1, 0.10, 0.62, 3.45, 1.0, -0.4, -0.6);
  SetHand(&p, LEFT, 1, -0.08, 0.65, 3.50, -1.0, -0.4, -0.6);
  return p;
}

// The catcher's squat: deep on the heels, glove up as the target.
KitPose P_CatcherSquat() {
  KitPose p;
  Pose_Init(&p);
  p.rootZ = 1.30f;
  p.lean = 22;
  p.headBend = -10;
  SetFoot(&p, RIGHT, 0.92, -0.05, 0.10, -28, 0);
  SetFoot(&p, LEFT, -0.92, 0.05, 0.10, 28, 0);
  p.leg[RIGHT].kx = 0.8f, p.leg[RIGHT].ky = 1, p.leg[RIGHT].kz = 0;
  p.leg[LEFT].kx = -0.8f, p.leg[LEFT].ky = 1, p.leg[LEFT].kz = 0;
  SetHand(&p, RIGHT, 1, 0.75, 0.30, 1.75, 1.0, -0.4, 0.2);
  SetHand(&p, LEFT, 1, -0.35, 1.45, 2.90, -1.0, -0.4, -0.6);
  return p;
}

// A base runner's lead: wide, low, hands out in front.
KitPose P_Lead() {
  KitPose p;
  Pose_Init(&p);
  p.rootZ = 2.22f;
  p.lean = 24;
  p.headBend = -18;
  SetFoot(&p, RIGHT, 1.05, 0.0, 0.10, -20, 0);
  SetFoot(&p, LEFT, -1.05, 0.05, 0.10, 20, 0);
  SetHand(&p, RIGHT, 1, 0.75, 0.95, 2.55, 1.0, -0.5, -0.3);
  SetHand(&p, LEFT, 1, -0.75, 0.95, 2.55, -1.0, -0.5, -0.3);
  return p;
}

// An umpire: standing, hands behind the back; ready on the bases with the
// hands on the knees; the plate umpire's slot crouch.
KitPose P_UmpStand() {
  KitPose p = P_Stand();
  SetHand(&p, RIGHT, 1, 0.25, -0.50, 3.00, 1.0, -0.6, 0.0);
  SetHand(&p, LEFT, 1, -0.25, -0.52, 3.05, -1.0, -0.6, 0.0);
  return p;
}

KitPose P_UmpCrouch() {
  KitPose p = P_HandsOnKnees();
  p.rootZ = 1.95f;
  p.lean = 28;
  p.headBend = -5;
  SetFoot(&p, RIGHT, 0.95, -0.25, 0.10, -25, 0);
  SetFoot(&p, LEFT, -0.90, 0.20, 0.10, 20, 0);
  SetHand(&p, RIGHT, 1, 0.70, 0.55, 1.55, 1.0, -0.3, 0.3);
  SetHand(&p, LEFT, 1, -0.55, 0.70, 1.60, -1.0, -0.3, 0.3);
  return p;
}

// Face down on the ground, arms stretched out ahead (after a dive).
KitPose P_Prone() {
  KitPose p;
  Pose_Init(&p);
  p.rootZ = 0.48f;
  p.lean = 86;
  p.headBend = -45;
  SetArmAngles(&p, RIGHT, 165, 22, 0, 15);
  SetArmAngles(&p, LEFT, 170, 15, 0, 8);
  // Legs stretched out behind, on the toes.
  SetFoot(&p, RIGHT, 0.40, -2.55, 0.36, 180, -30);
  SetFoot(&p, LEFT, -0.38, -2.55, 0.36, 180, -30);
  for (int s = 0; s < 2; ++s) p.leg[s].kx = 0, p.leg[s].ky = 0, p.leg[s].kz = -1;
  return p;
}

// Sitting back on the ground with the legs ahead (after a feet-first slide).
KitPose P_SlideSeated() {
  KitPose p;
  Pose_Init(&p);
  p.rootZ = 0.62f;
  p.lean = -58;
  p.spineBend = 18;
  p.chestBend = 10;
  p.headBend = 25;
  SetArmAngles(&p, RIGHT, 70, 35, 0, 30);
  SetArmAngles(&p, LEFT, 60, 40, 0, 35);
  // The right leg out along the ground, the left tucked under it.
  SetFoot(&p, RIGHT, 0.30, 2.25, 0.16, 0, 20);
  SetFoot(&p, LEFT, -0.35, 1.05, 0.12, 10, 0);
  p.leg[RIGHT].kx = 0, p.leg[RIGHT].ky = 0, p.leg[RIGHT].kz = 1;
  p.leg[LEFT].kx = -0.3f, p.leg[LEFT].ky = 0, p.leg[LEFT].kz = 1;
  return p;
}

// Down on the left knee (an injury, a rest).
KitPose P_Kneel() {
  KitPose p;
  Pose_Init(&p);
  p.rootZ = 1.45f;
  p.lean = 18;
  p.headBend = -25;
  SetFoot(&p, RIGHT, 0.40, 1.00, 0.10, -5, 0);
  // The left knee down, the foot behind it on its toes.
  SetFoot(&p, LEFT, -0.40, -1.30, 0.55, 0, -60);
  p.leg[LEFT].kx = 0, p.leg[LEFT].ky = 0.5f, p.leg[LEFT].kz = -0.87f;
  SetHand(&p, RIGHT, 1, 0.45, 0.95, 1.55, 1.0, -0.3, 0.4);
  SetHand(&p, LEFT, 1, 0.15, 0.95, 1.60, -1.0, -0.3, 0.4);
  return p;
}

// On hands and knees (getting up off the ground).
KitPose P_AllFours() {
  KitPose p;
  Pose_Init(&p);
  p.rootZ = 1.40f;
  p.lean = 62;
  p.headBend = -30;
  for (int s = 0; s < 2; ++s) {
    double sg = Side(s);
    SetFoot(&p, s, 0.38 * sg, -1.30, 0.55, 0, -60);
    p.leg[s].kx = 0, p.leg[s].ky = 0.5f, p.leg[s].kz = -0.87f;
    SetHand(&p, s, 1, 0.55 * sg, 1.55, 0.35, 0.6 * sg, -1.0, 0.0);
  }
  return p;
}

// Squatting on the heels, hands at the knees (up off a slide).
KitPose P_Squat() {
  KitPose p = P_CatcherSquat();
  SetFoot(&p, RIGHT, 0.65, 0.25, 0.10, -15, 0);
  SetFoot(&p, LEFT, -0.65, 0.25, 0.10, 15, 0);
  SetHand(&p, RIGHT, 1, 0.55, 0.95, 1.55, 1.0, -0.3, 0.3);
  SetHand(&p, LEFT, 1, -0.55, 0.95, 1.55, -1.0, -0.3, 0.3);
  return p;
}

// ---------------------------------------------------------------- gaits

struct Gait {
  double speed;     // ft/s along +y (root travel)
  double period;    // s per cycle of both feet
  double duty;      // share of a cycle each foot is planted
  double rootZ, bob;
  double lean;
  double armSwing, elbow;
  double lift;      // swing foot's highest lift, ft
  double width;     // feet half apart, ft
  double hipYaw;    // pelvis turn with the stride
};

// Key intervals per cycle of the gaits (the header tells the strides).
constexpr int RUN_INTERVALS = 10, JOG_INTERVALS = 12, WALK_INTERVALS = 14;

// A negative bob lifts the root at mid-stance (a walk vaults over the
// planted leg); a positive one lowers it (a run lands into it).
const Gait kRunGait = {ANIMKIT_RUNNER_SPEED, RUN_INTERVALS * ANIMKIT_SECONDS_PER_KEY, 0.18, 2.42, 0.08, 14, 58, 95, 0.85, 0.22, 8};
const Gait kJogGait = {ANIMKIT_JOG_SPEED, JOG_INTERVALS * ANIMKIT_SECONDS_PER_KEY, 0.30, 2.40, 0.06, 7, 35, 80, 0.45, 0.24, 6};
const Gait kWalkGait = {ANIMKIT_WALK_SPEED, WALK_INTERVALS * ANIMKIT_SECONDS_PER_KEY, 0.50, 2.52, -0.04, 3, 22, 20, 0.22, 0.27, 5};

// The ankle of one foot at time t: planted during its stance (the root
// passes over it at mid-stance), swung forward one stride in an arc.
void Gait_Foot(const Gait& g, int side, double t, double* y, double* z, double* pitch) {
  double stride = g.speed * g.period;
  double offset = side == RIGHT ? 0.0 : 0.5;
  double cycle = t / g.period + offset;
  double k = std::floor(cycle);
  double phase = cycle - k;
  double touchdown = (k - offset) * g.period;
  double plant = g.speed * (touchdown + g.duty * g.period * 0.5);
  if (phase < g.duty) {
    *y = plant;
    *z = 0.10;
    *pitch = 0;
    return;
  }
  double s = (phase - g.duty) / (1 - g.duty);
  *y = plant + stride * Smooth(s);
  *z = 0.10 + g.lift * std::sin(kPi * s) * (0.6 + 0.4 * std::sin(kPi * s));
  *pitch = -25 * std::sin(kPi * std::fmin(1.0, s * 1.6)) + 15 * Smooth((s - 0.7) / 0.3);
}

void Gait_Pose(const Gait& g, double t, KitPose* p) {
  Pose_Init(p);
  double phase = t / g.period;
  double w = 2 * kPi * phase;
  p->rootY = (float)(g.speed * t);
  p->rootZ = (float)(g.rootZ - g.bob * std::cos(2 * (w - kPi * g.duty)));
  p->lean = (float)g.lean;
  p->yaw = (float)(g.hipYaw * std::sin(w));
  p->chestTwist = (float)(-1.6 * g.hipYaw * std::sin(w));
  p->headTurn = (float)(0.6 * g.hipYaw * std::sin(w));
  p->headBend = (float)(-g.lean * 0.6);
  for (int s = 0; s < 2; ++s) {
    double y, z, pitch;
    Gait_Foot(g, s, t, &y, &z, &pitch);
    SetFoot(p, s, Side(s) * g.width, y, z, -4 * Side(s), pitch);
    // Arms swing against the legs: the right arm forward with the left leg.
    double swing = g.armSwing * std::sin(w + (s == RIGHT ? kPi : 0) + kPi * 0.5);
    SetArmAngles(p, s, swing + g.lean * 0.5, 10, 0, g.elbow + 0.25 * swing);
  }
}

// ---------------------------------------------------------------- catalogue records

struct KitAnimDef;
typedef void (*KitGen)(const KitAnimDef& d, double t, KitPose* out);

struct KitAnimDef {
  const char* name;
  const char* group;  // keyframe file family
  KitGen gen;
  int intervals;      // keys - 1, 53 ms each at rate 1
  int cycle;          // 1: the last key repeats the first (root travel aside)
  int a, b, c;        // family parameters
  float eventTime;    // s: release, contact or catch; -1 none
};

double Duration(const KitAnimDef& d) { return d.intervals * (double)ANIMKIT_SECONDS_PER_KEY; }

enum BaseKind {
  BASE_STAND,
  BASE_READY,
  BASE_CROUCH,
  BASE_HOLDBALL,
  BASE_HIPS,
  BASE_KNEES,
  BASE_CROSSED,
  BASE_PITCH_IDLE,
  BASE_PITCH_SIGN,
  BASE_STRETCH_IDLE,
  BASE_WINDUP_SET,
  BASE_STRETCH_SET,
  BASE_CATCHER,
  BASE_LEAD,
  BASE_UMP_STAND,
  BASE_UMP_KNEES,
  BASE_UMP_CROUCH,
  BASE_PRONE,
  BASE_SEATED,
  BASE_KNEEL,
  BASE_BAT0,  // + stance kind 0-4
};

KitPose BasePose(int kind) {
  switch (kind) {
    case BASE_READY: return P_Ready(0.35);
    case BASE_CROUCH: return P_Ready(1.0);
    case BASE_HOLDBALL: return P_HoldBall();
    case BASE_HIPS: return P_HandsOnHips();
    case BASE_KNEES: return P_HandsOnKnees();
    case BASE_CROSSED: return P_ArmsCrossed();
    case BASE_PITCH_IDLE: return P_PitchIdle();
    case BASE_PITCH_SIGN: return P_PitchSign();
    case BASE_STRETCH_IDLE: return P_StretchIdle();
    case BASE_WINDUP_SET: return P_WindupSet();
    case BASE_STRETCH_SET: return P_StretchSet();
    case BASE_CATCHER: return P_CatcherSquat();
    case BASE_LEAD: return P_Lead();
    case BASE_UMP_STAND: return P_UmpStand();
    case BASE_UMP_KNEES: {
      KitPose p = P_HandsOnKnees();
      p.lean = 30;
      return p;
    }
    case BASE_UMP_CROUCH: return P_UmpCrouch();
    case BASE_PRONE: return P_Prone();
    case BASE_SEATED: return P_SlideSeated();
    case BASE_KNEEL: return P_Kneel();
    default:
      if (kind >= BASE_BAT0 && kind <= BASE_BAT0 + 4) return P_BatStance(kind - BASE_BAT0);
      return P_Stand();
  }
}

// The left hand's grip on the bat as an explicit target in model space, so
// that a pose can let go of the bat smoothly.
void ReleaseBatGrip(KitPose* p) {
  if (p->leftOnBat == 0) return;
  const KitArm& r = p->arm[RIGHT];
  V3 wrist = {r.hx, r.hy, r.hz};
  if (r.frame != 0) wrist = Add({p->rootX, p->rootY, 0}, Apply(RotZ(p->yaw), wrist));
  V3 bat = Normalize({p->batX, p->batY, p->batZ}, {0, 0, 1});
  V3 grip = Add(wrist, Scale(bat, 0.3));
  KitArm& l = p->arm[LEFT];
  V3 hint = {l.ex, l.ey, l.ez};
  if (l.frame != 0) hint = Apply(RotZ(p->yaw), hint);
  SetHand(p, LEFT, 0, grip.x, grip.y, grip.z, hint.x, hint.y, hint.z);
  p->leftOnBat = 0;
}

// ---------------------------------------------------------------- idles

// A standing idle that breathes and looks about; a cycle.
void Gen_Idle(const KitAnimDef& d, double t, KitPose* out) {
  *out = BasePose(d.a);
  double w = 2 * kPi * t / Duration(d);
  double amount = d.b > 0 ? d.b * 0.01 : 1.0;
  out->chestBend += (float)(1.5 * amount * std::sin(w));
  out->rootX += (float)(0.03 * amount * std::sin(w));
  out->rootZ += (float)(0.015 * amount * std::sin(2 * w));
  out->headTurn += (float)(12 * amount * std::sin(w + 0.7));
  out->spineTwist += (float)(3 * amount * std::sin(w));
}

// From one base pose to another, then held (coming set, squatting down).
void Gen_Transition(const KitAnimDef& d, double t, KitPose* out) {
  KitPose from = BasePose(d.a), to = BasePose(d.b);
  Pose_Normalize(&from);
  Pose_Normalize(&to);
  double dur = Duration(d);
  double s = Smooth(t / (dur * (d.c > 0 ? d.c * 0.01 : 0.8)));
  Pose_Lerp(from, to, s, out);
}

// ---------------------------------------------------------------- gestures

enum Gesture {
  G_CAP,          // right hand touches the cap's brim
  G_BROW,         // right forearm wipes the brow
  G_RUB,          // both hands rub the ball at the belt
  G_LOOK_LEFT,
  G_LOOK_RIGHT,
  G_SHOULDERS,    // rolls the shoulders
  G_KICK_DIRT,    // right foot scrapes the dirt
  G_HITCH,        // hitches the trousers at the belt
  G_GLOVE_PUNCH,  // right fist into the glove
  G_STRETCH,      // both arms up overhead
  G_CLAP,
  G_FIST_PUMP,
  G_POINT_SKY,
  G_HIGH_FIVE,
  G_HANDSHAKE,
  G_WAVE,
  G_BOW,
  G_HEAD_SHAKE,
  G_ARGUE,        // arms out, palms up
  G_POINT_AHEAD,
  G_HEAD_DOWN,
  G_SAFE,         // both arms swept out level
  G_SAFE_TWICE,
  G_OUT,          // right fist hammers down
  G_OUT_PUNCH,    // emphatic: the fist punched out to the side
  G_STRIKE,       // right fist up
  G_STRIKE_CALL,  // right arm punched out to the right
  G_POINT_FAIR,   // arm points down the line toward fair ground
  G_TWIRL,        // right hand circles overhead
  G_POINT_BASE,   // left arm points to the base umpire
  G_STAND_TALL,   // stands up out of a crouch
  G_JUMP_JOY,
  G_HELMET,       // left hand adjusts the helmet (a batter)
  G_SPIT,
  G_HANDS_HIPS,
  G_SHRUG,
};

// The gesture's own pose at time t (seconds into the animation, dur its
// length), built on the base pose.
void ApplyGesture(KitPose* p, int g, double t, double dur) {
  double osc = std::sin(2 * kPi * t / 0.55);
  double slow = std::sin(2 * kPi * t / dur);
  switch (g) {
    case G_CAP:
      SetHand(p, RIGHT, 1, 0.12, 0.48, 5.72, 1.0, -0.2, -0.3);
      p->headBend -= 6;
      break;
    case G_BROW:
      SetHand(p, RIGHT, 1, 0.35 - 0.55 * Smooth(t / dur * 1.6), 0.50, 5.55, 1.0, 0.3, 0);
      p->headBend -= 10;
      break;
    case G_RUB:
      SetHand(p, RIGHT, 1, 0.08 + 0.06 * osc, 0.72, 3.40, 1.0, -0.4, -0.5);
      SetHand(p, LEFT, 1, -0.10, 0.75, 3.45, -1.0, -0.4, -0.5);
      p->headBend -= 20;
      break;
    case G_LOOK_LEFT:
      p->headTurn += 60;
      p->chestTwist += 18;
      break;
    case G_LOOK_RIGHT:
      p->headTurn -= 60;
      p->chestTwist -= 18;
      break;
    case G_SHOULDERS:
      p->chestSide += (float)(8 * osc);
      p->chestTwist += (float)(10 * slow);
      p->headTilt += (float)(-6 * osc);
      break;
    case G_KICK_DIRT: {
      KitLeg& l = p->leg[RIGHT];
      double s = Frac(t / 0.7);
      l.ay = (float)(0.45 - 0.9 * s);
      l.az = (float)(0.10 + 0.12 * std::sin(kPi * s));
      l.footPitch = -10;
      p->headBend -= 25;
      break;
    }
    case G_HITCH:
      SetHand(p, RIGHT, 1, 0.55, 0.30, 3.05 + 0.10 * Smooth(Frac(t / 0.8)), 1.0, -0.4, -0.2);
      SetHand(p, LEFT, 1, -0.55, 0.30, 3.05 + 0.10 * Smooth(Frac(t / 0.8)), -1.0, -0.4, -0.2);
      break;
    case G_GLOVE_PUNCH:
      SetHand(p, LEFT, 1, -0.10, 0.95, 3.70, -1.0, -0.5, -0.4);
      SetHand(p, RIGHT, 1, 0.15, 0.75 + 0.18 * (0.5 + 0.5 * osc), 3.70, 1.0, -0.5, -0.4);
      break;
    case G_STRETCH:
      SetHand(p, RIGHT, 1, 0.35, 0.10, 6.75, 1.0, 0, 0);
      SetHand(p, LEFT, 1, -0.35, 0.10, 6.75, -1.0, 0, 0);
      p->chestBend -= 8;
      p->headBend += 10;
      break;
    case G_CLAP:
      SetHand(p, RIGHT, 1, 0.05 + 0.35 * (0.5 + 0.5 * osc), 0.95, 4.10, 1.0, -0.4, -0.5);
      SetHand(p, LEFT, 1, -0.05 - 0.35 * (0.5 + 0.5 * osc), 0.95, 4.10, -1.0, -0.4, -0.5);
      break;
    case G_FIST_PUMP:
      SetHand(p, RIGHT, 1, 0.65, 0.55, 4.25 + 0.9 * (0.5 + 0.5 * osc), 1.0, -0.3, -0.6);
      p->chestBend += (float)(6 * (0.5 - 0.5 * osc));
      break;
    case G_POINT_SKY:
      SetHand(p, RIGHT, 1, 0.45, 0.35, 6.85, 1.0, 0, 0);
      SetHand(p, LEFT, 1, -0.45, 0.35, 6.85, -1.0, 0, 0);
      p->headBend += 30;
      break;
    case G_HIGH_FIVE:
      SetHand(p, RIGHT, 1, 0.40, 1.55, 6.25, 1.0, -0.3, -0.2);
      p->chestTwist += 10;
      break;
    case G_HANDSHAKE:
      SetHand(p, RIGHT, 1, 0.30, 1.55, 3.70 + 0.12 * osc, 1.0, -0.6, -0.4);
      p->lean += 8;
      break;
    case G_WAVE:
      SetHand(p, RIGHT, 1, 0.95 + 0.25 * osc, 0.45, 6.10, 1.0, 0, -0.6);
      break;
    case G_BOW:
      p->lean += 35;
      p->headBend -= 15;
      SetHand(p, RIGHT, 1, -0.05, 0.60, 4.10, 1.0, -0.4, -0.6);
      break;
    case G_HEAD_SHAKE:
      p->headTurn += (float)(28 * osc);
      p->headBend -= 12;
      break;
    case G_ARGUE:
      SetHand(p, RIGHT, 1, 0.95, 1.10, 4.05 + 0.15 * osc, 1.0, -0.5, -0.5);
      SetHand(p, LEFT, 1, -0.95, 1.10, 4.05 + 0.15 * osc, -1.0, -0.5, -0.5);
      p->headBend += 5;
      break;
    case G_POINT_AHEAD:
      SetHand(p, RIGHT, 1, 0.45, 2.05, 5.10, 1.0, 0, 0);
      break;
    case G_HEAD_DOWN:
      p->headBend -= 35;
      p->chestBend += 8;
      break;
    case G_SAFE: {
      double s = Smooth(t / (0.45 * dur));
      SetHand(p, RIGHT, 1, 0.3 + 1.65 * s, 0.75 - 0.25 * s, 4.55, 0.2, -1.0, -0.2);
      SetHand(p, LEFT, 1, -0.3 - 1.65 * s, 0.75 - 0.25 * s, 4.55, -0.2, -1.0, -0.2);
      break;
    }
    case G_SAFE_TWICE: {
      double s = 0.5 - 0.5 * std::cos(2 * kPi * Clamp(t / (0.35 * dur), 0, 2));
      SetHand(p, RIGHT, 1, 0.3 + 1.65 * s, 0.75 - 0.25 * s, 4.55, 0.2, -1.0, -0.2);
      SetHand(p, LEFT, 1, -0.3 - 1.65 * s, 0.75 - 0.25 * s, 4.55, -0.2, -1.0, -0.2);
      if (t > 0.7 * dur) {
        double e = Smooth((t - 0.7 * dur) / (0.15 * dur));
        SetHand(p, RIGHT, 1, 0.3 + 1.65 * e, 0.5, 4.55, 0.2, -1.0, -0.2);
        SetHand(p, LEFT, 1, -0.3 - 1.65 * e, 0.5, 4.55, -0.2, -1.0, -0.2);
      }
      break;
    }
    case G_OUT: {
      double s = Smooth((t - 0.15 * dur) / (0.25 * dur));
      SetHand(p, RIGHT, 1, 0.75, 0.35 + 0.35 * s, 5.95 - 0.65 * s, 1.0, -0.2, -0.8);
      break;
    }
    case G_OUT_PUNCH: {
      double s = Smooth((t - 0.25 * dur) / (0.2 * dur));
      SetHand(p, RIGHT, 1, 0.75 + 1.1 * s, 0.35, 5.85 - 0.9 * s, 1.0, -0.4, -0.6);
      p->chestTwist -= (float)(25 * s);
      p->yaw -= (float)(10 * s);
      break;
    }
    case G_STRIKE:
      SetHand(p, RIGHT, 1, 0.60, 0.40, 5.95, 1.0, -0.2, -0.8);
      break;
    case G_STRIKE_CALL: {
      double s = Smooth((t - 0.2 * dur) / (0.2 * dur));
      SetHand(p, RIGHT, 1, 0.7 + 1.2 * s, 0.3, 4.75, 0.3, -1.0, -0.3);
      p->chestTwist -= (float)(30 * s);
      p->headTurn -= (float)(20 * s);
      break;
    }
    case G_POINT_FAIR:
      SetHand(p, RIGHT, 1, 1.30, 1.40, 4.75, 1.0, -0.4, -0.3);
      p->headTurn -= 25;
      break;
    case G_TWIRL: {
      double a = 2 * kPi * t / 0.6;
      SetHand(p, RIGHT, 1, 0.35 + 0.35 * std::cos(a), 0.25 + 0.35 * std::sin(a), 6.55, 1.0, 0, -0.2);
      break;
    }
    case G_POINT_BASE:
      SetHand(p, LEFT, 1, -1.85, 0.45, 4.80, -1.0, -0.4, -0.2);
      p->headTurn += 45;
      break;
    case G_STAND_TALL:
      *p = P_UmpStand();
      break;
    case G_JUMP_JOY: {
      double s = Frac(t / 0.8);
      double lift = std::fmax(0.0, std::sin(kPi * (s - 0.2) / 0.6)) * (s > 0.2 && s < 0.8 ? 1 : 0);
      p->rootZ += (float)(1.2 * lift - 0.3 * (1 - lift) * std::sin(kPi * s));
      for (int k = 0; k < 2; ++k) p->leg[k].az = (float)(0.10 + 1.2 * lift);
      SetHand(p, RIGHT, 1, 0.55, 0.40, 6.20 + lift, 1.0, 0, -0.4);
      SetHand(p, LEFT, 1, -0.55, 0.40, 6.20 + lift, -1.0, 0, -0.4);
      break;
    }
    case G_HELMET:
      SetHand(p, LEFT, 1, -0.20, 0.35, 5.75, -1.0, -0.2, -0.2);
      break;
    case G_SPIT:
      p->headTurn += 35;
      p->headBend -= 25;
      break;
    case G_HANDS_HIPS:
      SetHand(p, RIGHT, 1, 0.70, 0.05, 2.95, 1.0, -0.4, 0.1);
      SetHand(p, LEFT, 1, -0.70, 0.05, 2.95, -1.0, -0.4, 0.1);
      break;
    case G_SHRUG:
      SetHand(p, RIGHT, 1, 0.95, 0.75, 3.30 + 0.25 * (0.5 + 0.5 * osc), 1.0, -0.5, -0.3);
      SetHand(p, LEFT, 1, -0.95, 0.75, 3.30 + 0.25 * (0.5 + 0.5 * osc), -1.0, -0.5, -0.3);
      p->headTilt += 10;
      break;
    default:
      break;
  }
}

// A gesture made from a base pose: a = base, b = gesture, c = 1 when the
// animation holds the gesture at its end (a signal), 0 when it comes back
// to the base pose (an idle habit, a fidget, a celebration).
void Gen_Gesture(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  KitPose base = BasePose(d.a);
  double in = std::fmin(0.35, dur * 0.25);
  if (d.c != 0) in = std::fmin(0.30, dur * 0.3);
  ReleaseBatGrip(&base);
  KitPose g = base;
  ApplyGesture(&g, d.b, t, dur);
  Pose_Normalize(&base);
  Pose_Normalize(&g);
  double w = Smooth(t / in);
  if (d.c == 0) w *= Smooth((dur - t) / in);
  Pose_Lerp(base, g, w, out);
}

// ---------------------------------------------------------------- locomotion

void Gen_Gait(const KitAnimDef& d, double t, KitPose* out) {
  const Gait& g = d.a == 0 ? kRunGait : (d.a == 1 ? kJogGait : kWalkGait);
  Gait_Pose(g, t, out);
}

// The run's first pose (the runs that hand over to the run end in it).
KitPose RunStartPose() {
  KitPose p;
  Gait_Pose(kRunGait, 0, &p);
  return p;
}

// Foot steps laid over a pose: each moves one ankle from one spot to
// another in an arc between two times (model space, flat at the ends).
struct Step {
  int side;
  double t0, t1;
  double x0, y0, x1, y1;
  double yaw0, yaw1;
  double lift;
};

void ApplySteps(const Step* steps, int count, double t, KitPose* p) {
  for (int side = 0; side < 2; ++side) {
    const Step* last = nullptr;
    for (int i = 0; i < count; ++i) {
      if (steps[i].side == side && steps[i].t0 <= t) last = &steps[i];
    }
    if (last == nullptr) continue;
    double s = last->t1 > last->t0 ? Clamp((t - last->t0) / (last->t1 - last->t0), 0, 1) : 1;
    double e = Smooth(s);
    KitLeg& l = p->leg[side];
    l.ik = 1;
    l.ax = (float)Lerp(last->x0, last->x1, e);
    l.ay = (float)Lerp(last->y0, last->y1, e);
    l.az = (float)(0.10 + last->lift * std::sin(kPi * s));
    l.footYaw = (float)Lerp(last->yaw0, last->yaw1, e);
    l.footPitch = (float)(last->lift > 0 ? -12 * std::sin(kPi * s) : 0);
    l.kx = l.ky = l.kz = 0;
  }
}

// ---------------------------------------------------------------- batter

// Swing groups: the stances whose swings they are.
int SwingStance(int group) { return group == 0 ? 0 : (group == 1 ? 2 : 4); }

// The batter steps into the box from outside it (away from the plate, +x)
// and taps the plate before settling into his stance at the anchor.
void Gen_BatEnter(const KitAnimDef& d, double t, KitPose* out) {
  KitPose stance = BasePose(BASE_BAT0 + d.a);
  ReleaseBatGrip(&stance);
  const KitLeg& fr = stance.leg[RIGHT];
  const KitLeg& bk = stance.leg[LEFT];
  KitPose walk = stance;
  walk.rootZ = 2.64f;
  walk.lean = 6;
  SetHand(&walk, RIGHT, 0, 1.55, 0.45, 3.05, 0.4, -0.5, -1.0);
  SetHand(&walk, LEFT, 0, 1.45, 0.55, 3.25, -0.4, -0.5, -1.0);
  SetBat(&walk, -0.35, 0.45, -0.82);
  Pose_Shift(&walk, 2.3, 0);
  KitPose tap = stance;
  tap.rootZ = 2.40f;
  tap.lean = 28;
  SetHand(&tap, RIGHT, 0, -0.55, 0.25, 3.05, 0.2, 0.3, -1.0);
  SetHand(&tap, LEFT, 0, -0.75, 0.28, 3.10, 0.4, -1.0, -0.1);
  SetBat(&tap, -0.80, 0.15, -0.58);
  Pose_Shift(&tap, 0.5, 0);
  BeatList b;
  Beat_Add(&b, 0.0, walk);
  KitPose mid = walk;
  Pose_Shift(&mid, -1.0, 0);
  Beat_Add(&b, 0.45, mid, 1);
  Beat_Add(&b, 0.85, tap);
  Beat_Add(&b, 1.45, stance);
  Beats_Eval(b, t, out);
  const Step steps[] = {
      {LEFT, 0.05, 0.45, 2.3 + 0.0, -0.45, 1.0, bk.ay * 0.6, 95, 95, 0.30},
      {RIGHT, 0.40, 0.80, 2.3 + 0.05, 0.45, 0.35, fr.ay, 85, fr.footYaw, 0.30},
      {LEFT, 0.90, 1.30, 1.0, bk.ay * 0.6, bk.ax, bk.ay, 95, bk.footYaw, 0.25},
      {RIGHT, 1.15, 1.45, 0.35, fr.ay, fr.ax, fr.ay, fr.footYaw, fr.footYaw, 0.15},
  };
  ApplySteps(steps, 4, t, out);
}

// Ready: one waggle of the bat, then still in the stance.
void Gen_BatReady(const KitAnimDef& d, double t, KitPose* out) {
  KitPose p = BasePose(BASE_BAT0 + d.a);
  double dur = Duration(d);
  double s = std::sin(2 * kPi * Clamp(t / (dur * 0.85), 0, 1));
  p.batX += (float)(0.25 * s);
  p.batY -= (float)(0.15 * s);
  p.arm[RIGHT].hy -= (float)(0.06 * s);
  *out = p;
}

// The batter's ritual while he waits: 0 circles the bat, 1 rocks and pumps
// the hands. A cycle back to the stance.
void Gen_Ritual(const KitAnimDef& d, double t, KitPose* out) {
  KitPose p = BasePose(BASE_BAT0 + d.b);
  double w = 2 * kPi * t / Duration(d);
  if (d.a == 0) {
    p.batX += (float)(0.28 * std::sin(2 * w));
    p.batY += (float)(0.28 * (std::cos(2 * w) - 1));
    p.arm[RIGHT].hz += (float)(0.05 * std::sin(2 * w));
  } else {
    p.rootZ += (float)(0.05 * (std::cos(w) - 1));
    p.rootY += (float)(0.06 * std::sin(w));
    p.arm[RIGHT].hy -= (float)(0.12 * (1 - std::cos(2 * w)));
    p.arm[RIGHT].hz += (float)(0.08 * (1 - std::cos(2 * w)));
    p.batY -= (float)(0.25 * (1 - std::cos(2 * w)));
  }
  *out = p;
}

// Taking a pitch: a small timing stride, the hands load, the eyes follow
// the ball in; held at the end (running it backward returns to the stance).
void Gen_BatTake(const KitAnimDef& d, double t, KitPose* out) {
  KitPose stance = BasePose(BASE_BAT0 + d.a);
  KitPose load = stance;
  load.arm[RIGHT].hy -= 0.25f;
  load.arm[RIGHT].hx += 0.05f;
  load.batY -= 0.2f;
  load.yaw += 6;
  load.headTurn -= 4;
  KitPose watch = load;
  watch.headTurn += 30;
  watch.headBend -= 12;
  BeatList b;
  Beat_Add(&b, 0.0, stance);
  Beat_Add(&b, 0.25, load);
  Beat_Add(&b, 0.55, watch);
  Beat_Add(&b, Duration(d), watch);
  Beats_Eval(b, t, out);
  const KitLeg& fr = stance.leg[RIGHT];
  const Step steps[] = {{RIGHT, 0.05, 0.22, fr.ax, fr.ay, fr.ax, fr.ay + 0.25, fr.footYaw, fr.footYaw, 0.18}};
  ApplySteps(steps, 1, t, out);
}

// A swing: group 0-2 (the stances 0, 2, 4), zone 0-8 (row = zone % 3: 0
// high, 1 middle, 2 low; zone / 3: 0 the inside pitch, 1 down the middle,
// 2 the outside pitch). The bat starts forward at 0.1 s and meets the ball
// over the plate at d.eventTime (0.183 s), then finishes over the shoulder
// and holds.
void Gen_Swing(const KitAnimDef& d, double t, KitPose* out) {
  int row = d.b % 3;
  int lane = d.b / 3;  // 0 inside, 1 middle, 2 outside
  double contact = d.eventTime;
  KitPose stance = BasePose(BASE_BAT0 + SwingStance(d.a));
  const double handZ[3] = {4.30, 3.70, 3.15};
  const double batZ[3] = {0.02, -0.18, -0.50};
  const double laneY[3] = {0.75, 0.35, -0.05};
  const double handX[3] = {-0.70, -0.90, -1.05};
  const double handY[3] = {0.65, 0.35, 0.15};
  const double yawAt[3] = {10, 22, 35};
  KitPose load = stance;
  load.yaw += 8;
  load.arm[RIGHT].hx += 0.15f;
  load.arm[RIGHT].hy -= 0.30f;
  load.arm[RIGHT].hz += 0.05f;
  SetBat(&load, 0.35, -0.65, 0.65);
  KitPose launch = stance;
  launch.yaw = 70;
  launch.arm[RIGHT].hx = -0.40f;
  launch.arm[RIGHT].hy = -0.30f;
  launch.arm[RIGHT].hz = (float)(handZ[row] + 0.35);
  SetBat(&launch, -0.30, -0.95, 0.15);
  KitPose hit = stance;
  hit.yaw = (float)yawAt[lane];
  hit.headTurn = (float)(12 - hit.yaw - 15);
  hit.rootZ -= (float)(row == 2 ? 0.18 : 0.08);
  hit.rootY += 0.22f;
  hit.lean += (float)(row == 2 ? 10 : 2);
  hit.arm[RIGHT].hx = (float)handX[lane];
  hit.arm[RIGHT].hy = (float)handY[lane];
  hit.arm[RIGHT].hz = (float)handZ[row];
  SetBat(&hit, -0.95, laneY[lane], batZ[row]);
  KitPose ext = hit;
  ext.yaw = -5;
  ext.headTurn = -10;
  ext.arm[RIGHT].hx = -0.30f;
  ext.arm[RIGHT].hy = 1.25f;
  ext.arm[RIGHT].hz = (float)(handZ[row] + 0.25);
  SetBat(&ext, 0.15, 1.0, -0.05);
  KitPose finish = ext;
  finish.yaw = -18;
  finish.headTurn = 0;
  finish.lean = 8;
  finish.arm[RIGHT].hx = 0.45f;
  finish.arm[RIGHT].hy = 0.45f;
  finish.arm[RIGHT].hz = 4.95f;
  SetBat(&finish, 0.60, -0.55, 0.58);
  BeatList b;
  Beat_Add(&b, 0.0, stance);
  Beat_Add(&b, 0.07, load);
  Beat_Add(&b, 0.125, launch, 1);
  Beat_Add(&b, contact, hit, 1);
  Beat_Add(&b, contact + 0.10, ext, 1);
  Beat_Add(&b, contact + 0.32, finish);
  Beat_Add(&b, Duration(d), finish);
  Beats_Eval(b, t, out);
  const KitLeg& fr = stance.leg[RIGHT];
  const KitLeg& bk = stance.leg[LEFT];
  const Step steps[] = {
      {RIGHT, 0.02, 0.11, fr.ax, fr.ay, fr.ax - 0.05, fr.ay + 0.30, fr.footYaw, fr.footYaw - 25, 0.20},
      {LEFT, 0.15, 0.30, bk.ax, bk.ay, bk.ax - 0.15, bk.ay + 0.1, bk.footYaw, 20, 0.0},
  };
  ApplySteps(steps, 2, t, out);
}

// Squaring around to bunt: the batter turns to face the pitcher with the
// bat level across the plate, the top hand slid up the barrel; held (the
// game runs it backward to pull the bat back).
KitPose BuntPose(int stance, int lane, int row) {
  KitPose p = BasePose(BASE_BAT0 + stance);
  p.yaw = 28;
  p.headTurn = -22;
  p.lean = 12;
  const double rowZ[3] = {4.25, 3.65, 3.05};
  p.rootZ = (float)(row == 2 ? 2.05 : (row == 1 ? 2.25 : 2.35));
  p.lean = (float)(row == 2 ? 24 : 12);
  SetFoot(&p, RIGHT, -0.20, p.leg[RIGHT].ay, 0.10, 40, 0);
  const double laneY[3] = {-0.35, 0.35, 0.08};
  V3 bat = Normalize({-1.0, laneY[lane], 0.10}, {-1, 0, 0});
  p.leftOnBat = 0;
  SetBat(&p, bat.x, bat.y, bat.z);
  SetHand(&p, RIGHT, 0, -0.15, 0.55, rowZ[row], 0.5, -0.5, -1.0);
  SetHand(&p, LEFT, 0, -0.15 + 1.05 * bat.x, 0.55 + 1.05 * bat.y, rowZ[row] + 1.05 * bat.z, -0.3, -0.6,
          -1.0);
  return p;
}

void Gen_Square(const KitAnimDef& d, double t, KitPose* out) {
  BeatList b;
  Beat_Add(&b, 0.0, BasePose(BASE_BAT0 + d.a));
  Beat_Add(&b, Duration(d) * 0.85, BuntPose(d.a, 2, 1));
  Beats_Eval(b, t, out);
}

// A bunt position from the squared pose: lane a (0, 1 the two angles, 2
// straight), row b (0 high, 1 middle, 2 low); held.
void Gen_BuntPos(const KitAnimDef& d, double t, KitPose* out) {
  BeatList b;
  Beat_Add(&b, 0.0, BuntPose(0, 2, 1));
  Beat_Add(&b, Duration(d) * 0.8, BuntPose(0, d.a, d.b));
  Beats_Eval(b, t, out);
}

// Stepping out of the box (away from the plate) to fix the batting gloves,
// and back into the stance.
void Gen_StepOut(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  KitPose stance = BasePose(BASE_BAT0 + d.a);
  KitPose out1 = stance;
  Pose_Normalize(&out1);
  out1.rootZ = 2.64f;
  out1.lean = 8;
  out1.yaw = 60;
  Pose_Shift(&out1, 1.2, 0);
  SetHand(&out1, RIGHT, 0, 0.55, 0.55, 3.45, 0.6, -0.5, -1.0);
  SetHand(&out1, LEFT, 0, 0.75, 0.65, 3.60, -0.5, -0.6, -0.8);
  SetBat(&out1, 0.15, 0.30, 0.94);
  KitPose fix = out1;
  SetHand(&fix, LEFT, 0, 0.62, 0.70, 3.75, -0.5, -0.6, -0.8);
  fix.headBend = -30;
  BeatList b;
  Beat_Add(&b, 0.0, stance);
  Beat_Add(&b, 0.6, out1);
  Beat_Add(&b, 1.1, fix);
  Beat_Add(&b, dur - 0.9, out1);
  Beat_Add(&b, dur - 0.2, stance);
  Beats_Eval(b, t, out);
  const KitLeg& fr = stance.leg[RIGHT];
  const KitLeg& bk = stance.leg[LEFT];
  const Step steps[] = {
      {LEFT, 0.10, 0.45, bk.ax, bk.ay, bk.ax + 1.3, bk.ay + 0.5, bk.footYaw, 60, 0.25},
      {RIGHT, 0.30, 0.60, fr.ax, fr.ay, fr.ax + 1.2, fr.ay - 0.4, fr.footYaw, 60, 0.25},
      {RIGHT, dur - 0.90, dur - 0.55, fr.ax + 1.2, fr.ay - 0.4, fr.ax, fr.ay, 60, fr.footYaw, 0.25},
      {LEFT, dur - 0.60, dur - 0.25, bk.ax + 1.3, bk.ay + 0.5, bk.ax, bk.ay, 60, bk.footYaw, 0.25},
  };
  ApplySteps(steps, 4, t, out);
}

// The batter's idles in the box: 0 taps the plate with the bat, 1 looks
// down to the third-base coach, 2 stretches the bat across his shoulders,
// 3 knocks the dirt off his spikes; back to the stance of a.
void Gen_BatIdle(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  KitPose stance = BasePose(BASE_BAT0 + d.a);
  KitPose act = stance;
  Pose_Normalize(&act);
  switch (d.b) {
    case 0:
      act.lean += 14;
      act.rootZ -= 0.05f;
      SetHand(&act, RIGHT, 0, -0.55, 0.25, 3.15, 0.2, 0.3, -1.0);
      SetHand(&act, LEFT, 0, -0.80, 0.28, 3.22, 0.4, -1.0, -0.1);
      SetBat(&act, -0.82, 0.12, -0.56);
      break;
    case 1:
      act.headTurn += 95;
      act.chestTwist += 15;
      SetHand(&act, RIGHT, 0, -0.35, -0.20, 3.40, 0.2, 0.3, -1.0);
      SetHand(&act, LEFT, 0, -0.30, 0.10, 3.60, 0.4, -1.0, -0.1);
      SetBat(&act, 0.1, 0.2, 0.97);
      break;
    case 2:
      act.rootZ = 2.62f;
      SetHand(&act, RIGHT, 0, -0.25, -1.05, 5.05, 0.2, 0.3, -1.0);
      SetHand(&act, LEFT, 0, -0.25, 1.05, 5.05, 0.4, -1.0, -0.1);
      SetBat(&act, 0.0, 1.0, 0.0);
      act.chestTwist += 20;
      break;
    default:
      act.lean += 30;
      act.headBend -= 30;
      SetHand(&act, RIGHT, 0, -0.10, -0.55, 2.05, 0.2, 0.3, -1.0);
      SetHand(&act, LEFT, 0, 0.05, -0.50, 2.30, 0.4, -1.0, -0.1);
      SetBat(&act, 0.30, -0.35, -0.89);
      break;
  }
  KitPose act2 = act;
  act2.batZ += 0.12f;
  act2.arm[RIGHT].hz += 0.12f;
  act2.arm[LEFT].hz += 0.12f;
  BeatList b;
  Beat_Add(&b, 0.0, stance);
  Beat_Add(&b, dur * 0.3, act);
  Beat_Add(&b, dur * 0.45, act2);
  Beat_Add(&b, dur * 0.6, act);
  Beat_Add(&b, dur * 0.92, stance);
  Beats_Eval(b, t, out);
}

// Getting out of the way of a pitch from the stance of stance 0: kinds 0-2
// (close: low, middle, high) lean or hop away and come back to the stance;
// kinds 3-5 (at him) spin away from it and stay out of the stance.
void Gen_Avoid(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  KitPose stance = BasePose(BASE_BAT0);
  KitPose away = stance;
  Pose_Normalize(&away);
  Pose_Shift(&away, 0.7, 0);
  switch (d.a % 3) {
    case 0:
      away.rootZ += 0.15f;
      away.leg[RIGHT].az = 0.6f;
      away.leg[RIGHT].ax += 0.5f;
      break;
    case 1:
      away.tilt += 12;
      away.lean -= 10;
      break;
    default:
      away.lean -= 18;
      away.headBend += 25;
      away.rootZ -= 0.2f;
      break;
  }
  BeatList b;
  Beat_Add(&b, 0.0, stance);
  if (d.a < 3) {
    Beat_Add(&b, 0.25, away);
    Beat_Add(&b, 0.55, away);
    Beat_Add(&b, dur - 0.1, stance);
  } else {
    KitPose spin = away;
    spin.yaw += 110;
    spin.chestBend += 20;
    spin.lean += 20;
    spin.rootZ -= 0.35f;
    SetHand(&spin, RIGHT, 0, 0.9, -0.2, 4.2, 0.5, 0.0, -1.0);
    SetHand(&spin, LEFT, 0, 0.85, 0.2, 4.5, 0.5, -1.0, 0.0);
    SetBat(&spin, 0.9, 0.0, 0.45);
    Beat_Add(&b, 0.2, away, 1);
    Beat_Add(&b, 0.45, spin);
    Beat_Add(&b, dur, spin);
  }
  Beats_Eval(b, t, out);
}

// The batter holding his bat at his side, turned half toward the plate
// umpire (strikeout reactions, walking off).
KitPose P_BatterStanding() {
  KitPose p = P_Stand();
  p.yaw = 60;
  p.headTurn = -10;
  SetHand(&p, RIGHT, 1, 0.78, 0.30, 2.85, 0.4, -1.0, -0.3);
  SetBat(&p, 0.15, 0.45, -0.88);
  return p;
}

// The batter's reaction to his strikeout: gesture b from the stance; held.
void Gen_Strikeout(const KitAnimDef& d, double t, KitPose* out) {
  const double standUp = 0.45;
  KitPose stand = P_BatterStanding();
  if (t <= standUp) {
    BeatList b;
    Beat_Add(&b, 0.0, BasePose(BASE_BAT0));
    Beat_Add(&b, standUp, stand);
    Beats_Eval(b, t, out);
    return;
  }
  KitPose g = stand;
  ApplyGesture(&g, d.b, t, Duration(d));
  Pose_Normalize(&stand);
  Pose_Normalize(&g);
  Pose_Lerp(stand, g, Smooth((t - standUp) / 0.4), out);
}

// Leaving the box for first base: the bat dropped, the body turned to the
// field and two steps taken straight ahead (b 1: a hit batter, rubbing his
// arm). The root ends 2 ft ahead; the task carries on from there.
void Gen_WalkOff(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  KitPose stance = BasePose(BASE_BAT0 + d.a);
  KitPose drop = stance;
  Pose_Normalize(&drop);
  drop.rootZ = 2.55f;
  drop.lean = 20;
  drop.yaw = 45;
  SetHand(&drop, RIGHT, 0, -0.40, 0.30, 2.40, 0.4, -0.5, -1.0);
  SetHand(&drop, LEFT, 0, -0.55, 0.15, 2.80, -0.4, -0.5, -1.0);
  SetBat(&drop, -0.30, 0.10, -0.95);
  KitPose go = P_Stand();
  Pose_MoveTo(&go, 0, 2.0);
  go.lean = 6;
  if (d.b == 1) SetHand(&go, RIGHT, 1, -0.45, 0.45, 4.20, 1.0, -0.3, -0.6);
  Pose_Normalize(&go);
  BeatList b;
  Beat_Add(&b, 0.0, stance);
  Beat_Add(&b, 0.45, drop);
  Beat_Add(&b, dur - 0.15, go);
  Beats_Eval(b, t, out);
  const KitLeg& fr = stance.leg[RIGHT];
  const KitLeg& bk = stance.leg[LEFT];
  const Step steps[] = {
      {LEFT, 0.55, 0.95, bk.ax, bk.ay, -0.38, 1.3, bk.footYaw, 6, 0.3},
      {RIGHT, 0.85, 1.30, fr.ax, fr.ay, 0.38, 2.0, fr.footYaw, -6, 0.3},
      {LEFT, 1.20, 1.50, -0.38, 1.3, -0.38, 2.0, 6, 6, 0.2},
  };
  ApplySteps(steps, 3, t, out);
}

// ---------------------------------------------------------------- fielders

// The glove reaching for a ball: kind 0 low (a grounder), 1 chest high, 2
// overhead, 3 stretched out for a throw at a base (the right foot on it).
KitPose ReachPose(int kind) {
  KitPose p = P_Ready(0.3);
  switch (kind) {
    case 0:
      p = P_Ready(1.0);
      p.rootZ = 1.85f;
      p.lean = 48;
      p.headBend = -20;
      SetFoot(&p, RIGHT, 0.85, -0.10, 0.10, -20, 0);
      SetFoot(&p, LEFT, -0.80, 0.35, 0.10, 15, 0);
      SetHand(&p, LEFT, 1, -0.22, 1.55, 0.55, -1.0, -0.3, 0.2);
      SetHand(&p, RIGHT, 1, 0.22, 1.45, 0.75, 1.0, -0.3, 0.2);
      break;
    case 1:
      p.rootZ = 2.50f;
      SetHand(&p, LEFT, 1, -0.20, 1.35, 3.90, -1.0, -0.4, -0.6);
      SetHand(&p, RIGHT, 1, 0.18, 1.25, 3.75, 1.0, -0.4, -0.6);
      break;
    case 2:
      p.rootZ = 2.66f;
      p.lean = 2;
      p.headBend = 28;
      SetHand(&p, LEFT, 1, -0.18, 0.75, 6.60, -1.0, 0.2, -0.2);
      SetHand(&p, RIGHT, 1, 0.22, 0.65, 6.25, 1.0, 0.2, -0.3);
      break;
    default:
      p.rootY = 0.75f;
      p.rootZ = 2.15f;
      p.lean = 30;
      SetFoot(&p, RIGHT, 0.30, -0.60, 0.10, -60, 0);
      SetFoot(&p, LEFT, -0.30, 2.25, 0.10, 5, 0);
      SetHand(&p, LEFT, 1, -0.30, 2.35, 3.70, -1.0, -0.4, -0.3);
      SetHand(&p, RIGHT, 1, 0.50, 1.00, 3.20, 1.0, -0.6, -0.3);
      break;
  }
  return p;
}

// Getting the glove into place for the catch; held until the ball comes.
void Gen_CatchPrep(const KitAnimDef& d, double t, KitPose* out) {
  BeatList b;
  Beat_Add(&b, 0.0, P_Ready(0.35));
  Beat_Add(&b, Duration(d) * 0.75, ReachPose(d.a));
  Beats_Eval(b, t, out);
}

// The catch (the ball arrives as the task starts): the glove gives, the
// throwing hand covers the ball and both come to the chest, ready to throw.
void Gen_Catch(const KitAnimDef& d, double t, KitPose* out) {
  KitPose reach = ReachPose(d.a);
  KitPose give = reach;
  Pose_Normalize(&give);
  give.arm[LEFT].hz -= 0.15f;
  give.arm[LEFT].hy -= 0.15f;
  KitPose hold = P_HoldBall();
  if (d.a == 3) Pose_Shift(&hold, 0, 0.75);
  BeatList b;
  Beat_Add(&b, 0.0, reach);
  Beat_Add(&b, 0.12, give, 1);
  Beat_Add(&b, Duration(d) - 0.05, hold);
  Beats_Eval(b, t, out);
}

// The forward dive of a fielder running in: launched off the left foot,
// flat in the air with the glove out, landing on the chest 8 ft on and
// sliding to a stop; held there.
constexpr double kForwardDiveReach = 8.0;

KitPose DiveFlight(double y, double z) {
  KitPose p = P_Prone();
  p.rootY = (float)y;
  p.rootZ = (float)z;
  p.lean = 70;
  SetArmAngles(&p, LEFT, 150, 10, 0, 5);
  SetArmAngles(&p, RIGHT, 120, 30, 0, 40);
  SetLegAngles(&p, RIGHT, -15, 8, 40, 20);
  SetLegAngles(&p, LEFT, -5, 5, 15, 20);
  return p;
}

void Gen_ForwardDive(const KitAnimDef& d, double t, KitPose* out) {
  KitPose run = RunStartPose();
  KitPose crouch = P_Ready(0.8);
  crouch.rootY = 1.2f;
  crouch.lean = 40;
  SetFoot(&crouch, LEFT, -0.3, 1.5, 0.10, 0, 0);
  SetFoot(&crouch, RIGHT, 0.3, 0.3, 0.30, 0, -30);
  KitPose land = P_Prone();
  Pose_MoveTo(&land, 0, kForwardDiveReach - 1.4);
  land.rootZ = 0.60f;
  KitPose rest = P_Prone();
  Pose_MoveTo(&rest, 0, kForwardDiveReach);
  BeatList b;
  Beat_Add(&b, 0.0, run);
  Beat_Add(&b, 0.14, crouch, 1);
  Beat_Add(&b, 0.34, DiveFlight(3.8, 1.85), 1);
  Beat_Add(&b, 0.52, land, 1);
  Beat_Add(&b, 0.78, rest);
  Beat_Add(&b, Duration(d), rest);
  Beats_Eval(b, t, out);
}

// A dive to the glove side (to the left and ahead), ending on the ground
// 4.5 ft to the left and 2.5 ft on; held.
constexpr double kSideDiveX = -4.5, kSideDiveY = 2.5;

KitPose SideDiveRest() {
  KitPose p = P_Prone();
  SetArmAngles(&p, RIGHT, 110, 45, 0, 110);  // the throwing hand by the head
  Pose_Normalize(&p);
  Pose_Rotate(&p, 70);
  Pose_Shift(&p, kSideDiveX, kSideDiveY);
  p.tilt = -25;
  return p;
}

void Gen_SideDive(const KitAnimDef& d, double t, KitPose* out) {
  KitPose ready = P_Ready(0.6);
  KitPose push = ready;
  push.rootX = -0.6f;
  push.rootZ = 2.0f;
  push.tilt = -25;
  push.lean = 25;
  SetHand(&push, LEFT, 1, -1.6, 0.9, 3.2, -1.0, -0.3, 0.2);
  KitPose fly = DiveFlight(0, 1.7);
  Pose_Normalize(&fly);
  Pose_Rotate(&fly, 70);
  Pose_Shift(&fly, kSideDiveX * 0.55, kSideDiveY * 0.55);
  fly.tilt = -40;
  BeatList b;
  Beat_Add(&b, 0.0, ready);
  Beat_Add(&b, 0.16, push, 1);
  Beat_Add(&b, 0.36, fly, 1);
  Beat_Add(&b, 0.62, SideDiveRest());
  Beat_Add(&b, Duration(d), SideDiveRest());
  Beats_Eval(b, t, out);
}

// Getting up off the ground where a dive left the fielder (a 0: after the
// forward dive, 1: after the dive to the glove side) into the crouched
// ready stance a step on. The root starts where the dive ended, so the
// task that keeps its end position carries on from there.
void Gen_DiveGetUp(const KitAnimDef& d, double t, KitPose* out) {
  KitPose start;
  double x, y;
  if (d.a == 0) {
    start = P_Prone();
    Pose_MoveTo(&start, 0, kForwardDiveReach);
    x = 0;
    y = kForwardDiveReach + 0.6;
  } else {
    start = SideDiveRest();
    x = kSideDiveX;
    y = kSideDiveY + 0.4;
  }
  KitPose fours = P_AllFours();
  Pose_Normalize(&fours);
  Pose_Shift(&fours, x, y - 1.2);
  KitPose knees = P_Kneel();
  Pose_Normalize(&knees);
  Pose_Shift(&knees, x, y - 0.8);
  KitPose up = P_Ready(0.8);
  Pose_Normalize(&up);
  Pose_Shift(&up, x, y);
  BeatList b;
  Beat_Add(&b, 0.0, start);
  Beat_Add(&b, Duration(d) * 0.3, fours);
  Beat_Add(&b, Duration(d) * 0.6, knees, 1);
  Beat_Add(&b, Duration(d) * 0.92, up);
  Beats_Eval(b, t, out);
}

// Down on the ground with the ball held up in the glove for the umpire.
void Gen_StayDown(const KitAnimDef& d, double t, KitPose* out) {
  KitPose start = SideDiveRest();
  Pose_Shift(&start, -kSideDiveX, -kSideDiveY);
  KitPose show = start;
  show.rootZ += 0.25f;
  show.chestBend -= 25;
  SetHand(&show, LEFT, 0, show.rootX - 0.3, show.rootY + 0.5, 2.6, 0, 0, -1);
  BeatList b;
  Beat_Add(&b, 0.0, start);
  Beat_Add(&b, Duration(d) * 0.5, show);
  Beats_Eval(b, t, out);
}

// The jump: a dip, 2.8 ft up with the glove high (the root's lift is the
// actor's own vertical motion), and back down into the crouch.
void Gen_Jump(const KitAnimDef& d, double t, KitPose* out) {
  KitPose ready = P_Ready(0.35);
  KitPose dip = P_Ready(0.9);
  SetHand(&dip, LEFT, 1, -0.5, 0.6, 3.0, -1.0, -0.3, -0.3);
  KitPose top = ReachPose(2);
  Pose_Normalize(&top);
  top.rootZ += 2.8f;
  top.arm[LEFT].hz += 2.6f;
  top.arm[RIGHT].hz += 2.4f;
  for (int s = 0; s < 2; ++s) {
    top.leg[s].az += 2.3f;
    top.leg[s].footPitch = -35;
  }
  KitPose land = P_Ready(1.0);
  BeatList b;
  Beat_Add(&b, 0.0, ready);
  Beat_Add(&b, 0.16, dip, 1);
  Beat_Add(&b, 0.50, top, 1);
  Beat_Add(&b, 0.82, land);
  Beat_Add(&b, Duration(d) - 0.05, P_Ready(0.35));
  Beats_Eval(b, t, out);
}

// Tags: a 0 in the open (a lunge ahead with the glove low, a step gained),
// 1 on a base (the glove swept down in front of it and back up), 2 the
// catcher at the plate (down to the front of the plate and back).
void Gen_Tag(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  KitPose start = d.a == 2 ? P_Ready(0.7) : P_HoldBall();
  KitPose tag = P_Ready(1.0);
  tag.lean = 45;
  SetHand(&tag, LEFT, 1, -0.15, 2.0, 0.75, -1.0, -0.3, 0.2);
  SetHand(&tag, RIGHT, 1, 0.30, 1.4, 1.6, 1.0, -0.3, 0.0);
  KitPose end = d.a == 0 ? P_Ready(1.0) : P_HoldBall();
  if (d.a == 0) {
    tag.rootY = 1.0f;
    SetFoot(&tag, LEFT, -0.6, 1.9, 0.10, 10, 0);
    end.rootY = 1.0f;
    SetFoot(&end, LEFT, -0.6, 1.9, 0.10, 10, 0);
  }
  BeatList b;
  Beat_Add(&b, 0.0, start);
  Beat_Add(&b, dur * 0.35, tag, 1);
  Beat_Add(&b, dur * 0.9, end);
  Beats_Eval(b, t, out);
}

// Picking the ball up off the ground and rising with it.
void Gen_PickUp(const KitAnimDef& d, double t, KitPose* out) {
  KitPose low = ReachPose(0);
  KitPose scoop = low;
  Pose_Normalize(&scoop);
  scoop.arm[RIGHT].hz = 0.5f;
  BeatList b;
  Beat_Add(&b, 0.0, P_Ready(0.5));
  Beat_Add(&b, 0.25, low);
  Beat_Add(&b, 0.40, scoop);
  Beat_Add(&b, Duration(d) - 0.05, P_HoldBall());
  Beats_Eval(b, t, out);
}

// Hurt: down to one knee (a 0, a fielder) or sitting holding the knee
// (a 1, a batter or runner); held.
void Gen_Injured(const KitAnimDef& d, double t, KitPose* out) {
  KitPose end = d.a == 0 ? P_Kneel() : P_SlideSeated();
  if (d.a == 0) {
    SetHand(&end, RIGHT, 1, 0.45, 0.95, 1.45, 1.0, -0.3, 0.4);
    SetHand(&end, LEFT, 1, 0.20, 1.05, 1.55, -1.0, -0.3, 0.4);
    end.headBend = -35;
  } else {
    SetLegAngles(&end, LEFT, 70, 10, 110, 0);
    SetArmAngles(&end, RIGHT, 40, 20, 0, 40);
    SetArmAngles(&end, LEFT, 45, 5, 0, 50);
    end.headBend = -30;
  }
  BeatList b;
  Beat_Add(&b, 0.0, P_Stand());
  Beat_Add(&b, 0.35, P_Ready(0.9), 1);
  Beat_Add(&b, Duration(d) * 0.6, end);
  Beats_Eval(b, t, out);
}

// ---------------------------------------------------------------- throws

// Where the ball leaves the hand, seen from the thrower's start point with
// the throw straight ahead: ahead, to the right, height (ft). The throw
// plan places the ball there; the right wrist is aimed at it.
struct ReleaseSpot {
  double ahead, right, height;
};

// The throwing kinds of the throw tasks 122-134.
enum ThrowKind {
  THROW_STANDARD,  // 122
  THROW_LONG,      // 123 crow hop
  THROW_TOSS,      // 124 underhand
  THROW_SHORT,     // 125
  THROW_EASY,      // 126 a lob
  THROW_SPIN,      // 127 turning with the throw
  THROW_DIVE_BEHIND,
  THROW_DIVE_FRONT,
  THROW_DIVE_GLOVE,
  THROW_DIVE_ARM,
  THROW_INFIELD_FRONT,  // 132
  THROW_INFIELD_GLOVE,  // 133 across the body
  THROW_PIVOT,          // 134 the double-play pivot
};

// From the throw types' release distances, angles and heights: distance d
// at angle a (radians, added to the throw's heading; headings grow to the
// left) gives ahead d cos a, right -d sin a.
ReleaseSpot ReleaseOf(int kind) {
  struct Row {
    double dist, angle, height;
  };
  static const Row rows[] = {
      {3.8, 0.07, 7.15},   {10.0, 6.25, 6.95}, {8.0, 6.25, 3.0},   {5.0, 0.0, 4.9},   {5.25, 6.0, 7.6},
      {3.0, 5.9, 7.75},    {2.67, 5.91, 4.5},  {1.4, 5.66, 4.4},   {0.9, 5.85, 3.9},  {2.5, 5.0, 4.5},
      {6.0, 6.3, 5.3},     {4.6, 5.8, 5.5},    {5.5, 6.18, 6.0},
  };
  const Row& r = rows[kind];
  return {r.dist * std::cos(r.angle), -r.dist * std::sin(r.angle), r.height};
}

// Where the root is when the ball leaves the hand (ft ahead): the arm
// reaches about 1.6 ft beyond it; a throw off the knees after a dive
// hardly moves.
bool IsDiveThrow(int kind) { return kind >= THROW_DIVE_BEHIND && kind <= THROW_DIVE_ARM; }

double ThrowReleaseRoot(int kind) {
  if (IsDiveThrow(kind)) return 0.4;
  return std::fmax(0.4, ReleaseOf(kind).ahead - 1.6);
}

// A throw of kind d.a released at d.eventTime: from the ready stance with
// the ball (or up off the ground after a dive, still facing the way the
// dive went: d.b degrees from the throw), the arm cocked back, the stride
// and the release at the spot the throw plan uses, then the follow-through
// and a balanced finish where the stride took him.
void Gen_Throw(const KitAnimDef& d, double t, KitPose* out) {
  int kind = d.a;
  double tr = d.eventTime;
  double dur = Duration(d);
  ReleaseSpot rel = ReleaseOf(kind);
  double rlsRoot = ThrowReleaseRoot(kind);
  bool fromDive = IsDiveThrow(kind);
  double stride = fromDive ? 0.6 : rlsRoot + 0.5;
  bool under = kind == THROW_TOSS;
  bool side = kind == THROW_SHORT || kind == THROW_PIVOT || kind == THROW_INFIELD_GLOVE || fromDive;
  BeatList b;
  KitPose start = fromDive ? SideDiveRest() : P_HoldBall();
  if (fromDive) {
    Pose_Shift(&start, -kSideDiveX, -kSideDiveY);
    Pose_Rotate(&start, d.b);
  }
  Beat_Add(&b, 0.0, start);
  double cockT = tr - std::fmin(0.22, tr * 0.55);
  if (fromDive) {
    KitPose fours = P_AllFours();
    Pose_Normalize(&fours);
    Pose_Rotate(&fours, d.b);
    Beat_Add(&b, tr * 0.35, fours);
    KitPose knees = P_Kneel();
    Pose_Normalize(&knees);
    SetHand(&knees, RIGHT, 0, 0.4, 0.7, 3.2, 1.0, -0.5, -0.4);
    SetHand(&knees, LEFT, 0, -0.3, 0.8, 3.3, -1.0, -0.5, -0.4);
    Pose_Rotate(&knees, d.b * 0.3);
    Beat_Add(&b, tr * 0.6, knees, 1);
  } else if (kind == THROW_LONG || kind == THROW_TOSS) {
    // The crow hop (the toss: running the ball in), airborne.
    KitPose hop = P_HoldBall();
    Pose_MoveTo(&hop, 0, rlsRoot * 0.35);
    hop.rootZ = kind == THROW_LONG ? 3.0f : 2.75f;
    hop.yaw = kind == THROW_LONG ? -40.0f : 0.0f;
    Pose_Normalize(&hop);
    hop.leg[RIGHT].ay = hop.rootY + 0.3f, hop.leg[RIGHT].az = 0.8f;
    hop.leg[LEFT].ay = hop.rootY - 0.5f, hop.leg[LEFT].az = 0.6f;
    Beat_Add(&b, tr * 0.45, hop, 1);
  } else if (kind == THROW_EASY) {
    KitPose look = P_HoldBall();
    look.headBend = 5;
    Beat_Add(&b, tr * 0.45, look);
  }
  // Cocked: side on, the ball back and up (low for the toss), the glove
  // pointing at the target, the front foot reaching out.
  KitPose cock = P_Ready(0.3);
  cock.rootY = (float)(rlsRoot * 0.6);
  cock.rootZ = 2.45f;
  cock.yaw = (float)(under ? -25 : -65);
  cock.lean = 6;
  cock.headTurn = (float)(-cock.yaw);
  if (under) {
    SetHand(&cock, RIGHT, 0, 0.7, cock.rootY - 0.9, 2.2, 1.0, -0.3, 0.2);
  } else if (side) {
    SetHand(&cock, RIGHT, 0, 1.5, cock.rootY - 1.1, 4.6, 1.0, -0.5, -0.2);
  } else {
    SetHand(&cock, RIGHT, 0, 0.9, cock.rootY - 1.5, 5.6, 1.0, -0.8, -0.4);
  }
  SetHand(&cock, LEFT, 0, -0.3, cock.rootY + 1.5, 4.6, -1.0, -0.2, -0.4);
  SetFoot(&cock, RIGHT, 0.35, cock.rootY - 0.5, 0.10, -80, 0);
  SetFoot(&cock, LEFT, -0.3, cock.rootY + 1.0, 0.35, -20, 0);
  if (fromDive) {
    cock.rootZ = 1.75f;
    cock.rootY = 0.2f;
    SetFoot(&cock, RIGHT, 0.35, -0.9, 0.25, -60, -60);
    SetFoot(&cock, LEFT, -0.35, 0.9, 0.10, 0, 0);
    cock.leg[RIGHT].kx = 0, cock.leg[RIGHT].ky = 0.3f, cock.leg[RIGHT].kz = -1;
    cock.arm[RIGHT].hz -= 1.0f;
  }
  Beat_Add(&b, cockT, cock);
  // Release: chest square to the target, leaning over the front leg, the
  // wrist at the release spot.
  KitPose rls = cock;
  Pose_Normalize(&rls);
  rls.rootY = (float)rlsRoot;
  rls.rootZ = (float)(fromDive ? 1.8 : 2.30);
  rls.yaw = (float)(under ? 5 : 18);
  rls.lean = (float)(under ? 25 : 24);
  rls.headTurn = -rls.yaw;
  SetHand(&rls, RIGHT, 0, rel.right, rel.ahead, rel.height, 0.8, -0.2, -0.5);
  SetHand(&rls, LEFT, 0, -0.9, rls.rootY + 0.3, 3.4, -1.0, -0.5, -0.2);
  if (!fromDive) {
    SetFoot(&rls, LEFT, -0.35, rls.rootY + 1.1, 0.10, 0, 0);
    // The back foot drags after the stride on its toes.
    SetFoot(&rls, RIGHT, 0.35, rls.rootY - 1.7, 0.32, -40, -45);
  }
  Beat_Add(&b, tr, rls, BEAT_RELEASE);
  // Follow-through: the arm down across the body, the back leg coming over.
  KitPose follow = rls;
  follow.rootY = (float)(fromDive ? 0.5 : rlsRoot + 0.35);
  follow.lean = (float)(fromDive ? 30 : 40);
  follow.yaw = 25;
  SetHand(&follow, RIGHT, 0, -0.6, follow.rootY + 1.2, 2.5, 1.0, 0.0, -0.5);
  SetHand(&follow, LEFT, 0, -0.9, follow.rootY - 0.1, 3.1, -1.0, -0.5, -0.2);
  if (!fromDive) SetFoot(&follow, RIGHT, 0.3, follow.rootY - 0.2, 0.45, 0, -40);
  double followT = tr + std::fmin(0.22, (dur - tr) * 0.35);
  Beat_Add(&b, followT, follow, 1);
  KitPose finish = P_Ready(0.4);
  Pose_Normalize(&finish);
  Pose_Shift(&finish, 0, stride);
  if (fromDive) finish.rootZ = 2.2f;
  Beat_Add(&b, dur - 0.06, finish);
  Beats_Eval(b, t, out);
}

// ---------------------------------------------------------------- catcher

// Squat variants: a = root shift sideways (tenths of a foot, + right), b 1
// for the target held up at the end. From the squat; held.
void Gen_CatcherShift(const KitAnimDef& d, double t, KitPose* out) {
  KitPose squat = P_CatcherSquat();
  KitPose to = squat;
  Pose_Normalize(&to);
  double dx = d.a * 0.1;
  to.rootX += (float)dx;
  to.arm[LEFT].hx += (float)(dx * 1.3);
  to.arm[RIGHT].hx += (float)dx;
  to.leg[RIGHT].ax += (float)(dx * 0.8);
  to.leg[LEFT].ax += (float)(dx * 0.8);
  if (d.b == 1) {
    to.arm[LEFT].hz += 0.25f;
    to.arm[LEFT].hy += 0.1f;
  }
  BeatList b;
  Beat_Add(&b, 0.0, squat);
  Beat_Add(&b, Duration(d) * 0.8, to);
  Beats_Eval(b, t, out);
}

// Signs: the right hand flicks fingers between the thighs, then still.
void Gen_CatcherSigns(const KitAnimDef& d, double t, KitPose* out) {
  KitPose p = P_CatcherSquat();
  double dur = Duration(d);
  double s = Clamp(t / (dur * 0.8), 0, 1);
  double flick = std::sin(2 * kPi * t / 0.45) * std::sin(kPi * s);
  SetHand(&p, RIGHT, 1, 0.08 + 0.04 * flick, 0.45 + 0.25 * std::sin(kPi * s), 1.45 + 0.05 * flick, 1.0,
          -0.2, 0.3);
  SetHand(&p, LEFT, 1, -0.75, 0.65, 1.75, -1.0, -0.4, 0.2);
  *out = p;
}

// Receiving the pitch in the squat and standing up with it.
void Gen_CatcherReceive(const KitAnimDef& d, double t, KitPose* out) {
  KitPose squat = P_CatcherSquat();
  KitPose give = squat;
  Pose_Normalize(&give);
  give.arm[LEFT].hy -= 0.3f;
  BeatList b;
  Beat_Add(&b, 0.0, squat);
  Beat_Add(&b, 0.12, give, 1);
  Beat_Add(&b, Duration(d) - 0.05, P_HoldBall());
  Beats_Eval(b, t, out);
}

// Stepping out of the squat for a pitch thrown wide on purpose: standing,
// the root carried (x, y) tenths of a foot (a, b), the glove out; held.
void Gen_CatcherStepOut(const KitAnimDef& d, double t, KitPose* out) {
  KitPose squat = P_CatcherSquat();
  KitPose up = P_Ready(0.3);
  Pose_Normalize(&up);
  Pose_Shift(&up, d.a * 0.1, d.b * 0.1);
  SetHand(&up, LEFT, 0, up.rootX - 0.2, up.rootY + 1.2, 4.1, -1.0, -0.4, -0.5);
  BeatList b;
  Beat_Add(&b, 0.0, squat);
  Beat_Add(&b, Duration(d) * 0.8, up);
  Beats_Eval(b, t, out);
}

// ---------------------------------------------------------------- pitcher

// The pitcher's spots (ft ahead of the rubber, toward the plate): where the
// delivery's follow-through leaves him and the after-pitch task walks back
// from.
constexpr double kDeliveryFinishAhead = 5.4;

// Release spots of the deliveries (ahead, right, height), by style
// (overhand, three quarters, sidearm, submarine) and windup/stretch: the
// pitch's release offsets turned into the pitcher's frame (he faces
// heading 225).
ReleaseSpot DeliveryRelease(int stretch, int style) {
  static const double offsets[2][4][3] = {
      {{-3.0, 7.5, -3.75}, {-2.3, 6.9, -5.0}, {-0.1, 4.1, -4.45}, {0.3, 2.75, -3.85}},
      {{-3.9, 7.5, -5.8}, {-1.0, 6.7, -4.0}, {1.3, 4.8, -4.4}, {-0.2, 1.65, -4.7}},
  };
  const double* o = offsets[stretch][style];
  const double r = std::sqrt(0.5);
  return {-r * (o[0] + o[2]), r * (o[0] - o[2]), o[1]};
}

// A delivery (a 0 from the windup, 1 from the stretch; b the style),
// released at d.eventTime.
void Gen_Delivery(const KitAnimDef& d, double t, KitPose* out) {
  int stretch = d.a, style = d.b;
  double tr = d.eventTime;
  double dur = Duration(d);
  ReleaseSpot rel = DeliveryRelease(stretch, style);
  BeatList b;
  KitPose set = stretch ? P_StretchSet() : P_WindupSet();
  Beat_Add(&b, 0.0, set);
  double liftT = tr - 0.52;
  if (!stretch) {
    // Rocker step back and the hands up over the head, then the pivot.
    KitPose rock = set;
    SetHand(&rock, RIGHT, 1, 0.1, 0.3, 6.2, 1.0, 0.0, -0.6);
    SetHand(&rock, LEFT, 1, -0.1, 0.32, 6.25, -1.0, 0.0, -0.6);
    SetFoot(&rock, LEFT, -0.35, -0.65, 0.10, 10, 0);
    rock.rootZ = 2.62f;
    rock.lean = -4;
    Beat_Add(&b, 0.35, rock, 1);
    KitPose pivot = P_StretchSet();
    SetHand(&pivot, RIGHT, 1, 0.1, 0.55, 4.6, 1.0, -0.4, -0.6);
    SetHand(&pivot, LEFT, 1, -0.08, 0.58, 4.65, -1.0, -0.4, -0.6);
    SetFoot(&pivot, LEFT, -0.3, -0.2, 0.2, -60, 0);
    Beat_Add(&b, 0.62, pivot);
  }
  // Leg lift: balanced on the right foot, the left knee up.
  KitPose lift = P_StretchSet();
  lift.rootZ = 2.68f;
  lift.headTurn = 85;
  SetFoot(&lift, LEFT, -0.15, 0.35, stretch ? 0.7 : 1.35, -60, -10);
  lift.leg[LEFT].kx = -0.2f, lift.leg[LEFT].ky = 1, lift.leg[LEFT].kz = 0.6f;
  SetHand(&lift, RIGHT, 1, 0.1, 0.55, 4.4, 1.0, -0.4, -0.6);
  SetHand(&lift, LEFT, 1, -0.08, 0.58, 4.45, -1.0, -0.4, -0.6);
  Beat_Add(&b, liftT, lift, 1);
  // Stride and cock: the left foot lands ahead of where the root will be at
  // the release, the ball high behind.
  double rlsRoot = Clamp(rel.ahead - 1.4, 1.5, kDeliveryFinishAhead - 0.4);
  KitPose cock = P_Ready(0.4);
  cock.rootY = (float)(rlsRoot * 0.55);
  cock.rootZ = 2.28f;
  cock.yaw = -75;
  cock.headTurn = 75;
  SetFoot(&cock, RIGHT, 0.05, cock.rootY - 1.4, 0.22, -90, -20);
  SetFoot(&cock, LEFT, -0.35, rlsRoot + 0.45, 0.35, -15, 0);  // about to land
  double armUp = style == 3 ? 3.0 : (style == 2 ? 4.2 : 5.4);
  SetHand(&cock, RIGHT, 0, 1.0, -0.6, armUp, 1.0, -0.7, -0.3);
  SetHand(&cock, LEFT, 0, -0.2, 2.4, 4.6, -1.0, -0.2, -0.4);
  Beat_Add(&b, tr - 0.16, cock);
  // Release at the pitch's release spot.
  KitPose rls = cock;
  Pose_Normalize(&rls);
  rls.rootY = (float)rlsRoot;
  rls.rootZ = (float)(style == 3 ? 1.95 : 2.20);
  SetFoot(&rls, RIGHT, 0.30, rlsRoot - 1.8, 0.32, -45, -45);
  SetFoot(&rls, LEFT, -0.35, rlsRoot + 0.8, 0.10, -15, 0);
  rls.yaw = 12;
  rls.headTurn = -12;
  rls.lean = (float)(style == 3 ? 45 : 26);
  rls.tilt = (float)(style == 0 ? -18 : (style == 1 ? -6 : (style == 2 ? 10 : 20)));
  // A wide release carries the body over to the arm's side.
  Pose_MoveTo(&rls, Clamp(rel.right - 2.6, 0, 0.8), rlsRoot);
  SetHand(&rls, RIGHT, 0, rel.right, rel.ahead, rel.height, 0.8, -0.3, -0.4);
  SetHand(&rls, LEFT, 0, -0.8, 2.6, 3.5, -1.0, -0.5, -0.3);
  Beat_Add(&b, tr, rls, BEAT_RELEASE);
  KitPose follow = rls;
  follow.rootY = (float)(rlsRoot + 0.3);
  follow.lean = 42;
  follow.yaw = 28;
  follow.tilt = 0;
  SetHand(&follow, RIGHT, 0, -0.55, rlsRoot + 1.6, 2.4, 1.0, 0.0, -0.5);
  SetFoot(&follow, RIGHT, 0.2, rlsRoot + 0.2, 0.5, -30, -40);
  Beat_Add(&b, tr + 0.22, follow, 1);
  KitPose finish = P_Ready(0.5);
  Pose_Normalize(&finish);
  Pose_Shift(&finish, 0, kDeliveryFinishAhead);
  Beat_Add(&b, std::fmin(dur - 0.05, tr + 0.65), finish);
  Beat_Add(&b, dur, finish);
  Beats_Eval(b, t, out);
}

// Steps for a walk along a straight line while the root eases from
// `from` to `to` between t0 and t1 (the beats' ease) and the body turns
// from yaw0 to yaw1: count steps, feet alternating (the right first), each
// landing beside where the root will be when it lands, the last two on the
// given end spots.
int PlanWalk(Step* out, double t0, double t1, V3 from, V3 to, int count, const double startFeet[2][2],
             const double endFeet[2][2], double yaw0, double yaw1) {
  double feet[2][2] = {{startFeet[0][0], startFeet[0][1]}, {startFeet[1][0], startFeet[1][1]}};
  double yaws[2] = {yaw0, yaw0};
  for (int i = 0; i < count; ++i) {
    int foot = i % 2;
    double a = t0 + (t1 - t0) * i / count;
    double b = t0 + (t1 - t0) * (i + 1) / count;
    double e = Smooth((b - t0) / (t1 - t0));
    double yaw = Lerp(yaw0, yaw1, e);
    double x, y;
    if (i >= count - 2) {
      x = endFeet[foot][0];
      y = endFeet[foot][1];
    } else {
      V3 at = Add(from, Scale(Sub(to, from), e));
      V3 side = Apply(RotZ(yaw), {foot == RIGHT ? 0.38 : -0.38, 0, 0});
      x = at.x + side.x;
      y = at.y + side.y;
    }
    out[i] = {foot, a, b, feet[foot][0], feet[foot][1], x, y, yaws[foot], yaw, 0.22};
    feet[foot][0] = x;
    feet[foot][1] = y;
    yaws[foot] = yaw;
  }
  return count;
}

// After the pitch: from where the delivery left him, back to the rubber
// (a 1: hands on the hips and a look away first, the call went against
// him).
void Gen_AfterPitch(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  KitPose start = P_Ready(0.5);
  Pose_Normalize(&start);
  Pose_Shift(&start, 0, kDeliveryFinishAhead);
  KitPose stand = P_Stand();
  Pose_Normalize(&stand);
  Pose_Shift(&stand, 0, kDeliveryFinishAhead);
  double walkFrom = 0.5;
  if (d.a == 1) {
    ApplyGesture(&stand, G_HANDS_HIPS, 0, dur);
    stand.headTurn = 20;
    Pose_Normalize(&stand);
    walkFrom = 1.0;
  }
  KitPose home = P_PitchIdle();
  Pose_Normalize(&home);
  KitPose walking = home;
  walking.arm[RIGHT] = stand.arm[RIGHT];
  walking.arm[LEFT] = stand.arm[LEFT];
  for (int k = 0; k < 2; ++k) walking.arm[k].hy -= (float)kDeliveryFinishAhead;
  KitPose middle = walking;
  Pose_Shift(&middle, 0, kDeliveryFinishAhead * 0.5);
  middle.rootZ = 2.52f;
  BeatList b;
  Beat_Add(&b, 0.0, start);
  Beat_Add(&b, 0.45, stand);
  Beat_Add(&b, walkFrom, stand);
  Beat_Add(&b, (walkFrom + dur - 0.3) * 0.5, middle, 1);
  Beat_Add(&b, dur - 0.3, home);
  Beats_Eval(b, t, out);
  const double from[2][2] = {{stand.leg[RIGHT].ax, stand.leg[RIGHT].ay}, {stand.leg[LEFT].ax, stand.leg[LEFT].ay}};
  const double to[2][2] = {{home.leg[RIGHT].ax, home.leg[RIGHT].ay}, {home.leg[LEFT].ax, home.leg[LEFT].ay}};
  Step steps[6];
  int n = PlanWalk(steps, walkFrom, dur - 0.3, {0, kDeliveryFinishAhead, 0}, {0, 0, 0}, 6, from, to, 0, 0);
  ApplySteps(steps, n, t, out);
}

// A walk off the back of the rubber and back onto it (a: 0 into the
// windup idle, 1 into the stretch idle), rubbing up the ball behind the
// mound.
void Gen_MoundWalk(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  KitPose start = P_PitchIdle();
  Pose_Normalize(&start);
  KitPose idle = d.a ? P_StretchIdle() : P_PitchSign();
  Pose_Normalize(&idle);
  const V3 back = {0.3, -1.9, 0};
  KitPose rub = P_Stand();
  ApplyGesture(&rub, G_RUB, t, dur);
  Pose_Normalize(&rub);
  Pose_Rotate(&rub, 160);
  Pose_MoveTo(&rub, back.x, back.y);
  double out0 = 0.2, out1 = 1.0, in0 = dur - 1.1, in1 = dur - 0.15;
  BeatList b;
  Beat_Add(&b, 0.0, start);
  Beat_Add(&b, out0, start);
  Beat_Add(&b, out1, rub);
  Beat_Add(&b, in0, rub);
  Beat_Add(&b, in1, idle);
  Beats_Eval(b, t, out);
  const double feet0[2][2] = {{start.leg[RIGHT].ax, start.leg[RIGHT].ay}, {start.leg[LEFT].ax, start.leg[LEFT].ay}};
  const double feet1[2][2] = {{rub.leg[RIGHT].ax, rub.leg[RIGHT].ay}, {rub.leg[LEFT].ax, rub.leg[LEFT].ay}};
  const double feet2[2][2] = {{idle.leg[RIGHT].ax, idle.leg[RIGHT].ay}, {idle.leg[LEFT].ax, idle.leg[LEFT].ay}};
  Step steps[8];
  int n = PlanWalk(steps, out0, out1, {0, 0, 0}, back, 4, feet0, feet1, start.yaw, rub.yaw);
  n += PlanWalk(steps + n, in0, in1, back, {0, 0, 0}, 4, feet1, feet2, rub.yaw, idle.yaw);
  ApplySteps(steps, n, t, out);
}

// A look from the set toward a base (a: head turn in degrees from the
// plate, + left), and back to the set; held.
void Gen_PitchLook(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  KitPose set = P_StretchSet();
  KitPose look = set;
  double turn = d.a;
  double chest = Clamp(turn * 0.35, -40, 40);
  look.chestTwist += (float)chest;
  look.headTurn += (float)(turn - chest);
  look.headTurn = (float)Clamp(look.headTurn, -85, 85);
  BeatList b;
  Beat_Add(&b, 0.0, set);
  Beat_Add(&b, dur * 0.35, look);
  Beat_Add(&b, dur * 0.6, look);
  Beat_Add(&b, dur * 0.95, set);
  Beats_Eval(b, t, out);
}

// A pickoff throw from the set to base d.a (1-3, for a right-hander): the
// body turned by d.b degrees (+ left) toward the base, a quick step, the
// release at the pickoff's release spot at d.eventTime, and a short follow.
ReleaseSpot PickoffRelease(int base) {
  // The spots' offsets from the rubber (x, z), turned into his frame.
  static const double offsets[3][2] = {{-3.0, 3.0}, {1.0, 3.0}, {3.0, -3.0}};
  const double* o = offsets[(base < 1 || base > 3) ? 0 : base - 1];
  const double r = std::sqrt(0.5);
  return {-r * (o[0] + o[1]), r * (o[0] - o[1]), 6.8};
}

void Gen_Pickoff(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  double tr = d.eventTime;
  double turn = d.b;
  ReleaseSpot r = PickoffRelease(d.a);
  V3 spot = {r.right, r.ahead, r.height};
  KitPose set = P_StretchSet();
  // Most of the turn made, the ball taken back.
  double partial = Lerp(set.yaw, turn, 0.6);
  KitPose turnPose = P_Ready(0.3);
  Pose_Normalize(&turnPose);
  Pose_Rotate(&turnPose, partial);
  V3 back = Apply(RotZ(partial), {0.9, -1.2, 5.6});
  SetHand(&turnPose, RIGHT, 0, back.x, back.y, back.z, 1.0, -0.6, -0.4);
  KitPose rls = P_Ready(0.3);
  Pose_Normalize(&rls);
  Pose_Rotate(&rls, turn);
  V3 step = Apply(RotZ(turn), {0, 1.8, 0});
  Pose_Shift(&rls, step.x, step.y);
  rls.lean = 22;
  SetHand(&rls, RIGHT, 0, spot.x, spot.y, spot.z, 0.8, -0.3, -0.4);
  KitPose follow = rls;
  V3 low = Apply(RotZ(turn), {-0.6, 2.0, 2.8});
  SetHand(&follow, RIGHT, 0, low.x + step.x, low.y + step.y, low.z, 1.0, 0.0, -0.5);
  follow.lean = 35;
  KitPose finish = P_Ready(0.3);
  Pose_Normalize(&finish);
  Pose_Rotate(&finish, turn);
  Pose_Shift(&finish, step.x, step.y);
  BeatList b;
  Beat_Add(&b, 0.0, set);
  Beat_Add(&b, tr * 0.6, turnPose);
  Beat_Add(&b, tr, rls, BEAT_RELEASE);
  Beat_Add(&b, tr + 0.2, follow, 1);
  Beat_Add(&b, dur - 0.05, finish);
  Beats_Eval(b, t, out);
}

// ---------------------------------------------------------------- runners

// The run's pose at time tau of its cycle, moved so its root stands over
// the model origin (for blending with poses in place).
KitPose RunPoseInPlace(double tau) {
  KitPose p;
  Gait_Pose(kRunGait, tau, &p);
  Pose_Normalize(&p);
  Pose_Shift(&p, -p.rootX, -p.rootY);
  return p;
}

// Starting to run out of the lead stance (the task moves the actor):
// first turned by d.a degrees from the way he will run (the game turns his
// heading at once), he spins into the run and ends in the run's first pose.
void Gen_RunStart(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  KitPose lead = P_Lead();
  Pose_Normalize(&lead);
  double spin = d.a * (1 - Smooth(t / 0.45));
  KitPose turned = lead;
  Pose_Rotate(&turned, spin);
  KitPose run = RunPoseInPlace(Frac((t - dur) / kRunGait.period + 8) * kRunGait.period);
  double w = Smooth((t - 0.15) / (dur - 0.25));
  Pose_Lerp(turned, run, w, out);
}

// Rounding a base and pulling up (the glide carries him): the run slows to
// a stop in the lead stance; held.
void Gen_RoundBase(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  double tau = t * (1 - 0.45 * t / dur);
  KitPose run = RunPoseInPlace(tau);
  KitPose lead = P_Lead();
  Pose_Normalize(&lead);
  Pose_Lerp(run, lead, Smooth((t - 0.2) / (dur - 0.3)), out);
}

// Stopping and turning back (the root carries him 4 ft on while he brakes),
// ending turned right round in the run's first pose.
constexpr double kStopTurnTravel = 4.0;

void Gen_StopTurn(const KitAnimDef& d, double t, KitPose* out) {
  double dur = Duration(d);
  KitPose run = RunPoseInPlace(t * (1 - 0.5 * Clamp(t / 0.5, 0, 1)));
  KitPose brake = P_Lead();
  Pose_Normalize(&brake);
  brake.lean = -5;
  KitPose back = RunPoseInPlace(0);
  Pose_Rotate(&back, 180);
  KitPose p;
  if (t < 0.55) {
    Pose_Lerp(run, brake, Smooth(t / 0.5), &p);
  } else {
    KitPose turning = brake;
    Pose_Rotate(&turning, 180 * Smooth((t - 0.55) / 0.3));
    Pose_Lerp(turning, back, Smooth((t - 0.75) / (dur - 0.8)), &p);
  }
  double braking = Clamp(t / 0.6, 0, 1);
  double travel = kStopTurnTravel * (1 - (1 - braking) * (1 - braking));
  Pose_Shift(&p, 0, travel);
  *out = p;
}

// Shuffling off the base sideways to the right in quick side steps; the
// runner code moves the anchor 10 ft/s the same way and the keys carry the
// same travel, so the feet keep pace. The side steps are a gait along x:
// each foot planted for a third of a step cycle, the right one leading.
constexpr double kShuffleSpeed = 10.0;
const Gait kShuffleGait = {kShuffleSpeed, 8 * ANIMKIT_SECONDS_PER_KEY, 0.32, 2.26, 0.06, 0, 0, 0, 0.30, 0, 0};

void Gen_Shuffle(const KitAnimDef& d, double t, KitPose* out) {
  (void)d;
  KitPose p = P_Lead();
  Pose_Normalize(&p);
  double travel = kShuffleSpeed * t;
  double w = 2 * kPi * t / kShuffleGait.period;
  p.rootX = (float)travel;
  p.rootZ = (float)(kShuffleGait.rootZ - kShuffleGait.bob * std::cos(2 * w));
  p.arm[RIGHT].hx += (float)travel;
  p.arm[LEFT].hx += (float)travel;
  for (int side = 0; side < 2; ++side) {
    double x, z, pitch;
    Gait_Foot(kShuffleGait, side, t, &x, &z, &pitch);
    p.leg[side].ax = (float)(x + (side == RIGHT ? 0.45 : -0.45));
    p.leg[side].az = (float)z;
    p.leg[side].footPitch = 0;
  }
  *out = p;
}

// Diving back into the base: a low dive straight ahead, 8 ft of root travel
// that the loader moves to end on the anchor (the base); held on the
// ground, hands on the bag.
constexpr double kDiveBackTravel = 8.0;

void Gen_DiveBack(const KitAnimDef& d, double t, KitPose* out) {
  KitPose lead = P_Lead();
  KitPose push = P_Ready(0.8);
  push.rootY = 1.0f;
  push.lean = 45;
  KitPose rest = P_Prone();
  Pose_MoveTo(&rest, 0, kDiveBackTravel);
  BeatList b;
  Beat_Add(&b, 0.0, lead);
  Beat_Add(&b, 0.12, push, 1);
  Beat_Add(&b, 0.34, DiveFlight(4.6, 1.3), 1);
  Beat_Add(&b, 0.56, rest);
  Beat_Add(&b, Duration(d), rest);
  Beats_Eval(b, t, out);
}

// Slides (the task moves the anchor, so no root travel): a 0 feet first,
// ending sat on the ground legs ahead; a 1 head first, ending face down,
// arms out. Held.
void Gen_Slide(const KitAnimDef& d, double t, KitPose* out) {
  KitPose run = RunPoseInPlace(0);
  BeatList b;
  Beat_Add(&b, 0.0, run);
  if (d.a == 0) {
    KitPose drop = P_SlideSeated();
    drop.rootZ = 1.3f;
    drop.lean = -35;
    Beat_Add(&b, 0.18, drop, 1);
    Beat_Add(&b, 0.42, P_SlideSeated());
    Beat_Add(&b, Duration(d), P_SlideSeated());
  } else {
    KitPose crouch = P_Ready(0.8);
    crouch.lean = 45;
    Beat_Add(&b, 0.12, crouch, 1);
    Beat_Add(&b, 0.32, DiveFlight(0, 1.2), 1);
    Beat_Add(&b, 0.50, P_Prone());
    Beat_Add(&b, Duration(d), P_Prone());
  }
  Beats_Eval(b, t, out);
}

// Getting up off the ground onto the feet, the root staying over the spot:
// a 0 after the dive back or the head-first slide (face down), 1 after the
// feet-first slide (sat).
void Gen_GetUp(const KitAnimDef& d, double t, KitPose* out) {
  KitPose up = P_Stand();
  BeatList b;
  if (d.a == 1) {
    Beat_Add(&b, 0.0, P_SlideSeated());
    Beat_Add(&b, Duration(d) * 0.5, P_Squat(), 1);
  } else {
    KitPose fours = P_AllFours();
    Pose_Shift(&fours, 0, -1.0);
    Beat_Add(&b, 0.0, P_Prone());
    Beat_Add(&b, Duration(d) * 0.3, fours);
    Beat_Add(&b, Duration(d) * 0.6, P_Kneel(), 1);
  }
  Beat_Add(&b, Duration(d) * 0.92, up);
  Beats_Eval(b, t, out);
}

// Tagged out sliding home: the slide carries the root 5 ft (the anchor no
// longer moves), ending sat as the feet-first slide does.
constexpr double kTaggedSlideTravel = 5.0;

void Gen_TaggedHome(const KitAnimDef& d, double t, KitPose* out) {
  KitPose run = RunPoseInPlace(0);
  KitPose drop = P_SlideSeated();
  drop.rootZ = 1.3f;
  drop.lean = -35;
  Pose_MoveTo(&drop, 0, kTaggedSlideTravel * 0.4);
  KitPose rest = P_SlideSeated();
  Pose_MoveTo(&rest, 0, kTaggedSlideTravel);
  KitPose slump = rest;
  slump.headBend = -30;
  BeatList b;
  Beat_Add(&b, 0.0, run);
  Beat_Add(&b, 0.2, drop, 1);
  Beat_Add(&b, 0.55, rest);
  Beat_Add(&b, Duration(d) - 0.05, slump);
  Beats_Eval(b, t, out);
}

// ---------------------------------------------------------------- the catalogue

// Names built into the table live here.
char g_NamePool[ANIMKIT_MAX_ANIMATIONS][ANIMKIT_NAME_CHARS];
KitAnimDef g_Catalogue[ANIMKIT_MAX_ANIMATIONS];
int g_CatalogueCount = 0;

const char* PoolName(const char* format, int number) {
  char* slot = g_NamePool[g_CatalogueCount];
  snprintf(slot, ANIMKIT_NAME_CHARS, format, number);
  return slot;
}

void Catalogue_Add(const char* name, const char* group, KitGen gen, int intervals, int cycle, int a = 0, int b = 0,
         int c = 0, float eventTime = -1) {
  if (g_CatalogueCount >= ANIMKIT_MAX_ANIMATIONS) return;
  g_Catalogue[g_CatalogueCount] = {name, group, gen, intervals, cycle, a, b, c, eventTime};
  ++g_CatalogueCount;
}

// The pitch's release after the delivery starts (from the windup, from the
// stretch, the same for every style), the pickoffs' and the throws'
// releases, and a swing's contact after it starts (the bat sweeps from 0.1
// to 0.233 s and is square to the pitch about two thirds of the way).
constexpr float kWindupRelease = 1.367f;
constexpr float kStretchRelease = 0.833f;
constexpr float kSwingContact = 0.18333f;

void BuildCatalogue() {
  if (g_CatalogueCount > 0) return;
  // Index 0: what a task without an animation of its own shows.
  Catalogue_Add("Stand", "Stands", Gen_Idle, 45, 1, BASE_STAND, 50);
  // Idles and stances that cycle.
  Catalogue_Add("ReadyStand", "Stands", Gen_Idle, 40, 1, BASE_READY);
  Catalogue_Add("ReadyCrouch", "Stands", Gen_Idle, 20, 1, BASE_CROUCH, 60);
  Catalogue_Add("ReadyHoldBall", "Stands", Gen_Idle, 30, 1, BASE_HOLDBALL);
  Catalogue_Add("ReadyRelaxed", "Stands", Gen_Idle, 50, 1, BASE_HIPS);
  Catalogue_Add("ReadyHandsKnees", "Stands", Gen_Idle, 40, 1, BASE_KNEES);
  Catalogue_Add("ReadyArmsCrossed", "Stands", Gen_Idle, 50, 1, BASE_CROSSED);
  Catalogue_Add("InfieldCrouch", "Stands", Gen_Idle, 16, 1, BASE_CROUCH, 120);
  Catalogue_Add("RunnerOnBase", "Stands", Gen_Idle, 60, 1, BASE_STAND);
  Catalogue_Add("RunnerLead", "Stands", Gen_Idle, 30, 1, BASE_LEAD, 60);
  Catalogue_Add("PitcherIdle", "Stands", Gen_Idle, 48, 1, BASE_PITCH_IDLE);
  Catalogue_Add("PitcherSign", "Stands", Gen_Idle, 40, 1, BASE_PITCH_SIGN, 50);
  Catalogue_Add("PitcherStretchSign", "Stands", Gen_Idle, 40, 1, BASE_STRETCH_IDLE, 50);
  Catalogue_Add("CatcherStand", "Stands", Gen_Idle, 50, 1, BASE_HIPS);
  Catalogue_Add("CatcherRest", "Stands", Gen_Idle, 40, 1, BASE_KNEES);
  Catalogue_Add("UmpBaseReady", "Stands", Gen_Idle, 60, 1, BASE_UMP_KNEES);
  Catalogue_Add("UmpPlateStand", "Stands", Gen_Idle, 60, 1, BASE_UMP_STAND);
  // Locomotion.
  Catalogue_Add("Run", "Locomotion", Gen_Gait, RUN_INTERVALS, 1, 0);
  Catalogue_Add("Jog", "Locomotion", Gen_Gait, JOG_INTERVALS, 1, 1);
  Catalogue_Add("Walk", "Locomotion", Gen_Gait, WALK_INTERVALS, 1, 2);
  // The batter.
  for (int k = 0; k < 5; ++k) Catalogue_Add(PoolName("BSTPUP_Enter%d", k), "Batting", Gen_BatEnter, 30, 0, k);
  for (int k = 0; k < 5; ++k) Catalogue_Add(PoolName("BatReady%d", k), "Batting", Gen_BatReady, 12, 0, k);
  for (int k = 0; k < 5; ++k) Catalogue_Add(PoolName("BatTake%d", k), "Batting", Gen_BatTake, 18, 0, k);
  const char* swingNames[3] = {"BatSwingN%d", "BatSwingC%d", "BatSwingX%d"};
  for (int g = 0; g < 3; ++g) {
    for (int z = 0; z < 9; ++z) {
      Catalogue_Add(PoolName(swingNames[g], z), "Swings", Gen_Swing, 16, 0, g, z, 0, kSwingContact);
    }
  }
  for (int k = 0; k < 6; ++k) Catalogue_Add(PoolName("BatAvoid%d", k), "Batting", Gen_Avoid, 20, 0, k);
  for (int k = 0; k < 5; ++k) Catalogue_Add(PoolName("BatSquare%d", k), "Bunts", Gen_Square, 9, 0, k);
  for (int k = 0; k < 9; ++k) Catalogue_Add(PoolName("BatBunt%d", k), "Bunts", Gen_BuntPos, 6, 0, k / 3, k % 3);
  for (int k = 0; k < 5; ++k) Catalogue_Add(PoolName("BatRitualA%d", k), "Batting", Gen_Ritual, 30, 1, 0, k);
  for (int k = 0; k < 5; ++k) Catalogue_Add(PoolName("BatRitualB%d", k), "Batting", Gen_Ritual, 30, 1, 1, k);
  for (int k = 0; k < 5; ++k) Catalogue_Add(PoolName("BatStepOut%d", k), "BatIdles", Gen_StepOut, 57, 0, k);
  for (int k = 0; k < 5; ++k) Catalogue_Add(PoolName("BatTapPlate%d", k), "BatIdles", Gen_BatIdle, 40, 0, k, 0);
  Catalogue_Add("BatLookCoach", "BatIdles", Gen_BatIdle, 40, 0, 0, 1);
  Catalogue_Add("BatStretch", "BatIdles", Gen_BatIdle, 50, 0, 0, 2);
  Catalogue_Add("BatKnockSpikes", "BatIdles", Gen_BatIdle, 40, 0, 0, 3);
  Catalogue_Add("BatKHeadDown", "BatIdles", Gen_Strikeout, 48, 0, 0, G_HEAD_DOWN);
  Catalogue_Add("BatKShake", "BatIdles", Gen_Strikeout, 48, 0, 0, G_HEAD_SHAKE);
  Catalogue_Add("BatKArgue", "BatIdles", Gen_Strikeout, 48, 0, 0, G_ARGUE);
  Catalogue_Add("BatKShrug", "BatIdles", Gen_Strikeout, 48, 0, 0, G_SHRUG);
  Catalogue_Add("BatKStare", "BatIdles", Gen_Strikeout, 48, 0, 0, G_POINT_AHEAD);
  Catalogue_Add("BatKHips", "BatIdles", Gen_Strikeout, 48, 0, 0, G_HANDS_HIPS);
  Catalogue_Add("BatKSpit", "BatIdles", Gen_Strikeout, 48, 0, 0, G_SPIT);
  for (int k = 0; k < 5; ++k) Catalogue_Add(PoolName("BatWalkOff%d", k), "BatIdles", Gen_WalkOff, 30, 0, k, 0);
  Catalogue_Add("BatHitByPitch", "BatIdles", Gen_WalkOff, 40, 0, 0, 1);
  Catalogue_Add("BatWatchHit", "BatIdles", Gen_Gesture, 30, 0, BASE_BAT0, G_LOOK_LEFT, 1);
  Catalogue_Add("BatAdmire", "BatIdles", Gen_Transition, 20, 0, BASE_BAT0, BASE_STAND);
  Catalogue_Add("BatHurt", "BatIdles", Gen_Injured, 30, 0, 1);
  // Fielding.
  for (int k = 0; k < 4; ++k) {
    static const char* prep[4] = {"CatchPrepLow", "CatchPrepChest", "CatchPrepHigh", "CatchPrepBase"};
    static const char* take[4] = {"CatchLow", "CatchChest", "CatchHigh", "CatchBase"};
    Catalogue_Add(prep[k], "Fielding", Gen_CatchPrep, 8, 0, k);
    // A quick give and the throwing hand on the ball: about a third of a
    // second before the fielder can throw.
    Catalogue_Add(take[k], "Fielding", Gen_Catch, 6, 0, k, 0, 0, 0.0f);
  }
  Catalogue_Add("DiveForward", "Fielding", Gen_ForwardDive, 18, 0, 0, 0, 0, 0.34f);
  Catalogue_Add("DiveForwardUp", "Fielding", Gen_DiveGetUp, 24, 0, 0);
  Catalogue_Add("FielderHurt", "Fielding", Gen_Injured, 30, 0, 0);
  Catalogue_Add("DiveGloveSide", "Fielding", Gen_SideDive, 18, 0, 0, 0, 0, 0.36f);
  Catalogue_Add("DiveGloveSideUp", "Fielding", Gen_DiveGetUp, 24, 0, 1);
  Catalogue_Add("DiveStayDown", "Fielding", Gen_StayDown, 20, 0);
  Catalogue_Add("Jump", "Fielding", Gen_Jump, 22, 0, 0, 0, 0, 0.50f);
  Catalogue_Add("TagOpen", "Fielding", Gen_Tag, 16, 0, 0);
  Catalogue_Add("TagBase", "Fielding", Gen_Tag, 14, 0, 1);
  Catalogue_Add("TagHome", "Fielding", Gen_Tag, 18, 0, 2);
  Catalogue_Add("PickUp", "Fielding", Gen_PickUp, 16, 0);
  Catalogue_Add("InfieldFidget", "Fielding", Gen_Gesture, 30, 0, BASE_CROUCH, G_GLOVE_PUNCH, 0);
  // Throws, released when the throw plan lets the ball go.
  struct ThrowRow {
    const char* name;
    int kind, facing, intervals;
    float release;
  };
  static const ThrowRow throws[] = {
      {"ThrowStandard", THROW_STANDARD, 0, 20, 0.333f},
      {"ThrowLong", THROW_LONG, 0, 30, 0.8f},
      {"ThrowToss", THROW_TOSS, 0, 20, 0.467f},
      {"ThrowShort", THROW_SHORT, 0, 20, 0.467f},
      {"ThrowEasy", THROW_EASY, 0, 34, 1.011f},
      {"ThrowSpin", THROW_SPIN, 0, 20, 0.333f},
      {"ThrowDiveBehind", THROW_DIVE_BEHIND, 180, 32, 1.0f},
      {"ThrowDiveFront", THROW_DIVE_FRONT, 0, 32, 1.0f},
      {"ThrowDiveGloveSide", THROW_DIVE_GLOVE, -90, 32, 1.0f},
      {"ThrowDiveArmSide", THROW_DIVE_ARM, 90, 32, 1.0f},
      {"ThrowInfieldFront", THROW_INFIELD_FRONT, 0, 20, 0.333f},
      {"ThrowInfieldGloveSide", THROW_INFIELD_GLOVE, 0, 20, 0.333f},
      {"ThrowPivot", THROW_PIVOT, 0, 18, 0.267f},
  };
  for (const ThrowRow& r : throws) Catalogue_Add(r.name, "Throws", Gen_Throw, r.intervals, 0, r.kind, r.facing, 0, r.release);
  // The catcher.
  Catalogue_Add("CatcherSquatDown", "Catcher", Gen_Transition, 16, 0, BASE_STAND, BASE_CATCHER);
  Catalogue_Add("CatcherSigns", "Catcher", Gen_CatcherSigns, 40, 0);
  Catalogue_Add("CatcherTarget", "Catcher", Gen_CatcherShift, 8, 0, 0, 1);
  Catalogue_Add("CatcherShiftLeft", "Catcher", Gen_CatcherShift, 8, 0, -12, 1);
  Catalogue_Add("CatcherShiftRight", "Catcher", Gen_CatcherShift, 8, 0, 12, 1);
  Catalogue_Add("CatcherReceive", "Catcher", Gen_CatcherReceive, 20, 0, 0, 0, 0, 0.0f);
  // Out of the squat toward the spots the game puts him on after a
  // pitchout (2.5 ft left) and an intentional ball (3.5 ft right).
  Catalogue_Add("CatcherPitchout", "Catcher", Gen_CatcherStepOut, 12, 0, -25, -4);
  Catalogue_Add("CatcherIntentional", "Catcher", Gen_CatcherStepOut, 12, 0, 35, 7);
  // The pitcher.
  static const char* styles[4] = {"Over", "ThreeQuarter", "Side", "Under"};
  for (int style = 0; style < 4; ++style) {
    for (int stretch = 0; stretch < 2; ++stretch) {
      char* slot = g_NamePool[g_CatalogueCount];
      snprintf(slot, ANIMKIT_NAME_CHARS, "Pitch%s%s", stretch ? "Stretch" : "Windup", styles[style]);
      Catalogue_Add(slot, "Pitching", Gen_Delivery, stretch ? 37 : 47, 0, stretch, style, 0,
          stretch ? kStretchRelease : kWindupRelease);
    }
  }
  Catalogue_Add("PitchMoundWalk", "Pitching", Gen_MoundWalk, 56, 0, 0);
  Catalogue_Add("PitchMoundWalkStretch", "Pitching", Gen_MoundWalk, 56, 0, 1);
  Catalogue_Add("PitchShakeOff", "Pitching", Gen_Gesture, 30, 0, BASE_PITCH_SIGN, G_HEAD_SHAKE, 0);
  Catalogue_Add("PitchShakeOffStretch", "Pitching", Gen_Gesture, 30, 0, BASE_STRETCH_IDLE, G_HEAD_SHAKE, 0);
  Catalogue_Add("PitchSetWindup", "Pitching", Gen_Transition, 14, 0, BASE_PITCH_SIGN, BASE_WINDUP_SET);
  Catalogue_Add("PitchSetStretch", "Pitching", Gen_Transition, 18, 0, BASE_STRETCH_IDLE, BASE_STRETCH_SET);
  // Looks from the set (his chest to third base, his head to the plate):
  // first base lies 90 degrees further left, second base behind him to the
  // right, third base straight ahead of his chest.
  Catalogue_Add("PitchLookFirst", "Pitching", Gen_PitchLook, 22, 0, 90);
  Catalogue_Add("PitchLookSecond", "Pitching", Gen_PitchLook, 22, 0, -160);
  Catalogue_Add("PitchLookThird", "Pitching", Gen_PitchLook, 22, 0, -90);
  // Pickoffs of a right-hander: a left turn to first, a right turn to
  // second, a step to third.
  Catalogue_Add("PickoffFirst", "Pitching", Gen_Pickoff, 24, 0, 1, 90, 0, 0.63333f);
  Catalogue_Add("PickoffSecond", "Pitching", Gen_Pickoff, 24, 0, 2, -180, 0, 0.66667f);
  Catalogue_Add("PickoffThird", "Pitching", Gen_Pickoff, 24, 0, 3, -90, 0, 0.66667f);
  Catalogue_Add("AfterPitch", "Pitching", Gen_AfterPitch, 40, 0, 0);
  Catalogue_Add("AfterPitchBall", "Pitching", Gen_AfterPitch, 48, 0, 1);
  struct FidgetRow {
    const char* name;
    int gesture, intervals;
  };
  static const FidgetRow fidgets[] = {
      {"PitchFidgetCap", G_CAP, 34},         {"PitchFidgetBrow", G_BROW, 36},
      {"PitchFidgetRub", G_RUB, 40},         {"PitchFidgetLookLeft", G_LOOK_LEFT, 40},
      {"PitchFidgetLookRight", G_LOOK_RIGHT, 40}, {"PitchFidgetShoulders", G_SHOULDERS, 38},
      {"PitchFidgetKick", G_KICK_DIRT, 40},  {"PitchFidgetHitch", G_HITCH, 34},
      {"PitchFidgetGlove", G_GLOVE_PUNCH, 36}, {"PitchFidgetStretch", G_STRETCH, 44},
  };
  for (const FidgetRow& f : fidgets) Catalogue_Add(f.name, "PitchIdles", Gen_Gesture, f.intervals, 0, BASE_PITCH_IDLE, f.gesture, 0);
  // Base running.
  Catalogue_Add("RunStart", "Running", Gen_RunStart, 11, 0, 0);
  Catalogue_Add("RunStartTurnBack", "Running", Gen_RunStart, 11, 0, 180);
  Catalogue_Add("RunStartTurnLeft", "Running", Gen_RunStart, 11, 0, -90);
  Catalogue_Add("RunStartTurnRight", "Running", Gen_RunStart, 11, 0, 90);
  Catalogue_Add("RoundBase", "Running", Gen_RoundBase, 19, 0);
  Catalogue_Add("StopTurnBack", "Running", Gen_StopTurn, 19, 0);
  // One shuffle step of about 3 ft (the lead grows 10 ft/s while it plays).
  Catalogue_Add("Shuffle", "Running", Gen_Shuffle, 6, 0);
  Catalogue_Add("PDSGST_DiveBack", "Running", Gen_DiveBack, 15, 0);
  Catalogue_Add("GetUpDive", "Running", Gen_GetUp, 24, 0, 0);
  Catalogue_Add("SlideFeetFirst", "Running", Gen_Slide, 22, 0, 0);
  Catalogue_Add("SlideHeadFirst", "Running", Gen_Slide, 21, 0, 1);
  Catalogue_Add("GetUpHeadFirst", "Running", Gen_GetUp, 24, 0, 0);
  Catalogue_Add("GetUpFeetFirst", "Running", Gen_GetUp, 21, 0, 1);
  Catalogue_Add("RunnerFidgetBase", "Running", Gen_Gesture, 40, 0, BASE_STAND, G_CAP, 0);
  Catalogue_Add("RunnerDustOff", "Running", Gen_Gesture, 34, 0, BASE_STAND, G_HITCH, 0);
  Catalogue_Add("RunnerLeadFidgetA", "Running", Gen_Gesture, 30, 0, BASE_LEAD, G_LOOK_LEFT, 0);
  Catalogue_Add("RunnerLeadFidgetB", "Running", Gen_Gesture, 30, 0, BASE_LEAD, G_SHOULDERS, 0);
  Catalogue_Add("TaggedAtHome", "Running", Gen_TaggedHome, 20, 0);
  // Celebrations.
  Catalogue_Add("CelebrateFistPump", "Celebrate", Gen_Gesture, 40, 0, BASE_STAND, G_FIST_PUMP, 0);
  Catalogue_Add("CelebrateHighFive", "Celebrate", Gen_Gesture, 40, 0, BASE_STAND, G_HIGH_FIVE, 0);
  Catalogue_Add("CelebrateHandshake", "Celebrate", Gen_Gesture, 48, 0, BASE_STAND, G_HANDSHAKE, 0);
  Catalogue_Add("CelebratePointSky", "Celebrate", Gen_Gesture, 44, 0, BASE_STAND, G_POINT_SKY, 0);
  Catalogue_Add("CelebrateJump", "Celebrate", Gen_Gesture, 32, 0, BASE_STAND, G_JUMP_JOY, 0);
  Catalogue_Add("CreditsBow", "Celebrate", Gen_Gesture, 40, 0, BASE_STAND, G_BOW, 1);
  Catalogue_Add("CelebrateClap", "Celebrate", Gen_Gesture, 40, 1, BASE_STAND, G_CLAP, 0);
  // Umpires' signals, held until the umpire goes back to his stance.
  Catalogue_Add("UmpSafe", "Umpire", Gen_Gesture, 24, 0, BASE_UMP_STAND, G_SAFE, 1);
  Catalogue_Add("UmpSafeEmphatic", "Umpire", Gen_Gesture, 32, 0, BASE_UMP_STAND, G_SAFE_TWICE, 1);
  Catalogue_Add("UmpOut", "Umpire", Gen_Gesture, 20, 0, BASE_UMP_STAND, G_OUT, 1);
  Catalogue_Add("UmpOutEmphatic", "Umpire", Gen_Gesture, 28, 0, BASE_UMP_STAND, G_OUT_PUNCH, 1);
  Catalogue_Add("UmpFairFoul", "Umpire", Gen_Gesture, 24, 0, BASE_UMP_KNEES, G_POINT_FAIR, 1);
  Catalogue_Add("UmpWallBall", "Umpire", Gen_Gesture, 40, 0, BASE_UMP_STAND, G_TWIRL, 1);
  Catalogue_Add("UmpPlateReady", "Umpire", Gen_Transition, 10, 0, BASE_UMP_STAND, BASE_UMP_CROUCH);
  Catalogue_Add("UmpPoint", "Umpire", Gen_Gesture, 24, 0, BASE_UMP_STAND, G_POINT_AHEAD, 1);
  Catalogue_Add("UmpAppeal", "Umpire", Gen_Gesture, 20, 0, BASE_UMP_CROUCH, G_POINT_BASE, 1);
  Catalogue_Add("UmpStrike", "Umpire", Gen_Gesture, 20, 0, BASE_UMP_STAND, G_STRIKE, 1);
  Catalogue_Add("UmpStrikeCalled", "Umpire", Gen_Gesture, 24, 0, BASE_UMP_STAND, G_STRIKE_CALL, 1);
  Catalogue_Add("UmpStrikeThree", "Umpire", Gen_Gesture, 28, 0, BASE_UMP_STAND, G_OUT, 1);
  Catalogue_Add("UmpStrikeThreeCalled", "Umpire", Gen_Gesture, 34, 0, BASE_UMP_STAND, G_OUT_PUNCH, 1);
  Catalogue_Add("UmpStretch", "Umpire", Gen_Gesture, 48, 0, BASE_UMP_STAND, G_STRETCH, 1);
  Catalogue_Add("UmpPitchCall", "Umpire", Gen_Transition, 20, 0, BASE_UMP_CROUCH, BASE_UMP_STAND);
}

const KitAnimDef* Def(int index) {
  BuildCatalogue();
  if (index < 0 || index >= g_CatalogueCount) return nullptr;
  return &g_Catalogue[index];
}

// Samples a pose at a key's time; cycles take their last key from the
// first pose carried one cycle on, so the loop closes exactly.
void SamplePose(const KitAnimDef& d, int key, KitPose* out) {
  double t = key * (double)ANIMKIT_SECONDS_PER_KEY;
  d.gen(d, t, out);
}

}  // namespace

// ---------------------------------------------------------------- interface

int AnimKit_Count() {
  BuildCatalogue();
  return g_CatalogueCount;
}

const char* AnimKit_Name(int index) {
  const KitAnimDef* d = Def(index);
  return d ? d->name : nullptr;
}

int AnimKit_Find(const char* name) {
  if (name == nullptr) return -1;
  BuildCatalogue();
  for (int i = 0; i < g_CatalogueCount; ++i) {
    if (strcmp(g_Catalogue[i].name, name) == 0) return i;
  }
  return -1;
}

int AnimKit_KeyCount(int index) {
  const KitAnimDef* d = Def(index);
  return d ? d->intervals + 1 : 0;
}

float AnimKit_EventTime(int index) {
  const KitAnimDef* d = Def(index);
  return d ? d->eventTime : -1.0f;
}

int AnimKit_IsCycle(int index) {
  const KitAnimDef* d = Def(index);
  return d ? d->cycle : 0;
}

int AnimKit_BuildKeys(int index, AnimKitKey* out, int maxKeys) {
  const KitAnimDef* d = Def(index);
  if (d == nullptr || out == nullptr) return 0;
  int count = d->intervals + 1;
  if (count > maxKeys || count > ANIMKIT_MAX_KEYS) return 0;
  for (int k = 0; k < count; ++k) {
    KitPose pose;
    SamplePose(*d, k, &pose);
    Rig_ToKey(pose, k > 0 ? &out[k - 1] : nullptr, &out[k]);
  }
  return count;
}

float AnimKit_PlantedFootError(int index) {
  const KitAnimDef* d = Def(index);
  if (d == nullptr) return 0;
  float worst = 0;
  for (int k = 0; k <= d->intervals; ++k) {
    KitPose pose;
    SamplePose(*d, k, &pose);
    RigOut rig;
    Rig_Solve(pose, &rig);
    if (rig.footError > worst) worst = rig.footError;
  }
  return worst;
}

void AnimKit_JointPositions(const AnimKitKey* key, float out[SKEL_PART_COUNT][3]) {
  if (key == nullptr || out == nullptr) return;
  // Row-vector matrices as the engine builds them: rows of the quaternion's
  // matrix, translation row = root (part 0) or pivot, composed child x parent.
  double rot[SKEL_PART_COUNT][3][3];
  double pos[SKEL_PART_COUNT][3];
  for (int p = 0; p < SKEL_PART_COUNT; ++p) {
    const float* q = key->rot[p];
    double x = q[0], y = q[1], z = q[2], w = q[3];
    double xx = 2 * x * x, yy = 2 * y * y, zz = 2 * z * z, xy = 2 * x * y, xz = 2 * x * z, yz = 2 * y * z;
    double wx = 2 * w * x, wy = 2 * w * y, wz = 2 * w * z;
    double m[3][3] = {{1 - yy - zz, xy - wz, xz + wy}, {xy + wz, 1 - xx - zz, yz - wx}, {xz - wy, yz + wx, 1 - xx - yy}};
    const SkeletonPartInfo* info = Skeleton_GetPart(p);
    double t[3];
    for (int k = 0; k < 3; ++k) t[k] = p == 0 ? key->root[k] : info->pivot[k];
    if (info->parent < 0) {
      memcpy(rot[p], m, sizeof(m));
      for (int k = 0; k < 3; ++k) pos[p][k] = t[k];
    } else {
      const double (*pr)[3] = rot[info->parent];
      for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) rot[p][i][j] = m[i][0] * pr[0][j] + m[i][1] * pr[1][j] + m[i][2] * pr[2][j];
      }
      for (int j = 0; j < 3; ++j) {
        pos[p][j] = t[0] * pr[0][j] + t[1] * pr[1][j] + t[2] * pr[2][j] + pos[info->parent][j];
      }
    }
    for (int k = 0; k < 3; ++k) out[p][k] = (float)pos[p][k];
  }
}

int AnimKit_PlanList(AnimKitListEntry* out, int maxEntries) {
  BuildCatalogue();
  if (out == nullptr || maxEntries < g_CatalogueCount) return 0;
  // Files fill family by family in catalogue order; a family continues in a
  // new numbered file when the next animation would not fit beside the
  // spare key, and a family met again later goes on in a file of its own.
  struct GroupFiles {
    const char* group;
    int files;
  };
  GroupFiles groups[ANIMKIT_MAX_ANIMATIONS];
  int groupCount = 0;
  char file[ANIMKIT_NAME_CHARS] = "";
  const char* group = nullptr;
  int used = 0;
  for (int i = 0; i < g_CatalogueCount; ++i) {
    const KitAnimDef& d = g_Catalogue[i];
    int keys = d.intervals + 1;
    bool sameGroup = group != nullptr && strcmp(group, d.group) == 0;
    bool fits = used + keys + 1 <= ANIMKIT_MAX_KEYS;
    if (!sameGroup || !fits) {
      int g = 0;
      while (g < groupCount && strcmp(groups[g].group, d.group) != 0) ++g;
      if (g == groupCount) groups[groupCount++] = {d.group, 0};
      ++groups[g].files;
      group = d.group;
      snprintf(file, sizeof(file), "%s%d.anm", d.group, groups[g].files);
      used = 0;
    }
    AnimKitListEntry& e = out[i];
    snprintf(e.name, sizeof(e.name), "%s", d.name);
    snprintf(e.fileName, sizeof(e.fileName), "%s", file);
    e.firstFileKey = used;
    e.keyCount = keys;
    e.startKey = AnimFormat_StartKeyFor(used);
    e.endKey = AnimFormat_EndKeyFor(used, used + keys - 1);
    used += keys;
  }
  return g_CatalogueCount;
}

int Datakit_WriteAnimations(const char* outDir) {
  static const char kFolder[] = "Art/Animations";
  if (!KitFiles_MakeFolders(outDir, kFolder)) return 0;
  static AnimKitListEntry entries[ANIMKIT_MAX_ANIMATIONS];
  int count = AnimKit_PlanList(entries, ANIMKIT_MAX_ANIMATIONS);
  if (count <= 0) return 0;
  static AnimKitKey keys[ANIMKIT_MAX_KEYS];
  static float roots[ANIMKIT_MAX_KEYS * 3];
  static float rotations[(int)ANIMKIT_MAX_KEYS * (int)SKEL_PART_COUNT * 4];
  char path[KIT_PATH_CHARS];
  char relative[KIT_PATH_CHARS];
  int i = 0;
  while (i < count) {
    // One file: the run of entries that share its name.
    int end = i;
    while (end < count && strcmp(entries[end].fileName, entries[i].fileName) == 0) ++end;
    int fileKeys = 0;
    for (int k = i; k < end; ++k) {
      int n = AnimKit_BuildKeys(k, keys + fileKeys, ANIMKIT_MAX_KEYS - fileKeys);
      if (n != entries[k].keyCount || fileKeys != entries[k].firstFileKey) return 0;
      fileKeys += n;
    }
    if (fileKeys <= 0 || fileKeys >= ANIMKIT_MAX_KEYS) return 0;
    // The spare key after the last animation (a copy of its last key).
    keys[fileKeys] = keys[fileKeys - 1];
    ++fileKeys;
    for (int k = 0; k < fileKeys; ++k) {
      memcpy(&roots[k * 3], keys[k].root, sizeof(keys[k].root));
      memcpy(&rotations[k * SKEL_PART_COUNT * 4], keys[k].rot, sizeof(keys[k].rot));
    }
    AnimFileData data = {fileKeys, SKEL_PART_COUNT, roots, rotations};
    snprintf(relative, sizeof(relative), "%s/%s", kFolder, entries[i].fileName);
    if (!KitFiles_JoinPath(path, sizeof(path), outDir, relative)) return 0;
    if (!Datakit_WriteAnimationFile(path, &data)) return 0;
    i = end;
  }
  static AnimListRow rows[ANIMKIT_MAX_ANIMATIONS];
  for (int k = 0; k < count; ++k) {
    rows[k] = {entries[k].name, entries[k].fileName, entries[k].startKey, entries[k].endKey};
  }
  snprintf(relative, sizeof(relative), "%s/RawAnimDB.vr", kFolder);
  if (!KitFiles_JoinPath(path, sizeof(path), outDir, relative)) return 0;
  return Datakit_WriteAnimList(path, rows, count);
}
