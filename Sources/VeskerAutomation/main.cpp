#include "PlatformMIDI/DefaultSystem.h"
#include "PlatformMIDI/System.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Chosen once, before any MIDI client exists; the choice is reported on standard error.
    PlatformMIDI::setCurrentSystem(PlatformMIDI::openDefaultSystem());
    std::fputs("Vesker Automation: the libraries are built; the window is not part of this version yet.\n", stderr);
    return 0;
}
