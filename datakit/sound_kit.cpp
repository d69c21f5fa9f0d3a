/*
 * Makes the game's sound tables in three stages: plan, synthesise, write. PlanTable turns each
 * requested table into jobs, one per sample; RunJobs makes the sound of all the jobs on several
 * threads; WriteTable gathers a table's finished jobs into a file. The jobs vector is the state
 * they share: it must be complete before the threads start and stay unchanged until the files are
 * written, since the writer only borrows its PCM. The name rows and phrases must be loaded before
 * a table that speaks them is planned.
 */
#include "datakit/sound_kit.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/sound_chants.h"
#include "core/sound_ids.h"
#include "datakit/announcer_phrases_kit.h"
#include "datakit/kit_files.h"
#include "datakit/name_tables_kit.h"
#include "datakit/sound_crowd_kit.h"
#include "datakit/sound_dsp.h"
#include "datakit/sound_effects_kit.h"
#include "datakit/sound_file_writer.h"
#include "datakit/sound_music_kit.h"
#include "datakit/sound_speech.h"
#include "datakit/sound_texts.h"
#include "league/club_names.h"
#include "platform/process.h"

namespace {

// Mixed with the table and sample numbers to seed each sound, so a change here changes all the
// seeded sounds at once.
const uint64_t kSoundSeed = 0x76726E6C534E4431ull;
const int kSpeechRate = 11025;
// The effects kit is given no rate and works at SFX_KIT_RATE, so this must stay equal to it or the
// effects would play at the wrong pitch.
const int kEffectRate = 22050;

// Indexed by table number, as kTableSamples is: the rows of both must stay in the order of the
// SOUND_TABLE_ values.
const char* const kTablePaths[SOUND_TABLE_COUNT] = {
    "Sounds/MenuSFX.table",
    "Sounds/MenuMusic.table",
    "Sounds/SampleUmpire.table",
    "Sounds/SampleSFX.table",
    "Sounds/SampleAnnouncer.table",
    "Sounds/SampleCrowd.table",
    "Sounds/SampleVendor.table",
    "Sounds/SampleStadiumAnnouncer.table",
    "Sounds/GameSfx.Table",
    "Sounds/CrowdGeneral.Table",
    "Sounds/CrowdAmbient.Table",
    "Sounds/CrowdHecklers.Table",
    "Sounds/CrowdVendors.Table",
    "Sounds/CrowdOrgan.Table",
    "Sounds/CrowdStadium.Table",
    "Sounds/CrowdFNPositive.Table",
    "Sounds/CrowdFNNegative.Table",
    "Sounds/UmpireCalls.Table",
    "Sounds/AnnouncerGeneric.Table",
    "Sounds/AnnouncerTeamNames.Table",
    "Sounds/LongDemoNames.Table",
    "Sounds/ShortDemoNames.Table",
    "Sounds/AnnouncerIntroStreams.Table",
    "Sounds/Announcer_HRC.Table",
    "Sounds/StadiumAnnouncer.Table",
    "Sounds/DemoNames.Table",
    "Sounds/NearAirport.Table",
    "Sounds/CreditsAudio.Table",
};

// The tables of speech, written at the lower rate.
int IsSpeechTable(int table) {
  // The rate belongs to the table, not to the sample: the game effects' table also holds spoken
  // cries, and those are made at the higher rate along with the rest of it.
  switch (table) {
    case SOUND_TABLE_SAMPLE_UMPIRE:
    case SOUND_TABLE_SAMPLE_ANNOUNCER:
    case SOUND_TABLE_SAMPLE_VENDOR:
    case SOUND_TABLE_SAMPLE_STADIUM_ANNOUNCER:
    case SOUND_TABLE_CROWD_HECKLERS:
    case SOUND_TABLE_CROWD_VENDORS:
    case SOUND_TABLE_UMPIRE_CALLS:
    case SOUND_TABLE_ANNOUNCER_GENERIC:
    case SOUND_TABLE_ANNOUNCER_TEAM_NAMES:
    case SOUND_TABLE_LONG_DEMO_NAMES:
    case SOUND_TABLE_SHORT_DEMO_NAMES:
    case SOUND_TABLE_ANNOUNCER_INTRO_STREAMS:
    case SOUND_TABLE_ANNOUNCER_HRC:
    case SOUND_TABLE_STADIUM_ANNOUNCER:
    case SOUND_TABLE_DEMO_NAMES:
      return 1;
    default:
      return 0;
  }
}

// The number of records each file gets. PlanTable has to plan a job for every one of them, because
// WriteTable refuses a table with a gap.
const int kTableSamples[SOUND_TABLE_COUNT] = {
    SOUND_MENU_SFX_COUNT,
    SOUND_MENU_MUSIC_COUNT,
    1,
    1,
    1,
    1,
    1,
    1,
    SOUND_GAME_SFX_COUNT,
    SOUND_CROWD_REACTION_COUNT,
    SOUND_CROWD_BED_COUNT,
    SOUND_HECKLE_COUNT,
    SOUND_VENDOR_COUNT,
    SOUND_ORGAN_COUNT,
    SOUND_STADIUM_COUNT,
    SOUND_CHANT_COUNT,
    SOUND_JEER_COUNT,
    SOUND_UMPIRE_CALL_COUNT,
    SOUND_PHRASE_COUNT,
    SOUND_TEAM_NAME_COUNT,
    SOUND_NAME_ROWS,
    SOUND_NAME_ROWS,
    SOUND_INTRO_COUNT,
    SOUND_DERBY_PHRASE_COUNT,
    SOUND_PA_COUNT,
    SOUND_NAME_ROWS,
    SOUND_AIRPLANE_COUNT,
    SOUND_CREDITS_COUNT,
};

// The voices: the play-by-play man, the park's announcer over its
// loudspeakers, the umpire on the field, and the people in the stands.
const KitVoice kAnnouncer = {"en-us+m3", 200, 45, KIT_SPEECH_PLAIN};
// The numbered phrases that stand in until the phrases are written: the
// same man, reading quickly.
const KitVoice kNumberReader = {"en-us+m3", 250, 45, KIT_SPEECH_PLAIN};
const KitVoice kParkAnnouncer = {"en-gb-x-rp+m1", 145, 32, KIT_SPEECH_PARK_ECHO};
const KitVoice kUmpire = {"en-us+m7", 165, 25, KIT_SPEECH_STANDS};
// PlanTable picks from this list with k % 5, so a voice added here is heard only when that divisor
// changes too.
const KitVoice kHecklers[] = {
    {"en-us+m2", 185, 62, KIT_SPEECH_STANDS},  {"en-gb-scotland+m4", 180, 40, KIT_SPEECH_STANDS},
    {"en+m6", 190, 72, KIT_SPEECH_STANDS},     {"en-us+f3", 185, 66, KIT_SPEECH_STANDS},
    {"en-029+m5", 175, 34, KIT_SPEECH_STANDS},
};
const KitVoice kSpecialHeckler = {"en-us+m8", 170, 20, KIT_SPEECH_STANDS};
// Picked with k % 3 in PlanTable; the divisor goes with the length of this list.
const KitVoice kVendors[] = {
    {"en-us+m1", 165, 78, KIT_SPEECH_STANDS},
    {"en-gb-x-gbclan+m2", 160, 55, KIT_SPEECH_STANDS},
    {"en-us+f2", 170, 60, KIT_SPEECH_STANDS},
};
const KitVoice kFans = {"en-us+m5", 180, 50, KIT_SPEECH_STANDS};
const KitVoice kBatter = {"en-us+m4", 200, 30, KIT_SPEECH_PLAIN};
// Each chant is spoken once by every voice of this list and the takes are layered, so a longer
// list means a bigger chorus and more speech to make.
const KitVoice kChanters[] = {
    {"en-us+m1", 130, 40, KIT_SPEECH_PLAIN}, {"en-us+m3", 130, 55, KIT_SPEECH_PLAIN},
    {"en-us+m6", 125, 35, KIT_SPEECH_PLAIN}, {"en-us+f2", 130, 60, KIT_SPEECH_PLAIN},
    {"en-gb+m4", 135, 45, KIT_SPEECH_PLAIN}, {"en-us+f4", 128, 70, KIT_SPEECH_PLAIN},
};

// The club table of the team names: each team id's base name sample and
// its alternative names (the second one -1 when it has one only, and
// both -1 when its alternative is its base name).
struct TeamNames {
  int base, alt, alt2;
};
// Row t belongs to the club at g_ClubNameTable[t], so the two tables must keep the same order. In
// the third row, for example, sample 17 is the base name, and 178 and 179 are its two
// alternatives.
const TeamNames kTeamNames[SOUND_TEAM_BASE_NAMES] = {
    {19, 180, -1}, {25, 185, -1}, {17, 178, 179}, {3, 163, -1},  {9, 171, 170}, {7, 168, 167}, {14, 175, -1},
    {28, -1, -1},  {27, 186, -1}, {29, -1, -1},   {1, 161, -1},  {0, 160, -1},  {15, 176, -1}, {23, -1, -1},
    {4, -1, -1},   {16, 177, -1}, {12, -1, -1},   {18, -1, -1},  {21, 182, -1}, {8, 169, -1},  {24, 184, -1},
    {2, 162, -1},  {5, 164, -1},  {22, 183, -1},  {6, 166, 165}, {10, 172, -1}, {26, -1, -1},  {11, 173, -1},
    {20, 181, -1}, {13, 174, -1}, {31, -1, -1},   {30, -1, -1},
};

enum JobKind {
  JOB_SPEECH,
  JOB_SILENCE,
  JOB_GAME_SFX,
  JOB_MENU_SFX,
  JOB_BAT,
  JOB_MENU_MUSIC,
  JOB_CREDITS_MUSIC,
  JOB_ORGAN,
  JOB_FANFARE,
  JOB_REACTION,
  JOB_BED,
  JOB_CHANT,
  JOB_JEER,
  JOB_CHEER,
  JOB_AIRPLANE,
  JOB_STADIUM,
};

// One sample to make. Table and sample say where it goes and also seed it; param is the number its
// kind works from. Text and voice matter only to speech, and voice points at one of the constants
// above. RunJobs fills in pcm.
struct SoundJob {
  int table, sample, kind, param;
  std::string text;
  const KitVoice* voice;
  KitPcm pcm;
};

// The names and phrases hold nothing useful until namesBuilt is 1, which SoundKit_WriteTables sets
// once both have loaded.
struct Plan {
  std::vector<SoundJob> jobs;
  int namesBuilt;
  NameTableRows names;
  std::vector<KitPhrase> phrases;  // the announcer's written phrases
};

// The written phrase of the table's sample, filled in; "" when none.
std::string PhraseText(const Plan* p, int table, int sample) {
  // The first match wins, so a second phrase for the same sample is never heard.
  for (const KitPhrase& k : p->phrases)
    if (k.table == table && k.sample == sample) return PhrasesKit_Expand(k.text, &p->names);
  return "";
}

// Leaves the voice null, so a JOB_SPEECH has to be planned through Say, which sets one.
void Job(Plan* p, int table, int sample, int kind, int param) {
  SoundJob j;
  j.table = table;
  j.sample = sample;
  j.kind = kind;
  j.param = param;
  j.voice = nullptr;
  p->jobs.push_back(j);
}

// Samples 0..n-1 of the table, each made by `kind` from its own number.
void Jobs(Plan* p, int table, int n, int kind) {
  for (int k = 0; k < n; ++k) Job(p, table, k, kind, k);
}

// An empty text becomes a short silence instead of no job, so the sample still has its record in
// the table. The text and voice are set on the job just pushed.
void Say(Plan* p, int table, int sample, const std::string& text, const KitVoice* voice) {
  Job(p, table, sample, text.empty() ? JOB_SILENCE : JOB_SPEECH, 0);
  p->jobs.back().text = text;
  p->jobs.back().voice = voice;
}

std::string TeamText(int sample) {
  for (int t = 0; t < SOUND_TEAM_BASE_NAMES; ++t) {
    const TeamNames& n = kTeamNames[t];
    const char* club = g_ClubNameTable[t];
    // Below SOUND_TEAM_ALT_FIRST the remainder picks the club and the quotient the form of its
    // name. The alternatives are matched by their full number, and -1 never matches because
    // samples start at 0.
    if (sample < SOUND_TEAM_ALT_FIRST && sample % SOUND_TEAM_FORM_STRIDE == n.base)
      return SoundTexts_TeamForm(club, sample / SOUND_TEAM_FORM_STRIDE);
    if (sample == n.alt) return SoundTexts_TeamAltName(club, 0);
    if (sample == n.alt2) return SoundTexts_TeamAltName(club, 1);
  }
  return "";
}

// Adds the jobs of table t to the plan and makes no sound yet. Each case has to cover samples 0 to
// n - 1; the cases that plan a single job hold only as long as their count is 1.
void PlanTable(Plan* p, int t) {
  const int n = kTableSamples[t];
  switch (t) {
    case SOUND_TABLE_MENU_SFX:
      Jobs(p, t, n, JOB_MENU_SFX);
      break;
    case SOUND_TABLE_MENU_MUSIC:
      Job(p, t, 0, JOB_MENU_MUSIC, 0);
      break;
    case SOUND_TABLE_SAMPLE_UMPIRE:
      Say(p, t, 0, SoundTexts_UmpireCall(SOUND_UMPIRE_STRIKE_EMPHATIC), &kUmpire);
      break;
    case SOUND_TABLE_SAMPLE_SFX:
      Job(p, t, 0, JOB_GAME_SFX, SOUND_GAME_BAT_HARDEST);
      break;
    case SOUND_TABLE_SAMPLE_ANNOUNCER:
      Say(p, t, 0, "Welcome to the ballpark, folks. It's a beautiful day for baseball.", &kAnnouncer);
      break;
    case SOUND_TABLE_SAMPLE_CROWD:
      // Bed 4 again, but seeded by this table and sample, so its seed differs from that of bed 4
      // in the ambient table.
      Job(p, t, 0, JOB_BED, 4);
      break;
    case SOUND_TABLE_SAMPLE_VENDOR:
      Say(p, t, 0, SoundTexts_VendorCall(0), &kVendors[0]);
      break;
    case SOUND_TABLE_SAMPLE_STADIUM_ANNOUNCER:
      Say(p, t, 0, std::string(SoundTexts_StadiumLine(0)) + " " + SoundTexts_StadiumLine(SOUND_PA_SHORTSTOP),
          &kParkAnnouncer);
      break;
    case SOUND_TABLE_GAME_SFX:
      for (int k = 0; k < n; ++k) {
        // The grunt and the cries are words, for which SfxKit_GameEffect has no sound, so they are
        // split off to the batter's voice.
        if (k == SOUND_GAME_GRUNT)
          Say(p, t, k, "Hnnh! Aw, come on!", &kBatter);
        else if (k >= SOUND_GAME_HIT_BATTER_CRY && k < SOUND_GAME_HIT_BATTER_CRY + SOUND_GAME_HIT_BATTER_CRIES)
          Say(p, t, k, SoundTexts_Cry(k - SOUND_GAME_HIT_BATTER_CRY), &kBatter);
        else
          Job(p, t, k, JOB_GAME_SFX, k);
      }
      break;
    case SOUND_TABLE_CROWD_GENERAL:
      Jobs(p, t, n, JOB_REACTION);
      break;
    case SOUND_TABLE_CROWD_AMBIENT:
      Jobs(p, t, n, JOB_BED);
      break;
    case SOUND_TABLE_CROWD_HECKLERS:
      for (int k = 0; k < n; ++k)
        Say(p, t, k, SoundTexts_Heckle(k), k == SOUND_HECKLE_SPECIAL ? &kSpecialHeckler : &kHecklers[k % 5]);
      break;
    case SOUND_TABLE_CROWD_VENDORS:
      for (int k = 0; k < n; ++k)
        Say(p, t, k, SoundTexts_VendorCall(k), k >= SOUND_VENDOR_ANSWER_FIRST ? &kFans : &kVendors[k % 3]);
      break;
    case SOUND_TABLE_CROWD_ORGAN:
      Jobs(p, t, n, JOB_ORGAN);
      break;
    case SOUND_TABLE_CROWD_STADIUM:
      Jobs(p, t, n, JOB_STADIUM);
      break;
    case SOUND_TABLE_CROWD_FN_POSITIVE:
      Jobs(p, t, n, JOB_CHANT);
      break;
    case SOUND_TABLE_CROWD_FN_NEGATIVE:
      Job(p, t, 0, JOB_JEER, 0);
      break;
    case SOUND_TABLE_UMPIRE_CALLS:
      for (int k = 0; k < n; ++k) Say(p, t, k, SoundTexts_UmpireCall(k), &kUmpire);
      break;
    case SOUND_TABLE_ANNOUNCER_GENERIC:
      for (int k = 0; k < n; ++k) {
        const char* word = SoundTexts_PositionWord(k);
        // A position word comes first, then the written phrase. With neither, the number is read
        // out in the quicker voice, so a phrase still to be written can be told by ear.
        const std::string phrase = word != nullptr ? word : PhraseText(p, t, k);
        Say(p, t, k, !phrase.empty() ? phrase : "phrase " + SoundTexts_NumberWords(k),
            !phrase.empty() ? &kAnnouncer : &kNumberReader);
      }
      break;
    case SOUND_TABLE_ANNOUNCER_TEAM_NAMES:
      for (int k = 0; k < n; ++k) Say(p, t, k, TeamText(k), &kAnnouncer);
      break;
    case SOUND_TABLE_LONG_DEMO_NAMES:
    case SOUND_TABLE_DEMO_NAMES:
      for (int k = 0; k < n; ++k)
        Say(p, t, k, p->names.longNames[k], t == SOUND_TABLE_DEMO_NAMES ? &kParkAnnouncer : &kAnnouncer);
      break;
    case SOUND_TABLE_SHORT_DEMO_NAMES:
      for (int k = 0; k < n; ++k) Say(p, t, k, p->names.shortNames[k], &kAnnouncer);
      break;
    case SOUND_TABLE_ANNOUNCER_INTRO_STREAMS:
      for (int k = 0; k < n; ++k) {
        const std::string phrase = PhraseText(p, t, k);
        if (!phrase.empty())
          Say(p, t, k, phrase, &kAnnouncer);
        else
          Say(p, t, k, "intro " + SoundTexts_NumberWords(k), &kNumberReader);
      }
      break;
    case SOUND_TABLE_ANNOUNCER_HRC:
      for (int k = 0; k < n; ++k) {
        const std::string phrase = PhraseText(p, t, k);
        if (!phrase.empty())
          Say(p, t, k, phrase, &kAnnouncer);
        else
          Say(p, t, k, "derby " + SoundTexts_NumberWords(k), &kNumberReader);
      }
      break;
    case SOUND_TABLE_STADIUM_ANNOUNCER:
      for (int k = 0; k < n; ++k) Say(p, t, k, SoundTexts_StadiumLine(k), &kParkAnnouncer);
      break;
    case SOUND_TABLE_NEAR_AIRPORT:
      Jobs(p, t, n, JOB_AIRPLANE);
      break;
    case SOUND_TABLE_CREDITS_AUDIO:
      Job(p, t, SOUND_CREDITS_MUSIC, JOB_CREDITS_MUSIC, 0);
      Job(p, t, SOUND_CREDITS_FANFARE, JOB_FANFARE, 0);
      Job(p, t, SOUND_CREDITS_TEAM_CHEER, JOB_CHEER, 0);
      // Make passes no param to the cheer, so the two cheers differ only by the sample number in
      // their seeds.
      Job(p, t, SOUND_CREDITS_TEAM_CHEER + 1, JOB_CHEER, 1);
      break;
    default:
      break;
  }
}

KitWave Chant(const SoundJob& j) {
  std::vector<KitWave> said;
  for (const KitVoice& v : kChanters) {
    std::string word = std::string(SoundChant_Chanted(j.param)) + "!";
    // Spoken at the effect rate because the chants go into a table of effects, not of speech.
    said.push_back(KitSpeech_Say(word.c_str(), &v, kEffectRate));
  }
  return CrowdKit_Chant(said, KitRandom_Mix(kSoundSeed, j.table, j.sample));
}

KitWave Make(const SoundJob& j) {
  // The seed comes from the table and sample alone, so it is the same whichever thread takes the
  // job and whichever other tables are asked for.
  const uint64_t seed = KitRandom_Mix(kSoundSeed, (uint64_t)j.table, (uint64_t)j.sample);
  const int rate = SoundKit_TableRate(j.table);
  switch (j.kind) {
    case JOB_SPEECH:
      return KitSpeech_Say(j.text.c_str(), j.voice, rate);
    case JOB_SILENCE:
      // 0.2 s of zeros at the table's own rate: 2205 frames at 11025 Hz.
      return KitWave(KitDsp_Frames(rate, 0.2), 0.0f);
    case JOB_GAME_SFX:
      return SfxKit_GameEffect(j.param, seed);
    case JOB_MENU_SFX:
      return SfxKit_MenuEffect(j.param, seed);
    case JOB_MENU_MUSIC:
      return MusicKit_MenuLoop(seed);
    case JOB_CREDITS_MUSIC:
      return MusicKit_CreditsLoop(seed);
    case JOB_ORGAN:
      return MusicKit_Organ(j.param, seed);
    case JOB_FANFARE:
      return MusicKit_Fanfare(seed);
    case JOB_REACTION:
      return CrowdKit_Reaction(j.param, seed);
    case JOB_BED:
      return CrowdKit_Bed(j.param, 8.0, seed);
    case JOB_CHANT:
      return Chant(j);
    case JOB_JEER:
      return CrowdKit_Jeer(seed);
    case JOB_CHEER:
      return CrowdKit_Cheer(4.0, seed);
    case JOB_AIRPLANE:
      return CrowdKit_Airplane(j.param, seed);
    case JOB_STADIUM:
      return CrowdKit_StadiumSound(j.param, seed);
    default:
      return KitWave();
  }
}

// The long jobs first, so that the threads end together.
int Weight(const SoundJob& j) {
  // RunJobs looks for weights 3 to 0 only; a job with any other weight would never be run.
  switch (j.kind) {
    case JOB_REACTION:
    case JOB_BED:
    case JOB_MENU_MUSIC:
    case JOB_CREDITS_MUSIC:
      return 3;
    case JOB_CHANT:
    case JOB_AIRPLANE:
    case JOB_ORGAN:
    case JOB_JEER:
    case JOB_CHEER:
      return 2;
    case JOB_SPEECH:
      return 1;
    default:
      return 0;
  }
}

// Makes the PCM of every job in place. The vector itself is neither grown nor reordered, only the
// list of indices is sorted by weight, so each thread can write to its own job while the others
// work.
void RunJobs(std::vector<SoundJob>* jobs) {
  std::vector<int> order;
  for (int w = 3; w >= 0; --w)
    for (size_t i = 0; i < jobs->size(); ++i)
      if (Weight((*jobs)[i]) == w) order.push_back((int)i);
  std::atomic<size_t> next{0};
  auto work = [&]() {
    for (;;) {
      // Each index is handed out once, so no two threads get the same job. Past the end each
      // thread draws one more number and stops.
      size_t k = next.fetch_add(1);
      if (k >= order.size()) return;
      SoundJob& j = (*jobs)[order[k]];
      KitWave w = Make(j);
      // An empty wave becomes one silent frame, since WriteTable reads a null PCM pointer as a
      // sample that nobody planned.
      if (w.empty()) w.assign(1, 0.0f);
      j.pcm = KitDsp_ToPcm(w);
    }
  };
  int threads = Process_CountCores();
  std::vector<std::thread> pool;
  // The calling thread does a share of the work itself, so 8 cores mean 7 threads started here;
  // with a count of 1 or less it does everything.
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  // The threads use this function's local variables by reference and the caller reads the PCM
  // next, so all of them must end before the return.
  for (std::thread& t : pool) t.join();
}

int WriteTable(const char* outDir, int table, const std::vector<SoundJob>& jobs) {
  // Starts with every sample marked missing, then points each at its job's PCM without copying. If
  // two jobs share a number the later one counts, and a sample still null fails the table before a
  // file is touched.
  std::vector<SoundKitSample> samples(kTableSamples[table], SoundKitSample{nullptr, 0});
  for (const SoundJob& j : jobs)
    if (j.table == table) samples[j.sample] = SoundKitSample{j.pcm.data(), j.pcm.size()};
  for (const SoundKitSample& s : samples)
    if (s.pcm == nullptr) return 0;
  // One channel makes a frame the same as a PCM value, which is why pcm.size() serves as the frame
  // count above. The 16 bits match what the encoder writes.
  SoundPcmFormat format = {(uint32_t)SoundKit_TableRate(table), 1, 16};
  char path[KIT_PATH_CHARS];
  return KitFiles_JoinPath(path, sizeof path, outDir, kTablePaths[table]) &&
         SoundFile_Write(path, samples.data(), (int)samples.size(), &format);
}

std::string g_CacheFolder;

// A yes makes SoundKit_WriteTables load the names and phrases before it plans this table. The name
// tables read the rows directly; the generic and intro tables get at them through PhraseText.
int NeedsNames(int t) {
  return t == SOUND_TABLE_LONG_DEMO_NAMES || t == SOUND_TABLE_SHORT_DEMO_NAMES || t == SOUND_TABLE_DEMO_NAMES ||
         t == SOUND_TABLE_ANNOUNCER_GENERIC || t == SOUND_TABLE_ANNOUNCER_INTRO_STREAMS;
}

// What every spoken sample says, for the record of calls: "table, sample,
// text" a line.
int WriteSpokenTexts(const char* outDir, const std::vector<SoundJob>& jobs) {
  char path[KIT_PATH_CHARS];
  if (!KitFiles_JoinPath(path, sizeof path, outDir, "Sounds/SpokenTexts.txt")) return 0;
  FILE* f = fopen(path, "wb");
  if (f == nullptr) return 0;
  for (const SoundJob& j : jobs)
    if (j.kind == JOB_SPEECH) fprintf(f, "%d\t%d\t%s\n", j.table, j.sample, j.text.c_str());
  // The close is checked because buffered lines may reach the disk only then, and a full disk
  // would show up here.
  return fclose(f) == 0;
}

}  // namespace

