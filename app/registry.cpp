/*
 * Forwards the registry-style calls to the settings layer and hands any status back unchanged;
 * creating and opening swap their arguments, because that layer takes the path before the key.
 */
#include "app/registry.h"

#include "platform/settings.h"

int Registry_CreateKey(SettingsKey** key, const char* path) { return Settings_CreateKey(path, key); }

int Registry_OpenKey(SettingsKey** key, const char* path) { return Settings_OpenKey(path, key); }

int Registry_SetString(SettingsKey* key, const char* name, const char* text, size_t) {
  return Settings_SetString(key, name, text);
}

int Registry_QueryValue(SettingsKey* key, const char* name, char* buffer, size_t* size) {
  return Settings_QueryValue(key, name, buffer, size);
}

void Registry_CloseKey(SettingsKey* key) { Settings_CloseKey(key); }
