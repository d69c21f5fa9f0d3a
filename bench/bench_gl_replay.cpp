// One real ballpark frame replayed through both back-end libraries of the
// run directory at 640x480, each frame finished: the software one into its
// memory back buffer, the OpenGL one in a window of SDL's offscreen video,
// with glFinish after its flip. The frame is recorded when the benchmark
// starts: the headless runner plays a seeded game and records, through the
// recording back-end (deep copies of the vertices, the texels and the
// pictures), the calls its ballpark scene made of the software back-end for
// the frame at step 900, half a minute into the game; the file is written
// in the temporary folder and not kept. With VRNL_BENCH_SHOT naming a
// file, the OpenGL frame is saved there and the runner's software picture
// of the same frame is kept, to be looked at side by side. Run it once as it is and once with
// LP_NUM_THREADS=1 to see llvmpipe with one thread.
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "backends/record/record.h"
#include "platform/gfx_driver.h"
#include "platform/presenter.h"
#include "platform/video.h"
#include "platform/window.h"
#include "tests/support/ppm_file.h"

namespace {
const int kRecordedStep = 900;

// Runs the headless runner once to record the frame and loads it: 1, or 0
// after printing why not.
int RecordOnce() {
  static int state = -1;
  if (state >= 0) return state;
  state = 0;
  const std::string folder = std::string("/tmp/vrnl_bench_frame_") + std::to_string(getpid());
  const std::string file = folder + "/ballpark.rec";
  const std::string command = std::string("'") + VRNL_BENCH_SIM + "' --data '" + VRNL_BENCH_RUN_DIR +
                              "' --seed 7 --games 1 --quiet --shots '" + folder + "' --every " +
                              std::to_string(kRecordedStep) + " --record '" + file + "' > /dev/null";
  if (std::system(command.c_str()) != 0 || Rec_Load(file.c_str()) != 0 || Rec_FrameCount() < 1) {
    std::fprintf(stderr, "bench_gl_replay: the ballpark frame could not be recorded (%s)\n", command.c_str());
    return 0;
  }
  std::fprintf(stderr, "bench_gl_replay: a frame of %d calls after %d of set-up\n",
               Rec_CallCount() - Rec_FrameStart(Rec_FrameCount() - 1), Rec_FrameStart(Rec_FrameCount() - 1));
  // The runner's pictures are kept only to be looked at beside the shot.
  if (std::getenv("VRNL_BENCH_SHOT") != nullptr)
    std::fprintf(stderr, "bench_gl_replay: the software picture of it is %s/g01_s%06d.bmp\n", folder.c_str(),
                 kRecordedStep);
  else
    std::filesystem::remove_all(folder);
  std::remove(file.c_str());
  state = 1;
  return 1;
}

void* Find(void* library, const char* name) {
  return GfxDriver_Dl()->FindEntry(static_cast<GfxBackend*>(library), name);
}

// With VRNL_BENCH_SHOT naming a file: the window's last frame as a PPM, to look at.
void SaveShot() {
  const char* path = std::getenv("VRNL_BENCH_SHOT");
  if (path == nullptr) return;
  // The game's mode is a full-screen one: the window covers the display.
  int w = 0, h = 0;
  Window_GetSize(&w, &h);
  std::vector<uint32_t> frame(static_cast<size_t>(w) * (h > 0 ? h : 0));
  if (frame.empty() || !Presenter_ReadBack(frame.data(), w, h)) return;
  PpmFile_Write(path, frame.data(), w, h);
}

// The back-end of the benchmark running: loaded, its device started and
// the recording's set-up replayed into it once, when the benchmark's first
// repetition starts, and put away only when another benchmark starts. Every
// repetition then replays the same frame into the same device (the library's
// statistics refuse a run whose repetitions differ, and a window and a
// device made again for each repetition could fail part way through).
struct Target {
  const char* file = nullptr;
  int gl = 0;
  int ready = 0;
  const char* why = "";
  GfxBackend* library = nullptr;
  RecBackEnd table = {};
};

void PutAway(Target* t) {
  if (t->library != nullptr) {
    if (t->ready) t->table.GFX_ExitDevice();
    GfxDriver_Dl()->Unload(t->library);
  }
  if (t->gl) Window_Close();
  *t = Target{};
}

Target* Prepare(const char* file, int gl) {
  static Target t;
  if (t.file == file) return &t;
  PutAway(&t);
  t.file = file;
  if (!RecordOnce()) {
    t.why = "no recorded frame";
    return &t;
  }
  if (gl) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (Window_Open("bench", 640, 480) != VIDEO_OK) {
      t.why = "no window";
      return &t;
    }
    t.gl = 1;
  }
  t.library = GfxDriver_Dl()->Load((std::string(VRNL_BENCH_RUN_DIR) + "/" + file).c_str());
  if (t.library == nullptr || Rec_BindTable(Find, t.library, &t.table) != 0) {
    t.why = "the back-end does not load";
    return &t;
  }
  Rec_ForgetReplay();
  t.table.GFX_InitDevice(Window_NativeHandle(), nullptr);
  // The recording starts after the runner's device was started; the
  // scene's build in it sets the game's display mode.
  Rec_Replay(&t.table, 0, Rec_FrameStart(Rec_FrameCount()));
  t.ready = 1;
  return &t;
}

void Replay(benchmark::State& state, const char* file, int gl) {
  Target* target = Prepare(file, gl);
  if (!target->ready) {
    state.SkipWithError(target->why);
    return;
  }
  const int32_t last = Rec_FrameCount() - 1;
  for (auto _ : state) {
    Rec_Replay(&target->table, Rec_FrameStart(last), Rec_FrameStart(last + 1));
    if (gl) glFinish();
    benchmark::ClobberMemory();
  }
  if (gl) SaveShot();
  const char* threads = std::getenv("LP_NUM_THREADS");
  state.SetLabel(gl ? (threads != nullptr ? std::string("llvmpipe LP_NUM_THREADS=") + threads : "llvmpipe default threads")
                    : "software");
}

void BM_ReplaySoftware(benchmark::State& s) { Replay(s, "qp_kern_sw.dll", 0); }
void BM_ReplayOpenGl(benchmark::State& s) { Replay(s, "qp_kern_d3d.dll", 1); }
BENCHMARK(BM_ReplaySoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReplayOpenGl)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace
