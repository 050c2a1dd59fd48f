// Every message a peer may send, one row each: from a peer slot in use (with
// the permissions it needs) it does what it is for; the same datagram from a
// machine in no peer slot changes nothing at all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "EVENT.h"
#include "HL_DATAOUT.h"
#include "HL_NET_listen.h"
#include "HL_NET_records.h"
#include "HL_NET_send.h"
#include "HL_NET_set.h"
#include "HL_SOUND.h"
#include "HL_TYPES.h"
#include "INITPLN.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "MENUS.h"
#include "link_fixture.h"
#include "plat_socket.h"
#include "plat_sound.h"

namespace {

constexpr double DEG = 3.14159265358979 / 180.0;

std::string ints(std::initializer_list<int> v)
{
  std::string s;
  for (int i : v) s.append(reinterpret_cast<const char*>(&i), 4);
  return s;
}

template <class T>
std::string rec_of(const T& r)
{
  return std::string(reinterpret_cast<const char*>(&r), sizeof r);
}

// A short WAV file of a tone, 22,050 samples a second, mono, 16 bits.
std::string tone_wav()
{
  std::string data;
  for (int i = 0; i < 2205; ++i) {
    const int16_t v = static_cast<int16_t>(8000.0 * std::sin(2.0 * 3.14159265 * 440.0 * i / 22050.0));
    data.append(reinterpret_cast<const char*>(&v), 2);
  }
  auto le32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto le16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  const std::string fmt = le16(1) + le16(1) + le32(22050) + le32(44100) + le16(2) + le16(16);
  const std::string body =
      "WAVE" + std::string("fmt ") + le32(16) + fmt + "data" + le32(static_cast<uint32_t>(data.size())) + data;
  return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

// Everything a message could change, byte for byte.
std::vector<char> world_bytes()
{
  std::vector<char> b;
  auto add = [&b](const void* p, size_t n) {
    const char* c = static_cast<const char*>(p);
    b.insert(b.end(), c, c + n);
  };
  add(flt, sizeof flt);
  add(&atm, sizeof atm);
  add(&con, sizeof con);
  add(&stg, sizeof stg);
  add(&msc.loc_apt_wrl, sizeof msc.loc_apt_wrl);
  add(mnw.Binet, sizeof mnw.Binet);
  add(mnw.Breal, sizeof mnw.Breal);
  add(&mnw.paused, sizeof mnw.paused);
  add(&mnw.menu_up, sizeof mnw.menu_up);
  add(&mnw.mx, sizeof mnw.mx);
  add(&mnw.zulu_time, sizeof mnw.zulu_time);
  add(net.their_ip_str, sizeof net.their_ip_str);
  add(net.their_port_str, sizeof net.their_port_str);
  add(net.use_ip, sizeof net.use_ip);
  add(net.con_ip_int, sizeof net.con_ip_int);
  add(net.con_time, sizeof net.con_time);
  add(&net.getting_camera, sizeof net.getting_camera);
  add(ren.view_xyz, sizeof ren.view_xyz);
  add(&ren.FOV, sizeof ren.FOV);
  add(&ren.view_menu_TYPE, sizeof ren.view_menu_TYPE);
  add(&ren.cld_buc00_origin_x, sizeof ren.cld_buc00_origin_x);
  for (const veh_struct& v : veh) {
    add(v.name, sizeof v.name);
    add(v.path, sizeof v.path);
  }
  add(arr_obj7, sizeof arr_obj7);
  add(&g_done, sizeof g_done);
  const int sound = SOUND_slot_loaded(121) * 2 + SOUND_slot_playing(121);
  add(&sound, sizeof sound);
  add(stl.verbal_string.data(), stl.verbal_string.size());
  add(sound_string[0].data(), sound_string[0].size());
  return b;
}

int g_menu_start = 0;  // the start the menu handler was asked for

class Messages;

struct Row {
  const char* label;
  int index;  // the index byte: the role the sender has this machine in
  std::string (*rec)(const Messages&);
  void (*before)(Messages&);  // what the row needs in place, from either sender
  void (*check)(Messages&);   // what the message from the peer must have done
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.label; }

class Messages : public LinkWorldTest, public ::testing::WithParamInterface<Row> {
protected:
  void SetUp() override
  {
    LinkWorldTest::SetUp();
    use_slot(9, peer.port());  // the loopback address: an external monitor, typed by the user
    std::snprintf(net.their_port_str[22], PORT_STR_DIM, "%d", peer.port());
    ASSERT_TRUE(PLAT_sound_open_loopback(44100));
    mnw.sound_avail = SOUND_init();
    mnw.sound_on = 1;
    mnw.vol_rat = 1.0f;
    mnw.real_time = 50.0f;
    g_menu_start = 0;
    saved_menus = menu_svc;
    menu_svc.init_flt_0 = [](int item, int) { g_menu_start = item; };
  }
  void TearDown() override
  {
    menu_svc = saved_menus;
    for (std::string& s : sound_string) s.clear();
    g_done = 0;
    SOUND_close();
    PLAT_sound_close();
    LinkWorldTest::TearDown();
  }

public:
  using LinkTest::dir;
  using LinkWorldTest::latlon_at;
  using LinkWorldTest::xyz_at;
  // Where aircraft, objects and sounds are placed in the tests (local metres).
  // (The packed records' doubles are not 8-byte aligned: each is stored whole.)
  static void lle_at(double x, double z, double ele, double* out)
  {
    double lat, lon;
    latlon_at(x, z, &lat, &lon);
    const double v[3] = {lat, lon, ele};
    std::memcpy(out, v, sizeof v);
  }
  Capture peer;
  menus_services saved_menus;
};

const Row kRows[] = {
    {"PING", 22, [](const Messages&) { return std::string(); }, [](Messages&) { net.auto_set_mp = 1; },
     [](Messages& t) {
       EXPECT_EQ(net.use_ip[22], 1);
       EXPECT_STREQ(net.their_ip_str[22], "127.0.0.1");
       EXPECT_EQ(PRF_peer_is_found(22), 1) << "kept for the run, not saved";
       const auto got = t.peer.drain();
       ASSERT_EQ(got.size(), 1u);
       EXPECT_EQ(got[0].label, "ECHO");
     }},
    {"ECHO", 22, [](const Messages&) { return std::string(); }, [](Messages&) { net.auto_set_mp = 1; },
     [](Messages&) {
       EXPECT_EQ(net.use_ip[0], 1);
       EXPECT_STREQ(net.their_ip_str[0], "127.0.0.1");
       EXPECT_EQ(PRF_peer_is_found(0), 1);
     }},
    {"DATA", 0,
     [](const Messages&) {
       data_struct d{};
       d.index = 23;  // throttle per engine
       for (float& v : d.data) v = -999.0f;
       d.data[0] = 0.625f;
       return rec_of(d);
     },
     [](Messages&) {
       prf_net_data_input = 1;
       flt[0].CONT_thro_ref[0] = 0.1f;
     },
     [](Messages&) { EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.625f); }},
    {"DSEL", 9, [](const Messages&) { return ints({3, 17}); }, [](Messages&) { mnw.Binet[3] = mnw.Binet[17] = 0; },
     [](Messages&) {
       EXPECT_EQ(mnw.Binet[3], 1);
       EXPECT_EQ(mnw.Binet[17], 1);
     }},
    {"USEL", 9, [](const Messages&) { return ints({3}); }, [](Messages&) { mnw.Binet[3] = 1; },
     [](Messages&) { EXPECT_EQ(mnw.Binet[3], 0); }},
    {"DCOC", 9, [](const Messages&) { return ints({5}); }, [](Messages&) { mnw.Breal[5] = 0; },
     [](Messages&) { EXPECT_EQ(mnw.Breal[5], 1); }},
    {"UCOC", 9, [](const Messages&) { return ints({5}); }, [](Messages&) { mnw.Breal[5] = 1; },
     [](Messages&) { EXPECT_EQ(mnw.Breal[5], 0); }},
    {"FAIL", 9, [](const Messages&) { return ints({33}); }, [](Messages&) { flt[0].fail_stat[33] = 0; },
     [](Messages&) { EXPECT_EQ(flt[0].fail_stat[33], FLT_FAIL_FAILED); }},
    {"RECO", 9, [](const Messages&) { return ints({33}); }, [](Messages&) { flt[0].fail_stat[33] = FLT_FAIL_FAILED; },
     [](Messages&) { EXPECT_EQ(flt[0].fail_stat[33], 0); }},
    {"GSET", 9, [](const Messages&) { return rec_of(gset_struct{21, 30.5f}); }, [](Messages&) { ren.FOV = 45.0f; },
     [](Messages&) { EXPECT_EQ(ren.FOV, 30.5f); }},
    {"ISET", 9,
     [](const Messages&) {
       iset_struct i{};
       i.index = 30;
       std::strcpy(i.their_ip_str, "127.0.0.5");
       std::strcpy(i.their_port_str, "4321");
       i.use_ip = 1;
       return rec_of(i);
     },
     [](Messages&) {},
     [](Messages&) {
       EXPECT_STREQ(net.their_ip_str[30], "127.0.0.5");
       EXPECT_STREQ(net.their_port_str[30], "4321");
       EXPECT_EQ(net.use_ip[30], 1);
     }},
    {"PAPT", 9,
     [](const Messages&) {
       papt_struct a{};
       std::strcpy(a.apt_ID, "KTST");
       a.type_start = 600;  // the ramp
       return rec_of(a);
     },
     [](Messages&) {
       flt[0].dob_x = 20000.0;
       flt[0].dob_z = 20000.0;
       msc.lcl_rwy_ram = 1;
     },
     [](Messages&) {
       double x, y, z;
       const vec_sta_struct& s = vec_apt[0].sta[0];
       Messages::xyz_at(s.lat, s.lon, 0.0, &x, &y, &z);
       EXPECT_NEAR(flt[0].dob_x, x, 2.0);
       EXPECT_NEAR(flt[0].dob_z, z, 2.0);
       EXPECT_EQ(msc.lcl_rwy_ram, 0);
       EXPECT_EQ(flt[0].V_msc, 0.0f);
     }},
    {"SOUN", 9,
     [](const Messages&) {
       soun_struct s{};
       std::strcpy(s.path, "Resources:sounds:peer tone.wav");
       return rec_of(s);
     },
     [](Messages& t) { t.dir.write("Resources/sounds/peer tone.wav", tone_wav()); },
     [](Messages&) {
       EXPECT_EQ(sound_string[0], "Resources:sounds:peer tone.wav");
       EXPECT_EQ(SOUND_slot_loaded(121), 1);
       EXPECT_EQ(SOUND_slot_playing(121), 1);
       std::vector<float> out(4410);
       PLAT_sound_render(out.data(), 4410);
       float peak = 0.0f;
       for (float v : out) peak = std::max(peak, std::fabs(v));
       EXPECT_GT(peak, 0.01f) << "the sound is heard";
     }},
    {"VEHN", 9,
     [](const Messages&) {
       vehN_struct v{};
       v.p = 2;
       std::strcpy(v.path, "Aircraft:Peers:Visitor.acf");
       return rec_of(v);
     },
     [](Messages&) { put_aircraft("Aircraft:Peers:Visitor.acf"); },
     [](Messages&) {
       EXPECT_STREQ(veh[2].name, "Visitor.acf");
       EXPECT_EQ(plane_is_loaded(2), 1);
       EXPECT_EQ(flt[2].update_type, 2);
       EXPECT_EQ(stg.numacf, 3);
     }},
    {"VEH1", 9,
     [](const Messages&) {
       veh1_struct v{};
       v.p = 0;
       Messages::lle_at(2000.0, 3000.0, 800.0, v.lat_lon_ele);
       v.psi_the_phi[0] = 123.0f;
       v.psi_the_phi[1] = 4.0f;
       v.psi_the_phi[2] = -5.0f;
       return rec_of(v);
     },
     [](Messages&) {},
     [](Messages&) {
       EXPECT_NEAR(flt[0].dob_x, 2000.0, 0.5);
       EXPECT_NEAR(flt[0].dob_z, 3000.0, 0.5);
       EXPECT_EQ(flt[0].psi, 123.0f);
       EXPECT_EQ(flt[0].the, 4.0f);
       EXPECT_EQ(flt[0].phi, -5.0f);
       EXPECT_EQ(flt[0].vx, 0.0f);
       EXPECT_EQ(flt[0].update_type, 2);
     }},
    {"VEHA", 9,
     [](const Messages&) {
       vehA_struct v{};
       v.num_p = 1;
       Messages::lle_at(-1000.0, 500.0, 600.0, v.lat_lon_ele[0]);
       v.psi_the_phi[0][0] = 200.0f;
       double cam[3];
       Messages::lle_at(-1100.0, 700.0, 650.0, cam);
       v.lat_view = cam[0], v.lon_view = cam[1], v.ele_view = cam[2];
       v.psi_view = 15.0f;
       v.the_view = -3.0f;
       return rec_of(v);
     },
     [](Messages&) { net.getting_camera = 0; },
     [](Messages&) {
       EXPECT_NEAR(flt[0].dob_x, -1000.0, 0.5);
       EXPECT_EQ(flt[0].psi, 200.0f);
       EXPECT_EQ(net.getting_camera, 1);
       EXPECT_NEAR(ren.view_xyz[0], -1100.0f, 0.5f);
       EXPECT_NEAR(ren.view_xyz[2], 700.0f, 0.5f);
       EXPECT_EQ(ren.basic_psi, 15.0f);
       EXPECT_EQ(ren.basic_the, -3.0f);
     }},
    {"OBJN", 9,
     [](const Messages&) {
       objN_struct o{};
       o.index = 7;
       std::strcpy(o.path, "Objects:beacon.obj");
       return rec_of(o);
     },
     [](Messages& t) {
       t.dir.write("Objects/beacon.obj", "A\r\n700\r\n\r\nnone\r\nlight\r\n0 0 0 10 10 10\r\nend\r\n");
     },
     [](Messages&) {
       const int M = arr_obj7[7].model_index;
       ASSERT_GE(M, 0);
       ASSERT_LT(M, static_cast<int>(vec_mod.size()));
       EXPECT_NE(vec_mod[static_cast<size_t>(M)].path.find("beacon.obj"), std::string::npos);
     }},
    {"OBJL", 9,
     [](const Messages&) {
       objL_struct o{};
       o.index = 7;
       Messages::lle_at(400.0, -600.0, 350.0, o.lat_lon_ele);
       o.psi_the_phi[0] = 30.0f;
       o.smoke_size = 2.0f;
       return rec_of(o);
     },
     [](Messages&) {},
     [](Messages&) {
       const obj7_struct& o = arr_obj7[7];
       EXPECT_EQ(o.inited, 1);
       EXPECT_NEAR(o.x, 400.0f, 0.5f);
       EXPECT_NEAR(o.z, -600.0f, 0.5f);
       EXPECT_EQ(o.psi, 30.0f);
       EXPECT_EQ(o.smoke_size, 2.0f);
     }},
    {"STAT", 9,
     [](const Messages&) {
       stat_struct s{};
       s.stat_chr_dat[0] = 1;    // paused
       s.stat_chr_dat[1] = 1;    // aircraft
       s.stat_chr_dat[2] = 77;   // weather seed
       s.stat_chr_dat[20] = 102; // time of day
       s.fail_chr_dat[1] = 0x02; // failure 9
       s.tops_h_MSL[0] = s.tops_h_MSL[1] = 3000.0f;
       s.base_h_MSL[0] = s.base_h_MSL[1] = 2000.0f;
       s.cld_buc00_origin_x = 12.5f;
       return rec_of(s);
     },
     [](Messages&) {
       atm.weather_seed = 3;
       mnw.paused = 0;
     },
     [](Messages&) {
       EXPECT_EQ(atm.weather_seed, 77);
       EXPECT_EQ(mnw.paused, 1);
       EXPECT_NEAR(mnw.zulu_time, 86400.0f * 102 / 255, 0.5f);
       EXPECT_EQ(flt[0].fail_stat[9], FLT_FAIL_FAILED);
       EXPECT_EQ(ren.cld_buc00_origin_x, 12.5f);
     }},
    {"SNAP", 9,
     [](const Messages& t) {
       snap_struct s{};
       s.chr_dat[0] = 1;
       s.chr_dat[1] = 3;
       s.lcl_tot_time[0] = 43200.0f;
       double lle[3];
       t.lle_at(-2500.0, 1500.0, 900.0, lle);
       s.lat_lon_ele[0] = lle[0], s.lat_lon_ele[1] = lle[1], s.lat_lon_ele[2] = lle[2];
       s.pln_vel_angs[7] = 250.0f;
       s.radio_frqs[0] = 11030350;
       return rec_of(s);
     },
     [](Messages&) {},
     [](Messages&) {
       EXPECT_EQ(stg.numacf, 4);
       EXPECT_NEAR(flt[3].dob_x, -2500.0, 1.0);
       EXPECT_NEAR(flt[3].dob_z, 1500.0, 1.0);
       EXPECT_EQ(flt[3].psi, 250.0f);
       EXPECT_EQ(flt[3].update_type, 2);
     }},
    {"LSIT", 9, [](const Messages&) { return std::string("peer flight.sit"); },
     [](Messages&) {
       // A situation saved with another aircraft, named relative to the program folder.
       put_aircraft("Aircraft:Peers:Situation.acf");
       const std::string was = veh[0].path;
       std::memset(veh[0].path, 0, sizeof veh[0].path);
       std::strcpy(veh[0].path, "Aircraft:Peers:Situation.acf");
       pat.cntr_record = 0;
       std::filesystem::create_directories(native_path(sit_path));
       ASSERT_EQ(handle_prefs(PRF_SIT, IO_WRITE, sit_path + "peer flight.sit"), 1);
       std::strcpy(veh[0].path, was.c_str());
       stg.cus_lat = static_cast<float>(flt[0].dob_lat);
       stg.cus_lon = static_cast<float>(flt[0].dob_lon);
       ren.view_menu_TYPE = 0;
     },
     [](Messages&) {
       EXPECT_EQ(std::string(veh[0].path), app_path + "Aircraft:Peers:Situation.acf");
       EXPECT_STREQ(veh[0].name, "Situation.acf");
       EXPECT_EQ(plane_is_loaded(0), 1);
       EXPECT_EQ(ren.view_menu_TYPE, 1500);
     }},
    {"PMAP", 9,
     [](const Messages&) {
       // Longitude, latitude (degrees + 500, times 10000), heading, elevation,
       // speed, slot: every digit of the elevation distinct from its neighbours'.
       double lat, lon;
       Messages::latlon_at(3000.0, -4000.0, &lat, &lon);
       char text[40];
       std::snprintf(text, sizeof text, "%07ld%07ld%03d%06d%05d%02d", std::lround((lon + 500.0) * 10000.0),
                     std::lround((lat + 500.0) * 10000.0), 95, 1234, 67, 0);
       return std::string(text, 30);
     },
     [](Messages&) {},
     [](Messages&) {
       EXPECT_EQ(stg.cus_alt, 1234.0f);
       EXPECT_EQ(stg.cus_psi, 95.0f);
       EXPECT_EQ(stg.cus_v, 67.0f);
       EXPECT_NEAR(flt[0].dob_x, 3000.0, 5.0);
       EXPECT_NEAR(flt[0].dob_z, -4000.0, 5.0);
       EXPECT_NEAR(flt[0].dob_ele, 1234.0, 1.0);
     }},
    {"MENU", 9, [](const Messages&) { return std::string("4204"); }, [](Messages&) {},
     [](Messages&) { EXPECT_EQ(g_menu_start, 4204); }},
    {"CHAR", 9, [](const Messages&) { return ints({'p'}); },
     [](Messages&) {
       mnw.key[KEY_PAUSE] = 'p';
       mnw.paused = 0;
     },
     [](Messages&) { EXPECT_EQ(mnw.paused, 1); }},
    {"MOUS", 9, [](const Messages&) { return std::string("01000200"); },
     [](Messages&) {
       mnw.menu_up = -1;
       mnw.menu_prnt[0] = -1;
       mnw.menux1[0] = 80.0f, mnw.menuy1[0] = 190.0f, mnw.menux2[0] = 120.0f, mnw.menuy2[0] = 210.0f;
     },
     [](Messages&) {
       EXPECT_EQ(mnw.mx, 100.0f);
       EXPECT_EQ(mnw.my, 200.0f);
       EXPECT_EQ(mnw.menu_up, 0) << "the click opened the menu under it";
     }},
    {"MESS", 9, [](const Messages&) { return std::string("Tower, ready for departure"); },
     [](Messages&) { stl.verbal_string.clear(); },
     [](Messages&) { EXPECT_EQ(stl.verbal_string, "Tower, ready for departure"); }},
    {"QUIT", 9, [](const Messages&) { return std::string(); }, [](Messages&) {},
     [](Messages&) { EXPECT_EQ(g_done, 1); }},
    {"TEST", 9, [](const Messages&) { return std::string(); }, [](Messages&) { net.con_time[9] = 0.0f; },
     [](Messages&) {
       EXPECT_EQ(net.con_time[9], 50.0f);
       EXPECT_EQ(net.con_ip_int[9], static_cast<int>(LOOPBACK));
     }},
};

TEST_P(Messages, DoesItsWorkFromAPeerAndNothingFromAStranger)
{
  const Row& row = GetParam();
  AlertCapture alerts;
  const std::string rec = row.rec(*this);
  const std::string datagram = wire(row.label, row.index, rec.data(), static_cast<int>(rec.size()));

  // From a machine in no peer slot, with every permission a peer would need
  // but data input and the peer search (which take anyone by design).
  row.before(*this);
  prf_net_remote_control = 1;
  prf_net_data_input = 0;
  net.auto_set_mp = 0;
  const std::vector<char> before = world_bytes();
  receive(datagram, PLAT_inet_addr("127.0.0.77"));
  EXPECT_TRUE(world_bytes() == before) << "a stranger's " << row.label << " changed something";
  EXPECT_TRUE(peer.drain(20).empty()) << "nothing is sent back to a stranger";

  // From the peer in use.
  row.before(*this);
  receive(datagram);
  row.check(*this);
  EXPECT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
}

INSTANTIATE_TEST_SUITE_P(EveryMessage, Messages, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.label); });

}  // namespace
