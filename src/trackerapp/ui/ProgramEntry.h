#pragma once
// The start of every program built from the tracker's modules: command line,
// message dialogs, start-up, the main window, and the run or the screenshot
// run. The programs differ only in the edition they pass.

#include "editions/Edition.h"
#include "trackerapp/ui/ProgramWindow.h"

namespace velkora::trackerapp {

// The map window of the tracker and VelkoraISS.
ProgramWindowFactory mapWindowFactory();

// Returns the program's exit code.
int runProgram(const editions::Edition &edition, int argc, char *argv[],
               const ProgramWindowFactory &makeWindow = mapWindowFactory());

} // namespace velkora::trackerapp
