// The movie recorder: takes started and stopped by the toggle, one sample
// added after each buffer swap at most movie_framerate times a second.
//
// A take's movie leaves the module state before anything can fail on it: an
// alert runs frames while it is up, and none of those frames may reach a
// movie that is being finished or has failed. Every take that got a file is
// finished, so its file plays up to its last sample.
#include "HL_MOVIE.h"

#include <chrono>
#include <thread>

#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_MOVIE_local.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "hl_string.h"

mov_struct mov;

namespace {

constexpr float START_WAIT_S = 1.0f;  // the picture freezes this long at a take's start
constexpr float STOP_GUARD_S = 1.0f;  // a stop this soon after the start is ignored
constexpr auto WAIT_POLL = std::chrono::milliseconds(1);

// 0 from the writer, or the failing step's fatal alert. The take's movie must
// already be out of the module state when this raises, since the alert may
// run frames or end the program.
void check(int16_t err, const char* msg, const std::string& file, const char* code,
           std::source_location where = std::source_location::current())
{
  mov.err = err;
  if (err != 0) MOV_alert(msg, file, code, err, where);
}

// Takes the take's movie out of the module state, so no frame reaches it,
// finishes its file and closes it. The finishing step's result.
int16_t end_take()
{
  mnw.movie_in_prog = 0;
  mov.kept = false;
  PLAT_movie_ptr movie = std::move(mov.movie);
  if (!movie) return 0;
  return PLAT_movie_finish(movie.get());
}

// A frame size from a damaged preference file would overrun the image
// scratch buffer that the read-back fills.
void limit_frame_size()
{
  mnw.movie_dx = intlim(mnw.movie_dx, MOV_SIZE_MIN, MOV_SIZE_MAX);
  mnw.movie_dy = intlim(mnw.movie_dy, MOV_SIZE_MIN, MOV_SIZE_MAX);
}

// The picture stands still while the movie starts: no frame is drawn. The
// wall clock bounds the wait too: a script's clock stands still within a
// frame.
void wait_one_second()
{
  const float t0 = time_sec();
  const auto wall_end = std::chrono::steady_clock::now() + std::chrono::duration<float>(START_WAIT_S);
  while (time_sec() < t0 + START_WAIT_S && std::chrono::steady_clock::now() < wall_end)
    std::this_thread::sleep_for(WAIT_POLL);
}

const char* const INSTALL_LINE =
    "YOU HAVE TO INSTALL THE LATEST QUICKTIME WITH AUTHORING MODULE FROM http://www.apple.com/quicktime/download/!";

void stop_take(int at_shutdown)
{
  if (!at_shutdown && mnw.real_time < mov.start_time + STOP_GUARD_S) return;
  if (!mov.movie) {
    __MACIBM_alert(0, "Cannot finish record of a movie that was not started!", "", "", "", ALERT_MESSAGE,
                   "HL_MOVIE", __LINE__);
    return;
  }
  check(end_take(), "Could not AddMovieResource.", "", "(AddMovieResource failed.)");
}

}  // namespace

std::string MOV_take_path(int take)
{
  const std::string& entered = stl.movie_entered_path;
  const std::string folder = !entered.empty() && entered[0] == '/' ? std::string() : app_path;
  return folder + entered + " take-" + std::to_string(take) + ".mov";
}

int MOV_sample_duration(float elapsed)
{
  return intlim(static_cast<int>(elapsed * MOV_TIME_SCALE), MOV_DURATION_MIN, MOV_DURATION_MAX);
}

void MOV_alert(const std::string& msg, const std::string& file, const std::string& code, int16_t err,
               std::source_location where)
{
  __MACIBM_alert(0, msg, file, code, "(" + std::to_string(err) + ")", ALERT_FATAL, "HL_MOVIE",
                 static_cast<int>(where.line()));
}

void MOV_init()
{
  mov.start_time = mov.prev_time = 0.0f;
  mov.screen_dx = mov.screen_dy = 0;  // the grab texture is made anew below
  mov.err = PLAT_movie_enter();
  if (mov.err != 0) {
    mnw.has_QT_movie = 0;
    return;
  }
  mnw.has_QT_movie = 1;
  // A screen too large for the graphics card is refused at each take instead.
  MOV_grab_fit_screen();
}

void MOV_close()
{
  if (mov.movie) stop_take(1);
  mnw.movie_in_prog = 0;
  if (mnw.has_QT_movie) PLAT_movie_exit();
  mnw.has_QT_movie = 0;
}

void MOV_toggle()
{
  if (!mnw.has_QT_movie) return;
  if (mnw.movie_in_prog) MOV_stoprecord();
  else MOV_startrecord();
}

