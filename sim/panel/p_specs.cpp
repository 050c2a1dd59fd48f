// Reading the instrument spec files into the tape, scroll and custom tables.
// The aircraft's own files are user files: one that cannot be read is set
// aside with a line in "Error.out" and the install's file takes its place.
// The install's files come with the program, and a damaged one stops it.
#include "p_specs.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "IO_UTILS.h"
#include "hl_string.h"

// In the tape and scroll tables the first subscript is the index given in spec_files and the
// second the data line, counted from 0.
float t_bot_tape[SPEC_TAPES][SPEC_TAPE_LINES], t_top_tape[SPEC_TAPES][SPEC_TAPE_LINES];
float v_bot_tape[SPEC_TAPES][SPEC_TAPE_LINES], v_top_tape[SPEC_TAPES][SPEC_TAPE_LINES];
// Filled only for tape 6, whose lines carry a fifth number; read_tape leaves the other tapes'
// entries at their starting 0.
float misc1_tape[SPEC_TAPES][SPEC_TAPE_LINES];
float s_lft_scroll[SPEC_SCROLLS][SPEC_SCROLL_ROWS], s_rgt_scroll[SPEC_SCROLLS][SPEC_SCROLL_ROWS];
float t_bot_scroll[SPEC_SCROLLS][SPEC_SCROLL_ROWS], t_top_scroll[SPEC_SCROLLS][SPEC_SCROLL_ROWS];
// These three and the scale are read only for scroll files 10 to 13. A small tick spacing of 0
// means the tape draws no ticks.
float sma_tic_scroll[SPEC_SCROLLS];
int big_tic_scroll[SPEC_SCROLLS], num_mod_scroll[SPEC_SCROLLS];
float scale_scroll[SPEC_SCROLLS];
// Indexed by instrument type, not by a file index. Data line i, from 0, fills tables 2i + 1 and 2i
// + 2, so a one-line file sets only the first two tables and a four-line file sets all eight.
float cus_dat_1[INS_TYPES], cus_dat_2[INS_TYPES], cus_dat_3[INS_TYPES], cus_dat_4[INS_TYPES];
float cus_dat_5[INS_TYPES], cus_dat_6[INS_TYPES], cus_dat_7[INS_TYPES], cus_dat_8[INS_TYPES];

