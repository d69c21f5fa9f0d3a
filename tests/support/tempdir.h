// A scratch folder for one test: made under the system's temporary folder,
// entered on request, and removed with everything in it afterwards.
#pragma once
#include <string>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  // Makes the folder (and its parents) below the scratch folder.
  void MakeDir(const std::string& relative) const;
  // Writes text to a file below the scratch folder.
  void WriteFile(const std::string& relative, const std::string& text) const;
  // The whole contents of a file (any path), empty when it cannot be read.
  static std::string ReadFile(const std::string& path);
  // Makes the scratch folder current until destruction.
  void Enter();

 private:
  std::string path_;
  std::string saved_;
};
