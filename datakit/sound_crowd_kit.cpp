/*
 * Synthesises crowd and ballpark sounds as mono float buffers. ShapeOf turns a kind of crowd into
 * a CrowdShape, a caller may adjust it, and Crowd renders voices, wash, claps and whistles from
 * it, either under Swell or at a flat level. The public functions then fade the result, close it
 * into a loop or set its level; the airplane, horn and bell are built straight from the KitDsp
 * blocks instead. Each rendering call seeds its own KitRandom, and draws are taken in code order,
 * so adding or moving one changes what the later draws of that sound give.
 */
#include "datakit/sound_crowd_kit.h"

#include <algorithm>
#include <cmath>

#include "core/sound_ids.h"

namespace {

const double kRate = CROWD_KIT_RATE;
const double kPi = 3.14159265358979323846;

// Indexed by sample number, as is kReactionKinds, so a change to the order of one table must be
// made in the other too.
const double kReactionSeconds[SOUND_CROWD_REACTION_COUNT] = {
    10.196, 10.131, 10.507, 11.656, 9.210,  13.525, 12.631, 17.686, 8.173,  15.835, 20.363, 9.508,
    14.373, 7.523,  7.000,  17.600, 10.356, 5.630,  7.418,  11.182, 7.639,  7.546,  8.689,  7.825,
    8.161,  9.543,  6.896,  7.871,  8.393,  5.230,  23.237, 24.736, 10.866, 14.953};

enum Kind { CHEER, BIG_CHEER, ROAR, APPLAUSE, GROAN, BOO, OOH, OOH_CHEER, GASP, MURMUR };

const int kReactionKinds[SOUND_CROWD_REACTION_COUNT] = {
    CHEER, CHEER,  APPLAUSE, OOH_CHEER, BIG_CHEER, CHEER,     BIG_CHEER, ROAR,      OOH,   GASP,     ROAR, MURMUR,
    OOH,   GROAN,  APPLAUSE, BOO,       CHEER,     GROAN,     GROAN,     APPLAUSE,  CHEER, APPLAUSE, OOH,  GROAN,
    GROAN, MURMUR, BOO,      CHEER,     GASP,      OOH_CHEER, GROAN,     BIG_CHEER, ROAR,  CHEER};

// How a crowd sounds: its voices and the shape of its swell.
struct CrowdShape {
  // Also sets the scaling of the voice sum, so more voices make a denser crowd rather than a
  // louder one.
  int voices;
  double pitch;             // the voices' mean pitch, Hz
  double glide;             // semitones the pitch moves over the swell (+ up, - down)
  double vowelF1, vowelF2;  // the vowel the voices hold, Hz
  double spread;            // how far each voice's vowel strays (0..1)
  double syllables;         // syllables a second
  double wash;              // the distant crowd's share
  double bright;            // 0 murmur .. 1 shouting
  // Also raises the gain at which the clapping is mixed in.
  double claps;             // claps a second at the peak
  // A count for the whole sound, not a rate: a longer sound spreads the same number thinner.
  int whistles;
  double attack, hold;  // seconds to the peak; share of the length held there
};

// The rows are filled by position, so a field added to CrowdShape must be added at the same place
// in each of them. MURMUR has no case of its own and takes the default row.
CrowdShape ShapeOf(int kind) {
  switch (kind) {
    case CHEER:
      return {12, 210, 2, 750, 1250, 0.6, 3, 0.8, 0.7, 60, 1, 0.5, 0.35};
    case BIG_CHEER:
      return {14, 240, 3, 780, 1300, 0.6, 3.5, 1.0, 0.9, 90, 3, 0.6, 0.45};
    case ROAR:
      return {16, 250, 4, 800, 1250, 0.5, 2.5, 1.2, 1.0, 70, 3, 0.8, 0.55};
    case APPLAUSE:
      return {3, 190, 0, 600, 1200, 0.7, 3, 0.3, 0.4, 160, 0, 0.3, 0.3};
    case GROAN:
      return {12, 200, -6, 650, 950, 0.3, 0.8, 0.7, 0.5, 0, 0, 0.4, 0.2};
    case BOO:
      return {14, 140, -1, 330, 800, 0.2, 0.7, 0.6, 0.6, 0, 0, 0.6, 0.5};
    case OOH:
      return {12, 190, 5, 380, 850, 0.2, 0.6, 0.6, 0.5, 10, 0, 0.7, 0.2};
    case OOH_CHEER:
      return {14, 200, 6, 500, 1100, 0.4, 1.5, 0.9, 0.8, 50, 1, 1.0, 0.4};
    case GASP:
      return {10, 230, -3, 700, 1500, 0.5, 1.0, 0.6, 0.6, 0, 0, 0.15, 0.1};
    default:
      return {10, 170, 0, 550, 1400, 0.8, 4, 0.8, 0.2, 3, 0, 1.0, 0.8};
  }
}

// The swell over the whole sound at time t (0..1).
double Swell(const CrowdShape& s, double t, double seconds) {
  // The attack may take at most 30% of the sound, which leaves a short one room to hold and fall.
  // A CHEER of 10.196 s climbs from 0.15 to 1 in 0.5 s, holds until 0.5 + 0.35 * 9.696 = 3.89 s,
  // then sinks to about 0.24 at its end.
  double attack = std::min(s.attack, seconds * 0.3);
  if (t < attack) return 0.15 + 0.85 * (t / attack);
  double holdEnd = attack + s.hold * (seconds - attack);
  if (t < holdEnd) return 1.0;
  double u = (t - holdEnd) / std::max(0.01, seconds - holdEnd);
  return 0.2 + 0.8 * std::exp(-3.0 * u);
}

// One near voice. The phase counts cycles and is kept within 0..1; the formants and the gate chase
// their targets, so a new syllable never jumps; nextChange is the frame at which new targets are
// drawn.
struct Voice {
  double phase, pitch, drift;
  double f1, f2, t1, t2;  // current and target formants
  double gate, gateTarget;
  int nextChange;
  KitBiquad a, b;
};

// Moves only the targets; Crowd lets f1 and f2 follow. With a spread of 0.6 each formant strays up
// to 24%, so a first formant of 750 Hz lands between 570 and 930 Hz.
void NewVowel(Voice* v, const CrowdShape& s, KitRandom* r) {
  v->t1 = s.vowelF1 * (1 + s.spread * KitRandom_Range(r, -0.4, 0.4));
  v->t2 = s.vowelF2 * (1 + s.spread * KitRandom_Range(r, -0.4, 0.4));
}

// The near voices and the distant wash together, `seconds` long, under the
// swell (a flat level of 1 when flat is set, for beds).
KitWave Crowd(const CrowdShape& s, double seconds, int flat, KitRandom* r) {
  int n = KitDsp_Frames(kRate, seconds);
  KitWave w(n, 0.0f);
  std::vector<Voice> voices(s.voices);
  for (Voice& v : voices) {
    v.phase = KitRandom_Uniform(r);
    // Half an octave either way around the mean, with about two voices in five lowered to 0.6 of
    // that. A mean of 210 Hz gives 148 to 297 Hz, or 89 to 178 Hz for the lowered ones.
    v.pitch = s.pitch * std::pow(2.0, KitRandom_Range(r, -0.5, 0.5)) * (KitRandom_Uniform(r) < 0.4 ? 0.6 : 1.0);
    v.drift = KitRandom_Range(r, -1, 1);
    NewVowel(&v, s, r);
    // Starting on the target spares the filters a sweep up from nothing at the first frame.
    v.f1 = v.t1;
    v.f2 = v.t2;
    v.gate = 0;
    v.gateTarget = 0;
    // Voices stay silent until their first change, and spreading it over 0.3 s keeps them from all
    // starting on the same syllable.
    v.nextChange = (int)KitRandom_Range(r, 0, kRate * 0.3);
    KitBiquad_BandPass(&v.a, kRate, v.f1, 5);
    KitBiquad_BandPass(&v.b, kRate, v.f2, 7);
  }
  KitBiquad washLow, washHigh, voiceTone;
  KitBiquad_LowPass(&washLow, kRate, 1400 + 1600 * s.bright, 0.6);
  KitBiquad_HighPass(&washHigh, kRate, 220, 0.6);
  KitBiquad_LowPass(&voiceTone, kRate, 2500 + 2000 * s.bright, 0.7);
  double washWobble = 0;
  for (int i = 0; i < n; ++i) {
    double t = i / kRate;
    double swell = flat ? 1.0 : Swell(s, t, seconds);
    // The glide is complete after one and a half attacks and then stays. A GROAN drops its 6
    // semitones in 0.6 s, to 0.71 of the starting pitch.
    double glide = flat ? 0.0 : s.glide * std::min(1.0, t / std::max(0.2, s.attack * 1.5));
    double pitchScale = std::pow(2.0, glide / 12.0);
    double sum = 0;
    for (Voice& v : voices) {
      if (i >= v.nextChange) {
        // One syllable in four is a pause, so the voices come and go instead of droning.
        v.gateTarget = KitRandom_Uniform(r) < 0.75 ? KitRandom_Range(r, 0.5, 1.0) : 0.0;
        NewVowel(&v, s, r);
        // Three syllables a second give 0.2 to 0.47 s each; the random factor keeps the voices out
        // of step.
        v.nextChange = i + (int)(kRate / s.syllables * KitRandom_Range(r, 0.6, 1.4));
      }
      // Closes 0.2% of the gap each frame, a time constant of 500 frames or about 23 ms, soft
      // enough that a syllable starts without a click.
      v.gate += (v.gateTarget - v.gate) * 0.002;
      // New coefficients cost a sine and a cosine per filter, so they are worked out only every 32
      // frames. The Set calls keep the filter's memory; KitBiquad_BandPass would clear it and
      // click each time.
      if ((i & 31) == 0) {
        v.f1 += (v.t1 - v.f1) * 0.15;
        v.f2 += (v.t2 - v.f2) * 0.15;
        KitBiquad_SetBandPass(&v.a, kRate, v.f1, 5);
        KitBiquad_SetBandPass(&v.b, kRate, v.f2, 7);
      }
      double f = v.pitch * pitchScale * (1 + 0.01 * v.drift * std::sin(2 * kPi * 0.7 * t + v.phase * 6));
      v.phase += f / kRate;
      v.phase -= std::floor(v.phase);
      // A sawtooth has harmonics for both formant filters to pick out, and the noise adds breath.
      double source = 2 * v.phase - 1 + 0.3 * KitRandom_Signed(r);
      sum += v.gate * (KitBiquad_Run(&v.a, source) + 0.6 * KitBiquad_Run(&v.b, source));
    }
    // Heavily smoothed noise with a time constant of 2000 frames, about 0.09 s, so the level of
    // the wash wavers instead of hissing evenly.
    washWobble += (KitRandom_Signed(r) - washWobble) * 0.0005;
    double wash = KitBiquad_Run(&washHigh, KitBiquad_Run(&washLow, KitRandom_Signed(r)));
    // Unrelated voices add in power, not in amplitude, so the square root of their number keeps
    // the level about the same for 3 voices or 16.
    double voice = KitBiquad_Run(&voiceTone, sum / std::sqrt((double)std::max(1, s.voices)));
    w[i] = (float)(swell * (0.5 * s.wash * wash * (1 + 3 * washWobble) + 2.5 * voice));
  }
  // Clapping: short bursts at random, as many a second as the shape says at the peak.
  if (s.claps > 0) {
    KitWave claps(n, 0.0f);
    for (int i = 0; i < n; ++i) {
      double t = i / kRate;
      double swell = flat ? 1.0 : Swell(s, t, seconds);
      // A chance taken at each frame: 60 claps a second is 60 / 22050, about 0.0027, at full
      // swell, and fewer while the crowd swells or fades.
      if (KitRandom_Uniform(r) < s.claps * swell / kRate) {
        int len = KitDsp_Frames(kRate, 0.012);
        double amp = KitRandom_Range(r, 0.2, 1.0);
        for (int k = 0; k < len && i + k < n; ++k)
          claps[i + k] += (float)(amp * std::exp(-k / (kRate * 0.003)) * KitRandom_Signed(r));
      }
    }
    // One filter over the finished clap track gives all claps the same tone in a single pass.
    KitBiquad bp;
    KitBiquad_BandPass(&bp, kRate, 1400, 0.8);
    KitBiquad_RunWave(&bp, &claps);
    // The more hands, the more the clapping carries over the voices.
    KitDsp_MixInto(&w, claps, 0, 0.35 + 0.006 * s.claps);
  }
  // Whistles are added after the swell was applied, so their level does not follow it.
  for (int k = 0; k < s.whistles; ++k) {
    double at = KitRandom_Range(r, 0.1, 0.6) * seconds;
    double len = KitRandom_Range(r, 0.5, 1.2);
    double f0 = KitRandom_Range(r, 1800, 2600);
    int start = KitDsp_Frames(kRate, at);
    int m = KitDsp_Frames(kRate, len);
    double phase = 0;
    for (int i = 0; i < m && start + i < n; ++i) {
      double u = (double)i / m;
      // The pitch bows up by a quarter at mid-whistle, and every second whistle also slides down
      // by 30% of its base pitch. The phase is accumulated because the frequency changes from
      // frame to frame.
      double f = f0 * (1 + 0.25 * std::sin(kPi * u) - (k % 2 ? 0.3 * u : 0));
      phase += f / kRate;
      w[start + i] += (float)(0.12 * std::sin(kPi * u) * std::sin(2 * kPi * phase));
    }
  }
  return w;
}

// One swell of the crowd, faded in and out, peak -3 dBFS.
KitWave Outburst(const CrowdShape& s, double seconds, uint64_t seed) {
  KitRandom r;
  KitRandom_Seed(&r, seed);
  KitWave w = Crowd(s, seconds, 0, &r);
  KitDsp_Fade(&w, kRate, 0.1, 0.6);
  KitDsp_Normalize(&w, -3.0);
  return w;
}

}  // namespace

