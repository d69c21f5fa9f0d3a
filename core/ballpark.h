// The ballpark of a game: the park's copy in the game record (surfaces,
// roof, capacity and attendance, the wind, the park factors), its set-up
// before the scene is built, the wind changing between batters and the sky
// drifting with the wind.
//
// Until the parks are built, the set-up, the gust and the sky drift do
// nothing: the park copy keeps what the game record holds.
#pragma once
#include <cstdint>

struct GameState;

enum { STADIUM_COUNT = 38 };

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

// Sets up the park of the game record's stadium index. Does nothing until
// built.
void Ballpark_Setup(GameState* game);
// Changes the current wind. Does nothing until built.
void Ballpark_WindGust();
// Once per game step: turns the sky with the wind. Does nothing until built.
void Ballpark_SkyDrift();
