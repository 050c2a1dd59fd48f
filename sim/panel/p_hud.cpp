// The head-up display: the combiner plate that unfolds when the display is
// switched on, and the symbol elements drawn over the outside view, the
// attitude and flight-path symbols placed by their angle off the view axis.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "2_plot_frame_seams.h"
#include "DO_MAPS.h"
#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_trace.h"
#include "hl_gl.h"
#include "p_glass.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_specs.h"
#include "p_tapes.h"
#include "p_utils_power.h"

// HUD_step moves the deploy ratio toward the switch, while HUD_reg_plot draws one instrument slot
// and reads that ratio without changing it. HUD_reg_plot first sets the globals ins_index,
// ins_type, ins_size and mnw.win_x/win_y; the drawing helpers take their artwork, scale and origin
// from these, so none of them works before it has run. The plate is then drawn directly, and the
// other codes go through element(), once the plate is unfolded and powered or in the HUD-only
// view. Positions are in design units about the slot's origin, and plot_ins_overlay scales them by
// ins_size.
float HUD_deploy_rat = 0.0f;

namespace {

constexpr int VIEW_FORWARD = 1500, VIEW_HUD_ONLY = 1524;
constexpr int HUD_PLATE = 553, HUD_FIRST = 554, HUD_LAST = 572;
constexpr int R_GPS = 4, NAV_ILS = 4, FAIL_AH = 2;
constexpr int SCROLL_HUD_ALTITUDE = 12, SCROLL_HUD_AIRSPEED = 13;
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
// Horizon symbols, layer 2.
constexpr int H_BORESIGHT = 0, H_FPM = 1, H_FPM_BACK = 2, H_LOC = 3, H_GS = 4, H_ROLL = 5, H_SLIP = 6, H_STALL = 7,
              H_FLAG = 8;
constexpr float H_FRAMES = 9.0f;

float vis_w(int layer) { return ren.tex_dx_vis[PANEL_LAYER_BASE[layer] + ins_index]; }
float vis_h(int layer) { return ren.tex_dy_vis[PANEL_LAYER_BASE[layer] + ins_index]; }

bool cockpit_view(int v) { return (v >= 1500 && v <= 1513) || v == 1520; }

// Which of the aircraft's panel images the view shows.
int panel_image(int v)
{
  switch (v) {
  case 1500:
  // Image 8 needs both the lite option and the picture itself; otherwise these views fall back to
  // image 0. The result also picks the HUD_ctr_y entry in HUD_reg_plot.
  case 1520: return ren.cockpit_lite_on && ren.view_bmp_avail[8] ? 8 : 0;
  case 1506:
  case 1513: return 1;
  case 1508: return 2;
  case 1510: return 3;
  case 1511: return 4;
  case 1509: return 5;
  case 1507: return 6;
  case 1505:
  case 1512: return 7;
  default: return 0;
  }
}

// Design units from the centre of an angle a (degrees) off the view axis.
float off(float a)
{
  // The negated test also catches a FOV that is not a number.
  if (!(ren.FOV > 0.0f)) return 0.0f;
  // The clamp keeps the tangent finite (about 57 at 89 degrees). NaN is replaced first because
  // clamp would let it through.
  const float c = std::isnan(a) ? 0.0f : std::clamp(a, -89.0f, 89.0f);
  // With x_off 0, zoom 1 and FOV 90, 45 degrees gives 512 units; halving the FOV doubles that.
  return (mnw.x_off + 512.0f) * ren.zoom_act * 90.0f / ren.FOV * std::tan(c * DEG);
}

int source_slot() { return nav.HSIsel == 2 ? R_GPS : nav.HSIsel == 1 ? 1 : 0; }
bool lateral_shown() { return nav.HSIsel == 2 || nav.nav_type[source_slot()] != 0; }
// GPS has no vertical guidance here, and the other sources have it only when their slot is tuned
// to an ILS.
bool vertical_shown() { return nav.HSIsel != 2 && nav.nav_type[source_slot()] == NAV_ILS; }

void symbol(float x, float y, float ang, int frame) { plot_ins_overlay(x, y, ang, frame, H_FRAMES, 1, 1, 2); }

}  // namespace

