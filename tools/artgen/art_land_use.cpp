// The land-use table: which terrain texture draws each land-use code.
#include "artgen.h"

// The classes of the scenery editor's list, water first. The class "HITS_EFIS_water"
// has no record: a code no record names draws with texture 0, which is water.
#define ZN_TERRAIN "-90+90 -180+180:"
const art_land_use_struct art_land_use[80] = {
    {"Inland_Water", 14, ZN_TERRAIN "water"},
    {"Sea_Water", 15, ZN_TERRAIN "water"},
    {"Mars_(yes_the_planet)", 0, ZN_TERRAIN "mars"},
    {"General_Urban_from_USGS", 1, ZN_TERRAIN "urban_residential"},
    {"Low_Sparse_Grassland", 2, ZN_TERRAIN "grass_sparse"},
    {"Coniferous_Forest", 3, ZN_TERRAIN "forest_conifer"},
    {"Deciduous_Conifer_Forest", 4, ZN_TERRAIN "forest_mixed"},
    {"Deciduous_Broadleaf_Forests", 5, ZN_TERRAIN "forest_deciduous"},
    {"Evergreen_Broadleaf_Forests", 6, ZN_TERRAIN "forest_tropical"},
    {"Tall_Grasses_and_Shrubs", 7, ZN_TERRAIN "shrub"},
    {"Bare_Desert", 8, ZN_TERRAIN "desert"},
    {"Upland_Tundra", 9, ZN_TERRAIN "tundra"},
    {"Irrigated_Grassland", 10, ZN_TERRAIN "grass"},
    {"Semi_Desert", 11, ZN_TERRAIN "desert_semi"},
    {"Glacier_Ice", 12, ZN_TERRAIN "ice"},
    {"Wooded_Wet_Swamp", 13, ZN_TERRAIN "wetland"},
    {"Shrub_Evergreen", 16, ZN_TERRAIN "shrub"},
    {"Shrub_Deciduous", 17, ZN_TERRAIN "shrub"},
    {"Evergreen_Forest_and_Fields", 19, ZN_TERRAIN "fields_woods"},
    {"Cool_Rain_Forest", 20, ZN_TERRAIN "forest_conifer"},
    {"Conifer_Boreal_Forest", 21, ZN_TERRAIN "forest_conifer"},
    {"Cool_Conifer_Forest", 22, ZN_TERRAIN "forest_conifer"},
    {"Cool_Mixed_Forest", 23, ZN_TERRAIN "forest_mixed"},
    {"Mixed_Forest", 24, ZN_TERRAIN "forest_mixed"},
    {"Cool_Broadleaf_Forest", 25, ZN_TERRAIN "forest_deciduous"},
    {"Deciduous_Broadleaf_Forest", 26, ZN_TERRAIN "forest_deciduous"},
    {"Conifer_Forest", 27, ZN_TERRAIN "forest_conifer"},
    {"Montane_Tropical_Forests", 28, ZN_TERRAIN "forest_tropical"},
    {"Seasonal_Tropical_Forest", 29, ZN_TERRAIN "forest_tropical"},
    {"Cool_Crops_and_Towns", 30, ZN_TERRAIN "crops_towns"},
    {"Crops_and_Town", 31, ZN_TERRAIN "crops_towns"},
    {"Dry_Tropical_Woods", 32, ZN_TERRAIN "savanna"},
    {"Tropical_Rainforest", 33, ZN_TERRAIN "forest_tropical"},
    {"Tropical_Degraded_Forest", 34, ZN_TERRAIN "forest_tropical"},
    {"Corn_and_Beans_Cropland", 35, ZN_TERRAIN "crops"},
    {"Rice_Paddy_and_Field", 36, ZN_TERRAIN "crops_wet"},
    {"Hot_Irrigated_Cropland", 37, ZN_TERRAIN "crops"},
    {"Cool_Irrigated_Cropland", 38, ZN_TERRAIN "crops"},
    {"Cool_Grasses_and_Shrubs", 40, ZN_TERRAIN "grass"},
    {"Hot_Mild_Grasses_and_Shrubs", 41, ZN_TERRAIN "grass"},
    {"Cold_Grassland", 42, ZN_TERRAIN "grass_sparse"},
    {"Savanna_Woods", 43, ZN_TERRAIN "savanna"},
    {"Mire_Bog_Fen", 44, ZN_TERRAIN "wetland"},
    {"Marsh_Wetland", 45, ZN_TERRAIN "wetland"},
    {"Mediterranean_Scrub", 46, ZN_TERRAIN "shrub_dry"},
    {"Dry_Woody_Scrub", 47, ZN_TERRAIN "shrub_dry"},
    {"Sand_Desert", 50, ZN_TERRAIN "desert"},
    {"Semi_Desert_Shrubs", 51, ZN_TERRAIN "desert_semi"},
    {"Semi_Desert_Sage", 52, ZN_TERRAIN "desert_semi"},
    {"Barren_Tundra", 53, ZN_TERRAIN "tundra"},
    {"Cool_Southern_Hem_Forest", 54, ZN_TERRAIN "forest_mixed"},
    {"Cool_Fields_and_Woods", 55, ZN_TERRAIN "fields_woods"},
    {"Forest_and_Field", 56, ZN_TERRAIN "fields_woods"},
    {"Cool_Forest_and_Field", 57, ZN_TERRAIN "fields_woods"},
    {"Fields_and_Woody_Savanna", 58, ZN_TERRAIN "savanna"},
    {"Succulent_and_Thorn_Scrub", 59, ZN_TERRAIN "shrub_dry"},
    {"Small_Leaf_Mixed_Woods", 60, ZN_TERRAIN "forest_mixed"},
    {"Deciduous_Mixed_Boreal_Forest", 61, ZN_TERRAIN "forest_mixed"},
    {"Narrow_Conifers", 62, ZN_TERRAIN "forest_conifer"},
    {"Wooded_Tundra", 63, ZN_TERRAIN "tundra"},
    {"Heath_Scrub", 64, ZN_TERRAIN "shrub"},
    {"Polar_and_Alpine_Desert", 69, ZN_TERRAIN "ice"},
    {"Mangrove", 72, ZN_TERRAIN "wetland"},
    {"Crop_and_Water_Mixtures", 76, ZN_TERRAIN "crops_wet"},
    {"Southern_Hem_Mixed_Forest", 78, ZN_TERRAIN "forest_mixed"},
    {"Wet_Sclerophylic_Forest", 79, ZN_TERRAIN "forest_tropical"},
    {"Urban_Outlay", 80, ZN_TERRAIN "urban_residential"},
    {"Urban_Residential", 81, ZN_TERRAIN "urban_residential"},
    {"Urban_Commercial", 82, ZN_TERRAIN "urban_commercial"},
    {"Urban_Industrial", 83, ZN_TERRAIN "urban_commercial"},
    {"Airport_Premisis", 84, ZN_TERRAIN "airport"},
    {"HITS_EFIS_land", 85, ZN_TERRAIN "synthetic_land"},
    {"Moist_Eucalyptus", 89, ZN_TERRAIN "forest_tropical"},
    {"Rain_Green_Tropical_Forest", 90, ZN_TERRAIN "forest_tropical"},
    {"Woody_Savanna", 91, ZN_TERRAIN "savanna"},
    {"Broadleaf_Crops", 92, ZN_TERRAIN "crops"},
    {"Grass_Crops", 93, ZN_TERRAIN "crops"},
    {"Crops_Grass_Shrubs", 94, ZN_TERRAIN "crops"},
    {"Evergreen_Tree_Crop", 95, ZN_TERRAIN "orchard"},
    {"Deciduous_Tree_Crop", 96, ZN_TERRAIN "orchard"},
};
#undef ZN_TERRAIN

std::string ART_land_use_table()
{
  std::string f = "I\n3 version\n";
  f += "Land-use table: which terrain texture draws each land-use code of the scenery.\n";
  f += "One record a line: the class name (one word), the land-use code 0..96, the texture.\n";
  f += "A texture is a path below terrain:, without its 0_000 ending and extension.\n";
  f += "Codes 14 and 15 are water; water textures must come before every land texture.\n";
  f += "Exactly 80 records follow.\n";
  for (const art_land_use_struct& r : art_land_use)
    f += std::string(r.label) + "\t" + std::to_string(r.code) + "\t" + r.texture + "\n";
  return f;
}
