#include "PLN_PANEL_DEFAULT.h"

#include "HL_TYPES.h"
#include "HL_UNDO.h"
#include "PLN_PANEL.h"
#include "hl_helpers.h"

namespace {

// Layout A: 63 slots.
const pnl_default_slot layout_A[] = {
    {0, 512, 440}, {339, 100, 319}, {29, 624, 53},  // tailnum, stall_GA, but_battery
    {30, 657, 53}, {151, 355, 167}, {348, 275, 52},  // but_avionics, RMI_N12GPS_GA, fuel_round_GA
    {19, 178, 11}, {36, 101, 115}, {66, 976, 42},  // but_brakes, but_starter_HM, elv_trim_act
    {67, 1005, 42}, {48, 35, 52}, {52, 96, 53},  // elv_trim_ind, han_thro_linear, han_mixture_linear
    {20, 1004, 144}, {22, 1004, 104}, {98, 665, 316},  // but_gear_handle_GA, but_gear_light_GA, alt_BC_dig
    {90, 512, 320}, {83, 355, 316}, {214, 779, 355},  // horizon_GA_vac_adjust, asi_adap_BC_dig, markers_BC
    {105, 512, 230}, {116, 512, 140}, {126, 665, 165},  // slip_HM, HSI_12GPS_GA, VVI_6000_BC
    {212, 746, 17}, {224, 823, 297}, {226, 823, 211},  // audiopanel_BC, rad_navcom1_BC, rad_navcom2_BC
    {238, 782, 124}, {240, 864, 124}, {304, 178, 200},  // DME_n12_BC, transponder_BC, engine_dig_EPR
    {1, 746, 53}, {302, 178, 300}, {306, 178, 100},  // but_land_light, engine_dig_N1, engine_dig_FF
    {346, 86, 229}, {2, 796, 53}, {1, 710, 53},  // chrono_BC, but_HUD_power, but_land_light
    {7, 824, 53}, {88, 255, 288}, {351, 86, 287},  // but_yawdamp, Mach_linear, thermo_digital
    {11, 945, 150}, {12, 974, 242}, {13, 945, 110},  // but_jettison, but_fueldump, but_chute
    {63, 942, 42}, {65, 917, 42}, {22, 997, 89},  // han_flap_BC, indicate_flap_linear, but_gear_light_GA
    {22, 1012, 89}, {56, 884, 42}, {40, 25, 115},  // but_gear_light_GA, han_sbrake1, rhe_HUD_brt_GA
    {31, 28, 159}, {32, 68, 159}, {33, 108, 159},  // but_generator, but_inverter, but_fuelpump
    {348, 345, 52}, {355, 929, 328}, {358, 929, 312},  // fuel_round_GA, ann_master_caution, ann_low_voltage
    {359, 929, 296}, {360, 929, 280}, {361, 929, 264},  // ann_fuel_quantity, ann_fuel_press, ann_oil_press
    {362, 929, 248}, {363, 929, 232}, {364, 929, 216},  // ann_oil_temp, ann_inverter, ann_generator
    {365, 929, 200}, {366, 929, 184}, {26, 255, 119},  // ann_chip_detect, ann_engine_fire, but_rmi_sel_12
    {10, 982, 197}, {24, 400, 66}, {39, 60, 115},  // but_arrest, but_hsi_12, rhe_flood_brt_GA
};
// Layout B: 68 slots.
const pnl_default_slot layout_B[] = {
    {206, 192, 329}, {339, 348, 364}, {29, 223, 44},  // mode_ENG, stall_GA, but_battery
    {30, 263, 44}, {231, 573, 40}, {347, 398, 92},  // but_avionics, rad_navcomadf_HM, fuel_linear_GA
    {19, 248, 13}, {36, 194, 14}, {66, 310, 110},  // but_brakes, but_starter_HM, elv_trim_act
    {67, 337, 110}, {48, 148, 110}, {52, 148, 48},  // elv_trim_ind, han_thro_linear, han_mixture_linear
    {234, 748, 299}, {192, 567, 99}, {191, 512, 283},  // GPS_HM, but_map_options, HITS
    {28, 470, 94}, {374, 748, 154}, {241, 748, 30},  // but_map_zoom, FMS, transponder_HM
    {65, 208, 110}, {364, 109, 216}, {63, 234, 110},  // indicate_flap_linear, ann_generator, han_flap_BC
    {57, 273, 110}, {48, 184, 110}, {52, 184, 48},  // han_sbrake2, han_thro_linear, han_mixture_linear
    {36, 163, 14}, {202, 272, 228}, {20, 313, 34},  // but_starter_HM, ECAM_rnd_trq, but_gear_handle_GA
    {23, 338, 58}, {23, 338, 44}, {23, 338, 30},  // but_gear_light_HM, but_gear_light_HM, but_gear_light_HM
    {11, 445, 34}, {13, 385, 34}, {2, 339, 327},  // but_jettison, but_chute, but_HUD_power
    {40, 302, 332}, {39, 263, 332}, {26, 858, 26},  // rhe_HUD_brt_GA, rhe_flood_brt_GA, but_rmi_sel_12
    {291, 884, 261}, {42, 850, 69}, {43, 880, 69},  // ott_seldisp_HDG, rhe_OBS_1_GA, rhe_OBS_2_GA
    {290, 884, 292}, {292, 884, 170}, {293, 884, 139},  // ott_seldisp_SPD, ott_seldisp_ALT, ott_seldisp_VVI
    {244, 858, 323}, {247, 858, 232}, {250, 890, 232},  // ott_ATR_eng_HM, ott_HDG_eng_HM, rhe_HUD_brt_BC
    {256, 858, 201}, {259, 858, 110}, {207, 192, 315},  // ott_ALT_eng_HM, ott_VVI_eng_HM, mode_FUEL
    {208, 213, 329}, {361, 109, 280}, {210, 213, 315},  // mode_FCON, ann_oil_press, mode_FAIL
    {355, 156, 312}, {359, 156, 296}, {361, 156, 280},  // ann_master_caution, ann_fuel_quantity, ann_oil_press
    {360, 109, 264}, {360, 156, 264}, {362, 109, 248},  // ann_fuel_press, ann_fuel_press, ann_oil_temp
    {362, 156, 248}, {363, 109, 232}, {363, 156, 232},  // ann_oil_temp, ann_inverter, ann_inverter
    {364, 156, 216}, {365, 109, 200}, {365, 156, 200},  // ann_generator, ann_chip_detect, ann_chip_detect
    {366, 109, 184}, {366, 156, 184}, {367, 156, 168},  // ann_engine_fire, ann_engine_fire, ann_hydraulic_press
    {368, 108, 155}, {209, 234, 315},  // but_ann_test, mode_HYD
};
// Layout C: 23 slots.
const pnl_default_slot layout_C[] = {
    {0, 47, 437}, {80, 240, 276}, {29, 141, 26},  // tailnum, asi_adap_GA, but_battery
    {30, 181, 26}, {116, 400, 125}, {347, 686, 66},  // but_avionics, HSI_12GPS_GA, fuel_linear_GA
    {1, 223, 26}, {322, 686, 235}, {34, 35, 37},  // but_land_light, round_helo, but_starter_GA
    {48, 762, 112}, {101, 240, 125}, {103, 240, 103},  // han_thro_linear, turn, slip_GA
    {90, 400, 280}, {97, 560, 276}, {122, 560, 125},  // horizon_GA_vac_adjust, alt_GA_dig, VVI_2000_GA
    {211, 86, 370}, {213, 25, 375}, {223, 86, 325},  // audiopanel_GA, markers_GA, rad_navcom1_GA
    {225, 86, 269}, {232, 86, 193}, {239, 86, 124},  // rad_navcom2_GA, GPS_GA, transponder_GA
    {298, 686, 143}, {25, 298, 27},  // engine_TRQ, but_hsi_12GPS
};
// Layout D: 82 slots.
const pnl_default_slot layout_D[] = {
    {165, 186, 155}, {187, 411, 155}, {192, 413, 385},  // blank_Large_HM, map_t_HM, but_map_options
    {28, 319, 377}, {166, 180, 218}, {169, 180, 85},  // but_map_zoom, el_horizon, el_hsi_full_Circle
    {170, 102, 218}, {171, 265, 218}, {172, 265, 85},  // el_airspeed, el_altitude, el_vvi_vert
    {180, 111, 144}, {79, 611, 269}, {99, 611, 131},  // el_machnumber, asi_preset_HM_dig, alt_HM_dig
    {21, 1004, 256}, {23, 994, 181}, {23, 986, 166},  // but_gear_handle_HM, but_gear_light_HM, but_gear_light_HM
    {23, 1002, 166}, {48, 904, 89}, {48, 939, 89},  // but_gear_light_HM, han_thro_linear, han_thro_linear
    {57, 958, 166}, {64, 912, 166}, {65, 882, 165},  // han_sbrake2, han_flap_HM, indicate_flap_linear
    {66, 1007, 89}, {67, 979, 89}, {342, 929, 267},  // elv_trim_act, elv_trim_ind, chrono_HM
    {214, 493, 320}, {231, 786, 39}, {241, 611, 29},  // markers_BC, rad_navcomadf_HM, transponder_HM
    {244, 494, 380}, {247, 529, 380}, {253, 559, 380},  // ott_ATR_eng_HM, ott_HDG_eng_HM, ott_HN_eng_HM
    {256, 624, 380}, {259, 654, 380}, {262, 684, 380},  // ott_ALT_eng_HM, ott_VVI_eng_HM, ott_VN_eng_HM
    {265, 794, 380}, {268, 734, 380}, {271, 764, 380},  // ott_BC_eng_HM, ott_LCA_eng_HM, ott_syn_eng_HM
    {0, 193, 371}, {282, 482, 414}, {283, 568, 414},  // tailnum, ott_sel_SPD, ott_sel_HDG
    {284, 646, 414}, {285, 740, 414}, {1, 51, 42},  // ott_sel_ALT, ott_sel_VVI, but_land_light
    {4, 14, 42}, {5, 992, 394}, {198, 786, 256},  // all_systems, but_autobrake, ECAM_rnd_n1
    {206, 363, 364}, {207, 384, 364}, {208, 405, 364},  // mode_ENG, mode_FUEL, mode_FCON
    {209, 426, 364}, {210, 447, 364}, {19, 36, 13},  // mode_HYD, mode_FAIL, but_brakes
    {339, 251, 375}, {355, 840, 417}, {356, 840, 400},  // stall_GA, ann_master_caution, ann_AP_discon
    {358, 840, 383}, {359, 840, 366}, {360, 889, 417},  // ann_low_voltage, ann_fuel_quantity, ann_fuel_press
    {360, 938, 417}, {361, 889, 400}, {361, 938, 400},  // ann_fuel_press, ann_oil_press, ann_oil_press
    {362, 889, 383}, {362, 938, 383}, {25, 35, 93},  // ann_oil_temp, ann_oil_temp, but_hsi_12GPS
    {366, 889, 366}, {366, 938, 366}, {42, 18, 136},  // ann_engine_fire, ann_engine_fire, rhe_OBS_1_GA
    {43, 54, 136}, {46, 18, 180}, {41, 54, 180},  // rhe_OBS_2_GA, radioalt_sel_GA, rhe_baro_GA
    {234, 786, 127}, {182, 222, 144}, {286, 522, 418},  // GPS_HM, el_dh, ott_disp_SPD
    {287, 604, 418}, {288, 690, 418}, {289, 780, 418},  // ott_disp_HDG, ott_disp_ALT, ott_disp_VVI
    {52, 904, 24, 0.5f}, {52, 939, 24, 0.5f}, {36, 978, 24},  // han_mixture_linear, han_mixture_linear, but_starter_HM
    {36, 1007, 24}, {39, 42, 226}, {250, 589, 380},  // but_starter_HM, rhe_flood_brt_GA, rhe_HUD_brt_BC
    {108, 938, 653},  // compass_HM
};
// Layout E: 66 slots.
const pnl_default_slot layout_E[] = {
    {0, 512, 417}, {339, 221, 351}, {95, 477, 281},  // tailnum, stall_GA, alt_BC
    {30, 58, 40}, {29, 20, 40}, {294, 598, 330},  // but_avionics, but_battery, engine_RPM_prop
    {23, 936, 23}, {34, 444, 33}, {66, 757, 42},  // but_gear_light_HM, but_starter_GA, elv_trim_act
    {67, 785, 42}, {48, 576, 40}, {48, 611, 40},  // elv_trim_ind, han_thro_linear, han_thro_linear
    {62, 995, 57}, {65, 966, 58}, {125, 477, 138},  // han_flap_GA, indicate_flap_linear, VVI_5000_BC
    {90, 322, 289}, {76, 158, 269}, {298, 598, 235},  // horizon_GA_vac_adjust, asi_preset_BC, engine_TRQ
    {154, 158, 122}, {120, 322, 131}, {34, 511, 33},  // RMI_NADF12_GA, HSI_glass_BC, but_starter_GA
    {298, 690, 235}, {299, 598, 140}, {299, 690, 140},  // engine_TRQ, engine_FF, engine_FF
    {333, 879, 291}, {216, 780, 221}, {218, 978, 221},  // radar, rad_nav1_BC, rad_nav2_BC
    {220, 780, 304}, {222, 978, 304}, {294, 690, 330},  // rad_com1_BC, rad_com2_BC, engine_RPM_prop
    {228, 780, 138}, {50, 647, 40}, {1, 20, 100},  // rad_ADF1_BC, han_prop_linear, but_land_light
    {3, 58, 150}, {107, 742, 472}, {230, 978, 138},  // pitot_heat, compass_BC, rad_ADF2_BC
    {240, 879, 193}, {4, 20, 150}, {50, 668, 40},  // transponder_BC, all_systems, han_prop_linear
    {52, 697, 40}, {52, 717, 40}, {1, 58, 100},  // han_mixture_linear, han_mixture_linear, but_land_light
    {6, 64, 260}, {7, 20, 200}, {8, 58, 200},  // but_autofeather, but_yawdamp, but_propsync
    {20, 936, 63}, {19, 995, 10}, {104, 322, 19},  // but_gear_handle_GA, but_brakes, slip_BC
    {23, 928, 8}, {23, 945, 8}, {246, 842, 140},  // but_gear_light_HM, but_gear_light_HM, ott_HDG_eng_BC
    {291, 780, 365}, {292, 879, 365}, {293, 978, 365},  // ott_seldisp_HDG, ott_seldisp_ALT, ott_seldisp_VVI
    {252, 867, 140}, {255, 892, 140}, {258, 892, 122},  // ott_HN_eng_BC, ott_ALT_eng_BC, ott_VVI_eng_BC
    {261, 892, 104}, {267, 917, 140}, {270, 917, 122},  // ott_VN_eng_BC, ott_LCA_eng_BC, ott_syn_eng_BC
    {346, 852, 49}, {347, 115, 23}, {347, 196, 23},  // chrono_BC, fuel_linear_GA, fuel_linear_GA
    {42, 260, 22}, {43, 387, 22}, {39, 21, 245},  // rhe_OBS_1_GA, rhe_OBS_2_GA, rhe_flood_brt_GA
};
// Layout F: 39 slots.
const pnl_default_slot layout_F[] = {
    {0, 290, 364}, {339, 189, 345}, {29, 364, 25},  // tailnum, stall_GA, but_battery
    {30, 397, 25}, {338, 39, 195}, {347, 610, 26},  // but_avionics, Suction_GA, fuel_linear_GA
    {19, 290, 15}, {34, 39, 40}, {66, 681, 49},  // but_brakes, but_starter_GA, elv_trim_act
    {67, 710, 49}, {47, 887, 66}, {51, 937, 66},  // elv_trim_ind, han_thro_vernier, han_mixture_vernier
    {62, 772, 48}, {65, 745, 48}, {94, 446, 270},  // han_flap_GA, indicate_flap_linear, alt_GA
    {90, 290, 270}, {80, 134, 270}, {131, 586, 270},  // horizon_GA_vac_adjust, asi_adap_GA, VOR_1_OBS
    {101, 134, 124}, {109, 290, 124}, {122, 446, 124},  // turn, DG_HDG_SYN, VVI_2000_GA
    {132, 586, 124}, {211, 740, 364}, {213, 679, 369},  // VOR_2_OBS, audiopanel_GA, markers_GA
    {223, 740, 319}, {225, 740, 263}, {232, 740, 187},  // rad_navcom1_GA, rad_navcom2_GA, GPS_GA
    {239, 740, 118}, {324, 873, 340}, {294, 873, 270},  // transponder_GA, sqr_egt, engine_RPM_prop
    {345, 970, 270}, {53, 982, 66}, {1, 438, 25},  // chrono_GA, han_cheat_vernier, but_land_light
    {3, 476, 25}, {107, 742, 472}, {351, 970, 340},  // pitot_heat, compass_BC, thermo_digital
    {354, 970, 201}, {103, 134, 102}, {39, 531, 27},  // hobbs, slip_GA, rhe_flood_brt_GA
};

struct pnl_default_layout {
  char letter;
  std::span<const pnl_default_slot> slots;
};

const pnl_default_layout layouts[] = {
    {'A', layout_A}, {'B', layout_B}, {'C', layout_C}, {'D', layout_D}, {'E', layout_E}, {'F', layout_F},
};

}  // namespace

