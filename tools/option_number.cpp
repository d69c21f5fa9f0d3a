/*
 * Lets strtol parse the text, then accepts it only if the parse consumed everything.
 */
#include "tools/option_number.h"

#include <cstdlib>

int OptionNumber_Parse(const char* text, long lo, long hi, long* out) {
  if (text == nullptr || *text == '\0') return 0;
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (*end != '\0' || v < lo || v > hi) return 0;
  *out = v;
  return 1;
}
