// The legacy panel's drawing kit: text and numbers cut from the legacy font
// and panel sheets (texture slots 468 to 476), and the drum and tape read-outs.
// Positions are instrument pixels relative to the drawing origin mnw.win_x,
// mnw.win_y unless a function says otherwise; y grows upward. Every primitive
// sets the GL state it needs and leaves it set. Main thread only.
// While the panel's recorder is on, every primitive also reports what it
// draws to the kit's own recorder (OLD_rec).
#pragma once
#include <vector>

// Charset codes (a character code passed as an int).
constexpr int OLD_CS_D = 100, OLD_CS_E = 101, OLD_CS_G = 103, OLD_CS_M = 109, OLD_CS_N = 110, OLD_CS_O = 111,
              OLD_CS_P = 112, OLD_CS_Q = 113, OLD_CS_R = 114, OLD_CS_S = 115, OLD_CS_T = 116, OLD_CS_U = 117,
              OLD_CS_V = 118;
constexpr float OLD_NO_WRAP = 9999.0f;  // a wrap width of this or more never wraps

// Texture slots of the legacy sheets.
constexpr int OLD_TEX_FONT = 468, OLD_TEX_LANG = 469, OLD_TEX_NEAR = 470, OLD_TEX_NEAR_LIT = 471,
              OLD_TEX_LIN = 472, OLD_TEX_LIN_LIT = 473, OLD_TEX_BLEND = 474, OLD_TEX_ROSE = 475,
              OLD_TEX_HSI_ROSE = 476;

// The nearest and linear sheet, lit when the cockpit lights are on and the
// texture resolution allows the lit twins.
int near_tex();
int lin_tex();

// Rounds half away from zero, as the kit snaps its starts to whole pixels.
float OLD_snap(float v);

// Draws the zero-terminated string at (x, y) in palette colour color; dx is
// the wrap width (OLD_NO_WRAP or more: one line). Charset g strings are byte
// pairs; the string ends at its zero byte and a lone last byte draws nothing.
void OLD_OGL_string(int color, float x, float y, const char* input, float dx, int charset);
// Emits glyph n of charset at the window point (x, y), inside a quad batch
// the caller opened on the charset's bound sheet; returns the advance in
// whole pixels. A charset outside the kit raises the fatal alert.
int OLD_OGL_char(float x, float y, int n, int charset);
// Draws input in dig places, dec of them decimals, with a sign cell when sign
// is non-zero; a value too wide for dig places takes the form d.ddxe. A value
// that is not finite draws blank cells in place of the digits.
void OLD_OGL_number(int color, float x, float y, float input, int dig, int dec, int sign, int charset);
// For primitives that emit glyphs with OLD_OGL_char themselves: the text
// state, colour color and charset's sheet, and one quad batch opened; then
// closed.
void OLD_text_begin(int color, int charset);
void OLD_text_end();

// The kit's run: the quads of every kit primitive go out as one vertex-array
// draw with a colour per corner, textured and blended, while a run is open
// (opens nest; the outermost close draws it). A quad of another slot than
// the run's draws what the run holds first. Nothing but the kit may draw
// while quads are held: a caller that draws otherwise flushes first.
// Outside an open run every quad is drawn as it comes.
void OLD_run_open();
void OLD_run_close();
void OLD_run_flush();
// One quad of slot tex (-1: binds nothing) in palette colour colour: its
// corners clockwise from the lower left, each the slot's own texture
// coordinates (0..1) and the window position.
void OLD_run_quad(int tex, int colour, float alpha, const float (&c)[4][4]);
// While a cut is set, every quad of the run is cut to the box a scissor of
// (x, y, dx, dy) would keep (instrument pixels relative to the origin, as
// OGL_scissors takes them), on the CPU: the pieces stay in the run, where a
// scissor would end it.
void OLD_run_cut(float x, float y, float dx, float dy);
void OLD_run_cut_end();
// A filled box of the run (instrument pixels relative to the origin, as
// OGL_fillrect takes it): a quad on a white texel of the linear sheet.
void OLD_run_fill(int colour, float alpha, float x, float y, float dx, float dy);
// A quad in the open string's or number's sheet and colour (between
// OLD_text_begin and OLD_text_end).
void OLD_batch_quad(const float (&c)[4][4]);
// Draws the kit's runs have sent to OpenGL since start.
extern long OLD_run_draws_made;
// A quad of the run given as the frame's 2-D quads take it: corners relative
// to the origin mnw.win_x, mnw.win_y, blended.
void OLD_run_2dquad(int tex, int colour, float alpha, float x1, float y1, float s1, float t1, float x2, float y2,
                    float s2, float t2, float x3, float y3, float s3, float t3, float x4, float y4, float s4, float t4);

