/*
 * Before a pitch, one reading of the game is taken into a Situation and handed to a chain of rules
 * tried in a fixed order of priority. A rule that answers 1 ends the chain; when none ends it, the
 * count remark gets its turn. One random draw, taken with the reading, is shared by the rules, so
 * a chance tested late has been narrowed by the tests before it. Flags in g_Announcer and a few
 * fields of the player records keep remarks from being repeated, so both the order of the rules
 * and the moment a flag is set matter.
 */
#include "announcer/calls_situation.h"

#include <cmath>

#include "ai/manager.h"
#include "announcer/announcer_state.h"
#include "announcer/api/announcer.h"
#include "announcer/calls_season.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/random.h"
#include "core/sound_ids.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/player.h"
#include "league/season.h"
#include "league/stats.h"

namespace {

const float kWait = 2.0f;
// The year of the store the splits come from outside a season.
const int kRosterYear = 1998;
// The minor-league level whose totals tell a runner called up today.
const int kMinorLevel = 1;

// What the remarks read, taken once on entry.
struct Situation {
  // Drawn once per entry and compared by many rules. The recall of the last time up is reached
  // with r below 0.5, so its own test r < 0.3 splits that range three to two.
  float r;
  // s is the side at bat, o the side in the field, N the number of runners on base. left counts
  // the scheduled innings after this one: 1 in the eighth of nine, and below zero in extra
  // innings, so a test such as left <= 2 holds there too.
  int s, o, bat, fld, margin, N, left;
  int leader;  // side ahead, -1 tied
  PlayerRecord* batter;
  PlayerRecord* P;
  BattingTotals B;
  PitchingTotals PT;
  // PA adds the game's at-bats, walks and times hit by a pitch; X adds his doubles, triples and
  // home runs.
  int PA, X;
  float slugging;
  int count;  // balls + strikes
};

// The value 255 stands for no recorded name. A null player counts as nameless too, so callers need
// no null test of their own.
int HasShortName(const PlayerRecord* p) { return p != nullptr && p->nameSample1 != 255; }

// The totals are floats; cutting them to int lets the rules compare them exactly with counts such
// as 3 or 4.
int Value(float v) { return static_cast<int>(v); }

void Say(int phrase, float delay = 0.0f) { Announcer_QueuePhrase(phrase, kWait, delay); }

// The parts go out in the order they are added, here the name and then the phrase. The call is
// declared without a value, so Call_Clear has to come before the first part.
void SayName(const PlayerRecord* p, int phrase) {
  AnnouncerCall c;
  Call_Clear(&c);
  Call_AddName(&c, p, ANNOUNCER_NAME_SHORT);
  Call_AddPhrase(&c, phrase);
  Call_Queue(&c, kWait, 0.0f);
}

void SayThenName(int phrase, const PlayerRecord* p) {
  AnnouncerCall c;
  Call_Clear(&c);
  Call_AddPhrase(&c, phrase);
  Call_AddName(&c, p, ANNOUNCER_NAME_SHORT);
  Call_Queue(&c, kWait, 0.0f);
}

// A phrase and then a club's name form 2 (table 19 slot side + 4), or the
// name first.
void SayTeamAfter(int phrase, int side) {
  AnnouncerCall c;
  Call_Clear(&c);
  Call_AddPhrase(&c, phrase);
  Call_Add(&c, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, side + 4);
  Call_Queue(&c, kWait, 0.0f);
}

// The structure starts zeroed, so a missing batter or pitcher leaves a null pointer and empty
// totals. The totals are summed for this game, not for the season.
Situation Take() {
  const GameState* g = g_Game;
  Situation x = {};
  x.r = Announcer_Draw();
  // A batting side other than 1 is read as 0, which keeps s and o valid as indexes of the
  // two-sided arrays.
  x.s = g->battingSide == 1 ? 1 : 0;
  x.o = 1 - x.s;
  x.bat = g->runs[x.s];
  x.fld = g->runs[x.o];
  x.margin = std::abs(x.bat - x.fld);
  x.leader = x.bat > x.fld ? x.s : (x.fld > x.bat ? x.o : -1);
  x.N = (g->runnerOn1 != nullptr) + (g->runnerOn2 != nullptr) + (g->runnerOn3 != nullptr);
  x.left = g->scheduledInnings - g->inning;
  const TeamGame* bt = g->battingTeam;
  // A slot outside 0 to 8 would read past the batting order; the batter then stays null and the
  // entry ends after this reading.
  if (bt != nullptr && bt->battingSlot >= 0 && bt->battingSlot < 9) x.batter = bt->lineup[bt->battingSlot].player;
  x.P = g->fieldingTeam != nullptr ? g->fieldingTeam->currentPitcher : nullptr;
  if (x.batter != nullptr)
    StatsDB_SumBatting(&x.B, x.batter->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  if (x.P != nullptr) StatsDB_SumPitching(&x.PT, x.P->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  x.PA = Value(x.B.v[BAT_AB] + x.B.v[BAT_BB] + x.B.v[BAT_HBP]);
  x.X = Value(x.B.v[BAT_2B] + x.B.v[BAT_3B] + x.B.v[BAT_HR]);
  x.slugging = Announcer_PlayerQuality(x.batter);
  x.count = g->balls + g->strikes;
  return x;
}

// Compares the score at the start of the half inning with the score now. From 2-3 to 4-3 the
// answer is 1; from 3-3 to 4-3 it is 0, since a tie is not trailing.
int TrailedThenLeads(const Situation& x) {
  return g_Announcer.inningStartScore[x.s] < g_Announcer.inningStartScore[x.o] && x.bat > x.fld;
}

// 1: a player back from the injured list.
int NoteWord(const Situation& x) {
  PlayerRecord* b = x.batter;
  const int note = b->injuryDaysAtInjury;
  // A player whose injuryDays still runs is not back yet, and one with no noted length has nothing
  // to be remarked on.
  if (note <= 0 || b->injuryDays != 0) return 0;
  // The tests run from the narrowest down. A player valued 10 or more and out 12 days gets 1052;
  // one valued 8 and out 12 days falls through to the third test.
  if (b->currentValue >= 10 && note >= 10)
    Say(1052);
  else if (note >= 30)
    Say(x.r < 0.8f ? 1053 : 1054);
  else if (note >= 10)
    Say(x.r < 0.8f ? 1054 : 1050);
  else
    Say(x.r >= 0.5f ? 1050 : 1051);
  // Clearing the noted length in the player's own record is what stops the remark from coming
  // again at the next pitch.
  b->injuryDaysAtInjury = 0;
  return 1;
}

// 2: a player called up from the minors today.
int CalledUp(const Situation& x) {
  PlayerRecord* b = x.batter;
  const int day = g_SeasonMode.curDay;
  // The day has to be above zero because 0 is what levelChangeDay is set to once the remark is
  // made; without that test a cleared player would match on day 0.
  if (!g_Game->seasonGame || day <= 0 || b->levelChangeDay != day || !HasShortName(b)) return 0;
  BattingTotals m = {};
  StatsDB_SumBatting(&m, b->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_ANY, kMinorLevel);
  const float games = m.v[BAT_G], sb = m.v[BAT_SB], cs = m.v[BAT_CS];
  // The number of games is tested first, so neither quotient is formed for a player without
  // minor-league games.
  const int runner = games > 0 && sb > 0 && sb / games >= 0.3f && (cs == 0 || cs / games >= 0.3f);
  SayName(b, runner ? 1090 : 1087);
  b->levelChangeDay = 0;
  return 1;
}

// 3: the eighth inning with the pitcher's 22nd batter up.
int EighthInning(const Situation& x) {
  const GameState* g = g_Game;
  // The batters faced are added up from what became of them: 21 outs and one hit make 22. A runner
  // who singled and was then put out counts twice, once as a hit and once as an out.
  const int faced = Value(x.PT.v[PIT_OUTS] + x.PT.v[PIT_H] + x.PT.v[PIT_BB] + x.PT.v[PIT_HBP]);
  if (g->inning != 8 || faced != 22) return 0;
  const int t1 = g->balls == g->strikes;
  const int t2 = t1 == g->outs;
  if (t2 == x.N) return 0;
  Say(1003);
  return 1;
}

// 4: the pitcher's pitch count.
int PitchCount(const Situation& x) {
  // No flag is kept here. The exact match does the work: at 51 pitches the test for 50 has passed
  // for good, and if the inning did not fit at 50 the remark is not made later.
  if (x.P == nullptr) return 0;
  const int pc = x.P->pitchCount, inning = g_Game->inning;
  if (pc == 50 && inning == 2)
    Say(995);
  else if (pc == 80 && inning == 4)
    Say(1002);
  else if (pc == 100 && inning < g_Game->scheduledInnings)
    Say(996);
  else
    return 0;
  return 1;
}

// Takes the number of clubs ahead, so 0 is first place and 1 is second. A cleared race record
// holds -1, which is not close.
int Close(int n) { return n == 0 || n == 1; }

// 5: the pennant race, in the first inning late in the season. 1 when the
// entry ends here (the gate passed), whether or not a remark was made.
int PennantRace(const Situation& x) {
  const GameState* g = g_Game;
  const int d = g_SeasonMode.curDay, G = Announcer_SeasonGamesPerTeam();
  AnnouncerState& a = g_Announcer;
  const int s = x.s, o = x.o;
  if (!g->seasonGame || g->inning != 1 || G <= 0) return 0;
  // The casts keep the quotient from being cut to a whole number. 108 of 162 gives 0.6667 and
  // passes, 107 does not; with the even-day test the first open days are 108 of 162, 54 of 81 and
  // 12 of 16. A draw of 0.2 or less sets no flag, so the next pitch of the inning tries again.
  if (!(static_cast<float>(d) / static_cast<float>(G) > 0.666f) || d % 2 != 0 || a.raceRemarkDone[s] || !(x.r > 0.2f))
    return 0;
  // Set before the rules are tried: the side's one chance is spent even when none of them finds
  // words.
  a.raceRemarkDone[s] = 1;
  const RaceRecord& S = a.race[s];
  const RaceRecord& O = a.race[o];
  const SeasonTeam* ts = Announcer_SeasonTeamOf(s);
  const SeasonTeam* to = Announcer_SeasonTeamOf(o);
  // A club the season does not hold gives a null pointer, and then neither sameLeague nor
  // sameDivision can be true.
  const int sameLeague = ts != nullptr && to != nullptr && ts->league == to->league;
  const int sameDivision = sameLeague && ts->division == to->division;
  const int divisionRace = !S.clinchedDivision && !S.lostDivision && Close(S.divisionAhead);
  const int wildRace = !S.clinchedWildcard && !S.lostWildcard && Close(S.wildcardAhead);
  if (!S.clinchedWildcard && S.wildcardAhead == 0) {
    AnnouncerCall c;
    Call_Clear(&c);
    Call_Add(&c, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, s + 4);
    Call_AddPhrase(&c, 1186);
    Call_Queue(&c, kWait, 0.0f);
  } else if ((S.clinchedDivision || S.clinchedWildcard) && (O.clinchedDivision || O.clinchedWildcard)) {
    Say(1190);
    // The phrase speaks of both clubs, so the other side's chance is marked as spent and the
    // bottom of the inning does not repeat it. The two rules for 1191 do the same.
    a.raceRemarkDone[o] = 1;
  } else if (!S.clinchedDivision && !O.clinchedDivision && Close(S.divisionAhead) && Close(O.divisionAhead) &&
             sameDivision) {
    Say(1191);
    a.raceRemarkDone[o] = 1;
  } else if (!S.clinchedWildcard && !O.clinchedWildcard && Close(S.wildcardAhead) && Close(O.wildcardAhead) &&
             sameLeague) {
    Say(1191);
    a.raceRemarkDone[o] = 1;
  } else if (s == 0 && a.race[0].lostDivision && a.race[0].lostWildcard && !a.race[1].clinchedDivision &&
             !a.race[1].clinchedWildcard && (Close(a.race[1].divisionAhead) || Close(a.race[1].wildcardAhead))) {
    // Here the home club is at bat with both of its races lost, while the visitors have clinched
    // nothing and are first or second in one of theirs.
    Say(1176);
  } else if (G == 162 && d >= 246 && d <= 249 && (divisionRace || wildRace)) {
    SayTeamAfter(1188, s);
  } else if ((G == 162 && S.gamesRemaining < 10) || (G == 81 && S.gamesRemaining < 5 && (divisionRace || wildRace))) {
    Say(1183);
  } else if ((G == 162 || G == 81) && S.divisionNumber > 5 && S.divisionNumber < 11 &&
             S.gamesRemaining - S.divisionNumber > 10 && !S.clinchedDivision && !S.lostDivision &&
             Close(S.divisionAhead)) {
    Say(1189);
  } else if ((G == 162 || G == 81) &&
             ((S.divisionAhead >= 1 && !S.lostDivision && S.divisionNumber > 3 &&
               S.gamesRemaining - S.divisionNumber < 3) ||
              (S.wildcardAhead >= 1 && !S.lostWildcard && S.wildcardNumber > 3 &&
               S.gamesRemaining - S.wildcardNumber < 3))) {
    SayTeamAfter(1187, s);
  } else if ((!S.clinchedDivision && !S.lostDivision && S.divisionNumber < 11) ||
             (!S.clinchedWildcard && !S.lostWildcard && S.wildcardNumber < 11)) {
    const int n = S.divisionNumber < S.wildcardNumber && !S.lostDivision && S.lostWildcard ? S.divisionNumber
                                                                                          : S.wildcardNumber;
    // The number words run from 18 for zero, so 7 becomes phrase 25. A number above 25 has no word
    // here and gives -1; the entry then ends without a remark.
    const int word = n >= 0 && n <= 25 ? 18 + n : -1;
    if (word >= 0) {
      AnnouncerCall c;
      Call_Clear(&c);
      Call_AddPhrase(&c, word);
      Call_AddPhrase(&c, 1185);
      Call_Add(&c, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, s + 4);
      Call_Queue(&c, kWait, 0.0f);
    }
  }
  return 1;
}

// 8: the pitcher who has let the lead go is in trouble.
int PitcherInTrouble(const Situation& x) {
  AnnouncerState& a = g_Announcer;
  if (!g_Game->pitcherWarmUpOn || !TrailedThenLeads(x) || a.pullRemarkDone || x.P == nullptr) return 0;
  // Two snapshot slots belong to each side: 0 and 1 to the home club, 2 and 3 to the visitors. If
  // either slot of the fielding side is filled, the rule stays silent.
  if (a.staffSnapshot[2 * x.o] != nullptr || a.staffSnapshot[2 * x.o + 1] != nullptr) return 0;
  // The manager's measure writes the pitcher's run rate and draws from the
  // game's stream; the announcer only looks, so both are left as they were
  // and the game plays on as it would have without the remark.
  const float kept = x.P->expectedRunRate;
  const int32_t stream = g_Random.state[RANDOM_GAME];
  const float score = Manager_PullScore(g_Game, x.P, x.o, &x.PT);
  g_Random.state[RANDOM_GAME] = stream;
  x.P->expectedRunRate = kept;
  // Below 1 no flag is set, so the measure is taken again at later pitches while the conditions
  // hold.
  if (score < 1.0f) return 0;
  Say(1261, 1.5f);
  a.pullRemarkDone = 1;
  return 1;
}

// 9: hits pile up against the pitcher who began the half inning.
int BigInning(const Situation& x) {
  AnnouncerState& a = g_Announcer;
  const GameState* g = g_Game;
  // The rule speaks between batters, at a count of 0-0, and a reliever who came in during the
  // inning is not charged with hits he did not give up.
  if (x.P == nullptr || x.P != a.inningPitcher || g->balls != 0 || g->strikes != 0) return 0;
  const int H = Value(g_HalfInning.hits);
  // The total must match exactly. If an earlier rule speaks while it stands at 5 and the next
  // batter hits safely too, the total is 6 and the remark for 5 is lost. Each total has its own
  // flag, as the same 5 is seen again at the batters that follow.
  if (H == 5 && !a.hitTotalRemarks[0]) {
    Say(1027);
    a.hitTotalRemarks[0] = 1;
  } else if (H == 7 && HasShortName(x.P) && !a.hitTotalRemarks[1]) {
    AnnouncerCall c;
    Call_Clear(&c);
    Call_Add(&c, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, x.s);
    Call_AddPhrase(&c, 1018);
    Call_AddName(&c, x.P, ANNOUNCER_NAME_SHORT);
    Call_Queue(&c, kWait, 0.0f);
    a.hitTotalRemarks[1] = 1;
  } else if (H == 9 && !a.hitTotalRemarks[2]) {
    SayName(x.P, 1019);
    a.hitTotalRemarks[2] = 1;
  } else {
    return 0;
  }
  return 1;
}

// 11: what the batter did his last time up, found in the game log.
void LastTimeUp(const Situation& x) {
  int count = 0;
  GameLog_GetCount(&count);
  const int id = x.batter->playerId;
  int start = -1, prev = -1, end = -1;
  // The first search back finds where the batter's present turn began, the second where his turn
  // before that began, and the search forward finds the new batter who closed that earlier turn.
  // With starts at 80 and 40 and the next batter at 44, the events 44 down to 41 are read.
  GameLog_FindPrevMatch(count - 2, &start, EV_NEW_BATTER, id, x.s);
  if (start < 0) return;
  GameLog_FindPrevMatch(start - 2, &prev, EV_NEW_BATTER, id, x.s);
  if (prev < 0) return;
  GameLog_FindNext(prev + 1, &end, EV_NEW_BATTER);
  if (end < 0) return;
  const GameEvent* from = nullptr;
  const GameEvent* to = nullptr;
  if (GameLog_GetEventPtr(prev, &from) != 0 || GameLog_GetEventPtr(end, &to) != 0 || from == nullptr || to == nullptr)
    return;
  const int runsS = x.s == 0 ? from->runs0 : from->runs1, runsO = x.s == 0 ? from->runs1 : from->runs0;
  int runners = 0;
  for (int k = 0; k < 3; ++k) runners += from->runnerIds[k] >= 0;
  // If the next batter came up in another inning, the two scores do not show what this turn
  // brought in, so scored becomes -1, which matches none of the run counts below.
  const int hasScored = from->inning == to->inning;
  const int scored = hasScored ? (x.s == 0 ? to->runs0 : to->runs1) - runsS : -1;
  // He left runners on who would have tied the game or better. Behind 3-5 with two on, 3 + 2
  // reaches 5 and counts; behind 2-5 with two on it does not.
  const int stranded = scored <= 0 && runsS < runsO && runners >= 2 && runsS + runners >= runsO;
  const int named = HasShortName(x.batter);
  // Read from the newest event back, so the last telling event decides. A runner tagged out after
  // a single is met before the single and ends the search in silence; kinds not listed are passed
  // over.
  for (int i = end; i > prev; --i) {
    const GameEvent* e = nullptr;
    if (GameLog_GetEventPtr(i, &e) != 0 || e == nullptr) continue;
    switch (e->kind) {
      case EV_DOUBLE_PLAY:
        Say(stranded ? 931 : 957);
        return;
      case EV_CALLED_STRIKE:
      case EV_SWINGING_STRIKE:
      case EV_BUNT_FOUL_STRIKE_OUT:
        if (stranded) Say(931);
        return;
      case EV_HIT_BY_PITCH:
        Say(932);
        return;
      case EV_WALK:
        Say(950);
        return;
      case EV_FLY_OUT:
        if (scored == 1)
          Say(953);
        else if (stranded)
          Say(931);
        return;
      case EV_SINGLE:
        if (scored == 2)
          Say(x.r < 0.3f ? 946 : 947);
        else if (scored == 1 && named)
          SayName(x.batter, 949);
        return;
      // A double that scored one or three for a batter without a short name drops to the plain
      // phrase 945, where a single in that case says nothing.
      case EV_DOUBLE:
        if (scored == 3 && named)
          SayName(x.batter, 942);
        else if (scored == 2)
          Say(943);
        else if (scored == 1 && named)
          SayName(x.batter, 944);
        else
          Say(945);
        return;
      case EV_TRIPLE:
        if (scored == 3)
          Say(938);
        else if (scored == 2)
          Say(939);
        else if (scored == 1 && named)
          SayName(x.batter, 940);
        else
          Say(941);
        return;
      case EV_HOME_RUN:
        Say(scored == 4 ? 933 : (scored == 3 ? 934 : (scored == 2 ? 935 : 936)));
        return;
      case EV_INSIDE_PARK_HOME_RUN:
        Say(937);
        return;
      case EV_FORCE_OR_THROW_OUT:
      case EV_TAG_OUT:
        return;
      default:
        break;
    }
  }
}

// 12: the second time up, on his first pitch.
void SecondTimeUp(const Situation& x) {
  const GameState* g = g_Game;
  const BattingTotals& B = x.B;
  // The batting club's game values A, C and D are set by nothing in the
  // game: they stay 0, so their sum (at most three) never stops the remark.
  const int gameValues = 0;
  const TeamGame& other = g->teams[x.o];
  if (gameValues <= 3 && x.bat == 0 && g_HalfInning.hits <= 1 && x.P != nullptr && x.P == other.startingPitcher &&
      g->teams[x.s].battingSlot == 7) {
    // The subject is the pitcher, not the batter: the starter is still in, the club at bat has no
    // run and the half inning at most one hit. Slot 7 is the eighth place in the order, counted
    // from 0.
    SayThenName(1017, x.P);
  } else if (B.v[BAT_RBI] >= 4) {
    Say(954);
  } else if (B.v[BAT_H] + B.v[BAT_RBI] + B.v[BAT_HBP] + B.v[BAT_BB] == 0) {
    Say(955);
  } else if (x.X == 2) {
    Say(960);
  }
}

// 13: the third time up, on his first pitch.
void ThirdTimeUp(const Situation& x) {
  const BattingTotals& B = x.B;
  const int rbi = Value(B.v[BAT_RBI]);
  if (x.X == 3) {
    Say(954);
  } else if (x.bat == rbi && rbi > 1) {
    // His runs batted in equal the club's whole score, so he drove in each run, and there are at
    // least two.
    Say(952);
  } else if (Value(B.v[BAT_H]) == 3) {
    if (HasShortName(x.batter))
      SayName(x.batter, 963);
    else
      Say(954);
  } else if (Value(B.v[BAT_K]) == 3) {
    Say(958);
  } else if (B.v[BAT_H] + B.v[BAT_RBI] + B.v[BAT_HBP] + B.v[BAT_BB] == 0) {
    const TeamGame* bt = g_Game->battingTeam;
    // Nothing to his name today. A good slugger is spoken of first; 961 is withheld when the
    // batter is his own club's pitcher.
    if (x.slugging > 0.4f)
      Say(930);
    else if (x.r < 0.5f && (bt == nullptr || bt->currentPitcher != x.batter))
      Say(961);
    else
      Say(955);
  } else if (Value(B.v[BAT_H] + B.v[BAT_HBP] + B.v[BAT_BB]) == 3) {
    // Three hits were dealt with above, so at least one of the three times on base came from a
    // walk or a hit by pitch.
    Say(967);
  }
}

// 14: the fourth time up, before his first pitch.
void FourthTimeUp(const Situation& x) {
  const BattingTotals& B = x.B;
  // Four extra-base hits are four hits as well, so this test must stand before the one on hits or
  // it could not be reached.
  if (x.X == 4)
    Say(970);
  else if (Value(B.v[BAT_RBI]) == 4)
    Say(962);
  else if (Value(B.v[BAT_K]) == 4)
    Say(959);
  else if (Value(B.v[BAT_H]) == 4)
    Say(956);
  else if (Value(B.v[BAT_H] + B.v[BAT_HBP] + B.v[BAT_BB]) == 4)
    Say(966);
}

// On-base plus slugging, with hit batters left out. 30 hits in 100 at-bats with 5 doubles, 5 home
// runs and 10 walks give 40/110 + 50/100, about 0.86. The hits already count one base each, so the
// longer ones add 1, 2 and 3. The at-bats must not be zero.
float Ops(const BattingTotals& t) {
  const float ab = t.v[BAT_AB], h = t.v[BAT_H], bb = t.v[BAT_BB];
  const float bases = h + t.v[BAT_2B] + 2 * t.v[BAT_3B] + 3 * t.v[BAT_HR];
  return (h + bb) / (ab + bb) + bases / ab;
}

// 16: the switch hitter's splits.
void SwitchSplit(const Situation& x) {
  g_Announcer.platoonRemarkDone = 1;
  const int year = g_Game->seasonGame ? g_SeasonMode.iYear : kRosterYear;
  BattingTotals left = {}, right = {};
  StatsDB_SumBatting(&left, x.batter->playerId, STATS_PLAYERS, 0, year, 0);
  StatsDB_SumBatting(&right, x.batter->playerId, STATS_PLAYERS, 1, year, 0);
  // Twenty at-bats on both sides make the splits worth comparing and also keep Ops from dividing
  // by zero. Without them the remark speaks of the pitcher's throwing hand instead.
  if (left.v[BAT_AB] >= 20 && right.v[BAT_AB] >= 20) {
    const float l = Ops(left), r = Ops(right);
    Say(std::fabs(l - r) <= 0.1f ? 1140 : (r < l ? 1139 : 1138));
  } else {
    Say(x.P != nullptr && x.P->throws == 0 ? 1141 : 1142);
  }
}

// 17: late in the count, the situation at the plate.
void LateCount(const Situation& x) {
  AnnouncerState& a = g_Announcer;
  const GameState* g = g_Game;
  // Set on entry, so the rule has one try even when no branch below finds anything to say.
  a.countRemarkDone = 1;
  const int* on = a.onBase;
  const int isPitcher = x.batter->position == POS_P;
  if (g->balls == 3 && g->strikes == 0) {
    Say(913);
  } else if (g->outs <= 1 && x.left <= 2 && x.margin <= 1 && !on[0] && on[1] && !on[2] && x.r < 0.3f) {
    Say(x.r < 0.15f ? 919 : 920);
  } else if (g->outs <= 1 && x.left <= 2 && x.margin <= 1 && on[2]) {
    // This rule is entered with r below 0.5, so 0.25 divides the two phrases evenly.
    Say(x.r < 0.25f ? 921 : 922);
  } else if (!on[0] && Announcer_BigHitterUp()) {
    Say(917);
  } else if (!a.rallyRemarkDone && g->outs == 0 && g->strikes <= 1 && g->balls <= 1 && x.left <= 2 &&
             (g->runnerOn1 != nullptr || g->runnerOn2 != nullptr) && x.margin <= 2 &&
             (x.batter->currentValue < 10 || isPitcher)) {
    Say(x.N == 1 ? 421 : 422);
    a.rallyRemarkDone = 1;
  } else if (x.left <= 1 && x.leader != x.s && x.N > 0 && x.margin <= x.N + 1) {
    // The side at bat is tied or behind by no more than its runners plus the batter. Down three
    // with two on, a home run ties the game; down four the branch is not taken.
    if (isPitcher)
      Say(x.margin < 2 && on[1] && on[2] ? 972 : 971);
    else
      Say(x.slugging > 0.6f ? 923 : (x.slugging > 0.5f ? 924 : (x.slugging < 0.1f ? 925 : 915)));
  }
}

// The order is the priority. Several rules change flags or player records when they speak, so
// moving one changes what the later ones find at this pitch and the next.
void Situations(const Situation& x) {
  AnnouncerState& a = g_Announcer;
  const GameState* g = g_Game;
  if (NoteWord(x) || CalledUp(x) || EighthInning(x) || PitchCount(x) || PennantRace(x)) return;
  // A pending note survives when an earlier rule speaks, and it is cleared at the moment it is
  // said.
  if (a.grandSlamNote) {
    Say(1000);
    a.grandSlamNote = 0;
    return;
  }
  if (a.homerStreak == 2 && TrailedThenLeads(x)) {
    Say(1001, 1.5f);
    return;
  }
  if (PitcherInTrouble(x) || BigInning(x)) return;
  if (x.P != nullptr && x.PT.v[PIT_21] + x.PT.v[PIT_HBP] + x.PT.v[PIT_BB] >= 3 && x.PT.v[PIT_K] < 4 &&
      x.P->pitchCount == 40) {
    Say(1020);
    return;
  }
  if (x.PA > 0 && !a.recallDone && x.count >= 2 && x.r < 0.5f) {
    // Marked before the search: the log may hold no earlier turn or one not worth a word, and then
    // the entry still ends without a second try.
    a.recallDone = 1;
    LastTimeUp(x);
    return;
  }
  // The remarks on his day so far stop the entry at their count. The
  // PrePitch state can be entered twice at one count (a throw to a base in
  // between): the remark is made the first time only.
  const int timesUp = (x.PA == 2 && x.count == 1) || (x.PA == 3 && x.count == 1) || (x.PA == 4 && x.count == 0);
  if (timesUp) {
    if (a.timesUpSaid) return;
    a.timesUpSaid = 1;
    if (x.PA == 2) return SecondTimeUp(x);
    if (x.PA == 3) return ThirdTimeUp(x);
    return FourthTimeUp(x);
  }
  const PlayerRecord* before = Flow_SnapshotPitcher(x.o);
  if (x.batter->bats == 2 && x.P != nullptr && x.P->pitchCount == 0 && g->inning > 1 && before != nullptr &&
      x.P->throws != before->throws) {
    // The entry ends here even for a batter without a short name, so no later rule fills the gap.
    if (HasShortName(x.batter)) SayName(x.batter, x.P->throws == 1 ? 1136 : 1137);
    return;
  }
  if (x.r < 0.05f && x.batter->bats == 2 && x.count == 0 && !a.platoonRemarkDone) return SwitchSplit(x);
  if (!a.countRemarkDone && x.count > 0 && x.r < 0.5f) return LateCount(x);
  Announcer_PrePitchRemark();
}

}  // namespace

// Works from the game state itself rather than from a Situation, and takes no draw, so it can be
// asked from elsewhere without a reading.
int Announcer_BigHitterUp() {
  const GameState* g = g_Game;
  const int s = g->battingSide == 1 ? 1 : 0;
  const int bat = g->runs[s], fld = g->runs[1 - s];
  const int N = (g->runnerOn1 != nullptr) + (g->runnerOn2 != nullptr) + (g->runnerOn3 != nullptr);
  const TeamGame* bt = g->battingTeam;
  const PlayerRecord* batter =
      bt != nullptr && bt->battingSlot >= 0 && bt->battingSlot < 9 ? bt->lineup[bt->battingSlot].player : nullptr;
  if (batter == nullptr || std::abs(bat - fld) >= 4 || N < 1) return 0;
  // From the sixth of nine innings on, a side that trails by no more than its runners plus one
  // gets 0. Down two with one on is refused; down three with one on goes on to the tests below.
  if (g->inning >= g->scheduledInnings - 3 && bat < fld && fld <= bat + N + 1) return 0;
  if (batter->currentValue < 15) return 0;
  return g->runnerOn2 != nullptr || g->runnerOn3 != nullptr ? 1 : 0;
}

void Announcer_PrePitchSituation() {
  if (!Announcer_Active() || g_Announcer.pickoffNoted) return;
  const Situation x = Take();
  // The rules read the batter's record without testing it, so a missing batter has to stop here.
  if (x.batter == nullptr) return;
  Situations(x);
}
