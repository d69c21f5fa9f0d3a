/*
 * Starts games on a hand-filled record and checks what is reset, drawn and queued for ordinary,
 * simulated, network and derby games. The fixture builds two sides inside g_Game and fixes the
 * seed of the game's random stream, so a draw can be repeated. Some cases call the score reset or
 * the draw of conditions directly; others go through Game_Start, which also loads the difficulty
 * and sets up the flow. Tests fill fields with leftovers from an imagined earlier game, so that a
 * value left alone differs from a reset one. A last test, outside the fixture, checks the limits
 * on tuning values.
 */
#include "core/game_reset.h"
#include "core/game_start.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

#include "ai/defense.h"
#include "ai/manager.h"
#include "core/actor.h"
#include "core/derby.h"
#include "core/file.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/random.h"
#include "core/timer.h"
#include "core/tuning.h"
#include "core/umpire.h"
#include "hud/api/hud.h"
#include "core/input.h"
#include "platform/clock.h"

namespace {

// A hand-made side: roster copies with ids base..base+24; without the DH the
// pitcher (copy 0) bats ninth, with it copy 9 is the designated hitter.
void MakeTeam(TeamGame* t, int base, bool dh) {
  // The line-up and pitcher pointers set below point into this side's own roster, so a side has to
  // be filled in place. A copied TeamGame would still refer to the roster it was copied from.
  std::memset(t, 0, sizeof *t);
  t->teamIndex = base / 100;
  for (int r = 0; r < TEAM_ROSTER; ++r) {
    t->roster[r].playerId = static_cast<int16_t>(base + r);
    // 55 and 7 are leftovers that the score reset has to replace.
    t->roster[r].battingOrderKey = 55.0f;
    t->roster[r].substitutionOrder = 7;
  }
  for (int slot = 0; slot < 8; ++slot) {
    // Copy r therefore plays position r + 1: copy 6 sits in slot 5 at position 7, left field.
    t->lineup[slot].player = &t->roster[slot + 1];
    t->lineup[slot].position = slot + 2;  // c .. rf
  }
  t->lineup[8].player = dh ? &t->roster[9] : &t->roster[0];
  t->lineup[8].position = dh ? POS_DH : POS_P;
  t->currentPitcher = &t->roster[0];
  // Differs from currentPitcher on purpose, so that the score reset can be seen to bring the two
  // together.
  t->startingPitcher = &t->roster[12];
  // Zero is a valid device and pad number, so the cleared record needs an explicit -1 for none.
  t->inputDevice = -1;
  t->padIndex = -1;
}

class GameStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_UseManual(1000);
    Timer_InitAll();
    FILE_ClearSearchDirs();  // no "tune.txt": the difficulty defaults
    // A failed ASSERT leaves SetUp at once and the test body is not run, so nothing below works on
    // a null g_Game.
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    // Has to come before MakeTeam, whose sides live inside this record.
    std::memset(g_Game, 0, sizeof *g_Game);
    GameReset_All();
    MakeTeam(&g_Game->teams[0], 100, false);
    MakeTeam(&g_Game->teams[1], 200, false);
    g_Game->scheduledInnings = 9;
    g_Game->dhOption = 3;  // no DH
    Random_SetSeed(RANDOM_GAME, 12345);
    Input_Reset();
  }
  void TearDown() override {
    // One test has already freed the record by the time this runs, so a second call must be
    // harmless.
    Game_FreeRecord();
    GameReset_All();
    Timer_ClearAll();
    Clock_UseReal();
  }
  // Returning a std::string makes EXPECT_EQ compare the text rather than two pointers.
  static std::string Note(int side, int r) { return g_Conditions.positionNotes[side][r]; }
};

