// Where the situation remarks, the summaries, the season remarks and the
// derby's calls meet the announcer core: their part of each reset and of
// the per-step driver.
#pragma once

// Their fields of each reset scope.
void CallsTalk_ResetGame();
void CallsTalk_NewHalfInning();
void CallsTalk_NewBatter();
// The derby's no-repeat picks back to their first values (program start).
void CallsTalk_ClearDerbyPicks();
// The step a pitch was thrown (the PostPitch state entered): the batting
// club's season-record remark after the first pitch of a plate appearance,
// once per side and game.
void CallsTalk_FirstPitchThrown();
// The derby's part of the per-step driver.
void CallsTalk_DerbyStep();
