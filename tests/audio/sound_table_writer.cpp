/*
 * Builds sound table files for tests, first in memory and then on disk. Generated tones become
 * little-endian 16-bit PCM samples, TestTableBytes lays them out behind a header and an offset
 * table, and TestWriteTable saves the result. Bytes are placed by shifts, so the output does not
 * depend on the host's byte order.
 */
#include "tests/audio/sound_table_writer.h"

#include <cmath>
#include <cstdio>

#include "audio/sound_tables.h"
#include "platform/path.h"

namespace {
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(std::vector<uint8_t>& b, size_t at, uint16_t v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
}  // namespace

SoundFormat TestFormat16(uint32_t rate, int channels) {
  const uint16_t align = static_cast<uint16_t>(2 * channels);
  // At 8000 Hz mono the block is 2 bytes and the byte rate 16000.
  return SoundFormat{SOUND_FORMAT_PCM, static_cast<uint16_t>(channels), rate, rate * align, align, 16};
}

TestSample TestConstant(uint32_t rate, uint32_t frames, int16_t value) {
  TestSample s{TestFormat16(rate), std::vector<uint8_t>(frames * 2)};
  for (uint32_t i = 0; i < frames; i++) {
    s.data[2 * i] = static_cast<uint8_t>(value & 0xFF);
    s.data[2 * i + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
  }
  return s;
}

TestSample TestSine(uint32_t rate, uint32_t frames, double hz, double amplitude) {
  TestSample s{TestFormat16(rate), std::vector<uint8_t>(frames * 2)};
  for (uint32_t i = 0; i < frames; i++) {
    // The phase comes from the frame index, so rounding errors do not add up from frame to frame.
    int16_t v = static_cast<int16_t>(std::lrint(amplitude * std::sin(2.0 * M_PI * hz * i / rate)));
    s.data[2 * i] = static_cast<uint8_t>(v & 0xFF);
    s.data[2 * i + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  }
  return s;
}

std::vector<uint8_t> TestTableBytes(const std::vector<TestSample>& samples) {
  const size_t n = samples.size();
  size_t size = 12 + 4 * (n + 1);
  for (const TestSample& s : samples) size += 20 + s.data.size();
  // The last offset closes the last record at offset[N] + 8: the file's end.
  std::vector<uint8_t> b(size, 0);
  Put32(b, 0, 0x4C425354);
  Put32(b, 4, static_cast<uint32_t>(n));
  size_t at = 12 + 4 * (n + 1);
  for (size_t k = 0; k < n; k++) {
    const TestSample& s = samples[k];
    // Offsets are stored 8 below the record's file position: with two samples the first record
    // starts at 12 + 4 * 3 = 24 and its offset reads 16.
    Put32(b, 12 + 4 * k, static_cast<uint32_t>(at - 8));
    // The record's first four bytes are skipped and keep the zero from the vector's fill.
    Put16(b, at + 4, s.format.formatTag);
    Put16(b, at + 6, s.format.channels);
    Put32(b, at + 8, s.format.samplesPerSec);
    Put32(b, at + 12, s.format.avgBytesPerSec);
    Put16(b, at + 16, s.format.blockAlign);
    Put16(b, at + 18, s.format.bitsPerSample);
    std::copy(s.data.begin(), s.data.end(), b.begin() + static_cast<long>(at + 20));
    at += 20 + s.data.size();
  }
  Put32(b, 12 + 4 * n, static_cast<uint32_t>(at - 8));
  return b;
}

int TestWriteTable(const std::string& path, const std::vector<TestSample>& samples) {
  // Opening for writing creates the file but not its folders, so they must exist first.
  Path_MakeParentDirs(path.c_str());
  std::vector<uint8_t> b = TestTableBytes(samples);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  size_t put = std::fwrite(b.data(), 1, b.size(), f);
  std::fclose(f);
  return put == b.size() ? 1 : 0;
}

int TestWriteTableId(int table, const std::vector<TestSample>& samples) {
  return TestWriteTable(g_SoundTableDesc[table].path, samples);
}
