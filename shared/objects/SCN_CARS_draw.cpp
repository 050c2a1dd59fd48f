// The twelve vehicle shapes (two rings of twenty outline points zipped into
// a side strip and a roof strip) and the drawing of the frame's vehicle
// list: bodies within a nautical mile, and at night their head and tail
// lights, brake lights, turn signals and the flashing lights of police cars
// and fire engines.
#include <cmath>

#include "HL_MATH_FUN.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "SCN_CARS.h"
#include "SCN_OBJ.h"
#include "SCN_OBJ_handon.h"
#include "hl_gl.h"

namespace {

// Ten stations from nose to tail for a lower and an upper outline. CARS_outline divides z by zdiv
// and y by ydiv, so both must equal the largest z and y of the table for the shape to fill its
// full length and height. xlo and xhi scale the half-width and are not divided.
struct family {
  float zlo[10], ylo[10], zhi[10], yhi[10], xlo[10], xhi[10];
  float zdiv, ydiv;  // the car family is stored in drawing units
};

// The lower outline touches 0 at stations 2, 3, 6 and 7 and is raised between and beyond them, so
// the body meets the ground in two places only.
constexpr family CAR = {{0, 6, 8, 11.5f, 13.1f, 37.4f, 39, 42.5f, 44.5f, 50.4f},
                        {2.5f, 2, 0, 0, 1.6f, 1.6f, 0, 0, 2, 2.6f},
                        {0.9f, 8, 18.9f, 23.4f, 29.2f, 36, 42, 47, 48.6f, 50.1f},
                        {5.2f, 8.5f, 9, 11.6f, 13.5f, 13.3f, 11.7f, 9.8f, 9.7f, 9.6f},
                        {0.9f, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f},
                        {0.9f, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f},
                        50.4f,
                        13.5f};
// Two neighbouring stations with the same z make an upright wall: at zhi 0.31 the height falls
// from 1 to 0.3.
constexpr family FIRE = {{0, 0.1f, 0.15f, 0.22f, 0.27f, 0.63f, 0.68f, 0.75f, 0.8f, 1},
                         {0.2f, 0.2f, 0, 0, 0.2f, 0.2f, 0, 0, 0.2f, 0.2f},
                         {0, 0.05f, 0.31f, 0.31f, 0.35f, 0.35f, 0.8f, 0.9f, 0.9f, 1},
                         {0.5f, 1, 1, 0.3f, 0.3f, 0.9f, 0.9f, 0.9f, 0.3f, 0.3f},
                         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                         1,
                         1};
constexpr family TRACTOR = {{0, 0.05f, 0.15f, 0.28f, 0.38f, 0.62f, 0.72f, 0.85f, 0.95f, 1},
                            {0.2f, 0.2f, 0, 0, 0.2f, 0.2f, 0, 0, 0.2f, 0.2f},
                            {0, 0.03f, 0.04f, 0.2f, 0.45f, 0.55f, 0.8f, 0.85f, 0.95f, 1},
                            {0.3f, 0.3f, 0.6f, 0.67f, 0.7f, 1, 1, 0.7f, 0.7f, 0.3f},
                            {0.9f, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f},
                            {0.9f, 1, 1, 1, 1, 1, 1, 1, 1, 0.9f},
                            1,
                            1};
// At station 0 the width is 0 and both heights are 0.5, so the bow closes to a point. At station 9
// both heights are 0, which closes the stern.
constexpr family BOAT = {{0, 0.15f, 0.3f, 0.45f, 0.55f, 0.6f, 0.75f, 0.76f, 0.95f, 1},
                         {0.5f, 0.25f, 0.1f, 0, 0, 0, 0, 0, 0, 0},
                         {0, 0.15f, 0.3f, 0.45f, 0.55f, 0.6f, 0.75f, 0.76f, 0.95f, 1},
                         {0.5f, 0.6f, 0.65f, 0.65f, 1, 0.6f, 0.6f, 0.7f, 0.7f, 0},
                         {0, 0.4f, 0.7f, 0.9f, 1, 1, 1, 1, 0.9f, 0.8f},
                         {0, 0.4f, 0.7f, 0.9f, 1, 1, 1, 1, 0.9f, 0.8f},
                         1,
                         1};

// North is -z, so a shape built with its nose at -z points to heading 0 before it is turned.
constexpr float UP[3] = {0, 1, 0}, NORTH[3] = {0, 0, -1}, SOUTH[3] = {0, 0, 1}, EAST[3] = {1, 0, 0},
                WEST[3] = {-1, 0, 0}, NROOF[3] = {0, 0.7f, -0.7f}, SROOF[3] = {0, 0.7f, 0.7f};

constexpr float ONE_NM_SQR = 3429904.0f;  // 1852 m squared
constexpr int SLOT_LITE = 225;            // the light atlas
// One atlas cell, a quarter wide and half high. The order must match the corners that
// CARS_lite_sprite writes, or the picture is twisted on the square.
constexpr float LITE_ST[4][2] = {{0, 0}, {0, 0.5f}, {0.25f, 0.5f}, {0.25f, 0}};

// Light toggles, flipped by the frame's rate pulses (CARS_flash_step).
int flash0 = 0, flash1 = 0, flash2 = 1, flash3 = 0, blinkon = 0;

// v is null for 0 and 1, so only the cases that carry data may read it.
void gl_emit(int what, const float* v)
{
  switch (what) {
    case 0: glBegin(GL_QUAD_STRIP); break;
    case 1: glEnd(); break;
    case 2: glNormal3fv(v); break;
    case 3: glTexCoord2fv(v); break;
    default: glVertex3fv(v); break;
  }
}

// A type outside the table gives 0, which plot_cars takes as nothing to draw. The order of the ids
// is the numbering of the types.
int display_list(int type)
{
  const int ids[CARS_TYPES] = {ren.DL_vett0, ren.DL_vett1, ren.DL_vett2, ren.DL_vett3, ren.DL_vett4, ren.DL_vett5,
                               ren.DL_vett6, ren.DL_vett7, ren.DL_cop,   ren.DL_fire,  ren.DL_tractor, ren.DL_boat};
  return type >= 0 && type < CARS_TYPES ? ids[type] : 0;
}

}  // namespace

