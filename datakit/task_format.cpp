/*
 * Turns task rows into a text table and writes it to disk. Formatting checks the rows, sorts them
 * into slots by id, then emits a header, a line per id and a closing "*" line. The writer runs the
 * same formatter twice, first with no buffer to learn the length, then into a block of that size.
 * A bad row stops the work before the output file is touched.
 */
#include "datakit/task_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/actor_task_file.h"
#include "core/capi.h"
#include "datakit/kit_files.h"
#include "platform/fs.h"

namespace {

const char* const kEndModeKeywords[6] = {"Once", "Stop", "Cycle", "PingPong", "Hold", "Previous"};
const char kHeader[] =
    "# Actor tasks: one line per task id, from 0 in order.\r\n"
    "# name  end-mode  animation  rate  root-motion-off\r\n";
const char kNoAnimation[] = "-";
// Longest task line: name, keyword, animation, rate, flag and separators.
const int kLineChars = 200;

// One word the reader takes as one field: no blanks or line breaks.
int TaskFormat_IsWord(const char* text, size_t maxChars) {
  // Fields are separated by blanks, so an empty word or one with a blank inside would shift the
  // fields after it.
  size_t length = strlen(text);
  if (length == 0 || length > maxChars) return 0;
  for (size_t i = 0; i < length; ++i) {
    char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return 0;
  }
  return 1;
}

int TaskFormat_IsValidRow(const TaskFileRow* row) {
  if (row->id < 0 || row->id >= ACTOR_TASK_COUNT) return 0;
  if (row->name == nullptr || !TaskFormat_IsWord(row->name, TASK_FORMAT_NAME_CHARS)) return 0;
  // A leading '#' or '*' would make the row look like a header line or the closing line.
  if (row->name[0] == '#' || row->name[0] == '*') return 0;
  if (TaskFormat_EndModeKeyword(row->endMode) == nullptr) return 0;
  if (row->animName != nullptr && row->animName[0] != '\0' &&
      !TaskFormat_IsWord(row->animName, TASK_FORMAT_ANIM_CHARS))
    return 0;
  // The finite test is needed because NaN compares false with the limit and would pass the range
  // check.
  if (!std::isfinite(row->rate) || std::fabs(row->rate) > ACTOR_TASK_MAX_RATE) return 0;
  if (row->noRootMotion != 0 && row->noRootMotion != 1) return 0;
  return 1;
}

// The shortest %g text that reads back as exactly value (nine significant
// digits always suffice for a float).
void TaskFormat_FormatRate(float value, char* out, size_t size) {
  // For 1.25 the tries give "1", "1.2", then "1.25", which reads back the same. Comparing bytes
  // also keeps -0 distinct from 0.
  for (int digits = 1; digits <= 9; ++digits) {
    snprintf(out, size, "%.*g", digits, (double)value);
    float back = strtof(out, nullptr);
    if (memcmp(&back, &value, sizeof(float)) == 0) return;
  }
  snprintf(out, size, "%.9g", (double)value);
}

// Appends text to out at *used when it fits (always counting the length).
void TaskFormat_Append(char* out, size_t size, size_t* used, const char* text) {
  size_t length = strlen(text);
  // The strict comparison leaves room for the terminating null. Once a text fails to fit, the
  // grown count keeps later ones out too.
  if (out != nullptr && *used + length < size) memcpy(out + *used, text, length + 1);
  *used += length;
}

}  // namespace

const char* TaskFormat_EndModeKeyword(int endMode) {
  if (endMode < 0 || endMode > 5) return nullptr;
  return kEndModeKeywords[endMode];
}

size_t TaskFormat_FormatFile(const TaskFileRow* rows, int count, char* out, size_t size) {
  if (count < 0 || (count > 0 && rows == nullptr)) return 0;
  const TaskFileRow* byId[ACTOR_TASK_COUNT] = {};
  // Rows may come in any order, but a repeated id rejects the whole set.
  for (int i = 0; i < count; ++i) {
    if (!TaskFormat_IsValidRow(&rows[i])) return 0;
    if (byId[rows[i].id] != nullptr) return 0;
    byId[rows[i].id] = &rows[i];
  }
  // The highest id written; filler lines only between real rows.
  int last = -1;
  for (int id = 0; id < ACTOR_TASK_COUNT; ++id)
    if (byId[id] != nullptr) last = id;

  size_t used = 0;
  if (out != nullptr && size > 0) out[0] = '\0';
  TaskFormat_Append(out, size, &used, kHeader);
  for (int id = 0; id <= last; ++id) {
    char line[kLineChars];
    const TaskFileRow* row = byId[id];
    // A line's position gives its id, so gaps need a filler: ids 0 and 2 alone produce "Unused1
    // Once - 1 0" between them.
    if (row == nullptr) {
      snprintf(line, sizeof(line), "Unused%d %s %s 1 0\r\n", id, kEndModeKeywords[0], kNoAnimation);
    } else {
      char rate[32];
      TaskFormat_FormatRate(row->rate, rate, sizeof(rate));
      const char* anim = (row->animName != nullptr && row->animName[0] != '\0') ? row->animName : kNoAnimation;
      snprintf(line, sizeof(line), "%s %s %s %s %d\r\n", row->name, kEndModeKeywords[row->endMode], anim, rate,
               (int)row->noRootMotion);
    }
    TaskFormat_Append(out, size, &used, line);
  }
  TaskFormat_Append(out, size, &used, "*\r\n");
  // A measuring call with null out skips this and returns the length without the null.
  if (out != nullptr && used >= size) {
    if (size > 0) out[0] = '\0';
    return 0;
  }
  return used;
}

int Datakit_WriteTaskFile(const char* path, const TaskFileRow* rows, int count) {
  if (path == nullptr || path[0] == '\0') return 0;
  size_t length = TaskFormat_FormatFile(rows, count, nullptr, 0);
  if (length == 0) return 0;
  void* block = nullptr;
  if (Mem_Alloc(length + 1, &block) != CAPI_RESULT_OK) return 0;
  char* text = (char*)block;
  int ok = TaskFormat_FormatFile(rows, count, text, length + 1) == length && File_WriteWhole(path, text, length);
  Mem_Free(block);
  return ok;
}
