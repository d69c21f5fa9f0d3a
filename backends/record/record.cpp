/*
 * Stands in as a rendering back-end that writes down the calls made through its table, then plays
 * them back on another back-end or keeps them in a file. A recording wrapper copies its arguments
 * and the data behind its pointers into a RecCall, gets a result from the forward table or makes
 * one up, and hands the call to Push. The list, the flip indexes that split it into frames, and
 * the handle tables live in g_rec. Replay goes through ReplayOne, which turns recorded texture
 * handles into the target's own. Saving and loading share one field-by-field routine, and a load
 * replaces the recording only after the whole file has been checked.
 */
#include "backends/record/record.h"

#include <cstdio>
#include <cstring>

namespace {
// Function indexes: the order of kBackEndExportNames.
enum {
  // These values are stored in RecCall::function, written to files and used to pick the case in
  // ReplayOne, so reordering them changes the meaning of files already saved. A new function
  // belongs at the end, as F_MovieUpdate does although the other movie calls sit in the middle.
  F_InitDevice, F_ExitDevice, F_ChangeDevice, F_GetNumberOfDisplayDevices, F_GetDisplayDeviceInfo,
  F_SetPickedDisplayMode, F_GetPickedDisplayMode, F_GetNumberOfDisplayModes, F_GetDisplayModeInfo,
  F_QueryDisplayMode, F_SetMode, F_RestoreMode, F_GetPixelFormat, F_GetBackBufPixelFormat, F_Flip,
  F_GetLastErrorString, F_QueryDeviceInfo, F_ActivateGraphics, F_CopyBackBuffer, F_BlitCopiedBuffer,
  F_BlitToBackBuffer, F_MoviePlay, F_MovieStop, F_MovieIsPlaying, F_RastInit, F_RastExit, F_BeginScene,
  F_EndScene, F_DrawLine, F_DrawLineStrip, F_DrawTriangle, F_DrawTriangles, F_DrawQuad, F_DrawPolygon,
  F_GetRenderTargetDesc, F_EnableZNormalMode, F_EnableZFillMode, F_DisableZBuffer, F_EnableAlpha,
  F_DisableAlpha, F_SetCullCCW, F_SetCullCW, F_DrawingGround, F_TramInit, F_TramExit, F_TramCreate,
  F_TramDestroy, F_TramLoad, F_TramCreateLoadBuffer, F_TramDestroyLoadBuffer, F_TramSetLoadBuffer,
  F_TramFromImage, F_TramFromPartOfImage, F_MovieUpdate,
};

// The largest side of a picture or texture whose data is copied.
const int32_t kMaxSide = 4096;
// The most vertices one recorded draw copies.
const int64_t kMaxVertices = 1 << 24;

// State shared by recording, replaying and the file functions. The entries of flips are indexes
// into calls, so the two must be filled and cleared together.
struct Recorder {
  // Not owned: only the pointer is kept, so the table has to outlive its use here. Null means the
  // recorder answers by itself.
  const RecBackEnd* forward = nullptr;
  std::vector<RecCall> calls;
  std::vector<int32_t> flips;          // indexes of the GFX_Flip calls
  int32_t nextHandle = 0;              // the handles answered without a forward
  // A fill callback gets a pitch and pixels but no size, so the size given at creation is kept
  // here for RecordingFill.
  int32_t sizes[TRAM_SLOTS][2] = {};   // width, height of each recorded handle
  // The offset of one lets a plain zeroing mean "unknown" while handle 0 stays usable: target
  // handle 0 is stored as 1.
  int32_t replayHandles[TRAM_SLOTS] = {};  // 1 + the target handle of each recorded one, 0 unknown
  // A member rather than a local so that its memory is reused from one fill to the next.
  std::vector<uint16_t> scratch;       // the load buffer without a forward
  RenderTargetDesc target = {};        // RAST_GetRenderTargetDesc without a forward
};
// The functions in the table take no context argument, so they reach the recording through this
// one global. Nothing here locks it; recording, replaying and loading have to take turns.
Recorder g_rec;

void ForgetHandles() { std::memset(g_rec.replayHandles, 0, sizeof g_rec.replayHandles); }

const RecBackEnd* Fwd() { return g_rec.forward; }

// Starts from a zeroed call, so an argument a wrapper does not set is recorded as 0 and a result
// it does not set as 0, the success value.
RecCall NewCall(int32_t function) {
  RecCall c = {};
  c.function = function;
  return c;
}

// Wrappers come here after the forwarded call has returned, so calls are listed in the order they
// finish: a call made from inside a fill callback lands before the TRAM_SetLoadBuffer that ran it.
// The returned value is the recorded result, which the wrapper passes on to its caller.
int32_t Push(RecCall&& c) {
  // Has to run before the push_back: with five calls recorded, the flip will become index 5, which
  // is the size at this moment.
  if (c.function == F_Flip) g_rec.flips.push_back(static_cast<int32_t>(g_rec.calls.size()));
  const int32_t result = c.result;
  g_rec.calls.push_back(std::move(c));
  return result;
}

// Takes the count as 64 bits so that a caller can multiply first and be checked afterwards. A null
// pointer, a count of zero or less, or one above kMaxVertices leaves the list empty; hasPointer
// still tells whether the caller passed a pointer.
void CopyVertices(RecCall* c, const TLVertex* v, int64_t count) {
  c->hasPointer = v != nullptr;
  if (v != nullptr && count > 0 && count <= kMaxVertices) c->vertices.assign(v, v + count);
}

// With both sides within 1 to 4096, a product of the two is at most 16,777,216, so the sizes
// computed from them cannot overflow.
int SideOk(int32_t n) { return n > 0 && n <= kMaxSide; }

// Keeps the picture's header in any case, but its pixels only when both sides pass SideOk. They
// are taken as one byte each with no padding between rows, so a 64 by 32 picture copies 2048
// bytes.
void CopyImage(RecCall* c, const TramImage* image) {
  c->hasPointer = image != nullptr;
  if (image == nullptr) return;
  c->image = *image;
  // The caller's memory may be gone by the time of a replay, so the pointer is dropped here and
  // ImageOf points it at the copy.
  c->image.pixels = nullptr;
  if (image->pixels != nullptr && SideOk(image->width) && SideOk(image->height))
    c->pixels.assign(image->pixels, image->pixels + static_cast<size_t>(image->width) * image->height);
}

// Recorded handle -> sizes, for the texels a fill leaves.
void RememberSize(int32_t handle, int32_t width, int32_t height) {
  // Handles come from the forward back-end or from a loaded file, so the range is checked before
  // they index the table.
  if (handle < 0 || handle >= TRAM_SLOTS) return;
  g_rec.sizes[handle][0] = width;
  g_rec.sizes[handle][1] = height;
}

// --- Recording --------------------------------------------------------------
// A call of no arguments, recorded and forwarded.
#define REC_PLAIN(Name, Index)                                   \
  int32_t Rec##Name() {                                          \
    RecCall c = NewCall(Index);                                  \
    c.result = Fwd() != nullptr ? Fwd()->Name() : 0;             \
    return Push(std::move(c));                                   \
  }
