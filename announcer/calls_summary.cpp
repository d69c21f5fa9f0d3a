/*
 * These calls close a half inning and a game, and mark career milestones. At the end of a half
 * inning a list of rules is tried in order, and the score summary speaks if none applies; at the
 * end of a game the winning and losing pitchers' milestones, the pennant race and a pitcher's
 * complete game come before the final score. Parts are collected in one AnnouncerCall and queued
 * once, while race and milestone remarks queue calls of their own. Milestones compare this game's
 * totals with the career snapshot, so the snapshot must be taken before they are asked for.
 */
#include "announcer/calls_summary.h"

#include "ai/manager.h"
#include "announcer/announcer_state.h"
#include "announcer/calls_season.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/sound_ids.h"
#include "league/game_stats.h"
#include "league/player.h"
#include "league/season.h"
#include "league/stats.h"
#include "platform/debug.h"

namespace {

// The season-to-date year of the store the career snapshot reads.
const int kCareerYear = 1998;
const float kHalfWait = 6.0f;
const float kFinalWait = 15.0f;
const float kSluggerLine = 0.4f;

// Phrase bases of the summaries.
enum {
  // The score pair index runs from 1 to 45, so pairs in the half-inning form use 130 to 174 and
  // ties of one to nine runs 121 to 129. The ranges meet without overlapping because index 0 is
  // not a pair.
  NUMBER_WORD_BASE = 18,
  FINAL_SCORE_BASE = 59,
  TIED_RUNS_BASE = 120,
  HALF_SCORE_BASE = 129,
  TOP_OVER_BASE = 186,   // the top of inning I has ended: 186 + I
  INNING_OVER_BASE = 199, // the inning has ended: 199 + I (+ 12)
  INNING_DONE_BASE = 225, // the inning has ended, second form: 225 + I
};

// The table holds the two sides next to each other within a form, so form 2 is slot 4 for the home
// club and 5 for the visitors.
void Team(AnnouncerCall* c, int side, int form) {
  Call_Add(c, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, 2 * form + side);
}

PlayerRecord* CurrentPitcher(int side) {
  return g_Game->teams[side].currentPitcher;
}

// Without a pitcher the totals are zero. The rules that look for a hitless game also ask for the
// full number of outs, so such empty totals do not pass for one.
PitchingTotals GamePitching(const PlayerRecord* p) {
  PitchingTotals t = {};
  if (p != nullptr) StatsDB_SumPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  return t;
}

int HasLongName(const PlayerRecord* p) { return p != nullptr && p->nameSample2 != 255; }

// The inning phrase of the half-inning score summary, drawn with r against t.
int InningPhrase(int inning, int topOver, float r, float t) {
  // The shift of 12 picks the second set of the same twelve innings. After a full fifth inning the
  // phrase is 230, 204 or 216. Past the twelfth there are no numbered phrases, so general ones
  // stand in.
  const int c = r >= t ? 12 : 0;
  if (inning <= 12) {
    if (topOver) return TOP_OVER_BASE + inning;
    return Announcer_Draw() >= 0.5f ? INNING_DONE_BASE + inning : INNING_OVER_BASE + inning + c;
  }
  if (topOver) return 246;
  return Announcer_Draw() >= 0.5f ? 245 : 224;
}

// The half inning's run summary, the last rule of the half-inning close.
void ScoreSummary(AnnouncerCall* c, int B, int F, int I, int S) {
  const GameState* g = g_Game;
  const int RB = g->runs[B], RF = g->runs[F];
  const int hi = RB > RF ? RB : RF, lo = RB > RF ? RF : RB;
  // The visitors bat first, so when they were at bat the top of the inning has ended.
  const int topOver = B == 1;
  const int L = RB > RF ? B : F;
  if (hi == lo && hi > 0) {
    const int q = InningPhrase(I, topOver, Announcer_Draw(), 0.5f);
    Call_AddPhrase(c, q);
    // Ties up to nine have a phrase that includes the score. Above that the number is spoken as a
    // separate word, and past the last number word the score is left out.
    if (hi <= 9) {
      Call_AddPhrase(c, TIED_RUNS_BASE + hi);
    } else if (hi <= SCORE_WORD_MAX) {
      Call_AddPhrase(c, 177);
      Call_AddPhrase(c, Announcer_NumberWord(hi));
    } else {
      Call_AddPhrase(c, 250);
    }
    return;
  }
  // Level scores with runs have already returned, so equality here means 0-0. The call then turns
  // to the club in the field, which bats next; slot 6 is its seventh hitter.
  if (hi == lo || I < 2 || Announcer_Draw() >= 0.8f) {
    Team(c, F, 0);
    Call_AddPhrase(c, g->teams[F].battingSlot == 6 ? 264 : 259);
    return;
  }
  const float r = Announcer_Draw();
  int changes = 0, largest = 0;
  Announcer_LeadChanges(I, &changes, &largest);
  const int q = InningPhrase(I, topOver, r, 0.6f);
  const int margin = hi - lo;
  // The batting club is scoreless after the eighth or later. If the starter is still in and has a
  // long name, r2 below 0.3 puts the phrase before his name, up to 0.6 after it, and otherwise the
  // shutout is told of the club.
  if (lo == 0 && RB < RF && I > 7 && Announcer_Draw() < 0.2f) {
    const float r2 = Announcer_Draw();
    PlayerRecord* pl = CurrentPitcher(L);
    if (pl == g->teams[L].startingPitcher && HasLongName(pl) && r2 < 0.6f) {
      if (r2 < 0.3f) {
        Call_AddPhrase(c, 648);
        Call_AddName(c, pl, ANNOUNCER_NAME_LONG);
      } else {
        Call_AddName(c, pl, ANNOUNCER_NAME_LONG);
        Call_AddPhrase(c, 649);
      }
    } else {
      Call_AddPhrase(c, q);
      Team(c, B, 0);
      Call_AddPhrase(c, 257);
    }
    return;
  }
  // The first lead of a game is counted as a change too, so more than one means that the lead has
  // passed from one club to the other at least once.
  if (margin == 1 && I > 6 && I < S && changes > 1) {
    Team(c, L, 0);
    Call_AddPhrase(c, 1032);
    return;
  }
  if (changes < 1 && I > 4 && Announcer_Draw() < 0.6f) {
    Team(c, L, 0);
    if (margin == 5) {
      Call_AddPhrase(c, 1031);
    } else if (margin < 9) {
      Call_AddPhrase(c, 1033);
      Team(c, 1 - L, 0);
    } else {
      Call_AddPhrase(c, 1037);
    }
    return;
  }
  if (margin > 8 && RB > RF && Announcer_Draw() < 0.6f) {
    Team(c, B, 0);
    Call_AddPhrase(c, 254);
    return;
  }
  if (margin >= 11 && RB > RF && Announcer_Draw() < 0.6f) {
    Team(c, F, 0);
    Call_AddPhrase(c, 253);
    return;
  }
  if (hi < 10) {
    Call_AddPhrase(c, q);
    // A 5-3 score has index 26 and is spoken with phrase 155.
    Call_AddPhrase(c, HALF_SCORE_BASE + Announcer_ScorePairIndex(hi, lo));
    return;
  }
  const int byMargin[] = {1034, 1035, 1036};
  if (margin >= 10 && margin <= 12) {
    Team(c, L, 0);
    Call_AddPhrase(c, byMargin[margin - 10]);
    return;
  }
  // Scores with both numbers under ten have returned above, so this is a close game with ten runs
  // or more on one side, such as 12-10.
  if (margin == 2 || margin == 3) {
    Team(c, L, 0);
    Call_AddPhrase(c, margin == 2 ? 1029 : 1030);
    return;
  }
  if (hi <= SCORE_WORD_MAX) {
    Call_AddPhrase(c, q);
    if (Announcer_Draw() < 0.5f) {
      Call_AddPhrase(c, 175);
    } else {
      Team(c, L, 0);
      Call_AddPhrase(c, 176);
    }
    // The higher number comes first. It has been tested against the last word, and the lower one
    // is smaller, so both have a word.
    Call_AddPhrase(c, Announcer_NumberWord(hi));
    Call_AddPhrase(c, Announcer_NumberWord(lo));
    return;
  }
  Debug_Print("High score\n");
}

// The rules of the half-inning close before its score summary; 1 when one
// of them composed the call.
int HalfInningRule(AnnouncerCall* c, float r0) {
  GameState* g = g_Game;
  AnnouncerState& a = g_Announcer;
  const int B = g->battingSide == 1 ? 1 : 0, F = 1 - B;
  const int I = g->inning, S = g->scheduledInnings;
  const int RB = g->runs[B], RF = g->runs[F];
  const int hi = RB > RF ? RB : RF, lo = RB > RF ? RF : RB;
  const int tied = RB == RF;
  PlayerRecord* P = CurrentPitcher(F);
  const PitchingTotals PT = GamePitching(P);
  // Pitches thrown in this half inning. The starting mark belongs to the pitcher who began it, so
  // the figure means something only together with the test same, which both rules using it make.
  const int PC = (P != nullptr ? P->pitchCount : 0) - a.inningPitchCount;
  const int same = P != nullptr && P == a.inningPitcher;
  const int quiet = RB == a.inningStartScore[B];
  const int R = RB - a.inningStartScore[B];
  const HalfInningCounts& t = g_HalfInning;
  const int H = static_cast<int>(t.hits), W = static_cast<int>(t.walks), HB = static_cast<int>(t.hitBatters);
  const int K = static_cast<int>(t.strikeouts);
  const int onBase = H + HB + W;
  // Indexed from 0, so the inning just played is at I - 1.
  const int* runsB = g->teams[B].runsByInning;
  // The no-hitter and one-hitter flags are kept per fielding side.
  int32_t* noHitter = &a.chanceRemarkDone[0 + F];
  // Elements 0 and 1 hold the no-hitter flags of the home and visiting sides, 2 and 3 the
  // one-hitter flags. The four after them are shared by both sides.
  int32_t* oneHitter = &a.chanceRemarkDone[2 + F];
  int32_t* shutDown = &a.chanceRemarkDone[4];
  int32_t* routA = &a.chanceRemarkDone[5];
  int32_t* routB = &a.chanceRemarkDone[6];
  int32_t* closeDone = &a.chanceRemarkDone[7];

  // The club now in the field is behind and about to take its last scheduled turn at bat: the
  // visitors after the home half of the eighth of nine, or the home club after the top of the
  // ninth.
  if (r0 < 0.75f && ((B == 0 && I == S - 1 && RB > RF) || (B == 1 && I == S && RB > RF))) {
    Call_AddPhrase(c, 267);
    Team(c, F, 2);
    return 1;
  }
  // Outs equal to three per inning mean that this pitcher got them all himself. After six innings
  // that is 18; a reliever falls short and the rule passes him by.
  if (I > 5 && PT.v[PIT_H] == 0 && PT.v[PIT_OUTS] == 3 * I && !*noHitter) {
    Call_AddPhrase(c, 783);
    *noHitter = 1;
    return 1;
  }
  if (I > 5 && PT.v[PIT_H] == 1 && PT.v[PIT_OUTS] == 3 * I && !*oneHitter) {
    Call_AddPhrase(c, 784);
    *oneHitter = 1;
    return 1;
  }
  if (tied && B == 0 && I == S) {
    Call_AddPhrase(c, 238);
    return 1;
  }
  // Three pitches for the whole half inning. It must precede the rule for fewer than seven, which
  // would also match.
  if (PC == 3 && same && quiet) {
    Call_AddPhrase(c, 295);
    return 1;
  }
  if (same && onBase == 0 && K == 3) {
    Call_AddPhrase(c, 294);
    return 1;
  }
  if (PC < 7 && same && quiet) {
    Team(c, B, 0);
    Call_AddPhrase(c, 280);
    return 1;
  }
  // The club's game values A and C of this rule are set by nothing in the
  // game and stay 0, so their test below it always passes.
  if (!*shutDown && I > 4 && RB < 3 && onBase < 2 && RF - RB > 1) {
    Team(c, B, 0);
    Call_AddPhrase(c, 287);
    *shutDown = 1;
    return 1;
  }
  // The draw stands last in the test, so it is taken only when the half inning was perfect; moving
  // it forward would use up random numbers in other innings.
  if (same && onBase == 0 && Announcer_Draw() < 0.8f) {
    const float r = Announcer_Draw();
    if (r < 0.3f) {
      Team(c, B, 0);
      Call_AddPhrase(c, 283);
    } else if (r < 0.6f) {
      Call_AddPhrase(c, 282);
    } else {
      Team(c, B, 0);
      Call_AddPhrase(c, 286);
    }
    return 1;
  }
  if (quiet && H >= 4) {
    Team(c, B, 2);
    Call_AddPhrase(c, 1021);
    return 1;
  }
  if (H > 0 && H <= 3 && R >= 3 && I >= 5 && hi - lo <= 1) {
    Team(c, B, 0);
    Call_AddPhrase(c, 1022);
    return 1;
  }
  // After four innings, more than three runs in the first two and none in the third and fourth,
  // with the starter still pitching: he gave up runs early and has held since.
  if (H <= 1 && I == 4 && runsB[0] + runsB[1] > 3 && P != nullptr && P == g->teams[F].startingPitcher &&
      runsB[2] == 0 && runsB[3] == 0) {
    Call_AddPhrase(c, 990);
    return 1;
  }
  if (R >= 10) {
    Team(c, B, 0);
    Call_AddPhrase(c, 252);
    return 1;
  }
  if (R >= 6 && R <= 9) {
    Call_AddPhrase(c, 239);
    Team(c, B, 2);
    return 1;
  }
  // The batting club began the half inning behind and now leads. This stands before the phrases
  // for two to five runs, so a four-run comeback is told as a comeback, while six runs or more
  // have been taken above.
  if (a.inningStartScore[B] < a.inningStartScore[F] && RB > RF && I > 1) {
    Team(c, B, 0);
    Call_AddPhrase(c, 249);
    return 1;
  }
  if (R >= 2 && R <= 5) {
    // Two to five runs become phrases 241 to 244. Past this point the half inning brought in at
    // most one run, as the larger totals have returned.
    Call_AddPhrase(c, 239 + R);
    Team(c, B, 2);
    return 1;
  }
  if (a.leftOnBase == 3 && quiet) {
    Team(c, B, 0);
    Call_AddPhrase(c, 274);
    return 1;
  }
  // No run now after scoring in each of the three innings before. The test I > 3 comes first
  // because the oldest index is I - 4, which is 0 in the fourth.
  if (I > 3 && quiet && runsB[I - 2] > 0 && runsB[I - 3] > 0 && runsB[I - 4] > 0) {
    Team(c, B, 0);
    Call_AddPhrase(c, 281);
    return 1;
  }
  if (!tied && RB < RF && I > 6 && hi - lo <= a.inningBestExpectancy && quiet) {
    Team(c, B, 2);
    Call_AddPhrase(c, 277);
    return 1;
  }
  // A real threat that brought nothing in. With two strikeouts or more the pitcher gets the
  // credit; otherwise the call is about the club's missed chance.
  if (a.inningBestExpectancy >= 1.5f && quiet) {
    const float r = Announcer_Draw();
    if (K >= 2) {
      Call_AddName(c, P, ANNOUNCER_NAME_SHORT);
      Call_AddPhrase(c, 1015);
    } else if (r < 0.5f) {
      Team(c, B, 2);
      Call_AddPhrase(c, 276);
    } else {
      Team(c, B, 0);
      Call_AddPhrase(c, r < 0.8f ? 275 : 278);
    }
    return 1;
  }
  // The draw comes before the flag in the test, so it is used up even after the remark has been
  // made.
  if (I > 4 && hi - lo > 7 && RB > RF && Announcer_Draw() < 0.5f && !*routA) {
    Call_AddPhrase(c, 247);
    Team(c, B, 2);
    *routA = 1;
    return 1;
  }
  if (I > 4 && hi - lo > 7 && RB <= RF && Announcer_Draw() < 0.5f && !*routB) {
    Call_AddPhrase(c, 248);
    Team(c, B, 2);
    *routB = 1;
    return 1;
  }
  // The flag is set when the phrase is chosen, not when the rule is tried, so an even game that
  // loses the draw can be remarked on after a later half inning.
  if (I > 6 && !*closeDone) {
    const WinSituation w = {I, S, g->outs, g->runs[0], g->runs[1], g->battingSide,
                            g->runnerOn1 != nullptr, g->runnerOn2 != nullptr, g->runnerOn3 != nullptr};
    const float we = Manager_WinExpectancy(&w);
    if (we >= 0.45f && we <= 0.55f && Announcer_Draw() < 0.5f) {
      Call_AddPhrase(c, 745);
      *closeDone = 1;
      return 1;
    }
  }
  if (a.leftOnBase > 1 && Announcer_Draw() < 0.6f) {
    int n = 0;
    if (a.leftOnBase == 2) n = Announcer_Draw() >= 0.5f ? 272 : 270;
    // Three left on base without a run has been called above, so here one run did come in.
    if (a.leftOnBase == 3) n = Announcer_Draw() >= 0.7f ? 273 : 271;
    if (n != 0) {
      Team(c, B, 0);
      Call_AddPhrase(c, n);
      return 1;
    }
  }
  if (I == 7 && B == 1 && Announcer_Draw() < 0.4f) {
    // Phrase 225 is the base of the second set of inning phrases. Innings count from 1, so the set
    // itself begins at 226 and leaves this one free for the seventh-inning break.
    Call_AddPhrase(c, 225);
    return 1;
  }
  const int next = g->teams[F].battingSlot;
  if (I != 1 && (next == 0 || next == 2)) {
    // The club in the field bats next; slot 0 is the top of its order and slot 2 its third hitter.
    Team(c, F, 0);
    Call_AddPhrase(c, next == 0 ? 263 : 261);
    return 1;
  }
  if (Announcer_Draw() < 0.3f && Announcer_SluggersDueUp()) {
    Team(c, F, 0);
    Call_AddPhrase(c, Announcer_Draw() >= 0.5f ? 262 : 260);
    return 1;
  }
  return 0;
}

// The pennant-race result of a season game's close; these calls are made
// as well as the summary.
void RaceResult(int W, int Lo, float r) {
  const RaceRecord& w = g_Announcer.race[W];
  const RaceRecord& l = g_Announcer.race[Lo];
  const SeasonTeam* team = Announcer_SeasonTeamOf(W);
  // A winner the season does not hold is given league 0 and division 0, so the phrase choice below
  // stays in range.
  const int league = team != nullptr ? team->league : 0, division = team != nullptr ? team->division : 0;
  const int games = Announcer_SeasonGamesPerTeam();
  // The record says what a win could do, and this club has just won, so a possible clinch is now a
  // fact.
  if (w.couldClinchDivision) {
    Announcer_QueuePhrase((league == 1 ? 1196 : 1193) + (division >= 0 && division <= 2 ? division : 0), kFinalWait, 0);
    return;
  }
  if (w.couldClinchWildcard) {
    Announcer_QueuePhrase(league == 1 ? 1200 : 1199, kFinalWait, 0);
    return;
  }
  // How far the season still runs for the loser: a long way when its games
  // per team are more than ten times its games left. With no game left it
  // is not a long way (no division by zero).
  const int longWay = l.gamesRemaining > 0 && games / l.gamesRemaining > 10;
  // Losing the division ends a season only if the wild card was gone already; losing the wild card
  // is enough by itself.
  if ((l.couldLoseDivision && l.lostWildcard) || l.couldLoseWildcard) {
    const int day = g_SeasonMode.curDay;
    if (l.couldLoseDivision && l.lostWildcard && games == 162 && day >= 214 && day <= 242) {
      Announcer_QueuePhrase(1180, kFinalWait, 0);
    } else if (longWay) {
      Announcer_QueuePhrase(1177, kFinalWait, 0);
      Announcer_QueuePhrase(1178, kFinalWait, 0);
    } else {
      Announcer_QueuePhrase(1179, kFinalWait, 0);
    }
    return;
  }
  const RaceRecord& home = g_Announcer.race[0];
  if (!home.clinchedDivision && !home.clinchedWildcard && home.gamesRemaining == 1) {
    if (r < 0.3f) {
      Announcer_QueuePhrase(1202, kFinalWait, 0);
      Announcer_QueuePhrase(1203, kFinalWait, 0);
    } else {
      Announcer_QueuePhrase(r < 0.6f ? 1204 : 1205, kFinalWait, 0);
    }
  }
}

// What a side's pitcher did in the whole game: 1 when it ended the close.
int PitcherGame(AnnouncerCall* c, int u, int W, int Lo, float r) {
  const GameState* g = g_Game;
  PlayerRecord* pu = CurrentPitcher(u);
  if (pu == nullptr) return 0;
  const int B = g->battingSide == 1 ? 1 : 0;
  // The home pitcher works the top of each inning, so he needs 27 outs in nine. The visitors'
  // pitcher needs as many if the bottom was played, and 24 if the home club did not bat in the
  // ninth. A game won in mid-inning leaves him short, and no complete game is called.
  const int need = u == 0 ? 3 * g->inning : (B == 0 ? 3 * g->inning : 3 * g->inning - 3);
  const PitchingTotals pt = GamePitching(pu);
  if (pt.v[PIT_OUTS] != need) return 0;
  const int other = 1 - u;
  if (pt.v[PIT_H] == 0 && pt.v[PIT_BB] == 0 && g->teams[u].lineErrors == 0) {
    Call_AddPhrase(c, 787);
  } else if (pt.v[PIT_H] == 0) {
    // A hitless game is tested before the one-hitter and the shutout, as it would often satisfy
    // the shutout rule as well.
    Call_AddPhrase(c, 785);
  } else if (pt.v[PIT_H] == 1 && HasLongName(pu)) {
    Call_AddName(c, pu, ANNOUNCER_NAME_LONG);
    Call_AddPhrase(c, 789);
  } else if (pt.v[PIT_R] == 0 && g->runs[other] == 0) {
    if (pu != g->teams[u].startingPitcher || !HasLongName(pu)) {
      Team(c, Lo, 0);
      Call_AddPhrase(c, 49);
    } else if (r < 0.3f) {
      // Pair indexes start at 1, so the base of the final scores is not itself a score and is used
      // here as a phrase alone.
      Call_AddPhrase(c, 59);
      Call_AddName(c, pu, ANNOUNCER_NAME_LONG);
    } else {
      Call_AddName(c, pu, ANNOUNCER_NAME_LONG);
      Call_AddPhrase(c, r < 0.6f ? 650 : 786);
    }
  } else if (u == W && HasLongName(pu)) {
    Call_AddName(c, pu, ANNOUNCER_NAME_LONG);
    Call_AddPhrase(c, 788);
  } else {
    // A loser who went the distance with two hits or more against him gets no call of his own, and
    // the close goes on.
    return 0;
  }
  return 1;
}

void FinalScore(AnnouncerCall* c, int W, int Lo, float r) {
  const GameState* g = g_Game;
  AnnouncerState& a = g_Announcer;
  const int B = g->battingSide == 1 ? 1 : 0;
  const int RW = g->runs[W], RLo = g->runs[Lo];
  int changes = 0, largest = 0;
  Announcer_LeadChanges(g->inning, &changes, &largest);
  if (g->inning > g->scheduledInnings) {
    if (RW - RLo < 2) {
      Call_AddPhrase(c, 58);
    } else {
      Team(c, W, 0);
      Call_AddPhrase(c, 48);
    }
    return;
  }
  const int other = 1 - B;
  // The side last at bat was behind when the half inning began and is ahead now: from 3-4 to 5-4
  // counts, from 4-4 to 5-4 does not.
  if (g->runs[other] > a.inningStartScore[B] && g->runs[other] < g->runs[B]) {
    Call_AddPhrase(c, 746);
    Team(c, W, 2);
    return;
  }
  if (changes > 3) {
    // A largest lead under two means that neither club was more than a run ahead at the end of an
    // inning.
    Call_AddPhrase(c, largest < 2 ? 50 : 51);
    return;
  }
  if (RW < 4) {
    Call_AddPhrase(c, g->teams[0].lineHits < 10 && g->teams[1].lineHits < 10 ? 54 : 57);
    return;
  }
  // Two rules would stand here on the clubs' game values B (together above
  // six: phrase 56) and A (both above twenty: 55); nothing in the game sets
  // those values, so they stay 0 and neither rule can speak.
  const int margin = RW - RLo;
  // The loser's chance did not rise above 0.6 at its best and the margin is five or more, so the
  // winner was in command.
  if (a.bestWinChance[Lo] <= 0.6f && margin > 4) {
    Team(c, W, 0);
    Call_AddPhrase(c, 45);
    return;
  }
  if (margin < 3 && r < 0.5f) {
    Team(c, W, 0);
    Call_AddPhrase(c, 44);
    return;
  }
  // The pair phrases cover scores up to nine. With ten runs or more that reach this point, no
  // phrase is added.
  if (RW < 10) Call_AddPhrase(c, FINAL_SCORE_BASE + Announcer_ScorePairIndex(RW, RLo));
}

CareerSnapshot* SnapshotRow(const PlayerRecord* p) {
  if (p == nullptr) return nullptr;
  // Id 0 marks an empty row, so a player whose own id is 0 is not matched with one.
  for (CareerSnapshot& row : g_Announcer.career)
    if (row.playerId == p->playerId && row.playerId != 0) return &row;
  return nullptr;
}

struct MilestoneRow {
  int kind;
  int value;
  int phrase;
  int named;
};

// A row matches one exact total, so the order of the rows does not affect which one is found.
// Where named is 1 the player's long name follows the phrase.
const MilestoneRow kMilestones[] = {
    {MILESTONE_WINS, 300, 1249, 0},         {MILESTONE_WINS, 200, 1250, 1},
    {MILESTONE_WINS, 100, 1251, 1},         {MILESTONE_HITS, 3000, 1253, 0},
    {MILESTONE_HITS, 2000, 1254, 0},        {MILESTONE_HOME_RUNS, 500, 1243, 0},
    {MILESTONE_HOME_RUNS, 400, 1244, 0},    {MILESTONE_HOME_RUNS, 300, 1245, 0},
    {MILESTONE_HOME_RUNS, 1, 1252, 0},      {MILESTONE_STOLEN_BASES, 700, 1246, 0},
    {MILESTONE_STOLEN_BASES, 600, 1247, 0}, {MILESTONE_STOLEN_BASES, 500, 1248, 0},
};

}  // namespace

