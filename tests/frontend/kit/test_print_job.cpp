// The print-out engine: the pages of a text print job as the PDF holds them
// (read back with pdftotext: one form feed ends each page), the page count
// and the line that begins each page, and where the pages go: a stand-in
// spooler for the printer, the default file without one.
#include "frontend/kit/print_job.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/widgets/ui_wnd.h"
#include "platform/msgbox.h"
#include "platform/print_cups.h"
#include "tests/support/tempdir.h"

namespace {

bool HavePdfToText() { return std::system("command -v pdftotext > /dev/null 2>&1") == 0; }

// The text of each page of a PDF.
std::vector<std::string> Pages(const std::string& pdf) {
  const std::string txt = pdf + ".txt";
  const std::string cmd = "pdftotext -layout '" + pdf + "' '" + txt + "'";
  std::vector<std::string> pages;
  if (std::system(cmd.c_str()) != 0) return pages;
  const std::string all = TempDir::ReadFile(txt);
  size_t from = 0;
  for (size_t ff = all.find('\f'); ff != std::string::npos; ff = all.find('\f', from)) {
    pages.push_back(all.substr(from, ff - from));
    from = ff + 1;
  }
  return pages;
}

std::vector<std::string> Lines(const std::string& page) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from <= page.size()) {
    size_t nl = page.find('\n', from);
    if (nl == std::string::npos) nl = page.size();
    std::string line = page.substr(from, nl - from);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    size_t lead = line.find_first_not_of(' ');
    if (lead != std::string::npos) lines.push_back(line.substr(lead));
    from = nl + 1;
  }
  return lines;
}

std::string Numbered(int count, int first = 1) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += '\n';
    text += "line " + std::to_string(first + i) + " of the text";
  }
  return text;
}

class PrintJobTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_.Enter();
    MsgBox_SetPresenter(Note, nullptr);
    messages.clear();
    sent.clear();
  }
  void TearDown() override {
    PrintJob_SetDialog(nullptr);
    PrintCups_SetSpooler(nullptr);
    MsgBox_SetPresenter(nullptr, nullptr);
  }
  static int Note(const char* text, const char*, int, void*) {
    messages.push_back(text);
    return MSGBOX_ANSWER_OK;
  }
  // A job of the box score's kind with a source window holding text.
  void Make(CTextPrintJob* job, const std::string& text) {
    source_.SetWindowText(text.c_str());
    job->title = "Post Game Results";
    job->pageFormat = "Page %d of %d";
    job->source = &source_;
  }
  TempDir dir_;
  CUiWnd source_;
  static inline std::vector<std::string> messages;
  static inline std::vector<std::string> sent;  // printer, path, title of each job the stand-in took
};

// The page count the layout computes: newlines / lines per page + 1, each
// page headed by the title and its number, every line printed once and each
// page beginning with the line after the last of the page before.
TEST_F(PrintJobTest, PagesAndHeadersAreThoseTheLayoutComputes) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  // Lines per page of the 8-point body on A4 within 10 mm margins.
  CTextPrintJob probe;
  Make(&probe, "x");
  probe.PrintTo("probe.pdf", nullptr);
  const int lpp = probe.LinesPerPage();
  ASSERT_GT(lpp, 40);
  ASSERT_LT(lpp, 120);
  struct Case {
    int lines, pages;
  } cases[] = {{0, 1}, {1, 1}, {lpp, 1}, {lpp + 1, 2}, {2 * lpp, 2}, {2 * lpp + 1, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines");
    CTextPrintJob job;
    Make(&job, c.lines == 0 ? "" : Numbered(c.lines));
    job.PrintTo("out.pdf", nullptr);
    ASSERT_EQ(job.Outcome(), PRINT_SAVED);
    EXPECT_EQ(job.Info().maxPage, c.pages);
    const std::vector<std::string> pages = Pages("out.pdf");
    ASSERT_EQ((int)pages.size(), c.pages);
    int next = 1;
    for (int p = 0; p < c.pages; ++p) {
      const std::vector<std::string> lines = Lines(pages[(size_t)p]);
      ASSERT_FALSE(lines.empty());
      // The header: the title at the left, the page number at the right.
      EXPECT_EQ(lines[0].rfind("Post Game Results", 0), 0u) << lines[0];
      const std::string number = "Page " + std::to_string(p + 1) + " of " + std::to_string(c.pages);
      EXPECT_NE(lines[0].find(number), std::string::npos) << lines[0];
      // The body: this page's lines in order.
      const int expected = c.lines - (next - 1) < lpp ? c.lines - (next - 1) : lpp;
      ASSERT_EQ((int)lines.size() - 1, expected) << "page " << p + 1;
      for (int i = 0; i < expected; ++i) EXPECT_EQ(lines[(size_t)i + 1], "line " + std::to_string(next + i) + " of the text");
      next += expected;
    }
    EXPECT_EQ(next, c.lines + 1);  // every line once
  }
}

