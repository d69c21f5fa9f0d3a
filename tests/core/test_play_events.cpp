/*
 * Drives the play event log and its replay cursor through the Event_ functions. An entry takes its
 * frame from the replay frame at the moment of logging, so the tests set Replay_SetFrame before
 * they log and again before they move the cursor. Advancing steps the cursor by at most one entry,
 * while seeking works out its place from the start of the log. Log, cursor and frame are global
 * state, so the fixture resets the log and frame around each test.
 */
#include "core/play_events.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/actor.h"
#include "engine/api/replay.h"

namespace {

class PlayEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Event_Reset();
    Replay_SetFrame(0);
  }
  void TearDown() override {
    Event_Reset();
    Replay_SetFrame(0);
  }

  // Logs point events of the given types, each at its own frame.
  static void LogAt(int type, int frame) {
    // The frame goes first because the log call stamps the entry with it. It stays set afterwards,
    // so a test that then moves the cursor sets its own frame.
    Replay_SetFrame(frame);
    Vec3 p = {1.0f, 2.0f, 3.0f};
    Event_LogPoint(type, &p);
  }

  // Flattens the log to its types so that one comparison checks length, order and content
  // together.
  static std::vector<int> Types() {
    std::vector<int> types;
    for (int i = 0; i < Event_Count(); ++i) types.push_back(Event_Get(i)->type);
    return types;
  }
};

TEST_F(PlayEventsTest, ActorEventTakesPositionHeadingAndFrame) {
  Vec3 pos = {-40.5f, 0.25f, 120.0f};
  Actor_SetPos(7, &pos);
  Actor_SetHeading(7, 215.0f);
  Replay_SetFrame(57);
  Event_LogActor(7, PLAY_EVENT_THROW);

  ASSERT_EQ(Event_Count(), 1);
  const PlayEvent* e = Event_Get(0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->type, PLAY_EVENT_THROW);
  EXPECT_EQ(e->actor, 7);
  EXPECT_FLOAT_EQ(e->x, -40.5f);
  EXPECT_FLOAT_EQ(e->y, 0.25f);
  EXPECT_FLOAT_EQ(e->z, 120.0f);
  EXPECT_EQ(e->frame, 57);
  EXPECT_FLOAT_EQ(e->heading, 215.0f);
}

TEST_F(PlayEventsTest, PointEventHasNoActorAndNoHeading) {
  Vec3 ball = {3.0f, 4.5f, 60.0f};
  Replay_SetFrame(12);
  Event_LogPoint(PLAY_EVENT_CONTACT, &ball);
  // A null point is accepted: the entry still takes a place in the log, with its coordinates at
  // zero.
  Event_LogPoint(PLAY_EVENT_HOME_RUN, nullptr);

  ASSERT_EQ(Event_Count(), 2);
  const PlayEvent* e = Event_Get(0);
  EXPECT_EQ(e->type, PLAY_EVENT_CONTACT);
  EXPECT_EQ(e->actor, -1);
  EXPECT_FLOAT_EQ(e->x, 3.0f);
  EXPECT_FLOAT_EQ(e->y, 4.5f);
  EXPECT_FLOAT_EQ(e->z, 60.0f);
  EXPECT_EQ(e->frame, 12);
  EXPECT_FLOAT_EQ(e->heading, 0.0f);
  const PlayEvent* none = Event_Get(1);
  EXPECT_EQ(none->actor, -1);
  EXPECT_FLOAT_EQ(none->x + none->y + none->z, 0.0f);
}

// The frame is reduced by one for both kinds of entry and isn't held at zero: frame 0 gives -1 and
// frame 300 gives 299.
TEST_F(PlayEventsTest, EndOfRecordingIsStampedOneFrameEarly) {
  Vec3 p = {0.0f, 0.0f, 0.0f};
  Replay_SetFrame(0);
  Event_LogActor(0, PLAY_EVENT_END_OF_RECORDING);
  Event_LogPoint(PLAY_EVENT_END_OF_RECORDING, &p);
  Event_LogActor(0, PLAY_EVENT_HOME_RUN);  // any other type keeps the frame
  Replay_SetFrame(300);
  Event_LogActor(0, PLAY_EVENT_END_OF_RECORDING);

  ASSERT_EQ(Event_Count(), 4);
  EXPECT_EQ(Event_Get(0)->frame, -1);
  EXPECT_EQ(Event_Get(1)->frame, -1);
  EXPECT_EQ(Event_Get(2)->frame, 0);
  EXPECT_EQ(Event_Get(3)->frame, 299);
}

