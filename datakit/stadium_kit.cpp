#include "datakit/stadium_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "core/park_table.h"
#include "datakit/kit_files.h"

const char* const g_StadiumFileNames[38] = {
    "BALTIMORE",  "BOSTON",     "NEWYORKAL",    "TORONTO",      "TAMPABAY",        "CHICAGOAL",   "CLEVELAND",
    "DETROIT",    "KANSASCITY", "MINNESOTA",    "ANAHEIM",      "OAKLAND",         "SEATTLE",     "TEXAS",
    "ATLANTA",    "FLORIDA",    "MONTREAL",     "NEWYORKNL",    "PHILADELPHIA",    "CHICAGONL",   "CINCINNATI",
    "HOUSTON",    "MILWAUKEE",  "PITTSBURGH",   "STLOUIS",      "ARIZONA",         "COLORADO",    "LOSANGELES",
    "SANDIEGO",   "SANFRANCISCO", "SANFRANCISCONEW", "BrooklynOLD", "HoustonNEW", "MilwaukeeNEW", "Modesto",
    "NewYorkOLD", "SeattleNEW", "Nashville"};

namespace {

enum Tex { T_GRASS, T_DIRT, T_TRACK, T_CHALK, T_WALL, T_POLE, T_SEATS, T_BOARD, T_DUGOUT, T_COUNT };
const char* const kTexNames[T_COUNT] = {"grass.bmp", "dirt.bmp",  "track.bmp", "chalk.bmp", "wall.bmp",
                                        "pole.bmp",  "seats.bmp", "board.bmp", "dugout.bmp"};
const float kPi = 3.14159265f;

struct P2 {
  float x, y;
};

float Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

KitPolygon Face(int32_t a, int32_t b, int32_t c, const float uv[3][2], int texture) {
  KitPolygon p{};
  p.index[0] = a, p.index[1] = b, p.index[2] = c;
  for (int k = 0; k < 3; ++k) {
    p.colour[k] = 0xFFFFFFFFu;
    p.uv[k][0] = uv[k][0], p.uv[k][1] = uv[k][1];
    p.normal[k][2] = 1;
  }
  p.texture = texture;
  return p;
}

// Mesh builder: vertices with planar texture coordinates by x and y over
// a repeat of `tile` feet, or given ones.
struct Mesh {
  KitStdGroup g;
  int V(float x, float y, float z) {
    g.vertices.push_back({x, y, z});
    return static_cast<int>(g.vertices.size()) - 1;
  }
  void Tri(int a, int b, int c, int tex, float tile) {
    float uv[3][2];
    const int idx[3] = {a, b, c};
    for (int k = 0; k < 3; ++k) uv[k][0] = g.vertices[idx[k]][0] / tile, uv[k][1] = g.vertices[idx[k]][1] / tile;
    g.polygons.push_back(Face(a, b, c, uv, tex));
  }
  void Quad(int a, int b, int c, int d, int tex, const float u[4][2]) {
    const float t0[3][2] = {{u[0][0], u[0][1]}, {u[1][0], u[1][1]}, {u[2][0], u[2][1]}};
    const float t1[3][2] = {{u[0][0], u[0][1]}, {u[2][0], u[2][1]}, {u[3][0], u[3][1]}};
    g.polygons.push_back(Face(a, b, c, t0, tex));
    g.polygons.push_back(Face(a, c, d, t1, tex));
  }
  // A closed outline filled as a fan from centre at height z.
  void Fan(P2 centre, const std::vector<P2>& ring, float z, int tex, float tile) {
    int c = V(centre.x, centre.y, z);
    int first = static_cast<int>(g.vertices.size());
    for (const P2& p : ring) V(p.x, p.y, z);
    int n = static_cast<int>(ring.size());
    for (int i = 0; i < n; ++i) Tri(c, first + i, first + (i + 1) % n, tex, tile);
  }
};

// The park's wall list in the model frame: (x, y) on the ground, height.
struct WallPoint {
  P2 p;
  float height;
  bool pole;
};

std::vector<WallPoint> WallPoints(const ParkRecord* park) {
  std::vector<WallPoint> out;
  for (const WallVertex* v = park->wallList; v->height != WALL_END_HEIGHT; ++v) {
    float x = 0, z = 0;
    ParkTable_ToField(v, &x, &z);
    out.push_back({{x, z}, v->height, v->poleFlag == WALL_POLE_FLAG});
  }
  return out;
}

// Splits a tree group's faces by planes between their centres until a leaf
// holds two faces; the faces are renumbered so each leaf's run is linked.
void BuildTree(KitStdGroup* g, std::vector<KitTreeFace> faces) {
  std::vector<std::array<float, 3>> centre(faces.size());
  for (size_t i = 0; i < faces.size(); ++i)
    for (int k = 0; k < 3; ++k) {
      centre[i][k] = 0;
      for (int c = 0; c < 3; ++c) centre[i][k] += g->vertices[faces[i].index[c]][k] / 3.0f;
    }
  g->faces.clear();
  g->nodes.clear();
  struct Job {
    std::vector<int> items;
    int node;
  };
  std::vector<Job> todo{{std::vector<int>(faces.size()), 0}};
  std::iota(todo[0].items.begin(), todo[0].items.end(), 0);
  g->nodes.push_back(KitTreeNode{-1, -1, -1, {0, 0, 1, 0}});
  for (size_t j = 0; j < todo.size(); ++j) {
    std::vector<int> items = todo[j].items;
    const int node = todo[j].node;
    if (items.size() <= 2) {
      int32_t first = static_cast<int32_t>(g->faces.size());
      for (size_t k = 0; k < items.size(); ++k) {
        KitTreeFace f = faces[items[k]];
        f.next = k + 1 < items.size() ? first + static_cast<int32_t>(k) + 1 : -1;
        g->faces.push_back(f);
      }
      g->nodes[node].faces = items.empty() ? -1 : first;
      continue;
    }
    int axis = 0;
    float best = -1;
    for (int k = 0; k < 3; ++k) {
      float lo = 1e9f, hi = -1e9f;
      for (int i : items) lo = std::fmin(lo, centre[i][k]), hi = std::fmax(hi, centre[i][k]);
      if (hi - lo > best) best = hi - lo, axis = k;
    }
    std::sort(items.begin(), items.end(), [&](int a, int b) {
      return centre[a][axis] != centre[b][axis] ? centre[a][axis] < centre[b][axis] : a < b;
    });
    size_t half = items.size() / 2;
    float cut = 0.5f * (centre[items[half - 1]][axis] + centre[items[half]][axis]);
    KitTreeNode& n = g->nodes[node];
    n.plane[0] = n.plane[1] = n.plane[2] = 0;
    n.plane[axis] = 1;
    n.plane[3] = -cut;
    int32_t front = static_cast<int32_t>(g->nodes.size());
    g->nodes[node].front = front;
    g->nodes[node].back = front + 1;
    g->nodes.push_back(KitTreeNode{-1, -1, -1, {0, 0, 1, 0}});
    g->nodes.push_back(KitTreeNode{-1, -1, -1, {0, 0, 1, 0}});
    todo.push_back({std::vector<int>(items.begin() + static_cast<long>(half), items.end()), front});
    todo.push_back({std::vector<int>(items.begin(), items.begin() + static_cast<long>(half)), front + 1});
  }
}

KitTreeFace TreeFace(int a, int b, int c, const float uv[3][2], int tex) {
  KitTreeFace f{{a, b, c}, {{uv[0][0], uv[0][1]}, {uv[1][0], uv[1][1]}, {uv[2][0], uv[2][1]}}, tex, 0, -1};
  return f;
}

void AddTreeQuad(KitStdGroup* g, std::vector<KitTreeFace>* faces, const std::array<float, 3> c[4], int tex,
                 float u0, float u1, float v0, float v1) {
  int base = static_cast<int>(g->vertices.size());
  for (int k = 0; k < 4; ++k) g->vertices.push_back(c[k]);
  const float t0[3][2] = {{u0, v1}, {u1, v1}, {u1, v0}}, t1[3][2] = {{u0, v1}, {u1, v0}, {u0, v0}};
  faces->push_back(TreeFace(base, base + 1, base + 2, t0, tex));
  faces->push_back(TreeFace(base, base + 2, base + 3, t1, tex));
}

// The infield, the plate, the bases and the scoreboard are laid out with
// centre field straight up (+y) and first base to the right; the field frame
// of the wall list has its foul lines on the axes (x toward third, y toward
// first), centre field between them. The turn between the two is
// ParkTable_ToField's (its own inverse, and a mirror, so faces keep their
// side by reversing their corners).
P2 CentreUpToField(P2 p) {
  return {(p.y - p.x) * PARK_FRAME_SCALE, (p.x + p.y) * PARK_FRAME_SCALE};
}

void CentreUpToField(KitStdGroup* g, size_t firstVertex, size_t firstPolygon) {
  for (size_t i = firstVertex; i < g->vertices.size(); ++i) {
    P2 f = CentreUpToField(P2{g->vertices[i][0], g->vertices[i][1]});
    g->vertices[i][0] = f.x, g->vertices[i][1] = f.y;
  }
  for (size_t i = firstPolygon; i < g->polygons.size(); ++i) {
    KitPolygon* p = &g->polygons[i];
    std::swap(p->index[1], p->index[2]);
    for (int k = 0; k < 3; ++k) std::swap(p->normal[1][k], p->normal[2][k]);
    std::swap(p->colour[1], p->colour[2]);
    for (int k = 0; k < 2; ++k) std::swap(p->uv[1][k], p->uv[2][k]);
  }
}

P2 Out(P2 p, float by) {
  float l = std::sqrt(p.x * p.x + p.y * p.y);
  return {p.x + p.x / l * by, p.y + p.y / l * by};
}

// The ground pieces' heights, in the order they are drawn (the stadium is
// drawn in its groups' order without a depth test, so a later piece covers
// an earlier one whatever their heights). All lie just below the plane the
// players stand on and their shadows fall on, so that a back-end that keeps
// the ground's depth never hides a foot or a shadow under it; and every
// ground face looks up, so that a back-end that culls the ground keeps it.
constexpr float kGrassHeight = -0.06f, kTrackHeight = -0.05f, kDirtHeight = -0.04f, kInfieldHeight = -0.03f,
                kMoundHeight = -0.02f, kChalkHeight = -0.01f;
}  // namespace

