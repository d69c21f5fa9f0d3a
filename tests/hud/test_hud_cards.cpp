// The player overlays over a small statistics store of our own: the period
// and split choices, the cards' season and day lines, the due-up card, the
// pitcher panel, the caption, the runners box and the distance box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/ball.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/tuning.h"
#include "engine/scene_font.h"
#include "engine/scene_handles.h"
#include "engine/scene_tree.h"
#include "hud/api/hud.h"
#include "hud/hud_bullpen.h"
#include "hud/hud_cards.h"
#include "hud/hud_debug.h"
#include "hud/hud_fade.h"
#include "hud/hud_label.h"
#include "hud/hud_module.h"
#include "hud/hud_panels.h"
#include "hud/hud_pitcher.h"
#include "hud/hud_stats.h"
#include "hud_fixture.h"
#include "league/season.h"
#include "league/season_context.h"
#include "league/stats.h"
#include "platform/clock.h"

namespace {

constexpr uint32_t kYellow = 0xF5CC00, kGrey = 0xE6E6E6;
// The ids keep the players' rows apart in the store. The lineup takes 501, 511 and so on up to
// 581, so 503 and 702 match none of those nine.
enum { BATTER_ID = 501, PITCHER_ID = 702, RUNNER_ID = 503 };

// Builds a row from index and value pairs. The totals start at zero, so a test names just the
// counts it cares about, and a repeated index keeps its last value.
BattingTotals Batting(std::initializer_list<std::pair<int, float>> counts) {
  BattingTotals t{};
  for (const auto& c : counts) t.v[c.first] = c.second;
  return t;
}
PitchingTotals Pitching(std::initializer_list<std::pair<int, float>> counts) {
  PitchingTotals t{};
  for (const auto& c : counts) t.v[c.first] = c.second;
  return t;
}

// Sets up one fixed match-up for the tests below: the visitors bat with a switch hitter leading
// off against a right-handed pitcher. Tests then book rows in the statistics store, build the
// overlays, show one and read the label texts back from the overlay globals. The game, ball,
// season and statistics are process-wide, so what a test changes there has to be set again or
// cleared for the next one.
class HudPlayers : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    // Empties the store before the first booking, so a row left by an earlier test cannot enter
    // these totals.
    StatsDB_FreeAll();
    GameState* g = g_Game;
    g->gameType = 0;
    g->teams[0].teamIndex = 2;   // home, in the field
    g->teams[1].teamIndex = 19;  // visitors, at bat
    g->battingSide = 1;
    g->inning = 4;
    g->playState = PS_PRE_PITCH;
    g->leagueMode = LEAGUE_MODE_EXHIBITION;
    TeamGame* visitors = &g->teams[1];
    const char* const names[9] = {"Abe", "Bosko", "Cruz", "Dunmore", "Etxe", "Fallon", "Gries", "Holt", "Ivers"};
    for (int i = 0; i < 9; ++i) {
      // The names follow the lineup order: index 0 becomes "F1 Abe" and index 4 "F5 Etxe". The
      // due-up and runner tests expect these exact texts.
      PlayerRecord* p = &visitors->roster[i];
      std::snprintf(p->firstName, sizeof p->firstName, "F%d", i + 1);
      std::snprintf(p->lastName, sizeof p->lastName, "%s", names[i]);
      p->playerId = static_cast<int16_t>(BATTER_ID + 10 * i);
      p->teamIndex = 19;
      p->position = 3;
      visitors->lineup[i] = LineupEntry{p, 3};
    }
    batter_ = &visitors->roster[0];
    batter_->playerId = BATTER_ID;
    // 2 marks a switch hitter. Against this pitcher, whose throws is 1, he bats from the left,
    // which is split 0 for the pitcher's statistics.
    batter_->bats = 2;
    visitors->battingSlot = 0;
    pitcher_ = &g->teams[0].roster[1];
    std::strcpy(pitcher_->firstName, "Mo");
    std::strcpy(pitcher_->lastName, "Lindqvist");
    pitcher_->playerId = PITCHER_ID;
    pitcher_->teamIndex = 2;
    pitcher_->throws = 1;
    // The count has to agree with the slots filled below.
    pitcher_->pitchTypeCount = 3;
    const int codes[3] = {1, 2, 4};  // fastball, curve, changeup
    for (int i = 0; i < 3; ++i) pitcher_->pitchSlots[i].pitchType = static_cast<uint8_t>(codes[i]);
    g->teams[0].currentPitcher = pitcher_;
    // The team pointers repeat what battingSide says and must agree with it.
    g->battingTeam = visitors;
    g->fieldingTeam = &g->teams[0];
    g_Ball = BallState{};
  }
  void TearDown() override {
    StatsDB_FreeAll();
    // SeasonGame sets this global year, so it is put back to zero for tests that run outside
    // league play.
    g_SeasonMode.iYear = 0;
    HudTest::TearDown();
  }
  // Books one player row under a split (0 against left, 1 against right) and a year, where
  // STATS_YEAR_GAME holds the game in progress. A failed ASSERT here returns from this helper
  // alone; the calling test runs on with the failure recorded.
  void BookBatting(int id, int split, int year, const BattingTotals& t) {
    ASSERT_EQ(StatsDB_AddBatting(&t, id, STATS_PLAYERS, split, year, 0), CAPI_RESULT_OK);
  }
  void BookPitching(int id, int split, int year, const PitchingTotals& t) {
    ASSERT_EQ(StatsDB_AddPitching(&t, id, STATS_PLAYERS, split, year, 0), CAPI_RESULT_OK);
  }
  // Turns the exhibition from SetUp into league play. The flag, the mode and the year go together:
  // the period choice needs the flag to count the season, and the year to find its rows.
  void SeasonGame(int year) {
    g_Game->seasonGame = 1;
    g_Game->leagueMode = LEAGUE_MODE_SEASON;
    g_SeasonMode.iYear = year;
  }
  // Gives -1 for a handle that no longer names a node, so a comparison with 0 or 1 fails instead
  // of passing for a hidden object.
  static int Visible(EngineHandle h) {
    ObjectNode* n = static_cast<ObjectNode*>(Handle_Get(h, HANDLE_KIND_NODE));
    return n != nullptr ? n->visible : -1;
  }
  // Reads the text object's own colour, which is separate from the drawable's alpha. The label
  // must be live and its node must carry a text drawable, as neither is checked here.
  static const float* TextColour(const HudLabel* l) {
    ObjectNode* n = static_cast<ObjectNode*>(Handle_Get(l->object, HANDLE_KIND_NODE));
    return static_cast<const TextObject*>(n->drawable->object)->colour;
  }
  // Writes the rendered frame for looking at by eye, and just when HUD_FRAME_DIR is set. No
  // expectation depends on the file.
  void Keep(const char* name) {
    const char* out = std::getenv("HUD_FRAME_DIR");
    if (out != nullptr) WriteFrame(std::string(out) + "/" + name);
  }
  PlayerRecord* batter_ = nullptr;
  PlayerRecord* pitcher_ = nullptr;
};

