// The aircraft: each type's public figures (cg_aircraft_table.cpp) turned into
// a whole definition, with tail surfaces sized by tail-volume coefficients,
// gear placed round the centre of gravity, tanks, inertias from typical radii
// of gyration, plain paint; written with the aircraft writer and read back
// through the loader, which fills the derived settings and runs the check. The
// definition is built by what it holds, a file each (cg_aircraft_local.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include "HL_ALERT.h"
#include "HL_DRPLANE.h"
#include "HL_DRPLANE_defs.h"
#include "artgen.h"
#include "HL_TYPES.h"
#include "Hl_MNW_init.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "PLN_SPECS.h"
#include "cg_panel.h"
#include "cg.h"
#include "cg_aircraft_table.h"
#include "cg_aircraft_local.h"
#include "cg_instruments.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSlot = 1;

// The paint sheets: the main colour over the upper two thirds, a belly grey,
// and a stripe of the second colour along the middle, with faint panel lines.
art_image_struct paint_sheet(const cg_aircraft_struct& a, int w, int h)
{
  art_image_struct img = ART_image(w, h, 3);
  for (int t = 0; t < h; ++t)
    for (int s = 0; s < w; ++s) {
      const double y = (t + 0.5) / h;
      const bool stripe = std::fmod(y * 4.0, 1.0) > 0.56 && std::fmod(y * 4.0, 1.0) < 0.66;
      const bool belly = std::fmod(y * 4.0, 1.0) < 0.3;
      const bool line = s % 64 == 0 || t % 128 == 0;
      uint8_t* p = ART_px(img, s, t);
      for (int c = 0; c < 3; ++c) {
        int v = stripe ? a.paint[1][c] : belly ? 150 + a.paint[0][c] / 5 : a.paint[0][c];
        if (line) v -= 25;
        p[c] = static_cast<uint8_t>(std::clamp(v, 0, 255));
      }
    }
  return img;
}

// A propeller disc: grey blur darker toward the hub, yellow tips.
art_image_struct prop_disc()
{
  art_image_struct img = ART_image(128, 128, 3);
  for (int t = 0; t < 128; ++t)
    for (int s = 0; s < 128; ++s) {
      const double r = std::hypot((s + 0.5) / 64 - 1, (t + 0.5) / 64 - 1);
      uint8_t* p = ART_px(img, s, t);
      if (r > 1) continue;
      const bool tip = r > 0.9;
      p[0] = static_cast<uint8_t>(tip ? 200 : 60 + 40 * r);
      p[1] = static_cast<uint8_t>(tip ? 180 : 60 + 40 * r);
      p[2] = static_cast<uint8_t>(tip ? 30 : 62 + 40 * r);
    }
  return img;
}

// The stored path field is replaced by the reader with the path it was asked
// to read, so what the writer put there (this machine's install folder) is
// blanked: the files are the same wherever they were generated.
int forget_stored_path(const std::string& file, std::string* err)
{
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  const std::string zeros(ACF_STR_DIM, '\0');
  f.seekp(static_cast<std::streamoff>(ACF_FILE_BYTES - ACF_BODY_BYTES + offsetof(veh_struct, path)));
  f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  f.close();
  if (!f) {
    *err = "cannot blank the stored path of " + file;
    return 0;
  }
  return 1;
}

// The stored part of the aircraft record with the fields that keep moving by
// design blanked: each blade's sweep steps about its design point every
// frame, and the blade incidence follows it.
void still_part(const veh_struct& v, std::vector<unsigned char>* b)
{
  b->resize(ACF_BODY_BYTES);
  std::memcpy(b->data(), &v, ACF_BODY_BYTES);
  std::fill_n(b->data() + offsetof(veh_struct, bladesweep), sizeof v.bladesweep, 0);
  std::fill_n(b->data() + offsetof(veh_struct, incidence), sizeof v.incidence, 0);
}

}  // namespace

