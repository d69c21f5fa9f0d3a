// Whole computer games seen from the dugouts: the computer manager of each
// side pulls tired starters, brings relievers in, saves close games and
// pinch-hits late.
#include <gtest/gtest.h>

#include <unistd.h>

#include "league/sim.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/random.h"
#include "datakit/roster_kit.h"
#include "datakit/schedule_kit.h"
#include "datakit/task_kit.h"
#include "datakit/anim_kit.h"
#include "datakit/tune_writer.h"
#include "league/game_log.h"
#include "league/season.h"
#include "league/stats.h"
#include "platform/path.h"
#include "tests/support/game_kit.h"
#include "tests/support/tempdir.h"

namespace {

// Sums over the games that PlayOne saw finish. A side that changes pitchers three times in one
// game adds 3 to pitchingChanges but 1 to sidesWithReliever.
struct DugoutCounts {
  int games = 0;
  int pitchingChanges = 0;
  int pinchHitters = 0;
  int saves = 0;
  int completeGames = 0;
  int sidesWithReliever = 0;
};

// The games are played once, in SetUpTestSuite, and the tests only read counts_, so they can run
// in either order. The state is static because it must outlive each test's own fixture object.
class SimDugout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    kit_ = new TempDir();
    const char* dir = kit_->path().c_str();
    ASSERT_EQ(GameKit_Write(dir), 1);
    ASSERT_NE(getcwd(savedCwd_, sizeof savedCwd_), nullptr);
    ASSERT_TRUE(Path_SetCurrentDir(dir));
    Math_InitTrigTables();
    season_ = new Season{};
    ASSERT_EQ(Season_LoadSlot(season_, "Stats/Rom/Demo"), 1);
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    Random_SetSeed(RANDOM_GAME, 29);
    for (int n = 0; n < kGames; ++n) PlayOne(n);
  }
  // Also runs when an ASSERT has cut SetUpTestSuite short, hence the checks for a null season_ and
  // an empty savedCwd_. The working directory moves back before kit_ is deleted, since it was the
  // kit's folder.
  static void TearDownTestSuite() {
    Game_FreeRecord();
    StatsDB_FreeAll();
    if (season_ != nullptr) Season_Free(season_);
    delete season_;
    season_ = nullptr;
    if (savedCwd_[0] != '\0') Path_SetCurrentDir(savedCwd_);
    delete kit_;
    kit_ = nullptr;
  }

  static void PlayOne(int n) {
    int clubs = season_->numTeams;
    // Neighbouring club numbers, so with two or more clubs none meets itself: with 6 clubs, n = 4
    // gives 9 % 6 = 3 and 8 % 6 = 2. A game that cannot be set up is left out of the counts.
    if (!Sim_SetupExhibition(season_, (2 * n + 1) % clubs, (2 * n) % clubs)) return;
    SimGameReport report{};
    if (!Sim_RunGame(0, &report)) {
      Sim_EndGame(0);
      return;
    }
    counts_.games++;
    int count = 0;
    GameLog_GetCount(&count);
    // Indexed by the fielding side, the opposite of the event's battingSide: a change while side 0
    // bats goes to changes[1].
    int changes[2] = {0, 0};
    for (int i = 0; i < count; ++i) {
      const GameEvent* e = nullptr;
      if (GameLog_GetEventPtr(i, &e) != 0 || e == nullptr) continue;
      // A new pitcher comes in for the fielding side, a pinch hitter bats.
      if (e->kind == EV_NEW_PITCHER) changes[e->battingSide == 0 ? 1 : 0]++;
      if (e->kind == EV_PINCH_HITTER) counts_.pinchHitters++;
    }
    counts_.pitchingChanges += changes[0] + changes[1];
    counts_.sidesWithReliever += (changes[0] > 0) + (changes[1] > 0);
    for (int side = 0; side < 2; ++side) {
      for (int r = 0; r < TEAM_ROSTER; ++r) {
        const PlayerRecord& p = g_Game->teams[side].roster[r];
        PitchingTotals t{};
        StatsDB_SumPitching(&t, p.playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
        // The totals are floats, so more than a half is taken as one; a player adds 0 or 1 per
        // game.
        counts_.saves += t.v[PIT_SV] > 0.5f;
        counts_.completeGames += t.v[PIT_CG] > 0.5f;
        // The game's lines are moved out so the next game starts from none.
        StatsDB_PostGame(p.playerId, g_Game->teams[side].teamIndex, 9000);
      }
    }
    Sim_EndGame(0);
  }

  static constexpr int kGames = 8;
  static TempDir* kit_;
  static Season* season_;
  static char savedCwd_[4096];
  static DugoutCounts counts_;
};

TempDir* SimDugout::kit_ = nullptr;
Season* SimDugout::season_ = nullptr;
char SimDugout::savedCwd_[4096] = {0};
DugoutCounts SimDugout::counts_;

TEST_F(SimDugout, StartersTireAndRelieversComeIn) {
  // One of the eight games may fail to set up or finish, so 7 are enough.
  ASSERT_GE(counts_.games, kGames - 1);
  // Most sides go to the bullpen; a complete game is the exception.
  EXPECT_GE(counts_.sidesWithReliever, counts_.games) << counts_.sidesWithReliever << " of " << 2 * counts_.games;
  // With 8 games, so 16 sides, up to 8 / 2 + 1 = 5 complete games pass.
  EXPECT_LE(counts_.completeGames, counts_.games / 2 + 1);
  EXPECT_GE(counts_.pitchingChanges, counts_.games);
}

TEST_F(SimDugout, ClosersCloseAndPinchHittersBat) {
  ASSERT_GE(counts_.games, kGames - 1);
  EXPECT_GE(counts_.saves, 1);
  EXPECT_GE(counts_.pinchHitters, 1);
}

}  // namespace
