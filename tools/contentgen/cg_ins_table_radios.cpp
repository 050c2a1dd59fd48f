// The instrument table's radios: the NAV, COM, ADF and DME heads, the
// transponders, the audio panels and the marker lamps; and where each head's
// read-outs and tuning knobs stand, which its face and its handler share.
#include <array>

#include "cg_ins_table_local.h"

namespace {

bool radio_claims(const std::string& h, int)
{
  return h == "update_NAV_COM_ADF" || h == "update_XPNDR" || h == "update_audiopanel" || h == "update_markers" ||
         h == "update_dme_dig_disp";
}

void radio_entry(cg_ins_art& a, int c, const std::string& h, const std::string&)
{
  a.look = CG_LOOK_RADIO;
  a.w = 300, a.h = 80;
  // The airliner's heads are no wider than their knobs and read-outs, so
  // that they stand large enough for their digits to read.
  if (c == 224 || c == 226) a.w = 220;
  if (h == "update_audiopanel") {
    // A cap for each button, off and on, no larger than the button's
    // neighbours leave it: the GA panel's rows stand 12 apart, the BC
    // panel's buttons 22. The face carries their legends.
    a.layer[0] = c == 211 ? lay(CG_FR_PUSH, 22, 24, 12) : lay(CG_FR_PUSH, 16, 20, 14);
    a.legend = "AUDIO";
    return;
  }
  if (h == "update_markers") {
    // Lamp k lit is frame k, drawn at 11 k - 11 only while it is on: the
    // face carries the three lamps dark, 10 wide so that they stand apart,
    // its legend above them, and no more round them, so that the panels
    // stand it at full size where a lamp is 10 pixels across.
    a.look = CG_LOOK_LAMP;
    a.w = 40, a.h = 30;
    a.layer[1] = lay(CG_FR_LAMP, 3, 10, 10);
    a.legend = "MKR";
    return;
  }
  if (h == "update_XPNDR") {
    a.w = c == 475 ? 200 : c == 240 ? 130 : 240, a.h = c == 475 ? 60 : 80;
    a.layer[0] = lay(CG_FR_POSITIONS, c == 239 ? 4 : c == 240 ? 8 : c == 241 ? 5 : 4, 36, 36);
    // The small keypad head's mode switch slides under its code window.
    if (c == 475) a.layer[0].fw = 24, a.layer[0].fh = 8;
    a.layer[1] = lay(CG_FR_LAMP, 2, 16, 16);
    // Every digit of the code is drawn from the strip's blank cell when it
    // is 0, so that cell holds a zero here.
    a.layer[3] = numbers(4);
    a.layer[3].zero_in_blank = true;
    a.legend = "XPDR";
    return;
  }
  if (h == "update_dme_dig_disp") {
    a.w = 120, a.h = 50;
    a.layer[3] = numbers(4);
    if (c == 548 || c == 549) plain_drums(&a, 4);
    a.legend = "DME";
    return;
  }
  const bool adf = in(c, 227, 230), dme = in(c, 235, 238) || c == 454;
  int l1 = 7;
  if (adf) l1 = 8;
  if (c == 231) l1 = 14;
  if (c == 474) l1 = 0;
  if (c == 235 || c == 237) l1 = 2;
  if (c == 454) l1 = 5;
  if (dme) a.w = 200;
  if (l1) a.layer[0] = lay(l1 == 14 ? CG_FR_PUSH : CG_FR_POSITIONS, l1, 28, 28);
  if (dme) a.layer[1] = lay(CG_FR_SYMBOLS, 6, 24, 12);
  if (c == 231 || c == 474) a.layer[1] = lay(CG_FR_LAMP, 1, 12, 12);
  // A head with a standby line shows it 10 pixels under the active one:
  // rows of 10 keep the two lines apart, and narrower cells its keys
  // clear of the read-outs. The heads of one line take the full cell.
  a.layer[3] = numbers(adf ? 3 : 5, CG_radio_cell_h(c), CG_radio_cell_w(c));
  if (c == 231 || c == 474) a.w = 300, a.h = 140;
  a.legend = adf ? "ADF" : dme ? "DME" : in(c, 219, 222) ? "COM" : in(c, 215, 218) ? "NAV" : "NAV COM";
}

void add_readout(cg_radio_face* f, float x, float y, int cells) { f->readout[f->readouts++] = {x, y, cells}; }
void add_knob(cg_radio_face* f, float x, float y)
{
  f->knob_x[f->knobs] = x, f->knob_y[f->knobs] = y;
  f->knobs++;
}

void add_keypad(cg_radio_face* f, float half, std::array<float, 3> cols, std::array<float, 3> rows)
{
  f->key_half = half;
  for (int k = 0; k < 3; k++) f->key_col[k] = cols[k], f->key_row[k] = rows[k];
}

// The single heads 215..230, in pairs without and with a standby frequency.
// A NAV/COM head moves its NAV part right and its COM part left; the ADF
// without standby is tuned by boxes over its digits, not by a knob.
void plain_radio_face(int c, cg_radio_face* f)
{
  const int base = c - (c - 215) % 2;
  const bool ff = (c - 215) % 2 == 1;
  const bool nav = any(base, {215, 217, 223, 225}), com = any(base, {219, 221, 223, 225}), adf = in(base, 227, 229);
  const float shift_nav = nav && com ? 40.0f : 0.0f, shift_com = nav && com ? -39.0f : 0.0f;
  for (int part = 0; part < 3; part++) {
    if (!(part == 0 ? nav : part == 1 ? com : adf)) continue;
    const float shift = part == 0 ? shift_nav : part == 1 ? shift_com : 0.0f;
    const int cells = part == 2 ? 3 : 6;  // ADF three places; the others five and the point
    if (ff) {
      const float x = part == 2 ? -10.0f : -23.0f + shift, y = part == 2 ? 25.0f : 26.0f;
      add_readout(f, x, y, cells);
      add_readout(f, x, y - 10.0f, cells);                // standby below the active one
      if (part == 2) add_readout(f, x, y - 12.0f, 3);     // the digit cursor, 6 pixels a step
      add_knob(f, 15.0f + shift, -22.0f);
    } else {
      add_readout(f, part == 2 ? -6.0f : -13.0f + shift, part == 2 ? 8.0f : 14.0f, cells);
      if (part != 2) add_knob(f, 9.0f + shift, -14.0f);
    }
  }
}

constexpr cg_ins_family kFamilies[] = {
    {radio_claims, radio_entry},
};

}  // namespace

