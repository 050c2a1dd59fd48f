// The instrument table: per type code its handler, look, background size,
// scale, and the frames of each layer, as the handlers cut and draw them.
#include <algorithm>
#include <cmath>

#include "HL_TYPES.h"
#include "cg_instruments.h"
#include "cg_efis_art.h"
#include "cg_hud_art.h"
#include "cg_ins_table_local.h"
#include "cg_map_art.h"

std::string CG_ins_name(int code)
{
  const std::string& p = ins_path[code];
  const size_t cut = p.rfind(':');
  return p.substr(cut + 1, p.size() - cut - 5);
}

namespace {

// The entry as the family of its handler fills it; a handler no family
// claims draws on a screen.
cg_ins_art art_of(int c)
{
  cg_ins_art a;
  a.code = c;
  a.handler = cg_ins_handler[c];
  const std::string h = a.handler, n = CG_ins_name(c);
  a.legend = upper_words(n);
  for (auto entry : {CG_control_entry, CG_gauge_entry, CG_radio_entry, CG_screen_entry})
    if (entry(a, c, h, n)) return a;
  CG_screen_default_entry(a, c, h, n);
  return a;
}

}  // namespace

void CG_ins_square_pivot(const cg_ins_art& a, float* x, float* y, float* reach)
{
  // The older panel's square engine gauges turn their needle about a point
  // 40 below the window's centre, under the face.
  *x = 0, *y = a.code >= 324 && a.code <= 328 ? -40.0f : -0.4f * a.h;
  *reach = std::min((a.w / 2.0f - 6) / 0.5f, a.h / 2.0f - 6 - *y);  // sin 30 degrees = 0.5
}

cg_ins_art CG_ins_art(int c)
{
  cg_ins_art a = art_of(c);
  if (CG_map_art(c, &a)) return a;
  CG_efis_art(c, &a);
  CG_hud_art(c, &a);
  if (c == 347 || c == 352 || c == 353) {
    // Square gauges: the needle (layer 2) turns about the pivot the spec
    // file gives, clipped to the cover (layer 3) over the face.
    a.look = CG_LOOK_SQUARE;
    a.w = c == 347 ? 60 : 100, a.h = c == 347 ? 140 : 50;
    a.scale = c == 347 ? linear(0, 1, -30, 30, 0.5f, 0.125f) : linear(-40, 80, -30, 30, 60, 15);
    a.legend = c == 347 ? "FUEL" : c == 352 ? "OAT C" : "OAT F";
    float px, py, reach;
    CG_ins_square_pivot(a, &px, &py, &reach);
    a.layer[0] = {};
    a.layer[1] = lay(CG_FR_NEEDLE, 1, 12, static_cast<int>(std::ceil(reach / 0.44f)));
    a.layer[2] = lay(CG_FR_COVER, 1, a.w, a.h);
    a.layer[3] = {};
  }
  if (c >= 324 && c <= 328) {
    // The older panel's square engine gauges: a 66 x 30 window in a thin
    // frame, the needle rising into it from below, its scale's ends 30
    // degrees either side of upright.
    a.look = CG_LOOK_SQUARE;
    a.w = 76, a.h = 36;
    a.scale = c == 328 ? linear(-1, 1, -30, 30, 1, 0.25f) : linear(0, 1, -30, 30, 0.5f, 0.125f);
    a.legend = c == 324 ? "EGT" : c == 325 ? "OIL Q" : c == 326 ? "OIL P" : c == 327 ? "OIL T" : "AMP";
    float px, py, reach;
    CG_ins_square_pivot(a, &px, &py, &reach);
    a.layer[0] = {};
    a.layer[1] = lay(CG_FR_NEEDLE, 1, 12, static_cast<int>(std::ceil(reach / 0.44f)));
    a.layer[2] = lay(CG_FR_COVER, 1, a.w, a.h);
    a.layer[3] = {};
  }
  // The combined heads light a ring round the selected radio's key: round
  // the large head's caps (22 by 16, 27 and 20 apart) and the small head's
  // keys painted on its face (16 by 8, 22 and 12 apart).
  if (c == 231) a.layer[1] = lay(CG_FR_LAMP, 1, 26, 20);
  if (c == 474) a.layer[1] = lay(CG_FR_LAMP, 1, 20, 11);
  // Layer 1 of the sliding tapes and horizon cards: the strip the spec file
  // gives the rows of (two side by side on the GA altimeter).
  cg_tape_geom g;
  if (CG_ins_tape(c, 0, &g))
    a.layer[0] = lay(a.look == CG_LOOK_HORIZON || c == 166 || c == 484 ? CG_FR_HORIZON : CG_FR_TAPE, c == 94 ? 2 : 1,
                     g.fw, g.fh);
  // Layer 1 of the drum counters: one 14-cell run a drum, side by side; the
  // combined altimeter adds its airspeed strip after the drums, and the
  // glass speed and altitude boxes have taller cells. The autopilot's drum
  // selectors are narrow boxes: their drums half as wide (the digits no
  // smaller, a cell's height sets them), under a rim one drum cell high.
  if (const int drums = CG_ins_drum_columns(c)) {
    const int drum_w = in(c, 286, 289) ? CG_DRUM_W / 2 : CG_DRUM_W;
    a.layer[0] = lay(CG_FR_DRUM, drums + (c == 137), drum_w,
                     c == 137 ? CG_SPEED_STRIP_H : c == 170 || c == 171 ? CG_GLASS_DRUM_H : CG_DRUM_H);
    if (in(c, 286, 289)) a.layer[2] = drum_rim(1, drums, drum_w);
  }
  return a;
}
