#include "core/timer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/debug.h"

namespace {

struct Call {
  int slot;
  int32_t value;
  uint32_t mode;
};

std::vector<Call> g_calls;
// What the recording callback does after noting the call (may be null).
void (*g_action)(TimerSlot* slot) = nullptr;

void Record(TimerSlot* slot, int32_t value, uint32_t mode) {
  g_calls.push_back({static_cast<int>(slot - g_Timers), value, mode});
  if (g_action != nullptr) g_action(slot);
}

int32_t Ms(const char* name) {
  int32_t v = -12345;
  EXPECT_EQ(Timer_GetMs(name, &v), CAPI_RESULT_OK) << name;
  return v;
}

void Advance(uint32_t ms) {
  Clock_AdvanceMs(ms);
  Timer_UpdateAll();
}

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_UseManual(1000);
    Timer_InitAll();
    g_calls.clear();
    g_action = nullptr;
  }
  void TearDown() override {
    Timer_ClearAll();
    Clock_UseReal();
    g_action = nullptr;
  }
};

TEST_F(TimerTest, FreeSlotsAfterInit) {
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 33, Record, "X"), CAPI_RESULT_OK);
  Timer_InitAll();
  for (const TimerSlot& s : g_Timers) {
    EXPECT_EQ(s.name[0], '\0');
    EXPECT_EQ(s.reload, 0);
    EXPECT_EQ(s.limit, INT32_MAX);
    EXPECT_EQ(s.value, 0);
    EXPECT_EQ(s.flags, TIMER_BOUNCE);
    EXPECT_EQ(s.mode, TIMER_DOWN);
    EXPECT_EQ(s.callback, nullptr);
  }
  EXPECT_EQ(Timer_GetMs("X", nullptr), CAPI_RESULT_TIMER_UNKNOWN);
}

TEST_F(TimerTest, NameRules) {
  struct Case {
    const char* name;
    CAPI_RESULT expected;
  } cases[] = {
      {"SEVEN77", CAPI_RESULT_OK},
      {"EIGHT888", CAPI_RESULT_TIMER_BADNAME},
      {"", CAPI_RESULT_TIMER_BADNAME},
      {nullptr, CAPI_RESULT_TIMER_BADNAME},
      {"a much longer name than any slot holds", CAPI_RESULT_TIMER_BADNAME},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Timer_Create(TIMER_COUNTUP, 0, nullptr, c.name), c.expected) << (c.name ? c.name : "(null)");
  }
  EXPECT_STREQ(g_Timers[0].name, "SEVEN77");
  EXPECT_EQ(g_Timers[1].name[0], '\0');  // nothing else was created

  // Every name-taking operation checks the name the same way, and tells a
  // valid unknown name (case matters) from a bad one.
  int32_t ms;
  float sec;
  for (const char* bad : {"EIGHT888", "", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(Timer_Delete(bad), CAPI_RESULT_TIMER_BADNAME);
    EXPECT_EQ(Timer_GetMs(bad, &ms), CAPI_RESULT_TIMER_BADNAME);
    EXPECT_EQ(Timer_GetSeconds(bad, &sec), CAPI_RESULT_TIMER_BADNAME);
    EXPECT_EQ(Timer_SetMs(bad, 1), CAPI_RESULT_TIMER_BADNAME);
    EXPECT_EQ(Timer_Reset(bad), CAPI_RESULT_TIMER_BADNAME);
    EXPECT_EQ(Timer_Pause(bad), CAPI_RESULT_TIMER_BADNAME);
    EXPECT_EQ(Timer_Resume(bad), CAPI_RESULT_TIMER_BADNAME);
    EXPECT_EQ(Timer_SyncToNow(bad), CAPI_RESULT_TIMER_BADNAME);
  }
  const char* unknown = "seven77";
  EXPECT_EQ(Timer_Delete(unknown), CAPI_RESULT_TIMER_UNKNOWN);
  EXPECT_EQ(Timer_GetMs(unknown, &ms), CAPI_RESULT_TIMER_UNKNOWN);
  EXPECT_EQ(Timer_GetSeconds(unknown, &sec), CAPI_RESULT_TIMER_UNKNOWN);
  EXPECT_EQ(Timer_SetMs(unknown, 1), CAPI_RESULT_TIMER_UNKNOWN);
  EXPECT_EQ(Timer_Reset(unknown), CAPI_RESULT_TIMER_UNKNOWN);
  EXPECT_EQ(Timer_Pause(unknown), CAPI_RESULT_TIMER_UNKNOWN);
  EXPECT_EQ(Timer_Resume(unknown), CAPI_RESULT_TIMER_UNKNOWN);
  EXPECT_EQ(Timer_SyncToNow(unknown), CAPI_RESULT_TIMER_UNKNOWN);
  EXPECT_EQ(Ms("SEVEN77"), 0);  // untouched by all of the above
  EXPECT_EQ(g_Timers[0].mode, TIMER_UP);
}

