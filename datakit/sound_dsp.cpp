/*
 * Supplies the random numbers, filters, mixing and finishing steps from which sounds are built.
 * All state lives in the KitRandom, KitBiquad and KitWave objects the caller passes in, so
 * separate sounds cannot disturb each other. Most steps change a buffer in place, and some also
 * change its length: mixing grows it, loops and trimming cut it. Sums may pass full scale on the
 * way, since only KitDsp_ToPcm clamps; a sound is therefore normalised after its last mix.
 */
#include "datakit/sound_dsp.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

// Dividing by a0 here leaves KitBiquad_Run with five products a sample and no division.
void SetCoefficients(KitBiquad* f, double b0, double b1, double b2, double a0, double a1, double a2) {
  f->b0 = b0 / a0;
  f->b1 = b1 / a0;
  f->b2 = b2 / a0;
  f->a1 = a1 / a0;
  f->a2 = a2 / a0;
}

double Omega(double rate, double freq) {
  double nyquist = rate * 0.5;
  // Keeps the frequency between 1 Hz and 98% of Nyquist, about 10804 Hz at a rate of 22050. Beyond
  // Nyquist the sine turns negative, alpha with it, and the filter would become unstable.
  double f = std::min(std::max(freq, 1.0), nyquist * 0.98);
  return 2.0 * kPi * f / rate;
}

}  // namespace

void KitRandom_Seed(KitRandom* r, uint64_t seed) { r->state = seed; }

