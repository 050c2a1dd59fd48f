// The sample flight-data recorder file: one left-hand circuit of the default
// light single off runway 06 at KSBD, one DATA line a second, with an entry
// of every other kind. The flight path is built from legs (take-off roll,
// straight legs, rate-one turns, the landing roll) so the circuit closes on
// the runway's centre line; the same bytes on every run.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cg.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double KT = 0.514444;        // metres per second in a knot
constexpr double FT = 0.3048;          // metres in a foot
constexpr double M_PER_DEG_LAT = 111320.0;
constexpr double G = 9.80665;

// Runway 06 at KSBD (public airport data): threshold, elevation, true heading.
constexpr double THR_LAT = 34.09080124, THR_LON = -117.25, THR_ELEV_FT = 1085.0, RWY_HDG = 70.4;

constexpr double TURN_RATE = 3.0 * PI / 180.0;  // rate one, radians a second
constexpr double PATTERN_AGL_FT = 1000.0, CLIMB_FPM = 700.0;
constexpr double LIFTOFF_KT = 55.0, CLIMB_KT = 70.0, PATTERN_KT = 80.0, FINAL_KT = 65.0;
constexpr double ROLL_START_M = 150.0;  // lined up past the threshold
constexpr double CLIMB_OUT_M = 2200.0, CROSSWIND_M = 600.0, FINAL_M = 2400.0, AIM_M = 300.0;

enum leg_kind { HOLD, ACCEL, STRAIGHT, TURN, DECEL };
struct leg {
  leg_kind kind;
  double amount;  // seconds (HOLD), knots to reach (ACCEL, DECEL), metres (STRAIGHT), degrees left (TURN)
  double kts;     // speed along the leg
};

// One second of the flight as the DATA line records it.
struct sample {
  double t, lat, lon, ele_ft, agl_ft, kias, vvi, pitch, roll, hdg, aoa, flap, throttle;
};

struct flight {
  double east = 0, north = 0, hdg = RWY_HDG, kts = 0, agl_ft = 0, vvi = 0, bank = 0;
};

// The distance gained along the runway heading before the downwind leg turns
// back decides its length: the final leg begins FINAL_M before the aim point.
std::vector<leg> circuit()
{
  const double liftoff_m = (LIFTOFF_KT * KT) * (LIFTOFF_KT * KT) / (2.0 * 2.5 * KT);  // 2.5 kt a second
  const double along_at_turn_back = ROLL_START_M + liftoff_m + CLIMB_OUT_M;
  const double downwind_m = along_at_turn_back + FINAL_M - AIM_M;
  return {{HOLD, 5, 0},
          {ACCEL, LIFTOFF_KT, 0},
          {STRAIGHT, CLIMB_OUT_M, CLIMB_KT},
          {TURN, 90, PATTERN_KT},
          {STRAIGHT, CROSSWIND_M, PATTERN_KT},
          {TURN, 90, PATTERN_KT},
          {STRAIGHT, downwind_m, PATTERN_KT},
          {TURN, 90, PATTERN_KT},
          {STRAIGHT, CROSSWIND_M, PATTERN_KT},
          {TURN, 90, PATTERN_KT},
          {STRAIGHT, FINAL_M, FINAL_KT},
          {DECEL, 15, 0}};
}

// Seconds the legs from `from` on take until the aim point, for the descent.
double seconds_to_aim(const std::vector<leg>& legs, size_t from)
{
  double s = 0;
  for (size_t k = from; k < legs.size(); ++k) {
    const leg& l = legs[k];
    if (l.kind == STRAIGHT) s += l.amount / (l.kts * KT);
    if (l.kind == TURN) s += l.amount * PI / 180.0 / TURN_RATE;
  }
  return s;
}