// A call of one integer argument.
#define REC_INT(Name, Index)                                     \
  int32_t Rec##Name(int32_t a) {                                 \
    RecCall c = NewCall(Index);                                  \
    c.args[0] = a;                                               \
    c.result = Fwd() != nullptr ? Fwd()->Name(a) : 0;            \
    return Push(std::move(c));                                   \
  }
// A call of two integer arguments.
#define REC_INT2(Name, Index)                                    \
  int32_t Rec##Name(int32_t a, int32_t b) {                      \
    RecCall c = NewCall(Index);                                  \
    c.args[0] = a, c.args[1] = b;                                \
    c.result = Fwd() != nullptr ? Fwd()->Name(a, b) : 0;         \
    return Push(std::move(c));                                   \
  }
// A query of one output, zeroed without a forward.
#define REC_OUT(Name, Index, Type)                               \
  int32_t Rec##Name(Type* out) {                                 \
    RecCall c = NewCall(Index);                                  \
    c.hasPointer = out != nullptr;                               \
    if (Fwd() != nullptr) c.result = Fwd()->Name(out);           \
    else if (out != nullptr) std::memset(out, 0, sizeof *out);   \
    return Push(std::move(c));                                   \
  }

// The window and instance are handed to the forward but not recorded, since they mean nothing
// outside the running program. A replay passes null for both.
int32_t RecGFX_InitDevice(void* window, void* instance) {
  RecCall c = NewCall(F_InitDevice);
  c.result = Fwd() != nullptr ? Fwd()->GFX_InitDevice(window, instance) : 0;
  return Push(std::move(c));
}
REC_PLAIN(GFX_ExitDevice, F_ExitDevice)
REC_INT(GFX_ChangeDevice, F_ChangeDevice)
REC_OUT(GFX_GetNumberOfDisplayDevices, F_GetNumberOfDisplayDevices, int32_t)

int32_t RecGFX_GetDisplayDeviceInfo(int32_t device, char* text) {
  RecCall c = NewCall(F_GetDisplayDeviceInfo);
  c.args[0] = device;
  c.hasPointer = text != nullptr;
  // With no forward the caller gets an empty string, so it never reads an unset buffer.
  if (Fwd() != nullptr) c.result = Fwd()->GFX_GetDisplayDeviceInfo(device, text);
  else if (text != nullptr) text[0] = 0;
  return Push(std::move(c));
}

REC_INT2(GFX_SetPickedDisplayMode, F_SetPickedDisplayMode)

int32_t RecGFX_GetPickedDisplayMode(int32_t device, int32_t* mode) {
  RecCall c = NewCall(F_GetPickedDisplayMode);
  c.args[0] = device;
  c.hasPointer = mode != nullptr;
  if (Fwd() != nullptr) c.result = Fwd()->GFX_GetPickedDisplayMode(device, mode);
  else if (mode != nullptr) *mode = 0;
  return Push(std::move(c));
}

int32_t RecGFX_GetNumberOfDisplayModes(int32_t device, int32_t* count) {
  RecCall c = NewCall(F_GetNumberOfDisplayModes);
  c.args[0] = device;
  c.hasPointer = count != nullptr;
  if (Fwd() != nullptr) c.result = Fwd()->GFX_GetNumberOfDisplayModes(device, count);
  else if (count != nullptr) *count = 0;
  return Push(std::move(c));
}

int32_t RecGFX_GetDisplayModeInfo(int32_t device, int32_t mode, int32_t* width, int32_t* height) {
  RecCall c = NewCall(F_GetDisplayModeInfo);
  c.args[0] = device, c.args[1] = mode;
  // One flag covers both outputs. If either is null, the replay passes null for both.
  c.hasPointer = width != nullptr && height != nullptr;
  if (Fwd() != nullptr) {
    c.result = Fwd()->GFX_GetDisplayModeInfo(device, mode, width, height);
  } else {
    if (width != nullptr) *width = 0;
    if (height != nullptr) *height = 0;
  }
  return Push(std::move(c));
}

int32_t RecGFX_QueryDisplayMode(int32_t* width, int32_t* height, int32_t* bits) {
  RecCall c = NewCall(F_QueryDisplayMode);
  c.hasPointer = width != nullptr && height != nullptr && bits != nullptr;
  if (Fwd() != nullptr) {
    c.result = Fwd()->GFX_QueryDisplayMode(width, height, bits);
  } else {
    if (width != nullptr) *width = 0;
    if (height != nullptr) *height = 0;
    if (bits != nullptr) *bits = 0;
  }
  return Push(std::move(c));
}

REC_INT2(GFX_SetMode, F_SetMode)
REC_PLAIN(GFX_RestoreMode, F_RestoreMode)
REC_OUT(GFX_GetPixelFormat, F_GetPixelFormat, int32_t)
REC_OUT(GFX_GetBackBufPixelFormat, F_GetBackBufPixelFormat, int32_t)
REC_PLAIN(GFX_Flip, F_Flip)

const char* RecGFX_GetLastErrorString(int32_t ignored) {
  RecCall c = NewCall(F_GetLastErrorString);
  c.args[0] = ignored;
  const char* text = Fwd() != nullptr ? Fwd()->GFX_GetLastErrorString(ignored) : "";
  // Records only whether there was a text, as 1 or 0. ReplayOne reduces the target's answer in the
  // same way, so different wording does not count as a difference.
  c.result = text != nullptr;
  Push(std::move(c));
  return text;
}

