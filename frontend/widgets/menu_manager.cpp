/*
 * Hooks a window's messages to turn pop-up items into ones the manager draws, and back again. As a
 * pop-up opens, WindowProc leads to ConvertMenu, which can hang a MenuItemRecord on an item;
 * measuring and mnemonic keys then work from that record. The message that ends the menus runs
 * ConvertMenu again with drawing off, which puts the text back and deletes the record. Toolbars
 * supply the command-to-image map and the cell size, and the frame's accelerators supply the key
 * texts.
 */
#include "frontend/widgets/menu_manager.h"

#include <cctype>
#include <cstring>

#include "frontend/widgets/ui_popup_menu.h"

namespace {
// Four characters without a terminating zero, so it is compared with memcmp over exactly 4 bytes.
// The literal in ConvertMenu has to match it, or RecordOf would not know the manager's own
// records.
const char kSignature[4] = {'m', 'i', 'd', '0'};
// The kit's face and lit-edge colours (frontend/widgets/ui_types.h).
const uint32_t kFace = 0xC0C0C0, kLight = 0xFFFFFF;
// Menu metrics: a menu bar's height, the check mark's width.
const int kMenuHeight = 20, kMenuCheckWidth = MENU_MARK_SIZE;

// Null means either no data or data that is not the manager's; ConvertMenu tells the two apart by
// testing item.data itself.
MenuItemRecord* RecordOf(const MenuItem& item) {
  MenuItemRecord* r = reinterpret_cast<MenuItemRecord*>(item.data);
  return r != nullptr && std::memcmp(r->signature, kSignature, 4) == 0 ? r : nullptr;
}

// Blanks a mark and inks the ellipse inside (left, top)-(right, bottom),
// right and bottom just outside.
void InkEllipse(MenuMarkBitmap* b, int left, int top, int right, int bottom) {
  // The whole mark is cleared first, so a second call replaces the earlier shape instead of adding
  // to it.
  std::memset(b->ink, 0, sizeof b->ink);
  // Centres are in pixel indexes, hence the -1: from 3 to 10 covers pixels 3 to 9, with centre 6
  // and radius 3.5.
  double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
  double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
  for (int y = top; y < bottom; y++)
    for (int x = left; x < right; x++) {
      double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0 && x >= 0 && y >= 0 && x < b->w && y < b->h) b->ink[y * b->w + x] = 1;
    }
}

// The key's name as the keyboard calls it.
std::string KeyName(int key) {
  // 0x70 to 0x7B are F1 to F12: 0x74 gives 0x74 - 0x70 + 1 = 5, "F5". Digit and letter keys have
  // their character as code, so the next line can use the code directly.
  if (key >= 0x70 && key <= 0x7B) return "F" + std::to_string(key - 0x70 + 1);
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  switch (key) {
    case 0x08: return "Backspace";
    case 0x09: return "Tab";
    case 0x0D: return "Enter";
    case 0x1B: return "Esc";
    case 0x20: return "Space";
    case 0x21: return "Page Up";
    case 0x22: return "Page Down";
    case 0x23: return "End";
    case 0x24: return "Home";
    case 0x25: return "Left";
    case 0x26: return "Up";
    case 0x27: return "Right";
    case 0x28: return "Down";
    case 0x2D: return "Insert";
    case 0x2E: return "Delete";
    default: return "?";
  }
}

// -1 stands for "not there", so stored values must be 0 or more; image numbers and table indexes
// both are.
int Lookup(const std::vector<std::pair<int, int>>& map, int key) {
  for (const auto& entry : map)
    if (entry.first == key) return entry.second;
  return -1;
}

// Overwrites the value of a known key, so a key has one entry at most and Lookup's first hit is
// the latest value.
void Store(std::vector<std::pair<int, int>>& map, int key, int value) {
  for (auto& entry : map)
    if (entry.first == key) {
      entry.second = value;
      return;
    }
  map.push_back({key, value});
}