TEST_F(TimerTest, FullTableAndSlotReuse) {
  for (int i = 0; i < TIMER_SLOT_COUNT; ++i) {
    std::string name = "T" + std::to_string(i);
    ASSERT_EQ(Timer_Create(0, 100 + i, nullptr, name.c_str()), CAPI_RESULT_OK);
  }
  // An existing name is reported as such even though no slot is free.
  EXPECT_EQ(Timer_Create(TIMER_COUNTUP, 5, nullptr, "T9"), CAPI_RESULT_TIMER_TWICE);
  EXPECT_EQ(Timer_Create(TIMER_COUNTUP, 5, nullptr, "NEW"), CAPI_RESULT_TIMER_GENERIC);
  EXPECT_EQ(Ms("T9"), 109);  // the failed creation changed nothing

  // A freed slot is the first free one and is reused whole.
  ASSERT_EQ(Timer_Delete("T3"), CAPI_RESULT_OK);
  EXPECT_EQ(Timer_GetMs("T3", nullptr), CAPI_RESULT_TIMER_UNKNOWN);
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP, 77, Record, "NEW"), CAPI_RESULT_OK);
  const TimerSlot& s = g_Timers[3];
  EXPECT_STREQ(s.name, "NEW");
  EXPECT_EQ(s.limit, 77);
  EXPECT_EQ(s.value, 0);
  EXPECT_EQ(s.reload, 0);
  EXPECT_EQ(s.mode, TIMER_UP);
  EXPECT_EQ(s.flags, TIMER_COUNTUP);
  EXPECT_EQ(s.callback, Record);
  // Deleting only takes the name: nothing old is left in the name bytes.
  EXPECT_EQ(std::memcmp(s.name, "NEW\0\0\0\0\0", 8), 0);
}

TEST_F(TimerTest, CreateCountDownFields) {
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY | TIMER_REPEAT, 33, Record, "LOGIC"), CAPI_RESULT_OK);
  const TimerSlot& s = g_Timers[0];
  EXPECT_EQ(s.reload, 33);
  EXPECT_EQ(s.value, 33);
  EXPECT_EQ(s.limit, 0);
  EXPECT_EQ(s.mode, TIMER_DOWN);
  EXPECT_EQ(s.flags, TIMER_NOTIFY | TIMER_REPEAT);
}

