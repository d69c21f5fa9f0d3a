// The single-copy socket's message: any bytes sent to the first copy, which
// must answer only the exact request with a raise and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/events.h"
#include "platform/instance.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_Begin();
  static bool first = false;
  if (!first) {
    first = Instance_Acquire(std::filesystem::current_path().c_str()) == 1;
    if (!first) std::abort();
  }
  if (size > 4096) return 0;  // more than any datagram the socket takes whole
  if (!Instance_SendMessage(data, size)) return 0;
  const int raised = Instance_Poll();
  const bool request = size == 5 && std::memcmp(data, "raise", 5) == 0;
  if (raised != (request ? 1 : 0)) std::abort();
  Events_Clear();
  return 0;
}
