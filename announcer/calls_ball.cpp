// The calls of the ball in play: the flight record written when the bat
// meets the ball and the call that reads where it is going, then the later
// moments of the same play (the ball through the infield, over the wall or
// off it, bouncing out of play, landing, the end of the pitch).
#include <cmath>

#include "announcer/announcer_state.h"
#include "announcer/calls_derby.h"
#include "announcer/calls_summary.h"
#include "announcer/play_calls.h"
#include "announcer/api/game_sound.h"
#include "audio/api/announcer_sound.h"
#include "ai/fielder.h"
#include "ai/runner.h"
#include "core/actor.h"
#include "core/ball.h"
#include "core/ballpark.h"
#include "core/batter.h"
#include "core/game_state.h"
#include "core/mathlib.h"
#include "core/pitch_select.h"
#include "core/sound_ids.h"
#include "platform/debug.h"

namespace {

// The field's frame, which the bearings below rely on: home is the origin, the first-base line
// runs along +z at bearing 0 and the other foul line along +x at bearing 90. Fair ground therefore
// has x and z both at or above 0, and a ball just foul past first has a bearing a little under
// 360.
const Vec3 kHome = {0.0f, 0.0f, 0.0f};
const Vec3 kFirstBase = {0.0f, 0.0f, 90.0f};
// Distance from home that parts infield from outfield calls, and the zero point of the quarter
// marks in Announcer_ContactCall.
const float kInfieldGrass = 140.0f;
// The fly-call words of the fielders 0-8.
const int kFlyWords[9] = {801, 822, 815, 816, 817, 818, 821, 820, 819};
// DERBY_TABLE is here because Announcer_AfterPitch's code borrows a sample from the derby's table
// in ordinary games too, for the first park's wall box.
enum { STADIUM_LEFT_PORCH = 1, STADIUM_TERRACE = 19, STADIUM_FIRST = 0, DERBY_TABLE = SOUND_TABLE_ANNOUNCER_HRC };

// The flight record lives in the shared play state. Announcer_ContactCall fills it and the later
// calls of the same play read it, so they depend on contact having run first.
BattedBallNote& Note() { return g_PlayCalls.facts.batted_ball; }

// Both ends are excluded, so a ball exactly on a line (0, 90 or 360) is fair.
int Foul(float b) { return b > 90.0f && b < 360.0f; }

// Returns the distance along the ground, leaving out the wall's height. Callers that need the
// height take it from the y of the point; a null point asks for the distance alone.
float FenceAt(float bearing, Vec3* point) {
  Vec3 p = {};
  Ballpark_FencePoint(bearing, &p);
  if (point != nullptr) *point = p;
  return Math_GroundDistance(kHome, p);
}

// An actor without an anchor yields 0, the same value as a heading straight down the first-base
// line.
float HeadingTo(int actor) {
  const Vec3* a = Actor_GetAnchorPos(actor);
  return a != nullptr ? Math_HeadingDeg(kHome, *a) : 0.0f;
}

int RunnersOnBases() {
  const GameState* g = g_Game;
  return (g->runnerOn1 != nullptr) + (g->runnerOn2 != nullptr) + (g->runnerOn3 != nullptr);
}

// A word of 0 adds nothing, so callers can pass nearestPositionWord unchecked when no fielder from
// 0 to 8 was found.
void PhraseThenWord(int phrase, int word, float wait, float delay) {
  AnnouncerCall call;
  Call_Clear(&call);
  Call_AddPhrase(&call, phrase);
  if (word > 0) Call_AddPhrase(&call, word);
  Call_Queue(&call, wait, delay);
}

// Height of the batted ball t seconds after contact.
float HeightAt(float y0, float vy, float t) { return y0 + vy * t - 16.1f * t * t; }

// True for a ball up to 5 degrees foul of either line that comes down no more than 20 short of the
// fence there. With a left line of 330, bearing 93 and a landing at 310 qualify; bearing 95 does
// not.
int NearLine(float bearing, float land) {
  const PlayCallState& c = g_PlayCalls;
  (void)c;
  return (bearing > 90.0f && bearing < 95.0f && land >= g_Announcer.fenceLeftLine - 20.0f) ||
         (bearing > 355.0f && bearing < 360.0f && land >= g_Announcer.fenceRightLine - 20.0f);
}

// The box of the first park's wall that its own words are kept for.
int InFirstParksBox(const GameState* g, Vec3 p) {
  return g->park.stadiumIndex == STADIUM_FIRST && p.x >= 172.0f && p.x <= 177.0f && p.y >= 2.0f && p.y <= 9.0f &&
         p.z >= 348.0f && p.z <= 352.0f;
}

// Dropping the sign of x makes both sides of the pitch's range count alike.
int TwoStrikesOnTheCorner() {
  return g_Game->strikes == 2 && std::fabs(g_PitchModel.x) >= 0.472222f;
}

}  // namespace

