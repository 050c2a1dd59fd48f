// The key-assignment file: a byte-order line, the version line, then one line
// per key-table slot whose first character is the slot's key. The file is
// read one whole line per slot, so an empty line leaves its own slot
// unassigned and every later slot keeps its line. A file that ends early
// keeps the keys it holds, and "Error.out" names the lines it lacks.
#include <cstring>
#include <istream>

#include "EVENT.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"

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
    int slot = 0;
    for (; slot < KEY_SLOTS; ++slot) {
      char c = 0;
      if (!in.get(c)) break;  // the file ends here
      if (c == '\r' || c == '\n') {
        mnw.key[slot] = 0;  // an empty line: the slot stays unassigned
        continue;
      }
      mnw.key[slot] = c;
      // The rest of the line, usually the command's name; the last line may
      // end with the file instead of a line end.
      while (in.get(c) && c != '\r' && c != '\n') {
      }
    }
    if (slot < KEY_SLOTS) {
      // A file cut short keeps the keys it holds; the others are unassigned.
      for (int k = slot; k < KEY_SLOTS; ++k) mnw.key[k] = 0;
      xer << "The key file " << native_path(path) << " ends after " << slot << " of its " << KEY_SLOTS
          << " key lines: the keys of lines " << slot + 1 << " to " << KEY_SLOTS << " are unassigned.\n";
      xer.flush();
    }
  }
  inf[inf_use].close();
  inf[inf_use].clear();
}
