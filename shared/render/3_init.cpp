// The set-up dispatch, the first-run defaults and the radio chatter.
#include "3_init.h"

#include <string>

#include "2_view_frame_env.h"
#include "3_init_colours.h"
#include "3_init_stars.h"
#include "HL_TYPES.h"
#include "HL_BITMAP.h"
#include "Hl_MNW_services.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "IO_UTILS_dialog.h"
#include "SCN_AUTOGEN.h"
#include "hl_string.h"
#include "plat_rand.h"

init_reload_calls INIT_calls = {load_plane, load_region, init_flt_0, OGL_texbmp};

namespace {

constexpr int PEER_SLOT_COUNT = 40;
constexpr int CHATTER_DRAWS = 102;  // draws that may hit folders before a slot is given up


void set_first_defaults()
{
  mnw.search_type = 1;
  mnw.prd_max = 0.08f;
  mnw.rt_rat_FM = 1.0f;
  mnw.rt_rat_UI = 1.0f;
  atm.vis_frmult = 1.0f;
  for (int a = 0; a < 3; ++a) {
    mnw.joy_null_rat[a] = 0.0f;
    mnw.joy_power_rat[a] = 1.0f;
  }
  // Inverted ranges: the first reading of an axis sets both ends.
  for (int a = 0; a < 24; ++a) {
    mnw.lo_raw_dat[a] = 9.9e9f;
    mnw.hi_raw_dat[a] = -9.9e9f;
  }
  mnw.movie_dx = 320;
  mnw.movie_dy = 240;
  mnw.movie_framerate = 20.0f;
  stl.movie_entered_name = "untitled";
  stl.movie_entered_path = "untitled";
  ren.FOV = 45.0f;
  ren.plan_zoom = 7.0f;
  ren.sel_cld_num_rat = 1.0f;
  ren.sel_cld_rad_rat = 1.0f;
  ren.draw_shadows = 1;
  ren.zoom_req = 1.0f;
  ren.zoom_act = 1.0f;
  ren.circ_dist = 4.0f;
  ren.circ_psi_rad = 45.0f * con.degtorad;
  ren.circ_the_rad = 45.0f * con.degtorad;
  ren.aglevel = 2;
  ren.agdist = 6;
  net.data_rate = 20.0f;
}

// The stored peer default is a netmask, not an address; it is kept because
// preference files carry it, and the link sends nothing to a slot not in use.
void set_peer_defaults()
{
  for (int i = 0; i < PEER_SLOT_COUNT; ++i) C_to_C("255.255.255.0", net.their_ip_str[i]);
  for (int i = 0; i < PEER_SLOT_COUNT; ++i) C_to_C("49000", net.their_port_str[i]);
  for (int i = 0; i < PEER_SLOT_COUNT; ++i) net.con_time[i] = -9999.0f;
}

void chatter_missing(const std::string& what, const std::string& folder)
{
  xer << what << " " << folder << ": the radio chatter stays silent\n";
  xer.flush();
}

// Each chatter slot gets a file drawn at random from the folder. Without
// files the simulator flies on without chatter.
void load_radio_chatter()
{
  wrk_path = wav_path + "radio chatter:";
  set_dir_chars(&wrk_path);
  const std::string folder = wrk_path;
  const int count = opensave_getitems(FT_WAV);
  if (count <= 0) {
    chatter_missing("Could not find ATC chatter files in", folder);
    return;
  }
  for (int slot = CHATTER_SLOT_FIRST; slot <= CHATTER_SLOT_LAST; ++slot) {
    int pick = -1;
    for (int draw = 0; draw < CHATTER_DRAWS && pick < 0; ++draw) {
      const int k = crt_rand() * count / (CRT_RAND_MAX + 1);
      if (g_file_type[k] != FT_FOLDER) pick = k;
    }
    if (pick < 0) {
      chatter_missing("Could not find WAV files for radio chatter in", folder);
      return;
    }
    SOUND_fill_buffer(slot, "radio chatter:", g_file[pick]);
  }
}

// The weather server named in the install folder; without the file the
// built-in one stands.
void read_weather_server()
{
  std::string msg;
  if (ENV_read_weather_server(native_path(app_path + RWX_SERVER_FILE), &msg) >= 0) return;
  xer << "The weather server file \"" << RWX_SERVER_FILE << "\" was not used: " << msg << "\n";
  xer.flush();
}

void stage_0()
{
  set_first_defaults();
  set_peer_defaults();
  load_radio_chatter();
  // A missing or damaged file leaves the defaults standing.
  handle_prefs(PRF_GEN, IO_READ, gen_path);
  read_weather_server();
  init_tex_specs();

}

}  // namespace

void init_world_rendering(int init_type)
{
  switch (init_type) {
    case 0: stage_0(); break;
    case 1: read_star_catalogue(); break;
    case 2: INIT_world_textures(); break;
    case 3: COLOURS_load_planet_sets(); break;
    case 4: INIT_land_use_textures(); break;
    default: break;
  }
}
