#include "core/ballpark.h"

#include <cmath>
#include <limits>

#include "core/ball.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/tuning.h"
#include "platform/debug.h"

namespace {

constexpr int kHittersPark = 26;   // "park effects" 1 plays every park as this one
constexpr int kPitchersPark = 27;  // "park effects" 3
// On the foul sides a ball in flight is tested from home plate only against
// walls that face home this squarely; other walls are tested along a line
// coming in at 45 degrees from this far toward fair ground.
constexpr float kSteepNormal = -0.75f;
constexpr float kSideLine = 100.0f;
constexpr float kProbeDistance = 1000.0f;  // beyond every wall (walls stay within 900 ft)
constexpr float kAheadDistance = 3.0f;
constexpr float kLooseBallWall = 1000.0f;  // a misplayed ball on the ground stays in the park
constexpr float kSkyRate = 0.00015f;
constexpr float kPi = 3.14159265f;
constexpr int kMaxHits = 4;
constexpr float kVertexOverlap = 0.01f;  // feet

float WallFingerprint(const BallparkGeometry* park) {
  float f = static_cast<float>(park->vertexCount) * 7919.0f;
  for (int i = 0; i < park->vertexCount && i < WALL_MAX_VERTICES; ++i)
    f += park->vertices[i].x * 3.0f + park->vertices[i].z * 5.0f + static_cast<float>(i);
  return f;
}

// No walls: every quadrant without segments, no crossing yet.
void ClearWalls(BallparkGeometry* park) {
  park->vertexCount = 0;
  park->wallFingerprint = WallFingerprint(park);
  park->poleCount = 0;
  park->segmentCount = 0;
  for (ParkQuadrant& q : park->quadrants) q = {-1, -1, 0.0f, 0.0f};
  park->lastCrossing = {0.0f, 0.0f, -1, -1};
}

BallparkGeometry EmptyPark() {
  BallparkGeometry park = {};
  ClearWalls(&park);
  park.skyObject = ENGINE_HANDLE_NONE;
  return park;
}

float Radians(float degrees) { return degrees / MATH_DEG_PER_RAD; }

// Into [0, 360).
float WrapDegrees(float d) {
  if (!std::isfinite(d)) return 0.0f;
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  if (d >= 360.0f) d = 0.0f;
  return d;
}

float Draw() { return static_cast<float>(Random_Uniform(RANDOM_GAME)); }

Vec3 Ground(float x, float z) { return {x, 0.0f, z}; }
Vec3 VertexPoint(int i) { return Ground(g_Park.vertices[i].x, g_Park.vertices[i].z); }

// Quadrant bits of a segment end.
int EndBits(float x, float z) {
  if (x > 0.0f && z > 0.0f) return PARK_QUAD_FAIR;
  if (x <= 0.0f && z > 0.0f) return PARK_QUAD_FIRST_FOUL;
  if (x <= 0.0f) return PARK_QUAD_BEHIND;
  return PARK_QUAD_THIRD_FOUL;
}

// Quadrant bit of a tested point (the foul lines belong to fair territory,
// the line behind home plate to the quadrant behind it).
int PointBit(float x, float z) {
  if (x < 0.0f && z > 0.0f) return PARK_QUAD_FIRST_FOUL;
  if (x >= 0.0f && z >= 0.0f) return PARK_QUAD_FAIR;
  if (x <= 0.0f && z <= 0.0f) return PARK_QUAD_BEHIND;
  return PARK_QUAD_THIRD_FOUL;
}

int QuadrantSlot(int bit) {
  switch (bit) {
    case PARK_QUAD_FAIR: return 0;
    case PARK_QUAD_FIRST_FOUL: return 1;
    case PARK_QUAD_BEHIND: return 2;
    default: return 3;
  }
}

// Distance from home plate to the nearest point of a segment.
float DistanceFromHome(const ParkSegment& s) {
  Vec3 a = VertexPoint(s.v1), b = VertexPoint(s.v2);
  float ex = b.x - a.x, ez = b.z - a.z;
  float lengthSq = ex * ex + ez * ez;
  float t = lengthSq > 0.0f ? -(a.x * ex + a.z * ez) / lengthSq : 0.0f;
  if (t < 0.0f) t = 0.0f;
  if (t > 1.0f) t = 1.0f;
  return std::hypot(a.x + t * ex, a.z + t * ez);
}

void IndexQuadrants() {
  for (int slot = 0; slot < PARK_QUADRANTS; ++slot) {
    int bit = 1 << slot;
    int first = -1, last = -1;
    for (int s = 0; s < g_Park.segmentCount; ++s) {
      if ((g_Park.segments[s].quadrants & bit) == 0) continue;
      if (first < 0) first = s;
      last = s;
    }
    ParkQuadrant& q = g_Park.quadrants[slot];
    if (first < 0) {
      q = {-1, -1, 0.0f, 0.0f};
      continue;
    }
    int count = last - first + 1;
    // The third-base side also tests the first outfield segment past the
    // left-field pole.
    if (bit == PARK_QUAD_THIRD_FOUL && first + count < g_Park.segmentCount) ++count;
    float nearest = 1.0e9f;
    for (int s = first; s < first + count; ++s) nearest = std::fmin(nearest, DistanceFromHome(g_Park.segments[s]));
    float clear = nearest - 2.0f;
    float radius = clear * PARK_FRAME_SCALE;
    q = {first, count, radius > 0.0f ? radius : 0.0f, clear > 0.0f ? clear * clear : 0.0f};
  }
}

// Does the segment span the heading? The interval is open at its lower
// end, so that a ray through a vertex shared by two segments meets the wall
// once, not twice (which would count a point straight out past a vertex as
// inside); only the first-base line itself, heading 0, closes it there.
// (fmin and fmax without the library call: a NaN loses to a number.)
float LowerOf(float a, float b) { return b != b ? a : (a < b ? a : b); }
float HigherOf(float a, float b) { return b != b ? a : (a > b ? a : b); }

bool InHeadingInterval(const ParkSegment& seg, float h) {
  float lo = LowerOf(seg.heading1, seg.heading2);
  float hi = HigherOf(seg.heading1, seg.heading2);
  if (h > hi) return false;
  return h > lo || (lo == 0.0f && h == 0.0f);
}

// The wall test compares a point's heading from home with the headings of
// the wall's vertices, tens of thousands of times a game. Instead of the
// angle it orders directions by an order number that grows with the
// heading, 0 to 4 around the circle (a quarter turn each, x / (x + z) in
// the first quarter), made of a division and no library call. Two order
// numbers apart by more than kOrderMargin are directions at least 0.006
// degrees apart, far more than the rounding of a heading in degrees, so
// their headings order the same way; anything closer, and a point so near
// heading 0 that its degrees might wrap, is left to the headings
// themselves.
constexpr float kOrderMargin = 1.0e-4f;
constexpr float kOrderNever = 1.0e9f;  // no order number passes it

// The order number of direction (x, z): 0 up to 4 as the heading goes from
// 0 to 360; NaN for (0, 0) or a direction that is not finite.
float OrderNumber(float x, float z) {
  if (x >= 0.0f && z > 0.0f) return x / (x + z);
  if (x > 0.0f && z <= 0.0f) return 1.0f - z / (x - z);
  if (x <= 0.0f && z < 0.0f) return 2.0f - x / (-x - z);
  if (x < 0.0f && z >= 0.0f) return 3.0f + z / (z - x);
  return std::numeric_limits<float>::quiet_NaN();
}

// The quick order of a segment end of heading h at direction (x, z): a
// point is above it past *above, below it under *below. The first vertex's
// 360 is above every point, the last one's 0 below every point the quick
// test takes (none at heading 0); an end itself too near heading 0 leaves
// every point to the headings.
void QuickOrder(float h, float x, float z, float* above, float* below) {
  float order = OrderNumber(x, z);
  if (h == 360.0f) {
    *above = kOrderNever;
    *below = kOrderNever;
  } else if (h == 0.0f) {
    *above = -kOrderNever;
    *below = -kOrderNever;
  } else if (order > kOrderMargin && order < 4.0f - kOrderMargin) {
    *above = order + kOrderMargin;
    *below = order - kOrderMargin;
  } else {
    *above = kOrderNever;
    *below = -kOrderNever;
  }
}

// 1 above, 0 below, -1 when only the headings can tell.
int QuickAbove(float order, float above, float below) {
  if (order > above) return 1;
  if (order < below) return 0;
  return -1;
}

// InHeadingInterval for a point of the given order number (clear of
// heading 0), by the quick order: inside when above one end and not the
// other; -1 when only the headings can tell.
int QuickInInterval(const ParkSegment& seg, float order) {
  int above1 = QuickAbove(order, seg.above1, seg.below1);
  if (above1 < 0) return -1;
  int above2 = QuickAbove(order, seg.above2, seg.below2);
  if (above2 < 0) return -1;
  return above1 != above2 ? 1 : 0;
}

struct Hits {
  int count;
  float x[kMaxHits], z[kMaxHits];
  int segment[kMaxHits];
};

// Counts the wall crossings of a point's test lines; kMaxHits + 1 when
// there are too many (after the trace).
int CountCrossings(float x, float z, bool inFlight, Hits* hits) {
  hits->count = 0;
  int bit = PointBit(x, z);
  const ParkQuadrant& q = g_Park.quadrants[QuadrantSlot(bit)];
  if (q.firstSegment < 0) return 0;
  if (std::fabs(x) < q.innerRadius && std::fabs(z) < q.innerRadius) return 0;
  bool sideLines = inFlight && (bit == PARK_QUAD_FIRST_FOUL || bit == PARK_QUAD_THIRD_FOUL);
  // A line from home that ends nearer home than every wall crosses none
  // (the side lines start elsewhere, so they are tested whole).
  if (!sideLines && x * x + z * z < q.clearRadiusSq) return 0;
  // The heading in degrees only once the quick order cannot tell.
  float order = OrderNumber(x, z);
  bool quickOrder = order > kOrderMargin && order < 4.0f - kOrderMargin;
  bool haveHeading = false;
  float h = 0.0f;
  float sideX = bit == PARK_QUAD_FIRST_FOUL ? x + kSideLine : x - kSideLine;
  float sideZ = bit == PARK_QUAD_FIRST_FOUL ? z - kSideLine : z + kSideLine;
  int end = q.firstSegment + q.count;
  if (end > g_Park.segmentCount) end = g_Park.segmentCount;
  for (int s = q.firstSegment; s < end; ++s) {
    const ParkSegment& seg = g_Park.segments[s];
    int quick = quickOrder ? QuickInInterval(seg, order) : -1;
    if (quick < 0 && !haveHeading) {
      h = Math_HeadingDeg(Ground(0.0f, 0.0f), Ground(x, z));
      haveHeading = true;
    }
    bool inInterval = quick >= 0 ? quick == 1 : InHeadingInterval(seg, h);
    float fromX = 0.0f, fromZ = 0.0f;
    if (sideLines) {
      float facing = bit == PARK_QUAD_FIRST_FOUL ? seg.normalZ : seg.normalX;
      if (!(inInterval && facing < kSteepNormal)) {
        if (hits->count != 0) continue;
        fromX = sideX;
        fromZ = sideZ;
      }
    } else if (!inInterval) {
      continue;
    }
    // Each segment is lengthened by a hair at both ends, so that a line
    // passing exactly through a vertex cannot slip between the two segments
    // that meet there by rounding.
    const ParkVertex& a = g_Park.vertices[seg.v1];
    const ParkVertex& b = g_Park.vertices[seg.v2];
    float ex = seg.normalZ * kVertexOverlap, ez = -seg.normalX * kVertexOverlap;
    float cx = 0.0f, cz = 0.0f;
    if (Math_SegmentIntersect(fromX, fromZ, x, z, a.x - ex, a.z - ez, b.x + ex, b.z + ez, &cx, &cz) != 1) continue;
    if (hits->count == kMaxHits) {
      Debug_Print("TO MANY HITS IN WALL INTERSECT CHECK.");
      return kMaxHits + 1;
    }
    hits->x[hits->count] = cx;
    hits->z[hits->count] = cz;
    hits->segment[hits->count] = s;
    ++hits->count;
  }
  return hits->count;
}

void RecordCrossing(const Hits& hits, int which) {
  const ParkSegment& seg = g_Park.segments[hits.segment[which]];
  g_Park.lastCrossing = {hits.x[which], hits.z[which], seg.v1, seg.v2};
}

bool HaveCrossing() {
  const ParkCrossing& c = g_Park.lastCrossing;
  return c.v1 >= 0 && c.v1 < g_Park.vertexCount && c.v2 >= 0 && c.v2 < g_Park.vertexCount;
}

float Fraction(float part, float whole) {
  if (!(whole > 0.0f)) return 0.0f;
  float t = part / whole;
  if (t < 0.0f) return 0.0f;
  if (t > 1.0f) return 1.0f;
  return t;
}

// The interpolated height of the wall from vertex v1 to v2 at (x, z).
float WallHeightAt(int v1, int v2, float x, float z) {
  const ParkVertex& a = g_Park.vertices[v1];
  const ParkVertex& b = g_Park.vertices[v2];
  float t = Fraction(Math_GroundDistance(VertexPoint(v1), Ground(x, z)),
                     Math_GroundDistance(VertexPoint(v1), VertexPoint(v2)));
  return a.height + (b.height - a.height) * t;
}

// The interpolated height of the last crossed wall at the crossing.
float WallHeightAtCrossing() {
  const ParkCrossing& c = g_Park.lastCrossing;
  return WallHeightAt(c.v1, c.v2, c.x, c.z);
}

// The ball's height where its last step passed the crossing.
float BallHeightAtCrossing() {
  const ParkCrossing& c = g_Park.lastCrossing;
  Vec3 prev = g_Ball.previousPosition, cur = g_Ball.position;
  float step = Math_GroundDistance(prev, cur);
  if (!(step > 0.0f)) return cur.y;
  float t = Fraction(Math_GroundDistance(prev, Ground(c.x, c.z)), step);
  return prev.y - (prev.y - cur.y) * t;
}

// The pole whose base vertex is v, or null.
const ParkPole* PoleAt(int v) {
  for (int i = 0; i < g_Park.poleCount; ++i) {
    if (g_Park.poles[i].vertex == v) return &g_Park.poles[i];
  }
  return nullptr;
}

// The pole whose base vertex starts the last crossed segment, or null.
const ParkPole* CrossedPole() { return PoleAt(g_Park.lastCrossing.v1); }

// The wall nearest home plate on the line from home to (x, z), over every
// segment; the crossing is not recorded. 0 when the line meets no wall.
int NearestWallFromHome(float x, float z, Vec3* out) {
  int found = 0;
  float best = 0.0f;
  for (int s = 0; s < g_Park.segmentCount; ++s) {
    const ParkSegment& seg = g_Park.segments[s];
    const ParkVertex& a = g_Park.vertices[seg.v1];
    const ParkVertex& b = g_Park.vertices[seg.v2];
    float ex = seg.normalZ * kVertexOverlap, ez = -seg.normalX * kVertexOverlap;
    float cx = 0.0f, cz = 0.0f;
    if (Math_SegmentIntersect(0.0f, 0.0f, x, z, a.x - ex, a.z - ez, b.x + ex, b.z + ez, &cx, &cz) != 1) continue;
    float d = std::hypot(cx, cz);
    if (found && d >= best) continue;
    found = 1;
    best = d;
    const ParkPole* pole = PoleAt(seg.v1);
    *out = {cx, pole != nullptr ? pole->wallHeight : WallHeightAt(seg.v1, seg.v2, cx, cz), cz};
  }
  return found;
}

bool WindBlows(const GameState* g) { return g->windOption == 1 && g->park.roof == 0; }

// The display speed, the wind vector and the ball's drift from the wind.
void UpdateWindEffects(GameState* g) {
  StadiumRecord& p = g->park;
  p.windShown = static_cast<int32_t>(p.windSpeed * PARK_WIND_DISPLAY_FACTOR + 0.5f);
  float d = Radians(p.windDirection);
  g_Park.windX = Math_SinT(d) * p.windSpeed;
  g_Park.windZ = Math_CosT(d) * p.windSpeed;
  if (WindBlows(g)) {
    g_Park.driftX = PARK_WIND_DRIFT * g_Park.windX;
    g_Park.driftZ = PARK_WIND_DRIFT * g_Park.windZ;
  } else {
    g_Park.driftX = 0.0f;
    g_Park.driftZ = 0.0f;
  }
}

int32_t AttendanceOf(const GameState* g) {
  const ParkRecord* park = ParkTable_Get(g->park.stadiumIndex);
  if (park == nullptr) park = &g_ParkTable[0];
  int32_t capacity = park->capacity;
  float v = (Draw() - 0.5f) * 0.1f;
  int home = g->teams[0].teamIndex;
  int visitors = g->teams[1].teamIndex;
  int32_t base = ParkTable_BaseAttendance(home, visitors);
  int32_t attendance = 0;
  // Playoff crowds, and teams outside the league table, fill the park.
  if (g->playoffGame == 1 || base < 0) {
    attendance = static_cast<int32_t>(static_cast<float>(capacity) * (0.95f + v));
  } else {
    float a = static_cast<float>(base);
    if (g->park.stadiumIndex != home) {
      // Rescaled by the seats of this park against the home park's, in
      // floating point: in whole numbers the ratio would truncate to 0.
      int32_t homeCapacity = g_ParkTable[home].capacity;
      a = std::trunc(a / static_cast<float>(homeCapacity) * static_cast<float>(capacity));
    }
    attendance = static_cast<int32_t>(a) + static_cast<int32_t>(a * v);
  }
  if (attendance > capacity) attendance = capacity;
  if (attendance < 0) attendance = 0;
  return attendance;
}

void ChooseSky(StadiumRecord* p) {
  const int32_t* allowed = g_ParkSkies[p->stadiumIndex];
  int n = 0;
  for (int k = 0; k < PARK_SKY_COUNT; ++k) n += allowed[k] != 0;
  p->sky = -1;
  if (n == 0) return;
  int pick = 1 + static_cast<int>(Draw() * (static_cast<float>(n) - 0.00001f));
  for (int k = 0; k < PARK_SKY_COUNT; ++k) {
    if (allowed[k] == 0) continue;
    if (--pick == 0) {
      p->sky = k;
      return;
    }
  }
}

void ApplyFactors(GameState* g, const float factors[PARK_FACTOR_COUNT]) {
  StadiumRecord& p = g->park;
  p.hitsFactor = factors[PARK_FACTOR_HITS];
  p.doublesFactor = factors[PARK_FACTOR_DOUBLES];
  p.triplesFactor = factors[PARK_FACTOR_TRIPLES];
  p.homeRunsFactor = factors[PARK_FACTOR_HOME_RUNS];
  p.walksFactor = factors[PARK_FACTOR_WALKS];
  p.strikeoutsFactor = factors[PARK_FACTOR_STRIKEOUTS];
  g->errorFactor = factors[PARK_FACTOR_ERRORS];
}

// The factors the tuning's "park effects" value asks for.
const float* ChosenFactors(const ParkRecord* park) {
  static const float kNeutral[PARK_FACTOR_COUNT] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  float effects = g_Tuning[0].parkEffects;
  if (effects == 1.0f) return g_ParkTable[kHittersPark].factors;
  if (effects == 2.0f) return kNeutral;
  if (effects == 3.0f) return g_ParkTable[kPitchersPark].factors;
  return park->factors;
}

}  // namespace

