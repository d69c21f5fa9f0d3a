/*
 * Builds the names that player lists show and undoes the tired mark so that a row can be matched
 * to its record again. The other formatters start from or fall back to List_FormatRecordName,
 * which keeps the plain part of the name identical everywhere.
 */
#include "frontend/kit/list_text.h"

#include <cstdio>
#include <cstring>

#include "league/player.h"

void List_FormatRecordName(const PlayerRecord* p, char* out) {
  // The precision limits each name to 16 characters, so the text is at most 34 long.
  std::snprintf(out, LIST_NAME_CHARS, "%.16s, %.16s", p->lastName, p->firstName);
}

void List_FormatPlayerName(const PlayerRecord* p, char* out) {
  List_FormatRecordName(p, out);
  // strncat adds its terminator beyond the given count, hence the extra 1 taken off.
  if (p->fatigue >= 0.01f) std::strncat(out, " *", LIST_NAME_CHARS - std::strlen(out) - 1);
}

void List_FormatPlayerInjury(const PlayerRecord* p, char* out) {
  if (p->injuryDays >= 1) std::snprintf(out, LIST_NAME_CHARS, "%.16s, %.16s (%dd)", p->lastName, p->firstName, p->injuryDays);
  else List_FormatRecordName(p, out);
}

void Ui_StripHumanMark(const char* text, char* out, size_t outSize) {
  if (outSize == 0) return;
  const char* mark = std::strstr(text, " *");
  if (mark == nullptr) {
    std::snprintf(out, outSize, "%s", text);
    return;
  }
  // Joins what stands before the mark to what follows its two characters.
  std::snprintf(out, outSize, "%.*s%s", (int)(mark - text), text, mark + 2);
}

void Text_PadAndAppend(char* buffer, size_t bufferSize, int width, const char* more) {
  if (bufferSize == 0) return;
  size_t length = std::strlen(buffer);
  while ((int)length < width && length + 1 < bufferSize) buffer[length++] = ' ';
  // Padding may have overwritten the old terminator, so a new one is set before appending.
  buffer[length] = 0;
  std::snprintf(buffer + length, bufferSize - length, "%s", more);
}
