#include "announcer/announcer_module.h"

#include "announcer/announcer_batter.h"
#include "announcer/announcer_pitchers.h"
#include "announcer/announcer_setup.h"
#include "announcer/announcer_state.h"
#include "announcer/calls_derby.h"
#include "announcer/calls_summary.h"
#include "announcer/api/announcer.h"
#include "audio/api/announcer_sound.h"

namespace {

// The game's calls by the names it knows them by: StartGame is the
// per-pitch reset, ResetForPitch the per-game one, StartHalfInning the
// new batter's, StartAtBat the half inning's, DeadBallRemark the injury
// remark and EjectionCall the warning and ejection remark.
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
}

void AnnouncerModule_Stop() { Announcer_Install(nullptr); }

void AnnouncerModule_SetupGame() { Announcer_SetupGameTables(); }

void AnnouncerModule_GameSuspended() { Announcer_StaffSnapshot(); }