BallparkGeometry g_Park = EmptyPark();

int Ballpark_BuildWalls(const WallVertex* list) {
  ClearWalls(&g_Park);

  int count = 0;
  WallListProblem problem = ParkTable_CheckWallList(list, &count);
  if (problem != WALL_LIST_OK) {
    Debug_Print("Ballpark: wall list refused (problem %d), the park has no walls\n", static_cast<int>(problem));
    return 0;
  }

  // Where each vertex's heading was taken from (the ends' x are set to 0
  // below).
  ParkPoint from[WALL_MAX_VERTICES];
  for (int i = 0; i < count; ++i) {
    ParkVertex& v = g_Park.vertices[i];
    ParkTable_ToField(&list[i], &v.x, &v.z);
    from[i] = {v.x, v.z};
    v.height = list[i].height;
    v.heading = Math_HeadingDeg(Ground(0.0f, 0.0f), Ground(v.x, v.z));
    if (list[i].poleFlag == WALL_POLE_FLAG) g_Park.poles[g_Park.poleCount++] = {i, list[i - 1].height};
  }
  g_Park.vertexCount = count;
  g_Park.vertices[0].heading = 360.0f;
  g_Park.vertices[0].x = 0.0f;
  g_Park.vertices[count - 1].heading = 0.0f;
  g_Park.vertices[count - 1].x = 0.0f;
  g_Park.wallFingerprint = WallFingerprint(&g_Park);

  int n = 1;  // entry 0 is filled in below
  for (int i = 0; i + 1 < count; ++i) {
    const ParkVertex& a = g_Park.vertices[i];
    const ParkVertex& b = g_Park.vertices[i + 1];
    if (a.x == b.x && a.z == b.z) continue;
    float length = std::hypot(b.x - a.x, b.z - a.z);
    ParkSegment& s = g_Park.segments[n++];
    s.v1 = i;
    s.v2 = i + 1;
    s.quadrants = EndBits(a.x, a.z) | EndBits(b.x, b.z);
    s.normalX = (a.z - b.z) / length;
    s.normalZ = (b.x - a.x) / length;
    s.heading1 = a.heading;
    s.heading2 = b.heading;
    QuickOrder(a.heading, from[i].x, from[i].z, &s.above1, &s.below1);
    QuickOrder(b.heading, from[i + 1].x, from[i + 1].z, &s.above2, &s.below2);
  }
  if (n == 1) return 1;  // nothing to index: every quadrant stays -1
  // The closing segment is found from both sides of the first-base line.
  g_Park.segments[n - 1].quadrants = PARK_QUAD_FAIR;
  g_Park.segments[0] = g_Park.segments[n - 1];
  g_Park.segments[0].quadrants = PARK_QUAD_FIRST_FOUL;
  g_Park.segmentCount = n;
  IndexQuadrants();
  return 1;
}

