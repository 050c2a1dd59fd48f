// The 2-D layer over the scene: sunglasses, the yoke marks, warning and
// status lines, the plug-ins' last phases, the night-vision noise and the
// tint of red-out, black-out, hypoxia and glare.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "2_plot_frame.h"
#include "2_plot_frame_seams.h"
#include "2_view_frame.h"
#include "DO_MAPS.h"
#include "HL_BTN_controls.h"
#include "HL_DATAOUT.h"
#include "Hl_MNW_services.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SIM_MAIN_records.h"
#include "hl_gl.h"
#include "plat_rand.h"

namespace {

constexpr int COL_BLACK = 0, COL_SUNGLASSES = 15, COL_TEXT = 69, COL_WHITE = 43, COL_NOISE = 44;
constexpr int TEX_NOISE = 223;

// Effect strengths, eased between frames.
float g_redout = 0.0f, g_blackout = 0.0f, o2_blackout = 0.0f;

float clamp01(float v) { return v < 0.0f ? 0.0f : v > 1.0f ? 1.0f : v; }
float ease(float v, float target, float rate)
{
  const float step = rate * mnw.prd_FM;
  return v + std::clamp(target - v, -step, step);
}
float uniform01() { return static_cast<float>(crt_rand()) / 32767.0f; }

bool cockpit_class(int v) { return (v >= 1500 && v <= 1513) || v == 1520; }

void yoke_marks()
{
  const int v = ren.view_type_act;
  const float scale = mnw.xy_scale > 0.0f ? mnw.xy_scale : 1.0f;
  const float cx = cockpit_class(v) ? veh[0].HUD_ctr_x : 512.0f;
  const float cy = cockpit_class(v) ? veh[0].HUD_ctr_y[WORLD_view_panel_index(v)] - mnw.look_up
                                    : mnw.y_res_now * 0.5f / scale;
  const bool master = net.use_ip[14] || net.use_ip[15] || net.use_ip[16] || net.use_ip[17];
  if (!mnw.replay_mode && mnw.mouse_is_joy) {
    OGL_framerect(COL_BLACK, 0.5f, cx - 100.0f, cy - 100.0f, 200.0f, 200.0f);
    OGL_line(COL_BLACK, 0.5f, cx - 5.0f, cy, cx + 5.0f, cy);
    OGL_line(COL_BLACK, 0.5f, cx, cy - 5.0f, cx, cy + 5.0f);
  } else if (!mnw.mouse_is_joy && !mnw.has_joy && !mnw.eq_pfc_yoke && !master && !net.getting_rawjoy &&
             !net.getting_astab && !net.getting_flightcons && !mnw.replay_mode) {
    const float x = cx + 100.0f * mnw.YK_roll, y = cy - 100.0f * mnw.YK_ptch;
    OGL_line(COL_BLACK, 0.5f, x - 5.0f, y, x + 5.0f, y);
    OGL_line(COL_BLACK, 0.5f, x, y - 5.0f, x, y + 5.0f);
  }
}

// The landing gear has failed when the tyre of a leg the aircraft has has
// blown: failure slot part - 30 for the legs 67 to 71 (slots 37 to 41). The
// sixth leg's part - 30 would be the anti-ice; its tyre fails through slot
// 86, as the flight model blows it.
constexpr int GEAR_FIRST = 67, GEAR_LAST = 72, TIRE6_SLOT = 86;

bool failed_part()
{
  for (int part = GEAR_FIRST; part <= GEAR_LAST; ++part) {
    const int slot = part == GEAR_LAST ? TIRE6_SLOT : part - 30;
    if (veh[0].part_eq[part] && flt[0].fail_stat[slot] == FLT_FAIL_FAILED) return true;
  }
  return false;
}

void centred(float x, float y, int text)
{
  const std::string& s = stl.text[text];
  gray_string(COL_TEXT, x - str_dx(s) * 0.5f, y, s);
}

void message_lines()
{
  const float H = mnw.y2_pix;
  if (stg.warn_text) {
    bool carb_ice = false;
    for (float ice : flt[0].ENGN_carb_ice) carb_ice = carb_ice || ice > 0.01f;
    const struct {
      bool on;
      int text;
      float dy;
    } warnings[] = {{mnw.track_net != 0, 377, 30},  {mnw.disk_out != 0, 378, 40}, {failed_part(), 379, 50},
                    {carb_ice, 384, 60},            {flt[0].over_g != 0, 380, 70}, {flt[0].over_vne != 0, 381, 80},
                    {flt[0].over_vfe != 0, 382, 90}, {flt[0].over_vle != 0, 383, 100}};
    for (const auto& w : warnings)
      if (w.on) centred(898.0f, H - w.dy, w.text);
  }
  const struct {
    bool on;
    int text;
    float dy;
  } status[] = {{stg.cat_waiting != 0, 565, 50}, {stg.tow_waiting != 0, 566, 60}, {stg.tow_inprog != 0, 567, 70},
                {stg.win_waiting != 0, 568, 80}, {stg.win_inprog != 0, 569, 90},  {stg.car_inprog != 0, 570, 100},
                {mnw.paused != 0, 571, 110}};
  for (const auto& s : status)
    if (s.on) centred(512.0f, H - s.dy, s.text);
}

constexpr float GRAY_X1 = 2.0f, GRAY_X2 = 1022.0f;  // the grey band of the lower texts

// The head-up display's frame first, then its elements.
void head_up_display()
{
  set_lit_ins(2);
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    if (veh[0].ins_type[i] == 553) HUD_reg_plot(i);
  for (int i = 0; i < ACF_INS_SLOTS; ++i)
    if (veh[0].ins_type[i] >= 554 && veh[0].ins_type[i] <= 572) HUD_reg_plot(i);
  mnw.win_x = mnw.win_y = 0.0f;
  ins_size = 1.0f;
}

// The checklist box: its place is fixed the first time it shows.
void checklist()
{
  static bool placed = false;
  static float x = 200.0f, y = 0.0f, dx = 0.0f;
  constexpr float dy = 60.0f;
  if (!placed) {
    y = mnw.y_off + 560.0f;
    dx = 1024.0f - 2.0f * x;
    placed = true;
  }
  OGL_grayrect(x, y, x + dx, y + dy + 4.0f, 0.5f);
  OGL_string(40, x + 9.0f, y + dy - 9.0f, "< >", dx - 20.0f, 100);
  const int now = std::clamp(msc.checklist_now, 0, CHECKLIST_LINES - 1);
  OGL_string(40, x + 10.0f, y + dy - 25.0f, stl.buff_checklist[now], dx - 20.0f, 100);
  OGL_framerect(40, 1.0f, x + 8.0f, y + dy - 12.0f, 9.0f, 10.0f);
  OGL_framerect(40, 1.0f, x + 19.0f, y + dy - 12.0f, 9.0f, 10.0f);
  if (!mnw.mouse_clicked || mnw.my < y + dy - 12.0f || mnw.my > y + dy - 2.0f) return;
  int step = 0;
  if (mnw.mx >= x + 8.0f && mnw.mx <= x + 18.0f) step = -1;
  if (mnw.mx >= x + 19.0f && mnw.mx <= x + 29.0f) step = 1;
  if (!step) return;
  const int top = std::min(msc.checklist_max, CHECKLIST_LINES - 1);
  msc.checklist_now = std::clamp(msc.checklist_now + step, 0, top < 0 ? 0 : top);
  SPEECH_speakstring(stl.buff_checklist[msc.checklist_now], 0);
}

// The radio menu, or the last spoken text, in the lower band. True when it
// took the message area.
bool lower_band()
{
  const bool in_band = mnw.mx >= GRAY_X1 && mnw.mx <= GRAY_X2 && mnw.my >= mnw.y_off + 444.0f &&
                       mnw.my <= mnw.y_off + 747.0f;
  if (mnw.mouse_clicked && in_band && atc.menu_up) plot_atc_options(1);
  if (atc.menu_up) {
    OGL_grayrect(GRAY_X1, mnw.y_off + 444.0f, GRAY_X2, mnw.y_off + 747.0f, 0.5f);
    plot_atc_options(0);
    return true;
  }
  if (stg.text_out && stl.verbal_timeout > mnw.real_time) {
    OGL_grayrect(GRAY_X1, mnw.y_off + 660.0f, GRAY_X2, mnw.y_off + 747.0f, 0.5f);
    OGL_string(40, 25.0f, mnw.y_off + 725.0f, stl.verbal_string, 974.0f, 100);
    return true;
  }
  return false;
}

// The text window over the upper part of the screen: lines 10 apart from the
// first baseline down to the box's bottom.
constexpr float TEXT_DISP_X1 = 10.0f, TEXT_DISP_X2 = 1014.0f, TEXT_DISP_Y1 = 430.0f, TEXT_DISP_Y2 = 750.0f;
constexpr float TEXT_DISP_X = 15.0f, TEXT_DISP_Y = 735.0f, TEXT_DISP_WRAP = 994.0f;
constexpr int TEXT_DISP_COLOUR = 40;
constexpr int TEXT_DISP_LINES = 30;
const std::string TEXT_DISP_CUT = "(The rest of the file was cut: the text window holds only what is shown above.)";
constexpr float TEXT_DISP_PITCH = 6.0f;  // the mono-spaced charset's advance

// The wrap breaks lines only between words, so a word wider than the window
// is broken into pieces of a line each; other text stays as it is.
std::string break_long_words(const std::string& text)
{
  const size_t per_line = static_cast<size_t>(TEXT_DISP_WRAP / TEXT_DISP_PITCH);
  std::string out;
  out.reserve(text.size() + text.size() / per_line);
  size_t run = 0;
  for (char c : text) {
    const bool word_end = c == ' ' || c == '-' || c == '/' || c == ':' || c == '\n';
    if (!word_end && run == per_line) {
      out += '\n';
      run = 0;
    }
    out += c;
    run = word_end ? 0 : run + 1;
  }
  return out;
}

// The loaded text over the upper part of the screen.
void text_display()
{
  OGL_grayrect(TEXT_DISP_X1, mnw.y_off + TEXT_DISP_Y1, TEXT_DISP_X2, mnw.y_off + TEXT_DISP_Y2, 0.5f);
  OGL_string(TEXT_DISP_COLOUR, TEXT_DISP_X, mnw.y_off + TEXT_DISP_Y, stl.buff_text_disp, TEXT_DISP_WRAP,
             CHARSET_MONOSPACED);
}

// The data sets chosen for the cockpit, each on its own line.
void cockpit_data()
{
  int n = 0;
  for (int j = 0; j < DATA_SETS; ++j) {
    if (!mnw.Breal[j]) continue;
    in_out_dat(7, j, n);
    in_out_dat(6, j, n);
    ++n;
  }
  float y = mnw.y_off + 735.0f;
  for (int r = 0; r < 3; ++r)
    if (mnw.Psumm[r]) part_rep(r, &y);
}

void night_vision_noise()
{
  const float s0 = uniform01(), t0 = uniform01();
  const float s1 = s0 + 2.0f + 2.0f * uniform01(), t1 = t0 + 2.0f + 2.0f * uniform01();
  OGL_2dquad(TEX_NOISE, COL_NOISE, 0.1f, mnw.x1_pix, mnw.y1_pix, s0, t0, mnw.x1_pix, mnw.y2_pix, s0, t1, mnw.x2_pix,
             mnw.y2_pix, s1, t1, mnw.x2_pix, mnw.y1_pix, s1, t0, 1, OGL_AL_BLEND);
}

// Red-out tints red, glare white, black-out and hypoxia black.
void effect_tint()
{
  const float sunglare = 0.75f * ren.glare_rat;
  const float u = clamp01(g_redout + g_blackout + o2_blackout + sunglare);
  if (u <= 0.01f) return;
  float r = clamp01((g_redout + sunglare) / u) * r_manual_lighting;
  float g = clamp01(sunglare / u) * g_manual_lighting;
  float b = clamp01(sunglare / u) * b_manual_lighting;
  OGL_setstate(OGL_FOG_OFF, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_OFF, OGL_WRITE_OFF);
  OGL_setcolorINDEX(COL_WHITE, 1.0f);
  if (ren.night_vision_on) {
    g = clamp01(r + g + b);
    r = b = 0.0f;
  }
  glColor4f(r, g, b, u * ren.current_alpha);
  glBegin(GL_QUADS);
  glVertex2f(mnw.x1_pix, mnw.y1_pix);
  glVertex2f(mnw.x1_pix, mnw.y2_pix);
  glVertex2f(mnw.x2_pix, mnw.y2_pix);
  glVertex2f(mnw.x2_pix, mnw.y1_pix);
  glEnd();
}

}  // namespace

