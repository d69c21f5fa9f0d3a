// The announcer on pitchers and line-up changes: the fatigue remarks while
// a pitcher tires, the call that names every substitution after a line-up
// change with a verdict on the pitcher who left, the relievers who start
// warming up, the umpire's warning and the ejections, the injuries, and the
// per-pitcher pitch tallies the pitch calls read. Fatigue is the player
// record's (0 fresh, 0.09 and more very tired); speeds in miles per hour.
#pragma once

struct PlayerRecord;

// The fielding team's pitcher tiring (one draw; wait 5 s).
void AnnouncerOp_BullpenRemark();
// After every line-up change point: names the changes (one draw; wait 5 s).
void AnnouncerOp_PitchingChange();
// Notes both teams' warm-up slots (no guard): the game is suspended.
void Announcer_StaffSnapshot();
// Under the pitching change, with the warm-up option: a remark for each
// reliever who began warming up since the last look.
void Announcer_BullpenWarmupCheck();
void Announcer_WarmupRemark(const PlayerRecord* pitcher);
// 0: the umpire's warning (the ejections counted afresh); 1: an ejection.
void Announcer_EjectionRemark(int kind);
// A player is hurt (one draw; wait 10 s).
void Announcer_InjuryRemark();
// The miss value of the pitch chosen, 0 or more (no guard).
void AnnouncerOp_NotePitch(float miss);
// Every pitch reaching the catcher: call 0 strike, 1 ball; type 0-9.
void Announcer_TallyPitch(int call, int type, float speed);
