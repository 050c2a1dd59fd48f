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
// Moves the outside objects by one frame (position and attitude by their
// rates, those on the ground onto it) and spawns their smoke: once a frame in
// the world step, whether or not the scene is drawn.
void step_OBJ7();
// Draws the outside objects where the world step left them.
void plot_OBJ7();
