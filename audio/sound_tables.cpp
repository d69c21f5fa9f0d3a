/*
 * Loads sound files into fixed table records, frees them again and plays the samples kept as
 * effect banks. Audio_LoadTable fills a record from its descriptor and hands over to the bank or
 * the stream loader, and the bank loader marks the table loaded only after its last sample.
 * Playing and unloading then work from that same shared record. The set functions at the end run
 * lists of table numbers through these paths. Loading does nothing on a loaded table and unloading
 * nothing on an unloaded one, so sets may overlap.
 */
#include "audio/sound_tables.h"
#include "audio/crowd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "audio/audio_device.h"
#include "audio/sound_file.h"
#include "core/game_state.h"
#include "platform/debug.h"
#include "platform/path.h"

namespace {

// Adjacent literals are joined at compile time, so name, ext and sep must be string literals. The
// first row yields path "Sounds/MenuSFX.table" and fallbackPath "Sounds\MenuSFX.table".
#define ROW(name, ext, sep, kind, cat, voices, secs, segs, pre) \
  {"Sounds/" name ext, "Sounds" sep name ext, kind, cat, voices, secs, segs, pre}

}  // namespace

// A row's position is its table number, which the number lists below rely on: the first row is 0,
// UmpireCalls is 17 and NearAirport is 26. Inserting or moving a row renumbers those after it.
// Bank rows leave voices, seconds and segments at 0, since those size stream buffers.
const SoundTableDesc g_SoundTableDesc[SOUND_TABLE_COUNT] = {
    ROW("MenuSFX", ".table", "\\", SOUND_KIND_BANK, 1, 0, 0, 0, 0),
    ROW("MenuMusic", ".table", "/", SOUND_KIND_STREAMS, 0, 0, 4, 4, 0),
    ROW("SampleUmpire", ".table", "\\", SOUND_KIND_BANK, 4, 0, 0, 0, 0),
    ROW("SampleSFX", ".table", "\\", SOUND_KIND_BANK, 1, 0, 0, 0, 0),
    ROW("SampleAnnouncer", ".table", "\\", SOUND_KIND_STREAMS, 3, 0, 2, 8, 0),
    ROW("SampleCrowd", ".table", "\\", SOUND_KIND_STREAMS, 2, 0, 2, 6, 0),
    ROW("SampleVendor", ".table", "\\", SOUND_KIND_STREAMS, 5, 0, 2, 6, 0),
    ROW("SampleStadiumAnnouncer", ".table", "\\", SOUND_KIND_STREAMS, 6, 0, 2, 8, 0),
    ROW("GameSfx", ".Table", "\\", SOUND_KIND_BANK, 1, 0, 0, 0, 0),
    ROW("CrowdGeneral", ".Table", "\\", SOUND_KIND_STREAMS, 2, 6, 2, 6, 0),
    ROW("CrowdAmbient", ".Table", "\\", SOUND_KIND_STREAMS, 2, 4, 2, 6, 1),
    ROW("CrowdHecklers", ".Table", "\\", SOUND_KIND_STREAMS, 5, 2, 1, 4, 0),
    ROW("CrowdVendors", ".Table", "\\", SOUND_KIND_STREAMS, 5, 2, 1, 4, 0),
    ROW("CrowdOrgan", ".Table", "\\", SOUND_KIND_STREAMS, 2, 2, 2, 6, 0),
    ROW("CrowdStadium", ".Table", "\\", SOUND_KIND_STREAMS, 2, 2, 2, 6, 0),
    ROW("CrowdFNPositive", ".Table", "\\", SOUND_KIND_STREAMS, 2, 2, 1, 4, 0),
    ROW("CrowdFNNegative", ".Table", "\\", SOUND_KIND_STREAMS, 2, 0, 1, 4, 0),
    ROW("UmpireCalls", ".Table", "\\", SOUND_KIND_BANK, 4, 0, 0, 0, 0),
    ROW("AnnouncerGeneric", ".Table", "\\", SOUND_KIND_STREAMS, 3, 10, 2, 8, 0),
    ROW("AnnouncerTeamNames", ".Table", "\\", SOUND_KIND_STREAMS, 3, 0, 2, 8, 0),
    ROW("LongDemoNames", ".Table", "\\", SOUND_KIND_STREAMS, 3, 2, 1, 4, 0),
    ROW("ShortDemoNames", ".Table", "\\", SOUND_KIND_STREAMS, 3, 2, 1, 4, 0),
    ROW("AnnouncerIntroStreams", ".Table", "\\", SOUND_KIND_STREAMS, 3, 0, 2, 8, 0),
    ROW("Announcer_HRC", ".Table", "\\", SOUND_KIND_STREAMS, 3, 0, 2, 8, 0),
    ROW("StadiumAnnouncer", ".Table", "\\", SOUND_KIND_STREAMS, 6, 2, 2, 8, 0),
    ROW("DemoNames", ".Table", "\\", SOUND_KIND_STREAMS, 6, 2, 1, 4, 0),
    ROW("NearAirport", ".Table", "/", SOUND_KIND_STREAMS, 2, 1, 1, 4, 0),
    ROW("CreditsAudio", ".Table", "/", SOUND_KIND_STREAMS, 6, 0, 1, 4, 0),
};

