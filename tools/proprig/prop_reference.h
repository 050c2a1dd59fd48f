// Published propeller curves the propeller rig is checked against, each with
// its source. Coefficients per revolution: CT = T / (rho n^2 D^4),
// CP = P / (rho n^3 D^5), J = V / (n D); blade angles at 0.75 R.
#pragma once

// The figures a two-blade fixed-pitch propeller of the light single's class
// is known by (76 in diameter, 60 in pitch: pitch ratio 0.79), from public
// wind-tunnel tables of a 75-in two-blade fixed-pitch propeller: standing,
// CT and CP; CP holding to about J = 0.2 and falling past it; CT falling
// steadily to zero between J of 1.1 and 1.2; one efficiency peak near 0.8
// between J of 0.7 and 0.8. The tables these figures are said to come from
// are not named and have not been read here; take the standing pair with
// care. By momentum theory a disc standing at CT 0.070 on CP 0.066 has a
// figure of merit CT^1.5 / (CP sqrt(pi / 2)) of only 0.22, and the light
// single's handbook climb (730 ft/min at 74 KIAS) asks for CT near 0.075 at
// J 0.47, more than the standing 0.070 of a curve that falls from J = 0.
// The shape (CT = 0 near J 1.1, the efficiency peak) is the usual one of
// such propellers and is used as given.
struct PR_class_figures {
  int blades;
  float pitch_ratio;      // geometric pitch over diameter
  float pitch_ratio_tol;  // a propeller within this of pitch_ratio is of the class
  float ct0, cp0;         // standing
  float cp_flat_to_j;     // CP falls past this J
  float j_zero_lo, j_zero_hi;  // CT = 0 between these
  float eta_peak;
  float j_peak_lo, j_peak_hi;
  const char* source;
};

inline constexpr PR_class_figures PR_light_single_class = {
    2, 0.79f, 0.10f, 0.070f, 0.066f, 0.2f, 1.1f, 1.2f, 0.80f, 0.7f, 0.8f,
    "two-blade fixed-pitch 75-in propeller of the light single's class, public wind-tunnel tables "
    "(standing CT 0.07, CP 0.066; CT = 0 at J 1.1-1.2; peak efficiency 0.8 at J 0.7-0.8)"};

// NACA Report 640 (E. P. Hartman and D. Biermann, 1938: full-scale
// propellers of 2, 3 and 4 blades of Clark Y and R.A.F. 6 sections, 10 ft
// diameter, in the propeller research tunnel), the two-blade Clark Y
// propeller at three blade angles: three points of each curve, standing, at
// the efficiency peak and at zero thrust. These points were written from
// knowledge of the report's curves, not read off the document and not
// checked against it; take them to some 15 % and use them to see a shape,
// not to fit one.
struct PR_curve_point {
  float J, CT, CP;
};
struct PR_curve {
  int blades;
  float beta75_deg;
  PR_curve_point pts[3];
  const char* source;
};

inline constexpr const char* PR_NACA640 =
    "NACA Report 640 (Hartman and Biermann, 1938), two-blade Clark Y; written from knowledge of the report, "
    "not checked against it";

inline constexpr PR_curve PR_naca640_two_blade[] = {
    {2, 15.0f, {{0.0f, 0.090f, 0.040f}, {0.50f, 0.045f, 0.0288f}, {0.70f, 0.0f, 0.010f}}, PR_NACA640},
    {2, 20.0f, {{0.0f, 0.100f, 0.055f}, {0.68f, 0.050f, 0.0415f}, {0.90f, 0.0f, 0.012f}}, PR_NACA640},
    {2, 25.0f, {{0.0f, 0.110f, 0.075f}, {0.88f, 0.055f, 0.0576f}, {1.10f, 0.0f, 0.016f}}, PR_NACA640},
};
inline constexpr int PR_naca640_two_blade_count = sizeof PR_naca640_two_blade / sizeof PR_naca640_two_blade[0];
