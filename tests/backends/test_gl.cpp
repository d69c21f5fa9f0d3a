/*
 * Draws through the OpenGL back-end and checks the pixels it shows, the vertices it changes and
 * the codes it returns. Scenes take a GlExports table, so one function can run on the loaded
 * library or on the software back-end linked into the program, and the two frames are then
 * compared with some tolerance. The GlRaster tests are about drawing; the GlTextures tests deal
 * with texture slots, load buffers, the device's description and leaving and setting the mode.
 */
#include <cstdint>
#include <vector>

#include "backends/backend_exports.h"
#include "backends/sw/sw_buffers.h"
#include "platform/presenter.h"
#include "tests/backends/gl_kit.h"

namespace {
TLVertex V(float x, float y, float z = 0.5f, uint32_t colour = 0xFFFFFFFF, float u = 0, float v = 0, float rhw = 1) {
  return TLVertex{x, y, z, rhw, colour, 0, u, v};
}

// The software back-end's exports in the same table, so one scene runs
// through either.
GlExports SoftwareExports() {
  // Entries not set here stay null, among them Flip, DrawLine and TramSetLoadBuffer. A scene meant
  // for both back-ends may use only the ones filled in below.
  GlExports e = {};
  e.BeginScene = RAST_BeginScene;
  e.EndScene = RAST_EndScene;
  e.EnableZNormalMode = RAST_EnableZNormalMode;
  e.DisableZBuffer = RAST_DisableZBuffer;
  e.EnableAlpha = RAST_EnableAlpha;
  e.DisableAlpha = RAST_DisableAlpha;
  e.SetCullCCW = RAST_SetCullCCW;
  e.SetCullCW = RAST_SetCullCW;
  e.DrawingGround = RAST_DrawingGround;
  e.DrawTriangles = RAST_DrawTriangles;
  e.DrawQuad = RAST_DrawQuad;
  e.DrawPolygon = RAST_DrawPolygon;
  e.TramCreate = TRAM_Create;
  e.TramDestroy = TRAM_Destroy;
  e.TramLoad = TRAM_Load;
  e.TramCreateLoadBuffer = TRAM_CreateLoadBuffer;
  e.TramFromImage = TRAM_SetLoadBuffer_FromImage;
  return e;
}

// The game's load sequence: one frame, load buffer 0 filled from the picture, loaded.
TramHandle Load(const GlExports& e, const TramImage& image) {
  // The handle starts as TRAM_NONE and the steps are only expected, not asserted, so a failed step
  // is reported while the scene goes on. The caller destroys the texture.
  TramHandle h = TRAM_NONE;
  EXPECT_EQ(e.TramCreate(image.width, image.height, nullptr, 0, 1, &h), 0);
  EXPECT_EQ(e.TramCreateLoadBuffer(h, 0), 0);
  EXPECT_EQ(e.TramFromImage(h, 0, &image), 0);
  EXPECT_EQ(e.TramLoad(h, 0), 0);
  return h;
}

// Many overlapping flat triangles of both windings at random depths, depth
// tested, drawn twice with each cull mode.
void FlatScene(const GlExports& e) {
  // A fixed seed makes each run draw the same triangles, without which the two back-ends' frames
  // couldn't be compared. The shift drops the low bits, which vary least in a generator of this
  // kind, and leaves 24 bits: just enough for the full colour range of 0x1000000.
  uint32_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
  };
  e.BeginScene();
  e.EnableZNormalMode();
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 0) e.SetCullCCW();
    else e.SetCullCW();
    for (int i = 0; i < 40; ++i) {
      const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(next(0x1000000));
      // Corners can reach x = 559 + 20 + 99 = 678 and y = 399 + 20 + 79 = 498, so some triangles
      // cross the right or bottom edge and have to be clipped.
      const float x = static_cast<float>(next(560)), y = static_cast<float>(next(400));
      const float z = static_cast<float>(next(1000)) / 1000.0f;
      TLVertex t[3] = {V(x, y, z, colour), V(x + 20 + next(100), y + next(60), z, colour),
                       V(x + next(60), y + 20 + next(80), z, colour)};
      // Swapping two corners turns the winding round. About half of the triangles get this, so
      // either cull mode has some to keep and some to drop.
      if (next(2)) std::swap(t[1], t[2]);
      e.DrawTriangles(t, TRAM_NONE, 1);
    }
  }
  // Puts the cull mode and depth test back, since these settings would carry over into whatever is
  // drawn next.
  e.SetCullCCW();
  e.DisableZBuffer();
  e.EndScene();
}

