// Keyframe animations, their handles, and the headless figure models that
// play them.
#include "core/animation.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/file.h"
#include "core/load_error.h"
#include "platform/msgbox.h"

namespace {

enum {
  KEY_RECORD_BYTES = 20,
  PART_RECORD_BYTES = 16,
  HEADER_BYTES = 8,
  MODEL_HANDLE_BASE = 0x4D0000,  // far above the small handles of other records
};

const float kFeetPerModelUnit = 0.09f;

Animation* g_handleAnims[ANIM_MAX_HANDLES];
uint16_t g_handleGen[ANIM_MAX_HANDLES];

AnimModel* g_models[ANIM_MAX_MODELS];

float ReadF32(const uint8_t* p) {
  uint32_t bits = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                  (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Frees what ANIM_LoadFile allocated so far and leaves anim empty.
void FreeKeys(Animation* anim) {
  if (anim->keys != nullptr) {
    for (int32_t k = 0; k < anim->keyCount; ++k) Mem_Free(anim->keys[k].parts);
    Mem_Free(anim->keys);
  }
  anim->keys = nullptr;
  anim->keyCount = 0;
  anim->partCount = 0;
}

// The key array with every key's part array, parts cleared to null first so
// a failure part way frees each array exactly once.
CAPI_RESULT AllocateKeys(Animation* anim, int32_t keyCount, int32_t partCount) {
  void* block = nullptr;
  if (Mem_Alloc(sizeof(AnimationKey) * static_cast<size_t>(keyCount), &block) != CAPI_RESULT_OK) {
    return CAPI_RESULT_GENERAL;
  }
  anim->keys = static_cast<AnimationKey*>(block);
  anim->keyCount = keyCount;
  anim->partCount = partCount;
  std::memset(anim->keys, 0, sizeof(AnimationKey) * static_cast<size_t>(keyCount));
  if (partCount == 0) return CAPI_RESULT_OK;
  for (int32_t k = 0; k < keyCount; ++k) {
    block = nullptr;
    if (Mem_Alloc(sizeof(PartRotation) * static_cast<size_t>(partCount), &block) != CAPI_RESULT_OK) {
      return CAPI_RESULT_GENERAL;
    }
    anim->keys[k].parts = static_cast<PartRotation*>(block);
  }
  return CAPI_RESULT_OK;
}

// A rotation of a key as the writer makes it: finite and near unit length
// (flipped bytes most often give a NaN, an infinity or a wild length; a
// flip that leaves a plausible value cannot be told from good data).
bool RotationIsSound(const uint8_t* at) {
  float sum = 0.0f;
  for (int i = 0; i < 4; ++i) {
    float v = ReadF32(at + 4 * i);
    if (!std::isfinite(v)) return false;
    sum += v * v;
  }
  return sum >= 0.25f && sum <= 4.0f;  // length 0.5 to 2
}

// One key record with its part records; key may be null to discard it. A
// root position that is not finite or a rotation that is not sound refuses
// the file (the load error names the key, counted from 0 in the file).
CAPI_RESULT ReadKey(FILE* file, const char* fileName, int32_t fileKey, int32_t partCount, AnimationKey* key) {
  uint8_t record[KEY_RECORD_BYTES + static_cast<size_t>(ANIM_MAX_PARTS) * PART_RECORD_BYTES];
  size_t bytes = KEY_RECORD_BYTES + static_cast<size_t>(partCount) * PART_RECORD_BYTES;
  if (FILE_Read(file, bytes, record) != CAPI_RESULT_OK) return CAPI_RESULT_GENERAL;
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(ReadF32(record + 8 + 4 * i))) {
      LoadError_Set(fileName, "key %d: the root position is not a finite number", static_cast<int>(fileKey));
      return CAPI_RESULT_GENERAL;
    }
  }
  for (int32_t p = 0; p < partCount; ++p) {
    if (!RotationIsSound(record + KEY_RECORD_BYTES + p * PART_RECORD_BYTES)) {
      LoadError_Set(fileName, "key %d, part %d: the rotation is not a finite quaternion of about unit length",
                    static_cast<int>(fileKey), static_cast<int>(p));
      return CAPI_RESULT_GENERAL;
    }
  }
  if (key == nullptr) return CAPI_RESULT_OK;
  key->x = ReadF32(record + 8);
  key->y = ReadF32(record + 12);
  key->z = ReadF32(record + 16);
  for (int32_t p = 0; p < partCount; ++p) {
    const uint8_t* at = record + KEY_RECORD_BYTES + p * PART_RECORD_BYTES;
    key->parts[p] = PartRotation{ReadF32(at), ReadF32(at + 4), ReadF32(at + 8), ReadF32(at + 12)};
  }
  return CAPI_RESULT_OK;
}

void ReportBadRange(const char* fileName, int32_t startKey, int32_t endKey, int32_t fileKeys) {
  char text[640];
  std::snprintf(text, sizeof text,
                "ERROR: Specified start or end key greater then number of keyframes in file %s\n"
                " Start:%d End:%d\n Num Keyframes in file:%d\nSpecified values being ignored!!",
                fileName, static_cast<int>(startKey), static_cast<int>(endKey),
                static_cast<int>(fileKeys));
  MsgBox_Show(text, "_LoadAnimation", MSGBOX_OK);
}

// The blend weights d / 53 of the frames d = 0 .. 53 into a segment of the
// usual length, each the very quotient the division gives: the division was
// the longest wait of every actor's step in a headless game.
struct KeyFractions {
  float of[ANIM_FRAMES_PER_KEY + 1];
};

constexpr KeyFractions MakeKeyFractions() {
  KeyFractions k{};
  for (int d = 0; d <= ANIM_FRAMES_PER_KEY; ++d)
    k.of[d] = static_cast<float>(d) / static_cast<float>(ANIM_FRAMES_PER_KEY);
  return k;
}

constexpr KeyFractions kKeyFractions = MakeKeyFractions();

// The segment of the animation around frame f: keys seg and seg + 1 with
// the blend weight t of the later one. *reset is set when f lies before the
// first key (the caller snaps the model back to frame 0). Key k sits at
// frame 53 * k (ANIM_LoadFile), so the key that ends the segment is found by
// index: the first key at or after f, never key 0.
void FindSegment(const Animation* anim, int32_t f, int32_t* seg, float* t, int* reset) {
  *seg = 0;
  *t = 0.0f;
  *reset = 0;
  int32_t n = anim->keyCount;
  if (n < 2) return;
  if (f < 0) {
    *reset = 1;
    return;
  }
  int32_t k = f <= ANIM_FRAMES_PER_KEY ? 1 : (f - 1) / ANIM_FRAMES_PER_KEY + 1;
  if (k >= n) {
    *seg = n - 2;
    *t = 1.0f;
    return;
  }
  int32_t from = anim->keys[k - 1].frame;
  int32_t span = anim->keys[k].frame - from;
  *seg = k - 1;
  int32_t into = f - from;
  if (span == ANIM_FRAMES_PER_KEY && into >= 0 && into <= ANIM_FRAMES_PER_KEY)
    *t = kKeyFractions.of[into];
  else
    *t = static_cast<float>(into) / static_cast<float>(span);
}

const AnimationKey* NextKey(const Animation* anim, int32_t seg) {
  return seg + 1 < anim->keyCount ? &anim->keys[seg + 1] : &anim->keys[seg];
}

// The animation a model plays now, null when none or one without keys.
const Animation* CurrentAnimation(const AnimModel* model) {
  if (model->currentSlot < 0 || model->currentSlot > 1) return nullptr;
  const Animation* anim = model->slots[model->currentSlot];
  if (anim == nullptr || anim->keyCount < 1 || anim->keys == nullptr) return nullptr;
  return anim;
}

// A part's own transform composed with its parent's, then its children in
// order. Each part is composed once, so a looping hierarchy cannot recurse
// for ever; parts outside the skeleton are left as they are.
void ComposeBones(AnimModel* model, int32_t p, int32_t parts, uint8_t* done) {
  done[p] = 1;
  const AnimSkeleton* sk = &model->skeleton;
  if (p != 0) {
    int32_t parent = sk->parent[p];
    if (parent >= 0 && parent < parts && parent != p) {
      Mat4 own = model->bones[p];
      Mat4_Multiply(&own, &model->bones[parent], &model->bones[p]);
    }
  }
  for (int c = 0; c < ANIM_MAX_CHILDREN; ++c) {
    int32_t child = sk->children[p][c];
    if (child == -1) break;
    if (child <= 0 || child >= parts || done[child]) continue;
    ComposeBones(model, child, parts, done);
  }
}

int ModelIndex(int32_t handle) {
  int32_t index = handle - MODEL_HANDLE_BASE;
  if (index < 0 || index >= ANIM_MAX_MODELS) return -1;
  return g_models[index] != nullptr ? index : -1;
}

}  // namespace