void MOV_startrecord()
{
  mnw.movie_take += 1;
  stl.movie_actual_path = MOV_take_path(mnw.movie_take);
  const std::string& path = stl.movie_actual_path;
  if (mov.movie) {
    __MACIBM_alert(0, "Trying to create a movie but one already exists", path, "", "", ALERT_MESSAGE, "HL_MOVIE",
                   __LINE__);
    return;
  }
  if (!str_fits(path)) return;
  if (!MOV_grab_fit_screen()) {
    __MACIBM_alert(0, "Cannot record a movie of this screen:",
                   std::to_string(mnw.x_res_now) + " by " + std::to_string(mnw.y_res_now) + " pixels",
                   "is larger than the largest picture the graphics card can hold.", "", ALERT_MESSAGE, "HL_MOVIE",
                   __LINE__);
    return;
  }
  limit_frame_size();

  PLAT_movie_ptr movie;
  check(PLAT_movie_create(native_path(path), mnw.movie_dx, mnw.movie_dy, MOV_TIME_SCALE, &movie),
        "Could not CreateMovieFile.", path, "(CreateMovieFile failed)");
  if (!movie) return;
  mov.movie = std::move(movie);

  // A take that cannot record is finished at once: frames never reach a
  // movie without its compressor.
  mov.err = PLAT_movie_begin_edits(mov.movie.get());
  if (mov.err != 0) {
    const int16_t err = mov.err;
    end_take();
    check(err, "Could not BeginMediaEdits.", path, "(BeginMediaEdits failed)");
    return;
  }
  mov.err = PLAT_movie_compress_begin(mov.movie.get(), PLAT_MOVIE_QUALITY_NORMAL);
  if (mov.err != 0) {
    const int16_t err = mov.err;
    end_take();
    check(err, "Could not CompressSequenceBegin.", "", "(CompressSequenceBegin failed.)");
    return;
  }

  wait_one_second();
  mnw.movie_in_prog = 1;
  // The frame's time, which the wait has not moved: the first sample stands
  // for the frozen second too.
  mov.start_time = mov.prev_time = mnw.real_time;
}

void MOV_stoprecord() { stop_take(0); }

namespace {

bool sample_due() { return mnw.real_time - mov.prev_time >= 1.0f / mnw.movie_framerate; }

// The sign: a red dot and "REC" in white on a dark box, at the top right
// of the design screen below the menu bar's strip.
constexpr int SIGN_BOX_COLOUR = 15, SIGN_DOT_COLOUR = 51, SIGN_TEXT_COLOUR = 43;
constexpr float SIGN_DX = 52, SIGN_DY = 18, SIGN_TOP_GAP = 26, SIGN_RIGHT_GAP = 8;

}  // namespace

mov_sign MOV_sign_place()
{
  const float x1 = mnw.x2_pix - SIGN_RIGHT_GAP - SIGN_DX, y1 = mnw.y2_pix - SIGN_TOP_GAP - SIGN_DY;
  return {x1 + 11, y1 + SIGN_DY / 2, 6, x1 + 21, y1 + 5};
}

void MOV_before_swap()
{
  if (!mnw.movie_in_prog || !mov.movie) return;
  if (sample_due()) MOV_grab_keep();
  // On the screen's own frame, whatever window is open.
  const float win_x = mnw.win_x, win_y = mnw.win_y;
  mnw.win_x = mnw.win_y = 0;
  const mov_sign s = MOV_sign_place();
  OGL_fillrect(SIGN_BOX_COLOUR, 0.6f, s.dot_x - 11, s.dot_y - SIGN_DY / 2, SIGN_DX, SIGN_DY);
  OGL_fillcircle(SIGN_DOT_COLOUR, 1.0f, s.dot_x, s.dot_y, s.dot_r);
  OGL_string(SIGN_TEXT_COLOUR, s.text_x, s.text_y, "REC", TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  mnw.win_x = win_x, mnw.win_y = win_y;
}

void MOV_addframe()
{
  if (!mnw.movie_in_prog || !mov.movie) return;
  // Only frames that become samples are grabbed and compressed.
  const float elapsed = mnw.real_time - mov.prev_time;
  if (!sample_due()) return;

  MOV_grab_frame();
  int data_size = 0;
  int16_t err = PLAT_movie_compress_frame(mov.movie.get(), scratch_array, mnw.movie_dx * 4, &data_size);
  if (err != 0) {
    end_take();
    check(err, "Could not CompressSequenceFrame.", INSTALL_LINE, "");
    return;
  }
  mov.prev_time = mnw.real_time;
  err = PLAT_movie_add_sample(mov.movie.get(), MOV_sample_duration(elapsed));
  if (err != 0) {
    end_take();
    check(err, "Could not AddMediaSample.", "", "AddMediaSample failed.");
    return;
  }
  mov.err = 0;
}
