#include "frontend/widgets/chat_key_controls.h"

#include "frontend/widgets/chat_key.h"

int64_t ChatKey_KeyDownHandler(CUiWnd* self, int64_t wParam, int64_t lParam) {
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
