// Images: PNG and BMP files read into the image scratch buffer, reduced to the
// texture-resolution setting and uploaded into numbered texture slots with
// their mipmaps; pictures composed in the scratch buffer; BMP files written
// from it; the panel background texture. Main thread only: the loaders share
// the scratch buffers, and uploads need the OpenGL context.
//
// A texture slot (0..9141) is itself the OpenGL texture name; its sizes and
// memory count live in ren (tex_dx_tot, tex_dy_tot, tex_dx_vis, tex_dy_vis,
// tex_vram). Images lie in the scratch buffer bottom row first, pixels R, G,
// B (, A), or one alpha byte.
#pragma once
#include <cstdint>
#include <string>

// ---------------------------------------------------------------- codes
// Load types: what OGL_texbmp does with the image.
constexpr int BMP_LOAD_TEXTURE = -100;     // reduce, place in a power-of-two texture, upload
constexpr int BMP_LOAD_KEEP = -101;        // as -100, but left in the scratch buffer
constexpr int BMP_LOAD_CANVAS = -102;      // unreduced, at the origin of the 1024-wide canvas
constexpr int BMP_LOAD_INSTRUMENT = -103;  // scaled and blended at an instrument's place
constexpr int BMP_LOAD_OVERLAY = -104;     // blended at the canvas origin, unscaled

// Filter types: pixel format, a BMP's alpha, and whether mipmaps are built.
constexpr int BMP_FILTER_RGB = -107;
constexpr int BMP_FILTER_RGB_MIP = -108;
constexpr int BMP_FILTER_MAGENTA = -109;      // RGBA, alpha 0 where the colour is (255, 0, 255)
constexpr int BMP_FILTER_GREY = -110;         // RGBA, alpha the mean of R, G and B
constexpr int BMP_FILTER_MAGENTA_MIP = -111;
constexpr int BMP_FILTER_GREY_MIP = -112;
constexpr int BMP_FILTER_ALPHA_MIP = -113;    // one alpha byte a pixel

// The OpenGL pixel formats, as rgb_type carries them.
constexpr int BMP_GL_ALPHA = 0x1906, BMP_GL_RGB = 0x1907, BMP_GL_RGBA = 0x1908;

// Slots the rules single out.
constexpr int TEX_SLOT_MAX = 9141;
constexpr int TEX_ATLAS = 468;        // the widget atlas "interface.png"
constexpr int TEX_KOREAN = 469;       // the Korean glyph sheet
constexpr int TEX_BLANK = 478;        // "blank.bmp"
constexpr int TEX_PANEL = 480;        // the panel background
constexpr int TEX_INS_FIRST = 7942;   // first artwork layer of instrument 0
constexpr int TEX_INS_LAST = 8241;

constexpr int BMP_MAX_DIM = 1024;       // widest and tallest image and texture
constexpr int BMP_CANVAS_WIDTH = 1024;  // row width of composed pictures
// The module's own work buffer: one 1024 x 1024 RGBA image plus alignment slack.
constexpr int BMP_TEMP_BYTES = 4194319;

// ---------------------------------------------------------------- loading
// Loads the image hard_path (':' separators; relative to the bitmap folder
// unless it starts with the program folder) for slot index: the PNG file of
// that name, else the BMP file. 1 when one was loaded, 0 when neither exists
// (nothing changed then). Only BMP_LOAD_TEXTURE uploads.
int OGL_texbmp(int type, int index, int filter_type, const std::string& hard_path);
// While one lives, an image the loaders cannot read is refused with a
// message alert naming it, and the load returns 0, instead of ending the
// program: for the user's own pictures (an aircraft's paint), which the
// program can do without. Main thread, nestable.
class BMP_refuse_damaged {
public:
  BMP_refuse_damaged();
  ~BMP_refuse_damaged();
  BMP_refuse_damaged(const BMP_refuse_damaged&) = delete;
  BMP_refuse_damaged& operator=(const BMP_refuse_damaged&) = delete;
};
// Decodes the PNG of that name (extension replaced by .png) into the scratch
// buffer; 0 when missing or shorter than 8 bytes. *full_width receives the
// row width of the result in pixels.
int load_png_into_scratch(const std::string& path, int index, int type, int bytes, int* full_width);
// The same for a 24-bit uncompressed BMP (extension replaced by .bmp); 0 when
// missing or empty.
int load_bmp_into_scratch(const std::string& path, int index, int type, int bytes, int filter_type, int* full_width);
// Reduction and placement shared by both loaders: in, the image size in *dx,
// *dy; out, the reduced size, the placement (instrument layers only), the
// row width, and the slot's bookkeeping. Returns the scale factor.
float get_scale(const std::string& path, int index, int type, int* dx, int* dy, int* os_x, int* os_y,
                int* full_width);

