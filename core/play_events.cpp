// The play-event log: a fixed table of PLAY_EVENT_MAX entries filled in
// order while the game step runs, and a cursor that playback moves along it.
#include "core/play_events.h"

#include "core/actor.h"
#include "engine/api/replay.h"

namespace {
PlayEvent s_events[PLAY_EVENT_MAX];
int s_count = 0;
int s_cursor = 0;

// The end-of-recording event is logged after the last frame was counted.
int32_t FrameFor(int type) {
  int32_t frame = Replay_GetFrame();
  return type == PLAY_EVENT_END_OF_RECORDING ? frame - 1 : frame;
}

// A full log drops the event silently: a play that long has nothing more a
// replay would key on.
void Append(int type, int actor, float x, float y, float z, float heading) {
  if (s_count >= PLAY_EVENT_MAX) return;
  PlayEvent& e = s_events[s_count];
  e.type = type;
  e.actor = actor;
  e.x = x;
  e.y = y;
  e.z = z;
  e.frame = FrameFor(type);
  e.heading = heading;
  s_count += 1;
}
}  // namespace

void Event_Reset() {
  s_count = 0;
  s_cursor = 0;
}

void Event_LogActor(int actor, int type) {
  if (actor < 0 || actor >= ACTOR_COUNT) return;
  const Vec3* p = Actor_GetPos(actor);
  Append(type, actor, p->x, p->y, p->z, Actor_GetHeading(actor));
}

void Event_LogPoint(int type, const Vec3* point) {
  if (point == nullptr) {
    Append(type, -1, 0.0f, 0.0f, 0.0f, 0.0f);
    return;
  }
  Append(type, -1, point->x, point->y, point->z, 0.0f);
}

void Event_LogMarker() {
  // The contact event was logged just before this call, so the entry before
  // the last is the event before the contact. With fewer than two entries
  // there is no such event, and no pitch event to stand in for the marker.
  if (s_count >= 2 && s_events[s_count - 2].type == PLAY_EVENT_PITCH_PAST) return;
  Append(PLAY_EVENT_PITCH_PAST, -1, 0.0f, 0.0f, 0.0f, 0.0f);
}

void Event_AdvanceCursor() {
  // The cursor only moves onto an event that exists.
  int next = s_cursor + 1;
  if (next >= s_count) return;
  int32_t frame = s_events[next].frame;
  if (frame != 0 && frame <= Replay_GetFrame()) s_cursor = next;
}

int Event_SeekCursor() {
  int32_t now = Replay_GetFrame();
  int cursor = 0;
  while (cursor + 1 < s_count && s_events[cursor + 1].frame <= now) cursor += 1;
  s_cursor = cursor;
  return s_cursor;
}

int Event_CurrentType() {
  if (s_cursor < 0 || s_cursor >= s_count) return -1;
  return s_events[s_cursor].type;
}

int Event_HasThrow() {
  for (int i = 0; i < s_count; ++i) {
    if (s_events[i].type == PLAY_EVENT_PIVOT_THROW) return 1;
  }
  return 0;
}

int Event_Count() { return s_count; }
int Event_Cursor() { return s_cursor; }

const PlayEvent* Event_Get(int index) {
  if (index < 0 || index >= s_count) return nullptr;
  return &s_events[index];
}
