// The overlay set of a game on the software back-end: what the labels hold
// and where their glyphs land in the frame.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <string>

#include "core/file.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "engine/scene_handles.h"
#include "engine/api/scene_objects.h"
#include "engine/scene_tree.h"
#include "hud/api/hud.h"
#include "core/ball.h"
#include "core/pitch_bat.h"
#include "hud/hud_cards.h"
#include "hud/hud_pitcher.h"
#include "hud/hud_derby.h"
#include <cstring>
#include "hud/hud_label.h"
#include "hud/hud_module.h"
#include "hud/hud_notices.h"
#include "hud/hud_scoreboard.h"
#include "hud_fixture.h"
#include "league/club_names.h"

namespace {

constexpr uint32_t kYellow = 0xF5CC00, kGrey = 0xE6E6E6;

// The base fixture sets up what these tests share, such as g_Game and groups_; SetUp only lays a
// known game on top, which single tests then bend to their own case.
class HudOverlays : public HudTest {
 protected:
  // HudTest::SetUp has to run first, because the next lines already write through g_Game. The two
  // sides get different numbers, 4 runs against 2, so a label filled from the wrong team fails its
  // check.
  void SetUp() override {
    HudTest::SetUp();
    GameState* g = g_Game;
    g->gameType = 0;
    g->teams[0].teamIndex = 2;   // home
    g->teams[1].teamIndex = 19;  // visitors
    g->scheduledInnings = 9;
    g->inning = 3;
    // Side 1 is the visitors' index in teams, so with inning 3 the half label reads "TOP".
    g->battingSide = 1;
    g->balls = 2, g->strikes = 1, g->outs = 1;
    g->runs[0] = 4, g->runs[1] = 2;
    g->playState = PS_PRE_PITCH;
    g->park.windShown = 12;
    g->park.windDirection = 90.0f;
  }
  // Gives -1 when the handle leads to no node, so a check for 0 proves that the object exists and
  // is hidden, not merely that it is absent.
  int Visible(EngineHandle h) {
    ObjectNode* n = static_cast<ObjectNode*>(Handle_Get(h, HANDLE_KIND_NODE));
    return n != nullptr ? n->visible : -1;
  }
  // Saves the frame for a look when HUD_FRAME_DIR names a folder.
  void Keep(const char* name) {
    // Without the variable nothing is written, so an ordinary run leaves no pictures behind.
    const char* out = std::getenv("HUD_FRAME_DIR");
    if (out != nullptr) WriteFrame(std::string(out) + "/" + name);
  }
};

// Each team is shown by its own three letters, taken in order from its own
// name, and no two teams of the league share them.
TEST(TeamAbbreviations, AreUniqueAndSpelledFromTheClubsName) {
  std::set<std::string> seen;
  for (int team = 0; team < CLUB_NAME_COUNT; ++team) {
    const std::string abbrev = Hud_TeamAbbrev(team);
    ASSERT_EQ(abbrev.size(), 3u) << team;
    // insert().second is false when the set already holds the letters, which is how a second team
    // with the same abbreviation shows up.
    EXPECT_TRUE(seen.insert(abbrev).second) << abbrev << " twice";
    std::string name = g_ClubNameTable[team];
    // The position carries over from one letter to the next, which is what enforces the order. For
    // a name like "Harbor", "HRB" matches at 0, 2 and 3, while "HBA" fails, since no A follows the
    // b.
    size_t at = 0;
    for (char c : abbrev) {
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c))) << abbrev;
      while (at < name.size() && std::toupper(static_cast<unsigned char>(name[at])) != c) ++at;
      // A letter that is not found leaves the position at the end of the name. The step below then
      // moves it past the end, and the bound in the search loop keeps later letters from reading
      // outside the string.
      EXPECT_LT(at, name.size()) << abbrev << " is not spelled from " << name;
      ++at;
    }
  }
  // Both neighbours of the valid range are tried: the index before the first club and
  // CLUB_NAME_COUNT, the first one after the last. Each gives dashes.
  EXPECT_STREQ(Hud_TeamAbbrev(-1), "---");
  EXPECT_STREQ(Hud_TeamAbbrev(CLUB_NAME_COUNT), "---");
}

