// Network play as the game core sees it: whether every machine is ready and
// which one is the master, the numbered synchronisation points, the
// per-step lockstep exchange, the in-game action messages, the settings
// exchange and the waiting indicator.
//
// The network session installs its answers with Net_Install when it starts;
// until then, and in every headless game, the game's own stand-ins answer
// (core/seams/net.cpp): this machine is alone, so it is the master, every
// machine (itself) is ready, no frame message ever waits, no settings came
// in, the synchronised camera yaw is 0 and nothing is sent or shown.
//
// The sync point bookkeeping (g_Net) is the game's, kept the same whether
// the session runs or not, so that the flow's Synch state behaves alike
// alone and with a peer: the game records a point first and then tells the
// session (Net_SetSyncPoint, NetSync_SendSyncPoint, NetSync_EndSyncPoint),
// and Net_GetSyncPoint always answers from g_Net.
//
// The game waits on two answers of the session, and a session that is
// installed answers them itself:
// - Net_AllReady: the Synch state and the wait before a network game hold
//   (the waiting indicator blinking) while it answers 0. It must answer 1
//   once every machine has reached the point this machine waits at
//   (Net_GetSyncPoint), and 1 whenever there is no peer to wait for, or a
//   shown game would never leave Synch.
// - NetSync_SlaveFrame: a slave's on-field step is held while it answers 0.
//   It must answer 1 once the master's entry for the frame has arrived,
//   having given this machine the master's input and clock of that frame;
//   the game asks it only on a slave in lockstep.
#pragma once
#include <cstdint>

// In-game action kinds and their first argument.
enum {
  NET_ACTION_LINEUP = 5,   // a = line-up field, b = value
  NET_ACTION_PACE = 6,     // a = the new game pace
  NET_ACTION_PAUSE = 7,    // a = NET_PAUSE_*
  NET_PAUSE_HOST = 0,      // the host pauses
  NET_PAUSE_RESUME = 1,    // the pause ends
  NET_PAUSE_REQUEST = 2,   // the slave asks the host to pause
};

// The synchronisation points: where both machines of a network game meet
// before a state change. Both machines send and compare these numbers, so
// each lives only here.
enum NetSyncPoint {
  SYNC_NONE = 0,
  SYNC_GAME_START = 1,         // the wait before a network game
  SYNC_PRE_GAME_END = 2,
  SYNC_PRE_AT_BAT_END = 3,
  SYNC_PITCH_RELEASE = 5,      // the pitch is chosen: both release together
  SYNC_POST_PITCH = 6,
  SYNC_NEXT_PITCH = 7,         // the at-bat goes on after a pitch
  SYNC_NEXT_BATTER = 8,        // also the count going on after a foul
  SYNC_AFTER_PICKOFF = 9,
  SYNC_AFTER_WILD_PITCH = 10,  // a wild pitch or passed ball, the count going on
  SYNC_NOTICE = 11,            // an ejection notice
  SYNC_GAME_OVER = 12,
  SYNC_BRAWL = 13,
  SYNC_NEXT_HALF_INNING = 14,
  SYNC_THREE_OUTS = 15,
  SYNC_PAUSE = 16,
  SYNC_PAUSE_END = 17,         // both machines leave the pause menu
  SYNC_PITCHER_SCREEN = 18,
  SYNC_BULLPEN_DONE = 19,      // the pause menu's bullpen ends the half inning
  SYNC_PLAYER_SCREEN = 20,
  SYNC_PAUSE_RESUME = 21,
};

struct NetGlobals {
  int32_t syncPoint;        // the point this machine waits at, SYNC_NONE none
  int32_t lastClosedPoint;  // the last point closed with NetSync_EndSyncPoint, 0 none
  int32_t closedCount;      // how many points were closed
  int32_t lastAnnounced;    // the last point the master announced, 0 none
};

extern NetGlobals g_Net;

