// Network play as the game sees it, and its stand-ins: this machine alone.
#include "net/api/net.h"

#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/seams/seam.h"

NetGlobals g_Net;

namespace {
const NetOps* s_ops = nullptr;

// The one place that decides between the network session and the stand-in.
const NetOps* Live() { return Seam_GameShown() ? s_ops : nullptr; }

// The calls whose stand-in does nothing (alone nothing is sent, queued or
// shown) are only forwarded: to the session's entry when it runs one, else
// nowhere.
void Forward(void (*NetOps::*entry)()) {
  const NetOps* o = Live();
  if (o != nullptr && o->*entry != nullptr) (o->*entry)();
}

void Forward(void (*NetOps::*entry)(int), int a) {
  const NetOps* o = Live();
  if (o != nullptr && o->*entry != nullptr) (o->*entry)(a);
}

void Forward(void (*NetOps::*entry)(int, int, int), int kind, int a, int b) {
  const NetOps* o = Live();
  if (o != nullptr && o->*entry != nullptr) (o->*entry)(kind, a, b);
}
}  // namespace

void Net_Install(const NetOps* ops) { s_ops = ops; }

// Waited on by the Synch state: the session answers when it runs (see the
// contract in net/api/net.h); alone every machine is ready.
int Net_AllReady() {
  const NetOps* o = Live();
  if (o != nullptr && o->AllReady != nullptr) return o->AllReady();
  return 1;
}

int Net_IsMaster() {
  const NetOps* o = Live();
  if (o != nullptr && o->IsMaster != nullptr) return o->IsMaster();
  return 1;
}

// The sync point bookkeeping is the game's whether the session runs or not:
// the point is recorded first, then the session is told.

int Net_GetSyncPoint() { return g_Net.syncPoint; }

void Net_SetSyncPoint(int point) {
  g_Net.syncPoint = point;
  Forward(&NetOps::SetSyncPoint, point);
}

void NetSync_SendSyncPoint(int point, int flag) {
  g_Net.lastAnnounced = point;
  const NetOps* o = Live();
  if (o != nullptr && o->SendSyncPoint != nullptr) o->SendSyncPoint(point, flag);
}

// This machine is now ready at the point and waits there for the peer; the
// session then drains its frame queues and sends the ready message (alone the
// queues are empty and nothing is sent).
void NetSync_EndSyncPoint(int point) {
  g_Net.syncPoint = point;
  g_Net.lastClosedPoint = point;
  g_Net.closedCount++;
  if (g_Game != nullptr) g_Game->lockstep = 0;
  GameClock_LogSynchStop();
  Forward(&NetOps::EndSyncPoint, point);
}

void NetSync_CheckFrameQueue() { Forward(&NetOps::CheckFrameQueue); }

void NetSync_CheckFrameQueue2() { Forward(&NetOps::CheckFrameQueue2); }

void NetSync_ApplyPadMessages(int frame) { Forward(&NetOps::ApplyPadMessages, frame); }

void NetSync_SendMasterFrameEntry(int frame, float step) {
  const NetOps* o = Live();
  if (o != nullptr && o->SendMasterFrameEntry != nullptr) o->SendMasterFrameEntry(frame, step);
}

void NetSync_SendPadChanges(int frame) { Forward(&NetOps::SendPadChanges, frame); }

void NetSync_ApplyHeldInput() { Forward(&NetOps::ApplyHeldInput); }

// Waited on by a slave's step: the session answers when it runs (see the
// contract in net/api/net.h); alone there is no master entry to wait for.
int NetSync_SlaveFrame(int frame) {
  const NetOps* o = Live();
  if (o != nullptr && o->SlaveFrame != nullptr) return o->SlaveFrame(frame);
  return 1;
}

float NetSync_GetFrameFloat() {
  const NetOps* o = Live();
  if (o != nullptr && o->GetFrameFloat != nullptr) return o->GetFrameFloat();
  return 0.0f;
}

void NetSync_SendAction(int kind, int a, int b) { Forward(&NetOps::SendAction, kind, a, b); }

void NetSync_SendChoice(int kind, int a, int b, int c, int d) {
  const NetOps* o = Live();
  if (o != nullptr && o->SendChoice != nullptr) o->SendChoice(kind, a, b, c, d);
}

void NetSync_HandleAction(int kind, int a, int b) { Forward(&NetOps::HandleAction, kind, a, b); }

void NetSync_SendBothSettings() { Forward(&NetOps::SendBothSettings); }

int NetSync_SettingsExchanged() {
  const NetOps* o = Live();
  if (o != nullptr && o->SettingsExchanged != nullptr) return o->SettingsExchanged();
  return 0;
}

void NetOverlay_Refresh(int which) { Forward(&NetOps::Refresh, which); }

void NetOverlay_BlinkWaiting(int which) { Forward(&NetOps::BlinkWaiting, which); }

void NetOverlay_HideWaiting(int which) { Forward(&NetOps::HideWaiting, which); }

void Net_ToggleChat() { Forward(&NetOps::ToggleChat); }

namespace {
void ForwardPosted(void (*NetOps::*entry)(int64_t, int64_t), int64_t a, int64_t b) {
  const NetOps* o = Live();
  if (o != nullptr && o->*entry != nullptr) (o->*entry)(a, b);
}
}  // namespace

void Net_OnMessagesWaiting(int64_t a, int64_t b) { ForwardPosted(&NetOps::OnMessagesWaiting, a, b); }

void Lobby_OnPlayerLost(int64_t a, int64_t b) { ForwardPosted(&NetOps::OnPlayerLost, a, b); }

void Net_OnBecomeHost(int64_t a, int64_t b) { ForwardPosted(&NetOps::OnBecomeHost, a, b); }

int Net_Notify(int code, int64_t a, int64_t b, int flag) {
  const NetOps* o = Live();
  if (o != nullptr && o->Notify != nullptr) return o->Notify(code, a, b, flag);
  return 0;
}
