/*
 * Reads a model file into one detail level of a ModelObject. The whole file is loaded into memory
 * and parsed in file order into an MdlRead, with counts and indexes checked on the way. Textures
 * are then read or taken over from the model, the polygons are grouped by texture, and only after
 * every check has passed does the level replace the model's old one. A failure before that point
 * frees what was read and leaves the model's levels and textures as they were. The ModelFile
 * functions do the reading, size checks and zeroed allocation.
 */
#include "engine/model_mdl.h"

#include <cmath>
#include <cstring>

#include "core/bytes.h"
#include "core/file.h"
#include "core/load_error.h"
#include "engine/model_object.h"
#include "engine/model_render.h"
#include "engine/model_texture.h"

namespace {

enum Layout { LAYOUT_PLAIN, LAYOUT_AMDL, LAYOUT_BMDL };

constexpr uint32_t kFlatGrey = 0xFFE0E0E0u;
constexpr int32_t kUntextured = 2;

// What is read before anything is kept.
struct MdlRead {
  // Holds everything until MDL_Load accepts the file. The level's arrays then pass to the model,
  // while the two file-order arrays are always freed.
  Layout layout;
  ModelDetailLevel level;       // the arrays being filled
  ModelPolygon* filePolygons;   // file order
  PolygonTemplate* fileTemplates;
};

// A count of 0 still yields a block of one element, so a null array means it was not allocated,
// not that it is empty.
template <typename T>
bool Alloc(T** out, int64_t count) {
  return ModelFile_AllocZeroed(reinterpret_cast<void**>(out), sizeof(T), count);
}

bool Fits(const ByteReader* r, int64_t count, int64_t recordBytes) { return ModelFile_Fits(r, count, recordBytes); }

bool ReadHeader(ByteReader* r, MdlRead* m) {
  char magic[4];
  Bytes_ReadRaw(r, magic, 4);
  m->layout = std::memcmp(magic, "AMDL", 4) == 0   ? LAYOUT_AMDL
              : std::memcmp(magic, "BMDL", 4) == 0 ? LAYOUT_BMDL
                                                   : LAYOUT_PLAIN;
  // A plain file has no magic: the four bytes just read are already its first count, so reading
  // starts over.
  if (m->layout == LAYOUT_PLAIN) r->pos = 0;
  ModelDetailLevel* l = &m->level;
  l->groupCount = Bytes_ReadI32(r);
  l->vertexCount = Bytes_ReadI32(r);
  l->polygonCount = Bytes_ReadI32(r);
  l->materialCount = m->layout == LAYOUT_BMDL ? Bytes_ReadI32(r) : 0;
  // A plain file still stores this count, so it has to be read to reach the next one, but its
  // groups are not used.
  if (m->layout == LAYOUT_PLAIN) l->groupCount = 0;
  int64_t record = m->layout == LAYOUT_PLAIN ? MDL_PLAIN_RECORD : MDL_NORMAL_RECORD;
  // Checking the counts against the bytes left keeps a damaged header from asking for huge arrays.
  // A vertex takes 16 bytes: three floats and a group index.
  return !r->failed && l->groupCount >= 0 && l->groupCount <= MDL_MAX_GROUPS && Fits(r, l->vertexCount, 16) &&
         Fits(r, l->polygonCount, record) && Fits(r, l->materialCount, MODEL_MATERIAL_CHARS);
}

// A failure halfway leaves the earlier arrays in m, and MDL_Load frees them. A plain layout keeps
// groups null, which ReadVertices relies on.
bool AllocLevel(MdlRead* m) {
  ModelDetailLevel* l = &m->level;
  if (!Alloc(&l->vertices, l->vertexCount) || !Alloc(&l->templates, l->polygonCount) ||
      !Alloc(&l->polygons, l->polygonCount) || !Alloc(&m->filePolygons, l->polygonCount) ||
      !Alloc(&m->fileTemplates, l->polygonCount))
    return false;
  if (m->layout != LAYOUT_PLAIN && !Alloc(&l->groups, l->groupCount)) return false;
  if (m->layout == LAYOUT_BMDL && !Alloc(&l->materials, l->materialCount)) return false;
  return true;
}

// Vertices, and the group ranges: a group starts where the index changes.
bool ReadVertices(ByteReader* r, MdlRead* m) {
  ModelDetailLevel* l = &m->level;
  int32_t previous = 0;
  for (int32_t i = 0; i < l->vertexCount; ++i) {
    float* v = l->vertices[i];
    v[0] = Bytes_ReadF32(r);
    v[1] = Bytes_ReadF32(r);
    v[2] = Bytes_ReadF32(r);
    v[3] = 1.0f;
    int32_t group = Bytes_ReadI32(r);
    // The group index has been read by now even when it is not needed, which keeps the reader in
    // step with the 16-byte records.
    if (l->groups == nullptr || l->groupCount == 0) continue;
    if (group < 0 || group >= l->groupCount) return false;
    ModelGroup* g = &l->groups[group];
    // A group's vertices must be contiguous, because a group that appears again starts its range
    // afresh: indexes 0, 0, 1, 0 leave group 0 with first vertex 3 and count 1. The test for i ==
    // 0 is needed because previous starts at 0, a valid group.
    if (i == 0 || group != previous) {
      g->firstVertex = i;
      g->vertexCount = 0;
    }
    ++g->vertexCount;
    previous = group;
  }
  return !r->failed;
}

// Stands in for the normals a plain file lacks: the direction from the origin to the vertex. A
// vertex at the origin gets a zero normal instead of a division by zero.
void SphereNormal(const float* v, float* n) {
  float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  float inv = len > 0.0f ? 1.0f / len : 0.0f;
  n[0] = v[0] * inv;
  n[1] = v[1] * inv;
  n[2] = v[2] * inv;
}

// Reads one record in file order, then stores its corners reversed: file corners 0, 1, 2 become
// memory corners 2, 1, 0. Index, normal, colour and texture coordinates must all move together.
bool ReadPolygon(ByteReader* r, MdlRead* m, ModelPolygon* p, PolygonTemplate* t) {
  const ModelDetailLevel* l = &m->level;
  int32_t index[3];
  float normal[3][3] = {};
  uint32_t colour[3];
  float uv[3][2];
  for (int32_t& i : index) i = Bytes_ReadI32(r);
  if (m->layout != LAYOUT_PLAIN)
    for (auto& n : normal)
      for (float& c : n) c = Bytes_ReadF32(r);
  for (uint32_t& c : colour) c = Bytes_ReadU32(r);
  for (auto& c : uv) {
    c[0] = Bytes_ReadF32(r);
    c[1] = Bytes_ReadF32(r);
  }
  int32_t texture = Bytes_ReadI32(r);
  int32_t flags = Bytes_ReadI32(r);
  // Checked before any value is used, so nothing from a truncated record serves as an index.
  if (r->failed) return false;
  bool untextured = (flags & kUntextured) != 0;
  // Only the lower bound can be tested here. The texture list has not been read yet, so
  // TexturesInRange tests the upper one later.
  if (!untextured && texture < -1) return false;
  for (int k = 0; k < 3; ++k) {
    int j = 2 - k;  // file corner j is memory corner k
    if (index[j] < 0 || index[j] >= l->vertexCount) return false;
    p->index[k] = index[j];
    if (m->layout == LAYOUT_PLAIN)
      SphereNormal(l->vertices[index[j]], p->normal[k]);
    else
      std::memcpy(p->normal[k], normal[j], sizeof normal[j]);
    TLVertex* c = &t->corner[k];
    // With model shading off, textured polygons lose the file's colours to one flat grey;
    // untextured ones keep theirs, having nothing else to show.
    c->colour = (g_ModelOptions.modelShading == 0 && !untextured) ? kFlatGrey : colour[j];
    c->specular = 0;
    c->u = uv[j][0];
    c->v = uv[j][1];
  }
  p->cornerCount = 3;
  // The flag wins over whatever index the file holds. Reorder looks for exactly -1 to place these
  // polygons last.
  p->texture = untextured ? -1 : texture;
  return true;
}

// Polygons come in batches, each with a count and 8 skipped bytes before its records. The batches
// must add up to the header's count: for 10 polygons, a batch of 6 may be followed by one of at
// most 4.
bool ReadPolygons(ByteReader* r, MdlRead* m) {
  int32_t record = m->layout == LAYOUT_PLAIN ? MDL_PLAIN_RECORD : MDL_NORMAL_RECORD;
  int32_t read = 0;
  while (read < m->level.polygonCount) {
    int32_t n = Bytes_ReadI32(r);
    Bytes_Skip(r, 8);
    if (r->failed || n < 0 || n > m->level.polygonCount - read || !Fits(r, n, record)) return false;
    for (int32_t i = 0; i < n; ++i, ++read)
      if (!ReadPolygon(r, m, &m->filePolygons[read], &m->fileTemplates[read])) return false;
  }
  return true;
}

bool ReadHierarchy(ByteReader* r, MdlRead* m) {
  ModelDetailLevel* l = &m->level;
  // Each group takes 4 bytes of links and 48 of values. The links of all groups come first, then
  // the values of all groups, hence the two loops.
  if (!Fits(r, l->groupCount, 4 + 48)) return false;
  for (int32_t g = 0; g < l->groupCount; ++g) {
    ModelGroup* group = &l->groups[g];
    group->parent = Bytes_ReadI8(r);
    for (int32_t& c : group->children) c = Bytes_ReadI8(r);
    // Any negative parent is accepted, while a child must be -1 or a valid group.
    if (group->parent >= l->groupCount) return false;
    for (int32_t c : group->children)
      if (c < -1 || c >= l->groupCount) return false;
  }
  for (int32_t g = 0; g < l->groupCount; ++g)
    for (float& v : l->groups[g].values) v = Bytes_ReadF32(r);
  return !r->failed;
}

bool ReadMaterials(ByteReader* r, MdlRead* m) {
  ModelDetailLevel* l = &m->level;
  for (int32_t i = 0; i < l->materialCount; ++i) {
    Bytes_ReadRaw(r, l->materials[i].name, MODEL_MATERIAL_CHARS);
    // The last character is overwritten, so a name filling the whole field still ends.
    l->materials[i].name[MODEL_MATERIAL_CHARS - 1] = '\0';
  }
  return !r->failed;
}

// Every texture index must find its place in the order of the list (or of
// the materials when there is no list).
bool TexturesInRange(const MdlRead* m, int32_t textureCount) {
  // The texture list decides when it has entries, otherwise the materials do. With neither, any
  // index passes and Reorder keeps the file's order.
  int32_t limit = textureCount >= 1 ? textureCount : m->level.materialCount;
  if (textureCount < 1 && m->level.materialCount < 1) return true;
  for (int32_t i = 0; i < m->level.polygonCount; ++i)
    if (m->filePolygons[i].texture >= limit) return false;
  return true;
}

bool IsTextured(const MdlRead* m) {
  for (int32_t i = 0; i < m->level.polygonCount; ++i)
    if (m->filePolygons[i].texture >= 0) return true;
  return false;
}

void Place(MdlRead* m, int32_t from, int32_t* to) {
  ModelDetailLevel* l = &m->level;
  l->polygons[*to] = m->filePolygons[from];
  l->templates[*to] = m->fileTemplates[from];
  // The template has moved as well, so the polygon must point at its new place; the file-order
  // arrays are freed soon after.
  l->polygons[*to].tmpl = &l->templates[*to];
  ++*to;
}

// Polygons sharing a texture become contiguous, untextured ones last.
void Reorder(MdlRead* m, int32_t textureCount) {
  // Polygons of one texture keep their file order: textures 1, -1, 0, 1 give file positions 2, 0,
  // 3, 1. An index outside the keys would never be placed, so TexturesInRange must have passed
  // first.
  int32_t keys = textureCount >= 1 ? textureCount : m->level.materialCount;
  int32_t n = m->level.polygonCount;
  int32_t to = 0;
  if (keys < 1) {
    for (int32_t i = 0; i < n; ++i) Place(m, i, &to);
    return;
  }
  for (int32_t t = 0; t < keys; ++t)
    for (int32_t i = 0; i < n; ++i)
      if (m->filePolygons[i].texture == t) Place(m, i, &to);
  for (int32_t i = 0; i < n; ++i)
    if (m->filePolygons[i].texture == -1) Place(m, i, &to);
}

void FreeRead(MdlRead* m) {
  Mem_Free(m->filePolygons);
  Mem_Free(m->fileTemplates);
  m->filePolygons = nullptr;
  m->fileTemplates = nullptr;
}

}  // namespace

