// What the announcer knows of the last pitch and the last batted ball, for
// the crowd to read: whether the batter took a close pitch, how many pitches
// of an intentional walk he has seen, and the flight record of the last
// batted ball. Read-only for everyone but the announcer, which installs its
// own record when it starts (Announcer_InstallCrowdFacts); until then, and
// in every headless game, the answer is a record of zeros that never changes.
//
// Units: feet, seconds, feet per second; a bearing is degrees [0, 360) from
// the first-base line toward the third-base line (fair ground 0-90).
#pragma once
#include <cstdint>

struct PlayerRecord;

// The flight of the last batted ball, written when the bat meets the ball
// and kept until the next one.
struct BattedBallNote {
  float bearing;            // of the predicted landing point (with wind)
  float land_distance;      // home plate to the landing point
  float fence_distance;     // home plate to the fence at the bearing
  float no_wind_distance;   // home plate to the landing point without wind
  float hang_time;          // s
  float time_beyond_fence;  // s of flight beyond the fence; -1 when it lands short of it
  float height_at_fence;    // ft above the ground at the fence; 0 when it lands short of it
  float fence_height;       // the fence's top at the bearing
  float launch_speed;       // the ball's speed off the bat
  int32_t fair_quadrant;    // 1 when the landing point lies in fair ground
};

struct AnnouncerCrowdFacts {
  int32_t close_take;           // 1: the last pitch called was taken within the zone's outer 5 %
  int32_t intentional_pitches;  // pitches of an intentional walk in this plate appearance
  BattedBallNote batted_ball;
};

// The announcer's record, or the zero record when none is installed.
const AnnouncerCrowdFacts* Announcer_GetCrowdFacts();
// The three facts one by one.
int Announcer_GetCloseTake();
int Announcer_GetIntentionalPitches();
const BattedBallNote* Announcer_GetBattedBall();

// The announcer's own record (null puts the zero record back). It must
// outlive its installation.
void Announcer_InstallCrowdFacts(const AnnouncerCrowdFacts* facts);

// The fielding side's pitcher when the half inning began, as the announcer
// noted him at its set-up: null until the announcer installs its note, and
// while its note holds nobody. Read live from the announcer's own field
// (null forgets it), which must outlive its installation.
const PlayerRecord* Announcer_GetInningPitcher();
void Announcer_InstallInningPitcher(PlayerRecord* const* note);