#undef ROW

// Static storage starts zeroed, so before the first load each record has loaded 0, sampleCount 0
// and a null file.
SoundTable g_SoundTables[SOUND_TABLE_COUNT];

namespace {

const int32_t kAttenuation[VOLUME_LEVEL_MAX + 1] = {-10000, -2000, -1500, -1000, -750, -600, -450, -300, -150, 0};

// Clearing the pointer makes a second call harmless; Audio_Unload calls this even when the bank
// loader has already closed the file.
void CloseFile(SoundTable* t) {
  if (t->file != nullptr) std::fclose(t->file);
  t->file = nullptr;
}

void LoadAll(const int* tables, int n) {
  for (int i = 0; i < n; i++) Audio_LoadTable(tables[i], nullptr, nullptr, 0);
}

// Audio_StopAll runs before the first buffer is freed. Listed tables that were never loaded are
// passed over by Audio_Unload.
void UnloadAll(const int* tables, int n) {
  if (!Audio_Enabled()) return;
  Audio_StopAll();
  for (int i = 0; i < n; i++) Audio_Unload(tables[i]);
}

}  // namespace

SoundTable* Audio_Table(int table) {
  return table >= 0 && table < SOUND_TABLE_COUNT ? &g_SoundTables[table] : nullptr;
}

int Audio_TableLoaded(int table) {
  const SoundTable* t = Audio_Table(table);
  return t != nullptr && t->loaded ? 1 : 0;
}

int Audio_TableMuted(int table) {
  // The loaded test comes first because it also proves the number is in range; only then is the
  // array indexed directly.
  return Audio_TableLoaded(table) && g_SoundTables[table].baseAttenuation <= SOUND_VOLUME_MIN ? 1 : 0;
}

// Levels out of range are pulled to the nearest end: 12 becomes 9 and gives 0, -3 becomes 0 and
// gives -10000. The cast gives std::clamp three arguments of one type, which its template needs.
int32_t Audio_LevelAttenuation(int level) { return kAttenuation[std::clamp(level, 0, static_cast<int>(VOLUME_LEVEL_MAX))]; }

int32_t Audio_VolumeFromLevel(int level) {
  return Audio_Enabled() ? Audio_LevelAttenuation(level) : SOUND_VOLUME_MIN;
}

