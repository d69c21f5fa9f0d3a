// The program's settings, kept where its registry key of old stood. The key
// "Software\Quillon\Varnel 2000\1.0" is the text file
//   $XDG_CONFIG_HOME/vrnl/settings.txt
// ($XDG_CONFIG_HOME unset, empty or relative: $HOME/.config). The key path
// is matched without regard to case; no other key exists. The file holds
// one "name=value" line per string value, in the order first set; in a value
// a backslash is written "\\", a newline "\n" and a carriage return "\r".
// Names are matched without regard to case and may hold neither "=" nor a
// line break. Lines starting with "#" and lines without "=" are skipped.
// Each change is written at once (to a new file renamed over the old).
//
// The statuses are those of the registry calls the shell wraps: 0 success,
// else one of SETTINGS_*.
#pragma once
#include <cstddef>

enum {
  SETTINGS_OK = 0,
  SETTINGS_NOT_FOUND = 2,      // no such key, or no such value
  SETTINGS_CANNOT_WRITE = 5,   // the folder or file cannot be made or written
  SETTINGS_BAD_ARGUMENT = 87,  // a null where there must be none, a bad name
  SETTINGS_MORE_DATA = 234,    // the buffer is too small for the value
};

struct SettingsKey;

// Opens the key, making its folder and an empty file when missing.
int Settings_CreateKey(const char* path, SettingsKey** key);
// Opens the key when its file exists (SETTINGS_NOT_FOUND otherwise).
int Settings_OpenKey(const char* path, SettingsKey** key);
// Sets a string value and writes the file.
int Settings_SetString(SettingsKey* key, const char* name, const char* text);
// Reads a string value. *size is the buffer's size in bytes on the way in
// and, on the way out, the size the value needs with its terminating zero;
// a null buffer only asks for that size; a buffer too small gets
// SETTINGS_MORE_DATA and is left alone.
int Settings_QueryValue(SettingsKey* key, const char* name, char* buffer, size_t* size);
// Closes the key (null: nothing).
int Settings_CloseKey(SettingsKey* key);
// The file that holds the key at path into out: 1, or 0 for an unknown key
// or a name that does not fit (out is then empty).
int Settings_FileOfKey(const char* path, char* out, size_t outSize);
