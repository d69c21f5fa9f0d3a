#include "platform/msgbox.h"

#include <cstdio>

#include "platform/video_sdl.h"

namespace {
MsgBoxPresenter g_presenter = nullptr;
void* g_presenterUser = nullptr;
SDL_Window* g_boxWindow = nullptr;  // the window the box is modal in

int DefaultAnswer(int flags) {
  switch (flags & 0xF) {
    case MSGBOX_YESNO:
    case MSGBOX_YESNOCANCEL: return MSGBOX_ANSWER_YES;
    default: return MSGBOX_ANSWER_OK;
  }
}

// The buttons of the flags, the default first; Return picks the default,
// Escape the other one.
int Buttons(int flags, SDL_MessageBoxButtonData* out) {
  const Uint32 enter = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, escape = SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
  switch (flags & 0xF) {
    case MSGBOX_YESNO:
      out[0] = {enter, MSGBOX_ANSWER_YES, "Yes"};
      out[1] = {escape, MSGBOX_ANSWER_NO, "No"};
      return 2;
    case MSGBOX_YESNOCANCEL:
      out[0] = {enter, MSGBOX_ANSWER_YES, "Yes"};
      out[1] = {0, MSGBOX_ANSWER_NO, "No"};
      out[2] = {escape, MSGBOX_ANSWER_CANCEL, "Cancel"};
      return 3;
    case MSGBOX_OKCANCEL:
      out[0] = {enter, MSGBOX_ANSWER_OK, "OK"};
      out[1] = {escape, MSGBOX_ANSWER_CANCEL, "Cancel"};
      return 2;
    default: out[0] = {enter | escape, MSGBOX_ANSWER_OK, "OK"}; return 1;
  }
}

int ShowInWindow(const char* text, const char* caption, int flags) {
  SDL_MessageBoxButtonData buttons[3];
  SDL_MessageBoxData box = {};
  box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.window = g_boxWindow;
  box.title = caption;
  box.message = text;
  box.numbuttons = Buttons(flags, buttons);
  box.buttons = buttons;
  int answer = 0;
  if (SDL_ShowMessageBox(&box, &answer) != 0 || answer <= 0) return 0;
  return answer;
}
}  // namespace

void MsgBox_SetPresenter(MsgBoxPresenter presenter, void* user) {
  g_presenter = presenter;
  g_presenterUser = user;
}

void MsgBox_InstallWindowBox(SDL_Window* window) { g_boxWindow = window; }
void MsgBox_RemoveWindowBox() { g_boxWindow = nullptr; }

int MsgBox_Show(const char* text, const char* caption, int flags) {
  text = text != nullptr ? text : "";
  caption = caption != nullptr ? caption : "";
  int answer = 0;
  if (g_presenter != nullptr) answer = g_presenter(text, caption, flags, g_presenterUser);
  else if (g_boxWindow != nullptr) answer = ShowInWindow(text, caption, flags);
  if (answer > 0) return answer;
  std::fprintf(stderr, "[%s] %s\n", caption, text);
  return DefaultAnswer(flags);
}
