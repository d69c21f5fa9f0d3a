/*
 * Announces each new batter over the park's loudspeakers and adds remarks about the score, the
 * runners and the outs. Announcer_BatterUp plays the introduction at once as a chain of samples,
 * then queues at most one remark, chosen by whether the batting side trails in the last scheduled
 * inning or later. AnnouncerOp_NextBatter queues a separate line through a chain of priorities.
 * Flags in g_Announcer, several of them kept per batting side, stop remarks from being repeated.
 * Both entry points draw a random number before checking whether the announcer is active.
 */
#include "announcer/announcer_batter.h"

#include "announcer/announcer_state.h"
#include "announcer/call_log.h"
#include "audio/api/announcer_sound.h"
#include "core/game_state.h"
#include "core/sound_ids.h"
#include "league/game_stats.h"

namespace {

enum { POSITION_PITCHER = 1, POSITION_DH = 10 };

const float kRemarkWait = 1.0f;

// The park announcer's position line by line-up position 1-10 (-1 none).
int PositionLine(int position, const PlayerRecord* p) {
  static const int kLines[11] = {-1, SOUND_PA_PITCHER, SOUND_PA_CATCHER, SOUND_PA_FIRST_BASE, SOUND_PA_SECOND_BASE,
                                 SOUND_PA_THIRD_BASE, SOUND_PA_SHORTSTOP, SOUND_PA_LEFT_FIELD,
                                 SOUND_PA_CENTER_FIELD, SOUND_PA_RIGHT_FIELD, SOUND_PA_DESIGNATED_HITTER};
  if (position < 1 || position > 10) return -1;
  if (position == POSITION_PITCHER && p->position != POSITION_PITCHER) return -1;
  return kLines[position];
}

// A sample number of 255 means the player has no recorded name.
int HasSlot(uint8_t byte) { return byte != 255; }

// The park's announcer: phrase k, the position, the name, played at once.
void Introduce(const LineupEntry& e, float r1) {
  const PlayerRecord* p = e.player;
  const int pa = SOUND_TABLE_STADIUM_ANNOUNCER, names = SOUND_TABLE_DEMO_NAMES;
  // Each 0.09 of the draw selects one phrase, so 0.5 gives phrase 5; draws from 0.9 up take the
  // last phrase.
  const int k = r1 >= 0.9f ? SOUND_PA_INTRO_LAST : static_cast<int>(r1 / 0.09f);
  const int pos = PositionLine(e.position, p);
  const int hasName = HasSlot(p->nameSample2);
  const int s = hasName ? p->nameSample2 : -1;
  SampleRef heard[3];
  int n = 0;
  heard[n++] = SampleRef{pa, k};
  // The same draw decides whether the position is spoken, which ties the full form to the
  // lower-numbered phrases. From 0.6 up, a player with a recorded name is introduced by name
  // alone.
  if (hasName && pos >= 0 && r1 < 0.6f) {
    AudioEngine_SetVolume(names, s, 0);
    AudioEngine_SetVolume(pa, pos, 0);
    Audio_SetChain(pa, k, pa, pos);
    Audio_SetChain(pa, pos, names, s);
    heard[n++] = SampleRef{pa, pos};
    heard[n++] = SampleRef{names, s};
  } else if (hasName) {
    AudioEngine_SetVolume(names, s, 0);
    Audio_SetChain(pa, k, names, s);
    heard[n++] = SampleRef{names, s};
  } else if (pos >= 0) {
    AudioEngine_SetVolume(pa, pos, 0);
    Audio_SetChain(pa, k, pa, pos);
    heard[n++] = SampleRef{pa, pos};
  } else {
    // With neither name nor position nothing is played, as the opening phrase would lead nowhere.
    return;
  }
  AudioEngine_SetVolume(pa, k, 0);
  // Only the first sample is started here; the others follow through the chain, which therefore
  // has to be set up beforehand.
  AudioEngine_Play(pa, k, 0, nullptr, 0.0f);
  CallLog_Played(heard, n);
}

int RunnersOn(const GameState* g) {
  return (g->runnerOn1 != nullptr) + (g->runnerOn2 != nullptr) + (g->runnerOn3 != nullptr);
}

// True only at the very start of a half inning, before any out, hit, walk, hit batter or pitch
// count.
int Fresh(const GameState* g) {
  const HalfInningCounts& t = g_HalfInning;
  return t.outs == 0 && t.hits == 0 && t.walks == 0 && t.hitBatters == 0 && g->balls == 0 && g->strikes == 0;
}

void QueueTwo(const AnnouncerCall& call) { Call_Queue(&call, kRemarkWait, 0.0f); }

// Behind in the last scheduled inning.
void TrailingLate(const GameState* g, const PlayerRecord* batter, float r1, int fld, int R, int N) {
  const int side = g->battingSide == 1 ? 1 : 0;
  int* done = g_Announcer.lateRemarksDone[side];
  AnnouncerCall call;
  Call_Clear(&call);
  if (g->inning == 9 && side == 0 && R + 2 == fld && Fresh(g)) {
    Announcer_QueuePhrase(1296, kRemarkWait, 0.0f);
    return;
  }
  if (R + 3 == fld && Fresh(g)) {
    Announcer_QueuePhrase(1298, kRemarkWait, 0.0f);
    return;
  }
  // With two outs there are two remarks, each made once per side: one needs two strikes, the other
  // does not. When neither is left, the runner remarks below still get their turn.
  if (g->outs == 2) {
    if (g->strikes == 2 && !done[1]) {
      done[1] = 1;
      Announcer_QueuePhrase(1301, kRemarkWait, 0.0f);
      return;
    }
    if (!done[2]) {
      if (HasSlot(batter->nameSample1) && r1 < 0.8f) {
        Call_AddName(&call, batter, ANNOUNCER_NAME_LONG);
        Call_AddPhrase(&call, 1300);
      } else {
        Call_Add(&call, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, side + 4);
        Call_AddPhrase(&call, 916);
      }
      done[2] = 1;
      QueueTwo(call);
      return;
    }
  }
  if (N == 0 || done[3]) return;
  // Set ahead of the tests and cleared again in the last branch, so a batter who matches none of
  // them does not use up the side's remark.
  done[3] = 1;
  const int counted = g->balls + g->strikes;
  if (N + R + 1 == fld && counted == 0) {
    Announcer_QueuePhrase(1289, kRemarkWait, 0.0f);
  } else if (N + R + 2 == fld && counted == 0) {
    Announcer_QueuePhrase(1292, kRemarkWait, 0.0f);
  } else if (g_Announcer.onBase[1] && g_Announcer.onBase[2] && R + 1 == fld && counted == 2) {
    Announcer_QueuePhrase(1291, kRemarkWait, 0.0f);
  } else if (N >= 2 && N + R >= fld) {
    Call_Add(&call, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, side);
    Call_AddPhrase(&call, 1297);
    QueueTwo(call);
  } else {
    done[3] = 0;
  }
}

// Below 0.6 the phrase depends only on how many runners are on; above that it also depends on
// which bases they hold. With one on, r5 = 0.45 gives 518.
int RunnersPhrase(const GameState* g, int N, float r5) {
  if (N == 0) return r5 < 0.3f ? 513 : r5 < 0.6f ? 514 : 515;
  if (N == 1) {
    if (r5 < 0.3f) return 516;
    if (r5 < 0.6f) return 518;
    if (g->runnerOn1 != nullptr) return 504;
    const float coin = Announcer_Draw();
    if (g->runnerOn2 != nullptr) return coin < 0.5f ? 505 : 520;
    return coin < 0.5f ? 506 : 520;
  }
  if (N == 2) {
    if (r5 < 0.3f) return 517;
    if (r5 < 0.6f) return 519;
    const float r6 = Announcer_Draw();
    // With two men on, the empty base identifies the pair: third empty means first and second,
    // second empty means first and third.
    if (g->runnerOn3 == nullptr) return r6 < 0.5f ? 498 : 501;
    if (g->runnerOn2 == nullptr) return r6 < 0.25f ? 499 : r6 < 0.5f ? 502 : r6 < 0.75f ? 507 : 508;
    return r6 < 0.3f ? 500 : r6 < 0.6f ? 503 : 521;
  }
  return r5 < 0.2f ? 509 : r5 < 0.6f ? 510 : 511;
}

int OutsPhrase(int outs, float r5) {
  if (outs <= 0) return r5 < 0.5f ? 178 : 179;
  if (outs == 1) return r5 < 0.3f ? 180 : r5 < 0.6f ? 181 : 182;
  return r5 < 0.3f ? 183 : r5 < 0.6f ? 184 : 185;
}

void Situation(const GameState* g, int last, int bat, int fld, int R, int N) {
  const int side = g->battingSide == 1 ? 1 : 0;
  AnnouncerCall call;
  Call_Clear(&call);
  // No remark when side 0 is batting in the last inning with R already above the opponent's runs.
  if (side == 0 && last && R > fld) return;
  // Behind, but the men on second and third would put the side ahead: 2 runs against 3 with both
  // bases occupied gives R = 4. Said once per side.
  if (g->inning == 8 && bat < fld && R > fld && !g_Announcer.lateRemarksDone[side][0]) {
    g_Announcer.lateRemarksDone[side][0] = 1;
    Announcer_QueuePhrase(265, 2.0f, 0.0f);
    return;
  }
  // The chance grows with the inning, 0.16 + 0.14 * 5 = 0.86 in the fifth. The team named is the
  // one in the field.
  if (bat > 0 && bat < fld && Announcer_Draw() < 0.16f + 0.14f * g->inning && R > fld) {
    Call_AddPhrase(&call, 493);
    Call_Add(&call, SOUND_TABLE_ANNOUNCER_TEAM_NAMES, (1 - side) + 4);
    QueueTwo(call);
    return;
  }
  // The chance is zero through the third inning and grows by 0.2 an inning after that, reaching
  // 0.4 in the fifth.
  if (bat < fld && Announcer_Draw() < 0.2f * (g->inning - 3) && R == fld) {
    Announcer_QueuePhrase(492, kRemarkWait, 0.0f);
    return;
  }
  if (Announcer_Draw() < 0.4f && (g->balls > 0 || g->strikes > 0 || g->outs > 0 || N > 0)) {
    // One draw picks both halves, so the runner and out phrases pair up: 0.2 with one on and one
    // out gives 516 and 180.
    const float r5 = Announcer_Draw();
    Call_AddPhrase(&call, RunnersPhrase(g, N, r5));
    Call_AddPhrase(&call, OutsPhrase(g->outs, r5));
    QueueTwo(call);
  }
}

}  // namespace