// ---- Animations ----

int ANIM_Create(const char* fileName, Animation** out, int32_t startKey, int32_t endKey) {
  if (out == nullptr) return 1;
  *out = nullptr;
  void* block = nullptr;
  if (Mem_Alloc(sizeof(Animation), &block) != CAPI_RESULT_OK) return 1;
  Animation* anim = static_cast<Animation*>(block);
  anim->keyCount = 0;
  anim->partCount = 0;
  anim->keys = nullptr;
  if (ANIM_LoadFile(fileName, anim, startKey, endKey) != CAPI_RESULT_OK) {
    Mem_Free(anim);
    return 1;
  }
  *out = anim;
  return 0;
}

CAPI_RESULT ANIM_LoadFile(const char* fileName, Animation* anim, int32_t startKey, int32_t endKey) {
  if (anim == nullptr) return CAPI_RESULT_GENERAL;
  anim->keyCount = 0;
  anim->partCount = 0;
  anim->keys = nullptr;
  if (fileName == nullptr) return CAPI_RESULT_GENERAL;

  FILE* file = nullptr;
  if (FILE_Open(fileName, &file) != CAPI_RESULT_OK) return CAPI_RESULT_GENERAL;
  uint8_t header[HEADER_BYTES];
  if (FILE_Read(file, HEADER_BYTES, header) != CAPI_RESULT_OK) {
    FILE_Close(file);
    return CAPI_RESULT_GENERAL;
  }
  int32_t fileKeys = header[2];
  int32_t partCount = header[3];

  if (startKey == -1) startKey = 0;
  if (endKey == -1) endKey = fileKeys;
  if (endKey > fileKeys || startKey > fileKeys) {
    ReportBadRange(fileName, startKey, endKey, fileKeys);
    startKey = 0;
    endKey = fileKeys;
  }
  int32_t keyCount = endKey - startKey;
  // A figure has ANIM_MAX_BONES matrices and the one after the last part is
  // cleared by every evaluation, so more parts cannot be posed; a range
  // selecting no key cannot be evaluated at all.
  if (partCount > ANIM_MAX_PARTS || startKey < 0 || keyCount < 1) {
    FILE_Close(file);
    return CAPI_RESULT_GENERAL;
  }

  // The file holds exactly the header and the keys it counts.
  long length = -1;
  long expected = HEADER_BYTES + static_cast<long>(fileKeys) * (KEY_RECORD_BYTES + partCount * PART_RECORD_BYTES);
  if (FILE_Length(file, &length) != CAPI_RESULT_OK || length != expected) {
    FILE_Close(file);
    if (length > expected)
      LoadError_Set(fileName, "%ld bytes after the last key", length - expected);
    else
      LoadError_Set(fileName, "the file is cut short (%ld of the %ld bytes its %d keys of %d parts take)", length,
                    expected, static_cast<int>(fileKeys), static_cast<int>(partCount));
    return CAPI_RESULT_GENERAL;
  }

  CAPI_RESULT status = AllocateKeys(anim, keyCount, partCount);
  // The skip rule is kept as the data files are made for it: a start key s
  // of 2 or more skips s - 1 keys (not s), so the keys read are the file's
  // s - 1 to e - 2; a start of 0 or 1 skips nothing.
  int32_t fileKey = 0;
  for (int32_t k = 0; status == CAPI_RESULT_OK && k < startKey - 1; ++k) {
    status = ReadKey(file, fileName, fileKey++, partCount, nullptr);
  }
  for (int32_t k = 0; status == CAPI_RESULT_OK && k < keyCount; ++k) {
    anim->keys[k].frame = ANIM_FRAMES_PER_KEY * k;
    status = ReadKey(file, fileName, fileKey++, partCount, &anim->keys[k]);
  }
  if (FILE_Close(file) != CAPI_RESULT_OK) status = CAPI_RESULT_GENERAL;
  if (status != CAPI_RESULT_OK) FreeKeys(anim);
  return status;
}

