// Per-play statistics recording: the pitches, outs, walks, runs and ends of
// play of the game being played, booked at once into the players' lines of
// the current game, with each side's line-score totals.
//
// Until the recorder is built, every booking does nothing.
#pragma once

// Clears the recorder's per-game words; the game start calls it before and
// after resetting the score.
void GameStats_ResetGameWords();
// Before every plate appearance and every pitch.
void GameStats_BeginPlateAppearance();
void GameStats_BeginPitch();
// The end of every play, of every half inning (the at-bat result) and of the
// game.
void GameStats_EndPlay();
void GameStats_EndAtBat();
void GameStats_EndGame();
// A walk (also intentional).
void GameStats_RecordWalk();
// The runner of a slot (0 the batter) is out by the play-result kind.
void GameStats_RecordOut(int slot, int kind);
// A play that made two outs.
void GameStats_CreditDoublePlay();
// The crowd's reaction to a strike or foul.
void GameStats_CrowdReaction();

// Calls of the ball's flight and catch code. Do nothing until built.
void GameStats_BallInPlayRemark();
void GameStats_EndPitch();
// The fielder's misplay (fielding error).
void GameStats_NoteMisplay(struct PlayerRecord* player);

// The pitch was put in play (counted at contact). Until built: nothing.
void GameStats_NotePitch();

// Clears the per-play statistic flags at contact. Until built: nothing.
void GameStats_ClearPlayFlags();

// The batter gets no hit from this ball (a foul). Until built: nothing.
void GameStats_MarkBatterNoHit();
