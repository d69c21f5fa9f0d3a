/*
 * Gives a text as a finished wave: from the cache if it is there, else from espeak-ng, else as a
 * hum. KitSpeech_Setup fixes the cache folder and looks for espeak-ng; KitSpeech_Say then only
 * reads these two, and the state it changes is atomic or behind g_UsedLock, which lets several
 * threads call it. The names gathered in g_Used tell KitSpeech_PruneCache what to keep, so pruning
 * comes last.
 */
#include "datakit/sound_speech.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "platform/fs.h"
#include "platform/path.h"
#include "platform/process.h"

namespace {

const int kSpeechRate = 22050;  // what espeak-ng writes
// Bumped whenever what is kept in the cache is made differently.
const char kCacheVersion[] = "speech-3";

// Empty means no cache: reading, writing and pruning then return at once.
std::string g_CacheDir;
int g_Available = 0;
std::atomic<int> g_Said{0};
std::atomic<int> g_Cached{0};
std::atomic<unsigned> g_TempCounter{0};
std::atomic<int> g_MissingNoted{0};  // the missing speaker is told once a run
std::mutex g_UsedLock;
std::set<std::string> g_Used;  // the cache files this run read or wrote

void NoteUsed(const std::string& path) {
  std::lock_guard<std::mutex> hold(g_UsedLock);
  g_Used.insert(path);
}

// The 64-bit FNV-1a hash, used only to name the file; ReadCache compares the whole key, so two
// keys with one hash are still told apart.
uint64_t Fnv1a(const std::string& s) {
  uint64_t h = 0xCBF29CE484222325ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 0x100000001B3ull;
  }
  return h;
}

// Whatever changes the sound must be part of the key, or an old file would be played for a new
// setting. The text is appended outside the buffer, so its length has no limit here.
std::string CacheKey(const char* text, const KitVoice* v, int rate) {
  char head[160];
  snprintf(head, sizeof head, "%s|%s|%d|%d|%d|%d|", kCacheVersion, v->name, v->speed, v->pitch, v->colour, rate);
  return std::string(head) + text;
}

std::string CachePath(const std::string& key) {
  char name[40];
  snprintf(name, sizeof name, "/%016llx.pcm", (unsigned long long)Fnv1a(key));
  return g_CacheDir + name;
}

// A cache file: the key's length (u32), the key, then the PCM frames.
int ReadCache(const std::string& key, KitWave* out) {
  if (g_CacheDir.empty()) return 0;
  const std::string path = CachePath(key);
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) return 0;
  int ok = 0;
  uint32_t len = 0;
  // A file with another key counts as a miss. Checking the length first also means that a damaged
  // file cannot ask for a huge string.
  if (fread(&len, 4, 1, f) == 1 && len == key.size()) {
    std::string stored(len, '\0');
    if (fread(&stored[0], 1, len, f) == len && stored == key) {
      KitPcm pcm;
      int16_t buf[4096];
      size_t got;
      while ((got = fread(buf, 2, 4096, f)) > 0) pcm.insert(pcm.end(), buf, buf + got);
      *out = KitDsp_FromPcm(pcm.data(), pcm.size());
      NoteUsed(path);
      ok = 1;
    }
  }
  fclose(f);
  return ok;
}

void WriteCache(const std::string& key, const KitWave& w) {
  if (g_CacheDir.empty()) return;
  KitPcm pcm = KitDsp_ToPcm(w);
  std::string bytes(4 + key.size() + 2 * pcm.size(), '\0');
  uint32_t len = (uint32_t)key.size();
  memcpy(&bytes[0], &len, 4);
  memcpy(&bytes[4], key.data(), key.size());
  if (!pcm.empty()) memcpy(&bytes[4 + key.size()], pcm.data(), 2 * pcm.size());
  // Two threads may say the same text: each writes its own file, the last rename wins.
  std::string path = CachePath(key);
  char suffix[32];
  snprintf(suffix, sizeof suffix, ".%u.part", g_TempCounter.fetch_add(1));
  std::string part = path + suffix;
  // The final name appears only once the file is whole, so a reader does not meet half of it. A
  // failure is silent, as the caller already has its wave.
  if (File_WriteWhole(part.c_str(), bytes.data(), bytes.size()) && rename(part.c_str(), path.c_str()) == 0)
    NoteUsed(path);
}

// The PCM frames of espeak-ng's WAV output (sizes in its header are not
// trusted: written to a pipe they are placeholders).
KitWave WaveFromWav(const unsigned char* data, size_t size) {
  KitWave w;
  // Searches byte by byte after the 12-byte RIFF header, so no chunk size is needed. With "data"
  // at 36 in 1044 bytes, the frames start at 44 and number 1000 / 2 = 500. Without "data" the wave
  // stays empty, which KitSpeech_Say takes as a failure.
  for (size_t i = 12; i + 8 <= size; ++i) {
    if (memcmp(data + i, "data", 4) == 0) {
      size_t from = i + 8;
      size_t frames = (size - from) / 2;
      w.resize(frames);
      for (size_t k = 0; k < frames; ++k) {
        int16_t s = (int16_t)(data[from + 2 * k] | (data[from + 2 * k + 1] << 8));
        w[k] = (float)(s / 32767.0);
      }
      break;
    }
  }
  return w;
}

