/*
 * Generates the kit's two roster sets once into a scratch folder, loads them back as seasons and
 * checks the loaded records against the kit's rates, counts and layout. The fixture makes that
 * folder current for each test and puts the working directory, search list, statistics store and
 * game record back afterwards. Tests reach players either through a club's slots or by walking the
 * whole season with a first/next pair, and read last year's lines from the global statistics
 * store. Expected numbers come mostly from the kit's own constants, so a changed constant moves
 * both sides, while literal counts and bands must be changed by hand.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/game_state.h"
#include "core/list.h"
#include "core/pitch_model.h"
#include "core/random.h"
#include "ai/defense_ratings.h"
#include "datakit/roster_kit.h"
#include "datakit/schedule_kit.h"
#include "league/gm_values.h"
#include "league/player_tree.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "tests/support/tempdir.h"

namespace {

// One roster set: the folder its season loads from and the season's year. The statistics lines
// that go with a set belong to the year before, so tests query year - 1.
struct SetInfo {
  const char* folder;
  int year;
};

// Tests index this by set number: 0 is the 1999 season, 1 the 1998 one. The paths are relative and
// resolve only while the scratch folder is the current directory.
const SetInfo kSets[2] = {{"Stats//Rom//Demo", 1999}, {"Stats//Rom//Default1998", 1998}};

// The files the repeat-run test compares byte for byte in each set's folder; a new file in a set
// is not compared until it is named here.
const char* const kSetFiles[] = {"SeasonFile.vr", "Players.vr", "Stats.vr",     "Scores.vr",
                                 "Playoffs.vr",   "Retired.vr", "BoxScores.txt"};

// Goes by position, not role: ROLE_STARTER is shared by rotation pitchers and everyday hitters, so
// the role alone cannot tell them apart.
bool IsPitcher(const PlayerRecord* p) { return p->position == POS_P; }

// The league's sacrifices per plate appearance, kept out of the at-bats.
double SacrificeRate() {
  // Both rates are per plate appearance, so ProfilePa divides by one minus their sum to get the
  // full total back. At a sum of 0.01, 594 at-bats, walks and hit batters come from 594 / 0.99 =
  // 600 appearances.
  return kRosterKitLeagueRates[KIT_RATE_SACRIFICE_HIT] + kRosterKitLeagueRates[KIT_RATE_SACRIFICE_FLY];
}

// A profile's plate appearances: at-bats, walks, hit batters and sacrifices.
double ProfilePa(const float* b) { return (b[BAT_AB] + b[BAT_BB] + b[BAT_HBP]) / (1.0 - SacrificeRate()); }

// The average and on-base rates the at-bat model reads from a profile: its
// appearances are walks (hit batters among them) and at-bats with the
// sacrifices among the outs. A batter's rates hold the share of his walks
// the plan draws (the rest come without it); a pitcher's hold them all.
void ModelRates(const float* b, double walkShare, double* avg, double* obp) {
  // Leaving sacrifices out, take 500 at-bats, 150 hits, 45 walks and 5 hit batters: pa is 550.
  // With a walkShare of 1 the average is 150 / 500 = .300 and on-base 200 / 550 = .364. With 0.8
  // only 40 walks count, so the other 10 appearances become outs: 150 / 510 = .294 and 190 / 550 =
  // .345.
  double pa = ProfilePa(b);
  double walks = (b[BAT_BB] + b[BAT_HBP]) * walkShare;
  *avg = b[BAT_H] / (pa - walks);
  *obp = (b[BAT_H] + walks) / pa;
}

// The kit's roster sets, written once for the whole suite into a scratch
// folder; each test loads what it needs from there, as the game does, with
// the folder current and no search directories.
class RosterKit : public ::testing::Test {
 protected:
  // Runs once before the first test. The schedules are written before the roster sets, the order
  // the repeat run further down also keeps; the loaded seasons name Sched162.vr as their schedule
  // file.
  static void SetUpTestSuite() {
    kit_ = new TempDir();
    ASSERT_EQ(Datakit_WriteSchedules(kit_->path().c_str()), 1);
    ASSERT_EQ(Datakit_WriteRosterSets(kit_->path().c_str()), 1);
  }
  static void TearDownTestSuite() {
    delete kit_;
    kit_ = nullptr;
  }

  // The search list is copied before it is cleared and the working directory is noted before it is
  // changed, because TearDown needs both old values. With no search directories left, the sets'
  // relative paths can only lead into the scratch folder.
  void SetUp() override {
    savedDirs_ = g_SearchDirs;
    FILE_ClearSearchDirs();
    ASSERT_NE(getcwd(savedCwd_, sizeof savedCwd_), nullptr);
    ASSERT_EQ(chdir(kit_->path().c_str()), 0);
  }

  // Each season needs two steps: Season_Free for what it holds, then free for the block Load
  // allocated. The statistics store and game record are global, so they are emptied here to keep
  // one test's data from reaching the next.
  void TearDown() override {
    for (Season* s : loaded_) {
      Season_Free(s);
      free(s);
    }
    StatsDB_FreeAll();
    Game_FreeRecord();
    g_SearchDirs = savedDirs_;
    ASSERT_EQ(chdir(savedCwd_), 0);
  }

  // Allocates a zeroed season, fills it from the set's folder and keeps it in loaded_, so the
  // caller must not free it. A failed load is recorded as a test failure, but the season is still
  // returned and the test goes on, since a function with a return value cannot use ASSERT.
  Season* Load(int set) {
    Season* s = static_cast<Season*>(calloc(1, sizeof(Season)));
    EXPECT_EQ(Season_LoadSlot(s, kSets[set].folder), 1) << kSets[set].folder;
    loaded_.push_back(s);
    return s;
  }

  // Shared by all tests of the suite, so a test that generates files of its own should write to
  // another TempDir, as the repeat-run test does.
  static TempDir* kit_;

 private:
  SearchDirList savedDirs_;
  char savedCwd_[PATH_MAX];
  // Owns the seasons handed out by Load; player pointers taken from them are good until TearDown.
  std::vector<Season*> loaded_;
};

TempDir* RosterKit::kit_ = nullptr;

TEST_F(RosterKit, BothSetsLoadWithTheLeagueLayout) {
  for (int set = 0; set < 2; ++set) {
    SCOPED_TRACE(kSets[set].folder);
    Season* s = Load(set);
    EXPECT_STREQ(s->achVersion, SEASON_VERSION);
    EXPECT_EQ(s->numTeams, 30);
    EXPECT_EQ(s->numLeagues, 2);
    EXPECT_EQ(s->numDivisions, 3);
    EXPECT_EQ(s->iYear, kSets[set].year);
    EXPECT_STREQ(s->scheduleFile, "Stats//Rom//Sched162.vr");
    EXPECT_EQ(s->options.words[OPT_GAMES_PER_SEASON], 162);
    EXPECT_EQ(s->options.words[OPT_DH_RULE], 0);
    EXPECT_EQ(s->curDay, 0);
    EXPECT_EQ(s->playerCount, 30 * ROSTER_KIT_CLUB_PLAYERS);
    int scheduled = 0;
    for (auto& day : s->schedule) {
      for (auto& game : day) {
        // A negative home club marks an unused place in the day's list, so it is not counted as a
        // game.
        if (game.home < 0) continue;
        scheduled++;
        // Equal runs mean that no scheduled game has a winner yet, as fits a season standing at
        // day 0.
        EXPECT_EQ(game.homeRuns, game.visitorRuns);
      }
    }
    // Each game uses up one of the 162 for two clubs at once, so the league plays 30 * 162 / 2 =
    // 2,430 games.
    EXPECT_EQ(scheduled, 30 * 162 / 2);
    for (auto& series : s->series) EXPECT_EQ(series.status, 2);
    for (int c = 0; c < 30; ++c) {
      const SeasonTeam& t = s->teams[c];
      EXPECT_EQ(t.clubIndex, c);
      EXPECT_EQ(t.clubIndex1488, c);
      EXPECT_EQ(t.league, ScheduleKit_ClubLeague(c));
      EXPECT_EQ(t.division, ScheduleKit_ClubDivision(c));
      EXPECT_EQ(t.usesDH, t.league == 1 ? 1 : 0);
      EXPECT_EQ(t.rotationIndex, 0);
      EXPECT_FLOAT_EQ(t.tradeThreshold, 1.0f);
      const int32_t controls[10] = {1, 0, 0, 0, 0, 0, 0, 2, 1, 0};
      for (int k = 0; k < 10; ++k) EXPECT_EQ(t.controlSettings[k], controls[k]);
    }
  }
}

TEST_F(RosterKit, EveryClubHasTwentyFiveHealthyMajorLeaguersAndThreeMinorLevels) {
  Season* s = Load(0);
  // Player ids must be unique across the league, so this set lives outside the club loop; uniform
  // numbers need only differ within a club and get a fresh set each time round.
  std::set<int> ids;
  for (int c = 0; c < 30; ++c) {
    SCOPED_TRACE(c);
    const SeasonTeam& t = s->teams[c];
    int roles[5] = {}, levels[4] = {};
    int backupCatchers = 0;
    std::set<int> starterPositions, numbers;
    for (int k = 0; k < SEASON_TEAM_SLOTS; ++k) {
      const PlayerRecord* p = t.slots[k];
      // Slots are filled from the front without gaps: the first ROSTER_KIT_CLUB_PLAYERS hold
      // players and the rest are null. The major leaguers come first among them, which other tests
      // rely on when they read only the first ROSTER_KIT_MAJORS slots.
      if (k >= ROSTER_KIT_CLUB_PLAYERS) {
        EXPECT_EQ(p, nullptr);
        continue;
      }
      ASSERT_NE(p, nullptr) << k;
      EXPECT_EQ(p->teamIndex, c);
      EXPECT_TRUE(ids.insert(p->playerId).second) << p->playerId;
      EXPECT_TRUE(numbers.insert(p->uniformNumber).second) << (int)p->uniformNumber;
      EXPECT_GE(p->uniformNumber, 1);
      EXPECT_LE(p->uniformNumber, 99);
      EXPECT_EQ(p->level == 0, k < ROSTER_KIT_MAJORS);
      // These bounds are asserted rather than expected because the level indexes levels[4] just
      // below; the role is treated the same way before it indexes roles[5].
      ASSERT_GE(p->level, 0);
      ASSERT_LE(p->level, 3);
      levels[p->level]++;
      if (p->level != 0) continue;
      EXPECT_EQ(p->injuryDays, 0);
      ASSERT_GE(p->role, 1);
      ASSERT_LE(p->role, 4);
      roles[p->role]++;
      if (!IsPitcher(p) && p->role == ROLE_STARTER) starterPositions.insert(p->position);
      if (p->position == POS_C && p->role == ROLE_BENCH) backupCatchers++;
      if (IsPitcher(p)) {
        EXPECT_NE(p->role, ROLE_BENCH);
      }
    }
    EXPECT_EQ(levels[0], 25);
    for (int level = 1; level <= 3; ++level) EXPECT_EQ(levels[level], ROSTER_KIT_MINORS_PER_LEVEL);
    // Nine everyday hitters, DH included, and five rotation pitchers. With 4 on the bench, 6
    // relievers and 1 closer that makes 14 + 4 + 6 + 1 = 25, the whole major-league roster.
    EXPECT_EQ(roles[ROLE_STARTER], 9 + 5);
    EXPECT_EQ(roles[ROLE_BENCH], 4);
    EXPECT_EQ(roles[ROLE_RELIEVER], 6);
    EXPECT_EQ(roles[ROLE_CLOSER], 1);
    EXPECT_EQ(starterPositions.size(), 9u);  // C .. RF and the DH
    EXPECT_EQ(backupCatchers, 1);
    // A full rotation of the club's own major-league starting pitchers.
    std::set<int> rotation;
    // Each id must lead back to one of this club's own major-league starters. Collecting them in a
    // set shows that the five places hold five different pitchers.
    for (int id : t.rotation) {
      PlayerRecord* p = Season_FindPlayer(s, id);
      ASSERT_NE(p, nullptr) << id;
      EXPECT_TRUE(IsPitcher(p) && p->role == ROLE_STARTER && p->level == 0 && p->teamIndex == c);
      rotation.insert(id);
    }
    EXPECT_EQ(rotation.size(), 5u);
    for (int level = 1; level <= 3; ++level) {
      for (int id : t.minorRotations[level - 1]) {
        PlayerRecord* p = Season_FindPlayer(s, id);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(IsPitcher(p) && p->level == level && p->teamIndex == c);
      }
    }
  }
  // Ids 0-based and consecutive, within the 16-bit range games use.
  EXPECT_EQ(*ids.begin(), 0);
  // The set is sorted and every insert was checked for duplicates, so a lowest id of 0 and a
  // highest of size - 1 leave no room for a gap.
  EXPECT_EQ(*ids.rbegin(), (int)ids.size() - 1);
  EXPECT_LT(*ids.rbegin(), 22767);
}

// Everything a player record needs, on every player of both sets.
TEST_F(RosterKit, PlayerRecordsAreComplete) {
  for (int set = 0; set < 2; ++set) {
    Season* s = Load(set);
    int batters = 0, leftBatters = 0, switchHitters = 0;
    for (PlayerRecord* p = Season_FirstPlayer(s); p != nullptr; p = Season_NextPlayer(s)) {
      SCOPED_TRACE(std::string(p->firstName) + " " + p->lastName + " id " + std::to_string(p->playerId));
      EXPECT_GT(strlen(p->firstName), 0u);
      EXPECT_GT(strlen(p->lastName), 0u);
      EXPECT_EQ(p->nameSample1, 255);
      EXPECT_EQ(p->nameSample2, 255);
      EXPECT_GE(p->age, 21);
      EXPECT_LE(p->age, 38);
      EXPECT_GE(p->heightInches, 66);
      EXPECT_LE(p->heightInches, 82);
      EXPECT_GE(p->weightPounds, 150);
      EXPECT_LE(p->weightPounds, 280);
      EXPECT_GE(p->complexion, 1);
      EXPECT_LE(p->complexion, 3);
      EXPECT_EQ(p->developmentTrend, 0.0f);
      EXPECT_EQ(p->rookieFlag, 0);
      EXPECT_EQ(p->slotValueDay, -32768);
      for (int16_t v : p->slotValues) ASSERT_EQ(v, -1000);
      // Every player carries both profiles, hitters and pitchers alike, so the same sanity rules
      // run on each. Extra-base hits are part of the hits, and strikeouts are part of the outs
      // made in at-bats.
      for (const float* b : {p->battingProfile, p->pitchingProfile}) {
        EXPECT_GT(b[BAT_AB], b[BAT_H]);
        EXPECT_GT(b[BAT_H], 0.0f);
        EXPECT_LE(b[BAT_2B] + b[BAT_3B] + b[BAT_HR], b[BAT_H]);
        EXPECT_LE(b[BAT_K], b[BAT_AB] - b[BAT_H]);
      }
      // Hand splits: the model weighs them by how often each hand is faced.
      const float* b = p->battingProfile;
      double avg, obp;
      ModelRates(b, kRosterKitPlannedWalkShare, &avg, &obp);
      // Entry 0 of a split is against left-handed pitchers, entry 1 against right-handed ones. If
      // the left share were 0.3, splits of .280 and .260 would weigh out to 0.084 + 0.182 = .266,
      // which has to match the average from the profile.
      double w0 = kRosterKitLeftPitcherShare;
      EXPECT_NEAR(w0 * p->batVsHand[0] + (1 - w0) * p->batVsHand[1], avg, 0.002);
      EXPECT_NEAR(w0 * p->obpVsHand[0] + (1 - w0) * p->obpVsHand[1], obp, 0.002);
      for (int h = 0; h < 2; ++h) {
        EXPECT_GE(p->obpVsHand[h], p->batVsHand[h] + 0.0009f);
        EXPECT_GE(p->slgVsHand[h], p->batVsHand[h] + 0.0009f);
      }
      // A right-handed batter (1) must hit better against left-handers and a left-handed one (0)
      // against right-handers. Switch hitters (2) are held to neither order.
      if (p->bats == 1) {
        EXPECT_GT(p->batVsHand[0], p->batVsHand[1]);
      }
      if (p->bats == 0) {
        EXPECT_LT(p->batVsHand[0], p->batVsHand[1]);
      }
      EXPECT_NEAR(p->sprayRates[0] + p->sprayRates[1] + p->sprayRates[2], 1.0, 1e-5);
      for (float r : p->sprayRates) EXPECT_GT(r, 0.0f);
      EXPECT_GE(p->groundBallRate, 0.3f);
      EXPECT_LE(p->groundBallRate, 0.85f);
      EXPECT_GE(p->armStrength, 1.0f);
      EXPECT_LE(p->armStrength, 10.0f);
      EXPECT_GE(p->runSpeed, 1.0f);
      EXPECT_LE(p->runSpeed, 10.0f);
      EXPECT_GE(p->fieldingSkill, 0.85f);
      EXPECT_LE(p->fieldingSkill, 0.99f);
      EXPECT_GE(p->holdRunners, 1.0f);

      // Pitch mix: 1..9 codes, shares summing to 1, the rest of the slots empty.
      int count = p->pitchTypeCount;
      // Hitters have a pitch mix too, of at least one pitch; pitchers must show two or more
      // further down. The bounds are asserted because the loop below takes the count as the edge
      // between used and empty slots.
      ASSERT_GE(count, 1);
      ASSERT_LE(count, PLAYER_PITCH_SLOTS);
      double shares = 0.0, mixAvg = 0.0;
      std::set<int> types;
      for (int k = 0; k < PLAYER_PITCH_SLOTS; ++k) {
        const PitchSlot& slot = p->pitchSlots[k];
        if (k >= count) {
          EXPECT_EQ(slot.pitchType, 0);
          EXPECT_EQ(slot.share, 0.0f);
          continue;
        }
        EXPECT_GE(slot.pitchType, 1);
        EXPECT_LE(slot.pitchType, 9);
        EXPECT_TRUE(types.insert(slot.pitchType).second);
        EXPECT_GT(slot.share, 0.0f);
        shares += slot.share;
        // The share of left-handed batters depends on the arm the pitcher throws with. Each
        // pitch's averages are weighed by batter hand and then by how often it is thrown: shares
        // of 0.6 and 0.4 on pitches allowing .250 and .280 give .262, to be matched by the
        // pitching profile.
        double w = kRosterKitLeftBatterShare[p->throws ? 1 : 0];
        mixAvg += slot.share * (w * slot.avgAllowed[0] + (1 - w) * slot.avgAllowed[1]);
        for (int h = 0; h < 2; ++h) {
          EXPECT_GE(slot.obpAllowed[h], slot.avgAllowed[h] + 0.0009f);
          EXPECT_GE(slot.slgAllowed[h], slot.avgAllowed[h] + 0.0009f);
        }
      }
      EXPECT_NEAR(shares, 1.0, 1e-5);
      const float* q = p->pitchingProfile;
      double allowedAvg, allowedObp;
      ModelRates(q, 1.0, &allowedAvg, &allowedObp);
      EXPECT_NEAR(mixAvg, allowedAvg, 0.002);

      if (IsPitcher(p)) {
        EXPECT_GE(count, 2);
        EXPECT_GE(p->armStrength, 8.0f);
        // Skills are stored at position - 1, so entry 0 is the mound. A pitcher has full skill
        // there and none elsewhere; a hitter has zero there and full skill at his own fielding
        // position.
        EXPECT_EQ(p->positionSkill[0], 1.0f);
        for (int i = 1; i < 9; ++i) EXPECT_EQ(p->positionSkill[i], 0.0f);
        if (p->role == ROLE_STARTER) {
          EXPECT_GE(p->stamina, 5.0f);
          EXPECT_LE(p->stamina, 8.0f);
        } else {
          EXPECT_GE(p->stamina, 1.0f);
          EXPECT_LE(p->stamina, 4.0f);
        }
        EXPECT_GE(p->pitcherGroundBallRate, 0.3f);
        EXPECT_LE(p->pitcherGroundBallRate, 0.85f);
        // A pitcher's bat is weak.
        EXPECT_LT(b[BAT_H] / b[BAT_AB], 0.2f);
        // Everything below is for hitters only, so pitchers stay out of the batting-hand counts.
        // Minor leaguers are included in those counts.
        continue;
      }
      batters++;
      if (p->bats == 0) leftBatters++;
      if (p->bats == 2) switchHitters++;
      if (p->position >= POS_C && p->position <= POS_RF) {
        EXPECT_EQ(p->positionSkill[p->position - 1], 1.0f);
      }
      EXPECT_EQ(p->positionSkill[0], 0.0f);
      if (p->position == POS_C || p->position == POS_2B || p->position == POS_3B || p->position == POS_SS) {
        EXPECT_EQ(p->throws, 1);
      }
      if (p->position == POS_SS) {
        EXPECT_GE(p->infieldRange, 5.0f);
      }
      if (p->position == POS_CF) {
        EXPECT_GE(p->outfieldRange, 5.0f);
      }
      if (p->position == POS_1B) {
        EXPECT_LT(p->infieldRange, 5.0f);
      }
    }
    EXPECT_GT(leftBatters, batters * 0.22);
    EXPECT_LT(leftBatters, batters * 0.38);
    EXPECT_GT(switchHitters, 0);
  }
}

// The plate-appearance weighted rates of each league's major-league hitters,
// and the batters-faced weighted rates its pitchers allow, are the kit's
// league rates, with a real spread between players: the at-bat model's
// (walks and hit batters together), a tenth of the walks as hit batters,
// and for the hitters the steals and times caught.
TEST_F(RosterKit, LeagueRatesAverageTheAtBatModel) {
  // Pairs a league rate with the profile counts that make it up. A walk rate adds hit batters to
  // the walks, while hit batters also have a row of their own, so both the total and its split are
  // checked.
  struct Rate {
    int rate;
    int field, also;  // profile counts summed (also -1 none)
    bool hittersOnly;
  };
  const Rate rates[] = {
      {KIT_RATE_WALK, BAT_BB, BAT_HBP, false},   {KIT_RATE_STRIKEOUT, BAT_K, -1, false},
      {KIT_RATE_HIT, BAT_H, -1, false},          {KIT_RATE_DOUBLE, BAT_2B, -1, false},
      {KIT_RATE_TRIPLE, BAT_3B, -1, false},      {KIT_RATE_HOME_RUN, BAT_HR, -1, false},
      {KIT_RATE_HIT_BY_PITCH, BAT_HBP, -1, false}, {KIT_RATE_STOLEN_BASE, BAT_SB, -1, true},
      {KIT_RATE_CAUGHT_STEALING, BAT_CS, -1, true},
  };
  const int n = sizeof rates / sizeof rates[0];
  for (int set = 0; set < 2; ++set) {
    Season* s = Load(set);
    for (int league = 0; league < 2; ++league) {
      for (int pitchers = 0; pitchers < 2; ++pitchers) {
        SCOPED_TRACE("set " + std::to_string(set) + " league " + std::to_string(league) + " pitchers " +
                     std::to_string(pitchers));
        double sum[n] = {}, ground = 0.0, weight = 0.0;
        double lowAvg = 1.0, highAvg = 0.0;
        for (PlayerRecord* p = Season_FirstPlayer(s); p != nullptr; p = Season_NextPlayer(s)) {
          if (p->level != 0 || ScheduleKit_ClubLeague(p->teamIndex) != league) continue;
          if (IsPitcher(p) != (pitchers == 1)) continue;
          const float* b = pitchers ? p->pitchingProfile : p->battingProfile;
          double pa = ProfilePa(b);
          // The profiles hold counts, so adding them up and dividing by total appearances weighs
          // each player by his playing time. 60 walks in 600 and 10 in 200 give 70 / 800 = .0875,
          // not the plain mean of .075. The ground-ball figure is already a rate, so it is
          // multiplied by the appearances first.
          for (int r = 0; r < n; ++r) sum[r] += b[rates[r].field] + (rates[r].also >= 0 ? b[rates[r].also] : 0.0f);
          ground += (pitchers ? p->pitcherGroundBallRate : p->groundBallRate) * pa;
          weight += pa;
          double avg = b[BAT_H] / b[BAT_AB];
          // This skips only the spread of averages below. Bench hitters have already gone into the
          // sums, as the league rates need them.
          if (!pitchers && p->role != ROLE_STARTER) continue;
          lowAvg = std::min(lowAvg, avg);
          highAvg = std::max(highAvg, avg);
        }
        ASSERT_GT(weight, 0.0);
        for (int r = 0; r < n; ++r) {
          if (rates[r].hittersOnly && pitchers) continue;
          // The pitchers walk (and hit) the batters and allow triples at their own rates.
          double want = pitchers ? RosterKit_PitcherRate(rates[r].rate) : kRosterKitLeagueRates[rates[r].rate];
          // The margin is 3 percent of the wanted rate itself, so rare events such as triples get
          // a much tighter absolute limit than hits.
          EXPECT_NEAR(sum[r] / weight, want, want * 0.03) << rates[r].rate;
        }
        EXPECT_NEAR(ground / weight, kRosterKitLeagueGroundBall, kRosterKitLeagueGroundBall * 0.03);
        EXPECT_GT(highAvg - lowAvg, 0.04);  // stars and fringe players
      }
    }
  }
}

// Only the at-bat plan hits a batter, one walk in ten of those it draws: a
// league's profiles hold that tenth of the walks the model draws for its
// hitters against its pitchers, less a few plans that end before the pitch
// at the batter, and never more.
TEST_F(RosterKit, HitBattersAreTheTenthOfTheWalksThePlanDraws) {
  for (int set = 0; set < 2; ++set) {
    Season* s = Load(set);
    for (int league = 0; league < 2; ++league) {
      SCOPED_TRACE("set " + std::to_string(set) + " league " + std::to_string(league));
      // The players are gathered into lists first because every hitter is matched with every
      // pitcher, and Season_NextPlayer is given only the season, not the player it stands on, so a
      // walk inside another walk would disturb it.
      std::vector<const PlayerRecord*> hitters, pitchers;
      for (PlayerRecord* p = Season_FirstPlayer(s); p != nullptr; p = Season_NextPlayer(s)) {
        if (p->level != 0 || ScheduleKit_ClubLeague(p->teamIndex) != league) continue;
        (IsPitcher(p) ? pitchers : hitters).push_back(p);
      }
      ASSERT_FALSE(hitters.empty());
      ASSERT_FALSE(pitchers.empty());
      double hitBatters = 0.0, planned = 0.0;
      for (const PlayerRecord* b : hitters) {
        double w = ProfilePa(b->battingProfile);
        double drawn = 0.0, faced = 0.0;
        for (const PlayerRecord* q : pitchers) {
          float odds[PB_RATES];
          PB_MatchupOdds(q, b, nullptr, odds);
          double bf = ProfilePa(q->pitchingProfile);
          // Dividing by 600 turns the walk odds into a chance per appearance, weighted here by how
          // many batters the pitcher faces.
          drawn += odds[PB_RATE_W] / 600.0 * bf;
          faced += bf;
        }
        hitBatters += b->battingProfile[BAT_HBP];
        // A tenth of the hitter's average walk chance over his own appearances: a chance of .08
        // over 600 appearances plans 0.1 * 0.08 * 600 = 4.8 hit batters.
        planned += 0.1 * drawn / faced * w;
      }
      double share = hitBatters / planned;
      EXPECT_LE(share, 1.0);
      EXPECT_GE(share, 0.93);
    }
  }
}

TEST_F(RosterKit, StoredLineupsAndMinorLineupsAreValid) {
  Season* s = Load(0);
  for (int c = 0; c < 30; ++c) {
    SCOPED_TRACE(c);
    const SeasonTeam& t = s->teams[c];
    for (int set = 0; set < 7; ++set) {
      // Sets 0 to 3 are the major-league line-ups: 0 and 1 with the pitcher batting, 2 and 3 with
      // a DH, the even one of each pair for pitcher hand 0 and the odd one for hand 1. Sets 4 to 6
      // are the line-ups of minor levels 1 to 3 and have a DH.
      const LineupSlotId* lineup = set < 4 ? t.lineups[set] : t.minorLineups[set - 4];
      int level = set < 4 ? 0 : set - 3;
      bool dh = set >= 2;
      std::set<int> positions, ids;
      for (int k = 0; k < 9; ++k) {
        positions.insert(lineup[k].position);
        // The pitcher's place is stored with id -1 instead of a player; once a game is set up,
        // that place holds the day's starting pitcher.
        if (lineup[k].position == POS_P && !dh) {
          EXPECT_EQ(lineup[k].id, -1);
          continue;
        }
        PlayerRecord* p = Season_FindPlayer(s, lineup[k].id);
        ASSERT_NE(p, nullptr) << set << " " << k;
        EXPECT_EQ(p->teamIndex, c);
        EXPECT_EQ(p->level, level);
        EXPECT_EQ(p->position, lineup[k].position);
        EXPECT_TRUE(ids.insert(lineup[k].id).second);
        bool inSlots = false;
        for (int slot = 0; slot < SEASON_TEAM_SLOTS; ++slot) inSlots = inSlots || t.slots[slot] == p;
        EXPECT_TRUE(inSlots);
      }
      // Nine entries that yield exactly these nine codes mean that no position is missing or
      // filled twice.
      std::set<int> expected = {2, 3, 4, 5, 6, 7, 8, 9, dh ? POS_DH : POS_P};
      EXPECT_EQ(positions, expected) << set;
    }
    // Against each hand the best on-base man leads off ahead of the rest.
    for (int set = 0; set < 4; ++set) {
      int hand = set % 2;
      PlayerRecord* lead = Season_FindPlayer(s, t.lineups[set][0].id);
      // The leadoff man is compared with the sixth to ninth batters only and may trail any of them
      // by up to .040, so the order has some freedom. An entry whose id finds no player is passed
      // over.
      for (int k = 5; k < 9; ++k) {
        PlayerRecord* p = Season_FindPlayer(s, t.lineups[set][k].id);
        if (p != nullptr) {
          EXPECT_GE(lead->obpVsHand[hand] + 0.04f, p->obpVsHand[hand]);
        }
      }
    }
  }
}

// Last year's lines: every major leaguer has his batting or pitching line in
// both splits and a fielding line; the club lines are the sums; the league's
// wins and losses balance.
TEST_F(RosterKit, LastYearsLinesMatchProfilesAndClubs) {
  for (int set = 0; set < 2; ++set) {
    Season* s = Load(set);
    int year = kSets[set].year - 1;
    int wins = 0, losses = 0;
    for (int c = 0; c < 30; ++c) {
      SCOPED_TRACE(c);
      BattingTotals clubBat = {}, sumBat = {};
      PitchingTotals clubPit = {}, sumPit = {};
      for (int k = 0; k < ROSTER_KIT_MAJORS; ++k) {
        PlayerRecord* p = s->teams[c].slots[k];
        List* lines = LIST_Create();
        if (IsPitcher(p)) {
          PitchingTotals t;
          // STATS_SPLIT_ANY adds a player's splits into one total, which is what the profile
          // describes; the separate lines are counted further down.
          ASSERT_EQ(StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, 0), CAPI_RESULT_OK);
          PitchingTotals_Add(&sumPit, &t);
          double innings = t.v[PIT_OUTS] / 3.0;
          if (p->role == ROLE_STARTER) {
            EXPECT_GE(innings, 180.0);
            EXPECT_LE(innings, 220.0);
            EXPECT_GT(t.v[PIT_GS], 25.0f);
          } else {
            EXPECT_GE(innings, 45.0);
            EXPECT_LE(innings, 85.0);
          }
          // The margin of 0.6 is just wider than the half that rounding a profile's fractional
          // count to a whole number can cost.
          EXPECT_NEAR(t.v[PIT_H], p->pitchingProfile[BAT_H], 0.6);
          EXPECT_NEAR(t.v[PIT_HR], p->pitchingProfile[BAT_HR], 0.6);
          EXPECT_LE(t.v[PIT_ER], t.v[PIT_R]);
          StatsDB_ListPitching(lines, p->playerId, STATS_PLAYERS);
        } else {
          BattingTotals t;
          ASSERT_EQ(StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, 0), CAPI_RESULT_OK);
          BattingTotals_Add(&sumBat, &t);
          // The lines keep no sacrifices: the league's share of them is added.
          double pa = (t.v[BAT_AB] + t.v[BAT_BB] + t.v[BAT_HBP]) / (1.0 - SacrificeRate());
          // A regular gets about 600 appearances, with one exception: the DH of a club that does
          // not use one is listed as a starter but must stay under 400, like the bench.
          if (p->role == ROLE_STARTER && !(p->position == POS_DH && s->teams[c].usesDH == 0)) {
            EXPECT_GE(pa, 549.0);
            EXPECT_LE(pa, 651.0);
          } else {
            EXPECT_LT(pa, 400.0);
          }
          EXPECT_NEAR(t.v[BAT_AB], p->battingProfile[BAT_AB], 0.6);
          EXPECT_NEAR(t.v[BAT_H], p->battingProfile[BAT_H], 0.6);
          EXPECT_NEAR(t.v[BAT_HR], p->battingProfile[BAT_HR], 0.6);
          StatsDB_ListBatting(lines, p->playerId, STATS_PLAYERS);
        }
        // One line per split, both of last year in the major league.
        EXPECT_EQ(LIST_Count(lines), 2);
        LIST_Destroy(lines, 1);
        if (p->position != POS_DH) {
          FieldingTotals f;
          ASSERT_EQ(StatsDB_SumFielding(&f, p->playerId, STATS_PLAYERS, year, p->position, 0), CAPI_RESULT_OK);
          EXPECT_GT(f.v[FLD_G], 0.0f);
        }
        // The values the general manager computes from these lines.
        EXPECT_FLOAT_EQ(p->currentValue, Player_CurrentValue(s, p));
        EXPECT_FLOAT_EQ(p->potentialValue, Player_PotentialValue(s, p));
      }
      ASSERT_EQ(StatsDB_SumBatting(&clubBat, c, STATS_CLUBS, STATS_SPLIT_ANY, year, 0), CAPI_RESULT_OK);
      ASSERT_EQ(StatsDB_SumPitching(&clubPit, c, STATS_CLUBS, STATS_SPLIT_ANY, year, 0), CAPI_RESULT_OK);
      // No tolerance here: a club's line must be exactly the sum of its major leaguers' lines, so
      // any adjustment to a player's line has to reach the club's line as well.
      for (int i = 0; i < BATTING_TOTALS; ++i) EXPECT_EQ(clubBat.v[i], sumBat.v[i]) << i;
      for (int i = 0; i < PITCHING_TOTALS; ++i) EXPECT_EQ(clubPit.v[i], sumPit.v[i]) << i;
      EXPECT_EQ(clubPit.v[PIT_W] + clubPit.v[PIT_L], 162.0f);
      EXPECT_EQ(clubPit.v[PIT_GS], 162.0f);
      // A save can only come in a game the club won, so saves may not outnumber wins.
      EXPECT_LE(clubPit.v[PIT_SV], clubPit.v[PIT_W]);
      // Nine innings a game make 162 * 27 = 4,374 outs, with 5 percent, about 219 outs, allowed
      // either way.
      EXPECT_NEAR(clubPit.v[PIT_OUTS], 162 * 27, 162 * 27 * 0.05);
      EXPECT_NEAR(s->teams[c].carriedRate, clubPit.v[PIT_W] / 162.0f, 1e-6);
      wins += (int)clubPit.v[PIT_W];
      losses += (int)clubPit.v[PIT_L];
    }
    // One club's win is another's loss, so the totals over all thirty clubs must agree even though
    // single clubs may finish well above or below .500.
    EXPECT_EQ(wins, losses);
  }
}

TEST(RosterKitFielding, RatingAndPercentageAreInverses) {
  const double percentages[] = {0.95, 0.96, 0.975, 0.983, 0.99, 0.995, 1.0};
  for (double pct : percentages) {
    double rating = RosterKit_FieldingRating(pct);
    EXPECT_LT(rating, pct + 1e-12) << pct;  // a chance runs less than one whole test
    EXPECT_NEAR(RosterKit_FieldingPercentage(rating), pct, 1e-12) << pct;
  }
  // Ratings outside 0-1 (or not a number) read as the nearest end.
  EXPECT_DOUBLE_EQ(RosterKit_FieldingPercentage(1.5), 1.0);
  EXPECT_DOUBLE_EQ(RosterKit_FieldingPercentage(-1.0), 1.0 - kRosterKitErrorsPerMiss);
  // A rating that is not a number lands on the low end, giving the same percentage as -1.0.
  EXPECT_DOUBLE_EQ(RosterKit_FieldingPercentage(std::nan("")), 1.0 - kRosterKitErrorsPerMiss);
}

// The game's rule on the written rating, at the chances a season gives a
// chance, gives back the errors of each fielder's line; and every regular
// is rated good enough for the manager to play him at his own position.
TEST_F(RosterKit, FieldingRatingsGiveBackTheFieldingLines) {
  for (int set = 0; set < 2; ++set) {
    Season* s = Load(set);
    int year = kSets[set].year - 1;
    double chances = 0.0, errors = 0.0, ruled = 0.0;
    for (PlayerRecord* p = Season_FirstPlayer(s); p != nullptr; p = Season_NextPlayer(s)) {
      if (p->level != 0 || p->position == POS_DH) continue;
      SCOPED_TRACE(std::string(p->firstName) + " " + p->lastName + " id " + std::to_string(p->playerId));
      FieldingTotals f;
      ASSERT_EQ(StatsDB_SumFielding(&f, p->playerId, STATS_PLAYERS, year, p->position, 0), CAPI_RESULT_OK);
      double c = f.v[FLD_PO] + f.v[FLD_A] + f.v[FLD_E];
      // The chance of an error on one play falls with the square root of the rating. A rating of
      // 0.81 has root 0.9, so a tenth of kRosterKitErrorsPerMiss is the error rate, and 300
      // chances give 30 times that constant.
      double rule = kRosterKitErrorsPerMiss * (1.0 - std::sqrt((double)p->fieldingSkill));
      // The fixed 0.6 covers rounding to whole errors and the rest grows with the work done: 500
      // chances allow a difference of 1.6 errors.
      EXPECT_NEAR(f.v[FLD_E], c * rule, 0.6 + 0.002 * c);
      chances += c;
      errors += f.v[FLD_E];
      ruled += c * rule;
      if (p->position != POS_P) {
        float range = 0.0f, fielding = 0.0f;
        Player_DefenseRatings(p, p->position, &range, &fielding, nullptr);
        EXPECT_GE(fielding, 0.9f);
      }
    }
    ASSERT_GT(chances, 0.0);
    EXPECT_NEAR(errors / chances, ruled / chances, 0.02 * ruled / chances);
    // A league fielding at about .983 (the kit's position ranges).
    EXPECT_NEAR(errors / chances, 0.017, 0.003);
  }
}

TEST_F(RosterKit, SetsDifferButShareTheirClubs) {
  Season* demo = Load(0);
  std::string demoNames;
  for (PlayerRecord* p = Season_FirstPlayer(demo); p != nullptr; p = Season_NextPlayer(demo)) {
    demoNames += std::string(p->lastName) + ",";
  }
  // Empties the global store before the second set is loaded. The first season itself stays valid,
  // as loaded_ still holds it, and is compared with the second one below.
  StatsDB_FreeAll();
  Season* other = Load(1);
  std::string otherNames;
  for (PlayerRecord* p = Season_FirstPlayer(other); p != nullptr; p = Season_NextPlayer(other)) {
    otherNames += std::string(p->lastName) + ",";
  }
  EXPECT_NE(demoNames, otherNames);
  for (int c = 0; c < 30; ++c) {
    EXPECT_EQ(demo->teams[c].league, other->teams[c].league);
    EXPECT_EQ(demo->teams[c].division, other->teams[c].division);
  }
  // Compares raw bytes. Both seasons start out zeroed in Load, so bytes that loading does not fill
  // are equal too.
  EXPECT_EQ(memcmp(demo->schedule, other->schedule, sizeof(demo->schedule)), 0);
}

// The same run writes the same bytes, and leaves the caller's random
// streams, statistics store and player cursor as they were.
TEST_F(RosterKit, KitIsDeterministicAndLeavesSharedStateAlone) {
  TempDir again;
  Random_SetSeed(RANDOM_GAME, 777);
  Random_SetSeed(RANDOM_SOUND, 888);
  // The seeds above give the streams a known state, and this copy is taken before the kit runs, so
  // a single draw from the caller's streams would show in the comparison.
  RandomStreams before = g_Random;
  BattingTotals one = {};
  one.v[BAT_H] = 1.0f;
  ASSERT_EQ(StatsDB_AddBatting(&one, 4242, STATS_PLAYERS, 1, 1990, 0), CAPI_RESULT_OK);
  // The store's root must be the same pointer afterwards, and the line added above must still read
  // back. Together they show that the caller's store was kept, not emptied or replaced.
  StatsNode* players = g_StatsPlayers;
  ASSERT_EQ(Datakit_WriteSchedules(again.path().c_str()), 1);
  ASSERT_EQ(Datakit_WriteRosterSets(again.path().c_str()), 1);
  EXPECT_EQ(memcmp(&before, &g_Random, sizeof before), 0);
  EXPECT_EQ(g_StatsPlayers, players);
  BattingTotals back;
  ASSERT_EQ(StatsDB_SumBatting(&back, 4242, STATS_PLAYERS, STATS_SPLIT_ANY, 1990, 0), CAPI_RESULT_OK);
  EXPECT_EQ(back.v[BAT_H], 1.0f);

  for (const char* folder : {"Stats/Rom/Demo", "Stats/Rom/Default1998"}) {
    for (const char* name : kSetFiles) {
      std::string relative = std::string(folder) + "/" + name;
      std::string first = TempDir::ReadFile(*kit_ / relative);
      std::string second = TempDir::ReadFile(again / relative);
      EXPECT_EQ(first, second) << relative;
      if (strcmp(name, "Players.vr") == 0) {
        // The players' file is 8 bytes followed by 676 for each player, so a change in the size of
        // the saved record shows up here.
        EXPECT_EQ(first.size(), 8u + 30u * ROSTER_KIT_CLUB_PLAYERS * 676u);
      }
    }
  }
}

// A game between two clubs of the set: two full rosters, both starters, and
// line-ups without holes, with the DH at a league-1 park and the pitcher
// batting at a league-0 park.
TEST_F(RosterKit, SeasonGameSetsUpFromTheRosterSet) {
  Season* s = Load(0);
  ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
  const int pairings[2][2] = {{0, 14}, {20, 7}};
  for (const auto& pairing : pairings) {
    SCOPED_TRACE(pairing[0]);
    ASSERT_EQ(Season_SetupGame(g_Game, s, pairing, GAME_KIND_SEASON), 1);
    // The first club of a pair decides for both sides whether the DH bats.
    int dh = s->teams[pairing[0]].usesDH;
    EXPECT_EQ(g_Game->dhRule, dh);
    for (int side = 0; side < 2; ++side) {
      TeamGame& t = g_Game->teams[side];
      const SeasonTeam& club = s->teams[pairing[side]];
      for (int k = 0; k < TEAM_ROSTER; ++k) {
        // The game's roster follows the club's slot order from the front, so the major leaguers
        // must stay in the first slots for a game to get them.
        EXPECT_EQ(t.roster[k].playerId, club.slots[k]->playerId);
        EXPECT_EQ(t.roster[k].level, 0);
      }
      ASSERT_NE(t.startingPitcher, nullptr);
      EXPECT_EQ(t.startingPitcher, t.currentPitcher);
      // Both sets start with rotationIndex at 0, so the first man of the rotation gets the start.
      EXPECT_EQ(t.startingPitcher->playerId, club.rotation[0]);
      std::set<int> positions;
      for (int k = 0; k < 9; ++k) {
        ASSERT_NE(t.lineup[k].player, nullptr) << side << " " << k;
        // Line-up entries must point into this side's own game roster, not at the season's player
        // records or the other side's men.
        EXPECT_GE(t.lineup[k].player, &t.roster[0]);
        EXPECT_LE(t.lineup[k].player, &t.roster[TEAM_ROSTER - 1]);
        positions.insert(t.lineup[k].position);
        if (t.lineup[k].position == POS_P) {
          EXPECT_EQ(t.lineup[k].player, t.startingPitcher);
        }
      }
      std::set<int> expected = {2, 3, 4, 5, 6, 7, 8, 9, dh ? POS_DH : POS_P};
      EXPECT_EQ(positions, expected);
    }
  }
}

}  // namespace
