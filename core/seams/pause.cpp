// The pause menu as the game sees it, and its stand-ins.
//
// What the game waits on here is Pause_Tick's answer: the stand-in's 0 in a
// headless game, the menu's once it is installed and the game is shown. The
// returns from the substitution screens are game state and stay here in
// both cases, and so does giving the pads back on leaving the pause.
#include "hud/api/pause.h"

#include "core/flow.h"
#include "core/game_state.h"
#include "core/input.h"
#include "core/seams/seam.h"
#include "net/api/net.h"

namespace {
const PauseOps* s_ops = nullptr;

// The one place that decides between the pause menu and the stand-in.
const PauseOps* Live() { return Seam_GameShown() ? s_ops : nullptr; }
}  // namespace

void Pause_Install(const PauseOps* ops) { s_ops = ops; }

// Without the menu nobody quits.
int Pause_Tick() {
  const PauseOps* o = Live();
  if (o != nullptr && o->Tick != nullptr) return o->Tick();
  return 0;
}

void Pause_Leave() {
  const PauseOps* o = Live();
  if (o != nullptr && o->Leave != nullptr) {
    o->Leave();
  } else {
    Pause_LeaveShort();
  }
  Input_AttachDevices();
}

// Without the menu there is no art or sub-screen to close.
void Pause_LeaveShort() {
  const PauseOps* o = Live();
  if (o != nullptr && o->LeaveShort != nullptr) o->LeaveShort();
}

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
    Flow_GoSynch(next, SYNC_PAUSE_RESUME);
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
    Flow_GoSynch(PS_SPECIAL, SYNC_BULLPEN_DONE);
  } else {
    Pause_Leave();
  }
  game->screenReason = 0;
}

void PauseMenu_CreateArt() {
  const PauseOps* o = Live();
  if (o != nullptr && o->CreateArt != nullptr) o->CreateArt();
}

void Menu_CreateManageArt() {
  const PauseOps* o = Live();
  if (o != nullptr && o->CreateManageArt != nullptr) o->CreateManageArt();
}
