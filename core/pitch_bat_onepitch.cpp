// The precomputed at-bat: the result and the outcome of each pitch drawn
// before the first pitch, the orders that reshape it, and the simulation of
// the pitches that lead up to the one played on the field.
#include <cstdio>
#include <cstring>

#include "ai/manager.h"
#include "core/flow.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/pitch_bat_internal.h"
#include "core/pitch_select.h"
#include "hud/api/hud.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/team_game.h"
#include "platform/debug.h"

const AtBatPlan kAtBatPlanInitial = {0, {}, -1, 0, -1, 0};
AtBatPlan g_AtBatPlan = kAtBatPlanInitial;

void PB_PlanResetForGame() { g_AtBatPlan = kAtBatPlanInitial; }

namespace {

enum { LOG_BALL = 2, LOG_CALLED_STRIKE = 3, LOG_SWINGING_STRIKE = 4, LOG_FOUL = 7 };
enum { CALL_NONE = 0, CALL_INTENTIONAL_WALK = 10, CALL_PITCH_AROUND = 17 };
enum { OFF_SACRIFICE_BUNT = 1, OFF_STEAL_FIRST = 2, OFF_STEAL_LAST = 6, OFF_SQUEEZE = 8 };

// Per-pitch outcome chances in draw order: swinging strike, called strike,
// ball, foul, the rest a ball in play.
const float kChances[4] = {0.09f, 0.17f, 0.35f, 0.15f};
// Without a ball in play the four are scaled up to fill the whole.
const float kNoContactScale = 1.0f / 0.76f;

int InPlayResult(int result) { return result != 0 && result != 1; }

int DrawOutcome(int noContact) {
  float u = PBI_Uniform();
  float scale = noContact ? kNoContactScale : 1.0f;
  const int order[4] = {PLAN_SWINGING_STRIKE, PLAN_CALLED_STRIKE, PLAN_BALL, PLAN_FOUL};
  float edge = 0.0f;
  for (int i = 0; i < 4; ++i) {
    edge += kChances[i] * scale;
    if (u < edge) return order[i];
  }
  return PLAN_IN_PLAY;
}

// One attempt at a sequence of outcomes from the count that ends the way
// the result needs; 1 and the last pitch when it does.
int TryAttempt(int balls, int strikes, int result, int* last) {
  int noContact = !InPlayResult(result);
  for (int i = 0; i < AT_BAT_PLAN_PITCHES; ++i) {
    int o = DrawOutcome(noContact);
    g_AtBatPlan.outcomes[i] = o;
    switch (o) {
      case PLAN_SWINGING_STRIKE:
      case PLAN_CALLED_STRIKE:
        if (++strikes >= 3) {
          *last = i;
          return result == 0;
        }
        break;
      case PLAN_BALL:
        if (++balls >= 4) {
          *last = i;
          return result == 1;
        }
        break;
      case PLAN_FOUL:
        if (strikes < 2) ++strikes;
        break;
      default:
        *last = i;
        return !noContact;
    }
  }
  return 0;
}

// n planned pitches of one outcome from index 0, the last one possibly
// another; n is kept inside the plan.
void PlanRun(int n, int outcome, int lastOutcome) {
  if (n < 1) n = 1;
  if (n > AT_BAT_PLAN_PITCHES) n = AT_BAT_PLAN_PITCHES;
  for (int i = 0; i < n; ++i) g_AtBatPlan.outcomes[i] = outcome;
  g_AtBatPlan.outcomes[n - 1] = lastOutcome;
  g_AtBatPlan.lastPitch = n - 1;
}

int FieldingManageOnlyWalk(const GameState* g) {
  return g->onePitchMode == 1 && PBI_ManageOnly(g->fieldingTeam) &&
         Manager_GetDefensePlay() == CALL_INTENTIONAL_WALK;
}

char OutcomeLetter(int o) {
  switch (o) {
    case PLAN_BALL: return 'B';
    case PLAN_SWINGING_STRIKE: return 'M';
    case PLAN_CALLED_STRIKE: return 'S';
    case PLAN_FOUL: return 'F';
    case PLAN_IN_PLAY: return 'X';
    default: return '?';
  }
}

// Pitch around a batter who was to put the ball in play.
void PitchAround(const GameState* g) {
  AtBatPlan& p = g_AtBatPlan;
  p.pitchAroundApplied = 1;
  if (p.lastPitch < 0) return;
  if (p.lastPitch < 3) {
    int k = 1 + static_cast<int>(PBI_Uniform() * (5 - p.lastPitch - 0.00001f));
    if (p.lastPitch + k >= AT_BAT_PLAN_PITCHES) k = AT_BAT_PLAN_PITCHES - 1 - p.lastPitch;
    for (int j = 0; j < k; ++j)
      p.outcomes[p.lastPitch + j] = PBI_Uniform() < 0.2f ? PLAN_SWINGING_STRIKE : PLAN_BALL;
    p.lastPitch += k;
    p.outcomes[p.lastPitch] = PLAN_IN_PLAY;
  }
  int from = p.currentPitch < 0 ? 0 : p.currentPitch;
  for (int i = from; i < p.lastPitch; ++i) {
    if (PBI_Uniform() < 0.8f) p.outcomes[i] = PLAN_BALL;
  }
  int balls = g->balls, strikes = g->strikes;
  for (int i = from; i < p.lastPitch; ++i) {
    int o = p.outcomes[i];
    int strike = o == PLAN_SWINGING_STRIKE || o == PLAN_CALLED_STRIKE;
    // The ball in play still has to come: a third strike before it is
    // pitched as a ball instead.
    if (strike && strikes >= 2) p.outcomes[i] = o = PLAN_BALL;
    if (strike && o != PLAN_BALL) ++strikes;
    if (o == PLAN_FOUL && strikes < 2) ++strikes;
    if (o != PLAN_BALL) continue;
    if (++balls >= 4) {
      p.result = 1;
      p.lastPitch = i;
      return;
    }
  }
  if (balls == 3 && PBI_Uniform() < 0.75f) {
    p.outcomes[p.lastPitch] = PLAN_BALL;
    p.result = 1;
  }
}

}  // namespace

