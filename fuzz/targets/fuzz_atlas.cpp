// The font and widget atlas: the input read as "interface.png" the way the
// start-up reads it (without the upload: there is no window), then text laid
// out in every charset. An atlas that cannot serve ends the program by design,
// with a message naming the file; one that is taken is 512 by 512 and gives
// the palette colours between 0 and 1.
#include <cmath>
#include <string>

#include "HL_ALERT.h"
#include "HL_BITMAP.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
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

text_layout g_layout;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  fuzz_start();
  ALERT_set_sink(keep_fatal);
  if (!xer.is_open()) xer.open("/dev/null", false);
  fuzz_put("Resources:bitmaps:interface.png", data, size);
  g_fatal_text.clear();
  try {
    MACIBM_read_atlas(BMP_LOAD_KEEP);
  } catch (const XException&) {
    fuzz_require(g_fatal_text.find("interface.png") != std::string::npos, "an atlas that ends the program is named");
    return 0;
  }
  fuzz_require(ren.tex_dx_vis[TEX_ATLAS] == ATLAS_ROW_PIXELS && ren.tex_dy_vis[TEX_ATLAS] == ATLAS_ROW_PIXELS,
               "an atlas taken is 512 by 512");
  for (int c = 28; c <= 41; ++c)
    for (int k = 0; k < 3; ++k)
      fuzz_require(col_rgb[c][k] >= 0.0f && col_rgb[c][k] <= 1.0f, "atlas colours are between 0 and 1");
  for (int charset : {CHARSET_PROPORTIONAL, CHARSET_MONOSPACED, CHARSET_MONOSPACED_WIDE, CHARSET_KOREAN}) {
    OGL_string_layout(10.0f, 20.0f, "Zephon 0123 ~|\xe9", 200.0f, charset, &g_layout);
    for (int g = 0; g < g_layout.count; ++g)
      fuzz_require(std::isfinite(g_layout.glyph[g].q.s1) && std::isfinite(g_layout.glyph[g].q.t2),
                   "glyph cells are places on the sheet");
  }
  return 0;
}
