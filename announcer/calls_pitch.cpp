// The calls of a pitch that is not put in play: the release word, the call
// of the pitch reaching the catcher, the strikeout, the ball that gets away,
// the walk and the remark on each run booked.
#include <cmath>

#include "announcer/announcer_pitchers.h"
#include "announcer/announcer_state.h"
#include "announcer/play_calls.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ball_pitch.h"
#include "core/batter.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/pitch_bat.h"
#include "core/pitch_select.h"
#include "core/sound_ids.h"
#include "league/game_stats.h"
#include "league/stats.h"

namespace {

// In feet: home plate is 17 inches wide, and 8.5 / 12 is 0.708333. The zone heights below and the
// miss distances in PitchClasses are on the same scale.
const float kHalfPlate = 0.708333f;
const float kZoneBottom = 2.0f, kZoneTop = 4.0f;
const float kCallWait = 1.0f, kCallDelay = 0.5f;
enum { BUNT_TASK_FIRST = 54, BUNT_TASK_LAST = 62 };

// The pitch names a pitch-name prefix may say, by type 1-9 (0 none); the
// second of a pair is said when the draw reaches its threshold.
int PitchName(int type, float r) {
  switch (type) {
    case 1: return 862;
    case 2: return r >= 0.93f ? 865 : 864;
    case 3: return 863;
    case 4: return 866;
    case 5: return r >= 0.7f ? 868 : 867;
    case 6: return r >= 0.8f ? 870 : 869;
    case 7: return 871;
    case 8: return 872;
    case 9: return r >= 0.7f ? 874 : 873;
    default: return 0;
  }
}

// A location word, with the pitch's name before it when the batter had no
// guess and a fresh draw lets it.
void QueueLocation(int phrase, int type, float r) {
  // The location's own draw r also picks between two names for a pitch, so the two choices are
  // tied: phrase 1110 comes only with r under 0.1 and so always takes the first name of a pair.
  // The draw against 0.4 is made only when there is a name to say.
  AnnouncerCall call;
  Call_Clear(&call);
  if (g_PBSwing.guessedPitchType == PB_NO_PITCH_GUESS) {
    const int name = PitchName(type, r);
    if (name != 0 && Announcer_Draw() >= 0.4f) Call_AddPhrase(&call, name);
  }
  Call_AddPhrase(&call, phrase);
  Call_Queue(&call, kCallWait, kCallDelay);
}

void SayPitch(int phrase) { Announcer_QueuePhrase(phrase, kCallWait, kCallDelay); }

// Worked out from the pitching totals, not from a counter: 9 outs, 2 hits, 1 walk and 1 hit batter
// give 13. The man now at bat is not in it until his turn ends in one of these.
int BattersFaced(const PlayerRecord* p) {
  return static_cast<int>(Play_PitchingTotal(p, PIT_OUTS) + Play_PitchingTotal(p, PIT_H) +
                          Play_PitchingTotal(p, PIT_BB) + Play_PitchingTotal(p, PIT_HBP));
}

int Count(int balls, int strikes) { return g_Game->balls == balls && g_Game->strikes == strikes; }

// The two batters-faced rules of a strike at 0-1.
int BattersFacedCall(const PitchTally& t, int bf) {
  // The count already holds the pitch being called, so 0-1 means the first pitch to this batter
  // was a strike. A result of 0 tells the caller that no rule fired.
  if (!Count(0, 1)) return 0;
  if (bf == 13 && t.firstStrikes >= 9 && t.firstStrikes <= 12) return 1014;
  if (bf == 9 && t.twoStrikeCounts >= 6 && t.twoStrikeCounts <= 8) return 993;
  return 0;
}

// The null test matters: without it a missing pitcher would equal an unset winningPitcher.
int InLineForWin(const PlayerRecord* p) { return p != nullptr && g_PlayStats.winningPitcher == p; }

// The tally thresholds of the pitcher's control: each speaks once.
int ControlCall(PitchTally& t, const PlayerRecord* pitcher, float r) {
  // Runs of the side at bat, that is, those scored against this pitcher's team.
  const int runs = g_Game->runs[Play_BattingSide()];
  // The same steps serve both tallies. The on-target loop uses all five; the off-target loop
  // starts at the second, because 19 off target has its own rule with three wordings and no test
  // of the win.
  static const int kOn[5] = {19, 29, 39, 49, 59};
  static const int kOnLimit[5] = {5, 10, 15, 20, 25};
  static const int kOnCall[5] = {769, 770, 771, 999, 772};
  for (int i = 0; i < 5; ++i)
    if (t.onTarget == kOn[i] && t.offTarget < kOnLimit[i] && InLineForWin(pitcher) && runs < 3) {
      // Moving the tally off the threshold is what keeps the call from repeating: left at 19, the
      // next pitch that did not change it would match again. The caller's tally is changed, since
      // t is a reference.
      t.onTarget += 1;
      return kOnCall[i];
    }
  if (t.offTarget == 19 && t.onTarget < 5) {
    t.offTarget = 20;
    return r < 0.3f ? 764 : (r < 0.6f ? 997 : 998);
  }
  static const int kOffCall[4] = {765, 767, 768, 766};
  for (int i = 1; i < 5; ++i)
    if (t.offTarget == kOn[i] && t.onTarget < kOnLimit[i] && !InLineForWin(pitcher)) {
      t.offTarget += 1;
      // The loop starts at 1, so the call table is read one place lower: 29 off target with fewer
      // than 10 on target gives 765.
      return kOffCall[i - 1];
    }
  return 0;
}

// A ball, by where it missed; plusSide: the batter stands on the +x side.
void BallCall(const PitchClasses& c, int type, float speed, int plusSide, float r) {
  // Inside and outside as the batter sees them.
  const int inside = plusSide ? (c.hx == 0) : (c.hx == 4);
  // Class 0 is a miss past the +x edge and class 4 one past the -x edge, so for a batter on the +x
  // side 0 is inside and 4 is outside; for the other side they swap.
  const int outside = plusSide ? (c.hx == 4) : (c.hx == 0);
  // Height class 5 is above the zone and 9 below it. The four corner misses are settled first, so
  // the tests after them deal with a miss on one axis only.
  if (c.vy == 5 && inside) {
    if (r < 0.1f) return QueueLocation(1110, type, r);
    // The test before has taken r below 0.1, so this covers 0.1 up to 0.2. A slower pitch, or
    // another type to a batter on the -x side, falls to 610.
    if (r < 0.2f && speed > 91.0f && (plusSide || type == 1)) return QueueLocation(1109, type, r);
    return QueueLocation(610, type, r);
  }
  if (c.vy == 5 && outside) return QueueLocation(611, type, r);
  if (c.vy == 9 && inside) return QueueLocation(612, type, r);
  if (c.vy == 9 && outside) {
    const int breaking = type == 2 || type == 3 || type == 5 || type == 6;
    return QueueLocation(plusSide && breaking ? 1105 : 613, type, r);
  }
  if (inside || outside) {
    // The steps are a tenth and a fifth of the plate's width (1.416667). An outside miss of 0.2
    // lies between them and gives 605.
    const float d = c.beyondX;
    if (inside) return QueueLocation(d < 0.141667f ? 606 : (d < 0.283333f ? 608 : 606), type, r);
    return QueueLocation(d < 0.141667f ? 604 : (d < 0.283333f ? 605 : 603), type, r);
  }
  // Measured down from the zone's bottom edge after the allowance has lowered it. A miss of 0.3
  // gives 600; past 0.4, r decides between the catcher's call and 602.
  if (c.vy == 9) {
    const float d = c.below;
    if (d < 0.2f) return QueueLocation(601, type, r);
    if (d <= 0.4f) return QueueLocation(600, type, r);
    if (r < 0.2f) {
      // In the dirt: the catcher blocks it.
      const PlayerRecord* catcher = nullptr;
      // The catcher is the lineup entry at position 2. The pointer stays null when there is no
      // fielding team or no such entry, and a general phrase takes the place of the name when
      // Play_HasShortName refuses.
      const TeamGame* f = g_Game->fieldingTeam;
      if (f != nullptr)
        for (const LineupEntry& e : f->lineup)
          if (e.position == 2) catcher = e.player;
      AnnouncerCall call;
      Call_Clear(&call);
      if (Play_HasShortName(catcher))
        Call_AddName(&call, catcher, ANNOUNCER_NAME_SHORT);
      else
        Call_AddPhrase(&call, SOUND_PHRASE_CATCHER);
      Call_AddPhrase(&call, 1038);
      Call_Queue(&call, kCallWait, kCallDelay);
      return;
    }
    return QueueLocation(602, type, r);
  }
  if (c.vy == 5) {
    // Exactly 0.4 still counts as the middle step: 0.1 gives 598, 0.4 gives 599 and 0.5 gives 597.
    const float d = c.above;
    return QueueLocation(d < 0.2f ? 598 : (d <= 0.4f ? 599 : 597), type, r);
  }
  // A ball inside the zone: no call.
}

// The looking-for call: what he guessed, then what came.
int LookingFor(int guess, int* thrown, int type) {
  static const int kThrown[9] = {0, 905, 903, 910, 906, 907, 909, 911, 908};
  int first = 0;
  switch (guess) {
    case 1: first = Announcer_Draw() < 0.5f ? 895 : 896; break;  // a fresh coin: r is below 0.3 here
    case 2: first = 894; break;
    case 3: first = 901; break;
    case 4: first = 897; break;
    case 5: first = 898; break;
    case 6: first = 900; break;
    case 7: first = 902; break;
    case 8: first = 899; break;
    default: return 0;
  }
  *thrown = type >= 1 && type <= 8 ? kThrown[type] : 0;
  // For a type outside 1 to 8 thrown is 0, and the caller then says only what he was looking for.
  // On the default path thrown is not written at all, so the caller sets it beforehand.
  return first;
}

// A swung strike.
void SwungStrike(const PitchClasses& c, int type, float speed, int plusSide, float r, const PitchTally& t,
                 int bf) {
  const GameState* g = g_Game;
  // The count includes this strike, so at 3-1 he has swung at a 3-0 pitch.
  if (Count(3, 1) && Announcer_ThreeStraightBalls() && r < 0.75f) return SayPitch(914);
  if (const int p = BattersFacedCall(t, bf)) return SayPitch(p);
  const int guess = g_PBSwing.guessedPitchType;
  // Guess 9 is left out because LookingFor has no phrase for it, and a right guess because there
  // is nothing to contrast.
  if (guess != PB_NO_PITCH_GUESS && guess != 9 && guess != type && r < 0.3f) {
    int thrown = 0;
    const int first = LookingFor(guess, &thrown, type);
    if (first != 0) {
      AnnouncerCall call;
      Call_Clear(&call);
      Call_AddPhrase(&call, first);
      if (thrown != 0) Call_AddPhrase(&call, thrown);
      Call_Queue(&call, kCallWait, kCallDelay);
      return;
    }
  }
  // Positive when the bat arrives after the ball: a swing due at 0.50 against a plate time of 0.40
  // gives 0.10, which is late. Within 0.08 either way, or when r is too high, the call goes by
  // location instead.
  const float late = g_PitchInput.swingStartTime + BATTER_SWING_LEAD - g_Ball.plateTime;
  if (late > 0.08f && r < 0.5f) return SayPitch(type == 4 ? 885 : 884);
  if (late < -0.08f && r < 0.3f) return SayPitch(type == 1 && speed > 93.0f ? 887 : 891);
  // These are the outermost steps of BallCall: more than 0.283333 off the side or more than 0.4
  // off the height.
  const int farOut = c.above > 0.4f || (c.hx == 0 && c.beyondX > 0.283333f) ||
                     (c.hx == 4 && c.beyondX > 0.283333f) || c.below > 0.4f;
  if (farOut) return SayPitch(Announcer_Draw() < 0.5f ? 881 : 882);
  if (c.vy == 5) return SayPitch(type == 1 ? (Announcer_Draw() < 0.5f ? 878 : 1112) : 879);
  const int aimV = g_Batter.swingRow, aimH = g_Batter.swingDirection;
  if (c.vy == 9 && aimV == 2) return SayPitch(877);
  if (c.hx == 0) return SayPitch(plusSide ? 882 : 880);
  if (c.hx == 4) return SayPitch(plusSide ? 880 : 882);
  // Swing rows 0, 1, 2 pair with height classes 6, 7, 8, from the top third down. The gap between
  // them picks the phrase: a pitch one third above the swing gives 892, two above 888, one below
  // 893, two below 886. Equal rows fall through to the sideways tests.
  if (aimV == 2 && c.vy == 7) return SayPitch(892);
  if (aimV == 2 && c.vy == 6) return SayPitch(888);
  if (aimV == 1 && c.vy == 6) return SayPitch(892);
  if (aimV == 1 && c.vy == 8) return SayPitch(893);
  if (aimV == 0 && c.vy == 7) return SayPitch(893);
  if (aimV == 0 && c.vy == 8) return SayPitch(886);
  const int outsideThird = plusSide ? c.hx == 3 : c.hx == 1;
  const int insideThird = plusSide ? c.hx == 1 : c.hx == 3;
  // Reached with the pitch at middle height only when the swing was in the matching row, so just
  // the side was missed. If neither test holds, nothing is said.
  if (aimH == 1 && outsideThird && c.vy == 7) return SayPitch(889);
  if (aimH == 0 && insideThird && c.vy == 7) return SayPitch(890);
  (void)g;
}

// A taken strike (or a bunt attempt).
void TakenStrike(const PitchClasses& c, int type, float speed, int plusSide, float r, const PitchTally& t,
                 int bf) {
  PlayCallState& pc = g_PlayCalls;
  // Shares fullCountCalled with AnnouncerOp_PitchRemark: whichever speaks first sets it, and the
  // other then leaves the full count alone.
  if (Count(3, 2) && !pc.fullCountCalled && Announcer_ThreeStraightBalls()) {
    pc.fullCountCalled = 1;
    return SayPitch(994);
  }
  if (const int p = BattersFacedCall(t, bf)) return SayPitch(p);
  const int outsideThird = plusSide ? c.hx == 3 : c.hx == 1;
  const int insideThird = plusSide ? c.hx == 1 : c.hx == 3;
  const int across = c.hx >= 1 && c.hx <= 3;
  // Classes 8 and 6 are the low and high thirds. Both are settled here for the whole width of the
  // plate, before the tests by side.
  if (c.vy == 8 && across) {
    if (type == 1 && r < 0.2f && outsideThird) return SayPitch(1120);
    return QueueLocation(615, type, r);
  }
  if (c.vy == 6 && across) {
    if (type == 1 && speed >= 100.0f && r < 0.3f) return SayPitch(1111);
    // Only slower pitches get here with r below 0.2, since at 100 or more the line above has
    // already taken them.
    if (type == 1 && r < 0.2f) return SayPitch(1119);
    return QueueLocation(616, type, r);
  }
  if (c.hx == 2) {
    // Both the low and high thirds have returned by now, so a pitch over the middle that is not at
    // middle height is off the zone, and it gets no call.
    if (c.vy != 7) return;
    if (type == 1 && r < 0.3f) return SayPitch(1106);
    return QueueLocation(Announcer_Draw() < 0.5f ? 617 : 618, type, r);
  }
  if (c.hx == 1 || c.hx == 3) {
    const PlayerRecord* pitcher = Play_Pitcher();
    // With no pitcher known, hand 1 is assumed.
    const int hand = pitcher != nullptr ? pitcher->throws : 1;
    if (type == 3 && outsideThird && ((hand == 0 && plusSide) || (hand == 1 && !plusSide))) return SayPitch(1107);
    if (type == 1 && insideThird) return SayPitch(1108);
    if (type == 1 && outsideThird && r < 0.2f) return SayPitch(1120);
    return QueueLocation(Announcer_Draw() < 0.5f ? 619 : 620, type, r);
  }
}

// One axis of the zone from lo to hi: the class beyond hi, beyond lo, or
// of the third it falls in from lo up, with how far beyond the edge it is.
int ZoneAxis(float v, float lo, float hi, const int classes[5], float* beyondHi, float* beyondLo) {
  // A value exactly on an edge is inside. The beyond fields are written only on a miss, so the
  // caller must have zeroed them, and hi must be greater than lo for the division into thirds.
  if (v > hi) {
    *beyondHi = v - hi;
    return classes[0];
  }
  if (v < lo) {
    *beyondLo = lo - v;
    return classes[1];
  }
  const float f = (v - lo) / (hi - lo);
  return classes[f < 1.0f / 3 ? 2 : (f < 2.0f / 3 ? 3 : 4)];
}

}  // namespace

