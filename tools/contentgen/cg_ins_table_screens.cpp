// The instrument table's screens: the display elements, and the screens every
// other handler draws on (GPS, FMS, maps, the engine-warning display and its
// page keys, the orbiter's and the glass displays).
#include "cg_ins_table_local.h"

namespace {

bool display_element_claims(const std::string& h, int)
{
  return h == "update_EFIS_element";
}

void display_element_entry(cg_ins_art& a, int, const std::string&, const std::string&)
{
  a.look = CG_LOOK_ELEMENT;
  a.layer[0] = lay(CG_FR_SYMBOLS, 4, 32, 32);
  a.layer[1] = lay(CG_FR_SYMBOLS, 6, 24, 24);
  a.layer[2] = lay(CG_FR_COVER, 1, 60, 160);
  a.layer[3] = numbers(5);
}

constexpr cg_ins_family kFamilies[] = {
    {display_element_claims, display_element_entry},
};

}  // namespace

bool CG_screen_entry(cg_ins_art& a, int c, const std::string& h, const std::string& n)
{
  return CG_ins_fill_first(kFamilies, a, c, h, n);
}

void CG_screen_default_entry(cg_ins_art& a, int c, const std::string& h, const std::string& n)
{
  // The rest are screens: GPS, FMS, maps, ECAM, orbiter and glass displays.
  a.look = CG_LOOK_SCREEN;
  a.w = 260, a.h = 200;
  if (h == "update_GPS") a.w = 300, a.h = 120;
  if (h == "update_FMS") a.w = c == 390 ? 200 : 260, a.h = c == 390 ? 240 : 300;
  // The orbiter's displays draw from their titles 140 units above the centre
  // to the load read-out and the page tabs 133 below.
  if (c >= 188 && c <= 190) a.h = 300;
  if (h == "update_ECAM_mode" || h == "update_EFIS_mode") {
    a.look = CG_LOOK_BUTTON;
    a.w = 56, a.h = 40;
    a.layer[0] = lay(CG_FR_PUSH, 2, 48, 32);
    a.legend = upper_words(n.substr(n.find('_') + 1));
    if (c == 192) a.legend = "MAP";
    return;
  }
  if (h == "update_ECAM_display") {
    // The control page's surface pointer and the hydraulic page's pressure
    // pointer; the page keys of the row under 194; the text sheet in glyphs
    // of 6 by 9, the display's line pitch (three rows for the airliner's
    // pages, one for the gyroplane monitor).
    a.layer[0] = lay(CG_FR_SYMBOLS, 2, 8, 8);
    if (c == 194) a.layer[1] = lay(CG_FR_PUSH, 2, 24, 16);
    // The round-dial display's screen is as large as what it draws: the
    // pages' text (never shrunk with the slot) from 65 pixels left of its
    // origin to 55 right and 74 up, and the row of page boxes 80 units down
    // (those shrink with the slot); its bezel is thin.
    if (c == 194) a.w = 180, a.h = 190;
    const int rows = c == 195 ? 1 : 3;
    a.layer[3] = lay(CG_FR_FONT, 1, CG_FONT_COLUMNS * 6, 9 * rows, rows);
    a.legend.clear();
    return;
  }
  if (h == "update_GPS" || h == "update_FMS") {
    // Text in a display colour from a font strip of two rows; the receiver's
    // kind lights, a lamp at each kind button (one picture with the four
    // kinds on the HM face).
    // The GA receiver's screen sets its lines in a larger font of its own,
    // which fills the screen left of its keys.
    if (c == 232) a.layer[3] = lay(CG_FR_FONT, 1, CG_FONT_COLUMNS * CG_GPS_GA_GLYPH_W, 2 * CG_GPS_GA_GLYPH_H, 2);
    else a.layer[3] = lay(CG_FR_FONT, 1, CG_FONT_COLUMNS * CG_SCREEN_GLYPH_W, 2 * CG_SCREEN_GLYPH_H, 2);
    if (h == "update_FMS") return;
    a.layer[0] = c == 234 ? lay(CG_FR_LAMP, 4, 40, 14) : lay(CG_FR_LAMP, 2, 12, 12);
    a.legend.clear();
    return;
  }
  if (h == "update_stormscope" || h == "update_HITS") a.w = a.h = 160;
  a.layer[0] = lay(CG_FR_SYMBOLS, 2, 16, 16);
  // The strike display's glass over its strikes.
  if (h == "update_stormscope") a.layer[2] = lay(CG_FR_COVER, 1, a.w, a.h);
  // The bomb's TV picture and the camera: a monitor bezel open over the
  // picture, drawn over it whole.
  if (c == 435 || c == 589) a.layer[0] = lay(CG_FR_COVER, 1, 160, 160);
  a.layer[3] = numbers(5);
  // The orbiter's displays: the primary display's captions from a font of
  // four rows in layer 3 and its read-outs from a number strip of one row in
  // layer 4; the plan and the trajectory pages write from a one-row font of
  // 6-pixel glyphs in layer 4. Both fonts are 6 pixels a glyph, the pitch the
  // texts are laid out in: a four-letter caption spans its 24-unit tape, and
  // the captions of tapes 30 units apart stay apart.
  if (c == 188) a.layer[2] = lay(CG_FR_FONT, 1, CG_FONT_COLUMNS * 6, 4 * 9, 4), a.layer[3] = numbers(1);
  if (c == 189 || c == 190) a.layer[3] = lay(CG_FR_FONT, 1, CG_FONT_COLUMNS * 6, 9);
  a.legend.clear();
}