// The mnemonic of a text: the character after its first single "&", 0 none.
char Mnemonic(const std::string& text) {
  // The bound i + 1 < size keeps a trailing "&" from being read as a mnemonic. A doubled "&&" is
  // stepped over as a pair: "A && &B" gives 'B'.
  for (size_t i = 0; i + 1 < text.size(); i++) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return text[i + 1];
    i++;
  }
  return 0;
}
}  // namespace

// The mark is built on the first call, so it is ready even for a caller that runs during static
// initialisation, as the constructor of MenuManager does. All callers share the one bitmap, and a
// redraw shows for each of them.
MenuMarkBitmap* Menu_RadioMark() {
  // The kit's own radio mark until the manager redraws it: a round bullet.
  static MenuMarkBitmap mark = [] {
    MenuMarkBitmap b{MENU_MARK_SIZE, MENU_MARK_SIZE, {}};
    InkEllipse(&b, 3, 3, MENU_MARK_SIZE - 3, MENU_MARK_SIZE - 3);
    return b;
  }();
  return &mark;
}

void Ui_MakeDitherPattern(uint32_t face, uint32_t light, uint32_t out[64]) {
  // With a white light colour a white face would leave no pattern at all, so black takes its
  // place.
  uint32_t zero = face == 0xFFFFFF ? 0x000000 : face;
  for (int y = 0; y < 8; y++) {
    unsigned bits = (y % 2 == 0) ? 0xAA : 0x55;
    // Bit 7 is the leftmost pixel: 0xAA is 10101010, so row 0 starts light, and 0x55 starts row 1
    // with the other colour.
    for (int x = 0; x < 8; x++) out[y * 8 + x] = (bits >> (7 - x)) & 1 ? light : zero;
  }
}

CContextMenuManager MenuManager;

CContextMenuManager::CContextMenuManager() {
  // The radio choice's dot, redrawn for every menu of the program: white,
  // then a black disc about four pixels across in the middle.
  MenuMarkBitmap* mark = Menu_RadioMark();
  int w = mark->w, h = mark->h;
  // For the 13-pixel mark this is 4 to 9 both ways: pixels 4 to 8 around centre 6 with radius 2.5,
  // a 5x5 disc without its corners.
  InkEllipse(mark, w / 2 - 2, h / 2 - 2, w - w / 2 + 2, h - h / 2 + 2);
  BuildBrush();
}

// The menus it converted belong to their owners and may be gone by now:
// only what Reset frees is freed.
CContextMenuManager::~CContextMenuManager() { CContextMenuManager::Reset(); }

void CContextMenuManager::Install(CUiWnd* frame) {
  m_pFrame = frame;
  HookWindow(frame);
}

// Cases that break go on to the base class at the end; the ones that return have settled the
// message.
int64_t CContextMenuManager::WindowProc(int message, int64_t wParam, int64_t lParam) {
  switch (message) {
    case UI_WM_SYSCOLORCHANGE:
    case UI_WM_SETTINGCHANGE: Reload(); break;
    case UI_WM_MEASUREITEM: {
      const MenuItem* item = reinterpret_cast<const MenuItem*>(lParam);
      int w = 0, h = 0;
      auto measure = [](const char* text, void*) { return Ui_TextWidth(Ui_DefaultFont(), text); };
      if (item != nullptr && MeasureItem(*item, measure, nullptr, &w, &h)) return 1;
      break;
    }
    case UI_WM_INITMENUPOPUP: {
      // The base class goes first, so whatever it does to the pop-up's items is done before they
      // are converted. The return below keeps the message from being passed on twice.
      CSubclassWnd::WindowProc(message, wParam, lParam);
      OnInitMenuPopup(reinterpret_cast<Menu*>(wParam), static_cast<int>(lParam & 0xFFFF), static_cast<int>(lParam >> 16));
      return 0;
    }
    case UI_WM_MENUSELECT:
      OnMenuSelect(static_cast<int>(wParam & 0xFFFF), static_cast<int>((wParam >> 16) & 0xFFFF), reinterpret_cast<Menu*>(lParam));
      break;
    case UI_WM_MENUCHAR: {
      // The low 16 bits of wParam hold the character and the next 16 the flags. Zero can mean "no
      // match" because a real result has a nonzero high half, even for position 0.
      int result = OnMenuChar(static_cast<char>(wParam & 0xFF), static_cast<int>((wParam >> 16) & 0xFFFF),
                              reinterpret_cast<Menu*>(lParam));
      if (result != 0) return result;
      break;
    }
    default: break;
  }
  return CSubclassWnd::WindowProc(message, wParam, lParam);
}

