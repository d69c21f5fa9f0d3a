// The program's settings key through the calls of the registry it once
// was (platform/settings.h keeps it as a text file under the config home).
// The statuses are the settings layer's: 0 success.
#pragma once
#include <cstddef>

struct SettingsKey;

#define APP_REGISTRY_PATH "Software\\Quillon\\Varnel 2000\\1.0"

// Opens or creates the key.
int Registry_CreateKey(SettingsKey** key, const char* path);
// Opens the key when it exists.
int Registry_OpenKey(SettingsKey** key, const char* path);
// Writes a string value; size (the text's bytes with its zero) is not
// needed and kept for the callers' sake.
int Registry_SetString(SettingsKey* key, const char* name, const char* text, size_t size);
// Reads a value into buffer; *size in: the buffer's bytes, out: the bytes
// the value needs.
int Registry_QueryValue(SettingsKey* key, const char* name, char* buffer, size_t* size);
// Closes the key (null: nothing).
void Registry_CloseKey(SettingsKey* key);
