// The movie exports, the same in both graphics back-ends: one movie at a
// time, decoded a frame at a time as it falls due on the platform clock
// into the 640x480 movie picture, which each presented frame copies into
// the back buffer (Backend_ShowMoviePicture), so the movie replaces what
// the game drew. The last frame shown closes the movie.
#include <cstdlib>

#include "backends/backend_exports.h"
#include "backends/common/movie_file.h"
#include "backends/common/movie_player.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/window.h"

namespace {
struct MoviePlayer {
  int32_t playing;
  MovieFile* file;
  uint16_t* shown;    // the frame on show, MOVIE_WIDTH x MOVIE_HEIGHT
  uint16_t* next;     // the frame after it, decoded ahead so the last one is known
  uint32_t dueMs;     // when the next frame is due
};
MoviePlayer g_movie = {};

void Close() {
  MovieFile_Close(g_movie.file);
  std::free(g_movie.shown);
  std::free(g_movie.next);
  g_movie = {};
}
}  // namespace

int32_t MOVIE_Play(const char* fileName, int32_t) {
  if (g_movie.playing) return 0;
  if (!Backend_ModeIsSet()) return 1;
  char error[512];
  MovieFile* file = MovieFile_Open(fileName, error, sizeof error);
  if (file == nullptr) {
    Debug_Print("MOVIE_Play: %s", error);
    return 1;
  }
  const size_t bytes = sizeof(uint16_t) * MOVIE_WIDTH * MOVIE_HEIGHT;
  g_movie.shown = static_cast<uint16_t*>(std::calloc(1, bytes));
  g_movie.next = static_cast<uint16_t*>(std::calloc(1, bytes));
  g_movie.file = file;
  // A movie whose first frame cannot be decoded is no movie.
  if (g_movie.shown == nullptr || g_movie.next == nullptr || !MovieFile_NextFrame(file, g_movie.next)) {
    Debug_Print("MOVIE_Play: %s: its first frame cannot be decoded", fileName);
    Close();
    return 1;
  }
  g_movie.playing = 1;
  g_movie.dueMs = Clock_GetMs();
  return 0;
}

int32_t MOVIE_Stop() {
  if (g_movie.playing) Close();
  return 0;
}

int32_t MOVIE_IsPlaying(int32_t* playing) {
  if (playing != nullptr) *playing = g_movie.playing;
  return 0;
}

int32_t MOVIE_Update() {
  if (!g_movie.playing) return 0;
  const uint32_t now = Clock_GetMs();
  // Not due yet (the clock wraps, so the difference decides), or the game
  // is not in front (the movie pauses until its window has the focus
  // again): the frame on show again.
  if (static_cast<int32_t>(now - g_movie.dueMs) < 0 || Window_FocusedHandle() != Backend_DeviceWindow()) {
    Backend_ShowMoviePicture(g_movie.shown);
    return 0;
  }
  uint16_t* due = g_movie.next;
  g_movie.next = g_movie.shown;
  g_movie.shown = due;
  Backend_ShowMoviePicture(g_movie.shown);
  g_movie.dueMs = now + MovieFile_FrameMs(g_movie.file);
  // The frame just shown was the last one when no other follows it.
  if (!MovieFile_NextFrame(g_movie.file, g_movie.next)) Close();
  return 0;
}
