#include "core/actor_task_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/capi.h"
#include "core/file.h"
#include "core/anim_db.h"
#include "core/load_error.h"
#include "platform/debug.h"

ActorTask g_ActorTasks[ACTOR_TASK_COUNT];

namespace {

const char kSeparators[] = " \t\r\n";
// Field buffer: a whole line fits, so a field is never cut below the line.
const int kFieldChars = ACTOR_TASK_LINE_CHARS + 1;

// The next field of *cursor into out (cut to outSize - 1 characters): its
// full length, 0 when the line holds no more fields.
size_t ActorTask_NextField(const char** cursor, char* out, size_t outSize) {
  const char* p = *cursor;
  p += strspn(p, kSeparators);
  size_t length = strcspn(p, kSeparators);
  size_t kept = length < outSize - 1 ? length : outSize - 1;
  memcpy(out, p, kept);
  out[kept] = '\0';
  *cursor = p + length;
  return length;
}

// The rate, the whole field a number; 0 when it is not one (a damaged byte
// after the digits included) or not a usable rate.
int ActorTask_ParseRate(const char* text, float* out) {
  char* end = nullptr;
  float value = strtof(text, &end);
  if (end == text || *end != '\0' || !std::isfinite(value) || std::fabs(value) > ACTOR_TASK_MAX_RATE) return 0;
  *out = value;
  return 1;
}

// The flag, the whole field an integer; 0 when it is not one.
int ActorTask_ParseFlag(const char* text, long* out) {
  char* end = nullptr;
  long value = strtol(text, &end, 10);
  if (end == text || *end != '\0') return 0;
  *out = value;
  return 1;
}

// The first unsound line of the last text read: its number (0 none) and
// what is wrong with it.
int s_ProblemLine = 0;
char s_Problem[128];

void ActorTask_NoteProblem(int lineNumber, const char* what, const char* field) {
  if (s_ProblemLine != 0) return;
  s_ProblemLine = lineNumber;
  snprintf(s_Problem, sizeof s_Problem, "%s \"%.60s\"", what, field);
}

int s_LineNumber = 0;

// The animation database index of an exact name; 0 when it is not there (a
// problem of the line when the database is loaded, a name damaged or an
// animation missing from the list; "-" is the writer's "no animation").
int32_t ActorTask_FindAnim(const char* name) {
  int index = AnimDB_Find(name);
  if (index < 0 && g_AnimDB.count > 0 && strcmp(name, "-") != 0) ActorTask_NoteProblem(s_LineNumber, "unknown animation", name);
  return index < 0 ? 0 : index;
}

}  // namespace

void ActorTask_ResetTable() {
  memset(g_ActorTasks, 0, sizeof(g_ActorTasks));
  for (int i = 0; i < ACTOR_TASK_COUNT; ++i) g_ActorTasks[i].rate = 1.0f;
}

int ActorTask_EndModeFromKeyword(const char* word) {
  if (word == nullptr) return -1;
  switch (word[0]) {
    case 'O': case 'o': return END_MODE_DEFAULT;
    case 'S': case 's': return END_MODE_STOP;
    case 'C': case 'c': return END_MODE_CYCLE;
    case 'H': case 'h': return END_MODE_HOLD;
    case 'P': case 'p':
      if (word[1] == 'I' || word[1] == 'i') return END_MODE_PINGPONG;
      if (word[1] == 'R' || word[1] == 'r') return END_MODE_PREVIOUS;
      return -1;
    default: return -1;
  }
}

