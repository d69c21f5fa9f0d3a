// The streamed sounds (the menu music and every other sound fed from a
// stream) as the front end's screens see them. A modal screen's loop runs
// instead of the engine frame that normally keeps the streams fed, so each
// screen's 300 ms timer calls Audio_ServiceStreams.
//
// The sound engine installs its answer with Streams_Install when it starts;
// until then, and in every headless run, the game's own stand-in answers
// (core/seams/streams.cpp): there is no stream and the call does nothing.
#pragma once

// Tops up every playing stream's buffer.
void Audio_ServiceStreams();

// The sound engine's implementation. An entry left null keeps the stand-in.
struct StreamOps {
  void (*ServiceStreams)();
};

// Installs the sound engine's table (null puts the stand-in back). The table
// must outlive its installation.
void Streams_Install(const StreamOps* ops);
