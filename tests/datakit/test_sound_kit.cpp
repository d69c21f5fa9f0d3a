// The kit's sound tables: the file layout read back by a reader of the
// test's own, the counts the game and the crowd, umpire and announcer
// address, one format per table, the same bytes from the same seed, the
// name tables against the rosters, and what the samples measure like.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/sound_ids.h"
#include "datakit/name_tables_kit.h"
#include "datakit/sound_crowd_kit.h"
#include "datakit/sound_file_writer.h"
#include "datakit/sound_kit.h"
#include "datakit/sound_texts.h"
#include "league/player_tree.h"
#include "league/season.h"
#include "league/stats.h"
#include "tests/support/tempdir.h"

namespace {

// Assembles a little-endian value byte by byte. The uint8_t casts matter because char may be
// signed: without them a byte such as 0xFF would be extended to all ones and swamp the higher
// bytes. The caller must make sure that at + 3 lies inside b.
uint32_t U32(const std::string& b, size_t at) {
  return (uint32_t)(uint8_t)b[at] | (uint32_t)(uint8_t)b[at + 1] << 8 | (uint32_t)(uint8_t)b[at + 2] << 16 |
         (uint32_t)(uint8_t)b[at + 3] << 24;
}
uint16_t U16(const std::string& b, size_t at) { return (uint16_t)((uint8_t)b[at] | (uint8_t)b[at + 1] << 8); }

// One record as stored: the format fields are kept unchecked, so that the tests can judge them.
// The tables are mono, so each entry of pcm is one frame, which Seconds relies on.
struct ParsedSample {
  uint16_t tag, channels, blockAlign, bits;
  uint32_t rate, bytesPerSecond;
  std::vector<int16_t> pcm;
};

// The reader of the test: everything is checked against the file's size;
// an empty list with a reason when the layout is broken.
std::vector<ParsedSample> Parse(const std::string& b, std::string* why) {
  std::vector<ParsedSample> out;
  // The least possible file is 12 header bytes and the one closing offset of an empty table, 16
  // bytes. The comma expression stores the reason first and then returns out; why is left
  // untouched on success, so callers start with an empty string.
  if (b.size() < 16) return *why = "shorter than its header", out;
  uint32_t n = U32(b, 4);
  if (12 + 4ull * (n + 1) > b.size()) return *why = "offsets run past the end", out;
  // There is one offset more than there are samples: the extra one closes the last record, so that
  // each length is the difference of two neighbours.
  std::vector<uint32_t> off(n + 1);
  for (uint32_t k = 0; k <= n; ++k) off[k] = U32(b, 12 + 4 * k);
  // Offsets count from byte 8 of the file, hence the + 8. With three samples the offsets end at 12
  // + 16 = 28, so off[0] must be 20.
  if (off[0] + 8 != 12 + 4 * (n + 1)) return *why = "the first record does not follow the offsets", out;
  if ((size_t)off[n] + 8 != b.size()) return *why = "the last offset does not close the file", out;
  for (uint32_t k = 0; k < n; ++k) {
    // A record's head takes 20 bytes, so this check must come before the subtraction that gives
    // len, which is unsigned and would wrap round for a shorter record.
    if (off[k + 1] < off[k] + 20) return *why = "a record shorter than its format", out;
    ParsedSample s;
    // The record starts at off[k] + 8 and its format four bytes later; the 16 format bytes then
    // end at off[k] + 28, where the data begins.
    size_t f = off[k] + 12;
    s.tag = U16(b, f);
    s.channels = U16(b, f + 2);
    s.rate = U32(b, f + 4);
    s.bytesPerSecond = U32(b, f + 8);
    s.blockAlign = U16(b, f + 12);
    s.bits = U16(b, f + 14);
    // For neighbouring offsets 20 and 46 this leaves 46 - 20 - 20 = 6 bytes, which is three 16-bit
    // frames.
    size_t len = off[k + 1] - off[k] - 20;
    if (len % 2) return *why = "odd data length", out;
    s.pcm.resize(len / 2);
    // An empty sample is legal, and its vector may have no storage to copy into, so the copy is
    // skipped.
    if (len) memcpy(s.pcm.data(), b.data() + off[k] + 28, len);
    out.push_back(s);
  }
  return out;
}

// Path of a file in the run folder that the build filled; the tests only read there and write
// their own tables into temporary folders.
std::string RunFile(const char* relative) { return std::string(VRNL_TEST_RUN_DIR) + "/" + relative; }

// At least the samples that the game and the crowd, umpire and announcer
// address, by table.
const int kMinimumSamples[SOUND_TABLE_COUNT] = {4, 1,  1, 1,  1,    1,   1,  1,  35,  34, 8,  147, 88, 9,
                                                2, 22, 1, 16, 1305, 187, 48, 48, 158, 88, 21, 48,  4,  1};

// Holds the build's tables, read and parsed once and shared by all tests of the suite through
// static members. The tests treat them as read-only, so their order does not matter.
class SoundTables : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. A broken table does not stop the loading: its reason
  // is kept in why_ and reported by the layout test.
  static void SetUpTestSuite() {
    for (int t = 0; t < SOUND_TABLE_COUNT; ++t) {
      std::string why;
      bytes_[t] = TempDir::ReadFile(RunFile(SoundKit_TablePath(t)));
      samples_[t] = Parse(bytes_[t], &why);
      why_[t] = why;
    }
  }
  static std::string bytes_[SOUND_TABLE_COUNT];
  static std::vector<ParsedSample> samples_[SOUND_TABLE_COUNT];
  // An empty string means that Parse accepted the table's layout.
  static std::string why_[SOUND_TABLE_COUNT];
};
std::string SoundTables::bytes_[SOUND_TABLE_COUNT];
std::vector<ParsedSample> SoundTables::samples_[SOUND_TABLE_COUNT];
std::string SoundTables::why_[SOUND_TABLE_COUNT];

