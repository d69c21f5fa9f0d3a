// The program as a player starts it: the real `vrnl` binary in a run
// directory of its own, on a private X server. Its first start-up picture
// reaches the screen as the data kit painted it, a second copy brings the
// first forward and ends, and the first ends cleanly when asked to.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/audio_levels.h"
#include "app/prefs.h"
#include "audio/sound_file.h"
#include "audio/sound_tables.h"
#include "core/game_state.h"
#include "core/sound_ids.h"
#include "core/bitmap.h"
#include "engine/api/replay_unit.h"
#include "platform/window.h"
#include "tests/app/program_kit.h"
#include "tests/app/x_window_kit.h"
#include "tests/platform/display_kit.h"
#include "tests/support/tempdir.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __asan_init();
#endif

namespace {

void LinkRunData(const TempDir& dir) { ProgramKit_LinkRunData(dir); }
int WaitFor(pid_t pid, double seconds) { return ProgramKit_WaitFor(pid, seconds); }

int Mismatches(const std::vector<unsigned>& screen, const Bitmap& picture) {
  if (screen.size() != static_cast<size_t>(picture.width) * picture.height) return -1;
  int bad = 0;
  for (size_t i = 0; i < screen.size(); ++i) bad += (screen[i] & 0xFFFFFF) != (picture.pixels[i] & 0xFFFFFF);
  return bad;
}

class Program : public ProgramSuite {
 protected:
  void SetUp() override {
    ProgramSuite::SetUp();
    if (HasFatalFailure()) return;
    LinkRunData(dir_);
  }
  // A shown game heard through SDL's disk driver into heard.raw, the
  // computer playing both sides, NEW GAME clicked once the start-up
  // pictures are over until the click is heard; the announcers and the
  // crowd silent unless heard asks for them (HEAR_ANNOUNCERS, HEAR_CROWD);
  // QUICK_GAME: at the fast pace without automatic replays, as a player
  // who wants to get on with it sets the game.
  enum { HEAR_ANNOUNCERS = 1, HEAR_CROWD = 2, QUICK_GAME = 4 };
  pid_t StartHeardGame(int heard);
  pid_t Start(const char* errName) {
    // The preload reaches the program alone, not the tools the test runs.
    if (!preload_.empty()) setenv("LD_PRELOAD", preload_.c_str(), 1);
    pid_t pid = StartTraced(errName);
    if (!preload_.empty()) unsetenv("LD_PRELOAD");
    return pid;
  }
  // The program's game of a known seed: its calendar clock held at the
  // moment (seconds since 1970, read as UTC), from which it seeds both
  // random streams at start-up.
  void HoldCalendarAt(long long seconds);
  std::string preload_;
};

void Program::HoldCalendarAt(long long seconds) {
  env_.Set("VRNL_FIXED_CALENDAR_TIME", std::to_string(seconds).c_str());
  env_.Set("TZ", "UTC0");
  preload_ = VRNL_TEST_FIXED_CLOCK;
#if defined(__SANITIZE_ADDRESS__)
  // A sanitizer build's program wants the sanitizer's runtime first of all
  // its libraries: the one this test program runs on.
  Dl_info runtime{};
  if (dladdr(reinterpret_cast<void*>(&__asan_init), &runtime) != 0 && runtime.dli_fname != nullptr)
    preload_ = std::string(runtime.dli_fname) + ":" + preload_;
#endif
}

TEST_F(Program, TheFirstStartUpPictureReachesTheScreenAndASecondCopyGivesWay) {
  pid_t first = Start("first.err");
  Bitmap picture;
  ASSERT_EQ(Bitmap_Load((std::string(VRNL_TEST_RUN_DIR) + "/Art/Frontend/523.bmp").c_str(), &picture), BITMAP_OK);
  // The window covers the 1024x768 screen; the picture fills it.
  int bad = -1;
  for (int tries = 0; tries < 50 && bad != 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    bad = Mismatches(ProgramKit_ReadPicture(display_->server()), picture);
  }
  EXPECT_EQ(bad, 0) << "the first start-up picture is not on the screen";

  pid_t second = Start("second.err");
  EXPECT_EQ(WaitFor(second, 10), 0) << "the second copy did not give way";
  EXPECT_NE(TempDir::ReadFile(dir_ / "second.err").find("Varnel 2000 is already running.  Its window has been brought forward."),
            std::string::npos);
  EXPECT_EQ(WaitFor(first, 0), -1) << "the first copy must still run";

  // Asked to end (as the window manager or a log-out asks), it ends cleanly.
  kill(first, SIGTERM);
  EXPECT_EQ(WaitFor(first, 10), 0) << TempDir::ReadFile(dir_ / "first.err");
}

// A window destroyed under the program (a window manager's kill) ends it
// cleanly, with status 0 and no X error.
TEST_F(Program, AWindowDestroyedUnderItEndsItCleanly) {
  pid_t first = Start("first.err");
  ASSERT_EQ(XWindowKit_DestroyNamed(display_->display().c_str(), "Varnel 2000", 10000), 1)
      << "no window of the program";
  EXPECT_EQ(WaitFor(first, 10), 0) << TempDir::ReadFile(dir_ / "first.err");
  EXPECT_EQ(TempDir::ReadFile(dir_ / "first.err").find("X Error"), std::string::npos);
}

}  // namespace

