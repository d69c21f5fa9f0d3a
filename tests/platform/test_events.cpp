/*
 * Drives the process-wide event queue through its public calls and checks what comes back. Records
 * go in by Events_Inject or Events_Post and come out by Events_Poll, while Events_ReadKeys and
 * Events_Wait are checked on the side. The queue outlives a test, so the fixture clears it before
 * and after each of its tests, and the wait test, which has no fixture, clears it itself. The
 * expected records are built by the small helpers at the top.
 */
#include "platform/events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {
// Zeroes every byte, padding included, because the round-trip test compares whole records with
// memcmp and stray bytes would make equal events differ.
EventRecord Make(int kind) {
  EventRecord e;
  std::memset(&e, 0, sizeof e);
  e.kind = kind;
  return e;
}

// The name is copied without a length check, so it must fit keyName together with its terminator.
EventRecord Key(int kind, int scanCode, const char* name) {
  EventRecord e = Make(kind);
  e.scanCode = scanCode;
  std::strcpy(e.keyName, name);
  return e;
}

EventRecord Mouse(int kind, int x, int y, int button) {
  EventRecord e = Make(kind);
  e.x = x;
  e.y = y;
  e.button = button;
  return e;
}

EventRecord Text(const char* text) {
  EventRecord e = Make(EVENT_TEXT);
  std::strcpy(e.text, text);
  return e;
}

// Polls until the queue is empty. The last, failing poll must still write the record: e has no
// initial value, yet its kind is expected to be EVENT_NONE afterwards.
std::vector<EventRecord> Drain() {
  std::vector<EventRecord> out;
  EventRecord e;
  while (Events_Poll(&e)) out.push_back(e);
  EXPECT_EQ(e.kind, EVENT_NONE);
  return out;
}

class Events : public testing::Test {
 protected:
  void SetUp() override { Events_Clear(); }
  void TearDown() override { Events_Clear(); }
};
}  // namespace

TEST_F(Events, InjectedAndPostedEventsComeBackInOrderWhole) {
  const EventRecord script[] = {
      Make(EVENT_ACTIVATE),
      Key(EVENT_KEY_DOWN, 40, "Return"),
      Text("é"),
      Key(EVENT_KEY_UP, 40, "Return"),
      Mouse(EVENT_MOUSE_MOVE, 639, 479, 0),
      Mouse(EVENT_MOUSE_DOWN, 12, 34, EVENT_BUTTON_RIGHT),
      Mouse(EVENT_MOUSE_UP, 12, 35, EVENT_BUTTON_RIGHT),
      Make(EVENT_DEACTIVATE),
      Make(EVENT_CLOSE),
      Make(EVENT_QUIT),
  };
  for (const EventRecord& e : script) Events_Inject(&e);
  // The value 1 << 40 does not fit in 32 bits, so it shows that b travels at full width; -1 checks
  // the sign of a.
  Events_Post(EVENT_CODE_NETWORK_LAST, -1, INT64_C(1) << 40);
  const std::vector<EventRecord> got = Drain();
  ASSERT_EQ(got.size(), std::size(script) + 1);
  for (size_t i = 0; i < std::size(script); ++i) EXPECT_EQ(std::memcmp(&got[i], &script[i], sizeof script[i]), 0) << i;
  EXPECT_EQ(got.back().kind, EVENT_POSTED);
  EXPECT_EQ(got.back().code, 106);
  EXPECT_EQ(got.back().a, -1);
  EXPECT_EQ(got.back().b, INT64_C(1) << 40);
}

TEST_F(Events, FlushingInputKeepsTheOtherEventsInOrder) {
  // Of these eight records five are input (two keys, one text, two mouse) and go in the flush. The
  // other three and the posted one remain, which gives the 4 below.
  const EventRecord script[] = {
      Key(EVENT_KEY_DOWN, 4, "A"), Make(EVENT_ACTIVATE), Text("a"), Mouse(EVENT_MOUSE_MOVE, 1, 2, 0),
      Make(EVENT_RAISE), Mouse(EVENT_MOUSE_DOWN, 1, 2, 1), Make(EVENT_CLOSE), Key(EVENT_KEY_UP, 4, "A"),
  };
  for (const EventRecord& e : script) Events_Inject(&e);
  Events_Post(EVENT_CODE_OWN_FIRST, 5, 6);
  Events_FlushInput();
  const std::vector<EventRecord> got = Drain();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].kind, EVENT_ACTIVATE);
  EXPECT_EQ(got[1].kind, EVENT_RAISE);
  EXPECT_EQ(got[2].kind, EVENT_CLOSE);
  EXPECT_EQ(got[3].kind, EVENT_POSTED);
  EXPECT_EQ(got[3].code, EVENT_CODE_OWN_FIRST);
}

