// An unfinished save's journal (".placing") replayed in a folder holding a
// season's files and their temporaries, beside a file outside it: the
// journal may move only the folder's own files, so the outside file must
// stand unchanged whatever the journal says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/fs.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
const char* const kNames[] = {"SeasonFile.vr", "Players.vr"};

std::string Read(const char* name) {
  std::string text;
  if (FILE* f = std::fopen(name, "rb")) {
    char chunk[256];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, got);
    std::fclose(f);
  }
  return text;
}

void Put(const char* name, const char* text) {
  Fuzz_WriteFile(name, reinterpret_cast<const uint8_t*>(text), std::string(text).size());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_Begin();
  std::filesystem::create_directories("Set");
  Put("Outside", "outside");
  Put("Outside.old", "outside old");
  Put("Set/SeasonFile.vr", "old");
  Put("Set/SeasonFile.vr.tmp", "new");
  Put("Set/Players.vr.old", "old players");
  Fuzz_WriteFile("Set/.placing", data, size);
  FileTemp_Recover("Set", kNames, 2);
  if (Read("Outside") != "outside" || Read("Outside.old") != "outside old") std::abort();
  std::remove("Set/.placing");
  return 0;
}
