// The print layer's documents: a PDF file of the pages ended, text measured
// in the monospaced face at its size, a file that cannot be made refused,
// and a document of no pages left as no file.
#include "platform/print_pdf.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/print_cups.h"
#include "tests/support/tempdir.h"

namespace {

TEST(PrintPdf, APdfHoldsThePagesEndedAndTheTextIsMeasuredByItsSize) {
  TempDir dir;
  PrintDoc* doc = PrintDoc_Open((dir / "two.pdf").c_str());
  ASSERT_NE(doc, nullptr);
  int w8 = 0, h8 = 0, w12 = 0, h12 = 0, w2 = 0, h2 = 0;
  PrintDoc_SetFont(doc, "Courier", 8);
  PrintDoc_TextExtent(doc, "X", &w8, &h8);
  PrintDoc_TextExtent(doc, "XX", &w2, &h2);
  PrintDoc_SetFont(doc, "Courier", 12);
  PrintDoc_TextExtent(doc, "X", &w12, &h12);
  // 8 points at 300 dpi is 33 units: a cell a little taller, a fixed pitch.
  EXPECT_GT(h8, 30);
  EXPECT_LT(h8, 50);
  EXPECT_NEAR(h12, h8 * 1.5, 2);
  EXPECT_NEAR(w2, 2 * w8, 1);
  PrintDoc_DrawText(doc, 100, 100, "first page");
  EXPECT_EQ(PrintDoc_EndPage(doc), 1);
  PrintDoc_DrawText(doc, 100, 100, "second page");
  EXPECT_EQ(PrintDoc_EndPage(doc), 1);
  EXPECT_EQ(PrintDoc_PageCount(doc), 2);
  EXPECT_EQ(PrintDoc_Close(doc), 1);
  const std::string pdf = TempDir::ReadFile(dir / "two.pdf");
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
}

TEST(PrintPdf, AFileThatCannotBeMadeOrAnEmptyDocumentLeavesNoFile) {
  TempDir dir;
  EXPECT_EQ(PrintDoc_Open((dir / "no/such/folder/x.pdf").c_str()), nullptr);
  EXPECT_EQ(PrintDoc_Open(""), nullptr);
  EXPECT_EQ(PrintDoc_Open(nullptr), nullptr);
  PrintDoc* empty = PrintDoc_Open((dir / "empty.pdf").c_str());
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(PrintDoc_Close(empty), 0);
  EXPECT_EQ(TempDir::ReadFile(dir / "empty.pdf"), "");
  EXPECT_EQ(PrintDoc_Close(nullptr), 0);
}

// The spooler in use: a stand-in answers for CUPS until it is taken away.
TEST(PrintCups, AStandInSpoolerAnswersInPlaceOfCups) {
  static int sends = 0;
  static const PrintSpooler standIn = {
      [](char* name, int size, void*) {
        snprintf(name, (size_t)size, "Desk");
        return 1;
      },
      [](const char*, const char*, const char*, void*) { return ++sends; }, nullptr};
  PrintCups_SetSpooler(&standIn);
  char name[PRINTER_NAME_CHARS];
  EXPECT_EQ(PrintCups_DefaultPrinter(name, sizeof name), 1);
  EXPECT_STREQ(name, "Desk");
  EXPECT_EQ(PrintCups_SendFile("Desk", "x.pdf", "job"), 1);
  EXPECT_EQ(PrintCups_SendFile(nullptr, "x.pdf", "job"), 0);  // no printer, no job
  EXPECT_EQ(sends, 1);
  PrintCups_SetSpooler(nullptr);
}

}  // namespace
