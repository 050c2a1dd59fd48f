#include "plat_movie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace {

// The picture as the encoder takes it: full-range 4:2:0, as JPEG stores it.
constexpr AVPixelFormat ENCODE_FORMAT = AV_PIX_FMT_YUVJ420P;
// The recorder's pixels: a byte without meaning, then red, green, blue.
constexpr AVPixelFormat SOURCE_FORMAT = AV_PIX_FMT_0RGB;

// Quantiser scale of the JPEG encoder: 2 is its finest; normal quality keeps
// flat areas and edges clean at a few kilobytes a small frame.
constexpr int QSCALE_FINEST = 2, QSCALE_NORMAL = 6, QSCALE_COARSEST = 31;

struct output_free {
  void operator()(AVFormatContext* f) const
  {
    if (f->pb) avio_closep(&f->pb);
    avformat_free_context(f);
  }
};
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
struct dict_free {
  void operator()(AVDictionary* d) const { av_dict_free(&d); }
};

// System errors come from FFmpeg as negated errno values, which fit; its own
// error tags do not.
int16_t result(int e)
{
  if (e >= 0) return 0;
  if (e > PLAT_MOVIE_ERR_LIBRARY) return static_cast<int16_t>(e);
  return PLAT_MOVIE_ERR_LIBRARY;
}

int qscale_of(int quality)
{
  const int q = QSCALE_FINEST + (PLAT_MOVIE_QUALITY_MAX - quality) * (QSCALE_NORMAL - QSCALE_FINEST) /
                                    (PLAT_MOVIE_QUALITY_MAX - PLAT_MOVIE_QUALITY_NORMAL);
  return q < QSCALE_FINEST ? QSCALE_FINEST : q > QSCALE_COARSEST ? QSCALE_COARSEST : q;
}

}  // namespace

struct PLAT_movie {
  std::unique_ptr<AVFormatContext, output_free> out;
  AVStream* stream = nullptr;  // owned by out
  int dx = 0, dy = 0, time_scale = 0;
  std::unique_ptr<AVCodecContext, codec_free> enc;
  std::unique_ptr<SwsContext, sws_free> sws;
  std::unique_ptr<AVFrame, frame_free> frame;
  std::unique_ptr<AVPacket, packet_free> packet;
  int editing = 0;     // the header is written: samples may follow
  int has_packet = 0;  // a compressed frame waits for its sample
  int finished = 0;
  int64_t duration = 0;  // units of time_scale
  int samples = 0;
};

void PLAT_movie_free::operator()(PLAT_movie* m) const { delete m; }

int16_t PLAT_movie_enter()
{
  // The libraries' notes about pixel formats would otherwise fill the console
  // at every take; their errors still show.
  av_log_set_level(AV_LOG_ERROR);
  if (!av_guess_format("mov", nullptr, nullptr)) return PLAT_MOVIE_ERR_NO_CODEC;
  if (!avcodec_find_encoder(AV_CODEC_ID_MJPEG)) return PLAT_MOVIE_ERR_NO_CODEC;
  return 0;
}

void PLAT_movie_exit() {}

int16_t PLAT_movie_create(const std::string& path, int dx, int dy, int time_scale, PLAT_movie_ptr* movie)
{
  if (dx <= 0 || dy <= 0 || time_scale <= 0) return PLAT_MOVIE_ERR_STATE;
  PLAT_movie_ptr m(new PLAT_movie);
  m->dx = dx;
  m->dy = dy;
  m->time_scale = time_scale;

  AVFormatContext* ctx = nullptr;
  int e = avformat_alloc_output_context2(&ctx, nullptr, "mov", path.c_str());
  if (e < 0) return result(e);
  m->out.reset(ctx);

  m->stream = avformat_new_stream(ctx, nullptr);
  if (!m->stream) return PLAT_MOVIE_ERR_LIBRARY;
  m->stream->time_base = AVRational{1, time_scale};
  AVCodecParameters* par = m->stream->codecpar;
  par->codec_type = AVMEDIA_TYPE_VIDEO;
  par->codec_id = AV_CODEC_ID_MJPEG;
  par->width = dx;
  par->height = dy;
  par->format = ENCODE_FORMAT;
  par->color_range = AVCOL_RANGE_JPEG;

  // The protocol prefix keeps a ':' in a file name from reading as a protocol.
  e = avio_open(&ctx->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE);
  if (e < 0) return result(e);
  *movie = std::move(m);
  return 0;
}