int ActorTask_ParseLine(const char* line, ActorTask* record) {
  if (line == nullptr || record == nullptr) return 0;
  record->rate = 1.0f;
  record->anim = 0;
  record->noRootMotion = 0;
  const char* cursor = line;
  char field[kFieldChars];
  int sound = 1;

  size_t length = ActorTask_NextField(&cursor, field, sizeof(field));
  if (length == 0) return 1;
  if (length >= ACTOR_TASK_NAME_CHARS)
    Debug_Print("Actor task name \"%s\" cut to %d characters\n", field, ACTOR_TASK_NAME_CHARS - 1);
  snprintf(record->name, sizeof(record->name), "%.*s", ACTOR_TASK_NAME_CHARS - 1, field);

  if (ActorTask_NextField(&cursor, field, sizeof(field)) == 0) return 1;
  int mode = ActorTask_EndModeFromKeyword(field);
  if (mode >= 0) record->endMode = mode;

  if (ActorTask_NextField(&cursor, field, sizeof(field)) == 0) return 1;
  record->anim = ActorTask_FindAnim(field);

  if (ActorTask_NextField(&cursor, field, sizeof(field)) == 0) return 1;
  if (!ActorTask_ParseRate(field, &record->rate)) {
    Debug_Print("Actor task %s: bad rate \"%s\", 1.0 used\n", record->name, field);
    ActorTask_NoteProblem(s_LineNumber, "bad rate", field);
    sound = 0;
  }

  if (ActorTask_NextField(&cursor, field, sizeof(field)) == 0) return sound;
  long flag = 0;
  if (!ActorTask_ParseFlag(field, &flag)) {
    Debug_Print("Actor task %s: bad flag \"%s\", 0 used\n", record->name, field);
    ActorTask_NoteProblem(s_LineNumber, "bad flag", field);
    sound = 0;
  }
  record->noRootMotion = flag == 1 ? 1 : 0;
  return sound;
}

int ActorTask_ReadText(const char* text, size_t length) {
  if (text == nullptr) return 0;
  char line[ACTOR_TASK_LINE_CHARS + 1];
  int count = 0;
  int lineNumber = 0;
  size_t pos = 0;
  s_ProblemLine = 0;
  s_Problem[0] = '\0';
  while (pos < length && count < ACTOR_TASK_COUNT) {
    size_t end = pos;
    while (end < length && text[end] != '\r' && text[end] != '\n') ++end;
    size_t lineLength = end - pos;
    size_t next = end + 1;
    if (end < length && text[end] == '\r' && end + 1 < length && text[end + 1] == '\n') next = end + 2;
    ++lineNumber;
    s_LineNumber = lineNumber;

    const size_t maxLine = ACTOR_TASK_LINE_CHARS;
    size_t kept = lineLength < maxLine ? lineLength : maxLine;
    memcpy(line, text + pos, kept);
    line[kept] = '\0';
    pos = next;

    if (lineLength == 0 || line[0] == '#') continue;
    if (line[0] == '*') break;
    if (lineLength > maxLine) {
      Debug_Print("Actor task line %d cut to %d characters\n", lineNumber, ACTOR_TASK_LINE_CHARS);
      ActorTask_NoteProblem(lineNumber, "line longer than 255 characters:", "");
    }
    if (!ActorTask_ParseLine(line, &g_ActorTasks[count]))
      Debug_Print("Actor task line %d (task %d) is malformed\n", lineNumber, count);
    ++count;
  }
  return count;
}

int ActorTask_ReadFile() {
  FILE* file = nullptr;
  if (FILE_Open(ACTOR_TASK_FILE, &file) != CAPI_RESULT_OK) {
    Debug_Print("Actor tasks: cannot open %s\n", ACTOR_TASK_FILE);
    LoadError_Set(ACTOR_TASK_FILE, "the actor task file is missing or cannot be opened");
    return -1;
  }
  long length = 0;
  if (FILE_Length(file, &length) != CAPI_RESULT_OK || length < 1) {
    FILE_Close(file);
    LoadError_Set(ACTOR_TASK_FILE, length == 0 ? "the file is empty" : "the file cannot be read");
    return -1;
  }
  void* block = nullptr;
  if (Mem_Alloc((size_t)length, &block) != CAPI_RESULT_OK) {
    FILE_Close(file);
    LoadError_Set(ACTOR_TASK_FILE, "out of memory reading the file");
    return -1;
  }
  size_t read = FILE_ReadCount(file, block, (size_t)length);
  FILE_Close(file);
  if (read != (size_t)length) {
    Mem_Free(block);
    LoadError_Set(ACTOR_TASK_FILE, "the file cannot be read");
    return -1;
  }
  // The text is read into the table over a copy of it: a damaged file leaves
  // the table as it was.
  static ActorTask kept[ACTOR_TASK_COUNT];
  memcpy(kept, g_ActorTasks, sizeof kept);
  int count = ActorTask_ReadText((const char*)block, read);
  Mem_Free(block);
  if (s_ProblemLine != 0 || count == 0) {
    memcpy(g_ActorTasks, kept, sizeof kept);
    if (count == 0)
      LoadError_Set(ACTOR_TASK_FILE, "the file holds no tasks");
    else
      LoadError_Set(ACTOR_TASK_FILE, "line %d: %s", s_ProblemLine, s_Problem);
    return -1;
  }
  return count;
}
