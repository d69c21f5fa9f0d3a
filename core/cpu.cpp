/*
 * Identifies the processor and runs the start-up steps. CPU_Detect reads the raw identification
 * values and passes them to CPU_FillInfo, which sets the feature flags and picks a display name by
 * vendor, family and model; the result is kept in g_CpuInfo. System_Init runs detection first,
 * then the file layer's reset and the trig tables.
 */
#include "core/cpu.h"

#include <cstdio>
#include <cstring>

#include "core/file.h"
#include "core/mathlib.h"
#include "platform/cpu.h"
#include "platform/debug.h"

CpuInfo g_CpuInfo;

namespace {

enum CpuVendor { VENDOR_OTHER, VENDOR_INTEL, VENDOR_AMD, VENDOR_IDT, VENDOR_CYRIX };

CpuVendor VendorOf(const char* vendor) {
  if (vendor == nullptr) return VENDOR_OTHER;
  if (std::strcmp(vendor, "GenuineIntel") == 0) return VENDOR_INTEL;
  if (std::strcmp(vendor, "AuthenticAMD") == 0) return VENDOR_AMD;
  if (std::strcmp(vendor, "CentaurHauls") == 0) return VENDOR_IDT;
  if (std::strcmp(vendor, "CyrixInstead") == 0) return VENDOR_CYRIX;
  return VENDOR_OTHER;
}

// snprintf cuts a name that is too long for the buffer and still terminates it.
void SetName(CpuInfo* info, const char* name) {
  std::snprintf(info->name, sizeof info->name, "%s", name);
}

void NameIntel(CpuInfo* info, int f, int m) {
  if (f == 5) {
    SetName(info, "Pentium CPU");
  } else if (f == 6) {
    SetName(info, m == 1 ? "Pentium Pro" : "Pentium II");
  } else if (f >= 7) {
    // CPU_FillInfo passes a 4-bit family, so the number printed here is 7 to 15.
    std::snprintf(info->name, sizeof info->name, "Intel P%d CPU", f);
  } else {
    SetName(info, "Unknown Intel");
  }
}

void NameAmd(CpuInfo* info, int f, int m) {
  const char* name = "Unknown AMD";
  if (f == 5) {
    if (m < 4) name = "AMD K5";
    else if (m == 6 || m == 7) name = "AMD K6";
    else if (m == 8) name = "AMD K6-2";
    else if (m == 9) name = "AMD K6-III";
  }
  SetName(info, name);
}

void NameCyrix(CpuInfo* info, int f, int m) {
  if (f < 4 || f > 6) return;  // other families keep the name they had
  const char* name = "Unknown Cyrix";
  if (f == 5 && m == 2) name = "Cyrix 6x86(L)";
  else if ((f == 5 || f == 4) && m == 4) name = "Cyrix MediaGX";
  else if (f == 6 && m == 0) name = "Cyrix 6x86MX";
  SetName(info, name);
}

void NameIdt(CpuInfo* info, int f, int m) {
  const char* name = "Unkknown IDT";
  if (f == 5 && m == 4) name = "IDT WinChip";
  else if (f == 5 && m == 8) name = "IDT WinChip 2";
  SetName(info, name);
}

void SetUnknown(CpuInfo* info) {
  SetName(info, "Unknown CPU");
  info->hasMMX = 0;
  info->has3DNow = 0;
}

}  // namespace

void CPU_FillInfo(CpuInfo* info, const char* vendor, uint32_t versionEax, uint32_t featureEdx,
                  uint32_t maxExtendedLeaf, uint32_t extendedFeatureEdx) {
  if (info == nullptr) return;
  info->hasMMX = (featureEdx >> 23) & 1u;
  info->has3DNow = (maxExtendedLeaf > 0x80000000u && (extendedFeatureEdx >> 31) != 0) ? 1 : 0;
  // Family is bits 8 to 11 and model bits 4 to 7, without the extended fields: 0x58C gives family
  // 5 and model 8.
  int f = static_cast<int>((versionEax >> 8) & 0xFu);
  int m = static_cast<int>((versionEax >> 4) & 0xFu);
  switch (VendorOf(vendor)) {
    case VENDOR_INTEL: NameIntel(info, f, m); break;
    case VENDOR_AMD: NameAmd(info, f, m); break;
    case VENDOR_CYRIX: NameCyrix(info, f, m); break;
    case VENDOR_IDT: NameIdt(info, f, m); break;
    // No name is written here; g_CpuInfo starts zeroed, so its name stays an empty string if this
    // is the first detection.
    case VENDOR_OTHER: break;
  }
}

void CPU_Detect() {
  CpuIdent id;
  if (!CpuId_Read(&id)) {
    SetUnknown(&g_CpuInfo);
    return;
  }
  CPU_FillInfo(&g_CpuInfo, id.vendor, id.versionEax, id.featureEdx, id.maxExtendedLeaf, id.extendedFeatureEdx);
}

CAPI_RESULT System_Init() {
  CPU_Detect();
  CAPI_RESULT status = FILE_ClearSearchDirs();
  // A failure returns before the trig tables are filled, though g_CpuInfo is already set.
  if (status != CAPI_RESULT_OK) return status;
  Math_InitTrigTables();
  return CAPI_RESULT_OK;
}

void Debug_Forward(const char* text) {
  if (text == nullptr) return;
  // Passing the text as an argument keeps a % in it from being read as a conversion.
  Debug_Print("%s", text);
}
