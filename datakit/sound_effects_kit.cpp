/*
 * Builds each effect as a float wave by layering damped sines and filtered noise, then brings it
 * to a chosen peak. The small builders at the top add to a wave or return a raw mix; the public
 * functions pick among them by sample number or strength and send the mix through Finish. One
 * KitRandom, seeded on entry, is handed down by pointer, so the order of the draws is part of the
 * sound: an added or moved draw changes the noise that follows it. Amplitudes inside a mix only
 * set the balance of its layers, since the last step rescales the whole.
 */
#include "datakit/sound_effects_kit.h"

#include <cmath>

#include "core/sound_ids.h"

namespace {

const double kRate = SFX_KIT_RATE;
const double kPi = 3.14159265358979323846;

int At(double seconds) { return KitDsp_Frames(kRate, seconds); }

// Noise through a band-pass, shaped by an attack and an exponential decay.
void AddFilteredBurst(KitWave* w, double at, double freq, double q, double amplitude, double attack, double decay,
                      double seconds, KitRandom* r) {
  // The burst gets a wave of its own so that the filter colours this layer alone and not what is
  // already in w. It is made from frame 0 and moved to its place by the mix.
  KitWave burst;
  KitDsp_AddNoiseBurst(&burst, kRate, 0, amplitude, attack, decay, seconds, r);
  KitBiquad f;
  KitBiquad_BandPass(&f, kRate, freq, q);
  KitBiquad_RunWave(&f, &burst);
  KitDsp_MixInto(w, burst, At(at), 1.0);
}

// Leather meeting a ball: a slap of noise over a low pop.
KitWave Pop(double strength, double bright, KitRandom* r) {
  KitWave w;
  // The smack of the leather carries it; the pocket's thump sits under it.
  AddFilteredBurst(&w, 0, 1100 + 1100 * bright, 0.8, 3.0, 0.0003, 0.006 + 0.004 * strength, 0.08, r);
  // Strength drives this thump: 156 Hz at 0.43 for strength 0.4, 180 Hz at 0.55 for strength 1.
  // Bright moves only the slap's centre and the upper tone below.
  KitDsp_AddDampedSine(&w, kRate, 0, 140 + 40 * strength, 0.35 + 0.2 * strength, 0.015 + 0.01 * strength, 0.15);
  KitDsp_AddDampedSine(&w, kRate, 0, 380 + 120 * bright, 0.3, 0.01, 0.08);
  return w;
}

// Every length follows from decay: 0.05 gives a 0.3 s tone and 0.2 s of noise whose own decay is
// 0.03, so the tone outlasts the noise. The low-pass runs on the noise before the mix and leaves
// the tone as it is.
KitWave Thud(double freq, double decay, double noiseFreq, KitRandom* r) {
  KitWave w;
  KitDsp_AddDampedSine(&w, kRate, 0, freq, 1.0, decay, decay * 6);
  KitWave n;
  KitDsp_AddNoiseBurst(&n, kRate, 0, 0.8, 0.001, decay * 0.6, decay * 4, r);
  KitBiquad lp;
  KitBiquad_LowPass(&lp, kRate, noiseFreq, 0.7);
  KitBiquad_RunWave(&lp, &n);
  KitDsp_MixInto(&w, n, 0, 1.0);
  return w;
}

// Cleats on the infield dirt: a crunch of high noise over a soft thud.
void AddStep(KitWave* w, double at, double loud, KitRandom* r) {
  AddFilteredBurst(w, at, KitRandom_Range(r, 1500, 2600), 0.8, loud, 0.002, 0.018, 0.1, r);
  KitWave t = Thud(KitRandom_Range(r, 85, 110), 0.02, 500, r);
  KitDsp_MixInto(w, t, At(at), 0.5 * loud);
}

KitWave Steps(int count, double interval, KitRandom* r) {
  KitWave w;
  // The 0.02 s lead is larger than the 0.015 s jitter, so the first step cannot start before the
  // wave does. With an interval of 0.32 the sixth step lands near 1.62 s.
  for (int i = 0; i < count; ++i)
    AddStep(&w, i * interval + KitRandom_Range(r, -0.015, 0.015) + 0.02, 0.7 + 0.3 * KitRandom_Uniform(r), r);
  return w;
}

// Moving air: noise through a band-pass that sweeps up and back down, under
// a bell-shaped swell.
KitWave Whoosh(double seconds, double low, double high, double width, KitRandom* r) {
  int n = At(seconds);
  KitWave w(n);
  KitBiquad f;
  KitBiquad_BandPass(&f, kRate, low, 1.8);
  double centre = seconds * 0.5;
  for (int i = 0; i < n; ++i) {
    double t = i / kRate;
    // A bell around the middle, 1 at the centre; width is its spread as a share of the length. For
    // 0.34 s and width 0.16 the spread is 0.054 s, and u is about 0.008 at the start. The same u
    // drives both the loudness and the filter's centre, so the pitch peaks where the swell does.
    double u = std::exp(-0.5 * std::pow((t - centre) / (width * seconds), 2));
    double edges = std::sin(kPi * t / seconds);  // nothing at either end
    // The band moves once in 32 samples, about 1.45 ms at this rate, which spares computing the
    // coefficients for each sample.
    if (i % 32 == 0) KitBiquad_SetBandPass(&f, kRate, low + (high - low) * u, 1.8);
    w[i] = (float)(u * edges * KitBiquad_Run(&f, KitRandom_Signed(r)));
  }
  return w;
}

KitWave Slide(KitRandom* r) {
  const double seconds = 0.95;
  int n = At(seconds);
  KitWave w(n);
  KitBiquad body, grit;
  KitBiquad_BandPass(&body, kRate, 700, 0.6);
  KitBiquad_BandPass(&grit, kRate, 3200, 1.2);
  for (int i = 0; i < n; ++i) {
    double t = i / kRate;
    // Rises in a straight line for 0.06 s, then decays; by 0.95 s it is still near 0.08, which is
    // why the tail needs the fade below.
    double env = t < 0.06 ? t / 0.06 : std::exp(-(t - 0.06) / 0.35);
    // Sparse clicks for the grit: a 2% chance per sample is about 441 a second, each ringing the
    // narrow filter once.
    double grain = KitRandom_Uniform(r) < 0.02 ? KitRandom_Signed(r) * 3.0 : 0.0;
    w[i] = (float)(env * (KitBiquad_Run(&body, KitRandom_Signed(r)) + 0.5 * KitBiquad_Run(&grit, grain)));
  }
  KitDsp_Fade(&w, kRate, 0.0, 0.3);
  // Mixed in after the fade, so the stop at 0.7 s keeps its full weight while the slide dies away
  // under it.
  KitWave stop = Thud(90, 0.05, 400, r);
  KitDsp_MixInto(&w, stop, At(0.7), 0.5);
  return w;
}

KitWave Turn(KitRandom* r) {
  // Here low lies above high, so the sweep runs the other way: from near 2600 Hz down towards 1100
  // at the middle and back up.
  KitWave w = Whoosh(0.3, 2600, 1100, 0.3, r);
  AddStep(&w, 0.0, 0.8, r);
  AddStep(&w, 0.2, 0.6, r);
  return w;
}

KitWave Wall(KitRandom* r) {
  KitWave w = Thud(68, 0.11, 420, r);
  // The rattle after the impact: bursts at 0.03, 0.09, 0.15 and 0.21 s with amplitudes 0.25,
  // 0.125, 0.083 and 0.0625.
  for (int i = 0; i < 4; ++i) AddFilteredBurst(&w, 0.03 + 0.06 * i, 950, 3.0, 0.25 / (i + 1), 0.001, 0.03, 0.1, r);
  KitDsp_AddDampedSine(&w, kRate, 0, 210, 0.3, 0.06, 0.4);
  return w;
}

KitWave Taps(KitRandom* r) {
  KitWave w;
  for (int i = 0; i < 3; ++i) {
    // The jittered time is drawn once per tap and shared by its three layers; separate draws would
    // pull the knock apart.
    int at = At(0.05 + 0.34 * i + KitRandom_Range(r, -0.02, 0.02));
    KitDsp_AddDampedSine(&w, kRate, at, 420 + 30 * i, 0.6, 0.02, 0.12);
    KitDsp_AddDampedSine(&w, kRate, at, 1350, 0.25, 0.008, 0.05);
    AddFilteredBurst(&w, at / kRate, 2500, 1.0, 0.3, 0.0003, 0.004, 0.03, r);
  }
  return w;
}

// Two or three short tones, each with a soft second harmonic.
KitWave Tones(const double* freqs, int count, double each, double gap, double decay) {
  KitWave w;
  for (int k = 0; k < count; ++k) {
    // Tone k starts after k lengths and gaps: with 0.07 and 0.01 the second one starts at 0.08 s.
    int at = At(k * (each + gap));
    KitDsp_AddDampedSine(&w, kRate, at, freqs[k], 0.8, decay, each);
    KitDsp_AddDampedSine(&w, kRate, at, freqs[k] * 2, 0.2, decay * 0.6, each);
  }
  KitDsp_Fade(&w, kRate, 0.002, 0.01);
  return w;
}

KitWave Buzz(KitRandom* r) {
  KitWave w;
  for (int k = 0; k < 2; ++k) {
    int at = At(k * 0.13);
    int n = At(0.09);
    // This loop writes samples straight into the wave, so it must be long enough first; the new
    // part is zero because the tone is added to it.
    if ((int)w.size() < at + n) w.resize(at + n, 0.0f);
    for (int i = 0; i < n; ++i) {
      double t = i / kRate;
      double s = 0;
      // Odd harmonics at 1/h are the start of a square wave's series: 150, 450, 750, 1050 and 1350
      // Hz.
      for (int h = 1; h <= 9; h += 2) s += std::sin(2 * kPi * 150 * h * t) / h;
      // A 4 ms rise and a 10 ms fall keep each of the two buzzes from clicking at its edges.
      double env = std::min(1.0, t / 0.004) * std::min(1.0, (0.09 - t) / 0.01);
      w[at + i] += (float)(0.6 * env * s);
    }
  }
  KitBiquad lp;
  KitBiquad_LowPass(&lp, kRate, 1800, 0.7);
  KitBiquad_RunWave(&lp, &w);
  (void)r;
  return w;
}

// The fade comes before the normalising, so the peak is measured on the wave as it will be heard.
KitWave Finish(KitWave w, double peakDb) {
  KitDsp_Fade(&w, kRate, 0.0, 0.01);
  KitDsp_Normalize(&w, peakDb);
  return w;
}

}  // namespace

