// Stage 2's world textures: runway images, buildings, vehicles, clouds,
// flames, overlays, light sprites, the moon's phases, the sea's frames, roads
// and trees, each into its fixed texture slot.
#include "3_init_textures.h"

#include <cstdio>
#include <string>

#include "3_init.h"
#include "HL_BITMAP.h"
#include "HL_TYPES.h"
#include "SCN_AIRPORTS_pave.h"
#include "plat_rand.h"

namespace {

// Pictures drawn light on black are blended by their brightness: their alpha
// is the mean of the colour. Surfaces are opaque.
constexpr int OPAQUE = BMP_FILTER_RGB_MIP, BY_BRIGHTNESS = BMP_FILTER_GREY_MIP;

struct world_tex {
  int slot;
  const char* file;
  int filter;
};

constexpr world_tex FIXED[] = {
    {190, "world:buildings:buildings.bmp", OPAQUE},
    {191, "world:buildings:buildings_LIT.bmp", OPAQUE},
    {192, "world:buildings:deck.bmp", OPAQUE},
    {193, "world:buildings:surfaces.bmp", OPAQUE},
    {194, "world:roads:cars.bmp", OPAQUE},
    {195, "world:person.bmp", OPAQUE},
    {196, "world:HITS1.bmp", BY_BRIGHTNESS},
    {197, "world:HITS2.bmp", BY_BRIGHTNESS},
    {198, "world:chute.bmp", OPAQUE},
    {199, "world:balloons:balloon1.bmp", OPAQUE},
    {200, "world:balloons:balloon2.bmp", OPAQUE},
    {201, "world:balloons:balloon3.bmp", OPAQUE},
    {202, "world:balloons:balloon4.bmp", OPAQUE},
    {205, "world:clouds:cld_ocast_1.bmp", BY_BRIGHTNESS},
    {207, "world:fire:fire.bmp", BY_BRIGHTNESS},
    {208, "world:fire:flame_burner_fast.bmp", BY_BRIGHTNESS},
    {209, "world:fire:flame_burner_slow.bmp", BY_BRIGHTNESS},
    {210, "world:fire:flame_rocket_liq.bmp", BY_BRIGHTNESS},
    {211, "world:fire:flame_rocket_sol.bmp", BY_BRIGHTNESS},
    {212, "world:overlays:aurora_1.bmp", BY_BRIGHTNESS},
    {213, "world:overlays:aurora_2.bmp", BY_BRIGHTNESS},
    {214, "world:overlays:aurora_3.bmp", BY_BRIGHTNESS},
    {215, "world:overlays:aurora_4.bmp", BY_BRIGHTNESS},
    {216, "world:overlays:fence.bmp", BY_BRIGHTNESS},
    {217, "world:overlays:ice.bmp", BY_BRIGHTNESS},
    {219, "world:overlays:scratches.bmp", BY_BRIGHTNESS},
    {220, "world:overlays:snow.bmp", BY_BRIGHTNESS},
    {221, "world:overlays:wake.bmp", BY_BRIGHTNESS},
    {222, "world:overlays:win_damage.bmp", BY_BRIGHTNESS},
    {223, "world:overlays:static.bmp", BY_BRIGHTNESS},
    {224, "world:lites:landing_light.bmp", BY_BRIGHTNESS},
    {225, "world:lites:lights.bmp", BY_BRIGHTNESS},
    {226, "world:lites:sun_glow.bmp", BY_BRIGHTNESS},
    {227, "world:lites:sun_reflection.bmp", BY_BRIGHTNESS},
    {363, "world:movie.bmp", OPAQUE},
    {364, "world:roads:highway.bmp", OPAQUE},
    {365, "world:roads:highway_bridge.bmp", OPAQUE},
    {366, "world:roads:trail.bmp", OPAQUE},
    {367, "world:roads:trail_bridge.bmp", OPAQUE},
    {368, "world:roads:railroad.bmp", OPAQUE},
    {369, "world:roads:railroad_bridge.bmp", OPAQUE},
    {370, "runways:taxiline.bmp", OPAQUE},
    {371, "world:roads:riverbank.bmp", OPAQUE},
    {379, "world:trees:tree_side.bmp", BY_BRIGHTNESS},
    {380, "world:trees:tree1_0_0.bmp", BY_BRIGHTNESS},
    {381, "world:trees:tree1_1_0.bmp", BY_BRIGHTNESS},
    {382, "world:trees:tree1_2_0.bmp", BY_BRIGHTNESS},
    {383, "world:trees:tree1_3_0.bmp", BY_BRIGHTNESS},
    {384, "world:trees:tree1_4_0.bmp", BY_BRIGHTNESS},
    {385, "world:trees:tree1_5_0.bmp", BY_BRIGHTNESS},
};

constexpr const char* SEA_STATES[7] = {"1 Calm",   "2 Smooth", "3 Slight",    "4 Moderate",
                                       "5 Rough", "6 Very Rough", "7 High"};

// One of n numbered variants of a picture, drawn with the program's own
// generator so that a seeded run picks the same clouds.
std::string variant(const char* stem, int n)
{
  return std::string(stem) + std::to_string(1 + crt_rand() * n / (CRT_RAND_MAX + 1)) + ".bmp";
}

}  // namespace

int INIT_world_texture_files()
{
  int loaded = 0;
  auto load = [&loaded](int slot, const std::string& file, int filter) {
    loaded += INIT_calls.texbmp(BMP_LOAD_TEXTURE, slot, filter, file) != 0;
  };
  for (int slot = 50; slot <= 176; ++slot) {
    const std::string file = SCN_AIRPORTS_texture_file(slot);
    if (!file.empty()) load(slot, file, OPAQUE);
  }
  for (const world_tex& t : FIXED) load(t.slot, t.file, t.filter);
  load(203, variant("world:clouds:cld_cirrus_", 9), BY_BRIGHTNESS);
  load(204, variant("world:clouds:cld_stratus_", 2), BY_BRIGHTNESS);
  load(206, variant("world:clouds:cld_puff_", 2), BY_BRIGHTNESS);
  for (int k = 1; k <= 23; ++k) {
    char name[32];
    std::snprintf(name, sizeof name, "world:moon:moon%02d.bmp", k);
    load(227 + k, name, BY_BRIGHTNESS);
  }
  for (int s = 1; s <= 7; ++s)
    for (int f = 1; f <= 16; ++f) {
      char name[32];
      std::snprintf(name, sizeof name, "sea%02d.bmp", f);
      load(251 + 16 * (s - 1) + (f - 1), std::string("terrain:water -90+90 -180+180:") + SEA_STATES[s - 1] + ":" + name,
           OPAQUE);
    }
  return loaded;
}
