/*
 * Binds a graphics library at run time by filling g_BackEnd from one table of decorated names and
 * field addresses. GFX_LinkDll loads the library through the platform driver and walks kBindings
 * in order; GFX_UnlinkDll frees the library and empties the table. The BackEndTable functions read
 * the same rows, so names, offsets and count agree with what is bound. All of it works on the
 * single global table, so one library can be bound at a time.
 */
#include "engine/backend_table.h"

#include <cstring>

#include "platform/drivers.h"

// The binding rows point into this very object, so it is filled and cleared in place; a second
// BackEndTable could not be bound through them.
BackEndTable g_BackEnd = {};

namespace {

// One bound entry: its decorated name and the table field it fills.
struct Binding {
  const char* name;
  // Untyped because each entry has its own function pointer type; GFX_LinkDll writes it by bytes
  // and not through a cast pointer.
  void* field;
};

// The binding order of the interface.
const Binding kBindings[] = {
    {"_GFX_InitDevice@8", &g_BackEnd.GFX_InitDevice},
    {"_GFX_ExitDevice@0", &g_BackEnd.GFX_ExitDevice},
    {"_GFX_ChangeDevice@4", &g_BackEnd.GFX_ChangeDevice},
    {"_GFX_GetNumberOfDisplayDevices@4", &g_BackEnd.GFX_GetNumberOfDisplayDevices},
    {"_GFX_GetDisplayDeviceInfo@8", &g_BackEnd.GFX_GetDisplayDeviceInfo},
    {"_GFX_SetPickedDisplayMode@8", &g_BackEnd.GFX_SetPickedDisplayMode},
    {"_GFX_GetPickedDisplayMode@8", &g_BackEnd.GFX_GetPickedDisplayMode},
    {"_GFX_GetNumberOfDisplayModes@8", &g_BackEnd.GFX_GetNumberOfDisplayModes},
    {"_GFX_GetDisplayModeInfo@16", &g_BackEnd.GFX_GetDisplayModeInfo},
    {"_GFX_QueryDisplayMode@12", &g_BackEnd.GFX_QueryDisplayMode},
    {"_GFX_SetMode@8", &g_BackEnd.GFX_SetMode},
    {"_GFX_RestoreMode@0", &g_BackEnd.GFX_RestoreMode},
    {"_GFX_GetPixelFormat@4", &g_BackEnd.GFX_GetPixelFormat},
    {"_GFX_GetBackBufPixelFormat@4", &g_BackEnd.GFX_GetBackBufPixelFormat},
    {"_GFX_Flip@0", &g_BackEnd.GFX_Flip},
    {"_GFX_GetLastErrorString@4", &g_BackEnd.GFX_GetLastErrorString},
    {"_GFX_QueryDeviceInfo@4", &g_BackEnd.GFX_QueryDeviceInfo},
    {"_GFX_ActivateGraphics@4", &g_BackEnd.GFX_ActivateGraphics},
    {"_GFX_CopyBackBuffer@0", &g_BackEnd.GFX_CopyBackBuffer},
    {"_GFX_BlitCopiedBuffer@0", &g_BackEnd.GFX_BlitCopiedBuffer},
    {"_GFX_BlitToBackBuffer@20", &g_BackEnd.GFX_BlitToBackBuffer},
    {"_MOVIE_Play@8", &g_BackEnd.MOVIE_Play},
    {"_MOVIE_Stop@0", &g_BackEnd.MOVIE_Stop},
    {"_MOVIE_IsPlaying@4", &g_BackEnd.MOVIE_IsPlaying},
    {"_RAST_Init@0", &g_BackEnd.RAST_Init},
    {"_RAST_Exit@0", &g_BackEnd.RAST_Exit},
    {"_RAST_BeginScene@0", &g_BackEnd.RAST_BeginScene},
    {"_RAST_EndScene@0", &g_BackEnd.RAST_EndScene},
    {"_RAST_DrawLine@8", &g_BackEnd.RAST_DrawLine},
    {"_RAST_DrawLineStrip@12", &g_BackEnd.RAST_DrawLineStrip},
    {"_RAST_DrawTriangle@12", &g_BackEnd.RAST_DrawTriangle},
    {"_RAST_DrawTriangles@12", &g_BackEnd.RAST_DrawTriangles},
    {"_RAST_DrawQuad@12", &g_BackEnd.RAST_DrawQuad},
    {"_RAST_DrawPolygon@12", &g_BackEnd.RAST_DrawPolygon},
    {"_RAST_GetRenderTargetDesc@0", &g_BackEnd.RAST_GetRenderTargetDesc},
    {"_RAST_EnableZNormalMode@0", &g_BackEnd.RAST_EnableZNormalMode},
    {"_RAST_EnableZFillMode@0", &g_BackEnd.RAST_EnableZFillMode},
    {"_RAST_DisableZBuffer@0", &g_BackEnd.RAST_DisableZBuffer},
    {"_RAST_EnableAlpha@16", &g_BackEnd.RAST_EnableAlpha},
    {"_RAST_DisableAlpha@0", &g_BackEnd.RAST_DisableAlpha},
    {"_RAST_SetCullCCW@0", &g_BackEnd.RAST_SetCullCCW},
    {"_RAST_SetCullCW@0", &g_BackEnd.RAST_SetCullCW},
    {"_RAST_DrawingGround@4", &g_BackEnd.RAST_DrawingGround},
    {"_TRAM_Init@0", &g_BackEnd.TRAM_Init},
    {"_TRAM_Exit@0", &g_BackEnd.TRAM_Exit},
    {"_TRAM_Create@24", &g_BackEnd.TRAM_Create},
    {"_TRAM_Destroy@4", &g_BackEnd.TRAM_Destroy},
    {"_TRAM_Load@8", &g_BackEnd.TRAM_Load},
    {"_TRAM_CreateLoadBuffer@8", &g_BackEnd.TRAM_CreateLoadBuffer},
    {"_TRAM_DestroyLoadBuffer@8", &g_BackEnd.TRAM_DestroyLoadBuffer},
    {"_TRAM_SetLoadBuffer@16", &g_BackEnd.TRAM_SetLoadBuffer},
    {"_TRAM_SetLoadBuffer_FromImage@12", &g_BackEnd.TRAM_SetLoadBuffer_FromImage},
    {"_TRAM_SetLoadBuffer_FromPartOfImage@16", &g_BackEnd.TRAM_SetLoadBuffer_FromPartOfImage},
};
const int kBindingCount = (int)(sizeof(kBindings) / sizeof(kBindings[0]));
// Adding an export means changing the interface struct, the count and this list together; a list
// of another length stops the build here.
static_assert(sizeof(kBindings) / sizeof(kBindings[0]) == BACKEND_BOUND_COUNT, "every bound export has a row");
// Every entry is a function pointer of one size, so a looked-up address is
// stored by copying its bytes into the field.
static_assert(sizeof(BackEndTable) == sizeof(void*) * (1 + BACKEND_BOUND_COUNT), "the table is the module and the entries");

// The driver that loaded the library unloads it, whatever is chosen since.
const GfxDriver* s_loader = nullptr;

}  // namespace

