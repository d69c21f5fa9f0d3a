// The announcer's one private state and what every call builds on: the
// common guard (sound on, not a simulated game), the composition of a call
// (its first sample queued, the rest chained behind it), the naming of a
// player by his recorded name or his position word, the resets per game,
// half inning, batter and pitch, the per-step driver and its idle filler.
//
// Sound tables by number (core/sound_ids.h): 18 the phrases, 19 the two
// clubs' names (slot 2 x form + side, side 0 home), 20 and 21 the players'
// long and short names (slot 25 x side + roster index), 22 the opening's
// lines (slots 0-9), 24 and 25 the park's announcer and his names. Times
// are seconds of game time; chances are draws of random stream 1 in (0, 1].
#pragma once
#include <cstdint>

struct PlayerRecord;

enum {
  ANNOUNCER_OPENING_PIECES = 12,
  ANNOUNCER_CHANGE_PIECES = 20,
  ANNOUNCER_CALL_PIECES = 20,
  ANNOUNCER_NAME_SLOTS = 50,
  ANNOUNCER_TEAM_SLOTS = 12,
  ANNOUNCER_INTRO_SLOTS = 10,
  ANNOUNCER_NAME_LONG = 0,
  ANNOUNCER_NAME_SHORT = 1,
};

// One piece of a call; (-1, -1) none.
struct SampleRef {
  int32_t table, sample;
};

// A call being composed: its pieces in the order they are heard.
struct AnnouncerCall {
  SampleRef pieces[ANNOUNCER_CALL_PIECES];
  int32_t count;
};

// Per fielding side: the current pitcher's pitch tallies.
struct PitchTally {
  int32_t firstStrikes, twoStrikeCounts, fullCounts, hardFastballs, onTarget, offTarget;
};

// A player's career totals before this game (the season-to-date year of the
// store), one row per roster player for the milestone remarks.
struct CareerSnapshot {
  int32_t playerId;
  float homeRuns, hits, stolenBases;
  float wins;  // 0 for a player who is not a pitcher
};

// Per side: where the club stands in the pennant race at the start of the
// game. The counts of clubs ahead are -1 until worked out.
struct RaceRecord {
  int32_t clinchedDivision, clinchedWildcard, lostDivision, lostWildcard;
  int32_t couldClinchDivision, couldLoseDivision, couldClinchWildcard, couldLoseWildcard;
  int32_t divisionAhead, wildcardAhead;
  int32_t divisionNumber, wildcardNumber;
  int32_t gamesRemaining;
};

// The derby's no-repeat families: taken pitches, swings and misses,
// batted balls, long flies, near the fence, home runs.
enum { DERBY_FAMILY_TAKEN, DERBY_FAMILY_MISSED, DERBY_FAMILY_BATTED, DERBY_FAMILY_LONG_FLY, DERBY_FAMILY_NEAR_FENCE,
       DERBY_FAMILY_HOME_RUN, DERBY_FAMILIES };

struct FatigueWatch {
  const PlayerRecord* pitcher;
  float lastFatigue;
};

