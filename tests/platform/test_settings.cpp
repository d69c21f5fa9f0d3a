/*
 * Checks a registry-like store of named strings kept in a text file under the user's config
 * folder. A key is opened or created, its values are set and queried through the handle, and the
 * handle is closed. Opening needs an existing file, while creating makes what is missing; a
 * foreign key is not found either way. The fixture points XDG_CONFIG_HOME at a temporary folder so
 * that tests stay off the real settings.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/platform/display_kit.h"
#include "tests/support/tempdir.h"

namespace {
const char kKey[] = "Software\\Quillon\\Varnel 2000\\1.0";

class Settings : public testing::Test {
 protected:
  void SetUp() override { env_.Set("XDG_CONFIG_HOME", home_.path().c_str()); }
  // Asks twice, as registry callers do: a null buffer yields the size, then a buffer of that size
  // is filled. The size counts the terminator, which is cut off here: "D:\" is 4 bytes but comes
  // back as 3 characters.
  std::string Query(SettingsKey* key, const char* name) {
    size_t size = 0;
    EXPECT_EQ(Settings_QueryValue(key, name, nullptr, &size), SETTINGS_OK) << name;
    std::string text(size, '?');
    EXPECT_EQ(Settings_QueryValue(key, name, text.data(), &size), SETTINGS_OK) << name;
    EXPECT_EQ(size, text.size());
    return text.substr(0, size - 1);
  }
  TempDir home_;
  ScopedEnv env_;
};
}  // namespace

TEST_F(Settings, StringsSurviveTheFileWhateverTheyHold) {
  // Each text holds something that could upset a file of name=value lines: backslashes, an equals
  // sign, line breaks, or nothing at all.
  const struct {
    const char* name;
    const char* text;
  } values[] = {
      {"Path", "C:\\Varnel\\"},
      {"Player Name", "Ann = Lee"},
      {"Notes", "one\ntwo\r\nthree\\n"},
      {"Empty", ""},
  };
  SettingsKey* key = nullptr;
  ASSERT_EQ(Settings_OpenKey(kKey, &key), SETTINGS_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
  ASSERT_EQ(Settings_CreateKey(kKey, &key), SETTINGS_OK);
  for (const auto& v : values) EXPECT_EQ(Settings_SetString(key, v.name, v.text), SETTINGS_OK) << v.name;
  EXPECT_EQ(Settings_SetString(key, "path", "D:\\"), SETTINGS_OK);  // names ignore case
  EXPECT_EQ(Settings_CloseKey(key), SETTINGS_OK);

  // Replacing "path" kept the first spelling and position. Line breaks are escaped to keep a value
  // on one line, and backslashes are doubled so that a typed "\n" differs from a real break. An
  // equals sign in a value needs no escape, since the first one on the line ends the name.
  EXPECT_EQ(TempDir::ReadFile(home_ / "vrnl/settings.txt"),
            "# Varnel 2000 settings\nPath=D:\\\\\nPlayer Name=Ann = Lee\nNotes=one\\ntwo\\r\\nthree\\\\n\nEmpty=\n");
  ASSERT_EQ(Settings_OpenKey("SOFTWARE\\quillon\\varnel 2000\\1.0", &key), SETTINGS_OK);
  EXPECT_EQ(Query(key, "PATH"), "D:\\");
  // Starts at 1 because the first value was replaced by "D:\" and is checked above.
  for (size_t i = 1; i < std::size(values); ++i) EXPECT_EQ(Query(key, values[i].name), values[i].text);
  Settings_CloseKey(key);
}

TEST_F(Settings, QueriesFollowTheRegistrysSizeRules) {
  home_.MakeDir("vrnl");
  home_.WriteFile("vrnl/settings.txt", "# made by hand\nno equals sign here\nTeam=Harbor City\n");
  SettingsKey* key = nullptr;
  ASSERT_EQ(Settings_OpenKey(kKey, &key), SETTINGS_OK);
  char buffer[16] = "untouched";
  // "Harbor City" needs 12 bytes with its terminator. With only 5 offered, the call reports the 12
  // and leaves the buffer alone.
  size_t size = 5;
  EXPECT_EQ(Settings_QueryValue(key, "Team", buffer, &size), SETTINGS_MORE_DATA);
  EXPECT_EQ(size, 12u);
  EXPECT_STREQ(buffer, "untouched");
  // size carries the capacity in and the length out, so it is set again before the next query.
  size = sizeof buffer;
  EXPECT_EQ(Settings_QueryValue(key, "Team", buffer, &size), SETTINGS_OK);
  EXPECT_STREQ(buffer, "Harbor City");
  EXPECT_EQ(size, 12u);
  EXPECT_EQ(Settings_QueryValue(key, "no equals sign here", buffer, &size), SETTINGS_NOT_FOUND);
  EXPECT_EQ(Settings_QueryValue(key, "Coach", buffer, &size), SETTINGS_NOT_FOUND);
  EXPECT_EQ(Settings_QueryValue(key, "Team", buffer, nullptr), SETTINGS_BAD_ARGUMENT);
  // An equals sign or a line break in a name would make its line read back as something else, so
  // such names are refused.
  EXPECT_EQ(Settings_SetString(key, "a=b", "x"), SETTINGS_BAD_ARGUMENT);
  EXPECT_EQ(Settings_SetString(key, "a\nb", "x"), SETTINGS_BAD_ARGUMENT);
  EXPECT_EQ(Settings_SetString(key, "Team", nullptr), SETTINGS_BAD_ARGUMENT);
  EXPECT_EQ(Settings_SetString(nullptr, "Team", "x"), SETTINGS_BAD_ARGUMENT);
  Settings_CloseKey(key);
  EXPECT_EQ(Settings_OpenKey("Software\\Other\\1.0", &key), SETTINGS_NOT_FOUND);
  EXPECT_EQ(Settings_CreateKey("Software\\Other\\1.0", &key), SETTINGS_NOT_FOUND);
  EXPECT_EQ(Settings_CreateKey(nullptr, &key), SETTINGS_BAD_ARGUMENT);
  EXPECT_EQ(Settings_CreateKey(kKey, nullptr), SETTINGS_BAD_ARGUMENT);
}

TEST_F(Settings, TheFileLivesUnderTheConfigHome) {
  // Only an absolute XDG_CONFIG_HOME counts; unset, empty or relative, it gives way to .config
  // under HOME. Just the name is worked out, so these folders need not exist.
  const struct {
    const char* xdg;
    const char* file;
  } cases[] = {
      {"/somewhere/config", "/somewhere/config/vrnl/settings.txt"},
      {nullptr, "/h/.config/vrnl/settings.txt"},
      {"", "/h/.config/vrnl/settings.txt"},
      {"relative/config", "/h/.config/vrnl/settings.txt"},
  };
  env_.Set("HOME", "/h");
  for (const auto& c : cases) {
    env_.Set("XDG_CONFIG_HOME", c.xdg);
    char file[256];
    ASSERT_EQ(Settings_FileOfKey(kKey, file, sizeof file), 1);
    EXPECT_STREQ(file, c.file);
  }
  char tiny[8];
  EXPECT_EQ(Settings_FileOfKey(kKey, tiny, sizeof tiny), 0);
  EXPECT_STREQ(tiny, "");
}

TEST_F(Settings, AFolderThatCannotBeWrittenGivesAnErrorStatus) {
  home_.WriteFile("plain", "a file, not a folder");
  // A path that runs through a plain file fails even for root, which missing write permission
  // would not ensure.
  env_.Set("XDG_CONFIG_HOME", (home_ / "plain/config").c_str());
  // Starts as a non-null value so that the check below proves a failed create clears the handle.
  SettingsKey* key = reinterpret_cast<SettingsKey*>(&key);
  EXPECT_EQ(Settings_CreateKey(kKey, &key), SETTINGS_CANNOT_WRITE);
  EXPECT_EQ(key, nullptr);
  EXPECT_EQ(Settings_OpenKey(kKey, &key), SETTINGS_NOT_FOUND);

  // A folder that goes away under an open key fails the next write.
  env_.Set("XDG_CONFIG_HOME", home_.path().c_str());
  ASSERT_EQ(Settings_CreateKey(kKey, &key), SETTINGS_OK);
  std::filesystem::remove_all(home_ / "vrnl");
  // A plain file takes the folder's name, so the folder cannot simply be made again. The error
  // comes from Settings_SetString itself, before the key is closed.
  home_.WriteFile("vrnl", "in the way");
  EXPECT_EQ(Settings_SetString(key, "Team", "Harbor City"), SETTINGS_CANNOT_WRITE);
  Settings_CloseKey(key);
}