int PB_PlanActive() {
  const AtBatPlan& p = g_AtBatPlan;
  if (g_Game == nullptr || g_Game->precomputeAtBats != 1) return 0;
  return p.lastPitch >= 0 && p.currentPitch >= 0 && p.currentPitch <= p.lastPitch &&
         p.currentPitch < AT_BAT_PLAN_PITCHES;
}

int PB_PlanOutcome() { return PB_PlanActive() ? g_AtBatPlan.outcomes[g_AtBatPlan.currentPitch] : -1; }

void PB_PlanAdvance() {
  if (g_AtBatPlan.currentPitch < AT_BAT_PLAN_PITCHES) g_AtBatPlan.currentPitch += 1;
}

void PB_PlanCancel() { g_AtBatPlan.lastPitch = -1; }

void PB_PrecalcAtBat() {
  GameState* g = g_Game;
  AtBatPlan& p = g_AtBatPlan;
  p.pitchAroundApplied = 0;
  if (g == nullptr) return;
  p.currentPitch = 0;
  p.stealPitch = -1;
  if (FieldingManageOnlyWalk(g)) {
    Manager_SetOffensePlay(0);
    p.result = 1;
    PlanRun(4 - g->balls, PLAN_BALL, PLAN_BALL);
    return;
  }
  float park[PARK_FACTORS];
  PB_GameParkFactors(g, park);
  p.result = PB_DrawAtBatResult(g_PitchModel.batter, g_PitchModel.pitcher, park);
  for (int a = 0; a < AT_BAT_PLAN_ATTEMPTS; ++a) {
    int last = -1;
    if (TryAttempt(g->balls, g->strikes, p.result, &last)) {
      p.lastPitch = last;
      return;
    }
  }
  // No attempt ended right: the shortest way to the result from this count.
  if (p.result == 0) PlanRun(3 - g->strikes, PLAN_CALLED_STRIKE, PLAN_SWINGING_STRIKE);
  else if (p.result == 1) PlanRun(4 - g->balls, PLAN_BALL, PLAN_BALL);
  else PlanRun(1, PLAN_IN_PLAY, PLAN_IN_PLAY);
}

