// The calls of the batter reaching base, runs scoring, runners moving,
// pickoff throws, a hit batter, fielders picking the ball up, and the remark
// that says why a home run went out.
#include "announcer/announcer_state.h"
#include "announcer/calls_summary.h"
#include "announcer/play_calls.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/flow.h"
#include "core/sound_ids.h"
#include "core/batter.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/pitch_bat.h"
#include "core/pitch_select.h"
#include "league/earned.h"
#include "league/game_log.h"
#include "league/game_stats.h"
#include "league/stats.h"

namespace {

// The middle of the strike zone's height, ft.
const float kZoneCentre = 3.0f;
// Indexed by base number, with home at both 0 and 4 so that a runner's destination of 4 needs no
// special case. First lies 90 ft along z and third 90 ft along x, so fair ground is where x and z
// are both 0 or more.
const Vec3 kBases[5] = {{0, 0, 0}, {0, 0, 90}, {90, 0, 90}, {90, 0, 0}, {0, 0, 0}};

// The runs are the live score less startScore, so this holds only while startScore is the score
// from before the play: 3 then and 5 now gives 2.
int RunsThisPlay() {
  const int bs = Play_BattingSide();
  return g_Game->runs[bs] - g_Announcer.startScore[bs];
}

// Slot 0, the batter, counts too once he is a runner.
int ActiveRunners() {
  int n = 0;
  for (const RunnerRecord& r : g_Runners) n += r.active != 0;
  return n;
}

int OnBaseAtStart() { return g_Announcer.onBase[0] + g_Announcer.onBase[1] + g_Announcer.onBase[2]; }

// The runs-on-the-play words of a hit: two or one run in.
int RunsInCall() {
  // Three or more runs get no call here and return 0, like no run at all, so the caller goes on to
  // its other remarks.
  const int runs = RunsThisPlay();
  if (runs == 2) {
    Play_PhraseThenTeam(450, 2, 1.0f, 0.0f);
    return 1;
  }
  if (runs == 1) {
    Play_PhraseThenTeam(449, 2, 1.0f, 0.0f);
    return 1;
  }
  return 0;
}

// Nobody out, nobody on, the half inning's first hit and nothing else.
int LeadoffHit() {
  // The hit total must already include the hit being called, hence 1 and not 0.
  const HalfInningCounts& t = g_HalfInning;
  return t.outs == 0 && t.hits == 1 && t.walks == 0 && t.hitBatters == 0 && RunsThisPlay() == 0 &&
         OnBaseAtStart() == 0;
}

// The base of the runner's speed rating (1 slowest to 10 fastest).
float RunnerSpeedRating(const PlayerRecord* p) { return p != nullptr ? p->runSpeed : 0.0f; }

int Kind(int phase) { return g_Ball.phase == phase; }

// A one-shot call: the word is set before queueing, so later tries stay silent whatever becomes of
// the phrase. Two calls that share a word silence each other.
void Mark(int word, int phrase, float wait) {
  const int said = g_Announcer.runnerMarks[word];
  g_Announcer.runnerMarks[word] = 1;
  if (!said) Announcer_QueuePhrase(phrase, wait, 0.0f);
}

}  // namespace

