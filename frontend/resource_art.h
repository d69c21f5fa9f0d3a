// The front end's pictures by resource number: "Art/Frontend/<id>.bmp" as
// the data kit writes them, read with the bitmap reader. A picture that is
// missing or refused never stops the front end: the loader logs why and
// hands back a placeholder of the resource's usual size (a plain dark
// panel with a lighter frame), so the screen is still laid out. A picture
// that is there but damaged is also named in a message box, once a run.
#pragma once

#include "core/bitmap.h"

// The usual size of a resource: 640x480 backgrounds and start-up cards,
// the smaller screens' backgrounds at their dialogs' sizes (171 293x369,
// 242 311x420,
// 350 301x476, 351 544x351, 249 607x456; the Detail Screen's pages 423
// 603x214, 424 and 425 603x239), the button skins at their
// styles' sizes (frontend/kit/skin_table.h), 79x92 team logos, 135x92 park
// pictures, 287x80 season-end badges, 287x112 hover pictures (the default).
void ResourceArt_Size(int id, int* width, int* height);
// "Art/Frontend/<id>.bmp" into out: 1 when read, 0 when out holds the
// placeholder.
int ResourceArt_Load(int id, Bitmap* out);
// Forgets which damaged pictures were named (a new run's state).
void ResourceArt_ForgetReported();
// The placeholder of a size (sides of 1 and more; less is taken as 1).
void ResourceArt_Placeholder(int width, int height, Bitmap* out);
