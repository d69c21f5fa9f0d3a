// A season on the heap (about 150 KB, too large for a test's stack), freed
// with everything it holds when the pointer goes.
#pragma once

#include <cstdlib>
#include <memory>

#include "league/season.h"

struct SeasonDeleter {
  void operator()(Season* s) const {
    Season_Free(s);
    std::free(s);
  }
};
using SeasonPtr = std::unique_ptr<Season, SeasonDeleter>;

inline SeasonPtr NewSeason() { return SeasonPtr(static_cast<Season*>(std::calloc(1, sizeof(Season)))); }
