/*
 * Keeps one menu bar with at most one open pull-down list, turns keyboard and mouse events into a
 * command number, and paints the bar into a picture. The state is the current table, whether the
 * bar is enabled, the open group and the highlighted item, the last two being -1 when there is
 * none. Events enter through FrameMenu_HandleEvent, change that state and may yield a command;
 * FrameMenu_Draw only reads it. Hit testing and drawing take their rectangles from the same two
 * functions, so what is clicked matches what is seen. A table must be set before the bar takes
 * events or draws.
 */
#include "frontend/frame/frame_menu.h"

#include <cstring>
#include <string>

#include "platform/text.h"

namespace {
// The program's own group, first on every bar.
const FrameMenuItem kProgramItems[] = {
    {MENU_CMD_PREFERENCES, "&Preferences"},
    {0, ""},
    {MENU_CMD_EXIT, "E&xit"},
};
const FrameMenuItem kExhibitionItems[] = {{MENU_CMD_NEW_GAME, "New Game"}};
const FrameMenuItem kSeasonStartItems[] = {{153, "New Season"}, {154, "Load Season"}};
const FrameMenuItem kPlayoffStartItems[] = {{155, "New Playoffs"}, {156, "Load Playoffs"}};
const FrameMenuItem kDerbyItems[] = {{MENU_CMD_NEW_DERBY, "New Derby"}, {MENU_CMD_DERBY_HALL_OF_FAME, "Hall of Fame"}};
const FrameMenuItem kUtilityItems[] = {{159, "Edit Rosters"}, {160, "Credits"}};
// An entry with command 0 is a separator: it has its own height, is drawn as a rule and cannot be
// highlighted or chosen.
const FrameMenuItem kSeasonItems[] = {
    {161, "Standings"}, {162, "League Leaders"}, {163, "Team Rosters"}, {164, "Schedule"},
    {0, ""},            {165, "Save Season"},    {166, "Main Menu"},
};
const FrameMenuItem kPlayoffItems[] = {{167, "Playoff Tree"}, {168, "Standings"}, {0, ""}, {169, "Main Menu"}};

// The count comes from the array's size, so items must be a real array here; a pointer would give
// a wrong count.
#define GROUP(title, items) {title, items, static_cast<int>(sizeof(items) / sizeof(items[0]))}
const FrameMenuGroup kMainGroups[] = {
    GROUP("Varnel Baseball 2000", kProgramItems), GROUP("Exhibition", kExhibitionItems),
    GROUP("Season", kSeasonStartItems),           GROUP("Playoffs", kPlayoffStartItems),
    GROUP("Home Run Derby", kDerbyItems),         GROUP("Utilities", kUtilityItems),
};
const FrameMenuGroup kSeasonGroups[] = {GROUP("Varnel Baseball 2000", kProgramItems), GROUP("Season", kSeasonItems)};
const FrameMenuGroup kPlayoffGroups[] = {GROUP("Varnel Baseball 2000", kProgramItems), GROUP("Playoffs", kPlayoffItems)};
#undef GROUP

// These group counts are written by hand and must change along with the arrays above.
const FrameMenuResource kResources[] = {
    {FRAME_MENU_MAIN, kMainGroups, 6},
    {FRAME_MENU_SEASON, kSeasonGroups, 2},
    {FRAME_MENU_PLAYOFFS, kPlayoffGroups, 2},
};

const uint32_t kBarColour = 0xD4D0C8, kTextColour = 0x000000, kGreyText = 0x808080, kHighlight = 0x0A246A,
               kHighlightText = 0xFFFFFF, kEdgeLight = 0xFFFFFF, kEdgeDark = 0x404040;
const int kTitlePad = 8, kListPad = 20;

// The table is borrowed, not copied. s_open and s_item are indexes into it, so both are reset
// whenever it is replaced.
const FrameMenuResource* s_menu = nullptr;
int s_enabled = 1;
int s_open = -1;
int s_item = -1;

// Drops every "&", so "E&xit" gives "Exit". All widths are measured on this result, as the marks
// are not drawn.
std::string Plain(const char* text) {
  std::string out;
  for (const char* p = text; *p != 0; ++p)
    if (*p != '&') out += *p;
  return out;
}

int TitleWidth(const FrameMenuGroup& g) { return Text_Width(Plain(g.title).c_str(), FRAME_MENU_TEXT_SIZE) + 2 * kTitlePad; }

// The widest item plus padding on both sides decides the width, but never less than 120 pixels.
int ListWidth(const FrameMenuGroup& g) {
  int w = 120;
  for (int i = 0; i < g.count; ++i) {
    const int iw = Text_Width(Plain(g.items[i].text).c_str(), FRAME_MENU_TEXT_SIZE) + 2 * kListPad;
    if (iw > w) w = iw;
  }
  return w;
}

// Right and bottom are outside, so two titles that share an edge cannot both claim the same point.
bool Inside(const FrameMenuRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Clips to the picture before writing, so callers may pass rectangles that stick out; an empty or
// reversed one draws nothing.
void FillRect(Picture* p, int left, int top, int right, int bottom, uint32_t c) {
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  if (right > PICTURE_WIDTH) right = PICTURE_WIDTH;
  if (bottom > PICTURE_HEIGHT) bottom = PICTURE_HEIGHT;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) p->pixels[y * PICTURE_WIDTH + x] = c;
}

// The text without its "&", and the mnemonic letter underlined.
void DrawLabel(Picture* p, int x, int y, const char* text, uint32_t colour) {
  const std::string plain = Plain(text);
  Text_Draw(p, x, y, plain.c_str(), colour, FRAME_MENU_TEXT_SIZE, 0);
  // Only the first "&" gets an underline, and one at the very end of the text gets none.
  const char* amp = std::strchr(text, '&');
  if (amp == nullptr || amp[1] == 0) return;
  // The underline starts where the text before the mark ends: for "E&xit" that is x plus the width
  // of "E".
  const std::string before = Plain(std::string(text, amp - text).c_str());
  const int ux = x + Text_Width(before.c_str(), FRAME_MENU_TEXT_SIZE);
  const int uw = Text_Width(std::string(1, amp[1]).c_str(), FRAME_MENU_TEXT_SIZE);
  FillRect(p, ux, y + FRAME_MENU_TEXT_SIZE + 2, ux + uw, y + FRAME_MENU_TEXT_SIZE + 3, colour);
}

int Selectable(const FrameMenuGroup& g, int item) { return item >= 0 && item < g.count && g.items[item].command != 0; }

// The next selectable item from item in direction step, wrapping.
int NextItem(const FrameMenuGroup& g, int item, int step) {
  for (int n = 0; n < g.count; ++n) {
    // Adding the count keeps the left side of % from going negative: from item 0 of 3 with step
    // -1, (0 - 1 + 3) % 3 is 2. After count tries every item has been seen, and a group of
    // separators alone ends in -1.
    item = (item + step + g.count) % g.count;
    if (Selectable(g, item)) return item;
  }
  return -1;
}

void Open(int group) {
  s_open = group;
  // Starting from -1 makes the first step land on item 0, or on the next one if that is a
  // separator.
  s_item = group >= 0 ? NextItem(s_menu->groups[group], -1, 1) : -1;
}

int TitleAt(int x, int y) {
  FrameMenuRect r;
  for (int i = 0; s_menu != nullptr && i < s_menu->count; ++i)
    if (FrameMenu_TitleRect(i, &r) && Inside(r, x, y)) return i;
  return -1;
}

// A separator's row counts as a hit too, so callers test the answer with Selectable.
int ItemAt(int x, int y) {
  FrameMenuRect r;
  if (s_open < 0) return -1;
  for (int i = 0; i < s_menu->groups[s_open].count; ++i)
    if (FrameMenu_ItemRect(s_open, i, &r) && Inside(r, x, y)) return i;
  return -1;
}

bool IsAlt(const EventRecord* e) {
  return std::strcmp(e->keyName, "Left Alt") == 0 || std::strcmp(e->keyName, "Right Alt") == 0 ||
         std::strcmp(e->keyName, "F10") == 0;
}

// Reads the command before closing, because FrameMenu_Close resets s_item. With nothing
// highlighted the command stays 0, yet the list closes and the event is taken.
int Choose(int* command) {
  const FrameMenuGroup& g = s_menu->groups[s_open];
  if (Selectable(g, s_item)) *command = g.items[s_item].command;
  FrameMenu_Close();
  return 1;
}

int HandleKey(const EventRecord* e, int* command) {
  if (IsAlt(e)) {
    if (s_open >= 0)
      FrameMenu_Close();
    else
      Open(0);
    return 1;
  }
  // With no list open, keys other than Alt and F10 go on to the window.
  if (s_open < 0) return 0;
  const FrameMenuGroup& g = s_menu->groups[s_open];
  const char* k = e->keyName;
  if (std::strcmp(k, "Escape") == 0) {
    FrameMenu_Close();
  } else if (std::strcmp(k, "Left") == 0) {
    Open((s_open + s_menu->count - 1) % s_menu->count);
  } else if (std::strcmp(k, "Right") == 0) {
    Open((s_open + 1) % s_menu->count);
  } else if (std::strcmp(k, "Down") == 0) {
    s_item = NextItem(g, s_item, 1);
  } else if (std::strcmp(k, "Up") == 0) {
    // With no highlight, Up starts from 0 and so wraps to the last item; from -1 in a list of 3 it
    // would land on item 1 instead.
    s_item = NextItem(g, s_item < 0 ? 0 : s_item, -1);
  } else if (std::strcmp(k, "Return") == 0 || std::strcmp(k, "Keypad Enter") == 0) {
    return Choose(command);
  }
  // An open list keeps every key to itself.
  return 1;
}

int HandleMouse(const EventRecord* e, int* command) {
  const int title = TitleAt(e->x, e->y);
  const int item = ItemAt(e->x, e->y);
  if (e->kind == EVENT_MOUSE_MOVE) {
    if (s_open < 0) return 0;
    if (title >= 0 && title != s_open) Open(title);
    // Hovering over a separator clears the highlight, while leaving the list keeps the last one.
    if (item >= 0) s_item = Selectable(s_menu->groups[s_open], item) ? item : -1;
    return 1;
  }
  if (e->kind == EVENT_MOUSE_UP) return s_open >= 0 || e->y < FRAME_MENU_BAR_HEIGHT;
  if (e->button != EVENT_BUTTON_LEFT) return s_open >= 0;
  if (title >= 0) {
    if (title == s_open)
      FrameMenu_Close();
    else
      Open(title);
    return 1;
  }
  if (item >= 0) {
    if (!Selectable(s_menu->groups[s_open], item)) return 1;
    s_item = item;
    return Choose(command);
  }
  if (s_open >= 0) {
    FrameMenu_Close();  // a click beside the list closes it and goes no further
    return 1;
  }
  // A press on the empty part of the bar is still taken, so it does not reach the window.
  return e->y >= 0 && e->y < FRAME_MENU_BAR_HEIGHT;
}
}  // namespace

