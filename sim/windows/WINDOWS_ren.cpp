// The sound, rendering and planet windows. Positions are design units from
// the window's lower-left corner.
#include "WINDOWS_ren.h"

#include <algorithm>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_GRAPH_text.h"
#include "HL_TYPES.h"
#include "Hl_MNW_lang.h"
#include "INITNAV.h"
#include "SIM_MAIN_hooks.h"
#include "hl_gl.h"

// Runs three settings windows, for sound, rendering and the planet, whose controls work directly
// on the global records, so a change applies without a confirming button. Each manage function
// draws its background and panels first and then the controls, every frame. Values shown in other
// units or as list items, such as the frame rate, colour depth and planet radius, go through a
// local copy that is converted back. A language click calls through this pointer, so the routine
// it runs can be replaced.
void (*REN_setup_language)(int hard_reset) = MACIBM_setupforlang;

namespace {

constexpr int WITH_TITLE_BAR = 1, FILL_NOTHING = 19;
constexpr int PANEL_PLAIN = 15, PANEL_TITLED = 13;
constexpr int CHECK_BOX = 0;
constexpr int NOTE_COLOUR = 40;
constexpr int CHARSET_TEXT = 100;
constexpr int ZNP_EVENT_AIRCRAFT_COUNT = 7;

// These limits serve both the slider and the clamp after it, so the volume can't reach 0.
constexpr float VOLUME_MIN = 0.01f, VOLUME_MAX = 1.0f;

const char* const kLanguages[] = {"|English", "|French", "|German", "|Italian", "|Spanish", "|Korean", "|Portugese"};

// One on/off box of a table: the setting it changes in place, its position and the index of its
// label in stl.text.
struct switch_box {
  int* field;
  float x, y;
  int text;
};

// A string OpenGL gives, empty when it has none (no context).
std::string gl_text(GLenum what)
{
  // glGetString returns null without a current context, and a std::string must not be built from a
  // null pointer.
  const GLubyte* s = glGetString(what);
  return s ? reinterpret_cast<const char*>(s) : "";
}

void panels(const float* heights, const int* titles, int n)
{
  // BTN_subwin returns a corner in x2 and y2, and y2 is handed to the next call, so the panels
  // must be drawn in order for each to be placed by the one before. A title index of 0 means no
  // title.
  float x2 = 0, y2 = -1;
  for (int k = 0; k < n; ++k)
    BTN_subwin(0, k == 0 ? PANEL_PLAIN : PANEL_TITLED, -1, y2, -1, heights[k], titles[k] ? stl.text[titles[k]] : "",
               &x2, &y2);
}

void display_and_language()
{
  BTN_int_range(110, 645, &mnw.x_res_req, 4, 1024, 9999, stl.text[121]);
  BTN_int_range(180, 645, &mnw.y_res_req, 4, 768, 9999, stl.text[122]);
  BTN_textlist(170, 692, &mnw.tex_res, stl.text[118], stl.text[119]);
  BTN_bool(680, 710, &mnw.set_res_req, stl.text[120], CHECK_BOX);
  // The list works on an item number, and the depth is stored only when the user picks one. A
  // depth of 24 would show as item 0 yet stay 24 until then.
  int item = REN_colour_item(mnw.col_res_req);
  if (BTN_textlist(320, 645, &item, stl.text[123], stl.text[214])) mnw.col_res_req = REN_colour_bits(item);

  for (int lang = 0; lang < 7; ++lang)
    if (BTN_is_int(740, REN_language_y(lang), &mnw.lang, lang, kLanguages[lang])) REN_setup_language(1);
}

void traffic_and_scenery()
{
  // The count is remembered before the control runs, so the event is sent only in a frame where it
  // really changed.
  const int aircraft = stg.numacf;
  BTN_int_range(50, 556, &stg.numacf, 2, 1, 10, stl.text[124]);
  if (stg.numacf != aircraft) ZNPEventHook(ZNP_EVENT_AIRCRAFT_COUNT, mnw.real_time, 0, 0, 0);
  BTN_int_range(50, 506, &ren.aglevel, 2, 0, 5, stl.text[135]);
  BTN_int_range(150, 506, &ren.agdist, 2, 0, 20, stl.text[136]);

  const switch_box rows[] = {
      {&stg.drawvectors, 270, 576, 133},  {&stg.drawboats, 470, 576, 131}, {&stg.drawtexlites, 600, 576, 127},
      {&stg.drawcars, 270, 546, 134},     {&stg.drawobjects, 470, 546, 132}, {&ren.draw_shadows, 600, 546, 540},
      {&stg.draw_apt_acf, 270, 516, 627}, {&stg.drawfires, 470, 516, 130}, {&stg.draw_g_load, 600, 516, 128},
  };
  // All boxes run before the test below, so cars ticked while the roads are off are cleared again
  // in the same frame.
  for (const switch_box& b : rows) BTN_bool(b.x, b.y, b.field, stl.text[b.text], CHECK_BOX);
  // Cars drive on the roads.
  if (!stg.drawvectors) stg.drawcars = 0;
  BTN_bool(600, 486, &stg.drawtlines, stl.text[129], CHECK_BOX);
}

void clouds_and_view()
{
  BTN_flt_range(135, 416, &ren.sel_cld_num_rat, 3, 2, 0.01f, 9.99f, stl.text[541]);
  BTN_flt_range(135, 366, &ren.sel_cld_rad_rat, 3, 2, 0.01f, 9.99f, stl.text[542]);

  BTN_flt_range(110, 280, &ren.FOV, 4, 1, 15, 160, stl.text[137]);
  // The limit is edited as frames a second and kept as the shortest period.
  float fps = mnw.prd_max > 0 ? 1.0f / mnw.prd_max : 99.9f;
  // A period of 0.05 s is shown as 20 frames a second. A period of 0 or less has no rate and is
  // shown as 99.9.
  BTN_flt_range(120, 230, &fps, 3, 1, 12.5f, 99.9f, stl.text[138]);
  // The clamp keeps the division below away from zero. It applies in every frame, edited or not: a
  // period of 0.2 s means 5 a second, is raised to 12.5 and is stored as 0.08 s.
  fps = std::clamp(fps, 12.5f, 99.9f);
  mnw.prd_max = 1.0f / fps;

  BTN_flt_range(370, 280, &ren.off_lat_deg, 4, 1, -180, 180, stl.text[139]);
  BTN_flt_range(370, 230, &ren.off_vrt_deg, 4, 1, -180, 180, stl.text[141]);
  BTN_flt_range(370, 180, &ren.off_phi_deg, 4, 1, -180, 180, stl.text[583]);
  BTN_flt_range(430, 280, &ren.off_lat_rat, 3, 2, -9.9f, 9.9f, stl.text[140]);
  BTN_flt_range(430, 230, &ren.off_vrt_rat, 3, 2, -9.9f, 9.9f, stl.text[142]);
  BTN_bool(700, 280, &ren.vert1, stl.text[537], CHECK_BOX);
  BTN_bool(700, 230, &ren.vert2, stl.text[538], CHECK_BOX);
}

void read_outs()
{
  const float wrap = mnw.win_dx - 100;
  OGL_string(NOTE_COLOUR, 30, 125, stl.text[143], wrap, CHARSET_TEXT);
  OGL_string(NOTE_COLOUR, 30, 115, stl.text[144], wrap, CHARSET_TEXT);
  OGL_string(NOTE_COLOUR, 30, 95, stl.text[126], wrap, CHARSET_TEXT);
  OGL_string(NOTE_COLOUR, 150, 125, gl_text(GL_VENDOR), wrap, CHARSET_TEXT);
  OGL_string(NOTE_COLOUR, 150, 115, gl_text(GL_RENDERER), wrap, CHARSET_TEXT);
  OGL_string(NOTE_COLOUR, 350, 115, gl_text(GL_VERSION), wrap, CHARSET_TEXT);

  std::string lines[4];
  // The figures are counted again each frame, so they follow textures as they are loaded or
  // dropped.
  REN_memory_lines(REN_memory(), lines);
  for (int k = 0; k < 4; ++k)
    OGL_string(NOTE_COLOUR, 30, 55 - 10 * static_cast<float>(k), lines[k], wrap, CHARSET_TEXT);
}

}  // namespace

