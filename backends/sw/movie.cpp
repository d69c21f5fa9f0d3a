// Movies of the software back-end. None are shipped, so no movie ever
// opens: MOVIE_Play answers that the movie cannot be opened and nothing
// plays.
#include "backends/backend_exports.h"

int32_t MOVIE_Play(const char*, int32_t) { return 1; }
int32_t MOVIE_Stop() { return 0; }

int32_t MOVIE_IsPlaying(int32_t* playing) {
  if (playing != nullptr) *playing = 0;
  return 0;
}

int32_t MOVIE_Update() { return 0; }
