// Network play as the game core sees it: whether every machine is ready and
// which one is the master, the numbered synchronisation points, the
// per-step lockstep exchange, the in-game action messages, the settings
// exchange and the waiting indicator.
//
// There is no network session yet, so this machine is alone: it is the
// master, every machine (itself) is ready, no frame message ever waits and
// nothing is sent. The sync point bookkeeping is kept so that the flow's
// Synch state behaves as it will with a peer.
#pragma once
#include <cstdint>

// In-game action kinds and their first argument.
enum {
  NET_ACTION_LINEUP = 5,   // a = line-up field, b = value
  NET_ACTION_PAUSE = 7,    // a = NET_PAUSE_*
  NET_PAUSE_HOST = 0,      // the host pauses
  NET_PAUSE_RESUME = 1,    // the pause ends
  NET_PAUSE_REQUEST = 2,   // the slave asks the host to pause
};

struct NetGlobals {
  int32_t syncPoint;        // the point this machine waits at, 0 none
  int32_t lastClosedPoint;  // the last point closed with NetSync_EndSyncPoint, 0 none
  int32_t closedCount;      // how many points were closed
  int32_t lastAnnounced;    // the last point the master announced, 0 none
};

extern NetGlobals g_Net;

// 1 when every machine of the network game is ready (alone: 1).
int Net_AllReady();
// 1 on the master (alone: 1).
int Net_IsMaster();
// The synchronisation point this machine waits at, 0 none.
int Net_GetSyncPoint();
void Net_SetSyncPoint(int point);

// The master announces a synchronisation point.
void NetSync_SendSyncPoint(int point, int flag);
// Closes a synchronisation point: this machine is ready and waits at it
// (Net_GetSyncPoint answers it), the frame queues are drained, the game
// record's lockstep is cleared, the clock notes the end of the synch wait and
// the ready message goes out with the point and the seed of random stream 0.
void NetSync_EndSyncPoint(int point);
// Drop stale frame messages at a synchronisation point (the second also at
// bat contact).
void NetSync_CheckFrameQueue();
void NetSync_CheckFrameQueue2();

// The per-step lockstep exchange.
void NetSync_ApplyPadMessages(int frame);
void NetSync_SendMasterFrameEntry(int frame, float step);
void NetSync_SendPadChanges(int frame);
void NetSync_ApplyHeldInput();
// 0 while the master's entry for the frame has not arrived; on arrival the
// slave takes the master's input and clock from it. Alone there is nothing
// to wait for: 1.
int NetSync_SlaveFrame(int frame);
// The camera yaw carried by the current synchronised frame (alone: 0).
float NetSync_GetFrameFloat();

// An in-game action message (NET_ACTION_*).
void NetSync_SendAction(int kind, int a, int b);
// A line-up choice; (-1, 0, 0, 0, 0) closes a line-up change.
void NetSync_SendChoice(int kind, int a, int b, int c, int d);
// Applies an action message of the peer (alone none arrives).
void NetSync_HandleAction(int kind, int a, int b);
// The settings exchange of both tuning records.
void NetSync_SendBothSettings();
// 1 when the tuning records came in the settings message (alone: 0).
int NetSync_SettingsExchanged();

// The waiting indicator (argument 0).
void NetOverlay_Refresh(int which);
void NetOverlay_BlinkWaiting(int which);
void NetOverlay_HideWaiting(int which);
