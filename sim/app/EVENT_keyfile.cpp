// The key-assignment file: a byte-order line, the version line, then one line
// per key-table slot whose first character is the slot's key. The file is
// read one whole line per slot, so an empty line leaves its own slot
// unassigned and every later slot keeps its line.
#include <cstring>
#include <istream>

#include "EVENT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "hl_string.h"

namespace {
constexpr int KEY_FILE_VERSION = 2;
}

void EVENT_read_key_file(const std::string& path)
{
  if (!inf_open(path, FT_TEXT, KEY_FILE_VERSION, 1)) {
    // The keys are the commands' only way in from the keyboard: say why none works.
    xer << "The key file " << native_path(path)
        << " cannot be read (it is missing, a folder, or not a key file): no key is assigned.\n";
    xer.flush();
  } else {
    std::istream& in = inf[inf_use];
    for (int slot = 0; slot < KEY_SLOTS; ++slot) {
      char c = 0;
      in.get(c);
      if (c == '\r' || c == '\n') {
        mnw.key[slot] = 0;  // an empty line: the slot stays unassigned
        check_scan(path);
        continue;
      }
      mnw.key[slot] = c;
      lin_scan(path);  // the rest of the line, usually the command's name
    }
  }
  inf[inf_use].close();
  inf[inf_use].clear();
}
