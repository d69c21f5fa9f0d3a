// vrnl-sim --calls as the built tool on the data the build wrote: the
// games are the same with and without the record, and the record opens
// each game, names the clubs and brings the batters up, with words for
// every piece.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/tempdir.h"

namespace {

namespace fs = std::filesystem;

std::string Tool(const char* name) { return std::string(VRNL_TEST_TOOLS_DIR) + "/" + name; }

// A data folder of its own: the build's art and sounds linked, the rest
// copied, so that the runs' outputs stay here.
class CallRecord : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir();
    const fs::path run = VRNL_TEST_RUN_DIR, to = dir_->path() + "/run";
    fs::create_directory(to);
    for (const fs::directory_entry& e : fs::directory_iterator(run)) {
      const std::string name = e.path().filename().string();
      if (name == "Art" || name == "Sounds")
        fs::create_directory_symlink(e.path(), to / name);
      else if (name != "vrnl" && name.find(".dll") == std::string::npos)
        fs::copy(e.path(), to / name, fs::copy_options::recursive);
    }
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  // Runs the tool in the folder: its exit status and standard output.
  static int Sim(const std::string& args, std::string* out) {
    const std::string folder = dir_->path() + "/run", file = dir_->path() + "/out.txt";
    const std::string cmd =
        "cd '" + folder + "' && '" + Tool("vrnl-sim") + "' " + args + " >'" + file + "' 2>/dev/null";
    const int status = std::system(cmd.c_str());
    *out = TempDir::ReadFile(file);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  static std::string Read(const std::string& name) { return TempDir::ReadFile(dir_->path() + "/run/" + name); }
  static TempDir* dir_;
};

TempDir* CallRecord::dir_ = nullptr;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST_F(CallRecord, GamesAreTheSameWithAndWithoutTheRecord) {
  for (const char* seed : {"3", "8", "21"}) {
    SCOPED_TRACE(seed);
    std::string plain, heard;
    ASSERT_EQ(Sim(std::string("--games 3 --seed ") + seed, &plain), 0);
    const std::string plainBox = Read("BoxScore.txt"), plainLog = Read("EventLog");
    const std::string record = dir_->path() + "/calls.txt";
    ASSERT_EQ(Sim(std::string("--games 3 --seed ") + seed + " --calls '" + record + "'", &heard), 0);
    EXPECT_EQ(plain, heard);
    EXPECT_EQ(plainBox, Read("BoxScore.txt"));
    EXPECT_EQ(plainLog, Read("EventLog"));
    EXPECT_FALSE(TempDir::ReadFile(record).empty());
  }
}

TEST_F(CallRecord, TheRecordOpensTheGameAndBringsTheBattersUp) {
  const std::string record = dir_->path() + "/calls18.txt";
  std::string out;
  ASSERT_EQ(Sim("--games 1 --seed 5 --home 18 --visitors 23 --calls '" + record + "'", &out), 0);
  const std::vector<std::string> lines = Lines(TempDir::ReadFile(record));
  ASSERT_GT(lines.size(), 40u);
  int opening = 0, named = 0;
  double lastClock = -1.0;
  for (const std::string& line : lines) {
    double clock = 0.0;
    char who[16] = {};
    ASSERT_EQ(std::sscanf(line.c_str(), "%lf %15s", &clock, who), 2) << line;
    EXPECT_GE(clock, lastClock) << line;
    lastClock = clock;
    if (std::string(who) == "crowd") continue;  // the crowd's lines have their own test
    EXPECT_STREQ(who, "announcer") << line;
    EXPECT_EQ(line.find("[?]"), std::string::npos) << "a piece without words: " << line;
    EXPECT_NE(line.find(" | "), std::string::npos) << line;
    // The opening names the park's home club and the visitors.
    if (line.find("(22,") != std::string::npos && line.find("(19,") != std::string::npos) {
      ++opening;
      EXPECT_NE(line.find("Oakmont Acorns"), std::string::npos) << line;
      EXPECT_NE(line.find("Westfield Wagoners"), std::string::npos) << line;
    }
    if (line.find("(25,") != std::string::npos) ++named;
  }
  EXPECT_EQ(opening, 1);
  EXPECT_GT(named, 20);  // the clubs of the name tables are brought up by name
}

// The crowd's lines: one per sound it starts, each a crowd table's sample
// and what it is. The game opens on the organ's intro and the bed's first
// pair; each of the game's two home runs (the visitors' in the sixth, the
// home side's in the seventh) is roared at, by the sample of the side that
// hit it; the spoken shouts carry their words.
int BoxHomeRuns(const std::string& box);

TEST_F(CallRecord, TheRecordHoldsTheCrowdsSounds) {
  const std::string record = dir_->path() + "/crowd5.txt";
  std::string out;
  ASSERT_EQ(Sim("--games 1 --seed 5 --home 18 --visitors 23 --calls '" + record + "'", &out), 0);
  const std::vector<std::string> lines = Lines(TempDir::ReadFile(record));
  struct Role {
    const char* name;
    std::vector<int> tables;
    bool spoken;
  };
  const std::vector<Role> roles = {{"bed", {10}, false},     {"reaction", {9}, false}, {"heckle", {11}, true},
                                   {"vendor", {12}, true},   {"answer", {12}, true},   {"organ", {13}, false},
                                   {"chant", {15}, false},   {"stadium", {14}, false}, {"airplane", {26}, false}};
  std::vector<std::string> opening;
  std::vector<int> roars;
  int crowd = 0, spoken = 0;
  for (const std::string& line : lines) {
    double clock = 0.0;
    char who[16] = {}, role[16] = {};
    int table = -1, sample = -1;
    if (std::sscanf(line.c_str(), "%lf %15s (%d,%d) | %15s", &clock, who, &table, &sample, role) != 5 ||
        std::string(who) != "crowd")
      continue;
    ++crowd;
    SCOPED_TRACE(line);
    const auto r = std::find_if(roles.begin(), roles.end(), [&](const Role& k) { return k.name == std::string(role); });
    ASSERT_NE(r, roles.end()) << "an unknown kind of crowd sound";
    EXPECT_NE(std::find(r->tables.begin(), r->tables.end(), table), r->tables.end()) << "not that kind's table";
    if (r->spoken) {
      EXPECT_NE(line.find(" \""), std::string::npos) << "a shout without its words";
      ++spoken;
    }
    if (clock == 0.0) opening.push_back(std::to_string(table) + ":" + std::to_string(sample));
    if (table == 9 && (sample == 30 || sample == 32)) roars.push_back(sample);
  }
  EXPECT_GT(crowd, 100);
  EXPECT_GT(spoken, 0);
  EXPECT_EQ(opening, (std::vector<std::string>{"13:7", "10:3", "10:4"}));
  // A roar for every home run of the game (30 for the visitors', 32 for the
  // home side's), and the seed's game has some.
  EXPECT_EQ(static_cast<int>(roars.size()), BoxHomeRuns(Read("BoxScore.txt")));
  EXPECT_FALSE(roars.empty());
}

TEST_F(CallRecord, AFileThatCannotBeWrittenFailsTheRun) {
  std::string out;
  EXPECT_EQ(Sim("--games 1 --calls '" + dir_->path() + "/no/such/folder/calls.txt'", &out), 1);
  EXPECT_EQ(Sim("--season --calls '" + dir_->path() + "/calls.txt'", &out), 2);
}

// The box score of the last game as one line of text, its line breaks
// and runs of blanks made single blanks.
std::string Flat(const std::string& box) {
  std::string out;
  for (char c : box) {
    if (c == '\n' || c == '\r') c = ' ';
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// Where a section of the box score's notes begins ("HR: ", "DP: ", not
// "GIDP: "), from at on.
size_t Section(const std::string& flat, const char* key, size_t at) {
  for (at = flat.find(key, at); at != std::string::npos; at = flat.find(key, at + 1))
    if (at == 0 || flat[at - 1] == ' ') return at;
  return std::string::npos;
}

// The home runs the box score lists: one "inning off" per home run.
int BoxHomeRuns(const std::string& box) {
  const std::string flat = Flat(box);
  int n = 0;
  for (size_t at = Section(flat, "HR: ", 0); at != std::string::npos; at = Section(flat, "HR: ", at + 1)) {
    const size_t end = flat.find(").", at);
    const std::string list = flat.substr(at, end == std::string::npos ? std::string::npos : end - at);
    for (size_t k = list.find("inning off"); k != std::string::npos; k = list.find("inning off", k + 1)) ++n;
  }
  return n;
}

// The double plays the box score lists, and how many of them went second
// baseman to shortstop to first baseman.
void BoxDoublePlays(const std::string& box, int* all, int* fourSixThree) {
  std::map<std::string, std::string> position;
  std::istringstream in(box);
  const std::regex row("^\\s*([A-Z][A-Za-z']+)\\s+([a-z0-9]+)[a-z0-9-]*\\s+\\d");
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::smatch m;
    if (std::regex_search(line, m, row) && position.count(m[1]) == 0) position[m[1]] = m[2];
  }
  *all = *fourSixThree = 0;
  const std::string flat = Flat(box);
  for (size_t at = Section(flat, "DP: ", 0); at != std::string::npos; at = Section(flat, "DP: ", at + 1)) {
    const size_t open = flat.find('(', at), close = flat.find(')', at);
    if (open == std::string::npos || close == std::string::npos) break;
    std::string list = flat.substr(open + 1, close - open - 1);
    std::istringstream plays(list);
    for (std::string play; std::getline(plays, play, ';');) {
      ++*all;
      std::vector<std::string> who;
      std::istringstream names(play);
      for (std::string name; std::getline(names, name, '-');) {
        while (!name.empty() && name.front() == ' ') name.erase(name.begin());
        while (!name.empty() && name.back() == ' ') name.pop_back();
        who.push_back(position.count(name) ? position[name] : "?");
      }
      if (who == std::vector<std::string>{"2b", "ss", "1b"}) ++*fourSixThree;
    }
  }
}

// The announcer's phrases (table 18) of a line of the record.
std::vector<int> Phrases(const std::string& line) {
  std::vector<int> out;
  for (size_t at = line.find("(18,"); at != std::string::npos; at = line.find("(18,", at + 1))
    out.push_back(std::atoi(line.c_str() + at + 4));
  return out;
}

bool Any(const std::vector<int>& phrases, const std::set<int>& of) {
  for (int p : phrases)
    if (of.count(p)) return true;
  return false;
}

const std::set<int> kHomeRunCalls = {1016, 446, 447, 465, 451, 464, 456, 452, 442, 441, 445, 436, 438, 439, 453, 437};
// The calls of a ball on its way to the fence or over it (at the pole, at
// the top of the wall, at the wall, hit a long way, hit hard). The
// home-run call waits only a second in the queue, so behind one of these,
// still playing, it may lapse; a ball that is caught at the wall or comes
// off it has the same call.
const std::set<int> kToTheFenceCalls = {354, 353, 435, 440, 443};
const std::set<int> kDoublePlayCalls = {651, 652, 1133, 1134, 1135};
const std::set<int> kStrikeoutCalls = {778, 779, 780, 781, 782, 474, 639, 467, 477, 637, 638, 475, 476};
const std::set<int> kWalkCalls = {757, 758, 759, 760, 761, 762, 763, 478};
// The remarks on a pickoff throw. Once one is made, the park's announcer
// brings no batter up while the runner's marks stand, so the stretch of
// the record up to the next introduction may hold more than one plate
// appearance.
const std::set<int> kPickoffRemarks = {630, 629, 625, 624, 621, 631, 626, 622, 632, 627, 623};

// Every home run of the box score has its call, or, when that lapsed in the
// queue, at least the call of a ball on its way over the fence; no
// home-run call is made without a home run. Every double play has its
// call, but for the one turned second to short to first, which has none.
TEST_F(CallRecord, HomeRunsAndDoublePlaysOfTheBoxScoreAreCalled) {
  int homeRuns = 0, doublePlays = 0;
  for (const char* seed : {"3", "8", "21", "5", "13"}) {
    SCOPED_TRACE(seed);
    const std::string record = dir_->path() + "/plays.txt";
    std::string out;
    ASSERT_EQ(Sim(std::string("--games 1 --seed ") + seed + " --calls '" + record + "'", &out), 0);
    const std::string box = Read("BoxScore.txt");
    int hrCalls = 0, dpCalls = 0, lapsed = 0;
    // A ball called on its way to the fence whose home-run call has not
    // come (yet): the call may still come after the next batter is brought
    // up, before any other call.
    bool toTheFence = false, nextBatter = false;
    for (const std::string& line : Lines(TempDir::ReadFile(record))) {
      if (line.find(" announcer ") == std::string::npos) continue;  // the crowd's sounds
      if (line.find("(24,") != std::string::npos) {
        nextBatter = true;
        continue;
      }
      const std::vector<int> p = Phrases(line);
      if (p.empty()) continue;
      if (Any(p, kHomeRunCalls)) {
        ++hrCalls;
        toTheFence = false;
      } else if (toTheFence && nextBatter) {
        ++lapsed;
        toTheFence = false;
      }
      nextBatter = false;
      if (Any(p, kToTheFenceCalls)) toTheFence = true;
      dpCalls += Any(p, kDoublePlayCalls);
    }
    lapsed += toTheFence ? 1 : 0;
    int dps = 0, fourSixThree = 0;
    BoxDoublePlays(box, &dps, &fourSixThree);
    EXPECT_LE(hrCalls, BoxHomeRuns(box));
    EXPECT_GE(hrCalls + lapsed, BoxHomeRuns(box));
    // The lapse is the exception.
    EXPECT_GE(2 * hrCalls, BoxHomeRuns(box));
    EXPECT_EQ(dpCalls, dps - fourSixThree);
    homeRuns += BoxHomeRuns(box);
    doublePlays += dps;
  }
  // The seeds hold both.
  EXPECT_GT(homeRuns, 3);
  EXPECT_GT(doublePlays, 3);
}

// A plate appearance (from the park's announcer bringing the batter up to
// the next one) that ends in a walk has no strikeout call, and there are
// no more strikeout calls than strikeouts. A stretch with a pickoff remark
// in it is not judged: the next batter may come up unannounced.
TEST_F(CallRecord, NoStrikeoutIsCalledOnAWalk) {
  for (const char* seed : {"3", "8"}) {
    SCOPED_TRACE(seed);
    const std::string record = dir_->path() + "/walks.txt";
    std::string out;
    ASSERT_EQ(Sim(std::string("--games 1 --seed ") + seed + " --calls '" + record + "'", &out), 0);
    int walks = 0, strikeouts = 0;
    // A remark of the plate appearance's end may come after the next batter
    // is brought up (the park's announcer speaks at once, the announcer's
    // remarks wait their turn): one made before any other call of the new
    // plate appearance belongs to the one before.
    bool walked[2] = {false, false}, struckOut[2] = {false, false}, pickoff[2] = {false, false}, spoken = false;
    int judged = 0;
    auto endAppearance = [&] {
      if (!pickoff[0]) {
        EXPECT_FALSE(walked[0] && struckOut[0]);
      }
      judged += pickoff[0] ? 0 : 1;
      walked[0] = walked[1];
      struckOut[0] = struckOut[1];
      pickoff[0] = pickoff[1];
      walked[1] = struckOut[1] = pickoff[1] = spoken = false;
    };
    for (const std::string& line : Lines(TempDir::ReadFile(record))) {
      if (line.find(" announcer ") == std::string::npos) continue;  // the crowd's sounds
      if (line.find("(24,") != std::string::npos) {
        endAppearance();
        continue;
      }
      const std::vector<int> p = Phrases(line);
      if (p.empty()) continue;
      const int now = spoken ? 1 : 0;
      if (Any(p, kWalkCalls)) walked[now] = true, ++walks;
      if (Any(p, kStrikeoutCalls)) struckOut[now] = true, ++strikeouts;
      if (Any(p, kPickoffRemarks)) pickoff[now] = true;
      if (!Any(p, kWalkCalls) && !Any(p, kStrikeoutCalls)) spoken = true;
    }
    endAppearance();
    endAppearance();
    // The strikeouts of both clubs' batting totals.
    const std::string box = Read("BoxScore.txt");
    int booked = 0;
    std::istringstream in(box);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("TOTALS:", 0) == 0) {
        int ab = 0, r = 0, h = 0, bi = 0, bb = 0, so = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "TOTALS: %d %d %d %d %d %d", &ab, &r, &h, &bi, &bb, &so), 6) << line;
        booked += so;
      }
    EXPECT_GT(walks, 0);
    EXPECT_GT(strikeouts, 0);
    EXPECT_LE(strikeouts, booked);
    EXPECT_GT(judged, 40);  // most of the game's plate appearances
  }
}

