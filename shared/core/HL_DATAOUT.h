// Data output: the 113 numbered data sets, the routine that sends them to the
// network, "Data.out", the graph and the screen and applies received ones, and
// the part test that hides the values of parts an aircraft lacks.
// Declared in the core, whose aircraft files use it; defined by the data output (sim/links).
#pragma once
#include <cstddef>
#include <string>

// Part kinds of the part test, for parts 0 to 7 (engines, propellers and
// thrust points); parts 8 and up ignore the kind.
enum {
  PART_KIND_ENGINE = 0,       // an engine
  PART_KIND_PROP_ENGINE = 1,  // an engine that drives a propeller or rotor
  PART_KIND_RECIP = 2,        // a reciprocating engine
  PART_KIND_JET = 3,          // a jet
  PART_KIND_ROCKET = 4,       // a rocket
  PART_KIND_THRUST = 5,       // a thrust point
  PART_KIND_DISC = 6          // a propeller disc (also a thrust point without its own engine)
};

// 1 when slot p has part en (0 to 72) of that kind intact: not separated or
// structurally failed, not hidden by a 90-degree vector, and of the kind
// asked for (parts 0 to 7) or marked present in part_eq (parts 8 and up).
// Reads only.
int have_this_part(int p, int en, int type);

constexpr int DAT_SETS = 113;        // data sets 0..112
constexpr float is_int = -998.0f;    // unit factor of an integer source
constexpr float no_apply = -999.0f;  // a received value that is not applied; a missing value

// Destinations of sub_out_dat.
enum {
  DAT_APPLY = 0,       // apply v1..v8_global_rcv
  DAT_NET = 1,         // fill net_data[data]
  DAT_DISK = 2,        // value cells of a "Data.out" row
  DAT_DISK_HEAD = 3,   // label cells of the head row
  DAT_GRAPH = 4,       // one graph sample into slot data
  DAT_GRAPH_LEGEND = 5,
  DAT_SCREEN = 6,      // values of display row data
  DAT_SCREEN_LABELS = 7,
  DAT_NAME = 8         // set name at x = data / 1000, y = data % 1000
};

// One value position: where the value lives and how it is read.
struct dat_src {
  enum kind_t { EMPTY = 0, FLT, INT, DBL, COMPUTED } kind;
  void* p;
  float value;  // COMPUTED: the value, fixed when the set was built
};

// A set's definition, built anew for each use.
struct dat_def {
  int text_n;           // its language text
  int use_type;         // part kind
  int* get_net;         // input flag, or nullptr (a scratch flag)
  const char* app_str;  // input mask, 'x' where a received value controls the simulator
  dat_src iv[8];
  float c[8];           // unit factors; is_int for integer sources

  void head(int text, int kind, int* flag, const char* mask)
  {
    text_n = text;
    use_type = kind;
    get_net = flag;
    app_str = mask;
  }
  void put(int k, float* p, float f = 1.0f) { set(k, {dat_src::FLT, p, 0.0f}, f, p); }
  void put(int k, int* p, float f = 1.0f) { set(k, {dat_src::INT, p, 0.0f}, f, p); }
  void put(int k, double* p, float f = 1.0f) { set(k, {dat_src::DBL, p, 0.0f}, f, p); }
  // Entries 0..7 of an array (one per engine, propeller or wing part).
  template <class T, int N>
  void put8(T (&a)[N], float f = 1.0f)
  {
    static_assert(N >= 8);
    for (int k = 0; k < 8; ++k) put(k, &a[k], f);
  }
  void put(int k, dat_src s, float f = 1.0f) { set(k, s, f, s.p != nullptr || s.kind == dat_src::COMPUTED); }

private:
  void set(int k, dat_src s, float f, bool ok)
  {
    if (!ok) return;  // an index out of its array: the position stays empty
    iv[k] = s;
    c[k] = f;
  }
};

// A value computed when the set is built (it ignores input).
inline dat_src dat_computed(float v) { return {dat_src::COMPUTED, nullptr, v}; }
// Entry i of a, or nullptr (an empty position) when i, read from an aircraft
// file or the radios, lies outside the array.
template <class T, size_t N>
T* dat_at(T (&a)[N], int i)
{
  return i >= 0 && static_cast<size_t>(i) < N ? &a[i] : nullptr;
}

// The definition of set index (0..112); false for any other index.
bool dat_build(int index, dat_def* d);
// Sets 55..112, for dat_build.
bool dat_build_systems(int index, dat_def* d);
// The eight values of a set for output: source times factor, -999 for an
// absent part or an empty position, clamped to +-9.9e9.
void dat_evaluate(const dat_def& d, float out[8], int use[8]);

// The values being applied by in_out_dat(0, ...), filled by the DATA decoder.
extern float v1_global_rcv, v2_global_rcv, v3_global_rcv, v4_global_rcv, v5_global_rcv, v6_global_rcv,
    v7_global_rcv, v8_global_rcv;

// Builds set index and hands it to sub_out_dat with out_type and data. An
// index outside 0..112 does nothing.
void in_out_dat(int out_type, int index, int data);
// The name set index shows in the set list (its text up to the last '|',
// what in_out_dat draws for DAT_NAME); "" for an index outside 0..112.
std::string DAT_set_name(int index);
// Evaluates or applies set index for the destination out_type (above).
void sub_out_dat(int out_type, int index, int data, const dat_def& d);

// The per-frame output: send timer, graph, "Data.out" rows and DATA datagrams.
void DATAOUT_frame();
// Restart of the data output: clears the graph, writes a new head row.
void set_dataoutput_params();
// Draws the on-screen data display over the 3-D view.
void DATAOUT_overlay();

// Graph history: 5 slots x 8 values x 1800 samples at 20 per second.
constexpr int GRF_SLOTS = 5;
constexpr int GRF_SAMPLES = 1800;
extern float grf_data[GRF_SLOTS][8][GRF_SAMPLES];
extern float grf_time[GRF_SAMPLES];
extern float grf_time_start;
extern int cntr;
extern float next_send_time;
