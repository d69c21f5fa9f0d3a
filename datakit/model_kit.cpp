/*
 * Builds small procedural models (a cube, a jointed figure, a stadium, a layered tree) and turns
 * such models into the bytes of model, stadium and texture-list files. The builders return plain
 * in-memory structures; the byte functions append their fields in file order to a growing vector,
 * and the write functions hand that vector to File_WriteWhole. Polygons, faces and nodes refer to
 * one another by index in memory, and the stadium writer turns the tree links into byte offsets.
 * Texture numbers in the stadium builders are positions in the list from ModelKit_StadiumTextures,
 * so the two must change together. No state is kept between calls.
 */
#include "datakit/model_kit.h"

#include <cmath>
#include <cstring>

#include "datakit/skeleton_kit.h"
#include "platform/fs.h"

namespace {

typedef std::vector<uint8_t> Bytes;

// Shifting puts the low byte first whatever the host's byte order: 0x01020304 becomes 04 03 02 01.
// The other number writers keep the same order.
void PutU32(Bytes* b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b->push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutI32(Bytes* b, int32_t v) { PutU32(b, static_cast<uint32_t>(v)); }
void PutU16(Bytes* b, uint16_t v) {
  b->push_back(static_cast<uint8_t>(v));
  b->push_back(static_cast<uint8_t>(v >> 8));
}
void PutF32(Bytes* b, float v) {
  uint32_t u;
  std::memcpy(&u, &v, 4);
  PutU32(b, u);
}
// The field takes exactly width bytes: shorter text is padded with zeros, longer text is cut, and
// text that fills the field has no terminator. At width 8, "wall" gives four letters and four
// zeros.
void PutText(Bytes* b, const std::string& s, size_t width) {
  for (size_t i = 0; i < width; ++i) b->push_back(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
}

// Normals sit between the indices and the colours, so a wrong flag shifts every field after them.
void PutPolygon(Bytes* b, const KitPolygon& p, bool normals, bool colours) {
  for (int32_t i : p.index) PutI32(b, i);
  if (normals)
    for (const auto& n : p.normal)
      for (float c : n) PutF32(b, c);
  for (uint32_t c : p.colour) PutU32(b, colours ? c : 0xFF808080u);
  for (const auto& uv : p.uv) {
    PutF32(b, uv[0]);
    PutF32(b, uv[1]);
  }
  PutI32(b, p.texture);
  PutI32(b, p.flags);
}

int WriteBytes(const char* path, const Bytes& bytes) {
  return File_WriteWhole(path, bytes.data(), bytes.size()) != 0 ? 1 : 0;
}

// The normals stay zero unless the caller fills them, as AddTube does. A negative texture sets
// flags to 2.
KitPolygon Triangle(int32_t a, int32_t b, int32_t c, int32_t texture) {
  KitPolygon p{};
  p.index[0] = a;
  p.index[1] = b;
  p.index[2] = c;
  for (uint32_t& col : p.colour) col = 0xFFC08040u;
  const float uv[3][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
  std::memcpy(p.uv, uv, sizeof uv);
  p.texture = texture;
  p.flags = texture < 0 ? 2 : 0;
  return p;
}

// ---- The figure ----

struct Tube {
  // At most 8, the size of the direction array in AddTube.
  int sides;
  float radius;
  float axis[3];  // from the joint to the far end
};

// The axis runs to the pivot of the first part, in index order, that names this one as its parent;
// a part without children keeps the default of 8 units down z.
Tube PartTube(int part) {
  Tube t{part == SKEL_R_TOES || part == SKEL_L_TOES ? 5 : 7, 3.0f, {0.0f, 0.0f, -8.0f}};
  for (int c = 0; c < SKEL_PART_COUNT; ++c) {
    const SkeletonPartInfo* info = Skeleton_GetPart(c);
    if (info->parent == part) {
      std::memcpy(t.axis, info->pivot, sizeof t.axis);
      break;
    }
  }
  if (part == SKEL_HEAD) t.radius = 5.0f;
  if (part == SKEL_PELVIS || part == SKEL_SPINE || part == SKEL_CHEST) t.radius = 7.0f;
  return t;
}

// A zero vector is left as it is, which avoids dividing by zero.
void Normalise(float v[3]) {
  float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (len > 0.0f)
    for (int i = 0; i < 3; ++i) v[i] /= len;
}

// Two unit vectors across the axis.
void Across(const float axis[3], float u[3], float w[3]) {
  float a[3] = {axis[0], axis[1], axis[2]};
  Normalise(a);
  // The helper is the x axis unless the tube itself runs nearly along x, then the y axis. A helper
  // parallel to the axis would make the cross product below vanish.
  float helper[3] = {std::fabs(a[0]) < 0.9f ? 1.0f : 0.0f, std::fabs(a[0]) < 0.9f ? 0.0f : 1.0f, 0.0f};
  u[0] = a[1] * helper[2] - a[2] * helper[1];
  u[1] = a[2] * helper[0] - a[0] * helper[2];
  u[2] = a[0] * helper[1] - a[1] * helper[0];
  Normalise(u);
  // The cross product of two perpendicular unit vectors is already a unit vector, so w needs no
  // normalising.
  w[0] = a[1] * u[2] - a[2] * u[1];
  w[1] = a[2] * u[0] - a[0] * u[2];
  w[2] = a[0] * u[1] - a[1] * u[0];
}

// Vertices are relative to the part's joint. Side s puts its near vertex at base + 2s and its far
// one at base + 2s + 1, and the two cap centres follow the ring. A tube of 7 sides so has 16
// vertices and 28 triangles, four for each side.
void AddTube(KitModel* m, int part, int32_t material) {
  Tube t = PartTube(part);
  float u[3], w[3];
  Across(t.axis, u, w);
  int32_t base = static_cast<int32_t>(m->vertices.size());
  float dirs[8][3];
  for (int s = 0; s < t.sides; ++s) {
    float a = 6.2831855f * s / t.sides;
    for (int i = 0; i < 3; ++i) dirs[s][i] = std::cos(a) * u[i] + std::sin(a) * w[i];
    for (int end = 0; end < 2; ++end)
      m->vertices.push_back(KitVertex{t.radius * dirs[s][0] + end * t.axis[0], t.radius * dirs[s][1] + end * t.axis[1],
                                      t.radius * dirs[s][2] + end * t.axis[2], part});
  }
  m->vertices.push_back(KitVertex{0.0f, 0.0f, 0.0f, part});
  m->vertices.push_back(KitVertex{t.axis[0], t.axis[1], t.axis[2], part});
  int32_t near = base + 2 * t.sides, far = near + 1;
  float axis[3] = {t.axis[0], t.axis[1], t.axis[2]};
  Normalise(axis);
  for (int s = 0; s < t.sides; ++s) {
    int n = (s + 1) % t.sides;
    int32_t a0 = base + 2 * s, a1 = a0 + 1, b0 = base + 2 * n, b1 = b0 + 1;
    KitPolygon side[2] = {Triangle(a0, b0, a1, material), Triangle(a1, b0, b1, material)};
    for (KitPolygon& p : side) {
      for (int k = 0; k < 3; ++k) {
        int32_t v = p.index[k];
        // Halving the offset from base gives the side a vertex belongs to, so each corner takes
        // its own radial direction and the tube shades smoothly. On the last side n wraps to 0:
        // with 7 sides, offsets 12 and 13 belong to side 6, and offsets 0 and 1 to side 0.
        const float* d = ((v - base) / 2 == s) ? dirs[s] : dirs[n];
        std::memcpy(p.normal[k], d, sizeof(float) * 3);
      }
      m->polygons.push_back(p);
    }
    // The two caps go round in opposite directions so that both wind counter-clockwise seen from
    // outside.
    KitPolygon cap0 = Triangle(near, b0, a0, material), cap1 = Triangle(far, a1, b1, material);
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < 3; ++i) {
        cap0.normal[k][i] = -axis[i];
        cap1.normal[k][i] = axis[i];
      }
    m->polygons.push_back(cap0);
    m->polygons.push_back(cap1);
  }
}

// ---- The stadium ----

const float kCell = 8.0f;

// A stand of cols x rows horizontal cells rising by rise per row away from
// y0 in direction dy (+1 or -1), as a tree group.
KitStdGroup Stand(const char* name, int cols, int rows, float y0, float dy, float rise) {
  KitStdGroup g;
  g.name = name;
  g.type = 1;
  float x0 = -cols * kCell / 2;
  for (int j = 0; j < rows; ++j)
    for (int edge = 0; edge < 2; ++edge)
      for (int i = 0; i <= cols; ++i)
        g.vertices.push_back({x0 + i * kCell, y0 + dy * (j + edge) * kCell, 10.0f + j * rise});
  auto vertex = [&](int i, int j, int edge) { return (j * 2 + edge) * (cols + 1) + i; };
  // Faces two per cell, cell (i, j) at 2 (j cols + i).
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      int32_t a = vertex(i, j, 0), b = vertex(i + 1, j, 0), c = vertex(i, j, 1), d = vertex(i + 1, j, 1);
      // Taken before the pushes, so f is the cell's first triangle. It links to f + 1, which ends
      // the chain with -1, and a leaf needs to name only f.
      int32_t f = static_cast<int32_t>(g.faces.size());
      g.faces.push_back(KitTreeFace{{a, b, c}, {{0, 0}, {1, 0}, {0, 1}}, 0, 0, f + 1});
      g.faces.push_back(KitTreeFace{{b, d, c}, {{1, 0}, {1, 1}, {0, 1}}, 0, 0, -1});
    }
  // A k-d split of the cells: the root first, children after their parent.
  struct Range {
    int i0, i1, j0, j1, node;
  };
  std::vector<Range> todo{{0, cols, 0, rows, 0}};
  g.nodes.push_back(KitTreeNode{-1, -1, -1, {0, 0, 0, 0}});
  for (size_t k = 0; k < todo.size(); ++k) {
    // A copy, because the pushes at the end of the loop can move the list's storage. The list
    // grows while it is walked, giving a breadth-first order.
    Range r = todo[k];
    KitTreeNode& node = g.nodes[r.node];
    if (r.i1 - r.i0 == 1 && r.j1 - r.j0 == 1) {
      // With 50 columns and a rise of 3, cell (2, 1) starts at face 2 * (50 + 2) = 104 and lies in
      // the plane z = 13, stored as (0, 0, 1, -13).
      node.faces = 2 * (r.j0 * cols + r.i0);
      float z = 10.0f + r.j0 * rise;
      node.plane[0] = 0.0f, node.plane[1] = 0.0f, node.plane[2] = 1.0f, node.plane[3] = -z;
      continue;
    }
    Range lo = r, hi = r;
    float plane[4] = {0, 0, 0, 0};
    // Splits the longer side, counted in cells, and the columns on a tie. The range has more than
    // one cell here, so that side is at least 2 and neither half is empty.
    if (r.i1 - r.i0 >= r.j1 - r.j0) {
      int mid = (r.i0 + r.i1) / 2;
      lo.i1 = hi.i0 = mid;
      plane[0] = 1.0f;
      plane[3] = -(x0 + mid * kCell);
    } else {
      int mid = (r.j0 + r.j1) / 2;
      lo.j1 = hi.j0 = mid;
      plane[1] = dy;  // in front: farther out along the stand
      // For dy = -1, y0 = -60 and mid = 10 the split lies at y = -140 and the plane is (0, -1, 0,
      // -140); y = -150 gives 150 - 140 = 10, which is in front.
      plane[3] = -dy * (y0 + dy * mid * kCell);
    }
    // This must come before the pushes below: they can move the nodes and leave the reference
    // dangling, which is why the links are then set through the index.
    std::memcpy(node.plane, plane, sizeof plane);
    int32_t front = static_cast<int32_t>(g.nodes.size());
    g.nodes.push_back(KitTreeNode{-1, -1, -1, {0, 0, 0, 0}});
    g.nodes.push_back(KitTreeNode{-1, -1, -1, {0, 0, 0, 0}});
    g.nodes[r.node].front = front;
    g.nodes[r.node].back = front + 1;
    // The upper half goes in front, since both kinds of plane are positive towards higher i or j.
    hi.node = front;
    lo.node = front + 1;
    todo.push_back(hi);
    todo.push_back(lo);
  }
  return g;
}

KitStdGroup Grid(const char* name, int cols, int rows, float x0, float y0, float size, int32_t texture) {
  KitStdGroup g;
  g.name = name;
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= cols; ++i) g.vertices.push_back({x0 + i * size, y0 + j * size, 0.0f});
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) {
      int32_t a = j * (cols + 1) + i, b = a + 1, c = a + cols + 1, d = c + 1;
      g.polygons.push_back(Triangle(a, b, c, texture));
      g.polygons.push_back(Triangle(b, d, c, texture));
    }
  return g;
}

