/*
 * Runs the timed side of the sound engine: delay slots and volume or pan ramps, both advanced by
 * g_Clock.frameStep, plus the link from one stream sample to the next, which lives in the stream's
 * own record. AudioEngine_Update does one step, and its order matters: the crowd runs before
 * delays and ramps, so a ramp it starts already moves in that step. Ramps hold absolute buffer
 * values while AudioEngine_SetVolume takes values relative to the table's base, so SetValue
 * converts between them. A ramp that ends may free its slot, glide back or stop its sample.
 */
#include "audio/audio_control.h"
#include "audio/crowd.h"

#include <cmath>

#include "audio/announcer_queue.h"
#include "audio/audio_device.h"
#include "audio/sound_tables.h"
#include "core/game_clock.h"
#include "platform/debug.h"

DelayController g_Delays;
RampController g_Ramps;

namespace {

// Table and sample are -1 because Audio_CancelDelay compares them without looking at active; a
// free slot must not match a real sample.
const DelaySlot kFreeDelay = {0, 0.0f, -1, -1};
const RampSlot kFreeRamp = {0, 0, 0.0, 0.0, -1, -1, 0, 0, 0.0f, 0};

// Delayed samples of these tables go into the announcer's queue when their time comes, instead of
// starting directly.
int IsAnnouncerTable(int table) { return table == 4 || (table >= 18 && table <= 23); }

SoundStream* ChainRecord(int table, int sample) {
  if (!Audio_Enabled() || !Audio_TableLoaded(table)) return nullptr;
  SoundTable* t = &g_SoundTables[table];
  // Only stream tables have chain records, so a bank table or a sample out of range gives null and
  // the chain calls do nothing.
  if (t->kind != SOUND_KIND_STREAMS || sample < 0 || sample >= t->sampleCount) return nullptr;
  return &t->streams[sample];
}

// The ramp's buffer: the stream sample's, when it has one.
int32_t RampBuffer(const RampSlot& r) { return Stream_Buffer(r.table, r.sample); }

int32_t ReadValue(int kind, int32_t buffer) {
  return kind == RAMP_VOLUME ? Audio_Driver()->GetVolume(buffer) : Audio_Driver()->GetPan(buffer);
}

void SetValue(const RampSlot& r, int32_t value) {
  // Takes off the base that AudioEngine_SetVolume adds again: with a base of -1000, an absolute
  // -1500 is passed on as -500.
  if (r.kind == RAMP_VOLUME)
    AudioEngine_SetVolume(r.table, r.sample, value - g_SoundTables[r.table].baseAttenuation);
  else
    Audio_Driver()->SetPan(RampBuffer(r), value);
}

int32_t ClampTarget(int kind, int32_t target) {
  const int32_t lo = kind == RAMP_VOLUME ? SOUND_VOLUME_MIN : SOUND_PAN_LEFT;
  const int32_t hi = kind == RAMP_VOLUME ? SOUND_VOLUME_MAX : SOUND_PAN_RIGHT;
  const char* loName = kind == RAMP_VOLUME ? "DSBVOLUME_MIN" : "DSBPAN_LEFT";
  const char* hiName = kind == RAMP_VOLUME ? "DSBVOLUME_MAX" : "DSBPAN_RIGHT";
  if (target > hi) {
    Debug_Print("Overriding target_ramp_value of %ld. Setting to %s\n", static_cast<long>(target), hiName);
    return hi;
  }
  if (target < lo) {
    Debug_Print("Overriding target_ramp_value of %ld. Setting to %s\n", static_cast<long>(target), loName);
    return lo;
  }
  return target;
}

}  // namespace

void Audio_ResetControllers() {
  for (DelaySlot& d : g_Delays.slots) d = kFreeDelay;
  for (RampSlot& r : g_Ramps.slots) r = kFreeRamp;
}

int Audio_ArmDelay(int table, int sample, float delay) {
  for (DelaySlot& d : g_Delays.slots) {
    if (d.active) continue;
    d = DelaySlot{1, delay, table, sample};
    return 1;
  }
  Debug_Print("Error - could not find an available delay controller\n");
  return 0;
}

void Audio_CancelDelay(int table, int sample) {
  for (DelaySlot& d : g_Delays.slots)
    if (d.table == table && d.sample == sample) {
      d = kFreeDelay;
      return;
    }
}

void Audio_CancelRamp(int table, int sample) {
  for (int i = 0; i < AUDIO_RAMP_SLOTS; i++) {
    RampSlot& r = g_Ramps.slots[i];
    if (r.table != table || r.sample != sample) continue;
    if (r.active) {
      // Replaces flags that would glide back or stop the sample, so that Audio_EndRamp just frees
      // the slot.
      r.endFlags = RAMP_END;
      Audio_EndRamp(i);
    }
    return;
  }
}

void Audio_SetChain(int table, int sample, int nextTable, int nextSample) {
  SoundStream* s = ChainRecord(table, sample);
  if (s == nullptr || !Audio_TableLoaded(nextTable)) return;
  s->chainTable = nextTable;
  s->chainSample = nextSample;
}

void Audio_GetChain(int table, int sample, int* nextTable, int* nextSample) {
  *nextTable = *nextSample = -1;
  const SoundStream* s = ChainRecord(table, sample);
  if (s == nullptr || s->chainTable == -1 || s->chainSample == -1) return;
  *nextTable = s->chainTable;
  *nextSample = s->chainSample;
}

void Audio_ClearChain(int table, int sample) {
  SoundStream* s = ChainRecord(table, sample);
  if (s != nullptr) s->chainTable = s->chainSample = -1;
}