KitStadium StadiumKit_Build(int park) {
  KitStadium s;
  const ParkRecord* rec = ParkTable_Get(park);
  if (rec == nullptr) return s;
  const std::vector<WallPoint> wall = WallPoints(rec);
  const int n = static_cast<int>(wall.size());
  // The outfield runs from the first pole to the second.
  int pole1 = -1, pole2 = -1;
  for (int i = 0; i < n; ++i)
    if (wall[i].pole) (pole1 < 0 ? pole1 : pole2) = i;

  Mesh grass;
  grass.g.name = "ggrass";
  std::vector<P2> ring;
  for (const WallPoint& w : wall) ring.push_back(w.p);
  std::reverse(ring.begin(), ring.end());
  grass.Fan({0, 0}, ring, kGrassHeight, T_GRASS, 48.0f);

  Mesh track;
  track.g.name = "gtrack";
  for (int i = pole1 + 1; pole1 >= 0 && pole2 > pole1 && i + 1 < pole2; ++i) {
    P2 a = wall[i].p, b = wall[i + 1].p;
    P2 ai = Out(a, -15.0f), bi = Out(b, -15.0f);
    int v0 = track.V(a.x, a.y, kTrackHeight), v1 = track.V(b.x, b.y, kTrackHeight),
        v2 = track.V(bi.x, bi.y, kTrackHeight), v3 = track.V(ai.x, ai.y, kTrackHeight);
    track.Tri(v0, v2, v1, T_TRACK, 16.0f);
    track.Tri(v0, v3, v2, T_TRACK, 16.0f);
  }

  Mesh dirt;
  dirt.g.name = "gdirt";
  std::vector<P2> skin;
  const P2 mound{0, 60.5f};
  for (int k = 0; k <= 16; ++k) {  // the arc behind the bases
    float a = (-28.0f + 236.0f * static_cast<float>(k) / 16.0f) * kPi / 180.0f;
    skin.push_back({mound.x + 95.0f * std::cos(a), mound.y + 95.0f * std::sin(a)});
  }
  for (int k = 0; k <= 6; ++k) {  // round the plate
    float a = (225.0f + 90.0f * static_cast<float>(k) / 6.0f) * kPi / 180.0f;
    skin.push_back({14.0f * std::cos(a), 14.0f * std::sin(a)});
  }
  std::reverse(skin.begin(), skin.end());
  dirt.Fan(mound, skin, kDirtHeight, T_DIRT, 16.0f);
  // The infield grass inside the base paths, then the mound on it: the
  // stadium is drawn in its groups' order without a depth test, so the
  // mound goes after the grass it stands on.
  std::vector<P2> diamond = {{0, 13}, {54, 63.6f}, {0, 114}, {-54, 63.6f}};
  std::reverse(diamond.begin(), diamond.end());
  Mesh infield;
  infield.g.name = "ginfield";
  infield.Fan({0, 63.6f}, diamond, kInfieldHeight, T_GRASS, 48.0f);
  std::vector<P2> hill;
  for (int k = 12; k > 0; --k) {
    float a = 2 * kPi * static_cast<float>(k) / 12.0f;
    hill.push_back({mound.x + 9.0f * std::cos(a), mound.y + 9.0f * std::sin(a)});
  }
  infield.Fan(mound, hill, kMoundHeight, T_DIRT, 16.0f);
  CentreUpToField(&dirt.g, 0, 0);
  CentreUpToField(&infield.g, 0, 0);

  Mesh chalk;
  chalk.g.name = "gchalk";
  const float u[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  auto flat = [&](P2 a, P2 b, P2 c, P2 d, float z) {
    chalk.Quad(chalk.V(a.x, a.y, z), chalk.V(b.x, b.y, z), chalk.V(c.x, c.y, z), chalk.V(d.x, d.y, z), T_CHALK, u);
  };
  for (int i : {pole1, pole2}) {
    if (i < 0) continue;
    P2 e = wall[i].p;
    float l = std::sqrt(e.x * e.x + e.y * e.y), nx = -e.y / l * 0.25f, ny = e.x / l * 0.25f;
    flat({e.x + nx, e.y + ny}, {e.x - nx, e.y - ny}, {-nx, -ny}, {nx, ny}, kChalkHeight);
  }
  const size_t chalkVertices = chalk.g.vertices.size(), chalkPolygons = chalk.g.polygons.size();
  const P2 bases[3] = {{63.64f, 63.64f}, {0, 127.28f}, {-63.64f, 63.64f}};
  for (const P2& b : bases) flat({b.x - 0.75f, b.y - 0.75f}, {b.x - 0.75f, b.y + 0.75f}, {b.x + 0.75f, b.y + 0.75f},
                                 {b.x + 0.75f, b.y - 0.75f}, kChalkHeight);
  flat({-0.7f, 0.0f}, {-0.7f, 0.7f}, {0.7f, 0.7f}, {0.7f, 0.0f}, kChalkHeight);  // the plate
  flat({-1.0f, 60.0f}, {-1.0f, 60.5f}, {1.0f, 60.5f}, {1.0f, 60.0f}, kChalkHeight);  // the rubber
  CentreUpToField(&chalk.g, chalkVertices, chalkPolygons);

  // Walls: each piece of the list from the ground to its heights, facing
  // the field; a piece of no length (a pole's foot) is left out.
  KitStdGroup walls;
  walls.name = "wall";
  walls.type = 1;
  std::vector<KitTreeFace> wallFaces;
  Mesh poles;
  poles.g.name = "poles";
  KitStdGroup stands;
  stands.name = "stands";
  stands.type = 1;
  std::vector<KitTreeFace> standFaces;
  float along = 0;
  for (int i = 0; i < n; ++i) {
    const WallPoint& a = wall[i];
    const WallPoint& b = wall[(i + 1) % n];
    float dx = b.p.x - a.p.x, dy = b.p.y - a.p.y, len = std::sqrt(dx * dx + dy * dy);
    if (b.pole) {
      // A yellow post from the foot of the pole to its top.
      const float w = 0.6f;
      int v0 = poles.V(b.p.x - w, b.p.y, 0), v1 = poles.V(b.p.x + w, b.p.y, 0), v2 = poles.V(b.p.x + w, b.p.y, b.height),
          v3 = poles.V(b.p.x - w, b.p.y, b.height);
      poles.Quad(v0, v1, v2, v3, T_POLE, u);
      poles.Quad(v1, v0, v3, v2, T_POLE, u);
    }
    if (len < 0.01f) continue;
    const std::array<float, 3> q[4] = {
        {a.p.x, a.p.y, 0}, {b.p.x, b.p.y, 0}, {b.p.x, b.p.y, b.height}, {a.p.x, a.p.y, a.height}};
    AddTreeQuad(&walls, &wallFaces, q, T_WALL, along / 16.0f, (along + len) / 16.0f, 0, 1);
    along += len;
    if (len < 4.0f) continue;  // no seats behind a pole's piece
    // Seats behind the piece: rows rising away from the field, tread and
    // riser each.
    const bool outfield = pole1 >= 0 && i >= pole1 && i < pole2;
    const int rows = outfield ? 5 : 8;
    float base = std::fmax(a.height, b.height);
    if (base > 30.0f) base = 30.0f;
    for (int r = 0; r < rows; ++r) {
      float d0 = 4.0f + 7.0f * static_cast<float>(r), d1 = d0 + 7.0f;
      float z0 = base + 4.0f * static_cast<float>(r), z1 = z0 + 4.0f;
      P2 a0 = Out(a.p, d0), b0 = Out(b.p, d0), a1 = Out(a.p, d1), b1 = Out(b.p, d1);
      const std::array<float, 3> riser[4] = {{a0.x, a0.y, z0}, {b0.x, b0.y, z0}, {b0.x, b0.y, z1}, {a0.x, a0.y, z1}};
      const std::array<float, 3> tread[4] = {{a0.x, a0.y, z1}, {b0.x, b0.y, z1}, {b1.x, b1.y, z1}, {a1.x, a1.y, z1}};
      float us = len / 24.0f;
      AddTreeQuad(&stands, &standFaces, riser, T_SEATS, 0, us, 0.5f, 1.0f);
      AddTreeQuad(&stands, &standFaces, tread, T_SEATS, 0, us, 0.0f, 0.5f);
    }
  }
  BuildTree(&walls, wallFaces);
  BuildTree(&stands, standFaces);

  // The scoreboard beyond the farthest wall vertex in centre field.
  Mesh board;
  board.g.name = "board";
  P2 far{0, 0};
  for (const WallPoint& w : wall) {
    const P2 up = CentreUpToField(w.p);
    if (up.y > far.y && std::fabs(up.x) < 60.0f) far = up;
  }
  P2 c = Out(far, 60.0f);
  const float bu[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  board.Quad(board.V(c.x - 40, c.y, 30), board.V(c.x + 40, c.y, 30), board.V(c.x + 40, c.y, 75),
             board.V(c.x - 40, c.y, 75), T_BOARD, bu);
  CentreUpToField(&board.g, 0, 0);

  // Dugouts along their lines: a roof and a dark front.
  Mesh dug;
  dug.g.name = "dugouts";
  for (const float* line : {rec->firstBaseDugout, rec->thirdBaseDugout}) {
    P2 a{line[0], line[1]}, b{line[2], line[3]};
    P2 ao = Out(a, 8.0f), bo = Out(b, 8.0f);
    dug.Quad(dug.V(a.x, a.y, 0), dug.V(b.x, b.y, 0), dug.V(b.x, b.y, 4), dug.V(a.x, a.y, 4), T_DUGOUT, u);
    dug.Quad(dug.V(a.x, a.y, 4), dug.V(b.x, b.y, 4), dug.V(bo.x, bo.y, 4), dug.V(ao.x, ao.y, 4), T_WALL, u);
  }

  for (KitStdGroup* g : {&grass.g, &track.g, &dirt.g, &infield.g, &chalk.g, &walls, &poles.g, &stands, &board.g,
                         &dug.g})
    s.groups.push_back(*g);
  return s;
}

std::vector<TexEntry> StadiumKit_Textures(int park) {
  const ParkRecord* rec = ParkTable_Get(park);
  std::vector<TexEntry> out;
  // An artificial surface is a flatter, bluer green without the mower's stripes.
  const bool turf = rec != nullptr && rec->outfieldSurface == 2;
  for (int t = 0; t < T_COUNT; ++t) {
    const int side = t == T_SEATS || t == T_GRASS || t == T_BOARD ? 64 : 16;
    TexEntry e{kTexNames[t], 0, {}};
    KitCanvas_Init(&e.picture, side, side, 0);
    KitCanvas* c = &e.picture;
    switch (t) {
      case T_GRASS:
        KitCanvas_SetRamp(c, 0, 8, turf ? KitColour{40, 120, 60} : KitColour{52, 118, 40},
                          turf ? KitColour{50, 140, 72} : KitColour{84, 156, 60});
        for (int y = 0; y < side; ++y)
          for (int x = 0; x < side; ++x) {
            int stripe = turf ? 0 : ((x / 16 + y / 16) % 2) * 3;  // mown in a checker of stripes
            KitCanvas_SetPixel(c, x, y, static_cast<uint8_t>(stripe + 3 * Hash(x, y, park)));
          }
        break;
      case T_DIRT:
      case T_TRACK:
        KitCanvas_SetRamp(c, 0, 6, t == T_DIRT ? KitColour{150, 100, 60} : KitColour{120, 84, 56},
                          t == T_DIRT ? KitColour{186, 132, 86} : KitColour{150, 108, 72});
        for (int y = 0; y < side; ++y)
          for (int x = 0; x < side; ++x) KitCanvas_SetPixel(c, x, y, static_cast<uint8_t>(6 * Hash(x, y, t)));
        break;
      case T_CHALK:
        KitCanvas_SetColour(c, 0, KitColour{245, 245, 240});
        break;
      case T_WALL:
        KitCanvas_SetColour(c, 0, KitColour{24, 70, 52});
        KitCanvas_SetColour(c, 1, KitColour{240, 200, 40});
        KitCanvas_SetColour(c, 2, KitColour{18, 56, 42});
        KitCanvas_FillRect(c, 0, 0, side, 1, 1);  // the yellow line along the top
        for (int x = 0; x < side; x += 8) KitCanvas_FillRect(c, x, 1, 1, side - 1, 2);  // pad seams
        break;
      case T_POLE:
        KitCanvas_SetColour(c, 0, KitColour{250, 210, 30});
        break;
      case T_SEATS:
        // Seats in rows with the crowd in them: heads and shirts of every colour.
        KitCanvas_SetColour(c, 0, KitColour{30, 60, 120});
        KitCanvas_SetColour(c, 1, KitColour{20, 40, 90});
        for (int i = 0; i < 12; ++i)
          KitCanvas_SetColour(c, 2 + i, KitColour{static_cast<uint8_t>(60 + 190 * Hash(i, 1, 5)),
                                                  static_cast<uint8_t>(60 + 190 * Hash(i, 2, 5)),
                                                  static_cast<uint8_t>(60 + 190 * Hash(i, 3, 5))});
        KitCanvas_SetColour(c, 14, KitColour{230, 190, 160});
        KitCanvas_SetColour(c, 15, KitColour{120, 80, 50});
        for (int y = 0; y < side; y += 4) KitCanvas_FillRect(c, 0, y + 3, side, 1, 1);
        for (int y = 0; y < side; y += 4)
          for (int x = 0; x < side; x += 2)
            if (Hash(x, y, park + 100) < 0.75f) {
              KitCanvas_SetPixel(c, x, y + 1, static_cast<uint8_t>(2 + 12 * Hash(x, y, 9) * 0.999f));
              KitCanvas_SetPixel(c, x, y, Hash(x, y, 13) < 0.6f ? 14 : 15);
            }
        break;
      case T_BOARD:
        KitCanvas_SetColour(c, 0, KitColour{20, 24, 28});
        KitCanvas_SetColour(c, 1, KitColour{250, 220, 120});
        KitCanvas_SetColour(c, 2, KitColour{200, 200, 200});
        KitCanvas_FrameRect(c, 0, 0, side, side, 2, 2);
        for (int y = 10; y < side - 8; y += 10)
          for (int x = 6; x < side - 6; x += 5) KitCanvas_FillRect(c, x, y, 3, 5, Hash(x, y, park) < 0.5f ? 1 : 0);
        break;
      default:
        KitCanvas_SetColour(c, 0, KitColour{30, 30, 34});
        break;
    }
    out.push_back(e);
  }
  return out;
}

int Datakit_WriteStadiums(const char* outDir) {
  if (!KitFiles_MakeFolders(outDir, "Art/Stadiums")) return 0;
  for (int park = 0; park < STADIUM_COUNT; ++park) {
    char relative[KIT_PATH_CHARS], path[KIT_PATH_CHARS];
    snprintf(relative, sizeof relative, "Art/Stadiums/%s.std", g_StadiumFileNames[park]);
    if (!KitFiles_JoinPath(path, sizeof path, outDir, relative) || !ModelKit_WriteStd(path, StadiumKit_Build(park)))
      return 0;
    snprintf(relative, sizeof relative, "Art/Stadiums/%s.tex", g_StadiumFileNames[park]);
    if (!KitFiles_JoinPath(path, sizeof path, outDir, relative) || !Tex_Write(StadiumKit_Textures(park), path))
      return 0;
  }
  return 1;
}