double CrowdKit_ReactionSeconds(int sample) {
  return sample >= 0 && sample < SOUND_CROWD_REACTION_COUNT ? kReactionSeconds[sample] : 0.0;
}

KitWave CrowdKit_Reaction(int sample, uint64_t seed) {
  KitRandom r;
  KitRandom_Seed(&r, seed);
  double seconds = CrowdKit_ReactionSeconds(sample);
  // For an unknown sample the length is 0 and the result an empty buffer; index 0 only keeps the
  // table read in range.
  int kind = kReactionKinds[sample >= 0 && sample < SOUND_CROWD_REACTION_COUNT ? sample : 0];
  CrowdShape s = ShapeOf(kind);
  KitWave w = Crowd(s, seconds, 0, &r);
  KitDsp_Fade(&w, kRate, 0.15, 0.8);
  // The two biggest kinds peak 2.5 dB above the others, so they stay the louder ones on playback.
  KitDsp_Normalize(&w, kind == ROAR || kind == BIG_CHEER ? -1.5 : -4.0);
  w.resize(KitDsp_Frames(kRate, seconds), 0.0f);
  return w;
}

KitWave CrowdKit_Bed(int level, double seconds, uint64_t seed) {
  KitRandom r;
  KitRandom_Seed(&r, seed);
  // Maps the level to 0..1. Level 0 gives 8 voices at 160 Hz with one clap a second; level 7 gives
  // 16 voices at 220 Hz with 26 claps a second and three whistles.
  double x = std::min(7, std::max(0, level)) / 7.0;
  CrowdShape s = ShapeOf(MURMUR);
  s.voices = 8 + (int)(8 * x);
  s.pitch = 160 + 60 * x;
  s.bright = 0.1 + 0.8 * x;
  s.wash = 0.7 + 0.6 * x;
  s.claps = 1 + 25 * x * x;
  s.whistles = level >= 5 ? level - 4 : 0;
  double overlap = 1.0;
  // Renders one second too many, which the crossfade folds back into the start, so the loop comes
  // out `seconds` long. The crossfade needs twice its overlap, so `seconds` must be at least 1.
  // The flat level matters too: a swell would make the loop's ends differ in loudness.
  KitWave w = Crowd(s, seconds + overlap, 1, &r);
  KitDsp_CrossfadeLoop(&w, KitDsp_Frames(kRate, overlap));
  // Set by its loudness, not its peaks: the claps of a livelier crowd raise
  // its peaks more than its level, so a bed set by its peaks could sound
  // quieter than a calmer one. From -22 dB to -15.5 dB in even steps, its
  // peaks kept below -1 dB.
  double sum = 0;
  for (float v : w) sum += double(v) * v;
  const double rms = std::sqrt(sum / std::max<size_t>(1, w.size()));
  if (rms > 0) {
    // The target level is about 0.079 at level 0 and 0.168 at level 7, or 0.93 dB a step.
    double g = std::pow(10.0, (-22.0 + 6.5 * x) / 20.0) / rms;
    float peak = 0;
    for (float v : w) peak = std::max(peak, std::fabs(v));
    // The smaller gain wins, so a bed with sharp peaks may end below its target level.
    g = std::min(g, std::pow(10.0, -1.0 / 20.0) / std::max(1e-9, double(peak)));
    for (float& v : w) v = static_cast<float>(v * g);
  }
  return w;
}