// The names are fixed texts of their own, not derived from the types'
// artwork paths (several differ from them in letter case).
const spec_file_struct spec_files[SPEC_FILES] = {
    {SPEC_TAPE, 0, 89, "cockpit:standard six:airspeed:AOA_linear.txt", 1},
    {SPEC_TAPE, 1, 87, "cockpit:standard six:airspeed:ASI_linear.txt", 1},
    {SPEC_TAPE, 2, 330, "cockpit:supplement:gmeter_linear.txt", 1},
    {SPEC_TAPE, 3, 88, "cockpit:standard six:airspeed:Mach_linear.txt", 1},
    {SPEC_TAPE, 4, 335, "cockpit:standard six:altimeters:radioalt_linear.txt", 1},
    {SPEC_TAPE, 5, 130, "cockpit:standard six:vertical speed:VVI_linear.txt", 1},
    {SPEC_TAPE, 6, 94, "cockpit:standard six:altimeters:alt_GA.txt", 2},
    {SPEC_TAPE, 7, 520, "cockpit:standard six:artificial horizons:horizon_GA_vac.txt", 1},
    {SPEC_TAPE, 8, 90, "cockpit:standard six:artificial horizons:horizon_GA_vac_adjust.txt", 1},
    {SPEC_TAPE, 9, 521, "cockpit:standard six:artificial horizons:horizon_GA_flag.txt", 1},
    {SPEC_TAPE, 10, 460, "cockpit:standard six:artificial horizons:horizon_GA_flag_adjust.txt", 1},
    {SPEC_TAPE, 11, 522, "cockpit:standard six:artificial horizons:horizon_GA_elec.txt", 1},
    {SPEC_TAPE, 12, 448, "cockpit:standard six:artificial horizons:horizon_GA_elec_adjust.txt", 1},
    {SPEC_TAPE, 13, 91, "cockpit:standard six:artificial horizons:horizon_glass_GA.txt", 1},
    {SPEC_TAPE, 14, 92, "cockpit:standard six:artificial horizons:horizon_glass_BC.txt", 1},
    {SPEC_TAPE, 15, 93, "cockpit:standard six:artificial horizons:horizon_glass_HM.txt", 1},
    {SPEC_TAPE, 16, 523, "cockpit:standard six:artificial horizons:horizon_small.txt", 1},
    {SPEC_TAPE, 17, 524, "cockpit:standard six:artificial horizons:horizon_small_adjust.txt", 1},
    {SPEC_TAPE, 18, 166, "cockpit:EFIS:EFIS elements primary:el_horizon.txt", 1},
    {SPEC_TAPE, 19, 484, "cockpit:EFIS:EFIS elements primary:el_horizon_CDI.txt", 1},
    {SPEC_TAPE, 20, 532, "cockpit:standard six:artificial horizons:all_attitude.txt", 1},

    {SPEC_SCROLL, 0, 100, "cockpit:standard six:altimeters:alt_linear.txt", 13},
    {SPEC_SCROLL, 1, 97, "cockpit:standard six:altimeters:alt_GA_dig.txt", 13},
    {SPEC_SCROLL, 2, 98, "cockpit:standard six:altimeters:alt_BC_dig.txt", 13},
    {SPEC_SCROLL, 3, 99, "cockpit:standard six:altimeters:alt_HM_dig.txt", 13},
    {SPEC_SCROLL, 4, 526, "cockpit:standard six:altimeters:alt_HM_small_dig.txt", 13},
    {SPEC_SCROLL, 5, 137, "cockpit:standard six:altimeters:alt_ias_combo.txt", 13},
    {SPEC_SCROLL, 6, 286, "cockpit:autopilot:autopilot select:ott_disp_SPD.txt", 4},
    {SPEC_SCROLL, 7, 287, "cockpit:autopilot:autopilot select:ott_disp_HDG.txt", 3},
    {SPEC_SCROLL, 8, 289, "cockpit:autopilot:autopilot select:ott_disp_VVI.txt", 4},
    {SPEC_SCROLL, 9, 288, "cockpit:autopilot:autopilot select:ott_disp_ALT.txt", 3},
    {SPEC_SCROLL, 10, 171, "cockpit:EFIS:EFIS elements primary:el_altitude.txt", 4},
    {SPEC_SCROLL, 11, 170, "cockpit:EFIS:EFIS elements primary:el_airspeed.txt", 3},
    {SPEC_SCROLL, 12, 556, "cockpit:HUD:HUD_altitude.txt", 4},
    {SPEC_SCROLL, 13, 555, "cockpit:HUD:HUD_airspeed.txt", 3},
    {SPEC_SCROLL, 14, 418, "cockpit:pressurization:set_alt.txt", 3},

    {SPEC_CUSTOM, -1, 347, "cockpit:fuel:fuel_linear_GA.txt", 1},
    {SPEC_CUSTOM, -1, 349, "cockpit:fuel:fuel_round_twin_GA.txt", 1},
    {SPEC_CUSTOM, -1, 352, "cockpit:supplement:thermo_linear_C.txt", 1},
    {SPEC_CUSTOM, -1, 353, "cockpit:supplement:thermo_linear_F.txt", 1},
    {SPEC_CUSTOM, -1, 101, "cockpit:standard six:turn slip:turn.txt", 1},
    {SPEC_CUSTOM, -1, 102, "cockpit:standard six:turn slip:needle.txt", 1},
    {SPEC_CUSTOM, -1, 554, "cockpit:HUD:HUD_horizon.txt", 1},
    {SPEC_CUSTOM, -1, 47, "cockpit:handles:han_thro_vernier.txt", 1},
    {SPEC_CUSTOM, -1, 48, "cockpit:handles:han_thro_linear.txt", 1},
    {SPEC_CUSTOM, -1, 49, "cockpit:handles:han_prop_vernier.txt", 1},
    {SPEC_CUSTOM, -1, 50, "cockpit:handles:han_prop_linear.txt", 1},
    {SPEC_CUSTOM, -1, 51, "cockpit:handles:han_mixture_vernier.txt", 1},
    {SPEC_CUSTOM, -1, 52, "cockpit:handles:han_mixture_linear.txt", 1},
    {SPEC_CUSTOM, -1, 53, "cockpit:handles:han_cheat_vernier.txt", 1},
    {SPEC_CUSTOM, -1, 54, "cockpit:handles:han_cheat_linear.txt", 1},
    {SPEC_CUSTOM, -1, 55, "cockpit:handles:han_cowlflaps.txt", 1},
    {SPEC_CUSTOM, -1, 56, "cockpit:handles:han_sbrake1.txt", 1},
    {SPEC_CUSTOM, -1, 57, "cockpit:handles:han_sbrake2.txt", 1},
    {SPEC_CUSTOM, -1, 60, "cockpit:handles:han_collective.txt", 1},
    {SPEC_CUSTOM, -1, 61, "cockpit:handles:han_displacement.txt", 1},
    {SPEC_CUSTOM, -1, 62, "cockpit:flaps:han_flap_GA.txt", 1},
    {SPEC_CUSTOM, -1, 63, "cockpit:flaps:han_flap_BC.txt", 1},
    {SPEC_CUSTOM, -1, 64, "cockpit:flaps:han_flap_HM.txt", 1},
    {SPEC_CUSTOM, -1, 65, "cockpit:flaps:indicate_flap_linear.txt", 1},
    {SPEC_CUSTOM, -1, 453, "cockpit:flaps:indicate_flap_round.txt", 1},
    {SPEC_CUSTOM, -1, 544, "cockpit:nav displays:VORs:VOR_1_OBS_wiper_LOC.txt", 1},
    {SPEC_CUSTOM, -1, 545, "cockpit:nav displays:VORs:VOR_2_OBS_wiper_LOC.txt", 1},
    {SPEC_CUSTOM, -1, 585, "cockpit:engine:engine supplement:sqr_gen_amps.txt", 1},
    {SPEC_CUSTOM, -1, 328, "cockpit:engine:engine supplement:sqr_batt_amps.txt", 1},
    {SPEC_CUSTOM, -1, 412, "cockpit:engine:engine supplement:sqr_batt_volt.txt", 1},
    {SPEC_CUSTOM, -1, 325, "cockpit:engine:engine supplement:sqr_oil_quan.txt", 1},
    {SPEC_CUSTOM, -1, 326, "cockpit:engine:engine supplement:sqr_oil_press.txt", 1},
    {SPEC_CUSTOM, -1, 327, "cockpit:engine:engine supplement:sqr_oil_temp.txt", 1},
    {SPEC_CUSTOM, -1, 324, "cockpit:engine:engine supplement:sqr_EGT.txt", 1},
    {SPEC_CUSTOM, -1, 606, "cockpit:engine:engine supplement:sqr_CHT.txt", 1},

    {SPEC_CUSTOM, -1, 172, "cockpit:EFIS:EFIS elements primary:el_vvi_vert.txt", 2},
    {SPEC_CUSTOM, -1, 584, "cockpit:EFIS:EFIS elements primary:el_vvi_adaptive.txt", 2},
    {SPEC_CUSTOM, -1, 58, "cockpit:handles:han_sweep.txt", 2},
    {SPEC_CUSTOM, -1, 59, "cockpit:handles:han_vect.txt", 2},
    {SPEC_CUSTOM, -1, 458, "cockpit:handles:han_incidence.txt", 2},
    {SPEC_CUSTOM, -1, 185, "cockpit:EFIS:EFIS maps:map_t_GA.txt", 2},
    {SPEC_CUSTOM, -1, 186, "cockpit:EFIS:EFIS maps:map_t_BC.txt", 2},
    {SPEC_CUSTOM, -1, 187, "cockpit:EFIS:EFIS maps:map_t_HM.txt", 2},
    {SPEC_CUSTOM, -1, 371, "cockpit:EFIS:EFIS maps:map_s_GA.txt", 2},
    {SPEC_CUSTOM, -1, 372, "cockpit:EFIS:EFIS maps:map_s_BC.txt", 2},
    {SPEC_CUSTOM, -1, 373, "cockpit:EFIS:EFIS maps:map_s_HM.txt", 2},
    {SPEC_CUSTOM, -1, 482, "cockpit:nav displays:VORs:VOR_1_OBS_wiper.txt", 2},
    {SPEC_CUSTOM, -1, 483, "cockpit:nav displays:VORs:VOR_2_OBS_wiper.txt", 2},
    {SPEC_CUSTOM, -1, 80, "cockpit:standard six:airspeed:asi_adap_GA.txt", 2},
    {SPEC_CUSTOM, -1, 81, "cockpit:standard six:airspeed:asi_adap_GA_dig.txt", 2},
    {SPEC_CUSTOM, -1, 82, "cockpit:standard six:airspeed:asi_adap_BC.txt", 2},
    {SPEC_CUSTOM, -1, 83, "cockpit:standard six:airspeed:asi_adap_BC_dig.txt", 2},
    {SPEC_CUSTOM, -1, 84, "cockpit:standard six:airspeed:asi_adap_HM.txt", 2},
    {SPEC_CUSTOM, -1, 85, "cockpit:standard six:airspeed:asi_adap_HM_dig.txt", 2},
    {SPEC_CUSTOM, -1, 86, "cockpit:standard six:airspeed:Mach_round.txt", 2},
    {SPEC_CUSTOM, -1, 440, "cockpit:standard six:vertical speed:VVI_adap.txt", 2},
    {SPEC_CUSTOM, -1, 608, "cockpit:engine:engine round:engine_CHT_EGT.txt", 2},
    {SPEC_CUSTOM, -1, 310, "cockpit:engine:engine round:engine_CHT.txt", 2},
    {SPEC_CUSTOM, -1, 538, "cockpit:engine:engine round:engine_EGT.txt", 2},
    {SPEC_CUSTOM, -1, 297, "cockpit:engine:engine round:engine_epr.txt", 2},
    {SPEC_CUSTOM, -1, 299, "cockpit:engine:engine round:engine_ff.txt", 2},
    {SPEC_CUSTOM, -1, 300, "cockpit:engine:engine round:engine_itt.txt", 2},
    {SPEC_CUSTOM, -1, 296, "cockpit:engine:engine round:engine_mp.txt", 2},
    {SPEC_CUSTOM, -1, 295, "cockpit:engine:engine round:engine_n1.txt", 2},
    {SPEC_CUSTOM, -1, 539, "cockpit:engine:engine round:engine_n2.txt", 2},
    {SPEC_CUSTOM, -1, 598, "cockpit:engine:engine round:engine_OILP.txt", 2},
    {SPEC_CUSTOM, -1, 607, "cockpit:engine:engine round:engine_oilT_oilP.txt", 2},
    {SPEC_CUSTOM, -1, 599, "cockpit:engine:engine round:engine_OILT.txt", 2},
    {SPEC_CUSTOM, -1, 461, "cockpit:engine:engine round:engine_RPM_engine.txt", 2},
    {SPEC_CUSTOM, -1, 294, "cockpit:engine:engine round:engine_RPM_prop.txt", 2},
    {SPEC_CUSTOM, -1, 298, "cockpit:engine:engine round:engine_trq.txt", 2},
    {SPEC_CUSTOM, -1, 542, "cockpit:engine:engine round dig:engine_dig_CHT.txt", 2},
    {SPEC_CUSTOM, -1, 540, "cockpit:engine:engine round dig:engine_dig_EGT.txt", 2},
    {SPEC_CUSTOM, -1, 304, "cockpit:engine:engine round dig:engine_dig_epr.txt", 2},
    {SPEC_CUSTOM, -1, 306, "cockpit:engine:engine round dig:engine_dig_ff.txt", 2},
    {SPEC_CUSTOM, -1, 307, "cockpit:engine:engine round dig:engine_dig_itt.txt", 2},
    {SPEC_CUSTOM, -1, 303, "cockpit:engine:engine round dig:engine_dig_mp.txt", 2},
    {SPEC_CUSTOM, -1, 302, "cockpit:engine:engine round dig:engine_dig_n1.txt", 2},
    {SPEC_CUSTOM, -1, 541, "cockpit:engine:engine round dig:engine_dig_n2.txt", 2},
    {SPEC_CUSTOM, -1, 462, "cockpit:engine:engine round dig:engine_dig_RPM_engine.txt", 2},
    {SPEC_CUSTOM, -1, 301, "cockpit:engine:engine round dig:engine_dig_RPM_prop.txt", 2},
    {SPEC_CUSTOM, -1, 305, "cockpit:engine:engine round dig:engine_dig_trq.txt", 2},
    {SPEC_CUSTOM, -1, 205, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_EGT.txt", 2},
    {SPEC_CUSTOM, -1, 201, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_epr.txt", 2},
    {SPEC_CUSTOM, -1, 203, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_ff.txt", 2},
    {SPEC_CUSTOM, -1, 204, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_itt.txt", 2},
    {SPEC_CUSTOM, -1, 200, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_mp.txt", 2},
    {SPEC_CUSTOM, -1, 198, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_n1.txt", 2},
    {SPEC_CUSTOM, -1, 199, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_n2.txt", 2},
    {SPEC_CUSTOM, -1, 197, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_RPM_engine.txt", 2},
    {SPEC_CUSTOM, -1, 196, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_RPM_prop.txt", 2},
    {SPEC_CUSTOM, -1, 202, "cockpit:ECAM:mode ENG:engine round:ECAM_rnd_trq.txt", 2},
    {SPEC_CUSTOM, -1, 322, "cockpit:engine:round_helo.txt", 2},
    {SPEC_CUSTOM, -1, 323, "cockpit:engine:round_gyro.txt", 2},

    {SPEC_CUSTOM, -1, 110, "cockpit:standard six:HSIs:HSI_1_GA.txt", 4},
    {SPEC_CUSTOM, -1, 111, "cockpit:standard six:HSIs:HSI_1_BC.txt", 4},
    {SPEC_CUSTOM, -1, 112, "cockpit:standard six:HSIs:HSI_1_HM.txt", 4},
    {SPEC_CUSTOM, -1, 113, "cockpit:standard six:HSIs:HSI_2_GA.txt", 4},
    {SPEC_CUSTOM, -1, 114, "cockpit:standard six:HSIs:HSI_2_BC.txt", 4},
    {SPEC_CUSTOM, -1, 115, "cockpit:standard six:HSIs:HSI_2_HM.txt", 4},
    {SPEC_CUSTOM, -1, 116, "cockpit:standard six:HSIs:HSI_12GPS_GA.txt", 4},
    {SPEC_CUSTOM, -1, 117, "cockpit:standard six:HSIs:HSI_12GPS_BC.txt", 4},
    {SPEC_CUSTOM, -1, 118, "cockpit:standard six:HSIs:HSI_12GPS_HM.txt", 4},
    {SPEC_CUSTOM, -1, 119, "cockpit:standard six:HSIs:HSI_glass_GA.txt", 4},
    {SPEC_CUSTOM, -1, 120, "cockpit:standard six:HSIs:HSI_glass_BC.txt", 4},
    {SPEC_CUSTOM, -1, 121, "cockpit:standard six:HSIs:HSI_glass_HM.txt", 4},
    {SPEC_CUSTOM, -1, 583, "cockpit:standard six:HSIs:HSI_glass_Sandel.txt", 4},
    {SPEC_CUSTOM, -1, 169, "cockpit:EFIS:EFIS elements primary:el_HSI_full_circle.txt", 4},
    {SPEC_CUSTOM, -1, 168, "cockpit:EFIS:EFIS elements primary:el_HSI_semi_circle.txt", 4},
    {SPEC_CUSTOM, -1, 557, "cockpit:HUD:HUD_HSI_round.txt", 4},
};

namespace {

// Scroll files 10 to 13 end in four lines of one number each: the small tick
// spacing, the long-tick and number moduli (whole numbers) and the scale.
constexpr int TICK_LINES = 4;
// Bounds the per-line arrays of spec_layout, which layout_of fills without a check of its own: a
// new kind of file with more lines needs this raised first.
constexpr int MAX_LINES = SPEC_SCROLL_ROWS + TICK_LINES;
// Size of the flat buffer the readers hand to scan_lines, which does not know its length. The
// counts of a layout must not add up to more than this.
constexpr int MAX_NUMBERS = SPEC_SCROLL_ROWS * 4 + TICK_LINES;

// Asked both when the layout is built and when the numbers are copied out, so the two agree on
// whether four more numbers follow the rows.
bool has_tick_lines(const spec_file_struct& f) { return f.kind == SPEC_SCROLL && f.index >= 10 && f.index <= 13; }

// How many numbers each data line of a file holds, and which lines hold a
// whole number.
struct spec_layout {
  // Data lines in use; the entries of the two arrays from here on stay 0 and are not scanned.
  int lines = 0;
  int count[MAX_LINES] = {};
  bool whole[MAX_LINES] = {};
};

// Builds the shape of a file from its table entry, before anything is opened. Tape 6 gives two
// lines of 5, 10 numbers in all; scroll 10 gives four rows of 4 and then four lines of 1, 20
// numbers; a two-line custom file gives 4 numbers.
spec_layout layout_of(const spec_file_struct& f)
{
  spec_layout L;
  // Tape 6 alone has five numbers a line, the last going to misc1_tape. A custom line has two, and
  // at most four such lines fill the eight custom tables.
  const int per_line = f.kind == SPEC_TAPE ? (f.index == 6 ? 5 : 4) : f.kind == SPEC_SCROLL ? 4 : 2;
  const int rows = f.kind == SPEC_SCROLL ? SPEC_SCROLL_ROWS : f.kind == SPEC_TAPE ? SPEC_TAPE_LINES : 4;
  // A line count above what the tables hold is cut here, so the scan stops at the last row that
  // has a place.
  for (int i = 0; i < f.lines && i < rows; i++) L.count[L.lines++] = per_line;
  if (has_tick_lines(f)) {
    for (int k = 0; k < TICK_LINES; k++) {
      L.whole[L.lines] = k == 1 || k == 2;
      L.count[L.lines++] = 1;
    }
  }
  return L;
}

// The stream is shared and used again for the next file. Closing does not reset its end-of-file
// and fail bits, so they are cleared too; otherwise a failure in one file could carry over into
// later reads.
void close_stream()
{
  inf[inf_use].close();
  inf[inf_use].clear();
}

// Whatever happens while a file is read, the input stream is left closed.
struct stream_closer {
  // Declaring the deleted copy constructor below takes away the implicit default one, so it is
  // asked for here.
  stream_closer() = default;
  // Closes whichever stream inf_use selects at that moment, so inf_use must be the same when the
  // scope ends as when the file was opened.
  ~stream_closer() { close_stream(); }
  // A copy would close the stream a second time when it went out of scope, perhaps after another
  // file had been opened on it.
  stream_closer(const stream_closer&) = delete;
  stream_closer& operator=(const stream_closer&) = delete;
};

// The rest of the line and its end. A file that ends right after its last
// number is whole, so the end of the file is no fault here: a number still
// expected after it fails when it is read.
void skip_line()
{
  std::istream& in = inf[inf_use];
  char c;
  // Either character ends the line. With a CR LF pair the LF stays behind, which the soft scan's
  // >> passes over as white space before the next number.
  while (in.get(c))
    if (c == '\r' || c == '\n') break;
}

// Opens folder + sub past the title line; 1 when open, else 0 with the
// stream closed.
int open_at(const std::string& folder, const std::string& sub)
{
  // The caller gets the stream standing at the first data line, so scan_lines can start on numbers
  // at once.
  if (inf_open(folder + sub, FT_TEXT, SPEC_VERSION, 0)) {
    skip_line();
    return 1;
  }
  // A failed open is cleaned up as well, so the next attempt on the same stream does not start
  // with its error bits set.
  close_stream();
  return 0;
}

// The path for a message, in the platform's form. Where no native form comes back the path is
// given as it stands, so the message still names the file.
std::string shown(const std::string& path)
{
  const std::string native = native_path(path);
  return native.empty() ? path : native;
}

// Only reports: turning to the install's file is left to the caller, open_ins_file or read_spec.
void refuse(const std::string& path, const std::string& why)
{
  xer << "Instrument spec file " << shown(path) << " set aside: " << why
      << "; the install's file of that name is read in its place where it has one\n";
  // Flushed at once, because a fatal alert on the install's file may stop the program right after
  // this and the line should already be written.
  xer.flush();
}

// An aircraft's file with a byte-order letter but no number for its version:
// the header reader would stop the program on it.
bool version_unreadable(const std::string& path)
{
  // A stream of its own, so this look at the header leaves the shared input stream untouched.
  std::ifstream in(native_path(path), std::ios::binary);
  char mark = 0, line_end = 0;
  // A file that is absent, empty or begins with another character is not judged here; false passes
  // it on to open_at.
  if (!in.get(mark) || (mark != 'I' && mark != 'A')) return false;
  // Steps over the one character after the letter. If that was the CR of a CR LF pair, the LF is
  // skipped as white space by the read of the number.
  in.get(line_end);
  int32_t version = 0;
  in >> version;
  // True for text, for a number too large for 32 bits and for a file that ends before any number.
  // Reaching the end of the file right after a good number is not a failure, as fail() does not
  // look at the end-of-file bit.
  return in.fail();
}

// The aircraft's folder when it holds a cockpit folder (every spec file lies
// under one), else "": most aircraft bring no files of their own.
std::string aircraft_spec_folder()
{
  // The result is put directly in front of a sub-path, so it has to end in its separator, as the
  // "cockpit" joined on below also expects.
  const std::string folder = geo_aircraft_folder();
  if (folder.empty()) return folder;
  const std::string cockpit = native_path(folder + "cockpit");
  std::error_code ec;
  // The error_code form throws nothing: a folder that is missing or cannot be examined counts as
  // no folder, and the install's files are used.
  return !cockpit.empty() && std::filesystem::is_directory(cockpit, ec) ? folder : std::string();
}

// The next number on the stream. soft: a number missing or unreadable
// returns false and raises nothing; else it is the scanners' fatal alert
// naming sub.
bool scan_number(const std::string& sub, bool whole, bool soft, double* v)
{
  // The hard path has no failure to hand back, since the scanners raise the alert themselves; that
  // is why callers may ignore the result when soft is false.
  if (!soft) {
    *v = whole ? static_cast<double>(int_scan(sub)) : static_cast<double>(flt_scan(sub));
    return true;
  }
  // The soft path reads the same stream directly, going round the scanners so that a bad user file
  // does not stop the program.
  std::istream& in = inf[inf_use];
  if (whole) {
    int32_t i = 0;
    in >> i;
    *v = i;
  } else {
    // Read as a float, the type of the tables, so a number too large for one fails here, and the
    // file is refused, instead of turning infinite when it is stored.
    float f = 0.0f;
    in >> f;
    *v = f;
  }
  // The end of the file right after the digits is accepted, so a last line without a line end
  // still reads whole.
  return !in.fail() && !in.bad();
}

// The data lines of the open file into v, a line's end skipped after its
// last number; false (soft) at the first number missing, with why naming it.
bool scan_lines(const std::string& sub, const spec_layout& L, bool soft, double* v, std::string* why)
{
  // Runs on across the lines, so v is one flat list in file order. In scroll 10, with four rows of
  // 4, the first tick number lands in v[16]. The readers copy out with a counter that walks the
  // same way.
  int n = 0;
  for (int i = 0; i < L.lines; i++) {
    for (int k = 0; k < L.count[i]; k++) {
      if (!scan_number(sub, L.whole[i], soft, &v[n++])) {
        *why = "number " + std::to_string(k + 1) + " of data line " + std::to_string(i + 1) +
               " is missing or unreadable";
        return false;
      }
    }
    // Anything after the last expected number of a line, such as a remark, is dropped here and
    // does not reach the next line's numbers.
    skip_line();
  }
  return true;
}

// The numbers of a file, the aircraft's own when it reads whole, else the
// install's; *read_from the file's path. 0 when an optional file is in
// neither place. A required file
// the install lacks is read from the closed stream, whose first number
// raises the scanners' fatal alert naming sub, as any damaged file of the
// install's does.
int read_spec(const std::string& sub, const spec_layout& L, bool required, double* v, std::string* read_from)
{
  // Declared before the open so that each return below, early or late, closes the stream.
  const stream_closer closer;
  int from_aircraft = 0;
  // Tries the aircraft's copy first; from_aircraft decides whether a damaged file can be forgiven
  // or must raise the alert.
  int opened = open_ins_file(sub, &from_aircraft);
  std::string why;
  *read_from = bmp_path + sub;
  // Only the aircraft's copy is scanned softly, as only it has another file to fall back on.
  if (opened && from_aircraft) {
    const std::string own = geo_aircraft_folder() + sub;
    if (scan_lines(sub, L, true, v, &why)) {
      *read_from = own;
      // The path is changed to the aircraft's only after a whole read, so a later message names
      // the file the numbers really came from.
      return 1;
    }
    refuse(own, why);
    // The refused file is still open with its fail bit set, and the install's file is opened on
    // the same stream, so it has to be closed first.
    close_stream();
    opened = open_at(bmp_path, sub);
  }
  // After a refused aircraft file v may be partly filled here, so a caller must not use v when 0
  // comes back.
  if (!opened && !required) return 0;
  // Starts again at v[0], so numbers left by a refused aircraft file are overwritten: the
  // install's file gives the full count or the alert is raised.
  scan_lines(sub, L, false, v, &why);
  return 1;
}

// Fills one tape's entries. f.index is used as a subscript unchecked, so an entry must keep it
// within 0 to SPEC_TAPES - 1.
void read_tape(const spec_file_struct& f)
{
  double v[MAX_NUMBERS] = {};
  // One layout serves both the scan and the copy below, which keeps the counter n in step with the
  // file.
  const spec_layout L = layout_of(f);
  std::string from;
  // The result is not looked at: a required file returns 1 or ends in the fatal alert.
  read_spec(f.path, L, true, v, &from);
  const int t = f.index;
  for (int line = 0, n = 0; line < L.lines; line++) {
    // The order in the file is bottom then top, first for t and then for v. A scroll row is
    // ordered differently, with left and right before bottom and top.
    t_bot_tape[t][line] = static_cast<float>(v[n++]);
    t_top_tape[t][line] = static_cast<float>(v[n++]);
    v_bot_tape[t][line] = static_cast<float>(v[n++]);
    v_top_tape[t][line] = static_cast<float>(v[n++]);
    if (L.count[line] == 5) misc1_tape[t][line] = static_cast<float>(v[n++]);
  }
}

// Copies the rows and then, for the files that have them, the four tick values. As with the tapes,
// f.index must lie within its table.
void read_scroll(const spec_file_struct& f)
{
  double v[MAX_NUMBERS] = {};
  const spec_layout L = layout_of(f);
  std::string from;
  read_spec(f.path, L, true, v, &from);
  const int s = f.index;
  int n = 0;
  // The same two limits as in layout_of, so n ends on the first tick number: for scroll 11, with
  // three rows, that is v[12], followed by the moduli in v[13] and v[14] and the scale in v[15].
  for (int row = 0; row < f.lines && row < SPEC_SCROLL_ROWS; row++) {
    s_lft_scroll[s][row] = static_cast<float>(v[n++]);
    s_rgt_scroll[s][row] = static_cast<float>(v[n++]);
    t_bot_scroll[s][row] = static_cast<float>(v[n++]);
    t_top_scroll[s][row] = static_cast<float>(v[n++]);
  }
  if (!has_tick_lines(f)) return;
  const double spacing = v[n++];
  // Both moduli were scanned as whole numbers, so these casts cut nothing off.
  big_tic_scroll[s] = static_cast<int>(v[n++]);
  num_mod_scroll[s] = static_cast<int>(v[n++]);
  scale_scroll[s] = static_cast<float>(v[n++]);
  // The tape steps its ticks by this spacing: none above 0 would never end
  // the run.
  sma_tic_scroll[s] = static_cast<float>(spacing);
  // Written as "not above 0" so that a value that is no number is caught too, since each
  // comparison with it is false; the second test catches infinity.
  if (!(spacing > 0.0) || !std::isfinite(sma_tic_scroll[s])) {
    // The rest of the file is kept: its rows, moduli and scale stay in use and only the ticks are
    // given up. Unlike a number that cannot be read, this does not stop the program even in the
    // install's file.
    sma_tic_scroll[s] = 0.0f;
    xer << "Instrument spec file " << shown(from) << ": small tick spacing " << spacing
        << " is not above 0; that tape draws no ticks\n";
    xer.flush();
  }
}

}  // namespace

// Returns 1 with the shared stream open at the first data line, and the caller must then close it;
// returns 0 with it closed. from_aircraft may be null when the caller does not need to know whose
// file it is.
int open_ins_file(const std::string& C_sub_path, int* from_aircraft)
{
  // Set before anything is tried, so it is 0 on every way out except the one that opens the
  // aircraft's file.
  if (from_aircraft) *from_aircraft = 0;
  const std::string folder = aircraft_spec_folder();
  if (!folder.empty()) {
    const std::string path = folder + C_sub_path;
    // Must come before open_at, whose header reader would stop the program on such a file.
    if (version_unreadable(path)) {
      refuse(path, "its version is no number");
    } else if (open_at(folder, C_sub_path)) {
      if (from_aircraft) *from_aircraft = 1;
      return 1;
    }
  }
  // Reached with no aircraft folder, after a refusal, or when the aircraft's file did not open. In
  // the last case nothing is reported here, as an aircraft may bring only some of the files.
  return open_at(bmp_path, C_sub_path);
}

// Reads one custom file into the entries of type en. The file is optional: when it is found in
// neither place the entries stay as they were.
void init_cus_specs(int en, const std::string& C_sub_path, int lines)
{
  // A type outside the tables is ignored before any file is touched.
  if (en < 0 || en >= INS_TYPES) return;
  // The line count is held to 1..4, so 0 reads one line and 7 reads four, the most the eight
  // tables can take. The entry only borrows the path's characters, which is sound because
  // C_sub_path outlives it.
  const spec_file_struct f = {SPEC_CUSTOM, -1, en, C_sub_path.c_str(), lines < 1 ? 1 : lines > 4 ? 4 : lines};
  double v[MAX_NUMBERS] = {};
  std::string from;
  if (!read_spec(C_sub_path, layout_of(f), false, v, &from)) return;
  // In the order of the numbers in the file, so that the position in v picks the table.
  float* const dat[8] = {cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4, cus_dat_5, cus_dat_6, cus_dat_7, cus_dat_8};
  // With two lines k runs from 0 to 3: the second line's numbers, v[2] and v[3], go to cus_dat_3
  // and cus_dat_4, and tables 5 to 8 are not touched for this type.
  for (int k = 0; k < 2 * f.lines; k++) dat[k][en] = static_cast<float>(v[k]);
}

// Tapes and scrolls are placed by f.index and custom files by f.code; the index of -1 on the
// custom entries is not used as a subscript.
void init_spec_file(const spec_file_struct& f)
{
  if (f.kind == SPEC_TAPE) read_tape(f);
  else if (f.kind == SPEC_SCROLL) read_scroll(f);
  else init_cus_specs(f.code, f.path, f.lines);
}

void init_tapes_specs()
{
  // Cleared first because a missing custom file, or one with fewer than four lines, leaves entries
  // unwritten, and a second call would otherwise keep the values of the first. The size is spelled
  // out since dat is a pointer, whose sizeof would not give the array's.
  for (float* dat : {cus_dat_1, cus_dat_2, cus_dat_3, cus_dat_4, cus_dat_5, cus_dat_6, cus_dat_7, cus_dat_8})
    std::memset(dat, 0, sizeof(float) * INS_TYPES);
  // The tape and scroll tables need no clearing before this: their files are required, so each
  // listed one is read afresh or the program stops.
  for (const spec_file_struct& f : spec_files) init_spec_file(f);
}