void Announcer_BatterUp() {
  const float r1 = Announcer_Draw();
  if (!Announcer_Active() || g_Announcer.pickoffNoted) return;
  const GameState* g = g_Game;
  const TeamGame* t = g->battingTeam;
  // Batting slots run from 0 to 8; the slot is checked before it indexes the line-up.
  if (t == nullptr || t->battingSlot < 0 || t->battingSlot > 8 || t->lineup[t->battingSlot].player == nullptr) return;
  const LineupEntry& e = t->lineup[t->battingSlot];
  Introduce(e, r1);
  const int side = g->battingSide == 1 ? 1 : 0;
  const int bat = g->runs[side], fld = g->runs[1 - side];
  // With 2 runs and men on first and second, R is 3 and N is 2, since the man on first counts only
  // in N.
  const int R = bat + (g->runnerOn2 != nullptr) + (g->runnerOn3 != nullptr);
  const int N = RunnersOn(g);
  const int last = g->inning >= g->scheduledInnings;
  if (last && bat < fld)
    TrailingLate(g, e.player, r1, fld, R, N);
  else
    Situation(g, last, bat, fld, R, N);
}

void AnnouncerOp_NextBatter() {
  const float r = Announcer_Draw();
  if (!Announcer_Active() || g_Game->outs >= 3) return;
  const GameState* g = g_Game;
  const TeamGame* t = g->battingTeam;
  if (t == nullptr || t->battingSlot < 0 || t->battingSlot > 8) return;
  const int side = g->battingSide == 1 ? 1 : 0;
  const float wait = 5.0f;
  if (!g_Announcer.batterLineBlocked && Announcer_HasCycle(t->lineup[t->battingSlot].player)) {
    g_Announcer.batterLineBlocked = 1;
    Announcer_QueuePhrase(695, wait, 0.0f);
  } else if (g_Announcer.inningStartSlot == (t->battingSlot + 1) % 9) {
    Announcer_QueuePhrase(696, wait, 0.0f);
  } else if (Announcer_RunExpectancy(g->outs, g->runnerOn1 != nullptr, g->runnerOn2 != nullptr,
                                     g->runnerOn3 != nullptr) >= 1.4f &&
             !g_Announcer.scoringChanceSaid[side] && r < 0.5f) {
    // Set only when the line is actually queued, so a failed draw leaves the remark available for
    // a later batter.
    g_Announcer.scoringChanceSaid[side] = 1;
    Announcer_QueuePhrase(489, wait, 0.0f);
  }
}