void Audio_LoadTable(int table, const char* path, const int* list, int listCount) {
  SoundTable* t = Audio_Table(table);
  if (!Audio_Enabled() || t == nullptr || t->loaded) return;
  const SoundTableDesc& d = g_SoundTableDesc[table];
  t->index = table;
  t->kind = d.kind;
  // Before a game state exists there are no user levels, so the table loads at level 9,
  // attenuation 0.
  const int level = g_Game != nullptr ? g_Game->volumeLevels[d.category] : VOLUME_LEVEL_MAX;
  t->baseAttenuation = Audio_VolumeFromLevel(level);
  if (path == nullptr) {
    if (d.path[0] == '\0') Debug_Print("assigning asset_name in Audio_LoadTable\n");
    std::snprintf(t->assetName, sizeof t->assetName, "%s", d.path);
    // 3 + 64 is 67, the character 'C', so table 0 gets "C:\Sounds\MenuSFX.table".
    std::snprintf(t->fullPath, sizeof t->fullPath, "%c:\\%s", SOUND_MEDIA_DRIVE + 64, d.fallbackPath);
  } else {
    std::snprintf(t->assetName, sizeof t->assetName, "%s", path);
  }
  // Records are reused from one load to the next, so preload and voice state starts empty here.
  // For a bank, loaded stays 0 until its loader finishes, so a load that failed to open its file
  // can be tried again.
  t->preload.clear();
  t->preloaded = 0;
  t->loaded = 0;
  t->voices = d.voices;
  t->bufferSeconds = d.bufferSeconds;
  t->segments = d.segments;
  t->nextVoice = 0;
  t->voiceBuffers.clear();
  t->voicePrimedBy.clear();
  if (t->kind == SOUND_KIND_BANK)
    Audio_SfxAssetInit(table, t->assetName);
  else
    Audio_StreamAssetInit(table, t->assetName, list, listCount);
}

int Audio_OpenTableFile(int table, const char* path) {
  SoundTable* t = Audio_Table(table);
  if (t == nullptr) return 0;
  char resolved[4096];
  t->file = nullptr;
  // A path that does not resolve and a file that does not open both leave file null, which sends
  // control on to fullPath. On success the file stays open for the caller to close.
  if (path != nullptr && Path_Resolve(path, resolved, sizeof resolved)) t->file = std::fopen(resolved, "rb");
  if (t->file == nullptr && t->fullPath[0] != '\0' && Path_Resolve(t->fullPath, resolved, sizeof resolved))
    t->file = std::fopen(resolved, "rb");
  return t->file != nullptr ? 1 : 0;
}

void Audio_SfxAssetInit(int table, const char* path) {
  SoundTable* t = Audio_Table(table);
  if (!Audio_Enabled() || t == nullptr || !Audio_OpenTableFile(table, path)) return;
  std::vector<SoundFileSample> index;
  if (!SoundFile_ReadIndex(t->file, path, nullptr, 0, &index)) {
    CloseFile(t);
    return;
  }
  const SoundDriver* drv = Audio_Driver();
  t->sampleCount = static_cast<int32_t>(index.size());
  // Every slot starts with buffer 0. Samples skipped below keep it, so sample numbers still match
  // the file's index and Audio_PlayBankSample ignores the gaps.
  t->bank.assign(index.size(), BankSample{0});
  std::vector<uint8_t> data;
  for (size_t k = 0; k < index.size(); k++) {
    const SoundFileSample& s = index[k];
    // Data shorter than one block holds no complete sample frame: with a blockAlign of 4, a length
    // of 3 is skipped.
    if (s.dataLength < s.format.blockAlign) continue;
    int32_t b = drv->CreateBuffer(&s.format, s.dataLength, SOUND_BUFFER_STATIC);
    if (b == 0) {
      Debug_Print("ERROR:  failed to create the DirectSoundbuffer (%s) [%s:%d]\n",
                  Audio_ErrorText(AUDIO_ERR_OUTOFMEMORY), "Audio_Sfx", __LINE__);
      // One failed buffer costs only its own sample; the rest of the bank still loads.
      continue;
    }
    t->bank[k].buffer = b;
    Audio_SetReverbMix(b, 0.5f);
    data.resize(s.dataLength);
    // Stays 0 when the seek fails, so the message then reports the whole length as missing.
    size_t got = 0;
    if (std::fseek(t->file, static_cast<long>(s.dataPos), SEEK_SET) == 0)
      got = std::fread(data.data(), 1, data.size(), t->file);
    if (got < data.size()) Debug_Print("ERROR: failed to read \"data\" chunk data\n - %d\n", int(data.size() - got));
    // Only the bytes read are written: data is reused between samples, and after a short read its
    // tail can still hold the previous sample.
    drv->Write(b, 0, data.data(), static_cast<uint32_t>(got));
    drv->SetVolume(b, t->baseAttenuation);
  }
  CloseFile(t);
  t->loaded = 1;
}

