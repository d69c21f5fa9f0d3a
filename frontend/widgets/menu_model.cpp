/*
 * Turns a flat table of menu items into a tree of menus, edits that tree, and tracks an open
 * pop-up without drawing it. Menu_Load builds the tree and Menu_Free releases it with its
 * submenus; the functions between them find and change items. A pop-up begins with Popup_Start,
 * which fills a PopupTrack with place and size. Hover, click and key calls then move the highlight
 * until done is set, when command holds the chosen id or 0. The highlight is kept in the track and
 * in the menu items, so both change together.
 */
#include "frontend/widgets/menu_model.h"

#include <algorithm>
#include <cstdio>

#include "frontend/widgets/combo_model.h"
#include "frontend/widgets/ui_art.h"
#include "platform/window.h"

namespace {
// Adds the items of depth `depth` from items[*at] on to menu; stops at an
// item of a lower depth. False when a depth jumps.
bool Build(Menu* menu, const MenuTemplateItem* items, int count, int* at, int depth) {
  // For depths 0, 1, 1, 0 with a pop-up first, the inner call takes the two items of depth 1, and
  // the outer loop goes on with the last.
  while (*at < count && items[*at].depth == depth) {
    const MenuTemplateItem& t = items[*at];
    MenuItem item{t.text != nullptr ? t.text : "", t.id, t.type, t.state, 0, nullptr};
    if (t.text == nullptr) item.type |= MENU_SEPARATOR;
    (*at)++;
    if (t.type & MENU_POPUP) {
      item.sub = new Menu;
      // Added before its children are read, so the submenu already belongs to the tree and
      // Menu_Free reaches it if a deeper level fails.
      menu->items.push_back(item);
      if (!Build(menu->items.back().sub, items, count, at, depth + 1)) return false;
    } else {
      menu->items.push_back(item);
    }
  }
  return *at >= count || items[*at].depth < depth;
}

// Disabled items can still be highlighted; this test only keeps them from being chosen.
bool Chooseable(const MenuItem& item) {
  return !(item.type & (MENU_SEPARATOR | MENU_POPUP)) && !(item.state & MENU_DISABLED);
}

int ItemHeight(const MenuItem& item) { return (item.type & MENU_SEPARATOR) ? MENU_SEPARATOR_HEIGHT : MENU_ITEM_HEIGHT; }

int Count(const PopupTrack* t) { return t->menu != nullptr ? static_cast<int>(t->menu->items.size()) : 0; }

// The next item from `from` in direction step that is not a separator.
int NextHot(const PopupTrack* t, int from, int step) {
  int n = Count(t);
  for (int k = 1; k <= n; k++) {
    // The second "+ n) % n" is needed because a remainder can be negative in C++: with 5 items,
    // from 0 and step -1 gives -1, then 4. The last round comes back to the start, so a lone item
    // finds itself; an empty menu or one of separators gives -1.
    int i = ((from + step * k) % n + n) % n;
    if (!(t->menu->items[i].type & MENU_SEPARATOR)) return i;
  }
  return -1;
}

// Sets one highlight and clears all others; -1 just clears.
void SetHot(PopupTrack* t, int hot) {
  for (int i = 0; i < Count(t); i++) {
    if (i == hot) t->menu->items[i].state |= MENU_HILITE;
    else t->menu->items[i].state &= ~MENU_HILITE;
  }
  t->hot = hot;
}

// The highlight is removed because it is stored in the menu, which outlives the track and would
// show it at the next opening.
void Close(PopupTrack* t, int command) {
  SetHot(t, -1);
  t->done = 1;
  t->command = command;
}
}  // namespace

