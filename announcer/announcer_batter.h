// The two moments of every plate appearance: the batter coming up (the
// park's announcer brings him up by phrase, position and name over the
// loudspeakers, then the play-by-play remarks on the score the runners
// stand for, the late innings, the outs and the runners) and the end of
// the plate appearance (the cycle, the side batting around, a big chance
// building).
#pragma once

// A new plate appearance begins (one draw, and more for the remark).
void Announcer_BatterUp();
// The plate appearance has ended, before the order moves on (one draw).
void AnnouncerOp_NextBatter();
