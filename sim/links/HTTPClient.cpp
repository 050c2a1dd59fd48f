#include "HTTPClient.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstring>
#include <string_view>

#include "HL_THREAD.h"

// One name lookup, shared by the client that asked for it and the worker job
// that does it: a client that gives up lets go of its share, and the job ends
// on its own whenever the name server answers.
struct http_lookup {
  explicit http_lookup(std::string n) : name(std::move(n)) {}
  const std::string name;
  std::atomic<unsigned long> addr{0};
  std::atomic<bool> done{false};
};

namespace {

std::atomic<HTTP_lookup_fn> g_lookup_fn{nullptr};

// A decimal number of digits only (no sign, no blanks), at most max; -1 otherwise.
long parse_count(std::string_view s, long max)
{
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  long v = -1;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || v < 0 || v > max) return -1;
  return v;
}

// A chunk-size line: 1 to 8 hex digits, then optional blanks and optional
// extensions after ';' (ignored). -1 for anything else.
long parse_chunk_size(std::string_view line)
{
  size_t digits = 0;
  long v = 0;
  for (; digits < line.size(); ++digits) {
    const char c = line[digits];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else break;
    if (digits == 8) return -1;
    v = v * 16 + d;
  }
  if (digits == 0) return -1;
  std::string_view rest = line.substr(digits);
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  if (!rest.empty() && rest.front() != ';') return -1;
  return v;
}

// "chunked", in any letter case, blanks around it allowed.
bool is_chunked(std::string_view v)
{
  while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
  while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
  static constexpr std::string_view word = "chunked";
  if (v.size() != word.size()) return false;
  for (size_t i = 0; i < v.size(); ++i)
    if ((v[i] | 0x20) != word[i]) return false;
  return true;
}

}  // namespace

void HTTP_set_lookup(HTTP_lookup_fn fn) { g_lookup_fn = fn; }

HTTPClient::HTTPClient(const char* inServerIP, unsigned short inPort, const char* inURL, bool inIsPost,
                       const std::map<std::string, std::string>& inExtraFields, const char* inContentBuffer,
                       int inContentBufferLength, const char* inDestFile)
    : mPort(inPort), mDestFileName(inDestFile ? inDestFile : "")
{
  std::string req = inIsPost ? "POST " : "GET ";
  req += inURL ? inURL : "/";
  req += " HTTP/1.1\r\n";
  for (const auto& [name, value] : inExtraFields) req += name + ": " + value + "\r\n";
  const bool body = inContentBuffer && inContentBufferLength > 0;
  if (body) req += "Content-Length: " + std::to_string(inContentBufferLength) + "\r\n";
  req += "\r\n";
  mOutBuf.assign(req.begin(), req.end());
  if (body) mOutBuf.insert(mOutBuf.end(), inContentBuffer, inContentBuffer + inContentBufferLength);

  const char* server = inServerIP ? inServerIP : "";
  if (!*server) return;  // nothing to connect to: Error at once
  mResponseNum = -1;
  if (const unsigned long addr = KestraSocket::DottedAddress(server)) {
    StartConnection(addr);
    return;
  }
  // A name server can take many seconds to answer, or never: the lookup runs
  // on a worker while the frames go on.
  mLookup = std::make_shared<http_lookup>(server);
  mLookupCall = THREAD_RunTask(
      [r = mLookup] {
        const HTTP_lookup_fn fn = g_lookup_fn.load();
        r->addr = fn ? fn(r->name.c_str()) : KestraSocket::LookupAddress(r->name.c_str());
        r->done = true;
        return 0;
      },
      1);
  PollLookup();  // without a running pool the job ran at once
}

HTTPClient::~HTTPClient()
{
  if (mLookup) THREAD_Forget(mLookupCall);
  CloseFile();
  delete mSocket;
}

void HTTPClient::StartConnection(unsigned long addr)
{
  ++mProgress;
  mSocket = new KestraSocket(0, false);
  mSocket->Connect(addr, mPort);
}

void HTTPClient::PollLookup()
{
  if (!mLookup || !mLookup->done) return;
  const unsigned long addr = mLookup->addr;
  THREAD_Forget(mLookupCall);
  mLookup.reset();
  mLookupCall = -1;
  ++mProgress;
  if (addr == 0) {
    mResponseNum = 0;  // no connection was made
    mNameNotFound = true;
    return;
  }
  StartConnection(addr);
}

