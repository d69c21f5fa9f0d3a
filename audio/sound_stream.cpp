/*
 * Plays long sounds by keeping a short ring buffer filled from a table's file or its preloaded
 * copy. Loading builds one SoundStream record per sample, and Stream_Play primes the buffer, sets
 * its notification positions and starts it. The service functions then poll for signals and call
 * Stream_Refill, which overwrites the segment behind the play cursor with data, wrapped data or
 * silence. The status flags and bytesToPlay carry the state between those calls, so a stream that
 * isn't serviced keeps replaying old buffer contents.
 */
#include "audio/sound_stream.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "audio/audio_device.h"
#include "audio/sound_file.h"
#include "audio/sound_tables.h"
#include "platform/debug.h"

namespace {

SoundTable* LoadedStreams(int table) {
  if (!Audio_Enabled() || !Audio_TableLoaded(table)) return nullptr;
  SoundTable* t = &g_SoundTables[table];
  return t->kind == SOUND_KIND_STREAMS ? t : nullptr;
}

SoundStream* Find(int table, int sample) {
  SoundTable* t = LoadedStreams(table);
  if (t == nullptr || sample < 0 || sample >= t->sampleCount) return nullptr;
  return &t->streams[sample];
}

// 8-bit PCM is unsigned, so its silence is the midpoint 0x80, while signed 16-bit silence is 0.
// With another sample size the region is left unwritten.
void Silence(const SoundStream& s, uint8_t* region, uint32_t n) {
  if (s.bitsPerSample == 8)
    std::memset(region, 0x80, n);
  else if (s.bitsPerSample == 16)
    std::memset(region, 0, n);
  else
    Debug_Print("Invalid bits_per_sample\n");
}

// Copies n data bytes from the file position pos (the preloaded image, or
// the file): the bytes copied.
uint32_t ReadData(SoundTable* t, uint32_t pos, uint8_t* to, uint32_t n) {
  if (n == 0) return 0;
  // The preloaded copy is the whole file from byte 0, so the same file positions serve both
  // sources. A request running past its end is cut short, and callers must use the returned count.
  if (t->preloaded) {
    if (pos >= t->preload.size()) return 0;
    n = std::min<uint32_t>(n, static_cast<uint32_t>(t->preload.size()) - pos);
    std::memcpy(to, &t->preload[pos], n);
    return n;
  }
  if (t->file == nullptr || std::fseek(t->file, static_cast<long>(pos), SEEK_SET) != 0) {
    Debug_Print("ERROR: fseek failure. [%s:%d]\n", "Audio_Stream", __LINE__);
    return 0;
  }
  uint32_t got = static_cast<uint32_t>(std::fread(to, 1, n, t->file));
  if (got != n)
    Debug_Print("ERROR: dwReadLen != dwLen, bytes requested and bytes read don't match. [%s:%d]\n", "Audio_Stream",
                __LINE__);
  return got;
}

// Fills to[0..n) with copies of the data from its start (a looping
// sample's wrap): the read position after the last byte taken.
uint32_t FillWithCopies(SoundTable* t, SoundStream& s, uint8_t* to, uint32_t n) {
  uint32_t readPos = s.dataPos;
  // With 1000 bytes to fill and 400 of data, the passes copy 400, 400 and 200, and the returned
  // position is dataPos + 200, where the next segment goes on.
  while (n > 0) {
    uint32_t take = std::min(n, s.dataLength);
    uint32_t got = ReadData(t, s.dataPos, to, take);
    // A pass that yields nothing, from a failed read or a sample with no data, would otherwise
    // repeat forever.
    if (got == 0) {
      Silence(s, to, n);
      break;
    }
    readPos = s.dataPos + got;
    to += got;
    n -= got;
  }
  return readPos;
}

// The bytes between the play cursor and the segment being written, forward
// in the ring: what is left to play of the sound before the silence.
uint32_t AheadOfCursor(const SoundStream& s, uint32_t cursor) {
  // In a 4000-byte ring with the cursor at 3100 and writeOffset 2000, the distance wraps: 4000 -
  // 3100 + 2000 = 2900. With the cursor at 100 and writeOffset 3000 it is 2900 directly.
  return cursor > s.writeOffset ? s.bufferBytes - cursor + s.writeOffset : s.writeOffset - cursor;
}

void DataEnded(SoundStream& s, uint32_t bytesToPlay) {
  s.status |= STREAM_DATA_ENDED;
  s.bytesToPlay = bytesToPlay;
}

SoundStream NewRecord() {
  SoundStream s = {};
  // Zero is a valid table, sample and voice index, so absence needs its own mark instead of the
  // zeros set above.
  s.chainTable = s.chainSample = STREAM_NONE;
  s.voice = STREAM_NONE;
  s.primedVoice = STREAM_NONE;
  s.pendingPan = s.pendingVolume = STREAM_NONE;
  return s;
}

void Geometry(const SoundTable* t, SoundStream& s, const SoundFormat& f) {
  s.bitsPerSample = f.bitsPerSample;
  s.blockAlign = f.blockAlign;
  s.segmentBytes = Stream_SegmentBytes(f.blockAlign, t->bufferSeconds, f.samplesPerSec, t->segments);
  // The buffer size is derived from the rounded segment size, so the ring always divides into
  // whole segments.
  s.bufferBytes = s.segmentBytes * static_cast<uint32_t>(t->segments);
}

// Fills the sample's whole buffer from its start and hands it to the device.
void PrimeInPlace(int table, int sample) {
  SoundTable* t = &g_SoundTables[table];
  SoundStream& s = t->streams[sample];
  // The end state must be reset before the fill, because filling a sample shorter than the buffer
  // sets it again.
  s.status &= ~STREAM_DATA_ENDED;
  s.bytesToPlay = 0;
  s.readPos = s.dataPos;
  std::vector<uint8_t> region(s.bufferBytes);
  Stream_FillFromStart(table, sample, region.data(), s.bufferBytes);
  Audio_Driver()->Write(s.buffer, 0, region.data(), s.bufferBytes);
  s.writeOffset = 0;
  s.status &= ~STREAM_WRITING_SILENCE;
  s.primedVoice = s.voice;
  // Recording both sides of the pairing lets Stream_Play notice when another sample has since
  // overwritten this voice's buffer.
  if (s.voice >= 0) t->voicePrimedBy[s.voice] = sample;
}

// Each sample is primed while loading, so its first start needs no file read. A sample that gets
// no buffer stays in the table with buffer 0, and Stream_Play refuses it, while the rest of the
// table remains usable.
int LoadPerSampleBuffers(SoundTable* t, int table, const std::vector<SoundFileSample>& index) {
  const SoundDriver* drv = Audio_Driver();
  for (size_t k = 0; k < index.size(); k++) {
    SoundStream& s = t->streams[k];
    Geometry(t, s, index[k].format);
    s.ownBuffer = s.bufferBytes > 0 ? drv->CreateBuffer(&index[k].format, s.bufferBytes, SOUND_BUFFER_STREAM) : 0;
    s.buffer = s.ownBuffer;
    if (s.buffer == 0) continue;
    PrimeInPlace(table, static_cast<int>(k));
    drv->SetVolume(s.buffer, t->baseAttenuation);
  }
  return 1;
}

// A voice table plays every sample in buffers made for sample 0's format,
// so a table whose samples differ in format is refused.
int LoadVoices(SoundTable* t, const std::vector<SoundFileSample>& index) {
  if (index.empty()) return 1;
  const SoundFormat& f = index[0].format;
  for (const SoundFileSample& s : index)
    if (std::memcmp(&s.format, &f, sizeof f) != 0) {
      Debug_Print("Sound table %s refused: its samples differ in format\n", t->assetName);
      return 0;
    }
  // This temporary record only carries the sizes worked out from the shared format, which are
  // copied to every sample below. Nothing is primed here, since a sample has no buffer until it
  // borrows a voice.
  SoundStream geometry = NewRecord();
  Geometry(t, geometry, f);
  const SoundDriver* drv = Audio_Driver();
  t->voiceBuffers.assign(static_cast<size_t>(t->voices), 0);
  t->voicePrimedBy.assign(static_cast<size_t>(t->voices), STREAM_NONE);
  for (int v = 0; v < t->voices; v++) {
    t->voiceBuffers[v] = geometry.bufferBytes > 0 ? drv->CreateBuffer(&f, geometry.bufferBytes, SOUND_BUFFER_STREAM) : 0;
    drv->SetVolume(t->voiceBuffers[v], t->baseAttenuation);
  }
  for (SoundStream& s : t->streams) {
    s.segmentBytes = geometry.segmentBytes;
    s.bufferBytes = geometry.bufferBytes;
    s.bitsPerSample = geometry.bitsPerSample;
    s.blockAlign = geometry.blockAlign;
    s.bytesToPlay = 0;
    s.writeOffset = 0;
    s.status &= ~(STREAM_DATA_ENDED | STREAM_PRIMED | STREAM_WRITING_SILENCE);
  }
  return 1;
}

// Destroys ownBuffer rather than buffer, because in a voice table buffer may refer to a voice's
// buffer, which the second loop destroys. Clearing the vectors drops the old handles.
void ReleaseAll(SoundTable* t) {
  const SoundDriver* drv = Audio_Driver();
  for (SoundStream& s : t->streams) {
    drv->Stop(s.ownBuffer);
    drv->DestroyBuffer(s.ownBuffer);
  }
  for (int32_t b : t->voiceBuffers) {
    drv->Stop(b);
    drv->DestroyBuffer(b);
  }
  t->streams.clear();
  t->voiceBuffers.clear();
  t->voicePrimedBy.clear();
}

}  // namespace

