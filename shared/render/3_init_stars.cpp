// Reading the star catalogue: a text file mapped and scanned in place, one
// record a line.
#include "3_init_stars.h"

#include <cmath>
#include <string>

#include "3_init_gl.h"
#include "HL_TYPES.h"
#include "IO_MAP.h"
#include "IO_UTILS.h"
#include "hl_gl.h"
#include "hl_scan.h"

namespace {

constexpr float BAND_LIMITS[REN_STAR_BANDS - 1] = {1.5f, 3.0f, 4.5f, 6.0f, 7.5f};

bool line_end(unsigned char c) { return c == '\r' || c == '\n'; }

struct star_lists {
  bool open = false;
  bool made[REN_STAR_BANDS] = {};
  // A band gets one list per catalogue. A catalogue out of magnitude order
  // crosses a threshold again: its stars then stay in the list being
  // compiled, rather than a new list taking the band's name and leaving the
  // first one unreachable and never freed.
  void start(int band)
  {
    if (made[band]) return;
    stop();
    made[band] = true;
    ren.DL_stars[band] = static_cast<int>(INIT_gl.gen_lists(1));
    INIT_gl.new_list(static_cast<unsigned>(ren.DL_stars[band]), GL_COMPILE);
    open = true;
  }
  void stop()
  {
    if (open) INIT_gl.end_list();
    open = false;
  }
};

}  // namespace

void STARS_compile(const unsigned char* text, size_t size, size_t cursor)
{
  const int c_max = static_cast<int>(size);
  int c = static_cast<int>(cursor);
  star_lists lists;
  float prev = -999.9f;
  while (TXT_MAP_continue(text, c, c_max)) {
    // A record is read within its line: a short one reads its missing numbers
    // as 0 rather than from the next record.
    int eol = c;
    while (eol < c_max && !line_end(text[eol]) && text[eol] != 0) ++eol;
    const float ra = TXT_MAP_flt_scan(text, &c, eol);
    const float dec = TXT_MAP_flt_scan(text, &c, eol);
    const float mag = TXT_MAP_flt_scan(text, &c, eol);
    // The label (the rest of the line) is for people only. Empty lines
    // between records vanish with the line ends.
    c = eol;
    while (c < c_max && (line_end(text[c]) || text[c] == 0)) ++c;

    if (prev < -999.0f) lists.start(0);
    // The bands follow the records' order (bright to faint), not each star.
    for (int b = 0; b < REN_STAR_BANDS - 1; ++b)
      if (prev < BAND_LIMITS[b] && mag >= BAND_LIMITS[b]) lists.start(b + 1);
    const float alpha = ra * 360.0f / 24.0f * con.degtorad;
    const float delta = dec * con.degtorad;
    if (!std::isfinite(alpha) && alpha > 0.0f) {
      lists.stop();  // endless hours: a closing record all the same
    } else if (!std::isfinite(alpha) || !std::isfinite(delta)) {
      // Digits past what a float holds: no place in the sky, so no star.
    } else if (alpha > con.pim2) {
      lists.stop();  // a closing record: 24 hours or more
    } else if (lists.open) {
      const float cd = std::cos(delta);
      INIT_gl.vertex3f(-STAR_SPHERE_RADIUS * cd * std::sin(alpha), -STAR_SPHERE_RADIUS * cd * std::cos(alpha),
                       -STAR_SPHERE_RADIUS * std::sin(delta));
    }
    prev = mag;
  }
  // A catalogue without its closing record must not leave a list recording
  // every later OpenGL command.
  lists.stop();
}

void read_star_catalogue()
{
  std::string path = (env.planet == 1 ? mar_path : ear_path) + "astro.dat";
  set_dir_chars(&path);
  const unsigned char* begin = nullptr;
  XMappedFile map(path.c_str(), &begin);
  if (!map.ok()) return;
  int c_use = 0, c_max = 0;
  if (!MAP_check_file(FT_TEXT, map, begin, &c_use, &c_max, "740")) return;
  STARS_compile(begin, static_cast<size_t>(c_max), static_cast<size_t>(c_use));
}