// Fills the flight record first, then walks from the special cases to the general ones and queues
// through the first that fits. The draw is taken before the activity check and its value goes
// unused here, so a contact takes it whether or not the announcer speaks.
void Announcer_ContactCall() {
  const float r = Announcer_Draw();
  PlayCallState& c = g_PlayCalls;
  if (!Announcer_Active()) {
    // Clears the word of an earlier ball, so nothing later can name a fielder from a previous
    // play.
    c.nearestPositionWord = 0;
    return;
  }
  BattedBallNote& n = Note();
  const Vec3 pos = g_Ball.position, v = g_Ball.velocity;
  const Vec3 land = {g_Ball.landingWind.x, 0.0f, g_Ball.landingWind.z};
  n.hang_time = g_Ball.hangTime;
  n.launch_speed = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  c.ballInPlay = 1;
  n.bearing = Math_HeadingDeg(kHome, land);
  Vec3 fence = {};
  n.fence_distance = FenceAt(n.bearing, &fence);
  n.fence_height = fence.y;
  n.land_distance = Math_GroundDistance(kHome, land);
  // A ball that comes down at or before the wall has no height there; the time of -1 marks that it
  // never went beyond.
  if (n.fence_distance >= n.land_distance) {
    n.height_at_fence = 0.0f;
    n.time_beyond_fence = -1.0f;
    c.clearsFence = 0;
  } else {
    // The part of the flight spent past the wall, assuming even ground speed: landing at 400 with
    // the fence at 350 and 4 s of hang time gives 50 / 400 * 4 = 0.5 s.
    n.time_beyond_fence = (n.land_distance - n.fence_distance) / n.land_distance * n.hang_time;
    // An arc without drag is symmetric in time, so the height this long after contact equals the
    // height this long before the ball falls back to where it was hit. From y 3 with a rise of 90,
    // 0.5 s gives 3 + 45 - 4.025, about 44.
    n.height_at_fence = HeightAt(pos.y, v.y, n.time_beyond_fence);
    Vec3 left = {}, right = {};
    FenceAt(n.bearing - 2.0f, &left);
    FenceAt(n.bearing + 2.0f, &right);
    const float h = n.height_at_fence;
    // The ball must top the wall by more than 5 at its own bearing and also 2 degrees to each
    // side, so a low spot beside a higher section is not enough. Against a wall of 10 throughout,
    // the height must exceed 15.
    c.clearsFence = h > n.fence_height + 5.0f && h > left.y + 5.0f && h > right.y + 5.0f;
  }
  n.fair_quadrant = land.x >= 0.0f && land.z >= 0.0f;
  c.flightFenceDistance = n.fence_distance;
  // The marks divide the stretch from the infield to the fence, not from home. A fence at 380 puts
  // the quarter mark at 200 and the three-quarter mark at 320.
  c.flightQuarter = kInfieldGrass + 0.25f * (n.fence_distance - kInfieldGrass);
  c.flightThreeQuarters = kInfieldGrass + 0.75f * (n.fence_distance - kInfieldGrass);
  // Measured from the landing point with the fielders where they stand at contact.
  // Announcer_BallInPlayResult's code measures again once they have run.
  c.nearestFielder = Field_NearestFielder(land.x, land.z, &c.nearestFielderDistance);
  c.nearestPositionWord = c.nearestFielder >= 0 && c.nearestFielder <= 8 ? kFlyWords[c.nearestFielder] : 0;
  g_Announcer.flightDistance = n.land_distance;
  g_Announcer.fenceDistance = n.fence_distance;
  // A short ball is a grounder when hit downwards or in the air for less than 1.5 s; a short one
  // that hangs longer is still a fly.
  if (n.land_distance <= kInfieldGrass && (v.y < 0.0f || n.hang_time < 1.5f))
    c.grounder = 1;
  else
    c.flyBall = 1;
  // The derby branches off only here because its calls read the record and the grounder and fly
  // flags set above.
  if (Game_IsDerby(g_Game)) return Announcer_DerbyContactCall();
  // Tested before bunts and fouls, so a high foul or bunt that comes down within 140 after 3 s or
  // more also gets the pop-up call.
  if (c.flyBall && n.hang_time >= 3.0f && n.land_distance < n.fence_distance + 5.0f &&
      n.land_distance <= kInfieldGrass) {
    c.popup = 1;
    // The roster notes would name a fielder here; none are kept.
    Announcer_QueuePhrase(n.hang_time >= 6.0f && pos.x > 0.0f && pos.z > 0.0f ? 361 : 360, 1.0f, 1.0f);
    return;
  }
  (void)r;
  // Bunts go ahead of fouls because the bunt call has its own words for a foul bunt.
  if (g_Batter.bunting) return Announcer_BuntCall();
  if (Foul(n.bearing)) return Announcer_FoulCall();
  if (c.grounder) return Announcer_GrounderCall();
  // Fly balls that reach this point short of the outfield hung for at least 1.5 s, since quicker
  // ones were marked as grounders.
  if (n.land_distance < kInfieldGrass)
    return PhraseThenWord(n.hang_time > 2.0f ? 706 : 711, c.nearestPositionWord, 1.0f, 0.0f);
  // Starts 5 short of the wall, so a ball that may just reach it is called like one that leaves:
  // with the fence at 380, a landing at 376 goes this way.
  if (n.fence_distance - 5.0f < n.land_distance && n.bearing >= 0.0f && n.bearing <= 90.0f)
    return AnnouncerOp_FlightCall(0, 0);
  if (c.flyBall) Announcer_HitToOutfield();
}

