// The box score viewer: how a game's block is found in the season's
// archive (anywhere in the file, its lines whole), what the viewer shows in
// each case, and its Print: a PDF of the pages and headers the print-out
// engine computes.
#include "frontend/screens/box_score_viewer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/game_state.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/kit/print_job.h"
#include "frontend/screens/game_screens.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_script.h"
#include "frontend/widgets/ui_text_view.h"
#include "league/season_context.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/msgbox.h"
#include "tests/support/tempdir.h"

namespace {

const char kKey[] = "Team21 vs Team4 (Day 12)";

std::string Block(const std::string& key, const std::string& body) { return "\n" + key + "\n\n" + body + "END\n"; }

TEST(BoxScoreArchive, AKeyAnywhereInTheFileIsFoundEvenAcrossA32000ByteBoundary) {
  // Filler lines put the key's line across the boundary at byte 32,000 at
  // several offsets: the block is found whichever bytes straddle it.
  for (int before : {31990, 31995, 31999, 32000, 32001, 64010}) {
    std::string archive;
    while ((int)archive.size() < before - 40) archive += "Team3 vs Team1 (Day 2)  filler line of another game\n";
    while ((int)archive.size() < before - 1) archive += '-';
    archive += '\n';
    archive += kKey;
    archive += "\n\nLINE ONE\nLINE TWO\nEND\n";
    std::string out;
    size_t end = 0;
    ASSERT_EQ(BoxScore_FindBlock(archive, kKey, 0, &out, &end), 1) << before;
    EXPECT_EQ(out, "\nLINE ONE\nLINE TWO\n") << before;
    EXPECT_EQ(end, archive.size()) << before;
  }
}

TEST(BoxScoreArchive, LinesStayWholeAndOnlyARealCarriageReturnIsDropped) {
  const std::string wide(300, 'W');
  struct Case {
    std::string body, shown;
  } cases[] = {
      {"AB R H\n", "\nAB R H\n"},            // no CR: the last character stays
      {"AB R H\r\n", "\nAB R H\n"},          // CR LF: only the CR goes
      {wide + "\n", "\n" + wide + "\n"},     // longer than 256 bytes: whole
      {"\n\nx\n", "\n\n\nx\n"},              // blank lines kept
  };
  for (const Case& c : cases) {
    std::string out;
    size_t end = 0;
    ASSERT_EQ(BoxScore_FindBlock(Block(kKey, c.body), kKey, 0, &out, &end), 1);
    EXPECT_EQ(out, c.shown);
  }
}

TEST(BoxScoreArchive, WhatTheViewerShowsOfTheArchive) {
  const std::string series = Block("Team5 vs Team2 (Playoffs)", "GAME 1\n") + Block("Team9 vs Team1 (Playoffs)", "OTHER\n") +
                             Block("Team5 vs Team2 (Playoffs)", "GAME 2\n");
  const std::string season = Block(kKey, "FIRST\n") + Block(kKey, "SECOND\n");
  struct Case {
    std::string archive, key;
    int playoffs;
    std::string shown;
  } cases[] = {
      // The season: only the first block of the day's game.
      {season, kKey, 0, "\nFIRST\n"},
      // The playoffs: every block of the series, each after a blank line.
      {series, "Team5 vs Team2 (Playoffs)", 1, "\nGAME 1\n\nGAME 2\n"},
      // No block of the key.
      {season, "Team1 vs Team0 (Day 1)", 0, BOX_SCORE_NONE_TEXT},
      // A block that reaches the end of the file before its END.
      {"\n" + std::string(kKey) + "\n\nNO END HERE\n", kKey, 0, BOX_SCORE_NONE_TEXT},
      // The key inside another line is no key line.
      {"\nX" + std::string(kKey) + "\n\nWRONG\nEND\n", kKey, 0, BOX_SCORE_NONE_TEXT},
  };
  for (const Case& c : cases) EXPECT_EQ(BoxScore_ArchiveText(c.archive, c.key, c.playoffs), c.shown) << c.key;
}

class BoxScoreViewer : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    UiLoop_Reset();
    Events_Clear();
    Clock_UseManual(100000);
    Frontend_Reset();
    FrontendScreen_ResetLog();
    ASSERT_EQ(Game_AllocRecord(), CAPI_RESULT_OK);
    *g_Game = GameState{};
    MsgBox_SetPresenter([](const char*, const char*, int, void*) { return (int)MSGBOX_ANSWER_OK; }, nullptr);
    shown.clear();
  }
  void TearDown() override {
    UiScript_Clear();
    UiLoop_Reset();
    Events_Clear();
    Clock_UseReal();
    Frontend_Reset();
    PrintJob_SetDialog(nullptr);
    MsgBox_SetPresenter(nullptr, nullptr);
    Game_FreeRecord();
    BoxScoreShown = 0;
  }
  // Opens the viewer and keeps what its text shows.
  void Show(const std::vector<UiScriptStep>& more = {}) {
    std::vector<UiScriptStep> steps = {{UI_STEP_CHECK, 0, 0, "text", 0, Read}};
    steps.insert(steps.end(), more.begin(), more.end());
    UiScript_Install(steps.data(), (int)steps.size(), nullptr);
    BoxScore_Show(nullptr);
    UiScript_Clear();
  }
  static int Read(void*, const Picture*, char*, int) {
    CUiDialog* d = UiLoop_ModalDialog();
    CUiTextView* view = d != nullptr ? dynamic_cast<CUiTextView*>(d->GetDlgItem(BOX_SCORE_ID_TEXT)) : nullptr;
    shown = view != nullptr ? view->GetWindowText() : "no view";
    wasShown = BoxScoreShown;
    return 1;
  }
  TempDir dir_;
  static inline std::string shown;
  static inline int wasShown = 0;
};

