/*
 * Chooses the announcer's lines for a home run derby and queues them from the derby's own sample
 * table. The contact call reads the flight record and flags already written to the shared play
 * state, and hands balls that reach the wall to the flight call, whose flags keep each stage to
 * one line. Swing and progress remarks work instead from the contestants' pitch results. The last
 * phrase chosen in a family is kept in the announcer's state, so that a family does not repeat
 * itself at once.
 */
#include "announcer/calls_derby.h"

#include "announcer/announcer_state.h"
#include "announcer/play_calls.h"
#include "audio/api/announcer_sound.h"
#include "core/derby.h"
#include "core/game_state.h"
#include "core/sound_ids.h"

namespace {

// The five parks under a roof.
const int kRoofedParks[] = {4, 9, 12, 16, 21};

// A run of consecutive phrase numbers: {26, 5} stands for 26 to 30, and a repeat can push the pick
// to 31 (see Announcer_DerbyPick).
struct Family {
  int base, size;
};
// Each family's first phrase and size, by DERBY_FAMILY_*; the taken-pitch
// and the swing families grow later in a turn (see the swing remark).
const Family kBatted = {26, 5}, kLongFly = {82, 2}, kNearFence = {77, 2}, kHomeRun = {35, 7};

void Say(int phrase, float wait, float delay) {
  AnnouncerCall c;
  Call_Clear(&c);
  Call_Add(&c, SOUND_TABLE_ANNOUNCER_HRC, phrase);
  Call_Queue(&c, wait, delay);
}

// Foul ground within 5 degrees of either line, edges excluded.
int PoleZone(float bearing) { return (bearing > 90 && bearing < 95) || (bearing > 355 && bearing < 360); }

int Roofed(int park) {
  for (int p : kRoofedParks)
    if (p == park) return 1;
  return 0;
}

// Counts the current contestant's earlier pitches with the given result, whichever it is; the
// swing remark asks for misses as well as taken pitches. A contestant out of range counts 0.
int TakenSoFar(int kind) {
  const int c = g_Derby.currentContestant;
  if (c < 0 || c >= DERBY_CONTESTANTS) return 0;
  int n = 0;
  for (int k = 0; k < g_Derby.currentPitch && k < DERBY_PITCHES; ++k)
    n += g_Game->derbyContestants[c].pitches[k].result == kind;
  return n;
}

// The length of the run of home runs that ends with the contestant's last pitch.
int Streak(const DerbyContestant& d, int n) {
  int streak = 0;
  for (int k = n - 1; k >= 0 && d.pitches[k].result == DERBY_HOME_RUN; --k) ++streak;
  return streak;
}

int HomeRunsOf(const DerbyContestant& d, int pitches) {
  int n = 0;
  for (int k = 0; k < pitches && k < DERBY_PITCHES; ++k) n += d.pitches[k].result == DERBY_HOME_RUN;
  return n;
}

// The rank among the 20 longest home runs of all derbies, -1 while the table
// has an empty row.
int AllTimeRank(int distance) {
  for (const DerbyBestEntry& e : g_Game->derbyLongestTable)
    if (e.value == 0) return -1;
  // Rank 0 is the longest. A tie takes the better place, and a distance below all entries returns
  // the table's size, which matches no phrase.
  for (int k = 0; k < DERBY_TABLE_ENTRIES; ++k)
    if (g_Game->derbyLongestTable[k].value <= distance) return k;
  return DERBY_TABLE_ENTRIES;
}

// The first match wins, so the order sets which feat is worth mentioning. Needs at least one pitch
// thrown, because it reads the entry before the current pitch; the caller checks that.
int ProgressPhrase(float r) {
  const GameState* g = g_Game;
  const int c = g_Derby.currentContestant, n = g_Derby.currentPitch;
  const int M = g->derbyPitchesPerContestant;
  const DerbyContestant& d = g->derbyContestants[c];
  const DerbyPitch& last = d.pitches[n - 1];
  const int homeRun = last.result == DERBY_HOME_RUN;
  const int distance = last.distance;
  const int streak = Streak(d, n);
  int derbyHomeRuns = 0, leader = 0;
  for (int k = 0; k <= c; ++k) {
    derbyHomeRuns += HomeRunsOf(g->derbyContestants[k], M);
    // Only a strictly higher score takes the lead, so on a tie the earlier contestant stays
    // leader.
    if (g->derbyContestants[k].score > g->derbyContestants[leader].score) leader = k;
  }
  const int rank = homeRun ? AllTimeRank(distance) : -1;
  const int mine = HomeRunsOf(d, n);
  AnnouncerState& a = g_Announcer;
  if (rank == 0) return 63;
  if (rank == 1) return 64;
  // Comes before the last-pitch phrases because both can hold at once: with 10 pitches, nine home
  // runs in nine gives 54, not 70 or 71.
  if (streak == M - 1) return 54;
  if (n == M - 1) return Announcer_Draw() < 0.5f ? 70 : 71;
  if (rank >= 2 && rank <= 19) return 65;
  // An equal distance is what identifies this home run as holding a place in the top three.
  if (derbyHomeRuns >= 6 && homeRun && distance == g->derbyTopThree[0]) return Announcer_Draw() < 0.5f ? 57 : 58;
  if (derbyHomeRuns >= 8 && homeRun && distance == g->derbyTopThree[1]) return 59;
  if (derbyHomeRuns >= 11 && homeRun && distance == g->derbyTopThree[2]) return 60;
  // The contestant trails by less than 300: against a leader on 2000, 1701 qualifies and 1700 does
  // not.
  if (c > 0 && leader != c && g->derbyContestants[leader].score - 300 < d.score) return 62;
  // These tests share one draw, so smaller feats need a lower one. At 0.7 a streak of four is
  // mentioned, but a streak of three is passed over.
  if (streak == 4 && r < 0.8f) return 52;
  if (n == M - 2 && r < 0.8f) return 69;
  if (streak == 3 && r < 0.6f) return 51;
  if (n == M - 3 && r < 0.6f) return 68;
  if (streak == 2 && r < 0.4f) return 50;
  if (n == M - 5 && r < 0.4f) return 67;
  if (streak == 16) return 53;
  // The total stays at 11 through pitches that are not home runs, so the flag keeps the phrase
  // from returning.
  if (mine == 11 && !a.derbyElevenDone) {
    a.derbyElevenDone = 1;
    return 56;
  }
  if (mine == 8 && !a.derbyEightDone) {
    a.derbyEightDone = 1;
    return 55;
  }
  if (mine == 0 && n == 12) return 72;
  return -1;
}

}  // namespace

