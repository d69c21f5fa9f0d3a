// Processor identification and the start-up of the foundation layer.
//
// System_Init runs before anything else of the game: it identifies the
// processor into g_CpuInfo (shown on the video preferences page), empties the
// file layer's search-directory list and fills the math library's sine and
// cosine tables. g_CpuInfo is filled once there and only read afterwards.
#pragma once
#include <cstdint>

#include "core/capi.h"

enum { CPU_NAME_CHARS = 64 };

struct CpuInfo {
  char name[CPU_NAME_CHARS];  // zero-terminated display name; empty until known
  int32_t hasMMX;             // 1 when the processor reports MMX, else 0
  int32_t has3DNow;           // 1 when the processor reports 3DNow!, else 0
};

extern CpuInfo g_CpuInfo;

// Fills g_CpuInfo from the processor's identification instruction. Without
// that instruction (or off x86) the name is "Unknown CPU" and both flags 0.
void CPU_Detect();

// The rules of CPU_Detect applied to given identification values: vendor is
// the zero-terminated 12-character string of leaf 0, versionEax and
// featureEdx come from leaf 1, maxExtendedLeaf from leaf 0x80000000 and
// extendedFeatureEdx from leaf 0x80000001 (read only when maxExtendedLeaf is
// above 0x80000000). An unknown vendor (or null) leaves info->name as it was;
// the flags are always set.
void CPU_FillInfo(CpuInfo* info, const char* vendor, uint32_t versionEax, uint32_t featureEdx,
                  uint32_t maxExtendedLeaf, uint32_t extendedFeatureEdx);

// CPU_Detect, FILE_ClearSearchDirs (its status returned when not 0), then
// Math_InitTrigTables; 0.
CAPI_RESULT System_Init();

// Passes the text to the debug trace unchanged (it is not a format); a null
// text is ignored.
void Debug_Forward(const char* text);