TEST_F(HudOverlays, TheScoreboardCornerShowsTheGameRecordInTextAndGlyphs) {
  HudSet_CreateAll();
  Hud_ModuleOps()->RadarShow();
  Hud_ModuleOps()->WindRadarShow();
  HudSet_UpdateAll();
  const HudScoreboard& s = g_HudScoreboard;
  EXPECT_STREQ(HUD_LabelText(s.count), "2-1");
  EXPECT_STREQ(HUD_LabelText(s.outs), "1 OUT");
  EXPECT_STREQ(HUD_LabelText(s.half), "TOP");
  EXPECT_STREQ(HUD_LabelText(s.inning), "3rd");
  EXPECT_STREQ(HUD_LabelText(s.visitorsRuns), "2");
  EXPECT_STREQ(HUD_LabelText(s.homeRuns), "4");
  // Compared through Hud_TeamAbbrev and not a literal, so the check follows the club's
  // abbreviation if that changes.
  EXPECT_STREQ(HUD_LabelText(s.homeName), Hud_TeamAbbrev(2));
  Render();
  Keep("hud_scoreboard.bmp");
  // The corner starts at x 524, y 8, which puts the count's rectangle at 542, 78. The empty area
  // checked further down ends at x 300, well left of it.
  const int rx = 640 - 116, ry = 8;
  // Yellow glyphs of the count where it is drawn, grey ones of the outs,
  // and none of either colour left of the corner.
  EXPECT_GT(CountNear(rx + 18, ry + 70, 24, 14, kYellow, 40), 10);
  EXPECT_GT(CountNear(rx + 45, ry + 70, 40, 14, kGrey, 40), 10);
  EXPECT_EQ(CountNear(0, 0, 300, 120, kYellow, 40), 0);
  // Only the game record changes here; the next update has to carry it into the label.
  g_Game->balls = 3;
  HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(s.count), "3-1");
}

TEST_F(HudOverlays, TheCountEmptiesOnceTheBallIsHitAndAtTheBreaks) {
  HudSet_CreateAll();
  g_Game->playState = PS_SPECIAL;
  g_Game->specialKind = SK_HALF_INNING_OVER;
  HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(g_HudScoreboard.count), "");
  EXPECT_STREQ(HUD_LabelText(g_HudScoreboard.outs), "");
  // The label is hidden as well as emptied, and 0 rather than -1 shows that its object is still
  // there.
  EXPECT_EQ(Visible(g_HudScoreboard.count->object), 0);
}

TEST_F(HudOverlays, TheLineScoreFillsAtABreakAndMarksAnUnplayedBottomNinth) {
  GameState* g = g_Game;
  // The innings add up to the totals set below: 2 + 1 = 3 for the visitors and 1 + 3 + 1 = 5 for
  // the home side. The home list has eight entries because its ninth is never played.
  const int visitors[9] = {0, 2, 0, 0, 1, 0, 0, 0, 0}, home[8] = {1, 0, 0, 3, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) g->teams[1].runsByInning[i] = visitors[i];
  for (int i = 0; i < 8; ++i) g->teams[0].runsByInning[i] = home[i];
  g->teams[1].lineRuns = 3, g->teams[0].lineRuns = 5;
  g->teams[1].lineHits = 7, g->teams[0].lineHits = 9;
  g->teams[0].lineErrors = 1;
  g->runs[1] = 3, g->runs[0] = 5;
  g->inning = 9;
  // The game ends with the visitors still the batting side in the ninth and the home team ahead 5
  // to 3, which is the case that puts an "X" in home[8].
  g->battingSide = 1;
  g->playState = PS_SPECIAL;
  g->specialKind = SK_GAME_OVER;
  HudSet_CreateAll();
  Hud_ModuleOps()->LineScoreShow();
  // Columns 0 to 8 hold the innings, 9 is kept for extra innings, and 10, 11 and 12 hold runs,
  // hits and errors.
  const HudLineScore& l = g_HudLineScore;
  EXPECT_STREQ(HUD_LabelText(l.headers[0]), "1");
  EXPECT_STREQ(HUD_LabelText(l.visitors[1]), "2");
  EXPECT_STREQ(HUD_LabelText(l.home[3]), "3");
  EXPECT_STREQ(HUD_LabelText(l.home[8]), "X");
  EXPECT_STREQ(HUD_LabelText(l.headers[9]), "");
  EXPECT_STREQ(HUD_LabelText(l.headers[10]), "R");
  EXPECT_STREQ(HUD_LabelText(l.visitors[10]), "3");
  EXPECT_STREQ(HUD_LabelText(l.home[11]), "9");
  EXPECT_STREQ(HUD_LabelText(l.home[12]), "1");
  Render();
  Keep("hud_line_score.bmp");
  // The cell offsets used below fit 20 + 20 * column: column 3, the 4th inning, starts at 80 and
  // column 10, the runs, at 220.
  const int lx = 320 - 140, ly = 56;
  // The home runs of the 4th inning in yellow in their cell, the "R" header in grey.
  EXPECT_GT(CountNear(lx + 80 + 6, ly + 44, 12, 14, kYellow, 40), 5);
  EXPECT_GT(CountNear(lx + 220 + 6, ly + 4, 12, 14, kGrey, 40), 5);
  // Top of the 10th: the extra column and an empty home cell.
  g->inning = 10;
  g->teams[1].runsByInning[9] = 2;
  HudSet_UpdateAll();
  // As a header "X" marks the extra-inning column; in a home cell, as above, it marks a half that
  // was not played. The home cell stays empty here because the visitors are still batting.
  EXPECT_STREQ(HUD_LabelText(l.headers[9]), "X");
  EXPECT_STREQ(HUD_LabelText(l.visitors[9]), "2");
  EXPECT_STREQ(HUD_LabelText(l.home[9]), "");
  // In play the line score holds nothing.
  g->playState = PS_PITCH;
  HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(l.headers[0]), "");
  EXPECT_EQ(Visible(l.boxes[0]), 0);
}

