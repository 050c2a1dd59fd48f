#include "HL_UNDO.h"

namespace {

std::vector<xundo_t> sUndo;  // oldest first; the last is the state before the latest command
std::vector<xundo_t> sRedo;  // the last is the most recently undone state
xundo_t sCommand;
bool sCommandInProgress = false;

}  // namespace

void UNDO_BeginCommand(const std::string& name)
{
  sCommand.cmd = name;
  APPLICATION_saveundo(&sCommand);
  sCommandInProgress = true;
}

void UNDO_CompleteCommand()
{
  if (sCommandInProgress) sUndo.push_back(sCommand);
  sCommandInProgress = false;
  sRedo.clear();
  if (sUndo.size() > UNDO_MAX) sUndo.erase(sUndo.begin(), sUndo.end() - UNDO_MAX);
}

void UNDO_AbortCommand()
{
  if (sCommandInProgress) APPLICATION_restoreundo(&sCommand);
  sCommandInProgress = false;
}

// One step from one stack to the other: the current state, named after the
// step, goes onto the other stack and the step is put back.
static void step(std::vector<xundo_t>& from, std::vector<xundo_t>& to)
{
  if (from.empty()) return;
  xundo_t now;
  now.cmd = from.back().cmd;
  APPLICATION_saveundo(&now);
  to.push_back(std::move(now));
  // The restore may end the program; the entry leaves the stack afterwards.
  APPLICATION_restoreundo(&from.back());
  from.pop_back();
}

void UNDO_Undo() { step(sUndo, sRedo); }

void UNDO_Redo() { step(sRedo, sUndo); }

void UNDO_PurgeUndo()
{
  sUndo.clear();
  sRedo.clear();
}

const std::vector<xundo_t>& UNDO_undo_stack() { return sUndo; }
const std::vector<xundo_t>& UNDO_redo_stack() { return sRedo; }
bool UNDO_in_progress() { return sCommandInProgress; }

UNDO_Command::UNDO_Command(const std::string& name) { UNDO_BeginCommand(name); }

UNDO_Command::~UNDO_Command()
{
  if (mCommited) UNDO_CompleteCommand();
  else UNDO_AbortCommand();
}
