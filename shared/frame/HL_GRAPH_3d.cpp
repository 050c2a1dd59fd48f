// 3-D building blocks: segments, quads with a face normal, a textured box and
// a wheel. They draw in the caller's model-view space and leave state and
// colour to the caller.
#include <cmath>

#include "HL_GRAPH.h"
#include "hl_gl.h"

void OGL_3dline(float x1, float y1, float z1, float x2, float y2, float z2)
{
  glVertex3f(x1, y1, z1);
  glVertex3f(x2, y2, z2);
}

// The normal points to the side from which the corners run clockwise: (0,0,0), (1,0,0), (1,0,1)
// give (0, 1, 0), and the reverse order gives (0, -1, 0). The fourth corner of a quad plays no
// part, so it should lie in the same plane.
void OGL_quad_normal(const float* p1, const float* p2, const float* p3, float n[3])
{
  const float a[3] = {p3[0] - p2[0], p3[1] - p2[1], p3[2] - p2[2]};
  const float b[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
  n[0] = a[1] * b[2] - a[2] * b[1];
  n[1] = a[2] * b[0] - a[0] * b[2];
  n[2] = a[0] * b[1] - a[1] * b[0];
  const float len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
  // Corners that coincide or lie on one line have no normal; leaving here avoids a division by
  // zero.
  if (len == 0.0f) {
    n[0] = n[2] = 0.0f;
    n[1] = 1.0f;
    return;
  }
  n[0] /= len;
  n[1] /= len;
  n[2] /= len;
}

static void quad_with_st(const float* p[4], const float st[4][2])
{
  float n[3];
  OGL_quad_normal(p[0], p[1], p[2], n);
  glNormal3fv(n);
  for (int k = 0; k < 4; ++k) {
    glTexCoord2f(st[k][0], st[k][1]);
    glVertex3fv(p[k]);
  }
}

// Spreads the whole texture over the quad, the same as OGL_3dquad_st with s1 and t1 at 1, s2 and
// t2 at 0. Three floats are read from each corner.
void OGL_3dquad(const float* xyzn1, const float* xyzn2, const float* xyzn3, const float* xyzn4)
{
  const float* p[4] = {xyzn1, xyzn2, xyzn3, xyzn4};
  const float st[4][2] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
  quad_with_st(p, st);
}

void OGL_3dquad_st(const float* xyz1, const float* xyz2, const float* xyz3, const float* xyz4, float s1, float t1,
                   float s2, float t2)
{
  const float* p[4] = {xyz1, xyz2, xyz3, xyz4};
  const float st[4][2] = {{s1, t1}, {s1, t2}, {s2, t2}, {s2, t1}};
  quad_with_st(p, st);
}

void OGL_3dquad_range(const float* xyz1, const float* xyz2, const float* xyz3, const float* xyz4, float xmin,
                      float zmin, float xrange, float zrange, float s1, float t1, float s2, float t2)
{
  const float* p[4] = {xyz1, xyz2, xyz3, xyz4};
  float st[4][2];
  // Planar mapping over x and z.
  for (int k = 0; k < 4; ++k) {
    // With xmin 100, xrange 50, s1 0 and s2 1, a corner at x 125 gets s 0.5. Corners outside the
    // range run past s1 or s2 unclamped; neither range may be zero.
    st[k][0] = s1 + (s2 - s1) * (p[k][0] - xmin) / xrange;
    st[k][1] = t1 + (t2 - t1) * (p[k][2] - zmin) / zrange;
  }
  quad_with_st(p, st);
}

// The box stands on (x, y, z): centred in x and z, rising from y by dy. It tilts by the degrees
// about the z axis through that foot point.
void OGL_cube(float x, float y, float z, float dx, float dy, float dz, float s1, float s2, float t1, float t2,
              float the)
{
  glPushMatrix();
  glTranslatef(x, y, z);
  glRotatef(-the, 0.0f, 0.0f, 1.0f);
  const float h = dx * 0.5f, d = dz * 0.5f;

  // The sides as one strip: each pair a top vertex (t2) and a bottom one (t1).
  struct side {
    float nx, nz, px, pz, s;
    bool new_normal;
  };
  // Five pairs make four sides, the last pair repeating the first position to close the strip. s
  // swaps between s1 and s2, so neighbouring sides show the texture mirrored and meet without a
  // seam.
  const side sides[5] = {{0, -1, -h, -d, s1, true}, {0, -1, h, -d, s2, false}, {1, 0, h, d, s1, true},
                         {0, 1, -h, d, s2, true},   {-1, 0, -h, -d, s1, true}};
  glBegin(GL_QUAD_STRIP);
  for (const side& sd : sides) {
    if (sd.new_normal) glNormal3f(sd.nx, 0.0f, sd.nz);
    glTexCoord2f(sd.s, t2);
    glVertex3f(sd.px, dy, sd.pz);
    glTexCoord2f(sd.s, t1);
    glVertex3f(sd.px, 0.0f, sd.pz);
  }
  glEnd();

  // Top and bottom take one row of the texture stretched over the face.
  glBegin(GL_QUADS);
  glNormal3f(0.0f, 1.0f, 0.0f);
  glTexCoord2f(s1, t2); glVertex3f(-h, dy, -d);
  glTexCoord2f(s2, t2); glVertex3f(h, dy, -d);
  glTexCoord2f(s2, t2); glVertex3f(h, dy, d);
  glTexCoord2f(s1, t2); glVertex3f(-h, dy, d);
  // z runs the other way than on the top, so that the bottom too is clockwise seen from outside.
  glNormal3f(0.0f, -1.0f, 0.0f);
  glTexCoord2f(s1, t1); glVertex3f(-h, 0.0f, d);
  glTexCoord2f(s2, t1); glVertex3f(h, 0.0f, d);
  glTexCoord2f(s2, t1); glVertex3f(h, 0.0f, -d);
  glTexCoord2f(s1, t1); glVertex3f(-h, 0.0f, -d);
  glEnd();
  glPopMatrix();
}

// ---------------------------------------------------------------- the wheel

namespace {

constexpr float DISC_S_ODD = 2.0f / 155.0f;  // s zig-zags around the ring

// At the 30 degree steps used here s alternates, and 0 and 360 give the same value, so the ring
// closes without a seam.
float ring_s(int a) { return a % 60 == 0 ? 0.0f : DISC_S_ODD; }

// A hub face's texture coordinates go to every texture unit in use.
void hub_texcoord(float s, float t)
{
  if (num_texes == 1) {
    glTexCoord2f(s, t);
  } else if (num_texes >= 2 && num_texes <= 4 && glMultiTexCoord2fARB) {
    for (int u = 0; u < num_texes; ++u) glMultiTexCoord2fARB(ZN_GL_TEXTURE0_ARB + u, s, t);
  }
}

// The two hub faces look opposite ways, so downward reverses the order of the rim to keep both
// clockwise seen from outside.
void hub_face(float x, float r, float nx, float centre_t, float ring_t, bool downward)
{
  glNormal3f(nx, 0.0f, 0.0f);
  glBegin(GL_TRIANGLE_FAN);
  hub_texcoord(0.0f, centre_t);
  glVertex3f(x, 0.0f, 0.0f);
  for (int i = 0; i <= 12; ++i) {
    const int a = downward ? 360 - 30 * i : 30 * i;
    hub_texcoord(ring_s(a), ring_t);
    glVertex3f(x, r * lookup_cos[a], -r * lookup_sin[a]);
  }
  glEnd();
}

// One edge is x1, r1, ta and the other x2, r2, tb. x1 must be the smaller x, or the band turns
// inside out.
struct band {
  float x1, x2, r1, r2, ta, tb, nx, nscale;
};

void tyre_band(const band& b)
{
  glBegin(GL_QUAD_STRIP);
  for (int a = 360; a >= 0; a -= 30) {
    const float c = lookup_cos[a], s = lookup_sin[a];
    glNormal3f(b.nx, b.nscale * c, -b.nscale * s);
    glTexCoord2f(ring_s(a), b.ta);
    glVertex3f(b.x1, b.r1 * c, -b.r1 * s);
    glTexCoord2f(ring_s(a), b.tb);
    glVertex3f(b.x2, b.r2 * c, -b.r2 * s);
  }
  glEnd();
}

}  // namespace

void OGL_disc(float xc, float yc, float zc, float xh, float xt, float rh, float rt, float steer, float rotation)
{
  glPushMatrix();
  glTranslatef(xc, yc, zc);
  // OpenGL applies the last rotation first: the wheel spins about its own axle, then that axle is
  // steered. Swapped, a steered axle would tumble as the wheel turns.
  glRotatef(steer, 0.0f, -1.0f, 0.0f);
  glRotatef(rotation, -1.0f, 0.0f, 0.0f);
  hub_face(-xh, rh, -1.0f, 0.0f, 30.0f / 1024.0f, true);
  hub_face(xh, rh, 1.0f, 130.0f / 1024.0f, 100.0f / 1024.0f, false);
  // The sidewall normals are left unnormalised, as the lighting was tuned with them.
  const band bands[3] = {
      {-xh, -xt, rh, rt, 30.0f / 1024.0f, 50.0f / 1024.0f, -0.85f, 0.5f},
      {-xt, xt, rt, rt, 50.0f / 1024.0f, 80.0f / 1024.0f, 0.0f, 1.0f},
      {xt, xh, rt, rh, 80.0f / 1024.0f, 100.0f / 1024.0f, 0.85f, 0.5f},
  };
  for (const band& b : bands) tyre_band(b);
  glPopMatrix();
}
