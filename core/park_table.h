// The ballpark table: the 38 parks a game can be played in, each with its
// surfaces, roof, capacity and park factors, the skies allowed over it, its
// outfield wall and foul-territory wall as one closed vertex list and its
// two dugout lines; and the league's attendance table. Parks 0-29 are the
// home parks of teams 0-29; 30-37 are further parks. This table is the one
// source of each park's shape: the stadium art is built from the same lists.
//
// Wall lists are in the park frame, which is the field frame turned by 45
// degrees so that centre field lies along b:
//   field x = (b - a) x 0.70710677, field z = (a + b) x 0.70710677.
// A list runs once around the field: from the right-field pole on the
// first-base line through the stands behind home plate to the left-field
// pole, up that pole, along the outfield wall from left through centre to
// right field, up the right-field pole and back to its first vertex. It ends
// with a vertex whose height is WALL_END_HEIGHT. A vertex whose pole flag is
// WALL_POLE_FLAG is the base vertex of a foul pole; the vertex before it
// carries the height of the wall beside the pole.
#pragma once
#include <cstdint>

enum {
  STADIUM_COUNT = 38,
  PARK_HOME_PARKS = 30,       // parks 0-29 belong to teams 0-29
  PARK_SKY_COUNT = 7,         // sky art sets 0-6
  PARK_FACTOR_COUNT = 7,
  PARK_ATTENDANCE_TEAMS = 30,
  WALL_MAX_VERTICES = 64,     // without the end vertex
  WALL_MAX_POLES = 6,
};

// Index into ParkRecord::factors.
enum {
  PARK_FACTOR_HITS = 0,
  PARK_FACTOR_DOUBLES = 1,
  PARK_FACTOR_TRIPLES = 2,
  PARK_FACTOR_HOME_RUNS = 3,
  PARK_FACTOR_WALKS = 4,
  PARK_FACTOR_STRIKEOUTS = 5,
  PARK_FACTOR_ERRORS = 6,
};

constexpr float WALL_END_HEIGHT = -9999.0f;
constexpr float WALL_POLE_FLAG = -1.0f;
constexpr float PARK_FRAME_SCALE = 0.70710677f;

struct WallVertex {
  float a;         // park frame
  float height;    // feet; WALL_END_HEIGHT ends the list
  float b;         // park frame
  float poleFlag;  // WALL_POLE_FLAG: base vertex of a foul pole, else 0
};

struct ParkRecord {
  const WallVertex* wallList;
  float firstBaseDugout[4];  // start x, start z, end x, end z (field frame, feet)
  float thirdBaseDugout[4];
  int32_t infieldSurface;    // 0-2, index into the ball's bounce coefficients
  int32_t outfieldSurface;   // 0-2
  int32_t roof;              // 1: covered park, no wind
  int32_t parkWords[2];      // copied into the game record, read by nobody
  int32_t capacity;          // seats
  float factors[PARK_FACTOR_COUNT];  // 1.0 neutral
};

extern const ParkRecord g_ParkTable[STADIUM_COUNT];
// 1 when sky art set k (0-6) may be chosen for the park.
extern const int32_t g_ParkSkies[STADIUM_COUNT][PARK_SKY_COUNT];
// The names under which the scene loader knows the seven sky art sets.
extern const char* const g_SkyNames[PARK_SKY_COUNT];
// Season attendance of a home team against a visiting team, one row per
// visiting team, one column per home team.
extern const int32_t g_ParkAttendance[PARK_ATTENDANCE_TEAMS][PARK_ATTENDANCE_TEAMS];

// The park record, or null for an index outside 0-37.
const ParkRecord* ParkTable_Get(int index);
// The attendance table entry, or -1 when either team is outside 0-29.
int32_t ParkTable_BaseAttendance(int homeTeam, int visitingTeam);
// The field position of a wall vertex.
void ParkTable_ToField(const WallVertex* vertex, float* outX, float* outZ);

// What ParkTable_CheckWallList finds wrong with a list (WALL_LIST_OK when
// nothing).
enum WallListProblem {
  WALL_LIST_OK = 0,
  WALL_LIST_MISSING = 1,        // null list
  WALL_LIST_NO_END = 2,         // no end vertex within WALL_MAX_VERTICES + 1 entries
  WALL_LIST_TOO_FEW = 3,        // fewer than WALL_MIN_VERTICES vertices
  WALL_LIST_BAD_VALUE = 4,      // not finite, negative height, beyond WALL_MAX_REACH, or a pole flag other than 0 / -1
  WALL_LIST_TOO_MANY_POLES = 5, // more than WALL_MAX_POLES
  WALL_LIST_POLE_FIRST = 6,     // a pole on the first vertex (no wall beside it)
  WALL_LIST_NOT_ON_LINE = 7,    // the first vertex is not on the first-base line beyond home
  WALL_LIST_NOT_CLOSED = 8,     // the last vertex is not back at the first
  WALL_LIST_NOT_AROUND = 9,     // the loop does not go once around home plate
  WALL_LIST_SELF_CROSSING = 10, // two walls cross each other
};

enum { WALL_MIN_VERTICES = 5 };
constexpr float WALL_MAX_REACH = 900.0f;  // feet from home, in either frame axis
constexpr float WALL_MIN_REACH = 30.0f;   // no wall this close to home plate
constexpr float WALL_CLOSE_TOLERANCE = 0.05f;

// Checks that a list can be set up: reads at most WALL_MAX_VERTICES + 1
// entries; *outCount (may be null) gets the number of vertices before the
// end vertex, or 0 when there is none in reach.
WallListProblem ParkTable_CheckWallList(const WallVertex* list, int* outCount);
