#include "net/api/net.h"

#include "core/game_clock.h"
#include "core/game_state.h"

NetGlobals g_Net;

int Net_AllReady() { return 1; }

int Net_IsMaster() { return 1; }

int Net_GetSyncPoint() { return g_Net.syncPoint; }

void Net_SetSyncPoint(int point) { g_Net.syncPoint = point; }

void NetSync_SendSyncPoint(int point, int /*flag*/) { g_Net.lastAnnounced = point; }

// This machine is now ready at the point and waits there for the peer; with
// no peer the frame queues are empty and nothing is sent.
void NetSync_EndSyncPoint(int point) {
  g_Net.syncPoint = point;
  g_Net.lastClosedPoint = point;
  g_Net.closedCount++;
  if (g_Game != nullptr) g_Game->lockstep = 0;
  GameClock_LogSynchStop();
}

void NetSync_CheckFrameQueue() {}

void NetSync_CheckFrameQueue2() {}

void NetSync_ApplyPadMessages(int /*frame*/) {}

void NetSync_SendMasterFrameEntry(int /*frame*/, float /*step*/) {}

void NetSync_SendPadChanges(int /*frame*/) {}

void NetSync_ApplyHeldInput() {}

int NetSync_SlaveFrame(int /*frame*/) { return 1; }

float NetSync_GetFrameFloat() { return 0.0f; }

void NetSync_SendAction(int /*kind*/, int /*a*/, int /*b*/) {}

void NetSync_SendChoice(int /*kind*/, int /*a*/, int /*b*/, int /*c*/, int /*d*/) {}

void NetSync_HandleAction(int /*kind*/, int /*a*/, int /*b*/) {}

void NetSync_SendBothSettings() {}

int NetSync_SettingsExchanged() { return 0; }

void NetOverlay_Refresh(int /*which*/) {}

void NetOverlay_BlinkWaiting(int /*which*/) {}

void NetOverlay_HideWaiting(int /*which*/) {}
