/*
 * Builds and edits lists of texture slots, each entry owning one reference that TEXSET_Release
 * gives back. Every way of adding a picture ends in Append, and a picture that cannot be appended
 * is released by whoever obtained it. Copying and mirroring run through TEXSET_LoadBufferOp, a
 * callback handed to the back-end, which takes its size and saved texels from file-level
 * variables. Those variables hold one operation at a time, so such calls must not overlap.
 */
#include "engine/texture_set.h"

#include <cstring>
#include <vector>

#include "core/bytes.h"
#include "core/capi.h"
#include "core/file.h"
#include "core/load_error.h"
#include "engine/backend_table.h"

namespace {

// The size for the next TEXSET_LoadBufferOp; it has to be set before that callback is given to the
// back-end.
int32_t s_opWidth = 0, s_opHeight = 0;
// The texels "GET" saved, of the size they were saved at.
std::vector<uint16_t> s_saved;
// Both are 0 when nothing is saved, which no valid operation size can match.
int32_t s_savedWidth = 0, s_savedHeight = 0;

enum { TEXSET_MAX_COUNT = TEXTURE_SLOTS };

int NewSet(const char* fileName, TextureSet** out) {
  void* block = nullptr;
  if (Mem_Alloc(sizeof(TextureSet), &block) != 0) return CAPI_RESULT_GENERAL;
  TextureSet* set = static_cast<TextureSet*>(block);
  memset(set, 0, sizeof(*set));
  // A file name longer than 31 characters is cut here, and entry names are built from the cut
  // form.
  snprintf(set->fileName, sizeof(set->fileName), "%s", fileName);
  *out = set;
  return 0;
}

// Grows the list by one entry holding slot: 0, or 7.
int Append(TextureSet* set, TextureSlot* slot) {
  // The old list is freed only after the new one is filled, so a failed allocation leaves the set
  // unchanged. No reference is added: the caller's own passes to the set.
  void* block = nullptr;
  if (Mem_Alloc(sizeof(TextureSlot*) * (size_t)(set->count + 1), &block) != 0) return CAPI_RESULT_GENERAL;
  TextureSlot** list = static_cast<TextureSlot**>(block);
  if (set->count > 0) memcpy(list, set->list, sizeof(TextureSlot*) * (size_t)set->count);
  list[set->count] = slot;
  Mem_Free(set->list);
  set->list = list;
  ++set->count;
  return 0;
}


int ReadCount(FILE* f, int32_t* count) {
  uint8_t head[8];
  if (FILE_Read(f, sizeof(head), head) != 0) return 1;
  ByteReader r;
  Bytes_InitReader(&r, head, sizeof(head));
  Bytes_Skip(&r, 4);
  const int32_t n = Bytes_ReadI32(&r);
  long length = 0;
  if (FILE_Length(f, &length) != 0) return 1;
  if (n < 0 || n > TEXSET_MAX_COUNT) return 1;
  // A count of 100 needs at least 8 + 32 * 100 = 3208 bytes. The cap tested before it keeps the
  // product small.
  if (8 + (long)TEXSET_NAME_CHARS * n > length) return 1;
  *count = n;
  return 0;
}

int32_t LoadBufferWidth(const LoadBufferInfo* info) { return info->pitch / 2; }

}  // namespace

void TEXSET_SetOpSize(int32_t width, int32_t height) {
  s_opWidth = width;
  s_opHeight = height;
}

