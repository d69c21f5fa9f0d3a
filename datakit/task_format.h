// The writer of the actor task file "Art/Animations/ActorTasks.vr": one text
// line per task id 0-235 in id order, fields separated by one space:
//   name  end-mode-keyword  animation-name  rate  flag
// with carriage return and line feed after every line, a comment header and
// the "*" line that ends the table. The game's reader (core/actor_task_file.h)
// takes the lines in order, so ids the rows leave out are written as filler
// lines ("Unused<id>", end mode 0, no animation, rate 1, flag 0) to keep
// every later task at its own number.
#pragma once
#include <cstddef>
#include <cstdint>

enum {
  TASK_FORMAT_NAME_CHARS = 31,   // longest task name the reader keeps
  TASK_FORMAT_ANIM_CHARS = 71,   // longest animation name of the database
};

// One task as the kit knows it. endMode is an ActorEndMode value (0-5,
// core/actor_task_file.h); animName null or "" means no animation (written as
// "-", which names none). name and animName must be one word each (no
// spaces, tabs or line breaks), and name must not begin with '#' or '*'
// (the reader would take the line for a comment or the end of the table).
struct TaskFileRow {
  int32_t id;            // 0-235
  const char* name;      // 1-31 characters
  int32_t endMode;       // 0-5
  const char* animName;  // 0-71 characters
  float rate;            // finite
  int32_t noRootMotion;  // 0 or 1
};

// The keyword written for an end mode: "Once", "Stop", "Cycle", "PingPong",
// "Hold", "Previous"; null for a value outside 0-5.
const char* TaskFormat_EndModeKeyword(int endMode);

// The whole file text of count rows (any order, each id at most once) into
// out (size bytes, zero-terminated): the length without the terminator, or
// 0 when a row is invalid (see TaskFileRow), an id repeats, or the text does
// not fit. out may be null to learn the length needed (size then ignored).
size_t TaskFormat_FormatFile(const TaskFileRow* rows, int count, char* out, size_t size);

// Writes the file text of the rows as the whole file at path (temporary
// file, then rename; the folders must exist): 1, or 0 with nothing written
// when the rows are invalid or the file cannot be written.
int Datakit_WriteTaskFile(const char* path, const TaskFileRow* rows, int count);