// Counts pcm entries as frames, which holds for mono only: 11025 entries at 11025 Hz are one
// second. A rate of zero gives 0 instead of a division by zero.
double Seconds(const ParsedSample& s) { return s.rate ? (double)s.pcm.size() / s.rate : 0.0; }

// Largest distance from zero, 0 for an empty sample. The values are widened to int, where -32768
// becomes 32768, a value int16_t cannot hold.
int Peak(const ParsedSample& s) {
  int peak = 0;
  for (int16_t v : s.pcm) peak = std::max(peak, std::abs((int)v));
  return peak;
}

// Root mean square level against a full scale of 32767: a steady value of 3277 gives about -20 dB.
// Empty and silent samples give -200, since the logarithm of zero is not finite and would spoil
// the comparisons.
double RmsDb(const ParsedSample& s) {
  double sum = 0;
  for (int16_t v : s.pcm) sum += (double)v * v;
  double rms = s.pcm.empty() ? 0 : std::sqrt(sum / s.pcm.size()) / 32767.0;
  return rms > 0 ? 20 * std::log10(rms) : -200;
}

}  // namespace

// Checks the raw offsets by hand before using Parse, so that a mistake shared by writer and reader
// would still show. The empty sample in the middle proves that a record without data keeps its
// head and its offset.
TEST(SoundFileWriter, LaysOutCountOffsetsFormatsAndData) {
  const int16_t a[] = {1, -2, 3};
  const int16_t c[] = {32767, -32767};
  SoundKitSample samples[] = {{a, 3}, {nullptr, 0}, {c, 2}};
  SoundPcmFormat format = {11025, 1, 16};
  size_t size = SoundFile_Size(samples, 3, &format);
  // 12 header bytes, 4 offsets, three 20-byte record heads, 5 frames of data.
  ASSERT_EQ(size, 12u + 16u + 60u + 10u);
  // The string serves as a byte buffer of exactly the computed size, which the encoder insists on.
  std::string b(size, '\0');
  ASSERT_TRUE(SoundFile_Encode(samples, 3, &format, (uint8_t*)&b[0], size));
  EXPECT_EQ(U32(b, 4), 3u);
  EXPECT_EQ(U32(b, 12), 20u);  // offset[0] + 8 = 28, where the offsets end
  // The first record is a 20-byte head and three frames, 26 bytes, so the second starts at 46.
  EXPECT_EQ(U32(b, 16), 20u + 26u);
  // The empty sample adds its head alone: 46 + 20 = 66.
  EXPECT_EQ(U32(b, 20), 20u + 26u + 20u);
  // The last record is 20 + 4 bytes, so the closing offset is 90, and 90 + 8 = 98 is the file's
  // size.
  EXPECT_EQ(U32(b, 24) + 8, size);
  std::string why;
  std::vector<ParsedSample> s = Parse(b, &why);
  ASSERT_EQ(s.size(), 3u) << why;
  EXPECT_EQ(s[0].pcm, std::vector<int16_t>(a, a + 3));
  EXPECT_TRUE(s[1].pcm.empty());
  EXPECT_EQ(s[2].pcm, std::vector<int16_t>(c, c + 2));
  for (const ParsedSample& p : s) {
    EXPECT_EQ(p.tag, 1);
    EXPECT_EQ(p.channels, 1);
    EXPECT_EQ(p.rate, 11025u);
    // Derived from the format: 11025 frames of one channel at two bytes each.
    EXPECT_EQ(p.bytesPerSecond, 22050u);
    EXPECT_EQ(p.blockAlign, 2);
    EXPECT_EQ(p.bits, 16);
  }
  // A size that does not match the samples is refused.
  EXPECT_FALSE(SoundFile_Encode(samples, 3, &format, (uint8_t*)&b[0], size - 1));
}