TEST_F(HudPlayers, ThePeriodChoosesItsYearAndWhetherTheGameInProgressCounts) {
  // With the year at 2003, last season is 2002 in league play and 1998 outside it. The game in
  // progress counts for the career and the season in league play, but not for last season, which
  // is already complete.
  struct Case {
    int seasonGame, playoffGame, period, year, addsGame;
  } const cases[] = {
      {0, 0, HUD_PERIOD_CAREER, STATS_YEAR_ANY, 0},  {1, 0, HUD_PERIOD_CAREER, STATS_YEAR_ANY, 1},
      {1, 0, HUD_PERIOD_SEASON, 2003, 1},            {0, 1, HUD_PERIOD_SEASON, 2003, 1},
      {1, 0, HUD_PERIOD_LAST_SEASON, 2002, 0},       {0, 0, HUD_PERIOD_LAST_SEASON, 1998, 0},
  };
  for (const Case& c : cases) {
    g_Game->seasonGame = c.seasonGame;
    g_Game->playoffGame = c.playoffGame;
    // Rows with neither flag also get the playoffs mode and still expect the answers for play
    // outside a league, so the two flags decide and not the mode.
    g_Game->leagueMode = c.seasonGame ? LEAGUE_MODE_SEASON : LEAGUE_MODE_PLAYOFFS;
    // Both contexts get the same year, so the season and the playoff rows can share the expected
    // 2003.
    g_SeasonMode.iYear = g_PlayoffSeason.iYear = 2003;
    EXPECT_EQ(HudStats_PeriodYear(c.period), c.year) << c.period << " league play " << c.seasonGame << c.playoffGame;
    EXPECT_EQ(HudStats_PeriodAddsGame(c.period), c.addsGame) << c.period;
  }
  // TearDown clears the season's year but not this one, so it is cleared here.
  g_PlayoffSeason.iYear = 0;
  // The cards open on the season in league play, on last season otherwise.
  g_Game->seasonGame = g_Game->playoffGame = 0;
  HudStats_ResetForGame();
  EXPECT_EQ(g_HudStats.period, HUD_PERIOD_LAST_SEASON);
  g_Game->playoffGame = 1;
  HudStats_ResetForGame();
  EXPECT_EQ(g_HudStats.period, HUD_PERIOD_SEASON);
  EXPECT_EQ(g_HudStats.split, HUD_SPLIT_COMBINED);
}

