// Morvane: the tracker's modules with a list of numbers in place of the map.

#include "editions/Edition.h"
#include "morvane/ui/MorvaneWindow.h"
#include "trackerapp/ui/ProgramEntry.h"

int main(int argc, char *argv[])
{
    using namespace velkora;
    return trackerapp::runProgram(editions::morvaneEdition(), argc, argv,
                                  trackerapp::programWindowFactory<morvane::MorvaneWindow>());
}
