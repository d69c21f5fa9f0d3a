// The announcer's remark before a pitch: one remark at most on the game
// around the pitch (a player back or called up, the pitch count, the
// pennant race, a grand slam or a comeback, a big inning, a wild pitcher,
// the batter's earlier times up and his day, a switch hitter against a new
// pitcher, the late count at the plate), the first of its rules that
// applies; with none of its own the count remark may speak. Silent while a
// pickoff remark is being made. Remarks wait 2 s in the queue.
#pragma once

// On the step the PrePitch state is entered.
void Announcer_PrePitchSituation();
// 1 when a big hitter is up with a runner in scoring position in a game
// within three runs that his hit would not merely bring close.
int Announcer_BigHitterUp();