TEST_F(HudPlayers, TheCurrentHandednessSplitFollowsTheMatchUp) {
  // These records belong to no team. The split functions get one of them as an argument and take
  // the opponent's hand from the game state or, for the batter's split, from the record passed in.
  PlayerRecord lefty{}, righty{}, switcher{};
  lefty.throws = 0, lefty.bats = 0;
  righty.throws = 1, righty.bats = 1;
  switcher.bats = 2;
  // Pitcher's statistics against the batter's side; a switch hitter bats
  // from the side away from the pitcher's hand.
  EXPECT_EQ(HudStats_PitcherSplit(HUD_SPLIT_CURRENT, &lefty), 0);
  EXPECT_EQ(HudStats_PitcherSplit(HUD_SPLIT_CURRENT, &righty), 1);
  // The switch hitter's answer turns with this field: a right-handed pitcher gives split 0, a
  // left-handed one split 1.
  pitcher_->throws = 1;
  EXPECT_EQ(HudStats_PitcherSplit(HUD_SPLIT_CURRENT, &switcher), 0);
  pitcher_->throws = 0;
  EXPECT_EQ(HudStats_PitcherSplit(HUD_SPLIT_CURRENT, &switcher), 1);
  // Batter's statistics against the pitcher's hand.
  EXPECT_EQ(HudStats_BatterSplit(HUD_SPLIT_CURRENT, &lefty), 0);
  EXPECT_EQ(HudStats_BatterSplit(HUD_SPLIT_CURRENT, &righty), 1);
  EXPECT_EQ(HudStats_BatterSplit(HUD_SPLIT_VS_LEFT, &righty), 0);
  EXPECT_EQ(HudStats_BatterSplit(HUD_SPLIT_COMBINED, &righty), STATS_SPLIT_ANY);
  char caption[64];
  HudStats_Caption(caption, sizeof caption, HUD_PERIOD_SEASON, HUD_SPLIT_VS_LEFT);
  EXPECT_STREQ(caption, "Season Stats - Vs. Lefty");
  // Twelve bytes hold exactly the eleven characters of "Last Season" and the terminator, so this
  // checks the cut at the end of the buffer.
  HudStats_Caption(caption, 12, HUD_PERIOD_LAST_SEASON, HUD_SPLIT_CURRENT);
  EXPECT_STREQ(caption, "Last Season");
}

TEST_F(HudPlayers, TheBatterCardAddsTodayToTheSeasonAndListsTheDay) {
  SeasonGame(2001);
  // 29 hits in 99 at-bats is .2929, shown as .293. One more hit in one more at-bat makes 30 of
  // 100, so the average moves to .300 only if today's row is added to both numbers.
  BookBatting(BATTER_ID, 1, 2001, Batting({{BAT_AB, 99}, {BAT_H, 29}, {BAT_HR, 6}, {BAT_RBI, 20}, {BAT_SB, 3}}));
  // The earlier year has clearly different figures, 100 of 400 for .250 and 30 home runs, so a
  // mix-up of years would show at once.
  BookBatting(BATTER_ID, 1, 2000, Batting({{BAT_AB, 400}, {BAT_H, 100}, {BAT_HR, 30}}));
  HudSet_CreateAll();
  Hud_ModuleOps()->BatterCardShow();
  // A reference to the global card, so the checks after each update read the new texts.
  const HudBatterCard& c = g_HudBatterCard;
  EXPECT_STREQ(HUD_LabelText(c.today), "") << "no plate appearance yet";
  EXPECT_STREQ(HUD_LabelText(c.avg), " .293");
  // A home run with two runs batted in, his only at-bat of the game.
  BookBatting(BATTER_ID, 1, STATS_YEAR_GAME, Batting({{BAT_AB, 1}, {BAT_H, 1}, {BAT_HR, 1}, {BAT_RBI, 2}, {BAT_R, 1}}));
  // The card is already up, so the new row has to reach it through the regular update and not
  // through another show.
  HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(c.today), "1 for 1 - HR, 2 RBI, R");
  EXPECT_STREQ(HUD_LabelText(c.avg), " .300");
  EXPECT_STREQ(HUD_LabelText(c.hr), "7");
  EXPECT_STREQ(HUD_LabelText(c.rbi), "22");
  EXPECT_STREQ(HUD_LabelText(c.sb), "3");
  // Last season: that year alone, without the game (season -> last season).
  HudStats_NextPeriod();
  ASSERT_EQ(g_HudStats.period, HUD_PERIOD_LAST_SEASON);
  // After a change of period the cards are rewritten by this call; no HudSet_UpdateAll comes
  // between it and the checks.
  HudSet_StatsChoiceChanged();
  EXPECT_STREQ(HUD_LabelText(c.avg), " .250");
  EXPECT_STREQ(HUD_LabelText(c.hr), "30");
  // The small box shows the same period.
  Hud_ModuleOps()->BatterBoxShow();
  EXPECT_STREQ(HUD_LabelText(g_HudBatterBox.name), "1 Abe");
  EXPECT_STREQ(HUD_LabelText(g_HudBatterBox.avg), " .250");
  EXPECT_STREQ(HUD_LabelText(g_HudBatterBox.hr), "30");
}

