/*
 * Shows the text box score of a game in a modal dialog. BoxScore_Show runs the dialog; its
 * OnInitDialog asks BoxScore_ShowsGameFile which source applies, reads that file whole and gives
 * the text to the text view. For the archive, Saves_FormatGameName makes the key and
 * BoxScore_ArchiveText gathers the matching blocks through BoxScore_FindBlock. BoxScoreShown is
 * raised during set-up and lowered when the dialog is left.
 */
#include "frontend/screens/box_score_viewer.h"

#include <cstdio>

#include "core/file.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "frontend/frame/frontend_modes.h"
#include "frontend/kit/kit_dialog.h"
#include "frontend/kit/kit_window.h"
#include "frontend/kit/print_job.h"
#include "frontend/screens/game_screens.h"
#include "frontend/widgets/ui_loop.h"
#include "frontend/widgets/ui_text_view.h"
#include "league/season_context.h"
#include "platform/fs.h"

int32_t BoxScoreShown = 0;

namespace {

// The text sits in the frame of background 241 at (20, 44), 600 x 384
// pixels; OK and Print under it.
const UiDialogItem kItems[] = {
    {UI_KIND_TEXT_VIEW, BOX_SCORE_ID_TEXT, nullptr, 16, 30, 395, 231, 0, 0},
    {UI_KIND_BITMAP_BUTTON, BOX_SCORE_ID_PRINT, "Print", 170, 276, 56, 12, UI_WS_TABSTOP, 0},
    {UI_KIND_BITMAP_BUTTON, IDOK, "OK", 240, 276, 56, 12, UI_WS_TABSTOP | UI_BS_DEFPUSHBUTTON, 0},
};
const UiDialogTemplate kTemplate = {BOX_SCORE_TEMPLATE, "box score 1099", 0, 0, 427, 295, "MS Sans Serif", 8,
                                    UI_DS_FULLSCREEN, nullptr, kItems, (int)(sizeof(kItems) / sizeof(kItems[0]))};

// The whole file, or 0 when it cannot be opened or read.
int ReadWhole(const char* name, std::string* out) {
  FILE* f = nullptr;
  if (FILE_OpenMode(name, "rb", &f) != CAPI_RESULT_OK) return 0;
  // Cleared only after a successful open: a failed open leaves out as it was, a failed read leaves
  // the part read so far. The caller must look at the result before using the text.
  out->clear();
  char buffer[4096];
  size_t n;
  while ((n = FILE_ReadCount(f, buffer, sizeof buffer)) > 0) out->append(buffer, n);
  // A count of 0 ends the loop at the end of the file and on an error alike; ferror tells them
  // apart and has to be asked before the file is closed.
  const bool bad = std::ferror(f) != 0;
  FILE_Close(f);
  return bad ? 0 : 1;
}

}  // namespace

int BoxScore_FindBlock(const std::string& archive, const std::string& key, size_t from, std::string* out, size_t* end) {
  // An empty key would be found at once at any offset, so it is refused before the search.
  if (key.empty()) return 0;
  // The key stands at the start of its own line; it may lie anywhere in
  // the file, so the whole text is searched.
  size_t at = from;
  for (;;) {
    at = archive.find(key, at);
    if (at == std::string::npos) return 0;
    if (at == 0 || archive[at - 1] == '\n') break;
    // A hit inside a line does not count, and the search goes on one character further.
    ++at;
  }
  // The block begins after the key's line and the blank line under it.
  size_t pos = archive.find('\n', at);
  if (pos == std::string::npos) return 0;
  ++pos;
  // One blank line at most is skipped, ended by LF or CR LF; a second one would become part of the
  // block.
  if (pos < archive.size() && archive[pos] == '\n') ++pos;
  else if (pos + 1 < archive.size() && archive[pos] == '\r' && archive[pos + 1] == '\n') pos += 2;
  // The block is gathered here and reaches out only once "END" is met, so a failed call leaves out
  // and *end untouched. A line "R H E" followed by "END" gives a break, "R H E" and a break.
  std::string block = "\n";
  while (pos < archive.size()) {
    size_t nl = archive.find('\n', pos);
    if (nl == std::string::npos) return 0;  // the text ends before "END"
    size_t len = nl - pos;
    if (len > 0 && archive[pos + len - 1] == '\r') --len;
    const std::string line = archive.substr(pos, len);
    // Moved on before the test for "END", so *end lies past that line and the next search cannot
    // meet the same block again.
    pos = nl + 1;
    if (line == "END") {
      out->append(block);
      *end = pos;
      return 1;
    }
    block += line;
    block += '\n';
  }
  return 0;
}

