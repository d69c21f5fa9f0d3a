/*
 * Creates a uniquely named folder and deletes its whole tree on destruction, first going back to
 * the directory that Enter recorded.
 */
#include "tests/support/tempdir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. mkdtemp overwrites the six X's in place, so it needs this
  // writable string.
  std::string pattern = std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/vrnl-test-XXXXXX";
  char* made = mkdtemp(pattern.data());
  if (made == nullptr) std::abort();
  path_ = made;
}

TempDir::~TempDir() {
  // saved_ stays empty unless Enter ran; leaving first keeps the process out of a deleted
  // directory.
  if (!saved_.empty() && chdir(saved_.c_str()) != 0) std::perror("chdir");
  std::error_code ignored;
  // The error_code overload reports failure without throwing a filesystem error out of the
  // destructor.
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::MakeDir(const std::string& relative) const { std::filesystem::create_directories(path_ + "/" + relative); }

void TempDir::WriteFile(const std::string& relative, const std::string& text) const {
  FILE* f = std::fopen((path_ + "/" + relative).c_str(), "wb");
  if (f == nullptr) std::abort();
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

std::string TempDir::ReadFile(const std::string& path) {
  std::string text;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return text;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
  std::fclose(f);
  return text;
}

void TempDir::Enter() {
  char cwd[PATH_MAX];
  // Only the first call records, so entering twice still returns to the original directory.
  if (saved_.empty() && getcwd(cwd, sizeof cwd) != nullptr) saved_ = cwd;
  if (chdir(path_.c_str()) != 0) std::abort();
}
