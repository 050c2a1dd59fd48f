// Movie recording: takes written on a real window under an injected clock and
// read back with libavformat as a player would.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_MOVIE.h"
#include "Hl_MNW_windows.h"
#include "IO_UTILS.h"
#include "frame_fixture.h"
#include "hl_gl.h"
#include "plat_clock.h"
#include "screen_shots.h"
#include "test_movie_probe.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t TAG_JPEG = 'j' | 'p' << 8 | 'e' << 16 | static_cast<uint32_t>('g') << 24;
constexpr double FRAME_60 = 1.0 / 60.0;

// A clock the test moves frame by frame; while a take starts, every reading
// moves it on a little, so the start's one-second wait ends.
double g_now = 0.0;
double g_step_per_read = 0.0;
double movie_clock()
{
  g_now += g_step_per_read;
  return g_now;
}

struct colour {
  int r, g, b;
};
constexpr colour RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, WHITE{255, 255, 255}, YELLOW{255, 255, 0};

void paint(int x, int y, int w, int h, colour c)
{
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
  glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

// Quadrants of the first 1024 columns: red top left, green top right, blue
// bottom left, white bottom right; yellow on any columns beyond.
void draw_scene()
{
  const int W = mnw.x_res_now, H = mnw.y_res_now, half_w = 512, half_h = H / 2;
  paint(0, half_h, half_w, H - half_h, RED);
  paint(half_w, half_h, half_w, H - half_h, GREEN);
  paint(0, 0, half_w, half_h, BLUE);
  paint(half_w, 0, half_w, half_h, WHITE);
  if (W > 1024) paint(1024, 0, W - 1024, H, YELLOW);
}

class MovieDisplay : public ::testing::Test {
protected:
  void SetUp() override
  {
    g_now = 100.0;
    g_step_per_read = 0.0;
    PLAT_set_clock(movie_clock);
  }
  void TearDown() override
  {
    if (opened_) {
      MOV_close();
      close_test_window();
    }
    PLAT_set_clock(nullptr);
  }

  // The window, the movie defaults of the world renderer's first start-up
  // step, and movie support started.
  void open(int w = 1024, int h = 768)
  {
    ASSERT_TRUE(open_test_window(dir_, w, h));
    opened_ = true;
    app_path = dir_.folder();
    mnw.movie_dx = 320;
    mnw.movie_dy = 240;
    mnw.movie_framerate = 20;
    stl.movie_entered_name = stl.movie_entered_path = "untitled";
    MOV_init();
    ASSERT_EQ(mnw.has_QT_movie, 1);
    frame(0.0);
  }

  // One frame as the loop runs it: clock, drawing, swap, then the movie.
  void frame(double dt)
  {
    g_now += dt;
    MACIBM_read_clock();
    draw_scene();
    OGL_sbuf();
    frame_times_.push_back(mnw.real_time);
    if (mnw.movie_in_prog) MOV_addframe();
  }
  void frames(int n, double dt)
  {
    for (int i = 0; i < n; ++i) frame(dt);
  }
  // The key command, handled in the message pump before the frame's clock.
  void toggle()
  {
    g_step_per_read = 0.05;
    MOV_toggle();
    g_step_per_read = 0.0;
    take_start_ = mnw.real_time;
    frame_times_.clear();
  }
  std::string take_file(int n) { return dir_.folder() + "untitled take-" + std::to_string(n) + ".mov"; }

  // The samples the rate makes of the frames since the take started: their
  // durations, and when the last one was taken.
  std::vector<int64_t> expected_durations(float* last_sample_time) const
  {
    std::vector<int64_t> d;
    float prev = take_start_;
    for (float t : frame_times_) {
      const float elapsed = t - prev;
      if (elapsed < 1.0f / mnw.movie_framerate) continue;
      prev = t;
      d.push_back(MOV_sample_duration(elapsed));
    }
    *last_sample_time = prev;
    return d;
  }

  TempDir dir_;
  AlertCapture alerts_;
  bool opened_ = false;
  float take_start_ = 0.0f;
  std::vector<float> frame_times_;
};

int64_t sum(const std::vector<int64_t>& v)
{
  int64_t s = 0;
  for (int64_t x : v) s += x;
  return s;
}

// ---------------------------------------------------------------- pieces without a display

TEST(Movie, SampleDurationIsTruncatedToSixHundredthsWithinOneToSixty)
{
  struct row {
    float elapsed;
    int units;
  };
  const row rows[] = {{0.0f, 1},     {0.001f, 1},  {1.0f / 60, 10}, {0.05f, 30}, {0.0599f, 35},
                      {0.1f, 60},    {0.2f, 60},   {1.02f, 60},     {-0.5f, 1}};
  for (const row& r : rows) EXPECT_EQ(MOV_sample_duration(r.elapsed), r.units) << r.elapsed;
}

TEST(Movie, TakePathFollowsTheProgramFolderUnlessAlreadyFull)
{
  app_path = "/opt/orvane/";
  struct row {
    const char* entered;
    int take;
    const char* path;
  };
  const row rows[] = {{"untitled", 1, "/opt/orvane/untitled take-1.mov"},
                      {"Output:movies:flight", 12, "/opt/orvane/Output:movies:flight take-12.mov"},
                      {"/home/pilot/Output/movies/flight", 3, "/home/pilot/Output/movies/flight take-3.mov"}};
  for (const row& r : rows) {
    stl.movie_entered_path = r.entered;
    EXPECT_EQ(MOV_take_path(r.take), r.path);
  }
}

TEST(Movie, GrabTextureHoldsTheWholeScreenSide)
{
  const int rows[][2] = {{0, 1024}, {768, 1024}, {1024, 1024}, {1025, 2048}, {1280, 2048}, {2560, 4096}};
  for (const auto& r : rows) EXPECT_EQ(MOV_grab_texture_side(r[0]), r[1]) << r[0];
}

TEST(Movie, PixelsTurnIntoTheWritersByteOrder)
{
  uint8_t px[8] = {10, 20, 30, 255, 1, 2, 3, 4};
  MOV_rgba_to_xrgb(px, 2);
  const uint8_t want[8] = {10, 10, 20, 30, 1, 1, 2, 3};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(px[i], want[i]) << i;
}

TEST(Movie, WithoutMovieSupportTheToggleDoesNothing)
{
  TempDir dir;
  start_records_in(dir.folder());
  mnw.has_QT_movie = 0;
  MOV_toggle();
  EXPECT_EQ(mnw.movie_take, 0);
  EXPECT_EQ(mnw.movie_in_prog, 0);
}

// ---------------------------------------------------------------- takes

TEST_F(MovieDisplay, TakeAtSixtyFramesASecondIsOneJpegTrackAtTimeScale600)
{
  open();
  frames(5, FRAME_60);
  toggle();
  ASSERT_EQ(mnw.movie_in_prog, 1);
  frames(180, FRAME_60);
  float last_sample = 0.0f;
  const std::vector<int64_t> want = expected_durations(&last_sample);
  toggle();
  ASSERT_EQ(mnw.movie_in_prog, 0);
  EXPECT_TRUE(alerts_.alerts().empty()) << alerts_.last_first_line();

  const movie_probe p = MOVIE_probe(take_file(1));
  ASSERT_TRUE(p.opened);
  EXPECT_EQ(p.streams, 1);
  EXPECT_EQ(p.video_streams, 1);
  EXPECT_TRUE(p.codec_is_mjpeg);
  EXPECT_EQ(p.codec_tag, TAG_JPEG);
  EXPECT_EQ(p.width, 320);
  EXPECT_EQ(p.height, 240);
  EXPECT_EQ(p.time_base_num, 1);
  EXPECT_EQ(p.time_base_den, MOV_TIME_SCALE);

  // Every third frame, or the fourth when the clock's rounding leaves three
  // a hair short of 1/20 s, is a sample of 30 to 40 units; the first one
  // stands for the frozen second too and is cut to 60.
  EXPECT_EQ(p.durations, want);
  ASSERT_GE(p.durations.size(), 45u);
  ASSERT_LE(p.durations.size(), 60u);
  EXPECT_EQ(p.durations.front(), MOV_DURATION_MAX);
  for (size_t i = 1; i < p.durations.size(); ++i)
    EXPECT_TRUE(p.durations[i] >= 30 && p.durations[i] <= 40) << i << ": " << p.durations[i];
  for (size_t i = 1; i < p.times.size(); ++i) EXPECT_EQ(p.times[i], p.times[i - 1] + p.durations[i - 1]);
  EXPECT_EQ(p.stream_duration, sum(p.durations));
  // After the first sample, the durations add up to the time recorded,
  // less at most one truncated unit a sample.
  const double recorded = (last_sample - frame_times_.front()) * MOV_TIME_SCALE;
  const double rest = static_cast<double>(sum(p.durations) - p.durations.front());
  EXPECT_LE(rest, recorded + 1.0);
  EXPECT_GE(rest, recorded - static_cast<double>(p.durations.size()));
}

TEST_F(MovieDisplay, AtFiveFramesASecondEveryFrameIsASampleOfSixtyUnits)
{
  open();
  toggle();
  frames(15, 0.2);
  toggle();
  const movie_probe p = MOVIE_probe(take_file(1));
  ASSERT_TRUE(p.opened);
  // Three seconds recorded play in one and a half.
  EXPECT_EQ(p.durations, std::vector<int64_t>(15, MOV_DURATION_MAX));
  EXPECT_EQ(p.stream_duration, 15 * MOV_DURATION_MAX);
}

TEST_F(MovieDisplay, EachTakeHasItsOwnFileAndAStopWithinTheFirstSecondIsIgnored)
{
  open();
  toggle();
  toggle();  // the same frame: ignored, the take runs on
  EXPECT_EQ(mnw.movie_in_prog, 1);
  frames(20, 0.05);
  toggle();
  EXPECT_EQ(mnw.movie_in_prog, 0);
  toggle();
  frames(25, 0.05);
  toggle();
  EXPECT_EQ(mnw.movie_take, 2);
  EXPECT_EQ(stl.movie_actual_path, take_file(2));
  for (int n : {1, 2}) {
    const movie_probe p = MOVIE_probe(take_file(n));
    EXPECT_TRUE(p.opened) << n;
    EXPECT_FALSE(p.durations.empty()) << n;
  }
}

TEST_F(MovieDisplay, UsingTheFileFieldCountsTakesFromOneAgain)
{
  open();
  mnw.movie_take = 2;
  MACIBM_startwind(WIN_MOVIE, "test");
  // A click on the field's button; the program is ending, so the dialog
  // closes at once without taking a name.
  mnw.mx = 35 - 17;
  mnw.my = 321 + 3;
  mnw.mouse_clicked = 1;
  g_done = 1;
  manage_mov();
  g_done = 0;
  EXPECT_EQ(mnw.movie_take, 0);
  EXPECT_EQ(stl.movie_entered_path, "untitled");

  mnw.mouse_clicked = 0;
  MACIBM_startwind(WIN_MOVIE, "test");
  manage_mov();  // no click: the count stays
  EXPECT_EQ(mnw.movie_take, 0);
  toggle();
  EXPECT_EQ(stl.movie_actual_path, take_file(1));
}

// The picture in the movie is the screen, whole, the right way up.
TEST_F(MovieDisplay, RecordedFramesShowTheWholeScreen)
{
  struct row {
    int w, h;
  };
  for (const row r : {row{1024, 768}, row{1280, 1024}}) {
    SCOPED_TRACE(r.w);
    open(r.w, r.h);
    toggle();
    frames(10, 0.1);
    toggle();

    int w = 0, h = 0;
    const std::vector<uint8_t> rgb = MOVIE_decode_sample(take_file(1), 1, &w, &h);
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 240);
    ASSERT_EQ(rgb.size(), 320u * 240 * 3);
    // Where each colour lands in the movie: columns scale by 320 / screen width.
    const float sx = 320.0f / r.w;
    struct spot {
      int x, y;  // movie pixel, top row 0
      colour c;
    };
    std::vector<spot> spots = {{static_cast<int>(256 * sx), 60, RED},
                               {static_cast<int>(768 * sx), 60, GREEN},
                               {static_cast<int>(256 * sx), 180, BLUE},
                               {static_cast<int>(768 * sx), 180, WHITE}};
    if (r.w > 1024) spots.push_back({static_cast<int>((1024 + r.w) / 2 * sx), 120, YELLOW});
    for (const spot& s : spots) {
      const uint8_t* px = &rgb[(static_cast<size_t>(s.y) * w + s.x) * 3];
      EXPECT_NEAR(px[0], s.c.r, 24) << s.x << "," << s.y;
      EXPECT_NEAR(px[1], s.c.g, 24) << s.x << "," << s.y;
      EXPECT_NEAR(px[2], s.c.b, 24) << s.x << "," << s.y;
    }
    MOV_close();
    close_test_window();
    opened_ = false;
    fs::remove(take_file(1));
  }
}