Menu* Menu_Load(const MenuResource* resource) {
  Menu* menu = new Menu;
  int at = 0;
  // The end test also catches a table that drops below depth 0, where Build stops early but
  // reports success.
  bool ok = resource != nullptr && resource->items != nullptr && resource->count > 0 && resource->items[0].depth == 0 &&
            Build(menu, resource->items, resource->count, &at, 0) && at == resource->count;
  if (ok) return menu;
  // Frees whatever part of the tree was built. On success the caller owns the menu.
  Menu_Free(menu);
  char what[32];
  std::snprintf(what, sizeof what, "menu %d", resource != nullptr ? resource->id : -1);
  Ui_ReportOnce(what, "its table is missing or damaged", "the menu is not shown");
  return nullptr;
}

void Menu_Free(Menu* menu) {
  if (menu == nullptr) return;
  for (MenuItem& item : menu->items) Menu_Free(item.sub);
  delete menu;
}

int Menu_GetItemCount(const Menu* menu) { return menu != nullptr ? static_cast<int>(menu->items.size()) : 0; }

Menu* Menu_GetSubMenu(const Menu* menu, int pos) {
  // A null menu counts 0 items, so this check covers it too.
  if (pos < 0 || pos >= Menu_GetItemCount(menu)) return nullptr;
  return menu->items[pos].sub;
}

int Menu_InsertItem(Menu* menu, int pos, int type, int state, int id, const char* text) {
  if (menu == nullptr) return 0;
  if (pos == -1) pos = Menu_GetItemCount(menu);
  if (pos < 0 || pos > Menu_GetItemCount(menu)) return 0;
  // The pop-up flag is dropped since the new item has no submenu.
  MenuItem item{text != nullptr ? text : "", id, type & ~MENU_POPUP, state, 0, nullptr};
  if (text == nullptr) item.type |= MENU_SEPARATOR;
  // Inserting can move the items, so pointers from Menu_FindItem are no longer valid afterwards.
  menu->items.insert(menu->items.begin() + pos, item);
  return 1;
}

// Both go in at position 0, separator first, so the title ends up at 0, the separator at 1 and the
// old first item at 2.
void Menu_InsertTitle(Menu* menu, const char* title) {
  if (!Menu_InsertItem(menu, 0, MENU_SEPARATOR, 0, 0, nullptr)) return;
  Menu_InsertItem(menu, 0, MENU_STRING, MENU_DISABLED, 0, title);
  Menu_SetDefaultItem(menu, 0);
}

int Menu_SetDefaultItem(Menu* menu, int pos) {
  if (pos < 0 || pos >= Menu_GetItemCount(menu)) return 0;
  for (int i = 0; i < Menu_GetItemCount(menu); i++) {
    if (i == pos) menu->items[i].state |= MENU_DEFAULT;
    else menu->items[i].state &= ~MENU_DEFAULT;
  }
  return 1;
}

// Searches depth first and returns the first match. A pop-up entry's own id is never matched, only
// the items inside it.
MenuItem* Menu_FindItem(Menu* menu, int id) {
  if (menu == nullptr) return nullptr;
  for (MenuItem& item : menu->items) {
    if (!(item.type & (MENU_SEPARATOR | MENU_POPUP)) && item.id == id) return &item;
    if (MenuItem* inner = Menu_FindItem(item.sub, id)) return inner;
  }
  return nullptr;
}

int Menu_EnableItem(Menu* menu, int id, int enable) {
  MenuItem* item = Menu_FindItem(menu, id);
  if (item == nullptr) return 0;
  if (enable) item->state &= ~MENU_DISABLED;
  else item->state |= MENU_DISABLED;
  return 1;
}

// Looks at this menu's own items, not at submenus. If checkId is in the range but not in the menu,
// the rest of the range is still cleared and the answer is 0.
int Menu_CheckRadioItem(Menu* menu, int firstId, int lastId, int checkId) {
  if (menu == nullptr || checkId < firstId || checkId > lastId) return 0;
  int found = 0;
  for (MenuItem& item : menu->items) {
    if ((item.type & (MENU_SEPARATOR | MENU_POPUP)) || item.id < firstId || item.id > lastId) continue;
    if (item.id == checkId) {
      item.state |= MENU_CHECKED | MENU_RADIO;
      found = 1;
    } else {
      item.state &= ~(MENU_CHECKED | MENU_RADIO);
    }
  }
  return found;
}