const FrameMenuResource* FrameMenu_Resource(int id) {
  for (const FrameMenuResource& r : kResources)
    if (r.id == id) return &r;
  return nullptr;
}

void FrameMenu_Set(int id) { FrameMenu_SetResource(FrameMenu_Resource(id)); }

void FrameMenu_SetResource(const FrameMenuResource* menu) {
  s_menu = menu;
  FrameMenu_Close();
}

int FrameMenu_Current() { return s_menu != nullptr ? s_menu->id : 0; }

void FrameMenu_SetEnabled(int enabled) {
  s_enabled = enabled != 0;
  if (!s_enabled) FrameMenu_Close();
}

int FrameMenu_IsEnabled() { return s_enabled; }
int FrameMenu_OpenGroup() { return s_open; }
int FrameMenu_HighlightedItem() { return s_item; }

void FrameMenu_Close() {
  s_open = -1;
  s_item = -1;
}

// Titles are laid side by side from x = 2, each as wide as its text and padding. On a bad index
// *out is left untouched.
int FrameMenu_TitleRect(int group, FrameMenuRect* out) {
  if (s_menu == nullptr || group < 0 || group >= s_menu->count) return 0;
  int x = 2;
  for (int i = 0; i < group; ++i) x += TitleWidth(s_menu->groups[i]);
  *out = FrameMenuRect{x, 0, x + TitleWidth(s_menu->groups[group]), FRAME_MENU_BAR_HEIGHT};
  return 1;
}

