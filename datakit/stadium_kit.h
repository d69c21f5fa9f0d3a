// The 38 ballparks as ".std" stadiums with their ".tex", built from each
// park's row of the ballpark table (core/park_table.h), so the wall drawn is
// the wall the ball meets. Model frame: x the field's x, y the field's z
// (toward centre field), z up, feet. Groups:
//   ggrass   the field's grass out to the walls, mown in stripes (mesh)
//   gdirt    the infield dirt, base paths and the mound's circle (mesh)
//   gtrack   the warning track inside the outfield wall (mesh)
//   gchalk   the foul lines, the plate and the bases (mesh)
//   wall     every wall of the list, foot to its height (tree)
//   poles    the foul poles at their list heights (mesh)
//   stands   tiered seats with the crowd behind the walls (tree)
//   board    the scoreboard beyond centre field (mesh)
// Tree groups are split by planes between their faces' centres, each leaf
// holding the faces on its side.
#pragma once
#include <string>
#include <vector>

#include "datakit/model_kit.h"
#include "datakit/tex_writer.h"

enum { STADIUM_KIT_MAX_POLYGONS = 8000 };

extern const char* const g_StadiumFileNames[38];

// The stadium of park index 0 to 37 (an empty stadium outside).
KitStadium StadiumKit_Build(int park);
std::vector<TexEntry> StadiumKit_Textures(int park);
// Writes Art/Stadiums/<NAME>.std and .tex for every park: 1, or 0.
int Datakit_WriteStadiums(const char* outDir);
