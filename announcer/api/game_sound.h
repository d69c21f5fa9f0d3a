// The crowd: ambience and organ, and the crowd's reactions to the count,
// the plays, the runners and the runs. Nothing while the announcer is off or
// the game is simulated.
//
// The crowd samples come with the sound engine; until then every call is a
// stand-in that does nothing.
#pragma once

// Crowd ambience and organ at the first step of a game or derby.
void GameSound_StartAmbience();
// Resets the crowd's per-play state; called before every pitch.
void GameSound_StartGame();
// Reaction to the count, with every ball.
void GameSound_PitchCrowd();
// Reaction to a play result.
void GameSound_CrowdReaction();
// Reaction when a run scores (tie, lead change).
void GameSound_RunScored();
// Called when a batter is hit by a pitch.
void GameSound_StealCrowd();
void GameSound_RunnerCrowd(int runnerSlot, int kind);
void GameSound_AdvanceCrowd(int base, int runnerSlot);
// The reaction to an out by that fielder on that runner.
void GameSound_OutReaction(int fielderActor, int runnerSlot);