KitWave SfxKit_Bat(double strength, uint64_t seed) {
  KitRandom r;
  KitRandom_Seed(&r, seed);
  double s = std::min(1.0, std::max(0.0, strength));
  KitWave w;
  // The crack: a click, then the bat's ringing modes, longer and brighter the harder.
  AddFilteredBurst(&w, 0, 2500 + 2500 * s, 0.7, 1.0, 0.0002, 0.0015 + 0.002 * s, 0.03, &r);
  static const double kModes[] = {560, 1230, 1980, 2870, 3950};
  static const double kDecay[] = {0.05, 0.035, 0.025, 0.018, 0.012};
  // The upper three modes gain with strength, and all of them ring higher and longer. At s = 0.5
  // the third mode has bright 0.6, so amplitude 0.45 * 0.6 / 1.6 = 0.17, and a decay of 0.025 s.
  for (int m = 0; m < 5; ++m) {
    double bright = m < 2 ? 1.0 : 0.2 + 0.8 * s;
    double f = kModes[m] * (0.85 + 0.15 * s) * KitRandom_Range(&r, 0.98, 1.02);
    KitDsp_AddDampedSine(&w, kRate, 0, f, 0.45 * bright / (1 + 0.3 * m), kDecay[m] * (0.5 + 1.0 * s), 0.3);
  }
  KitDsp_AddDampedSine(&w, kRate, 0, 170, 0.6 - 0.3 * s, 0.025, 0.15);
  // The crack comes back off the stands.
  KitWave echo = w;
  // The echo is a copy taken before either return is mixed in, so the second return does not
  // repeat the first. Both gains scale with s: a strength of 0 has no echo.
  KitBiquad lp;
  KitBiquad_LowPass(&lp, kRate, 2500, 0.7);
  KitBiquad_RunWave(&lp, &echo);
  KitDsp_MixInto(&w, echo, At(0.21), 0.12 * s);
  KitDsp_MixInto(&w, echo, At(0.34), 0.06 * s);
  return Finish(w, -8.0 + 7.0 * s);
}

