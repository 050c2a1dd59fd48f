// The open aircraft's file: reading and writing it, the questions before
// unsaved changes are dropped, and the conversion of every aircraft in the
// "Aircraft:" folder to the current file version.
#pragma once
#include <string>

// The modal pieces the file commands call, replaceable where a run has no
// one to answer them.
struct pln_file_services {
  int (*dialog_opensave)(int open_save, int file_type, std::string* file, std::string* path);
  int (*nuke_alert)(const std::string& name, int can_cancel);
  void (*frame)();  // one frame of the program
};
extern pln_file_services pln_file_svc;
// The program's own dialog, question and frame.
void PLN_file_default_services();

// Reads veh[0].path into aircraft slot 0 with its artwork and weapons; 1 when
// read. A failed manual read says so and keeps the aircraft as it was, its
// name and path too; a failed start-up read makes a new aircraft.
int read_acf(int is_manual_sel, int is_batch_up);
// Writes the open aircraft, asking for a name when forced or when it has
// none; ".acf" is appended unless the path ends in ".acf" or ".ACF". 1 when
// the whole file was written, 0 when cancelled or not written.
int write_acf(int force_new_name);
// 1 when the command that asks may drop the aircraft's (the weapon's)
// unsaved changes, after saving them when the user says so; 0 to stop.
int check_acf_save();
int check_wpn_save();
// Every aircraft file under the "Aircraft:" folder read, settled for 100
// frames and written again in the current version, depth first.
void batch_update();
void handle_level(const std::string& folder);
