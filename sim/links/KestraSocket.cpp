#include "KestraSocket.h"

#include <cstdio>

#include "plat_tcp.h"

KestraSocket::KestraSocket(unsigned short inPort, bool inServer) : mIsAServer(inServer)
{
  sIn.sin_family = AF_INET;
  sIn.sin_port = htons(inPort);
  bool nodelay_failed = false;
  mWinSocket = PLAT_tcp_open(inPort, inServer, &nodelay_failed);
  if (nodelay_failed) std::printf("-----------------------Could not set TCP_NODELAY on port %d-------------\n", inPort);
  if (mWinSocket < 0) {
    if (inServer) std::printf("Could not enable listening!");
    socketStatus = kestrastatus_Error;
  }
}

KestraSocket::~KestraSocket() { PLAT_tcp_close(mWinSocket); }

bool KestraSocket::StartupNetworking(bool) { return true; }

Kestra_Status KestraSocket::GetStatus()
{
  if (socketStatus == kestrastatus_Ready && mIsAServer) {
    const int r = PLAT_tcp_readable(mWinSocket);
    if (r < 0) socketStatus = kestrastatus_Error;
    if (r > 0) socketStatus = kestrastatus_Connecting;
    return socketStatus;
  }
  if (socketStatus != kestrastatus_Connecting) return socketStatus;
  bool error = false;
  const int w = PLAT_tcp_writable(mWinSocket, &error);
  if (w < 0) socketStatus = kestrastatus_Error;
  if (w > 0) socketStatus = error ? kestrastatus_Disconnected : kestrastatus_Connected;
  return socketStatus;
}

void KestraSocket::Connect(unsigned long inIP, unsigned short inPort)
{
  if (socketStatus == kestrastatus_Error) return;
  socketStatus = kestrastatus_Connecting;
  const int r = PLAT_tcp_connect(mWinSocket, static_cast<uint32_t>(inIP), inPort);
  if (r > 0) socketStatus = kestrastatus_Connected;
  if (r < 0) socketStatus = kestrastatus_Error;
}

long KestraSocket::ReadData(void* outBuf, long inLength)
{
  if (socketStatus == kestrastatus_Error || socketStatus == kestrastatus_Disconnected) return -1;
  plat_tcp_fail fail = plat_tcp_fail::other;
  const long n = PLAT_tcp_recv(mWinSocket, outBuf, inLength, &fail);
  if (n > 0) return n;
  if (n == 0) {
    mReceivedRelease = true;
    if (mSentRelease) {
      socketStatus = kestrastatus_Disconnected;
      return -1;
    }
    return 0;
  }
  if (fail == plat_tcp_fail::would_block) return 0;
  socketStatus = fail == plat_tcp_fail::connection_over ? kestrastatus_Disconnected : kestrastatus_Error;
  return -1;
}

long KestraSocket::WriteData(const void* inBuf, long inLength)
{
  if (socketStatus == kestrastatus_Error || socketStatus == kestrastatus_Disconnected) return -1;
  plat_tcp_fail fail = plat_tcp_fail::other;
  const long n = PLAT_tcp_send(mWinSocket, inBuf, inLength, &fail);
  if (n >= 0) return n;
  if (fail == plat_tcp_fail::would_block) return 0;
  socketStatus = fail == plat_tcp_fail::connection_over ? kestrastatus_Disconnected : kestrastatus_Error;
  return -1;
}

void KestraSocket::Disconnect()
{
  PLAT_tcp_shutdown_send(mWinSocket);
  socketStatus = kestrastatus_Disconnected;
}

void KestraSocket::Release()
{
  if (PLAT_tcp_shutdown_send(mWinSocket))
    mSentRelease = true;
  else
    socketStatus = kestrastatus_Error;
}

unsigned long KestraSocket::LookupAddress(const char* inAddress) { return PLAT_tcp_lookup(inAddress); }

unsigned long KestraSocket::DottedAddress(const char* inAddress) { return PLAT_tcp_dotted(inAddress); }

int KestraSocket::LocalPort() const { return PLAT_tcp_port(mWinSocket); }
