// The sound system's timing: delay slots start a sample some seconds later;
// chains make one stream sample start the moment another ends (how the
// announcer strings a call of several samples); ramps slide a playing
// stream sample's volume or pan toward a target over a time, optionally
// gliding back and stopping it. The per-step audio update drives them with
// the stream service. Times are seconds of game time, counted down by the
// game clock's frame step.
#pragma once
#include <cstdint>

enum {
  AUDIO_DELAY_SLOTS = 10,
  AUDIO_RAMP_SLOTS = 10,
  RAMP_VOLUME = 0,
  RAMP_PAN = 1,
  RAMP_END = 1,
  RAMP_REVERSE_END = 2,
  RAMP_END_STOP = 4,
  RAMP_REVERSE_STOP = 8,
  // Audio_StartRamp's answers besides a slot number 0..9.
  RAMP_REFUSED = -1,
  RAMP_AT_TARGET = -2,
};

struct DelaySlot {
  uint32_t active;
  float delay;
  int32_t table, sample;
};

struct RampSlot {
  uint32_t active;
  int32_t kind;
  double duration, elapsed;
  int32_t table, sample;
  int32_t startValue, targetValue;
  float rate;
  uint32_t endFlags;
};

struct DelayController {
  DelaySlot slots[AUDIO_DELAY_SLOTS];
};
struct RampController {
  RampSlot slots[AUDIO_RAMP_SLOTS];
};

extern DelayController g_Delays;
extern RampController g_Ramps;

// Frees every delay and ramp slot.
void Audio_ResetControllers();
// Arms the first free delay slot: 1, or 0 (dropped) when all are busy.
int Audio_ArmDelay(int table, int sample, float delay);
// Clears the first delay slot of the sample.
void Audio_CancelDelay(int table, int sample);
// Ends the ramp of the sample at once (end flags 1).
void Audio_CancelRamp(int table, int sample);

void Audio_SetChain(int table, int sample, int nextTable, int nextSample);
// The chain, or -1/-1.
void Audio_GetChain(int table, int sample, int* nextTable, int* nextSample);
void Audio_ClearChain(int table, int sample);

// Starts a ramp toward target (a volume target is relative to the table's
// base) over duration seconds: the slot 0..9; RAMP_AT_TARGET when the sample
// is already at the target (nothing starts); RAMP_REFUSED when it cannot.
int Audio_StartRamp(int table, int sample, int kind, int32_t target, float duration, uint32_t endFlags);
void UpdateRamping();
void Audio_EndRamp(int slot);
void Audio_UpdateDelays();
// The per-step audio work: one stream refill, the crowd, delays, ramps.
void AudioEngine_Update();
