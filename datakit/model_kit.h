// Writers of the model formats - ".mdl" (plain, "AMDL", "BMDL"), ".std"
// stadiums with their trees and the ".tex" texture lists (names only; the
// images are the texture kit's) - and the small fixtures the engine's tests
// and benchmarks draw: a cube, a skinned figure on the kit's skeleton and a
// stadium of about 6,000 polygons. Everything is deterministic: the same
// call writes the same bytes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum KitMdlLayout { KIT_MDL_PLAIN, KIT_MDL_AMDL, KIT_MDL_BMDL };

struct KitVertex {
  float x, y, z;
  int32_t group;
};

// Corners in file order.
struct KitPolygon {
  int32_t index[3];
  float normal[3][3];
  uint32_t colour[3];
  float uv[3][2];
  int32_t texture;
  int32_t flags;  // 2 untextured
};

struct KitGroup {
  int32_t parent;
  int32_t children[3];
  float values[12];  // the last three: the pivot
};

struct KitModel {
  KitMdlLayout layout = KIT_MDL_PLAIN;
  std::vector<KitVertex> vertices;
  std::vector<KitPolygon> polygons;
  std::vector<KitGroup> groups;
  std::vector<std::string> materials;  // "BMDL"
  std::vector<int32_t> batches;        // polygons per batch; empty: one batch
};

// A tree face and node; links are record numbers, -1 none.
struct KitTreeFace {
  int32_t index[3];
  float uv[3][2];
  int32_t texture;
  int32_t flags;
  int32_t next;
};

struct KitTreeNode {
  int32_t front, back, faces;
  float plane[4];
};

struct KitStdGroup {
  std::string name;  // up to 8 characters
  int32_t type = 0;  // 0 mesh, 1 tree
  std::vector<std::array<float, 3>> vertices;
  std::vector<KitPolygon> polygons;  // mesh
  std::vector<KitTreeFace> faces;    // tree
  std::vector<KitTreeNode> nodes;    // tree, the root first
};

struct KitStadium {
  uint16_t revision1 = 1;
  uint16_t revision2 = 0;
  std::vector<KitStdGroup> groups;
};

std::vector<uint8_t> ModelKit_MdlBytes(const KitModel& model);
std::vector<uint8_t> ModelKit_StdBytes(const KitStadium& stadium);
std::vector<uint8_t> ModelKit_TexListBytes(const std::vector<std::string>& names);
// Whole files: 1, or 0 when the file cannot be written.
int ModelKit_WriteMdl(const char* path, const KitModel& model);
int ModelKit_WriteStd(const char* path, const KitStadium& stadium);
int ModelKit_WriteTexList(const char* path, const std::vector<std::string>& names);

// A plain cube of 8 vertices and 12 triangles, centred on the origin,
// outward winding; triangle k uses texture k % textures (-1 untextured
// when textures is 0).
KitModel ModelKit_Cube(float half, int textures);
// The fixture figure: a "BMDL" of one seven-sided tube per part of the
// kit's skeleton from the pelvis to the bat (five-sided for the toes), 600 triangles, each part's
// vertices in its own frame at its joint, with outward corner normals and
// the materials "jersey", "pants", "skin".
KitModel ModelKit_Figure();
enum { MODEL_KIT_FIGURE_TRIANGLES = 600 };
// The fixture stadium: two tiered stands as trees (a k-d split of their
// cells, each cell's two faces on its leaf), a ground mesh "grass" and an
// outfield wall mesh; 6,000 polygons over the textures "seats", "grass",
// "wall".
KitStadium ModelKit_Stadium();
std::vector<std::string> ModelKit_StadiumTextures();
// A tree group of three faces over one part of the view (x 0.2..0.8, y
// 0.2..0.8): face 0 on the root's plane z = 0, face 1 on its front child
// (z = 1), face 2 on its back child (z = -1), with textures 0, 1, 2 and
// u of corner 0 = 0.1 x the face number.
KitStdGroup ModelKit_LayeredTree(const char* name);
enum { MODEL_KIT_STADIUM_POLYGONS = 6000 };
