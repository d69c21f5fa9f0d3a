// Pose evaluation: what the 17 figures on the field cost per drawn frame when
// every one of them moves to a new frame (the worst case: the cache never
// hits), with a full 39-part skeleton, plus the blend it runs per part.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/animation.h"

namespace {

struct Sample {
  std::vector<PartRotation> parts;
  std::vector<AnimationKey> keys;
  Animation anim;
  AnimSkeleton skeleton;
  explicit Sample(int keyCount) : parts(static_cast<size_t>(keyCount) * ANIM_MAX_PARTS), keys(keyCount) {
    for (int k = 0; k < keyCount; ++k) {
      for (int p = 0; p < ANIM_MAX_PARTS; ++p) {
        float a = 0.05f * static_cast<float>(k + p);
        parts[static_cast<size_t>(k) * ANIM_MAX_PARTS + p] = PartRotation{std::sin(a), 0.0f, 0.0f, std::cos(a)};
      }
      keys[k] = AnimationKey{53 * k, 1.0f * k, 2.0f * k, 0.5f * k, &parts[static_cast<size_t>(k) * ANIM_MAX_PARTS]};
    }
    anim = Animation{keyCount, ANIM_MAX_PARTS, keys.data()};
    // A binary tree of parts: parent (p - 1) / 2.
    skeleton.partCount = ANIM_MAX_PARTS;
    for (int p = 0; p < ANIM_MAX_PARTS; ++p) {
      skeleton.parent[p] = p == 0 ? -1 : (p - 1) / 2;
      for (int c = 0; c < ANIM_MAX_CHILDREN; ++c) skeleton.children[p][c] = -1;
      int first = 2 * p + 1;
      if (first < ANIM_MAX_PARTS) skeleton.children[p][0] = first;
      if (first + 1 < ANIM_MAX_PARTS) skeleton.children[p][1] = first + 1;
      skeleton.pivot[p] = Vec3{0.0f, 0.0f, 4.0f};
    }
  }
};

void BM_EvaluatePose17Figures(benchmark::State& state) {
  Sample sample(30);
  AnimModel models[17];
  for (AnimModel& m : models) {
    MODEL_Init(&m);
    MODEL_SetSkeleton(&m, &sample.skeleton);
    MODEL_SetAnimation(&m, &sample.anim, 0, 0);
  }
  int32_t frame = 0;
  for (auto _ : state) {
    frame = (frame + 7) % (53 * 29);
    for (AnimModel& m : models) {
      MODEL_SetFrame(&m, frame);
      MODEL_EvaluatePose(&m);
    }
    benchmark::DoNotOptimize(models[16].bones[38]);
  }
}
BENCHMARK(BM_EvaluatePose17Figures);

void BM_QuatBlend(benchmark::State& state) {
  PartRotation a{0.1f, 0.2f, 0.3f, 0.927f};
  PartRotation b{-0.3f, 0.1f, 0.2f, 0.927f};
  PartRotation out;
  float t = 0.0f;
  for (auto _ : state) {
    t = t < 1.0f ? t + 0.001f : 0.0f;
    QUAT_Blend(&a, &b, t, &out);
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_QuatBlend);

}  // namespace
