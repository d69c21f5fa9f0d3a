// The calls of the fielding play: every out as it is booked (triple and
// double plays by their fielders, the third out, a close play, a force, a
// caught fly by how hard the catch was, a runner tagged going for one more,
// caught stealing, picked off), throws by the base they go to, the runner
// who tags up, and the remark after an umpire's call at a base.
#include <cmath>

#include "announcer/announcer_state.h"
#include "announcer/play_calls.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/actor_runner.h"
#include "core/ball.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "platform/debug.h"

namespace {

const Vec3 kHome = {0.0f, 0.0f, 0.0f};
// Home is both 0 and 4, so a destination can index this directly; the throw call searches only 0
// to 3 and so meets home once.
const Vec3 kBases[5] = {{0, 0, 0}, {0, 0, 90}, {90, 0, 90}, {90, 0, 0}, {0, 0, 0}};
enum {
  TASK_DIVING_CATCH = 136,
  TASK_WALL_CATCH = 139,
  OUT_CODE_PICKED_OFF = 18,
  // InfielderOf loops from the first baseman to the shortstop, so these four numbers must stay
  // consecutive.
  ACTOR_FIRST_BASEMAN = 2,
  ACTOR_SECOND_BASEMAN = 3,
  ACTOR_THIRD_BASEMAN = 4,
  ACTOR_SHORTSTOP = 5,
};
const float kShort = 1.0f, kLong = 10.0f;

void Say(int phrase, float wait) { Announcer_QueuePhrase(phrase, wait, 0.0f); }

int RunnersOn() { return Play_RunnersOn(); }

// The infielder (actor 2-5) whose player has that id, -1 for anyone else.
int InfielderOf(int playerId) {
  for (int a = ACTOR_FIRST_BASEMAN; a <= ACTOR_SHORTSTOP; ++a) {
    const PlayerRecord* p = Actor_GetPlayer(a);
    if (p != nullptr && p->playerId == playerId) return a;
  }
  return -1;
}

// The double play's call by the fielders of the game log: the assist, the
// first and the second out since the plate appearance began. The out being
// booked may not be in the log yet (the putout is logged once the out is
// booked): then the fielder holding the ball made it.
int DoublePlayCall(int slot, float r) {
  int count = 0;
  GameLog_GetCount(&count);
  int start = -1;
  GameLog_FindPrev(count - 1, &start, EV_NEW_BATTER);
  // Filled backwards, the play's last out in outs[0] and its first in outs[1]. An assist of -2
  // means none was found, which must differ from -1, the id given when the holder is unknown.
  int outs[2] = {-1, -1}, found = 0, assist = -2;
  const PlayerRecord* runner = Runner_GetPlayer(slot);
  for (int i = count - 1; i > start && i >= 0; --i) {
    const GameEvent* e = nullptr;
    if (GameLog_GetEventPtr(i, &e) != 0 || e == nullptr) break;
    if (found < 2 && (e->kind == EV_FORCE_OR_THROW_OUT || e->kind == EV_TAG_OUT)) {
      // The newest logged out is not this runner's, so his is still to be logged: the holder takes
      // outs[0] and the logged out then goes to outs[1].
      if (found == 0 && (runner == nullptr || e->playerB != runner->playerId)) {
        const PlayerRecord* holder = g_Ball.holder >= 0 ? Actor_GetPlayer(g_Ball.holder) : nullptr;
        outs[found++] = holder != nullptr ? holder->playerId : -1;
      }
      outs[found++] = e->playerA;  // the second out first
      continue;
    }
    // Still going backwards, this finds the last other fielder to take the ball before the first
    // out. In a 6-4-3 he is the shortstop, with the second baseman in outs[1] and the first
    // baseman in outs[0], which gives 1133.
    if (found == 2 && e->kind == EV_FIELDER_TAKES_BALL && e->playerA != outs[1]) {
      assist = e->playerA;
      break;
    }
  }
  // Without an assist the fielders cannot be named, so a general phrase is drawn.
  if (assist == -2) return r < 0.5f ? 651 : 652;
  const int by = InfielderOf(assist), first = InfielderOf(outs[1]), second = InfielderOf(outs[0]);
  if (second == ACTOR_FIRST_BASEMAN) {
    if (by == ACTOR_FIRST_BASEMAN && first == ACTOR_SHORTSTOP) return 1135;
    if (by == ACTOR_SECOND_BASEMAN && first == ACTOR_SHORTSTOP) {
      Debug_Print("The fielding team turns a 4-6-3 double play\n");
      return 0;
    }
    if (by == ACTOR_SHORTSTOP && first == ACTOR_SECOND_BASEMAN) return 1133;
    if (by == ACTOR_THIRD_BASEMAN && first == ACTOR_SECOND_BASEMAN) return 1134;
  }
  return 652;
}

int HolderTask() { return g_Ball.holder >= 0 ? Actor_GetTask(g_Ball.holder) : -1; }

// The catch at the wall and the diving catch.
int HardCatch(float spare) {
  const BattedBallNote& n = g_PlayCalls.facts.batted_ball;
  const Vec3 l = g_Ball.landingWind;
  // Matching a task proves there is a holder, so his frame can be read. The ball must also come
  // down less than 10 ft short of the fence, or past it, on the fair side of both lines.
  if (HolderTask() == TASK_WALL_CATCH && n.fence_distance - n.land_distance < 10.0f &&
      Actor_GetFrame(g_Ball.holder) > 1500 && l.x >= 0.0f && l.z >= 0.0f)
    return 685;
  if (HolderTask() == TASK_DIVING_CATCH && spare < 40.0f) return 684;
  return 0;
}

int CaughtFly(float spare, float r) {
  const PlayCallState& c = g_PlayCalls;
  const BattedBallNote& n = c.facts.batted_ball;
  const GameState* g = g_Game;
  // No phrase for the catch here, not even for a hard one.
  if (g_Ball.infieldFlyCalled) return 0;
  if (const int p = HardCatch(spare)) return p;
  const Vec3 l = g_Ball.landingWind;
  if (l.x >= 0.0f && l.z >= 0.0f && n.land_distance > c.flightThreeQuarters &&
      n.land_distance > n.fence_distance - 25.0f) {
    // Compares where the ball would have landed without wind. With a fence at 400 ft, a landing at
    // 385 and a windless one at 410, a wind of 10 or more in play gives 1064; otherwise it is 728.
    const float noWind = Math_GroundDistance(kHome, g_Ball.landing);
    const int windy = g->park.windSpeed >= 10.0f && g->windOption != 0 && g->park.roof == 0;
    return noWind > n.fence_distance && windy ? 1064 : 728;
  }
  if (c.popup) return Announcer_Draw() < 0.5f ? 691 : 689;
  if (c.foulCalled) return 384;
  // A long run with little to spare is graded below, from easy to hardest. The limits fall step by
  // step, so their order matters: exactly 20 ft to spare is not above 20 and gives 681.
  if (c.nearestFielderDistance >= 60.0f && spare < 70.0f) {
    // The result is not used, but the draw is still taken, and removing it would change what later
    // draws return.
    Announcer_Draw();
    if (spare > 55.0f) return 691;
    if (spare > 45.0f) return 689;
    if (spare > 40.0f) return 750;
    if (spare > 35.0f) return 751;
    if (spare > 30.0f) return 749;
    if (spare > 25.0f) return 686;
    if (spare > 20.0f) return 683;
    if (spare > 15.0f) return 681;
    return 679;
  }
  static const int kOwn[3] = {659, 660, 658};  // left, centre, right field
  const int h = g_Ball.holder;
  if (h >= 6 && h <= 8) {
    // A run of 60 ft that gets here had at least 70 ft to spare, and is called by the field.
    // Shorter runs are too, except for three draws in ten.
    if (c.nearestFielderDistance >= 60.0f) return kOwn[h - 6];
    return r < 0.1f ? 689 : (r < 0.2f ? 691 : (r < 0.3f ? 750 : kOwn[h - 6]));
  }
  // Left for catches by anyone but the three outfielders, graded by time in the air.
  const float t = n.hang_time;
  return t < 1.0f ? 686 : (t < 2.0f ? 750 : (t < 3.0f ? 751 : 749));
}

}  // namespace