uint32_t Stream_SegmentBytes(int blockAlign, int seconds, uint32_t rate, int segments) {
  if (blockAlign <= 0 || seconds <= 0 || segments <= 0) return 0;
  // The product is formed in 64 bits. For block align 4, 2 seconds, rate 22050 and 8 segments it
  // gives 22050, which is 2 over a multiple of 4 and so becomes 22052. Without the rounding a
  // segment could end in the middle of a block.
  uint64_t b = static_cast<uint64_t>(blockAlign) * seconds * rate / segments;
  if (b % blockAlign != 0) b += blockAlign - b % blockAlign;
  return static_cast<uint32_t>(b);
}

void Audio_StreamAssetInit(int table, const char* path, const int* list, int listCount) {
  SoundTable* t = Audio_Table(table);
  if (!Audio_Enabled() || t == nullptr) return;
  t->file = nullptr;
  if (!Audio_OpenTableFile(table, path)) return;
  // If the whole file can't be read into memory, the copy is dropped and the table streams from
  // the open file instead. The file stays open in either case, as the index is read through it.
  if (g_SoundTableDesc[table].preload == 1 && std::fseek(t->file, 0, SEEK_END) == 0) {
    long size = std::ftell(t->file);
    if (size > 0) {
      t->preload.resize(static_cast<size_t>(size));
      std::rewind(t->file);
      t->preloaded = std::fread(t->preload.data(), 1, t->preload.size(), t->file) == t->preload.size() ? 1 : 0;
      if (!t->preloaded) t->preload.clear();
    }
    std::rewind(t->file);
  }
  std::vector<SoundFileSample> index;
  if (!SoundFile_ReadIndex(t->file, path, list, list != nullptr ? listCount : 0, &index)) {
    std::fclose(t->file);
    t->file = nullptr;
    t->preload.clear();
    t->preloaded = 0;
    return;
  }
  t->sampleCount = static_cast<int32_t>(index.size());
  t->streams.assign(index.size(), NewRecord());
  for (size_t k = 0; k < index.size(); k++) {
    t->streams[k].dataPos = t->streams[k].readPos = index[k].dataPos;
    t->streams[k].dataLength = index[k].dataLength;
  }
  // Loaded from here on, so that the priming reads through the table.
  t->loaded = 1;
  int ok = t->voices > 0 ? LoadVoices(t, index) : LoadPerSampleBuffers(t, table, index);
  // Only LoadVoices can fail here, on mixed formats. The loaded mark set above must then be taken
  // back, or Find would go on handing out records that have been released.
  if (!ok) {
    ReleaseAll(t);
    std::fclose(t->file);
    t->file = nullptr;
    t->sampleCount = 0;
    t->loaded = 0;
  }
}

