// The pause menu of a game and the returns from the substitution screens.
//
// The menu installs its table with Pause_Install when it starts; until then,
// and in every headless game, the game's stand-ins answer
// (core/seams/pause.cpp): Pause_Tick answers 0 (nobody quits), leaving the
// pause has no menu art to close and the art creation has nothing to
// create.
//
// What the game keeps either way: leaving the pause gives the pads back for
// play (Input_AttachDevices) after the menu's Leave entry ran, and the
// returns from the line-up and bullpen screens make their changes of the
// game record (the next state, the network sync point, screenReason)
// themselves -- they have no entry; the menu hears of them through Leave.
// Pause_Tick's answer, once the menu is installed and the game is shown, is
// the menu's: 1 when the player chose to quit.
#pragma once

// Per step in Pause: 1 when the player chose to quit, else 0.
int Pause_Tick();
// Leave the pause menu and give the sides their pads back for play.
void Pause_Leave();
// Leave the pause menu without re-attaching the devices or re-applying the
// graphics options.
void Pause_LeaveShort();
// The game was rebuilt after the line-up screen that the game step opened:
// leave the pause, re-attach the pads, go on to Special/HalfInningOver after
// three outs, else to PreAtBat, and clear screenReason. A network game sends
// the unpause action and goes there through Synch (sync point 21).
void Pause_ResumeAfterLineups();
// The same after the bullpen screen, except that without a network the next
// state is left alone; a network game goes through Synch (sync point 19)
// toward Special/HalfInningOver.
void Pause_ResumeAfterBullpen();
// Per-game creation of the pause menu's and the manage-only menus' art.
void PauseMenu_CreateArt();
void Menu_CreateManageArt();

// The pause menu's implementations. An entry left null keeps the stand-in.
struct PauseOps {
  int (*Tick)();
  // Pause_Leave: the menu closed and the graphics options applied again; the
  // game re-attaches the pads after it.
  void (*Leave)();
  void (*LeaveShort)();
  void (*CreateArt)();
  void (*CreateManageArt)();
};

// Installs the pause menu's table (null puts the stand-ins back). The table
// must outlive its installation.
void Pause_Install(const PauseOps* ops);
