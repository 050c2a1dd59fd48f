#include "app_fixture.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "INITNAV.h"
#include "INITPLN.h"
#include "IO_ACF.h"
#include "IO_UTILS.h"
#include "acf_fixtures.h"
#include "plat_files.h"

void LoadTest::SetUp()
{
  start_records_in(dir.folder());
  set_planet_specs(0);  // the Earth's air
  set_part_names();
  stg.numacf = 1;
  for (int p = 0; p < ACF_SLOTS; p++) plane_forget(p);
  xer.open(dir.folder() + "Error.out", false);
  cyc.open(dir.folder() + "Zephon.out", false);
  put_default_liner("liner.afl");
  ASSERT_EQ(fx_put_spec_files(), 1);
  ASSERT_TRUE(alerts.alerts().empty()) << alerts.last_first_line();
}

void LoadTest::TearDown()
{
  if (HasFailure()) {
    for (const ALERT_record& a : alerts.alerts()) {
      std::cerr << "alert " << a.type << " " << a.file << ":" << a.line << ": " << a.lines[0] << " | " << a.lines[1]
                << " | " << a.lines[2] << " | " << a.lines[3] << "\n";
    }
  }
  cyc.close();
  xer.close();
  for (int p = 0; p < ACF_SLOTS; p++) {
    zero_record(veh[p]);
    zero_record(flt[p]);
  }
}

int LoadTest::load(int p, const std::string& file, const std::function<void(veh_struct&)>& edit)
{
  make_liner(p, file);
  if (edit) edit(veh[p]);
  EXPECT_EQ(write_slot(p), 1) << file;
  alerts.clear();
  zero_record(veh[p]);
  std::memset(veh[p].path, 0, sizeof(veh[p].path));
  std::strcpy(veh[p].path, (acf_path + file).c_str());
  return load_plane(p);
}

std::string LoadTest::report()
{
  cyc.flush();
  std::ifstream in(dir.folder() + "Zephon.out", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  const std::string folder = app_path;
  for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at)) {
    text.replace(at, folder.size(), "<install>/");
  }
  return text;
}
