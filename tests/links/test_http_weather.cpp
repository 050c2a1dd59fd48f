// The non-blocking TCP socket, the HTTP client and the weather download of
// the environment step, each against a small HTTP server on a loopback
// thread of the test. Every server stops by itself after a few seconds.
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "2_view_frame_env.h"
#include "3_init.h"
#include "HL_THREAD.h"
#include "HL_TYPES.h"
#include "HTTPClient.h"
#include "INITNAV_apt.h"
#include "KestraSocket.h"
#include "test_support.h"

namespace {

using clock_type = std::chrono::steady_clock;

// Serves one fixed reply (sent in pieces of at most chunk bytes) to every
// connection until it is stopped or 5 s have passed. With answer false it
// accepts and reads but never replies, and keeps each connection open.
class LoopServer {
public:
  explicit LoopServer(std::string reply, bool answer = true, size_t chunk = 1 << 20)
      : reply_(std::move(reply)), answer_(answer), chunk_(chunk)
  {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 8);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { run(); });
  }
  ~LoopServer()
  {
    stop_ = true;
    thread_.join();
    ::close(fd_);
  }
  int port() const { return port_; }
  int connections() const { return connections_; }
  std::string request() const
  {
    std::lock_guard<std::mutex> l(m_);
    return request_;
  }

private:
  void run()
  {
    const auto end = clock_type::now() + std::chrono::seconds(5);
    while (!stop_ && clock_type::now() < end) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      ++connections_;
      std::string req;
      char buf[512];
      while (req.find("\r\n\r\n") == std::string::npos && clock_type::now() < end && !stop_) {
        pollfd q{c, POLLIN, 0};
        if (::poll(&q, 1, 20) <= 0) continue;
        const ssize_t n = ::recv(c, buf, sizeof buf, 0);
        if (n <= 0) break;
        req.append(buf, static_cast<size_t>(n));
      }
      {
        std::lock_guard<std::mutex> l(m_);
        request_ = req;
      }
      if (!answer_) {
        // Kept open and never answered; the next connection is taken all the same.
        silent_.push_back(c);
        continue;
      } else {
        for (size_t at = 0; at < reply_.size(); at += chunk_) {
          ::send(c, reply_.data() + at, std::min(chunk_, reply_.size() - at), MSG_NOSIGNAL);
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
      }
      ::close(c);
    }
    for (int c : silent_) ::close(c);
  }
  std::string reply_;
  std::vector<int> silent_;
  bool answer_;
  size_t chunk_;
  int fd_ = -1, port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  mutable std::mutex m_;
  std::string request_;
  std::thread thread_;
};