KitWave Espeak(const char* text, const KitVoice* v) {
  char speed[16], pitch[16];
  snprintf(speed, sizeof speed, "%d", v->speed);
  snprintf(pitch, sizeof pitch, "%d", v->pitch);
  // "--" ends the options, so a text that starts with a dash is still said.
  const char* argv[] = {"espeak-ng", "-v", v->name, "-s", speed, "-p", pitch, "--stdout", "--", text, nullptr};
  unsigned char* out = nullptr;
  size_t size = 0;
  KitWave w;
  if (Process_RunCapture(argv, &out, &size)) w = WaveFromWav(out, size);
  free(out);
  return w;
}

// The stand-in when espeak-ng is missing: a voiced hum in syllables, as
// long as the text would take to say.
KitWave Hum(const char* text, const KitVoice* v) {
  // 0.05 s a character at 175 words a minute: 20 characters take 1.25 s, and 0.75 s at twice the
  // speed. A speed of 0 or less counts as 175.
  double seconds = 0.25 + strlen(text) * 0.05 * 175.0 / (v->speed > 0 ? v->speed : 175);
  int n = KitDsp_Frames(kSpeechRate, seconds);
  KitWave w(n);
  double f = 90.0 + 1.6 * v->pitch;
  for (int i = 0; i < n; ++i) {
    double t = (double)i / kSpeechRate;
    // Swells between 0 and 1 four times a second. The overtone added below is not shaped by it, so
    // the hum goes on softly between syllables.
    double syllable = 0.5 - 0.5 * std::cos(2 * 3.14159265 * 4.0 * t);
    w[i] = (float)(0.5 * syllable * std::sin(2 * 3.14159265 * f * t) + 0.15 * std::sin(6 * 3.14159265 * f * t));
  }
  KitDsp_Fade(&w, kSpeechRate, 0.02, 0.05);
  return w;
}

void Colour(KitWave* w, int colour) {
  if (colour == KIT_SPEECH_PARK_ECHO) {
    KitDsp_ParkEcho(w, kSpeechRate, 0.9);
  } else if (colour == KIT_SPEECH_STANDS) {
    KitBiquad lp;
    KitBiquad_LowPass(&lp, kSpeechRate, 3800, 0.7);
    KitBiquad_RunWave(&lp, w);
    KitDsp_ParkEcho(w, kSpeechRate, 0.3);
  }
}

}  // namespace

void KitSpeech_Setup(const char* cacheDir) {
  // Trailing slashes go because pruning compares path strings: a name noted as "cache//x.pcm"
  // would not match the folder's "cache/x.pcm", and a used file would be removed.
  g_CacheDir = cacheDir != nullptr ? cacheDir : "";
  while (g_CacheDir.size() > 1 && g_CacheDir.back() == '/') g_CacheDir.pop_back();
  if (!g_CacheDir.empty() && !Path_MakeDirs(g_CacheDir.c_str())) g_CacheDir.clear();
  g_Available = Process_FindProgram("espeak-ng");
  g_Said = 0;
  g_Cached = 0;
  g_MissingNoted = 0;
  std::lock_guard<std::mutex> hold(g_UsedLock);
  g_Used.clear();
}

int KitSpeech_PruneCache() {
  if (g_CacheDir.empty()) return 0;
  namespace fs = std::filesystem;
  std::error_code err;
  // Collected first and removed after the walk, so the folder does not change under the iterator.
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(g_CacheDir, err), end; !err && it != end; it.increment(err)) {
    const fs::path& p = it->path();
    const std::string ext = p.extension().string();
    if ((ext == ".pcm" || ext == ".part") && !g_Used.count(p.string())) stale.push_back(p);
  }
  int removed = 0;
  for (const fs::path& p : stale) removed += fs::remove(p, err) ? 1 : 0;
  return removed;
}

int KitSpeech_Available() { return g_Available; }

KitWave KitSpeech_Say(const char* text, const KitVoice* voice, int rate) {
  std::string key = CacheKey(text, voice, rate);
  KitWave w;
  if (g_Available && ReadCache(key, &w)) {
    ++g_Cached;
    return w;
  }
  if (g_Available) w = Espeak(text, voice);
  const int said = !w.empty();
  if (!said) {
    // exchange returns the old value, so only the first thread to get here prints.
    if (g_MissingNoted.exchange(1) == 0)
      fprintf(stderr, "vrnl-datakit: espeak-ng is missing or failed; spoken samples are hums of their length\n");
    w = Hum(text, voice);
  } else {
    KitDsp_Trim(&w, kSpeechRate, 0.004, 0.03);
    ++g_Said;
  }
  Colour(&w, voice->colour);
  // Trimming and colouring work at 22050 Hz, so the halving comes after them. rate must be 22050
  // or 11025; nothing else is converted.
  if (rate == kSpeechRate / 2) w = KitDsp_HalfRate(w);
  KitDsp_Normalize(&w, -2.0);
  KitDsp_Fade(&w, rate, 0.005, 0.02);
  // What is returned is what the cache gives back next time: 16-bit steps.
  KitPcm pcm = KitDsp_ToPcm(w);
  w = KitDsp_FromPcm(pcm.data(), pcm.size());
  // Hums are not kept, so a later run with espeak-ng says the text properly.
  if (said) WriteCache(key, w);
  return w;
}

void KitSpeech_Counts(int* said, int* cached) {
  *said = g_Said;
  *cached = g_Cached;
}
