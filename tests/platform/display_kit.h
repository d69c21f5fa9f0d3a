// What the window tests need around them: environment variables set for one
// test and put back afterwards, and a private X server (Xvfb) on a display
// number it picks itself, so parallel test runs never share one.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// Sets (or, with a null value, unsets) variables until destruction.
class ScopedEnv {
 public:
  ScopedEnv() = default;
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv();
  void Set(const char* name, const char* value);

 private:
  struct Saved {
    std::string name, value;
    bool was;
  };
  std::vector<Saved> saved_;
};

// An Xvfb of 1024x768x24 without TCP that never resets.
class XServer {
 public:
  static constexpr int kScreenWidth = 1024, kScreenHeight = 768;
  // Starts it and waits until it takes connections: ":N", or empty when it
  // could not start (why is on standard error). The screen is 1024x768x24
  // unless another Xvfb screen size ("1280x720x24") is given.
  bool Start(const char* screen = nullptr);
  void Stop();
  const std::string& display() const { return display_; }
  // The screen's pixels in the rectangle as 0x00RRGGBB, row by row (read
  // with xwd and ImageMagick's convert); empty on failure.
  std::vector<unsigned> ReadScreen(int x, int y, int width, int height) const;

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// One Xvfb for a whole test suite, with the environment pointing SDL at it
// (DISPLAY set, Wayland and a forced driver cleared) while it runs.
class SuiteDisplay {
 public:
  // Starts the server (of that screen size, see XServer::Start) and sets the
  // environment: false when it could not start.
  bool Start(const char* screen = nullptr);
  // Puts the environment back and stops the server.
  void Stop();
  // ":N", empty while not started.
  const std::string& display() const { return server_.display(); }
  const XServer& server() const { return server_; }

 private:
  XServer server_;
  ScopedEnv* env_ = nullptr;
};