bool ModelFile_AllocZeroed(void** out, size_t size, int64_t count) {
  // Rounding up to one element also covers negative counts. The product is not checked for
  // overflow, so callers bound the count first, as ReadHeader does with ModelFile_Fits.
  if (count < 1) count = 1;
  size_t bytes = size * static_cast<size_t>(count);
  if (Mem_Alloc(bytes, out) != 0) return false;
  std::memset(*out, 0, bytes);
  return true;
}

bool ModelFile_Fits(const ByteReader* r, int64_t count, int64_t recordBytes) {
  // The product is formed in 64 bits, so a large 32-bit count cannot wrap to a small size. The
  // negative test comes first because a negative product would pass the comparison.
  return count >= 0 && count * recordBytes <= static_cast<int64_t>(r->size - r->pos);
}

// On success the caller owns *data and frees it with Mem_Free; on failure neither output is
// written. An empty file succeeds with size 0 and a block of one byte.
CAPI_RESULT ModelFile_ReadAll(const char* fileName, uint8_t** data, size_t* size) {
  FILE* file = nullptr;
  if (fileName == nullptr) return CAPI_RESULT_GENERAL;
  if (FILE_Open(fileName, &file) != 0) {
    LoadError_Set(fileName, "the file is missing or cannot be opened");
    return CAPI_RESULT_GENERAL;
  }
  long length = 0;
  uint8_t* block = nullptr;
  CAPI_RESULT status = CAPI_RESULT_GENERAL;
  if (FILE_Length(file, &length) == 0 && length >= 0 && length <= MDL_MAX_FILE_BYTES &&
      Mem_Alloc(length > 0 ? static_cast<size_t>(length) : 1, reinterpret_cast<void**>(&block)) == 0) {
    if (length == 0 || FILE_Read(file, static_cast<size_t>(length), block) == 0) {
      status = CAPI_RESULT_OK;
    } else {
      Mem_Free(block);
    }
  }
  FILE_Close(file);
  if (status != CAPI_RESULT_OK) {
    LoadError_Set(fileName, "the file cannot be read (or is larger than %d bytes)", MDL_MAX_FILE_BYTES);
    return status;
  }
  *data = block;
  *size = static_cast<size_t>(length);
  return CAPI_RESULT_OK;
}