namespace {

// A shown game heard through SDL's disk audio driver: the computer plays
// both sides, and the bat's and the umpire's samples are found in the mixed
// output where the program's trace says they started.
struct SoundStart {
  int table, sample;
  uint64_t frame;
};

std::vector<SoundStart> Starts(const std::string& trace) {
  std::vector<SoundStart> out;
  size_t at = 0;
  while ((at = trace.find("Sound ", at)) != std::string::npos) {
    SoundStart s{};
    unsigned long long f = 0;
    if (std::sscanf(trace.c_str() + at, "Sound %d:%d starts at device frame %llu", &s.table, &s.sample, &f) == 3) {
      s.frame = f;
      out.push_back(s);
    }
    at += 6;
  }
  return out;
}

// frames of the sample from its frame skip on, as 48000 Hz mono floats
// (linear steps).
std::vector<float> Template(const char* table, int sample, int skip, int frames) {
  std::vector<float> out;
  std::string path = std::string(VRNL_TEST_RUN_DIR) + "/" + table;
  FILE* f = std::fopen(path.c_str(), "rb");
  std::vector<SoundFileSample> index;
  if (SoundFile_ReadIndex(f, table, nullptr, 0, &index) != 1 || sample >= static_cast<int>(index.size())) {
    if (f != nullptr) std::fclose(f);
    return out;
  }
  const SoundFileSample& s = index[sample];
  std::vector<int16_t> pcm(s.dataLength / 2);
  std::fseek(f, s.dataPos, SEEK_SET);
  size_t got = std::fread(pcm.data(), 2, pcm.size(), f);
  std::fclose(f);
  pcm.resize(got);
  const double step = s.format.samplesPerSec / 48000.0;
  for (int i = skip; i < skip + frames; i++) {
    double x = i * step;
    size_t k = static_cast<size_t>(x);
    if (k + 1 >= pcm.size()) break;
    out.push_back(static_cast<float>(pcm[k] + (pcm[k + 1] - pcm[k]) * (x - k)));
  }
  return out;
}

// Where in the sample (frames at 48 kHz, from `from` on) its loudest stretch
// of `frames` starts: a voice's vowel, which the mix carries whole, rather
// than a consonant's hiss, which the mixer's resampling and the template's
// part ways on.
int LoudestSkip(const char* table, int sample, int from, int frames) {
  const std::vector<float> all = Template(table, sample, 0, 48000 * 4);
  int best = from;
  double bestEnergy = -1;
  for (int at = from; at + frames <= static_cast<int>(all.size()); at += 240) {
    double e = 0;
    for (int i = at; i < at + frames; i++) e += double(all[i]) * all[i];
    if (e > bestEnergy) {
      bestEnergy = e;
      best = at;
    }
  }
  return best;
}

// The best normalised correlation of the template with the output's mono
// sum at an offset within [from, to).
double BestMatch(const std::vector<int16_t>& out, const std::vector<float>& t, int64_t from, int64_t to) {
  double best = 0;
  double tt = 0;
  for (float v : t) tt += double(v) * v;
  for (int64_t o = std::max<int64_t>(0, from); o < to; o++) {
    if ((o + static_cast<int64_t>(t.size())) * 2 > static_cast<int64_t>(out.size())) break;
    double xy = 0, xx = 0;
    for (size_t i = 0; i < t.size(); i++) {
      double x = double(out[2 * (o + i)]) + out[2 * (o + i) + 1];
      xy += x * t[i];
      xx += x * x;
    }
    if (xx > 0 && tt > 0) best = std::max(best, xy / std::sqrt(xx * tt));
  }
  return best;
}

pid_t Program::StartHeardGame(int heard) {
  std::string from = std::string(VRNL_TEST_RUN_DIR) + "/Sounds";
  EXPECT_EQ(symlink(from.c_str(), (dir_ / "Sounds").c_str()), 0);
  // The announcer and the park's announcer, the crowd and its vendors and
  // hecklers silent unless asked for: each would sound over what the other
  // tests listen for. The levels are both the start-up's "audioP.bin" and
  // the preferences' (which the front end reads again).
  int32_t levels[AUDIO_LEVELS] = {5, 5, 5, 5, 5, 5, 5};
  if (!(heard & HEAR_ANNOUNCERS)) levels[3] = levels[6] = 0;
  if (!(heard & HEAR_CROWD)) levels[2] = levels[5] = 0;
  // The computer plays both sides.
  ProgramKit_WritePreferences(dir_, levels, [heard](GameState* g) {
    g->teams[0].humanControl = 0;
    g->teams[1].humanControl = 0;
    if (heard & QUICK_GAME) {
      g->gamePace = 2;
      g->replayMirror = REPLAY_AUTO_NONE;
    }
  });
  // The preferences read back as written.
  EXPECT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  char here[4096];
  EXPECT_NE(getcwd(here, sizeof here), nullptr);
  EXPECT_EQ(chdir(dir_.path().c_str()), 0);
  g_Game->teams[0].humanControl = 7;
  EXPECT_EQ(Prefs_Load(0), 1);
  EXPECT_EQ(g_Game->teams[0].humanControl, 0);
  EXPECT_EQ(chdir(here), 0);
  Game_FreeRecord();
  env_.Set("SDL_AUDIODRIVER", "disk");
  env_.Set("SDL_DISKAUDIOFILE", (dir_ / "heard.raw").c_str());
  env_.Set("VRNL_DEBUG", "1");
  pid_t game = Start("game.err");
  // The start-up pictures, then NEW GAME on the main screen, clicked until
  // the click is heard. The hot spot lights up on a move over it, so each
  // try moves in anew.
  EXPECT_NE(WaitForMainScreen(), std::string::npos) << "no main screen";
  const size_t setup = ClickHeard({60, 115}, 0, 60, true);
  EXPECT_NE(setup, std::string::npos) << "NEW GAME was never taken";
  // The game set-up's OK, then the game settings' OK, as the player leaves
  // them with the preferences' choices, then the line-up's PLAY BALL!, each
  // once its screen is up.
  const std::pair<const char*, PictureAt> steps[] = {
      {"screen: CGameSetup_Dialog", {402, 343}}, {"screen: CGameSettings_Dialog", {582, 449}}, {"screen: CLineUp_Dialog", {574, 447}}};
  size_t at = setup;
  for (const auto& [screen, button] : steps) {
    at = WaitForTrace(screen, at, 30);
    EXPECT_NE(at, std::string::npos) << "no " << screen << ": " << Tail();
    if (at == std::string::npos) break;
    at = ClickHeard(button, at, 30);
    EXPECT_NE(at, std::string::npos) << "the button of " << screen << " was never taken";
    if (at == std::string::npos) break;
  }
  return game;
}

TEST_F(Program, AGameOnScreenSoundsItsBatAndItsUmpire) {
  if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  const std::string raw = dir_ / "heard.raw";
  pid_t game = StartHeardGame(QUICK_GAME);
  auto isBat = [](const SoundStart& s) { return s.table == 8 && (s.sample == 0 || (s.sample >= 2 && s.sample <= 7)); };
  auto isCall = [](const SoundStart& s) { return s.table == 17 && s.sample <= 14; };
  auto isRelease = [](const SoundStart& s) { return s.table == 8 && s.sample == 21; };
  // Until both are heard; a game whose pitcher has not thrown 45 s after
  // the first call gives up waiting for the bat.
  // A call that a voice of the announcers starts over (within a second) is
  // not heard clearly on its own: the test waits for one that is not.
  auto isVoice = [](const SoundStart& s) { return s.table >= 18 && s.table <= 25; };
  auto clear = [&](const std::vector<SoundStart>& all, const SoundStart& c) {
    for (const SoundStart& v : all)
      if (isVoice(v) && v.frame + 48000 > c.frame && v.frame < c.frame + 48000) return false;
    return true;
  };
  std::vector<SoundStart> starts;
  int bat = 0, call = 0, released = 0, sinceCall = 0;
  for (int waited = 0; waited < 240 && !(bat && call) && !(call && !released && sinceCall > 45); waited++) {
    SkipWaits();
    std::this_thread::sleep_for(std::chrono::seconds(1));
    starts = Starts(TempDir::ReadFile(dir_ / "game.err"));
    call = 0;
    for (const SoundStart& s : starts) {
      bat |= isBat(s);
      call |= isCall(s) && clear(starts, s);
      released |= isRelease(s);
    }
    if (call) sinceCall++;
  }
  std::this_thread::sleep_for(std::chrono::seconds(2));
  kill(game, SIGKILL);
  WaitFor(game, 5);

  std::string bytes = TempDir::ReadFile(raw);
  std::vector<int16_t> out(bytes.size() / 2);
  std::memcpy(out.data(), bytes.data(), out.size() * 2);
  int bats = 0, calls = 0;
  for (const SoundStart& s : starts) {
    if (!isBat(s) && !isCall(s)) continue;
    // A call starts with the mitt's pop: it is listened for after the pop
    // (from 0.1 s on) where its voice is loudest, the bat from its start.
    const char* table = s.table == 8 ? "Sounds/GameSfx.Table" : "Sounds/UmpireCalls.Table";
    const int skip = isBat(s) ? 0 : LoudestSkip(table, s.sample, 4800, 2400);
    std::vector<float> t = Template(table, s.sample, skip, 2400);
    ASSERT_GT(t.size(), 1000u);
    // The start is mixed within the next few device blocks. A sample that
    // sounds with others matches the mix less well: every one must be
    // there, and at least one of each kind clearly so.
    const int64_t at = static_cast<int64_t>(s.frame) + skip;
    const double match = BestMatch(out, t, at - 1024, at + 6144);
    SCOPED_TRACE("sample " + std::to_string(s.table) + ":" + std::to_string(s.sample) + " at frame " +
                 std::to_string(s.frame));
    // Another sound started over it, a mitt's pop or a footstep, takes more
    // of the mix from it than the floor allows a sample heard alone.
    const bool over = std::any_of(starts.begin(), starts.end(), [&](const SoundStart& o) {
      return &o != &s && static_cast<int64_t>(o.frame) + 4800 > at && static_cast<int64_t>(o.frame) < at + 2400 + 6144;
    });
    EXPECT_GT(match, over ? 0.1 : 0.2) << (over ? "another sound started over it" : "heard alone");
    if (match > 0.7 && (isBat(s) || clear(starts, s))) (isBat(s) ? bats : calls)++;
  }
  const std::string trace = TempDir::ReadFile(dir_ / "game.err");
  // The levels set before the start reach the game's tables: nothing of the
  // announcers or the crowd, all at level 0, starts.
  for (const SoundStart& s : starts) {
    ASSERT_TRUE(s.table >= 0 && s.table < SOUND_TABLE_COUNT) << s.table;
    const int category = g_SoundTableDesc[s.table].category;
    EXPECT_TRUE(category != 2 && category != 3 && category != 5 && category != 6)
        << "sample " << s.table << ":" << s.sample << " of a silenced category " << category << " started";
  }
  EXPECT_GT(calls, 0) << "no umpire's call heard clearly in the game: " << trace.substr(trace.size() > 3000 ? trace.size() - 3000 : 0);
  if (!released) GTEST_SKIP() << "no pitch was thrown on screen, so no bat could be heard";
  EXPECT_GT(bats, 0) << "no bat heard clearly in the game";
}

// The opening call of a shown game: its first phrase (slot 0 or 1 of the
// opening's intro table) starts and is found in the mixed output where it
// started, against the kit's phrases that slot may hold.
TEST_F(Program, AGameOnScreenOpensWithTheAnnouncersFirstPhrase) {
  if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  pid_t game = StartHeardGame(HEAR_ANNOUNCERS);
  SoundStart first{-1, -1, 0};
  for (int waited = 0; waited < 90 && first.table < 0; waited++) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (const SoundStart& s : Starts(TempDir::ReadFile(dir_ / "game.err")))
      if (first.table < 0 && s.table == 22 && (s.sample == 0 || s.sample == 1)) first = s;
  }
  std::this_thread::sleep_for(std::chrono::seconds(3));
  kill(game, SIGKILL);
  WaitFor(game, 5);
  const std::string trace = TempDir::ReadFile(dir_ / "game.err");
  ASSERT_GE(first.table, 0) << "no opening call: " << trace.substr(trace.size() > 3000 ? trace.size() - 3000 : 0);
  std::string bytes = TempDir::ReadFile(dir_ / "heard.raw");
  std::vector<int16_t> out(bytes.size() / 2);
  std::memcpy(out.data(), bytes.data(), out.size() * 2);
  // Slot 0 holds 101 or 130; slot 1 a park's line (60-100), the all-star
  // lines 146 and 147 or the opening day's 155-157.
  std::vector<int> candidates = {101, 130};
  if (first.sample == 1) {
    candidates.clear();
    for (int k = 60; k <= 100; ++k) candidates.push_back(k);
    for (int k : {146, 147, 155, 156, 157}) candidates.push_back(k);
  }
  double best = 0;
  for (int file : candidates) {
    std::vector<float> t = Template("Sounds/AnnouncerIntroStreams.Table", file, 0, 4800);
    if (t.size() < 2000) continue;
    best = std::max(best, BestMatch(out, t, static_cast<int64_t>(first.frame) - 1024,
                                    static_cast<int64_t>(first.frame) + 6144));
  }
  // What else started around it, should something speak or play over it.
  std::string near;
  for (const SoundStart& s : Starts(trace))
    if (s.frame + 96000 > first.frame && s.frame < first.frame + 96000)
      near += " " + std::to_string(s.table) + ":" + std::to_string(s.sample) + "@" + std::to_string(s.frame);
  // The game's other sounds may sound under the call, so the match is below 1;
  // a phrase the slot cannot hold matches far worse at the same place.
  double other = 0;
  for (int file : {2, 3, 4}) {
    std::vector<float> t = Template("Sounds/AnnouncerIntroStreams.Table", file, 0, 4800);
    if (t.size() < 2000) continue;
    other = std::max(other, BestMatch(out, t, static_cast<int64_t>(first.frame) - 1024,
                                      static_cast<int64_t>(first.frame) + 6144));
  }
  EXPECT_GT(best, 0.5) << "slot " << first.sample << " at frame " << first.frame << "; near it:" << near;
  EXPECT_GT(best, other + 0.2) << "another phrase matches as well: " << other;
  RecordProperty("match", std::to_string(best));
}

