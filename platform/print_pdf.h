// Printed pages as a PDF: a print document of the program's own (in place
// of a printer's device context) that the front end's print jobs draw their
// pages on, written to a file by cairo. Units are device units of a 300 dpi
// printer (PRINT_DPI per inch); a page is A4, 2480 x 3508 units. Text is
// drawn in a monospaced face at a size in points; a line's position is its
// top-left corner.
#pragma once

enum {
  PRINT_DPI = 300,
  PRINT_PAGE_WIDTH = 2480,   // 210 mm
  PRINT_PAGE_HEIGHT = 3508,  // 297 mm
};

struct PrintDoc;

// Starts a document written to path: null when the file cannot be made.
PrintDoc* PrintDoc_Open(const char* path);
// Chooses the face for the text that follows ("Courier" and every other
// name of a fixed-pitch face give the system's monospaced face) at points.
void PrintDoc_SetFont(PrintDoc* doc, const char* face, int points);
// The width and the line (cell) height of text in the current font, in
// device units.
void PrintDoc_TextExtent(PrintDoc* doc, const char* text, int* width, int* height);
// Draws one line of text with its top-left corner at (x, y).
void PrintDoc_DrawText(PrintDoc* doc, int x, int y, const char* text);
// Ends the current page: the next drawing goes on a new page. 1, or 0
// when the document failed.
int PrintDoc_EndPage(PrintDoc* doc);
// Finishes the file and frees the document: 1 when the file was written
// whole, else 0 (the file is then removed).
int PrintDoc_Close(PrintDoc* doc);
// Pages ended so far.
int PrintDoc_PageCount(const PrintDoc* doc);
