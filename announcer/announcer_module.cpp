#include "announcer/announcer_module.h"

#include "announcer/announcer_batter.h"
#include "announcer/announcer_pitchers.h"
#include "announcer/announcer_setup.h"
#include "announcer/announcer_state.h"
#include "announcer/calls_derby.h"
#include "announcer/calls_summary.h"
#include "announcer/api/announcer.h"
#include "announcer/api/announcer_facts.h"
#include "announcer/play_calls.h"
#include "audio/api/announcer_sound.h"

namespace {

// The game's calls by the names it knows them by: StartGame is the
// per-pitch reset, ResetForPitch the per-game one, StartHalfInning the
// new batter's, StartAtBat the half inning's, DeadBallRemark the injury
// remark and EjectionCall the warning and ejection remark. Of the play's
// calls: PlayResultCall is the call of the pitch reaching the catcher,
// DoublePlay the call of every out, FlagContact the ruling of a foul ball,
// ErrorRemark the hit remark at the end of the play, StealRemark the hit
// batter's, RunRemark the remark on each run booked (the runners' own run
// remark comes from the announcer's per-step driver), OutOfPlayRemark the
// ground-rule double.
AnnouncerOps MakeOps() {
  AnnouncerOps ops = {};
  ops.Update = AnnouncerOp_Update;
  ops.BeginGame = AnnouncerOp_BeginGame;
  ops.StartGame = Announcer_NewPitch;
  ops.ResetForPitch = Announcer_ResetGame;
  ops.StartHalfInning = Announcer_NewBatter;
  ops.StartAtBat = Announcer_NewHalfInning;
  ops.NextBatter = AnnouncerOp_NextBatter;
  ops.PitchingChange = AnnouncerOp_PitchingChange;
  ops.DeadBallRemark = Announcer_InjuryRemark;
  ops.Interrupt = AnnouncerOp_Interrupt;
  ops.EjectionCall = Announcer_EjectionRemark;
  ops.NotePitch = AnnouncerOp_NotePitch;
  ops.BullpenRemark = AnnouncerOp_BullpenRemark;
  // The pitch.
  ops.PitchRemark = AnnouncerOp_PitchRemark;
  ops.PrePitchRemark = AnnouncerOp_PrePitchRemark;
  ops.PlayResultCall = Announcer_PitchResultCall;
  ops.BallGetsAwayCall = AnnouncerOp_BallGetsAwayCall;
  ops.WalkRemark = AnnouncerOp_WalkRemark;
  ops.RunRemark = Announcer_RunTallyRemark;
  // The ball in play.
  ops.FlagContact = Announcer_FlagFoul;
  ops.RecordContact = AnnouncerOp_RecordContact;
  ops.FlightCall = AnnouncerOp_FlightCall;
  ops.InsideParkHomeRun = AnnouncerOp_InsideParkHomeRun;
  ops.OutOfPlayRemark = Announcer_GroundRuleDouble;
  ops.AfterPitch = AnnouncerOp_AfterPitch;
  ops.BallInPlayResult = AnnouncerOp_BallInPlayResult;
  // Hits, runs and runners.
  ops.ErrorRemark = Announcer_HitRemark;
  ops.StealRemark = Announcer_HitByPitchRemark;
  ops.PickoffRemark = AnnouncerOp_PickoffRemark;
  ops.PickoffOnce = AnnouncerOp_PickoffOnce;
  ops.RunScored = AnnouncerOp_RunScored;
  ops.ScoringPlay = AnnouncerOp_ScoringPlay;
  ops.RunnerAdvanceCall = AnnouncerOp_RunnerAdvanceCall;
  ops.SlideCall = AnnouncerOp_SlideCall;
  ops.FielderRemark = AnnouncerOp_FielderRemark;
  ops.FielderRemark2 = AnnouncerOp_FielderRemark2;
  ops.HangTimeRemark = AnnouncerOp_HangTimeRemark;
  ops.QueueBallPhrase = AnnouncerOp_QueueBallPhrase;
  // Outs, throws and base running.
  ops.DoublePlay = Announcer_OutCall;
  ops.Throw = AnnouncerOp_Throw;
  ops.RunnerRemark = AnnouncerOp_RunnerRemark;
  ops.BaseRunningRemark = AnnouncerOp_BaseRunningRemark;
  // The summaries and the derby: AtBatResult is the half inning's close,
  // DerbyUpdate the derby's opening.
  ops.AtBatResult = Announcer_HalfInningOver;
  ops.GameOver = AnnouncerOp_GameOver;
  ops.DerbyUpdate = Announcer_DerbyOpening;
  ops.DerbySwingRemark = AnnouncerOp_DerbySwingRemark;
  return ops;
}

const AnnouncerOps kOps = MakeOps();

}  // namespace

void AnnouncerModule_Start() {
  Announcer_ClearState();
  if (!Audio_Enabled()) return;
  Announcer_Install(&kOps);
  Announcer_InstallCrowdFacts(&g_PlayCalls.facts);
  Announcer_InstallInningPitcher(&g_Announcer.inningPitcher);
}

void AnnouncerModule_Stop() {
  Announcer_Install(nullptr);
  Announcer_InstallCrowdFacts(nullptr);
  Announcer_InstallInningPitcher(nullptr);
}

void AnnouncerModule_SetupGame() { Announcer_SetupGameTables(); }

void AnnouncerModule_GameSuspended() { Announcer_StaffSnapshot(); }