// Numbers the pairs by the lower score: 1-0 to 9-0 are 1 to 9, 2-1 to 9-1 are 10 to 17, and so on
// up to 45 for 9-8. For 5-3 it is 2 + 9 + 8 + 7 = 26. Ties and scores above nine give 0.
int Announcer_ScorePairIndex(int hi, int lo) {
  if (lo < 0 || hi > 9 || hi <= lo) return 0;
  int q = hi - lo;
  for (int k = 1; k <= lo; ++k) q += 10 - k;
  return q;
}

int Announcer_NumberWord(int n) { return n >= 0 && n <= SCORE_WORD_MAX ? NUMBER_WORD_BASE + n : -1; }

// Compares the totals after each full inning, so a lead that is won and lost within one inning is
// not seen. A tie leaves the leader as it was: 1-0, 1-1, 2-1 is one change, and 1-0, 1-2 is two.
void Announcer_LeadChanges(int innings, int* changes, int* largest) {
  *changes = 0;
  *largest = 0;
  // Keeps a very long game inside the innings read from the line score; runs after the 35th are
  // left out.
  if (innings > 35) innings = 35;
  int total[2] = {0, 0}, leader = -1;
  for (int k = 1; k <= innings; ++k) {
    for (int s = 0; s < 2; ++s) total[s] += g_Game->teams[s].runsByInning[k - 1];
    const int ahead = total[0] > total[1] ? 0 : (total[1] > total[0] ? 1 : -1);
    if (ahead >= 0 && ahead != leader) {
      ++*changes;
      leader = ahead;
    }
    const int diff = total[0] > total[1] ? total[0] - total[1] : total[1] - total[0];
    if (diff > *largest) *largest = diff;
  }
}

