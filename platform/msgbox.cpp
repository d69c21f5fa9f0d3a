#include "platform/msgbox.h"

#include <cstdio>

namespace {
MsgBoxPresenter g_presenter = nullptr;
void* g_presenterUser = nullptr;

int DefaultAnswer(int flags) {
  switch (flags & 0xF) {
    case MSGBOX_YESNO: return MSGBOX_ANSWER_YES;
    default: return MSGBOX_ANSWER_OK;
  }
}
}  // namespace

void MsgBox_SetPresenter(MsgBoxPresenter presenter, void* user) {
  g_presenter = presenter;
  g_presenterUser = user;
}

int MsgBox_Show(const char* text, const char* caption, int flags) {
  if (g_presenter != nullptr) return g_presenter(text, caption, flags, g_presenterUser);
  std::fprintf(stderr, "[%s] %s\n", caption != nullptr ? caption : "", text != nullptr ? text : "");
  return DefaultAnswer(flags);
}
