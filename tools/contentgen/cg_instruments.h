// Instrument artwork: for every panel type code the background blended into
// the panel picture ("<name>.png") and the layers its handler draws
// ("<name>-1.png" .. "-4.png"), each layer a row of equal frames. The table
// below says, per code, which handler draws it, how many frames each layer
// holds, their size and what each frame shows; the drawing follows it.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "art_image.h"

constexpr int CG_INS_CODES = 613;
constexpr int CG_INS_LAYERS = 4;
constexpr int CG_NUM_COLUMNS = 16;   // number strip: 0..9 . _ - : blank tick
constexpr int CG_FONT_COLUMNS = 53;  // font strip: blank 0..9 A..Z % ( ) - _ + = | : < . > , / ` *
// The glyph cell of the GPS and flight-management screens' two-row font.
constexpr int CG_SCREEN_GLYPH_W = 6, CG_SCREEN_GLYPH_H = 8;
// The GA receiver's larger cell: its handler sets a line a glyph high, five
// lines and nineteen columns on the screen left of the keys.
constexpr int CG_GPS_GA_GLYPH_W = 9, CG_GPS_GA_GLYPH_H = 14;
constexpr int CG_DRUM_CELLS = 14;    // drum run: 9, 0..9, 0, 1, 2

// How an instrument looks; the drawing routine of each.
enum cg_look {
  CG_LOOK_NONE,      // no artwork of its own (the blank display bezels draw a bezel only)
  CG_LOOK_DIAL,      // round dial: scale on the background, needles in layer 2
  CG_LOOK_ADAPTIVE,  // round dial whose scale is drawn at run time: no numbers
  CG_LOOK_CARD,      // turning compass card in layer 1 (DG, HSI, ADF, RMI, VOR)
  CG_LOOK_HORIZON,   // attitude indicator
  CG_LOOK_ALTIMETER, // three-pointer altimeter
  CG_LOOK_TURN,      // turn coordinator, needle and slip ball
  CG_LOOK_COMPASS,   // whisky compass: a strip seen through a window
  CG_LOOK_TAPE,      // linear gauge: scale and pointer
  CG_LOOK_DIGITAL,   // black window with a number read-out
  CG_LOOK_SWITCH,    // toggle or rotary switch, one frame per position
  CG_LOOK_BUTTON,    // push button, released and held
  CG_LOOK_LAMP,      // annunciator lamp, unlit and lit
  CG_LOOK_KNOB,      // rotary knob
  CG_LOOK_LEVER,     // lever knob and shaft
  CG_LOOK_RADIO,     // radio, transponder or audio panel face
  CG_LOOK_SCREEN,    // dark screen with its bezel (GPS, FMS, map, ECAM, glass)
  CG_LOOK_ELEMENT,   // element of an electronic display: no background
  CG_LOOK_TAILNUM,   // the tail number: the font strip only
  CG_LOOK_SQUARE,    // square gauge: a needle swinging 30 degrees either way about a pivot low on the face
};

// What the frames of one layer show.
enum cg_frames_kind {
  CG_FR_NONE,       // the layer has no file
  CG_FR_NEEDLE,     // needles and pointers, upright, pivot at the frame centre
  CG_FR_CARD,       // a compass card turning about its centre
  CG_FR_COVER,      // glass, cap and bezel drawn over the moving parts
  CG_FR_POSITIONS,  // a switch or selector in each of its positions
  CG_FR_PUSH,       // push buttons: released, held (and lit where there are more)
  CG_FR_LAMP,       // lamps: unlit, lit
  CG_FR_KNOB,       // a knob
  CG_FR_LEVER,      // lever knob, then shafts
  CG_FR_NUMBERS,    // number strip: 16 columns, one row per place
  CG_FR_FONT,       // font strip: 53 columns, one row
  CG_FR_DRUM,       // drum runs of 14 cells, one column per drum
  CG_FR_HORIZON,    // horizon card: sky, ground and pitch ladder
  CG_FR_SYMBOLS,    // small symbols (flags, bars, markers, legends)
  CG_FR_COMPASS,    // compass strip 412 degrees at the left to -52 at the right
  CG_FR_HEADING,    // glass heading strip: -35 degrees at the left to 395 at the right
  CG_FR_WHEEL,      // trim wheel turning through its frames
  CG_FR_BAR,        // a tape's bar, stretched over its length
  CG_FR_OUTLINE,    // the frame drawn over a tape's bar
  CG_FR_TAPE,       // a vertical strip with its scale painted, for a sliding tape
  CG_FR_WINDOW,     // the rim of a window a sliding strip shows through
  CG_FR_GROUND,     // the dark ground of a digital read-out, ringed by a thin rim
};