// One draw decides among the phrases, after fouls, popped-up bunts and bunts hugging a line have
// been taken out. buntCalled later keeps the landing remarks for fair flies away from this ball.
void Announcer_BuntCall() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  const BattedBallNote& n = Note();
  const float d = 2.0f * n.hang_time;
  const PlayerRecord* batter = Play_Batter();
  g_PlayCalls.buntCalled = 1;
  if (Foul(n.bearing)) {
    int p = 416;
    if (g_Game->strikes == 2)
      p = 434;
    else if (r < 0.16f)
      p = 414;
    else if (r < 0.32f)
      p = 415;
    else if (r < 0.48f)
      p = 417;
    else if (r < 0.64f)
      p = 418;
    else if (r < 0.8f)
      p = 427;
    return Announcer_QueuePhrase(p, 1.0f, d);
  }
  // A bunt that stays up over 1 s is called halfway through its flight; the other bunt calls wait
  // twice the hang time.
  if (n.hang_time > 1.0f) return Announcer_QueuePhrase(431, 1.0f, 0.5f * n.hang_time);
  if (n.bearing <= 5.0f) return Announcer_QueuePhrase(432, 1.0f, d);
  if (n.bearing >= 85.0f) return Announcer_QueuePhrase(433, 1.0f, d);
  // For a batter with a recorded short name these two tests take draws below 0.75, leaving him
  // only 426 in the last line. Phrases 411 to 413 are thus for batters without one: a draw of 0.2
  // gives him 412.
  if (r < 0.6f && Play_HasShortName(batter)) return Play_NameThenPhrase(batter, 419, 1.0f, d);
  if (r < 0.75f && Play_HasShortName(batter)) return Play_NameThenPhrase(batter, 420, 1.0f, d);
  Announcer_QueuePhrase(r < 0.15f ? 411 : (r < 0.3f ? 412 : (r < 0.45f ? 413 : 426)), 1.0f, d);
}

// Goes from the narrow cases near the poles to broad sectors by bearing. Bearings here lie between
// 90 and 360, with 225 straight behind home.
void Announcer_FoulCall() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  PlayCallState& c = g_PlayCalls;
  const BattedBallNote& n = Note();
  // Half the flight, but at least 1 s: a hang time of 1.2 waits 1 s, one of 5 waits 2.5 s.
  const float d = n.hang_time / 2 < 1.0f ? 1.0f : n.hang_time / 2;
  c.foulCount += 1;
  const Vec3* anchor = Actor_GetAnchorPos(ACTOR_BATTER);
  const int plusSide = anchor != nullptr && anchor->x > 0.0f;
  const float b = n.bearing, land = n.land_distance;
  const int beyond = land > n.fence_distance;
  // A deep ball just outside a line is called as a flight, not as a foul.
  if (beyond && NearLine(b, land)) return AnnouncerOp_FlightCall(0, 0);
  const int hand = Actor_GetHand(ACTOR_BATTER);
  // The two lines mirror each other: hand 0 past the left line gets the phrase that hand 1 gets
  // past the right one.
  if (beyond && b >= 95.0f && b < 100.0f) return Announcer_QueuePhrase(hand == 0 ? 385 : 386, 1.0f, d);
  if (beyond && b > 350.0f && b <= 355.0f) return Announcer_QueuePhrase(hand == 1 ? 385 : 386, 1.0f, d);
  // The count was raised above, so this phrase becomes possible with the fifth foul counted.
  if (c.foulCount > 4 && r < 0.2f) return Announcer_QueuePhrase(390, 1.0f, d);
  int p = 0;
  if (land > n.fence_distance + 5.0f && c.clearsFence) {
    c.longFoulCount += 1;
    // An exact match, so 391 comes with the fifth long foul and later ones return to the phrases
    // by bearing.
    if (c.longFoulCount == 5)
      p = 391;
    else if (b >= 135.0f && b <= 180.0f)
      p = 387;
    else if (b >= 270.0f && b <= 315.0f)
      p = 388;
    else
      p = 393;
  } else if (b >= 220.0f && b <= 230.0f) {
    // The 10 degrees around straight back have their own phrase; the rest of the quarter behind
    // home follows. The two-strike pitch at the corner takes precedence in both.
    p = TwoStrikesOnTheCorner() ? 928 : 389;
  } else if (b >= 180.0f && b <= 270.0f) {
    p = TwoStrikesOnTheCorner() ? 928 : 392;
  } else {
    const Vec3 l = g_Ball.landingWind;
    // A ball past the infield that lands less than 10 foul of a line, say at x -6 and z 250, is
    // described like an outfield hit, whose line-drive cases allow for this margin.
    if (land > kInfieldGrass && ((l.x > -10.0f && l.z > 90.0f) || (l.z > -10.0f && l.x > 90.0f)))
      return Announcer_HitToOutfield();
    // 381 is for a ball fouled to the side of home the batter stands on, 382 for one across to the
    // other side. Bearings above 270 lie at negative x, those below 180 at positive x, which is
    // why the pair swaps between the branches.
    if (b > 270.0f)
      p = r < 0.4f ? (plusSide ? 382 : 381) : 395;
    else
      p = r < 0.4f ? (plusSide ? 381 : 382) : 394;
  }
  Announcer_QueuePhrase(p, 1.0f, d);
  // Announcer_AfterPitch and Announcer_BallInPlayResult read this flag, to keep from remarking on
  // the ball as if it were fair.
  c.foulCalled = 1;
}

