// Sound streams: music, crowd, organ, vendors, hecklers and every announcer
// phrase stay in their table's open file (or, for the one preloaded table, in
// its copy in memory) and are fed into a small looping buffer a segment at a
// time while they play. Each segment end is a position notification of the
// buffer; the streams are polled (never waited on) from the game step and
// the front end's timers, and each poll refills at most one segment: the one
// that has just been played. When a sample's data run out the rest of the
// buffer is played out as silence, then the sample stops, starts again
// (looping) or hands over to its chained sample.
//
// A table either gives each sample its own buffer (voices 0) or owns a few
// shared buffers, its voices, which its samples borrow round-robin while
// they play. Sizes are bytes of the sample's own format.
#pragma once
#include <cstdint>

#include "audio/api/audio_engine.h"

enum {
  STREAM_DATA_ENDED = 0x40,
  STREAM_PLAYING = 0x100,
  STREAM_LOOPING = 0x800,
  STREAM_PRIMED = 0x2000,
  STREAM_WRITING_SILENCE = 0x8000,
  STREAM_SEGMENTS_MAX = 21,
  STREAM_NONE = -1,
};

struct SoundStream {
  int32_t buffer;        // the device buffer it plays in: its own, or its voice's; 0 none
  int32_t ownBuffer;     // the sample's own buffer (tables without voices)
  uint32_t notifyPositions[STREAM_SEGMENTS_MAX];
  int32_t eventOpen;     // 1 between a start and a stop
  uint32_t segmentBytes;
  uint32_t dataPos;      // file position of the first data byte
  uint32_t readPos;      // file position of the next data byte to read
  uint32_t dataLength;
  uint32_t bufferBytes;  // segmentBytes x segments
  uint32_t bytesToPlay;  // set when the data end is reached
  uint32_t writeOffset;  // buffer offset of the segment being written
  int32_t chainTable, chainSample;
  uint32_t status;       // STREAM_* flags
  uint32_t bitsPerSample;
  uint16_t blockAlign;
  int32_t voice;         // the voice held, STREAM_NONE when none
  int32_t primedVoice;   // voice tables: the voice whose buffer the priming filled
  int32_t pendingPan;    // STREAM_NONE when none
  int32_t pendingVolume; // relative; STREAM_NONE when none
};

// Segment bytes of a buffer of seconds seconds in segments segments at that
// block align and rate: blockAlign x seconds x rate / segments, raised to a
// whole number of blocks.
uint32_t Stream_SegmentBytes(int blockAlign, int seconds, uint32_t rate, int segments);

// The stream loader (called by Audio_LoadTable for stream tables).
void Audio_StreamAssetInit(int table, const char* path, const int* list, int listCount);
// Starts a sample: 0 started, 1 refused (a voice table's next voice is busy,
// or no such sample). Only flags bit 0 (loop) is used.
int Stream_Play(int table, int sample, int flags);
// 0, or 1 when the sound system is off or the table not loaded.
int Stream_Stop(int table, int sample);
// Fills the buffer from the data start unless it is primed.
void Stream_Prime(int table, int sample);
// Sets the buffer's notification positions (a segment end each).
void Stream_SetNotifications(int table, int sample);
// Fills region (length bytes) from the data start: 0, or 1 on a read failure.
int Stream_FillFromStart(int table, int sample, uint8_t* region, uint32_t length);
// Reads the next segment into region: 0, or 1 at the data end or a failure.
int Stream_ReadSegment(int table, int sample, uint8_t* region, uint32_t length, uint32_t playCursor);
// Refills the segment that has just been played.
void Stream_Refill(int table, int sample);
// Clears every status flag of the sample.
void Stream_ClearStatus(int table, int sample);
// Refills at most one signalled stream, the first in table and sample order.
void Audio_ServiceStreams();
// AudioEngine_ServiceMusic (audio/api/audio_engine.h): the same for the
// menu music (MenuMusic sample 0) alone.
// Frees the table's streams and voices.
void Stream_UnloadTable(int table);
// 1 while the sample of a loaded stream table plays.
int Stream_IsPlaying(int table, int sample);
// The buffer a stream sample plays in now (0 when it has none).
int32_t Stream_Buffer(int table, int sample);
