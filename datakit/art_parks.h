// The park pictures of the front end (frontend/kit/park_tables.h): one
// 135x92 picture a ParkPictureBitmaps id, the park of that ParkListTable
// position seen from straight above, centre field up: its own outfield and
// foul-territory walls from the ballpark table (core/park_table.h) with the
// warning track inside them, the stands full of people beyond (a grey roof
// ring over a covered park), grass or, where the park's surface is not
// grass, the darker turf, the infield, and the park's name on a band along
// the bottom.
#pragma once
#include "datakit/kit_canvas.h"

// Paints park picture id into c: 1, or 0 for an id the table does not name.
int ArtParks_Paint(int id, KitCanvas* c);