TEST_F(HudOverlays, WindZeroHidesDialArrowAndText) {
  HudSet_CreateAll();
  Hud_ModuleOps()->WindRadarShow();
  // The text is checked straight after the show call, with no HudSet_UpdateAll in between.
  EXPECT_STREQ(HUD_LabelText(g_HudWind.speed), "12");
  EXPECT_STREQ(HUD_LabelText(g_HudWind.unit), "MPH");
  EXPECT_EQ(Visible(g_HudWind.dial), 1);
  g_Game->park.windShown = 0;
  HudSet_UpdateAll();
  EXPECT_EQ(Visible(g_HudWind.dial), 0);
  EXPECT_EQ(Visible(g_HudWind.arrow), 0);
  EXPECT_EQ(Visible(g_HudWind.speed->object), 0);
  EXPECT_EQ(Visible(g_HudWind.unit->object), 0);
}

TEST_F(HudOverlays, ACallIsCentredAndBlankedAfterItsTime) {
  HudSet_CreateAll();
  Hud_ModuleOps()->CallTextShow(CALL_STRIKEOUT, 1.0f);
  EXPECT_STREQ(HUD_LabelText(g_HudCall.label), "STRIKEOUT");
  int32_t w = 0;
  HUD_LabelGetWidth(g_HudCall.label, &w);
  Vec3 at{};
  OBJ_GetPosition(g_HudCall.label->object, &at);
  // The width is halved as an integer, so an odd width such as 101 gives 320 - 50 = 270. The
  // expected value has to round the same way.
  EXPECT_FLOAT_EQ(at.x, float(320 - w / 2));
  EXPECT_FLOAT_EQ(at.y, 240 + 34);
  // One second lasts about thirty updates. The call must survive the 30th and be gone by the 32nd,
  // which leaves open which of the last two steps clears it.
  for (int step = 0; step < 30; ++step) HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(g_HudCall.label), "STRIKEOUT");
  for (int step = 0; step < 2; ++step) HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(g_HudCall.label), "");
}

TEST_F(HudOverlays, AReplayShowsItsSpriteHidesTheRadarAndClearsTheCall) {
  HudSet_CreateAll();
  Hud_ModuleOps()->RadarShow();
  // With 3.5 seconds to run, the call cannot expire in the single update below, so its empty text
  // can only come from the replay.
  Hud_ModuleOps()->CallTextShow(CALL_HOME_RUN, 3.5f);
  ASSERT_NE(HudSet_ReplaySprite(), ENGINE_HANDLE_NONE);
  EXPECT_EQ(Visible(HudSet_ReplaySprite()), 0);
  g_Game->replayPlaying = 1;
  HudSet_UpdateAll();
  EXPECT_EQ(Visible(HudSet_ReplaySprite()), 1);
  EXPECT_EQ(Visible(groups_.group[HUDG_RADAR]), 0);
  EXPECT_STREQ(HUD_LabelText(g_HudCall.label), "");
  Render();
  // The badge covers its corner: little of the background shows there.
  EXPECT_LT(CountNear(24, 480 - 56, 40, 16, 0x203040, 8), 40);
  g_Game->replayPlaying = 0;
  HudSet_UpdateAll();
  EXPECT_EQ(Visible(HudSet_ReplaySprite()), 0);
}

