// The navigation and flight-plan services of the plug-in table. A navaid
// reference names one record of the three databases: navaid i, the airport
// base + i, or the fix base + i; -1 is none. References and flight-plan
// entries a plug-in passes are checked against the databases and the plan.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "HL_TYPES.h"
#include "ZNP_callbacks.h"
#include "ZNP_glue.h"

namespace {

// Answers a plug-in's questions about navaids, airports and fixes, and reads or edits the flight
// plan held in nav. Searches and iteration hand out integer references, which ZNGetNavAidInfo
// turns back into a record and ZNSetFMSEntryInfo stores in a plan entry. Two numberings meet here:
// the databases and the plan use small kind numbers, plug-ins see one bit per type, and
// kZNToPublicType links them. Plug-ins reach the services through the pointers ZNP_fill_nav_hooks
// puts in the table.
constexpr int APT_BASE = 1 << 24;
constexpr int FIX_BASE = 1 << 25;
// First value above the three reference ranges. A reference keeps its database in the bits from 24
// up (0 navaid, 1 airport, 2 fix) and its index in the low 24 bits, so airport 7 is 16777216 + 7.
constexpr int REF_TOP = 3 << 24;
constexpr int KINDS = 14;
// Indexed by internal kind: kind 3 gives 4, kind 11 gives 512, kind 13 gives 2048. Kinds 0, 10 and
// 14 to 16 have no public type and give 0.
constexpr int kZNToPublicType[17] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 0, 512, 1024, 2048, 0, 0, 0};

int to_public(const char* service, int kind)
{
  if (kind < 0 || kind >= 17) {
    ZNP_refuse(service, "kind", kind);
    return 0;
  }
  return kZNToPublicType[kind];
}

// Takes exactly one public bit: 4 gives kind 3, while a mix such as 6 matches nothing and gives 0.
// Kind 10 is skipped because its table value is 0, so type 0 would otherwise come back as 10.
int PublicToZNType(int type)
{
  for (int k = 1; k < 14; ++k)
    if (k != 10 && kZNToPublicType[k] == type) return k;
  return 0;
}

// Takes a long so that the plug-in's value is tested before it indexes the plan arrays. On false
// the refusal has been reported and the caller must leave the plan alone.
bool entry_ok(const char* service, long i)
{
  if (i >= 0 && i < FMS_ENTRIES) return true;
  ZNP_refuse(service, "flight-plan entry", i);
  return false;
}

struct kind_ranges {
  int starts[KINDS], ends[KINDS];
};

// The first and last index of each kind in vec_nav (sorted by kind), built
// from the data as it is now: the navigation data may have been loaded anew.
kind_ranges ZNCalcNavaidLocations()
{
  kind_ranges r;
  for (int k = 0; k < KINDS; ++k) r.starts[k] = r.ends[k] = -1;
  int prev = -1;
  const int n = static_cast<int>(vec_nav.size());
  for (int i = 0; i < n; ++i) {
    const int kind = vec_nav[i].type;
    // Work is done only where the kind changes. Kinds 2, 2, 3 give starts[2] = 0, ends[2] = 1,
    // starts[3] = 2, and the step after the loop closes the last run with ends[3] = 2. This relies
    // on each kind forming one unbroken run.
    if (kind == prev) continue;
    if (kind >= 0 && kind < KINDS) r.starts[kind] = i;
    if (prev >= 0 && prev < KINDS) r.ends[prev] = i - 1;
    prev = kind;
  }
  if (n > 0 && prev >= 0 && prev < KINDS) r.ends[prev] = n - 1;
  // Airports and fixes live in their own vectors, so slots 1 and 11 hold plain indexes there,
  // without a base. The two find functions answer types 1 and 512 before they consult this table.
  r.starts[1] = 0;
  r.ends[1] = static_cast<int>(vec_apt.size()) - 1;
  r.starts[11] = 0;
  r.ends[11] = static_cast<int>(vec_fix.size()) - 1;
  return r;
}