PitchClasses Announcer_ClassifyPitch(float x, float y, float b) {
  PitchClasses c = {};
  // Written as a negation so that a NaN allowance becomes 0 too; a plain test for b < 0 would let
  // it through and spoil every edge.
  if (!(b >= 0.0f)) b = 0.0f;
  // The allowance widens the zone by half of itself at each side but by the whole at top and
  // bottom: 0.2 gives -0.808 to 0.808 across and 1.8 to 4.2 in height.
  const float left = -kHalfPlate - b / 2, right = kHalfPlate + b / 2;
  const float bottom = kZoneBottom - b, top = kZoneTop + b;
  const float width = right - left, height = top - bottom;
  // Order as ZoneAxis reads it: beyond hi, beyond lo, then the thirds from lo up. Across, classes
  // run from 0 at +x to 4 at -x; in height from 5 above to 9 below. With no allowance, x 0.5 and y
  // 2.5 give hx 1 and vy 8.
  static const int kAcross[5] = {0, 4, 3, 2, 1}, kHeight[5] = {5, 9, 8, 7, 6};
  // Both sides store their miss in beyondX, so hx must be read to tell which side it was.
  c.hx = ZoneAxis(x, left, right, kAcross, &c.beyondX, &c.beyondX);
  c.vy = ZoneAxis(y, bottom, top, kHeight, &c.above, &c.below);
  const int inside = c.hx >= 1 && c.hx <= 3 && c.vy >= 6 && c.vy <= 8;
  if (inside) {
    // An edge pitch is inside the zone but within a twentieth of its width or height from a
    // border: with no allowance, about 0.07 at the sides and 0.1 at top and bottom.
    const int nearX = (c.hx == 3 && x - left <= 0.05f * width) || (c.hx == 1 && right - x <= 0.05f * width);
    const int nearY = (c.vy == 8 && y - bottom <= 0.05f * height) || (c.vy == 6 && top - y <= 0.05f * height);
    c.edge = nearX || nearY;
  }
  return c;
}