TEST_F(GameStartTest, ResetScoreClearsTheScoreAndNumbersTheBattingOrder) {
  GameState* g = g_Game;
  // Side 0 is the opposite of what an ordinary game starts with, so the change to side 1 shows.
  g->battingSide = 0;
  g->inning = 7;
  g->outs = 2;
  g->balls = 3;
  g->strikes = 1;
  g->runs[0] = 4;
  g->runs[1] = 6;
  for (TeamGame& t : g->teams) {
    t.lineRuns = t.lineHits = t.lineErrors = t.leftOnBase = 3;
    for (int32_t& r : t.runsByInning) r = 1;
    t.substitutionCount = 5;
  }
  Game_ResetScore();
  EXPECT_EQ(g->battingSide, 1);
  EXPECT_EQ(g->inning, 1);
  EXPECT_EQ(g->outs + g->balls + g->strikes + g->runs[0] + g->runs[1], 0);
  EXPECT_EQ(g->battingTeam, &g->teams[1]);
  EXPECT_EQ(g->fieldingTeam, &g->teams[0]);
  for (TeamGame& t : g->teams) {
    EXPECT_EQ(t.lineRuns + t.lineHits + t.lineErrors + t.leftOnBase, 0);
    for (int32_t r : t.runsByInning) EXPECT_EQ(r, 0);
    EXPECT_EQ(t.substitutionCount, 0);
    EXPECT_EQ(t.startingPitcher, t.currentPitcher);
    // The keys run from 1.0 to 9.0 in batting order; here the pitcher, copy 0, bats ninth and gets
    // 9.0.
    for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(t.lineup[slot].player->battingOrderKey, slot + 1.0f);
    for (int r = 10; r < TEAM_ROSTER; ++r) EXPECT_EQ(t.roster[r].battingOrderKey, 0.0f) << r;
    for (const PlayerRecord& p : t.roster) EXPECT_EQ(p.substitutionOrder, 0);
  }
}

TEST_F(GameStartTest, DerbyStartsWithTheHomeTeamBatting) {
  g_Game->gameType = 1;
  Game_ResetScore();
  EXPECT_EQ(g_Game->battingSide, 0);
  EXPECT_EQ(g_Game->battingTeam, &g_Game->teams[0]);
  EXPECT_EQ(g_Game->fieldingTeam, &g_Game->teams[1]);
}

TEST_F(GameStartTest, LineupEntryOutsideTheRosterIsLeftAlone) {
  // This player belongs to neither roster, so no roster index can be worked out for him and the
  // reset must not write to him.
  PlayerRecord stray{};
  stray.battingOrderKey = 9.5f;
  g_Game->teams[0].lineup[3].player = &stray;
  g_Game->teams[0].lineup[4].player = nullptr;
  Game_ResetScore();
  Game_DrawConditions(1, g_Game);
  EXPECT_EQ(stray.battingOrderKey, 9.5f);
  EXPECT_EQ(Note(0, 4), "");  // slot 3's roster copy plays nowhere now
  EXPECT_EQ(Note(0, 5), "");
  // Slot 5 comes after the two bad entries and still gets its note, so they are skipped without
  // ending the pass.
  EXPECT_EQ(Note(0, 6), " lf");
}

TEST_F(GameStartTest, ConditionsStayInRangeAndTheCrewIsDistinct) {
  for (int seed = 1; seed <= 3000; ++seed) {
    Random_SetSeed(RANDOM_GAME, seed * 7919);
    // The draws need no game record, so null is accepted here.
    Game_DrawConditions(0, nullptr);
    // A set drops duplicates, so four entries mean four different umpires. It is also sorted,
    // which makes its first and last elements the lowest and highest index.
    std::set<int> crew(g_Conditions.umpireCrew, g_Conditions.umpireCrew + GAME_UMPIRES);
    ASSERT_EQ(crew.size(), 4u) << seed;
    ASSERT_GE(*crew.begin(), 0);
    ASSERT_LE(*crew.rbegin(), 29);
    ASSERT_GE(g_Conditions.temperature, 68);
    ASSERT_LE(g_Conditions.temperature, 86);
    ASSERT_GE(g_Conditions.skyKind, 0);
    ASSERT_LE(g_Conditions.skyKind, 3);
    // The time varies by 6.65 percent either way, from about 2.016 to 2.304 minutes; the small
    // margin allows for float rounding.
    ASSERT_GE(g_Conditions.minutesPerPlateAppearance, 2.16f * (1.0f - 0.0665f) - 1e-5f);
    ASSERT_LE(g_Conditions.minutesPerPlateAppearance, 2.16f * (1.0f + 0.0665f) + 1e-5f);
    for (int u = 0; u < UMPIRE_COUNT; ++u) {
      ASSERT_GE(Umpire_GetLook(u), 1);
      ASSERT_LE(Umpire_GetLook(u), 3);
    }
  }
}

