// The airfoil file: written as version 700, read as 700, 650, 641 (which carry
// the coefficient tables) or 613 and 363 (shape parameters only; the tables
// are built from them), and loaded into the four table sets of an aircraft
// part from the aircraft's own "airfoils" folder or the common one.
#include "IO_AFL.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <iomanip>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "HL_ALERT.h"
#include "HL_MATH_FUN.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "hl_string.h"

namespace {

constexpr int afl_versions[] = {700, 650, 641, 613, 363};  // tried newest first

// The scalar parameters Llinrange to cm4 close the record; a file's read
// overwrites them all, so they are copied as one block.
constexpr size_t afl_scalars_at = offsetof(airfoil_struct, Llinrange);
constexpr size_t afl_scalars_len = sizeof(airfoil_struct) - afl_scalars_at;
static_assert(afl_scalars_len == 20 * sizeof(float), "Llinrange to cm4 are the record's last 20 floats");

// What one file put into one set: kept in set [0][0] of a record of its own.
struct afl_parsed_struct {
  int version;
  airfoil_struct afl;
};

int g_parse_once_depth = 0;

// The aircraft slot whose airfoils are being read (-1: none), and whether
// the last file read was damaged (its refusal already raised).
thread_local int g_afl_slot = -1;
thread_local bool g_afl_damaged = false;

// A damaged file read for an aircraft: the simulator refuses the aircraft
// while it loads softly (the default takes its place), the aircraft editor
// says so and goes on; anything else is the fatal alert.
int damaged_kind()
{
#if defined(ZN_PROG_CRAFTWRIGHT)
  return ALERT_MESSAGE;
#else
  return g_afl_slot >= 0 ? ACF_refusal_kind(g_afl_slot, ALERT_FATAL) : ALERT_FATAL;
#endif
}

// Thrown by the scanner past a refusal that is not fatal, caught by the reader.
struct afl_damaged {};
std::unordered_map<std::string, std::unique_ptr<afl_parsed_struct>> g_parsed;
// The damaged files of this load, each told once: every later part naming
// one is refused as the first was, without its box again.
std::unordered_set<std::string> g_damaged;

void copy_set(const airfoil_struct& from, int RT1, int Re1, airfoil_struct* to, int RT2, int Re2)
{
  to->re_num[RT2][Re2] = from.re_num[RT1][Re1];
  to->t_rat[RT2] = from.t_rat[RT1];
  to->mach_div[RT2] = from.mach_div[RT1];
  to->clM[RT2][Re2] = from.clM[RT1][Re1];
  to->clB[RT2][Re2] = from.clB[RT1][Re1];
  to->almin[RT2][Re2] = from.almin[RT1][Re1];
  to->almax[RT2][Re2] = from.almax[RT1][Re1];
  std::memcpy(to->cl[RT2][Re2], from.cl[RT1][Re1], sizeof(from.cl[0][0]));
  std::memcpy(to->cd[RT2][Re2], from.cd[RT1][Re1], sizeof(from.cd[0][0]));
  std::memcpy(to->cm[RT2][Re2], from.cm[RT1][Re1], sizeof(from.cm[0][0]));
  std::memcpy(reinterpret_cast<char*>(to) + afl_scalars_at, reinterpret_cast<const char*>(&from) + afl_scalars_at,
              afl_scalars_len);
}

// The body of an airfoil file after its header and device line, read as
// whitespace-separated numbers. Any number that is missing or unreadable is
// the file-scanning error, naming the file.
class afl_scanner {
public:
  afl_scanner(std::string text, std::string path) : text_(std::move(text)), path_(std::move(path)) {}

  // row: the table row being read (from 0), or -1 outside the table; the
  // alert names it.
  float num(int row = -1)
  {
    skip_blank();
    const char* b = text_.data() + at_;
    const char* e = text_.data() + text_.size();
    const char* w = b;
    while (w < e && !is_blank(*w)) ++w;
    if (w < e && *b == '+') ++b;  // the stream readers take a leading plus
    float v = 0.0f;
    auto [ptr, ec] = std::from_chars(b, w, v);
    if (b == w || ec != std::errc() || ptr != w) fail(row);
    at_ = static_cast<size_t>(w - text_.data());
    return v;
  }

  void word()
  {
    skip_blank();
    if (at_ >= text_.size()) fail(-1);
    while (at_ < text_.size() && !is_blank(text_[at_])) ++at_;
  }