void AnnouncerOp_PitchRemark() {
  // Drawn before the active test, so a silent announcer still uses up this draw.
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  const GameState* g = g_Game;
  AnnouncerState& a = g_Announcer;
  if (g->balls == 3 && g->strikes == 2 && !g_PlayCalls.fullCountCalled) {
    Announcer_QueuePhrase(r < 0.2f ? 595 : 596, 1.0f, 0.0f);
    g_PlayCalls.fullCountCalled = 1;
    return;
  }
  if (a.pitchRemarkCountdown <= 0) {
    Announcer_QueuePhrase(743, 1.0f, 0.0f);
    // A draw of 0.5 gives 6.5, cut to 6: the next six requests count down and the seventh speaks
    // again. A full-count remark returns earlier and leaves the countdown as it was.
    a.pitchRemarkCountdown = static_cast<int32_t>(7.0f * Announcer_Draw() + 3.0f);
  } else {
    a.pitchRemarkCountdown -= 1;
  }
}

void Announcer_PitchResultCall(int call, int type, float speed) {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  // The tally comes before the pending-run return, so a pitch is counted even when nothing is said
  // about it.
  Announcer_TallyPitch(call, type, speed);
  if (g_Announcer.runPending == 1) return;
  const GameState* g = g_Game;
  PlayCallState& pc = g_PlayCalls;
  const PitchClasses c = Announcer_ClassifyPitch(g_PitchModel.x, g_PitchModel.height, g_PitchModel.allowance);
  const Vec3* anchor = Actor_GetAnchorPos(ACTOR_BATTER);
  // Without an anchor position the batter is taken to stand on the -x side.
  const int plusSide = anchor != nullptr && anchor->x > 0.0f;
  const PlayerRecord* batter = Play_Batter();
  const int task = Actor_GetTask(ACTOR_BATTER);
  const int buntTask = task >= BUNT_TASK_FIRST && task <= BUNT_TASK_LAST;
  // A checked swing does not count through the second test, but swingFlag alone is enough. A bunt
  // counts only while the batter's task is in the bunt range.
  const int swung = g_PitchInput.swingFlag == 1 || (g_PitchInput.swinging == 1 && g_PitchInput.checkSwing == 0) ||
                    (g_Batter.bunting == 1 && buntTask);
  // Remembers a taken pitch that just caught the zone; a swing clears it.
  pc.facts.close_take = swung ? 0 : c.edge;
  const int fs = 1 - Play_BattingSide();
  // Held by reference, because the resets below and ControlCall write to the fielding side's
  // tally.
  PitchTally& t = g_Announcer.pitchTally[fs];

  if ((task == 43 || task == 44) && Play_HasShortName(batter)) return Play_NameThenPhrase(batter, 496, 2.0f, 0.0f);
  if (task == 45) return Play_NameThenPhrase(batter, 497, 2.0f, 0.0f);
  if (g_PitchInput.catcherStepOut == 4) {  // a pitch of an intentional walk
    // Only the first pitch of the walk can speak, while each one is counted.
    // AnnouncerOp_WalkRemark reads both the count and intentionalCalled to decide whether to stay
    // quiet.
    if (!pc.intentionalNoted) {
      const TeamGame* f = g->fieldingTeam;
      if (f != nullptr && f->humanControl == 0 && Count(1, 0)) {
        SayPitch(480);
        pc.intentionalCalled = 1;
      } else if (g_Announcer.onBase[0] || g_Announcer.onBase[1] || g_Announcer.onBase[2]) {
        SayPitch(1304);
      }
    }
    pc.intentionalNoted = 1;
    pc.facts.intentional_pitches += 1;
    return;
  }
  // The count already includes this pitch. With r at 0.7 or more the third strike is called like
  // any other strike, by the rules below.
  if (g->strikes == 3 && r < 0.7f) return Announcer_StrikeoutCall();
  if (t.hardFastballs == 9) {
    // Starting again from 0 lets the remark return after another nine; fullCounts below works the
    // same way with seven.
    t.hardFastballs = 0;
    return SayPitch(Announcer_Draw() < 0.5f ? 776 : 1005);
  }
  if (g_Batter.noOffer == 1 && r < 0.1f) return SayPitch(912);
  if (t.fullCounts == 7) {
    t.fullCounts = 0;
    return SayPitch(1004);
  }
  const PlayerRecord* pitcher = Play_Pitcher();
  if (const int p = ControlCall(t, pitcher, r)) return SayPitch(p);
  // Call 1 is a ball; any other value goes on to the strike calls.
  if (call == 1) return BallCall(c, type, speed, plusSide, r);
  if (c.edge && r < 0.5f) {
    if (type == 6) return SayPitch(1117);
    if (type == 3) return SayPitch(1116);
    if (type == 2) return SayPitch(1115);
    // Here r is below 0.5, so 1113 covers 0.2 up to 0.5.
    return SayPitch(r < 0.1f ? 1114 : (r < 0.2f ? 1118 : 1113));
  }
  const int bf = BattersFaced(pitcher);
  // A bunt attempt goes to TakenStrike even though it counts as swung, since the timing and aim
  // tests of SwungStrike are for a full swing.
  if (swung && !buntTask) return SwungStrike(c, type, speed, plusSide, r, t, bf);
  TakenStrike(c, type, speed, plusSide, r, t, bf);
}