void Announcer_HitRemark(int hit) {
  if (!Announcer_Active()) return;
  const GameState* g = g_Game;
  const int bs = Play_BattingSide(), fs = 1 - bs;
  const int rb = g->runs[bs], rf = g->runs[fs];
  // A settled play with runs in is called by the score alone and returns, so the hit remarks and
  // the milestone check below are skipped.
  if (Earned_IsSettled() && RunsThisPlay() > 0) {
    // Still five or more behind even with these runs counted.
    if (rb + 5 <= rf) {
      Announcer_QueuePhrase(1225, 1.0f, 0.0f);
    } else if (g_Announcer.startScore[bs] <= g_Announcer.startScore[fs] && rf <= rb) {
      // The batting side was behind or level and is now level or ahead, as from 2-3 to 4-3. From
      // the last scheduled inning on, the phrase is 1223.
      Announcer_QueuePhrase(g->inning < g->scheduledInnings ? 1049 : 1223, 1.0f, 0.0f);
    } else {
      AnnouncerCall call;
      Call_Clear(&call);
      Call_Add(&call, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, bs);
      Call_AddPhrase(&call, 288);
      Call_Queue(&call, 1.0f, 0.0f);
    }
    return;
  }
  if (hit == 0 || g_PlayCalls.walkRemarkMade) return;
  const RunnerRecord* r = g_Runners;
  // With slot 0 empty the batter is not on base, so only the bunt remains to be remarked on.
  if (!r[0].active) {
    // A sacrifice bunt that moved a runner to third.
    const int* on = g_Announcer.onBase;
    // Third must have been empty at the start, or a runner standing there would pass for one who
    // moved. With first and second occupied and both runners up a base, r[1] is at 2 and r[2] at
    // 3, which gives 425; otherwise 424.
    if (g_PlayCalls.buntCalled && RunsThisPlay() == 0 && OnBaseAtStart() < 3 && !on[2] &&
        ((r[2].active && r[2].base == 3) || (r[1].active && r[1].base == 3)))
      Announcer_QueuePhrase(on[0] && r[1].base == 2 ? 425 : 424, 1.0f, 0.0f);
    return;
  }
  if (r[0].base == 1) {
    const int noOut = g_Game->outs == g_PlayCalls.outsAtPitch;
    const int* on = g_Announcer.onBase;
    const int firstToThird = on[0] && r[1].base == 3;
    const int secondHome = !on[0] && on[1] && r[1].base == 4;
    // runPending is set by AnnouncerOp_RunScored and cleared when AnnouncerOp_RunRemark makes its
    // choice, so 533 replaces the single's remark only while that run remark is still owed.
    if (noOut && g_Announcer.runPending == 1 && (firstToThird || secondHome))
      Announcer_QueuePhrase(533, 1.0f, 0.0f);
    else
      Announcer_SingleRemark();
  } else if (r[0].base == 2) {
    Announcer_DoubleRemark();
  } else if (r[0].base == 3) {
    Announcer_TripleRemark();
  }
  Announcer_MilestoneRemark(MILESTONE_HITS, Runner_GetPlayer(0));
}

// The draw comes before the guard, here and in many calls below, so it is used up even when the
// announcer is silent.
void Announcer_SingleRemark() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  // The hit filled the bases: three are on now but fewer were at the start. Bases that were full
  // before, with one run in, also show three active runners, and the first test sends those on to
  // the run call.
  if (OnBaseAtStart() < 3 && ActiveRunners() == 3) {
    AnnouncerCall call;
    Call_Clear(&call);
    Call_Add(&call, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, Play_BattingSide());
    Call_AddPhrase(&call, 512);
    return Call_Queue(&call, 1.0f, 0.0f);
  }
  if (RunsInCall()) return;
  // Seven singles in ten get no remark of their own.
  if (r < 0.3f) Announcer_QueuePhrase(335, 1.0f, 0.0f);
}

void Announcer_DoubleRemark() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  if (RunsInCall()) return;
  // A run call outranks the leadoff call, which outranks the general phrases.
  if (LeadoffHit()) return Play_NameThenPhrase(Play_Batter(), 1287, 1.0f, 0.0f);
  Announcer_QueuePhrase(r < 0.4f ? 336 : (r < 0.8f ? 337 : 529), 1.0f, 0.0f);
}

void Announcer_TripleRemark() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  const int runs = RunsThisPlay();
  // The run phrases are repeated here because RunsInCall waits 1 s and every call of a triple
  // waits 5 s.
  if (runs == 2 || runs == 1) return Play_PhraseThenTeam(runs == 2 ? 450 : 449, 2, 5.0f, 0.0f);
  if (LeadoffHit()) return Play_NameThenPhrase(Play_Batter(), 1288, 5.0f, 0.0f);
  Announcer_QueuePhrase(r < 0.7f ? 340 : 529, 5.0f, 0.0f);
}

void Announcer_HitByPitchRemark() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  Announcer_QueuePhrase(r >= 0.5f ? 495 : 494, 1.0f, 1.0f);
  // Keeps AnnouncerOp_RunRemark and AnnouncerOp_ScoringPlay quiet while the flag stands, so
  // runners moved up by the hit batter are not called as well.
  g_Announcer.hbpNoted = 1;
}

void AnnouncerOp_PickoffOnce() {
  // Without the guard of the other calls: the queue itself is silent when
  // the sound is off.
  if (g_Announcer.pickoffOnceDone) return;
  Announcer_QueuePhrase(1302, 2.5f, 2.0f);
  // Beyond stopping a repeat, this flag shuts off the calls for runners on the move: RunScored,
  // RunRemark and ScoringPlay all return on it.
  g_Announcer.pickoffOnceDone = 1;
}

