// Whole frames of the ballpark scene of a game in progress at 640x480
// through the software back-end ("qp_kern_sw.dll" of the run directory,
// drawn into memory), with the background cache off, from three fixed
// camera poses. Each repetition is one frame (the scene's draw and the page
// flip); the median of the 100 is the figure.
#include <benchmark/benchmark.h>

#include "app/sim_shots.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "engine/backend_choice.h"
#include "engine/api/ballpark_scene.h"
#include "engine/api/gfx_options.h"
#include "engine/api/render_system.h"
#include "engine/scene_frame.h"
#include "engine/api/scene_objects.h"
#include "league/season.h"
#include "league/sim.h"
#include "platform/path.h"
#include "platform/presenter.h"

namespace {

// The game stands still after this many steps: some innings in.
const int kStepsIntoTheGame = 6000;

// Loads the Demo set, plays the game to the step and builds its scene once
// for every benchmark: 1, or 0 when any of it failed.
int GameInProgress() {
  static int ready = -1;
  if (ready >= 0) return ready;
  static Season season;
  Math_InitTrigTables();
  ready = 0;
  if (!Path_SetCurrentDir(VRNL_BENCH_RUN_DIR) || !Season_LoadSlot(&season, "Stats/Rom/Demo")) return ready;
  if (Game_AllocRecord() != CAPI_RESULT_OK || !SimShots_Start()) return ready;
  Random_SetSeed(RANDOM_GAME, 11);
  if (!Sim_SetupExhibition(&season, 1, 0)) return ready;
  Sim_SetStepLimit(kStepsIntoTheGame);
  SimGameReport report{};
  Sim_RunGame(0, &report);
  if (!SimShots_BeginGame() || g_Ballpark.scene == ENGINE_HANDLE_NONE) return ready;
  SimShots_PoseActors();
  // The cache off: every frame draws the whole scene, as the hardware path.
  g_BackEndList.usableFlags[g_GfxOptionWords.words[GFXOPT_BACKEND]] &= ~static_cast<uint32_t>(BACKEND_FLAG_SOFTWARE);
  // Frames are not converted for a window.
  Presenter_SetCapture(0);
  ready = 1;
  return ready;
}

void Frames(benchmark::State& state, Vec3 eye, Vec3 look) {
  if (!GameInProgress()) {
    state.SkipWithError("no game scene: the run directory or the software back-end is missing");
    return;
  }
  CAMERA_SetPosition(g_Ballpark.camera, &eye);
  CAMERA_LookAt(g_Ballpark.camera, &look);
  for (auto _ : state) {
    Scene_RenderFrame(g_Ballpark.scene);
    GFX_FlipPage();
  }
}

// The field frame: feet, home plate at the origin, x toward the third-base
// line, z toward the first-base line, y up; the mound at (42.8, 0, 42.8).
void BM_FrameBehindThePlate(benchmark::State& state) {
  Frames(state, Vec3{-8.5f, 6, -8.5f}, Vec3{42.8f, 3, 42.8f});
}
void BM_FrameFromFirstBaseSide(benchmark::State& state) {
  Frames(state, Vec3{-25, 15, 110}, Vec3{42.8f, 3, 42.8f});
}
void BM_FrameOverCentreField(benchmark::State& state) { Frames(state, Vec3{280, 90, 280}, Vec3{20, 0, 20}); }

BENCHMARK(BM_FrameBehindThePlate)->Iterations(1)->Repetitions(100)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFromFirstBaseSide)->Iterations(1)->Repetitions(100)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOverCentreField)->Iterations(1)->Repetitions(100)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
