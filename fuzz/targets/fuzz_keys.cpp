// The key-assignment file: the input read as the simulator's key file. A
// file the scanners cannot read ends the program by design, but only with a
// message that names the file; anything else is read into the key table.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "EVENT.h"
#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "fuzz_support.h"

namespace {

std::string g_fatal_text;

void keep_fatal(const ALERT_record& rec)
{
  if (rec.type != ALERT_FATAL) return;
  g_fatal_text.clear();
  for (const std::string& l : rec.lines) g_fatal_text += l + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  ALERT_set_sink(keep_fatal);
  if (!xer.is_open()) xer.open("/dev/null", false);
  const std::string path = fuzz_put("Instructions:keys:Zephon.txt", data, size);
  g_fatal_text.clear();
  try {
    EVENT_read_key_file(path);
  } catch (const XException&) {
    fuzz_require(g_fatal_text.find(path) != std::string::npos || g_fatal_text.find(native_path(path)) != std::string::npos,
                 "a key file that ends the program is named in its message");
    inf[inf_use].close();
    inf[inf_use].clear();
    return 0;
  }
  fuzz_require(!inf[inf_use].is_open(), "the key file is closed after reading");
  return 0;
}