CAPI_RESULT ANIM_Free(Animation* anim) {
  if (anim == nullptr) return CAPI_RESULT_OK;
  for (int i = 0; i < ANIM_MAX_MODELS; ++i) {
    AnimModel* model = g_models[i];
    if (model == nullptr) continue;
    for (int s = 0; s < 2; ++s) {
      if (model->slots[s] == anim) {
        model->slots[s] = nullptr;
        model->cachedSlot = model->currentSlot - 10;
      }
    }
  }
  for (int i = 0; i < ANIM_MAX_HANDLES; ++i) {
    if (g_handleAnims[i] == anim) {
      g_handleAnims[i] = nullptr;
      g_handleGen[i]++;
    }
  }
  FreeKeys(anim);
  Mem_Free(anim);
  return CAPI_RESULT_OK;
}

CAPI_RESULT ANIM_NormaliseRoot(Animation* anim, int mode) {
  if (anim == nullptr || anim->keyCount < 1 || anim->keys == nullptr) return CAPI_RESULT_OK;
  const AnimationKey last = anim->keys[anim->keyCount - 1];
  for (int32_t k = 0; k < anim->keyCount; ++k) {
    if (mode != 1) anim->keys[k].y -= last.y;
    anim->keys[k].x -= last.x;
  }
  return CAPI_RESULT_OK;
}

