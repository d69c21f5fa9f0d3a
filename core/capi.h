// Status codes of the foundation layer and the heap wrappers that report them.
#pragma once
#include <cstddef>
#include <cstdint>

typedef int32_t CAPI_RESULT;

enum : CAPI_RESULT {
  CAPI_RESULT_NULL = -1,  // end row of the code-to-text table
  CAPI_RESULT_OK = 0,
  CAPI_RESULT_TIMER_GENERIC = 1,  // no free timer slot
  CAPI_RESULT_TIMER_UNKNOWN = 2,  // no timer of that name
  CAPI_RESULT_TIMER_BADNAME = 3,  // null, empty or over-long name
  CAPI_RESULT_TIMER_TWICE = 4,    // a timer of that name exists already
  CAPI_RESULT_NOT_FOUND = 5,      // player tree and statistics store: no entry for the key
  CAPI_RESULT_BAD_ARGUMENT = 6,   // player tree and statistics store: bad argument
  CAPI_RESULT_GENERAL = 7,        // every file and memory failure
};

// The fixed text of a code; codes without a text give the text of the end row.
const char* CAPI_ResultText(CAPI_RESULT code);

// One heap block of size bytes (not cleared) into *out: 0, or 7 when the heap
// has no such block (then *out is left as it was).
CAPI_RESULT Mem_Alloc(size_t size, void** out);
// Frees a block from Mem_Alloc (null is allowed): 0.
CAPI_RESULT Mem_Free(void* block);

// For tests of out-of-memory paths: the next count calls of Mem_Alloc fail
// as if the heap were exhausted (0 restores normal service).
void Mem_FailNextAllocs(int count);
