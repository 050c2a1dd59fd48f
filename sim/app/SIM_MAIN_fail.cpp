// Failure triggers of the user's aircraft.
#include "SIM_MAIN_fail.h"

#include "FUNCT.h"
#include "HL_TYPES.h"
#include "SIM_MAIN_records.h"
#include "plat_rand.h"

namespace {

// The per-engine groups: eight slots each, one per engine.
constexpr int kEngineGroups[] = {54, 62, 70, 78, 102, 110, 118, 126};
constexpr int kStructFirst = 134;  // wings, stabilisers, pylons: never fail at random

bool may_fail_at_random(int i)
{
  if (i >= kStructFirst) return false;
  for (int g : kEngineGroups)
    if (i >= g && i < g + 8 && i - g >= veh[0].num_engines) return false;
  return true;
}

// Slots whose new failure turns the engine-warning display to its failure page:
// flight controls, flap actuators, slats, throttle, gear 1 to 3, anti-ice,
// hydraulics, stability augmentation, autopilot, tail rotor, and the engine,
// separation, reverser-lock and oil-pump groups, whatever the engine count.
bool shows_ecam_page(int i)
{
  return (i >= 17 && i <= 22) || i == 26 || i == 27 || (i >= 30 && i <= 34) || i == 42 ||
         (i >= 45 && i <= 48) || (i >= 54 && i <= 69) || (i >= 78 && i <= 85) || (i >= 102 && i <= 109);
}

// Three draws in a row must each come out at most 1; a draw that misses
// (or is not comparable) ends the chain, so later draws are not taken.
bool mtbf_chain_passes()
{
  if (!(flt_rand(0.0f, 60.0f) <= 1.0f)) return false;
  if (!(flt_rand(0.0f, 60.0f) <= 1.0f)) return false;
  return flt_rand(0.0f, rel.real_MTBF_hours) <= 1.0f;
}

void test_slot(int i)
{
  flt_struct& f = flt[0];
  char& st = f.fail_stat[i];
  const float v = f.fail_tm_v[i];
  const bool random_ok = may_fail_at_random(i);
  bool is_new = false;
  auto fail = [&] {
    st = FLT_FAIL_FAILED;
    is_new = true;
  };
  if (st == FAIL_MODE_MTBF && mtbf_chain_passes() && random_ok) fail();
  if (st == FAIL_MODE_OWN && flt_rand(0.0f, v * 60.0f) < 1.0f && random_ok) fail();
  if (st == FAIL_MODE_TIMER && v < 0.0f) fail();
  if (st == FAIL_MODE_SPEED && f.v_ind_kts > v) fail();
  if (st == FAIL_MODE_ALT && v < con.mtrstoft * static_cast<float>(f.dob_ele)) fail();
  if (st == FAIL_MODE_KEY && rel.fail_key_hit != 0) fail();
  if (is_new && shows_ecam_page(i)) nav.mode_ecam = ECAM_PAGE_FAILURES;
}

}  // namespace

void trigger_failures()
{
  flt_struct& f = flt[0];
  // Timers run in every frame, paused or not, with a window open or not.
  for (int i = 0; i < FLT_FAIL_SLOTS; ++i)
    if (f.fail_stat[i] == FAIL_MODE_TIMER) f.fail_tm_v[i] -= mnw.prd_FM / 60.0f;

  if (!mnw.puff1) return;
  for (int i = 0; i < FLT_FAIL_SLOTS; ++i) test_slot(i);
  rel.fail_key_hit = 0;
  for (int w = 0; w < FLT_FAIL_WORDS; ++w) {
    f.comp_fail_stat[w] = 0;
    for (int b = 0; b < 32; ++b) {
      const int s = 32 * w + b;
      if (s < FLT_FAIL_SLOTS && f.fail_stat[s] == FLT_FAIL_FAILED)
        f.comp_fail_stat[w] = static_cast<int>(static_cast<unsigned>(f.comp_fail_stat[w]) | (1u << b));
    }
  }
}