void Ballpark_BuildDugouts(const float firstBase[4], const float thirdBase[4]) {
  for (int i = 0; i < PARK_DUGOUT_POINTS; ++i) {
    float t = static_cast<float>(i) / 8.0f;
    g_Park.firstBaseDugout[i] = {firstBase[0] + (firstBase[2] - firstBase[0]) * t,
                                 firstBase[1] + (firstBase[3] - firstBase[1]) * t};
    g_Park.thirdBaseDugout[i] = {thirdBase[0] + (thirdBase[2] - thirdBase[0]) * t,
                                 thirdBase[1] + (thirdBase[3] - thirdBase[1]) * t};
  }
}

void Ballpark_Setup(GameState* game) {
  GameState* g = game != nullptr ? game : g_Game;
  if (g == nullptr) return;
  StadiumRecord& p = g->park;
  const ParkRecord* park = ParkTable_Get(p.stadiumIndex);
  if (park == nullptr) {
    Debug_Print("Ballpark: no park %d, park 0 is used\n", static_cast<int>(p.stadiumIndex));
    p.stadiumIndex = 0;
    park = &g_ParkTable[0];
  }
  p.infieldSurface = park->infieldSurface;
  p.outfieldSurface = park->outfieldSurface;
  p.roof = park->roof;
  p.parkWords[0] = park->parkWords[0];
  p.parkWords[1] = park->parkWords[1];
  p.capacity = park->capacity;

  p.attendance = AttendanceOf(g);
  p.fillRatio = p.capacity > 0 ? static_cast<float>(p.attendance) / static_cast<float>(p.capacity) : 0.0f;
  ChooseSky(&p);
  ApplyFactors(g, ChosenFactors(park));

  if (WindBlows(g)) {
    p.baseWindDirection = 360.0f * Draw();
    p.baseWindSpeed = 8.0f * std::fabs(static_cast<float>(Random_Gaussian(RANDOM_GAME)));
  } else {
    p.baseWindDirection = 0.0f;
    p.baseWindSpeed = 0.0f;
  }
  p.windDirection = p.baseWindDirection;
  p.windSpeed = p.baseWindSpeed;

  Ballpark_BuildWalls(park->wallList);
  Ballpark_BuildDugouts(park->firstBaseDugout, park->thirdBaseDugout);
  UpdateWindEffects(g);
}

