// The content generator: the aircraft, airfoils, textures, star list and
// sounds the programs open from their install folder, made from public figures
// and our own drawing and synthesis, the same bytes on every run. Functions
// return 1 on success and 0 with a message in *err.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "art_image.h"

// A repeatable pseudo-random sequence (a 32-bit linear congruential
// generator), so noise in pictures and sounds is the same on every run.
struct cg_rand {
  uint32_t state;
  explicit cg_rand(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
  uint32_t next()
  {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  // Uniform in [0, 1).
  double unit() { return next() / 16777216.0; }
  // Uniform in [-1, 1).
  double sym() { return unit() * 2.0 - 1.0; }
};

// Creates the folders of a file's path; 0 and *err on failure.
int CG_make_parent(const std::string& path, std::string* err);

// Sounds: 8-bit unsigned mono PCM at 22050 samples per second, samples -1..1.
constexpr int CG_RATE = 22050;
std::string CG_wav_bytes(const std::vector<float>& samples);
int CG_write_wav(const std::string& path, const std::vector<float>& samples, std::string* err);
// Reads a 16-bit or 8-bit PCM WAV (as espeak-ng writes) into samples -1..1 and its rate.
int CG_read_wav(const std::string& path, std::vector<float>* samples, int* rate, std::string* err);
// Every sound under <install>/Resources/sounds. Spoken ones need espeak-ng.
int CG_write_sounds(const std::string& install, std::string* err);
// Speaks text with espeak-ng into samples at CG_RATE.
int CG_speak(const std::string& text, int speed_wpm, int pitch, std::vector<float>* out, std::string* err);

// Textures under <install>/Resources/bitmaps.
int CG_write_runways(const std::string& bitmaps, std::string* err);
int CG_write_world(const std::string& bitmaps, std::string* err);
int CG_write_sky(const std::string& bitmaps, std::string* err);
int CG_write_panels(const std::string& bitmaps, std::string* err);
// The runway marking set laid out side by side, for people to look at.
int CG_runway_preview(const std::string& bitmaps, art_image_struct* out, std::string* err);
// A BMP as the writer of art_image writes it, read back as RGB rows bottom first.
int CG_read_bmp(const std::string& path, art_image_struct* img, std::string* err);

// The star list of both planets from the catalogue file at catalogue.
int CG_write_stars(const std::string& install, const std::string& catalogue, std::string* err);

// A section given by its published ordinates instead of a NACA number:
// stations and the upper and lower surface heights, in percent of the chord.
struct cg_ordinates_struct {
  const char* name;  // the section's name, also its polar cache's
  int count;
  const float* x;
  const float* upper;
  const float* lower;
};
// Airfoils: the sections of the aircraft, their polars taken from the cache
// folder or computed by XFOIL (and then stored in the cache).
struct cg_section_struct {
  const char* naca;   // four or five digits, or the section's name with shape
  float re_million;   // Reynolds number of the file, millions
  const char* file;   // airfoil file name
  // Transition forced at 5% of the chord on both surfaces, as on a riveted,
  // painted production wing with its leading-edge seams and insects: the
  // boundary layer is turbulent from near the nose, so the section stalls
  // earlier and has more drag than the smooth tunnel model (free
  // transition), whose figures the published section data give.
  bool rough = false;
  // Korn's technology factor of the section's drag divergence, M = k - t/c
  // at zero lift: 0.87 for a conventional section (the NACA families), about
  // 0.95 for a supercritical one.
  float korn = 0.87f;
  const cg_ordinates_struct* shape = nullptr;  // XFOIL loads these ordinates
  // Where a wing stalls at a lower lift than XFOIL's section: its greatest
  // lift coefficient. The polar ends at the angle where its lift first
  // reaches that figure, and the stall's fall to the flat plate begins there;
  // zero keeps XFOIL's own stall.
  float cl_max = 0.0f;
  // Where the section's lift past its peak falls as the tunnel's sections do
  // and XFOIL's does not (it carries a thick section on past its peak with
  // hardly any loss of lift): the fraction of the greatest lift lost within
  // stall_fall_deg degrees past the peak, slowly at first and then steeply
  // as the trailing-edge separation runs forward, the drag rising to a
  // separated plate's over the same degrees. Zero keeps the plain join to
  // the flat plate.
  float stall_fall = 0.0f;
  float stall_fall_deg = 0.0f;
};
// The section's largest thickness, a fraction of the chord.
float CG_section_thickness(const cg_section_struct& s);
extern const cg_section_struct cg_sections[];
extern const int cg_section_count;
// One polar point computed by XFOIL.
struct cg_polar_point {
  float alpha, cl, cd, cm;
};
// The polar of one section: from the cache, else computed and cached; ended
// at the section's greatest lift where it has one of its own.
int CG_polar(const cg_section_struct& s, const std::string& cache, std::vector<cg_polar_point>* polar,
             std::string* err);
// Runs XFOIL for one section; 0 and *err when XFOIL cannot be run.
int CG_run_xfoil(const cg_section_struct& s, std::vector<cg_polar_point>* polar, std::string* err);
// The 721-entry tables and the curve parameters from a polar, carried round
// the whole circle by a flat plate; korn is the section's technology factor
// of its drag divergence, stall_fall and stall_fall_deg its lift's fall past
// its peak (as in cg_section_struct).
struct airfoil_struct;
void CG_fill_airfoil(const std::vector<cg_polar_point>& polar, float re_million, float t_rat,
                     airfoil_struct* afl, float korn = 0.87f, float stall_fall = 0.0f, float stall_fall_deg = 0.0f);
int CG_write_airfoils(const std::string& install, const std::string& cache, std::string* err);

// Aircraft: written with the aircraft writer, read back through the loader
// (derived settings and the check); with their paint. CG_build_aircraft fills
// slot p from one row of the table of figures.
struct cg_aircraft_struct;
int CG_build_aircraft(const cg_aircraft_struct& a, int p);
// The aircraft in slot p as the editor holds it after opening its file:
// brought to rest by the editor's own rebuild, so the aircraft written are
// those the editor would save. 0 with *err when it does not come to rest.
int CG_settle_aircraft(int p, std::string* err);
int CG_write_aircraft(const std::string& install, const std::string& preview, std::string* err);

// The sample flight-data recorder file of the "Instructions" folder: a circuit
// of the default light single at KSBD, one record a second; and its text.
int CG_write_recorder_sample(const std::string& install, std::string* err);
std::string CG_recorder_sample();

// Automatic scenery: the rule file beside each default land-use
// texture that carries some (empty for the others), the building objects
// those files name, and the buildings' texture, under <install>.
std::string CG_autogen_spec(const std::string& texture);
std::string CG_autogen_object(const std::string& name);
int CG_write_autogen(const std::string& install, std::string* err);

// Weapons: the files of the shared weapons folder, written by the weapon
// writer; their fins take the symmetrical section CG_WEAPON_FIN_AFL of the
// airfoil folder. CG_build_weapon fills record en of slot 1 with weapon k.
constexpr const char* CG_WEAPON_FIN_AFL = "NACA 0010 Re6.afl";
struct cg_weapon_struct {
  const char* file;
  int type;
};
extern const cg_weapon_struct cg_weapons[];
extern const int cg_weapon_count;
int CG_build_weapon(int k, int p, int en);
int CG_write_weapons(const std::string& install, std::string* err);