void HUD_plate_colour(float rgba[4])
{
  // The unlit colour under the cockpit light; night vision makes it green of
  // the three channels' sum.
  OGL_colorRGBA(col_rgb[0][0], col_rgb[0][1], col_rgb[0][2], 1.0f, 0, rgba);
  if (rgba[3] > 0.99f) rgba[3] = 1.0f;
}

namespace {

void plate()
{
  const int tex = PANEL_LAYER_BASE[1] + ins_index;
  const float w = vis_w(1), h = vis_h(1), z = ins_size;
  const float x1 = mnw.win_x - 0.5f * w * z, x2 = mnw.win_x + 0.5f * w * z;
  // The top edge stays fixed and the bottom edge drops with the ratio. With h * z = 200 and a
  // ratio of 0.25, the plate runs from 100 to 50 above the origin. The whole picture is squeezed
  // into that height, not cropped.
  const float yt = mnw.win_y + 0.5f * h * z, yb = mnw.win_y + (0.5f - HUD_deploy_rat) * h * z;
  float rgba[4];
  HUD_plate_colour(rgba);
  const float r = rgba[0], g = rgba[1], b = rgba[2], a = rgba[3];
  // Recorded before the draw test, so a pass that only records still sees the plate.
  PANEL_rec_add({PANEL_draw_kind::quad_2d, tex, 1, 0, 1.0f, 0, x1, yb, x2 - x1, yt - yb, 0.0f, 0, a, 0, 0, 0});
  if (!PANEL_rec_draws()) return;
  const float s = ren.tex_dx_tot[tex] > 0.0f ? w / ren.tex_dx_tot[tex] : 0.0f;
  const float t = ren.tex_dy_tot[tex] > 0.0f ? h / ren.tex_dy_tot[tex] : 0.0f;
  OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_bind(tex, 0);
  glColor4f(r, g, b, a);
  glBegin(GL_QUADS);  // clockwise, as every panel quad
  OGL_texcoord(0.0f, 0.0f), glVertex2f(x1, yb);
  OGL_texcoord(0.0f, t), glVertex2f(x1, yt);
  OGL_texcoord(s, t), glVertex2f(x2, yt);
  OGL_texcoord(s, 0.0f), glVertex2f(x2, yb);
  glEnd();
}

// One mark of the heading scale: the tick and, every ten degrees, the
// two-digit label, upright in the rolled frame about the mark point.
void heading_mark(float mx, float my, float phi, int h)
{
  const float ox = mnw.win_x, oy = mnw.win_y;
  // NUM_plot_readout adds mnw.win_x/win_y to its position, so the origin is moved to the mark for
  // the label and put back at the end.
  mnw.win_x = mx, mnw.win_y = my;
  const bool draws = PANEL_rec_draws();
  if (draws) {
    glPushMatrix();
    glTranslatef(mx, my, 0.0f);
    glRotatef(phi, 0.0f, 0.0f, 1.0f);
    glTranslatef(-mx, -my, 0.0f);
  }
  const int tex = PANEL_LAYER_BASE[4] + ins_index;
  if (draws) {
    OGL_setstate(OGL_FOG_OFF, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
    OGL_bind(tex, 0);
    OGL_setcolorINDEX(42, 1.0f);
    glBegin(GL_QUADS);
  }
  NUM_plot_dig_INLOOP(PANEL_whole(mx - ins_size), PANEL_whole(my), static_cast<int>(NUM_tick), 0, tex, 2.0f);
  // The tick's batch must close here, since NUM_plot_readout opens its own glBegin.
  if (draws) glEnd();
  if (h % 10 == 0) {
    static constexpr int rows[2] = {1, 0};
    NUM_plot_readout(-3.0f, 0.0f, h / 10, 2, 0, rows, 2.0f, 0, 0);
  }
  if (draws) glPopMatrix();
  mnw.win_x = ox, mnw.win_y = oy;
}

void horizon()
{
  // This return comes before the scissor is opened, so the closing call at the end is not skipped
  // with the clip still on.
  if (flt[0].fail_stat[FAIL_AH] == FLT_FAIL_FAILED) {
    plot_ins_overlay(0.0f, 0.0f, 0.0f, H_FLAG, H_FRAMES, 1, 0, 2);
    return;
  }
  const float z = ins_size;
  const float phi = flt[0].phi_ind[1], s = std::sin(phi * DEG), c = std::cos(phi * DEG);
  const float L = mnw.look_down_deg_act;
  // A positive L lowers the symbols: wings level at zero pitch, L = 10 puts both the horizon bar
  // and the boresight at off(-10).
  const float the = flt[0].the_ind[1] + L * flt[0].cos_phi;
  const float psi = flt[0].psi_ind_mag[1] + L * flt[0].sin_phi;

  const float w3 = std::trunc(vis_w(3) * 0.5f) * z, h3 = std::trunc(vis_h(3) * 0.5f) * z;
  PANEL_scissor(1, mnw.win_x - w3, mnw.win_y - h3, 2.0f * w3, 2.0f * h3);

  for (int i = 0; i < 25; ++i) {
    // Frame i is the bar for 60 - 5i degrees: frame 0 is +60, frame 12 the horizon, frame 24 is
    // -60. The offset d is laid along the rolled vertical, (-s, c).
    const float d = off(60.0f - 5.0f * i - the);
    plot_ins_overlay(-d * s, d * c, 90.0f - phi, i, 25.0f, 1, 1, 1);
  }
  // Starting at 5 and ending at 360 labels north 36 instead of 0.
  for (int h = 5; h <= 360; h += 5) {
    const float r = fltwrap(h - psi, -180.0f, 180.0f);
    // Headings are spaced at half the true angular scale, and the marks sit 5 units above the
    // horizon line. The pair (u, v) is then rotated by phi and scaled by z here, because
    // heading_mark takes screen coordinates.
    const float u = 0.5f * off(r), v = off(-the) + 5.0f;
    heading_mark(mnw.win_x + (u * c - v * s) * z, mnw.win_y + (u * s + v * c) * z, phi, h);
  }
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 3);
  symbol(0.0f, off(-L), 90.0f, H_BORESIGHT);

  const float vx = flt[0].vx_acf_axis, vy = flt[0].vy_acf_axis, vz = flt[0].vz_acf_axis;
  // Forward flight is negative vz. The 1 steadies the symbol near rest: vx = 0.1 with vz = 0 reads
  // 5.7 degrees, not 90. In forward flight B is 0, so any sideways speed gives 90 degrees and
  // throws the backward symbol far to the side.
  const float F = std::max(0.0f, 1.0f - vz), B = std::max(0.0f, vz - 1.0f);
  symbol(off(std::atan2(vx, F) / DEG), off(std::atan2(vy, F) / DEG - L), 90.0f, H_FPM);
  symbol(-off(std::atan2(vx, B) / DEG), off(std::atan2(-vy, B) / DEG - L), 90.0f, H_FPM_BACK);

  if (lateral_shown()) symbol(10.0f * nav.hdef_dots[source_slot()], 0.0f, 0.0f, H_LOC);
  if (vertical_shown()) symbol(0.0f, -10.0f * nav.vdef_dots[source_slot()], 90.0f, H_GS);

  // The pivot is looked up by type code, not by slot, so every horizon element shares it.
  const float px = cus_dat_1[HUD_FIRST], py = cus_dat_2[HUD_FIRST];
  symbol(px, py, -phi, H_ROLL);
  const float o = off(flt[0].slip_ind_deg);
  symbol(px - o * c, py - o * s, -phi, H_SLIP);
  // Angle of attack fades out below 1 m/s, where it means little. With a stall angle of 16, alpha
  // 4 and L = 0, the symbol stands 12 degrees up and reaches the centre as alpha reaches 16.
  const float a = veh[0].stall_warn_aoa - flt[0].alpha * std::clamp(flt[0].AV_msc, 0.0f, 1.0f) - L;
  const float d = off(a);
  symbol(-d * s, d * c, 90.0f - phi, H_STALL);

  PANEL_scissor(0, 0.0f, 0.0f, 0.0f, 0.0f);
}

void tape(bool speed)
{
  plot_ins_overlay(0.0f, 0.0f, 0.0f, 0, 1.0f, 1, 0, 3);
  const float tot3 = ren.tex_dx_tot[PANEL_LAYER_BASE[3] + ins_index];
  const float z = ins_size, h28 = vis_h(1) / 28.0f * z;
  if (speed) {
    const float v = flt[0].v_ind_kts * (veh[0].asi_is_kts ? 1.0f : con.nm_to_sm);
    const int k = SCROLL_HUD_AIRSPEED;
    plot_clear_tape(-7.0f, 5.0f, 0.0f, tot3, v, 4, sma_tic_scroll[k], big_tic_scroll[k], num_mod_scroll[k],
                    scale_scroll[k], 1, 3);
    // The box is so wide that in practice it limits only the height, to a fourteenth of layer 1's
    // height about the origin.
    PANEL_scissor(1, mnw.win_x - 1024.0f * z, mnw.win_y - h28, 2048.0f * z, 2.0f * h28);
    plot_solid_0_10_vert(24.0f, 0.0f, v, 3, -1, -1, 1);
  } else {
    const int k = SCROLL_HUD_ALTITUDE;
    plot_clear_tape(-12.0f, -19.0f, 0.0f, tot3, flt[0].h_ind_ft, 6, sma_tic_scroll[k], big_tic_scroll[k],
                    num_mod_scroll[k], scale_scroll[k], 2, 5);
    PANEL_scissor(1, mnw.win_x - 1024.0f * z, mnw.win_y - h28, 2048.0f * z, 2.0f * h28);
    // Altitude goes in as tens of feet: 12,340 ft is passed as 1,234.
    plot_solid_0_10_vert(-40.0f, 0.0f, flt[0].h_ind_ft * 0.1f, 4, -1, -1, 1);
  }
  PANEL_scissor(0, 0.0f, 0.0f, 0.0f, 0.0f);
}

void label(int frame = 0, float frames = 1.0f) { plot_ins_overlay(0.0f, 0.0f, 0.0f, frame, frames, 1, 0, 1); }

// Fractions are cut off, not rounded, and only the last four digits show: 12,345 reads 2345. A
// negative value gets a dash to the left of the first place.
void four(float x, float y, double v)
{
  static constexpr int rows[4] = {3, 2, 1, 0};
  NUM_plot_readout(x, y, v, 4, 0, rows, 4.0f, 0, 0);
}

// The source annunciator's frame, -1 for a source it has none for.
int source_frame()
{
  switch (nav.HSIsel) {
  case 0: return nav.nav_type[0] == NAV_ILS ? 2 : 0;
  case 1: return nav.nav_type[1] == NAV_ILS ? 3 : 1;
  case 2: return 4;
  default: return -1;
  }
}

void element()
{
  switch (ins_type) {
  case 554: horizon(); return;
  case 555: tape(true); return;
  case 556: tape(false); return;
  case 557:
  case 558: update_glass_HSI(); return;
  case 559:
    if (!lateral_shown()) return;
    label();
    // A deflection of 2.5 dots moves the needle 0.52 of the artwork's width from the centre; at a
    // width of 100, one dot is 20.8 units.
    plot_ins_overlay(nav.hdef_dots[source_slot()] * vis_w(1) * 0.52f / 2.5f, 0.0f, 0.0f, 0, 1.0f, 1, 1, 2);
    return;
  case 560:
    if (!vertical_shown()) return;
    label();
    plot_ins_overlay(0.0f, -nav.vdef_dots[source_slot()] * vis_h(1) * 0.52f / 2.5f, 0.0f, 0, 1.0f, 1, 1, 2);
    return;
  case 561: update_glass_ASI_trend(); return;
  case 562:
    label();
    four(-10.0f, -4.0f, con.msctokts * std::sqrt(flt[0].vx * flt[0].vx + flt[0].vz * flt[0].vz));
    return;
  case 563: {
    static constexpr int rows[5] = {4, 3, 2, 1, 0};
    label();
    // Five digits with three after the point: Mach 0.75 is counted as 750, giving two leading-zero
    // cells, the point, then 750.
    NUM_plot_readout(-20.0f, 1.0f, flt[0].Mach, 5, 3, rows, 5.0f, 0, 0);
    return;
  }
  case 564: {
    const bool metric = con.metric_press != 0;
    label(metric ? 1 : 0, 2.0f);
    // The readout has no point, so 29.92 inches shows as 2992.
    four(-16.0f, -1.0f, nav.baro_setting_HG * (metric ? con.hg_tomil : 100.0f));
    return;
  }
  case 565: {
    label();
    const float ft = flt[0].y_agl_mtr * con.mtrstoft;
    // From 2,500 ft up the digits go blank but the label stays.
    if (ft < 2500.0f) four(-16.0f, 0.0f, ft);
    return;
  }
  case 566:
    label();
    four(-14.0f, -1.0f, flt[0].vvi_ind_fpm);
    return;
  case 567: {
    static constexpr int rows[2] = {1, 0};
    label();
    NUM_plot_readout(-5.0f, -8.0f, atm.wind_spd_msc * con.msctokts, 2, 0, rows, 2.0f, 0, 0);
    const float a = std::clamp(flt[0].AV_msc, 0.0f, 1.0f);
    // The arrow shows wind relative to the nose; below 1 m/s the angle shrinks toward zero with
    // airspeed.
    plot_ins_overlay(0.0f, 8.0f, (atm.wind_dir_true - flt[0].psi) * a, 0, 1.0f, 1, 1, 2);
    return;
  }
  case 568:
    label();
    four(-12.0f, -4.0f, nav.radalt_bug_ft);
    return;
  case 569:
    if (nav.OM_lit) label();
    return;
  case 570:
    if (nav.MM_lit) label();
    return;
  case 571:
    if (nav.IM_lit) label();
    return;
  case 572:
    if (const int f = source_frame(); f >= 0) label(f, 5.0f);
    return;
  default: return;
  }
}

}  // namespace

