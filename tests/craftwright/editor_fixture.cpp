#include "editor_fixture.h"

#include <algorithm>
#include <cstring>

#include "HL_DRPLANE_texset.h"
#include "HL_TYPES.h"
#include "IO_PRF.h"
#include "PLN_KEYS.h"
#include "PLN_NEW.h"
#include "PLN_STG.h"
#include "plat_rand.h"

std::vector<std::string> editor_loads;
std::vector<std::string> editor_loadable;

namespace {

int recording_loader(int, int index, int, const std::string& path)
{
  editor_loads.push_back(std::to_string(index) + " " + path);
  return std::find(editor_loadable.begin(), editor_loadable.end(), path) != editor_loadable.end() ? 1 : 0;
}

}  // namespace

void EditorTest::SetUp()
{
  start_records_in(dir.folder());
  std::memset(static_cast<void*>(&pln_stg), 0, sizeof pln_stg);
  pln_pending_calls.clear();
  editor_loads.clear();
  editor_loadable.clear();
  geo_set_image_loader(recording_loader);
  g_done = 0;
}

void EditorTest::TearDown()
{
  geo_set_image_loader(nullptr);
  crt_srand(1);
}

void EditorTest::start_editor()
{
  PLN_start_settings();
  setup_base_acf();
}

std::string EditorTest::quit_and_read_prefs()
{
  EXPECT_EQ(handle_prefs(PRF_GEN, IO_WRITE, gen_path), 1);
  return dir.read(prefs_rel());
}

int prf_int(const std::string& bytes, size_t at)
{
  int v = 0;
  if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

float prf_flt(const std::string& bytes, size_t at)
{
  float v = 0;
  if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

double prf_dob(const std::string& bytes, size_t at)
{
  double v = 0;
  if (at + 8 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 8);
  return v;
}

void prf_put_int(std::string* bytes, size_t at, int v) { std::memcpy(bytes->data() + at, &v, 4); }

void prf_put_flt(std::string* bytes, size_t at, float v) { std::memcpy(bytes->data() + at, &v, 4); }
