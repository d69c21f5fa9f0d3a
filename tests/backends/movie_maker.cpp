/*
 * Encodes solid-colour frames into a movie file with FFmpeg. MovieMaker_Write sets up the
 * container, encoder, frame and packet, paints and sends one frame after another, then drains the
 * encoder and writes the trailer. A single ok flag runs through the stages: once one fails the
 * later ones are skipped, but the release code at the end still runs.
 */
#include "tests/backends/movie_maker.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}

namespace {
// Pure red, 0xFF0000, gives y = 16 + 66 = 82, u = 128 - 37 = 91 and v = 128 + 112 = 240.
void Paint(AVFrame* frame, uint32_t rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  // Studio-range BT.601, as the decoder's conversion reads it back.
  const int y = 16 + (66 * r + 129 * g + 25 * b + 128) / 256;
  const int u = 128 + (-38 * r - 74 * g + 112 * b + 128) / 256;
  const int v = 128 + (112 * r - 94 * g - 18 * b + 128) / 256;
  for (int row = 0; row < frame->height; ++row)
    for (int col = 0; col < frame->width; ++col) frame->data[0][row * frame->linesize[0] + col] = static_cast<uint8_t>(y);
  // In 4:2:0 video the two colour planes have half the width and height of the picture. Rows are
  // stepped by linesize, which may be larger than the visible width.
  for (int row = 0; row < frame->height / 2; ++row)
    for (int col = 0; col < frame->width / 2; ++col) {
      frame->data[1][row * frame->linesize[1] + col] = static_cast<uint8_t>(u);
      frame->data[2][row * frame->linesize[2] + col] = static_cast<uint8_t>(v);
    }
}

// One frame in may give no packet, one or several, so the loop takes packets until the encoder has
// no more. A null frame tells the encoder that the input is over and brings out what it still
// holds.
bool Send(AVCodecContext* codec, AVFrame* frame, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
  if (avcodec_send_frame(codec, frame) < 0) return false;
  while (avcodec_receive_packet(codec, packet) == 0) {
    av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
    packet->stream_index = stream->index;
    if (av_interleaved_write_frame(format, packet) < 0) return false;
  }
  return true;
}
}  // namespace

bool MovieMaker_Write(const std::string& path, int width, int height, int frames, const uint32_t* colours, int count) {
  AVFormatContext* format = nullptr;
  if (avformat_alloc_output_context2(&format, nullptr, "avi", path.c_str()) < 0) return false;
  const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  AVStream* stream = avformat_new_stream(format, nullptr);
  AVCodecContext* codec = encoder != nullptr ? avcodec_alloc_context3(encoder) : nullptr;
  AVFrame* frame = av_frame_alloc();
  AVPacket* packet = av_packet_alloc();
  bool ok = codec != nullptr && stream != nullptr && frame != nullptr && packet != nullptr;
  if (ok) {
    codec->width = width;
    codec->height = height;
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->time_base = AVRational{1, 25};
    codec->framerate = AVRational{25, 1};
    // Makes every picture a key frame, so each can be decoded without the ones before it.
    codec->gop_size = 1;
    codec->bit_rate = 2000000;
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    ok = avcodec_open2(codec, encoder, nullptr) == 0 && avcodec_parameters_from_context(stream->codecpar, codec) >= 0;
  }
  if (ok) {
    stream->time_base = codec->time_base;
    ok = avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 && avformat_write_header(format, nullptr) >= 0;
  }
  if (ok) {
    frame->format = codec->pix_fmt;
    frame->width = width;
    frame->height = height;
    ok = av_frame_get_buffer(frame, 0) == 0;
  }
  for (int i = 0; ok && i < frames; ++i) {
    // The encoder may still hold a reference to the previous picture's buffer; painting over it
    // could change a frame already sent.
    ok = av_frame_make_writable(frame) == 0;
    Paint(frame, colours[i % count]);
    frame->pts = i;
    ok = ok && Send(codec, frame, format, stream, packet);
  }
  ok = ok && Send(codec, nullptr, format, stream, packet) && av_write_trailer(format) == 0;
  if (format->pb != nullptr) avio_closep(&format->pb);
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&codec);
  avformat_free_context(format);
  return ok;
}