struct cg_ins_layer {
  cg_frames_kind kind = CG_FR_NONE;
  int frames = 0;  // equal frames side by side
  int fw = 0;      // frame width and height in pixels
  int fh = 0;
  int rows = 1;    // rows of a number strip
  int cell_h = 0;  // a number strip's row height (0: the common one)
  bool zero_in_blank = false;  // a number strip whose blank cell shows a zero
  // A number strip whose blank cell shows a zero in its lowest rows only:
  // the read-out draws its places after the point from those rows, where a
  // leading zero is still a digit the pilot reads (Mach .007).
  int zero_in_blank_low_rows = 0;
};

// A dial's scale, painted on the background by the handler's law.
enum cg_law { CG_LAW_LINEAR, CG_LAW_ASI, CG_LAW_VVI };
struct cg_scale {
  cg_law law = CG_LAW_LINEAR;
  int row = 0;               // row of the airspeed or vertical-speed law
  float lo = 0, hi = 0;      // values at the two ends
  float a0 = 0, a1 = 0;      // their angles, degrees clockwise from straight up
  float major = 0, minor = 0;
  float label_div = 1;       // numerals show value / label_div
  float green_lo = 0, green_hi = 0;  // green arc (none when equal)
  float red = 0;             // red line (none at 0)
};

struct cg_ins_art {
  int code = 0;
  const char* handler = "";
  cg_look look = CG_LOOK_NONE;
  int w = 0, h = 0;          // background size in pixels (0: no background)
  cg_scale scale;
  std::string legend;        // words on the face or lamp
  cg_ins_layer layer[CG_INS_LAYERS];
};

extern const char* const cg_ins_handler[CG_INS_CODES];

// The angle of a value on a scale, degrees clockwise from straight up.
float CG_scale_angle(const cg_scale& s, float v);

// A square gauge's needle pivot, in instrument pixels from the face's
// centre (y up), and how far its needle reaches (the fuel gauge 347 and the
// thermometers 352 and 353).
void CG_ins_square_pivot(const cg_ins_art& a, float* x, float* y, float* reach);

// The table entry of a code.
cg_ins_art CG_ins_art(int code);
// The autopilot's and the glass displays' selected-value read-outs (290-293,
// 592-595): the places each draws, one strip row per place (speed,
// heading, altitude, vertical speed).
constexpr int CG_READOUT_PLACES[4] = {3, 3, 5, 4};
// The glass displays' read-outs (592-595) stand their digits on a ground
// centred on the origin: from the vertical speed's sign 19 pixels left of it
// to the altitude's last place 36 right, from 6 below to a cell above.
constexpr int CG_READOUT_GROUND_W = 80, CG_READOUT_GROUND_H = 20;
// The glass HSIs' needle pictures are drawn 200 rows high, centred on their
// frames; the sheet may be higher for its label cells.
constexpr int CG_GLASS_NEEDLE_H = 200;
// The radio heads and transponders: where their handlers draw each number
// read-out and read their concentric tuning knobs, in instrument pixels from
// the face's centre, y up. A read-out of n cells at (x, y) covers x .. x + n
// cell widths and y - 6 .. y - 6 + a cell height of the number strip; every
// position a field takes in any mode is listed. The face paints a window
// round each read-out and a knob at each knob; the switches and buttons are
// the handlers' layer-1 frames.
constexpr int CG_NUM_CELL_W = 10, CG_NUM_CELL_H = 14, CG_NUM_CELL_BELOW = 6;
// The strips of the radio heads with two lines have lower rows: their
// standby read-out stands 10 under the active one (the DME heads' second
// line 12 under the first).
constexpr int CG_RADIO_CELL_H = 10;
// Their cells are narrower too: six cells of a frequency end clear of the
// flip-flop key beside them, and an ADF's three digits stand at the 6
// pixels its digit cursor steps.
constexpr int CG_RADIO_CELL_W = 7, CG_ADF_CELL_W = 6;
// Whether a head shows a standby (or second) line under its first.
bool CG_radio_two_lines(int code);
// The number strip's cell of a radio head or transponder.
int CG_radio_cell_w(int code);
int CG_radio_cell_h(int code);
struct cg_radio_readout {
  float x, y;
  int cells;
};
struct cg_radio_face {
  float cell_w = CG_NUM_CELL_W, cell_h = CG_NUM_CELL_H;  // of the head's number strip
  int readouts = 0;
  cg_radio_readout readout[8];
  int knobs = 0;
  float knob_x[2], knob_y[2];
  // The transponder keypads' nine keys, three columns by three rows (1 2 3,
  // 4 5 6, 7 0 and the cursor-home key), each a square of key_half about
  // its column and row; key_half 0 on every other head.
  float key_half = 0.0f;
  float key_col[3] = {}, key_row[3] = {};
};
// False for a code that is no radio head or transponder.
bool CG_ins_radio_face(int code, cg_radio_face* f);
// The flight-management computers' keys (374 and 390; none for other
// codes): centre and half sizes of each click box the handler tests, in
// instrument pixels from the face's centre, y up, and the legend its cap
// carries (none on the line-select keys). The face draws them.
struct cg_fms_key {
  float x, y, half_w, half_h;
  std::string legend;
};
std::vector<cg_fms_key> CG_fms_keys(int code);
void CG_fms_face(struct _cairo* cr, int code, double w, double h);
// The GPS receivers' click boxes (232, 233 and 234; none for other codes):
// the four kind buttons (airport, VOR, NDB, fix), the selector's upper and
// lower squares and the mode buttons left and right, in the same form. The
// face draws them; where boxes overlap, each legend keeps to the area its
// own key alone answers (centre and size, instrument pixels, y up). The
// kind lamps of the GA and BC faces are windows the legend shows through.
std::vector<cg_fms_key> CG_gps_keys(int code);
struct cg_gps_legend_area {
  float x = 0, y = 0, w = 0, h = 0;
};
cg_gps_legend_area CG_gps_legend_area(int code, size_t key);
void CG_gps_face(struct _cairo* cr, int code, double w, double h);
void CG_gps_lamp(struct _cairo* cr, double w, double h, bool lit);
// The file name of a code without folder and extension ("alt_GA").
std::string CG_ins_name(int code);

