// The model renderer through the software back-end at 640x480: one
// MODEL_Draw of the 600-triangle fixture figure (posed afresh every frame,
// lit, with its shadow) and one draw of the 6,000-polygon fixture stadium
// (its trees walked back to front), each timed alone per frame; the
// figures reported are the median of 100 frames.
#include <benchmark/benchmark.h>

#include "bench/repetitions_main.h"

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "datakit/model_kit.h"
#include "datakit/skeleton_kit.h"
#include "engine/model_object.h"
#include "engine/model_render.h"
#include "tests/engine/model_fake_rast.h"
#include "tests/engine/model_sw_target.h"
#include "tests/support/tempdir.h"

namespace {

// Two keys swinging every part a little about x.
struct Swing {
  std::vector<PartRotation> parts;
  AnimationKey keys[2];
  Animation anim;
  Swing() : parts(2 * SKEL_PART_COUNT) {
    for (int k = 0; k < 2; ++k) {
      for (int p = 0; p < SKEL_PART_COUNT; ++p) {
        float a = 0.1f * (k ? 1.0f : -1.0f);
        parts[k * SKEL_PART_COUNT + p] = PartRotation{std::sin(a), 0.0f, 0.0f, std::cos(a)};
      }
      keys[k] = AnimationKey{53 * k, 0.0f, 0.0f, SKELETON_ROOT_HEIGHT_UNITS, &parts[k * SKEL_PART_COUNT]};
    }
    anim = Animation{2, SKEL_PART_COUNT, keys};
  }
};

template <typename Draw>
void TimeFrames(benchmark::State& state, Draw draw) {
  for (auto _ : state) {
    ModelSw_Clear();
    auto start = std::chrono::steady_clock::now();
    draw();
    auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

void BM_ModelDrawSkinnedFigure(benchmark::State& state) {
  TempDir dir;
  dir.Enter();
  ModelKit_WriteMdl("figure.mdl", ModelKit_Figure());
  ModelObject* m = nullptr;
  if (ModelSw_Start() != 0 || MODEL_Create("figure.mdl", nullptr, 0, &m) != 0 ||
      MODEL_LoadDetailLevel(m, "figure.mdl", 3) != 0) {
    state.SkipWithError("no figure");
    return;
  }
  Mat4 world{};
  world.m[0] = -0.09f, world.m[6] = 0.09f, world.m[9] = 0.09f, world.m[15] = 1.0f;
  m->world = &world;
  Swing swing;
  MODEL_SetAnimation(m, &swing.anim, 0, 0);
  MODEL_SetShadow(m, 1);
  ModelView v = FakeRast_LookAt(Vec3{0.0f, 4.0f, -12.0f}, Vec3{0.0f, 3.0f, 0.0f}, 40.0f);
  MODEL_BeginView(&v);
  int32_t frame = 0;
  TimeFrames(state, [&] {
    MODEL_SetFrame(m, frame = (frame + 1) % 53);
    MODEL_Draw(m);
  });
  MODEL_Destroy(m);
  ModelSw_Stop();
}
BENCHMARK(BM_ModelDrawSkinnedFigure)->UseManualTime()->Iterations(1)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_StadiumTreeWalk(benchmark::State& state) {
  TempDir dir;
  dir.Enter();
  ModelKit_WriteStd("park.std", ModelKit_Stadium());
  ModelKit_WriteTexList("park.tex", {});
  ModelObject* m = nullptr;
  if (ModelSw_Start() != 0 || MODEL_Create("park.std", nullptr, 1, &m) != 0) {
    state.SkipWithError("no stadium");
    return;
  }
  ModelView v = FakeRast_LookAt(Vec3{-60.0f, 60.0f, -60.0f}, Vec3{150.0f, 0.0f, 150.0f}, 60.0f);
  MODEL_BeginView(&v);
  TimeFrames(state, [&] { MODEL_Draw(m); });
  MODEL_Destroy(m);
  ModelSw_Stop();
}
BENCHMARK(BM_StadiumTreeWalk)->UseManualTime()->Iterations(1)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// 100 repetitions unless --benchmark_repetitions names another number.
int main(int argc, char** argv) { return Bench_RunWithRepetitions(argc, argv, 100); }
