// The play-by-play announcer: the game tells it what happened and it decides
// itself whether and what to say, queuing phrases of the announcer sound
// table. It says nothing while the announcer is off or the game is
// simulated, and its random variations draw from random stream 1.
//
// The announcer installs its answers with Announcer_Install when the sound
// engine starts; until then, and in every headless game, the game's own
// stand-ins answer (core/seams/announcer.cpp): every call says nothing and
// draws nothing, so a headless game leaves random stream 1 where the seeds
// put it and both streams move as the game alone moves them. A shown game
// whose announcer speaks has drawn from stream 1, so it need not equal its
// headless twin of the same seeds. The game waits on no answer of the
// announcer.
#pragma once

struct PlayerRecord;

// End of every game step: plays the queued phrases whose time has come.
void Announcer_Update();

// Opening remarks of a game and of the derby.
void Announcer_BeginGame();
void Announcer_DerbyUpdate();
// The per-pitch reset, at every pitch's start (the score when the pitch
// began, the play's one-shot remarks), whatever its name says.
void Announcer_StartGame();
// The per-game reset, once when a game starts, whatever its name says.
void Announcer_ResetForPitch();
// The new batter's reset, at the start of every plate appearance: the
// bases he came up with, the win chances, his batting line of the game.
void Announcer_StartHalfInning();

// Calls made by the flow.
void Announcer_PrePitchRemark();  // every step in Menus; decides itself whether to speak
// The end of a plate appearance, before the order moves on.
void Announcer_NextBatter();
// The half inning's reset, at each half-inning set-up, whatever its name says.
void Announcer_StartAtBat();
// After every line-up change point: names the changes and judges the
// pitcher who left.
void Announcer_PitchingChange();
void Announcer_WalkRemark();
// The injury remark, when a player is hurt, whatever its name says.
void Announcer_DeadBallRemark();
// The player skipped the pre-game: the opening call stops.
void Announcer_Interrupt();
// 0: the umpire's warning (and the ejection count reset); 1: the ejection phrase.
void Announcer_EjectionCall(int which);

// Pitches.
void Announcer_PitchRemark();
void Announcer_NotePitch(float errorRadius);
void Announcer_PickoffRemark(int base);  // base 1-3
void Announcer_PickoffOnce();
void Announcer_PlayResultCall(int pitchResult, int pitchType, float speedMph);
void Announcer_BallGetsAwayCall();
void Announcer_AfterPitch();

// Batted balls.
void Announcer_FlagContact();
void Announcer_RecordContact();
// (1, 0) a ball over the fence, (1, 1) a ball off a foul pole.
void Announcer_FlightCall(int a, int b);
void Announcer_InsideParkHomeRun();
void Announcer_OutOfPlayRemark();
void Announcer_QueueBallPhrase();
void Announcer_HangTimeRemark();
void Announcer_Throw(int relayAnswer, float targetX, float targetY, float targetZ);
void Announcer_FielderRemark();
void Announcer_FielderRemark2();
void Announcer_BallInPlayResult();
void Announcer_AtBatResult();
// runner slot 0-3, out kind 7, 15, 16, 17 or 20
void Announcer_DoublePlay(int runnerSlot, int outKind);
void Announcer_ErrorRemark(int hitPossible);

// Runners and runs.
void Announcer_StealRemark();
void Announcer_RunScored(int runnerSlot);
void Announcer_ScoringPlay(int runnerSlot, int baseReached);
void Announcer_RunRemark();
void Announcer_RunnerRemark(int runnerSlot);
void Announcer_RunnerAdvanceCall(int runnerSlot);
void Announcer_SlideCall(int slideTask);  // 201 or 202
void Announcer_BaseRunningRemark(int base, int runnerSlot);

// Pitchers, the derby and the end of the game.
void Announcer_BullpenRemark();
void Announcer_DerbySwingRemark(int noSwing);
void Announcer_GameOver();

// The announcer's implementations. An entry left null keeps the stand-in.
struct AnnouncerOps {
  // Every step and the resets.
  void (*Update)();
  void (*BeginGame)();
  void (*DerbyUpdate)();
  void (*StartGame)();
  void (*ResetForPitch)();
  void (*StartHalfInning)();

  // The flow.
  void (*PrePitchRemark)();
  void (*NextBatter)();
  void (*StartAtBat)();
  void (*PitchingChange)();
  void (*WalkRemark)();
  void (*DeadBallRemark)();
  void (*Interrupt)();
  void (*EjectionCall)(int which);

  // Pitches.
  void (*PitchRemark)();
  void (*NotePitch)(float errorRadius);
  void (*PickoffRemark)(int base);
  void (*PickoffOnce)();
  void (*PlayResultCall)(int pitchResult, int pitchType, float speedMph);
  void (*BallGetsAwayCall)();
  void (*AfterPitch)();

  // Batted balls.
  void (*FlagContact)();
  void (*RecordContact)();
  void (*FlightCall)(int a, int b);
  void (*InsideParkHomeRun)();
  void (*OutOfPlayRemark)();
  void (*QueueBallPhrase)();
  void (*HangTimeRemark)();
  void (*Throw)(int relayAnswer, float targetX, float targetY, float targetZ);
  void (*FielderRemark)();
  void (*FielderRemark2)();
  void (*BallInPlayResult)();
  void (*AtBatResult)();
  void (*DoublePlay)(int runnerSlot, int outKind);
  void (*ErrorRemark)(int hitPossible);

  // Runners and runs.
  void (*StealRemark)();
  void (*RunScored)(int runnerSlot);
  void (*ScoringPlay)(int runnerSlot, int baseReached);
  void (*RunRemark)();
  void (*RunnerRemark)(int runnerSlot);
  void (*RunnerAdvanceCall)(int runnerSlot);
  void (*SlideCall)(int slideTask);
  void (*BaseRunningRemark)(int base, int runnerSlot);

  // Pitchers, the derby and the end of the game.
  void (*BullpenRemark)();
  void (*DerbySwingRemark)(int noSwing);
  void (*GameOver)();
};

// Installs the announcer's table (null puts the stand-ins back). The table
// must outlive its installation.
void Announcer_Install(const AnnouncerOps* ops);
