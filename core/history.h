// Pitch history and pitch prediction: the pitches each side's batters have
// seen, the guess of the next pitch type, and the hit-batter record behind
// a pitcher's ejection.
//
// Until the history is built, nothing is recorded: no ejection is ever due
// and no pitch is guessed.
#pragma once

struct GameState;

enum { HISTORY_NO_GUESS = 13 };

// Game start and teardown. Do nothing until built.
void History_Init();
void History_Free();
// 1 when the pitcher who has just hit a batter is ejected. Until built: 0.
int History_EjectionDue(GameState* game);
// Books the hit batter after the ejection test. Does nothing until built.
void History_NoteHitBatter(GameState* game);
// The predicted pitch type. Until built: HISTORY_NO_GUESS.
int History_PredictPitch(GameState* game);

// Notes a pitch of the type for the batting side; contact 1 when it was hit.
// Until built the note is dropped.
void History_Record(GameState* game, int pitchType, int contact);