TEST_F(TimerTest, CountDownExpiresAtEveryUpdateUntilReset) {
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 33, Record, "LOGIC"), CAPI_RESULT_OK);
  Advance(32);
  EXPECT_EQ(Ms("LOGIC"), 1);
  EXPECT_TRUE(g_calls.empty());
  Advance(1);  // reaches 0 exactly: expired
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].slot, 0);
  EXPECT_EQ(g_calls[0].value, 0);
  EXPECT_EQ(g_calls[0].mode, TIMER_DOWN);
  Advance(5);
  Advance(0);  // even an update without elapsed time fires it again
  ASSERT_EQ(g_calls.size(), 3u);
  EXPECT_EQ(g_calls[1].value, -5);
  EXPECT_EQ(g_calls[2].value, -5);
  EXPECT_EQ(Ms("LOGIC"), -5);

  ASSERT_EQ(Timer_Reset("LOGIC"), CAPI_RESULT_OK);
  EXPECT_EQ(Ms("LOGIC"), 33);
  Advance(10);
  EXPECT_EQ(g_calls.size(), 3u);
  EXPECT_EQ(Ms("LOGIC"), 23);
}

TEST_F(TimerTest, RepeatingCountDownKeepsOvershoot) {
  struct Case {
    uint32_t elapsed;
    int32_t seen;   // value passed to the callback
    int32_t after;  // value after the update
  } cases[] = {
      {37, -4, 29},    // the 33 ms timer that reached -4 continues from 29
      {33, 0, 33},     // exactly at 0
      {100, -67, -34}, // more than a period: restarts once, still expired
  };
  for (const Case& c : cases) {
    SetUp();
    ASSERT_EQ(Timer_Create(TIMER_NOTIFY | TIMER_REPEAT, 33, Record, "R"), CAPI_RESULT_OK);
    Advance(c.elapsed);
    ASSERT_EQ(g_calls.size(), 1u) << c.elapsed;
    EXPECT_EQ(g_calls[0].value, c.seen) << c.elapsed;
    EXPECT_EQ(Ms("R"), c.after) << c.elapsed;
  }
  Advance(0);  // the -34 timer is still at or below 0 and fires again
  EXPECT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(Ms("R"), -1);
}

TEST_F(TimerTest, CountUpWithoutNotifyNeverFires) {
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP, 100, Record, "SYSTIME"), CAPI_RESULT_OK);
  Advance(60);
  Advance(190);
  EXPECT_EQ(Ms("SYSTIME"), 250);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(TimerTest, CountUpWithNotifyFiresAtLimit) {
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP | TIMER_NOTIFY, 100, Record, "UP"), CAPI_RESULT_OK);
  Advance(99);
  EXPECT_TRUE(g_calls.empty());
  Advance(1);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].value, 100);
  EXPECT_EQ(g_calls[0].mode, TIMER_UP);
  Advance(20);
  EXPECT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(Ms("UP"), 120);
}

TEST_F(TimerTest, PausedTimerStandsStill) {
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 33, Record, "A"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP, 0, nullptr, "B"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Pause("A"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Pause("B"), CAPI_RESULT_OK);
  EXPECT_EQ(g_Timers[0].mode, TIMER_DOWN | TIMER_PAUSED);
  Advance(500);
  EXPECT_EQ(Ms("A"), 33);
  EXPECT_EQ(Ms("B"), 0);
  EXPECT_TRUE(g_calls.empty());
  ASSERT_EQ(Timer_Resume("A"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Resume("B"), CAPI_RESULT_OK);
  EXPECT_EQ(g_Timers[0].mode, TIMER_DOWN);
  Advance(10);  // only the time of the next update counts
  EXPECT_EQ(Ms("A"), 23);
  EXPECT_EQ(Ms("B"), 10);

  // An expired timer that is paused is not called back.
  Advance(30);
  ASSERT_EQ(g_calls.size(), 1u);
  Timer_Pause("A");
  Advance(30);
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(TimerTest, SyncToNow) {
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP, 0, nullptr, "UP0"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP, 0, nullptr, "UP100"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 33, Record, "DOWN"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 33, Record, "PAUSED"), CAPI_RESULT_OK);
  Timer_SetMs("UP100", 100);
  Timer_Pause("PAUSED");
  Clock_AdvanceMs(20);  // no update yet
  for (const char* name : {"UP0", "UP100", "DOWN", "PAUSED"}) EXPECT_EQ(Timer_SyncToNow(name), CAPI_RESULT_OK);
  EXPECT_EQ(Ms("UP0"), 0);  // never below 0
  EXPECT_EQ(Ms("UP100"), 80);
  EXPECT_EQ(Ms("DOWN"), 53);
  EXPECT_EQ(Ms("PAUSED"), 33);
  // The reference time is left alone: the next update takes back what the
  // sync gave, so the synchronised timers count from the moment of the sync.
  Timer_UpdateAll();
  EXPECT_EQ(Ms("UP100"), 100);
  EXPECT_EQ(Ms("DOWN"), 33);
  EXPECT_TRUE(g_calls.empty());

  // A slot index outside the table, or a free slot, changes nothing.
  Clock_AdvanceMs(5);
  Timer_SyncSlotToNow(-1);
  Timer_SyncSlotToNow(TIMER_SLOT_COUNT);
  Timer_SyncSlotToNow(9);
  EXPECT_EQ(g_Timers[9].value, 0);
}

