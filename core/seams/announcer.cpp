#include "announcer/api/announcer.h"

#include "league/player.h"
#include "league/stats.h"

// No phrase tables yet: every call below says nothing.

void Announcer_Update() {}
void Announcer_BeginGame() {}
void Announcer_DerbyUpdate() {}
void Announcer_StartGame() {}
void Announcer_ResetForPitch() {}
void Announcer_StartHalfInning() {}

void Announcer_PrePitchRemark() {}
void Announcer_NextBatter() {}
void Announcer_StartAtBat() {}
void Announcer_PitchingChange() {}
void Announcer_WalkRemark() {}
void Announcer_DeadBallRemark() {}
void Announcer_Interrupt() {}
void Announcer_EjectionCall(int /*which*/) {}

void Announcer_PitchRemark() {}
void Announcer_NotePitch(float /*errorRadius*/) {}
void Announcer_PickoffRemark(int /*base*/) {}
void Announcer_PickoffOnce() {}
void Announcer_PlayResultCall(int /*pitchResult*/, int /*pitchType*/, float /*speedMph*/) {}
void Announcer_BallGetsAwayCall() {}
void Announcer_AfterPitch() {}

void Announcer_FlagContact() {}
void Announcer_RecordContact() {}
void Announcer_FlightCall(int /*a*/, int /*b*/) {}
void Announcer_InsideParkHomeRun() {}
void Announcer_OutOfPlayRemark() {}
void Announcer_QueueBallPhrase() {}
void Announcer_HangTimeRemark() {}
void Announcer_Throw(int /*relayAnswer*/, float /*targetX*/, float /*targetY*/, float /*targetZ*/) {}
void Announcer_FielderRemark() {}
void Announcer_FielderRemark2() {}
void Announcer_BallInPlayResult() {}
void Announcer_AtBatResult() {}
void Announcer_DoublePlay(int /*runnerSlot*/, int /*outKind*/) {}
void Announcer_ErrorRemark(int /*hitPossible*/) {}

void Announcer_StealRemark() {}
void Announcer_RunScored(int /*runnerSlot*/) {}
void Announcer_ScoringPlay(int /*runnerSlot*/, int /*baseReached*/) {}
void Announcer_RunRemark() {}
void Announcer_RunnerRemark(int /*runnerSlot*/) {}
void Announcer_RunnerAdvanceCall(int /*runnerSlot*/) {}
void Announcer_SlideCall(int /*slideTask*/) {}
void Announcer_BaseRunningRemark(int /*base*/, int /*runnerSlot*/) {}

void Announcer_BullpenRemark() {}
void Announcer_DerbySwingRemark(int /*noSwing*/) {}
void Announcer_GameOver() {}

