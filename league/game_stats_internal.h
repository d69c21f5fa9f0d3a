// Shared helpers of the per-play recorder's source files: the bookings of
// one-entry deltas into the current game's lines and the game-record reads
// they all need.
#pragma once

struct GameState;
struct PlayerRecord;
struct TeamGame;

// Batting books under the current pitcher's throwing hand, pitching under
// the plate appearance's hand split, unless a split is given.
void Stats_BookBatting(PlayerRecord* player, int index, int split);
void Stats_BookBatting2(PlayerRecord* player, int a, int b, int split);
void Stats_BookPitching(PlayerRecord* player, int index, int split);
void Stats_BookPitching2(PlayerRecord* player, int a, int b, int split);
// A fielding booking at the position (gamePosition when 0).
void Stats_BookFielding(PlayerRecord* player, int index, int position);

// The split of a batting booking: the current pitcher's throwing hand.
int Stats_BattingSplit();
// The batter's batting side against a pitcher: bats 0 or 1; a switch hitter
// 1 against a left-hander, else 0.
int Stats_HandSplit(const PlayerRecord* batter, const PlayerRecord* pitcher);
// The current batter and the fielding side's current pitcher (null when the
// game record or its team pointers are missing).
PlayerRecord* Stats_CurrentBatter();
PlayerRecord* Stats_CurrentPitcher();
// The batting side's win expectancy for the game record's situation.
float Stats_WinExpectancy();
// A hit of 1 to 3 bases for the current batter and pitcher: the lines, the
// half-inning counters and the batting team's line-score hits.
void Stats_BookHit(int bases);
// The runner occupying a base in the game record (1-3), else null.
PlayerRecord* Stats_RunnerOnBase(int base);
PlayerRecord* Stats_ResponsibleOnBase(int base);
// 1 when the ball got away (wild pitch, passed ball) or a balk was called.
int Stats_BallGotAway();
// The bunt flag of the swing.
int Stats_BatterBunted();
// The play-event log of the play being played: its start is marked before
// every pitch and after every play; the first index of the play's events.
void Stats_MarkPlayStart();
int Stats_PlayEventStart();
