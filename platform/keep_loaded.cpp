// Sanitizer builds only: the leak checker names a leak by the library that
// made it, and it can only do that, and only see the library's own roots,
// while that library is loaded. The libraries SDL and Mesa open and close
// (the GL driver, glvnd, the X11 extensions) therefore stay loaded for the
// life of the process; the graphics back-ends ("qp_kern_*") unload as usual,
// so each load starts one afresh. The program's behaviour is unchanged: no
// library is unloaded and loaded again in a way it could tell.
#if defined(VRNL_KEEP_LIBRARIES_LOADED)
#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace {
bool IsBackEnd(const char* name) { return name != nullptr && std::strstr(name, "qp_kern_") != nullptr; }

// Marks a loaded library never to be unloaded, so a back-end's unload does
// not take the libraries it pulled in (FFmpeg, the GL dispatch) with it.
int Pin(dl_phdr_info* info, size_t, void*) {
  const char* name = info->dlpi_name;
  if (name != nullptr && name[0] != '\0' && !IsBackEnd(name)) dlopen(name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}
}  // namespace

extern "C" int dlclose(void* handle) {
  static auto real = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_NEXT, "dlclose"));
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map != nullptr && IsBackEnd(map->l_name)) {
    dl_iterate_phdr(Pin, nullptr);
    return real(handle);
  }
  return 0;
}
#endif