// The bat cases pass the seed on and leave r alone, as SfxKit_Bat seeds a generator of its own. A
// number without a case gives an empty wave, not an error.
KitWave SfxKit_GameEffect(int sample, uint64_t seed) {
  KitRandom r;
  KitRandom_Seed(&r, seed);
  switch (sample) {
    case SOUND_GAME_BAT_BELOW_50:
      return SfxKit_Bat(0.0, seed);
    case SOUND_GAME_BAT_BELOW_70:
      return SfxKit_Bat(0.3, seed);
    case SOUND_GAME_BAT_BELOW_85:
      return SfxKit_Bat(0.45, seed);
    case SOUND_GAME_BAT_BELOW_100:
      return SfxKit_Bat(0.6, seed);
    case SOUND_GAME_BAT_BELOW_115:
      return SfxKit_Bat(0.75, seed);
    case SOUND_GAME_BAT_BELOW_130:
      return SfxKit_Bat(0.88, seed);
    case SOUND_GAME_BAT_HARDEST:
      return SfxKit_Bat(1.0, seed);
    case SOUND_GAME_FOUL_TIP: {
      // The bat's wave comes back already normalised, to -7.3 dB for strength 0.1, so the pop's
      // gain of 0.8 is set against that level. The second Finish then sets the peak of the two
      // together.
      KitWave w = SfxKit_Bat(0.1, seed);
      KitDsp_MixInto(&w, Pop(0.5, 0.5, &r), At(0.02), 0.8);
      return Finish(w, -5.0);
    }
    case SOUND_GAME_MITT_SOFT:
      return Finish(Pop(0.4, 0.3, &r), -4.0);
    case SOUND_GAME_MITT:
      return Finish(Pop(0.7, 0.6, &r), -2.5);
    case SOUND_GAME_MITT_HARD:
      return Finish(Pop(1.0, 1.0, &r), -1.0);
    case SOUND_GAME_CATCH_SOFT:
      return Finish(Pop(0.2, 0.2, &r), -6.0);
    case SOUND_GAME_CATCH_HARD:
      return Finish(Pop(0.6, 0.5, &r), -3.0);
    case SOUND_GAME_LANDING:
      return Finish(Thud(95, 0.035, 700, &r), -6.0);
    case SOUND_GAME_WALL:
      return Finish(Wall(&r), -3.0);
    case SOUND_GAME_FOOTSTEPS:
      return Finish(Steps(6, 0.32, &r), -9.0);
    case SOUND_GAME_FOOTSTEPS_FAST:
      return Finish(Steps(8, 0.22, &r), -8.0);
    case SOUND_GAME_HIT_BATTER: {
      KitWave w = Thud(115, 0.05, 1100, &r);
      AddFilteredBurst(&w, 0, 1800, 1.0, 0.5, 0.0003, 0.004, 0.03, &r);
      return Finish(w, -2.0);
    }
    case SOUND_GAME_RUNNER_TURN:
      return Finish(Turn(&r), -8.0);
    case SOUND_GAME_SLIDE:
      return Finish(Slide(&r), -4.0);
    case SOUND_GAME_SWING:
      return Finish(Whoosh(0.34, 260, 1500, 0.16, &r), -6.0);
    case SOUND_GAME_RELEASE: {
      KitWave w = Whoosh(0.2, 400, 2000, 0.14, &r);
      KitDsp_MixInto(&w, Thud(80, 0.03, 400, &r), 0, 0.4);
      return Finish(w, -9.0);
    }
    case SOUND_GAME_IDLE:
      return Finish(Taps(&r), -10.0);
    case SOUND_GAME_GUESS_ACCEPTED: {
      static const double kUp[] = {880, 1318.5};
      return Finish(Tones(kUp, 2, 0.07, 0.01, 0.05), -8.0);
    }
    default:
      return KitWave();
  }
}