TEST_F(HudPlayers, ThePitcherCardBeforeAndAfterHisFirstBatters) {
  SeasonGame(2001);
  HudSet_CreateAll();
  Hud_ModuleOps()->PitcherCardShow();
  const HudPitcherCard& c = g_HudPitcherCard;
  EXPECT_STREQ(HUD_LabelText(c.name), "Mo Lindqvist - RHP");
  // With no outs and no runs there is no average to give, so dashes stand in for it, while the
  // opponents' average falls back to .000.
  EXPECT_STREQ(HUD_LabelText(c.era), "-.--");
  EXPECT_STREQ(HUD_LabelText(c.oba), ".000");
  EXPECT_STREQ(HUD_LabelText(c.today), "R:0 ER:0 H:0 K:0 BB:0");
  // A single and a home run, no outs: two earned runs.
  BookPitching(PITCHER_ID, 1, STATS_YEAR_GAME, Pitching({{PIT_H, 2}, {PIT_R, 2}, {PIT_ER, 2}, {PIT_HR, 1}}));
  HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(c.era), "99.99");
  EXPECT_STREQ(HUD_LabelText(c.oba), "1.000");
  EXPECT_STREQ(HUD_LabelText(c.today), "R:2 ER:2 H:2 K:0 BB:0");
  // With his season before today: 27 outs, 4 earned runs, a 3-1 record.
  BookPitching(PITCHER_ID, 0, 2001,
               Pitching({{PIT_OUTS, 27}, {PIT_H, 7}, {PIT_ER, 4}, {PIT_W, 3}, {PIT_L, 1}, {PIT_SV, 2}}));
  HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(c.era), "6.00");
  EXPECT_STREQ(HUD_LabelText(c.oba), ".250");
  EXPECT_STREQ(HUD_LabelText(c.w), "3");
  EXPECT_STREQ(HUD_LabelText(c.l), "1");
  EXPECT_STREQ(HUD_LabelText(c.sv), "2");
  // Against left-handed batters only his season's left split counts.
  g_HudStats.split = HUD_SPLIT_VS_LEFT;
  HudSet_UpdateAll();
  // Split 0 holds the season row but not today's, so 4 earned runs over 27 outs give 4.00.
  EXPECT_STREQ(HUD_LabelText(c.era), "4.00");
  // Without a pitcher the card keeps its texts.
  g_Game->teams[0].currentPitcher = nullptr;
  HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(c.era), "4.00");
}

TEST_F(HudPlayers, TheSmallPitcherBoxCountsTodaysStrikeouts) {
  // The strikeouts come from the store's row for this game, the pitch count from the player
  // record, so both are set. Neither needs league play.
  BookPitching(PITCHER_ID, 1, STATS_YEAR_GAME, Pitching({{PIT_K, 4}, {PIT_OUTS, 6}}));
  pitcher_->pitchCount = 31;
  HudSet_CreateAll();
  Hud_ModuleOps()->PitcherBoxShow();
  EXPECT_STREQ(HUD_LabelText(g_HudPitcherBox.pitches), "31");
  EXPECT_STREQ(HUD_LabelText(g_HudPitcherBox.kTitle), "K");
  EXPECT_STREQ(HUD_LabelText(g_HudPitcherBox.k), "4");
}

