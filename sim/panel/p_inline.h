// The drawing primitives every instrument uses: needle angles from values,
// one frame of an artwork layer, number-strip cells and read-outs, text in
// the instrument's font strip, and the 2-D shapes, scissors and viewports of
// the glass displays. All work on the current instrument (ins_index, ins_type,
// ins_size and the origin mnw.win_x, mnw.win_y) and report to the recorder.
#pragma once
#include <string_view>

// Texture slot of layer 1..4 of panel slot 0; slot i adds i.
constexpr int PANEL_LAYER_BASE[5] = {0, 7942, 8242, 8542, 8842};

// Columns of the number strip and of the font strip, and the number strip's
// sign columns (columns 0..9 hold the digits).
constexpr float NUM_DIM = 16.0f, TXT_DIM = 53.0f;
constexpr float NUM_period = 10.0f, NUM_underscore = 11.0f, NUM_dash = 12.0f, NUM_colon = 13.0f;
constexpr float NUM_lead_zero = 14.0f;  // the blank cell: a leading zero, a space, a value that is no number
constexpr float NUM_tick = 15.0f;
extern float inv_num_NUM, inv_num_TEXT;

// Needle angle in degrees for val on the scale from (lo_val, lo_ang) to
// (hi_val, hi_ang), clamped to the scale's ends; equal end values give the
// mean angle. cus_sel (0..49, -1 none) names the aircraft's custom gauge
// entry: with its non-linear switch the entry's own value ends and its
// double-scale band apply, and its mirror turns the needle of an odd engine
// index en the other way.
float val_to_ang(int cus_sel, float lo_val_ned, float lo_ang_ned, float hi_val_ned, float hi_ang_ned, int en,
                 float val);

// Frame val (clamped to the layer's num_vals frames) of layer 1..4 of the
// current instrument, centred on (x, y) in instrument pixels; turned by ang
// degrees clockwise when rotated, else put on whole pixels. lit: self-lit
// colour (palette 42), else panel-lit (palette 0). Another layer number is a
// fatal alert.
void plot_ins_overlay(float x, float y, float ang, int val, float num_vals, int lit, int rotated, int layer);

// One cell of a number strip: column input (0..15), row dig_from_right of
// num_rows, from texture slot en, its lower edge 6 scaled pixels below the
// screen position y. Inside the caller's quad batch.
void NUM_plot_dig_INLOOP(float x, float y, int input, int dig_from_right, int en, float num_rows);

// The same cell turned by ang degrees clockwise about (x, y) (the ticks of a
// dial's scale), in palette colour colour, into the gathered runs
// (PANEL_gather_begin): recorded as NUM_plot_dig_INLOOP records it, and
// drawn only while gathering.
void NUM_gather_cell(float x, float y, float ang, int input, int dig_from_right, int en, float num_rows, int colour);

// The number read-out from the current instrument's number strip (layer 4):
// v with places places (integer places and decimals), decimals 0..3, cut
// toward zero, leading zeros as blank cells, the point between the integer
// places and the decimals, a dash one cell left for a negative value; a value
// too large shows its last places, one that is not finite blank cells. rows:
// the strip row of each place from the left, or null for the place's weight
// exponent; num_rows: rows in the strip; minus_row and point_row: the strip
// rows of the sign and of the point. Every number of the glass displays is
// drawn by this one routine.
void NUM_plot_readout(float x, float y, double v, int places, int decimals, const int* rows, float num_rows,
                      int minus_row = 0, int point_row = 0);

// The font strip's column of a character (0, the blank cell, for one the
// strip does not hold; lower case shares the capitals). The strip's 53
// columns hold no '#': it answers TEXT_HASH, one past them, which the text
// routine draws from the strip's own '=' and two '/' laid over one another.
constexpr int TEXT_HASH = 53;
int TEXT_column(char c);
// input from (x, y), its lower left corner in instrument pixels, in row row of
// a font strip of num_rows rows: layer 4 of the current instrument (layer 3
// for the orbiter's primary display), panel-lit for the tail number and
// self-lit for every other instrument.
void TEXT_plot_string(float x, float y, std::string_view input, float row, float num_rows);

