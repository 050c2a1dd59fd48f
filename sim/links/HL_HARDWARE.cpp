// The console link: opening and closing the port, reading and decoding what
// the console sent, building and sending the output frame.
#include <cstring>
#include <string>

#include "HL_HARDWARE_local.h"
#include "HL_TYPES.h"
#include "plat_serial.h"

int serial_open = 0;
int panel_inited = 0;
uchar XBYT_ser_new[HW_FRAME_BYTES];
uchar XBYT_ser_old[HW_FRAME_BYTES];
uchar XBYT_ser_res[HW_FRAME_BYTES];
void (*HW_decoder)(uchar, uchar) = UTIL_cirrus_bytes;

namespace {

constexpr int READ_CHUNK = 512;

int win_port_file = -1;
// The last failure named in "Error.out": the same one is not named again
// while the equipment window retries every second.
std::string reported_failure;
bool write_error_reported = false;
bool read_error_reported = false;

bool any_unit_fitted()
{
  return mnw.eq_pfc_yoke || mnw.eq_pfc_pedals || mnw.eq_pfc_throt || mnw.eq_pfc_centercon || mnw.eq_pfc_switches;
}

void decode(const uchar* bytes, int n, int next)
{
  for (int i = 0; i < n; ++i) HW_decoder(bytes[i], i + 1 < n ? bytes[i + 1] : static_cast<uchar>(next));
}

}  // namespace

void init_hardware_out()
{
  if (!any_unit_fitted() || serial_open) return;
  if (mnw.track_net) xer << "init_hardware_out!\n";
  const std::string device = PLAT_serial_device(net.ser_com);
  std::string why;
  const int fd = PLAT_serial_open(device, &why);
  if (fd < 0) {
    const std::string line = "The cockpit console's port " + device + " cannot be opened (" + why + ").";
    if (line != reported_failure) xer << line << "\n";
    reported_failure = line;
    xer.flush();
    return;
  }
  if (!reported_failure.empty()) {
    xer << "The cockpit console's port " << device << " is open.\n";
    xer.flush();
  }
  reported_failure.clear();
  write_error_reported = read_error_reported = false;
  win_port_file = fd;
  serial_open = 1;
}

void close_hardware_out(int)
{
  if (!serial_open) return;
  serial_open = 0;
  if (mnw.track_net) xer << "close_hardware_out!\n";
  PLAT_serial_close(win_port_file);
  win_port_file = -1;
}

void UTIL_cirrus_read()
{
  if (!serial_open) return;
  // Read in chunks; the last byte of a chunk waits for the next chunk's first
  // as its operand, so every waiting byte is paired as if read at once.
  uchar chunk[READ_CHUNK + 1];
  int held = 0;  // 1 when chunk[0] is the last byte of the chunk before
  int got = 0;
  std::string why;
  for (;;) {
    got = PLAT_serial_read(win_port_file, chunk + held, READ_CHUNK, &why);
    if (got <= 0) break;
    const int n = held + got;
    decode(chunk, n - 1, chunk[n - 1]);
    chunk[0] = chunk[n - 1];
    held = 1;
    // Less than a full chunk: nothing more was waiting when the read was made.
    if (got < READ_CHUNK) break;
  }
  if (held) decode(chunk, 1, 0);
  // A line that fails (an adapter pulled out) is named once; the port stays
  // open until the equipment window or the end of the run closes it.
  if (got < 0 && !read_error_reported) xer << "The cockpit console's port cannot be read (" << why << ").\n";
  if (got < 0) read_error_reported = true;
  if (mnw.track_net) xer << "UTIL_cirrus_read: bytes_to_read=1, bytes_we_read=" << (got < 0 ? 0 : got) << "\n";
}

void UTIL_cirrus_build(int* num, uchar data1, uchar data2, uchar data3, uchar data4)
{
  if (*num < 0 || *num + 4 > HW_FRAME_BYTES) {
    xer << "UTIL_cirrus_build: a slot at byte " << *num << " would pass the end of the console's "
        << HW_FRAME_BYTES << "-byte frame and is left out.\n";
    return;
  }
  const uchar d[4] = {data1, data2, data3, data4};
  std::memcpy(XBYT_ser_new + *num, d, 4);
  *num += 4;
}

void HW_build_byte(int* num, uchar b)
{
  if (*num < 0 || *num + 1 > HW_FRAME_BYTES) {
    xer << "UTIL_cirrus_build: a byte at " << *num << " would pass the end of the console's " << HW_FRAME_BYTES
        << "-byte frame and is left out.\n";
    return;
  }
  XBYT_ser_new[(*num)++] = b;
}

void UTIL_cirrus_send(int num)
{
  if (!serial_open) return;
  if (num > HW_FRAME_BYTES) num = HW_FRAME_BYTES;
  // end[w]: the count of bytes written once window w is out in full.
  int end[HW_FRAME_BYTES / 4 + 1];
  int n = 0;
  for (int w = 0; w * 4 < num; ++w) {
    const int a = w * 4, len = num - a < 4 ? num - a : 4;
    if (std::memcmp(XBYT_ser_new + a, XBYT_ser_old + a, len) != 0)
      for (int i = a; i < a + len; ++i)
        if (XBYT_ser_new[i] != HW_NO_BYTE) XBYT_ser_res[n++] = XBYT_ser_new[i];
    end[w] = n;
  }
  int sent = 0;
  if (n > 0) {
    std::string why;
    sent = PLAT_serial_write(win_port_file, XBYT_ser_res, n, &why);
    if (sent < 0) {
      if (!write_error_reported) xer << "The cockpit console's port cannot be written (" << why << ").\n";
      write_error_reported = true;
      sent = 0;
    }
  }
  // A window not written in full stays as it was last sent, so it goes out
  // again next time: a non-blocking line takes what fits in its queue.
  for (int w = 0; w * 4 < num; ++w) {
    const int a = w * 4, len = num - a < 4 ? num - a : 4;
    if (end[w] <= sent) std::memcpy(XBYT_ser_old + a, XBYT_ser_new + a, len);
  }
  if (n > 0 && mnw.track_net) xer << "UTIL_cirrus_send: bytes_to_send=" << n << ", bytes_we_sent=" << sent << "\n";
}

void HW_reset_state()
{
  close_hardware_out(0);
  panel_inited = 0;
  std::memset(XBYT_ser_new, 0, sizeof(XBYT_ser_new));
  std::memset(XBYT_ser_old, 0, sizeof(XBYT_ser_old));
  std::memset(XBYT_ser_res, 0, sizeof(XBYT_ser_res));
  reported_failure.clear();
  write_error_reported = read_error_reported = false;
  HW_decoder = UTIL_cirrus_bytes;
  HW_reset_controls();
  HW_reset_panel();
  HW_reset_output();
}