void CARS_outline(int car_type, cars_vertex out[2 * CARS_RING])
{
  float w = 1.86944f, h = 1.21158f, l = 4.56438f;
  if (car_type == 9) w = 2.4f, h = 2.5f, l = 11.0f;
  if (car_type == 10) w = 2.4f, h = 2.5f, l = 5.0f;
  if (car_type == 11) w = 2.0f, h = 1.5f, l = 8.0f;
  // Types 4 to 7 reuse the texture bands of 0 to 3, and 8, 9 and 10 take bands 4, 5 and 6. Bands
  // start 34/256 apart but span 33/256, which leaves a gap between neighbours: type 9 runs from
  // 170/256 to 203/256. The boat uses the full height instead.
  const int band = car_type > 3 ? car_type - 4 : car_type;
  float s1 = 0, s2 = 1, t1 = band * 34 / 256.0f, t2 = (band * 34 + 33) / 256.0f;
  if (car_type == 11) t1 = 0, t2 = 1;
  const family& f = car_type == 9 ? FIRE : car_type == 10 ? TRACTOR : car_type == 11 ? BOAT : CAR;
  for (int ring = 0; ring < 2; ++ring)
    for (int i = 0; i < CARS_RING; ++i) {
      // The ring runs nose to tail on the +x side (0..9) and back to the nose on the -x side
      // (10..19). Point 12 is therefore station 7 with k = -0.5. CARS_shape relies on this
      // numbering.
      const int m = i < 10 ? i : 19 - i;
      const float k = i < 10 ? 0.5f : -0.5f;
      const float* zr = ring ? f.zhi : f.zlo;
      const float* yr = ring ? f.yhi : f.ylo;
      const float* xr = ring ? f.xhi : f.xlo;
      cars_vertex& v = out[ring * CARS_RING + i];
      v.x = k * w * xr[m];
      v.y = h * yr[m] / f.ydiv;
      // Centres the shape on its origin: z runs from -l/2 at the nose to l/2 at the tail, and s
      // from 0 to 1 along with it.
      v.z = l * (zr[m] / f.zdiv - 0.5f);
      v.s = l > 0 ? s1 + (s2 - s1) * (v.z + l / 2) / l : (s1 + s2) / 2;
      v.t = h > 0 ? t1 + (t2 - t1) * v.y / h : (t1 + t2) / 2;
    }
}