void Audio_Unload(int table) {
  SoundTable* t = Audio_Table(table);
  if (t == nullptr || !t->loaded) return;
  if (t->kind == SOUND_KIND_BANK) {
    for (int k = 0; k < t->sampleCount; k++) {
      // Each sample is stopped before its buffer is destroyed.
      AudioEngine_Stop(table, k);
      Audio_Driver()->DestroyBuffer(t->bank[k].buffer);
    }
    t->bank.clear();
  } else {
    Stream_UnloadTable(table);
  }
  t->preload.clear();
  t->preloaded = 0;
  CloseFile(t);
  // Cleared only after the loop above has used it as its bound. At 0 it also makes
  // Audio_PlayBankSample reject every sample number.
  t->sampleCount = 0;
  t->loaded = 0;
}

void Audio_PlayBankSample(int table, int sample, int flags, const float* point) {
  SoundTable* t = Audio_Table(table);
  if (t == nullptr || sample < 0 || sample >= t->sampleCount || t->bank[sample].buffer == 0) return;
  const SoundDriver* drv = Audio_Driver();
  const int32_t b = t->bank[sample].buffer;
  // A sample has a single buffer, so playing it again cuts off the earlier play and it cannot
  // overlap itself.
  drv->Stop(b);
  // Pan is set on every play, to 0 without the flag or a point, so that a position from an earlier
  // play does not carry over.
  drv->SetPan(b, (flags & AUDIO_PLAY_PAN_POINT) != 0 && point != nullptr ? Audio_PanFromPoint(point) : 0);
  drv->SetVolume(b, t->baseAttenuation);
  drv->SetPosition(b, 0);
  if (!drv->Play(b, flags & AUDIO_PLAY_LOOP)) Debug_Print("ERROR: failed DSbuffer play\n");
}

namespace {
// The sets hold row numbers of g_SoundTableDesc, loaded in the order listed. The counts passed
// with them are written by hand and must change with the lists.
const int kMenuSet[] = {1, 0, 2, 3, 4, 5, 6, 7};
const int kDerbySet[] = {9, 10, 11, 12, 13, 8, 17, 23};
}  // namespace

void Audio_LoadMenuTables() { LoadAll(kMenuSet, 8); }

void Audio_UnloadMenuTables() { UnloadAll(kMenuSet, 8); }

void Audio_LoadGameTables(int stadium) {
  static const int kTables[] = {10, 9, 8, 17, 13, 15, 11, 12, 18};
  // LoadAll would do nothing with audio off anyway; this return also skips the stadium crowd load.
  if (!Audio_Enabled()) return;
  LoadAll(kTables, 9);
  GameSound_LoadStadiumCrowd(stadium);
  // The the announcer's per-game tables come with
  // the crowd and the announcer, which load them with their sample lists.
  if (stadium == 17) Audio_LoadTable(SOUND_TABLE_NEAR_AIRPORT, "Sounds/NearAirport.Table", nullptr, 0);
}

void Audio_UnloadGameTables() {
  // Longer than the load list because it also names tables loaded elsewhere for a game, and 26,
  // which only stadium 17 loads. Those not loaded are skipped.
  static const int kTables[] = {9, 10, 24, 25, 8, 17, 13, 15, 11, 12, 14, 18, 20, 21, 19, 22, 26};
  UnloadAll(kTables, 17);
}

void Audio_LoadDerbyTables() { LoadAll(kDerbySet, 8); }

void Audio_UnloadDerbyTables() { UnloadAll(kDerbySet, 8); }

void Audio_UnloadCredits() {
  static const int kTables[] = {27};
  UnloadAll(kTables, 1);
}
