// The airports mode: the airport list, the airport's and the current runway's
// fields, the light and designator rules, the runway list kept in order every
// frame, and adding and deleting airports, runways and ramp starts.
#include "WRL_AIRPORTS.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

#include "HL_ALERT.h"
#include "HL_BTN.h"
#include "HL_BTN_chars.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "Hl_MNW.h"
#include "hl_string.h"
#include "INITNAV_apt.h"
#include "WRL_MODES.h"
#include "WRL_SAVE.h"
#include "WRL_STG.h"

int os_index = 0;
int apt_index_old = 0;

namespace {


constexpr int COL_LABEL = 37, COL_RUNWAY = 38;
constexpr int LIST_ROWS = 17;  // runway rows the list frame holds
constexpr int FIELD_NAME = 2, FIELD_ID = 3, FIELD_FIRST_START = 4;
constexpr int KIND_KINDS[3] = {4, 6, 8};  // glide-slope, runway and approach light kinds
constexpr int APT_TYPES[3] = {1, 16, 17};

const std::string& text(int n) { return stl.text[n]; }

int airports() { return static_cast<int>(vec_apt.size()); }
vec_apt_struct& apt() { return vec_apt[static_cast<size_t>(wrl_stg.apt_index)]; }
int runways() { return static_cast<int>(apt().rwy.size()); }

void clamp_indexes()
{
  wrl_stg.apt_index = std::clamp(wrl_stg.apt_index, 0, std::max(airports() - 1, 0));
  if (vec_apt.empty()) return;
  wrl_stg.rwy_index = std::clamp(wrl_stg.rwy_index, 0, std::max(runways() - 1, 0));
}

bool runway_key_before(const vec_rwy_struct& a, const vec_rwy_struct& b)
{
  const bool ax = a.num_str[0] == 'x', bx = b.num_str[0] == 'x';
  if (ax != bx) return bx;
  return a.len + a.width > b.len + b.width;
}

// Runways not starting with 'x' first, each group by decreasing length plus
// width, equal keys in their order; the current runway follows its record.
void order_runways()
{
  std::vector<vec_rwy_struct>& r = apt().rwy;
  std::vector<int> order(r.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return runway_key_before(r[static_cast<size_t>(a)], r[static_cast<size_t>(b)]);
  });
  std::vector<vec_rwy_struct> sorted;
  sorted.reserve(r.size());
  const int current = wrl_stg.rwy_index;
  for (size_t k = 0; k < order.size(); ++k) {
    sorted.push_back(r[static_cast<size_t>(order[k])]);
    if (order[k] == current) wrl_stg.rwy_index = static_cast<int>(k);
  }
  r.swap(sorted);
}

void buttons()
{
  if (BTN_action(60, 689, 0, 0, text(333))) adddel_apt(1);
  if (BTN_action(60, 664, 0, 0, text(334))) adddel_apt(0);
  if (vec_apt.empty()) return;
  if (BTN_action(150, 689, 0, 0, text(335))) adddel_rwy(1);
  if (BTN_action(150, 664, 0, 0, text(336))) adddel_rwy(0);
  if (BTN_action(250, 689, 0, 0, text(45))) adddel_sta(1);
  if (BTN_action(250, 664, 0, 0, text(46))) adddel_sta(0);
}

void airport_list()
{
  static int hil_index = 0;
  const bool editing = mnw.entry_field > 1;
  const int lo = editing ? wrl_stg.apt_index : 0, hi = editing ? wrl_stg.apt_index : airports() - 1;
  BTN_big_name_list(LIST_AIRPORTS, 20, 536, &wrl_stg.apt_index, &hil_index, lo, hi, g_cs_input);
  clamp_indexes();
}

// A text field of the panel: it takes the typed text, and shows the cursor,
// only while it has the focus (the panel is drawn with no window open, where
// a plain field would take the typed text every frame).
void text_field(float x, float y, std::string* value, int dim, int field, const std::string& label)
{
  BTN_enterstring_focused(x, y, value, dim, field, label);
}