std::vector<sample> fly()
{
  const std::vector<leg> legs = circuit();
  const double dt = 0.05;
  flight f;
  f.east = ROLL_START_M * std::sin(RWY_HDG * PI / 180.0);
  f.north = ROLL_START_M * std::cos(RWY_HDG * PI / 180.0);
  std::vector<sample> out;
  double t = 0, next_sample = 0, descent_fpm = 0;
  bool airborne = false, descending = false;
  for (size_t k = 0; k < legs.size(); ++k) {
    const leg& l = legs[k];
    if (k == 7) {  // the turn onto base: down to the aim point from here
      descending = true;
      descent_fpm = -(f.agl_ft) / (seconds_to_aim(legs, k) / 60.0);
    }
    double done = 0;
    for (;;) {
      double gs = f.kts * KT, turn = 0;
      bool finished = false;
      switch (l.kind) {
        case HOLD: finished = done >= l.amount; done += dt; break;
        case ACCEL: f.kts += 2.5 * dt; finished = f.kts >= l.amount; break;
        case DECEL: f.kts -= 3.0 * dt; finished = f.kts <= l.amount; break;
        case STRAIGHT:
          // Towards the leg's speed at 2 knots a second.
          f.kts += std::clamp(l.kts - f.kts, -1.0, 1.0) * 2.0 * dt;
          finished = done >= l.amount;
          done += gs * dt;
          break;
        case TURN:
          f.kts = l.kts;
          turn = TURN_RATE;
          finished = done >= l.amount;
          done += TURN_RATE * dt * 180.0 / PI;
          break;
      }
      if (finished) break;
      gs = f.kts * KT;
      f.bank = turn > 0 ? std::atan(gs * turn / G) * 180.0 / PI : 0;
      f.hdg = std::fmod(f.hdg - turn * dt * 180.0 / PI + 360.0, 360.0);
      f.east += gs * dt * std::sin(f.hdg * PI / 180.0);
      f.north += gs * dt * std::cos(f.hdg * PI / 180.0);
      if (l.kind == STRAIGHT && k == 2) airborne = true;
      if (airborne && !descending) f.vvi = f.agl_ft < PATTERN_AGL_FT ? CLIMB_FPM : 0;
      if (descending) f.vvi = f.agl_ft > 0 ? descent_fpm : 0;
      f.agl_ft = std::max(0.0, f.agl_ft + f.vvi / 60.0 * dt);
      if (l.kind == DECEL) f.vvi = 0;
      t += dt;
      if (t + 1e-9 >= next_sample) {
        sample s{};
        s.t = next_sample;
        s.lat = THR_LAT + f.north / M_PER_DEG_LAT;
        s.lon = THR_LON + f.east / (M_PER_DEG_LAT * std::cos(THR_LAT * PI / 180.0));
        s.agl_ft = f.agl_ft;
        s.ele_ft = THR_ELEV_FT + f.agl_ft;
        s.kias = f.kts;
        s.vvi = f.vvi;
        s.hdg = f.hdg;
        s.roll = 0.0 - f.bank;  // left turns: left wing down (and no "-0" level)
        s.aoa = f.agl_ft > 0 ? 4.0 + (PATTERN_KT - f.kts) * 0.2 : 0.0;
        s.pitch = f.agl_ft > 0 ? s.aoa + std::atan2(f.vvi * FT / 60.0, std::max(gs, 1.0)) * 180.0 / PI : 0.0;
        s.flap = k >= 10 ? 0.5 : 0.0;
        s.throttle = k <= 2 ? (k == 0 ? 0.1 : 1.0) : descending ? (k >= 11 ? 0.0 : 0.35) : 0.65;
        out.push_back(s);
        next_sample += 1.0;
      }
    }
  }
  return out;
}

// Column n (counted from 1, as the recorder's table counts) of a record.
struct record {
  std::string col[96];
  void set(int n, const char* format, double v)
  {
    char b[48];
    std::snprintf(b, sizeof(b), format, v);
    col[n] = b;
  }
};

