/*
 * Resets the announcer's per-game, per-inning and per-batter remark flags and triggers two remarks
 * by condition: the team record remark and the derby progress remark. The flags live in the shared
 * g_Announcer, so each reset clears only the fields of its own scope.
 */
#include "announcer/calls_talk.h"

#include <cstring>

#include "announcer/announcer_state.h"
#include "announcer/calls_derby.h"
#include "announcer/calls_season.h"
#include "announcer/calls_summary.h"
#include "core/ball.h"
#include "core/flow.h"
#include "core/game_state.h"

void CallsTalk_ResetGame() {
  AnnouncerState& a = g_Announcer;
  a.platoonRemarkDone = 0;
  a.pullRemarkDone = 0;
  a.raceRemarkDone[0] = a.raceRemarkDone[1] = 0;
  a.rallyRemarkDone = 0;
  a.recallDone = 0;
  a.countRemarkDone = 0;
  a.grandSlamNote = 0;
  a.homerStreak = 0;
  Announcer_ClearRace();
  Announcer_SnapshotCareerStats();
  const GameState* g = g_Game;
  // Only a season game outside the playoffs asks for the race status, once per side; in other
  // games the race stays as cleared above.
  if (g->seasonGame == 1 && g->playoffGame == 0)
    for (int side = 0; side < 2; ++side) Announcer_RaceStatus(g->teams[side].teamIndex, side);
}

void CallsTalk_NewHalfInning() {
  AnnouncerState& a = g_Announcer;
  std::memset(a.hitTotalRemarks, 0, sizeof a.hitTotalRemarks);
  a.rallyRemarkDone = 0;
}

void CallsTalk_NewBatter() {
  g_Announcer.recallDone = 0;
  g_Announcer.countRemarkDone = 0;
  g_Announcer.timesUpSaid = 0;
}

void CallsTalk_ClearDerbyPicks() {
  // Families below DERBY_FAMILY_BATTED start at 0, the others at -1.
  for (int f = 0; f < DERBY_FAMILIES; ++f) g_Announcer.derbyLastPick[f] = f < DERBY_FAMILY_BATTED ? 0 : -1;
  g_Announcer.derbyEightDone = g_Announcer.derbyElevenDone = 0;
}

void CallsTalk_FirstPitchThrown() {
  const GameState* g = g_Game;
  const int side = g->battingSide == 1 ? 1 : 0;
  // The sum is 1 only at 1-0 or 0-1, so a count such as 1-1 is passed over.
  if (g->balls + g->strikes != 1 || !g->seasonGame || g->playoffGame || g_Announcer.recordRemarkDone[side]) return;
  g_Announcer.recordRemarkDone[side] = 1;
  Announcer_TeamRecordRemark();
}

void CallsTalk_DerbyStep() {
  // A batted ball's call comes from the ball-in-play calls, which hand the
  // derby's balls to Announcer_DerbyContactCall.
  if (!g_Ball.phaseChanged || g_Ball.phase == BALL_IN_FLIGHT) return;
  if (g_Game->playState == PS_MENUS) Announcer_DerbyProgressRemark();
}
