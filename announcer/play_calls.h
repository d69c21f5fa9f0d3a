// The announcer's calls of the play itself: the pitch (the release word,
// ball or strike by where it crossed the plate and what the batter did, the
// strikeout, the ball that gets away, the walk, the runs as they are
// booked), the ball in play (the flight record made at contact, then the
// bunt, the foul, the pop-up, the grounder through a hole or at a fielder,
// the liner or fly by where it goes, the wall and the home run, the ball
// landing), the hits and runs (the single, double and triple, the hit
// batter, pickoff throws, runners taking off and scoring, slides, fielders
// picking the ball up, the remark that explains a home run) and the outs
// (double and triple plays by their fielders, the third out, force outs,
// caught flies by how hard the catch was, throws by the base they go to,
// tag-ups and the close plays at a base).
//
// Every entry is silent while the announcer may not speak (sound off or a
// simulated game) and composes its calls from phrases of table 18, names
// and team names, its first piece queued and the rest chained. Feet,
// seconds, feet per second, miles per hour for pitch speeds; a bearing is
// degrees from the first-base line (0) toward the third-base line (90).
// Variations are draws of random stream 1; an entry that draws "on entry"
// draws before it knows whether it may speak, so a silent call still moves
// the stream.
//
// An entry named AnnouncerOp_X answers the game's Announcer_X of the
// announcer seam (announcer/api/announcer.h); the seam's RunRemark, booked
// with every run, is answered by Announcer_RunTallyRemark, while
// AnnouncerOp_RunRemark is the remark on runners who took off, run by the
// announcer's per-step driver.
#pragma once
#include <cstdint>

#include "announcer/api/announcer_facts.h"

// The last swing's contact, noted at bat-ball contact.
struct ContactNote {
  int32_t batterId;
  float values[2];     // the swing's two contact values
  float pitchX, pitchY;  // where the pitch crossed, ft from the plate's centre
  int32_t pitchKind;   // the pitch type
  int32_t pitchClass;  // the pitch's location code
};

// The fields of the play calls; the comment of each names the reset that
// clears it: pitch, batter, half (inning), game, or none (kept by its owner).
struct PlayCallState {
  AnnouncerCrowdFacts facts;  // close_take (each pitch call), intentional_pitches (batter), batted_ball (none)
  ContactNote contact;        // none
  // The pitch.
  int32_t fullCountCalled;    // batter, half, game
  int32_t countSaid;          // batter: 1 + 4 x balls + strikes of the count last said
  int32_t intentionalNoted;   // batter, game
  int32_t intentionalCalled;  // batter
  int32_t walkRemarkMade;     // pitch, half, game
  int32_t strikeoutFlags[2][3];  // game: [fielding side][10, 15, 20 strikeouts]
  int32_t runRemarkDone[4];   // pitch, game: the 1st-4th run booked on this pitch
  // The ball in play.
  float flightQuarter, flightThreeQuarters, flightFenceDistance;  // none
  int32_t nearestFielder;     // none: fielder 0-8 nearest the landing point
  float nearestFielderDistance;
  int32_t nearestPositionWord;
  int32_t ballInPlay;         // pitch
  int32_t grounder;           // pitch, game
  int32_t flyBall;            // pitch, game
  int32_t clearsFence;        // none
  int32_t popup;              // pitch, half, game
  int32_t gapHit;             // pitch, half, game
  int32_t buntCalled;         // pitch, half, game
  int32_t foulCalled;         // pitch
  int32_t flightCalled;       // pitch, half, game
  int32_t homeRunCalled;      // pitch, half, game
  int32_t leadoffHomerDone;   // game
  // (homerStreak, grandSlamNote: in AnnouncerState, read by the situation remarks)
  int32_t homerLastBatter;    // batter, half, game
  int32_t foulCount, longFoulCount;  // batter
  int32_t throughInfieldDone;  // pitch, game
  int32_t afterPitchDone;     // pitch
  // Outs.
  int32_t outsAtPitch;        // pitch: the outs when the pitch began
  int32_t tagUpPending;       // pitch
  // (leftOnBase: in AnnouncerState, read by the half inning's summary)
  // Game time until which the opening call waits for its start; -1 none.
  float openingStart;
};

extern PlayCallState g_PlayCalls;