// A club's runs by inning from the box score's line score ("X" unplayed).
std::vector<int> LineScore(const std::string& box, int row) {
  std::vector<std::string> lines = Lines(box);
  std::vector<int> runs;
  int seen = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("FINAL", 0) != 0) continue;
    for (size_t k = i + 1; k < lines.size() && seen < row; ++k) {
      if (lines[k].find_first_not_of(" \r") == std::string::npos) continue;  // the file's lines end in CR LF
      if (++seen < row) continue;
      std::istringstream in(lines[k]);
      std::vector<std::string> words;
      for (std::string w; in >> w;) words.push_back(w);
      // Name words, the innings, then runs, hits and errors.
      size_t first = 0;
      while (first < words.size() && !(std::isdigit(static_cast<unsigned char>(words[first][0])) || words[first] == "X"))
        ++first;
      for (size_t w = first; w + 3 < words.size(); ++w) runs.push_back(words[w] == "X" ? 0 : std::atoi(words[w].c_str()));
    }
    break;
  }
  return runs;
}

int Through(const std::vector<int>& runs, int innings) {
  int total = 0;
  for (int k = 0; k < innings && k < static_cast<int>(runs.size()); ++k) total += runs[k];
  return total;
}

// The two scores of a score phrase: 121-129 tied, 130-174 a pair; -1 else.
void ScoreOf(int phrase, int* hi, int* lo) {
  *hi = *lo = -1;
  if (phrase >= 121 && phrase <= 129) *hi = *lo = phrase - 120;
  for (int h = 1; h <= 9 && phrase >= 130; ++h)
    for (int l = 0; l < h; ++l) {
      int q = h - l;
      for (int k = 1; k <= l; ++k) q += 10 - k;
      if (129 + q == phrase) {
        *hi = h;
        *lo = l;
      }
    }
}