// Picks one phrase by the first branch that fits, so the number of outs on the play outranks how
// this one was made. Sets tagUpPending for AnnouncerOp_RunnerRemark and uses up the pickoffNoted
// left by AnnouncerOp_PickoffRemark.
void Announcer_OutCall(int slot, int code) {
  const float r = Announcer_Draw();
  if (!Announcer_Active() || slot < 0 || slot > 3) return;
  PlayCallState& c = g_PlayCalls;
  const GameState* g = g_Game;
  const BattedBallNote& n = c.facts.batted_ball;
  const RunnerRecord& rr = g_Runners[slot];
  // How many feet the nearest fielder could have run beyond what he needed: 4 s in the air at 25
  // ft/s with 80 ft to go leaves 20.
  const float spare = n.hang_time * Actor_GetRunSpeed(c.nearestFielder) - c.nearestFielderDistance;
  const int runners = RunnersOn();
  const Vec3* anchor = Actor_GetAnchorPos(rr.actor);
  const int dest = rr.destBase >= 0 && rr.destBase <= 4 ? rr.destBase : 0;
  // A runner without an anchor counts as 1000 ft away, so his out is never called close.
  const float gap = anchor != nullptr ? Math_GroundDistance(*anchor, kBases[dest]) : 1000.0f;
  // The out being called must already be in g->outs, so an ordinary single out gives 1.
  const int playOuts = g->outs - c.outsAtPitch;
  int phrase = 0;
  float wait = kShort;
  if (playOuts == 3) {
    phrase = r < 0.5f ? 653 : 654;
    wait = kLong;
  } else if (playOuts == 2) {
    phrase = DoublePlayCall(slot, r);
    wait = kLong;
  } else if (g->outs == 3 && r < 0.3f && g->battingSide == 0) {
    // A third out while side 0 bats takes this branch three times in ten; otherwise it is called
    // like any other out.
    phrase = HardCatch(spare);
    if (phrase == 0) phrase = 736;
  } else if (gap < 6.0f && (code == OUT_KIND_TAGGED || code == OUT_KIND_FORCED)) {
    const PlayerRecord* p = Runner_GetPlayer(slot);
    // The batter, aged 34 or more, thrown out on a close play before reaching first.
    if (slot == 0 && p != nullptr && p->age >= 34 && rr.nextBase == 1 && rr.base == 0) {
      phrase = 1085;
      wait = kLong;
    } else {
      phrase = 567;
    }
  } else if (code == OUT_KIND_FORCED) {
    const float r2 = Announcer_Draw();
    // Out by more than 30 ft gets an easy-out phrase; from 6 to 30 ft the call names the base
    // ahead.
    if (gap > 30.0f) {
      phrase = rr.nextBase == 1 && r2 < 0.3f ? 688 : 565;
    } else {
      switch (rr.nextBase) {
        case 1: phrase = 572; break;
        case 2: phrase = r2 < 0.6f ? 577 : 573; break;
        case 3: phrase = r2 < 0.6f ? 578 : 574; break;
        case 4:
          phrase = r2 < 0.6f ? 579 : (r2 < 0.8f ? 575 : 576);
          wait = kLong;
          break;
        default: break;
      }
    }
  } else if (code == OUT_KIND_CAUGHT_FLY) {
    // Runners may now tag up, so the next AnnouncerOp_RunnerRemark is allowed to speak.
    if (runners > 0) c.tagUpPending = 1;
    phrase = CaughtFly(spare, r);
  } else if (code == OUT_KIND_TAGGED && slot == 0 && rr.base >= 1) {
    // The batter had already reached a base, so the phrase follows the base he was trying for.
    switch (rr.nextBase) {
      case 2: phrase = 737; wait = kLong; break;
      case 3: phrase = 738; wait = kLong; break;
      case 4: phrase = 740; wait = kLong; break;
      default: phrase = 742; break;
    }
  } else if (code == OUT_KIND_CAUGHT_STEALING && !g_Ball.battedBall) {
    phrase = r < 0.5f ? 741 : 742;
  } else if (g_Announcer.pickoffNoted) {
    g_Announcer.pickoffNoted = 0;
    static const int kPicked[4] = {0, 580, 581, 582};
    phrase = rr.base >= 1 && rr.base <= 3 ? kPicked[rr.base] : 0;
  } else if (rr.destBase == 4 && rr.base == 3) {
    if (gap < 15.0f) {
      phrase = r < 0.5f ? 575 : 576;
      wait = kLong;
    } else {
      phrase = 570;
    }
  } else if (code != OUT_KIND_STRIKEOUT) {
    phrase = 570;
  }
  if (phrase != 0) Say(phrase, wait);
  // Uses the runners counted on entry, and adds them even when no phrase was chosen.
  if (g->outs == 3 && code != OUT_CODE_PICKED_OFF && code != OUT_KIND_CAUGHT_STEALING) g_Announcer.leftOnBase += runners;
}

