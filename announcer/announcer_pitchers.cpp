/*
 * Turns pitcher events and line-up changes into announcer calls built from phrase numbers and name
 * samples. The line-up change call compares the flow's snapshot with the teams as they now stand,
 * gathers the differences into one record, then speaks of the new pitcher, the substitutions and
 * the pitcher who left, in that order. What must last between calls sits in g_Announcer, mostly by
 * side: the fatigue last seen, the runs in when a pitcher entered, the ejection flags, the warm-up
 * slots and the tallies. A pitch's miss value must be noted before that pitch is tallied, because
 * the tally reads it.
 */
#include "announcer/announcer_pitchers.h"

#include <cstdio>
#include <cstring>

#include "announcer/announcer_names.h"
#include "announcer/announcer_state.h"
#include "core/game_state.h"
#include "core/lineup_flow.h"
#include "core/sound_ids.h"
#include "league/game_stats.h"
#include "league/stats.h"

namespace {

enum { POSITION_PITCHER = 1, ROLE_CLOSER_PITCHER = 4 };
const float kChangeWait = 5.0f;

// 255 marks a player without a recorded name. AddLong reads the record unchecked, so this test has
// to come before it.
int HasLong(const PlayerRecord* p) { return p != nullptr && p->nameSample2 != 255; }
int HasShort(const PlayerRecord* p) { return p != nullptr && p->nameSample1 != 255; }

void AddLong(AnnouncerCall* call, const PlayerRecord* p) { Call_Add(call, SOUND_TABLE_LONG_DEMO_NAMES, p->nameSample2); }

int FieldingSide() { return g_Game->battingSide == 1 ? 0 : 1; }

// The line-up slot holding the player, -1 when he is not in the order.
int SlotOf(const LineupEntry* lineup, const PlayerRecord* p) {
  for (int i = 0; i < 9; ++i)
    if (p != nullptr && lineup[i].player == p) return i;
  return -1;
}

// Searches the order as it stood at the snapshot, where SlotOf searches the present one; Count
// compares the two answers to find a double switch. A null player gives -1 instead of matching an
// empty slot.
int SnapshotSlotOf(int side, const PlayerRecord* p) {
  for (int i = 0; i < 9; ++i)
    if (p != nullptr && Flow_SnapshotEntry(side, i).player == p) return i;
  return -1;
}

// The new fielder's phrase by his line-up position, 0 for none.
int FielderPhrase(int position, float r) {
  // Positions 3 to 6 have two phrases each, split at a draw of 0.5; the others have one. The
  // numbers do not run in step with the positions: 8 takes 829 and 9 takes 828.
  switch (position) {
    case 2: return 850;
    case 3: return r >= 0.5f ? 830 : 823;
    case 4: return r >= 0.5f ? 831 : 824;
    case 5: return r >= 0.5f ? 832 : 825;
    case 6: return r >= 0.5f ? 833 : 826;
    case 7: return 827;
    case 8: return 829;
    case 9: return 828;
    default: return 0;
  }
}

// Each part of the name is cut to 16 characters, so at most 33 and the terminator go into the
// buffer of 40. A reliever who is not in the table gets 846, the phrase NewPitcherLine also uses
// when its draw passes over the closer's own.
int CloserSample(const PlayerRecord* p) {
  char full[40];
  std::snprintf(full, sizeof full, "%.16s %.16s", p->firstName, p->lastName);
  for (const NameTableRow& row : kCloserTable)
    if (row.name[0] != '\0' && std::strcmp(row.name, full) == 0) return static_cast<int>(row.sample);
  return 846;
}

// What the pitching change has to say.
struct Changes {
  // Counts differences, not players: a new pitcher who takes the old one's batting slot adds one
  // as pitcher and one more as a new man in the order.
  int count;
  int newPitcher, doubleSwitch;
  PlayerRecord* oldPitcher;
  // Filled only when the pitcher changed; -1 then means he was not in the order at the snapshot.
  int oldSlot;
  int fieldMarked[9];
  int pinchHitter;                 // batting slot, -1 none
  PlayerRecord* replacedRunner[3];  // by base, null none
};

// The two sides are compared differently. On the fielding side (f) a slot counts once for a new
// man and once more for a new position. On the batting side (b) only a new man at the plate or
// standing on a base counts.
Changes Count(const GameState* g, int f, int b) {
  Changes c = {};
  c.pinchHitter = -1;
  const TeamGame& F = g->teams[f];
  const TeamGame& B = g->teams[b];
  c.oldPitcher = Flow_SnapshotPitcher(f);
  if (F.currentPitcher != c.oldPitcher) {
    c.newPitcher = 1;
    c.count += 1;
    // A pitcher who had left the order (a pinch hitter batted for him, a
    // designated hitter bats for both) was not moved: no double switch.
    c.oldSlot = SnapshotSlotOf(f, c.oldPitcher);
    const int newSlot = SlotOf(F.lineup, F.currentPitcher);
    c.doubleSwitch = c.oldSlot >= 0 && newSlot >= 0 && c.oldSlot != newSlot;
  }
  for (int i = 0; i < 9; ++i) {
    const LineupEntry was = Flow_SnapshotEntry(f, i);
    if (was.player != F.lineup[i].player) {
      c.fieldMarked[i] = 1;
      c.count += 1;
    }
    if (was.position != F.lineup[i].position) c.count += 1;
  }
  PlayerRecord* const bases[3] = {g->runnerOn1, g->runnerOn2, g->runnerOn3};
  for (int i = 0; i < 9; ++i) {
    const LineupEntry was = Flow_SnapshotEntry(b, i);
    if (was.player == B.lineup[i].player) continue;
    if (i == B.battingSlot) {
      c.pinchHitter = i;
      c.count += 1;
      continue;
    }
    for (int base = 0; base < 3; ++base)
      if (bases[base] != nullptr && bases[base] == B.lineup[i].player) {
        c.replacedRunner[base] = was.player;
        c.count += 1;
      }
  }
  return c;
}

// The new pitcher's line (the sixth change of the side is said on its own).
void NewPitcherLine(AnnouncerCall* call, const GameState* g, const Changes& c, int f, int b, float r) {
  const PlayerRecord* p = g->teams[f].currentPitcher;
  if (p == nullptr) return;
  // Tested first, so a pitcher brought in cold is described by his warm-up whatever his role: a
  // level of 0 gives 1262, 0.1 gives 1263 and 0.3 gives 1264.
  if (p->warmUpLevel < 0.5f) {
    Call_AddPhrase(call, p->warmUpLevel <= 0.0f ? 1262 : p->warmUpLevel < 0.2f ? 1263 : 1264);
    return;
  }
  if (p->position == POSITION_PITCHER && p->role == ROLE_CLOSER_PITCHER) {
    // Outside a season any draw below 1 takes the closer's own phrase; in a season the chance is
    // 0.4 against a human batting side and 0.8 otherwise. With 9 innings scheduled, inning values
    // below 8 give 1267 whatever the draw.
    float chance = 1.0f;
    if (g->seasonGame) chance = g->teams[b].humanControl ? 0.4f : 0.8f;
    if (g->inning < g->scheduledInnings - 1)
      Call_AddPhrase(call, 1267);
    else if (r >= chance)
      Call_AddPhrase(call, 846);
    else
      Call_AddPhrase(call, CloserSample(p));
    return;
  }
  // An equality, not a threshold: at seven substitutions the ordinary lines below apply again.
  if (g->teams[f].substitutionCount == 6) {
    Announcer_QueuePhrase(1024, kChangeWait, 0.0f);
    return;
  }
  const int hand = p->throws;
  if (c.oldPitcher != nullptr && hand != c.oldPitcher->throws) {
    Call_AddPhrase(call, hand == 0 ? 847 : 848);
  } else if (HasLong(p)) {
    AddLong(call, p);
    Call_AddPhrase(call, 849);
  } else {
    Call_AddPhrase(call, hand == 0 ? 847 : 848);
  }
}

// The verdict on the pitcher who left, from his line of this game.
void Verdict(AnnouncerCall* call, const PlayerRecord* old, int f, int runsNow) {
  PitchingTotals t = {};
  StatsDB_SumPitching(&t, old->playerId, STATS_PLAYERS, STATS_SPLIT_ANY, STATS_YEAR_GAME, 0);
  const float o = t.v[PIT_OUTS];
  // Outs become innings, with a tiny floor so that no outs does not divide by zero. q is then the
  // runs per inning scored since he entered, and perInning the men he put on per inning.
  const float n = o <= 0 ? 3.3333334e-5f : o / 3.0f;
  const float b = t.v[PIT_H] + t.v[PIT_BB] + t.v[PIT_HBP];
  const float q = static_cast<float>(runsNow - g_Announcer.pitcherEntryRuns[f]) / n;
  const float perInning = b / n;
  const int ofRecord = g_PlayStats.winningPitcher == old || g_PlayStats.losingPitcher == old;
  int before = 0, after = 0;  // the phrase before or after his name
  // The order of the tests matters, since later ones are wider. With 18 outs, 1 run and 5 men put
  // on, q is about 0.17 and perInning 0.83: a pitcher of record gets 797, although the tests for
  // 794 and 798 would hold too, and one without a decision falls to 795. No outs and no runs give
  // q 0 and no verdict.
  if (q < 1.0f && b + o >= 6 && q >= 0.6666667f && perInning >= 2) {
    before = 796;
  } else if (q < 1.0f && ofRecord && o >= 15 && q <= 0.2f && perInning <= 1) {
    after = 797;
  } else if (q < 1.0f && ofRecord && o >= 6 && q <= 0.33333334f && perInning <= 1) {
    before = 794;
  } else if (q < 1.0f && ofRecord && o >= 6 && q <= 0.33333334f && perInning <= 2) {
    after = 798;
  } else if (q < 1.0f) {
    if (o >= 6 && q <= 0.5f) before = 795;
  } else if (perInning < 2 || b + o < 4) {
    before = 796;
  } else {
    after = 799;
  }
  if (before == 0 && after == 0) return;
  if (before != 0) Call_AddPhrase(call, before);
  AddLong(call, old);
  if (after != 0) Call_AddPhrase(call, after);
}

void Substitutions(AnnouncerCall* call, const GameState* g, const Changes& c, int f, int b, float r) {
  const TeamGame& F = g->teams[f];
  const TeamGame& B = g->teams[b];
  // A replacement line needs both names; if either is missing the whole line is dropped, so no
  // phrase is left hanging between names. The same draw r picks the phrase for all the changes of
  // one call.
  if (c.pinchHitter >= 0) {
    const PlayerRecord* now = B.lineup[c.pinchHitter].player;
    const PlayerRecord* was = Flow_SnapshotEntry(b, c.pinchHitter).player;
    if (HasLong(now) && HasLong(was)) {
      AddLong(call, now);
      Call_AddPhrase(call, r < 0.3f ? 836 : r < 0.5f ? 837 : 838);
      AddLong(call, was);
    }
  }
  PlayerRecord* const bases[3] = {g->runnerOn1, g->runnerOn2, g->runnerOn3};
  for (int base = 0; base < 3; ++base) {
    const PlayerRecord* was = c.replacedRunner[base];
    if (was == nullptr || !HasLong(bases[base]) || !HasLong(was)) continue;
    AddLong(call, bases[base]);
    Call_AddPhrase(call, r >= 0.5f ? 835 : 834);
    AddLong(call, was);
  }
  for (int i = 0; i < 9; ++i) {
    if (!c.fieldMarked[i] || F.lineup[i].position == POSITION_PITCHER || !HasLong(F.lineup[i].player)) continue;
    const int phrase = FielderPhrase(F.lineup[i].position, r);
    if (phrase == 0) continue;  // a designated hitter plays no position to name
    AddLong(call, F.lineup[i].player);
    Call_AddPhrase(call, phrase);
  }
}

void TakeStaffSnapshot() {
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 2; ++k) g_Announcer.staffSnapshot[2 * s + k] = g_Game->teams[s].warmUpSlots[k];
}

}  // namespace

