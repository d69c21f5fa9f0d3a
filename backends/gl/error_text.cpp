// The texts of the result codes the texture memory's message boxes show.
// Over OpenGL most of them cannot arise; the table keeps a text of its own
// for each code the boxes could name, in our own words, and the names of the
// 3-D device's codes.
#include <cstdio>

#include "backends/gl/gl_backend.h"

namespace {
// Turns a 32-bit result code into a constant string that a message box can show. D3D_ErrorText
// first searches a table of these pairs, then tries the code as a position in an evenly spaced run
// of device codes, and at last falls back to one fixed text, so each possible value yields a
// printable string. The data is constant and a lookup keeps no state, so no set-up call is needed
// and the order of calls does not matter.
struct CodeText {
  // Compared over all 32 bits, so an entry needs the full value with its high half: 0x80070057
  // finds its text, while 0x57 alone does not.
  uint32_t code;
  // Points at a string literal, which lives as long as the program. The lookup hands this pointer
  // out unchanged, so an entry must not hold null or point into memory that is later freed.
  const char* text;
};

// The entries are not in numeric order (0x8876017C stands before 0x80070057), so the table can be
// walked but not searched by halving. Each code appears once; if one were added twice, the earlier
// entry would win. Two codes may share a text, as 0x8007000E and 0x8876017C do. The codes that Box
// in tram.cpp is given, 0x80070057, 0x8007000E and 0x8876017C, are all found here. The table has
// no end marker, because the loop takes its length from the array type.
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
    {0x88760028u, "The operation cannot be done now: the display cannot offer it at present."},
    {0x88760037u, "An unexpected fault happened inside the display layer."},
    {0x8876005Fu, "The requested mode does not fit the format of the primary surface."},
    {0x88760064u, "One or more of the capability flags asked for are not valid."},
    {0x8876006Eu, "The clip list given is not valid."},
    {0x88760082u, "The display object asked for is not a valid one."},
    {0x88760091u, "The pixel format asked for is not valid."},
    {0x88760096u, "The rectangle given is not valid."},
    {0x887600A0u, "The operation needs every surface unlocked, and at least one is still locked."},
    {0x887600B4u, "The display has no hardware for alpha blending."},
    {0x887600CDu, "No clip list is available for the surface."},
    {0x887600D2u, "The display has no hardware for colour conversion."},
    {0x887600D4u, "The window's cooperative level was not set before this call."},
    {0x887600D7u, "The surface has no colour key."},
    {0x887600DCu, "The display has no hardware support for colour keys."},
    {0x887600E6u, "The display has no hardware for page flipping."},
    {0x887600F0u, "The operation needs the desktop's drawing layer, which is not available."},
    {0x887600FAu, "The display has no hardware for mirrored drawing."},
    {0x887600FFu, "The item asked for was not found."},
    {0x88760104u, "The display has no hardware for overlays."},
    {0x88760118u, "The display has no hardware for the raster operation asked for."},
    {0x88760122u, "The display has no hardware for rotated drawing."},
    {0x88760136u, "The display has no hardware for stretched drawing."},
    {0x8876013Cu, "The surface is not a 4-bit colour surface, as the operation needs."},
    {0x8876013Du, "The surface is not a 4-bit palette-indexed surface, as the operation needs."},
    {0x88760140u, "The operation needs an 8-bit colour surface."},
    {0x8876014Au, "The display has no hardware for texture mapping."},
    {0x8876014Fu, "The display cannot wait for the vertical blank in hardware."},
    {0x88760154u, "The display has no hardware depth buffer."},
    {0x8876015Eu, "The display cannot order overlays by depth in hardware."},
    {0x88760168u, "The hardware needed for this operation is already in use."},
    {0x8876017Eu, "Video memory ran out while the operation was under way."},
    {0x88760180u, "The overlay cannot be clipped by the hardware."},
    {0x88760183u, "Only one colour key can be active on an overlay at a time."},
    {0x88760190u, "The palette is in use by another thread."},
    {0x8876019Au, "No source colour key was set for this operation."},
    {0x887601A4u, "The surface is already attached to the one named."},
    {0x887601AEu, "The surface already depends on the one named."},
    {0x887601B8u, "The surface is busy with another operation and cannot be used now."},
    {0x887601CCu, "The surface named is not attached."},
    {0x887601D6u, "The height asked for is larger than the display allows."},
    {0x887601E0u, "The size asked for is larger than the display allows."},
    {0x887601EAu, "The width asked for is larger than the display allows."},
    {0x887601FEu, "The pixel format asked for is not supported by the display."},
    {0x88760208u, "The colour masks asked for are not supported by the display."},
    {0x88760219u, "The display is in its vertical blank and the operation has to wait."},
    {0x88760230u, "The rectangle's left edge is not on the alignment the display needs."},
    {0x88760231u, "The display identifier given is not valid."},
    {0x88760232u, "A display object has already been made for this display."},
    {0x88760233u, "The display has no hardware for this kind of display object."},
    {0x88760234u, "A primary surface already exists for this display."},
    {0x88760235u, "The operation cannot be emulated in software."},
    {0x88760236u, "The clip region given is too small to hold the clip list."},
    {0x88760237u, "The clipper follows a window's list and cannot take one of its own."},
    {0x88760238u, "No clipper is attached to the surface."},
    {0x88760239u, "No window was set for the display object."},
    {0x8876023Au, "The window has been taken over by another program and cannot be used."},
    {0x8876023Bu, "A window has already been set and cannot be changed now."},
    {0x8876023Cu, "No palette is attached to the surface."},
    {0x8876023Du, "The display has no palette hardware for this colour depth."},
    {0x8876023Eu, "A fast blit cannot be clipped; a clipper is attached to the target."},
    {0x8876023Fu, "The display has no blitting hardware."},
    {0x88760240u, "The display has no hardware for raster operations."},
    {0x88760241u, "The overlay is not shown, so its position cannot be read."},
    {0x88760242u, "The overlay has no destination yet."},
    {0x88760243u, "The overlay's position is not valid on the destination surface."},
    {0x88760244u, "The surface is not an overlay."},
    {0x88760245u, "Another program already holds the display exclusively."},
    {0x88760246u, "The surface cannot be flipped."},
    {0x88760247u, "The surface cannot be duplicated."},
    {0x88760248u, "The surface is not locked, so it cannot be unlocked."},
    {0x88760249u, "No drawing context can be made for the surface."},
    {0x8876024Au, "The surface has no drawing context to hand out."},
    {0x8876024Bu, "The surface was made in another display mode and cannot be restored."},
    {0x8876024Cu, "The surface was made by the system and cannot be taken apart."},
    {0x8876024Du, "The surface has no palette of its own."},
};

