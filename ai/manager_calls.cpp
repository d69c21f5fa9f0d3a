// The offensive play calls before each pitch: steals (second, third, home,
// the double steal), the hit and run, the squeeze and the sacrifice bunt,
// each judged on a scratch copy of the game record by the batting side's
// win probability.
#include <algorithm>
#include <cstring>

#include "ai/manager_internal.h"
#include "core/game_copy.h"
#include "core/pitch_bat.h"
#include "platform/debug.h"

namespace {

// A scratch copy that evaluations change and evaluate again.
struct Trial {
  // The source is never written through this struct, so the copy can be restored from it between
  // outcomes.
  const GameState* source;
  GameState* copy;
};

int Trial_Begin(Trial* t, const GameState* g) {
  t->source = g;
  t->copy = Game_NewScratchCopy(g);
  // When this fails the callers decline the play and skip Trial_End.
  return t->copy != nullptr;
}

void Trial_Reset(Trial* t) { Game_CopyRecord(t->copy, t->source); }

void Trial_End(Trial* t) {
  Game_FreeScratchCopy(t->copy);
  t->copy = nullptr;
}

int Count_Is(const GameState* g, int balls, int strikes) { return g->balls == balls && g->strikes == strikes; }

// Decides whether a worthwhile steal waits for a later pitch. With draws between 0 and 1 the
// runner goes about 35% of the time, or 55% for second and 50% for other bases on counts 0-0, 0-1
// and 1-2. Simulated and one-pitch games never wait.
int Steal_HoldRoll(const GameState* g, int base) {
  if (Mgr_SimOrOnePitch(g)) return 0;
  float q = 0.35f;
  if (Count_Is(g, 0, 0) || Count_Is(g, 0, 1) || Count_Is(g, 1, 2)) q = base == 2 ? 0.55f : 0.5f;
  return Mgr_Draw() >= q;
}

// The break-even test of a steal of base 2, 3 or 4 (home). With
// secondEmpty the runner on second is left out, as when he goes too.
int Steal_Consider(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher, int base, int secondEmpty) {
  // Affects only a steal of second; a steal of third still needs the real runner there.
  PlayerRecord* on2 = secondEmpty ? nullptr : g->runnerOn2;
  PlayerRecord* runner = nullptr;
  if (base == 2 && g->runnerOn1 != nullptr && on2 == nullptr) runner = g->runnerOn1;
  if (base == 3 && g->runnerOn2 != nullptr && g->runnerOn3 == nullptr) runner = g->runnerOn2;
  if (base == 4 && g->runnerOn3 != nullptr) runner = g->runnerOn3;
  if (runner == nullptr) return 0;

  Trial t;
  if (!Trial_Begin(&t, g)) return 0;
  GameState* c = t.copy;
  if (secondEmpty) c->runnerOn2 = c->respPitcher2 = nullptr;
  // The baseline: the batting side's chance if nobody runs.
  float w0 = Manager_WinProbability(c, batter, pitcher);
  int bat = Mgr_BatSide(c);
  auto clear = [c](int b) {
    if (b == 1) c->runnerOn1 = c->respPitcher1 = nullptr;
    if (b == 2) c->runnerOn2 = c->respPitcher2 = nullptr;
    if (b == 3) c->runnerOn3 = c->respPitcher3 = nullptr;
  };
  // Success.
  if (base == 2) {
    c->runnerOn2 = c->runnerOn1;
    c->respPitcher2 = c->respPitcher1;
  } else if (base == 3) {
    c->runnerOn3 = c->runnerOn2;
    c->respPitcher3 = c->respPitcher2;
  } else {
    c->runs[bat] += 1;
  }
  // The runner's old base is emptied only after he has been copied forward or scored.
  clear(base - 1);
  float w1 = Manager_WinProbability(c, batter, pitcher);
  // Failure: the runner is out instead.
  Trial_Reset(&t);
  // The reset brought the man on second back, so he must be removed again for a fair comparison
  // with the baseline.
  if (secondEmpty) c->runnerOn2 = c->respPitcher2 = nullptr;
  clear(base - 1);
  c->outs += 1;
  float w2 = Manager_WinProbability(c, batter, pitcher);
  if (g->outs == 2) {
    // The out ends the half inning: the batter leads off the next one.
    c->inning += 1;
    c->outs = 0;
    clear(1);
    clear(2);
    clear(3);
    float wa = Manager_WinProbability(c, batter, pitcher);
    float wb = Manager_WinProbability(c, Mgr_Upcoming(Mgr_Batting(c), 1), pitcher);
    // Charges the failure when this batter leading off is worse than the next one doing so: 0.48
    // against 0.50 lowers w2 by 0.02. The opposite case earns no credit.
    if (wa < wb) w2 += wa - wb;
  }
  Trial_End(&t);

  float p = Manager_StealSuccessRate(g, batter, pitcher, base);
  if (base == 2 || base == 3) {
    if (runner->playedFlag == PLAYED_PINCH_RUNNER) p += 0.05f;
    // A further speed adjustment beyond the one in Manager_StealSuccessRate. A speed of 7 adds
    // 0.04 for second and 0.03 for third.
    p += base == 2 ? (runner->runSpeed - 5.0f) * 0.02f : (runner->runSpeed - 6.0f) * 0.03f;
  }
  // Pushes poor chances further down: 0.48 becomes 0.38.
  if (p < 0.5f) p -= 0.1f;
  // A steal that gains nothing when it works is never worth its risk.
  if (!(w1 - w2 > 0.0f)) return 0;
  // The ratio is the success chance at which going and staying are equal. With w0 0.50, w1 0.55
  // and w2 0.42 it is 0.08 / 0.13, about 0.62. A chance of 0.66 with a draw of 0.5 counts as 0.635
  // and passes, but 0.63 counts as 0.605 and fails.
  if (!((w0 - w2) / (w1 - w2) < p - 0.05f * Mgr_Draw())) return 0;
  // The steal codes follow base order, so base 4 gives 2 + 4 - 2 = 4, the steal of home.
  return Steal_HoldRoll(g, base) ? PLAY_HELD : PLAY_STEAL_SECOND + base - 2;
}

// The batter's contact against this pitcher: the league strikeout rate over
// the log5 strikeout chance of the matchup (1 for league-average players);
// 0 when either player has no at-bats to rate him by.
float HitAndRun_Contact(const PlayerRecord* batter, const PlayerRecord* pitcher) {
  const float league = 0.1883f;
  if (!(batter->battingProfile[BAT_AB] > 0.0f) || !(pitcher->pitchingProfile[BAT_AB] > 0.0f)) return 0.0f;
  float k = PB_Log5(Mgr_StrikeoutRate(batter->battingProfile), Mgr_StrikeoutRate(pitcher->pitchingProfile), league);
  // The floor on k avoids dividing by zero and the cap stops extreme matchups from dominating. A
  // strikeout chance of 0.15 gives about 1.26.
  return std::min(3.0f, league / std::max(k, 0.01f));
}

}  // namespace

