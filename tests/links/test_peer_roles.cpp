// Who may drive this copy: a peer acts only within the role of the slots its
// address fills and the user's permissions, and data input comes only from
// the machine named for data, or from this machine while none is named.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "HL_NET_listen.h"
#include "HL_NET_records.h"
#include "HL_NET_send.h"
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "link_fixture.h"
#include "plat_socket.h"

namespace {

std::string int_rec(int v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

class PeerRoles : public LinkTest {
protected:
  void TearDown() override
  {
    prf_net_remote_control = prf_net_data_input = 0;
    for (int s = 0; s < NET_PEER_SLOTS; ++s) net.use_ip[s] = net.got_ip[s] = 0;
    LinkTest::TearDown();
  }
  Capture peer;
};

// One message of each kind that changes this copy, from an address in one
// slot of each role, with remote control on and off. Only a linked machine
// (a monitor, a master, the instructor) may fail, repair or set; the data
// machine may choose which sets it is sent; a program named as sending data
// or commands may do all; a player and the motion platform none; and none of
// them without the user's leave.
TEST_F(PeerRoles, EachMessageWithinItsSlotsRoleAndTheUsersPermission)
{
  struct Kind {
    const char* label;
    bool selection;
    void (*before)();
    bool (*acted)();
  } kinds[] = {
      {"FAIL", false, [] { flt[0].fail_stat[33] = 0; }, [] { return flt[0].fail_stat[33] == FLT_FAIL_FAILED; }},
      {"RECO", false, [] { flt[0].fail_stat[33] = FLT_FAIL_FAILED; }, [] { return flt[0].fail_stat[33] == 0; }},
      {"DSEL", true, [] { mnw.Binet[33] = 0; }, [] { return mnw.Binet[33] == 1; }},
      {"USEL", true, [] { mnw.Binet[33] = 1; }, [] { return mnw.Binet[33] == 0; }},
      {"DCOC", true, [] { mnw.Breal[33] = 0; }, [] { return mnw.Breal[33] == 1; }},
      {"UCOC", true, [] { mnw.Breal[33] = 1; }, [] { return mnw.Breal[33] == 0; }},
      {"GSET", false, [] { ren.FOV = 60.0f; }, [] { return ren.FOV == 45.5f; }},
  };
  struct Slot {
    int slot;
    const char* role;
    bool linked, data;
  } slots[] = {
      {3, "multiplayer", false, false}, {9, "external monitor", true, false}, {15, "master", true, false},
      {18, "instructor", true, false},  {19, "motion platform", false, false}, {20, "data machine", false, true},
      {21, "program sending data or commands", true, false},
  };
  for (const Slot& s : slots) {
    for (int s2 = 0; s2 < NET_PEER_SLOTS; ++s2) net.use_ip[s2] = net.got_ip[s2] = 0;
    use_slot(s.slot, peer.port());
    for (int remote = 0; remote < 2; ++remote) {
      prf_net_remote_control = remote;
      for (const Kind& k : kinds) {
        SCOPED_TRACE(std::string(k.label) + " from the " + s.role + " slot, remote control " + (remote ? "on" : "off"));
        k.before();
        const gset_struct fov{21, 45.5f};  // the field of view
        const std::string rec = std::string(k.label) == "GSET"
                                    ? std::string(reinterpret_cast<const char*>(&fov), sizeof fov)
                                    : int_rec(33);
        receive(wire(k.label, s.slot, rec.data(), static_cast<int>(rec.size())));
        const bool allowed = remote && (s.linked || (k.selection && s.data));
        EXPECT_EQ(k.acted(), allowed);
      }
    }
  }
}

// Data input: a value of set 9 (the yoke) from three senders, with 127.0.0.1
// named as the machine data goes to (slot 20) or as the program sending data
// (slot 21), and with none, the box ticked and not.
TEST_F(PeerRoles, DataInputOnlyFromTheNamedMachineOrFromThisOne)
{
  const uint32_t here = LOOPBACK, also_here = PLAT_inet_addr("127.0.0.77"), elsewhere = PLAT_inet_addr("192.0.2.7");
  struct Case {
    bool ticked;
    int named;  // the slot naming 127.0.0.1; -1 none
    uint32_t from;
    bool taken;
  } cases[] = {
      {true, -1, here, true},      {true, -1, also_here, true}, {true, -1, elsewhere, false},
      {true, 20, here, true},      {true, 20, also_here, false}, {true, 20, elsewhere, false},
      {true, 21, here, true},      {true, 21, also_here, false}, {false, -1, here, false},
      {false, 20, here, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ticked ? "ticked" : "not ticked") + ", slot " + std::to_string(c.named) + ", from " +
                 std::to_string(c.from));
    prf_net_data_input = c.ticked;
    net.use_ip[20] = net.got_ip[20] = net.use_ip[21] = net.got_ip[21] = 0;
    if (c.named >= 0) use_slot(c.named, peer.port());
    flt[0].FC_ptch = 0.0f;
    data_struct d{};
    d.index = 9;
    for (float& v : d.data) v = -999.0f;
    d.data[0] = 0.5f;
    receive(wire("DATA", 0, &d, static_cast<int>(sizeof d)), c.from);
    EXPECT_EQ(flt[0].FC_ptch, c.taken ? 0.5f : 0.0f);
  }
  EXPECT_NE(error_out().find("from 192.0.2.7 was dropped: data input is taken only from this machine while no "
                             "machine is named for data"),
            std::string::npos)
      << error_out();
}

// A flood of one refusal leaves every other kind of line its say.
TEST_F(PeerRoles, EachKindOfLogLineHasItsOwnCap)
{
  const uint32_t stranger = PLAT_inet_addr("127.0.0.9");
  const std::string rec = int_rec(1);
  for (int k = 0; k < NET_LOG_LINES_MAX + 50; ++k) receive(wire("FAIL", 0, rec.data(), 4), stranger);
  use_slot(9, peer.port());
  receive(wire("FAIL", 9, rec.data(), 4));  // remote control is off
  receive(std::string("AB"));               // a datagram shorter than its frame
  receive(wire("VEHN", 9, std::string(7, 'x').data(), 7));
  const std::string log = error_out();
  int strangers = 0;
  for (size_t at = log.find("the sender is not a peer in use"); at != std::string::npos;
       at = log.find("the sender is not a peer in use", at + 1))
    ++strangers;
  EXPECT_EQ(strangers, NET_LOG_LINES_MAX);
  EXPECT_NE(log.find("dropped: remote control is not allowed"), std::string::npos) << log;
  EXPECT_NE(log.find("Warning! Bad UDP data!"), std::string::npos);
  EXPECT_NE(log.find("I could not apply the VEHN message: I received 7 bytes"), std::string::npos);
}

}  // namespace