TEST_F(HudPlayers, DueUpBetweenPitchesStartsAfterTheManAtThePlateAndWraps) {
  // Battingslot counts from 0. While the visitors bat, the list starts one after the slot: 8 wraps
  // to index 0, and 3 gives index 4, "5  F5 Etxe". When the home side has been batting, the
  // visitors' slot 6 is itself the first man, index 6, and the home slot 4 must play no part.
  struct Case {
    int playState, battingSide, homeSlot, visitorsSlot;
    const char* first;
    const char* third;
  } const cases[] = {
      {PS_MENUS, 1, 0, 8, "1  F1 Abe", "3  F3 Cruz"},            // after the ninth comes the first
      {PS_MENUS, 1, 0, 3, "5  F5 Etxe", "7  F7 Gries"},
      {PS_PRE_AT_BAT, 0, 4, 6, "7  F7 Gries", "9  F9 Ivers"},   // the visitors lead off next
  };
  HudSet_CreateAll();
  for (const Case& c : cases) {
    g_Game->playState = c.playState;
    g_Game->battingSide = c.battingSide;
    g_Game->teams[0].battingSlot = c.homeSlot;
    g_Game->teams[1].battingSlot = c.visitorsSlot;
    Hud_ModuleOps()->DueUpShow(1);
    EXPECT_STREQ(HUD_LabelText(g_HudDueUp.title), "DUE UP");
    EXPECT_STREQ(HUD_LabelText(g_HudDueUp.lines[0]), c.first) << c.visitorsSlot;
    EXPECT_STREQ(HUD_LabelText(g_HudDueUp.lines[2]), c.third) << c.visitorsSlot;
    // Hiding between cases makes the next DueUpShow start from a hidden box. The wanted flag drops
    // within the call, without waiting for an update.
    Hud_ModuleOps()->DueUpHide();
    EXPECT_EQ(g_HudDueUp.wanted, 0);
  }
}

TEST_F(HudPlayers, ThePitcherPanelLightsThePitchesHeThrows) {
  HudSet_CreateAll();
  HudBullpen_Show(HUD_EFFECT_QUICK);
  const HudBullpen& b = g_HudBullpen;
  EXPECT_STREQ(HUD_LabelText(b.name), "Mo Lindqvist");
  for (int d = 0; d < HUD_ARROWS; ++d) {
    // Green is expected for codes 2 and 4, the curve and the changeup of his three pitches. The
    // condition leaves out the fastball, code 1, so an arrow standing for it would have to stay
    // yellow.
    const int has = Hud_DirectionPitch(d) == 4 || Hud_DirectionPitch(d) == 2;
    // The two arrows of a direction are exclusive: one is visible exactly when the other is not.
    EXPECT_EQ(Visible(b.green[d]), has) << d;
    EXPECT_EQ(Visible(b.yellow[d]), !has) << d;
  }
  // Up-right is the knuckleball: he has none, so it is dark; the curve is lit.
  EXPECT_EQ(Hud_DirectionPitch(1), 5);
  // Labels are indexed by pitch code less one, so the knuckleball, 5, is pitches[4] and the curve,
  // 2, is pitches[1]. The red component tells dark, 0.3, from lit, 0.9.
  EXPECT_NEAR(TextColour(b.pitches[4])[0], 0.3f, 1e-4);
  EXPECT_NEAR(TextColour(b.pitches[1])[0], 0.9f, 1e-4);
  EXPECT_STREQ(HUD_LabelText(b.pitches[4]), "Knuckle");
  // Moves past the fade in before rendering; the fade reaches its end in HUD_FadeUpdate, not when
  // the clock is moved.
  Clock_AdvanceMs(2000);
  HUD_FadeUpdate();
  Render();
  Keep("hud_bullpen.bmp");
}

TEST_F(HudPlayers, EnergyUsedGrowsWithTheLoadUpToItsShareThenFatigueAddsTheRest) {
  // The load fills at most 0.4: 70 of 140 gives 0.2, and 300 pitches still give 0.4. Ten pitches
  // alone would give about 0.03, so in the fifth row the 35 outs raise the load to 119 of 140, or
  // 0.34. Fatigue fills the other 0.6: 0.05 takes half of it, and 0.5 fills it without passing
  // 1.0.
  struct Case {
    int pitches;
    float outs, fatigue, used;
  } const cases[] = {
      {0, 0, 0.0f, 0.0f},     {70, 0, 0.0f, 0.2f},   {140, 0, 0.0f, 0.4f}, {300, 0, 0.0f, 0.4f},
      {10, 35, 0.0f, 0.34f},   {0, 0, 0.05f, 0.3f},   {140, 0, 0.5f, 1.0f},
  };
  pitcher_->stamina = 10.0f;  // capacity 140
  for (const Case& c : cases) {
    // Each case starts with an empty store, so the 35 outs of the fifth row cannot carry into the
    // ones after it.
    StatsDB_FreeAll();
    BookPitching(PITCHER_ID, 1, STATS_YEAR_GAME, Pitching({{PIT_OUTS, c.outs}}));
    pitcher_->pitchCount = static_cast<int16_t>(c.pitches);
    pitcher_->fatigue = c.fatigue;
    EXPECT_NEAR(Hud_EnergyUsed(pitcher_), c.used, 1e-3) << c.pitches << " " << c.outs << " " << c.fatigue;
  }
}

