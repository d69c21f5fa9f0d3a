// Pitcher wear: a pitcher's fatigue grows and the batting rates he allows
// with every pitch type get worse as he throws (Pitcher_ApplyWear); and the
// spreading of the allowed rates over a pitcher's pitch types by their
// shares when a record's pitch mix is built or normalised (Pitcher_Rest).
#pragma once

struct PlayerRecord;
struct PitchSlot;

// One dose of wear: fatigue + w for a draw w in [0, 0.004), and in all six
// pitch slots for both batter hands the average allowed + w, on-base + 1.2 w
// and slugging + 1.5 w; then the announcer's bullpen remark. Null: nothing.
void Pitcher_ApplyWear(PlayerRecord* pitcher);

// Walks the first n slots (at most six) from the last down to the second
// (only the first when n is 1): slot s's six allowed rates + 0.005 / its
// share; every earlier slot's share is divided by (1 - share of s) and its
// rates lowered by 0.005 / (1 - share of s). A share of 0 (or of 1 for the
// earlier slots) skips the step that would divide by it.
void Pitcher_Rest(PitchSlot* slots, int count);