int32_t ANIM_GetLength(const Animation* anim) {
  if (anim == nullptr || anim->keyCount < 1 || anim->keys == nullptr) return 0;
  return anim->keys[anim->keyCount - 1].frame;
}

// ---- Animation handles ----
// A handle is the table index + 1 in its low 16 bits and the entry's
// generation above, so a released handle never finds a later animation.

uint32_t ANIM_RegisterHandle(Animation* anim) {
  if (anim == nullptr) return 0;
  for (int i = 0; i < ANIM_MAX_HANDLES; ++i) {
    if (g_handleAnims[i] != nullptr) continue;
    g_handleAnims[i] = anim;
    return (static_cast<uint32_t>(g_handleGen[i]) << 16) | static_cast<uint32_t>(i + 1);
  }
  return 0;
}

Animation* ANIM_FromHandle(uint32_t handle) {
  uint32_t index = (handle & 0xFFFFu);
  if (index == 0 || index > ANIM_MAX_HANDLES) return nullptr;
  index -= 1;
  if ((handle >> 16) != g_handleGen[index]) return nullptr;
  return g_handleAnims[index];
}

void ANIM_ReleaseHandle(uint32_t handle) {
  Animation* anim = ANIM_FromHandle(handle);
  if (anim == nullptr) return;
  uint32_t index = (handle & 0xFFFFu) - 1;
  g_handleAnims[index] = nullptr;
  g_handleGen[index]++;
}

// ---- Quaternions ----

void QUAT_Blend(const PartRotation* a, const PartRotation* b, float t, PartRotation* out) {
  if (a == nullptr || b == nullptr || out == nullptr) return;
  const PartRotation qa = *a;
  const PartRotation qb = *b;
  float dot = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
  float s = 1.0f - t;
  float u = dot < 0.0f ? -t : t;  // the shorter arc
  PartRotation r{s * qa.x + u * qb.x, s * qa.y + u * qb.y, s * qa.z + u * qb.z, s * qa.w + u * qb.w};
  float len = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  if (len == 0.0f) {
    *out = qa;
    return;
  }
  *out = PartRotation{r.x / len, r.y / len, r.z / len, r.w / len};
}

