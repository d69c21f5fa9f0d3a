// One copy of the program per run directory. The first copy holds a lock
// on "<runDir>/vrnl.lock" (flock: the system drops it when the holder ends
// in any way, so a lock file left by a killed copy blocks nothing) and
// listens on a local socket named after the run directory (an abstract
// unix-domain socket "vrnl-<uid>-<hash of the run directory's real path>",
// which leaves no file behind). A second copy finds the lock taken, may
// tell the user, and asks the first to come forward; the first copy's
// Instance_Poll turns each request into an EVENT_RAISE (platform/events.h).
#pragma once
#include <cstddef>

// Tries to become the first copy for runDir: 1 this is the first copy,
// 0 another copy runs, -1 the lock could not be made (no such folder, not
// writable; Instance_ErrorText says why). Acquiring again lets go of what
// an earlier call held first.
int Instance_Acquire(const char* runDir);
// A second copy asks the first to come forward: 1 asked, 0 it could not
// be reached (or this is not a second copy).
int Instance_NotifyFirst();
// Sends size bytes as one message to the first copy's socket of the run
// directory last acquired (the first copy may send to itself): 1 sent.
// Instance_NotifyFirst sends the request this way; tests and the fuzz
// harness send any bytes.
int Instance_SendMessage(const void* data, size_t size);
// The first copy queues an EVENT_RAISE for each waiting request: how many.
// Never waits; 0 unless this is the first copy.
int Instance_Poll();
// Lets go of the lock and the socket; nothing when none is held.
void Instance_Release();
// Why the last Instance_Acquire answered -1, else empty.
const char* Instance_ErrorText();
