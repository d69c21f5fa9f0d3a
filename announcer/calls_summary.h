// The announcer's summaries: the close of every half inning and of the game
// (the score, what the pitchers did, what the innings meant), the career
// milestones several calls speak of with the career snapshot they need, and
// the test whether the batting order's two best sluggers are due up.
//
// Phrases are samples of table 18; a side's club name is table 19 slot
// 2 x form + side. Scores in the phrases run 0-9 as pairs, 0-25 as number
// words; larger scores are not spoken.
#pragma once

struct PlayerRecord;

enum {
  MILESTONE_WINS = 0,
  MILESTONE_HITS = 1,
  MILESTONE_HOME_RUNS = 2,
  MILESTONE_STOLEN_BASES = 3,
  SCORE_WORD_MAX = 25,
};

// The pair index of two different scores hi > lo, both 0-9: 1 (1-0) to 45
// (9-8); 0 for scores outside that range or equal.
int Announcer_ScorePairIndex(int hi, int lo);
// The number word of 0-25 (table 18), -1 outside.
int Announcer_NumberWord(int n);

// The close of a half inning (the game flow's "half inning over").
void Announcer_HalfInningOver();
// The close of the game, once the decisions are booked.
void AnnouncerOp_GameOver();
// A milestone of kind 0-3 reached by the player in this game: its call is
// queued and the game's milestone notice posted; 1, else 0.
int Announcer_MilestoneRemark(int kind, PlayerRecord* player);
// Fills the career snapshot from the season-to-date totals (game start).
void Announcer_SnapshotCareerStats();
// 1 when the fielding side's two best sluggers (slugging above 0.4) are
// both among its next three batters.
int Announcer_SluggersDueUp();
// Runs of the lead changes and the largest lead over innings 1-I (at most 35).
void Announcer_LeadChanges(int innings, int* changes, int* largest);