void Announcer_HalfInningOver() {
  // Taken before the test for an active announcer, so this draw is used up even when nothing will
  // be said.
  const float r0 = Announcer_Draw();
  if (!Announcer_Active()) return;
  AnnouncerCall c;
  Call_Clear(&c);
  if (!HalfInningRule(&c, r0)) {
    const int B = g_Game->battingSide == 1 ? 1 : 0;
    ScoreSummary(&c, B, 1 - B, g_Game->inning, g_Game->scheduledInnings);
  }
  Call_Queue(&c, kHalfWait, 0.0f);
}

void AnnouncerOp_GameOver() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  const GameState* g = g_Game;
  const int W = g->runs[1] >= g->runs[0] ? 1 : 0, Lo = 1 - W;
  AnnouncerCall c;
  Call_Clear(&c);
  for (int u = 0; u < 2; ++u) {
    PlayerRecord* pu = CurrentPitcher(u);
    if (pu != nullptr && (pu == g_PlayStats.winningPitcher || pu == g_PlayStats.losingPitcher))
      Announcer_MilestoneRemark(MILESTONE_WINS, pu);
    // Done in the first pass and before the pitcher's call, since that call can end the close at
    // once and the race result would then be lost.
    if (u == 0 && g->seasonGame && !g->playoffGame) RaceResult(W, Lo, r);
    if (PitcherGame(&c, u, W, Lo, r)) {
      Call_Queue(&c, kFinalWait, 0.0f);
      return;
    }
  }
  FinalScore(&c, W, Lo, r);
  Call_Queue(&c, kFinalWait, 0.0f);
}