int32_t Ballpark_Attendance() {
  if (g_Game == nullptr) return 0;
  return AttendanceOf(g_Game);
}

void Ballpark_WindGust() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  StadiumRecord& p = g->park;
  if (WindBlows(g)) {
    if (Draw() < 0.4f) {
      float cur = p.windDirection;
      float base = p.baseWindDirection;
      float s = (base >= cur && base <= cur + 180.0f) ? 1.0f : -1.0f;
      if (Draw() < 0.34f) {
        cur -= s * 30.0f * Draw();
      } else {
        cur += s * 30.0f * Draw();
      }
      p.windDirection = WrapDegrees(cur);
    }
    if (Draw() < 0.6f) {
      float amount = 3.0f * Draw();
      bool toward = std::fabs(p.windSpeed - p.baseWindSpeed) >= 10.0f || Draw() < 0.66f;
      float up = p.baseWindSpeed > p.windSpeed ? amount : -amount;
      p.windSpeed += toward ? up : -up;
      if (p.windSpeed < 0.0f) p.windSpeed = 0.0f;
    }
  }
  UpdateWindEffects(g);
}

void Ballpark_SkyDrift() {
  GameState* g = g_Game;
  if (g == nullptr || g->park.sky < 0) return;
  float across = WrapDegrees(g->park.windDirection - 45.0f);
  g_Park.skyTurn = g_Clock.frameStep * g->park.windSpeed * Math_SinT(Radians(across)) * kSkyRate;
  if (g_Park.skyObject == ENGINE_HANDLE_NONE) return;
  // The clouds drift round the park: the dome turns about its upright axis
  // and never tips, or its dark zenith would come down over the stands. The
  // dome's axis is its model's forward axis, which points up; its model up
  // lies on the ground, toward home plate's z axis before any drift.
  g_Park.skyYaw = std::fmod(g_Park.skyYaw + g_Park.skyTurn, 2.0f * kPi);
  const Vec3 axis = {0.0f, 1.0f, 0.0f}, round = {std::sin(g_Park.skyYaw), 0.0f, std::cos(g_Park.skyYaw)};
  OBJ_SetOrientation(g_Park.skyObject, &axis, &round);
}