void QUAT_ToMatrix(const PartRotation* q, Mat4* m) {
  if (q == nullptr || m == nullptr) return;
  float xx = 2.0f * q->x * q->x, yy = 2.0f * q->y * q->y, zz = 2.0f * q->z * q->z;
  float xy = 2.0f * q->x * q->y, xz = 2.0f * q->x * q->z, yz = 2.0f * q->y * q->z;
  float wx = 2.0f * q->w * q->x, wy = 2.0f * q->w * q->y, wz = 2.0f * q->w * q->z;
  float* e = m->m;
  e[0] = 1.0f - yy - zz;
  e[1] = xy - wz;
  e[2] = xz + wy;
  e[3] = 0.0f;
  e[4] = xy + wz;
  e[5] = 1.0f - xx - zz;
  e[6] = yz - wx;
  e[7] = 0.0f;
  e[8] = xz - wy;
  e[9] = yz + wx;
  e[10] = 1.0f - xx - yy;
  e[11] = 0.0f;
  e[15] = 1.0f;
}

// ---- Models ----

void MODEL_Init(AnimModel* model) {
  if (model == nullptr) return;
  std::memset(model, 0, sizeof *model);
  model->cachedSlot = -1;
  model->cachedFrame = -1;
  for (int b = 0; b < ANIM_MAX_BONES; ++b) Mat4_Identity(&model->bones[b]);
}

void MODEL_SetSkeleton(AnimModel* model, const AnimSkeleton* skeleton) {
  if (model == nullptr) return;
  if (skeleton == nullptr) {
    std::memset(&model->skeleton, 0, sizeof model->skeleton);
  } else {
    model->skeleton = *skeleton;
    if (model->skeleton.partCount < 0) model->skeleton.partCount = 0;
    if (model->skeleton.partCount > ANIM_MAX_PARTS) model->skeleton.partCount = ANIM_MAX_PARTS;
  }
  model->cachedSlot = model->currentSlot - 10;
}

int MODEL_SetAnimation(AnimModel* model, Animation* anim, int slot, int rootMotionOff) {
  if (model == nullptr || slot < 0 || slot > 1) return 1;
  model->slots[slot] = anim;
  model->cachedSlot = model->currentSlot - 10;
  model->rootMotionOff = rootMotionOff;
  return 0;
}

int MODEL_SetFrame(AnimModel* model, int32_t frame) {
  if (model == nullptr) return 1;
  model->currentFrame = frame;
  return 0;
}

int MODEL_SetMirrored(AnimModel* model, int mirrored) {
  if (model == nullptr) return 1;
  model->mirrored = mirrored;
  return 0;
}

void MODEL_EvaluatePose(AnimModel* model) {
  if (model == nullptr) return;
  if (model->cachedSlot == model->currentSlot && model->cachedFrame == model->currentFrame) return;
  model->cachedSlot = model->currentSlot;
  model->cachedFrame = model->currentFrame;
  const Animation* anim = CurrentAnimation(model);
  if (anim == nullptr) return;

  int32_t seg;
  float t;
  int reset;
  FindSegment(anim, model->currentFrame, &seg, &t, &reset);
  if (reset) model->currentFrame = 0;
  float s = 1.0f - t;
  const AnimationKey* k0 = &anim->keys[seg];
  const AnimationKey* k1 = NextKey(anim, seg);

  Vec3 root{0.0f, 0.0f, t * k1->z + s * k0->z};
  if (!model->rootMotionOff) {
    root.x = t * k1->x + s * k0->x;
    root.y = t * k1->y + s * k0->y;
  }

  int32_t parts = anim->partCount;
  if (parts > ANIM_MAX_PARTS) parts = ANIM_MAX_PARTS;
  if (parts < 0) parts = 0;
  const AnimSkeleton* sk = &model->skeleton;
  for (int32_t p = 0; p < parts; ++p) {
    PartRotation q{0.0f, 0.0f, 0.0f, 1.0f};
    QUAT_Blend(&k0->parts[p], &k1->parts[p], t, &q);
    Mat4* bone = &model->bones[p];
    QUAT_ToMatrix(&q, bone);
    Vec3 at = root;
    if (p != 0) at = p < sk->partCount ? sk->pivot[p] : Vec3{0.0f, 0.0f, 0.0f};
    bone->m[12] = at.x;
    bone->m[13] = at.y;
    bone->m[14] = at.z;
  }
  std::memset(&model->bones[parts], 0, sizeof(Mat4));

  int32_t hierarchy = parts < sk->partCount ? parts : sk->partCount;
  if (hierarchy > 0) {
    uint8_t done[ANIM_MAX_PARTS] = {};
    ComposeBones(model, 0, hierarchy, done);
  }
}