void CARS_shape(int car_type, CARS_emit emit)
{
  cars_vertex v[2 * CARS_RING];
  CARS_outline(car_type, v);
  // Adds one step of a quad strip: a normal shared by both points, then each point's texture
  // coordinate before its position, since OpenGL fixes a vertex's attributes when the position
  // arrives.
  const auto pair = [&](int a, int b, const float* n) {
    emit(2, n);
    for (int k : {a, b}) {
      const float st[2] = {v[k].s, v[k].t};
      const float p[3] = {v[k].x, v[k].y, v[k].z};
      emit(3, st);
      emit(4, p);
    }
  };
  emit(0, nullptr);
  // The side strip pairs each upper point with the lower one 20 below it. After the round of 20
  // pairs the first is repeated, as the wall would otherwise stay open between points 19 and 0.
  for (int k = 0; k <= 8; ++k) pair(20 + k, k, EAST);
  pair(29, 9, SOUTH);
  for (int k = 10; k <= 17; ++k) pair(20 + k, k, WEST);
  pair(38, 18, NORTH);
  pair(39, 19, NORTH);
  pair(20, 0, EAST);
  emit(1, nullptr);
  emit(0, nullptr);
  // Each roof pair joins the two sides at one station, so its indices add up to 59. The normals
  // are tied to the stations and are the same for all shapes: 3 and 4 lean to the nose, 6 and 7 to
  // the tail.
  const struct {
    int a, b;
    const float* n;
  } roof[] = {{39, 20, UP},    {38, 21, UP},    {37, 22, UP}, {36, 23, NROOF}, {35, 24, NROOF},
              {34, 25, UP},    {33, 26, SROOF}, {32, 27, SROOF}, {31, 28, UP},  {30, 29, UP}};
  for (const auto& r : roof) pair(r.a, r.b, r.n);
  emit(1, nullptr);
}

void init_a_car_geo(int car_type) { CARS_shape(car_type, gl_emit); }

cars_flash CARS_flash_now() { return {flash0, flash1, flash2, flash3, blinkon}; }

void CARS_flash_step()
{
  // The lights flash while the cars are drawn lit: the ground in sight, night.
  if (!ren.ground_is_vis || ren.lite_rat_on <= 0.3f) return;
  if (mnw.puff5) flash0 = !flash0;
  // These two start opposite and must flip together, or the paired flashers would no longer pulse
  // in turn.
  if (mnw.puff20) flash1 = !flash1, flash2 = !flash2;
  if (mnw.puff10) flash3 = !flash3;
  if (mnw.puff2) blinkon = !blinkon;
}

