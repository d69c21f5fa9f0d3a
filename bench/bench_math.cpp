// The hot routines of the math library: the 4x4 product the model renderer
// runs for every object and joint each frame (affine and general inputs),
// the table sine, and vector normalisation.
#include <benchmark/benchmark.h>

#include "core/mathlib.h"

namespace {

void BuildAffine(Mat4* m, float angle) {
  Mat3 r;
  Mat3_RotationY(&r, angle);
  Vec3 t = {12.5f, 3.0f, -40.0f};
  Mat4_FromMat3(m, &r, &t);
}

void BM_Mat4MultiplyAffine(benchmark::State& state) {
  Math_InitTrigTables();
  Mat4 a, b, out;
  BuildAffine(&a, 0.4f);
  BuildAffine(&b, 1.3f);
  for (auto _ : state) {
    Mat4_Multiply(&a, &b, &out);
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Mat4MultiplyAffine);

void BM_Mat4MultiplyGeneral(benchmark::State& state) {
  Math_InitTrigTables();
  const Mat4 projection = {{1.5f, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1.01f, 1, 0, 0, -0.1f, 0}};
  Mat4 b, out;
  BuildAffine(&b, 1.3f);
  for (auto _ : state) {
    Mat4_Multiply(&projection, &b, &out);  // not affine: the full product
    benchmark::DoNotOptimize(out);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Mat4MultiplyGeneral);

void BM_MathSinT(benchmark::State& state) {
  Math_InitTrigTables();
  float angle = -7.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Math_SinT(angle));
    angle += 0.37f;
    if (angle > 14.0f) angle = -7.0f;
  }
}
BENCHMARK(BM_MathSinT);

void BM_Vec3Normalize(benchmark::State& state) {
  Vec3 v = {3.0f, -1.0f, 4.0f};
  for (auto _ : state) {
    Vec3 w = v;
    benchmark::DoNotOptimize(Vec3_Normalize(&w));
    benchmark::DoNotOptimize(w);
    v.x += 0.01f;
  }
}
BENCHMARK(BM_Vec3Normalize);

}  // namespace
