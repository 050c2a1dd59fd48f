// Reads a movie file back with libavformat and libavcodec, as a player
// would: its tracks, time scale, sample durations and decoded pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct movie_probe {
  int opened = 0;
  int streams = 0, video_streams = 0;
  int codec_is_mjpeg = 0;
  uint32_t codec_tag = 0;       // four characters, first in the lowest byte
  int width = 0, height = 0;
  int time_base_num = 0, time_base_den = 0;  // the media's time scale as a time base
  int64_t stream_duration = 0;  // in the time base
  std::vector<int64_t> durations;  // of every sample, in the time base
  std::vector<int64_t> times;      // when each sample starts
};
movie_probe MOVIE_probe(const std::string& path);

// Sample n decoded into red, green, blue bytes, the top row first. Empty on failure.
std::vector<uint8_t> MOVIE_decode_sample(const std::string& path, int n, int* width, int* height);