int BlockIndex(int x, int y) {
  if (x >= 48 && y >= 48) return 4;  // the transparent corner
  // Blocks of 16 texels run diagonally through four colours: texel (20, 40) gives 1 + 2 = 3, and
  // (40, 40) gives 2 + 2 = 4, which wraps to 0.
  return (x / 16 + y / 16) % 4;
}
const uint32_t kBlockColours[5] = {0xC02020, 0x20C020, 0x2020C0, 0xE0E0E0, 0xFF00FF};

void TexturedScene(const GlExports& e) {
  // The quad below spreads 64 texels over 320 pixels, 5 pixels a texel and 80 a block. The
  // transparent corner, from texel 48 on, therefore covers x 340 to 420 and y 320 to 400 on the
  // screen.
  TestImage picture = MakeImage(64, BlockIndex, kBlockColours, 5, 4);
  const TramHandle h = Load(e, picture.image);
  e.BeginScene();
  TLVertex quad[4] = {V(100, 80, 0.5f, 0xFFFFFFFF, 0, 0), V(420, 80, 0.5f, 0xFFFFFFFF, 1, 0),
                      V(420, 400, 0.5f, 0xFFFFFFFF, 1, 1), V(100, 400, 0.5f, 0xFFFFFFFF, 0, 1)};
  e.DrawPolygon(quad, h, 4);
  e.EndScene();
  e.TramDestroy(h);
}

// The field's ground as the stadium draws it: a textured quad wound the way
// the cull mode drops, near the eye, drawn with the ground flag on; then a
// flat blue triangle farther away over part of it, and a flat red one of
// the culled winding that neither back-end draws.
// A textured ground in front of a blue triangle drawn after it, and a red
// one wound to be culled; the ground drawn with the ground flag on or off.
void GroundSceneWith(const GlExports& e, int flag) {
  // Only four colours are given and none is transparent, so the corner block's index 4 finds a
  // zero palette entry and the ground is black there, not see-through.
  TestImage picture = MakeImage(64, BlockIndex, kBlockColours, 4, -1);
  const TramHandle h = Load(e, picture.image);
  e.BeginScene();
  e.EnableZNormalMode();
  e.SetCullCCW();
  e.DrawingGround(flag);
  // Wound to be kept by the counter-clockwise culling.
  TLVertex ground[4] = {V(100, 80, 0.2f, 0xFFFFFFFF, 0, 0), V(420, 80, 0.2f, 0xFFFFFFFF, 1, 0),
                        V(420, 400, 0.2f, 0xFFFFFFFF, 1, 1), V(100, 400, 0.2f, 0xFFFFFFFF, 0, 1)};
  e.DrawPolygon(ground, h, 4);
  // Cleared before the triangles, so the flag applies to the ground alone.
  e.DrawingGround(0);
  TLVertex over[3] = {V(200, 200, 0.8f, 0xFF0000FF), V(380, 200, 0.8f, 0xFF0000FF), V(200, 380, 0.8f, 0xFF0000FF)};
  e.DrawTriangles(over, TRAM_NONE, 1);
  // The corners run down first and then right, the opposite way round to the blue triangle's, so
  // the one cull mode keeps blue and drops red.
  TLVertex culled[3] = {V(500, 100, 0.5f, 0xFFFF0000), V(500, 300, 0.5f, 0xFFFF0000), V(600, 100, 0.5f, 0xFFFF0000)};
  e.DrawTriangles(culled, TRAM_NONE, 1);
  e.DisableZBuffer();
  e.EndScene();
  e.TramDestroy(h);
}
void GroundScene(const GlExports& e) { GroundSceneWith(e, 1); }
void GroundSceneUnflagged(const GlExports& e) { GroundSceneWith(e, 0); }

// Runs a scene through the software back-end and reads its back buffer.
std::vector<uint32_t> SoftwareFrame(void (*scene)(const GlExports&)) {
  GFX_ActivateGraphics(0);
  EXPECT_EQ(GFX_InitDevice(nullptr, nullptr), 0);
  EXPECT_EQ(GFX_SetMode(16, 0), 0);
  scene(SoftwareExports());
  // The buffer is read before GFX_ExitDevice, while the device that owns it is still up. Widening
  // the 565 pixels to 0xRRGGBB lets Near compare them with a frame from the presenter.
  const SwBuffers* b = Sw_Buffers();
  std::vector<uint32_t> out(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) out[y * 640 + x] = Picture_FromRgb565(b->colour[y * b->pitchPixels + x]);
  GFX_ExitDevice();
  GFX_ActivateGraphics(1);
  return out;
}