TEST_F(CallRecord, EachHalfInningScoreIsTheBoxScoresScore) {
  int checked = 0;
  for (const char* seed : {"3", "7", "12", "19"}) {
    SCOPED_TRACE(seed);
    const std::string record = dir_->path() + "/score.txt";
    std::string out;
    ASSERT_EQ(Sim(std::string("--games 1 --seed ") + seed + " --calls '" + record + "'", &out), 0);
    const std::string box = Read("BoxScore.txt");
    const std::vector<int> visitors = LineScore(box, 0), home = LineScore(box, 1);
    ASSERT_GE(visitors.size(), 9u);
    for (const std::string& line : Lines(TempDir::ReadFile(record))) {
      int inningPhrase = 0, scorePhrase = 0;
      if (std::sscanf(line.c_str(), "%*f announcer (18,%d) (18,%d) |", &inningPhrase, &scorePhrase) != 2) continue;
      int hi = -1, lo = -1;
      ScoreOf(scorePhrase, &hi, &lo);
      if (hi < 0) continue;
      // The inning phrase says which half has ended.
      int v = -1, h = -1;
      if (inningPhrase >= 187 && inningPhrase <= 198) {
        v = Through(visitors, inningPhrase - 186);
        h = Through(home, inningPhrase - 187);
      } else if (inningPhrase >= 200 && inningPhrase <= 237 && inningPhrase != 224 && inningPhrase != 225) {
        const int inning = inningPhrase <= 211 ? inningPhrase - 199 : (inningPhrase <= 223 ? inningPhrase - 211 : inningPhrase - 225);
        v = Through(visitors, inning);
        h = Through(home, inning);
      }
      ASSERT_GE(v, 0) << line;
      EXPECT_EQ(std::max(v, h), hi) << line;
      EXPECT_EQ(std::min(v, h), lo) << line;
      ++checked;
    }
  }
  EXPECT_GT(checked, 3);
}

}  // namespace