TEST_F(PlayEventsTest, FullLogDropsFurtherEventsUntilReset) {
  // The modulo keeps the actor index in range; an entry with a bad actor would be dropped and the
  // log would never fill.
  for (int i = 0; i < PLAY_EVENT_MAX; ++i) Event_LogActor(i % ACTOR_COUNT, PLAY_EVENT_BALL_TAKEN);
  ASSERT_EQ(Event_Count(), PLAY_EVENT_MAX);
  // Taken as a copy, since a pointer would show the slot's later content and be compared with
  // itself.
  const PlayEvent last = *Event_Get(PLAY_EVENT_MAX - 1);

  Vec3 p = {9.0f, 9.0f, 9.0f};
  // A throw type is chosen because Event_HasThrow would give it away if it had overwritten an
  // entry. The filler events don't count as throws.
  Event_LogActor(3, PLAY_EVENT_PIVOT_THROW);
  Event_LogPoint(PLAY_EVENT_PIVOT_THROW, &p);
  Event_LogMarker();
  EXPECT_EQ(Event_Count(), PLAY_EVENT_MAX);
  EXPECT_EQ(Event_Get(PLAY_EVENT_MAX), nullptr);
  EXPECT_EQ(Event_Get(PLAY_EVENT_MAX - 1)->type, last.type);
  EXPECT_EQ(Event_HasThrow(), 0);

  Event_Reset();
  EXPECT_EQ(Event_Count(), 0);
  EXPECT_EQ(Event_Cursor(), 0);
  Event_LogActor(3, PLAY_EVENT_PIVOT_THROW);
  EXPECT_EQ(Event_Count(), 1);
  EXPECT_EQ(Event_HasThrow(), 1);
}

TEST_F(PlayEventsTest, BadActorOrIndexChangesNothing) {
  // These are the nearest values on either side of the valid actors, 0 to ACTOR_COUNT - 1.
  Event_LogActor(-1, PLAY_EVENT_BALL_TAKEN);
  Event_LogActor(ACTOR_COUNT, PLAY_EVENT_BALL_TAKEN);
  EXPECT_EQ(Event_Count(), 0);
  EXPECT_EQ(Event_Get(-1), nullptr);
  EXPECT_EQ(Event_Get(0), nullptr);
  EXPECT_EQ(Event_CurrentType(), -1);
}

// The marker is an appended PLAY_EVENT_PITCH_PAST. It is held back when the log ends in exactly
// that type followed by a contact: {past, contact} stays at two entries, while {release, contact}
// becomes {release, contact, past}.
TEST_F(PlayEventsTest, ContactMarkerOnlyWithoutAPitchEventBeforeContact) {
  struct Case {
    std::vector<int> before;  // logged before the marker call (contact last)
    bool marker;
  };
  const int past = PLAY_EVENT_PITCH_PAST, release = PLAY_EVENT_PITCH_RELEASE, contact = PLAY_EVENT_CONTACT;
  const Case cases[] = {
      {{past, contact}, false},           // pitch event just before the contact
      {{release, past, contact}, false},
      {{release, contact}, true},         // no pitch event: the marker follows the contact
      {{past, release, contact}, true},   // the pitch event is not the one before contact
      {{contact, past}, true},            // only the last entry is a pitch past
      {{contact}, true},                  // one entry: nothing before the contact
      {{past}, true},
      {{}, true},                         // empty log
  };
  for (const Case& c : cases) {
    Event_Reset();
    for (int type : c.before) LogAt(type, 4);
    // Differs from the frame 4 of the earlier entries, so the check below proves that the marker
    // takes the frame of its own call.
    Replay_SetFrame(9);
    Event_LogMarker();
    std::vector<int> expected = c.before;
    if (c.marker) expected.push_back(PLAY_EVENT_PITCH_PAST);
    EXPECT_EQ(Types(), expected) << "log of " << c.before.size() << " entries";
    if (c.marker) {
      const PlayEvent* m = Event_Get(Event_Count() - 1);
      EXPECT_EQ(m->actor, -1);
      EXPECT_FLOAT_EQ(m->x, 0.0f);
      EXPECT_FLOAT_EQ(m->y, 0.0f);
      EXPECT_FLOAT_EQ(m->z, 0.0f);
      EXPECT_EQ(m->frame, 9);
      EXPECT_FLOAT_EQ(m->heading, 0.0f);
    }
  }
}

TEST_F(PlayEventsTest, AdvanceMovesOneEventPerCallOntoReachedFrames) {
  LogAt(PLAY_EVENT_PITCH_PAST, 0);
  LogAt(PLAY_EVENT_CONTACT, 10);
  LogAt(PLAY_EVENT_GROUND, 20);
  LogAt(PLAY_EVENT_FLY_CAUGHT, 30);

  // Frames 10 and 20 are both reached at 25, yet each call moves one entry, so it takes two calls
  // to arrive at index 2.
  Replay_SetFrame(25);
  EXPECT_EQ(Event_CurrentType(), PLAY_EVENT_PITCH_PAST);
  Event_AdvanceCursor();
  EXPECT_EQ(Event_Cursor(), 1);
  EXPECT_EQ(Event_CurrentType(), PLAY_EVENT_CONTACT);
  Event_AdvanceCursor();
  EXPECT_EQ(Event_Cursor(), 2);
  Event_AdvanceCursor();  // frame 30 lies ahead
  EXPECT_EQ(Event_Cursor(), 2);

  Replay_SetFrame(30);  // an event at exactly the current frame is reached
  Event_AdvanceCursor();
  EXPECT_EQ(Event_Cursor(), 3);
  EXPECT_EQ(Event_CurrentType(), PLAY_EVENT_FLY_CAUGHT);
  Replay_SetFrame(1000);
  Event_AdvanceCursor();  // never past the last event
  EXPECT_EQ(Event_Cursor(), 3);
  EXPECT_EQ(Event_CurrentType(), PLAY_EVENT_FLY_CAUGHT);
}

