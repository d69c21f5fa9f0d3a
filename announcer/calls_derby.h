// The home-run derby's announcer: its own phrases (table 23) for the
// opening, every pitch not put in play, every batted ball and every drive
// toward the fence, and between two pitches of a contestant his progress
// (streaks, pitches left, the derby's and all derbies' longest home runs,
// the chase of the leader). Calls wait 1 s in the queue unless said; the
// drive and progress calls 10 s. Only the sound-on test guards them: the
// derby is never a simulated game.
//
// The batted-ball calls read the flight record the ball-in-play calls keep
// (g_PlayCalls.facts.batted_ball) and their one-shot flags, which keep each
// ball to one drive call and one home-run call.
#pragma once

// A phrase of a no-repeat family (DERBY_FAMILY_*, or -1 for none) of `size`
// phrases from `base`, by a fresh draw; the family's last pick is never
// given twice running: the phrase after it is given instead (so the top
// phrase repeated gives the one just above the family).
int Announcer_DerbyPick(int family, int base, int size);

// When the derby starts: its opening line (kept for the interruption).
void Announcer_DerbyOpening();
// A batted ball, once its flight record is written.
void Announcer_DerbyContactCall();
// kind 0 a drive toward the fence, 1 a home run; the variant is not used.
void Announcer_DerbyFlightCall(int kind, int variant);
// A pitch that reached the catcher; swung 1 when the batter swung.
void AnnouncerOp_DerbySwingRemark(int swung);
// Between two pitches of one contestant.
void Announcer_DerbyProgressRemark();