// While a take runs the screen shows the recording sign, drawn after the
// frame was kept for the movie: the movie holds the picture under it.
TEST_F(MovieDisplay, TheSignShowsOnTheScreenAndNotInTheMovie)
{
  open();
  toggle();
  const mov_sign s = MOV_sign_place();
  const int dot_x = static_cast<int>(s.dot_x + mnw.x_off), dot_y = static_cast<int>(s.dot_y);
  shot_image screen;
  for (int i = 0; i < 4; ++i) {
    g_now += 0.1;
    MACIBM_read_clock();
    draw_scene();
    MOV_before_swap();
    glFinish();
    screen = SHOT_grab(mnw.x_res_now, mnw.y_res_now);
    OGL_sbuf();
    MOV_addframe();
  }
  toggle();
  // On the screen: the dot's red over the green quadrant it stands in.
  const uint8_t* on = screen.px(dot_x, dot_y);
  EXPECT_GT(on[0], 200);
  EXPECT_LT(on[1], 120);
  // In the movie, the same place (its rows top first) shows the green.
  int w = 0, h = 0;
  const std::vector<uint8_t> rgb = MOVIE_decode_sample(take_file(1), 2, &w, &h);
  ASSERT_EQ(rgb.size(), 320u * 240 * 3);
  const int mx = dot_x * w / mnw.x_res_now, my = h - 1 - dot_y * h / mnw.y_res_now;
  const uint8_t* in = &rgb[(static_cast<size_t>(my) * w + mx) * 3];
  EXPECT_NEAR(in[0], GREEN.r, 40);
  EXPECT_NEAR(in[1], GREEN.g, 40);
  // Stopped, the screen shows no sign.
  g_now += 0.1;
  MACIBM_read_clock();
  draw_scene();
  MOV_before_swap();
  glFinish();
  const shot_image after = SHOT_grab(mnw.x_res_now, mnw.y_res_now);
  EXPECT_LT(after.px(dot_x, dot_y)[0], 60);
}

