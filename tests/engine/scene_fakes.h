// A recording back-end and a texture table for the scene tests.
#pragma once
#include <string>
#include <vector>

#include "backends/backend_interface.h"

struct RecordedCall {
  std::string name;
  std::vector<TLVertex> vertices;
  TramHandle texture;
  uint32_t colour;
  int32_t count;
};

// Binds the recording back-end (640 x 480, order 1), the fake textures and
// graphics active; clears the log and the remembered depth mode.
void SceneFakes_Start();
// Unbinds everything and frees what the fakes hold.
void SceneFakes_Stop();
std::vector<RecordedCall>& SceneFakes_Log();
// Names of the logged calls in order.
std::vector<std::string> SceneFakes_Names();
// The next picture loads as a texture of this size as loaded and in the
// file; a name listed as missing fails with 7.
void SceneFakes_SetPictureSize(int loadedW, int loadedH, int fileW, int fileH);
void SceneFakes_SetMissing(const char* name);
// Live references held on fake textures.
int SceneFakes_LiveReferences();