bool CG_radio_entry(cg_ins_art& a, int c, const std::string& h, const std::string& n)
{
  return CG_ins_fill_first(kFamilies, a, c, h, n);
}

bool CG_radio_two_lines(int c) { return (in(c, 215, 230) && (c - 215) % 2 == 1) || c == 236 || c == 238; }

int CG_radio_cell_w(int c)
{
  if (!CG_radio_two_lines(c)) return CG_NUM_CELL_W;
  return in(c, 227, 230) ? CG_ADF_CELL_W : CG_RADIO_CELL_W;
}

int CG_radio_cell_h(int c) { return CG_radio_two_lines(c) ? CG_RADIO_CELL_H : CG_NUM_CELL_H; }

bool CG_legacy_radio_face_of(int code, cg_radio_face* f)
{
  *f = {};
  // The older panel's digits: cells of 6 by 11 from two pixels under the
  // point the head names; a readout's y is its cells' bottom plus the
  // strip's CG_NUM_CELL_BELOW, as the newer heads' windows are placed.
  f->cell_w = 6, f->cell_h = 11;
  constexpr float below = CG_NUM_CELL_BELOW - 2;
  switch (code) {
  case 223:
  case 225:
    add_readout(f, -57, 8 + below, 5), add_readout(f, 25, 8 + below, 5);
    add_knob(f, -31, -15), add_knob(f, 51, -15);
    return true;
  case 227: add_readout(f, -10, 2 + below, 3); return true;
  default: return false;
  }
}

bool CG_ins_radio_face(int c, cg_radio_face* f)
{
  *f = {};
  f->cell_w = static_cast<float>(CG_radio_cell_w(c)), f->cell_h = static_cast<float>(CG_radio_cell_h(c));
  // A DME distance may be negative: its minus sign stands one cell left.
  const auto dist = [f](float x, float y) { add_readout(f, x - f->cell_w, y, 7); };
  switch (c) {
  case 231:  // the combined heads: active and standby on one line, the ADF cursor 2 below
    add_readout(f, -54, 19, 6), add_readout(f, 24, 19, 6), add_readout(f, 24, 17, 3), add_knob(f, 54, -18);
    return true;
  case 474:
    add_readout(f, -46, 13, 6), add_readout(f, 10, 13, 6), add_readout(f, 10, 11, 3), add_knob(f, 37, 0);
    return true;
  case 235:  // frequency and distance, or speed and time, on one line
    add_readout(f, -76, 4, 6), dist(-22, 4), add_readout(f, -76, 4, 3), add_readout(f, -22, 4, 3), add_knob(f, 64, -7);
    return true;
  case 236:
    add_readout(f, -32, 24, 6), dist(-32, 12), add_readout(f, -32, 24, 3), add_readout(f, -32, 12, 3);
    add_knob(f, 15, -22);
    return true;
  case 237: dist(-76, 4), add_readout(f, -28, 4, 3), add_readout(f, 2, 4, 3); return true;
  case 238: dist(-32, 24), add_readout(f, -32, 12, 3), add_knob(f, 15, -22); return true;
  case 454:
    add_readout(f, -76, 10, 6), dist(-76, -4), add_readout(f, -22, 10, 3), add_readout(f, -76, 10, 3);
    add_knob(f, 64, -5);
    return true;
  case 239:  // a digit over each of the four boxes
    for (float x : {-38.0f, -15.0f, 8.0f, 31.0f}) add_readout(f, x, 10, 1);
    return true;
  case 240:  // the code, its cursor 2 below
    add_readout(f, -25, 17, 4), add_readout(f, -25, 15, 4), add_knob(f, 16, -21);
    return true;
  case 241:  // keypad heads: digits 8 pixels apart, the keys where the head tests them
    add_readout(f, 27, 12, 4), add_keypad(f, 7, {-30, -16, -2}, {11, -4, -19});
    return true;
  case 475: add_readout(f, 12, 8, 4), add_keypad(f, 5, {-41, -27, -13}, {10, 0, -10}); return true;
  default:
    if (!in(c, 215, 230)) return false;
    plain_radio_face(c, f);
    return true;
  }
}
