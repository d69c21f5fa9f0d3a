/*
 * Walks the announcer's talk through hundreds of hand-built game situations and hands whatever
 * each one queues to a callback; nothing is checked here. WalkTalkCalls stores the callback, seeds
 * the sound random stream once and runs the groups in a fixed order. A typical situation resets
 * the game with Fresh, sets the few fields a rule reads, and lets Each fire an announcer entry
 * several times, calling the callback after each firing. All groups draw on the same random
 * stream, so changing a repeat count, a table row or the order of groups shifts the random draws
 * of everything after it.
 */
#include "tests/announcer/words_talk.h"

#include <cstring>
#include <vector>

#include "announcer/announcer_state.h"
#include "announcer/play_calls.h"
#include "announcer/calls_derby.h"
#include "announcer/calls_season.h"
#include "announcer/calls_situation.h"
#include "announcer/calls_summary.h"
#include "announcer/calls_talk.h"
#include "audio/api/announcer_sound.h"
#include "core/derby.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/random.h"
#include "core/sound_ids.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/season.h"
#include "league/stats.h"
#include "tests/audio/sound_table_writer.h"

namespace {

// Borrowed from the caller of WalkTalkCalls and set just for the length of that call. Each and
// DerbyCalls call through it without a null test, so no group may run outside WalkTalkCalls.
const std::function<void()>* s_take = nullptr;

PlayerRecord* P(int side, int i) { return &g_Game->teams[side].roster[i]; }

// Gives both name samples the same slot. Fresh does not reset names, so a name given here lasts
// into later situations until another call replaces it; the scenarios pass 255 where they want the
// name taken away.
void Named(PlayerRecord* p, int slot) { p->nameSample1 = p->nameSample2 = static_cast<uint8_t>(slot); }

// Keeps the batting side and the two team pointers in agreement, since the announcer can be led by
// either. The side must be 0 (home) or 1 (visitors), because the other team is found as 1 - side.
void Bat(int side) {
  GameState* g = g_Game;
  g->battingSide = side;
  g->battingTeam = &g->teams[side];
  g->fieldingTeam = &g->teams[1 - side];
}

// The game back to a plain state between situations.
void Fresh() {
  GameState* g = g_Game;
  // Resets just what is listed here. Name samples, throwing hands, positions and g_SeasonMode are
  // not written by this function, so a scenario that changes them has to put them back itself or
  // accept that they carry over.
  Announcer_ClearState();
  StatsDB_FreeAll();
  g_HalfInning = HalfInningCounts{};
  g_PlayStats = PlayStatsState{};
  g->runs[0] = g->runs[1] = 0;
  g->inning = 1;
  g->scheduledInnings = 9;
  g->balls = g->strikes = g->outs = 0;
  g->runnerOn1 = g->runnerOn2 = g->runnerOn3 = nullptr;
  g->seasonGame = g->playoffGame = 0;
  g->gameType = GAME_TYPE_BASEBALL;
  g->pitcherWarmUpOn = 0;
  for (int s = 0; s < 2; ++s) {
    TeamGame& t = g->teams[s];
    t.teamIndex = s;
    std::memset(t.runsByInning, 0, sizeof t.runsByInning);
    t.lineHits = t.lineErrors = 0;
    t.battingSlot = 4;
    // The starter is also the current pitcher, roster entry 9 on both sides. Scenarios that need a
    // reliever or a new pitcher change one of these two pointers afterwards.
    t.currentPitcher = t.startingPitcher = P(s, 9);
    for (PlayerRecord& p : t.roster) {
      p.pitchCount = 0;
      p.injuryDaysAtInjury = 0;
      p.levelChangeDay = 0;
      p.fatigue = 0;
      p.playedFlag = 0;
      p.bats = 1;
      p.currentValue = 5;
      std::memset(p.battingProfile, 0, sizeof p.battingProfile);
    }
  }
  Bat(1);
}

// Runs the entry `times` times on the running stream 1 (seeded once for
// the walk), taking what it queued after each.
void Each(int times, const std::function<void()>& entry) {
  // The game is not reset between rounds, so anything the entry marks as already said stays marked
  // for the next round unless the entry clears it itself.
  for (int k = 0; k < times; ++k) {
    entry();
    (*s_take)();
  }
}

// Submits a totals record with one nonzero entry; a full pitching line is built by calling this
// once per statistic for the same player. Without a year it counts as this game's line.
void Pitching(const PlayerRecord* p, int index, float v, int year = STATS_YEAR_GAME) {
  PitchingTotals t = {};
  t.v[index] = v;
  StatsDB_AddPitching(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, year, 0);
}

void Batting(const PlayerRecord* p, int index, float v, int split = STATS_SPLIT_ANY, int year = STATS_YEAR_GAME) {
  BattingTotals t = {};
  t.v[index] = v;
  StatsDB_AddBatting(&t, p->playerId, STATS_PLAYERS, split, year, 0);
}

// A .300 hitter with a home run every ten at bats (30 hits and 10 homers in 100). The other
// profile entries keep the zeros that Fresh wrote.
void Slugger(PlayerRecord* p) {
  p->battingProfile[BAT_AB] = 100;
  p->battingProfile[BAT_H] = 30;
  p->battingProfile[BAT_HR] = 10;
}

// ---- the half inning's close ----

// Side b has batted in inning I: its runs now and when the half began, the
// other side's runs; another pitcher began the half, so the quick-inning
// rules stay off unless a situation says otherwise.
void Half(int b, int I, int rb, int startB, int rf) {
  GameState* g = g_Game;
  g->battingSide = b;
  g->battingTeam = &g->teams[b];
  g->fieldingTeam = &g->teams[1 - b];
  g->inning = I;
  g->runs[b] = rb;
  g->runs[1 - b] = rf;
  // The runs of the half are rb - startB, while the fielding side starts and ends on rf. Half(1,
  // 5, 4, 1, 4) therefore means the visitors scored three in the fifth to tie the game at 4.
  g_Announcer.inningStartScore[b] = startB;
  g_Announcer.inningStartScore[1 - b] = rf;
  g_Announcer.inningPitcher = P(1 - b, 10);
  g_Announcer.inningBestExpectancy = 0.49f;
}

void HalfRules() {
  GameState* g = g_Game;
  auto over = [] { Announcer_HalfInningOver(); };
  Fresh();
  Half(0, 8, 4, 4, 2);
  Each(8, over);  // 267
  for (int hits = 0; hits < 2; ++hits) {
    Fresh();
    Half(1, 6, 0, 0, 0);
    // Eighteen outs are six full innings, which matches the visitors' sixth just ending without a
    // run; the home pitcher has allowed no hit in the first pass and one in the second.
    Pitching(P(0, 9), PIT_OUTS, 18);
    Pitching(P(0, 9), PIT_H, static_cast<float>(hits));
    Each(2, over);  // 783, 784
  }
  Fresh();
  Half(0, 9, 3, 3, 3);
  Each(2, over);  // 238
  // One quick inning: pitches thrown in the half, strikeouts, and runs scored.
  struct Quick {
    int pc, k, runs;
  } quick[] = {{3, 0, 0}, {10, 3, 0}, {5, 0, 0}, {10, 0, 1}};
  for (const Quick& q : quick) {  // 295, 294, 280; 282, 283, 286
    Fresh();
    Half(1, 2, q.runs, 0, 0);
    // Overrides the other pitcher that Half put in, so the man who began the inning is the one
    // still pitching. The half's pitch count is then his total less the count at its start: with
    // pc 3 that is 23 - 20 = 3.
    g_Announcer.inningPitcher = P(0, 9);
    P(0, 9)->pitchCount = static_cast<int16_t>(20 + q.pc);
    g_Announcer.inningPitchCount = 20;
    g_HalfInning.strikeouts = static_cast<float>(q.k);
    Each(20, over);
  }
  Fresh();
  Half(1, 5, 1, 0, 4);
  Each(2, over);  // 287
  Fresh();
  Half(1, 3, 2, 2, 2);
  g_HalfInning.hits = 4;
  Each(2, over);  // 1021
  Fresh();
  Half(1, 5, 4, 1, 4);
  g_HalfInning.hits = 2;
  Each(2, over);  // 1022
  Fresh();
  Half(1, 4, 4, 4, 1);
  // The two early innings add up to the four runs on the board, so the fourth inning itself was
  // scoreless.
  g->teams[1].runsByInning[0] = 3;
  g->teams[1].runsByInning[1] = 1;
  g->fieldingTeam->currentPitcher = g->fieldingTeam->startingPitcher;
  Each(2, over);  // 990
  for (int runs : {2, 3, 4, 5, 7, 11}) {
    Fresh();
    Half(1, 3, runs, 0, 0);
    Each(2, over);  // 241-244, 239, 252
  }
  Fresh();
  // The half began with the visitors behind 1-2 and ended with them ahead 3-2, so the lead changed
  // hands.
  Half(1, 3, 3, 1, 2);
  Each(2, over);  // 249
  Fresh();
  Half(1, 3, 1, 1, 1);
  g_Announcer.leftOnBase = 3;
  Each(2, over);  // 274
  Fresh();
  Half(1, 5, 3, 3, 6);
  // One run in each of the second, third and fourth innings makes the total of three, and the
  // fifth adds none, which ends a run of scoring innings.
  for (int k = 1; k <= 3; ++k) g->teams[1].runsByInning[k] = 1;
  Each(2, over);  // 281
  Fresh();
  Half(1, 8, 3, 3, 4);
  g_Announcer.inningBestExpectancy = 1.2f;
  Each(2, over);  // 277
  for (int k : {0, 2}) {
    Fresh();
    Half(1, 3, 3, 3, 3);
    g_Announcer.inningBestExpectancy = 1.6f;
    g_HalfInning.strikeouts = static_cast<float>(k);
    Each(20, over);  // 1015; 276, 275, 278
  }
  for (int lead : {1, 0}) {
    Fresh();
    // With lead set the visitors go up 12-2, otherwise they trail 1-11. Both are ten-run margins
    // after a half that brought one run.
    Half(1, 6, lead ? 12 : 1, lead ? 11 : 0, lead ? 2 : 11);
    Each(20, over);  // 247, 248
  }
  Fresh();
  Half(1, 7, 3, 2, 3);
  Each(30, over);  // 745, 225
  for (int left : {2, 3}) {
    Fresh();
    Half(1, 3, 3, 2, 1);
    g_Announcer.leftOnBase = left;
    Each(30, over);  // 270-273
  }
  // The home side bats next, so its batting slot decides who is due up in the coming half; the
  // slots stand for different parts of the order.
  for (int slot : {0, 2, 6}) {
    Fresh();
    Half(1, 3, 2, 1, 0);
    g->teams[0].battingSlot = slot;
    Each(30, over);  // 263, 261, 264
  }
  Fresh();
  Half(1, 3, 2, 1, 0);
  g->teams[0].battingSlot = 3;
  Slugger(P(0, 3));
  Slugger(P(0, 4));
  Each(40, over);  // 262, 260
}

// The score summary: every inning phrase, tie and score.
void ScoreSummaries() {
  GameState* g = g_Game;
  auto over = [] { Announcer_HalfInningOver(); };
  for (int b = 0; b < 2; ++b)
    for (int I = 1; I <= 14; ++I)
      for (int runs : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 18, 20, 21, 22, 23, 24, 25, 26, 30}) {
        Fresh();
        // The batting side scored one run to reach the tie. At 0-0 the start score stays 0 rather
        // than becoming -1.
        Half(b, I, runs, runs > 0 ? runs - 1 : 0, runs);
        // Marks this chance remark as already made, so that the repeats go to the score itself.
        g_Announcer.chanceRemarkDone[7] = 1;
        Each(6, over);
      }
  // The home club's half ends an inning of a longer game with the score apart.
  for (int I = 1; I <= 14; ++I) {
    Fresh();
    // A home lead at the end of the ninth would finish a nine-inning game. With fifteen innings
    // scheduled, each inning from 1 to 14 is still a mid-game break.
    g->scheduledInnings = 15;
    Half(0, I, 4, 3, 2);
    Each(40, over);
  }
  for (int hi = 1; hi <= 9; ++hi)
    for (int lo = 0; lo < hi; ++lo)
      for (int b = 0; b < 2; ++b) {
        Fresh();
        Half(b, 3, hi, hi - 1, lo);
        // The line score puts all the runs in the first inning although the start score says one
        // came in this half. The two fields are separate inputs here, and the situation need not
        // add up to a real game.
        g->teams[b].runsByInning[0] = hi;  // one lead change
        Each(8, over);
      }
  // High scores: the margins and the number words.
  for (int hi = 10; hi <= 27; ++hi)
    for (int lo : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, hi - 12, hi - 11, hi - 10, hi - 3, hi - 2, hi - 1})
      for (int changes = 0; changes < 2; ++changes) {
        // The list mixes fixed scores with scores relative to hi, so some values fall out of range
        // or repeat. For hi 10, hi - 12 and hi - 11 are negative and skipped, while 0 and 9 each
        // come up twice and run twice.
        if (lo < 0 || lo >= hi) continue;
        Fresh();
        Half(1, 4, hi, hi - 1, lo);
        g_Announcer.chanceRemarkDone[7] = 1;
        if (changes) g->teams[1].runsByInning[0] = hi;
        Each(6, over);
      }
  // Late: the leader's starter's shutout, a see-saw game, a lead held.
  Fresh();
  Half(1, 8, 0, 0, 3);
  g_Announcer.chanceRemarkDone[7] = 1;
  // The home starter is still in with a 3-0 lead in the eighth. He needs a name sample for calls
  // that name him, and he keeps it after this block.
  Named(P(0, 9), 9);
  Each(80, over);  // 648, 649, 257
  Fresh();
  Half(1, 7, 4, 3, 3);
  // The visitors bat first in each inning, so the score goes home 2-0, visitors 3-2, tied 3-3,
  // then visitors 4-3 in the seventh.
  g->teams[0].runsByInning[0] = 2;
  g->teams[1].runsByInning[1] = 3;
  g->teams[0].runsByInning[2] = 1;
  g->teams[1].runsByInning[6] = 1;
  g_Announcer.chanceRemarkDone[7] = 1;
  Each(10, over);  // 1032
  for (int margin : {5, 4, 9}) {
    Fresh();
    // The visitors already led before this half and add one run: margin 5 goes from 6-2 to 7-2.
    Half(1, 6, 2 + margin, 1 + margin, 2);
    g_Announcer.chanceRemarkDone[5] = 1;
    Each(12, over);  // 1031, 1033, 1037
  }
}