using GlRaster = GlTest;

TEST_F(GlRaster, AQuadAtHalfAlphaWrites7FIntoItsVerticesAndBlendsHalfWay) {
  gl_.BeginScene();
  TLVertex back[4] = {V(0, 0), V(640, 0), V(640, 480), V(0, 480)};
  EXPECT_EQ(gl_.DrawQuad(back, TRAM_NONE, 0xFFFFFFFF), 0);
  for (const TLVertex& v : back) EXPECT_EQ(v.colour, 0xFFFFFFFFu) << "blending off keeps the colour";
  // Half of 255 is 127.5, cut to 0x7F. The back-end writes this alpha, with the red, green and
  // blue passed to DrawQuad, into the caller's own vertices, and sets their z to 0.01. Blue at
  // 127/255 over white leaves red and green at 128, hence 0x8080FF; the tolerance of 3 allows for
  // rounding.
  gl_.EnableAlpha(1, 1, 1, 0.5f);
  TLVertex q[4] = {V(100, 100), V(300, 100), V(300, 300), V(100, 300)};
  EXPECT_EQ(gl_.DrawQuad(q, TRAM_NONE, 0xFF0000FF), 0);
  gl_.DisableAlpha();
  gl_.EndScene();
  for (const TLVertex& v : q) {
    EXPECT_EQ(v.colour, 0x7F0000FFu);
    EXPECT_FLOAT_EQ(v.z, 0.01f);
  }
  const std::vector<uint32_t> frame = Frame();
  EXPECT_TRUE(Near(frame[200 * 640 + 200], 0x8080FF, 3)) << std::hex << frame[200 * 640 + 200];
  EXPECT_EQ(frame[50 * 640 + 50], 0xFFFFFFu);
}

// A shadow is a run of translucent black triangles: where its triangles
// overlap, and where a second shadow crosses it, the ground is darkened
// once, with no darker seams.
TEST_F(GlRaster, OverlappingShadowTrianglesDarkenTheGroundOnce) {
  gl_.BeginScene();
  TLVertex back[4] = {V(0, 0), V(640, 0), V(640, 480), V(0, 480)};
  gl_.DrawQuad(back, TRAM_NONE, 0xFFFFFFFF);
  // Alpha 0x5F is 95 of 255. Plain blending of black over white would leave 160 after one layer
  // and about 100 after two, so a second darkening would be easy to see.
  const uint32_t shadow = 0x5F000000u;
  TLVertex run[6] = {V(100, 100, 0.5f, shadow), V(300, 100, 0.5f, shadow), V(100, 300, 0.5f, shadow),
                     V(150, 150, 0.5f, shadow), V(350, 150, 0.5f, shadow), V(150, 350, 0.5f, shadow)};
  gl_.DrawTriangles(run, TRAM_NONE, 2);
  TLVertex other[3] = {V(120, 120, 0.5f, shadow), V(400, 130, 0.5f, shadow), V(130, 400, 0.5f, shadow)};
  gl_.DrawTriangles(other, TRAM_NONE, 1);
  gl_.EndScene();
  const std::vector<uint32_t> frame = Frame();
  // Pixel (110, 110) lies in the first triangle alone. Pixel (170, 170) lies in all three, so it
  // checks the overlap within one call and the crossing of a second call together.
  const uint32_t once = frame[110 * 640 + 110], overlap = frame[170 * 640 + 170], white = frame[20 * 640 + 20];
  EXPECT_EQ(white, 0xFFFFFFu);
  EXPECT_NE(once, white) << "the shadow darkens";
  EXPECT_EQ(overlap, once) << std::hex << overlap << " where the shadow's triangles overlap, " << once << " elsewhere";
}