  // Past the next line end, as the line skipper of the file layer does.
  void line()
  {
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '\r' || c == '\n') return;
    }
    fail(-1);
  }

  [[noreturn]] void fail(int row)
  {
    const std::string where = row < 0 ? std::string()
                                      : "The coefficient table breaks off at row " + std::to_string(row + 1) +
                                            " of " + std::to_string(AFL_ALPHAS) + ".";
    const std::string native = native_path(path_);
    const std::string& file = native.empty() ? path_ : native;
    const int kind = damaged_kind();
    __MACIBM_alert(0, "File-scanning error!", where, "file:", file, kind, "IO_AFL", __LINE__);
    if (kind != ALERT_FATAL) throw afl_damaged{};
    throw XException("File-scanning error!", where, "file:", file, "IO_AFL", __LINE__);
  }

private:
  static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
  void skip_blank()
  {
    while (at_ < text_.size() && is_blank(text_[at_])) ++at_;
  }

  std::string text_;
  std::string path_;
  size_t at_ = 0;
};

// The lift, drag, bucket and moment shape of the foil, in the order both
// the newer layouts store it. The drag triple stands twice in the file; the
// second one is kept.
void read_shape_params(afl_scanner& in, airfoil_struct* a)
{
  a->Lpow = in.num();
  a->Lstall = in.num();
  a->Ldrop1 = in.num();
  a->Lpowstl = in.num();
  a->Ldrop2 = in.num();
  a->Dmin = in.num();
  for (int twice = 0; twice < 2; twice++) {
    a->DminCL = in.num();
    a->Dal10 = in.num();
    a->Dpow = in.num();
  }
  a->Bloc = in.num();
  a->Bwidth = in.num();
  a->Bdepth = in.num();
  a->Bpower = in.num();
  a->cmal2 = in.num();
  a->cmal3 = in.num();
  a->cm1 = in.num();
  a->cm2 = in.num();
  a->cm3 = in.num();
  a->cm4 = in.num();
}

void read_params_700(afl_scanner& in, airfoil_struct* a, int RT, int Re)
{
  a->re_num[RT][Re] = in.num();
  a->t_rat[RT] = in.num();
  a->mach_div[RT] = in.num();
  a->clM[RT][Re] = in.num();
  a->clB[RT][Re] = in.num();
  a->almin[RT][Re] = in.num();
  a->almax[RT][Re] = in.num();
  a->Llinrange = in.num();
  read_shape_params(in, a);
}

// Versions 650 and 641 (641 has one more, unused number after mach_div).
void read_params_650(afl_scanner& in, airfoil_struct* a, int RT, int Re, int version)
{
  a->re_num[RT][Re] = in.num();
  a->t_rat[RT] = in.num();
  a->mach_div[RT] = in.num();
  if (version == 641) in.num();
  a->clM[RT][Re] = in.num();
  a->clB[RT][Re] = in.num();
  read_shape_params(in, a);
  a->almin[RT][Re] = in.num();
  a->almax[RT][Re] = in.num();
  a->Llinrange = 10.0f;
}

// Versions 613 and 363: a leading word, then the parameters in their own order.
void read_params_363(afl_scanner& in, airfoil_struct* a, int RT, int Re)
{
  in.word();
  a->t_rat[RT] = in.num();
  a->re_num[RT][Re] = in.num();
  a->almin[RT][Re] = in.num();
  a->almax[RT][Re] = in.num();
  a->clB[RT][Re] = in.num();
  a->clM[RT][Re] = in.num();
  a->Lpow = in.num();
  a->Lstall = in.num();
  a->Ldrop1 = in.num();
  a->Ldrop2 = in.num();
  a->Lpowstl = in.num();
  a->DminCL = in.num();
  a->Dmin = in.num();
  a->Dal10 = in.num();
  a->Dpow = in.num();
  a->cmal2 = in.num();
  a->cmal3 = in.num();
  a->cm1 = in.num();
  a->cm2 = in.num();
  a->cm3 = in.num();
  a->cm4 = in.num();
  a->Bwidth = in.num();
  a->Bdepth = in.num();
  a->Bpower = in.num();
  a->Bloc = in.num();
}

void read_body(afl_scanner& sc, airfoil_struct* afl, int RT, int Re, int version);

