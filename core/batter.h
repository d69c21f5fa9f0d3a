// Batter control: the batter actor's stance, swing and bunt, human or
// computer, and his start for first base after contact.
//
// Until batter control is built, the update and reset do nothing and the
// batter never bunts.
#pragma once

// Once per game step, after the catcher update. Does nothing until built.
void Batter_Update();
// Game-start reset. Does nothing until built.
void Batter_ResetForGame();
// 1 when the batter's last swing was a bunt. Until built: 0.
int Batter_LastSwingWasBunt();
// The batter is to be placed again at his box (a new batter or a new
// pitcher). Until built the request is only kept.
void Batter_RequestReplace();
int Batter_ReplacePending();
