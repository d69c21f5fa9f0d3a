// The writer of the sound tables' file format ("Sounds/*.table"): a sample
// count N at byte 4, N + 1 offsets from byte 12 (entry k at 12 + 4k), and
// one record per sample from offset[k] + 8: 4 bytes the reader skips, the
// 16-byte PCM format block (tag, channels, rate, bytes per second, block
// align, bits) and the PCM data, offset[k+1] - offset[k] - 20 bytes of it.
// The last offset only closes the last sample, so the file ends at
// offset[N] + 8. Little-endian throughout. Every sample of a table shares
// the table's one format (mono 16-bit PCM here).
#pragma once
#include <cstddef>
#include <cstdint>

enum {
  SOUND_FILE_HEADER_BYTES = 12,
  SOUND_FILE_RECORD_SKIP = 8,  // offset[k] + 8: the record's first byte
  SOUND_FILE_FORMAT_AT = 12,   // offset[k] + 12: the format block
  SOUND_FILE_DATA_AT = 28,     // offset[k] + 28: the PCM data
  SOUND_FILE_RECORD_OVERHEAD = 20,
  SOUND_FILE_PCM_TAG = 1,
};

struct SoundPcmFormat {
  uint32_t samplesPerSecond;
  uint16_t channels;
  uint16_t bitsPerSample;
};

struct SoundKitSample {
  const int16_t* pcm;
  size_t frames;
};

// offset[0]: where the first sample's offset points for a table of n samples.
uint32_t SoundFile_FirstOffset(int n);
// The bytes of the whole file for these samples (0 when it would not fit in 32 bits).
size_t SoundFile_Size(const SoundKitSample* samples, int count, const SoundPcmFormat* format);
// Lays the file out into out (size bytes, exactly SoundFile_Size): 1, or 0.
int SoundFile_Encode(const SoundKitSample* samples, int count, const SoundPcmFormat* format, uint8_t* out,
                     size_t size);
// Writes the file whole at path (temporary file renamed into place): 1, or 0.
int SoundFile_Write(const char* path, const SoundKitSample* samples, int count, const SoundPcmFormat* format);