// What the job keeps after a page: the rest of the text, beginning with the
// newline that ended the page's last line; a page that holds the whole
// text keeps it all.
TEST_F(PrintJobTest, ALaterPageBeginsWithTheNewlineAfterThePageBefore) {
  CTextPrintJob probe;
  Make(&probe, "x");
  probe.PrintTo("probe.pdf", nullptr);
  const int lpp = probe.LinesPerPage();
  CTextPrintJob exact;
  Make(&exact, Numbered(lpp));
  exact.PrintTo("exact.pdf", nullptr);
  EXPECT_EQ(exact.Remaining(), Numbered(lpp));  // nothing removed
  CTextPrintJob longer;
  Make(&longer, Numbered(lpp + 3));
  longer.PrintTo("longer.pdf", nullptr);
  EXPECT_EQ(longer.Remaining(), "\n" + Numbered(3, lpp + 1));
}

// A long title wraps within the part of the header left of the number.
TEST_F(PrintJobTest, ALongTitleWrapsLeftOfThePageNumber) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  CTextPrintJob job;
  Make(&job, "body");
  std::string title;
  for (int i = 0; i < 30; ++i) title += "word" + std::to_string(i) + " ";
  job.title = title;
  job.PrintTo("title.pdf", nullptr);
  const std::vector<std::string> pages = Pages("title.pdf");
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> lines = Lines(pages[0]);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(lines[0].find("Page 1 of 1"), std::string::npos);
  EXPECT_EQ(lines[0].rfind("word0 ", 0), 0u);
  EXPECT_EQ(lines[1].find("Page"), std::string::npos);  // the title's second line
  EXPECT_NE(lines[1].find("word"), std::string::npos);
  EXPECT_EQ(lines.back(), "body");
}

// Where the pages go: with a printer the stand-in spooler gets the PDF as
// one job; without one the PDF is kept under Stats/Prints; a message says
// which. Without a source window nothing is printed and no dialog shows.
TEST_F(PrintJobTest, ThePagesGoToThePrinterOrIntoTheDefaultFile) {
  static const PrintSpooler withPrinter = {
      [](char* name, int size, void*) {
        std::snprintf(name, (size_t)size, "Office");
        return 1;
      },
      [](const char* printer, const char* path, const char* title, void*) {
        sent.push_back(std::string(printer) + "|" + path + "|" + title);
        return 7;
      },
      nullptr};
  static const PrintSpooler without = {[](char*, int, void*) { return 0; }, nullptr, nullptr};
  // The dialog's choice as the kit's dialog makes it: the printer when one
  // is set up, else the default file.
  PrintJob_SetDialog([](PrintInfo* info, const char* title) {
    info->toPrinter = PrintCups_DefaultPrinter(info->printer, sizeof info->printer);
    info->path = PrintJob_DefaultPath(title);
    return 1;
  });
  PrintCups_SetSpooler(&withPrinter);
  CTextPrintJob printed;
  Make(&printed, Numbered(5));
  printed.Print();
  EXPECT_EQ(printed.Outcome(), PRINT_SENT);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 7), "Office|");
  EXPECT_NE(sent[0].find("Stats/Prints/Post Game Results.pdf|VRNL"), std::string::npos) << sent[0];
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("printer Office"), std::string::npos) << messages[0];

  PrintCups_SetSpooler(&without);
  CTextPrintJob saved;
  Make(&saved, Numbered(5));
  saved.Print();
  EXPECT_EQ(saved.Outcome(), PRINT_SAVED);
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(TempDir::ReadFile(dir_ / "Stats/Prints/Post Game Results.pdf").substr(0, 5), "%PDF-");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[1].find("Stats/Prints/Post Game Results.pdf"), std::string::npos) << messages[1];

  CTextPrintJob noSource;
  noSource.title = "nothing";
  noSource.Print("text of its own");
  EXPECT_EQ(noSource.Outcome(), PRINT_NOT_DONE);
  EXPECT_EQ(messages.size(), 2u);

  // A refused job and a file that cannot be written are failures, said so.
  static const PrintSpooler refusing = {withPrinter.DefaultPrinter,
                                        [](const char*, const char*, const char*, void*) { return 0; }, nullptr};
  PrintCups_SetSpooler(&refusing);
  CTextPrintJob refused;
  Make(&refused, "x");
  refused.Print();
  EXPECT_EQ(refused.Outcome(), PRINT_FAILED);
  CTextPrintJob unwritable;
  Make(&unwritable, "x");
  unwritable.PrintTo("/proc/no/such/folder/x.pdf", nullptr);
  EXPECT_EQ(unwritable.Outcome(), PRINT_FAILED);
}

TEST_F(PrintJobTest, TheDefaultFileNamesItsTitleSafely) {
  EXPECT_EQ(PrintJob_DefaultPath("Post Game Results"), "Stats/Prints/Post Game Results.pdf");
  EXPECT_EQ(PrintJob_DefaultPath("a/b\\c:d"), "Stats/Prints/a_b_c_d.pdf");
  EXPECT_EQ(PrintJob_DefaultPath(""), "Stats/Prints/VRNL.pdf");
}

// The text a caller hands in is printed, not the source window's.
TEST_F(PrintJobTest, AHandedTextIsPrintedInsteadOfTheWindows) {
  if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
  CTextPrintJob job;
  Make(&job, "the window's text");
  job.title = "Player Editor";
  job.footer = "a footer line";
  job.PrintTo("handed.pdf", nullptr, "Last, First\n\ttabbed");
  const std::vector<std::string> lines = Lines(Pages("handed.pdf").at(0));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "Last, First");
  EXPECT_EQ(lines[2], "tabbed");
  EXPECT_EQ(lines[3], "a footer line");
}

}  // namespace