// The start's wait moves the clock on, so only a shutdown in the frame that
// started the take comes within its first second.
TEST_F(MovieDisplay, ShutdownFinishesATakeWithinItsFirstSecond)
{
  open();
  toggle();
  MOV_close();
  EXPECT_EQ(mnw.movie_in_prog, 0);
  EXPECT_EQ(mnw.has_QT_movie, 0);
  const movie_probe p = MOVIE_probe(take_file(1));
  EXPECT_TRUE(p.opened);  // an empty movie, but a whole one
  EXPECT_TRUE(p.durations.empty());
}

TEST_F(MovieDisplay, ShutdownFinishesARunningTake)
{
  open();
  toggle();
  frames(30, FRAME_60);
  float last_sample = 0.0f;
  const std::vector<int64_t> want = expected_durations(&last_sample);
  MOV_close();
  const movie_probe p = MOVIE_probe(take_file(1));
  ASSERT_TRUE(p.opened);
  EXPECT_EQ(p.durations, want);
}

TEST_F(MovieDisplay, MessagesForAStartOverATakeAndAStopWithoutOne)
{
  open();
  frames(70, FRAME_60);
  MOV_stoprecord();
  EXPECT_EQ(alerts_.last_first_line(), "Cannot finish record of a movie that was not started!");
  EXPECT_EQ(alerts_.alerts().back().type, ALERT_MESSAGE);

  toggle();
  MOV_startrecord();
  EXPECT_EQ(alerts_.last_first_line(), "Trying to create a movie but one already exists");
  EXPECT_EQ(alerts_.alerts().back().lines[1], take_file(2));
  EXPECT_EQ(mnw.movie_take, 2);
  frames(30, 0.05);
  toggle();  // the take running is take 1, and it plays
  EXPECT_TRUE(MOVIE_probe(take_file(1)).opened);
  EXPECT_FALSE(fs::exists(take_file(2)));
}