void AnnouncerOp_Throw(int kind, float x, float y, float z) {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  if (g_Ball.phase == BALL_PITCHED && g_Ball.released && !g_Ball.reachedCatcher) return;  // a pitch in flight
  const float now = g_Clock.gameTime;
  int recent = 0, fromSecond = 0, fromThird = 0;
  for (const RunnerRecord& rr : g_Runners) {
    // Only runners whose reachTime is under 5 s old, or still ahead, make a throw worth calling;
    // without one the method returns below.
    if (!rr.active || !(now - rr.reachTime < 5.0f)) continue;
    ++recent;
    if (rr.base == 2 && rr.destBase != 2 && rr.nextBase > 2) fromSecond = 1;
    if (rr.base == 3 && rr.destBase != 3 && rr.nextBase > 3) fromThird = 1;
  }
  if (recent == 0) return;
  if (kind == 1) return Say(678, kShort);
  const Vec3 target = {x, y, z};
  int base = -1;
  // In square feet, so a target more than about 55 ft from every base gets no call.
  float best = 3000.0f;
  for (int b = 0; b < 4; ++b) {
    const float d = Math_GroundDistanceSq(kBases[b], target);
    if (d <= best) {  // on a tie the later base wins
      best = d;
      base = b;
    }
  }
  if (base < 0 || kind != 0) return;
  const int coin = r < 0.5f;
  switch (base) {
    // A runner going home from third takes precedence over the coin, as one leaving second does
    // for a throw to third.
    case 0: return Say(fromThird ? 675 : (coin ? 669 : 673), kShort);
    case 1: return Say(coin ? 666 : 670, kShort);
    case 2: return Say(coin ? 667 : 671, kShort);
    default: return Say(fromSecond ? 674 : (coin ? 668 : 672), kShort);
  }
}

