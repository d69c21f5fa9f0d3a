// The sound engine's own entries for the rooms beside it: the front end
// (menu clicks, menu music and its service, the menu tables) and the
// overlays' audio menu (table volumes). The game itself reaches the engine
// only through its seams (sound.h, music.h). Volumes are hundredths of a
// decibel, -10000 silent .. 0 full; every entry is inert while the sound
// system is off (no device).
#pragma once
#include <cstdint>

enum { AUDIO_ENGINE_LOOP = 1 };

// Starts the sample of the table now (delay 0) or after delay seconds;
// flags AUDIO_ENGINE_LOOP loops it. Stops it.
void AudioEngine_Play(int table, int sample, int flags, const float* point, float delay);
void AudioEngine_Stop(int table, int sample);
// 1 while the sample of the table plays (a delayed start counts once due).
int AudioEngine_IsPlaying(int table, int sample);
// Refills the menu music's stream when it is due (at least once a second).
void AudioEngine_ServiceMusic();
// Tops up every playing stream's buffer that has played past a segment: a
// modal screen's loop runs instead of the engine frame that normally keeps
// the streams fed, so each screen's 300 ms timer calls it.
void Audio_ServiceStreams();
// The front end's tables: loaded when it starts or returns, unloaded when it
// leaves for a game.
void Audio_LoadMenuTables();
void Audio_UnloadMenuTables();
// A user level 0..9 (clamped) as an attenuation, and the same but -10000
// while the sound system is off.
int32_t Audio_LevelAttenuation(int level);
int32_t Audio_VolumeFromLevel(int level);
// Sets a table's base attenuation; then every announcer, crowd and music
// sample back to its table's base.
void Audio_SetTableVolume(int table, int32_t attenuation);
void Audio_RefreshVolumes();
