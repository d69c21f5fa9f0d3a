// The main window's menu manager: a hook on the main window that can draw
// the pop-ups of its menu bar itself (item images from toolbars, image
// boxes for checked and selected items, accelerator texts, its own
// mnemonic keys). Two switches decide whether it converts a pop-up's items
// to drawn-by-it items (m_bOwnerDraw) and whether it appends accelerator
// texts (m_bAccelText). The program has one, MenuManager, and leaves both
// switches off, so every menu keeps the kit's own drawing; what is then
// seen of the manager is its radio mark (the dot it redraws at
// construction, which the kit's menus draw beside a radio choice) and the
// checked-box brush it keeps (built again on a colour change).
//
// Converted items carry a MenuItemRecord as their item data, known by its
// signature "mid0"; the manager never touches an item whose data is
// anything else.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/widgets/menu_model.h"
#include "frontend/widgets/subclass_wnd.h"

// Accelerator table entries: flags, key (a virtual key with ACCEL_VIRTKEY,
// else a character), command.
enum { ACCEL_VIRTKEY = 1, ACCEL_SHIFT = 4, ACCEL_CONTROL = 8, ACCEL_ALT = 16 };
struct MenuAccel {
  int flags;
  int key;
  int cmd;
};

// A toolbar resource: version, image size, the command of each button (0: a
// separator, no image), and the size of its bitmap (the images side by
// side; 0x0 when the bitmap is missing).
struct ToolbarResource {
  int id;
  int version;
  int imageWidth, imageHeight;
  const uint16_t* commands;
  int count;
  int bitmapWidth, bitmapHeight;
};

struct MenuItemRecord {
  char signature[4];  // "mid0"
  std::string text;
  int type;
  int image;  // -1: no image
};

// The radio mark the kit's menus draw beside a radio choice: w x h, one
// byte a pixel, 1 black and 0 white.
enum { MENU_MARK_SIZE = 13 };
struct MenuMarkBitmap {
  int w, h;
  uint8_t ink[MENU_MARK_SIZE * MENU_MARK_SIZE];
};
MenuMarkBitmap* Menu_RadioMark();

// Results of OnMenuChar: the high half says what to do with the low half's
// item position.
enum { MENUCHAR_EXECUTE = 2, MENUCHAR_SELECT = 3 };

class CContextMenuManager : public CSubclassWnd {
 public:
  CContextMenuManager();
  ~CContextMenuManager() override;
  CContextMenuManager(const CContextMenuManager&) = delete;
  CContextMenuManager& operator=(const CContextMenuManager&) = delete;

  // Keeps the frame (its accelerator table is read through
  // SetFrameAccelerators) and hooks it.
  void Install(CUiWnd* frame);
  CUiWnd* Frame() const { return m_pFrame; }
  // The hook: colour and setting changes reload, the menu messages
  // (frontend/widgets/ui_popup_menu.h) reach the handlers below, the rest
  // passes on.
  int64_t WindowProc(int message, int64_t wParam, int64_t lParam) override;
  // Frees the image list, the maps, the accelerator copy, the font and the
  // brush.
  virtual void Reset();
  // Reset, then the toolbars again in their order and a fresh brush.
  virtual void Reload();
  // 1 when the toolbar's images were added; 0 (nothing changed) for a
  // missing toolbar or bitmap, or images of another size than the first's.
  int AddToolbar(const ToolbarResource* toolbar);

  // What the hook does with the menu messages.
  void OnSysColorChange() { Reload(); }
  void OnInitMenuPopup(Menu* popup, int index, int systemMenu);
  void OnMenuSelect(int id, int flags, Menu* menu);
  // 1 when the item was the manager's (out: its size, the text measured
  // with measure), else 0.
  int MeasureItem(const MenuItem& item, int (*measure)(const char* text, void* user), void* user, int* width,
                  int* height) const;
  int OnMenuChar(char c, int flags, Menu* menu) const;
  void ConvertMenu(Menu* popup, int index, int systemMenu, int ownerDraw);

  // The frame's accelerator table (copied); the text an item gets for its
  // command ("\t" and the keys, last table entry first).
  void SetFrameAccelerators(const MenuAccel* table, int count);
  std::string AccelText(int cmd, const std::string& itemText) const;

  int BrushBuilt() const { return m_brushBuilt; }
  // The checked-box brush's 8x8 pattern, 0x00RRGGBB.
  const uint32_t* BrushPattern() const { return m_brushChecked; }
  int ImageCount() const { return m_imageCount; }
  int ImageOf(int cmd) const;
  int ConvertedCount() const { return static_cast<int>(m_convertedMenus.size()); }
  int HasAccelCopy() const { return !m_accelCopy.empty(); }

  int m_bOwnerDraw = 0;
  int m_bAccelText = 0;
  int m_bSystemDisabledLook = 0;
  int m_bColorDisabledImages = 1;

 private:
  void BuildBrush();
  void RebuildAccelMap();
  CUiWnd* m_pFrame = nullptr;
  std::vector<int> m_toolbarIds;
  std::vector<const ToolbarResource*> m_toolbars;  // to load them again
  int m_imageCount = 0;
  std::vector<std::pair<int, int>> m_imageOfCommand;  // command, image
  std::vector<std::pair<int, int>> m_accelOfCommand;  // command, its last entry
  std::vector<MenuAccel> m_frameAccel;
  std::vector<MenuAccel> m_accelCopy;  // cmd fields: distance back to the previous entry of the command
  std::vector<Menu*> m_convertedMenus;
  int m_sizeImage[2] = {0, 0};
  int m_sizeCell[2] = {0, 0};
  int m_fontMade = 0;
  uint32_t m_brushChecked[64] = {};
  int m_brushBuilt = 0;
};

extern CContextMenuManager MenuManager;

// The shell's two calls: the manager hooked to the main window when the
// main screen is first shown, and reset each time the front end is left for
// a game.
void MenuManager_Install(CUiWnd* mainWindow);
void MenuManager_Reset();

// The 8x8 checkerboard of the checked-box brush: face and light colours
// alternating, even rows starting with the light one (0xAA), odd rows with
// the face (0x55); a pure white face is drawn black.
void Ui_MakeDitherPattern(uint32_t face, uint32_t light, uint32_t out[64]);