// ---------------------------------------------------------------- sound

void SND_boxes(snd_box boxes[SND_BOXES])
{
  // The table holds pointers to the live settings, so a caller can read or change a setting
  // through its box. The caller's array must have room for SND_BOXES entries.
  const snd_box all[SND_BOXES] = {
      {&mnw.sound_on, 26, 265, 191},         {&mnw.headset_on, 46, 245, 192}, {&stg.warn_bb, 26, 225, 193},
      {&mnw.radio_chatter_on, 26, 205, 194}, {&mnw.voice_on, 26, 185, 195},   {&stg.text_out, 26, 165, 196},
  };
  std::copy(all, all + SND_BOXES, boxes);
}

void manage_snd()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_NOTHING);
  float x2 = 0, y2 = 0;
  BTN_subwin(0, PANEL_PLAIN, -1, -1, -1, 140, "", &x2, &y2);
  snd_box boxes[SND_BOXES];
  SND_boxes(boxes);
  for (const snd_box& b : boxes) BTN_bool(b.x, b.y, b.field, stl.text[b.text], CHECK_BOX);
  BTN_horz_slider(320, 243, 160, 44, VOLUME_MIN, VOLUME_MAX, &mnw.vol_rat, 1, stl.text[628], "");
  // This also pulls in a volume that was out of range before the slider was touched.
  mnw.vol_rat = std::clamp(mnw.vol_rat, VOLUME_MIN, VOLUME_MAX);
  OGL_string(NOTE_COLOUR, 20, 130, stl.text[mnw.voice_avail ? 284 : 285], 515, CHARSET_TEXT);
  OGL_string(NOTE_COLOUR, 20, 110, stl.text[287], 515, CHARSET_TEXT);
}

