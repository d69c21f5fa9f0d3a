/*
 * Checks that a role given by a displayed name reaches the right player record, in a season team's
 * slots or in a game team's roster. The fixture swaps the global game, the headless flag and the
 * network operations for its own and puts them back afterwards. Choice messages end in a log
 * instead of a session, so a test can tell whether a role change was sent and with which values.
 */
#include "frontend/kit/player_roles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "core/flow.h"
#include "core/game_state.h"
#include "league/player.h"
#include "league/season.h"
#include "league/team_game.h"
#include "net/api/net.h"

namespace {

// strncpy fills the rest of the field with zeros but adds no terminator to a name that takes up
// the whole field.
void Name(PlayerRecord* p, const char* last, const char* first) {
  std::strncpy(p->lastName, last, sizeof p->lastName);
  std::strncpy(p->firstName, first, sizeof p->firstName);
}

// Records the choice messages the network session would send.
struct ChoiceLog {
  // The log is static because Send is installed as a plain function pointer and has no object to
  // write to. It outlives each test, so SetUp empties it.
  static std::vector<std::vector<int>>& Sent() {
    static std::vector<std::vector<int>> sent;
    return sent;
  }
  static void Send(int kind, int a, int b, int c, int d) { Sent().push_back({kind, a, b, c, d}); }
};

class PlayerRoles : public ::testing::Test {
 protected:
  void SetUp() override {
    ChoiceLog::Sent().clear();
    savedHeadless_ = g_Flow.headless;
    g_Flow.headless = 0;  // the session answers only a shown game
    ops_.SendChoice = &ChoiceLog::Send;
    Net_Install(&ops_);
    game_ = std::make_unique<GameState>();
    savedGame_ = g_Game;
    g_Game = game_.get();
    team_ = std::make_unique<TeamGame>();
    team_->teamIndex = 17;
    Name(&team_->roster[3], "Abbott", "Cal");
    Name(&team_->roster[9], "Abbott", "Cal");  // a namesake further down
    // Role and played flag are written directly, so no message is logged during setup.
    team_->roster[3].role = ROLE_STARTER;
    team_->roster[3].playedFlag = PLAYED_IN_GAME;
  }
  void TearDown() override {
    // The operations and the game belong to the fixture, so the globals must let go of them before
    // its members are destroyed.
    Net_Install(nullptr);
    g_Game = savedGame_;
    g_Flow.headless = savedHeadless_;
  }
  NetOps ops_ = {};
  int savedHeadless_ = 0;
  std::unique_ptr<GameState> game_;
  GameState* savedGame_ = nullptr;
  std::unique_ptr<TeamGame> team_;
};

TEST_F(PlayerRoles, SeasonTeamFirstMatchingSlotTakesTheRole) {
  auto season = std::make_unique<SeasonTeam>();
  PlayerRecord a = {}, b = {}, c = {};
  Name(&a, "Baker", "Dan");
  Name(&b, "Abbott", "Cal");
  Name(&c, "Abbott", "Cal");
  // The filled slots lie apart, so the search has to get past empty ones. They hold pointers, so
  // the new role shows in the local records.
  season->slots[5] = &a;
  season->slots[40] = &b;
  season->slots[90] = &c;
  Team_SetPlayerRoleByName("Abbott, Cal", ROLE_BENCH, season.get(), TEAM_KIND_SEASON);
  EXPECT_EQ(b.role, ROLE_BENCH);
  EXPECT_EQ(b.playedFlag, PLAYED_NOT_YET);
  EXPECT_EQ(c.role, 0) << "only the first match";
  EXPECT_EQ(a.role, 0);
  Team_SetPlayerRoleByName("Abbott, Cal", ROLE_RELIEVER, season.get(), TEAM_KIND_SEASON);
  EXPECT_EQ(b.role, ROLE_RELIEVER);
  EXPECT_EQ(b.playedFlag, PLAYED_IN_GAME);
  Team_SetPlayerRoleByName("Abbott, Cal *", ROLE_BENCH, season.get(), TEAM_KIND_SEASON);
  EXPECT_EQ(b.role, ROLE_RELIEVER) << "the tired mark is no part of the name";
}

// A network game sends a changed role of a local team, before it is set.
TEST_F(PlayerRoles, GameTeamSendsChangedRolesOfALocalTeamInANetworkGame) {
  const struct {
    int network, remote, role;
    bool sent;
  } cases[] = {{1, 0, ROLE_BENCH, true}, {1, 0, ROLE_STARTER, false}, {0, 0, ROLE_BENCH, false},
               {1, 1, ROLE_BENCH, false}};
  for (const auto& c : cases) {
    ChoiceLog::Sent().clear();
    g_Game->networkGame = c.network;
    team_->remoteSide = c.remote;
    // The case before may have left another role, and whether a message goes out depends on the
    // role held before the call.
    team_->roster[3].role = ROLE_STARTER;
    Team_SetPlayerRoleByName("Abbott, Cal", c.role, team_.get(), TEAM_KIND_GAME);
    EXPECT_EQ(team_->roster[3].role, c.role);
    EXPECT_EQ(team_->roster[9].role, 0);
    if (c.sent) {
      ASSERT_EQ(ChoiceLog::Sent().size(), 1u);
      // 17 is the teamIndex from SetUp and 3 is the roster slot of the first match.
      EXPECT_EQ(ChoiceLog::Sent()[0], (std::vector<int>{-2, 17, 3, c.role, 0}));
    } else {
      EXPECT_TRUE(ChoiceLog::Sent().empty()) << c.network << c.remote << c.role;
    }
  }
}

TEST_F(PlayerRoles, NoMatchChangesNothing) {
  // With the network game on and the team local, a wrong match would also show up as a message.
  g_Game->networkGame = 1;
  Team_SetPlayerRoleByName("Nobody, Here", ROLE_BENCH, team_.get(), TEAM_KIND_GAME);
  // The blank after the comma is part of the name that is compared.
  Team_SetPlayerRoleByName("Abbott,Cal", ROLE_BENCH, team_.get(), TEAM_KIND_GAME);
  Team_SetPlayerRoleByName(nullptr, ROLE_BENCH, team_.get(), TEAM_KIND_GAME);
  Team_SetPlayerRoleByName("Abbott, Cal", ROLE_BENCH, nullptr, TEAM_KIND_GAME);
  EXPECT_EQ(team_->roster[3].role, ROLE_STARTER);
  EXPECT_EQ(team_->roster[3].playedFlag, PLAYED_IN_GAME);
  EXPECT_TRUE(ChoiceLog::Sent().empty());
}

}  // namespace
