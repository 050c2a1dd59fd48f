/*
 * Tests one snapshot's slot, then its groups of values, against the header's limits. The first
 * failure ends the run, so the reason tells of one fault even when there are more. The record is
 * only read: a bad value is refused, not clamped.
 */
#include "IO_PRF_snap.h"

#include <cmath>

namespace {

bool within(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

// Always false, so a failed check can report and return in one statement; a null why drops the
// text.
bool refuse(std::string* why, const std::string& text)
{
  if (why) *why = text;
  return false;
}

bool sane(const snap_struct& s, std::string* why)
{
  // Unsigned, so a byte of -1 reads as 255 and is refused instead of passing as a negative slot.
  const int slot = static_cast<unsigned char>(s.chr_dat[1]);
  if (slot >= ACF_SLOTS)
    return refuse(why, "a snapshot names aircraft " + std::to_string(slot) + ", and there are only " +
                           std::to_string(ACF_SLOTS) + " aircraft.");
  // The doubles of the packed record are not 8-byte aligned: copy them.
  const double lat = s.lat_lon_ele[0], lon = s.lat_lon_ele[1], ele = s.lat_lon_ele[2];
  // trunc drops the fraction toward zero, so -180.9 passes as -180; elevation is compared
  // unrounded.
  if (!within(std::trunc(lat), -90.0, 90.0) || !within(std::trunc(lon), -180.0, 180.0) ||
      !within(ele, SNAP_ELE_MIN, SNAP_ELE_MAX))
    return refuse(why, "a snapshot's position is not on the earth.");
  // One array holds three units: 0-2 speeds, 3-5 rotation rates, 6-8 attitude angles.
  for (int k = 0; k < 3; ++k)
    if (!within(s.pln_vel_angs[k], -SNAP_SPEED_MAX, SNAP_SPEED_MAX))
      return refuse(why, "a snapshot's speed is out of range.");
  for (int k = 3; k < 6; ++k)
    if (!within(s.pln_vel_angs[k], -SNAP_RATE_MAX, SNAP_RATE_MAX))
      return refuse(why, "a snapshot's rotation rate is out of range.");
  for (int k = 6; k < 9; ++k)
    if (!within(s.pln_vel_angs[k], -SNAP_ANGLE_MAX, SNAP_ANGLE_MAX))
      return refuse(why, "a snapshot's attitude is out of range.");
  for (int f : s.radio_frqs)
    if (f < 0 || f > SNAP_RADIO_MAX) return refuse(why, "a snapshot's radio frequencies are out of range.");
  for (float v : s.lcl_tot_time)
    if (!within(v, -SNAP_VALUE_MAX, SNAP_VALUE_MAX)) return refuse(why, "a snapshot's time is out of range.");
  for (float v : s.hi_defs)
    if (!within(v, -SNAP_VALUE_MAX, SNAP_VALUE_MAX)) return refuse(why, "a snapshot's masses or settings are out of range.");
  for (float v : s.boat_loc)
    if (!within(v, -SNAP_VALUE_MAX, SNAP_VALUE_MAX)) return refuse(why, "a snapshot's ship positions are out of range.");
  return true;
}

}  // namespace

int snap_record_sane(const snap_struct& s, std::string* why) { return sane(s, why) ? 1 : 0; }