REC_OUT(GFX_QueryDeviceInfo, F_QueryDeviceInfo, BackEndDeviceInfo)
REC_INT(GFX_ActivateGraphics, F_ActivateGraphics)
REC_PLAIN(GFX_CopyBackBuffer, F_CopyBackBuffer)
REC_PLAIN(GFX_BlitCopiedBuffer, F_BlitCopiedBuffer)

int32_t RecGFX_BlitToBackBuffer(const LoadBufferInfo* source, int32_t x, int32_t y, int32_t width, int32_t height) {
  RecCall c = NewCall(F_BlitToBackBuffer);
  c.args[0] = x, c.args[1] = y, c.args[2] = width, c.args[3] = height;
  c.hasPointer = source != nullptr;
  // When there is nothing to copy, args[4] stays 0 and the replay hands over a source with null
  // pixels; a null source is told apart from that by hasPointer.
  if (source != nullptr && source->pixels != nullptr && SideOk(width) && SideOk(height)) {
    c.texels.assign(source->pixels, source->pixels + static_cast<size_t>(width) * height);
    c.texelWidth = width, c.texelHeight = height;
    c.args[4] = source->pitch;
  }
  c.result = Fwd() != nullptr ? Fwd()->GFX_BlitToBackBuffer(source, x, y, width, height) : 0;
  return Push(std::move(c));
}

int32_t RecMOVIE_Play(const char* fileName, int32_t openMode) {
  RecCall c = NewCall(F_MoviePlay);
  c.args[0] = openMode;
  c.hasPointer = fileName != nullptr;
  // Copies the name, as the caller's string need not outlive the call.
  if (fileName != nullptr) c.text = fileName;
  c.result = Fwd() != nullptr ? Fwd()->MOVIE_Play(fileName, openMode) : 0;
  return Push(std::move(c));
}

REC_PLAIN(MOVIE_Stop, F_MovieStop)
REC_OUT(MOVIE_IsPlaying, F_MovieIsPlaying, int32_t)
REC_PLAIN(MOVIE_Update, F_MovieUpdate)
REC_PLAIN(RAST_Init, F_RastInit)
REC_PLAIN(RAST_Exit, F_RastExit)
REC_PLAIN(RAST_BeginScene, F_BeginScene)
REC_PLAIN(RAST_EndScene, F_EndScene)

int32_t RecRAST_DrawLine(TLVertex* v, uint32_t colour) {
  RecCall c = NewCall(F_DrawLine);
  // Colours share the signed argument slots. The cast keeps the 32 bits, and ReplayOne casts them
  // back to unsigned.
  c.args[0] = static_cast<int32_t>(colour);
  // Copied before forwarding: the back-end gets a non-const pointer, and the recording should hold
  // the vertices as the caller gave them.
  CopyVertices(&c, v, 2);
  c.result = Fwd() != nullptr ? Fwd()->RAST_DrawLine(v, colour) : 0;
  return Push(std::move(c));
}

int32_t RecRAST_DrawLineStrip(TLVertex* v, uint32_t colour, int32_t count) {
  RecCall c = NewCall(F_DrawLineStrip);
  c.args[0] = static_cast<int32_t>(colour), c.args[1] = count;
  CopyVertices(&c, v, count);
  c.result = Fwd() != nullptr ? Fwd()->RAST_DrawLineStrip(v, colour, count) : 0;
  return Push(std::move(c));
}

int32_t RecRAST_DrawTriangle(TLVertex* v, TramHandle texture, uint32_t colour) {
  RecCall c = NewCall(F_DrawTriangle);
  c.args[0] = texture, c.args[1] = static_cast<int32_t>(colour);
  CopyVertices(&c, v, 3);
  c.result = Fwd() != nullptr ? Fwd()->RAST_DrawTriangle(v, texture, colour) : 0;
  return Push(std::move(c));
}

int32_t RecRAST_DrawTriangles(TLVertex* v, TramHandle texture, int32_t count) {
  RecCall c = NewCall(F_DrawTriangles);
  c.args[0] = texture, c.args[1] = count;
  // Widened before multiplying: a count of 1,000,000,000 gives 3,000,000,000, which would overflow
  // 32 bits but here simply exceeds kMaxVertices and is not copied.
  CopyVertices(&c, v, 3 * static_cast<int64_t>(count));
  c.result = Fwd() != nullptr ? Fwd()->RAST_DrawTriangles(v, texture, count) : 0;
  return Push(std::move(c));
}

int32_t RecRAST_DrawQuad(TLVertex* v, TramHandle texture, uint32_t colour) {
  RecCall c = NewCall(F_DrawQuad);
  c.args[0] = texture, c.args[1] = static_cast<int32_t>(colour);
  CopyVertices(&c, v, 4);
  c.result = Fwd() != nullptr ? Fwd()->RAST_DrawQuad(v, texture, colour) : 0;
  return Push(std::move(c));
}

int32_t RecRAST_DrawPolygon(TLVertex* v, TramHandle texture, int32_t count) {
  RecCall c = NewCall(F_DrawPolygon);
  c.args[0] = texture, c.args[1] = count;
  CopyVertices(&c, v, count);
  c.result = Fwd() != nullptr ? Fwd()->RAST_DrawPolygon(v, texture, count) : 0;
  return Push(std::move(c));
}

RenderTargetDesc* RecRAST_GetRenderTargetDesc() {
  RecCall c = NewCall(F_GetRenderTargetDesc);
  // Without a forward the caller gets the address of a member of g_rec, so the pointer stays valid
  // for the life of the program. Whatever the caller writes there stays, as Rec_Reset does not
  // clear it.
  RenderTargetDesc* desc = Fwd() != nullptr ? Fwd()->RAST_GetRenderTargetDesc() : &g_rec.target;
  c.result = desc != nullptr;
  Push(std::move(c));
  return desc;
}

REC_PLAIN(RAST_EnableZNormalMode, F_EnableZNormalMode)
REC_PLAIN(RAST_EnableZFillMode, F_EnableZFillMode)
REC_PLAIN(RAST_DisableZBuffer, F_DisableZBuffer)

