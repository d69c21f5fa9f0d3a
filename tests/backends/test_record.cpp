// The recording back-end: a frame drawn through it and replayed into the
// software back-end gives the pixels of drawing it there directly.
#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backends/backend_exports.h"
#include "backends/record/record.h"
#include "backends/sw/sw_buffers.h"
#include "tests/support/tempdir.h"

namespace {
// The software back-end linked in, as a table.
const RecBackEnd kSw = {
    GFX_InitDevice, GFX_ExitDevice, GFX_ChangeDevice, GFX_GetNumberOfDisplayDevices, GFX_GetDisplayDeviceInfo,
    GFX_SetPickedDisplayMode, GFX_GetPickedDisplayMode, GFX_GetNumberOfDisplayModes, GFX_GetDisplayModeInfo,
    GFX_QueryDisplayMode, GFX_SetMode, GFX_RestoreMode, GFX_GetPixelFormat, GFX_GetBackBufPixelFormat, GFX_Flip,
    GFX_GetLastErrorString, GFX_QueryDeviceInfo, GFX_ActivateGraphics, GFX_CopyBackBuffer, GFX_BlitCopiedBuffer,
    GFX_BlitToBackBuffer, MOVIE_Play, MOVIE_Stop, MOVIE_IsPlaying, RAST_Init, RAST_Exit, RAST_BeginScene,
    RAST_EndScene, RAST_DrawLine, RAST_DrawLineStrip, RAST_DrawTriangle, RAST_DrawTriangles, RAST_DrawQuad,
    RAST_DrawPolygon, RAST_GetRenderTargetDesc, RAST_EnableZNormalMode, RAST_EnableZFillMode, RAST_DisableZBuffer,
    RAST_EnableAlpha, RAST_DisableAlpha, RAST_SetCullCCW, RAST_SetCullCW, RAST_DrawingGround, TRAM_Init, TRAM_Exit,
    TRAM_Create, TRAM_Destroy, TRAM_Load, TRAM_CreateLoadBuffer, TRAM_DestroyLoadBuffer, TRAM_SetLoadBuffer,
    TRAM_SetLoadBuffer_FromImage, TRAM_SetLoadBuffer_FromPartOfImage, MOVIE_Update,
};

// Builds a vertex with the fields these scenes don't vary held at 1.0f and 0; the colour defaults
// to opaque white.
TLVertex V(float x, float y, float z, float u, float v, uint32_t colour = 0xFFFFFFFF) {
  return TLVertex{x, y, z, 1.0f, colour, 0, u, v};
}

// Fill callback whose context points to the side length. Cells of 4x4 texels alternate between red
// and green, with x or y added in the low five bits so that misplaced texels show: (5, 2) gives 5
// ^ 2 = 7, bit 4 set, so 0xF805, while (5, 6) gives 3, so 0x07E6. A side above 32 would spill x or
// y into the green bits. The pitch is in bytes, hence the division by 2.
int32_t Checker(void* context, LoadBufferInfo* info) {
  const int n = *static_cast<int*>(context);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      info->pixels[y * info->pitch / 2 + x] = static_cast<uint16_t>(((x ^ y) & 4) ? 0xF800 | x : 0x07E0 | y);
  return 0;
}

// The image points into the pixels vector beside it, so a copied Scene would still point at the
// bytes of the one it was copied from.
struct Scene {
  TramHandle checker, picture;
  std::vector<uint8_t> pixels;
  TramImage image;
};

// Textures for the frames: a 32x32 checker filled by a callback and a 16x16
// picture with a magenta key.
void LoadTextures(const RecBackEnd* b, Scene* s) {
  // A local passed by address as the callback's context: the fill has to run before this function
  // returns.
  int n = 32;
  ASSERT_EQ(b->TRAM_Create(32, 32, nullptr, -1, 1, &s->checker), 0);
  ASSERT_EQ(b->TRAM_SetLoadBuffer(s->checker, 0, &n, Checker), 0);
  ASSERT_EQ(b->TRAM_Create(16, 16, nullptr, 0, 1, &s->picture), 0);
  s->image = {};
  s->image.width = s->image.height = 16;
  s->image.bitsPerPixel = 8;
  s->image.palette[1] = {0, 0, 255, 0};
  s->image.palette[2] = {255, 0, 255, 0};  // magenta: the key
  s->image.palette[3] = {255, 200, 0, 0};
  s->pixels.resize(256);
  // Gives indices 1 to 3 and never 0, in an uneven pattern that starts 1, 2, 3, 2, so all three
  // palette colours set above appear, the key among them.
  for (int i = 0; i < 256; ++i) s->pixels[i] = static_cast<uint8_t>(1 + (i * 7 / 5) % 3);
  s->image.pixels = s->pixels.data();
  ASSERT_EQ(b->TRAM_SetLoadBuffer_FromImage(s->picture, 0, &s->image), 0);
}

// One frame of every kind of drawing; shift moves it, so frames differ.
void DrawFrame(const RecBackEnd* b, const Scene& s, float shift) {
  b->RAST_BeginScene();
  b->RAST_DisableZBuffer();
  b->RAST_DisableAlpha();
  TLVertex clear[4] = {V(0, 0, 0, 0, 0), V(640, 0, 0, 0, 0), V(640, 480, 0, 0, 0), V(0, 480, 0, 0, 0)};
  // Covers the whole 640x480 picture with depth and alpha off, so a frame owes nothing to the
  // pixels left by the one before. Its textures do come from the set-up, so a fresh back-end needs
  // that replayed first.
  b->RAST_DrawQuad(clear, TRAM_NONE, 0xFF102030u);
  b->RAST_EnableZNormalMode();
  // The first triangle lies flat at depth 0.5 and the second runs from 0.2 to 0.7 across it, so
  // which one shows changes from pixel to pixel. The last vertex ignores shift, so the second
  // triangle changes its shape between frames as well as its place.
  TLVertex tris[6] = {V(10 + shift, 10, 0.5f, 0, 0), V(300 + shift, 40, 0.5f, 3, 0), V(60 + shift, 300, 0.5f, 0, 3),
                      V(100 + shift, 20, 0.2f, 0, 0), V(400 + shift, 200, 0.7f, 2, 1), V(120, 420, 0.3f, 1, 2)};
  b->RAST_DrawTriangles(tris, s.checker, 2);
  b->RAST_DisableZBuffer();
  b->RAST_EnableAlpha(1, 1, 1, 0.5f);
  TLVertex fan[5] = {V(500, 100 + shift, 0, 0, 0, 0xFFFF8000u), V(600, 150, 0, 0, 0), V(620, 300, 0, 0, 0),
                     V(520, 420, 0, 0, 0), V(450, 250, 0, 0, 0)};
  b->RAST_SetCullCW();
  b->RAST_DrawPolygon(fan, TRAM_NONE, 5);
  // The start of a frame resets depth and alpha but not culling, so this line also sets the
  // culling with which the next frame begins.
  b->RAST_SetCullCCW();
  b->RAST_DisableAlpha();
  TLVertex quad[4] = {V(200 + shift, 300, 0, 0, 0), V(264 + shift, 300, 0, 1, 0), V(264 + shift, 364, 0, 1, 1),
                      V(200 + shift, 364, 0, 0, 1)};
  b->RAST_DrawQuad(quad, s.picture, 0xFFFFFFFFu);
  // Runs from x = -20 to x = 700, past both sides of the picture, so the line has to be clipped at
  // each end.
  TLVertex line[2] = {V(-20, 5 + shift, 0, 0, 0), V(700, 50, 0, 0, 0)};
  b->RAST_DrawLine(line, 0xFFFFFFFFu);
  b->RAST_EndScene();
  // The flip closes the frame: the recorder counts frames by it.
  b->GFX_Flip();
}

// Reads the software back-end linked into the test, whichever table did the drawing. It copies row
// by row because the pitch may exceed the width, and the result holds the visible pixels without
// gaps.
std::vector<uint16_t> BackBuffer() {
  const SwBuffers* f = Sw_Buffers();
  std::vector<uint16_t> pixels;
  for (int y = 0; y < f->height; ++y) pixels.insert(pixels.end(), f->colour + y * f->pitchPixels, f->colour + y * f->pitchPixels + f->width);
  return pixels;
}

int Distinct(const std::vector<uint16_t>& pixels) {
  std::vector<char> seen(65536, 0);
  int n = 0;
  for (uint16_t p : pixels) n += !seen[p]++;
  return n;
}

// Draws the set-up and two frames on b, keeping the back buffer after each frame.
void DrawTwoFrames(const RecBackEnd* b, std::vector<uint16_t> frames[2]) {
  // A failed ASSERT leaves only this function; the calling test runs on with whatever frames were
  // filled.
  ASSERT_EQ(b->GFX_InitDevice(nullptr, nullptr), 0);
  ASSERT_EQ(b->GFX_SetMode(16, 0), 0);
  Scene s;
  LoadTextures(b, &s);
  DrawFrame(b, s, 0);
  // Only direct drawing keeps frames. A recorder that forwards nothing leaves the colour pointer
  // null, and BackBuffer would read through it.
  if (b == &kSw) frames[0] = BackBuffer();
  DrawFrame(b, s, 37);
  if (b == &kSw) frames[1] = BackBuffer();
}

class Record : public testing::Test {
 protected:
  void SetUp() override {
    // The recording and the forward target are shared by the whole process, so they are cleared
    // before and after each test.
    Rec_SetForward(nullptr);
    Rec_Reset();
  }
  void TearDown() override {
    // Runs even when a test has already closed the device or never opened one.
    GFX_ExitDevice();
    Rec_SetForward(nullptr);
    Rec_Reset();
  }
};

TEST_F(Record, AReplayedRecordingGivesThePixelsOfDrawingDirectly) {
  std::vector<uint16_t> direct[2];
  DrawTwoFrames(&kSw, direct);
  ASSERT_EQ(direct[0].size(), 640u * 480u);
  EXPECT_GE(Distinct(direct[0]), 20);  // textures, keyed texels, blending and the line all show
  EXPECT_NE(direct[0], direct[1]);
  // Closes the device, so the null colour pointer checked below shows that recording alone opened
  // nothing, and the replay has to rebuild everything itself.
  GFX_ExitDevice();

  std::vector<uint16_t> unused[2];
  DrawTwoFrames(Rec_Recorder(), unused);  // recorded only: nothing drawn anywhere
  // Frame 0 starts at call 0, and FrameStart(1) is the call after the first flip. FrameStart(2),
  // one past the last frame, gives the end of the recording, so it can serve as the open end of a
  // range.
  ASSERT_EQ(Rec_FrameCount(), 2);
  EXPECT_EQ(Sw_Buffers()->colour, nullptr);

  // The set-up and the first frame, then the second frame alone.
  ASSERT_EQ(Rec_Replay(&kSw, 0, Rec_FrameStart(1)), 0);
  EXPECT_EQ(BackBuffer(), direct[0]);
  ASSERT_EQ(Rec_Replay(&kSw, Rec_FrameStart(1), Rec_FrameStart(2)), 0);
  EXPECT_EQ(BackBuffer(), direct[1]);
  // Frame 1 again over frame 1: the clear makes it the same.
  ASSERT_EQ(Rec_Replay(&kSw, Rec_FrameStart(1), Rec_FrameStart(2)), 0);
  EXPECT_EQ(BackBuffer(), direct[1]);
}

TEST_F(Record, ForwardedCallsDrawAndKeepTheTexelsTheFillWrote) {
  // Set before the first call, so that the set-up reaches the software back-end along with the
  // drawing.
  Rec_SetForward(&kSw);
  std::vector<uint16_t> unused[2];
  DrawTwoFrames(Rec_Recorder(), unused);
  const std::vector<uint16_t> drawn = BackBuffer();
  EXPECT_GE(Distinct(drawn), 20);
  // One call matches, since the other texture is filled from an image through a different export.
  // The name check below guards the literal 50 against a change in the order of the exports.
  const RecCall* fill = nullptr;
  for (int32_t i = 0; i < Rec_CallCount(); ++i)
    if (Rec_Call(i)->function == 50) fill = Rec_Call(i);  // _TRAM_SetLoadBuffer@16
  ASSERT_NE(fill, nullptr);
  EXPECT_STREQ(kBackEndExportNames[fill->function], "_TRAM_SetLoadBuffer@16");
  // The texels are kept row after row, 32 to a row, so (x, y) is at y * 32 + x.
  ASSERT_EQ(fill->texels.size(), 32u * 32u);
  EXPECT_EQ(fill->texels[0], 0x07E0);
  EXPECT_EQ(fill->texels[31 * 32 + 4], 0x07E0 | 31);  // (4, 31): green
  EXPECT_EQ(fill->texels[1 * 32 + 4], 0xF804);        // (4, 1): red
  // Called directly and not through the recorder, so the exit does not become part of the
  // recording replayed below.
  GFX_ExitDevice();
  Rec_SetForward(nullptr);
  // Replayed into a fresh back-end: the same pixels again.
  ASSERT_EQ(Rec_Replay(&kSw, 0, Rec_CallCount()), 0);
  EXPECT_EQ(BackBuffer(), drawn);
}

TEST_F(Record, ReplayRefusesRangesOutsideTheRecording) {
  // A lone flip makes a recording of one call and one frame, without any device set up.
  Rec_Recorder()->GFX_Flip();
  EXPECT_EQ(Rec_CallCount(), 1);
  EXPECT_EQ(Rec_FrameStart(1), 1);
  // A frame number beyond the last is answered with the end of the recording, here 1, not with an
  // error.
  EXPECT_EQ(Rec_FrameStart(5), 1);
  // The end is exclusive, so 0 to 1 is the whole recording and 2 is already outside. A range that
  // does not fit is refused as a whole, with result 1.
  EXPECT_EQ(Rec_Replay(&kSw, 0, 2), 1);
  EXPECT_EQ(Rec_Replay(&kSw, -1, 1), 1);
  EXPECT_EQ(Rec_Replay(nullptr, 0, 1), 1);
  EXPECT_EQ(Rec_Call(1), nullptr);
}

void* Find(void* library, const char* name) { return dlsym(library, name); }
// Hides one export to act as a library that lacks it.
void* FindAllButFlip(void* library, const char* name) {
  return std::strcmp(name, "_GFX_Flip@0") == 0 ? nullptr : dlsym(library, name);
}

TEST_F(Record, TheBuiltLibraryBindsIntoATableAndDrawsTheRecording) {
  void* library = dlopen(VRNL_TEST_SW_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr) << dlerror();
  RecBackEnd bound;
  EXPECT_EQ(Rec_BindTable(FindAllButFlip, library, &bound), 1);
  // The table was left uninitialized, so a null here was written by the failed bind: a caller can
  // tell which entry is missing.
  EXPECT_EQ(bound.GFX_Flip, nullptr);
  ASSERT_EQ(Rec_BindTable(Find, library, &bound), 0);
  std::vector<uint16_t> unused[2];
  DrawTwoFrames(Rec_Recorder(), unused);
  EXPECT_EQ(Rec_Replay(&bound, 0, Rec_CallCount()), 0);
  int32_t width = 0, height = 0, bits = 0;
  EXPECT_EQ(bound.GFX_QueryDisplayMode(&width, &height, &bits), 0);
  EXPECT_EQ(width, 640);
  // Goes through the bound table, as the fixture's own exit call reaches only the linked-in
  // back-end. It has to come before dlclose, after which the table's pointers lead nowhere.
  bound.GFX_ExitDevice();
  dlclose(library);
}
// Counts by the name prefix "_RAST_Draw", which "_RAST_DrawingGround" shares although it is not
// counted as a draw. The range must lie within the recording, because Rec_Call gives null outside
// it.
int CountDraws(int32_t first, int32_t end) {
  int n = 0;
  for (int32_t i = first; i < end; ++i) {
    const char* name = kBackEndExportNames[Rec_Call(i)->function];
    n += std::strncmp(name, "_RAST_Draw", 10) == 0 && std::strncmp(name, "_RAST_DrawingGround", 19) != 0;
  }
  return n;
}

TEST_F(Record, ASavedFrameLoadsBackWithItsTexturesAndReplaysToTheSamePixels) {
  std::vector<uint16_t> direct[2];
  DrawTwoFrames(&kSw, direct);
  GFX_ExitDevice();
  std::vector<uint16_t> unused[2];
  DrawTwoFrames(Rec_Recorder(), unused);
  const int32_t recorded = Rec_CallCount();
  TempDir dir;
  const std::string path = dir / "frame.rec";
  // Frames are numbered from 0, so 2 asks for a third frame.
  EXPECT_EQ(Rec_SaveFrame(path.c_str(), 2), 1) << "no third frame";
  ASSERT_EQ(Rec_SaveFrame(path.c_str(), 1), 0);
  // Empties the recorder, so what is checked afterwards can only have come from the file.
  Rec_Reset();
  ASSERT_EQ(Rec_Load(path.c_str()), 0);
  ASSERT_EQ(Rec_FrameCount(), 2);
  EXPECT_EQ(CountDraws(0, Rec_FrameStart(1)), 0) << "the first frame's draws are left out";
  // The five are the first frame's draws: two quads, the triangles, the polygon and the line. Its
  // state calls and its flip stay, so the frame count is still 2 and later calls meet the same
  // state.
  EXPECT_EQ(Rec_CallCount(), recorded - 5);
  // The set-up and the emptied first frame, then the kept frame as drawn directly.
  ASSERT_EQ(Rec_Replay(&kSw, 0, Rec_FrameStart(1)), 0);
  ASSERT_EQ(Rec_Replay(&kSw, Rec_FrameStart(1), Rec_FrameStart(2)), 0);
  EXPECT_EQ(BackBuffer(), direct[1]);
}

TEST_F(Record, FilesThatAreNoRecordingLoadNothingAndKeepTheRecording) {
  std::vector<uint16_t> unused[2];
  DrawTwoFrames(Rec_Recorder(), unused);
  TempDir dir;
  const std::string good = dir / "good.rec";
  ASSERT_EQ(Rec_SaveFrame(good.c_str(), 0), 0);
  std::ifstream in(good, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 100u);
  // The cases rely on the file's layout: eight bytes of mark, the call count from byte 8, and the
  // first call from byte 12. Cutting at 11 therefore ends the file inside the count.
  std::string huge = bytes;
  huge[8] = huge[9] = huge[10] = static_cast<char>(0xFF);  // a call count far beyond the file
  std::string badFunction = bytes;
  // 99 is past the 54 entries of the back-end table, so using it as an index would read beyond the
  // end.
  badFunction[12] = 99;  // the first call's function index
  // Besides damaged fields, the cases cover files one byte short and one byte too long: the size
  // has to match the content exactly.
  const std::string cases[] = {"", "VRNLREC", "NOTAREC1" + bytes.substr(8), bytes.substr(0, 11),
                               bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() - 1), bytes + "x",
                               huge, badFunction};
  const int32_t before = Rec_CallCount();
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const std::string path = dir / ("bad" + std::to_string(i) + ".rec");
    std::ofstream(path, std::ios::binary) << cases[i];
    EXPECT_EQ(Rec_Load(path.c_str()), 1) << "case " << i;
    // A load that fails partway must not have replaced or shortened the recording already held.
    EXPECT_EQ(Rec_CallCount(), before) << "case " << i;
  }
  EXPECT_EQ(Rec_Load((dir / "missing.rec").c_str()), 1);
  EXPECT_EQ(Rec_Load(nullptr), 1);
  EXPECT_EQ(Rec_CallCount(), before);
  EXPECT_EQ(Rec_SaveFrame((dir / "no-folder/x.rec").c_str(), 0), 1);
}
}  // namespace
