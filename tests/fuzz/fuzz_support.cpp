/*
 * Prepares one scratch folder per process and feeds inputs to the game's readers as files inside
 * it. Fuzz_Begin fills g_scratch once, and the other entry points reach it directly or through
 * Fuzz_CopyFromKit and Fuzz_WriteFile, so relative names resolve there. A set-up failure aborts
 * with a message, so it can't pass for an input the reader rejected.
 */
#include "tests/fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "league/season.h"
#include "league/stats.h"
#include "platform/debug.h"
#include "platform/msgbox.h"

#ifndef VRNL_FUZZ_KIT_DIR
#error "VRNL_FUZZ_KIT_DIR names the data kit's tree of the fuzz build"
#endif

namespace {

std::string g_scratch;

int Fuzz_SilentBox(const char*, const char*, int flags, void*) {
  // Every bit of MSGBOX_YESNO must be set for a yes; other boxes get OK.
  return (flags & MSGBOX_YESNO) == MSGBOX_YESNO ? MSGBOX_ANSWER_YES : MSGBOX_ANSWER_OK;
}

void Fuzz_RemoveScratch() {
  if (g_scratch.empty()) return;
  std::error_code ignored;
  // Leaves the folder before deleting it; the error_code forms report failure without throwing,
  // which matters inside an atexit handler.
  std::filesystem::current_path("/", ignored);
  std::filesystem::remove_all(g_scratch, ignored);
}

[[noreturn]] void Fuzz_Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz harness set-up failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace

void Fuzz_Begin() {
  if (!g_scratch.empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp") + "/vrnl-fuzz-XXXXXX";
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) Fuzz_Fail("cannot make " + pattern);
  g_scratch = pattern;
  std::atexit(Fuzz_RemoveScratch);
  if (chdir(g_scratch.c_str()) != 0) Fuzz_Fail("cannot enter " + g_scratch);
  Debug_SetEnabled(0);
  MsgBox_SetPresenter(Fuzz_SilentBox, nullptr);
}

void Fuzz_CopyFromKit(const char* relative) {
  Fuzz_Begin();
  namespace fs = std::filesystem;
  fs::path from = fs::path(VRNL_FUZZ_KIT_DIR) / relative;
  fs::path to = fs::path(g_scratch) / relative;
  std::error_code error;
  fs::create_directories(to.parent_path(), error);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (error) Fuzz_Fail("cannot copy " + from.string() + ": " + error.message());
}

void Fuzz_WriteFile(const char* relative, const uint8_t* data, size_t size) {
  Fuzz_Begin();
  FILE* f = std::fopen(relative, "wb");
  if (f == nullptr) Fuzz_Fail(std::string("cannot write ") + relative);
  // An empty input is valid and leaves an empty file; data isn't touched then.
  if (size > 0 && std::fwrite(data, 1, size, f) != size) Fuzz_Fail(std::string("cannot write ") + relative);
  std::fclose(f);
}

void FuzzSeason_Load(const char* replaced, const uint8_t* data, size_t size) {
  static Season* season = nullptr;
  if (season == nullptr) {
    Fuzz_CopyFromKit("Stats/Rom/Demo");
    for (const char* name : {"Stats/Rom/Sched16.vr", "Stats/Rom/Sched81.vr", "Stats/Rom/Sched162.vr"})
      Fuzz_CopyFromKit(name);
    season = static_cast<Season*>(std::calloc(1, sizeof(Season)));
    if (season == nullptr) Fuzz_Fail("out of memory");
  }
  // "Stats/Rom/Sched162.vr" is kept as it is, while "Stats.vr" lacks the slash and becomes
  // "Stats/Rom/Demo/Stats.vr".
  std::string path = std::string(replaced).rfind("Stats/", 0) == 0 ? replaced : std::string("Stats/Rom/Demo/") + replaced;
  Fuzz_WriteFile(path.c_str(), data, size);
  uint32_t sums[3];
  Season_LoadChecksums(sums, "Stats/Rom/Demo");
  Season_LoadSlot(season, "Stats/Rom/Demo");
  Season_Free(season);
  StatsDB_FreeAll();
}