// The position in this list is the meaning: entry i belongs to the code 0x887602BC + 2 * i, so
// reordering, inserting or removing a name shifts the names of all codes after it. For example,
// entry 0 answers to 0x887602BC, entry 10, D3DERR_TEXTURE_NO_SUPPORT, to 0x887602D0, and the last,
// entry 25, to 0x887602EE. The number of names, 26, is written out again in the range test of
// D3D_ErrorText, and the two must change together.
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

}  // namespace

// Does not return null, and the string is not the caller's to free. The result can therefore go
// straight to MsgBox_Show, as Box in tram.cpp does. Code 0 is an ordinary entry with a text of its
// own and gets no special handling.
const char* D3D_ErrorText(uint32_t code) {
  // A plain walk from the front is enough for a table this small that is read when a message is
  // shown. It runs before the device range is tried, so a code listed in kTexts would take its
  // text from there even if it also lay in that range; at present the highest listed code,
  // 0x8876024D, lies below it.
  for (const CodeText& e : kTexts)
    if (e.code == code) return e.text;
  // The lower bound is tested first because the subtraction is unsigned and would wrap for a
  // smaller code. The upper bound is 0x887602BC + 2 * 26 = 0x887602F0, itself excluded, which
  // keeps the index at 25 or less. The remainder test turns away codes between two steps:
  // 0x887602D0 is 20 past the start and gives index 10, while 0x887602D1 is 21 past it and falls
  // through, where the division alone would have given it the name of its neighbour.
  if (code >= kFirstDeviceCode && code < kFirstDeviceCode + kDeviceCodeStep * 26 && (code - kFirstDeviceCode) % 2 == 0)
    return kDeviceNames[(code - kFirstDeviceCode) / kDeviceCodeStep];
  // Reached by codes in neither table, such as 0x887602F0, just past the last device name.
  return "Unrecognized error value.";
}