int32_t RecRAST_EnableAlpha(float red, float green, float blue, float alpha) {
  RecCall c = NewCall(F_EnableAlpha);
  c.reals[0] = red, c.reals[1] = green, c.reals[2] = blue, c.reals[3] = alpha;
  c.result = Fwd() != nullptr ? Fwd()->RAST_EnableAlpha(red, green, blue, alpha) : 0;
  return Push(std::move(c));
}

REC_PLAIN(RAST_DisableAlpha, F_DisableAlpha)
REC_PLAIN(RAST_SetCullCCW, F_SetCullCCW)
REC_PLAIN(RAST_SetCullCW, F_SetCullCW)
REC_INT(RAST_DrawingGround, F_DrawingGround)
REC_PLAIN(TRAM_Init, F_TramInit)
REC_PLAIN(TRAM_Exit, F_TramExit)

int32_t RecTRAM_Create(int32_t width, int32_t height, const void* palette, int32_t key, int32_t frames, TramHandle* out) {
  RecCall c = NewCall(F_TramCreate);
  c.args[0] = width, c.args[1] = height, c.args[2] = key, c.args[3] = frames;
  c.hasPointer = out != nullptr;
  TramHandle made = TRAM_NONE;
  if (Fwd() != nullptr) {
    // The forward writes to a local, not to the caller's pointer, so the handle is known for the
    // recording even when out is null.
    c.result = Fwd()->TRAM_Create(width, height, palette, key, frames, &made);
  } else {
    // Handles count up from 0 and are not given back by TRAM_Destroy. After TRAM_SLOTS creations
    // the answer is TRAM_NONE with result 1, until Rec_Reset starts the count again.
    made = g_rec.nextHandle < TRAM_SLOTS ? g_rec.nextHandle++ : TRAM_NONE;
    c.result = made == TRAM_NONE;
  }
  // Zero is success. A failed creation must not overwrite the size kept for a handle that is in
  // use.
  if (c.result == 0) RememberSize(made, width, height);
  c.args[4] = made;
  if (out != nullptr) *out = made;
  return Push(std::move(c));
}

int32_t RecTRAM_Destroy(TramHandle texture) {
  RecCall c = NewCall(F_TramDestroy);
  c.args[0] = texture;
  c.result = Fwd() != nullptr ? Fwd()->TRAM_Destroy(texture) : 0;
  return Push(std::move(c));
}

REC_INT2(TRAM_Load, F_TramLoad)
REC_INT2(TRAM_CreateLoadBuffer, F_TramCreateLoadBuffer)
REC_INT2(TRAM_DestroyLoadBuffer, F_TramDestroyLoadBuffer)

// The caller's fill, run inside the forwarded call, and the texels it left.
struct FillRecord {
  void* context;
  LoadBufferFill fill;
  RecCall* call;
  int32_t width, height;
};

// Passed to the forward in place of the caller's fill. It runs that fill first, so the buffer
// holds the finished texels, then copies them into the call. The fill's own result is returned
// unchanged and kept in args[4] for ReplayFill to give back.
int32_t RecordingFill(void* context, LoadBufferInfo* info) {
  FillRecord* f = static_cast<FillRecord*>(context);
  const int32_t result = f->fill(f->context, info);
  RecCall* c = f->call;
  c->args[4] = result;
  c->args[5] = 1;  // the fill ran
  if (info == nullptr || info->pixels == nullptr || !SideOk(f->width) || !SideOk(f->height)) return result;
  // The pitch is in bytes and a texel takes two. A row shorter than the texture's width would make
  // the copy below read into the next row or past the end, so nothing is copied then.
  if (info->pitch < f->width * 2) return result;
  c->texelWidth = f->width, c->texelHeight = f->height;
  c->texels.resize(static_cast<size_t>(f->width) * f->height);
  // Drops the padding of each row. With width 3 and pitch 8, row 2 is read from byte 16 and stored
  // from texel 6, six bytes long.
  for (int32_t y = 0; y < f->height; ++y) {
    const uint16_t* row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(info->pixels) +
                                                            static_cast<size_t>(y) * info->pitch);
    std::memcpy(&c->texels[static_cast<size_t>(y) * f->width], row, static_cast<size_t>(f->width) * 2);
  }
  return result;
}

int32_t RecTRAM_SetLoadBuffer(TramHandle texture, int32_t frame, void* context, LoadBufferFill fill) {
  RecCall c = NewCall(F_TramSetLoadBuffer);
  c.args[0] = texture, c.args[1] = frame;
  c.hasPointer = fill != nullptr;
  // A handle outside the table gets size 0 by 0. With a forward its fill still runs, but
  // RecordingFill then stores no texels.
  const int known = texture >= 0 && texture < TRAM_SLOTS;
  FillRecord record = {context, fill, &c, known ? g_rec.sizes[texture][0] : 0, known ? g_rec.sizes[texture][1] : 0};
  if (Fwd() != nullptr) {
    // A null fill is forwarded as null, so the back-end sees the same mistake or request the
    // caller made instead of a wrapper with nothing to run.
    c.result = Fwd()->TRAM_SetLoadBuffer(texture, frame, &record, fill != nullptr ? RecordingFill : nullptr);
  } else if (fill == nullptr || !SideOk(record.width) || !SideOk(record.height)) {
    c.result = 1;
  } else {
    // Cleared for each fill, so texels the caller leaves untouched are recorded as 0 and not as
    // remains of an earlier texture. Rows are packed: a width of 64 gives a pitch of 128.
    g_rec.scratch.assign(static_cast<size_t>(record.width) * record.height, 0);
    LoadBufferInfo info = {record.width * 2, g_rec.scratch.data()};
    c.result = RecordingFill(&record, &info);
  }
  return Push(std::move(c));
}

int32_t RecTRAM_SetLoadBuffer_FromImage(TramHandle texture, int32_t frame, const TramImage* image) {
  RecCall c = NewCall(F_TramFromImage);
  c.args[0] = texture, c.args[1] = frame;
  CopyImage(&c, image);
  c.result = Fwd() != nullptr ? Fwd()->TRAM_SetLoadBuffer_FromImage(texture, frame, image) : 0;
  return Push(std::move(c));
}

