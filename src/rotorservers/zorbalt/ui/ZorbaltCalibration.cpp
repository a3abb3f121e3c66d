/*
 * Builds the calibration form for a Zorbalt rotor: fixed captions and labels, the help text, and
 * callbacks that pass the form's suspend, start, read and store actions to the server. Each
 * callback captures the server by reference, so the server must outlive the form. The form sees
 * each reading as an azimuth and elevation pair. The store callback turns the three pairs back
 * into server readings.
 */
#include "rotorservers/zorbalt/ui/ZorbaltCalibration.h"


namespace velkora::rotorservers::zorbalt {

QString calibrationHelpText()
{
    return "First calibrate the rotor control box as its manual describes.\n"
           "With both rotors at their right end positions, set the box's output voltages to 3.3 V.\n"
           "Switch rotor control off in Velkora (\"R-\"), then press \"Start\".\n"
           "Turn azimuth to the left end stop and the elevation exactly horizontal, and press \"0-Pos.\".\n"
           "Turn azimuth 180 degrees (360-degree rotors) or 225 degrees (450-degree rotors) and the\n"
           "elevation 90 degrees up, and press \"Middlepos.\".\n"
           "Turn to the right end stop and to 180 degrees elevation (or stay at 90), and press \"Endpos.\".\n"
           "The 12-bit readings must stay below 4096, ideally close to it (4080, say).\n"
           "If the direction outputs stay on at the end positions, raise the start readings or lower\n"
           "the end readings by about 10 to 12 in LabjackBin.SQF, which may be edited by hand.";
}

CalibrationForm calibrationForm(ZorbaltServer &server, std::function<void()> onStarted)
{
    CalibrationForm form;
    form.caption = "Zorbalt Rotor Calibration";
    form.azimuthLabel = "Azim.(12bit)";
    form.elevationLabel = "Elev. (12bit)";
    form.positions = {"0-Pos.", "Middlepos.", "Endpos."};
    form.helpCaption = "Help Rotor Calibration";
    form.helpText = calibrationHelpText();
    form.suspend = [&server] { server.suspendSteering(); };
    // onStarted is copied into the lambda and called only when set, after the server has started
    // calibrating.
    form.start = [&server, onStarted] {
        server.startCalibration();
        if (onStarted)
            onStarted();
    };
    form.read = [&server] {
        const Readings r = server.readNow();
        return PositionReading{r.azimuth, r.elevation};
    };
    form.store = [&server](const std::vector<PositionReading> &taken) {
        // Indexes 0, 1 and 2 follow the order of the positions: "0-Pos.", "Middlepos.", "Endpos.".
        const auto readings = [&taken](size_t i) { return Readings{taken[i].azimuth, taken[i].elevation}; };
        server.storeCalibration(readings(0), readings(1), readings(2));
    };
    return form;
}

} // namespace velkora::rotorservers::zorbalt
