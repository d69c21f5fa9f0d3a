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
  PLAY_EVENT_END_OF_RECORDING = 21,  // logged one frame early
  PLAY_EVENT_PITCH = 5,              // also the marker form appended at contact
  PLAY_EVENT_THROW_PLANNED = 12,
};

// One entry (28 bytes of plain data).
struct PlayEvent {
  int32_t type;
  int32_t actor;  // 0-16, or -1 for a point or a marker
  float x, y, z;  // feet: the actor's position, the point, or 0 for a marker
  int32_t frame;  // replay frame when logged; one less for type 21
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
// type-5 marker unless the event logged before the contact is a type-5 pitch
// event. With fewer than two entries there is no event before the contact,
// which counts as "not type 5": the marker is appended.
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
// 1 when an event of type 12 (a planned throw) is in the log.
int Event_HasThrow();

// Read access for the statistics recorder, the replay chooser and tests.
int Event_Count();
int Event_Cursor();
// Entry i, or null when i is not 0 to count - 1.
const PlayEvent* Event_Get(int index);
