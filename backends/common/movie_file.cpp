/*
 * Turns the video stream of a movie file into 640x480 RGB565 pictures, one per call.
 * MovieFile_Open sets up the reader and the decoder and fixes the size at which frames are placed;
 * MovieFile_NextFrame then has Decode feed packets until a frame comes out, and scales it into the
 * caller's buffer. Frames come in stream order with no way back, and pacing is left to the caller,
 * who can ask for the frame time.
 */
#include "backends/common/movie_file.h"

#include <cstdio>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// Starts out all zero, so MovieFile_Close can release a movie at whatever step opening stopped.
// The scaler stays null until the first frame is converted.
struct MovieFile {
  AVFormatContext* format;
  AVCodecContext* codec;
  AVFrame* frame;
  AVPacket* packet;
  SwsContext* scaler;
  int stream;
  int placedWidth, placedHeight;
  uint32_t frameMs;
  int drained;       // the decoder was told the file ended
};

namespace {
void Say(char* error, int errorChars, const char* path, const char* why) {
  if (error != nullptr && errorChars > 0) std::snprintf(error, static_cast<size_t>(errorChars), "%s: %s", path, why);
}

// The largest size of the frame's shape that fits the picture, never larger than the frame.
void Place(MovieFile* m) {
  int w = m->codec->width, h = m->codec->height;
  if (w > MOVIE_WIDTH || h > MOVIE_HEIGHT) {
    // Cross-multiplying compares the shapes without fractions. For 1280x720, sw = 460800 and sh =
    // 614400, so the width limits and the result is 640x360; for 720x576, sw = 368640 and sh =
    // 345600, so the height limits and the result is 600x480.
    const long sw = static_cast<long>(MOVIE_WIDTH) * h, sh = static_cast<long>(MOVIE_HEIGHT) * w;
    if (sw <= sh) {
      h = static_cast<int>(static_cast<long>(h) * MOVIE_WIDTH / w);
      w = MOVIE_WIDTH;
    } else {
      w = static_cast<int>(static_cast<long>(w) * MOVIE_HEIGHT / h);
      h = MOVIE_HEIGHT;
    }
  }
  // The division can reach 0 for extreme shapes, such as 2000x2, and the scaler needs at least one
  // pixel each way.
  m->placedWidth = w > 0 ? w : 1;
  m->placedHeight = h > 0 ? h : 1;
}

// 1 with a decoded frame in m->frame.
int Decode(MovieFile* m) {
  for (;;) {
    // The decoder is asked before it is fed, because one packet may yield several frames or none;
    // only EAGAIN means that it wants more input.
    const int got = avcodec_receive_frame(m->codec, m->frame);
    if (got == 0) return 1;
    if (got != AVERROR(EAGAIN) || m->drained) return 0;
    const int read = av_read_frame(m->format, m->packet);
    if (read < 0) {
      m->drained = 1;
      // A null packet marks the end of input, so the decoder gives up the frames it still holds
      // back. The loop goes on to collect them, and drained stops it from reading again.
      avcodec_send_packet(m->codec, nullptr);
      continue;
    }
    // Packets of other streams, such as sound, count as sent and are simply dropped.
    const int sent = m->packet->stream_index == m->stream ? avcodec_send_packet(m->codec, m->packet) : 0;
    av_packet_unref(m->packet);
    if (sent < 0 && sent != AVERROR(EAGAIN)) return 0;
  }
}
}  // namespace

