// The legacy DME heads: the tuning knob of the DME's own receiver, the mode
// and source buttons with their lamps, and the readouts of frequency,
// distance, speed and time with their legend cells. The world step makes
// the measurements; the head picks the receiver they come from.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "HL_TYPES.h"
#include "hl_helpers.h"
#include "hl_string.h"
#include "ol_dme.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "p_map.h"
#include "p_steppers.h"
#include "p_utils_power.h"

namespace {

constexpr int TEXT_COLOUR = 43;
constexpr float NOT_SHOWN = -9999.9f;
constexpr int DME_SLOT = 5;

// The int's decimal text, at least min_len digits, into a 500-character field.
void number_into(int n, char* field, int min_len)
{
  std::string s;
  int_to_str(n, &s, min_len);
  C_to_C(s.c_str(), field);
}

// The two-ring knob about (cx, cy) on the DME receiver's frequency.
void tune(float cx, float cy)
{
  int d = static_cast<int>(OLD_but_scroll(0, cx, cy, 5.0f, 2.0f, 2.0f, 0));
  if (d == 0) {
    const int kept = mnw.cursor_type;
    d = static_cast<int>(OLD_but_scroll(0, cx, cy, 15.0f, 1.0f, 1.0f, 0));
    if (d == 0 && (kept == 2 || kept == 3)) mnw.cursor_type = kept;
  }
  if (d != 0) NAVinc(&nav.Nfreq[DME_SLOT], d, std::abs(d));
}

bool box(float x1, float y1, float x2, float y2) { return OLD_but_mouse_region(x1, y1, x2, y2, 0) != 0; }
void lamp(float x, float y) { OLD_plot_INS_handle(x * ins_size, y * ins_size, 0); }

// The source button's receiver, NAV 1 or NAV 2: plug-ins and data input
// may write any number into it, and it indexes the six receivers.
int source() { return std::clamp(nav.DME_01, 0, 1); }

// Buttons and lamps of the face; the receiver slot it shows.
int controls()
{
  switch (ins_type) {
    case 235:
      tune(63, -8);
      if (box(24, -7, 36, 5)) nav.DME_mode = 1;
      if (box(37, -7, 49, 5)) nav.DME_mode = 2;
      lamp(18.0f + 12.0f * static_cast<float>(nav.DME_mode), -1);
      return DME_SLOT;
    case 236:
      tune(17, -22);
      if (box(18, 14, 30, 26)) nav.DME_mode = nav.DME_mode == 1 ? 2 : 1;
      return DME_SLOT;
    case 237:
      if (box(48, -7, 60, 5)) nav.DME_01 = 0;
      if (box(60, -7, 72, 5)) nav.DME_01 = 1;
      lamp(54.0f + 12.0f * static_cast<float>(source()), -1);
      return source();
    case 238:
      if (box(16, -26, 28, -14)) nav.DME_01 = nav.DME_01 == 0 ? 1 : 0;
      return source();
    default:  // 454
      tune(63, -1);
      if (box(12, -2, 24, 10)) nav.DME_mode = 0;
      if (box(24, -2, 36, 10)) nav.DME_mode = 1;
      if (box(36, -2, 48, 10)) nav.DME_mode = 2;
      lamp(18.0f + 12.0f * static_cast<float>(nav.DME_mode), 4);
      if (box(24, -12, 36, 0)) nav.DME_01 = 0;
      if (box(36, -12, 48, 0)) nav.DME_01 = 1;
      lamp(30.0f + 12.0f * static_cast<float>(source()), -6);
      return nav.DME_mode == 1 ? DME_SLOT : source();
  }
}

struct place {
  float x = NOT_SHOWN, y = NOT_SHOWN;
};
struct layout {
  place frq, dis, spd, tim;
};

layout layout_of(int type, int mode)
{
  layout L;
  if (type == 235 && mode == 1) L.frq = {-76, -1}, L.dis = {-22, -1};
  if (type == 235 && mode == 2) L.spd = {-76, -1}, L.tim = {-22, -1};
  if (type == 236 && mode == 1) L.frq = {-35, 20}, L.dis = {-35, 10};
  if (type == 236 && mode == 2) L.spd = {-35, 20}, L.tim = {-35, 10};
  if (type == 237) L.dis = {-76, -1}, L.spd = {-30, -1}, L.tim = {0, -1};
  if (type == 238) L.dis = {-35, 20}, L.spd = {-35, 10}, L.tim = {0, 10};
  if (type == 454 && (mode == 0 || mode == 2)) L.dis = {-76, -8}, L.spd = {-76, 2}, L.tim = {-22, 2};
  if (type == 454 && mode == 1) L.frq = {-76, 2}, L.dis = {-76, -8}, L.tim = {-22, 2};
  return L;
}

void field(const place& p, const char* text, float nominal_w, int cell, int font)
{
  if (p.x <= -9999.0f) return;
  const float s = ins_size;
  OLD_OGL_string(TEXT_COLOUR, p.x * s, p.y * s, text, 9999.9f, font);
  OLD_plot_INS_handle((p.x + nominal_w + 8) * s, (p.y + 3) * s, cell);
}

}  // namespace

void OLD_dme_texts(int w, OLD_dme_readout* out)
{
  w = std::clamp(w, 0, DME_SLOT);
  const int f = nav.Nfreq[DME_SLOT];
  number_into(f / 100, out->frq, 3);
  app_C(out->frq, ".");
  number_into(f % 100, C_s, 2);
  app_C(out->frq, C_s);

  float dist = nav.dme_dist_nm[w];
  dist = dist < 0.0f ? 0.0f : dist > 999.9f ? 999.9f : dist;
  const int i_dis = static_cast<int>(dist * 10.0f);
  number_into(i_dis / 10, out->dis, 3);
  app_C(out->dis, ".");
  number_into(i_dis % 10, C_s, 1);
  app_C(out->dis, C_s);

  number_into(static_cast<int>(nav.dme_speed[w]), out->spd, 3);
  number_into(static_cast<int>(nav.dme_time[w]), out->tim, 3);
  if (nav.has_dme[w] == 0) {
    C_to_C("-----", out->dis);
    C_to_C("---", out->spd);
    C_to_C("---", out->tim);
  }
}

void OLD_update_DME()
{
  if (stg.avionics == 0 || tot_volt_avail() <= 0.1f) return;
  const int font = ins_type == 236 || ins_type == 238 ? OLD_CS_Q : OLD_CS_P;
  const int w = controls();
  OLD_dme_readout r;
  OLD_dme_texts(w, &r);
  const layout L = layout_of(ins_type, nav.DME_mode);
  field(L.frq, r.frq, 36, 1, font);
  field(L.dis, r.dis, 30, 2, font);
  field(L.spd, r.spd, 18, 3, font);
  field(L.tim, r.tim, 18, 4, font);
}