void AnnouncerOp_BullpenRemark() {
  // Drawn before the guard, so a call uses one draw whether or not anything is said. The value
  // itself is not used.
  Announcer_Draw();
  if (!Announcer_Active() || g_Game->fieldingTeam == nullptr) return;
  const int f = FieldingSide();
  const PlayerRecord* p = g_Game->fieldingTeam->currentPitcher;
  if (p == nullptr || p->pitchCount == g_Announcer.inningPitchCount) return;
  FatigueWatch& w = g_Announcer.fatigueWatch[f];
  const float fat = p->fatigue;
  // A pitcher first seen is judged by his fatigue alone; after that only a
  // fatigue that crossed a mark is remarked on, so an unchanged one is not
  // remarked on again at every look.
  const int firstSight = w.pitcher != p;
  if (firstSight) w = FatigueWatch{p, fat};
  const float was = w.lastFatigue;
  int kind = 0;
  if (was == fat && !firstSight) {
    kind = 0;
  } else if (was == fat) {
    // First sight takes the highest mark reached, so 0.07 gives kind 2. On later looks the first
    // crossing that fits decides: from 0.02 to 0.07 gives kind 1.
    kind = fat >= 0.09f ? 3 : fat >= 0.06f ? 2 : fat >= 0.03f ? 1 : 0;
  } else if (was < 0.03f && 0.03f <= fat) {
    kind = 1;
  } else if (0.03f <= was && was < 0.06f && 0.06f <= fat) {
    kind = 2;
  } else if (was < 0.09f && 0.09f <= fat) {
    kind = 3;
  }
  // Stored even when no mark was crossed, so the next look measures from here. Fatigue that falls
  // back below a mark and rises over it again is remarked on again.
  w.lastFatigue = fat;
  if (kind == 0) return;
  AnnouncerCall call;
  Call_Clear(&call);
  if (HasShort(p))
    Call_Add(&call, SOUND_TABLE_SHORT_DEMO_NAMES, p->nameSample1);
  else
    Call_AddPhrase(&call, SOUND_PHRASE_PITCHER);
  Call_AddPhrase(&call, kind == 1 ? 642 : kind == 2 ? 643 : 641);
  Call_Queue(&call, kChangeWait, 0.0f);
}

