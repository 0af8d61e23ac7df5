/*
 * Decodes the video stream of a film forwards into a single reused texture. PictureAt pulls frames
 * until one is due, DecodeFrame feeds packets to the decoder until it yields a frame, and Convert
 * turns that frame into 32-bit pixels. Library errors that reach Checked become exceptions.
 */
#include "backend/movie_file.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <optional>
#include <stdexcept>

namespace Backend {
namespace {

struct Free {
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(SwsContext* converter) const { sws_freeContext(converter); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

// Negative results are errors and throw; others pass through, so a call that returns an index can
// be wrapped in place.
int Checked(int result) {
  if (result >= 0) return result;
  char reason[AV_ERROR_MAX_STRING_SIZE];
  throw std::runtime_error(av_make_error_string(reason, sizeof reason, result));
}

class MovieFile final : public Engine::MovieReader {
 public:
  explicit MovieFile(const std::filesystem::path& file) {
    av_log_set_level(AV_LOG_QUIET);
    AVFormatContext* opened = nullptr;
    Checked(avformat_open_input(&opened, file.c_str(), nullptr, nullptr));
    // A failed open has already freed its context, so ownership is taken only after success.
    format.reset(opened);
    const AVCodec* decoder = nullptr;
    stream = format->streams[Checked(av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0))];
    codec.reset(avcodec_alloc_context3(decoder));
    Checked(avcodec_parameters_to_context(codec.get(), stream->codecpar));
    Checked(avcodec_open2(codec.get(), decoder, nullptr));
  }

  const Engine::Texture* PictureAt(double seconds) override {
    // With frames at 0, 0.04 and 0.08 seconds, asking for 0.05 decodes on to 0.08. A time before
    // shownFrom returns the picture at hand, since nothing seeks back. Null means that the stream
    // ended first.
    while (!picture || shownFrom < seconds) {
      if (!DecodeFrame()) return nullptr;
      shownFrom = static_cast<double>(frame->best_effort_timestamp) * av_q2d(stream->time_base);
      Convert();
    }
    return &*picture;
  }

 private:
  bool DecodeFrame() {
    int result;
    // EAGAIN asks for more input. At the end of the file a null packet makes the decoder hand out
    // the frames it still holds, and then AVERROR_EOF.
    while ((result = avcodec_receive_frame(codec.get(), frame.get())) == AVERROR(EAGAIN)) {
      const bool more = av_read_frame(format.get(), packet.get()) >= 0;
      const bool wanted = !more || packet->stream_index == stream->index;
      const int sent = wanted ? avcodec_send_packet(codec.get(), more ? packet.get() : nullptr) : 0;
      av_packet_unref(packet.get());
      Checked(sent);
    }
    return result != AVERROR_EOF && Checked(result) == 0;
  }

  void Convert() {
    // The first frame fixes the texture's size; later ones are scaled to it.
    if (!picture) picture.emplace(frame->width, frame->height);
    // The call reuses or frees the old converter itself, so ownership must be released to it.
    converter.reset(sws_getCachedContext(
        converter.release(), frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
        picture->Width(), picture->Height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!converter) throw std::runtime_error("its pictures are in an unknown format");
    uint8_t* const planes[4] = {reinterpret_cast<uint8_t*>(picture->Pixels().data())};
    const int strides[4] = {picture->Width() * 4};
    sws_scale(converter.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
  }

  Owned<AVFormatContext> format;
  Owned<AVCodecContext> codec;
  Owned<AVPacket> packet{av_packet_alloc()};
  Owned<AVFrame> frame{av_frame_alloc()};
  Owned<SwsContext> converter;
  AVStream* stream = nullptr;
  std::optional<Engine::Texture> picture;
  double shownFrom = 0;
};

}  // namespace

std::unique_ptr<Engine::MovieReader> OpenMovie(const std::filesystem::path& file) {
  return std::make_unique<MovieFile>(file);
}

}  // namespace Backend
