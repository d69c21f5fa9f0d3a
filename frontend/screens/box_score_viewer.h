// The box score viewer (template 1099 over background 241, the
// whole picture): the text box score of a game in a read-only scrolling
// text (1122), OK (1) and Print (1333). In the game set-up, or while a game
// is in progress, it shows "BoxScore.txt", the box score of the game just
// played or being played; otherwise (the season and the playoffs) the
// current schedule game's block of the season's archive
// "<current folder>/Stats/Saves/BoxScores.txt", found by its key line
// ("Team%d vs Team%d (Day %d)", in the playoffs "... (Playoffs)", where
// every block of the series is shown one after the other). An archive
// block runs from the line after its key to a line "END".
//
// Every screen that offers the box score opens it through BoxScore_Show.
#pragma once
#include <cstdint>
#include <string>

#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_dialog.h"

#define BOX_SCORE_NONE_TEXT "No Box Score has been generated for this game."
#define BOX_SCORE_FILE_NAME "BoxScore.txt"
#define BOX_SCORE_ARCHIVE_FORMAT "%s\\Stats\\Saves\\BoxScores.txt"
#define BOX_SCORE_PRINT_TITLE "Post Game Results"

enum {
  BOX_SCORE_TEMPLATE = 1099,
  BOX_SCORE_BACKGROUND = 241,
  BOX_SCORE_ID_TEXT = 1122,
  BOX_SCORE_ID_PRINT = 1333,
  BOX_SCORE_PRINT_STYLE = 15,
};

// 1 while the viewer is open (attract mode leaves it alone).
extern int32_t BoxScoreShown;

// Runs the viewer modally over parent (null: the main window): its answer.
int BoxScore_Show(class CUiWnd* parent);

// The search of an archive's text: the block that follows the first line
// from `from` on that begins with key, up to its "END" line, each line kept
// whole (a CR before its line feed dropped, nothing else), with a line
// break before the block and after every line. 1 and the block appended to
// out, *end the offset after "END"'s line; 0 when no such line is found or
// the text ends before "END".
int BoxScore_FindBlock(const std::string& archive, const std::string& key, size_t from, std::string* out, size_t* end);
// The text the viewer shows in the archive's case: the current game's
// block, or in the playoffs (playoffs 1) all of the series' blocks, else
// the none text.
std::string BoxScore_ArchiveText(const std::string& archive, const std::string& key, int playoffs);
// 1 when the viewer shows "BoxScore.txt" (the game set-up, or a game in
// progress), 0 when it shows the archive.
int BoxScore_ShowsGameFile();

class CBoxScore_Dialog : public CUiDialog {
 public:
  explicit CBoxScore_Dialog(CUiWnd* parent = nullptr);
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnTimer(int id) override;
  int OnCommand(int id, int code, CUiWnd* from) override;
  void OnPaint(CUiPainter& painter) override;
  // Print: the text as the viewer shows it.
  void Print();

  CUiBitmapButton ok, print;
};
