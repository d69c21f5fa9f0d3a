/*
 * Turns a sound table file into a list of sample positions, lengths and formats without loading
 * the sound data itself. SoundFile_ReadIndex first bounds the sample count by the file's size,
 * then has ReadSample check and decode one record per wanted sample. Failed checks go through
 * Refuse, whose 0 travels back to the caller. Results gather in a local vector that is handed over
 * once every record has passed.
 */
#include "audio/sound_file.h"

#include "platform/debug.h"

namespace {

int ReadAt(FILE* f, int64_t pos, void* to, size_t n) {
  if (pos < 0 || std::fseek(f, static_cast<long>(pos), SEEK_SET) != 0) return 0;
  return std::fread(to, 1, n, f) == n ? 1 : 0;
}

// Builds the value byte by byte, so host byte order and alignment don't matter; each byte is
// widened first because shifting a promoted int by 24 could reach the sign bit.
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

int Refuse(const char* table, const char* why, int64_t a, int64_t b) {
  Debug_Print("Sound table %s refused: %s (%lld, %lld)\n", table, why, static_cast<long long>(a),
              static_cast<long long>(b));
  return 0;
}

// The file's sample k: its data place from offset[k] and offset[k+1], then
// its format.
int ReadSample(FILE* f, const char* table, int64_t fileSize, uint32_t count, int64_t k, SoundFileSample* s) {
  uint8_t raw[8];
  if (!ReadAt(f, SOUND_FILE_OFFSETS_AT + 4 * k, raw, 8)) return Refuse(table, "offset unreadable", k, 0);
  const int64_t start = U32(raw), next = U32(raw + 4);
  // With offsets 100 and 1120 the length is 1000: data run from 128 up to 1128, which is next + 8.
  const int64_t length = next - start - 20;
  if (length < 0) return Refuse(table, "negative sample length", k, length);
  // The record runs to offset[k+1] + 8, where the next record begins; the
  // data must also lie past the offset table.
  if (next + 8 > fileSize) return Refuse(table, "sample beyond the end of the file", k, next + 8);
  // With 2 samples the offset table fills bytes 12 to 23, so a start below 12 is refused.
  if (start + SOUND_FILE_FORMAT_AT < SOUND_FILE_OFFSETS_AT + 4 * (static_cast<int64_t>(count) + 1))
    return Refuse(table, "sample inside the offset table", k, start);
  uint8_t fmt[SOUND_FILE_FORMAT_BYTES];
  if (!ReadAt(f, start + SOUND_FILE_FORMAT_AT, fmt, sizeof fmt)) return Refuse(table, "format unreadable", k, start);
  s->format = SoundFormat{U16(fmt), U16(fmt + 2), U32(fmt + 4), U32(fmt + 8), U16(fmt + 12), U16(fmt + 14)};
  if (!SoundFormat_IsPlayable(&s->format)) return Refuse(table, "format not playable", k, s->format.formatTag);
  s->dataPos = static_cast<uint32_t>(start + SOUND_FILE_DATA_AT);
  s->dataLength = static_cast<uint32_t>(length);
  return 1;
}

}  // namespace

int SoundFile_ReadIndex(FILE* f, const char* table, const int* list, int listCount,
                        std::vector<SoundFileSample>* samples) {
  samples->clear();
  if (f == nullptr) return 0;
  if (std::fseek(f, 0, SEEK_END) != 0) return Refuse(table, "no size", 0, 0);
  const int64_t fileSize = std::ftell(f);
  uint8_t raw[4];
  if (fileSize < SOUND_FILE_OFFSETS_AT || !ReadAt(f, 4, raw, 4)) return Refuse(table, "too short", fileSize, 0);
  // The test below multiplies the count in 64 bits, so a huge value can't wrap. It asks 24 bytes
  // per sample plus 16: a 64-byte file may claim 2 samples, not 3.
  const uint32_t count = U32(raw);
  // Every sample needs its offset and at least its format: the count
  // cannot be larger than the file can hold.
  if (static_cast<int64_t>(count) * (4 + SOUND_FILE_DATA_AT - 8) + SOUND_FILE_OFFSETS_AT + 4 > fileSize)
    return Refuse(table, "sample count larger than the file", count, fileSize);
  const int64_t wanted = list != nullptr ? listCount : count;
  if (wanted < 0) return Refuse(table, "negative sample list", wanted, 0);
  // Filling a local vector keeps samples empty if a later record is refused.
  std::vector<SoundFileSample> out(static_cast<size_t>(wanted));
  for (int64_t j = 0; j < wanted; j++) {
    const int64_t k = list != nullptr ? list[j] : j;
    if (k < 0 || k >= count) return Refuse(table, "listed sample beyond the count", k, count);
    if (!ReadSample(f, table, fileSize, count, k, &out[static_cast<size_t>(j)])) return 0;
  }
  samples->swap(out);
  return 1;
}
