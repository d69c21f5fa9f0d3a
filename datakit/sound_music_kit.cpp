/*
 * Turns note lists written by hand into finished waves. A piece fills a Score through Add, Chords,
 * Melody and Beat, with all times in beats; Render then has Play make each note in a buffer of its
 * own and mixes it in at the note's start. RenderLoop finishes a piece that repeats by folding its
 * tail over its start, RenderPiece one that ends by fading it out. The random generator lives
 * inside Render, so the same score and seed give the same wave.
 */
#include "datakit/sound_music_kit.h"

#include <cmath>

#include "core/sound_ids.h"

namespace {

// A double, so that i / kRate is a floating-point division; between ints it would stay 0 for the
// whole first second.
const double kRate = MUSIC_KIT_RATE;
const double kPi = 3.14159265358979323846;

// The order matters: Render takes everything from KICK on as a drum, and Play sends whatever it
// does not name to Drum, so a new pitched instrument belongs before KICK.
enum Instrument { ORGAN, PIANO, BASS, LEAD, PAD, BRASS, KICK, SNARE, HAT };

// Times are in beats, so the score's bpm alone sets the speed. Drums ignore the length as well as
// the key.
struct Note {
  double beat;
  double length;  // beats
  int key;        // MIDI note; drums ignore it
  int instrument;
  double velocity;
};

// bpm has no default and must be set before rendering, since Render divides by it. Notes may stand
// in any order, though their order decides which random draws each one gets.
struct Score {
  std::vector<Note> notes;
  double bpm;
};

void Add(Score* s, double beat, double length, int key, int instrument, double velocity) {
  s->notes.push_back(Note{beat, length, key, instrument, velocity});
}

// Each instrument writes one note into its own buffer, held for `held`
// seconds and left to ring out after.
KitWave Organ(double f, double held, double velocity) {
  // Pairs of frequency ratio and level: 1 is the note itself, 0.5 the octave below, 2 the octave
  // above. The levels add up to 2.62, and the factor 0.35 below brings that to about 0.92 before
  // the wobble of level adds its 15 percent.
  static const double kBars[][2] = {{0.5, 0.35}, {1, 0.8}, {2, 0.6}, {3, 0.35}, {4, 0.3}, {6, 0.12}, {8, 0.1}};
  // The extra 0.06 s is four time constants of the release, after which about 2 percent of the
  // level is left, so the cut at the end is hardly heard.
  int n = KitDsp_Frames(kRate, held + 0.06);
  KitWave w(n);
  for (int i = 0; i < n; ++i) {
    double t = i / kRate;
    double env = std::min(1.0, t / 0.008) * (t > held ? std::exp(-(t - held) / 0.015) : 1.0);
    // The rotating speaker: a slow wobble of level and pitch.
    double wobble = 1.0 + 0.002 * std::sin(2 * kPi * 6.2 * t);
    double s = 0;
    for (const auto& b : kBars) s += b[1] * std::sin(2 * kPi * f * b[0] * wobble * t);
    w[i] = (float)(velocity * env * (1.0 + 0.15 * std::sin(2 * kPi * 6.2 * t)) * s * 0.35);
  }
  return w;
}

KitWave Piano(double f, double held, double velocity) {
  int n = KitDsp_Frames(kRate, held + 0.8);
  KitWave w(n);
  for (int i = 0; i < n; ++i) {
    double t = i / kRate;
    double index = 0.3 + 2.2 * std::exp(-t / 0.25);
    double env = std::min(1.0, t / 0.003) * std::exp(-t / 0.9) * (t > held ? std::exp(-(t - held) / 0.12) : 1.0);
    w[i] = (float)(velocity * env * std::sin(2 * kPi * f * t + index * std::sin(2 * kPi * f * t)) * 0.5);
  }
  return w;
}

// A saw through a low-pass whose cut-off falls after the attack.
KitWave Saw(double f, double held, double velocity, double attack, double release, double cutHigh, double cutLow,
            double detune) {
  int n = KitDsp_Frames(kRate, held + release * 4);
  KitWave w(n);
  KitBiquad lp;
  KitBiquad_LowPass(&lp, kRate, cutHigh, 0.9);
  double phase[3] = {0, 0.33, 0.66};
  for (int i = 0; i < n; ++i) {
    double t = i / kRate;
    // The filter is retuned every 32 samples, about 1.5 ms, which is fine enough for a sweep with
    // a time constant of 150 ms and spares the work in between. The cut-off starts at cutHigh and
    // sinks towards cutLow.
    if (i % 32 == 0) KitBiquad_SetLowPass(&lp, kRate, cutLow + (cutHigh - cutLow) * std::exp(-t / 0.15), 0.9);
    double s = 0;
    for (int v = 0; v < 3; ++v) {
      // v - 1 makes one voice flat, one true and one sharp: with a detune of 0.003, 440 Hz becomes
      // 438.68, 440 and 441.32 Hz.
      phase[v] += f * (1.0 + detune * (v - 1)) / kRate;
      // Only the fraction is kept, so the phase stays from 0 up to 1 and the next line maps it to
      // a saw between -1 and 1.
      phase[v] -= std::floor(phase[v]);
      s += 2 * phase[v] - 1;
    }
    double env = std::min(1.0, t / attack) * (t > held ? std::exp(-(t - held) / release) : 1.0);
    w[i] = (float)(velocity * env * KitBiquad_Run(&lp, s / 3));
  }
  return w;
}

// A pulse that is high for 35 percent of each cycle, through a fixed low-pass. The vibrato joins
// after 0.15 s, so short notes stay straight; it changes the size of the phase step, so the wave
// does not jump when it sets in.
KitWave Lead(double f, double held, double velocity) {
  int n = KitDsp_Frames(kRate, held + 0.1);
  KitWave w(n);
  KitBiquad lp;
  KitBiquad_LowPass(&lp, kRate, 3200, 0.7);
  double phase = 0;
  for (int i = 0; i < n; ++i) {
    double t = i / kRate;
    double vib = 1.0 + (t > 0.15 ? 0.004 * std::sin(2 * kPi * 5.5 * t) : 0.0);
    phase += f * vib / kRate;
    phase -= std::floor(phase);
    double pulse = phase < 0.35 ? 1.0 : -1.0;
    double env = std::min(1.0, t / 0.015) * (t > held ? std::exp(-(t - held) / 0.03) : 1.0);
    w[i] = (float)(velocity * env * KitBiquad_Run(&lp, pulse) * 0.3);
  }
  return w;
}

// Each drum has its own fixed length. Only the snare and the hat use r, for their noise, and any
// kind other than KICK and SNARE sounds as a hat.
KitWave Drum(int kind, double velocity, KitRandom* r) {
  KitWave w;
  if (kind == KICK) {
    int n = KitDsp_Frames(kRate, 0.35);
    w.resize(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
      double t = i / kRate;
      // The pitch drops from 125 Hz towards 45 Hz. Adding up the phase step by step keeps the sine
      // continuous while its frequency moves.
      phase += (45 + 80 * std::exp(-t / 0.04)) / kRate;
      w[i] = (float)(velocity * std::exp(-t / 0.14) * std::sin(2 * kPi * phase));
    }
  } else if (kind == SNARE) {
    KitDsp_AddNoiseBurst(&w, kRate, 0, 0.5 * velocity, 0.001, 0.06, 0.25, r);
    KitBiquad bp;
    KitBiquad_BandPass(&bp, kRate, 2000, 0.6);
    KitBiquad_RunWave(&bp, &w);
    // Added after the band-pass has run, so the filter shapes the noise alone and leaves this 190
    // Hz tone at full level.
    KitDsp_AddDampedSine(&w, kRate, 0, 190, 0.4 * velocity, 0.05, 0.2);
  } else {
    KitDsp_AddNoiseBurst(&w, kRate, 0, 0.25 * velocity, 0.0005, 0.02, 0.08, r);
    KitBiquad hp;
    KitBiquad_HighPass(&hp, kRate, 7000, 0.7);
    KitBiquad_RunWave(&hp, &w);
  }
  return w;
}

// The numbers handed to Saw after the velocity are attack and release in seconds, the high and low
// cut-off in Hz, and the detune. The bass is at full level after 5 ms, the brass takes 30 ms.
KitWave Play(const Note& n, double secondsPerBeat, KitRandom* r) {
  double f = KitDsp_NoteHz(n.key);
  double held = n.length * secondsPerBeat;
  switch (n.instrument) {
    case ORGAN:
      return Organ(f, held, n.velocity);
    case PIANO:
      return Piano(f, held, n.velocity);
    case BASS:
      return Saw(f, held, n.velocity, 0.005, 0.08, 1400, 300, 0.0);
    case LEAD:
      return Lead(f, held, n.velocity);
    case PAD:
      return Saw(f, held, n.velocity * 0.5, 0.2, 0.4, 1600, 1200, 0.006);
    case BRASS:
      return Saw(f, held, n.velocity, 0.03, 0.1, 3500, 1500, 0.003);
    default:
      return Drum(n.instrument, n.velocity, r);
  }
}

KitWave Render(const Score& s, uint64_t seed) {
  KitRandom r;
  // One generator serves both the timing and the drum noise, in the order of the notes, so adding
  // a note can change the draws of those after it.
  KitRandom_Seed(&r, seed);
  // Seconds in a beat: at 116 bpm about 0.517, which puts beat 4 at 2.07 s. Pitched notes start up
  // to 6 ms after their beat, drums exactly on it.
  const double spb = 60.0 / s.bpm;
  KitWave out;
  for (const Note& n : s.notes) {
    // A touch of looseness in the timing, as players have.
    double at = n.beat * spb + (n.instrument >= KICK ? 0 : KitRandom_Range(&r, 0, 0.006));
    KitDsp_MixInto(&out, Play(n, spb, &r), KitDsp_Frames(kRate, at), 1.0);
  }
  return out;
}

// beats must match the bars written in the score: 32 beats at 116 bpm make a loop of 16.55 s. The
// level is set after the wrap, because the tail laid over the start can raise the peak.
KitWave RenderLoop(const Score& s, double beats, uint64_t seed) {
  KitWave w = Render(s, seed);
  KitDsp_WrapLoop(&w, KitDsp_Frames(kRate, beats * 60.0 / s.bpm));
  KitDsp_Normalize(&w, -3.0);
  return w;
}

// The fade comes before the level is set, so the peak is measured on the wave as it will be heard.
KitWave RenderPiece(const Score& s, uint64_t seed, double peakDb) {
  KitWave w = Render(s, seed);
  KitDsp_Fade(&w, kRate, 0.0, 0.05);
  KitDsp_Normalize(&w, peakDb);
  return w;
}

// Triads (root position, three keys) a chord per bar: an instrument plays
// them with the rhythm given in beats within the bar.
void Chords(Score* s, const int (*chords)[3], int bars, int instrument, const double* hits, const double* lengths,
            int count, double velocity, int transpose) {
  // Bars have four beats. hits and lengths are read in parallel, count entries each, so 8 bars
  // with 3 hits add 8 * 3 * 3 = 72 notes.
  for (int b = 0; b < bars; ++b)
    for (int h = 0; h < count; ++h)
      for (int k = 0; k < 3; ++k) Add(s, 4.0 * b + hits[h], lengths[h], chords[b][k] + transpose, instrument, velocity);
}

// Each row is start beat, length in beats and MIDI key. transpose is in half steps, so -12 plays
// the line an octave lower than written.
void Melody(Score* s, const double (*line)[3], int count, int instrument, double velocity, int transpose) {
  for (int i = 0; i < count; ++i) Add(s, line[i][0], line[i][1], (int)line[i][2] + transpose, instrument, velocity);
}

void Beat(Score* s, int bars, double velocity) {
  for (int b = 0; b < bars; ++b) {
    // Eight hats a bar, half a beat apart, with every second one at 60 percent so that the beats
    // stand out.
    for (int e = 0; e < 8; ++e) Add(s, 4.0 * b + 0.5 * e, 0.25, 0, HAT, velocity * (e % 2 ? 0.6 : 1.0));
    Add(s, 4.0 * b, 0.5, 0, KICK, velocity);
    Add(s, 4.0 * b + 2.5, 0.5, 0, KICK, velocity * 0.7);
    Add(s, 4.0 * b + 1, 0.5, 0, SNARE, velocity);
    Add(s, 4.0 * b + 3, 0.5, 0, SNARE, velocity);
  }
}

}  // namespace