// The frame's accelerator table, the list of converted menus, the switches and the hook are kept.
// A pop-up converted before a reset can therefore still be turned back, and the accelerator map
// can be rebuilt from m_frameAccel.
void CContextMenuManager::Reset() {
  m_imageCount = 0;
  m_imageOfCommand.clear();
  m_sizeImage[0] = m_sizeImage[1] = 0;
  m_sizeCell[0] = m_sizeCell[1] = 0;
  m_toolbarIds.clear();
  m_toolbars.clear();
  m_fontMade = 0;
  m_accelOfCommand.clear();
  m_accelCopy.clear();
  std::memset(m_brushChecked, 0, sizeof m_brushChecked);
  m_brushBuilt = 0;
}

void CContextMenuManager::Reload() {
  // Reset empties m_toolbars, so the list is copied first. Adding in the same order gives each
  // command its old image number again.
  std::vector<const ToolbarResource*> toolbars = m_toolbars;
  Reset();
  for (const ToolbarResource* toolbar : toolbars) AddToolbar(toolbar);
  BuildBrush();
}

void CContextMenuManager::BuildBrush() {
  Ui_MakeDitherPattern(kFace, kLight, m_brushChecked);
  m_brushBuilt = 1;
}

// The pointer is kept for Reload, so the resource and its command array must stay alive as long as
// the manager may reload. Every check comes before the first change to the image data, apart from
// the sizes the first toolbar sets.
int CContextMenuManager::AddToolbar(const ToolbarResource* toolbar) {
  if (toolbar == nullptr || toolbar->bitmapWidth <= 0 || toolbar->bitmapHeight <= 0 || toolbar->imageWidth <= 0 ||
      toolbar->imageHeight <= 0 || (toolbar->count > 0 && toolbar->commands == nullptr))
    return 0;
  // The first toolbar fixes the image size for all later ones; Reset lifts this by emptying the
  // list.
  if (m_toolbarIds.empty()) {
    m_sizeImage[0] = toolbar->imageWidth;
    m_sizeImage[1] = toolbar->imageHeight;
    m_sizeCell[0] = toolbar->imageWidth + 4;
    m_sizeCell[1] = toolbar->imageHeight + 4;
  } else if (toolbar->imageWidth != m_sizeImage[0] || toolbar->imageHeight != m_sizeImage[1]) {
    return 0;
  }
  // Numbers start after the images of earlier toolbars, and the count grows by what the bitmap
  // holds, not by the buttons. A bitmap 64 wide with images 16 wide takes numbers 0 to 3, so the
  // next toolbar starts at 4 even if this one has two buttons.
  int next = m_imageCount;
  m_imageCount += toolbar->bitmapWidth / toolbar->imageWidth;
  for (int i = 0; i < toolbar->count; i++) {
    int cmd = toolbar->commands[i];
    // A separator uses up no image: commands 10, 0, 11 get images 0 and 1 for 10 and 11.
    if (cmd == 0) continue;
    int image = next++;
    // The first image given to a command stays. A repeated command still uses up its number, which
    // keeps later buttons in step with the bitmap.
    if (ImageOf(cmd) < 0) Store(m_imageOfCommand, cmd, image);
  }
  m_toolbarIds.push_back(toolbar->id);
  m_toolbars.push_back(toolbar);
  return 1;
}

int CContextMenuManager::ImageOf(int cmd) const { return Lookup(m_imageOfCommand, cmd); }

