// The umpire's call text under the middle of the screen and the message box
// of the play flow's notices.
#pragma once
#include "engine/api/object.h"

struct HudLabel;

enum { HUD_CALL_LABEL_CHARS = 32, HUD_MESSAGE_LABEL_CHARS = 40 };

struct HudCall {
  HudLabel* label;
  int current;  // -1 none
  float secondsLeft;
};

struct HudMessageBox {
  EngineHandle titleBar, body;
  HudLabel *title, *lines[3];
  int mx, my;
};

extern HudCall g_HudCall;
extern HudMessageBox g_HudMessageBox;

void HudNotices_Forget();
void HudCall_Create();
void HudCall_Destroy();
// Shows call n for the seconds; -1 (or a number without a text) clears it.
void HudCall_Show(int n, float seconds);
// Per step: counts the call's time down by the game clock's step.
void HudCall_Tick();

// 1 when every piece was made, 0 at the first refused one.
int HudMessage_Create();
void HudMessage_Destroy();
// alignment 0 left, 1 centred, 2 right; texts cut to 39 characters.
void HudMessage_Show(int alignment, const char* title, const char* line1, const char* line2, const char* line3);
void HudMessage_Hide();