int FrameMenu_ItemRect(int group, int item, FrameMenuRect* out) {
  FrameMenuRect title;
  if (!FrameMenu_TitleRect(group, &title)) return 0;
  const FrameMenuGroup& g = s_menu->groups[group];
  if (item < 0 || item >= g.count) return 0;
  // For the program's own group, Preferences covers rows 22 to 41, the separator 42 to 49 and Exit
  // 50 to 69.
  int y = FRAME_MENU_BAR_HEIGHT + 2;
  for (int i = 0; i < item; ++i) y += g.items[i].command != 0 ? FRAME_MENU_ITEM_HEIGHT : FRAME_MENU_SEPARATOR_HEIGHT;
  const int h = g.items[item].command != 0 ? FRAME_MENU_ITEM_HEIGHT : FRAME_MENU_SEPARATOR_HEIGHT;
  int left = title.left;
  const int width = ListWidth(g);
  // A list that would pass the right edge of the picture is moved left until it fits.
  if (left + width + 2 > PICTURE_WIDTH) left = PICTURE_WIDTH - width - 2;
  *out = FrameMenuRect{left + 2, y, left + 2 + width - 4, y + h};
  return 1;
}

int FrameMenu_HandleEvent(const EventRecord* e, int* command) {
  *command = 0;
  if (s_menu == nullptr || !s_enabled || e == nullptr) return 0;
  switch (e->kind) {
    case EVENT_KEY_DOWN:
      return HandleKey(e, command);
    case EVENT_KEY_UP:
      return s_open >= 0;
    case EVENT_MOUSE_MOVE:
    case EVENT_MOUSE_DOWN:
    case EVENT_MOUSE_UP:
      return HandleMouse(e, command);
    case EVENT_DEACTIVATE:
      // The list closes when the window loses activation, but the answer is 0 so the window can
      // act on the event as well.
      FrameMenu_Close();
      return 0;
    default:
      return 0;
  }
}