// 1 when every machine of the network game is ready (alone: 1); see the
// contract above.
int Net_AllReady();
// 1 on the master (alone: 1).
int Net_IsMaster();
// The synchronisation point this machine waits at, 0 none (g_Net's).
int Net_GetSyncPoint();
// Records the point in g_Net and then tells the session.
void Net_SetSyncPoint(int point);

// The master announces a synchronisation point (recorded in g_Net as the
// last announced, then sent).
void NetSync_SendSyncPoint(int point, int flag);
// Closes a synchronisation point. The game's part, always done first: this
// machine is ready and waits at it (Net_GetSyncPoint answers it, g_Net counts
// it closed), the game record's lockstep is cleared and the clock notes the
// end of the synch wait. The session's part: the frame queues are drained and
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
// to wait for: 1. See the contract above.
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

// The chat window of a network game. Net_Notify (below) hands a notice to the
// session's notification window (the chat window when it exists, else the
// main window); the chat keys send NET_NOTIFY_CHAT_FOCUS with it, which
// brings the chat window's input line forward (opening the window when
// there is none). Net_ToggleChat shows the chat window when hidden and hides
// it when shown. Outside a network game (the stand-ins) both do nothing.
enum { NET_NOTIFY_CHAT_FOCUS = 0x0400 + 106 };
void Net_ToggleChat();

// The network session's implementations. An entry left null keeps the
// stand-in. Net_GetSyncPoint has no entry: g_Net answers it.
struct NetOps {
  int (*AllReady)();
  int (*IsMaster)();
  // Told after the game has recorded the point in g_Net.
  void (*SetSyncPoint)(int point);
  void (*SendSyncPoint)(int point, int flag);
  void (*EndSyncPoint)(int point);
  void (*CheckFrameQueue)();
  void (*CheckFrameQueue2)();

  // The per-step lockstep exchange.
  void (*ApplyPadMessages)(int frame);
  void (*SendMasterFrameEntry)(int frame, float step);
  void (*SendPadChanges)(int frame);
  void (*ApplyHeldInput)();
  int (*SlaveFrame)(int frame);
  float (*GetFrameFloat)();

  // Messages and settings.
  void (*SendAction)(int kind, int a, int b);
  void (*SendChoice)(int kind, int a, int b, int c, int d);
  void (*HandleAction)(int kind, int a, int b);
  void (*SendBothSettings)();
  int (*SettingsExchanged)();

  // The waiting indicator.
  void (*Refresh)(int which);
  void (*BlinkWaiting)(int which);
  void (*HideWaiting)(int which);

  // The chat window.
  void (*ToggleChat)();

  // The receive thread's posted window messages, handled on the main thread
  // with the message's two parameters.
  void (*OnMessagesWaiting)(int64_t a, int64_t b);
  void (*OnPlayerLost)(int64_t a, int64_t b);
  void (*OnBecomeHost)(int64_t a, int64_t b);
  // A notification (the chat text of NET_POSTED_CHAT: a points to a text
  // from malloc, or is 0): 1 when the session took the text.
  int (*Notify)(int code, int64_t a, int64_t b, int flag);
};

// The posted window messages of network play (EventRecord.code).
enum NetPostedMessage {
  NET_POSTED_MESSAGES_WAITING = 100,
  NET_POSTED_NO_BUFFER = 103,  // no free receive buffer: ignored
  NET_POSTED_PLAYER_LOST = 104,
  NET_POSTED_BECAME_HOST = 105,
  NET_POSTED_CHAT = 106,
};

// The handlers of the posted messages. Alone (the stand-ins) there is no
// session to hand them to: nothing happens and Net_Notify answers 0 (the
// text was not taken).
void Net_OnMessagesWaiting(int64_t a, int64_t b);
void Lobby_OnPlayerLost(int64_t a, int64_t b);
void Net_OnBecomeHost(int64_t a, int64_t b);
int Net_Notify(int code, int64_t a, int64_t b, int flag);

// Installs the network session's table (null puts the stand-ins back). The
// table must outlive its installation.
void Net_Install(const NetOps* ops);