void PB_OnePitchModeApplyOrders() {
  const GameState* g = g_Game;
  if (g == nullptr) return;
  AtBatPlan& p = g_AtBatPlan;
  int d = Manager_GetDefensePlay();
  int o = Manager_GetOffensePlay();
  if (d == CALL_PITCH_AROUND) {
    if (!p.pitchAroundApplied && InPlayResult(p.result) && p.result != PR_HIT_BY_PITCH) PitchAround(g);
  } else if (d == CALL_NONE) {
    if (o == OFF_SACRIFICE_BUNT && PBI_Uniform() < 0.9f) p.result = PR_BUNT;
    else if (o == OFF_SQUEEZE && PBI_Uniform() < 0.9f) p.result = PR_SQUEEZE;
  }
}

void PB_OnePitchModeAtBatStart() {
  AtBatPlan& p = g_AtBatPlan;
  int o = Manager_GetOffensePlay();
  char letters[2 * AT_BAT_PLAN_PITCHES + 1];
  int n = 0;
  for (int i = 0; i <= p.lastPitch && i < AT_BAT_PLAN_PITCHES; ++i) {
    letters[n++] = OutcomeLetter(p.outcomes[i]);
    letters[n++] = ' ';
  }
  letters[n] = '\0';
  Debug_Print("Precalcresult = %i, num pitches = %i.  ", p.result, p.lastPitch + 1);
  Debug_Print("%s", letters);
  Debug_Print(" iOffPlay = %i\n", o);

  p.stealPitch = -1;
  if (o >= OFF_STEAL_FIRST && o <= OFF_STEAL_LAST && p.lastPitch >= 0) {
    if (p.lastPitch < 2) {
      p.stealPitch = 0;
    } else {
      // The runner goes on a pitch the batter lets go or puts in play.
      for (int t = 0; t < 20; ++t) {
        p.stealPitch = static_cast<int>(PBI_Uniform() * (p.lastPitch - 0.00001f));
        int s = p.outcomes[p.stealPitch];
        if (s != PLAN_SWINGING_STRIKE && s != PLAN_FOUL) break;
      }
    }
  }
  int sims = p.stealPitch >= 0 ? p.stealPitch : p.lastPitch;
  p.currentPitch = 0;
  PB_SimPitches(sims);
  HUD_PitcherBoxFill();
}

void PB_OnePitchModeAtBatContinue() {
  GameState* g = g_Game;
  if (g == nullptr) return;
  AtBatPlan& p = g_AtBatPlan;
  if (FieldingManageOnlyWalk(g)) {
    int need = 4 - g->balls;
    if (need > 0) {
      if (need > AT_BAT_PLAN_PITCHES) need = AT_BAT_PLAN_PITCHES;
      // The balls must fit in the plan: a long at-bat reuses earlier slots.
      int start = p.currentPitch < 0 ? 0 : p.currentPitch;
      if (start + need > AT_BAT_PLAN_PITCHES) start = AT_BAT_PLAN_PITCHES - need;
      for (int i = 0; i < need; ++i) p.outcomes[start + i] = PLAN_BALL;
      p.currentPitch = start;
      p.lastPitch = start + need - 1;
    }
    p.result = 1;
    Manager_SetOffensePlay(0);
  }
  int n = p.lastPitch - p.currentPitch;
  Debug_Print("PB_OnePitchModeAtBatContinue: %i pitches simmed\n", n);
  PB_SimPitches(n);
}

void PB_SimPitches(int n) {
  GameState* g = g_Game;
  if (g == nullptr) return;
  AtBatPlan& p = g_AtBatPlan;
  for (int k = 0; k < n; ++k) {
    if (p.currentPitch < 0 || p.currentPitch >= AT_BAT_PLAN_PITCHES || p.currentPitch > p.lastPitch) return;
    GameStats_NotePitch();
    switch (p.outcomes[p.currentPitch]) {
      case PLAN_BALL:
        g->balls += 1;
        GameStats_CountBall();
        GameLog_AddEvent(LOG_BALL);
        break;
      case PLAN_SWINGING_STRIKE:
        g->strikes += 1;
        GameStats_CrowdReaction();
        GameLog_AddEvent(LOG_SWINGING_STRIKE);
        break;
      case PLAN_CALLED_STRIKE:
        g->strikes += 1;
        GameStats_CrowdReaction();
        GameLog_AddEvent(LOG_CALLED_STRIKE);
        break;
      case PLAN_FOUL:
        if (g->strikes < 2) {
          g->strikes += 1;
          GameStats_CrowdReaction();
          GameLog_AddEvent(LOG_FOUL);
        }
        break;
      default:
        break;
    }
    p.currentPitch += 1;
  }
}
