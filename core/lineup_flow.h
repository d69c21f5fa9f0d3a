// Line-ups during a game, the on-screen notices and the short scenes the
// flow plays between pitches.
//
// The flow keeps a snapshot of both line-ups and, at set moments, turns each
// change since into statistics notes, event-log entries and on-screen
// notices (only for changes the player did not make himself on this
// machine); a network game sends its own changes to the peer and applies
// the peer's. The notices pass through a ring of ten that the play-state
// machine shows one after the other. The scenes (flow_scenes.cpp) are the
// pre-game line-up, the players gathering round an injured man and the
// home-run celebration.
#pragma once
#include <cstdint>

#include "league/team_game.h"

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

// Copies both line-ups (pitcher, batting order with positions, the two
// per-game references) as the base of the next comparison.
void Flow_SnapshotLineups(GameState* game);
// The snapshot emptied, as at program start: it points into a game record,
// and a record that is freed must not be compared with.
void Flow_ClearLineupSnapshot();
// The snapshot's pitcher and its line-up entry of slot 0-8 of a side (0
// home); null and an empty entry for a bad side or slot.
PlayerRecord* Flow_SnapshotPitcher(int side);
LineupEntry Flow_SnapshotEntry(int side, int slot);
// Compares the line-ups with the snapshot and announces each change. A
// simulated game only writes the box-score notes.
void Flow_AnnounceSubstitutions(GameState* game);
// Network game: sends this machine's line-up changes to the peer.
void Flow_SendLineupChanges(GameState* game);
// Applies one line-up field received from the peer to the remote side;
// unknown fields and unknown player ids are ignored.
void Flow_ApplyLineupMessage(int field, int value);

// The instant-replay hot key: not in a network game nor with an empty
// replay buffer.
void Flow_StartInstantReplay();
// The announcer made a special home-run call: sets g_Flow.homeRunCall and
// keeps kind and sample for the celebration.
void Flow_NoteHomeRunCall(int kind, int sample);
int Flow_GetHomeRunCallKind();
int Flow_GetHomeRunCallSample();
// Network game: the local-only masks of pads 0 and 2 by play state.
void Flow_SetPadsForState();

// Scenes between pitches: the fielders lined up before the game; three to
// five players coming to an injured actor; the home-run celebration and,
// every step of it, the trot home.
void Flow_PreGameScene();
void Flow_InjuryScene(int actor);
void Flow_HomeRunScene();
void Flow_HomeRunTrot();
// 1 when the park's first-base dugout runs along the first-base line (set by
// the pre-game scene).
int Flow_FirstBaseDugoutAlongLine();
// The two players with a celebration of their own (first, last name).
extern const char* const g_NamedCelebrants[2][2];
