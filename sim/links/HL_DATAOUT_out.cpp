// The output routine of the data sets: evaluation, the five destinations, the
// application of received values, the per-frame schedule and the restart.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "HL_ALERT.h"
#include "HL_DATAOUT.h"
#include "HL_GRAPH.h"
#include "HL_GRAPH_text.h"
#include "HL_MATH_FUN.h"
#include "HL_NET_listen.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"

float v1_global_rcv, v2_global_rcv, v3_global_rcv, v4_global_rcv, v5_global_rcv, v6_global_rcv, v7_global_rcv,
    v8_global_rcv;
float grf_data[GRF_SLOTS][8][GRF_SAMPLES];
float grf_time[GRF_SAMPLES];
float grf_time_start = 0.0f;
int cntr = 0;
float next_send_time = 0.0f;

namespace {

constexpr float DAT_CLAMP = 9.9e9f;
constexpr int DAT_NET_MAX = (NET_DGRAM_MAX - 5) / static_cast<int>(sizeof(data_struct));  // 77 sets fit a datagram
constexpr int LABEL_CHARS = 95;
constexpr int COLOUR_TEXT = 40;
constexpr int COLOUR_NAME = 37;
constexpr int CHARSET_TEXT = 100;
constexpr int CHARSET_DIGITS = 101;
constexpr int kGraphColours[8] = {53, 58, 44, 43, 65, 45, 48, 63};
int scratch_flag = 0;

bool missing(float v, float tol) { return std::fabs(v - no_apply) < tol; }
bool is_int_factor(float c) { return std::fabs(c - is_int) < 0.001f; }

// The part test of value position k for the set's kind, for the user's aircraft.
int part_present(int kind, int k)
{
  if (kind >= 0 && kind <= 6) return have_this_part(0, k, kind);
  if (kind == 7) return 67 + k < ACF_PARTS && have_this_part(0, 67 + k, kind);  // gear parts end at 72
  if (kind == 9) return have_this_part(0, 8 + k, kind);
  if (kind == 10) return k < 4 ? have_this_part(0, 16 + k, kind) : 1;
  return 1;
}

// The set's text split into its name and eight labelled columns; a column
// whose top label ends in a blank, or whose part is absent, has none.
struct dat_labels {
  std::string name;
  std::string top[8], bottom[8];
};

dat_labels split_text(const dat_def& d)
{
  dat_labels l;
  const std::string& t = d.text_n >= 0 && d.text_n < TEXT_MAX ? stl.text[d.text_n] : std::string();
  const size_t bar = t.rfind('|');
  l.name = bar == std::string::npos ? t : t.substr(0, bar);
  std::string part = bar == std::string::npos ? std::string() : t.substr(bar + 1);
  part.resize(LABEL_CHARS, ' ');
  for (int k = 0; k < 8; ++k) {
    l.top[k] = part.substr(static_cast<size_t>(12 * k), 5);
    l.bottom[k] = part.substr(static_cast<size_t>(12 * k + 6), 5);
    if (l.top[k][4] == ' ' || !part_present(d.use_type, k)) l.top[k].clear();
  }
  return l;
}

float read_source(const dat_src& s, float c)
{
  float v = no_apply;
  switch (s.kind) {
    case dat_src::EMPTY: return no_apply;
    case dat_src::COMPUTED: return s.value;
    case dat_src::FLT: v = *static_cast<const float*>(s.p); break;
    case dat_src::INT: v = static_cast<float>(*static_cast<const int*>(s.p)); break;
    case dat_src::DBL: v = static_cast<float>(*static_cast<const double*>(s.p)); break;
  }
  return is_int_factor(c) ? v : v * c;
}

// The range a received value must lie in, in the field's own units (after
// the set's unit factor): the deflections and ratios of the control sets
// within -1..1, the steering within a half turn, the angular rates and
// accelerations within ten turns a second, and every other value within a
// million, past which no field of the sets means anything. A value outside
// is not applied: the flight model would stop on it.
struct dat_range {
  int set, k_first, k_last;
  float lo, hi;
};
constexpr float DAT_RECEIVED_MAX = 1.0e6f;
constexpr dat_range kReceivedRanges[] = {
    {7, 0, 2, -1.0f, 1.0f},    {7, 3, 4, 0.0f, 1.0f},        {8, 0, 2, -1.0f, 1.0f},
    {9, 0, 2, -1.0f, 1.0f},    {9, 3, 3, -180.0f, 180.0f},   {11, 0, 3, -1.0f, 1.0f},
    {11, 4, 7, 0.0f, 1.0f},    {12, 1, 3, 0.0f, 1.0f},       {14, 0, 2, -3600.0f, 3600.0f},
    {15, 0, 2, -3600.0f, 3600.0f},
    // Radio frequencies: no radio is tuned below zero.
    {86, 0, 3, 0.0f, DAT_RECEIVED_MAX}, {87, 0, 3, 0.0f, DAT_RECEIVED_MAX}, {90, 0, 0, 0.0f, DAT_RECEIVED_MAX},
    {90, 4, 4, 0.0f, DAT_RECEIVED_MAX}, {91, 6, 6, 0.0f, DAT_RECEIVED_MAX},
};

bool received_in_range(int index, int k, float v)
{
  for (const dat_range& r : kReceivedRanges)
    if (r.set == index && k >= r.k_first && k <= r.k_last) return v >= r.lo && v <= r.hi;
  return v >= -DAT_RECEIVED_MAX && v <= DAT_RECEIVED_MAX;
}

void apply_received(int index, const dat_def& d)
{
  int* flag = d.get_net != nullptr ? d.get_net : &scratch_flag;
  *flag = 0;
  const float r[8] = {v1_global_rcv, v2_global_rcv, v3_global_rcv, v4_global_rcv,
                      v5_global_rcv, v6_global_rcv, v7_global_rcv, v8_global_rcv};
  int refused = 0;
  for (int k = 0; k < 8; ++k) {
    if (missing(r[k], 0.01f) || !std::isfinite(r[k])) continue;
    const dat_src& s = d.iv[k];
    if (s.kind == dat_src::EMPTY || s.kind == dat_src::COMPUTED) continue;
    const float c = d.c[k];
    const float v = is_int_factor(c) ? r[k] : r[k] / c;
    if (!std::isfinite(v)) continue;
    if (!received_in_range(index, k, v)) {
      ++refused;
      continue;
    }
    if (s.kind == dat_src::INT) {
      // Counts, codes and switch states arrive as whole numbers: the nearest.
      const double n = std::nearbyint(static_cast<double>(v));
      if (n < -2147483648.0 || n > 2147483647.0) continue;
      *static_cast<int*>(s.p) = static_cast<int>(n);
    } else if (s.kind == dat_src::FLT) {
      *static_cast<float*>(s.p) = v;
    } else {
      *static_cast<double*>(s.p) = v;
    }
    if (d.app_str[k] == 'x') *flag = 1;
  }
  if (refused > 0) NET_log_data_refused(index, refused);
  // The integrated display draws this many highlight glyphs over the five
  // digits of its selected altitude: any sender's count is held to them.
  if (index == 112) nav.avi_alt_hil = std::clamp(nav.avi_alt_hil, 0, 5);
  if (mnw.track_net) {
    xer << "We are now recieving UDP data into index #" << index << ".\n";
    xer << "The data is (looked at as floats):";
    for (int k = 0; k < 8; ++k) xer << " " << read_source(d.iv[k], is_int);
    xer << ". (-999.0=do not apply)\n\t\t\t\t\t\t\t  conversion:";
    for (int k = 0; k < 8; ++k) xer << " " << d.c[k];
    xer << ". (-998.0=integer)\n\tLet this input control Zephon: " << *flag
        << ". (0/1 for yes/no if not -990) Data inputs with an 'x' can control the sim, others do not: " << d.app_str
        << ".\n\n";
  }
}

// Row position of display row r: the left column for rows 0..7, the right one after.
void screen_xy(int r, float* x, float* y)
{
  *x = r < 8 ? 3.0f - mnw.x_off : 740.0f + mnw.x_off;
  if (r >= 8) r -= 8;
  *y = 725.0f - 38.0f * static_cast<float>(r) + mnw.y_off;
}

}  // namespace

