/*
 * Looks up the text for a status code and wraps the heap so that failures come back as such codes.
 * A counter shared by Mem_FailNextAllocs and Mem_Alloc lets tests force allocation failures.
 */
#include "core/capi.h"

#include <cstdlib>

namespace {
struct ResultText {
  CAPI_RESULT code;
  const char* text;
};

// Kept in the order of the original table; the last row ends it.
const ResultText kResultTexts[] = {
    {CAPI_RESULT_GENERAL, "General error: no additional information available"},
    {CAPI_RESULT_TIMER_GENERIC, "Timer Module, Generic Error"},
    {CAPI_RESULT_TIMER_UNKNOWN, "Timer Module, Not Handled (unknown name)"},
    {CAPI_RESULT_TIMER_BADNAME, "Timer Module, Invalid name (null or bad pointer)"},
    {CAPI_RESULT_TIMER_TWICE, "Timer Module, Already handled (tried to create twice)"},
    {CAPI_RESULT_OK, "No error"},
    {CAPI_RESULT_NULL, "CAPI_RESULT_NULL"},
};

int g_failNextAllocs = 0;
}  // namespace

const char* CAPI_ResultText(CAPI_RESULT code) {
  for (const ResultText& row : kResultTexts) {
    // The end row matches whatever code is asked for, so codes without a row, such as
    // CAPI_RESULT_NOT_FOUND, get its text.
    if (row.code == code || row.code == CAPI_RESULT_NULL) return row.text;
  }
  return "CAPI_RESULT_NULL";
}

void Mem_FailNextAllocs(int count) { g_failNextAllocs = count > 0 ? count : 0; }

CAPI_RESULT Mem_Alloc(size_t size, void** out) {
  if (out == nullptr) return CAPI_RESULT_GENERAL;
  if (g_failNextAllocs > 0) {
    g_failNextAllocs--;
    return CAPI_RESULT_GENERAL;
  }
  // malloc(0) may return null, which would look like a failure; asking for one byte avoids that.
  void* block = std::malloc(size > 0 ? size : 1);
  if (block == nullptr) return CAPI_RESULT_GENERAL;
  *out = block;
  return CAPI_RESULT_OK;
}

CAPI_RESULT Mem_Free(void* block) {
  std::free(block);
  return CAPI_RESULT_OK;
}