// The sample-to-sample steps of a signal: the crowd's sounds are broad
// noise whose low rumble alone would match any other crowd sound; their
// steps match only themselves.
std::vector<float> Steps(const std::vector<float>& v) {
  std::vector<float> d;
  for (size_t i = 1; i < v.size(); i++) d.push_back(v[i] - v[i - 1]);
  return d;
}

// The steps of one channel of the output (0 left, 1 right, 2 their sum).
std::vector<float> OutputSteps(const std::vector<int16_t>& out, int channel) {
  std::vector<float> v(out.size() / 2);
  for (size_t i = 0; i < v.size(); i++)
    v[i] = channel == 2 ? float(out[2 * i]) + out[2 * i + 1] : float(out[2 * i + channel]);
  return Steps(v);
}

// The best normalised correlation of the template's steps with the steps at
// an offset within [from, to).
double BestStepMatch(const std::vector<float>& steps, const std::vector<float>& t, int64_t from, int64_t to) {
  double tt = 0, best = 0;
  for (float v : t) tt += double(v) * v;
  for (int64_t o = std::max<int64_t>(0, from); o < to && o + static_cast<int64_t>(t.size()) <= static_cast<int64_t>(steps.size()); o++) {
    double xy = 0, xx = 0;
    for (size_t i = 0; i < t.size(); i++) {
      xy += double(steps[o + i]) * t[i];
      xx += double(steps[o + i]) * steps[o + i];
    }
    if (xx > 0 && tt > 0) best = std::max(best, xy / std::sqrt(xx * tt));
  }
  return best;
}

