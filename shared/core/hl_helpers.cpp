#include "hl_helpers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "hl_string.h"

int64_t ms1 = 0;

void checklen(const char* text) { str_fits(std::string(text, strnlen(text, STR_DIM))); }

int is_a_dir_char(const char& c) { return c == ':' || c == '/' || c == '\\'; }

void app_C(char* C1, const char* C2)
{
  checklen(C1);
  checklen(C2);
  const std::string joined = std::string(C1) + C2;
  // Nothing is written past the field, even when the alert comes back.
  if (!str_fits(joined)) return;
  std::memcpy(C1, joined.c_str(), joined.size() + 1);
}

void C_plus_C(const char* C1, const char* C2, char* C3)
{
  checklen(C1);
  checklen(C2);
  const std::string joined = std::string(C1) + C2;
  checklen(joined.c_str());
  std::memcpy(C3, joined.c_str(), joined.size() + 1);
}

namespace {

template <typename... V>
void sprint_bounded(std::string* target, const std::string& form, V... values)
{
  char buf[STR_DIM];
  // snprintf writes at most 499 characters and the terminator, whatever the
  // format asks for.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::snprintf(buf, sizeof buf, form.c_str(), values...);
#pragma GCC diagnostic pop
  if (n < 0) buf[0] = '\0';
  *target = buf;
}

}  // namespace

void stl_sprint(std::string* stl_targ_string, const std::string& stl_form_string, float val1, float val2)
{
  sprint_bounded(stl_targ_string, stl_form_string, static_cast<double>(val1), static_cast<double>(val2));
}

void stl_sprint(std::string* stl_targ_string, const std::string& stl_form_string, float val)
{
  sprint_bounded(stl_targ_string, stl_form_string, static_cast<double>(val));
}

void get_path_with_path(std::string* file, const std::string& path)
{
  if (path.empty()) {
    file->clear();
    return;
  }
  int i = static_cast<int>(path.size()) - 1;
  while (i > 0 && !is_a_dir_char(path[i])) --i;
  *file = path.substr(0, i + 1);
}

namespace {

// The text as a lower-case 500-character field.
std::string lower_field(const std::string& s)
{
  char buf[STR_DIM];
  C_to_C(s.c_str(), buf);
  std::string out(buf);
  for (char& c : out) xchr_to_lower(&c);
  return out;
}

int sign_of(int c) { return c < 0 ? -1 : c > 0 ? 1 : 0; }

}  // namespace

int lo_case_strcmp(const std::string& upp_str1, const std::string& upp_str2)
{
  return sign_of(std::strcmp(lower_field(upp_str1).c_str(), lower_field(upp_str2).c_str()));
}

int lo_case_strcmp_len(const std::string& upp_str1, const std::string& upp_str2, int len)
{
  if (len <= 0) return 0;
  return sign_of(std::strncmp(lower_field(upp_str1).c_str(), lower_field(upp_str2).c_str(), static_cast<size_t>(len)));
}

void int_to_str(int input, char* str, int min_len)
{
  min_len = std::clamp(min_len, 0, 10);
  long long mag = input;
  int pos = 0;
  if (mag < 0) {
    str[pos++] = '-';
    mag = -mag;
  }
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + mag % 10);
    mag /= 10;
  } while (mag > 0);
  for (int i = n; i < min_len; ++i) str[pos++] = '0';
  while (n > 0) str[pos++] = digits[--n];
  str[pos] = '\0';
}

void int_to_str(int input, std::string* str, int min_len)
{
  if (!str) return;
  char text[12];
  int_to_str(input, text, min_len);
  *str = text;
}

int nuke_ext(std::string* path)
{
  if (path->size() <= 4) return 0;
  path->resize(path->size() - 4);
  return 1;
}

std::string partname(int en) { return en >= 0 && en < ACF_PARTS ? stl.text[820 + en] : std::string(); }

float sign(float in) { return in < 0.0f ? -1.0f : 1.0f; }

int int_abs(int in) { return in < 0 ? -in : in; }

float fltnear(float in, float nearest) { return static_cast<float>(intround(in / nearest)) * nearest; }

float fltmax5(float x1, float x2, float x3, float x4, float x5)
{
  float m3 = x1 > x2 ? x1 : x2;
  m3 = m3 > x3 ? m3 : x3;
  const float m2 = x4 > x5 ? x4 : x5;
  return m3 > m2 ? m3 : m2;
}

int intmin2(int x1, int x2) { return x1 < x2 ? x1 : x2; }

void int_switch(int* a, int* b)
{
  const int t = *a;
  *a = *b;
  *b = t;
}

void flt_switch(float* a, float* b)
{
  const float t = *a;
  *a = *b;
  *b = t;
}

void sec_to_hrs_min(float sec, int* hrs, int* min)
{
  const int s = static_cast<int>(sec);
  *hrs = s / 3600;
  *min = s / 60 - *hrs * 60;
}

void find_normal_vects(const float* a, const float* b, float* n)
{
  const float x = a[1] * b[2] - a[2] * b[1];
  const float y = a[2] * b[0] - a[0] * b[2];
  const float z = a[0] * b[1] - a[1] * b[0];
  const float len = std::sqrt(x * x + y * y + z * z);
  if (!(len > 0.0f)) {
    n[0] = 0.0f;
    n[1] = 1.0f;
    n[2] = 0.0f;
    return;
  }
  n[0] = x / len;
  n[1] = y / len;
  n[2] = z / len;
}

// The performance counter, in ticks of 100 ns: real time, whatever clock the
// program runs on, so a processor profile of a scripted run measures the work
// and not the script's steps.
static int64_t perf_counter()
{
  using ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  return std::chrono::duration_cast<ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int del_time()
{
  const int64_t now = perf_counter();
  const int d = static_cast<int>(static_cast<double>(now - ms1) * 0.01);
  ms1 = now;
  return d;
}

namespace {

int engine_type(int p, int en)
{
  if (p < 0 || p >= ACF_SLOTS || en < 0 || en >= ACF_ENGINES) return -1;
  return veh[p].engn_type[en];
}

bool gear_part(int p, int en) { return p >= 0 && p < ACF_SLOTS && en >= 0 && en < ACF_PARTS; }

float gear_leg(int p, int en)
{
  const veh_struct& v = veh[p];
  return v.gear_leglen[en] - (1.0f - v.gear_deploy[en]) * v.strut_comp[en];
}

}  // namespace

int en_is_recip(int p, int en)
{
  const int t = engine_type(p, en);
  return t == 0 || t == 1;
}

int en_is_turbo(int p, int en)
{
  const int t = engine_type(p, en);
  return t == 2 || t == 8;
}

int en_is_elec(int p, int en) { return engine_type(p, en) == 3; }

float ret_gear_xnodef(int p, int en)
{
  if (!gear_part(p, en)) return 0.0f;
  const veh_struct& v = veh[p];
  return v.Xarm[en] + gear_leg(p, en) * std::sin(v.gear_latN[en] * con.degtorad) * std::cos(v.gear_lonN[en] * con.degtorad);
}

float ret_gear_ynodef(int p, int en)
{
  if (!gear_part(p, en)) return 0.0f;
  const veh_struct& v = veh[p];
  return v.Yarm[en] - gear_leg(p, en) * std::cos(v.gear_latN[en] * con.degtorad) * std::cos(v.gear_lonN[en] * con.degtorad);
}

float ret_gear_znodef(int p, int en)
{
  if (!gear_part(p, en)) return 0.0f;
  const veh_struct& v = veh[p];
  return v.Zarm[en] - gear_leg(p, en) * std::sin(v.gear_lonN[en] * con.degtorad);
}