// Every field to 0 (start and tests).
void PlayCalls_Clear();
// The opening call waits a few seconds before it begins; a call queued in
// that time would stand in front of it, so none is queued then (a game
// whose pre-game was skipped goes straight to its first pitch).
void PlayCalls_NoteOpening(float start);
int PlayCalls_OpeningWaits();
// The resets of the play calls' fields, run by the announcer's own resets.
void PlayCalls_ResetGame();
void PlayCalls_ResetHalfInning();
void PlayCalls_ResetBatter();
void PlayCalls_ResetPitch();

// ---- the pitch (calls_pitch.cpp) ----
void AnnouncerOp_PitchRemark();
// call 0 strike, 1 ball; type 1-9; speed in mph.
void Announcer_PitchResultCall(int call, int type, float speed);
void Announcer_StrikeoutCall();
void AnnouncerOp_BallGetsAwayCall();
void AnnouncerOp_WalkRemark();
void Announcer_RunTallyRemark();
// The count before a pitch, on the step the Menus or PrePitch state is
// entered (three draws).
void AnnouncerOp_PrePitchRemark();
// The pitch's location classes: across 0-4 (0 beyond +x, 4 beyond -x, else
// 3, 2, 1 the thirds from -x to +x) and height 5-9 (5 above, 9 below, else
// 8, 7, 6 from the bottom third up), with the edge flag; b the break.
struct PitchClasses {
  int hx, vy, edge;
  float beyondX, above, below;  // ft beyond the zone's edges, 0 inside
};
PitchClasses Announcer_ClassifyPitch(float x, float y, float b);

// ---- the ball in play (calls_ball.cpp) ----
void Announcer_ContactCall();
void Announcer_BuntCall();
void Announcer_FoulCall();
void Announcer_HitToOutfield();
void Announcer_GrounderCall();
// kind 0 the ball heads for the wall, 1 a home run; variant 0 or 1.
void AnnouncerOp_FlightCall(int kind, int variant);
void AnnouncerOp_InsideParkHomeRun();
void Announcer_LooseBallRemark();
void Announcer_GroundRuleDouble();
void AnnouncerOp_AfterPitch();
void AnnouncerOp_BallInPlayResult();
void Announcer_FlagFoul();

// ---- hits, runs and runners (calls_hits.cpp) ----
void Announcer_HitRemark(int hit);
void Announcer_SingleRemark();
void Announcer_DoubleRemark();
void Announcer_TripleRemark();
void Announcer_HitByPitchRemark();
void AnnouncerOp_PickoffOnce();
void AnnouncerOp_PickoffRemark(int base);
void AnnouncerOp_RunScored(int slot);
void AnnouncerOp_RunRemark();
void AnnouncerOp_RunnerAdvanceCall(int slot);
void AnnouncerOp_ScoringPlay(int slot, int kind);
void AnnouncerOp_SlideCall(int task);
void AnnouncerOp_FielderRemark();
void AnnouncerOp_FielderRemark2();
void AnnouncerOp_HangTimeRemark();
void AnnouncerOp_QueueBallPhrase();
void AnnouncerOp_RecordContact();
void Announcer_HomeRunRemark();
// 1 when the batter's plate appearance began with three balls before any strike.
int Announcer_ThreeStraightBalls();

// ---- outs, throws and base running (calls_outs.cpp) ----
// code 7 caught fly, 15 tagged, 16 forced, 17 strikeout, 18 picked off, 20 caught stealing.
void Announcer_OutCall(int slot, int code);
void AnnouncerOp_Throw(int kind, float x, float y, float z);
void AnnouncerOp_RunnerRemark(int slot);
void AnnouncerOp_BaseRunningRemark(int base, int slot);

// ---- shared by the play calls (play_calls.cpp) ----
struct PlayerRecord;
// The batting side 0 or 1, the fielding side, the batter and the pitcher.
int Play_BattingSide();
PlayerRecord* Play_Batter();
PlayerRecord* Play_Pitcher();
int Play_HasShortName(const PlayerRecord* p);
// Active runner slots 1-3.
int Play_RunnersOn();
// This game's pitching or batting total of the player (0 without a line).
float Play_PitchingTotal(const PlayerRecord* p, int index);
float Play_BattingTotal(const PlayerRecord* p, int index);
// The player's short name (or the word for his place) and then the phrase;
// the phrase alone for no player.
void Play_NameThenPhrase(const PlayerRecord* p, int phrase, float wait, float delay);
// The phrase, then the batting side's team name of that form.
void Play_PhraseThenTeam(int phrase, int form, float wait, float delay);