TEST_F(PlayEventsTest, AdvanceNeverMovesOntoEntriesOfAnEarlierPlay) {
  // The earlier play leaves reachable frames behind the new log's end.
  for (int i = 0; i < 6; ++i) LogAt(PLAY_EVENT_FLY_CAUGHT, 1 + i);
  Event_Reset();
  LogAt(PLAY_EVENT_PITCH_PAST, 0);
  LogAt(PLAY_EVENT_CONTACT, 2);
  Replay_SetFrame(100);
  // The first call moves to index 1, the last entry. The other three would run on into slots 2 and
  // up if the cursor were checked against frames alone and not against the count.
  for (int i = 0; i < 4; ++i) Event_AdvanceCursor();
  EXPECT_EQ(Event_Cursor(), 1);
  EXPECT_EQ(Event_CurrentType(), PLAY_EVENT_CONTACT);
  EXPECT_EQ(Event_SeekCursor(), 1);
}

// The successor's frame of 0 is what blocks, not the current entry's: entry 0 also has frame 0 in
// the tests above and is left normally. The reached entry at frame 5 doesn't help, as the cursor
// can't skip over entry 1.
TEST_F(PlayEventsTest, AdvanceWaitsAtAnEventOfFrameZero) {
  LogAt(PLAY_EVENT_PITCH_PAST, 0);
  LogAt(PLAY_EVENT_CONTACT, 0);
  LogAt(PLAY_EVENT_GROUND, 5);
  Replay_SetFrame(100);
  Event_AdvanceCursor();
  Event_AdvanceCursor();
  EXPECT_EQ(Event_Cursor(), 0);
}

TEST_F(PlayEventsTest, SeekCountsEventsWhoseSuccessorIsReached) {
  EXPECT_EQ(Event_SeekCursor(), 0);  // empty log

  LogAt(PLAY_EVENT_PITCH_PAST, 0);
  LogAt(PLAY_EVENT_CONTACT, 10);
  LogAt(PLAY_EVENT_GROUND, 20);
  LogAt(PLAY_EVENT_FLY_CAUGHT, 30);
  struct Case {
    int frame;
    int cursor;
  };
  // The frames sit on both sides of each boundary. At 19 the event of frame 10 is reached and that
  // of 20 isn't, giving 1. The first event's own frame plays no part, so -5 still gives 0.
  const Case cases[] = {{-5, 0}, {0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 3}, {5000, 3}};
  for (const Case& c : cases) {
    Replay_SetFrame(c.frame);
    EXPECT_EQ(Event_SeekCursor(), c.cursor) << "frame " << c.frame;
    EXPECT_EQ(Event_Cursor(), c.cursor);
  }
  // Seeking back works the same way.
  Replay_SetFrame(12);
  EXPECT_EQ(Event_SeekCursor(), 1);
  EXPECT_EQ(Event_CurrentType(), PLAY_EVENT_CONTACT);
}

TEST_F(PlayEventsTest, SeekStopsAtTheFirstSuccessorBeyondTheFrame) {
  // Frames need not rise: the count stops at the first event too late.
  LogAt(PLAY_EVENT_PITCH_PAST, 0);
  LogAt(PLAY_EVENT_CONTACT, 40);
  LogAt(PLAY_EVENT_GROUND, 10);
  // Entry 1 at frame 40 is too late and ends the count, although entry 2 at frame 10 is already
  // reached.
  Replay_SetFrame(20);
  EXPECT_EQ(Event_SeekCursor(), 0);
}

TEST_F(PlayEventsTest, HasThrowLooksAtTheWholeLog) {
  LogAt(PLAY_EVENT_PITCH_PAST, 0);
  LogAt(PLAY_EVENT_CONTACT, 3);
  EXPECT_EQ(Event_HasThrow(), 0);
  Event_LogActor(4, PLAY_EVENT_PIVOT_THROW);
  // Puts another event after the throw, so looking at the last entry alone would miss it.
  LogAt(PLAY_EVENT_FLY_CAUGHT, 8);
  EXPECT_EQ(Event_HasThrow(), 1);
}

}  // namespace
