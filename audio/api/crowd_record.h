// The crowd's sounds as a listener hears of them: every sound the crowd's
// direction starts (the bed, a reaction, a heckle, a vendor's call and its
// answer, the organ, a first-name chant, the stadium's sound, an airplane)
// is told to the one listener installed here, at the step it is started,
// for a record of what a game sounded like (the call log of a headless
// game). Telling changes nothing of the crowd or the game; without a
// listener nothing is told.
//
// Units: volume relative to the table's base in hundredths of a decibel
// (0 full, -2500 faded); delay in seconds of game time before it sounds.
#pragma once
#include <cstdint>

// The volume of a sound started at the level it had (a heckler's answer).
constexpr int32_t CROWD_VOLUME_KEPT = INT32_MIN;

struct CrowdSound {
  int table, sample;  // the table of the crowd's sound and its sample
  const char* role;   // "bed", "reaction", "heckle", "vendor", "answer", "organ", "chant", "stadium", "airplane"
  int32_t volume;     // relative volume it starts at, or CROWD_VOLUME_KEPT
  float delay;        // seconds until it sounds (0 at once)
};

typedef void (*CrowdListener)(const CrowdSound* sound);

// Installs the listener (null: none).
void Crowd_SetListener(CrowdListener listener);
