// The print-out engine of every Print button: a print job that asks where
// the pages go (the kit's printer dialog), lays them out and writes them as
// a PDF (platform/print_pdf.h), and sends that PDF to the default printer
// through CUPS when one is set up (platform/print_cups.h); without a
// printer, or when the user asks for it, the PDF is kept in a file (by
// default "Stats/Prints/<title>.pdf"). A message then says where the pages
// went.
//
// The text print job lays a multi-line text out on A4 pages (2480 x 3508
// device units at 300 dpi) within 10 mm margins: on every page a header in
// the title font (the title at the left, "Page %d of %d" at the right), the
// body in the body font (tabs every 8 columns) and an optional footer line
// centred at the bottom. Every face is a monospaced one (title 12 pt, body
// 8 pt, footer 6 pt). Each page takes LinesPerPage() lines of the text, so
// the page count is the text's newline count / LinesPerPage() + 1 and every
// line is printed once.
#pragma once
#include <string>

class CUiWnd;
struct PrintDoc;

enum {
  PRINT_MARGIN_MM = 10,
  PRINT_TITLE_POINTS = 12,
  PRINT_BODY_POINTS = 8,
  PRINT_FOOTER_POINTS = 6,
  PRINT_TAB_COLUMNS = 8,
};

#define PRINT_DEFAULT_FOLDER "Stats/Prints"

// What the printer dialog and the page loop share.
struct PrintInfo {
  int minPage = 1, maxPage = 1;  // the document's pages
  int currentPage = 1;
  int toPrinter = 0;             // 1: send to `printer`; 0: keep the file
  char printer[128] = {0};
  std::string path;              // where the PDF is written
  // The drawing rectangle in device units.
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Where a job's pages went (the last Print).
enum PrintOutcome {
  PRINT_NOT_DONE = 0,    // refused or cancelled: nothing printed
  PRINT_SAVED = 1,       // the PDF is in info.path
  PRINT_SENT = 2,        // sent to the printer (and kept in info.path)
  PRINT_FAILED = 3,      // the file could not be written or the printer refused
};

// The printer dialog's answer for a job: 1 when it may print (info.toPrinter,
// info.printer and info.path set), 0 when cancelled. The kit's dialog
// answers by default; tests put their own in (null puts the dialog back).
typedef int (*PrintDialogFn)(PrintInfo* info, const char* title);
void PrintJob_SetDialog(PrintDialogFn fn);
// The default file of a title: "Stats/Prints/<title>.pdf", with every
// character that cannot stand in a file name replaced by '_'.
std::string PrintJob_DefaultPath(const char* title);

class CPrintJob {
 public:
  virtual ~CPrintJob() = default;
  // Asks where the pages go, then writes and sends them. text: what to
  // print (null: the source window's text).
  virtual void Print(const char* text = nullptr);
  // The same without the dialog, into the file (a printer name sends it
  // there too): for the tests and for callers that know where.
  void PrintTo(const std::string& path, const char* printer, const char* text = nullptr);

  std::string documentName = "VRNL";
  PrintOutcome Outcome() const { return outcome_; }
  const PrintInfo& Info() const { return info_; }

 protected:
  // Prepares printing: 1 when it may go on. direct: accept without the
  // dialog.
  virtual int PreparePrinting(PrintInfo* info, bool direct, const char* text);
  virtual void BeginPrinting(PrintDoc*, PrintInfo*) {}
  virtual void PageOutput(PrintDoc*, PrintInfo*) {}
  virtual void EndPrinting(PrintDoc*, PrintInfo*) {}
  virtual const char* DialogTitle() const { return documentName.c_str(); }

 private:
  void Run(bool direct, const char* text);
  PrintInfo info_;
  PrintOutcome outcome_ = PRINT_NOT_DONE;
};

class CTextPrintJob : public CPrintJob {
 public:
  int margins[4] = {PRINT_MARGIN_MM, PRINT_MARGIN_MM, PRINT_MARGIN_MM, PRINT_MARGIN_MM};  // left, top, right, bottom
  std::string faces[3] = {"Courier", "Courier", "Courier"};                           // title, body, footer
  int points[3] = {PRINT_TITLE_POINTS, PRINT_BODY_POINTS, PRINT_FOOTER_POINTS};

  std::string title, footer, pageFormat;
  CUiWnd* source = nullptr;

  int LinesPerPage() const { return linesPerPage_; }
  int LineCount() const { return lineCount_; }
  // The text still to print (after the last page: what the last page showed).
  const std::string& Remaining() const { return text_; }
  // Line heights of the title and body fonts, the footer's height (+2).
  int TitleLineHeight() const { return height_[0]; }
  int BodyLineHeight() const { return height_[1]; }
  int FooterHeight() const { return footerHeight_; }

 protected:
  int PreparePrinting(PrintInfo* info, bool direct, const char* text) override;
  void BeginPrinting(PrintDoc* doc, PrintInfo* info) override;
  void PageOutput(PrintDoc* doc, PrintInfo* info) override;
  const char* DialogTitle() const override { return title.c_str(); }

 private:
  void PageRect(const PrintInfo* info, int* l, int* t, int* r, int* b) const;
  int width_[3] = {0, 0, 0}, height_[3] = {0, 0, 0};
  int linesPerPage_ = 1, lineCount_ = 0, footerHeight_ = 2;
  std::string text_;
};