int Stream_Play(int table, int sample, int flags) {
  SoundStream* s = Find(table, sample);
  if (s == nullptr) return 1;
  SoundTable* t = &g_SoundTables[table];
  // A sample that is already playing is stopped and its restart passed to AudioEngine_Play. The
  // result is 0 whatever that call returns.
  if (s->status & STREAM_PLAYING) {
    Stream_Stop(table, sample);
    AudioEngine_Play(table, sample, flags, nullptr, 0.0f);
    Debug_Print("delayed\n");
    return 0;
  }
  if (t->voices > 0) {
    // Only the next voice in turn is tried. If any sample still holds it the start is refused and
    // nextVoice stays put, so a later call tries the same voice. With 3 voices, successful starts
    // use 0, 1, 2, 0.
    const int v = t->nextVoice;
    for (const SoundStream& other : t->streams)
      if (other.voice == v) return 1;
    if (t->voiceBuffers[v] == 0) return 1;
    s->buffer = t->voiceBuffers[v];
    s->voice = v;
    t->nextVoice = (v + 1) % t->voices;
    // The voice buffer holds this sample's start only when this sample was
    // the last one primed into it.
    if (s->primedVoice != v || t->voicePrimedBy[v] != sample) s->status &= ~STREAM_PRIMED;
  }
  // This check must follow the voice assignment, since a stopped sample of a voice table has
  // buffer 0 until it borrows one.
  if (s->buffer == 0) return 1;
  Stream_Prime(table, sample);
  Stream_SetNotifications(table, sample);
  const SoundDriver* drv = Audio_Driver();
  // Priming wrote the sample's beginning at offset 0, so playback has to begin there as well.
  drv->SetPosition(s->buffer, 0);
  // Pending pan and volume apply to one start and are then cleared. The volume is an offset from
  // the table's base attenuation, clamped to the device's range.
  if (s->pendingPan != STREAM_NONE) {
    drv->SetPan(s->buffer, s->pendingPan);
    s->pendingPan = STREAM_NONE;
  }
  if (s->pendingVolume != STREAM_NONE) {
    drv->SetVolume(s->buffer, std::clamp<int32_t>(t->baseAttenuation + s->pendingVolume, SOUND_VOLUME_MIN,
                                                  SOUND_VOLUME_MAX));
    s->pendingVolume = STREAM_NONE;
  }
  // The device gets the same 1 whether or not the sample loops. Flags bit 0 only sets
  // STREAM_LOOPING, which the fill and refill code reads to choose between wrapping the data and
  // ending it.
  drv->Play(s->buffer, 1);
  s->status |= STREAM_PLAYING;
  if (flags & 1)
    s->status |= STREAM_LOOPING;
  else
    s->status &= ~STREAM_LOOPING;
  return 0;
}

