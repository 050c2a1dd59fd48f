// The legacy attitude indicators: the classic gyro horizons with their
// adjust knob and power flag, the glass horizons with their slip ball, and
// the flight director drawn over them.
//
// The power flag and the director's commands are one shared set whatever the
// number of horizons on the panel; they ease once per frame, on the first
// drawing of the frame and by the first horizon that draws them, so two
// horizons or two drawings a frame move them as one horizon drawn once.
#include <algorithm>
#include <array>
#include <cmath>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "DO_MAPS.h"
#include "hl_gl.h"
#include "ol_handlers.h"
#include "ol_horizon.h"
#include "ol_kit.h"
#include "p_hotspots.h"
#include "p_record.h"
#include "p_utils_power.h"

namespace {

constexpr float TEXEL = 1.0f / 512.0f;
constexpr int FAIL_EFIS_1 = 7, FAIL_INVERTER_1 = 50;

bool failed(int slot) { return flt[0].fail_stat[slot] == FLT_FAIL_FAILED; }

// The shared eased values.
float flag_angle = 0.0f;
float phi_fd = 0.0f, the_fd = 0.0f;

// One slot index per eased value: a slot at or before the last one that
// stepped it begins a new pass.
struct pass_gate {
  int last = 1 << 30;
  bool first()
  {
    const bool f = ins_index <= last;
    last = ins_index;
    return f && PANEL_frame_step;
  }
};
pass_gate flag_gate, fd_gate;

// Records one textured quad of the horizon: lower left (x, y) relative to
// the origin, size, turn, texels (the blend sheet's in its own 128).
void rec_quad(int which, int tex, int colour, float x, float y, float w, float h, float angle, float s1, float t1,
              float s2, float t2)
{
  OLD_rec_add({OLD_draw_kind::frame, tex, colour, which, mnw.win_x + x, mnw.win_y + y, w, h, angle, colour, 1.0f, s1,
               t1, s2, t2});
}

// The horizon's pieces go into the kit's run, turned and placed on the CPU:
// a matrix change, a scissor or a draw of their own would end the driver's
// batch.
// The point (x, y) turned counterclockwise by angle degrees about the
// window point (ox, oy).
struct turn {
  float ox, oy, c, s;
  turn(float x0, float y0, float angle)
      : ox(x0), oy(y0), c(std::cos(angle * con.degtorad)), s(std::sin(angle * con.degtorad))
  {
  }
  float x(float px, float py) const { return ox + px * c - py * s; }
  float y(float px, float py) const { return oy + px * s + py * c; }
};

// A textured quad (x1, y1)-(x2, y2) turned by t, texture coordinates as
// fractions, corners in the order a quad of the run takes them.
void run_quad(int tex, int colour, const turn& t, float x1, float y1, float x2, float y2, float s1, float t1, float s2,
              float t2)
{
  OLD_run_quad(tex, colour, 1.0f,
               {{s1, t1, t.x(x1, y1), t.y(x1, y1)},
                {s1, t2, t.x(x1, y2), t.y(x1, y2)},
                {s2, t2, t.x(x2, y2), t.y(x2, y2)},
                {s2, t1, t.x(x2, y1), t.y(x2, y1)}});
}

// A cell of the linear sheet given by its columns and rows, centred across
// and placed by its centre row, lifted by dy pixels; drawn in the current
// matrix (relative to the origin).
// dy lifts the cell, which then turns by angle about the lifted origin.
void fd_cell(int which, int colour, float left, float right, float top, float centre, float bottom, float dy,
             float angle)
{
  const float s = ins_size;
  const float x1 = -(right - left) * 0.5f * s, x2 = -x1, y1 = -(centre - bottom) * s, y2 = (top - centre) * s;
  rec_quad(which, lin_tex(), colour, x1, y1 + dy, x2 - x1, y2 - y1, angle, left, bottom, right, top);
  run_quad(lin_tex(), colour, turn(mnw.win_x, mnw.win_y + dy, angle), x1, y1, x2, y2, left * TEXEL, bottom * TEXEL,
           right * TEXEL, top * TEXEL);
}

bool glass_type(int t) { return (t >= 91 && t <= 93) || t == 166 || t == 484 || t == 188; }

void draw_glass(int gyro)
{
  const float s = ins_size;
  const float P = 64.0f * s, C = 64.0f * s;
  const float pitch = flt[0].the_ind[gyro], bank = flt[0].phi_ind[gyro];
  const float p = pitch * 1.6f;  // texels
  const float bs = 0.875f * 512, bt = 0.75f * 512, rs = 0.375f * 512, rt = 0.875f * 512;
  const float cs = 0.79296875f * 512, ct = 0.876953125f * 512;

  OLD_rec_add({OLD_draw_kind::scissor, -1, 0, 0, mnw.win_x - C, mnw.win_y - C, 2 * C, 2 * C, 0, 0, 1, 0, 0, 0, 0});
  rec_quad(OLD_HZ_BALL, lin_tex(), 43, -P, -P, 2 * P, 2 * P, bank, bs - 64, bt - 64 + p, bs + 64, bt + 64 + p);
  rec_quad(OLD_HZ_BANK, lin_tex(), 43, -P, -P, 2 * P, 2 * P, bank, rs - 64, rt - 64, rs + 64, rt + 64);
  const turn banked(mnw.win_x, mnw.win_y, bank), level(mnw.win_x, mnw.win_y, 0.0f);
  OLD_run_cut(-C, -C, 2 * C, 2 * C);
  run_quad(lin_tex(), 43, banked, -P, -P, P, P, (bs - 64) * TEXEL, (bt - 64 + p) * TEXEL, (bs + 64) * TEXEL,
           (bt + 64 + p) * TEXEL);
  run_quad(lin_tex(), 43, banked, -P, -P, P, P, (rs - 64) * TEXEL, (rt - 64) * TEXEL, (rs + 64) * TEXEL,
           (rt + 64) * TEXEL);
  if (ins_type == 484) {
    // The deviation cross reads the slot numbered by the selector itself.
    const int r = std::clamp(nav.HSIsel, 0, NAV_RADIOS - 1);
    const float x = nav.hdef_dots[r] * 10.2f, y = -nav.vdef_dots[r] * 10.2f;
    OLD_rec_add({OLD_draw_kind::line, -1, 60, 0, mnw.win_x + x, mnw.win_y - 35, 0, 70, 0, 60, 1, 0, 0, 0, 0});
    OLD_rec_add({OLD_draw_kind::line, -1, 60, 0, mnw.win_x - 35, mnw.win_y + y, 70, 0, 0, 60, 1, 0, 0, 0, 0});
    if (PANEL_rec_draws()) {
      // Lines of their own, inside the cut's scissor: what the run holds first.
      OLD_run_flush();
      OGL_scissors(-C, -C, 2 * C, 2 * C);
      OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_NONE, OGL_DEPTH_OFF, OGL_WRITE_OFF);
      OGL_line(60, 1.0f, x, -35.0f, x, 35.0f);
      OGL_line(60, 1.0f, -35.0f, y, 35.0f, y);
      OGL_scissors_end();
    }
  } else {
    OLD_update_flite_dir(1, gyro, 1.6f, 0.0f);
  }
  rec_quad(OLD_HZ_COVER, near_tex(), 43, -C, -C, 2 * C, 2 * C, 0.0f, cs - 64, ct - 64, cs + 64, ct + 64);
  run_quad(near_tex(), 43, level, -C, -C, C, C, (cs - 64) * TEXEL, (ct - 64) * TEXEL, (cs + 64) * TEXEL,
           (ct + 64) * TEXEL);
  OLD_run_cut_end();
  if (ins_type >= 91 && ins_type <= 93) OLD_plot_INS_handle(-flt[0].slip_ind_deg * s, -75.0f * s, 0);
}

