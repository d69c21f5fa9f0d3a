// The set-up exchange of a network game and its stand-ins: this machine
// alone. The received messages are copied into the store here, so a screen
// reads its own copy whenever its handler runs.
#include "net/api/net_setup.h"

#include <cstdio>
#include <cstring>

#include "core/bytes.h"

// Turns two kinds of set-up message into bytes and back, sends them through the installed session
// and keeps received ones until a screen collects them. Net_DeliverSetupMessage copies a message
// into a free slot and posts its ticket to the notify target; the handler hands that ticket to
// Net_TakeSetupMessage, which empties the slot. Outgoing messages are encoded first and leave only
// when the session reports at least two players.
int32_t g_NetSetupStarted = 0;

namespace {
const NetSetupOps* s_ops = nullptr;
const NetNotifyTarget* s_target = nullptr;

// The buffer has the roster message's size, so another kind stored here must fit in it.
struct Stored {
  int64_t ticket;  // 0 free
  int size;
  uint8_t bytes[ROSTER_SETUP_BYTES];
};
Stored s_store[NET_SETUP_STORE];
// Starts at 1 because ticket 0 marks a free slot. Numbers keep rising, so an old ticket cannot
// match a newer message in the same slot.
int64_t s_nextTicket = 1;

void DropStore() {
  for (Stored& s : s_store) s.ticket = 0;
}

// Four 32-bit words; the size counts the header as well as the body.
void WriteHeader(ByteWriter* w, int type, int size) {
  Bytes_WriteI32(w, type);
  Bytes_WriteI32(w, size);
  Bytes_WriteI32(w, 0);  // sequence: the session's
  Bytes_WriteI32(w, 0);  // acknowledgement: the session's
}

// 1 when bytes begin a whole message of the type and size.
bool HeaderIs(ByteReader* r, int type, int size) {
  // Extra bytes after the message are accepted, but the size written in the header must match
  // exactly.
  if (r->size < (size_t)size) return false;
  const int t = Bytes_ReadI32(r);
  const int n = Bytes_ReadI32(r);
  // Passes over sequence and acknowledgement, leaving the reader at the first body field.
  Bytes_Skip(r, 8);
  return t == type && n == size && !r->failed;
}

bool TwoPlayers() { return Net_PlayerCount() >= 2; }

void Send(const uint8_t* bytes, int size, int guaranteed) {
  if (!TwoPlayers()) return;
  if (s_ops != nullptr && s_ops->Send != nullptr) s_ops->Send(bytes, size, guaranteed);
}
}  // namespace

// The order of the writes is the message layout; RosterSetup_Decode must read in the same order.
void RosterSetup_Encode(const RosterSetupMessage* m, uint8_t out[ROSTER_SETUP_BYTES]) {
  ByteWriter w;
  Bytes_InitWriter(&w, out, ROSTER_SETUP_BYTES);
  WriteHeader(&w, ROSTER_SETUP_TYPE, ROSTER_SETUP_BYTES);
  Bytes_WriteI32(&w, m->go);
  Bytes_WriteI32(&w, m->kind);
  Bytes_WriteRaw(&w, m->name, ROSTER_SETUP_NAME_CHARS);
  for (int32_t word : m->words) Bytes_WriteI32(&w, word);
}

int RosterSetup_Decode(const uint8_t* bytes, int size, RosterSetupMessage* m) {
  if (bytes == nullptr || size < ROSTER_SETUP_BYTES) return 0;
  ByteReader r;
  Bytes_InitReader(&r, bytes, (size_t)size);
  if (!HeaderIs(&r, ROSTER_SETUP_TYPE, ROSTER_SETUP_BYTES)) return 0;
  // Fields are read into a local, so the caller's message stays untouched when decoding fails.
  RosterSetupMessage in;
  in.go = Bytes_ReadI32(&r);
  in.kind = Bytes_ReadI32(&r);
  Bytes_ReadRaw(&r, in.name, ROSTER_SETUP_NAME_CHARS);
  for (int32_t& word : in.words) word = Bytes_ReadI32(&r);
  if (r.failed) return 0;
  *m = in;
  return 1;
}

void NetSetting_Encode(const NetMsg_Setting* m, uint8_t out[NET_SETTING_BYTES]) {
  ByteWriter w;
  Bytes_InitWriter(&w, out, NET_SETTING_BYTES);
  WriteHeader(&w, NET_SETTING_TYPE, NET_SETTING_BYTES);
  Bytes_WriteI32(&w, m->item);
  Bytes_WriteI32(&w, m->value);
  Bytes_WriteI32(&w, m->flag);
}