int Stream_Stop(int table, int sample) {
  SoundStream* s = Find(table, sample);
  // An out-of-range sample in a loaded table counts as already stopped and gives 0; 1 is kept for
  // a table that can't be used.
  if (s == nullptr) return LoadedStreams(table) == nullptr ? 1 : 0;
  Audio_Driver()->Stop(s->buffer);
  // Dropping the buffer and voice returns the voice to the rotation. A sample with its own buffer
  // keeps the handle for its next start. The looping flag and chain survive a stop.
  if (g_SoundTables[table].voices > 0) s->buffer = 0;
  s->voice = STREAM_NONE;
  s->eventOpen = 0;
  s->status &= ~STREAM_PLAYING;
  return 0;
}

void Stream_Prime(int table, int sample) {
  SoundStream* s = Find(table, sample);
  // Skipping a primed sample is valid because Stream_Refill clears STREAM_PRIMED before it
  // overwrites any of the buffer.
  if (s == nullptr || (s->status & STREAM_PRIMED) || s->buffer == 0) return;
  PrimeInPlace(table, sample);
  s->status |= STREAM_PRIMED;
}

void Stream_SetNotifications(int table, int sample) {
  SoundStream* s = Find(table, sample);
  if (s == nullptr) return;
  const int m = std::min<int>(g_SoundTables[table].segments, STREAM_SEGMENTS_MAX);
  for (int k = 1; k < m; k++) s->notifyPositions[k - 1] = s->segmentBytes * static_cast<uint32_t>(k);
  // The last position is one byte short of the end, because bufferBytes itself lies outside the
  // buffer. Four segments of 1000 bytes give 1000, 2000, 3000 and 3999.
  if (m > 0) s->notifyPositions[m - 1] = s->bufferBytes - 1;
  s->eventOpen = 1;
  Audio_Driver()->SetNotifications(s->buffer, s->notifyPositions, m);
}

