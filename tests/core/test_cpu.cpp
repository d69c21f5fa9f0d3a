/*
 * Checks how processor identification values become a name and two instruction-set flags. Most
 * tests hand CPU_FillInfo made-up register values, so their results do not depend on the machine;
 * CPU_Detect then runs on the real processor, where only looser facts can be checked. The last two
 * tests cover what System_Init resets and how debug text reaches its sink.
 */
#include "core/cpu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/mathlib.h"
#include "platform/debug.h"

namespace {

// MMX is reported in EDX of CPUID leaf 1, 3DNow! in EDX of extended leaf 0x80000001.
const uint32_t kMMX = 1u << 23;
const uint32_t k3DNow = 1u << 31;
const uint32_t kNoExtended = 0x80000000u;  // largest extended leaf: none beyond it
const uint32_t kExtended = 0x80000008u;

// Packs a CPUID signature: stepping in bits 0-3, model in 4-7, family in 8-11, so family 6 model 3
// gives 0x633. Nothing is masked, so a value above 15 would spill into the next field.
uint32_t Version(int family, int model) {
  return (uint32_t(family) << 8) | (uint32_t(model) << 4) | 0x3u;  // stepping 3
}

struct NameCase {
  const char* vendor;
  int family, model;
  const char* name;
};

TEST(CpuTest, NamesByVendorFamilyAndModel) {
  // The AMD family 5 rows stand on both sides of each change of name: models 3 and 4, 5 and 6, 7
  // and 8, 9 and 10.
  const NameCase cases[] = {
      {"GenuineIntel", 5, 2, "Pentium CPU"},
      {"GenuineIntel", 6, 1, "Pentium Pro"},
      {"GenuineIntel", 6, 3, "Pentium II"},
      {"GenuineIntel", 6, 0, "Pentium II"},
      {"GenuineIntel", 7, 0, "Intel P7 CPU"},
      {"GenuineIntel", 15, 2, "Intel P15 CPU"},
      {"GenuineIntel", 4, 8, "Unknown Intel"},
      {"AuthenticAMD", 5, 0, "AMD K5"},
      {"AuthenticAMD", 5, 3, "AMD K5"},
      {"AuthenticAMD", 5, 4, "Unknown AMD"},
      {"AuthenticAMD", 5, 5, "Unknown AMD"},
      {"AuthenticAMD", 5, 6, "AMD K6"},
      {"AuthenticAMD", 5, 7, "AMD K6"},
      {"AuthenticAMD", 5, 8, "AMD K6-2"},
      {"AuthenticAMD", 5, 9, "AMD K6-III"},
      {"AuthenticAMD", 5, 10, "Unknown AMD"},
      {"AuthenticAMD", 6, 1, "Unknown AMD"},
      {"AuthenticAMD", 15, 8, "Unknown AMD"},
      {"CyrixInstead", 5, 2, "Cyrix 6x86(L)"},
      {"CyrixInstead", 5, 4, "Cyrix MediaGX"},
      {"CyrixInstead", 4, 4, "Cyrix MediaGX"},
      {"CyrixInstead", 6, 0, "Cyrix 6x86MX"},
      {"CyrixInstead", 4, 2, "Unknown Cyrix"},
      {"CyrixInstead", 5, 0, "Unknown Cyrix"},
      {"CyrixInstead", 6, 4, "Unknown Cyrix"},
      {"CentaurHauls", 5, 4, "IDT WinChip"},
      {"CentaurHauls", 5, 8, "IDT WinChip 2"},
      {"CentaurHauls", 5, 9, "Unkknown IDT"},
      {"CentaurHauls", 6, 4, "Unkknown IDT"},
  };
  for (const NameCase& c : cases) {
    CpuInfo info = {"previous", 0, 0};
    CPU_FillInfo(&info, c.vendor, Version(c.family, c.model), 0, kNoExtended, 0);
    EXPECT_STREQ(info.name, c.name) << c.vendor << " family " << c.family << " model " << c.model;
  }
}

// The vendor must match in full, so one missing letter leaves the name alone. A Cyrix of family 3
// or 7 does too, unlike families 4 to 6, where an unlisted model becomes "Unknown Cyrix".
TEST(CpuTest, UnnamedProcessorsKeepTheNameTheyHad) {
  struct {
    const char* vendor;
    int family;
  } cases[] = {{"SomethingNew", 6}, {"GenuineInte", 6}, {"", 5}, {nullptr, 5},
               {"CyrixInstead", 3}, {"CyrixInstead", 7}};
  for (const auto& c : cases) {
    CpuInfo info = {"as it was", 0, 0};
    CPU_FillInfo(&info, c.vendor, Version(c.family, 4), kMMX, kExtended, k3DNow);
    EXPECT_STREQ(info.name, "as it was") << (c.vendor ? c.vendor : "(null)");
    // The flags are set whatever the vendor.
    EXPECT_EQ(info.hasMMX, 1);
    EXPECT_EQ(info.has3DNow, 1);
  }
}

struct FlagCase {
  uint32_t featureEdx, maxExtended, extendedEdx;
  int32_t mmx, threeDNow;
};

TEST(CpuTest, InstructionSetFlags) {
  // All bits set but one shows that the flag depends on that bit alone. 0x80000001 is the smallest
  // maximum leaf that still offers the 3DNow! bit.
  const FlagCase cases[] = {
      {kMMX, kExtended, k3DNow, 1, 1},
      {~0u, kExtended, ~0u & ~k3DNow, 1, 0},
      {~0u & ~kMMX, 0x80000001u, k3DNow, 0, 1},
      // No extended leaves: no 3DNow!, whatever the stale register says.
      {kMMX, kNoExtended, k3DNow, 1, 0},
      {kMMX, 0, k3DNow, 1, 0},
      {kMMX, 0x7FFFFFFFu, ~0u, 1, 0},
  };
  for (const FlagCase& c : cases) {
    CpuInfo info = {};
    CPU_FillInfo(&info, "AuthenticAMD", Version(5, 8), c.featureEdx, c.maxExtended, c.extendedEdx);
    EXPECT_EQ(info.hasMMX, c.mmx) << std::hex << c.featureEdx;
    EXPECT_EQ(info.has3DNow, c.threeDNow) << std::hex << c.maxExtended << " " << c.extendedEdx;
  }
}

TEST(CpuTest, ExtendedFamilyBitsDoNotChangeTheFamily) {
  // Only bits 8-11 count: a modern family 0xF part with extended family bits.
  CpuInfo info = {};
  // Adding the extended bits would make this family 15 + 15 = 30 and lose the name.
  CPU_FillInfo(&info, "GenuineIntel", (0x0Fu << 20) | Version(15, 1), kMMX, kExtended, 0);
  EXPECT_STREQ(info.name, "Intel P15 CPU");
  CPU_FillInfo(&info, "GenuineIntel", (0x9u << 16) | Version(6, 14), kMMX, kExtended, 0);
  EXPECT_STREQ(info.name, "Pentium II");
}

TEST(CpuTest, DetectFillsTheGlobalRecord) {
  std::memset(&g_CpuInfo, 0, sizeof g_CpuInfo);
  CPU_Detect();
  // The name must end inside its array, or the string comparison below would read past it.
  EXPECT_NE(std::memchr(g_CpuInfo.name, '\0', sizeof g_CpuInfo.name), nullptr);
  EXPECT_TRUE(g_CpuInfo.hasMMX == 0 || g_CpuInfo.hasMMX == 1);
  EXPECT_TRUE(g_CpuInfo.has3DNow == 0 || g_CpuInfo.has3DNow == 1);
#if defined(__x86_64__)
  EXPECT_EQ(g_CpuInfo.hasMMX, 1) << "every 64-bit x86 processor has MMX";
#elif !defined(__i386__)
  EXPECT_STREQ(g_CpuInfo.name, "Unknown CPU");
  EXPECT_EQ(g_CpuInfo.hasMMX, 0);
#endif
}

TEST(CpuTest, SystemInitPreparesTheFoundation) {
  // A search directory and a spoilt sine entry are planted first, so the checks pass only if
  // System_Init clears the one and rebuilds the other.
  ASSERT_EQ(FILE_AddSearchDir("somewhere"), CAPI_RESULT_OK);
  ASSERT_GT(g_SearchDirs.count, 0);
  g_SinTable[1571] = 0.0f;
  EXPECT_EQ(System_Init(), CAPI_RESULT_OK);
  EXPECT_EQ(g_SearchDirs.count, 0);
  EXPECT_NEAR(g_SinTable[1571], 1.0f, 1e-6f);
  EXPECT_EQ(g_CosTable[0], 1.0f);
}

// The user pointer is the vector to append to. A null text cannot become a std::string, so
// Debug_Forward has to drop it before calling the sink.
void Collect(const char* text, void* user) { static_cast<std::vector<std::string>*>(user)->push_back(text); }

TEST(CpuTest, DebugForwardPassesTextUnformatted) {
  std::vector<std::string> seen;
  Debug_SetSink(Collect, &seen);
  // Used as a format, this text would make %s and %d fetch arguments that were not passed.
  Debug_Forward("100% sure %s %d\n");
  Debug_Forward(nullptr);
  // Removed before the ASSERT, which returns on failure: the sink must not keep a pointer to the
  // local vector.
  Debug_SetSink(nullptr, nullptr);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "100% sure %s %d\n");
}

}  // namespace