int NetSetting_Decode(const uint8_t* bytes, int size, NetMsg_Setting* m) {
  if (bytes == nullptr || size < NET_SETTING_BYTES) return 0;
  ByteReader r;
  Bytes_InitReader(&r, bytes, (size_t)size);
  if (!HeaderIs(&r, NET_SETTING_TYPE, NET_SETTING_BYTES)) return 0;
  NetMsg_Setting in;
  in.item = Bytes_ReadI32(&r);
  in.value = Bytes_ReadI32(&r);
  in.flag = Bytes_ReadI32(&r);
  if (r.failed) return 0;
  *m = in;
  return 1;
}

// Returns -1 when there is no whole header; the type is not checked against the known ones.
int NetMessage_Type(const uint8_t* bytes, int size) {
  if (bytes == nullptr || size < NET_MESSAGE_HEADER_BYTES) return -1;
  ByteReader r;
  Bytes_InitReader(&r, bytes, (size_t)size);
  return Bytes_ReadI32(&r);
}

void Net_SetNotifyWindow(const NetNotifyTarget* target) {
  // Waiting messages belong to the old target, so a change, also to null, discards them. Setting
  // the same target again keeps them.
  if (target != s_target) DropStore();
  s_target = target;
}

const NetNotifyTarget* Net_GetNotifyWindow() { return s_target; }

void Net_PostNotice(int message, int64_t wParam, int64_t lParam) {
  if (s_target != nullptr && s_target->post != nullptr) s_target->post(s_target->context, message, wParam, lParam);
}

int Net_DeliverSetupMessage(const uint8_t* bytes, int size) {
  if (s_target == nullptr) return 0;
  const int type = NetMessage_Type(bytes, size);
  // An unknown type, or the -1 of a short message, gives 0 and is refused below.
  const int expected = type == ROSTER_SETUP_TYPE ? ROSTER_SETUP_BYTES : type == NET_SETTING_TYPE ? NET_SETTING_BYTES : 0;
  if (expected == 0 || size < expected) return 0;
  for (Stored& s : s_store) {
    if (s.ticket != 0) continue;
    s.ticket = s_nextTicket++;
    s.size = expected;
    std::memcpy(s.bytes, bytes, (size_t)expected);
    // Posted after the slot is filled, because the target may take the message during the call.
    Net_PostNotice(NET_SETUP_MESSAGE, s.ticket, 0);
    return 1;
  }
  std::fprintf(stderr, "vrnl: a set-up message was dropped: too many wait for their screen\n");
  return 0;
}

int Net_TakeSetupMessage(int64_t ticket, uint8_t* out, int size) {
  if (ticket <= 0 || out == nullptr) return 0;
  for (Stored& s : s_store) {
    if (s.ticket != ticket) continue;
    // The ticket is spent even if the buffer proves too small; a second try with it returns 0.
    s.ticket = 0;
    if (size < s.size) return 0;
    std::memcpy(out, s.bytes, (size_t)s.size);
    return s.size;
  }
  return 0;
}

// Null sends a message with go set to 1 and the rest zero.
void NetSync_SendSetup(const RosterSetupMessage* m) {
  RosterSetupMessage go{};
  go.go = 1;
  uint8_t bytes[ROSTER_SETUP_BYTES];
  RosterSetup_Encode(m != nullptr ? m : &go, bytes);
  Send(bytes, ROSTER_SETUP_BYTES, 1);
}

void NetSync_SendSetting(int item, int value, int flag) {
  const NetMsg_Setting m = {item, value, flag};
  uint8_t bytes[NET_SETTING_BYTES];
  NetSetting_Encode(&m, bytes);
  // The flag travels in the message and also chooses guaranteed sending.
  Send(bytes, NET_SETTING_BYTES, flag);
}

// Unlike the two sends above, this does not check the player count.
void NetSync_SendAck(int value) {
  if (s_ops != nullptr && s_ops->SendAck != nullptr) s_ops->SendAck(value);
}

int Net_PlayerCount() {
  if (s_ops != nullptr && s_ops->PlayerCount != nullptr) return s_ops->PlayerCount();
  // Alone the count is 1, which makes Send drop everything.
  return 1;
}

int Net_GetPlayerName(int player, char* out, int size) {
  if (out == nullptr || size <= 0) return 0;
  // Emptied first, so the caller has a terminated string even without a session.
  out[0] = '\0';
  if (s_ops != nullptr && s_ops->GetPlayerName != nullptr) return s_ops->GetPlayerName(player, out, size);
  return 0;
}

int Net_IsLobbySession() {
  if (s_ops != nullptr && s_ops->IsLobbySession != nullptr) return s_ops->IsLobbySession();
  return 0;
}

void Net_Shutdown() {
  if (s_ops != nullptr && s_ops->Shutdown != nullptr) s_ops->Shutdown();
}

void Net_CloseChat() {
  if (s_ops != nullptr && s_ops->CloseChat != nullptr) s_ops->CloseChat();
}

void NetSetup_Install(const NetSetupOps* ops) { s_ops = ops; }