// The crowd of a shown game, the announcers silent so that nothing but the
// crowd fills the gaps between the game's own sounds: the bed sounds from
// the game's start, so every second from the first pitch on is heard and at
// a pitch the bed's own loop is found in the mix where the trace puts it;
// the crowd's reactions are in the mix where the trace says they started,
// and so is the roar at a home run. A crowd sound rises over its first half
// second, so each is listened for from a second in. The game is one of a
// known seed (the program's calendar held still), whose visitors homer on
// the fifth pitch, some 40 s after the first. On screen a seed's game is
// the same only while every contact of bat and ball falls the same: the
// game steps on the wall clock, so a step that comes late (a loaded
// machine, and mostly a sanitizer build, which cannot draw at the step's
// rate) moves the point where the bat meets the ball, and a game whose
// contact came out otherwise goes its own way. Such a game is not awaited:
// the roar is then not checked (the test says so), while a game that parts
// from the seed's before the bat first meets the ball is a failure.
// VRNL_KEEP_HEARD=DIR keeps the mix and the trace there for measuring.
TEST_F(Program, AGameOnScreenHasItsCrowd) {
  if (std::system("command -v xdotool > /dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
  const std::string raw = dir_ / "heard.raw";
  // 2030-01-01 01:00:00 UTC.
  HoldCalendarAt(1893459600LL);
  // Its plays up to the home run, as the umpire's calls, the pitcher's
  // releases and the bat tell them: play ball; a hit ball caught for an
  // out; ball; a foul; ball; the bat's hardest, out of the park.
  const std::vector<std::pair<int, int>> seedsPlays = {{17, 0},  {8, 21}, {8, 5},  {17, 9}, {8, 21},
                                                       {17, 1},  {8, 21}, {8, 2},  {17, 13}, {8, 21},
                                                       {17, 1},  {8, 21}, {8, 7}};
  auto isPlay = [](const SoundStart& s) {
    return s.table == SOUND_TABLE_UMPIRE_CALLS ||
           (s.table == SOUND_TABLE_GAME_SFX && (s.sample == SOUND_GAME_RELEASE || s.sample <= SOUND_GAME_BAT_HARDEST));
  };
  pid_t game = StartHeardGame(HEAR_CROWD);
  auto isBed = [](const SoundStart& s) { return s.table == SOUND_TABLE_CROWD_AMBIENT; };
  auto isRelease = [](const SoundStart& s) { return s.table == SOUND_TABLE_GAME_SFX && s.sample == SOUND_GAME_RELEASE; };
  auto isReaction = [](const SoundStart& s) { return s.table == SOUND_TABLE_CROWD_GENERAL; };
  auto isRoar = [](const SoundStart& s) { return s.table == SOUND_TABLE_CROWD_GENERAL && (s.sample == 30 || s.sample == 32); };
  auto isBat = [](const SoundStart& s) { return s.table == SOUND_TABLE_GAME_SFX && s.sample <= SOUND_GAME_BAT_HARDEST; };
  std::vector<SoundStart> starts;
  SoundStart roar{};
  // Parted: a play differs from the seed's; at a contact: the bat had met
  // the ball by then, or should have at that play.
  bool roared = false, parted = false, partedAtContact = false;
  std::string plays;
  // The home run comes about a minute after the last click.
  int waited = 0;
  // A game that parted is played on to its fourth pitch, so that the bed
  // is still listened for at more than the pitch a reaction may duck it at.
  int releases = 0;
  for (; waited < 100 && !roared && !(parted && releases >= 4); waited++) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    starts = Starts(TempDir::ReadFile(dir_ / "game.err"));
    releases = static_cast<int>(std::count_if(starts.begin(), starts.end(), [](const SoundStart& s) {
      return s.table == SOUND_TABLE_GAME_SFX && s.sample == SOUND_GAME_RELEASE;
    }));
    plays.clear();
    size_t n = 0;
    bool contact = false;
    for (const SoundStart& s : starts) {
      if (roared || parted) break;
      if (isRoar(s)) {
        roar = s;
        roared = true;
      } else if (isPlay(s)) {
        plays += " " + std::to_string(s.table) + ":" + std::to_string(s.sample);
        contact |= isBat(s) || (n < seedsPlays.size() && seedsPlays[n].first == SOUND_TABLE_GAME_SFX &&
                                seedsPlays[n].second <= SOUND_GAME_BAT_HARDEST);
        parted = n >= seedsPlays.size() || seedsPlays[n] != std::pair<int, int>(s.table, s.sample);
        partedAtContact = parted && contact;
        n++;
      }
    }
  }
  RecordProperty("waited", std::to_string(waited));
  std::this_thread::sleep_for(std::chrono::seconds(3));
  // A loaded machine's output may lag the trace: the mix is awaited until
  // it holds two seconds past the last sound the trace started.
  if (!starts.empty()) {
    const uint64_t want = (starts.back().frame + 2 * 48000) * 4;
    for (int i = 0; i < 20 && TempDir::ReadFile(raw).size() < want; i++)
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  kill(game, SIGKILL);
  WaitFor(game, 5);
  if (const char* keep = std::getenv("VRNL_KEEP_HEARD")) {
    std::system(("cp " + raw + " " + std::string(dir_ / "game.err") + " " + keep).c_str());
  }
  std::string bytes = TempDir::ReadFile(raw);
  std::vector<int16_t> out(bytes.size() / 2);
  if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * 2);
  const auto firstBed = std::find_if(starts.begin(), starts.end(), isBed);
  const auto firstPitch = std::find_if(starts.begin(), starts.end(), isRelease);
  ASSERT_NE(firstBed, starts.end()) << "no crowd bed started";
  const bool pitched = firstPitch != starts.end();
  if (pitched) {
    EXPECT_LT(firstBed->frame, firstPitch->frame);
  }
  // Every second from the first pitch (or, when the game on screen threw
  // none, from a second after the bed's start) to the end of the mix is heard.
  const int64_t frames = static_cast<int64_t>(out.size() / 2);
  double quietest = 1e9;
  const uint64_t from = pitched ? firstPitch->frame : firstBed->frame + 48000;
  for (int64_t at = static_cast<int64_t>(from); at + 48000 <= frames; at += 48000) {
    double sum = 0;
    for (int64_t i = at; i < at + 48000; i++) sum += double(out[2 * i]) * out[2 * i] + double(out[2 * i + 1]) * out[2 * i + 1];
    quietest = std::min(quietest, std::sqrt(sum / 96000.0));
  }
  EXPECT_GT(quietest, 30.0) << "a silent second after the first pitch";
  ASSERT_TRUE(pitched) << "no pitch was thrown on screen";

  // The bed at the pitches: each bed sample loops from its latest start,
  // so the trace says where in its loop it is; a reaction may have ducked it
  // at any one pitch, so it must be found at one of them at least, clearly
  // better than a bed sample that is not playing.
  const std::vector<float> steps[3] = {OutputSteps(out, 0), OutputSteps(out, 1), OutputSteps(out, 2)};
  const int64_t loop = 8 * 48000;
  double bedBest = 0, bedOther = 0;
  int pitchesHeard = 0;
  for (const SoundStart& p : starts) {
    if (!isRelease(p) || pitchesHeard++ >= 8) continue;
    std::map<int, uint64_t> latest;
    for (const SoundStart& b : starts)
      if (isBed(b) && b.frame <= p.frame) latest[b.sample] = b.frame;
    for (const auto& [sample, at] : latest) {
      const int64_t into = static_cast<int64_t>(p.frame - at) % loop;
      if (into + 4800 > loop) continue;
      const std::vector<float> t = Steps(Template("Sounds/CrowdAmbient.Table", sample, static_cast<int>(into), 4800));
      const std::vector<float> other = Steps(Template("Sounds/CrowdAmbient.Table", (sample + 4) % 8, static_cast<int>(into), 4800));
      const int64_t at0 = static_cast<int64_t>(p.frame);
      for (const std::vector<float>& channel : steps) {
        bedBest = std::max(bedBest, BestStepMatch(channel, t, at0 - 1024, at0 + 6144));
        if (latest.count((sample + 4) % 8) == 0)
          bedOther = std::max(bedOther, BestStepMatch(channel, other, at0 - 1024, at0 + 6144));
      }
    }
  }
  EXPECT_GT(bedBest, 0.3) << "the bed's loop is not in the mix at any pitch";
  EXPECT_GT(bedBest, bedOther + 0.15) << "a bed sample that is not playing matches as well";

  // The reactions, each a second into it, against other reactions there.
  auto reactionMatch = [&](const SoundStart& s, double* other) {
    const int skip = 48000;
    const int64_t at = static_cast<int64_t>(s.frame) + skip;
    *other = 0;
    for (int o : {0, 2, 11, 30, 32}) {
      if (o == s.sample) continue;
      *other = std::max(*other, BestStepMatch(steps[2], Steps(Template("Sounds/CrowdGeneral.Table", o, skip, 4800)),
                                              at - 1024, at + 6144));
    }
    return BestStepMatch(steps[2], Steps(Template("Sounds/CrowdGeneral.Table", s.sample, skip, 4800)), at - 1024,
                         at + 6144);
  };
  int reactions = 0, clear = 0;
  for (const SoundStart& s : starts) {
    if (!isReaction(s) || s.frame < firstPitch->frame || static_cast<int64_t>(s.frame) + 60000 > frames || reactions >= 6)
      continue;
    reactions++;
    double other = 0;
    const double match = reactionMatch(s, &other);
    if (match > 0.5 && match > other + 0.2) clear++;
  }
  if (reactions > 0) {
    EXPECT_GT(clear, 0) << "none of the crowd's " << reactions << " reactions is in the mix";
  }
  RecordProperty("bed", std::to_string(bedBest));
  RecordProperty("reactions", std::to_string(clear) + " of " + std::to_string(reactions));
  ASSERT_FALSE(parted && !partedAtContact) << "the game on screen is not the seed's before any contact; its plays:"
                                          << plays;
  if (parted) GTEST_SKIP() << "a contact of the game on screen came out otherwise than the seed's; its plays:" << plays;
  ASSERT_TRUE(roared) << "the seeded game's home run was not roared at in time; its plays:" << plays;
  double other = 0;
  const double match = reactionMatch(roar, &other);
  EXPECT_GT(match, 0.5) << "the home run's roar is not in the mix";
  EXPECT_GT(match, other + 0.2) << "another reaction matches the roar as well";
}

}  // namespace
