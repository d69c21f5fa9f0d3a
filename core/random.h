// The random streams: one Lehmer generator (multiplier 630360016, modulus
// 2^31 - 1) with two independent states. Stream 0 drives the game and must
// stay equal on both machines of a network game; stream 1 serves the sound
// direction, whose choices differ between machines. Any other stream index is
// a programming error: it is traced and served from stream 1, so stream 0 is
// never disturbed by it.
#pragma once
#include <cstdint>
#include <ctime>

struct RandomStreams {
  int32_t state[2];
};

extern RandomStreams g_Random;

enum { RANDOM_GAME = 0, RANDOM_SOUND = 1 };

// Both states set to the seed word of the local date and time
// (Random_SeedFromTime). The raw word is stored, as Random_GetSeed then shows;
// the first step brings it into range.
void Random_SeedFromClock();

// The seed word of a broken-down time, in 32-bit arithmetic:
// year << 26 | (month & 15) << 22 | (day & 31) << 17 | (hour & 31) << 12
// | (minute & 63) << 6 | (second & 63), the year counted from 1900.
uint32_t Random_SeedFromTime(const struct tm* when);

// The state word of a stream; 0 for a bad index.
int32_t Random_GetSeed(int stream);

// Sets the state of a stream (a bad index changes nothing). A state in
// 1..2^31-2 is stored as given; any other word is reduced modulo 2^31 - 1 into
// that range (0 becomes 1), so no stream can be stuck at 0.
void Random_SetSeed(int stream, int32_t word);

// The state of a stream for one game of a season: a mix of the season's seed
// word, the game's slot (any number that names the game within the season,
// as its day and slot in the schedule) and the stream, in 1..2^31-2. Games
// seeded this way do not depend on which games were played before them, so
// they can be played in any order or side by side.
int32_t Random_GameSeed(int32_t seasonSeed, int32_t slot, int stream);
// Both streams set from Random_GameSeed for that game.
void Random_SeedGame(int32_t seasonSeed, int32_t slot);

// One step of the stream; k / 2^24 for a whole k from 2 to 2^24: never 0,
// 1.0 possible.
double Random_Uniform(int stream);

// A standard normal deviate (polar method); two steps per attempt.
double Random_Gaussian(int stream);