int32_t RecTRAM_SetLoadBuffer_FromPartOfImage(TramHandle texture, int32_t frame, const TramImage* image,
                                              const ImagePart* part) {
  RecCall c = NewCall(F_TramFromPartOfImage);
  c.args[0] = texture, c.args[1] = frame;
  CopyImage(&c, image);
  // The image already uses hasPointer, so whether a part was given is kept in args[2].
  c.args[2] = part != nullptr;
  if (part != nullptr) c.part = *part;
  c.result = Fwd() != nullptr ? Fwd()->TRAM_SetLoadBuffer_FromPartOfImage(texture, frame, image, part) : 0;
  return Push(std::move(c));
}

// Filled by position, so the order must match the members of RecBackEnd; two functions of the same
// signature that trade places would still compile. RecMOVIE_Update stands outside the inner braces
// because it is a member after the nested table.
const RecBackEnd kRecorder = {
    {RecGFX_InitDevice, RecGFX_ExitDevice, RecGFX_ChangeDevice, RecGFX_GetNumberOfDisplayDevices,
    RecGFX_GetDisplayDeviceInfo, RecGFX_SetPickedDisplayMode, RecGFX_GetPickedDisplayMode,
    RecGFX_GetNumberOfDisplayModes, RecGFX_GetDisplayModeInfo, RecGFX_QueryDisplayMode, RecGFX_SetMode,
    RecGFX_RestoreMode, RecGFX_GetPixelFormat, RecGFX_GetBackBufPixelFormat, RecGFX_Flip,
    RecGFX_GetLastErrorString, RecGFX_QueryDeviceInfo, RecGFX_ActivateGraphics, RecGFX_CopyBackBuffer,
    RecGFX_BlitCopiedBuffer, RecGFX_BlitToBackBuffer, RecMOVIE_Play, RecMOVIE_Stop, RecMOVIE_IsPlaying,
    RecRAST_Init, RecRAST_Exit, RecRAST_BeginScene, RecRAST_EndScene, RecRAST_DrawLine, RecRAST_DrawLineStrip,
    RecRAST_DrawTriangle, RecRAST_DrawTriangles, RecRAST_DrawQuad, RecRAST_DrawPolygon,
    RecRAST_GetRenderTargetDesc, RecRAST_EnableZNormalMode, RecRAST_EnableZFillMode, RecRAST_DisableZBuffer,
    RecRAST_EnableAlpha, RecRAST_DisableAlpha, RecRAST_SetCullCCW, RecRAST_SetCullCW, RecRAST_DrawingGround,
    RecTRAM_Init, RecTRAM_Exit, RecTRAM_Create, RecTRAM_Destroy, RecTRAM_Load, RecTRAM_CreateLoadBuffer,
    RecTRAM_DestroyLoadBuffer, RecTRAM_SetLoadBuffer, RecTRAM_SetLoadBuffer_FromImage,
    RecTRAM_SetLoadBuffer_FromPartOfImage},
    RecMOVIE_Update,
};

// --- Replaying --------------------------------------------------------------
TramHandle Translate(int32_t recorded) {
  if (recorded < 0 || recorded >= TRAM_SLOTS) return recorded;
  const int32_t h = g_rec.replayHandles[recorded];
  return h == 0 ? recorded : h - 1;
}

// Plays the part of the caller's fill during a replay: writes the recorded texels into the
// target's buffer, row by row at that buffer's own pitch, which may differ from the recorded one.
// If the buffer is missing or its rows are too short it writes nothing, but still returns the
// recorded result.
int32_t ReplayFill(void* context, LoadBufferInfo* info) {
  const RecCall* c = static_cast<const RecCall*>(context);
  if (info != nullptr && info->pixels != nullptr && !c->texels.empty() && info->pitch >= c->texelWidth * 2) {
    for (int32_t y = 0; y < c->texelHeight; ++y) {
      uint16_t* row = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(info->pixels) +
                                                  static_cast<size_t>(y) * info->pitch);
      std::memcpy(row, &c->texels[static_cast<size_t>(y) * c->texelWidth], static_cast<size_t>(c->texelWidth) * 2);
    }
  }
  return c->args[4];
}

// The recorded picture with its pixels put back.
TramImage ImageOf(const RecCall& c) {
  TramImage image = c.image;
  image.pixels = c.pixels.empty() ? nullptr : c.pixels.data();
  return image;
}

