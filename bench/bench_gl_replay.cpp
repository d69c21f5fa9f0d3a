// One recorded ballpark-like frame (sky, a perspective-textured field,
// textured stands, flat-shaded figures, blended overlay quads: 12,000
// triangles) replayed through both back-end libraries of the run directory
// at 640x480, each frame finished: the software one into its memory back
// buffer, the OpenGL one in a window of SDL's offscreen video, with
// glFinish after its flip. Run it once as it is and once with
// LP_NUM_THREADS=1 to see llvmpipe with one thread.
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/record/record.h"
#include "platform/gfx_driver.h"
#include "platform/presenter.h"
#include "platform/video.h"
#include "platform/window.h"

namespace {
TLVertex V(float x, float y, float z, uint32_t colour, float u, float v, float rhw = 1.0f) {
  return TLVertex{x, y, z, rhw, colour, 0, u, v};
}

struct Picture8 {
  TramImage image;
  std::vector<uint8_t> pixels;
};

Picture8 Pattern(int n, uint32_t a, uint32_t b, int cell) {
  Picture8 p = {};
  p.pixels.resize(static_cast<size_t>(n) * n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) p.pixels[y * n + x] = static_cast<uint8_t>(((x / cell) + (y / cell)) % 2);
  p.image.width = p.image.height = p.image.unroundedWidth = p.image.unroundedHeight = n;
  p.image.bitsPerPixel = 8;
  p.image.palette[0] = {static_cast<uint8_t>(a), static_cast<uint8_t>(a >> 8), static_cast<uint8_t>(a >> 16), 0};
  p.image.palette[1] = {static_cast<uint8_t>(b), static_cast<uint8_t>(b >> 8), static_cast<uint8_t>(b >> 16), 0};
  p.image.transparentIndex = -1;
  p.image.pixels = p.pixels.data();
  return p;
}

TramHandle Load(const RecBackEnd* r, const Picture8& p) {
  TramHandle h = TRAM_NONE;
  r->TRAM_Create(p.image.width, p.image.height, nullptr, 0, 1, &h);
  r->TRAM_CreateLoadBuffer(h, 0);
  r->TRAM_SetLoadBuffer_FromImage(h, 0, &p.image);
  r->TRAM_Load(h, 0);
  return h;
}

void DrawFrame(const RecBackEnd* r, TramHandle sky, TramHandle grass, TramHandle stands) {
  uint32_t seed = 777;
  auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) % static_cast<uint32_t>(range));
  };
  r->RAST_BeginScene();
  r->RAST_DisableZBuffer();
  TLVertex skyQuad[4] = {V(0, 0, 0.99f, 0xFFFFFFFF, 0, 0), V(640, 0, 0.99f, 0xFFFFFFFF, 1, 0),
                         V(640, 200, 0.99f, 0xFFFFFFFF, 1, 1), V(0, 200, 0.99f, 0xFFFFFFFF, 0, 1)};
  r->RAST_DrawQuad(skyQuad, sky, 0xFFFFFFFF);
  r->RAST_EnableZNormalMode();
  // The field: 16 x 8 quads receding from the bottom edge to the horizon.
  for (int row = 0; row < 8; ++row) {
    const float w0 = 1.0f / (1 + row), w1 = 1.0f / (2 + row);
    const float y0 = 480 - 280 * (1 - w0), y1 = 480 - 280 * (1 - w1);
    for (int col = 0; col < 16; ++col) {
      const float x0 = 320 + (col * 40 - 320) * w0, x1 = 320 + ((col + 1) * 40 - 320) * w0;
      const float x2 = 320 + ((col + 1) * 40 - 320) * w1, x3 = 320 + (col * 40 - 320) * w1;
      // Clockwise on the screen, as the game's visible faces are.
      TLVertex q[4] = {V(x3, y1, 0.85f - 0.05f * row, 0xFFFFFFFF, 0, 1, w1), V(x2, y1, 0.85f - 0.05f * row, 0xFFFFFFFF, 1, 1, w1),
                       V(x1, y0, 0.9f - 0.05f * row, 0xFFFFFFFF, 1, 0, w0), V(x0, y0, 0.9f - 0.05f * row, 0xFFFFFFFF, 0, 0, w0)};
      r->RAST_DrawPolygon(q, grass, 4);
    }
  }
  // The stands: 8,000 textured triangles along the top of the field.
  std::vector<TLVertex> tris;
  for (int i = 0; i < 8000; ++i) {
    const float x = next(630), y = 150 + next(90), z = 0.5f + next(400) / 1000.0f;
    tris.push_back(V(x, y, z, 0xFFFFFFFF, 0, 0));
    tris.push_back(V(x + 9, y, z, 0xFFFFFFFF, 0.1f, 0));
    tris.push_back(V(x, y + 9, z, 0xFFFFFFFF, 0, 0.1f));
  }
  r->RAST_DrawTriangles(tris.data(), stands, 8000);
  // Ten figures of 400 flat triangles each.
  for (int f = 0; f < 10; ++f) {
    std::vector<TLVertex> body;
    const float cx = 60 + 55 * f, cy = 300 + next(100);
    const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(next(0xFFFFFF));
    for (int i = 0; i < 400; ++i) {
      const float x = cx + next(30), y = cy + next(60), z = 0.3f + next(100) / 1000.0f;
      body.push_back(V(x, y, z, colour, 0, 0));
      body.push_back(V(x + 4, y, z, colour, 0, 0));
      body.push_back(V(x, y + 4, z, colour, 0, 0));
    }
    r->RAST_DrawTriangles(body.data(), TRAM_NONE, 400);
  }
  // The overlay: blended panels.
  r->RAST_DisableZBuffer();
  r->RAST_EnableAlpha(1, 1, 1, 0.5f);
  for (int i = 0; i < 4; ++i) {
    TLVertex panel[4] = {V(20 + 150 * i, 420, 0, 0, 0, 0), V(150 + 150 * i, 420, 0, 0, 0, 0),
                         V(150 + 150 * i, 470, 0, 0, 0, 0), V(20 + 150 * i, 470, 0, 0, 0, 0)};
    r->RAST_DrawQuad(panel, TRAM_NONE, 0xFF102040);
  }
  r->RAST_DisableAlpha();
  r->RAST_EndScene();
  r->GFX_Flip();
}