void HUD_reg_plot(int n)
{
  scn_step("hud_element");
  if (n < 0 || n >= ACF_INS_SLOTS) return;
  const int view = ren.view_type_act;
  const int k = panel_image(view);
  ins_index = n, ins_type = veh[0].ins_type[n], ins_size = veh[0].ins_size[n];
  float cx = 512.0f, cy = mnw.xy_scale > 0.0f ? mnw.y_res_now * 0.5f / mnw.xy_scale : mnw.y_res_now * 0.5f;
  // In a cockpit view the HUD centre cancels out and the slot keeps its panel position, less
  // look_up. Elsewhere its offset from the HUD centre is kept about the screen centre: ins_x 530
  // with a centre of 500 lands at 542.
  if (cockpit_view(view)) cx = veh[0].HUD_ctr_x, cy = veh[0].HUD_ctr_y[k] - mnw.look_up;
  mnw.win_x = veh[0].ins_x[n] + cx - veh[0].HUD_ctr_x;
  mnw.win_y = veh[0].ins_y[n] + cy - veh[0].HUD_ctr_y[k];

  if (ins_type == HUD_PLATE) {
    // The plate is drawn without asking for power, so it can be seen folding while the symbols are
    // off.
    if (view == VIEW_FORWARD) plate();
    return;
  }
  if (ins_type < HUD_FIRST || ins_type > HUD_LAST) {
    static const std::string none;
    const std::string& path = ins_type >= 0 && ins_type < INS_TYPES ? ins_path[ins_type] : none;
    __MACIBM_alert(0, "Bad HUD element type!", path, "", "", ALERT_FATAL, "p_HUD", 224);
    return;
  }
  const bool on = (view == VIEW_FORWARD && HUD_deploy_rat > 0.999f && stg.avionics && tot_volt_avail() > 0.1f &&
                   stg.HUD_on) ||
                  view == VIEW_HUD_ONLY;
  if (on) element();
}

bool HUD_is_slot_code(int code) { return code >= HUD_PLATE && code <= HUD_LAST; }

void HUD_step()
{
  // The plate eases toward the switch once a frame, drawn or not.
  const float p = std::clamp(mnw.prd_FM, 0.0f, 1.0f);
  // With p = 0.1 the ratio goes 0, 0.1, 0.19 and passes 0.999 after 66 steps. It closes in on 1 by
  // ever smaller steps, which is why HUD_reg_plot tests against 0.999.
  HUD_deploy_rat = (1.0f - p) * HUD_deploy_rat + p * (stg.HUD_on ? 1.0f : 0.0f);
}