// One recorded call made on the target; its result.
int32_t ReplayOne(const RecBackEnd* t, const RecCall& c, std::vector<TLVertex>* work) {
  const int32_t* a = c.args;
  // Draws take non-const vertices, so the target works on a copy and the recording stays the same
  // for the next replay. The vector belongs to Rec_Replay and keeps its memory between calls.
  work->assign(c.vertices.begin(), c.vertices.end());
  // A draw whose vertices were not copied (a count the back-end refuses) gets none.
  TLVertex* v = work->empty() ? nullptr : work->data();
  // Places for the target to write its answers. They are thrown away: a replay compares results,
  // not outputs.
  int32_t i0 = 0, i1 = 0, i2 = 0;
  BackEndDeviceInfo info;
  char text[BACKEND_DEVICE_TEXT_CHARS];
  switch (c.function) {
    case F_InitDevice: return t->GFX_InitDevice(nullptr, nullptr);
    case F_ExitDevice: return t->GFX_ExitDevice();
    case F_ChangeDevice: return t->GFX_ChangeDevice(a[0]);
    case F_GetNumberOfDisplayDevices: return t->GFX_GetNumberOfDisplayDevices(c.hasPointer ? &i0 : nullptr);
    case F_GetDisplayDeviceInfo: return t->GFX_GetDisplayDeviceInfo(a[0], c.hasPointer ? text : nullptr);
    case F_SetPickedDisplayMode: return t->GFX_SetPickedDisplayMode(a[0], a[1]);
    case F_GetPickedDisplayMode: return t->GFX_GetPickedDisplayMode(a[0], c.hasPointer ? &i0 : nullptr);
    case F_GetNumberOfDisplayModes: return t->GFX_GetNumberOfDisplayModes(a[0], c.hasPointer ? &i0 : nullptr);
    case F_GetDisplayModeInfo:
      return c.hasPointer ? t->GFX_GetDisplayModeInfo(a[0], a[1], &i0, &i1)
                          : t->GFX_GetDisplayModeInfo(a[0], a[1], nullptr, nullptr);
    case F_QueryDisplayMode:
      return c.hasPointer ? t->GFX_QueryDisplayMode(&i0, &i1, &i2) : t->GFX_QueryDisplayMode(nullptr, nullptr, nullptr);
    case F_SetMode: return t->GFX_SetMode(a[0], a[1]);
    case F_RestoreMode: return t->GFX_RestoreMode();
    case F_GetPixelFormat: return t->GFX_GetPixelFormat(c.hasPointer ? &i0 : nullptr);
    case F_GetBackBufPixelFormat: return t->GFX_GetBackBufPixelFormat(c.hasPointer ? &i0 : nullptr);
    case F_Flip: return t->GFX_Flip();
    case F_GetLastErrorString: return t->GFX_GetLastErrorString(a[0]) != nullptr;
    case F_QueryDeviceInfo: return t->GFX_QueryDeviceInfo(c.hasPointer ? &info : nullptr);
    case F_ActivateGraphics: return t->GFX_ActivateGraphics(a[0]);
    case F_CopyBackBuffer: return t->GFX_CopyBackBuffer();
    case F_BlitCopiedBuffer: return t->GFX_BlitCopiedBuffer();
    case F_BlitToBackBuffer: {
      LoadBufferInfo source = {a[4], const_cast<uint16_t*>(c.texels.empty() ? nullptr : c.texels.data())};
      return t->GFX_BlitToBackBuffer(c.hasPointer ? &source : nullptr, a[0], a[1], a[2], a[3]);
    }
    case F_MoviePlay: return t->MOVIE_Play(c.hasPointer ? c.text.c_str() : nullptr, a[0]);
    case F_MovieStop: return t->MOVIE_Stop();
    case F_MovieIsPlaying: return t->MOVIE_IsPlaying(c.hasPointer ? &i0 : nullptr);
    case F_RastInit: return t->RAST_Init();
    case F_RastExit: return t->RAST_Exit();
    case F_BeginScene: return t->RAST_BeginScene();
    case F_EndScene: return t->RAST_EndScene();
    case F_DrawLine: return t->RAST_DrawLine(v, static_cast<uint32_t>(a[0]));
    case F_DrawLineStrip: return t->RAST_DrawLineStrip(v, static_cast<uint32_t>(a[0]), a[1]);
    case F_DrawTriangle: return t->RAST_DrawTriangle(v, Translate(a[0]), static_cast<uint32_t>(a[1]));
    case F_DrawTriangles: return t->RAST_DrawTriangles(v, Translate(a[0]), a[1]);
    case F_DrawQuad: return t->RAST_DrawQuad(v, Translate(a[0]), static_cast<uint32_t>(a[1]));
    case F_DrawPolygon: return t->RAST_DrawPolygon(v, Translate(a[0]), a[1]);
    case F_GetRenderTargetDesc: return t->RAST_GetRenderTargetDesc() != nullptr;
    case F_EnableZNormalMode: return t->RAST_EnableZNormalMode();
    case F_EnableZFillMode: return t->RAST_EnableZFillMode();
    case F_DisableZBuffer: return t->RAST_DisableZBuffer();
    case F_EnableAlpha: return t->RAST_EnableAlpha(c.reals[0], c.reals[1], c.reals[2], c.reals[3]);
    case F_DisableAlpha: return t->RAST_DisableAlpha();
    case F_SetCullCCW: return t->RAST_SetCullCCW();
    case F_SetCullCW: return t->RAST_SetCullCW();
    case F_DrawingGround: return t->RAST_DrawingGround(a[0]);
    case F_TramInit: return t->TRAM_Init();
    case F_TramExit: return t->TRAM_Exit();
    case F_TramCreate: {
      TramHandle made = TRAM_NONE;
      const int32_t result = t->TRAM_Create(a[0], a[1], nullptr, a[2], a[3], c.hasPointer ? &made : nullptr);
      // Filed under the handle the recording saw, so that later calls in the recording find the
      // new texture. When a recorded handle is created again, the newer entry replaces the older.
      if (a[4] >= 0 && a[4] < TRAM_SLOTS) g_rec.replayHandles[a[4]] = made + 1;
      return result;
    }
    case F_TramDestroy: return t->TRAM_Destroy(Translate(a[0]));
    case F_TramLoad: return t->TRAM_Load(Translate(a[0]), a[1]);
    case F_TramCreateLoadBuffer: return t->TRAM_CreateLoadBuffer(Translate(a[0]), a[1]);
    case F_TramDestroyLoadBuffer: return t->TRAM_DestroyLoadBuffer(Translate(a[0]), a[1]);
    case F_TramSetLoadBuffer:
      // The call itself is the context. The const_cast only fits the callback's signature, as
      // ReplayFill casts it back to const and does not write to it.
      return t->TRAM_SetLoadBuffer(Translate(a[0]), a[1], const_cast<RecCall*>(&c), c.hasPointer ? ReplayFill : nullptr);
    case F_TramFromImage: {
      const TramImage image = ImageOf(c);
      return t->TRAM_SetLoadBuffer_FromImage(Translate(a[0]), a[1], c.hasPointer ? &image : nullptr);
    }
    case F_TramFromPartOfImage: {
      const TramImage image = ImageOf(c);
      return t->TRAM_SetLoadBuffer_FromPartOfImage(Translate(a[0]), a[1], c.hasPointer ? &image : nullptr,
                                                   a[2] ? &c.part : nullptr);
    }
    case F_MovieUpdate: return t->MOVIE_Update();
    default: return 1;
  }
}
}  // namespace

const RecBackEnd* Rec_Recorder() { return &kRecorder; }

// Null goes back to answering without a back-end. The recording so far is kept.
void Rec_SetForward(const RecBackEnd* target) { g_rec.forward = target; }

// Keeps the forward table. Known sizes are cleared too, so a texture created before the reset has
// no texels recorded for its later fills until its handle is created again.
void Rec_Reset() {
  g_rec.calls.clear();
  g_rec.flips.clear();
  g_rec.nextHandle = 0;
  std::memset(g_rec.sizes, 0, sizeof g_rec.sizes);
  ForgetHandles();
}

int32_t Rec_CallCount() { return static_cast<int32_t>(g_rec.calls.size()); }