TEST_F(HudPlayers, TheRunnersBoxNamesTheRunnersAndTheirSteals) {
  SeasonGame(2001);
  // Takes the fifth man of the lineup, Etxe, and gives him an id of his own, so he must be booked
  // under 503 from here on.
  PlayerRecord* runner = &g_Game->teams[1].roster[4];
  runner->playerId = RUNNER_ID;
  // 11 steals in the season's left split and 1 today in the right split show as 12, so the box
  // adds across both splits and the game. Nobody was caught today, and the 2 stay.
  BookBatting(RUNNER_ID, 0, 2001, Batting({{BAT_SB, 11}, {BAT_CS, 2}}));
  BookBatting(RUNNER_ID, 1, STATS_YEAR_GAME, Batting({{BAT_SB, 1}}));
  g_Game->runnerOn2 = runner;
  HudSet_CreateAll();
  HudRunners_Show(HUD_EFFECT_QUICK);
  const HudRunnersBox& b = g_HudRunners;
  EXPECT_STREQ(HUD_LabelText(b.title), "Current Baserunners");
  // Rows are bases, with first base in row 0. An empty base is still named, but its steal count
  // stays blank instead of showing 0.
  EXPECT_STREQ(HUD_LabelText(b.cells[0][1]), "Unoccupied");
  EXPECT_STREQ(HUD_LabelText(b.cells[0][3]), "");
  EXPECT_STREQ(HUD_LabelText(b.cells[1][0]), "2B:");
  EXPECT_STREQ(HUD_LabelText(b.cells[1][1]), "Etxe");
  EXPECT_STREQ(HUD_LabelText(b.cells[1][3]), "12");
  EXPECT_STREQ(HUD_LabelText(b.cells[1][4]), "2");
  EXPECT_EQ(std::strncmp(HUD_LabelText(b.cells[1][2]), "    ", 4), 0);
  Clock_AdvanceMs(2000);
  HUD_FadeUpdate();
  Render();
  Keep("hud_runners.bmp");
  Hud_ModuleOps()->RunnersBoxHide();
  // The flag falls as soon as the hide is asked for; the test does not wait for a fade out.
  EXPECT_EQ(b.wanted, 0);
}

TEST_F(HudPlayers, TheCaptionBoxFitsItsText) {
  HudSet_CreateAll();
  // The period and split are set before the show, as the caption's text is made from them.
  g_HudStats.period = HUD_PERIOD_SEASON;
  g_HudStats.split = HUD_SPLIT_VS_LEFT;
  Hud_ModuleOps()->PlayerStatsShow();
  Clock_AdvanceMs(2000);  // past the fade in
  HUD_FadeUpdate();
  EXPECT_STREQ(HUD_LabelText(g_HudCaption.label), "Season Stats - Vs. Lefty");
  int32_t w = 0;
  // The box is sized from the text, so the test measures the label instead of fixing a width that
  // would depend on the font.
  HUD_LabelGetWidth(g_HudCaption.label, &w);
  ASSERT_GT(w, 0);
  Render();
  Keep("hud_caption.bmp");
  // Yellow glyphs, at the group's 0.8 over the black box, inside the
  // centred box and none left of it.
  const uint32_t shownYellow = 0xC4A300;
  // The width is rounded up to an even number and gets 4 pixels on each side. A text of 101 gives
  // 102 + 8 = 110, so the box starts at (640 - 110) / 2 = 265 and the text at 269.
  const int box = (w + 1) / 2 * 2 + 8, x = (640 - box) / 2;
  EXPECT_GT(CountNear(x + 4, 480 - 25, w, 14, shownYellow, 40), 20);
  EXPECT_EQ(CountNear(0, 480 - 25, x, 14, shownYellow, 40), 0);
}