// With no samples the single offset is both first and last. It holds 8, and 8 + 8 = 16 is the end
// of the offsets and of the file at once.
TEST(SoundFileWriter, AnEmptyTableHoldsOnlyItsClosingOffset) {
  SoundPcmFormat format = {22050, 1, 16};
  size_t size = SoundFile_Size(nullptr, 0, &format);
  ASSERT_EQ(size, 16u);
  std::string b(size, '\0');
  ASSERT_TRUE(SoundFile_Encode(nullptr, 0, &format, (uint8_t*)&b[0], size));
  EXPECT_EQ(U32(b, 4), 0u);
  EXPECT_EQ(U32(b, 12) + 8, 16u);
}

TEST_F(SoundTables, EveryTableIsThereUnderItsExactNameWithTheLayoutAndItsCounts) {
  namespace fs = std::filesystem;
  size_t total = 0;
  for (int t = 0; t < SOUND_TABLE_COUNT; ++t) {
    SCOPED_TRACE(SoundKit_TablePath(t));
    // The exact spelling, not a case-insensitive match.
    fs::path p = RunFile(SoundKit_TablePath(t));
    bool exact = false;
    // The directory listing gives the names as stored, so a wrong spelling shows even on a file
    // system that would open the file regardless of case.
    for (const auto& e : fs::directory_iterator(p.parent_path())) exact |= e.path().filename() == p.filename();
    EXPECT_TRUE(exact);
    // The parser's reason is compared with the empty string, so a failure prints what is wrong
    // with the layout.
    EXPECT_EQ(why_[t], "");
    EXPECT_GE((int)samples_[t].size(), kMinimumSamples[t]);
    total += bytes_[t].size();
  }
  // The announcer's written phrases are longer than the numbered
  // placeholders they replace; the budget leaves room for all of them.
  EXPECT_LT(total, 128u * 1000 * 1000);
  // The extension's case differs between tables, .table here and .Table in the next two, so the
  // names must not be made uniform.
  EXPECT_STREQ(SoundKit_TablePath(SOUND_TABLE_MENU_SFX), "Sounds/MenuSFX.table");
  EXPECT_STREQ(SoundKit_TablePath(SOUND_TABLE_GAME_SFX), "Sounds/GameSfx.Table");
  EXPECT_STREQ(SoundKit_TablePath(SOUND_TABLE_ANNOUNCER_HRC), "Sounds/Announcer_HRC.Table");
}