// Pictures of one code: its background (w 0 when it has none) and layers.
art_image_struct CG_ins_background(const cg_ins_art& a);
art_image_struct CG_ins_layer_image(const cg_ins_art& a, int layer);  // layer 1..4
// The base picture written at a code's path: its background, or for a code
// without one a stand-in, so that every path of the type table names a file.
art_image_struct CG_ins_base(const cg_ins_art& a);

// Writes every code's pictures under bitmaps (the install's
// Resources/bitmaps) at the folders of the type codes' paths; a layer file
// a code's table entry no longer lists is removed.
int CG_write_instruments(const std::string& bitmaps, std::string* err);
// The older panel's moving maps (185 to 187, 371 to 373) draw their window
// at a place of their own about the slot's origin (371: 190 wide, from 75
// below the origin to 85 above), where the common faces frame the newer
// map's screen: the older panel's face of each frames exactly its window,
// with a bezel of `CG_LEGACY_MAP_BEZEL` at the sides and at least
// `CG_LEGACY_MAP_TOP` above (where the track readout stands), centred on
// the slot's origin. The aircraft that fly the older panel carry them
// beside their aircraft files.
struct cg_legacy_map_window {
  int x1, y1, w, h;
};
bool CG_legacy_map_window(int code, cg_legacy_map_window* w);
constexpr int CG_LEGACY_MAP_BEZEL = 12, CG_LEGACY_MAP_TOP = 24;
art_image_struct CG_legacy_map_face(int code = 371);
// Writes them under the aircraft's folder at the types' own paths.
int CG_write_legacy_map_faces(const std::string& aircraft_folder, std::string* err);
// The older panel's synthetic terrain view (191) keeps the common face's
// bezel and window, but its handler takes clicks on two page buttons below
// the flight data, 20 square about (-88, -150) for the view and (-54, -150)
// for the map: its face is the common one centred on a clear picture that
// reaches the buttons, which stand on it as caps with their legends. The
// newer display has no pages, so the common face stays as it is.
struct cg_page_button {
  float x, y, half;
  const char* legend;
};
constexpr cg_page_button CG_LEGACY_HITS_BUTTONS[2] = {{-88, -150, 10, "VIEW"}, {-54, -150, 10, "MAP"}};
art_image_struct CG_legacy_hits_face();
int CG_write_legacy_hits_face(const std::string& aircraft_folder, std::string* err);
// The older panel's airspeed dials (74 to 85) draw their legend from the
// aircraft's linear sheet over the face, where the common faces, which the
// newer panel's dials show as they stand, carry their own: the older
// panel's aircraft carries these faces without it.
constexpr int CG_LEGACY_ASI_FIRST = 74, CG_LEGACY_ASI_LAST = 85;
art_image_struct CG_legacy_airspeed_face(int code);
int CG_write_legacy_airspeed_faces(const std::string& aircraft_folder, std::string* err);
// The older panel's text display of style 204 writes its pages with the
// instrument font of the slot's fourth layer, 53 glyph columns in one row,
// where the newer panel's engine gauge of the same code reads a number
// strip of 16 columns: the older panel's aircraft carries the font beside
// its aircraft file, the engine-warning display's own (195's).
constexpr int CG_LEGACY_TEXT_DISPLAY = 204;
art_image_struct CG_legacy_text_display_font();
int CG_write_legacy_text_display_font(const std::string& aircraft_folder, std::string* err);
// The older panel's radio stack: its audio panel (211) and its NAV/COM (223,
// 225) and ADF (227) heads draw their digits at the sheets' size whatever
// the slot's scale, while the digits' spacing shrinks with it, so they stand
// on the older panel's aircraft at full size, on faces of their own no
// larger than what the handlers draw: the windows where the heads draw
// their frequencies (`CG_legacy_radio_face_of`, the digits' cells 6 by 11),
// the tuning knobs where they read them, the audio panel's eight keys dark
// with their legends where its lamps light. False and no size for any other
// code.
bool CG_legacy_radio_size(int code, int* w, int* h);
bool CG_legacy_radio_face_of(int code, cg_radio_face* f);
art_image_struct CG_legacy_radio_face(int code);
int CG_write_legacy_radio_faces(const std::string& aircraft_folder, std::string* err);
// The two-row audio panel's keys in their lamp order (COM1, COM2, NAV1,
// NAV2, ADF1, ADF2, DME, marker tones), where the older panel's handler
// places them, and the caps its face gives them.
struct cg_audio_key {
  float x, y;
  const char* legend;
};
extern const cg_audio_key CG_LEGACY_AUDIO_KEYS[8];
constexpr float CG_LEGACY_AUDIO_CAP_W = 25, CG_LEGACY_AUDIO_CAP_H = 11;
// A contact sheet of codes first..last: each background with a frame of
// each of its layers laid over it, and the code and name, for people to look at.
art_image_struct CG_ins_sheet(int first, int last);

