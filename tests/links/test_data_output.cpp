// Data output to "Data.out" and to the data-output peer, and data input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "HL_DATAOUT.h"
#include "HL_NET_listen.h"
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "link_fixture.h"

namespace {

// A set text: its name, '|', then eight 12-character columns of a top and a
// bottom label of five characters each.
std::string set_text(const std::string& name, const std::vector<std::string>& top,
                     const std::vector<std::string>& bottom)
{
  // Five characters, a space, five more and a space make 12; the last column goes without its
  // closing space, so 95 characters follow the '|'. Both lists need at least eight entries, as the
  // indexing is unchecked.
  std::string t = name + "|";
  for (int k = 0; k < 8; ++k) {
    t += top[static_cast<size_t>(k)] + " " + bottom[static_cast<size_t>(k)];
    if (k < 7) t += " ";
  }
  return t;
}

std::string cell(float v)
{
  char c[64];
  // Thirteen characters and the three of the separator make 16. Five significant digits are kept,
  // so 12345.678 shows as 12346.
  std::snprintf(c, sizeof c, "%13.5g | ", static_cast<double>(v));
  return c;
}

std::vector<std::string> lines_of(const std::string& s)
{
  std::vector<std::string> out;
  std::istringstream in(s);
  // A line end at the very end of the text adds no empty last line, so the number of entries is
  // the number of lines written.
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();  // text files end their lines with CR LF
    out.push_back(l);
  }
  return out;
}

float be_float(const std::string& s, size_t at)
{
  // Picks the bytes last to first, turning wire order into that of a little-endian host; memcpy
  // then reads them as a float without an alignment or aliasing problem.
  char b[4] = {s[at + 3], s[at + 2], s[at + 1], s[at]};
  float f;
  std::memcpy(&f, b, 4);
  return f;
}

int be_int(const std::string& s, size_t at)
{
  char b[4] = {s[at + 3], s[at + 2], s[at + 1], s[at]};
  int i;
  std::memcpy(&i, b, 4);
  return i;
}

// The link fixture with label texts for sets 2 and 18 and both chosen for the disk file. fly()
// loads the sources and row_of() gives the text those sources should produce, so a test can write
// rows first and work out the expected ones afterwards.
class DataOutput : public LinkTest {
protected:
  void SetUp() override
  {
    LinkTest::SetUp();
    // The text for a set sits at 409 plus its number: 411 for set 2, 427 for set 18. A blank label
    // pair marks a position without a value, which gets no cell in the file.
    stl.text[411] = set_text("Speeds", {"V ind", "V ind", "V ind", "V ind", "Vvert", "     ", "Vtrue", "Vtrue"},
                             {"_kias", "_keas", "_mph ", "_mphs", "_fpm ", "     ", "_ktgs", "mphgs"});
    stl.text[427] = set_text("Position", {"  lat", "  lon", "  alt", "  alt", "     ", "  alt", "  lat", "  lon"},
                             {"_deg ", "_deg ", "ftmsl", "ftagl", "     ", "_ind ", "south", "west "});
    mnw.Bdisk[2] = 1;
    mnw.Bdisk[18] = 1;
  }

  // The flight's values for row r.
  void fly(int r)
  {
    flt_struct& f = flt[0];
    // Several values move with the row, so a row written twice or out of turn does not match: row
    // 3 has AV_msc 53 and a vvi_ind_fpm of 670.
    f.AV_msc = 50.0f + static_cast<float>(r);
    f.v_ind_kts = 95.5f + static_cast<float>(r);
    f.vvi_ind_fpm = 700.0f - 10.0f * static_cast<float>(r);
    f.V_msc = 52.25f;
    f.dat_lat = 34.0956f;
    f.dat_lon = -117.2350f + 0.001f * static_cast<float>(r);
    f.dat_ele = 350.0f + static_cast<float>(r);
    f.y_agl_mtr = 12.5f;
    f.h_ind_ft = 1160.0f;
    env.lat_sou = 34.0f;
    env.lon_wes = -118.0f;
  }

