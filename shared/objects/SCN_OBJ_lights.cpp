// The per-frame kinds of object lights, the movie sheet's frames and the
// smoke sources.
#include <cmath>

#include "HL_MATH_FUN.h"
#include "IO_OBJ_store.h"
#include "SCN_OBJ.h"

namespace {

OBJ_puff_maker puff_maker = nullptr;

// Rounded half away from zero, as the light phases are defined.
long round_half_away(float v) { return std::lround(v); }

}  // namespace

int OBJ_light_colour(const float* dat, float mx, float mz, float t, float rgb[3])
{
  rgb[0] = dat[3];
  rgb[1] = dat[4];
  rgb[2] = dat[5];
  const float r = dat[3];
  if (!(r < 0.0f || r > 1.0f)) return 1;
  if (r < 0.0f) {
    // A flash in one tenth of every second, phased by the model's z.
    if (round_half_away(mz + t * 10.0f) % 10 != 0) return 0;
    rgb[0] = -dat[3];
    rgb[1] = -dat[4];
    rgb[2] = -dat[5];
  } else if (std::fabs(r - 9.9f) < 0.01f) {
    rgb[0] = pulse(mx);
    rgb[1] = rgb[2] = 0.0f;
  } else if (std::fabs(r - 9.8f) < 0.01f) {
    if (round_half_away(mx + t * 10.0f) % 10 != 0) return 0;
    rgb[0] = rgb[1] = rgb[2] = 1.0f;
  } else if (std::fabs(r - 9.7f) < 0.01f) {
    // Ten seconds a cycle: 4 s green, 2 s yellow, 4 s red.
    const float v = t + mx;
    const long n = std::fabs(v) < 1.0e9f ? static_cast<long>(v) % 10 : 0;
    rgb[0] = n < 4 ? 0.0f : 1.0f;
    rgb[1] = n < 6 ? 1.0f : 0.0f;
    rgb[2] = 0.0f;
  }
  return 1;
}

void OBJ_movie_frame(float t, float st[4])
{
  const long itime = std::lround(t * 3.0f);  // three frames a second
  long frame = itime % 40;
  if (frame < 0) frame = 0;
  if (frame > 34) frame = 34;
  const long i = frame % 5, j = frame / 5;
  st[0] = static_cast<float>(i) * 204.0f / 1024.0f;
  st[1] = static_cast<float>(j) * 146.0f / 1024.0f;
  st[2] = st[0] + 0.19921875f;
  st[3] = st[1] + 0.142578125f;
}

void OBJ_set_puff_maker(OBJ_puff_maker f) { puff_maker = f; }

void poly_puff(int M, int L, int C, float x, float y, float z, float psi)
{
  if (!puff_maker) return;
  const vec_act_struct& a = vec_mod[M].vec_lod[L].vec_act[C];
  const float xo = a.dat[0], yo = a.dat[1], zo = a.dat[2];
  const float size = a.dat[3], speed = a.dat[3];
  const int colour = a.act == cmd_smoke_black ? 14 : 11;
  const float h = psi * con.degtorad;
  puff_maker(x + xo * std::cos(h) - zo * std::sin(h), y + yo, z + zo * std::cos(h) + xo * std::sin(h), 0.0f,
             speed, 0.0f, size, colour, 1);
}

void OBJ_model_smoke(int M, float x, float y, float z, float psi, float dis_sqr)
{
  if (!mnw.puff05 || M < 0 || M >= static_cast<int>(vec_mod.size())) return;
  const int L = OBJ_pick_lod(M, dis_sqr);
  if (L < 0) return;
  const std::vector<vec_act_struct>& acts = vec_mod[M].vec_lod[L].vec_act;
  for (int C = 0; C < static_cast<int>(acts.size()); ++C)
    if (acts[C].act == cmd_smoke_black || acts[C].act == cmd_smoke_white) poly_puff(M, L, C, x, y, z, psi);
}
