// Figures of each type from public documents (manufacturers' published
// data sheets, type-certificate data sheets, flight manuals' limitation
// sections and government fact sheets), rounded as those documents give them.
#include "cg_aircraft_table.h"

#include <cstring>
#include <vector>

const cg_aircraft_struct cg_aircraft[] = {
    {"Heavy Metal:B747-400 United:United-Air.acf", "N400ZN",
     "Four-engine wide-body airliner, long-range version with winglets.",
     "Boeing 747-400 airport planning document D6-58326-1: span 211.4 ft, length 231.8 ft, wing area 5650 sq ft, "
     "25% chord sweep 37.5 deg, OEW 394100 lb, MTOW 875000 lb, fuel 57285 US gal; PW4056 56750 lbf; "
     "VMO 365 KCAS, MMO 0.92; flap and gear speeds estimated from the wing loading, the clean stall at maximum "
     "weight from the clean maximum lift coefficient of swept-wing transports, about 1.2",
     CG_JET, 211.4f, 231.8f, 5650.0f, 0.28f, 40.0f, 7.0f, 63.7f, "NACA 23012 Re6 transport.afl",
     "NACA 23012 Re20 transport.afl",
     394100.0f, 875000.0f, 383800.0f, 4, 5, 0.0f, 56750.0f, 0.0f, 0, 0.0f, 0.0f, 0,
     125.0f, 195.0f, 250.0f, 270.0f, 340.0f, 365.0f, 0.92f, 1, 1, {{236, 238, 242}, {40, 70, 140}},
     "NACA 23010 Re3 transport.afl", "NACA 23010 Re9 transport.afl", -2.5f, -0.5f, 0.0f, 280.0f, {},
     {875000.0f, 195.0f, 1.0f / 3.0f, 175.0f, 0.0f, 250.0f, 3420.0f, 493.0f, 35000.0f, 0.0f, 0.0f,
      "747-400 at 875000 lb, estimated where no public document gives the figure: clean stall 195 KIAS from the clean "
      "maximum lift of swept-wing transports (about 1.2); climb at 250 KIAS low down 3420 ft/min from V (T - D) / W "
      "(4 x 56750 lbf at 0.77 of its rating at Mach 0.38, lift over drag 15); cruise Mach 0.855 at 35000 ft (493 "
      "KTAS, Boeing's technical characteristics) at a mid-cruise weight of 700000 lb (estimated); no public ground "
      "roll (the take-off field lengths include the engine-out case) nor glide. Take-off, flaps 10: V2 185 KIAS "
      "(EUROCONTROL aircraft performance database, B744, at its maximum take-off mass of 396890 kg), rotation about "
      "175 KIAS (estimated, V2 less the type's usual 10 kt); approach 160 KIAS (the same database) taken at the "
      "maximum landing weight, 630000 lb (Boeing's airport planning document), flaps 30, gear down",
      700000.0f, 0.0f, 185.0f, 630000.0f, 1.0f, 160.0f}},
    {"Space Ships:Space Shuttle:Shuttle Orbiter.acf", "OV-ZN1", "Re-entry glider with three main engines.",
     "NASA Space Shuttle News Reference (1981): span 78.06 ft, length 122.17 ft, wing area 2690 sq ft, "
     "leading-edge sweep 45 deg, empty about 161000 lb, landing weight up to 230000 lb; SSME 375000 lbf at sea "
     "level, 470000 lbf in vacuum; touchdown 185-205 KEAS; stations (inches from 238 in ahead of the nose): "
     "reference wing mean chord 474.8 in from 1136.8, landing centre of gravity about 1090 (envelope about "
     "1075-1109); subsonic lift over drag about 4.5 (approach and landing tests, 1977); the other speeds estimated",
     CG_ORBITER, 78.06f, 122.17f, 2690.0f, 0.2f, 45.0f, 3.5f, 56.6f, "NACA 0010 Re6.afl", "NACA 0010 Re20.afl",
     161000.0f, 230000.0f, 0.0f, 3, 6, 0.0f, 375000.0f, 0.0f, 0, 0.0f, 0.0f, 0,
     165.0f, 165.0f, 0.0f, 300.0f, 300.0f, 450.0f, 27.0f, 1, 2, {{240, 240, 240}, {30, 30, 30}}},
    {"General Aviation:Cessna 172 Skyhawk:Cessna 172SP.acf", "N172ZN", "Four-seat high-wing single, 180 hp.",
     "Model 172S information manual and FAA TCDS 3A12: span 36.1 ft, length 27.2 ft, wing area 174 sq ft, "
     "empty 1680 lb, max 2550 lb, 53 US gal usable; IO-360-L2A 180 hp at 2700 rpm, 76 in two-blade fixed prop; "
     "VSO 40 KCAS, VS 48 KCAS, VFE 110 KIAS, VNO 129 KIAS, VNE 163 KIAS; elevator 28 deg up, 23 deg down",
     CG_PISTON, 36.1f, 27.2f, 174.0f, 0.7f, 0.0f, 1.7f, 8.9f, "NACA 2412 Re3 rough.afl", "NACA 2412 Re9 rough.afl",
     1680.0f, 2550.0f, 318.0f, 1, 1, 180.0f, 0.0f, 6.33f, 2, 2700.0f, 2700.0f, 0,
     40.0f, 48.0f, 110.0f, 0.0f, 129.0f, 163.0f, 0.0f, 0, 0, {{245, 245, 240}, {170, 30, 30}},
     nullptr, nullptr, -3.5f, 0.0f, 0.013f, 105.0f,
     {.asi_sec_into_future = 2.0f,
      .phi_deg_off_for_full_def = 30.0f,
      .why = "its indicated speed swings a few knots a second in bumpy air, and the standard 20 s of that trend made "
             "every gust a full pitch command; 60 degrees of bank error for full aileron let its heading swing some "
             "8 degrees either side against the propeller's yaw and the gusts"},
     {2550.0f, 48.0f, 1.0f / 3.0f, 51.0f, 960.0f, 74.0f, 730.0f, 126.0f, 0.0f, 68.0f, 9.1f,
      "172S information manual, 2550 lb: stall 48 KIAS flaps up; short-field take-off, flaps 10, lift-off 51 KIAS, "
      "ground roll 960 ft at sea level and 15 C; maximum rate of climb 730 ft/min at 74 KIAS; maximum speed 126 KTAS "
      "at sea level; maximum glide 68 KIAS, 1.5 nm for every 1000 ft with the propeller windmilling"},
     28.0f, 23.0f, 0.3f, false, 0.0f, 60.0f, 0.085f, 0.032f},
    {"Heavy Metal:KC-10:KC-10.acf", "ZN1010", "Three-engine tanker and transport with a refuelling boom.",
     "US Air Force fact sheet KC-10A Extender: span 165.4 ft, length 181.6 ft, height 58.1 ft, empty 241027 lb, "
     "max take-off 590000 lb, fuel 356000 lb; three CF6-50C2 52500 lbf; wing area 3958 sq ft, sweep 35 deg "
     "(DC-10-30 figures), VMO 375 KIAS, MMO 0.88; flap and gear speeds estimated, the clean stall at maximum weight "
     "from a clean maximum lift coefficient of 1.2",
     CG_JET, 165.4f, 181.6f, 3958.0f, 0.25f, 37.0f, 5.0f, 58.1f, "NACA 23012 Re6 transport.afl",
     "NACA 23012 Re20 transport.afl",
     241027.0f, 590000.0f, 356000.0f, 3, 5, 0.0f, 52500.0f, 0.0f, 0, 0.0f, 0.0f, 0,
     125.0f, 190.0f, 240.0f, 260.0f, 350.0f, 375.0f, 0.88f, 1, 1, {{120, 128, 135}, {80, 86, 92}},
     "NACA 23010 Re3 transport.afl", "NACA 23010 Re9 transport.afl", -2.0f, 0.0f, 0.0f, 280.0f},
    {"Heavy Metal:B-52G NASA:B-52G NASA.acf", "ZN0008", "Eight-engine swept-wing bomber used as a launch aircraft.",
     "US Air Force fact sheet B-52 and Standard Aircraft Characteristics B-52G: span 185 ft, length 157.6 ft, "
     "wing area 4000 sq ft, sweep 35 deg, empty 168445 lb, max 488000 lb, fuel 46575 US gal; "
     "eight J57-P-43WB 13750 lbf wet; limit 390 KIAS, Mach 0.9; flap and gear speeds estimated, the clean stall at "
     "maximum weight from a clean maximum lift coefficient of 1.2",
     CG_JET, 185.0f, 157.6f, 4000.0f, 0.35f, 36.0f, -1.0f, 40.7f, "NACA 23015 Re3.afl", "NACA 23015 Re9.afl",
     168445.0f, 488000.0f, 303000.0f, 8, 4, 0.0f, 13750.0f, 0.0f, 0, 0.0f, 0.0f, 0,
     115.0f, 175.0f, 200.0f, 220.0f, 330.0f, 390.0f, 0.9f, 1, 1, {{235, 235, 235}, {40, 60, 120}},
     nullptr, nullptr, -2.5f, -1.0f, 0.0f, 250.0f},
    {"General Aviation:Twin Piston:Twin Piston.acf", "N58ZN", "Six-seat low-wing twin, two 300 hp engines.",
     "Beechcraft Baron 58 pilot's operating handbook and FAA TCDS 3A16: span 37.8 ft, length 29.8 ft, wing area "
     "199.2 sq ft, empty 3500 lb, max 5500 lb, 194 US gal usable; two IO-550-C 300 hp at 2700 rpm, three-blade "
     "constant-speed props 6.33 ft; wing sections NACA 23015.5 at the root, 23010.5 at the tip; VSO 74 KIAS, VS 84 KIAS, VFE 122, VLE 152, VNO 195, VNE 223 KIAS; lift-off 84 KIAS flaps up; two-engine climb 1700 ft/min "
     "at 105 KIAS; maximum speed at sea level 200 KTAS",
     CG_PISTON, 37.8f, 29.8f, 199.2f, 0.55f, 2.0f, 6.0f, 9.8f, "NACA 23015 Re3 twin.afl", "NACA 23015 Re9 twin.afl",
     3500.0f, 5500.0f, 1164.0f, 2, 1, 300.0f, 0.0f, 6.33f, 3, 2700.0f, 2700.0f, 1,
     74.0f, 84.0f, 122.0f, 152.0f, 195.0f, 223.0f, 0.0f, 1, 6, {{245, 245, 245}, {30, 90, 60}},
     "NACA 23010 Re3 twin.afl", "NACA 23010 Re9 twin.afl", -2.0f, 0.0f, 0.022f, 165.0f, {},
     {5500.0f, 84.0f, 0.0f, 84.0f, 1400.0f, 105.0f, 1700.0f, 200.0f, 0.0f, 0.0f, 0.0f,
      "Baron 58 operating handbook and specifications, 5500 lb: stall 84 KIAS flaps up; take-off flaps up, lift-off "
      "84 KIAS, ground roll 1400 ft at sea level; two-engine climb 1700 ft/min at 105 KIAS; maximum speed 200 KTAS at "
      "sea level; no glide figure"}},
    {"General Aviation:Legacy Twin:Legacy Twin.acf", "N58LG",
     "Six-seat low-wing twin, two 300 hp engines, with the older instrument panel.",
     "Beechcraft Baron 58 pilot's operating handbook and FAA TCDS 3A16: span 37.8 ft, length 29.8 ft, wing area "
     "199.2 sq ft, empty 3500 lb, max 5500 lb, 194 US gal usable; two IO-550-C 300 hp at 2700 rpm, three-blade "
     "constant-speed props 6.33 ft; wing sections NACA 23015.5 at the root, 23010.5 at the tip; VSO 74 KIAS, VS 84 KIAS, VFE 122, VLE 152, VNO 195, VNE 223 KIAS; lift-off 84 KIAS flaps up; two-engine climb 1700 ft/min "
     "at 105 KIAS; maximum speed at sea level 200 KTAS",
     CG_PISTON, 37.8f, 29.8f, 199.2f, 0.55f, 2.0f, 6.0f, 9.8f, "NACA 23015 Re3 twin.afl", "NACA 23015 Re9 twin.afl",
     3500.0f, 5500.0f, 1164.0f, 2, 1, 300.0f, 0.0f, 6.33f, 3, 2700.0f, 2700.0f, 1,
     74.0f, 84.0f, 122.0f, 152.0f, 195.0f, 223.0f, 0.0f, 1, 6, {{240, 236, 225}, {120, 30, 30}},
     "NACA 23010 Re3 twin.afl", "NACA 23010 Re9 twin.afl", -2.0f, 0.0f, 0.022f, 165.0f, {},
     {5500.0f, 84.0f, 0.0f, 84.0f, 1400.0f, 105.0f, 1700.0f, 200.0f, 0.0f, 0.0f, 0.0f,
      "Baron 58 operating handbook and specifications, 5500 lb: stall 84 KIAS flaps up; take-off flaps up, lift-off "
      "84 KIAS, ground roll 1400 ft at sea level; two-engine climb 1700 ft/min at 105 KIAS; maximum speed 200 KTAS at "
      "sea level; no glide figure"}},
    {"General Aviation:Single Turboprop:Single Turboprop.acf", "N208ZN", "Utility high-wing single turboprop.",
     "Cessna 208B pilot's operating handbook and FAA TCDS A37CE: span 52.1 ft, length 41.6 ft, wing area "
     "279.4 sq ft, empty 4730 lb, max 8750 lb, 332 US gal usable; PT6A-114A 675 shp, three-blade 106 in prop "
     "at 1900 rpm; VSO 61 KIAS, VS 78 KIAS, VFE 125, VMO 175 KIAS; rotate 70 KIAS flaps 20; climb 975 ft/min at 104 KIAS "
     "at sea level",
     CG_TURBOPROP, 52.1f, 41.6f, 279.4f, 0.6f, 0.0f, 3.0f, 15.1f, "NACA 23015 Re3 rough.afl", "NACA 23015 Re9 rough.afl",
     4730.0f, 8750.0f, 2224.0f, 1, 2, 675.0f, 0.0f, 8.83f, 3, 1900.0f, 1900.0f, 1,
     61.0f, 78.0f, 125.0f, 0.0f, 175.0f, 175.0f, 0.0f, 0, 0, {{250, 250, 250}, {200, 120, 20}},
     nullptr, nullptr, -3.5f, 0.0f, 0.0148f, 150.0f, {},
     {8750.0f, 78.0f, 2.0f / 3.0f, 70.0f, 1405.0f, 104.0f, 975.0f, 175.0f, 10000.0f, 0.0f, 0.0f,
      "208B operating handbook, 8750 lb: stall 78 KIAS flaps up; normal take-off, flaps 20, rotate 70 KIAS, ground "
      "roll 1405 ft at sea level and 15 C; maximum climb 975 ft/min at 104 KIAS at sea level; maximum cruise power "
      "175 KTAS at 10000 ft (no sea-level maximum is published); no glide figure"}},
    {"Helicopters:Light Turbine Helicopter:Light Turbine Helicopter.acf", "N206ZN",
     "Five-seat light helicopter, two-blade teetering rotor.",
     "Bell 206B-3 flight manual and FAA TCDS H2SW: main rotor 33.33 ft, length 39.1 ft, blade chord 1.08 ft, "
     "empty 1713 lb, max 3200 lb, 91 US gal; Allison 250-C20J 317 shp (take-off rating), rotor 394 rpm; "
     "VNE 130 KIAS; normal cruise limit estimated",
     CG_HELICOPTER, 33.33f, 39.1f, 0.0f, 1.0f, 0.0f, 0.0f, 9.5f, "NACA 0012 Re1.afl", "NACA 0012 Re9.afl",
     1713.0f, 3200.0f, 610.0f, 1, 2, 317.0f, 0.0f, 33.33f, 2, 394.0f, 394.0f, 1,
     0.0f, 0.0f, 0.0f, 0.0f, 110.0f, 130.0f, 0.0f, 0, 4, {{30, 60, 120}, {235, 235, 235}}, nullptr, nullptr, 0.0f,
     0.0f, 0.0f, 0.0f, {},
     {3200.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1280.0f, 0.0f, 0.0f, 0.0f, 0.0f,
      "Bell 206B-3 maker's published figures, 3200 lb, standard day, take-off power: hover ceiling 12800 ft in ground "
      "effect and 8800 ft out of it; maximum rate of climb 1280 ft/min at sea level (its speed not given there)",
      0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 12800.0f, 8800.0f}},
    // The sailplane is balanced a tenth of the mean chord ahead of its
    // neutral point, which lies near 0.59 of the chord (its tail volume of
    // 0.5, the class's; the wing's downwash gradient at the tail about 0.2;
    // the wing's lift, 0.35 m above the balance on its dihedral, tilting
    // forward with the attitude), and its tailplane is rigged for about 52 kt
    // hands-off. Balanced at 0.3 of the chord, 0.29 ahead of the neutral
    // point, its pitch was so stiff that the pitch rate of each swing of the
    // phugoid took the angle of attack, and the induced drag, away at the
    // fastest point, and the swings never died away.
    {"Gliders:Two-Seat Glider:Two-Seat Glider.acf", "D-ZN21", "Two-seat training sailplane.",
     "Schleicher ASK 21 flight manual and EASA TCDS A.221: span 17 m (55.8 ft), length 8.35 m (27.4 ft), wing area "
     "17.95 m2 (193.2 sq ft), empty 360 kg (794 lb), max 600 kg (1323 lb); best glide 34 at 90 km/h; "
     "stall 65 km/h (35 kt), VNE 280 km/h (151 kt)",
     CG_GLIDER, 55.8f, 27.4f, 193.2f, 0.45f, 0.0f, 4.0f, 5.1f, "NACA 4412 Re05 glider.afl",
     "NACA 4412 Re2 glider.afl", 794.0f, 1323.0f, 0.0f, 0, 0, 0.0f, 0.0f, 0.0f, 0, 0.0f, 0.0f, 0,
     35.0f, 35.0f, 0.0f, 0.0f, 97.0f, 151.0f, 0.0f, 0, 3, {{250, 250, 250}, {220, 60, 40}},
     "NACA 4412 Re05.afl", "NACA 4412 Re2.afl", 1.25f, 0.0f, 0.0f, 49.0f, {},
     {1323.0f, 35.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 49.0f, 34.0f,
      "ASK 21 flight manual, 600 kg: stall 65 km/h (35 kt); best glide 34 at 90 km/h (49 kt); a sailplane has no "
      "take-off run, climb or level speed of its own"},
     0.0f, 0.0f, 0.0f, true, 0.49f},
    // The gyroplane keeps the class's radii of gyration: the loader spreads
    // the mass over the pod's skin, which leaves out the rotor head and mast
    // standing high over the balance, and put its roll inertia at 52 kg m2
    // (a radius of 0.32 m; the class's gives 134). So light in roll on its
    // narrow track, at 20 frames a second it rocked from wheel to wheel on
    // the roll and rolled over as it lifted off.
    {"Gyroplanes:Two-Seat Gyroplane:Two-Seat Gyroplane.acf", "N914GY",
     "Two-seat tandem gyroplane, 100 hp pusher engine, free two-blade rotor.",
     "Published data of two-seat tandem gyroplanes with the Rotax 912 ULS (figures rounded): rotor 8.5 m (27.9 ft), "
     "blade chord 0.2 m (0.66 ft), length 5.1 m (16.7 ft), height 2.7 m (8.9 ft), empty 270 kg (595 lb), max 500 kg "
     "(1102 lb), 75 l fuel (119 lb); Rotax 912 ULS 100 hp (73.5 kW) at 5800 rpm, gearbox 2.43, three-blade 1.72 m "
     "(5.6 ft) pusher propeller; pre-rotation to about 200 rpm before the roll, rotor about 350 rpm in flight; lift-off "
     "about 35 to 45 kt; VNE 100 kt; climb about 1000 ft/min near 60 kt; minimum level speed about 25 kt, take-off "
     "run about 100 m (330 ft)",
     CG_GYROPLANE, 27.9f, 16.7f, 0.0f, 1.0f, 0.0f, 0.0f, 8.9f, "NACA 0012 Re1.afl", "NACA 0012 Re9.afl",
     595.0f, 1102.0f, 119.0f, 1, 0, 100.0f, 0.0f, 5.6f, 3, 2390.0f, 5800.0f, 0,
     0.0f, 0.0f, 0.0f, 0.0f, 80.0f, 100.0f, 0.0f, 0, 5, {{240, 200, 40}, {40, 40, 45}},
     nullptr, nullptr, 0.0f, 0.0f, 0.0f, 0.0f, {}, {}, 0.0f, 0.0f, 0.0f, true, 0.0f, 0.0f, 0.0712f, 0.0419f},
};
const int cg_aircraft_count = static_cast<int>(sizeof cg_aircraft / sizeof cg_aircraft[0]);