void HTTPClient::Abandon()
{
  if (mLookup) {
    THREAD_Forget(mLookupCall);
    mLookup.reset();
    mLookupCall = -1;
  }
  CloseFile();
  if (mSocket) mSocket->Disconnect();
}

void HTTPClient::CloseFile()
{
  if (!mDestFile) return;
  // Buffered bytes meet a full disk only here.
  const bool flushed = std::fflush(mDestFile) == 0 && !std::ferror(mDestFile);
  if (std::fclose(mDestFile) != 0 || !flushed) mFileFailed = true;
  mDestFile = nullptr;
}

void HTTPClient::Refuse()
{
  mRefused = true;
  mInBuf.clear();
  mBody.clear();
  CloseFile();
  if (mSocket) mSocket->Disconnect();
}

HTTPClient_Status HTTPClient::GetStatus()
{
  if (mLookup) return httpstatus_Connecting;
  if (!mSocket) return httpstatus_Error;
  switch (mSocket->GetStatus()) {
    case kestrastatus_Connecting: return httpstatus_Connecting;
    case kestrastatus_Error: return httpstatus_Error;
    case kestrastatus_Disconnected: return httpstatus_Done;
    default: break;
  }
  if (!mOutBuf.empty()) return httpstatus_Requesting;
  return mGotWholeHeader ? httpstatus_ReceivingPayload : httpstatus_ReceivingHeaders;
}

float HTTPClient::GetPercentDone()
{
  if (mIncomingLength <= 0) return mIncomingLength == 0 && mGotWholeHeader ? 100.0f : -1.0f;
  return static_cast<float>(mReceivedPayload) * 100.0f / static_cast<float>(mIncomingLength);
}

bool HTTPClient::IsDone()
{
  if (mLookup) return false;
  if (!mSocket) return true;
  const Kestra_Status s = mSocket->GetStatus();
  return s == kestrastatus_Disconnected || s == kestrastatus_Error;
}

void HTTPClient::DoProcessing()
{
  if (mLookup) {
    PollLookup();
    if (mLookup) return;
  }
  if (!mSocket) return;
  const Kestra_Status s = mSocket->GetStatus();
  if ((s == kestrastatus_Disconnected || s == kestrastatus_Error) && mDestFile) CloseFile();
  if (s != kestrastatus_Connected) return;
  if (!mOutBuf.empty()) {
    const long n = mSocket->WriteData(mOutBuf.data(), static_cast<long>(mOutBuf.size()));
    if (n > 0) {
      mProgress += n;
      mOutBuf.erase(mOutBuf.begin(), mOutBuf.begin() + n);
      if (mOutBuf.empty()) mSocket->Release();
    }
  }
  // What has arrived, up to a bound a frame, so a fast server fills a
  // megabyte in a few frames and never holds one up.
  char buf[4096];
  for (long taken = 0; taken < HTTP_READ_PER_CALL;) {
    const long n = mSocket->ReadData(buf, sizeof buf);
    if (n <= 0) break;
    taken += n;
    TakeBytes(buf, n);
    if (mSocket->GetStatus() != kestrastatus_Connected) break;
  }
}

void HTTPClient::TakeBytes(const char* data, long n)
{
  if (n <= 0) return;
  mProgress += n;
  // A reply that is refused, whole or cut off by the disk takes nothing further.
  if (mRefused || mBodyComplete || mWriteStopped) return;
  mInBuf.insert(mInBuf.end(), data, data + n);
  ParseMore();
}

bool HTTPClient::ParseHeaderLines()
{
  while (!mGotWholeHeader) {
    const std::string_view in(mInBuf.data(), mInBuf.size());
    const size_t eol = in.find("\r\n");
    if (eol == std::string_view::npos) {
      if (mHeaderBytes + mInBuf.size() > HTTP_MAX_HEADER) Refuse();
      return false;
    }
    mHeaderBytes += eol + 2;
    if (mHeaderBytes > HTTP_MAX_HEADER) {
      Refuse();
      return false;
    }
    const std::string_view line = in.substr(0, eol);
    if (line.empty()) {
      if (mResponseNum >= 200) {
        const auto coding = mFields.find("Transfer-Encoding");
        if (coding != mFields.end()) {
          // The only coding we can take apart; a body in any other would be
          // stored as it came, which is not the report.
          if (!is_chunked(coding->second)) {
            Refuse();
            return false;
          }
          mChunkStep = chunk_step::size_line;
        } else if (const auto len = mFields.find("Content-Length"); len != mFields.end()) {
          mIncomingLength = parse_count(len->second, HTTP_MAX_BODY);
          // A length we cannot read, or one beyond what we take: no body at all.
          if (mIncomingLength < 0) {
            Refuse();
            return false;
          }
        }
        mGotWholeHeader = true;
        if (!mDestFileName.empty()) {
          mDestFile = std::fopen(mDestFileName.c_str(), "wb");
          if (!mDestFile) mFileFailed = true;  // the body stays in memory
        }
      }
    } else if (line.substr(0, 5) == "HTTP/") {
      mResponseNum = line.size() >= 12 ? static_cast<int>(parse_count(line.substr(9, 3), 999)) : -1;
      mResponseName = line.size() > 13 ? std::string(line.substr(13)) : std::string();
    } else {
      const size_t colon = line.find(": ");
      if (colon != std::string_view::npos)
        mFields.emplace(std::string(line.substr(0, colon)), std::string(line.substr(colon + 2)));
    }
    mInBuf.erase(mInBuf.begin(), mInBuf.begin() + static_cast<long>(eol) + 2);
  }
  return true;
}