TEST_F(TimerTest, ResetRules) {
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP, 50, nullptr, "UP"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(0, 40, nullptr, "DOWN"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP | TIMER_BOUNCE, 50, nullptr, "BOUNCE"), CAPI_RESULT_OK);
  Advance(15);
  for (const char* name : {"UP", "DOWN", "BOUNCE"}) Timer_Pause(name);
  g_Timers[2].mode = TIMER_DOWN | TIMER_PAUSED;  // a bounce timer on its way down

  for (const char* name : {"UP", "DOWN", "BOUNCE"}) EXPECT_EQ(Timer_Reset(name), CAPI_RESULT_OK);
  EXPECT_EQ(Ms("UP"), 0);
  EXPECT_EQ(g_Timers[0].mode, TIMER_UP | TIMER_PAUSED);  // mode kept
  EXPECT_EQ(Ms("DOWN"), 40);
  EXPECT_EQ(g_Timers[1].mode, TIMER_DOWN | TIMER_PAUSED);
  EXPECT_EQ(Ms("BOUNCE"), 0);
  EXPECT_EQ(g_Timers[2].mode, TIMER_UP);  // rising again and no longer paused
}

TEST_F(TimerTest, SecondsAndSetMs) {
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP, 9, nullptr, "SYSTIME"), CAPI_RESULT_OK);
  struct Case {
    int32_t ms;
    float seconds;
  } cases[] = {{1500, 1.5f}, {0, 0.0f}, {-250, -0.25f}, {123456789, 123456.789f}};
  for (const Case& c : cases) {
    ASSERT_EQ(Timer_SetMs("SYSTIME", c.ms), CAPI_RESULT_OK);
    float sec = -1.0f;
    ASSERT_EQ(Timer_GetSeconds("SYSTIME", &sec), CAPI_RESULT_OK);
    EXPECT_EQ(sec, c.seconds) << c.ms;
  }
  // Storing a value touches nothing else.
  const TimerSlot& s = g_Timers[0];
  EXPECT_EQ(s.limit, 9);
  EXPECT_EQ(s.reload, 0);
  EXPECT_EQ(s.mode, TIMER_UP);
  // A null out pointer is skipped, the lookup still answers.
  EXPECT_EQ(Timer_GetSeconds("SYSTIME", nullptr), CAPI_RESULT_OK);
  EXPECT_EQ(Timer_GetMs("SYSTIME", nullptr), CAPI_RESULT_OK);
}

TEST_F(TimerTest, ClockWrapIsHarmless) {
  Clock_UseManual(0xFFFFFFF0u);
  Timer_InitAll();
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 33, Record, "DOWN"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP, 0, nullptr, "UP"), CAPI_RESULT_OK);
  Advance(0x20);  // the clock now reads 0x10
  EXPECT_EQ(Clock_GetMs(), 0x10u);
  EXPECT_EQ(Ms("DOWN"), 1);
  EXPECT_EQ(Ms("UP"), 32);
  Clock_AdvanceMs(10);
  Timer_SyncToNow("UP");
  EXPECT_EQ(Ms("UP"), 22);
}