KitWave MusicKit_MenuLoop(uint64_t seed) {
  // F major, eight bars: F Dm Bb C F Am Bb-C F.
  static const int kChords[8][3] = {{53, 57, 60}, {50, 53, 57}, {46, 50, 53}, {48, 52, 55},
                                    {53, 57, 60}, {45, 48, 52}, {46, 50, 53}, {53, 57, 60}};
  // The last note ends at beat 31 + 1 = 32, where the loop closes; a longer one would sound on
  // over the start.
  static const double kMelody[][3] = {
      {0, 1, 72},  {1, .5, 69},   {1.5, .5, 72},  {2, 1.5, 77},   {3.5, .5, 76}, {4, 1, 74},     {5, 1, 69},
      {6, .5, 65}, {6.5, .5, 69}, {7, 1, 74},     {8, .5, 74},    {8.5, .5, 72}, {9, 1, 70},     {10, 1, 74},
      {11, 1, 77}, {12, 1.5, 76}, {13.5, .5, 74}, {14, 1, 72},    {15, 1, 67},   {16, .5, 69},   {16.5, .5, 72},
      {17, 1, 77}, {18, 1, 81},   {19, .5, 79},   {19.5, .5, 77}, {20, 1.5, 76}, {21.5, .5, 72}, {22, 1, 69},
      {23, 1, 72}, {24, 1, 74},   {25, 1, 70},    {26, 1, 76},    {27, 1, 79},   {28, 3, 77},    {31, 1, 72}};
  Score s;
  s.bpm = 116;
  static const double kHits[] = {0, 1.5, 2.5};
  static const double kLengths[] = {1.2, 0.8, 1.2};
  // The piano plays the table an octave up and the bass an octave down, which keeps them apart: in
  // the first bar the piano has 65, 69 and 72 and the bass 41.
  Chords(&s, kChords, 8, PIANO, kHits, kLengths, 3, 0.35, 12);
  for (int b = 0; b < 8; ++b) {
    int root = kChords[b][0] - 12;
    if (b == 6) {  // Bb then C in one bar
      Add(&s, 4.0 * b, 1.5, root, BASS, 0.8);
      Add(&s, 4.0 * b + 2, 1.5, root + 2, BASS, 0.8);
      continue;
    }
    Add(&s, 4.0 * b, 1.5, root, BASS, 0.8);
    // After the root come its octave and its fifth: 41, 53, 48 in the first bar.
    Add(&s, 4.0 * b + 2, 0.75, root + 12, BASS, 0.6);
    Add(&s, 4.0 * b + 3, 0.75, root + 7, BASS, 0.6);
  }
  Melody(&s, kMelody, (int)(sizeof kMelody / sizeof kMelody[0]), LEAD, 0.8, 0);
  Beat(&s, 8, 0.5);
  // 8 bars of 4 beats; change this together with the number of bars.
  return RenderLoop(s, 32, seed);
}