void name_fields(vec_apt_struct& a)
{
  // The fields' widths count a cell for the end of the text.
  text_field(27, 380, &a.apt_name, 38, FIELD_NAME, "");
  std::string id = a.apt_id;
  text_field(267, 380, &id, 6, FIELD_ID, "");
  id.resize(std::min(id.size(), sizeof a.apt_id - 1));
  std::memset(a.apt_id, 0, sizeof a.apt_id);
  std::memcpy(a.apt_id, id.data(), id.size());
  OGL_string(COL_LABEL, 170, 360, text(81), TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
  OGL_string(COL_LABEL, 170, 350, text(85), TEXT_NO_WRAP, CHARSET_PROPORTIONAL);
}

void settings(vec_apt_struct& a, vec_rwy_struct* r)
{
  BTN_flt(80, 305, &a.h, 5, 0, 1, text(30));
  BTN_flt(100, 255, &a.twr_hgt, 3, 0, 0, text(64));
  BTN_xchr(180, 325, &a.atc_twr, text(31));
  BTN_xchr(180, 305, &a.def_bld, text(32));
  if (r) {
    int first = r->shoulder == 1, second = r->shoulder == 2;
    if (BTN_bool(180, 285, &first, text(56), 0) && first) second = 0;
    if (BTN_bool(180, 265, &second, text(66), 0) && second) first = 0;
    r->shoulder = first ? 1 : second ? 2 : 0;
    BTN_xchr(180, 245, &r->dis_left, text(87));
  }
  if (a.atc_twr) BTN_xchr(180, 225, &a.twr_vis, "|-default tower is visible");
  int type = a.apt_type == 16 ? 1 : a.apt_type == 17 ? 2 : 0;
  BTN_textlist(47, 355, &type, text(67), text(90));
  a.apt_type = APT_TYPES[std::clamp(type, 0, 2)];
}

void start_fields(vec_apt_struct& a)
{
  if (a.sta.empty()) return;
  const int n = static_cast<int>(a.sta.size());
  wrl_stg.sta_index = std::clamp(wrl_stg.sta_index, 0, n - 1);
  vec_sta_struct& s = a.sta[static_cast<size_t>(wrl_stg.sta_index)];
  BTN_flt_range(270, 195, &s.psi, 3, 0, 0, 360, text(65));
  text_field(370, 195, &s.sta_name, 41, FIELD_FIRST_START + wrl_stg.sta_index, text(86));
}

void surface_fields(vec_rwy_struct& r)
{
  int surface = code_with_tex(r.surf_tex) - 1;
  BTN_textlist(790, 195, &surface, text(33), text(34));
  BTN_textlist(959, 195, &r.markings, text(88), text(89));
  r.surf_tex = tex_with_code(surface + 1);
}

// An end's designator from its spoken form, which spaces its three
// characters ("0 9 L") and adds words to a helipad's ("H 1to North").
std::string designator(const std::string& spoken)
{
  std::string d;
  for (size_t k = 0; k < spoken.size() && k <= 4; k += 2) {
    const char c = spoken[k];
    if (c == ' ' || (std::islower(static_cast<unsigned char>(c)) && c != 'x')) break;
    d += c;
  }
  return d;
}

void runway_list()
{
  if (wrl_stg.apt_index != apt_index_old) os_index = 0;
  apt_index_old = wrl_stg.apt_index;
  const int n = runways();
  BTN_frame2(16, 20, 23, 69, 180, "");
  BTN_vert_slider(105, 23, 207, 0, std::max(n - 1, 0), &os_index);
  for (int r = 0; r < n; ++r) {
    const int row = r - os_index;
    if (row < 0 || row >= LIST_ROWS) continue;
    const float x = 28, y = 188.0f - 10.0f * row;
    std::string end1, end2;
    get_rway_strings(wrl_stg.apt_index, r, &end1, &end2);
    OGL_string(COL_RUNWAY, x, y, designator(end1) + " / " + designator(end2), TEXT_NO_WRAP,
               CHARSET_PROPORTIONAL);
    if (r == wrl_stg.rwy_index) OGL_framerect(COL_RUNWAY, 1.0f, x - 3, y - 2, 58, 10);
    if (mnw.mouse_clicked && mnw.menu_up == -1 && mnw.mx >= x - 2 && mnw.mx <= x + 58 && mnw.my >= y - 2 &&
        mnw.my <= y + 8)
      wrl_stg.rwy_index = r;
  }
  clamp_indexes();
}

void tower_default(vec_apt_struct& a)
{
  if (std::fabs(a.twr_lat) >= 0.01f || std::fabs(a.twr_lon) >= 0.01f || a.rwy.empty()) return;
  a.twr_lat = a.rwy[0].lat + 0.001f;
  a.twr_lon = a.rwy[0].lon;
}

// The packed pair of a threshold or blast-pad value: the first end in the
// whole part, the second as the fraction times 10000.
void unpack(float packed, float* first, float* second)
{
  *first = std::trunc(packed);
  *second = std::round((packed - *first) * 10000.0f);
}
float pack(float first, float second) { return std::trunc(first) + second / 10000.0f; }

void runway_fields(vec_rwy_struct& r)
{
  BTN_chars(270, 145, r.num_str, 3, text(37));
  BTN_flt(210, 95, &r.lon, 9, 6, 1, text(36));
  BTN_flt(220, 45, &r.lat, 8, 6, 1, text(35));
  BTN_flt_range(360, 145, &r.psi_true, 5, 2, 0, 360, text(38));
  BTN_flt_range(360, 95, &r.len, 5, 0, 1, 99999, text(39));
  BTN_flt(370, 45, &r.width, 4, 0, 0, text(40));
  float disp[2], blast[2];
  unpack(r.disp, &disp[0], &disp[1]);
  unpack(r.blast, &blast[0], &blast[1]);
  BTN_flt(510, 145, &disp[0], 4, 0, 0, text(41));
  BTN_flt(510, 95, &disp[1], 4, 0, 0, text(42));
  BTN_flt(660, 145, &blast[0], 4, 0, 0, text(43));
  BTN_flt(660, 95, &blast[1], 4, 0, 0, text(44));
  BTN_flt(530, 45, &r.roughness, 3, 2, 0, "runway roughness ratio");
  int gls[2], rwy[2], app[2];
  code_to_lgts(gls, rwy, app, r.code);
  const float ys[2] = {145, 95};
  for (int e = 0; e < 2; ++e) {
    BTN_textlist(760, ys[e], &gls[e], text(82), "");
    BTN_textlist(840, ys[e], &rwy[e], text(83), "");
    BTN_textlist(947, ys[e], &app[e], text(84), "");
  }

  // A taxiway has no glide-slope or approach lights, and its edge lights are
  // the same from both ends.
  if (std::strncmp(r.num_str, "xxx", 4) == 0) {
    gls[0] = gls[1] = app[0] = app[1] = 0;
    rwy[1] = rwy[0];
  }
  for (int k = 0; k < 3 && r.num_str[k]; ++k) r.num_str[k] = WRL_designator_char(r.num_str[k]);
  r.disp = pack(disp[0], disp[1]);
  r.blast = pack(blast[0], blast[1]);
  r.code = lgts_to_code(gls, rwy, app);
}

}  // namespace

