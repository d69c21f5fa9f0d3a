// A player's ratings at a fielding position from the defence fields of his
// record: range, fielding (sure-handedness) and familiarity with the
// position. Line-up code stores the first two in the player's gameDefense.
#pragma once

struct PlayerRecord;

// Positions outside 1..9 give three zeros.
void Player_DefenseRatings(const PlayerRecord* p, int position, float* range, float* fielding, float* familiarity);