// The pointer leads into the growing list: the next recorded call, a reset or a load may make it
// invalid.
const RecCall* Rec_Call(int32_t index) {
  if (index < 0 || index >= Rec_CallCount()) return nullptr;
  return &g_rec.calls[static_cast<size_t>(index)];
}

// Counts flips, so calls made after the last flip belong to no counted frame.
int32_t Rec_FrameCount() { return static_cast<int32_t>(g_rec.flips.size()); }

// A frame runs from just after one flip up to and including the next. With flips at 5 and 9, frame
// 0 starts at 0, frame 1 at 6 and frame 2 at 10; any frame beyond that gives the call count. The
// start of frame n + 1 is therefore also the end of frame n.
int32_t Rec_FrameStart(int32_t frame) {
  if (frame <= 0) return 0;
  if (frame > Rec_FrameCount()) return Rec_CallCount();
  return g_rec.flips[static_cast<size_t>(frame - 1)] + 1;
}

// Makes the calls from first up to but not including end, and returns 0 when all results match the
// recorded ones. The handle table survives between runs, so a recording can be replayed in pieces,
// provided the creations come first. The target must be a table other than Rec_Recorder(), whose
// calls would grow the list being walked.
int32_t Rec_Replay(const RecBackEnd* target, int32_t first, int32_t end) {
  if (target == nullptr || first < 0 || end < first || end > Rec_CallCount()) return 1;
  std::vector<TLVertex> work;
  int32_t same = 1;
  for (int32_t i = first; i < end; ++i) {
    const RecCall& c = g_rec.calls[static_cast<size_t>(i)];
    // A mismatch is remembered but does not stop the loop, so the target still receives the
    // remaining calls.
    same &= ReplayOne(target, c, &work) == c.result;
  }
  return same ? 0 : 1;
}

// Needed before replaying on a different or restarted target, since the handles remembered from
// the last one would otherwise be used there.
void Rec_ForgetReplay() { ForgetHandles(); }

// Fills a table by looking up the export names one by one. A missing name leaves a null entry and
// makes the result 1, but the others are still stored, so a caller may go on with a partial table
// if it checks the entries. Null find or out returns 1 with nothing written.
int32_t Rec_BindTable(void* (*find)(void* user, const char* name), void* user, RecBackEnd* out) {
  if (find == nullptr || out == nullptr) return 1;
  // The copy below treats the struct as a plain array of pointers in the order of
  // kBackEndExportNames; a member without a name in that list would break this.
  static_assert(sizeof(RecBackEnd) == BACKEND_EXPORT_COUNT * sizeof(void*), "one entry per export");
  void* entries[BACKEND_EXPORT_COUNT];
  int32_t missing = 0;
  for (int i = 0; i < BACKEND_EXPORT_COUNT; ++i) {
    entries[i] = find(user, kBackEndExportNames[i]);
    missing |= entries[i] == nullptr;
  }
  std::memcpy(out, entries, sizeof entries);
  return missing;
}

// --- Files ------------------------------------------------------------------
namespace {
// Eight bytes with no terminating zero, so it is compared with memcmp and its sizeof is exactly
// what is written.
const char kFileMagic[8] = {'V', 'R', 'N', 'L', 'R', 'E', 'C', '1'};

// Decides what Rec_SaveFrame may leave out of earlier frames. Calls that set state must not be
// listed here, or a saved frame would replay without them.
int IsDraw(int32_t function) {
  return function == F_DrawLine || function == F_DrawLineStrip || function == F_DrawTriangle ||
         function == F_DrawTriangles || function == F_DrawQuad || function == F_DrawPolygon;
}

// The file, little-endian, one field at a time: the same list of fields
// writes a call and reads it back. Reading, bytes is the file, and failed is
// set once it is cut short or a count is more than the rest can hold (every
// field read after that is zero).
struct Stream {
  std::vector<uint8_t>* bytes;
  size_t at;
  int reading;
  int failed;
  // Once failed is set it stays set, so callers can read many fields and check once at the end.
  // The read position moves only after a successful check and so never passes the size, which
  // keeps the subtraction from wrapping.
  int Has(size_t n) {
    if (failed || bytes->size() - at < n) failed = 1;
    return !failed;
  }
  void Word(int32_t* field) { Word4(field); }
  void Word(uint32_t* field) { Word4(field); }
  void Word(float* field) { Word4(field); }
  // Integers and floats go through the same 32 bits, copied and not converted. The value
  // 0x01020304 is written as the bytes 04 03 02 01 whatever the machine's own order.
  void Word4(void* field) {
    uint32_t v = 0;
    if (!reading) {
      std::memcpy(&v, field, 4);
      for (int i = 0; i < 4; ++i) bytes->push_back(static_cast<uint8_t>(v >> (8 * i)));
      return;
    }
    if (Has(4)) {
      for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>((*bytes)[at + i]) << (8 * i);
      at += 4;
    }
    std::memcpy(field, &v, 4);
  }
  // A failed read leaves the field alone; MoveCall passes texels that resize has just set to zero.
  void Half(uint16_t* field) {
    if (!reading) {
      bytes->push_back(static_cast<uint8_t>(*field));
      bytes->push_back(static_cast<uint8_t>(*field >> 8));
    } else if (Has(2)) {
      *field = static_cast<uint16_t>((*bytes)[at] | ((*bytes)[at + 1] << 8));
      at += 2;
    }
  }
  void Raw(void* p, size_t n) {
    if (!reading) {
      const uint8_t* b = static_cast<const uint8_t*>(p);
      bytes->insert(bytes->end(), b, b + n);
    } else if (n > 0 && Has(n)) {
      std::memcpy(p, bytes->data() + at, n);
      at += n;
    }
  }
  // The count of a list of items of this many bytes each (have, when
  // writing); reading, 0 when the rest of the file cannot hold them.
  size_t Count(size_t have, size_t itemBytes) {
    uint32_t n = static_cast<uint32_t>(have);
    Word(&n);
    if (reading && !failed && n > (bytes->size() - at) / itemBytes) failed = 1;
    return failed ? 0 : n;
  }
};

void MoveVertex(Stream* s, TLVertex* v) {
  s->Word(&v->x), s->Word(&v->y), s->Word(&v->z), s->Word(&v->rhw);
  s->Word(&v->colour), s->Word(&v->specular), s->Word(&v->u), s->Word(&v->v);
}

// The pixels pointer is left out, as MoveCall moves the pixels themselves. Palette entries go as
// raw bytes, so the layout of TramPaletteEntry is part of the file format.
void MoveImage(Stream* s, TramImage* m) {
  s->Word(&m->width), s->Word(&m->height), s->Word(&m->unroundedWidth), s->Word(&m->unroundedHeight);
  s->Word(&m->bitsPerPixel), s->Word(&m->transparentIndex);
  for (TramPaletteEntry& e : m->palette) s->Raw(&e, sizeof e);
}

// One call, written, or read with its sizes checked: 0 when it is cut short
// or impossible.
int MoveCall(Stream* s, RecCall* c) {
  if (s->reading) *c = {};
  s->Word(&c->function);
  for (int32_t& a : c->args) s->Word(&a);
  for (float& f : c->reals) s->Word(&f);
  s->Word(&c->result), s->Word(&c->hasPointer), s->Word(&c->texelWidth), s->Word(&c->texelHeight);
  // Checked before the lists, so a call with an impossible function index has all its counts read
  // as 0.
  if (s->reading && (c->function < 0 || c->function >= BACKEND_EXPORT_COUNT)) s->failed = 1;
  c->vertices.resize(s->Count(c->vertices.size(), sizeof(TLVertex)));
  for (TLVertex& v : c->vertices) MoveVertex(s, &v);
  // For a recorded fill, texels must be absent or match the stated sides, since ReplayFill trusts
  // those sides when it reads rows: 64 by 32 needs exactly 2048 texels.
  c->texels.resize(s->Count(c->texels.size(), 2));
  for (uint16_t& t : c->texels) s->Half(&t);
  // A fill's texels are exactly its sides; a blit's are its rectangle.
  if (s->reading && c->function == F_TramSetLoadBuffer && !c->texels.empty() &&
      (!SideOk(c->texelWidth) || !SideOk(c->texelHeight) ||
       c->texels.size() != static_cast<size_t>(c->texelWidth) * c->texelHeight))
    s->failed = 1;
  MoveImage(s, &c->image);
  c->pixels.resize(s->Count(c->pixels.size(), 1));
  s->Raw(c->pixels.data(), c->pixels.size());
  // A back-end given this picture will read width times height pixels, so any other amount is
  // refused. No pixels at all is allowed and replays as a null pointer.
  if (s->reading && !c->pixels.empty() &&
      (!SideOk(c->image.width) || !SideOk(c->image.height) ||
       c->pixels.size() != static_cast<size_t>(c->image.width) * c->image.height))
    s->failed = 1;
  s->Word(&c->part.x), s->Word(&c->part.y), s->Word(&c->part.width), s->Word(&c->part.height);
  c->text.resize(s->Count(c->text.size(), 1));
  s->Raw(c->text.data(), c->text.size());
  return !s->failed;
}
}  // namespace