void dat_evaluate(const dat_def& d, float out[8], int use[8])
{
  for (int k = 0; k < 8; ++k) {
    float v = read_source(d.iv[k], d.c[k]);
    use[k] = part_present(d.use_type, k);
    if (!use[k]) v = no_apply;
    if (v > DAT_CLAMP) v = DAT_CLAMP;
    if (v < -DAT_CLAMP) v = -DAT_CLAMP;
    out[k] = v;
  }
}

void in_out_dat(int out_type, int index, int data)
{
  dat_def d{};
  if (!dat_build(index, &d)) return;
  sub_out_dat(out_type, index, data, d);
}

std::string DAT_set_name(int index)
{
  dat_def d{};
  if (!dat_build(index, &d)) return std::string();
  return split_text(d).name;
}

void sub_out_dat(int out_type, int index, int data, const dat_def& d)
{
  if (out_type < DAT_APPLY || out_type > DAT_NAME) {
    __MACIBM_alert(0, "Bad argument to sub_out_dat!", "", "", "", ALERT_FATAL, "HL_DATAOUT", __LINE__);
    return;
  }
  if (out_type == DAT_APPLY) return apply_received(index, d);
  float v[8];
  int use[8];
  if (out_type == DAT_NET || out_type == DAT_DISK || out_type == DAT_GRAPH || out_type == DAT_SCREEN)
    dat_evaluate(d, v, use);
  switch (out_type) {
    case DAT_NET: {
      if (data < 0 || data >= 200) return;
      data_struct& rec = net_data[data];
      rec.index = index;
      for (int k = 0; k < 8; ++k) rec.data[k] = missing(v[k], 0.001f) ? 0.0f : v[k];
      if (mnw.track_net) {
        xer << "OK we are building up our net_data struct, filling net_data[" << data << "] with index=" << index
            << " with variables ";
        for (int k = 0; k < 8; ++k)
          xer << rec.data[k] << " (input=" << v[k] << ", conv=" << d.c[k] << ", use=" << use[k]
              << (k < 7 ? ") " : ")\n");
      }
      return;
    }
    case DAT_DISK: {
      char cell[64];
      for (int k = 0; k < 8; ++k) {
        if (missing(v[k], 0.001f)) continue;
        std::snprintf(cell, sizeof cell, "%13.5g | ", static_cast<double>(v[k]));
        dat << cell;
      }
      return;
    }
    case DAT_GRAPH: {
      if (data == 0) cntr = cntr + 1 >= GRF_SAMPLES ? 0 : cntr + 1;
      grf_time[cntr] = mnw.totl_time - grf_time_start;
      if (data < 0 || data >= GRF_SLOTS) return;
      for (int k = 0; k < 8; ++k) grf_data[data][k][cntr] = v[k];
      return;
    }
    case DAT_SCREEN: {
      float x = 0, y = 0;
      screen_xy(data, &x, &y);
      for (int k = 0; k < 8; ++k)
        if (!missing(v[k], 0.001f))
          OGL_number(COLOUR_TEXT, x + 36.0f * static_cast<float>(k), y, v[k], 5, dec_needed(v[k]), CHARSET_DIGITS);
      return;
    }
    default: break;
  }
  dat_labels l = split_text(d);
  if (out_type == DAT_NAME) {
    OGL_string(COLOUR_NAME, static_cast<float>(data / 1000), static_cast<float>(data % 1000), l.name, TEXT_NO_WRAP,
               CHARSET_TEXT);
    return;
  }
  if (out_type == DAT_DISK_HEAD) {
    for (int k = 0; k < 8; ++k) {
      if (l.top[k].empty()) continue;
      for (char& c : l.top[k]) c = c == ' ' ? '_' : c;
      for (char& c : l.bottom[k]) c = c == ' ' ? '_' : c;
      dat << "  " << l.top[k] << "," << l.bottom[k] << " | ";
    }
    return;
  }
  if (out_type == DAT_GRAPH_LEGEND) {
    for (int k = 0; k < 8; ++k) {
      if (l.top[k].empty()) continue;
      const float y = 85.0f - 10.0f * static_cast<float>(k);
      OGL_string(kGraphColours[k], static_cast<float>(data), y, l.top[k], TEXT_NO_WRAP, CHARSET_TEXT);
      OGL_string(kGraphColours[k], static_cast<float>(data + 84), y, l.bottom[k], TEXT_NO_WRAP, CHARSET_TEXT);
    }
    return;
  }
  float x = 0, y = 0;
  screen_xy(data, &x, &y);
  OGL_grayrect(x - 2.0f, y - 12.0f, x + 283.0f, y + 19.0f, 0.5f);
  for (int k = 0; k < 8; ++k) {
    if (l.top[k].empty()) continue;
    OGL_string(COLOUR_TEXT, x + 36.0f * static_cast<float>(k), y + 10.0f, l.top[k], TEXT_NO_WRAP, CHARSET_TEXT);
    OGL_string(COLOUR_TEXT, x + 36.0f * static_cast<float>(k), y - 10.0f, l.bottom[k], TEXT_NO_WRAP, CHARSET_TEXT);
  }
}