KitWave CrowdKit_Chant(const std::vector<KitWave>& said, uint64_t seed) {
  KitRandom r;
  KitRandom_Seed(&r, seed);
  const double beat = 0.55;
  KitWave w;
  // Name, clap, clap; twice, each voice a little early or late.
  for (int round = 0; round < 2; ++round) {
    // Rounds start at 0.3 and 2.5 s. The word has two beats, 1.1 s, before the claps at 1.4 and
    // 1.95 s, and again at 3.6 and 4.15 s.
    double at = round * 4 * beat + 0.3;
    for (size_t v = 0; v < said.size(); ++v)
      KitDsp_MixInto(&w, said[v], KitDsp_Frames(kRate, at + KitRandom_Range(&r, 0, 0.05)), 0.5);
    for (int c = 0; c < 2; ++c) {
      KitWave clap;
      // Twelve single hands, scattered over 30 ms and of unequal strength, make one clap of a
      // group.
      for (int k = 0; k < 12; ++k) {
        KitWave one;
        KitDsp_AddNoiseBurst(&one, kRate, 0, KitRandom_Range(&r, 0.3, 1.0), 0.0005, 0.004, 0.03, &r);
        KitDsp_MixInto(&clap, one, KitDsp_Frames(kRate, KitRandom_Range(&r, 0, 0.03)), 1.0);
      }
      KitBiquad bp;
      KitBiquad_BandPass(&bp, kRate, 1300, 0.8);
      KitBiquad_RunWave(&bp, &clap);
      KitDsp_MixInto(&w, clap, KitDsp_Frames(kRate, at + (2 + c) * beat), 0.6);
    }
  }
  CrowdShape s = ShapeOf(MURMUR);
  s.voices = 4;
  // Rendered last because it takes its length from the finished chant.
  KitWave bed = Crowd(s, w.size() / kRate, 1, &r);
  // Bed and chant are levelled separately, which puts the bed's peak 11 dB under the chant's; the
  // last normalise then sets the peak of the sum.
  KitDsp_Normalize(&bed, -14.0);
  KitDsp_Normalize(&w, -3.0);
  KitDsp_MixInto(&w, bed, 0, 1.0);
  KitDsp_Fade(&w, kRate, 0.2, 0.4);
  KitDsp_Normalize(&w, -2.0);
  return w;
}