// The first matching case speaks: a deep ball with a runner on third, a ball near a fielder, a
// line drive along a foul line, a gap, and last a phrase for the flight joined to one for the
// direction.
void Announcer_HitToOutfield() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  PlayCallState& c = g_PlayCalls;
  const BattedBallNote& n = Note();
  // A fifth of the flight, capped at 2 s so the call still comes early on a very high ball.
  float d = 0.2f * n.hang_time;
  if (d > 2.0f) d = 2.0f;
  const GameState* g = g_Game;
  const float land = n.land_distance, b = n.bearing;
  // A liner covers at least 100 of ground per second on average: 300 in 3 s is one, 300 in 3.5 s
  // is not.
  const int liner = n.hang_time <= land / 100.0f;
  const Vec3 l = g_Ball.landingWind;
  // Matters only while an out would not end the inning. A shallower ball falls through to the
  // ordinary cases.
  if (g->outs < 2 && g->runnerOn3 != nullptr) {
    if (land > n.fence_distance - 25.0f) return Announcer_QueuePhrase(343, 1.0f, d);
    if (land > c.flightThreeQuarters) return Announcer_QueuePhrase(342, 1.0f, d);
  }
  // Within 60 of a fielder the call names him. Outfielders 6 to 8 have whole phrases of their own;
  // for others the position word is added to a general one.
  if (c.nearestFielderDistance <= 60.0f) {
    const int f = c.nearestFielder;
    if (!liner) {
      if (f == 6) return Announcer_QueuePhrase(700, 1.0f, d);
      if (f == 7) return Announcer_QueuePhrase(702, 1.0f, d);
      if (f == 8) return Announcer_QueuePhrase(701, 1.0f, d);
      return PhraseThenWord(706, c.nearestPositionWord, 1.0f, d);
    }
    if (f == 6) return Announcer_QueuePhrase(703, 1.0f, d);
    if (f == 7) return Announcer_QueuePhrase(705, 1.0f, d);
    if (f == 8) return Announcer_QueuePhrase(704, 1.0f, d);
    return PhraseThenWord(713, c.nearestPositionWord, 1.0f, d);
  }
  const int on = RunnersOnBases() > 0;
  // The x test catches the slightly foul ball, whose bearing is near 360 and so fails b <= 5.
  if (liner && (b <= 5.0f || (l.x > -10.0f && l.x < 0.0f))) {
    if (land <= c.flightQuarter) return Announcer_QueuePhrase(on ? 366 : 365, 1.0f, d);
    return Announcer_QueuePhrase(land <= c.flightThreeQuarters ? 367 : 379, 1.0f, d);
  }
  if (liner && ((b > 85.0f && b <= 90.0f) || (l.z > -10.0f && l.z < 0.0f))) {
    if (land <= c.flightQuarter) return Announcer_QueuePhrase(on ? 372 : 371, 1.0f, d);
    return Announcer_QueuePhrase(land <= c.flightThreeQuarters ? 373 : 378, 1.0f, d);
  }
  if (n.hang_time <= 2.85f) {
    const float hL = HeadingTo(6), hC = HeadingTo(7), hR = HeadingTo(8);
    // Bearings grow from right field to left, so each gap runs from one outfielder's heading to
    // the next, less 10 degrees at either end. With right at 20 and center at 45, bearings 30 to
    // 35 are the gap.
    if ((b >= hR + 10.0f && b <= hC - 10.0f) || (b >= hC + 10.0f && b <= hL - 10.0f)) {
      // Remembered for the landing, when Announcer_BallInPlayResult gives a gap hit its own
      // remark.
      c.gapHit = 1;
      return Announcer_QueuePhrase(409, 1.0f, d);
    }
  }
  int flight = 0;
  if (liner)
    flight = land > c.flightThreeQuarters ? 709 : 713;
  else if (land <= c.flightQuarter)
    flight = 712;
  else if (land <= c.flightThreeQuarters)
    flight = r < 0.3f ? 710 : (r < 0.6f ? 711 : 706);
  else
    flight = n.hang_time > 6.0f ? 708 : 707;
  // The bands cover bearings up to 90. A larger one matches none and keeps 0, so the call ends
  // with the debug message instead of a phrase without a direction.
  int direction = 0;
  if (b <= 20.0f)
    direction = 808;
  else if (b <= 35.0f)
    direction = 812;
  else if (b <= 55.0f)
    direction = 809;
  else if (b <= 70.0f)
    direction = 811;
  else if (b <= 90.0f)
    direction = 810;
  if (direction == 0) {
    Debug_Print("Couldn't find matching case in Announcer_HitToOutfield.\n");
    return;
  }
  PhraseThenWord(flight, direction, 1.0f, d);
}

