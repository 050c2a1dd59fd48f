// Automatic scenery: what stands on every terrain cell of a land-use texture,
// read from the small text file beside that texture, and the road chains its
// cars drive along. The table `ag` is filled by grab_tex_specs when a
// land-use texture is (re)loaded and walked by plot_cus_spec every frame; the
// road cars move once per frame in the world step (SCN_CARS_step).
#pragma once
#include <string>
#include <vector>

constexpr int AG_TEXES = 49;    // land-use texture slots
constexpr int AG_CLASSES = 6;   // objects, trees, forests, lights, parked cars, road points
constexpr int AG_OBJ = 0, AG_TREE = 1, AG_FOREST = 2, AG_LITE = 3, AG_CAR = 4, AG_ROAD = 5;

// One entry of a list: where in the cell it stands (ratios, west-south 0),
// its random spread and chance, and the fields of its class. The act_ fields
// are the moving car of a road point.
struct ag_obj_struct {
  float rat_x;
  float rat_z;
  float ran_xz;
  float chance;
  float psi;  // degrees
  int index1;  // first and last model of an object entry (vec_mod)
  int index2;
  float y;  // a light's height above the ground, metres
  float r, g, b;
  int tre_type;
  int nex_road;  // next point of the chain, in the same list
  char act_brake;
  char act_blink;  // 1 none; 0 turning to a smaller heading, 2 to a larger one
  int act_road;    // point at which the car's segment starts
  float act_ratio;  // how far along that segment, 0..1
  float act_rat_x;
  float act_rat_z;
};

struct ag_struct {
  std::vector<ag_obj_struct> obj;
};

extern ag_struct ag[AG_TEXES][AG_CLASSES];

// Empties every list (first-time set-up).
void init_tex_specs();
// Replaces the lists of land-use texture t with those of the file at
// spec_path (a program path). A missing file leaves them empty.
void grab_tex_specs(const std::string& spec_path, int t);
// The rule file of a land-use texture whose picture lies at
// tex_path (relative to the artwork folder): beside it, ".txt" for ".bmp".
std::string AG_spec_path(const std::string& bmp_folder, const std::string& tex_path);
// 1 when a name from a rule file is a plain name below the
// automatic-scenery object folder: ':' sub-folders, no empty, "." or ".."
// part, no other separator or control character.
int AG_name_is_plain(const std::string& name);

// The entry step of a density setting: 6 - level for 1..5, levels above 5
// count as 5; 0 (draw nothing) for 0 and below.
int AG_step(int aglevel);

// Every automatic-scenery object placed in the cells i1..i2, j1..j2 at the
// scenery density setting, with the model, place and heading its drawing
// uses: visit(M, x, y, z, psi, ctx) for each.
using AG_object_visit = void (*)(int M, float x, float y, float z, float psi, void* ctx);
void AG_each_object(int i1, int i2, int j1, int j2, AG_object_visit visit, void* ctx);

// The ground height at (x, z) on the terrain surface of cell (i, j).
float hs_h(int i, int j, float x, float z);

// Adds the automatic scenery's parked and moving cars of the cells near the
// viewer and the vehicles along the open sides of airport areas to the
// frame's vehicle list (no drawing; plot_cus_spec calls it).
void AG_collect_vehicles();

// The scene query's part for the automatic scenery (OBJ_roof_test calls it):
// the objects the drawing places in the aircraft's cell and its neighbours,
// at the density setting's step, offer their hard roofs to the aircraft at
// px, py, pz, whether or not the view shows them.
void AG_roof_test(double px, double py, double pz);

// Moves every road car of the automatic scenery on by dt seconds (all
// textures, all points). Called once per frame by SCN_CARS_step.
void AG_move_road_cars(float dt);
// Puts the run-time car of road point k of texture t where its reader put it.
void AG_reset_road_car(int t, int k);
