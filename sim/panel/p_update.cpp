#include "p_update.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "2_plot_frame.h"
#include "2_plot_path3d.h"
#include "HL_ALERT.h"
#include "HL_TYPES.h"
#include "SCN_trace.h"
#include "p_dispatch.h"
#include "p_handlers.h"
#include "p_hotspots.h"
#include "p_inline.h"

namespace {

constexpr int GEAR_FIRST = 67, GEAR_LAST = 72;  // the landing-gear entries of the part arrays

// The aircraft's engine count as an index bound; a record that never came
// through the file reader still indexes inside the eight engine entries.
int engine_count() { return std::clamp(veh[0].num_engines, 0, ACF_ENGINES); }

// Wraps an engine counter into the aircraft's engines; with no engines into
// the eight engine entries, so no index past them is read or handed on.
int wrap_engine(int c)
{
  const int n = engine_count() > 0 ? engine_count() : ACF_ENGINES;
  c %= n;
  return c < 0 ? c + n : c;
}

bool is_prop_type(int t) { return t == 0 || t == 1 || t == 2 || t == 3 || t == 8; }
bool is_piston(int t) { return t == 0 || t == 1; }
bool is_jet(int t) { return t == 4 || t == 5; }

bool in(int code, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), code) != list.end(); }

// Whether an engine of type t suits the gauge of type code; the first
// matching row decides. Types in no row take no engine.
bool gauge_accepts(int code, int t)
{
  if (in(code, {196, 294, 301, 308, 315, 404, 573})) return is_prop_type(t);  // propeller speed
  if (in(code, {197, 461, 462, 463, 464, 465, 574})) return is_prop_type(t);  // engine speed
  if (in(code, {198, 295, 302, 309, 316, 405, 575})) return true;             // N1
  if (in(code, {199, 535, 537, 539, 541, 543, 576})) return true;             // N2
  if (in(code, {200, 296, 303, 317, 406, 577})) return is_piston(t);          // manifold pressure
  if (in(code, {201, 297, 304, 311, 318, 407, 578})) return is_jet(t);        // EPR
  if (in(code, {202, 298, 305, 312, 319, 408, 579})) return is_prop_type(t);  // torque
  if (in(code, {203, 299, 306, 313, 320, 409, 580})) return true;             // fuel flow
  if (in(code, {204, 300, 307, 314, 321, 410, 581})) return true;             // ITT
  if (in(code, {205, 534, 536, 538, 540, 582, 608})) return true;             // EGT
  if (in(code, {310, 542, 597, 600})) return is_piston(t);                    // CHT
  if (in(code, {598, 599, 607})) return true;                                 // oil
  return false;
}

// The per-pass counters.
struct pass_counters {
  int plain[C_COUNT] = {};
  int eng[E_COUNT];
  int min_fuel = 0;
  pass_counters()
  {
    plain[C_GEAR] = GEAR_FIRST;
    std::fill(std::begin(eng), std::end(eng), -1);
  }
  // The value handed on, then the counter advanced.
  int take(int c)
  {
    const int v = plain[c];
    if (c == C_GEAR) {
      plain[c] = v >= GEAR_LAST ? GEAR_FIRST : v + 1;
    } else {
      plain[c] = wrap_engine(v + 1);
    }
    return v;
  }
};

// The origin and scale of the instruments put back however the pass ends.
class origin_restore {
public:
  origin_restore() : x_(mnw.win_x), y_(mnw.win_y) {}
  ~origin_restore()
  {
    mnw.win_x = x_, mnw.win_y = y_;
    ins_size = 1.0f;
    PANEL_overlay_clip(0, 0.0f, 0.0f, 0.0f, 0.0f);  // no cut left to a later drawing
  }
  origin_restore(const origin_restore&) = delete;
  origin_restore& operator=(const origin_restore&) = delete;
  float x() const { return x_; }
  float y() const { return y_; }

private:
  float x_, y_;
};

void call(PANEL_handler h, const PANEL_args& a) { PANEL_handlers[h](a); }

void dispatch(const PANEL_route& r, pass_counters& n)
{
  if (r.handler == H_NONE) return;  // blank bezels, consoles, lever ends, head-up display elements
  PANEL_args a;
  std::copy(std::begin(r.arg), std::end(r.arg), a.i);
  switch (r.kind) {
  case A_FIXED: break;
  case A_COUNTER: a.i[r.at] = n.take(r.ctr); break;
  case A_ENGINE: a.i[r.at] = get_next_eng(&n.eng[r.ctr]); break;
  case A_ENGINE2:
    a.i[0] = get_next_eng(&n.eng[r.ctr]), a.i[1] = 0;
    call(r.handler, a);
    a.i[0] = get_next_eng(&n.eng[r.ctr2]), a.i[1] = 1;
    break;
  case A_TRIM: a.i[1] = mnw.delay_dragging; break;
  case A_FUEL: a.p = &n.min_fuel; break;
  case A_ROCKET: a.f = mnw.prd_FM * 2.0f; break;
  case A_DME_PAIR: a.i[0] = nav.DME_01; break;
  case A_DME_ALL: a.i[0] = nav.DME_mode == 1 ? 5 : nav.DME_01; break;
  }
  call(r.handler, a);
}