// Compares the bearing with where the infielders stand: first the holes between them and the
// lines, then the fielder going for the ball, then the middle. The order matters because the holes
// are called without asking who fields the ball.
void Announcer_GrounderCall() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  const BattedBallNote& n = Note();
  const float b = n.bearing, speed = n.launch_speed;
  // Bearings rise from first base to third, so the usual order is actor 2, 3, 5, 4; the tests
  // below depend on it.
  const float h1 = HeadingTo(2), h2 = HeadingTo(3), hS = HeadingTo(5), h3 = HeadingTo(4);
  const float wait = 1.0f;
  // One time in five the side of the field alone decides, whatever the speed; a ball between the
  // second baseman and the shortstop goes on to the full tests.
  if (r < 0.2f) {
    if (b <= h2) return Announcer_QueuePhrase(405, wait, 0.0f);
    if (b >= hS) return Announcer_QueuePhrase(406, wait, 0.0f);
  }
  // The 7.5 degrees on each side leave balls near a fielder to the calls that name him. With first
  // at 10 and second at 30, the hole is 17.5 to 22.5.
  if (b >= h1 + 7.5f && b <= h2 - 7.5f) return Announcer_QueuePhrase(speed >= 120.0f ? 404 : 405, wait, 0.0f);
  if (b >= hS + 7.5f && b <= h3 - 7.5f) return Announcer_QueuePhrase(speed >= 120.0f ? 404 : 406, wait, 0.0f);
  if (b >= 5.0f && b <= h1 - 7.5f) {
    const int p = speed < 100.0f ? 396 : (speed <= 120.0f ? 368 : (speed <= 140.0f ? 407 : (speed <= 170.0f ? 369 : 370)));
    return Announcer_QueuePhrase(p, wait, 0.0f);
  }
  if (b >= h3 + 7.5f && b <= 90.0f) {
    const int p = speed <= 100.0f ? 398 : (speed <= 120.0f ? 374 : (speed <= 140.0f ? 408 : 375));
    return Announcer_QueuePhrase(p, wait, 0.0f);
  }
  // By the fielder who goes for it: the slow roller to him, the routine
  // grounder, the hard shot at him.
  struct AtFielder {
    int actor, word, routine;
  };
  static const AtFielder kAt[4] = {{2, SOUND_PHRASE_FIRST_BASEMAN, 396},
                                   {3, SOUND_PHRASE_SECOND_BASEMAN, 397},
                                   {5, SOUND_PHRASE_SHORTSTOP, 399},
                                   {4, SOUND_PHRASE_THIRD_BASEMAN, 398}};
  const int carrier = Fielder_GetBallCarrier();
  // A ball to the pitcher faster than 120 gets no call.
  if (carrier == 0) {
    if (speed <= 60.0f) return PhraseThenWord(400, SOUND_PHRASE_PITCHER, wait, 0.0f);
    if (speed <= 120.0f) return Announcer_QueuePhrase(402, wait, 0.0f);
    return;
  }
  for (const AtFielder& f : kAt)
    if (carrier == f.actor) {
      if (speed <= 50.0f) return PhraseThenWord(400, f.word, wait, 0.0f);
      if (speed < 120.0f) return Announcer_QueuePhrase(f.routine, wait, 0.0f);
      return PhraseThenWord(401, f.word, wait, 0.0f);
    }
  if (b >= h2 + 7.5f && b <= hS - 7.5f) return Announcer_QueuePhrase(403, wait, 0.0f);
  Debug_Print("Couldn't find match for grounder\n");
}