// --- callbacks that change the table while the update runs ---

void DeleteSelf(TimerSlot* slot) { Timer_Delete(slot->name); }

TEST_F(TimerTest, CallbackDeletingItsTimerLetsTheLoopGoOn) {
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY | TIMER_REPEAT, 10, Record, "SELF"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 10, Record, "NEXT"), CAPI_RESULT_OK);
  g_action = DeleteSelf;
  Advance(15);
  // Both fired in slot order; the deleted one got no restart.
  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(g_calls[0].slot, 0);
  EXPECT_EQ(g_calls[1].slot, 1);
  EXPECT_EQ(g_Timers[0].name[0], '\0');
  EXPECT_EQ(g_Timers[1].name[0], '\0');
  EXPECT_EQ(g_Timers[0].value, -5);  // the restart was not applied to the freed slot
}

void ReplaceSelf(TimerSlot* slot) {
  if (std::strcmp(slot->name, "OLD") != 0) return;
  Timer_Delete("OLD");
  Timer_Create(TIMER_REPEAT, 500, nullptr, "NEWER");  // lands in the slot just freed
}

TEST_F(TimerTest, CallbackReplacingItsTimerKeepsTheNewOneIntact) {
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY | TIMER_REPEAT, 10, Record, "OLD"), CAPI_RESULT_OK);
  g_action = ReplaceSelf;
  Advance(14);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_STREQ(g_Timers[0].name, "NEWER");
  // The old timer's restart (reload - |value|) must not land on the new one.
  EXPECT_EQ(Ms("NEWER"), 500);
  EXPECT_EQ(g_Timers[0].mode, TIMER_DOWN);
}

void DeleteLater(TimerSlot*) { Timer_Delete("LATER"); }

TEST_F(TimerTest, CallbackDeletingALaterTimer) {
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 10, Record, "FIRST"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 10, Record, "LATER"), CAPI_RESULT_OK);
  g_action = DeleteLater;
  Advance(10);
  ASSERT_EQ(g_calls.size(), 1u);  // the deleted later timer is skipped
  EXPECT_EQ(g_calls[0].slot, 0);
}

void LogicStep(TimerSlot*) {
  Timer_Reset("LOGIC");
  Timer_Pause("LOGIC");
  Timer_UpdateAll();  // nested: must not fire the timer again
  Timer_Resume("LOGIC");
}

TEST_F(TimerTest, CallbackResettingItselfAndUpdatingAgain) {
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 33, Record, "LOGIC"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP, 0, nullptr, "SYSTIME"), CAPI_RESULT_OK);
  g_action = LogicStep;
  Advance(40);
  EXPECT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(Ms("LOGIC"), 33);  // the overshoot is dropped
  EXPECT_EQ(g_Timers[0].mode, TIMER_DOWN);
  EXPECT_EQ(Ms("SYSTIME"), 40);  // counted once, not again by the nested update
  Advance(33);
  EXPECT_EQ(g_calls.size(), 2u);
}

void UpdateAgain(TimerSlot*) { Timer_UpdateAll(); }

TEST_F(TimerTest, NestedUpdateOfAnExpiredTimerDoesNotRecurse) {
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 1, Record, "LOOP"), CAPI_RESULT_OK);
  g_action = UpdateAgain;
  Advance(5);
  EXPECT_EQ(g_calls.size(), 1u);
  Advance(5);
  EXPECT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(Ms("LOOP"), -9);
}

void ClearEverything(TimerSlot*) { Timer_InitAll(); }