// A null table or a count of 0 or less leaves the copy empty. AccelText sees a new table only
// after the next RebuildAccelMap.
void CContextMenuManager::SetFrameAccelerators(const MenuAccel* table, int count) {
  m_frameAccel.assign(table, table + (table != nullptr && count > 0 ? count : 0));
}

// Chains the entries of each command through the copy, so AccelText can walk them without
// searching the table. For commands 5, 7, 5 the map ends as 5 to 2 and 7 to 1, and the copy's cmd
// fields become 0, 0, 2.
void CContextMenuManager::RebuildAccelMap() {
  m_accelCopy = m_frameAccel;
  m_accelOfCommand.clear();
  for (int i = 0; i < static_cast<int>(m_accelCopy.size()); i++) {
    int cmd = m_accelCopy[i].cmd;
    // Must be looked up before Store puts i in its place; afterwards the distance would come out
    // as 0, which marks the end of a chain.
    int previous = Lookup(m_accelOfCommand, cmd);
    Store(m_accelOfCommand, cmd, i);
    m_accelCopy[i].cmd = previous >= 0 ? i - previous : 0;
  }
}

std::string CContextMenuManager::AccelText(int cmd, const std::string& itemText) const {
  // Cutting at the tab first lets the text be built again at each opening without piling up keys.
  // A command with no entry gets its text back without any tab part.
  std::string text = itemText.substr(0, itemText.find('\t'));
  int at = Lookup(m_accelOfCommand, cmd);
  bool first = true;
  // Starts at the command's last entry and steps back: with Ctrl+O at index 0 and F3 at index 2,
  // "Open" becomes "Open\tF3, Ctrl+O".
  while (at >= 0 && at < static_cast<int>(m_accelCopy.size())) {
    const MenuAccel& a = m_accelCopy[at];
    text += first ? "\t" : ", ";
    first = false;
    if (a.flags & ACCEL_ALT) text += "Alt+";
    if (a.flags & ACCEL_CONTROL) text += "Ctrl+";
    if (a.flags & ACCEL_SHIFT) text += "Shift+";
    text += (a.flags & ACCEL_VIRTKEY) ? KeyName(a.key) : std::string(1, static_cast<char>(a.key));
    if (a.cmd == 0) break;
    at -= a.cmd;
  }
  return text;
}

void CContextMenuManager::OnInitMenuPopup(Menu* popup, int index, int systemMenu) {
  // The cached table is never updated, so the map is built again at every
  // pop-up while accelerator texts are on.
  if (m_bAccelText) RebuildAccelMap();
  // Comes after the rebuild because ConvertMenu adds key texts only when the accelerator copy is
  // not empty.
  ConvertMenu(popup, index, systemMenu, m_bOwnerDraw);
}

void CContextMenuManager::OnMenuSelect(int /*id*/, int flags, Menu* menu) {
  // Flags of 0xFFFF with no menu mean that the menus have closed; other selections need no work
  // here.
  if (flags != 0xFFFF || menu != nullptr) return;
  while (!m_convertedMenus.empty()) {
    // Taken off the list before it is turned back. With drawing off ConvertMenu adds nothing to
    // the list, so the loop ends. The menus are held by plain pointer and must live until this
    // point.
    Menu* converted = m_convertedMenus.front();
    m_convertedMenus.erase(m_convertedMenus.begin());
    ConvertMenu(converted, 0, 0, 0);
  }
}

