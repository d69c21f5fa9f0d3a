// A walk of the play calls (the pitch, the ball in play, hits and runs,
// outs and throws) over many made-up moments of a game, for the test that
// every sample the rules can queue has its phrase. The game record is the
// announcer fixture's, with its line-ups and name tables loaded; the walk
// puts the park's walls, the actors, the ball, the runners and the game log
// in place for each moment and clears them again when it ends. After every
// call it runs take, which collects what was queued and empties the queue.
#pragma once
#include <functional>

void PlayCallsWalk(const std::function<void()>& take);
