/*
 * Holds the settings as a list of name and value strings and mirrors them in a text file. Opening
 * finds the file for the key path, reads all of it into the list and, when asked, makes the
 * folders and file that are missing. Queries look only at the list, while setting a value changes
 * the list and then rewrites the whole file. Each open key has its own list, which lasts until the
 * key is closed.
 */
#include "platform/settings.h"

#include <pwd.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {
const char kGameKey[] = "Software\\Quillon\\Varnel 2000\\1.0";
}  // namespace

struct SettingsKey {
  std::string file;
  std::vector<std::pair<std::string, std::string>> values;
};

namespace {
std::string ConfigHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return xdg;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    // Without HOME the home folder comes from the user's entry in the password database.
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : "";
  }
  return std::string(home) + "/.config";
}

int MakeDirs(const std::string& dir) {
  for (size_t at = 1; at <= dir.size(); ++at) {
    // Makes each parent in turn: "/a/b" gives "/a", then "/a/b". Starting at 1 leaves out the
    // root.
    if (at < dir.size() && dir[at] != '/') continue;
    const std::string part = dir.substr(0, at);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return 0;
  }
  struct stat st;
  // mkdir reports EEXIST for a plain file as well, so the last step checks that the path really is
  // a folder.
  return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Doubling the backslash keeps a value that holds a backslash followed by n apart from one
    // that holds a line break.
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    // Any character other than n and r stands for itself, which also turns a doubled backslash
    // back into one.
    out += next == 'n' ? '\n' : (next == 'r' ? '\r' : next);
  }
  return out;
}

void Load(SettingsKey* key, FILE* f) {
  std::string line;
  int c;
  // The second condition gives a last line without a newline one more round, so it is stored too.
  while ((c = std::fgetc(f)) != EOF || !line.empty()) {
    if (c != EOF && c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    // The first "=" divides the line, so "a=b=c" is the name "a" with the value "b=c".
    const size_t eq = line.find('=');
    if (!line.empty() && line[0] != '#' && eq != std::string::npos)
      key->values.emplace_back(line.substr(0, eq), Unescape(line.substr(eq + 1)));
    line.clear();
    if (c == EOF) break;
  }
}

int Save(const SettingsKey* key) {
  // The new file stands in the same folder, since a rename cannot cross file systems.
  const std::string temp = key->file + ".new";
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) return SETTINGS_CANNOT_WRITE;
  std::fputs("# Varnel 2000 settings\n", f);
  for (const auto& [name, value] : key->values) std::fprintf(f, "%s=%s\n", name.c_str(), Escape(value).c_str());
  const int written = std::fflush(f) == 0 && !std::ferror(f);
  const int closed = std::fclose(f) == 0;
  // The rename comes only after flushing and closing have succeeded, so a failed write leaves the
  // old settings as they were.
  if (!written || !closed || std::rename(temp.c_str(), key->file.c_str()) != 0) {
    std::remove(temp.c_str());
    return SETTINGS_CANNOT_WRITE;
  }
  return SETTINGS_OK;
}

// The result points into the list and is good only until a value is added. If the file repeats a
// name, the first one is found.
std::pair<std::string, std::string>* Find(SettingsKey* key, const char* name) {
  for (auto& value : key->values)
    if (strcasecmp(value.first.c_str(), name) == 0) return &value;
  return nullptr;
}

// A name with "=" or a line break would be divided at another place when the file is read back.
int IsGoodName(const char* name) { return name != nullptr && std::strpbrk(name, "=\n\r") == nullptr; }

// Opens the key's file, making it when asked.
int Open(const char* path, SettingsKey** key, int create) {
  if (key == nullptr) return SETTINGS_BAD_ARGUMENT;
  *key = nullptr;
  char file[4096];
  if (path == nullptr) return SETTINGS_BAD_ARGUMENT;
  if (!Settings_FileOfKey(path, file, sizeof file)) return SETTINGS_NOT_FOUND;
  FILE* f = std::fopen(file, "rb");
  if (f == nullptr && !create) return SETTINGS_NOT_FOUND;
  SettingsKey* made = new SettingsKey;
  made->file = file;
  if (f != nullptr) {
    Load(made, f);
    std::fclose(f);
  } else {
    const std::string dir = made->file.substr(0, made->file.rfind('/'));
    // The list is still empty here, so the new file holds only its comment line.
    const int status = MakeDirs(dir) ? Save(made) : SETTINGS_CANNOT_WRITE;
    if (status != SETTINGS_OK) {
      delete made;
      return status;
    }
  }
  *key = made;
  return SETTINGS_OK;
}
}  // namespace

int Settings_FileOfKey(const char* path, char* out, size_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  out[0] = '\0';
  if (path == nullptr || strcasecmp(path, kGameKey) != 0) return 0;
  const std::string file = ConfigHome() + "/vrnl/settings.txt";
  if (file.size() + 1 > outSize) return 0;
  std::memcpy(out, file.c_str(), file.size() + 1);
  return 1;
}

int Settings_CreateKey(const char* path, SettingsKey** key) { return Open(path, key, 1); }

int Settings_OpenKey(const char* path, SettingsKey** key) { return Open(path, key, 0); }

int Settings_SetString(SettingsKey* key, const char* name, const char* text) {
  if (key == nullptr || text == nullptr || !IsGoodName(name)) return SETTINGS_BAD_ARGUMENT;
  auto* value = Find(key, name);
  // A value that exists keeps its place in the file and the spelling its name was first given.
  if (value != nullptr) value->second = text;
  else key->values.emplace_back(name, text);
  return Save(key);
}

int Settings_QueryValue(SettingsKey* key, const char* name, char* buffer, size_t* size) {
  if (key == nullptr || name == nullptr || size == nullptr) return SETTINGS_BAD_ARGUMENT;
  const auto* value = Find(key, name);
  if (value == nullptr) return SETTINGS_NOT_FOUND;
  const size_t need = value->second.size() + 1;
  // The caller's size is saved before it is overwritten with the needed one. For "abc" that is 4,
  // and a buffer of 3 gets SETTINGS_MORE_DATA.
  const size_t have = *size;
  *size = need;
  if (buffer == nullptr) return SETTINGS_OK;
  if (have < need) return SETTINGS_MORE_DATA;
  std::memcpy(buffer, value->second.c_str(), need);
  return SETTINGS_OK;
}

int Settings_CloseKey(SettingsKey* key) {
  delete key;
  return SETTINGS_OK;
}