KitStdGroup Wall(int segments, int rows) {
  KitStdGroup g;
  g.name = "wall";
  for (int j = 0; j <= rows; ++j)
    for (int i = 0; i <= segments; ++i) {
      // A quarter circle from 45 to 135 degrees, centred on the y axis.
      float a = 0.7853982f + 1.5707964f * i / segments;
      g.vertices.push_back({380.0f * std::cos(a), 380.0f * std::sin(a), 2.0f * j});
    }
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < segments; ++i) {
      int32_t a = j * (segments + 1) + i, b = a + 1, c = a + segments + 1, d = c + 1;
      g.polygons.push_back(Triangle(a, b, c, 2));
      g.polygons.push_back(Triangle(b, d, c, 2));
    }
  return g;
}

}  // namespace

// The normals and the group tables are written for the AMDL and BMDL layouts only; the plain
// layout has no tag and still states its group count.
std::vector<uint8_t> ModelKit_MdlBytes(const KitModel& m) {
  Bytes b;
  bool normals = m.layout != KIT_MDL_PLAIN;
  if (m.layout == KIT_MDL_AMDL) PutText(&b, "AMDL", 4);
  if (m.layout == KIT_MDL_BMDL) PutText(&b, "BMDL", 4);
  PutI32(&b, static_cast<int32_t>(m.groups.size()));
  PutI32(&b, static_cast<int32_t>(m.vertices.size()));
  PutI32(&b, static_cast<int32_t>(m.polygons.size()));
  if (m.layout == KIT_MDL_BMDL) PutI32(&b, static_cast<int32_t>(m.materials.size()));
  for (const KitVertex& v : m.vertices) {
    PutF32(&b, v.x);
    PutF32(&b, v.y);
    PutF32(&b, v.z);
    PutI32(&b, v.group);
  }
  std::vector<int32_t> batches = m.batches;
  // Without explicit batches all polygons form one. Given batches must add up to the polygon
  // count, because the counts are written as they stand while the polygons are simply taken in
  // order.
  if (batches.empty()) batches.push_back(static_cast<int32_t>(m.polygons.size()));
  size_t next = 0;
  for (int32_t n : batches) {
    PutI32(&b, n);
    PutI32(&b, 0);
    PutI32(&b, 0);
    for (int32_t i = 0; i < n && next < m.polygons.size(); ++i) PutPolygon(&b, m.polygons[next++], normals, true);
  }
  if (normals) {
    for (const KitGroup& g : m.groups) {
      // Links are stored as signed bytes, so -1 becomes 0xFF and a group index must not exceed
      // 127. All links come first, then all values in a second pass.
      b.push_back(static_cast<uint8_t>(static_cast<int8_t>(g.parent)));
      for (int32_t c : g.children) b.push_back(static_cast<uint8_t>(static_cast<int8_t>(c)));
    }
    for (const KitGroup& g : m.groups)
      for (float v : g.values) PutF32(&b, v);
  }
  if (m.layout == KIT_MDL_BMDL)
    for (const std::string& name : m.materials) PutText(&b, name, 32);
  return b;
}