void Announcer_StrikeoutCall() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  const GameState* g = g_Game;
  PlayCallState& pc = g_PlayCalls;
  const int fs = 1 - Play_BattingSide();
  const PlayerRecord* pitcher = Play_Pitcher();
  const PlayerRecord* batter = Play_Batter();
  const float wait = 10.0f, delay = 1.5f;
  const int ks = static_cast<int>(Play_PitchingTotal(pitcher, PIT_K));
  // One flag for each of the 10, 15 and 20 strikeout marks, kept by fielding side. A mark is met
  // on equality and its flag stops a second call at the same total.
  int* flags = pc.strikeoutFlags[fs];
  const int second = g_Announcer.greetingForm != 0;
  AnnouncerCall call;
  Call_Clear(&call);
  if (ks == 10 && !flags[0]) {
    flags[0] = 1;
    return Announcer_QueuePhrase(second ? 779 : 778, wait, delay);
  }
  if (ks == 15 && !flags[1]) {
    flags[1] = 1;
    return Announcer_QueuePhrase(780, wait, delay);
  }
  if (ks == 20 && !flags[2]) {
    flags[2] = 1;  // also when he has no name to say it with
    if (!Play_HasShortName(pitcher)) return;
    Call_AddPhrase(&call, second ? 782 : 781);
    Call_AddName(&call, pitcher, ANNOUNCER_NAME_LONG);
    return Call_Queue(&call, wait, delay);
  }
  const int bs = Play_BattingSide();
  const int mine = g->runs[bs], theirs = g->runs[1 - bs];
  const int late = g->inning >= g->scheduledInnings && r < 0.8f;
  // The batting side trails, but the runners on base would at least tie it: 3 to 5 with two on
  // gives 3 + 2 >= 5.
  const int threat = mine < theirs && mine + Play_RunnersOn() >= theirs && r < 0.5f;
  if (late || threat) return Announcer_QueuePhrase(Announcer_Draw() < 0.5f ? 474 : 639, wait, delay);
  if (Play_BattingTotal(batter, BAT_K) > 2 && Play_BattingTotal(batter, BAT_H) == 0 && Play_HasShortName(batter))
    return Play_NameThenPhrase(batter, 467, wait, delay);
  const int swung = g_PitchInput.swingFlag == 1 || (g_PitchInput.swinging == 1 && g_PitchInput.checkSwing == 0);
  if (swung && r < 0.5f && Play_HasShortName(batter)) return Play_NameThenPhrase(batter, 477, wait, delay);
  // A swinging strikeout with a usable batter's name has returned above for r under 0.5, so this
  // wording is left for third strikes without a swing.
  if (r < 0.4f && Play_HasShortName(pitcher) && Play_HasShortName(batter)) {
    Call_AddName(&call, pitcher, ANNOUNCER_NAME_SHORT);
    Call_AddPhrase(&call, r < 0.2f ? 637 : 638);
    Call_AddName(&call, batter, ANNOUNCER_NAME_SHORT);
    return Call_Queue(&call, wait, delay);
  }
  if (r < 0.6f && Play_HasShortName(pitcher)) {
    Call_AddPhrase(&call, 475);
    Call_AddName(&call, pitcher, ANNOUNCER_NAME_SHORT);
    return Call_Queue(&call, wait, delay);
  }
  if (Play_HasShortName(batter)) return Play_NameThenPhrase(batter, 476, wait, delay);
  // Last resort, when neither an earlier rule nor the batter's name can be used.
  Announcer_QueuePhrase(639, wait, delay);
}