// Writes the first dx x dy RGB pixels of scratch_array (3 bytes a pixel, rows
// dx pixels apart, bottom row first) to path as an uncompressed 24-bit BMP.
// Leaves the buffer's pixels in B, G, R order. A file that cannot be created
// gets nothing written, and nothing is shown.
void OGL_make_bmp(const std::string& path, int dx, int dy);

// ---------------------------------------------------------------- upload
// Uploads array (tex_dx_tot x tex_dy_tot of the slot, powers of two) as mipmap
// level `reduction` of slot index, and sets the slot's wrap, anisotropy and
// filters; path only labels alerts. RGBA images get the edge-colour fill
// first (slots 180..190 and 480 excepted).
void OGL_load_tex(const std::string& path, int index, int reduction, int filter_type, int rgb_type, uint8_t* array);
// Counts the texture pictures OGL_load_tex has sent, so that a picture made
// from slot textures can tell whether one of them may have changed.
extern unsigned OGL_tex_loads;
// Builds every smaller level from the level-0 image in array, in place, and
// uploads each; the slot's sizes are those of level 0 again afterwards.
void OGL_mini_me(const std::string& path, int index, int filter_type, int rgb_type, uint8_t* array);

// Fills slot 480 with the panel image of the current view (or, with a window
// open, the window background left in scratch_array) and sets the panel's
// vertical offset.
void MACIBM_update_back_texes();
// The first row at or above row (0 the foot) of the panel picture in slot 480
// with a see-through texel: the rows from row up to it hide the scene across
// the picture's width. Row itself when it is outside the picture; a window's
// background has no such rows.
int MACIBM_panel_solid_to(int row);

// ---------------------------------------------------------------- argument checks
// Each returns 1 when the value is inside its range; otherwise it raises the
// fatal alert of its kind and returns 0 should the alert come back.
int check_dx(int dx, const std::string& path);
int check_dy(int dy, const std::string& path);
int check_type(int type, const std::string& path);
int check_index(int index, const std::string& path);
int check_filter_type(int filter_type, const std::string& path);
int check_bytes(int bytes, const std::string& path);
int check_rgb_type(int rgb_type, const std::string& path);

// ---------------------------------------------------------------- the rules, without a display
struct bmp_format_struct {
  int rgb_type;  // BMP_GL_*
  int bytes;     // 1, 3 or 4
};
bmp_format_struct BMP_pixel_format(int type, int filter_type);
int BMP_is_mipmapped(int filter_type);
// The smallest power of two from 1 to 1024 not below n.
int BMP_pow2_at_least(int n);
// The scale of the texture-resolution setting and the slot's own rule
// (load types -100 and -101); 1 for other types.
float BMP_res_scale(int index, int type, int tex_res);
// Keeps at least one pixel a side, never enlarges, and halves until the
// hardware limit holds.
float BMP_fit_scale(float scale, int dx, int dy, int max_tex_size);
// A terrain texture is as wide as high, or 2..512 times as wide.
int BMP_terrain_shape_ok(int dx, int dy);
int BMP_is_terrain_slot(int index);
// The bitmap folder in front of a relative name; a name starting with the
// program folder (in any letter case) is used as it is.
std::string BMP_full_path(const std::string& hard_path);
// The start-up screen's line for a load, "" when the load is not announced.
std::string BMP_progress_text(int type, int index, const std::string& hard_path);
// The start-up screen shows the progress line through this, once it exists.
extern void (*bmp_progress_hook)(const std::string& line);

// Gives every fully transparent pixel of a w x h RGBA image the mean colour
// of the visible pixels in the 5 x 5 around it; alpha is left alone.
void BMP_edge_fill(uint8_t* rgba, int w, int h);
// One mipmap step in place: the w x h image becomes max(1, w/2) x max(1, h/2).
void BMP_halve(uint8_t* array, int w, int h, int bytes);
// Texture parameters by slot (OpenGL enum values).
int BMP_wrap_mode(int index, int clamp_to_edge_avail);
void BMP_filters(int index, int filter_type, float xy_scale, int* min_filter, int* mag_filter);
float BMP_anisotropy(int index, float max_iso);

// The module's work buffer (16-byte aligned, BMP_TEMP_BYTES less the slack).
uint8_t* BMP_scratch_temp();
// Bytes of the image scratch buffer from scratch_array to the end of its store.
long BMP_scratch_capacity();