void HTTPClient::TakeBody(const char* data, size_t n)
{
  if (n == 0 || mWriteStopped) return;
  mReceivedPayload += static_cast<long>(n);
  if (!mDestFile) {
    mBody.insert(mBody.end(), data, data + n);
    return;
  }
  if (std::fwrite(data, 1, n, mDestFile) != n) {
    // A disk that takes no more: nothing further is worth receiving.
    mFileFailed = mWriteStopped = true;
    CloseFile();
    if (mSocket) mSocket->Disconnect();
  }
}

void HTTPClient::ParseMore()
{
  if (!mGotWholeHeader && !ParseHeaderLines()) return;
  if (mChunkStep != chunk_step::none) {
    ParseChunks();
  } else {
    size_t take = mInBuf.size();
    // Bytes past the announced length are not part of this body.
    if (mIncomingLength >= 0) take = std::min(take, static_cast<size_t>(mIncomingLength - mReceivedPayload));
    if (mReceivedPayload + static_cast<long>(take) > HTTP_MAX_BODY) {
      Refuse();
      return;
    }
    TakeBody(mInBuf.data(), take);
    mInBuf.clear();
    if (mIncomingLength >= 0 && mReceivedPayload == mIncomingLength) mBodyComplete = true;
  }
  if (mBodyComplete) {
    mInBuf.clear();
    CloseFile();
    if (mSocket) mSocket->Disconnect();
  }
}

void HTTPClient::ParseChunks()
{
  const std::string_view in(mInBuf.data(), mInBuf.size());
  size_t at = 0;
  while (!mRefused && !mBodyComplete && !mWriteStopped) {
    if (mChunkStep == chunk_step::size_line) {
      const size_t eol = in.find("\r\n", at);
      const size_t line_len = (eol == std::string_view::npos ? in.size() : eol) - at;
      if (line_len > HTTP_MAX_CHUNK_LINE) return Refuse();
      if (eol == std::string_view::npos) break;
      const long size = parse_chunk_size(in.substr(at, line_len));
      if (size < 0 || size > HTTP_MAX_BODY - mReceivedPayload) return Refuse();
      at = eol + 2;
      mChunkLeft = size;
      mChunkStep = size == 0 ? chunk_step::trailer : chunk_step::data;
    } else if (mChunkStep == chunk_step::data) {
      const size_t n = std::min(static_cast<size_t>(mChunkLeft), in.size() - at);
      if (n == 0) break;
      TakeBody(in.data() + at, n);
      at += n;
      mChunkLeft -= static_cast<long>(n);
      if (mChunkLeft == 0) mChunkStep = chunk_step::data_end;
    } else if (mChunkStep == chunk_step::data_end) {
      if (in.size() - at < 2) break;
      if (in.compare(at, 2, "\r\n") != 0) return Refuse();
      at += 2;
      mChunkStep = chunk_step::size_line;
    } else {
      // The trailer's fields count against the header's limit and are not kept.
      const size_t eol = in.find("\r\n", at);
      if (eol == std::string_view::npos) {
        if (mHeaderBytes + (in.size() - at) > HTTP_MAX_HEADER) return Refuse();
        break;
      }
      mHeaderBytes += eol - at + 2;
      if (mHeaderBytes > HTTP_MAX_HEADER) return Refuse();
      if (eol == at) mBodyComplete = true;
      at = eol + 2;
    }
  }
  if (mRefused) return;
  mInBuf.erase(mInBuf.begin(), mInBuf.begin() + static_cast<long>(std::min(at, mInBuf.size())));
}
