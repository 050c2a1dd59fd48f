// The navaids mode: the kind buttons, the list of the kind's aids, the
// current aid's fields, adding and deleting aids, and picking an aid on the
// map. The database stays grouped by kind, which the list's range relies on.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "IO_UTILS.h"
#include "hl_string.h"
#include "WRL_MODES.h"
#include "WRL_SAVE.h"
#include "WRL_SHELL.h"
#include "WRL_STG.h"

namespace {

constexpr int KIND_NDB = 2, KIND_VOR = 3, KIND_GLIDE_SLOPE = 6;
constexpr int FIELD_NAV_NAME = 2, FIELD_NAV_ID = 3;
constexpr int NO_FIELD = -1;  // the frame's value for no focus; 0 is the list's name search
constexpr int COL_CAPTION = 37;
constexpr float NO_PICK = 9999.0f;
constexpr int TEXT_ADD = 337, TEXT_DELETE = 338;

struct kind_button {
  int kind;
  float y;
  int text;
};
constexpr kind_button kinds[] = {{2, 340, 47}, {3, 320, 48}, {4, 300, 49}, {5, 280, 50}, {6, 260, 51},
                                 {7, 240, 52}, {8, 220, 53}, {9, 200, 54}, {12, 180, 55}};

// The file's range column, nautical miles, that a new aid starts with: what a
// station of the kind usually serves. Never 0: the simulator receives an aid
// only inside this range. Marker beacons are received by their own rule and
// carry a token range.
float new_aid_range(int kind)
{
  switch (kind) {
    case 2: return 50;    // NDB
    case 3: return 130;   // VOR
    case 4: return 18;    // localizer of an ILS
    case 5: return 18;    // localizer alone
    case 6: return 10;    // glide slope
    case 12: return 130;  // DME
    default: return 1;    // marker beacons
  }
}

int hilight = 0;

bool cursor_in_map()
{
  return mnw.mx >= mnw.map_x1_pix && mnw.mx <= mnw.map_x2_pix && mnw.my >= mnw.map_y1_pix &&
         mnw.my <= mnw.map_y2_pix;
}

int last_index() { return static_cast<int>(vec_nav.size()) - 1; }

void clamp_current() { wrl_stg.nav_index = std::clamp(wrl_stg.nav_index, 0, last_index()); }

// The heading and the glide-slope angle of a kind-6 aid from its packed value.
void unpack_glide_slope(float packed, float* heading, float* angle)
{
  const long n = std::lround(packed);
  *angle = static_cast<float>(n / 1000) * 0.01f;
  *heading = static_cast<float>(n - (n / 1000) * 1000);
}

// The angle is packed as shown, to its two decimals, so that the arithmetic
// of the field's clicks cannot leave 274999.99 for 2.75 degrees.
float pack_glide_slope(float heading, float angle) { return heading + std::round(angle * 100.0f) * 1000.0f; }

void value_fields(vec_nav_struct& n)
{
  float heading = n.psi_true, angle = 0.0f, frq = static_cast<float>(n.frq);
  if (n.type == KIND_GLIDE_SLOPE) unpack_glide_slope(n.psi_true, &heading, &angle);
  BTN_flt(244, 285, &n.lat, 7, 5, 1, stl.text[57]);
  BTN_flt(234, 235, &n.lon, 8, 5, 1, stl.text[58]);
  BTN_flt(264, 185, &n.h, 5, 0, 1, stl.text[59]);
  if (n.type == KIND_VOR) BTN_flt(264, 135, &heading, 5, 2, 1, stl.text[61]);
  else if (n.type != KIND_NDB) BTN_flt(264, 135, &heading, 5, 2, 1, stl.text[60]);
  if (n.type == KIND_GLIDE_SLOPE) BTN_flt(274, 85, &angle, 4, 2, 1, stl.text[62]);
  BTN_flt(264, 35, &frq, 5, 0, 0, stl.text[63]);
  n.psi_true = n.type == KIND_GLIDE_SLOPE ? pack_glide_slope(heading, angle) : heading;
  n.frq = static_cast<int>(frq);
}

// The name and identifier fields: each takes the typed text, and shows the
// cursor, only while it has the focus.
void text_fields(vec_nav_struct& n)
{
  BTN_enterstring_focused(27, 380, &n.nav_name, 37, FIELD_NAV_NAME, "");
  BTN_enterstring_focused(267, 380, n.nav_id, 5, FIELD_NAV_ID, "");
}

// A new aid right after the last aid of the kind; with none of the kind yet,
// where the file's order puts it: after the lower kinds, before the higher.
void add_aid(int kind, int hi)
{
  int at = hi;
  if (at < 0) {
    at = 0;
    while (at < static_cast<int>(vec_nav.size()) && vec_nav[at].type <= kind) ++at;
  } else {
    ++at;
  }
  vec_nav_struct n = zero_nav;
  n.type = kind;
  // The file separates its fields by blanks: an identifier of blanks would
  // be read back as missing, the name taking its place.
  std::strcpy(n.nav_id, "----");
  n.nav_name = "Untitled";
  n.sqr_range_deg = new_aid_range(kind);
  vec_nav.insert(vec_nav.begin() + at, std::move(n));
  wrl_stg.nav_index = at;
  // The name field opens with the new name as its text.
  mnw.entry_field = FIELD_NAV_NAME;
  C_to_C(vec_nav[at].nav_name.c_str(), g_cs_input);
}

void delete_current()
{
  vec_nav.erase(vec_nav.begin() + wrl_stg.nav_index);
  mnw.entry_field = NO_FIELD;
  clamp_current();
}

// The aid of the tile nearest the click, in degrees; it becomes current and
// its kind the kind shown.
void pick_on_map()
{
  const float lat = ret_lat(mnw.my), lon = ret_lon(mnw.mx, mnw.my);
  float best = NO_PICK;
  for (int i = 0; i <= last_index(); ++i) {
    const vec_nav_struct& n = vec_nav[i];
    if (n.lon < env.lon_wes || n.lon > env.lon_wes + 1 || n.lat < env.lat_sou || n.lat > env.lat_sou + 1) continue;
    const float d = std::sqrt((lat - n.lat) * (lat - n.lat) + (lon - n.lon) * (lon - n.lon));
    if (d < best) {
      best = d;
      wrl_stg.nav_index = i;
      mnw.search_type = n.type;
    }
  }
}

}  // namespace