void step_flag(int gyro)
{
  bool show = flt[0].gyro_force[gyro] < 0.25f;
  if (gyro == 1) {
    const bool volts = tot_volt_avail() > 0.1f;
    const bool inverter = (stg.inverter[0] && !failed(FAIL_INVERTER_1)) || (stg.inverter[1] && !failed(FAIL_INVERTER_1 + 1));
    if (!volts || !inverter) show = true;
  }
  const float target = show ? 20.0f : -45.0f;
  flag_angle = (1.0f - mnw.prd_FM) * flag_angle + mnw.prd_FM * target;
}

void draw_classic(int gyro)
{
  const float s = ins_size;
  const float A = 32 * s, B = 64 * s, R = 64 * s, W = 64 * s, L = 54 * s, H = 64 * s, X = 84 * s, Y = 81 * s;
  const float pitch = flt[0].the_ind[gyro], bank = flt[0].phi_ind[gyro];
  const float p = pitch * 0.9f;  // texels
  const float sc = 0.625f * 512, tc = 0.75f * 512, rs = 0.125f * 512, rt = 0.875f * 512;
  const float cs = 0.49609375f * 512, ct = 0.83984375f * 512;

  rec_quad(OLD_HZ_BALL, lin_tex(), 0, -B, -B, 2 * B, 2 * B, bank, sc - 64, tc - 64 + p, sc + 64, tc + 64 + p);
  rec_quad(OLD_HZ_BANK, lin_tex(), 0, -R, -R, 2 * R, 2 * R, bank, rs - 64, rt - 64, rs + 64, rt + 64);
  rec_quad(OLD_HZ_SHADOW, OLD_TEX_BLEND, 15, -W, -L, 2 * W, L + H, 0.0f, 0, 64 - 54, 128, 128);
  if (PANEL_rec_draws()) {
    const turn banked(mnw.win_x, mnw.win_y, bank), level(mnw.win_x, mnw.win_y, 0.0f);
    // The ball's octagon as quads fanned from its first corner.
    const float a = 32 * TEXEL, b = 64 * TEXEL, S = sc * TEXEL, T = tc * TEXEL + p * TEXEL;
    const float pts[8][4] = {{A, B, S + a, T + b},   {B, A, S + b, T + a},   {B, -A, S + b, T - a},
                             {A, -B, S + a, T - b},  {-A, -B, S - a, T - b}, {-B, -A, S - b, T - a},
                             {-B, A, S - b, T + a},  {-A, B, S - a, T + b}};
    const auto corner = [&](int i) -> std::array<float, 4> {
      const auto& q = pts[i];
      return {q[2], q[3], banked.x(q[0], q[1]), banked.y(q[0], q[1])};
    };
    for (int i = 1; i + 2 < 8; i += 2) {
      const auto c0 = corner(0), c1 = corner(i), c2 = corner(i + 1), c3 = corner(i + 2);
      OLD_run_quad(lin_tex(), 0, 1.0f,
                   {{c0[0], c0[1], c0[2], c0[3]},
                    {c1[0], c1[1], c1[2], c1[3]},
                    {c2[0], c2[1], c2[2], c2[3]},
                    {c3[0], c3[1], c3[2], c3[3]}});
    }
    run_quad(lin_tex(), 0, banked, -R, -R, R, R, (rs - 64) * TEXEL, (rt - 64) * TEXEL, (rs + 64) * TEXEL,
             (rt + 64) * TEXEL);
    run_quad(OLD_TEX_BLEND, 15, level, -W, -L, W, H, 0.0f, 0.5f - 54.0f / 128.0f, 1.0f, 0.5f + 64.0f / 128.0f);
  }
  if (ins_type == 460) {
    if (flag_gate.first()) step_flag(gyro);
    OLD_rec_add({OLD_draw_kind::scissor, -1, 0, 0, mnw.win_x + 5 - X, mnw.win_y + 5 - Y, 2 * X - 10, 2 * Y - 10, 0,
                 0, 1, 0, 0, 0, 0});
    OLD_run_cut(5 - X, 5 - Y, 2 * X - 10, 2 * Y - 10);
    OLD_plot_INS_needle(-60.0f, -40.0f, flag_angle, 60);
    OLD_run_cut_end();
  }
  OLD_update_flite_dir(0, gyro, 0.9f, nav.ah_adjust);
  rec_quad(OLD_HZ_COVER, near_tex(), 0, -X, -Y, 2 * X, 2 * Y, 0.0f, cs - 84, ct - 81, cs + 84, ct + 81);
  run_quad(near_tex(), 0, turn(mnw.win_x, mnw.win_y, 0.0f), -X, -Y, X, Y, (cs - 84) * TEXEL, (ct - 81) * TEXEL,
           (cs + 84) * TEXEL, (ct + 81) * TEXEL);
}

}  // namespace