// Reads the file at path into set [RT][Re]; the version read, or 0 when the
// file does not open as any version read here, or is damaged and refused.
int read_afl(airfoil_struct* afl, int RT, int Re, const std::string& path)
{
  int version = 0;
  for (int v : afl_versions) {
    if (inf_open(path, FT_AFL, v, 0)) {
      version = v;
      break;
    }
  }
  if (!version) return 0;

  XInFile& in = inf[inf_use];
  if (int_scan(path) != AFL_DEVICE_CODE) {
    const int kind = damaged_kind();
    const std::string native = native_path(path);
    __MACIBM_alert(0, "This does not appear to be a valid Airfoil for Wingwright!", "file:",
                   native.empty() ? path : native, "", kind, "IO_AFL", 190);
    if (kind != ALERT_FATAL) {
      in.close();
      in.clear();
      g_afl_damaged = true;
      return 0;
    }
  }
  lin_scan(path);
  // The rest is numbers; reading it in one piece is far quicker than a
  // formatted stream read per value, and an aircraft reads many airfoils.
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  in.close();
  in.clear();
  afl_scanner sc(std::move(text), path);
  try {
    read_body(sc, afl, RT, Re, version);
  } catch (const afl_damaged&) {
    g_afl_damaged = true;
    return 0;
  }
  return version;
}

// The parameters and table after the header, by the file's version.
void read_body(afl_scanner& sc, airfoil_struct* afl, int RT, int Re, int version)
{
  if (version == 700) read_params_700(sc, afl, RT, Re);
  else if (version == 650 || version == 641) read_params_650(sc, afl, RT, Re, version);
  else read_params_363(sc, afl, RT, Re);

  if (version >= 641) {
    sc.line();  // the rest of the parameter line
    sc.line();  // "alpha cl cd cm:"
    // The table index alone fixes the angle; the row's own angle is read and
    // dropped. A row that cannot be read is an error: a half-loaded table
    // would fly on whatever the set held before.
    for (int i = 0; i < AFL_ALPHAS; i++) {
      sc.num(i);
      afl->cl[RT][Re][i] = sc.num(i);
      afl->cd[RT][Re][i] = sc.num(i);
      afl->cm[RT][Re][i] = sc.num(i);
    }
  } else {
    sc.line();
    afl->mach_div[RT] = version == 363 ? 0.75f : sc.num();
    afl->Llinrange = 10.0f;
    gen_cl_cd_cm(afl, RT, Re);
  }
}

int write_afl(const airfoil_struct* afl, int RT, int Re, const std::string& path)
{
  if (!ouf_open(path, FT_AFL, AFL_VERSION)) return 0;
  ouf << AFL_DEVICE_CODE << " device type code\n";
  ouf << std::fixed << std::setprecision(6);
  const float params[] = {afl->re_num[RT][Re], afl->t_rat[RT], afl->mach_div[RT], afl->clM[RT][Re],
                          afl->clB[RT][Re], afl->almin[RT][Re], afl->almax[RT][Re], afl->Llinrange,
                          afl->Lpow, afl->Lstall, afl->Ldrop1, afl->Lpowstl,
                          afl->Ldrop2, afl->Dmin, afl->DminCL, afl->Dal10,
                          afl->Dpow, afl->DminCL, afl->Dal10, afl->Dpow,
                          afl->Bloc, afl->Bwidth, afl->Bdepth, afl->Bpower,
                          afl->cmal2, afl->cmal3, afl->cm1, afl->cm2,
                          afl->cm3, afl->cm4};
  static_assert(std::size(params) == 30);
  for (size_t k = 0; k < std::size(params); k++) {
    if (k) ouf << ' ';
    ouf << params[k];
  }
  ouf << "\nalpha cl cd cm:\n";
  for (int i = 0; i < AFL_ALPHAS; i++) {
    ouf << std::setprecision(1) << std::setw(6) << ret_alpha(i) << ' ' << std::setprecision(5) << std::setw(8)
        << afl->cl[RT][Re][i] << ' ' << std::setw(8) << afl->cd[RT][Re][i] << ' ' << std::setw(8)
        << afl->cm[RT][Re][i] << '\n';
  }
  if (!ouf_commit("I could not write the whole airfoil file! Is the disk full?")) return 0;
  return AFL_VERSION;
}

}  // namespace

float ret_alpha(int i)
{
  const int k = i - 360;
  if (k > 200) return static_cast<float>(k - 180);
  if (k < -200) return static_cast<float>(k + 180);
  return static_cast<float>(k) * 0.1f;
}

AFL_parse_once::AFL_parse_once() { g_parse_once_depth++; }

AFL_parse_once::~AFL_parse_once()
{
  if (--g_parse_once_depth != 0) return;
  g_parsed.clear();
  g_damaged.clear();
}

