// The ballpark of a game: the park's copy in the game record (surfaces,
// roof, capacity and attendance, sky, the wind, the park factors), its
// set-up before the scene is built, the wind changing between batters, the
// sky drifting with the wind, and the geometric questions of the on-field
// code: fair territory, whether a point lies inside the walls, where the
// fence stands along a bearing, whether a ball in flight clears the wall or
// strikes a foul pole, and how it comes off the wall.
//
// Field frame: feet, x toward the third-base line, z toward the first-base
// line, y up; headings in degrees from +z toward +x (0 along the first-base
// line, 45 to centre field, 90 along the third-base line). The wall tests
// answer 1 for a point inside the walls and 0 outside.
#pragma once
#include <cstdint>

#include "core/mathlib.h"
#include "core/park_table.h"
#include "engine/api/object.h"

struct GameState;

// The park copy kept in the game record. The field order is kept by the
// ballpark code and the derby tables.
struct StadiumRecord {
  int32_t stadiumIndex;
  int32_t sky;             // 0-6, -1 none
  int32_t infieldSurface;  // 0-2
  int32_t outfieldSurface; // 0-2
  int32_t roof;            // 1: covered, no wind
  int32_t parkWords[2];    // copied, read by nobody
  int32_t capacity;
  int32_t attendance;
  float fillRatio;         // attendance / capacity
  float windDirection;     // degrees, heading the wind blows toward
  float windSpeed;
  int32_t windShown;       // rounded display speed
  float baseWindDirection;
  float baseWindSpeed;
  float hitsFactor;        // park factors, 1.0 neutral
  float doublesFactor;
  float triplesFactor;
  float homeRunsFactor;
  float walksFactor;
  float strikeoutsFactor;
};

enum {
  PARK_MAX_SEGMENTS = WALL_MAX_VERTICES + 1,  // entry 0 repeats the closing segment
  PARK_DUGOUT_POINTS = 9,
  PARK_QUADRANTS = 4,
};

// Quadrant bits of a wall segment's ends and of a tested point.
enum {
  PARK_QUAD_FAIR = 1,        // x > 0 and z > 0
  PARK_QUAD_FIRST_FOUL = 2,  // x <= 0 and z > 0
  PARK_QUAD_BEHIND = 4,      // x <= 0 and z <= 0
  PARK_QUAD_THIRD_FOUL = 8,  // x > 0 and z <= 0
};

// Ballpark_WallBounce modes.
enum { PARK_BOUNCE_WALL = 0, PARK_BOUNCE_SQUARE = 1 };

// Steps of the push back inside after a wall bounce, and their limit.
constexpr float PARK_BOUNCE_STEP = 0.25f;
enum { PARK_BOUNCE_MAX_STEPS = 400 };  // 100 ft

// The display factor of the wind speed the ball's game-start reset uses.
constexpr float PARK_WIND_DISPLAY_FACTOR = 1.09728f;
// The share of the wind that drifts a batted ball.
constexpr float PARK_WIND_DRIFT = 0.42f;

struct ParkVertex {
  float x, height, z;
  float heading;  // from home; the first vertex 360, the last 0
};

struct ParkPole {
  int32_t vertex;     // the pole's base vertex
  float wallHeight;   // the wall beside the pole
};

struct ParkSegment {
  int32_t v1, v2;      // vertex indexes, in list order
  int32_t quadrants;   // PARK_QUAD_ bits of both ends
  float normalX, normalZ;  // unit, pointing into the field
  float heading1, heading2;
  // The wall test's quick order of a point's heading against each end's:
  // above the end's heading when the point's order number (see
  // core/ballpark.cpp) is above aboveN, below it when below belowN; in
  // between only the headings in degrees can tell.
  float above1, below1, above2, below2;
};

struct ParkQuadrant {
  int32_t firstSegment;  // -1 none
  int32_t count;         // -1 none
  float innerRadius;     // |x| and |z| both below it: inside the walls
  // x * x + z * z below it: nearer home than any of the quadrant's walls,
  // so that a line from home to the point crosses none.
  float clearRadiusSq;
};

