// The texts of the result codes the texture memory's message boxes show.
// Over OpenGL most of them cannot arise; the table keeps one text for each
// code the boxes could name, in our own words, and the names of the 3-D
// device's codes.
#include <cstdio>

#include "backends/gl/gl_backend.h"

namespace {
struct CodeText {
  uint32_t code;
  const char* text;
};

const CodeText kTexts[] = {
    {0x00000000u, "No error."},
    {0x80004001u, "Action not supported."},
    {0x80004005u, "Generic failure."},
    {0x8007000Eu, "DirectDraw does not have enough memory to perform the operation."},
    {0x8876017Cu, "DirectDraw does not have enough memory to perform the operation."},
    {0x80070057u, "One or more of the parameters passed to the function are incorrect."},
    {0x887601C2u, "Access to this surface is being refused because the surface memory is gone. The DirectDrawSurface "
                  "object representing this surface should have Restore called on it."},
    {0x88760005u, "The object has already been initialised."},
    {0x8876000Au, "The surface is being used by another thread and cannot be locked now."},
    {0x88760014u, "The texture or surface cannot be attached: it is already attached."},
    {0x8876005Au, "The display does not offer this colour key."},
    {0x88760078u, "The operation needs colour keying, which is not on for this surface."},
    {0x887600AAu, "The display does not offer this pixel format."},
    {0x887600E1u, "The display has too little video memory for this surface."},
    {0x8876021Cu, "The surface was made on another display object."},
};

const char* const kDeviceNames[] = {
    "D3DERR_BADMAJORVERSION", "D3DERR_BADMINORVERSION", "D3DERR_EXECUTE_CREATE_FAILED",
    "D3DERR_EXECUTE_DESTROY_FAILED", "D3DERR_EXECUTE_LOCK_FAILED", "D3DERR_EXECUTE_UNLOCK_FAILED",
    "D3DERR_EXECUTE_LOCKED", "D3DERR_EXECUTE_NOT_LOCKED", "D3DERR_EXECUTE_FAILED", "D3DERR_EXECUTE_CLIPPED_FAILED",
    "D3DERR_TEXTURE_NO_SUPPORT", "D3DERR_TEXTURE_CREATE_FAILED", "D3DERR_TEXTURE_DESTROY_FAILED",
    "D3DERR_TEXTURE_LOCK_FAILED", "D3DERR_TEXTURE_UNLOCK_FAILED", "D3DERR_TEXTURE_LOAD_FAILED",
    "D3DERR_TEXTURELOCKED", "D3DERR_TEXTURE_NOT_LOCKED", "D3DERR_MATRIX_CREATE_FAILED",
    "D3DERR_MATRIX_DESTROY_FAILED", "D3DERR_MATRIX_SETDATA_FAILED", "D3DERR_SETVIEWPORTDATA_FAILED",
    "D3DERR_MATERIAL_CREATE_FAILED", "D3DERR_MATERIAL_DESTROY_FAILED", "D3DERR_MATERIAL_SETDATA_FAILED",
    "D3DERR_LIGHT_SET_FAILED",
};
// The device codes run from 0x887602BC in steps of 2.
enum : uint32_t { kFirstDeviceCode = 0x887602BCu, kDeviceCodeStep = 2 };

// The other display codes the table names, with the one text they share.
const uint16_t kDisplayCodes[] = {
    0x28,  0x37,  0x5F,  0x64,  0x6E,  0x82,  0x91,  0x96,  0xA0,  0xAA,  0xB4,  0xCD,  0xD2,  0xD4,  0xD7,
    0xDC,  0xE6,  0xF0,  0xFA,  0xFF,  0x104, 0x118, 0x122, 0x136, 0x13C, 0x13D, 0x140, 0x14A, 0x14F, 0x154,
    0x15E, 0x168, 0x17E, 0x180, 0x183, 0x190, 0x19A, 0x1A4, 0x1AE, 0x1B8, 0x1CC, 0x1D6, 0x1E0, 0x1EA, 0x1FE,
    0x208, 0x219, 0x230, 0x231, 0x232, 0x233, 0x234, 0x235, 0x236, 0x237, 0x238, 0x239, 0x23A, 0x23B, 0x23C,
    0x23D, 0x23E, 0x23F, 0x240, 0x241, 0x242, 0x243, 0x244, 0x245, 0x246, 0x247, 0x248, 0x249, 0x24A, 0x24B,
    0x24C, 0x24D,
};
const char kDisplayText[] = "The display surface call failed; the picture may be incomplete.";
}  // namespace

const char* D3D_ErrorText(uint32_t code) {
  for (const CodeText& e : kTexts)
    if (e.code == code) return e.text;
  if (code >= kFirstDeviceCode && code < kFirstDeviceCode + kDeviceCodeStep * 26 && (code - kFirstDeviceCode) % 2 == 0)
    return kDeviceNames[(code - kFirstDeviceCode) / kDeviceCodeStep];
  if ((code >> 16) == 0x8876u)
    for (uint16_t low : kDisplayCodes)
      if ((code & 0xFFFFu) == low) return kDisplayText;
  return "Unrecognized error value.";
}
