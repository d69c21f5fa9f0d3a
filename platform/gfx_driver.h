// The graphics back-ends. The renderer's work is done by a back-end, a shared
// object named like "qp_kern_soft.dll" in the run directory, whose table of
// entry points the program binds by name. The gfx driver loads and unloads a
// back-end by file name and looks its entry points up; the real driver does
// so with the system's dynamic loader (dlopen, dlsym), which is used nowhere
// else.
//
// The null driver finds nothing: no back-end loads, so no entry point is
// ever found.
#pragma once

// A loaded back-end, opaque to its users.
struct GfxBackend;

struct GfxDriver {
  const char* name;
  // Loads the back-end of that file name: its handle, or null when it cannot
  // be loaded.
  GfxBackend* (*Load)(const char* fileName);
  // Unloads a back-end; a null handle is ignored.
  void (*Unload)(GfxBackend* backend);
  // The address of the named entry point, or null when the back-end (or a
  // null handle) has none of that name.
  void* (*FindEntry)(GfxBackend* backend, const char* entryName);
};

// The null driver: "null".
const GfxDriver* GfxDriver_Null();
// The dynamic loader's driver: "dl". An entry point is looked up by its
// name as given and, for a decorated name ("_GFX_Flip@0"), also with "$" in
// place of the "@" ("_GFX_Flip$0"): the ELF linkers read "name@0" as a
// versioned "name", so that is the spelling a library can carry. A file name without a folder names a
// file of the working directory (never the library search path); a file
// that is not a shared object, or whose own dependencies cannot be found,
// does not load.
const GfxDriver* GfxDriver_Dl();