int tex_with_code(int code) { return APT_surf_tex(code); }
int code_with_tex(int tex) { return APT_surface_code(tex); }

int lgts_to_code(int* gls, int* rwy, int* app)
{
  int code = 0;
  const int place[2] = {1000, 1};
  for (int e = 0; e < 2; ++e) {
    const int kinds[3] = {gls[e], rwy[e], app[e]};
    const int digit[3] = {100, 10, 1};
    for (int k = 0; k < 3; ++k)
      if (kinds[k] >= 0 && kinds[k] < KIND_KINDS[k]) code += place[e] * digit[k] * (kinds[k] + 1);
  }
  return code;
}

int BTN_xchr(float x, float y, char* var, std::string label)
{
  int value = *var;
  const int r = BTN_bool(x, y, &value, std::move(label), 0);
  *var = static_cast<char>(value);
  return r;
}

char WRL_designator_char(char c)
{
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case ' ': return '0';
    case 'A':
    case 'K': return 'C';
    case 'B': return '9';
    case 'D':
    case 'Q': return 'L';
    case 'M':
    case 'W': return 'R';
    case 'S':
    case 'Y': return 'x';
    default: return c;
  }
}

void adddel_apt(int add)
{
  wrl_stg.apt_dirty = 1;
  if (add) {
    vec_apt.push_back(zero_apt);
    wrl_stg.apt_index = airports() - 1;
    vec_apt_struct& a = apt();
    std::memset(a.apt_id, 0, sizeof a.apt_id);
    std::memcpy(a.apt_id, "0000", 4);
    a.apt_name = "Untitled";
    a.apt_type = 1;
    adddel_rwy(1);
    return;
  }
  if (vec_apt.empty()) return;
  vec_apt.erase(vec_apt.begin() + std::clamp(wrl_stg.apt_index, 0, airports() - 1));
  clamp_indexes();
}