void AnnouncerOp_PitchingChange() {
  const float r = Announcer_Draw();
  if (!Announcer_Active() || g_Game->fieldingTeam == nullptr || g_Game->battingTeam == nullptr) return;
  const GameState* g = g_Game;
  // Comes before the count of changes, so relievers who start to warm up are noticed even when the
  // line-up is unchanged.
  if (g->pitcherWarmUpOn) Announcer_BullpenWarmupCheck();
  // Cleared before the early return, so that an older change call does not pass for the current
  // one.
  g_Announcer.changeCount = 0;
  const int f = FieldingSide(), b = 1 - f;
  const Changes c = Count(g, f, b);
  if (c.count == 0) return;
  AnnouncerCall call;
  Call_Clear(&call);
  if (c.count >= 11) {
    Call_AddPhrase(&call, r < 0.3f ? 840 : r < 0.6f ? 841 : 842);
  } else {
    if (c.newPitcher && c.doubleSwitch) {
      const int n = g->teams[f].battingSlot;
      const int s = c.oldSlot;
      // True when the old pitcher's batting slot is among the next three due up, wrapping after
      // the ninth: with battingSlot 8 those are slots 8, 0 and 1.
      const int soon = s >= 0 && (s == n % 9 || s == (n + 1) % 9 || s == (n + 2) % 9);
      Call_AddPhrase(&call, g->inning < g->scheduledInnings && soon ? 845 : 843);
    } else if (c.newPitcher) {
      NewPitcherLine(&call, g, c, f, b, r);
    }
    Substitutions(&call, g, c, f, b, r);
    if (c.newPitcher) {
      const int runsNow = g->runs[b];
      // An ejected pitcher's day is judged by no verdict at all.
      if (HasLong(c.oldPitcher) && !g_Announcer.pitcherEjected[f]) Verdict(&call, c.oldPitcher, f, runsNow);
      // Both are renewed only after the verdict has read the old values. A pitcher who enters with
      // 3 runs in and leaves with 5 is judged on 2.
      g_Announcer.pitcherEjected[f] = 0;
      g_Announcer.pitcherEntryRuns[f] = runsNow;
    }
  }
  // The call can be empty here: two fielders trading positions raise the count but add no words.
  g_Announcer.changeCount = call.count;
  std::memcpy(g_Announcer.changeCall, call.pieces, sizeof(SampleRef) * call.count);
  Call_Queue(&call, kChangeWait, 0.0f);
}

