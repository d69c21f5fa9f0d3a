// Inside the platform layer only: what the window, presenter and message
// box share about SDL. Nothing outside platform/ includes SDL.
#pragma once
#include <SDL.h>

// The open window, null while closed.
SDL_Window* Window_Sdl();
// Puts the open window back where its full-screen state wants it, when it
// is not there (SDL may have made the window again); nothing otherwise.
void Window_KeepPlacement();
// The open window got (1) or lost (0) the keyboard focus.
void Window_NoteFocus(int focused);
// Records the text of a failure for Video_ErrorText ("what: SDL's reason").
void Video_SetError(const char* what, const char* reason);

// The presenter's start and end, run by Window_Open and Window_Close:
// Presenter_Open answers 0 (Video_ErrorText says why) when the window
// cannot be drawn in.
int Presenter_Open(SDL_Window* window);
void Presenter_Close();
// The windowed message box, installed and removed with the window.
void MsgBox_InstallWindowBox(SDL_Window* window);
void MsgBox_RemoveWindowBox();
// Turns one SDL event into our record and queues it, in order with posted
// and injected events (events the program does not use are dropped).
void Events_Translate(const SDL_Event& in);