void handle_nav()
{
  if (vec_nav.empty()) return;
  clamp_current();
  if (mnw.mouse_clicked && mnw.menu_up < 0) wrl_stg.nav_dirty = 1;
  if (!mnw.now_dragging) {
    move_to_right_file(vec_nav[wrl_stg.nav_index].lat, vec_nav[wrl_stg.nav_index].lon);
    if (vec_nav.empty()) return;  // the save question may run frames of its own
    clamp_current();
  }

  if (mnw.search_type == 0 || mnw.search_type == 1) mnw.search_type = KIND_NDB;
  for (const kind_button& b : kinds) BTN_is_int(26, b.y, &mnw.search_type, b.kind, stl.text[b.text]);
  const int kind = mnw.search_type;

  int lo = 999999, hi = -999999;
  for (int i = 0; i <= last_index(); ++i)
    if (vec_nav[i].type == kind) lo = std::min(lo, i), hi = std::max(hi, i);
  if (hi >= lo) {
    if (mnw.entry_field >= FIELD_NAV_NAME)
      BTN_big_name_list(LIST_NAVAIDS, 20, 536, &wrl_stg.nav_index, &hilight, wrl_stg.nav_index, wrl_stg.nav_index,
                        g_cs_input);
    else
      BTN_big_name_list(LIST_NAVAIDS, 20, 536, &wrl_stg.nav_index, &hilight, lo, hi, g_cs_input);
    // A click below the last row or a search may name no aid at all.
    clamp_current();
    text_fields(vec_nav[wrl_stg.nav_index]);
    OGL_string(COL_CAPTION, 152, 360, stl.text[81], TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
    OGL_string(COL_CAPTION, 152, 350, stl.text[85], TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  }

  vec_nav[wrl_stg.nav_index].inreg = 0;
  value_fields(vec_nav[wrl_stg.nav_index]);

  if (BTN_action(70, 664, 0, 1, stl.text[TEXT_ADD])) add_aid(kind, hi);
  if (BTN_action(240, 664, 0, 1, stl.text[TEXT_DELETE])) {
    delete_current();
    if (vec_nav.empty()) return;
  }
  if (mnw.mouse_clicked && cursor_in_map()) pick_on_map();
}
