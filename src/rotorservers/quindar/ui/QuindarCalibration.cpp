/*
 * Builds the calibration form for the shared calibration dialog and ties its callbacks to the
 * server. suspend and start stop steering and motion, read takes live readings, and store passes
 * the two captured positions to storeCalibration(), which writes KCTBin.SQF.
 */
#include "rotorservers/quindar/ui/QuindarCalibration.h"

namespace velkora::rotorservers::quindar {

QString calibrationHelpText()
{
    return "Adjust the output-voltage controls of the rotor box so that the azimuth reading is 255\n"
           "at the right end and the elevation reading 255 at 180 degrees (127 at 90 degrees when\n"
           "the elevation is limited to 90).\n"
           "Press \"Start\". Turn azimuth to the left end and the elevation exactly horizontal, and\n"
           "press \"0-Position\". Turn to the end position and press \"Endpos.\", which stores the\n"
           "calibration.\n"
           "Choose the maximum elevation in Velkora's rotor setup.";
}

CalibrationForm calibrationForm(QuindarServer &server)
{
    CalibrationForm form;
    form.caption = "Quindar Rotor calibration";
    form.azimuthLabel = "Azim.(8bit)";
    form.elevationLabel = "Elev. (8bit)";
    form.positions = {"0-Position", "Endpos."};
    form.helpCaption = "Help Rotor calibration";
    form.helpText = calibrationHelpText();
    // Every callback captures the server by reference, so the form must not outlive it.
    form.suspend = [&server] { server.suspendSteering(); };
    form.start = [&server] { server.startCalibration(); };
    form.read = [&server] {
        const KctReadings r = server.readNow();
        return PositionReading{r.azimuth, r.elevation};
    };
    form.store = [&server](const std::vector<PositionReading> &taken) {
        // Expects at least two readings: index 0 is the 0-Position, index 1 the end position.
        server.storeCalibration({taken[0].azimuth, taken[0].elevation}, {taken[1].azimuth, taken[1].elevation});
    };
    return form;
}

} // namespace velkora::rotorservers::quindar