cg_aircraft_struct CG_weapon_carrier()
{
  cg_aircraft_struct c{};
  for (int k = 0; k < cg_aircraft_count; ++k)
    if (std::strcmp(cg_aircraft[k].rel_path, "General Aviation:Twin Piston:Twin Piston.acf") == 0) c = cg_aircraft[k];
  c.rel_path = "Military:Guided Bomb Twin:Guided Bomb Twin.acf";
  c.tailnum = "N58GB";
  c.descrip = "Six-seat low-wing twin carrying two TV-guided bombs, with the bomb's TV and a camera on its panel.";
  return c;
}

bool CG_is_weapon_carrier(const cg_aircraft_struct& a) { return std::strstr(a.rel_path, "Guided Bomb Twin") != nullptr; }

cg_aircraft_struct CG_legacy_orbiter()
{
  cg_aircraft_struct c{};
  for (int k = 0; k < cg_aircraft_count; ++k)
    if (cg_aircraft[k].kind == CG_ORBITER) c = cg_aircraft[k];
  c.rel_path = "Space Ships:Legacy Orbiter:Legacy Orbiter.acf";
  c.tailnum = "OV-ZN2";
  c.descrip = "Re-entry glider with three main engines, with the older instrument panel and the planet globe.";
  return c;
}

