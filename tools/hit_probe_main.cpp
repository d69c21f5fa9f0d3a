// vrnl-hit-probe: where the extra-base hits of headless games come from.
// Plays exhibitions as vrnl-sim plays them (or the first days of the roster
// set's season, in this process) and follows every plate appearance step
// by step: the result the plan drew, the batted ball's contact plan, what
// the scorer booked, and how a booked double came about. Beside them it
// sums, per plate appearance, the chances the at-bat plan draws from and
// the roster profile's own rates (what --compare takes as the target).
//
//   vrnl-hit-probe --data DIR [--roster FOLDER] [--seed N] [--games N] [--season-days N]
//                  [--list] [--trace] [--bare] [--no-wind]
//
// After the tables it says how the plate appearances with a sacrifice call,
// the caught flies with a runner on third and fewer than two outs, and the
// appearances with a runner on first and fewer than two outs came out.
//
// Run it on a copy of the data folder: a season writes into its Stats.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "tools/option_number.h"
#include "ai/manager.h"
#include "ai/runner.h"
#include "app/sim_compare.h"
#include "app/sim_totals.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/flow.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/pitch_bat.h"
#include "core/pitch_model.h"
#include "core/pitch_model_internal.h"
#include "core/pitch_select.h"
#include "core/random.h"
#include "core/target.h"
#include "ai/fielder.h"
#include "datakit/roster_kit.h"
#include "league/player.h"
#include "league/season.h"
#include "league/season_post.h"
#include "league/sim.h"
#include "league/game_log.h"
#include "league/stats.h"
#include "league/team_game.h"
#include "platform/drivers.h"
#include "platform/path.h"