// The editor's rebuild of a frame (the defining angles, the geometry, then
// the derived data of every part, gear constants and resting height and
// pitch) is run on the aircraft, as the editor's batch conversion does,
// until a frame changes nothing but the blade sweeps; at the editor's frame
// period, whatever the caller's. The aircraft first carries what the editor
// adds as it opens it, its weapons' bodies. Opening and saving it in the
// editor then moves only what moves by design.
int CG_settle_aircraft(int p, std::string* err)
{
  constexpr int kMaxFrames = 5000;  // the resting height moves 0.05 ft a frame
  constexpr float kEditorFrame = 0.02f;
  // The editor loads the weapons the stations name as it opens the file,
  // each into the body of its station's number: the same weapons built here.
  for (int st = 0; st < ACF_WPN_STATIONS; ++st) {
    const std::string name(veh[p].wpn_name[st], strnlen(veh[p].wpn_name[st], sizeof veh[p].wpn_name[st]));
    if (name.empty()) continue;
    int k = 0;
    while (k < cg_weapon_count && name != cg_weapons[k].file) ++k;
    if (!CG_build_weapon(k, p, st)) {
      *err = "carries the weapon " + name + ", which is not generated";
      return 0;
    }
  }
  // The editor's rebuild works on slot 0: another slot's aircraft is
  // brought there and back, slot 0's own kept aside.
  std::unique_ptr<veh_struct> held;
  if (p != 0) {
    held = std::make_unique<veh_struct>(veh[0]);
    veh[0] = veh[p];
  }
  const flt_struct held_flt = flt[0];
  const float held_prd = mnw.prd_FM;
  mnw.prd_FM = kEditorFrame;
  const auto restore = [&] {
    if (p != 0) {
      veh[p] = veh[0];
      veh[0] = *held;
    }
    flt[0] = held_flt;
    mnw.prd_FM = held_prd;
  };
  std::vector<unsigned char> last, now;
  still_part(veh[0], &last);
  for (int frames = 1;; ++frames) {
    if (frames == kMaxFrames) {
      const size_t at = static_cast<size_t>(std::mismatch(now.begin(), now.end(), last.begin()).first - now.begin());
      restore();
      *err = "does not come to rest in the editor's rebuild (record byte " + std::to_string(at) + " moves)";
      return 0;
    }
    flt[0].swdi_rat = 0.0f;
    update_def_angles(0);
    load_plane_geo(0, 0, 0, 0);
    update_plane_specs();
    still_part(veh[0], &now);
    if (now == last) break;
    std::swap(now, last);
  }
  restore();
  return 1;
}

namespace {

std::string native(const std::string& program_path)
{
  std::string s = program_path;
  std::replace(s.begin(), s.end(), ':', '/');
  return s;
}

}  // namespace

int CG_build_aircraft(const cg_aircraft_struct& a, int p)
{
  veh_struct& v = veh[p];
  zero_record(v);
  const std::string rel = a.rel_path;
  set_text(v.name, sizeof(v.name), rel.substr(rel.rfind(':') + 1));
  set_text(v.path, sizeof(v.path), acf_path + rel);
  set_text(v.tailnum, sizeof(v.tailnum), a.tailnum);
  set_text(v.author, sizeof(v.author), "Built by zn_contentgen from public figures");
  set_text(v.descrip, sizeof(v.descrip), a.descrip);
  const cg_acf_layout l = CG_acf_airframe(a, v);
  CG_acf_engines(a, v, l);
  CG_acf_landing_gear(a, v, l);
  CG_acf_masses_and_limits(a, v, l);
  CG_acf_controls(a, v);
  CG_acf_equipment(a, v, l);
  CG_acf_autopilot(a, v);
  return 1;
}