namespace {

// The root offset of a model's current animation anim at its frame, in
// world feet (MODEL_GetRootPosition).
// The root position of anim at frame f, model units, into p[3].
void RootAt(const Animation* anim, int32_t f, float p[3]) {
  int32_t seg;
  float t;
  int reset;
  FindSegment(anim, f, &seg, &t, &reset);
  float s = 1.0f - t;
  const AnimationKey* k0 = &anim->keys[seg];
  const AnimationKey* k1 = NextKey(anim, seg);
  p[0] = t * k1->x + s * k0->x;
  p[1] = t * k1->y + s * k0->y;
  p[2] = t * k1->z + s * k0->z;
}

// A root position p in world feet, as the model is (mirrored or not).
void RootToFeet(const AnimModel* model, const float p[3], float out[3]) {
  out[0] = model->mirrored ? kFeetPerModelUnit * p[0] : -kFeetPerModelUnit * p[0];
  out[1] = kFeetPerModelUnit * p[2];
  out[2] = kFeetPerModelUnit * p[1];
}

void RootOffset(const AnimModel* model, const Animation* anim, float out[3]) {
  if (model->rootMotionOff) {
    out[0] = out[1] = out[2] = 0.0f;
    return;
  }
  float p[3];
  RootAt(anim, model->currentFrame, p);
  RootToFeet(model, p, out);
}

}  // namespace

int MODEL_GetRootPosition(const AnimModel* model, float out[3]) {
  if (model == nullptr || out == nullptr) return 0;
  const Animation* anim = CurrentAnimation(model);
  if (anim != nullptr) RootOffset(model, anim, out);
  return 0;
}

int32_t MODEL_GetRootAndLength(const AnimModel* model, float out[3]) {
  if (model == nullptr) return 0;
  const Animation* anim = CurrentAnimation(model);
  if (anim == nullptr) return 0;
  if (out != nullptr) RootOffset(model, anim, out);
  return anim->keys[anim->keyCount - 1].frame;
}

int32_t MODEL_GetAnimLength(const AnimModel* model) {
  if (model == nullptr || model->currentSlot < 0 || model->currentSlot > 1) return 0;
  return ANIM_GetLength(model->slots[model->currentSlot]);
}

// ---- Headless model handles ----

int32_t Anim_CreateModel() {
  for (int i = 0; i < ANIM_MAX_MODELS; ++i) {
    if (g_models[i] != nullptr) continue;
    void* block = nullptr;
    if (Mem_Alloc(sizeof(AnimModel), &block) != CAPI_RESULT_OK) return -1;
    g_models[i] = static_cast<AnimModel*>(block);
    MODEL_Init(g_models[i]);
    return MODEL_HANDLE_BASE + i;
  }
  return -1;
}

void Anim_DestroyModel(int32_t handle) {
  int index = ModelIndex(handle);
  if (index < 0) return;
  Mem_Free(g_models[index]);
  g_models[index] = nullptr;
}

AnimModel* Anim_GetModel(int32_t handle) {
  int index = ModelIndex(handle);
  return index < 0 ? nullptr : g_models[index];
}

void Anim_DestroyAllModels() {
  for (int i = 0; i < ANIM_MAX_MODELS; ++i) {
    Mem_Free(g_models[i]);
    g_models[i] = nullptr;
  }
}