// Kind 0 is the call while the ball is in flight and kind 1 the call once it is out; other kinds
// say nothing. Each has its own once-per-play flag, and a home run already called silences both.
void AnnouncerOp_FlightCall(int kind, int variant) {
  Announcer_Draw();
  if (!Announcer_Active()) return;
  if (Game_IsDerby(g_Game)) return Announcer_DerbyFlightCall(kind, variant);
  PlayCallState& c = g_PlayCalls;
  const BattedBallNote& n = Note();
  const float d = n.hang_time / 3;
  const GameState* g = g_Game;
  if (kind == 0) {
    if (c.homeRunCalled || c.flightCalled) return;
    // 444 is the fallback. The tests run from balls close to a pole or the top of the wall to long
    // and hard-hit ones, so a doubtful ball is not announced as a sure one.
    int p = 444;
    if (c.clearsFence && NearLine(n.bearing, n.land_distance))
      p = 354;
    else if (n.land_distance > n.fence_distance && n.height_at_fence >= n.fence_height - 10.0f &&
             n.height_at_fence <= n.fence_height + 15.0f)
      p = 353;
    else if (n.land_distance > n.fence_distance - 5.0f && n.land_distance < n.fence_distance + 5.0f)
      p = 435;
    else if (n.land_distance > n.fence_distance + 50.0f && c.clearsFence)
      p = 440;
    else if (n.launch_speed > 130.0f && c.clearsFence)
      p = 443;
    Announcer_QueuePhrase(p, 1.0f, d);
    c.flightCalled = 1;
    return;
  }
  if (kind != 1 || c.homeRunCalled) return;
  c.homeRunCalled = 1;
  const int bs = Play_BattingSide();
  const int bases = RunnersOnBases();
  const int margin = std::abs(g->runs[0] - g->runs[1]);
  // The ball is out already: only the leadoff call waits on its flight.
  if (g->inning == 1 && g->outs == 0 && bases == 0 && g->runs[bs] == 0 && !c.leadoffHomerDone) {
    Announcer_QueuePhrase(1016, 1.0f, d);
    c.leadoffHomerDone = 1;
  } else if (bases == 3) {
    Announcer_QueuePhrase(margin < 3 && g->inning > 6 ? 447 : 446, 1.0f, 0.0f);
    g_Announcer.grandSlamNote = 1;
  } else if (bases == 2 && Announcer_Draw() < 0.6f) {
    Announcer_QueuePhrase(Announcer_Draw() < 0.5f ? 465 : 451, 1.0f, 0.0f);
  } else if (bases == 1 && Announcer_Draw() < 0.6f) {
    Announcer_QueuePhrase(464, 1.0f, 0.0f);
  } else if (g->park.stadiumIndex == STADIUM_LEFT_PORCH && n.bearing > 58.0f && n.bearing < 90.0f) {
    Announcer_QueuePhrase(456, 1.0f, 0.0f);
  } else if (g_Announcer.homerStreak == 1) {
    Play_PhraseThenTeam(452, 2, 1.0f, 0.0f);
  } else if (n.land_distance > 550.0f && n.land_distance > n.fence_distance + 50.0f) {
    Announcer_QueuePhrase(442, 1.0f, 0.0f);
  } else if (n.land_distance > 450.0f && n.land_distance > n.fence_distance + 50.0f) {
    Announcer_QueuePhrase(441, 1.0f, 0.0f);
  } else {
    const float r = Announcer_Draw();
    Announcer_QueuePhrase(r < 0.2f ? 445 : (r < 0.4f ? 436 : (r < 0.6f ? 438 : (r < 0.8f ? 439 : 453))), 1.0f, 0.0f);
  }
  Announcer_MilestoneRemark(MILESTONE_HOME_RUNS, Play_Batter());
  g_Announcer.homerStreak += 1;
  c.homerLastBatter = 1;
  c.flyBall = 0;
  Announcer_HomeRunRemark();
}

// Shares homeRunCalled with the call for balls over the wall, so a play gets one or the other.
void AnnouncerOp_InsideParkHomeRun() {
  if (!Announcer_Active()) return;
  PlayCallState& c = g_PlayCalls;
  if (c.homeRunCalled) return;
  c.homeRunCalled = 1;
  g_Announcer.homerStreak += 1;
  c.homerLastBatter = 1;
  Announcer_QueuePhrase(437, 5.0f, 0.0f);
}

