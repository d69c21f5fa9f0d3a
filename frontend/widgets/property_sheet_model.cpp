/*
 * Tracks which page of a sheet is shown: opening and stepping both end in PropSheet_ShowPage,
 * whose 1 tells the caller to initialise the page, while tab hits rely on the positions of the
 * last layout.
 */
#include "frontend/widgets/property_sheet_model.h"

int PropSheet_AddPage(PropertySheetModel* m, const char* caption) {
  if (static_cast<int>(m->pages.size()) >= PROPSHEET_MAX_PAGES) return -1;
  m->pages.push_back(PropertySheetPage{caption != nullptr ? caption : "", 0, 0, 0});
  return static_cast<int>(m->pages.size()) - 1;
}

void PropSheet_SetStartPage(PropertySheetModel* m, int page) {
  if (page >= 0 && page < static_cast<int>(m->pages.size())) m->startPage = page;
}

int PropSheet_ShowPage(PropertySheetModel* m, int page) {
  if (page < 0 || page >= static_cast<int>(m->pages.size())) return -1;
  m->active = page;
  PropertySheetPage& p = m->pages[page];
  if (p.initialised) return 0;
  p.initialised = 1;
  return 1;
}

int PropSheet_Open(PropertySheetModel* m) { return PropSheet_ShowPage(m, m->startPage); }

int PropSheet_Step(PropertySheetModel* m, int delta) {
  int n = static_cast<int>(m->pages.size());
  if (n == 0) return -1;
  int from = m->active < 0 ? 0 : m->active;
  // C++ remainders take the dividend's sign, so n is added back: with 3 pages, stepping -1 from
  // page 0 gives -1, then 2.
  return PropSheet_ShowPage(m, ((from + delta) % n + n) % n);
}

void PropSheet_LayoutTabs(PropertySheetModel* m, int (*measure)(const char* text, void* user), void* user) {
  int x = 0;
  for (PropertySheetPage& p : m->pages) {
    p.tabX = x;
    p.tabW = (measure != nullptr ? measure(p.caption.c_str(), user) : 0) + 2 * PROPSHEET_TAB_PAD;
    x += p.tabW;
  }
}

// Before PropSheet_LayoutTabs has run every tab is 0 wide, so nothing is hit.
int PropSheet_TabAt(const PropertySheetModel* m, int x) {
  for (int i = 0; i < static_cast<int>(m->pages.size()); i++)
    if (x >= m->pages[i].tabX && x < m->pages[i].tabX + m->pages[i].tabW) return i;
  return -1;
}