float Manager_StealSuccessRate(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher, int base) {
  if (g == nullptr) return 0.0f;
  float p;
  // Each base has its own starting chance and speed slope. For second, a speed of 7 gives 0.52 +
  // 3.5 * 0.062 = 0.737, before the pitcher, catcher and batter terms.
  if (base == 2 && g->runnerOn1 != nullptr) p = 0.52f + (g->runnerOn1->runSpeed - 3.5f) * 0.062f;
  else if (base == 3 && g->runnerOn2 != nullptr) p = 0.48f + (g->runnerOn2->runSpeed - 3.5f) * 0.052f;
  else if (base == 4 && g->runnerOn3 != nullptr) p = 0.15f + (g->runnerOn3->runSpeed - 3.5f) * 0.032f;
  else return 0.0f;
  if (pitcher != nullptr) p -= (pitcher->holdRunners - 5.3f) * 0.021f;
  // Only the first catcher entry in the fielding line-up counts; if there is none, no arm
  // adjustment is made.
  for (const LineupEntry& e : Mgr_Fielding(g)->lineup) {
    if (e.position != POS_C) continue;
    if (e.player != nullptr) p -= (e.player->armStrength - 5.0f) * 0.032f;
    break;
  }
  if (batter != nullptr) {
    int pitcherRight = pitcher == nullptr || pitcher->throws == 1;
    // A batter with bats 2 earns the bonus only against a pitcher with throws 1, and a missing
    // pitcher is taken as such.
    if (batter->bats == 0 || (batter->bats == 2 && pitcherRight)) p += 0.015f;
  }
  return p;
}