TEST_F(Events, MessagesPostedFromOtherThreadsAllArriveInEachThreadsOrder) {
  const int kThreads = 4, kEach = 2000;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      // Each thread posts under its own code and counts a upwards, so the receiver can tell both
      // the sender and the position in its sequence.
      for (int i = 0; i < kEach; ++i) Events_Post(EVENT_CODE_NETWORK_FIRST + t, i, -i);
    });
  // The main thread drains while they post.
  std::vector<EventRecord> got;
  EventRecord e;
  // Ends only after 4 * 2000 = 8000 events, so by then the threads have nothing left to post and
  // the joins are short.
  while (got.size() < static_cast<size_t>(kThreads * kEach)) {
    if (Events_Poll(&e)) got.push_back(e);
    else std::this_thread::yield();
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(Events_Poll(&e), 0);
  // Holds the value of a expected next from each thread. Threads may interleave freely; only the
  // order within one thread is checked.
  std::vector<int64_t> next(kThreads, 0);
  for (const EventRecord& r : got) {
    ASSERT_EQ(r.kind, EVENT_POSTED);
    const int t = r.code - EVENT_CODE_NETWORK_FIRST;
    ASSERT_TRUE(t >= 0 && t < kThreads) << r.code;
    EXPECT_EQ(r.a, next[t]);
    EXPECT_EQ(r.b, -next[t]);
    ++next[t];
  }
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(next[t], kEach);
}

namespace {
// The idle wait of the front end's loop: it sleeps its time out with
// nothing queued, answers at once for a queued event (leaving it queued),
// and an event posted from another thread wakes it early.
// The keys are read once a game step: a tap that goes down and up between
// two reads is seen down on the next read (and only that one); a key held
// stays down; losing the focus forgets a tap not yet read.
TEST_F(Events, AKeyTappedBetweenTwoReadsIsSeenDownOnce) {
  struct Case {
    const char* what;
    std::vector<int> kinds;  // key events for Return, in order, before the first read
    int firstRead, secondRead;
  };
  const Case cases[] = {
      {"a tap", {EVENT_KEY_DOWN, EVENT_KEY_UP}, 1, 0},
      {"held", {EVENT_KEY_DOWN}, 1, 1},
      {"two taps", {EVENT_KEY_DOWN, EVENT_KEY_UP, EVENT_KEY_DOWN, EVENT_KEY_UP}, 1, 0},
      {"released only", {EVENT_KEY_UP}, 0, 0},
      {"a tap, then the focus lost", {EVENT_KEY_DOWN, EVENT_KEY_UP, EVENT_DEACTIVATE}, 0, 0},
  };
  for (const Case& c : cases) {
    Events_Clear();
    for (int kind : c.kinds) {
      const EventRecord e = kind == EVENT_DEACTIVATE ? Make(kind) : Key(kind, 40, "Return");
      Events_Inject(&e);
    }
    uint8_t keys[64] = {};
    Events_ReadKeys(keys, 64);
    EXPECT_EQ(keys[40], c.firstRead) << c.what;
    // The neighbouring scan code was never pressed and must stay 0.
    EXPECT_EQ(keys[41], 0) << c.what;
    Events_ReadKeys(keys, 64);
    EXPECT_EQ(keys[40], c.secondRead) << c.what;
  }
}

TEST(EventsWait, SleepsItsTimeAndWakesForWhatIsQueued) {
  Events_Clear();
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Events_Wait(60), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(60));
  EXPECT_EQ(Events_Wait(0), 0);

  Events_Post(EVENT_CODE_OWN_FIRST, 1, 2);
  start = std::chrono::steady_clock::now();
  // The time limit is far above the 1000 ms allowed below, so an immediate answer and a wait that
  // sleeps its time out cannot be confused.
  EXPECT_EQ(Events_Wait(5000), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
  EventRecord e;
  ASSERT_EQ(Events_Poll(&e), 1);
  EXPECT_EQ(e.kind, EVENT_POSTED);

  // The poll above emptied the queue, so only this thread's event can answer the next wait.
  std::thread poster([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Events_Post(EVENT_CODE_OWN_FIRST, 3, 4);
  });
  start = std::chrono::steady_clock::now();
  EXPECT_EQ(Events_Wait(10000), 1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(5000));
  poster.join();
  Events_Clear();
}
}  // namespace