void Popup_Start(PopupTrack* t, Menu* menu, int x, int y, int (*measure)(const char* text, void* user),
                 void* user) {
  *t = PopupTrack{menu, x, y, MENU_MIN_WIDTH, 4, -1, 0, 0};
  // The height starts at 4: 2 pixels above the first item, as in Popup_ItemTop, and 2 below the
  // last.
  for (int i = 0; i < Count(t); i++) {
    const MenuItem& item = menu->items[i];
    t->h += ItemHeight(item);
    int text = measure != nullptr && !(item.type & MENU_SEPARATOR) ? measure(item.text.c_str(), user) : 0;
    t->w = std::max(t->w, MENU_TEXT_LEFT + text + MENU_TEXT_RIGHT);
  }
  // A pop-up that would leave the picture opens to the other side of the point: 120 wide at
  // PICTURE_WIDTH - 50, it starts at PICTURE_WIDTH - 170. It never starts below 0.
  if (t->x + t->w > PICTURE_WIDTH) t->x = std::max(0, x - t->w);
  if (t->y + t->h > PICTURE_HEIGHT) t->y = std::max(0, y - t->h);
  // An empty menu is done at once, with command 0.
  if (Count(t) == 0) Close(t, 0);
}

int Popup_ItemTop(const PopupTrack* t, int pos) {
  int top = t->y + 2;
  for (int i = 0; i < pos && i < Count(t); i++) top += ItemHeight(t->menu->items[i]);
  return top;
}

// The borders above and below the items give -1; separators and disabled items are returned, so
// callers must test for them.
int Popup_ItemAt(const PopupTrack* t, int x, int y) {
  if (x < t->x || x >= t->x + t->w) return -1;
  int top = t->y + 2;
  for (int i = 0; i < Count(t); i++) {
    int h = ItemHeight(t->menu->items[i]);
    if (y >= top && y < top + h) return i;
    top += h;
  }
  return -1;
}

void Popup_Hover(PopupTrack* t, int x, int y) {
  int at = Popup_ItemAt(t, x, y);
  SetHot(t, at >= 0 && !(t->menu->items[at].type & MENU_SEPARATOR) ? at : -1);
}

void Popup_Click(PopupTrack* t, int x, int y) {
  if (t->done) return;
  bool inside = x >= t->x && x < t->x + t->w && y >= t->y && y < t->y + t->h;
  // A click outside closes with 0, while one on a border, separator or disabled item leaves the
  // pop-up open.
  if (!inside) {
    Close(t, 0);
    return;
  }
  int at = Popup_ItemAt(t, x, y);
  if (at >= 0 && Chooseable(t->menu->items[at])) Close(t, t->menu->items[at].id);
}

void Popup_Key(PopupTrack* t, int key) {
  if (t->done) return;
  switch (key) {
    // With nothing highlighted, Down starts from -1 and reaches the first item, and Up starts from
    // 0 and wraps to the last.
    case LISTBOX_KEY_DOWN: SetHot(t, NextHot(t, t->hot < 0 ? -1 : t->hot, 1)); break;
    case LISTBOX_KEY_UP: SetHot(t, NextHot(t, t->hot < 0 ? 0 : t->hot, -1)); break;
    case LISTBOX_KEY_HOME: SetHot(t, NextHot(t, -1, 1)); break;
    case LISTBOX_KEY_END: SetHot(t, NextHot(t, 0, -1)); break;
    case COMBO_KEY_RETURN:
      if (t->hot >= 0 && Chooseable(t->menu->items[t->hot])) Close(t, t->menu->items[t->hot].id);
      break;
    case COMBO_KEY_ESCAPE: Close(t, 0); break;
    default: break;
  }
}
