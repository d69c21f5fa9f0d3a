// vrnl-swshot: draws one still frame through the software back-end into
// memory and writes it as a 24-bit BMP, to look at what the rasteriser
// makes: flat-coloured and textured triangles, depth-tested ones cutting
// through each other, a keyed picture on a quad, a translucent triangle
// blended over the rest, and a line.
//   vrnl-swshot OUT.bmp
#include <cstdio>
#include <vector>

#include "backends/backend_exports.h"
#include "backends/sw/sw_buffers.h"
#include "platform/fs.h"

namespace {
TLVertex V(float x, float y, float z, float u, float v, uint32_t colour = 0xFFFFFFFFu) {
  return TLVertex{x, y, z, 1.0f, colour, 0, u, v};
}

// A 64x64 checker of two blues with a thin orange border.
int32_t Checker(void*, LoadBufferInfo* info) {
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      uint16_t c = ((x / 8 + y / 8) & 1) ? 0x23DF : 0x0010;
      if (x == 0 || y == 0) c = 0xFC00;
      info->pixels[y * info->pitch / 2 + x] = c;
    }
  }
  return 0;
}

// A 32x32 picture: a yellow disc on magenta, the key.
TramImage Disc(std::vector<uint8_t>* pixels) {
  TramImage image = {};
  image.width = image.height = 32;
  image.bitsPerPixel = 8;
  image.palette[1] = {255, 0, 255, 0};
  image.palette[2] = {0, 220, 255, 0};
  image.palette[3] = {0, 0, 160, 0};
  image.transparentIndex = 1;
  pixels->resize(32 * 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int dx = x - 16, dy = y - 16, r = dx * dx + dy * dy;
      (*pixels)[y * 32 + x] = static_cast<uint8_t>(r < 100 ? 2 : (r < 196 ? 3 : 1));
    }
  }
  image.pixels = pixels->data();
  return image;
}

void DrawScene() {
  TramHandle checker = TRAM_NONE, disc = TRAM_NONE;
  TRAM_Create(64, 64, nullptr, -1, 1, &checker);
  TRAM_SetLoadBuffer(checker, 0, nullptr, Checker);
  TRAM_Create(32, 32, nullptr, 1, 1, &disc);
  std::vector<uint8_t> pixels;
  const TramImage image = Disc(&pixels);
  TRAM_SetLoadBuffer_FromImage(disc, 0, &image);

  RAST_BeginScene();
  TLVertex clear[4] = {V(0, 0, 0, 0, 0), V(640, 0, 0, 0, 0), V(640, 480, 0, 0, 0), V(0, 480, 0, 0, 0)};
  RAST_DrawQuad(clear, TRAM_NONE, 0xFF203040u);
  // A flat fan (its first vertex's colour) and two flat triangles.
  TLVertex fan[5] = {V(120, 60, 0, 0, 0, 0xFFE02020u), V(200, 90, 0, 0, 0), V(210, 180, 0, 0, 0),
                     V(130, 220, 0, 0, 0), V(60, 150, 0, 0, 0)};
  RAST_DrawPolygon(fan, TRAM_NONE, 5);
  TLVertex flats[6] = {V(250, 40, 0, 0, 0, 0xFF20C040u), V(330, 200, 0, 0, 0), V(240, 160, 0, 0, 0),
                       V(340, 60, 0, 0, 0, 0xFFE0E020u), V(420, 80, 0, 0, 0), V(360, 190, 0, 0, 0)};
  RAST_DrawTriangles(flats, TRAM_NONE, 1);
  RAST_DrawTriangles(flats + 3, TRAM_NONE, 1);
  // Two textured triangles at slanted depths, cutting through each other.
  RAST_EnableZNormalMode();
  TLVertex crossing[6] = {V(80, 260, 0.1f, 0, 0), V(360, 300, 0.9f, 4, 0), V(120, 460, 0.1f, 0, 3),
                          V(90, 420, 0.9f, 0, 0), V(200, 240, 0.5f, 2, 0), V(380, 440, 0.1f, 2, 2)};
  RAST_DrawTriangles(crossing, checker, 2);
  RAST_DisableZBuffer();
  // The keyed disc on a 2x quad, then a translucent white triangle over the corner.
  TLVertex quad[4] = {V(440, 240, 0, 0, 0), V(504, 240, 0, 1, 0), V(504, 304, 0, 1, 1), V(440, 304, 0, 0, 1)};
  RAST_DrawQuad(quad, disc, 0xFFFFFFFFu);
  RAST_EnableAlpha(1, 1, 1, 0.5f);
  TLVertex veil[3] = {V(400, 200, 0, 0, 0, 0xFFFFFFFFu), V(620, 330, 0, 0, 0), V(430, 460, 0, 0, 0)};
  RAST_DrawTriangles(veil, TRAM_NONE, 1);
  RAST_DisableAlpha();
  TLVertex line[2] = {V(-20, 20, 0, 0, 0), V(700, 470, 0, 0, 0)};
  RAST_DrawLine(line, 0xFFFFFFFFu);
  RAST_EndScene();
}