int IO_afl(int IO_type, airfoil_struct* afl, int RT, int Re, std::string path)
{
  if (RT < 0 || RT >= AFL_ENDS || Re < 0 || Re >= AFL_RE) {
    __MACIBM_alert(0, "Airfoil table set out of range!", "There are " + std::to_string(AFL_ENDS) +
                   " ends and " + std::to_string(AFL_RE) + " Reynolds numbers per part.", "", "", 17, "IO_AFL",
                   __LINE__);
    return 0;
  }
  if (IO_type == 1) return write_afl(afl, RT, Re, path);
  if (IO_type != 0) return 0;

  if (!g_parse_once_depth) return read_afl(afl, RT, Re, path);
  auto found = g_parsed.find(path);
  if (found == g_parsed.end()) {
    // A damaged file is not kept: each part that names it is refused as the
    // first was, never served by a file of the same name in the other
    // folder.
    if (g_damaged.count(path)) {
      g_afl_damaged = true;
      return 0;
    }
    auto parsed = std::make_unique<afl_parsed_struct>();
    g_afl_damaged = false;
    parsed->version = read_afl(&parsed->afl, 0, 0, path);
    if (g_afl_damaged) {
      g_damaged.insert(path);
      return 0;
    }
    found = g_parsed.emplace(path, std::move(parsed)).first;
  }
  if (found->second->version) copy_set(found->second->afl, 0, 0, afl, RT, Re);
  return found->second->version;
}

void load_foil_for_part(std::string foil_name, int p, int en, int RT, int Re)
{
  if (p < 0 || p >= ACF_SLOTS || en < 0 || en >= ACF_AFL_PARTS) {
    __MACIBM_alert(0, "Airfoil part out of range!", "There are " + std::to_string(ACF_SLOTS) +
                   " aircraft slots and " + std::to_string(ACF_AFL_PARTS) + " airfoil parts.", "", "", 17,
                   "IO_AFL", __LINE__);
    return;
  }
  veh_struct& v = veh[p];
  const std::string descrip = std::string(v.name) + " " + stl.text[820 + en];

  // The name comes from the aircraft file: it may only name a file inside
  // the airfoil folders, never lead out of them.
  if (!name_is_plain(foil_name)) {
#if defined(ZN_PROG_CRAFTWRIGHT)
    const int kind = 16;
#else
    const int kind = 17;
#endif
    __MACIBM_alert(0, "This airfoil name is not a plain file name:", foil_name,
                   "Airfoil names may not hold folder separators or be \"..\".", descrip, kind, "IO_AFL", __LINE__);
    return;
  }

  const std::string afl_path_default = afl_path + foil_name;
  const std::string acf_file = v.path;
  const size_t name_len = strnlen(v.name, sizeof(v.name));
  const std::string acf_folder = acf_file.substr(0, acf_file.size() >= name_len ? acf_file.size() - name_len : 0);
  const std::string afl_path_special = acf_folder + "airfoils:" + foil_name;

  airfoil_struct* afl = &v.afl[en];
  // A damaged file is refused where it is read, naming it, and this part's
  // shared copy is not read in its place.
  struct reading_for {
    explicit reading_for(int p) { g_afl_slot = p, g_afl_damaged = false; }
    ~reading_for() { g_afl_slot = -1; }
  } reading(p);
  if (!IO_afl(0, afl, RT, Re, afl_path_special) && !g_afl_damaged && !IO_afl(0, afl, RT, Re, afl_path_default)) {
    if (g_afl_damaged) return;
#if !defined(ZN_PROG_CRAFTWRIGHT)
    __MACIBM_alert(0, "An airfoil file could not be found! The airfoil paths I checked are:", afl_path_special,
                   afl_path_default, descrip, ACF_refusal_kind(p, ALERT_FATAL), "IO_AFL", 350);
    return;
#endif
  }
  if (g_afl_damaged) return;

  int got_nan = 0;
  int got_negCD = 0;
  for (int i = 0; i < AFL_ALPHAS; i++) {
    if (check_nan(afl->cl[RT][Re][i]) || check_nan(afl->cd[RT][Re][i]) || check_nan(afl->cm[RT][Re][i])) got_nan = 1;
    if (afl->cd[RT][Re][i] < 0.0f) got_negCD = 1;
  }
  if (got_nan) {
    __MACIBM_alert(0, "I have found a NAN value for this aifoil:", foil_name, "It is corrupt!",
                   "Throw it away or fix it in Wingwright!", ACF_refusal_kind(p, ALERT_FATAL), "IO_AFL", 364);
  }
  if (got_negCD) {
    __MACIBM_alert(0, "I have found a NEGATIVE DRAG for this aifoil:", foil_name, "It is corrupt!",
                   "Throw it away or fix it in Wingwright!", ACF_refusal_kind(p, ALERT_FATAL), "IO_AFL", 365);
  }
}