// Needles, compass cards and sheet cells (ol_shapes.cpp).
// Needle kind 0..68 with its pivot at (x, y), turned clockwise by angle
// degrees; pivot and size scale with ins_size.
void OLD_plot_INS_needle(float x, float y, float angle, int kind);
// The compass card of card kind kind centred on the origin, turned
// counterclockwise by angle; returns its radius in window pixels.
float OLD_plot_DG(float angle, int kind, int glass);
// The sheet cell of the current ins_type in state, centred on (x, y).
void OLD_plot_INS_handle(float x, float y, int state);

// Hot spots of the current instrument (ol_hotspots.cpp): boxes in instrument
// pixels scaled by ins_size about the origin, every edge inside. None answers
// while a menu is open or in a later drawing of the frame; with hot spots
// shown each is framed in every drawing.
// 1 when the mouse is in the box; sets no cursor.
int OLD_in_ins_box(float x1, float y1, float x2, float y2);
// The hand cursor over the box; 1 on the click's frame (constant_drag 0) or
// on every frame the button is held there (non-zero).
int OLD_but_mouse_region(float x1, float y1, float x2, float y2, int constant_drag);
// The step a knob of half size s about (x, y) turns this frame: rate1 on the
// click, rate2 a second while held past the repeat delay when keep_going;
// negative on the lower-left half (but_typ 0), the lower half (1) or the
// left half (2).
float OLD_but_scroll(int but_typ, float x, float y, float s, float rate1, float rate2, int keep_going);

// Drums and tapes (ol_tapes.cpp).
// Tape kind 0 (drum digit), 1 (compass strip) or 2 (glass heading tape).
void OLD_plot_solid_tape(int kind, float x, float y, float val);
// The dig (1..6) least significant drums of a counter showing fnum.
void OLD_plot_solid_tape_group(float x, float y, float fnum, int dig);
void OLD_plot_clear_tape(int disp_color, int pointer_color, float x_num, float x_tic, float yctr, float dely,
                         float delyexc, float input, float step, int modnum, float pix_per_unit, int dir,
                         int colorcode, int font);

// ---------------------------------------------------------------- recorder
enum class OLD_draw_kind { glyph, needle, card, cell, tape, minus, fill, line, scissor, frame };
struct OLD_draw {
  OLD_draw_kind kind;
  int tex;        // texture slot, -1 none
  int id;         // glyph: cell; needle, card, tape: kind; cell: the type; fill, line, frame: colour
  int state;      // glyph: charset; cell: state
  float x, y;     // window pixels: a needle's pivot, a card's centre, else the lower left corner
  float w, h;     // size in window pixels (a needle: width and length)
  float angle;    // degrees
  int colour;
  float alpha;
  float s1, t1, s2, t2;  // texels; a tape's value in s1
};
struct OLD_recorder {
  std::vector<OLD_draw> calls;
};
extern OLD_recorder OLD_rec;
// Clears the kit's recording and starts the panel recorder (draw 0: no GL).
void OLD_rec_start(int draw);
void OLD_rec_add(const OLD_draw& d);

// Lever knob and airspeed scale (ol_econ.cpp).
// A lever's knob at the travel position of *val between top_setting (at the
// height top_trav) and bot_setting (bot_trav), heights already scaled; while
// the button is held in its box (w unscaled pixels either side, 10 scaled
// pixels past each end), or always with graball, sets *val from the mouse
// height and returns 1.
int OLD_plot_econ(float top_setting, float bot_setting, float* val, float top_trav, float bot_trav, float w,
                  int graball);
// The needle angle, 0..360 degrees, of the airspeed vel (knots) on the
// preset dial of the current ins_type (74 to 79; any other is fatal).
float OLD_a_of_v(float vel);
