#include "engine/model_texture.h"

#include <cstring>

#include "core/file.h"
#include "core/load_error.h"

// The stand-in's slot: the TramHandle first, as every slot begins.
struct StandInSlot {
  TramHandle handle;
  int32_t refs;
  char key[TEXLIST_KEY_CHARS];
};

namespace {

StandInSlot s_slots[TRAM_SLOTS];

// A key already in use gains a reference and returns the same slot, so every successful load needs
// its own release. The same pass remembers the first free entry, which is used only when no key
// matches.
CAPI_RESULT StandIn_Load(const char* key, FILE*, int, TextureSlot** out) {
  int free = -1;
  for (int i = 0; i < TRAM_SLOTS; ++i) {
    // A released slot keeps its old key, so the reference count has to be tested along with the
    // text.
    if (s_slots[i].refs > 0 && std::strcmp(s_slots[i].key, key) == 0) {
      ++s_slots[i].refs;
      *out = reinterpret_cast<TextureSlot*>(&s_slots[i]);
      return CAPI_RESULT_OK;
    }
    if (free < 0 && s_slots[i].refs == 0) free = i;
  }
  if (free < 0) return CAPI_RESULT_GENERAL;
  StandInSlot* slot = &s_slots[free];
  slot->handle = free;
  slot->refs = 1;
  std::snprintf(slot->key, sizeof slot->key, "%s", key);
  *out = reinterpret_cast<TextureSlot*>(slot);
  return CAPI_RESULT_OK;
}

void StandIn_Release(TextureSlot* slot) {
  StandInSlot* s = reinterpret_cast<StandInSlot*>(slot);
  if (s->refs > 0) --s->refs;
}

const TextureLoaderOps kStandIn = {
    .load = StandIn_Load,
    .release = StandIn_Release,
};
const TextureLoaderOps* s_loader = &kStandIn;

// fileName with its last three characters replaced by "tex".
bool CompanionName(const char* fileName, char* out, size_t size) {
  size_t n = std::strlen(fileName);
  // A name of size - 1 characters still fits, because the new ending has the same length: "a.std"
  // becomes "a.tex".
  if (n < 3 || n >= size) return false;
  std::memcpy(out, fileName, n - 3);
  std::memcpy(out + n - 3, "tex", 4);
  return true;
}

}  // namespace

void TexList_FailEmpty(const char* fileName) {
  char name[FILE_JOINED_PATH_CHARS];
  if (fileName == nullptr || !CompanionName(fileName, name, sizeof name)) return;
  LoadError_Set(name, "the list holds no texture, but the model's polygons are textured (an empty or zero-filled "
                      "list)");
}

void TexList_InstallLoader(const TextureLoaderOps* ops) { s_loader = ops != nullptr ? ops : &kStandIn; }

TramHandle TexList_Handle(const TextureSlot* slot) {
  if (slot == nullptr) return TRAM_NONE;
  TramHandle handle;
  // Copying the leading bytes works for every loader's slot type without its definition, provided
  // the handle comes first.
  std::memcpy(&handle, slot, sizeof handle);
  return handle;
}

void TexList_Free(TextureSlot** list, int32_t count) {
  if (list == nullptr) return;
  for (int32_t i = 0; i < count; ++i)
    if (list[i] != nullptr) s_loader->release(list[i]);
  Mem_Free(list);
}

CAPI_RESULT TexList_Read(const char* fileName, const char* keyPrefix, int loadOption,
                         TextureSlot*** list, int32_t* count) {
  char name[FILE_JOINED_PATH_CHARS];
  if (fileName == nullptr || !CompanionName(fileName, name, sizeof name)) return CAPI_RESULT_GENERAL;
  FILE* file = nullptr;
  if (FILE_Open(name, &file) != 0) {
    LoadError_Set(name, "the model's texture list is missing or cannot be opened");
    return CAPI_RESULT_GENERAL;
  }
  int32_t header[2];
  if (FILE_Read(file, sizeof header, header) != 0 || header[1] < 0 || header[1] > TEXLIST_MAX_COUNT) {
    LoadError_Set(name, "the texture count is missing or outside 0 to %d", TEXLIST_MAX_COUNT);
    FILE_Close(file);
    return CAPI_RESULT_GENERAL;
  }
  // A count of 0 is valid: nothing is allocated, and the caller receives a null list with status
  // 0.
  int32_t n = header[1];
  char (*names)[TEXLIST_NAME_CHARS] = nullptr;
  TextureSlot** slots = nullptr;
  CAPI_RESULT status = CAPI_RESULT_OK;
  if (n > 0) {
    if (Mem_Alloc(sizeof(*names) * n, reinterpret_cast<void**>(&names)) != 0 ||
        Mem_Alloc(sizeof(TextureSlot*) * n, reinterpret_cast<void**>(&slots)) != 0 ||
        FILE_Read(file, sizeof(*names) * n, names) != 0)
      status = CAPI_RESULT_GENERAL;
  }
  int32_t loaded = 0;
  for (; status == CAPI_RESULT_OK && loaded < n; ++loaded) {
    char key[TEXLIST_KEY_CHARS];
    // A name that fills its whole field has no terminator, so its last character is given up for
    // one.
    names[loaded][TEXLIST_NAME_CHARS - 1] = '\0';
    std::snprintf(key, sizeof key, "%s%s", keyPrefix != nullptr ? keyPrefix : "", names[loaded]);
    status = s_loader->load(key, file, loadOption, &slots[loaded]);
    // Leaving the loop here skips the increment, so loaded counts just the slots that hold a
    // reference and the cleanup below releases exactly those.
    if (status != CAPI_RESULT_OK) {
      LoadError_Set(name, "texture %d (\"%s\") cannot be read", static_cast<int>(loaded), names[loaded]);
      break;
    }
  }
  if (status != CAPI_RESULT_OK && loaded == 0 && n > 0) LoadError_Set(name, "the texture names are cut short");
  // The file can close only after the loop, since the loader is handed this same open file for
  // each image.
  FILE_Close(file);
  Mem_Free(names);
  if (status != CAPI_RESULT_OK) {
    TexList_Free(slots, loaded);
    return status;
  }
  *list = slots;
  *count = n;
  return CAPI_RESULT_OK;
}

int TexList_StandInLiveCount() {
  int live = 0;
  for (const StandInSlot& s : s_slots) live += s.refs > 0;
  return live;
}