int Manager_ConsiderStealSecond(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  return g != nullptr ? Steal_Consider(g, batter, pitcher, 2, 0) : 0;
}

int Manager_ConsiderStealThird(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  return g != nullptr ? Steal_Consider(g, batter, pitcher, 3, 0) : 0;
}

int Manager_ConsiderStealHome(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  return g != nullptr ? Steal_Consider(g, batter, pitcher, 4, 0) : 0;
}

int Manager_ChooseSteal(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  if (g == nullptr) return 0;
  int bat = Mgr_BatSide(g);
  // No steals in a game more than three runs apart, nor when two or more behind from the last
  // scheduled inning on.
  if (Mgr_ScoreDiff(g) > 3 || (g->inning >= Mgr_Scheduled(g) && Mgr_Lead(g, bat) <= -2)) return 0;
  int s2 = Manager_ConsiderStealSecond(g, batter, pitcher);
  int s3 = Manager_ConsiderStealThird(g, batter, pitcher);
  int sh = Manager_ConsiderStealHome(g, batter, pitcher);
  if (s3 != 0 && g->runnerOn1 != nullptr) {
    // The plain test for second failed because that base is occupied, so it is repeated as if the
    // man there had already gone.
    if (Steal_Consider(g, batter, pitcher, 2, 1) != 0) {
      Debug_Print("\n(%d-%d) Double steal! ", g->balls, g->strikes);
      return PLAY_DOUBLE_STEAL;
    }
    s2 = 0;
  }
  // A call to go now beats a held one, whatever the base; among those, home comes first.
  for (int call : {sh, s2, s3}) {
    if (call != 0 && call != PLAY_HELD) return call;
  }
  return sh == PLAY_HELD || s2 == PLAY_HELD || s3 == PLAY_HELD ? PLAY_HELD : 0;
}

int Manager_ConsiderHitAndRun(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  if (g == nullptr || batter == nullptr || pitcher == nullptr) return 0;
  int first = g->runnerOn1 != nullptr, second = g->runnerOn2 != nullptr, third = g->runnerOn3 != nullptr;
  if (!first || third || g->outs >= 2 || batter->position == POS_P) return 0;
  int lead = Mgr_Lead(g, Mgr_BatSide(g));
  // From the last scheduled inning on, the side may trail by at most one run.
  if (!(g->inning < Mgr_Scheduled(g) || lead >= -1)) return 0;
  float c = HitAndRun_Contact(batter, pitcher);
  // Wants a batter who makes contact but has little power against this pitcher's hand.
  if (!(c > 1.1f) || !(Mgr_SlugVs(batter, pitcher) < 0.336f)) return 0;
  // The terms add up to a chance that may pass 1 or fall below 0. With contact 1.2, a tied score,
  // nobody out and a 1-1 count it is 0.9 + 0.2 - 0.4 = 0.7; a man on second cuts that to 0.1.
  float p = 0.5f * c + 0.3f;
  if (Mgr_ScoreDiff(g) > 2) p -= 0.4f;
  if (lead <= 0) p += 0.2f;
  if (Count_Is(g, 0, 0) || Count_Is(g, 2, 1)) p += 0.2f;
  else if (Count_Is(g, 1, 0) || Count_Is(g, 2, 0)) p += 0.1f;
  else p -= 0.4f;
  if (second) p -= 0.6f;
  if (g->outs == 1) p -= 0.3f;
  if (!(Mgr_Draw() <= p)) return 0;
  // Outside simulated games the play is usually held, and Manager_EachPitch then decides again
  // before the next pitch.
  if (!Mgr_Simulated(g) && Mgr_Draw() >= 0.4f) return PLAY_HELD;
  Debug_Print("\n(%d-%d) Hit and Run, ", g->balls, g->strikes);
  return PLAY_HIT_AND_RUN;
}