// Runs both ways: with ownerDraw it creates records, without it deletes them and restores the
// items. It covers this one menu and does not go down into submenus.
void CContextMenuManager::ConvertMenu(Menu* popup, int /*index*/, int systemMenu, int ownerDraw) {
  if (popup == nullptr) return;
  bool accel = m_bAccelText && !m_accelCopy.empty();
  for (MenuItem& item : popup->items) {
    MenuItemRecord* record = RecordOf(item);
    if (item.data != 0 && record == nullptr) continue;  // someone else's item
    // Commands from 0xF000 up in a system menu are the system's own and keep their look.
    if (systemMenu && item.id >= 0xF000) continue;
    if (ownerDraw) {
      // An item already marked is left as it is, so opening a pop-up again neither makes a second
      // record nor overwrites the record's text.
      if (!(item.type & MENU_OWNERDRAW)) {
        if (record == nullptr) {
          record = new MenuItemRecord{{'m', 'i', 'd', '0'}, item.text, item.type, ImageOf(item.id)};
          item.data = reinterpret_cast<intptr_t>(record);
        }
        record->text = item.text;
        item.type |= MENU_OWNERDRAW;
      }
      // The menu is listed once however many items it has, and only if at least one item got past
      // the checks above.
      bool listed = false;
      for (Menu* m : m_convertedMenus) listed = listed || m == popup;
      if (!listed) m_convertedMenus.push_back(popup);
      if (accel && record != nullptr) record->text = AccelText(item.id, record->text);
    } else {
      if (item.type & MENU_OWNERDRAW) {
        item.type &= ~MENU_OWNERDRAW;
        // The text goes back into the item before the record is deleted below.
        if (record != nullptr) item.text = record->text;
      }
      if (record != nullptr) {
        delete record;
        // Without this the item would still point at the freed record, and the next RecordOf would
        // read it.
        item.data = 0;
      }
      if (accel && !(item.type & (MENU_SEPARATOR | MENU_POPUP))) {
        std::string text = AccelText(item.id, item.text);
        if (text != item.text) item.text = text;
      }
    }
  }
}

// Returns 0 and leaves width and height untouched for an item without a record. The text measured
// is the record's, which includes any key texts.
int CContextMenuManager::MeasureItem(const MenuItem& item, int (*measure)(const char* text, void* user), void* user,
                                     int* width, int* height) const {
  const MenuItemRecord* record = RecordOf(item);
  if (record == nullptr) return 0;
  if (item.type & MENU_SEPARATOR) {
    *width = 0;
    *height = kMenuHeight / 2;
    return 1;
  }
  // A 60-pixel text with 16-pixel images (cells of 20) gives 60 + 40 + 6 - 13 = 93 wide; the
  // height is 20, since the text's 16 is less than the bar's.
  int textWidth = measure != nullptr ? measure(record->text.c_str(), user) : 0, textHeight = 16;
  *height = textHeight > kMenuHeight ? textHeight : kMenuHeight;
  *width = textWidth + 2 * m_sizeCell[0] + 6 - kMenuCheckWidth;
  return 1;
}

int CContextMenuManager::OnMenuChar(char c, int /*flags*/, Menu* menu) const {
  if (menu == nullptr) return 0;
  std::vector<int> matches;
  int selected = -1;
  for (int i = 0; i < static_cast<int>(menu->items.size()); i++) {
    const MenuItem& item = menu->items[i];
    // Noted before the filter below, so a highlighted item that is not the manager's still sets
    // where the search goes on.
    if (item.state & MENU_HILITE) selected = i;
    const MenuItemRecord* record = RecordOf(item);
    if (!(item.type & MENU_OWNERDRAW) || record == nullptr) continue;
    char m = Mnemonic(record->text);
    // The casts matter: tolower is undefined for a negative char, which letters beyond ASCII can
    // be.
    if (m != 0 && std::tolower(static_cast<unsigned char>(m)) == std::tolower(static_cast<unsigned char>(c)))
      matches.push_back(i);
  }
  if (matches.empty()) return 0;
  // A single match is carried out at once: position 4 gives 2 << 16 | 4, or 0x20004.
  if (matches.size() == 1) return MENUCHAR_EXECUTE << 16 | matches[0];
  // Several matches are only selected, each press moving to the next: with matches 1 and 4, a
  // highlight on 1 goes to 4, and one on 4 wraps to 1.
  for (int i : matches)
    if (i > selected) return MENUCHAR_SELECT << 16 | i;
  return MENUCHAR_SELECT << 16 | matches[0];
}

void MenuManager_Install(CUiWnd* mainWindow) { MenuManager.Install(mainWindow); }

void MenuManager_Reset() { MenuManager.Reset(); }