TEST_F(GlRaster, TrianglesWithBlendingTakeTheFirstVertexColourAndPolygonsKeepTheirOwn) {
  gl_.BeginScene();
  // A quarter of 255 is 63.75, cut to 0x3F. The first vertex of the call, 0xFF112233, sets the
  // colour of all six, so the second triangle loses its own 0xFFAABBCC. DrawPolygon ignores the
  // set alpha and leaves even differing vertex alphas alone.
  gl_.EnableAlpha(0, 0, 0, 0.25f);
  TLVertex t[6] = {V(0, 0, 0.5f, 0xFF112233), V(10, 0, 0.5f, 0xFF445566), V(0, 10, 0.5f, 0xFF778899),
                   V(20, 0, 0.5f, 0xFFAABBCC), V(30, 0), V(20, 10)};
  gl_.DrawTriangles(t, TRAM_NONE, 2);
  TLVertex p[3] = {V(0, 0, 0.5f, 0x80112233), V(10, 0, 0.5f, 0xFF445566), V(0, 10, 0.5f, 0x10778899)};
  gl_.DrawPolygon(p, TRAM_NONE, 3);
  EXPECT_EQ(gl_.DrawPolygon(p, TRAM_NONE, 2), 0) << "fewer than three corners draw nothing and fail nothing";
  EXPECT_EQ(gl_.DrawPolygon(p, TRAM_NONE, 0), 0);
  gl_.DisableAlpha();
  gl_.EndScene();
  for (const TLVertex& v : t) EXPECT_EQ(v.colour, 0x3F112233u);
  EXPECT_EQ(p[0].colour, 0x80112233u);
  EXPECT_EQ(p[2].colour, 0x10778899u);
}

TEST_F(GlRaster, AFlatDepthTestedSceneMatchesTheSoftwareBackEnd) {
  const std::vector<uint32_t> software = SoftwareFrame(FlatScene);
  FlatScene(gl_);
  const std::vector<uint32_t> hardware = Frame();
  SaveFrame("flat_sw", software);
  SaveFrame("flat_gl", hardware);
  // Near's result counts as 0 or 1. The tolerance of 8 is one step of a 5-bit channel, about what
  // a 565 buffer loses against 8 bits. drawn guards against two empty frames, which would agree
  // perfectly.
  int agree = 0, drawn = 0;
  for (size_t i = 0; i < software.size(); ++i) {
    agree += Near(software[i], hardware[i], 8);
    drawn += software[i] != 0;
  }
  EXPECT_GT(drawn, 640 * 480 / 5) << "the scene covers a good part of the frame";
  EXPECT_GE(agree, static_cast<int>(software.size() * 99 / 100)) << "of " << software.size();
}

TEST_F(GlRaster, ATexturedSceneAgreesWithTheSoftwareBackEndWhereBothDrew) {
  const std::vector<uint32_t> software = SoftwareFrame(TexturedScene);
  TexturedScene(gl_);
  const std::vector<uint32_t> hardware = Frame();
  SaveFrame("textured_sw", software);
  SaveFrame("textured_gl", hardware);
  // Filtering differs (linear here, nearest there), so the pixels within 3
  // of a block's edge (every 80 pixels on the screen) are left out.
  auto nearEdge = [](int at, int origin) { return (at - origin + 3) % 80 < 6; };
  int both = 0, agree = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const size_t i = static_cast<size_t>(y) * 640 + x;
      // Black means that one side drew nothing there, so the background and the transparent corner
      // are left out of the comparison.
      if (software[i] == 0 || hardware[i] == 0 || nearEdge(x, 100) || nearEdge(y, 80)) continue;
      ++both;
      agree += Near(software[i], hardware[i], 8);
    }
  // The quad has 15 opaque blocks with 74 by 74 pixels left in each, 82140 at most. Asking for
  // more than 62500 makes sure that the agreement rests on a good part of them.
  EXPECT_GT(both, 250 * 250);
  EXPECT_GE(agree, both * 99 / 100);
  // The transparent corner shows what was behind it in both.
  EXPECT_EQ(software[360 * 640 + 380], 0u);
  EXPECT_EQ(hardware[360 * 640 + 380], 0u);
}