int Manager_ConsiderSqueeze(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  if (g == nullptr || batter == nullptr) return 0;
  int lead = Mgr_Lead(g, Mgr_BatSide(g));
  // Needs a man on third, fewer than two outs and two strikes, and a side that is level or one run
  // behind.
  if (g->outs >= 2 || g->runnerOn3 == nullptr || g->strikes >= 2 || (lead != 0 && lead != -1)) return 0;
  if (g->inning < Mgr_Scheduled(g) - 2) return 0;
  if (!(batter->currentValue < 15.0f || batter->position == POS_P)) return 0;
  Trial t;
  if (!Trial_Begin(&t, g)) return 0;
  GameState* c = t.copy;
  // Three outcomes are compared: no play, the runner out at home, and the run in without an out.
  // The same batter is used for all three.
  float w0 = Manager_WinProbability(c, batter, pitcher);
  c->outs += 1;
  c->runnerOn3 = c->respPitcher3 = nullptr;
  float w1 = Manager_WinProbability(c, batter, pitcher);
  // Continues from the failure state, so the added out must be taken back while third stays empty.
  c->runs[Mgr_BatSide(c)] += 1;
  c->outs -= 1;
  float w2 = Manager_WinProbability(c, batter, pitcher);
  Trial_End(&t);
  // The play must break even below a one in two success chance. With w0 0.55, w1 0.45 and w2 0.70
  // the ratio is 0.4, which passes.
  if (!(w2 - w1 > 0.0f) || !((w0 - w1) / (w2 - w1) < 0.5f)) return 0;
  if (!Mgr_Simulated(g) && Mgr_Draw() >= 0.3f) return PLAY_HELD;
  Debug_Print("\nSqueeze on!   ");
  return PLAY_SQUEEZE;
}