// ---- the game's close ----

void Final(int home, int visitors, int inning, int battedLast) {
  GameState* g = g_Game;
  g->runs[0] = home;
  g->runs[1] = visitors;
  g->inning = inning;
  g->battingSide = battedLast;
  g->battingTeam = &g->teams[battedLast];
  g->fieldingTeam = &g->teams[1 - battedLast];
  // By default nobody scored in the last half. A game won in the last at bat needs
  // inningStartScore lowered after this call, as GameOvers does for the 5-4 game, where the home
  // side came from 3.
  g_Announcer.inningStartScore[battedLast] = g->runs[battedLast];
  // Gives both sides a 0.7 peak, so neither looks like a team that never had a chance; the 1-9
  // loss lowers the home side's peak to 0.3.
  g_Announcer.bestWinChance[0] = g_Announcer.bestWinChance[1] = 0.7f;
}

void GameOvers() {
  GameState* g = g_Game;
  auto over = [] { AnnouncerOp_GameOver(); };
  for (int hi = 1; hi <= 9; ++hi)
    for (int lo = 0; lo < hi; ++lo) {
      // The loops give the visitors the higher score, so the home side batted last and lost, a
      // finished nine-inning game.
      Fresh();
      Final(lo, hi, 9, 0);
      g->teams[1].runsByInning[0] = hi;
      Each(6, over);  // the final scores, 44, 54
    }
  Fresh();
  Final(2, 3, 9, 0);
  g->teams[0].lineHits = 12;
  Each(2, over);  // 57
  Fresh();
  Final(1, 9, 9, 0);
  g_Announcer.bestWinChance[0] = 0.3f;
  Each(2, over);  // 45
  for (int visitors : {5, 7}) {
    Fresh();
    // The eleventh inning makes it an extra-inning game, won by one run and then by three.
    Final(4, visitors, 11, 0);
    Each(2, over);  // 58, 48
  }
  Fresh();
  Final(5, 4, 9, 0);
  g_Announcer.inningStartScore[0] = 3;
  Each(2, over);  // 746
  for (int wide = 0; wide < 2; ++wide) {
    // The lead goes visitors, home, visitors, home, visitors: by one run
    // each time, or by up to four.
    const int visitors[2][5] = {{1, 0, 2, 0, 4}, {1, 0, 5, 0, 2}};
    const int home[2][5] = {{0, 2, 0, 2, 2}, {0, 2, 0, 5, 0}};
    // Running totals turn the per-inning runs into the final score. In the wide case, visitors
    // first, the innings end 1-0, 1-2, 6-2, 6-7 and 8-7. They are added up before Fresh because
    // Fresh zeroes the game's runs, and Final then sets them.
    int v = 0, h = 0;
    for (int k = 0; k < 5; ++k) {
      v += visitors[wide][k];
      h += home[wide][k];
    }
    Fresh();
    Final(h, v, 9, 0);
    for (int k = 0; k < 5; ++k) {
      g->teams[1].runsByInning[k] = visitors[wide][k];
      g->teams[0].runsByInning[k] = home[wide][k];
    }
    Each(2, over);  // 50, 51
  }
  // The pitchers who went the whole way.
  struct Whole {
    // One pitcher's full-game line and how his game came out. The named flag gives him a name
    // sample, reliever makes someone else the starter, and side is his team.
    int hits, walks, runs, otherRuns, named, reliever, side;
  } whole[] = {
      {0, 0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 0, 0}, {3, 1, 0, 0, 1, 0, 0},
      {3, 1, 0, 0, 0, 0, 0}, {3, 1, 0, 0, 1, 1, 0}, {4, 1, 2, 2, 1, 0, 1},
  };
  for (const Whole& w : whole) {
    Fresh();
    // The pitcher's own side gets five runs whichever side he is on, so he is the winner, and
    // otherRuns is what the opponents scored.
    Final(w.side == 0 ? 5 : w.otherRuns, w.side == 0 ? w.otherRuns : 5, 9, 0);
    PlayerRecord* p = P(w.side, 9);
    if (w.named) Named(p, 9);
    // With a different man as the starter, this pitcher has all 27 outs without having started,
    // which should keep him from being treated as a starter who went the distance.
    if (w.reliever) g->teams[w.side].startingPitcher = P(w.side, 10);
    Pitching(p, PIT_OUTS, w.side == 0 ? 27 : 27);
    Pitching(p, PIT_H, static_cast<float>(w.hits));
    Pitching(p, PIT_BB, static_cast<float>(w.walks));
    Pitching(p, PIT_R, static_cast<float>(w.runs));
    Each(30, over);  // 787, 785, 789, 59, 650, 786, 49, 788
    // Fresh leaves names alone, so without this the next unnamed row would still find a name on
    // the same roster entry.
    Named(p, 255);
  }
}

