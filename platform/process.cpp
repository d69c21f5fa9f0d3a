/*
 * Wraps the system's calls for processes, pipes, local sockets and signals, mostly turning their
 * results into 1 or 0. Reads, writes, polls and waits that a signal interrupts are started again,
 * so callers don't see EINTR. Descriptor passing sends the descriptors with the first bytes and
 * leaves the rest to the plain read and write loops. Capturing a program's output joins a pipe, a
 * spawn and a read to the end, and reaps the child before judging the result.
 */
#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

int Process_CountCores() {
  long n = sysconf(_SC_NPROCESSORS_ONLN);
  // sysconf gives -1 when it cannot tell, which counts as one processor.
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
    // A write may take only part of the data: if 4096 of 10000 bytes went, p moves on by 4096 and
    // 5904 remain.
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
    // Zero means the writer closed before size bytes came. Bytes already read stay in data, but
    // the result is still 0.
    if (n <= 0) return 0;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return 1;
}

int Process_SocketPair(int fds[2]) { return socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0 ? 1 : 0; }

namespace {

enum { kMaxPassedFds = 4 };

}  // namespace

int Process_SendWithFds(int socket, const void* data, size_t size, const int* fds, int n) {
  // An empty message is refused because descriptors on a stream socket need at least one byte of
  // data to travel with.
  if (size == 0 || n < 0 || n > kMaxPassedFds || (n > 0 && fds == nullptr)) return 0;
  iovec io{const_cast<void*>(data), size};
  msghdr msg{};
  msg.msg_iov = &io;
  msg.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxPassedFds)];
  if (n > 0) {
    std::memset(control, 0, sizeof control);
    msg.msg_control = control;
    msg.msg_controllen = CMSG_SPACE(sizeof(int) * n);
    cmsghdr* c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    // cmsg_len counts the header and the descriptors without the padding at the end, while
    // msg_controllen above counts the padding too.
    c->cmsg_len = CMSG_LEN(sizeof(int) * n);
    std::memcpy(CMSG_DATA(c), fds, sizeof(int) * n);
  }
  ssize_t sent;
  do {
    sent = sendmsg(socket, &msg, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  if (sent <= 0) return 0;
  // The descriptors went with the first byte; the rest is plain data.
  size_t done = static_cast<size_t>(sent);
  return done == size || Process_WriteAll(socket, static_cast<const char*>(data) + done, size - done);
}

int Process_ReceiveWithFds(int socket, void* data, size_t size, int* fds, int n) {
  if (size == 0 || n < 0 || n > kMaxPassedFds || (n > 0 && fds == nullptr)) return 0;
  // Set before anything is received, so a descriptor that never comes reads as -1 on success and
  // on failure.
  for (int i = 0; i < n; ++i) fds[i] = -1;
  iovec io{data, size};
  msghdr msg{};
  msg.msg_iov = &io;
  msg.msg_iovlen = 1;
  alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * kMaxPassedFds)];
  msg.msg_control = control;
  // The whole buffer is offered even when n is smaller, so that extra descriptors reach the loop
  // below and are closed there.
  msg.msg_controllen = sizeof control;
  ssize_t got;
  do {
    // The flag makes the received descriptors close on exec, so programs started later don't
    // inherit them.
    got = recvmsg(socket, &msg, MSG_CMSG_CLOEXEC);
  } while (got < 0 && errno == EINTR);
  int kept = 0;
  for (cmsghdr* c = got > 0 ? CMSG_FIRSTHDR(&msg) : nullptr; c != nullptr; c = CMSG_NXTHDR(&msg, c)) {
    if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS) continue;
    // What follows the header is an array of descriptors: 8 bytes of it with 4-byte ints are two.
    int count = static_cast<int>((c->cmsg_len - CMSG_LEN(0)) / sizeof(int));
    for (int i = 0; i < count; ++i) {
      int fd = -1;
      std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
      if (kept < n) fds[kept++] = fd;
      else close(fd);
    }
  }
  size_t done = got > 0 ? static_cast<size_t>(got) : 0;
  if (got <= 0 || (done < size && !Process_ReadAll(socket, static_cast<char*>(data) + done, size - done))) {
    // Descriptors may have come although the rest of the data did not. Closing them here leaves
    // the caller nothing to clean up after a 0.
    for (int i = 0; i < kept; ++i) {
      close(fds[i]);
      fds[i] = -1;
    }
    return 0;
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
    // The code is also 0 for a process ended by a signal, so exited has to be looked at before it.
    end->code = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    end->signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  }
  return 1;
}