std::vector<uint8_t> ModelKit_StdBytes(const KitStadium& s) {
  Bytes b;
  PutText(&b, "STD ", 4);
  PutU16(&b, s.revision1);
  PutU16(&b, s.revision2);
  PutI32(&b, static_cast<int32_t>(s.groups.size()));
  for (const KitStdGroup& g : s.groups) {
    PutText(&b, g.name, 8);
    PutI32(&b, g.type);
    PutI32(&b, static_cast<int32_t>(g.vertices.size()));
    for (const auto& v : g.vertices)
      for (float c : v) PutF32(&b, c);
    if (g.type == 0) {
      PutI32(&b, static_cast<int32_t>(g.polygons.size()));
      for (const KitPolygon& p : g.polygons) PutPolygon(&b, p, false, true);
      continue;
    }
    PutI32(&b, static_cast<int32_t>(g.faces.size()));
    for (const KitTreeFace& f : g.faces) {
      for (int32_t i : f.index) PutI32(&b, i);
      for (int c = 0; c < 3; ++c) PutU32(&b, 0xFF808080u);
      for (const auto& uv : f.uv) {
        PutF32(&b, uv[0]);
        PutF32(&b, uv[1]);
      }
      PutI32(&b, f.texture);
      PutI32(&b, f.flags);
      // Links become byte offsets from the first face. A face record is 64 bytes (12 indices, 12
      // colours, 24 texture coordinates, 16 for the last four fields), so face 105 is at 6720.
      // Adding a field means changing this factor and the one for the nodes' faces.
      PutI32(&b, f.next < 0 ? -1 : f.next * 64);
      PutI32(&b, -1);
    }
    PutI32(&b, static_cast<int32_t>(g.nodes.size()));
    for (const KitTreeNode& n : g.nodes) {
      // A node record is 32 bytes, four links and four plane values, hence the factor for front
      // and back; the faces link counts in face records of 64.
      PutI32(&b, n.front < 0 ? -1 : n.front * 32);
      PutI32(&b, n.back < 0 ? -1 : n.back * 32);
      PutI32(&b, n.faces < 0 ? -1 : n.faces * 64);
      PutI32(&b, -1);
      for (float v : n.plane) PutF32(&b, v);
    }
  }
  return b;
}

