#include "hud/api/pause.h"

#include "core/flow.h"
#include "core/game_state.h"
#include "core/input.h"
#include "net/api/net.h"

int Pause_Tick() { return 0; }

void Pause_Leave() {
  Pause_LeaveShort();
  Input_AttachDevices();
}

// The menu has no art or sub-screens to close yet.
void Pause_LeaveShort() {}

void Pause_ResumeAfterLineups() {
  GameState* game = g_Game;
  if (game == nullptr) return;
  int next = PS_PRE_AT_BAT;
  if (game->outs >= 3) {
    next = PS_SPECIAL;
    game->nextSpecialKind = SK_HALF_INNING_OVER;
  }
  if (game->networkGame) {
    // Both machines leave the pause together at the sync point.
    Input_AttachDevices();
    NetSync_SendAction(NET_ACTION_PAUSE, NET_PAUSE_RESUME, 0);
    Flow_GoSynch(next, 21);
  } else {
    Pause_Leave();
    game->nextPlayState = next;
  }
  game->screenReason = 0;
}

void Pause_ResumeAfterBullpen() {
  GameState* game = g_Game;
  if (game == nullptr) return;
  if (game->networkGame) {
    Input_AttachDevices();
    NetSync_SendAction(NET_ACTION_PAUSE, NET_PAUSE_RESUME, 0);
    game->nextSpecialKind = SK_HALF_INNING_OVER;
    Flow_GoSynch(PS_SPECIAL, 19);
  } else {
    Pause_Leave();
  }
  game->screenReason = 0;
}

void PauseMenu_CreateArt() {}

void Menu_CreateManageArt() {}
