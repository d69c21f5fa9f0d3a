/*
 * Lists the files matching a pattern in a folder and its direct subfolders, then turns a pick into
 * a full path. FilePicker_Open fills and sorts the entries; the selection is an index into them,
 * and FilePicker_Accept joins folder and entry into chosen. Once the answer is no longer pending,
 * Accept and Choose just repeat it, while Cancel overwrites it at any time.
 */
#include "frontend/widgets/file_picker_model.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "frontend/season/file_screen_model.h"
#include "platform/path.h"

namespace fs = std::filesystem;

namespace {
// A name the picker will show: no separators, control characters or
// leading dot, and short enough for the screens' name fields.
bool PlainName(const std::string& name) {
  if (name.empty() || name[0] == '.' || name.size() >= FILE_PICKER_NAME_CHARS) return false;
  // Unsigned, so that bytes from 0x80 up, as in UTF-8 names, don't turn negative and pass for
  // control characters.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

// The entry's real place lies below the folder.
bool Inside(const fs::path& root, const fs::path& path) {
  std::error_code ec;
  fs::path real = fs::canonical(path, ec);
  if (ec) return false;
  std::string r = root.string(), p = real.string();
  // The slash after the root matters: with root /a/saves, the path /a/saves2/x shares the prefix
  // but is not below it.
  return p.size() > r.size() + 1 && p.compare(0, r.size(), r) == 0 && p[r.size()] == '/';
}

std::string Label(const std::string& file) {
  size_t dot = file.rfind('.');
  // Cuts at the last dot only: "Summer.v2.ssn" becomes "Summer.v2".
  return dot != std::string::npos && dot > 0 ? file.substr(0, dot) : file;
}

// The matching plain files of one folder (below: its name under the root,
// empty for the root itself).
void ListFiles(FilePickerModel* m, const fs::path& root, const fs::path& folder, const std::string& below) {
  std::error_code ec;
  // With the error_code forms a folder that can't be read ends the loop instead of throwing, and
  // entries found so far stay.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // The limit counts the entries of all folders together and applies in directory order, before
    // the sort.
    if (static_cast<int>(m->entries.size()) >= FILE_PICKER_MAX_ENTRIES) return;
    std::string name = it->path().filename().string();
    std::error_code kind;
    // Links are tested separately because is_regular_file follows them and would accept a link to
    // a file.
    if (!PlainName(name) || it->is_symlink(kind) || !it->is_regular_file(kind)) continue;
    if (!FileScreen_MatchPattern(m->pattern.c_str(), name.c_str()) || !Inside(root, it->path())) continue;
    m->entries.push_back(FilePickerEntry{Label(name), below.empty() ? name : below + "/" + name});
  }
}

bool EntryBefore(const FilePickerEntry& a, const FilePickerEntry& b) {
  int c = strcasecmp(a.label.c_str(), b.label.c_str());
  if (c != 0) return c < 0;
  return strcasecmp(a.relative.c_str(), b.relative.c_str()) < 0;
}
}  // namespace

int FilePicker_Open(FilePickerModel* m, const char* title, const char* folder, const char* pattern) {
  *m = FilePickerModel{};
  m->title = title != nullptr ? title : "";
  m->pattern = pattern != nullptr && pattern[0] != '\0' ? pattern : "*";
  char resolved[4096];
  if (folder == nullptr || !Path_Resolve(folder, resolved, sizeof resolved)) return 0;
  std::error_code ec;
  // canonical fails for a missing folder and resolves links, which gives Inside a root it can
  // compare as a prefix.
  fs::path root = fs::canonical(resolved, ec);
  if (ec || !fs::is_directory(root, ec)) return 0;
  m->folder = root.string();
  ListFiles(m, root, root, "");
  // ListFiles doesn't descend, so this pass adds the folders one level down and nothing deeper.
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    std::error_code kind;
    if (!PlainName(name) || it->is_symlink(kind) || !it->is_directory(kind) || !Inside(root, it->path())) continue;
    ListFiles(m, root, it->path(), name);
  }
  std::sort(m->entries.begin(), m->entries.end(), EntryBefore);
  return 1;
}

void FilePicker_Select(FilePickerModel* m, int index) {
  if (index < -1 || index >= static_cast<int>(m->entries.size())) return;
  m->selected = index;
}

void FilePicker_MoveSelection(FilePickerModel* m, int delta) {
  int n = static_cast<int>(m->entries.size());
  if (n == 0 || delta == 0) return;
  // With nothing selected, a move starts just outside the list: of 5 entries, +1 selects 0 and -1
  // selects 4.
  int from = m->selected >= 0 ? m->selected : delta > 0 ? -1 : n;
  FilePicker_Select(m, std::clamp(from + delta, 0, n - 1));
}

int FilePicker_Accept(FilePickerModel* m) {
  if (m->answer != FILE_PICKER_PENDING) return m->answer;
  if (m->selected < 0) {
    m->notice = "Pick a file from the list.";
    return m->answer;
  }
  m->chosen = m->folder + "/" + m->entries[m->selected].relative;
  m->answer = FILE_PICKER_OK;
  m->notice.clear();
  return m->answer;
}

int FilePicker_Choose(FilePickerModel* m, const char* name) {
  if (m->answer != FILE_PICKER_PENDING) return m->answer;
  // The first match in sorted order wins, so when two folders hold files with the same label, the
  // place below the folder tells them apart.
  for (int i = 0; name != nullptr && i < static_cast<int>(m->entries.size()); i++) {
    const FilePickerEntry& e = m->entries[i];
    if (strcasecmp(e.relative.c_str(), name) == 0 || strcasecmp(e.label.c_str(), name) == 0) {
      FilePicker_Select(m, i);
      return FilePicker_Accept(m);
    }
  }
  m->notice = std::string("There is no '") + (name != nullptr ? name : "") + "' in the list.";
  return m->answer;
}

void FilePicker_Cancel(FilePickerModel* m) {
  // Cancelling after an accepted pick withdraws it, path included.
  m->chosen.clear();
  m->answer = FILE_PICKER_CANCEL;
}
