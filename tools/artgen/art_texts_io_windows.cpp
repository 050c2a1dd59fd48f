// The simulator's texts of the data input and output window (its tabs, the
// set list's check boxes, the graph's fields, the peer slots' captions and
// the network permissions) and of the sound, rendering and planet windows. A label "left|right { help" puts its parts left
// and right of the widget and shows the help under the mouse.
#include "artgen.h"

namespace {

// Fills the caller's map, keyed by text number, with the labels of the data window and of the
// settings windows. Two constant tables pair a number with a text; ART_data_window_texts walks
// both and copies each text into the map as a string, so the map keeps nothing that points into
// the tables. The number is all that ties a text to its entry: rows may change places freely,
// numbers may not. No number stands in both tables, so neither table overwrites the other. Long
// texts are split into adjacent literals, which join without a gap, so the blank before a closing
// quote is needed.
const std::pair<int, const char*> kDataWindowTexts[] = {
    // Tabs.
    {8, "Data Sets"},
    {372, "Graph"},
    {373, "Multiplayer"},
    {263, "Network"},
    // The set list.
    {255, "Tick a set's boxes to send it to the network, write it to Data.out, graph it or show it on the screen."},
    {533, "{ Send this set to the data receiver on the network."},
    {534, "{ Write this set to Data.out, one row per send."},
    {535, "{ Record this set for the graph tab (five sets at most)."},
    {536, "{ Show this set's values on the screen while flying (sixteen sets at most)."},
    {113, "|propeller elements { Lists speed, angle of attack and flow of each blade element over the view."},
    {114, "|wing elements { Lists speed, angle of attack, flow and downwash of each wing element over the view."},
    {115, "|tail elements { Lists the elements of the horizontal and vertical tails over the view."},
    {116, "data rate|per sec { How many times a second the data sets are sent and written."},
    // The graph.
    {281, "zoom|{ Stretches every curve's height by this factor."},
    {282, "left edge, s|{ The recorded time at the graph's left edge. Move the mouse past either side "
          "of the graph to scroll."},
    // The peers.
    {256, "Enter the address and port of each machine this copy talks to, then tick its box."},
    {257, "Every copy listens on the port given for it by the machines that send to it."},
    {258, "The address of this machine:"},
    {266, "IP address of a multiplayer machine flying one of your other aircraft"},
    {700, "the ninth aircraft slot also carries the other players' radio messages"},
    {267, "IP address of external visual 1 (this copy drives its view)"},
    {268, "IP address of external visual 2"},
    {269, "IP address of external visual 3"},
    {270, "IP address of external visual 4"},
    {271, "IP address of external visual 5"},
    {701, "each external visual follows this copy's aircraft and shows its own view"},
    {272, "IP address of the master machine: this copy is its external view"},
    {702, "this copy flies no physics: it shows the master's aircraft from its own view"},
    {273, "IP address of the master machine: this copy is its external cockpit"},
    {703, "this copy shows the master's aircraft with the instrument panel"},
    {274, "IP address of the master machine: this copy shows anything"},
    {704, "this copy follows the master's aircraft with any view the user picks"},
    {275, "IP address of the master machine: this copy is its instructor station"},
    {705, "this copy sends failures, weather and positions to the master"},
    {276, "IP address of the instructor station"},
    {706, "the instructor station may set failures, weather and positions here"},
    {277, "IP address of the motion platform"},
    {707, "the platform gets the attitude and load factors every frame"},
    {278, "IP address of the data receiver"},
    {708, "the ticked data sets go here at the data rate"},
    {15, "IP address of any other program sending data"},
    {797, "a program that sends data sets or commands to this copy"},
    {709, "{ Send to this address and port."},
    // The network permissions.
    {798, "|accept data from other programs { Lets programs on other machines set values of this simulator "
          "with DATA messages: controls, positions, failures. Off, such messages are dropped."},
    {799, "|allow remote control by peers { Lets other machines type keys, run menu commands and end this "
          "program. Off, such messages are dropped."},
};

// Three kinds of text share this table and nothing but their form tells them apart. Entries 118
// and 123 are lists of choices parted by '-', so 118 reads as five choices, while the hyphen in
// 138's "frame-rate limit" is plain spelling. Entries 145 to 148 hold printf-style conversions:
// 145 takes one floating-point value, the other three take two, and the number and type of the
// conversions must stay in step with the values passed. With %6.1f, 12.34 comes out as 12.3 with
// two blanks in front. Ranges such as "1 to 10" are help text only; the table enforces none of
// them.
const std::pair<int, const char*> kSettingsWindowTexts[] = {
    // Sound window.
    {191, "|sound { Plays the engines, the wind, the gear and every other sound."},
    {192, "|headset { The engines sound muffled, as through a pilot's headset."},
    {193, "|speak the warnings { Speaks the ground-proximity and other warnings."},
    {194, "|radio chatter { Plays the other traffic talking to the controllers."},
    {195, "|speech { Speaks the controllers' instructions and the checklists."},
    {196, "|show spoken texts { Shows what is spoken as text at the top of the screen."},
    {628, "volume|"},
    {284, "A speech voice is installed: the warnings, the controllers and the checklists can be spoken."},
    {285, "No speech voice is installed: spoken texts can only be shown on the screen."},
    {287, "Sounds are played through the default sound device."},
    // Rendering window: panels, top to bottom 400, 401, 539, 402.
    {400, "Screen"},
    {401, "Traffic, Scenery and Language"},
    {402, "View and Frame Rate"},
    {539, "Clouds"},
    // Screen.
    {118, "extreme-very high-high-medium-low"},
    {119, "texture resolution|"},
    {120, "|switch the screen to this mode { The screen changes to the resolution and colour depth asked "
          "for when the program starts."},
    {121, "resolution|"},
    {122, "x|"},
    {123, "16 bits-32 bits"},
    {214, "colour depth|"},
    // Traffic and scenery; the language buttons share their panel.
    {124, "number of aircraft|{ Your aircraft and the other traffic, 1 to 10."},
    {135, "terrain detail|{ How finely the ground mesh follows the terrain, 0 to 5."},
    {136, "|terrain distance { How far the detailed ground reaches, 0 to 20."},
    {127, "|textured lights { Draws runway and city lights as textures."},
    {128, "|load factor on screen { Shows the load factor while flying."},
    {129, "|power lines { Draws the power lines and their towers."},
    {130, "|fires { Draws forest fires."},
    {131, "|boats { Draws ships and boats."},
    {132, "|objects { Draws buildings, towers and other objects."},
    {133, "|roads and rivers { Draws the roads, railways and rivers."},
    {134, "|cars { Draws cars on the roads; needs roads."},
    {540, "|shadows { Draws the aircraft's shadow on the ground."},
    {627, "|parked aircraft { Draws aircraft parked at airports."},
    // Clouds.
    {541, "cloud puffs|x { How many cloud puffs are drawn, as a ratio of the normal number."},
    {542, "puff size|x { How big the cloud puffs are, as a ratio of the normal size."},
    // View.
    {137, "field of view|deg"},
    {138, "frame-rate limit|/sec { The simulator draws no more frames a second than this."},
    {139, "lateral offset, deg|"},
    {140, "|ratio"},
    {141, "vertical offset, deg|"},
    {142, "|ratio"},
    {583, "roll offset, deg|"},
    {537, "|vertical view 1 { Tilts the view of this screen for an upper display of a multi-screen set."},
    {538, "|vertical view 2 { Tilts the view of this screen for a lower display of a multi-screen set."},
    // Read-outs.
    {143, "graphics vendor:"},
    {144, "graphics renderer:"},
    {126, "Texture memory in use:"},
    {145, "screen and textures: %6.1f megabytes"},
    {146, "object textures: %4.0f slots, %3.0f percent of their range"},
    {147, "scenery textures: %4.0f slots, %3.0f percent of their range"},
    {148, "aircraft textures: %4.0f slots, %3.0f percent of their range"},
};

}  // namespace

// The map is filled in place and may already hold other texts: entries with numbers outside the
// two tables are left alone, and entries with the same numbers are replaced. A second call
// therefore gives the same result as the first. The pointer is used without a check, so it must
// point to a live map.
void ART_data_window_texts(std::map<int, std::string>* texts)
{
  // The subscript creates a missing entry and the assignment then replaces whatever is there, so
  // if a number were listed twice in the table, the lower row would win without any message. For
  // example, the row with 8 leaves "Data Sets" under key 8, even if the map held another text for
  // 8 before.
  for (const auto& [n, text] : kDataWindowTexts) (*texts)[n] = text;
  // Runs second, so a number added to both tables would end up with the settings text. As the
  // tables stand they share none, and the two loops could change places without altering the map.
  for (const auto& [n, text] : kSettingsWindowTexts) (*texts)[n] = text;
}
