// The menu-music stream of the front end. Long loads call
// Audio_ServiceMusic between records so that the music keeps playing.
//
// The sound engine installs its answer with Music_Install when it starts;
// until then, and in every headless game, the game's own stand-in answers
// (core/seams/music.cpp): there is no stream and the call does nothing.
#pragma once

void Audio_ServiceMusic();

// The sound engine's implementation. An entry left null keeps the stand-in.
struct MusicOps {
  void (*ServiceMusic)();
};

// Installs the sound engine's table (null puts the stand-in back). The table
// must outlive its installation.
void Music_Install(const MusicOps* ops);
