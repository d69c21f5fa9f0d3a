/*
 * Reads a stadium file into a chain of model objects, one per group, with the caller's object as
 * the first link. STD_Load takes the whole file into memory and ReadChain checks its header, then
 * ReadGroup fills level 0 of each object with either a plain mesh or a tree of faces. Vertex
 * indices and link offsets are checked before they are kept. A failure anywhere in the parse comes
 * back as false to STD_Load, which frees what was built so far. Textures come last, read into the
 * head and shared by the other groups.
 */
#include "engine/model_std.h"

#include <cstring>

#include "core/bytes.h"
#include "core/load_error.h"
#include "engine/model_mdl.h"
#include "engine/model_object.h"
#include "engine/model_texture.h"
#include "platform/debug.h"

namespace {

constexpr uint32_t kStadiumGrey = 0xFFF0F0F0u;
// A bit in the flags word: flags of 6 include it, flags of 5 do not.
constexpr int32_t kUntextured = 2;

template <typename T>
bool Alloc(T** out, int64_t count) {
  return ModelFile_AllocZeroed(reinterpret_cast<void**>(out), sizeof(T), count);
}

bool Fits(const ByteReader* r, int64_t count, int64_t recordBytes) { return ModelFile_Fits(r, count, recordBytes); }

bool ReadVertices(ByteReader* r, ModelDetailLevel* l) {
  l->vertexCount = Bytes_ReadI32(r);
  // The count is held against the bytes left, at three floats a vertex, before memory is asked
  // for.
  if (r->failed || !Fits(r, l->vertexCount, 12) || !Alloc(&l->vertices, l->vertexCount)) return false;
  for (int32_t i = 0; i < l->vertexCount; ++i) {
    for (int a = 0; a < 3; ++a) l->vertices[i][a] = Bytes_ReadF32(r);
    // Not in the file; a fourth coordinate of 1 makes the matrix's translation apply.
    l->vertices[i][3] = 1.0f;
  }
  return !r->failed;
}

bool IndexOk(const ModelDetailLevel* l, int32_t i) { return i >= 0 && i < l->vertexCount; }

bool ReadMesh(ByteReader* r, ModelDetailLevel* l) {
  if (!ReadVertices(r, l)) return false;
  l->polygonCount = Bytes_ReadI32(r);
  // A record is three indices (12), 12 skipped bytes, three texture coordinate pairs (24), the
  // texture and the flags: 56 bytes.
  if (r->failed || !Fits(r, l->polygonCount, 56) || !Alloc(&l->polygons, l->polygonCount) ||
      !Alloc(&l->templates, l->polygonCount))
    return false;
  for (int32_t p = 0; p < l->polygonCount; ++p) {
    ModelPolygon* poly = &l->polygons[p];
    PolygonTemplate* t = &l->templates[p];
    int32_t index[3];
    float uv[3][2];
    for (int32_t& i : index) i = Bytes_ReadI32(r);
    Bytes_Skip(r, 12);
    for (auto& c : uv) {
      c[0] = Bytes_ReadF32(r);
      c[1] = Bytes_ReadF32(r);
    }
    int32_t texture = Bytes_ReadI32(r);
    int32_t flags = Bytes_ReadI32(r);
    // Corners are stored in reverse, which turns the winding round: 7, 8, 9 in the file become 9,
    // 8, 7, each keeping its own texture coordinates. ReadFaces keeps the file's order.
    for (int k = 0; k < 3; ++k) {
      if (!IndexOk(l, index[2 - k])) return false;
      poly->index[k] = index[2 - k];
      t->corner[k].colour = kStadiumGrey;
      t->corner[k].u = uv[2 - k][0];
      t->corner[k].v = uv[2 - k][1];
    }
    poly->tmpl = t;
    poly->cornerCount = 3;
    poly->texture = (flags & kUntextured) ? -1 : texture;
    // Only the lower bound is tested, as the texture list is not read yet; MODEL_TextureHandle
    // treats an index outside the list as untextured.
    if (poly->texture < -1) return false;
  }
  return !r->failed;
}

// An offset into a block of count records of size bytes: the record, null
// for -1; false for anything else.
template <typename T>
bool Link(int32_t offset, T* block, int32_t count, int32_t size, T** out) {
  // With three records of 40 bytes, offset 80 gives record 2, while 50 falls inside a record and
  // 120 is past the end.
  if (offset == -1) {
    *out = nullptr;
    return true;
  }
  if (offset < 0 || offset % size != 0 || offset / size >= count) return false;
  *out = &block[offset / size];
  return true;
}

// Leaves each face's two link offsets in links, for ReadTree to turn into pointers.
bool ReadFaces(ByteReader* r, ModelDetailLevel* l, int32_t (*links)[2]) {
  for (int32_t f = 0; f < l->polygonCount; ++f) {
    TreeFace* face = &l->faces[f];
    for (int32_t& i : face->index) i = Bytes_ReadI32(r);
    for (uint32_t& c : face->colour) {
      // Read only to move past it; every corner gets the same grey.
      Bytes_ReadU32(r);
      c = kStadiumGrey;
    }
    for (auto& c : face->uv) {
      c[0] = Bytes_ReadF32(r);
      c[1] = Bytes_ReadF32(r);
    }
    face->texture = Bytes_ReadI32(r);
    face->flags = Bytes_ReadI32(r);
    if (face->flags & kUntextured) face->texture = -1;
    links[f][0] = Bytes_ReadI32(r);
    links[f][1] = Bytes_ReadI32(r);
    for (int32_t i : face->index)
      if (!IndexOk(l, i)) return false;
    if (face->texture < -1) return false;
  }
  return !r->failed;
}

bool ReadNodes(ByteReader* r, ModelDetailLevel* l) {
  for (int32_t n = 0; n < l->nodeCount; ++n) {
    TreeNode* node = &l->nodes[n];
    int32_t front = Bytes_ReadI32(r), back = Bytes_ReadI32(r);
    int32_t faces = Bytes_ReadI32(r), second = Bytes_ReadI32(r);
    for (float& v : node->plane) v = Bytes_ReadF32(r);
    // The whole node block is already allocated, so a node may link to one that comes later in the
    // file.
    if (!Link(front, l->nodes, l->nodeCount, STD_NODE_BYTES, &node->front) ||
        !Link(back, l->nodes, l->nodeCount, STD_NODE_BYTES, &node->back) ||
        !Link(faces, l->faces, l->polygonCount, STD_FACE_BYTES, &node->faces) ||
        !Link(second, l->faces, l->polygonCount, STD_FACE_BYTES, &node->second))
      return false;
  }
  return !r->failed;
}

// The nodes below the root form a tree of bounded depth, and no face is on
// two lists or on a loop. The walk keeps its own stack.
bool TreeIsSound(const ModelDetailLevel* l) {
  if (l->nodeCount == 0) return true;
  uint8_t* seen = nullptr;
  uint8_t* used = nullptr;
  TreeNode** stack = nullptr;
  int32_t* depth = nullptr;
  bool ok = Alloc(&seen, l->nodeCount) && Alloc(&used, l->polygonCount) && Alloc(&stack, l->nodeCount) &&
            Alloc(&depth, l->nodeCount);
  int32_t top = 0;
  if (ok) {
    // A node is marked as it is pushed and so goes on the stack once at most, which is why
    // nodeCount entries are enough.
    stack[top] = &l->nodes[0];
    depth[top++] = 1;
    seen[0] = 1;
  }
  while (ok && top > 0) {
    --top;
    TreeNode* node = stack[top];
    int32_t d = depth[top];
    if (d > STD_MAX_TREE_DEPTH) ok = false;
    // The marks are shared by all nodes, so a face met again, through a loop in next or from
    // another node, ends the check at once.
    for (TreeFace* f = node->faces; ok && f != nullptr; f = f->next) {
      int32_t i = static_cast<int32_t>(f - l->faces);
      if (used[i]) ok = false;
      used[i] = 1;
    }
    TreeNode* children[2] = {node->front, node->back};
    for (TreeNode* c : children) {
      if (!ok || c == nullptr) continue;
      int32_t i = static_cast<int32_t>(c - l->nodes);
      if (seen[i]) {
        ok = false;
        continue;
      }
      seen[i] = 1;
      stack[top] = c;
      depth[top++] = d + 1;
    }
  }
  Mem_Free(seen);
  Mem_Free(used);
  Mem_Free(stack);
  Mem_Free(depth);
  return ok;
}

bool ReadTree(ByteReader* r, ModelDetailLevel* l) {
  if (!ReadVertices(r, l)) return false;
  l->polygonCount = Bytes_ReadI32(r);
  if (r->failed || !Fits(r, l->polygonCount, STD_FACE_BYTES) || !Alloc(&l->faces, l->polygonCount)) return false;
  int32_t(*links)[2] = nullptr;
  if (!Alloc(&links, l->polygonCount)) return false;
  bool ok = ReadFaces(r, l, links);
  for (int32_t f = 0; ok && f < l->polygonCount; ++f)
    ok = Link(links[f][0], l->faces, l->polygonCount, STD_FACE_BYTES, &l->faces[f].next) &&
         Link(links[f][1], l->faces, l->polygonCount, STD_FACE_BYTES, &l->faces[f].second);
  // Freed before the result is looked at, so a bad offset does not leak it.
  Mem_Free(links);
  if (!ok) return false;
  // Nodes come after the faces because they link into the face block.
  l->nodeCount = Bytes_ReadI32(r);
  if (r->failed || !Fits(r, l->nodeCount, STD_NODE_BYTES) || !Alloc(&l->nodes, l->nodeCount)) return false;
  return ReadNodes(r, l) && TreeIsSound(l);
}

bool ReadGroup(ByteReader* r, ModelObject* g) {
  // The first character matters later: DrawChain treats a group whose name starts with 'g' as
  // ground.
  Bytes_ReadRaw(r, g->name, MODEL_NAME_CHARS);
  g->groupType = Bytes_ReadI32(r);
  if (r->failed) return false;
  ModelDetailLevel* l = &g->levels[0];
  bool ok;
  if (g->groupType == MODEL_GROUP_MESH) {
    ok = ReadMesh(r, l);
  } else if (g->groupType == MODEL_GROUP_TREE) {
    ok = ReadTree(r, l);
  } else {
    Debug_Print("Unknown Group Type in STD.\n");
    return false;
  }
  if (ok) MODEL_ComputeBox(g);
  return ok;
}

// The head belongs to the caller, so only its level is freed and its link cut; the other objects
// were allocated by ReadChain and go entirely.
void FreeChain(ModelObject* head) {
  MODEL_FreeLevel(&head->levels[0]);
  ModelObject* g = head->next;
  head->next = nullptr;
  while (g != nullptr) {
    ModelObject* next = g->next;
    MODEL_FreeLevel(&g->levels[0]);
    Mem_Free(g);
    g = next;
  }
}

bool ReadChain(ByteReader* r, ModelObject* head) {
  char magic[4];
  Bytes_ReadRaw(r, magic, 4);
  if (r->failed || std::memcmp(magic, "STD ", 4) != 0) {
    Debug_Print("Invalid STD file.\n");
    return false;
  }
  uint16_t w1 = Bytes_ReadU16(r), w2 = Bytes_ReadU16(r);
  // Refused only when the first word is not 1 and the second is not 0: (1, 3) and (2, 0) pass, (2,
  // 3) does not.
  if (r->failed || !(w1 == 1 || w2 == 0)) {
    Debug_Print("STD file is wrong revision.\n");
    return false;
  }
  int32_t groups = Bytes_ReadI32(r);
  // Groups vary in length, so this is a least size per group and not a record size.
  if (r->failed || !Fits(r, groups, 12 + 8)) return false;
  ModelObject* g = head;
  for (int32_t i = 0; i < groups; ++i) {
    if (!ReadGroup(r, g)) return false;
    if (i + 1 == groups) break;
    ModelObject* next = nullptr;
    if (Mem_Alloc(sizeof *next, reinterpret_cast<void**>(&next)) != 0) return false;
    // Cleared before it is linked, so FreeChain can take the chain even when the next group fails
    // halfway.
    MODEL_Clear(next);
    g->next = next;
    g = next;
  }
  return true;
}

}  // namespace

