/*
 * Routes the key-downs of three control classes through one handler: each class's message map
 * holds the same entry table and chains to CUiWnd's map. The handler asks ChatKey_OnKeyDown first
 * and falls back to the control's default handling. The gallery function places one of each.
 */
#include "frontend/widgets/chat_key_controls.h"

#include "frontend/widgets/chat_key.h"
#include "frontend/widgets/ui_gallery.h"

int64_t ChatKey_KeyDownHandler(CUiWnd* self, int64_t wParam, int64_t lParam) {
  // Returning before Default keeps a chat key from the control's own handling.
  if (ChatKey_OnKeyDown(static_cast<int>(wParam), lParam != 0 ? 1 : 0, 0)) return 0;
  return self->Default();
}

namespace {
const UiMessageEntry kEntries[] = {{UI_WM_KEYDOWN, 0, -1, ChatKey_KeyDownHandler}, {0, 0, 0, nullptr}};
}  // namespace

const UiMessageMap CChatKeyButton::kMessageMap = {&CUiWnd::kMessageMap, kEntries};
const UiMessageMap CChatKeyBitmapButton::kMessageMap = {&CUiWnd::kMessageMap, kEntries};
const UiMessageMap CChatKeyComboBox::kMessageMap = {&CUiWnd::kMessageMap, kEntries};
const UiMessageMap* CChatKeyButton::GetMessageMap() const { return &kMessageMap; }
const UiMessageMap* CChatKeyBitmapButton::GetMessageMap() const { return &kMessageMap; }
const UiMessageMap* CChatKeyComboBox::GetMessageMap() const { return &kMessageMap; }

void UiGallery_ChatKeys(CUiGallery* g, const UiRect& a) {
  // The 12 is two gaps of 6: an area 312 wide gives columns of 100 at offsets 0, 106 and 212.
  const int w = (a.Width() - 12) / 3;
  g->Place(new CChatKeyButton, g->NextId(), Ui_MakeRect(a.left, a.top, w, 22), UI_WS_TABSTOP, "Chat key");
  CChatKeyBitmapButton* skinned = static_cast<CChatKeyBitmapButton*>(
      g->Place(new CChatKeyBitmapButton, g->NextId(), Ui_MakeRect(a.left + w + 6, a.top, 84, 21), UI_WS_TABSTOP, "Skinned"));
  skinned->LoadBitmaps(354, 355, 356, 357);
  CChatKeyComboBox* combo = static_cast<CChatKeyComboBox*>(
      g->Place(new CChatKeyComboBox, g->NextId(), Ui_MakeRect(a.left + 2 * (w + 6), a.top, w, 22), UI_WS_TABSTOP, ""));
  combo->AddString("Chicago");
  combo->SetCurSel(0);
}
