// Clear approaches: the generated ground under the region's runway approaches
// stays below a surface rising from the runway end, the simulator's approach
// start flies above it, the surface shapes the ground without raising it or
// leaving cliffs, and the elevation grid shows the summits where they stand.
#include <cmath>
#include <string>
#include <vector>

#include "INITNAV_apt.h"
#include "tiles_fixture.h"
#include "wd_approach.h"
#include "wd_grid.h"

namespace {

constexpr double k_nm = 1852.0;
constexpr double k_pi = 3.14159265358979;

struct approach_case {
  const char* apt;
  const char* rwy;  // the runway's first end as the airport file writes it
  int end;          // 0: landing on the first end's heading, 1: the other way
  const char* what;
};

const approach_case k_approaches[] = {
    {"KSBD", "06", 0, "San Bernardino 06, up the valley from the south-west"},
    {"KSBD", "06", 1, "San Bernardino 24, in from the foothills to the east"},
    {"KONT", "08L", 0, "Ontario 08L"},
    {"KONT", "08L", 1, "Ontario 26R"},
    {"KPSP", "13R", 0, "Palm Springs 13R, below Mount San Jacinto"},
    {"KPSP", "13R", 1, "Palm Springs 31L"},
    {"KBUR", "15", 0, "Burbank 15, under the Verdugo and San Gabriel ranges"},
    {"KEDW", "05R", 1, "Edwards 23L"},
};

// One runway end and its approach, on a local flat Earth.
struct approach {
  std::string what;
  double h_end;            // the airport's elevation, metres
  double lat, lon;         // the runway end
  double ux, uy;           // outward along the extended centre line, east and north
  double m_lat, m_lon;     // metres per degree
  // The point d metres out along the extended centre line.
  void at(double d, double* la, double* lo) const
  {
    *la = lat + d * uy / m_lat;
    *lo = lon + d * ux / m_lon;
  }
  // How far out a point lies along the centre line, metres.
  double out(double la, double lo) const { return (la - lat) * m_lat * uy + (lo - lon) * m_lon * ux; }
};

class Approaches : public GeneratedTiles {
protected:
  std::vector<approach> read_approaches()
  {
    EXPECT_EQ(IO_apt(0, earth_nav() + "apt.dat"), 1);
    std::vector<approach> out;
    for (const approach_case& c : k_approaches) {
      const vec_apt_struct& a = vec_apt[apt_hash.at(apt_hash_key(c.apt))];
      const vec_rwy_struct* r = nullptr;
      for (const vec_rwy_struct& x : a.rwy)
        if (std::string(x.num_str) == c.rwy) r = &x;
      if (r == nullptr) {
        ADD_FAILURE() << c.what << ": no runway " << c.rwy;
        continue;
      }
      approach p;
      p.what = c.what;
      p.h_end = a.h;
      runway_end(*r, r->len, c.end, &p.lat, &p.lon);
      const double psi = r->psi_true * k_pi / 180.0, sgn = c.end == 0 ? -1.0 : 1.0;
      p.ux = sgn * std::sin(psi);
      p.uy = sgn * std::cos(psi);
      p.m_lat = 6371008.8 * k_pi / 180.0;
      p.m_lon = p.m_lat * std::cos(p.lat * k_pi / 180.0);
      out.push_back(p);
    }
    return out;
  }
  // Loads the row holding lat, lon with a tile either side.
  void load_around(double lat, double lon) { load_row(static_cast<int>(std::floor(lat)), static_cast<int>(std::floor(lon)) - 1); }
  // The loaded grid point nearest to lat, lon: its position and height.
  void node(double lat, double lon, double* la, double* lo, double* h) const
  {
    int i, j;
    cell(lat, lon, &i, &j);
    *la = env.lat_sou + static_cast<double>(j) / file_jmax[0];
    *lo = env.lon_wes + static_cast<double>(i) / file_imax[0];
    *h = height(*la, *lo);
  }
};

// Along the extended centre line at 1, 2, 3 and 5 nm, the grid point under
// the approach lies below a 1-in-40 surface from the runway end: clear of a
// 3-degree glide path by more than half its height.
TEST_F(Approaches, GroundUnderTheApproachesStaysBelowTheSurface)
{
  for (const approach& p : read_approaches()) {
    for (double nm : {1.0, 2.0, 3.0, 5.0}) {
      double la, lo, nla, nlo, h;
      p.at(nm * k_nm, &la, &lo);
      load_around(la, lo);
      node(la, lo, &nla, &nlo, &h);
      const double d = p.out(nla, nlo);
      EXPECT_LE(h, p.h_end + d / 40.0 + 0.5)
          << p.what << " at " << nm << " nm: ground " << h / 0.3048 << " ft, runway end " << p.h_end / 0.3048 << " ft";
    }
  }
  EXPECT_EQ(error_text(), "");
}

// The simulator's approach start: 3 nm out from 10 m inside the runway end,
// on a 3-degree path, about 291 m above the end. The ground under it (the four
// grid points around) lies at least 100 m lower.
TEST_F(Approaches, ApproachStartFliesAboveTheGround)
{
  for (const approach& p : read_approaches()) {
    const double d = 3 * k_nm - 10.0;
    double la, lo;
    p.at(d, &la, &lo);
    load_around(la, lo);
    const double start = p.h_end + 3 * k_nm * std::sin(3.0 * k_pi / 180.0);
    const double fi = (lo - env.lon_wes) * file_imax[0], fj = (la - env.lat_sou) * file_jmax[0];
    for (int di = 0; di < 2; ++di)
      for (int dj = 0; dj < 2; ++dj) {
        const double nla = env.lat_sou + (std::floor(fj) + dj) / file_jmax[0];
        const double nlo = env.lon_wes + (std::floor(fi) + di) / file_imax[0];
        EXPECT_LT(height(nla, nlo), start - 100.0) << p.what << " corner " << di << dj;
      }
  }
}

// A runway of 3000 m heading 060 at 34N, 500 m up, its approach surfaces
// against a ground 900 m high.
class ApproachSurface : public testing::Test {
protected:
  void SetUp() override
  {
    a.id = "TEST";
    a.kind = WD_MEDIUM;
    a.lat = 34.0;
    a.lon = -117.0;
    a.elev_ft = 500.0 / WD_FT;
    wd_runway r;
    r.lat = a.lat;
    r.lon = a.lon;
    r.psi = 60.0;
    r.len_ft = 3000.0 / WD_FT;
    r.wid_ft = 45.0 / WD_FT;
    a.rwy.push_back(r);
    funnels = WD_approach_funnels({&a});
    for (const wd_funnel& f : funnels) list.push_back(&f);
  }
  // A point `out` metres beyond the first end (outward heading 240), `side`
  // metres to its right.
  double clear(double out, double side, double h) const
  {
    const double m = 111195.0, ml = m * std::cos(34.0 * k_pi / 180.0);
    const double p = 60.0 * k_pi / 180.0;
    const double along = -(1500.0 + out);
    const double e = along * std::sin(p) + side * std::cos(p), n = along * std::cos(p) - side * std::sin(p);
    return WD_approach_clear(list, a.lat + n / m, a.lon + e / ml, h);
  }
  wd_airport a;
  std::vector<wd_funnel> funnels;
  std::vector<const wd_funnel*> list;
};

TEST_F(ApproachSurface, CutsHighGroundToTheSurfaceAndNothingElse)
{
  struct Case {
    double out, side, h, want;
    const char* what;
  } cases[] = {
      {0.0, 0.0, 900.0, 500.0, "at the end: its elevation"},
      {2000.0, 0.0, 900.0, 550.0, "2 km out: 50 m up"},
      {8000.0, 600.0, 900.0, 700.0, "8 km out, off the line but inside: 200 m up"},
      {4000.0, 0.0, 520.0, 520.0, "ground already below stays"},
      {4000.0, 0.0, -30.0, -30.0, "low ground is never raised"},
      {4000.0, 4000.0, 900.0, 900.0, "far to the side: untouched"},
      {16000.0, 0.0, 900.0, 900.0, "beyond the surface's reach: untouched"},
      {-1500.0, 0.0, 900.0, 900.0, "the runway's middle, beyond both ends' reach: untouched"},
  };
  for (const Case& c : cases) EXPECT_NEAR(clear(c.out, c.side, c.h), c.want, 0.01) << c.what;
  // The second end's surface is the first's turned about: 2 km beyond it.
  const double m = 111195.0, ml = m * std::cos(34.0 * k_pi / 180.0), p = 60.0 * k_pi / 180.0;
  EXPECT_NEAR(WD_approach_clear(list, a.lat + 3500.0 * std::cos(p) / m, a.lon + 3500.0 * std::sin(p) / ml, 900.0), 550.0,
              0.01);
  // The list's order does not matter.
  const std::vector<const wd_funnel*> rev(list.rbegin(), list.rend());
  EXPECT_EQ(WD_approach_clear(rev, a.lat + 0.02, a.lon - 0.03, 1234.5), WD_approach_clear(list, a.lat + 0.02, a.lon - 0.03, 1234.5));
}

// Across the surface's sides and off its far end the ground comes back over
// the fading margin: no step between points 50 m apart steeper than the
// margin allows (400 m of cut over 1000 m of margin, at most about 1:1.7
// where the smooth fade is steepest), and never above the ground it had.
TEST_F(ApproachSurface, EdgesLeaveSlopesNotCliffs)
{
  const double ground = 900.0;
  struct Sweep {
    double out0, side0, dout, dside;
    const char* what;
  } sweeps[] = {
      {3000.0, 0.0, 0.0, 50.0, "across, 3 km out"},
      {8000.0, 0.0, 0.0, 50.0, "across, 8 km out"},
      {0.0, 0.0, 50.0, 0.0, "along the centre line past the far end"},
      {-1500.0, 900.0, 50.0, 0.0, "beside the runway past the end"},
  };
  for (const Sweep& s : sweeps) {
    double prev = clear(s.out0, s.side0, ground);
    for (int k = 1; k <= 300; ++k) {
      const double h = clear(s.out0 + k * s.dout, s.side0 + k * s.dside, ground);
      EXPECT_LE(std::fabs(h - prev), 50.0 * 0.61) << s.what << " step " << k;
      EXPECT_LE(h, ground) << s.what << " step " << k;
      prev = h;
    }
    EXPECT_NEAR(prev, ground, 0.01) << s.what << ": back to the land's own height";
  }
}

// The elevation grid as the region's tiles read it: each summit's highest
// grid point within 0.12 degree of latitude and 0.15 of longitude lies within
// 0.07 degree of the surveyed summit, and on average within 0.04, so the
// grid is neither shifted (a whole or half cell is 0.083 or 0.042 degree)
// nor turned about. The 5-minute grid flattens the peaks but keeps them high.
TEST(ElevationGrid, SummitsStandWhereTheyAreSurveyed)
{
  wd_etopo e;
  std::string err;
  ASSERT_TRUE(WD_read_etopo(ZN_TEST_ETOPO, 32, 37, -120, -115, &e, &err)) << err;
  e.shift_lat = WD_ETOPO_SHIFT_LAT;
  e.shift_lon = WD_ETOPO_SHIFT_LON;
  struct Summit {
    const char* name;
    double lat, lon, ft;
  } summits[] = {
      {"Mount San Antonio", 34.2890, -117.6460, 10064}, {"San Gorgonio Mountain", 34.0990, -116.8250, 11503},
      {"San Jacinto Peak", 33.8147, -116.6794, 10834},  {"Telescope Peak", 36.1697, -117.0891, 11049},
      {"Mount Whitney", 36.5785, -118.2923, 14505},     {"Mount Charleston", 36.2716, -115.6958, 11916},
      {"Mount Pinos", 34.8128, -119.1453, 8847},        {"Toro Peak", 33.5236, -116.4253, 8716},
  };
  double sum_n = 0, sum_e = 0;
  for (const Summit& s : summits) {
    double top = -1e9, tla = 0, tlo = 0;
    for (double la = s.lat - 0.12; la <= s.lat + 0.12; la += 1.0 / 240)
      for (double lo = s.lon - 0.15; lo <= s.lon + 0.15; lo += 1.0 / 240)
        if (const double h = e.at(la, lo); h > top) {
          top = h;
          tla = la;
          tlo = lo;
        }
    EXPECT_NEAR(tla, s.lat, 0.07) << s.name;
    EXPECT_NEAR(tlo, s.lon, 0.07) << s.name;
    EXPECT_GT(top, 0.5 * s.ft * 0.3048) << s.name;
    EXPECT_LT(top, s.ft * 0.3048) << s.name;
    sum_n += tla - s.lat;
    sum_e += tlo - s.lon;
  }
  const double n = sizeof summits / sizeof summits[0];
  EXPECT_NEAR(sum_n / n, 0.0, 0.04);
  EXPECT_NEAR(sum_e / n, 0.0, 0.04);
  // The Salton Sea's bed and the San Bernardino valley lie low.
  EXPECT_LT(e.at(33.30, -115.84), -60.0);
  EXPECT_LT(e.at(34.0954, -117.2345), 1400 * 0.3048);
}

}  // namespace