TEST_F(SoundTables, EachTableHasOneMono16BitFormatSpeechAt11025AndTheRestAt22050) {
  // Plain table indices, as in the order of kMinimumSamples. Inserting or moving a table means
  // changing both lists.
  const std::set<int> speech = {2, 4, 6, 7, 11, 12, 17, 18, 19, 20, 21, 22, 23, 24, 25};
  for (int t = 0; t < SOUND_TABLE_COUNT; ++t) {
    SCOPED_TRACE(SoundKit_TablePath(t));
    const uint32_t rate = speech.count(t) ? 11025 : 22050;
    for (const ParsedSample& s : samples_[t]) {
      // ASSERT ends the test at the first wrong sample; one table alone holds at least 1305, which
      // would otherwise repeat the same failure.
      ASSERT_EQ(s.tag, 1);
      ASSERT_EQ(s.channels, 1);
      ASSERT_EQ(s.bits, 16);
      ASSERT_EQ(s.blockAlign, 2);
      ASSERT_EQ(s.rate, rate);
      // Two bytes a frame: 22050 bytes a second for speech and 44100 for the rest.
      ASSERT_EQ(s.bytesPerSecond, 2 * rate);
    }
  }
}

// The upper limit comes from -1 dBFS, 32767 * 10^(-1/20), or about 29205; 29300 leaves a little
// room above it for rounding. The lower limits catch samples that exist but can hardly be heard.
TEST_F(SoundTables, SamplesSoundWithoutClippingAndOnlyTheUnusedNameRowIsSilent) {
  for (int t = 0; t < SOUND_TABLE_COUNT; ++t) {
    for (size_t k = 0; k < samples_[t].size(); ++k) {
      SCOPED_TRACE(std::string(SoundKit_TablePath(t)) + " sample " + std::to_string(k));
      const ParsedSample& s = samples_[t][k];
      // Row 0 of the three name tables names nobody, as the name table test below also requires,
      // so its sample must be present but silent.
      const bool nameRow0 = k == 0 && (t == SOUND_TABLE_LONG_DEMO_NAMES || t == SOUND_TABLE_SHORT_DEMO_NAMES ||
                                       t == SOUND_TABLE_DEMO_NAMES);
      if (nameRow0) {
        EXPECT_EQ(Peak(s), 0);
        continue;
      }
      // Every sample is normalised at or below -1 dBFS: nothing reaches full scale.
      EXPECT_LT(Peak(s), 29300);
      // 3000 is about -21 dBFS. A peak alone could be a single click, so the average level and the
      // length are checked too.
      EXPECT_GT(Peak(s), 3000);
      EXPECT_GT(RmsDb(s), -45.0);
      // At 11025 Hz this asks for at least 221 frames, at 22050 Hz for at least 442.
      EXPECT_GT(Seconds(s), 0.02);
    }
  }
}

TEST_F(SoundTables, CrowdReactionsLastTheirPlayingLengths) {
  const auto& r = samples_[SOUND_TABLE_CROWD_GENERAL];
  // Must stop the test on a wrong count, because the loop below indexes up to sample 33.
  ASSERT_EQ((int)r.size(), SOUND_CROWD_REACTION_COUNT);
  // Runs parallel to kSamples: sample 7 lasts 17.686 seconds, sample 30 lasts 23.237.
  const double kSeconds[] = {10.196, 10.131, 17.686, 23.237, 24.736, 14.953};
  const int kSamples[] = {0, 1, 7, 30, 31, 33};
  for (int i = 0; i < 6; ++i) {
    // A wave holds whole frames, so it can only come within one frame of the stated length: 10.196
    // s at 22050 Hz would be 224821.8 frames. The kit's own figure, checked next, has no such
    // rounding.
    EXPECT_NEAR(Seconds(r[kSamples[i]]), kSeconds[i], 1.0 / 22050) << kSamples[i];
    EXPECT_DOUBLE_EQ(CrowdKit_ReactionSeconds(kSamples[i]), kSeconds[i]);
  }
}

