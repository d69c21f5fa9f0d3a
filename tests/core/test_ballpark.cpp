/*
 * Runs the park table, the wall list checker and the ballpark rules against known values, and the
 * wall tests also against a separate outline geometry. The table and list tests call the ParkTable
 * functions directly; the fixture tests put a stadium index into g_Game, let Ballpark_Setup fill
 * g_Park and the park record, and then ask about walls, ball, crowd or wind. These are shared
 * globals, so set-up order matters: a park comes first, and Ballpark_WallCross comes before the
 * questions about the wall that was hit. In the wall tests 1 means inside or not over, and 0 means
 * outside or cleared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/game_reset.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/park_table.h"
#include "core/random.h"
#include "core/tuning.h"
#include "platform/debug.h"

namespace {

// The user pointer is the fixture's trace_ string. Text is appended, so messages pile up until a
// test clears the string, and a search can find any earlier message.
void CollectTrace(const char* text, void* user) { static_cast<std::string*>(user)->append(text); }

// Every test gets a fresh park state and puts back what it changed in the
// shared records.
class BallparkTest : public ::testing::Test {
 protected:
  // The game record has to be allocated before the lines that write through g_Game. If the
  // allocation fails, the assertion ends SetUp and gtest skips the test body but still calls
  // TearDown.
  void SetUp() override {
    Math_InitTrigTables();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    GameReset_All();
    // Copied after the reset, so what TearDown puts back is the park state as the reset left it.
    savedPark_ = g_Park;
    savedSeed_ = Random_GetSeed(RANDOM_GAME);
    // A fixed seed makes the random skies, winds and crowds the same on each run.
    Random_SetSeed(RANDOM_GAME, 4711);
    g_Tuning[0].parkEffects = 0.0f;
    g_Game->windOption = 0;
    g_Game->playoffGame = 0;
    // Teams 0 and 1 both have an entry in the attendance table, so a plain set-up takes the
    // ordinary attendance path and not the one for outside teams.
    g_Game->teams[0].teamIndex = 0;
    g_Game->teams[1].teamIndex = 1;
    std::memset(&g_Ball, 0, sizeof(g_Ball));
    g_Clock.frameStep = 1.0f / 30.0f;
    Debug_SetSink(CollectTrace, &trace_);
  }
  void TearDown() override {
    // The sink goes first: trace_ dies with the fixture, and a message sent later would be written
    // through a dangling pointer.
    Debug_SetSink(nullptr, nullptr);
    Game_FreeRecord();
    GameReset_All();
    g_Park = savedPark_;
    Random_SetSeed(RANDOM_GAME, savedSeed_);
  }

  // Ballpark_Setup takes the park from the index in the record and may rewrite it: an unknown
  // index comes back as 0.
  static void SetUpPark(int index) {
    g_Game->park.stadiumIndex = index;
    Ballpark_Setup(g_Game);
  }

  // The ground point on the wall along a heading (from the table trig, as
  // the game computes it).
  static Vec3 WallPoint(float heading) {
    Vec3 p = {};
    Ballpark_FencePoint(heading, &p);
    return p;
  }

  // Puts the ball on a straight step through a point along a heading.
  static void BallThrough(Vec3 at, float heading, float before, float after, float y0, float y1, float speed) {
    // Heading 0 points along +z, the right-field line, and 90 along +x, the left-field line. The
    // ball starts "before" feet short of the point and ends "after" feet past it: at heading 90
    // with 2 and 1.5, x runs from at.x - 2 to at.x + 1.5. The height of the point itself is not
    // used; y0 and y1 give the ball's heights, and the velocity is level.
    float r = heading / MATH_DEG_PER_RAD;
    float dx = std::sin(r), dz = std::cos(r);
    g_Ball.previousPosition = {at.x - dx * before, y0, at.z - dz * before};
    g_Ball.position = {at.x + dx * after, y1, at.z + dz * after};
    g_Ball.velocity = {dx * speed, 0.0f, dz * speed};
  }

  BallparkGeometry savedPark_ = {};
  int32_t savedSeed_ = 1;
  std::string trace_;
};

// --- reference geometry, independent of the wall tests -------------------

struct RefPoint {
  // Double precision keeps the reference answers from sharing the rounding of the float code under
  // test.
  double x, z;
};

// The wall list is closed, its last vertex lying on the first, so users of this outline walk
// neighbouring pairs and need no step from the end back to the start.
std::vector<RefPoint> ParkPolygon() {
  std::vector<RefPoint> poly;
  for (int i = 0; i < g_Park.vertexCount; ++i) poly.push_back({g_Park.vertices[i].x, g_Park.vertices[i].z});
  return poly;
}

// Even-odd test: counts the walls that a line from the point toward +x meets. An odd count means
// inside.
bool RefInside(const std::vector<RefPoint>& poly, double x, double z) {
  bool in = false;
  for (size_t i = 0; i + 1 < poly.size(); ++i) {
    const RefPoint& a = poly[i];
    const RefPoint& b = poly[i + 1];
    // One end must lie strictly above z and the other not. A vertex exactly at z is therefore
    // counted for one of its two segments when the wall passes through, and a segment of constant
    // z is skipped, which keeps the division below from dividing by zero.
    if ((a.z > z) != (b.z > z)) {
      double xi = a.x + (z - a.z) * (b.x - a.x) / (b.z - a.z);
      if (xi > x) in = !in;
    }
  }
  return in;
}

// Projects p onto the segment and clamps to its ends, so the nearest point never leaves the
// segment. With a (0,0), b (10,0) and p (13,4), t is 1.3, clamped to 1; along becomes 10 and the
// distance is 5. A segment of no length gives the distance to a.
double SegmentDistance(RefPoint p, RefPoint a, RefPoint b, double* along = nullptr) {
  double ex = b.x - a.x, ez = b.z - a.z;
  double lengthSq = ex * ex + ez * ez;
  double t = lengthSq > 0.0 ? ((p.x - a.x) * ex + (p.z - a.z) * ez) / lengthSq : 0.0;
  t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
  if (along != nullptr) *along = t * std::sqrt(lengthSq);
  return std::hypot(p.x - a.x - t * ex, p.z - a.z - t * ez);
}

// The distance has no sign: it is the same on both sides of a wall, so callers that care about the
// side ask RefInside as well.
double WallDistance(const std::vector<RefPoint>& poly, double x, double z) {
  double best = 1e18;
  for (size_t i = 0; i + 1 < poly.size(); ++i) best = std::fmin(best, SegmentDistance({x, z}, poly[i], poly[i + 1]));
  return best;
}

// The index of the left-field pole's base vertex (the first pole).
int LeftPoleVertex() { return g_Park.poles[0].vertex; }

// Turns a field point into the frame of the wall lists, whose axes are the diagonals of the field.
// The left-line point (330, 0) becomes (-330, 330) and the right-line point (0, 320) becomes (320,
// 320), both times the scale.
WallVertex FieldVertex(float x, float z, float height, float flag = 0.0f) {
  return {(z - x) * PARK_FRAME_SCALE, height, (x + z) * PARK_FRAME_SCALE, flag};
}

// A plain park of straight walls: a long third-base side wall from
// (40, -40) to (330, -40).
std::vector<WallVertex> SquarePark() {
  // The loop starts on the right-field line, goes down the first-base side, behind home plate, out
  // along third base and back through the outfield. Tests edit it by index: 0 and 7 are the same
  // point, 2 lies behind the plate, 3 and 4 are the ends of the long side wall, and 8 is the end
  // marker, which is no vertex.
  return {FieldVertex(0, 320, 10),  FieldVertex(-40, 40, 10),  FieldVertex(-40, -40, 10),
          FieldVertex(40, -40, 10), FieldVertex(330, -40, 10), FieldVertex(330, 0, 10),
          FieldVertex(230, 230, 10), FieldVertex(0, 320, 10),  {0.0f, WALL_END_HEIGHT, 0.0f, 0.0f}};
}

// --- the table -------------------------------------------------------------

TEST(ParkTableTest, RecordsCarryTheLeagueValues) {
  // The rows follow the field order. The skies mask has one bit per sky: 0x28 is bits 3 and 5, so
  // park 23 allows skies 3 and 5, and 0x00 for park 9 allows none.
  struct Case {
    int park, infield, outfield, roof, word0, capacity;
    float hits, homeRuns, errors;
    int skies;  // bit k: sky k allowed
  } cases[] = {
      {0, 2, 2, 0, 1, 48262, 0.96f, 1.03f, 0.97f, 0x07},  {1, 2, 2, 0, 0, 34218, 1.05f, 0.97f, 1.06f, 0x7F},
      {2, 2, 2, 0, 1, 57545, 1.00f, 0.95f, 0.79f, 0x0C},  {3, 0, 0, 1, 0, 50516, 0.98f, 0.92f, 0.94f, 0x7F},
      {9, 0, 0, 1, 0, 55883, 1.02f, 0.94f, 1.01f, 0x00},  {18, 0, 0, 0, 0, 62382, 1.02f, 0.99f, 0.91f, 0x7F},
      {23, 0, 0, 0, 0, 47971, 1.01f, 1.04f, 1.05f, 0x28}, {24, 2, 2, 0, 0, 49676, 0.99f, 1.01f, 0.94f, 0x78},
      {25, 2, 2, 1, 0, 48569, 1.05f, 0.91f, 0.92f, 0x7F}, {26, 2, 2, 0, 0, 50200, 1.24f, 1.40f, 1.13f, 0x50},
      {27, 2, 2, 0, 1, 56000, 0.93f, 0.85f, 1.03f, 0x60}, {28, 2, 2, 0, 0, 67544, 0.94f, 1.04f, 0.94f, 0x7F},
      {34, 2, 2, 0, 1, 4000, 1.00f, 1.00f, 1.00f, 0x7F},  {37, 2, 2, 0, 1, 11500, 1.00f, 1.00f, 1.00f, 0x7F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.park);
    const ParkRecord* p = ParkTable_Get(c.park);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->infieldSurface, c.infield);
    EXPECT_EQ(p->outfieldSurface, c.outfield);
    EXPECT_EQ(p->roof, c.roof);
    EXPECT_EQ(p->parkWords[0], c.word0);
    EXPECT_EQ(p->parkWords[1], 0);
    EXPECT_EQ(p->capacity, c.capacity);
    EXPECT_FLOAT_EQ(p->factors[PARK_FACTOR_HITS], c.hits);
    EXPECT_FLOAT_EQ(p->factors[PARK_FACTOR_HOME_RUNS], c.homeRuns);
    EXPECT_FLOAT_EQ(p->factors[PARK_FACTOR_ERRORS], c.errors);
    int skies = 0;
    // Folds the row of sky entries into a mask; a nonzero entry of whatever value counts as
    // allowed.
    for (int k = 0; k < PARK_SKY_COUNT; ++k) skies |= (g_ParkSkies[c.park][k] != 0) << k;
    EXPECT_EQ(skies, c.skies);
  }
  EXPECT_EQ(ParkTable_Get(-1), nullptr);
  EXPECT_EQ(ParkTable_Get(STADIUM_COUNT), nullptr);
}

TEST(ParkTableTest, OnlyParks34And37ShareAWallList) {
  // The set holds addresses, not contents. One fewer address than parks, together with 34 and 37
  // being equal, proves that no other pair shares a list.
  std::set<const WallVertex*> lists;
  for (int i = 0; i < STADIUM_COUNT; ++i) lists.insert(g_ParkTable[i].wallList);
  EXPECT_EQ(lists.size(), static_cast<size_t>(STADIUM_COUNT - 1));
  EXPECT_EQ(g_ParkTable[34].wallList, g_ParkTable[37].wallList);
}

TEST(ParkTableTest, EveryBuiltInWallListPassesTheCheck) {
  for (int i = 0; i < STADIUM_COUNT; ++i) {
    // Starts at 0, so a check that accepted the list without writing the count would fail the
    // minimum below.
    int count = 0;
    EXPECT_EQ(ParkTable_CheckWallList(g_ParkTable[i].wallList, &count), WALL_LIST_OK) << "park " << i;
    EXPECT_GE(count, WALL_MIN_VERTICES);
    EXPECT_LE(count, WALL_MAX_VERTICES);
  }
}

TEST(ParkTableTest, WallHeightsAreWallsExceptAtThePoles) {
  for (int i = 0; i < STADIUM_COUNT; ++i) {
    SCOPED_TRACE(i);
    const WallVertex* list = g_ParkTable[i].wallList;
    int poles = 0;
    for (int k = 0; list[k].height != WALL_END_HEIGHT; ++k) {
      // Reading the vertex before the pole needs k above 0, which holds because a list that opens
      // with a pole is refused by the wall list check.
      if (list[k].poleFlag == WALL_POLE_FLAG) {
        ++poles;
        EXPECT_GE(list[k].height, 50.0f);                  // a pole stands well above
        EXPECT_GT(list[k].height, list[k - 1].height + 20.0f);  // the wall beside it
        continue;
      }
      // A vertex that follows a pole and repeats its height is still part of the pole, so it is
      // exempt from the 8 to 37 ft limits for walls.
      bool poleTop = k > 0 && list[k].height == list[k - 1].height && list[k - 1].poleFlag == WALL_POLE_FLAG;
      if (!poleTop) {
        EXPECT_GE(list[k].height, 8.0f) << k;
        EXPECT_LE(list[k].height, 37.0f) << k;
      }
    }
    EXPECT_EQ(poles, 2);
  }
}

TEST(ParkTableTest, AttendanceTableStaysInItsRangeAndUnderTheHomeCapacity) {
  int32_t low = 1 << 30, high = 0;
  for (int v = 0; v < PARK_ATTENDANCE_TEAMS; ++v) {
    for (int h = 0; h < PARK_ATTENDANCE_TEAMS; ++h) {
      // The home team is the first argument and the visitors the second. The crowd is held against
      // the capacity of the home team's own park, which has the same index as the team.
      int32_t a = ParkTable_BaseAttendance(h, v);
      low = a < low ? a : low;
      high = a > high ? a : high;
      EXPECT_LE(a, g_ParkTable[h].capacity) << h << " v " << v;
    }
  }
  // The exact extremes guard the whole table: one entry mistyped below 7476 or above 54046 shows
  // up here.
  EXPECT_EQ(low, 7476);
  EXPECT_EQ(high, 54046);
  EXPECT_EQ(ParkTable_BaseAttendance(0, 0), 45534);
  EXPECT_EQ(ParkTable_BaseAttendance(0, 1), 46638);
  EXPECT_EQ(ParkTable_BaseAttendance(0, 2), 48081);
  // A home team of 30 and a visiting team of -1 lie outside the table and give -1, not a crowd.
  EXPECT_EQ(ParkTable_BaseAttendance(30, 0), -1);
  EXPECT_EQ(ParkTable_BaseAttendance(0, -1), -1);
}

// --- wall list checks ---------------------------------------------------------

TEST(WallListCheckTest, BrokenListsAreRefusedWithTheirProblem) {
  ASSERT_EQ(ParkTable_CheckWallList(SquarePark().data(), nullptr), WALL_LIST_OK);
  struct Case {
    const char* what;
    std::vector<WallVertex> list;
    WallListProblem problem;
  };
  std::vector<Case> cases;
  // Hands out a fresh copy of the good park with one edit applied, so no case inherits the damage
  // of another.
  auto edited = [](auto edit) {
    std::vector<WallVertex> l = SquarePark();
    edit(l);
    return l;
  };
  // One entry more than the vertex limit, none of them an end marker: the checker can look at the
  // last place where the end may stand and still be inside the vector.
  cases.push_back({"no end vertex", std::vector<WallVertex>(WALL_MAX_VERTICES + 1, FieldVertex(-40, 40, 10)),
                   WALL_LIST_NO_END});
  // Removes indices 1 to 4, which leaves four vertices and the end marker. The loop is still
  // closed, so the count is what gets refused.
  cases.push_back({"too few", edited([](auto& l) { l.erase(l.begin() + 1, l.begin() + 5); }), WALL_LIST_TOO_FEW});
  // NaN compares false with everything, so a test such as height < 0 alone would let it through.
  cases.push_back({"height not a number", edited([](auto& l) { l[3].height = std::nanf(""); }), WALL_LIST_BAD_VALUE});
  cases.push_back({"negative height", edited([](auto& l) { l[3].height = -1.0f; }), WALL_LIST_BAD_VALUE});
  cases.push_back({"odd pole flag", edited([](auto& l) { l[3].poleFlag = 0.5f; }), WALL_LIST_BAD_VALUE});
  // (950, 950) lies about 1343 ft from home plate.
  cases.push_back({"beyond reach", edited([](auto& l) { l[6] = FieldVertex(950, 950, 10); }), WALL_LIST_BAD_VALUE});
  cases.push_back({"at home plate", edited([](auto& l) { l[2] = FieldVertex(-1, -1, 10); }), WALL_LIST_BAD_VALUE});
  cases.push_back({"pole first", edited([](auto& l) { l[0].poleFlag = WALL_POLE_FLAG; }), WALL_LIST_POLE_FIRST});
  // Only the first vertex moves, so the loop is also open now. The expected result needs the check
  // for the line to come before the check for closing.
  cases.push_back({"first off the line", edited([](auto& l) { l[0] = FieldVertex(5, 320, 10); }), WALL_LIST_NOT_ON_LINE});
  cases.push_back({"first behind home",
                   edited([](auto& l) {
                     // Both copies of the starting point move, which keeps the loop closed and
                     // leaves the wrong side of home plate as the problem.
                     l[0] = FieldVertex(0, -320, 10);
                     l[7] = l[0];
                   }),
                   WALL_LIST_NOT_ON_LINE});
  cases.push_back({"not closed", edited([](auto& l) { l[7] = FieldVertex(0, 310, 10); }), WALL_LIST_NOT_CLOSED});
  // The end marker stays in place. The first and last vertices are the same point, so the reversed
  // list still starts on the line and still closes; only its direction is wrong.
  cases.push_back({"wrong way round", edited([](auto& l) { std::reverse(l.begin(), l.end() - 1); }),
                   WALL_LIST_NOT_AROUND});
  // A kink in the third-base wall that doubles back across itself; the loop
  // still goes once around home plate.
  cases.push_back({"self crossing",
                   edited([](auto& l) {
                     // The way back from (190, -60) to (330, -40) cuts the piece from (200, -40)
                     // to (220, -80) near (208.7, -57.3).
                     l.insert(l.begin() + 4, {FieldVertex(200, -40, 10), FieldVertex(220, -80, 10),
                                              FieldVertex(190, -60, 10)});
                   }),
                   WALL_LIST_SELF_CROSSING});
  for (const Case& c : cases) EXPECT_EQ(ParkTable_CheckWallList(c.list.data(), nullptr), c.problem) << c.what;
  // Both arguments may be null: a null list is reported as missing, and a null count is accepted.
  EXPECT_EQ(ParkTable_CheckWallList(nullptr, nullptr), WALL_LIST_MISSING);
}

TEST(WallListCheckTest, SixPolesAreAllowedSevenAreNot) {
  std::vector<WallVertex> l = SquarePark();
  // Points along the long third-base wall, each one a pole.
  std::vector<WallVertex> extra;
  // The poles stand at x 60, 90 and so on up to 240, all between the wall's ends at 40 and 330, so
  // the outline does not change. The list of six leaves out the last one.
  for (int i = 0; i < 7; ++i) extra.push_back(FieldVertex(60.0f + 30.0f * i, -40, 10, WALL_POLE_FLAG));
  std::vector<WallVertex> seven = l;
  seven.insert(seven.begin() + 4, extra.begin(), extra.end());
  std::vector<WallVertex> six = l;
  six.insert(six.begin() + 4, extra.begin(), extra.end() - 1);
  EXPECT_EQ(ParkTable_CheckWallList(six.data(), nullptr), WALL_LIST_OK);
  EXPECT_EQ(ParkTable_CheckWallList(seven.data(), nullptr), WALL_LIST_TOO_MANY_POLES);
}

TEST(WallListCheckTest, SixtyFourVerticesFitSixtyFiveDoNot) {
  // Builds a valid park with exactly the asked number of vertices, the end marker not counted:
  // four at the start, three at the end and the rest in between. For 64 that is 57 points from x
  // 45 to 269, and for 65 one more at 273, still short of the corner at 330.
  auto listOf = [](int count) {
    std::vector<WallVertex> l = {FieldVertex(0, 320, 10), FieldVertex(-40, 40, 10), FieldVertex(-40, -40, 10),
                                 FieldVertex(40, -40, 10)};
    int along = count - 7;  // the rest on the third-base wall
    for (int i = 0; i < along; ++i) l.push_back(FieldVertex(45.0f + 4.0f * i, -40, 10));
    l.push_back(FieldVertex(330, 0, 10));
    l.push_back(FieldVertex(230, 230, 10));
    l.push_back(FieldVertex(0, 320, 10));
    l.push_back({0.0f, WALL_END_HEIGHT, 0.0f, 0.0f});
    return l;
  };
  int count = 0;
  EXPECT_EQ(ParkTable_CheckWallList(listOf(64).data(), &count), WALL_LIST_OK);
  EXPECT_EQ(count, 64);
  // With 65 vertices the end marker stands beyond the last place the checker looks, so the list
  // counts as having no end. The count, 64 from the call before, must go back to 0.
  EXPECT_EQ(ParkTable_CheckWallList(listOf(65).data(), &count), WALL_LIST_NO_END);
  EXPECT_EQ(count, 0);
}

TEST_F(BallparkTest, RefusedListLeavesAParkWithoutWalls) {
  std::vector<WallVertex> bad = SquarePark();
  bad[7] = FieldVertex(0, 300, 10);  // not closed
  EXPECT_EQ(Ballpark_BuildWalls(bad.data()), 0);
  EXPECT_NE(trace_.find("wall list refused"), std::string::npos);
  EXPECT_EQ(g_Park.segmentCount, 0);
  for (const ParkQuadrant& q : g_Park.quadrants) {
    EXPECT_EQ(q.firstSegment, -1);
    EXPECT_EQ(q.count, -1);
  }
  // Without walls the park answers like an endless field: points far out or far behind the plate
  // are inside, the fence is 1000 ft away, no ball is over a wall and no pole is struck.
  EXPECT_EQ(Ballpark_WallIntersect(0, 0, 5000), 1);
  EXPECT_EQ(Ballpark_WallCross(-800, 0, -800), 1);
  EXPECT_FLOAT_EQ(Ballpark_FenceDistance(45.0f), 1000.0f);
  EXPECT_EQ(Ballpark_BallOverWall(nullptr), 1);
  EXPECT_EQ(Ballpark_PoleCheck(), 0);
}

// --- set-up --------------------------------------------------------------------

TEST_F(BallparkTest, SetupCopiesTheRecordIntoTheGame) {
  SetUpPark(23);
  const StadiumRecord& p = g_Game->park;
  EXPECT_EQ(p.stadiumIndex, 23);
  EXPECT_EQ(p.infieldSurface, 0);
  EXPECT_EQ(p.outfieldSurface, 0);
  EXPECT_EQ(p.roof, 0);
  EXPECT_EQ(p.capacity, 47971);
  EXPECT_FLOAT_EQ(p.hitsFactor, 1.01f);
  EXPECT_FLOAT_EQ(p.doublesFactor, 1.14f);
  EXPECT_FLOAT_EQ(p.triplesFactor, 1.27f);
  EXPECT_FLOAT_EQ(p.homeRunsFactor, 1.04f);
  EXPECT_FLOAT_EQ(p.walksFactor, 1.04f);
  EXPECT_FLOAT_EQ(p.strikeoutsFactor, 1.05f);
  // The error factor lives in the game record, while the other factors are in the park record.
  EXPECT_FLOAT_EQ(g_Game->errorFactor, 1.05f);
  EXPECT_GT(p.attendance, 0);
  EXPECT_FLOAT_EQ(p.fillRatio, static_cast<float>(p.attendance) / 47971.0f);
  // Park 23 has zeros in these fields, which an untouched record could show too. Park 2 has 1 and
  // 2 there, so these two checks prove the copying.
  SetUpPark(2);
  EXPECT_EQ(g_Game->park.parkWords[0], 1);
  EXPECT_EQ(g_Game->park.infieldSurface, 2);
}

// Setting 1 borrows the factors of park 26 (home runs 1.40), 2 makes them all 1, 3 borrows those
// of park 27 (home runs 0.85), and 0 and 4 keep the park's own. Park 5 is none of the borrowed
// parks, so a mix-up would show.
TEST_F(BallparkTest, ParkEffectsSettingChoosesTheFactors) {
  struct Case {
    float effects;
    int from;  // park whose factors apply, -1 neutral
  } cases[] = {{0.0f, 5}, {1.0f, 26}, {2.0f, -1}, {3.0f, 27}, {4.0f, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.effects);
    g_Tuning[0].parkEffects = c.effects;
    SetUpPark(5);
    const StadiumRecord& p = g_Game->park;
    const float* want = c.from >= 0 ? g_ParkTable[c.from].factors : nullptr;
    auto expect = [&](float got, int k) { EXPECT_FLOAT_EQ(got, want != nullptr ? want[k] : 1.0f) << k; };
    expect(p.hitsFactor, PARK_FACTOR_HITS);
    expect(p.doublesFactor, PARK_FACTOR_DOUBLES);
    expect(p.triplesFactor, PARK_FACTOR_TRIPLES);
    expect(p.homeRunsFactor, PARK_FACTOR_HOME_RUNS);
    expect(p.walksFactor, PARK_FACTOR_WALKS);
    expect(p.strikeoutsFactor, PARK_FACTOR_STRIKEOUTS);
    expect(g_Game->errorFactor, PARK_FACTOR_ERRORS);
  }
}

TEST_F(BallparkTest, SkyIsOneOfTheAllowedOrNone) {
  struct Case {
    int park;
    std::set<int> allowed;
  } cases[] = {{8, {0, 2}}, {23, {3, 5}}, {24, {3, 4, 5, 6}}, {1, {0, 1, 2, 3, 4, 5, 6}}, {9, {-1}}, {12, {-1}}};
  for (const Case& c : cases) {
    std::set<int> seen;
    // The 200 set-ups must produce the allowed set exactly: a forbidden sky fails the test, and so
    // does an allowed one that never comes up. A park with no allowed sky gets -1.
    for (int i = 0; i < 200; ++i) {
      SetUpPark(c.park);
      seen.insert(g_Game->park.sky);
    }
    EXPECT_EQ(seen, c.allowed) << "park " << c.park;
  }
}

TEST_F(BallparkTest, UnknownStadiumIndexSetsUpParkZero) {
  // The index in the record is rewritten to 0 as well, so later code that reads it agrees with the
  // walls that were built. 48262 is the capacity of park 0.
  SetUpPark(99);
  EXPECT_EQ(g_Game->park.stadiumIndex, 0);
  EXPECT_EQ(g_Game->park.capacity, 48262);
  EXPECT_EQ(g_Park.vertexCount, 29);
  SetUpPark(-3);
  EXPECT_EQ(g_Game->park.stadiumIndex, 0);
}

TEST_F(BallparkTest, ParkZeroHasItsDocumentedShape) {
  SetUpPark(0);
  ASSERT_EQ(g_Park.vertexCount, 29);
  const ParkVertex& first = g_Park.vertices[0];
  EXPECT_EQ(first.x, 0.0f);
  EXPECT_NEAR(first.z, 325.3f, 0.05f);
  EXPECT_FLOAT_EQ(first.height, 35.0f);
  // The first and last vertices are the same place but carry headings 360 and 0, because the list
  // runs round with falling headings. The corners of SquarePark, for example, lie at 360, 315,
  // 225, 135, about 97, 90, 45 and 0.
  EXPECT_FLOAT_EQ(first.heading, 360.0f);
  EXPECT_EQ(g_Park.vertices[28].x, 0.0f);
  EXPECT_FLOAT_EQ(g_Park.vertices[28].heading, 0.0f);
  EXPECT_FLOAT_EQ(g_Park.vertices[1].height, 10.7f);  // first-base stands
  ASSERT_EQ(g_Park.poleCount, 2);
  const ParkVertex& left = g_Park.vertices[g_Park.poles[0].vertex];
  EXPECT_NEAR(left.x, 339.4f, 0.05f);
  EXPECT_NEAR(left.z, 0.0f, 0.05f);
  EXPECT_FLOAT_EQ(left.height, 75.0f);
  // The pole vertex is 75 ft high; wallHeight keeps the height of the ordinary wall beside it,
  // which decides whether a ball met the wall or the pole.
  EXPECT_FLOAT_EQ(g_Park.poles[0].wallHeight, 10.7f);
  EXPECT_FLOAT_EQ(g_Park.poles[1].wallHeight, 35.0f);
  EXPECT_FLOAT_EQ(g_Park.vertices[g_Park.poles[1].vertex].height, 75.0f);
  EXPECT_FLOAT_EQ(g_Park.firstBaseDugout[0].x, -52.1f);
  EXPECT_FLOAT_EQ(g_Park.firstBaseDugout[0].z, 95.2f);
  EXPECT_FLOAT_EQ(g_Park.firstBaseDugout[8].x, -44.3f);
  EXPECT_FLOAT_EQ(g_Park.firstBaseDugout[8].z, 130.2f);
  // Point 4 lies halfway between points 0 and 8: x 93.4 and 130.8 give 112.1.
  EXPECT_NEAR(g_Park.thirdBaseDugout[4].x, (93.4f + 130.8f) / 2.0f, 1e-4f);
  EXPECT_FLOAT_EQ(g_Park.thirdBaseDugout[8].z, -43.5f);
}

// --- the parks' shapes ----------------------------------------------------------

TEST_F(BallparkTest, EveryParkHasItsLinesAndCentreInTheLeagueLimits) {
  for (int i = 0; i < STADIUM_COUNT; ++i) {
    SCOPED_TRACE(i);
    SetUpPark(i);
    float right = Ballpark_FenceDistance(0.0f);
    float left = Ballpark_FenceDistance(90.0f);
    float centre = Ballpark_FenceDistance(45.0f);
    EXPECT_GE(right, 305.0f);
    EXPECT_LE(right, 355.0f);
    EXPECT_GE(left, 305.0f);
    EXPECT_LE(left, 355.0f);
    EXPECT_GE(centre, 390.0f);
    EXPECT_LE(centre, 435.0f);
  }
}

TEST_F(BallparkTest, DugoutsAreInsideTheWallsInFoulTerritory) {
  for (int i = 0; i < STADIUM_COUNT; ++i) {
    SCOPED_TRACE(i);
    SetUpPark(i);
    std::vector<RefPoint> poly = ParkPolygon();
    for (const ParkPoint* line : {g_Park.firstBaseDugout, g_Park.thirdBaseDugout}) {
      for (int k = 0; k < PARK_DUGOUT_POINTS; ++k) {
        EXPECT_EQ(Ballpark_IsFair(line[k].x, 0, line[k].z), 0) << k;
        EXPECT_EQ(Ballpark_WallIntersect(line[k].x, 0, line[k].z), 1) << k;
        // The distance alone would also pass for a point outside the park, so the check above for
        // being inside is needed with it.
        EXPECT_GT(WallDistance(poly, line[k].x, line[k].z), 3.0) << k;
      }
    }
  }
}

// A point's answer from both wall tests against an even-odd test of the
// park's outline, for every park, over a polar grid that skips the 3 ft next
// to a wall (the crossings are placed half a foot off). The ground test must
// hold everywhere. The in-flight test catches a ball as it crosses, so it is
// held to points up to 25 ft beyond a wall, except past the right-field pole
// on the foul side, beyond the closing segment, where its side lines cannot
// reach (the ground test still finds such a ball outside, and it is foul).
TEST_F(BallparkTest, WallTestsAgreeWithTheOutlineInEveryPark) {
  for (int i = 0; i < STADIUM_COUNT; ++i) {
    SCOPED_TRACE(i);
    SetUpPark(i);
    std::vector<RefPoint> poly = ParkPolygon();
    // Vertex 0 lies on the right-field line, where x is 0, so its z is the distance from home
    // plate to the right-field pole.
    double rightPole = g_Park.vertices[0].z;
    int groundWrong = 0, flightWrong = 0, checked = 0;
    for (double h = 0.0; h < 360.0; h += 1.1) {
      for (double d = 4.0; d < 600.0; d += 3.7) {
        // Uses the library trig in double with its own degree factor, so an error in the game's
        // trig tables cannot cancel out of the comparison.
        double x = d * std::sin(h / 57.29577951308232), z = d * std::cos(h / 57.29577951308232);
        double near = WallDistance(poly, x, z);
        if (near < 3.0) continue;
        ++checked;
        bool inside = RefInside(poly, x, z);
        float fx = static_cast<float>(x), fz = static_cast<float>(z);
        groundWrong += Ballpark_WallIntersect(fx, 0, fz) != (inside ? 1 : 0);
        bool pastRightPole = x < 0.0 && x + z > rightPole + 2.0;
        if (inside || (near < 25.0 && !pastRightPole)) flightWrong += Ballpark_WallCross(fx, 0, fz) != (inside ? 1 : 0);
      }
    }
    // The grid has 328 headings by 162 distances, about 53000 points before the skips. This floor
    // catches an outline so wrong that nearly all points are skipped.
    EXPECT_GT(checked, 20000);
    EXPECT_EQ(groundWrong, 0);
    EXPECT_EQ(flightWrong, 0);
  }
  // The trace is not cleared between parks, so this one search covers them all. The text has to
  // match the message letter for letter.
  EXPECT_EQ(trace_.find("TO MANY HITS"), std::string::npos);
}

// A ray from home plate straight through a wall vertex meets two segments
// at their shared end; it must still count as one wall.
TEST_F(BallparkTest, PointsStraightPastAVertexAreOutside) {
  for (int i = 0; i < STADIUM_COUNT; ++i) {
    SCOPED_TRACE(i);
    SetUpPark(i);
    for (int k = 0; k < g_Park.vertexCount; ++k) {
      const ParkVertex& v = g_Park.vertices[k];
      float d = std::hypot(v.x, v.z);
      // Scales the vertex outward along its ray, to 1000 ft and to 10 ft past the wall. For a
      // vertex at 400 ft the factors are 2.5 and 1.025.
      for (float scale : {1000.0f / d, (d + 10.0f) / d}) {
        float x = v.x * scale, z = v.z * scale;
        EXPECT_EQ(Ballpark_WallIntersect(x, 0, z), 0) << "vertex " << k << " at " << x << "," << z;
      }
      // The in-flight test, for a ball just past the wall.
      float out = (d + 10.0f) / d;
      // The same area is left out as in the outline test: foul side of the right-field line and
      // beyond the diagonal through the pole.
      bool pastRightPole = v.x * out < 0.0f && (v.x + v.z) * out > g_Park.vertices[0].z + 2.0f;
      if (!pastRightPole) {
        EXPECT_EQ(Ballpark_WallCross(v.x * out, 0, v.z * out), 0) << "vertex " << k;
      }
      float in = (d - 10.0f) / d;
      EXPECT_EQ(Ballpark_WallIntersect(v.x * in, 0, v.z * in), 1) << "vertex " << k;
      EXPECT_EQ(Ballpark_WallCross(v.x * in, 0, v.z * in), 1) << "vertex " << k;
    }
  }
}

TEST_F(BallparkTest, HomePlateAndFairTerritory) {
  SetUpPark(7);
  EXPECT_EQ(Ballpark_WallIntersect(0, 0, 0), 1);
  EXPECT_EQ(Ballpark_WallCross(0, 0, 0), 1);
  // The lines belong to fair ground: x or z of exactly 0 is fair, and -0.01 is already foul. Home
  // plate itself is fair.
  struct Case {
    float x, z;
    int fair;
  } cases[] = {{0, 0, 1},    {10, 0, 1},   {0, 10, 1},     {200, 200, 1}, {-0.01f, 50, 0},
               {50, -0.01f, 0}, {-5, -5, 0}, {-40, 120, 0}, {120, -40, 0}};
  for (const Case& c : cases) EXPECT_EQ(Ballpark_IsFair(c.x, 3.0f, c.z), c.fair) << c.x << "," << c.z;
  // Foul ground inside the walls is inside but not fair.
  EXPECT_EQ(Ballpark_WallIntersect(-20, 0, 150), 1);
  EXPECT_EQ(Ballpark_IsFair(-20, 0, 150), 0);
}

TEST_F(BallparkTest, ClosingSegmentIsFoundFromBothSidesOfTheLine) {
  SetUpPark(0);
  int n = g_Park.vertexCount;
  struct Case {
    float x, z;
  } beyond[] = {{1.0f, 327.5f}, {-0.3f, 326.5f}};
  for (const Case& c : beyond) {
    // Reset to no vertices, so the indices checked below must come from this call and not from the
    // previous case.
    g_Park.lastCrossing = {0, 0, -1, -1};
    EXPECT_EQ(Ballpark_WallCross(c.x, 0, c.z), 0) << c.x;
    EXPECT_EQ(g_Park.lastCrossing.v1, n - 2) << c.x;
    EXPECT_EQ(g_Park.lastCrossing.v2, n - 1) << c.x;
  }
  // The segment list opens with the closing segment filed under the first-base foul quadrant and
  // ends with a fair one. Without the foul entry, a ball at x -0.3, a few inches to the foul side,
  // would have to be found some other way.
  EXPECT_EQ(g_Park.segments[0].v1, n - 2);
  EXPECT_EQ(g_Park.segments[0].quadrants, PARK_QUAD_FIRST_FOUL);
  EXPECT_EQ(g_Park.segments[g_Park.segmentCount - 1].quadrants, PARK_QUAD_FAIR);
}

// Along the outfield from the left-field pole to the right-field pole, the
// fence point of a growing heading moves back toward left field and never
// jumps to another part of the wall.
TEST_F(BallparkTest, FencePointMovesSteadilyAlongTheWall) {
  for (int i = 0; i < STADIUM_COUNT; ++i) {
    SCOPED_TRACE(i);
    SetUpPark(i);
    std::vector<RefPoint> poly = ParkPolygon();
    int from = LeftPoleVertex();
    // start[k] is the length of wall from the left-field pole to vertex k. Adding the distance
    // within a segment turns a fence point into one number that can be compared between headings.
    std::vector<double> start(poly.size(), 0.0);
    for (size_t k = from + 1; k < poly.size(); ++k)
      start[k] = start[k - 1] + std::hypot(poly[k].x - poly[k - 1].x, poly[k].z - poly[k - 1].z);
    double previous = 1e9;
    // Headings grow from the right-field line toward left field, so the length measured from the
    // left-field pole has to shrink.
    for (float h = 0.25f; h < 90.0f; h += 0.25f) {
      Vec3 p = WallPoint(h);
      double best = 1e9, along = 0.0;
      for (size_t k = from; k + 1 < poly.size(); ++k) {
        double t = 0.0;
        double d = SegmentDistance({p.x, p.z}, poly[k], poly[k + 1], &t);
        if (d < best) {
          best = d;
          along = start[k] + t;
        }
      }
      // One foot of slack here and in the next check absorbs float and trig table rounding; a jump
      // to another part of the wall is far larger.
      EXPECT_LT(best, 1.0) << h;
      EXPECT_LE(along, previous + 1.0) << h;
      previous = along;
    }
  }
}

// In foul ground and behind the plate the fence point is the first wall the
// bearing meets from home plate, the stands along the lines or the
// backstop, as in fair ground: never a point far past every wall.
TEST_F(BallparkTest, FencePointInFoulGroundIsTheFirstWallFromHome) {
  for (int i = 0; i < STADIUM_COUNT; ++i) {
    SCOPED_TRACE(i);
    SetUpPark(i);
    std::vector<RefPoint> poly = ParkPolygon();
    int wrong = 0;
    for (float h = 90.5f; h < 360.0f; h += 1.3f) {
      Vec3 p = WallPoint(h);
      double d = std::hypot(p.x, p.z);
      double sx = p.x / d, sz = p.z / d;
      bool onWall = WallDistance(poly, p.x, p.z) < 1.0;
      // Three feet short must be inside and three feet past must be outside. With the point lying
      // on a wall, this shows that the bearing really leaves the park there.
      bool insideShort = RefInside(poly, sx * (d - 3.0), sz * (d - 3.0));
      bool outsidePast = !RefInside(poly, sx * (d + 3.0), sz * (d + 3.0));
      float asked = Ballpark_FenceDistance(h);
      // The limit of 900 rules out the 1000 ft that stands for no wall. The last term ties
      // Ballpark_FenceDistance to the point from Ballpark_FencePoint, so the two cannot drift
      // apart.
      if (!(d < 900.0 && onWall && insideShort && outsidePast && std::fabs(asked - d) < 0.01)) {
        ++wrong;
        ADD_FAILURE() << "heading " << h << " fence point " << p.x << "," << p.z << " distance " << d;
        // Four failures are enough to show a broken park; the return ends the whole test, later
        // parks included.
        if (wrong > 3) return;
      }
    }
  }
}

TEST_F(BallparkTest, FencePointCarriesTheWallHeight) {
  SetUpPark(0);
  EXPECT_FLOAT_EQ(WallPoint(60.0f).y, 10.7f);   // left-centre
  EXPECT_FLOAT_EQ(WallPoint(28.0f).y, 15.2f);   // right-centre
  EXPECT_FLOAT_EQ(WallPoint(10.0f).y, 35.0f);   // right field
  float between = WallPoint(19.0f).y;           // where the wall rises
  EXPECT_GT(between, 15.2f);
  EXPECT_LT(between, 35.0f);
  // On a pole's piece of wall the height beside the pole counts.
  EXPECT_FLOAT_EQ(WallPoint(0.0f).y, 35.0f);
  EXPECT_FLOAT_EQ(WallPoint(89.9f).y, 10.7f);
}

TEST_F(BallparkTest, WallAheadLooksThreeFeetOn) {
  SetUpPark(0);
  Vec3 w = WallPoint(45.0f);
  Vec3 in = {w.x * 0.995f, 0, w.z * 0.995f};  // two feet inside
  // 0 means that the next three feet reach the wall. Turned round to 225, the same spot looks
  // toward home plate and is clear.
  EXPECT_EQ(Ballpark_WallAhead(in.x, 0, in.z, 45.0f), 0);
  EXPECT_EQ(Ballpark_WallAhead(in.x, 0, in.z, 225.0f), 1);
  // Asked after a clear look, so it must still describe the wall found by the look toward 45. At
  // 315 x falls and z grows, which is the way from left field to right field.
  EXPECT_NEAR(Ballpark_WallHeading(), 315.0f, 20.0f);  // the wall runs from left to right
}

// --- the ball at the wall --------------------------------------------------------

TEST_F(BallparkTest, BallClearsTheWallOnlyAboveIt) {
  // The wall at heading 60 is 10.7 ft high, so 12 clears it and 9 does not. A loose ball after a
  // fielding error meets a wall counted as 1000 ft high, so even 500 ft is not over. A loose ball
  // without an error is judged like one in flight.
  SetUpPark(0);
  Vec3 w = WallPoint(60.0f);
  struct Case {
    float y;
    int phase, error, notOver;
  } cases[] = {{12.0f, BALL_IN_FLIGHT, 0, 0},
               {9.0f, BALL_IN_FLIGHT, 0, 1},
               {500.0f, BALL_LOOSE, BALL_ERROR_FIELDING, 1},
               {12.0f, BALL_LOOSE, BALL_ERROR_NONE, 0}};
  for (const Case& c : cases) {
    g_Ball.phase = c.phase;
    g_Ball.errorKind = c.error;
    BallThrough(w, 60.0f, 2.0f, 2.0f, c.y, c.y, 80.0f);
    // The crossing has to be found first, because Ballpark_BallOverWall takes no position and
    // works on the wall that was crossed.
    ASSERT_EQ(Ballpark_WallCross(g_Ball.position.x, g_Ball.position.y, g_Ball.position.z), 0);
    float height = 0.0f;
    EXPECT_EQ(Ballpark_BallOverWall(&height), c.notOver) << c.y;
    EXPECT_FLOAT_EQ(height, c.error != 0 && c.phase == BALL_LOOSE ? 1000.0f : 10.7f);
  }
  // The ball's height at the crossing is taken between its two positions.
  g_Ball.phase = BALL_IN_FLIGHT;
  g_Ball.errorKind = 0;
  // Equal distances on both sides put the crossing halfway: 14 and 6 give 10, below the 10.7 ft
  // wall although the ball started above it.
  BallThrough(w, 60.0f, 4.0f, 4.0f, 14.0f, 6.0f, 80.0f);  // about 10 ft at the wall
  ASSERT_EQ(Ballpark_WallCross(g_Ball.position.x, 0, g_Ball.position.z), 0);
  EXPECT_EQ(Ballpark_BallOverWall(nullptr), 1);
  // 18 and 10 give 14 at the wall, so the ball clears it although its final height is below the
  // top.
  BallThrough(w, 60.0f, 4.0f, 4.0f, 18.0f, 10.0f, 80.0f);  // about 14 ft
  ASSERT_EQ(Ballpark_WallCross(g_Ball.position.x, 0, g_Ball.position.z), 0);
  EXPECT_EQ(Ballpark_BallOverWall(nullptr), 0);
}

TEST_F(BallparkTest, PoleIsStruckAboveTheWallBesideIt) {
  SetUpPark(0);
  // A heading 0.2 degrees off the line at about 339 ft is about 1.2 ft from the left-field pole,
  // and 0.15 degrees at about 325 ft is about 0.9 ft from the right-field one. Both are near
  // enough to strike, provided the ball is higher than the wall beside the pole.
  struct Case {
    float heading, y;
    int phase, struck;
  } cases[] = {
      {89.8f, 30.0f, BALL_IN_FLIGHT, 1},  // left-field pole, above the 10.7 ft wall
      {89.8f, 8.0f, BALL_IN_FLIGHT, 0},   // below the wall beside it
      {89.8f, 30.0f, BALL_LOOSE, 0},      // a loose ball strikes no pole
      {0.15f, 50.0f, BALL_IN_FLIGHT, 1},  // right-field pole, above the 35 ft wall
      {0.15f, 30.0f, BALL_IN_FLIGHT, 0},
      {45.0f, 30.0f, BALL_IN_FLIGHT, 0},  // no pole in centre field
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    Vec3 w = WallPoint(c.heading);
    g_Ball.phase = c.phase;
    BallThrough(w, c.heading, 3.0f, 1.5f, c.y, c.y, 90.0f);
    ASSERT_EQ(Ballpark_WallCross(g_Ball.position.x, c.y, g_Ball.position.z), 0);
    EXPECT_EQ(Ballpark_PoleCheck(), c.struck) << c.y;
    // The pole itself is far higher than the ball: it does not clear it.
    if (c.heading != 45.0f) {
      EXPECT_EQ(Ballpark_BallOverWall(nullptr), 1);
    }
  }
}

TEST_F(BallparkTest, WallBounceKeepsSpeedByTheAngleOfTheHit) {
  SetUpPark(0);
  Vec3 w = WallPoint(50.0f);
  // Steps just past the wall so that Ballpark_WallHeading has a crossing to describe. The heading
  // it gives is the base for the angles below.
  ASSERT_EQ(Ballpark_WallCross(w.x * 1.01f, 0, w.z * 1.01f), 0);
  float wall = Ballpark_WallHeading();
  // The share of speed lost is angle / 90 * 0.6 + 0.35. At 3 degrees that is 0.37, so 63 of 100
  // remain; at 45 it is 0.65, leaving 35; at 90 it is 0.95, leaving 5. A speed of 1 would keep
  // 0.05 and is raised to 0.1.
  struct Case {
    float offFromWall;  // heading of the ball's motion minus the wall's
    float speed, kept;
  } cases[] = {
      {3.0f, 100.0f, 100.0f * (1.0f - (3.0f / 90.0f * 0.6f + 0.35f))},  // glancing: about 63 %
      {45.0f, 100.0f, 100.0f * (1.0f - (45.0f / 90.0f * 0.6f + 0.35f))},
      {90.0f, 100.0f, 5.0f},  // head-on
      {90.0f, 1.0f, 0.1f},    // never below 0.1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offFromWall);
    // The wall runs from left to right, so adding up to 90 degrees turns the motion outward, into
    // the wall.
    float heading = wall + c.offFromWall;
    BallThrough(w, heading, 2.0f, 2.0f, 5.0f, 5.0f, c.speed);
    ASSERT_EQ(Ballpark_WallCross(g_Ball.position.x, 5.0f, g_Ball.position.z), 0);
    Ballpark_WallBounce(PARK_BOUNCE_WALL);
    EXPECT_NEAR(std::hypot(g_Ball.velocity.x, g_Ball.velocity.z), c.kept, c.kept * 0.01f);
    EXPECT_FLOAT_EQ(g_Ball.position.y, 5.0f);
    EXPECT_EQ(Ballpark_WallIntersect(g_Ball.position.x, 0, g_Ball.position.z), 1);
    // Reflected: the ball now moves back into the field.
    float outward = std::sin((wall + 90.0f) / MATH_DEG_PER_RAD) * g_Ball.velocity.x +
                    std::cos((wall + 90.0f) / MATH_DEG_PER_RAD) * g_Ball.velocity.z;
    // The sum is the part of the velocity that points straight out through the wall; below zero
    // means moving away from it.
    EXPECT_LT(outward, 0.0f);
  }
}

// Square bounces push the ball along a fixed axis. Behind home plate that
// axis points away from the field: the push must give up after 100 ft and
// put the ball back where it was before the wall.
TEST_F(BallparkTest, WallBouncePushIsBounded) {
  SetUpPark(0);
  g_Ball.previousPosition = {-10.0f, 3.0f, -35.0f};
  g_Ball.position = {-12.0f, 3.0f, -62.0f};
  g_Ball.velocity = {-2.0f, 0.0f, -50.0f};
  // The crossing is needed before the bounce, and it also proves that the ball starts outside, so
  // there is something to push back.
  ASSERT_EQ(Ballpark_WallCross(-12.0f, 3.0f, -62.0f), 0);
  Ballpark_WallBounce(PARK_BOUNCE_SQUARE);
  EXPECT_NE(trace_.find("could not bring the ball back inside"), std::string::npos);
  EXPECT_FLOAT_EQ(g_Ball.position.x, -10.0f);
  EXPECT_FLOAT_EQ(g_Ball.position.z, -35.0f);
  EXPECT_EQ(Ballpark_WallIntersect(g_Ball.position.x, 0, g_Ball.position.z), 1);

  // A long straight wall: the push runs along it for more than 100 ft.
  std::vector<WallVertex> square = SquarePark();
  // Replaces the walls of park 0 in g_Park. From here on the ball is judged against the square
  // park, whose side wall lies at z -40.
  ASSERT_EQ(Ballpark_BuildWalls(square.data()), 1);
  // Cleared because the message from the bounce behind home plate would satisfy the same search
  // again.
  trace_.clear();
  g_Ball.previousPosition = {250.0f, 3.0f, -30.0f};
  g_Ball.position = {250.0f, 3.0f, -45.0f};
  g_Ball.velocity = {0.0f, 0.0f, -60.0f};
  ASSERT_EQ(Ballpark_WallCross(250.0f, 3.0f, -45.0f), 0);
  Ballpark_WallBounce(PARK_BOUNCE_SQUARE);
  EXPECT_NE(trace_.find("could not bring"), std::string::npos);
  EXPECT_FLOAT_EQ(g_Ball.position.x, 250.0f);
  EXPECT_FLOAT_EQ(g_Ball.position.z, -30.0f);
  // The same hit bounced off the wall itself comes straight back in.
  trace_.clear();
  g_Ball.position = {250.0f, 3.0f, -45.0f};
  ASSERT_EQ(Ballpark_WallCross(250.0f, 3.0f, -45.0f), 0);
  Ballpark_WallBounce(PARK_BOUNCE_WALL);
  EXPECT_EQ(trace_.find("could not bring"), std::string::npos);
  // The bounce must leave the ball inside and moving toward +z, away from the side wall at z -40.
  EXPECT_EQ(Ballpark_WallIntersect(g_Ball.position.x, 0, g_Ball.position.z), 1);
  EXPECT_GT(g_Ball.velocity.z, 0.0f);
}

// --- attendance --------------------------------------------------------------------

TEST_F(BallparkTest, AttendanceNeverExceedsCapacity) {
  // Ballpark_Attendance reads the park index and both team indices from g_Game, so setting those
  // is enough and no walls need building.
  for (int park = 0; park < STADIUM_COUNT; ++park) {
    g_Game->park.stadiumIndex = park;
    for (int home = 0; home < PARK_ATTENDANCE_TEAMS; ++home) {
      for (int visitors = 0; visitors < PARK_ATTENDANCE_TEAMS; visitors += 3) {
        g_Game->teams[0].teamIndex = home;
        g_Game->teams[1].teamIndex = visitors;
        int32_t a = Ballpark_Attendance();
        ASSERT_LE(a, g_ParkTable[park].capacity) << park << " " << home << " " << visitors;
        ASSERT_GT(a, 0) << park << " " << home << " " << visitors;
      }
    }
  }
}

TEST_F(BallparkTest, PlayoffsAndOutsideTeamsFillNinetyToAHundredPercent) {
  // One case per reason to leave the table: a playoff game, a home team outside it, visitors
  // outside it, and both teams outside it.
  struct Case {
    int playoff, home, visitors;
  } cases[] = {{1, 4, 9}, {0, 30, 9}, {0, 4, 31}, {0, 31, 30}};
  for (const Case& c : cases) {
    g_Game->playoffGame = c.playoff;
    g_Game->teams[0].teamIndex = c.home;
    g_Game->teams[1].teamIndex = c.visitors;
    for (int park = 0; park < STADIUM_COUNT; ++park) {
      g_Game->park.stadiumIndex = park;
      int32_t capacity = g_ParkTable[park].capacity;
      for (int i = 0; i < 20; ++i) {
        int32_t a = Ballpark_Attendance();
        // One seat is allowed for dropping fractions: the smallest capacity listed above, 4000,
        // must give at least 3599.
        ASSERT_GE(a, static_cast<int32_t>(capacity * 0.9) - 1) << park;
        ASSERT_LE(a, capacity) << park;
      }
    }
  }
}

TEST_F(BallparkTest, AttendanceFollowsTheTableAtHomeAndRescalesElsewhere) {
  struct Case {
    int park, home, visitors;
  } cases[] = {{0, 0, 1}, {5, 5, 12}, {33, 5, 12}, {34, 28, 3}, {18, 10, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.park);
    g_Game->park.stadiumIndex = c.park;
    g_Game->teams[0].teamIndex = c.home;
    g_Game->teams[1].teamIndex = c.visitors;
    double base = ParkTable_BaseAttendance(c.home, c.visitors);
    // Away from the home team's park the same share of seats is filled. A base of 33772 in a park
    // of 67544 is one half, so a park of 4000 gets 2000.
    if (c.park != c.home) base = base / g_ParkTable[c.home].capacity * g_ParkTable[c.park].capacity;
    double capacity = g_ParkTable[c.park].capacity;
    for (int i = 0; i < 50; ++i) {
      int32_t a = Ballpark_Attendance();
      // The crowd varies by up to 5 percent around the base, is capped at capacity and gets two
      // seats of slack for rounding. Team 1 at park 0 has a base of 46638: the lower limit is
      // about 44306, and the upper 48970 is cut to 48262.
      EXPECT_GE(a, std::fmin(base * 0.95, capacity) - 2.0);
      EXPECT_LE(a, std::fmin(base * 1.05, capacity) + 2.0);
    }
  }
}

// --- wind and sky --------------------------------------------------------------------

TEST_F(BallparkTest, NoWindUnderARoofOrWithTheWindOff) {
  // Parks 3 and 25 have a roof, so the wind stays off there even with the option on. Parks 0 and
  // 26 are open but have the option off.
  struct Case {
    int park, option;
  } cases[] = {{3, 1}, {25, 1}, {0, 0}, {26, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.park);
    g_Game->windOption = c.option;
    SetUpPark(c.park);
    for (int i = 0; i < 100; ++i) {
      Ballpark_WindGust();
      ASSERT_EQ(g_Game->park.windSpeed, 0.0f);
      ASSERT_EQ(g_Game->park.windShown, 0);
      ASSERT_EQ(g_Park.driftX, 0.0f);
      ASSERT_EQ(g_Park.driftZ, 0.0f);
    }
  }
}

TEST_F(BallparkTest, GustsMoveTheWindByLimitedSteps) {
  // Set before the park, because the base wind is chosen during set-up.
  g_Game->windOption = 1;
  bool sawWind = false;
  for (int game = 0; game < 20; ++game) {
    SetUpPark(0);
    StadiumRecord& p = g_Game->park;
    EXPECT_GE(p.baseWindDirection, 0.0f);
    EXPECT_LT(p.baseWindDirection, 360.0f);
    EXPECT_GE(p.baseWindSpeed, 0.0f);
    EXPECT_EQ(p.windSpeed, p.baseWindSpeed);
    for (int i = 0; i < 200; ++i) {
      float dir = p.windDirection, speed = p.windSpeed;
      Ballpark_WindGust();
      float turned = std::fabs(p.windDirection - dir);
      // A turn across 0 looks too large: from 350 to 10 the difference is 340, which is really 20.
      if (turned > 180.0f) turned = 360.0f - turned;
      ASSERT_LE(turned, 30.0f);
      ASSERT_GE(p.windDirection, 0.0f);
      ASSERT_LT(p.windDirection, 360.0f);
      ASSERT_LE(std::fabs(p.windSpeed - speed), 3.0f + 1e-4f);
      ASSERT_GE(p.windSpeed, 0.0f);
      // Far from its base speed the wind only goes back toward it.
      if (std::fabs(speed - p.baseWindSpeed) >= 10.0f) {
        ASSERT_LE(std::fabs(p.windSpeed - p.baseWindSpeed), std::fabs(speed - p.baseWindSpeed) + 1e-4f);
      }
      // Adding 0.5 before the cast rounds to the nearest whole number: a speed of 10 gives 10.97,
      // then 11.47, and shows as 11.
      ASSERT_EQ(p.windShown, static_cast<int32_t>(p.windSpeed * 1.09728f + 0.5f));
      float r = p.windDirection / MATH_DEG_PER_RAD;
      // The allowed error grows with the speed, since table trig is off by a share of the length;
      // the small constant covers a wind near 0.
      ASSERT_NEAR(g_Park.windX, std::sin(r) * p.windSpeed, 0.002f * p.windSpeed + 1e-5f);
      ASSERT_NEAR(g_Park.windZ, std::cos(r) * p.windSpeed, 0.002f * p.windSpeed + 1e-5f);
      ASSERT_FLOAT_EQ(g_Park.driftX, 0.42f * g_Park.windX);
      ASSERT_FLOAT_EQ(g_Park.driftZ, 0.42f * g_Park.windZ);
      sawWind = sawWind || p.windSpeed > 1.0f;
    }
  }
  // Still air would satisfy the limits above without testing much, so at least one real wind has
  // to occur.
  EXPECT_TRUE(sawWind);
}

TEST_F(BallparkTest, StrongWindFarFromItsBaseFallsBack) {
  g_Game->windOption = 1;
  SetUpPark(0);
  StadiumRecord& p = g_Game->park;
  // Written over the values chosen by set-up: 28 above its base, the wind starts where gusts may
  // only lead back.
  p.baseWindSpeed = 2.0f;
  p.windSpeed = 30.0f;
  for (int i = 0; i < 200; ++i) Ballpark_WindGust();
  // The bound is the base of 2, plus the 10 within which the wind may rise, plus one step of 3.
  EXPECT_LT(p.windSpeed, 12.0f + 3.0f);
}

TEST_F(BallparkTest, SkyTurnsWithTheCrossWind) {
  SetUpPark(1);  // every sky allowed
  ASSERT_GE(g_Game->park.sky, 0);
  Ballpark_SetSkyObject(7);
  g_Clock.frameStep = 0.5f;
  // The turn is frame step * cross wind * 0.00015, so half a second of wind 10 at heading 135
  // gives 0.00075, and 315 gives the same with a minus sign. Wind at 45 blows straight out to
  // centre field and turns nothing. The value is set afresh on each call, not added up, or the
  // second case would come to 0.
  struct Case {
    float direction, speed, turn;
  } cases[] = {{135.0f, 10.0f, 0.5f * 10.0f * 0.00015f}, {315.0f, 10.0f, -0.5f * 10.0f * 0.00015f},
               {45.0f, 10.0f, 0.0f}, {135.0f, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    g_Game->park.windDirection = c.direction;
    g_Game->park.windSpeed = c.speed;
    Ballpark_SkyDrift();
    EXPECT_NEAR(g_Park.skyTurn, c.turn, 1e-6f) << c.direction;
  }
  // No sky chosen: nothing turns.
  g_Game->park.sky = -1;
  // A marker value: it must survive the call unchanged, which shows that the early way out does
  // not even write a zero.
  g_Park.skyTurn = 123.0f;
  Ballpark_SkyDrift();
  EXPECT_EQ(g_Park.skyTurn, 123.0f);
}

}  // namespace
