// The walk of the summaries, the season and race remarks, the pre-pitch
// situation remarks and the derby's calls over the situations that reach
// each of their phrases, for the test that finds words for every sample the
// rules queue. It plays on the fixture's game record (g_Game, both line-ups
// made, the name tables loaded) and calls `take` after every entry.
#pragma once

#include <functional>

void WalkTalkCalls(const std::function<void()>& take);