void Ballpark_SetSkyObject(EngineHandle sky) {
  g_Park.skyObject = sky;
  g_Park.skyYaw = 0.0f;
}

int Ballpark_IsFair(float x, float, float z) { return x >= 0.0f && z >= 0.0f ? 1 : 0; }

int Ballpark_WallIntersect(float x, float, float z) {
  if (x == 0.0f && z == 0.0f) return 1;
  Hits hits;
  int count = CountCrossings(x, z, false, &hits);
  if (count > kMaxHits) return 0;
  return (count & 1) ? 0 : 1;
}

int Ballpark_WallCross(float x, float, float z) {
  if (x == 0.0f && z == 0.0f) return 1;
  Hits hits;
  int count = CountCrossings(x, z, true, &hits);
  if (count > kMaxHits) return 1;
  if (count == 1) {
    RecordCrossing(hits, 0);
    return 0;
  }
  if (count == 3) {
    RecordCrossing(hits, PointBit(x, z) == PARK_QUAD_FIRST_FOUL ? 0 : 2);
    return 0;
  }
  return 1;
}

int Ballpark_WallAhead(float x, float y, float z, float heading) {
  float r = Radians(heading);
  return Ballpark_WallCross(x + kAheadDistance * Math_SinT(r), y, z + kAheadDistance * Math_CosT(r));
}