void RaceResults() {
  GameState* g = g_Game;
  auto over = [] { AnnouncerOp_GameOver(); };
  g_SeasonMode.options.words[OPT_GAMES_PER_SEASON] = 162;
  g_SeasonMode.numTeams = 2;
  for (int league = 0; league < 2; ++league)
    for (int division = 0; division < 3; ++division)
      for (int kind = 0; kind < 2; ++kind) {
        Fresh();
        // Fresh clears the season flag, so it has to be set again for each situation, and the race
        // fields go in after Fresh because it also clears the announcer's state.
        g->seasonGame = 1;
        g_SeasonMode.teams[1].league = league;
        g_SeasonMode.teams[1].division = division;
        // The visitors win 3-2, so the record that matters for clinching is race[1]; the losses
        // below fill race[0] for the beaten home side.
        Final(2, 3, 9, 0);
        (kind == 0 ? g_Announcer.race[1].couldClinchDivision : g_Announcer.race[1].couldClinchWildcard) = 1;
        Each(1, over);  // 1193-1200
      }
  struct Loss {
    // Whether the loss bears on the division or the wildcard, then how many games remain and the
    // season day; the rows set near and far finishes against early and late days.
    int division, remaining, day;
  } losses[] = {{1, 5, 220}, {1, 5, 100}, {1, 40, 100}, {0, 5, 100}, {0, 0, 100}};
  for (const Loss& l : losses) {
    Fresh();
    g->seasonGame = 1;
    g_SeasonMode.curDay = l.day;
    Final(2, 3, 9, 0);
    RaceRecord& r = g_Announcer.race[0];
    r.gamesRemaining = l.remaining;
    if (l.division) {
      // The wildcard is already gone, so losing the division would leave the team no way in.
      r.couldLoseDivision = 1;
      r.lostWildcard = 1;
    } else {
      r.couldLoseWildcard = 1;
    }
    Each(1, over);  // 1180, 1177, 1178, 1179
  }
  Fresh();
  g->seasonGame = 1;
  Final(2, 3, 9, 0);
  g_Announcer.race[0].gamesRemaining = 1;
  Each(20, over);  // 1202-1205
  // Later groups expect day 0 unless they set one. WalkTalkCalls restores the whole season at the
  // end, but not between groups.
  g_SeasonMode.curDay = 0;
}

