#include "SIM_NETPULSE.h"

#include <cmath>
#include <cstring>
#include <string>

#include "2_plot_frame_seams.h"
#include "DO_MAPS_digits.h"
#include "HL_NET_send.h"
#include "HL_NET_set.h"
#include "HL_TYPES.h"
#include "SCN_VECTORS.h"
#include "hl_string.h"

namespace {

int frame_TYPE = 0;
int p_index_for_tst = 0;
int ip_index_for_stat = 0;
int p_index_for_vehn = 0;
int ip_index_for_vehn = 0;

constexpr int SCAN_SLOT = 22;
constexpr int TEST_LAST_SLOT = 18;

// The aircraft slots the network reports: those a plug-in manager leaves to
// the simulator, the user's own at least.
int net_planes_to_handle(int numacf, int loading)
{
  const int n = ZNPGetNumberPlanesToHandle(numacf, loading);
  return n > 0 ? n : 1;
}

// 255 x, rounded half away from zero and kept to a byte.
unsigned char ratio_byte(float x)
{
  const float v = 255.0f * x;
  if (!std::isfinite(v)) return v > 0 ? 255 : 0;
  if (v >= 255.0f) return 255;
  if (v <= 0.0f) return 0;
  return static_cast<unsigned char>(intlim(static_cast<int>(std::lround(v)), 0, 255));
}

bool stat_wanted()
{
  for (int i = 0; i <= 13; ++i)
    if (net.use_ip[i]) return true;
  return net.use_ip[17] != 0;
}

// The next slot in use of the STAT cycle after *slot; the caller has checked
// that one exists.
void next_used(int* slot)
{
  for (int k = 0; k < 20; ++k) {
    *slot = ret_next_SATE(*slot);
    if (net.use_ip[*slot]) return;
  }
}

void scan_step()
{
  if (!g_NET_inited) NET_re_init();
  net.mp_dig[3] = intwrap(net.mp_dig[3] + 1, 0, 255);
  std::string text;
  for (int k = 0; k < 4; ++k) {
    if (k) text += '.';
    text += std::to_string(intlim(net.mp_dig[k], 0, 255));
  }
  std::memcpy(net.their_ip_str[SCAN_SLOT], text.c_str(), text.size() + 1);
  update_ip_with_str(SCAN_SLOT);
  int addr = 0;
  ip_str_to_int(&addr, net.their_ip_str[SCAN_SLOT]);
  if (addr == net.our_ip_int) return;  // the scan never pings this machine
  net.use_ip[SCAN_SLOT] = 1;
  NET_send("PING", nullptr, 0, SCAN_SLOT);
}

}  // namespace

int ret_next_SATE(int s)
{
  if (s >= 0 && s <= 12) return s + 1;
  if (s == 13) return 17;
  return 0;
}

void fill_net_stat()
{
  stat_struct& s = net_stat;
  std::memset(&s, 0, sizeof s);
  unsigned char* b = s.stat_chr_dat;
  b[0] = static_cast<unsigned char>(mnw.paused);
  b[1] = static_cast<unsigned char>(stg.numacf);
  b[2] = static_cast<unsigned char>(atm.weather_seed);
  b[3] = static_cast<unsigned char>(atm.cld_type[0]);
  b[4] = static_cast<unsigned char>(atm.cld_type[1]);
  for (int l = 0; l < 3; ++l) {
    b[5 + l] = ratio_byte(atm.set_wind_dir_mag[l] / 360.0f);
    b[8 + l] = ratio_byte(atm.set_wind_spd_kts[l] / 200.0f);
    b[11 + l] = ratio_byte(atm.set_shear_dir[l] / 180.0f);
    b[14 + l] = ratio_byte(atm.set_shear_spd_kts[l] / 50.0f);
    b[17 + l] = ratio_byte(atm.set_turb_inc[l] / 9.0f);
  }
  b[20] = ratio_byte(mnw.zulu_time / 86400.0f);
  b[21] = ratio_byte(static_cast<float>(mnw.locl_date_jan1) / 365.0f);
  b[22] = ratio_byte(atm.vis_rep / max_vis_ter_mtrs[env.planet == 1 ? 1 : 0]);
  b[23] = ratio_byte(atm.rain_set);
  b[24] = ratio_byte(atm.tstm_set);
  b[25] = ratio_byte(((con.sl_T_cel - 15.0f) / 50.0f + 1.0f) * 0.5f);
  b[26] = ratio_byte(((con.sl_P_pas - 101325.0f) / 3000.0f + 1.0f) * 0.5f);
  b[27] = ratio_byte(atm.wave_height / 20.0f);
  b[28] = ratio_byte(atm.wave_dir / 360.0f);
  b[29] = ratio_byte((flt[0].cgz_ref_to_default / veh[0].average_MAC_acf + 1.0f) * 0.5f);
  for (int i = 0; i < 170; ++i)
    if (flt[0].fail_stat[i] == FLT_FAIL_FAILED) s.fail_chr_dat[i / 8] |= static_cast<unsigned char>(1 << (i % 8));
  for (int l = 0; l < 2; ++l) {
    s.tops_h_MSL[l] = atm.tops_h_MSL[l];
    s.base_h_MSL[l] = atm.base_h_MSL[l];
  }
  for (int l = 0; l < 3; ++l) s.wind_h_MSL[l] = atm.set_wind_alt_mtrs[l];
  for (int t = 0; t < 3; ++t) s.m_payloads[t] = flt[0].m_fuel[t];
  s.m_payloads[3] = flt[0].m_fixed;
  s.m_payloads[4] = flt[0].m_jettison;
  s.cld_buc00_origin_x = ren.cld_buc00_origin_x;
  s.cld_buc00_origin_z = ren.cld_buc00_origin_z;
}

int fill_net_vehN()
{
  const std::string path = veh[0].path;
  // The path goes out relative to the program folder, and whole or not at all:
  // a cut path would name another file on the peer.
  if (path.compare(0, app_path.size(), app_path) != 0) return 0;
  const std::string rel = path.substr(app_path.size());
  if (rel.size() >= sizeof net_vehN.path) return 0;
  std::memset(&net_vehN, 0, sizeof net_vehN);
  net_vehN.p = 0;
  std::memcpy(net_vehN.path, rel.c_str(), rel.size() + 1);
  return 1;
}

void send_net_pulse()
{
  const bool stat_vehn = stat_wanted();
  const bool scan = net.auto_set_mp != 0;
  if (!mnw.puff20) return;
  frame_TYPE = intwrap(frame_TYPE + 1, 0, 10);
  switch (frame_TYPE) {
    case 0:
    case 5:
      if (!stat_vehn) return;
      fill_net_stat();
      next_used(&ip_index_for_stat);
      NET_send("STAT", reinterpret_cast<char*>(&net_stat), sizeof net_stat, ip_index_for_stat);
      return;
    case 1:
      p_index_for_tst = intwrap(p_index_for_tst + 1, 0, TEST_LAST_SLOT);
      NET_send("TEST", nullptr, 0, p_index_for_tst);
      return;
    case 3:
    case 7:
    case 9:
      if (scan) scan_step();
      return;
    default:
      if (!stat_vehn) return;
      if (++p_index_for_vehn >= net_planes_to_handle(stg.numacf, 0)) {
        p_index_for_vehn = 0;
        next_used(&ip_index_for_vehn);
      }
      if (p_index_for_vehn == 0 && fill_net_vehN())
        NET_send("VEHN", reinterpret_cast<char*>(&net_vehN), sizeof net_vehN, ip_index_for_vehn);
      return;
  }
}
