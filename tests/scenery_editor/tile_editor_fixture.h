// The scenery editor's tile fixture: records started in a fresh install
// folder, the start tile at 33 N, 119 W, alerts captured, "Error.out" opened
// in the folder, and helpers that put tiles where the editor looks.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "HL_TYPES.h"
#include "IO_ENV_parse.h"
#include "IO_ENV_tile.h"
#include "IO_UTILS.h"
#include "WRL_IO_ENV.h"
#include "WRL_STG.h"
#include "test_support.h"

class TileEditorTest : public testing::Test {
protected:
  void SetUp() override
  {
    start_records_in(dir_.folder());
    xer.close();
    xer.clear();
    xer.open(dir_.folder() + "Error.out", false);
    vec_apt.clear();
    vec_nav.clear();
    wrl_stg = wrl_stg_struct{};
    wrl_tile = ENV_tile{};
    wrl_unread_tile.clear();
    stl.custom_scene_path.clear();
    go_to(0, 33, -119);
  }
  void TearDown() override { xer.close(); }

  static void go_to(int planet, int lat, int lon)
  {
    env.planet = planet;
    env.lat_sou = static_cast<float>(lat);
    env.lon_wes = static_cast<float>(lon);
  }

  std::string error_text() const
  {
    xer.flush();
    return read_native(dir_.folder() + "Error.out");
  }
  static std::string read_native(const std::string& native)
  {
    std::ifstream f(native, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static void write_native(const std::string& native, const std::string& bytes)
  {
    std::filesystem::create_directories(std::filesystem::path(native).parent_path());
    std::ofstream f(native, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string bytes_of(const ENV_tile& t, int version = 650, char mark = 'i')
  {
    std::string err;
    std::string b = ENV_tile_bytes(t, &err, version, mark);
    EXPECT_EQ(err, "");
    return b;
  }
  // Native path of the tile file under a "... nav data:" program folder.
  static std::string tile_at(const std::string& nav_folder, int lat = 33, int lon = -119)
  {
    std::string native = nav_folder + ENV_tile_rel_path(lat, lon);
    set_dir_chars(&native);
    return native;
  }
  static std::string custom_tile(const std::string& folder, int lat = 33, int lon = -119)
  {
    return tile_at(cus_path + folder + ":Earth nav data:", lat, lon);
  }
  static std::string default_tile(int lat = 33, int lon = -119) { return tile_at(ear_path, lat, lon); }

  static ENV_tile empty_tile(int lat = 33, int lon = -119)
  {
    ENV_tile t;
    ENV_tile_init(&t, 0, lat, lon);
    return t;
  }
  static ENV_vertex& at(ENV_tile& t, int i, int j) { return t.grid[static_cast<size_t>(j) * ENV_grid_cols(0) + i]; }

  // The lines of every alert raised, joined by '|', alert after alert.
  std::string alert_text() const
  {
    std::string s;
    for (const ALERT_record& a : alerts_.alerts()) {
      for (const std::string& l : a.lines) s += l + "|";
      s += "\n";
    }
    return s;
  }

  TempDir dir_;
  AlertCapture alerts_;
};
