// The drawing module: projection and clipping over the 2-D design frame,
// palette colours, the 2-D primitives every widget is made of, 3-D building
// blocks, the end of a frame, screenshots, and the OpenGL capabilities found
// at start-up. The only module that talks to OpenGL; main thread only, with
// the program's context current. 2-D primitives take coordinates relative to
// the open window (mnw.win_x, mnw.win_y) in design units.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

// ---------------------------------------------------------------- projection and clipping
// dims 2: the design frame over the whole window (other arguments zero, zoom
// 1). dims 3: a perspective view; rat_* are the tangents of the view's
// half-angles (the vertical pair as for a square view), pix_* its rectangle in
// absolute design units, zoom divides both fields.
void OGL_viewport(int dims, float rat_x1, float rat_y1, float rat_x2, float rat_y2, float pix_x1, float pix_y1,
                  float pix_x2, float pix_y2, float near_clip, float far_clip, float zoom);
// Clips further drawing to the window-relative rectangle; no nesting.
void OGL_scissors(float x, float y, float dx, float dy);
void OGL_scissors_end();

// What OGL_viewport and OGL_scissors compute, for callers and tests without a
// display: the projection volume (left, right, bottom, top, near, far; an
// orthographic one for dims 2) and the viewport in window pixels.
struct ogl_view_struct {
  double left, right, bottom, top, near_clip, far_clip;
  int px, py, pdx, pdy;
  int is_ortho;
};
ogl_view_struct OGL_view_params(int dims, float rat_x1, float rat_y1, float rat_x2, float rat_y2, float pix_x1,
                                float pix_y1, float pix_x2, float pix_y2, float near_clip, float far_clip,
                                float zoom);
// The scissor box in window pixels: x, y, width, height.
void OGL_scissor_box(float x, float y, float dx, float dy, int box[4]);

// ---------------------------------------------------------------- colour and material
void OGL_assigncolor(int index, float r, float g, float b);  // index 0..93, unchecked
// The colour ramp black, red, orange, yellow, green, blue, violet at rat 0..1.
void OGL_spectrum_rgb(float rat);
void OGL_spectrum_colour(float rat, float rgb[3]);  // the ramp alone, no night vision
void OGL_setspec(float specular);
void OGL_poly_offset(int amount);

// ---------------------------------------------------------------- 2-D primitives
void OGL_line(int color, float alpha, float x1, float y1, float x2, float y2);
// n lines as OGL_line draws them, in one batch: xy holds x1, y1, x2, y2 of each.
void OGL_lines(int color, float alpha, const float* xy, int n);
// Sends corners/4 quads in one vertex-array draw from interleaved corners of
// eight floats each (s, t, x, y, r, g, b, a), in the state in force; the
// client arrays are switched off again afterwards.
void OGL_quads_interleaved(const float* corners, int count);
// n points joined by n - 1 lines, the pixels of the same lines drawn by
// OGL_lines, from one vertex array: xy holds x, y of each point.
void OGL_line_strip(int color, float alpha, const float* xy, int n);
void OGL_fillrect(int color, float alpha, float x, float y, float dx, float dy);
// The outline covers exactly the border pixels of the same fill.
void OGL_framerect(int color, float alpha, float x, float y, float dx, float dy);
void OGL_framecircle(int color, float x, float y, float r);
// A filled disc of radius r about (x, y), blended at alpha.
void OGL_fillcircle(int color, float alpha, float x, float y, float r);
void OGL_grayrect(float x1, float y1, float x2, float y2, float rat);
// One textured quad, corners in the order given; tex <= 0 binds nothing.
void OGL_2dquad(int tex, int col, float alp, float x1, float y1, float s1, float t1, float x2, float y2, float s2,
                float t2, float x3, float y3, float s3, float t3, float x4, float y4, float s4, float t4,
                int num_tex, int alB);

// ---------------------------------------------------------------- 3-D building blocks
// Inside a glBegin block the caller opened:
void OGL_3dline(float x1, float y1, float z1, float x2, float y2, float z2);
void OGL_3dquad(const float* xyzn1, const float* xyzn2, const float* xyzn3, const float* xyzn4);
void OGL_3dquad_st(const float* xyz1, const float* xyz2, const float* xyz3, const float* xyz4, float s1, float t1,
                   float s2, float t2);
void OGL_3dquad_range(const float* xyz1, const float* xyz2, const float* xyz3, const float* xyz4, float xmin,
                      float zmin, float xrange, float zrange, float s1, float t1, float s2, float t2);
// Each opens its own block:
void OGL_cube(float x, float y, float z, float dx, float dy, float dz, float s1, float s2, float t1, float t2,
              float the);
void OGL_disc(float xc, float yc, float zc, float xh, float xt, float rh, float rt, float steer, float rotation);
// The unit face normal (p3 - p2) x (p2 - p1); (0, 1, 0) for a degenerate quad.
void OGL_quad_normal(const float* p1, const float* p2, const float* p3, float n[3]);

// ---------------------------------------------------------------- frame and screen
void OGL_sbuf();  // ends the frame: colour back to white, buffers swapped
void OGL_clear_frame();  // the whole window black, depth cleared
// Saves the centre 1024 pixels of the window as "screenshot_<n>.bmp" in the
// program folder, n counting from 0 in each run.
void OGL_screenshot();
// The captured rectangle in window pixels: x, y, width, height.
void OGL_screenshot_box(int box[4]);
void OGL_plot_background();
// The look-up scroll of the panel background advanced by one frame.
void OGL_advance_look_up();
// The window row (pixels from the foot) below which the panel background,
// drawn opaque this frame, hides the whole width of the window; 0 when it
// hides no full row.
int OGL_panel_hides_below();
// The panel image (0..8) of the current view: 8 the lit forward panel.
int OGL_panel_image_index();
// Window pixels as RGB bytes, bottom row first (tests, screenshots).
void OGL_read_rgb(int x, int y, int dx, int dy, uint8_t* out);

// ---------------------------------------------------------------- OpenGL capabilities
struct ogl_caps_struct {
  int found_opengl_12, found_clamp_SGI, found_clamp_ARB, found_mul_tex, found_env_add, found_dis_fog;
};
// Version 1.2 or later, read from the version string's leading numbers.
int OGL_version_at_least_12(std::string_view version);
// A plain substring search over the whole list, whatever its length.
int OGL_has_extension(std::string_view extensions, std::string_view name);
ogl_caps_struct OGL_detect_caps(std::string_view version, std::string_view extensions);
// Start-up: finds the capabilities and limits, logs the "OpenGL Situation:"
// block to "Error.out", warns about a generic renderer, sets the default
// OpenGL state and fetches the multitexture entry points.
void OGL_init_caps();
// The multitexture entry points fetched by name through lookup. When any is
// missing all three stay null, ren.num_tex_units drops to 1 and the user is
// told once; returns 1 when all were found.
int OGL_fetch_multitexture(void* (*lookup)(const char*));
// Writes the block for the given strings and results (the logging half of OGL_init_caps).
void OGL_log_situation(std::ostream& log, const std::string& vendor, const std::string& renderer,
                       const std::string& version, std::string_view extensions, const ogl_caps_struct& caps,
                       int max_tex_size);
