// Writes the seed corpora with the system's own writers:
// make_seeds <fuzz/corpus folder>.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <tuple>
#include <vector>

#include <png.h>

#include "FUNCT.h"
#include "HL_BITMAP.h"
#include "HL_TYPES.h"
#include "IO_ACF.h"
#include "IO_ENV_tile.h"
#include "IO_PRF.h"
#include "IO_UTILS.h"
#include "SIM_MAIN_records.h"
#include "acf_fixtures.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

static fs::path native(const std::string& prog_path)
{
  std::string p = prog_path;
  for (size_t i = app_path.size(); i < p.size(); ++i) {
    if (p[i] == ':') p[i] = '/';
  }
  return p;
}

static void keep(const std::string& prog_path, const fs::path& dest)
{
  fs::create_directories(dest.parent_path());
  fs::path from = native(prog_path);
  // Saved names get a lower-case extension.
  if (!fs::exists(from)) {
    std::string s = from.string();
    for (size_t i = s.size() - 3; i < s.size(); ++i) s[i] = static_cast<char>(std::tolower(s[i]));
    from = s;
  }
  fs::copy_file(from, dest, fs::copy_options::overwrite_existing);
  std::printf("%s\n", dest.string().c_str());
}

static void flight_values()
{
  std::strcpy(veh[0].name, "Cessna 172SP.acf");
  std::strcpy(veh[0].path, "Aircraft:General Aviation:Cessna 172SP:Cessna 172SP.acf");
  std::strcpy(msc.apt_id_str, "KSEA");
  std::strcpy(msc.log_pilot, "Zephon Pilot.txt");
  mnw.joy_AXIS_use[0] = 1;
  mnw.joy_BUTN_use[0] = 12;
  std::strcpy(net.their_ip_str[0], "127.0.0.1");
  std::strcpy(net.their_port_str[0], "49000");
  rel.real_MTBF_hours = 1000.0f;
  pat.cntr_record = 3;
  pat.snap[3].chr_dat[0] = 1;
  pat.snap[3].lcl_tot_time[1] = 42.0f;
}

// Tiles of every version with each kind of record, small enough to mutate.
static void env_seeds(const fs::path& dir)
{
  ENV_tile t;
  ENV_tile_init(&t, 0, 33, -117);
  for (size_t k = 0; k < t.grid.size(); ++k) {
    t.grid[k].ele = static_cast<float>(k % 97);
    t.grid[k].landuse = static_cast<uint16_t>(k % 7 == 0 ? 1 : k % 11 == 0 ? 1000 : 4);
  }
  t.objects = {{2, 33.2f, -116.8f, 100.0f, ""}, {8, 33.3f, -116.7f, 45.0f, "barn"}, {3, 33.4f, -116.6f, 300.0f, ""}};
  for (int kind = 0; kind < ENV_LINE_KINDS; ++kind)
    t.lines[kind] = {{33.5f, -116.9f + 0.01f * kind, 0}, {33.52f, -116.85f, 0}, {33.6f, -116.8f, 1}};
  t.tex_names = {"rock"};
  fs::create_directories(dir);
  for (const auto& [version, mark, name] :
       {std::tuple{650, 'i', "v650.env"}, std::tuple{631, 'i', "v631.env"}, std::tuple{61, 'a', "v61_big.env"}}) {
    std::string err;
    const std::string bytes = ENV_tile_bytes(t, &err, version, mark);
    FILE* f = std::fopen((dir / name).string().c_str(), "wb");
    if (f) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
    std::printf("%s\n", (dir / name).string().c_str());
  }
}

// Aircraft files of the current layout that the loader flies: the default
// aircraft (the trainer), and the same aircraft as a machine of the other
// byte order writes it (mark 'a', the version and every number reversed). A
// seed the reader refuses keeps every mutation in the reader's first checks.
static void aircraft_seeds(const fs::path& out)
{
  const auto write = [](const fs::path& dest, char mark, const std::string& body) {
    fs::create_directories(dest.parent_path());
    std::string bytes(1, mark);
    const uint32_t version = ACF_VERSION;
    for (int k = 0; k < 4; ++k)
      bytes += static_cast<char>(mark == 'a' ? version >> (8 * (3 - k)) & 0xff : version >> (8 * k) & 0xff);
    bytes += body;
    FILE* f = std::fopen(dest.string().c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "could not write %s\n", dest.string().c_str());
      std::exit(1);
    }
    std::printf("%s\n", dest.string().c_str());
  };
  if (!fx_put_default_aircraft()) {
    std::fprintf(stderr, "could not write the default aircraft\n");
    std::exit(1);
  }
  const std::string file = native_path(app_path + stg.def_pln_path);
  std::string bytes;
  if (FILE* f = std::fopen(file.c_str(), "rb")) {
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    std::fclose(f);
  }
  if (bytes.size() != static_cast<size_t>(ACF_FILE_BYTES)) {
    std::fprintf(stderr, "could not read back %s\n", file.c_str());
    std::exit(1);
  }
  const std::string body = bytes.substr(5);
  std::memcpy(static_cast<void*>(&veh[0]), body.data(), ACF_BODY_BYTES);
  veh[0].is_APL = 1;  // the foreign file marks itself so
  const std::string foreign = fx_swap_body(fx_body_bytes(veh[0]));
  zero_record(veh[0]);
  for (const char* target : {"fuzz_acf", "fuzz_plane_load"}) {
    write(out / target / "trainer.acf", 'i', body);
    write(out / target / "trainer_foreign.acf", 'a', foreign);
  }
}