void Milestones() {
  // The kinds are 0 wins, 1 hits, 2 home runs and 3 stolen bases; before is the career total ahead
  // of this game.
  struct Row {
    int kind;
    float before;
  } rows[] = {{0, 299}, {0, 199}, {0, 99}, {1, 2999}, {1, 1999}, {2, 499}, {2, 399}, {2, 299}, {2, 0},
              {3, 699}, {3, 599}, {3, 499}};
  PlayerRecord* p = P(0, 9);
  for (const Row& r : rows) {
    Fresh();
    // The snapshot comes first, and then one field of row 9, the row for P(0, 9), is overwritten
    // with the total the scenario wants.
    Announcer_SnapshotCareerStats();
    CareerSnapshot& row = g_Announcer.career[9];
    const int index[] = {PIT_W, BAT_H, BAT_HR, BAT_SB};
    if (r.kind == 0) {
      row.wins = r.before;
      Pitching(p, index[0], 1);
    } else {
      (r.kind == 1 ? row.hits : (r.kind == 2 ? row.homeRuns : row.stolenBases)) = r.before;
      // For wins, hits and steals this game adds the one that reaches the mark, as 2999 hits plus
      // 1 make 3000. Home runs get no game total: 499 is left to stand with the homer being
      // called.
      if (r.kind != 2) Batting(p, index[r.kind], 1);
    }
    Each(1, [&] { Announcer_MilestoneRemark(r.kind, p); });
  }
}

// ---- the season ----

void SeasonRecords() {
  GameState* g = g_Game;
  g_SeasonMode.options.words[OPT_GAMES_PER_SEASON] = 162;
  g_SeasonMode.numTeams = 2;
  struct Rec {
    int wins, losses, recentWins;
  } recs[] = {{5, 0, 0}, {0, 5, 0}, {22, 12, 11}, {12, 22, 0}};
  for (const Rec& r : recs) {
    Fresh();
    g->seasonGame = 1;
    g->teams[1].teamIndex = 1;
    g_SeasonMode.teams[1].wins = r.wins;
    g_SeasonMode.teams[1].losses = r.losses;
    // Empties the whole schedule first, so the twelve games planted below are the only ones that
    // can count as recent form.
    for (auto& day : g_SeasonMode.schedule)
      for (ScheduleGame& s : day) s = ScheduleGame{-1, -1, 0, 0};
    g_SeasonMode.curDay = 20;
    // Fills days 20 back to 9, newest first. Team 1 gets 5 against 1 in the newest recentWins
    // games and 0 against 1 in the rest, so recentWins 11 means eleven wins in the last twelve.
    for (int d = 0; d < 12; ++d)
      g_SeasonMode.schedule[20 - d][0] = ScheduleGame{0, 1, 1, r.recentWins > d ? 5 : 0};
    Each(1, [] { Announcer_TeamRecordRemark(); });
  }
  g_SeasonMode.curDay = 0;
}

// The first-inning race remarks, from their race records.
void RaceRemarks() {
  GameState* g = g_Game;
  // s is the record of the batting side and o that of the other; side picks who bats.
  struct Race {
    int games, day, side;
    RaceRecord s, o;
    int sameDivision;
  };
  // A plain, undecided race. The others copy it, or copy one of its variants, and change a few
  // fields, so order matters: lastWeek and cushion are taken from close and inherit its
  // divisionAhead of 1.
  RaceRecord open = {};
  open.divisionAhead = open.wildcardAhead = 3;
  open.divisionNumber = open.wildcardNumber = 30;
  open.gamesRemaining = 50;
  RaceRecord wildLead = open;
  wildLead.wildcardAhead = 0;
  RaceRecord clinched = open;
  clinched.clinchedDivision = 1;
  RaceRecord close = open;
  close.divisionAhead = 1;
  RaceRecord out = open;
  out.lostDivision = out.lostWildcard = 1;
  RaceRecord lastWeek = close;
  lastWeek.gamesRemaining = 5;
  RaceRecord late = open;
  late.gamesRemaining = 8;
  RaceRecord cushion = close;
  cushion.divisionNumber = 8;
  cushion.gamesRemaining = 30;
  RaceRecord slipping = open;
  slipping.divisionNumber = 6;
  slipping.gamesRemaining = 7;
  RaceRecord number = open;
  number.divisionNumber = 4;
  number.wildcardNumber = 7;
  number.lostWildcard = 1;
  const Race races[] = {
      {162, 120, 1, wildLead, open, 0}, {162, 120, 1, clinched, clinched, 0}, {162, 120, 1, close, close, 1},
      {162, 120, 0, out, close, 0},     {162, 246, 1, lastWeek, open, 0},     {162, 120, 1, late, open, 0},
      {81, 60, 1, lastWeek, open, 0},   {162, 120, 1, cushion, open, 0},      {162, 120, 1, slipping, open, 0},
      {162, 120, 1, number, open, 0},
  };
  for (const Race& r : races) {
    Fresh();
    g->seasonGame = 1;
    g_SeasonMode.options.words[OPT_GAMES_PER_SEASON] = r.games;
    g_SeasonMode.curDay = r.day;
    g_SeasonMode.numTeams = 2;
    g->teams[0].teamIndex = 0;
    g->teams[1].teamIndex = 1;
    g_SeasonMode.teams[0].league = g_SeasonMode.teams[1].league = 0;
    g_SeasonMode.teams[0].division = 0;
    g_SeasonMode.teams[1].division = r.sameDivision ? 0 : 1;
    Bat(r.side);
    Each(12, [&r] {
      // Without clearing these flags a remark made in the first round would keep the remaining
      // rounds silent.
      g_Announcer.raceRemarkDone[0] = g_Announcer.raceRemarkDone[1] = 0;
      g_Announcer.race[g_Game->battingSide] = r.s;
      g_Announcer.race[1 - g_Game->battingSide] = r.o;
      Announcer_PrePitchSituation();
    });
  }
  g_SeasonMode.curDay = 0;
  g_SeasonMode.options.words[OPT_GAMES_PER_SEASON] = 0;
}