TEST_F(HudPlayers, TheDistanceBoxHasTheHomeRunNumberOnlyInLeaguePlay) {
  // The root of 300² + 300² is 424.26. Taking in the height of 20 would give 424.73.
  g_Ball.position = Vec3{300.0f, 20.0f, 300.0f};  // 424 ft from the plate on the ground
  HudSet_CreateAll();
  Hud_ModuleOps()->ShowHomeRunDistance();
  const HudDistanceBox& d = g_HudDistance;
  EXPECT_STREQ(HUD_LabelText(d.lines[0]), "F1 Abe");
  EXPECT_STREQ(HUD_LabelText(d.lines[1]), "");
  EXPECT_STREQ(HUD_LabelText(d.lines[2]), "424 Feet");
  // Without the home run number the box is 60 high; the extra line below makes it 80.
  EXPECT_EQ(d.height, 60);
  EXPECT_EQ(d.width, 120) << "a short name keeps the least width";
  Hud_ModuleOps()->DistanceBoxHide();
  EXPECT_STREQ(HUD_LabelText(d.lines[2]), "");
  SeasonGame(2001);
  BookBatting(BATTER_ID, 1, 2001, Batting({{BAT_HR, 12}}));
  // 12 booked for the season and 1 earlier today make 13. The ball just hit is not booked yet, so
  // the box counts it as well and shows 14.
  BookBatting(BATTER_ID, 1, STATS_YEAR_GAME, Batting({{BAT_HR, 1}}));
  Hud_ModuleOps()->ShowHomeRunDistance();
  EXPECT_STREQ(HUD_LabelText(d.lines[1]), "Home Run #14");
  EXPECT_EQ(d.height, 80);
  // The derby has the box too, without the season's count.
  g_Game->gameType = 1;
  HudSet_CreateAll();
  Hud_ModuleOps()->ShowHomeRunDistance();
  EXPECT_STREQ(HUD_LabelText(d.lines[1]), "");
  EXPECT_STREQ(HUD_LabelText(d.lines[2]), "424 Feet");
  EXPECT_EQ(d.height, 60);
}

TEST_F(HudPlayers, TheCardsAreDrawnWhereTheyArePlaced) {
  SeasonGame(2001);
  BookPitching(PITCHER_ID, 1, 2001, Pitching({{PIT_OUTS, 30}, {PIT_ER, 5}, {PIT_H, 10}}));
  BookBatting(BATTER_ID, 1, 2001, Batting({{BAT_AB, 40}, {BAT_H, 12}, {BAT_HR, 2}}));
  HudSet_CreateAll();
  Hud_ModuleOps()->BatterCardShow();
  Hud_ModuleOps()->PitcherCardShow();
  Clock_AdvanceMs(2000);  // past the fade in
  HUD_FadeUpdate();
  HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(g_HudPitcherCard.era), "4.50");
  EXPECT_STREQ(HUD_LabelText(g_HudBatterCard.avg), " .300");
  Render();
  Keep("hud_cards.bmp");
  // Both cards are 372 wide and centred, which puts their left edge at 134. The pitcher card
  // starts 32 from the top and the batter card 78 from the bottom, at 402.
  const int px = 320 - 186, py = 32, bx = 320 - 186, by = 480 - 78;
  // "ERA" in yellow and its value in grey on the pitcher card's top row.
  EXPECT_GT(CountNear(px + 240, py + 6, 26, 14, kYellow, 40), 10);
  EXPECT_GT(CountNear(px + 270, py + 6, 32, 14, kGrey, 40), 10);
  // "AVG" in yellow and the average in grey on the batter card.
  EXPECT_GT(CountNear(bx + 244, by + 6, 26, 14, kYellow, 40), 10);
  EXPECT_GT(CountNear(bx + 272, by + 6, 32, 14, kGrey, 40), 10);
  // Nothing yellow between the two cards.
  EXPECT_EQ(CountNear(bx, 200, 372, 60, kYellow, 40), 0);
}

}  // namespace