// A damaged preference file must not make the read-back overrun the image
// scratch buffer: the take uses the sizes the movie window allows.
TEST_F(MovieDisplay, FrameSizeOutsideTheWindowsLimitsIsBroughtWithinThem)
{
  open();
  mnw.movie_dx = 5000;
  mnw.movie_dy = 0;
  toggle();
  frames(25, 0.05);
  toggle();
  EXPECT_EQ(mnw.movie_dx, MOV_SIZE_MAX);
  EXPECT_EQ(mnw.movie_dy, MOV_SIZE_MIN);
  const movie_probe p = MOVIE_probe(take_file(1));
  EXPECT_EQ(p.width, MOV_SIZE_MAX);
  EXPECT_EQ(p.height, MOV_SIZE_MIN);
}

// ---------------------------------------------------------------- paths

TEST_F(MovieDisplay, LongPathsAreWrittenWholeOrRefusedWhole)
{
  open();
  // 499 characters, in folders of up to 200: written under its full name.
  const std::string tail = " take-1.mov";
  std::string base = dir_.folder();
  while (base.size() + 201 + tail.size() < 499) base += std::string(200, 'd') + "/";
  fs::create_directories(base);
  base += std::string(499 - tail.size() - base.size(), 'n');
  stl.movie_entered_path = base;
  toggle();
  EXPECT_EQ(stl.movie_actual_path.size(), 499u);
  frames(25, 0.05);
  toggle();
  EXPECT_TRUE(alerts_.alerts().empty()) << alerts_.last_first_line();
  EXPECT_TRUE(MOVIE_probe(base + tail).opened);

  // 500 characters: the text guard.
  stl.movie_entered_path = base + "x";
  EXPECT_THROW(toggle(), XException);
  EXPECT_EQ(alerts_.last_first_line(), "String too long!");
  EXPECT_EQ(mnw.movie_in_prog, 0);
  EXPECT_FALSE(fs::exists(base + "x take-2.mov"));
}

