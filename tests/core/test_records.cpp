// The instrument artwork table: one path per instrument type code, fixed by the
// aircraft file's numbering, so a slip of one entry shifts every code after it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "HL_TYPES.h"

namespace {

// Every code's artwork, folder by folder, written out here rather than taken
// from the table: the generator names its files from the table, so a slip
// there would draw and load a misnamed file and show nowhere else.
struct ArtFolder {
  // Carries the leading "cockpit:" and a closing colon, since the test joins folder and file name
  // with nothing between them. A folder written as "cockpit:trim" would give
  // "cockpit:trimelv_trim_act.png" and fail for each code under it.
  const char* folder;
  // Codes in one folder need not be contiguous: the supplement folder goes from 0 straight to 141.
  // Order has no effect on the result, because the test collects the codes in a set and looks each
  // one up on its own. Names are compared character by character, so capitals count, as in
  // "Suction_GA" beside "stall_GA". The pointers refer to string literals, which live as long as
  // the program.
  std::vector<std::pair<int, const char*>> files;  // code and file name, without ".png"
};

// Grouping by folder means the codes are not in numeric order here, so gaps and repeats are hard
// to spot by eye; EveryCodeHasItsPath finds them instead. A new instrument code needs a row here
// as well as its table entry and a matching INS_TYPES, or that test fails. A file name may recur
// under another folder: "dig_RPM_engine" serves 464 in the engine number folder and 465 in the
// EFIS elements engine folder, and the full paths still differ.
const ArtFolder kArtFolders[] = {
    {"cockpit:supplement:",
     {{0, "tailnum"}, {141, "baro_pressure_dig"}, {329, "gmeter_round"}, {330, "gmeter_linear"}, {331, "argus"},
      {332, "stormscope"}, {333, "radar"}, {337, "totalenergy_inc"}, {338, "Suction_GA"}, {339, "stall_GA"},
      {351, "thermo_digital"}, {352, "thermo_linear_C"}, {353, "thermo_linear_F"}, {354, "hobbs"},
      {397, "totalenergy_dec"}, {449, "Water"}, {485, "baro_pressure_disp"}, {533, "but_totalenergy_audio"},
      {605, "sync"}}},
    {"cockpit:buttons:lights:",
     {{1, "but_land_light"}, {387, "but_navlight"}, {388, "but_beacon"}, {436, "but_strobelight"},
      {456, "but_taxi_light"}}},
    {"cockpit:buttons:",
     {{2, "but_HUD_power"}, {5, "but_autobrake"}, {6, "but_autofeather"}, {7, "but_yawdamp"}, {10, "but_arrest"},
      {11, "but_jettison"}, {13, "but_chute"}, {14, "but_JATO"}, {17, "but_rud_trim_reset"},
      {18, "but_ail_trim_reset"}, {19, "but_brakes"}, {29, "but_battery"}, {30, "but_avionics"}, {32, "but_inverter"},
      {37, "but_flitedir_modeSC"}, {377, "but_beacon_mute"}, {389, "but_artstab"}, {403, "but_flitedir_modeDC"},
      {450, "but_puffer"}, {459, "but_water_scoop"}, {473, "but_drop_tank"}}},
    {"cockpit:de-ice:",
     {{3, "pitot_heat"}, {4, "all_systems"}, {466, "auto_ignition"}, {467, "inertial_separator"}, {468, "inlet_heat"},
      {469, "prop_heat"}, {470, "surface_bleed_air"}, {471, "surface_pneumatic"}, {472, "windshield_heat"}}},
    {"cockpit:buttons:engine:",
     {{8, "but_propsync"}, {9, "but_FADEC"}, {15, "but_prerotate"}, {16, "but_prerotatelevel"}, {31, "but_generator"},
      {411, "but_idle"}, {413, "but_ammeter_volt"}, {414, "but_overspeed_test"}, {446, "but_clutch"},
      {447, "but_igniter"}, {457, "but_clutch_transit"}}},
    {"cockpit:buttons:fuel:",
     {{12, "but_fueldump"}, {33, "but_fuelpump"}, {38, "but_fuel_01"}, {393, "but_fuel_012"},
      {394, "but_fuel_012_all"}, {395, "but_fuel_0123"}, {396, "but_fuel_0123_all"}, {398, "but_fuel_xfr_0123"}}},
    {"cockpit:buttons:landing gear:",
     {{20, "but_gear_handle_GA"}, {21, "but_gear_handle_HM"}, {22, "but_gear_light_GA"}, {23, "but_gear_light_HM"},
      {379, "but_gear_mute"}, {486, "but_gear_handle_BC"}, {487, "but_gear_light_BC"}, {530, "but_gear_light_up"},
      {531, "but_gear_light_dn"}}},
    {"cockpit:standard six:HSIs:",
     {{24, "but_hsi_12"}, {25, "but_hsi_12GPS"}, {110, "HSI_1_GA"}, {111, "HSI_1_BC"}, {112, "HSI_1_HM"},
      {113, "HSI_2_GA"}, {114, "HSI_2_BC"}, {115, "HSI_2_HM"}, {116, "HSI_12GPS_GA"}, {117, "HSI_12GPS_BC"},
      {118, "HSI_12GPS_HM"}, {119, "HSI_glass_GA"}, {120, "HSI_glass_BC"}, {121, "HSI_glass_HM"},
      {140, "but_HSI_rose_arc"}, {583, "HSI_glass_Sandel"}}},
    {"cockpit:nav displays:RMIs:",
     {{26, "but_rmi_sel_12"}, {27, "but_rmi_sel_12GPS"}, {151, "RMI_N12GPS_GA"}, {152, "RMI_N12GPS_BC"},
      {153, "RMI_N12GPS_HM"}, {154, "RMI_NADF12_GA"}, {155, "RMI_NADF12_BC"}, {156, "RMI_NADF12_HM"},
      {550, "RMI_SEL_GA"}, {551, "RMI_SEL_BC"}, {552, "RMI_SEL_HM"}}},
    {"cockpit:EFIS:",
     {{28, "but_map_zoom"}, {192, "but_map_options"}, {369, "but_disp_VORADF1"}, {370, "but_disp_VORADF2"},
      {415, "but_map_mode_HSI"}, {488, "but_map_mode"}, {589, "camera"}}},
    {"cockpit:buttons:starter:",
     {{34, "but_starter_GA"}, {35, "but_starter_BC"}, {36, "but_starter_HM"}}},
    {"cockpit:rheostats:",
     {{39, "rhe_flood_brt_GA"}, {40, "rhe_HUD_brt_GA"}, {41, "rhe_baro_GA"}, {42, "rhe_OBS_1_GA"},
      {43, "rhe_OBS_2_GA"}, {248, "rhe_flood_brt_BC"}, {249, "rhe_flood_brt_HM"}, {250, "rhe_HUD_brt_BC"},
      {274, "rhe_HUD_brt_HM"}, {375, "rhe_OBS_any_GA"}, {500, "rhe_instrument_brt_GA"},
      {501, "rhe_instrument_brt_BC"}, {502, "rhe_instrument_brt_HM"}, {503, "rhe_OBS_1_BC"}, {504, "rhe_OBS_2_BC"},
      {505, "rhe_OBS_any_BC"}, {506, "rhe_OBS_1_HM"}, {507, "rhe_OBS_2_HM"}, {508, "rhe_OBS_any_HM"},
      {513, "rhe_baro_BC"}, {514, "rhe_baro_HM"}}},
    {"cockpit:nav displays:ADFs:",
     {{44, "rhe_ADF_1_GA"}, {45, "rhe_ADF_2_GA"}, {133, "ADF_conven1_GA"}, {136, "ADF_conven2_GA"},
      {139, "ADF_conven12_GA"}, {142, "ADF_slaved1_GA"}, {143, "ADF_slaved1_BC"}, {144, "ADF_slaved1_HM"},
      {145, "ADF_slaved2_GA"}, {146, "ADF_slaved2_BC"}, {147, "ADF_slaved2_HM"}, {148, "ADF_slaved12_GA"},
      {149, "ADF_slaved12_BC"}, {150, "ADF_slaved12_HM"}, {509, "rhe_ADF_1_BC"}, {510, "rhe_ADF_2_BC"},
      {511, "rhe_ADF_1_HM"}, {512, "rhe_ADF_2_HM"}}},
    {"cockpit:standard six:altimeters:",
     {{46, "radioalt_sel_GA"}, {94, "alt_GA"}, {95, "alt_BC"}, {96, "alt_HM"}, {97, "alt_GA_dig"}, {98, "alt_BC_dig"},
      {99, "alt_HM_dig"}, {100, "alt_Linear"}, {137, "alt_ias_combo"}, {334, "radioalt_round"},
      {335, "radioalt_linear"}, {336, "radioalt_dig"}, {515, "radioalt_sel_BC"}, {516, "radioalt_sel_HM"},
      {525, "alt_HM_small"}, {526, "alt_HM_small_dig"}}},
    {"cockpit:handles:",
     {{47, "han_thro_vernier"}, {48, "han_thro_linear"}, {49, "han_prop_vernier"}, {50, "han_prop_linear"},
      {51, "han_mixture_vernier"}, {52, "han_mixture_linear"}, {53, "han_cheat_vernier"}, {54, "han_cheat_linear"},
      {55, "han_cowlflaps"}, {56, "han_sbrake1"}, {57, "han_sbrake2"}, {58, "han_sweep"}, {59, "han_vect"},
      {60, "han_collective"}, {61, "han_displacement"}, {391, "end_left"}, {392, "end_rigt"}, {458, "han_incidence"}}},
    {"cockpit:flaps:",
     {{62, "han_flap_GA"}, {63, "han_flap_BC"}, {64, "han_flap_HM"}, {65, "indicate_flap_linear"},
      {453, "indicate_flap_round"}, {601, "flap_light_TRANSIT"}, {602, "flap_light_UP"}, {603, "flap_light_APPROACH"},
      {604, "flap_light_DOWN"}}},
    {"cockpit:trim:",
     {{66, "elv_trim_act"}, {67, "elv_trim_ind"}, {68, "rud_trim_act"}, {69, "rud_trim_ind"}, {70, "ail_trim_act"},
      {71, "ail_trim_ind"}, {72, "rot_trim_act"}, {73, "rot_trim_ind"}}},
    {"cockpit:standard six:airspeed:",
     {{74, "asi_preset_GA_200"}, {75, "asi_preset_GA_300"}, {76, "asi_preset_BC"}, {77, "asi_preset_BC_dig"},
      {78, "asi_preset_HM"}, {79, "asi_preset_HM_dig"}, {80, "asi_adap_GA"}, {81, "asi_adap_GA_dig"},
      {82, "asi_adap_BC"}, {83, "asi_adap_BC_dig"}, {84, "asi_adap_HM"}, {85, "asi_adap_HM_dig"}, {86, "mach_round"},
      {87, "ASI_Linear"}, {88, "Mach_linear"}, {89, "AOA_linear"}, {134, "Mach_display_HM"}, {135, "Mach_display_BC"},
      {378, "AOA_round"}, {437, "AOA_cue"}, {527, "ASI_preset_HM_small"}}},
    {"cockpit:standard six:artificial horizons:",
     {{90, "horizon_GA_vac_adjust"}, {91, "horizon_Glass_GA"}, {92, "horizon_Glass_BC"}, {93, "horizon_Glass_HM"},
      {448, "horizon_GA_elec_adjust"}, {460, "horizon_GA_flag_adjust"}, {477, "world"}, {517, "rhe_horizon_Knob"},
      {518, "rhe_horizon_Knob_small"}, {520, "horizon_GA_vac"}, {521, "horizon_GA_flag"}, {522, "horizon_GA_elec"},
      {523, "horizon_small"}, {524, "horizon_small_adjust"}, {532, "all_attitude"}}},
    {"cockpit:standard six:turn slip:",
     {{101, "turn"}, {102, "needle"}, {103, "slip_GA"}, {104, "slip_BC"}, {105, "slip_HM"}}},
    {"cockpit:compass:",
     {{106, "compass_GA"}, {107, "compass_BC"}, {108, "compass_HM"}}},
    {"cockpit:standard six:DGs:",
     {{109, "DG_HDG_SYN"}, {478, "Rhe_DG_HDG"}, {479, "DG_SYN"}, {519, "Rhe_DG_SYN"}, {528, "DG"}}},
    {"cockpit:standard six:vertical speed:",
     {{122, "VVI_2000_GA"}, {123, "VVI_3000_GA"}, {124, "VVI_2000_BC"}, {125, "VVI_5000_BC"}, {126, "VVI_6000_BC"},
      {127, "VVI_2000_HM"}, {128, "VVI_5000_HM"}, {129, "VVI_6000_HM"}, {130, "VVI_Linear"}, {440, "vvi_adap"},
      {529, "VVI_6000_HM_small"}}},
    {"cockpit:nav displays:VORs:",
     {{131, "VOR_1_OBS"}, {132, "VOR_2_OBS"}, {480, "VOR_1"}, {481, "VOR_2"}, {482, "VOR_1_OBS_wiper"},
      {483, "VOR_2_OBS_wiper"}, {544, "VOR_1_OBS_wiper_LOC"}, {545, "VOR_2_OBS_wiper_LOC"}}},
    {"cockpit:annunciators:",
     {{138, "ann_master_warning"}, {355, "ann_master_caution"}, {356, "ann_AP_discon"}, {357, "ann_low_vacuum"},
      {358, "ann_low_voltage"}, {359, "ann_fuel_quantity"}, {360, "ann_fuel_press"}, {361, "ann_oil_press"},
      {362, "ann_oil_temp"}, {363, "ann_inverter"}, {364, "ann_generator"}, {365, "ann_chip_detect"},
      {366, "ann_engine_fire"}, {367, "ann_hydraulic_press"}, {368, "but_ann_test"}, {376, "ann_master_accept"},
      {386, "ann_auto_ignition"}, {498, "console_annunciator"}, {609, "ann_speedbrake"}, {610, "ann_GPWS"}}},
    {"cockpit:EFIS:EFIS panels:",
     {{157, "blank_Small_GA"}, {158, "blank_Small_BC"}, {159, "blank_Small_HM"}, {160, "blank_Medium_GA"},
      {161, "blank_Medium_BC"}, {162, "blank_Medium_HM"}, {163, "blank_Large_GA"}, {164, "blank_Large_BC"},
      {165, "blank_Large_HM"}}},
    {"cockpit:EFIS:EFIS elements primary:",
     {{166, "el_horizon"}, {167, "el_hsi_tape"}, {168, "el_hsi_semi_Circle"}, {169, "el_hsi_full_Circle"},
      {170, "el_airspeed"}, {171, "el_altitude"}, {172, "el_vvi_vert"}, {181, "el_vvi_dig"}, {484, "el_horizon_CDI"},
      {584, "el_vvi_adaptive"}, {590, "el_vvi_dig_limit_lo"}, {591, "el_vvi_dig_limit_hi"}}},
    {"cockpit:EFIS:EFIS elements supplement:",
     {{173, "el_localizer"}, {174, "el_glideslope"}, {175, "el_TAS_GS_wind"}, {176, "el_DME_voradf1"},
      {177, "el_DME_voradf2"}, {178, "el_DME_waypoint"}, {179, "el_groundspeed"}, {180, "el_machnumber"},
      {182, "el_dh"}, {183, "el_flap"}, {184, "el_gear"}, {191, "HITS"}, {445, "el_asi_trend"}, {451, "el_OBS1"},
      {452, "el_OBS2"}, {586, "el_baro"}, {587, "el_TAS_GS"}, {588, "el_wind"}, {596, "el_heading"}}},
    {"cockpit:EFIS:EFIS maps:",
     {{185, "map_t_GA"}, {186, "map_t_BC"}, {187, "map_t_HM"}, {371, "map_s_GA"}, {372, "map_s_BC"}, {373, "map_s_HM"}}},
    {"cockpit:EFIS:orbiter:",
     {{188, "ORBITER_prim"}, {189, "ORBITER_horz"}, {190, "ORBITER_vert"}}},
    {"cockpit:ECAM:",
     {{193, "ECAM"}, {194, "ECAM_mode"}, {195, "ECAM_dorada"}, {206, "mode_ENG"}, {207, "mode_FUEL"},
      {208, "mode_FCON"}, {209, "mode_HYD"}, {210, "mode_FAIL"}}},
    {"cockpit:ECAM:mode ENG:engine round:",
     {{196, "ECAM_rnd_RPM_prop"}, {197, "ECAM_rnd_RPM_engine"}, {198, "ECAM_rnd_n1"}, {199, "ECAM_rnd_n2"},
      {200, "ECAM_rnd_mp"}, {201, "ECAM_rnd_epr"}, {202, "ECAM_rnd_trq"}, {203, "ECAM_rnd_ff"}, {204, "ECAM_rnd_itt"},
      {205, "ECAM_rnd_egt"}}},
    {"cockpit:radios:",
     {{211, "audiopanel_GA"}, {212, "audiopanel_BC"}, {213, "markers_GA"}, {214, "markers_BC"}}},
    {"cockpit:radios:NAV COM:",
     {{215, "rad_nav1_GA"}, {216, "rad_nav1_BC"}, {217, "rad_nav2_GA"}, {218, "rad_nav2_BC"}, {219, "rad_com1_GA"},
      {220, "rad_com1_BC"}, {221, "rad_com2_GA"}, {222, "rad_com2_BC"}, {223, "rad_navcom1_GA"},
      {224, "rad_navcom1_BC"}, {225, "rad_navcom2_GA"}, {226, "rad_navcom2_BC"}, {227, "rad_ADF1_GA"},
      {228, "rad_ADF1_BC"}, {229, "rad_ADF2_GA"}, {230, "rad_ADF2_BC"}, {231, "rad_navcomadf_HM"},
      {474, "rad_NavComADF_HMs"}}},
    {"cockpit:radios:GPS FMS:",
     {{232, "GPS_GA"}, {233, "GPS_BC"}, {234, "GPS_HM"}, {374, "FMS"}, {390, "FMS_small"}}},
    {"cockpit:radios:DME:",
     {{235, "DME_frq_GA"}, {236, "DME_frq_BC"}, {237, "DME_n12_GA"}, {238, "DME_n12_BC"}, {454, "DME_all_GA"}}},
    {"cockpit:radios:transponder:",
     {{239, "transponder_GA"}, {240, "transponder_BC"}, {241, "transponder_HM"}, {475, "transponder_HMs"}}},
    {"cockpit:autopilot:autopilot engage:",
     {{242, "ott_ATR_eng_GA"}, {243, "ott_ATR_eng_BC"}, {244, "ott_ATR_eng_HM"}, {245, "ott_HDG_eng_GA"},
      {246, "ott_HDG_eng_BC"}, {247, "ott_HDG_eng_HM"}, {251, "ott_HN_eng_GA"}, {252, "ott_HN_eng_BC"},
      {253, "ott_HN_eng_HM"}, {254, "ott_ALT_eng_GA"}, {255, "ott_ALT_eng_BC"}, {256, "ott_ALT_eng_HM"},
      {257, "ott_VVI_eng_GA"}, {258, "ott_VVI_eng_BC"}, {259, "ott_VVI_eng_HM"}, {260, "ott_VN_eng_GA"},
      {261, "ott_VN_eng_BC"}, {262, "ott_VN_eng_HM"}, {263, "ott_BC_eng_GA"}, {264, "ott_BC_eng_BC"},
      {265, "ott_BC_eng_HM"}, {266, "ott_LCA_eng_GA"}, {267, "ott_LCA_eng_BC"}, {268, "ott_LCA_eng_HM"},
      {269, "ott_syn_eng_GA"}, {270, "ott_syn_eng_BC"}, {271, "ott_syn_eng_HM"}, {399, "ott_winglev_eng_GA"},
      {400, "ott_winglev_eng_BC"}, {401, "ott_winglev_eng_HM"}, {441, "ott_asi_eng_GA"}, {442, "ott_asi_eng_BC"},
      {443, "ott_asi_eng_HM"}}},
    {"cockpit:autopilot:autopilot annunciators:",
     {{272, "ott_ann_ATR"}, {273, "ott_ann_HDG"}, {275, "ott_ann_HN"}, {276, "ott_ann_ALT"}, {277, "ott_ann_VVI"},
      {278, "ott_ann_VN"}, {279, "ott_ann_BC"}, {280, "ott_ann_LCA"}, {281, "ott_ann_syn"}, {402, "ott_ann_winglev"},
      {444, "ott_ann_asi"}}},
    {"cockpit:autopilot:autopilot select:",
     {{282, "ott_sel_SPD"}, {283, "ott_sel_HDG"}, {284, "ott_sel_ALT"}, {285, "ott_sel_VVI"}, {286, "ott_disp_SPD"},
      {287, "ott_disp_HDG"}, {288, "ott_disp_ALT"}, {289, "ott_disp_VVI"}, {290, "ott_seldisp_SPD"},
      {291, "ott_seldisp_HDG"}, {292, "ott_seldisp_ALT"}, {293, "ott_seldisp_VVI"}, {455, "but_autopilot_test_GA"},
      {476, "but_knots_mach"}, {489, "console_autopilot_GA"}, {490, "console_autopilot_BC"},
      {491, "console_autopilot_ann"}, {492, "but_autopilot_test_BC"}, {493, "but_autopilot_test_HM"},
      {494, "ott_sel_SPD_HM"}, {495, "ott_sel_HDG_HM"}, {496, "ott_sel_ALT_HM"}, {497, "ott_sel_VVI_HM"},
      {592, "EFIS_disp_SPD"}, {593, "EFIS_disp_HDG"}, {594, "EFIS_disp_ALT"}, {595, "EFIS_disp_VVI"}}},
    {"cockpit:engine:engine round:",
     {{294, "engine_RPM_prop"}, {295, "engine_N1"}, {296, "engine_MP"}, {297, "engine_EPR"}, {298, "engine_TRQ"},
      {299, "engine_FF"}, {300, "engine_ITT"}, {310, "engine_CHT"}, {461, "engine_RPM_engine"}, {538, "engine_EGT"},
      {539, "engine_N2"}, {598, "engine_oilP"}, {599, "engine_oilT"}, {607, "engine_oilT_oilP"},
      {608, "engine_CHT_EGT"}}},
    {"cockpit:engine:engine round dig:",
     {{301, "engine_dig_RPM_prop"}, {302, "engine_dig_N1"}, {303, "engine_dig_MP"}, {304, "engine_dig_EPR"},
      {305, "engine_dig_TRQ"}, {306, "engine_dig_FF"}, {307, "engine_dig_ITT"}, {462, "engine_dig_RPM_engine"},
      {540, "engine_dig_EGT"}, {541, "engine_dig_N2"}, {542, "engine_dig_CHT"}}},
    {"cockpit:engine:engine tapes:",
     {{308, "tape_RPM_prop"}, {309, "tape_N1"}, {311, "tape_EPR"}, {312, "tape_TRQ"}, {313, "tape_FF"},
      {314, "tape_ITT"}, {463, "tape_RPM_engine"}, {543, "tape_N2"}}},
    {"cockpit:engine:engine number:",
     {{315, "dig_RPM_prop"}, {316, "dig_n1"}, {317, "dig_mpr"}, {318, "dig_epr"}, {319, "dig_trq"}, {320, "dig_ff"},
      {321, "dig_itt"}, {464, "dig_RPM_engine"}, {536, "dig_EGT"}, {537, "dig_N2"}, {597, "dig_CHT"}}},
    {"cockpit:engine:",
     {{322, "round_helo"}, {323, "round_gyro"}}},
    {"cockpit:engine:engine supplement:",
     {{324, "sqr_egt"}, {325, "sqr_oil_quan"}, {326, "sqr_oil_press"}, {327, "sqr_oil_temp"}, {328, "sqr_batt_amps"},
      {412, "sqr_batt_volt"}, {585, "sqr_gen_amps"}, {606, "sqr_cht"}}},
    {"cockpit:clocks:",
     {{340, "clock_GA"}, {341, "clock_BC"}, {342, "chrono_HM"}, {343, "timer_GA"}, {344, "timer_BC"},
      {345, "chrono_GA"}, {346, "chrono_BC"}}},
    {"cockpit:fuel:",
     {{347, "fuel_linear_GA"}, {348, "fuel_round_GA"}, {349, "Fuel_Round_twin_GA"}, {350, "fuel_dig_GA"}}},
    {"cockpit:buttons:rockets:",
     {{380, "roc_pos_lon"}, {381, "roc_neg_lon"}, {382, "roc_pos_lat"}, {383, "roc_neg_lat"}, {384, "roc_pos_vrt"},
      {385, "roc_neg_vrt"}}},
    {"cockpit:EFIS:EFIS elements engine:",
     {{404, "dig_RPM_PROP"}, {405, "dig_N1"}, {406, "dig_MPR"}, {407, "dig_EPR"}, {408, "dig_TRQ"}, {409, "dig_FF"},
      {410, "dig_ITT"}, {465, "dig_RPM_engine"}, {534, "dig_EGT"}, {535, "dig_N2"}, {600, "dig_CHT"}}},
    {"cockpit:pressurization:",
     {{416, "bleed_air"}, {417, "press_test"}, {418, "set_alt"}, {419, "set_vvi"}, {420, "cabin_alt"},
      {421, "cabin_vvi"}, {499, "cabin_combo"}}},
    {"cockpit:weapons:",
     {{422, "all"}, {423, "gun_roc"}, {424, "gun_mis"}, {425, "gun_bom"}, {426, "roc_mis"}, {427, "roc_bom"},
      {428, "mis_bom"}, {429, "gun_roc_mis"}, {430, "gun_roc_bom"}, {431, "gun_mis_bom"}, {432, "roc_mis_bom"},
      {433, "any"}, {434, "console"}, {435, "TV_guide"}, {438, "fire_mode"}, {439, "fire_rate"}}},
    {"cockpit:nav displays:DMEs:",
     {{546, "DME1_dig"}, {547, "DME2_dig"}, {548, "DME1_disp"}, {549, "DME2_disp"}}},
    {"cockpit:HUD:",
     {{553, "HUD"}, {554, "HUD_horizon"}, {555, "HUD_airspeed"}, {556, "HUD_altitude"}, {557, "HUD_hsi_round"},
      {558, "HUD_hsi_tape"}, {559, "HUD_LNAV_localizer"}, {560, "HUD_VNAV_glideslope"}, {561, "HUD_asi_trend"},
      {562, "HUD_groundspeed"}, {563, "HUD_machnumber"}, {564, "HUD_baro"}, {565, "HUD_radioalt"},
      {566, "HUD_vvi_dig"}, {567, "HUD_wind"}, {568, "HUD_mins"}, {569, "HUD_marker_O"}, {570, "HUD_marker_M"},
      {571, "HUD_marker_I"}, {572, "HUD_HSI_source_ann"}}},
    {"cockpit:ECAM:mode ENG:engine linear:",
     {{573, "ECAM_lin_RPM_prop"}, {574, "ECAM_lin_RPM_engine"}, {575, "ECAM_lin_n1"}, {576, "ECAM_lin_n2"},
      {577, "ECAM_lin_mp"}, {578, "ECAM_lin_epr"}, {579, "ECAM_lin_trq"}, {580, "ECAM_lin_ff"}, {581, "ECAM_lin_itt"},
      {582, "ECAM_lin_egt"}}},
    {"cockpit:EFIS:Avidyne:",
     {{611, "Avidyne_PFD"}, {612, "Avidyne_MFD"}}},
};

// Compares the hand-written list with ins_path in both directions. The loop proves that each
// listed code is in range, appears once and has the expected path. The count at the end proves
// that no code in the table is absent from the list. Neither half is enough alone: without the
// count, a table entry with no row here would go unchecked.
TEST(InsPath, EveryCodeHasItsPath)
{
  // Gathers the codes met so far across all folders, so a repeat is found even when its two rows
  // sit in different folders.
  std::set<int> listed;
  // Folders are taken by reference, which avoids copying each vector of files on the way through.
  for (const ArtFolder& f : kArtFolders)
    for (const auto& [code, name] : f.files) {
      // Adds the current code to the message of any check that fails in this iteration. The range
      // and duplicate checks would otherwise not say which instrument row they came from. The
      // trace ends with the loop body, so it does not leak into the next row or the final count.
      SCOPED_TRACE(code);
      // The range checks are ASSERTs because the code is used as an array index below. An EXPECT
      // would report the bad value and then go on to read outside the table. A failed ASSERT
      // leaves the whole test function, so the remaining rows and the final count are not checked
      // in that run.
      ASSERT_GE(code, 0);
      // The upper bound is exclusive. The highest code listed is 612, so the list is accepted only
      // when INS_TYPES is at least 613.
      ASSERT_LT(code, INS_TYPES);
      // insert reports false in second when the code is already in the set. This is an EXPECT so
      // that the row's path is still compared and later rows still run. If 464 were mistyped as a
      // second 465, the later of the two rows would be reported here, and the final count would
      // also come out one short.
      EXPECT_TRUE(listed.insert(code).second) << "listed twice";
      // Builds the full path from its three parts: code 0 gives "cockpit:supplement:" + "tailnum"
      // + ".png", that is "cockpit:supplement:tailnum.png". The folder is wrapped in std::string
      // because two C strings cannot be joined with +. If the table lost its entry for code 5,
      // ins_path[5] would hold "cockpit:buttons:but_autofeather.png", which belongs to 6, and the
      // mismatch would show from that code on.
      EXPECT_EQ(ins_path[code], std::string(f.folder) + name + ".png");
    }
  // The set holds distinct codes, all from 0 to INS_TYPES - 1, so its size can equal INS_TYPES
  // only if every code is present. A smaller size means the list has gaps, and the difference is
  // the number of codes left out. The cast gives both sides an unsigned type for the comparison.
  EXPECT_EQ(listed.size(), static_cast<size_t>(INS_TYPES)) << "codes the list leaves out";
}

// Checks the shape of each path straight from ins_path, without consulting kArtFolders. A
// malformed path copied faithfully into both places would satisfy the comparison above but still
// fail here.
TEST(InsPath, EveryEntryIsAWellFormedArtworkPath)
{
  // Eight characters long, so the folder name starts at index 8 of a path; the searches below rely
  // on that length.
  const std::string prefix = "cockpit:";
  const std::string suffix = ".png";
  // Walks the table by index up to INS_TYPES, so entries are visited whether or not the list above
  // names them.
  for (int t = 0; t < INS_TYPES; t++) {
    // Names the code in failure messages, which matters most for the length check, as it does not
    // print the path itself.
    SCOPED_TRACE(t);
    // Binding to a const reference works whether the element is a std::string or merely converts
    // to one; in the second case the temporary lives until the end of the iteration.
    const std::string& p = ins_path[t];
    // Must come first and must be an ASSERT. The size is unsigned, so subtracting the suffix
    // length from a shorter path would wrap to a huge position, and compare would throw
    // std::out_of_range. Prefix and suffix take 8 + 4 = 12 characters, so a path needs at least
    // 13, which rules out a bare "cockpit:.png".
    ASSERT_GT(p.size(), prefix.size() + suffix.size());
    // Comparing only the first eight characters from position 0 requires the prefix at the very
    // start, where a plain find would also accept it further in.
    EXPECT_EQ(p.compare(0, prefix.size(), prefix), 0) << p;
    // Looks at the last four characters only, so ".png" in the middle of a name does not count as
    // the ending.
    EXPECT_EQ(p.compare(p.size() - suffix.size(), suffix.size(), suffix), 0) << p;
    // A folder and a name follow the prefix, none of them empty.
    EXPECT_NE(p.find(':', prefix.size() + 1), std::string::npos) << p;
    // The search above only ensures that the first folder has a name. This one catches an empty
    // folder deeper down, such as "cockpit:EFIS::camera.png", where the colon at index 12 already
    // satisfies that search.
    EXPECT_EQ(p.find("::"), std::string::npos) << p;
    // Reads the character just before ".png", the last one of the file name. "cockpit:HUD:.png"
    // has 16 characters and gets through all the checks above, but index 16 - 4 - 1 = 11 holds a
    // colon, so the empty file name is caught here. The length check keeps this index valid.
    EXPECT_NE(p[p.size() - suffix.size() - 1], ':') << p;
  }
}

// Two codes sharing one path would load the same artwork for two instruments. EveryCodeHasItsPath
// rejects repeated codes but not repeated paths, so the same path written twice in both list and
// table would pass there and is caught only here.
TEST(InsPath, AllEntriesAreDistinct)
{
  // Holds full paths, not bare file names, so equal names in different folders count as different.
  // The comparison is case-sensitive.
  std::set<std::string> seen;
  for (int t = 0; t < INS_TYPES; t++) {
    // The set keeps the first occurrence, so the code reported is the later one of the pair; the
    // earlier code has to be found by searching the table for the printed path. The EXPECT lets
    // the loop go on and report further repeats in the same run.
    EXPECT_TRUE(seen.insert(ins_path[t]).second) << "code " << t << " repeats " << ins_path[t];
  }
  // Sums up the loop: with three repeated entries the set ends three short of INS_TYPES, so a
  // failure here shows the total number of repeats at once.
  EXPECT_EQ(seen.size(), static_cast<size_t>(INS_TYPES));
}

}  // namespace