void DATAOUT_frame()
{
  bool sends = false;
  if (mnw.real_time > next_send_time && net.data_rate > 0.0f) {
    next_send_time = mnw.real_time + 1.0f / net.data_rate - 0.5f * mnw.prd_FM;
    sends = true;
  }
  bool running = mnw.replay_mode == 0 && mnw.paused == 0;
  if (running && mnw.top_win != 0)
    running = net.use_ip[14] || net.use_ip[15] || net.use_ip[16] || net.use_ip[17];
  if (running && mnw.puff20) {
    int s = 0;
    for (int i = 0; i < DATA_SETS; ++i)
      if (mnw.Bgraf[i]) in_out_dat(DAT_GRAPH, i, s++);
  }
  if (running && mnw.puff10) {
    bool any = false;
    for (int i = 0; i < DATA_SETS; ++i)
      if (mnw.Bdisk[i]) {
        in_out_dat(DAT_DISK, i, 0);
        any = true;
      }
    if (any) dat << "\n";
  }
  if (sends && net.use_ip[20]) {
    int n = 0;
    // Only sets that exist take a record, and no more than a datagram holds:
    // a peer's selection message may switch on every set.
    for (int i = 0; i < DAT_SETS && n < DAT_NET_MAX; ++i)
      if (mnw.Binet[i]) in_out_dat(DAT_NET, i, n++);
    if (n > 0) NET_send("DATA", reinterpret_cast<char*>(net_data), static_cast<int>(sizeof(data_struct)) * n, 20);
  }
}

void set_dataoutput_params()
{
  for (auto& slot : grf_data)
    for (auto& pos : slot)
      for (float& s : pos) s = no_apply;
  mnw.disk_out = 0;
  for (int i = 0; i < DATA_SETS; ++i)
    if (mnw.Bdisk[i]) mnw.disk_out = 1;
  if (mnw.disk_out) {
    dat << "\n";
    for (int i = 0; i < DATA_SETS; ++i)
      if (mnw.Bdisk[i]) in_out_dat(DAT_DISK_HEAD, i, 0);
    dat << "\n";
  }
  grf_time_start = mnw.totl_time;
  mnw.dis_travelled = 0.0f;
}

void DATAOUT_overlay()
{
  int r = 0;
  for (int i = 0; i < DATA_SETS; ++i)
    if (mnw.Breal[i]) {
      in_out_dat(DAT_SCREEN_LABELS, i, r);
      in_out_dat(DAT_SCREEN, i, r);
      ++r;
    }
}
