// The pieces of the controller's calls: phonetic words, call signs, random
// aircraft types and codes, frequencies, headings, runways, altimeter
// settings and winds, and the filter of the ATC menu's airport lists.
#include "DO_ATC.h"

#include <cmath>
#include <cstring>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "io_rwx.h"
#include "plat_rand.h"

namespace {

// A random integer from a to b, one draw of the program's generator.
int atc_rand_int(int a, int b) { return a + crt_rand() * (b - a + 1) / (CRT_RAND_MAX + 1); }

// Away from zero at one half, then toward zero.
int atc_round(float v) { return static_cast<int>(v < 0.0f ? v - 0.5f : v + 0.5f); }

// fmod leaves a value between -360 and 360, so one correction is enough: 270 becomes -90. Both 180
// and -180 pass unchanged, which is harmless to callers that take the absolute value.
float atc_fold_180(float a)
{
  a = std::fmod(a, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a < -180.0f) a += 360.0f;
  return a;
}

// Gives exactly one character for any input, which the fixed text arrays below depend on.
char atc_digit(int d) { return (d < 0 || d > 9) ? '0' : static_cast<char>('0' + d); }

const char* const phonetic_digits[10] = {"zero", "one", "two",   "three", "four",
                                         "five", "six", "seven", "eight", "niner"};
const char* const phonetic_letters[26] = {"alpha",  "bravo",   "charlie", "delta",  "echo",   "foxtrot", "golf",
                                          "hotel",  "india",   "juliet",  "kilo",   "leema",  "mike",    "november",
                                          "oscar",  "papa",    "quebec",  "romeo",  "sierra", "tango",   "uniform",
                                          "victor", "whiskey", "x ray",   "yankee", "zooloo"};

// Light types first; 11 to 17 belong to both sets.
const char* const plane_types[26] = {
    "Cessna 152",     "Cessna 172",     "Piper Warrior", "Piper Archer",  "Piper Arrow", "Beech Duke",
    "Tobago",         "Trinidad",       "Mooney",        "Glasair",       "Lancair",     "Beech Duchess",
    "Beech Baron",    "Cessna 310",     "Cessna 414",    "Pilatus PC 12", "Beech Starship",
    "Piaggio Avanti", "Lear 35",        "Lear 55",       "Cessna Citation", "Boeing 727", "Boeing 737",
    "Boeing 757",     "Boeing 767",     "Airbus A-300"};

// The sign is tested before the cast, since a negative index would turn into a huge size_t. With
// no airports loaded every index fails.
bool atc_apt_ok(int apt) { return apt >= 0 && static_cast<size_t>(apt) < vec_apt.size(); }

}  // namespace

void get_phonetic(char w, std::string* input)
{
  if (w >= '0' && w <= '9')
    *input = phonetic_digits[w - '0'];
  else if (w >= 'A' && w <= 'Z')
    *input = phonetic_letters[w - 'A'];
}

void app_rand_plane(std::string* input, float z)
{
  // The bounds are positions in plane_types, so adding or moving a type means changing them too.
  // Exactly 10000 ft draws from the faster set.
  const int i = z < 10000.0f ? atc_rand_int(0, 17) : atc_rand_int(11, 25);
  *input += plane_types[i];
}

void app_freq(std::string* input, int f1, int f2)
{
  // 118 and 30 give "1 1 8 point 3 0", and an f2 of 5 reads "0 5".
  const int hundreds = f1 / 100;
  const int tens = (f1 - hundreds * 100) / 10;
  const int units = f1 - hundreds * 100 - tens * 10;
  const int f2_tens = f2 / 10;
  const int f2_units = f2 - f2_tens * 10;
  const char text[] = {atc_digit(hundreds), ' ', atc_digit(tens), ' ', atc_digit(units), ' ', 'p', 'o', 'i', 'n', 't',
                       ' ', atc_digit(f2_tens), ' ', atc_digit(f2_units), '\0'};
  *input += text;
}

void app_squawk(std::string* input)
{
  for (int i = 0; i < 4; ++i) {
    if (i) *input += ' ';
    *input += atc_digit(atc_rand_int(0, 7));
  }
}