void FrameMenu_Draw(Picture* picture) {
  if (s_menu == nullptr || picture == nullptr) return;
  FillRect(picture, 0, 0, PICTURE_WIDTH, FRAME_MENU_BAR_HEIGHT - 1, kBarColour);
  FillRect(picture, 0, FRAME_MENU_BAR_HEIGHT - 1, PICTURE_WIDTH, FRAME_MENU_BAR_HEIGHT, kEdgeDark);
  const uint32_t text = s_enabled ? kTextColour : kGreyText;
  for (int i = 0; i < s_menu->count; ++i) {
    FrameMenuRect r;
    FrameMenu_TitleRect(i, &r);
    const bool open = i == s_open;
    if (open) FillRect(picture, r.left, r.top + 1, r.right, r.bottom - 2, kHighlight);
    DrawLabel(picture, r.left + kTitlePad, 2, s_menu->groups[i].title, open ? kHighlightText : text);
  }
  // The items below need no grey state: disabling the bar closes its list, and a disabled bar
  // opens none.
  if (s_open < 0) return;
  const FrameMenuGroup& g = s_menu->groups[s_open];
  FrameMenuRect first, last;
  // A group without items has no list to draw.
  if (!FrameMenu_ItemRect(s_open, 0, &first) || !FrameMenu_ItemRect(s_open, g.count - 1, &last)) return;
  const int left = first.left - 2, top = first.top - 2, right = first.right + 2, bottom = last.bottom + 2;
  // Three nested fills make the raised frame: the dark one survives at the right and bottom, the
  // light one at the left and top, and the bar colour covers the inside.
  FillRect(picture, left, top, right, bottom, kEdgeDark);
  FillRect(picture, left, top, right - 1, bottom - 1, kEdgeLight);
  FillRect(picture, left + 1, top + 1, right - 1, bottom - 1, kBarColour);
  for (int i = 0; i < g.count; ++i) {
    FrameMenuRect r;
    FrameMenu_ItemRect(s_open, i, &r);
    if (g.items[i].command == 0) {
      const int mid = (r.top + r.bottom) / 2;
      FillRect(picture, r.left + 2, mid - 1, r.right - 2, mid, kGreyText);
      FillRect(picture, r.left + 2, mid, r.right - 2, mid + 1, kEdgeLight);
      continue;
    }
    const bool lit = i == s_item;
    if (lit) FillRect(picture, r.left, r.top, r.right, r.bottom, kHighlight);
    DrawLabel(picture, r.left + kListPad, r.top + 2, g.items[i].text, lit ? kHighlightText : kTextColour);
  }
}