std::string BoxScore_ArchiveText(const std::string& archive, const std::string& key, int playoffs) {
  std::string text;
  size_t from = 0, end = 0;
  // Each hit restarts the search behind its own "END", so the blocks gather in file order until a
  // search fails. Outside the playoffs the first match alone is taken.
  if (playoffs) {
    while (BoxScore_FindBlock(archive, key, from, &text, &end)) from = end;
  } else {
    BoxScore_FindBlock(archive, key, 0, &text, &end);
  }
  return text.empty() ? std::string(BOX_SCORE_NONE_TEXT) : text;
}

int BoxScore_ShowsGameFile() {
  if (Frontend_GetMode() == FRONTEND_MODE_SETUP) return 1;
  // A game is in progress from its first inning until it is over.
  const GameState* g = g_Game;
  return g != nullptr && g->inning >= 1 && !Game_IsOver() && !Game_IsDerby(g) ? 1 : 0;
}

int BoxScore_Show(CUiWnd* parent) {
  CBoxScore_Dialog viewer(parent);
  const int answer = viewer.DoModal();
  BoxScoreShown = 0;  // however the run ended
  return answer;
}

CBoxScore_Dialog::CBoxScore_Dialog(CUiWnd* parent) : CUiDialog(&kTemplate, parent) {
  Bind(IDOK, &ok);
  Bind(BOX_SCORE_ID_PRINT, &print);
}

bool CBoxScore_Dialog::OnInitDialog() {
  CUiDialog::OnInitDialog();
  FrontendScreen_NoteOpened("CBoxScore_Dialog");
  SetBackgroundBitmap(BOX_SCORE_BACKGROUND);
  Dialog_TakeFrontEndTimer(this);
  Ui_CenterWindow(this);
  Ui_SkinButton(&ok, 0);
  Ui_SkinButton(&print, BOX_SCORE_PRINT_STYLE);
  BoxScoreShown = 1;
  CUiTextView* view = dynamic_cast<CUiTextView*>(GetDlgItem(BOX_SCORE_ID_TEXT));
  std::string text;
  if (BoxScore_ShowsGameFile()) {
    // The none text stands for a missing file; a file that exists but fails to read gives an empty
    // view.
    if (!ReadWhole(BOX_SCORE_FILE_NAME, &text)) text = File_Exists(BOX_SCORE_FILE_NAME) ? "" : BOX_SCORE_NONE_TEXT;
  } else {
    CUiWaitCursor wait;
    char dir[256] = "", path[512], key[SAVES_GAME_NAME_CHARS] = "";
    FILE_GetCurrentDir(dir);
    std::snprintf(path, sizeof path, BOX_SCORE_ARCHIVE_FORMAT, dir);
    Saves_FormatGameName(key);
    std::string archive;
    const GameState* g = g_Game;
    if (!ReadWhole(path, &archive) || archive.empty())
      text = BOX_SCORE_NONE_TEXT;
    else
      text = BoxScore_ArchiveText(archive, key, g != nullptr && g->playoffGame != 0);
  }
  if (view != nullptr) view->SetText(text.c_str());
  return true;
}

void CBoxScore_Dialog::OnOK() {
  BoxScoreShown = 0;
  const int mode = Frontend_GetMode();
  // After a finished game OK leads to the main mode, but the season and playoff hubs keep theirs.
  // OnCancel leaves the mode alone in every case.
  if (Game_IsOver() && mode != FRONTEND_MODE_SEASON_HUB && mode != FRONTEND_MODE_PLAYOFF_HUB)
    Frontend_SetMode(FRONTEND_MODE_MAIN);
  Dialog_OnOK(this);
}

void CBoxScore_Dialog::OnCancel() {
  BoxScoreShown = 0;
  Dialog_KillFrontEndTimer(this);
  CUiDialog::OnCancel();
}

void CBoxScore_Dialog::OnTimer(int id) { Dialog_OnTimer(this, id); }

int CBoxScore_Dialog::OnCommand(int id, int code, CUiWnd* from) {
  if (id == BOX_SCORE_ID_PRINT && code == UI_BN_CLICKED) {
    Print();
    return 1;
  }
  return CUiDialog::OnCommand(id, code, from);
}

void CBoxScore_Dialog::Print() {
  CTextPrintJob job;
  job.title = BOX_SCORE_PRINT_TITLE;
  job.footer = "";
  job.pageFormat = "Page %d of %d";
  // The view itself is the source, so the job works from the text on show and this code does not
  // read the file again.
  job.source = GetDlgItem(BOX_SCORE_ID_TEXT);
  job.Print();
}

void CBoxScore_Dialog::OnPaint(CUiPainter& painter) {
  CUiDialog::OnPaint(painter);
  Frontend_DrawYearCaption(painter, this);
}
