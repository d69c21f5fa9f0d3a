/*
 * Holds announcer calls in arrival order and starts at most one per pump, working on two globals:
 * the waiting entries and a snapshot of the call last started. Queueing only stamps a deadline;
 * the pump tests the snapshot for sound, then starts or discards the oldest entry and shifts the
 * rest down. The snapshot is replaced only when a call starts, so clearing the queue leaves a
 * sounding call still holding back the next.
 */
#include "audio/announcer_queue.h"

#include "audio/audio_control.h"
#include "audio/audio_device.h"
#include "audio/sound_tables.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "platform/debug.h"

AnnouncerQueue g_AnnouncerQueue;
AnnouncerChain g_AnnouncerChain = {-1, -1, 0, {}, {}};

namespace {

// With no game loaded the queue still works; only a game marked simulated silences it.
int Active() { return Audio_Enabled() && (g_Game == nullptr || g_Game->simulatedGame != 1); }

void ForgetChain() {
  g_AnnouncerChain.chainCount = 0;
  for (int i = 0; i < ANNOUNCER_CHAIN_MAX; i++) g_AnnouncerChain.chainTables[i] = g_AnnouncerChain.chainSamples[i] = -1;
}

int CallStillSounding() {
  if (g_AnnouncerChain.currentTable >= 0 &&
      Audio_IsPlaying(g_AnnouncerChain.currentTable, g_AnnouncerChain.currentSample))
    return 1;
  for (int i = 0; i < g_AnnouncerChain.chainCount; i++)
    if (Audio_IsPlaying(g_AnnouncerChain.chainTables[i], g_AnnouncerChain.chainSamples[i])) return 1;
  return 0;
}

// Cuts the chain behind an expired entry, so that none of it plays later.
void CutChain(int table, int sample) {
  // Each link is read before it is cleared, since clearing first would lose the way to the next
  // sample.
  int t = 0, s = 0;
  Audio_GetChain(table, sample, &t, &s);
  Audio_ClearChain(table, sample);
  // A chain can run in a circle; it is cut after at most the queue's length.
  for (int n = 0; t != -1 && n < ANNOUNCER_CHAIN_MAX * 4; n++) {
    int nt = 0, ns = 0;
    Audio_GetChain(t, s, &nt, &ns);
    Audio_ClearChain(t, s);
    t = nt;
    s = ns;
  }
}

void RecordChain(int table, int sample) {
  ForgetChain();
  int t = 0, s = 0;
  Audio_GetChain(table, sample, &t, &s);
  // The cap of 20 also ends the walk when a chain loops back on itself.
  while (t != -1 && g_AnnouncerChain.chainCount < ANNOUNCER_CHAIN_MAX) {
    g_AnnouncerChain.chainTables[g_AnnouncerChain.chainCount] = t;
    g_AnnouncerChain.chainSamples[g_AnnouncerChain.chainCount] = s;
    g_AnnouncerChain.chainCount++;
    int nt = 0, ns = 0;
    Audio_GetChain(t, s, &nt, &ns);
    t = nt;
    s = ns;
  }
}

// Needs a count of at least 1, which the pump checks first.
void DropOldest() {
  for (int i = 1; i < g_AnnouncerQueue.count; i++) g_AnnouncerQueue.entries[i - 1] = g_AnnouncerQueue.entries[i];
  g_AnnouncerQueue.count--;
}

}  // namespace

void Announcer_QueueSample(int table, int sample, float wait, float delay) {
  if (!Active()) return;
  if (g_AnnouncerQueue.count < ANNOUNCER_QUEUE_MAX) {
    // At game time 100 with wait 2 and delay 0.5 the deadline is 102.5; a pump at exactly 102.5
    // still plays the call.
    g_AnnouncerQueue.entries[g_AnnouncerQueue.count++] =
        AnnouncerQueueEntry{table, sample, g_Clock.gameTime + wait + delay, delay};
    return;
  }
  // The new call is discarded along with the 20 waiting ones.
  Debug_Print("ERROR! TOO MANY QUEUED SOUNDS\n");
  const AnnouncerQueueEntry& oldest = g_AnnouncerQueue.entries[0];
  AudioEngine_Stop(oldest.table, oldest.sample);
  Stream_ClearStatus(oldest.table, oldest.sample);
  g_AnnouncerQueue.count = 0;
}

void Announcer_ClearQueue() {
  if (!Active()) return;
  g_AnnouncerQueue.count = 0;
}

void Announcer_PumpQueue() {
  if (!Active() || g_AnnouncerQueue.count == 0) return;
  if (CallStillSounding()) return;
  const AnnouncerQueueEntry e = g_AnnouncerQueue.entries[0];
  if (e.deadline < g_Clock.gameTime) {
    // An expired entry uses up this step; the next one is looked at on the following pump.
    CutChain(e.table, e.sample);
  } else {
    g_AnnouncerChain.currentTable = e.table;
    g_AnnouncerChain.currentSample = e.sample;
    RecordChain(e.table, e.sample);
    AudioEngine_Play(e.table, e.sample, 0, nullptr, e.delay);
  }
  DropOldest();
}

// Unlike clearing, this works even while the announcer is inactive.
void Announcer_ResetQueue() {
  g_AnnouncerQueue.count = 0;
  g_AnnouncerChain.currentTable = g_AnnouncerChain.currentSample = -1;
  ForgetChain();
}