// Records set-up and two frames once; frame 1 is the one replayed.
void RecordOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  Rec_Reset();
  const RecBackEnd* r = Rec_Recorder();
  r->GFX_InitDevice(nullptr, nullptr);
  r->GFX_SetMode(16, 0);
  const Picture8 sky = Pattern(256, 0x6090E0, 0x80B0F0, 32), grass = Pattern(256, 0x207020, 0x309030, 16),
                 stands = Pattern(128, 0x808080, 0xA04040, 4);
  const TramHandle hs = Load(r, sky), hg = Load(r, grass), ht = Load(r, stands);
  DrawFrame(r, hs, hg, ht);
  DrawFrame(r, hs, hg, ht);
}

void* Find(void* library, const char* name) {
  return GfxDriver_Dl()->FindEntry(static_cast<GfxBackend*>(library), name);
}

// With VRNL_BENCH_SHOT naming a file: the window's last frame as a PPM, to look at.
void SaveShot() {
  const char* path = std::getenv("VRNL_BENCH_SHOT");
  if (path == nullptr) return;
  std::vector<uint32_t> frame(640 * 480);
  if (!Presenter_ReadBack(frame.data(), 640, 480)) return;
  FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return;
  std::fprintf(f, "P6\n640 480\n255\n");
  for (uint32_t p : frame) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                                  static_cast<unsigned char>(p)};
    std::fwrite(rgb, 1, 3, f);
  }
  std::fclose(f);
}

void Replay(benchmark::State& state, const char* file, int gl) {
  RecordOnce();
  if (gl) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (Window_Open("bench", 640, 480) != VIDEO_OK) {
      state.SkipWithError("no window");
      return;
    }
  }
  GfxBackend* library = GfxDriver_Dl()->Load((std::string(VRNL_BENCH_RUN_DIR) + "/" + file).c_str());
  RecBackEnd target = {};
  if (library == nullptr || Rec_BindTable(Find, library, &target) != 0) {
    state.SkipWithError("the back-end does not load");
    Window_Close();
    return;
  }
  Rec_ForgetReplay();
  target.GFX_InitDevice(Window_NativeHandle(), nullptr);
  Rec_Replay(&target, 0, Rec_FrameStart(1));
  for (auto _ : state) {
    Rec_Replay(&target, Rec_FrameStart(1), Rec_FrameStart(2));
    if (gl) glFinish();
    benchmark::ClobberMemory();
  }
  if (gl) SaveShot();
  target.GFX_ExitDevice();
  GfxDriver_Dl()->Unload(library);
  if (gl) Window_Close();
  const char* threads = std::getenv("LP_NUM_THREADS");
  state.SetLabel(gl ? (threads != nullptr ? std::string("llvmpipe LP_NUM_THREADS=") + threads : "llvmpipe default threads")
                    : "software");
}

void BM_ReplaySoftware(benchmark::State& s) { Replay(s, "qp_kern_sw.dll", 0); }
void BM_ReplayOpenGl(benchmark::State& s) { Replay(s, "qp_kern_d3d.dll", 1); }
BENCHMARK(BM_ReplaySoftware)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReplayOpenGl)->Unit(benchmark::kMillisecond)->MinTime(2.0);
}  // namespace