// A run of textured quads in the current texture, state and colour, sent to
// OpenGL as one vertex-array draw when the run ends: a run of thousands of
// quads (the map's symbols and labels) costs the driver one call rather than
// two for every corner. The corners come clockwise from the lower left, as
// every panel quad; nothing else may draw while a run is open. A run that
// ends empty draws nothing.
// The corners' texture coordinates are the bound slot's own: a slot on a
// texture sheet has them put in its cell as they come.
void PANEL_quads_begin();
void PANEL_quad_corner(float s, float t, float x, float y);
void PANEL_quads_end();

// Gathering an instrument's draws: from PANEL_gather_begin to
// PANEL_gather_end the overlays (plot_ins_overlay), number cells
// (NUM_plot_readout, NUM_plot_dig_INLOOP) and textured quads
// (PANEL_textured_quad) of the current instrument go out as quad runs, a run
// for each stretch of quads drawn from one texture (a sheet's slots share
// it), each corner carrying its quad's colour, so the quads keep their order
// wherever they overlap and a change between self-lit and panel-lit ends no
// run. An instrument of a dozen needles, cells and read-outs costs the
// driver a draw or two instead of one for each. The overlays' clip box
// (PANEL_overlay_clip) cuts every gathered quad. Only these draws may come in
// between; the recorder records them as always. A run ends with the colour
// of its last quad set, as the quads drawn one by one leave it.
void PANEL_gather_begin();
void PANEL_gather_end();
// Whether the draws are being gathered: a caller that opens its own batch
// for number cells (NUM_plot_dig_INLOOP) opens none then.
bool PANEL_gathering();
// With false, PANEL_gather_begin gathers nothing and every draw goes out on
// its own as before (for a check that the gathered picture is the same).
void PANEL_gather_allow(bool on);
// A row of slots gathered as one: from PANEL_gather_row_begin to
// PANEL_gather_row_end everything drawn is gathered, the instruments' own
// begins and ends leave the run open, and the run goes on from slot to slot
// on one sheet. The panel's slot loop keeps a row open across the slots
// whose instruments draw only what is gathered, and ends it before any
// other. Gathers nothing where PANEL_gather_begin would gather nothing.
void PANEL_gather_row_begin();
void PANEL_gather_row_end();
bool PANEL_gather_row_open();
// The gathered runs drawn so far (vertex-array draws).
extern long PANEL_gather_draws_made;
// The most corners one run draws before the next begins (a run of the same
// texture goes on in a new draw); 0 puts back the usual 256 (64 quads),
// which the software renderer draws fastest.
void PANEL_gather_most(int corners);
// An axis-aligned textured quad from (x1, y1) to (x2, y2) in screen pixels,
// texture rectangle (s1, t1)-(s2, t2) of slot tex as its own texture, in
// palette colour colour at alpha (blended): gathered while gathering, else
// drawn at once. Draws only; the caller records it.
void PANEL_textured_quad(int tex, int colour, float x1, float y1, float x2, float y2, float s1, float t1, float s2,
                         float t2, float alpha = 1.0f);

// Screen shapes of the glass displays, recorded and drawn (screen pixels).
void PANEL_fillrect(int colour, float alpha, float x, float y, float dx, float dy);
void PANEL_framerect(int colour, float alpha, float x, float y, float dx, float dy);
// An axis-aligned textured quad from (x1, y1) to (x2, y2), texture
// rectangle (s1, t1)-(s2, t2) of slot tex, in palette colour colour.
void PANEL_2dquad(int tex, int colour, float alpha, float x1, float y1, float x2, float y2, float s1, float t1, float s2,
                  float t2);
void PANEL_scissor(int on, float x, float y, float dx, float dy);
// Clipping of the overlays (plot_ins_overlay) to a box given as the frame's
// scissors take it (relative to the instrument's origin), done on the quads'
// corners instead of by the scissor test; 0 ends it. The box covers the
// pixels the scissor box would, so the picture is the same, but no state
// changes: a scissor box ends the driver's batch of vertices twice for each
// clipped instrument, and those draws were most of a horizon's cost. Only
// overlays are clipped: an instrument that draws anything else within the
// box uses the scissors.
void PANEL_overlay_clip(int on, float x, float y, float dx, float dy);
void PANEL_viewport(float x, float y, float dx, float dy);

// A screen coordinate brought to a whole pixel, halves away from zero, as a
// float: no conversion to int, so any value is safe.
float PANEL_whole(float v);
