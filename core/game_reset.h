// The one place that knows every per-game record of the game and the order
// a new game resets them in. Each module keeps its own reset for its own
// records; this module only calls them, so a record added to a module is
// reset with the others once its module's reset covers it.
//
// The order, which a new game needs as it is:
//   1. the manager's per-game words;
//   2. the play-state machine's flow words and the notice queue;
//   3. the game clock, which must run from zero before the on-field modules
//      stamp their records with the game time;
//   4. the on-field modules: the at-bat overlay, the actors' task machine,
//      the batter, the runners, the defensive alignment, the pitch sequence
//      (with its plan, swing words and pitch model), the umpires, the
//      camera, the ball, the ground markers, the replay, the fielders and
//      their per-pitch words, the announcer's per-pitch words, the hit-batter
//      history and the game log.
// GameReset_All first takes every actor off the field (a new game places
// them from the line-ups before step 1) and puts the defensive alignment
// word back to its start-up value (a new game keeps the last game's word and
// only sets the spots from it), and after step 4 clears what a
// game sets up for itself later: the play log of the current play, the
// earned-run book, the half-inning counts and the play's statistics words,
// the contact plan, the trail markers, the human fielder's steering, the
// home-run derby, both sides' tuning (which a game reads from its files),
// the game's conditions (which a game draws) and the line-up snapshot the
// substitution pass compares with, so that nothing of one game reaches the
// next.
#pragma once

// Steps 1 to 4 above, for the current g_Game (null is allowed): what
// Game_Start resets, in its order, once the line-ups stand on the field.
void GameReset_NewGame();
// Every per-game record: the actors cleared, GameReset_NewGame, then the records a game sets
// up on its own later, to their start-of-game values.
void GameReset_All();