// ---- before the pitch ----

PlayerRecord* Batter() { return g_Game->battingTeam->lineup[g_Game->battingTeam->battingSlot].player; }

// Runs setup once up front and again before each call, seeds + 1 times in all. A setup must
// therefore be repeatable: those that add statistics begin with StatsDB_FreeAll, or the totals
// would grow from round to round.
void PrePitch(int seeds, const std::function<void()>& setup) {
  Fresh();
  Bat(1);
  setup();
  Each(seeds, [&setup] {
    AnnouncerState& a = g_Announcer;
    // Lets the same once-only remarks be made again in each round. Setup runs after this, so
    // whatever it sets in the announcer's state stands.
    a.recallDone = a.countRemarkDone = a.rallyRemarkDone = a.platoonRemarkDone = a.timesUpSaid = 0;
    std::memset(a.hitTotalRemarks, 0, sizeof a.hitTotalRemarks);
    setup();
    Announcer_PrePitchSituation();
  });
}

void PrePitchRules() {
  GameState* g = g_Game;
  for (int note : {40, 20, 5})
    for (float value : {5.0f, 12.0f})
      PrePitch(12, [note, value] {
        Batter()->injuryDaysAtInjury = static_cast<int16_t>(note);
        Batter()->currentValue = value;
      });  // 1050-1054
  for (int runner = 0; runner < 2; ++runner)
    PrePitch(1, [runner] {
      GameState* g = g_Game;
      g->seasonGame = 1;
      g_SeasonMode.curDay = 30;
      PlayerRecord* b = Batter();
      // The change of level falls on the current season day, so he has just arrived.
      b->levelChangeDay = 30;
      Named(b, 3);
      StatsDB_FreeAll();
      BattingTotals m = {};
      m.v[BAT_G] = 10;
      m.v[BAT_SB] = runner ? 5 : 0;
      // Added directly instead of through Batting, because one record carries two totals and the
      // last argument is 1 where the helper passes 0.
      StatsDB_AddBatting(&m, b->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, 1998, 1);
    });  // 1090, 1087
  g_SeasonMode.curDay = 0;
  PrePitch(1, [] {
    g_Game->inning = 8;
    StatsDB_FreeAll();
    // Twenty-two outs are seven full innings plus one, so the pitcher is one out into the eighth.
    Pitching(g_Game->fieldingTeam->currentPitcher, PIT_OUTS, 22);
    g_Game->balls = 1;
  });  // 1003
  struct Count {
    int pc, inning;
  } counts[] = {{50, 2}, {80, 4}, {100, 6}};
  for (const Count& c : counts)
    PrePitch(1, [c] {
      g_Game->fieldingTeam->currentPitcher->pitchCount = static_cast<int16_t>(c.pc);
      g_Game->inning = c.inning;
    });  // 995, 1002, 996
  PrePitch(1, [] { g_Announcer.grandSlamNote = 1; });  // 1000
  PrePitch(1, [] {
    g_Announcer.homerStreak = 2;
    // The batting side came from 1-2 to 3-2 during the half, which fits two home runs in a row
    // putting it ahead.
    g_Announcer.inningStartScore[1] = 1;
    g_Announcer.inningStartScore[0] = 2;
    g_Game->runs[1] = 3;
    g_Game->runs[0] = 2;
  });  // 1001
  PrePitch(1, [] {
    g_Game->pitcherWarmUpOn = 1;
    g_Announcer.inningStartScore[1] = 1;
    g_Announcer.inningStartScore[0] = 2;
    g_Game->runs[1] = 9;
    g_Game->runs[0] = 2;
    g_HalfInning.hits = 8;
    g_HalfInning.walks = 3;
    StatsDB_FreeAll();
    Pitching(g_Game->fieldingTeam->currentPitcher, PIT_H, 12);
    Pitching(g_Game->fieldingTeam->currentPitcher, PIT_R, 9);
    g_Game->fieldingTeam->currentPitcher->fatigue = 1.0f;
    // Gives the home side two more pitchers who could come in. Fresh does not undo positions, so
    // they remain pitchers in the situations that follow.
    for (int k : {12, 13}) P(0, k)->position = POS_P;
    g_Game->fieldingTeam->currentPitcher->pitchCount = 120;
    g_Game->fieldingTeam->currentPitcher->playedFlag = PLAYED_IN_GAME;
  });  // 1261, when the manager would pull him
  for (int hits : {5, 7, 9})
    PrePitch(1, [hits] {
      // Makes the current pitcher the one who began the inning, so the half's hits are all charged
      // to him.
      g_Announcer.inningPitcher = g_Game->fieldingTeam->currentPitcher;
      Named(g_Game->fieldingTeam->currentPitcher, 9);
      g_HalfInning.hits = static_cast<float>(hits);
    });  // 1027, 1018, 1019
  PrePitch(1, [] {
    g_Game->fieldingTeam->currentPitcher->pitchCount = 40;
    StatsDB_FreeAll();
    Pitching(g_Game->fieldingTeam->currentPitcher, PIT_BB, 3);
  });  // 1020
  // The times up of a batter with a line of this game.
  struct Line {
    int pa, count;
    std::vector<std::pair<int, float>> totals;
    int runs, named, slot;
  };
  const Line lines[] = {
      {2, 1, {{BAT_AB, 2}}, 0, 0, 7},
      {2, 1, {{BAT_AB, 2}, {BAT_H, 1}, {BAT_RBI, 4}}, 4, 0, 0},
      {2, 1, {{BAT_AB, 2}}, 1, 0, 0},
      {2, 1, {{BAT_AB, 2}, {BAT_H, 2}, {BAT_2B, 2}}, 0, 0, 0},
      {3, 1, {{BAT_AB, 3}, {BAT_H, 3}, {BAT_2B, 1}, {BAT_3B, 1}, {BAT_HR, 1}}, 0, 0, 0},
      {3, 1, {{BAT_AB, 3}, {BAT_H, 1}, {BAT_RBI, 3}}, 3, 0, 0},
      {3, 1, {{BAT_AB, 3}, {BAT_H, 3}}, 0, 1, 0},
      {3, 1, {{BAT_AB, 3}, {BAT_H, 3}}, 0, 0, 0},
      {3, 1, {{BAT_AB, 3}, {BAT_K, 3}}, 0, 0, 0},
      {3, 1, {{BAT_AB, 3}}, 0, 0, 0},
      {3, 1, {{BAT_AB, 1}, {BAT_H, 1}, {BAT_BB, 2}}, 0, 0, 0},
      {4, 0, {{BAT_AB, 4}, {BAT_H, 4}, {BAT_2B, 4}}, 0, 0, 0},
      {4, 0, {{BAT_AB, 4}, {BAT_H, 1}, {BAT_RBI, 4}}, 0, 0, 0},
      {4, 0, {{BAT_AB, 4}, {BAT_K, 4}}, 0, 0, 0},
      {4, 0, {{BAT_AB, 4}, {BAT_H, 4}}, 0, 0, 0},
      {4, 0, {{BAT_AB, 2}, {BAT_H, 2}, {BAT_BB, 2}}, 0, 0, 0},
  };
  for (int slugger = 0; slugger < 2; ++slugger)
    for (const Line& l : lines)
      PrePitch(10, [&l, slugger] {
        GameState* g = g_Game;
        // Clears the database before the batter's line goes in, so his totals are exactly those of
        // the row in each round.
        StatsDB_FreeAll();
        PlayerRecord* b = g->battingTeam->lineup[l.slot].player;
        g->battingTeam->battingSlot = l.slot;
        for (const auto& t : l.totals) Batting(b, t.first, t.second);
        g->runs[1] = l.runs;
        g->strikes = l.count;
        if (slugger) Slugger(b);
        // Sets the name either way, because a name from an earlier row would otherwise stay on the
        // batter.
        Named(b, l.named ? 4 : 255);
        Named(g->fieldingTeam->currentPitcher, 9);
      });  // 1017, 952-970, 930
  // A switch hitter: a new pitcher, his splits.
  for (int throws = 0; throws < 2; ++throws)
    PrePitch(1, [throws] {
      GameState* g = g_Game;
      g->inning = 3;
      Batter()->bats = 2;
      Named(Batter(), 4);
      PlayerRecord* fresh = P(0, 11);
      fresh->throws = static_cast<uint8_t>(throws);
      P(0, 9)->throws = static_cast<uint8_t>(1 - throws);
      // The snapshot has to be taken while the old pitcher is in; the change to fresh afterwards
      // is what shows as a new pitcher. Setup runs more than once, so the old pitcher is put back
      // each time before the snapshot.
      g->fieldingTeam->currentPitcher = P(0, 9);
      Flow_SnapshotLineups(g);
      g->fieldingTeam->currentPitcher = fresh;
    });  // 1136, 1137
  g_Game->teams[0].currentPitcher = P(0, 9);
  // Without this the stored lineups would still be there to compare with in later situations.
  Flow_ClearLineupSnapshot();
  // At bats and hits for the two sides of the split, then the pitcher's throwing hand. The rows
  // cover an even .250, a .400 against .200 gap each way, and five at bats as a small sample.
  struct Split {
    float abLeft, hLeft, abRight, hRight;
    int throws;
  } splits[] = {{40, 10, 40, 10, 1}, {40, 16, 40, 8, 1}, {40, 8, 40, 16, 1}, {5, 1, 5, 1, 0}, {5, 1, 5, 1, 1}};
  for (const Split& sp : splits)
    PrePitch(400, [sp] {
      Batter()->bats = 2;
      StatsDB_FreeAll();
      Batting(Batter(), BAT_AB, sp.abLeft, 0, 1998);
      Batting(Batter(), BAT_H, sp.hLeft, 0, 1998);
      Batting(Batter(), BAT_AB, sp.abRight, 1, 1998);
      Batting(Batter(), BAT_H, sp.hRight, 1, 1998);
      g_Game->fieldingTeam->currentPitcher->throws = static_cast<uint8_t>(sp.throws);
    });  // 1138-1142
  // Throwing hands survive Fresh, so the usual starter gets his back here.
  P(0, 9)->throws = 1;
  (void)g;
}