namespace {

// Adds nothing to the setup; it gives the debug labels a suite name of their own.
class HudDebugTest : public HudPlayers {};

TEST_F(HudDebugTest, TheDebugLabelsExistOnlyWithTheSwitchOfTheSideAtBat) {
  g_Tuning[0].debugText = 1;  // the home side's switch; the visitors bat
  g_Tuning[1].debugText = 0;
  HudSet_CreateAll();
  EXPECT_EQ(g_HudDebug.version, nullptr);
  // 40 updates would be enough for a rate, which takes 30, so a step count still at zero shows
  // that the counting is off and not merely unfinished.
  for (int i = 0; i < 40; ++i) HudSet_UpdateAll();  // no rate is measured
  EXPECT_EQ(g_HudDebug.steps, 0);
  g_Tuning[1].debugText = 1;
  // The set is built again after the switch changes, since the labels are made or left out at
  // creation.
  HudSet_CreateAll();
  ASSERT_NE(g_HudDebug.version, nullptr);
  EXPECT_STREQ(HUD_LabelText(g_HudDebug.version), "Version: 2.0.46 (Mar  3 1999 @ 00:47:02)");
  g_Game->playState = PS_SPECIAL;
  g_Game->specialKind = SK_PRE_GAME;
  HudSet_UpdateAll();
  EXPECT_STRNE(HUD_LabelText(g_HudDebug.version), "") << "kept through the pre-game";
  // Once play reaches the first pitch, a single update empties the version label, though the label
  // itself remains.
  g_Game->playState = PS_PRE_PITCH;
  HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(g_HudDebug.version), "");
  for (int i = 0; i < 27; ++i) HudSet_UpdateAll();  // 29 steps with the two above
  EXPECT_STREQ(HUD_LabelText(g_HudDebug.logicRate), "");
  HudSet_UpdateAll();  // the 30th step writes a rate
  // The rate depends on the clock, so the test asks for some text and not for a value.
  EXPECT_STRNE(HUD_LabelText(g_HudDebug.logicRate), "");
  // The tuning table is global and this fixture's SetUp and TearDown leave it alone, so the
  // switches are turned off here.
  g_Tuning[0].debugText = g_Tuning[1].debugText = 0;
}

}  // namespace


namespace {

// What an overlay drew: the bounding box of the pixels that differ from the
// clear colour.
struct Ink {
  // The start values are inside out: the first pixel replaces all four, and a box without pixels
  // has x1 at -1 and meets nothing. The edges are inclusive, so boxes ending and starting at
  // column 100 meet, while 100 and 101 do not.
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  bool Meets(const Ink& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

class HudLayout : public HudPlayers {
 protected:
  // Magenta is far from the yellow, grey and black of the overlays. A drawn pixel within the
  // tolerance of 8 would be taken for background.
  static constexpr uint32_t kClear = 0xFF00FF;
  // Pictures one overlay by itself and returns its bounds. The set is created afresh on each call,
  // so that the overlay of the call before is not in the picture.
  Ink Drawn(void (*show)()) {
    HudSet_CreateAll();
    show();
    Clock_AdvanceMs(2000);  // past any fade in
    HUD_FadeUpdate();
    HudSet_UpdateAll();
    Render(kClear);
    Ink ink;
    for (int y = 0; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (CountNear(x, y, 1, 1, kClear, 8) == 0)
          ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y), ink.x1 = std::max(ink.x1, x),
          ink.y1 = std::max(ink.y1, y);
    return ink;
  }
};

// Between pitches with the cards called up, the scoreboard corner, both
// small boxes, both cards and the statistics caption are up together: at
// 640 x 480 none of them covers another.
TEST_F(HudLayout, TheBetweenPitchOverlaysDoNotCoverEachOtherAt640x480) {
  struct Overlay {
    const char* name;
    void (*show)();
  };
  // The order matters: the corner checks at the end use these positions as indices. The lambdas
  // capture nothing, which lets them convert to plain function pointers.
  const Overlay overlays[] = {
      {"scoreboard", [] { Hud_ModuleOps()->RadarShow(); }},
      {"pitcher card", [] { Hud_ModuleOps()->PitcherCardShow(); }},
      {"batter card", [] { Hud_ModuleOps()->BatterCardShow(); }},
      {"caption", [] { Hud_ModuleOps()->PlayerStatsShow(); }},
      {"small batter box", [] { Hud_ModuleOps()->BatterBoxShow(); }},
      {"small pitcher box", [] { Hud_ModuleOps()->PitcherBoxShow(); }},
  };
  const int n = sizeof overlays / sizeof overlays[0];
  Ink ink[n];
  for (int i = 0; i < n; ++i) {
    ink[i] = Drawn(overlays[i].show);
    // An overlay that drew nothing would pass the overlap checks unnoticed, so the test stops
    // here.
    ASSERT_GE(ink[i].x1, 0) << overlays[i].name << " drew nothing";
  }
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      EXPECT_FALSE(ink[i].Meets(ink[j])) << overlays[i].name << " meets " << overlays[j].name;
  // And each stands in its corner or edge.
  EXPECT_GE(ink[0].x0, 640 - 116);
  EXPECT_LE(ink[1].y1, 480 / 3);
  EXPECT_GE(ink[2].y0, 480 - 78);
  EXPECT_LE(ink[5].x1, 640 / 4);
  EXPECT_GE(ink[4].x0, 640 - 136);
}

}  // namespace