  std::string row_of(int r)
  {
    // Changes flt[0] as a side effect, so call it only once the rows under test have been written.
    fly(r);
    const con_struct& c = con;
    const flt_struct& f = flt[0];
    // Seven values, as set 2 has one blank position; set 18 below has seven for the same reason,
    // which gives 14 cells a row. The unit factors are multiplied together first because float
    // rounding depends on the grouping.
    const float sets2[] = {f.AV_msc * c.msctokts,  f.v_ind_kts,
                           f.AV_msc * (c.msctokts * c.nm_to_sm), f.v_ind_kts * c.nm_to_sm,
                           f.vvi_ind_fpm,          f.V_msc * c.msctokts,
                           f.V_msc * (c.msctokts * c.nm_to_sm)};
    const float sets18[] = {f.dat_lat, f.dat_lon, f.dat_ele * c.mtrstoft, f.y_agl_mtr * c.mtrstoft,
                            f.h_ind_ft, env.lat_sou, env.lon_wes};
    std::string row;
    for (float v : sets2) row += cell(v);
    for (float v : sets18) row += cell(v);
    return row;
  }
};

TEST_F(DataOutput, DataFileHeadRowAndARowEveryTenthOfASecond)
{
  fly(0);
  // Writes the head row, so it has to come before the first frame.
  set_dataoutput_params();
  EXPECT_EQ(mnw.disk_out, 1);
  // Two seconds of 20 Hz frames: the frame flags puff10 on every other one.
  int rows = 0;
  // 40 frames of 0.05 s are two seconds. puff10 is set on frames 1, 3, up to 39, which gives 20
  // rows.
  for (int frame = 0; frame < 40; ++frame) {
    mnw.real_time = 0.05f * static_cast<float>(frame + 1);
    mnw.puff20 = 1;
    mnw.puff10 = frame % 2 == 1;
    // The sources change before the frame that records them, so file row r holds the values of
    // fly(r).
    if (mnw.puff10) fly(rows++);
    DATAOUT_frame();
  }
  const std::vector<std::string> l = lines_of(data_out());
  // An empty line and the head row come before the 20 data rows, which is why row r is found at 2
  // + r below.
  ASSERT_EQ(l.size(), 2u + 20u);
  EXPECT_EQ(l[0], "");
  EXPECT_EQ(l[1],
            "  V_ind,_kias |   V_ind,_keas |   V_ind,_mph_ |   V_ind,_mphs |   Vvert,_fpm_ |   Vtrue,_ktgs |   "
            "Vtrue,mphgs |   __lat,_deg_ |   __lon,_deg_ |   __alt,ftmsl |   __alt,ftagl |   __alt,_ind_ |   "
            "__lat,south |   __lon,west_ | ");
  for (int r : {0, 7, 19}) EXPECT_EQ(l[static_cast<size_t>(2 + r)], row_of(r)) << "row " << r;
  // Every cell, head or value, is 16 characters wide: the columns line up.
  EXPECT_EQ(l[1].size(), l[2].size());
}

TEST_F(DataOutput, PausedOrWindowOpenRecordsNothingAndNoSetsMeansNoHeadRow)
{
  struct Case {
    int paused, top_win, master_slot;
    // An open window stops the recording, except in the last case, where slot 15 is in use.
    bool rows;
  } cases[] = {{0, 0, -1, true}, {1, 0, -1, false}, {0, 3, -1, false}, {0, 3, 15, true}};
  for (const Case& c : cases) {
    // Starts the file afresh for each case; otherwise rows from the first would still be there
    // when a later one expects none.
    dat.close();
    dat.open((dir.path() / "Data.out").string(), false);
    dat.clear();
    mnw.paused = c.paused;
    mnw.top_win = c.top_win;
    net.use_ip[15] = c.master_slot == 15;
    mnw.puff10 = 1;
    DATAOUT_frame();
    EXPECT_EQ(!data_out().empty(), c.rows) << c.paused << " " << c.top_win;
  }
  mnw.paused = 0;
  mnw.top_win = 0;
  for (int& b : mnw.Bdisk) b = 0;
  dat.close();
  dat.open((dir.path() / "Data.out").string(), false);
  dat.clear();
  set_dataoutput_params();
  // With no set chosen the disk output switches itself off and even the head row is left out.
  EXPECT_EQ(mnw.disk_out, 0);
  EXPECT_EQ(data_out(), "");
}