void adddel_rwy(int add)
{
  if (vec_apt.empty()) return;
  wrl_stg.apt_dirty = 1;
  vec_apt_struct& a = apt();
  if (add) {
    vec_rwy_struct r = zero_rwy;
    if (!a.rwy.empty()) r.lat = a.rwy[0].lat, r.lon = a.rwy[0].lon;
    std::memcpy(r.num_str, "xxx", 4);
    r.len = 2000.0f;
    r.width = 100.0f;
    int gls[2] = {1, 1}, rwy[2] = {1, 1}, app[2] = {1, 1};
    r.code = lgts_to_code(gls, rwy, app);
    r.surf_tex = tex_with_code(1);
    r.roughness = 0.25f;
    a.rwy.push_back(r);
    wrl_stg.rwy_index = runways() - 1;
    return;
  }
  if (a.rwy.empty()) return;
  if (a.rwy.size() == 1) {
    __MACIBM_alert(0, "An airport keeps at least one runway.", "To remove this one, delete the airport.", "", "",
                   ALERT_MESSAGE, "WRL_AIRPORTS", __LINE__);
    return;
  }
  a.rwy.erase(a.rwy.begin() + std::clamp(wrl_stg.rwy_index, 0, runways() - 1));
  clamp_indexes();
}

void adddel_sta(int add)
{
  if (vec_apt.empty()) return;
  wrl_stg.apt_dirty = 1;
  vec_apt_struct& a = apt();
  if (add) {
    vec_sta_struct s = zero_sta;
    if (!a.rwy.empty()) s.lat = a.rwy[0].lat, s.lon = a.rwy[0].lon;
    a.sta.push_back(s);
    wrl_stg.sta_index = static_cast<int>(a.sta.size()) - 1;
    return;
  }
  if (a.sta.empty()) return;
  const int n = static_cast<int>(a.sta.size());
  a.sta.erase(a.sta.begin() + std::clamp(wrl_stg.sta_index, 0, n - 1));
  wrl_stg.sta_index = std::clamp(wrl_stg.sta_index, 0, std::max(n - 2, 0));
}

void handle_apt()
{
  if (vec_apt.empty()) return;
  clamp_indexes();
  if (mnw.mouse_clicked && mnw.menu_up == -1) wrl_stg.apt_dirty = 1;
  if (!mnw.now_dragging && !apt().rwy.empty()) move_to_right_file(apt().rwy[0].lat, apt().rwy[0].lon);
  mnw.search_type = 1;

  buttons();
  if (vec_apt.empty()) return;
  clamp_indexes();
  airport_list();
  vec_apt_struct& a = apt();
  vec_rwy_struct* r = a.rwy.empty() ? nullptr : &a.rwy[static_cast<size_t>(wrl_stg.rwy_index)];
  name_fields(a);
  settings(a, r);
  start_fields(a);
  if (!r) return;  // an airport without runways (never one the file gives) shows no runway fields
  surface_fields(*r);
  runway_list();
  r = &a.rwy[static_cast<size_t>(wrl_stg.rwy_index)];
  tower_default(a);
  runway_fields(*r);
  order_runways();
}