TEST_F(GameStartTest, ConditionsDrawInTheGameStreamOrder) {
  // Umpire by umpire: crew index (redrawn while taken), then in mode 0 his
  // look; then the time per plate appearance, the temperature and the sky.
  Random_SetSeed(RANDOM_GAME, 4242);
  int crew[4];
  int look[4];
  // A redraw uses up another random number, so the number of draws depends on the seed and the
  // loop has to follow the same rule as the code under test.
  for (int u = 0; u < 4; ++u) {
    bool taken;
    do {
      // The factor lies just under 30, so even a draw of 1.0 is cut to 29 and stays in range.
      crew[u] = static_cast<int>(Random_Uniform(RANDOM_GAME) * 29.99999);
      taken = false;
      for (int v = 0; v < u; ++v) taken = taken || crew[v] == crew[u];
    } while (taken);
    // The cast cuts toward zero: a draw of 0.5 gives -1.49999, then -1, and so look 2. The results
    // run from 1 to 3.
    look[u] = 1 - static_cast<int>(-2.99999 * Random_Uniform(RANDOM_GAME));
  }
  // Worked out in double and narrowed once at the end, because the result is compared exactly
  // below.
  float minutes = static_cast<float>(2.16 * (1 + Random_Uniform(RANDOM_GAME) * 0.133 - 0.0665));
  // A draw of 0.5 gives 68 + 9 = 77; the range is 68 to 86.
  int temperature = 68 - static_cast<int>(Random_Uniform(RANDOM_GAME) * -18.99999);
  int sky = static_cast<int>(Random_Uniform(RANDOM_GAME) * 3.99999);
  // Equal seeds at the end prove that the code under test drew neither more nor fewer numbers than
  // this replay.
  int32_t after = Random_GetSeed(RANDOM_GAME);

  Random_SetSeed(RANDOM_GAME, 4242);
  Game_DrawConditions(0, g_Game);
  for (int u = 0; u < 4; ++u) {
    EXPECT_EQ(g_Conditions.umpireCrew[u], crew[u]);
    EXPECT_EQ(Umpire_GetLook(u), look[u]);
  }
  EXPECT_EQ(g_Conditions.minutesPerPlateAppearance, minutes);
  EXPECT_EQ(g_Conditions.temperature, temperature);
  EXPECT_EQ(g_Conditions.skyKind, sky);
  EXPECT_EQ(Random_GetSeed(RANDOM_GAME), after);
}

TEST_F(GameStartTest, ModeOneLeavesTheUmpiresLooksAlone) {
  // Mode 0 would draw looks from 1 to 3; after fifty calls in mode 1 the 2s must still stand.
  for (int u = 0; u < UMPIRE_COUNT; ++u) Umpire_SetLook(u, 2);
  for (int seed = 1; seed <= 50; ++seed) {
    Random_SetSeed(RANDOM_GAME, seed);
    Game_DrawConditions(1, g_Game);
  }
  for (int u = 0; u < UMPIRE_COUNT; ++u) EXPECT_EQ(Umpire_GetLook(u), 2);
}

TEST_F(GameStartTest, PositionNotesOfTheStarters) {
  g_Conditions.batterLeftOnBase[0][3] = 4;
  std::strcpy(g_Conditions.positionNotes[1][20], " ph");  // from an earlier game
  Game_DrawConditions(0, g_Game);
  // Indexed by roster copy. Copy 9 has no note because without the DH it is not in the line-up.
  const char* expected[10] = {" p", " c", " 1b", " 2b", " 3b", " ss", " lf", " cf", " rf", ""};
  for (int side = 0; side < 2; ++side) {
    for (int r = 0; r < 10; ++r) EXPECT_EQ(Note(side, r), expected[r]) << side << " " << r;
  }
  EXPECT_EQ(Note(1, 20), "");
  EXPECT_EQ(g_Conditions.batterLeftOnBase[0][3], 0);
}