// Whether the slot's instrument draws only what the gathering takes
// (overlays, number cells, textured quads: PANEL_gather_begin), so a row of
// such slots goes out as one quad run. A family not in the table draws
// otherwise (shapes, lines, text batches, scissors, viewports) and ends the
// row before it draws, so the draws keep their order. The vertical speed
// tape and the autopilot's drum counters draw their own strips; shown hot
// spots add outlines to every knob. Switches, buttons, flap handles and
// lights and trim wheels draw their frames as overlays only; the engine
// levers draw their shafts and scales otherwise.
bool gathers_only(PANEL_handler h, int code)
{
  constexpr int VVI_TAPE = 130, OTTO_DRUMS_FIRST = 286, OTTO_DRUMS_LAST = 289;
  if (msc.show_hotspots) return false;
  switch (h) {
  case H_HSI:
  case H_VOR:
  case H_RMI_ADF:
  case H_NAV_COM_ADF:
  case H_XPNDR:
  case H_AUDIOPANEL:
  case H_MARKERS:
  case H_DASHBOOL:
  case H_FLAPS:
  case H_TRIMS: return true;
  case H_VVI: return code != VVI_TAPE;
  case H_OTTO: return code < OTTO_DRUMS_FIRST || code > OTTO_DRUMS_LAST;
  default: return false;
  }
}

// The row of gathered slots, ended however the pass ends.
class gather_row {
public:
  gather_row() = default;
  ~gather_row() { PANEL_gather_row_end(); }
  gather_row(const gather_row&) = delete;
  gather_row& operator=(const gather_row&) = delete;
  // Opens the row before a slot that gathers only, ends it before any other.
  void before(const PANEL_route& r, int code)
  {
    if (r.handler == H_NONE) return;  // draws nothing: the row goes on
    if (gathers_only(r.handler, code)) PANEL_gather_row_begin();
    else PANEL_gather_row_end();
  }
};

void bad_type(int slot, int code)
{
  __MACIBM_alert(0, "Bad instrument type!", "", "",
                 "Panel slot " + std::to_string(slot) + " holds the type code " + std::to_string(code) +
                     ", which is no instrument (0 to 612).",
                 ALERT_FATAL, "p_update", __LINE__);
}

}  // namespace

int get_next_eng(int* current)
{
  for (int t = 0; t < 8; ++t) {
    *current = wrap_engine(*current + 1);
    if (gauge_accepts(ins_type, veh[0].engn_type[*current])) return *current;
  }
  return 0;
}

void PANEL_each_counted_slot(void (*f)(int slot, int value))
{
  pass_counters counters;
  const veh_struct& v = veh[0];
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int code = v.ins_type[i];
    if (code < 0 || code >= INS_TYPES) continue;
    const PANEL_route& r = PANEL_route_of(code);
    // As dispatch hands them: a route drawing nothing takes no value.
    if (r.handler != H_NONE && r.kind == A_COUNTER) f(i, counters.take(r.ctr));
  }
}

void PANEL_draw_tailnum()
{
  // The field may be filled to its end without an end mark.
  const veh_struct& v = veh[0];
  TEXT_plot_string(-18.0f, -7.0f, std::string_view(v.tailnum, strnlen(v.tailnum, ACF_TAILNUM_DIM)), 0.0f, 1.0f);
}

void APPLICATION_update_panel()
{
  scn_step("panel");
  // The mouse acts and instruments step their state in the frame's first
  // render only; later renders draw the same panel again.
  PANEL_frame_step = WORLD_render_of_frame == 0;
  const origin_restore origin;
  pass_counters counters;
  gather_row row;
  set_lit_ins(0);
  const veh_struct& v = veh[0];
  if (v.old_cus_layers) {
    OLD_ins_loop();
    return;
  }
  for (int i = 0; i < ACF_INS_SLOTS; ++i) {
    const int code = v.ins_type[i];
    if (code == -1) continue;
    if (code < 0 || code >= INS_TYPES) {
      bad_type(i, code);
      continue;
    }
    ins_index = i;
    ins_type = code;
    ins_size = v.ins_size[i];
    mnw.win_x = PANEL_whole(origin.x() + v.ins_x[i]);
    mnw.win_y = PANEL_whole(origin.y() + v.ins_y[i] - mnw.look_up);
    const PANEL_route& r = PANEL_route_of(code);
    row.before(r, code);
    dispatch(r, counters);
  }
}