// Draws a phrase from the family and steps to the next number if it equals the last one. For base
// 26 and size 5, drawing 30 twice running gives 31, so the number just past the family must be a
// fitting phrase too. A family out of range skips the check.
int Announcer_DerbyPick(int family, int base, int size) {
  const float r = Announcer_Draw();
  int p = base + static_cast<int>(100.0f * r) % size;
  if (family >= 0 && family < DERBY_FAMILIES) {
    if (p == g_Announcer.derbyLastPick[family]) ++p;
    g_Announcer.derbyLastPick[family] = p;
  }
  return p;
}

void Announcer_DerbyOpening() {
  const float r = Announcer_Draw();
  if (!Audio_Enabled() || g_Game == nullptr) return;
  AnnouncerState& a = g_Announcer;
  AnnouncerCall c;
  Call_Clear(&c);
  Call_Add(&c, SOUND_TABLE_ANNOUNCER_HRC, 0);
  // Under a roof the second piece is 1 or 4. Elsewhere 1 to 4 each take a fifth of the draws, and
  // the last fifth leaves the opening with one piece.
  int second = -1;
  if (Roofed(g_Game->park.stadiumIndex))
    second = r < 0.5f ? 1 : 4;
  else if (r < 0.8f)
    second = r < 0.2f ? 1 : (r < 0.4f ? 2 : (r < 0.6f ? 3 : 4));
  if (second > 0) Call_Add(&c, SOUND_TABLE_ANNOUNCER_HRC, second);
  a.openingCount = c.count;
  for (int i = 0; i < c.count; ++i) a.openingCall[i] = c.pieces[i];
  Call_Queue(&c, 5.0f, 0.0f);
}

void Announcer_DerbyContactCall() {
  if (!Audio_Enabled() || g_Game == nullptr) return;
  const BattedBallNote& b = g_PlayCalls.facts.batted_ball;
  PlayCallState& f = g_PlayCalls;
  if (b.bearing <= 90 || b.bearing >= 360) {
    if (f.grounder) {
      Say(9, 1.0f, b.hang_time / 3);
    } else if (f.flyBall && b.land_distance <= 140 && b.hang_time >= 3) {
      Say(25, 1.0f, 0.0f);
    } else if (b.land_distance > b.fence_distance) {
      Announcer_DerbyFlightCall(0, 0);
    } else {
      // Waits the whole hang time, so the line comes as the ball lands.
      Say(Announcer_DerbyPick(DERBY_FAMILY_BATTED, kBatted.base, kBatted.size), 1.0f, b.hang_time);
    }
    return;
  }
  if (b.land_distance > b.fence_distance && PoleZone(b.bearing))
    Announcer_DerbyFlightCall(0, 0);
  else
    Say(PoleZone(b.bearing) ? 34 : 33, 1.0f, b.hang_time / 2);
  // Set for both foul branches, including the one that used the flight call.
  f.foulCalled = 1;
}

