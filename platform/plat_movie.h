// Movie files for the frame's recorder: one video track of JPEG-compressed
// frames in a QuickTime (.mov) container, written through libavformat and
// libavcodec. The calls follow the recorder's steps: create the file with its
// track, begin the edits, start the compressor, then per frame compress and
// add a sample, and at the end finish the file. Main thread only.
//
// Every call gives a 16-bit result: 0 on success, the negated system error
// number when the system refused (-2 no such folder, -36 name too long, -28
// disk full), or PLAT_MOVIE_ERR_LIBRARY when the libraries failed otherwise.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

constexpr int16_t PLAT_MOVIE_ERR_LIBRARY = -2000;
constexpr int16_t PLAT_MOVIE_ERR_NO_CODEC = -2001;  // no QuickTime writer or JPEG encoder
constexpr int16_t PLAT_MOVIE_ERR_STATE = -2002;     // a step out of order, or after finishing

// Spatial quality of the compressor, 0 (least) to PLAT_MOVIE_QUALITY_MAX.
constexpr int PLAT_MOVIE_QUALITY_NORMAL = 0x200;
constexpr int PLAT_MOVIE_QUALITY_MAX = 0x400;

// 0 when movies can be written: the container and the JPEG encoder exist.
int16_t PLAT_movie_enter();
void PLAT_movie_exit();

// One movie being written. Freeing one that was never finished closes its
// file as it stands, which then does not play.
struct PLAT_movie;
struct PLAT_movie_free {
  void operator()(PLAT_movie* m) const;
};
using PLAT_movie_ptr = std::unique_ptr<PLAT_movie, PLAT_movie_free>;

// Creates the file at a native path, replacing one of that name, with one
// video track of dx by dy pixels whose media counts time_scale units a
// second. *movie is set only on success.
int16_t PLAT_movie_create(const std::string& path, int dx, int dy, int time_scale, PLAT_movie_ptr* movie);
// From here samples may be added.
int16_t PLAT_movie_begin_edits(PLAT_movie* m);
// Starts the JPEG compressor for frames of the track's size.
int16_t PLAT_movie_compress_begin(PLAT_movie* m, int spatial_quality);
// Compresses one frame of the track's size: pixels of 4 bytes (x, red, green,
// blue; the first byte is ignored), rows row_bytes apart, the top row first.
// The result waits for PLAT_movie_add_sample; *data_size is its size in bytes.
int16_t PLAT_movie_compress_frame(PLAT_movie* m, const uint8_t* pixels, int row_bytes, int* data_size);
// Adds the frame compressed last as one sample lasting duration units (> 0).
int16_t PLAT_movie_add_sample(PLAT_movie* m, int duration);
// The media's duration so far: the sum of the samples' durations.
int64_t PLAT_movie_duration(const PLAT_movie* m);
// Samples added so far.
int PLAT_movie_samples(const PLAT_movie* m);
// Writes the movie's index, after which the file plays, and closes the file,
// whether the index could be written or not. No sample can follow.
int16_t PLAT_movie_finish(PLAT_movie* m);