void Put16(std::vector<uint8_t>* out, uint32_t value) {
  out->push_back(static_cast<uint8_t>(value)), out->push_back(static_cast<uint8_t>(value >> 8));
}
void Put32(std::vector<uint8_t>* out, uint32_t value) { Put16(out, value & 0xFFFF), Put16(out, value >> 16); }

// The back buffer as a 24-bit BMP: rows bottom-up, blue green red, each row
// padded to 4 bytes; the 5- and 6-bit channels widened by repeating their
// top bits.
std::vector<uint8_t> Bmp24(const SwBuffers* b) {
  const uint32_t rowBytes = (static_cast<uint32_t>(b->width) * 3 + 3) & ~3u;
  const uint32_t pixelBytes = rowBytes * static_cast<uint32_t>(b->height);
  std::vector<uint8_t> out;
  out.push_back('B'), out.push_back('M');
  Put32(&out, 54 + pixelBytes), Put32(&out, 0), Put32(&out, 54);
  Put32(&out, 40), Put32(&out, static_cast<uint32_t>(b->width)), Put32(&out, static_cast<uint32_t>(b->height));
  Put16(&out, 1), Put16(&out, 24), Put32(&out, 0), Put32(&out, pixelBytes);
  Put32(&out, 2835), Put32(&out, 2835), Put32(&out, 0), Put32(&out, 0);
  for (int y = b->height - 1; y >= 0; --y) {
    const uint16_t* row = b->colour + static_cast<size_t>(y) * b->pitchPixels;
    for (int x = 0; x < b->width; ++x) {
      const uint32_t p = row[x], r = p >> 11, g = (p >> 5) & 63, bl = p & 31;
      out.push_back(static_cast<uint8_t>(bl << 3 | bl >> 2));
      out.push_back(static_cast<uint8_t>(g << 2 | g >> 4));
      out.push_back(static_cast<uint8_t>(r << 3 | r >> 2));
    }
    for (uint32_t k = static_cast<uint32_t>(b->width) * 3; k < rowBytes; ++k) out.push_back(0);
  }
  return out;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vrnl-swshot OUT.bmp\n");
    return 2;
  }
  if (GFX_InitDevice(nullptr, nullptr) != 0 || GFX_SetMode(16, 0) != 0) {
    std::fprintf(stderr, "vrnl-swshot: the software back-end gave no 640x480 mode\n");
    return 1;
  }
  DrawScene();
  const std::vector<uint8_t> bmp = Bmp24(Sw_Buffers());
  GFX_ExitDevice();
  if (!File_WriteWhole(argv[1], bmp.data(), bmp.size())) {
    std::fprintf(stderr, "vrnl-swshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