void WORLD_fit_text_display(std::string* text, int is_cut)
{
  auto fits = [](const std::string& t, int lines, int glyphs) {
    return OGL_string_fit(t, TEXT_DISP_WRAP, CHARSET_MONOSPACED, lines, glyphs) == t.size();
  };
  *text = break_long_words(*text);
  if (!is_cut && fits(*text, TEXT_DISP_LINES, TEXT_GLYPHS_MAX)) return;
  // The note goes on a line of its own after the last whole line kept; a
  // line that a wrap ended takes one more, so fewer lines are tried until
  // text and note fit together.
  const int note_glyphs = static_cast<int>(TEXT_DISP_CUT.size()) + 1;
  for (int lines = TEXT_DISP_LINES - 1; lines >= 1; --lines) {
    std::string cut =
        text->substr(0, OGL_string_fit(*text, TEXT_DISP_WRAP, CHARSET_MONOSPACED, lines, TEXT_GLYPHS_MAX - note_glyphs));
    if (!cut.empty() && cut.back() != '\n') cut += '\n';
    cut += TEXT_DISP_CUT;
    if (fits(cut, TEXT_DISP_LINES, TEXT_GLYPHS_MAX)) {
      *text = std::move(cut);
      return;
    }
  }
  *text = TEXT_DISP_CUT;
}