std::string data_line(const sample& s)
{
  record r;
  for (int n = 1; n <= 95; ++n) r.col[n] = "0";
  const double oat = 22.0 - 2.0 * s.ele_ft / 1000.0;
  r.set(1, "%.0f", s.t);
  r.set(2, "%.1f", oat);
  r.set(3, "%.6f", s.lon);
  r.set(4, "%.6f", s.lat);
  r.set(5, "%.0f", s.ele_ft);
  r.set(6, "%.0f", s.agl_ft);
  r.set(10, "%.1f", s.pitch);
  r.set(11, "%.1f", s.roll);
  r.set(12, "%.1f", s.hdg);
  r.set(13, "%.1f", s.kias);
  r.set(14, "%.0f", s.vvi);
  r.set(15, "%.3f", s.kias / 661.5);
  r.set(16, "%.1f", s.aoa);
  r.set(18, "%.2f", s.flap);
  r.set(19, "%.2f", s.flap);
  for (int n = 22; n <= 25; ++n) r.set(n, "%.0f", 1);  // fixed gear: handle and legs down
  r.set(26, "%.0f", 11000);  // NAV 1 and 2 tuned, courses set
  r.set(27, "%.0f", 11410);
  r.set(28, "%.0f", 70);
  r.set(29, "%.0f", 250);
  r.set(51, "%.0f", 80);  // selected speed, heading, altitude; altimeter; decision height
  r.set(52, "%.0f", 70);
  r.set(54, "%.0f", 2000);
  r.set(55, "%.2f", 29.92);
  r.set(56, "%.0f", 200);
  // Engine 1 of the single; the other three stay 0.
  r.set(60, "%.2f", s.throttle);
  r.set(76, "%.0f", 600.0 + 100.0 * s.throttle);
  r.set(80, "%.1f", 8.0 + 52.0 * s.throttle);
  r.set(84, "%.0f", 180.0 * 5252.0 / 2700.0 * s.throttle);
  r.set(88, "%.0f", 1000.0 + 1700.0 * s.throttle);
  r.set(92, "%.1f", 12.0 + 10.0 * s.throttle);
  std::string line = "DATA";
  for (int n = 1; n <= 95; ++n) line += "," + r.col[n];
  return line + "\n";
}

}  // namespace

std::string CG_recorder_sample()
{
  const std::vector<sample> flight = fly();
  std::string f = "A\n1 Version\n";
  f += "COMM,A left-hand circuit of runway 06 at KSBD in the default light single\n";
  f += "ACFT,Aircraft/General Aviation/Cessna 172 Skyhawk/Cessna 172SP.acf\n";
  f += "TAIL,N172ZN\n";
  f += "TIME,10:30:00\n";
  f += "DATE,06/15/26\n";
  f += "PRES,29.92\n";
  f += "TEMP,72\n";
  f += "WIND,070,5\n";
  // The moments the notes point at, found on the recorded path.
  double turn_t = 0, downwind_t = 0, final_t = 0, touch_t = 0;
  for (const sample& s : flight) {
    if (turn_t == 0 && s.roll < -1.0) turn_t = s.t;
    if (downwind_t == 0 && std::fabs(s.hdg - 250.4) < 0.5 && s.roll == 0.0 && s.agl_ft > 0) downwind_t = s.t;
    if (final_t == 0 && s.flap > 0) final_t = s.t;
    if (final_t > 0 && touch_t == 0 && s.agl_ft <= 0) touch_t = s.t;
  }
  char b[256];
  std::snprintf(b, sizeof(b), "WARN,%.0f,Resources/sounds/systems/stall.wav\n", touch_t - 2);
  f += b;
  std::snprintf(b, sizeof(b), "TEXT,%.0f,Turning crosswind\n", turn_t);
  f += b;
  std::snprintf(b, sizeof(b), "MARK,%.0f,Downwind\n", downwind_t);
  f += b;
  std::snprintf(b, sizeof(b), "EVNT,%.0f,%.0f\n", final_t, touch_t - final_t);
  f += b;
  for (const sample& s : flight) f += data_line(s);
  return f;
}

int CG_write_recorder_sample(const std::string& install, std::string* err)
{
  const std::string path = install + "/Instructions/Sample Circuit.FDR";
  return CG_make_parent(path, err) && ART_write_file(path, CG_recorder_sample(), err);
}