// Works in two stages: the nearby localizer closest to the wind is chosen first, then the runway
// end that best fits that localizer, or the wind itself when there is none.
void get_active_rway(int apt_wrl_use, int* rwy_wrl_use, int* direction, int* ils_loc_found, int* ILS_to_use,
                     int check_rwx)
{
  *rwy_wrl_use = 0;
  *direction = 1;
  *ils_loc_found = 0;
  *ILS_to_use = 0;
  // The results already hold runway 0, first end, so an unknown airport or one without runways
  // still leaves defined values. The caller must test the airport itself, as
  // app_current_rway_string does.
  if (!atc_apt_ok(apt_wrl_use) || vec_apt[apt_wrl_use].rwy.empty()) return;
  const vec_apt_struct& apt = vec_apt[apt_wrl_use];
  const float lat0 = apt.rwy[0].lat;
  const float lon0 = apt.rwy[0].lon;

  float wnd_dir = atm.set_wind_dir_mag[0];
  float wnd_spd = atm.set_wind_spd_kts[0];
  if (check_rwx && atm.use_rwx) {
    float z_time = 0.0f, vis = 0.0f, temp = 0.0f, dewp = 0.0f, gus = 0.0f, baro = 0.0f;
    int cld_type[2] = {0, 0}, obs_vis = 0, obs_den = 0;
    float cld_base[2] = {0.0f, 0.0f}, cld_tops[2] = {0.0f, 0.0f};
    // The report writes into copies, so a failed one leaves the set wind in force.
    float dir = wnd_dir, spd = wnd_spd;
    if (get_METAR(lat0, lon0, &z_time, cld_type, cld_base, cld_tops, &vis, &obs_vis, &obs_den, &temp, &dewp, &dir,
                  &spd, &gus, &baro) >= 0) {
      wnd_dir = dir;
      wnd_spd = spd;
    }
  }

  float best_loc = 999.0f;
  for (size_t n = 0; n < vec_nav.size(); ++n) {
    const vec_nav_struct& nav = vec_nav[n];
    if (nav.type != 4 && nav.type != 5) continue;
    const float dlat = nav.lat - lat0;
    const float dlon = nav.lon - lon0;
    // Both differences are in degrees, and 60 turns them into minutes, one nautical mile each
    // along a meridian.
    if (std::sqrt(dlat * dlat + dlon * dlon) * 60.0f >= 5.0f) continue;
    // The wind is magnetic and psi_true is true, so the variation comes off first: wind 280 with
    // mag_var 10 is 270, which is 5 degrees from a localizer at 265.
    const float diff = std::fabs(atc_fold_180((wnd_dir - env.mag_var) - nav.psi_true));
    if (diff < best_loc) {
      best_loc = diff;
      *ils_loc_found = 1;
      *ILS_to_use = static_cast<int>(n);
    }
  }
  // With a wind of 5 kt or less and no localizer, the default runway stands.
  if (!*ils_loc_found && wnd_spd <= 5.0f) return;

  // Once a localizer is found its course decides, even in a strong wind.
  const float ref = *ils_loc_found ? vec_nav[*ILS_to_use].psi_true : wnd_dir - env.mag_var;
  int best = 1 << 30;
  for (size_t r = 0; r < apt.rwy.size(); ++r) {
    const vec_rwy_struct& rwy = apt.rwy[r];
    if (rwy.num_str[0] == 'x') continue;
    // The lower score wins: degrees off the reference, less one for each 100 units of length. A
    // runway 10 degrees off with length 5000 scores -40 and loses to one 30 degrees off with
    // length 9000, at -60.
    const int d1 = static_cast<int>(std::fabs(atc_fold_180(ref - rwy.psi_true)) - rwy.len / 100.0f);
    const int d2 = static_cast<int>(std::fabs(atc_fold_180(ref - rwy.psi_true - 180.0f)) - rwy.len / 100.0f);
    if (d1 < best) {
      best = d1;
      *rwy_wrl_use = static_cast<int>(r);
      *direction = 1;
    }
    // The comparison is strict, so on a tie the first end, or the earlier runway, is kept.
    if (d2 < best) {
      best = d2;
      *rwy_wrl_use = static_cast<int>(r);
      *direction = -1;
    }
  }
}

void app_current_rway_string(std::string* input, int apt_wrl_use, int check_rwx)
{
  int rwy = 0, dir = 1, loc_found = 0, loc = 0;
  get_active_rway(apt_wrl_use, &rwy, &dir, &loc_found, &loc, check_rwx);
  if (!atc_apt_ok(apt_wrl_use) || vec_apt[apt_wrl_use].rwy.empty()) return;
  std::string first, second;
  get_rway_strings(apt_wrl_use, rwy, &first, &second);
  const std::string& used = dir == -1 ? second : first;
  *input += "runway ";
  *input += used.substr(0, 3);
  // The side letter is read from the first end's name and swapped for the opposite end: with "0 9
  // L" as the first end, direction -1 says "right".
  const char side = first.size() > 4 ? first[4] : ' ';
  if (side == 'L') *input += dir == 1 ? " left" : " right";
  if (side == 'C') *input += " center";
  if (side == 'R') *input += dir == 1 ? " right" : " left";
}