void AnnouncerOp_BallGetsAwayCall() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  // Any other error kind leaves the announcer silent.
  const int code = g_Ball.errorKind;
  if (code == BALL_ERROR_PASSED_BALL)
    Announcer_QueuePhrase(r < 0.05f ? 1040 : (Announcer_Draw() < 0.5f ? 875 : 876), 1.0f, 0.0f);
  else if (code == BALL_ERROR_WILD_PITCH)
    Announcer_QueuePhrase(r < 0.05f ? 1040 : (r < 0.5f ? 1039 : 1048), 1.0f, 0.0f);
}

void AnnouncerOp_WalkRemark() {
  if (!Announcer_Active()) return;
  const GameState* g = g_Game;
  PlayCallState& pc = g_PlayCalls;
  const PlayerRecord* pitcher = Play_Pitcher();
  const float w = Play_PitchingTotal(pitcher, PIT_BB), outs = Play_PitchingTotal(pitcher, PIT_OUTS);
  // Walks per out. With no outs yet the ratio is set to 1, which avoids dividing by zero and ranks
  // as poor control.
  const float ratio = outs > 0.0f ? w / outs : 1.0f;
  const int walks = static_cast<int>(w);
  const float wait = 3.0f;
  pc.walkRemarkMade = 1;  // also when no call is made
  // Six walks in 11 outs is 0.55 and speaks here. Eight walks reach the next rule only at a ratio
  // of 0.5 or less.
  if (walks > 5 && walks < 15 && ratio > 0.5f) return Announcer_QueuePhrase(762, wait, 0.0f);
  if (walks == 8) return Announcer_QueuePhrase(763, wait, 0.0f);
  if (g->runnerOn1 != nullptr && g->runnerOn2 != nullptr && g->runnerOn3 != nullptr)
    return Announcer_QueuePhrase(760, wait, 0.0f);
  // Comes after the bases-loaded test, so a walk that fills the bases is still remarked on when it
  // was intentional.
  if (pc.intentionalCalled && pc.facts.intentional_pitches >= 3) return;
  // Three walks in 24 outs (0.125) give 757, in 15 outs (0.2) 758, and in 9 outs (0.33) 761.
  if (walks == 3) return Announcer_QueuePhrase(ratio < 0.13f ? 757 : (ratio < 0.25f ? 758 : 761), wait, 0.0f);
  if (walks < 3 && ratio < 0.1f && g->inning >= 6) return Announcer_QueuePhrase(759, wait, 0.0f);
  Announcer_QueuePhrase(478, wait, 0.0f);
}