TEST_F(GlRaster, BlackInAPictureStaysVisibleAndMagentaIsTransparent) {
  const uint32_t colours[3] = {0x000000, 0xFF00FF, 0xFFFFFF};
  // The left half is black and the right half magenta, index 1, the transparent one. Drawn 80
  // pixels wide the halves meet at x = 40, so the pixels read at 10 and 70 are well clear of any
  // filtering between them.
  TestImage picture = MakeImage(8, [](int x, int) { return x < 4 ? 0 : 1; }, colours, 3, 1);
  const TramHandle h = Load(gl_, picture.image);
  gl_.BeginScene();
  TLVertex back[4] = {V(0, 0), V(640, 0), V(640, 480), V(0, 480)};
  gl_.DrawQuad(back, TRAM_NONE, 0xFFFFFFFF);
  // The vertices carry colour 0; the white passed to DrawQuad replaces it, so the texture isn't
  // darkened to black.
  TLVertex q[4] = {V(0, 0, 0.5f, 0, 0, 0), V(80, 0, 0.5f, 0, 1, 0), V(80, 80, 0.5f, 0, 1, 1), V(0, 80, 0.5f, 0, 0, 1)};
  gl_.DrawQuad(q, h, 0xFFFFFFFF);
  gl_.EndScene();
  const std::vector<uint32_t> frame = Frame();
  // Allows 0 to 0x10 in each channel, because black may be stored as a slightly lighter shade to
  // keep it apart from the transparent colour.
  EXPECT_TRUE(Near(frame[40 * 640 + 10], 0x080808, 8)) << std::hex << frame[40 * 640 + 10];
  EXPECT_EQ(frame[40 * 640 + 70], 0xFFFFFFu) << "the magenta half lets the white through";
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(GlRaster, PerspectiveTexturingFollowsRhw) {
  // A wall whose right edge is four times as far: the far half of the
  // texture is squeezed into the right fifth.
  const uint32_t colours[2] = {0xFF0000, 0x0000FF};
  TestImage picture = MakeImage(64, [](int x, int) { return x < 32 ? 0 : 1; }, colours, 2, -1);
  const TramHandle h = Load(gl_, picture.image);
  gl_.BeginScene();
  TLVertex wall[4] = {V(0, 0, 0.2f, 0xFFFFFFFF, 0, 0, 1.0f), V(640, 120, 0.8f, 0xFFFFFFFF, 1, 0, 0.25f),
                      V(640, 360, 0.8f, 0xFFFFFFFF, 1, 1, 0.25f), V(0, 480, 0.2f, 0xFFFFFFFF, 0, 1, 1.0f)};
  gl_.DrawPolygon(wall, h, 4);
  gl_.EndScene();
  const std::vector<uint32_t> frame = Frame();
  SaveFrame("perspective_gl", frame);
  // u = t rhw1 / ((1 - t) rhw0 + t rhw1) is 0.5 at t = 0.8, x = 512 (an
  // affine mapping would put it at 320).
  EXPECT_TRUE(Near(frame[240 * 640 + 480], 0xFF0000, 16)) << std::hex << frame[240 * 640 + 480];
  // The two pixels lie on either side of x = 512. At 480, t = 0.75 gives u of about 0.43, red; at
  // 544, t = 0.85 gives about 0.59, blue. An affine mapping would make both blue, so the first
  // check is the one that tells them apart.
  EXPECT_TRUE(Near(frame[240 * 640 + 544], 0x0000FF, 16)) << std::hex << frame[240 * 640 + 544];
}

TEST_F(GlRaster, AFrameBlittedIntoTheBackBufferIsShownClipped) {
  std::vector<uint16_t> block(100 * 50, 0xF800);
  // The pitch is in bytes: 100 pixels of 2 bytes make 200. 0xF800 is full red in 565.
  const LoadBufferInfo source = {200, block.data()};
  // Only 40 columns and 20 rows of the block fit at (600, 460). Pixel (620, 470) is inside that
  // part, and (620, 450) lies above the block and must stay black.
  gl_.BlitToBackBuffer(&source, 600, 460, 100, 50);
  const std::vector<uint32_t> frame = Frame();
  EXPECT_EQ(frame[470 * 640 + 620], 0xFF0000u);
  EXPECT_EQ(frame[450 * 640 + 620], 0u);
}

TEST_F(GlRaster, ATextureDestroyedAndMadeAgainInOneSceneIsDrawnFromTheNewOne) {
  const uint32_t red[1] = {0xFF0000}, green[1] = {0x00FF00};
  TestImage first = MakeImage(8, [](int, int) { return 0; }, red, 1, -1);
  TestImage second = MakeImage(8, [](int, int) { return 0; }, green, 1, -1);
  gl_.BeginScene();
  const TramHandle a = Load(gl_, first.image);
  TLVertex q[4] = {V(0, 0, 0.5f, 0xFFFFFFFF, 0, 0), V(100, 0, 0.5f, 0xFFFFFFFF, 1, 0), V(100, 100, 0.5f, 0xFFFFFFFF, 1, 1),
                   V(0, 100, 0.5f, 0xFFFFFFFF, 0, 1)};
  gl_.DrawPolygon(q, a, 4);
  gl_.TramDestroy(a);
  const TramHandle b = Load(gl_, second.image);
  // The test depends on this: with equal handles, a back-end that put off the first draw and
  // looked its texture up by handle later would paint the first square green.
  ASSERT_EQ(b, a) << "the freed slot comes back";
  TLVertex r[4] = {V(200, 0, 0.5f, 0xFFFFFFFF, 0, 0), V(300, 0, 0.5f, 0xFFFFFFFF, 1, 0),
                   V(300, 100, 0.5f, 0xFFFFFFFF, 1, 1), V(200, 100, 0.5f, 0xFFFFFFFF, 0, 1)};
  gl_.DrawPolygon(r, b, 4);
  gl_.EndScene();
  const std::vector<uint32_t> frame = Frame();
  EXPECT_TRUE(Near(frame[50 * 640 + 50], 0xFF0000, 8)) << std::hex << frame[50 * 640 + 50];
  EXPECT_TRUE(Near(frame[50 * 640 + 250], 0x00FF00, 8)) << std::hex << frame[50 * 640 + 250];
}

TEST_F(GlRaster, ALineTakesItsColourIntoBothVertices) {
  gl_.BeginScene();
  // The half coordinates put the line on the centres of row 200's pixels, so rounding can't move
  // it to a neighbouring row. The vertices start with colour 0, so the yellow found in them
  // afterwards came from DrawLine.
  TLVertex line[2] = {V(10.5f, 200.5f, 0.5f, 0), V(600.5f, 200.5f, 0.5f, 0)};
  EXPECT_EQ(gl_.DrawLine(line, 0xFFFFFF00), 0);
  gl_.EndScene();
  EXPECT_EQ(line[0].colour, 0xFFFFFF00u);
  EXPECT_EQ(line[1].colour, 0xFFFFFF00u);
  const std::vector<uint32_t> frame = Frame();
  EXPECT_EQ(frame[200 * 640 + 300], 0xFFFF00u);
  EXPECT_EQ(frame[202 * 640 + 300], 0u);
}

using GlTextures = GlTest;

TEST_F(GlTextures, TheDeviceDescribesItselfAsTheHardwareKind) {
  BackEndDeviceInfo info;
  ASSERT_EQ(gl_.QueryDeviceInfo(&info), 0);
  EXPECT_STREQ(info.name, "Direct3D Hardware Renderer");
  EXPECT_STREQ(info.version, "2.0.0");
  EXPECT_EQ(info.flags, 0x62u);
  int32_t format = 0;
  EXPECT_EQ(gl_.GetPixelFormat(&format), 0);
  EXPECT_EQ(format, TEXFORMAT_ARGB1555);
}

TEST_F(GlTextures, The513thLiveTextureIsRefusedWithoutABoxAndSlotsComeBack) {
  std::vector<TramHandle> handles(TRAM_SLOTS);
  for (TramHandle& h : handles) ASSERT_EQ(gl_.TramCreate(4, 4, nullptr, 0, 1, &h), 0);
  // Starts at 7 so that the next check can tell a handle set to TRAM_NONE by the failed call from
  // one left untouched.
  TramHandle extra = 7;
  EXPECT_EQ(gl_.TramCreate(4, 4, nullptr, 0, 1, &extra), 1);
  EXPECT_EQ(extra, TRAM_NONE);
  EXPECT_TRUE(boxes_.empty());
  // With every slot taken, the one just freed is the only place for the next texture, so the new
  // handle must be 17.
  gl_.TramDestroy(handles[17]);
  EXPECT_EQ(gl_.TramCreate(4, 4, nullptr, 0, 1, &extra), 0);
  EXPECT_EQ(extra, 17);
}

TEST_F(GlTextures, AFillCallbackGetsTheLoadBufferAndItsResultIsReturned) {
  TramHandle h = TRAM_NONE;
  ASSERT_EQ(gl_.TramCreate(16, 8, nullptr, 0, 2, &h), 0);
  // The callback would return 5, so the 1 comes from the back-end itself, which refuses the fill
  // because this frame has no load buffer.
  EXPECT_EQ(gl_.TramSetLoadBuffer(h, 1, nullptr, [](void*, LoadBufferInfo*) -> int32_t { return 5; }), 1)
      << "no load buffer made for frame 1 yet";
  ASSERT_EQ(gl_.TramCreateLoadBuffer(h, 1), 0);
  int32_t pitch = 0;
  EXPECT_EQ(gl_.TramSetLoadBuffer(h, 1, &pitch,
                                  [](void* c, LoadBufferInfo* info) -> int32_t {
                                    *static_cast<int32_t*>(c) = info->pitch;
                                    return 5;
                                  }),
            5);
  // 16 texels of 2 bytes make a row of 32 bytes.
  EXPECT_EQ(pitch, 32);
  EXPECT_EQ(gl_.TramLoad(h, 0), 1) << "frame 0 has no load buffer";
  // The texture was made with two frames, so 2 is just past the last. This and the handle -1 must
  // both be refused with 1.
  EXPECT_EQ(gl_.TramLoad(h, 2), 1);
  EXPECT_EQ(gl_.TramLoad(-1, 0), 1);
}

TEST_F(GlTextures, TheModeCanBeLeftAndSetAgainInTheSameWindow) {
  ASSERT_EQ(gl_.RestoreMode(), 0);
  EXPECT_EQ(Presenter_InGl(), 0);
  Picture* picture = new Picture;
  Picture_Fill(picture, 0x336699);
  EXPECT_EQ(Presenter_ShowPicture(picture), 1) << "the presenter draws on its own again";
  std::vector<uint32_t> out(640 * 480);
  ASSERT_EQ(Presenter_ReadBack(out.data(), 640, 480), 1);
  // The same picture and the same pixel are checked outside the back-end's mode and again inside
  // it, so both ways of showing a picture have to give the exact colour.
  EXPECT_EQ(out[1000], 0x336699u);
  ASSERT_EQ(gl_.SetMode(16, 0), 0);
  EXPECT_EQ(Presenter_ShowPicture(picture), 1) << "and in the back-end's context";
  ASSERT_EQ(Presenter_ReadBack(out.data(), 640, 480), 1);
  EXPECT_EQ(out[1000], 0x336699u);
  delete picture;
}

// The software back-end draws a flagged ground on its own path (no depth,
// no culling), so the blue triangle behind it shows; the OpenGL one ignores
// the flag: the same scene with the flag on or off gives the same frame,
// the ground keeping its depth.
TEST_F(GlRaster, TheGroundFlagChangesNoDrawAsItDoesOnTheSoftwareBackEnd) {
  gl_.BeginScene();
  gl_.EndScene();
  const std::vector<uint32_t> sw = SoftwareFrame(GroundScene);
  const std::vector<uint32_t> swPlain = SoftwareFrame(GroundSceneUnflagged);
  GroundScene(gl_);
  const std::vector<uint32_t> flagged = Frame();
  GroundSceneUnflagged(gl_);
  const std::vector<uint32_t> plain = Frame();
  int differ = 0;
  // An exact comparison will do here, unlike the ones with the software frames: both frames come
  // from the same back-end and differ in the flag alone.
  for (size_t i = 0; i < flagged.size(); ++i) differ += flagged[i] != plain[i];
  EXPECT_EQ(differ, 0) << "the OpenGL frame changed with the ground flag";
  // What each frame shows where the blue triangle lies behind the ground.
  struct Case {
    int x, y;
    const std::vector<uint32_t>* frame;
    const char* who;
    bool blue;
  } const cases[] = {{230, 220, &sw, "software, flagged", true},   {300, 230, &sw, "software, flagged", true},
                     {230, 220, &swPlain, "software, plain", false}, {230, 220, &flagged, "OpenGL", false},
                     {300, 230, &flagged, "OpenGL", false}};
  // Both points lie inside the blue triangle, where x + y stays under 580. At (230, 220) the
  // ground's own block is 0x2020C0, a blue too, but it is 0x20 away from 0x0000FF in red and so
  // fails the tolerance of 8; the check can't mistake ground for triangle.
  for (const Case& c : cases) {
    const uint32_t p = (*c.frame)[c.y * 640 + c.x];
    EXPECT_EQ(Near(p, 0x0000FF, 8), c.blue) << c.who << " at " << c.x << "," << c.y << ": " << std::hex << p;
  }
  // (520, 150) is inside the red triangle and outside the ground, so black there means that
  // nothing was drawn.
  EXPECT_TRUE(Near(flagged[150 * 640 + 520], 0x000000, 8)) << "the red triangle is culled";
}
}  // namespace