struct ParkPoint {
  float x, z;
};

// The last wall crossing found for a point outside the walls.
struct ParkCrossing {
  float x, z;            // on the ground
  int32_t v1, v2;        // the crossed segment's vertices; -1 before any
};

struct BallparkGeometry {
  int32_t vertexCount;
  ParkVertex vertices[WALL_MAX_VERTICES];
  int32_t poleCount;
  ParkPole poles[WALL_MAX_POLES];
  int32_t segmentCount;
  ParkSegment segments[PARK_MAX_SEGMENTS];
  ParkQuadrant quadrants[PARK_QUADRANTS];  // for bits 1, 2, 4, 8
  ParkPoint firstBaseDugout[PARK_DUGOUT_POINTS];
  ParkPoint thirdBaseDugout[PARK_DUGOUT_POINTS];
  ParkCrossing lastCrossing;
  // A cheap fingerprint of the vertices, worked out where the walls are
  // made; it keys the fence distances kept (Ballpark_FenceDistance), and a
  // copy of the record carries it with the walls.
  float wallFingerprint;
  float windX, windZ;    // wind vector
  float driftX, driftZ;  // added to a batted ball's horizontal motion
  EngineHandle skyObject;  // the scene's sky, ENGINE_HANDLE_NONE until known
  float skyTurn;         // the last rotation handed to the sky
  float skyYaw;          // radians the sky has turned about the vertical since it was set
};

extern BallparkGeometry g_Park;

// Sets up the park of the game record's stadium index (game, or g_Game when
// null): the park copy, attendance, sky, park factors and errorFactor, the
// wind, the walls, poles and dugout lines. An index outside 0-37 sets up
// park 0; a wall list that fails ParkTable_CheckWallList leaves no walls, so
// every point counts as inside.
void Ballpark_Setup(GameState* game);
// Builds the wall geometry from a list; 1, or 0 (and no walls) when the list
// fails ParkTable_CheckWallList.
int Ballpark_BuildWalls(const WallVertex* list);
// Builds the nine points of each dugout line from start to end.
void Ballpark_BuildDugouts(const float firstBase[4], const float thirdBase[4]);
// The attendance of the game record's game, never above the capacity.
int32_t Ballpark_Attendance();
// Changes the current wind (only with the wind on and no roof), then the
// display speed, the wind vector and the ball's drift.
void Ballpark_WindGust();
// Once per game step: turns the sky with the wind.
void Ballpark_SkyDrift();
// The scene tells the park which object is the sky.
void Ballpark_SetSkyObject(EngineHandle sky);

// 1 when x >= 0 and z >= 0.
int Ballpark_IsFair(float x, float y, float z);
// 1 when the ground point lies inside the walls.
int Ballpark_WallIntersect(float x, float y, float z);
// The wall test of a ball in flight; a point outside records the crossing.
int Ballpark_WallCross(float x, float y, float z);
// Ballpark_WallCross of the point 3 ft ahead along the heading.
int Ballpark_WallAhead(float x, float y, float z, float heading);
// 0 when the ball, from its previous to its current position, passes over
// the wall at the last crossing, else 1; the wall height there goes to
// *outWallHeight (may be null).
int Ballpark_BallOverWall(float* outWallHeight);
// Reflects the ball off the wall at the last crossing (PARK_BOUNCE_ mode).
void Ballpark_WallBounce(int mode);
// 1 when the ball in flight crossed a foul pole's piece of wall above the
// wall beside the pole.
int Ballpark_PoleCheck();
// Ground distance from home plate to the wall along the heading.
float Ballpark_FenceDistance(float heading);
// The wall point along the heading, y the wall height there.
void Ballpark_FencePoint(float heading, Vec3* out);
// Heading of the last crossed segment from its first to its second vertex.
float Ballpark_WallHeading();
