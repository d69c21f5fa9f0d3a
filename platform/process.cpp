#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

int Process_CountCores() {
  long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n < 1 ? 1 : static_cast<int>(n);
}

int Process_Fork() { return static_cast<int>(fork()); }

void Process_Exit(int code) { _exit(code); }

int Process_Pipe(int fds[2]) { return pipe(fds) == 0 ? 1 : 0; }

void Process_Close(int fd) {
  if (fd >= 0) close(fd);
}

int Process_WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return 0;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return 1;
}

int Process_ReadAll(int fd, void* data, size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    ssize_t n = read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return 0;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return 1;
}

int Process_WaitReadable(const int* fds, int n, int timeoutMs) {
  if (fds == nullptr || n <= 0) return -1;
  pollfd list[64];
  if (n > 64) n = 64;
  for (int i = 0; i < n; ++i) list[i] = {fds[i], POLLIN, 0};
  for (;;) {
    int r = poll(list, static_cast<nfds_t>(n), timeoutMs);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return -1;
    for (int i = 0; i < n; ++i)
      if (list[i].revents != 0) return i;
    return -1;
  }
}

void Process_IgnoreBrokenPipe() { signal(SIGPIPE, SIG_IGN); }

int Process_Wait(int pid, ProcessEnd* end) {
  int status = 0;
  pid_t r;
  do {
    r = waitpid(pid, &status, 0);
  } while (r < 0 && errno == EINTR);
  if (r != pid) return 0;
  if (end != nullptr) {
    end->exited = WIFEXITED(status) ? 1 : 0;
    end->code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    end->signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
  return 1;
}

int Process_Kill(int pid) { return pid > 0 && kill(pid, SIGKILL) == 0 ? 1 : 0; }

const char* Process_SignalName(int signal) {
  const char* name = strsignal(signal);
  return name != nullptr ? name : "unknown signal";
}