TEST_F(MovieDisplay, AFileThatCannotBeCreatedIsReportedWithItsWholePath)
{
  open();
  struct row {
    std::string entered;
    const char* err;
  };
  const row rows[] = {{dir_.folder() + "no such folder/flight", "(-2)"},
                      {dir_.folder() + std::string(300, 'n'), "(-36)"}};
  for (const row& r : rows) {
    stl.movie_entered_path = r.entered;
    alerts_.clear();
    EXPECT_THROW(toggle(), XException);
    ASSERT_EQ(alerts_.alerts().size(), 1u);
    const ALERT_record& a = alerts_.alerts().back();
    EXPECT_EQ(a.type, ALERT_FATAL);
    EXPECT_EQ(a.lines[0], "Could not CreateMovieFile.");
    EXPECT_EQ(a.lines[1], stl.movie_actual_path);
    EXPECT_EQ(a.lines[2], "(CreateMovieFile failed)");
    EXPECT_EQ(a.lines[3], r.err);
    EXPECT_EQ(mnw.movie_in_prog, 0);
  }
}

// ---------------------------------------------------------------- failures while recording

// While alive, no file of the process may grow past `bytes`: writes beyond
// fail as on a full disk (EFBIG), once the writer flushes its buffer.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes)
  {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = saved_;
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
  }
  ~FileSizeLimit()
  {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit saved_{};
  void (*old_signal_)(int) = SIG_DFL;
};

