/*
 * Draws pages of text into a PDF through a cairo surface and context that one document owns.
 * Opening scales the context once, so callers work in printer units while the surface is sized in
 * points. Cairo keeps an error in the context or surface once it happens, so the drawing calls
 * check nothing and the page end and the close read the status. Close must be the last call, since
 * it frees the document.
 */
#include "platform/print_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <string>

struct PrintDoc {
  cairo_surface_t* surface;
  cairo_t* cr;
  std::string path;
  int pages;
};

namespace {
// cairo draws in points; the device units are a 300 dpi printer's.
constexpr double kPointsPerUnit = 72.0 / (double)PRINT_DPI;
// Font sizes come in points but the context is scaled to printer units, so 8 points become 8 * 300
// / 72, about 33.3 units.
constexpr double kUnitsPerPoint = (double)PRINT_DPI / 72.0;

bool Failed(const PrintDoc* doc) {
  return cairo_status(doc->cr) != CAIRO_STATUS_SUCCESS || cairo_surface_status(doc->surface) != CAIRO_STATUS_SUCCESS;
}
}  // namespace

PrintDoc* PrintDoc_Open(const char* path) {
  if (path == nullptr || *path == 0) return nullptr;
  // cairo makes the file lazily; try it first so a folder that cannot take
  // it is known at once.
  std::FILE* probe = std::fopen(path, "wb");
  if (probe == nullptr) return nullptr;
  std::fclose(probe);
  // The page is 2480 * 72 / 300 = 595.2 points wide and 841.92 high.
  cairo_surface_t* s = cairo_pdf_surface_create(path, (double)PRINT_PAGE_WIDTH * kPointsPerUnit, (double)PRINT_PAGE_HEIGHT * kPointsPerUnit);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    std::remove(path);
    return nullptr;
  }
  PrintDoc* doc = new PrintDoc{s, cairo_create(s), path, 0};
  cairo_scale(doc->cr, kPointsPerUnit, kPointsPerUnit);
  cairo_set_source_rgb(doc->cr, 0, 0, 0);
  PrintDoc_SetFont(doc, "Courier", 8);
  return doc;
}

void PrintDoc_SetFont(PrintDoc* doc, const char* face, int points) {
  if (doc == nullptr) return;
  (void)face;  // every face the print jobs name is a fixed-pitch one
  cairo_select_font_face(doc->cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(doc->cr, points * kUnitsPerPoint);
}

void PrintDoc_TextExtent(PrintDoc* doc, const char* text, int* width, int* height) {
  *width = *height = 0;
  if (doc == nullptr || text == nullptr) return;
  cairo_text_extents_t te;
  cairo_font_extents_t fe;
  // The advance is used below instead of the inked width, so trailing spaces count.
  cairo_text_extents(doc->cr, text, &te);
  cairo_font_extents(doc->cr, &fe);
  *width = (int)(te.x_advance + 0.5);
  *height = (int)(fe.ascent + fe.descent + 0.5);
}

void PrintDoc_DrawText(PrintDoc* doc, int x, int y, const char* text) {
  if (doc == nullptr || text == nullptr || *text == 0) return;
  cairo_font_extents_t fe;
  cairo_font_extents(doc->cr, &fe);
  // cairo places text by its baseline, so the ascent is added to the caller's top edge.
  cairo_move_to(doc->cr, x, y + fe.ascent);
  cairo_show_text(doc->cr, text);
}

int PrintDoc_EndPage(PrintDoc* doc) {
  if (doc == nullptr) return 0;
  cairo_show_page(doc->cr);
  ++doc->pages;
  return Failed(doc) ? 0 : 1;
}

int PrintDoc_PageCount(const PrintDoc* doc) { return doc != nullptr ? doc->pages : 0; }

int PrintDoc_Close(PrintDoc* doc) {
  if (doc == nullptr) return 0;
  // Read while the context still exists, as its status goes with it.
  const bool bad = Failed(doc);
  cairo_destroy(doc->cr);
  cairo_surface_finish(doc->surface);
  // Finishing writes out what is left and can fail itself, so the status is read again before the
  // surface is released.
  const bool finishBad = cairo_surface_status(doc->surface) != CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(doc->surface);
  const bool ok = !bad && !finishBad && doc->pages > 0;
  if (!ok) std::remove(doc->path.c_str());
  delete doc;
  return ok ? 1 : 0;
}
