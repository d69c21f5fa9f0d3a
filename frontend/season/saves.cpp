#include "frontend/season/saves.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "frontend/season/file_screen.h"
#include "league/season.h"
#include "league/season_context.h"
#include "platform/fs.h"
#include "platform/msgbox.h"
#include "platform/path.h"

namespace {
enum { NAME_CHARS = FILE_SCREEN_NAME_CHARS, PATH_CHARS = FILE_SCREEN_PATH_CHARS, FORMED_CHARS = PATH_CHARS + 2 * NAME_CHARS };

// The current directory on entry and the saves folder below it, made
// current; the directory comes back when this goes.
class SavesFolder {
 public:
  SavesFolder() {
    Path_GetCurrentDir(saved_, sizeof saved_);
    std::snprintf(folder_, sizeof folder_, "%s\\%s", saved_, "Stats\\Saves");
    Path_SetCurrentDir(folder_);
  }
  ~SavesFolder() { Restore(); }
  void Restore() const {
    if (saved_[0] != '\0') Path_SetCurrentDir(saved_);
  }
  const char* folder() const { return folder_; }

 private:
  char saved_[PATH_CHARS] = "";
  char folder_[PATH_CHARS + 16] = "";
};

void Say(const char* format, const char* name) {
  char text[NAME_CHARS + 128];
  std::snprintf(text, sizeof text, format, name);
  MsgBox_Show(text, SAVES_CAPTION, MSGBOX_OK);
}

// The chosen path cut at its last separator into its folder and its name.
bool Split(const char* path, char* folder, char* name) {
  const char* cut = std::strrchr(path, '/');
  if (cut == nullptr || cut == path || std::strlen(cut + 1) >= NAME_CHARS) return false;
  std::snprintf(folder, PATH_CHARS, "%.*s", static_cast<int>(cut - path), path);
  std::snprintf(name, NAME_CHARS, "%s", cut + 1);
  return name[0] != '\0';
}

// Picking a marker on the screen puts its whole file name in the edit
// line; the season's name is the name without the marker's ending.
void DropMarkerEnding(char* name) {
  size_t len = std::strlen(name);
  if (len > 4 && (strcasecmp(name + len - 4, ".ssn") == 0 || strcasecmp(name + len - 4, ".plf") == 0)) name[len - 4] = '\0';
}
}  // namespace

int Saves_SaveSeason() {
  SavesFolder saves;
  // A new name must get through: the season's folder is made below.
  static const FileScreenFilter kFilters[] = {{"Season files {*.ssn}", "*.*"}, {"All files {*.*}", "*.*"}};
  CFileScreen screen(FILE_SCREEN_SAVE, "Save Season", kFilters, 2, saves.folder(), "", 0);
  if (screen.DoModal() != FILE_SCREEN_ANSWER_OK) return 0;

  char folder[PATH_CHARS], name[NAME_CHARS];
  if (!Split(screen.GetPathName(), folder, name)) return 0;
  DropMarkerEnding(name);
  if (name[0] == '\0') return 0;
  char formed[FORMED_CHARS];
  std::snprintf(formed, sizeof formed, "%s//%s.plf", folder, name);
  if (File_Exists(formed)) {
    MsgBox_Show("You can't save to this folder because a Playoff has been saved here.", SAVES_CAPTION, MSGBOX_OK);
    return 0;
  }
  // A season saved under the name keeps its marker in its own folder: the
  // folder shown on the screen is that season's, and is written again.
  char seasonFolder[FORMED_CHARS];
  std::snprintf(formed, sizeof formed, "%s//%s.ssn", folder, name);
  if (File_Exists(formed)) {
    int answer = MsgBox_Show("This Season file already exists.  Would you like to replace it?", SAVES_CAPTION,
                             MSGBOX_YESNOCANCEL);
    if (answer != MSGBOX_ANSWER_YES) return 0;
    std::snprintf(seasonFolder, sizeof seasonFolder, "%s", folder);
  } else {
    std::snprintf(seasonFolder, sizeof seasonFolder, "%s//%s", folder, name);
    if (!Path_MakeDirs(seasonFolder)) {
      Say("Couldn't create directory.  Season '%s' did not get saved.", name);
      return 0;
    }
  }
  saves.Restore();
  char marker[FORMED_CHARS + NAME_CHARS];
  std::snprintf(marker, sizeof marker, "%s//%s.ssn", seasonFolder, name);
  int written = Season_WriteSlot(&g_SeasonMode, seasonFolder) == 1 && File_WriteWhole(marker, "", 0) == 1 ? 1 : 0;
  Say(written == 1 ? "Season '%s' saved sucessfully." : "Season '%s' did not get saved.", name);
  return written;
}

int Saves_OpenRosterFile() {
  SavesFolder saves;
  static const FileScreenFilter kFilters[] = {{"Roster files {*.ssn}", "*.ssn"}, {"All files {*.*}", "*.*"}};
  CFileScreen screen(FILE_SCREEN_OPEN, "Open Custom", kFilters, 2, saves.folder(), "*.ssn", 1);
  if (screen.DoModal() != FILE_SCREEN_ANSWER_OK) return 0;
  const char* path = screen.GetPathName();
  const char* cut = std::strrchr(path, '/');
  size_t length = cut != nullptr ? static_cast<size_t>(cut - path) : 0;
  if (length == 0) return 0;
  if (length >= sizeof g_RosterSetPath) {
    MsgBox_Show("The folder of that season is too long a name to load it from.", SAVES_CAPTION, MSGBOX_OK);
    return 0;
  }
  std::memcpy(g_RosterSetPath, path, length);
  g_RosterSetPath[length] = '\0';
  return 1;
}
