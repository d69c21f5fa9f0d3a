// Loading and unloading sound tables, the volume levels, and the damaged
// files the loader must refuse without a crash.
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "audio/sound_file.h"
#include "platform/fs.h"
#include "platform/path.h"
#include "tests/audio/audio_fixture.h"

namespace {

constexpr uint32_t kRate = 8000;

// Sample i holds the one value 100 + i throughout, so a test can tell which sample landed in a
// buffer from its first value alone: 103 means sample 3.
std::vector<TestSample> Constants(int n, uint32_t frames) {
  std::vector<TestSample> s;
  for (int i = 0; i < n; i++) s.push_back(TestConstant(kRate, frames, static_cast<int16_t>(100 + i)));
  return s;
}

// Matches by substring, so a caller gives just a telling part of the line. The trace adds up over
// a test, and a caller that wants only the newest lines clears it first.
int TraceHas(const std::vector<std::string>& trace, const char* text) {
  for (const std::string& line : trace)
    if (line.find(text) != std::string::npos) return 1;
  return 0;
}

TEST(VolumeLevelTest, LevelsMapToAttenuationsAndClamp) {
  // Levels 0 to 9 are the real range. 12 and -3 lie outside it and must give the same results as 9
  // and 0, so a bad stored level can't reach past either end of the scale.
  const struct {
    int level;
    int32_t attenuation;
  } cases[] = {{0, -10000}, {1, -2000}, {2, -1500}, {3, -1000}, {4, -750}, {5, -600},
               {6, -450},   {7, -300},  {8, -150},  {9, 0},     {12, 0},   {-3, -10000}};
  for (const auto& c : cases) EXPECT_EQ(Audio_LevelAttenuation(c.level), c.attenuation) << c.level;
}

// The first expectation shows that the fixture has already started the sound system. After the
// shutdown even the top level gives -10000, the same value as level 0.
TEST_F(AudioTest, VolumeFromLevelIsSilentWhileTheSoundSystemIsOff) {
  EXPECT_EQ(Audio_VolumeFromLevel(9), 0);
  Audio_Shutdown();
  EXPECT_EQ(Audio_VolumeFromLevel(9), -10000);
}

TEST_F(AudioTest, WithoutADeviceEverythingIsInertAndOneLineIsTraced) {
  Audio_Shutdown();
  SoundFake_Install(1);
  // Clearing here makes the "No devices found" line checked below one that this Audio_Init wrote,
  // not one left by the fixture's own start.
  trace.clear();
  Audio_Init();
  EXPECT_EQ(Audio_Enabled(), 0);
  EXPECT_TRUE(TraceHas(trace, "No devices found"));
  // From here each call must return quietly and leave nothing behind: no loaded table, no queued
  // announcer sample, no playing sample and no device buffer.
  Load(SOUND_TABLE_GAME_SFX, Constants(2, 100));
  EXPECT_EQ(Audio_TableLoaded(SOUND_TABLE_GAME_SFX), 0);
  AudioEngine_Play(SOUND_TABLE_GAME_SFX, 0, 0, nullptr, 0.0f);
  Announcer_QueueSample(18, 1, 1.0f, 0.0f);
  EXPECT_EQ(g_AnnouncerQueue.count, 0);
  EXPECT_EQ(Audio_IsPlaying(SOUND_TABLE_GAME_SFX, 0), 0);
  EXPECT_EQ(SoundFake_BufferCount(), 0);
}

TEST_F(AudioTest, ATableLevelComesFromItsCategory) {
  GameState game = {};
  for (int& v : game.volumeLevels) v = 9;
  // Both levels lie out of range on purpose. 12 is held to 9, which gives attenuation 0, and -3 is
  // held to 0, which mutes the table. g_Game has to point at the levels before Load, since the
  // table takes its attenuation while it loads.
  game.volumeLevels[VOLUME_UMPIRE] = 12;
  game.volumeLevels[VOLUME_SFX] = -3;
  g_Game = &game;
  Load(SOUND_TABLE_UMPIRE_CALLS, Constants(1, 100));
  Load(SOUND_TABLE_GAME_SFX, Constants(1, 100));
  EXPECT_EQ(g_SoundTables[SOUND_TABLE_UMPIRE_CALLS].baseAttenuation, 0);
  EXPECT_EQ(Audio_TableMuted(SOUND_TABLE_GAME_SFX), 1);
}

// A change of the user's levels reaches every table of each category, the
// opening and derby announcer tables among them.
TEST_F(AudioTest, AChangeOfLevelsReachesEveryTableOfItsCategory) {
  GameState game = {};
  for (int& v : game.volumeLevels) v = 9;
  g_Game = &game;
  const int tables[] = {SOUND_TABLE_ANNOUNCER_GENERIC, SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, SOUND_TABLE_ANNOUNCER_HRC,
                        SOUND_TABLE_UMPIRE_CALLS, SOUND_TABLE_CROWD_AMBIENT};
  for (int t : tables) Load(t, Constants(1, 100));
  // Seven nines are written out. Should VOLUME_CATEGORIES grow, C++ sets the added entries to 0,
  // which is the muted level and not full volume. Of the two changed levels, 5 gives -600 and 0
  // mutes; the umpire's 9 stays at attenuation 0.
  int32_t levels[VOLUME_CATEGORIES] = {9, 9, 9, 9, 9, 9, 9};
  levels[VOLUME_ANNOUNCER] = 5;
  levels[VOLUME_CROWD] = 0;
  Audio_ApplyLevels(levels);
  EXPECT_EQ(g_SoundTables[SOUND_TABLE_ANNOUNCER_GENERIC].baseAttenuation, -600);
  EXPECT_EQ(g_SoundTables[SOUND_TABLE_ANNOUNCER_INTRO_STREAMS].baseAttenuation, -600);
  EXPECT_EQ(g_SoundTables[SOUND_TABLE_ANNOUNCER_HRC].baseAttenuation, -600);
  EXPECT_EQ(g_SoundTables[SOUND_TABLE_UMPIRE_CALLS].baseAttenuation, 0);
  EXPECT_EQ(Audio_TableMuted(SOUND_TABLE_CROWD_AMBIENT), 1);
}

TEST_F(AudioTest, ABankSampleHoldsExactlyItsDataBytes) {
  // The samples start with no frames and get their bytes by hand. Three unequal sizes with three
  // different fill values show up a length taken from the wrong sample, a header counted as data,
  // or padding.
  std::vector<TestSample> s = Constants(3, 0);
  s[0].data.assign(1000, 7);
  s[1].data.assign(22, 9);
  s[2].data.assign(4, 1);
  Load(SOUND_TABLE_GAME_SFX, s);
  ASSERT_EQ(Audio_TableLoaded(SOUND_TABLE_GAME_SFX), 1);
  const SoundTable& t = g_SoundTables[SOUND_TABLE_GAME_SFX];
  ASSERT_EQ(t.sampleCount, 3);
  for (int k = 0; k < 3; k++) {
    // This has to be an ASSERT: the comparison after it reads that many bytes from the buffer,
    // which a wrong size would overrun.
    ASSERT_EQ(SoundFake_Size(t.bank[k].buffer), s[k].data.size());
    EXPECT_EQ(0, std::memcmp(SoundFake_Data(t.bank[k].buffer), s[k].data.data(), s[k].data.size()));
  }
  // The bank's file is closed after loading.
  EXPECT_EQ(t.file, nullptr);
}

TEST_F(AudioTest, ASampleListNumbersTheListedSamplesInOrderAndASecondLoadChangesNothing) {
  // Places in the list become the table's own sample numbers: file sample 3 turns into stream 0
  // and file sample 7 into stream 1, hence the first values 103 and 107.
  const int list[] = {3, 7};
  std::vector<TestSample> s = Constants(9, 500);
  // Cuts file sample 7 to 300 bytes while sample 3 keeps 500 frames of 2 bytes, 1000 in all, so
  // swapped lengths would show.
  s[7].data.resize(300);
  Load(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, s, list, 2);
  const SoundTable& t = g_SoundTables[SOUND_TABLE_ANNOUNCER_INTRO_STREAMS];
  ASSERT_EQ(t.sampleCount, 2);
  EXPECT_EQ(FirstSampleOf(SoundFake_Data(t.streams[0].buffer)), 103);
  EXPECT_EQ(FirstSampleOf(SoundFake_Data(t.streams[1].buffer)), 107);
  EXPECT_EQ(t.streams[0].dataLength, 1000u);
  EXPECT_EQ(t.streams[1].dataLength, 300u);
  // The second load passes no list. If it did any work the table would end up with all 9 samples,
  // or with a second set of buffers; both counts must stay as they were.
  const int buffers = SoundFake_BufferCount();
  Audio_LoadTable(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, nullptr, nullptr, 0);
  EXPECT_EQ(t.sampleCount, 2);
  EXPECT_EQ(SoundFake_BufferCount(), buffers);
  Audio_Unload(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS);
  EXPECT_EQ(SoundFake_BufferCount(), 0);
  EXPECT_EQ(Audio_TableLoaded(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS), 0);
}

TEST_F(AudioTest, ATableOfMoreThan999SamplesLoadsThemAllAndItsLastPlays) {
  // Four frames a sample keep the file small. The last index is 1304 and its value 100 + 1304 =
  // 1404, well inside an int16_t, so the cast in Constants loses nothing.
  Load(SOUND_TABLE_ANNOUNCER_GENERIC, Constants(1305, 4));
  const SoundTable& t = g_SoundTables[SOUND_TABLE_ANNOUNCER_GENERIC];
  ASSERT_EQ(t.sampleCount, 1305);
  AudioEngine_Play(SOUND_TABLE_ANNOUNCER_GENERIC, 1304, 0, nullptr, 0.0f);
  EXPECT_EQ(Audio_IsPlaying(SOUND_TABLE_ANNOUNCER_GENERIC, 1304), 1);
  EXPECT_EQ(FirstSampleOf(SoundFake_Data(t.streams[1304].buffer)), 100 + 1304);
  // The same check for a table that keeps its samples in a bank: index 1199 is the last of 1200,
  // and a nonzero buffer shows that the loading got that far.
  Load(SOUND_TABLE_GAME_SFX, Constants(1200, 4));
  ASSERT_EQ(g_SoundTables[SOUND_TABLE_GAME_SFX].sampleCount, 1200);
  EXPECT_NE(g_SoundTables[SOUND_TABLE_GAME_SFX].bank[1199].buffer, 0);
}

TEST_F(AudioTest, TheFallbackPathUnderTheMediaDriveIsTried) {
  // The table is written first, while its relative name still leads into the test's folder. After
  // the move to the empty folder that name finds nothing, so the load can only succeed through the
  // path on drive C, which fullPath then records.
  ASSERT_EQ(TestWriteTable("Sounds/MenuSFX.table", Constants(4, 10)), 1);
  Path_SetRunDir(dir_.path().c_str());
  dir_.MakeDir("elsewhere");
  ASSERT_EQ(chdir((dir_ / "elsewhere").c_str()), 0);
  Audio_LoadTable(SOUND_TABLE_MENU_SFX, nullptr, nullptr, 0);
  EXPECT_STREQ(g_SoundTables[SOUND_TABLE_MENU_SFX].fullPath, "C:\\Sounds\\MenuSFX.table");
  EXPECT_EQ(g_SoundTables[SOUND_TABLE_MENU_SFX].sampleCount, 4);
  // The run folder outlives this test, so it is cleared before the next one starts.
  Path_SetRunDir(nullptr);
}

// Damaged files: each case changes the bytes of a good two-sample file.
TEST_F(AudioTest, ADamagedTableStaysUnloadedAndNamesItself) {
  const std::vector<uint8_t> good = TestTableBytes(Constants(2, 50));
  // Stores v lowest byte first: 0x7FFFFFFF becomes FF FF FF 7F. It doesn't check the vector's
  // size, so at + 4 must not pass its end.
  auto put32 = [](std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; i++) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  // A lambda turns into a plain function pointer only if it captures nothing, so put32 is handed
  // to each change as an argument.
  struct Case {
    const char* name;
    void (*change)(std::vector<uint8_t>&, decltype(put32)&);
  };
  const Case cases[] = {
      {"huge count", [](std::vector<uint8_t>& b, decltype(put32)& p) { p(b, 4, 0xFFFFFFF0u); }},
      {"negative length", [](std::vector<uint8_t>& b, decltype(put32)& p) { p(b, 16, 12); }},
      {"length past the end", [](std::vector<uint8_t>& b, decltype(put32)& p) { p(b, 20, 0x7FFFFFFF); }},
      {"offset inside the table", [](std::vector<uint8_t>& b, decltype(put32)& p) { p(b, 12, 0); }},
      {"truncated", [](std::vector<uint8_t>& b, decltype(put32)&) { b.resize(b.size() - 30); }},
      {"not PCM", [](std::vector<uint8_t>& b, decltype(put32)&) { b[24 + 4] = 3; }},
      {"three channels", [](std::vector<uint8_t>& b, decltype(put32)&) { b[24 + 6] = 3; }},
      {"header only", [](std::vector<uint8_t>& b, decltype(put32)&) { b.resize(8); }},
  };
  dir_.MakeDir("Sounds");
  // One table of each kind: a bank, streams with a buffer per sample, and streams sharing voices.
  // With 8 kinds of damage that makes 24 loads, each of which must fail in the same way.
  for (int table : {SOUND_TABLE_GAME_SFX, SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, SOUND_TABLE_CROWD_HECKLERS}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " in table " + std::to_string(table));
      // Each case damages a fresh copy, so the faults don't pile up and a refusal can be put down
      // to the one change named in the scope trace.
      std::vector<uint8_t> bad = good;
      c.change(bad, put32);
      ASSERT_EQ(File_WriteWhole(g_SoundTableDesc[table].path, bad.data(), bad.size()), 1);
      trace.clear();
      Audio_LoadTable(table, nullptr, nullptr, 0);
      EXPECT_EQ(Audio_TableLoaded(table), 0);
      EXPECT_TRUE(TraceHas(trace, g_SoundTableDesc[table].path));
      // Counts the buffers on the whole device. A loader that had made one for an intact first
      // sample before it met the damage must have given it back.
      EXPECT_EQ(SoundFake_BufferCount(), 0);
      AudioEngine_Play(table, 0, 0, nullptr, 0.0f);
      EXPECT_EQ(Audio_IsPlaying(table, 0), 0);
    }
  }
}

