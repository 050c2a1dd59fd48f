/*
 * Both entry points open the movie through open_input and keep each library object in a
 * unique_ptr, so every early return releases what was made so far. MOVIE_probe copies the stream
 * parameters, then walks the packets without decoding them. MOVIE_decode_sample counts the packets
 * of one video stream, decodes the one asked for and converts its picture to packed RGB. The two
 * share no state: each call opens the path anew.
 */
#include "test_movie_probe.h"

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace {

struct input_close {
  void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
using input_ptr = std::unique_ptr<AVFormatContext, input_close>;
struct codec_free {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct frame_free {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct packet_free {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct sws_free {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};

input_ptr open_input(const std::string& path)
{
  AVFormatContext* f = nullptr;
  // The "file:" prefix keeps a colon in the path from being read as a protocol name.
  if (avformat_open_input(&f, ("file:" + path).c_str(), nullptr, nullptr) < 0) return nullptr;
  // Owned from here on, so a failure to read the stream info still closes the input.
  input_ptr in(f);
  if (avformat_find_stream_info(f, nullptr) < 0) return nullptr;
  return in;
}

}  // namespace

movie_probe MOVIE_probe(const std::string& path)
{
  movie_probe p;
  input_ptr in = open_input(path);
  if (!in) return p;
  p.opened = 1;
  p.streams = static_cast<int>(in->nb_streams);
  // Stays -1 without a video stream; no packet then matches and both vectors stay empty. With
  // several, the last one supplies the fields and the samples.
  int video = -1;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    const AVStream* st = in->streams[i];
    if (st->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) continue;
    p.video_streams += 1;
    video = static_cast<int>(i);
    p.codec_is_mjpeg = st->codecpar->codec_id == AV_CODEC_ID_MJPEG;
    p.codec_tag = st->codecpar->codec_tag;
    p.width = st->codecpar->width;
    p.height = st->codecpar->height;
    p.time_base_num = st->time_base.num;
    p.time_base_den = st->time_base.den;
    p.stream_duration = st->duration;
  }
  std::unique_ptr<AVPacket, packet_free> pkt(av_packet_alloc());
  while (av_read_frame(in.get(), pkt.get()) >= 0) {
    if (pkt->stream_index == video) {
      p.durations.push_back(pkt->duration);
      p.times.push_back(pkt->pts);
    }
    av_packet_unref(pkt.get());
  }
  return p;
}

std::vector<uint8_t> MOVIE_decode_sample(const std::string& path, int n, int* width, int* height)
{
  std::vector<uint8_t> rgb;
  input_ptr in = open_input(path);
  if (!in) return rgb;
  const int video = av_find_best_stream(in.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (video < 0) return rgb;
  const AVCodecParameters* par = in->streams[video]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(par->codec_id);
  if (!codec) return rgb;
  std::unique_ptr<AVCodecContext, codec_free> dec(avcodec_alloc_context3(codec));
  if (avcodec_parameters_to_context(dec.get(), par) < 0 || avcodec_open2(dec.get(), codec, nullptr) < 0) return rgb;

  std::unique_ptr<AVPacket, packet_free> pkt(av_packet_alloc());
  std::unique_ptr<AVFrame, frame_free> frame(av_frame_alloc());
  int k = 0;
  while (av_read_frame(in.get(), pkt.get()) >= 0) {
    // k advances on packets of the chosen stream only: for n = 2 the third one matches.
    const bool wanted = pkt->stream_index == video && k++ == n;
    // The decoder gets this packet alone, so the sample must decode without its neighbours and
    // come out at once.
    if (wanted && avcodec_send_packet(dec.get(), pkt.get()) >= 0 &&
        avcodec_receive_frame(dec.get(), frame.get()) >= 0) {
      av_packet_unref(pkt.get());
      *width = frame->width;
      *height = frame->height;
      std::unique_ptr<SwsContext, sws_free> sws(
          sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                         frame->height, AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr));
      // Rows are packed without padding: 4 by 2 pixels take 24 bytes, 12 per row.
      rgb.resize(static_cast<size_t>(frame->width) * frame->height * 3);
      uint8_t* dst[1] = {rgb.data()};
      const int stride[1] = {frame->width * 3};
      sws_scale(sws.get(), frame->data, frame->linesize, 0, frame->height, dst, stride);
      return rgb;
    }
    av_packet_unref(pkt.get());
    // Sample n failed to decode, so no later packet is tried.
    if (wanted) return rgb;
  }
  return rgb;
}
