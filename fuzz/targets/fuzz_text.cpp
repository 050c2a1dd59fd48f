// Text and checklist files the user opens from the file menu: the input read
// as each, then laid out as the screen shows them (the text display over the
// upper screen, the checklist's current line in its box, every line stepped
// through). Nothing a user opens may end the program.
#include <string>

#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "MENUS.h"
#include "IO_UTILS.h"
#include "fuzz_support.h"

namespace {

std::string g_input_path;

int choose_the_input(int, int, std::string* file, std::string* path)
{
  *file = "fuzz.txt";
  *path = g_input_path;
  return 1;
}

text_layout g_layout;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  static const bool ready = [] {
    if (!xer.is_open()) xer.open("/dev/null", false);
    menu_svc.dialog_opensave = choose_the_input;
    return true;
  }();
  (void)ready;
  g_input_path = fuzz_put("Instructions:fuzz.txt", data, size);

  MENUS_read_text(MNU_TEXT_DISP);
  fuzz_require(stl.has_text_disp == 1 && stl.buff_text_disp.size() <= size, "the text display holds the file");
  OGL_string_layout(15.0f, 735.0f, stl.buff_text_disp, 994.0f, CHARSET_MONOSPACED, &g_layout);

  MENUS_read_text(MNU_CHECKLIST);
  fuzz_require(msc.checklist_max >= 0 && msc.checklist_max < CHECKLIST_LINES, "the checklist fits its lines");
  for (int k = 0; k <= msc.checklist_max; ++k) {
    fuzz_require(stl.buff_checklist[k].size() < static_cast<size_t>(STR_DIM), "a checklist line fits its field");
    OGL_string_layout(210.0f, 595.0f, stl.buff_checklist[k], 604.0f, CHARSET_PROPORTIONAL, &g_layout);
  }
  return 0;
}
