// The program's events: what the window system says (keys, characters,
// the mouse, focus, close and quit), the messages other parts post to the
// main loop (the network's receive thread among them) and a second copy's
// request to come forward, all as one kind of record in one queue that the
// main thread drains with Events_Poll.
//
// The main loop: Instance_Poll(); while (Events_Poll(&e)) handle e;
#pragma once
#include <cstdint>

enum EventKind {
  EVENT_NONE = 0,
  EVENT_KEY_DOWN,    // scanCode, keyName, repeat
  EVENT_KEY_UP,      // scanCode, keyName
  EVENT_TEXT,        // text: the characters typed, UTF-8
  EVENT_MOUSE_MOVE,  // x, y
  EVENT_MOUSE_DOWN,  // x, y, button
  EVENT_MOUSE_UP,    // x, y, button
  EVENT_ACTIVATE,    // the window got the keyboard focus
  EVENT_DEACTIVATE,  // the window lost it
  EVENT_CLOSE,       // the user asked to close the window
  EVENT_QUIT,        // the program is asked to end
  EVENT_POSTED,      // code, a, b: a message posted with Events_Post
  EVENT_RAISE,       // a second copy asked this one to come forward
};

// Codes of posted messages: the network's first (its messages of old),
// then our own.
enum {
  EVENT_CODE_NETWORK_FIRST = 100,
  EVENT_CODE_NETWORK_LAST = 106,
  EVENT_CODE_OWN_FIRST = 200,
};

// Mouse buttons.
enum { EVENT_BUTTON_LEFT = 1, EVENT_BUTTON_MIDDLE = 2, EVENT_BUTTON_RIGHT = 3 };

struct EventRecord {
  int kind;          // EventKind
  int scanCode;      // keys: SDL's scan code (the key's place, not its letter)
  int repeat;        // key down: 1 when the key repeats while held
  char keyName[32];  // keys: the key's name in the layout ("A", "Return", "Left")
  char text[32];     // characters
  int x, y;          // mouse: picture coordinates (platform/window.h)
  int button;        // mouse buttons: EVENT_BUTTON_*
  int code;          // posted
  int64_t a, b;      // posted: its two parameters
};

// The next event into out: 1, or 0 (out then EVENT_NONE) when none waits.
// Never waits. The window system's events are taken in first, behind those
// already queued. A raise request also brings the window forward before it
// is returned.
int Events_Poll(EventRecord* out);
// Waits until an event waits or timeoutMs milliseconds have passed on the
// machine's clock, asleep meanwhile (0 or less: only looks): 1 when an event
// waits. Takes in the window system's events as Events_Poll does; an event
// posted or injected from any thread wakes it at once.
int Events_Wait(int timeoutMs);
// Queues a posted message for the main loop; safe from any thread.
void Events_Post(int code, int64_t a, int64_t b);
// Queues any record as if it had happened (tests script the input with it;
// the single-instance check queues its raise requests); any thread.
void Events_Inject(const EventRecord* event);
// Removes the waiting key, character and mouse events, the window system's
// too (an idle timer restarts from here); the others stay, in order.
void Events_FlushInput();
// Removes every waiting event and releases every key.
void Events_Clear();

// The keys down, as the key events taken in so far say (typed or injected,
// whether or not the main loop has read them yet): keys[scan code] 1 when
// down, for scan codes below count. A key pressed since the last read reads
// as down even when it was released again before it (a quick tap is seen
// once). Losing the focus releases every key.
void Events_ReadKeys(uint8_t* keys, int count);
