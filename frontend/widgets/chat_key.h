// The chat keys of the screens shown around a network game: on the chat-key
// buttons, bitmap buttons and combo boxes (and the player lists) Backspace
// brings the chat window's input line forward and F12 shows or hides the
// chat window (net/api/net.h). Both keys are consumed, also outside a
// network game, where they do nothing at all; every other key gets the
// control's own handling.
#pragma once

enum { CHAT_KEY_BACKSPACE = 0x08, CHAT_KEY_F12 = 0x7B };

// A key-down on a chat-key control: 1 when it was a chat key (consumed),
// 0 when the control handles it as usual.
int ChatKey_OnKeyDown(int key, int repeatCount, int flags);