// Small images with a distinct colour in every pixel: BMP files by the
// program's own writer (an odd width, so rows carry padding), PNG files by
// libpng in each colour layout the loader converts from.
static void images(const fs::path& out)
{
  const int sizes[][2] = {{5, 3}, {16, 8}};
  for (const auto& wh : sizes) {
    const int w = wh[0], h = wh[1];
    for (int i = 0; i < w * h * 3; ++i) scratch_array[i] = static_cast<uint8_t>(i * 37 + 11);
    const std::string name = std::to_string(w) + "x" + std::to_string(h) + ".bmp";
    const std::string prog = bmp_path + name;
    fs::create_directories(native(bmp_path));
    OGL_make_bmp(prog, w, h);
    keep(prog, out / "fuzz_bmp" / name);
  }
  const struct {
    const char* name;
    png_uint_32 format;
    int w, h;
  } pngs[] = {{"rgb_5x3.png", PNG_FORMAT_RGB, 5, 3},
              {"rgba_4x4.png", PNG_FORMAT_RGBA, 4, 4},
              {"grey_7x2.png", PNG_FORMAT_GRAY, 7, 2},
              {"grey_alpha_3x3.png", PNG_FORMAT_GA, 3, 3}};
  for (const auto& p : pngs) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(p.w);
    img.height = static_cast<png_uint_32>(p.h);
    img.format = p.format;
    std::vector<uint8_t> px(PNG_IMAGE_SIZE(img));
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 53 + 7);
    const fs::path dest = out / "fuzz_png" / p.name;
    fs::create_directories(dest.parent_path());
    if (!png_image_write_to_file(&img, dest.string().c_str(), 0, px.data(), 0, nullptr)) {
      std::fprintf(stderr, "could not write %s\n", dest.string().c_str());
      std::exit(1);
    }
    std::printf("%s\n", dest.string().c_str());
  }
}

int main(int argc, char** argv)
{
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seeds <corpus folder>\n");
    return 2;
  }
  const fs::path out = argv[1];
  fuzz_start();
  for (const char* folder : {"Resources:Preferences:", "Output:situations:", "Output:logbooks:", "Output:FMS plans:"}) {
    fs::create_directories(native(app_path + folder));
  }

  handle_prefs(PRF_RES, IO_WRITE, res_path);
  keep(res_path, out / "fuzz_res_prefs" / "default.prf");
  handle_prefs(PRF_GEN, IO_WRITE, gen_path);
  keep(gen_path, out / "fuzz_prefs" / "default.prf");
  handle_prefs(PRF_SIT, IO_WRITE, sit_path + "default.sit");
  keep(sit_path + "default.sit", out / "fuzz_prefs" / "default.sit");
  flight_values();
  handle_prefs(PRF_SIT, IO_WRITE, sit_path + "flight.sit");
  keep(sit_path + "flight.sit", out / "fuzz_prefs" / "flight.sit");

  msc.log_index = -1;
  logbook_write();
  keep(log_path + "Zephon Pilot.txt", out / "fuzz_logbook" / "empty.txt");
  std::strcpy(veh[0].tailnum, "N172SP");
  logbook_entry();
  msc.log_flit_time[0] = 1.5f;
  msc.log_numb_land[0] = 2;
  std::strcpy(msc.log_dest[0], "KPDX");
  logbook_entry();
  msc.log_tail[1][0] = 0;
  logbook_write();
  keep(log_path + "Zephon Pilot.txt", out / "fuzz_logbook" / "two_flights.txt");

  nav.fms_type[0] = 1;
  std::strcpy(nav.fms_idstr[0], "KSEA");
  std::strcpy(nav.fms_altstr[0], "1200");
  nav.fms_lat[0] = 47.45f;
  nav.fms_lon[0] = -122.31f;
  nav.fms_type[1] = 11;
  std::strcpy(nav.fms_idstr[1], "ALDER");
  save_load_fms_file(FMS_SAVE, fms_path + "route.FMS");
  keep(fms_path + "route.FMS", out / "fuzz_fms" / "route.fms");

  env_seeds(out / "fuzz_env");
  images(out);
  aircraft_seeds(out);
  return 0;
}
