// The 28 sound tables. A table is one file under "Sounds/" holding many
// samples, used as an effect bank (every sample read whole into its own
// static buffer at load) or as a set of streams (sound_stream.h). A fixed
// descriptor per table says which, which of the seven volume categories
// governs it and how its stream buffers are sized. This module owns the
// descriptors, the runtime record of each table, loading and unloading, the
// sets of tables that the front end, a game, the home-run derby and the
// credits load together, and the map of the user's levels to attenuations.
//
// Volumes are attenuations in hundredths of a decibel: 0 full, -10000
// silent; a table whose base attenuation is -10000 is muted. The record
// arrays are sized from the file's own count, so a table holds as many
// samples as its file does.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "audio/api/audio_engine.h"
#include "audio/sound_stream.h"
#include "core/sound_ids.h"

enum {
  SOUND_KIND_STREAMS = 0,
  SOUND_KIND_BANK = 1,
  SOUND_PATH_CHARS = 256,
  VOLUME_CATEGORIES = 7,
  VOLUME_LEVEL_MAX = 9,
  SOUND_MEDIA_DRIVE = 3,  // drive C:, which the path resolver maps to the run directory
};

// The volume categories, index into the seven user levels of GameState.
enum VolumeCategory {
  VOLUME_MUSIC = 0, VOLUME_SFX = 1, VOLUME_CROWD = 2, VOLUME_ANNOUNCER = 3,
  VOLUME_UMPIRE = 4, VOLUME_VENDORS = 5, VOLUME_STADIUM_ANNOUNCER = 6,
};

struct SoundTableDesc {
  char path[SOUND_PATH_CHARS];
  char fallbackPath[SOUND_PATH_CHARS];
  int32_t kind;
  int32_t category;
  int32_t voices;
  int32_t bufferSeconds;
  int32_t segments;
  int32_t preload;
};

struct BankSample {
  int32_t buffer;  // its static device buffer, 0 when none could be made
};

struct SoundTable {
  char assetName[SOUND_PATH_CHARS];
  char fullPath[SOUND_PATH_CHARS];
  FILE* file;
  int32_t index;
  int32_t kind;
  std::vector<BankSample> bank;       // effect banks: one per sample
  std::vector<SoundStream> streams;   // stream tables: one per sample
  int32_t baseAttenuation;
  std::vector<uint8_t> preload;       // the whole file, when preloaded
  int32_t preloaded;
  int32_t loaded;
  int32_t sampleCount;
  int32_t bufferSeconds, segments, voices;
  int32_t nextVoice;
  std::vector<int32_t> voiceBuffers;  // one device buffer per voice
  std::vector<int32_t> voicePrimedBy; // the sample whose start each voice buffer holds, -1 none
};

extern const SoundTableDesc g_SoundTableDesc[SOUND_TABLE_COUNT];
extern SoundTable g_SoundTables[SOUND_TABLE_COUNT];

// A table's record, or null for a number outside 0..27.
SoundTable* Audio_Table(int table);
// 1 when the table exists and is loaded.
int Audio_TableLoaded(int table);
// 1 when the table is loaded and its base attenuation is -10000.
int Audio_TableMuted(int table);

// Audio_LevelAttenuation (audio/api/audio_engine.h): 0 -> -10000,
// 1 -> -2000, 2 -> -1500, 3 -> -1000, 4 -> -750, 5 -> -600, 6 -> -450,
// 7 -> -300, 8 -> -150, 9 -> 0.

// Loads a table (path null: the descriptor's), only the listed samples of a
// stream table (list null: all); nothing while off or already loaded.
void Audio_LoadTable(int table, const char* path, const int* list, int listCount);
// The effect-bank loader.
void Audio_SfxAssetInit(int table, const char* path);
// Opens the table's file ("rb"), the full path when path fails: 1, or 0.
int Audio_OpenTableFile(int table, const char* path);
// Stops and frees everything of a loaded table.
void Audio_Unload(int table);

// The table sets (the menu set in audio/api/audio_engine.h).
// stadium: the game's stadium number (17 adds the airport table).
void Audio_LoadGameTables(int stadium);
void Audio_UnloadGameTables();
void Audio_LoadDerbyTables();
void Audio_UnloadDerbyTables();
void Audio_UnloadCredits();

// Plays an effect-bank sample from its start: pan from the point when flags
// bit 1 is set, at the table's base attenuation, looping with flags bit 0.
void Audio_PlayBankSample(int table, int sample, int flags, const float* point);