KitWave SfxKit_MenuEffect(int sample, uint64_t seed) {
  KitRandom r;
  KitRandom_Seed(&r, seed);
  switch (sample) {
    case SOUND_MENU_MOVE: {
      KitWave w;
      KitDsp_AddDampedSine(&w, kRate, 0, 2200, 0.6, 0.006, 0.03);
      KitDsp_AddDampedSine(&w, kRate, 0, 1100, 0.4, 0.008, 0.03);
      return Finish(w, -10.0);
    }
    case SOUND_MENU_BACK: {
      static const double kDown[] = {700, 525};
      return Finish(Tones(kDown, 2, 0.05, 0.0, 0.03), -10.0);
    }
    case SOUND_MENU_SELECT: {
      KitWave w;
      KitDsp_AddDampedSine(&w, kRate, 0, 1500, 0.6, 0.01, 0.05);
      KitDsp_AddDampedSine(&w, kRate, 0, 3000, 0.3, 0.005, 0.03);
      AddFilteredBurst(&w, 0, 4000, 1.0, 0.4, 0.0002, 0.002, 0.02, &r);
      static const double kYes[] = {1046.5};
      // The tone enters 12 ms after the click, so that the click's attack is heard first.
      KitDsp_MixInto(&w, Tones(kYes, 1, 0.09, 0, 0.04), At(0.012), 0.5);
      return Finish(w, -7.0);
    }
    case SOUND_MENU_REFUSE:
      return Finish(Buzz(&r), -16.0);
    default:
      return KitWave();
  }
}