char PANEL_default_layout_letter()
{
  const int cockpit = veh[0].cockpit_type;
  const int engine = veh[0].engn_type[0];
  if (cockpit == 2) return engine == 6 ? 'B' : 'A';  // fighter; type 7 rockets keep A
  if (cockpit == 4) return 'C';
  if (cockpit == 1) return 'D';
  return en_is_turbo(0, 0) ? 'E' : 'F';
}

std::span<const pnl_default_slot> PANEL_default_layout(char letter)
{
  for (const auto& l : layouts)
    if (l.letter == letter) return l.slots;
  return {};
}

void set_default_instruments()
{
  UNDO_Command cmd("Reset default instruments.");
  for (int i = 0; i < PNL_SLOTS; ++i) {
    veh[0].ins_type[i] = -1;
    veh[0].ins_size[i] = 1.0f;
  }
  const auto slots = PANEL_default_layout(PANEL_default_layout_letter());
  for (size_t i = 0; i < slots.size() && i < static_cast<size_t>(PNL_SLOTS); ++i) {
    veh[0].ins_type[i] = slots[i].type;
    veh[0].ins_x[i] = slots[i].x;
    veh[0].ins_y[i] = slots[i].y;
    veh[0].ins_size[i] = slots[i].size;
  }
  cmd.Commit();
}
