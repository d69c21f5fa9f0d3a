// The sound table file ("*.table"), the layout every table of "Sounds/" is
// written in; all numbers little-endian, unsigned 32-bit unless said:
//   byte 0            not read
//   byte 4            the sample count N
//   byte 8            not read
//   byte 12 + 4k      offset[k], k = 0..N (one more than the samples)
//   offset[k] + 8     not read
//   offset[k] + 12    sample k's PCM format, 16 bytes: format tag (u16),
//                     channels (u16), samples per second, average bytes per
//                     second, block align (u16), bits per sample (u16)
//   offset[k] + 28    sample k's data, offset[k+1] - offset[k] - 20 bytes
// The reader checks every count and offset against the file's size before
// it is used, so a damaged file is refused, never read past.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/sound_driver.h"

enum { SOUND_FILE_OFFSETS_AT = 12, SOUND_FILE_FORMAT_AT = 12, SOUND_FILE_DATA_AT = 28, SOUND_FILE_FORMAT_BYTES = 16 };

struct SoundFileSample {
  uint32_t dataPos;     // file position of the first data byte
  uint32_t dataLength;  // bytes of data
  SoundFormat format;
};

// Reads the samples of an open table file (all of them when list is null,
// else the file's samples list[0..listCount-1] in that order) into samples.
// 1 when read; 0 with one line in the debug trace naming the table when the
// file is damaged: a count the file cannot hold, an offset or length outside
// the file, a list entry beyond the count, or a format the device cannot
// play. samples is then left empty.
int SoundFile_ReadIndex(FILE* file, const char* tableName, const int* list, int listCount,
                        std::vector<SoundFileSample>* samples);