TEST_F(DataOutput, CellFormatAndAbsentEnginesLeftOut)
{
  EXPECT_EQ(cell(12345.678f), "        12346 | ");
  EXPECT_EQ(cell(1234567.0f), "   1.2346e+06 | ");
  EXPECT_EQ(cell(0.5f), "          0.5 | ");
  // Set 37 (N1) of a two-engine aircraft: two value cells, the rest absent.
  for (int& b : mnw.Bdisk) b = 0;
  mnw.Bdisk[37] = 1;
  veh[0].num_engines = 2;
  // All eight sources get their own value, 80 to 87, so a cell that should be absent would show
  // which engine it came from.
  for (int e = 0; e < 8; ++e) flt[0].ENGN_N1_[e] = 80.0f + static_cast<float>(e);
  flt[0].fail_stat[62 + 1] = FLT_FAIL_FAILED;  // engine 1 separated: its value is absent too
  mnw.puff10 = 1;
  DATAOUT_frame();
  // Engines 2 to 7 do not exist and engine 1 is failed, so only engine 0's cell is left.
  // set_dataoutput_params() was not called, so no head row comes before it.
  EXPECT_EQ(data_out(), cell(80.0f) + "\r\n");
}

TEST_F(DataOutput, DataDatagramToTheOutputPeerInWireOrder)
{
  Capture peer;
  use_slot(20, peer.port());
  net.data_rate = 20.0f;
  mnw.prd_FM = 0.01f;
  mnw.Binet[2] = 1;
  mnw.Binet[18] = 1;
  fly(3);
  // The send timer starts at 0, so this first frame sends at once.
  mnw.real_time = 1.0f;
  DATAOUT_frame();
  const std::vector<Datagram> got = peer.drain();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].label, "DATA");
  EXPECT_EQ(got[0].index, 20);
  // Two sets of 36 bytes: a 4-byte set number and eight floats each. Set 2 starts at 0 and set 18
  // at 36, with its first value at 40.
  ASSERT_EQ(got[0].rec.size(), 72u);
  EXPECT_EQ(be_int(got[0].rec, 0), 2);
  EXPECT_FLOAT_EQ(be_float(got[0].rec, 4), flt[0].AV_msc * con.msctokts);
  // Position 4 of the first set: 4 bytes of set number and four floats put it at byte 20.
  EXPECT_FLOAT_EQ(be_float(got[0].rec, 4 + 4 * 4), flt[0].vvi_ind_fpm);
  EXPECT_EQ(be_float(got[0].rec, 4 + 5 * 4), 0.0f) << "an empty position is sent as 0.0";
  EXPECT_EQ(be_int(got[0].rec, 36), 18);
  EXPECT_FLOAT_EQ(be_float(got[0].rec, 40), flt[0].dat_lat);
  EXPECT_FLOAT_EQ(be_float(got[0].rec, 40 + 4), flt[0].dat_lon);
  EXPECT_EQ(be_float(got[0].rec, 40 + 4 * 4), 0.0f);
  // The next send waits 1/20 s less half a frame: every fifth 0.01-s frame.
  int sent = 0;
  for (int frame = 1; frame <= 50; ++frame) {
    mnw.real_time = 1.0f + 0.01f * static_cast<float>(frame);
    DATAOUT_frame();
  }
  sent = static_cast<int>(peer.drain().size());
  // The wait is 0.05 - 0.005 = 0.045 s, first exceeded after five frames of 0.01 s, so 50 frames
  // give 10 sends.
  EXPECT_EQ(sent, 10);
}

TEST_F(DataOutput, TooManySetsForOneDatagramAreCappedNotFatal)
{
  AlertCapture alerts;
  Capture peer;
  use_slot(20, peer.port());
  net.data_rate = 20.0f;
  for (int i = 0; i < DATA_SETS; ++i) mnw.Binet[i] = 1;
  mnw.real_time = 1.0f;
  DATAOUT_frame();
  const std::vector<Datagram> got = peer.drain();
  ASSERT_EQ(got.size(), 1u);
  // The datagram is cut at 77 whole sets, 2772 bytes of record data; the sets beyond that are left
  // out without an alert.
  EXPECT_EQ(got[0].rec.size(), 77u * 36u);
  EXPECT_TRUE(alerts.alerts().empty());
}