// Instrument spec files: small text files beside the artwork that say where
// the moving parts of a picture lie. Tape files give the two texel rows of a
// sliding strip (rows counted from the bottom of the layer image) and the
// values painted there; scroll files the texel rectangle of each drum run;
// custom files up to four lines of two numbers whose meaning belongs to the
// instrument's handler (pivots, travel ends, card centres, dot scales, dial
// radii), in instrument pixels from the slot centre, y up.
enum cg_spec_kind { CG_SPEC_TAPE, CG_SPEC_SCROLL, CG_SPEC_CUSTOM };
constexpr int CG_SPEC_VERSION = 750;
constexpr int CG_SPEC_FILES = 146;
struct cg_spec_file {
  cg_spec_kind kind;
  int index;         // tape 0..20 or scroll file 0..14; -1 for custom files
  int code;          // the instrument type code that reads it
  const char* path;  // under Resources/bitmaps, ':' between folders
  int lines;         // data lines: tape 1 or 2, scroll rows, custom 1..4
};
extern const cg_spec_file cg_spec_files[CG_SPEC_FILES];

// A sliding strip: the values at its two reference rows and the ticks
// painted between them. Tape codes 89, 87, 330, 88, 335, 130 and 94 (two
// strips side by side, line 0 millibars and line 1 inches of mercury) slide
// their layer 1; the horizons' cards (layer 1) use the same rows for pitch.
struct cg_tape_geom {
  float v_bot = 0, v_top = 0;  // values at the two rows
  float t_bot = 0, t_top = 0;  // texel rows from the bottom of the frame
  float major = 0, minor = 0, label_div = 1;
  int fw = 0, fh = 0;          // frame size of the strip
  float misc = 0;              // alt_GA: x of the line's pressure window
};
// The alt_GA face's two pressure windows: centres at this fraction of the
// face's width left (millibars) and right (inches) of its centre.
constexpr float CG_BARO_WINDOW_X = 0.26f;
// The strip of a tape or horizon code, line 0 or 1; false for other codes.
bool CG_ins_tape(int code, int line, cg_tape_geom* g);
// Drum columns a counter's layer holds side by side (one 14-cell run each,
// CG_DRUM_W by CG_DRUM_H pixels); 0 for a code without a scroll file.
constexpr int CG_DRUM_W = 20;
constexpr int CG_DRUM_H = 140;
// The glass speed and altitude boxes' drums: cells of 20, a digit filling
// the box's window, so that it reads at the small size the primary flight
// display carries the boxes at.
constexpr int CG_GLASS_DRUM_H = 280;
// The engine page's round gauges' drums: cells 12 wide and 14 high, so that
// their digits read at the size the page's gauges stand at.
constexpr int CG_PAGE_DRUM_W = 12, CG_PAGE_DRUM_H = 14 * 14;
int CG_ins_drum_columns(int code);
// The combined altimeter's airspeed strip (code 137, the last frame of its
// layer 1): speed v painted at texel row 24 + 0.4 v, 0 to 550 knots.
constexpr int CG_SPEED_STRIP_H = 280;

// The data lines of a spec file, each a list of numbers, and its text.
std::vector<std::vector<double>> CG_spec_lines(const cg_spec_file& f);
std::string CG_spec_text(const cg_spec_file& f);
// Writes every spec file under bitmaps.
int CG_write_specs(const std::string& bitmaps, std::string* err);
