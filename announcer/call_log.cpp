#include "announcer/call_log.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "announcer/announcer_state.h"
#include "audio/api/announcer_sound.h"
#include "audio/api/crowd_record.h"
#include "core/game_clock.h"
#include "core/sound_ids.h"

namespace {

FILE* s_out = nullptr;
std::map<std::pair<int, int>, std::string> s_texts;

int FromList(const int32_t* list, int n, int slot) { return slot >= 0 && slot < n ? list[slot] : -1; }

void WriteLine(const char* who, const SampleRef* pieces, int count) {
  if (s_out == nullptr || count <= 0) return;
  std::fprintf(s_out, "%9.2f %s", static_cast<double>(g_Clock.gameTime), who);
  for (int i = 0; i < count; ++i)
    std::fprintf(s_out, " (%d,%d)", pieces[i].table, CallLog_FileSample(pieces[i].table, pieces[i].sample));
  std::fputs(" |", s_out);
  const char* last = "";
  for (int i = 0; i < count; ++i) {
    const char* t = CallLog_Text(pieces[i].table, pieces[i].sample);
    // A piece that ends a sentence before the next one begins is heard
    // as its end: the record marks it. Names (of players and of clubs)
    // begin with a capital inside a sentence too.
    const size_t n = std::strlen(last);
    if (n > 0 && std::strchr(".!?,:", last[n - 1]) == nullptr && std::isupper(static_cast<unsigned char>(t[0])) &&
        pieces[i].table != SOUND_TABLE_LONG_DEMO_NAMES && pieces[i].table != SOUND_TABLE_SHORT_DEMO_NAMES &&
        pieces[i].table != SOUND_TABLE_ANNOUNCER_TEAM_NAMES)
      std::fputc('.', s_out);
    std::fprintf(s_out, " %s", t[0] != '\0' ? t : "[?]");
    last = t;
  }
  std::fputc('\n', s_out);
  std::fflush(s_out);
}

// A crowd line: its sample, what it is (with its words when it is spoken),
// the volume it starts at and, for a sound that waits, how long.
void WriteCrowdLine(const CrowdSound* c) {
  if (s_out == nullptr) return;
  std::fprintf(s_out, "%9.2f crowd (%d,%d) | %s", static_cast<double>(g_Clock.gameTime), c->table, c->sample,
               c->role != nullptr ? c->role : "sound");
  const char* words = CallLog_Text(c->table, c->sample);
  if (words[0] != '\0') std::fprintf(s_out, " \"%s\"", words);
  if (c->volume != CROWD_VOLUME_KEPT) std::fprintf(s_out, " at %d", static_cast<int>(c->volume));
  if (c->delay > 0.0f) std::fprintf(s_out, " after %.1f s", static_cast<double>(c->delay));
  std::fputc('\n', s_out);
  std::fflush(s_out);
}

}  // namespace

int CallLog_LoadTexts(const char* path) {
  s_texts.clear();
  FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return 0;
  char line[1024];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    char* end = nullptr;
    const long table = std::strtol(line, &end, 10);
    if (end == line || *end != '\t') continue;
    char* rest = end + 1;
    const long sample = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\t') continue;
    std::string text(end + 1);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    s_texts[{static_cast<int>(table), static_cast<int>(sample)}] = text;
  }
  std::fclose(f);
  return 1;
}

void CallLog_Open(FILE* out) {
  s_out = out;
  Crowd_SetListener(out != nullptr ? WriteCrowdLine : nullptr);
}
int CallLog_IsOpen() { return s_out != nullptr; }

int CallLog_FileSample(int table, int sample) {
  const AnnouncerState& a = g_Announcer;
  switch (table) {
    case SOUND_TABLE_ANNOUNCER_TEAM_NAMES: return FromList(a.teamList, ANNOUNCER_TEAM_SLOTS, sample);
    case SOUND_TABLE_LONG_DEMO_NAMES:
    case SOUND_TABLE_DEMO_NAMES: return FromList(a.longList, ANNOUNCER_NAME_SLOTS, sample);
    case SOUND_TABLE_SHORT_DEMO_NAMES: return FromList(a.shortList, ANNOUNCER_NAME_SLOTS, sample);
    case SOUND_TABLE_ANNOUNCER_INTRO_STREAMS: return FromList(a.introList, ANNOUNCER_INTRO_SLOTS, sample);
    default: return sample;
  }
}

const char* CallLog_Text(int table, int sample) {
  auto it = s_texts.find({table, CallLog_FileSample(table, sample)});
  return it != s_texts.end() ? it->second.c_str() : "";
}

void CallLog_PumpQueue() {
  if (s_out == nullptr) {
    Announcer_PumpQueue();
    return;
  }
  // The pump takes at most the oldest entry: it starts unless it waited too
  // long, and one with a delay comes back to the queue to start later.
  const int before = g_AnnouncerQueue.count;
  const AnnouncerQueueEntry front = g_AnnouncerQueue.entries[0];
  const float now = g_Clock.gameTime;
  Announcer_PumpQueue();
  if (before == 0 || g_AnnouncerQueue.count != before - 1 || front.deadline < now || front.delay != 0.0f) return;
  SampleRef pieces[1 + ANNOUNCER_CHAIN_MAX];
  int n = 0;
  pieces[n++] = SampleRef{front.table, front.sample};
  for (int i = 0; i < g_AnnouncerChain.chainCount && i < ANNOUNCER_CHAIN_MAX; ++i)
    pieces[n++] = SampleRef{g_AnnouncerChain.chainTables[i], g_AnnouncerChain.chainSamples[i]};
  WriteLine("announcer", pieces, n);
}

void CallLog_Played(const SampleRef* pieces, int count) { WriteLine("announcer", pieces, count); }