// A two-seat, twin-engine fighter of the late 1960s that carried TV-guided
// bombs, flown with the older panel. The thin sections of its wing (about 6
// per cent at the root, 3 at the tip) stall early on their own; its
// slatted and flapped wing keeps about the low-speed lift of a 10 per cent
// section, whose polars stand in for it.
cg_aircraft_struct CG_legacy_fighter()
{
  cg_aircraft_struct c{};
  c.rel_path = "Military:Legacy Fighter:Legacy Fighter.acf";
  c.tailnum = "ZN0068";
  c.descrip = "Two-seat twin-jet fighter carrying two TV-guided bombs and two missiles, with the older instrument "
              "panel, its moving maps, synthetic terrain view and the bomb's TV.";
  c.source = "US Air Force fact sheet F-4E Phantom II: span 38 ft 5 in, length 63 ft, height 16 ft 6 in, maximum "
             "weight 61795 lb; two J79-GE-17 17900 lbf with afterburner; wing area 530 sq ft, leading-edge sweep "
             "45 deg; empty weight about 30300 lb and internal fuel about 8900 lb (estimated from published "
             "figures of the type); main wheel track about 17.9 ft; limit 750 KIAS, Mach 2.2; stall, flap and "
             "gear speeds estimated from the wing loading at the start's weight and a maximum lift coefficient of "
             "a slatted thin wing, about 1.1";
  c.kind = CG_JET;
  c.span = 38.4f, c.length = 63.0f, c.wing_area = 530.0f, c.taper = 0.25f, c.sweep_le = 45.0f, c.dihedral = 3.0f;
  c.height = 16.5f;
  c.wing_root_foil = "NACA 0010 Re6.afl", c.wing_root_foil_hi = "NACA 0010 Re20.afl";
  c.m_empty = 30300.0f, c.m_max = 61795.0f, c.m_fuel = 8900.0f;
  c.engines = 2, c.engn_type = 4, c.thrust_lbf = 17900.0f;
  c.Vso = 140.0f, c.Vs = 160.0f, c.Vfe = 250.0f, c.Vle = 250.0f, c.Vno = 600.0f, c.Vne = 750.0f, c.Mmo = 2.2f;
  c.retract = 1;
  c.cockpit_type = CG_LEGACY_FIGHTER_COCKPIT;
  c.paint[0][0] = 150, c.paint[0][1] = 156, c.paint[0][2] = 150;  // grey-green
  c.paint[1][0] = 60, c.paint[1][1] = 66, c.paint[1][2] = 60;
  // Balanced a tenth of the mean chord ahead of its neutral point, as the
  // fighters of its era are in subsonic flight (the neutral point near 0.56
  // of the chord with its tail volume), its stabiliser rigged so that at its
  // maximum weight, flaps up and trim centred, it flies hands-off near 1.3
  // times its clean stall speed; the take-off trim centred. Balanced a fifth
  // of the chord back like an airliner, a third of the chord ahead of that
  // point, its trim could not hold it hands-off below some 440 KIAS: after
  // rotation the stick had to be held back, and the main wheels had been
  // set a tenth of the chord behind the balance so that the tail could lift
  // the nose at all, where the nose then rose by itself at full power.
  c.tail_incidence = -2.0f;
  c.balance_mac = 0.45f;
  c.takeoff_trim = 0.0f;
  // Its main wheels stand under the wing, not under the fuselage: on the
  // jets' track (a twelfth of the span) it tipped onto a wing on the roll.
  c.main_track_ft = 17.9f;
  c.perf = {50000.0f, 0.0f, 1.0f / 3.0f, 145.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f,
            "F-4E at 50000 lb, half flaps (here the third detent, a third of the travel: half lies between "
            "detents), full afterburner, estimated (no public take-off chart was at hand): the nose wheel lifted "
            "near 145 KIAS, lift-off about 165 KIAS, a lift coefficient of about 1.0 at the take-off attitude of a "
            "slatted thin wing with half flaps, as the type's pilots give its take-off",
            0.0f, 165.0f};
  c.cruise_kt = 350.0f;
  return c;
}

bool CG_is_legacy_fighter(const cg_aircraft_struct& a) { return std::strstr(a.rel_path, "Legacy Fighter") != nullptr; }

bool CG_is_fighter(const cg_aircraft_struct& a) { return std::strstr(a.rel_path, "Fighter") != nullptr; }

std::vector<cg_aircraft_struct> CG_variant_aircraft()
{
  std::vector<cg_aircraft_struct> out = {CG_weapon_carrier(), CG_legacy_orbiter(), CG_legacy_fighter()};
  for (const cg_aircraft_struct& a : CG_style_aircraft()) out.push_back(a);
  return out;
}