void Announcer_DerbyFlightCall(int kind, int variant) {
  (void)variant;  // the derby's calls have one form
  const float r = Announcer_Draw();
  (void)r;
  if (!Audio_Enabled() || g_Game == nullptr) return;
  const BattedBallNote& b = g_PlayCalls.facts.batted_ball;
  PlayCallState& f = g_PlayCalls;
  const float d = b.hang_time / 3;
  if (kind == 0) {
    if (f.homeRunCalled || f.flightCalled) return;
    if (f.clearsFence && PoleZone(b.bearing)) {
      Say(75, 1.0f, d);
    } else if (b.land_distance > b.fence_distance - 5 && b.land_distance < b.fence_distance + 5) {
      Say(Announcer_Draw() < 0.5f ? 74 : 76, 1.0f, d);
    } else if (f.clearsFence && Announcer_Draw() < 0.3f && b.land_distance > b.fence_distance + 100) {
      // Times the line to start 2.2 s before the ball crosses the wall: 5 s of flight with 1 s
      // beyond the fence waits 1.8 s. A crossing sooner than that starts it at once.
      float delay = b.hang_time - b.time_beyond_fence - 2.2f;
      if (delay < 0) delay = 0;
      Say(43, 1.0f, delay);
      // This line already announces the home run, so the later call of kind 1 must stay silent.
      f.homeRunCalled = 1;
      f.flightCalled = 1;
      return;
    } else if (b.land_distance <= b.fence_distance + 50 || !f.clearsFence) {
      if (b.launch_speed > 130 && f.clearsFence)
        Say(47, 1.0f, d);
      else
        Say(Announcer_DerbyPick(DERBY_FAMILY_LONG_FLY, kLongFly.base, kLongFly.size), 10.0f, d);
    } else {
      Say(Announcer_DerbyPick(DERBY_FAMILY_NEAR_FENCE, kNearFence.base, kNearFence.size), 10.0f, d);
    }
    f.flightCalled = 1;
    return;
  }
  if (f.homeRunCalled) return;
  f.homeRunCalled = 1;
  // 48 is for a ball landing less than 10 past the fence. Farther ones depend on pace: 400 in 4 s
  // or more draws from the family, 400 in 3.5 s gets 46.
  int phrase = 48;
  if (b.land_distance >= b.fence_distance + 10)
    phrase = b.hang_time >= b.land_distance / 100 ? Announcer_DerbyPick(DERBY_FAMILY_HOME_RUN, kHomeRun.base, kHomeRun.size)
                                                : 46;
  Say(phrase, 10.0f, 0.0f);
  f.flyBall = 0;
}

void AnnouncerOp_DerbySwingRemark(int swung) {
  const float r = Announcer_Draw();
  (void)r;
  if (!Audio_Enabled() || g_Game == nullptr) return;
  int phrase = 0;
  // A reference into the shared last picks, so the alternation below and Announcer_DerbyPick see
  // the same last phrase.
  int32_t& takenLast = g_Announcer.derbyLastPick[DERBY_FAMILY_TAKEN];
  if (!swung) {
    // Up to four taken pitches alternate between 23 and 24; from five on, a family of ten opens
    // up. Misses widen likewise, from two phrases to ten once ten are counted.
    if (TakenSoFar(DERBY_TAKEN) < 5) {
      phrase = takenLast == 23 ? 24 : 23;
      takenLast = phrase;
    } else {
      phrase = Announcer_DerbyPick(DERBY_FAMILY_TAKEN, 14, 10);
    }
  } else {
    phrase = TakenSoFar(DERBY_MISSED) < 10 ? Announcer_DerbyPick(DERBY_FAMILY_MISSED, 9, 2)
                                           : Announcer_DerbyPick(DERBY_FAMILY_MISSED, 9, 10);
  }
  Say(phrase, 1.0f, 0.0f);
}

void Announcer_DerbyProgressRemark() {
  const float r = Announcer_Draw();
  if (!Audio_Enabled() || g_Game == nullptr) return;
  const int n = g_Derby.currentPitch, c = g_Derby.currentContestant;
  if (n <= 0 || c < 0 || c >= DERBY_CONTESTANTS || n > DERBY_PITCHES) return;
  // A contestant's first pitch rearms the once-per-turn remarks for eight and eleven home runs.
  if (n == 1) g_Announcer.derbyEightDone = g_Announcer.derbyElevenDone = 0;
  const int phrase = ProgressPhrase(r);
  if (phrase >= 0) Say(phrase, 10.0f, 0.0f);
}
