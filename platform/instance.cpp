/*
 * Lets one process per run directory be the first copy, by holding a lock on vrnl.lock, and lets
 * later copies reach it by datagram on a Unix socket named after that directory. Instance_Acquire
 * comes first, since it settles the role and the address the other calls use. A later copy then
 * sends its request with Instance_NotifyFirst, and the first copy turns waiting requests into
 * raise events each time it calls Instance_Poll.
 */
#include "platform/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/events.h"

namespace {
const char kRequest[] = "raise";

int g_lockFd = -1;
int g_socketFd = -1;
int g_first = 0;
sockaddr_un g_address;
socklen_t g_addressSize = 0;
char g_error[512] = "";

// The abstract socket's address for the run directory.
void MakeAddress(const char* realDir) {
  uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (const char* c = realDir; *c != '\0'; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
  std::memset(&g_address, 0, sizeof g_address);
  g_address.sun_family = AF_UNIX;
  // Writing starts at byte 1: the leading zero byte makes the name abstract, so no socket file is
  // left behind.
  const int n = std::snprintf(g_address.sun_path + 1, sizeof g_address.sun_path - 1, "vrnl-%u-%016llx",
                              static_cast<unsigned>(getuid()), static_cast<unsigned long long>(hash));
  // Abstract names are compared by length, with no terminator. User 1000 gives 10 + 16 = 26
  // characters, so the size is 2 + 1 + 26 = 29.
  g_addressSize = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
}

void CloseAll() {
  // Closing without unlocking: a forked child that lets go must not take
  // the lock from its parent, which shares the open file.
  if (g_socketFd >= 0) close(g_socketFd);
  if (g_lockFd >= 0) close(g_lockFd);
  g_socketFd = g_lockFd = -1;
  g_first = 0;
  g_addressSize = 0;
}

int Fail(const char* what, const char* runDir) {
  // The message is built before CloseAll, whose close calls may change errno.
  std::snprintf(g_error, sizeof g_error, "%s %s/vrnl.lock: %s", what, runDir, std::strerror(errno));
  CloseAll();
  return -1;
}
}  // namespace

int Instance_Acquire(const char* runDir) {
  CloseAll();
  g_error[0] = '\0';
  if (runDir == nullptr || runDir[0] == '\0') {
    errno = EINVAL;
    return Fail("cannot make", "(no run directory)");
  }
  char realDir[PATH_MAX];
  // Resolving links and relative parts gives each spelling of the directory the same hash.
  if (realpath(runDir, realDir) == nullptr) return Fail("cannot make", runDir);
  char lockPath[PATH_MAX + 16];
  std::snprintf(lockPath, sizeof lockPath, "%s/vrnl.lock", realDir);
  g_lockFd = open(lockPath, O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (g_lockFd < 0) return Fail("cannot make", runDir);
  MakeAddress(realDir);
  if (flock(g_lockFd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) return Fail("cannot lock", runDir);
    // Only the lock file is closed here; CloseAll would also clear the address that
    // Instance_SendMessage needs.
    close(g_lockFd);
    g_lockFd = -1;
    return 0;
  }
  g_first = 1;
  g_socketFd = socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // Without its socket the first copy still runs; it just cannot be raised.
  if (g_socketFd >= 0 && bind(g_socketFd, reinterpret_cast<sockaddr*>(&g_address), g_addressSize) != 0) {
    close(g_socketFd);
    g_socketFd = -1;
  }
  return 1;
}

int Instance_SendMessage(const void* data, size_t size) {
  if (g_addressSize == 0) return 0;
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  const ssize_t sent = sendto(fd, data, size, 0, reinterpret_cast<sockaddr*>(&g_address), g_addressSize);
  close(fd);
  return sent == static_cast<ssize_t>(size);
}

int Instance_NotifyFirst() {
  if (g_first) return 0;
  return Instance_SendMessage(kRequest, sizeof kRequest - 1);
}

int Instance_Poll() {
  if (!g_first || g_socketFd < 0) return 0;
  int requests = 0;
  char buffer[64];
  for (;;) {
    const ssize_t n = recv(g_socketFd, buffer, sizeof buffer, 0);
    // The socket does not block, so an empty queue ends the loop here.
    if (n < 0) break;
    // One recv takes one datagram; anything but the exact 5 bytes is dropped and the loop goes on.
    if (n != static_cast<ssize_t>(sizeof kRequest - 1) || std::memcmp(buffer, kRequest, n) != 0) continue;
    EventRecord e;
    std::memset(&e, 0, sizeof e);
    e.kind = EVENT_RAISE;
    Events_Inject(&e);
    ++requests;
  }
  return requests;
}

void Instance_Release() { CloseAll(); }

const char* Instance_ErrorText() { return g_error; }
