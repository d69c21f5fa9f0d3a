/*
 * Brings the display up in a fixed order (back-end, mode, texture slots, dust textures) and takes
 * it down in reverse, showing a message box for each step that fails. Calls go through the shared
 * back-end table, and most entry points first check that a module is bound. The active flag set by
 * QP_ActivateGraphics decides in GFX_FlipPage whether the front end's picture is shown over the
 * back-end's page.
 */
#include "engine/api/render_system.h"

#include <climits>

#include "core/file.h"
#include "engine/backend_choice.h"
#include "engine/backend_table.h"
#include "engine/dust.h"
#include "engine/texture.h"
#include "platform/msgbox.h"
#include "platform/path.h"
#include "platform/presenter.h"
#include "platform/window.h"

DisplayMode g_CurrentDisplayMode = {-1, -1, -1};
RenderTargetDesc* g_RenderTarget = nullptr;
int32_t g_GraphicsActive = 1;

namespace {

Picture s_front = {};
int s_started = 0;
int s_flips = 0;

const int kBoxStyle = MSGBOX_OK | MSGBOX_SYSTEM_MODAL;

void Box(const char* text, const char* caption) { MsgBox_Show(text, caption, kBoxStyle); }

// Must follow each successful mode change: the cached size and the render target pointer describe
// the mode that was current when they were read.
void ReadMode() {
  g_BackEnd.GFX_QueryDisplayMode(&g_CurrentDisplayMode.width, &g_CurrentDisplayMode.height,
                                 &g_CurrentDisplayMode.bitsPerPixel);
  g_RenderTarget = g_BackEnd.RAST_GetRenderTargetDesc();
}

// The dust textures live in "art/misc". The way back is the folder's own
// name, not "../..": that would climb out of the run folder from a linked
// art folder (up its target's tree) or when "art/misc" is missing, and every
// file read by name after it (the preferences, the levels) would be another's.
int LoadDust() {
  char back[PATH_MAX];
  const int known = Path_GetCurrentDir(back, sizeof back) > 0;
  FILE_SetCurrentDir("art/misc");
  int status = DUST_Init();
  if (known) Path_SetCurrentDir(back);
  return status;
}

int Bound() { return g_BackEnd.module != nullptr; }

}  // namespace

// A failing step undoes the ones before it, newest first, before its box appears, so the caller
// must not call QP_Exit after a failure.
int QP_Init(void* window, int fullScreen) {
  if (GFX_Init(window) != 0) return 1;
  if (g_BackEnd.GFX_SetMode(16, fullScreen) != 0) {
    GFX_Exit();
    Box("GFX_SetMode() failed!", "QP_Init()");
    return 1;
  }
  ReadMode();
  int status = TEXTURE_Init(TEXTURE_SLOTS);
  if (status != 0) {
    GFX_Exit();
    Box("TEXTURE_Init() failed!", "QP_Init()");
    return status;
  }
  status = LoadDust();
  if (status != 0) {
    DUST_Exit();
    TEXTURE_Exit();
    GFX_Exit();
    Box("DUST_Init() failed!", "QP_Init()");
    return status;
  }
  return 0;
}

// A failure does not stop the later steps, and the last failing one decides the result: codes 1, 5
// and 0 in order give 5.
int QP_Exit() {
  int status = 0;
  if (DUST_Exit() != 0) {
    Box("DUST_Exit() failed!", "QP_Exit()");
    status = 1;
  }
  int code = TEXTURE_Exit();
  if (code != 0) {
    Box("TEXTURE_Exit() failed!", "QP_Exit()");
    status = code;
  }
  code = GFX_Exit();
  if (code != 0) {
    Box("GFX_Exit() failed!", "QP_Exit()");
    status = code;
  }
  return status;
}

// Drops the dust textures before the mode is restored; QP_SetMode loads them again, so the two
// calls form a pair.
int QP_RestoreMode() {
  DUST_Exit();
  if (!Bound() || g_BackEnd.GFX_RestoreMode() != 0) {
    QP_Exit();
    Box("GFX_RestoreMode() failed!", "QP_RestoreMode()");
    return 1;
  }
  return 0;
}

int QP_SetMode(int fullScreen) {
  if (!Bound() || g_BackEnd.GFX_SetMode(16, fullScreen) != 0) {
    QP_Exit();
    Box("GFX_SetMode() failed!", "QP_SetMode()");
    return 1;
  }
  ReadMode();
  int status = LoadDust();
  // Missing dust is reported and returned, but the display stays up, unlike a failed mode change,
  // which shuts everything down.
  if (status != 0) Box("DUST_Init() failed!", "QP_SetMode()");
  return status;
}

int Display_Start(int fullScreen) {
  if (QP_Init(Window_NativeHandle(), fullScreen) != 0) return 0;
  // Starts with graphics inactive, so page flips show the front end's picture until something
  // activates them.
  QP_ActivateGraphics(0);
  s_started = 1;
  return 1;
}

int Display_StopChecked() {
  s_started = 0;
  return QP_Exit() == 0 ? 1 : 0;
}

void Display_Stop() { Display_StopChecked(); }

int Display_IsStarted() { return s_started; }

int GFX_FlipPage() {
  // Counts every call, including flips that fail.
  ++s_flips;
  int status = 0;
  if (Bound()) status = g_BackEnd.GFX_Flip();
  // Inactive graphics leave the window to the front end's picture (a
  // playing movie is the back-end's to show).
  if (!Bound() || (g_GraphicsActive == 0 && QP_IsMoviePlaying() == 0)) {
    // The presenter's failure matters only without a back-end; otherwise the back-end's own flip
    // status stands.
    if (Presenter_ShowPicture(&s_front) != 1 && !Bound()) status = 1;
  }
  return status;
}

int Display_FlipCount() { return s_flips; }

Picture* Display_FrontPicture() { return &s_front; }

int QP_CopyBackBuffer() { return Bound() ? g_BackEnd.GFX_CopyBackBuffer() : 1; }

int QP_BlitCopiedBuffer() { return Bound() ? g_BackEnd.GFX_BlitCopiedBuffer() : 1; }

int QP_StopMovie() { return Bound() ? g_BackEnd.MOVIE_Stop() : 1; }

int QP_IsMoviePlaying() {
  int32_t playing = 0;
  if (Bound()) g_BackEnd.MOVIE_IsPlaying(&playing);
  return playing;
}

int QP_ActivateGraphics(int active) {
  // Stored even when no back-end can take the call, because GFX_FlipPage reads the flag.
  g_GraphicsActive = active;
  if (g_BackEnd.GFX_ActivateGraphics == nullptr) return 0;
  return g_BackEnd.GFX_ActivateGraphics(active);
}

