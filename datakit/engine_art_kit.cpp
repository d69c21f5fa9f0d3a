/*
 * Paints the dust puffs and the chooser picture, then writes them as 8-bit BMPs together with a
 * graphics options file. The puff's grain is a hash of pixel and frame, not a random draw, so
 * repeated runs give the same pixels. Datakit_WriteEngineArt drives it all and stops at the first
 * failure, leaving files already written in place.
 */
#include "datakit/engine_art_kit.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "datakit/bmp_writer.h"
#include "datakit/kit_files.h"
#include "engine/api/gfx_options.h"
#include "platform/fs.h"

namespace {

// Palette of a dust picture: 0 magenta (see through), 1..63 dust from a
// faint sandy grey to the full colour.
const int kDustShades = 63;

void SetDustPalette(KitCanvas* c) {
  KitCanvas_SetColour(c, 0, KitColour{255, 0, 255});
  KitCanvas_SetRamp(c, 1, kDustShades, KitColour{120, 108, 90}, KitColour{214, 196, 160});
}

// A cheap hash of a pixel and frame for the puff's grain: 0..1.
float Grain(int x, int y, int frame) {
  // The sums and products overflow by design; unsigned arithmetic wraps, so the result is well
  // defined.
  uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + (uint32_t)frame * 2147483647u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return (float)((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

}  // namespace

int EngineArt_PaintDust(int frame, KitCanvas* c) {
  // The canvas starts filled with index 0, so pixels skipped below stay see-through.
  if (frame < 1 || frame > 4 || !KitCanvas_Init(c, DUST_ART_SIDE, DUST_ART_SIDE, 0)) return 0;
  SetDustPalette(c);
  // Each frame the puff is wider and thinner, as dust spreads and settles.
  const float radius = 7.0f + 2.5f * (float)frame;
  // Over the four frames the density runs 1, 0.82, 0.64, 0.46 while the radius runs 9.5, 12, 14.5,
  // 17.
  const float density = 1.0f - 0.18f * (float)(frame - 1);
  const float centre = (DUST_ART_SIDE - 1) / 2.0f;
  for (int y = 0; y < DUST_ART_SIDE; ++y) {
    for (int x = 0; x < DUST_ART_SIDE; ++x) {
      const float dx = (float)x - centre, dy = ((float)y - centre) * 1.25f;  // a little flattened
      const float d = std::sqrt(dx * dx + dy * dy) / radius;
      // Falls from full density at the centre to nothing at the radius, less up to 0.35 of grain,
      // which breaks up the thin rim first.
      const float v = (1.0f - d * d) * density - 0.35f * Grain(x, y, frame);
      if (v <= 0.05f) continue;
      // v is above 0.05 here, so the shade is at least 4 and cannot be the see-through 0; a v of
      // 0.5 gives 32.
      int shade = 1 + (int)(v * (float)(kDustShades - 1));
      if (shade > kDustShades) shade = kDustShades;
      KitCanvas_SetPixel(c, x, y, (uint8_t)shade);
    }
  }
  return 1;
}

int EngineArt_PaintChooser(KitCanvas* c) {
  KitCanvas_Init(c, CHOOSER_ART_W, CHOOSER_ART_H, 0);
  // The ramp takes entries 0 to 31, clear of the single colours at 40 to 42.
  KitCanvas_SetRamp(c, 0, 32, KitColour{12, 24, 64}, KitColour{40, 90, 170});
  KitCanvas_SetColour(c, 40, KitColour{240, 240, 240});
  KitCanvas_SetColour(c, 41, KitColour{200, 40, 40});
  KitCanvas_SetColour(c, 42, KitColour{60, 150, 60});
  KitCanvas_VerticalRamp(c, 0, 0, CHOOSER_ART_W, CHOOSER_ART_H, 0, 32);
  // A ball over a diamond: the picture says "baseball, graphics".
  const float diamond[] = {160, 30, 220, 80, 160, 112, 100, 80};
  KitCanvas_FillPolygon(c, diamond, 4, 42);
  // Drawn after the diamond, whose top corner it covers.
  KitCanvas_FillCircle(c, 160, 56, 26, 40);
  KitCanvas_Line(c, 142, 40, 150, 72, 2, 41);
  KitCanvas_Line(c, 178, 40, 170, 72, 2, 41);
  KitCanvas_FrameRect(c, 0, 0, CHOOSER_ART_W, CHOOSER_ART_H, 2, 40);
  return 1;
}

int Datakit_WriteEngineArt(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Art/Misc") || !KitFiles_MakeFolders(outDir, "Art/Frontend")) return 0;
  char path[KIT_PATH_CHARS];
  for (int frame = 1; frame <= 4; ++frame) {
    KitCanvas c;
    char relative[32];
    snprintf(relative, sizeof(relative), "Art/Misc/dust%d.bmp", frame);
    if (!EngineArt_PaintDust(frame, &c) || !KitFiles_JoinPath(path, sizeof(path), outDir, relative) ||
        !Bmp_Write(&c, path))
      return 0;
  }
  KitCanvas chooser;
  EngineArt_PaintChooser(&chooser);
  if (!KitFiles_JoinPath(path, sizeof(path), outDir, "Art/Frontend/105.bmp") || !Bmp_Write(&chooser, path)) return 0;

  GfxOptionWords options;
  GfxOpts_SetDefaults(&options);
  // Must follow GfxOpts_SetDefaults, which would otherwise overwrite these two choices.
  options.words[GFXOPT_DISPLAY_MODE] = GFXOPT_MODE_640X480;
  options.words[GFXOPT_DISPLAY_DEVICE] = 0;
  uint8_t bytes[GFXOPT_FILE_BYTES];
  GfxOpts_Encode(&options, bytes);
  return KitFiles_JoinPath(path, sizeof(path), outDir, "gfxopts.bin") && File_WriteWhole(path, bytes, sizeof(bytes));
}
