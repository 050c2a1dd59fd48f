// The legacy kit's lever knob, dragged along its travel, and the non-linear
// scales of the preset airspeed dials.
#include <algorithm>
#include <cmath>

#include "HL_ALERT.h"
#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "ol_kit.h"
#include "p_hotspots.h"
#include "p_record.h"

namespace {

constexpr float MARGIN = 10.0f;  // the grab box reaches this far past each travel end, scaled
constexpr int FRAME_COLOUR = 52;
constexpr float FRAME_ALPHA = 0.5f;

// Accepts the ends in either order; std::clamp needs the lower bound first, and a lever's setting
// may rise or fall along its travel.
float clamp_between(float v, float a, float b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

// One preset dial: break speeds S0..S3, exponents and degrees a knot of the
// three segments, and the start angle.
struct asi_scale {
  float s[4];
  float p[3];
  float k[3];
  float a0;
};

// The tables are static so that the returned pointers outlive the call; a type without a table
// gives null.
const asi_scale* scale_of(int type)
{
  static constexpr asi_scale ga200{{0, 40, 120, 200}, {1.2f, 1.0f, 0.85f}, {0.75f, 2.2f, 1.425f}, 0};
  static constexpr asi_scale ga300{{0, 60, 140, 300}, {2.0f, 0.95f, 0.95f}, {0.7f, 1.625f, 1.025f}, 0};
  static constexpr asi_scale bc{{0, 60, 200, 400}, {1.2f, 1.0f, 0.86f}, {0.4333f, 1.1f, 0.75f}, 0};
  static constexpr asi_scale hm{{0, 60, 250, 450}, {1.2f, 1.0f, 0.86f}, {0.1333f, 1.2842f, 0.45f}, -8};
  switch (type) {
  case 74: return &ga200;
  case 75: return &ga300;
  case 76: case 77: return &bc;
  case 78: case 79: return &hm;
  default: return nullptr;
  }
}

// A negative base with a fractional exponent would give NaN, so anything at or below zero counts
// as zero.
float power(float r, float p) { return r <= 0.0f ? 0.0f : std::pow(r, p); }

}  // namespace

int OLD_plot_econ(float top_setting, float bot_setting, float* val, float top_trav, float bot_trav, float w, int graball)
{
  // Equal settings leave the handle at mid-travel and avoid a zero divisor. Otherwise, with
  // settings 1 to 0 over travel 40 to -40, a value of 0.75 sits at 20.
  float pos = (top_trav + bot_trav) * 0.5f;
  if (top_setting != bot_setting)
    pos = clamp_between(top_trav + (bot_trav - top_trav) * (*val - top_setting) / (bot_setting - top_setting),
                        top_trav, bot_trav);
  OLD_plot_INS_handle(0.0f, pos, 0);

  const float s = ins_size, x1 = -w * s, x2 = w * s, y1 = bot_trav - MARGIN * s, y2 = top_trav + MARGIN * s;
  if (msc.show_hotspots) {
    OLD_rec_add({OLD_draw_kind::frame, -1, FRAME_COLOUR, 1, mnw.win_x + x1, mnw.win_y + y1, x2 - x1, y2 - y1, 0.0f,
                 FRAME_COLOUR, FRAME_ALPHA, 0, 0, 0, 0});
    OLD_run_flush();
    if (PANEL_rec_draws()) OGL_framerect(FRAME_COLOUR, FRAME_ALPHA, x1, y1, x2 - x1, y2 - y1);
  }
  // The mouse answers in the frame's first drawing only.
  const float mx = mnw.mx - mnw.win_x, my = mnw.my - mnw.win_y;
  const bool inside = mnw.menu_up == -1 && PANEL_frame_step && x1 <= mx && mx <= x2 && y1 <= my && my <= y2;
  if (inside) mnw.cursor_type = ins_type >= 47 && ins_type <= 64 ? 11 : 10;
  // With graball set, the mouse moves the lever from anywhere, held button or not. The value
  // written reverses the mapping above, so 20 gives 0.75 again, and a mouse past the travel gives
  // the end setting.
  if (!((inside && mnw.now_dragging) || graball)) return 0;
  *val = top_trav == bot_trav
             ? (top_setting + bot_setting) * 0.5f
             : clamp_between(top_setting + (bot_setting - top_setting) * (my - top_trav) / (bot_trav - top_trav),
                             top_setting, bot_setting);
  return 1;
}

float OLD_a_of_v(float vel)
{
  const asi_scale* sc = scale_of(ins_type);
  if (!sc) {
    __MACIBM_alert(0, "Bad OLD_a_of_v ins_type!", "", "", "", ALERT_FATAL, "OLD_panel", __LINE__);
    return 0.0f;
  }
  // Each segment reached adds its width times the curved fraction times its slope. Type 74 at 80
  // knots gets 40 * 0.75 = 30 from the first and 80 * 0.5 * 2.2 = 88 from the second, 118 degrees
  // in all.
  float ang = sc->a0;
  for (int i = 0; i < 3; ++i) {
    const float lo = sc->s[i], hi = sc->s[i + 1];
    if (vel < lo) break;
    float r = lo == hi ? 0.5f : (vel - lo) / (hi - lo);
    // The last segment is left open, so the needle keeps moving past the final break speed until
    // the clamp at 360.
    if (i < 2) r = std::clamp(r, 0.0f, 1.0f);
    ang += (hi - lo) * power(r, sc->p[i]) * sc->k[i];
  }
  // Types 78 and 79 start at -8, so this holds their needle at zero until about 60 knots.
  return std::clamp(ang, 0.0f, 360.0f);
}
