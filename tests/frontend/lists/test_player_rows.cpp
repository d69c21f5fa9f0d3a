// Rows made from a player's summed lines: innings as thirds, the ERA of no
// outs, a pitcher's opponents' rates (and the dash where a divisor is 0),
// a batter's rates, the position codes and bats-throws.
#include "frontend/lists/player_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "league/player.h"
#include "league/stats.h"

namespace {

// The stats database is global, so each test empties it before and after itself; a line left
// behind would otherwise be added into the next test's sums. The default record is a pitcher whose
// bats 2 and throws 0 are expected to print as "S-L".
class PlayerRows : public ::testing::Test {
 protected:
  void SetUp() override {
    StatsDB_FreeAll();
    std::strcpy(p_.lastName, "Moreau");
    std::strcpy(p_.firstName, "P");
    p_.playerId = 812;
    p_.position = POS_P;
    p_.bats = 2;
    p_.throws = 0;
  }
  void TearDown() override { StatsDB_FreeAll(); }
  // Stores one line for the fixture's player from index and value pairs; totals not listed stay 0,
  // so a test names only what its rates need.
  void Pitch(std::initializer_list<std::pair<int, float>> values) {
    PitchingTotals t = {};
    for (const auto& v : values) t.v[v.first] = v.second;
    StatsDB_AddPitching(&t, p_.playerId, STATS_PLAYERS, 1, 1998, 0);
  }
  static std::string Cell(const PlayerListRow* row, int kind) {
    char out[32];
    PlayerList_FormatCell(row, kind, out, sizeof out);
    return out;
  }
  PlayerRecord p_ = {};
};

TEST_F(PlayerRows, InningsAreThirdsAndNoOutsGiveAnEraOfZero) {
  // 20 outs are 6 innings and 2 thirds, and 3 earned runs over them give 3 x 27 / 20 = 4.05. Below
  // one inning a space stands where the whole number would be.
  struct Case {
    float outs, er;
    const char* ip;
    const char* era;
  } cases[] = {{20, 3, "6.2", "4.05"}, {0, 0, " .0", "0.00"}, {1, 0, " .1", "0.00"}, {27, 9, "9.0", "9.00"}};
  for (const Case& c : cases) {
    StatsDB_FreeAll();
    Pitch({{PIT_OUTS, c.outs}, {PIT_ER, c.er}});
    // The row comes back as an owning pointer, so the test must free it.
    std::unique_ptr<PlayerListRow> row(PlayerRows_Pitching(&p_, 0, STATS_YEAR_ANY, STATS_SITUATION_ANY));
    EXPECT_EQ(Cell(row.get(), PLK_IP), c.ip) << c.outs;
    EXPECT_EQ(Cell(row.get(), PLK_ERA), c.era) << c.outs;
  }
}

TEST_F(PlayerRows, APitchersRatesAreHisOpponentsAndADivisorOfZeroShowsADash) {
  // The 10 hits leave 7 singles: 7 + 2 x 2 + 4 = 15 bases. Outs plus hits stand for at bats, 40,
  // and walks and hit batters raise the OBP divisor to 45.
  Pitch({{PIT_OUTS, 30}, {PIT_H, 10}, {PIT_2B, 2}, {PIT_HR, 1}, {PIT_BB, 4}, {PIT_HBP, 1}});
  std::unique_ptr<PlayerListRow> row(PlayerRows_Pitching(&p_, 0, STATS_YEAR_ANY, STATS_SITUATION_ANY));
  EXPECT_EQ(Cell(row.get(), PLK_AVG), " .250");  // 10 / (30 + 10)
  EXPECT_EQ(Cell(row.get(), PLK_OBP), " .333");  // 15 / 45
  EXPECT_EQ(Cell(row.get(), PLK_SLG), " .375");  // 15 bases / 40
  EXPECT_EQ(Cell(row.get(), PLK_BT), "S-L");
  EXPECT_EQ(Cell(row.get(), PLK_POS), "P ");
  EXPECT_EQ(Cell(row.get(), PLK_PLAYER), "Moreau, P");
  EXPECT_EQ(row->id, 812);
  // No walks: OBP is still defined; nothing faced: every rate a dash.
  PlayerListRow none(0, "Nobody, N", "P ");
  PitchingTotals empty = {};
  PlayerRows_SetOpponentRates(&none, &empty);
  for (int kind : {PLK_AVG, PLK_OBP, PLK_SLG}) EXPECT_EQ(Cell(&none, kind), " --") << kind;
  PitchingTotals noWalks = {};
  noWalks.v[PIT_OUTS] = 3;
  noWalks.v[PIT_H] = 1;
  // Refills the row that held dashes: 1 / (3 + 1) = .250. It must hold numbers now, as the
  // comparison with the dash row below relies on it.
  PlayerRows_SetOpponentRates(&none, &noWalks);
  EXPECT_EQ(Cell(&none, PLK_OBP), " .250");
  // A dash sorts below every number.
  PlayerListRow dash(0, "Dash, D", "P ");
  PlayerRows_SetOpponentRates(&dash, &empty);
  EXPECT_LT(PlayerList_CompareRows(&dash, &none, PLK_AVG), 0);
  // Two dashes compare equal, which a sort needs for a consistent order.
  EXPECT_EQ(PlayerList_CompareRows(&dash, &dash, PLK_AVG), 0);
}

TEST_F(PlayerRows, ABattersRatesComeFromHisLine) {
  p_.position = POS_SS;
  p_.bats = 1;
  p_.throws = 1;
  // The fixture's fatigue is 0 and its name shows bare; with 0.5 the name is expected to end in a
  // star.
  p_.fatigue = 0.5f;
  BattingTotals t = {};
  // Of 120 hits 80 are singles: 80 + 40 + 80 = 200 bases. OPS is rounded from the sum, .3778 + .5.
  t.v[BAT_AB] = 400;
  t.v[BAT_H] = 120;
  t.v[BAT_2B] = 20;
  t.v[BAT_HR] = 20;
  t.v[BAT_BB] = 50;
  t.v[BAT_HBP] = 0;
  StatsDB_AddBatting(&t, p_.playerId, STATS_PLAYERS, 1, 1998, 0);
  std::unique_ptr<PlayerListRow> row(PlayerRows_Batting(&p_, 3, STATS_YEAR_ANY, STATS_SITUATION_ANY));
  EXPECT_EQ(Cell(row.get(), PLK_AVG), " .300");
  EXPECT_EQ(Cell(row.get(), PLK_OBP), " .378");  // 170 / 450
  EXPECT_EQ(Cell(row.get(), PLK_SLG), " .500");  // 200 / 400
  EXPECT_EQ(Cell(row.get(), PLK_OPS), " .878");
  EXPECT_EQ(Cell(row.get(), PLK_HR), "20");
  EXPECT_EQ(Cell(row.get(), PLK_POS), "SS");
  EXPECT_EQ(Cell(row.get(), PLK_BT), "R-R");
  EXPECT_EQ(Cell(row.get(), PLK_PLAYER), "Moreau, P *");
  EXPECT_EQ(row->slot, 3);
  // Codes outside the positions give an empty string, not null.
  for (int code : {0, 11, -1}) EXPECT_STREQ(PlayerRows_PositionCode(code), "");
  EXPECT_STREQ(PlayerRows_PositionCode(POS_DH), "DH");
}

}  // namespace