int Ballpark_BallOverWall(float* outWallHeight) {
  if (!HaveCrossing()) {
    if (outWallHeight != nullptr) *outWallHeight = 0.0f;
    return 1;
  }
  float wall = WallHeightAtCrossing();
  if (g_Ball.phase == BALL_LOOSE && g_Ball.errorKind != BALL_ERROR_NONE) wall = kLooseBallWall;
  if (outWallHeight != nullptr) *outWallHeight = wall;
  return wall < BallHeightAtCrossing() ? 0 : 1;
}

void Ballpark_WallBounce(int mode) {
  if (!HaveCrossing()) return;
  const ParkCrossing hit = g_Park.lastCrossing;
  float b = Math_HeadingDeg(g_Ball.previousPosition, g_Ball.position);
  float w = mode == PARK_BOUNCE_SQUARE ? (g_Ball.position.x <= 100.0f ? 270.0f : 0.0f) : Ballpark_WallHeading();
  float r = WrapDegrees(2.0f * w - b);
  float angle = WrapDegrees(r - w + 180.0f) - 180.0f;  // [-180, 180)
  if (angle > 90.0f) angle -= 180.0f;
  if (angle < -90.0f) angle += 180.0f;
  float speed = std::hypot(g_Ball.velocity.x, g_Ball.velocity.z);
  float kept = speed - (std::fabs(angle) / 90.0f * 0.6f + 0.35f) * speed;
  if (kept < 0.1f) kept = 0.1f;
  g_Ball.velocity.x = Math_SinT(Radians(r)) * kept;
  g_Ball.velocity.z = Math_CosT(Radians(r)) * kept;
  Vec3& pos = g_Ball.position;
  pos.x = hit.x + g_Clock.frameStep * g_Ball.velocity.x;
  pos.z = hit.z + g_Clock.frameStep * g_Ball.velocity.z;

  // Back inside, square off the wall; bounded, as the walls are data.
  float in = Radians(w - 90.0f);
  float stepX = PARK_BOUNCE_STEP * Math_SinT(in);
  float stepZ = PARK_BOUNCE_STEP * Math_CosT(in);
  for (int steps = 0;; ++steps) {
    if (Ballpark_WallCross(pos.x, pos.y, pos.z) != 0) return;
    if (g_Park.lastCrossing.v1 != hit.v1 || g_Park.lastCrossing.v2 != hit.v2) return;
    if (steps == PARK_BOUNCE_MAX_STEPS) break;
    float fromX = steps == 0 ? hit.x : pos.x;
    float fromZ = steps == 0 ? hit.z : pos.z;
    pos.x = fromX + stepX;
    pos.z = fromZ + stepZ;
  }
  // Still outside after 100 ft: the ball goes back to where it was before
  // it reached the wall, or to home plate when even that is outside.
  Debug_Print("Ballpark: wall bounce could not bring the ball back inside\n");
  Vec3 prev = g_Ball.previousPosition;
  if (Ballpark_WallIntersect(prev.x, prev.y, prev.z) == 1) {
    pos.x = prev.x;
    pos.z = prev.z;
  } else {
    pos.x = 0.0f;
    pos.z = 0.0f;
  }
}