std::vector<uint8_t> ModelKit_TexListBytes(const std::vector<std::string>& names) {
  Bytes b;
  PutI32(&b, 0);
  PutI32(&b, static_cast<int32_t>(names.size()));
  for (const std::string& name : names) PutText(&b, name, 32);
  return b;
}

int ModelKit_WriteMdl(const char* path, const KitModel& model) { return WriteBytes(path, ModelKit_MdlBytes(model)); }
int ModelKit_WriteStd(const char* path, const KitStadium& stadium) {
  return WriteBytes(path, ModelKit_StdBytes(stadium));
}
int ModelKit_WriteTexList(const char* path, const std::vector<std::string>& names) {
  return WriteBytes(path, ModelKit_TexListBytes(names));
}

// Bits 0, 1 and 2 of the vertex number choose the positive side in x, y and z: vertex 5 is (half,
// -half, half). The 12 triangles cycle through the textures, or all get -1 when textures is 0 or
// less.
KitModel ModelKit_Cube(float half, int textures) {
  KitModel m;
  for (int i = 0; i < 8; ++i)
    m.vertices.push_back(KitVertex{(i & 1) ? half : -half, (i & 2) ? half : -half, (i & 4) ? half : -half, 0});
  // Two triangles per face, counter-clockwise seen from outside.
  const int32_t faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  int k = 0;
  for (const auto& f : faces) {
    for (int t = 0; t < 2; ++t, ++k) {
      int32_t texture = textures > 0 ? k % textures : -1;
      m.polygons.push_back(t == 0 ? Triangle(f[0], f[1], f[2], texture) : Triangle(f[0], f[2], f[3], texture));
    }
  }
  return m;
}

