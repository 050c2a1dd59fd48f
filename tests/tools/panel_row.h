// Pictures of the panel drawn gathered into quad runs against the same
// quads drawn one by one: the two pictures compared, a row of slots given
// the generated artwork of their codes on one texture sheet, and one pass of
// the panel's slot loop into the cleared window.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "HL_GRAPH.h"
#include "HL_TYPES.h"
#include "OGL_STATE.h"
#include "art_image.h"
#include "cg_instruments.h"
#include "hl_gl.h"
#include "p_inline.h"
#include "p_record.h"
#include "p_update.h"
#include "screen_shots.h"

// Two pictures of a w × h window: the lit pixels of the reference, the
// pixels that differ at all and the largest difference in a channel.
struct PROW_diff {
  long lit = 0, differ = 0;
  int worst = 0;
};

inline PROW_diff PROW_compare(const shot_image& picture, const shot_image& reference, int w, int h)
{
  PROW_diff d;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = picture.px(x, y);
      const uint8_t* r = reference.px(x, y);
      d.lit += (r[0] | r[1] | r[2]) != 0;
      int most = 0;
      for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(p[k] - r[k]));
      d.differ += most > 0;
      d.worst = std::max(d.worst, most);
    }
  return d;
}

// Layers 1 to 4 of each code's generated artwork uploaded as the layer
// textures of slots first, first + 1, ..., filtered and clamped as the panel
// loads them: the texture numbers, ready for one sheet.
inline std::vector<int> PROW_upload_art(const std::vector<int>& codes, int first)
{
  std::vector<int> texes;
  for (size_t i = 0; i < codes.size(); ++i) {
    const cg_ins_art a = CG_ins_art(codes[i]);
    for (int layer = 1; layer <= 4; ++layer) {
      const art_image_struct img = CG_ins_layer_image(a, layer);
      const int tex = PANEL_LAYER_BASE[layer] + first + static_cast<int>(i);
      if (img.w == 0) {
        ren.tex_dx_vis[tex] = 0.0f;
        continue;
      }
      glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(tex));
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ZN_GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ZN_GL_CLAMP_TO_EDGE);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.w, img.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.px.data());
      for (int& t : o_tex) t = -1;
      ren.tex_dx_tot[tex] = ren.tex_dx_vis[tex] = static_cast<float>(img.w);
      ren.tex_dy_tot[tex] = ren.tex_dy_vis[tex] = static_cast<float>(img.h);
      texes.push_back(tex);
    }
  }
  return texes;
}

// The slots of the user's aircraft as they were, put back when it goes.
class PROW_kept_slots {
public:
  PROW_kept_slots()
      : types_(std::begin(veh[0].ins_type), std::end(veh[0].ins_type)),
        sizes_(std::begin(veh[0].ins_size), std::end(veh[0].ins_size)),
        xs_(std::begin(veh[0].ins_x), std::end(veh[0].ins_x)),
        ys_(std::begin(veh[0].ins_y), std::end(veh[0].ins_y)),
        old_layers_(veh[0].old_cus_layers)
  {
  }
  ~PROW_kept_slots()
  {
    veh_struct& v = veh[0];
    std::copy(types_.begin(), types_.end(), v.ins_type), std::copy(sizes_.begin(), sizes_.end(), v.ins_size);
    std::copy(xs_.begin(), xs_.end(), v.ins_x), std::copy(ys_.begin(), ys_.end(), v.ins_y);
    v.old_cus_layers = old_layers_;
  }
  PROW_kept_slots(const PROW_kept_slots&) = delete;
  PROW_kept_slots& operator=(const PROW_kept_slots&) = delete;

private:
  std::vector<int> types_;
  std::vector<float> sizes_, xs_, ys_;
  int old_layers_;
};

// The codes alone on the panel from slot first on, at three quarters of
// their size, per_row to a row dx and dy apart, each a little over the one
// before.
inline void PROW_place(const std::vector<int>& codes, int first, int per_row, float dx, float dy)
{
  veh_struct& v = veh[0];
  for (int k = 0; k < ACF_INS_SLOTS; ++k) v.ins_type[k] = -1;
  v.old_cus_layers = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    const int n = static_cast<int>(i), k = first + n;
    v.ins_type[k] = codes[i];
    v.ins_size[k] = 0.75f;
    v.ins_x[k] = 150.0f + dx * static_cast<float>(n % per_row) + 0.3f;
    v.ins_y[k] = 250.0f + dy * static_cast<float>(n / per_row) - 0.2f;
  }
}

// One pass of the slot loop into the cleared w × h window, gathered into
// runs of at most most quads (0: the loop's own length) or one by one: the
// picture, and the runs the pass drew in *runs.
inline shot_image PROW_pass(bool gathered, int most, int w, int h, long* runs)
{
  PANEL_gather_allow(gathered);
  PANEL_gather_most(most);
  OGL_viewport(2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0f);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  mnw.win_x = mnw.win_y = 0.0f, mnw.look_up = 0.0f;
  const long runs0 = PANEL_gather_draws_made;
  PANEL_rec_start(1);
  APPLICATION_update_panel();
  PANEL_rec_stop();
  *runs = PANEL_gather_draws_made - runs0;
  EXPECT_FALSE(PANEL_gather_row_open()) << "the pass left its row open";
  glFinish();
  PANEL_gather_allow(true);
  PANEL_gather_most(0);
  return SHOT_grab(w, h);
}
