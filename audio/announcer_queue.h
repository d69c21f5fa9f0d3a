// The announcer's sample queue. The announcer never starts a sample itself:
// each call it makes is queued as its first sample with the rest chained
// behind it (Audio_SetChain), and once per game step Announcer_PumpQueue
// starts the next call only when the previous one, chain included, has
// fallen silent, and drops calls that waited past their deadline. Calls
// thus never overlap and stale remarks are skipped rather than played late.
// Times are seconds of game time. Nothing happens while the sound system is
// off or the game is a simulated one.
#pragma once
#include <cstdint>

enum { ANNOUNCER_QUEUE_MAX = 20, ANNOUNCER_CHAIN_MAX = 20 };

struct AnnouncerQueueEntry {
  int32_t table, sample;
  float deadline;  // game time after which the entry is dropped
  float delay;     // passed to the start
};

struct AnnouncerQueue {
  AnnouncerQueueEntry entries[ANNOUNCER_QUEUE_MAX];  // oldest first
  int32_t count;
};

// The call now sounding: its head sample and the samples chained behind it.
struct AnnouncerChain {
  int32_t currentTable, currentSample;
  int32_t chainCount;
  int32_t chainTables[ANNOUNCER_CHAIN_MAX];
  int32_t chainSamples[ANNOUNCER_CHAIN_MAX];
};

extern AnnouncerQueue g_AnnouncerQueue;
extern AnnouncerChain g_AnnouncerChain;

// Appends a call; the 21st empties the queue (its oldest sample stops).
void Announcer_QueueSample(int table, int sample, float wait, float delay);
void Announcer_ClearQueue();
// Once per game step: starts the next call when the last has ended.
void Announcer_PumpQueue();
// Empties the queue and forgets the sounding call (engine start and tests).
void Announcer_ResetQueue();
