#include "tests/platform/display_kit.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

// The leak checker names a leak by the library that made it, which it can
// only do while that library is loaded: the libraries SDL, X11 and Mesa
// open stay loaded in this test program, so tests/lsan.supp can name them.
// Weak, so that a test program with its own choice of what to unload (the
// back-ends' tests) keeps that.
extern "C" __attribute__((weak)) int dlclose(void*) { return 0; }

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

bool XServer::Start(const char* screen) {
  const std::string size = screen != nullptr ? screen : "1024x768x24";
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return false;
  pid_ = fork();
  if (pid_ == 0) {
    // Xvfb ends with the test program, however that ends, and writes its
    // display number to the pipe once it takes connections. It must not
    // reset when a test closes the last window: a window opened during a
    // reset finds no server.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int out = dup(fds[1]);  // without close-on-exec
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    const std::string fdText = std::to_string(out);
    execlp("Xvfb", "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", size.c_str(), "-nolisten", "tcp", "-noreset",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    return false;
  }
  std::string number;
  pollfd wait = {fds[0], POLLIN, 0};
  char c;
  while (poll(&wait, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    std::fprintf(stderr, "Xvfb did not start (is it installed? tools/deps.sh installs it)\n");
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

bool SuiteDisplay::Start(const char* screen) {
  if (!server_.Start(screen)) return false;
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
