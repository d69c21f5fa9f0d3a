// The sound engine on the tests' fake device, in a scratch folder where the
// tests write their own table files.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/announcer_queue.h"
#include "audio/audio_control.h"
#include "audio/audio_device.h"
#include "audio/sound_tables.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "platform/sound_fake.h"
#include "tests/audio/sound_table_writer.h"
#include "tests/support/tempdir.h"

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes and loads a table.
  void Load(int table, const std::vector<TestSample>& samples, const int* list = nullptr, int count = 0);
  // One game step of dt seconds: the clock moves on, then the audio update.
  void Step(float dt = 1.0f / 30.0f);
  // The stream sample's record.
  SoundStream& Stream(int table, int sample) { return g_SoundTables[table].streams[sample]; }
  // Lines of the debug trace since SetUp.
  std::vector<std::string> trace;

  TempDir dir_;
  GameState* savedGame_ = nullptr;
  GameClock savedClock_ = {};
};

// The bytes of a 16-bit constant value.
int16_t FirstSampleOf(const uint8_t* data);