void plot_cars()
{
  OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_ON, OGL_AL_NONE, OGL_DEPTH_ON, OGL_WRITE_ON);
  OGL_bind(194, 0);
  // The model-view is the camera's: bodies wholly outside the view are left out.
  OBJ_view_cull_on();
  // ren.car_size is the number of entries in use this frame. The vector may be longer, because
  // CARS_add reuses old entries, and what lies beyond the count is stale.
  for (int i = 0; i < ren.car_size && i < static_cast<int>(vec_any_car.size()); ++i) {
    const vec_any_car_struct& c = vec_any_car[static_cast<size_t>(i)];
    if (c.xyzpsidissqr[4] >= ONE_NM_SQR) continue;
    const int list = display_list(c.type);
    if (list == 0) continue;
    if (!OBJ_sphere_may_show(c.xyzpsidissqr[0], c.xyzpsidissqr[1] + OBJ_VEHICLE_BOUND.mid_y, c.xyzpsidissqr[2],
                             OBJ_VEHICLE_BOUND.r))
      continue;
    glPushMatrix();
    glTranslatef(c.xyzpsidissqr[0], c.xyzpsidissqr[1], c.xyzpsidissqr[2]);
    // Turning about -y makes headings run clockwise seen from above: at 90 degrees the nose goes
    // from -z to +x. The light positions in CARS_lights use the same turn and must stay in step
    // with it.
    glRotatef(c.xyzpsidissqr[3], 0.0f, -1.0f, 0.0f);
    glCallList(static_cast<GLuint>(list));
    glPopMatrix();
  }
  OBJ_view_cull_off();
  if (ren.lite_rat_on <= 0.3f) return;
  const cars_flash fl = CARS_flash_now();
  cars_light lights[CARS_LIGHTS_MAX];
  ren.tex_lites = stg.drawtexlites;
  if (ren.tex_lites) {
    // Sprites from the light atlas, placed in the world frame (the reference
    // is the world origin, untilted), one quad list for the whole batch.
    OGL_setstate(OGL_FOG_ON, 1, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
    OGL_bind(SLOT_LITE, 0);
    // Must be set before the loop, as CARS_lite_half_size multiplies by it. Zoom 2 gives 0.01
    // instead of 0.02, which offsets the magnified view.
    ren.size_mult = 0.02f / (ren.zoom_act > 0.0f ? ren.zoom_act : 1.0f);
    glBegin(GL_QUADS);
    // Neither the nautical mile limit nor the view test of the bodies applies here, so lights show
    // on vehicles whose bodies were left out.
    for (int i = 0; i < ren.car_size && i < static_cast<int>(vec_any_car.size()); ++i) {
      const int n = CARS_lights(vec_any_car[static_cast<size_t>(i)], i, ren.final_psi, fl, lights);
      for (int k = 0; k < n; ++k) {
        const cars_light& l = lights[k];
        const float dx = l.xyz[0] - ren.view_xyz[0], dy = l.xyz[1] - ren.view_xyz[1], dz = l.xyz[2] - ren.view_xyz[2];
        float corner[4][3];
        CARS_lite_sprite(l.xyz[0], l.xyz[1], l.xyz[2], CARS_lite_half_size(l.size, dx * dx + dy * dy + dz * dz),
                         corner);
        OGL_setcolorRGBA(l.rgb[0], l.rgb[1], l.rgb[2], l.alpha, 1);
        for (int c = 0; c < 4; ++c) {
          glTexCoord2fv(LITE_ST[c]);
          glVertex3fv(corner[c]);
        }
      }
    }
    glEnd();
    return;
  }
  OGL_setstate(OGL_FOG_ON, 0, OGL_LIT_OFF, OGL_AL_BLEND, OGL_DEPTH_ON, OGL_WRITE_OFF);
  float size = 1.0f;
  glPointSize(size);
  glBegin(GL_POINTS);
  for (int i = 0; i < ren.car_size && i < static_cast<int>(vec_any_car.size()); ++i) {
    const vec_any_car_struct& c = vec_any_car[static_cast<size_t>(i)];
    const int n = CARS_lights(c, i, ren.final_psi, fl, lights);
    for (int k = 0; k < n; ++k) {
      const cars_light& l = lights[k];
      // The point size changes only between points of different sizes.
      if (l.size != size) {
        // OpenGL does not accept glPointSize between glBegin and glEnd, so the batch is closed and
        // reopened around the change.
        glEnd();
        size = l.size;
        glPointSize(size);
        glBegin(GL_POINTS);
      }
      OGL_setcolorRGBA(l.rgb[0], l.rgb[1], l.rgb[2], l.alpha, 1);
      glVertex3fv(l.xyz);
    }
  }
  glEnd();
  glPointSize(1.0f);
}

