// Named millisecond timers: ten slots, each counting up or down from the
// millisecond clock (platform/clock.h), pausable, optionally calling a
// function when it expires. Nothing runs by itself: the main loop calls
// Timer_UpdateAll, which moves every running timer on by the time since its
// previous call and fires the callbacks of the timers that expired.
//
// Every operation that takes a name checks it first: null, empty or longer
// than 7 characters gives CAPI_RESULT_TIMER_BADNAME (3). Names match exactly
// (case counts), first slot in index order wins. Failures change nothing.
#pragma once
#include <cstdint>

#include "core/capi.h"

struct TimerSlot;

// Called on expiry with the slot, its value after the update (ms) and the mode
// word as it was when the timer expired. It may call any timer operation, on
// any timer including its own (delete, re-create, reset...).
typedef void (*TimerCallback)(TimerSlot* slot, int32_t value, uint32_t mode);

struct TimerSlot {
  char name[8];      // up to 7 characters and a zero; empty marks a free slot
  int32_t reload;    // count-down start and reset value; 0 for count-up timers
  int32_t limit;     // expiry value: the given value counting up, 0 counting down
  int32_t value;     // current reading; may pass the limit
  uint32_t flags;    // TIMER_ options given at creation
  uint32_t mode;     // TIMER_UP or TIMER_DOWN, plus TIMER_PAUSED
  TimerCallback callback;  // may be null
};

// Flags.
enum : uint32_t {
  TIMER_BOUNCE = 0x10,          // with TIMER_COUNTUP: turn at 0 and at the limit
  TIMER_COUNTUP = 0x20,         // count up from 0 to the value (else down to 0)
  TIMER_NOTIFY = 0x40,          // test for expiry and call back (else never expires)
  TIMER_REPEAT = 0x80000000u,   // restart after expiry, keeping the overshoot
};

// Mode word.
enum : uint32_t {
  TIMER_UP = 1,
  TIMER_DOWN = 2,
  TIMER_PAUSED = 4,
};

enum { TIMER_SLOT_COUNT = 10 };

// The table, for tests and the debug tools to look at. Change it only through
// the functions below.
extern TimerSlot g_Timers[TIMER_SLOT_COUNT];

// All slots free and the reference time set to the clock. Once at start-up.
void Timer_InitAll();
// All slots free and the reference time set to 0. At exit.
void Timer_ClearAll();

// 3 bad name; 4 the name is in use (checked before free slots are sought);
// 1 no free slot; 0 and the first free slot holds the new timer.
// With TIMER_COUNTUP it counts from 0 up to initial, else from initial down to 0.
CAPI_RESULT Timer_Create(uint32_t flags, int32_t initial, TimerCallback cb, const char* name);
// 3, 2 no such timer, or 0 and the slot is free.
CAPI_RESULT Timer_Delete(const char* name);
// 3, 2, or 0 and the value in ms in *out (a null out is skipped).
CAPI_RESULT Timer_GetMs(const char* name, int32_t* out);
// 3, 2, or 0 and the value in seconds in *out (a null out is skipped).
CAPI_RESULT Timer_GetSeconds(const char* name, float* out);
// 3, 2, or 0 after storing ms as the value (nothing else changes).
CAPI_RESULT Timer_SetMs(const char* name, int32_t ms);
// 3, 2, or 0 after the restart: a bounce count-up timer goes back to 0 rising
// and unpaused; any other timer back to its reload value, mode unchanged.
CAPI_RESULT Timer_Reset(const char* name);
CAPI_RESULT Timer_Pause(const char* name);
CAPI_RESULT Timer_Resume(const char* name);
// 3, 2, or 0 after Timer_SyncSlotToNow on the timer's slot.
CAPI_RESULT Timer_SyncToNow(const char* name);

// Takes back from a just created or reset timer the part of the next update's
// elapsed time that passed before now, so that it counts from now. A count-up
// timer never goes below 0. Free or paused slots and bad indexes are left alone.
void Timer_SyncSlotToNow(int index);

// Moves every running timer on by the ms since the previous update and calls
// back the expired ones, in slot order. An expired timer without
// TIMER_REPEAT keeps its value past the limit and expires again at every
// update until its owner resets, changes or deletes it.
void Timer_UpdateAll();
// The milliseconds until the first running notifying timer expires, by the
// clock now (0 when one is due already), or -1 when none would: how long a
// main loop with nothing else to do may sleep.
int32_t Timer_MsToNextExpiry();
