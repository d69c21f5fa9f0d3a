// The program's one window: borderless, 640x480 for now. The front end
// paints a 640x480 picture; the window shows it through a transform that
// keeps its shape (scaled by the largest factor that fits, centred, the rest
// black), so a larger or full-screen window changes nothing for the
// picture's users: mouse positions come back in picture coordinates and the
// cursor is warped in them.
// The window is made so that an OpenGL back-end can later draw in it.
#pragma once

enum { PICTURE_WIDTH = 640, PICTURE_HEIGHT = 480 };

// Where the picture lies in a window: window = offset + picture * scale.
struct WindowTransform {
  double scale;
  int offsetX, offsetY;  // window pixels left of and above the picture
  int width, height;     // the picture's size in window pixels
};

// Opens the window (starting the video first, see platform/video.h) and
// its presenter, and installs the windowed message box. VIDEO_OK, or
// VIDEO_NO_DISPLAY / VIDEO_FAILED with Video_ErrorText saying why. Opening
// an open window answers VIDEO_OK and changes nothing.
int Window_Open(const char* title, int width, int height);
// Closes the window and stops the video; nothing when closed.
void Window_Close();
// 1 while open.
int Window_IsOpen();
// Brings the window to the front (a second copy asked for it).
void Window_Raise();
// Shows (1) or hides (0) the mouse cursor over the window.
void Window_SetCursorVisible(int visible);
// Shows the busy (wait) cursor over the window (1) or the arrow again (0).
// Nothing while closed.
void Window_SetBusyCursor(int busy);
// Moves the mouse cursor to a point of the picture (the front end moves it
// by joystick). Nothing while closed.
void Window_WarpMouse(int pictureX, int pictureY);
// The window's size in pixels (0 x 0 while closed).
void Window_GetSize(int* width, int* height);

// Full screen: on 1 makes the window cover the whole of display `display`
// (0 the primary; a display that is not there means 0), on 0 makes it the
// 640x480 window again, centred on that display. The picture keeps its
// shape through the transform below and mouse positions come back in
// picture coordinates either way. Where a window manager runs, the window
// system's own full screen is asked for; without one (a bare X server) the
// borderless window is placed over the display's bounds itself. The
// drivers without a screen ("offscreen", "dummy") keep the window's size
// and only note the state. Asking for
// the state the window is already in changes nothing. 1 once done, 0 with
// no window.
int Window_SetFullScreen(int on, int display);
// 1 while the window is full screen.
int Window_IsFullScreen();
// Puts the window on display `display` as it is: covering it while full
// screen, else centred on it. 1 once done, 0 with no window.
int Window_MoveToDisplay(int display);
// The display the window was last put on (0 until then).
int Window_Display();

// The transform of a picture of pictureW x pictureH in a window of
// windowW x windowH (sizes above zero; otherwise scale 1 at offset 0).
WindowTransform Window_MakeTransform(int windowW, int windowH, int pictureW, int pictureH);
// The open window's transform for the 640x480 picture.
WindowTransform Window_GetTransform();
// A window point in picture coordinates: 1 inside the picture, 0 outside
// (the point is then clamped to the picture's nearest edge).
int Window_ToPicture(const WindowTransform* t, int windowX, int windowY, int* pictureX, int* pictureY);
// The window pixel at the centre of a picture pixel.
void Window_FromPicture(const WindowTransform* t, int pictureX, int pictureY, int* windowX, int* windowY);

// The SDL window as an opaque pointer, for the graphics back-ends (which
// may use SDL); null while closed.
void* Window_NativeHandle();
// The window that has the keyboard focus, as Window_NativeHandle gives it:
// the open window from its opening until an event says it lost the focus
// (and again once one says it got it back); null while it lacks the focus
// or is closed. The events are taken in by Events_Poll.
void* Window_FocusedHandle();
// Queues the window system's own focus event for the open window (gained 1
// or lost 0), as a window manager would send it; for tests.
void Window_InjectFocusEvent(int gained);