// ---------------------------------------------------------------- rendering

float REN_language_y(int lang) { return 597 - 20 * static_cast<float>(lang); }

// Only 32 bits maps to item 1; any other depth counts as item 0, which converts back to 16.
int REN_colour_item(int bits) { return bits == 32 ? 1 : 0; }
int REN_colour_bits(int item) { return item == 1 ? 32 : 16; }

ren_memory REN_memory()
{
  ren_memory m{};
  // Bytes of one screen: 1024 x 768 at 32 bits is 3,145,728. The cast comes first so that the
  // product is formed in 64 bits and can't overflow an int.
  m.total = static_cast<long long>(mnw.x_res_now) * mnw.y_res_now * mnw.col_res_now / 8;
  struct group {
    int lo, hi, slots;
  } groups[3] = {{500, 999, 499}, {1000, 6999, 5999}, {7000, 7700, 700}};
  for (int t = 0; t < TEX_SLOTS; ++t) {
    if (ren.tex_vram[t] <= 0) continue;
    // Every slot with memory adds to the total, even one outside the three ranges; the ranges,
    // with both ends included, affect only the counts.
    m.total += ren.tex_vram[t];
    for (int g = 0; g < 3; ++g)
      if (t >= groups[g].lo && t <= groups[g].hi) ++m.count[g];
  }
  // Integer division drops the fraction: 250 textures in the first group give 25,000 / 499 = 50
  // percent.
  for (int g = 0; g < 3; ++g) m.percent[g] = m.count[g] * 100 / groups[g].slots;
  return m;
}

void REN_memory_lines(const ren_memory& m, std::string lines[4])
{
  // Shown in millions of bytes, so 3,145,728 becomes about 3.15.
  const double total[1] = {static_cast<double>(m.total) / 1000000.0};
  lines[0] = MACIBM_text_with_numbers(stl.text[145], total, 1);
  for (int g = 0; g < 3; ++g) {
    const double v[2] = {static_cast<double>(m.count[g]), static_cast<double>(m.percent[g])};
    // Texts 146 to 148 belong to the three groups in order, each taking the count first and the
    // percentage second.
    lines[1 + g] = MACIBM_text_with_numbers(stl.text[146 + g], v, 2);
  }
}

void manage_ren()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_NOTHING);
  const float heights[5] = {136, 170, 126, 140, -1};
  const int titles[5] = {0, 402, 539, 401, 400};
  // The panels must come before the controls, which are drawn on top of them.
  panels(heights, titles, 5);
  display_and_language();
  traffic_and_scenery();
  clouds_and_view();
  read_outs();
}

// ---------------------------------------------------------------- planet

void manage_env()
{
  BTN_fillwin(WITH_TITLE_BAR, FILL_NOTHING);
  float x2 = 0, y2 = 0;
  BTN_subwin(0, PANEL_TITLED, -1, -1, -1, -1, "", &x2, &y2);
  // Gravity follows the planet's parameter and radius.
  if (con.planet_rad > 0) con.lcl_g = con.planet_mu / (con.planet_rad * con.planet_rad);

  // The presets are handled before mu and rad_km are read below, so the fields show the new planet
  // in the same frame.
  if (BTN_action(300, 365, 0, 1, "Set to Earth Standard")) set_planet_specs(0);
  if (BTN_action(300, 315, 0, 1, "Set to Mars Standard")) set_planet_specs(1);

  // Temperatures below freezing are common (Mars: -60), so that field has a sign.
  float mu = con.planet_mu / 1e14f, rad_km = con.planet_rad / 1000.0f;
  // Gravity is worked out again at the start of each frame while the radius is positive, so to
  // change it for good, edit mu or the radius.
  BTN_flt(250, 265, &con.lcl_g, 8, 4, 0, "G|(m/s, controlled by planet mu and radius)");
  // The scaled copy is written back only on an edit, so repeated conversion can't make the stored
  // value drift. A mu of 3.986e14 appears as 3.986.
  if (BTN_flt(100, 365, &mu, 6, 5, 0, "planet mu|(x10^14)")) con.planet_mu = mu * 1e14f;
  if (BTN_flt(100, 315, &rad_km, 6, 0, 0, "planet radius|(km)")) con.planet_rad = rad_km * 1000.0f;
  BTN_flt(100, 265, &con.planet_mu_air, 8, 7, 0, "viscosity of air");
  BTN_flt(100, 215, &con.planet_rho_water, 4, 0, 0, "density of water|(kg/mmm)");
  BTN_flt(100, 165, &con.sl_T_cel, 4, 0, 1, "temperature at sea level|(deg C)");
  BTN_flt(100, 115, &con.sl_P_pas, 8, 0, 0, "pressure at sea level|(pascals)");
  BTN_flt(100, 65, &con.sl_r_met, 8, 4, 0, "density of air at sea level|(kg/mmm)");
}