TEST_F(GameStartTest, DesignatedHitterGivesThePitcherHisNoteAnyway) {
  MakeTeam(&g_Game->teams[0], 100, true);
  MakeTeam(&g_Game->teams[1], 200, true);
  // Set by hand because Game_Start, which derives it from dhOption, is not called here.
  g_Game->dhRule = 1;
  Game_DrawConditions(0, g_Game);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(Note(side, 0), " p");
    EXPECT_EQ(Note(side, 9), " dh");
    EXPECT_EQ(Note(side, 1), " c");
  }
  // A pitcher who also bats (no DH line-up but the rule on) gets both.
  MakeTeam(&g_Game->teams[0], 100, false);
  Game_DrawConditions(0, g_Game);
  // One "p" comes from the ninth line-up slot and one from the DH rule. The " p" of the previous
  // draw is gone, so notes are rebuilt rather than extended.
  EXPECT_EQ(Note(0, 0), " p-p");
}

TEST_F(GameStartTest, AppendedNotesStopAtTwentyNineCharacters) {
  char note[GAME_NOTE_CHARS] = {};
  // The first entry is led by a space and later ones by a dash.
  Game_AppendPositionNote(note, "ss");
  Game_AppendPositionNote(note, "2b");
  EXPECT_STREQ(note, " ss-2b");
  // 27 characters take "-p"; 28 do not.
  std::memset(note, 'x', 27);
  note[27] = '\0';
  Game_AppendPositionNote(note, "p");
  EXPECT_EQ(std::strlen(note), 29u);
  EXPECT_EQ(note[27], '-');
  // The note now has 29 characters, so a further "-p" is dropped whole, not cut short.
  Game_AppendPositionNote(note, "p");
  EXPECT_EQ(std::strlen(note), 29u);
  // A note without its terminator is not touched.
  std::memset(note, 'y', sizeof note);
  // With no terminator in the array, a plain strlen would read past its end; the append has to
  // notice this within the array.
  Game_AppendPositionNote(note, "c");
  EXPECT_EQ(note[GAME_NOTE_CHARS - 1], 'y');
  Game_AppendPositionNote(nullptr, "c");
}

TEST_F(GameStartTest, PositionAbbreviations) {
  const char* expected[] = {"", "p", "c", "1b", "2b", "3b", "ss", "lf", "cf", "rf", "dh"};
  for (int code = 0; code <= 10; ++code) EXPECT_STREQ(Game_PositionAbbrev(code), expected[code]);
  // Codes on either side of the table give an empty string instead of an access outside it.
  EXPECT_STREQ(Game_PositionAbbrev(-1), "");
  EXPECT_STREQ(Game_PositionAbbrev(11), "");
}

TEST_F(GameStartTest, SimulatedGameGetsScoreTuningConditionsAndDhOnly) {
  GameState* g = g_Game;
  g->simulatedGame = 1;
  g->dhOption = 2;  // both leagues
  g->teams[0].controlSettings[CTRL_DIFFICULTY] = TUNING_ROOKIE;
  g->teams[1].controlSettings[CTRL_DIFFICULTY] = TUNING_MVP;
  // From here on the fields get values that a start on the field would change, so the checks at
  // the end can tell that a simulated game skips those steps.
  g->playState = PS_PITCH;
  g->nextPlayState = PS_PITCH;
  g->specialKind = SK_BRAWL;
  g->countdown = 0.5f;
  g->runs[1] = 3;
  // Lies outside the drawn range of 68 to 86, so a skipped draw would show.
  g_Conditions.temperature = 0;
  g_Flow.lastBatterId = 77;
  g_ManagerGameWord = 5;
  std::memset(&g_Tuning, 0, sizeof g_Tuning);

  Game_Start();
  EXPECT_EQ(g->runs[1], 0);
  EXPECT_EQ(g->battingTeam, &g->teams[1]);
  TuningRecord rookie, mvp;
  // No "tune.txt" can be found, so the expected records are the plain defaults, with the level
  // taken from each side's own setting.
  Tuning_SetDefaults(&rookie, TUNING_ROOKIE);
  Tuning_SetDefaults(&mvp, TUNING_MVP);
  EXPECT_EQ(std::memcmp(&g_Tuning[0], &rookie, sizeof rookie), 0);
  EXPECT_EQ(std::memcmp(&g_Tuning[1], &mvp, sizeof mvp), 0);
  EXPECT_GE(g_Conditions.temperature, 68);
  EXPECT_EQ(g->dhRule, 1);
  // No flow state, no per-game resets of the field.
  EXPECT_EQ(g->playState, PS_PITCH);
  EXPECT_EQ(g->nextPlayState, PS_PITCH);
  EXPECT_EQ(g->specialKind, SK_BRAWL);
  EXPECT_EQ(g->countdown, 0.5f);
  EXPECT_EQ(g_Flow.lastBatterId, 77);
  EXPECT_EQ(g_ManagerGameWord, 5);
}