// Rule 17, late in the count.
void LateCounts() {
  // One late-count situation. bases and atUp are bit masks, 1 for first, 2 for second and 4 for
  // third: the runners now and those on when he came up. They are equal in each row, so nobody has
  // moved since.
  struct Late {
    int balls, strikes, outs, inning, bat, fld, bases, atUp;
    float value;
    int pitcher;
    float slugging;
  } late[] = {
      {3, 0, 0, 1, 0, 0, 0, 0, 5, 0, 0},        // 913
      {1, 0, 1, 8, 2, 2, 2, 2, 5, 0, 0},        // 919, 920
      {1, 0, 1, 8, 2, 2, 4, 4, 5, 0, 0},        // 921, 922
      {1, 0, 2, 5, 2, 3, 2, 2, 16, 0, 0},       // 917
      {1, 0, 0, 8, 2, 2, 1, 1, 5, 0, 0},        // 421
      {1, 0, 0, 8, 2, 2, 3, 3, 5, 0, 0},        // 422
      {2, 2, 2, 9, 2, 3, 6, 6, 5, 1, 0},        // 972
      {2, 2, 2, 9, 2, 3, 1, 1, 5, 1, 0},        // 971
      {2, 2, 2, 9, 2, 3, 1, 1, 5, 0, 0.7f},     // 923
      {2, 2, 2, 9, 2, 3, 1, 1, 5, 0, 0.55f},    // 924
      {2, 2, 2, 9, 2, 3, 1, 1, 5, 0, 0.05f},    // 925
      {2, 2, 2, 9, 2, 3, 1, 1, 5, 0, 0.3f},     // 915
  };
  for (const Late& l : late)
    PrePitch(40, [l] {
      GameState* g = g_Game;
      g->balls = l.balls;
      g->strikes = l.strikes;
      g->outs = l.outs;
      g->inning = l.inning;
      g->runs[1] = l.bat;
      g->runs[0] = l.fld;
      g->runnerOn1 = l.bases & 1 ? P(1, 20) : nullptr;
      g->runnerOn2 = l.bases & 2 ? P(1, 21) : nullptr;
      g->runnerOn3 = l.bases & 4 ? P(1, 22) : nullptr;
      // Unpacks the mask one base at a time: 6 gives empty, occupied, occupied.
      for (int k = 0; k < 3; ++k) g_Announcer.onBase[k] = (l.atUp >> k) & 1;
      PlayerRecord* b = Batter();
      b->currentValue = l.value;
      b->position = static_cast<int8_t>(l.pitcher ? POS_P : POS_LF);
      std::memset(b->battingProfile, 0, sizeof b->battingProfile);
      b->battingProfile[BAT_AB] = 100;
      // With 100 at bats and no extra-base hits in the profile, hits per at bat equal the slugging
      // figure: 0.55 gives 55 singles and .550.
      b->battingProfile[BAT_H] = 100 * l.slugging;
      StatsDB_FreeAll();
    });
  // Fresh does not reset positions, so the left field or pitcher position given above would
  // otherwise stay with this batter.
  Batter()->position = POS_C;
}

