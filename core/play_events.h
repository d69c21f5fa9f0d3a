// The play-event log: the moments of the recorded play that replays and
// camera scripts key on (contact, throws, catches, umpire calls, the end of
// the recording), each with the replay frame at which it happened. The game
// code appends while it runs the game step; playback reads the log through
// its cursor. Separate from the statistical event log of the league.
#pragma once
#include <cstdint>

#include "core/mathlib.h"

enum {
  PLAY_EVENT_MAX = 1000,
};

// The play-event types, by what happened. Actor events carry the actor who
// did it (the runner's actor for the umpire's calls); point events carry
// where the ball was. The replay data keys on these numbers.
enum PlayEventType {
  PLAY_EVENT_PITCH_RELEASE = 0,       // actor: the pitcher lets the pitch go
  PLAY_EVENT_CONTACT = 1,             // point: bat meets ball
  PLAY_EVENT_WALL = 3,                // point: the ball strikes the wall
  PLAY_EVENT_GROUND = 4,              // point: the ball touches the ground
  PLAY_EVENT_PITCH_PAST = 5,          // point: the pitch gets behind the catcher;
                                      // also the marker form appended at contact
  PLAY_EVENT_BALL_TAKEN = 6,          // actor: the catcher takes the pitch, or a
                                      // fielder a ball that is no longer in flight
  PLAY_EVENT_FLY_CAUGHT = 7,          // actor: a fielder catches a ball in flight
  PLAY_EVENT_LEAPING_CATCH = 9,       // actor: the catch in flight was a leap or a dive
  PLAY_EVENT_DIVING_STOP = 10,        // actor: a leap or dive stops a ball on the ground
  PLAY_EVENT_THROW = 11,              // actor: a fielder releases a throw
  PLAY_EVENT_PIVOT_THROW = 12,        // actor: a fielder plans a pivot throw
  PLAY_EVENT_STRIKEOUT = 13,          // actor: the batter is called out on strikes
  PLAY_EVENT_TAGGED_OUT = 14,         // actor: a runner is tagged out
  PLAY_EVENT_FORCED_OUT = 15,         // actor: a runner is forced out
  PLAY_EVENT_TAG_OUT_CALL = 16,       // actor: the out call on a tag, also caught stealing
  PLAY_EVENT_SAFE_CALL = 17,          // actor: a runner is called safe
  PLAY_EVENT_HOME_RUN = 20,           // point: the ball leaves the park fair
  PLAY_EVENT_END_OF_RECORDING = 21,   // logged one frame early
};

// One entry (28 bytes of plain data).
struct PlayEvent {
  int32_t type;
  int32_t actor;  // 0-16, or -1 for a point or a marker
  float x, y, z;  // feet: the actor's position, the point, or 0 for a marker
  int32_t frame;  // replay frame when logged; one less for the end of recording
  float heading;  // degrees: the actor's heading; 0 for points and markers
};

// Empties the log: count 0, cursor 0. Called when a recording starts.
void Event_Reset();
// Appends {type, actor, the actor's position, the frame, the actor's
// heading}; nothing when the log is full or the actor is not 0-16.
void Event_LogActor(int actor, int type);
// Appends {type, -1, the point, the frame, 0}; nothing when the log is full.
// A null point logs (0, 0, 0).
void Event_LogPoint(int type, const Vec3* point);
// Called at bat contact, just after the contact event is logged: appends a
// PLAY_EVENT_PITCH_PAST marker unless the event logged before the contact is
// one. With fewer than two entries there is no event before the contact,
// which counts as "not a pitch past": the marker is appended.
void Event_LogMarker();
// Playback: moves the cursor one event on when the next event has a frame
// that is not 0 and not later than the replay's current frame.
void Event_AdvanceCursor();
// Replay seek: the cursor becomes the number of leading events whose
// successor lies at or before the replay's current frame; 0 for an empty
// log. Returns the cursor.
int Event_SeekCursor();
// The type of the event at the cursor; -1 when the cursor is past the end.
int Event_CurrentType();
// 1 when a planned pivot throw is in the log.
int Event_HasThrow();

// Read access for the statistics recorder, the replay chooser and tests.
int Event_Count();
int Event_Cursor();
// Entry i, or null when i is not 0 to count - 1.
const PlayEvent* Event_Get(int index);
