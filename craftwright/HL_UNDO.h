// Undo and redo of the editor's edits by whole snapshots. The module keeps
// the two stacks and knows nothing of aircraft: the editor's hooks decide
// from the open window what a snapshot holds and put it back.
#pragma once
#include <set>
#include <string>
#include <vector>

struct xundo_t {
  std::string cmd;  // the command's name
  // The panel's 300 slots and the selection; empty unless taken in the panel editor.
  std::vector<int> ins_type;
  std::vector<float> ins_size, ins_x, ins_y;
  std::set<int> selection;
  // The edited body, stations x points entries (s * points + r); empty
  // unless taken in a body window.
  std::vector<float> body_X, body_Y, body_Z;
  std::vector<char> body_l;  // the points' lock flags
};

constexpr size_t UNDO_MAX = 40;  // snapshots the undo stack keeps

// Starts a command: the state before the change is taken. A second begin
// before the first ended retakes the snapshot.
void UNDO_BeginCommand(const std::string& name);
// Ends the command in progress and makes it undoable; always empties redo.
void UNDO_CompleteCommand();
// Ends the command in progress by putting its snapshot back.
void UNDO_AbortCommand();
void UNDO_Undo();
void UNDO_Redo();
// Empties both stacks; a command in progress stays in progress.
void UNDO_PurgeUndo();

// Read-only views for the editor's checks and tests.
const std::vector<xundo_t>& UNDO_undo_stack();
const std::vector<xundo_t>& UNDO_redo_stack();
bool UNDO_in_progress();

// One change made within one call: begun on construction, completed on
// leaving the scope when committed, else rolled back.
class UNDO_Command {
public:
  explicit UNDO_Command(const std::string& name);
  ~UNDO_Command();
  UNDO_Command(const UNDO_Command&) = delete;
  UNDO_Command& operator=(const UNDO_Command&) = delete;
  void Commit() { mCommited = true; }

private:
  bool mCommited = false;
};

// Supplied by the editor: fill a snapshot from the aircraft for the open
// window (cmd unchanged), and write one back.
void APPLICATION_saveundo(xundo_t* inUndo);
void APPLICATION_restoreundo(const xundo_t* inUndo);