// Speaks once per grounder, when the ball is farther from home than all four infielders and still
// rolling fast. A missing infielder position also keeps it silent.
void Announcer_LooseBallRemark() {
  if (!Announcer_Active()) return;
  PlayCallState& c = g_PlayCalls;
  if (c.throughInfieldDone || !c.grounder) return;
  if (g_Ball.phase == BALL_DEAD && g_Ball.deadReason == BALL_DEAD_BOUNCED_OUT) return;
  const float ball = Math_GroundDistanceSq(kHome, g_Ball.position);
  for (int a = 2; a <= 5; ++a) {
    const Vec3* p = Actor_GetPos(a);
    // The margin of 400 is added to squared distances, so it shrinks with range: for a fielder 120
    // out the ball must be beyond about 121.7.
    if (p == nullptr || !(ball > Math_GroundDistanceSq(kHome, *p) + 400.0f)) return;
  }
  const Vec3 v = g_Ball.velocity;
  // Compares squares too: the ground speed must exceed 50.
  if (!(v.x * v.x + v.z * v.z > 2500.0f)) return;
  Announcer_QueuePhrase(410, 2.0f, 0.0f);
  c.throughInfieldDone = 1;
  // Follows the announcer's call, so the crowd answers only when the line was queued.
  GameSound_AnnouncerCrowd();
}

void Announcer_GroundRuleDouble() {
  if (!Announcer_Active()) return;
  Announcer_QueuePhrase(Announcer_Draw() < 0.5f ? 339 : 338, 5.0f, 0.5f);
  // Without the fly flag the landing remarks for fair flies pass this ball over.
  g_PlayCalls.flyBall = 0;
}

// Speaks once for a fair batted ball that no foul call has claimed; the height at which the ball
// is now, against the wall, selects the words.
void AnnouncerOp_AfterPitch() {
  if (!Announcer_Active()) return;
  PlayCallState& c = g_PlayCalls;
  BattedBallNote& n = Note();
  if (!g_Ball.battedBall || c.foulCalled || c.afterPitchDone || !n.fair_quadrant) return;
  c.afterPitchDone = 1;
  const GameState* g = g_Game;
  const Vec3 p = g_Ball.position;
  if (Game_IsDerby(g)) {
    if (!c.flyBall) return;
    // The derby's own words, by how high the ball met the wall.
    Vec3 fence = {};
    FenceAt(n.bearing, &fence);
    int derby = 85;
    if (InFirstParksBox(g, p))
      derby = 44;
    else if (p.y > fence.y - 5.0f)
      derby = 86;
    else if (p.y > fence.y - 30.0f)
      derby = 87;
    Announcer_QueueSample(DERBY_TABLE, derby, 5.0f, 0.0f);
    return;
  }
  if (!c.flyBall) return Announcer_QueuePhrase(332, 1.0f, 0.0f);
  const float h = Math_HeadingDeg(kHome, p);
  const int stadium = g->park.stadiumIndex;
  if (stadium == STADIUM_LEFT_PORCH && p.y > 22.5f && h > 58.0f && h <= 90.0f)
    return Announcer_QueuePhrase(455, 1.0f, 0.0f);
  if (stadium == STADIUM_TERRACE && Announcer_Draw() < 0.2f) return Announcer_QueuePhrase(457, 1.0f, 0.0f);
  if (InFirstParksBox(g, p)) {
    Announcer_QueueSample(DERBY_TABLE, 44, 5.0f, 0.0f);
    return;
  }
  n.no_wind_distance = Math_GroundDistance(kHome, g_Ball.landing);
  // The wind is credited when the landing without wind lay past the fence, yet the ball is at
  // least 10 below the top. The wind must be at least 10, switched on, and the park without a
  // roof.
  const int windy = g->park.windSpeed >= 10.0f && g->windOption != 0 && g->park.roof == 0;
  if (n.no_wind_distance > n.fence_distance && p.y <= n.fence_height - 10.0f && windy)
    return Announcer_QueuePhrase(1064, 1.0f, 0.0f);
  Announcer_QueuePhrase(334, 1.0f, 0.0f);
}

