// The data kit's lettering: the two sprite fonts of the game screen and the
// two sheets the jersey backs are lettered from, drawn from the DejaVu
// faces (datakit/kit_text.h).
//   Art/Overlays/ingamefont.dsc + .bmp     every character 32..127 in a grid
//                                          of 16 x 6 cells of 16 x 16 on a
//                                          256 x 128 picture (not mapped),
//                                          bold at 11 pixels and set without
//                                          air, so the overlays' labels fit
//                                          the few pixels they are placed
//                                          apart;
//   Art/Overlays/umpirefont.dsc + .bmp     the umpire's calls: space, A-Z and
//                                          ! ' - . in 32 x 32 cells, 8 x 4,
//                                          mapped, "?" last (every character
//                                          not listed shows it);
//   Art/Animations/Uniforms/number_font.bmp  128 x 128, the digits 0-9 in
//                                          cells of 32 x 40, four a row,
//                                          white outlined in black;
//   Art/Animations/Uniforms/name_font.bmp  128 x 128, cells of 16 x 16, eight
//                                          a row: A-Z regular (glyphs 0-25)
//                                          and narrow (32-57), each letter as
//                                          wide as its advance.
// Magenta (palette entry 0) is the transparent colour of every picture. The
// same bytes every run.
#pragma once
#include <string>

#include "datakit/kit_canvas.h"

enum { KIT_FONT_PICTURE_W = 256, KIT_FONT_PICTURE_H = 128, FONT_KIT_GLYPHS = 96 };

// The picture and the ".dsc" text of the in-game (0) or umpire (1) font:
// 1, or 0 for another font or when the faces cannot be opened.
int FontKit_Paint(int font, KitCanvas* picture, std::string* dsc);
// The number (0) or name (1) sheet: 1, or 0.
int FontKit_PaintSheet(int sheet, KitCanvas* c);
// Writes all six files into outDir: 1, or 0.
int Datakit_WriteFonts(const char* outDir);
