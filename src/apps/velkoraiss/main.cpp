// VelkoraISS: the tracker's modules for one radio through the space station
// and similar FM satellites.

#include "editions/Edition.h"
#include "trackerapp/ui/ProgramEntry.h"

int main(int argc, char *argv[])
{
    return velkora::trackerapp::runProgram(velkora::editions::velkoraIssEdition(), argc, argv);
}
