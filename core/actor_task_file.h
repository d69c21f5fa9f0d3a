// The actor task table and its file "Art/Animations/ActorTasks.vr": every
// animation an actor performs is a task, a numbered entry naming an
// animation of the engine's animation database, its playback rate and what
// happens when it reaches its end. The table is read at every game start,
// after the animation database is loaded, since animation names are
// resolved to database indices while reading (never per frame).
//
// The reader stands apart from the playback (core/actor_tasks.h) so that
// tools and tests of the file need nothing of the actors.
#pragma once
#include <cstddef>
#include <cstdint>

#define ACTOR_TASK_FILE "Art/Animations/ActorTasks.vr"

enum {
  ACTOR_TASK_COUNT = 236,       // ids 0-235; 0 means none
  ACTOR_TASK_NAME_CHARS = 32,   // 31 characters and the terminating zero
  ACTOR_TASK_LINE_CHARS = 255,  // longest line kept; longer lines are cut
};

// Rates beyond +-1000 are malformed (a step would pass a whole animation
// many times over).
constexpr float ACTOR_TASK_MAX_RATE = 1000.0f;

// What happens when an animation reaches an end.
enum ActorEndMode {
  END_MODE_DEFAULT = 0,   // "O": the next task is chosen by the current task
  END_MODE_STOP = 1,      // "S": the default task when param is 0, else stay at the end
  END_MODE_CYCLE = 2,     // "C": the time wraps around
  END_MODE_PINGPONG = 3,  // "PI": forward turns backward at the end and back at the start
  END_MODE_HOLD = 4,      // "H": the time stays at the end and animDone becomes 1
  END_MODE_PREVIOUS = 5,  // "PR": the next task is the previous task
};

struct ActorTask {
  char name[ACTOR_TASK_NAME_CHARS];  // read, used for nothing else
  int32_t endMode;                   // ActorEndMode
  int32_t anim;                      // animation database index; 0 when not found
  float rate;                        // playback rate, 1.0 by default
  int32_t noRootMotion;              // 1: the animation's root motion is off
};

extern ActorTask g_ActorTasks[ACTOR_TASK_COUNT];

// A fresh table: every record zero, rate 1.0.
void ActorTask_ResetTable();

// Reads ACTOR_TASK_FILE through FILE_Open (search directories) into the
// table: the number of task lines read (1-236), or -1 when the file is
// missing, not a file, empty, unreadable, holds no task or holds an unsound
// line (a malformed rate or flag, a line cut, an animation name other than
// "-" that the loaded database does not hold, anything but blank lines after
// the end marker). The table is then left as it was and the load error
// (core/load_error.h) names the file and, for a line, its number.
int ActorTask_ReadFile();

// Parses file text of length bytes (not zero-terminated) into the table, as
// ActorTask_ReadFile does with the file's contents. Lines end with CR LF or
// a bare LF (either works); '#' lines are comments, empty lines are skipped,
// a line starting with '*' ends the table (only blank lines may follow it:
// another line is unsound), every other line is the next task (at most 236). A line longer than 255 characters is cut there (with a
// trace). A line with a malformed field still takes its task number, so the
// tasks after it keep theirs; the field keeps its default (with a trace).
// Answers the number of task lines read.
int ActorTask_ReadText(const char* text, size_t length);

// Parses one task line (zero-terminated) into record: rate 1.0, anim 0 and
// noRootMotion 0 first (name and endMode are kept), then up to five fields
// separated by spaces, tabs or line breaks: name (cut at 31 characters),
// end-mode keyword (O S C H, PI, PR by first letters, either case; any other
// word keeps endMode), animation name (exact database name, else anim 0),
// rate, flag (noRootMotion 1 when it is 1). A line of only blanks is a task
// with the defaults. A rate that is not a finite number within +-1000, or a
// flag that is not an integer, is malformed and keeps its default. 1 when
// every field was sound, 0 when one was malformed (or line or record null).
int ActorTask_ParseLine(const char* line, ActorTask* record);

// The end mode of a keyword as the reader recognises it, or -1 (unchanged).
int ActorTask_EndModeFromKeyword(const char* word);