KitWave MusicKit_CreditsLoop(uint64_t seed) {
  // G major, eight bars for the organ band: G C D G Em C D G.
  static const int kChords[8][3] = {{55, 59, 62}, {48, 52, 55}, {50, 54, 57}, {55, 59, 62},
                                    {52, 55, 59}, {48, 52, 55}, {50, 54, 57}, {55, 59, 62}};
  static const double kMelody[][3] = {
      {0, .5, 74}, {.5, .5, 79}, {1, 1, 83},    {2, .5, 81},    {2.5, .5, 79}, {3, 1, 74},     {4, 1, 76},
      {5, 1, 79},  {6, 1.5, 84}, {7.5, .5, 83}, {8, 1, 81},     {9, 1, 78},    {10, 1, 74},    {11, 1, 81},
      {12, 2, 79}, {14, 1, 83},  {15, 1, 86},   {16, 1, 88},    {17, .5, 86},  {17.5, .5, 83}, {18, 1, 79},
      {19, 1, 76}, {20, 1, 84},  {21, .5, 83},  {21.5, .5, 81}, {22, 1, 79},   {23, 1, 76},    {24, 1, 78},
      {25, 1, 81}, {26, 1, 86},  {27, 1, 84},   {28, 1, 83},    {29, 1, 79},   {30, 1, 79},    {31, 1, 74}};
  Score s;
  s.bpm = 128;
  // The chords fall between the bass notes, which stand on beats 0 and 2 of the bar.
  static const double kHits[] = {1, 3};
  static const double kLengths[] = {0.6, 0.6};
  Chords(&s, kChords, 8, ORGAN, kHits, kLengths, 2, 0.3, 0);
  for (int b = 0; b < 8; ++b) {
    Add(&s, 4.0 * b, 0.9, kChords[b][0] - 12, BASS, 0.8);
    // The chord's fifth two octaves down, which lies below the root just played: 43 and then 38 in
    // the first bar.
    Add(&s, 4.0 * b + 2, 0.9, kChords[b][2] - 24, BASS, 0.7);
  }
  Melody(&s, kMelody, (int)(sizeof kMelody / sizeof kMelody[0]), ORGAN, 0.7, -12);
  for (int b = 0; b < 8; ++b) {
    Add(&s, 4.0 * b, 0.5, 0, KICK, 0.6);
    Add(&s, 4.0 * b + 2, 0.5, 0, KICK, 0.6);
    Add(&s, 4.0 * b + 1, 0.5, 0, SNARE, 0.45);
    Add(&s, 4.0 * b + 3, 0.5, 0, SNARE, 0.45);
  }
  return RenderLoop(s, 32, seed);
}