int Stream_FillFromStart(int table, int sample, uint8_t* region, uint32_t length) {
  SoundStream* s = Find(table, sample);
  SoundTable* t = Audio_Table(table);
  if (s == nullptr || (!t->preloaded && t->file == nullptr)) return 1;
  const uint32_t n = std::min(length, s->dataLength);
  const uint32_t got = ReadData(t, s->dataPos, region, n);
  s->readPos = s->dataPos + got;
  // Testing the bytes actually read also covers a short read. For a 4000-byte region and 2500
  // bytes of data without looping, 1500 bytes of silence follow and bytesToPlay becomes 2500.
  if (got < length) {
    if (s->status & STREAM_LOOPING) {
      s->readPos = FillWithCopies(t, *s, region + got, length - got);
    } else {
      Silence(*s, region + got, length - got);
      DataEnded(*s, got);
    }
  }
  s->status |= STREAM_PRIMED;
  return 0;
}

int Stream_ReadSegment(int table, int sample, uint8_t* region, uint32_t length, uint32_t cursor) {
  SoundStream* s = Find(table, sample);
  if (s == nullptr) return 1;
  SoundTable* t = &g_SoundTables[table];
  // Signed 64-bit arithmetic lets a read position at or past the data end show up as zero or
  // negative instead of wrapping to a huge count.
  int64_t left = static_cast<int64_t>(s->dataPos) + s->dataLength - s->readPos;
  // A loop whose last copy ended exactly at the data end goes on from the
  // start rather than playing out a buffer of silence.
  if (left <= 0 && (s->status & STREAM_LOOPING) && s->dataLength > 0) {
    s->readPos = s->dataPos;
    left = s->dataLength;
  }
  // The region is still filled with silence although 1 is returned, so Stream_Refill can write it
  // without looking at the result.
  if (left <= 0) {
    Debug_Print("stream->cur_offset >= (stream->offset + stream->total_size\n");
    Silence(*s, region, length);
    DataEnded(*s, AheadOfCursor(*s, cursor));
    return 1;
  }
  const uint32_t n = static_cast<uint32_t>(std::min<int64_t>(length, left));
  const uint32_t got = ReadData(t, s->readPos, region, n);
  s->readPos += got;
  if (got < length) {
    if (s->status & STREAM_LOOPING) {
      s->readPos = FillWithCopies(t, *s, region + got, length - got);
    } else {
      Silence(*s, region + got, length - got);
      DataEnded(*s, AheadOfCursor(*s, cursor));
    }
  }
  return 0;
}