TEST_F(TimerTest, CallbackClearingTheTable) {
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY | TIMER_REPEAT, 1, Record, "A"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 1, Record, "B"), CAPI_RESULT_OK);
  g_action = ClearEverything;
  Advance(5);
  EXPECT_EQ(g_calls.size(), 1u);
  for (const TimerSlot& s : g_Timers) EXPECT_EQ(s.name[0], '\0');
  EXPECT_EQ(g_Timers[0].value, 0);
}

// --- the ends of the 32-bit range ---

TEST_F(TimerTest, ValuesStopAtTheEndsOfTheRange) {
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 33, Record, "DOWN"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP, 0, nullptr, "UP"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY | TIMER_REPEAT, 33, Record, "REP"), CAPI_RESULT_OK);
  Timer_SetMs("DOWN", INT32_MIN + 5);
  Timer_SetMs("UP", INT32_MAX - 5);
  Timer_SetMs("REP", INT32_MIN + 5);
  Advance(10);
  EXPECT_EQ(Ms("DOWN"), INT32_MIN);  // still expired, not wrapped to the top
  EXPECT_EQ(Ms("UP"), INT32_MAX);
  // The restart of a repeating timer at the bottom: 33 - 2^31.
  EXPECT_EQ(Ms("REP"), static_cast<int32_t>(33 - 2147483648LL));
  EXPECT_EQ(g_calls.size(), 2u);

  Clock_AdvanceMs(0xFFFFFFFFu);  // the largest step the clock can make
  Timer_SyncToNow("UP");
  EXPECT_EQ(Ms("UP"), 0);
  Timer_SetMs("DOWN", INT32_MAX - 1);
  Timer_SyncToNow("DOWN");
  EXPECT_EQ(Ms("DOWN"), INT32_MAX);
}

// --- bounce timers: they turn at the limit and at 0 ---

TEST_F(TimerTest, BounceTimerTurnsAtBothEnds) {
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP | TIMER_BOUNCE | TIMER_NOTIFY | TIMER_REPEAT, 100, Record, "BNC"),
            CAPI_RESULT_OK);
  Advance(120);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].mode, TIMER_UP);
  EXPECT_EQ(Ms("BNC"), 80);
  EXPECT_EQ(g_Timers[0].mode, TIMER_DOWN);
  Advance(50);  // falling, 30: no turn yet
  EXPECT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(Ms("BNC"), 30);
  Advance(50);  // -20: turns up again
  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(g_calls[1].mode, TIMER_DOWN);
  EXPECT_EQ(Ms("BNC"), 20);
  EXPECT_EQ(g_Timers[0].mode, TIMER_UP);
}

}  // namespace

namespace {

// How long an idle main loop may sleep: until the first running notifying
// timer is due, counting the time not yet moved on; paused, silent and
// counting-up-without-notice timers do not wake it.
TEST_F(TimerTest, TheNextExpiryIsTheFirstRunningNotifyingTimersDueTime) {
  EXPECT_EQ(Timer_MsToNextExpiry(), -1);
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 500, nullptr, "LATE"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY | TIMER_COUNTUP, 120, nullptr, "UPWARD"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_NOTIFY, 10, nullptr, "PAUSED"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Create(TIMER_COUNTUP, 0, nullptr, "CLOCK"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Pause("PAUSED"), CAPI_RESULT_OK);
  EXPECT_EQ(Timer_MsToNextExpiry(), 120);
  Clock_AdvanceMs(20);  // not yet moved on by an update
  EXPECT_EQ(Timer_MsToNextExpiry(), 100);
  Advance(30);
  EXPECT_EQ(Timer_MsToNextExpiry(), 70);
  Clock_AdvanceMs(500);
  EXPECT_EQ(Timer_MsToNextExpiry(), 0);  // overdue
  ASSERT_EQ(Timer_Delete("UPWARD"), CAPI_RESULT_OK);
  ASSERT_EQ(Timer_Delete("LATE"), CAPI_RESULT_OK);
  EXPECT_EQ(Timer_MsToNextExpiry(), -1);
}

}  // namespace