TEST_F(DataOutput, DataInputOnlyWhenAllowed)
{
  Capture outside;  // an outside program, not a peer slot: data input needs none
  data_struct d{};
  d.index = 23;  // throttle per engine
  // -999 means "leave this value alone", so only the two throttles set next are meant to change.
  for (float& v : d.data) v = -999.0f;
  d.data[0] = 0.75f;
  d.data[1] = 0.5f;
  flt[0].CONT_thro_ref[0] = 0.1f;
  flt[0].CONT_thro_ref[1] = 0.2f;
  flt[0].CONT_thro_ref[2] = 0.3f;

  prf_net_data_input = 0;
  // Counted before sending: the rise in net_dropped shows that the datagram arrived and was
  // refused. An unchanged throttle alone could also mean that it had not come in yet.
  const int dropped = net_dropped;
  outside.send(wire("DATA", 0, &d, sizeof d), port);
  EXPECT_TRUE(listen_until([&] { return net_dropped > dropped; }));
  EXPECT_EQ(flt[0].CONT_thro_ref[0], 0.1f);
  EXPECT_NE(error_out().find("data input is not allowed"), std::string::npos);

  prf_net_data_input = 1;
  outside.send(wire("DATA", 0, &d, sizeof d), port);
  // The datagram goes through a real socket, so its effect is waited for and not expected on the
  // first listen.
  EXPECT_TRUE(listen_until([] { return flt[0].CONT_thro_ref[0] == 0.75f; }));
  EXPECT_EQ(flt[0].CONT_thro_ref[1], 0.5f);
  EXPECT_EQ(flt[0].CONT_thro_ref[2], 0.3f) << "-999 leaves the value alone";
  prf_net_data_input = 0;
}