int16_t PLAT_movie_begin_edits(PLAT_movie* m)
{
  if (!m || m->editing || m->finished) return PLAT_MOVIE_ERR_STATE;
  // Both the media and the movie count in the caller's units, not in the
  // finer ones the writer would pick by itself.
  const std::string ts = std::to_string(m->time_scale);
  AVDictionary* raw = nullptr;
  av_dict_set(&raw, "video_track_timescale", ts.c_str(), 0);
  av_dict_set(&raw, "movie_timescale", ts.c_str(), 0);
  const int e = avformat_write_header(m->out.get(), &raw);
  std::unique_ptr<AVDictionary, dict_free> left(raw);
  if (e < 0) return result(e);
  m->editing = 1;
  return 0;
}

int16_t PLAT_movie_compress_begin(PLAT_movie* m, int spatial_quality)
{
  if (!m || m->finished || m->enc) return PLAT_MOVIE_ERR_STATE;
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MJPEG);
  if (!codec) return PLAT_MOVIE_ERR_NO_CODEC;
  m->enc.reset(avcodec_alloc_context3(codec));
  if (!m->enc) return PLAT_MOVIE_ERR_LIBRARY;
  AVCodecContext* c = m->enc.get();
  c->width = m->dx;
  c->height = m->dy;
  c->pix_fmt = ENCODE_FORMAT;
  c->color_range = AVCOL_RANGE_JPEG;
  c->time_base = AVRational{1, m->time_scale};
  c->flags |= AV_CODEC_FLAG_QSCALE;
  c->global_quality = qscale_of(spatial_quality) * FF_QP2LAMBDA;
  // Slices of a frame on several threads; never frames, whose packets would
  // come back from later calls than the ones that sent them.
  c->thread_type = FF_THREAD_SLICE;
  c->thread_count = 0;
  int e = avcodec_open2(c, codec, nullptr);
  if (e < 0) {
    m->enc.reset();
    return result(e);
  }

  m->sws.reset(sws_getContext(m->dx, m->dy, SOURCE_FORMAT, m->dx, m->dy, ENCODE_FORMAT, SWS_POINT, nullptr,
                              nullptr, nullptr));
  m->frame.reset(av_frame_alloc());
  m->packet.reset(av_packet_alloc());
  if (!m->sws || !m->frame || !m->packet) return PLAT_MOVIE_ERR_LIBRARY;
  m->frame->format = ENCODE_FORMAT;
  m->frame->width = m->dx;
  m->frame->height = m->dy;
  m->frame->color_range = AVCOL_RANGE_JPEG;
  e = av_frame_get_buffer(m->frame.get(), 0);
  return result(e);
}

int16_t PLAT_movie_compress_frame(PLAT_movie* m, const uint8_t* pixels, int row_bytes, int* data_size)
{
  *data_size = 0;
  if (!m || m->finished || !m->enc || !m->frame || !m->frame->data[0] || !pixels) return PLAT_MOVIE_ERR_STATE;
  // The encoder may still hold the previous picture.
  int e = av_frame_make_writable(m->frame.get());
  if (e < 0) return result(e);
  const uint8_t* src[1] = {pixels};
  const int stride[1] = {row_bytes};
  sws_scale(m->sws.get(), src, stride, 0, m->dy, m->frame->data, m->frame->linesize);
  m->frame->pts = m->duration;

  av_packet_unref(m->packet.get());
  m->has_packet = 0;
  e = avcodec_send_frame(m->enc.get(), m->frame.get());
  if (e < 0) return result(e);
  e = avcodec_receive_packet(m->enc.get(), m->packet.get());
  if (e < 0) return result(e);
  m->has_packet = 1;
  *data_size = m->packet->size;
  return 0;
}

int16_t PLAT_movie_add_sample(PLAT_movie* m, int duration)
{
  if (!m || !m->editing || m->finished || !m->has_packet || duration <= 0) return PLAT_MOVIE_ERR_STATE;
  const AVRational units{1, m->time_scale};
  AVPacket* p = m->packet.get();
  p->stream_index = m->stream->index;
  p->pts = p->dts = av_rescale_q(m->duration, units, m->stream->time_base);
  p->duration = av_rescale_q(duration, units, m->stream->time_base);
  p->flags |= AV_PKT_FLAG_KEY;
  const int e = av_write_frame(m->out.get(), p);
  av_packet_unref(p);
  m->has_packet = 0;
  if (e < 0) return result(e);
  m->duration += duration;
  m->samples += 1;
  return 0;
}

int64_t PLAT_movie_duration(const PLAT_movie* m) { return m ? m->duration : 0; }

int PLAT_movie_samples(const PLAT_movie* m) { return m ? m->samples : 0; }

int16_t PLAT_movie_finish(PLAT_movie* m)
{
  if (!m || m->finished) return PLAT_MOVIE_ERR_STATE;
  m->finished = 1;
  int e = m->editing ? av_write_trailer(m->out.get()) : PLAT_MOVIE_ERR_STATE;
  const int closed = avio_closep(&m->out->pb);
  if (e >= 0) e = closed;
  return result(e);
}