void OLD_update_arthoriz()
{
  const bool glass = glass_type(ins_type);
  const int gyro = ins_type == 90 ? 0 : 1;
  if (glass && (failed(FAIL_EFIS_1) || !stg.avionics || !(tot_volt_avail() > 0.1f))) return;
  if (!glass) mnw.win_x -= 2.0f, mnw.win_y += 2.0f;
  OLD_run_open();  // the horizon's pieces in the run of the slots around it
  if (glass) draw_glass(gyro);
  else draw_classic(gyro);
  OLD_run_close();
  if (!glass) {
    const float step = OLD_but_scroll(0, 50.0f, -50.0f, 10.0f, 1.0f, 10.0f, 1);
    if (step != 0.0f) nav.ah_adjust = std::clamp(nav.ah_adjust + step, -5.0f, 5.0f);
  }
}

void OLD_ah_adjust_in_range() { nav.ah_adjust = std::clamp(nav.ah_adjust, -5.0f, 5.0f); }

void OLD_update_flite_dir(int glass, int vac_ele, float pitch_k, float ah_adjust)
{
  const veh_struct& v = veh[0];
  if (fd_gate.first()) {
    float roll = 0.0f, ptch = 0.0f;
    if ((nav.mode_fdir > 0 && (nav.mode_hdng != 9 || nav.mode_hnav == 19)) || net.getting_FD)
      roll = std::clamp(nav.fd_roll - flt[0].phi_ind[vac_ele], -45.0f, 45.0f);
    if ((nav.mode_fdir > 0 && (nav.mode_alt_ != 9 || nav.mode_vnav == 21)) || net.getting_FD)
      ptch = std::clamp(nav.fd_ptch - flt[0].the_ind[vac_ele], -20.0f, 20.0f);
    if (nav.mode_fdir == 0 && v.has_SC_fd) ptch += 44.0f * ins_size;
    const float k = 2.0f * mnw.prd_FM;
    phi_fd = (1.0f - k) * phi_fd + k * roll;
    the_fd = (1.0f - k) * the_fd + k * ptch;
  }
  // Symbol and bar rows: left, right, top, centre, bottom.
  struct rows {
    float l, r, t, c, b;
  };
  const bool sc = v.has_SC_fd != 0;
  const rows sym = glass ? (sc ? rows{80, 156, 180, 179, 169} : rows{0, 77, 185, 180, 169})
                         : (sc ? rows{80, 156, 211, 210, 200} : rows{0, 77, 224, 222, 193});
  const rows bar = glass ? rows{80, 156, 191, 190, 181} : rows{80, 156, 223, 222, 212};
  const int colour = glass ? 43 : 0;

  if (sc) fd_cell(OLD_HZ_FD_BAR, colour, bar.l, bar.r, bar.t, bar.c, bar.b, the_fd * pitch_k, -phi_fd);
  if (v.has_DC_fd) {
    OLD_plot_INS_needle(phi_fd, -34.0f, 0.0f, 48);
    OLD_plot_INS_needle(-34.0f, the_fd, 90.0f, 48);
  }
  fd_cell(OLD_HZ_SYMBOL, colour, sym.l, sym.r, sym.t, sym.c, sym.b, ah_adjust, 0.0f);
}

void OLD_horizon_reset()
{
  flag_angle = phi_fd = the_fd = 0.0f;
  flag_gate = pass_gate{};
  fd_gate = pass_gate{};
}
float OLD_horizon_flag_angle() { return flag_angle; }
float OLD_horizon_fd_phi() { return phi_fd; }
float OLD_horizon_fd_the() { return the_fd; }
