// The instrument table's controls: the blank codes and the tail number, the
// dashboard's switches, buttons, levers and lamps, the annunciators, the
// water quantity's lamps, the rheostat knobs, the engine levers, the flap
// handles and indicators, the trim wheels and the autopilot's lamps,
// selectors and engage keys.
#include "cg_ins_table_local.h"

namespace {

// Positions of the rotary and toggle switches of the dashboard handler.
int switch_positions(int c)
{
  switch (c) {
    case 5: return 6;
    case 6: case 25: case 27: case 37: case 403: case 369: case 370: case 393: case 423: case 424: case 425:
    case 426: case 427: case 428: return 3;
    case 28: return 7;
    case 398: case 438: case 439: case 394: case 395: case 429: case 430: case 431: case 432: return 4;
    case 396: case 433: case 488: return 5;
    case 11: case 12: case 14: return 3;
    case 34: case 35: return 5;
    case 21: return 3;
    case 22: case 23: case 487: return 3;
    default: return 2;
  }
}

bool is_push(int c)
{
  return any(c, {17, 18, 36, 377, 379, 413, 414, 417, 455, 492, 493, 473, 476, 11, 14, 368, 376});
}

bool blank_claims(const std::string& h, int)
{
  return h == "-";
}

void blank_entry(cg_ins_art& a, int c, const std::string&, const std::string&)
{
  // Nothing drawn: the blank display bezels keep a bezel background, the
  // head-up display's symbols have artwork of their own.
  if (in(c, 157, 165)) {
    a.look = CG_LOOK_SCREEN;
    const int k = (c - 157) / 3;
    a.w = 200 + 60 * k, a.h = 160 + 60 * k;
    a.legend.clear();
  } else if (in(c, 553, 572)) {
    a.look = CG_LOOK_ELEMENT;
    a.layer[0] = lay(CG_FR_SYMBOLS, 4, 32, 32);
    a.layer[3] = numbers(5);
  }
}

bool tail_number_claims(const std::string& h, int)
{
  return h == "TEXT_plot_string";
}

void tail_number_entry(cg_ins_art& a, int, const std::string&, const std::string&)
{
  a.look = CG_LOOK_TAILNUM;
  a.layer[3] = lay(CG_FR_FONT, 1, CG_FONT_COLUMNS * 9, 14);
}

bool dashboard_claims(const std::string& h, int c)
{
  return h == "update_dashbool" || h == "update_rocket" || (h == "update_cabin_press" && any(c, {416, 417}));
}

void dashboard_entry(cg_ins_art& a, int c, const std::string& h, const std::string&)
{
  const int k = h == "update_rocket" ? 2 : switch_positions(c);
  if (is_push(c) || h == "update_rocket") {
    a.look = CG_LOOK_BUTTON;
    a.w = 56, a.h = 56;
    a.layer[0] = lay(CG_FR_PUSH, std::max(k, 2), 40, 40);
  } else if (k > 2 && !in(c, 20, 23) && c != 487 && !in(c, 11, 14)) {
    a.look = CG_LOOK_SWITCH;  // rotary selector
    a.w = 84, a.h = 84;
    a.layer[0] = lay(CG_FR_POSITIONS, k, 64, 64);
  } else if (in(c, 20, 21) || c == 486) {
    a.look = CG_LOOK_LEVER;  // gear handle
    a.w = 70, a.h = c == 21 ? 160 : 110;
    a.layer[0] = lay(CG_FR_POSITIONS, k, 50, c == 21 ? 150 : 90);
  } else if (any(c, {22, 23, 487, 530, 531, 457})) {
    a.look = CG_LOOK_LAMP;
    a.w = 80, a.h = 60;
    a.layer[0] = lay(CG_FR_LAMP, k, 70, 50);
  } else {
    a.look = CG_LOOK_SWITCH;  // toggle
    a.w = 52, a.h = 76;
    a.layer[0] = lay(CG_FR_POSITIONS, k, 36, 56);
  }
}

bool annunciator_claims(const std::string& h, int c)
{
  return h == "update_annunciator" || (h == "update_stall") || (h == "update_flaps" && in(c, 601, 604));
}

void annunciator_entry(cg_ins_art& a, int c, const std::string&, const std::string& n)
{
  a.look = c == 368 ? CG_LOOK_BUTTON : CG_LOOK_LAMP;
  a.w = 90, a.h = 44;
  a.layer[0] = lay(c == 368 ? CG_FR_PUSH : CG_FR_LAMP, c == 339 ? 1 : 2, 80, 36);
  if (c == 339) a.layer[0].kind = CG_FR_LAMP;
  // The flap lights light a lamp 29 left of the centre: a square lamp
  // there, the legend on the face beside it.
  if (in(c, 601, 604)) a.layer[0] = lay(CG_FR_LAMP, 2, 28, 28), a.legend = "FLAPS " + upper_words(n.substr(11));
}

bool water_claims(const std::string& h, int)
{
  return h == "update_water_quan";
}

void water_entry(cg_ins_art& a, int, const std::string&, const std::string&)
{
  // A column of ten lamps, 6 apart from 26 below the centre, each dark
  // or lit, under a cover the handler draws over them.
  a.look = CG_LOOK_LAMP;
  a.w = 40, a.h = 80;
  a.legend = "WATER";
  a.layer[0] = lay(CG_FR_LAMP, 2, 16, 5);
  a.layer[2] = lay(CG_FR_COVER, 1, 40, 80);
}

bool rheostat_claims(const std::string& h, int)
{
  return h == "update_rhe";
}

void rheostat_entry(cg_ins_art& a, int, const std::string&, const std::string&)
{
  a.look = CG_LOOK_KNOB;
  a.w = 60, a.h = 64;
  a.layer[0] = lay(CG_FR_KNOB, 1, 36, 36);
}

bool engine_levers_claims(const std::string& h, int)
{
  return h == "update_econs";
}

void engine_levers_entry(cg_ins_art& a, int c, const std::string&, const std::string&)
{
  a.look = CG_LOOK_LEVER;
  int frames = 2;
  if (c == 48) frames = 6;
  else if (any(c, {47, 49, 51, 53})) frames = 1;
  else if (any(c, {58, 59, 458})) frames = 3;
  a.w = 60, a.h = 200;
  a.layer[0] = lay(CG_FR_LEVER, frames, 40, 40);
  // The thrust vector's handle writes its limits beside the slot.
  if (c == 59) a.layer[3] = numbers(3);
}

bool flaps_claims(const std::string& h, int)
{
  return h == "update_flaps";
}

void flaps_entry(cg_ins_art& a, int c, const std::string&, const std::string&)
{
  if (in(c, 62, 64)) {
    a.look = CG_LOOK_LEVER;
    a.w = 70, a.h = 200;
    a.layer[0] = lay(CG_FR_LEVER, 2, 44, 30);
  } else {
    a.look = c == 65 ? CG_LOOK_TAPE : CG_LOOK_DIAL;  // flap indicator
    a.w = c == 65 ? 60 : 110, a.h = c == 65 ? 140 : 110;
    a.scale = c == 65 ? linear(0, 40, 60, -60, 10, 5) : linear(0, 40, -30, 120, 10, 5);
    a.legend = "FLAPS";
    a.layer[0] = lay(CG_FR_NEEDLE, 1, c == 65 ? 30 : 12, c == 65 ? 12 : 100);
  }
}

bool trims_claims(const std::string& h, int)
{
  return h == "update_trims";
}

void trims_entry(cg_ins_art& a, int c, const std::string&, const std::string&)
{
  const bool wheel = c % 2 == 0;
  a.look = wheel ? CG_LOOK_KNOB : CG_LOOK_TAPE;
  a.w = wheel ? 50 : 60, a.h = wheel ? 150 : 140;
  a.scale = linear(-1, 1, -60, 60, 1, 0.25f);
  a.layer[0] = wheel ? lay(CG_FR_WHEEL, 10, 40, 140) : lay(CG_FR_NEEDLE, 1, 30, 12);
}

bool autopilot_claims(const std::string& h, int)
{
  return h == "update_otto";
}

void autopilot_entry(cg_ins_art& a, int c, const std::string&, const std::string& n)
{
  if (in(c, 272, 281) || c == 402 || c == 444) {
    a.look = CG_LOOK_LAMP;
    a.w = 64, a.h = 32;
    a.layer[0] = lay(CG_FR_LAMP, 2, 56, 26);
    a.legend = upper_words(n);
    return;
  }
  if (in(c, 282, 293) || in(c, 494, 497)) {
    a.look = in(c, 286, 289) ? CG_LOOK_DIGITAL : CG_LOOK_KNOB;
    a.w = in(c, 290, 293) ? 110 : 60, a.h = 50;
    a.layer[0] = lay(CG_FR_KNOB, 1, 30, 30);
    // 495's bank-limit ring: one frame for each of its seven positions,
    // the ring's hot spot 25 either side of the centre.
    if (c == 495) a.layer[0] = lay(CG_FR_KNOB, 7, 50, 50), a.h = 60;
    // The selectors' read-outs cut their strip into one row per place:
    // speed and heading three, altitude five, vertical speed four.
    a.layer[3] = numbers(in(c, 290, 293) ? CG_READOUT_PLACES[c - 290] : 5);
    a.legend = upper_words(n.substr(n.rfind('_') + 1));
    if (in(c, 494, 497)) a.legend = upper_words(n.substr(8, 3));
    return;
  }
  if (in(c, 592, 595)) {
    // The glass displays' selected values: the same read-outs, one strip
    // row per place, on a ground the handler draws first.
    a.look = CG_LOOK_ELEMENT;
    a.layer[0] = lay(CG_FR_GROUND, 1, CG_READOUT_GROUND_W, CG_READOUT_GROUND_H);
    a.layer[3] = numbers(CG_READOUT_PLACES[c - 592]);
    return;
  }
  a.look = CG_LOOK_BUTTON;  // engage buttons
  a.w = 56, a.h = 40;
  a.layer[0] = lay(CG_FR_PUSH, 3, 48, 32);
  a.legend = upper_words(n.substr(4, n.find("_eng") - 4));
}

constexpr cg_ins_family kFamilies[] = {
    {blank_claims, blank_entry},
    {tail_number_claims, tail_number_entry},
    {dashboard_claims, dashboard_entry},
    {annunciator_claims, annunciator_entry},
    {water_claims, water_entry},
    {rheostat_claims, rheostat_entry},
    {engine_levers_claims, engine_levers_entry},
    {flaps_claims, flaps_entry},
    {trims_claims, trims_entry},
    {autopilot_claims, autopilot_entry},
};

}  // namespace

bool CG_control_entry(cg_ins_art& a, int c, const std::string& h, const std::string& n)
{
  return CG_ins_fill_first(kFamilies, a, c, h, n);
}