MovieFile* MovieFile_Open(const char* path, char* error, int errorChars) {
  if (path == nullptr || path[0] == '\0') {
    Say(error, errorChars, "(none)", "no movie file named");
    return nullptr;
  }
  // This level holds for the whole process, not just for this movie.
  av_log_set_level(AV_LOG_QUIET);
  MovieFile* m = new MovieFile{};
  if (avformat_open_input(&m->format, path, nullptr, nullptr) != 0) {
    Say(error, errorChars, path, "cannot be opened as a movie");
    // A failed avformat_open_input leaves no context behind, so only the struct remains to be
    // freed; later failures go through MovieFile_Close.
    delete m;
    return nullptr;
  }
  const AVCodec* decoder = nullptr;
  if (avformat_find_stream_info(m->format, nullptr) < 0 ||
      (m->stream = av_find_best_stream(m->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0)) < 0 || decoder == nullptr) {
    Say(error, errorChars, path, "holds no video that can be decoded");
    MovieFile_Close(m);
    return nullptr;
  }
  m->codec = avcodec_alloc_context3(decoder);
  AVStream* stream = m->format->streams[m->stream];
  if (m->codec == nullptr || avcodec_parameters_to_context(m->codec, stream->codecpar) < 0 ||
      avcodec_open2(m->codec, decoder, nullptr) < 0 || m->codec->width <= 0 || m->codec->height <= 0) {
    Say(error, errorChars, path, "its video cannot be decoded");
    MovieFile_Close(m);
    return nullptr;
  }
  m->frame = av_frame_alloc();
  m->packet = av_packet_alloc();
  const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  m->frameMs = MovieFile_FrameMsOfRate(rate.num, rate.den);
  Place(m);
  return m;
}

uint32_t MovieFile_FrameMsOfRate(int num, int den) {
  // A rate the header got wrong (a frame a day, or a thousand a
  // millisecond) is held to one frame a millisecond to one every ten seconds.
  if (num <= 0 || den <= 0) return 1000 / 15;
  // Adding 0.5 makes the cast round to nearest: 24/1 gives 42.17 and so 42 ms, 30000/1001 gives
  // 33.87 and so 33 ms.
  const double ms = 1000.0 * den / num + 0.5;
  constexpr uint32_t kLongestFrameMs = 10000;
  if (!(ms >= 1.0)) return 1;
  // Compared as a double before the cast, since a very low rate can give a value too large for
  // uint32_t.
  return ms > kLongestFrameMs ? kLongestFrameMs : static_cast<uint32_t>(ms);
}

void MovieFile_Close(MovieFile* m) {
  if (m == nullptr) return;
  // Each of these calls accepts a member that is still null.
  sws_freeContext(m->scaler);
  av_packet_free(&m->packet);
  av_frame_free(&m->frame);
  avcodec_free_context(&m->codec);
  avformat_close_input(&m->format);
  delete m;
}

int MovieFile_NextFrame(MovieFile* m, uint16_t* picture) {
  if (m == nullptr || picture == nullptr || !Decode(m)) return 0;
  // A stream may change its size mid-way; each frame is scaled to the place the first was given.
  m->scaler = sws_getCachedContext(m->scaler, m->frame->width, m->frame->height,
                                   static_cast<AVPixelFormat>(m->frame->format), m->placedWidth, m->placedHeight,
                                   AV_PIX_FMT_RGB565LE, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (m->scaler == nullptr) return 0;
  // Clearing comes first because scaling writes just the placed area; a 1280x720 movie leaves rows
  // 360 to 479 black. The earlier returns leave the caller's picture untouched.
  std::memset(picture, 0, sizeof(uint16_t) * MOVIE_WIDTH * MOVIE_HEIGHT);
  uint8_t* planes[4] = {reinterpret_cast<uint8_t*>(picture), nullptr, nullptr, nullptr};
  // The pitch is in bytes and spans the full picture row, 1280, even when the placed frame is
  // narrower.
  int pitches[4] = {MOVIE_WIDTH * 2, 0, 0, 0};
  sws_scale(m->scaler, m->frame->data, m->frame->linesize, 0, m->frame->height, planes, pitches);
  av_frame_unref(m->frame);
  return 1;
}

uint32_t MovieFile_FrameMs(const MovieFile* m) { return m != nullptr ? m->frameMs : 0; }

void MovieFile_PlacedSize(const MovieFile* m, int* width, int* height) {
  *width = m != nullptr ? m->placedWidth : 0;
  *height = m != nullptr ? m->placedHeight : 0;
}