void AnnouncerOp_PrePitchRemark() {
  const float r1 = Announcer_Draw(), r2 = Announcer_Draw(), r3 = Announcer_Draw();
  if (!Announcer_Active()) return;
  const GameState* g = g_Game;
  PlayCallState& pc = g_PlayCalls;
  if (g->stateChanged != 1 || g->strikes == 3 || (g->balls == 0 && g->strikes == 0) || g_Announcer.pickoffNoted)
    return;
  // The Menus and the PrePitch entry both ask before one pitch: the count
  // is said once.
  const int count = 1 + 4 * g->balls + g->strikes;
  if (pc.countSaid == count) return;
  // Stored before the chance test, so a count passed over by the draw is not tried again by the
  // second request.
  pc.countSaid = count;
  if (!(r1 < 0.6f)) return;
  // The first set runs from 299 (0-1) to 309 (3-2) and the second, 11 higher, from 310 to 320, so
  // they do not overlap. 298 would be 0-0, which has already returned, so the full count can use
  // it below.
  int phrase = 298 + 3 * g->balls + g->strikes + (r2 >= 0.5f ? 11 : 0);
  if (g->balls == 3 && g->strikes == 2 && r3 < 0.6f) phrase = r3 < 0.2f ? 298 : (r3 < 0.4f ? 296 : 297);
  Announcer_QueuePhrase(phrase, 1.0f, 0.0f);
}