// Rule 11: his last time up, from a game log of two plate appearances.
void LastTimesUp() {
  GameState* g = g_Game;
  // The result of his earlier time up, the runs that scored on it, whether his team was behind,
  // and how many bases were occupied, filled from first.
  struct Past {
    int kind, scored, trailing, runners;
  } pasts[] = {
      {EV_DOUBLE_PLAY, 0, 0, 0},  {EV_DOUBLE_PLAY, 0, 1, 2},  {EV_CALLED_STRIKE, 0, 1, 2}, {EV_HIT_BY_PITCH, 0, 0, 0},
      {EV_WALK, 0, 0, 0},         {EV_FLY_OUT, 1, 0, 1},      {EV_SINGLE, 2, 0, 2},       {EV_SINGLE, 1, 0, 1},
      {EV_DOUBLE, 3, 0, 3},       {EV_DOUBLE, 2, 0, 2},       {EV_DOUBLE, 1, 0, 1},       {EV_DOUBLE, 0, 0, 0},
      {EV_TRIPLE, 3, 0, 3},       {EV_TRIPLE, 2, 0, 2},       {EV_TRIPLE, 1, 0, 1},       {EV_TRIPLE, 0, 0, 0},
      {EV_HOME_RUN, 4, 0, 3},     {EV_HOME_RUN, 3, 0, 2},     {EV_HOME_RUN, 2, 0, 1},     {EV_HOME_RUN, 1, 0, 0},
      {EV_INSIDE_PARK_HOME_RUN, 1, 0, 0},
  };
  for (const Past& p : pasts)
    PrePitch(12, [&p, g] {
      Fresh();
      Bat(1);
      PlayerRecord* b = Batter();
      Named(b, 4);
      g->runs[0] = p.trailing ? 2 : 0;
      g->runs[1] = 0;
      g->runnerOn1 = p.runners >= 1 ? P(1, 20) : nullptr;
      g->runnerOn2 = p.runners >= 2 ? P(1, 21) : nullptr;
      g->runnerOn3 = p.runners >= 3 ? P(1, 22) : nullptr;
      // The log starts with the runners and score as they were when he came up. The bases are
      // emptied and the runs added before the result event, so that a single with two on and two
      // scored is logged with the score after the play.
      GameLog_Init(g);
      GameLog_AddEvent(EV_NEW_BATTER, 0, b);
      g->runnerOn1 = g->runnerOn2 = g->runnerOn3 = nullptr;
      g->runs[1] = p.scored;
      GameLog_AddEvent(p.kind, 0, b);
      // Another batter comes between, so the next entry for b opens a separate plate appearance,
      // the one now in progress.
      GameLog_AddEvent(EV_NEW_BATTER, 0, P(1, 5));
      GameLog_AddEvent(EV_NEW_BATTER, 0, b);
      GameLog_AddEvent(EV_PITCH, 0, b);
      GameLog_AddEvent(EV_BALL, 0, b);
      StatsDB_FreeAll();
      Batting(b, BAT_AB, 1);
      g->balls = 1;
      g->strikes = 1;
    });
  GameLog_Discard();
}

// ---- the derby ----

