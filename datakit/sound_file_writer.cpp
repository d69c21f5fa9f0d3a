/*
 * Lays a whole sound table out in memory and writes it to disk in one go. The size function sets
 * the exact length, the encoder refuses a buffer of another length, and both count record bytes
 * through the same helper, so offsets and data cannot drift apart. A size or result of 0 means
 * failure.
 */
#include "datakit/sound_file_writer.h"

#include <cstdlib>

#include "core/bytes.h"
#include "platform/fs.h"

namespace {

// What the reader never reads: a mark of the kit's tables at byte 0, the
// table format's version at byte 8, and each record's data length before
// its format block, for a person reading a dump.
const uint32_t kTableMark = 0x4C425453;  // "STBL"
const uint32_t kTableVersion = 1;

uint32_t DataBytes(const SoundKitSample& s, const SoundPcmFormat* f) {
  return (uint32_t)(s.frames * f->channels * (f->bitsPerSample / 8));
}

}  // namespace

uint32_t SoundFile_FirstOffset(int n) {
  // The first record starts right after the offsets: offset[0] + 8 = 12 + 4 (n + 1).
  return (uint32_t)(SOUND_FILE_HEADER_BYTES + 4 * (n + 1) - SOUND_FILE_RECORD_SKIP);
}

// Even a table without samples takes 16 bytes, so 0 is free to mean a refusal. Two mono 16-bit
// samples of 10 and 5 frames take 12 + 12 + 40 + 30 = 94 bytes.
size_t SoundFile_Size(const SoundKitSample* samples, int count, const SoundPcmFormat* format) {
  if (count < 0 || format == nullptr) return 0;
  unsigned long long size = SOUND_FILE_HEADER_BYTES + 4ull * (count + 1);
  for (int k = 0; k < count; ++k)
    size += SOUND_FILE_RECORD_OVERHEAD + (unsigned long long)DataBytes(samples[k], format);
  return size > 0xFFFFFFF0ull ? 0 : (size_t)size;
}

int SoundFile_Encode(const SoundKitSample* samples, int count, const SoundPcmFormat* format, uint8_t* out,
                     size_t size) {
  if (size == 0 || size != SoundFile_Size(samples, count, format)) return 0;
  const uint16_t blockAlign = (uint16_t)(format->channels * (format->bitsPerSample / 8));
  ByteWriter w;
  Bytes_InitWriter(&w, out, size);
  Bytes_WriteU32(&w, kTableMark);
  Bytes_WriteU32(&w, (uint32_t)count);
  Bytes_WriteU32(&w, kTableVersion);
  uint32_t offset = SoundFile_FirstOffset(count);
  // One offset more than there are samples; the last is written without looking at a sample. For
  // the 94-byte example they are 16, 56 and 86, and 86 + 8 is the file's end.
  for (int k = 0; k <= count; ++k) {
    Bytes_WriteU32(&w, offset);
    if (k < count) offset += SOUND_FILE_RECORD_OVERHEAD + DataBytes(samples[k], format);
  }
  for (int k = 0; k < count; ++k) {
    Bytes_WriteU32(&w, DataBytes(samples[k], format));
    Bytes_WriteU16(&w, SOUND_FILE_PCM_TAG);
    Bytes_WriteU16(&w, format->channels);
    Bytes_WriteU32(&w, format->samplesPerSecond);
    Bytes_WriteU32(&w, format->samplesPerSecond * blockAlign);
    Bytes_WriteU16(&w, blockAlign);
    Bytes_WriteU16(&w, format->bitsPerSample);
    // Samples go out as 16-bit values whatever the format says. With 24 bits the data would end
    // short of the computed size, and the check below would return 0.
    for (size_t i = 0; i < samples[k].frames * format->channels; ++i) Bytes_WriteI16(&w, samples[k].pcm[i]);
  }
  return !w.failed && w.pos == size;
}

int SoundFile_Write(const char* path, const SoundKitSample* samples, int count, const SoundPcmFormat* format) {
  size_t size = SoundFile_Size(samples, count, format);
  if (size == 0) return 0;
  uint8_t* bytes = (uint8_t*)malloc(size);
  if (bytes == nullptr) return 0;
  int ok = SoundFile_Encode(samples, count, format, bytes, size) && File_WriteWhole(path, bytes, size);
  free(bytes);
  return ok;
}