void Announcer_SnapshotCareerStats() {
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < TEAM_ROSTER; ++i) {
      const PlayerRecord& p = g_Game->teams[s].roster[i];
      // The home roster fills the first TEAM_ROSTER rows and the visitors the rows after it. The
      // row is reset before it is filled, so a player who is not a pitcher keeps 0 wins.
      CareerSnapshot& row = g_Announcer.career[TEAM_ROSTER * s + i];
      row = CareerSnapshot{p.playerId, 0, 0, 0, 0};
      BattingTotals b = {};
      StatsDB_SumBatting(&b, p.playerId, STATS_PLAYERS, STATS_SPLIT_ANY, kCareerYear, 0);
      row.homeRuns = b.v[BAT_HR];
      row.hits = b.v[BAT_H];
      row.stolenBases = b.v[BAT_SB];
      if (p.position == POS_P) {
        PitchingTotals t = {};
        StatsDB_SumPitching(&t, p.playerId, STATS_PLAYERS, STATS_SPLIT_ANY, kCareerYear, 0);
        row.wins = t.v[PIT_W];
      }
    }
}

int Announcer_MilestoneRemark(int kind, PlayerRecord* player) {
  if (!Announcer_Active() || kind < MILESTONE_WINS || kind > MILESTONE_STOLEN_BASES) return 0;
  const CareerSnapshot* row = SnapshotRow(player);
  if (row == nullptr) return 0;
  float before = 0, now = 0;
  if (kind == MILESTONE_WINS) {
    before = row->wins;
    // Only this game's total is added to the snapshot; if the snapshot already held part of this
    // game, that part would count twice.
    now = GamePitching(player).v[PIT_W];
  } else {
    BattingTotals b = {};
    StatsDB_SumBatting(&b, player->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
    const int index = kind == MILESTONE_HITS ? BAT_H : (kind == MILESTONE_HOME_RUNS ? BAT_HR : BAT_SB);
    before = kind == MILESTONE_HITS ? row->hits : (kind == MILESTONE_HOME_RUNS ? row->homeRuns : row->stolenBases);
    // The home run is called while the ball flies, before it is booked.
    now = b.v[index] + (kind == MILESTONE_HOME_RUNS ? 1.0f : 0.0f);
  }
  for (const MilestoneRow& m : kMilestones) {
    if (m.kind != kind) continue;
    if (m.value == 1 && before != 0) continue;  // only the very first home run
    // The mark must be reached in this game and hit exactly. With 498 home runs before, one booked
    // today and one in the air, 498 + 2 gives 500 and speaks; the next makes 501 and does not.
    if (before < m.value && before + now == m.value) {
      AnnouncerCall c;
      Call_Clear(&c);
      Call_AddPhrase(&c, m.phrase);
      if (m.named) Call_AddName(&c, player, ANNOUNCER_NAME_LONG);
      Call_Queue(&c, 1.0f, 0.0f);
      Flow_MilestoneNotice(kind, player);
      return 1;
    }
  }
  return 0;
}

// Finds the two best hitters of the club in the field, which bats next, and asks whether both are
// among its next three.
int Announcer_SluggersDueUp() {
  const GameState* g = g_Game;
  const int B = g->battingSide == 1 ? 1 : 0;
  const TeamGame& f = g->teams[1 - B];
  int best = -1, second = -1;
  // Both start at the line, so a hitter has to be above it to count. With one such hitter second
  // stays -1 and the answer is 0.
  float bestValue = kSluggerLine, secondValue = kSluggerLine;
  for (int k = 0; k < 9; ++k) {
    const float v = Announcer_PlayerQuality(f.lineup[k].player);
    if (v > bestValue) {
      // The former best moves down before it is replaced; otherwise a better hitter found later in
      // the order would erase him.
      second = best;
      secondValue = bestValue;
      best = k;
      bestValue = v;
    } else if (v > secondValue) {
      second = k;
      secondValue = v;
    }
  }
  if (best < 0 || second < 0) return 0;
  const int n = f.battingSlot;
  // The order wraps around: with slot 7 next, the hitters due are 7, 8 and 0.
  auto due = [n](int slot) { return slot == n % 9 || slot == (n + 1) % 9 || slot == (n + 2) % 9; };
  return due(best) && due(second) ? 1 : 0;
}