TEST_F(BoxScoreViewer, TheGameSetUpShowsBoxScoreTxtOrSaysThereIsNone) {
  Frontend_SetMode(FRONTEND_MODE_SETUP);
  Show();
  EXPECT_EQ(shown, BOX_SCORE_NONE_TEXT);
  EXPECT_EQ(wasShown, 1);
  dir_.WriteFile("BoxScore.txt", "Bay 3, Harbor 2\r\nFINAL\n");
  Show();
  EXPECT_EQ(shown, "Bay 3, Harbor 2\r\nFINAL\n");
  EXPECT_STREQ(FrontendScreen_LastOpened(), "CBoxScore_Dialog");
  EXPECT_EQ(BoxScoreShown, 0);  // cleared when it closed
}

TEST_F(BoxScoreViewer, TheSeasonShowsTheDaysBlockOfTheArchive) {
  Frontend_SetMode(FRONTEND_MODE_SEASON_HUB);
  char key[SAVES_GAME_NAME_CHARS];
  g_Game->teams[0].teamIndex = 4;
  g_Game->teams[1].teamIndex = 21;
  Saves_FormatGameName(key);
  ASSERT_NE(key[0], 0);
  dir_.MakeDir("Stats/Saves");
  Show();
  EXPECT_EQ(shown, BOX_SCORE_NONE_TEXT);  // no archive
  dir_.WriteFile("Stats/Saves/BoxScores.txt", "");
  Show();
  EXPECT_EQ(shown, BOX_SCORE_NONE_TEXT);  // an empty archive
  dir_.WriteFile("Stats/Saves/BoxScores.txt", Block("Team9 vs Team8 (Day 1)", "NOT THIS\n") + Block(key, "THIS ONE\n"));
  Show();
  EXPECT_EQ(shown, "\nTHIS ONE\n");
}

// Print makes the pages of the text as shown: each headed "Post Game
// Results" and its page number, as many as the layout computes.
TEST_F(BoxScoreViewer, APrintedBoxScoreHasThePagesAndHeadersTheLayoutComputes) {
  if (std::system("command -v pdftotext > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
  Frontend_SetMode(FRONTEND_MODE_SETUP);
  std::string text;
  for (int i = 1; i <= 150; ++i) text += "box score line " + std::to_string(i) + "\n";
  dir_.WriteFile("BoxScore.txt", text);
  PrintJob_SetDialog([](PrintInfo* info, const char* title) {
    info->toPrinter = 0;
    info->path = PrintJob_DefaultPath(title);
    return 1;
  });
  Show({{UI_STEP_CLICK_ID, BOX_SCORE_ID_PRINT, 0, nullptr, 0, nullptr}});
  const std::string pdf = dir_ / "Stats/Prints/Post Game Results.pdf";
  ASSERT_EQ(std::system(("pdftotext -layout '" + pdf + "' out.txt").c_str()), 0);
  const std::string all = TempDir::ReadFile(dir_ / "out.txt");
  // 150 newlines: the page count of a 72-line page is 150 / 72 + 1 = 3.
  CTextPrintJob probe;
  CUiWnd w;
  w.SetWindowText("x");
  probe.source = &w;
  probe.PrintTo("probe.pdf", nullptr);
  const int pages = 150 / probe.LinesPerPage() + 1;
  int formFeeds = 0;
  for (char c : all) formFeeds += c == '\f';
  EXPECT_EQ(formFeeds, pages);
  for (int p = 1; p <= pages; ++p)
    EXPECT_NE(all.find("Page " + std::to_string(p) + " of " + std::to_string(pages)), std::string::npos) << p;
  size_t titles = 0;
  for (size_t at = all.find("Post Game Results"); at != std::string::npos; at = all.find("Post Game Results", at + 1)) ++titles;
  EXPECT_EQ(titles, (size_t)pages);
  EXPECT_NE(all.find("box score line 150"), std::string::npos) << all.substr(0, 2000);
}

}  // namespace
