/*
 * Runs a print job from request to closing message: Print and PrintTo both lead to Run, which
 * prepares the job, opens the PDF, draws page after page, closes the file and then sends it if a
 * printer was chosen. CPrintJob holds that sequence and the outcome; CTextPrintJob fills in its
 * hooks to lay out text. Those hooks depend on their order: PreparePrinting loads the text,
 * BeginPrinting measures the fonts and sets the page count, and PageOutput cuts printed lines off
 * the text, so pages must be drawn once each and in sequence.
 */
#include "frontend/kit/print_job.h"

#include <cstdio>
#include <vector>

#include "frontend/kit/print_dialog.h"
#include "frontend/widgets/ui_wnd.h"
#include "platform/msgbox.h"
#include "platform/path.h"
#include "platform/print_cups.h"
#include "platform/print_pdf.h"

namespace {

// Shared by all jobs; while it is null, the base PreparePrinting falls back to PrintDialog_Run.
PrintDialogFn s_dialog = nullptr;

// Adding 0.5 before the cast rounds to the nearest unit: 10 mm at 300 dpi is 118.11, which gives
// 118.
int MmToUnits(int mm) { return (int)(mm * (double)PRINT_DPI / 25.4 + 0.5); }

std::string ExpandTabs(const std::string& line) {
  std::string out;
  for (char c : line) {
    if (c == '\t') {
      // At least one blank is added even on a tab stop: "ab" and a tab fill up to column 8, while
      // a tab at column 8 goes on to 16. Carriage returns are dropped, so CR LF text draws like LF
      // text.
      do out += ' ';
      while (out.size() % PRINT_TAB_COLUMNS != 0);
    } else if (c != '\r') {
      out += c;
    }
  }
  return out;
}

// The text in lines of at most width units, broken between words where it
// can (a word wider than the width is broken where it must).
std::vector<std::string> WrapWords(PrintDoc* doc, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  // Measures in the font currently set in doc, so the caller must set the right one before
  // wrapping.
  auto fits = [&](const std::string& s) {
    int w = 0, h = 0;
    PrintDoc_TextExtent(doc, s.c_str(), &w, &h);
    return w <= width;
  };
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find(' ', i);
    if (j == std::string::npos) j = text.size();
    std::string word = text.substr(i, j - i);
    const std::string tried = line.empty() ? word : line + " " + word;
    if (fits(tried)) {
      line = tried;
    } else {
      if (!line.empty()) lines.push_back(line);
      line.clear();
      // Cuts an overlong word into the longest pieces that fit. n stops at 1, so each round
      // removes at least one character and the loop ends even when the width is zero or negative.
      while (!word.empty() && !fits(word)) {
        size_t n = word.size();
        while (n > 1 && !fits(word.substr(0, n))) --n;
        lines.push_back(word.substr(0, n));
        word.erase(0, n);
      }
      line = word;
    }
    i = j + 1;
  }
  // Empty text still yields one empty line, so the result is never empty.
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

int CountNewlines(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

void Tell(PrintOutcome outcome, const PrintInfo& info) {
  char text[512];
  switch (outcome) {
    case PRINT_SENT:
      std::snprintf(text, sizeof text, "The print-out went to the printer %s (a copy is in %s).", info.printer,
                    info.path.c_str());
      break;
    case PRINT_SAVED:
      std::snprintf(text, sizeof text, "No print-out went to a printer: the pages were saved as %s.", info.path.c_str());
      break;
    case PRINT_FAILED:
      std::snprintf(text, sizeof text, "The print-out could not be made in %s%s.", info.path.c_str(),
                    info.toPrinter ? " or sent to the printer" : "");
      break;
    default:
      return;
  }
  MsgBox_Show(text, "Print", MSGBOX_OK);
}

}  // namespace

void PrintJob_SetDialog(PrintDialogFn fn) { s_dialog = fn; }

std::string PrintJob_DefaultPath(const char* title) {
  std::string name = title != nullptr && *title != 0 ? title : "VRNL";
  // "A/B: x" becomes "A_B_ x". The unsigned cast keeps bytes above 127, as in UTF-8 names, from
  // counting as negative and being replaced.
  for (char& c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|' ||
        (unsigned char)c < 32)
      c = '_';
  return std::string(PRINT_DEFAULT_FOLDER) + "/" + name + ".pdf";
}

// A direct job skips the dialog, and info stays as PrintTo filled it.
int CPrintJob::PreparePrinting(PrintInfo* info, bool direct, const char*) {
  if (direct) return 1;
  if (info->maxPage < info->minPage) info->maxPage = info->minPage;
  return (s_dialog != nullptr ? s_dialog : PrintDialog_Run)(info, DialogTitle());
}

void CPrintJob::Print(const char* text) { Run(false, text); }

void CPrintJob::PrintTo(const std::string& path, const char* printer, const char* text) {
  // Starts from fresh info here because Run clears it only for jobs that go through the dialog;
  // clearing it there for direct jobs too would lose the path and printer set below.
  info_ = PrintInfo{};
  info_.path = path;
  info_.toPrinter = printer != nullptr && *printer != 0;
  if (info_.toPrinter) std::snprintf(info_.printer, sizeof info_.printer, "%s", printer);
  Run(true, text);
}

void CPrintJob::Run(bool direct, const char* text) {
  outcome_ = PRINT_NOT_DONE;
  if (!direct) info_ = PrintInfo{};
  // A refusal or a cancelled dialog leaves PRINT_NOT_DONE and shows no message.
  if (!PreparePrinting(&info_, direct, text)) return;
  if (info_.path.empty()) info_.path = PrintJob_DefaultPath(DialogTitle());
  char resolved[1024];
  // When the path can't be resolved, it is used as given. The resolved form serves the file calls;
  // the message shows info_.path.
  if (!Path_Resolve(info_.path.c_str(), resolved, sizeof resolved)) std::snprintf(resolved, sizeof resolved, "%s", info_.path.c_str());
  Path_MakeParentDirs(resolved);
  PrintDoc* doc = PrintDoc_Open(resolved);
  if (doc == nullptr) {
    outcome_ = PRINT_FAILED;
    if (!direct) Tell(outcome_, info_);
    return;
  }
  info_.left = info_.top = 0;
  info_.right = PRINT_PAGE_WIDTH;
  info_.bottom = PRINT_PAGE_HEIGHT;
  // Has to come before the page range is read, because the text job learns its maxPage only here,
  // after the fonts are measured.
  BeginPrinting(doc, &info_);
  // The kit's dialog asks for no page range: every page is printed.
  const int from = info_.minPage, to = info_.maxPage;
  bool ok = true;
  for (int p = from; p <= to && ok; ++p) {
    info_.currentPage = p;
    PageOutput(doc, &info_);
    ok = PrintDoc_EndPage(doc) != 0;
  }
  EndPrinting(doc, &info_);
  // PrintDoc_Close stands first so that it runs even after a page failed; the other way round, &&
  // would skip it and leave the document open.
  ok = PrintDoc_Close(doc) != 0 && ok;
  if (!ok) {
    outcome_ = PRINT_FAILED;
  } else if (info_.toPrinter) {
    // The file is sent only after it was closed without error. If sending fails, the outcome is
    // PRINT_FAILED although the PDF has been written.
    outcome_ = PrintCups_SendFile(info_.printer, resolved, documentName.c_str()) > 0 ? PRINT_SENT : PRINT_FAILED;
  } else {
    outcome_ = PRINT_SAVED;
  }
  if (!direct) Tell(outcome_, info_);
}

int CTextPrintJob::PreparePrinting(PrintInfo* info, bool direct, const char* text) {
  info->minPage = 1;
  // Without a source window the job is refused, even when text is passed or the job is direct.
  if (source == nullptr) return 0;
  // Works on its own copy, which PageOutput shortens; loading it anew here lets the same job print
  // again.
  text_ = text != nullptr ? text : source->GetWindowText();
  lineCount_ = CountNewlines(text_);
  return CPrintJob::PreparePrinting(info, direct, text);
}

// The bottom edge rises by footerHeight_ - 2, the height of the footer's lines alone, so the
// result is only final once BeginPrinting has set footerHeight_.
void CTextPrintJob::PageRect(const PrintInfo* info, int* l, int* t, int* r, int* b) const {
  *l = info->left + MmToUnits(margins[0]);
  *t = info->top + MmToUnits(margins[1]);
  *r = info->right - MmToUnits(margins[2]);
  *b = info->bottom - MmToUnits(margins[3]) - (footerHeight_ - 2);
}

// Sets the metrics that PageOutput relies on. The title and body heights include 4 extra units of
// line spacing; the footer's does not.
void CTextPrintJob::BeginPrinting(PrintDoc* doc, PrintInfo* info) {
  for (int f = 0; f < 3; ++f) {
    PrintDoc_SetFont(doc, faces[f].c_str(), points[f]);
    PrintDoc_TextExtent(doc, "X", &width_[f], &height_[f]);
  }
  height_[0] += 4;
  height_[1] += 4;
  // The footer: one line of its font for each line it wraps to.
  footerHeight_ = 2;
  int l, t, r, b;
  // Called twice: this first rectangle gives the width to wrap the footer in, and the second one
  // takes in the height the footer turned out to need.
  PageRect(info, &l, &t, &r, &b);
  if (!footer.empty()) {
    PrintDoc_SetFont(doc, faces[2].c_str(), points[2]);
    footerHeight_ = (int)WrapWords(doc, footer, r - l).size() * height_[2] + 2;
  }
  PageRect(info, &l, &t, &r, &b);
  // With 10 mm margins, no footer and a body height of 40, t is 118 and b is 3390, so 3272 / 41 -
  // 1 gives 78 lines. The minimum of 1 guards the divisions by linesPerPage_.
  linesPerPage_ = (b - t) / (height_[1] + 1) - 1;
  if (linesPerPage_ < 1) linesPerPage_ = 1;
  // Text with n newlines has n + 1 lines: at 78 lines a page, 77 newlines fit on one page and 78
  // need a second.
  info->maxPage = lineCount_ / linesPerPage_ + 1;
}

// Draws one page from the front of text_. With two lines a page, "a\nb\nc" draws a and b and is
// cut to "\nc"; the next page skips that newline and draws c. The last page cuts nothing off,
// which is what Remaining() shows afterwards.
void CTextPrintJob::PageOutput(PrintDoc* doc, PrintInfo* info) {
  int l, t, r, b;
  PageRect(info, &l, &t, &r, &b);
  // Header: the page number at the right, the title in what is left of
  // the top lines at the left.
  PrintDoc_SetFont(doc, faces[0].c_str(), points[0]);
  int numberWidth = 0, numberHeight = 0;
  if (!pageFormat.empty()) {
    char number[96];
    // pageFormat is used as a printf format with two int arguments, the current page and the page
    // count, so it must not ask for anything else.
    std::snprintf(number, sizeof number, pageFormat.c_str(), info->currentPage, info->maxPage);
    PrintDoc_TextExtent(doc, number, &numberWidth, &numberHeight);
    PrintDoc_DrawText(doc, r - numberWidth, t, number);
    numberHeight = height_[0];
  }
  // Leaves a gap one title character wide between title and page number.
  const int titleWidth = r - l - numberWidth - (numberWidth > 0 ? width_[0] : 0);
  const std::vector<std::string> titleLines = title.empty() ? std::vector<std::string>() : WrapWords(doc, title, titleWidth);
  for (size_t i = 0; i < titleLines.size(); ++i) PrintDoc_DrawText(doc, l, t + (int)i * height_[0], titleLines[i].c_str());
  const int titleHeight = (int)titleLines.size() * height_[0];
  t += titleHeight > numberHeight ? titleHeight : numberHeight;

  // Body: this page's lines, closer together when the header left less
  // room than a page of lines needs at full height.
  PrintDoc_SetFont(doc, faces[1].c_str(), points[1]);
  const int area = b - 2 * height_[1] - t;
  int pitch = height_[1];
  // With b 3390, a body height of 40 and t at 226 after a tall header, area is 3084; over 78 lines
  // that is 39, so the lines move one unit closer.
  if (area > 0 && area / linesPerPage_ < pitch) pitch = area / linesPerPage_;
  // A later page's text begins with the newline that ended the page before.
  size_t pos = info->currentPage > info->minPage && !text_.empty() && text_[0] == '\n' ? 1 : 0;
  int shown = 0;
  size_t lastEnd = std::string::npos;
  // pos may equal the size, so the empty line after a final newline is drawn and counted as well.
  while (shown < linesPerPage_ && pos <= text_.size()) {
    size_t end = text_.find('\n', pos);
    if (end == std::string::npos) end = text_.size();
    PrintDoc_DrawText(doc, l, t + shown * pitch, ExpandTabs(text_.substr(pos, end - pos)).c_str());
    ++shown;
    lastEnd = end;
    if (end == text_.size()) break;
    pos = end + 1;
  }

  // Footer, centred at the bottom.
  if (!footer.empty()) {
    PrintDoc_SetFont(doc, faces[2].c_str(), points[2]);
    // Wrapped with the same font and width as in BeginPrinting, so the line count matches the
    // space reserved there.
    const std::vector<std::string> lines = WrapWords(doc, footer, r - l);
    const int top = b + 2;
    for (size_t i = 0; i < lines.size(); ++i) {
      int w = 0, h = 0;
      PrintDoc_TextExtent(doc, lines[i].c_str(), &w, &h);
      PrintDoc_DrawText(doc, l + (r - l - w) / 2, top + (int)i * height_[2], lines[i].c_str());
    }
  }
  // What is left begins with the newline that ends this page's last line.
  if (shown == linesPerPage_ && lastEnd != std::string::npos && lastEnd < text_.size()) text_.erase(0, lastEnd);
}