// The count of throws to a base rises after each remark. The remark that
// says how often he has thrown over counts five throws, so it comes with
// the fifth throw to first, when four were remarked before it.
void AnnouncerOp_PickoffRemark(int base) {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  AnnouncerState& a = g_Announcer;
  // Set before the base is checked, so even a throw with no remark counts: Announcer_OutCall can
  // then choose its picked-off phrases, and AnnouncerOp_BaseRunningRemark stays silent.
  a.pickoffNoted = 1;
  if (base < 1 || base > 3) return;
  const GameState* g = g_Game;
  PlayerRecord* const runners[3] = {g->runnerOn1, g->runnerOn2, g->runnerOn3};
  const PlayerRecord* runner = runners[base - 1];
  if (runner == nullptr) return;
  // Words 0 to 2 of runnerMarks hold these throw counts, not flags. A throw to an empty base has
  // already returned and is not counted.
  int& count = a.runnerMarks[base - 1];
  int p = 0;
  if (base == 1) {
    // After the first throw, and apart from the fifth, a draw under 0.3 picks by speed: a runner
    // rated 7 gets 624, one rated 5 gets 625. Draws from 0.3 to 0.6 give 621 and the rest 630.
    if (count == 0)
      p = 630;
    else if (count == 4)
      p = 629;
    else if (RunnerSpeedRating(runner) <= 5.0f && r < 0.3f)
      p = 625;
    else if (RunnerSpeedRating(runner) > 5.0f && r < 0.3f)
      p = 624;
    else
      p = r < 0.6f ? 621 : 630;
  } else if (base == 2) {
    p = count == 0 ? 631 : (r < 0.3f ? 626 : (r < 0.6f ? 622 : 631));
  } else {
    p = count == 0 ? 632 : (r < 0.3f ? 627 : (r < 0.6f ? 623 : 632));
  }
  Announcer_QueuePhrase(p, 1.0f, 1.0f);
  count += 1;
}

// Notes a runner for AnnouncerOp_RunRemark, which speaks later. The slot number is stored as its
// own flag, so slot 0 leaves a 0 and is not counted there. Only the first runner sets the time, 0
// meaning unset, so later ones do not put the remark off.
void AnnouncerOp_RunScored(int slot) {
  if (!Announcer_Active()) return;
  AnnouncerState& a = g_Announcer;
  if (a.pickoffOnceDone || slot < 0 || slot > 3) return;
  a.runPending = 1;
  a.scoredRunner[slot] = slot;
  if (a.scoredTime == 0.0f) a.scoredTime = g_Clock.gameTime;
}

void AnnouncerOp_RunRemark() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  AnnouncerState& a = g_Announcer;
  // Returning within half a second of the first note leaves the notes in place, which lets further
  // runners join before a later call counts them.
  if (a.hbpNoted || a.pickoffOnceDone || g_Clock.gameTime - a.scoredTime < 0.5f) return;
  int n = 0, first = 0;
  for (int s = 1; s <= 3; ++s)
    if (a.scoredRunner[s] != 0) {
      ++n;
      if (first == 0) first = s;
    }
  // Every way out below goes through this, even with phrase 0, so the notes are always cleared and
  // no runner is remarked on twice.
  auto say = [&](int phrase, float wait) {
    if (phrase != 0) Announcer_QueuePhrase(phrase, wait, 0.0f);
    for (int& s : a.scoredRunner) s = 0;
    a.scoredTime = 0.0f;
    a.runPending = 0;
  };
  const int away = g_Ball.errorKind;
  // A bunt with slot 3 noted is tested before the errors and before the count of runners.
  if (a.scoredRunner[3] != 0 && g_PlayCalls.buntCalled) return say(1283, 2.0f);
  if (away == BALL_ERROR_THROWING || away == BALL_ERROR_WILD_PITCH || away == BALL_ERROR_PASSED_BALL) {
    if (a.scoredRunner[3] != 0) return say(1045, 2.0f);
    return say(n == 1 ? 583 : (n == 0 ? 0 : 594), n >= 1 ? 1.0f : 0.0f);
  }
  if (n == 1) {
    // This second draw is separate from r: during the pitch 532 comes six times in ten, and
    // otherwise r still chooses evenly by base below.
    if (g_Game->playState == PS_PITCH && Announcer_Draw() < 0.6f) return say(532, 1.0f);
    // One runner is called by the base ahead of him: heading for third with a draw of 0.45 gives
    // 586. Any other base clears the notes silently.
    switch (g_Runners[first].nextBase) {
      case 2: return say(r >= 0.5f ? 584 : 583, 1.0f);
      case 3: return say(r < 0.3f ? 583 : (r < 0.6f ? 586 : 587), 1.0f);
      case 4: return say(r < 0.3f ? 583 : (r < 0.6f ? 589 : 590), 2.0f);
      default: return say(0, 0.0f);
    }
  }
  if (n == 2) return say(r < 0.5f ? 592 : 594, 2.0f);
  if (n == 3) return say(r < 0.5f ? 593 : 594, 2.0f);
  say(0, 0.0f);
}

