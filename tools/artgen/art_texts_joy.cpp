// The joystick and equipment window's texts: its three tabs, the centring
// page's sliders and notes, and the equipment page's units, the console's
// port and throttle-quadrant layouts, and the additional views. Check-box
// labels stand on the right of their boxes.
#include <map>
#include <string>

#include "artgen.h"

// Adds the texts of the joystick and equipment window to the caller's map. The texts are first
// gathered in a local map from number to literal, then copied one by one into the shared map as
// strings, replacing an entry that already has the same number. The pointer must not be null, and
// entries under other numbers stay as they were.
void ART_joy_window_texts(std::map<int, std::string>* texts)
{
  // Entry 159 is one list of twelve choices, and the literals are cut right after a '-' so that no
  // choice starts with a stray blank. Two of the twin layouts appear twice in the same words, so
  // only its place tells such a choice from its double; dropping one would move up those behind
  // it.
  const std::map<int, const char*> own = {
      {374, "Assignments"},
      {375, "Centring"},
      {376, "Equipment"},
      {403, "Null Zones and Response"},
      {164, "|pitch response { Left: soft around the centre; right: direct."},
      {165, "|roll response { Left: soft around the centre; right: direct."},
      {166, "|yaw response { Left: soft around the centre; right: direct."},
      {163, "|pitch stability { How much the aircraft steadies itself in pitch."},
      {117, "|roll stability { How much the aircraft steadies itself in roll."},
      {198, "|yaw stability { How much the aircraft steadies itself in yaw."},
      {162, "|automatic rudder for helicopters"},
      {279, "The frame rate is high enough for good control. Move the stick gently around its centre: the null "
            "zones follow its largest recent deflection."},
      {280, "The frame rate is low: the controls will answer late. Lower the rendering settings for better "
            "control."},
      {150, "|helicopter collective"},
      {151, "|radio panel"},
      {152, "|throttle quadrant"},
      {153, "|motion seat"},
      {155, "|radio-control transmitter"},
      {156, "|head tracker"},
      {160, "|console yoke { The serial cockpit console's yoke: roll, pitch, buttons and trim."},
      {161, "|console rudder pedals { With toe brakes."},
      {13, "|console centre console"},
      {612, "|console switch panel { Switches, radios, transponder and autopilot."},
      {12, "|parking brake toggles { The parking-brake switch sets and releases the brake instead of holding it."},
      {167, "COM1-COM2"},
      {168, "|port"},
      {157, "|console throttle quadrant"},
      {159, "none-single: throttle, mixture-single: throttle, propeller, mixture-single: heat, throttle, mixture-"
            "twin: throttles, propellers, mixtures-twin: throttles, propellers, mixtures-"
            "twin: propellers, throttles, mixtures-twin: propellers, throttles, mixtures-"
            "twin jet, reverse lever-three jets, reverse lever-four jets, reverse lever-twin jet, reverse levers"},
      {621, "|additional views"},
      {622, "|wide"},
      {623, "|high, pixels"},
      {624, "view angles|"},
      {625, "|heading, pitch, roll"},
  };
  // Assignment makes this table win over texts put in earlier, unlike a map insert, which would
  // keep the earlier one.
  for (const auto& [n, text] : own) (*texts)[n] = text;
}
