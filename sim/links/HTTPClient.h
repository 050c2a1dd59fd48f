// Downloads one resource over HTTP/1.1 into a file without blocking the
// frame: the constructor starts the server's name lookup on the worker pool
// (a dotted address needs none), then a non-blocking connection, and queues
// the request; the caller calls DoProcessing once per frame until IsDone.
#pragma once
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "KestraSocket.h"

enum HTTPClient_Status {
  httpstatus_Connecting = 0,
  httpstatus_Requesting = 1,
  httpstatus_ReceivingHeaders = 2,
  httpstatus_ReceivingPayload = 3,
  httpstatus_Done = 4,
  httpstatus_Error = 5,
};

// The most a reply may hold: the header (with a chunked body's trailer), the
// body, and one chunk-size line with its extensions.
constexpr size_t HTTP_MAX_HEADER = 64 * 1024;
// A national service's file of the hour's reports of every station runs to
// a few megabytes.
constexpr long HTTP_MAX_BODY = 16 * 1024 * 1024;
constexpr size_t HTTP_MAX_CHUNK_LINE = 1024;
// Bytes taken from the connection in one DoProcessing.
constexpr long HTTP_READ_PER_CALL = 64 * 1024;

// The name lookup the clients use: a host name or dotted text to an address
// in network byte order, 0 when it has none. It runs on a worker and may take
// as long as the name server does. Tests put a name server of their own in
// place; nullptr gives back KestraSocket::LookupAddress.
using HTTP_lookup_fn = unsigned long (*)(const char* name);
void HTTP_set_lookup(HTTP_lookup_fn fn);

struct http_lookup;

class HTTPClient {
public:
  HTTPClient(const char* inServerIP, unsigned short inPort, const char* inURL, bool inIsPost,
             const std::map<std::string, std::string>& inExtraFields, const char* inContentBuffer,
             int inContentBufferLength, const char* inDestFile);
  ~HTTPClient();
  HTTPClient(const HTTPClient&) = delete;
  HTTPClient& operator=(const HTTPClient&) = delete;

  HTTPClient_Status GetStatus();
  // Body bytes received x 100 / the announced length; -1 when unknown.
  float GetPercentDone();
  bool IsDone();
  int GetResponseNum() const { return mResponseNum; }
  std::string GetResponseName() const { return mResponseName; }
  void DoProcessing();
  // Received bytes handed to the reply's reader as DoProcessing hands them
  // over (the fuzz target and tests feed replies without a connection).
  void TakeBytes(const char* data, long n);
  // The caller stops waiting: the connection is closed and a name lookup
  // still running is let go. IsDone is true afterwards.
  void Abandon();
  // The reply broke a limit (header, body or chunk line too long, a length
  // or chunk size that cannot be read, a transfer coding other than chunked);
  // the connection was then ended.
  bool IsRefused() const { return mRefused; }
  // The server's name has no address (the lookup ended without one).
  bool NameNotFound() const { return mNameNotFound; }
  // The destination file could not be opened, written or closed whole (a
  // full disk); a file that could not be opened leaves the body in memory.
  bool FileFailed() const { return mFileFailed; }
  // The body arrived whole: as long as its announced length, or up to the
  // last chunk of a chunked reply. A body that only ends with the connection
  // can never be told from one cut short, so it is never whole.
  bool GotWholeBody() const { return mBodyComplete; }
  // Grows with every byte sent or received and every step of the
  // connection: a caller that sees it stand still knows the server is silent.
  long Progress() const { return mProgress; }
  // The whole request went out: false for a connection that was refused or
  // never made.
  bool SentRequest() const { return mOutBuf.empty(); }
  // The body (a chunked one decoded) when no destination file takes it.
  const std::vector<char>& Body() const { return mBody; }

private:
  void StartConnection(unsigned long addr);
  void PollLookup();
  void ParseMore();
  bool ParseHeaderLines();
  void TakeBody(const char* data, size_t n);
  void ParseChunks();
  void Refuse();
  void CloseFile();

  KestraSocket* mSocket = nullptr;
  unsigned short mPort = 0;
  std::shared_ptr<http_lookup> mLookup;  // the name lookup under way, if any
  int mLookupCall = -1;
  std::vector<char> mOutBuf;
  std::vector<char> mInBuf;
  std::vector<char> mBody;
  bool mGotWholeHeader = false;
  int mResponseNum = 0;
  std::string mResponseName;
  std::map<std::string, std::string> mFields;
  FILE* mDestFile = nullptr;
  std::string mDestFileName;
  long mIncomingLength = -1;
  long mReceivedPayload = 0;
  size_t mHeaderBytes = 0;
  bool mRefused = false;
  bool mFileFailed = false;
  bool mWriteStopped = false;  // a write to the file failed: the rest of the body is not taken
  bool mBodyComplete = false;
  bool mNameNotFound = false;
  long mProgress = 0;
  // A chunked body: where the decoder stands, and the data bytes left of the
  // chunk being read.
  enum class chunk_step { none, size_line, data, data_end, trailer };
  chunk_step mChunkStep = chunk_step::none;
  long mChunkLeft = 0;
};
