#include "core/timer.h"

#include <cstdint>

#include <cstring>

#include "platform/clock.h"
#include "platform/debug.h"

TimerSlot g_Timers[TIMER_SLOT_COUNT];

namespace {

// The clock reading of the last update (or of Timer_InitAll).
uint32_t g_Reference = 0;

// Bumped whenever a slot is freed or given to a new timer, so that the update
// can tell, after a callback returns, whether the slot still holds the timer
// that expired.
uint32_t g_Generation[TIMER_SLOT_COUNT];

// Set while Timer_UpdateAll runs its loop.
bool g_Updating = false;

const uint32_t kBounceUp = TIMER_BOUNCE | TIMER_COUNTUP;

// Readings stop at the ends of the 32-bit range instead of wrapping, so a
// timer left expired for weeks never jumps back to the other side of its limit.
int32_t ClampMs(int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

int64_t Magnitude(int32_t v) { return v < 0 ? -static_cast<int64_t>(v) : static_cast<int64_t>(v); }

bool IsBounce(const TimerSlot& s) { return (s.flags & kBounceUp) == kBounceUp; }

void FreeSlot(int i) {
  TimerSlot& s = g_Timers[i];
  std::memset(s.name, 0, sizeof s.name);
  s.reload = 0;
  s.limit = INT32_MAX;
  s.value = 0;
  s.flags = TIMER_BOUNCE;
  s.mode = TIMER_DOWN;
  s.callback = nullptr;
  ++g_Generation[i];
}

void FreeAll() {
  for (int i = 0; i < TIMER_SLOT_COUNT; ++i) FreeSlot(i);
}

bool NameIsValid(const char* name) {
  return name != nullptr && name[0] != '\0' && strnlen(name, sizeof(TimerSlot::name)) < sizeof(TimerSlot::name);
}

// The index of the in-use slot with this (valid) name, or -1.
int FindName(const char* name) {
  for (int i = 0; i < TIMER_SLOT_COUNT; ++i) {
    const TimerSlot& s = g_Timers[i];
    if (s.name[0] != '\0' && std::strncmp(s.name, name, sizeof s.name) == 0) return i;
  }
  return -1;
}

// Checks the name and finds its timer: the slot, or null with *rc set.
TimerSlot* Lookup(const char* name, CAPI_RESULT* rc) {
  if (!NameIsValid(name)) {
    *rc = CAPI_RESULT_TIMER_BADNAME;
    return nullptr;
  }
  int i = FindName(name);
  if (i < 0) {
    *rc = CAPI_RESULT_TIMER_UNKNOWN;
    return nullptr;
  }
  *rc = CAPI_RESULT_OK;
  return &g_Timers[i];
}

// Whether an expired timer's value has reached its end. Counting down, a
// bounce timer turns at 0 (its limit is the top end); any other at its limit.
bool HasExpired(const TimerSlot& s, bool up) {
  if (up) return s.value >= s.limit;
  return s.value <= (IsBounce(s) ? 0 : s.limit);
}

// The restart after expiry of a TIMER_REPEAT timer, in the direction it expired.
void Repeat(TimerSlot& s, bool up) {
  uint32_t paused = s.mode & TIMER_PAUSED;  // a callback may have paused it
  if (up) {
    if (IsBounce(s)) {
      s.mode = TIMER_DOWN | paused;
      s.value = ClampMs(2 * static_cast<int64_t>(s.limit) - s.value);
    } else {
      s.value = ClampMs(Magnitude(s.value) + s.reload);
    }
  } else {
    if (IsBounce(s)) {
      s.mode = TIMER_UP | paused;
      s.value = ClampMs(Magnitude(s.value) + s.reload);
    } else {
      s.value = ClampMs(static_cast<int64_t>(s.reload) - Magnitude(s.value));
    }
  }
}

void UpdateSlot(int i, uint32_t elapsed) {
  TimerSlot& s = g_Timers[i];
  if (s.name[0] == '\0' || (s.mode & TIMER_PAUSED) != 0) return;
  bool up = s.mode == TIMER_UP;
  s.value = ClampMs(up ? static_cast<int64_t>(s.value) + elapsed : static_cast<int64_t>(s.value) - elapsed);
  if ((s.flags & TIMER_NOTIFY) == 0 || !HasExpired(s, up)) return;

  uint32_t generation = g_Generation[i];
  if (s.callback != nullptr) s.callback(&s, s.value, s.mode);
  // The callback may have deleted the timer or put a new one in its slot.
  if (s.name[0] == '\0' || g_Generation[i] != generation) return;
  if ((s.flags & TIMER_REPEAT) != 0) Repeat(s, up);
}

}  // namespace

int32_t Timer_MsToNextExpiry() {
  // The time not yet moved on since the last update counts as passed.
  const int64_t pending = static_cast<uint32_t>(Clock_GetMs() - g_Reference);
  int64_t next = -1;
  for (const TimerSlot& s : g_Timers) {
    if (s.name[0] == '\0' || (s.mode & TIMER_PAUSED) != 0 || (s.flags & TIMER_NOTIFY) == 0) continue;
    const bool up = s.mode == TIMER_UP;
    const int64_t target = up ? s.limit : (IsBounce(s) ? 0 : s.limit);
    int64_t left = (up ? target - s.value : s.value - target) - pending;
    if (left < 0) left = 0;
    if (next < 0 || left < next) next = left;
  }
  return next > INT32_MAX ? INT32_MAX : static_cast<int32_t>(next);
}

void Timer_InitAll() {
  FreeAll();
  g_Reference = Clock_GetMs();
}

void Timer_ClearAll() {
  FreeAll();
  g_Reference = 0;
}

CAPI_RESULT Timer_Create(uint32_t flags, int32_t initial, TimerCallback cb, const char* name) {
  if (!NameIsValid(name)) return CAPI_RESULT_TIMER_BADNAME;
  if (FindName(name) >= 0) return CAPI_RESULT_TIMER_TWICE;
  int i = 0;
  while (i < TIMER_SLOT_COUNT && g_Timers[i].name[0] != '\0') ++i;
  if (i == TIMER_SLOT_COUNT) return CAPI_RESULT_TIMER_GENERIC;

  TimerSlot& s = g_Timers[i];
  std::memset(s.name, 0, sizeof s.name);
  std::memcpy(s.name, name, std::strlen(name));
  s.flags = flags;
  s.callback = cb;
  if ((flags & TIMER_COUNTUP) != 0) {
    s.limit = initial;
    s.value = 0;
    s.reload = 0;
    s.mode = TIMER_UP;
  } else {
    s.reload = initial;
    s.value = initial;
    s.limit = 0;
    s.mode = TIMER_DOWN;
  }
  ++g_Generation[i];
  return CAPI_RESULT_OK;
}

CAPI_RESULT Timer_Delete(const char* name) {
  CAPI_RESULT rc;
  TimerSlot* s = Lookup(name, &rc);
  if (s == nullptr) return rc;
  // Only the name goes; the rest stays until the slot is reused.
  s->name[0] = '\0';
  ++g_Generation[s - g_Timers];
  return CAPI_RESULT_OK;
}

CAPI_RESULT Timer_GetMs(const char* name, int32_t* out) {
  CAPI_RESULT rc;
  TimerSlot* s = Lookup(name, &rc);
  if (s != nullptr && out != nullptr) *out = s->value;
  return rc;
}

CAPI_RESULT Timer_GetSeconds(const char* name, float* out) {
  CAPI_RESULT rc;
  TimerSlot* s = Lookup(name, &rc);
  if (s != nullptr && out != nullptr) *out = static_cast<float>(static_cast<double>(s->value) * 0.001);
  return rc;
}

CAPI_RESULT Timer_SetMs(const char* name, int32_t ms) {
  CAPI_RESULT rc;
  TimerSlot* s = Lookup(name, &rc);
  if (s != nullptr) s->value = ms;
  return rc;
}

CAPI_RESULT Timer_Reset(const char* name) {
  CAPI_RESULT rc;
  TimerSlot* s = Lookup(name, &rc);
  if (s == nullptr) return rc;
  if (IsBounce(*s)) {
    s->value = 0;
    s->mode = TIMER_UP;
  } else {
    s->value = s->reload;
  }
  return CAPI_RESULT_OK;
}

CAPI_RESULT Timer_Pause(const char* name) {
  CAPI_RESULT rc;
  TimerSlot* s = Lookup(name, &rc);
  if (s != nullptr) s->mode |= TIMER_PAUSED;
  return rc;
}

CAPI_RESULT Timer_Resume(const char* name) {
  CAPI_RESULT rc;
  TimerSlot* s = Lookup(name, &rc);
  if (s != nullptr) s->mode &= ~static_cast<uint32_t>(TIMER_PAUSED);
  return rc;
}

CAPI_RESULT Timer_SyncToNow(const char* name) {
  CAPI_RESULT rc;
  TimerSlot* s = Lookup(name, &rc);
  if (s != nullptr) Timer_SyncSlotToNow(static_cast<int>(s - g_Timers));
  return rc;
}

void Timer_SyncSlotToNow(int index) {
  if (index < 0 || index >= TIMER_SLOT_COUNT) {
    Debug_Print("Timer_SyncSlotToNow: no slot %d\n", index);
    return;
  }
  TimerSlot& s = g_Timers[index];
  if (s.name[0] == '\0' || (s.mode & TIMER_PAUSED) != 0) return;
  uint32_t elapsed = Clock_GetMs() - g_Reference;
  if (s.mode == TIMER_UP) {
    int64_t v = static_cast<int64_t>(s.value) - elapsed;
    s.value = v < 0 ? 0 : ClampMs(v);
  } else {
    s.value = ClampMs(static_cast<int64_t>(s.value) + elapsed);
  }
}

void Timer_UpdateAll() {
  // An update from inside a callback would fire the still-expired timer again
  // and again; the outer update's loop is the only one that runs. The time
  // stays on the clock for the next update.
  if (g_Updating) {
    Debug_Print("Timer_UpdateAll: called from a timer callback, ignored\n");
    return;
  }
  uint32_t now = Clock_GetMs();
  uint32_t elapsed = now - g_Reference;
  g_Reference = now;
  g_Updating = true;
  for (int i = 0; i < TIMER_SLOT_COUNT; ++i) UpdateSlot(i, elapsed);
  g_Updating = false;
}
