// The recording back-end, for tests, benchmarks and the headless runner's
// recorded frames (it is never installed in the run directory): a table of the 54 back-end functions that records
// every call, with deep copies of what the call points at, and can replay
// the recording, or one frame of it, into another back-end.
//
// Recording. Rec_Recorder() is a back-end table like any other; a call
// through it is appended to the recording and then forwarded to the table
// given to Rec_SetForward (if any), whose result it returns. Without a
// forward the recorder answers by itself: 0 for every call, texture handles
// 0, 1, 2, ... from TRAM_Create, zeroed outputs, and a scratch buffer of the
// texture's size for the fill of TRAM_SetLoadBuffer. What is copied:
//   - the vertex arrays of the draws (2 for a line, count for a strip or a
//     polygon, 3 for a triangle, 3 x count for triangles, 4 for a quad);
//   - the texels a load-buffer fill writes: the fill runs inside the call,
//     and when it returns the recorder copies the width x height texels of
//     the texture (the sizes TRAM_Create was given) out of the buffer;
//   - the pictures of TRAM_SetLoadBuffer_FromImage and ..._FromPartOfImage
//     (the record with its palette and its width x height indexes) and the
//     part;
//   - the source rectangle of GFX_BlitToBackBuffer (width x height pixels,
//     rows width pixels apart as the interface says) and the file name of
//     MOVIE_Play.
// Pointer outputs of queries are not kept; their calls are recorded with
// their inputs. A frame ends with a GFX_Flip call: frame k (from 0) is the
// calls after the k-th GFX_Flip up to and including the (k+1)-th.
//
// Replaying. Rec_Replay makes the recorded calls, in order, on a target
// table, with copies of the recorded data (a target may write into the
// vertices it gets without changing the recording). Texture handles are
// translated: the handle a recorded TRAM_Create returned stands for the one
// the target's TRAM_Create returns on replay, remembered until
// Rec_ForgetReplay or Rec_Reset, so that a benchmark replays the set-up once
// and then one frame many times:
//     Rec_Replay(&target, 0, Rec_FrameStart(1));     // set-up and frame 0
//     for (...) Rec_Replay(&target, Rec_FrameStart(1), Rec_FrameStart(2));
// Window and instance pointers are replayed as null.
//
// One recording at a time, on one thread; the recorder is plain global state.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "backends/backend_interface.h"

// A back-end's functions, in the order of kBackEndExportNames: the entries
// the program binds and the movie update, which a recording also makes.
struct RecBackEnd : BackEndEntries {
  MOVIE_Update_Fn MOVIE_Update;
};

// One recorded call. function is the call's index in kBackEndExportNames.
struct RecCall {
  int32_t function;
  int32_t args[6];           // the integer arguments in order (handles as recorded)
  float reals[4];            // RAST_EnableAlpha's red, green, blue, alpha
  int32_t result;            // what the call returned (pointer results: 0 or 1 for null)
  std::vector<TLVertex> vertices;
  std::vector<uint16_t> texels;  // a fill's texels (args[2] x args[3] of its texture), a blit's source
  int32_t texelWidth, texelHeight;
  TramImage image;           // its pixels pointer is not kept: see pixels
  std::vector<uint8_t> pixels;
  ImagePart part;
  std::string text;          // MOVIE_Play's file name
  int32_t hasPointer;        // 1 when the call was given its (main) pointer argument
};

// The recorder's table: every call is recorded, then forwarded.
const RecBackEnd* Rec_Recorder();
// The back-end the recorder forwards to; null answers without one.
void Rec_SetForward(const RecBackEnd* target);
// Empties the recording and forgets the replay's handles (the forward stays).
void Rec_Reset();

// The recording.
int32_t Rec_CallCount();
const RecCall* Rec_Call(int32_t index);  // null outside 0..count-1
// The number of GFX_Flip calls recorded.
int32_t Rec_FrameCount();
// The index of the first call of frame k: 0 for k <= 0, one past the k-th
// GFX_Flip, the call count when there are fewer flips.
int32_t Rec_FrameStart(int32_t frame);

// Replays calls first..end-1 into the target: 0 when every replayed call
// returned what it returned when recorded, 1 otherwise (all are made
// either way), and 1 when the range is not inside the recording.
int32_t Rec_Replay(const RecBackEnd* target, int32_t first, int32_t end);
// Forgets which target handles stand for the recorded ones.
void Rec_ForgetReplay();

// The recording in a file, for a benchmark that replays a frame a separate
// program recorded. Rec_SaveFrame writes the calls up to the end of frame k
// (from 0), leaving out the draws of the frames before it (their texture,
// state and flip calls stay, so the handles and the frame count replay as
// recorded): 0, or 1 when there is no such frame or the file cannot be
// written (it is written to a temporary name and renamed). Rec_Load
// replaces the recording with a file's and forgets the replay's handles: 0,
// or 1 with the recording left as it was when the file is missing, is not
// a recording, or is cut short or holds impossible counts.
int32_t Rec_SaveFrame(const char* path, int32_t frame);
int32_t Rec_Load(const char* path);

// Binds a table by the decorated export names through a finder (for
// example the platform gfx driver's FindEntry on a loaded library): 0 when
// all 54 were found, 1 otherwise (the missing entries are null).
int32_t Rec_BindTable(void* (*find)(void* user, const char* name), void* user, RecBackEnd* out);