// A library that is still bound must be unlinked before this call, because the module and the
// driver kept for it are overwritten here.
int GFX_LinkDll(const char* fileName) {
  const GfxDriver* driver = Drivers_Get()->gfx;
  // Remembered before the load, so that GFX_UnlinkDll can also free a library whose binding
  // stopped half way.
  s_loader = driver;
  g_BackEnd.module = driver->Load(fileName);
  if (g_BackEnd.module == nullptr) return 1;
  for (const Binding& b : kBindings) {
    void* entry = driver->FindEntry(g_BackEnd.module, b.name);
    // Returning here keeps the module set on purpose: the caller has to call GFX_UnlinkDll after a
    // failure too, or the library stays loaded.
    if (entry == nullptr) return 1;
    memcpy(b.field, &entry, sizeof(entry));
  }
  return 0;
}

void GFX_UnlinkDll() {
  // Unloading needs both the module and its driver, so a call with nothing loaded only clears the
  // table.
  if (g_BackEnd.module != nullptr && s_loader != nullptr) s_loader->Unload(g_BackEnd.module);
  // Clearing the whole table drops the entry pointers along with the module; left in place, they
  // would point into code that is no longer loaded.
  g_BackEnd = BackEndTable{};
}

int BackEndTable_EntryCount() { return kBindingCount; }

int BackEndTable_EntryOffset(int index) {
  // The entry at the very start of the table also has offset 0, so the result alone does not tell
  // a bad index; compare the index with BackEndTable_EntryCount.
  if (index < 0 || index >= kBindingCount) return 0;
  // The distance is measured inside g_BackEnd but holds for any BackEndTable, since the layout is
  // the same.
  return (int)(reinterpret_cast<const char*>(kBindings[index].field) - reinterpret_cast<const char*>(&g_BackEnd));
}

const char* BackEndTable_EntryName(int index) {
  return index >= 0 && index < kBindingCount ? kBindings[index].name : nullptr;
}