void AnnouncerOp_RunnerAdvanceCall(int slot) {
  const float r = Announcer_Draw();
  if (!Announcer_Active() || slot < 0 || slot > 3) return;
  if (Kind(BALL_DEAD)) return;
  const RunnerRecord& rr = g_Runners[slot];
  const Vec3 ball = g_Ball.position;
  const Vec3* anchor = Actor_GetAnchorPos(rr.actor);
  // A destination outside 0 to 4 is read as home, which keeps the table index in range.
  const int dest = rr.destBase >= 0 && rr.destBase <= 4 ? rr.destBase : 0;
  const float d1 = Math_GroundDistanceSq(kBases[dest], ball);
  // Distances are squared, so the limits 10000 and 40000 below mean 100 and 200 ft. A runner
  // without an anchor gets 0 and fails the lower limit.
  const float d2 = anchor != nullptr ? Math_GroundDistanceSq(*anchor, ball) : 0.0f;
  const float wait = 2.5f;
  if (Kind(BALL_HELD)) {
    // Words 5, 8, 11 and 14 belong to the run for home of slots 0 to 3. The loose-ball branch uses
    // the same words, so a runner gets one such call, whichever comes first.
    if (rr.base == 3 && rr.destBase == 4 && rr.startBase < 3)
      return Mark(5 + 3 * slot, rr.startBase == 1 ? 1145 : 542, wait);
    if (rr.destBase > 1 && d1 >= 10000.0f && d1 <= 40000.0f && d2 >= 10000.0f && d2 <= 40000.0f) {
      // Slot 2 with base 3 ahead gives 1 + 6 + 3 = 10. Slot 3 with home ahead gives 14, the last
      // word allowed.
      const int word = 1 + 3 * slot + rr.nextBase;
      if (word < 15) return Mark(word, 527, wait);
      return;
    }
    // Word 3 is also what the long-throw call uses for slot 0 with second ahead, so the batter
    // rounding first hears one or the other.
    if (slot == 0 && rr.base == 1 && rr.destBase > 1)
      return Mark(3, r < 0.3f ? 525 : (r < 0.6f ? 530 : 526), wait);
  }
  if (Kind(BALL_LOOSE) && rr.base == 3 && rr.destBase == 4) {
    const int said = g_Announcer.runnerMarks[5 + 3 * slot];
    g_Announcer.runnerMarks[5 + 3 * slot] = 1;
    if (said) return;
    const PlayerRecord* p = Runner_GetPlayer(slot);
    if (Play_HasShortName(p)) return Play_NameThenPhrase(p, 524, wait, 0.0f);
    return Announcer_QueuePhrase(523, wait, 0.0f);
  }
  if (slot != 0) return;
  if (rr.base == 2 && rr.destBase > 2) {
    if (g_Announcer.runnerMarks[3] == 0) Announcer_QueuePhrase(r >= 0.5f ? 531 : 528, wait, 0.0f);
    g_Announcer.runnerMarks[4] = 1;
  }
}