KitModel ModelKit_Figure() {
  KitModel m;
  m.layout = KIT_MDL_BMDL;
  m.materials = {"jersey", "pants", "skin"};
  AnimSkeleton sk;
  Skeleton_FillAnimSkeleton(&sk);
  // The fixture keeps the skeleton's first parts, up to the bat: its
  // triangle count is what the engine's tests measure against.
  const int parts = SKEL_BAT + 1;
  for (int p = 0; p < parts; ++p) {
    KitGroup g{sk.parent[p], {-1, -1, -1}, {}};
    // Children beyond the kept parts are dropped and the rest move to the front, leaving -1 in the
    // unused slots.
    for (int c = 0, k = 0; c < 3; ++c)
      if (sk.children[p][c] >= 0 && sk.children[p][c] < parts) g.children[k++] = sk.children[p][c];
    g.values[9] = sk.pivot[p].x;
    g.values[10] = sk.pivot[p].y;
    g.values[11] = sk.pivot[p].z;
    m.groups.push_back(g);
    // Relies on the order of the part numbers; the head and the hands are then overridden to skin.
    int32_t material = p <= SKEL_L_HAND ? 0 : p <= SKEL_L_TOES ? 1 : 2;
    if (p == SKEL_HEAD || p == SKEL_R_HAND || p == SKEL_L_HAND) material = 2;
    AddTube(&m, p, material);
  }
  return m;
}