void DerbyCalls() {
  GameState* g = g_Game;
  std::vector<TestSample> samples;
  // One constant sample per derby phrase is written out as a table and loaded before any derby
  // entry runs, so each phrase number has a sample behind it.
  for (int k = 0; k < SOUND_DERBY_PHRASE_COUNT; ++k) samples.push_back(TestConstant(11025, 2205, 1));
  TestWriteTableId(SOUND_TABLE_ANNOUNCER_HRC, samples);
  Audio_LoadTable(SOUND_TABLE_ANNOUNCER_HRC, nullptr, nullptr, 0);
  Fresh();
  // Has to follow Fresh, which sets the game type back to baseball. Fresh is not called again in
  // this function, so the announcer's state carries over from one derby situation to the next.
  g->gameType = GAME_TYPE_DERBY;
  g->derbyPitchesPerContestant = 20;
  for (int park : {3, 4})
    Each(30, [g, park] {
      g->park.stadiumIndex = park;
      Announcer_DerbyOpening();
    });
  // Swings: taken and missed pitches, early and late in a turn.
  for (int result : {DERBY_TAKEN, DERBY_MISSED})
    for (int before : {0, 12})
      Each(60, [g, result, before] {
        g_Derby.currentContestant = 0;
        g_Derby.currentPitch = before;
        // Fills the earlier pitches of the turn with the same result, so with before at 12 the
        // swing comes after a dozen alike.
        for (int k = 0; k < before; ++k) g->derbyContestants[0].pitches[k].result = result;
        AnnouncerOp_DerbySwingRemark(result == DERBY_MISSED);
      });
  // Batted balls and drives.
  struct Ball {
    // One batted ball: its direction, where it lands, the fence distance, hang time and speed,
    // then the flags. The rows with clears set are those landing beyond the fence, from 2 past it
    // (382 against 380) to 140 past.
    float bearing, land, fence, hang, speed;
    int grounder, fly, clears;
  } balls[] = {
      {40, 90, 380, 2, 80, 1, 0, 0},   {40, 120, 380, 4, 80, 0, 1, 0},  {40, 300, 380, 4, 100, 0, 1, 0},
      {40, 400, 380, 5, 110, 0, 1, 1}, {92, 400, 380, 5, 110, 0, 1, 1}, {100, 200, 380, 3, 90, 0, 1, 0},
      {93, 200, 380, 3, 90, 0, 1, 0},  {40, 382, 380, 5, 110, 0, 1, 1}, {40, 520, 380, 6, 140, 0, 1, 1},
      {40, 420, 380, 5, 140, 0, 1, 1}, {40, 420, 380, 5, 110, 0, 1, 1}, {40, 450, 380, 5, 110, 0, 1, 1},
      {40, 470, 380, 3, 110, 0, 1, 1}, {40, 385, 380, 5, 110, 0, 1, 1},
  };
  for (const Ball& b : balls)
    Each(40, [&b] {
      BattedBallNote& n = g_PlayCalls.facts.batted_ball;
      PlayCallState& f = g_PlayCalls;
      n = BattedBallNote{};
      n.bearing = b.bearing;
      n.land_distance = b.land;
      n.fence_distance = b.fence;
      n.hang_time = b.hang;
      n.time_beyond_fence = 1;
      n.launch_speed = b.speed;
      f.grounder = b.grounder;
      f.flyBall = b.fly;
      f.clearsFence = b.clears;
      // The calls mark what they have already said, so the marks are wiped for each round.
      f.flightCalled = f.homeRunCalled = f.foulCalled = 0;
      Announcer_DerbyContactCall();
      // The contact and flight calls are taken here as one batch. The marks are then cleared and
      // the flight call is made again with its first argument 0, and Each takes that second batch,
      // so each round reaches the callback twice.
      Announcer_DerbyFlightCall(1, 0);
      (*s_take)();
      f.flightCalled = f.homeRunCalled = 0;
      Announcer_DerbyFlightCall(0, 0);
    });
  // Progress between pitches.
  struct Turn {
    int contestant, pitches, n;
    const char* pattern;  // per pitch: H home run, m miss
    int tableFull, rank;
  } turns[] = {
      {0, 10, 9, "HHHHHHHHH", 0, 0}, {0, 10, 9, "mmmmmmmmm", 0, 0}, {0, 20, 2, "HH", 0, 0},
      {0, 20, 3, "HHH", 0, 0},       {0, 20, 4, "HHHH", 0, 0},      {0, 20, 18, "mmmmmmmmmmmmmmmmmm", 0, 0},
      {0, 20, 17, "mmmmmmmmmmmmmmmmm", 0, 0},
      {0, 20, 15, "mmmmmmmmmmmmmmm", 0, 0},
      {0, 20, 16, "HHHHHHHHHHHHHHHH", 0, 0},
      {0, 20, 12, "mmmmmmmmmmmm", 0, 0},
      {0, 20, 11, "HHHHHHHHmmm", 0, 0},
      {0, 20, 14, "HHHHHHHHHHHmmm", 0, 0},
      {0, 20, 1, "H", 1, 0},         {0, 20, 1, "H", 1, 1},         {0, 20, 1, "H", 1, 5},
      {1, 20, 6, "mmmmmm", 0, 0},
  };
  for (const Turn& t : turns)
    Each(20, [g, &t] {
      g->derbyPitchesPerContestant = t.pitches;
      g_Derby.currentContestant = t.contestant;
      g_Derby.currentPitch = t.n;
      for (DerbyContestant& d : g->derbyContestants) d = DerbyContestant{};
      for (DerbyBestEntry& e : g->derbyLongestTable) e = DerbyBestEntry{};
      std::memset(g->derbyTopThree, 0, sizeof g->derbyTopThree);
      DerbyContestant& d = g->derbyContestants[t.contestant];
      for (int k = 0; t.pattern[k] != '\0'; ++k)
        d.pitches[k] = t.pattern[k] == 'H' ? DerbyPitch{DERBY_HOME_RUN, 1, 900, 400 + k} : DerbyPitch{DERBY_MISSED, 0, 0, 0};
      if (t.tableFull)
        for (int k = 0; k < DERBY_TABLE_ENTRIES; ++k) g->derbyLongestTable[k].value = 450 - 10 * k + (k >= t.rank ? -60 : 0);
      if (t.contestant > 0) {
        // The second contestant trails the first by 900 to 1000, so he has a score to chase.
        g->derbyContestants[0].score = 1000;
        d.score = 900;
      }
      g_Announcer.derbyEightDone = g_Announcer.derbyElevenDone = 0;
      Announcer_DerbyProgressRemark();
    });
  // The derby's longest home runs so far.
  for (int place = 0; place < 3; ++place)
    Each(20, [g, place] {
      g->derbyPitchesPerContestant = 20;
      g_Derby.currentContestant = 0;
      g_Derby.currentPitch = 12;
      for (DerbyContestant& d : g->derbyContestants) d = DerbyContestant{};
      for (DerbyBestEntry& e : g->derbyLongestTable) e = DerbyBestEntry{};
      DerbyContestant& d = g->derbyContestants[0];
      for (int k = 0; k < 12; ++k) d.pitches[k] = DerbyPitch{DERBY_HOME_RUN, 1, 900, 400 + k};
      std::memset(g->derbyTopThree, 0, sizeof g->derbyTopThree);
      // Twelve homers run from 400 to 411, so the value put in this place is that of the latest
      // one, making it first, second or third longest.
      g->derbyTopThree[place] = 411;
      // Marks the eight and eleven remarks as done, since twelve homers would otherwise qualify
      // for them too.
      g_Announcer.derbyEightDone = g_Announcer.derbyElevenDone = 1;
      Announcer_DerbyProgressRemark();
    });
  for (DerbyContestant& d : g->derbyContestants) d = DerbyContestant{};
  g_Derby = DerbyState{};
  g->gameType = GAME_TYPE_BASEBALL;
}

}  // namespace

void WalkTalkCalls(const std::function<void()>& take) {
  // Keeps the address of the caller's function, so it must live until this returns; the pointer is
  // cleared at the end so that it cannot dangle.
  s_take = &take;
  Random_SetSeed(RANDOM_SOUND, 20261229);
  static Season saved;
  // The groups overwrite standings, options, schedule and day, so the whole season is copied first
  // and put back after the last group. The copy is static, which keeps it off the stack but means
  // this function cannot be entered twice at once.
  saved = g_SeasonMode;
  HalfRules();
  ScoreSummaries();
  GameOvers();
  RaceResults();
  Milestones();
  SeasonRecords();
  RaceRemarks();
  PrePitchRules();
  LateCounts();
  LastTimesUp();
  DerbyCalls();
  g_SeasonMode = saved;
  // Leaves the game in the plain state rather than the one the caller had: runs, statistics and
  // announcer state from before the walk are gone.
  Fresh();
  s_take = nullptr;
}