void AnnouncerOp_ScoringPlay(int slot, int kind) {
  if (!Announcer_Active()) return;
  const AnnouncerState& a = g_Announcer;
  const PlayCallState& c = g_PlayCalls;
  // For runners who move without a batted ball; a hit batter, a walk remark or a third out leaves
  // nothing to say here.
  if (c.ballInPlay || a.hbpNoted || c.walkRemarkMade || a.pickoffOnceDone || g_Game->outs >= 3) return;
  const int* on = a.onBase;
  const RunnerRecord* r = g_Runners;
  const int away = g_Ball.errorKind;
  if (away == BALL_ERROR_THROWING) {
    if (!on[2] && on[0] && on[1] && r[3].active && r[2].base == 3 && r[1].base == 2)
      Announcer_QueuePhrase(1219, 1.0f, 0.0f);
  } else if (away == BALL_ERROR_PASSED_BALL || away == BALL_ERROR_WILD_PITCH) {
    const int passed = away == BALL_ERROR_PASSED_BALL;
    // Two runners moving up share one phrase without a name; a runner who moved alone is named.
    // From first and second to second and third on a passed ball gives 1046, from second alone
    // 1042.
    if (on[1] && r[2].base == 3) {
      if (on[0] && r[1].base == 2)
        Announcer_QueuePhrase(passed ? 1046 : 1047, 1.0f, 0.0f);
      else
        Play_NameThenPhrase(Runner_GetPlayer(2), passed ? 1042 : 1044, 1.0f, 0.0f);
    } else if (on[0] && r[1].base == 2) {
      Play_NameThenPhrase(Runner_GetPlayer(1), passed ? 1041 : 1043, 1.0f, 0.0f);
    }
  } else if (kind == 2 || kind == 3 || kind == 4) {
    Announcer_QueuePhrase(kind == 2 ? 585 : (kind == 3 ? 588 : 591), 1.0f, 0.0f);
  }
  // Reached from every branch above, so the milestone is checked for the runner even when no
  // phrase was queued.
  Announcer_MilestoneRemark(MILESTONE_STOLEN_BASES, Runner_GetPlayer(slot));
}

void AnnouncerOp_SlideCall(int task) {
  const float r = Announcer_Draw();
  // With fewer than two runners active, the first active slot found below is the only one, so the
  // name cannot be the wrong runner's.
  if (!Announcer_Active() || ActiveRunners() >= 2) return;
  int slot = 0;
  while (slot < RUNNER_SLOTS && !g_Runners[slot].active) ++slot;
  const PlayerRecord* p = slot < RUNNER_SLOTS ? Runner_GetPlayer(slot) : nullptr;
  if (task == 202) return Announcer_QueuePhrase(534, 1.0f, 0.0f);
  if (task != 201) return;
  // Without a short name, a draw under 0.2 falls through to 534.
  if (r < 0.2f && Play_HasShortName(p)) return Play_NameThenPhrase(p, 535, 1.0f, 0.0f);
  Announcer_QueuePhrase(r < 0.6f ? 534 : 536, 1.0f, 0.0f);
}

void AnnouncerOp_FielderRemark() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  if (Kind(BALL_IN_FLIGHT)) return Announcer_QueuePhrase(r < 0.7f ? 694 : 693, 5.0f, 0.0f);
  if (Kind(BALL_LOOSE)) Announcer_QueuePhrase(693, 5.0f, 0.0f);
}

void AnnouncerOp_FielderRemark2() {
  if (!Announcer_Active()) return;
  Announcer_QueuePhrase(Announcer_Draw() < 0.5f ? 563 : 564, 1.0f, 0.0f);
}

void AnnouncerOp_HangTimeRemark() {
  // Without the common guard, as the throwing error's remark always was.
  if (g_Ball.errorKind != BALL_ERROR_THROWING) return;
  const float e = g_Clock.gameTime - g_Ball.throwArrival;
  const float v = g_Clock.frameStep;
  // Late throws are dropped before the newest are picked out. With a frame step of 0.02 s, 0.01 s
  // after arrival gives 1210 or 1211, 0.5 s gives 1212 and 2.5 s nothing.
  if (e > 2.0f) return;
  if (e > v) return Announcer_QueuePhrase(1212, 4.0f, 0.0f);
  Announcer_QueuePhrase(Announcer_Draw() >= 0.5f ? 1211 : 1210, 4.0f, 0.0f);
}

void AnnouncerOp_QueueBallPhrase() {
  if (!Announcer_Active()) return;
  Announcer_QueuePhrase(697, 10.0f, 1.0f);
}

// Keeps the swing and pitch for Announcer_HomeRunRemark, which runs later and reads this note.
// Height is stored from the zone's centre, so 0 or less there means the lower half.
void AnnouncerOp_RecordContact() {
  if (!Announcer_Active()) return;
  ContactNote& c = g_PlayCalls.contact;
  const PlayerRecord* batter = Play_Batter();
  c.batterId = batter != nullptr ? batter->playerId : -1;
  c.values[0] = static_cast<float>(g_Batter.swingDirection);
  c.values[1] = static_cast<float>(g_Batter.swingRow);
  c.pitchX = g_PitchModel.x;
  c.pitchY = g_PitchModel.height - kZoneCentre;
  c.pitchKind = g_PitchModel.pitchType;
  c.pitchClass = g_PitchModel.locationCode;
}

