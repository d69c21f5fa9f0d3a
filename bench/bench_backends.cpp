// The software back-end's speed: the fill rate of each span mode at
// 640x480 with a 128x128 texture, the cost of blending, and one fixed
// synthetic frame (a clear and 20,000 small textured triangles, GFX_Flip
// included; without a window the presenter has nothing to show).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <vector>

#include "backends/backend_exports.h"
#include "backends/sw/sw_buffers.h"

namespace {
struct Mode {
  int depth;     // depth test and write
  int textured;
  int keyed;
  float alpha;   // 1 opaque
};

void StartMode() {
  GFX_InitDevice(nullptr, nullptr);
  GFX_SetMode(16, 0);
}

void StopMode() {
  GFX_ExitDevice();
}

TramHandle Texture128(int keyed) {
  TramHandle t = TRAM_NONE;
  TRAM_Create(128, 128, nullptr, keyed ? 0 : -1, 1, &t);
  auto fill = [](void*, LoadBufferInfo* info) -> int32_t {
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) info->pixels[y * info->pitch / 2 + x] = static_cast<uint16_t>((x * 37 + y * 11) | 1);
    // A sixteenth of the keyed texture is transparent (texel 0, the key of a new keyed texture).
    return 0;
  };
  TRAM_SetLoadBuffer(t, 0, nullptr, fill);
  return t;
}

void ResetDepth() {
  SwBuffers* b = Sw_Buffers();
  for (int i = 0; i < b->width * b->height; ++i) b->depth[i] = 0xFFFF;
}

// This thread's processor time in milliseconds: on a machine shared with
// other work the wall clock also counts the time the frame waited its turn.
double ThreadMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

TLVertex V(float x, float y, float z, float u, float v) { return TLVertex{x, y, z, 1.0f, 0xFF808080u, 0, u, v}; }

// Two triangles covering the whole 640x480 target, the texture repeated 5 x 3.75 times (1:1 texels).
void FullScreen(benchmark::State& state, Mode mode) {
  StartMode();
  const TramHandle t = mode.textured ? Texture128(mode.keyed) : TRAM_NONE;
  if (mode.depth) RAST_EnableZNormalMode();
  if (mode.alpha < 1) RAST_EnableAlpha(1, 1, 1, mode.alpha);
  RAST_BeginScene();
  for (auto _ : state) {
    state.PauseTiming();
    ResetDepth();
    state.ResumeTiming();
    TLVertex v[6] = {V(0, 0, 0.5f, 0, 0),   V(640, 0, 0.5f, 5, 0),   V(640, 480, 0.5f, 5, 3.75f),
                     V(0, 0, 0.5f, 0, 0),   V(640, 480, 0.5f, 5, 3.75f), V(0, 480, 0.5f, 0, 3.75f)};
    RAST_DrawTriangles(v, t, 2);
    benchmark::ClobberMemory();
  }
  RAST_EndScene();
  StopMode();
  state.counters["Mpixel/s"] = benchmark::Counter(640.0 * 480.0 * state.iterations() / 1e6, benchmark::Counter::kIsRate);
}

void BM_Span0FlatDepth(benchmark::State& s) { FullScreen(s, {1, 0, 0, 1}); }
void BM_Span1TexturedDepth(benchmark::State& s) { FullScreen(s, {1, 1, 0, 1}); }
void BM_Span2Flat(benchmark::State& s) { FullScreen(s, {0, 0, 0, 1}); }
void BM_Span3Textured(benchmark::State& s) { FullScreen(s, {0, 1, 0, 1}); }
void BM_Span4TexturedKeyed(benchmark::State& s) { FullScreen(s, {0, 1, 1, 1}); }
void BM_Span2FlatBlended(benchmark::State& s) { FullScreen(s, {0, 0, 0, 0.5f}); }
void BM_Span3TexturedBlended(benchmark::State& s) { FullScreen(s, {0, 1, 0, 0.5f}); }
void BM_Span1TexturedDepthBlended(benchmark::State& s) { FullScreen(s, {1, 1, 0, 0.5f}); }
BENCHMARK(BM_Span0FlatDepth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Span1TexturedDepth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Span2Flat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Span3Textured)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Span4TexturedKeyed)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Span2FlatBlended)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Span3TexturedBlended)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Span1TexturedDepthBlended)->Unit(benchmark::kMicrosecond);

// 20,000 triangles of 30 pixels (legs of 7.75), placed by a fixed sequence
// so that they overlap; a tenth of the screen's worth of them each.
std::vector<TLVertex> SyntheticTriangles() {
  std::vector<TLVertex> v;
  uint32_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) % static_cast<uint32_t>(range));
  };
  for (int i = 0; i < 20000; ++i) {
    const float x = next(620) + 0.3f, y = next(460) + 0.6f, z = next(1000) / 1001.0f, leg = 7.75f;
    v.push_back(V(x, y, z, 0, 0));
    v.push_back(V(x + leg, y, z, 0.06f, 0));
    v.push_back(V(x, y + leg, z, 0, 0.06f));
  }
  return v;
}

void SyntheticFrame(benchmark::State& state, int depth, float alpha) {
  StartMode();
  const TramHandle t = Texture128(0);
  const std::vector<TLVertex> triangles = SyntheticTriangles();
  std::vector<TLVertex> work = triangles;
  TLVertex clear[4] = {V(0, 0, 0, 0, 0), V(640, 0, 0, 0, 0), V(640, 480, 0, 0, 0), V(0, 480, 0, 0, 0)};
  std::vector<double> frameMs, frameCpuMs;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadMs();
    RAST_BeginScene();
    RAST_DisableZBuffer();
    RAST_DisableAlpha();
    RAST_DrawQuad(clear, TRAM_NONE, 0xFF000000u);
    if (depth) RAST_EnableZNormalMode();
    if (alpha < 1) RAST_EnableAlpha(1, 1, 1, alpha);
    RAST_DrawTriangles(work.data(), t, 20000);
    RAST_EndScene();
    GFX_Flip();
    benchmark::ClobberMemory();
    frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    frameCpuMs.push_back(ThreadMs() - cpuStart);
  }
  StopMode();
  // The goal is stated as the median frame, which a slow outlier on a shared machine does not move.
  state.counters["median_frame_ms"] = Median(frameMs);
  state.counters["median_frame_cpu_ms"] = Median(frameCpuMs);
  state.counters["triangles/s"] = benchmark::Counter(20000.0 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_FrameTexturedDepth(benchmark::State& s) { SyntheticFrame(s, 1, 1); }
void BM_FrameTextured(benchmark::State& s) { SyntheticFrame(s, 0, 1); }
void BM_FrameTexturedDepthBlended(benchmark::State& s) { SyntheticFrame(s, 1, 0.5f); }
// 100 frames a run, each timed.
BENCHMARK(BM_FrameTexturedDepth)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_FrameTextured)->Unit(benchmark::kMillisecond)->Iterations(100);
BENCHMARK(BM_FrameTexturedDepthBlended)->Unit(benchmark::kMillisecond)->Iterations(100);
}  // namespace