// The fullest case is a fire engine driving away, with two flashers and two tail lights. The
// helper that fills out does not check its room, so added lights must still fit CARS_LIGHTS_MAX.
int CARS_lights(const vec_any_car_struct& c, int i, float camera_psi, const cars_flash& f, cars_light out[CARS_LIGHTS_MAX])
{
  if (!c.lites) return 0;
  static constexpr float WHITE[3] = {1, 1, 1}, RED[3] = {1, 0, 0}, FIRE_RED[3] = {1, 0.2f, 0.2f},
                         BLUE[3] = {0.5f, 0.5f, 1};
  const float x = c.xyzpsidissqr[0], y = c.xyzpsidissqr[1], z = c.xyzpsidissqr[2];
  const float psi = c.xyzpsidissqr[3] * con.degtorad;
  const float sn = std::sin(psi), cs = std::cos(psi);
  // The brightness hangs on the list index, not on the vehicle, so a car that changes its place in
  // the list may change its brightness.
  const float a = flt_seedrand(0.35f, 1.0f, i);
  int n = 0;
  // Takes a place in the vehicle's own frame (X right, Y up, Z towards the tail) and turns it by
  // the heading. At heading 90, a head light at (0.8, 1, -3) lands 3 east and 0.8 south of the
  // vehicle.
  const auto put = [&](float X, float Y, float Z, const float rgb[3], float bright, float size) {
    cars_light& l = out[n++];
    l.xyz[0] = x + X * cs - Z * sn;
    l.xyz[1] = y + Y;
    l.xyz[2] = z + X * sn + Z * cs;
    for (int k = 0; k < 3; ++k) l.rgb[k] = rgb[k];
    l.alpha = a * bright;
    l.size = size;
  };
  const bool fire = c.type == 9;
  // A car's body ends 2.28 from its centre and the fire engine's 5.5, so these lights stand clear
  // of the body and the depth test does not hide them inside it.
  const float lon_hl = fire ? -6.0f : -3.0f, lon_tl = fire ? 6.0f : 4.0f;
  if (fire) {
    if (!f.flash0)
      put(0.8f, 3, -3, FIRE_RED, 1, f.flash1 ? 3.0f : 1.0f), put(-0.8f, 3, 4.5f, FIRE_RED, 1, f.flash2 ? 3.0f : 1.0f);
    else
      put(-0.8f, 3, -3, FIRE_RED, 1, f.flash2 ? 3.0f : 1.0f), put(0.8f, 3, 4.5f, FIRE_RED, 1, f.flash1 ? 3.0f : 1.0f);
  }
  if (c.type == 8) put(f.flash0 ? -0.8f : 0.8f, 2, 1, BLUE, 1, f.flash1 ? 3.0f : 1.0f);
  // Wrapping keeps the comparison right across north: a car at 350 seen by a camera heading 10
  // gives -20, not 340, and shows its tail lights. Only headings count, not where the car stands.
  const float rel = fltwrap(c.xyzpsidissqr[3] - camera_psi, -180.0f, 180.0f);
  if (std::fabs(rel) > 90.0f) {
    // Facing the camera: head lights; the police car and the fire engine
    // alternate theirs.
    if (c.type < 8 || !f.flash3) put(-0.8f, 1, lon_hl, WHITE, 1, 1);
    // For types 8 and up exactly one of the two tests passes, so one lamp is lit at a time.
    if (c.type < 8 || f.flash3) put(0.8f, 1, lon_hl, WHITE, 1, 1);
  } else {
    // Blinker 0 is the left lamp and 2 the right. While blinkon is set that lamp goes to alpha 0,
    // and otherwise it returns to its brake or tail level. A dark lamp is still written and
    // counted.
    float al = c.brakes ? 1.0f : 0.5f, ar = al;
    if (f.blinkon && c.blinker == 0) al = 0.0f;
    if (f.blinkon && c.blinker == 2) ar = 0.0f;
    put(-0.8f, 1, lon_tl, RED, al, 1);
    put(0.8f, 1, lon_tl, RED, ar, 1);
  }
  return n;
}

void CARS_lite_sprite(float x, float y, float z, float h, float out[4][3])
{
  // The square stands in the camera's plane: turned by the view's pitch
  // about the camera's right axis, then by its heading about the vertical.
  const float sp = std::sin(-ren.final_psi * con.degtorad), cp = std::cos(-ren.final_psi * con.degtorad);
  const float st = std::sin(ren.final_the * con.degtorad), ct = std::cos(ren.final_the * con.degtorad);
  const float corner[4][2] = {{-h, -h}, {-h, h}, {h, h}, {h, -h}};
  for (int c = 0; c < 4; ++c) {
    const float lx = corner[c][0], ly = corner[c][1] * ct, lz = corner[c][1] * st;
    out[c][0] = x + lx * cp + lz * sp;
    out[c][1] = y + ly;
    out[c][2] = z - lx * sp + lz * cp;
  }
}

float CARS_lite_half_size(float size, float dis_sqr)
{
  // The exponent is 0.35 because the distance comes squared. With size 1 and size_mult 0.02, a
  // light 100 m away gets about 0.5 and one at 1000 m about 2.5, so it still looks half as large.
  // At distance 0 the sprite shrinks to nothing.
  return dis_sqr > 0.0f ? size * ren.size_mult * std::pow(dis_sqr, 0.35f) : 0.0f;
}
