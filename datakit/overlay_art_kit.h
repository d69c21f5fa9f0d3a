// The data kit's overlay pictures: every bitmap the game screen's overlays,
// the in-game menus, the pause menu, the pointer and the credits open from
// Art/Overlays (the club logos are datakit/logo_kit.h; the two sprite fonts
// datakit/font_kit.h). All are 8-bit Windows bitmaps (datakit/bmp_writer.h)
// whose palette entry 0 is magenta, the colour the engine keys out; the
// overlays tint and fade them, so the pieces drawn half bright on screen are
// painted bright here.
//
//   file (Art/Overlays/)        size     what it shows, where it is used
//   MousePtr.bmp                32 x 32  the in-game pointer, tip at (3, 3)
//   Replay.bmp                  128 x 32 "REPLAY" badge with a red lamp
//   statbar_left.bmp            64 x 44  card and small-box bar, rounded left
//   statbar_middle.bmp          64 x 44  the bar's middle piece
//   statbar_right.bmp           64 x 44  the bar's rounded right end
//   statbar_blue.bmp            160 x 22 derby caption bar; stretched to
//                                        280 x 44 for the baserunners box
//   statbar_black.bmp           160 x 22 derby value bar
//   statbar_blue_short.bmp      110 x 22 derby short caption bar
//   statbar_black_short.bmp     110 x 22 derby short value bar
//   small_black_box.bmp         64 x 64  dark body, stretched by its users
//                                        (185 x 114, 185 x 58, 280 x 90)
//   pause_dueup_blue.bmp        185 x 22 menu / due-up / message title panel
//   pause_dueup_black.bmp       185 x 21 menu item and due-up row panel
//   pause_dueup_highlight.bmp   185 x 24 the cursor's gold frame, open inside
//   radarbase.bmp               108 x 102 scoreboard corner with the diamond
//   runnerblip.bmp              8 x 8    a runner on the radar
//   linescoreleftend.bmp        20 x 64  the line score's logo column
//   linescorebox.bmp            20 x 64  one line-score column
//   windradar.bmp               76 x 44  wind dial: text panel and compass
//   windarrow.bmp               32 x 32  the wind arrow, pointing up
//   statusbar00.bmp             70 x 14  energy / warm-up frame, open inside
//   statusbar01.bmp             64 x 8   the energy / warm-up bar
//   Garrow0.bmp .. Garrow7.bmp  16 x 16  green pitch arrow, 0 up, clockwise
//   Yarrow0.bmp .. Yarrow7.bmp  16 x 16  dim amber arrow of a pitch not had
//   credits_back.bmp            320 x 300 the credits' text panel
// and, from the other kits, into the same folder:
//   teamlogos/<name>64.bmp      64 x 64  the cards' logos (datakit/logo_kit.h)
//   teamlogos/<name>16.bmp      16 x 16  line score and due-up logos
//   ingamefont.dsc + .bmp       256 x 128 the labels' font (datakit/font_kit.h)
//   umpirefont.dsc + .bmp       256 x 128 the call text's font
// The sides that are not powers of two are rounded up for the back-end's
// textures and sampled back when drawn; a single row or column can drop out
// on the way, so every rim and rule is two pixels wide.
//
// The same bytes every run.
#pragma once
#include "datakit/kit_canvas.h"

enum { OVERLAY_ARROW_DIRECTIONS = 8 };

struct OverlayArtPicture {
  const char* name;  // below Art/Overlays, without ".bmp"
  int width, height;
};

// How many pictures the kit paints, and picture i of them (null outside).
int OverlayArt_Count();
const OverlayArtPicture* OverlayArt_Picture(int index);
// Paints picture index into c: 1, or 0 for an index out of range or when
// the text faces cannot be opened.
int OverlayArt_Paint(int index, KitCanvas* c);
// Writes every picture above into outDir/Art/Overlays: 1, or 0.
int Datakit_WriteOverlayArt(const char* outDir);