// A null fragment sets no condition; otherwise it may match anywhere in the text, and case counts.
bool has_fragment(const char* fragment, const std::string& text)
{
  return !fragment || text.find(fragment) != std::string::npos;
}

// The field may fill all dim characters with no terminator, so the length is bounded before the
// string is built.
std::string id_text(const char* field, size_t dim) { return std::string(field, strnlen(field, dim)); }

// Copies the terminator too and knows no buffer size: out must have room for s.size() + 1 bytes. A
// null out means the caller doesn't want the text.
void put_text(char* out, const std::string& s)
{
  if (!out) return;
  std::memcpy(out, s.c_str(), s.size() + 1);
}

// Nautical miles between two points, on a flat earth scaled by the mean latitude.
double distance_nm(float lat, float lon, float to_lat, float to_lon)
{
  const double dy = (lat - to_lat) * 60.0;
  // A degree of longitude shrinks with latitude: at 60 degrees the cosine is 0.5, so one degree
  // counts as 30 miles instead of 60.
  const float c = static_cast<float>(std::cos(((lat + to_lat) / 2.0) * 3.141592 / 180.0));
  const double dx = (lon - to_lon) * c * 60.0;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

int ZNGetFirstNavAid() { return 0; }

int ZNGetNextNavAid(int ref)
{
  if (ref == -1) return -1;
  if (ref >= REF_TOP) return ref + 1;
  if (ref < 0) {
    ZNP_refuse("ZNGetNextNavAid", "reference", ref);
    return -1;
  }
  const int cat = ref >> 24, i = ref & 0xFFFFFF;
  if (cat == 0) {
    if (i + 1 < static_cast<int>(vec_nav.size())) return i + 1;
    // Past the last navaid the walk goes on to the airports, then the fixes, stepping over an
    // empty database, and ends with -1.
    return vec_apt.empty() ? (vec_fix.empty() ? -1 : FIX_BASE) : APT_BASE;
  }
  if (cat == 1) {
    if (i + 1 < static_cast<int>(vec_apt.size())) return APT_BASE + i + 1;
    return vec_fix.empty() ? -1 : FIX_BASE;
  }
  if (i + 1 < static_cast<int>(vec_fix.size())) return FIX_BASE + i + 1;
  return -1;
}

int ZNFindFirstNavAidOfType(int type)
{
  if (type == 512) return vec_fix.empty() ? -1 : FIX_BASE;
  if (type == 1) return vec_apt.empty() ? -1 : APT_BASE;
  return ZNCalcNavaidLocations().starts[PublicToZNType(type)];
}

int ZNFindLastNavAidOfType(int type)
{
  if (type == 512) return vec_fix.empty() ? -1 : FIX_BASE + static_cast<int>(vec_fix.size()) - 1;
  if (type == 1) return vec_apt.empty() ? -1 : APT_BASE + static_cast<int>(vec_apt.size()) - 1;
  return ZNCalcNavaidLocations().ends[PublicToZNType(type)];
}

// With both coordinates given, the nearest match wins, and on equal distance the one met first.
// Without them each match replaces the one before, so the last match wins; the order fixes,
// navaids, airports therefore decides the result.
int ZNFindNavAid(char* inNameFragment, char* inIDFragment, float* inLat, float* inLon, int* inFrequency, int inType)
{
  const bool by_place = inLat && inLon;
  double best = -1.0;
  int found = -1;
  auto consider = [&](int ref, float lat, float lon) {
    if (!by_place) {
      found = ref;
      return;
    }
    const double d = distance_nm(lat, lon, *inLat, *inLon);
    // A negative best means nothing has been measured yet, so the first candidate is taken at
    // whatever distance.
    if (best < 0.0 || d < best) {
      best = d;
      found = ref;
    }
  };
  if (inType & 512) {
    for (size_t i = 0; i < vec_fix.size(); ++i) {
      const std::string name = id_text(vec_fix[i].fix_name, DB_FIX_DIM);
      // A fix has a single name, which has to satisfy both fragments.
      if (has_fragment(inNameFragment, name) && has_fragment(inIDFragment, name))
        consider(FIX_BASE + static_cast<int>(i), vec_fix[i].lat, vec_fix[i].lon);
    }
  }
  if (inType & ~(1 | 512)) {
    for (size_t i = 0; i < vec_nav.size(); ++i) {
      const vec_nav_struct& n = vec_nav[i];
      const int bit = n.type >= 0 && n.type < 17 ? kZNToPublicType[n.type] : 0;
      if (!(bit & inType)) continue;
      if (!has_fragment(inNameFragment, n.nav_name) || !has_fragment(inIDFragment, id_text(n.nav_id, DB_ID_DIM)))
        continue;
      // The frequency narrows navaids only; fixes and airports are matched without regard to it.
      if (inFrequency && n.frq != *inFrequency) continue;
      consider(static_cast<int>(i), n.lat, n.lon);
    }
  }
  if (inType & 1) {
    for (size_t i = 0; i < vec_apt.size(); ++i) {
      const vec_apt_struct& a = vec_apt[i];
      if (!has_fragment(inNameFragment, a.apt_name) || !has_fragment(inIDFragment, id_text(a.apt_id, DB_ID_DIM)))
        continue;
      if (by_place && a.rwy.empty()) continue;  // no position to measure
      // The zeros are placeholders: an airport without runways gets here only when no place was
      // given, and consider then ignores the position.
      const float lat = a.rwy.empty() ? 0.0f : a.rwy[0].lat;
      const float lon = a.rwy.empty() ? 0.0f : a.rwy[0].lon;
      consider(APT_BASE + static_cast<int>(i), lat, lon);
    }
  }
  return found;
}

void ZNGetNavAidInfo(int ref, int* outType, float* outLatitude, float* outLongitude, float* outHeight,
                     int* outFrequency, float* outHeading, char* outID, char* outName, char* outReg)
{
  if (ref == -1) {
    put_text(outID, "NTFND");
    put_text(outName, "NOT FOUND");
    if (outType) *outType = 0;
    return;
  }
  // A negative reference gets category -1, matches no database and falls through to the refusal at
  // the end.
  const int cat = ref < 0 ? -1 : ref >> 24, i = ref & 0xFFFFFF;
  if (cat == 0 && i < static_cast<int>(vec_nav.size())) {
    const vec_nav_struct& n = vec_nav[i];
    if (outType) *outType = to_public("ZNGetNavAidInfo", n.type);
    if (outLatitude) *outLatitude = n.lat;
    if (outLongitude) *outLongitude = n.lon;
    if (outHeight) *outHeight = n.h;
    if (outFrequency) *outFrequency = n.frq;
    if (outHeading) *outHeading = n.psi_true;
    put_text(outID, id_text(n.nav_id, DB_ID_DIM));
    put_text(outName, n.nav_name);
    if (outReg) *outReg = n.inreg;
    return;
  }
  if (cat == 1 && i < static_cast<int>(vec_apt.size())) {
    const vec_apt_struct& a = vec_apt[i];
    if (outType) *outType = 1;
    // An airport's position is that of its first runway. Without one the caller's latitude and
    // longitude stay untouched, which ZNSetFMSEntryInfo relies on.
    if (!a.rwy.empty()) {
      if (outLatitude) *outLatitude = a.rwy[0].lat;
      if (outLongitude) *outLongitude = a.rwy[0].lon;
    }
    if (outHeight) *outHeight = a.h;
    put_text(outID, id_text(a.apt_id, DB_ID_DIM));
    put_text(outName, a.apt_name);
    if (outReg) *outReg = a.inreg;
    return;
  }
  if (cat == 2 && i < static_cast<int>(vec_fix.size())) {
    const vec_fix_struct& f = vec_fix[i];
    if (outType) *outType = 512;
    put_text(outID, id_text(f.fix_name, DB_FIX_DIM));
    put_text(outName, id_text(f.fix_name, DB_FIX_DIM));
    if (outLatitude) *outLatitude = f.lat;
    if (outLongitude) *outLongitude = f.lon;
    if (outReg) *outReg = f.inreg;
    return;
  }
  ZNP_refuse("ZNGetNavAidInfo", "reference", ref);
}

// Counts the entries before the first blank one, where blank means empty or all spaces, as
// ZNClearFMSEntry leaves it. Entries beyond a gap are not counted.
int ZNCountFMSEntries()
{
  int n = 0;
  for (; n < FMS_ENTRIES; ++n) {
    const char* s = nav.fms_idstr[n];
    const size_t len = strnlen(s, FMS_ID_DIM);
    bool any = false;
    for (size_t k = 0; k < len && !any; ++k) any = s[k] != ' ';
    if (!any) break;
  }
  return n;
}

int ZNGetDisplayedFMSEntry() { return nav.fms_disp_index; }
void ZNSetDisplayedFMSEntry(int32_t i)
{
  if (entry_ok("ZNSetDisplayedFMSEntry", i)) nav.fms_disp_index = i;
}
int ZNGetDestinationFMSEntry() { return nav.fms_next_index; }
void ZNSetDestinationFMSEntry(int32_t i)
{
  if (!entry_ok("ZNSetDestinationFMSEntry", i)) return;
  nav.fms_next_index = i;
  // The GPS keeps its own copy of the entry's kind and index. Editing the entry afterwards doesn't
  // update that copy; the destination has to be set again.
  nav.gps_type = nav.fms_type[i];
  nav.gps_use_index = nav.fms_index[i];
}

void ZNGetFMSEntryInfo(int32_t i, int* outType, char* outID, int* outRef, int32_t* outAltitude, float* outLat,
                       float* outLon)
{
  if (!entry_ok("ZNGetFMSEntryInfo", i)) return;
  const int type = to_public("ZNGetFMSEntryInfo", nav.fms_type[i]);
  if (outType) *outType = type;
  if (outID) put_text(outID, std::string(nav.fms_idstr[i], strnlen(nav.fms_idstr[i], FMS_ID_DIM - 1)));
  if (outRef) {
    // The plan stores a bare index, so the base is added back by type: kind 11 with index 5 gives
    // 33554437. A latitude/longitude entry names no record and gives -1.
    int ref = nav.fms_index[i];
    if (type == 512) ref += FIX_BASE;
    if (type == 1) ref += APT_BASE;
    if (type == 2048) ref = -1;
    *outRef = ref;
  }
  if (outAltitude) {
    // Blank altitude text reads as 0.
    const std::string alt(nav.fms_altstr[i], strnlen(nav.fms_altstr[i], FMS_ALT_DIM - 1));
    *outAltitude = static_cast<int32_t>(std::atoi(alt.c_str()));
  }
  if (outLat) *outLat = nav.fms_lat[i];
  if (outLon) *outLon = nav.fms_lon[i];
}

namespace {
// The altitude text: five characters at most.
void write_altitude(int i, int32_t altitude)
{
  // Both limits fit in five characters: -12000 is written as "-9999" and 120000 as "99999".
  const int a = altitude < -9999 ? -9999 : altitude > 99999 ? 99999 : static_cast<int>(altitude);
  std::snprintf(nav.fms_altstr[i], FMS_ALT_DIM, "%d", a);
}
}  // namespace

void ZNSetFMSEntryInfo(int32_t i, int ref, int32_t altitude)
{
  if (!entry_ok("ZNSetFMSEntryInfo", i)) return;
  int type = 0;
  char id[FMS_ID_DIM] = {};
  // Starts from the entry's present position, so a lookup that writes no coordinates leaves it as
  // it was.
  float lat = nav.fms_lat[i], lon = nav.fms_lon[i];
  ZNGetNavAidInfo(ref, &type, &lat, &lon, nullptr, nullptr, nullptr, id, nullptr, nullptr);
  nav.fms_lat[i] = lat;
  nav.fms_lon[i] = lon;
  // A refused reference leaves id empty, and the entry then keeps its name. The buffer starts
  // zeroed and is copied whole, so nothing of a longer old name remains.
  if (id[0]) std::memcpy(nav.fms_idstr[i], id, sizeof(id));
  int kind = -1;
  if (type == 1) kind = 1;
  if (type == 2) kind = 2;
  if (type == 4) kind = 3;
  if (type == 512) kind = 11;
  if (kind >= 0) {
    nav.fms_type[i] = kind;
    // Drops the database bits; kind now says which database the index belongs to, and
    // ZNGetFMSEntryInfo puts the base back.
    nav.fms_index[i] = ref & 0xFFFFFF;
  }
  write_altitude(i, altitude);
}

void ZNSetFMSEntryLatLon(int32_t i, float lat, float lon, int32_t altitude)
{
  if (!entry_ok("ZNSetFMSEntryLatLon", i)) return;
  // Kind 13 is public type 2048, a bare position with no database record, so the index set below
  // is only a filler.
  nav.fms_type[i] = 13;
  write_altitude(i, altitude);
  nav.fms_lat[i] = lat;
  nav.fms_lon[i] = lon;
  nav.fms_index[i] = 0;
  // The sign and leading zeros keep the columns fixed: 5 and 7.5 give "+05.00 +007.50", cut to the
  // field's size if need be.
  std::snprintf(nav.fms_idstr[i], FMS_ID_DIM, "%+06.2f %+07.2f", lat, lon);
}

// Blanks the entry in place: later entries don't move up, and ZNCountFMSEntries will stop here.
void ZNClearFMSEntry(int32_t i)
{
  if (!entry_ok("ZNClearFMSEntry", i)) return;
  nav.fms_type[i] = 0;
  std::snprintf(nav.fms_altstr[i], FMS_ALT_DIM, "     ");
  nav.fms_index[i] = 0;
  std::snprintf(nav.fms_idstr[i], FMS_ID_DIM, "             ");
}

int ZNGetGPSDestinationType() { return to_public("ZNGetGPSDestinationType", nav.gps_type); }

int ZNGetGPSDestination()
{
  const int type = ZNGetGPSDestinationType();
  if (type == 512) return nav.gps_use_index + FIX_BASE;
  if (type == 1) return nav.gps_use_index + APT_BASE;
  return nav.gps_use_index;
}

// Sets only the navigation and flight-plan entries and leaves the rest of the table as it finds
// it.
void ZNP_fill_nav_hooks(ZNLMHooks* h)
{
  h->ZNLMGetFirstNavAid_f = ZNGetFirstNavAid;
  h->ZNLMGetNextNavAid_f = ZNGetNextNavAid;
  h->ZNLMFindFirstNavAidOfType_f = ZNFindFirstNavAidOfType;
  h->ZNLMFindLastNavAidOfType_f = ZNFindLastNavAidOfType;
  h->ZNLMFindNavAid_f = ZNFindNavAid;
  h->ZNLMGetNavAidInfo_f = ZNGetNavAidInfo;
  h->ZNLMCountFMSEntries_f = ZNCountFMSEntries;
  h->ZNLMGetDisplayedFMSEntry_f = ZNGetDisplayedFMSEntry;
  h->ZNLMSetDisplayedFMSEntry_f = ZNSetDisplayedFMSEntry;
  h->ZNLMGetDestinationFMSEntry_f = ZNGetDestinationFMSEntry;
  h->ZNLMSetDestinationFMSEntry_f = ZNSetDestinationFMSEntry;
  h->ZNLMGetFMSEntryInfo_f = ZNGetFMSEntryInfo;
  h->ZNLMSetFMSEntryInfo_f = ZNSetFMSEntryInfo;
  h->ZNLMSetFMSEntryLatLon_f = ZNSetFMSEntryLatLon;
  h->ZNLMClearFMSEntry_f = ZNClearFMSEntry;
  h->ZNLMGetGPSDestinationType_f = ZNGetGPSDestinationType;
  h->ZNLMGetGPSDestination_f = ZNGetGPSDestination;
}
