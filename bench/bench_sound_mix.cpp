// The sound device's mixer: 32 playing voices of 22050 Hz mono sound mixed
// into the device's 48000 Hz stereo blocks, as SDL's audio thread mixes them
// (the SDL driver on its dummy output, its own callback held). The counter
// core_share is the share of one core that a second of sound costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/sound_driver.h"
#include "platform/sound_sdl.h"

namespace {

void BM_Mix32Voices(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const SoundDriver* d = SoundDriver_Sdl();
  if (d->Open() != 1) {
    state.SkipWithError("no SDL audio device");
    return;
  }
  SoundSdl_Hold(1);
  const SoundFormat f = {SOUND_FORMAT_PCM, 1, 22050, 44100, 2, 16};
  std::vector<int16_t> tone(22050 * 2);
  std::vector<int32_t> buffers;
  for (int v = 0; v < 32; v++) {
    for (size_t i = 0; i < tone.size(); i++)
      tone[i] = static_cast<int16_t>(800 * std::sin(2 * M_PI * (200 + 37 * v) * i / 22050.0));
    int32_t b = d->CreateBuffer(&f, static_cast<uint32_t>(tone.size() * 2), v % 2 ? SOUND_BUFFER_STREAM : SOUND_BUFFER_STATIC);
    d->Write(b, 0, tone.data(), static_cast<uint32_t>(tone.size() * 2));
    d->SetVolume(b, -100 * (v % 10));
    d->SetPan(b, (v % 5 - 2) * 3000);
    d->Play(b, 1);
    buffers.push_back(b);
  }
  int16_t out[1024 * 2];
  SoundSdl_MixBlock(out, 1024);  // takes the commands over
  for (auto _ : state) {
    SoundSdl_MixBlock(out, 1024);
    benchmark::DoNotOptimize(out);
  }
  const double blockSeconds = 1024.0 / 48000.0;
  state.counters["sound_seconds"] = benchmark::Counter(blockSeconds, benchmark::Counter::kIsIterationInvariantRate);
  // Seconds of mixing per second of sound (0.01 is 1% of a core).
  state.counters["core_share"] = benchmark::Counter(
      blockSeconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  for (int32_t b : buffers) d->DestroyBuffer(b);
  d->Close();
}
BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMicrosecond);

}  // namespace
