// The crowd: ambience and organ, and the crowd's reactions to the count,
// the plays, the runners and the runs. Nothing while the announcer is off or
// the game is simulated.
//
// The crowd installs its answers with GameSound_Install when the sound
// engine starts; until then, and in every headless game, the game's own
// stand-ins answer (core/seams/game_sound.cpp): every reaction is silent.
// The game waits on no answer of the crowd.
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
// Reaction when a fielder picks up the ball (the fielder AI).
void GameSound_FielderCrowd();
// The crowd's answer to the announcer's call of a ball through the infield.
void GameSound_AnnouncerCrowd();

// The crowd's implementations. An entry left null keeps the stand-in.
struct GameSoundOps {
  void (*StartAmbience)();
  void (*StartGame)();
  void (*PitchCrowd)();
  void (*CrowdReaction)();
  void (*RunScored)();
  void (*StealCrowd)();
  void (*RunnerCrowd)(int runnerSlot, int kind);
  void (*AdvanceCrowd)(int base, int runnerSlot);
  void (*OutReaction)(int fielderActor, int runnerSlot);
  void (*FielderCrowd)();
  void (*AnnouncerCrowd)();
};

// Installs the crowd's table (null puts the stand-ins back). The table must
// outlive its installation.
void GameSound_Install(const GameSoundOps* ops);
