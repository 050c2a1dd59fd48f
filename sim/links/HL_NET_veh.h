// Messages that load and move aircraft and outside objects: each handler reads
// the record its label was copied into.
#pragma once

// Loads the aircraft file of "VEHN" into the slot the sender's aircraft maps
// to. Returns 1 when the message was taken, 0 when it was refused (aircraft
// number, free slot or path).
int handle_VEHN(int seltype_from, int ip_add_from_int);
void handle_VEH1();
void handle_VEHA();
void handle_SNAP(int seltype_from, int ip_add_from_int);
void handle_OBJN();
void handle_OBJL();
// Advances the external objects by one render and draws them.
void plot_OBJ7();
// The external objects' hard roofs for the scene query (handed to
// OBJ_set_outside_roofs): each drawn object offers its hard quads to the
// user's aircraft at px, py, pz.
void NET_obj7_roofs(double px, double py, double pz);