TEST_F(GameStartTest, GameOnTheFieldIsPutAtThePreGame) {
  GameState* g = g_Game;
  g->playState = PS_PITCH;
  g_Flow.lastBatterId = 77;
  g_Flow.newHalfInning = 0;
  g_Flow.walkOffRun = 1;
  g_ManagerGameWord = 5;
  // Fills an entry and moves the write index, giving the start something to clear.
  Notice_Post("t", "a", "b", "c", 3.0f, 2);
  g_KeyboardDevice = 2;
  g_InputDevices[2].inUse = 1;
  g_InputDevices[2].kind = INPUT_KIND_KEYBOARD;
  g_InputDevices[2].keyMap = INPUT_KEYMAP_MENU;

  Game_Start();
  // Game_Start just queues the pre-game; the state is entered by the next Flow_Step, as
  // FirstCommitEntersSpecialPreGame shows.
  EXPECT_EQ(g->playState, PS_NONE);
  EXPECT_EQ(g->nextPlayState, PS_SPECIAL);
  EXPECT_EQ(g->specialKind, SK_PRE_GAME);
  EXPECT_EQ(g->nextSpecialKind, SK_PRE_GAME);
  EXPECT_EQ(g->countdown, 2.0f);
  EXPECT_EQ(g_Flow.lastBatterId, -1);
  EXPECT_EQ(g_Flow.newHalfInning, 1);
  EXPECT_EQ(g_Flow.walkOffRun, 0);
  EXPECT_EQ(g_ManagerGameWord, 0);
  EXPECT_EQ(g_Notices.entries[0].time, 0.0f);
  EXPECT_EQ(g_Notices.writeIndex, 0);
  EXPECT_EQ(g_InputDevices[2].keyMap, INPUT_KEYMAP_PLAY);
  // The visitors bat: the home pitcher is on the mound.
  EXPECT_EQ(Actor_GetPlayer(ACTOR_PITCHER), g->teams[0].currentPitcher);
  for (int o = 0; o < HUD_OVERLAY_COUNT; ++o) EXPECT_EQ(HUD_IsShown(o), 0);
}

// The alignment word outlives a game (the managers set it pitch by pitch);
// a new game starts from the normal one, so its outfielders' return spots,
// which the batted balls are aimed by, are where the fielders stand.
TEST_F(GameStartTest, ANewGameStartsInTheNormalAlignment) {
  Game_Start();
  float normal[3][2];
  for (int o = 0; o < 3; ++o) Defense_GetOutfieldReturnSpot(o, &normal[o][0], &normal[o][1]);
  const int32_t lastGameEnded[] = {0x122209, 0x122241, 0x122224};  // close in, deep, guarding the lines
  for (int32_t word : lastGameEnded) {
    SCOPED_TRACE(word);
    g_DefenseAlignment = word;
    Game_Start();
    EXPECT_EQ(g_DefenseAlignment, static_cast<int32_t>(DEFENSE_ALIGNMENT_INITIAL));
    for (int o = 0; o < 3; ++o) {
      float x = 0.0f, z = 0.0f;
      Defense_GetOutfieldReturnSpot(o, &x, &z);
      // Exact comparison is fine because both spots are worked out from the same alignment word.
      EXPECT_EQ(x, normal[o][0]);
      EXPECT_EQ(z, normal[o][1]);
    }
  }
}

TEST_F(GameStartTest, FirstCommitEntersSpecialPreGame) {
  Game_Start();
  Flow_Step(LOGIC_NEW_GAME);
  EXPECT_EQ(g_Game->playState, PS_SPECIAL);
  EXPECT_EQ(g_Game->specialKind, SK_PRE_GAME);
  EXPECT_EQ(g_Game->stateChanged, 1);
}

