#include "PLN_WINGS.h"

#include <algorithm>
#include <string>

#include "HL_BTN.h"
#include "HL_BTN_controls.h"
#include "HL_DRPLANE_draw.h"
#include "HL_TYPES.h"
#include "PLN_SCREEN.h"
#include "PLN_SPECS.h"

namespace {

constexpr int FRAME_KIND = 13, DRAWING_KIND = 15;
constexpr float REST = -1.0f;
constexpr int ELS_MIN = 2, ELS_MAX = 10;
constexpr int PYLONS_A_GROUP = 8;

const std::string& txt(int n) { return stl.text[n]; }

// One check box of an element column.
struct element_box {
  int (veh_struct::*flags)[ACF_PARTS][ACF_ELEMS];
  const char* name;
  float y;
  int label;
};

constexpr element_box ELEMENT_BOXES[] = {
    {&veh_struct::ail1, "ail1", 330, 113},         {&veh_struct::ail2, "ail2", 310, 114},
    {&veh_struct::spo1, "spo1", 290, 115},         {&veh_struct::spo2, "spo2", 270, 392},
    {&veh_struct::yawb, "yawb", 250, 119},         {&veh_struct::elev, "elev", 230, 117},
    {&veh_struct::rudd, "rudd", 210, 118},         {&veh_struct::flap, "flap", 190, 111},
    {&veh_struct::slat, "slat", 170, 112},         {&veh_struct::sbrk, "sbrk", 150, 116},
    {&veh_struct::inc_ail1, "inc_ail1", 130, 335}, {&veh_struct::inc_ail2, "inc_ail2", 110, 147},
    {&veh_struct::inc_elev, "inc_elev", 90, 142},  {&veh_struct::inc_rudd, "inc_rudd", 70, 143},
    {&veh_struct::inc_vect, "inc_vect", 50, 336},  {&veh_struct::inc_trim, "inc_trim", 30, 296},
};

// A column label: its left text only in column 0, never its right text.
std::string column_label(int n, int el)
{
  std::string out;
  label_part(txt(n), &out, el == 0, 0);
  return out;
}

// The location fields. A pylon's location is shown and edited relative to
// part 0; the stored value takes the edited one back only in a frame in
// which its field changed, so that merely showing the screen leaves it be.
void location_fields(int en, int relative)
{
  veh_struct& v = veh[0];
  struct axis {
    float* arm;
    float origin;
    float y;
    int label;
    char dir;
    const char* name;
  } const axes[] = {{&v.Zarm[en], v.Zarm[0], 615, 106, 'z', "Zarm"},
                    {&v.Xarm[en], v.Xarm[0], 565, 107, 'x', "Xarm"},
                    {&v.Yarm[en], v.Yarm[0], 515, 108, 'y', "Yarm"}};
  for (const axis& a : axes) {
    const std::string label = PLN_shown(a.name, en, xyz_name(txt(a.label), a.dir));
    if (!relative) {
      BTN_flt(480, a.y, a.arm, 5, 2, 1, label);
      continue;
    }
    float shown = *a.arm - a.origin;
    if (BTN_flt(480, a.y, &shown, 5, 2, 1, label)) *a.arm = shown + a.origin;
  }
}

void part_fields(int win, int en)
{
  veh_struct& v = veh[0];
  BTN_flt(100, 615, &v.semilen_SEG[en], 5, 2, 0, PLN_shown("semilen_SEG", en, txt(101)));
  BTN_flt(100, 565, &v.Croot[en], 5, 2, 0, PLN_shown("Croot", en, txt(102)));
  BTN_flt(100, 515, &v.Ctip[en], 5, 2, 0, PLN_shown("Ctip", en, txt(103)));
  BTN_flt_range(290, 565, &v.sweep1[en], 5, 2, -90, 90, PLN_shown("sweep1", en, txt(104)));
  BTN_flt_range(290, 515, &v.dihed1[en], 5, 2, -180, 180, PLN_shown("dihed1", en, txt(105)));
  location_fields(en, win == PLN_WIN_PYLONS);
  if (win == PLN_WIN_SURFACES) BTN_bool(80, 465, &v.is_left[en], PLN_shown("is_left", en, txt(358)), 0);
}

void pylon_boxes(int en)
{
  veh_struct& v = veh[0];
  const int points = std::clamp(v.num_thrustpoints, 0, PYLONS_A_GROUP);
  for (int el = 0; el < points; ++el)
    BTN_bool(170 + 20.0f * el, 50, &v.part_eq[en + el], PLN_shown("part_eq", en + el, el == 0 ? txt(385) : ""), 0);
}

void element_column(int en, int el)
{
  veh_struct& v = veh[0];
  const float x = PLN_element_x(el);
  BTN_flt(x, 365, &v.incidence[en][el], 3, 1, 1,
          PLN_shown(("incidence[" + std::to_string(en) + "]").c_str(), el, column_label(110, el)));
  for (const element_box& b : ELEMENT_BOXES) {
    int* flag = &(v.*b.flags)[en][el];
    const std::string name = std::string(b.name) + "[" + std::to_string(en) + "]";
    if (!BTN_bool(x + 16, b.y, flag, PLN_shown(name.c_str(), el, column_label(b.label, el)), 0)) continue;
    // An element carries a flap or ailerons, not both.
    if (b.flags == &veh_struct::ail1 || b.flags == &veh_struct::ail2) v.flap[en][el] = 0;
    if (b.flags == &veh_struct::flap) v.ail1[en][el] = v.ail2[en][el] = 0;
  }
}

}  // namespace

int PLN_wing_part(int win, int tab)
{
  switch (win) {
    case PLN_WIN_WINGS: return tab < 4 ? 9 + 2 * tab : 13 + tab;
    case PLN_WIN_SURFACES: return 20 + tab;
    case PLN_WIN_PYLONS: return 28 + 8 * tab;
    default: return -1;
  }
}

float PLN_element_x(int el) { return 130.0f + 46.0f * el; }

void PLN_wing_screen(int win, int tab, float tab_dy)
{
  veh_struct& v = veh[0];
  const int en = PLN_wing_part(win, tab);
  if (en < 0) return;
  float x2 = 0, y2 = 0;
  BTN_subwin(tab_dy, FRAME_KIND, 10, 10, 580, 406, txt(411), &x2, &y2);
  BTN_subwin(tab_dy, FRAME_KIND, 10, 426, 580, REST, txt(410), &x2, &y2);
  BTN_subwin(tab_dy, DRAWING_KIND, 600, 10, REST, REST, "", &x2, &y2);
  const float draw_x2 = x2 - 20, draw_y2 = y2 - 20;
  part_fields(win, en);
  if (win == PLN_WIN_PYLONS) {
    pylon_boxes(en);
  } else if (v.part_eq[en]) {
    BTN_int_range(40, 365, &v.els[en], 2, ELS_MIN, ELS_MAX, PLN_shown("els", en, txt(109)));
    const int shown = std::clamp(v.els[en], 0, ACF_ELEMS);
    for (int el = 0; el < shown; ++el) element_column(en, el);
  }
  plot_plane_2D(600, 10, draw_x2, draw_y2, 0);
}