TEST_F(DataOutput, ApplyingReceivedSets)
{
  prf_net_data_input = 1;
  struct Case {
    const char* what;
    int index;
    float v[8];
    void (*check)();
  } cases[] = {
      {"gear handle is an integer and raises its flag", 12, {1.0f, -999, -999, -999, -999, -999, -999, -999},
       [] {
         EXPECT_EQ(flt[0].gear_handle, 1);
         EXPECT_EQ(net.getting_gearbrake, 1);
       }},
      {"-999 in every x position hands control back", 7, {-999, -999, -999, -999, -999, 3, 3, 3},
       [] { EXPECT_EQ(net.getting_rawjoy, 0); }},
      {"a received 0.0 is applied; NaN is not", 16, {0.0f, NAN, -999, -999, -999, -999, -999, -999},
       [] {
         // The 0.0 replaces the 3.0 set before the case, while phi keeps its 7.0. NaN equals
         // nothing, not even itself, so comparing with -999 would not catch it.
         EXPECT_EQ(flt[0].the, 0.0f);
         EXPECT_EQ(flt[0].phi, 7.0f);
         EXPECT_EQ(net.getting_loc_0, 1);
       }},
      {"a computed value ignores input", 0, {1.0f, -999, -999, -999, -999, -999, -999, -999},
       [] { EXPECT_EQ(mnw.prd_FM, 0.02f); }},
      {"speeds are divided by their unit factor", 2, {-999, -999, -999, -999, -999, -999, 100.0f, -999},
       [] { EXPECT_NEAR(flt[0].V_msc, 100.0f / con.msctokts, 1e-4); }},
      {"no set 113", 113, {5, 5, 5, 5, 5, 5, 5, 5}, [] { EXPECT_EQ(flt[0].gear_handle, 1); }},
      {"no radio is tuned below zero", 87, {-5, -1, 11030, -999, -999, -999, -999, -999},
       [] {
         // Both negative values are refused field by field: the 11030 in the same datagram still
         // gets through.
         EXPECT_EQ(nav.Nfreq[0], 10850);
         EXPECT_EQ(nav.NfreqSTDBY[0], 10850);
         EXPECT_EQ(nav.Nfreq[1], 11030);
       }},
      {"nor the DME's own receiver", 91, {-999, -999, -999, -999, -999, -999, -5, -999},
       [] { EXPECT_EQ(nav.Nfreq[5], 10850); }},
      {"nor an ADF or a COM radio", 90, {-362, -999, -999, -999, 0, -999, -999, -999},
       [] {
         EXPECT_EQ(nav.Nfreq[2], 10850);
         // Zero is not below zero, so it is accepted, while the -362 in the same set is refused.
         EXPECT_EQ(nav.Nfreq[3], 0);
       }},
      {"COM frequencies", 86, {-1, 12190, -999, -999, -999, -999, -999, -999},
       [] {
         EXPECT_EQ(nav.Cfreq[0], 12000);
         EXPECT_EQ(nav.CfreqSTDBY[0], 12190);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from these values, so a check sees only its own datagram's effect.
    // gear_handle is not among them: the set 113 case expects the 1 that the first case left, so
    // that one must stay ahead of it.
    net.getting_rawjoy = 1;
    flt[0].the = 3.0f;
    flt[0].phi = 7.0f;
    mnw.prd_FM = 0.02f;
    for (int& f : nav.Nfreq) f = 10850;
    for (int& f : nav.NfreqSTDBY) f = 10850;
    nav.Cfreq[0] = 12000;
    data_struct d{};
    d.index = c.index;
    std::memcpy(d.data, c.v, sizeof d.data);
    // receive() skips the socket and decodes before it returns, so the check can follow directly.
    receive(wire("DATA", 0, &d, sizeof d));
    c.check();
  }
  prf_net_data_input = 0;
}

// Every frequency field of the radio sets refuses a value below zero and
// takes one above it: the COM radios (86), the NAV radios (87), the ADF
// and the DME's own receiver (90) and the DME's frequency (91).
TEST_F(DataOutput, EveryFrequencyFieldRefusesANegativeValue)
{
  prf_net_data_input = 1;
  const struct {
    int index, field;
    int* freq;
  } cases[] = {
      {86, 0, &nav.Cfreq[0]}, {86, 1, &nav.CfreqSTDBY[0]}, {86, 2, &nav.Cfreq[1]}, {86, 3, &nav.CfreqSTDBY[1]},
      {87, 0, &nav.Nfreq[0]}, {87, 1, &nav.NfreqSTDBY[0]}, {87, 2, &nav.Nfreq[1]}, {87, 3, &nav.NfreqSTDBY[1]},
      {90, 0, &nav.Nfreq[2]}, {90, 4, &nav.Nfreq[3]},      {91, 6, &nav.Nfreq[5]},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("set " + std::to_string(c.index) + " field " + std::to_string(c.field));
    // The negative value comes first and must leave 10850; the positive one then shows that the
    // same field does take input, so the refusal is not just a field that is never applied.
    for (const float sent : {-5.0f, 11170.0f}) {
      *c.freq = 10850;
      data_struct d{};
      d.index = c.index;
      // The other fields are left alone, so a change can come only from the field under test.
      for (float& v : d.data) v = -999.0f;
      d.data[c.field] = sent;
      receive(wire("DATA", 0, &d, sizeof d));
      EXPECT_EQ(*c.freq, sent < 0.0f ? 10850 : 11170) << sent;
    }
  }
  prf_net_data_input = 0;
}

}  // namespace

namespace {

// Every set of the table builds, evaluates for each destination and takes
// input without reaching outside its sources, for an aircraft of eight
// engines and every part, and for one with none.
TEST_F(DataOutput, EverySetServesEveryDestination)
{
  prf_net_data_input = 1;
  // The two extremes: with 0 engines the parts are switched off as well, with 8 they are all
  // present.
  for (int engines : {0, 8}) {
    veh[0].num_engines = engines;
    veh[0].num_thrustpoints = engines;
    for (int p = 0; p < ACF_PARTS; ++p) veh[0].part_eq[p] = engines > 0;
    for (int i = 0; i < DAT_SETS; ++i) {
      dat_def d{};
      // Stops the test on failure, since the checks below read what dat_build() filled in.
      ASSERT_TRUE(dat_build(i, &d)) << i;
      EXPECT_GT(d.text_n, 0) << i;
      EXPECT_EQ(std::strlen(d.app_str), 8u) << i;
      // Most of these calls have no check of their own: they have to run through for every set.
      // For the network the set is written to the entry of its own number, which the last check of
      // the loop reads back.
      in_out_dat(DAT_NET, i, i);
      in_out_dat(DAT_DISK, i, 0);
      in_out_dat(DAT_DISK_HEAD, i, 0);
      // The remainder keeps the last argument within 0 to 4 for the graph.
      in_out_dat(DAT_GRAPH, i, i % 5);
      // DAT_APPLY takes its input from these eight globals, so they are filled again before each
      // set is applied.
      v1_global_rcv = v2_global_rcv = v3_global_rcv = v4_global_rcv = 1.0f;
      v5_global_rcv = v6_global_rcv = v7_global_rcv = v8_global_rcv = 1.0f;
      in_out_dat(DAT_APPLY, i, 0);
      EXPECT_EQ(net_data[i].index, i);
    }
  }
  dat_def d{};
  // Numbers outside the table, above and below, are refused by the return value.
  EXPECT_FALSE(dat_build(113, &d));
  EXPECT_FALSE(dat_build(-1, &d));
  prf_net_data_input = 0;
}

}  // namespace