namespace {

// The order matters: the code tests for a hit with ranges such as KIND_1B to KIND_HR and loops
// from one to the other, so the four hits must stay adjacent and ascending. kKind follows the same
// order, and KINDS sizes the tables.
enum { KIND_K, KIND_BB, KIND_1B, KIND_2B, KIND_3B, KIND_HR, KIND_OUT, KIND_FOUL, KIND_NONE, KINDS };
const char* const kKind[KINDS] = {"K", "BB", "1B", "2B", "3B", "HR", "out", "foul", "none"};

// Puts the result codes of both the at-bat plan and the contact plan on the scale that KindOfLine
// uses for the scorer, so they can share a matrix. A hit batter counts as a walk, a bunt or
// squeeze as an out whatever came of it, and an unlisted code such as the -1 of an unset result
// becomes KIND_NONE.
int KindOfResult(int r) {
  switch (r) {
    case 0: return KIND_K;
    case 1: case PR_HIT_BY_PITCH: return KIND_BB;
    case PR_SINGLE: return KIND_1B;
    case PR_DOUBLE: return KIND_2B;
    case PR_TRIPLE: return KIND_3B;
    case PR_HOME_RUN: return KIND_HR;
    case PR_FOUL: return KIND_FOUL;
    case PR_FLY_OUT: case PR_GROUND_OUT: case PR_AIR_OUT: case PR_BUNT: case PR_SQUEEZE: return KIND_OUT;
    default: return KIND_NONE;
  }
}

// Takes the difference between two batting lines, so normally one counter has gone up by 1; the
// values are floats, hence the 0.5 threshold. Extra-base hits are tested before BAT_H because a
// double raises both BAT_2B and BAT_H and would otherwise read as a single. An at bat without a
// hit is an out, even if the batter reached on an error, and a line without an at bat, such as a
// sacrifice, gives KIND_NONE.
int KindOfLine(const BattingTotals& d) {
  if (d.v[BAT_K] > 0.5f) return KIND_K;
  if (d.v[BAT_BB] > 0.5f || d.v[BAT_HBP] > 0.5f) return KIND_BB;
  if (d.v[BAT_HR] > 0.5f) return KIND_HR;
  if (d.v[BAT_3B] > 0.5f) return KIND_3B;
  if (d.v[BAT_2B] > 0.5f) return KIND_2B;
  if (d.v[BAT_H] > 0.5f) return KIND_1B;
  if (d.v[BAT_AB] > 0.5f) return KIND_OUT;
  return KIND_NONE;
}

// Sums the batter's line for the current game only. A null player yields an all-zero line, so
// callers can subtract without a check.
BattingTotals GameLine(const PlayerRecord* p) {
  BattingTotals t{};
  if (p != nullptr) StatsDB_SumBatting(&t, p->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  return t;
}

// The chances PB_DrawAtBatResult draws from: hit, double, triple, home run
// per plate appearance.
void PlanChances(const PlayerRecord* batter, const PlayerRecord* pitcher, const float* park, double out[4]) {
  // Walks, strikeouts and hits claim their share of the plate appearance in that order, each
  // capped by what is left. With w = 0.10 and k = 0.20, h can be at most 0.70, so the three never
  // add up to more than 1.
  float bat[PB_RATES], pit[PB_RATES];
  PM_MatchupRates(pitcher, batter, bat, pit);
  float w = PB_Log5(PM_PerPa(bat, PB_RATE_W, 0.0883333f), PM_PerPa(pit, PB_RATE_W, 0.0883333f), 0.0883333f) *
            park[PARK_WALKS];
  if (w > 1.0f) w = 1.0f;
  float k = PB_Log5(PM_PerPa(bat, PB_RATE_K, 0.1716667f), PM_PerPa(pit, PB_RATE_K, 0.1716667f), 0.1716667f) *
            park[PARK_STRIKEOUTS];
  if (k > 1.0f - w) k = 1.0f - w;
  float h = PB_Log5(PM_PerPa(bat, PB_RATE_H, 0.245f), PM_PerPa(pit, PB_RATE_H, 0.245f), 0.245f) * park[PARK_HITS];
  if (h > 1.0f - w - k) h = 1.0f - w - k;
  // These are shares of hits, not of plate appearances: of 147 hits 28 are doubles, 2 triples and
  // 17 home runs, about 0.190, 0.014 and 0.116, which leaves 100 singles.
  const float league[3] = {28.0f / 147.0f, 2.0f / 147.0f, 17.0f / 147.0f};
  float s[3];
  // The index arithmetic relies on the double, triple and home run rates following each other in
  // that order from PB_RATE_2B.
  for (int i = 0; i < 3; ++i) {
    float b = PM_Ratio(bat[PB_RATE_2B + i], bat[PB_RATE_H], league[i]);
    float p = PM_Ratio(pit[PB_RATE_2B + i], pit[PB_RATE_H], league[i]);
    s[i] = PB_Log5(b, p, league[i]);
  }
  float d = s[0] * park[PARK_DOUBLES], t = s[1] * park[PARK_TRIPLES], r = s[2] * park[PARK_HOME_RUNS];
  float e = d + t + r;
  // Park factors can push the shares past the whole. Shares of 0.6, 0.3 and 0.3 add up to 1.2 and
  // are scaled to 0.5, 0.25 and 0.25, which leaves no room for singles.
  if (e > 1.0f) d /= e, t /= e, r /= e;
  // The first entry holds all hits, not singles alone. The others turn a share of hits into a
  // chance per plate appearance: h = 0.25 with d = 0.20 gives 0.05 doubles.
  out[0] = h;
  out[1] = h * d;
  out[2] = h * t;
  out[3] = h * r;
}

// The plan's chances had neither side carried any fatigue into the game:
// a season's pitcher allows more (and a batter hits less) by his fatigue.
// The game's own fatigue rules, applied with the fatigue negated, take it
// back out.
void RestedChances(const PlayerRecord* batter, const PlayerRecord* pitcher, const float* park, double out[4]) {
  // The fatigue rules change the record they are given, so they work on copies and the season's
  // own players stay as they are. The copies are static, so the function must not be entered twice
  // at once.
  static PlayerRecord b, p;
  b = *batter;
  p = *pitcher;
  b.fatigue = -batter->fatigue;
  p.fatigue = -pitcher->fatigue;
  Season_ApplyFatigue(&b);
  TeamGame_ApplyPitcherFatigue(&p);
  PlanChances(&b, &p, park, out);
}

// Running totals for one group of plate appearances, either all of them or one park's. The doubles
// are sums of chances and the longs are counts; PrintSums divides both by pa, so they become
// comparable rates only there.
struct Sums {
  long pa = 0;
  double plan[4] = {}, rested[4] = {}, target[4] = {}, batShare[3] = {}, pitShare[3] = {}, ratesBat[4] = {};
  long planned[KINDS] = {}, booked[KINDS] = {};
  long matrix[KINDS][KINDS] = {};   // drawn plan result x booked
  long contact[KINDS][KINDS] = {};  // contact plan of the batted ball x booked
  long pathBooked[3][KINDS] = {};   // 0 plan followed, 1 own decision (play call), 2 no plan
  long pathContact[3][KINDS] = {};
  std::map<std::string, long> how;  // booked doubles by how they came about
};

// Everything noted about the plate appearance in progress. Watch fills it step by step and ClosePa
// evaluates it and puts a fresh one in its place. In most fields -1 means "not seen yet", which
// lets Watch record only the first occurrence of an event.
struct PaWatch {
  PlayerRecord* batter = nullptr;
  BattingTotals before{};
  int expected = 0;
  int planResult = -1;
  int lastPath = 2;
  int contactResult = -1, air = 0;
  int batted = 0, hitWall = 0, thrown = 0, fieldedAt = -1, destAtField = -1, baseAtThrow = -1, fielder = -1;
  int onBase = 0, receiver = -1, badThrow = 0, errorsBefore = 0, errorsCharged = -1;
  // The fielding team is remembered from the moment of contact, so that ClosePa compares the error
  // count of the same team even if the sides have changed by then.
  const TeamGame* fielding = nullptr;
  float landDist = 0, hang = 0;
  float fieldDist = 0;
  // Seconds after contact: the ball's first touch of the wall, the pickup,
  // the batter-runner's arrival at second and third; at the pickup his
  // time still to run to third.
  float ofAt[3][2] = {}, ofSpeed[3] = {}, batterSpeed = 0, landX = 0, landZ = 0, pickX = 0, pickZ = 0;
  float wallAt = -1, fieldAt = -1, secondAt = -1, thirdAt = -1, toThird = -1;
  double plan[4] = {}, rested[4] = {}, target[4] = {};
  int steps = 0;
  // The situation at the first pitch and the game log from there: how the
  // sacrifice calls, the flies with a runner on third and the grounders
  // with a runner on first came out.
  int situated = 0, startOuts = 0, startBases = 0, logStart = 0, sacrificeCall = 0, buntSwings = 0;
  PlayerRecord* onThird = nullptr;
  std::string trace;  // --trace: the batted ball step by step
};

// Plate appearances by what came of them, for three situations.
enum { SAC_SH, SAC_BUNT_HIT, SAC_BUNT_OUT, SAC_BUNT_DP, SAC_K, SAC_BB, SAC_SWUNG, SAC_OTHER, SAC_KINDS };
// The labels follow the enum above one for one, so both have to be edited together; the same holds
// for kFlyKind below.
const char* const kSacKind[SAC_KINDS] = {"SH", "bunt hit", "bunt out, no SH", "bunt DP", "K", "BB",
                                         "no bunt, in play", "other"};
enum { FLY_SF, FLY_HELD, FLY_DP, FLY_OTHER, FLY_KINDS };
const char* const kFlyKind[FLY_KINDS] = {"SF", "runner held", "runner out (DP)", "other"};
// Filled by CountSituation independently of the Sums tables. The groups overlap: one appearance
// may count under a sacrifice call, a fly and a double play chance at the same time.
struct Situations {
  long sac[SAC_KINDS] = {};
  long sacBuntSwings = 0;
  long fly[FLY_KINDS] = {};
  double flyDist[FLY_KINDS] = {};
  long dpChances = 0, dpGrounders = 0, dpTurned = 0;  // runner on first, fewer than two outs
  long dpAll = 0;
};

// The step watcher is installed without a context pointer, so its state lives in the one global
// instance below. The snap fields keep the plan and the offense's call as they stood before the
// release, for use once the pitch has begun.
struct Probe {
  Sums all;
  Situations sit;
  std::map<int, Sums> byPark;
  std::map<int, float> parkDoubles;
  PaWatch pa;
  int snapPlanActive = 0, snapOffense = 0;
  AtBatPlan snapPlan{};
  int inPitch = 0;
  int list = 0;
  int trace = 0;
  double sacrifice = 0;
};

Probe g_probe;

void TargetRates(const PlayerRecord* b, const float* park, double out[4]) {
  const float* l = b->battingProfile;
  double pa = l[BAT_AB] + l[BAT_BB] + l[BAT_HBP];
  // The profile's at bats, walks and hit batters leave out sacrifices, while the plan's chances
  // are per full plate appearance. Dividing by one minus the sacrifice share adds them back: 588
  // appearances at a share of 0.02 become 600. The share must therefore be set before the first
  // game.
  pa = pa / (1.0 - g_probe.sacrifice);
  for (int i = 0; i < 4; ++i) out[i] = 0;
  // Written as a negated comparison so that a NaN is caught as well as zero. The rates are already
  // cleared, so an empty profile contributes zeros.
  if (!(pa > 0)) return;
  double hf = park[PARK_HITS];
  // The hit factor applies to all four rows, because the plan's extra-base chances are also a
  // share of the park-adjusted hit chance.
  out[0] = l[BAT_H] / pa * hf;
  out[1] = l[BAT_2B] / pa * hf * park[PARK_DOUBLES];
  out[2] = l[BAT_3B] / pa * hf * park[PARK_TRIPLES];
  out[3] = l[BAT_HR] / pa * hf * park[PARK_HOME_RUNS];
}

// ClosePa calls this twice for each counted appearance, once for the overall sums and once for the
// park's, so a new counter added here reaches both reports.
void AddPa(Sums* s, const PaWatch& w, int booked) {
  s->pa++;
  for (int i = 0; i < 4; ++i) s->plan[i] += w.plan[i], s->rested[i] += w.rested[i], s->target[i] += w.target[i];
  int planned = w.planResult >= 0 ? KindOfResult(w.planResult) : KIND_NONE;
  s->planned[planned]++;
  s->booked[booked]++;
  s->matrix[planned][booked]++;
  int contact = w.batted ? KindOfResult(w.contactResult) : KIND_NONE;
  s->contact[contact][booked]++;
  s->pathBooked[w.lastPath][booked]++;
  s->pathContact[w.lastPath][contact]++;
  // Doubles are grouped by a text key built from the observations, and equal keys share a count.
  // An example is "contact 1B nowall air dest@field 2 base@1stthrow 1 deep on 0 to 4". A ball no
  // fielder picked up has fieldDist 0 and so reads as "short" without a dest part.
  if (booked == KIND_2B) {
    std::string h = std::string("contact ") + kKind[contact];
    h += w.hitWall ? " wall" : " nowall";
    h += w.air ? " air" : " ground";
    if (w.destAtField >= 0) h += " dest@field " + std::to_string(w.destAtField);
    if (w.baseAtThrow >= 0) h += " base@1stthrow " + std::to_string(w.baseAtThrow);
    h += w.fieldDist > 280.0f ? " deep" : " short";
    if (w.badThrow) h += " badthrow errors " + std::to_string(w.errorsCharged);
    if (contact == KIND_1B && !w.hitWall) h += " on " + std::to_string(w.onBase) + " to " + std::to_string(w.receiver);
    s->how[h]++;
  }
}

// The game log's events of one kind from `start` on.
int LoggedSince(int start, int kind) {
  // Starting one before `start` makes the first search begin exactly at `start`. The loop goes on
  // only while the index found lies at or beyond the position searched from, so it cannot count an
  // event twice or run in circles.
  int n = 0, at = start - 1, found = 0;
  while (GameLog_FindNext(at + 1, &found, kind) == 0 && found >= at + 1) {
    ++n;
    at = found;
  }
  return n;
}

// Runs for every appearance that reached its first pitch, including those booked as KIND_NONE.
// That matters because sacrifices fall into that kind and would be lost behind the filter in
// ClosePa.
void CountSituation(GameState* g, const PaWatch& w, int booked) {
  Situations& s = g_probe.sit;
  int sh = LoggedSince(w.logStart, EV_SACRIFICE), sf = LoggedSince(w.logStart, EV_SACRIFICE_FLY);
  int dp = LoggedSince(w.logStart, EV_DOUBLE_PLAY);
  // Added before the tests below, so it takes in double plays from any situation.
  s.dpAll += dp;
  int bunted = w.batted && (w.contactResult == PR_BUNT || w.contactResult == PR_SQUEEZE);
  if (w.sacrificeCall) {
    // The branches go from the most specific to the least: a logged sacrifice wins over
    // everything, then the bunt outcomes, then strikeout and walk, and last a ball put in play
    // without a bunt. Each appearance lands in exactly one kind.
    int k = SAC_OTHER;
    if (sh > 0) k = SAC_SH;
    else if (bunted && booked >= KIND_1B && booked <= KIND_HR) k = SAC_BUNT_HIT;
    else if (bunted && dp > 0) k = SAC_BUNT_DP;
    else if (bunted) k = SAC_BUNT_OUT;
    else if (booked == KIND_K) k = SAC_K;
    else if (booked == KIND_BB) k = SAC_BB;
    else if (w.batted) k = SAC_SWUNG;
    s.sac[k]++;
    s.sacBuntSwings += w.buntSwings;
  }
  // Bit 4 of startBases is the runner on third at the first pitch. A sacrifice fly gives no at bat
  // and so is not booked as KIND_OUT, which is why the logged event is accepted as well.
  if ((w.startBases & 4) && w.startOuts < 2 && w.batted && !bunted && w.air && (booked == KIND_OUT || sf > 0)) {
    // The runner counts as held only if the player on third now is the one who stood there at the
    // first pitch; anything the three tests miss stays in "other".
    int k = FLY_OTHER;
    if (sf > 0) k = FLY_SF;
    else if (dp > 0) k = FLY_DP;
    else if (g->runnerOn3 != nullptr && g->runnerOn3 == w.onThird) k = FLY_HELD;
    s.fly[k]++;
    s.flyDist[k] += w.landDist;
  }
  // Chances, grounders and double plays are counted once per appearance at most, unlike dpAll,
  // which adds up the events themselves.
  if ((w.startBases & 1) && w.startOuts < 2) {
    s.dpChances++;
    if (w.batted && !bunted && !w.air) s.dpGrounders++;
    if (dp > 0) s.dpTurned++;
  }
}

// Each game is two team games, hence the division by twice the count. The argument must be at
// least 1, which main ensures; the percentages guard against empty groups themselves.
void PrintSituations(long games) {
  const Situations& s = g_probe.sit;
  long calls = 0;
  for (long n : s.sac) calls += n;
  std::printf("== situations over %ld games (%ld team games)\n", games, 2 * games);
  std::printf("plate appearances with a sacrifice call: %ld (%.3f a team game), bunt swings %ld\n", calls,
              calls / (2.0 * games), s.sacBuntSwings);
  for (int k = 0; k < SAC_KINDS; ++k)
    std::printf("  %-18s %6ld  %5.1f%%\n", kSacKind[k], s.sac[k], calls > 0 ? 100.0 * s.sac[k] / calls : 0.0);
  long flies = 0;
  for (long n : s.fly) flies += n;
  std::printf("fly outs with a runner on third and fewer than two outs: %ld\n", flies);
  for (int k = 0; k < FLY_KINDS; ++k)
    std::printf("  %-18s %6ld  %5.1f%%  mean landing %.0f ft\n", kFlyKind[k], s.fly[k],
                flies > 0 ? 100.0 * s.fly[k] / flies : 0.0, s.fly[k] > 0 ? s.flyDist[k] / s.fly[k] : 0.0);
  std::printf("runner on first, fewer than two outs: %ld appearances, %ld grounders, %ld double plays (%.1f%% of "
              "grounders); double plays in all %ld (%.3f a team game)\n",
              s.dpChances, s.dpGrounders, s.dpTurned, s.dpGrounders > 0 ? 100.0 * s.dpTurned / s.dpGrounders : 0.0,
              s.dpAll, s.dpAll / (2.0 * games));
}

void ClosePa(GameState* g) {
  PaWatch& w = g_probe.pa;
  // No batter means no open appearance. That makes the call harmless before the first batter and
  // after an appearance that has already been closed.
  if (w.batter == nullptr) return;
  BattingTotals after = GameLine(w.batter);
  BattingTotals d{};
  // The scorer's result is read as the change in the batter's game line since the appearance
  // began, so it does not depend on what the plan or the ball intended.
  for (int i = 0; i < BATTING_TOTALS; ++i) d.v[i] = after.v[i] - w.before.v[i];
  int booked = KindOfLine(d);
  if (w.fielding != nullptr) w.errorsCharged = w.fielding->lineErrors - w.errorsBefore;
  if (w.situated) CountSituation(g, w, booked);
  // The tables take only appearances whose chances were computed and which the scorer booked as
  // something. Sacrifices, for example, are left out here.
  if (w.expected && booked != KIND_NONE) {
    AddPa(&g_probe.all, w, booked);
    AddPa(&g_probe.byPark[g->park.stadiumIndex], w, booked);
    g_probe.parkDoubles[g->park.stadiumIndex] = g->park.doublesFactor;
    if (g_probe.list && w.batted)
      std::printf("PA plan %s contact %d air %d -> %s wall %d fielder %d dist %.0f land %.0f hang %.2f dest@field %d "
                  "base@throw %d on %d to %d park %d bad %d t wall %.2f field %.2f 2nd %.2f 3rd %.2f to3rd %.2f\n",
                  w.planResult >= 0 ? kKind[KindOfResult(w.planResult)] : "-", w.contactResult, w.air,
                  kKind[booked], w.hitWall, w.fielder, w.fieldDist, w.landDist, w.hang, w.destAtField, w.baseAtThrow,
                  w.onBase, w.receiver, g->park.stadiumIndex, w.badThrow, w.wallAt, w.fieldAt, w.secondAt, w.thirdAt,
                  w.toThird);
    if (g_probe.list && w.batted)
      std::printf("GEO drift %.2f %.2f land %.1f %.1f pick %.1f %.1f bat %.2f of %.1f %.1f %.2f %.1f %.1f %.2f %.1f "
                  "%.1f %.2f\n",
                  g_Park.driftX, g_Park.driftZ, w.landX, w.landZ, w.pickX, w.pickZ, w.batterSpeed, w.ofAt[0][0],
                  w.ofAt[0][1], w.ofSpeed[0], w.ofAt[1][0], w.ofAt[1][1], w.ofSpeed[1], w.ofAt[2][0], w.ofAt[2][1],
                  w.ofSpeed[2]);
    int contact = w.batted ? KindOfResult(w.contactResult) : KIND_NONE;
    // Picks the balls that did better than their contact plan: a planned single that touched the
    // wall and became a double or triple, or a planned out that became any hit. Only these have
    // their trace printed.
    int hitOverPlan = (contact == KIND_1B && booked >= KIND_2B && booked <= KIND_3B && w.hitWall) ||
                      (contact == KIND_OUT && booked >= KIND_1B && booked <= KIND_HR);
    if (g_probe.trace && w.batted && hitOverPlan)
      std::printf("TRACE contact %d air %d booked %s\n%s", w.contactResult, w.air, kKind[booked], w.trace.c_str());
  }
  // The reset clears the batter too, so a second call does nothing until Watch opens the next
  // appearance.
  w = PaWatch{};
}

// Called by the simulation as it steps. The cast only serves helpers that take a non-const
// pointer; this function observes and writes to the probe's own state.
void Watch(const GameState* cg, int, void*) {
  GameState* g = const_cast<GameState*>(cg);
  Probe& p = g_probe;
  PaWatch& w = p.pa;
  int entered = g->stateChanged == 1;
  if (entered && g->playState == PS_PRE_AT_BAT) {
    // The previous appearance must be closed first, because closing wipes the watch. The new
    // batter and his starting line are stored only afterwards.
    ClosePa(g);
    w.batter = Game_GetCurrentBatter(g);
    w.before = GameLine(w.batter);
  }
  // The plan as it stands before the pitch is released.
  if (g->playState == PS_PRE_PITCH && g->nextPlayState != PS_PITCH) {
    // Overwritten on each step until the pitch is next, so what remains is the last state before
    // the release.
    p.snapPlan = g_AtBatPlan;
    p.snapPlanActive = PB_PlanActive();
    p.snapOffense = Manager_GetOffensePlay();
    // The mark stays for the whole appearance, even if the call is taken off for a later pitch.
    if (p.snapOffense == 1) w.sacrificeCall = 1;
    // Taken once per appearance. The bases are a bit mask with 1 for first, 2 for second and 4 for
    // third, so runners at the corners give 5.
    if (!w.situated && w.batter != nullptr) {
      w.situated = 1;
      w.startOuts = g->outs;
      w.startBases = (g->runnerOn1 != nullptr ? 1 : 0) | (g->runnerOn2 != nullptr ? 2 : 0) |
                     (g->runnerOn3 != nullptr ? 4 : 0);
      w.onThird = g->runnerOn3;
      // Keeps the log's position, so that LoggedSince later counts only events from this
      // appearance on.
      GameLog_GetCount(&w.logStart);
    }
    // The chances are computed once per appearance, before its first watched pitch, so a long
    // count does not weigh more than a short one.
    if (!w.expected && w.batter != nullptr && g_PitchModel.batter != nullptr) {
      float park[PARK_FACTORS];
      PB_GameParkFactors(g, park);
      PlanChances(g_PitchModel.batter, g_PitchModel.pitcher, park, w.plan);
      RestedChances(g_PitchModel.batter, g_PitchModel.pitcher, park, w.rested);
      TargetRates(g_PitchModel.batter, park, w.target);
      w.expected = 1;
    }
  }
  if (entered && g->playState == PS_PITCH) {
    // A pickoff enters the same play state but is no pitch; it must not wipe the batted ball or
    // the plan noted so far.
    p.inPitch = g_Flow.pitchResult != PR_PICKOFF;
    if (p.inPitch) {
      // Only the plate appearance's last batted ball counts (not a foul before it).
      w.batted = 0;
      w.contactResult = -1;
      int code = PB_GetLocationCode();
      int waste = code == 0 || code == 1;
      // Offense plays 0 and 14 count as following the plan, any other as the batter's own
      // decision. For location codes 0 and 1 the plan is not taken as followed at all: the path
      // becomes 2, and planResult keeps the value of an earlier pitch, if there was one.
      int followed = p.snapOffense == 0 || p.snapOffense == 14;
      if (p.snapPlanActive && !waste) w.planResult = p.snapPlan.result;
      w.lastPath = p.snapPlanActive && !waste ? (followed ? 0 : 1) : 2;
    }
  }
  // The pitch is over once its state is left, but a batted ball is still followed by the code
  // below until the appearance closes.
  if (entered && g->prevPlayState == PS_PITCH) p.inPitch = 0;
  if (!p.inPitch && !w.batted) return;
  // Runs on the first step that shows a batted ball. Launch, positions and runners have to be read
  // now, since the play changes them from here on.
  if (!w.batted && g_Ball.battedBall == 1 && p.inPitch) {
    w.batted = 1;
    PB_GetContactPlan(nullptr, &w.contactResult, &w.air);
    if (w.contactResult == PR_BUNT || w.contactResult == PR_SQUEEZE) w.buntSwings++;
    w.hitWall = 0;
    float lx = 0, lz = 0;
    Target_GetLaunch(&w.hang, &lx, &lz);
    w.landX = lx;
    w.landZ = lz;
    // Slots 6 to 8 are the three outfielders and slot 9 is the batter. Their starting points and
    // speeds go into the GEO line.
    for (int o = 0; o < 3; ++o) {
      w.ofAt[o][0] = Actor_GetPos(6 + o)->x;
      w.ofAt[o][1] = Actor_GetPos(6 + o)->z;
      w.ofSpeed[o] = Actor_GetRunSpeed(6 + o);
    }
    w.batterSpeed = Actor_GetRunSpeed(9);
    // Distance on the ground from the origin of the field: a ball landing at x = 150, z = 300 is
    // about 335 away.
    w.landDist = std::sqrt(lx * lx + lz * lz);
    w.onBase = 0;
    // Slot 0 is the batter-runner and is skipped. The mask has the same layout as startBases but
    // shows the bases at contact, which can differ after a steal.
    for (int s = 1; s < RUNNER_SLOTS; ++s)
      if (g_Runners[s].active && g_Runners[s].startBase >= 1 && g_Runners[s].startBase <= 3)
        w.onBase |= 1 << (g_Runners[s].startBase - 1);
    // An earlier foul in the same appearance may have left values here, so they are cleared for
    // the new ball.
    w.receiver = -1;
    w.badThrow = 0;
    w.fielding = g->fieldingTeam;
    w.errorsBefore = g->fieldingTeam != nullptr ? g->fieldingTeam->lineErrors : 0;
    w.fieldedAt = -1;
    w.baseAtThrow = -1;
    w.destAtField = -1;
    w.steps = 0;
    w.trace.clear();
    if (p.trace) {
      char line[256];
      float heading = 0;
      PB_GetContactPlan(&heading, nullptr, nullptr);
      std::snprintf(line, sizeof line, "  spray %.1f launch heading %.1f speed %.1f hang %.2f land %.0f %.0f curve %.1f end %.1f\n",
                    heading, g_Launch.heading, g_Launch.speed, g_Launch.hangTime, lx, lz, g_Ball.curveHeading,
                    g_Ball.curveEndHeading);
      w.trace += line;
      for (int f = 0; f < 9; ++f) {
        const Vec3* fp = Actor_GetPos(f);
        std::snprintf(line, sizeof line, "  f%d at %.0f %.0f speed %.1f\n", f, fp ? fp->x : 0.0f, fp ? fp->z : 0.0f,
                      Actor_GetRunSpeed(f));
        w.trace += line;
      }
    }
  }
  // While tracing, every third step is written, up to 400 steps, which gives at most 134 lines a
  // ball. The counter goes up inside the condition, so it has to stay behind the tests that decide
  // whether a step counts, and the line prints steps - 1.
  if (p.trace && w.batted && g_Ball.battedBall == 1 && w.steps < 400 && (w.steps++ % 3) == 0) {
    char line[320];
    int c = Fielder_GetBallCarrier();
    // The carrier index can be negative; position then prints as 0 and the task as -1.
    const Vec3* cp = c >= 0 ? Actor_GetPos(c) : nullptr;
    FielderAssignment a = Fielder_GetAssignment(c);
    const Vec3& b = g_Ball.position;
    const Vec3& v = g_Ball.velocity;
    std::snprintf(line, sizeof line,
                  "  s%3d ball %.0f %.1f %.0f v %.0f %.0f %.0f gr %d roll %d wall %d hold %d ph %d res %d | c %d at %.0f "
                  "%.0f task %d asg %d %.0f %.0f\n",
                  w.steps - 1, b.x, b.y, b.z, v.x, v.y, v.z, g_Ball.touchedGround, g_Ball.rolling, g_Ball.hitWall,
                  g_Ball.holder, g_Ball.phase, Fielder_GetPlayResult(), c, cp ? cp->x : 0.0f, cp ? cp->z : 0.0f,
                  c >= 0 ? Actor_GetTask(c) : -1, a.kind, a.x, a.z);
    w.trace += line;
  }
  if (w.batted && g_Ball.battedBall == 1) {
    // All times are measured from contact. Each is stored only while it is still below zero, so it
    // keeps the first step on which the event was visible.
    float since = g_Clock.gameTime - g_Ball.contactTime;
    if (g_Ball.hitWall && w.wallAt < 0) w.wallAt = since;
    if (g_Runners[0].base >= 2 && w.secondAt < 0) w.secondAt = since;
    if (g_Runners[0].base >= 3 && w.thirdAt < 0) w.thirdAt = since;
    // Holders 0 to 8 are the nine fielders. The batter-runner's remaining time to third is asked
    // for at this very step, because it shows whether he could have beaten a throw from the
    // pickup.
    if (g_Ball.holder >= 0 && g_Ball.holder <= 8 && w.fieldAt < 0) {
      w.fieldAt = since;
      w.toThird = Runner_TimeToBase(0, 3, 0, 0);
      w.pickX = g_Ball.position.x;
      w.pickZ = g_Ball.position.z;
    }
    if (g_Ball.hitWall) w.hitWall = 1;
    if (g_Ball.badThrow) w.badThrow = 1;
    // fieldedAt is a flag here, not a time; the time is in fieldAt. The base the batter-runner is
    // heading for is noted at the pickup, before a throw can change his mind.
    if (w.fieldedAt < 0 && g_Ball.holder >= 0 && g_Ball.holder <= 8) {
      w.fieldedAt = 1;
      w.fielder = g_Ball.holder;
      w.fieldDist = std::sqrt(g_Ball.position.x * g_Ball.position.x + g_Ball.position.z * g_Ball.position.z);
      w.destAtField = g_Runners[0].destBase;
    }
    // Only the first throw after the pickup is noted. The test follows the pickup block, so a ball
    // picked up and thrown within one step is still caught.
    if (w.baseAtThrow < 0 && g_Ball.thrown && w.fieldedAt > 0) {
      w.baseAtThrow = g_Runners[0].base;
      w.receiver = Fielder_GetThrowReceiver();
    }
  }
}

void PrintKinds(const char* title, const long m[KINDS][KINDS]) {
  std::printf("%s (rows) x booked (cols)\n      ", title);
  for (int j = 0; j < KINDS; ++j) std::printf("%7s", kKind[j]);
  std::printf("\n");
  for (int i = 0; i < KINDS; ++i) {
    std::printf("%-6s", kKind[i]);
    for (int j = 0; j < KINDS; ++j) std::printf("%7ld", m[i][j]);
    std::printf("\n");
  }
}

void PrintSums(const char* name, const Sums& s, int full) {
  // An empty group divides by 1 instead of 0 and prints zeros.
  double pa = s.pa > 0 ? (double)s.pa : 1.0;
  std::printf("== %s: %ld PA\n", name, s.pa);
  const char* rows[4] = {"H", "2B", "3B", "HR"};
  // The H row has no single kind, hence the -1; it is the sum of the four hit kinds and takes the
  // branch for i == 0, so the -1 is never used as an index.
  const int kinds[4] = {-1, KIND_2B, KIND_3B, KIND_HR};
  std::printf("per PA   target   rested   planExp  planned  contact  booked\n");
  for (int i = 0; i < 4; ++i) {
    // The contact total is the sum of a matrix row over every booked result. If 30 balls had a
    // double as their contact plan and 24 were booked as doubles, contact counts 30, while booked
    // counts all doubles, whatever their contact plan.
    long planned = 0, booked = 0, contact = 0;
    if (i == 0) {
      for (int k = KIND_1B; k <= KIND_HR; ++k) {
        planned += s.planned[k];
        booked += s.booked[k];
        for (int b = 0; b < KINDS; ++b) contact += s.contact[k][b];
      }
    } else {
      planned = s.planned[kinds[i]];
      booked = s.booked[kinds[i]];
      for (int b = 0; b < KINDS; ++b) contact += s.contact[kinds[i]][b];
    }
    // The first three columns are average chances and the last three are observed counts per
    // appearance. Reading from left to right shows at which stage a rate drifts from its target.
    std::printf("%-6s %8.5f %8.5f %8.5f %8.5f %8.5f %8.5f\n", rows[i], s.target[i] / pa, s.rested[i] / pa,
                s.plan[i] / pa, planned / pa,
                contact / pa, booked / pa);
  }
  if (!full) return;
  PrintKinds("drawn plan", s.matrix);
  PrintKinds("contact plan", s.contact);
  const char* paths[3] = {"plan followed", "own (play call)", "no plan"};
  for (int q = 0; q < 3; ++q) {
    std::printf("path %-16s booked:", paths[q]);
    for (int j = 0; j < KINDS; ++j) std::printf(" %s %ld", kKind[j], s.pathBooked[q][j]);
    std::printf(" | contact:");
    for (int j = 0; j < KINDS; ++j) std::printf(" %s %ld", kKind[j], s.pathContact[q][j]);
    std::printf("\n");
  }
  std::printf("booked doubles by how:\n");
  for (const auto& h : s.how) std::printf("  %5ld  %s\n", h.second, h.first.c_str());
}

// Tells the season run to stop once the day it is given reaches the limit. The context is the
// address of main's `days`, which has to stay alive during the run.
int StopAt(int day, void* ctx) { return day >= *static_cast<int*>(ctx) ? 1 : 0; }

}  // namespace

// The defaults in this text are typed by hand and have to match the initial values in main.
void PrintUsage() {
  std::printf(
      "usage: vrnl-hit-probe [--data DIR] [--roster FOLDER] [--seed N] [--games N] [--season-days N] [--list]\n"
      "                      [--trace] [--bare] [--no-wind]\n\n"
      "  --data DIR         the data folder (default the current one); run it on a copy\n"
      "  --roster FOLDER    the roster set under it (default Stats/Rom/Demo)\n"
      "  --seed N           the seed, from 1 (default 7)\n"
      "  --games N          exhibitions, 1 to 100000 (default 100)\n"
      "  --season-days N    the first N days of the roster set's season instead\n"
      "  --list             a line for each plate appearance with a batted ball\n"
      "  --trace            and, step by step, each batted ball booked beyond its plan\n"
      "  --bare             games set up as the at-bat harness sets them up\n"
      "  --no-wind          no wind\n");
}

int main(int argc, char** argv) {
  const char* data = nullptr;
  const char* roster = "Stats/Rom/Demo";
  long seed = 7;
  int games = 100, days = 0, bare = 0, noWind = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : "";
    long v = 0;
    // The three numeric options are parsed here once, before the chain below assigns them. The
    // upper bound fits an int, so the casts lose nothing, and a missing value is passed as null
    // and reported as not a number.
    int counted = a == "--seed" || a == "--games" || a == "--season-days";
    if (counted && !OptionNumber_Parse(i + 1 < argc ? argv[i + 1] : nullptr, 0, 2147483646L, &v)) {
      std::fprintf(stderr, "vrnl-hit-probe: %s needs a whole number\n", a.c_str());
      return 2;
    }
    if (a == "--help" || a == "-h") {
      PrintUsage();
      return 0;
    }
    // --data or --roster as the last argument, without a value, fails its test and ends up at the
    // "unknown option" message.
    if (a == "--data" && i + 1 < argc) data = argv[++i];
    else if (a == "--roster" && i + 1 < argc) roster = argv[++i];
    else if (a == "--seed") seed = v, ++i;
    else if (a == "--games") games = static_cast<int>(v), ++i;
    else if (a == "--season-days") days = static_cast<int>(v), ++i;
    else if (a == "--list") g_probe.list = 1;
    else if (a == "--trace") g_probe.list = 1, g_probe.trace = 1;  // steps of the balls that beat their plan
    else if (a == "--bare") bare = 1;  // set up as the at-bat harness does
    else if (a == "--no-wind") noWind = 1;
    else {
      std::fprintf(stderr, "vrnl-hit-probe: unknown option '%s' %s\n", a.c_str(), next);
      return 2;
    }
  }
  if (games < 1 || games > 100000 || seed < 1 || days < 0) {
    std::fprintf(stderr, "vrnl-hit-probe: --games 1..100000, --seed from 1, --season-days from 0\n");
    return 2;
  }
  Drivers_Select(1);
  // The folder is entered before anything is loaded, so a relative roster path is looked up
  // beneath it.
  if (data != nullptr && !Path_SetCurrentDir(data)) {
    std::fprintf(stderr, "vrnl-hit-probe: --data '%s': cannot enter that folder\n", data);
    return 2;
  }
  // Set ahead of the first game because TargetRates divides by one minus this share.
  g_probe.sacrifice =
      kRosterKitLeagueRates[KIT_RATE_SACRIFICE_HIT] + kRosterKitLeagueRates[KIT_RATE_SACRIFICE_FLY];
  Math_InitTrigTables();
  static Season season;
  if (!Season_LoadSlot(&season, roster) || season.numTeams < 2 || !Sim_CheckGameFiles() ||
      Game_AllocRecord() != CAPI_RESULT_OK) {
    std::fprintf(stderr, "vrnl-hit-probe: cannot load the roster set or the game files\n");
    return 1;
  }
  Random_SetSeed(RANDOM_GAME, (int32_t)seed);
  // The remainder plus one keeps the sound seed between 1 and 2147483646: seed 7 gives 8, and
  // 2147483646 wraps around to 1.
  Random_SetSeed(RANDOM_SOUND, (int32_t)(seed % 2147483646L) + 1);
  Sim_SetStepWatcher(Watch, nullptr);
  SimTotals totals{};
  long played = games;
  if (days > 0) {
    // The season run reports how many games it played, and that count replaces the requested one
    // in the per-game averages.
    played = Season_QuickSimAll(&season, StopAt, &days);
  } else {
    for (int n = 0; n < games; ++n) {
      int h = 0, v = 0;
      Sim_ExhibitionPairing(seed, n, season.numTeams, &h, &v);
      if (bare) {
        // Pairs neighbours in turn: game 0 is teams 1 and 0, game 1 teams 3 and 2, wrapping at the
        // number of teams. With at least two teams the two indexes always differ.
        int teams[2] = {(2 * n + 1) % season.numTeams, (2 * n) % season.numTeams};
        if (!Season_SetupGame(g_Game, &season, teams, GAME_KIND_EXHIBITION)) return 1;
      } else if (!Sim_SetupExhibition(&season, h, v)) {
        return 1;
      }
      // Comes after the setup, which would otherwise be free to set the option again.
      if (noWind) g_Game->windOption = 0;
      if (n == 0) {
        GameState* g = g_Game;
        std::printf("options: wind %d errors %d pace %d onePitch %d zone %d injuries %d; control", g->windOption,
                    g->errorsOn, g->gamePace, g->onePitchMode, g->zoneVariationOn, g->injuriesOn);
        for (int side = 0; side < 2; ++side)
          for (int c = 0; c < 10; ++c) std::printf(" %d", g->teams[side].controlSettings[c]);
        std::printf("\n");
      }
      SimGameReport report{};
      Sim_RunGame(0, &report);
      // The last batter has no following appearance to close him, so it is done here. It must
      // happen before Sim_EndGame, while the game's state and batting lines still stand.
      ClosePa(g_Game);
      SimTotals_AddGame(&totals, g_Game);
      Sim_EndGame(0);
    }
  }
  Sim_SetStepWatcher(nullptr, nullptr);
  // The totals are gathered only in the exhibition loop, so a season run has nothing to compare.
  if (days == 0) {
    const double sac[2] = {kRosterKitLeagueRates[KIT_RATE_SACRIFICE_HIT],
                           kRosterKitLeagueRates[KIT_RATE_SACRIFICE_FLY]};
    SimTargets targets{};
    SimCompare_AddPlayers(&targets, &season, SIM_TOTALS_COUNTED_YEAR, sac, RosterKit_FieldingPercentage);
    SimCompare_Print(&targets, &totals, stdout);
  }
  PrintSituations(played > 0 ? played : 1);
  PrintSums("all games", g_probe.all, 1);
  // Parks come out in ascending stadium index, the order of the map, and without the matrices that
  // the overall report prints.
  for (const auto& park : g_probe.byPark) {
    char name[64];
    std::snprintf(name, sizeof name, "park %d (doubles factor %.2f)", park.first, g_probe.parkDoubles[park.first]);
    PrintSums(name, park.second, 0);
  }
  return 0;
}