int TEXSET_Load(const char* fileName, int halve, TextureSet** out) {
  if (fileName == nullptr || out == nullptr) return 1;
  FILE* f = nullptr;
  if (FILE_Open(fileName, &f) != 0) {
    LoadError_Set(fileName, "the texture list is missing or cannot be opened");
    return 1;
  }
  TextureSet* set = nullptr;
  int32_t count = 0;
  int status = NewSet(fileName, &set);
  if (status == 0) status = ReadCount(f, &count);
  if (status != 0) LoadError_Set(fileName, "the picture count is outside 1 to %d or past the file's end", TEXSET_MAX_COUNT);
  // A list of no picture (a zero-filled file) would dress every player in
  // grey placeholders.
  if (status == 0 && count == 0) {
    LoadError_Set(fileName, "the list holds no picture (an empty or zero-filled file)");
    status = 1;
  }
  std::vector<char> names;
  if (status == 0) names.resize((size_t)count * TEXSET_NAME_CHARS);
  if (status == 0 && count > 0) status = FILE_Read(f, names.size(), names.data());
  for (int32_t i = 0; status == 0 && i < count; ++i) {
    char* name = &names[(size_t)i * TEXSET_NAME_CHARS];
    // A name filling all 32 bytes would have no terminator, so the last byte is forced to one.
    name[TEXSET_NAME_CHARS - 1] = '\0';
    char key[TEXTURE_NAME_CHARS];
    snprintf(key, sizeof(key), "%s%s", set->fileName, name);
    TextureSlot* slot = nullptr;
    // Images carry no index of their own here: each call reads the next one in the file, so this
    // loop must follow the order of the names. With the texture-list flags no slot is shared, so
    // each picture gets its own.
    status = TEXTURE_LoadFromTexFile(f, key, TEXFLAGS_TEXLIST, halve, &slot);
    if (status != 0) LoadError_Set(fileName, "picture %d (\"%s\") cannot be read", static_cast<int>(i), name);
    if (status == 0) {
      status = Append(set, slot);
      // The slot is not in the set yet, so the cleanup below would miss it.
      if (status != 0) TEXTURE_Release(slot);
    }
  }
  if (FILE_Close(f) != 0 && status == 0) status = 1;
  if (status != 0) {
    // Also releases the pictures appended before the failure. The set is null when its own
    // allocation failed.
    if (set != nullptr) TEXSET_Release(set);
    return 1;
  }
  *out = set;
  return 0;
}

int TEXSET_Release(TextureSet* set) {
  if (set == nullptr) return 0;
  for (int32_t i = 0; i < set->count; ++i) TEXTURE_Release(set->list[i]);
  Mem_Free(set->list);
  Mem_Free(set);
  return 0;
}

int TEXSET_FindTexture(const TextureSet* set, const char* name, int prefix, int32_t* outIndex) {
  if (set == nullptr || name == nullptr || outIndex == nullptr) return 1;
  char key[(int)TEXTURE_NAME_CHARS + (int)TEXSET_NAME_CHARS];
  snprintf(key, sizeof(key), "%s%s.bmp", prefix == 1 ? set->fileName : "", name);
  // Dropping the last character makes "jersy_f" match on "jersy_f.bm". The dot still takes part,
  // so "jersy_f-flip.bmp" is not mistaken for it.
  const size_t compared = strlen(key) - 1;
  for (int32_t i = 0; i < set->count; ++i) {
    if (strncmp(key, set->list[i]->name, compared) == 0) {
      *outIndex = i;
      return 0;
    }
  }
  return 1;
}

int TEXSET_AddTexture(TextureSet* set, const char* imageName, int prefix, int halve) {
  if (set == nullptr || imageName == nullptr) return 1;
  TextureSlot* slot = nullptr;
  if (TEXTURE_LoadImage(imageName, TEXFLAGS_SET, halve, &slot) != 0) return 1;
  if (Append(set, slot) != 0) {
    TEXTURE_Release(slot);
    return 1;
  }
  if (prefix == 1) {
    // The joined name is built in a separate buffer because the slot's name is both source and
    // target. The rename also changes the share key: a later load of the plain image name no
    // longer finds this slot.
    char renamed[(int)TEXTURE_NAME_CHARS + (int)TEXSET_NAME_CHARS];
    snprintf(renamed, sizeof(renamed), "%s%s", set->fileName, slot->name);
    snprintf(slot->name, sizeof(slot->name), "%.*s", (int)sizeof(slot->name) - 1, renamed);
  }
  return 0;
}

int TEXSET_AppendSlot(TextureSet* set, TextureSlot* slot) {
  if (set == nullptr || slot == nullptr || set->count >= TEXSET_MAX_COUNT) return 1;
  return Append(set, slot) != 0 ? 1 : 0;
}

