// One TCP socket in non-blocking mode behind a small state machine the
// caller polls once per frame: connect, write what the socket takes, read
// what has arrived, half-close, ask the state. Nothing blocks.
#pragma once
#include <cstdint>
#include <netinet/in.h>

enum Kestra_Status : uint8_t {
  kestrastatus_Ready = 1,         // created and bound, not connecting
  kestrastatus_Connecting = 2,    // a connection is being made, or one waits to be accepted
  kestrastatus_Connected = 3,     // data may be written and read
  kestrastatus_Disconnected = 4,  // closed or refused: final
  kestrastatus_Error = 5,         // a call failed: final
};

struct ConnectionData {
  uint32_t localIP;
  uint16_t localPort;
  uint32_t remoteIP;
  uint16_t remotePort;
};

class KestraSocket {
public:
  // A stream socket bound to inPort (0: any free port); a server listens.
  KestraSocket(unsigned short inPort, bool inServer);
  virtual ~KestraSocket();
  KestraSocket(const KestraSocket&) = delete;
  KestraSocket& operator=(const KestraSocket&) = delete;

  // The POSIX socket layer needs no start; true, as a granted start.
  static bool StartupNetworking(bool);
  // Polls without waiting and returns the state.
  Kestra_Status GetStatus();
  // inIP in network byte order.
  void Connect(unsigned long inIP, unsigned short inPort);
  // > 0 bytes read; 0 nothing yet (or the peer closed while this side has
  // not); -1 the connection is over.
  long ReadData(void* outBuf, long inLength);
  // Bytes written; 0 the socket cannot take data yet; -1 the connection is over.
  long WriteData(const void* inBuf, long inLength);
  void Disconnect();
  // The request is complete: closes this side's sending direction.
  void Release();
  // Dotted text or host name to an address in network byte order; 0 when neither.
  static unsigned long LookupAddress(const char* inAddress);
  // Dotted text to an address in network byte order; 0 for a host name (no
  // name server is asked).
  static unsigned long DottedAddress(const char* inAddress);
  // The local port the socket is bound to.
  int LocalPort() const;

private:
  int mWinSocket = -1;
  sockaddr_in sIn{};
  [[maybe_unused]] ConnectionData dataStruct{};  // the two ends; nothing reads them yet
  Kestra_Status socketStatus = kestrastatus_Ready;
  bool mReceivedRelease = false;
  bool mSentRelease = false;
  bool mIsAServer = false;
};
