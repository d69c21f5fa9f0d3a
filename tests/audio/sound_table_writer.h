// A tiny writer of sound table files for the tests, in the layout the
// engine reads (audio/sound_file.h): the count at byte 4, N + 1 offsets from
// byte 12, and per sample 4 unread bytes, the 16-byte format and the data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sound_driver.h"

struct TestSample {
  SoundFormat format;
  std::vector<uint8_t> data;
};

// 16-bit mono at rate.
SoundFormat TestFormat16(uint32_t rate, int channels = 1);
// A sample of frames frames of a 16-bit mono tone whose every sample is
// value (so a test can tell samples apart by their bytes).
TestSample TestConstant(uint32_t rate, uint32_t frames, int16_t value);
// A sine of hz at amplitude (0..32767), 16-bit mono.
TestSample TestSine(uint32_t rate, uint32_t frames, double hz, double amplitude);
// The file's bytes.
std::vector<uint8_t> TestTableBytes(const std::vector<TestSample>& samples);
// Writes them to path (parent folders made): 1, or 0.
int TestWriteTable(const std::string& path, const std::vector<TestSample>& samples);
// Writes the table's file under Sounds/ of the current folder by its
// descriptor's name.
int TestWriteTableId(int table, const std::vector<TestSample>& samples);
