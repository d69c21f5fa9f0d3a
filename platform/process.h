// Worker processes: forking a copy of the program, the pipes between the
// copies, waiting for a copy to end and how it ended, and the processor
// count. Everything the operating system offers for this is called here and
// nowhere else.
//
// Forking is safe only while the program runs one thread and no driver
// (window, sound, network) has started: a caller forks early, and a
// program that needs copies later has them forked by a copy it made then.
#pragma once
#include <cstddef>

// The processors the program may run on (at least 1).
int Process_CountCores();

// A copy of the program: 0 in the copy, its process id in the caller, -1
// when none could be made.
int Process_Fork();
// Ends the calling process at once with the code: no exit handlers, no
// flushing of the C library's buffers, nothing of the program's drivers.
[[noreturn]] void Process_Exit(int code);

// A pipe: fds[0] reads, fds[1] writes. 1, or 0 when none could be made.
int Process_Pipe(int fds[2]);
void Process_Close(int fd);
// Writes all the bytes: 1, or 0 when the other end is gone or the write failed.
int Process_WriteAll(int fd, const void* data, size_t size);
// Reads exactly size bytes: 1, or 0 at the end of the pipe or on an error.
int Process_ReadAll(int fd, void* data, size_t size);
// A pair of connected local sockets, both ends reading and writing: 1, or 0
// when none could be made.
int Process_SocketPair(int fds[2]);
// Sends size bytes over a local socket together with n open descriptors
// (0 to 4), which the receiver gets as its own: 1, or 0 on failure.
int Process_SendWithFds(int socket, const void* data, size_t size, const int* fds, int n);
// Receives exactly size bytes and up to n descriptors sent with them (the
// ones not sent are -1; extra ones are closed): 1, or 0 at the end of the
// socket or on an error.
int Process_ReceiveWithFds(int socket, void* data, size_t size, int* fds, int n);
// Waits up to timeoutMs (-1 for ever) until one of the n descriptors can be
// read (or its writer is gone): the index of the first such, -1 on timeout
// or error.
int Process_WaitReadable(const int* fds, int n, int timeoutMs);
// A write to a pipe whose reader is gone fails with an error instead of
// ending the program.
void Process_IgnoreBrokenPipe();

// How a process ended.
struct ProcessEnd {
  int exited;  // 1 when it called exit, with code
  int code;
  int signal;  // the signal that ended it, else 0
};
// Waits for the process to end: 1 with how in *end, 0 when it is no child.
int Process_Wait(int pid, ProcessEnd* end);
// Runs the program argv[0] (looked up on PATH) with the arguments argv
// (null-terminated), no shell, its standard input empty and its standard
// error discarded, and collects what it writes on standard output into
// *out (malloc'd, *size bytes; the caller frees it). 1 when it ran and
// exited with code 0, else 0 with *out null. Safe from several threads.
int Process_RunCapture(const char* const* argv, unsigned char** out, size_t* size);
// 1 when a program of that name is found on PATH and may be run.
int Process_FindProgram(const char* name);
// Ends the process with SIGKILL: 1, or 0 when it could not be signalled.
int Process_Kill(int pid);
// The name of a signal ("Killed", "Segmentation fault"...), never null.
const char* Process_SignalName(int signal);
