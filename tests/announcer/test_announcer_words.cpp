// The words: every sample these rules can queue has a phrase written for
// it, spoken by the kit (its list of what each spoken sample says), found
// by walking the rules over a grid of game situations and seeds.
#include "tests/announcer/announcer_fixture.h"
#include "tests/announcer/words_talk.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "announcer/announcer_batter.h"
#include "announcer/announcer_names.h"
#include "announcer/announcer_pitchers.h"
#include "announcer/announcer_setup.h"
#include "announcer/call_log.h"
#include "audio/api/announcer_sound.h"
#include "core/flow.h"
#include "core/lineup_flow.h"
#include "core/sound_ids.h"
#include "league/game_stats.h"
#include "league/stats.h"
#include "tests/announcer/play_calls_walk.h"

namespace {

// The walks put the game into a great many situations, run the announcer's rules and gather every
// phrase queued in the set reached. Setups reads its lines from the intro list, while the other
// walks go through Take, which collects the queue and empties it for the next situation. The test
// at the end compares the set both ways: each phrase reached must have a spoken text, and each row
// of the phrase file must have been reached unless it is marked as not spoken. The seeds are
// fixed, so a run covers the same situations each time.
class WordsTest : public AnnouncerTest {
 protected:
  void SetUp() override {
    AnnouncerTest::SetUp();
    MakeLineups();
    LoadNameTables();
  }
  // Takes every queued piece of table 18 and empties the queue.
  void Take() {
    // Name pieces are let go and only the generic and HRC tables are kept. The set holds a phrase
    // once, however often it is queued.
    for (const Call& c : Queued())
      for (const Piece& p : c)
        if (p.first == SOUND_TABLE_ANNOUNCER_GENERIC || p.first == SOUND_TABLE_ANNOUNCER_HRC) reached.insert(p);
    Announcer_ResetQueue();
  }
  void Setups();
  void BatterSituations();
  void Changes();
  void Remarks();
  void Verdicts();
  void FreshChange();
  std::set<Piece> reached;
};

void WordsTest::Setups() {
  for (int stadium = 0; stadium <= 31; ++stadium)
    for (int sky = -1; sky <= 6; ++sky)
      for (int pair = 0; pair < 4; ++pair) {
        // Four pairs: neighbouring clubs, the rivalry 18 and 23, the clubs 31 and 30, and a pair
        // five apart in which the club numbered like the park visits. The remainder by 32 keeps
        // the ids in range: park 31 meets club 0.
        const int clubs[4][2] = {{stadium % 32, (stadium + 1) % 32}, {18, 23}, {31, 30}, {(stadium + 5) % 32, stadium % 32}};
        game_.teams[0].teamIndex = clubs[pair][0];
        game_.teams[1].teamIndex = clubs[pair][1];
        game_.park.stadiumIndex = stadium;
        game_.park.sky = sky;
        for (int seed = 1; seed <= 6; ++seed) {
          // sky starts at -1, so the 2 added keeps every seed positive.
          Random_SetSeed(RANDOM_SOUND, 977 * seed + 13 * stadium + sky + 2);
          Announcer_SetupGameTables();
          // Zero stands for a slot without a line, except in slot 1, where 0 is taken as a line
          // like any other.
          for (int slot : {0, 1, 3, 4, 5, 6, 7})
            if (g_Announcer.introList[slot] != 0 || slot == 1)
              reached.insert({SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, g_Announcer.introList[slot]});
        }
      }
  game_.park.stadiumIndex = 15;
  game_.park.sky = 1;
  // This park and sky have a line drawn only three times in ten. Over 40 separate draws the chance
  // of missing it is 0.7 to the 40th, less than one in a million.
  for (int seed = 1; seed <= 40; ++seed) {
    Random_SetSeed(RANDOM_SOUND, seed * 7727);
    Announcer_SetupGameTables();
    reached.insert({SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, g_Announcer.introList[1]});
  }
  // The season's first day and the series lines.
  static Season saved;
  saved = g_SeasonMode;
  game_.seasonGame = 1;
  game_.leagueMode = 3;
  // Every day of every series from one to four games, 1 + 2 + 3 + 4 = 10 set-ups.
  for (int length = 1; length <= 4; ++length)
    for (int day = 0; day < length; ++day) {
      // Emptied for each case, or the days of a longer series would still stand behind a shorter
      // one.
      for (auto& d : g_SeasonMode.schedule)
        for (ScheduleGame& g : d) g = ScheduleGame{-1, -1, 0, 0};
      // Beginning at day 10 leaves empty days in front, so the first game is found as the first.
      for (int d = 0; d < length; ++d) g_SeasonMode.schedule[10 + d][0] = ScheduleGame{1, 2, 0, 0};
      g_SeasonMode.curDay = 10 + day;
      Announcer_SetupGameTables();
      if (g_Announcer.seriesIntro) reached.insert({SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, g_Announcer.introList[7]});
    }
  for (int seed = 1; seed <= 30; ++seed) {
    // Day 0 is the season's first, which has lines of its own in slot 1; they are drawn, hence the
    // 30 seeds.
    g_SeasonMode.curDay = 0;
    Random_SetSeed(RANDOM_SOUND, seed * 31337);
    Announcer_SetupGameTables();
    reached.insert({SOUND_TABLE_ANNOUNCER_INTRO_STREAMS, g_Announcer.introList[1]});
  }
  g_SeasonMode = saved;
  // The walks that follow begin outside the season; Changes sets the flag again for its own cases.
  game_.seasonGame = 0;
}

void WordsTest::BatterSituations() {
  // Slot 0 bats for either side in the grid, so both these men need a name: sample 0 at home, 25
  // for the visitors.
  Name(Player(0, 0), 0);
  Name(Player(1, 0), 25);
  // The grid has 5 x 2 x 3 x 8 x 6 x 3 x 4 = 17280 situations, so another value in any loop
  // multiplies the running time.
  for (int inning : {1, 4, 6, 8, 9})
    for (int side = 0; side < 2; ++side)
      for (int outs = 0; outs < 3; ++outs)
        for (int bases = 0; bases < 8; ++bases)
          for (int behind = -4; behind <= 1; ++behind)
            for (int count = 0; count < 3; ++count)
              for (int seed = 1; seed <= 4; ++seed) {
                // Some remarks are made once a game or once a half inning, and without this they
                // would be used up in the first situations.
                Announcer_ClearState();
                game_.inning = inning;
                game_.battingSide = side;
                game_.battingTeam = &game_.teams[side];
                game_.fieldingTeam = &game_.teams[1 - side];
                game_.teams[side].battingSlot = 0;
                game_.outs = outs;
                // One bit for each base, 1, 2 and 4: bases 5 puts runners on first and third.
                game_.runnerOn1 = bases & 1 ? Player(side, 1) : nullptr;
                game_.runnerOn2 = bases & 2 ? Player(side, 2) : nullptr;
                game_.runnerOn3 = bases & 4 ? Player(side, 3) : nullptr;
                // The other side has 4 runs so that the side at bat, at most four behind, never
                // falls below 0; behind 1 means a lead of 5 to 4.
                game_.runs[1 - side] = 4;
                game_.runs[side] = 4 + behind;
                // The three counts are 0-0, 1-1 and 0-2, balls first.
                const int balls[3] = {0, 1, 0}, strikes[3] = {0, 1, 2};
                game_.balls = balls[count];
                game_.strikes = strikes[count];
                // Odd seeds show a half inning without outs in its record, a fresh one; even seeds
                // let the record agree with the outs of the game.
                g_HalfInning.outs = static_cast<float>(seed % 2 ? 0 : outs);
                // The cleared state has no runners noted, so second and third base are marked here
                // to agree with the game record.
                g_Announcer.onBase[1] = (bases & 2) != 0;
                g_Announcer.onBase[2] = (bases & 4) != 0;
                Random_SetSeed(RANDOM_SOUND, 7919 * seed + 101 * bases + 11 * outs + inning);
                Announcer_BatterUp();
                Take();
              }
  // The end of a plate appearance: batting around, a big chance, the cycle.
  for (int seed = 1; seed <= 10; ++seed) {
    Announcer_ClearState();
    game_.outs = 0;
    game_.runnerOn1 = Player(1, 1);
    game_.runnerOn2 = Player(1, 2);
    game_.runnerOn3 = Player(1, 3);
    game_.battingSide = 1;
    game_.battingTeam = &game_.teams[1];
    game_.fieldingTeam = &game_.teams[0];
    // The grid left battingSlot at 0. Starting from slot 1, the order has then come round, which
    // is the batting-around remark; starting from 7 it has not, and the loaded bases give the big
    // chance.
    g_Announcer.inningStartSlot = seed % 2 ? 1 : 7;
    Random_SetSeed(RANDOM_SOUND, seed * 3);
    AnnouncerOp_NextBatter();
    Take();
  }
  BattingTotals t = {};
  // Four hits less a double, a triple and a home run leave one single, which completes the cycle.
  t.v[BAT_H] = 4;
  t.v[BAT_2B] = t.v[BAT_3B] = t.v[BAT_HR] = 1;
  StatsDB_AddBatting(&t, Player(1, 0)->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  game_.teams[1].battingSlot = 0;
  // The cycle is said only while this is 0, and saying it sets it to 1.
  g_Announcer.batterLineBlocked = 0;
  AnnouncerOp_NextBatter();
  Take();
}

// A change point afresh: no state, no lines, the visitors batting.
void WordsTest::FreshChange() {
  Announcer_ClearState();
  // Pitching lines add up in the database, so without this each case would carry the innings and
  // hits of those before it.
  StatsDB_FreeAll();
  MakeLineups();
  game_.battingSide = 1;
  game_.battingTeam = &game_.teams[1];
  game_.fieldingTeam = &game_.teams[0];
}

void WordsTest::Changes() {
  const float warmUps[] = {0.0f, 0.1f, 0.3f, 1.0f};
  for (int seed = 1; seed <= 40; ++seed)
    for (int kind = 0; kind < 9; ++kind) {
      FreshChange();
      // Kind 3 takes the fifth or the eighth inning by turns, kind 0 the eighth, the rest the
      // third. Kind 6 is moved to the ninth further down.
      game_.inning = kind == 3 ? (seed % 2 ? 5 : 8) : (kind % 3 == 0 ? 8 : 3);
      // Every third seed is a season game, but kind 6 never is: outside the season a closer always
      // gets the line of his row.
      game_.seasonGame = kind != 6 && seed % 3 == 0;
      game_.teams[1].humanControl = seed % 2;
      game_.teams[0].substitutionCount = kind == 8 ? 6 : 0;
      // Each man gets his own name sample, the visitors 25 above the home side, so no two names in
      // a call are the same piece.
      for (int s = 0; s < 2; ++s)
        for (int i = 0; i < TEAM_ROSTER; ++i) Name(Player(s, i), 25 * s + i);
      if (seed % 5 == 0) Player(0, 20)->nameSample2 = 255;  // a reliever without a name
      PlayerRecord* old = Player(0, 9);
      PitchingTotals pt = {};
      // Whole innings from none to seven: seed 7 gives 21 outs and seed 8 is back at 0.
      pt.v[PIT_OUTS] = static_cast<float>((seed * 3) % 24);
      pt.v[PIT_H] = static_cast<float>(seed % 9);
      pt.v[PIT_BB] = static_cast<float>(seed % 4);
      StatsDB_AddPitching(&pt, old->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
      g_PlayStats.winningPitcher = seed % 2 ? old : nullptr;
      game_.runs[1] = seed % 7;
      // A pitcher in the order, so that a double switch can happen.
      game_.teams[0].lineup[8] = LineupEntry{old, 1};
      game_.teams[0].battingSlot = seed % 9;
      // The old pitcher must already be in the order and the replacements not yet made, since the
      // call is built from the difference to this snapshot.
      Flow_SnapshotLineups(&game_);
      PlayerRecord* r = Player(0, 20);
      r->position = 1;
      r->role = kind == 3 || kind == 6 ? 4 : 3;
      std::snprintf(r->firstName, sizeof r->firstName, "First20");  // in no closer row
      std::snprintf(r->lastName, sizeof r->lastName, "LastA20");
      r->warmUpLevel = r->role == 4 ? 1.0f : warmUps[seed % 4];
      // The hand changes every four seeds, after a full round of the four warm-up levels, so each
      // level occurs with either hand.
      r->throws = static_cast<uint8_t>((seed / 4) % 2);
      if (kind == 6) {  // a closer of the closer table
        const char* full = kCloserTable[seed % ANNOUNCER_CLOSERS].name;
        const char* blank = std::strchr(full, ' ');
        std::snprintf(r->firstName, sizeof r->firstName, "%.*s", static_cast<int>(blank - full), full);
        std::snprintf(r->lastName, sizeof r->lastName, "%s", blank + 1);
        game_.inning = 9;
      }
      game_.teams[0].currentPitcher = r;
      // A fielder takes the pitcher's place in the order, slot 8, and the reliever bats in slot 3
      // instead.
      if (kind == 1) {  // the double switch
        game_.teams[0].lineup[8] = LineupEntry{Player(0, 21), 4};
        game_.teams[0].lineup[3] = LineupEntry{r, 1};
      } else {
        game_.teams[0].lineup[8] = LineupEntry{r, 1};
      }
      if (kind == 2) game_.teams[1].lineup[0].player = Player(1, 15);  // pinch hitter
      if (kind == 4) {  // pinch runner
        game_.teams[1].lineup[4].player = Player(1, 16);
        // The swap in the line-up looks like a pinch hitter's; the new man standing on second is
        // what makes him a runner.
        game_.runnerOn2 = Player(1, 16);
      } else {
        // Clears the runner that kind 4 may have left, or later swaps would meet him still on
        // base.
        game_.runnerOn2 = nullptr;
      }
      // Eight new men who keep the positions of their slots. Kind 7 below brings in the same men
      // but hands out positions from 9 down to 2 as well.
      if (kind == 5)  // defensive replacements
        for (int i = 0; i < 8; ++i) game_.teams[0].lineup[i].player = Player(0, 10 + i);
      if (kind == 7)  // eleven changes
        for (int i = 0; i < 8; ++i) game_.teams[0].lineup[i] = LineupEntry{Player(0, 10 + i), 9 - i};
      Random_SetSeed(RANDOM_SOUND, seed * 65537 + kind);
      AnnouncerOp_PitchingChange();
      Take();
    }
}

// The verdicts on a pitcher who leaves, over his line of the game.
void WordsTest::Verdicts() {
  // Outs of 0 cover the pitcher who retired nobody, so that a rate per inning has nothing to
  // divide by. The runners are all entered as hits.
  for (float outs : {0.0f, 3.0f, 9.0f, 18.0f})
    for (float runners : {0.0f, 2.0f, 6.0f, 20.0f})
      for (int runs : {0, 1, 2, 4, 9})
        for (int ofRecord = 0; ofRecord < 2; ++ofRecord) {
          FreshChange();
          PlayerRecord* old = Player(0, 9);
          Name(old, 9);
          PitchingTotals pt = {};
          pt.v[PIT_OUTS] = outs;
          pt.v[PIT_H] = runners;
          StatsDB_AddPitching(&pt, old->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
          g_PlayStats.winningPitcher = ofRecord ? old : nullptr;
          game_.runs[1] = runs;
          Flow_SnapshotLineups(&game_);
          PlayerRecord* r = Player(0, 20);
          r->position = 1;
          r->role = 3;
          r->warmUpLevel = 1.0f;
          game_.teams[0].currentPitcher = r;
          AnnouncerOp_PitchingChange();
          Take();
        }
}

void WordsTest::Remarks() {
  // The first draw picks the remark: the ranges are 0.01 to 0.29, 0.31 to 0.59 and 0.61 to 0.89.
  for (const double low : {0.0, 0.3, 0.6}) {
    SeedFirstDraw(low + 0.01, low + 0.29);
    Announcer_InjuryRemark();
    Take();
  }
  for (int seed = 1; seed <= 30; ++seed) {
    Announcer_ClearState();
    PlayerRecord* p = Player(0, 9);
    game_.fieldingTeam = &game_.teams[0];
    game_.battingSide = 1;
    game_.teams[0].currentPitcher = p;
    p->pitchCount = 50;
    // Each call on its own: calls queued together that begin with the
    // same name share its one link.
    p->nameSample1 = seed % 2 ? 255 : 9;
    // The order matters. 0.01 is a first look below the marks, and each later value crosses one
    // mark; a jump from 0.04 to 0.1 would say the middle phrase and never the top one.
    for (float f : {0.01f, 0.04f, 0.07f, 0.1f}) {
      p->fatigue = f;
      AnnouncerOp_BullpenRemark();
      Take();
    }
    game_.pitcherWarmUpOn = 1;
    // Taken while the arm is still out of the slots, so the check after it sees him as new.
    Announcer_StaffSnapshot();
    PlayerRecord* arm = Player(0, 18 + seed % 4);
    arm->role = seed % 5 == 0 ? 4 : 3;
    Name(arm, 18);
    game_.teams[0].warmUpSlots[seed % 2] = arm;
    Announcer_BullpenWarmupCheck();
    Take();
    // An arm left here would be in the next seed's snapshot and bring no remark.
    game_.teams[0].warmUpSlots[0] = game_.teams[0].warmUpSlots[1] = nullptr;
  }
  Announcer_EjectionRemark(0);
  // It takes the warning and five ejections to reach every phrase from 790 to 793, as the fifth
  // ejection alone gives 793.
  for (int i = 0; i < 6; ++i) Announcer_EjectionRemark(1);
  Take();
  g_Announcer.fillerDone = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    g_Announcer.fillerDone = 0;
    // A deadline of 0 has already passed, so a single update speaks the filler without a wait.
    // fillerDone must be cleared for each seed as well.
    g_Announcer.fillerDeadline = 0.0f;
    game_.playState = PS_MENUS;
    game_.stateChanged = 0;
    game_.gameType = 0;
    Random_SetSeed(RANDOM_SOUND, seed * 5);
    AnnouncerOp_Update();
    Take();
  }
}

// What the kit spoke: table, sample -> text.
std::map<Piece, std::string> Spoken() {
  std::map<Piece, std::string> out;
  FILE* f = std::fopen(VRNL_TEST_RUN_DIR "/Sounds/SpokenTexts.txt", "rb");
  // A missing file gives an empty map, which the test reports by itself before it looks up any
  // phrase.
  if (f == nullptr) return out;
  char line[1024];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    int t = 0, s = 0, used = 0;
    // %n is not counted in the result of sscanf, so 2 means both numbers were read. The tab before
    // it skips any white space, so a row without text has used at the line's end and yields an
    // empty text.
    if (std::sscanf(line, "%d\t%d\t%n", &t, &s, &used) != 2) continue;
    std::string text(line + used);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // If a sample is listed twice, the later row counts.
    out[{t, s}] = text;
  }
  std::fclose(f);
  return out;
}

TEST_F(WordsTest, EverySampleTheRulesQueueHasAWrittenPhrase) {
  Setups();
  BatterSituations();
  Changes();
  Verdicts();
  Remarks();
  // The two shared walks know nothing of this class; they call the function passed in after their
  // calls, and it feeds the same set.
  PlayCallsWalk([this] { Take(); });
  WalkTalkCalls([this] { Take(); });
  const std::map<Piece, std::string> spoken = Spoken();
  ASSERT_FALSE(spoken.empty()) << "the kit's list of spoken texts is missing";
  for (const Piece& p : reached) {
    auto it = spoken.find(p);
    // ASSERT stops here because the iterator is read next, and an end iterator has no text.
    ASSERT_NE(it, spoken.end()) << p.first << ":" << p.second << " is not spoken";
    const std::string& text = it->second;
    EXPECT_FALSE(text.empty()) << p.first << ":" << p.second;
    // With a start position of 0, rfind can match only at the beginning, so a text with one of
    // these words further on still passes.
    EXPECT_NE(text.rfind("phrase ", 0), 0u) << p.first << ":" << p.second << " still a placeholder";
    EXPECT_NE(text.rfind("intro ", 0), 0u) << p.first << ":" << p.second << " still a placeholder";
    EXPECT_NE(text.rfind("derby ", 0), 0u) << p.first << ":" << p.second << " still a placeholder";
  }
  // The walk reaches every phrase the kit's phrase file writes for these
  // rules (the two series lines no call speaks aside).
  FILE* f = std::fopen(VRNL_TEST_PHRASES, "rb");
  ASSERT_NE(f, nullptr);
  char line[1024];
  int rows = 0;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    int t = 0, sample = 0, used = 0;
    if (line[0] == '#' || std::sscanf(line, "%d\t%d\t%n", &t, &sample, &used) != 2) continue;
    // Counted before the next test, so rows marked as not spoken belong to the total too.
    ++rows;
    if (std::strstr(line + used, "not spoken") != nullptr) continue;
    // The opposite direction: a phrase written but never reached points to a rule that no longer
    // queues it or a situation the walks do not cover.
    EXPECT_EQ(reached.count({t, sample}), 1u) << "no rule walked reaches " << line;
  }
  std::fclose(f);
  // A file that is empty or cannot be parsed would run through the loop without a single check, so
  // the number of rows has to be plausible.
  EXPECT_GT(rows, 200);
}

}  // namespace