TEST_F(GameStartTest, PrecomputedAtBatsWithOnePitchModeOrNoHuman) {
  const struct {
    int onePitch, human0, human1, precompute;
  } cases[] = {{0, 0, 0, 1}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 1, 1, 0}, {1, 1, 1, 1}, {1, 0, 0, 1}};
  for (const auto& c : cases) {
    g_Game->onePitchMode = c.onePitch;
    g_Game->teams[0].humanControl = c.human0;
    g_Game->teams[1].humanControl = c.human1;
    // Starts as the opposite of the expected value, so the flag must really be written in each
    // case.
    g_Game->precomputeAtBats = 1 - c.precompute;
    Game_Start();
    EXPECT_EQ(g_Game->precomputeAtBats, c.precompute) << c.onePitch << c.human0 << c.human1;
  }
}

TEST_F(GameStartTest, NetworkGameStartsThroughSynch) {
  g_Game->networkGame = 1;
  g_Game->networkMaster = 1;
  Game_Start();
  EXPECT_EQ(g_Game->playState, PS_NONE);
  // Synch takes the place of the first state, and the pre-game waits in stateAfterSynch until it
  // is over.
  EXPECT_EQ(g_Game->nextPlayState, PS_SYNCH);
  EXPECT_EQ(g_Game->stateAfterSynch, PS_SPECIAL);
  EXPECT_EQ(g_Game->nextSpecialKind, SK_PRE_GAME);
}

TEST_F(GameStartTest, DerbyStartResetsTheContestants) {
  g_Game->gameType = 1;
  // A contestant, pitch and scores left from an earlier derby, which the start has to set back to
  // zero.
  g_Derby.currentContestant = 3;
  g_Derby.currentPitch = 11;
  g_Game->derbyTopThree[0] = 450;
  g_Game->derbyContestants[2].score = 900;
  Game_Start();
  EXPECT_EQ(g_Game->battingSide, 0);
  EXPECT_EQ(g_Derby.currentContestant, 0);
  EXPECT_EQ(g_Derby.currentPitch, 0);
  EXPECT_EQ(g_Game->derbyTopThree[0], 0);
  EXPECT_EQ(g_Game->derbyContestants[2].score, 0);
}

TEST_F(GameStartTest, StartWithoutGameRecordDoesNothing) {
  // The calls below must return without touching the missing record; getting to the end is the
  // whole check.
  Game_FreeRecord();
  Game_Start();
  Game_ResetScore();
  Game_DrawConditions(0, nullptr);
  SUCCEED();
}

TEST(TuningPlausible, DefaultsPassAndWildValuesFail) {
  TuningRecord r;
  for (int level = TUNING_ROOKIE; level <= TUNING_MVP; ++level) {
    Tuning_SetDefaults(&r, level);
    EXPECT_EQ(Tuning_IsPlausible(&r), 1) << level;
  }
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    int field;
    float value;
    int plausible;
  } floats[] = {{0, 10000.0f, 1}, {17, -10000.0f, 1}, {0, 10001.0f, 0}, {30, -1e6f, 0},
                {53, nan, 0},     {12, inf, 0},       {45, -inf, 0}};
  // Floats are accepted up to 10000 either way, the limit included. NaN needs care because it
  // compares false with any limit, so a test for "too large" alone would let it through.
  for (const auto& c : floats) {
    // Fresh defaults for each case leave the changed field as the sole reason for a refusal.
    Tuning_SetDefaults(&r, TUNING_PRO);
    Tuning_SetFloat(&r, c.field, c.value);
    EXPECT_EQ(Tuning_IsPlausible(&r), c.plausible) << c.field << " " << c.value;
  }
  const struct {
    int field;
    int32_t value;
    int plausible;
  } ints[] = {{TUNING_FIELD_DEBUG_TEXT, 1, 1}, {TUNING_FIELD_AUTOSUB, 0, 1}, {TUNING_FIELD_DEBUG_TEXT, 2, 0},
              {TUNING_FIELD_AUTOSUB, -1, 0}};
  // These two fields are flags, so just 0 and 1 pass.
  for (const auto& c : ints) {
    Tuning_SetDefaults(&r, TUNING_PRO);
    Tuning_SetInt(&r, c.field, c.value);
    EXPECT_EQ(Tuning_IsPlausible(&r), c.plausible) << c.field << " " << c.value;
  }
  EXPECT_EQ(Tuning_IsPlausible(nullptr), 0);
}

}  // namespace
