/*
 * Fills a zeroed record leaf by leaf from the CPUID instruction, so a leaf that cannot be read
 * leaves its fields 0.
 */
#include "platform/cpu.h"

#include <cstring>

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

int CpuId_Read(CpuIdent* out) {
  if (out == nullptr) return 0;
  std::memset(out, 0, sizeof *out);
#if defined(__i386__) || defined(__x86_64__)
  unsigned int a = 0, b = 0, c = 0, d = 0;
  // __get_cpuid_max answers 0 when the identification instruction is missing.
  if (__get_cpuid_max(0, nullptr) < 1 || !__get_cpuid(0, &a, &b, &c, &d)) return 0;
  // Leaf 0 spells the vendor in the register order EBX, EDX, ECX, not alphabetically.
  std::memcpy(out->vendor + 0, &b, 4);
  std::memcpy(out->vendor + 4, &d, 4);
  std::memcpy(out->vendor + 8, &c, 4);
  out->vendor[12] = '\0';
  if (__get_cpuid(1, &a, &b, &c, &d)) {
    out->versionEax = a;
    out->featureEdx = d;
  }
  out->maxExtendedLeaf = __get_cpuid_max(0x80000000u, nullptr);
  // Strictly above, because a maximum of exactly 0x80000000 means leaf 0x80000001 is absent.
  if (out->maxExtendedLeaf > 0x80000000u && __get_cpuid(0x80000001u, &a, &b, &c, &d)) out->extendedFeatureEdx = d;
  return 1;
#else
  return 0;
#endif
}
