// The pause menu of a game and the returns from the substitution screens.
//
// The menu itself (items, sub-menus, stadium view) comes with the in-game
// menus: until then Pause_Tick offers no choice and answers 0, and the art
// creation has nothing to create.
#pragma once

// Per step in Pause: 1 when the player chose to quit, else 0 (always 0 for now).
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
