#include <dlfcn.h>

#include <cstdio>
#include <cstring>

#include "platform/gfx_driver.h"

// The loader's handle is the back-end itself: GfxBackend is never defined,
// only converted to and from the pointer dlopen answers.

namespace {

GfxBackend* DlLoad(const char* fileName) {
  if (fileName == nullptr || fileName[0] == '\0') return nullptr;
  // A bare name would send dlopen through the library search path; a back-end
  // is a file of the working directory, so it is named as one.
  char path[4096];
  const char* name = fileName;
  bool bare = true;
  for (const char* p = fileName; *p != '\0'; ++p)
    if (*p == '/') bare = false;
  if (bare) {
    int n = snprintf(path, sizeof(path), "./%s", fileName);
    if (n < 0 || n >= (int)sizeof(path)) return nullptr;
    name = path;
  }
  dlerror();
  return static_cast<GfxBackend*>(dlopen(name, RTLD_NOW | RTLD_LOCAL));
}

void DlUnload(GfxBackend* backend) {
  if (backend != nullptr) dlclose(backend);
}

void* DlFindEntry(GfxBackend* backend, const char* entryName) {
  if (backend == nullptr || entryName == nullptr) return nullptr;
  if (void* entry = dlsym(backend, entryName)) return entry;
  // The linkers take "name@4" for a versioned "name", so a library can only
  // carry a decorated name with "$" in place of the "@".
  char spelled[256];
  if (snprintf(spelled, sizeof(spelled), "%s", entryName) >= (int)sizeof(spelled)) return nullptr;
  char* at = strchr(spelled, '@');
  if (at == nullptr) return nullptr;
  *at = '$';
  return dlsym(backend, spelled);
}

const GfxDriver kDl = {"dl", DlLoad, DlUnload, DlFindEntry};

}  // namespace

const GfxDriver* GfxDriver_Dl() { return &kDl; }
