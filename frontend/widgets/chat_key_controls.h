// The chat-key controls: a push button, a bitmap button (its four state
// pictures loaded by Ui_SkinButton like any skinned button) and a
// drop-down-list combo box that behave as their base controls except for
// the chat keys (frontend/widgets/chat_key.h): Backspace and F12 are the
// chat window's and never reach the control's own handling.
#pragma once

#include "frontend/widgets/ui_button.h"
#include "frontend/widgets/ui_list_box.h"

class CUiGallery;
// The gallery's section: the chat-key button, bitmap button and combo box.
void UiGallery_ChatKeys(CUiGallery* gallery, const UiRect& area);

class CChatKeyButton : public CUiButton {
 public:
  const UiMessageMap* GetMessageMap() const override;
  static const UiMessageMap kMessageMap;
};

class CChatKeyBitmapButton : public CUiBitmapButton {
 public:
  const UiMessageMap* GetMessageMap() const override;
  static const UiMessageMap kMessageMap;
};

class CChatKeyComboBox : public CUiComboBox {
 public:
  const UiMessageMap* GetMessageMap() const override;
  static const UiMessageMap kMessageMap;
};

// The handler all three map for UI_WM_KEYDOWN (and the player lists too).
int64_t ChatKey_KeyDownHandler(CUiWnd* self, int64_t wParam, int64_t lParam);
