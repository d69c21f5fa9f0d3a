// The model of a property sheet (pages under a row of tabs, one shown at a
// time, with OK and Cancel and no Apply), apart from any window: the pages'
// captions, which page is shown, and which pages have been initialised.
// A page is initialised the first time it is shown (the sheet's first page
// when the sheet opens), never again; the window layer runs the page's
// OnInitDialog when ShowPage says so.
//
// Tabs are laid out left to right from x = 0, each as wide as its caption
// measures plus PROPSHEET_TAB_PAD each side.
#pragma once
#include <string>
#include <vector>

enum { PROPSHEET_MAX_PAGES = 16, PROPSHEET_TAB_PAD = 8 };

struct PropertySheetPage {
  std::string caption;
  int initialised;  // 1 once shown
  int tabX, tabW;   // the tab's place in the tab row
};

struct PropertySheetModel {
  std::vector<PropertySheetPage> pages;
  int active = -1;  // the page shown, -1 before the sheet opens
  int startPage = 0;
};

// Adds a page: its index, or -1 when the sheet is full.
int PropSheet_AddPage(PropertySheetModel* m, const char* caption);
// The page shown when the sheet opens (ignored when out of range).
void PropSheet_SetStartPage(PropertySheetModel* m, int page);
// Shows a page: 1 when it must be initialised now (its first showing), 0
// when it was already, -1 for a bad page (nothing changes).
int PropSheet_ShowPage(PropertySheetModel* m, int page);
// Opens the sheet on its start page: as ShowPage.
int PropSheet_Open(PropertySheetModel* m);
// The next or previous page, wrapping (Ctrl+Tab, Ctrl+Shift+Tab): as ShowPage.
int PropSheet_Step(PropertySheetModel* m, int delta);
// Lays the tabs out with measure (the caption's width in pixels).
void PropSheet_LayoutTabs(PropertySheetModel* m, int (*measure)(const char* text, void* user), void* user);
// The tab under x in the tab row, or -1.
int PropSheet_TabAt(const PropertySheetModel* m, int x);