void app_heading_string(std::string* input, int h, int hownear)
{
  if (hownear < 1) hownear = 1;
  h %= 360;
  // Negative headings are expected: app_wind_string passes the wind direction less its variation.
  if (h < 0) h += 360;
  // To the nearest 10, 357 gives 36 * 10 = 360 and 45 gives 50. A result of 0 is then spoken as
  // 360.
  int h2 = atc_round(static_cast<float>(h) / static_cast<float>(hownear)) * hownear;
  if (h2 == 0) h2 = 360;
  const char text[] = {atc_digit(h2 / 100), ' ', atc_digit(h2 / 10 % 10), ' ', atc_digit(h2 % 10), '\0'};
  *input += text;
}

void app_altimeter_string(std::string* input, float baro_inhg)
{
  char num[12];
  if (con.metric_press) {
    int_to_str(atc_round(baro_inhg * con.hg_tomil), num, 0);
    *input += "area QNH ";
  } else {
    // Rounding keeps a product just under 2992 from being read as 2991.
    int_to_str(atc_round(baro_inhg * 100.0f), num, 0);
    *input += "altimeter ";
  }
  *input += num;
}

void app_wind_string(std::string* input, int wnd_dir, int wnd_spd, int shr_dir, int shr_spd)
{
  // Calm and light are judged on the speed with the gust part added, so 3 and 1 count as 4 and
  // read as light and variable.
  const int s = wnd_spd + shr_spd;
  if (s < 1) {
    *input += "Wind calm";
    return;
  }
  if (s < 5) {
    *input += "Wind light and variable";
    return;
  }
  char num[12];
  if (shr_spd > 5) *input += "Wind shear alert. ";
  *input += "Wind ";
  app_heading_string(input, wnd_dir, 10);
  *input += " at ";
  int_to_str(wnd_spd, num, 0);
  *input += num;
  if (shr_dir > 10) {
    *input += " variable ";
    // Wind 10 with variation 20 reads "3 5 0 to 0 3 0".
    app_heading_string(input, wnd_dir - shr_dir, 10);
    *input += " to ";
    app_heading_string(input, wnd_dir + shr_dir, 10);
  }
  if (shr_spd > 5) {
    *input += " gust ";
    // The gust is the total: 15 kt with 10 more reads "gust 25".
    int_to_str(s, num, 0);
    *input += num;
  }
}

void start_command_string(std::string* input, int us)
{
  std::string reg;
  if (us) {
    *input = std::string(atc.callsign_for_us, strnlen(atc.callsign_for_us, sizeof(atc.callsign_for_us)));
    *input += ' ';
    // The registration field need not carry an end mark.
    reg.assign(veh[0].tailnum, strnlen(veh[0].tailnum, sizeof(veh[0].tailnum)));
  } else {
    for (int i = 0; i < 3; ++i) reg += code_to_char(atc_rand_int(1, 10));
    reg += code_to_char(atc_rand_int(1, 36));
    reg += code_to_char(atc_rand_int(11, 36));
  }
  // Starts at 1, so the registration's first character is not spoken: "N12A" gives "one two alpha
  // ", and a made-up registration of five characters gives four words.
  for (size_t i = 1; i < reg.size(); ++i) {
    std::string word;
    // word starts empty and stays so for a character without a phonetic word, such as a dash,
    // which then adds only a blank.
    get_phonetic(reg[i], &word);
    if (reg[i] == ' ') continue;
    *input += word;
    *input += ' ';
  }
}

int use_apt(int apt_wrl_use)
{
  if (!atc_apt_ok(apt_wrl_use)) return 0;
  const vec_apt_struct& apt = vec_apt[apt_wrl_use];
  if (!apt.inreg) return 0;
  // Levels 1 and 2 split the airports by tower, so none appears in both lists. Levels above 4 list
  // navaids and don't belong here.
  switch (atc.menu_level) {
    case 1: return apt.atc_twr ? 1 : 0;
    case 2: return apt.atc_twr ? 0 : 1;
    case 3: return 1;
    // Every airport of a loaded region lies close enough to land at.
    case 4: return apt.atc_twr ? 1 : 0;
    default: return 0;
  }
}