uint64_t KitRandom_Next(KitRandom* r) {
  // The state moves by a fixed odd step and the output is a scrambled copy of it, so any seed
  // works, 0 included.
  uint64_t z = (r->state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, so 1.0 is never
// reached.
double KitRandom_Uniform(KitRandom* r) { return (double)(KitRandom_Next(r) >> 11) * (1.0 / 9007199254740992.0); }

double KitRandom_Range(KitRandom* r, double lo, double hi) { return lo + (hi - lo) * KitRandom_Uniform(r); }

double KitRandom_Signed(KitRandom* r) { return 2.0 * KitRandom_Uniform(r) - 1.0; }

uint64_t KitRandom_Mix(uint64_t seed, uint64_t a, uint64_t b) {
  KitRandom r;
  // Different multipliers keep the pair (1, 2) from giving the same seed as (2, 1).
  KitRandom_Seed(&r, seed ^ (a * 0x100000001B3ull) ^ (b * 0xC2B2AE3D27D4EB4Full));
  KitRandom_Next(&r);
  return KitRandom_Next(&r);
}

void KitBiquad_SetLowPass(KitBiquad* f, double rate, double freq, double q) {
  double w = Omega(rate, freq);
  double alpha = std::sin(w) / (2.0 * q);
  double c = std::cos(w);
  SetCoefficients(f, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void KitBiquad_SetBandPass(KitBiquad* f, double rate, double freq, double q) {
  double w = Omega(rate, freq);
  double alpha = std::sin(w) / (2.0 * q);
  double c = std::cos(w);
  SetCoefficients(f, alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void KitBiquad_LowPass(KitBiquad* f, double rate, double freq, double q) {
  // KitBiquad has no initial values of its own, so one of the three starting calls must come
  // before the first run; the Set calls leave z1 and z2 as they are.
  f->z1 = f->z2 = 0;
  KitBiquad_SetLowPass(f, rate, freq, q);
}

void KitBiquad_HighPass(KitBiquad* f, double rate, double freq, double q) {
  f->z1 = f->z2 = 0;
  double w = Omega(rate, freq);
  double alpha = std::sin(w) / (2.0 * q);
  double c = std::cos(w);
  SetCoefficients(f, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void KitBiquad_BandPass(KitBiquad* f, double rate, double freq, double q) {
  f->z1 = f->z2 = 0;
  KitBiquad_SetBandPass(f, rate, freq, q);
}

double KitBiquad_Run(KitBiquad* f, double x) {
  double y = f->b0 * x + f->z1;
  // z1 takes the old z2, so these two lines must keep their order.
  f->z1 = f->b1 * x - f->a1 * y + f->z2;
  f->z2 = f->b2 * x - f->a2 * y;
  return y;
}

// The memory carries over from call to call, so a sound can be filtered in pieces; for an
// unrelated sound, start the filter afresh.
void KitBiquad_RunWave(KitBiquad* f, KitWave* w) {
  for (float& s : *w) s = (float)KitBiquad_Run(f, s);
}

// Rounds to the nearest frame: 0.012 s at 22050 is 264.6, so 265. Zero or negative times give 0.
int KitDsp_Frames(double rate, double seconds) { return seconds <= 0 ? 0 : (int)std::lround(rate * seconds); }

void KitDsp_MixInto(KitWave* dst, const KitWave& src, int at, double gain) {
  // A negative start moves the whole source to frame 0; nothing is cut off its front.
  if (at < 0) at = 0;
  // src must not be dst itself, because the resize would change the source's length during the
  // mix.
  size_t end = (size_t)at + src.size();
  if (dst->size() < end) dst->resize(end, 0.0f);
  for (size_t i = 0; i < src.size(); ++i) (*dst)[at + i] += (float)(src[i] * gain);
}

void KitDsp_AddDampedSine(KitWave* dst, double rate, int at, double freq, double amplitude, double decay,
                          double seconds) {
  // `at` must be 0 or more here, as it is used as an index without clamping.
  int n = KitDsp_Frames(rate, seconds);
  if (dst->size() < (size_t)(at + n)) dst->resize(at + n, 0.0f);
  double step = 2.0 * kPi * freq / rate;
  // A half-millisecond onset and a 5 ms end, so that neither the start
  // nor a cut ring clicks.
  int tail = std::max(1, std::min(n, KitDsp_Frames(rate, 0.005)));
  int onset = std::max(1, KitDsp_Frames(rate, 0.0005));
  for (int i = 0; i < n; ++i) {
    double t = i / rate;
    // The last frame keeps a weight of 1 / tail, so the ring ends close to zero.
    double edge = i >= n - tail ? (double)(n - i) / tail : 1.0;
    if (i < onset) edge *= (double)i / onset;
    (*dst)[at + i] += (float)(edge * amplitude * std::exp(-t / decay) * std::sin(step * i));
  }
}

void KitDsp_AddNoiseBurst(KitWave* dst, double rate, int at, double amplitude, double attack, double decay,
                          double seconds, KitRandom* r) {
  int n = KitDsp_Frames(rate, seconds);
  if (dst->size() < (size_t)(at + n)) dst->resize(at + n, 0.0f);
  int tail = std::max(1, std::min(n, KitDsp_Frames(rate, 0.005)));
  for (int i = 0; i < n; ++i) {
    double t = i / rate;
    // With an attack of 0 the first test fails at once, so nothing is divided by zero and the
    // burst starts at full strength.
    double env = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    if (i >= n - tail) env *= (double)(n - i) / tail;
    (*dst)[at + i] += (float)(amplitude * env * KitRandom_Signed(r));
  }
}

void KitDsp_Fade(KitWave* w, double rate, double fadeIn, double fadeOut) {
  int n = (int)w->size();
  // Fades longer than the sound are cut to its length, and where the two overlap both apply. A
  // fade of 0 s skips its loop and leaves that end untouched.
  int a = std::min(n, KitDsp_Frames(rate, fadeIn));
  int b = std::min(n, KitDsp_Frames(rate, fadeOut));
  for (int i = 0; i < a; ++i) (*w)[i] *= (float)i / (float)a;
  for (int i = 0; i < b; ++i) (*w)[n - 1 - i] *= (float)i / (float)b;
}

void KitDsp_Envelope(KitWave* w, double rate, const double* times, const double* gains, int points) {
  // k only moves forward, so the times must ascend. Before the first point its gain holds, and
  // after the last point the last gain does.
  int k = 0;
  for (size_t i = 0; i < w->size(); ++i) {
    double t = i / rate;
    while (k + 1 < points && times[k + 1] <= t) ++k;
    double g;
    if (k + 1 >= points || t <= times[0]) {
      g = t <= times[0] ? gains[0] : gains[points - 1];
    } else {
      double span = times[k + 1] - times[k];
      // Two points at the same time make a step instead of a division by zero.
      double u = span > 0 ? (t - times[k]) / span : 1.0;
      g = gains[k] + (gains[k + 1] - gains[k]) * u;
    }
    (*w)[i] *= (float)g;
  }
}

void KitDsp_Normalize(KitWave* w, double peakDb) {
  float peak = 0;
  for (float s : *w) peak = std::max(peak, std::fabs(s));
  // Near silence is left alone, as the gain would only blow up its noise.
  if (peak < 1e-9f) return;
  double g = std::pow(10.0, peakDb / 20.0) / peak;
  for (float& s : *w) s = (float)(s * g);
}

void KitDsp_WrapLoop(KitWave* w, int frames) {
  if ((int)w->size() <= frames) {
    w->resize(frames, 0.0f);
    return;
  }
  // The modulo lets a tail longer than the loop wrap more than once: with 100 frames, frame 230 is
  // added to frame 30. `frames` must be above 0.
  for (size_t i = frames; i < w->size(); ++i) (*w)[(i - frames) % frames] += (*w)[i];
  w->resize(frames);
}

void KitDsp_CrossfadeLoop(KitWave* w, int overlap) {
  int n = (int)w->size();
  // A sound shorter than two overlaps keeps its full length and gets no seam.
  if (overlap <= 0 || 2 * overlap > n) return;
  // The tail fades into the head: the loop then joins where the head began.
  for (int i = 0; i < overlap; ++i) {
    // The squares of the two gains add up to 1, which holds the loudness steady when head and tail
    // are unrelated. Frame 0 becomes the old frame n - overlap, the natural successor of the new
    // last frame.
    double u = (double)i / overlap;
    float head = (*w)[i];
    float tail = (*w)[n - overlap + i];
    (*w)[i] = (float)(head * std::sqrt(u) + tail * std::sqrt(1 - u));
  }
  w->resize(n - overlap);
}

void KitDsp_ParkEcho(KitWave* w, double rate, double wet) {
  static const double kDelays[] = {0.083, 0.147, 0.231, 0.337};
  static const double kGains[] = {0.45, 0.32, 0.22, 0.14};
  KitWave dry = *w;
  KitBiquad tone;
  KitBiquad_LowPass(&tone, rate, 2600, 0.7);
  // Each echo is taken from the dulled dry sound, not from the growing output, so echoes do not
  // echo again.
  KitWave dull = dry;
  KitBiquad_RunWave(&tone, &dull);
  w->resize(dry.size() + KitDsp_Frames(rate, 0.6), 0.0f);
  for (int k = 0; k < 4; ++k) KitDsp_MixInto(w, dull, KitDsp_Frames(rate, kDelays[k]), wet * kGains[k]);
}

KitWave KitDsp_HalfRate(const KitWave& w) {
  // A windowed-sinc low-pass at a quarter of the old rate, 31 taps.
  const int kTaps = 31;
  double h[kTaps];
  double sum = 0;
  for (int i = 0; i < kTaps; ++i) {
    int m = i - kTaps / 2;
    // The middle tap is the limit of the sinc, where the formula would divide zero by zero.
    double sinc = m == 0 ? 0.5 : std::sin(kPi * m * 0.5) / (kPi * m);
    double window = 0.42 - 0.5 * std::cos(2 * kPi * i / (kTaps - 1)) + 0.08 * std::cos(4 * kPi * i / (kTaps - 1));
    h[i] = sinc * window;
    sum += h[i];
  }
  // Makes the taps add up to 1, so slow signals keep their level.
  for (double& c : h) c /= sum;
  KitWave out((w.size() + 1) / 2);
  for (size_t j = 0; j < out.size(); ++j) {
    double acc = 0;
    // The odd number of taps is centred on frame 2j, so the output is not delayed. Frames beyond
    // either end count as silence.
    long centre = (long)(2 * j);
    for (int i = 0; i < kTaps; ++i) {
      long k = centre + i - kTaps / 2;
      if (k >= 0 && k < (long)w.size()) acc += h[i] * w[k];
    }
    out[j] = (float)acc;
  }
  return out;
}

void KitDsp_Trim(KitWave* w, double rate, double threshold, double pad) {
  int n = (int)w->size();
  int first = 0;
  while (first < n && std::fabs((*w)[first]) < threshold) ++first;
  int last = n - 1;
  while (last > first && std::fabs((*w)[last]) < threshold) --last;
  // All of it is below the threshold: at most `pad` seconds remain, and an empty buffer stays
  // empty.
  if (first >= n) {
    w->resize(std::min(n, KitDsp_Frames(rate, pad)));
    return;
  }
  int p = KitDsp_Frames(rate, pad);
  int from = std::max(0, first - p);
  // `last` is the final loud frame itself, hence the 1 to keep it.
  int to = std::min(n, last + 1 + p);
  KitWave cut(w->begin() + from, w->begin() + to);
  w->swap(cut);
}

KitPcm KitDsp_ToPcm(const KitWave& w) {
  KitPcm out(w.size());
  for (size_t i = 0; i < w.size(); ++i) {
    double v = std::lround(w[i] * 32767.0);
    // The range is symmetric, so -32768 is never written, and KitDsp_FromPcm divides by the same
    // 32767.
    out[i] = (int16_t)std::min(32767.0, std::max(-32767.0, v));
  }
  return out;
}

KitWave KitDsp_FromPcm(const int16_t* pcm, size_t frames) {
  KitWave w(frames);
  for (size_t i = 0; i < frames; ++i) w[i] = (float)(pcm[i] / 32767.0);
  return w;
}

// Twelve notes double the frequency: note 81 gives 880 Hz and note 60 about 261.6 Hz.
double KitDsp_NoteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