void AnnouncerOp_RunnerRemark(int slot) {
  if (!Announcer_Active()) return;
  PlayCallState& c = g_PlayCalls;
  if (!c.tagUpPending) return;
  // Cleared before speaking, so each caught fly allows one such remark at most.
  c.tagUpPending = 0;
  Play_NameThenPhrase(slot >= 0 && slot <= 3 ? Runner_GetPlayer(slot) : nullptr, 522, 5.0f, 0.0f);
}

void AnnouncerOp_BaseRunningRemark(int base, int slot) {
  const float r = Announcer_Draw();
  if (!Announcer_Active() || slot < 0 || slot > 3) return;
  // A pickoff throw or a runner still waiting for AnnouncerOp_RunRemark has its own call.
  if (g_Announcer.pickoffNoted || g_Announcer.runPending) return;
  const float margin = g_Clock.gameTime - g_Runners[slot].reachTime;
  const PlayerRecord* p = Runner_GetPlayer(slot);
  const int named = Play_HasShortName(p);
  // Tested from the closest margin up, so only margins between 0.3 and 1 s reach the phrases by
  // base.
  if (g_Ball.previousPhase == BALL_THROWN && margin < 0.2f) return Say(545, kShort);
  if (margin <= 0.3f) return Say(546, kShort);
  if (margin >= 1.0f) return Say(r < 0.5f ? 544 : 548, kShort);
  if (base == 1) {
    // First base has its own phrase for a runner without a short name. At second and third such a
    // runner falls through to the general ones: a draw of 0.2 at second gives 555.
    if (r < 0.25f) return named ? Play_NameThenPhrase(p, 552, kShort, 0.0f) : Say(551, kShort);
    return Say(r < 0.75f ? 553 : 554, kShort);
  }
  if (base == 2) {
    if (r < 0.25f && named) return Play_NameThenPhrase(p, 556, kShort, 0.0f);
    return Say(r < 0.5f ? 555 : (r < 0.75f ? 557 : 558), kShort);
  }
  if (base == 3) {
    if (r < 0.25f && named) return Play_NameThenPhrase(p, 560, kShort, 0.0f);
    return Say(r < 0.5f ? 559 : (r < 0.75f ? 561 : 562), kShort);
  }
}