const char* SoundKit_TablePath(int table) {
  return table >= 0 && table < SOUND_TABLE_COUNT ? kTablePaths[table] : nullptr;
}

// A number outside the tables gets the effect rate, not an error.
int SoundKit_TableRate(int table) { return IsSpeechTable(table) ? kSpeechRate : kEffectRate; }

int SoundKit_TableSamples(int table) { return table >= 0 && table < SOUND_TABLE_COUNT ? kTableSamples[table] : 0; }

// Takes effect at the next SoundKit_WriteTables, which hands the folder to the speech setup; null
// clears it.
void SoundKit_SetCacheFolder(const char* folder) { g_CacheFolder = folder != nullptr ? folder : ""; }

// A null list means every table. All numbers are checked before a folder is made or a sound
// started, so a bad one costs nothing; a failure while writing leaves the tables already written
// in place.
int SoundKit_WriteTables(const char* outDir, const int* tables, int count) {
  std::vector<int> list;
  if (tables == nullptr)
    for (int t = 0; t < SOUND_TABLE_COUNT; ++t) list.push_back(t);
  else
    list.assign(tables, tables + count);
  for (int t : list)
    if (t < 0 || t >= SOUND_TABLE_COUNT) return 0;
  if (!KitFiles_MakeFolders(outDir, "Sounds")) return 0;
  KitSpeech_Setup(g_CacheFolder.c_str());
  Plan plan;
  plan.namesBuilt = 0;
  for (int t : list) {
    // Built at most once, and only when a listed table asks for it, so a run for the effects alone
    // does not need the roster set or the phrase file.
    if (NeedsNames(t) && !plan.namesBuilt) {
      if (!NameTablesKit_Build(&plan.names)) {
        fprintf(stderr, "vrnl-datakit: the name tables' roster set %s cannot be built\n", kNameTablesRosterFolder);
        return 0;
      }
      std::string error;
      if (!PhrasesKit_Load(kAnnouncerPhrasesFile, &plan.phrases, &error)) {
        fprintf(stderr, "vrnl-datakit: the announcer's phrases: %s\n", error.c_str());
        return 0;
      }
      plan.namesBuilt = 1;
    }
    PlanTable(&plan, t);
  }
  // The jobs of all tables run as one batch, so a small table does not leave cores idle while its
  // last sample is made.
  RunJobs(&plan.jobs);
  for (int t : list)
    if (!WriteTable(outDir, t, plan.jobs)) return 0;
  // The record of texts is written only for the full set; a run for a few tables would replace it
  // with their lines alone.
  return tables != nullptr || WriteSpokenTexts(outDir, plan.jobs);
}

int Datakit_WriteSoundTables(const char* outDir) {
  auto start = std::chrono::steady_clock::now();
  int ok = SoundKit_WriteTables(outDir, nullptr, 0);
  // Pruned only after a complete and successful run, the one case in which every spoken text has
  // been asked for.
  if (ok) KitSpeech_PruneCache();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  int said = 0, cached = 0;
  KitSpeech_Counts(&said, &cached);
  printf("vrnl-datakit: sound tables in %.1f s (%d texts said, %d from the cache%s)\n", seconds, said, cached,
         KitSpeech_Available() ? "" : ", no espeak-ng: hums");
  return ok;
}