int TEXSET_AddCopy(TextureSet* set, int32_t index, const char* suffix) {
  if (set == nullptr || suffix == nullptr || index < 0 || index >= set->count) return 1;
  TextureSlot* source = set->list[index];
  if (g_BackEnd.TRAM_SetLoadBuffer == nullptr) return 1;
  // One call serves both the "GET" and the "SET" below, since the copy has the source's size.
  TEXSET_SetOpSize(source->width, source->height);
  if (g_BackEnd.TRAM_SetLoadBuffer(source->handle, 0, (void*)"GET", TEXSET_LoadBufferOp) != 0) return 1;
  TextureSlot* copy = nullptr;
  // The new texture starts with an empty name, so it cannot be found by TEXSET_FindTexture until
  // it is named at the end.
  if (TEXTURE_CreateBlank(source->width, source->height, nullptr, 0, source->flags, TEXSET_LoadBufferOp,
                          (void*)"SET", &copy) != 0)
    return 1;
  if (Append(set, copy) != 0) {
    TEXTURE_Release(copy);
    return 1;
  }
  // The suffix goes before the last dot: set keys hold the set file's own
  // dot ahead of the picture's name.
  const char* dot = strrchr(source->name, '.');
  // Without a dot the stem is the whole name and the suffix simply goes at the end.
  size_t stem = dot != nullptr ? (size_t)(dot - source->name) : strlen(source->name);
  snprintf(copy->name, sizeof(copy->name), "%.*s%s%s", (int)stem, source->name, suffix, source->name + stem);
  return 0;
}

// The texture is changed in place, so everyone holding this slot sees it mirrored. To keep the
// original, add a copy first and flip that; a second flip restores the picture.
int TEXSET_FlipTexture(TextureSet* set, int32_t index) {
  if (set == nullptr || index < 0 || index >= set->count || g_BackEnd.TRAM_SetLoadBuffer == nullptr) return 1;
  TextureSlot* slot = set->list[index];
  TEXSET_SetOpSize(slot->width, slot->height);
  g_BackEnd.TRAM_SetLoadBuffer(slot->handle, 0, (void*)"FLIP", TEXSET_LoadBufferOp);
  g_BackEnd.TRAM_Load(slot->handle, 0);
  return 0;
}

int32_t TEXSET_LoadBufferOp(void* context, LoadBufferInfo* info) {
  const char* op = static_cast<const char*>(context);
  if (op == nullptr || info == nullptr || info->pixels == nullptr) return 0;
  const int32_t w = s_opWidth, h = s_opHeight;
  // A row of the buffer must hold at least w texels, or the copies below would run into the next
  // row.
  if (w < 1 || h < 1 || LoadBufferWidth(info) < w) return 1;
  // The pitch is in bytes, while pixels advances in 16-bit texels, hence the halving; the memcpy
  // sizes are in bytes again. Rows are stored without padding in s_saved, so its row step is w
  // instead.
  const size_t pitch = (size_t)info->pitch / 2;
  switch (op[0]) {
    case 'G':
      s_saved.assign((size_t)w * h, 0);
      for (int32_t y = 0; y < h; ++y) memcpy(&s_saved[(size_t)y * w], info->pixels + y * pitch, 2 * (size_t)w);
      s_savedWidth = w;
      s_savedHeight = h;
      return 0;
    case 'S':
      if (s_savedWidth != w || s_savedHeight != h) return 1;
      for (int32_t y = 0; y < h; ++y) memcpy(info->pixels + y * pitch, &s_saved[(size_t)y * w], 2 * (size_t)w);
      // The saved texels serve a single "SET"; another one is refused until a new "GET".
      s_saved.clear();
      s_savedWidth = s_savedHeight = 0;
      return 0;
    case 'F':
      for (int32_t y = 0; y < h; ++y) {
        uint16_t* row = info->pixels + y * pitch;
        // Stopping at half the width swaps each pair once. For w = 5 it swaps texels 0 and 4, then
        // 1 and 3, and leaves 2 in place; going the full width would undo the flip.
        for (int32_t x = 0; x < w / 2; ++x) {
          uint16_t t = row[x];
          row[x] = row[w - 1 - x];
          row[w - 1 - x] = t;
        }
      }
      return 0;
    default:
      return 0;
  }
}