// Pumps the client until it is done or 3 s have passed.
void pump(HTTPClient& c)
{
  const auto end = clock_type::now() + std::chrono::seconds(3);
  while (!c.IsDone() && clock_type::now() < end) {
    c.DoProcessing();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  c.DoProcessing();
}

std::string read_file(const std::string& path)
{
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// A port where nothing listens: bound, then closed again.
int dead_port()
{
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

}  // namespace

TEST(KestraSocketLoop, RefusedConnectionAndEmptyReads)
{
  KestraSocket s(0, false);
  s.Connect(KestraSocket::LookupAddress("127.0.0.1"), static_cast<unsigned short>(dead_port()));
  const auto end = clock_type::now() + std::chrono::seconds(2);
  while (s.GetStatus() == kestrastatus_Connecting && clock_type::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(s.GetStatus(), kestrastatus_Disconnected);

  LoopServer server("", false);
  KestraSocket c(0, false);
  c.Connect(KestraSocket::LookupAddress("127.0.0.1"), static_cast<unsigned short>(server.port()));
  while (c.GetStatus() == kestrastatus_Connecting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(c.GetStatus(), kestrastatus_Connected);
  char buf[16];
  EXPECT_EQ(c.ReadData(buf, sizeof buf), 0);  // nothing yet, and no change
  EXPECT_EQ(c.GetStatus(), kestrastatus_Connected);
  EXPECT_EQ(KestraSocket::LookupAddress("127.0.0.1"), htonl(INADDR_LOOPBACK));
  EXPECT_EQ(KestraSocket::LookupAddress("no-such-host.invalid"), 0u);
}

TEST(HttpClientLoop, RepliesIntoTheFile)
{
  TempDir dir;
  const std::string body1000(1000, 'x');
  struct reply_case {
    const char* what;
    std::string reply;
    int code;
    const char* name;
    std::string body;  // what the file holds
    float percent;
    bool whole;  // known to have arrived whole
  };
  const reply_case cases[] = {
      {"length known", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + body1000, 200, "OK", body1000, 100.0f, true},
      {"interim first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 Fine\r\nContent-Length: 3\r\n\r\nabc", 200, "Fine",
       "abc", 100.0f, true},
      {"first of two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length: 9\r\n\r\nabcd", 200, "OK",
       "abcd", 100.0f, true},
      {"length in other case is no length", "HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\nabcdef", 200, "OK", "abcdef",
       -1.0f, false},
      {"no blank after the colon", "HTTP/1.1 200 OK\r\nContent-Length:2\r\n\r\nabcdef", 200, "OK", "abcdef", -1.0f,
       false},
      {"bytes past the length", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nabcdef", 200, "OK", "ab", 100.0f, true},
      {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", 404, "Not Found", "gone", 100.0f, true},
      // Chunked: sizes in hex, extensions and a trailer passed over, the
      // body decoded; the length field of the same reply does not count.
      {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Length: 2\r\n\r\n"
                  "3\r\nabc\r\n0A;name=value\r\n0123456789\r\n0\r\nExpires: never\r\n\r\nafter",
       200, "OK", "abc0123456789", -1.0f, true},
      {"chunked in capitals", "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\nA\r\n" + body1000.substr(0, 10) +
                                  "\r\n0\r\n\r\n",
       200, "OK", body1000.substr(0, 10), -1.0f, true},
      {"chunked, closed before the last chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", 200,
       "OK", "abc", -1.0f, false},
  };
  for (const reply_case& c : cases) {
    LoopServer server(c.reply, true, 7);
    const std::string dest = dir.folder() + "out.bin";
    std::remove(dest.c_str());
    {
      HTTPClient h("127.0.0.1", static_cast<unsigned short>(server.port()), "/WX/METAR.rwx", false,
                   {{"Host", "example.test"}}, nullptr, 0, dest.c_str());
      pump(h);
      EXPECT_TRUE(h.IsDone()) << c.what;
      EXPECT_EQ(h.GetResponseNum(), c.code) << c.what;
      EXPECT_EQ(h.GetResponseName(), c.name) << c.what;
      EXPECT_EQ(h.GetPercentDone(), c.percent) << c.what;
      EXPECT_EQ(h.GotWholeBody(), c.whole) << c.what;
      EXPECT_FALSE(h.IsRefused()) << c.what;
      EXPECT_FALSE(h.FileFailed()) << c.what;
    }
    EXPECT_EQ(read_file(dest), c.body) << c.what;
    EXPECT_EQ(server.request(), "GET /WX/METAR.rwx HTTP/1.1\r\nHost: example.test\r\n\r\n") << c.what;
  }
}

TEST(HttpClientLoop, RepliesOverTheLimitAreRefused)
{
  TempDir dir;
  const std::string big(HTTP_MAX_BODY + 10, 'y');
  char over[16], half[16], half_over[16];
  std::snprintf(over, sizeof over, "%lx", HTTP_MAX_BODY + 1);
  std::snprintf(half, sizeof half, "%lx", HTTP_MAX_BODY / 2);
  std::snprintf(half_over, sizeof half_over, "%lx", HTTP_MAX_BODY / 2 + 1);
  const std::string replies[] = {
      "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(HTTP_MAX_BODY + 1) + "\r\n\r\nabc",
      "HTTP/1.1 200 OK\r\n\r\n" + big,
      "HTTP/1.1 200 OK\r\nX-Pad: " + std::string(HTTP_MAX_HEADER, 'p') + "\r\n\r\n",
      // A chunk announced beyond the limit, a chunk-size line without end,
      // and chunks that add up past the limit.
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(over) + "\r\nabc",
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1" + std::string(HTTP_MAX_CHUNK_LINE + 10, ' '),
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(half) + "\r\n" +
          std::string(HTTP_MAX_BODY / 2, 'c') + "\r\n" + half_over + "\r\n"};
  for (const std::string& r : replies) {
    LoopServer server(r);
    HTTPClient h("127.0.0.1", static_cast<unsigned short>(server.port()), "/", false, {}, nullptr, 0,
                 (dir.folder() + "big.bin").c_str());
    pump(h);
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(h.IsRefused()) << r.substr(0, 40);
  }
  HTTPClient none("no-such-host.invalid", 80, "/", false, {}, nullptr, 0, nullptr);
  EXPECT_TRUE(none.IsDone());
  EXPECT_EQ(none.GetStatus(), httpstatus_Error);
  EXPECT_EQ(none.GetResponseNum(), 0);
}

// The environment step's weather download, frame by frame.
class WeatherDownload : public testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    xer.close();
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
    ENV_reset();
    vec_apt_struct a = zero_apt;
    std::strcpy(a.apt_id, "KSBD");
    a.rwy.push_back(zero_rwy);
    a.rwy[0].lat = 34.09f, a.rwy[0].lon = -117.23f;
    vec_apt.push_back(a);
    apt_hash.emplace(apt_hash_key("KSBD"), 0);
    flt[0].dob_lat = 34.1, flt[0].dob_lon = -117.2, flt[0].dob_ele = 400.0;
    mnw.top_win = 0, mnw.paused = 1, mnw.sound_on = 0, mnw.use_sys_time = 0, mnw.prd_FM = 0.02f;
    atm.use_rwx = 1, atm.download_rwx = 1, atm.rwx_check_minutes = 1, atm.rwx_max_vis_nm = 25;
    atm.burst_prob = 0, atm.tstm_set = 0, atm.rain_set = 0, atm.rway_fric_code = 0, atm.has_rwx = 0;
    con.sl_P_pas = 101325.0f;
    rwx_server_host = "127.0.0.1";
    // The world textures' one-time load of a first step without a window is
    // not what these frames measure.
    init_world_rendering(2);
  }
  void TearDown() override
  {
    ENV_reset();
    rwx_server_port = 80;
    rwx_silent_limit_s = 30.0f;
    vec_apt.clear();
    apt_hash.clear();
    xer.close();
  }
  // Frames at 50 Hz of program time, each with its 20 Hz pulse, for at most
  // the given wall time; returns the longest frame in milliseconds.
  double frames(int n, double wall_s, bool stop_when_applied)
  {
    double longest = 0;
    const auto end = clock_type::now() + std::chrono::duration<double>(wall_s);
    for (int f = 0; f < n && clock_type::now() < end; ++f) {
      mnw.real_time += 0.02f;
      mnw.puff20 = 1;
      const auto t0 = clock_type::now();
      WORLD_math_all_cases();
      longest = std::max(longest, std::chrono::duration<double, std::milli>(clock_type::now() - t0).count());
      if (stop_when_applied && atm.has_rwx) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return longest;
  }
  // Frames until the download the first of them starts has ended, for at
  // most the given wall time.
  void download_once(double wall_s)
  {
    const auto end = clock_type::now() + std::chrono::duration<double>(wall_s);
    frames(1, wall_s, false);
    while (atm.rwx_download_object && clock_type::now() < end) frames(1, wall_s, false);
  }
  std::string errors()
  {
    xer.flush();
    return read_file(dir_.folder() + "Error.out");
  }
  // Files a download may have left beside the report: a part file or the
  // hidden copy of an unfinished replacement.
  std::vector<std::string> leftovers() const
  {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_.path())) {
      const std::string name = e.path().filename().string();
      if (name.find(".part") != std::string::npos || name.find(".tmp-") != std::string::npos) found.push_back(name);
    }
    return found;
  }
  TempDir dir_;
};

const char* const kOldReport = "METAR KSBD 121753Z 00000KT 9999 SKC 15/05 A3000\n";

TEST_F(WeatherDownload, AServedReportIsStoredWholeAndApplied)
{
  const std::string report = "METAR KSBD 121753Z 24015G25KT 5SM +TSRA BKN030 OVC080 22/18 A2950\n";
  LoopServer server("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(report.size()) + "\r\n\r\n" + report);
  rwx_server_port = server.port();
  frames(500, 3.0, true);
  EXPECT_EQ(read_file(dir_.folder() + "METAR.rwx"), report);
  EXPECT_TRUE(atm.has_rwx);
  EXPECT_FLOAT_EQ(atm.burst_prob, 0.75f);
  EXPECT_GE(atm.rain_set, 0.75f);
  EXPECT_EQ(atm.rway_fric_code, 2);
  EXPECT_NEAR(con.sl_P_pas, 29.50f * con.hg_topas, 1.0f);
  EXPECT_EQ(server.connections(), 1);
  EXPECT_EQ(atm.rwx_download_object, nullptr);
}

TEST_F(WeatherDownload, ANotFoundLeavesTheWeatherAndWaitsForTheNextCheck)
{
  dir_.write("METAR.rwx", "METAR KSBD 121753Z 00000KT 9999 SKC 15/05 A3000\n");
  LoopServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot here\n");
  rwx_server_port = server.port();
  frames(100, 2.0, false);  // two seconds of program time: well inside the minute
  EXPECT_FALSE(atm.has_rwx);
  EXPECT_FLOAT_EQ(atm.burst_prob, 0.0f);
  EXPECT_FLOAT_EQ(con.sl_P_pas, 101325.0f);
  EXPECT_EQ(atm.rwx_download_object, nullptr);
  EXPECT_EQ(server.connections(), 1);
  // The earlier file stays as it was.
  EXPECT_EQ(read_file(dir_.folder() + "METAR.rwx"), "METAR KSBD 121753Z 00000KT 9999 SKC 15/05 A3000\n");
  const std::string e = errors();
  EXPECT_NE(e.find("404"), std::string::npos) << e;
  EXPECT_EQ(e.find("404"), e.rfind("404")) << "one message";
  // The next check, a minute later, asks again (frames until the server
  // has seen it: a busy machine may take a while to connect).
  mnw.real_time += 60.0f;
  const auto end = clock_type::now() + std::chrono::seconds(20);
  while (server.connections() < 2 && clock_type::now() < end) frames(1, 1.0, false);
  EXPECT_EQ(server.connections(), 2);
}

TEST_F(WeatherDownload, AServerThatNeverAnswersDoesNotStallAFrame)
{
  LoopServer server("", false);
  rwx_server_port = server.port();
  const double longest = frames(60, 2.0, false);
  // A frame that waited on the server would wait out the whole run; a busy
  // test machine makes a frame slow, not that slow.
  EXPECT_LT(longest, 1000.0);
  EXPECT_NE(atm.rwx_download_object, nullptr);  // still waiting, no second request
  EXPECT_EQ(server.connections(), 1);
}

// A reply that does not bring a whole report leaves the report as it was,
// byte for byte, leaves nothing beside it, and says why in one line.
TEST_F(WeatherDownload, AReplyThatIsNotWholeLeavesTheReportAsItWas)
{
  struct reply_case {
    const char* what;
    std::string reply;
    const char* says;
  };
  const reply_case cases[] = {
      {"closed inside its length", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(500, 'x'),
       "ended early"},
      {"closed before the last chunk",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\nMETAR KSBD 12175\r\n", "ended early"},
      {"no length: a close cannot be told from a cut", "HTTP/1.1 200 OK\r\n\r\nMETAR KSBD 121753Z 24015KT",
       "ended early"},
      {"a chunk size that is no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n0\r\n\r\n",
       "not in a form"},
      {"a coding other than chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\nContent-Length: 3\r\n\r\nabc",
       "not in a form"},
      {"an empty body", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", "no report"},
  };
  for (const reply_case& c : cases) {
    SCOPED_TRACE(c.what);
    ENV_reset();
    atm.has_rwx = 0;
    dir_.write("METAR.rwx", kOldReport);
    const std::string before = errors();
    const size_t lines_before = static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    LoopServer server(c.reply, true, 5);
    rwx_server_port = server.port();
    download_once(3.0);
    EXPECT_EQ(atm.rwx_download_object, nullptr);
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(read_file(dir_.folder() + "METAR.rwx"), kOldReport);
    EXPECT_FALSE(atm.has_rwx);
    EXPECT_TRUE(leftovers().empty());
    const std::string e = errors();
    EXPECT_EQ(static_cast<size_t>(std::count(e.begin(), e.end(), '\n')), lines_before + 1) << e;
    EXPECT_NE(e.rfind(c.says), std::string::npos) << e;
  }
}

// A chunked reply is taken apart, and the report it carries replaces the old one.
TEST_F(WeatherDownload, AChunkedReportIsDecodedAndApplied)
{
  dir_.write("METAR.rwx", kOldReport);
  const std::string report = "METAR KSBD 121753Z 24015G25KT 5SM +TSRA BKN030 OVC080 22/18 A2950\n";
  const std::string first = report.substr(0, 20), rest = report.substr(20);
  char sizes[2][8];
  std::snprintf(sizes[0], sizeof sizes[0], "%zx", first.size());
  std::snprintf(sizes[1], sizeof sizes[1], "%zX", rest.size());
  LoopServer server("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(sizes[0]) + "\r\n" + first +
                    "\r\n" + sizes[1] + ";part=2\r\n" + rest + "\r\n0\r\n\r\n", true, 9);
  rwx_server_port = server.port();
  frames(500, 3.0, true);
  EXPECT_EQ(read_file(dir_.folder() + "METAR.rwx"), report);
  EXPECT_TRUE(atm.has_rwx);
  EXPECT_FLOAT_EQ(atm.burst_prob, 0.75f);
  EXPECT_TRUE(leftovers().empty());
}

namespace {

// The file-size limit of the process lowered for a while: every write past
// it fails as on a full disk (the signal such a write raises is ignored).
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes)
  {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r = saved_;
    r.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &r);
  }
  ~FileSizeLimit()
  {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
  }

private:
  rlimit saved_{};
  void (*old_handler_)(int) = nullptr;
};

}  // namespace

// A disk that takes no more: the whole report arrives but cannot be stored,
// and the old report stays as it was.
TEST_F(WeatherDownload, AFullDiskLeavesTheReportAsItWas)
{
  dir_.write("METAR.rwx", kOldReport);
  errors();  // the log exists and is short: its lines fit below the limit
  std::string report;
  while (report.size() < 200 * 1024) report += "METAR KSBD 121753Z 24015G25KT 5SM +TSRA BKN030 OVC080 22/18 A2950\n";
  LoopServer server("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(report.size()) + "\r\n\r\n" + report);
  rwx_server_port = server.port();
  {
    const FileSizeLimit full(64 * 1024);
    download_once(3.0);
  }
  EXPECT_EQ(atm.rwx_download_object, nullptr);
  EXPECT_EQ(read_file(dir_.folder() + "METAR.rwx"), kOldReport);
  EXPECT_FALSE(atm.has_rwx);
  EXPECT_TRUE(leftovers().empty());
  const std::string e = errors();
  EXPECT_NE(e.find("could not be stored"), std::string::npos) << e;
}

// A server that takes the request and never answers is given up once it has
// been silent for the limit; the next check asks again.
TEST_F(WeatherDownload, ASilentServerIsGivenUpAfterItsLimit)
{
  rwx_silent_limit_s = 0.5f;
  LoopServer server("", false);
  rwx_server_port = server.port();
  frames(20, 2.0, false);  // 0.4 s: still waiting
  EXPECT_NE(atm.rwx_download_object, nullptr);
  frames(30, 2.0, false);  // 1.0 s in all
  EXPECT_EQ(atm.rwx_download_object, nullptr);
  const std::string e = errors();
  EXPECT_NE(e.find("sent nothing for"), std::string::npos) << e;
  // The next check asks again (frames until the server has seen it: a busy
  // machine may take a while to connect).
  mnw.real_time += 60.0f;
  const auto end = clock_type::now() + std::chrono::seconds(20);
  while (server.connections() < 2 && clock_type::now() < end) frames(1, 1.0, false);
  EXPECT_EQ(server.connections(), 2);
}

namespace {

// A name server on a leash: it answers only once the test lets it, or after
// 5 s, with the address it was given.
struct slow_name_server {
  std::mutex m;
  std::condition_variable cv;
  bool answer = false;
  unsigned long addr = 0;
  std::string asked;
};
slow_name_server g_dns;

unsigned long ask_slow_name_server(const char* name)
{
  std::unique_lock<std::mutex> l(g_dns.m);
  g_dns.asked = name;
  g_dns.cv.wait_for(l, std::chrono::seconds(5), [] { return g_dns.answer; });
  return g_dns.addr;
}

}  // namespace

// While the name server keeps silent the frames go on; its answer then starts
// the download, and an answer without an address is told.
TEST_F(WeatherDownload, ASilentNameServerDoesNotStallAFrame)
{
  THREAD_Init();
  HTTP_set_lookup(ask_slow_name_server);
  g_dns.answer = false;
  g_dns.addr = htonl(INADDR_LOOPBACK);
  rwx_server_host = "weather.zephon.test";
  const std::string report = "METAR KSBD 121753Z 24015G25KT 5SM +TSRA BKN030 OVC080 22/18 A2950\n";
  LoopServer server("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(report.size()) + "\r\n\r\n" + report);
  rwx_server_port = server.port();
  const double longest = frames(50, 3.0, false);
  // A frame that waited on the lookup would wait the name server's five
  // seconds; a busy test machine makes a frame slow, not that slow.
  EXPECT_LT(longest, 2500.0);
  EXPECT_EQ(server.connections(), 0);
  EXPECT_NE(atm.rwx_download_object, nullptr);
  {
    std::lock_guard<std::mutex> l(g_dns.m);
    g_dns.answer = true;
  }
  g_dns.cv.notify_all();
  frames(500, 3.0, true);
  EXPECT_EQ(g_dns.asked, "weather.zephon.test");
  EXPECT_TRUE(atm.has_rwx);
  EXPECT_EQ(read_file(dir_.folder() + "METAR.rwx"), report);

  g_dns.addr = 0;  // the name has no address
  ENV_reset();
  download_once(3.0);
  EXPECT_EQ(atm.rwx_download_object, nullptr);
  const std::string e = errors();
  EXPECT_NE(e.find("could not be looked up"), std::string::npos) << e;
  HTTP_set_lookup(nullptr);
  THREAD_Cleanup();
}

namespace {

// 12 December 2026, 18:20 UTC: the hour whose file the download asks for.
std::time_t at_18_20_utc()
{
  std::tm t{};
  t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 12, t.tm_hour = 18, t.tm_min = 20;
  return timegm(&t);
}

std::string recorded_cycle_file() { return read_file(std::string(ZN_TEST_SOURCE_DIR) + "/fixtures/nws_cycle_18Z.TXT"); }

}  // namespace

// The national service's file of the hour, as recorded: the request names
// the present UTC hour's file, and the station's last report of the hour is
// the one applied (rain at 29.55, not the storm at 29.50 before it).
TEST_F(WeatherDownload, TheHoursFileOfEveryStationIsAskedForAndItsLastReportApplied)
{
  const std::string file = recorded_cycle_file();
  ASSERT_FALSE(file.empty());
  rwx_now = at_18_20_utc;
  rwx_server_path = RWX_DEFAULT_PATH;
  LoopServer server("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(file.size()) + "\r\n\r\n" + file, true,
                    100);
  rwx_server_port = server.port();
  frames(500, 3.0, true);
  rwx_now = [] { return std::time(nullptr); };
  EXPECT_EQ(server.request().substr(0, server.request().find("\r\n")),
            "GET /data/observations/metar/cycles/18Z.TXT HTTP/1.1");
  EXPECT_NE(server.request().find("\r\nUser-Agent: "), std::string::npos) << server.request();
  EXPECT_EQ(read_file(dir_.folder() + "METAR.rwx"), file);
  EXPECT_TRUE(atm.has_rwx);
  EXPECT_NEAR(con.sl_P_pas, 29.55f * con.hg_topas, 1.0f);
  EXPECT_FLOAT_EQ(atm.burst_prob, 0.0f);
  EXPECT_GT(atm.rain_set, 0.0f);
  EXPECT_FLOAT_EQ(atm.set_wind_dir_mag[0], 260.0f);
  rwx_server_path = RWX_DEFAULT_PATH;
}

// The hour's file refused, not there or cut short: the report stays as it
// was, and one line says why.
TEST_F(WeatherDownload, TheHoursFileRefusedMissingOrCutShortLeavesTheReport)
{
  const std::string file = recorded_cycle_file();
  ASSERT_GT(file.size(), 200u);
  const struct {
    const char* what;
    std::string reply;  // empty: nothing listens
    const char* says;
  } cases[] = {
      {"refused", "", "refused the connection"},
      {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nnot here\n", "404 Not Found"},
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(file.size()) + "\r\n\r\n" +
                        file.substr(0, 200),
       "ended early"},
  };
  rwx_now = at_18_20_utc;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ENV_reset();
    atm.has_rwx = 0;
    dir_.write("METAR.rwx", kOldReport);
    std::unique_ptr<LoopServer> server;
    if (!c.reply.empty()) server = std::make_unique<LoopServer>(c.reply, true, 50);
    rwx_server_port = server ? server->port() : dead_port();
    download_once(3.0);
    EXPECT_EQ(atm.rwx_download_object, nullptr);
    EXPECT_EQ(read_file(dir_.folder() + "METAR.rwx"), kOldReport);
    EXPECT_FALSE(atm.has_rwx);
    EXPECT_TRUE(leftovers().empty());
    const std::string e = errors();
    EXPECT_NE(e.rfind(c.says), std::string::npos) << e;
  }
  rwx_now = [] { return std::time(nullptr); };
}

// The server a user names in the install folder: what each line changes,
// and a file that cannot be read changes nothing and says which line.
TEST(WeatherServerFile, LinesNameTheServer)
{
  TempDir dir;
  const struct {
    const char* what;
    const char* text;  // nullptr: no file
    int result;
    const char* host;
    int port;
    const char* path;
  } cases[] = {
      {"no file", nullptr, 0, "keep.test", 81, "/keep"},
      {"every line", "# a comment\r\n\r\nhost wx.example.test\r\nport 8080\r\npath /data/<HH>Z.TXT\r\n", 1,
       "wx.example.test", 8080, "/data/<HH>Z.TXT"},
      {"the host alone", "host other.test\n", 1, "other.test", 81, "/keep"},
      {"a port out of range", "host other.test\nport 70000\n", -1, "keep.test", 81, "/keep"},
      {"a port that is no number", "port 80x\n", -1, "keep.test", 81, "/keep"},
      {"a path not from the root", "path data/x.txt\n", -1, "keep.test", 81, "/keep"},
      {"an unknown word", "server x\n", -1, "keep.test", 81, "/keep"},
      {"two words", "host a b\n", -1, "keep.test", 81, "/keep"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    rwx_server_host = "keep.test", rwx_server_port = 81, rwx_server_path = "/keep";
    const std::string file = dir.folder() + "server.txt";
    std::remove(file.c_str());
    if (c.text) dir.write("server.txt", c.text);
    std::string msg;
    EXPECT_EQ(ENV_read_weather_server(file, &msg), c.result);
    EXPECT_EQ(rwx_server_host, c.host);
    EXPECT_EQ(rwx_server_port, c.port);
    EXPECT_EQ(rwx_server_path, c.path);
    EXPECT_EQ(msg.rfind("line ", 0) == 0, c.result < 0) << msg;
  }
  EXPECT_EQ(RWX_path_for_hour("/cycles/<HH>Z.TXT", 7), "/cycles/07Z.TXT");
  EXPECT_EQ(RWX_path_for_hour("/<HH>/<HH>", 23), "/23/23");
  EXPECT_EQ(RWX_path_for_hour("/WX/METAR.rwx", 5), "/WX/METAR.rwx");

  // The install ships the file with the built-in server, for a user to edit,
  // and the start-up reads it.
  std::string msg;
  ASSERT_EQ(ENV_read_weather_server(std::string(ZN_TEST_INSTALL_DIR) + "/" + RWX_SERVER_FILE, &msg), 1) << msg;
  EXPECT_EQ(rwx_server_host, RWX_DEFAULT_HOST);
  EXPECT_EQ(rwx_server_port, RWX_DEFAULT_PORT);
  EXPECT_EQ(rwx_server_path, RWX_DEFAULT_PATH);
  start_records_in(dir.folder());
  dir.write(RWX_SERVER_FILE, "host 127.0.0.2\nport 8081\n");
  init_world_rendering(0);
  EXPECT_EQ(rwx_server_host, "127.0.0.2");
  EXPECT_EQ(rwx_server_port, 8081);
  rwx_server_host = RWX_DEFAULT_HOST, rwx_server_port = RWX_DEFAULT_PORT, rwx_server_path = RWX_DEFAULT_PATH;
}