void Announcer_RunTallyRemark() {
  if (!Announcer_Active()) return;
  PlayCallState& pc = g_PlayCalls;
  // The home run's call and the hit batter's remark tell of the runs they
  // bring in.
  if (pc.homeRunCalled || g_Announcer.hbpNoted) return;
  const GameState* g = g_Game;
  const int bs = Play_BattingSide();
  // Runs booked since startScore, less one, as an index: the first run gives 0. Below 0 there is
  // no new run, and past 3 there is no remark.
  const int k = g->runs[bs] - g_Announcer.startScore[bs] - 1;
  if (k < 0 || k > 3 || pc.runRemarkDone[k]) return;
  // Marked before the wording is chosen, so the fourth run counts as done even if no phrase fits
  // it.
  pc.runRemarkDone[k] = 1;
  const int mine = g->runs[bs], theirs = g->runs[1 - bs];
  AnnouncerCall call;
  Call_Clear(&call);
  if (mine == theirs) return Announcer_QueuePhrase(730, 5.0f, 0.0f);
  // Must come before the one-run lead test, which 1-0 would also satisfy.
  if (mine == 1 && theirs == 0) {
    Call_Add(&call, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, bs);
    Call_AddPhrase(&call, 731);
    return Call_Queue(&call, 2.0f, 0.0f);
  }
  if (mine == theirs + 1) {
    Call_Add(&call, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, bs);
    Call_AddPhrase(&call, 732);
    return Call_Queue(&call, 5.0f, 0.0f);
  }
  // Left for a side still behind or ahead by two or more. The fourth run has no phrase of its own
  // here.
  if (k == 0) return Announcer_QueuePhrase(461, 2.0f, 0.0f);
  if (k == 1) return Announcer_QueuePhrase(462, 3.0f, 0.0f);
  if (k == 2) return Announcer_QueuePhrase(463, 4.0f, 0.0f);
}