// Tries the reasons in a fixed order and the first match wins, so moving a test changes which
// reason is given. When none fits, nothing is said.
void Announcer_HomeRunRemark() {
  if (!Announcer_Active()) return;
  const ContactNote& c = g_PlayCalls.contact;
  const BattedBallNote& n = g_PlayCalls.facts.batted_ball;
  auto say = [](int phrase) { Announcer_QueuePhrase(phrase, 1.0f, 3.0f); };
  if (c.pitchClass == 4 && c.pitchKind == 4) return say(1061);
  if (c.pitchClass == 1 && c.pitchKind == 1) return say(1057);
  const Vec3* anchor = Actor_GetAnchorPos(ACTOR_BATTER);
  const int left = anchor != nullptr && anchor->x <= 0.0f;
  const int cv = static_cast<int>(c.values[0]);
  const float px = c.pitchX, b = n.bearing;
  if (cv == 1 && !left && px >= 0.4722222f) return say(1056);
  if (left && px <= -0.4722222f) return say(1056);
  // The bearing limits mirror each other across the 90 degree field: up to 30 for one side of the
  // plate, from 60 for the other.
  if (cv == 0 && !left && b <= 30.0f && px <= -0.4722222f) return say(1058);
  if (left && b >= 60.0f && px >= 0.4722222f) return say(1058);
  const PlayerRecord* batter = Play_Batter();
  // Total bases per at-bat, times ten: 30 hits in 100 at-bats with 6 doubles, 1 triple and 3
  // homers give 47 bases, or 4.7. A failed query or no at-bats leaves 0, which misses the 4.0
  // limit.
  float slugging = 0.0f;
  if (batter != nullptr) {
    BattingTotals t = {};
    if (StatsDB_SumBatting(&t, batter->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_ANY, 0) ==
            CAPI_RESULT_OK &&
        t.v[BAT_AB] > 0)
      slugging = (t.v[BAT_H] + t.v[BAT_2B] + 2 * t.v[BAT_3B] + 3 * t.v[BAT_HR]) / t.v[BAT_AB] * 10.0f;
  }
  const float effect = PB_GetPitchEffect();
  if (slugging >= 4.0f && effect >= 0.6f) return say(1055);
  if (c.pitchKind == 3) return say(effect >= 0.6f ? 1065 : 1060);
  if (c.pitchY <= 0.0f) return say(1059);
  const GameState* g = g_Game;
  // The difference is wrapped into -180 to 180 so that directions either side of north compare as
  // close: wind 355 and bearing 3 give 352, then -8, within the 10 degrees allowed.
  float off = g->park.windDirection - b;
  while (off > 180.0f) off -= 360.0f;
  while (off < -180.0f) off += 360.0f;
  // The wind is credited only when it blew along the ball's path and the ball cleared the fence by
  // 20 ft or less.
  if (g->park.windSpeed >= 10.0f && off <= 10.0f && off >= -10.0f && n.land_distance - n.fence_distance <= 20.0f &&
      g->windOption != 0 && g->park.roof == 0)
    return say(1063);
  if (n.launch_speed >= 130.0f) say(1062);
}

int Announcer_ThreeStraightBalls() {
  int count = 0;
  GameLog_GetCount(&count);
  const PlayerRecord* batter = Play_Batter();
  if (batter == nullptr || count < 2) return 0;
  int start = -1;
  // The search starts at the next-to-last event, which is why fewer than two events returned 0
  // above.
  GameLog_FindPrevMatch(count - 2, &start, EV_NEW_BATTER, batter->playerId, g_Game->battingSide);
  if (start < 0) return 0;
  int balls = 0;
  for (int i = start; i < count; ++i) {
    const GameEvent* e = nullptr;
    if (GameLog_GetEventPtr(i, &e) != 0 || e == nullptr) break;
    // A strike ends the count but keeps the balls before it, so a first-pitch strike gives 0.
    // Other events are passed over.
    if (e->kind == EV_CALLED_STRIKE || e->kind == EV_SWINGING_STRIKE || e->kind == EV_FOUL_STRIKE) break;
    if (e->kind == EV_BALL) ++balls;
  }
  return balls == 3;
}
