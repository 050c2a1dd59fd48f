// The panel editor's tool box: the instrument browser over the artwork
// folders with its preview, the fields of the one selected instrument, the
// default-panel and import buttons, the title strip and the three icons.
#pragma once
#include <string>

// Browser state, kept while the program runs. The root is the program's
// cockpit artwork folder; the shown folder never goes above it.
extern std::string ins_ref_path, ins_wrk_path;
extern int ins_list_sel, ins_list_hil;

// Sets the root and the shown folder while they are empty.
void PANEL_box_start();
// Draws and runs the box for one frame; 1 when the button went down on the
// title strip this frame (the caller then moves the box with the mouse).
int PANEL_tool_box();
// Opens the folder of ins_type_glo's artwork with its file chosen; keeps the
// browser as it was when the file is not there.
void PANEL_browse_to_type();
// Takes the panel from another aircraft file, one undo step; 1 when taken.
int PANEL_import_panel();

// Lists wrk_path for the box into the shared listing, names cut as shown;
// the folder is read again only when it is another one or its entries
// changed. Returns the count.
int PANEL_list_folder();
// A listed name with ".bmp" or ".png" (any case) cut off.
std::string PANEL_list_name(const std::string& name);
// The instrument type whose artwork is the file at full_path (any case,
// extension ignored), or -1.
int PANEL_type_of_file(const std::string& full_path);
// The parent of ins_wrk_path, no higher than the root.
void PANEL_folder_up();