struct AnnouncerState {
  // Set-up (per game, at table load).
  int32_t seriesIntro;
  int32_t matchupIntro;
  int32_t greetingForm;
  SampleRef openingCall[ANNOUNCER_OPENING_PIECES];
  int32_t openingCount;
  SampleRef changeCall[ANNOUNCER_CHANGE_PIECES];
  int32_t changeCount;
  // What the per-game tables were loaded with (slot -> file sample).
  int32_t longList[ANNOUNCER_NAME_SLOTS];
  int32_t shortList[ANNOUNCER_NAME_SLOTS];
  int32_t teamList[ANNOUNCER_TEAM_SLOTS];
  int32_t introList[ANNOUNCER_INTRO_SLOTS];
  // Game.
  int32_t fillerDone;
  float fillerDeadline;  // 99999.9 until the play state first changes
  int32_t recordRemarkDone[2];
  int32_t pitchRemarkCountdown;
  float fenceRightLine, fenceLeftLine;
  float bestWinChance[2];
  int32_t ejectionCount;
  int32_t chanceRemarkDone[8];  // no-hitter, one-hitter per side; shut-down; routs A, B; close game
  PitchTally pitchTally[2];
  PlayerRecord* staffSnapshot[4];  // both warm-up slots of side 0, then of side 1
  int32_t pitcherEntryRuns[2];
  int32_t pitcherEjected[2];
  int32_t lateRemarksDone[2][4];
  CareerSnapshot career[ANNOUNCER_NAME_SLOTS];
  RaceRecord race[2];
  int32_t platoonRemarkDone;
  int32_t pullRemarkDone;
  int32_t raceRemarkDone[2];
  // Half inning.
  int32_t inningStartScore[2];
  int32_t inningStartSlot;
  PlayerRecord* inningPitcher;
  int32_t inningPitchCount;
  float inningBestExpectancy;
  int32_t scoringChanceSaid[2];
  int32_t hitTotalRemarks[3];  // 5, 7 and 9 hits in the half inning remarked on
  int32_t rallyRemarkDone;     // also cleared per game
  // Batter.
  int32_t onBase[3];
  int32_t batterLineBlocked;
  int32_t runnerMarks[15];
  int32_t pickoffNoted;
  int32_t recallDone;       // also cleared per game
  int32_t countRemarkDone;  // also cleared per game
  int32_t timesUpSaid;      // the remark on his earlier times up was made this plate appearance
  // Pitch.
  int32_t startScore[2];
  int32_t runPending;
  int32_t scoredRunner[4];
  float scoredTime;
  int32_t pickoffOnceDone;
  int32_t hbpNoted;
  // Kept by their owners only.
  FatigueWatch fatigueWatch[2];
  float pitchNote;
  float flightDistance, fenceDistance;  // the last batted ball's flight record
  // Written by the calls of the ball in play and of the outs; the summaries
  // and the situation remarks read them (the flight record and the ball's
  // flags are the play calls', announcer/play_calls.h).
  int32_t homerStreak;    // home runs in a row by this side's batters
  int32_t grandSlamNote;  // a grand slam was hit; the next pre-pitch remark speaks of it
  int32_t leftOnBase;     // runners left on base at the third out
  // The derby's: kept from one derby to the next while the program runs.
  int32_t derbyLastPick[DERBY_FAMILIES];
  int32_t derbyEightDone, derbyElevenDone;
};

extern AnnouncerState g_Announcer;
// Expected runs for the rest of the half inning by 8 x outs + 4 x third +
// 2 x second + first.
extern const float kRunExpectancy[24];

// 1 while the announcer may speak: sound on and not a simulated game.
int Announcer_Active();
// A draw of random stream 1.
float Announcer_Draw();
// 1 when the player's batting totals of this game hold the cycle: a
// double, a triple and a home run and more hits than those three.
int Announcer_HasCycle(const PlayerRecord* player);
// The run expectancy for outs 0-2 and the three runner flags.
float Announcer_RunExpectancy(int outs, int first, int second, int third);

// Every field back to its first value, the deadline at 99999.9 (start and tests).
void Announcer_ClearState();

// Composing a call: pieces appended in order (a full call ignores more).
void Call_Clear(AnnouncerCall* call);
void Call_Add(AnnouncerCall* call, int table, int sample);
void Call_AddPhrase(AnnouncerCall* call, int phrase);  // table 18
void Call_AddName(AnnouncerCall* call, const PlayerRecord* player, int form);
// Chains the pieces and queues the first with its wait and delay.
void Call_Queue(const AnnouncerCall* call, float wait, float delay);
// One phrase of table 18 on its own.
void Announcer_QueuePhrase(int phrase, float wait, float delay);

// The name of a player as a piece: (20, long slot) for form 0, (21, short
// slot) for form 1, else the position word he holds now (table 18), else
// (18, 2) for a null player or one no actor holds.
void Announcer_GetName(const PlayerRecord* player, int* table, int* sample, int form);
// The position word of the actor holding the player, -1 when none does.
void Announcer_LookupPosition(const PlayerRecord* player, int* sample);

// The resets: once per game, per half inning, per batter, per pitch.
void Announcer_ResetGame();
void Announcer_NewHalfInning();
void Announcer_NewBatter();
void Announcer_NewPitch();

// Once per game step, after the sound engine's update: pumps the queue and
// starts the remarks that the play's changes call for.
void AnnouncerOp_Update();

// The getters the crowd reads, without the guard: side 0 or 1 (-1 and a
// debug line for another side); the last flight's distances in feet.
void Announcer_GetStartScore(int side, int* runs);
void Announcer_GetFlightDistance(float* value);
void Announcer_GetFenceDistance(float* value);
