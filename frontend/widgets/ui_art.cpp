/*
 * Loads pictures by id into a cache that remembers failures too, and writes a problem to standard
 * error once per name until Ui_ReleaseArt empties both records.
 */
#include "frontend/widgets/ui_art.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>

namespace {
std::map<int, Bitmap*> g_bitmaps;  // null for one that failed
std::set<std::string> g_reported;
int g_reports = 0;
}  // namespace

int Ui_ReportOnce(const char* what, const char* why, const char* consequence) {
  const std::string key = what != nullptr ? what : "";
  if (!g_reported.insert(key).second) return 0;
  std::fprintf(stderr, "%s: %s; %s\n", key.c_str(), why != nullptr ? why : "damaged",
               consequence != nullptr ? consequence : "left out");
  g_reports++;
  return 1;
}

int Ui_ReportCount() { return g_reports; }

const Bitmap* Ui_GetBitmap(int id) {
  if (id <= 0) return nullptr;
  auto found = g_bitmaps.find(id);
  if (found != g_bitmaps.end()) return found->second;
  char name[48];
  std::snprintf(name, sizeof name, "Art/Frontend/%d.bmp", id);
  Bitmap* bitmap = new Bitmap;
  const int error = Bitmap_Load(name, bitmap);
  if (error != BITMAP_OK) {
    delete bitmap;
    bitmap = nullptr;
    Ui_ReportOnce(name, Bitmap_ErrorText(error), "the screen is shown without it");
  }
  // A null is stored as well, so a picture that failed is not read from disk again at the next
  // paint.
  g_bitmaps[id] = bitmap;
  return bitmap;
}

// Pointers that Ui_GetBitmap gave out are dangling after this, so no painter may keep one across
// it.
void Ui_ReleaseArt() {
  for (auto& entry : g_bitmaps) delete entry.second;
  g_bitmaps.clear();
  g_reported.clear();
  g_reports = 0;
}