constexpr rlim_t NO_BYTES = 0, FEW_BYTES = 4096;
const char* const FILE_TOO_LARGE = "(-27)";

class MovieFailureDisplay : public MovieDisplay {
protected:
  void expect_alert(const char* first, const char* third)
  {
    ASSERT_FALSE(alerts_.alerts().empty());
    const ALERT_record& a = alerts_.alerts().back();
    EXPECT_EQ(a.type, ALERT_FATAL);
    EXPECT_EQ(a.lines[0], first);
    EXPECT_EQ(a.lines[2], third);
    EXPECT_EQ(a.lines[3], FILE_TOO_LARGE);
  }
  // After a failure the take is over: frames reach no movie, and the next
  // take records and plays.
  void expect_recording_recovers()
  {
    EXPECT_EQ(mnw.movie_in_prog, 0);
    frames(10, 0.1);
    alerts_.clear();
    mnw.movie_dx = 320;
    mnw.movie_dy = 240;
    toggle();
    frames(25, 0.05);
    toggle();
    EXPECT_TRUE(alerts_.alerts().empty()) << alerts_.last_first_line();
    const movie_probe p = MOVIE_probe(take_file(2));
    EXPECT_TRUE(p.opened);
    EXPECT_FALSE(p.durations.empty());
  }
};

TEST_F(MovieFailureDisplay, AFailedStartRecordsNothing)
{
  open();
  {
    FileSizeLimit limit(NO_BYTES);
    EXPECT_THROW(toggle(), XException);
  }
  expect_alert("Could not BeginMediaEdits.", "(BeginMediaEdits failed)");
  EXPECT_EQ(alerts_.alerts().back().lines[1], take_file(1));
  expect_recording_recovers();
}

TEST_F(MovieFailureDisplay, AFailedStopEndsTheTake)
{
  open();
  {
    FileSizeLimit limit(FEW_BYTES);
    toggle();
    frames(8, 0.2);
    EXPECT_THROW(toggle(), XException);
  }
  expect_alert("Could not AddMovieResource.", "(AddMovieResource failed.)");
  expect_recording_recovers();
}

TEST_F(MovieFailureDisplay, AFailedSampleEndsTheTake)
{
  open();
  mnw.movie_dx = 1024;
  mnw.movie_dy = 768;
  // Noise, which compresses badly: a few samples overflow the writer's buffer.
  std::vector<uint8_t> noise(1024u * 768 * 3);
  uint32_t seed = 12345;
  for (uint8_t& b : noise) {
    seed = seed * 1664525u + 1013904223u;
    b = static_cast<uint8_t>(seed >> 24);
  }
  bool failed = false;
  {
    FileSizeLimit limit(FEW_BYTES);
    toggle();
    for (int i = 0; i < 20 && !failed; ++i) {
      g_now += 0.1;
      MACIBM_read_clock();
      glDisable(GL_TEXTURE_2D);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glRasterPos2i(0, 0);
      glDrawPixels(1024, 768, GL_RGB, GL_UNSIGNED_BYTE, noise.data());
      OGL_sbuf();
      try {
        MOV_addframe();
      } catch (const XException&) {
        failed = true;
      }
    }
  }
  ASSERT_TRUE(failed);
  expect_alert("Could not AddMediaSample.", "AddMediaSample failed.");
  expect_recording_recovers();
}

}  // namespace