TEST_F(HudOverlays, TheDerbyGetsItsBoardAndNoScoreboard) {
  // The game type has to be set before HudSet_CreateAll, which makes the derby board in place of
  // the scoreboard for it.
  g_Game->gameType = 1;
  g_Game->derbyPitchesPerContestant = 10;
  // A score with a zero right after the comma checks that the last group keeps its three digits:
  // "12,005", not "12,5".
  g_Game->derbyContestants[0].score = 12005;
  g_Game->derbyContestants[0].homeRuns = 3;
  g_Game->derbyTopThree[0] = 431;
  HudSet_CreateAll();
  // Null label pointers show that the scoreboard and line score were not made at all, as opposed
  // to made and hidden.
  EXPECT_EQ(g_HudScoreboard.count, nullptr);
  EXPECT_EQ(g_HudLineScore.headers[0], nullptr);
  Hud_ModuleOps()->RadarShow();  // nothing to show
  Hud_ModuleOps()->DerbyBoardShow();
  HudSet_UpdateAll();
  const HudDerbyBoard& d = g_HudDerby;
  EXPECT_STREQ(HUD_LabelText(d.score), "SCORE 12,005");
  EXPECT_STREQ(HUD_LabelText(d.pitches), "PITCHES  1 of 10");
  EXPECT_STREQ(HUD_LabelText(d.homeRuns), "HOME RUNS  3");
  EXPECT_STREQ(HUD_LabelText(d.player), "PLAYER 1");
  EXPECT_STREQ(HUD_LabelText(d.best[0]), "431 feet");
  EXPECT_STREQ(HUD_LabelText(d.distance), "");  // no home run yet: no value, no bar
  EXPECT_EQ(Visible(d.bars[1]), 0);
  // The two right-hand bars under the player and the score.
  for (int i : {8, 9}) {
    // Stops the test before a position is read from a bar that does not exist. Bar 8 is expected
    // at y 426 and bar 9 at y 449, both at x 524.
    ASSERT_NE(d.bars[i], ENGINE_HANDLE_NONE) << i;
    EXPECT_EQ(Visible(d.bars[i]), 1) << i;
    Vec3 at{};
    OBJ_GetPosition(d.bars[i], &at);
    EXPECT_FLOAT_EQ(at.x, 640.0f - 116.0f) << i;
    EXPECT_FLOAT_EQ(at.y, 480.0f - (i == 8 ? 54.0f : 31.0f)) << i;
  }
  Render();
  Keep("hud_derby.bmp");
}

TEST_F(HudOverlays, TheMessageBoxCentresItsLinesAndHidesAnEmptyOne) {
  HudSet_CreateAll();
  EXPECT_EQ(Visible(groups_.group[HUDG_MESSAGE_BOX]), 0);
  Hud_ModuleOps()->MessageShow(0, 1, "INJURY", "Smith leaves the game", "", "Jones replaces him");
  const HudMessageBox& m = g_HudMessageBox;
  EXPECT_EQ(Visible(groups_.group[HUDG_MESSAGE_BOX]), 1);
  // The empty text is the second of the three lines after the title. The third is checked below at
  // its own offset, 36 + 32 = 68 under m.my, so an empty line above it does not pull it up.
  EXPECT_EQ(Visible(m.lines[1]->object), 0);
  int32_t w = 0;
  HUD_LabelGetWidth(m.lines[2], &w);
  Vec3 at{};
  OBJ_GetPosition(m.lines[2]->object, &at);
  EXPECT_FLOAT_EQ(at.x, float(m.mx + 93 - w / 2));
  EXPECT_FLOAT_EQ(at.y, float(m.my + 36 + 32));
  // A text longer than the label is cut, never written past it.
  const std::string longText(200, 'W');
  Hud_ModuleOps()->MessageShow(0, 0, longText.c_str(), "", "", "");
  // One character of the label's room goes to the terminating zero, so 200 letters are cut to
  // HUD_MESSAGE_LABEL_CHARS - 1.
  EXPECT_EQ(std::string(HUD_LabelText(m.title)).size(), size_t{HUD_MESSAGE_LABEL_CHARS - 1});
  Render();
  Keep("hud_message.bmp");
}

TEST_F(HudOverlays, MissingArtLeavesItsPieceOutAndTheRestWorks) {
  FILE_ClearSearchDirs();  // the stand-ins alone, two of them gone
  // With other search directories still set, the two pictures removed below might be found
  // elsewhere and nothing would be missing.
  FILE_AddSearchDir(dir_.path().c_str());
  std::remove((dir_ / "radarbase.bmp").c_str());
  std::remove((dir_ / "runnerblip.bmp").c_str());
  // Starts the count afresh, so that pictures missed earlier do not satisfy the check below. All
  // of this comes before HudSet_CreateAll, which is where the art is looked for.
  HudArt_ResetMissing();
  HudSet_CreateAll();
  EXPECT_GE(HudArt_MissingCount(), 1);
  EXPECT_EQ(g_HudScoreboard.base, ENGINE_HANDLE_NONE);
  HudSet_UpdateAll();  // the radar's labels were not made: nothing to fill, nothing breaks
  EXPECT_STREQ(HUD_LabelText(g_HudScoreboard.count), "2-1");
}

}  // namespace