TEST_F(SoundTables, LoopsAreWholeBarsAndBedsAreAsLongAsEachOther) {
  // Eight bars of four beats: 116 beats a minute for the menu, 128 for the credits.
  EXPECT_NEAR(Seconds(samples_[SOUND_TABLE_MENU_MUSIC][SOUND_MENU_MUSIC]), 32 * 60.0 / 116, 1.0 / 22050);
  // 32 beats at 128 a minute are exactly 15 seconds, 330750 frames. The menu's 32 beats at 116
  // come to about 364965.5 frames, hence the tolerance of one frame.
  EXPECT_NEAR(Seconds(samples_[SOUND_TABLE_CREDITS_AUDIO][SOUND_CREDITS_MUSIC]), 32 * 60.0 / 128, 1.0 / 22050);
  const auto& beds = samples_[SOUND_TABLE_CROWD_AMBIENT];
  ASSERT_EQ((int)beds.size(), SOUND_CROWD_BED_COUNT);
  // Compared in frames, not seconds, so that a difference of a single frame is found.
  for (const ParsedSample& b : beds) EXPECT_EQ(b.pcm.size(), beds[0].pcm.size());
  // The beds grow louder with the crowd's excitement, each a step above the last.
  EXPECT_LT(RmsDb(beds[SOUND_CROWD_BED_CALMEST]) + 3.0, RmsDb(beds[SOUND_CROWD_BED_WILDEST]));
  // Relies on the bed numbers rising with the excitement; each bed must be more than half a
  // decibel above its neighbour.
  for (int k = 1; k < SOUND_CROWD_BED_COUNT; ++k) EXPECT_GT(RmsDb(beds[k]), RmsDb(beds[k - 1]) + 0.5) << k;
  // A loop's end runs on into its start as smoothly as its frames run on into each other.
  std::vector<const ParsedSample*> loops = {&samples_[SOUND_TABLE_MENU_MUSIC][SOUND_MENU_MUSIC],
                                            &samples_[SOUND_TABLE_CREDITS_AUDIO][SOUND_CREDITS_MUSIC],
                                            &samples_[SOUND_TABLE_SAMPLE_CROWD][SOUND_PREFERENCE_SAMPLE]};
  // The loop variable has to be a reference: the pointers must lead to the shared samples, not to
  // a copy that ends with each pass.
  for (const ParsedSample& b : beds) loops.push_back(&b);
  for (const ParsedSample* l : loops) {
    const std::vector<int16_t>& p = l->pcm;
    // Averages the jump between neighbouring frames and allows the seam six times that. With a
    // mean step of 200, the last and first frame may differ by 1200; a larger jump could be heard
    // as a click on each repeat.
    double step = 0;
    for (size_t i = 1; i < p.size(); ++i) step += std::fabs((double)p[i] - p[i - 1]);
    step /= (double)(p.size() - 1);
    EXPECT_LE(std::fabs((double)p.front() - p.back()), 6 * step);
  }
}

TEST_F(SoundTables, TheBatSoundsHarderTheFasterTheBallLeavesIt) {
  const auto& g = samples_[SOUND_TABLE_GAME_SFX];
  // Listed from the slowest ball to the fastest, since the loop compares each entry with the one
  // before it.
  const int kBySpeed[] = {SOUND_GAME_BAT_BELOW_50,  SOUND_GAME_BAT_BELOW_70,  SOUND_GAME_BAT_BELOW_85,
                          SOUND_GAME_BAT_BELOW_100, SOUND_GAME_BAT_BELOW_115, SOUND_GAME_BAT_BELOW_130,
                          SOUND_GAME_BAT_HARDEST};
  for (int i = 1; i < 7; ++i) EXPECT_GT(Peak(g[kBySpeed[i]]), Peak(g[kBySpeed[i - 1]])) << i;
  // The catcher's mitt pops harder for the faster pitches.
  EXPECT_LT(Peak(g[SOUND_GAME_MITT_SOFT]), Peak(g[SOUND_GAME_MITT]));
  EXPECT_LT(Peak(g[SOUND_GAME_MITT]), Peak(g[SOUND_GAME_MITT_HARD]));
}

TEST(SoundKit, TheSameSeedWritesTheSameBytes) {
  // Synthesised tables and spoken ones (from the build's cache), written twice.
  const int tables[] = {SOUND_TABLE_MENU_SFX,      SOUND_TABLE_GAME_SFX,     SOUND_TABLE_CROWD_ORGAN,
                        SOUND_TABLE_CROWD_AMBIENT, SOUND_TABLE_UMPIRE_CALLS, SOUND_TABLE_LONG_DEMO_NAMES};
  TempDir first, second;
  // The cache folder is a setting of the whole kit, so it is cleared again after writing and later
  // tests do not inherit it.
  SoundKit_SetCacheFolder(VRNL_TEST_SOUND_CACHE);
  ASSERT_TRUE(SoundKit_WriteTables(first.path().c_str(), tables, 6));
  ASSERT_TRUE(SoundKit_WriteTables(second.path().c_str(), tables, 6));
  SoundKit_SetCacheFolder(nullptr);
  for (int t : tables) {
    SCOPED_TRACE(SoundKit_TablePath(t));
    std::string a = TempDir::ReadFile(first / SoundKit_TablePath(t));
    // Two empty reads would compare as equal, so the first must have content.
    ASSERT_FALSE(a.empty());
    // Compares inside EXPECT_TRUE so that a mismatch does not print two whole binary files.
    EXPECT_TRUE(a == TempDir::ReadFile(second / SoundKit_TablePath(t)));
    // And what the build wrote.
    EXPECT_TRUE(a == TempDir::ReadFile(RunFile(SoundKit_TablePath(t))));
  }
}