int Ballpark_PoleCheck() {
  if (g_Ball.phase != BALL_IN_FLIGHT || !HaveCrossing()) return 0;
  const ParkPole* pole = CrossedPole();
  if (pole == nullptr) return 0;
  return BallHeightAtCrossing() > pole->wallHeight ? 1 : 0;
}

namespace {

// The fielders ask for the same few bearings every step; the walls change
// only with the park. A cheap fingerprint of the walls keys the answers, so
// a park put in place by any means never reads another park's distances.
struct FenceCacheEntry {
  float heading;
  float fingerprint;
  float distance;
};
FenceCacheEntry s_FenceCache[16];
int s_FenceCacheNext = 0;

}  // namespace

float Ballpark_FenceDistance(float heading) {
  float fingerprint = g_Park.wallFingerprint;
  for (const FenceCacheEntry& e : s_FenceCache)
    if (e.heading == heading && e.fingerprint == fingerprint && e.distance > 0.0f) return e.distance;
  Vec3 point = {0.0f, 0.0f, 0.0f};
  Ballpark_FencePoint(heading, &point);
  float d = std::hypot(point.x, point.z);
  s_FenceCache[s_FenceCacheNext] = FenceCacheEntry{heading, fingerprint, d};
  s_FenceCacheNext = (s_FenceCacheNext + 1) % 16;
  return d;
}

void Ballpark_FencePoint(float heading, Vec3* out) {
  if (out == nullptr) return;
  float r = Radians(heading);
  float px = kProbeDistance * Math_SinT(r);
  float pz = kProbeDistance * Math_CosT(r);
  // The in-flight test looks at foul ground along lines that come in from
  // fair ground toward the tested point, made for a ball near the walls:
  // from a probe this far out they meet nothing, and the stands along the
  // lines would read as no wall at all. There the wall is the first one the
  // bearing meets from home plate. No wall anywhere along the bearing (a
  // park without walls): the probe itself.
  if (Ballpark_WallCross(px, 0.0f, pz) != 0) {
    if (NearestWallFromHome(px, pz, out)) return;
    *out = {px, 0.0f, pz};
    return;
  }
  const ParkPole* pole = CrossedPole();
  float height = pole != nullptr ? pole->wallHeight : WallHeightAtCrossing();
  *out = {g_Park.lastCrossing.x, height, g_Park.lastCrossing.z};
}

float Ballpark_WallHeading() {
  if (!HaveCrossing()) return 0.0f;
  return Math_HeadingDeg(VertexPoint(g_Park.lastCrossing.v1), VertexPoint(g_Park.lastCrossing.v2));
}
