// Reading the rookie generator's model tables and name lists, and drawing a
// name by weight.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/capi.h"
#include "core/file.h"
#include "core/load_error.h"
#include "core/random.h"
#include "league/rookie_internal.h"
#include "platform/debug.h"
#include "platform/path.h"

NameList g_RookieFirstNames = {0, nullptr, 0};
NameList g_RookieLastNames = {0, nullptr, 0};

namespace {

// The model files are read from the current directory in text mode.
FILE* OpenModelFile(const char* name) {
  char path[FILE_JOINED_PATH_CHARS];
  if (!Path_Resolve(name, path, sizeof path) || path[0] == '\0') return nullptr;
  return std::fopen(path, "r");
}

int ReadRow(FILE* f, int columns, RookieModelRow* row) {
  float* v = row->v;
  if (columns == ROOKIE_MODEL_COLUMNS) {
    return std::fscanf(f, "%f, %f, %f, %f, %f, %f, %f, %f, %f, %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                       &v[7], &v[8], &v[9]) == ROOKIE_MODEL_COLUMNS;
  }
  // A pitcher line carries no fixed term: its eighth number is the key rate.
  return std::fscanf(f, "%f, %f, %f, %f, %f, %f, %f, %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[9]) == 8;
}

// Reads one whitespace-delimited word, keeping its first 15 characters and
// passing over the rest of it: 1, or 0 at the end of the file.
int ReadNameWord(FILE* f, char* name) {
  name[0] = '\0';
  int c = std::fgetc(f);
  while (c != EOF && std::isspace(c)) c = std::fgetc(f);
  if (c == EOF) return 0;
  int length = 0;
  while (c != EOF && !std::isspace(c)) {
    if (length < ROOKIE_NAME_CHARS - 1) name[length++] = static_cast<char>(c);
    c = std::fgetc(f);
  }
  name[length] = '\0';
  if (c != EOF) std::ungetc(c, f);
  return 1;
}

}  // namespace

void Rookie_SkipLine(FILE* f) {
  if (f == nullptr) return;
  for (int i = 0; i < ROOKIE_SKIP_LIMIT; ++i) {
    int c = std::fgetc(f);
    if (c == EOF || c == '\n') return;
  }
  Debug_Print("SkipLine hit count limit\n");
}

int Rookie_ReadModelFile(const char* name, int columns, RookieModelRow** out) {
  if (out == nullptr) return 0;
  *out = nullptr;
  FILE* f = OpenModelFile(name);
  if (f == nullptr) {
    // Both readers have always written the position-player reader's name.
    Debug_Print("Can't open file in Rookie_ReadModelHitters\n");
    LoadError_Set(name, "the rookie model file is missing or cannot be opened");
    return 0;
  }
  int count = 0;
  if (std::fscanf(f, "%d", &count) != 1 || count <= 0) {
    std::fclose(f);
    LoadError_Set(name, "the file does not begin with its row count");
    return 0;
  }
  if (count > ROOKIE_MAX_MODEL_ROWS) {
    Debug_Print("%s announces %d rows, more than %d\n", name, count, ROOKIE_MAX_MODEL_ROWS);
    LoadError_Set(name, "the file announces %d rows, more than %d", count, ROOKIE_MAX_MODEL_ROWS);
    std::fclose(f);
    return 0;
  }
  Rookie_SkipLine(f);
  void* block = nullptr;
  if (Mem_Alloc(static_cast<size_t>(count) * sizeof(RookieModelRow), &block) != CAPI_RESULT_OK) {
    std::fclose(f);
    return 0;
  }
  RookieModelRow* rows = static_cast<RookieModelRow*>(block);
  int read = 0;
  while (read < count) {
    RookieModelRow row;
    std::memset(&row, 0, sizeof row);
    // A short file or a broken line ends the table: rows never read are
    // never drawn from.
    if (!ReadRow(f, columns, &row)) break;
    rows[read++] = row;
    Rookie_SkipLine(f);
  }
  std::fclose(f);
  if (read == 0) {
    Mem_Free(rows);
    LoadError_Set(name, "the file holds no model row");
    return 0;
  }
  *out = rows;
  return read;
}

int Rookie_ReadModelHitters(RookieModelRow** out) {
  return Rookie_ReadModelFile(ROOKIE_BATTER_MODEL_FILE, ROOKIE_MODEL_COLUMNS, out);
}

int Rookie_ReadModelPitchers(RookieModelRow** out) { return Rookie_ReadModelFile(ROOKIE_PITCHER_MODEL_FILE, 8, out); }

void Rookie_FreeNameList(NameList* list) {
  if (list == nullptr) return;
  Mem_Free(list->entries);
  list->entries = nullptr;
  list->count = 0;
  list->total = 0;
}

int Rookie_ReadNameList(FILE* f, NameList* list) {
  Rookie_FreeNameList(list);
  int count = 0;
  if (std::fscanf(f, "%d", &count) != 1) return 0;
  Rookie_SkipLine(f);
  if (count <= 0) return 1;
  if (count > ROOKIE_MAX_NAMES) {
    Debug_Print("The names file announces %d names, more than %d\n", count, ROOKIE_MAX_NAMES);
    return 0;
  }
  void* block = nullptr;
  if (Mem_Alloc(static_cast<size_t>(count) * sizeof(RookieNameEntry), &block) != CAPI_RESULT_OK) return 0;
  list->entries = static_cast<RookieNameEntry*>(block);
  for (int i = 0; i < count; ++i) {
    RookieNameEntry entry;
    std::memset(&entry, 0, sizeof entry);
    int weight = 0;
    if (!ReadNameWord(f, entry.name) || std::fscanf(f, "%d", &weight) != 1) return 0;
    // A negative weight would make the draw walk past every entry.
    entry.weight = weight > 0 ? weight : 0;
    list->entries[list->count++] = entry;
    list->total += entry.weight;
    Rookie_SkipLine(f);
  }
  return 1;
}

void Rookie_FreeNames() {
  Rookie_FreeNameList(&g_RookieFirstNames);
  Rookie_FreeNameList(&g_RookieLastNames);
}

void Rookie_ReadNames() {
  Rookie_FreeNames();
  FILE* f = nullptr;
  if (FILE_Open(ROOKIE_NAMES_FILE, &f) != CAPI_RESULT_OK || f == nullptr) {
    LoadError_Set(ROOKIE_NAMES_FILE, "the rookie name file is missing or cannot be opened");
    return;
  }
  if (!Rookie_ReadNameList(f, &g_RookieFirstNames) || !Rookie_ReadNameList(f, &g_RookieLastNames))
    LoadError_Set(ROOKIE_NAMES_FILE, "the name lists cannot be read (a count or a name and its weight missing)");
  FILE_Close(f);
}

int Rookie_CheckFiles() {
  RookieModelRow* rows = nullptr;
  int sound = Rookie_ReadModelHitters(&rows) > 0;
  Mem_Free(rows);
  rows = nullptr;
  sound = Rookie_ReadModelPitchers(&rows) > 0 && sound;
  Mem_Free(rows);
  const int errorBefore = LoadError_IsSet();
  Rookie_ReadNames();
  sound = sound && !(LoadError_IsSet() && !errorBefore);
  Rookie_FreeNames();
  return sound ? 1 : 0;
}

void Rookie_DrawName(const NameList* list, char* name) {
  if (list == nullptr || name == nullptr || list->count <= 0 || list->entries == nullptr) return;
  // With no weight at all there is nothing to draw by; the draw would fall
  // below every entry.
  if (list->total <= 0) return;
  double u = Random_Uniform(RANDOM_GAME);
  int64_t r = static_cast<int64_t>(std::trunc(u * (static_cast<double>(list->total) - 0.00001)));
  for (int i = 0; i < list->count; ++i) {
    const RookieNameEntry* e = &list->entries[i];
    if (r < e->weight) {
      std::memcpy(name, e->name, ROOKIE_NAME_CHARS);
      name[ROOKIE_NAME_CHARS - 1] = '\0';
      return;
    }
    r -= e->weight;
  }
}