TEST(SoundKit, SpeechSaidAfreshEqualsSpeechFromTheCache) {
  if (access("/usr/bin/espeak-ng", X_OK) != 0) GTEST_SKIP() << "espeak-ng is not installed";
  const int table = SOUND_TABLE_UMPIRE_CALLS;
  // The new cache folder starts empty, so no stored speech can be used and the calls have to be
  // spoken again.
  TempDir fresh, cache;
  SoundKit_SetCacheFolder(cache.path().c_str());
  ASSERT_TRUE(SoundKit_WriteTables(fresh.path().c_str(), &table, 1));
  SoundKit_SetCacheFolder(nullptr);
  EXPECT_TRUE(TempDir::ReadFile(fresh / SoundKit_TablePath(table)) ==
              TempDir::ReadFile(RunFile(SoundKit_TablePath(table))));
}

TEST(NameTables, RowsAreTheDemoClubsPlayersAndRowZeroNamesNobody) {
  NameTableRows rows;
  ASSERT_TRUE(NameTablesKit_Build(&rows));
  EXPECT_STREQ(rows.longNames[0], "");
  EXPECT_STREQ(rows.shortNames[0], "");
  // The players of the two clubs as the run folder's roster set holds them
  // (its schedule is named relative to the run folder).
  std::set<std::string> players;
  std::string saved = std::filesystem::current_path().string();
  ASSERT_EQ(chdir(VRNL_TEST_RUN_DIR), 0);
  // The global player and club trees are set aside so that the roster loads into empty ones.
  // StatsDB_FreeAll must run before the saved pointers return, while the globals still hold what
  // this load built.
  StatsNode* savedPlayers = g_StatsPlayers;
  StatsNode* savedClubs = g_StatsClubs;
  g_StatsPlayers = nullptr;
  g_StatsClubs = nullptr;
  Season* season = (Season*)calloc(1, sizeof(Season));
  int loaded = Season_LoadSlot(season, kNameTablesRosterFolder);
  // A failed load skips the loop but still reaches the clean-up; loaded is asserted only after the
  // memory, the trees and the working folder are back in order.
  for (int t = 0; loaded && t < season->numTeams; ++t) {
    const SeasonTeam& team = season->teams[t];
    if (team.clubIndex != NAME_TABLE_FIRST_CLUB && team.clubIndex != NAME_TABLE_SECOND_CLUB) continue;
    // Slots may be null. The names are copied into strings here because the season is freed before
    // they are compared.
    for (const PlayerRecord* p : team.slots)
      if (p != nullptr) players.insert(std::string(p->firstName) + " " + p->lastName);
  }
  Season_Free(season);
  free(season);
  StatsDB_FreeAll();
  g_StatsPlayers = savedPlayers;
  g_StatsClubs = savedClubs;
  ASSERT_EQ(chdir(saved.c_str()), 0);
  ASSERT_TRUE(loaded);
  std::set<std::string> seen;
  for (int r = 1; r < NAME_TABLE_ROWS; ++r) {
    SCOPED_TRACE(r);
    // The surname is what follows the last space. In a name without one, rfind gives npos, npos +
    // 1 wraps to 0, and the whole name is compared.
    std::string full = rows.longNames[r];
    EXPECT_EQ(players.count(full), 1u) << full;
    // insert reports false for a name already present, so no player may fill two rows.
    EXPECT_TRUE(seen.insert(full).second) << "twice: " << full;
    // The short row is the long row's surname.
    EXPECT_EQ(full.substr(full.rfind(' ') + 1), rows.shortNames[r]);
  }
}

