// The tracker Velkora.

#include "editions/Edition.h"
#include "trackerapp/ui/ProgramEntry.h"

int main(int argc, char *argv[])
{
    // The tracker edition passes through the shared program entry, and its result is the exit
    // code.
    return velkora::trackerapp::runProgram(velkora::editions::trackerEdition(), argc, argv);
}
