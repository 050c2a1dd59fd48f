// The HTTP client's reply reader: the input is what a server sent, handed to
// one client whole and to another in pieces whose size the first byte
// chooses, as the connection would cut it, and to a third that writes the
// body to a file. A reply must read the same however it is cut; a body is
// never longer than the limit, never whole when refused, and the file holds
// what the memory holds.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "HTTPClient.h"
#include "fuzz_support.h"

namespace {

std::string file_bytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  if (size < 1) return 0;
  const size_t piece = 1 + data[0] % 97;
  const char* reply = reinterpret_cast<const char*>(data + 1);
  const long n = static_cast<long>(size - 1);

  // No server name: the clients make no connection and only read.
  HTTPClient whole("", 80, "/", false, {}, nullptr, 0, nullptr);
  whole.TakeBytes(reply, n);
  HTTPClient cut("", 80, "/", false, {}, nullptr, 0, nullptr);
  for (long at = 0; at < n; at += static_cast<long>(piece))
    cut.TakeBytes(reply + at, std::min(static_cast<long>(piece), n - at));

  fuzz_require(whole.GetResponseNum() == cut.GetResponseNum(), "the status reads the same however the reply is cut");
  fuzz_require(whole.IsRefused() == cut.IsRefused(), "a refusal does not depend on how the reply is cut");
  fuzz_require(whole.GotWholeBody() == cut.GotWholeBody(), "a whole body is whole however it is cut");
  fuzz_require(whole.Body() == cut.Body(), "the body reads the same however the reply is cut");
  fuzz_require(static_cast<long>(whole.Body().size()) <= HTTP_MAX_BODY, "a body stays within its limit");
  fuzz_require(!(whole.IsRefused() && whole.GotWholeBody()), "a refused reply is never whole");
  fuzz_require(!whole.IsRefused() || whole.Body().empty(), "a refused reply keeps no body");
  const float percent = whole.GetPercentDone();
  fuzz_require(percent == -1.0f || (percent >= 0.0f && percent <= 100.0f), "the progress is a percentage");

  static const std::string dest = fuzz_put("fuzz_body.bin", nullptr, 0);
  bool failed = false;
  {
    HTTPClient to_file("", 80, "/", false, {}, nullptr, 0, dest.c_str());
    to_file.TakeBytes(reply, n);
    failed = to_file.FileFailed();
  }
  if (!failed && !whole.IsRefused() && whole.GetResponseNum() >= 200) {
    fuzz_require(file_bytes(dest) == std::string(whole.Body().begin(), whole.Body().end()),
                 "the file holds the body the memory holds");
  }
  std::remove(dest.c_str());
  return 0;
}