TEST_F(AudioTest, AVoiceTableWhoseSamplesDifferInFormatIsRefused) {
  std::vector<TestSample> s = Constants(3, 100);
  // One sample at 11025 Hz among samples at 8000. A voice's buffer is used by different samples in
  // turn, so a table of voices needs a single format; the same three samples load where each has
  // its own buffer.
  s[2].format = TestFormat16(11025);
  Load(SOUND_TABLE_CROWD_HECKLERS, s);
  EXPECT_EQ(Audio_TableLoaded(SOUND_TABLE_CROWD_HECKLERS), 0);
  EXPECT_TRUE(TraceHas(trace, "differ in format"));
  // A table with its own buffer per sample keeps each sample's format.
  Load(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, s);
  EXPECT_EQ(Audio_TableLoaded(SOUND_TABLE_ANNOUNCER_INTRO_STREAMS), 1);
}

TEST_F(AudioTest, TheTableSetsLoadAndUnloadTheirTables) {
  // Writes a file for every table, so a table found unloaded below was left out by its set and
  // didn't fail for want of a file.
  for (int t = 0; t < SOUND_TABLE_COUNT; t++) ASSERT_EQ(TestWriteTableId(t, Constants(2, 40)), 1);
  Audio_LoadMenuTables();
  for (int t = 0; t < SOUND_TABLE_COUNT; t++) EXPECT_EQ(Audio_TableLoaded(t), t <= 7 ? 1 : 0) << t;
  Audio_UnloadMenuTables();
  // Tables 16, 27 and 0 have files too but must stay unloaded for the argument 17. Table 0 belongs
  // to the menu set, so it also shows that the menu tables were let go.
  Audio_LoadGameTables(17);
  for (int t : {10, 9, 8, 17, 13, 15, 11, 12, 18, 26, 14}) EXPECT_EQ(Audio_TableLoaded(t), 1) << t;
  for (int t : {16, 27, 0}) EXPECT_EQ(Audio_TableLoaded(t), 0) << t;
  Audio_UnloadGameTables();
  for (int t = 0; t < SOUND_TABLE_COUNT; t++) EXPECT_EQ(Audio_TableLoaded(t), 0) << t;
  Audio_LoadDerbyTables();
  for (int t : {9, 10, 11, 12, 13, 8, 17, 23}) EXPECT_EQ(Audio_TableLoaded(t), 1) << t;
  Audio_UnloadDerbyTables();
  // Counting buffers covers the whole device, so it also catches one that is still held by a table
  // already marked unloaded.
  EXPECT_EQ(SoundFake_BufferCount(), 0);
}

}  // namespace