// The tempo set here holds for samples 0 to 5. Any other number gets the pre-game tune, which sets
// its own.
KitWave MusicKit_Organ(int sample, uint64_t seed) {
  Score s;
  s.bpm = 138;
  switch (sample) {
    case 0: {  // a gentle arpeggio, up and back
      static const int kUp[] = {60, 64, 67, 72, 76, 72, 67, 64};
      // Held for 0.45 of a step of 0.5 beats, so neighbouring notes are heard apart.
      for (int i = 0; i < 8; ++i) Add(&s, 0.5 * i, 0.45, kUp[i], ORGAN, 0.7);
      for (int k : {48, 55, 64}) Add(&s, 4, 2, k, ORGAN, 0.6);
      break;
    }
    case 1: {  // climbing by half steps to a held chord
      for (int i = 0; i < 6; ++i) Add(&s, 0.5 * i, 0.45, 67 + i, ORGAN, 0.6 + 0.06 * i);
      for (int k : {60, 64, 67, 72}) Add(&s, 3, 2.5, k, ORGAN, 0.8);
      break;
    }
    case 2: {  // a call and its answer
      static const double kCall[][3] = {{0, .33, 67}, {.33, .33, 72}, {.67, .33, 76},
                                        {1, 1, 79},   {2.5, .5, 76},  {3, 1.5, 79}};
      Melody(&s, kCall, 6, ORGAN, 0.8, 0);
      for (int k : {55, 60, 64}) Add(&s, 3, 1.5, k, ORGAN, 0.6);
      break;
    }
    case 3: {  // a clap-along rhythm
      static const double kClap[][3] = {{0, .4, 72}, {.5, .4, 72},  {1.5, .4, 72}, {2, .4, 72},
                                        {3, .5, 74}, {3.5, .5, 76}, {4, 1.5, 79}};
      // The second pass starts 6 beats later and a whole step higher; the pattern ends at 5.5,
      // which leaves half a beat of rest.
      for (int bar = 0; bar < 2; ++bar)
        for (const auto& n : kClap) Add(&s, n[0] + 6 * bar, n[1], (int)n[2] + 2 * bar, ORGAN, 0.8);
      break;
    }
    case 4: {  // a fanfare to a held high chord
      static const double kUp[][3] = {{0, .5, 60}, {.5, .5, 64}, {1, .5, 67}, {1.5, 2.5, 72}};
      // Raised an octave, the call ends on 84 at beat 1.5, just as the chord below enters; both
      // are held for 2.5 beats.
      Melody(&s, kUp, 4, ORGAN, 0.9, 12);
      for (int k : {60, 64, 67, 72}) Add(&s, 1.5, 2.5, k, ORGAN, 0.7);
      break;
    }
    case 5: {  // a run up two octaves and a trill on top
      for (int i = 0; i < 15; ++i) {
        static const int kScale[] = {0, 2, 4, 5, 7, 9, 11};
        // i / 7 counts octaves and i % 7 walks the major scale: i = 9 gives 60 + 12 + 4 = 76, and
        // i = 14 ends at 84.
        Add(&s, 0.25 * i, 0.24, 60 + 12 * (i / 7) + kScale[i % 7], ORGAN, 0.8);
      }
      // Starts where the run's 15 quarter-beat steps end, at 3.75, and its eight notes fill one
      // beat, up to the chord at 4.75.
      for (int i = 0; i < 8; ++i) Add(&s, 3.75 + 0.125 * i, 0.12, i % 2 ? 86 : 84, ORGAN, 0.8);
      for (int k : {60, 67, 72, 76}) Add(&s, 4.75, 2, k, ORGAN, 0.8);
      break;
    }
    default: {  // the pre-game pieces: a stately tune over held chords
      s.bpm = sample == SOUND_ORGAN_DERBY_INTRO ? 132 : 112;
      static const double kTune[][3] = {{0, 1, 67},  {1, 1, 72},  {2, 1, 76},  {3, 1, 74},  {4, 2, 72},
                                        {6, 1, 69},  {7, 1, 71},  {8, 1, 72},  {9, 1, 76},  {10, 1, 79},
                                        {11, 1, 77}, {12, 3, 76}, {15, 1, 74}, {16, 1, 72}, {17, 1, 74},
                                        {18, 1, 76}, {19, 1, 72}, {20, 2, 74}, {22, 2, 67}, {24, 4, 72}};
      static const int kChords[7][3] = {{48, 52, 55}, {53, 57, 60}, {48, 52, 55}, {43, 47, 50},
                                        {45, 48, 52}, {43, 47, 50}, {48, 52, 55}};
      // In half steps, and applied to tune and chords alike so that they stay in harmony.
      int transpose = sample == SOUND_ORGAN_GAME_INTRO_ALT ? 2 : (sample == SOUND_ORGAN_DERBY_INTRO ? -3 : 0);
      Melody(&s, kTune, 20, ORGAN, 0.8, transpose);
      // Seven bars make 28 beats, where the tune's last note (24 + 4) ends too. Chords are held
      // 3.9 beats, so each is struck afresh.
      for (int b = 0; b < 7; ++b)
        for (int k = 0; k < 3; ++k) Add(&s, 4.0 * b, 3.9, kChords[b][k] + transpose, ORGAN, 0.45);
      break;
    }
  }
  return RenderPiece(s, seed, -3.0);
}

KitWave MusicKit_Fanfare(uint64_t seed) {
  Score s;
  s.bpm = 120;
  static const double kCall[][3] = {{0, .5, 67}, {.5, .5, 67},  {1, .5, 67}, {1.5, 1.5, 72},
                                    {3, .5, 71}, {3.5, .5, 72}, {4, 3, 76}};
  Melody(&s, kCall, 7, BRASS, 0.8, 0);
  // The chord, the kick and the snare all land with the call's last note on beat 4, which at 120
  // bpm is 2 s in.
  for (int k : {48, 55, 64}) Add(&s, 4, 3, k, BRASS, 0.5);
  Add(&s, 4, 0.5, 0, KICK, 0.8);
  Add(&s, 4, 0.5, 0, SNARE, 0.6);
  return RenderPiece(s, seed, -3.0);
}