CAPI_RESULT MDL_Load(const char* fileName, ModelObject* model, int loadTextures, int level) {
  if (fileName == nullptr || model == nullptr || level < 0 || level >= MODEL_LEVELS) return CAPI_RESULT_GENERAL;
  // Set before the file is opened, so it changes even when the load then fails. The comparison is
  // exact, letter case and path included.
  model->ball = std::strcmp(fileName, "ball.mdl") == 0 ? 1 : 0;
  uint8_t* data = nullptr;
  size_t size = 0;
  if (ModelFile_ReadAll(fileName, &data, &size) != 0) return CAPI_RESULT_GENERAL;

  ByteReader r;
  Bytes_InitReader(&r, data, size);
  MdlRead m{};
  const char* fault = nullptr;
  // The steps follow the file's layout and each needs the one before: the arrays need the header's
  // counts, and the polygons need the vertices for their normals. The first fault skips the rest.
  if (!ReadHeader(&r, &m))
    fault = "the header's counts do not fit the file (cut short or damaged)";
  else if (m.level.vertexCount == 0 || m.level.polygonCount == 0)
    fault = "the model holds no vertex or no polygon (an empty or zero-filled file)";
  else if (!AllocLevel(&m))
    fault = "not enough memory for the model";
  else if (!ReadVertices(&r, &m))
    fault = "a vertex names a group the model does not have";
  else if (!ReadPolygons(&r, &m))
    fault = "a polygon names a vertex or texture the model does not have, or the polygons are cut short";
  else if (m.layout != LAYOUT_PLAIN && !ReadHierarchy(&r, &m))
    fault = "the group hierarchy names a group the model does not have, or is cut short";
  else if (m.layout == LAYOUT_BMDL && !ReadMaterials(&r, &m))
    fault = "the materials are cut short";
  const bool ok = fault == nullptr;
  if (!ok) LoadError_Set(fileName, "%s", fault);
  // Everything needed has been copied out by now, so the file's bytes can go on success and on
  // failure.
  Mem_Free(data);

  CAPI_RESULT status = ok ? CAPI_RESULT_OK : CAPI_RESULT_GENERAL;
  TextureSlot** textures = nullptr;
  int32_t textureCount = 0;
  bool newTextures = false;
  // A BMDL file never reads a texture list of its own. It is checked against the model's present
  // textures, as is any file loaded without textures.
  if (ok && loadTextures == 1 && m.layout != LAYOUT_BMDL) {
    status = TexList_Read(fileName, fileName, model->textureLoadOption, &textures, &textureCount);
    newTextures = status == CAPI_RESULT_OK;
  } else {
    textures = model->textures;
    textureCount = model->textureCount;
  }
  // An empty new list is acceptable only when no polygon wants a texture.
  if (status == CAPI_RESULT_OK && newTextures && textureCount == 0 && m.level.materialCount == 0 && IsTextured(&m)) {
    TexList_FailEmpty(fileName);
    status = CAPI_RESULT_GENERAL;
  }
  if (status == CAPI_RESULT_OK && !TexturesInRange(&m, textureCount)) {
    LoadError_Set(fileName, "a polygon names texture past the %d of its list", textureCount);
    status = CAPI_RESULT_GENERAL;
  }
  if (status != CAPI_RESULT_OK) {
    // Only a list read by this call is freed; otherwise textures points at the model's own, which
    // it must keep.
    if (newTextures) TexList_Free(textures, textureCount);
    FreeRead(&m);
    MODEL_FreeLevel(&m.level);
    return status;
  }
  if (newTextures) {
    // The old list goes only now, with no failing step left, so a refused file cannot cost the
    // model its textures.
    TexList_Free(model->textures, model->textureCount);
    model->textures = textures;
    model->textureCount = textureCount;
  }
  Reorder(&m, textureCount);
  FreeRead(&m);
  MODEL_FreeLevel(&model->levels[level]);
  // A plain struct copy hands over the arrays. The polygons' template pointers stay valid because
  // they point into the allocated array, not into m.
  model->levels[level] = m.level;
  // The box comes from the current level, which is the one read at creation.
  if (m.layout == LAYOUT_BMDL)
    MODEL_SetFigureBox(model);
  else
    MODEL_ComputeBox(model);
  // Loading a level other than the current one leaves the skeleton alone.
  if (level == model->currentLevel) MODEL_SyncSkeleton(model);
  return CAPI_RESULT_OK;
}
