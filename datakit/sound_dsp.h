// The data kit's sound building blocks: a seeded random source, filters,
// envelopes and mixing on mono float buffers (-1..1 full scale) at a given
// sample rate, and the last step to 16-bit PCM. Every sound the kit
// synthesises is made of these, so the same seed gives the same samples.
// Rates are samples per second; times are seconds; frequencies Hz; gains
// are linear factors unless a name says dB.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

typedef std::vector<float> KitWave;
typedef std::vector<int16_t> KitPcm;

// splitmix64: the kit's own random numbers, independent of the game's streams.
struct KitRandom {
  uint64_t state;
};
void KitRandom_Seed(KitRandom* r, uint64_t seed);
uint64_t KitRandom_Next(KitRandom* r);
double KitRandom_Uniform(KitRandom* r);                      // [0, 1)
double KitRandom_Range(KitRandom* r, double lo, double hi);  // [lo, hi)
double KitRandom_Signed(KitRandom* r);                       // [-1, 1)
// A seed made of a base seed and two numbers (a table and a sample, say).
uint64_t KitRandom_Mix(uint64_t seed, uint64_t a, uint64_t b);

// A second-order filter section (the usual cookbook forms).
struct KitBiquad {
  double b0, b1, b2, a1, a2;
  double z1, z2;
};
void KitBiquad_LowPass(KitBiquad* f, double rate, double freq, double q);
void KitBiquad_HighPass(KitBiquad* f, double rate, double freq, double q);
void KitBiquad_BandPass(KitBiquad* f, double rate, double freq, double q);  // 0 dB at the peak
// Changes the coefficients of a running filter, keeping its state (sweeps).
void KitBiquad_SetBandPass(KitBiquad* f, double rate, double freq, double q);
void KitBiquad_SetLowPass(KitBiquad* f, double rate, double freq, double q);
double KitBiquad_Run(KitBiquad* f, double x);
void KitBiquad_RunWave(KitBiquad* f, KitWave* w);

int KitDsp_Frames(double rate, double seconds);
// Adds src * gain into dst from frame `at`, growing dst when src runs past its end.
void KitDsp_MixInto(KitWave* dst, const KitWave& src, int at, double gain);
// A damped sine: amplitude * exp(-t / decay) * sin(2 pi f t), added at frame `at`.
void KitDsp_AddDampedSine(KitWave* dst, double rate, int at, double freq, double amplitude, double decay,
                          double seconds);
// White noise shaped by exp(-t / decay) after an attack ramp, added at `at`.
void KitDsp_AddNoiseBurst(KitWave* dst, double rate, int at, double amplitude, double attack, double decay,
                          double seconds, KitRandom* r);
// Linear fades over the first and last seconds.
void KitDsp_Fade(KitWave* w, double rate, double fadeIn, double fadeOut);
// Multiplies by a smooth curve through (time, gain) points, linear between them.
void KitDsp_Envelope(KitWave* w, double rate, const double* times, const double* gains, int points);
// Scales so that the largest magnitude is 10^(dB / 20); silence stays silence.
void KitDsp_Normalize(KitWave* w, double peakDb);
// Adds the part past `frames` back onto the start and cuts to `frames`, so a
// rendered loop with a tail repeats without a seam.
void KitDsp_WrapLoop(KitWave* w, int frames);
// A soft loop seam: the last `overlap` frames fade out while the first fade in.
void KitDsp_CrossfadeLoop(KitWave* w, int overlap);
// A loudspeaker echo: a few decaying delays through a low-pass, as a
// voice sounds over a ballpark's speakers.
void KitDsp_ParkEcho(KitWave* w, double rate, double wet);
// Half the rate: a low-pass below the new Nyquist frequency, then every second frame.
KitWave KitDsp_HalfRate(const KitWave& w);
// Drops silence (below threshold, full scale 1) at both ends, keeping `pad` seconds.
void KitDsp_Trim(KitWave* w, double rate, double threshold, double pad);
// Rounds to 16-bit PCM, clamped at full scale.
KitPcm KitDsp_ToPcm(const KitWave& w);
// 16-bit PCM read back as floats.
KitWave KitDsp_FromPcm(const int16_t* pcm, size_t frames);
// The frequency of a MIDI note number (69 = 440 Hz).
double KitDsp_NoteHz(double note);