void Stream_Refill(int table, int sample) {
  SoundStream* s = Find(table, sample);
  if (s == nullptr) return;
  // A muted table's stream is stopped at its next signal instead of being refilled.
  if (Audio_TableMuted(table)) {
    AudioEngine_Stop(table, sample);
    return;
  }
  SoundTable* t = &g_SoundTables[table];
  const SoundDriver* drv = Audio_Driver();
  const uint32_t cursor = drv->GetPosition(s->buffer);
  s->status &= ~STREAM_PRIMED;
  if (s->segmentBytes == 0) return;
  // The segment under the cursor is playing, so the one before it is free to overwrite. With four
  // 1000-byte segments, cursor 2300 gives k = 2 and offset 1000, while cursor 200 gives k = 0 and
  // wraps to offset 3000. The clamp keeps k inside the ring.
  const uint32_t k = std::min<uint32_t>(cursor / s->segmentBytes, static_cast<uint32_t>(t->segments) - 1);
  s->writeOffset = (k == 0 ? static_cast<uint32_t>(t->segments) - 1 : k - 1) * s->segmentBytes;
  std::vector<uint8_t> region(s->segmentBytes);
  // Zero bytes left means the last data have been played. The stop must come before any restart,
  // or Stream_Play would find the sample still playing and its voice still held. Looping takes
  // precedence over a chain.
  if ((s->status & STREAM_DATA_ENDED) && s->bytesToPlay == 0) {
    s->status |= STREAM_WRITING_SILENCE;
    Stream_Stop(table, sample);
    s->status &= ~STREAM_PRIMED;
    if (s->status & STREAM_LOOPING) {
      Debug_Print("Looping with Playstream\n");
      Stream_Play(table, sample, 1);
    } else if (s->chainTable != STREAM_NONE && s->chainSample != STREAM_NONE) {
      // The link is copied and cleared before the next sample starts, so it is followed once and
      // won't fire again when this sample is next played.
      const int nextTable = s->chainTable, nextSample = s->chainSample;
      s->chainTable = s->chainSample = STREAM_NONE;
      Stream_Play(nextTable, nextSample, 0);
    }
    return;
  }
  if (s->status & STREAM_DATA_ENDED) {
    // If the data ended with 2900 bytes ahead and segments are 1000 bytes, successive refills
    // leave 1900, 900 and 0, and the one after that stops the sample. That extra step lets the
    // segment holding the final data play out.
    s->bytesToPlay = s->bytesToPlay > s->segmentBytes ? s->bytesToPlay - s->segmentBytes : 0;
    Silence(*s, region.data(), s->segmentBytes);
  } else if (s->status & STREAM_WRITING_SILENCE) {
    Silence(*s, region.data(), s->segmentBytes);
  } else {
    Stream_ReadSegment(table, sample, region.data(), s->segmentBytes, cursor);
  }
  drv->Write(s->buffer, s->writeOffset, region.data(), s->segmentBytes);
}

void Stream_ClearStatus(int table, int sample) {
  SoundStream* s = Find(table, sample);
  // This also clears the playing and primed flags, so servicing skips the sample and the next
  // start refills its buffer. The device buffer isn't stopped here.
  if (s != nullptr) s->status = 0;
}

namespace {
// Refills the sample when it plays and its buffer was signalled: 1 then.
int ServiceOne(int table, int sample) {
  SoundStream& s = g_SoundTables[table].streams[sample];
  if (!(s.status & STREAM_PLAYING) || s.buffer == 0) return 0;
  if (!Audio_Driver()->PollNotification(s.buffer)) return 0;
  Stream_Refill(table, sample);
  return 1;
}
}  // namespace

void Audio_ServiceStreams() {
  for (int table = 0; table < SOUND_TABLE_COUNT; table++) {
    SoundTable* t = LoadedStreams(table);
    if (t == nullptr) continue;
    for (int k = 0; k < t->sampleCount; k++)
      if (ServiceOne(table, k)) return;
  }
}

void AudioEngine_ServiceMusic() {
  SoundTable* t = LoadedStreams(SOUND_TABLE_MENU_MUSIC);
  // While the menu music is muted this returns before polling, so it neither refills nor stops the
  // stream.
  if (t == nullptr || Audio_TableMuted(SOUND_TABLE_MENU_MUSIC) || t->sampleCount < 1) return;
  ServiceOne(SOUND_TABLE_MENU_MUSIC, 0);
}

void Stream_UnloadTable(int table) {
  SoundTable* t = Audio_Table(table);
  if (t == nullptr) return;
  // Only the device buffers and stream records go here; the table's file, preloaded copy and
  // loaded mark aren't touched.
  ReleaseAll(t);
}

int Stream_IsPlaying(int table, int sample) {
  const SoundStream* s = Find(table, sample);
  return s != nullptr && (s->status & STREAM_PLAYING) ? 1 : 0;
}

int32_t Stream_Buffer(int table, int sample) {
  const SoundStream* s = Find(table, sample);
  // For a voice table this is the borrowed voice's buffer, and 0 again after a stop, so the handle
  // shouldn't be kept. With a buffer of its own, a stopped sample still reports it.
  return s != nullptr ? s->buffer : 0;
}