int CG_write_aircraft(const std::string& install, const std::string& preview, std::string* err)
{
  MACIBM_init_records(install + "/Zephon");
  const std::vector<cg_aircraft_struct> variants = CG_variant_aircraft();
  const int all = cg_aircraft_count + static_cast<int>(variants.size());
  for (int k = 0; k < all; ++k) {
    const cg_aircraft_struct& a = k < cg_aircraft_count ? cg_aircraft[k] : variants[k - cg_aircraft_count];
    CG_build_aircraft(a, kSlot);
    const std::string path = veh[kSlot].path;
    const std::string file = native(path);
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    std::string alert;
    int ok = 0;
    try {
      // Written, then read back: the loader fills the derived values and
      // checks them, a failed check raising a fatal alert.
      ok = IO_acf(1, kSlot, 1) && IO_acf(0, kSlot, 1);
      // Brought to rest as the editor holds it after opening the file, then
      // written again and read back once more.
      if (ok) {
        std::string why;
        if (!CG_settle_aircraft(kSlot, &why)) {
          *err = "aircraft " + std::string(a.rel_path) + " " + why;
          return 0;
        }
        ok = IO_acf(1, kSlot, 1) && IO_acf(0, kSlot, 1);
      }
    } catch (const XException& e) {
      alert = ": " + e.c1_ + " " + e.c2_;
    }
    if (!ok || !alert.empty()) {
      *err = "aircraft " + std::string(a.rel_path) + " failed" + alert;
      return 0;
    }
    if (!forget_stored_path(file, err)) return 0;
    const std::string stem = file.substr(0, file.size() - 4);
    const art_image_struct paint = paint_sheet(a, 1024, 1024), paint2 = paint_sheet(a, 1024, 256);
    if (!ART_write_bmp(stem + "_paint.bmp", paint, err) || !ART_write_bmp(stem + "_paint2.bmp", paint2, err))
      return 0;
    if (a.kind == CG_PISTON || a.kind == CG_TURBOPROP || a.kind == CG_GYROPLANE)
      if (!ART_write_bmp(stem + "_prop.bmp", prop_disc(), err)) return 0;
    // The older panel's aircraft carries its own seven sheets, its bezels in
    // its paint's main colour; it has no panel picture of its own.
    if (std::strstr(a.rel_path, "Legacy")) {
      static art_image_struct atlas;
      if (atlas.px.empty() && !ART_make_atlas(ART_default_fonts(), &atlas, err)) return 0;
      if (!ART_write_legacy_sheets(stem, atlas, a.paint[0], err)) return 0;
      // Its moving maps' faces, whose screens are the older maps' whole
      // windows.
      const std::string folder = std::filesystem::path(file).parent_path().string();
      if (!CG_write_legacy_map_faces(folder, err)) return 0;
      // And the synthetic terrain view's face with the older display's page
      // buttons, for a layout of this panel that gives it one.
      if (!CG_write_legacy_hits_face(folder, err)) return 0;
      // Its airspeed dials' faces without the legend its sheet draws.
      if (!CG_write_legacy_airspeed_faces(folder, err)) return 0;
      // The text display's font, where the common artwork holds the newer
      // engine gauge's number strip.
      if (!CG_write_legacy_text_display_font(folder, err)) return 0;
      // Its radio stack's faces, for the stack at full size.
      if (!CG_write_legacy_radio_faces(folder, err)) return 0;
    }
    // A panel picture of its own, its board carried on below the design
    // space for the instruments seen looking down.
    if (CG_has_lower_board(a)) {
      const std::string folder = std::filesystem::path(file).parent_path().string();
      fs::create_directories(folder + "/cockpit/-PANELS-", ec);
      if (!ART_write_png(folder + "/cockpit/-PANELS-/panel.png", CG_style_panel_picture(a), err)) return 0;
    }
    if (!preview.empty()) {
      // The two sheets one above the other at half size.
      art_image_struct pic = ART_image(512, 640, 3);
      for (int t = 0; t < 512; ++t)
        for (int s = 0; s < 512; ++s) std::copy_n(ART_px(paint, 2 * s, 2 * t), 3, ART_px(pic, s, 128 + t));
      for (int t = 0; t < 128; ++t)
        for (int s = 0; s < 512; ++s) std::copy_n(ART_px(paint2, 2 * s, 2 * t), 3, ART_px(pic, s, t));
      const std::string rel = a.rel_path;
      std::string name = rel.substr(rel.rfind(':') + 1);
      name = name.substr(0, name.size() - 4);
      if (!ART_write_png(preview + "/paint_" + name + ".png", pic, err)) return 0;
      const art_image_struct panel =
          CG_has_lower_board(a)
              ? CG_panel_preview(veh[kSlot], CG_style_panel_picture(a), static_cast<int>(CG_LOOK_DOWN_ROWS))
              : CG_panel_preview(veh[kSlot], a.cockpit_type);
      if (!ART_write_png(preview + "/panel_" + name + ".png", panel, err)) return 0;
    }
  }
  return 1;
}