// Handles near-miss fouls first, then flies that dropped between the infield and the fence. Those
// go from the most runners on base to the fewest, and end with remarks on the landing spot alone.
void AnnouncerOp_BallInPlayResult() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  PlayCallState& c = g_PlayCalls;
  const BattedBallNote& n = Note();
  const Vec3 l = g_Ball.landingWind;
  const float land = n.land_distance;
  const int poleZone = (n.bearing >= 90.0f && n.bearing <= 95.0f) || (n.bearing >= 355.0f && n.bearing < 360.0f);
  // Looks at where the ball met the line of the wall, not at where it landed: a negative x or z
  // there is foul ground.
  const int crossedFoul = g_Ball.wallPoint.x < 0.0f || g_Ball.wallPoint.z < 0.0f;
  if (Game_IsDerby(g_Game)) {
    if (land > n.fence_distance && poleZone && crossedFoul) Announcer_QueueSample(DERBY_TABLE, 34, 1.0f, 0.0f);
    c.flyBall = 0;
    return;
  }
  const int justFoul = (l.z > -5.0f && l.z < 0.0f) || (l.x > -5.0f && l.x < 0.0f);
  if (justFoul && c.nearestFielderDistance > 40.0f && land < c.flightFenceDistance && land > c.flightThreeQuarters)
    return Announcer_QueuePhrase(380, 1.0f, 0.0f);
  if (justFoul && n.hang_time <= land / 100.0f && land > c.flightQuarter && land < c.flightFenceDistance)
    return Announcer_QueuePhrase(377, 1.0f, 0.0f);
  if (land > n.fence_distance && poleZone && crossedFoul) return Announcer_QueuePhrase(377, 1.0f, 0.0f);
  if (!(land < n.fence_distance && land > kInfieldGrass && c.flyBall && !c.foulCalled && !c.buntCalled)) return;
  // Cleared before the choice, so a second call for the same ball stops at the test above even if
  // no phrase fits.
  c.flyBall = 0;
  float dn = 0.0f;
  const int f = Field_NearestFielder(l.x, l.z, &dn);
  const Vec3* batter = Actor_GetAnchorPos(ACTOR_BATTER);
  const float d1 = batter != nullptr ? Math_GroundDistance(kFirstBase, *batter) : 0.0f;
  const float d2 = Math_GroundDistance(kFirstBase, g_Ball.position);
  const Vec3* fa = f >= 0 ? Actor_GetAnchorPos(f) : nullptr;
  // How deep the nearest fielder stands; a landing beyond it means the ball went over him, and
  // then a much smaller miss is enough below.
  const float d3 = fa != nullptr ? Math_GroundDistance(kHome, *fa) : 0.0f;
  const int* on = g_Announcer.onBase;
  const int outfielder = f >= 6 && f <= 8;
  const PlayerRecord* fromSecond = g_Runners[2].active ? Runner_GetPlayer(2) : nullptr;
  // The distance asked for falls with the situation: 80 with the bases full, 70 and 60 with two
  // on, 40 with one. A ball over the fielder needs 25, 20, 10 and 5.
  if (outfielder && on[0] && on[1] && on[2] && (dn > 80.0f || (dn > 25.0f && land > d3)))
    return Announcer_QueuePhrase(1147, 1.0f, 0.0f);
  if (outfielder && on[1] && on[2] && (dn > 70.0f || (dn > 20.0f && land > d3)))
    return Announcer_QueuePhrase(1143, 1.0f, 0.0f);
  if (on[1] && on[2] && (dn > 60.0f || (dn > 10.0f && land > d3))) {
    AnnouncerCall call;
    Call_Clear(&call);
    Call_AddPhrase(&call, 1144);
    if (fromSecond != nullptr) Call_AddName(&call, fromSecond, ANNOUNCER_NAME_SHORT);
    g_Announcer.runnerMarks[10] = g_Announcer.runnerMarks[11] = 1;
    return Call_Queue(&call, 1.0f, 0.0f);
  }
  // This phrase ends in the runner's name, so without a recorded short name the ball goes on to
  // the general remarks.
  if (Play_HasShortName(fromSecond) && on[1] && !on[0] && !on[2] && (dn > 40.0f || (dn > 5.0f && land > d3))) {
    AnnouncerCall call;
    Call_Clear(&call);
    Call_AddPhrase(&call, 1146);
    Call_AddName(&call, fromSecond, ANNOUNCER_NAME_SHORT);
    g_Announcer.runnerMarks[10] = g_Announcer.runnerMarks[11] = 1;
    return Call_Queue(&call, 1.0f, 0.0f);
  }
  if (c.gapHit) return Announcer_QueuePhrase(356, 1.0f, 0.0f);
  if (land > c.flightThreeQuarters && land > n.fence_distance - 25.0f)
    return Announcer_QueuePhrase(r < 0.5f ? 363 : 364, 1.0f, 0.0f);
  if (land > 300.0f && c.nearestFielderDistance > 40.0f) return Announcer_QueuePhrase(341, 1.0f, 0.0f);
  if ((l.x < 5.0f || l.z < 5.0f) && land > kInfieldGrass) return Announcer_QueuePhrase(357, 1.0f, 0.0f);
  // Last resort: a remark only if the ball is farther from first base than the batter is.
  if (d2 > d1) Announcer_QueuePhrase(r < 0.5f ? 355 : 333, 1.0f, 0.0f);
}

void Announcer_FlagFoul() {
  if (!Announcer_Active()) return;
  if (!g_PlayCalls.foulCalled) g_PlayCalls.foulCalled = 1;
}
