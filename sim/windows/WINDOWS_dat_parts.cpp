// The element report over the 3-D view: for each propeller, wing or tail
// part of the user's aircraft, the local speed, angle of attack and flow of
// each span-wise element, one column per element.
#include <algorithm>

#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "WINDOWS_dat.h"

namespace {

constexpr int COLOUR = 40;
constexpr int CHARSET_TEXT = 100, CHARSET_DIGITS = 101;
constexpr float LABEL_X = 289, VALUE_X = 388, COLUMN_DX = 36, LINE_DY = 10, PART_GAP = 20;
constexpr int REPORT_PROPS = 0, REPORT_WINGS = 1;
constexpr int TEXT_PART_NAMES = 820;

// The lowest line the previous group reached: the grey backing of the next
// group reaches down to it.
float y_lowest = 0;
bool y_lowest_set = false;

}  // namespace

void part_rep_reset() { y_lowest_set = false; }

void part_rep_items(int type, float* y, std::vector<part_rep_item>* out, float backing[4])
{
  out->clear();
  if (!y_lowest_set) {
    y_lowest = *y;
    y_lowest_set = true;
  }
  backing[0] = 287;
  backing[1] = y_lowest - 2;
  backing[2] = 737;
  backing[3] = *y + 9;

  auto text = [&](float x, const std::string& s, int charset = CHARSET_TEXT) {
    out->push_back({x, *y, s, 0, 0, 0, charset});
  };
  auto number = [&](float x, float v, int digits, int decimals) {
    out->push_back({x, *y, std::string(), v, digits, decimals, CHARSET_DIGITS});
  };
  auto line = [&](const char* label) {
    *y -= LINE_DY;
    text(LABEL_X, label);
  };
  auto column = [](float x0, int i) { return x0 + COLUMN_DX * static_cast<float>(i); };

  const int first = type == REPORT_PROPS ? 0 : type == REPORT_WINGS ? 8 : 16;
  const int last = type == REPORT_PROPS ? 7 : type == REPORT_WINGS ? 15 : 19;
  for (int n = first; n <= last; ++n) {
    if (!have_this_part(0, n, PART_KIND_DISC)) continue;
    // The element count comes from the aircraft file.
    const int els = std::clamp(veh[0].els[n], 0, ACF_ELEMS);
    text(LABEL_X, stl.text[TEXT_PART_NAMES + n]);
    if (type == REPORT_PROPS) text(361, "(blade at 12 O'Clock looking along direction of thrust)", CHARSET_DIGITS);

    line("Element:");
    for (int i = 0; i < els; ++i) number(column(406, i), static_cast<float>(i), 1, 0);
    line("V (KTAS)");
    for (int i = 0; i < els; ++i) number(column(VALUE_X, i), flt[0].v_el[n][i][0] * con.msctokts, 4, 0);
    line("Alpha (deg)");
    for (int i = 0; i < els; ++i) number(column(VALUE_X, i), flt[0].alpha_el[n][i][0], 4, 1);
    line("Flow Dir (deg)");
    for (int i = 0; i < els; ++i) number(column(VALUE_X, i), flt[0].del_dir[n][i][0], 4, 1);
    if (type != REPORT_PROPS) {
      line("Downwash (deg)");
      for (int i = 0; i < els; ++i) number(column(VALUE_X, i), flt[0].downwash_deg[n][i], 4, 1);
    } else {
      line("Propwash (KTAS)");
      for (int i = 0; i < std::min(els, ACF_RINGS); ++i)
        number(column(394, i), flt[0].RING_DVinc[n][i] * con.msctokts, 3, 0);
      line("Tip Speed (Mach)");
      // A blade with no elements has no tip to report.
      if (els > 0 && con.lcl_a > 0)
        for (int j = 0; j < FLT_CLOCKS; ++j) number(column(VALUE_X, j), flt[0].v_el[n][els - 1][j] / con.lcl_a, 4, 3);
      text(540, "(data at 4 clock positions)", CHARSET_DIGITS);
    }
    line("Q center (span)");
    if (type == REPORT_PROPS)
      for (int j = 0; j < FLT_CLOCKS; ++j) number(column(VALUE_X, j), flt[0].Q_centroid_loc[n][j], 4, 3);
    else number(VALUE_X, flt[0].Q_centroid_loc[n][0], 4, 3);
    y_lowest = *y;
    *y -= PART_GAP;
  }
}

void part_rep(int type, float* y)
{
  std::vector<part_rep_item> items;
  float backing[4];
  part_rep_items(type, y, &items, backing);
  OGL_grayrect(backing[0], backing[1], backing[2], backing[3], 0.5f);
  for (const part_rep_item& it : items) {
    if (it.digits > 0) OGL_number(COLOUR, it.x, it.y, it.value, it.digits, it.decimals, it.charset);
    else OGL_string(COLOUR, it.x, it.y, it.text, TEXT_NO_WRAP, it.charset);
  }
}