// kill takes 0 and negative ids as groups of processes, so only a positive id is let through.
int Process_Kill(int pid) { return pid > 0 && kill(pid, SIGKILL) == 0 ? 1 : 0; }

const char* Process_SignalName(int signal) {
  const char* name = strsignal(signal);
  return name != nullptr ? name : "unknown signal";
}

extern char** environ;

namespace {

// Reads the pipe to its end into a growing malloc'd buffer: 1, or 0.
int ReadToEnd(int fd, unsigned char** out, size_t* size) {
  size_t cap = 1 << 16;
  size_t n = 0;
  unsigned char* buf = static_cast<unsigned char*>(malloc(cap));
  if (buf == nullptr) return 0;
  for (;;) {
    // Grown before the read: a full buffer would ask for 0 bytes, and the 0 that read returns
    // would pass for the end of the pipe.
    if (n == cap) {
      unsigned char* bigger = static_cast<unsigned char*>(realloc(buf, cap * 2));
      if (bigger == nullptr) {
        free(buf);
        return 0;
      }
      buf = bigger;
      cap *= 2;
    }
    ssize_t got = read(fd, buf + n, cap - n);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      free(buf);
      return 0;
    }
    if (got == 0) break;
    n += static_cast<size_t>(got);
  }
  *out = buf;
  *size = n;
  return 1;
}

}  // namespace

int Process_RunCapture(const char* const* argv, unsigned char** out, size_t* size) {
  *out = nullptr;
  *size = 0;
  if (argv == nullptr || argv[0] == nullptr) return 0;
  int fds[2];
  // Close on exec keeps both ends out of programs that other threads start meanwhile. A stray copy
  // of the write end would hold off the end of the output.
  if (pipe2(fds, O_CLOEXEC) != 0) return 0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The copy made as descriptor 1 does not carry the close-on-exec flag, so the child keeps it as
  // its standard output.
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed before reading, or the pipe would never reach its end.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return 0;
  }
  unsigned char* data = nullptr;
  size_t n = 0;
  // The output is drained before the wait, because a child that fills the pipe stops until someone
  // reads and would never exit.
  int read = ReadToEnd(fds[0], &data, &n);
  close(fds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // After a failed read data is still null, which free accepts.
    free(data);
    return 0;
  }
  *out = data;
  *size = n;
  return 1;
}

int Process_FindProgram(const char* name) {
  if (name == nullptr || name[0] == '\0') return 0;
  // A name with a slash is taken as a path and tested as it stands, without PATH.
  if (strchr(name, '/') != nullptr) return access(name, X_OK) == 0 ? 1 : 0;
  const char* path = getenv("PATH");
  if (path == nullptr) return 0;
  char candidate[4096];
  while (*path != '\0') {
    const char* end = strchr(path, ':');
    size_t len = end != nullptr ? static_cast<size_t>(end - path) : strlen(path);
    // The 2 is for the slash and the terminating zero: "/usr/bin" and "lp" take 8 + 2 + 2 = 12
    // bytes. Empty entries and ones too long for the buffer are passed over.
    if (len > 0 && len + strlen(name) + 2 < sizeof candidate) {
      memcpy(candidate, path, len);
      candidate[len] = '/';
      strcpy(candidate + len + 1, name);
      if (access(candidate, X_OK) == 0) return 1;
    }
    if (end == nullptr) break;
    path = end + 1;
  }
  return 0;
}
