// The set-up exchange of a network game as the front-end screens see it:
// the game set-up's roster handshake (RosterSetupMessage, type 4) and the
// game settings' one-setting messages (NetMsg_Setting, type 6), the
// session's players, and the screen that is the session's notification
// window.
//
// The session posts its notices to the notification window as window
// messages: NET_SETUP_PLAYER_ADDED, _PLAYERS_UPDATED, _PLAYER_LOST, and
// NET_SETUP_MESSAGE when a set-up message arrived. The message itself is
// copied into a store here (Net_DeliverSetupMessage) the moment it
// arrives, because the session's receive buffer goes back to its pool right
// after; the posted message carries the copy's ticket, and the screen
// takes the copy (Net_TakeSetupMessage) when its handler runs. A ticket
// not taken is dropped with the notification window.
//
// Alone (no session installed): one player, the master, no lobby; sends
// and acknowledgements go nowhere; nothing arrives.
#pragma once
#include <cstdint>

enum {
  ROSTER_SETUP_TYPE = 4,
  ROSTER_SETUP_BYTES = 388,
  ROSTER_SETUP_NAME_CHARS = 256,
  ROSTER_SETUP_WORDS = 27,
  NET_SETTING_TYPE = 6,
  NET_SETTING_BYTES = 28,
  NET_MESSAGE_HEADER_BYTES = 16,
  // The kinds of a roster set-up message.
  SETUP_KIND_DEMO = 0,
  SETUP_KIND_1998 = 1,
  SETUP_KIND_CUSTOM = 2,
  SETUP_KIND_CHECKSUMS = 3,
  // The window messages the session posts to the notification window.
  NET_SETUP_PLAYER_ADDED = 1125,
  NET_SETUP_PLAYERS_UPDATED = 1126,
  NET_SETUP_PLAYER_LOST = 1128,
  NET_SETUP_PROCEED = 1131,  // the set-up screen's own: the peer pressed OK
  NET_SETUP_MESSAGE = 1133,  // wParam: the ticket of the arrived message
  // How many arrived messages wait for their screens at most.
  NET_SETUP_STORE = 64,
};

// The roster handshake's message, in memory (the 16-byte header is the
// session's: type, size, sequence, acknowledgement).
struct RosterSetupMessage {
  int32_t go;    // 1: the sender pressed OK (nothing else is read)
  int32_t kind;  // SETUP_KIND_*
  char name[ROSTER_SETUP_NAME_CHARS];  // kind 2: the custom roster's name
  int32_t words[ROSTER_SETUP_WORDS];   // kinds 0, 1: GameOptions; kind 3: three checksums
};

// One setting of the game settings screen: the control it names and its
// value; flag 1 asks for guaranteed delivery.
struct NetMsg_Setting {
  int32_t item, value, flag;
};

// The 388 bytes of a message (sequence and acknowledgement 0: the session
// numbers what it sends), and a message from received bytes: 1, or 0 when
// they are not a whole type-4 message (the message is then left alone).
void RosterSetup_Encode(const RosterSetupMessage* m, uint8_t out[ROSTER_SETUP_BYTES]);
int RosterSetup_Decode(const uint8_t* bytes, int size, RosterSetupMessage* m);
void NetSetting_Encode(const NetMsg_Setting* m, uint8_t out[NET_SETTING_BYTES]);
int NetSetting_Decode(const uint8_t* bytes, int size, NetMsg_Setting* m);
// The type word of received bytes, -1 when there is no header.
int NetMessage_Type(const uint8_t* bytes, int size);

// The notification window: whom the session's notices are posted to.
struct NetNotifyTarget {
  void* context;
  void (*post)(void* context, int message, int64_t wParam, int64_t lParam);
};
// Registers the target (null: none; the tickets not yet taken are dropped).
// The target must stay valid until it is replaced.
void Net_SetNotifyWindow(const NetNotifyTarget* target);
const NetNotifyTarget* Net_GetNotifyWindow();
// Posts a notice to the notification window (nothing without one).
void Net_PostNotice(int message, int64_t wParam, int64_t lParam);

// The session's side: a received set-up message (type 4 or 6) is copied
// and its ticket posted as NET_SETUP_MESSAGE: 1, or 0 when there is no
// notification window, the bytes are no set-up message or the store is full.
int Net_DeliverSetupMessage(const uint8_t* bytes, int size);
// The screen's side: the copy of a ticket into out (at least
// ROSTER_SETUP_BYTES): its size, or 0 when the ticket is unknown or was
// already taken. Each ticket is taken once.
int Net_TakeSetupMessage(int64_t ticket, uint8_t* out, int size);

// Sends the message (null: the go flag alone); dropped while the session
// has fewer than two players.
void NetSync_SendSetup(const RosterSetupMessage* m);
// One setting of the settings screen; dropped likewise.
void NetSync_SendSetting(int item, int value, int flag);
// Acknowledges the last set-up message received.
void NetSync_SendAck(int value);

// The session: how many players (alone 1), a player's name into out (""
// when there is none: 0), whether a lobby started it, its shut-down and
// the chat window's close.
int Net_PlayerCount();
int Net_GetPlayerName(int player, char* out, int size);
int Net_IsLobbySession();
void Net_Shutdown();
void Net_CloseChat();

// The session's set-up flags: the settings screen of the peer announced
// itself (set by its setting 1028).
extern int32_t g_NetSetupStarted;

// The session's entries for the set-up exchange. Null entries keep the
// stand-ins.
struct NetSetupOps {
  // The encoded bytes of a message; the session adds its numbering.
  void (*Send)(const uint8_t* bytes, int size, int guaranteed);
  void (*SendAck)(int value);
  int (*PlayerCount)();
  int (*GetPlayerName)(int player, char* out, int size);
  int (*IsLobbySession)();
  void (*Shutdown)();
  void (*CloseChat)();
};
// Installs the session's table (null: the stand-ins); it must outlive its
// installation.
void NetSetup_Install(const NetSetupOps* ops);