void Announcer_StaffSnapshot() {
  if (g_Game == nullptr) return;
  TakeStaffSnapshot();
}

void Announcer_BullpenWarmupCheck() {
  for (int s = 0; s < 2; ++s)
    for (int k = 0; k < 2; ++k) {
      const PlayerRecord* p = g_Game->teams[s].warmUpSlots[k];
      // Both slots of the side are compared, so a reliever who only moved to the other slot is not
      // announced again. The snapshot is renewed after the loops, so that each comparison is with
      // the previous look.
      if (p != nullptr && p != g_Announcer.staffSnapshot[2 * s] && p != g_Announcer.staffSnapshot[2 * s + 1])
        Announcer_WarmupRemark(p);
    }
  TakeStaffSnapshot();
}

void Announcer_WarmupRemark(const PlayerRecord* pitcher) {
  const float r = Announcer_Draw();
  if (!Announcer_Active() || !HasLong(pitcher)) return;
  AnnouncerCall call;
  Call_Clear(&call);
  if (pitcher->role == ROLE_CLOSER_PITCHER) {
    Call_AddPhrase(&call, 1272);
  } else if (r < 0.3f) {
    AddLong(&call, pitcher);
    Call_AddPhrase(&call, 1265);
  } else {
    Call_AddPhrase(&call, r < 0.6f ? 1268 : 1269);
    AddLong(&call, pitcher);
  }
  Call_Queue(&call, 12.0f, 0.0f);
}

