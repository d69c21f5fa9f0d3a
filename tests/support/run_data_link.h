// A data folder for the tests that render: the run directory's art, the
// software back-end and the tuning file linked into a scratch folder beside
// its roster sets, so that what the games write lands in the scratch folder
// and never in the run directory.
#pragma once
#include <filesystem>
#include <string>

inline void RunData_Link(const std::string& runDir, const std::string& folder) {
  namespace fs = std::filesystem;
  const fs::path run = runDir, to = folder;
  for (const char* name : {"Art", "qp_kern_sw.dll", "tune.txt"}) fs::create_symlink(run / name, to / name);
  fs::create_directories(to / "Stats");
  fs::create_directory_symlink(run / "Stats" / "Rom", to / "Stats" / "Rom");
}
