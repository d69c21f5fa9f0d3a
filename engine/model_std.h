// Stadium files (".std"): a ballpark's geometry as a chain of model objects,
// one per named group, each a plain mesh or a tree of splitting planes.
// Little-endian:
//   "STD ", revision words 1 and 2 (u16; accepted when word 1 is 1 or word
//   2 is 0), group count i32, then the groups:
//   name (8 chars), type i32 (0 mesh, 1 tree), body
//   mesh: vertex count, count x (x, y, z f32); polygon count, count x 56-byte
//         records as in model files (colours read as 0xFFF0F0F0)
//   tree: vertex count and vertices; face count, count x 64-byte faces;
//         node count, count x 32-byte nodes (the first the root)
//   face: indices 0..2 i32, 3 colours, 3 x (u, v), texture, flags, next face
//         and second link (byte offsets into the face block, -1 none)
//   node: front, back (byte offsets into the node block), first face and
//         second list (into the face block), plane nx, ny, nz, d
// Offsets become references on load. Every offset must name a record of its
// block, every vertex index a vertex of its group, the nodes must form a
// tree below the root (no node reached twice, no deeper than
// STD_MAX_TREE_DEPTH) and no face may sit on two lists or loop; anything
// else is refused with 7 and nothing is kept.
// The shared texture list is the companion ".tex", each texture keyed by its
// name alone.
#pragma once

#include "core/capi.h"

struct ModelObject;

enum {
  STD_FACE_BYTES = 64,
  STD_NODE_BYTES = 32,
  STD_MAX_TREE_DEPTH = 4096,
};

// Fills model (the chain's head, cleared) and the chain: 0; 7 for a missing,
// short or invalid file or no memory (with "Invalid STD file.\n", "STD file
// is wrong revision.\n" or "Unknown Group Type in STD.\n" in the debug
// trace); the texture loader's status. On failure every chain object after
// the head is freed and the head's level 0 is empty.
CAPI_RESULT STD_Load(const char* fileName, ModelObject* model, int loadTextures);