KitStadium ModelKit_Stadium() {
  KitStadium s;
  s.groups.push_back(Grid("grass", 25, 20, -100.0f, -40.0f, 8.0f, 1));
  s.groups.push_back(Stand("stand1", 50, 20, -60.0f, -1.0f, 3.0f));
  s.groups.push_back(Stand("stand2", 50, 20, 420.0f, 1.0f, 3.0f));
  s.groups.push_back(Wall(100, 5));
  return s;
}

std::vector<std::string> ModelKit_StadiumTextures() { return {"seats", "grass", "wall"}; }

// Three triangles with the same x and y at z = 0, 1 and -1, one to a node. Unlike in Stand, the
// root holds a face as well as children: face 0 lies on its plane, with z = 1 in front and z = -1
// behind.
KitStdGroup ModelKit_LayeredTree(const char* name) {
  KitStdGroup g;
  g.name = name;
  g.type = 1;
  for (float z : {0.0f, 1.0f, -1.0f})
    for (int k = 0; k < 3; ++k) g.vertices.push_back({0.2f + 0.3f * k, 0.2f + 0.6f * (k == 1), z});
  for (int f = 0; f < 3; ++f)
    g.faces.push_back(KitTreeFace{{3 * f, 3 * f + 1, 3 * f + 2}, {{0.1f * f, 0}, {1, 0}, {0, 1}}, f, 0, -1});
  g.nodes.push_back(KitTreeNode{1, 2, 0, {0, 0, 1, 0}});
  g.nodes.push_back(KitTreeNode{-1, -1, 1, {0, 0, 1, -1}});
  g.nodes.push_back(KitTreeNode{-1, -1, 2, {0, 0, 1, 1}});
  return g;
}