namespace {


// Adds a batter and a pitcher to the game of HudOverlays, for the cards that read player records
// through the team pointers.
class HudCards : public HudOverlays {
 protected:
  void SetUp() override {
    HudOverlays::SetUp();
    GameState* g = g_Game;
    TeamGame* visitors = &g->teams[1];
    PlayerRecord* batter = &visitors->roster[0];
    std::strcpy(batter->firstName, "Ray");
    std::strcpy(batter->lastName, "Okafor");
    batter->teamIndex = 19;
    batter->position = 8;
    batter->bats = 2;
    // Slots count from 0 and the card from 1, so slot 3 shows as "4". Position 8 shows as "CF".
    visitors->lineup[3] = LineupEntry{batter, 8};
    visitors->battingSlot = 3;
    PlayerRecord* pitcher = &g->teams[0].roster[1];
    std::strcpy(pitcher->lastName, "Lindqvist");
    pitcher->pitchCount = 47;
    g->teams[0].currentPitcher = pitcher;
    g->battingTeam = visitors;
    g->fieldingTeam = &g->teams[0];
    // The ball is a global, so it is cleared here to keep one test's phase out of the next.
    g_Ball = BallState{};
  }
};

TEST_F(HudCards, TheBatterCardNamesTheBatterAtThePlate) {
  HudSet_CreateAll();
  Hud_ModuleOps()->BatterCardShow();
  EXPECT_STREQ(HUD_LabelText(g_HudBatterCard.name), "4 Ray Okafor - CF");
  EXPECT_STREQ(HUD_LabelText(g_HudBatterCard.bats), "S");
  // Only the lineup entry changes; the roster record still says position 8. That mismatch is what
  // turns the card's position into "PH".
  g_Game->teams[1].lineup[3].position = 1;  // in the pitcher's slot, not a pitcher
  HudSet_UpdateAll();
  EXPECT_STREQ(HUD_LabelText(g_HudBatterCard.name), "4 Ray Okafor - PH");
}

TEST_F(HudCards, ThePitchSpeedShowsFromTheTwentiethFillAfterThePitchEndsUntilTheDisplayRunsOut) {
  HudSet_CreateAll();
  Hud_ModuleOps()->PitcherBoxShow();
  const HudPitcherBox& b = g_HudPitcherBox;
  EXPECT_STREQ(HUD_LabelText(b.name), "Lindqvist");
  EXPECT_STREQ(HUD_LabelText(b.pitches), "47");
  g_Game->playState = PS_PITCH;
  g_Ball.phase = BALL_PITCHED;
  // The speed is held in feet per second: 132 * 3600 / 5280 = 90 miles per hour.
  g_PitchSeq.pitchSpeed = 132.0f;
  Hud_ModuleOps()->PitcherBoxFill();
  EXPECT_STREQ(HUD_LabelText(b.speed), "");
  g_Ball.phase = BALL_HELD;  // caught
  // The fills are counted from the end of the pitch, so nineteen of them must still show nothing
  // and the twentieth brings up the speed.
  for (int i = 0; i < 19; ++i) Hud_ModuleOps()->PitcherBoxFill();
  EXPECT_STREQ(HUD_LabelText(b.speed), "");
  Hud_ModuleOps()->PitcherBoxFill();
  EXPECT_STREQ(HUD_LabelText(b.speed), "  90 MPH");
  // The speed and the pitch count are not shown together: one empties while the other is up.
  EXPECT_STREQ(HUD_LabelText(b.pitches), "");
  // 20 + 139 = 159 fills since the catch. The 160th clears the speed and brings the pitch count
  // back, so the speed stays up for fills 20 to 159.
  for (int i = 0; i < 139; ++i) Hud_ModuleOps()->PitcherBoxFill();  // to the 159th
  EXPECT_STREQ(HUD_LabelText(b.speed), "  90 MPH");
  Hud_ModuleOps()->PitcherBoxFill();
  EXPECT_STREQ(HUD_LabelText(b.speed), "");
  EXPECT_STREQ(HUD_LabelText(b.pitches), "47");
}

}  // namespace
