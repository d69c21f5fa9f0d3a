#include "core/random.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/debug.h"

RandomStreams g_Random = {{1, 1}};

namespace {

const int64_t kModulus = 2147483647;  // 2^31 - 1
const int64_t kMultiplier = 630360016;

// The residue of a signed word modulo 2^31 - 1, in 0..2^31-2.
int32_t Reduce(int64_t v) {
  int64_t r = v % kModulus;
  if (r < 0) r += kModulus;
  return static_cast<int32_t>(r);
}

// The stream a draw really uses: a bad index is traced and served from the
// sound stream, never from the game stream.
int32_t* StateOf(int stream, const char* who) {
  if (stream == RANDOM_GAME || stream == RANDOM_SOUND) return &g_Random.state[stream];
  Debug_Print("%s: no random stream %d, using stream 1\n", who, stream);
  return &g_Random.state[RANDOM_SOUND];
}

// One factor of the step: (x × a) mod (2^31 - 1) in 16-bit halves, in the
// machine's 32-bit arithmetic (wrapping), exactly as the generator has always
// been computed. For a state in 1..2^31-2 this is the exact residue; a clock
// seed (top bit set, read as negative) comes out in range after the two
// factors of one step, with the values the halves give it.
int32_t MultiplyHalves(int32_t x, int32_t a) {
  int32_t lo = x & 0xFFFF;
  int32_t hi = x >> 16;  // arithmetic shift, as the original
  int32_t p = a * lo;
  int32_t t = a * hi + (p >> 16);
  uint32_t r = (static_cast<uint32_t>(t & 0x7FFF) << 16) + static_cast<uint32_t>(t >> 15) +
               static_cast<uint32_t>(p & 0xFFFF);
  r -= static_cast<uint32_t>(kModulus);
  if (static_cast<int32_t>(r) < 0) r += static_cast<uint32_t>(kModulus);
  return static_cast<int32_t>(r);
}

// One step: × 24112, then × 26143 (24112 × 26143 = 630360016). Only a state
// of 0 modulo 2^31 - 1 would step to 0 and stay there; the setters never
// store one, but the table is open to writes, so such a stream restarts from
// state 1 rather than hang Random_Gaussian.
int32_t Step(int32_t* state) {
  int32_t next = MultiplyHalves(MultiplyHalves(*state, 24112), 26143);
  if (next == 0) {
    Debug_Print("random stream stuck at 0, restarted from 1\n");
    next = static_cast<int32_t>(kMultiplier);
  }
  *state = next;
  return next;
}

// The 24-bit whole number of a step: 2 to 2^24.
int32_t Draw24(int32_t* state) { return ((Step(state) | 128) >> 7) + 1; }

}  // namespace

uint32_t Random_SeedFromTime(const struct tm* when) {
  if (when == nullptr) return 0;
  uint32_t seed = static_cast<uint32_t>(when->tm_year) << 26;
  seed |= (static_cast<uint32_t>(when->tm_mon) & 15u) << 22;
  seed |= (static_cast<uint32_t>(when->tm_mday) & 31u) << 17;
  seed |= (static_cast<uint32_t>(when->tm_hour) & 31u) << 12;
  seed |= (static_cast<uint32_t>(when->tm_min) & 63u) << 6;
  seed |= static_cast<uint32_t>(when->tm_sec) & 63u;
  return seed;
}

void Random_SeedFromClock() {
  struct tm local = {};
  Clock_GetLocalTime(&local);
  int32_t word = static_cast<int32_t>(Random_SeedFromTime(&local));
  // A real date never gives a word that is 0 modulo 2^31 - 1 (the day is never
  // 0); should the clock be broken, the reduction keeps the streams alive.
  if (Reduce(word) == 0) word = 1;
  g_Random.state[RANDOM_GAME] = word;
  g_Random.state[RANDOM_SOUND] = word;
}

int32_t Random_GetSeed(int stream) {
  if (stream == RANDOM_GAME || stream == RANDOM_SOUND) return g_Random.state[stream];
  Debug_Print("Random_GetSeed: no random stream %d\n", stream);
  return 0;
}

void Random_SetSeed(int stream, int32_t word) {
  if (stream != RANDOM_GAME && stream != RANDOM_SOUND) {
    Debug_Print("Random_SetSeed: no random stream %d, nothing set\n", stream);
    return;
  }
  int32_t state = Reduce(word);
  g_Random.state[stream] = state == 0 ? 1 : state;
}

int32_t Random_GameSeed(int32_t seasonSeed, int32_t slot, int stream) {
  // A 64-bit finaliser (multiply, xor-shift) spreads neighbouring slots over
  // the whole range.
  uint64_t x = static_cast<uint64_t>(static_cast<uint32_t>(seasonSeed)) << 32 | static_cast<uint32_t>(slot);
  x ^= static_cast<uint64_t>(stream + 1) * 0x9E3779B97F4A7C15ull;
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  x ^= x >> 31;
  int32_t state = Reduce(static_cast<int64_t>(x >> 33));
  return state == 0 ? 1 : state;
}

void Random_SeedGame(int32_t seasonSeed, int32_t slot) {
  g_Random.state[RANDOM_GAME] = Random_GameSeed(seasonSeed, slot, RANDOM_GAME);
  g_Random.state[RANDOM_SOUND] = Random_GameSeed(seasonSeed, slot, RANDOM_SOUND);
}

double Random_Uniform(int stream) {
  int32_t* state = StateOf(stream, "Random_Uniform");
  return Draw24(state) * 0x1p-24;
}

double Random_Gaussian(int stream) {
  int32_t* state = StateOf(stream, "Random_Gaussian");
  for (;;) {
    double u1 = Draw24(state) * 0x1p-23 - 1.0;
    double u2 = Draw24(state) * 0x1p-23 - 1.0;
    double s = u1 * u1 + u2 * u2;
    if (s > 1.0 || s == 0.0) continue;
    return u1 * std::sqrt(-2.0 * std::log(s) / s);
  }
}
