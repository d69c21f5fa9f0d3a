// The bullpen's small pictures: the rating bars of levels 0-10 (ids 152,
// 152, 138, 139, 140, 141, 142, 144, 147, 135, 136; 5 to 59 pixels wide, 11
// tall, green, brighter the longer), the empty bar well 157 and the red bar
// 155 (59x11: a pitch he does not throw), and the WARMING UP header 464
// (214x21) with its empty bar at the right end (at x 150).
#pragma once
#include "datakit/kit_canvas.h"

int ArtBars_Count();
// The index-th picture's id; 0 outside the table.
int ArtBars_Id(int index);
// Paints picture id into c: 1, or 0 for an id that is not one of these.
int ArtBars_Paint(int id, KitCanvas* c);
