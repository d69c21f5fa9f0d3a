// The data kit's files of the render system:
//   Art/Misc/dust1.bmp .. dust4.bmp   32x32 soft dust puffs growing and
//                                     thinning frame by frame, on magenta
//                                     (the transparent colour);
//   Art/Frontend/105.bmp              320x120, the back-end chooser's picture;
//   gfxopts.bin                       the graphics options' defaults with the
//                                     game scene's display on 640x480 (mode 0)
//                                     of device 0, so a first start asks
//                                     nothing.
// The same bytes every run.
#pragma once
#include "datakit/kit_canvas.h"

enum { DUST_ART_SIDE = 32, CHOOSER_ART_W = 320, CHOOSER_ART_H = 120 };

// Paints dust frame 1 to 4 into c: 1, or 0 for another frame.
int EngineArt_PaintDust(int frame, KitCanvas* c);
// Paints the chooser's picture into c: 1.
int EngineArt_PaintChooser(KitCanvas* c);
// Writes the three groups into outDir: 1, or 0.
int Datakit_WriteEngineArt(const char* outDir);
