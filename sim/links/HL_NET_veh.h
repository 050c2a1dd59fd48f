// Messages that load and move aircraft and outside objects: each handler reads
// the record its label was copied into.
#pragma once

// Loads the aircraft file of "VEHN" into the slot the sender's aircraft maps
// to. Returns 1 when the message was taken, 0 when it was refused (aircraft
// number, free slot or path). A file that is not there loads the default
// aircraft with one line in "Error.out"; whatever the load has to say goes
// to "Error.out" too, never to a message box.
int handle_VEHN(int seltype_from, int ip_add_from_int);
void handle_VEH1();
void handle_VEHA();
void handle_SNAP(int seltype_from, int ip_add_from_int);
void handle_OBJN();
void handle_OBJL();
// Moves the outside objects by one frame (position and attitude by their
// rates, those on the ground onto it) and spawns their smoke: once a frame in
// the world step, whether or not the scene is drawn.
void step_OBJ7();
// Draws the outside objects where the world step left them.
void plot_OBJ7();

// How plot_OBJ7 draws one object: model M placed at x, y, z (local metres)
// turned by psi, the, phi (degrees), with its night lighting when nite is 1.
// The object drawing's placed-model call; tests record the calls instead.
using NET_obj_drawer = void (*)(int M, float x, float y, float z, float psi, float the, float phi, int nite);
extern NET_obj_drawer NET_draw_object;
// The external objects' hard roofs for the scene query (handed to
// OBJ_set_outside_roofs): each drawn object offers its hard quads to the
// user's aircraft at px, py, pz.
void NET_obj7_roofs(double px, double py, double pz);