KitWave CrowdKit_Jeer(uint64_t seed) {
  CrowdShape s = ShapeOf(BOO);
  // New syllables now come every 0.38 to 0.88 s, against 0.86 to 2 s in the plain BOO shape.
  s.syllables = 1.6;  // boo, boo, boo
  return Outburst(s, 5.0, seed);
}

KitWave CrowdKit_Cheer(double seconds, uint64_t seed) { return Outburst(ShapeOf(BIG_CHEER), seconds, seed); }

KitWave CrowdKit_Airplane(int sample, uint64_t seed) {
  KitRandom r;
  KitRandom_Seed(&r, seed);
  // Sample 3 is the propeller plane; other samples get a whine, 200 Hz higher for each step. Each
  // step also makes the pass a second longer.
  const int prop = sample == 3;
  double seconds = 8.0 + 1.0 * sample;
  int n = KitDsp_Frames(kRate, seconds);
  KitWave w(n);
  KitBiquad lp, whine;
  KitBiquad_LowPass(&lp, kRate, 500, 0.7);
  KitBiquad_BandPass(&whine, kRate, 1000, 8);
  double phase = 0, tonePhase = 0;
  double whineHz = 900 + 200 * sample;
  for (int i = 0; i < n; ++i) {
    double t = i / kRate;
    double u = t / seconds;  // the plane overhead at u = 0.45
    // A bell curve used for loudness, filter and whine alike: about 0.015 at the start, 1 overhead
    // and 0.002 at the end.
    double near = std::exp(-std::pow((u - 0.45) / 0.22, 2));
    // Pitch slides from 6% above to 6% below its true value, crossing it just as the plane is
    // overhead.
    double doppler = 1.0 + 0.06 * std::tanh((0.45 - u) * 8.0);
    // The rush opens to 2500 Hz overhead and closes towards 300 Hz far off. The Set call keeps the
    // filter's memory, so the steps every 64 frames do not click.
    if ((i & 63) == 0) KitBiquad_SetLowPass(&lp, kRate, 300 + 2200 * near, 0.7);
    double s = KitBiquad_Run(&lp, KitRandom_Signed(&r));
    if (prop) {
      phase += 88 * doppler / kRate;
      phase -= std::floor(phase);
      s = 0.6 * s + 0.5 * (2 * phase - 1) * (0.6 + 0.4 * std::sin(2 * kPi * 3 * phase));
    } else {
      tonePhase += whineHz * doppler / kRate;
      // The whine is scaled by nearness here and again with the whole sound below, so it fades
      // sooner than the rush: at half nearness it is down to a quarter.
      s += 0.08 * near * std::sin(2 * kPi * tonePhase);
    }
    w[i] = (float)(near * s);
  }
  KitDsp_Fade(&w, kRate, 0.5, 0.5);
  KitDsp_Normalize(&w, -4.0);
  return w;
}

