/*
 * Checks that the processor's identification reads the same twice on x86, and that elsewhere the
 * read is refused and leaves an all-zero struct.
 */
#include "platform/cpu.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CpuIdTest, ReadsTheIdentificationOfThisProcessor) {
  CpuIdent a;
  CpuIdent b;
  // The fill is not zero, so the terminator that ends vendor after 12 characters, and the zeros
  // expected off x86, must come from CpuId_Read itself.
  std::memset(&a, 0x55, sizeof a);
#if defined(__i386__) || defined(__x86_64__)
  ASSERT_EQ(CpuId_Read(&a), 1);
  EXPECT_EQ(std::strlen(a.vendor), 12u) << a.vendor;
  for (int i = 0; i < 12; i++) EXPECT_TRUE(a.vendor[i] >= 0x20 && a.vendor[i] < 0x7f) << a.vendor;
  // The family is bits 8 to 11: 0x306A9 gives 6.
  EXPECT_NE((a.versionEax >> 8) & 0xFu, 0u) << "a processor of family 0";
#if defined(__x86_64__)
  EXPECT_NE(a.featureEdx & (1u << 23), 0u) << "every 64-bit x86 processor has MMX";
  EXPECT_GT(a.maxExtendedLeaf, 0x80000000u) << "every 64-bit x86 processor has extended leaves";
#endif
  if (a.maxExtendedLeaf <= 0x80000000u) {
    EXPECT_EQ(a.extendedFeatureEdx, 0u);
  }
  // The same processor answers the same.
  ASSERT_EQ(CpuId_Read(&b), 1);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
#else
  EXPECT_EQ(CpuId_Read(&a), 0);
  std::memset(&b, 0, sizeof b);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
#endif
  EXPECT_EQ(CpuId_Read(nullptr), 0);
}

}  // namespace
