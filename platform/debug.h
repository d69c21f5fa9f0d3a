// The debug trace. The game reports internal errors and traces through
// Debug_Print, which writes nothing unless the debug setting asks for it:
// the environment variable VRNL_DEBUG set to anything but "0" or empty, or
// Debug_SetEnabled(1). Output goes to standard error.
#pragma once

void Debug_Print(const char* format, ...) __attribute__((format(printf, 1, 2)));

// 1 on, 0 off, -1 back to what the environment says.
void Debug_SetEnabled(int on);
int Debug_IsEnabled();

// Tests capture the trace: every printed text is also passed to the sink
// (even when the trace is off, so a test sees what would be written).
typedef void (*DebugSink)(const char* text, void* user);
void Debug_SetSink(DebugSink sink, void* user);