// Writes one frame plus the earlier calls it depends on, leaving out only earlier draws. With
// flips at 5 and 9, saving frame 1 keeps calls 6 to 9 and the non-draw calls among 0 to 5. Earlier
// flips are kept, so the frame has the same number after loading and is the last one.
int32_t Rec_SaveFrame(const char* path, int32_t frame) {
  if (path == nullptr || frame < 0 || frame >= Rec_FrameCount()) return 1;
  const int32_t first = Rec_FrameStart(frame), end = Rec_FrameStart(frame + 1);
  std::vector<uint8_t> bytes(kFileMagic, kFileMagic + sizeof kFileMagic);
  Stream w = {&bytes, 0, 0, 0};
  int32_t kept = 0;
  // The count stands before the calls in the file, so it is worked out in a pass of its own. The
  // condition must stay the same as in the loop below, or the count will not match what follows.
  for (int32_t i = 0; i < end; ++i) kept += i >= first || !IsDraw(g_rec.calls[static_cast<size_t>(i)].function);
  w.Word(&kept);
  for (int32_t i = 0; i < end; ++i) {
    RecCall* c = &g_rec.calls[static_cast<size_t>(i)];
    if (i >= first || !IsDraw(c->function)) MoveCall(&w, c);
  }
  // Written under another name and renamed when complete, so a failed write does not leave half a
  // file at the requested path.
  const std::string temporary = std::string(path) + ".tmp";
  FILE* f = std::fopen(temporary.c_str(), "wb");
  if (f == nullptr) return 1;
  const int ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // The close comes first in the condition so that it happens even after a short write. Its result
  // counts too, because buffered data may reach the disk only then.
  if ((std::fclose(f) != 0 || !ok) || std::rename(temporary.c_str(), path) != 0) {
    std::remove(temporary.c_str());
    return 1;
  }
  return 0;
}

// Reads the calls into a list of its own and swaps them in at the end, so a missing, damaged or
// foreign file returns 1 and leaves the current recording as it was.
int32_t Rec_Load(const char* path) {
  FILE* f = path != nullptr ? std::fopen(path, "rb") : nullptr;
  if (f == nullptr) return 1;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(f);
  Stream r = {&bytes, 0, 1, 0};
  // The length is checked first, so the comparison does not read past the end of a very short
  // file.
  if (!r.Has(sizeof kFileMagic) || std::memcmp(bytes.data(), kFileMagic, sizeof kFileMagic) != 0) return 1;
  r.at = sizeof kFileMagic;
  // The smallest call is far more than 16 bytes.
  const size_t count = r.Count(0, 16);
  std::vector<RecCall> calls(count);
  for (RecCall& c : calls)
    if (!MoveCall(&r, &c)) return 1;
  // A refused count gives an empty list and skips the loop, so failed is tested again here. Bytes
  // left over after the last call also make the file invalid.
  if (r.failed || r.at != bytes.size()) return 1;
  Rec_Reset();
  // Going through Push rebuilds the flip indexes, and the sizes are taken from the recorded
  // creations, as neither is stored in the file.
  for (RecCall& c : calls) {
    if (c.function == F_TramCreate) RememberSize(c.args[4], c.args[0], c.args[1]);
    Push(std::move(c));
  }
  return 0;
}
