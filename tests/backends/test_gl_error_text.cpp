/*
 * Checks D3D_ErrorText, which turns a 32-bit result code into a text, against literal codes, so it
 * needs no device. The first test pins exact texts for chosen codes and the fallback for unlisted
 * ones. The second walks 85 codes that share the high half 0x8876 and asks that each has a text of
 * its own, different from the fallback and from the others.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "backends/gl/gl_backend.h"

namespace {
const char kUnknown[] = "Unrecognized error value.";

TEST(GlErrorText, NamedCodesHaveTheirTexts) {
  // Several unknown codes sit right beside known ones, so a lookup by range or by nearest entry
  // would fail here: 0x887602BC has a text and 0x887602BD, one higher, has none.
  const struct {
    uint32_t code;
    const char* text;
  } cases[] = {
      {0x00000000u, "No error."},
      {0x80004001u, "Action not supported."},
      {0x80004005u, "Generic failure."},
      {0x8007000Eu, "DirectDraw does not have enough memory to perform the operation."},
      {0x8876017Cu, "DirectDraw does not have enough memory to perform the operation."},
      {0x80070057u, "One or more of the parameters passed to the function are incorrect."},
      {0x887601C2u, "Access to this surface is being refused because the surface memory is gone. The "
                    "DirectDrawSurface object representing this surface should have Restore called on it."},
      {0x887602BCu, "D3DERR_BADMAJORVERSION"},
      {0x887602D0u, "D3DERR_TEXTURE_NO_SUPPORT"},
      {0x887602EEu, "D3DERR_LIGHT_SET_FAILED"},
      {0x887602BDu, kUnknown},
      {0x887602F0u, kUnknown},
      {0x88760006u, kUnknown},
      {0x12345678u, kUnknown},
  };
  for (const auto& c : cases) EXPECT_STREQ(D3D_ErrorText(c.code), c.text) << std::hex << c.code;
}

TEST(GlErrorText, EveryDisplayCodeOfTheTableHasAText) {
  std::vector<uint32_t> low = {0x05,  0x0A,  0x14,  0x28,  0x37,  0x5A,  0x5F,  0x64,  0x6E,  0x78,  0x82,
                               0x91,  0x96,  0xA0,  0xAA,  0xB4,  0xCD,  0xD2,  0xD4,  0xD7,  0xDC,  0xE1,
                               0xE6,  0xF0,  0xFA,  0xFF,  0x104, 0x118, 0x122, 0x136, 0x13C, 0x13D, 0x140,
                               0x14A, 0x14F, 0x154, 0x15E, 0x168, 0x17E, 0x180, 0x183, 0x190, 0x19A, 0x1A4,
                               0x1AE, 0x1B8, 0x1C2, 0x1CC, 0x1D6, 0x1E0, 0x1EA, 0x1FE, 0x208, 0x219, 0x21C};
  // Adds the unbroken run 0x230 to 0x24D, 30 codes, to the 55 listed above, which gives the 85
  // asserted next.
  for (uint32_t c = 0x230; c <= 0x24D; ++c) low.push_back(c);
  ASSERT_EQ(low.size(), 85u);
  std::set<std::string> texts;
  for (uint32_t l : low) {
    EXPECT_STRNE(D3D_ErrorText(0x88760000u | l), kUnknown) << std::hex << l;
    // The set's insert reports false when the text is already there, which catches two codes given
    // the same text.
    EXPECT_TRUE(texts.insert(D3D_ErrorText(0x88760000u | l)).second)
        << std::hex << l << " shares its text: " << D3D_ErrorText(0x88760000u | l);
  }
}
}  // namespace