void Announcer_EjectionRemark(int kind) {
  if (!Announcer_Active()) return;
  if (kind == 0) {
    g_Announcer.ejectionCount = 0;
    Announcer_QueuePhrase(790, 2.0f, 0.0f);
    return;
  }
  // Makes the side's next pitching change leave out the verdict; the flag is cleared there.
  g_Announcer.pitcherEjected[FieldingSide()] = 1;
  g_Announcer.ejectionCount += 1;
  const int n = g_Announcer.ejectionCount;
  Announcer_QueuePhrase(n == 1 ? 791 : n == 5 ? 793 : 792, 10.0f, 0.0f);
}

void Announcer_InjuryRemark() {
  const float r = Announcer_Draw();
  if (!Announcer_Active()) return;
  Announcer_QueuePhrase(r < 0.3f ? 1232 : r < 0.6f ? 1233 : 1234, 10.0f, 0.0f);
}

void AnnouncerOp_NotePitch(float miss) { g_Announcer.pitchNote = miss; }

void Announcer_TallyPitch(int call, int type, float speed) {
  if (!Announcer_Active() || g_Game->fieldingTeam == nullptr) return;
  const TeamGame* F = g_Game->fieldingTeam;
  PitchTally& t = g_Announcer.pitchTally[FieldingSide()];
  const PlayerRecord* p = F->currentPitcher;
  // A reliever's first counted pitch starts his side's tally afresh, so he does not inherit the
  // figures of the man before him.
  if (p != nullptr && p->pitchCount == 1 && p != F->startingPitcher) t = PitchTally{};
  if (type == 1 && speed >= 95.0f) t.hardFastballs += 1;
  const int balls = g_Game->balls, strikes = g_Game->strikes;
  // The count is taken as already holding this pitch: a strike that makes it 0-1 is a first
  // strike, and one that makes it 0-2 or 1-2 a two-strike count. A 3-2 count is tallied on a
  // strike or a ball.
  if (call == 0 && balls == 0 && strikes == 1)
    t.firstStrikes += 1;
  else if (call == 0 && strikes == 2 && (balls == 0 || balls == 1))
    t.twoStrikeCounts += 1;
  else if (balls == 3 && strikes == 2)
    t.fullCounts += 1;
  // Miss values between 0.5 and 1.5 add to neither tally.
  if (g_Announcer.pitchNote <= 0.5f) t.onTarget += 1;
  if (g_Announcer.pitchNote >= 1.5f) t.offTarget += 1;
}