int Audio_StartRamp(int table, int sample, int kind, int32_t target, float duration, uint32_t endFlags) {
  if (!Audio_Enabled() || !Audio_TableLoaded(table) || Audio_TableMuted(table)) return RAMP_REFUSED;
  if (kind != RAMP_VOLUME && kind != RAMP_PAN) return RAMP_REFUSED;
  int slot = -1;
  // A running ramp of the same sample gives up its slot to the new one, even when the kinds
  // differ, so a sample has one ramp at a time. A free slot is looked for only after that.
  for (int i = 0; i < AUDIO_RAMP_SLOTS && slot < 0; i++)
    if (g_Ramps.slots[i].active && g_Ramps.slots[i].table == table && g_Ramps.slots[i].sample == sample) slot = i;
  for (int i = 0; i < AUDIO_RAMP_SLOTS && slot < 0; i++)
    if (!g_Ramps.slots[i].active) slot = i;
  if (slot < 0) return RAMP_REFUSED;
  const int32_t buffer = Stream_Buffer(table, sample);
  if (buffer == 0) return RAMP_REFUSED;
  const int32_t current = ReadValue(kind, buffer);
  // The caller's volume target is relative, the buffer's value absolute: -200 on a base of -1000
  // becomes -1200.
  if (kind == RAMP_VOLUME) target += g_SoundTables[table].baseAttenuation;
  target = ClampTarget(kind, target);
  if (current == target) return RAMP_AT_TARGET;
  // Keeps the division below away from zero; so short a ramp reaches its target on the next normal
  // step. Written with a negation so that a NaN is caught too.
  if (!(duration > 0.0f)) duration = 1e-6f;
  // The rate is in units per second: from -2500 to -500 over 2 s gives 1000.
  g_Ramps.slots[slot] = RampSlot{1,      kind,    duration, 0.0, table, sample, current, target,
                                 static_cast<float>((target - current) / static_cast<double>(duration)), endFlags};
  return slot;
}

void Audio_EndRamp(int slot) {
  if (slot < 0 || slot >= AUDIO_RAMP_SLOTS) return;
  RampSlot& r = g_Ramps.slots[slot];
  if (r.endFlags & (RAMP_END | RAMP_END_STOP)) {
    const int table = r.table, sample = r.sample;
    const int stop = (r.endFlags & RAMP_END_STOP) != 0;
    // Freed before the stop, because AudioEngine_Stop calls Audio_CancelRamp for the same sample
    // and must no longer find this slot. The table and sample are copied first since freeing
    // overwrites them.
    r = kFreeRamp;
    r.kind = -1;
    r.endFlags = RAMP_END;
    if (stop) AudioEngine_Stop(table, sample);
    return;
  }
  // The way back swaps start and target and negates the rate: 0 to -1000 at -500 becomes -1000 to
  // 0 at +500. The flags change to a plain end, so the ramp turns only once.
  if (r.endFlags & (RAMP_REVERSE_STOP | RAMP_REVERSE_END)) {
    const int32_t start = r.startValue;
    r.startValue = r.targetValue;
    r.targetValue = start;
    r.elapsed = 0.0;
    r.rate = -r.rate;
    r.endFlags = (r.endFlags & RAMP_REVERSE_STOP) ? RAMP_END_STOP : RAMP_END;
  }
}

void UpdateRamping() {
  if (!Audio_Enabled()) return;
  const float step = g_Clock.frameStep;
  for (int i = 0; i < AUDIO_RAMP_SLOTS; i++) {
    RampSlot& r = g_Ramps.slots[i];
    if (!r.active) continue;
    const int32_t buffer = RampBuffer(r);
    if (buffer == 0 || !Stream_IsPlaying(r.table, r.sample)) {
      Debug_Print("Found a stopped sound in UpdateRamping %i, %i\n", r.table, r.sample);
      Audio_EndRamp(i);
      return;
    }
    r.elapsed += step;
    // Running out of time sets the exact target, which makes up for the fractions dropped in the
    // steps below.
    if (r.elapsed > r.duration) {
      SetValue(r, r.targetValue);
      Audio_EndRamp(i);
      continue;
    }
    // Builds on the value the buffer has now, not on startValue. The change is cut to a whole
    // number: 1000 per second over 1/64 s is 15.625 and moves the value by 15.
    const int32_t next = ReadValue(r.kind, buffer) + static_cast<int32_t>(std::trunc(step * r.rate));
    if ((r.rate > 0 && next > r.targetValue) || (r.rate < 0 && next < r.targetValue)) {
      SetValue(r, r.targetValue);
      Audio_EndRamp(i);
    } else {
      SetValue(r, next);
    }
  }
}

void Audio_UpdateDelays() {
  if (!Audio_Enabled()) return;
  for (DelaySlot& d : g_Delays.slots) {
    if (!d.active) continue;
    d.delay -= g_Clock.frameStep;
    if (d.delay > 0.0f) continue;
    // Copied because freeing the slot overwrites them. The slot keeps no flags or point, and the
    // start passes a delay of 0, as any other value would arm a slot again.
    const int table = d.table, sample = d.sample;
    d = kFreeDelay;
    if (IsAnnouncerTable(table))
      Announcer_QueueSample(table, sample, 1.0f, 0.0f);
    else
      AudioEngine_Play(table, sample, 0, nullptr, 0.0f);
  }
}

void AudioEngine_Update() {
  if (!Audio_Enabled()) return;
  Audio_ServiceStreams();
  GameSound_Update();
  Audio_UpdateDelays();
  UpdateRamping();
}
