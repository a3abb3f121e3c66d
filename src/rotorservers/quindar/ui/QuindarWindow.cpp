/*
 * Builds the Quindar main window's texts and wires the server's target and frequency callbacks to
 * a window, so each later display call reaches it.
 */
#include "rotorservers/quindar/ui/QuindarWindow.h"

namespace velkora::rotorservers::quindar {

ServerWindowTexts windowTexts()
{
    ServerWindowTexts texts{"Calibration", {}, {}, "man. Input"};
    texts.showsFrequencies = true;
    return texts;
}

void showServerIn(QuindarServer &server, ServerWindow &window)
{
    // The lambdas capture the window by reference, so the window must outlive every later call of
    // these callbacks.
    server.onTargetShown = [&window](const QString &azimuth, const QString &elevation, const QString &title) {
        window.showTarget(azimuth, elevation, title);
    };
    server.onFrequenciesShown = [&window](const QString &rx, const QString &tx) { window.showFrequencies(rx, tx); };
}

} // namespace velkora::rotorservers::quindar
