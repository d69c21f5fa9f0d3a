// Line-ups during a game, the on-screen notices and the short scenes the
// flow plays between pitches.
//
// The notice queue is complete: a ring of ten notices that the play-state
// machine shows one after the other, each for its own time counted down by
// the game clock's frame step.
//
// Until the line-up comparison and the scenes are built, the snapshot,
// substitution announcements, network line-up messages, instant replay key,
// pad masks and scenes do nothing; Flow_NoteHomeRunCall keeps the call.
#pragma once
#include <cstdint>

struct GameState;

enum {
  NOTICE_COUNT = 10,
  NOTICE_TEXT = 34,  // 33 characters and the terminator; longer texts are cut
};

struct Notice {
  float time;   // seconds left to show it; 0 = free
  int32_t shown;  // 1 once handed to the message box
  char title[NOTICE_TEXT];
  char line1[NOTICE_TEXT];
  char line2[NOTICE_TEXT];
  char line3[NOTICE_TEXT];
  int32_t kind;   // passed to the message box
};

struct NoticeQueue {
  Notice entries[NOTICE_COUNT];
  int32_t writeIndex;  // where Notice_Post starts looking
  int32_t readIndex;   // the entry being shown
};

extern NoticeQueue g_Notices;

// Queues a notice shown for `time` seconds: 1 when queued, 0 when all ten
// entries are busy or the time is not positive. Null texts count as empty.
int Notice_Post(const char* title, const char* line1, const char* line2, const char* line3, float time,
                int kind);
// One step of showing: 1 when no notice is left to show, else 0. The entry
// at the read index is shown once, then its time runs down by the frame step;
// when it is spent the read index moves on and the message box is hidden.
int Notice_ShowStep();
// Ends the notice being shown at once (the skip button); nothing when none.
void Notice_EndCurrent();
// Per-game reset: every entry free (time 0, not shown, kind 1), indexes 0.
void Notice_Reset();

// Line-ups. Until built they do nothing.
void Flow_SnapshotLineups(GameState* game);
void Flow_AnnounceSubstitutions(GameState* game);
void Flow_SendLineupChanges(GameState* game);
void Flow_ApplyLineupMessage(int field, int value);

// The instant-replay hot key. Does nothing until built.
void Flow_StartInstantReplay();
// The announcer made a special home-run call: sets g_Flow.homeRunCall and
// keeps kind and sample for the celebration.
void Flow_NoteHomeRunCall(int kind, int sample);
int Flow_GetHomeRunCallKind();
int Flow_GetHomeRunCallSample();
// Network pad masks by play state. Does nothing until built.
void Flow_SetPadsForState();

// Scenes between pitches. Do nothing until built.
void Flow_PreGameScene();
void Flow_InjuryScene(int actor);
void Flow_HomeRunScene();
void Flow_HomeRunTrot();