TEST(SoundTexts, NumbersAreWrittenOutInWords) {
  struct Case {
    int n;
    const char* words;
  };
  const Case kCases[] = {{0, "zero"},
                         {7, "seven"},
                         {15, "fifteen"},
                         {40, "forty"},
                         {45, "forty-five"},
                         {100, "one hundred"},
                         {101, "one hundred and one"},
                         {999, "nine hundred and ninety-nine"},
                         {1000, "one thousand"},
                         {1002, "one thousand and two"},
                         {1304, "one thousand three hundred and four"},
                         {21017, "twenty-one thousand and seventeen"}};
  for (const Case& c : kCases) EXPECT_EQ(SoundTexts_NumberWords(c.n), c.words) << c.n;
  // Negative numbers have no words; the result is empty.
  EXPECT_EQ(SoundTexts_NumberWords(-1), "");
}

TEST(SoundTexts, EveryClubHasFiveFormsAndAnAlternativeName) {
  EXPECT_EQ(SoundTexts_TeamForm("Bayport Herons", 0), "the Herons");
  // The place can be more than one word, so it cannot be taken as just the first word of the
  // club's name.
  EXPECT_EQ(SoundTexts_TeamForm("Cold Harbor Anchors", 2), "Cold Harbor");
  EXPECT_EQ(SoundTexts_TeamForm("Cold Harbor Anchors", 3), "the Cold Harbor Anchors");
  EXPECT_EQ(SoundTexts_TeamAltName("Cold Harbor Anchors", 0), "the Cold Harbor nine");
  // Every heckle and vendor sample has its line.
  for (int k = 0; k < SOUND_HECKLE_COUNT; ++k) EXPECT_FALSE(SoundTexts_Heckle(k).empty()) << k;
  for (int k = 0; k < SOUND_VENDOR_COUNT; ++k) EXPECT_FALSE(SoundTexts_VendorCall(k).empty()) << k;
}

TEST(SoundKit, WithoutTheSpeakerTheSpokenSamplesAreHumsOfTheirLengthAndItIsSaidOnce) {
  const char* path = getenv("PATH");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  std::string saved = path != nullptr ? path : "";
  TempDir out, nowhere;
  // An empty folder as the whole PATH hides espeak-ng, and with no cache folder set there is no
  // stored speech to fall back on.
  setenv("PATH", nowhere.path().c_str(), 1);
  SoundKit_SetCacheFolder(nullptr);
  const int table = SOUND_TABLE_UMPIRE_CALLS;
  ::testing::internal::CaptureStderr();
  // The result is kept and asserted later, so that a failure cannot leave stderr captured or PATH
  // changed for the tests that follow.
  int ok = SoundKit_WriteTables(out.path().c_str(), &table, 1);
  std::string said = ::testing::internal::GetCapturedStderr();
  setenv("PATH", saved.c_str(), 1);
  ASSERT_TRUE(ok);
  size_t first = said.find("espeak-ng is missing");
  EXPECT_NE(first, std::string::npos) << said;
  // Searches on from one character past the first hit; a second hit would mean a warning for each
  // sample instead of one for the run.
  EXPECT_EQ(said.find("espeak-ng is missing", first + 1), std::string::npos) << said;
  std::string why;
  std::vector<ParsedSample> hums = Parse(TempDir::ReadFile(out / SoundKit_TablePath(table)), &why);
  ASSERT_EQ((int)hums.size(), SOUND_UMPIRE_CALL_COUNT) << why;
  std::vector<ParsedSample> spoken = Parse(TempDir::ReadFile(RunFile(SoundKit_TablePath(table))), &why);
  ASSERT_EQ(spoken.size(), hums.size());
  for (size_t k = 0; k < hums.size(); ++k) {
    EXPECT_EQ(hums[k].rate, 11025u);
    EXPECT_GT(Peak(hums[k]), 3000) << k;
    // About as long as the said text: within a factor of two either way.
    EXPECT_GT(Seconds(hums[k]), 0.5 * Seconds(spoken[k])) << SoundTexts_UmpireCall((int)k);
    EXPECT_LT(Seconds(hums[k]), 2.0 * Seconds(spoken[k])) << SoundTexts_UmpireCall((int)k);
  }
}
