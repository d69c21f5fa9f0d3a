#include "tests/platform/display_kit.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern char** environ;

ScopedEnv::~ScopedEnv() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    if (it->was) setenv(it->name.c_str(), it->value.c_str(), 1);
    else unsetenv(it->name.c_str());
  }
}

void ScopedEnv::Set(const char* name, const char* value) {
  const char* old = std::getenv(name);
  saved_.push_back({name, old != nullptr ? old : "", old != nullptr});
  if (value != nullptr) setenv(name, value, 1);
  else unsetenv(name);
}

bool XServer::Start() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  // The write end stays open in Xvfb, which writes its display number there.
  const std::string fdText = std::to_string(fds[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], fds[1]);  // clears close-on-exec
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const char* argv[] = {"Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp", nullptr};
  const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (spawned != 0) {
    std::fprintf(stderr, "cannot start Xvfb (is it installed? tools/deps.sh installs it)\n");
    close(fds[0]);
    pid_ = -1;
    return false;
  }
  std::string number;
  pollfd wait = {fds[0], POLLIN, 0};
  char c;
  while (poll(&wait, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    std::fprintf(stderr, "Xvfb did not say its display number\n");
    Stop();
    return false;
  }
  display_ = ":" + number;
  return true;
}

void XServer::Stop() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
  display_.clear();
}

std::vector<unsigned> XServer::ReadScreen(int x, int y, int width, int height) const {
  char command[512];
  std::snprintf(command, sizeof command,
                "xwd -root -silent -display %s | convert xwd:- -crop %dx%d+%d+%d +repage -depth 8 rgb:-",
                display_.c_str(), width, height, x, y);
  std::vector<unsigned> pixels;
  FILE* pipe = popen(command, "r");
  if (pipe == nullptr) return pixels;
  unsigned char rgb[3];
  while (std::fread(rgb, 1, 3, pipe) == 3) pixels.push_back(rgb[0] << 16 | rgb[1] << 8 | rgb[2]);
  pclose(pipe);
  if (pixels.size() != static_cast<size_t>(width) * height) pixels.clear();
  return pixels;
}

bool SuiteDisplay::Start() {
  if (!server_.Start()) return false;
  env_ = new ScopedEnv;
  env_->Set("DISPLAY", server_.display().c_str());
  env_->Set("WAYLAND_DISPLAY", nullptr);
  env_->Set("SDL_VIDEODRIVER", nullptr);
  return true;
}

void SuiteDisplay::Stop() {
  delete env_;
  env_ = nullptr;
  server_.Stop();
}
