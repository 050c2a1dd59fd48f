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

namespace {

constexpr float BAND_LIMITS[REN_STAR_BANDS - 1] = {1.5f, 3.0f, 4.5f, 6.0f, 7.5f};

bool line_end(unsigned char c) { return c == '\r' || c == '\n'; }

// One number of a record: blanks (only blanks: a tab belongs to the number)
// skipped, then everything up to the next blank or the line's end. '-' and
// '+' set the sign wherever they stand, '.' starts the decimals, any other
// byte counts as a digit of value (byte - 48), so damaged text reads as some
// number rather than stopping the catalogue.
float scan_number(const unsigned char** p, const unsigned char* eol)
{
  while (*p < eol && **p == ' ') ++*p;
  double digits = 0.0, scale = 1.0, sign = 1.0;
  bool decimals = false;
  for (; *p < eol && **p != ' '; ++*p) {
    const unsigned char c = **p;
    if (c == '-') sign = -1.0;
    else if (c == '+') sign = 1.0;
    else if (c == '.') decimals = true;
    else {
      digits = digits * 10.0 + (static_cast<int>(c) - 48);
      if (decimals) scale *= 10.0;
    }
  }
  if (*p < eol) ++*p;  // the blank that ends it
  return static_cast<float>(sign * digits / scale);
}

// The closing line: "99" directly followed by a line end.
bool end_marker(const unsigned char* p, const unsigned char* end)
{
  return end - p >= 3 && p[0] == '9' && p[1] == '9' && line_end(p[2]);
}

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
  const unsigned char* p = text + cursor;
  const unsigned char* const end = text + size;
  star_lists lists;
  float prev = -999.9f;
  while (p < end && !end_marker(p, end)) {
    const unsigned char* eol = p;
    while (eol < end && !line_end(*eol) && *eol != 0) ++eol;
    const float ra = scan_number(&p, eol);
    const float dec = scan_number(&p, eol);
    const float mag = scan_number(&p, eol);
    // The label (the rest of the line) is for people only. Empty lines
    // between records vanish with the line ends.
    p = eol;
    while (p < end && (line_end(*p) || *p == 0)) ++p;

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
