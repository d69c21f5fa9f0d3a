// "settings.txt" (the settings key's file) opened and queried: a value of
// the program's, one that cannot be there, and one asked for its size only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/settings.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
const char kKey[] = "Software\\Quillon\\Varnel 2000\\1.0";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_Begin();
  static std::string file;
  if (file.empty()) {
    // The key's file in the scratch folder, never the user's own.
    const std::string config = std::filesystem::current_path().string() + "/config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    char name[4096];
    if (!Settings_FileOfKey(kKey, name, sizeof name) || std::string(name).rfind(config, 0) != 0) std::abort();
    file = name;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  }
  Fuzz_WriteFile(file.c_str(), data, size);
  SettingsKey* key = nullptr;
  if (Settings_OpenKey(kKey, &key) != SETTINGS_OK) return 0;
  char value[64];
  for (const char* name : {"Path", "=", "InstallDir"}) {
    size_t room = sizeof value;
    Settings_QueryValue(key, name, value, &room);
    size_t needed = 0;
    Settings_QueryValue(key, name, nullptr, &needed);
  }
  Settings_CloseKey(key);
  return 0;
}