KitWave CrowdKit_StadiumSound(int sample, uint64_t seed) {
  KitRandom r;
  KitRandom_Seed(&r, seed);
  KitWave w;
  if (sample == SOUND_STADIUM_HOME_RUN) {
    // A ship's horn over the harbour: two long blasts.
    for (int blast = 0; blast < 2; ++blast) {
      // Blasts of 1.5 s start at 0 and 1.9 s, which leaves 0.4 s between them.
      int at = KitDsp_Frames(kRate, blast * 1.9);
      int m = KitDsp_Frames(kRate, 1.5);
      if ((int)w.size() < at + m) w.resize(at + m, 0.0f);
      double p1 = 0, p2 = 0;
      for (int i = 0; i < m; ++i) {
        double t = i / kRate;
        p1 += 110 / kRate;
        // The second tone lies a major third above the first, 138.6 / 110 = 1.26.
        p2 += 138.6 / kRate;
        p1 -= std::floor(p1);
        p2 -= std::floor(p2);
        double env = std::min(1.0, t / 0.08) * std::min(1.0, (1.5 - t) / 0.2);
        w[at + i] += (float)(env * ((2 * p1 - 1) + 0.7 * (2 * p2 - 1)));
      }
    }
    KitBiquad lp;
    KitBiquad_LowPass(&lp, kRate, 900, 0.8);
    KitBiquad_RunWave(&lp, &w);
    // Adds 0.6 s of tail, so it must come before the fade and the normalise below, which work on
    // the final length and level.
    KitDsp_ParkEcho(&w, kRate, 0.6);
  } else {
    // A bell struck four times.
    static const double kPartials[] = {1.0, 2.76, 5.40, 8.93};
    // Strikes 0.6 s apart each ring for 2 s, so they overlap, and the sound lasts 3.8 s. Higher
    // partials are weaker and die sooner: the fourth, near 5537 Hz, has a quarter of the first
    // one's amplitude and decay time.
    for (int strike = 0; strike < 4; ++strike)
      for (int p = 0; p < 4; ++p)
        KitDsp_AddDampedSine(&w, kRate, KitDsp_Frames(kRate, strike * 0.6), 620 * kPartials[p], 0.5 / (p + 1),
                             0.8 / (p + 1), 2.0);
  }
  // No fade in, so the first strike of the bell keeps its edge.
  KitDsp_Fade(&w, kRate, 0.0, 0.3);
  KitDsp_Normalize(&w, -3.0);
  return w;
}
