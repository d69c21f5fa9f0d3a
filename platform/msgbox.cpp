#include "platform/msgbox.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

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
  // The box does not break its lines: they are broken here to fit the
  // window.
  std::vector<char> wrapped(std::strlen(text) * 2 + 2);
  MsgBox_Wrap(text, MSGBOX_WRAP_COLUMNS, wrapped.data(), wrapped.size());
  box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
  box.window = g_boxWindow;
  box.title = caption;
  box.message = wrapped.data();
  box.numbuttons = Buttons(flags, buttons);
  box.buttons = buttons;
  // The box waits for its answer without reading the program's events, so
  // a termination asked for meanwhile would wait too: while it is up,
  // SIGTERM ends the program at once (its helpers end with it).
  struct sigaction plain = {};
  struct sigaction previous = {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  sigaction(SIGTERM, &plain, &previous);
  int answer = 0;
  const int shown = SDL_ShowMessageBox(&box, &answer);
  sigaction(SIGTERM, &previous, nullptr);
  if (shown != 0 || answer <= 0) return 0;
  return answer;
}

// The length of the word starting at p (up to a blank or a line end).
size_t WordLength(const char* p) {
  size_t n = 0;
  while (p[n] != '\0' && p[n] != ' ' && p[n] != '\n') ++n;
  return n;
}
}  // namespace

size_t MsgBox_Wrap(const char* text, int columns, char* out, size_t size) {
  if (out == nullptr || size == 0) return 0;
  if (text == nullptr || columns < 1) {
    out[0] = '\0';
    return 0;
  }
  size_t used = 0;
  int column = 0;
  auto put = [&](char c) {
    if (used + 1 < size) out[used++] = c;
    column = c == '\n' ? 0 : column + 1;
  };
  for (const char* p = text; *p != '\0';) {
    if (*p == '\n') {
      put(*p++);
      continue;
    }
    if (*p == ' ') {
      // A blank at a line's end becomes the break.
      if (column + 1 + static_cast<int>(WordLength(p + 1)) > columns && column > 0 && WordLength(p + 1) > 0) {
        put('\n');
      } else {
        put(' ');
      }
      ++p;
      continue;
    }
    // A word longer than a line (a path) is broken after a separator
    // where it can be, else where the line ends.
    if (column >= columns) put('\n');
    put(*p);
    if ((*p == '/' || *p == '\\') && column > columns / 2 &&
        column + static_cast<int>(WordLength(p + 1)) > columns && WordLength(p + 1) > 0)
      put('\n');
    ++p;
  }
  out[used] = '\0';
  return used;
}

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
