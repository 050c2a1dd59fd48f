// The orbiter's legacy primary display: the horizon and heading pictures of
// the glass attitude and heading instruments, five see-through tapes (angle
// of attack, airspeed, vertical speed, altitude and deceleration) and the
// Mach number. The borrowed pictures gate themselves on power and failure;
// the tapes are drawn whatever the power.
#include <algorithm>

#include "HL_TYPES.h"
#include "ol_handlers.h"
#include "ol_kit.h"
#include "ol_orbiter.h"

namespace {

constexpr float TOP_ROW_Y = 70.0f, BOT_ROW_Y = -75.0f;
constexpr float TAPE_LABEL_Y = 70.0f, TAPE_NUMBER_Y = 56.0f, TAPE_UNITS_Y = -65.0f;
constexpr int WHITE = 43, BLACK = 66, DARK_GREY = 61, LIGHT_GREY = 49, MAGENTA = 65;

struct tape {
  const char* caption;
  float ox, oy;
  int background, colour;
  float step;
  int modnum;
  float pix_per_unit;
  int dir;
  float cap_x, cap_y, num_x, num_y;
  int dec;
  const char* unit;
  float unit_x, unit_y;
  const char* beside = nullptr;  // a unit right of the readout
};

// Runs draw with the origin moved by (dx, dy), then moves it back.
template <class F>
void at(float dx, float dy, F draw)
{
  mnw.win_x += dx, mnw.win_y += dy;
  draw();
  mnw.win_x -= dx, mnw.win_y -= dy;
}

void draw_tape(const tape& t, float value)
{
  at(t.ox, t.oy, [&] {
    OLD_orb_fill(t.background, -12.0f, -50.0f, 24.0f, 100.0f);
    OLD_plot_clear_tape(t.colour, MAGENTA, -11.0f, 10.0f, 0.0f, 50.0f, -999.0f, value, t.step, t.modnum,
                        t.pix_per_unit, t.dir, 0, OLD_CS_N);
    OLD_orb_text(WHITE, t.cap_x, t.cap_y, t.caption);
    if (t.beside) OLD_orb_text(WHITE, 6.0f, TAPE_NUMBER_Y, t.beside);
    OLD_orb_text(WHITE, t.unit_x, t.unit_y, t.unit);
    OLD_OGL_number(WHITE, t.num_x, t.num_y, value, 3, t.dec, 1, OLD_CS_N);
  });
}

}  // namespace

void OLD_update_orb_prim()
{
  at(0.0f, TOP_ROW_Y, [] { OLD_update_arthoriz(); });
  at(0.0f, BOT_ROW_Y, [] { OLD_update_DG_HSI(); });

  const flt_struct& f = flt[0];
  const tape tapes[5] = {
      {"ALPH", -100, TOP_ROW_Y, DARK_GREY, WHITE, 1.0f, 5, 10.0f, 2, -12, TAPE_LABEL_Y, -9, TAPE_NUMBER_Y, 1, "deg",
       -9, TAPE_UNITS_Y},
      {"KIAS", -70, TOP_ROW_Y, DARK_GREY, WHITE, 5.0f, 10, 2.0f, 1, -12, TAPE_LABEL_Y, -9, TAPE_NUMBER_Y, 0, "kt", -6,
       TAPE_UNITS_Y},
      {"VERT", 70, TOP_ROW_Y, DARK_GREY, WHITE, 1.0f, 5, 10.0f, 2, -12, TAPE_LABEL_Y, -6, TAPE_NUMBER_Y, 0, "ft/s",
       -12, TAPE_UNITS_Y},
      {"ALT", 100, TOP_ROW_Y, DARK_GREY, WHITE, 1.0f, 5, 10.0f, 1, -9, TAPE_LABEL_Y, -12, TAPE_NUMBER_Y, 0, "ft", -6,
       TAPE_UNITS_Y, "k"},
      {"DEC", -100, BOT_ROW_Y, LIGHT_GREY, BLACK, 0.5f, 1, 20.0f, 2, 14, 6, 14, -3, 1, "f/s", 14, -12},
  };
  const float values[5] = {f.alpha * std::clamp(f.V_msc, 0.0f, 1.0f), f.v_ind_kts, f.vvi_ind_fpm / 60.0f,
                           f.h_ind_ft * 0.001f, OLD_orb_decel_fss()};
  for (int i = 0; i < 5; ++i) draw_tape(tapes[i], values[i]);

  OLD_OGL_number(WHITE, -82.0f, -20.0f, f.Mach, 4, 2, 0, OLD_CS_N);
  OLD_orb_text(WHITE, -82.0f, -29.0f, "MACH");
}