CAPI_RESULT STD_Load(const char* fileName, ModelObject* model, int loadTextures) {
  if (fileName == nullptr || model == nullptr) return CAPI_RESULT_GENERAL;
  uint8_t* data = nullptr;
  size_t size = 0;
  if (ModelFile_ReadAll(fileName, &data, &size) != 0) return CAPI_RESULT_GENERAL;
  ByteReader r;
  Bytes_InitReader(&r, data, size);
  // The head is filled as it arrives, unlike the later links, so the caller must pass it already
  // cleared.
  bool ok = ReadChain(&r, model);
  Mem_Free(data);
  if (!ok) {
    LoadError_Set(fileName, "the stadium's meshes, faces or tree do not fit the file (cut short or damaged)");
    FreeChain(model);
    return CAPI_RESULT_GENERAL;
  }
  if (loadTextures == 1) {
    CAPI_RESULT status = TexList_Read(fileName, nullptr, model->textureLoadOption, &model->textures, &model->textureCount);
    if (status != CAPI_RESULT_OK) {
      FreeChain(model);
      return status;
    }
  }
  // One list with many pointers to it: it must be released once only, and detaching it means
  // clearing every group.
  for (ModelObject* g = model->next; g != nullptr; g = g->next) {
    g->textures = model->textures;
    g->textureCount = model->textureCount;
  }
  return CAPI_RESULT_OK;
}