int Manager_ConsiderSacrificeBunt(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  if (g == nullptr || batter == nullptr) return 0;
  int first = g->runnerOn1 != nullptr, second = g->runnerOn2 != nullptr, third = g->runnerOn3 != nullptr;
  // Some runner needs an open base ahead of him.
  if (g->outs > 1 || !((first && !second) || (second && !third))) return 0;
  int scheduled = Mgr_Scheduled(g), diff = Mgr_ScoreDiff(g);
  if (!((g->inning >= scheduled - 1 && diff <= 2) || diff <= 1)) return 0;
  if (!(batter->currentValue < 15.0f || batter->position == POS_P)) return 0;
  Trial t;
  if (!Trial_Begin(&t, g)) return 0;
  GameState* c = t.copy;
  PlayerRecord* next = Mgr_Upcoming(Mgr_Batting(c), 1);
  float w0 = Manager_WinProbability(c, batter, pitcher);
  c->outs += 1;
  // The bunt uses up the batter, so both outcomes are judged with the next hitter at the plate;
  // this one has the out but no advance.
  float w1 = Manager_WinProbability(c, next, pitcher);
  // The man on second moves first, which opens second for the man on first.
  if (c->runnerOn2 != nullptr && c->runnerOn3 == nullptr) {
    c->runnerOn3 = c->runnerOn2;
    c->respPitcher3 = c->respPitcher2;
    c->runnerOn2 = c->respPitcher2 = nullptr;
  }
  if (c->runnerOn1 != nullptr && c->runnerOn2 == nullptr) {
    c->runnerOn2 = c->runnerOn1;
    c->respPitcher2 = c->respPitcher1;
    c->runnerOn1 = c->respPitcher1 = nullptr;
  }
  float w2 = Manager_WinProbability(c, next, pitcher);
  Trial_End(&t);

  // The situation adjustments go into the success value rather than a chance: raising w2 lowers
  // the ratio tested at the end and makes the bunt likelier.
  if (g->inning == scheduled - 2) w2 -= 0.025f;
  else if (g->inning == scheduled - 1) w2 += 0.002f;
  else if (g->inning >= scheduled) w2 += 0.005f;
  if (batter->gamePosition == POS_P) w2 += 0.075f;
  if (g->inning >= scheduled - 3) {
    int d = Mgr_Lead(g, Mgr_BatSide(g));
    if (d <= -3) w2 -= 0.025f;
    else if (d >= 4) w2 -= 0.035f;
    else if (d == 2 || d == 3) w2 -= 0.02f;
    else if (d == 0) w2 += 0.01f;
    else if (d == 1 || d == -1) w2 += 0.002f;
    if (g->runs[0] + g->runs[1] < 3) w2 += 0.005f;
  }
  if (g->outs == 1) w2 -= 0.025f;
  if (g->strikes == 2) w2 -= 0.02f;
  if (g->balls == 3) w2 -= 0.025f;
  if (batter->currentValue > 12.0f) w2 -= 0.3f;
  // With w0 0.50, w1 0.45 and w2 0.52 the ratio is about 0.71 and the bunt is on. One out lowers
  // w2 to 0.495, the ratio passes 1 and the bunt is off. Testing w1 < w2 first keeps the
  // denominator positive.
  return w1 < w2 && (w0 - w1) / (w2 - w1) < 0.8f ? PLAY_SACRIFICE_BUNT : 0;
}

int Manager_ChooseOffensePlay(GameState* g, PlayerRecord* batter, PlayerRecord* pitcher) {
  // The first nonzero answer wins. A held steal is nonzero too, so it keeps the other plays from
  // being considered on this pitch.
  int call = Manager_ChooseSteal(g, batter, pitcher);
  if (call == 0) call = Manager_ConsiderHitAndRun(g, batter, pitcher);
  if (call == 0) call = Manager_ConsiderSqueeze(g, batter, pitcher);
  if (call == 0) call = Manager_ConsiderSacrificeBunt(g, batter, pitcher);
  return call;
}

void Manager_EachPitch(GameState* g) {
  if (g == nullptr) return;
  g_Manager.lastDecisionOuts = g->outs;
  PlayerRecord* batter = Game_GetCurrentBatter(g);
  PlayerRecord* pitcher = Game_GetFieldingPitcher(g);
  int fresh = g->balls == 0 && g->strikes == 0;
  // Calls are decided on a fresh count, or again while either side has one standing, held ones
  // included. If both are none in mid-count, they stay none until the next batter.
  if (fresh || g_Manager.OffensePlayCall != 0 || g_Manager.DefensePlayCall != 0) {
    g_Manager.OffensePlayCall = PLAY_NONE;
    // An intentional walk in progress survives this clearing, though a computer fielding side
    // still chooses anew below.
    if (!(g_Manager.DefensePlayCall == PLAY_INTENTIONAL_WALK && !fresh)) g_Manager.DefensePlayCall = PLAY_NONE;
    // Only humanControl is tested, so the autosub switch alone does not bring automatic play
    // calls.
    if (Mgr_Batting(g)->humanControl == 0) g_Manager.OffensePlayCall = Manager_ChooseOffensePlay(g, batter, pitcher);
    if (Mgr_Fielding(g)->humanControl == 0) g_Manager.DefensePlayCall = Manager_ChooseDefensePlay(g, batter, pitcher);
  }
  PB_ResetForBatter();
}