void WORLD_overlay_step()
{
  if (!stg.draw_g_load || mnw.first_miss_cycle) {
    g_redout = g_blackout = o2_blackout = 0.0f;
    return;
  }
  g_redout = ease(g_redout, clamp01(-2.5f - flt[0].g_nrml), 1.0f);
  g_blackout = ease(g_blackout, clamp01((flt[0].g_nrml - 7.0f) / 3.0f), 1.0f);
  if (veh[0].has_press_controls)
    o2_blackout = ease(o2_blackout, clamp01((stg.cabin_alt_act_ft - 12500.0f) * 0.0004f), 0.1f);
}

void WORLD_scene_2d_overlay()
{
  scn_step("overlay");
  if (ren.view_type_act == 1500 || ren.view_type_act == 1524) head_up_display();
  if (ren.sunglasses_on)
    OGL_fillrect(COL_SUNGLASSES, 0.2f, -mnw.x_off, 0.0f, static_cast<float>(mnw.x_res_now),
                 static_cast<float>(mnw.y_res_now));
  yoke_marks();
  // The replay bar takes the message area while replaying (unless a movie
  // is being recorded).
  bool area_free = true;
  if (mnw.replay_mode && !mnw.movie_in_prog) {
    WORLD_plot_replay_bar();
    area_free = false;
  }
  if (area_free) message_lines();
  if (mnw.typing_message) BTN_enterstring(62.0f, mnw.y2_pix - 120.0f, net.str_mess_snd, 150, 1, "");
  if (area_free && stl.has_text_disp && stl.show_text_disp) {
    text_display();
    area_free = false;
  } else if (area_free && stl.has_checklist && stl.show_checklist) {
    checklist();
    area_free = false;
  }
  if (area_free && lower_band()) area_free = false;
  if (area_free && !atc.menu_up && ZNPDoDrawingHook(17)) cockpit_data();
  ZNPDoDrawingHook(18);
  if (ren.night_vision_on) night_vision_noise();
  effect_tint();
}
