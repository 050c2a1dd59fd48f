// The scenery editor's tile modes: the terrain tools and fields, the object
// tools and fields, and the line-feature tools with their help box. Radio
// buttons carry their label on the right.
#include <map>
#include <string>

#include "artgen.h"

// Adds the tile modes' texts to the caller's map through a local table and one range insert. Its
// low numbers are also used for the simulator's windows with other meanings: 8 is the last line of
// the help box here and "Data Sets" in the data window. The two groups therefore need separate
// maps, or one of the two texts is lost.
void ART_terrawright_edit_texts(std::map<int, std::string>* texts)
{
  // Entries 3 to 8 are one paragraph cut by hand into six lines, each going on in the next number,
  // so a longer wording means moving words through the lines that follow. Elevation and height
  // each have two entries, one per unit, whose help texts must name the matching unit.
  const std::map<int, const char*> own = {
      // line features
      {0, "|move point { Drag the point nearest the click."},
      {1, "|insert point { Adds a point between the nearest point and its neighbour on the click's side."},
      {2, "|delete point { Removes the point nearest the click."},
      {3, "Click a point to select it, then drag"},
      {4, "it to move it. The add tools put a short"},
      {5, "segment through the click; insert adds a"},
      {6, "point next to the nearest one on the"},
      {7, "side you click. Every change is saved"},
      {8, "with the tile."},
      {73, "|add road"},
      {74, "|add trail"},
      {75, "|add railway"},
      {76, "|add power line"},
      {77, "|add taxi line"},
      {78, "|add river"},
      // terrain
      {9, "|water body { Select a vertex and set its water-body number."},
      {10, "|move vertex { Drag a vertex; the tile's edges stay in place."},
      {11, "|elevation { Select a vertex and set its elevation."},
      {12, "|copy elevation { Press on a vertex, then drag: each vertex passed takes its elevation."},
      {13, "|regrid { Press on a vertex, then drag: each vertex passed goes back to the regular grid."},
      {14, "|rotate texture { Each click turns the custom texture under the cursor a quarter turn."},
      {15, "|paint { Paints the chosen land use or custom texture with the brush."},
      {16, "elevation|m { The selected vertex's elevation, metres."},
      {17, "elevation|ft { The selected vertex's elevation, feet."},
      {68, "{ Paint with this land use or custom texture. Click a custom slot's name to load a texture."},
      {69, "water body|{ The selected vertex's water-body number, 0 to 9."},
      // objects
      {18, "|delete { Removes the object nearest the click."},
      {19, "|move { Click an object, then drag it."},
      {20, "|select { Selects the object nearest the click."},
      {21, "|block"},
      {22, "|radio tower"},
      {23, "|cooling tower"},
      {24, "|smoke stacks"},
      {25, "|custom object { Places an object file from the tile's \"custom objects\" folder."},
      {26, "height|ft { The selected object's height, feet."},
      {27, "height|m { The selected object's height, metres."},
      {28, "heading|deg { The custom object's true heading."},
      {29, "Replace File"},
  };
  // An entry already in the map wins over this table, so texts meant to take precedence must go in
  // before this call.
  texts->insert(own.begin(), own.end());
}
