// The texts of the windows the radio menu leads to: the flight-plan window's
// labels, the logbook window's buttons and headings, and the instructions
// window's five tab names with the four paragraphs of each page, our own
// short help on flying the simulator. Check-box labels stand on the right of
// their boxes, field labels on the left of their fields.
#include <map>
#include <string>

#include "artgen.h"

// Writes the wording of the flight-plan, logbook and instructions windows into the caller's map
// from text number to text. The wording sits in a local table that is built on every call, and the
// loop at the end copies it out by assignment, so a number already in the map takes the text given
// here. Call order therefore matters against another filler that uses the same number: 207 is
// "|IFR" here but "tank|(ft)" in the landing-gear texts, whose insert keeps what it finds. The
// pointer is used unchecked and must not be null.
void ART_instructions_texts(std::map<int, std::string>* texts)
{
  // The number identifies a text; the order of the rows has no effect, because the map sorts by
  // number. Use a number once, as a repeated one compiles but leaves a single entry. The
  // instructions pages follow a pattern: tab t, counted from 0, has its name at 896 + t and its
  // paragraphs at 901 + 4t to 904 + 4t, so Air Traffic Control, t = 2, is 898 with 909 to 912. A
  // fifth paragraph would run into the next page's numbers. Long texts are adjacent literals
  // joined by the compiler, so the blank before a closing quote keeps two words apart.
  const std::map<int, const char*> own = {
      {149, " arrival"},
      {207, "|IFR"},
      {208, "|VFR"},
      {209, "|Sir"},
      {210, "|Madam"},
      {211, "departure|"},
      {212, "cruise altitude|"},
      {213, "destination|"},
      {289, "Open"},
      {290, "New"},
      {291, "date        tail        aircraft                                          "
            "from          to               landings     hours        night         instrument  cross-country"},
      {896, "Keys and Views"},
      {897, "The Panel"},
      {898, "Air Traffic Control"},
      {899, "Utility Windows"},
      {900, "Data and Network"},
      {901, "Fly with a joystick, or with the mouse when none is connected: hold the mouse button in the 3-D view "
            "and move the pointer away from the centre to pitch and roll. The keys of the key table set the "
            "throttle, flaps, gear, brakes and trims; every key can be changed in the key settings."},
      {902, "The view keys look forward, to the sides, behind and down, or step outside the aircraft to the chase, "
            "tower, runway and circling views. The zoom keys narrow and widen the view; in the outside views the "
            "pan keys turn the camera around the aircraft."},
      {903, "Pause stops the simulation but keeps drawing, so you can look around a frozen moment. The replay key "
            "plays back the last minutes of the flight from the recorder."},
      {904, "The menus at the top of the screen open every window of the simulator; they appear when the pointer "
            "rests near the top edge. Close a window with its close box or by choosing its menu item again."},
      {905, "The panel shows the aircraft's instruments as its designer placed them. Knobs turn when you click "
            "their left or right half; switches and levers follow a click or a drag of the mouse."},
      {906, "The radios are tuned by clicking the digits of their frequencies: the left side of a digit lowers it, "
            "the right side raises it. The swap button exchanges the active and standby frequencies."},
      {907, "The autopilot's buttons engage and release its modes: heading, altitude, vertical speed, navigation "
            "and approach. A mode armed waits for its course or glide path and lights when it captures it."},
      {908, "Warning lights and horns tell of low fuel, low oil pressure, a stall, the gear up close to the "
            "ground or a failure set in the failures window. The annunciator test button lights them all."},
      {909, "Press Return in the 3-D view to open the radio menu. Point at a request, or move the highlight with "
            "the arrow keys, and press Return or click to send it. Requests that name a place open a list of "
            "airports or approach aids to choose from."},
      {910, "To fly with a flight plan, choose File flight plan, type the departure and destination identifiers, "
            "pick the arrival runway and close the window. Then ask to pick up the plan and wait for your "
            "clearance."},
      {911, "Each controller hands you on to the next with a new frequency. When you hear one, check in from the "
            "menu with the line that says you are with them; nothing further happens until you do."},
      {912, "Vectors, approach requests and emergencies end any plan in force. The controller then steers you "
            "with headings and altitudes until you are established on the approach, and clears you to land."},
      {913, "The logbook window lists your flights: date, aircraft, airports, landings and the hours flown, with "
            "the totals at the bottom. Open another logbook or start a new one with the buttons below the list."},
      {914, "The weight and balance window sets the fuel and the payload; the failures window sets what will "
            "break and when; the weather window sets clouds, wind, visibility and turbulence."},
      {915, "The maps show the region around you. Click on the local map to place the aircraft, or on the world "
            "map to start at another airport."},
      {916, "The flight-data recorder keeps the path of the flight. Save it to look at later, or load a saved "
            "flight to watch it again from any view."},
      {917, "The data output window chooses which numbers the simulator writes: to the screen, to a file or to "
            "another computer on the network. Tick the columns of the sets you want."},
      {918, "Data sent to another computer go as small packets to the address and port you enter. The other "
            "computer may also send data back to set controls or failures."},
      {919, "Several copies of the simulator on a network can fly together: give each the address of the others "
            "and each sees the other aircraft in its sky."},
      {920, "An instructor station can watch a flight on its map, move the aircraft, set the weather and fail "
            "systems while the pilot flies."},
  };
  // Assignment through operator[] creates a missing entry and replaces an existing one, so calling
  // the function twice gives the same map as calling it once. Numbers outside the table are left
  // alone. The caller's std::string holds its own copy of the characters, so the result does not
  // depend on the local table after the return. With insert instead, an earlier text under the
  // same number would win.
  for (const auto& [n, text] : own) (*texts)[n] = text;
}
