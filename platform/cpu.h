// The processor's identification instruction, asked in one place. The game
// turns the values into a display name and its feature flags (core/cpu.h).
#pragma once
#include <cstdint>

struct CpuIdent {
  char vendor[13];              // the 12 characters of leaf 0, zero-terminated
  uint32_t versionEax;          // leaf 1 (0 when that leaf cannot be read)
  uint32_t featureEdx;          // leaf 1
  uint32_t maxExtendedLeaf;     // leaf 0x80000000
  uint32_t extendedFeatureEdx;  // leaf 0x80000001, read only when maxExtendedLeaf is above 0x80000000
};

// 1 with the processor's values in out; 0 (out zeroed) when the processor
// has no identification instruction or is not an x86.
int CpuId_Read(CpuIdent* out);
